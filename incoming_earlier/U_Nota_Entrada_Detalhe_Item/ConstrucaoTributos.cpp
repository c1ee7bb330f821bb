// The tax pages' controls the earlier item form adds to its "Tributação"
// group: the CFOP and ICMS situation lookups and names, the ICMS base,
// deferral and highlighted value, the books' observation group, the ICMS ST
// groups with and without credit, the IPI and ISS bases and values, and the
// "liberado" switches that let the clerk type a computed value.
#include "frame/ConstroiTela.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/SqlItemEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"

namespace vorta {

using namespace tributos_item;

// Completes the pages CriaTributacao started, so it needs GroupBox1, the tax pages and their first
// fields, as well as the credit check boxes from CriaValores. The local helpers are used only
// during this call; the handlers they install stay with the controls and reach the form through
// this.
void TF_Nota_Entrada_Detalhe_Item::ConstroiPaginasTributos(TDataSource* ds) {
  auto campo = [&](const char* nome, TWinControl* pai, const char* coluna, const char* rotulo) {
    TDBEdit* e = CampoDB(this, nome, pai, ds, coluna);
    RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    return e;
  };
  // Builds a check box on a 1 or 0 column and leaves it enabled, with no handler of its own.
  // Callers that need a reaction set OnClick afterwards.
  auto caixa = [&](const char* nome, TWinControl* pai, const char* titulo, const char* coluna) {
    auto* c = make<TDBCheckBox>(this, nome, pai);
    c->Caption = titulo;
    c->ValueChecked = "1";
    c->ValueUnchecked = "0";
    c->bind(ds, coluna);
    return c;
  };
  // All the "Liberar" switches share one click handler, so the sender is what tells it which
  // switch was pressed. The hint can be replaced for a switch that opens something other than a
  // tax value.
  auto libera = [&](const char* nome, TWinControl* pai, const char* coluna,
                    const char* dica = "Alterar o valor do imposto") {
    TDBCheckBox* c = caixa(nome, pai, "Liberar", coluna);
    c->Hint = dica;
    c->OnClick = [this](TObject* s) { chkLiberadoICMSClick(s); };
    return c;
  };
  // Snapshot on entry, handler on exit: the exits compare the two.
  auto acompanha = [&](TDBEdit* e, double& entrada, const char* coluna,
                       void (TF_Nota_Entrada_Detalhe_Item::*saida)(TObject*)) {
    // The handler keeps a reference to the snapshot and a bare pointer to the column name, and
    // both are used long after this method ends. Pass only a member of the form as the snapshot
    // and a string literal as the column; a local variable would be gone by the time the field is
    // entered.
    e->OnEnter = [this, &entrada, coluna](TObject*) { entrada = N(MainTable, coluna); };
    // The exit routine is held as a member pointer and called on this form, which lets one helper
    // serve fields with different handlers. Assigning OnExit again later would replace this link.
    e->OnExit = [this, saida](TObject* s) { (this->*saida)(s); };
  };

  Q_BaseCreditoCFOP = QueryDaTela(this, "Q_BaseCreditoCFOP", kSqlBaseCreditoCFOPItem);
  b_cfop = Botao(this, "b_cfop", GroupBox1, "", "Pesquisa CFOP");
  b_cfop->OnClick = [this](TObject* s) { b_cfopClick(s); };
  // The button is passed as an argument, so it has to be created before the field is linked to it.
  // The other lookups below keep the same order.
  LigaF3(DBEdit18, b_cfop);
  acompanha(DBEdit18, Cfop_Old, "CODIGO_NATUREZA_OPERACAO",
            &TF_Nota_Entrada_Detalhe_Item::DBEdit18Exit);
  DBText5 = TextoDB(this, "DBText5", GroupBox1, ds, "DESCRICAO_NATUREZA_OPERACAO");
  cbNaoConsideraDesconto = caixa("cbNaoConsideraDesconto", GroupBox1,
                                 "Não Considerar Desconto nos Impostos", "NAO_CONSIDERA_DESCONTO");
  cbNaoConsideraDesconto->OnClick = [this](TObject* s) { cbNaoConsideraDescontoClick(s); };

  // ICMS
  b_STributaria = Botao(this, "b_STributaria", tsICMS, "", "Pesquisa Situação Tributária");
  b_STributaria->OnClick = [this](TObject* s) { b_STributariaClick(s); };
  LigaF3(DBEdit20, b_STributaria);
  // Wired by hand because the helper stores its snapshot in a double. A situation code such as 060
  // would lose its leading zero as a number.
  DBEdit20->OnEnter = [this](TObject*) {
    sit_trib_Old = T(MainTable, "CODIGO_SITUACAO_TRIBUTARIA");
  };
  DBEdit20->OnExit = [this](TObject* s) { DBEdit20Exit(s); };
  // The key is passed by reference, so the handler can change it before the field receives it.
  DBEdit20->OnKeyPress = [this](TObject* s, TChar& k) { DBEdit20KeyPress(s, k); };
  DBText6 = TextoDB(this, "DBText6", tsICMS, ds, "DESCRICAO_SITUACAO_TRIBUTARIA");
  acompanha(DBEdit4, aliq_Old, "ICMS", &TF_Nota_Entrada_Detalhe_Item::DBEdit4Exit);
  acompanha(DBEdit16, aliq_red_Old, "REDUCAO_ICMS", &TF_Nota_Entrada_Detalhe_Item::DBEdit16Exit);
  DBEdit43 = campo("DBEdit43", tsICMS, "BASE_CALCULO_ICMS", "Base Cálculo ICMS");
  acompanha(DBEdit43, base_Old, "BASE_CALCULO_ICMS", &TF_Nota_Entrada_Detalhe_Item::DBEdit43Exit);
  // This switch opens the calculation base, not the tax value, and so has its own hint. Its state
  // is kept in TRIBUTACAO_ALTERADA_MANUAL, unlike the value switches, which use the LIBERADO
  // columns.
  chkLiberadaBaseICMS = libera("chkLiberadaBaseICMS", tsICMS, "TRIBUTACAO_ALTERADA_MANUAL",
                               "Alterar o valor da base de cálculo");
  acompanha(DBEdit44, valor_icms_old, "VALOR_ICMS_NFE",
            &TF_Nota_Entrada_Detalhe_Item::DBEdit44Exit);
  chkLiberadoICMS = libera("chkLiberadoICMS", tsICMS, "LIBERADO_VALOR_ICMS_NFE1");
  // Besides the comparison on exit, this field reacts while its content changes. DBEdit44Change
  // takes no sender and must be ready to run on a half-typed value.
  DBEdit44->OnChange = [this](TObject*) { DBEdit44Change(); };
  edtIcmsDiferido = campo("edtIcmsDiferido", tsICMS, "ICMS_DIFERIDO", "ICMS Diferido");
  // There is no entry snapshot for the deferral, so its exit handler has no earlier value from
  // here to compare with.
  edtIcmsDiferido->OnExit = [this](TObject* s) { edtIcmsDiferidoExit(s); };
  Edt_ValorIcmsDestacadoNfe =
      campo("Edt_ValorIcmsDestacadoNfe", tsICMS, "VALOR_ICMS_DESTACADO_NFE", "ICMS Destacado Nota");
  acompanha(Edt_ValorIcmsDestacadoNfe, Valor_Icms_Destacado_Nfe_Old, "VALOR_ICMS_DESTACADO_NFE",
            &TF_Nota_Entrada_Detalhe_Item::Edt_ValorIcmsDestacadoNfeExit);

  // The group is kept only in a local variable, since nothing after this method needs it by name;
  // its controls hold it as their parent.
  TGroupBox* observacao = Grupo(this, "GPObsIcms", tsICMS, "");
  dbCheckImprimeObsLivros = caixa("dbCheckImprimeObsLivros", observacao,
                                  "Imprime na OBS. dos Livros", "IMPRIME_OBS_LIVROS");
  dbCheckImprimeObsLivros->OnClick = [this](TObject* s) { dbCheckImprimeObsLivrosClick(s); };
  DBEditCSTOBS = campo("DBEditCSTOBS", observacao, "IMPRIME_OBS_CST_ICMS_NOTA", "CST Nota");
  DBEditCSTOBS->OnExit = [this](TObject* s) { DBEditCSTOBSExit(s); };
  b_cst_obsicms = Botao(this, "b_cst_obsicms", observacao, "", "Pesquisa CST Nota");
  b_cst_obsicms->OnClick = [this](TObject* s) { b_cst_obsicmsClick(s); };
  LigaF3(DBEditCSTOBS, b_cst_obsicms);
  DBText20ObsCst = TextoDB(this, "DBText20ObsCst", observacao, ds, "DESC_CST_OBS_ICMS");
  // These four fields write to observation columns of their own and have no exit handler here, so
  // typing in them leaves the item's own ICMS base, rate and value columns alone.
  DBEditObsAliq = campo("DBEditObsAliq", observacao, "IMPRIME_OBS_ALIQUOTA_ICMS", "Alíquota Nota");
  DBEditObsAliqRed =
      campo("DBEditObsAliqRed", observacao, "IMPRIME_OBS_ALIQUOTA_REDUCAO", "Redução Nota");
  DBEditObsBase =
      campo("DBEditObsBase", observacao, "IMPRIME_OBS_BASE_CALCULO_ICMS", "Base Cálculo Nota");
  DBEditObsValor = campo("DBEditObsValor", observacao, "IMPRIME_OBS_VALOR_ICMS", "Valor ICMS Nota");

  // ICMS ST: the situation rules open one group or the other.
  gbAproveitamentoCredito =
      Grupo(this, "gbAproveitamentoCredito", TSICMSST, "Aproveitamento de Crédito");
  gbSemAproveitamentoCredito =
      Grupo(this, "gbSemAproveitamentoCredito", TSICMSST, "Sem Aproveitamento de Crédito");
  // Changing the parent moves the existing fields into the group, keeping their data binding.
  // Opening or closing the group can then apply to them as part of it.
  for (TWinControl* c : {static_cast<TWinControl*>(DbEdtBaseCalculoAproveitamentoICMSST),
                         static_cast<TWinControl*>(DbEdtAliquotaAproveitamentoICMSST),
                         static_cast<TWinControl*>(DbEdtValorAproveitamentoICMSST)})
    c->SetParent(gbAproveitamentoCredito);
  DBLCBFormatoICMSST->SetParent(gbSemAproveitamentoCredito);
  DbEdtAliquotaRedAproveitamentoICMSST =
      campo("DbEdtAliquotaRedAproveitamentoICMSST", gbAproveitamentoCredito,
            "ALIQUOTA_REDUCAO_ICMS_ST", "Redução ICMS ST");
  // The RETIDO columns are separate from those in the credit group, so the two groups never write
  // over each other's base, rate, reduction or value.
  DbEdtBaseCalculoSAproveitamentoICMSST =
      campo("DbEdtBaseCalculoSAproveitamentoICMSST", gbSemAproveitamentoCredito,
            "BASE_CALCULO_ICMS_ST_RETIDO", "Base Cálculo ICMS ST Retido");
  DbEdtAliquotaSAproveitamentoICMSST =
      campo("DbEdtAliquotaSAproveitamentoICMSST", gbSemAproveitamentoCredito,
            "ALIQUOTA_ICMS_ST_RETIDO", "Alíquota ICMS ST Retido");
  DbEdtAliquotaRedSAproveitamentoICMSST =
      campo("DbEdtAliquotaRedSAproveitamentoICMSST", gbSemAproveitamentoCredito,
            "ALIQUOTA_RED_ICMS_ST_RETIDO", "Redução ICMS ST Retido");
  DbEdtValorSAproveitamentoICMSST =
      campo("DbEdtValorSAproveitamentoICMSST", gbSemAproveitamentoCredito, "VALOR_ICMS_ST_RETIDO",
            "Valor ICMS ST Retido");
  // Both ICMS ST values end in the same exit handler, whichever group is open, although its name
  // mentions only the field without credit.
  for (TDBEdit* e : {DbEdtValorSAproveitamentoICMSST, DbEdtValorAproveitamentoICMSST})
    e->OnExit = [this](TObject* s) { DbEdtValorSAproveitamentoICMSSTExit(s); };
  DBLCBFormatoICMSST->OnCloseUp = [this](TObject* s) { DBLCBFormatoICMSSTCloseUp(s); };
  // Everything starts closed until the situation rules open one side. The format lookup is not
  // listed itself; only the group that now contains it is. The casts give the list a single
  // element type, since it mixes group boxes and edits.
  for (TWinControl* c : {static_cast<TWinControl*>(gbAproveitamentoCredito),
                         static_cast<TWinControl*>(gbSemAproveitamentoCredito),
                         static_cast<TWinControl*>(DbEdtBaseCalculoAproveitamentoICMSST),
                         static_cast<TWinControl*>(DbEdtAliquotaAproveitamentoICMSST),
                         static_cast<TWinControl*>(DbEdtAliquotaRedAproveitamentoICMSST),
                         static_cast<TWinControl*>(DbEdtValorAproveitamentoICMSST),
                         static_cast<TWinControl*>(DbEdtBaseCalculoSAproveitamentoICMSST),
                         static_cast<TWinControl*>(DbEdtAliquotaSAproveitamentoICMSST),
                         static_cast<TWinControl*>(DbEdtAliquotaRedSAproveitamentoICMSST),
                         static_cast<TWinControl*>(DbEdtValorSAproveitamentoICMSST)})
    AbreTributo(c, false);

  // IPI
  SpeedButton11 = Botao(this, "SpeedButton11", tsIPI, "", "Pesquisa Situação Tributária IPI");
  SpeedButton11->OnClick = [this](TObject* s) { SpeedButton11Click(s); };
  LigaF3(DBEdit38, SpeedButton11);
  // The IPI situation is a code as well, so it follows the hand-written form used for the ICMS
  // situation instead of the numeric helper.
  DBEdit38->OnEnter = [this](TObject*) { sitTribIPIOld = T(MainTable, "SITUACAO_TRIBUTARIA_IPI"); };
  DBEdit38->OnExit = [this](TObject* s) { DBEdit38Exit(s); };
  DBText13 = TextoDB(this, "DBText13", tsIPI, ds, "DESCRICAO_SITUACAO_IPI");
  acompanha(DBEdit5, aliq_IPI_Old, "IPI", &TF_Nota_Entrada_Detalhe_Item::DBEdit5Exit);
  DBEdit47 = campo("DBEdit47", tsIPI, "BASE_CALCULO_IPI", "Base Cálculo IPI");
  acompanha(DBEdit47, base_ipi_old, "BASE_CALCULO_IPI",
            &TF_Nota_Entrada_Detalhe_Item::DBEdit47Exit);
  chkLiberadoIPI = libera("chkLiberadoIPI", tsIPI, "LIBERADO_VALOR_IPI_NFE1");

  // PIS/COFINS values
  chkLiberadoPIS = libera("chkLiberadoPIS", tsPISCOFINS, "LIBERADO_VALOR_PIS_NFE1");
  // PIS and COFINS share a page but have a switch each, stored in separate columns, so one value
  // can be released while the other stays computed.
  chkLiberadoCOFINS = libera("chkLiberadoCOFINS", tsPISCOFINS, "LIBERADO_VALOR_COFINS_NFE1");

  // ISS
  DBEdit58 = campo("DBEdit58", tsISS, "BASE_CALCULO_ISS", "Base Cálculo ISS");
  acompanha(DBEdit58, base_iss_old, "BASE_CALCULO_ISS",
            &TF_Nota_Entrada_Detalhe_Item::DBEdit58Exit);
  DBEdit59 = campo("DBEdit59", tsISS, "ALIQUOTA_ISS", "Alíquota ISS");
  acompanha(DBEdit59, aliq_iss_old, "ALIQUOTA_ISS", &TF_Nota_Entrada_Detalhe_Item::DBEdit59Exit);
  // Only the base and the rate are tracked on entry and exit; the ISS value gets a switch but no
  // snapshot or exit handler here.
  DBEdit60 = campo("DBEdit60", tsISS, "VALOR_ISS", "Valor ISS");
  chkLiberadoISS = libera("chkLiberadoISS", tsISS, "LIBERADO_VALOR_ISS1");

  // Lifts the lock CriaValores put on these boxes, now that a click has a handler to go to. The
  // six share it, so the handler depends on the sender to know which credit changed.
  for (TDBCheckBox* c : {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota}) {
    c->SetEnabled(true);
    c->OnClick = [this](TObject* s) { cbCreditoClick(s); };
  }
}

}  // namespace vorta
