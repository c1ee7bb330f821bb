// Where the cattle are received: the rancher and rural property they come
// from when they are not the order's own ("Propriedade Recebimento"), and
// the receipt order the purchase order is received through, linked and
// unlinked by the order package until a batch of the order is released for
// invoicing.
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"

namespace vorta {

namespace {

// The button caption doubles as the state of the link: VinculaOrdemRecebimento compares it with
// kVincular to choose between linking and unlinking. Any code that sets the caption has to use
// these two constants, since any other text would be taken as "linked".
constexpr const char* kVincular = "Vincular Recebimento";
constexpr const char* kDesfazer = "Desfazer Vínculo";

// Receipt orders no purchase order is received through yet, by where their
// cattle come from.
const char* const kSqlPesquisaOrdemRecebimento = R"sql(
SELECT /*PRG# 3362*/ O.ID_ORDEM_COMPRA_GADO "Código",
       DECODE(O.TIPO_PROCEDENCIA, 'C', E.NOME, O.PROCEDENCIA) "Procedência"
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
 WHERE O.TIPO_REGISTRO = 'R'
   AND NOT EXISTS (SELECT 1
                     FROM VORTA_PEC.ORDEM_COMPRA_GADO V
                    WHERE V.ID_ORDEM_RECEBIMENTO = O.ID_ORDEM_COMPRA_GADO)
)sql";

// One batch with a release date is enough to lock the link; AtualizaVinculoRecebimento only tests
// whether the count is zero.
const char* const kSqlLotesLiberados = R"sql(
SELECT /*PRG# 3362*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.LOTE_ABATE
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND DATA_LIBERACAO_FAT IS NOT NULL
)sql";

const char* const kSqlDesvincula = R"sql(
 begin
 vorta_pec.pkg_ordem_compra_gado.desvincular_ordem_recebimento(:p_id_ordem_compra_gado);
 end;
)sql";

const char* const kSqlVincula = R"sql(
 begin
 vorta_pec.pkg_ordem_compra_gado.vincular_ordem_recebimento(:p_id_ordem_compra_gado, :p_id_ordem_recebimento );
 end;
)sql";

}  // namespace

// Creates the rancher and property controls, but only wires handlers to the receipt order's edit
// and buttons, so those three must exist before this runs. The edits are bound to DS_OrdemCompra,
// which is why the handlers read and write the order's fields and not the controls.
void TF_OrdemCompraDetalhe::MontaVinculoRecebimento() {
  TDataSource* oc = DS_OrdemCompra;
  TWinControl* aba = tbPropriedadeRecebimento;
  Rotulo(this, "lblPecuaristaReceb", aba, "Pecuarista");
  edtPecuaristaReceb = CampoDB(this, "edtPecuaristaReceb", aba, oc, "CODIGO_ENTIDADE_RECEB");
  edtPecuaristaReceb->OnExit = [this](TObject* s) { edtPecuaristaRecebExit(s); };
  btnPecuaristaReceb = Botao(this, "btnPecuaristaReceb", aba, "", "Pesquisa Proprietários");
  btnPecuaristaReceb->OnClick = [this](TObject* s) { btnPecuaristaRecebClick(s); };
  LigaF3(edtPecuaristaReceb, btnPecuaristaReceb);
  txtPecuaristaReceb = TextoDB(this, "txtPecuaristaReceb", aba, oc, "NOME_ENTIDADE_RECEB");
  Rotulo(this, "lblPropriedadeReceb", aba, "Propriedade Rural");
  edtPropriedadeReceb = CampoDB(this, "edtPropriedadeReceb", aba, oc, "ID_PROPRIEDADE_RURAL_RECEB");
  edtPropriedadeReceb->OnExit = [this](TObject* s) { edtPropriedadeRecebExit(s); };
  btnPropriedadeReceb = Botao(this, "btnPropriedadeReceb", aba, "", "Pesquisa Propriedades Rurais");
  btnPropriedadeReceb->OnClick = [this](TObject* s) { btnPropriedadeRecebClick(s); };
  LigaF3(edtPropriedadeReceb, btnPropriedadeReceb);
  txtPropriedadeSec = TextoDB(this, "txtPropriedadeSec", aba, oc, "DESC_PROPRIEDADE_RECEBIMENTO");
  // The reception property's TAC number is the monitoring's (Monitoramento.cpp).

  DBEditOrdemRecebimento->OnExit = [this](TObject* s) { DBEditOrdemRecebimentoExit(s); };
  bPesquisaOrdemRecebimento->OnClick = [this](TObject* s) { bPesquisaOrdemRecebimentoClick(s); };
  LigaF3(DBEditOrdemRecebimento, bPesquisaOrdemRecebimento);
  b_vincularOrdemRecebimento->OnClick = [this](TObject* s) { b_vincularOrdemRecebimentoClick(s); };
}

// ---- the reception rancher and property ----------------------------------------

void TF_OrdemCompraDetalhe::btnPecuaristaRecebClick(TObject*) {
  if (edtPecuaristaReceb->CanFocus()) edtPecuaristaReceb->SetFocus();
  const Variant codigo = PesquisaPecuarista();
  if (codigo.IsNull()) return;
  EditaOrdem();
  CampoOrdem("CODIGO_ENTIDADE_RECEB")->SetValue(codigo);
  // Setting the field from code does not leave the edit, so the exit handler is called directly to
  // validate the code and fill in the owner's id and name.
  edtPecuaristaRecebExit(edtPecuaristaReceb);
}

// Turns the typed code into the owner's id, then checks that the entity is active and is
// registered as an owner before showing its name. The id has to be current when this ends, because
// the property search and the property check both filter by it.
void TF_OrdemCompraDetalhe::edtPecuaristaRecebExit(TObject*) {
  EditaOrdem();
  const Variant codigo = CampoOrdem("CODIGO_ENTIDADE_RECEB")->Value();
  if (!codigo.IsNull()) {
    AtivaEntidade(codigo);
    CampoOrdem("ID_ENTIDADE_PROPRIETARIO_RECEB")
        ->SetValue(Q_Entidade->FieldByName("ID_ENTIDADE")->Value());
  }
  // Zero counts as empty. A typed 0 passes the null test above, so an id is first copied from
  // Q_Entidade; this block then clears it together with the name.
  if (codigo.IsNull() || ValorOuZero(codigo) == 0) {
    CampoOrdem("NOME_ENTIDADE_RECEB")->SetAsString("");
    CampoOrdem("ID_ENTIDADE_PROPRIETARIO_RECEB")->Clear();
    return;
  }
  const Variant entidade = CampoOrdem("ID_ENTIDADE_PROPRIETARIO_RECEB")->Value();
  if (EntidadeAtiva(entidade) == 0)
    Recusa(
        "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError, edtPecuaristaReceb);
  // Being an active entity is not enough: it must also hold the relationship type read from the
  // current row of Q_Tipo_Entidade, so that query has to be open here.
  if (TemRelacionamento(entidade, Q_Tipo_Entidade->FieldByName("Proprietario")->Value())) {
    CampoOrdem("NOME_ENTIDADE_RECEB")
        ->SetValue(BuscaValorCampo("VORTA_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", codigo));
  } else {
    MessageDlg("O Código selecionado não é um pecuarista válido! ", mtInformation, {mbOK});
    if (edtPecuaristaReceb->CanFocus()) edtPecuaristaReceb->SetFocus();
    CampoOrdem("NOME_ENTIDADE_RECEB")->SetAsString("");
  }
}

// The search lists properties for the owner's id that edtPecuaristaRecebExit stored, so a rancher
// code is demanded first.
void TF_OrdemCompraDetalhe::btnPropriedadeRecebClick(TObject*) {
  if (edtPropriedadeReceb->CanFocus()) edtPropriedadeReceb->SetFocus();
  if (ValorOuZero(CampoOrdem("CODIGO_ENTIDADE_RECEB")->Value()) == 0)
    Recusa("Informe o pecuarista!!");
  const Variant propriedade =
      PesquisaPropriedade(CampoOrdem("ID_ENTIDADE_PROPRIETARIO_RECEB")->Value());
  if (propriedade.IsNull()) return;
  EditaOrdem();
  CampoOrdem("ID_PROPRIEDADE_RURAL_RECEB")->SetValue(propriedade);
  edtPropriedadeRecebExit(edtPropriedadeReceb);
}

void TF_OrdemCompraDetalhe::edtPropriedadeRecebExit(TObject*) {
  EditaOrdem();
  const Variant propriedade = CampoOrdem("ID_PROPRIEDADE_RURAL_RECEB")->Value();
  if (propriedade.IsNull() || ValorOuZero(propriedade) == 0) {
    CampoOrdem("DESC_PROPRIEDADE_RECEBIMENTO")->SetAsString("");
    return;
  }
  // The block check is only reached for a property that passed validation against the reception
  // owner. If either check rejects it, focus goes back to the edit and no description is looked
  // up.
  if (!ValidaPropriedade(propriedade, CampoOrdem("ID_ENTIDADE_PROPRIETARIO_RECEB")->Value()) ||
      PropriedadeBloqueada(propriedade)) {
    if (edtPropriedadeReceb->CanFocus()) edtPropriedadeReceb->SetFocus();
    return;
  }
  CampoOrdem("DESC_PROPRIEDADE_RECEBIMENTO")
      ->SetValue(BuscaValorCampo("VORTA_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL",
                                 propriedade));
}

// ---- the receipt order ---------------------------------------------------------

void TF_OrdemCompraDetalhe::bPesquisaOrdemRecebimentoClick(TObject*) {
  const Variant ordem = Pesquisa(kSqlPesquisaOrdemRecebimento);
  if (DBEditOrdemRecebimento->CanFocus()) DBEditOrdemRecebimento->SetFocus();
  if (ordem.IsNull()) return;
  EditaOrdem();
  CampoOrdem("ID_ORDEM_RECEBIMENTO")->SetValue(ordem);
  DBEditOrdemRecebimentoExit(DBEditOrdemRecebimento);
}

// Unlike the rancher and property exits, this one does not put the order into edit: passing
// through the field while browsing changes nothing. Callers that set the field themselves must
// call EditaOrdem first, or the origin is not refreshed.
void TF_OrdemCompraDetalhe::DBEditOrdemRecebimentoExit(TObject*) {
  if (!EmEdicao()) return;
  const Variant ordem = CampoOrdem("ID_ORDEM_RECEBIMENTO")->Value();
  if (ValorOuZero(ordem) == 0) CampoOrdem("PROCEDENCIA_ORDEM_RECEBIMENTO")->Clear();
  const Variant procedencia =
      BuscaValorCampo("VORTA_PEC.ORDEM_COMPRA_GADO", "PROCEDENCIA", "ID_ORDEM_COMPRA_GADO", ordem);
  if (!procedencia.IsNull()) CampoOrdem("PROCEDENCIA_ORDEM_RECEBIMENTO")->SetValue(procedencia);
}

void TF_OrdemCompraDetalhe::b_vincularOrdemRecebimentoClick(TObject*) {
  // Besides refusing released orders, this call re-reads the stored link and resets the caption,
  // so the next line acts on what the database holds and not on what the screen last showed.
  if (AtualizaVinculoRecebimento(true)) return;
  VinculaOrdemRecebimento(NumeroOrdem(), CampoOrdem("ID_ORDEM_RECEBIMENTO")->Value());
  // The link decides what is shown as received, so the query is reopened for this order and its
  // scroll handler run by hand. An exception from the link or unlink skips all of this.
  Q_Recebimento->Close();
  Q_Recebimento->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(NumeroOrdem());
  Q_Recebimento->Open();
  Q_RecebimentoAfterScroll(*Q_Recebimento);
  ReabreDataSet(Q_EspecieGado);
}

// Returns true only when the order is locked, so callers stop on true; a hidden panel gives false.
// With two released batches the controls end disabled and the result is true; with none they stay
// enabled and it is false. The message appears only if avisa is set.
bool TF_OrdemCompraDetalhe::AtualizaVinculoRecebimento(bool avisa) {
  if (!pnlOrdemRecebimento->Visible()) return false;
  // Enabled first so that controls disabled for a previously shown order do not stay locked for
  // this one.
  for (TControl* c : std::initializer_list<TControl*>{
           b_vincularOrdemRecebimento, DBEditOrdemRecebimento, bPesquisaOrdemRecebimento})
    c->SetEnabled(true);
  const Variant vinculada = BuscaValorCampo("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_ORDEM_RECEBIMENTO",
                                            "ID_ORDEM_COMPRA_GADO", NumeroOrdem());
  // Set before the release check, so a locked order also shows whether it is linked.
  b_vincularOrdemRecebimento->Caption = vinculada.IsNull() ? kVincular : kDesfazer;
  auto liberados = AbreQuery(kSqlLotesLiberados, {{"ID_ORDEM_COMPRA_GADO", NumeroOrdem()}});
  if (ValorOuZero(liberados->FieldByName("QUANTIDADE")->Value()) == 0) return false;
  for (TControl* c : std::initializer_list<TControl*>{
           b_vincularOrdemRecebimento, DBEditOrdemRecebimento, bPesquisaOrdemRecebimento})
    c->SetEnabled(false);
  if (avisa)
    MessageDlg("Operação não permitida! Ordem de Compra Liberada para Faturamento!", mtWarning,
               {mbOK});
  return true;
}

// Works as a toggle driven by the caption. When it reads kDesfazer the order is unlinked and
// OrdemRecebimento is ignored; when it reads kVincular a receipt order is required and linked. The
// caption must therefore be up to date before the call.
void TF_OrdemCompraDetalhe::VinculaOrdemRecebimento(const Variant& OrdemCompra,
                                                    const Variant& OrdemRecebimento) {
  if (!pnlOrdemRecebimento->Visible()) return;
  if (b_vincularOrdemRecebimento->Caption != kVincular) {
    try {
      ExecutaSQL(kSqlDesvincula, {{"p_id_ordem_compra_gado", OrdemCompra}});
      b_vincularOrdemRecebimento->Caption = kVincular;
      EditaOrdem();
      CampoOrdem("ID_ORDEM_RECEBIMENTO")->Clear();
      // With the field now null and the order in edit, the exit handler clears the origin text as
      // well.
      DBEditOrdemRecebimentoExit(DBEditOrdemRecebimento);
    } catch (...) {
      b_vincularOrdemRecebimento->Caption = kDesfazer;
      throw;
    }
    return;
  }
  if (OrdemRecebimento.IsNull()) {
    MessageDlg("Informe a Ordem de Recebimento!", mtWarning, {mbOK});
    if (DBEditOrdemRecebimento->CanFocus()) DBEditOrdemRecebimento->SetFocus();
    return;
  }
  try {
    ExecutaSQL(kSqlVincula, {{"p_id_ordem_compra_gado", OrdemCompra},
                             {"p_id_ordem_recebimento", OrdemRecebimento}});
    b_vincularOrdemRecebimento->Caption = kDesfazer;
  } catch (...) {
    // The caption is put back to match the failed link, and the exception goes on to the caller,
    // which then does not reload the receipt.
    b_vincularOrdemRecebimento->Caption = kVincular;
    throw;
  }
}

}  // namespace vorta
