// The payment protocol of a closed note on the earlier detail screen, read
// back from the preview's pages.
#include <gtest/gtest.h>

#include <string>

#include "frame/U_Preview.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/report/Banded.h"
#include "platform/report/Preview.h"
#include "platform/report/TextDump.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class NotaEntradaProtocoloTest : public EarlierTest {
 protected:
  // Closed note 101 of supplier 50: its title 1 of 600,00 paid to supplier
  // 51 (bank 341), the advance 2, and title 3 of 400,00 that two of its
  // due-date rows point to.
  NotaEntradaProtocoloTest() {
    InsereNota({1, 101, "F"});
    for (const char* sql : {
             "UPDATE VORTA_MAT.FORNECEDOR SET CODIGO_BANCO = 341, CODIGO_AGENCIA = '1234', "
             "NOME_VENDEDOR = 'MARIA' WHERE CODIGO_FORNECEDOR = 51",
             "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'BANCO ITAU')",
             "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
             "CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR, SEQUENCIAL_NOTA_ENTRADA, "
             "ORIGEM, CODIGO_FAVORECIDO) VALUES "
             "(1, 1, 50, '1011', DATE '2024-04-15', 600, 1, 'N', 51), "
             "(2, 1, 50, '1012', DATE '2024-04-10', 250, 1, 'A', NULL), "
             "(3, 1, 50, '1013', DATE '2024-04-01', 400, 1, 'N', NULL)",
             "INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, "
             "SEQUENCIAL_TITULO_PAGAR) VALUES (1, 3), (1, 3)",
         })
      db.exec(sql);
  }
  static int Vezes(const std::string& texto, const std::string& parte) {
    int n = 0;
    for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
    return n;
  }
};

TEST_F(NotaEntradaProtocoloTest, OneBlockPerTitleAndDueDateRowWithThePayeesBank) {
  std::string texto;
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_TRUE(d.btnProtocolo->Enabled());
    ui.onModal<TF_Preview>([&](TF_Preview& p) {
      texto = DumpTextOnly(p.ppViewer1->Report()->Generate());
      p.B_Sair->userClick();
    });
    d.btnProtocolo->userClick();
    EXPECT_FALSE(d.Q_Protocolo->Active());
  });
  // The title the due-date rows point to twice is printed twice, before the
  // later one; the advance is not.
  EXPECT_EQ(Vezes(texto, "Protocolo de Pagamento"), 3) << texto;
  EXPECT_EQ(Vezes(texto, "400,00"), 2) << texto;
  EXPECT_LT(texto.find("400,00"), texto.find("600,00"));
  EXPECT_EQ(texto.find("250,00"), std::string::npos);
  EXPECT_EQ(Vezes(texto, "341 - BANCO ITAU"), 1) << texto;
  EXPECT_EQ(Vezes(texto, "Vendedor:"), 1);
}

// No title to print, or no configuration row to print them with: the
// clerk is told there is nothing.
TEST_F(NotaEntradaProtocoloTest, NothingToPrintIsTold) {
  for (const char* sql :
       {"UPDATE VORTA_FIN.TITULO_PAGAR SET ORIGEM = 'A'", "DELETE FROM VORTA.CONFIG_VORTA"}) {
    SCOPED_TRACE(sql);
    db.exec(sql);
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      ui.expectDlg(mtWarning, "Não existe Protocolo a ser impresso!");
      d.btnProtocolo->userClick();
    });
    ui.verifyAllConsumed();
    db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET ORIGEM = 'N' WHERE SEQUENCIAL_TITULO_PAGAR <> 2");
  }
}

}  // namespace
