/*
 * Drives the queries, numbering blocks, printers and text helpers that printing layouts take from
 * the note list F_Nota_Faturada, against seeded rows. The fixture's constructor builds two
 * invoiced shipments and then a fresh list, whose components the tests fetch by name or as
 * members. The notes a layout query reads are passed through the database, as keys in
 * VORTA.CLAUSULA_IN, so the keys have to be in place before the query opens. Only the duplicata
 * test shows the screen, and it first discards the fixture's list.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "frame/RotinasClausulaIn.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/db/Database.h"
#include "platform/report/Extenso.h"
#include "platform/report/RDprint.h"

namespace vorta {
namespace {

// Romaneio 500 invoiced: note 5000 of order 5000 with one item of two lots,
// two titles of its own and an advance of the order without a note;
// romaneio 600 invoiced: note 6000 without titles, paid in 28 days.
class NotaFaturadaImpressaoTest : public InvoicingTest {
 protected:
  // The romaneios come first because the UPDATE statements that follow change rows which these two
  // calls put in place. Several of them have no WHERE and so reach note 5000 and note 6000 alike.
  NotaFaturadaImpressaoTest() {
    Romaneio(500, Estado::Faturado);
    Romaneio(600, Estado::Faturado);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_C'");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CIDADE, UF) "
        "VALUES (3, 'CLIENTE DEZ', 'DOURADOS', 'MS')");
    // The client's own city differs from its entity's, which tells the two sources apart:
    // Q_Imprime_Nota is expected to give DOURADOS, Q_Impressao_Duplicata CAMPO GRANDE. The freight
    // price further down is stored under the client's city.
    db.exec("UPDATE VORTA_FIN.CLIENTE SET ID_ENTIDADE = 3, CIDADE = 'CAMPO GRANDE', UF = 'MS'");
    db.exec(
        "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
        "VENCIMENTO_NOTA) VALUES (3, 'VENDA', 'A')");
    // Note 6000 has no title to take a due date from, so Q_DuplicataSemTitulo is expected to reach
    // kHoje + 28 through these 28 days.
    db.exec(
        "INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO, "
        "TOTAL_DIAS) VALUES (4, '28 DIAS', 28)");
    // With 100 on both notes, the sum over the notes handed over is 200, while a sum over one of
    // them would be 100.
    db.exec(
        "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 10, SEQUENCIAL_CATEGORIA_PEDIDO = 3, "
        "SEQUENCIAL_CONDICAO_PAGAMENTO = 4, DATA_EMISSAO = DATA_SAIDA, TIPO_FRETE = 'C', "
        "VALOR_TOTAL = 100, OBSERVACOES = 'ENTREGAR CEDO'");
    // Freight 'F' here stands against 'C' on the note, so a result shows which row it came from: 2
    // for the product's, "1" for the note's. The packing weight adds up per unit: 20 + 4 x 0.5
    // gives the gross 22 of Q_PesoNota.
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
        "DESCRICAO_FATURAMENTO, SEQUENCIAL_GRUPO_ICMS, TIPO_FRETE, PESO_EMBALAGEM) "
        "VALUES (1, 101, 'PICANHA', 1, 'F', 0.5)");
    // The ICMS group items are kept by region: the client's state is of the
    // Centre-West, and the order is of the note's category.
    db.exec(
        "INSERT INTO VORTA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('MS', "
        "'Mato Grosso do Sul', 'CO')");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 3");
    // The line break inside the observation is there on purpose: the queries have to return it as
    // the single line 'ICMS DIFERIDO'.
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, "
        "SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, ALIQUOTA_ICMS, OBSERVACAO) "
        "VALUES (1, 1, 3, 'CO', 12, 'ICMS' || CHR(13) || CHR(10) || 'DIFERIDO')");
    db.exec(
        "UPDATE VORTA_VEN.ITEM_GRUPO_ICMS SET MARGEM_VALOR_AGREGADO = 50, ALIQUOTA_INTERNA = 18");
    db.exec(
        "INSERT INTO VORTA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, CIDADE_DESTINO, "
        "UF_DESTINO, PRECO) VALUES (1, 1, 'CAMPO GRANDE', 'MS', 0.25)");
    // Only the first row may answer Q_VerificaPauta for table 7. The second belongs to that table
    // but has price 0, and the third has a price but belongs to table 8.
    for (const char* preco : {"(1, 7, 1, NULL, 15)", "(2, 7, 1, 4, 0)", "(3, 8, 1, NULL, 20)"})
      db.exec(std::string("INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, "
                          "SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, "
                          "SEQUENCIAL_CONDICAO_PAGAMENTO, PRECO) VALUES ") +
              preco);
    // The discount works as a percentage: 20 x 10 less 10% gives the 180 of Q_Item_Nota_DozuriZ,
    // and 4 units x 10 less 10% gives the 36 of Q_Item_Nota_Frig.
    db.exec(
        "UPDATE VORTA_VEN.ITEM_PEDIDO SET DESCONTO = 10, TIPO_UNIDADE_MEDIDA = 'U' "
        "WHERE SEQUENCIAL_ITEM_PEDIDO = 5000");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
        "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO) "
        "VALUES (1, 5000, 5000, 1, 4, 20, 10)");
    // The lots weigh 9 and 10, together 19, one less than the item's own 20. Q_Item_Nota has to
    // follow the lots, 19 x 10 = 190, where the item's weight would give 200.
    for (int lote : {1, 2})
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO, "
          "ID_ITEM_PEDIDO_LOTE, PESO) VALUES (1, :1, :2)",
          {{"1", lote}, {"2", 8 + lote}});
    db.exec(
        "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, "
        "CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, "
        "VALOR_IMPOSTO) VALUES (5000, '5101', 1, 1, 100, 12, 12)");
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, TIPO, "
        "IMPRESSAO_VENCIMENTO_FAT) VALUES (1, 'CA', 'O')");
    // Titles 1 and 2 add up to the note's 100. Title 3 hangs on the order alone, so it is missing
    // from the two rows of Q_Fatura but raises Q_ConfereTitulo to 40 + 60 + 25 = 125.
    Titulo(1, "5000-1", 5000, 40, kHoje + 30, "PAGAR EM CARTORIO");
    Titulo(2, "5000-2", 5000, 60, kHoje + 60, nullptr);
    Titulo(3, "ADT", Variant(), 25, kHoje, nullptr, 1);
    db.exec(
        "INSERT INTO VORTA_VEN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, "
        "SEQUENCIAL_NOTA_SAIDA, DOCUMENTO) VALUES (1, 3, 5000, '5000')");
    // The sequence starts above the 777 used by the numbering test, which therefore shows that the
    // block stores the number it is given and not the higher of the two.
    db.exec("INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, '1', 4999)");

    // A fresh list on the romaneio set above, in place of the invoicing screen's own.
    if (F_Nota_Faturada) F_Nota_Faturada->Free();
    F_Nota_Faturada = make<TF_Nota_Faturada>(&Application(), "F_Nota_Faturada");
  }

  // A 'CA' title of order 5000, of `nota` (null: of no note).
  void Titulo(int chave, const char* numero, const Variant& nota, double valor, double vencimento,
              const char* observacao, int adiantamento = 0) {
    // The current due date lies two days after the original one, so a result reveals which column
    // was read: title 1 gives kHoje + 30 in Q_Fatura and kHoje + 32 in Q_Duplicata_Vazodazo. A
    // null `observacao` is stored as an empty Variant.
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
        "DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, ID_ESPECIE_COBRANCA, TITULO_ADIANTAMENTO, "
        "OBSERVACAO) VALUES (:1, :2, :3, :4, :5, 1, :6, :7)",
        {{"1", chave},
         {"2", numero},
         {"3", valor},
         {"4", TDateTime(vencimento + 2)},
         {"5", TDateTime(vencimento)},
         {"6", adiantamento},
         {"7", observacao ? Variant(observacao) : Variant()}});
    // The link to order 5000 is written even when `nota` is null; that is how an advance still
    // counts among the order's titles.
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (:1, 5000, :2)",
        {{"1", chave}, {"2", nota}});
  }

  Variant Valor(const std::string& sql) { return db.value(sql); }
};

TEST_F(NotaFaturadaImpressaoTest, LayoutQueriesReadTheNotesHandedOver) {
  // Key 0 holds both notes and key 1 only note 5000. A query text that names CLAUSULA_IN itself
  // picks its key, one with parameters is bound to its note, and the rest get one of the three
  // endings below.
  for (double nota : {5000, 6000}) InsereClausulaIn(0, nota);
  InsereClausulaIn(1, 5000.0);
  // Three endings are needed because the query texts call the note table by different names: NS,
  // NOTA_SAIDA and nf. Each starts with a line break so that it cannot run into the last word of
  // the text, and sorts by note number, which puts note 5000 on the first record.
  const std::string notasDaChave0 =
      "\n   AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)"
      "\n ORDER BY NS.NOTA_SAIDA, 1";
  const std::string notasDaTabela =
      "\n AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE "
      "CHAVE = 0)\n ORDER BY NOTA_SAIDA.NOTA_SAIDA";
  // The duplicata layouts' own restriction, by the note table's name nf.
  const std::string duplicatasDaChave0 =
      "\nand nf.sequencial_nota_saida in ( SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0) "
      "\norder by nf.nota_saida";
  // What the layouts bind besides the note.
  const std::map<std::string, Variant> parametros = {
      {"SEQUENCIAL_NOTA_SAIDA", 5000}, {"SEQ_NOTA", 5000},
      {"sequencial_pedido", 5000},     {"tipo_frete", "C"},
      {"sequencial_produto", 1},       {"sequencial_tabela_preco", 7}};
  // `linhas` is the number of records after opening; the column values are compared on the first
  // record. A null `coluna2` skips the second comparison.
  struct Caso {
    const char* consulta;
    int linhas;
    const char* coluna;
    Variant valor;
    const char* coluna2 = nullptr;
    Variant valor2 = Variant();
  } casos[] = {
      // The entity's city under METODO_C; a note without carrier goes by itself.
      {"Q_Imprime_Nota", 2, "CIDADE", "DOURADOS", "RAZAO_SOCIAL_TRANSPORTADORA",
       "TRANSPORTES CINCO"},
      {"Q_Item_Nota", 1, "PESO", 19, "VALOR_TOTAL", 190},  // weight of the lots
      {"Q_Item_Nota_DozuriZ", 1, "VALOR_TOTAL", 180, "TIPO_FRETE", 2},
      // by unit, then the romaneio's seal as a text row
      {"Q_Item_Nota_Frig", 2, "VALOR_TOTAL", 36, "TOTAL_ITEM", 36},
      // the product's weight at its price, then the rows without a product
      {"Q_Item_Pedido", 2, "VALOR_TOTAL_PRODUTO", 200, "ID_ITEM_SAIDA_PRODUTO", 1},
      {"Q_Observacao", 2, "OBSERVACAO", "ENTREGAR CEDO"},
      {"Q_Observacao_DozuriZ", 1, "OBSERVACAO", "ICMS DIFERIDO"},
      {"Q_ObservacaoVazodazo", 1, "OBSERVACAO", "ICMS DIFERIDO"},
      {"Q_Obs_Amastel", 1, "OBSERVACAO", "ENTREGAR CEDO"},
      {"Q_Frete", 1, "PRECO", 0.25, "TIPO_FRETE", "C"},
      {"Q_VerificaPauta", 1, "PRECO", 15},  // of its table, above 0
      {"Q_Nota_Farinha", 1, "TOTAL", 200, "TIPO_FRETE", 2},
      {"Q_Resumo", 1, "VALOR_IMPOSTO", 12, "QUANTIDADE", 1},
      {"Q_Fatura", 2, "NUMERO_TITULO", "5000-1", "DATA_VENCIMENTO", TDateTime(kHoje + 30)},
      {"Q_TituloNota", 2, "VENCIMENTO", "C/APRES.", "TOTAL", 100},
      {"Q_PesoNota", 1, "PESO_LIQUIDO", 20, "PESO_BRUTO", 22},
      {"Q_PesquisaEmpresa", 1, "UF_NOTA", "MS"},
      {"Q_Impressao_Duplicata", 2, "NOTA_SAIDA", 5000, "CIDADE", "CAMPO GRANDE"},
      {"Q_DuplicataSemTitulo", 1, "NOTA_SAIDA", 6000, "DATA_VENCIMENTO", TDateTime(kHoje + 28)},
      {"Q_Impressao_Duplicata_Amastel", 2, "VALOR", 40, "RAZAO_SOCIAL", "CLIENTE DEZ"},
      {"Q_Titulo_Observacao", 1, "OBSERVACAO", "PAGAR EM CARTORIO"},
      {"Q_Impressao_Duplicata_DozuriZ", 2, "DATA_VENCIMENTO", TDateTime(kHoje + 30)},
      {"Q_Duplicata_Vazodazo", 2, "VALOR", 40, "DATA_VENCIMENTO", TDateTime(kHoje + 32)},
      // The sums cover every note handed over.
      {"Q_Exportacao_Frete_Velmora", 2, "SOMA_VALOR_TOTAL", 200, "TIPO_FRETE", "1"},
      {"Q_SomaPesoNotas", 1, "PESO", 20},
      // The order's titles count whatever note they belong to, the advance too.
      {"Q_ConferePedido", 1, "VALOR_1", 100},
      {"Q_ConfereTitulo", 1, "VALOR_1", 125, "VALOR", 125},
  };
  // Copied before the loop, which rewrites the SQL text of several components, so the checks at
  // the end look at the text as the list kept it.
  const std::string textoCriacao = F_Nota_Faturada->sql_impressao;
  // Only note 5000 gets a carrier. The first record of Q_Imprime_Nota then shows that carrier's
  // name, and the last one, note 6000, shows what is printed without a carrier.
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 5 "
      "WHERE SEQUENCIAL_NOTA_SAIDA = 5000");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.consulta);
    auto* q = F_Nota_Faturada->FindComponent<TQuery>(c.consulta);
    ASSERT_NE(q, nullptr);
    q->Close();
    // Each bind is looked up by its exact name, upper and lower case included. `at` throws for a
    // name that is not in the map, so a parameter added to a query fails here instead of going out
    // without a value.
    for (int i = 0; i < q->Params.Count(); ++i)
      q->Params[i].SetValue(parametros.at(q->Params[i].Name()));
    // A text that already has parameters or names CLAUSULA_IN is restricted by itself; an ending
    // on top would filter it twice or come after its own ORDER BY.
    if (q->Params.Count() == 0 && q->SQL.Text().find("CLAUSULA_IN") == std::string::npos)
      // as the layouts restrict it; the note layouts' base names the note table itself
      q->SQL.SetText(q->SQL.Text() + (std::string(c.consulta) == "Q_Imprime_Nota" ? notasDaTabela
                                      : q->SQL.Text().find("NOTA_SAIDA nf") != std::string::npos
                                          ? duplicatasDaChave0
                                          : notasDaChave0));
    q->Open();
    EXPECT_EQ(q->RecordCount(), c.linhas);
    EXPECT_EQ(q->FieldByName(c.coluna)->Value(), c.valor);
    if (c.coluna2) {
      EXPECT_EQ(q->FieldByName(c.coluna2)->Value(), c.valor2);
    }
    // The expected columns above belong to the first record; the special cases below check the
    // last one, where the seal row, the joined observation and the note without a carrier are
    // found.
    q->Last();
    if (std::string(c.consulta) == "Q_Item_Nota_Frig") {
      EXPECT_EQ(q->FieldByName("TIPO")->AsInteger(), 3);
      EXPECT_TRUE(q->FieldByName("CODIGO_PRODUTO")->IsNull());
      EXPECT_THAT(q->FieldByName("DESCRICAO")->AsString(),
                  ::testing::StartsWith("NUMERO DO LACRE..........:  "));
    }
    if (std::string(c.consulta) == "Q_Observacao") {
      EXPECT_EQ(q->FieldByName("OBSERVACAO")->AsString(), "ICMS DIFERIDO");  // one line
    }
    if (std::string(c.consulta) == "Q_Imprime_Nota") {
      EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")->AsString(), "O PROPRIO");
      EXPECT_EQ(q->FieldByName("FRETE_CONTA")->AsString(), "1");
      EXPECT_EQ(q->FieldByName("TIPO_FRETE")->AsString(), "1");  // CIF, not the raw 'C'
      EXPECT_EQ(q->FieldByName("NOME_CLIENTE")->AsString(), "10 - CLIENTE DEZ");
      EXPECT_EQ(q->FieldByName("CGC_TRANSPORTADORA")->AsString(), ".");
    }
  }
  // The layouts start from the text kept at creation.
  EXPECT_EQ(textoCriacao.find("ORDER BY NS.NOTA_SAIDA"), std::string::npos);
  // The ending for this text filters on NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, which is valid only
  // while the base text gives the table that name. It also must not bring its own ORDER BY, since
  // the layouts append a condition to it.
  EXPECT_NE(textoCriacao.find("FROM VORTA_MAT.NOTA_SAIDA NOTA_SAIDA"), std::string::npos);
}

TEST_F(NotaFaturadaImpressaoTest, PrintingANoteNumbersItAndRenumbersItsOrdersTitles) {
  // `especie` doubles as a switch: null means that the block has no series and species parameters.
  // It then writes series 1 by itself and leaves the species empty.
  struct Caso {
    const char* bloco;
    const char* serie;
    const char* especie;
    const char* adiantamento;  // the order's title of no note
    const char* documento;     // the entity's current account
  } casos[] = {
      {"Q_Atualiza_NotaC", "2", "NFE", "777", "777"},
      {"Q_Atualiza_Nota", "1", nullptr, "ADT", "5000"},  // advances keep their number
  };
  TDatabase* banco = Session().FindDatabase("Data_Base");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.bloco);
    // Series and species are emptied before each case, so the text compared further down shows
    // what this block wrote and nothing left by the case before.
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G', SERIE = NULL, ESPECIE = NULL");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = NULL");
    auto* q = F_Nota_Faturada->FindComponent<TQuery>(c.bloco);
    q->Close();
    if (c.especie) {
      q->ParamByName("serie").SetAsString(c.serie);
      q->ParamByName("especie").SetAsString(c.especie);
    }
    q->ParamByName("nota").SetAsFloat(777);
    q->ParamByName("sequencial_nota_saida").SetAsFloat(5000);
    q->ParamByName("sequencial_pedido").SetAsFloat(5000);
    q->ParamByName("empresa").SetAsFloat(1);
    // The block joins the print's transaction: rolled back, it leaves
    // nothing; committed, everything.
    banco->StartTransaction();
    q->ExecSQL();
    banco->Rollback();
    EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")
                  .AsString(),
              "G");
    banco->StartTransaction();
    q->ExecSQL();
    banco->Commit();

    // NVL makes an empty species visible as '-', which would otherwise vanish in the joined text.
    // The first case gives I/2/NFE/777, the second I/1/-/777.
    EXPECT_EQ(Valor("SELECT SITUACAO || '/' || SERIE || '/' || NVL(ESPECIE, '-') || '/' || "
                    "NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 5000")
                  .AsString(),
              std::string("I/") + c.serie + "/" + (c.especie ? c.especie : "-") + "/777");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 5000 "
                    "AND TRUNC(DATA_IMPRESSAO_NOTA) = TRUNC(SYSDATE)")
                  .AsInteger(),
              1);
    // Only the part before the dash is replaced: 5000-2 becomes 777-2, and the instalment suffix
    // stays.
    EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_RECEBER "
                    "WHERE SEQUENCIAL_TITULO_RECEBER = 2")
                  .AsString(),
              "777-2");
    EXPECT_EQ(Valor("SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_RECEBER "
                    "WHERE SEQUENCIAL_TITULO_RECEBER = 3")
                  .AsString(),
              c.adiantamento);
    EXPECT_EQ(Valor("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA").AsInteger(), 777);
    EXPECT_EQ(Valor("SELECT DOCUMENTO FROM VORTA_VEN.CONTA_CORRENTE_ENTIDADE").AsString(),
              c.documento);
    // Another order's note stays as it was.
    EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 6000")
                  .AsString(),
              "G");
    // The first block has turned the advance and the account document into 777. Both go back to
    // their seeded values, because the second case expects them untouched.
    db.exec(
        "UPDATE VORTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'ADT' "
        "WHERE SEQUENCIAL_TITULO_RECEBER = 3");
    db.exec("UPDATE VORTA_VEN.CONTA_CORRENTE_ENTIDADE SET DOCUMENTO = '5000'");
  }
}

// The duplicata layouts start from the text the screen picks when shown.
TEST_F(NotaFaturadaImpressaoTest, ShowingPicksTheDuplicataQueryOfTheShipment) {
  // The last row meets three conditions at once: branch FRIG, commission type 3 and distribution
  // 'C'. The first two alone would lead to other queries, so it proves that distribution is looked
  // at first.
  struct Caso {
    const char* ramo;
    const char* distribuir;
    int tipoComissao;  // of the order's representative
    const char* consulta;
  } casos[] = {
      {"COME", "N", 3, "Q_Impressao_Duplicata"},
      {"FRIG", "N", 1, "Q_Impressao_Duplicata_DozuriZ"},
      {"SOAP", "N", 3, "Q_DuplicataSemTitulo"},  // commissioned: notes without titles
      {"FRIG", "C", 3, "Q_Duplicata_Vazodazo"},  // distributed shipments win
  };
  db.exec(
      "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, ALTERAR_NOTA_SAIDA) "
      "VALUES (1, 'VORTA', 1)");
  db.exec("INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE) VALUES (9)");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 9");
  // The invoicing screen creates its own list.
  F_Nota_Faturada->Free();
  // Free has destroyed the list, and clearing the global keeps it from pointing at the dead object
  // while the invoicing screen starts.
  F_Nota_Faturada = nullptr;
  TF_Faturamento& faturamento = FaturamentoNoRomaneio(500);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.consulta);
    db.exec("UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = :1 WHERE CODIGO_EMPRESA = 1",
            {{"1", c.ramo}});
    db.exec("UPDATE VORTA_VEN.ROMANEIO SET DISTRIBUIR = :1", {{"1", c.distribuir}});
    db.exec("UPDATE VORTA_FIN.REPRESENTANTE SET ID_TIPO_COMISSAO = :1", {{"1", c.tipoComissao}});
    // The romaneio list is reopened after the three updates and before Show, so the choice is made
    // from this case's values. The Close at the end of the loop lets the next Show make the choice
    // again.
    faturamento.ReabreListaRomaneios(500);
    F_Nota_Faturada->Show();
    EXPECT_EQ(F_Nota_Faturada->sql_impressao_duplicata,
              F_Nota_Faturada->FindComponent<TQuery>(c.consulta)->SQL.Text());
    EXPECT_EQ(F_Nota_Faturada->SQL_Somas, F_Nota_Faturada->Q_SomaPesoNotas->SQL.Text());
    F_Nota_Faturada->Close();
  }
}

TEST_F(NotaFaturadaImpressaoTest, LayoutsFindTheirPrinters) {
  auto* f = F_Nota_Faturada;
  // Each printer has to exist, open and accept text on its own. The duplicata printer must also be
  // a separate object from the note printer, or the two outputs would end up in one report.
  for (TRDprint* p :
       {f->RDprint, f->RDprint1, f->RDprint2, f->RDprint3, f->RDprint4, f->RDPrintDup}) {
    ASSERT_NE(p, nullptr);
    p->Abrir();
    p->Imp(1, 1, "NOTA");
  }
  EXPECT_NE(f->RDprint, f->RDPrintDup);
  EXPECT_EQ(f->RDprint4->PaginaAtual(), 1);
}

TEST_F(NotaFaturadaImpressaoTest, LayoutsFindTheirDialogWordsAndTextFile) {
  auto* f = F_Nota_Faturada;
  EXPECT_EQ(f->FindComponent("PrintDialog1"), f->PrintDialog1);
  ASSERT_EQ(f->FindComponent("Extenso1"), f->Extenso1);
  // The amount covers thousands, hundreds and cents in one go, and fixes the wording "Hum mil" and
  // the comma after it.
  f->Extenso1->Value = 1234.75;
  EXPECT_EQ(f->Extenso1->Text(),
            "Hum mil, duzentos e trinta e quatro reais e setenta e cinco centavos");

  // The file is closed before it is read back, because text still in the stream's buffer would not
  // be in the file yet.
  auto arquivo = std::filesystem::temp_directory_path() / "nota_faturada_F.txt";
  f->F.open(arquivo);
  f->F << "NOTA\n";
  f->F.close();
  std::ifstream lido(arquivo);
  std::string linha;
  std::getline(lido, linha);
  EXPECT_EQ(linha, "NOTA");
  std::filesystem::remove(arquivo);
}

}  // namespace
}  // namespace vorta
