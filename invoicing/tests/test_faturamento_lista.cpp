// The invoicing list's derived columns, as the romaneios, their orders, carrier
// and the sales parameters make them.
#include <gtest/gtest.h>

#include "invoicing/U_Faturamento.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/db/Query.h"

using namespace vorta;

namespace {

using Estado = InvoicingTest::Estado;

// One row of the table: how to change the romaneio, which list column to read, and the text it
// must then show. An empty preparo checks the column for a romaneio left as the fixture made it.
struct Caso {
  const char* preparo;  // statements separated by ";", run on romaneio 900 (order 9000)
  // Some preparations appear twice with another column. The order with nothing to invoice must
  // leave NOTAS_FISCAIS at 1 and NOTAS_IMPRESSAS at 0, although its own note is marked as printed.
  const char* coluna;
  // Compared as text, numbers included. For TOTAL_FRETE_ROMANEIO, a rate of 1.5 times a vehicle
  // capacity of 20, plus an additional expense of 4 on the order, gives "34". An empty text is
  // expected where the romaneio has no carrier, no region or no monitoring layout.
  const char* esperado;
};

// Adds the table's parameter to the shared fixture. The database and the screen come from
// InvoicingTest, and each case runs on an object of its own.
class ListaFaturamento : public InvoicingTest, public ::testing::WithParamInterface<Caso> {
 protected:
  // Reads one column of one romaneio from a freshly searched list. The value is returned as a
  // Variant, and the caller turns it into text.
  Variant Coluna(TF_Faturamento& f, int romaneio, const char* coluna) {
    // Calls the search handler directly, so the list is read again with the filters as they stand
    // now. A box ticked after the screen opened is therefore taken into account.
    f.b_executaClick(nullptr);
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
    // cannot be used in a function that returns one. If the romaneio is missing, the test is
    // already marked as failed when the next line reads whatever row is current.
    EXPECT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(romaneio)));
    return f.Q_Romaneio->FieldByName(coluna)->Value();
  }
};

// The CT-e cases use small counts on purpose. With the integration on, three platform rows give
// QTD_CTE 2, since the third has no access key, and of K1 and K2 only the one in situation 'A'
// counts as authorised. Without it, the count comes from the CT-e trips that carry the romaneio's
// notes. For the wholesaler column, client and representative must share an entity: 70 with 70
// gives 1, 70 with 71 gives 0.
const Caso kCasos[] = {
    {"INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, TIPO) VALUES (1, 'CO');"
     "UPDATE VORTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 1",
     "QUANTIDADE_BOLETOS", "1"},
    {"INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, TIPO) VALUES (1, 'CO');"
     "UPDATE VORTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 1",
     "QUANTIDADE_DUPLICATAS", "0"},
    {"INSERT INTO VORTA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, COMPOSICAO) VALUES (1, 'R');"
     "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, "
     "ID_TIPO_COMISSAO) VALUES (7, 70, 1);"
     "UPDATE VORTA_FIN.CLIENTE SET ID_ENTIDADE = 70;"
     "UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 7",
     "VAZODAZO", "1"},
    // The representative is another entity: not a wholesaler order.
    {"INSERT INTO VORTA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, COMPOSICAO) VALUES (1, 'R');"
     "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, "
     "ID_TIPO_COMISSAO) VALUES (7, 71, 1);"
     "UPDATE VORTA_FIN.CLIENTE SET ID_ENTIDADE = 70;"
     "UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 7",
     "VAZODAZO", "0"},
    {"INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, CAPACIDADE_CARGA) VALUES (3, 20);"
     "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_VEICULO = 3, VALOR_FRETE = 1.5;"
     "UPDATE VORTA_VEN.PEDIDO SET DESPESA_ADICIONAL = 4",
     "TOTAL_FRETE_ROMANEIO", "34"},
    {"UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1;"
     "INSERT INTO VORTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, "
     "CTE_CHAVE_ACESSO, CTE_SITUACAO, INTEGRADO) VALUES (1, 900, 'K1', 'A', 1);"
     "INSERT INTO VORTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, "
     "CTE_CHAVE_ACESSO, CTE_SITUACAO, INTEGRADO) VALUES (2, 900, 'K2', 'P', 0);"
     "INSERT INTO VORTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, "
     "INTEGRADO) VALUES (3, 900, 0)",
     "QTD_CTE", "2"},
    {"UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1;"
     "INSERT INTO VORTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, "
     "CTE_CHAVE_ACESSO, CTE_SITUACAO, INTEGRADO) VALUES (1, 900, 'K1', 'A', 1);"
     "INSERT INTO VORTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, "
     "CTE_CHAVE_ACESSO, CTE_SITUACAO, INTEGRADO) VALUES (2, 900, 'K2', 'P', 0)",
     "QTD_CTE_AUTORIZADOS", "1"},
    {"INSERT INTO VORTA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, "
     "INTEGRADO) VALUES (2, 900, 0)",
     "SITUACAO_MULTI_CTE", "Pendente"},
    {"", "SITUACAO_MULTI_CTE", "Integrado"},
    // Without the platform, the carrier's CT-e of the romaneio's notes.
    {"INSERT INTO VORTA_FIS.CTE (ID_CTE, SITUACAO) VALUES (1, 'A');"
     "INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (1, 1);"
     "INSERT INTO VORTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM, SEQUENCIAL_NOTA_SAIDA) "
     "VALUES (1, 9000)",
     "QTD_CTE", "1"},
    // A master counts the CT-e of its child's notes.
    {"INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, "
     "SEQUENCIAL_ROMANEIO_MESTRE) VALUES (901, 1, 900);"
     "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SITUACAO, SEQUENCIAL_ROMANEIO) "
     "VALUES (9010, 'F', 901);"
     "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, ORIGEM) "
     "VALUES (9010, 9010, 'A');"
     "INSERT INTO VORTA_FIS.CTE (ID_CTE, SITUACAO) VALUES (1, 'A');"
     "INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (1, 1);"
     "INSERT INTO VORTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM, SEQUENCIAL_NOTA_SAIDA) "
     "VALUES (1, 9010)",
     "QTD_CTE_AUTORIZADOS", "1"},
    // An order with nothing to invoice is not counted, nor are its notes.
    {"INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SITUACAO, SEQUENCIAL_ROMANEIO) "
     "VALUES (9001, 'F', 900);"
     "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
     "QUANTIDADE_FATURAR) VALUES (9001, 9001, 0);"
     "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO, "
     "ORIGEM) VALUES (9001, 9001, 'I', 'A')",
     "NOTAS_FISCAIS", "1"},
    {"INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SITUACAO, SEQUENCIAL_ROMANEIO) "
     "VALUES (9001, 'F', 900);"
     "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
     "QUANTIDADE_FATURAR) VALUES (9001, 9001, 0);"
     "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO, "
     "ORIGEM) VALUES (9001, 9001, 'I', 'A')",
     "NOTAS_IMPRESSAS", "0"},
    {"UPDATE VORTA_VEN.TRANSPORTADORA SET GERA_MDFE_AUTOMATICO = 1", "GERA_MDFE_AUTOMATICO", "Sim"},
    {"UPDATE VORTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = NULL", "GERA_MDFE_AUTOMATICO", ""},
    {"INSERT INTO VORTA_FIS.MDFE (ID_MDFE, SEQUENCIAL_ROMANEIO) VALUES (44, 900)", "ID_MDFE", "44"},
    {"UPDATE VORTA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'P';"
     "UPDATE VORTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '2'",
     "MONITORAMENTO", "Viagem em Liberacao"},
    {"UPDATE VORTA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'T';"
     "UPDATE VORTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '9'",
     "MONITORAMENTO", "Pendente"},
    // "X": sent only when the trip, its deliveries, its NF-e and their items carry
    // the platform's ids; here one item was not sent.
    {"UPDATE VORTA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'X';"
     "UPDATE VORTA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = 'V';"
     "UPDATE VORTA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = 'E';"
     "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, "
     "ID_INTEGRACAO_MONITORAMENTO) VALUES (1, 'A', 7);"
     "INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, "
     "ID_INTEGRACAO_MONITORAMENTO) VALUES (1, 1, 8);"
     "INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL) VALUES (2, 1);"
     "UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 1",
     "MONITORAMENTO", "Pendente"},
    // A cancelled NF-e is never sent and does not hold the romaneio back.
    {"UPDATE VORTA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'X';"
     "UPDATE VORTA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = 'V';"
     "UPDATE VORTA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = 'E';"
     "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, "
     "ID_INTEGRACAO_MONITORAMENTO) VALUES (1, 'A', 7);"
     "INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, "
     "ID_INTEGRACAO_MONITORAMENTO) VALUES (1, 1, 8);"
     "UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 1;"
     "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO) VALUES (2, 'C');"
     "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
     "ID_NOTA_FISCAL, ORIGEM) VALUES (9002, 9000, 2, 'A')",
     "MONITORAMENTO", "Enviada"},
    {"", "MONITORAMENTO", ""},
    // The carrier's own code and name, and the romaneio's sales region.
    {"UPDATE VORTA_VEN.TRANSPORTADORA SET CODIGO_TRANSPORTADORA = 51", "CODIGO_TRANSPORTADORA",
     "51"},
    {"", "NOME_TRANSPORTADORA", "TRANSPORTES CINCO"},
    {"UPDATE VORTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = NULL", "NOME_TRANSPORTADORA", ""},
    {"INSERT INTO VORTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (3, 'NORTE');"
     "INSERT INTO VORTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (4, 'SUL');"
     "UPDATE VORTA_VEN.ROMANEIO SET SEQUENCIAL_REGIAO_VENDA = 4",
     "DESCRICAO_REGIAO_VENDA", "SUL"},
    {"", "DESCRICAO_REGIAO_VENDA", ""},
    // A romaneio whose load was transshipped is still listed and says so.
    {"UPDATE VORTA_VEN.ROMANEIO SET POSSUI_ROMANEIO_TRANSBORDO = 1", "POSSUI_ROMANEIO_TRANSBORDO",
     "1"},
};

// The order of the steps matters: the romaneio must exist before the statements change it, and the
// statements must run before the screen opens, since several of them set sales parameters.
TEST_P(ListaFaturamento, DerivedColumnFollowsTheRomaneiosOrdersCarrierAndParameters) {
  const Caso& c = GetParam();
  // Brings order 9000 and note 9000 with it. As this is the only romaneio at that point, many
  // statements in the table can do without a WHERE; those that add a second order or note do so
  // with an INSERT.
  Romaneio(900, Estado::Faturado);
  std::string sql = c.preparo;
  // For "A;B" the first turn has i = 0 and j = 1 and runs "A"; the second has i = 2 and j = 3 and
  // runs "B"; i = 4 then ends the loop. An empty preparo runs nothing, and a closing ";" adds no
  // empty statement.
  for (size_t i = 0; i < sql.size();) {
    size_t j = sql.find(';', i);
    // The last statement has no ";" after it. Left at npos, j + 1 would wrap to 0 and the loop
    // would start over from the first statement.
    if (j == std::string::npos) j = sql.size();
    db.exec(sql.substr(i, j - i));
    i = j + 1;
  }
  TF_Faturamento& f = Abre();
  // An invoiced romaneio is listed only with this box ticked. The click comes before Coluna, whose
  // search then picks it up.
  f.cbFaturados->userClick();
  // The monitoring cases show that the layout decides how a trip is judged: 'P' turns status '2'
  // into "Viagem em Liberacao", 'T' shows status '9' as "Pendente", and 'X' goes by the stored
  // ids, where one item without an id is enough for "Pendente". The statements are printed on
  // failure because the column alone does not tell the cases apart.
  EXPECT_EQ(Coluna(f, 900, c.coluna).AsString(), c.esperado) << c.coluna << " / " << c.preparo;
}

INSTANTIATE_TEST_SUITE_P(Casos, ListaFaturamento, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                           // Several cases check the same column, MONITORAMENTO among them, so the
                           // index is passed along: GoogleTest refuses two cases of the same name.
                           return NomeDoCaso(info.param.coluna, info.index);
                         });

// The clerk reads the list by these captions, in this order; the hidden columns
// carry what the buttons read from the ticked row.
TEST_F(InvoicingTest, ListColumnsInTheirOrderWithTheHiddenOnesLast) {
  TF_Faturamento& f = Abre();
  TcxGridDBTableView* v = f.grdRomaneioDBTableView1;
  std::vector<std::string> visiveis, ocultas;
  // Starts at 1, so the grid's first column is in neither list. A column put in front of it would
  // shift everything by one and show up here.
  for (int i = 1; i < v->ColumnCount(); ++i) {
    TcxGridDBColumn* c = v->Columns(i);
    // Visible columns are noted by caption, which is what the user sees, and hidden ones by field
    // name, which is what code reading the row depends on.
    if (c->Visible)
      visiveis.push_back(c->Caption);
    else
      ocultas.push_back(c->DataBinding.FieldName);
  }
  // Captions are compared character by character, including the space at the end of "CTes ". A
  // renamed, moved, added or newly hidden column has to be changed here too.
  const std::vector<std::string> kVisiveis = {"Romaneio",
                                              "Rom. Mestre",
                                              "Transbordo",
                                              "Placa",
                                              "Data",
                                              "Data Faturamento",
                                              "Pedido",
                                              "Notas Fiscais",
                                              "Notas Autorizadas",
                                              "CTes ",
                                              "CTes Autorizados",
                                              "Boletos",
                                              "Duplicatas",
                                              "Região de Venda",
                                              "Observações",
                                              "Transportadora",
                                              "Razão Social",
                                              "MDFe Automático"};
  EXPECT_EQ(visiveis, kVisiveis);
  // "Multi CTe" and "Monitoramento" stay hidden until the parameters show them.
  const std::vector<std::string> kOcultas = {"SITUACAO_MULTI_CTE",
                                             "MONITORAMENTO",
                                             "TIPO_ROMANEIO",
                                             "LIBERADO",
                                             "LOCAL_EXPEDICAO",
                                             "CODIGO_MODALIDADE_FRETE",
                                             "CODIGO_VEICULO",
                                             "CODIGO_MOTORISTA",
                                             "ID_MDFE",
                                             "RM"};
  EXPECT_EQ(ocultas, kOcultas);
}

// The detail screen's save writes the row back through the list's update
// statement: transport and release columns, never the romaneio's remarks.
TEST_F(InvoicingTest, ListRowWritesBackOnlyItsTransportAndReleaseColumns) {
  // A pending romaneio is listed as soon as the screen opens, so no filter has to be set before it
  // is looked up.
  Romaneio(700, Estado::Pendente);
  TF_Faturamento& f = Abre();
  TQuery& q = *f.Q_Romaneio;
  ASSERT_TRUE(q.Locate("SEQUENCIAL_ROMANEIO", Variant(700)));
  q.Edit();
  q.FieldByName("NUMERO_LACRE")->SetAsString("L-700");
  q.FieldByName("PLACA_CARRETA")->SetAsString("CAR0001");
  q.FieldByName("USUARIO_LIBERACAO_FATURAMENTO")->SetAsString("FATURISTA");
  q.FieldByName("DATA_LIBERACAO_FATURAMENTO")->SetAsDateTime(TDateTime(kHoje));
  // Changed in the list row on purpose, although it must not be stored: the count below asks for
  // OBSERVACOES to be still null in the table.
  q.FieldByName("OBSERVACOES")->SetAsString("mudada na lista");
  q.Post();
  // Post only keeps the edit in the query's cache. ApplyUpdates sends it through the update
  // statement, and CommitUpdates then clears the cache, so the count must come after these calls.
  q.ApplyUpdates();
  q.CommitUpdates();
  // All conditions sit in one count, so the row is found only if each of the four columns was
  // written and the remarks were not.
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO",
                     "SEQUENCIAL_ROMANEIO = 700 AND NUMERO_LACRE = 'L-700' AND "
                     "PLACA_CARRETA = 'CAR0001' AND USUARIO_LIBERACAO_FATURAMENTO = 'FATURISTA' "
                     "AND DATA_LIBERACAO_FATURAMENTO IS NOT NULL AND OBSERVACOES IS NULL"),
            1);
}

// Follows the number of ticks through select all, invert and clear, and then checks that ticking a
// row resets the form's grava_romaneio flag.
TEST_F(InvoicingTest, SelectionButtonsTickTheListAndATickIsNoRomaneioSave) {
  Romaneio(801, Estado::Pendente);
  Romaneio(802, Estado::Pendente);
  Romaneio(803, Estado::Pendente);
  TF_Faturamento& f = Abre();
  f.b_SelecionarTodos->userClick();
  EXPECT_EQ(f.ContaRomaneiosSelecionados(), 3);
  // All three are ticked at this point, so this click takes the tick off 802 and leaves 801 and
  // 803. Inverting then leaves 802 alone, which is why the next count is 1 and not 2.
  Marca(f.grdRomaneioDBTableView1, 802);
  f.b_InverterSelecao->userClick();
  EXPECT_EQ(f.ContaRomaneiosSelecionados(), 1);
  // The count alone could be met by any of the three; this makes sure that the list stands on 802.
  EXPECT_EQ(f.Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), 802);
  f.b_DesmarcarTodos->userClick();
  EXPECT_EQ(f.ContaRomaneiosSelecionados(), 0);

  // Set by hand so that the check after the tick means something: the flag must go from true to
  // false, and not merely have been false all along.
  f.grava_romaneio = true;
  Marca(f.grdRomaneioDBTableView1, 803);
  EXPECT_FALSE(f.grava_romaneio);
  EXPECT_EQ(f.ContaRomaneiosSelecionados(), 1);
}

// Three cases: product 9 has a material and gives 90, product 8 names a material code with no
// material behind it, and product 7 does not exist. The last two both give 0, so a caller cannot
// tell them apart by the result.
TEST_F(InvoicingTest, MaterialOfAProductIsZeroWithoutOne) {
  ProdutoCarne();
  // Product 8 does carry a code, 80. The 0 expected for it shows that the code is looked up among
  // the materials and not simply handed back from the product row.
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
      "CODIGO_MATERIAL) VALUES (8, 8, 'SEM MATERIAL', 80)");
  TF_Faturamento& f = Abre();
  EXPECT_EQ(f.RetornaMaterial(9), 90);
  EXPECT_EQ(f.RetornaMaterial(8), 0);
  EXPECT_EQ(f.RetornaMaterial(7), 0);
}

}  // namespace
