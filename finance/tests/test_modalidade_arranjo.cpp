// The payment modality form arranges the tab of the paying bank for the
// payment form picked: which sub-page shows, which payee and tax panels,
// what the captions read, which options and fields can be used. The clerk
// types a bank, picks a form, and the form is arranged again each time.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "finance/tests/FinanceTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using Modalidade = TF_Titulo_Pagar_Detalhe_Modalidade;

// What one control shows after the pick. The control is named as on the
// form; "name[n]" is option n of a choice group, "@FIELD" a field of the
// row. States: "ativa" (its tab shown and the active page), "aba" (tab
// shown), "sem aba", "visivel", "oculto", "habilitado", "desabilitado",
// "#n" (the group's chosen option), "=text" (caption, or the field's text).
using Esperado = std::vector<std::pair<std::string, std::string>>;

// Drives one table of cases through the modality form: Banco stores the layout and types the
// bank's code, Forma picks the payment form, Confere compares the controls with the states listed
// for the case. The fixture adds four of the banks and opens a new row that is left unsaved. The
// cases run one after another on the same open form, so a case can also show that what an earlier
// one arranged is undone. Three further tests cover the bank tabs, the FGTS tick and a refused
// bank code.
struct Caso {
  int banco;
  const char* leiaute;  // the bank's electronic payment layout
  const char* forma;    // the item picked in the tab's payment-form list
  // Not a full picture of the form: a control that is not listed is not checked. A control may
  // stand twice, as TabCreditoCCSantander does, once for its state and once for its caption.
  Esperado esperado;
};

// Takes the pairs in list order and decides by the name first ('@' for a field, '[' for an
// option), then by the state. An ASSERT that fails leaves this function only, so the rest of the
// case goes unchecked while the caller moves on to its next case.
void Confere(Modalidade& m, const Caso& c) {
  // `forma` is used here for the trace alone, so a caller may pass a label that is no item of the
  // list, as the FGTS test does with "sem FGTS".
  SCOPED_TRACE(std::to_string(c.banco) + " / " + c.forma);
  for (const auto& [nome, estado] : c.esperado) {
    SCOPED_TRACE(nome + " " + estado);
    // A field is read from the row in the detail's query, not from a control. "@FINALIDADE_DOC"
    // with "=98" reads FINALIDADE_DOC and expects "98"; a bare "=" expects empty text.
    if (nome[0] == '@') {
      ASSERT_EQ(estado[0], '=');
      EXPECT_EQ(m.Detalhe()->Q_Titulo_Modalidade->FieldByName(nome.substr(1))->AsString(),
                estado.substr(1));
      continue;
    }
    // "rgTipoServicoBB[0]" is cut at the bracket into the group's name and "0]", of which
    // std::stoi reads the digits and stops at the bracket.
    const auto colchete = nome.find('[');
    if (colchete != std::string::npos) {
      auto* g = m.Controle<TCustomRadioGroup>(nome.substr(0, colchete));
      const int i = std::stoi(nome.substr(colchete + 1));
      // For an option, a state other than "habilitado" counts as disabled.
      EXPECT_EQ(g->ItemEnabled(i), estado == "habilitado");
      continue;
    }
    TControl* ctl = m.Controle(nome);
    // The three tab states differ in strength: "sem aba" wants the tab hidden, "aba" wants it
    // shown, "ativa" wants it shown and selected as well.
    if (estado == "ativa" || estado == "aba" || estado == "sem aba") {
      auto* aba = dynamic_cast<TTabSheet*>(ctl);
      ASSERT_NE(aba, nullptr);
      EXPECT_EQ(aba->TabVisible, estado != "sem aba");
      if (estado == "ativa") {
        // Asked of the page control the tab sits in, so a sub-page is compared within its bank's
        // tab and not with the form's outer PageControl1.
        EXPECT_EQ(aba->PageControl()->ActivePage(), aba);
      }
    } else if (estado == "visivel" || estado == "oculto") {
      EXPECT_EQ(ctl->Visible(), estado == "visivel");
    } else if (estado == "habilitado" || estado == "desabilitado") {
      EXPECT_EQ(ctl->Enabled(), estado == "habilitado");
    } else if (estado[0] == '#') {
      EXPECT_EQ(dynamic_cast<TCustomRadioGroup*>(ctl)->ItemIndex(), std::stoi(estado.substr(1)));
    } else if (estado[0] == '=') {
      // A caption is read from a tab sheet or, failing that, a label; "=" may be used on these two
      // kinds of control.
      auto* aba = dynamic_cast<TTabSheet*>(ctl);
      EXPECT_EQ(aba ? aba->Caption : dynamic_cast<TLabel*>(ctl)->Caption, estado.substr(1));
    } else {
      // A misspelt state fails the case; without this branch it would pass with nothing compared.
      ADD_FAILURE() << "unknown state";
    }
  }
}

// The value of LEIAUTE_PAGFOR under which bank 237 is expected on TabBradescoCNAB240; the table's
// other value, "PAGFOR", leads it to TabBradesco.
const char* const kCnab = "CNAB 240";

// Grouped by bank, with the order part of the test: Banco do Brasil first shows TabCreditoCCBB,
// and its DARJ case later wants that tab gone. Item texts are passed as written, and two of the
// Bradesco items end in a tab character that belongs to the text. Bank 237 appears under both
// layouts, first CNAB 240 and then Pag-For, so its tab changes while the code stays the same.
const std::vector<Caso>& Casos() {
  static const std::vector<Caso> kCasos = {
      // Banco do Brasil.
      {1,
       kCnab,
       "Crédito em Conta Corrente",
       {{"TabCreditoCCBB", "ativa"},
        {"TabDupBancariaBB", "sem aba"},
        {"TabTributoBB", "sem aba"},
        {"pnlFavorecidoBB", "visivel"},
        {"pnlDadosFavorecidoBB", "visivel"},
        {"dbeCodBancoForn", "habilitado"},
        {"dbAgFornBB", "habilitado"},
        {"pnlTipoServPagBB", "visivel"},
        {"ckPagFGTSBB", "oculto"},
        {"rgTipoServicoBB[0]", "habilitado"}}},
      {1,
       kCnab,
       "Crédito Administrativo",
       {{"dbAgFornBB", "desabilitado"},
        {"dbDigCcFornBB", "desabilitado"},
        {"dbeCodBancoForn", "habilitado"}}},
      {1, kCnab, "OP à disposição", {{"dbeCodBancoForn", "desabilitado"}}},
      {1, kCnab, "Cartão Salário", {{"pnlTipoServPagBB", "oculto"}}},
      {1, kCnab, "Crédito em Conta Poupança", {{"rgTipoServicoBB[0]", "desabilitado"}}},
      {1,
       kCnab,
       "Pagamento de Contas e Tributos com Código de Barras",
       {{"TabDupBancariaBB", "ativa"},
        {"TabTributoBB", "sem aba"},
        {"pnlFGTSBB", "oculto"},
        {"pnlFavorecidoBB", "visivel"},
        {"pnlDadosFavorecidoBB", "oculto"},
        {"ckPagFGTSBB", "visivel"},
        {"rgTipoServicoDupBB", "habilitado"},
        {"@FINALIDADE_DOC", "=98"}}},
      {1,
       kCnab,
       "Liquidação de Títulos do próprio Banco",
       {{"TabDupBancariaBB", "ativa"}, {"rgTipoServicoDupBB", "desabilitado"}}},
      {1,
       kCnab,
       "Tributo - DARJ",
       {{"TabTributoBB", "ativa"},
        {"TabCreditoCCBB", "sem aba"},
        {"lblExercicioBB", "=Exercício (MMAAAA) / N° Parcela"},
        {"pnlIeTributoBB", "visivel"},
        {"pnlParcelaTributoBB", "oculto"},
        {"pnlValorOutrasEntidadesBB", "oculto"},
        {"pnlFavorecidoBB", "oculto"},
        {"pnlDadosFavorecidoBB", "oculto"},
        // A new row does not keep a payee the clerk cannot see.
        {"@RAZAO_SOCIAL_FAVORECIDO", "="},
        {"@CNPJ_CPF_FAVORECIDO", "="}}},
      {1,
       kCnab,
       "Tributo - GARE-SP ICMS",
       {{"lblExercicioBB", "=Exercício (MMAAAA)"},
        {"pnlParcelaTributoBB", "visivel"},
        {"pnlDividaAtivaTributoBB", "visivel"},
        {"pnlReceitaTributoBB", "oculto"}}},
      {1,
       kCnab,
       "Tributo - DARF Simples",
       {{"pnlReceitaTributoBB", "visivel"}, {"pnlParcelaTributoBB", "oculto"}}},
      // Santander: the pages take the chosen form as caption.
      {33,
       kCnab,
       "Crédito em Conta Corrente",
       {{"TabCreditoCCSantander", "ativa"},
        {"TabCreditoCCSantander", "=Crédito em Conta Corrente"},
        {"pnlObservacao", "visivel"},
        {"pnlTipoContaSantander", "oculto"},
        {"dbeCodBancoFornSantander", "desabilitado"},
        {"psqBancoSantander1", "desabilitado"}}},
      {33,
       kCnab,
       "Transferências para outros bancos (DOC, TED CIP e TED STR)",
       {{"pnlTipoContaSantander", "visivel"},
        {"pnlCamaraCompensacaoSantander", "visivel"},
        {"pnlObservacao", "visivel"},
        {"dbeCodBancoFornSantander", "habilitado"}}},
      {33,
       kCnab,
       "Tributo - DARF Normal",
       {{"TabTributoSantander", "ativa"},
        {"TabTributoSantander",
         "=Tributos e Impostos SEM código de barras - Tributo - DARF Normal"},
        {"lblExercicioSantander", "=Exercício (\"DDMMAAAA\")"},
        {"lblReferenciaTributoSantander", "habilitado"},
        {"pnlObservacao", "oculto"}}},
      {33,
       kCnab,
       "Ordem de Crédito por Teleprocessamento - OCT",
       {{"TabCreditoCCSantander", "ativa"},
        {"TabCreditoCCSantander", "=Ordem de Crédito por Teleprocessamento - OCT"},
        {"pnlObservacao", "oculto"}}},
      {33,
       kCnab,
       "Pagamento de Contas e Tributos com Código de Barras",
       {{"TabContasTributosComCodigoBarrasSantander", "ativa"}, {"@FINALIDADE_DOC", "=98"}}},
      // Banco Real.
      {356,
       kCnab,
       "Tributo - DARF Normal",
       {{"TabTributoReal", "ativa"},
        {"lblExercicio", "=Exercício (\"DDMMAAAA\")"},
        {"lblReferenciaTributo", "habilitado"},
        {"dbeReferenciaTributo", "habilitado"},
        {"pnlTipoServicoTributoReal", "visivel"}}},
      {356,
       kCnab,
       "Tributo - GPS (Guia da Previdência Social)",
       {{"lblExercicio", "=Exercício (\"MMAAAA\")"},
        {"lblReferenciaTributo", "desabilitado"},
        {"dbeReferenciaTributo", "desabilitado"}}},
      {356,
       kCnab,
       "Tributo - DPVAT SP",
       {{"TabIpvaReal", "ativa"}, {"pnlParcelaIpvaReal", "oculto"}}},
      {356, kCnab, "Tributo - IPVA SP", {{"pnlParcelaIpvaReal", "visivel"}}},
      {356,
       kCnab,
       "Crédito em Conta Corrente",
       {{"TabCreditoCCReal", "ativa"},
        {"dbeCodBancoFornReal", "desabilitado"},
        {"psqBancoReal1", "desabilitado"},
        {"dbCcFornReal", "habilitado"}}},
      // Unibanco, with tax codes of its own.
      {409,
       kCnab,
       "Tributo - GPS (Guia da Previdência Social)",
       {{"TabTributoUnb", "ativa"},
        {"lblExercicioUnb", "=Exercício (AAAAMM)"},
        {"psqCodPagGPSUnb", "visivel"},
        {"pnlTipoDocumentoTribUnb", "visivel"},
        {"pnlReceitaTributoUnb", "oculto"},
        {"pnlFavorecidoUnb", "visivel"},
        {"pnlDadosFavorecidoUnb", "oculto"}}},
      {409,
       kCnab,
       "Tributo - DARF Simples",
       {{"pnlReceitaTributoUnb", "visivel"},
        {"psqCodPagGPSUnb", "oculto"},
        {"pnlTipoDocumentoTribUnb", "oculto"},
        {"lblReferenciaTributoUnb", "desabilitado"}}},
      {409,
       kCnab,
       "Crédito em Conta Corrente de Outros Bancos (DOC / TED)",
       {{"TabCreditoCCUnb", "ativa"},
        {"rgCamaraCompensacaoUnb[2]", "habilitado"},
        {"rgTipoServicoUnb[0]", "habilitado"},
        {"rgTipoServicoUnb[4]", "desabilitado"}}},
      {409,
       kCnab,
       "Ordem Pagamento/Cheque Administrativo",
       {{"rgCamaraCompensacaoUnb[2]", "desabilitado"},
        {"rgTipoServicoUnb[0]", "desabilitado"},
        {"rgTipoServicoUnb[5]", "habilitado"}}},
      // Citibank.
      {745,
       kCnab,
       "Cheque administrativo",
       {{"TabCreditoCCCtb", "ativa"}, {"pnlFilialCCCtb", "visivel"}}},
      {745, kCnab, "DOC COMPE", {{"pnlFilialCCCtb", "oculto"}}},
      {745,
       kCnab,
       "Pagamento de título bancário (Ficha de Compensação)",
       {{"TabDupBancariaCtb", "ativa"}, {"TabCreditoCCCtb", "sem aba"}}},
      // Itaú.
      {341,
       kCnab,
       "CRÉDITO EM CONTA CORRENTE NO ITAÚ",
       {{"TabCreditoCCItau", "ativa"},
        {"tbPIX", "sem aba"},
        {"rgTipoServicoItau[0]", "habilitado"},
        {"rgTipoServicoItau[3]", "desabilitado"}}},
      {341,
       kCnab,
       "PIX TRANSFERÊNCIA",
       {{"tbPIX", "ativa"},
        {"TabCreditoCCItau", "sem aba"},
        {"cxTipoChave", "habilitado"},
        {"memoChave", "habilitado"},
        {"memoQRCode", "desabilitado"},
        {"cxDBRG_itau_pix", "#2"}}},
      {341,
       kCnab,
       "PIX QR-CODE",
       {{"memoQRCode", "habilitado"},
        {"cxTipoChave", "desabilitado"},
        {"memoChave", "desabilitado"}}},
      {341,
       kCnab,
       "DARF NORMAL",
       {{"TabTributoItau", "ativa"},
        {"tbPIX", "sem aba"},
        {"lblExercicioItau", "=Exercício (DDMMAAAA)"},
        {"pnlCodigoPagamento", "visivel"},
        {"pnlNumReferenciaItau", "visivel"},
        {"pnlHonorarioItau", "oculto"},
        {"pnlFavorecidoItau", "visivel"},
        {"pnlDadosFavorecidoItau", "oculto"},
        {"rgTipoServicoItau[3]", "habilitado"}}},
      {341,
       kCnab,
       "GARE - SP ICMS",
       {{"pnlHonorarioItau", "visivel"},
        {"pnlParcelaTributoItau", "visivel"},
        {"pnlCodigoPagamento", "oculto"}}},
      {341,
       kCnab,
       "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS",
       {{"TabDupBancariaItau", "ativa"},
        {"pnlPagadorItau", "visivel"},
        {"rgTipoServicoDupItau[0]", "habilitado"},
        {"rgTipoServicoDupItau[2]", "desabilitado"}}},
      {341,
       kCnab,
       "PAGAMENTO DE CONCESSIONÁRIAS",
       {{"pnlPagadorItau", "oculto"}, {"rgTipoServicoDupItau[1]", "habilitado"}}},
      {341,
       kCnab,
       "IPTU",
       {{"TabDupBancariaItau", "ativa"},
        {"rgTipoServicoDupItau[0]", "desabilitado"},
        {"rgTipoServicoDupItau[2]", "habilitado"},
        {"rgTipoServicoItau[3]", "habilitado"}}},
      {341,
       kCnab,
       "CHEQUE PAGAMENTO/ADMINISTRATIVO",
       {{"dbAgFornItau", "desabilitado"}, {"lblContaFornItau", "desabilitado"}}},
      // Bradesco, CNAB 240 layout.
      {237,
       kCnab,
       "Pix QR-CODE",
       {{"TabPix", "aba"},
        {"TabCreditoCCBradesco", "sem aba"},
        {"TabDupBancariaBradesco", "sem aba"},
        {"DBM_pix_qrcode", "habilitado"},
        {"DBM_chave_pix", "desabilitado"},
        {"cxDBRG_tipo_do_pagamento", "#0"}}},
      {237,
       kCnab,
       "Pagamento de Contas e Tributos com Código de Barras\t",
       {{"TabContasTributosComCodigoBarras", "ativa"}, {"TabPix", "sem aba"}}},
      {237,
       kCnab,
       "Tributo - DARF Normal\t",
       {{"TabTributoBradesco", "ativa"},
        {"lblExercicioBradesco", "=Exercício (DDMMAAAA)"},
        {"pnlDadosFavorecidoBradesco", "oculto"},
        {"pnlCodigoPagamentoBradesco", "visivel"}}},
      // Bradesco, any other layout: the Pag-For tab.
      {237,
       "PAGFOR",
       "Crédito Conta Corrente",
       {{"TabBradesco", "aba"},
        {"TabBradescoCNAB240", "sem aba"},
        {"TabSheet_cc", "ativa"},
        {"TabSheet_cc", "=Crédito em Conta Corrente"},
        {"TabSheet_doc", "sem aba"},
        {"@TIPO_DOCUMENTO", "=05"}}},
      {237,
       "PAGFOR",
       "TED CIP",
       {{"TabSheet_doc", "ativa"}, {"TabSheet_doc", "=TED CIP"}, {"@CAMPO_LIVRE", "=C"}}},
      {237,
       "PAGFOR",
       "Rastreamento de Titulo (DDA)",
       {{"TabDDA", "ativa"}, {"TabDDA", "=Rastreamento de Titulos (DDA)"}}},
      // HSBC.
      {399,
       kCnab,
       "Crédito Administrativo",
       {{"TabSheet1", "ativa"}, {"TabSheet1", "=Crédito Administrativo"}}},
      {399,
       kCnab,
       "Liquidação de Títulos em Carteira em outros Bancos",
       {{"TabSheet2", "ativa"}, {"TabSheet1", "sem aba"}}},
  };
  return kCasos;
}

class Arranjo : public FinanceTest {
 protected:
  // Banks 356, 409, 745 and 399 are added here; 1, 33, 237 and 341 are used by the tests without
  // an INSERT, so FinanceTest has to supply them. The layout given is a starting value, which
  // Banco overwrites.
  Arranjo() {
    for (const auto& [banco, nome] : std::vector<std::pair<int, const char*>>{
             {356, "BANCO REAL"}, {409, "UNIBANCO"}, {745, "CITIBANK"}, {399, "HSBC"}})
      db.exec(
          "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, "
          "REMESSA_PAGAMENTO_ELETRONICO) VALUES (:B, :N, 'CNAB 240', 1)",
          {{"B", Variant(banco)}, {"N", Variant(nome)}});
    InsereTitulo(10, 300);
  }

  // A new modality row of title 10 on the form, `acao` run on it.
  void NovaModalidade(const std::function<void(Modalidade&)>& acao) {
    // The modal callback is registered before the click that opens the form, and `acao` runs
    // inside that click. The row is left unsaved afterwards, so `acao` must not close the form
    // itself.
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      ui.onModal<Modalidade>([&](Modalidade& m) {
        acao(m);
        SaiSemGravar(m);
      });
      d.PageControl1->userSelect(d.TabSheet4);
      d.B_AdicionaModalidade->userClick();
    });
  }

  // The layout is stored before the code is typed, because leaving DBEdit2 is what arranges the
  // form for the bank. With 237 typed again under another layout, the text is unchanged and the
  // row in BANCO is the difference the form has to pick up.
  void Banco(Modalidade& m, int banco, const std::string& leiaute) {
    db.exec("UPDATE VORTA_FIN.BANCO SET LEIAUTE_PAGFOR = :L WHERE CODIGO_BANCO = :B",
            {{"L", Variant(leiaute)}, {"B", Variant(banco)}});
    m.DBEdit2->typeAndLeave(std::to_string(banco));
  }
  // Call it after Banco: EscolhaModalidade is asked anew at each pick, as the list belongs to the
  // tab of the current bank. `item` is the full text of an entry.
  void Forma(Modalidade& m, const std::string& item) {
    dynamic_cast<TComboBox*>(m.EscolhaModalidade())->userSelect(item);
  }
};

TEST_F(Arranjo, EachBankAndPaymentFormShowsItsPage) {
  NovaModalidade([&](Modalidade& m) {
    for (const Caso& c : Casos()) {
      Banco(m, c.banco, c.leiaute);
      Forma(m, c.forma);
      Confere(m, c);
    }
  });
}

TEST_F(Arranjo, OnlyTheTabOfTheRowsBankShows) {
  NovaModalidade([&](Modalidade& m) {
    // Built inside the callback, as the tab pointers belong to the open form. Bank 237 stands for
    // its CNAB 240 tab here; TabBradesco is not in the list and is not checked.
    const std::vector<std::pair<int, TTabSheet*>> abas = {
        {1, m.TabBrasil},     {33, m.TabSantander}, {341, m.TabItau}, {356, m.TabReal},
        {409, m.TabUnibanco}, {745, m.TabCitibank}, {399, m.TabHSBC}, {237, m.TabBradescoCNAB240}};
    for (const auto& [banco, aba] : abas) {
      Banco(m, banco, kCnab);
      // Compares all listed tabs with the current one: 8 banks by 8 tabs make 64 checks, of which
      // one per bank expects a shown tab. The message gives the bank typed, then the bank whose
      // tab is wrong.
      for (const auto& [outro, outra] : abas)
        EXPECT_EQ(outra->TabVisible, outra == aba) << banco << " / " << outro;
      EXPECT_EQ(m.PageControl1->ActivePage(), aba);
    }
  });
}

TEST_F(Arranjo, TickingFgtsArrangesTheBillPageAgain) {
  NovaModalidade([&](Modalidade& m) {
    Banco(m, 1, kCnab);
    Forma(m, "Pagamento de Contas e Tributos com Código de Barras");
    // Written after the pick, because the pick itself sets 98. The 11 is a marker: if ticking the
    // box set the code again, it would be lost.
    m.Detalhe()->Q_Titulo_Modalidade->FieldByName("FINALIDADE_DOC")->SetAsString("11");
    m.Controle<TDBCheckBox>("ckPagFGTSBB")->userClick();
    // The tax tab is shown beside the bill page, but the bill page stays the active one, and the
    // 11 is still in the row.
    Confere(m, {1,
                kCnab,
                "FGTS",
                {{"TabDupBancariaBB", "ativa"},
                 {"TabTributoBB", "aba"},
                 {"pnlFGTSBB", "visivel"},
                 {"pnlParcelaTributoBB", "oculto"},
                 {"@FINALIDADE_DOC", "=11"}}});
    // The second click clears the box: the tax tab and the FGTS panel go, and the code goes from
    // 11 back to 98, as after a fresh pick.
    m.Controle<TDBCheckBox>("ckPagFGTSBB")->userClick();
    Confere(m,
            {1,
             kCnab,
             "sem FGTS",
             {{"TabTributoBB", "sem aba"}, {"pnlFGTSBB", "oculto"}, {"@FINALIDADE_DOC", "=98"}}});
  });
}

TEST_F(Arranjo, AnUnknownBankIsRefusedAndHidesTheTabs) {
  NovaModalidade([&](Modalidade& m) {
    // Starts from a known bank, so that TabItau is showing and there is something for the refusal
    // to hide.
    Banco(m, 341, kCnab);
    ui.expectDlg(mtError, "Banco não Localizado! Por favor, verifique!");
    // typeText puts in the code without leaving the field; the check runs in the SetFocus below,
    // whose EAbort stops the move and keeps the focus on DBEdit2.
    m.DBEdit2->typeText("999");
    EXPECT_THROW(m.EditValor()->SetFocus(), EAbort);
    EXPECT_TRUE(m.DBEdit2->Focused());
    EXPECT_FALSE(m.TabItau->TabVisible);
    m.DBEdit2->typeAndLeave("341");
    EXPECT_TRUE(m.TabItau->TabVisible);
  });
}

}  // namespace
