// A goods return settles its client's titles on the settlement screen, fixed
// on that client, every company and local company.
#include <gtest/gtest.h>

#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "frame/tests/FrameTest.h"
#include "standalone/returns/TelasFinanceiras.h"

using namespace vorta;

namespace {

using RecebimentoDevolucao = FrameTest;

TEST_F(RecebimentoDevolucao, TheReturnsClientsOpenTitlesAreShownFixed) {
  db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'MATRIZ')");
  db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'FILIAL')");
  db.exec("INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (70, 'ACOUGUE')");
  // Titles A and B belong to client 70 in companies 1 and 2; C shares company 1 but belongs to
  // client 71, so it would show up if the client filter failed.
  for (const char* sql :
       {"INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
        "CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, DATA_VENCIMENTO) VALUES (1, 'A', "
        "100, 1, 1, 70, DATE '2024-04-01')",
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
        "CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, DATA_VENCIMENTO) VALUES (2, 'B', "
        "100, 2, 2, 70, DATE '2024-05-01')",
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
        "CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, DATA_VENCIMENTO) VALUES (3, 'C', "
        "100, 1, 1, 71, DATE '2024-05-01')"})
    db.exec(sql);
  // Just the client and its name are set here; no company is passed.
  TAberturaRecebimento a;
  a.Cliente = Variant(70);
  a.NomeCliente = Variant("ACOUGUE");
  // Set inside the handler, so the test fails if the screen does not open and the checks within it
  // are skipped.
  bool mostrou = false;
  ui.onModal<TF_Recebimento_Titulo>([&](TF_Recebimento_Titulo& f) {
    mostrou = true;
    EXPECT_TRUE(f.devolucao);
    EXPECT_EQ(f.Label2->Caption, "ACOUGUE");
    EXPECT_FALSE(f.Edit2->Enabled());
    // A and B make 2: a filter on one company would give 1, none on the client would give 3.
    EXPECT_EQ(f.Q_Titulo_Aberto->RecordCount(), 2);  // both companies, client 70 only
    // Leaving closes the modal screen, which lets the opening call below return.
    f.B_Sair->userClick();
  });
  AbreRecebimentoDevolucao(a);
  EXPECT_TRUE(mostrou);
}

}  // namespace
