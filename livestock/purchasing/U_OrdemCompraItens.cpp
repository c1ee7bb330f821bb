/*
 * Edits one purchase item through controls bound to the order detail's data source. Showing the
 * form copies the assessor's commission settings and then sets which controls are enabled or
 * visible. Leaving the species or breed code looks up its description, and the species may also
 * bring a commission rate. Codes picked in a search are written to the record and sent through the
 * same exit handlers as typed ones, so both routes follow the same rules.
 */
#include "livestock/purchasing/U_OrdemCompraItens.h"

#include <initializer_list>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_OrdemCompraItens* F_OrdemCompraItens = nullptr;

namespace {

// Offers active species only. A typed code does not pass through this list, which is why
// DBEdit1Exit reads ATIVO again.
const char* const kPesquisaEspecieItens = R"sql(
SELECT /*PRG# 3362*/ ID_ESPECIE_GADO "Código", DESCRICAO "Descrição"
  FROM VORTA_PEC.ESPECIE_GADO
 WHERE ATIVO = 1
)sql";

const char* const kPesquisaRaca = R"sql(
SELECT /*PRG# 3362*/ CODIGO_RACA "Código", DESCRICAO "Descrição"
  FROM VORTA_PEC.RACA
)sql";

}  // namespace

TF_OrdemCompraItens::TF_OrdemCompraItens(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Itens da Compra de Gado";
  // With no detail the controls are still created, with a null data source. FormShow and
  // HabilitaCampos use the detail without a test, so one must exist by then.
  TF_OrdemCompraDetalhe* detalhe = Detalhe();
  TDataSource* fonte = detalhe ? detalhe->DS_Item_Ordem_Compra_Gado : nullptr;
  Panel1 = Painel(this, "Panel1", this, alClient);
  lblRaca = Rotulo(this, "lblRaca", Panel1, "Raça");
  DBEdit5 = CampoDB(this, "DBEdit5", Panel1, fonte, "CODIGO_RACA");
  b_raca = Botao(this, "b_raca", Panel1, "", "Pesquisa Raça");
  DBTextRaca = TextoDB(this, "DBTextRaca", Panel1, fonte, "DESCRICAO_RACA");
  lblEspecie = Rotulo(this, "lblEspecie", Panel1, "Espécie");
  DBEdit1 = CampoDB(this, "DBEdit1", Panel1, fonte, "Código");
  SpeedButton12 = Botao(this, "SpeedButton12", Panel1, "", "Pesquisa Espécie");
  DBTextEspecie = TextoDB(this, "DBTextEspecie", Panel1, fonte, "Espécie do Gado");
  lblQuantidade = Rotulo(this, "lblQuantidade", Panel1, "Quantidade");
  DBEdit2 = CampoDB(this, "DBEdit2", Panel1, fonte, "Quantidade");
  lblMediaPeso = Rotulo(this, "lblMediaPeso", Panel1, "Média de Peso");
  DBEdit3 = CampoDB(this, "DBEdit3", Panel1, fonte, "Média de Peso");
  lblUnidade = Rotulo(this, "lblUnidade", Panel1, "");
  lblValorUnitario = Rotulo(this, "lblValorUnitario", Panel1, "Valor Unitário");
  DBEdit4 = CampoDB(this, "DBEdit4", Panel1, fonte, "Valor Arroba");
  rdgFormaPagamento = make<TcxDBRadioGroup>(this, "rdgFormaPagamento", Panel1);
  rdgFormaPagamento->Caption = "Forma de Pagamento";
  rdgFormaPagamento->Items.SetItems({"A vista", "A prazo"});
  // Paired by position with the captions above: "A vista" stores VI and "A prazo" stores PR.
  // Reorder both lists together.
  rdgFormaPagamento->Values.SetItems({"VI", "PR"});
  rdgFormaPagamento->bind(fonte, "FORMA_PAGAMENTO");
  lblComissao = Rotulo(this, "lblComissao", Panel1, "Comissáo (%)");
  DBEdit6 = CampoDB(this, "DBEdit6", Panel1, fonte, "ALIQUOTA_COMISSAO");
  lblJustificativa = Rotulo(this, "lblJustificativa", Panel1, "Justificativa");
  mmJustificativa = make<TDBMemo>(this, "mmJustificativa", Panel1);
  mmJustificativa->bind(fonte, "JUSTIFICATIVA");

  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  SpeedButton12->OnClick = [this](TObject* s) { SpeedButton12Click(s); };
  b_raca->OnClick = [this](TObject* s) { b_racaClick(s); };
  LigaF3(DBEdit1, SpeedButton12);
  LigaF3(DBEdit5, b_raca);
}

TF_OrdemCompraItens::~TF_OrdemCompraItens() {
  if (F_OrdemCompraItens == this) F_OrdemCompraItens = nullptr;
}

// The owner comes first, so a form owned by a detail works with that one even if the global points
// elsewhere. The global is the fallback for other owners, and the result can be null.
TF_OrdemCompraDetalhe* TF_OrdemCompraItens::Detalhe() const {
  if (auto* detalhe = dynamic_cast<TF_OrdemCompraDetalhe*>(Owner())) return detalhe;
  return F_OrdemCompraDetalhe;
}

void TF_OrdemCompraItens::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  FirstTabField = DBEdit5;
}

void TF_OrdemCompraItens::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TF_OrdemCompraDetalhe* detalhe = Detalhe();
  TQuery* compra = detalhe->Lista()->Q_Parametro_Compra;
  // The query may be closed or have no row, and then the unit stays blank instead of a field being
  // read.
  lblUnidade->Caption = compra->Active() && !compra->IsEmpty()
                            ? compra->FieldByName("UNIDADE_COMPRA")->AsString()
                            : std::string();
  // These settings must be in place before HabilitaCampos runs, because it reads
  // utilizaComissaoEspecie and permiteAlterarAliquota to decide on the rate field.
  const TComissaoEspecie comissao = detalhe->ComissaoDoAssessor();
  idEspecieComissao = comissao.idEspecieComissao;
  utilizaComissaoEspecie = comissao.utiliza == 1;
  permiteAlterarAliquota = comissao.permite_alterar_aliquota == 1;
  lblComissao->SetVisible(utilizaComissaoEspecie);
  DBEdit6->SetVisible(utilizaComissaoEspecie);
  HabilitaCampos();
}

// Works from the state of MainTable, the current order and the detail's parameters, and is called
// from FormShow. A record being inserted is never locked, since trava requires dsEdit.
void TF_OrdemCompraItens::HabilitaCampos() {
  TF_OrdemCompraDetalhe* detalhe = Detalhe();
  TQuery* ordem = detalhe->Lista()->MainTable;
  const bool alterando = MainTable->State() == dsEdit;
  // Both conditions are needed: the order is at "FE" and carries an ID_MODIFICA_OC above zero. An
  // "FE" order with a null or zero id does not count as being modified.
  const bool emModificacao = ordem->FieldByName("Situação")->AsString() == "FE" &&
                             ValorOuZero(ordem->FieldByName("ID_MODIFICA_OC")->Value()) > 0;
  const bool inclui = detalhe->habilitaBotaoInclui();
  const bool especieNegociada =
      NumeroCampo(detalhe->Q_Parametros, "VALIDAR_ESPECIE_NEGOCIADA_OC") != 0;
  // An item already negotiated keeps its breed, species and weight.
  const bool trava = alterando && (emModificacao || (inclui && !especieNegociada));
  // DBEdit2 is in the list, yet the condition keeps it enabled in both cases, so the quantity can
  // still change on a locked item. Editing an item of an "FE" order with ID_MODIFICA_OC 12
  // disables DBEdit5, DBEdit1 and DBEdit3 but leaves DBEdit2 open. The unit price and payment form
  // are not touched here.
  for (TControl* c : std::initializer_list<TControl*>{DBEdit5, b_raca, DBEdit1, SpeedButton12,
                                                      DBEdit3, B_Novo, DBEdit6, DBEdit2})
    c->SetEnabled(!trava || c == DBEdit2);
  Novo1->Enabled = !trava;
  // Must follow the loop, which enables DBEdit6 without looking at the commission settings. On a
  // locked item the rate stays disabled whatever those settings say.
  if (!trava) DBEdit6->SetEnabled(utilizaComissaoEspecie && permiteAlterarAliquota);

  // An existing item shows the memo only if it already has text; a new one shows it blank so that
  // it can be filled in. The form's height follows the same choice.
  const bool justifica =
      inclui && (!Trim(MainTable->FieldByName("JUSTIFICATIVA")->AsString()).empty() ||
                 MainTable->State() == dsInsert);
  lblJustificativa->SetVisible(justifica);
  mmJustificativa->SetVisible(justifica);
  Height = justifica ? 344 : 256;
}

void TF_OrdemCompraItens::B_NovoClick(TObject* Sender) {
  // The breed field can be disabled by the lock, hence the CanFocus test before the focus is
  // moved.
  if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
  TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_OrdemCompraItens::DBEdit1Exit(TObject*) {
  TField* especie = MainTable->FieldByName("Código");
  TField* descricao = MainTable->FieldByName("Espécie do Gado");
  // A missing or zero code is not refused here; it only removes the description left by the
  // previous species.
  if (especie->IsNull() || ValorOuZero(especie->Value()) == 0) {
    descricao->Clear();
    return;
  }
  const Variant codigo = especie->AsVariant();
  const Variant ativo =
      BuscaValorCampo("VORTA_PEC.ESPECIE_GADO", "ATIVO", "ID_ESPECIE_GADO", codigo);
  const std::string nome =
      BuscaValorCampo("VORTA_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO", codigo).AsString();
  if (ValorOuZero(ativo) == 0) {
    Application().MessageBox("Atenção! Esta espécie " + nome + " está inativado no sistema!",
                             "Atenção", MB_OK | MB_ICONINFORMATION);
    // The description is cleared before Abort, which leaves the handler by exception, so neither
    // the name nor the rate below is written for an inactive species.
    descricao->Clear();
    Abort();
  }
  descricao->SetAsString(nome);
  TField* aliquota = MainTable->FieldByName("ALIQUOTA_COMISSAO");
  // Fills the rate only while it is null or zero. A rate of 2.5 already in the record survives
  // leaving the field again.
  if (utilizaComissaoEspecie && ValorOuZero(aliquota->Value()) == 0)
    aliquota->SetAsFloat(Detalhe()->aliquotaComissaoEspecie(idEspecieComissao,
                                                            static_cast<int>(ValorOuZero(codigo))));
}

// Unlike the species, the breed has no active check and no refusal: whatever the lookup gives is
// written as the description.
void TF_OrdemCompraItens::DBEdit5Exit(TObject*) {
  MainTable->FieldByName("DESCRICAO_RACA")
      ->SetValue(BuscaValorCampo("VORTA_PEC.RACA", "DESCRICAO", "CODIGO_RACA",
                                 MainTable->FieldByName("CODIGO_RACA")->AsVariant()));
}

void TF_OrdemCompraItens::SpeedButton12Click(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  const Variant codigo = F_PesquisaGlobal5->Open(kPesquisaEspecieItens, 1, "", pgWordSearch, 3, 2);
  // A null code means nothing was chosen, and the item keeps its species.
  if (codigo.IsNull()) return;
  MainTable->FieldByName("Código")->SetValue(codigo);
  // Called directly so that a picked code gets the same active check, description and rate as a
  // typed one.
  DBEdit1Exit(DBEdit1);
}

void TF_OrdemCompraItens::b_racaClick(TObject*) {
  if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
  const Variant codigo = F_PesquisaGlobal5->Open(kPesquisaRaca, 1, "", pgWordSearch, 3, 2);
  if (codigo.IsNull()) return;
  MainTable->FieldByName("CODIGO_RACA")->SetValue(codigo);
  // Brings the description into line with the breed just written.
  DBEdit5Exit(DBEdit5);
}

}  // namespace vorta
