// The Amastel customer's forms, its plants' and Velmora's: long notes
// carried over, numbering before or after printing, and the blocks each
// form adds.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/tests/FaultInjection.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Amastel.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Galdrin.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Nirvel.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Velmora.h"
#include "layouts/avulsas/tests/NotaAvulsaLayoutTest.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

using namespace avulsas_teste;

// The Amastel customer's forms and its plants': the form's lines of the two
// plants stand one line up on the page.
TEST_F(NotaAvulsaLayoutTest, TheAmastelFormsCarryALongNoteOverAndNumberItBeforePrinting) {
  struct Caso {
    const char* nome;
    Layout layout;
    int itens;
    std::vector<std::vector<Posicao>> paginas;
  };
  const std::vector<Caso> casos{
      {"Amastel, fourteen items",
       &Impressao_Nota_Avulsa_Amastel,
       14,
       {{{17, 2, "4001-1"},
         {34, 7, "P13"},
         {35, 28, "A TRANSPORTAR....    130,00"},
         {42, 8, "******"},
         {51, 85, "*******"},
         {63, 5, "4001"},
         {2, 86, ""}},
        {{2, 63, "XX"},
         {2, 86, "004001"},
         {7, 1, "5101-VENDA DE PRODUCAO"},
         {14, 63, ""},
         {22, 1, "DE TRANSPORTE ..... 130,00"},
         {23, 7, "P14"},
         {44, 82, "315,00"}}}},
      {"Amastel, the last of 25 items fills the second form",
       &Impressao_Nota_Avulsa_Amastel,
       25,
       {{{34, 7, "P13"}}, {{34, 7, "P25"}, {35, 28, ""}, {44, 82, "315,00"}}}},
      {"Nirvel, nine products",
       &Impressao_Nota_Avulsa_Nirvel,
       9,
       {{{16, 2, "4001-1"},
         {28, 7, "P08"},
         {29, 28, "A TRANSPORTAR....    80,00"},
         {35, 82, "*****"},
         {62, 5, "4001"}},
        {{1, 86, "004001"}, {21, 1, "DE TRANSPORTE ..... 80,00"}, {22, 7, "P09"}}}},
      {"Galdrin, twenty rows",
       &Impressao_Nota_Avulsa_Galdrin,
       20,
       {{{36, 14, "P19"}, {37, 28, "A TRANSPORTAR....    190,00"}, {43, 72, "*******************"}},
        {{8, 2, "VENDA DE PRODUCAO"},
         {15, 86, "10:00:00"},
         {18, 28, "DE TRANSPORTE ..... 190,00"},
         {19, 14, "P20"},
         {62, 5, ""}}}},
  };
  Titulo("77-1", 157.5, 45380);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A', NOTA_SAIDA = 4321");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 4000");
    db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = '77-1'");
    for (int i = 1; i <= c.itens; ++i) Produto((i < 10 ? "P0" : "P") + std::to_string(i), 10);
    ConferePaginas(Imprime(c.layout, false), c.paginas);
    EXPECT_EQ(Valor("SELECT NOTA_SAIDA || SITUACAO || UF FROM VORTA_MAT.NOTA_SAIDA"), "4001IMS");
    EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_RECEBER"), "4001-1");
    EXPECT_EQ(Valor("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA"), "4001");
  }
}

TEST_F(NotaAvulsaLayoutTest, AmastelHandsCompaniesThreeAndSevenToTheirPlantsForms) {
  Produto("CARNE", 300);
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) "
      "VALUES (3, 300), (7, 700)");
  struct Caso {
    int empresa;
    Posicao marca;
  };
  for (const Caso& c : std::vector<Caso>{{3, {1, 63, "XX"}}, {7, {8, 2, "VENDA DE PRODUCAO"}}}) {
    SCOPED_TRACE(c.empresa);
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A', CODIGO_EMPRESA = " +
            std::to_string(c.empresa));
    EXPECT_THROW(Imprime(&Impressao_Nota_Avulsa_Amastel, false), EAbort);
    ConferePosicoes(Impresso(rd.Texto()), {c.marca});
    EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "I");
  }
}

// Each line a product's observation takes counts toward the form, so that
// observations that fill the item area go on to another form instead of
// over the boxes below it; a product kept by lot and expiry date puts the
// packaging declaration in the foot box.
TEST_F(NotaAvulsaLayoutTest, AmastelCountsObservationLinesAndDeclaresPackagingForLotProducts) {
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, UTILIZA_LOTE_VALIDADE) VALUES (9, 'S')");
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
      "CODIGO_MATERIAL, OBSERVACAO) VALUES (501, 501, 'CARNE', 9, 'CONSERVAR RESFRIADO')");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'ENTREGAR PELA MANHA'");
  for (int i = 1; i <= 13; ++i) Produto((i < 10 ? "P0" : "P") + std::to_string(i), 10);
  const Impresso p = Imprime(&Impressao_Nota_Avulsa_Amastel, false);
  ConferePaginas(p, {{{22, 7, "P01"},
                      {23, 7, "CONSERVAR RESFRIADO"},
                      {34, 7, "P07"},
                      {35, 28, "A TRANSPORTAR....    70,00"},
                      {36, 7, ""}},
                     {{22, 1, "DE TRANSPORTE ..... 70,00"},
                      {23, 7, "CONSERVAR RESFRIADO"},
                      {24, 7, "P08"},
                      {34, 7, "P13"},
                      {35, 28, "A TRANSPORTAR....    130,00"}},
                     {{22, 1, "DE TRANSPORTE ..... 130,00"},
                      {23, 7, "CONSERVAR RESFRIADO"},
                      {54, 2, "Declaramos que o(s) produto(s) está(ao) adequadamente embala"},
                      {55, 2, " do(s) e acondicionado(s)"},
                      {54, 1, " "}}});
  EXPECT_EQ(p.Linha(3, 54).find("ENTREGAR"), std::string::npos);
}

TEST_F(NotaAvulsaLayoutTest, NirvelFillsTheServiceAreaAndListsTheTaxesWithheld) {
  db.exec("INSERT INTO VORTA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES (5, 'IRRF')");
  db.exec(
      "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, "
      "CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO) VALUES (900, 5, 1, 300, "
      "1.5, 4.5)");
  for (int i = 1; i <= 6; ++i) Servico("S0" + std::to_string(i), 50);
  ConferePaginas(Imprime(&Impressao_Nota_Avulsa_Nirvel, false),
                 {{{33, 2, "S01"}, {37, 2, "S05"}, {21, 28, "A TRANSPORTAR....    250,00"}},
                  {{21, 1, "DE TRANSPORTE ..... 250,00"},
                   {35, 2, "S06"},
                   {38, 82, "300,00"},
                   {53, 2, "RETENCAO CONFORME LEI 10833/2003"},
                   {54, 2, "IRRF"},
                   {54, 14, "1,50%"},
                   {54, 22, "      4,50"}}});
}

TEST_F(NotaAvulsaLayoutTest, VelmoraCarriesOverWithItsIpiColumnsAndTheFreightsWithheldIcms) {
  db.exec("DELETE FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA, "
      "PERCENTUAL_BASE, IMPRIME_FRETE_NOTA) VALUES (1, 3, 1, 10, 1)");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET FRETE = 1000, ALIQUOTA_FRETE = 12");
  for (int i = 1; i <= 15; ++i) Produto((i < 10 ? "P0" : "P") + std::to_string(i), 10);
  rd.TamanhoQteLinhas = 70;
  rd.TamanhoQteColunas = 170;
  ConferePaginas(Imprime(&Impressao_Nota_Avulsa_Velmora),
                 {{{8, 105, "XX"},
                   {28, 15, "P01"},
                   {28, 127, "     10,00"},
                   {28, 142, "12,00"},
                   {28, 148, "0,00"},
                   {41, 15, "P14"},
                   {42, 28, "A TRANSPORTAR....    140,00"},
                   {45, 148, "******"},
                   {68, 107, "004001"}},
                  {{7, 148, "004001"},
                   {27, 10, "DE TRANSPORTE .....  140,00"},
                   {28, 15, "P15"},
                   {58, 10, "VALOR DA PRESTACAO R$            1.000,00"},
                   {59, 10, "BASE DE CALCULO    R$              100,00"},
                   {60, 10, "ICMS A SER RETIDO  R$               12,00"},
                   {62, 10, "FAVOR DEVOLVER O CANHOTO"}}});
  EXPECT_EQ(rd.TamanhoQteColunas, 170);
  EXPECT_EQ(Valor("SELECT NOTA_SAIDA || SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "4001I");
  // Fourteen items fill the only form to the body's first line: the body
  // goes below the last item.
  db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE DESCRICAO = 'P15'");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'MERCADORIA RESFRIADA'");
  ConferePaginas(Imprime(&Impressao_Nota_Avulsa_Velmora),
                 {{{41, 15, "P14"}, {42, 9, "MERCADORIA RESFRIADA"}}});
}

// With controlled forms Amastel prints a note under its own number and only
// marks it printed; Velmora writes that number back to the note, its titles
// and its company's sequence.
TEST_F(NotaAvulsaLayoutTest, UnderControlledFormsANoteKeepsItsOwnNumber) {
  struct Caso {
    const char* nome;
    Layout layout;
    bool dialogoDaTela;
    Posicao numero;
    const char* titulo;
    const char* sequencia;
  };
  const std::vector<Caso> casos{
      {"Amastel", &Impressao_Nota_Avulsa_Amastel, false, {2, 86, "004321"}, "77-1", "4000"},
      {"Velmora", &Impressao_Nota_Avulsa_Velmora, true, {7, 148, "004321"}, "4321-1", "4321"},
  };
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 1");
  Titulo("77-1", 157.5, 45380);
  for (int i = 1; i <= 15; ++i) Produto("P" + std::to_string(i), 10);
  rd.TamanhoQteColunas = 170;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A', NOTA_SAIDA = 4321");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 4000");
    db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = '77-1'");
    ConferePosicoes(Imprime(c.layout, c.dialogoDaTela), {c.numero}, 2);
    EXPECT_EQ(Valor("SELECT NOTA_SAIDA || SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "4321I");
    EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_RECEBER"), c.titulo);
    EXPECT_EQ(Valor("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA"), c.sequencia);
    // A reprint leaves the database as it is.
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 4500");
    Imprime(c.layout, c.dialogoDaTela);
    EXPECT_EQ(Valor("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA"), "4500");
  }
}

TEST_F(NotaAvulsaLayoutTest, AmastelAndNirvelPrintFourOfANotesTitlesInTwoPairs) {
  struct Caso {
    const char* nome;
    Layout layout;
    std::vector<Posicao> titulos;
  };
  const std::vector<Caso> casos{
      {"Amastel",
       &Impressao_Nota_Avulsa_Amastel,
       {{17, 2, "4001-1"},
        {17, 17, "30/03/2024"},
        {17, 31, "         100,00"},
        {18, 2, "4001-2"},
        {17, 50, "4001-3"},
        {17, 65, "01/04/2024"},
        {17, 78, "         300,00"},
        {18, 50, "4001-4"}}},
      {"Nirvel, a line lower on the right",
       &Impressao_Nota_Avulsa_Nirvel,
       {{16, 2, "4001-1"}, {17, 2, "4001-2"}, {17, 50, "4001-3"}, {18, 50, "4001-4"}}},
  };
  Produto("CARNE", 300);
  for (int i = 1; i <= 5; ++i) Titulo("77-" + std::to_string(i), 100.0 * i, 45380 + i);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A', NOTA_SAIDA = 4321");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 4000");
    const Impresso p = Imprime(c.layout, false);
    ConferePosicoes(p, c.titulos);
    for (int l = 1; l <= 20; ++l) EXPECT_EQ(p.Linha(1, l).find("4001-5"), std::string::npos);
  }
}

// The foot boxes take a short text whole in the normal pitch and cut a
// longer one into condensed lines; Galdrin's box stays empty for a product
// kept by lot and expiry date, and its tax box shows zeros without tax 11.
TEST_F(NotaAvulsaLayoutTest, TheFootBoxesCutTheAdditionalObservationsAtTheirWidth) {
  struct Caso {
    const char* nome;
    Layout layout;
    size_t tamanho;
    std::vector<Posicao> posicoes;
  };
  const std::string a42(42, 'A');
  const std::vector<Caso> casos{
      {"Amastel, 42", &Impressao_Nota_Avulsa_Amastel, 42, {{54, 1, a42}, {55, 1, ""}}},
      {"Amastel, 43", &Impressao_Nota_Avulsa_Amastel, 43, {{54, 1, a42}, {55, 1, "B"}}},
      {"Galdrin, 41",
       &Impressao_Nota_Avulsa_Galdrin,
       41,
       {{52, 2, std::string(41, 'A')}, {52, 43, ""}, {43, 6, "0,00"}, {43, 21, "0,00"}}},
      {"Galdrin, 42", &Impressao_Nota_Avulsa_Galdrin, 42, {{52, 2, a42}, {53, 2, ""}}},
      {"Galdrin, 43", &Impressao_Nota_Avulsa_Galdrin, 43, {{52, 2, a42}, {53, 2, "B"}}},
  };
  Produto("CARNE", 300);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string texto = std::string(std::min<size_t>(c.tamanho, 42), 'A') +
                              std::string(c.tamanho > 42 ? c.tamanho - 42 : 0, 'B');
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = '" + texto + "'");
    ConferePosicoes(Imprime(c.layout, false), c.posicoes);
  }
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, UTILIZA_LOTE_VALIDADE) VALUES (9, 'S')");
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
      "CODIGO_MATERIAL, OBSERVACAO) VALUES (501, 501, 'CARNE', 9, 'CONSERVAR RESFRIADO')");
  ConferePosicoes(Imprime(&Impressao_Nota_Avulsa_Galdrin, false),
                  {{19, 5, "CONSERVAR RESFRIADO"}, {52, 2, ""}});
}

TEST_F(NotaAvulsaLayoutTest, NirvelPrintsALongServiceDescriptionWithoutAccentsOnThreeLines) {
  // Built in place: g++ 12 misreads a temporary's buffer in `string + "Ç"`.
  std::string s67(67, 'S'), t68(68, 'T');
  s67 += "Ç";
  t68 += "Ç";
  Servico(s67, 50);
  Servico(t68, 50);
  ConferePosicoes(
      Imprime(&Impressao_Nota_Avulsa_Nirvel, false),
      {{33, 2, s67}, {34, 2, std::string(68, 'T')}, {35, 2, "C"}, {36, 2, " "}, {53, 2, ""}});
}

TEST_F(NotaAvulsaLayoutTest, VelmoraFollowsTheCompanysParametersAndTheNotesTaxes) {
  struct Caso {
    const char* nome;
    std::string preparo;
    std::vector<Posicao> posicoes;
    std::string parametros = "";
  };
  const std::string corpo121(121, 'C');
  const std::vector<Caso> casos{
      {"no series mark for IMPRIME_TIPO_NOTA 2, the ICMS table below the carrier",
       "UPDATE VORTA_VEN.PARAMETROS SET IMPRIME_TIPO_NOTA = 2",
       {{8, 105, ""},
        {57, 10, "Nat. Op. Base Calculo dos PRODUTOS"},
        {58, 13, "5101"},
        {58, 25, "100,00"},
        {62, 10, "FAVOR DEVOLVER"}}},
      {"ICMS under substitution zeroes the own ICMS but for a soap maker",
       "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, "
       "CODIGO_TIPO_TRIBUTACAO, TIPO_IMPOSTO, BASE_CALCULO, VALOR_IMPOSTO) VALUES (900, 2, 1, 2, "
       "50, 9)",
       {{45, 26, "0,00 "}, {45, 85, "50,00"}, {45, 120, "9,00"}}},
      {"a body text of 121 characters on one line",
       "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = '" + corpo121 + "'",
       {{41, 9, corpo121}, {42, 9, ""}}},
      {"company 6 adds the ICMS base, company 60 the order",
       "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 60, SEQUENCIAL_PEDIDO = 77",
       {{62, 10, "FAVOR DEVOLVER"}, {69, 115, "Pedido No. - 77"}}},
      {"",
       "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 6",
       {{62, 10, "BASE ICMS(R$ 100,00)"}, {63, 10, "FAVOR DEVOLVER"}}},
      {"the additional observations below the freight's block",
       "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 1, OBSERVACOES_ADICIONAIS = 'ENTREGAR'",
       {{61, 10, "RESPONSAVEL PELO ICMS -"}, {62, 1, "ENTREGAR"}, {63, 10, "FAVOR DEVOLVER"}},
       "UPDATE VORTA_VEN.PARAMETROS SET PERCENTUAL_BASE = 10, IMPRIME_FRETE_NOTA = 1"},
  };
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 1");
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET IMPRIME_TIPO_NOTA = 1");
  TributacaoIcms({5101});
  Produto("CARNE", 300);
  rd.TamanhoQteColunas = 170;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(c.preparo);
    if (!c.parametros.empty()) db.exec(c.parametros);
    ConferePosicoes(Imprime(&Impressao_Nota_Avulsa_Velmora), c.posicoes);
  }
  db.exec("UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'SOAP'");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 1");
  ConferePosicoes(Imprime(&Impressao_Nota_Avulsa_Velmora), {{45, 26, "100,00"}});
}

// A failure anywhere in a note's run leaves it printed and numbered as a
// whole or not at all: its number, its titles and its company's sequence.
TEST_F(NotaAvulsaLayoutTest, ANoteIsNumberedWholeOrNotAtAll) {
  struct Caso {
    const char* nome;
    Layout layout;
    bool dialogoDaTela;
  };
  Produto("CARNE", 300);
  Titulo("77-1", 157.5, 45380);
  Lista();
  db.exec("DELETE FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0");
  db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 900)");
  rd.TamanhoQteColunas = 170;
  for (const Caso& c : std::vector<Caso>{{"Amastel", &Impressao_Nota_Avulsa_Amastel, false},
                                         {"Nirvel", &Impressao_Nota_Avulsa_Nirvel, false},
                                         {"Velmora", &Impressao_Nota_Avulsa_Velmora, true}}) {
    SCOPED_TRACE(c.nome);
    FaultedSave save;
    save.Name = c.nome;
    // As the host calls an export: what fails reaches the clerk.
    save.Save = [&] {
      if (c.dialogoDaTela) ui.expectFileDialog("TPrintDialog").confirm();
      Application().Dispatch([&] { c.layout(&Application(), &rd); });
    };
    ExpectWholeOrNothing(save);
  }
}

}  // namespace
}  // namespace vorta
