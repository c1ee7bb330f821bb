// The issuer row of the header: a supplier for ordinary notes, a customer
// for returns, typed by code or CNPJ or picked in a search. From it follow
// the note's issuer columns, the rural property, the plate and number
// masks, a proposed carrier for CT-e notes and the purchase commission or
// freight closing linked to the note.
#include "frame/C_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasTexto.h"
#include "incoming/BuscaEmitenteNotaEntrada.h"
#include "incoming/CamposCabecalhoNotaEntrada.h"
#include "incoming/FechamentoCompraNotaEntrada.h"
#include "incoming/TransporteEnergiaNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Keys.h"

namespace vorta {

using namespace campos_nota_entrada;

using namespace detalhe_entrada;

namespace {

// A null field counts as 0, so an empty code compares cleanly with the remembered codes in
// SaiDoEmitente.
double Numero(TDataSet* ds, const char* campo) {
  return ValorOuZero(ds->FieldByName(campo)->Value());
}

}  // namespace

// Only the value 1 selects the customer; any other value selects the supplier. The same edits
// serve both, so modoCliente_ and the three bindings must change together: later code takes the
// column from DataField() in some places and from modoCliente_ in others.
void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int Devolucao) {
  modoCliente_ = Devolucao == 1;
  Label1->Caption = modoCliente_ ? "Cliente" : "Fornecedor";
  DBEdit1->SetDataField(modoCliente_ ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR");
  DBEdtCNPJPessoa->SetDataField(modoCliente_ ? "CGC_CLIENTE" : "CGC_FORNECEDOR");
  DBText1->SetDataField(modoCliente_ ? "RAZAO_SOCIAL_CLIENTE" : "RAZAO_SOCIAL_FORNECEDOR");
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Enter(TObject*) {
  // The code on entry is what BuscaFornecedor later compares against to spare a repeated look-up.
  // Entering the CNPJ edit stores nothing; there the value kept by the last exit or entry of this
  // edit applies.
  vCGCFornecedorold = Nota()->FieldByName("CODIGO_FORNECEDOR")->AsString();
  AjustaCamposTransparentes();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Change(TObject*) {
  TQuery* n = Nota();
  // Only a change made while the clerk is in the edit counts. Moving to another note also changes
  // the text, and must not wipe that note's links.
  if (!DBEdit1->Focused() || !EmEdicao(n)) return;
  // The linked commission or closing was chosen for the previous issuer, so it is dropped as soon
  // as the code changes. Each link is cleared only where its own validation flag is on.
  if (valida_comissao && Preenchido(n, "ID_CONTA_CORRENTE_AGENTE"))
    n->FieldByName("ID_CONTA_CORRENTE_AGENTE")->Clear();
  if ((valida_comissao_compra || valida_fechamento_frete_compra) &&
      Preenchido(n, "ID_CONTA_CORRENTE_ENTIDADE"))
    n->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->Clear();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_fornecedor->Enabled()) {
    Key = 0;
    b_fornecedor->Click();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Exit(TObject*) { SaiDoEmitente(DBEdit1); }
void TF_Nota_Entrada_Detalhe_Novo::DBEdtCNPJPessoaExit(TObject*) { SaiDoEmitente(DBEdtCNPJPessoa); }

// Common exit of both issuer edits: look up the issuer, derive what depends on it, then remember
// the codes. The search button also calls it through DBEdit1Exit, so a picked issuer takes the
// same path as a typed one.
void TF_Nota_Entrada_Detalhe_Novo::SaiDoEmitente(TWinControl* editDeixado) {
  TQuery* n = Nota();
  // Runs on every way out, failure included, so that the remembered code and the placeholders
  // match what the note then holds.
  auto termina = [&] {
    vCGCFornecedorold = n->FieldByName("CODIGO_FORNECEDOR")->AsString();
    AjustaCamposTransparentes();
  };
  if (!EmEdicao(n)) {
    termina();
    codigo_fornecedor_pesquisa_lupa = 0;
    return;
  }
  try {
    auto* deixado = static_cast<TDBEdit*>(editDeixado);
    TDBEdit* outro = deixado == DBEdit1 ? DBEdtCNPJPessoa : DBEdit1;
    // Emptying one edit empties the issuer. If the clerk deletes code 120 and leaves the field,
    // the CNPJ is cleared too, instead of staying behind without its code.
    if (!Preenchido(n, deixado->DataField().c_str())) n->FieldByName(outro->DataField())->Clear();
    // The look-ups read ctrl to decide between code and CNPJ, so it must be set before either is
    // called.
    ctrl = editDeixado;
    if (modoCliente_)
      BuscaCliente();
    else
      BuscaFornecedor();
    UFDaPropriedadeDoEmitente(*n);
    // A carrier is proposed only when the issuer really changed: tabbing through with supplier 120
    // before and after proposes nothing, while 120 to 135 does.
    if (Numero(n, "CODIGO_CLIENTE") != v_codigo_cliente_old ||
        Numero(n, "CODIGO_FORNECEDOR") != v_codigo_fornecedor_old)
      SugereTransportadoraEmitente();
    // Stored only after the proposal, which still needs the previous codes. If a look-up throws,
    // these lines are skipped and the next exit still sees the change.
    v_codigo_cliente_old = Numero(n, "CODIGO_CLIENTE");
    v_codigo_fornecedor_old = Numero(n, "CODIGO_FORNECEDOR");
  } catch (...) {
    termina();
    throw;
  }
  termina();
}

void TF_Nota_Entrada_Detalhe_Novo::BuscaFornecedor() {
  TQuery* n = Nota();
  const bool porCNPJ = ctrl == DBEdtCNPJPessoa || ctrl == edtCNPJTransparente;
  // The code left unchanged spares a second look-up of the same supplier;
  // a CNPJ typed over the supplier's own (its digits differ) names another
  // one, and is looked up, or the note would keep the supplier the clerk
  // meant to replace.
  std::string codigoAoEntrar = vCGCFornecedorold;
  // The CNPJ registered for the code now in the note, the yardstick for whether the typed one
  // names the same supplier.
  const std::string cnpjDoFornecedor =
      BuscaValorCampo("VORTA_MAT.FORNECEDOR", "CGC", "CODIGO_FORNECEDOR",
                      n->FieldByName("CODIGO_FORNECEDOR")->Value())
          .AsString();
  // Only digits are compared, so a mask makes no difference: 12.345 and 12345 are equal. An empty
  // entry code matches no supplier code, which forces the look-up.
  if (porCNPJ && SomenteNumeros(n->FieldByName("CGC_FORNECEDOR")->AsString()) !=
                     SomenteNumeros(cnpjDoFornecedor))
    codigoAoEntrar.clear();
  const auto buscado =
      BuscaFornecedorDoEmitente(*n, {.PorCNPJ = porCNPJ}, codigoAoEntrar,
                                [this](const std::string& cnpj, Variant& c, Variant& r,
                                       Variant& u) { EscolheFornecedorCNPJ(cnpj, c, r, u); });
  // Nothing is applied for these two results. The property panel is still refreshed, since
  // SaiDoEmitente ends in AjustaCamposTransparentes.
  if (buscado == FornecedorBuscado::Mantido || buscado == FornecedorBuscado::NaoEncontrado) return;
  // No supplier picked leaves the issuer wholly empty, its tax id too.
  if (buscado == FornecedorBuscado::EscolhaCancelada) n->FieldByName("CGC_FORNECEDOR")->Clear();
  HabilitaPropriedadeRural(AplicaDadosFornecedor(*n, lista_->Q_NotaEntradaParametro));
}

void TF_Nota_Entrada_Detalhe_Novo::EscolheFornecedorCNPJ(const std::string& CNPJ, Variant& codigo,
                                                         Variant& razao_social, Variant& uf) {
  // The namespace must be spelled out: inside the class the bare name finds this method first, and
  // it would call itself without end.
  campos_nota_entrada::EscolheFornecedorCNPJ(CNPJ, codigo, razao_social, uf);
}

void TF_Nota_Entrada_Detalhe_Novo::BuscaCliente() {
  // With this flag off nothing is looked up, not even by code, and the property panel is left to
  // the refresh at the end of SaiDoEmitente.
  if (!V_Carrega_CPF_CNPJ) return;
  BuscaClienteDoEmitente(*Nota(),
                         {.PorCNPJ = ctrl == DBEdtCNPJPessoa || ctrl == edtCNPJTransparente});
  HabilitaPropriedadeRural(TemPropriedadeCliente());
}

void TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick(TObject*) {
  if (!DBEdit1->CanFocus()) return;
  DBEdit1->SetFocus();
  // Must follow SetFocus, whose enter event stores the current code here. With "0" in place,
  // picking the supplier already in the note is looked up afresh instead of being taken as
  // unchanged.
  vCGCFornecedorold = "0";
  TQuery* n = Nota();
  F_PesquisaGlobal->Query->SQL.SetText(modoCliente_ ? kSqlPesquisaCliente : kSqlPesquisaFornecedor);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant codigo = F_PesquisaGlobal->Open();
  if (!codigo.IsNull()) {
    codigo_fornecedor_pesquisa_lupa = ValorOuZero(codigo);
    // The note must be in edit before the exit handler runs, as SaiDoEmitente skips the look-up
    // otherwise.
    EditaNota(n);
    const char* tabela = modoCliente_ ? "VORTA_FIN.CLIENTE" : "VORTA_MAT.FORNECEDOR";
    const char* chave = modoCliente_ ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR";
    n->FieldByName(chave)->SetValue(codigo);
    n->FieldByName("ID_ENTIDADE")->SetValue(BuscaValorCampo(tabela, "ID_ENTIDADE", chave, codigo));
    // The code is written again as the register holds it, replacing the value the search returned.
    n->FieldByName(chave)->SetValue(BuscaValorCampo(tabela, chave, chave, codigo));
    // Focus stays in the edit after the search, so no exit event comes by itself; the call runs
    // the look-up at once.
    DBEdit1Exit(DBEdit1);
  }
  // Done after a cancelled search too: 320 with the contract group showing, 220 without it.
  Panel1->Height = grbContratoDespesas->Visible() ? 320 : 220;
}

// The placeholder gives way to the real edit beneath it, so the clerk never types into it. The
// CNPJ placeholder works the same way.
void TF_Nota_Entrada_Detalhe_Novo::edtCodTransparenteEnter(TObject*) {
  edtCodTransparente->Hide();
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Novo::edtCNPJTransparenteEnter(TObject*) {
  edtCNPJTransparente->Hide();
  if (DBEdtCNPJPessoa->CanFocus()) DBEdtCNPJPessoa->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Novo::edtCodTransparenteExit(TObject*) { AjustaCamposTransparentes(); }

// The placeholders "CNPJ" and "Código" lie over the empty issuer edits.
void TF_Nota_Entrada_Detalhe_Novo::AjustaCamposTransparentes() {
  TQuery* n = Nota();
  // Both placeholders show or hide together: one filled or focused edit is enough to hide the two.
  const bool vazios = !Preenchido(n, DBEdit1->DataField().c_str()) &&
                      !Preenchido(n, DBEdtCNPJPessoa->DataField().c_str()) && !DBEdit1->Focused() &&
                      !DBEdtCNPJPessoa->Focused();
  edtCodTransparente->SetVisible(vazios);
  edtCNPJTransparente->SetVisible(vazios);
  // Every placeholder refresh also settles the property panel, so entering or leaving the issuer
  // edits keeps it in step.
  VerificaPropriedadeRural();
}

// ---- rural property ------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeRural() {
  const char* campo = modoCliente_ ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR";
  // The key holds the column name as well as the code, for example "PROPRIEDADE_RURAL
  // CODIGO_CLIENTE 120", so customer 120 and supplier 120 never share an answer.
  const std::string chave =
      std::string("PROPRIEDADE_RURAL ") + campo + " " + Nota()->FieldByName(campo)->AsString();
  HabilitaPropriedadeRural(ValorOuZero(LidoNaExibicao(chave, [this] {
                             const bool tem = modoCliente_ ? TemPropriedadeCliente()
                                                           : TemPropriedadeFornecedor();
                             return Variant(tem ? 1 : 0);
                           })) == 1);
}

// Properties hang on the entity, not on the customer code, so the code is first turned into
// ID_ENTIDADE and the entity's rows are counted. The supplier variant differs only in its table
// and key.
bool TF_Nota_Entrada_Detalhe_Novo::TemPropriedadeCliente() {
  const Variant entidade = BuscaValorCampo("VORTA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE",
                                           Nota()->FieldByName("CODIGO_CLIENTE")->Value());
  return ValorOuZero(AbreQuery(kSqlPropriedadesDaEntidade, {{"ID_ENTIDADE", entidade}})
                         ->FieldByName("QTD")
                         ->Value()) > 0;
}

bool TF_Nota_Entrada_Detalhe_Novo::TemPropriedadeFornecedor() {
  const Variant entidade =
      BuscaValorCampo("VORTA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR",
                      Nota()->FieldByName("CODIGO_FORNECEDOR")->Value());
  return ValorOuZero(AbreQuery(kSqlPropriedadesDaEntidade, {{"ID_ENTIDADE", entidade}})
                         ->FieldByName("QTD")
                         ->Value()) > 0;
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaPropriedadeRural(bool Value) {
  TQuery* n = Nota();
  // The property is cleared only while the note is being edited. A note merely viewed keeps its
  // stored property, although the panel is hidden.
  if (!Value && EmEdicao(n)) {
    n->FieldByName("ID_PROPRIEDADE_RURAL")->Clear();
    n->FieldByName("DESC_PROPRIEDADE_RURAL")->Clear();
  }
  panel_propriedade->SetVisible(Value);
  DBEdit32->SetEnabled(Value);
  DBEdit32->ReadOnly = !Value;
  // The F3 key in DBEdit32 tests this same state, so disabling the button also shuts the shortcut.
  b_propriedade->SetEnabled(Value);
}

void TF_Nota_Entrada_Detalhe_Novo::b_propriedadeClick(TObject*) {
  TQuery* n = Nota();
  if (DBEdit32->CanFocus()) DBEdit32->SetFocus();
  const Variant entidade =
      modoCliente_ ? BuscaValorCampo("VORTA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE",
                                     n->FieldByName("CODIGO_CLIENTE")->Value())
                   : BuscaValorCampo("VORTA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR",
                                     n->FieldByName("CODIGO_FORNECEDOR")->Value());
  F_PesquisaGlobal->Query->SQL.SetText(kSqlPesquisaPropriedade);
  // The search is limited to the current issuer's entity, so another issuer's properties are not
  // offered.
  F_PesquisaGlobal->Query->ParamByName("ID_ENTIDADE").SetValue(entidade);
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  const Variant propriedade = F_PesquisaGlobal->Open();
  if (propriedade.IsNull()) return;
  EditaNota(n);
  n->FieldByName("ID_PROPRIEDADE_RURAL")->SetValue(propriedade);
  DBEdit32Exit(DBEdit32);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit32Exit(TObject*) {
  TQuery* n = Nota();
  if (!EmEdicao(n)) return;
  // Without a property only the description goes; the UF already in the note stays.
  if (!Preenchido(n, "ID_PROPRIEDADE_RURAL")) {
    n->FieldByName("DESC_PROPRIEDADE_RURAL")->Clear();
    return;
  }
  auto p = AbreQuery(kSqlUFPropriedade,
                     {{"ID_PROPRIEDADE_RURAL", n->FieldByName("ID_PROPRIEDADE_RURAL")->Value()}});
  if (p->IsEmpty()) return;
  // The property's UF replaces the one in the note, since the goods' origin is taken from the
  // property chosen.
  n->FieldByName("UF_CLIENTE_FORNECEDOR")->SetValue(p->FieldByName("UF")->Value());
  n->FieldByName("DESC_PROPRIEDADE_RURAL")->SetValue(p->FieldByName("DESCRICAO")->Value());
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit32KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_propriedade->Enabled()) {
    Key = 0;
    b_propriedade->Click();
  }
}

// ---- proposed carrier ----------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::SugereTransportadoraEmitente() {
  // The old codes passed here are still those before the change. When a carrier was proposed, the
  // exit handler of its edit is run by hand, as if the clerk had typed it.
  if (PropoeTransportadoraEmitente(*Nota(), tbsTransporte->TabVisible, v_codigo_fornecedor_old,
                                   v_codigo_cliente_old))
    DBEdit13Exit(DBEdit13);
}

// ---- purchase commission or freight closing --------------------------------------------------

void TF_Nota_Entrada_Detalhe_Novo::b_comissaoentidadeClick(TObject*) {
  TQuery* n = Nota();
  // The closing is searched for the note's supplier, so a supplier is required first. DBEdit1 is
  // passed along only while enabled.
  if (!Preenchido(n, "CODIGO_FORNECEDOR"))
    Recusa("Informe o Fornecedor!", mtWarning, DBEdit1->Enabled() ? DBEdit1 : nullptr);
  const Variant fechamento = PesquisaFechamentoCompra(*n, valida_comissao_compra);
  if (fechamento.IsNull()) return;
  EditaNota(n);
  n->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->SetValue(fechamento);
  // A picked closing goes through the same check as a typed one, with the same flag deciding its
  // kind.
  DBE_ComissaoEntidadeExit(DBE_ComissaoEntidade);
}

void TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeExit(TObject*) {
  TQuery* n = Nota();
  // An empty edit passes unchecked. This also lets the clerk leave after a refusal, which clears
  // the number and returns the focus here.
  if (Trim(DBE_ComissaoEntidade->Text()).empty()) return;
  const std::string aviso = ConfereFechamentoCompra(*n, valida_comissao_compra, "\r\n");
  // An empty message means the closing was accepted; any text is the reason for refusing it.
  if (aviso.empty()) return;
  MessageDlg(aviso, mtWarning, {mbOK});
  EditaNota(n);
  n->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->Clear();
  if (DBE_ComissaoEntidade->CanFocus()) DBE_ComissaoEntidade->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) {
    Key = 0;
    b_comissaoentidade->Click();
  }
}

}  // namespace vorta
