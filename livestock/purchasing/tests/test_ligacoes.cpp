// The order screens reach one another: the detail's halves and the list
// call each other's routines and dialogs where one step needs another's
// work, and each of these cases shows the real screen or routine answering.
#include <gtest/gtest.h>

#include <string>

#include "frame/tests/PdfText.h"
#include "livestock/purchasing/tests/PurchasingTest.h"

namespace vorta {
namespace {

class LigacoesOrdem : public PurchasingTest {
 protected:
  // An order of 10 heads that may be closed: its payment forms add up.
  void OrdemParaFechar(int ordem, const char* colunas = nullptr) {
    InsereOrdem({ordem, kHoje, "PE", kBovinos,
                 colunas ? std::vector<std::pair<std::string, std::string>>{{colunas, "1"}}
                         : std::vector<std::pair<std::string, std::string>>{}});
    InsereItem(ordem, ordem, 1, 10, 18, 300);
    db.exec(
        "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
        "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM) VALUES (:O, :O, 1, 100)",
        {{"O", Variant(ordem)}});
  }
  std::string Aceite(int ordem) {
    return db
        .value(
            "SELECT PDF_ACEITE_NEGOCIACAO_M_FUTURO FROM VORTA_PEC.ORDEM_COMPRA_GADO WHERE "
            "ID_ORDEM_COMPRA_GADO = " +
            std::to_string(ordem))
        .AsString();
  }
};

// Closing, from the list or from the detail, leaves the approver the
// order's annex and, for a future-market order, the document the rancher
// accepts; an ordinary order gets no such document.
TEST_F(LigacoesOrdem, ClosingStoresTheAnnexAndTheAcceptanceDocument) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = 1");
  db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET ACEITE_NEGOCIACAO_FUTURA = 1");
  OrdemParaFechar(101, "NEGOCIACAO_MERCADO_FUTURO");
  OrdemParaFechar(102);
  OrdemParaFechar(103, "NEGOCIACAO_MERCADO_FUTURO");
  AbreLista();
  for (int ordem : {101, 102}) {
    ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(ordem)));
    ui.expectDlg(mtConfirmation, "Deseja fechar a ordem selecionada?").reply(mrYes);
    lista->SpeedButton1->userClick();
  }
  NaOrdem(103, [&](TF_OrdemCompraDetalhe& d) {
    ui.expectDlg(mtConfirmation, "Deseja fechar a ordem selecionada?").reply(mrYes);
    d.SpeedButton25->userClick();
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "SITUACAO = 'FE'"), 3);
  for (int ordem : {101, 102, 103}) {
    SCOPED_TRACE(ordem);
    EXPECT_EQ(db.count("VORTA_GER.WORKFLOW_ANEXO",
                       "ID_TABELA_BASE = 8 AND NOME_ANEXO = 'OC_MATERIA_PRIMA" +
                           std::to_string(ordem) + "' AND CHAVE = " + std::to_string(ordem)),
              1);
  }
  for (int ordem : {101, 103})
    EXPECT_NE(PdfText(Aceite(ordem)).find("Ordem de Compra " + std::to_string(ordem)),
              std::string::npos);
  EXPECT_EQ(Aceite(102), "");
}

}  // namespace
}  // namespace vorta
