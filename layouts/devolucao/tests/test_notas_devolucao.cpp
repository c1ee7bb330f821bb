// Return notes printed on the Gorvane plants' forms and read back from the
// printed page: one page a return, its number recorded once printed.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "frame/RotinasClausulaIn.h"
#include "frame/tests/FrameTest.h"
#include "frame/tests/FrameTestPrint.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "layouts/devolucao/U_ImpressaoNotaDevolucaoEkron.h"
#include "layouts/devolucao/U_ImpressaoNotaDevolucaoUlvenorNovo.h"
#include "layouts/devolucao/U_ImpressaoNotaDevolucaoZolvita.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Amastel.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Brantel.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_BrantelCP.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Dalverine.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Belquino.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Carvessi.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Continuo.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Hostrava.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Plimvar.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Lumbrel.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Morvalia.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_NestavoNorte.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Pirulan.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Tavessa.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Ulvenor.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Velmora.h"
#include "layouts/devolucao/tests/NotasDevolucaoTest.h"
#include "layouts/tests/PaginasImpressas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/report/RDprint.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

TEST_F(NotasDevolucao, EachFormPrintsTheReturnsIncomingNoteAndMarksItPrinted) {
  const std::string discount = "DESCONTO CONCEDIDO.......:  5.00%";
  // 250 characters in one line ("A..A B..B CCCCC"): slices of 122, 122, 6.
  const std::string fatia2(121, 'B');
  // In slices of 141 on the Zolvita form.
  std::string zolvita1(122, 'A'), zolvita2(103, 'B');
  zolvita1.append(1, ' ').append(18, 'B');
  zolvita2.append(" CCCCC");
  const struct {
    Layout layout;
    const char* nome;
    std::vector<Campo> campos;
    // The return's state and number, and the company's last number, after.
    const char* marca = "I/555/555";
  } casos[] = {
      {&Impressao_Nota_Devolucao_Gorvane_Carvessi,
       "Carvessi",
       {{3, 100, "XX                  000555"},
        {8, 5, "DEVOLUCAO DE VENDA" + std::string(25, ' ') + "1202"},
        {11, 5, "77 - MERCADO BOM"},
        {11, 92, "12.345.678/0001-99             15/03/2024"},
        {13, 5, "RUA DOIS 20"},
        {15, 61, "6733330000"},
        {22, 6, "      8   CAIXA DE OSSO"},
        {22, 68, "    003   000 CX"},
        {22, 122, "     30,00  12,0"},
        {23, 122, "    125,00  12,0"},  // by weight: 10 kg at 12,50
        {24, 16, discount},
        {24, 122, "     12,50"},
        {25, 1, ""},
        {26, 16, std::string(122, 'A')},
        {27, 17, fatia2},
        {28, 17, "CCCCC"},
        {29, 16, ""},
        {43, 21, "155,00"},
        {43, 126, "155,00"},
        {45, 46, "0,00"},
        {45, 126, "142,50"},
        {48, 5, "O PROPRIO"},
        {52, 100, "   11,000"},
        {55, 5, "ENTRADA DEVOLUCAO REFERENTE A:"},
        {56, 5, "NOTA FISCAL Nro. 4321 EMITIDA EM: 09/03/2024"},
        {66, 118, "000555"},
        {72, 9, "      8 CAIXA DE OSSO"},
        {73, 9, "      9 PICANHA"},
        {74, 1, ""}}},
      {&Impressao_Nota_Devolucao_Gorvane_Belquino,
       "Belquino",
       {{2, 85, "XX"},
        {2, 120, "000555"},
        {7, 47, "1202"},
        {10, 5, "77 - MERCADO BOM"},
        {11, 88, "12.345.678/0001-99"},
        {21, 72, "    003"},
        {22, 118, "    125,00"},
        {23, 16, discount},
        {39, 75, "0,00"},
        {39, 101, "0,00"},
        {41, 126, "142,50"},
        {44, 5, "O PROPRIO"},
        {51, 5, "ENTRADA DEVOLUCAO REFERENTE A:"},
        {52, 5, "NOTA FISCAL Nro. 4321 EMITIDA EM: 09/03/2024"},
        {66, 118, "000555"},
        {72, 1, ""}}},
      // No quantity, the fiscal classification instead; no references.
      {&ImpressaoNotaDevolucaoZolvita,
       "Zolvita",
       {{4, 96, "XX"},
        {4, 128, "000555"},
        {9, 1, "DEVOLUCAO DE VENDA"},
        {12, 96, "12.345.678/0001-99"},
        {16, 68, "6733330000"},
        {22, 1, "    8   CAIXA DE OSSO"},
        {22, 76, "02011   000      CX"},
        {23, 127, "    125,00"},
        {24, 11, discount},
        {24, 135, "     12,50"},
        {26, 11, zolvita1},
        {27, 11, zolvita2},
        {41, 19, "155,00"},
        {41, 85, "0,00"},
        {43, 54, "0,00"},
        {43, 140, "142,50"},
        {46, 2, "O PROPRIO"},
        {50, 105, "   11,000"},
        {55, 1, ""},
        {66, 1, ""}}},
      {&Impressao_Nota_Devolucao_Brantel,
       "Brantel",
       {{4, 123, "XX" + std::string(19, ' ') + "000555"},
        {9, 49, "1202"},
        {12, 2, "77 - MERCADO BOM"},
        {12, 104, "12.345.678/0001-99"},
        {12, 148, "15/03/2024"},
        {20, 2, "      8   CAIXA DE OSSO"},
        {20, 75, "000   CX        003"},
        {21, 55, "      10,000"},
        {21, 120, "    125,00      12,0"},
        {22, 12, discount},
        {22, 120, "     12,50"},
        {23, 1, ""},
        {39, 12, "155,00"},
        {39, 80, "0,00"},
        {41, 44, "0,00"},
        {41, 138, "142,50"},
        {44, 2, "O PROPRIO"},
        {44, 98, "2"},
        {48, 50, "BRANTEL"},
        {48, 96, "   11,000"},
        {53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"},
        {54, 23, "NOTA FISCAL Nro. 4321 EMITIDA EM: 09/03/2024"},
        {56, 1, ""},
        {62, 144, "000555"}}},
      {&Impressao_Nota_Devolucao_BrantelCP,
       "BrantelCP",
       {{4, 144, "000555"},
        {8, 102, "XX"},
        {14, 49, "1202"},
        {17, 104, "12.345.678/0001-99"},
        {25, 2, "      8   CAIXA DE OSSO"},
        {26, 145, "    125,00 12,0"},
        {27, 12, discount},
        {42, 12, "155,00"},
        {44, 138, "142,50"},
        {47, 2, "O PROPRIO"},
        {51, 50, "BRANTEL"},
        {53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"},
        {63, 144, "000555"}}},
      // No series box; the note's observations in slices of 133.
      {&Impressao_Nota_Devolucao_Lumbrel,
       "Lumbrel",
       {{1, 1, ""},
        {6, 113, "000555"},
        {14, 12, "DEVOLUCAO DE VENDA"},
        {14, 56, "1202"},
        {18, 101, "12.345.678/0001-99"},
        {20, 140, "15/03/2024"},
        {29, 12, "      8   CAIXA DE OSSO"},
        {29, 73, "    003     000   CX"},
        {30, 96, " 10,000"},
        {30, 133, "    125,00    12,0"},
        {31, 22, discount},
        {31, 133, "     12,50"},
        {33, 22, std::string(122, 'A') + " " + std::string(10, 'B')},
        {34, 22, std::string(111, 'B') + " CCCCC"},
        {57, 23, "155,00"},
        {57, 83, "0,00"},
        {59, 52, "0,00"},
        {59, 141, "142,50"},
        {63, 12, "O PROPRIO"},
        {68, 120, "   11,000"},
        {72, 12, "ENTRADA DEVOLUCAO REFERENTE A:"},
        {73, 12, "NOTA FISCAL Nro. 4321 EMITIDA EM: 09/03/2024"}}},
      {&ImpressaoNotaDevolucaoEkron,
       "Ekron",
       {{1, 127, "000555"},
        {11, 59, "1202"},
        {15, 114, "12.345.678/0001-99"},
        {26, 11, "      8   CAIXA DE OSSO"},
        {27, 145, "    125,00  12,0"},
        {28, 20, discount},
        {30, 22, std::string(122, 'A')},
        {58, 23, "155,00"},
        {61, 141, "142,50"},
        {65, 12, "O PROPRIO"},
        {70, 141, "   10,000"},
        {74, 12, "ENTRADA DEVOLUCAO REFERENTE A:"},
        {75, 12, "NOTA FISCAL Nro. 4321 EMITIDA EM: 09/03/2024"}}},
      // The narrow form: the order's operation and classification per item,
      // a kilo product with its quantity after the description.
      {&Impressao_Nota_Devolucao_Tavessa,
       "Tavessa",
       {{6, 61, "XX       000555"},
        {11, 28, "1.202"},
        {14, 2, "77 - MERCADO BOM"},
        {14, 53, "12.345.678/0001-99  15/03/2024"},
        {16, 73, "15/03/2024"},
        {18, 53, "283"},
        {25, 2, "    8 CAIXA DE OSSO"},
        {26, 8, "PICANHA - 002"},
        {27, 8, discount},
        {27, 65, "     12,50"},
        {28, 1, ""},
        {47, 3, "    155,00"},
        {47, 70, "    155,00"},
        {49, 70, "    142,50"},
        {52, 2, "O PROPRIO"},
        {56, 70, "     10,00"},
        {59, 2, "ENTRADA DEVOLUCAO REFERENTE A:"},
        {60, 2, "NOTA FISCAL Nro. 4321 EMITIDA EM: 09/03/2024"},
        {61, 1, ""},
        {65, 1, ""},
        {69, 24, "77 - MERCADO BOM"},
        {69, 57, "    142,50"}}},
      {&Impressao_Nota_Devolucao_Pirulan,
       "Pirulan",
       {{4, 125, "XX" + std::string(28, ' ') + "000555"},
        {11, 2, "DEVOLUCAO DE VENDA"},
        {11, 62, "1.202"},
        {15, 110, "12.345.678/0001-99"},
        {15, 151, "15/03/2024"},
        {20, 115, "283"},
        {35, 1, ""},
        {50, 2, "ENTRADA DEVOLUCAO REFERENTE A:"},
        {51, 2, "NOTA FISCAL Nro. 4321 EMITIDA EM: 09/03/2024"},
        {60, 3, "    155,00"},
        {63, 145, "    142,50"},
        {67, 2, "O PROPRIO"},
        {72, 90, std::string(60, ' ') + "     10,00"},  // no gross weight
        {89, 1, ""},
        {90, 151, "000555"}}},
      // The client by its own name; every total its quantity times its
      // value; marked printed without its number.
      {&Impressao_Nota_Devolucao_Dalverine,
       "Dalverine",
       {{2, 109, "X"},
        {3, 124, "555"},
        {7, 2, "DEVOLUCAO DE VENDA" + std::string(27, ' ') + "1202"},
        {10, 2, "MERCADO BOM"},
        {10, 90, "12.345.678/0001-99"},
        {12, 104, "79000-000"},
        {12, 125, "15/03/2024"},
        {21, 1, "       8 CAIXA DE OSSO"},
        // The item's own tax situation and rate are read first (none here).
        {21, 67,
         "       CX" + std::string(13, ' ') + "3,000      10,00" + std::string(16, ' ') + "30,00" +
             std::string(10, ' ') + "%"},
        {22, 115, "      25,00"},
        {23, 1, ""},
        {42, 10, "         155,00"},
        {42, 72, "0,00"},
        {44, 114, std::string(15, ' ') + "142,50"},
        {47, 2, "O PROPRIO"},
        {51, 4, "                 "},
        {51, 126, "   10,000"},
        {53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"},
        {54, 23, "NOTA FISCAL Nro. 4321 EMITIDA EM: 09/03/2024"},
        {62, 124, "555"},
        {63, 1, ""}},
       "I/0/9000"},
      // Numbered from the company's sequence; items in the order entered.
      {&Impressao_Nota_Devolucao_Velmora,
       "Velmora",
       {{7, 144, "9001"},
        {8, 119, "XX"},
        {14, 8, "DEVOLUCAO DE VENDA" + std::string(26, ' ') + "1202"},
        {17, 9, "77 - MERCADO BOM"},
        {17, 115, "12.345.678/0001-99"},
        {17, 150, "15/03/2024"},
        {28, 18, "CAIXA DE OSSO"},
        {28, 100, "    003"},
        {28, 135, "     30,00"},
        {29, 70, "      10,000"},
        {29, 135, "    125,00"},
        {30, 1, ""},
        {45, 26, "155,00"},
        {45, 90, "0,00"},
        {47, 60, "0,00"},
        {47, 148, "142,50"},
        {50, 9, "O PROPRIO"},
        {54, 20, "0"},
        {54, 152, "10,000"},
        {57, 10, "Nat. Op. Base Calculo ICMS"},
        {58, 1, ""},
        {68, 107, "9001"}},
       "I/9001/9001"},
      // Numbered and marked before it prints; the referenced notes close the
      // item area.
      {&Impressao_Nota_Devolucao_Amastel,
       "Amastel",
       {{2, 75, "XX"},
        {7, 2, "DEVOLUCAO DE VENDA" + std::string(14, ' ') + "1202"},
        {10, 2, "MERCADO BOM"},
        {10, 64, "12.345.678/0001-99     15/03/2024"},
        {12, 2, "RUA DOIS 20"},
        {14, 60, "MS  283"},
        {22, 2, "8     CAIXA DE OSSO/LINHA BOI"},
        {22, 48, "000       3,000       10,00          30,00    12%"},
        {23, 79, "      25,00"},
        {24, 1, ""},
        {25, 2, "DEVOLUCAO REFERENTE NF(s): 4321"},
        {26, 1, ""},
        {42, 8, "155,00"},
        {42, 50, "0,00"},
        {44, 82, "142,50"},
        {47, 4, "O PROPRIO"},
        {51, 85, "   10,000"},
        {53, 2, "Declaramos que o(s) produto(s) está(ao) adequadamente embala"},
        {57, 2, " DEVOLUCAO DE EMBALAGEM VAZIA:"},  // the collection point unset
        {58, 1, ""},
        {61, 5, "009001"},
        {63, 1, ""}},
       "I/9001/9001"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL, NUMERO_NOTA_ENTRADA = NULL");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 9000");
    const std::vector<Pagina> paginas = Imprime(c.layout);
    ASSERT_EQ(paginas.size(), 1u);
    // Each text from its column on (nothing there for an empty one).
    for (const Campo& campo : c.campos) {
      const std::string em = Em(paginas[0], campo.linha, campo.coluna);
      EXPECT_EQ(campo.texto.empty() ? em : em.substr(0, campo.texto.size()), campo.texto)
          << "line " << campo.linha;
    }
    // The company's last number takes the printed one, lower though it is.
    EXPECT_EQ(Marca(), c.marca);
  }
}

TEST_F(NotasDevolucao, APrintedOrCancelledReturnPrintsAgainAndWritesNothing) {
  for (const char* situacao : {"I", "C"}) {
    SCOPED_TRACE(situacao);
    db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = :S, NUMERO_NOTA_ENTRADA = 1",
            {{"S", Variant(situacao)}});
    const std::vector<Pagina> paginas = Imprime(&Impressao_Nota_Devolucao_Gorvane_Carvessi);
    EXPECT_EQ(Em(paginas.at(0), 3, 120), "000555");
    EXPECT_EQ(Marca(), std::string(situacao) + "/1/9000");
  }
}

// 20 rows print; a 21st (here a note observation slice) refuses the note
// after its rows were laid out, without totals, marking or closing the job.
TEST_F(NotasDevolucao, MoreRowsThanTheFormHoldsRefuseTheNote) {
  for (int i = 0; i < 16; ++i) Item(200 + i, 9, 1, 1, 1);  // 18 products and the discount
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET OBSERVACOES = 'UMA'");
  Imprime(&Impressao_Nota_Devolucao_Gorvane_Carvessi);
  EXPECT_EQ(Marca(), "I/555/555");

  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL, NUMERO_NOTA_ENTRADA = NULL");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 9000");
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET OBSERVACOES = :O",
          {{"O", Variant(std::string(130, 'X'))}});
  ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
  EXPECT_THROW(Impressao_Nota_Devolucao_Gorvane_Carvessi(tela.get(), &rd), EAbort);
  // The slices run on into the totals' lines; the boxes stay empty.
  const Pagina pagina = Paginas(rd.Texto()).at(0);
  EXPECT_EQ(Em(pagina, 42, 16), std::string(122, 'X'));
  EXPECT_EQ(Em(pagina, 43, 16), std::string(8, 'X'));
  EXPECT_EQ(Em(pagina, 45, 1), "");
  EXPECT_EQ(Em(pagina, 48, 1), "");
  EXPECT_EQ(Marca(), "-/0/9000");
  EXPECT_TRUE(RecordedPrintJobs().size() == 1u);  // only the first run's page
}

// Lumbrel and Ekron hold 20 counted lines, item rows and observation slices:
// a return of 20 prints and is marked; of 21 it is refused before its
// totals, unmarked, its job dropped.
TEST_F(NotasDevolucao, LumbrelAndEkronHoldTwentyCountedLines) {
  for (int i = 0; i < 16; ++i) Item(200 + i, 9, 1, 1, 1);  // 18 products and the discount
  struct Caso {
    Layout layout;
    const char* nome;
    int observacao;  // the line of the 20th, the observation's
    int totais;      // the products' total
  } casos[] = {{&Impressao_Nota_Devolucao_Lumbrel, "Lumbrel", 49, 57},
               {&ImpressaoNotaDevolucaoEkron, "Ekron", 46, 58}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL, NUMERO_NOTA_ENTRADA = NULL");
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET OBSERVACOES = 'UMA'");
    StartPrintRecorder();
    const Pagina pagina = Imprime(c.layout).at(0);
    EXPECT_EQ(Em(pagina, c.observacao, 22).substr(0, 3), "UMA");
    EXPECT_EQ(Em(pagina, c.totais, 23).substr(0, 6), "155,00");
    EXPECT_EQ(Marca(), "I/555/555");
    EXPECT_EQ(RecordedPrintJobs().size(), 1u);

    db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL, NUMERO_NOTA_ENTRADA = NULL");
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET OBSERVACOES = :O",
            {{"O", Variant(std::string(134, 'X'))}});
    StartPrintRecorder();
    ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
    EXPECT_THROW(c.layout(tela.get(), &rd), EAbort);
    EXPECT_EQ(Em(Paginas(rd.Texto()).at(0), c.totais, 23), "");
    EXPECT_EQ(Marca(), "-/0/555");
    EXPECT_TRUE(RecordedPrintJobs().empty());
  }
}

// The rural property the screen chose replaces the client's address; a
// cancelled set-up prints and marks nothing.
TEST_F(NotasDevolucao, ThePropertyOfThePrintStandsForTheClientsAddress) {
  db.exec(
      "INSERT INTO VORTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, CIDADE, UF, "
      "INSCRICAO_PRODUTOR) VALUES (8, 'FAZENDA BOA VISTA', 'SIDROLANDIA', 'MS', 'P-123')");
  tela->Propriedade = 8;
  const std::vector<Pagina> paginas = Imprime(&Impressao_Nota_Devolucao_Gorvane_Carvessi);
  EXPECT_EQ(Em(paginas.at(0), 13, 5).substr(0, 77),
            "FAZENDA BOA VISTA" + std::string(59, ' ') + "0");
  EXPECT_EQ(Em(paginas.at(0), 15, 5).substr(0, 11), "SIDROLANDIA");
  EXPECT_EQ(Em(paginas.at(0), 15, 92).substr(0, 5), "P-123");

  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL, NUMERO_NOTA_ENTRADA = NULL");
  ImpressoraDevolucao cancela(false);
  EXPECT_THROW(Impressao_Nota_Devolucao_Gorvane_Carvessi(tela.get(), &rd), EAbort);
  EXPECT_EQ(Marca(), "-/0/555");
  EXPECT_EQ(RecordedPrintJobs().size(), 1u);
}

// A run of two returns whose second is refused as too long: the job that
// carried the first never reaches the printer, so neither is numbered or
// marked; once the second fits, both print and take their numbers.
TEST_F(NotasDevolucao, ARunStoppedByALongReturnNumbersAndMarksNone) {
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, "
      "CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, "
      "FRETE, PESO_BRUTO, PESO_LIQUIDO, OBSERVACOES) SELECT 301, 556, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, FRETE, "
      "PESO_BRUTO, PESO_LIQUIDO, :O FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 300",
      {{"O", Variant(std::string(130, 'X'))}});
  db.exec(
      "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA) "
      "VALUES (2, 301)");
  db.exec(
      "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE, "
      "SEQUENCIAL_NOTA_SAIDA, ID_DEVOLUCAO_CLIENTE_NOTA) VALUES (2, 900, 12)");
  for (int i = 0; i < 18; ++i)
    db.exec(
        "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, "
        "ID_DEVOLUCAO_CLIENTE, ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, "
        "VALOR_UNITARIO) VALUES (:I, 2, 12, 9, 1, 1, 1)",
        {{"I", Variant(300 + i)}});
  InsereClausulaIn(0, Variant(2));
  auto marcas = [&] {
    return db
        .value(
            "SELECT NVL(A.SITUACAO, '-') || '/' || NVL(B.SITUACAO, '-') || '/' || "
            "S.SEQUENCIA_NOTA FROM "
            "VORTA_VEN.DEVOLUCAO_CLIENTE A, VORTA_VEN.DEVOLUCAO_CLIENTE B, "
            "VORTA_MAT.NOTA_SAIDA_SEQUENCIA S WHERE A.ID_DEVOLUCAO_CLIENTE = 1 AND "
            "B.ID_DEVOLUCAO_CLIENTE = 2")
        .AsString();
  };
  ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
  EXPECT_THROW(Impressao_Nota_Devolucao_Gorvane_Carvessi(tela.get(), &rd), EAbort);
  EXPECT_TRUE(RecordedPrintJobs().empty());
  EXPECT_FALSE(rd.Aberto());
  EXPECT_EQ(marcas(), "-/-/9000");

  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET OBSERVACOES = 'CURTA'");
  db.exec("DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM >= 305");
  Impressao_Nota_Devolucao_Gorvane_Carvessi(tela.get(), &rd);
  EXPECT_EQ(RecordedPrintJobs().size(), 1u);
  EXPECT_EQ(Paginas(rd.Texto()).size(), 2u);
  EXPECT_EQ(marcas(), "I/I/556");
}

// On the forms whose set-up decides, the clerk's cancel of the printer's
// set-up ends the print: no page, no number, no mark.
TEST_F(NotasDevolucao, ACancelledSetUpPrintsNumbersAndMarksNothingOnAnyForm) {
  const struct {
    const char* nome;
    Layout layout;
  } casos[] = {
      {"Gorvane", &Impressao_Nota_Devolucao_Gorvane},
      {"Gorvane Continuo", &Impressao_Nota_Devolucao_Gorvane_Continuo},
      {"Lumbrel", &Impressao_Nota_Devolucao_Lumbrel},
      {"Ekron", &ImpressaoNotaDevolucaoEkron},
      {"Tavessa", &Impressao_Nota_Devolucao_Tavessa},
  };
  ImpressoraDevolucao cancela(false);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const size_t antes = RecordedPrintJobs().size();
    EXPECT_THROW(c.layout(tela.get(), &rd), EAbort);
    EXPECT_EQ(RecordedPrintJobs().size(), antes);
    EXPECT_EQ(Marca(), "-/0/9000");
  }
}

// The wide form after the screen's print dialog: numbered from the
// company's sequence, the return's own observation on its two lines and the
// note's ICMS entries below the transport.
TEST_F(NotasDevolucao, NestavoNorteNumbersFromTheSequenceAndListsTheIcmsEntries) {
  tela->PrintDialog1 = make<TPrintDialog>(tela.get(), "PrintDialog1");
  db.exec(
      "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
      "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, OBSERVACOES) VALUES "
      "(2, 300, 1, 3, 1202, 155, 12, 18.6, 'DEVOLUCAO PARCIAL DA NOTA')");
  std::string observacao(150, 'O');
  observacao.append("P");
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = :O", {{"O", Variant(observacao)}});
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM SET CODIGO_SITUACAO_TRIBUTARIA = '020'");

  ui.expectFileDialog("TPrintDialog").confirm();
  const std::vector<Pagina> paginas = Imprime(&Impressao_Nota_Devolucao_NestavoNorte);
  ASSERT_EQ(paginas.size(), 1u);
  const Pagina& p = paginas[0];
  EXPECT_EQ(Em(p, 2, 101), "XX" + std::string(42, ' ') + "9001");
  EXPECT_EQ(Em(p, 10, 110).substr(0, 18), "12.345.678/0001-99");
  EXPECT_EQ(Em(p, 22, 2).substr(0, 20), "      8  CAIXA DE OS");
  EXPECT_EQ(Em(p, 22, 86).substr(0, 18), "020  CX        003");
  EXPECT_EQ(Em(p, 36, 11), std::string(150, 'O'));
  EXPECT_EQ(Em(p, 37, 11), "P");
  EXPECT_EQ(Em(p, 40, 12).substr(0, 6), "155,00");
  EXPECT_EQ(Em(p, 49, 116), "11,000" + std::string(20, ' ') + "10,000");
  EXPECT_EQ(Em(p, 52, 4), "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  EXPECT_EQ(Em(p, 53, 4), "   1202        155,00 DEVOLUCAO PARCIAL DA            18,60     12,00");
  EXPECT_EQ(Em(p, 61, 142), "9001");
  EXPECT_EQ(Marca(), "I/9001/9001");

  // The configuration controlling the forms keeps the note's own number.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 1");
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL");
  ui.expectFileDialog("TPrintDialog").confirm();
  EXPECT_EQ(Em(Imprime(&Impressao_Nota_Devolucao_NestavoNorte).at(0), 61, 142), "555");
  EXPECT_EQ(Marca(), "I/555/555");

  // A dialog cancelled prints and marks nothing.
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL");
  ui.expectFileDialog("TPrintDialog").cancel();
  Impressao_Nota_Devolucao_NestavoNorte(tela.get(), &rd);
  EXPECT_EQ(Marca(), "-/555/555");
  EXPECT_EQ(RecordedPrintJobs().size(), 2u);
}

// The form has no item limit: items past line 35 run on over the
// observation and the boxes below, and the return is numbered and marked as
// a short one is.
TEST_F(NotasDevolucao, NestavoNortePrintsAnItemListOfAnyLength) {
  for (int i = 0; i < 20; ++i) Item(200 + i, 9, i + 3, 1, 1);  // 22 items
  const Pagina p = Imprime(&Impressao_Nota_Devolucao_NestavoNorte).at(0);
  EXPECT_EQ(Em(p, 36, 97).substr(0, 7), "    015");
  EXPECT_EQ(Em(p, 43, 97).substr(0, 7), "    022");
  EXPECT_EQ(Marca(), "I/9001/9001");
  EXPECT_EQ(RecordedPrintJobs().size(), 1u);
}

// A long note goes on over further sheets with its running total; each sheet
// closed by a break is starred out and says which of how many it is.
TEST_F(NotasDevolucao, MorvaliaCarriesALongNoteOverToFurtherSheets) {
  for (int i = 0; i < 31; ++i) Item(200 + i, 9, 1, 1, 1);  // 34 rows with the discount
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = 'TROCA DE EMBALAGEM'");
  tela->PrintDialog1 = make<TPrintDialog>(tela.get(), "PrintDialog1");
  ui.expectFileDialog("TPrintDialog").confirm();
  const std::vector<Pagina> paginas = Imprime(&Impressao_Nota_Devolucao_Morvalia);
  ASSERT_EQ(paginas.size(), 3u);  // 17, 16 and 1 rows
  const Pagina &p1 = paginas[0], &p2 = paginas[1], &p3 = paginas[2];
  EXPECT_EQ(Em(p1, 3, 119), "XX" + std::string(23, ' ') + "000555");
  EXPECT_EQ(Em(p1, 11, 146), "15/03/2024");
  EXPECT_EQ(Em(p1, 19, 2).substr(0, 25), "      8     CAIXA DE OSSO");
  EXPECT_EQ(Em(p1, 19, 94).substr(0, 7), "    003");
  EXPECT_EQ(Em(p1, 20, 14).substr(0, 17), "PICANHA - 002    ");
  EXPECT_EQ(Em(p1, 20, 91).substr(0, 12), "      10,000");
  EXPECT_EQ(Em(p1, 35, 14).substr(0, 7), "PICANHA");
  EXPECT_EQ(Em(p1, 36, 28), "A TRANSPORTAR....    170,00");
  EXPECT_EQ(Em(p1, 39, 12), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
  EXPECT_EQ(Em(p1, 42, 12).substr(0, 6), "******");
  EXPECT_EQ(Em(p1, 59, 2), "Folha 01 / 03 - Continua...");
  EXPECT_EQ(Em(p1, 63, 40).substr(0, 25), "Cliente: 77 - MERCADO BOM");
  EXPECT_EQ(Em(p2, 11, 148), "15/03/2024");
  EXPECT_EQ(Em(p2, 19, 10), "DE TRANSPORTE .....  170,00");
  EXPECT_EQ(Em(p2, 36, 28), "A TRANSPORTAR....    186,00");
  EXPECT_EQ(Em(p2, 59, 2), "Folha 02 / 03 - Continua...");
  EXPECT_EQ(Em(p3, 19, 10), "DE TRANSPORTE .....  186,00");
  EXPECT_EQ(Em(p3, 20, 14).substr(0, 18), "DESCONTO CONCEDIDO");
  EXPECT_EQ(Em(p3, 37, 1), "TROCA DE EMBALAGEM");
  EXPECT_EQ(Em(p3, 42, 12).substr(0, 6), "155,00");
  EXPECT_EQ(Em(p3, 47, 1).substr(0, 10), "O PROPRIO ");
  EXPECT_EQ(Em(p3, 54, 23), "ENTRADA DEVOLUCAO REFERENTE A:");
  EXPECT_EQ(Em(p3, 55, 23), "NOTA FISCAL Nro. 4321 EMITIDA EM: 09/03/2024");
  EXPECT_EQ(Em(p3, 59, 2), "Folha 03 / 03");
  EXPECT_THAT(Em(p3, 63, 105), ::testing::StartsWith("Valor Total: 142,50"));
  EXPECT_EQ(Marca(), "I/555/555");
}

// The Ulvenor form numbers a return from the company's sequence and marks it
// before printing it; a long note goes on over further sheets.
TEST_F(NotasDevolucao, UlvenorNumbersBeforePrintingAndCarriesLongNotesOver) {
  for (int i = 0; i < 19; ++i) Item(200 + i, 9, 1, 1, 1);  // 21 items: two sheets
  db.exec(
      "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_POSTO_FISCAL) VALUES (4, '123-4')");
  const std::vector<Pagina> paginas = Imprime(&Impressao_Nota_Devolucao_Ulvenor);
  EXPECT_EQ(Marca(), "I/9001/9001");
  ASSERT_EQ(paginas.size(), 2u);
  const Pagina &p1 = paginas[0], &p2 = paginas[1];
  EXPECT_EQ(Em(p1, 3, 112), "X" + std::string(17, ' ') + "9001");
  EXPECT_EQ(Em(p1, 11, 24).substr(0, 15), "10- MERCADO BOM");
  EXPECT_EQ(Em(p1, 19, 24).substr(0, 22), "      8  CAIXA DE OSSO");
  EXPECT_EQ(Em(p1, 19, 95).substr(0, 38), "     3,000       10,00           30,00");
  EXPECT_EQ(Em(p1, 20, 122).substr(0, 11), "      25,00");  // no weight rule
  EXPECT_EQ(Em(p1, 38, 32), "A TRANSPORTAR....    72,00");
  EXPECT_EQ(Em(p1, 41, 24).substr(0, 6), "******");
  EXPECT_EQ(Em(p1, 50, 64).substr(0, 8), "DIVERSAS");
  EXPECT_EQ(Em(p1, 53, 78), "CODIGO DO POSTO FISCAL: 123-4");
  EXPECT_EQ(Em(p2, 53, 78), "CODIGO DO POSTO FISCAL: 123-4");
  EXPECT_EQ(Em(p1, 64, 124), "9001");
  EXPECT_EQ(Em(p2, 19, 32), "DE TRANSPORTE .....  72,00");
  EXPECT_EQ(Em(p2, 21, 24).substr(0, 7), "      9");
  EXPECT_EQ(Em(p2, 22, 1), "");
  EXPECT_EQ(Em(p2, 41, 24).substr(0, 15), "         155,00");
  EXPECT_EQ(Em(p2, 46, 24).substr(0, 9), "O PROPRIO");

  // Printed before: its incoming note's own number, nothing written.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 7");
  EXPECT_EQ(Em(Imprime(&Impressao_Nota_Devolucao_Ulvenor).at(0), 3, 130), "555");
  EXPECT_EQ(Marca(), "I/9001/7");
}

// Numbers print by their last six digits, and one whose last six are all
// zero is passed over; the newer form adds each item's IPI.
TEST_F(NotasDevolucao, UlvenorNovoPassesOverANumberOfSixZerosAndShowsTheIpi) {
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 999999");
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM SET ALIQUOTA_IPI = 10, VALOR_IPI = 3");
  const std::vector<Pagina> paginas = Imprime(&ImpressaoNotaDevolucaoUlvenorNovo);
  EXPECT_EQ(Marca(), "I/1000001/1000001");
  EXPECT_EQ(Em(paginas.at(0), 3, 130), "000001");
  EXPECT_EQ(Em(paginas.at(0), 64, 124), "000001");
  // The IPI value's field starts on the rate's last column.
  EXPECT_EQ(Em(paginas.at(0), 19, 127), "10     3,00");
}

// The group's form for its other companies; a return of the Carvessi plant
// (company 4) goes to that plant's form, and the group's run stops there.
TEST_F(NotasDevolucao, GorvaneHandsItsPlantsReturnsToThePlantsForms) {
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 1");
  Pagina p = Imprime(&Impressao_Nota_Devolucao_Gorvane).at(0);
  EXPECT_EQ(Em(p, 4, 117), "000555");
  EXPECT_EQ(Em(p, 6, 116), "XX");
  EXPECT_EQ(Em(p, 16, 96).substr(0, 18), "12.345.678/0001-99");
  EXPECT_EQ(Em(p, 33, 1).substr(0, 23), "      8   CAIXA DE OSSO");
  EXPECT_EQ(Em(p, 33, 60).substr(0, 12), "    003  020");
  EXPECT_EQ(Em(p, 35, 11),
            "DESCONTO CONCEDIDO.......:  5.00%" + std::string(91, ' ') + "     12,50");
  EXPECT_EQ(Em(p, 37, 11).substr(0, 5), "AAAAA");
  EXPECT_EQ(Em(p, 56, 145), "155,00");
  EXPECT_EQ(Em(p, 63, 2).substr(0, 9), "O PROPRIO");
  EXPECT_EQ(Em(p, 72, 2), "ENTRADA DEVOLUCAO REFERENTE A:");
  EXPECT_EQ(Em(p, 73, 2), "NOTA FISCAL Nro. 4321 EMITIDA EM: 09/03/2024");
  EXPECT_EQ(Marca(), "I/555/555");

  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 4");
  EXPECT_THROW(Impressao_Nota_Devolucao_Gorvane(tela.get(), &rd), EAbort);
  EXPECT_EQ(rd.TamanhoQteLinhas, 96);  // the plant's form
  EXPECT_EQ(Em(Paginas(rd.Texto()).at(0), 3, 120), "000555");
  EXPECT_EQ(RecordedPrintJobs().size(), 2u);
}

// The continuous plant forms carry a long note over with its running total;
// the note's observation always shares the page of its last row.
TEST_F(NotasDevolucao, PlimvarCarriesALongNoteOverWithItsRunningTotal) {
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 1");
  db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA_DESCONTO");
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET OBSERVACOES = NULL");
  db.exec(
      "UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM SET PESO = 1, VALOR_UNITARIO = 1 "
      "WHERE ID_DEVOLUCAO_CLIENTE_ITEM = 102");
  for (int i = 0; i < 28; ++i) Item(200 + i, 9, 1, 1, 1);  // 30 product rows
  const std::vector<Pagina> paginas = Imprime(&Impressao_Nota_Devolucao_Gorvane_Plimvar);
  ASSERT_EQ(paginas.size(), 2u);
  const Pagina &p1 = paginas[0], &p2 = paginas[1];
  EXPECT_EQ(Em(p1, 1, 147), "000555");
  EXPECT_EQ(Em(p1, 28, 10).substr(0, 13), "CAIXA DE OSSO");  // by description
  EXPECT_EQ(Em(p1, 51, 10).substr(0, 7), "PICANHA");
  // 24 rows: 30,00 for the boxes and 23 x 1,00 by weight.
  EXPECT_EQ(Em(p1, 52, 10), "A TRANSPORTAR....           53,00");
  EXPECT_EQ(Em(p1, 53, 18).substr(0, 8), "********");
  EXPECT_EQ(Em(p1, 81, 147), "000555");
  EXPECT_EQ(Em(p2, 28, 10), "DE TRANSPORTE....           53,00");
  EXPECT_EQ(Em(p2, 34, 10).substr(0, 7), "PICANHA");
  EXPECT_EQ(Em(p2, 35, 1), "");
  EXPECT_EQ(Em(p2, 53, 145), "155,00");
  EXPECT_EQ(Em(p2, 68, 3), "ENTRADA DEVOLUCAO REFERENTE A:");
  EXPECT_EQ(Em(p2, 69, 3), "NOTA FISCAL Nro. 4321 EMITIDA EM: 09/03/2024");
  EXPECT_EQ(Marca(), "I/555/555");

  // Hostrava holds 25 rows a page and prints the number once more.
  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL");
  const std::vector<Pagina> h = Imprime(&Impressao_Nota_Devolucao_Gorvane_Hostrava);
  ASSERT_EQ(h.size(), 2u);
  // Its carried total falls on the totals' line, legible over their stars.
  EXPECT_EQ(Em(h[0], 52, 10).substr(0, 33), "A TRANSPORTAR....           54,00");
  EXPECT_EQ(Em(h[1], 69, 108), "000555");
}

// The dispatcher sends company 4 to the Carvessi form and every other
// company, none included, to the Belquino form.
TEST_F(NotasDevolucao, TheGorvaneDispatcherSendsEachPlantToItsForm) {
  const struct {
    int empresa;
    int linhaXx, colunaXx;
  } casos[] = {{4, 3, 100}, {5, 2, 85}, {1, 2, 85}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.empresa);
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = :E", {{"E", Variant(c.empresa)}});
    Impressao_Nota_Devolucao_Gorvane_Continuo(tela.get(), &rd);
    EXPECT_EQ(Em(Paginas(rd.Texto()).at(0), c.linhaXx, c.colunaXx).substr(0, 2), "XX");
  }
  tela->Atual = 99;  // no outgoing note behind it: company 0
  Impressao_Nota_Devolucao_Gorvane_Continuo(tela.get(), &rd);
  EXPECT_EQ(Em(Paginas(rd.Texto()).at(0), 2, 85).substr(0, 2), "XX");
}

// A long note goes on over further pages: 14 rows on the first, 13 after
// the carried total on each further one, the boxes starred out until the
// last page.
TEST_F(NotasDevolucao, BrantelCarriesALongNoteOverWithItsRunningTotal) {
  // Product 8 (30,00), product 9 at 125,00 and 25 more at 1,00, the discount.
  for (int i = 0; i < 25; ++i) Item(200 + i, 9, 1, 1, 1);
  const std::vector<Pagina> p = Imprime(&Impressao_Nota_Devolucao_Brantel);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(Em(p[0], 33, 2).substr(0, 7), "      9");
  EXPECT_EQ(Em(p[0], 34, 28), "A TRANSPORTAR....    167,00");
  EXPECT_EQ(Em(p[0], 36, 12), "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
  EXPECT_EQ(Em(p[0], 39, 12).substr(0, 6), "******");
  EXPECT_EQ(Em(p[0], 48, 142), "*******");
  EXPECT_EQ(Em(p[0], 56, 2), "Folha 01 / 03 - Continua...");
  EXPECT_EQ(Em(p[0], 62, 144), "000555");
  EXPECT_EQ(Em(p[1], 4, 144), "000555");
  EXPECT_EQ(Em(p[1], 21, 10), "DE TRANSPORTE .....  167,00");
  EXPECT_EQ(Em(p[1], 34, 2).substr(0, 7), "      9");
  EXPECT_EQ(Em(p[1], 35, 28), "A TRANSPORTAR....    180,00");
  EXPECT_EQ(Em(p[1], 56, 2), "Folha 02 / 03 - Continua...");
  EXPECT_EQ(Em(p[2], 21, 10), "DE TRANSPORTE .....  180,00");
  EXPECT_EQ(Em(p[2], 22, 12).substr(0, 18), "DESCONTO CONCEDIDO");
  EXPECT_EQ(Em(p[2], 39, 12).substr(0, 6), "155,00");
  EXPECT_EQ(Em(p[2], 56, 2), "Folha 03 / 03");
  EXPECT_EQ(Marca(), "I/555/555");

  // A page that fills with the note's last row is followed by one with the
  // totals alone, and no carried total on it.
  db.exec("DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE_ITEM >= 211");
  const std::vector<Pagina> q = Imprime(&Impressao_Nota_Devolucao_Brantel);
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(Em(q[0], 56, 2), "Folha 01 / 02 - Continua...");
  EXPECT_EQ(Em(q[1], 21, 1), "");
  EXPECT_EQ(Em(q[1], 56, 2), "Folha 02 / 02");
}

// The outgoing note's body text follows the items in rows of 130, up to its
// 390th character; the fifth referenced note and later ones are left off.
TEST_F(NotasDevolucao, BrantelPrintsTheOutgoingNotesBodyTextAndFourReferences) {
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :O",
          {{"O", Variant(std::string(130, 'A') + std::string(130, 'B') + std::string(40, 'C'))}});
  for (int n = 1; n <= 4; ++n) {
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, DATA_EMISSAO) VALUES (:S, :N, 4, 10, 45360)",
        {{"S", Variant(900 + n)}, {"N", Variant(5000 + n)}});
    db.exec(
        "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE, "
        "SEQUENCIAL_NOTA_SAIDA, ID_DEVOLUCAO_CLIENTE_NOTA) VALUES (1, :S, :S)",
        {{"S", Variant(900 + n)}});
  }
  const Pagina p = Imprime(&Impressao_Nota_Devolucao_Brantel).at(0);
  EXPECT_EQ(Em(p, 23, 2), std::string(130, 'A'));
  EXPECT_EQ(Em(p, 24, 2), std::string(130, 'B'));
  EXPECT_EQ(Em(p, 25, 2), std::string(40, 'C'));
  EXPECT_EQ(Em(p, 26, 1), "");
  EXPECT_EQ(Em(p, 53, 23), "ENTRADA DEVOLUCAO REFERENTE A:");
  for (int l = 54; l <= 57; ++l) EXPECT_EQ(Em(p, l, 23).substr(0, 17), "NOTA FISCAL Nro. ");
  EXPECT_EQ(Em(p, 58, 1), "");
}

// The chemicals plant's return on the screen takes the whole job to its form,
// with each item's IPI; a note the incoming side cancelled is not marked.
TEST_F(NotasDevolucao, BrantelHandsTheChemicalsPlantToItsForm) {
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 6");
  db.exec("UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET VALOR_IPI = 3.5");
  db.exec("UPDATE VORTA_VEN.PRODUTO SET ALIQUOTA_IPI = 10");
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'C'");
  EXPECT_THROW(Impressao_Nota_Devolucao_Brantel(tela.get(), &rd), EAbort);
  const Pagina p = Paginas(rd.Texto()).at(0);
  EXPECT_EQ(Em(p, 4, 108), "XX" + std::string(34, ' ') + "000555");
  EXPECT_EQ(Em(p, 20, 6).substr(0, 29), "      8         CAIXA DE OSSO");
  EXPECT_EQ(Em(p, 21, 135), "12     10      3,50");
  EXPECT_EQ(Em(p, 48, 52), "BRANTEL");
  EXPECT_EQ(Em(p, 62, 142), "000555");
  EXPECT_EQ(Marca(), "-/0/9000");
}

// With the forms controlled, an unprinted return takes one more than the
// company's highest series 6 note of either kind; printed again it keeps the
// incoming note's own number. A cancelled dialog prints nothing.
TEST_F(NotasDevolucao, BrantelCPNumbersFromTheHighestSeriesSixNote) {
  tela->PrintDialog1 = make<TPrintDialog>(tela.get(), "PrintDialog1");
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 1");
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SERIE = '6', ESPECIE = 'NF'");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
      "SERIE, ESPECIE) VALUES (950, 710, 4, '6', 'NF'), (951, 990, 4, '1', 'NF'), "
      "(952, 995, 5, '6', 'NF')");
  ui.expectFileDialog("TPrintDialog").confirm();
  EXPECT_EQ(Em(Imprime(&Impressao_Nota_Devolucao_BrantelCP).at(0), 4, 144), "000711");
  EXPECT_EQ(Marca(), "I/711/711");
  ui.expectFileDialog("TPrintDialog").confirm();
  EXPECT_EQ(Em(Imprime(&Impressao_Nota_Devolucao_BrantelCP).at(0), 4, 144), "000555");
  EXPECT_EQ(Marca(), "I/711/711");

  db.exec("UPDATE VORTA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = NULL");
  ui.expectFileDialog("TPrintDialog").cancel();
  Impressao_Nota_Devolucao_BrantelCP(tela.get(), &rd);
  EXPECT_EQ(Marca(), "-/711/711");
  EXPECT_EQ(RecordedPrintJobs().size(), 2u);
}

// Lumbrel has lines for six referenced notes under its heading, Ekron for
// eleven; further ones are left off.
TEST_F(NotasDevolucao, LumbrelAndEkronListTheReferencedNotesTheirFormsHold) {
  for (int n = 1; n <= 7; ++n) {
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, DATA_EMISSAO) VALUES (:S, :N, 4, 10, 45360)",
        {{"S", Variant(900 + n)}, {"N", Variant(5000 + n)}});
    db.exec(
        "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE, "
        "SEQUENCIAL_NOTA_SAIDA, ID_DEVOLUCAO_CLIENTE_NOTA) VALUES (1, :S, :S)",
        {{"S", Variant(900 + n)}});
  }
  const struct {
    Layout layout;
    const char* nome;
    int titulo, ultima;
  } casos[] = {{&Impressao_Nota_Devolucao_Lumbrel, "Lumbrel", 72, 78},
               {&ImpressaoNotaDevolucaoEkron, "Ekron", 74, 82}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const Pagina p = Imprime(c.layout).at(0);
    EXPECT_EQ(Em(p, c.titulo, 12), "ENTRADA DEVOLUCAO REFERENTE A:");
    for (int l = c.titulo + 1; l <= c.ultima; ++l)
      EXPECT_EQ(Em(p, l, 12).substr(0, 17), "NOTA FISCAL Nro. ") << "line " << l;
    EXPECT_EQ(Em(p, c.ultima + 1, 1), "");
  }
}

}  // namespace
}  // namespace vorta
