// The searches of the item's tax codes (CFOP, ICMS, IPI and PIS/COFINS
// situations, PIS/COFINS credit base and type), the credit base and type
// edits, the PIS/COFINS rate the detail reads before posting an item, and
// the rate, base and value edits of the tax pages: leaving one that changed
// takes back the released values that depend on it and recomputes.
#include <memory>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/PesquisasTributosItem.h"
#include "incoming/RegrasPisCofinsItem.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace item_entrada;

namespace {

// The order of the two columns matters: b_sit_pis_cofinsClick passes their positions, 1 for the
// code and 2 for the description. A situation whose OPERACAO is not 'E' is not offered.
constexpr const char* kSqlPesquisaPISCOFINS = R"sql(
SELECT S.CODIGO_SITUACAO_PIS_COFINS "Código", S.DESCRICAO "Descrição"
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S
 WHERE S.OPERACAO = 'E'
 ORDER BY S.CODIGO_SITUACAO_PIS_COFINS
)sql";

// Offers just the bases linked to the item's CFOP in BASE_CREDITO_CFOP. With a null CFOP the
// comparison matches no row, so the list comes up empty.
constexpr const char* kSqlPesquisaBaseCredito = R"sql(
SELECT T.CODIGO_CREDITO "Código", T.DESCRICAO "Descrição"
  FROM VORTA_FIS.BASE_CREDITO_PIS_COFINS T, VORTA_FIS.BASE_CREDITO_CFOP C
 WHERE T.CODIGO_CREDITO = C.CODIGO_BASE_CREDITO
   AND C.CODIGO_NATUREZA_OPERACAO = :CFOP
 ORDER BY T.CODIGO_CREDITO
)sql";

// Works like the credit base search, but through the links in TIPO_CREDITO_CFOP, so one CFOP may
// offer bases and no types.
constexpr const char* kSqlPesquisaTipoCredito = R"sql(
SELECT T.CODIGO_CREDITO "Código", T.DESCRICAO "Descrição"
  FROM VORTA_FIS.TIPO_CREDITO_PIS_COFINS T, VORTA_FIS.TIPO_CREDITO_CFOP C
 WHERE T.CODIGO_CREDITO = C.CODIGO_TIPO_CREDITO
   AND C.CODIGO_NATUREZA_OPERACAO = :CFOP
 ORDER BY T.CODIGO_CREDITO
)sql";

// The code lookups of the tax tabs: the grid search over the codes, with
// its search box on the description (`descricao`, 1-based) and "Contendo".
Variant PesquisaCodigo(const char* sql, int coluna, int descricao,
                       const TF_PesquisaGlobal2::Parametros& params = {}) {
  return PesquisaGlobal2(sql, coluna, pgWordSearch, 1, descricao, params);
}

}  // namespace

// DBEdit18, DBEdit20, DBEdit38 and DBEdit51 must exist before this runs, since their pointers are
// handed to LigaF3 here. DBEdit49 and DBEdit50 are built here, ahead of the buttons that are tied
// to them.
void TF_Nota_Entrada_Detalhe_Item_Novo::LigaPesquisasCodigos() {
  TDataSource* ds = detalhe_->DS_Item_Entrada;
  using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;
  // Builds a search button whose click calls the given method of this form, and ties it to the
  // edit it fills, so the key and the button take the same path.
  auto botao = [this](const char* nome, TWinControl* pai, const char* dica, TDBEdit* edit,
                      void (Tela::*clique)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, pai, "", dica);
    b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
    LigaF3(edit, b);
    return b;
  };
  b_cfop = botao("b_cfop", GroupBox1, "Pesquisar CFOP", DBEdit18, &Tela::b_cfopClick);
  b_STributaria = botao("b_STributaria", tsICMS, "Pesquisar Situação Tributária", DBEdit20,
                        &Tela::b_STributariaClick);
  SpeedButton11 = botao("SpeedButton11", tsIPI, "Pesquisar Situação Tributária IPI", DBEdit38,
                        &Tela::SpeedButton11Click);
  b_sit_pis_cofins = botao("b_sit_pis_cofins", tsPISCOFINS, "Pesquisar Situação PIS/COFINS",
                           DBEdit51, &Tela::b_sit_pis_cofinsClick);

  Rotulo(this, "lbBaseCredito", tsPISCOFINS, "Base Crédito");
  DBEdit49 = CampoDB(this, "DBEdit49", tsPISCOFINS, ds, "CODIGO_BASE_CREDITO");
  DBEdit49->OnExit = [this](TObject* s) { DBEdit49Exit(s); };
  DBText14 = TextoDB(this, "DBText14", tsPISCOFINS, ds, "DESCRICAO_BASE_CREDITO");
  Rotulo(this, "lbTipoCredito", tsPISCOFINS, "Tipo Crédito");
  DBEdit50 = CampoDB(this, "DBEdit50", tsPISCOFINS, ds, "CODIGO_TIPO_CREDITO");
  DBEdit50->OnExit = [this](TObject* s) { DBEdit50Exit(s); };
  DBText15 = TextoDB(this, "DBText15", tsPISCOFINS, ds, "DESCRICAO_TIPO_CREDITO");
  b_base_credito = botao("b_base_credito", tsPISCOFINS, "Pesquisar Base de Crédito", DBEdit49,
                         &Tela::b_base_creditoClick);
  b_tipo_credito = botao("b_tipo_credito", tsPISCOFINS, "Pesquisar Tipo de Crédito", DBEdit50,
                         &Tela::b_tipo_creditoClick);
}

// Common end of the code searches. A null code means nothing was picked, and the row is then left
// as it was, not even put in edit. Otherwise the code goes to each named field and the edit's exit
// runs as if the clerk had typed it.
void TF_Nota_Entrada_Detalhe_Item_Novo::EscolheCodigo(TDBEdit* Edit, const Variant& Codigo,
                                                      std::initializer_list<const char*> Campos) {
  if (Codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  for (const char* c : Campos) MainTable->FieldByName(c)->SetValue(Codigo);
  // The code was written straight to the field, so the exit is called by hand to bring
  // descriptions, checks and dependent values level. If the exit aborts, the fields keep the code
  // just written.
  if (Edit->OnExit) Edit->OnExit(Edit);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cfopClick(TObject*) {
  // The focus moves before the search opens, so the clerk stands on the code's edit whether or not
  // one is picked.
  if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
  EscolheCodigo(DBEdit18, PesquisaCfopEntradaItem(Nota()), {"CODIGO_NATUREZA_OPERACAO"});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_STributariaClick(TObject*) {
  if (DBEdit20->CanFocus()) DBEdit20->SetFocus();
  EscolheCodigo(DBEdit20, PesquisaSituacaoICMSItem(), {"CODIGO_SITUACAO_TRIBUTARIA"});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton11Click(TObject*) {
  if (DBEdit38->CanFocus()) DBEdit38->SetFocus();
  EscolheCodigo(DBEdit38, PesquisaSituacaoIPIItem(), {"SITUACAO_TRIBUTARIA_IPI"});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_sit_pis_cofinsClick(TObject*) {
  if (DBEdit51->CanFocus()) DBEdit51->SetFocus();
  // One pick fills both situations. Recalcula hands only the PIS one to verifica_situacao, so the
  // two have to stay equal for COFINS to follow the code chosen.
  EscolheCodigo(DBEdit51, PesquisaCodigo(kSqlPesquisaPISCOFINS, 1, 2),
                {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS"});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_base_creditoClick(TObject*) {
  if (DBEdit49->CanFocus()) DBEdit49->SetFocus();
  // The CFOP is read from the row at the moment of the click, so the list follows a CFOP changed a
  // moment ago. The item needs its CFOP before this search can offer anything.
  EscolheCodigo(
      DBEdit49,
      PesquisaCodigo(kSqlPesquisaBaseCredito, 1, 2,
                     {{"CFOP", MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value()}}),
      {"CODIGO_BASE_CREDITO"});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_tipo_creditoClick(TObject*) {
  if (DBEdit50->CanFocus()) DBEdit50->SetFocus();
  EscolheCodigo(
      DBEdit50,
      PesquisaCodigo(kSqlPesquisaTipoCredito, 1, 2,
                     {{"CFOP", MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value()}}),
      {"CODIGO_TIPO_CREDITO"});
}

// Reached when the clerk leaves the edit and also from EscolheCodigo. An empty code is accepted
// and only clears the description; any other is checked against the item's CFOP, with DBText14
// handed to the check.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49Exit(TObject*) {
  if (Trim(DBEdit49->Text()).empty()) {
    Define(MainTable, "DESCRICAO_BASE_CREDITO", Variant());
    return;
  }
  // Emptiness is judged on the edit's text, but the check reads the fields through Numero, so a
  // null CFOP arrives as 0.
  if (!ValidaBaseCreditoPISCOFINS(DBText14, Numero(MainTable, "CODIGO_NATUREZA_OPERACAO"),
                                  Numero(MainTable, "CODIGO_BASE_CREDITO"))) {
    if (DBEdit49->CanFocus()) DBEdit49->SetFocus();
    // Abort also stops the caller, after the focus has been put back on the refused code.
    Abort();
  }
}

// Same rule as the credit base exit: empty clears the description, a type refused for the CFOP
// brings the focus back and aborts.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50Exit(TObject*) {
  if (Trim(DBEdit50->Text()).empty()) {
    Define(MainTable, "DESCRICAO_TIPO_CREDITO", Variant());
    return;
  }
  if (!ValidaTipoCreditoPISCOFINS(DBText15, Numero(MainTable, "CODIGO_NATUREZA_OPERACAO"),
                                  Numero(MainTable, "CODIGO_TIPO_CREDITO"))) {
    if (DBEdit50->CanFocus()) DBEdit50->SetFocus();
    Abort();
  }
}

double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaObservacao(int imposto, double cfop,
                                                                  double empresa) {
  return AliquotaObservacaoImposto(imposto, Variant(cfop), Variant(empresa));
}

// QueryItem is dereferenced at once, so it must not be null. The row it stands on is the item
// whose rate is sought, which need not be this form's MainTable.
double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaPisCofins(TQuery* QueryItem, int Imposto) {
  return AliquotaPisCofinsItem(*QueryItem, Imposto);
}

// ---- the figures of the tax pages ----

void TF_Nota_Entrada_Detalhe_Item_Novo::LigaFigurasTributacao() {
  // The table further down copies the pointers of the edits and release boxes as they are now, so
  // all of them must have been built before this call.
  Rotulo(this, "lbValorIcmsDestacadoNfe", tsICMS, "ICMS Destacado NF-e");
  Edt_ValorIcmsDestacadoNfe = CampoDB(this, "Edt_ValorIcmsDestacadoNfe", tsICMS,
                                      detalhe_->DS_Item_Entrada, "VALOR_ICMS_DESTACADO_NFE");
  using Flag = bool Recalculo::*;
  // A figure's edit, the release boxes its change takes back, the values
  // it recomputes unless their box is ticked, those it recomputes only when
  // it changed, and what follows.
  struct Figura {
    TDBEdit* edit;
    const char* campo;
    std::vector<TDBCheckBox*> liberacoes;
    // The box is read on each exit: ticked gives false and keeps the released value, unticked
    // gives true and recomputes it.
    std::vector<std::pair<Flag, TDBCheckBox*>> livres;
    std::vector<Flag> seMudou;
    // Runs after Recalcula on every exit, with true when the figure changed. It may be empty.
    std::function<void(bool)> depois;
  };
  // Example for DBEdit43: the ICMS base goes from 1000 to 900, so the ICMS, PIS and COFINS boxes
  // are reset and the PIS/COFINS base and both values are recomputed. Left at 1000, no box is
  // reset and those three stay false, but valorImposto still follows its box and Recalcula still
  // runs.
  const std::vector<Figura> figuras = {
      {DBEdit16,
       "REDUCAO_ICMS",
       {chkLiberadoICMS},
       {{&Recalculo::base, chkLiberadaBaseICMS}, {&Recalculo::valorImposto, chkLiberadoICMS}},
       {},
       [this](bool mudou) {
         if (mudou) CalculaValorDesoneracao();
       }},
      {DBEdit43,
       "BASE_CALCULO_ICMS",
       {chkLiberadoICMS, chkLiberadoPIS, chkLiberadoCOFINS},
       {{&Recalculo::valorImposto, chkLiberadoICMS}},
       {&Recalculo::basePisCofins, &Recalculo::valorPis, &Recalculo::valorCofins},
       [this](bool) {
         // The exit also fires on a row that is only shown; the rate differential is left alone
         // there.
         if (EmEdicao(MainTable)) CalculaDiferencialAliquotaItem();
       }},
      {DBEdit47,
       "BASE_CALCULO_IPI",
       {chkLiberadoIPI},
       {{&Recalculo::valorIpi, chkLiberadoIPI}},
       {},
       nullptr},
      {DBEdit52,
       "BASE_CALCULO_PIS",
       {chkLiberadoPIS, chkLiberadoCOFINS},
       {{&Recalculo::valorPis, chkLiberadoPIS}, {&Recalculo::valorCofins, chkLiberadoCOFINS}},
       {},
       nullptr},
      {Edt_BaseCalculoCofins,
       "BASE_CALCULO_COFINS",
       {chkLiberadoCOFINS},
       {{&Recalculo::valorPis, chkLiberadoPIS}, {&Recalculo::valorCofins, chkLiberadoCOFINS}},
       {},
       nullptr},
      {DBEdit53,
       "ALIQUOTA_PERCENTUAL_PIS",
       {chkLiberadoPIS},
       {{&Recalculo::valorPis, chkLiberadoPIS}},
       {},
       [this](bool) { Valor_Unitario(this); }},
      {DBEdit54,
       "ALIQUOTA_PERCENTUAL_COFINS",
       {chkLiberadoCOFINS},
       {{&Recalculo::valorCofins, chkLiberadoCOFINS}},
       {},
       [this](bool) { Valor_Unitario(this); }},
      {DBEdit58,
       "BASE_CALCULO_ISS",
       {chkLiberadoISS},
       {{&Recalculo::valorIss, chkLiberadoISS}},
       {},
       nullptr},
      {DBEdit59,
       "ALIQUOTA_ISS",
       {chkLiberadoISS},
       {{&Recalculo::valorIss, chkLiberadoISS}},
       {},
       nullptr},
  };
  for (const Figura& f : figuras) {
    // Each edit gets its own remembered value, shared by its enter and exit handlers and kept
    // alive by them after this method returns.
    auto antes = std::make_shared<double>(0);
    const char* campo = f.campo;
    f.edit->OnEnter = [this, antes, campo](TObject*) { *antes = Numero(MainTable, campo); };
    // The figure is captured by copy, because the figuras table is gone by the time the handler
    // runs.
    f.edit->OnExit = [this, antes, f](TObject*) {
      // Both readings come through Numero, so a null that becomes 0, or the reverse, does not
      // count as a change.
      const bool mudou = Numero(MainTable, f.campo) != *antes;
      // The releases are taken back before the boxes are read below. In the other order, a changed
      // figure would still find its old tick and keep the old value.
      if (mudou)
        for (TDBCheckBox* b : f.liberacoes) ReiniciaLiberacao(b);
      Recalculo r;
      for (const auto& [flag, box] : f.livres) r.*flag = !box->Checked();
      for (Flag flag : f.seMudou) r.*flag = mudou;
      Recalcula(r);
      if (f.depois) f.depois(mudou);
    };
  }
  // The ICMS shown on the supplier's NF-e counts in the PIS/COFINS base of a
  // supplier whose injunction takes it out.
  auto destacadoAntes = std::make_shared<double>(0);
  Edt_ValorIcmsDestacadoNfe->OnEnter = [this, destacadoAntes](TObject*) {
    *destacadoAntes = Numero(MainTable, "VALOR_ICMS_DESTACADO_NFE");
  };
  Edt_ValorIcmsDestacadoNfe->OnExit = [this, destacadoAntes](TObject*) {
    // Unlike the figures above, an unchanged value here recomputes nothing at all.
    if (Numero(MainTable, "VALOR_ICMS_DESTACADO_NFE") == *destacadoAntes) return;
    Recalculo r;
    // The base is asked for unconditionally, while a released PIS or COFINS value is kept.
    r.basePisCofins = true;
    r.valorPis = !chkLiberadoPIS->Checked();
    r.valorCofins = !chkLiberadoCOFINS->Checked();
    Recalcula(r);
  };
  auto icmsAntes = std::make_shared<double>(0);
  DBEdit44->OnEnter = [this, icmsAntes](TObject*) {
    *icmsAntes = Numero(MainTable, "VALOR_ICMS_NFE");
  };
  DBEdit44->OnExit = [this, icmsAntes](TObject*) {
    if (Numero(MainTable, "VALOR_ICMS_NFE") != *icmsAntes) AtualizaIcmsDestacado();
  };
  DBEdit44->OnChange = [this](TObject* s) { DBEdit44Change(s); };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Change(TObject*) {
  // The edit follows its field on every row the detail moves to; only the
  // item this form shows, whose codes it has read, is brought level.
  if (!Visible() || !MainTable || atualizandoDestacado_) return;
  // Writing the fields and recomputing can change this edit again; the flag makes that nested call
  // return at once. ScopeExit clears it even when the recalculation throws, otherwise later
  // changes would be ignored.
  atualizandoDestacado_ = true;
  ScopeExit fim([this] { atualizandoDestacado_ = false; });
  AtualizaIcmsDestacado();
}

// Turns the named flags into the long positional list of verifica_situacao. The flags are all
// bool, so two swapped by mistake would still compile; keep the order matched to its declaration.
void TF_Nota_Entrada_Detalhe_Item_Novo::Recalcula(const Recalculo& r) {
  verifica_situacao(
      Texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(MainTable, "SITUACAO_TRIBUTARIA_IPI"),
      Texto(MainTable, "SITUACAO_TRIBUTARIA_PIS"), false, r.base, r.valorImposto, r.baseIpi,
      r.valorIpi, r.basePisCofins, r.baseIss, r.valorPis, r.valorCofins, r.valorIss, false);
}

// The edit opens only for a known type other than 1 on a note not finalized. Type 0 on an open
// note gives true; type -1, type 1, or type 0 on a note in situation "F" gives false. Type 1 is
// closed because AtualizaIcmsDestacado overwrites the field.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaIcmsDestacadoNfe(int tipoTributacao) {
  const bool aberto =
      !Finalizada(Texto(Nota(), "SITUACAO")) && tipoTributacao >= 0 && tipoTributacao != 1;
  Habilita(Edt_ValorIcmsDestacadoNfe, aberto);
  Edt_ValorIcmsDestacadoNfe->ReadOnly = !aberto;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaIcmsDestacado() {
  if (!EmEdicao(MainTable)) return;
  // The Variant is copied as it is, so a null NF-e ICMS stays null instead of turning into 0.
  if (V_Codigo_TipoTributacao == 1)
    Define(MainTable, "VALOR_ICMS_DESTACADO_NFE",
           MainTable->FieldByName("VALOR_ICMS_NFE")->Value());
  Recalculo r;
  r.valorPis = !chkLiberadoPIS->Checked();
  r.valorCofins = !chkLiberadoCOFINS->Checked();
  // The ICMS touches the PIS/COFINS base only for a supplier with the injunction, so for the
  // others the base is left as it stands.
  r.basePisCofins = BuscaLiminarExclusaoIcms(Numero(Nota(), "CODIGO_FORNECEDOR")) == 1;
  Recalcula(r);
}

}  // namespace vorta
