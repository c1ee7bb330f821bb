// The stand-alone note layouts printing a demo note of the list, read back
// from the printed pages, and what they leave in the database.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "layouts/avulsas/U_ImpressaoNotaAvulsaKantremoIlvaro.h"
#include "layouts/avulsas/U_ImpressaoNotaAvulsaZolvita.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Belquino.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Gorvane_Carvessi.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Pexaron.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

using Layout = void (*)(TComponent*, TRDprint*);

// The pages of a job, each a list of lines numbered from 1.
struct Impresso {
  std::vector<std::vector<std::u16string>> paginas;

  explicit Impresso(const std::string& texto) : paginas(1) {
    std::u16string linha;
    for (char16_t c : Utf8ToUtf16(texto)) {
      if (c == u'\f') {
        paginas.back().push_back(linha);
        linha.clear();
        paginas.emplace_back();
      } else if (c == u'\n') {
        paginas.back().push_back(linha);
        linha.clear();
      } else {
        linha += c;
      }
    }
    if (!linha.empty()) paginas.back().push_back(linha);
  }
  // The text of a page (1-based) at a line and column, as long as `tamanho`.
  std::string Em(size_t pagina, int linha, int coluna, size_t tamanho) const {
    if (pagina < 1 || pagina > paginas.size()) return "";
    const auto& p = paginas[pagina - 1];
    if (linha < 1 || static_cast<size_t>(linha) > p.size()) return "";
    const std::u16string& l = p[static_cast<size_t>(linha - 1)];
    if (static_cast<size_t>(coluna - 1) >= l.size()) return "";
    return Utf16ToUtf8(l.substr(static_cast<size_t>(coluna - 1), tamanho));
  }
  std::string Linha(size_t pagina, int linha) const { return Trim(Em(pagina, linha, 1, 1000)); }
};

std::string AlinhaDireitaTitulo(const std::string& t) {
  return std::string(20 - t.size(), ' ') + t;
}

struct Posicao {
  int linha, coluna;
  std::string texto;
};

class NotaAvulsaLayoutTest : public StandaloneTest {
 protected:
  NotaAvulsaLayoutTest() {
    db.exec(
        "UPDATE VORTA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 100, NOME = 'CLIENTE DEZ LTDA', "
        "ENDERECO = 'RUA A', NUMERO = '10', BAIRRO = 'CENTRO', CIDADE = 'DOURADOS', "
        "CEP = '79800000', UF = 'MS', FONE = '6733330000', RG_INSCRICAO = '283000001', "
        "CPF_CNPJ = '98.765.432/0001-10' WHERE ID_ENTIDADE = 100");
    db.exec(
        "UPDATE VORTA_FIN.CLIENTE SET CGC = '12345678000190', TIPO_PESSOA = 'J' "
        "WHERE CODIGO_CLIENTE = 10");
    db.exec(
        "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO) "
        "VALUES (5101, 'VENDA DE PRODUCAO')");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SITUACAO, DATA_EMISSAO, DATA_SAIDA, ORIGEM, CODIGO_INDICE, "
        "SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO, TIPO_FRETE, FRETE, "
        "TOTAL_PRODUTOS, VALOR_TOTAL, PESO_BRUTO, PESO_LIQUIDO, QUANTIDADE_VOLUMES, "
        "ESPECIE_VOLUMES) VALUES (900, 4321, 1, 10, 'A', 45366, 45367, 'M', 1, 30, 5101, 'F', "
        "15, 300, 315, 31.5, 30, 3, 'CAIXA')");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (1, 4000)");
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
        "DESCRICAO) VALUES (1, 'DP', 'DUPLICATA')");
  }

  void Produto(const std::string& descricao, double total, int codigo = 501) {
    ++item_;
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO ("
        "SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, DESCRICAO, QUANTIDADE, "
        "PESO, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, CODIGO_PRODUTO, ICMS, IPI) "
        "VALUES (" +
        std::to_string(item_) + ", 900, 'P', '" + descricao +
        "', 1, 10, " + std::to_string(total) + ", " + std::to_string(total) + ", 'KG', " +
        std::to_string(codigo) + ", 12, 0)");
  }
  void Servico(const std::string& descricao, double total, double irrf = 0) {
    ++item_;
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO ("
        "SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, DESCRICAO, QUANTIDADE, "
        "VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, IRRF, ISS) VALUES (" +
        std::to_string(item_) + ", 900, 'S', '" + descricao +
        "', 1, " + std::to_string(total) + ", " + std::to_string(total) + ", 'UN', " +
        std::to_string(irrf) + ", 5)");
  }
  void Titulo(const std::string& numero, double valor, double vencimento) {
    ++titulo_;
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
        "DATA_VENCIMENTO, SEQUENCIAL_ESPECIE_TITULO) VALUES (" +
        std::to_string(titulo_) + ", '" + numero + "', " + std::to_string(valor) + ", " +
        std::to_string(vencimento) + ", 1)");
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_NOTA_SAIDA) VALUES (" +
        std::to_string(titulo_) + ", 900)");
  }

  // The layout run as the host runs it, the print dialog confirmed.
  // Layouts that ask through RDprint's own dialog take its default answer.
  Impresso Imprime(Layout layout = &Impressao_Nota_Avulsa_Pexaron, bool dialogoDaTela = true) {
    Lista();
    db.exec("DELETE FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0");
    db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 900)");
    if (dialogoDaTela) ui.expectFileDialog("TPrintDialog").confirm();
    layout(&Application(), &rd);
    return Impresso(rd.Texto());
  }

  std::string Valor(const std::string& sql) { return db.value(sql).AsString(); }

  TRDprint rd;
  int item_ = 0, titulo_ = 0;
};

TEST_F(NotaAvulsaLayoutTest, APexaronNoteShowsItsHeaderItemsTotalsAndTablesWhereTheFormHasThem) {
  Produto("CARNE BOVINA", 100);
  Produto("COSTELA", 150);
  Produto("FIGADO", 50);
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
  for (const Posicao& e : posicoes)
    EXPECT_EQ(p.Em(1, e.linha, e.coluna, Utf8ToUtf16(e.texto).size()), e.texto)
        << e.linha << ":" << e.coluna;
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
  EXPECT_EQ(Valor("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA"), "4321");
}

TEST_F(NotaAvulsaLayoutTest, TheClientBlockFollowsThePersonTheTaxIdSourceAndTheRuralProperty) {
  struct Caso {
    const char* nome;
    const char* sql;
    const char* desfaz;
    std::vector<Posicao> posicoes;
  };
  db.exec("INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (55, 'MARACAJU', 'MS')");
  db.exec("INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('79150000', 55)");
  db.exec(
      "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, NUMERO, CEP, "
      "INSCRICAO_PRODUTOR) VALUES (3, 'FAZENDA BOA VISTA', 'KM 5', '79150000', 'PR-777')");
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
    for (const Posicao& e : c.posicoes)
      EXPECT_EQ(p.Em(1, e.linha, e.coluna, Utf8ToUtf16(e.texto).size()), e.texto)
          << e.linha << ":" << e.coluna;
    db.exec(c.desfaz);
  }
}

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
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    for (int i = 1; i <= c.produtos; ++i) Produto((i < 10 ? "P0" : "P") + std::to_string(i), 10);
    for (int i = 1; i <= c.servicos; ++i) Servico("S0" + std::to_string(i), 10);
    const Impresso p = Imprime();
    ASSERT_EQ(p.paginas.size(), c.paginas.size());
    for (size_t pg = 0; pg < c.paginas.size(); ++pg)
      for (const Posicao& e : c.paginas[pg])
        EXPECT_EQ(p.Em(pg + 1, e.linha, e.coluna, Utf8ToUtf16(e.texto).size()), e.texto)
            << "page " << pg + 1 << " at " << e.linha << ":" << e.coluna;
    EXPECT_EQ(p.Linha(c.paginas.size(), 69), "") << "the last page has no continued-form number";
  }
}

TEST_F(NotaAvulsaLayoutTest, LongDescriptionsWithheldTaxAndInstalmentsKeepToTheirRoom) {
  Produto(std::string(45, 'A') + std::string(45, 'B') + std::string(10, 'C'), 10);
  Produto("SEGUNDO", 10);
  Servico("CONSULTORIA", 1000, 2);
  Servico("MANUTENCAO", 1000, 2);
  for (int i = 1; i <= 5; ++i) Titulo("1-" + std::to_string(i), 10, 45370 + i);
  const Impresso p = Imprime();
  ASSERT_EQ(p.paginas.size(), 1u);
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

TEST_F(NotaAvulsaLayoutTest, WhatARunLeavesMarkedWhenItIsCancelledRefusedOrAReprint) {
  Produto("CARNE", 300);
  Titulo("77-1", 300, 45380);
  const char* situacao =
      "SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 900";
  const char* titulo = "SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_RECEBER";

  Lista();
  db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 900)");
  ui.expectFileDialog("TPrintDialog").cancel();
  Impressao_Nota_Avulsa_Pexaron(&Application(), &rd);
  EXPECT_FALSE(rd.Aberto());
  EXPECT_EQ(rd.PaginaAtual(), 0);
  EXPECT_EQ(Valor(situacao), "A");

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
  db.exec("INSERT INTO VORTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS) VALUES (1)");
  db.exec("UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET CODIGO_SITUACAO_TRIBUTARIA = '000'");
  db.exec("INSERT INTO VORTA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('MS', 'CO')");
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
      "SEQUENCIAL_GRUPO_ICMS) VALUES (501, 501, 'CARNE', 1)");
  ui.expectFileDialog("TPrintDialog").confirm();
  ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
  EXPECT_THROW(Impressao_Nota_Avulsa_Pexaron(&Application(), &rd), EAbort);
  EXPECT_EQ(Valor(situacao), "A") << "a refused note is not marked";
  EXPECT_EQ(Valor(titulo), "77-1");

  db.exec("DELETE FROM VORTA_VEN.ITEM_GRUPO_ICMS");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
  const Impresso p = Imprime();
  EXPECT_EQ(p.Em(1, 5, 100, 6), "004321") << "an already printed note prints again";
  EXPECT_EQ(Valor(titulo), "77-1") << "and keeps its titles' numbers";
  EXPECT_EQ(Valor("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA"), "4000");
}

TEST_F(NotaAvulsaLayoutTest, EachLayoutPrintsTheNoteOnItsOwnFormAndMarksIt) {
  struct Caso {
    const char* nome;
    Layout layout;
    bool dialogoDaTela;
    int linhas, colunas;
    std::vector<Posicao> posicoes;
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
  };
  Produto("CARNE", 300);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    const Impresso p = Imprime(c.layout, c.dialogoDaTela);
    EXPECT_EQ(rd.TamanhoQteLinhas, c.linhas);
    EXPECT_EQ(rd.TamanhoQteColunas, c.colunas);
    ASSERT_EQ(p.paginas.size(), 1u);
    for (const Posicao& e : c.posicoes)
      EXPECT_EQ(p.Em(1, e.linha, e.coluna, e.texto.empty() ? 1 : Utf8ToUtf16(e.texto).size()),
                e.texto)
          << e.linha << ":" << e.coluna;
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
  for (int i = 11; i <= 12; ++i) Produto("ITEM " + std::to_string(i), 10);
  Lista();
  db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 900)");
  ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
  EXPECT_THROW(ImpressaoNotaAvulsaZolvita(&Application(), &rd), EAbort);
  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "A");
}

TEST_F(NotaAvulsaLayoutTest, TheGorvanePlantFormsPlaceTitlesTheProducerAndKeepTwentyBodyLines) {
  struct Caso {
    const char* nome;
    Layout layout;
    std::vector<std::pair<int, int>> titulos;  // where each title's number stands
    int primeiroItem, caixa;
  };
  const std::vector<Caso> casos{
      {"Carvessi",
       &Impressao_Nota_Avulsa_Gorvane_Carvessi,
       {{17, 12}, {17, 79}, {18, 12}, {18, 79}, {19, 79}},
       22,
       55},
      {"Belquino",
       &Impressao_Nota_Avulsa_Gorvane_Belquino,
       {{17, 12}, {17, 79}, {18, 12}, {18, 79}},
       21,
       51},
  };
  db.exec("UPDATE VORTA_FIS.EMPRESA SET SIF = '777'");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'LOTE 5'");
  for (int i = 1; i <= 6; ++i) Titulo("T" + std::to_string(i), 10, 45370 + i);
  for (int i = 1; i <= 20; ++i) Produto("ITEM " + std::to_string(i), 10);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO > 20");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'T' || SEQUENCIAL_TITULO_RECEBER");
    const Impresso p = Imprime(c.layout, false);
    for (size_t t = 0; t < c.titulos.size(); ++t)
      EXPECT_EQ(p.Em(1, c.titulos[t].first, c.titulos[t].second, 2), "T" + std::to_string(t + 1));
    EXPECT_EQ(p.Linha(1, 19).find("T6"), std::string::npos);
    EXPECT_EQ(p.Em(1, c.primeiroItem, 16, 6), "ITEM 1");
    EXPECT_EQ(p.Em(1, c.primeiroItem + 19, 16, 7), "ITEM 20") << "twenty body lines fit";
    EXPECT_EQ(p.Em(1, c.caixa, 5, 48), "MERCADORIA PRODUZIDA POR FRIGORIFICO UM SIF 777");
    EXPECT_EQ(p.Em(1, c.caixa + 1, 5, 6), "LOTE 5");
    EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "I");

    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    Produto("ITEM 21", 10);
    Lista();
    db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 900)");
    ui.expectDlg(mtInformation, "A nota possui mais itens que o permitido!");
    EXPECT_THROW(c.layout(&Application(), &rd), EAbort);
    EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "A");
    db.exec("DELETE FROM VORTA.CLAUSULA_IN");
  }
}

TEST_F(NotaAvulsaLayoutTest, GorvaneHandsAPlantsSelectionToThePlantsForm) {
  struct Caso {
    int empresa;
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
  for (Caso c : {Caso{4, 96, true}, Caso{5, 96, true}, Caso{1, 86, false}}) {
    SCOPED_TRACE(c.empresa);
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'A', CODIGO_EMPRESA = " +
            std::to_string(c.empresa));
    if (c.aborta)
      EXPECT_THROW(Imprime(&Impressao_Nota_Avulsa_Gorvane, false), EAbort);
    else
      Imprime(&Impressao_Nota_Avulsa_Gorvane, false);
    EXPECT_EQ(rd.TamanhoQteLinhas, c.linhas);
    EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA"), "I") << "printed and marked";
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
  EXPECT_EQ(p.Em(1, 18, 107, 2), "T1");
  EXPECT_EQ(p.Em(1, 23, 107, 2), "T6");
  EXPECT_EQ(p.Linha(1, 25).find("T8"), std::string::npos) << "seven titles at most";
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

}  // namespace
}  // namespace vorta
