// The order's printouts from the list: the order report on screen, the
// approval annex and the future-market acceptance document.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/U_Preview.h"
#include "frame/tests/PdfText.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/report/Banded.h"

namespace vorta {

class ImpressaoOrdem : public PurchasingTest {
 protected:
  ImpressaoOrdem() {
    InsereOrdem({.numero = 1,
                 .situacao = "FE",
                 .colunas = {{"JUSTIFICATIVA_ACIMA_TABELA", "'Lote de animais precoces'"}}});
    InsereItem(1, 1, 1, 10, 18, 300);  // 10 heads of 18 @ at 300: 54.000,00
    db.exec(
        "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET TERMO_DE_ACEITE = 'Declaro aceitar "
        "as condicoes desta ordem'");
  }

  std::vector<std::string> Visualiza() {
    std::vector<std::string> textos;
    ui.onModal<TF_Preview>([&](TF_Preview& p) {
      for (const Page& pagina : p.ppViewer1->Report()->Generate().Pages)
        for (const PageItem& item : pagina.Items)
          if (const auto* t = std::get_if<TextItem>(&item)) textos.push_back(t->Text);
      p.B_Sair->userClick();
    });
    lista->B_Print->userClick();
    return textos;
  }
};

// The report on screen: the order with its items and, only when the order
// has some, its advances.
TEST_F(ImpressaoOrdem, TheOrderReportShowsItsItemsAndItsAdvances) {
  AbreLista();
  std::vector<std::string> t = Visualiza();
  auto tem = [&](const std::string& s) { return std::count(t.begin(), t.end(), s); };
  EXPECT_EQ(tem("Ordem de Compra 1"), 1);
  EXPECT_EQ(tem("ANTONIO DA BOA VISTA"), 1);
  EXPECT_EQ(tem("Boi Gordo"), 1);
  EXPECT_EQ(tem("54.000,00"), 2);  // the item and the order's total
  EXPECT_EQ(tem("Declaro aceitar as condicoes desta ordem"), 1);
  EXPECT_EQ(tem("Adiantamentos"), 0);

  db.exec(
      "INSERT INTO VORTA_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, "
      "ID_ORDEM_COMPRA_GADO, DATA_PAGAMENTO, TIPO, FAVORECIDO, VALOR, DEDUZ_ACERTO_FINAL) VALUES "
      "(1, 1, DATE '2024-03-10', 'PIX', 'ANTONIO', 1500, 1)");
  t = Visualiza();
  EXPECT_EQ(tem("Adiantamentos"), 1);
  EXPECT_EQ(tem("1.500,00"), 2);  // the advance and the total of advances
}

// The annex exists only for a company that approves its orders, and a
// second one replaces the first; it shows the justification when there is
// one.
TEST_F(ImpressaoOrdem, TheApprovalAnnexReplacesTheEarlierOne) {
  AbreLista();
  lista->gerarAnexoParaAprovacao();
  EXPECT_EQ(db.count("VORTA_GER.WORKFLOW_ANEXO"), 0);
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = 1");
  lista->gerarAnexoParaAprovacao();
  lista->gerarAnexoParaAprovacao();
  ASSERT_EQ(db.count("VORTA_GER.WORKFLOW_ANEXO", "ID_TABELA_BASE = 8 AND CHAVE = 1"), 1);
  EXPECT_EQ(db.value("SELECT NOME_ANEXO || '/' || USUARIO_CRIACAO FROM VORTA_GER.WORKFLOW_ANEXO")
                .AsString(),
            "OC_MATERIA_PRIMA1/VORTA");
  const std::string texto =
      PdfText(db.value("SELECT ANEXO FROM VORTA_GER.WORKFLOW_ANEXO").AsString());
  for (const char* s : {"Ordem de Compra Nº 1", "Valor Tabela", "Tolerância",
                        "Lote de animais precoces", "VORTA - Sistemas Corporativos"})
    EXPECT_NE(texto.find(s), std::string::npos) << s << "\n" << texto;
  EXPECT_EQ(texto.find("KM Total:"), std::string::npos);
}

TEST_F(ImpressaoOrdem, TheAcceptanceDocumentIsStoredWithTheOrder) {
  AbreLista();
  lista->gravaPDFOrdemCompra(1);
  const std::string texto =
      PdfText(db.value("SELECT PDF_ACEITE_NEGOCIACAO_M_FUTURO FROM VORTA_PEC.ORDEM_COMPRA_GADO")
                  .AsString());
  EXPECT_NE(texto.find("Ordem de Compra 1"), std::string::npos) << texto;
  EXPECT_NE(texto.find("KM Total:"), std::string::npos) << texto;
}

}  // namespace vorta
