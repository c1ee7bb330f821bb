// The stand-alone note layouts printing a demo note of the list, read back
// from the printed pages, and what they leave in the database.
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/tests/FrameTestPrint.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/avulsas/U_ImpressaoNotaAvulsaEkron.h"
#include "layouts/avulsas/U_ImpressaoNotaAvulsaKantremoIlvaro.h"
#include "layouts/avulsas/U_ImpressaoNotaAvulsaUlvenorNovo.h"
#include "layouts/avulsas/U_ImpressaoNotaAvulsaZolvita.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Amastel.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Brantel.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_BrantelCP.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Brantel_Quimica.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Dalverin.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Galdrin.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Belquino.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Carvessi.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Continuo.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Hostrava.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Plimvar.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Jolvent.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Lumbrel.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Morvalia.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Nestavo.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_NestavoNorte.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Nirvel.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Pexaron.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Pirulan.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Quilbra.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Rusmelo.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Tavessa.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Ulvenor.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Velmora.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Yorvela.h"
#include "layouts/avulsas/tests/NotaAvulsaLayoutTest.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/os/Files.h"
#include "platform/os/ImpressaoTexto.h"
#include "platform/report/Printer.h"
#include "platform/report/RDprint.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

using namespace avulsas_teste;

// One note with three products goes through Imprime's default layout, Pexaron's, and is checked
// twice: first the page by line and column, then the rows the run changed. The amounts agree with
// the fixture's note: items of 100, 150 and 50 make its 300 of products, and 15 of freight brings
// the total to 315.
TEST_F(NotaAvulsaLayoutTest, APexaronNoteShowsItsHeaderItemsTotalsAndTablesWhereTheFormHasThem) {
  Produto("CARNE BOVINA", 100);
  Produto("COSTELA", 150);
  Produto("FIGADO", 50);
  // The suffix decides what number a title takes after printing, so two titles have one and the
  // third does not: "100-2" becomes "4321-2", while "555" becomes plain "4321". The third is worth
  // 0, which leaves the two of 157,50 to add up to the note's 315.
  Titulo("100-1", 157.5, 45380);
  Titulo("100-2", 157.5, 45395);
  Titulo("555", 0, 45400);
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGA NO CD', "
      "OBSERVACOES_ADICIONAIS = 'PEDIDO 77' WHERE SEQUENCIAL_NOTA_SAIDA = 900");
  db.exec(
      "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, "
      "CODIGO_TIPO_TRIBUTACAO, TIPO_IMPOSTO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, "
      "IMPOSTO_DEBITADO, VALOR_IMPOSTO, OBSERVACOES) VALUES (900, 1, 1, 1, '5101', 300, 12, 36, "
      "36, 'TRIBUTADA')");
  db.exec(
      "INSERT INTO VORTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, "
      "CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES (7, 'A', '02013000')");
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
      "ID_CLASSIFICACAO_FISCAL) VALUES (501, 501, 'CARNE', 7)");
  const Impresso p = Imprime();
  ASSERT_EQ(p.paginas.size(), 1u);
  // Leading blanks are part of the expected text where a field is right-aligned. "100-1" behind 15
  // blanks is 20 characters from column 59, so the number must end in column 78, and a shift of
  // one column to either side fails the comparison.
  const std::vector<Posicao> posicoes{
      {5, 100, "004321"},
      {7, 102, "XX"},
      {12, 12, "VENDA DE PRODUCAO"},
      {12, 58, "5.101"},
      {15, 12, "100 - CLIENTE DEZ LTDA"},
      {15, 110, "12.345.678/0001-90"},
      {15, 144, "15/03/2024"},
      {17, 12, "RUA A 10"},
      {17, 86, "CENTRO"},
      {17, 120, "79800000"},
      {17, 144, "16/03/2024"},
      {19, 12, "DOURADOS"},
      {19, 97, "MS"},
      {19, 104, "283000001"},
      {26, 59, "               100-1"},
      {28, 59, "          29/03/2024"},
      {29, 59, "              157,50"},
      {26, 85, "               100-2"},
      {30, 7, "    501"},
      {30, 16, "CARNE BOVINA"},
      {30, 73, "A"},
      {30, 125, "    100,00"},
      {31, 16, "COSTELA"},
      {32, 16, "FIGADO"},
      {34, 16, "ENTREGA NO CD"},
      {66, 23, "300,00"},
      {66, 52, "36,00"},
      {66, 141, "300,00"},
      {68, 23, "15,00"},
      {68, 141, "315,00"},
      {71, 12, "O PROPRIO"},
      {71, 93, "2"},
      {75, 15, "3"},
      {75, 30, "CAIXA"},
      {75, 116, "31,500"},
      {78, 12, "PEDIDO 77"},
      {79, 96, "5101"},
      {79, 103, "300,00"},
      {79, 111, "TRIBUTADA"},
      {79, 136, "36,00"},
      {85, 91, "A-02013000"},
  };
  // The page shows "100-1" and "100-2" although the table holds the new numbers after the run, so
  // this form prints the titles as they were before the renumbering. The Ulvenor forms do it the
  // other way round and print the new number.
  ConferePosicoes(p, posicoes);
  EXPECT_EQ(p.Linha(1, 33), "") << "a blank line between the items and the observations";
  EXPECT_EQ(p.Linha(1, 69), "") << "a last page carries no continued-form number";

  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900"),
            "I");
  EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_RECEBER WHERE "
                  "SEQUENCIAL_TITULO_RECEBER = 2"),
            "4321-2");
  EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_RECEBER WHERE "
                  "SEQUENCIAL_TITULO_RECEBER = 3"),
            "4321")
      << "a number without an instalment suffix takes the note's number alone";
  // The fixture starts the sequence at 4000. Pexaron prints the note's own 4321 and leaves that
  // number in the sequence, whereas the forms that number a note themselves would draw 4001 from
  // the same start.
  EXPECT_EQ(Valor("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA"), "4321");
}

// The cases share one database and one note. Each applies its change, prints, checks only the
// fields the change touches and takes the change back. The note is marked printed by the first
// case and not reset, so the later ones run as reprints, which makes no difference to the client
// block.
TEST_F(NotaAvulsaLayoutTest, TheClientBlockFollowsThePersonTheTaxIdSourceAndTheRuralProperty) {
  struct Caso {
    const char* nome;
    const char* sql;
    // The statement that takes back `sql`. It must restore exactly the columns that `sql` changed,
    // to the fixture's values, because the next case prints from the same rows; a tax id left at
    // eleven digits, for instance, would go on into the case after it.
    const char* desfaz;
    std::vector<Posicao> posicoes;
  };
  // The rural property below has a CEP but no city of its own. Its "MARACAJU" and "MS" can reach
  // the form only through these two rows: CEP 79150000 leads to city 55, and city 55 gives the
  // name and the state.
  db.exec("INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (55, 'MARACAJU', 'MS')");
  db.exec("INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('79150000', 55)");
  db.exec(
      "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, NUMERO, CEP, "
      "INSCRICAO_PRODUTOR) VALUES (3, 'FAZENDA BOA VISTA', 'KM 5', '79150000', 'PR-777')");
  // The tax id has two sources. Normally it is the client's CGC, formatted by the kind of person:
  // 14 digits for "J", 11 for "F", zeros for a foreign client. With CALCULO_FATURAMENTO at
  // METODO_C it is the entity's CPF_CNPJ, 98.765.432/0001-10, which differs from the client's so
  // that the two cannot be confused.
  const std::vector<Caso> casos{
      {"a foreign client",
       "UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'E'",
       "UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'J'",
       {{15, 110, "00.000.000/0000-00"}, {19, 104, "ISENTO"}}},
      {"a person",
       "UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'F', CGC = '12345678901'",
       "UPDATE VORTA_FIN.CLIENTE SET TIPO_PESSOA = 'J', CGC = '12345678000190'",
       {{15, 110, "123.456.789-01"}}},
      {"the entity's tax id",
       "UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_C'",
       "UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = NULL",
       {{15, 110, "98.765.432/0001-10"}}},
      {"a rural property",
       "UPDATE VORTA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 3",
       "UPDATE VORTA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = NULL",
       {{17, 12, "FAZENDA BOA VISTA KM 5"},
        {17, 86, "      "},
        {17, 120, "79150000"},
        {19, 12, "MARACAJU"},
        {19, 97, "MS"},
        {19, 104, "PR-777"}}},
  };
  Produto("CARNE", 300);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(c.sql);
    const Impresso p = Imprime();
    ConferePosicoes(p, c.posicoes);
    db.exec(c.desfaz);
  }
}

// Products and services have separate areas on this form, each with its own room and its own
// carried total. One case overfills the first area and one the second, and ConferePaginas also
// demands the exact number of pages, so a needless extra page fails too.
TEST_F(NotaAvulsaLayoutTest, ProductsAndServicesCarryTheirTotalsOverToAContinuedPage) {
  struct Caso {
    const char* nome;
    int produtos, servicos;
    // Per page: the texts that must stand there.
    std::vector<std::vector<Posicao>> paginas;
  };
  const std::vector<Caso> casos{
      {"eleven products",
       11,
       0,
       {{{39, 16, "P10"},
         {40, 28, "A TRANSPORTAR....    100,00"},
         {66, 23, "**********"},
         {75, 141, "**********"},
         {69, 71, "004321"}},
        {{5, 100, "004321"},
         {19, 114, "10:00:00"},
         {26, 8, "DE TRANSPORTE ..... 100,00"},
         {27, 16, "P11"},
         {66, 141, "300,00"}}}},
      {"seven services",
       0,
       7,
       {{{52, 20, "S01"},
         {56, 20, "S05"},
         {57, 28, "A TRANSPORTAR....    50,00"},
         {56, 144, "**********"},
         {69, 71, "004321"}},
        {{52, 2, "DE TRANSPORTE ..... 50,00"},
         {53, 20, "S06"},
         {54, 20, "S07"},
         {62, 144, "     70,00"}}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The cases replace the items, and the note goes back to 'A' so that both print as a first
    // issue. The fixture's item_ counter is not reset, so the seven services get ids 12 to 18;
    // only their order matters, not where they begin.
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    // Numbers under ten get a zero in front, so all names have three characters. That keeps "P01"
    // from also matching the start of "P10" or "P11", which a bare "P1" would do, because Em
    // compares just as many characters as the expected text has.
    for (int i = 1; i <= c.produtos; ++i) Produto((i < 10 ? "P0" : "P") + std::to_string(i), 10);
    for (int i = 1; i <= c.servicos; ++i) Servico("S0" + std::to_string(i), 10);
    const Impresso p = Imprime();
    ConferePaginas(p, c.paginas);
    EXPECT_EQ(p.Linha(c.paginas.size(), 69), "") << "the last page has no continued-form number";
  }
}

TEST_F(NotaAvulsaLayoutTest, LongDescriptionsWithheldTaxAndInstalmentsKeepToTheirRoom) {
  Produto(std::string(45, 'A') + std::string(45, 'B') + std::string(10, 'C'), 10);
  Produto("SEGUNDO", 10);
  // Both services are worth 1000 with 2% withheld, which is 20,00 each. The line under the second
  // reads 40,00, so the amount is a running sum up to that service and not the service's own tax.
  Servico("CONSULTORIA", 1000, 2);
  Servico("MANUTENCAO", 1000, 2);
  // Five titles for a row that has room for four. Their dates rise with their numbers, so "1-5" is
  // the one left out, and the others stay in order from column 59 to column 139.
  for (int i = 1; i <= 5; ++i) Titulo("1-" + std::to_string(i), 10, 45370 + i);
  const Impresso p = Imprime();
  ASSERT_EQ(p.paginas.size(), 1u);
  // Reading 46 characters and expecting a blank after the 45 letters checks the width of the slice
  // as well as its text. A cut at 46 would put a "B" in that place.
  EXPECT_EQ(p.Em(1, 30, 16, 46), std::string(45, 'A') + " ");
  EXPECT_EQ(p.Em(1, 31, 16, 46), std::string(45, 'B'));
  EXPECT_EQ(p.Em(1, 32, 16, 11), std::string(10, 'C'));
  EXPECT_EQ(p.Em(1, 33, 16, 7), "SEGUNDO");
  EXPECT_EQ(p.Linha(1, 52).find("CONSULTORIA") != std::string::npos, true);
  EXPECT_EQ(p.Em(1, 53, 8, 43), "Imposto de Renda Retido na Fonte 2% : 20,00");
  EXPECT_EQ(p.Em(1, 55, 8, 43), "Imposto de Renda Retido na Fonte 2% : 40,00")
      << "the withheld amount adds up over the services";
  EXPECT_EQ(p.Em(1, 26, 139, 20), AlinhaDireitaTitulo("1-4"));
  EXPECT_EQ(p.Em(1, 26, 59, 20), AlinhaDireitaTitulo("1-1"));
  EXPECT_EQ(p.Linha(1, 26).find("1-5"), std::string::npos) << "a fifth title has no slot";
}

// Three runs over one note, in this order: cancelled at the dialog, refused as too long, and a
// reprint. The first two must leave it at 'A' with its title's number, or the last one would no
// longer show what a reprint alone keeps.
TEST_F(NotaAvulsaLayoutTest, WhatARunLeavesMarkedWhenItIsCancelledRefusedOrAReprint) {
  Produto("CARNE", 300);
  Titulo("77-1", 300, 45380);
  const char* situacao =
      "SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900";
  const char* titulo = "SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_RECEBER";

  Lista();
  db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 900)");
  // After a cancelled dialog the layout returns normally, without an exception. No job may be open
  // and no page started, and the note stays unprinted, so the clerk can simply run it again.
  ui.expectFileDialog("TPrintDialog").cancel();
  Impressao_Nota_Avulsa_Pexaron(&Application(), &rd);
  EXPECT_FALSE(rd.Aberto());
  EXPECT_EQ(rd.PaginaAtual(), 0);
  EXPECT_EQ(Valor(situacao), "A");

  // The text is built from runs of 133 equal letters. The note has just one product, so what makes
  // it too long is the observations: 266 characters in the body and seven group texts of 399 down
  // to 393 characters. Their lengths differ, so no two of the texts are the same.
  std::string obs;
  for (int i = 0; i < 11; ++i) obs += std::string(133, static_cast<char>('a' + i));
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '" + obs.substr(0, 266) + "'");
  for (int i = 0; i < 7; ++i) {
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, "
        "SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, "
        "OBSERVACAO) VALUES (" +
        std::to_string(i + 1) + ", 1, 30, 'CO', '000', '" + obs.substr(0, 399 - i) + "')");
  }
  // The group texts reach the note through a chain that needs all of these rows: product 501
  // belongs to group 1, the client's state MS lies in region CO, and the item's tax situation is
  // 000. Together with the note's category 30 they select the seven texts.
  db.exec("INSERT INTO VORTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS) VALUES (1)");
  db.exec("UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET CODIGO_SITUACAO_TRIBUTARIA = '000'");
  db.exec("INSERT INTO VORTA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('MS', 'CO')");
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
      "SEQUENCIAL_GRUPO_ICMS) VALUES (501, 501, 'CARNE', 1)");
  ui.expectFileDialog("TPrintDialog").confirm();
  ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
  // The refusal shows its message and then ends the run with EAbort, even though the clerk has
  // confirmed the dialog. Marking and renumbering must come after the check of the length, as the
  // two expectations below show.
  EXPECT_THROW(Impressao_Nota_Avulsa_Pexaron(&Application(), &rd), EAbort);
  EXPECT_EQ(Valor(situacao), "A") << "a refused note is not marked";
  EXPECT_EQ(Valor(titulo), "77-1");

  // Without the group texts the note fits again, its 266 characters of observation included. It is
  // set to 'I' by hand, since neither run above printed it, and the next print therefore counts as
  // a reprint: the title stays at 77-1 and the sequence at 4000.
  db.exec("DELETE FROM VORTA_VEN.ITEM_GRUPO_ICMS");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
  const Impresso p = Imprime();
  EXPECT_EQ(p.Em(1, 5, 100, 6), "004321") << "an already printed note prints again";
  EXPECT_EQ(Valor(titulo), "77-1") << "and keeps its titles' numbers";
  EXPECT_EQ(Valor("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA"), "4000");
}

// A run of two notes whose second is refused as too long: the job that
// would have carried the first never reaches the printer, so the first is
// not marked either; once the second fits, the run prints and marks both.
TEST_F(NotaAvulsaLayoutTest, ARunStoppedByALongNoteMarksNoneOfItsNotes) {
  Produto("CARNE", 300);
  // The second note is copied from the first by a SELECT, so client, dates, category and totals
  // are the same and only the key and the number differ. Whatever happens to it is then due to its
  // items alone.
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SITUACAO, DATA_EMISSAO, DATA_SAIDA, ORIGEM, CODIGO_INDICE, "
      "SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO, TIPO_FRETE, FRETE, TOTAL_PRODUTOS, "
      "VALOR_TOTAL) SELECT 901, 4322, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, DATA_EMISSAO, "
      "DATA_SAIDA, ORIGEM, CODIGO_INDICE, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO, "
      "TIPO_FRETE, FRETE, TOTAL_PRODUTOS, VALOR_TOTAL FROM VORTA_MAT.NOTA_SAIDA "
      "WHERE SEQUENCIAL_NOTA_SAIDA = 900");
  // Twenty-one lines are more than Gorvane's form takes. Their ids run from 101 to 121, well away
  // from the fixture's own counter, which gave the first note's product id 1; this lets the DELETE
  // further down shorten the second note without touching the first.
  for (int i = 1; i <= 21; ++i)
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, "
        "SEQUENCIAL_NOTA_SAIDA, TIPO, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, "
        "CODIGO_UNIDADE_MEDIDA, CODIGO_PRODUTO, ICMS, IPI) VALUES (:I, 901, 'P', 'ITEM', 1, 1, "
        "1, 1, 'KG', 501, 12, 0)",
        {{"I", Variant(100 + i)}});
  // One query returns both marks as a pair, so "A,A" and "I,I" say at once that the two notes are
  // treated alike; a half-marked run would read "I,A".
  const char* situacoes =
      "SELECT A.SITUACAO || ',' || B.SITUACAO FROM VORTA_MAT.NOTA_SAIDA A, VORTA_MAT.NOTA_SAIDA B "
      "WHERE A.SEQUENCIAL_NOTA_SAIDA = 900 AND B.SEQUENCIAL_NOTA_SAIDA = 901";
  // The recorder has to be running before the layout is called, because the point is that no job
  // comes out. It is stopped at the end of the test so that it does not go on recording for
  // others.
  StartPrintRecorder();
  Lista();
  db.exec("DELETE FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0");
  for (int nota : {900, 901})
    db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :N)", {{"N", Variant(nota)}});
  // Only the message is expected and no print dialog, since this form does not open the
  // TPrintDialog that Pexaron does. The first note has already been laid out when the second is
  // refused, so the open job has to be dropped, which Aberto() and the empty list of recorded jobs
  // confirm.
  ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
  EXPECT_THROW(Impressao_Nota_Avulsa_Gorvane(&Application(), &rd), EAbort);
  EXPECT_TRUE(RecordedPrintJobs().empty());
  EXPECT_FALSE(rd.Aberto());
  EXPECT_EQ(Valor(situacoes), "A,A");

  // Ids 101 to 105 remain, so the second note now has five items, and the first keeps its product
  // with id 1. The rows under key 0 are not written again: the next call works from the same
  // selection, which the refused run must have left in place.
  db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO > 105");
  Impressao_Nota_Avulsa_Gorvane(&Application(), &rd);
  // Both notes share one print job, which is why marking cannot be done note by note while the
  // pages are laid out: nothing is on paper until the whole job has gone out.
  ASSERT_EQ(RecordedPrintJobs().size(), 1u);
  EXPECT_EQ(Valor(situacoes), "I,I");
  StopPrintRecorder();
}

// Every layout in the table prints the same note with the same product, so the expected texts
// differ just in place and format. Beside the positions each case checks the page size the form
// asks for, that one page is enough, and that the note ends up marked.
TEST_F(NotaAvulsaLayoutTest, EachLayoutPrintsTheNoteOnItsOwnFormAndMarksIt) {
  struct Caso {
    const char* nome;
    Layout layout;
    // True for the layouts that open the TPrintDialog, for which Imprime queues a confirmation.
    // The others ask through RDprint's own dialog or not at all, and a confirmation queued for
    // them would be left unused.
    bool dialogoDaTela;
    int linhas, colunas;
    std::vector<Posicao> posicoes;
    bool paginaDoChamador = false;  // the layout prints on the page RD has
  };
  const std::vector<Caso> casos{
      {"Pexaron",
       &Impressao_Nota_Avulsa_Pexaron,
       true,
       100,
       165,
       {{5, 100, "004321"},
        {15, 12, "100 - CLIENTE DEZ LTDA"},
        {15, 110, "12.345.678/0001-90"},
        {30, 16, "CARNE"},
        {66, 141, "300,00"},
        {68, 141, "315,00"},
        {71, 12, "O PROPRIO"}}},
      {"Zolvita",
       &ImpressaoNotaAvulsaZolvita,
       false,
       66,
       160,
       {{4, 96, "XX"},
        {4, 128, "004321"},
        {9, 1, "VENDA DE PRODUCAO"},
        {9, 52, "5.101"},
        {12, 1, "100 - CLIENTE DEZ LTDA"},
        {12, 96, "12.345.678/0001-90"},
        {14, 1, "RUA A 10"},
        {16, 96, "283000001"},
        {22, 1, "  501"},
        {22, 9, "CARNE"},
        {22, 127, "    300,00"},
        {41, 140, "300,00"},
        {43, 19, "15,00"},
        {43, 140, "315,00"},
        {46, 2, "O PROPRIO"},
        {50, 20, "CAIXA"}}},
      {"Gorvane",
       &Impressao_Nota_Avulsa_Gorvane,
       false,
       86,
       160,
       {{4, 98, "004321"},
        {6, 98, "XX"},
        {12, 52, "5.101"},
        {16, 1, "100 - CLIENTE DEZ LTDA"},
        {16, 96, "12.345.678/0001-90"},
        {21, 140, "10:00:00"},
        {25, 14, "TREZENTOS E QUINZE REAIS"},
        {33, 1, "    501"},
        {33, 11, "CARNE"},
        {33, 135, "    300,00"},
        {56, 145, "300,00"},
        {59, 145, "315,00"},
        {63, 2, "O PROPRIO"},
        {86, 36, "Cliente: 100 - CLIENTE DEZ LTDA"},
        {86, 104, "Valor Total: 315,00"}}},
      {"KantremoIlvaro",
       &ImpressaoNotaAvulsaKantremoIlvaro,
       false,
       88,
       165,
       {{3, 107, "XX"},
        {3, 147, "004321"},
        {9, 62, "5.101"},
        {12, 1, "100 - CLIENTE DEZ LTDA"},
        {12, 112, "12.345.678/0001-90"},
        {16, 142, "10:00:00"},
        {19, 17, "TREZENTOS E QUINZE REAIS"},
        {24, 1, "     501"},
        {24, 10, "CARNE"},
        {24, 136, "    300,00"},
        {59, 150, "300,00"},
        {61, 17, "15,00"},
        {61, 150, "315,00"},
        {64, 3, "O PROPRIO"},
        {68, 123, "     31,50"},
        {71, 3, "MERCADORIA PRODUZIDA POR FRIGORIFICO UM SIF"},
        {83, 35, "Cliente: 100 - CLIENTE DEZ LTDA"},
        {83, 100, "Valor Total: 315,00"},
        {83, 147, "004321"}}},
      {"Gorvane Carvessi",
       &Impressao_Nota_Avulsa_Gorvane_Carvessi,
       false,
       96,
       150,
       {{3, 87, "XX"},
        {3, 120, "004321"},
        {8, 48, "5.101"},
        {11, 5, "100 - CLIENTE DEZ LTDA"},
        {11, 92, "12.345.678/0001-90"},
        {15, 123, "10:00:00"},
        {22, 6, "    501"},
        {22, 16, "CARNE"},
        {22, 122, "    300,00"},
        {43, 126, "300,00"},
        {45, 21, "15,00"},
        {45, 126, "315,00"},
        {48, 5, "O PROPRIO"},
        {52, 100, "31,50"},
        {66, 36, "Cliente: 100 - CLIENTE DEZ LTDA"},
        {66, 90, "Valor Total: 315,00"},
        {66, 118, "004321"},
        {70, 75, "004321"},
        {72, 17, "CARNE"}}},
      {"Gorvane Belquino",
       &Impressao_Nota_Avulsa_Gorvane_Belquino,
       false,
       96,
       150,
       {{2, 85, "XX"},
        {2, 120, "004321"},
        {7, 47, "5.101"},
        {10, 5, "100 - CLIENTE DEZ LTDA"},
        {11, 88, "12.345.678/0001-90"},
        {21, 16, "CARNE"},
        {21, 118, "    300,00"},
        {39, 126, "300,00"},
        {41, 126, "315,00"},
        {44, 5, "O PROPRIO"},
        {49, 100, "31,50"},
        {64, 90, "Valor Total: 315,00"},
        {72, 17, ""}}},
      {"Morvalia",
       &Impressao_Nota_Avulsa_Morvalia,
       true,
       66,
       160,
       {{3, 103, "XX"},
        {3, 144, "004321"},
        {8, 1, "VENDA DE PRODUCAO"},
        {8, 56, "5.101"},
        {11, 1, "100 - CLIENTE DEZ LTDA"},
        {11, 104, "12.345.678/0001-90"},
        {11, 146, "15/03/2024"},
        {13, 1, "RUA A 10"},
        {15, 106, "283000001"},
        {19, 2, "    501"},
        {19, 14, "CARNE"},
        {19, 58, "    001"},
        {19, 91, "      10,000"},
        {19, 126, "    300,00"},
        {42, 138, "300,00"},
        {44, 12, "15,00"},
        {44, 138, "315,00"},
        {47, 1, "O PROPRIO"},
        {51, 116, "31,500"},
        {63, 40, "100 - CLIENTE DEZ LTDA"},
        {63, 105, "Valor Total: 315,00"},
        {63, 144, "004321"}}},
      {"Brantel_Quimica",
       &Impressao_Nota_Avulsa_Brantel_Quimica,
       true,
       66,
       166,
       {{4, 108, "XX"},
        {4, 144, "004321"},
        {9, 5, "VENDA DE PRODUCAO"},
        {9, 50, "5.101"},
        {12, 5, "100 - CLIENTE DEZ LTDA"},
        {12, 105, "12.345.678/0001-90"},
        {16, 106, "283000001"},
        {20, 6, "    501"},
        {20, 22, "CARNE"},
        {20, 82, "    001"},
        {20, 112, "    300,00"},
        {20, 135, "12"},
        {39, 138, "300,00"},
        {41, 12, "15,00"},
        {41, 138, "315,00"},
        {44, 4, "O PROPRIO"},
        {48, 118, "31,500"},
        {56, 5, "Data Vencimento:"},
        {62, 31, "Cliente: 100 - CLIENTE DEZ LTDA"},
        {62, 96, "Valor Total: 315,00"},
        {62, 142, "004321"}}},
      {"Nestavo",
       &Impressao_Nota_Avulsa_Nestavo,
       true,
       66,
       96,
       {{3, 60, "XX"},
        {3, 86, "004001"},
        {8, 2, "5101-VENDA DE PRODUCAO"},
        {8, 30, "5101"},
        {11, 2, "CLIENTE DEZ LTDA"},
        {11, 62, "12.345.678/0001-90"},
        {13, 2, "RUA A 10"},
        {14, 86, "10:00"},
        {15, 62, "283.000.001"},
        {19, 1, "  501"},
        {19, 7, "CARNE"},
        {19, 57, "    001"},
        {19, 65, " 10,00"},
        {19, 72, "  300,00"},
        {19, 83, "    300,00"},
        {19, 94, "12"},
        {41, 82, "300,00"},
        {43, 8, "15,00"},
        {43, 82, "315,00"},
        {46, 2, "O PROPRIO"},
        {50, 67, "31,500"},
        {61, 86, "004001"}}},
      {"NestavoNorte",
       &Impressao_Nota_Avulsa_NestavoNorte,
       true,
       66,
       166,
       {{2, 61, "XX"},
        {2, 88, "004001"},
        {7, 2, "VENDA DE PRODUCAO"},
        {7, 31, "5101"},
        {10, 2, "CLIENTE DEZ LTDA"},
        {14, 86, "10:00"},
        {22, 1, "  501"},
        {22, 7, "CARNE"},
        {40, 82, "300,00"},
        {42, 14, "15,00"},
        {42, 82, "315,00"},
        {45, 4, "O PROPRIO"},
        {61, 86, "004001"}}},
      {"Rusmelo",
       &Impressao_Nota_Avulsa_Rusmelo,
       true,
       66,
       166,
       {{4, 60, "XX"},
        {4, 86, "004001"},
        {9, 2, "VENDA DE PRODUCAO"},
        {12, 2, "CLIENTE DEZ LTDA"},
        {14, 2, "RUA A 10"},
        {14, 52, "CENTRO"},
        {14, 86, "16/03/2024"},
        {20, 1, "  501"},
        {20, 64, "  10,0"},
        {42, 82, "300,00"},
        {44, 8, "15,00"},
        {44, 82, "315,00"},
        {47, 4, "O PROPRIO"},
        {63, 86, "004001"}}},
      {"Ulvenor",
       &Impressao_Nota_Avulsa_Ulvenor,
       false,
       68,
       80,
       {{3, 104, "X"},
        {3, 130, "4001"},
        {8, 24, "VENDA DE PRODUCAO"},
        {8, 50, "5101"},
        {11, 24, "10- "},
        {11, 101, "12345678000190"},
        {11, 126, "15/03/2024"},
        {19, 24, "    501"},
        {19, 33, "CARNE"},
        {19, 95, "      1,00"},
        {19, 120, "     300,00"},
        {19, 133, "  12%"},
        {41, 120, "300,00"},
        {43, 24, "          15,00"},
        {43, 120, "315,00"},
        {50, 64, "DIVERSAS"},
        {53, 78, "CODIGO DO POSTO FISCAL: 123"},
        {64, 124, "4001"}}},
      {"UlvenorNovo",
       &ImpressaoNotaAvulsaUlvenorNovo,
       false,
       68,
       80,
       {{3, 130, "4001"},
        {19, 33, "CARNE"},
        {19, 80, "   "},
        {19, 111, "     300,00"},
        {19, 123, "12%"},
        {43, 120, "315,00"},
        {64, 124, "4001"}}},
      {"Brantel",
       &Impressao_Nota_Avulsa_Brantel,
       true,
       66,
       166,
       {{4, 106, "XX"},
        {4, 144, "004321"},
        {9, 2, "VENDA DE PRODUCAO"},
        {9, 49, "5.101"},
        {12, 2, "100 - CLIENTE DEZ LTDA"},
        {12, 104, "12.345.678/0001-90"},
        {20, 2, "    501"},
        {20, 12, "CARNE"},
        {20, 58, " 10,00"},
        {20, 87, "    001"},
        {20, 120, "    300,00"},
        {39, 138, "300,00"},
        {41, 12, "15,00"},
        {41, 138, "315,00"},
        {44, 2, "O PROPRIO"},
        {48, 116, "31,500"},
        {61, 30, "Cliente: 100 - CLIENTE DEZ LTDA"},
        {61, 95, "Valor Total: 315,00"},
        {62, 142, "004321"}}},
      {"BrantelCP",
       &Impressao_Nota_Avulsa_BrantelCP,
       true,
       66,
       166,
       {{8, 102, "XX"},
        {4, 144, "004321"},
        {14, 2, "VENDA DE PRODUCAO"},
        {17, 2, "100 - CLIENTE DEZ LTDA"},
        {24, 2, "    501"},
        {24, 12, "CARNE"},
        {24, 145, "    300,00"},
        {42, 138, "300,00"},
        {44, 138, "315,00"},
        {47, 2, "O PROPRIO"},
        {63, 144, "004321"},
        {64, 30, "Cliente: 100 - CLIENTE DEZ LTDA"}}},
      {"Lumbrel",
       &Impressao_Nota_Avulsa_Lumbrel,
       false,
       100,
       165,
       {{6, 108, "XX"},
        {4, 106, "004321"},
        {14, 12, "VENDA DE PRODUCAO"},
        {14, 58, "5.101"},
        {18, 12, "100 - CLIENTE DEZ LTDA"},
        {18, 110, "12.345.678/0001-90"},
        {35, 11, "    501"},
        {35, 20, "CARNE"},
        {35, 79, "    001"},
        {35, 145, "    300,00"},
        {61, 141, "300,00"},
        {64, 23, "15,00"},
        {64, 141, "315,00"},
        {68, 12, "O PROPRIO"},
        {73, 120, "31,500"}}},
      {"Ekron",
       &ImpressaoNotaAvulsaEkron,
       false,
       100,
       165,
       {{1, 127, "004321"},
        {11, 12, "VENDA DE PRODUCAO"},
        {15, 12, "100 - CLIENTE DEZ LTDA"},
        {32, 11, "    501"},
        {58, 141, "300,00"},
        {61, 141, "315,00"},
        {65, 12, "O PROPRIO"},
        {70, 120, "31,500"}}},
      {"Quilbra",
       &Impressao_Nota_Avulsa_Quilbra,
       false,
       100,
       165,
       {{7, 106, "004321"},
        {13, 12, "VENDA DE PRODUCAO"},
        {34, 20, "CARNE"},
        {60, 23, "0,00"},
        {60, 141, "300,00"},
        {63, 141, "315,00"},
        {67, 12, "         "},
        {72, 120, "31,500"}}},
      {"Gorvane Continuo",
       &Impressao_Nota_Avulsa_Gorvane_Continuo,
       false,
       88,
       165,
       {{3, 103, "XX"},
        {4, 149, "004321"},
        {10, 55, "5.101"},
        {13, 3, "100 - CLIENTE DEZ LTDA"},
        {13, 104, "12.345.678/0001-90"},
        {17, 150, "10:00:00"},
        {20, 17, "TREZENTOS E QUINZE REAIS"},
        {28, 2, "     501"},
        {28, 14, "CARNE"},
        {28, 140, "    300,00"},
        {57, 145, "300,00"},
        {59, 19, "15,00"},
        {59, 145, "315,00"},
        {63, 3, "O PROPRIO"},
        {67, 125, "     31,50"},
        {85, 40, "Cliente: 100 - CLIENTE DEZ LTDA"},
        {85, 108, "Valor Total: 315,00"},
        {85, 149, "004321"}}},
      {"Gorvane Plimvar",
       &Impressao_Nota_Avulsa_Gorvane_Plimvar,
       false,
       88,
       165,
       {{1, 147, "004321"},
        {3, 104, "XX"},
        {9, 2, "VENDA DE PRODUCAO"},
        {13, 3, "100 - CLIENTE DEZ LTDA"},
        {19, 150, "10:00:00"},
        {20, 17, ""},
        {28, 1, "     501"},
        {28, 10, "CARNE"},
        {28, 110, "    300,00"},
        {53, 145, "300,00"},
        {56, 145, "315,00"},
        {60, 3, "O PROPRIO"},
        {81, 147, "004321"},
        {84, 2, "Cliente: 100 - CLIENTE DEZ LTDA"},
        {84, 68, "Valor Total: 315,00"}}},
      {"Gorvane Hostrava",
       &Impressao_Nota_Avulsa_Gorvane_Hostrava,
       false,
       88,
       165,
       {{2, 102, "XX"},
        {3, 147, "004321"},
        {12, 3, "100 - CLIENTE DEZ LTDA"},
        {16, 150, "10:00:00"},
        {19, 17, "TREZENTOS E QUINZE REAIS"},
        {27, 2, "     501"},
        {27, 14, "CARNE"},
        {27, 140, "    300,00"},
        {27, 153, "12,0"},
        {27, 157, ""},
        {52, 145, "300,00"},
        {54, 145, "315,00"},
        {58, 3, "O PROPRIO"},
        {69, 108, "004321"},
        {83, 147, "004321"},
        {84, 40, "Cliente: 100 - CLIENTE DEZ LTDA"},
        {84, 108, "Valor Total: 315,00"}}},
      {"Tavessa",
       &Impressao_Nota_Avulsa_Tavessa,
       false,
       72,
       83,
       {{6, 52, "XX"},
        {6, 70, "004321"},
        {11, 2, "VENDA DE PRODUCAO"},
        {14, 2, "100 - CLIENTE DEZ LTDA"},
        {14, 53, "12.345.678/0001-90"},
        {25, 8, "CARNE"},
        {25, 65, "    300,00"},
        {47, 70, "    300,00"},
        {49, 70, "    315,00"},
        {52, 2, "O PROPRIO"},
        {69, 71, "004321"}}},
      {"Pirulan",
       &Impressao_Nota_Avulsa_Pirulan,
       true,
       96,
       175,
       {{4, 110, "XX"},
        {4, 155, "004321"},
        {15, 2, "100 - CLIENTE DEZ LTDA"},
        {15, 110, "12.345.678/0001-90"},
        {31, 11, "CARNE"},
        {31, 145, "    300,00"},
        {60, 145, "    300,00"},
        {63, 145, "    315,00"},
        {67, 2, "O PROPRIO"},
        {90, 151, "004321"}}},
      {"Dalverin",
       &Impressao_Nota_Avulsa_Dalverin,
       false,
       66,
       140,
       {{2, 90, "X"},
        {3, 124, "4321"},
        {10, 90, "12.345.678/0001-90"},
        {14, 126, "10:00:00"},
        {21, 1, "     501"},
        {21, 10, "CARNE"},
        {21, 115, "        300,00"},
        {21, 132, "  12%"},
        {42, 114, "               300,00"},
        {44, 114, "               315,00"},
        {47, 2, "         "},
        {63, 124, "4321"}}},
      {"Amastel",
       &Impressao_Nota_Avulsa_Amastel,
       false,
       66,
       166,
       {{2, 63, "XX"},
        {7, 1, "VENDA DE PRODUCAO"},
        {10, 2, "CLIENTE DEZ LTDA"},
        {14, 63, "283.000.001"},
        {22, 1, "  501"},
        {22, 7, "CARNE"},
        {22, 52, "KG  "},
        {22, 57, "001"},
        {22, 79, "    300,00"},
        {44, 82, "315,00"},
        {47, 4, "O PROPRIO"}}},
      {"Nirvel",
       &Impressao_Nota_Avulsa_Nirvel,
       false,
       66,
       166,
       {{1, 63, "XX"},
        {13, 85, "10:00:00"},
        {21, 7, "CARNE"},
        {41, 82, "300,00"},
        {43, 82, "300,00"}}},
      {"Galdrin",
       &Impressao_Nota_Avulsa_Galdrin,
       false,
       66,
       166,
       {{8, 2, "VENDA DE PRODUCAO"},
        {18, 14, "CARNE"},
        {18, 81, "    300,00"},
        {43, 75, "315,00"}}},
      {"Velmora, on the page the caller gives",
       &Impressao_Nota_Avulsa_Velmora,
       true,
       70,
       170,
       {{7, 148, "004001"},
        {17, 5, "100 - CLIENTE DEZ LTDA"},
        {28, 15, "CARNE"},
        {28, 147, "    300,00"},
        {47, 148, "315,00"},
        {62, 10, "FAVOR DEVOLVER"},
        {68, 107, "004001"}},
       true},
      {"Jolvent",
       &Impressao_Nota_Avulsa_Jolvent,
       true,
       88,
       166,
       {{3, 86, "004321"},
        {4, 63, "XX"},
        {14, 2, "CLIENTE DEZ LTDA"},
        {14, 63, "12.345.678/0001-90"},
        {26, 1, "   501"},
        {26, 8, "CARNE"},
        {26, 84, "    300,00"},
        {58, 82, "300,00"},
        {60, 82, "315,00"},
        {63, 4, "O PROPRIO"},
        {84, 87, "004321"}}},
  };
  // One product of 300 matches the note's own 300 of products, so forms that add up the items and
  // forms that print the note's total show the same figure here. The tests with many items of 10
  // are the ones that tell the two apart.
  Produto("CARNE", 300);
  // The clerk who turns the preview off in RDprint's dialog, so that the
  // forms that open in the preview print and mark the note too.
  ClerkSemPrevia clerk;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The numbering forms draw the sequence's next number.
    db.exec("DELETE FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
    db.exec(
        "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_POSTO_FISCAL) VALUES (1, '123')");
    // The run before has marked the note and may have renumbered it, and a layout that keeps the
    // note's number still moves the sequence to 4321. Without resetting number, mark and sequence,
    // a numbering form would print neither 004001 nor a first issue.
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A', NOTA_SAIDA = 4321");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 4000");
    // Velmora prints on the page size it finds in RD, so the caller sets 70 by 170 first, and the
    // check after the run then proves that the layout left the size alone. The other forms set
    // their own size, over whatever the previous case left in the shared rd.
    if (c.paginaDoChamador) {
      rd.TamanhoQteLinhas = c.linhas;
      rd.TamanhoQteColunas = c.colunas;
    }
    const Impresso p = Imprime(c.layout, c.dialogoDaTela);
    EXPECT_EQ(rd.TamanhoQteLinhas, c.linhas);
    EXPECT_EQ(rd.TamanhoQteColunas, c.colunas);
    ASSERT_EQ(p.paginas.size(), 1u);
    ConferePosicoes(p, c.posicoes);
    EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "I");
  }
}

TEST_F(NotaAvulsaLayoutTest, ZolvitaFlowsTheTitlesAndKeepsTheBodyToThirteenLines) {
  for (int i = 1; i <= 5; ++i) Produto("ITEM " + std::to_string(i), 10);
  Servico("MONTAGEM", 5);
  for (int i = 7; i <= 10; ++i) Produto("ITEM " + std::to_string(i), 10);
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET TIPO_FRETE = 'C', FRETE = 50, OBSERVACOES_CORPO = 'OBS'");
  for (int i = 1; i <= 4; ++i) Titulo("123456-00" + std::to_string(i), 1000, 45370 + i);
  const Impresso p = Imprime(&ImpressaoNotaAvulsaZolvita, false);
  ASSERT_EQ(p.paginas.size(), 1u);
  EXPECT_EQ(p.Em(1, 18, 1, 32), "123456-001  20/03/2024  1.000,00");
  EXPECT_EQ(p.Em(1, 18, 43, 10), "123456-002");
  EXPECT_EQ(p.Em(1, 18, 85, 10), "123456-003");
  EXPECT_EQ(p.Em(1, 19, 1, 10), "123456-004") << "the fourth would pass column 146";
  EXPECT_EQ(p.Em(1, 22, 9, 6), "ITEM 1");
  EXPECT_EQ(p.Em(1, 27, 9, 8), "MONTAGEM") << "services print among the products";
  EXPECT_EQ(p.Em(1, 31, 9, 7), "ITEM 10");
  EXPECT_EQ(p.Em(1, 32, 9, 3), "OBS");
  EXPECT_EQ(p.Linha(1, 33), "");
  EXPECT_EQ(p.Em(1, 34, 11, 90),
            "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00");
  EXPECT_EQ(p.Em(1, 43, 19, 4), "0,00") << "the issuer pays the freight";
  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "I");

  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
  // Two more items make twelve, and with the observation, the empty line and the clause the body
  // needs 15 lines. This form has no second page, so the note is refused and stays at 'A',
  // although the same note had printed just before.
  for (int i = 11; i <= 12; ++i) Produto("ITEM " + std::to_string(i), 10);
  Lista();
  db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 900)");
  ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
  EXPECT_THROW(ImpressaoNotaAvulsaZolvita(&Application(), &rd), EAbort);
  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "A");
}

// Each plant's body ends above its totals: twenty lines on Carvessi's form,
// eighteen on Belquino's, whose totals stand on line 39.
TEST_F(NotaAvulsaLayoutTest,
       TheGorvanePlantFormsPlaceTitlesTheProducerAndKeepTheBodyAboveTheTotals) {
  // What differs between the two plant forms is kept here, while the steps of the test are shared.
  // The last body line follows from the first: primeiroItem + limite - 1 is 22 + 20 - 1 = 41 for
  // Carvessi and 21 + 18 - 1 = 38 for Belquino.
  struct Caso {
    const char* nome;
    Layout layout;
    std::vector<std::pair<int, int>> titulos;  // where each title's number stands
    int primeiroItem, caixa;
    int limite;  // body lines
  };
  const std::vector<Caso> casos{
      {"Carvessi",
       &Impressao_Nota_Avulsa_Gorvane_Carvessi,
       {{17, 12}, {17, 79}, {18, 12}, {18, 79}, {19, 79}},
       22,
       55,
       20},
      {"Belquino",
       &Impressao_Nota_Avulsa_Gorvane_Belquino,
       {{17, 12}, {17, 79}, {18, 12}, {18, 79}},
       21,
       51,
       18},
  };
  db.exec("UPDATE VORTA_FIS.EMPRESA SET SIF = '777'");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'LOTE 5'");
  // Six titles are more than either form has places for. The first run gives them the note's
  // number, so the loop sets them back to 'T' plus their id before each print; otherwise the
  // second form would show 4321 where "T1" is expected.
  for (int i = 1; i <= 6; ++i) Titulo("T" + std::to_string(i), 10, 45370 + i);
  for (int i = 1; i <= 20; ++i) Produto("ITEM " + std::to_string(i), 10);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Item ids equal the numbers in the descriptions here, so deleting the ids above the limit
    // leaves exactly "ITEM 1" up to that limit. It also removes the surplus item that the previous
    // case added for its refusal.
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO > :L",
            {{"L", Variant(c.limite)}});
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'T' || SEQUENCIAL_TITULO_RECEBER");
    const Impresso p = Imprime(c.layout, false);
    for (size_t t = 0; t < c.titulos.size(); ++t)
      EXPECT_EQ(p.Em(1, c.titulos[t].first, c.titulos[t].second, 2), "T" + std::to_string(t + 1));
    EXPECT_EQ(p.Linha(1, 19).find("T6"), std::string::npos);
    EXPECT_EQ(p.Em(1, c.primeiroItem, 16, 6), "ITEM 1");
    const std::string ultimo = "ITEM " + std::to_string(c.limite);
    EXPECT_EQ(p.Em(1, c.primeiroItem + c.limite - 1, 16, 7), ultimo) << "the last body line fits";
    // The producer line is 47 characters long. Asking for 48 still gives 47 because the line ends
    // there, so it fits into one slice, and the additional observation can follow directly on the
    // next line.
    EXPECT_EQ(p.Em(1, c.caixa, 5, 48), "MERCADORIA PRODUZIDA POR FRIGORIFICO UM SIF 777");
    EXPECT_EQ(p.Em(1, c.caixa + 1, 5, 6), "LOTE 5");
    EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "I");

    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    // One item over the limit turns the same note from printable into refused, which pins the
    // limit from both sides: `limite` lines print and `limite` + 1 do not. The selection is
    // emptied afterwards, ready for the next form.
    Produto("ITEM " + std::to_string(c.limite + 1), 10);
    Lista();
    db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 900)");
    ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
    EXPECT_THROW(c.layout(&Application(), &rd), EAbort);
    EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "A");
    db.exec("DELETE FROM VORTA.CLAUSULA_IN");
  }
}

// Three of the group's layouts are called with a note of company 4, of company 5 and of company 1.
// For the first two the plant's form must take over the whole job, print it and mark the note, and
// for company 1 the layout called must print its own form.
TEST_F(NotaAvulsaLayoutTest, GorvaneHandsAPlantsSelectionToThePlantsForm) {
  struct Caso {
    int empresa;
    // The page length is enough to recognise who printed: both plant forms have 96 lines,
    // Gorvane's own has 86, and the two continuous ones have 88.
    int linhas;  // of the form that printed
    bool aborta;
  };
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES (4, 'CARVESSI', "
      "'MS')");
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES (5, 'BELQUINO', "
      "'MS')");
  Produto("CARNE", 300);
  for (Layout layout : {&Impressao_Nota_Avulsa_Gorvane, &Impressao_Nota_Avulsa_Gorvane_Continuo,
                        &Impressao_Nota_Avulsa_Gorvane_Hostrava}) {
    const int propria = layout == &Impressao_Nota_Avulsa_Gorvane ? 86 : 88;
    // Company 1 comes last on purpose of the check: the shared rd still holds 96 lines from the
    // plant forms, so finding 86 or 88 afterwards shows that the layout has set its own size
    // again.
    for (Caso c : {Caso{4, 96, true}, Caso{5, 96, true}, Caso{1, propria, false}}) {
      SCOPED_TRACE(c.empresa);
      db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A', CODIGO_EMPRESA = " +
              std::to_string(c.empresa));
      if (c.aborta)
        EXPECT_THROW(Imprime(layout, false), EAbort);
      else
        Imprime(layout, false);
      EXPECT_EQ(rd.TamanhoQteLinhas, c.linhas);
      EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "I") << "printed and marked";
    }
  }
}

TEST_F(NotaAvulsaLayoutTest, GorvanesInstalmentsFollowTheAmountInWordsAndTheProducerLine) {
  db.exec("UPDATE VORTA_FIS.EMPRESA SET SIF = '777'");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET VALOR_TOTAL = 987654.32");
  Produto("CARNE", 300);
  for (int i = 1; i <= 6; ++i) Titulo("T" + std::to_string(i), 10, 45370 + i);
  const Impresso p = Imprime(&Impressao_Nota_Avulsa_Gorvane, false);
  const std::string extenso = p.Em(1, 25, 14, 80) + p.Em(1, 26, 14, 80);
  EXPECT_EQ(extenso.substr(0, 30), "NOVECENTOS E OITENTA E SETE MI");
  ASSERT_FALSE(p.Linha(1, 26).empty()) << "the amount takes two lines";
  EXPECT_EQ(p.Em(1, 26, 101, 2), "T1") << "the first title on the amount's last line";
  EXPECT_EQ(p.Em(1, 30, 101, 2), "T5");
  EXPECT_EQ(p.Linha(1, 31), "") << "a sixth title is not printed";
  EXPECT_EQ(p.Em(1, 71, 2, 47), "MERCADORIA PRODUZIDA POR FRIGORIFICO UM SIF 777");

  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 15, SITUACAO = 'A'");
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF, SIF) VALUES (15, "
      "'QUINZE', 'MS', '888')");
  const Impresso q = Imprime(&Impressao_Nota_Avulsa_Gorvane, false);
  EXPECT_EQ(q.Linha(1, 71), "") << "company 15 has no producer line";
}

TEST_F(NotaAvulsaLayoutTest, KantremoIlvaroCarriesALongNoteOverToFurtherForms) {
  for (int i = 1; i <= 31; ++i) Produto("P" + std::to_string(i), 10);
  Produto(std::string(45, 'L') + "RESTO", 10);
  for (int i = 1; i <= 8; ++i) Titulo("T" + std::to_string(i), 10, 45370 + i);
  const Impresso p = Imprime(&ImpressaoNotaAvulsaKantremoIlvaro, false);
  ASSERT_EQ(p.paginas.size(), 2u);
  // The carried 320,00 is 32 x 10: an item counts on the form where its first line stands, even
  // when the rest of its description follows on the next one. The second form therefore opens with
  // the same 320,00 and prints "RESTO" below it without values.
  EXPECT_EQ(p.Em(1, 18, 107, 2), "T1");
  EXPECT_EQ(p.Em(1, 23, 107, 2), "T6");
  EXPECT_EQ(p.Em(1, 24, 10, 3), "P1 ");
  EXPECT_EQ(p.Em(1, 24, 130, 6), "      ") << "no seventh title over the first item";
  EXPECT_EQ(p.Em(1, 55, 10, 45), std::string(45, 'L')) << "the 32nd line of the form";
  EXPECT_EQ(p.Em(1, 56, 10, 34), "A TRANSPORTAR....           320,00")
      << "the carried total includes the item whose description broke the form";
  EXPECT_EQ(p.Em(1, 59, 17, 8), "********");
  EXPECT_EQ(p.Em(1, 83, 147, 6), "004321") << "every form has the note number";
  EXPECT_EQ(p.Em(2, 3, 147, 6), "004321");
  EXPECT_EQ(p.Linha(2, 19), "") << "the amount in words only on the first form";
  EXPECT_EQ(p.Em(2, 24, 10, 34), "DE TRANSPORTE....           320,00");
  EXPECT_EQ(p.Em(2, 25, 10, 5), "RESTO");
  EXPECT_EQ(p.Em(2, 61, 150, 6), "315,00") << "the totals on the last form";
}

TEST_F(NotaAvulsaLayoutTest,
       PexaronPagesMoveOnWhenTheLastProductWaitsOrTheProductsAreWorthNothing) {
  // The page moves on in two unusual ways here. In the first half the only product has to wait for
  // the services, and in the second the products add up to zero, so a total above zero cannot
  // serve as the sign that something was printed.
  Produto("UNICO", 10);
  for (int i = 1; i <= 13; ++i) Servico("S" + std::to_string(i), 1);
  Impresso p = Imprime();
  ASSERT_EQ(p.paginas.size(), 3u) << "the waiting product lets the services go first";
  EXPECT_EQ(p.Em(1, 52, 20, 2), "S1");
  EXPECT_EQ(p.Linha(1, 30), "") << "the last product waits while more than 12 services remain";
  EXPECT_EQ(p.Em(2, 26, 16, 5), "UNICO");
  EXPECT_EQ(p.Em(3, 53, 20, 3), "S11");

  db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
  for (int i = 1; i <= 12; ++i) Produto("Z" + std::to_string(i), 0);
  p = Imprime();
  ASSERT_EQ(p.paginas.size(), 2u) << "a continued page counts its own products";
  EXPECT_EQ(p.Em(2, 26, 16, 3), "Z11");
  EXPECT_EQ(p.Em(2, 27, 16, 3), "Z12");
}

// The three forms carry over in the same way but differ in room and starting line. ConferePaginas
// checks both forms of the note: the first must hide its totals behind asterisks, and the second
// must open with the amount the first one closed with.
TEST_F(NotaAvulsaLayoutTest, TheGorvaneContinuousFormsCarryALongNoteOverWithItsRunningTotal) {
  struct Caso {
    const char* nome;
    Layout layout;
    int itens;
    // When it is filled, this replaces the generated name of the last item. With 25 items on
    // Continuo it puts a description of two lines exactly on the form's last body line.
    std::string ultima;  // the last item's description
    std::vector<std::vector<Posicao>> paginas;
  };
  const std::string longa = std::string(45, 'L') + "RESTO";
  // Continuo has 25 body lines, 28 to 52, so it carries 250,00. Plimvar has 24, 28 to 51, and
  // carries 240,00. Hostrava has 25 again, 27 to 51. On the second form the carried line takes the
  // first body line and the next item stands right below it, on 29 or, for Hostrava, on 28.
  const std::vector<Caso> casos{
      {"Continuo",
       &Impressao_Nota_Avulsa_Gorvane_Continuo,
       26,
       "",
       {{{28, 14, "P01"},
         {52, 14, "P25"},
         {53, 10, "A TRANSPORTAR....           250,00"},
         {57, 19, "********"},
         {65, 126, "**"},
         {67, 151, "********"},
         {85, 149, "004321"},
         {85, 40, "         "}},
        {{4, 149, "004321"},
         {20, 17, ""},
         {28, 10, "DE TRANSPORTE....           250,00"},
         {29, 14, "P26"},
         {57, 145, "300,00"},
         {85, 40, "Cliente: 100"}}}},
      {"Continuo, a description's second line",
       &Impressao_Nota_Avulsa_Gorvane_Continuo,
       25,
       longa,
       {{{52, 14, std::string(45, 'L')}, {53, 10, "A TRANSPORTAR....           250,00"}},
        {{28, 10, "DE TRANSPORTE....           250,00"}, {29, 14, "RESTO"}}}},
      {"Plimvar",
       &Impressao_Nota_Avulsa_Gorvane_Plimvar,
       25,
       "",
       {{{51, 10, "P24"}, {52, 10, "A TRANSPORTAR....           240,00"}, {53, 18, "********"}},
        {{1, 147, "004321"}, {28, 10, "DE TRANSPORTE....           240,00"}, {29, 10, "P25"}}}},
      {"Hostrava: the carried amount shares the first totals line",
       &Impressao_Nota_Avulsa_Gorvane_Hostrava,
       26,
       "",
       {{{27, 14, "P01"},
         {51, 14, "P25"},
         {52, 10, "A TRANSPORTAR....           250,00"},
         {52, 85, "********"}},
        {{27, 10, "DE TRANSPORTE....           250,00"}, {28, 14, "P26"}}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    // The number of items is one past the form's room, or exactly the room when the last
    // description has two lines. Either way a single line is left over for the second form.
    for (int i = 1; i <= c.itens; ++i)
      Produto(
          i == c.itens && !c.ultima.empty() ? c.ultima : (i < 10 ? "P0" : "P") + std::to_string(i),
          10);
    const Impresso p = Imprime(c.layout, false);
    ConferePaginas(p, c.paginas);
  }
}

// Producer line, observations, ICMS rows and classifications compete for the same few lines at the
// foot of these forms. The note therefore fills them all at once: 150 characters of observation,
// three ICMS rows and one classified product.
TEST_F(NotaAvulsaLayoutTest, TheGorvaneContinuousFormsKeepTheirLowerBlocksApart) {
  Produto("CARNE", 300);
  ProdutoClassificado();
  TributacaoIcms({5101, 5102, 5103});
  // Seventy x, seventy y and ten z mark the slices of 70. On Continuo the y slice is expected with
  // a blank after it, because the ICMS table stands on the same lines from column 87 and the slice
  // must end before it.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = '" + std::string(70, 'x') +
          std::string(70, 'y') + std::string(10, 'z') + "'");
  db.exec("UPDATE VORTA_FIS.EMPRESA SET SIF = '777'");
  struct Caso {
    const char* nome;
    Layout layout;
    std::vector<Posicao> posicoes;
  };
  // Continuo puts the ICMS table beside the observations, the other two below them. So Plimvar and
  // Hostrava have less height: Plimvar's rows follow its second slice directly, 71 and then 72,
  // and on both the classification comes on the line right after the row of 5103.
  const std::vector<Caso> casos{
      {"Continuo",
       &Impressao_Nota_Avulsa_Gorvane_Continuo,
       {{71, 3, "MERCADORIA PRODUZIDA POR FRIGORIFICO UM SIF 777"},
        {72, 3, std::string(70, 'x')},
        {73, 3, std::string(70, 'y') + " "},
        {72, 87, "   5101"},
        {74, 87, "   5103"},
        {76, 88, "A-02013000"}}},
      {"Plimvar: the ICMS table below the second line of observations",
       &Impressao_Nota_Avulsa_Gorvane_Plimvar,
       {{68, 3, "MERCADORIA PRODUZIDA POR FRIGORIFICO UM SIF 777"},
        {70, 3, std::string(70, 'x')},
        {71, 3, std::string(70, 'y')},
        {72, 3, "   5101"},
        {74, 3, "   5103"},
        {75, 3, "A-02013000"}}},
      {"Hostrava: the classifications below the third ICMS row",
       &Impressao_Nota_Avulsa_Gorvane_Hostrava,
       {{64, 3, "MERCADORIA PRODUZIDA POR FRIGORIFICO UM SIF 777"},
        {66, 3, std::string(70, 'x')},
        {69, 3, "   5101"},
        {71, 3, "   5103"},
        {72, 3, "A-02013000"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    const Impresso p = Imprime(c.layout, false);
    ConferePosicoes(p, c.posicoes);
  }

  // Company 9 is one of the plants the Hostrava form names by a fixed text.
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF, SIF) VALUES (9, 'NOVE', "
      "'MS', '999')");
  // A kept name is found by the layout's export name together with 'EMPRESA_' and the company's
  // code. This row is for the Hostrava form alone, so the Continuo form printing the same note
  // still shows the company's own RAZAO_SOCIAL, "NOVE".
  db.exec(
      "INSERT INTO VORTA.TEXTO_LAYOUT (NOME_LAYOUT, CHAVE, TEXTO) VALUES "
      "('ex_impressao_nota_avulsa_gorvane_hostrava', 'EMPRESA_9', 'GORVANE NOVE S/A')");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A', CODIGO_EMPRESA = 9");
  EXPECT_EQ(Imprime(&Impressao_Nota_Avulsa_Gorvane_Hostrava, false).Linha(1, 64),
            "MERCADORIA PRODUZIDA POR GORVANE NOVE S/A SIF 999");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
  EXPECT_EQ(Imprime(&Impressao_Nota_Avulsa_Gorvane_Continuo, false).Linha(1, 71),
            "MERCADORIA PRODUZIDA POR NOVE SIF 999");
}

// Every Gorvane stand-alone form signs its producing-company line for the
// group's companies 2 and 6, and the Hostrava form also for company 9, with
// the legal name the installation keeps for that form; without one kept, and
// for any other company, with the company's own. The forms that cut the
// line into slices of 48 are read slice by slice.
TEST_F(NotaAvulsaLayoutTest, TheGorvaneFormsNameTheGroupsCompaniesByTheLegalNamesKeptForThem) {
  // Six forms, two states of the text table and four companies give 48 prints. The expected line
  // is composed in the innermost loop from the same facts that the rule uses: is a name kept, and
  // does this form use it for this company.
  Produto("CARNE", 300);
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES "
      "(2, 'COMERCIAL DOIS', 'MS'), (3, 'COMERCIAL TRES', 'MS'), (6, 'COMERCIAL SEIS', 'MS'), "
      "(9, 'COMERCIAL NOVE', 'MS')");
  db.exec("UPDATE VORTA_FIS.EMPRESA SET SIF = '777'");
  // `linha` and `coluna` say where the producer line starts, `fatiada` whether the form cuts it
  // into slices of 48, and `nomesFixos` which companies the form signs with a kept name.
  // `exportacao` is the key under which those names are stored.
  struct Forma {
    const char* exportacao;
    Layout layout;
    int linha, coluna;
    bool fatiada;
    std::vector<int> nomesFixos;
  } formas[] = {
      {"ex_impressao_nota_avulsa_gorvane", &Impressao_Nota_Avulsa_Gorvane, 71, 2, false, {2, 6}},
      {"ex_impressao_nota_avulsa_gorvane_carvessi",
       &Impressao_Nota_Avulsa_Gorvane_Carvessi,
       55,
       5,
       true,
       {2, 6}},
      {"ex_impressao_nota_avulsa_gorvane_belquino",
       &Impressao_Nota_Avulsa_Gorvane_Belquino,
       51,
       5,
       true,
       {2, 6}},
      {"ex_impressao_nota_avulsa_gorvane_continuo",
       &Impressao_Nota_Avulsa_Gorvane_Continuo,
       71,
       3,
       false,
       {2, 6}},
      {"ex_impressao_nota_avulsa_gorvane_plimvar",
       &Impressao_Nota_Avulsa_Gorvane_Plimvar,
       68,
       3,
       false,
       {2, 6}},
      {"ex_impressao_nota_avulsa_gorvane_hostrava",
       &Impressao_Nota_Avulsa_Gorvane_Hostrava,
       64,
       3,
       false,
       {2, 6, 9}},
  };
  const std::vector<std::pair<int, std::string>> empresas = {
      {2, "COMERCIAL DOIS"}, {3, "COMERCIAL TRES"}, {6, "COMERCIAL SEIS"}, {9, "COMERCIAL NOVE"}};
  for (const Forma& f : formas) {
    for (bool guardados : {true, false}) {
      db.exec("DELETE FROM VORTA.TEXTO_LAYOUT");
      // Names are stored for all four companies, also where the form must not use them. Company 3
      // on every form, and company 9 on all but Hostrava, have a kept name and must still print
      // their RAZAO_SOCIAL.
      if (guardados)
        for (const auto& [empresa, nome] : empresas)
          db.exec("INSERT INTO VORTA.TEXTO_LAYOUT (NOME_LAYOUT, CHAVE, TEXTO) VALUES (:N, :C, :T)",
                  {{"N", Variant(f.exportacao)},
                   {"C", Variant("EMPRESA_" + std::to_string(empresa))},
                   {"T", Variant("GORVANE " + std::to_string(empresa) + " DO GRUPO S/A")}});
      for (const auto& [empresa, nome] : empresas) {
        SCOPED_TRACE(std::string(f.exportacao) + ", company " + std::to_string(empresa) +
                     (guardados ? ", names kept" : ", none kept"));
        db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A', CODIGO_EMPRESA = " +
                std::to_string(empresa));
        const Impresso p = Imprime(f.layout, false);
        // Both conditions are needed: a name has been kept, and the company is one that this form
        // signs that way. If either is missing, the company's own name is expected.
        const bool fixo = guardados && std::find(f.nomesFixos.begin(), f.nomesFixos.end(),
                                                 empresa) != f.nomesFixos.end();
        const std::string esperado =
            "MERCADORIA PRODUZIDA POR " +
            (fixo ? "GORVANE " + std::to_string(empresa) + " DO GRUPO S/A" : nome) + " SIF 777";
        // A slice's trailing blank is not on the page.
        const auto sem_brancos = [](std::string t) { return t.erase(t.find_last_not_of(' ') + 1); };
        // "MERCADORIA PRODUZIDA POR GORVANE 2 DO GRUPO S/A SIF 777" has 55 characters, so a
        // slicing form needs two lines, and the first slice ends with the blank before "SIF". That
        // is why trailing blanks are cut on both sides. For a form that does not slice, the piece
        // is the whole text and the loop runs once.
        const size_t fatia = f.fatiada ? 48 : esperado.size();
        for (size_t k = 0; k * fatia < esperado.size(); ++k)
          EXPECT_EQ(sem_brancos(p.Em(1, f.linha + static_cast<int>(k), f.coluna, fatia)),
                    sem_brancos(esperado.substr(k * fatia, fatia)));
      }
    }
  }
}

// Morvalia has 17 body lines, 19 to 35, with the carried amount on 36. The first case overfills
// the form with whole items, the second with descriptions of two lines, where a form ends in the
// middle of an item and a third form is needed.
TEST_F(NotaAvulsaLayoutTest, MorvaliaGoesOnToAFurtherFormWheneverOneIsFull) {
  struct Caso {
    const char* nome;
    int itens;
    size_t descricao;  // characters of each description
    std::vector<std::vector<Posicao>> paginas;
  };
  const std::vector<Caso> casos{
      {"eighteen items",
       18,
       3,
       {{{19, 14, "P01"},
         {35, 14, "P17"},
         {36, 28, "A TRANSPORTAR....    170,00"},
         {42, 12, "******"},
         {49, 82, "****************"},
         {51, 142, "*******"},
         {63, 144, "004321"}},
        {{3, 144, "004321"},
         {19, 10, "DE TRANSPORTE .....  170,00"},
         {20, 14, "P18"},
         {42, 138, "300,00"}}}},
      {"seventeen items of two lines, more than their estimate",
       17,
       45,
       {{{35, 14, "P09"}, {36, 28, "A TRANSPORTAR....    90,00"}},
        {{19, 10, "DE TRANSPORTE .....  90,00"},
         {20, 14, "-----"},
         {35, 14, "P17"},
         {36, 28, "A TRANSPORTAR....    170,00"},
         {37, 1, ""}},
        {{19, 10, "DE TRANSPORTE .....  170,00"}, {20, 14, "-----"}, {42, 138, "300,00"}}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    for (int i = 1; i <= c.itens; ++i) {
      // The name is padded with dashes to the wanted length. With 3 nothing is added; with 45 the
      // description is a little too long for its column, so "-----", whatever its exact cut, can
      // only be the start of a second line.
      const std::string d = (i < 10 ? "P0" : "P") + std::to_string(i);
      Produto(d + std::string(c.descricao - d.size(), '-'), 10);
    }
    const Impresso p = Imprime(&Impressao_Nota_Avulsa_Morvalia);
    ConferePaginas(p, c.paginas);
  }
}

TEST_F(NotaAvulsaLayoutTest, MorvaliaLaysOutUnitsObservationLinesAndTheCarriersTaxId) {
  Produto("CARNE", 300);
  // Two items sold by the unit, to set beside the one sold by weight. For "CAIXA" the weight
  // column at 58 stays blank and the quantity 5 appears as "005" at column 94; "BRINDE" has
  // quantity 0 and prints blanks there, not zeros.
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO ("
      "SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, DESCRICAO, QUANTIDADE, PESO, "
      "VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, CODIGO_PRODUTO) VALUES (2, 900, 'P', "
      "'CAIXA', 5, 50, 2, 10, 'UN', 502), (3, 900, 'P', 'BRINDE', 0, 1, 0, 0, 'UN', 503)");
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 5, OBSERVACOES_CORPO = "
      "'LINHA UM' || CHR(13) || CHR(10) || 'LINHA DOIS' || CHR(13) || CHR(10) || CHR(13) || "
      "CHR(10) || 'LINHA QUATRO', OBSERVACOES_ADICIONAIS = '" +
      std::string(316, 'a') + std::string(79, 'b') + "12345'");
  // The carrier's CGC is in TRANSPORTADORA, but whether it is formatted as a company's or a
  // person's number comes from the TIPO_ENTIDADE of the entity it is linked to. The loop changes
  // the two separately.
  db.exec("INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, TIPO_ENTIDADE) VALUES (55, 'J')");
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
      "RAZAO_SOCIAL) VALUES (5, 55, 'TRANSPORTES SUL')");
  struct Caso {
    const char* tipo;
    const char* cgc;
    const char* impresso;
  };
  // Only digits of the kind the entity type calls for are formatted: 14 for "J" and 11 for "F". A
  // dot, a word such as ISENTO, or digits under another type are printed as they are stored.
  for (const Caso& c : {Caso{"J", "12345678000190", "12.345.678/0001-90"},
                        Caso{"F", "12345678901", "123.456.789-01"}, Caso{"J", ".", "."},
                        Caso{"J", "ISENTO", "ISENTO"}, Caso{"X", "123", "123"}}) {
    SCOPED_TRACE(c.cgc);
    db.exec(std::string("UPDATE VORTA_VEN.ENTIDADE SET TIPO_ENTIDADE = '") + c.tipo +
            "' WHERE ID_ENTIDADE = 55");
    db.exec(std::string("UPDATE VORTA_VEN.TRANSPORTADORA SET CGC = '") + c.cgc + "'");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    const Impresso p = Imprime(&Impressao_Nota_Avulsa_Morvalia);
    EXPECT_EQ(p.Em(1, 47, 128, 20), c.impresso);
    EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "I");
    // The items and observations are the same in all five passes, so their places are checked in
    // one of them. The tax id and the mark are checked before this line and so in every pass.
    if (std::string(c.tipo) != "J" || std::string(c.cgc) != ".") continue;
    const std::vector<Posicao> posicoes{
        {20, 14, "CAIXA"},
        {20, 58, "       "},
        {20, 94, "    005"},
        {21, 94, "       "},
        {22, 1, "LINHA UM"},
        {23, 1, "LINHA DOIS"},
        {25, 1, "LINHA QUATRO"},
        {47, 1, "TRANSPORTES SUL"},
        {54, 1, std::string(79, 'a')},
        {57, 1, std::string(79, 'a')},
        {58, 1, std::string(79, 'b')},
    };
    ConferePosicoes(p, posicoes);
    EXPECT_EQ(p.Linha(1, 24), "") << "an empty line of the observation";
    EXPECT_EQ(p.Linha(1, 59), "") << "the rest of the additional observations is not printed";
  }
}

// The first form has 13 body lines, 20 to 32. The second case is about the exact fit: an item on
// the last line of a form must not open another one when nothing is left to print.
TEST_F(NotaAvulsaLayoutTest, BrantelQuimicaCarriesOverAfterThirteenLinesAndOpensNoEmptyForm) {
  struct Caso {
    const char* nome;
    int itens;
    std::vector<std::vector<Posicao>> paginas;
  };
  const std::vector<Caso> casos{
      {"fourteen items",
       14,
       {{{32, 22, "P13"},
         {33, 28, "A TRANSPORTAR....    130,00"},
         {39, 12, "******"},
         {46, 84, "****************"},
         {62, 142, "004321"},
         {62, 31, "         "}},
        {{4, 144, "004321"},
         {20, 10, "DE TRANSPORTE .....  130,00"},
         {21, 22, "P14"},
         {39, 138, "300,00"}}}},
      {"twenty-five items: the last one fills the second form",
       25,
       {{{32, 22, "P13"}},
        {{20, 10, "DE TRANSPORTE .....  130,00"},
         {32, 22, "P25"},
         {33, 28, ""},
         {39, 138, "300,00"},
         {62, 31, "Cliente: 100"}}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    for (int i = 1; i <= c.itens; ++i) Produto((i < 10 ? "P0" : "P") + std::to_string(i), 10);
    ConferePaginas(Imprime(&Impressao_Nota_Avulsa_Brantel_Quimica), c.paginas);
  }
}

TEST_F(NotaAvulsaLayoutTest, BrantelQuimicaPlacesObservationsDueDatesAndTablesWithoutOverlap) {
  // Two items leave enough of the body free for a group text of three lines, which starts on 23.
  // Further down, a third item and a body text take that room away, and the same text has to be
  // placed differently.
  Produto("CARNE", 150);
  Produto("OSSO", 150);
  // The first slice of the group text has 139 characters and the next ones up to 159, so 400
  // characters are cut into 139, 159 and 102. The second text carries the decree flag and is
  // printed just for a client who has it too.
  GruposIcms({{std::string(139, 'g') + std::string(159, 'h') + std::string(102, 'i'), 0},
              {"SO DO REGIME", 1}});
  TributacaoIcms({5101, 5102, 5103});
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'ENTREGAR PELA MANHA'");
  // Three titles, not in order of date, and two of them due on the same day. The form lists each
  // date once and in ascending order: 45390 is 08/04/2024 and 45400 is 18/04/2024.
  Titulo("1-2", 100, 45400);
  Titulo("1-1", 100, 45390);
  Titulo("1-3", 100, 45400);

  Impresso p = Imprime(&Impressao_Nota_Avulsa_Brantel_Quimica);
  const std::vector<Posicao> posicoes{
      {23, 6, std::string(139, 'g')},
      {24, 6, std::string(159, 'h')},
      {25, 6, std::string(102, 'i')},
      {51, 3, "Nat. Op. Base Calculo ICMS"},
      {52, 2, "   5101"},
      {54, 2, "   5103"},
      {55, 3, "ENTREGAR PELA MANHA"},
      {56, 5, "Data Vencimento:  / 08/04/2024 / 18/04/2024"},
  };
  ConferePosicoes(p, posicoes);
  EXPECT_EQ(p.Linha(1, 26), "") << "a text of the decree regime only for its clients";

  // From here the client is under the decree regime, so the second text counts as well and four
  // slices have to find room. The note is also set back to 'A' and gets a body text, which the
  // slices must go around.
  db.exec("UPDATE VORTA_FIN.CLIENTE SET REGIME_RICMS_DECRETO_49113 = 1");
  Produto("SEBO", 10);
  // The titles themselves stay and only their links to the note are removed, except the one due on
  // 08/04/2024. That is enough to reduce the due dates to one, because this form finds a note's
  // titles through the relationship table.
  db.exec(
      "DELETE FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER <> 2");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A', OBSERVACOES_CORPO = 'CORPO DA NOTA'");
  p = Imprime(&Impressao_Nota_Avulsa_Brantel_Quimica);
  // Four slices for the three lines from 35 under the body text: they
  // start a line higher, in the item area left free, and none is lost.
  EXPECT_EQ(p.Em(1, 35, 4, 13), "CORPO DA NOTA");
  EXPECT_EQ(p.Em(1, 34, 6, 139), std::string(139, 'g'));
  EXPECT_EQ(p.Em(1, 36, 6, 159), std::string(159, 'h')) << "below the body text";
  EXPECT_EQ(p.Em(1, 37, 6, 102), std::string(102, 'i'));
  EXPECT_EQ(p.Em(1, 38, 6, 12), "SO DO REGIME");
  EXPECT_EQ(p.Linha(1, 33), "") << "nothing higher than the texts need";
  EXPECT_EQ(p.Em(1, 56, 5, 27), "Data Vencimento: 08/04/2024") << "a single due date";
}

// Nestavo, NestavoNorte and Rusmelo share the way of carrying over but not the room: 14, 11 and 14
// items on a first form. Both kinds of border are tested, one item too many and an exact fit.
TEST_F(NotaAvulsaLayoutTest, TheNestavoFormsCarryOverAtTheirItemCountAndOpenNoEmptyForm) {
  struct Caso {
    const char* nome;
    Layout layout;
    int itens;
    std::vector<std::vector<Posicao>> paginas;
  };
  const std::vector<Caso> casos{
      {"Nestavo, fifteen items",
       &Impressao_Nota_Avulsa_Nestavo,
       15,
       {{{32, 7, "P14"},
         {33, 28, "A TRANSPORTAR....    140,00"},
         {41, 8, "******"},
         {46, 2, "****************"},
         {50, 84, "*******"},
         {61, 86, "004001"}},
        {{3, 86, "004001"}, {19, 10, "DE TRANSPORTE .....  140,00"}, {20, 7, "P15"}}}},
      {"Nestavo, twenty-seven items: the last fills the second form",
       &Impressao_Nota_Avulsa_Nestavo,
       27,
       {{{32, 7, "P14"}}, {{32, 7, "P27"}, {33, 28, ""}, {43, 82, "315,00"}}}},
      {"NestavoNorte, twelve items",
       &Impressao_Nota_Avulsa_NestavoNorte,
       12,
       {{{32, 7, "P11"}, {33, 28, "A TRANSPORTAR....    110,00"}},
        {{22, 10, "DE TRANSPORTE .....  110,00"}, {23, 7, "P12"}}}},
      {"Rusmelo, fifteen items",
       &Impressao_Nota_Avulsa_Rusmelo,
       15,
       {{{33, 7, "P14"}, {34, 28, "A TRANSPORTAR....    140,00"}},
        {{20, 10, "DE TRANSPORTE .....  140,00"}, {21, 7, "P15"}}}},
      {"Rusmelo, fourteen items: the body observation below the last",
       &Impressao_Nota_Avulsa_Rusmelo,
       14,
       {{{33, 7, "P14"}, {34, 7, "OBS DO CORPO"}}}},
  };
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'OBS DO CORPO'");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    // These forms take a new number for a note at 'A'. Starting each case from 4000 makes it 4001
    // every time, which is the "004001" in the expectations.
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 4000");
    for (int i = 1; i <= c.itens; ++i) Produto((i < 10 ? "P0" : "P") + std::to_string(i), 10);
    ConferePaginas(Imprime(c.layout), c.paginas);
  }
}

// The cases vary what decides the number: the sequence's value, whether the installation numbers
// its forms by hand (CONTROLA_FORMULARIO at 1), and whether the note has been printed before. The
// paper, the sequence, the note and its title must agree afterwards.
TEST_F(NotaAvulsaLayoutTest, TheNestavoFormsNumberANoteFromItsCompanysSequence) {
  struct Caso {
    const char* nome;
    Layout layout;
    const char* controla;
    const char* situacao;
    int sequencia;
    std::string impresso;
    int numero;  // the note's and the sequence's number afterwards
  };
  Produto("CARNE", 300);
  Titulo("77-1", 300, 45380);
  // After 999999 the two forms differ. NestavoNorte takes 1000000 and prints its seven digits,
  // while Nestavo goes on to 1000001 and prints the last six, "000001". For the reprint `numero`
  // is just the sequence's value, which stays at 4000 while the paper shows the note's 4321.
  const std::vector<Caso> casos{
      {"the next of the sequence", &Impressao_Nota_Avulsa_NestavoNorte, "0", "A", 4000, "004001",
       4001},
      {"seven digits", &Impressao_Nota_Avulsa_NestavoNorte, "0", "A", 999999, "1000000", 1000000},
      {"Nestavo passes over a million and prints six digits", &Impressao_Nota_Avulsa_Nestavo, "0",
       "A", 999999, "000001", 1000001},
      {"the forms numbered by hand", &Impressao_Nota_Avulsa_Rusmelo, "1", "A", 4000, "004321",
       4321},
      {"a reprint", &Impressao_Nota_Avulsa_Rusmelo, "0", "I", 4000, "004321", 4000},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(std::string("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = ") + c.controla);
    db.exec(std::string("UPDATE VORTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 4321, SITUACAO = '") +
            c.situacao + "'");
    db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = '77-1'");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = " +
            std::to_string(c.sequencia));
    const Impresso p = Imprime(c.layout);
    // The number at the foot is read, at column 86, because the three forms have it in the same
    // column there; only Rusmelo's line differs, 63 against 61.
    const int rodape = c.layout == &Impressao_Nota_Avulsa_Rusmelo ? 63 : 61;
    EXPECT_EQ(p.Em(1, rodape, 86, c.impresso.size()), c.impresso);
    EXPECT_EQ(Valor("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA"),
              std::to_string(c.numero));
    // A reprint draws no number, so there is nothing new to find in the note or its title, and the
    // expected `numero` does not apply to them.
    if (std::string(c.situacao) == "I") continue;
    EXPECT_EQ(Valor("SELECT NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA"), std::to_string(c.numero));
    // The title takes the number just drawn and keeps its instalment suffix: 77-1 becomes 4001-1,
    // or 1000001-1 in the case past the million.
    EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_RECEBER"),
              std::to_string(c.numero) + "-1");
  }

  // The same property is shown differently by two forms: Rusmelo prints its name and its district,
  // Nestavo its address and number. The note is at 'I', so neither print draws a number.
  db.exec(
      "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, BAIRRO, "
      "ENDERECO, NUMERO) VALUES (3, 'FAZENDA BOA VISTA', 'ZONA RURAL', 'ESTRADA', 'KM 5')");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I', ID_PROPRIEDADE_RURAL = 3");
  const Impresso r = Imprime(&Impressao_Nota_Avulsa_Rusmelo);
  EXPECT_EQ(r.Em(1, 14, 2, 17), "FAZENDA BOA VISTA");
  EXPECT_EQ(r.Em(1, 14, 52, 10), "ZONA RURAL");
  const Impresso n = Imprime(&Impressao_Nota_Avulsa_Nestavo);
  EXPECT_EQ(n.Em(1, 13, 2, 15), "ESTRADA KM 5   ") << "the property's address, no district";
}

// The Yorvela form's text file, written into a folder of the test's own as
// the current one and handed to a recorded print command.
class YorvelaTest : public NotaAvulsaLayoutTest {
 protected:
  // The layout always writes "Nota.txt" into the current folder, so the fixture makes a folder of
  // its own current. The process id in the name keeps test processes running at the same time from
  // overwriting each other's file.
  YorvelaTest()
      : pasta_(std::filesystem::temp_directory_path() /
               ("vorta-yorvela-" + std::to_string(getpid()))) {
    // The folder has to exist before it can become the current one, since current_path throws for
    // a path that is not there. From SetRunner on, print commands go to the recorder and no
    // printer is touched.
    std::filesystem::create_directories(pasta_);
    std::filesystem::current_path(pasta_);
    Shell::SetRunner(&impressora_);
  }
  ~YorvelaTest() override {
    // The runner is cleared first because it points to a member of this object. Then the process
    // leaves the folder before it is removed; otherwise the tests that follow would have a current
    // folder that no longer exists.
    Shell::SetRunner(nullptr);
    std::filesystem::current_path(anterior_);
    std::filesystem::remove_all(pasta_);
  }
  // The file's lines, without their CR LF.
  std::vector<std::string> Linhas() {
    // Each call selects note 900 anew, runs the layout and reads the file it has left. The note is
    // not set back to 'A', so a second call in the same test is a reprint, and the form writes the
    // file in full for that too.
    Lista();
    db.exec("DELETE FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0");
    db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 900)");
    Impressao_Nota_Avulsa_Yorvela(&Application(), &rd);
    // The file is in the printer's code page, CP1252, and is turned into UTF-8 so that it can be
    // compared with the texts of the test.
    const std::string texto = Cp1252ToUtf8(ReadFileText((pasta_ / "Nota.txt").string()));
    std::vector<std::string> linhas;
    // The file is cut at CR LF, and empty lines are kept, since their number decides the position
    // on the paper. EXPECT_NE does not stop the function, so the break is needed: without it a
    // text lacking its final CR LF would never advance `i`.
    for (size_t i = 0; i < texto.size();) {
      const size_t f = texto.find("\r\n", i);
      EXPECT_NE(f, std::string::npos) << "every line ends with CR LF";
      if (f == std::string::npos) break;
      linhas.push_back(texto.substr(i, f - i));
      i = f + 2;
    }
    return linhas;
  }
  // This hides the base fixture's Titulo. The Yorvela form finds a note's titles by the
  // SEQUENCIAL_NOTA_SAIDA in the title itself, so the column is filled here and no row is written
  // to the relationship table.
  void Titulo(double valor, double vencimento) {
    ++titulo_;
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
        "VALOR, DATA_VENCIMENTO, SEQUENCIAL_NOTA_SAIDA) VALUES (" +
        std::to_string(titulo_) + ", 'T', " + std::to_string(valor) + ", " +
        std::to_string(vencimento) + ", 900)");
  }

  // `anterior_` takes the current folder when the object is built, before the constructor's body
  // changes it, and so is the place the destructor returns to.
  std::filesystem::path anterior_ = std::filesystem::current_path(), pasta_;
  ShellRecorder impressora_;
};

TEST_F(YorvelaTest, ANoteIsWrittenLineByLineWithThePrintersSequencesAndSentRaw) {
  Produto("CARNE BOVINA", 100);
  Produto("COSTELA", 200);
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA, "
      "TIPO, PERCENTUAL, VALOR) VALUES (1, 900, 'PR', 5, 15)");
  // Two titles with the same date and value come out as one line of 157,50, not two lines and not
  // a sum. The third has a date of its own and gets the next line.
  Titulo(157.5, 45380);
  Titulo(157.5, 45380);
  Titulo(100, 45395);
  db.exec("UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = 'CLIENTE DEZ LTDA', CEP = '79800000'");
  const std::vector<std::string> l = Linhas();
  ASSERT_EQ(l.size(), 36u);
  // Line numbers count from 1, as on the paper. The escape literals are split in two because a hex
  // escape takes in every hex digit that follows: "\x1b0" would be read as one number and not as
  // ESC and "0". The note number stands between ESC G and ESC H, the double-strike pair.
  const std::vector<std::pair<size_t, std::string>> esperadas{
      {1,
       "\x1b"
       "0"},
      {2,
       "\x1b"
       "2"},
      {3,
       "\x1b"
       "G"},
      {4, "\x1b\x12" + std::string(69, ' ') + "    4321"},
      {5,
       "\x1b"
       "H"},
      {6, ""},
      {7, std::string(60, ' ') + "5101   "},
      {8, std::string(60, ' ') + "15/03/2024"},
      {11, std::string(8, ' ') + "CLIENTE DEZ LTDA" + std::string(28 + 4, ' ') + "79800000"},
      {14, std::string(8, ' ') + "12.345.678/0001-90     " + std::string(24, ' ') +
               std::string(16, ' ')},
      {17, "        1 CARNE BOVINA" + std::string(26, ' ') + "  100,0000      100,00"},
      {18, "        1 COSTELA" + std::string(31, ' ') + "  200,0000      200,00"},
      {19, "  " + RetSpace("DESCONTO PROMOCIONAL (  5,00% )", 40) + std::string(16, ' ') +
               "       15,00"},
      {20, std::string(12, ' ') + "VENCIMENTO(s):"},
      {21, std::string(13, ' ') + "29/03/2024  -        157,50"},
      {22, std::string(13, ' ') + "13/04/2024  -        100,00"},
      {23, ""},
      {33, std::string(58, ' ') + "      315,00"},
      {36, ""},
  };
  for (const auto& [n, texto] : esperadas) EXPECT_EQ(l[n - 1], texto) << "line " << n;
  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "I");
  // The file must go to the printer once, under its full path and with the command that
  // ImpressaoTexto builds for raw text, so that the sequences in it reach the printer unchanged.
  ASSERT_EQ(impressora_.Calls.size(), 1u);
  EXPECT_EQ(impressora_.Calls[0], ImpressaoTexto::Comando((pasta_ / "Nota.txt").string()));
}

TEST_F(YorvelaTest, ALongNoteCarriesEachPagesItemsAndOpensNoPageWithoutRows) {
  struct Caso {
    const char* nome;
    int itens, titulos;
    size_t linhas;
    std::vector<std::pair<size_t, std::string>> esperadas;
  };
  // The two carried lines are built to match: on the first the two control characters and five
  // blanks make seven, on the second seven blanks do, so both texts begin at the eighth character
  // of their line in the file.
  const std::string fora =
      "\x1b\x12" + std::string(5, ' ') + "A TRANSPORTAR" + std::string(40, ' ');
  const std::string dentro = std::string(7, ' ') + "DE TRANSPORTE" + std::string(40, ' ');
  const std::vector<Caso> casos{
      {"thirteen items",
       13,
       0,
       72,
       {{28, "        1 P12"},
        {29, fora + "      120,00"},
        {36 + 11, std::string(8, ' ') + "CLIENTE DEZ LTDA"},
        {36 + 17, dentro + "      120,00"},
        {36 + 18, "        1 P13"},
        {36 + 33, std::string(58, ' ') + "      315,00"}}},
      {"twelve items fill one page", 12, 0, 36, {{28, "        1 P12"}, {29, ""}}},
      {"the due dates' heading starts the next page",
       11,
       1,
       72,
       {{27, "        1 P11"},
        {28, ""},
        {29, fora + "      110,00"},
        {36 + 17, dentro + "      110,00"},
        {36 + 18, std::string(12, ' ') + "VENCIMENTO(s):"},
        {36 + 19, std::string(13, ' ') + "29/03/2024  -         10,00"}}},
  };
  db.exec("UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = 'CLIENTE DEZ LTDA'");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The old titles are deleted with the items, because each case decides for itself whether
    // there are due dates. Titles left from another case would add rows and change the number of
    // pages.
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("DELETE FROM VORTA_FIN.TITULO_RECEBER");
    for (int i = 1; i <= c.itens; ++i) Produto((i < 10 ? "P0" : "P") + std::to_string(i), 10);
    for (int i = 1; i <= c.titulos; ++i) Titulo(10, 45380);
    const std::vector<std::string> l = Linhas();
    ASSERT_EQ(l.size(), c.linhas);
    // Only the beginning of each line is compared, as long as the expected text. That is why the
    // number of lines is asserted separately: it is what shows that no page was opened without
    // rows.
    for (const auto& [n, texto] : c.esperadas)
      EXPECT_EQ(l[n - 1].substr(0, texto.size()), texto) << "line " << n;
  }
}

// The client's address lines, the continued page's CEP and the closing
// block of a note with a long observation.
TEST_F(YorvelaTest, TheAddressLinesAndTheObservationTakeTheirColumns) {
  // Thirteen items are used to get a second page, because two things are tested there: the CEP,
  // which stands nine characters further right than on the first page, and the observation, which
  // belongs to the last page.
  for (int i = 1; i <= 13; ++i) Produto((i < 10 ? "P0" : "P") + std::to_string(i), 10);
  db.exec(
      "UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = 'CLIENTE DEZ LTDA', CEP = '79800000', "
      "ENDERECO = 'RUA A', NUMERO = '10', BAIRRO = 'CENTRO', CIDADE = 'DOURADOS', UF = 'MS', "
      "INSCRICAO_ESTADUAL = '283000001'");
  // The observation has 170 characters and the form three lines of 55 for it, 165 in all. The last
  // five "c" are not printed, and the third line shares its row with the note's total, one blank
  // apart.
  const std::string obs = std::string(55, 'a') + std::string(55, 'b') + std::string(60, 'c');
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '" + obs + "'");
  const std::vector<std::string> l = Linhas();
  ASSERT_EQ(l.size(), 72u);
  const std::string nome = std::string(8, ' ') + RetSpace("CLIENTE DEZ LTDA", 44);
  const std::vector<std::pair<size_t, std::string>> esperadas{
      {11, nome + std::string(4, ' ') + "79800000"},
      {12, std::string(8, ' ') + RetSpace("RUA A 10", 35) + std::string(13, ' ') +
               RetSpace("CENTRO", 17)},
      {13, std::string(8, ' ') + RetSpace("DOURADOS", 27) + std::string(21, ' ') + "MS"},
      {14, std::string(8, ' ') + "12.345.678/0001-90     " + std::string(24, ' ') +
               RetSpace("283000001", 16)},
      {36 + 11, nome + std::string(13, ' ') + "79800000"},
      {36 + 31, " " + std::string(55, 'a')},
      {36 + 32, " " + std::string(55, 'b')},
      {36 + 33, " " + std::string(55, 'c') + " " + "      315,00"},
  };
  for (const auto& [n, texto] : esperadas) EXPECT_EQ(l[n - 1], texto) << "line " << n;
}

TEST_F(YorvelaTest, FormsNumberedByHandTakeTheNextNumberOfTheUSeries) {
  Produto("CARNE", 300);
  // With CONTROLA_FORMULARIO at 1 the form takes a number from the notes of series 'U' itself. The
  // highest there is 70, so the note becomes 71. The note's own 4321 is higher but has no such
  // series and must not count.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 1");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SERIE, ORIGEM) VALUES (901, 70, 1, 10, 'U', 'M')");
  const std::vector<std::string> l = Linhas();
  ASSERT_GE(l.size(), 4u);
  EXPECT_EQ(l[3].substr(l[3].size() - 8), "      71");
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA || SERIE || SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE "
                  "SEQUENCIAL_NOTA_SAIDA = 900"),
            "71UI");
}

// A first form has 14 body lines, 19 to 32, and a continued one opens with the carried amount on
// 18, above the body. The note is numbered before anything is laid out, which shows in the title
// line: it already reads 4001-1.
TEST_F(NotaAvulsaLayoutTest, TheUlvenorFormsNumberBeforePrintingAndCarryOverAtFourteenLines) {
  // The CEP is stored without a hyphen. The first form prints it as stored, the continued one as
  // 79800-000, and the expectations below hold both.
  db.exec("UPDATE VORTA_FIN.CLIENTE SET CEP = '79800000'");
  struct Caso {
    const char* nome;
    int itens;
    std::vector<std::vector<Posicao>> paginas;
  };
  const std::vector<Caso> casos{
      {"fifteen items",
       15,
       {{{32, 33, "P14"},
         {34, 32, "A TRANSPORTAR....    140,00"},
         {41, 24, "******"},
         {48, 81, "*******"},
         {50, 64, "DIVERSAS"},
         {64, 124, "4001"},
         {13, 109, "79800000"},
         {16, 45, "Titulo : 4001-1  VENC : 29/03/2024 Valor : 157,5"}},
        {{3, 130, "4001"},
         {13, 109, "79800-000"},
         {16, 45, ""},
         {18, 32, "DE TRANSPORTE .....  140,00"},
         {19, 33, "P15"},
         {43, 120, "315,00"}}}},
      {"twenty-seven items: the last fills the second form",
       27,
       {{{32, 33, "P14"}}, {{18, 32, "DE TRANSPORTE"}, {31, 33, "P27"}, {33, 32, ""}}}},
  };
  Titulo("77-1", 157.5, 45380);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A', NOTA_SAIDA = 4321");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 4000");
    for (int i = 1; i <= c.itens; ++i) Produto((i < 10 ? "P0" : "P") + std::to_string(i), 10);
    ConferePaginas(Imprime(&Impressao_Nota_Avulsa_Ulvenor, false), c.paginas);
  }
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA || SITUACAO || UF FROM VORTA_MAT.NOTA_SAIDA"), "4001IMS");
  EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_RECEBER"), "4001-1");
  EXPECT_EQ(Valor("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA"), "4001");
}

TEST_F(NotaAvulsaLayoutTest, TheUlvenorFormsTakeTheRunsPropertyTheGroupTextsAndSixDigits) {
  Produto("CARNE", 300);
  // Sixty characters, cut at 55, give two lines, 21 and 22. With the item on 19 and an empty line
  // on 20 this also fixes the gap between the items and the group text.
  GruposIcms({{std::string(55, 'g') + "hhhhh", 0}});
  db.exec(
      "INSERT INTO VORTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, CEP, "
      "INSCRICAO_PRODUTOR, CNPJ) VALUES (3, 'FAZENDA BOA VISTA', '79150000', 'PR-777', '')");
  // The next number would be 1000000, which these forms skip because only six digits are printed.
  // The note becomes 1000001 and the paper shows "000001".
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 999999");
  // The property comes from the run's list here and not from the note, and is looked up in
  // VORTA_COOP, not in the VORTA_PEC table of the other forms. Imprime calls Lista() again, and
  // the setting has to survive that.
  Lista().id_propriedade = 3;
  const Impresso p = Imprime(&ImpressaoNotaAvulsaUlvenorNovo, false);
  // The property row has no district, city or state, and the form prints a dot for each. The
  // state's dot is also what is stored in the note, as the query below shows with "1000001.".
  const std::vector<Posicao> posicoes{
      {3, 130, "000001"},
      {64, 124, "000001"},
      {11, 101, "12345678000190"},
      {13, 24, "FAZENDA BOA VISTA"},
      {13, 81, "."},
      {13, 109, "79150000"},
      {15, 24, "."},
      {15, 92, "."},
      {15, 102, "PR-777"},
      {19, 33, "CARNE"},
      {21, 24, std::string(55, 'g')},
      {22, 24, "hhhhh"},
  };
  ConferePosicoes(p, posicoes);
  EXPECT_EQ(p.Linha(1, 20), "") << "an empty line before the group text";
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA || UF FROM VORTA_MAT.NOTA_SAIDA"), "1000001.")
      << "the million is passed over; the note goes to the property's state";

  // The sequence is moved to 5 so that a draw could not go unnoticed: it would print a small
  // number and leave 6 behind. A reprint keeps the note's number and does not touch the sequence.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 5");
  const Impresso q = Imprime(&ImpressaoNotaAvulsaUlvenorNovo, false);
  EXPECT_EQ(q.Em(1, 3, 130, 6), "000001") << "a printed note keeps its number";
  EXPECT_EQ(Valor("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA"), "5");
}

// The test has three parts: carrying over on both forms, a line that is text only, and the
// hand-over of company 6. The last one checks the place of a text to see which form has printed.
TEST_F(NotaAvulsaLayoutTest, TheBrantelFormsCarryOverAndHandCompanySixToItsOwnForm) {
  struct Caso {
    const char* nome;
    Layout layout;
    int itens;
    std::vector<std::vector<Posicao>> paginas;
  };
  const std::vector<Caso> casos{
      {"Brantel, thirteen items",
       &Impressao_Nota_Avulsa_Brantel,
       13,
       {{{31, 12, "P12"},
         {32, 28, "A TRANSPORTAR....    120,00"},
         {39, 12, "******"},
         {46, 82, "****************"},
         {62, 142, "004321"}},
        {{4, 144, "004321"}, {21, 10, "DE TRANSPORTE .....  120,00"}, {22, 12, "P13"}}}},
      {"Brantel, twenty-three items: the last fills the second form",
       &Impressao_Nota_Avulsa_Brantel,
       23,
       {{{31, 12, "P12"}}, {{32, 12, "P23"}, {33, 28, ""}, {41, 138, "315,00"}}}},
      {"BrantelCP, eleven items",
       &Impressao_Nota_Avulsa_BrantelCP,
       11,
       {{{33, 12, "P10"}, {34, 28, "A TRANSPORTAR....    100,00"}, {42, 12, "******"}},
        {{25, 10, "DE TRANSPORTE .....  100,00"}, {26, 12, "P11"}}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    for (int i = 1; i <= c.itens; ++i) Produto((i < 10 ? "P0" : "P") + std::to_string(i), 10);
    ConferePaginas(Imprime(c.layout), c.paginas);
  }

  // Not a product, or no quantity: the description alone, 140 a line.
  db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
  // The item is written as a product and then turned into type 'S', so it still has the code 501
  // and a value of 50. The form prints the code but lets the description run through the value
  // columns, up to 140 characters.
  Produto(std::string(140, 'd') + "FIM", 50);
  db.exec("UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET TIPO = 'S'");
  Impresso p = Imprime(&Impressao_Nota_Avulsa_Brantel);
  EXPECT_EQ(p.Em(1, 20, 2, 7), "    501");
  EXPECT_EQ(p.Em(1, 20, 12, 140), std::string(140, 'd'));
  EXPECT_EQ(p.Em(1, 21, 12, 3), "FIM");
  EXPECT_EQ(p.Em(1, 20, 120, 10), std::string(10, 'd')) << "no values on a text line";

  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES (6, 'SEIS', 'MS')");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A', CODIGO_EMPRESA = 6");
  Lista();
  db.exec("DELETE FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0");
  db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 900)");
  ui.expectFileDialog("TPrintDialog").confirm();
  EXPECT_THROW(Impressao_Nota_Avulsa_Brantel(&Application(), &rd), EAbort);
  p = Impresso(rd.Texto());
  EXPECT_EQ(p.Em(1, 9, 5, 17), "VENDA DE PRODUCAO") << "on the company 6 form";
  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "I");
}

// The additional observations in seven parts of 70 characters: the
// classification list keeps its lines to itself on both Brantel forms,
// moving under the parts that reach its line while the stub leaves it
// room, and the observations take the lines under the ICMS table.
TEST_F(NotaAvulsaLayoutTest, TheBrantelFormsPrintNoObservationOverTheClassifications) {
  Produto("CARNE", 150);
  ProdutoClassificado();
  // Seven runs of 70 letters, one letter for each slice, 490 characters together. A slice can then
  // be recognised anywhere on the page by its letter, also where it should not be.
  std::string observacao;
  for (char parte = 'a'; parte <= 'g'; ++parte) observacao += std::string(70, parte);
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = '" + observacao + "'");
  const auto parte = [](char c) { return std::string(70, c); };
  struct Caso {
    const char* nome;
    Layout layout;
    bool tabelaIcms;
    std::vector<Posicao> posicoes;
    std::vector<int> classificacoes;  // lines that hold the list alone
    std::vector<char> fora;           // parts the form has no room for
  };
  // The lines add up as follows. Brantel: seven slices on 50 to 56 and the list on 57; with the
  // table, heading and two rows on 50 to 52, five slices on 53 to 57, the list on 58. BrantelCP
  // keeps the list on 60: five slices from 53, or four from 56 under the table.
  const std::vector<Caso> casos{
      {"Brantel, without the ICMS table: all seven parts from line 50",
       &Impressao_Nota_Avulsa_Brantel,
       false,
       {{50, 2, parte('a')}, {53, 2, parte('d')}, {54, 2, parte('e')}, {56, 2, parte('g')}},
       {57},
       {}},
      {"Brantel, with the ICMS table: five parts from line 53, the list under them",
       &Impressao_Nota_Avulsa_Brantel,
       true,
       {{50, 2, "Nat. Op. Base Calculo ICMS"},
        {51, 2, "   5101"},
        {53, 2, parte('a')},
        {56, 2, parte('d')},
        {57, 2, parte('e')}},
       {58},
       {'f', 'g'}},
      {"BrantelCP, without the ICMS table: five parts from line 53",
       &Impressao_Nota_Avulsa_BrantelCP,
       false,
       {{53, 2, parte('a')}, {57, 2, parte('e')}},
       {60},
       {'f', 'g'}},
      {"BrantelCP, with the ICMS table: four parts right under it, above the list",
       &Impressao_Nota_Avulsa_BrantelCP,
       true,
       {{53, 2, "Nat. Op. Base Calculo ICMS"},
        {54, 2, "   5101"},
        {56, 2, parte('a')},
        {59, 2, parte('d')}},
       {60},
       {'e', 'f', 'g'}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA");
    if (c.tabelaIcms) TributacaoIcms({5101, 5102});
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    const Impresso p = Imprime(c.layout);
    ConferePosicoes(p, c.posicoes);
    // Linha returns the whole line, trimmed, so equality means that the list has the line to
    // itself. A slice beside or over it would make the text longer.
    for (int linha : c.classificacoes) EXPECT_EQ(p.Linha(1, linha), "A-02013000") << linha;
    // Ten equal letters in a row do not occur in the form's other texts, so the search finds any
    // piece of a slice that was to be left out, wherever it might have been printed.
    for (char fora : c.fora)
      for (int linha = 1; linha <= 66; ++linha)
        EXPECT_EQ(p.Linha(1, linha).find(std::string(10, fora)), std::string::npos)
            << "part " << fora << " on line " << linha;
  }
}

TEST_F(NotaAvulsaLayoutTest, TheLumbrelFormsKeepANoteToTwentyLinesAndHandCompanyThreeToPexaron) {
  // Five titles for four instalment columns, with values of 10 under them. Each number is
  // right-aligned in its 20 characters, hence 18 blanks before "T1" and 15 before "10,00".
  for (int i = 1; i <= 5; ++i) Titulo("T" + std::to_string(i), 10, 45370 + i);
  for (int i = 1; i <= 19; ++i) Produto("ITEM " + std::to_string(i), 10);
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'OBS'");
  TributacaoIcms({5101, 5102, 5103, 5104, 5105, 5106, 5107});
  ProdutoClassificado();
  const Impresso p = Imprime(&Impressao_Nota_Avulsa_Lumbrel, false);
  const std::vector<Posicao> posicoes{
      {26, 59, std::string(18, ' ') + "T1"},
      {26, 139, std::string(18, ' ') + "T4"},
      {29, 59, std::string(15, ' ') + "10,00"},
      {53, 20, "ITEM 19"},
      {54, 20, "OBS"},
      {78, 97, "Nat. Op. Base Calc. ICMS"},
      {79, 98, "   5101"},
      {85, 98, "   5107"},
      {86, 91, "A-02013000"},
  };
  ConferePosicoes(p, posicoes);
  EXPECT_EQ(p.Linha(1, 26).find("T5"), std::string::npos) << "four instalment columns";
  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "I");

  // The observation now has 137 characters and needs two lines. With the 19 items that makes 21,
  // one more than the form takes, and Ekron refuses the note although its items have not changed.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A', OBSERVACOES_CORPO = 'OBS UM " +
          std::string(130, 'x') + "'");
  Lista();
  db.exec("DELETE FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0");
  db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 900)");
  ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
  EXPECT_THROW(ImpressaoNotaAvulsaEkron(&Application(), &rd), EAbort);
  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "A") << "21 lines are refused";

  // Company 3 is printed by Pexaron, which spreads a long note over several pages instead of
  // refusing it. The selection is the one the refused Ekron run left behind.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 3, OBSERVACOES_CORPO = NULL");
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES (3, 'TRES', 'MS')");
  ui.expectFileDialog("TPrintDialog").confirm();
  EXPECT_THROW(Impressao_Nota_Avulsa_Quilbra(&Application(), &rd), EAbort);
  EXPECT_EQ(rd.TamanhoQteColunas, 165);
  EXPECT_EQ(Impresso(rd.Texto()).Em(1, 5, 100, 6), "004321") << "on the Pexaron form";
  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "I");
}

// The two areas depend on each other: the note's last service is kept until its last product has
// been printed, and a single product waits while too many services are left. The cases go through
// both rules and the plain overflow of each area.
TEST_F(NotaAvulsaLayoutTest, TavessaFillsTheProductAreaBeforeTheServicesAndCarriesEachTotalOver) {
  struct Caso {
    const char* nome;
    int produtos, servicos;
    std::vector<std::vector<Posicao>> paginas;
  };
  const std::vector<Caso> casos{
      {"eleven products",
       11,
       0,
       {{{34, 8, "P10"},
         {35, 28, "A TRANSPORTAR....    100,00"},
         {47, 2, "**********"},
         {56, 71, "**********"},
         {69, 71, "004321"},
         {18, 74, ""}},
        {{18, 74, "10:00:00"},
         {25, 8, "DE TRANSPORTE ..... 100,00"},
         {26, 8, "P11"},
         {47, 70, "    110,00"}}}},
      {"six services",
       0,
       6,
       {{{39, 8, "S01"},
         {43, 8, "S05"},
         {44, 28, "A TRANSPORTAR....    50,00"},
         {42, 70, "******"}},
        {{39, 2, "DE TRANSPORTE ..... 50,00"}, {40, 8, "S06"}, {44, 70, "     60,00"}}}},
      {"twelve products, the note's last service after its last product",
       12,
       2,
       {{{34, 8, "P10"}, {39, 8, "S01"}, {40, 28, "A TRANSPORTAR....    10,00"}},
        {{25, 8, "DE TRANSPORTE ..... 100,00"},
         {26, 8, "P11"},
         {27, 8, "P12"},
         {39, 2, "DE TRANSPORTE ..... 10,00"},
         {40, 8, "S02"}}}},
      // One product held back for more than twelve services lets the
      // service block run, or neither area would ever move on.
      {"one product held back for thirteen services",
       1,
       13,
       {{{25, 8, ""}, {39, 8, "S01"}, {43, 8, "S05"}, {44, 28, "A TRANSPORTAR....    50,00"}},
        {{25, 8, "P01"}, {40, 8, "S06"}, {44, 8, "S10"}},
        {{25, 8, "DE TRANSPORTE ..... 10,00"}, {40, 8, "S11"}, {42, 8, "S13"}}}},
  };
  // The clerk object replaces RDprint's dialogs for as long as it lives and puts the old ones back
  // when it goes. With the preview off the job is printed, and the layout marks the note.
  ClerkSemPrevia clerk;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    for (int i = 1; i <= c.produtos; ++i) Produto((i < 10 ? "P0" : "P") + std::to_string(i), 10);
    for (int i = 1; i <= c.servicos; ++i) Servico((i < 10 ? "S0" : "S") + std::to_string(i), 10);
    const Impresso p = Imprime(&Impressao_Nota_Avulsa_Tavessa, false);
    ConferePaginas(p, c.paginas);
  }
}

TEST_F(NotaAvulsaLayoutTest, TavessaSplitsLongDescriptionsAndWithholdsEachServicesTaxOnce) {
  // The ninth line's description goes on after the continued page's
  // carried line.
  for (int i = 1; i <= 8; ++i) Produto("P0" + std::to_string(i), 10);
  // Thirty characters, cut at 27, so "BBB" is a second line. The first slice is the ninth product
  // line, and the carried amount comes right below it on 34, with this item's 10 included in the
  // 90,00.
  Produto(std::string(27, 'A') + "BBB", 10);
  // Sixty characters make three slices. Two fit on the first page before the carried 1.000,00, and
  // the third opens the next page. The withheld 1,5% of 1000 is printed after the last slice only,
  // as 15,00, and under the second service as the running 30,00.
  Servico(std::string(27, 'C') + std::string(27, 'D') + "EEEEEE", 1000, 1.5);
  Servico("MANUTENCAO", 1000, 1.5);
  ClerkSemPrevia clerk;
  const Impresso p = Imprime(&Impressao_Nota_Avulsa_Tavessa, false);
  // A full product area lets the services begin on the page, all but the
  // note's last, which waits for the last product line.
  ConferePaginas(p, {{{33, 8, std::string(27, 'A')},
                      {34, 28, "A TRANSPORTAR....    90,00"},
                      {39, 8, std::string(27, 'C')},
                      {40, 8, std::string(27, 'D')},
                      {41, 28, "A TRANSPORTAR....    1.000,00"}},
                     {{25, 8, "DE TRANSPORTE ..... 90,00"},
                      {26, 8, "BBB"},
                      {39, 2, "DE TRANSPORTE ..... 1.000,00"},
                      {40, 8, "EEEEEE"},
                      {41, 8, "Imposto de Renda Retido na Fonte 15,00"},
                      {42, 8, "MANUTENCAO"},
                      {43, 8, "Imposto de Renda Retido na Fonte 30,00"}}});
}

// The clerk looks at the preview and closes it without printing. Nothing has gone to paper, so the
// note must stay at 'A', whichever dialog the layout uses. The second case needs no reset for the
// same reason.
TEST_F(NotaAvulsaLayoutTest, ATwoAreaRunLeftInThePreviewMarksNothing) {
  struct Caso {
    const char* nome;
    Layout layout;
    bool dialogoDaTela;
    TPreviewButton botao;
  };
  Produto("CARNE", 300);
  for (const Caso& c :
       {Caso{"Tavessa", &Impressao_Nota_Avulsa_Tavessa, false, TPreviewButton::Inativo},
        Caso{"Pirulan", &Impressao_Nota_Avulsa_Pirulan, true, TPreviewButton::Ativo}}) {
    SCOPED_TRACE(c.nome);
    // With true the dialog's answer asks for the preview. ShowPreview then notes which print
    // button the layout offered and returns false: inactive for Tavessa, active for Pirulan.
    ClerkSemPrevia clerk(true);
    Imprime(c.layout, c.dialogoDaTela);
    EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "A");
    ASSERT_EQ(clerk.botoes.size(), 1u);
    EXPECT_EQ(clerk.botoes[0], c.botao);
  }
  // Pirulan's print dialog cancelled: no job, nothing marked.
  Lista();
  db.exec("DELETE FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0");
  db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 900)");
  ui.expectFileDialog("TPrintDialog").cancel();
  // A new TRDprint is used because the shared rd still holds the text of the runs above. Only on
  // an object that has not printed does an empty text prove that the cancelled run wrote nothing.
  TRDprint outro;
  Impressao_Nota_Avulsa_Pirulan(&Application(), &outro);
  EXPECT_EQ(outro.Texto(), "");
  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "A");
}

TEST_F(NotaAvulsaLayoutTest, TavessasLowerBlocksFollowThePublicBodyTheReducedBaseAndTheCarrier) {
  Produto("CARNE", 300);
  // The group's row has a reduction of 10 and the item one of 0, and the reduced base is not
  // printed in the first half. In the second half the item gets 20 and it is, so the item's own
  // column decides.
  GruposIcms({{"TEXTO DO GRUPO", 0}});
  db.exec("UPDATE VORTA_VEN.ITEM_GRUPO_ICMS SET REDUCAO = 10");
  db.exec("UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET REDUCAO_BASE_ICMS = 0");
  db.exec("INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA) VALUES ('000')");
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'ADICIONAL', "
      "SEQUENCIAL_TRANSPORTADORA = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC) "
      "VALUES (1, 'TRANSPORTES', 'ISENTO')");
  ClerkSemPrevia clerk;
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET VENDA_ORGAO_PUBLICO = 1");
  Impresso p = Imprime(&Impressao_Nota_Avulsa_Tavessa, false);
  ConferePosicoes(p, {{59, 2, "Valor do ICMS descontado R$ 36,00"},
                      {60, 2, "ADICIONAL"},
                      {61, 2, "TEXTO DO GRUPO"},
                      {52, 65, "ISENTO"}});
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET VENDA_ORGAO_PUBLICO = 0");
  db.exec("UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET REDUCAO_BASE_ICMS = 20");
  TributacaoIcms({5101});
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
  p = Imprime(&Impressao_Nota_Avulsa_Tavessa, false);
  ConferePosicoes(
      p, {{59, 2, "Base Calc.Reduzida12%.R$"}, {59, 29, "    100,00"}, {60, 2, "TEXTO DO GRUPO"}});
  EXPECT_EQ(p.Linha(1, 61), "") << "the additional observations give way to the reduced base";
}

TEST_F(NotaAvulsaLayoutTest, PirulanLeavesALineForEachGroupTextAndPrintsTheTextsBelowTheItems) {
  Produto("CARNE", 300);
  // Two texts, so two lines stay empty below the item, 32 and 33. The body text comes on 34 and
  // the texts themselves on 35 and 36, each on its own line and in the order of their ids.
  GruposIcms({{"PRIMEIRO TEXTO", 0}, {"SEGUNDO TEXTO", 0}});
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'CORPO DA NOTA'");
  ClerkSemPrevia clerk;
  const Impresso p = Imprime(&Impressao_Nota_Avulsa_Pirulan, true);
  ConferePosicoes(p, {{31, 11, "CARNE"},
                      {32, 1, ""},
                      {33, 1, ""},
                      {34, 1, "CORPO DA NOTA"},
                      {35, 1, "PRIMEIRO TEXTO"},
                      {36, 1, "SEGUNDO TEXTO"}});
}

TEST_F(NotaAvulsaLayoutTest, DalverinCarriesOverAtFourteenLinesWithTheGroupTextsAmongTheItems) {
  for (int i = 1; i <= 14; ++i) Produto((i < 10 ? "P0" : "P") + std::to_string(i), 10);
  GruposIcms({{std::string(55, 'G') + std::string(100, 'H') + "XYZ", 0}});
  // An item without an ICMS rate prints blanks before the percent sign, not a zero. The second
  // item keeps its 12%, so both formats stand one above the other.
  db.exec(
      "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET ICMS = NULL WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 1");
  // Seven digits show that the form prints the last six, 234567, while the note keeps its number.
  // The mark is already 'I', so the series 'U' found afterwards was written by a reprint.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1234567, SITUACAO = 'I'");
  const Impresso p = Imprime(&Impressao_Nota_Avulsa_Dalverin, false);
  ConferePaginas(p, {{{3, 124, "234567"},
                      {21, 10, "P01"},
                      {21, 132, "    %"},
                      {22, 132, "  12%"},
                      {34, 10, "P14"},
                      {35, 1, ""},
                      {36, 28, "A TRANSPORTAR....    140,00"},
                      {42, 14, "******"},
                      {63, 124, "234567"}},
                     {{3, 124, "234567"},
                      {20, 10, "DE TRANSPORTE .....  140,00"},
                      {21, 1, ""},
                      {22, 7, std::string(55, 'G')},
                      {23, 7, std::string(100, 'H')},
                      {24, 7, ""},
                      {44, 114, "               315,00"}}});
  EXPECT_EQ(Valor("SELECT SITUACAO || SERIE FROM VORTA_MAT.NOTA_SAIDA"), "IU")
      << "a printed note is marked again, with the series of uncontrolled forms";
  // With forms numbered by hand the series is the installation's own: the note keeps '1' and only
  // the mark changes. In the first half the note had no series and was given 'U'.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 1");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SERIE = '1', SITUACAO = 'A'");
  Imprime(&Impressao_Nota_Avulsa_Dalverin, false);
  EXPECT_EQ(Valor("SELECT SITUACAO || SERIE FROM VORTA_MAT.NOTA_SAIDA"), "I1");
}

// Products and services have an area each, as on Tavessa's form, and a discount takes its place
// according to whether the note has services. ConferePaginas fixes the number of forms, so the two
// discount cases must stay on one.
TEST_F(NotaAvulsaLayoutTest, JolventCarriesBothAreasOverAndPutsDiscountsBesideTheServices) {
  struct Caso {
    const char* nome;
    int produtos, servicos;
    bool desconto;
    std::vector<std::vector<Posicao>> paginas;
  };
  const std::vector<Caso> casos{
      {"thirteen products",
       13,
       0,
       false,
       {{{37, 8, "P12"}, {38, 28, "A TRANSPORTAR....    120,00"}, {84, 87, "4321"}},
        {{26, 2, "DE TRANSPORTE ..... 120,00"}, {27, 8, "P13"}, {84, 87, "004321"}}}},
      {"thirteen products and three services",
       13,
       3,
       false,
       {{{37, 8, "P12"},
         {38, 28, "A TRANSPORTAR....    120,00"},
         {42, 5, "S01"},
         {43, 5, "S02"},
         {44, 28, "A TRANSPORTAR....    20,00"},
         {53, 86, "******"}},
        {{26, 2, "DE TRANSPORTE ..... 120,00"},
         {27, 8, "P13"},
         {42, 2, "DE TRANSPORTE ..... 20,00"},
         {43, 5, "S03"}}}},
      {"a discount beside services",
       1,
       1,
       true,
       {{{26, 8, "P01"},
         {27, 1, ""},
         {42, 5, "S01"},
         {43, 1, ""},
         {44, 8, "DESCONTO CONCEDIDO"},
         {44, 64, "     5,00%"},
         {44, 74, "     15,00"}}}},
      {"a discount among the products",
       1,
       0,
       true,
       {{{26, 8, "P01"}, {27, 8, "DESCONTO CONCEDIDO"}, {27, 74, "     5,00%"}}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    // The discount of one case must not appear in the next, and its row has a fixed id, so the
    // table is emptied before each case along with the items.
    db.exec("DELETE FROM VORTA_MAT.NOTA_SAIDA_DESCONTO");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    for (int i = 1; i <= c.produtos; ++i) Produto((i < 10 ? "P0" : "P") + std::to_string(i), 10);
    for (int i = 1; i <= c.servicos; ++i) Servico("S0" + std::to_string(i), 10);
    if (c.desconto)
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, "
          "SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) VALUES (1, 900, 'CO', 5, 15)");
    ConferePaginas(Imprime(&Impressao_Nota_Avulsa_Jolvent, true), c.paginas);
  }
}

TEST_F(NotaAvulsaLayoutTest, JolventPrintsAServiceNotesBodyBelowItsServicesAndTheFootTexts) {
  Servico("CONSULTORIA", 100);
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'CORPO DA NOTA', "
      "OBSERVACOES_ADICIONAIS = 'ADICIONAL'");
  // This row gives the note an ICMS entry with tax type 1 under operation 5101. The text inserted
  // next is stored for that same pair, which is how it comes to belong to this note.
  TributacaoIcms({5101});
  db.exec(
      "INSERT INTO VORTA_MAT.OBSERVACAO_IMPOSTO (SEQUENCIAL_NATUREZA_OPERACAO, "
      "CODIGO_TIPO_IMPOSTO, OBSERVACAO) VALUES (5101, 1, '" +
      std::string(46, 'T') + "FIM')");
  const Impresso p = Imprime(&Impressao_Nota_Avulsa_Jolvent, true);
  ConferePosicoes(p, {{42, 5, "CONSULTORIA"},
                      {42, 50, "    001"},
                      {42, 67, "100,0000"},
                      {42, 78, "100,00"},
                      {44, 7, "CORPO DA NOTA"},
                      {53, 84, "    100,00"},
                      {70, 7, "ADICIONAL"},
                      {71, 7, std::string(46, 'T')},
                      {72, 7, "FIM"}});
}

}  // namespace
}  // namespace vorta
