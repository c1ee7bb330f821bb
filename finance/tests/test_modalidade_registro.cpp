// The payment modality rows of a payable as the detail keeps them: a new
// row proposes what the title still has to pay, the rows together may not
// pay more than the title, the portfolio value follows what is left, and a
// bill paid through Bradesco's CNAB 240 file needs its bar code and both
// its dates.
#include <gtest/gtest.h>

#include <string>

#include "finance/tests/FinanceTest.h"
#include "platform/core/DateTime.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using Modalidade = TF_Titulo_Pagar_Detalhe_Modalidade;

// A water bill of 123,45 due 15/03/2026.
const std::string kContaAgua = "82630000001234501232026031500000000000000001";

class RegistroModalidade : public FinanceTest {
 protected:
  // One row added on the title's modality tab, `acao` filling it.
  void NovaModalidade(int titulo, const std::function<void(Modalidade&)>& acao) {
    NoTitulo(titulo, [&](TF_Titulo_Pagar_Detalhe& d) {
      ui.onModal<Modalidade>([&](Modalidade& m) {
        acao(m);
        if (m.Visible()) SaiSemGravar(m);
      });
      d.PageControl1->userSelect(d.TabSheet4);
      d.B_AdicionaModalidade->userClick();
    });
  }
  static void Itau(Modalidade& m, const std::string& valor) {
    m.DBEdit2->typeAndLeave("341");
    dynamic_cast<TComboBox*>(m.EscolhaModalidade())
        ->userSelect("CRÉDITO EM CONTA CORRENTE NO ITAÚ");
    m.Controle<TDBEdit>("dbeValorItau")->typeAndLeave(valor);
  }
  static TField* Campo(Modalidade& m, const char* nome) {
    return m.Detalhe()->Q_Titulo_Modalidade->FieldByName(nome);
  }
  double Carteira() {
    return db.value("SELECT VALOR_CARTEIRA FROM VORTA_FIN.TITULO_PAGAR").AsFloat();
  }
};

TEST_F(RegistroModalidade, TheRowsPayNoMoreThanTheTitle) {
  InsereTitulo(10, 1000);
  NovaModalidade(10, [&](Modalidade& m) {
    EXPECT_DOUBLE_EQ(Campo(m, "VALOR")->AsFloat(), 1000);
    Itau(m, "600");
    m.B_Grava->userClick();
  });
  EXPECT_DOUBLE_EQ(Carteira(), 400);
  NovaModalidade(10, [&](Modalidade& m) {
    EXPECT_DOUBLE_EQ(Campo(m, "VALOR")->AsFloat(), 400);
    Itau(m, "400,01");
    ui.expectDlg(mtWarning, "O valor a pagar não pode ser maior que o valor do título!");
    m.B_Grava->userClick();
    EXPECT_TRUE(m.Visible());
    m.Controle<TDBEdit>("dbeValorItau")->typeAndLeave("400");
    m.B_Grava->userClick();
    EXPECT_FALSE(m.Visible());
  });
  EXPECT_EQ(db.value("SELECT SUM(VALOR) FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE").AsFloat(), 1000);
  EXPECT_DOUBLE_EQ(Carteira(), 0);
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet4);
    EXPECT_FALSE(d.B_AdicionaModalidade->Enabled());
    EXPECT_FALSE(d.edtFavorecido->Enabled());
  });
}

TEST_F(RegistroModalidade, ABradescoBillNeedsItsBarCodeAndBothDates) {
  InsereTitulo(10, 123.45);
  NovaModalidade(10, [&](Modalidade& m) {
    m.DBEdit2->typeAndLeave("237");
    dynamic_cast<TComboBox*>(m.EscolhaModalidade())
        ->userSelect("Pagamento de Contas e Tributos com Código de Barras\t");
    ui.expectDlg(mtError,
                 "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.");
    m.B_Grava->userClick();
    m.Controle<TDBEdit>("edtCodBarraBradescoCtaTriComCodigoBarra")->typeAndLeave(kContaAgua);
    EXPECT_EQ(Campo(m, "DATA_VENCIMENTO_BOLETO")->AsDateTime(), EncodeDate(2026, 3, 15));
    ui.expectDlg(mtError,
                 "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.");
    m.B_Grava->userClick();
    EXPECT_TRUE(m.Visible());
    m.Controle<TDBEdit>("edtDataPagamentoCtaTriComCodigoBarra")->typeAndLeave("14/03/2026");
    m.B_Grava->userClick();
    EXPECT_FALSE(m.Visible());
  });
  EXPECT_EQ(db.value("SELECT MODALIDADE_PAGAMENTO || '|' || CODIGO_BANCO || '|' || "
                     "CODIGO_BARRA_BOLETO FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE")
                .AsString(),
            "11|237|" + kContaAgua);
  EXPECT_EQ(
      db.value("SELECT DATA_PAGAMENTO_BOLETO FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE").AsDateTime(),
      EncodeDate(2026, 3, 14));
}

}  // namespace
