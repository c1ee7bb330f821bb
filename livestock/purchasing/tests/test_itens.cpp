// The items of a cattle purchase order: entered in their form, checked
// before they are posted (pauta, price status against the day's quota or
// the origination table, the species' discount entries), and the order's
// totals after each change.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraItens.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

class ItensOrdemCompra : public PurchasingTest {
 protected:
  ItensOrdemCompra() {
    for (const char* sql : {
             "UPDATE VORTA_PEC.ESPECIE_GADO SET ATIVO = 1",
             "INSERT INTO VORTA_PEC.RACA (ID_RACA, CODIGO_RACA, DESCRICAO) VALUES (7, 'NEL', "
             "'Nelore')",
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "CODIGO_EMPRESA, ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL) VALUES "
             "(11, 1, 1, 'Boi leve', 0, 270)",
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "CODIGO_EMPRESA, ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL) VALUES "
             "(12, 1, 1, 'Boi pesado', 270, 999)",
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "CODIGO_EMPRESA, ID_ESPECIE_GADO, DESCRICAO, PESO_INICIAL, PESO_FINAL) VALUES "
             "(21, 1, 2, 'Vaca', 0, 999)",
             "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO) VALUES "
             "(1, 'Macho')",
             "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
             "(1, 'Boa')",
             // The company's discount table: two entries of the ox, one of the cow.
             "INSERT INTO VORTA_PEC.TABELA_DESCONTO (ID_TABELA_DESCONTO, CODIGO_EMPRESA, "
             "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, "
             "PERCENTUAL_DESCONTO) VALUES (101, 1, 11, 1, 1, 2.5)",
             "INSERT INTO VORTA_PEC.TABELA_DESCONTO (ID_TABELA_DESCONTO, CODIGO_EMPRESA, "
             "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, "
             "PERCENTUAL_DESCONTO) VALUES (102, 1, 12, 1, 1, 1)",
             "INSERT INTO VORTA_PEC.TABELA_DESCONTO (ID_TABELA_DESCONTO, CODIGO_EMPRESA, "
             "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, "
             "PERCENTUAL_DESCONTO) VALUES (201, 1, 21, 1, 1, 3)",
             // The ox's pauta in Minas, where the property is; none for the cow.
             "INSERT INTO VORTA_PEC.PAUTA_COMPRA_GADO (ID_PAUTA_COMPRA_GADO, UF, "
             "ID_ESPECIE_GADO, VALOR, DESCONTO_ICMS) VALUES (1, 'MG', 1, 3000, 0)",
             "INSERT INTO VORTA_MAT.ESTADO (UF, NOME, ALIQUOTA_ICMS_GADO) VALUES ('MG', "
             "'MINAS GERAIS', 12)",
             "UPDATE VORTA_PEC.PROPRIEDADE_RURAL SET ALIQUOTA_FUNRURAL = 1.5",
         })
      db.exec(sql);
  }

  void Parametro(const std::string& atribuicao) {
    db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET " + atribuicao);
  }

  // A new item posted on the item dataset as the form would: breed NEL,
  // the species, 10 heads of 18 @ at the price, cash unless said.
  void PostaItem(TF_OrdemCompraDetalhe& d, int especie, double valor,
                 const std::string& forma = "VI") {
    TQuery* itens = d.Q_Item_Ordem_Compra_Gado;
    itens->Append();
    itens->FieldByName("CODIGO_RACA")->SetAsString("NEL");
    itens->FieldByName("Código")->SetAsFloat(especie);
    itens->FieldByName("Quantidade")->SetAsFloat(10);
    itens->FieldByName("Média de Peso")->SetAsFloat(18);
    itens->FieldByName("Valor Arroba")->SetAsFloat(valor);
    itens->FieldByName("FORMA_PAGAMENTO")->SetAsString(forma);
    itens->Post();
  }

  // The company entries the order holds a copy of.
  std::string DescontosDaOrdem(int ordem) {
    return db
        .value(
            "SELECT LISTAGG(ID_TABELA_DESCONTO, ',') WITHIN GROUP (ORDER BY ID_TABELA_DESCONTO) "
            "FROM VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO WHERE ID_ORDEM_COMPRA_GADO = :O",
            {{"O", Variant(ordem)}})
        .AsString();
  }
};

// An item entered in its form is stored with its breed, its pauta and the
// defaults of a new item; the species' discount entries come with it and
// the order's totals follow: the cow, without pauta in the state, keeps its
// typed pauta and bears no ICMS.
TEST_F(ItensOrdemCompra, AnItemEnteredInItsFormIsStoredAndTheTotalsFollow) {
  Parametro("CONTROLE_DESCONTO = 1");
  InsereOrdem({101, kHoje, "PE"});
  InsereItem(900, 101, 2, 5, 12, 250);
  db.exec("UPDATE VORTA_PEC.ITEM_ORDEM_COMPRA_GADO SET VALOR_PAUTA = 2000");
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_TRUE(d.tabTabelaDesconto->TabVisible);
    ui.onModal<TF_OrdemCompraItens>([&](TF_OrdemCompraItens& f) {
      EXPECT_EQ(f.lblUnidade->Caption, "@");
      EXPECT_FALSE(f.mmJustificativa->Visible());
      EXPECT_EQ(f.Height, 256);
      f.DBEdit5->typeAndLeave("NEL");
      EXPECT_EQ(f.MainTable->FieldByName("DESCRICAO_RACA")->AsString(), "Nelore");
      f.DBEdit1->typeAndLeave("1");
      EXPECT_EQ(f.MainTable->FieldByName("Espécie do Gado")->AsString(), "Boi Gordo");
      f.DBEdit2->typeAndLeave("10");
      f.DBEdit3->typeAndLeave("18");
      f.DBEdit4->typeAndLeave("300");
      f.B_Grava->userClick();
    });
    d.SpeedButton6->userClick();
    EXPECT_EQ(d.Q_TabelaDesconto->RecordCount(), 2);
    TQuery* o = d.MainTable;
    EXPECT_DOUBLE_EQ(o->FieldByName("Valor Total")->AsFloat(), 10 * 18 * 300 + 5 * 12 * 250);
    EXPECT_DOUBLE_EQ(o->FieldByName("CABECA")->AsFloat(), 15);
    EXPECT_DOUBLE_EQ(o->FieldByName("TOTAL_PAUTA")->AsFloat(), 10 * 3000 + 5 * 2000);
    EXPECT_DOUBLE_EQ(o->FieldByName("VALOR_ICMS")->AsFloat(), 3600);
    EXPECT_DOUBLE_EQ(o->FieldByName("VALOR_FUNRURAL")->AsFloat(), 450 + 150);
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_PEC.ITEM_ORDEM_COMPRA_GADO",
                     "ID_ORDEM_COMPRA_GADO = 101 AND ID_ESPECIE_GADO = 1 AND ID_RACA = 7 AND "
                     "VALOR_PAUTA = 3000 AND FORMA_PAGAMENTO = 'VI' AND SITUACAO = 'O'"),
            1);
  EXPECT_EQ(DescontosDaOrdem(101), "101,102");
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
                     "ID_ORDEM_COMPRA_GADO = 101 AND CABECA = 15 AND VALOR_ICMS = 3600"),
            1);
}

// Each refusal of an item's checks, told in a box; the item stays in edit
// and nothing of it is stored.
struct Recusa {
  const char* nome;
  const char* campo;  // set to `valor` on an otherwise valid new ox
  const char* valor;
  const char* mensagem;
};

const Recusa kRecusas[] = {
    {"sem raça", "CODIGO_RACA", " ", "ATENÇÃO: Raça não informada! "},
    {"sem quantidade", "Quantidade", "", "ATENÇÃO: Quantidade não informada! "},
    {"sem valor", "Valor Arroba", "", "ATENÇÃO: Valor unitário não informado! "},
    {"raça desconhecida", "CODIGO_RACA", "ANG", "Atenção: Raça não cadastrada!"},
    {"espécie desconhecida", "Código", "9", "Atenção: Espécie não cadastrada!"},
    {"espécie repetida", "Código", "2",
     "Atenção: A espécie informada já foi cadastrada para esta ordem de compra."},
    {"sem classificação", "Código", "3",
     "Atenção! Não existe classificação pesagem para a Espécie Informada!"},
};

class RecusaDeItem : public ItensOrdemCompra, public ::testing::WithParamInterface<Recusa> {};

TEST_P(RecusaDeItem, IsToldAndKeepsTheItemInEdit) {
  db.exec(
      "INSERT INTO VORTA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, CODIGO, DESCRICAO, ATIVO) VALUES "
      "(3, 'NOV', 'Novilha', 1)");
  InsereOrdem({101, kHoje, "PE"});
  InsereItem(900, 101, 2, 5, 12, 250);
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    TQuery* itens = d.Q_Item_Ordem_Compra_Gado;
    itens->Append();
    itens->FieldByName("CODIGO_RACA")->SetAsString("NEL");
    itens->FieldByName("Código")->SetAsFloat(1);
    itens->FieldByName("Quantidade")->SetAsFloat(10);
    itens->FieldByName("Média de Peso")->SetAsFloat(18);
    itens->FieldByName("Valor Arroba")->SetAsFloat(300);
    itens->FieldByName(GetParam().campo)->SetText(GetParam().valor);
    ui.expectBox(GetParam().mensagem);
    EXPECT_THROW(itens->Post(), EAbort);
    EXPECT_EQ(itens->State(), dsInsert);
    itens->Cancel();
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.count("VORTA_PEC.ITEM_ORDEM_COMPRA_GADO"), 1);
}

INSTANTIATE_TEST_SUITE_P(Itens, RecusaDeItem, ::testing::ValuesIn(kRecusas),
                         [](const ::testing::TestParamInfo<Recusa>& i) {
                           std::string nome;
                           for (char c : std::string(i.param.nome))
                             if (std::isalnum(static_cast<unsigned char>(c))) nome += c;
                           return nome;
                         });

// Changing an item keeps its species' check to a changed species: the
// stored item may be saved again as it is.
TEST_F(ItensOrdemCompra, AChangedItemIsCheckedForARepeatedSpeciesOnlyWhenItsSpeciesChanges) {
  InsereOrdem({101, kHoje, "PE"});
  InsereItem(900, 101, 1, 10, 18, 300);
  InsereItem(901, 101, 2, 5, 12, 250);
  db.exec("UPDATE VORTA_PEC.ITEM_ORDEM_COMPRA_GADO SET ID_RACA = 7");
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    TQuery* itens = d.Q_Item_Ordem_Compra_Gado;
    ASSERT_TRUE(itens->Locate("ID_ITEM_ORDEM_COMPRA_GADO", Variant(900)));
    itens->Edit();
    itens->FieldByName("Quantidade")->SetAsFloat(12);
    itens->Post();
    itens->Edit();
    itens->FieldByName("Código")->SetAsFloat(2);
    ui.expectBox("Atenção: A espécie informada já foi cadastrada para esta ordem de compra.");
    EXPECT_THROW(itens->Post(), EAbort);
    itens->Cancel();
    SaiSemGravar(d);
  });
}

// The price status of a new item against the day's quota (cash 300, term
// 310) and a release of 305 for cash: above the raw quota but within the
// release is released; above the limit awaits a release; with method 'G'
// the limit is hard and told with its value.
struct Cota {
  const char* nome;
  const char* metodo;
  bool haCota;
  double valor;
  const char* forma;
  const char* situacao;  // nullptr: refused with `mensagem`
  const char* mensagem = nullptr;
};

const Cota kCotas[] = {
    {"dentro da cota", "S", true, 300, "VI", "O"},
    {"liberado", "S", true, 304, "VI", "L"},
    {"acima da liberação", "S", true, 305.01, "VI", "A"},
    {"prazo sem liberação", "S", true, 310.5, "PR", "A"},
    {"prazo dentro", "S", true, 310, "PR", "O"},
    {"sem cota", "S", false, 1, "VI", "A"},
    {"G no limite", "G", true, 305, "VI", "L"},
    {"G acima", "G", true, 305.01, "VI", nullptr,
     "Valor ultrapassa a Cota! O Valor à Vista permitido é 305,00"},
    {"G prazo acima", "G", true, 310.01, "PR", nullptr,
     "Valor ultrapassa a Cota! O Valor à Prazo permitido é 310,00"},
    {"G sem cota", "G", false, 1, "VI", nullptr, "Não existe Cota para esta data! "},
};

class SituacaoNaCota : public ItensOrdemCompra, public ::testing::WithParamInterface<Cota> {};

TEST_P(SituacaoNaCota, FollowsTheQuotaAndItsRelease) {
  const Cota& c = GetParam();
  Parametro(std::string("VALIDAR_COTA_OC = 1, COTA_ABATE_DATA_DIGITACAO = 0, ") +
            "VALIDAR_COTA_METODO = '" + c.metodo + "'");
  // The quota of the slaughter day; an older one of the same day is not read.
  if (c.haCota) {
    for (const char* sql : {
             "INSERT INTO VORTA_PEC.COTA_COMPRA_GADO (ID_COTA_COMPRA_GADO, CODIGO_EMPRESA, DATA) "
             "VALUES (1, 1, :D)",
             "INSERT INTO VORTA_PEC.COTA_COMPRA_GADO (ID_COTA_COMPRA_GADO, CODIGO_EMPRESA, DATA) "
             "VALUES (2, 1, :D)",
             "INSERT INTO VORTA_PEC.ITEM_COTA_COMPRA_GADO (ID_ITEM_COTA_COMPRA_GADO, "
             "ID_COTA_COMPRA_GADO, ID_ESPECIE_GADO, UF, PRECO_AVISTA, PRECO_APRAZO) VALUES "
             "(1, 1, 1, 'MG', 400, 400)",
             "INSERT INTO VORTA_PEC.ITEM_COTA_COMPRA_GADO (ID_ITEM_COTA_COMPRA_GADO, "
             "ID_COTA_COMPRA_GADO, ID_ESPECIE_GADO, UF, PRECO_AVISTA, PRECO_APRAZO) VALUES "
             "(2, 2, 1, 'MG', 300, 310)",
         })
      db.exec(sql, {{"D", Variant(TDateTime(kHoje + 2))}});
  }
  db.exec(
      "INSERT INTO VORTA_PEC.LIBERACAO_COTA (ID_LIBERACAO_COTA, CODIGO_EMPRESA, "
      "ID_ORDEM_COMPRA_GADO, ID_ESPECIE_GADO, FORMA_PAGAMENTO, DATA_VENCIMENTO, "
      "VALOR_ARROBA_LIBERADO) VALUES (1, 1, 101, 1, 'VI', :D, 305)",
      {{"D", Variant(TDateTime(kHoje + 2))}});
  InsereOrdem({101, kHoje + 2, "PE"});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    if (c.situacao) {
      PostaItem(d, 1, c.valor, c.forma);
      TQuery* itens = d.Q_Item_Ordem_Compra_Gado;
      EXPECT_EQ(itens->FieldByName("SITUACAO")->AsString(), c.situacao);
      const std::string texto = std::string(c.situacao) == "O"   ? "Ok"
                                : std::string(c.situacao) == "L" ? "Liberado"
                                                                 : "Ag. Liberação";
      EXPECT_EQ(itens->FieldByName("DESCRICAO_SITUACAO")->AsString(), texto);
    } else {
      ui.expectBox(c.mensagem);
      EXPECT_THROW(PostaItem(d, 1, c.valor, c.forma), EAbort);
      d.Q_Item_Ordem_Compra_Gado->Cancel();
    }
    d.Q_Item_Ordem_Compra_Gado->CancelUpdates();
    SaiSemGravar(d);
  });
}

INSTANTIATE_TEST_SUITE_P(Itens, SituacaoNaCota, ::testing::ValuesIn(kCotas),
                         [](const ::testing::TestParamInfo<Cota>& i) {
                           std::string nome;
                           for (char c : std::string(i.param.nome))
                             if (std::isalnum(static_cast<unsigned char>(c))) nome += c;
                           return nome;
                         });

// Against the origination price table (base 300, margin 10) the status is
// set with its text; a species missing from the table is refused.
TEST_F(ItensOrdemCompra, TheOriginationTableSetsThePriceStatus) {
  Parametro("VALIDAR_COTA_OC = 2");
  db.exec(
      "INSERT INTO VORTA_PEC.PRECO_ORIGINACAO (ID_PRECO_ORIGINACAO, CODIGO_EMPRESA, DESCRICAO) "
      "VALUES (5, 1, 'Tabela Março')");
  db.exec(
      "INSERT INTO VORTA_PEC.PRECO_ORIGINACAO_ITEM (ID_PRECO_ORIGINACAO_ITEM, "
      "ID_PRECO_ORIGINACAO, ID_ESPECIE_GADO, VALOR_BASE, VALOR_MARGEM_NEGOCIACAO) VALUES "
      "(1, 5, 1, 300, 10)");
  InsereOrdem({101, kHoje, "PE", kBovinos, {{"ID_PRECO_ORIGINACAO", "5"}}});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    TQuery* itens = d.Q_Item_Ordem_Compra_Gado;
    const std::vector<std::pair<double, std::string>> casos = {
        {300, "PO Preço Ok"},
        {310, "DM Preço Dentro da Margem"},
        {310.01, "AM Preço Acima da Margem"}};
    for (const auto& [valor, esperado] : casos) {
      PostaItem(d, 1, valor);
      EXPECT_EQ(itens->FieldByName("SITUACAO")->AsString() + " " +
                    itens->FieldByName("DESCRICAO_SITUACAO")->AsString(),
                esperado);
      itens->CancelUpdates();
    }
    ui.expectBox(
        "Atenção! Espécie 2-Vaca Gorda não localizada na Tabela de Preço Originação 5 - "
        "Tabela Março");
    itens->Append();
    itens->FieldByName("Espécie do Gado")->SetAsString("Vaca Gorda");
    itens->FieldByName("CODIGO_RACA")->SetAsString("NEL");
    itens->FieldByName("Código")->SetAsFloat(2);
    itens->FieldByName("Quantidade")->SetAsFloat(10);
    itens->FieldByName("Média de Peso")->SetAsFloat(18);
    itens->FieldByName("Valor Arroba")->SetAsFloat(200);
    EXPECT_THROW(itens->Post(), EAbort);
    itens->Cancel();
    SaiSemGravar(d);
  });
}

// The margin's edge is the base and the margin added to the cent: a price
// of 250,30 on a base of 250,10 with a margin of 0,20 is within it.
TEST_F(ItensOrdemCompra, APriceOnTheMarginsEdgeIsWithinIt) {
  Parametro("VALIDAR_COTA_OC = 2");
  db.exec(
      "INSERT INTO VORTA_PEC.PRECO_ORIGINACAO (ID_PRECO_ORIGINACAO, CODIGO_EMPRESA, DESCRICAO) "
      "VALUES (5, 1, 'Tabela Março')");
  db.exec(
      "INSERT INTO VORTA_PEC.PRECO_ORIGINACAO_ITEM (ID_PRECO_ORIGINACAO_ITEM, "
      "ID_PRECO_ORIGINACAO, ID_ESPECIE_GADO, VALOR_BASE, VALOR_MARGEM_NEGOCIACAO) VALUES "
      "(1, 5, 1, 250.10, 0.20)");
  InsereOrdem({101, kHoje, "PE", kBovinos, {{"ID_PRECO_ORIGINACAO", "5"}}});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    TQuery* itens = d.Q_Item_Ordem_Compra_Gado;
    PostaItem(d, 1, 250.30);
    EXPECT_EQ(itens->FieldByName("SITUACAO")->AsString(), "DM");
    itens->CancelUpdates();
    SaiSemGravar(d);
  });
}

// The order's copy of the discount table follows the species of its items:
// an item deleted while another keeps its species leaves the copy (and its
// changed percentage) alone; a changed species goes and the new one comes;
// the last item of a species takes its entries with it.
TEST_F(ItensOrdemCompra, TheOrdersDiscountCopyFollowsTheSpeciesOfItsItems) {
  Parametro("CONTROLE_DESCONTO = 1");
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, CODIGO, DESCRICAO, ATIVO) VALUES "
           "(3, 'NOV', 'Novilha', 1)",
           "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
           "CODIGO_EMPRESA, ID_ESPECIE_GADO, DESCRICAO) VALUES (31, 1, 3, 'Novilha')",
           "INSERT INTO VORTA_PEC.TABELA_DESCONTO (ID_TABELA_DESCONTO, CODIGO_EMPRESA, "
           "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, "
           "PERCENTUAL_DESCONTO) VALUES (301, 1, 31, 1, 1, 4)",
       })
    db.exec(sql);
  InsereOrdem({101, kHoje, "PE"});
  // Two oxen (entered before species were checked) and a cow.
  InsereItem(900, 101, 1, 10, 18, 300);
  InsereItem(901, 101, 1, 4, 17, 300);
  InsereItem(902, 101, 2, 5, 12, 250);
  db.exec("UPDATE VORTA_PEC.ITEM_ORDEM_COMPRA_GADO SET ID_RACA = 7");
  int chave = 1;
  for (int entrada : {101, 102, 201})
    db.exec(
        "INSERT INTO VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO (ID_OC_TABELA_DESCONTO, "
        "ID_TABELA_DESCONTO, ID_ORDEM_COMPRA_GADO, PERCENTUAL_DESCONTO) VALUES (:K, :T, 101, 9)",
        {{"K", Variant(1000 + chave++)}, {"T", Variant(entrada)}});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    TQuery* itens = d.Q_Item_Ordem_Compra_Gado;
    auto exclui = [&](int item) {
      ASSERT_TRUE(itens->Locate("ID_ITEM_ORDEM_COMPRA_GADO", Variant(item)));
      ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
      d.SpeedButton13->userClick();
    };
    exclui(900);
    EXPECT_EQ(DescontosDaOrdem(101), "101,102,201");
    EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO", "PERCENTUAL_DESCONTO = 9"), 3);

    ASSERT_TRUE(itens->Locate("ID_ITEM_ORDEM_COMPRA_GADO", Variant(902)));
    ui.onModal<TF_OrdemCompraItens>([&](TF_OrdemCompraItens& f) {
      f.DBEdit1->typeAndLeave("3");
      f.B_Grava->userClick();
    });
    d.SpeedButton11->userClick();
    EXPECT_EQ(DescontosDaOrdem(101), "101,102,301");
    EXPECT_EQ(d.Q_TabelaDesconto->RecordCount(), 3);

    exclui(901);
    EXPECT_EQ(DescontosDaOrdem(101), "301");
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("CABECA")->AsFloat(), 5);
    SaiSemGravar(d);
  });
  // The company's table is never touched.
  EXPECT_EQ(db.count("VORTA_PEC.TABELA_DESCONTO"), 4);
}

// An item the checks refuse leaves the order's discount copy as it was: a
// species change refused for want of weight classes keeps the old species'
// entries with the percentages changed for the order, and a new item refused
// for want of its justification brings no entries of its species.
TEST_F(ItensOrdemCompra, ARefusedItemLeavesTheOrdersDiscountCopyAsItWas) {
  Parametro("CONTROLE_DESCONTO = 1");
  db.exec(
      "INSERT INTO VORTA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, CODIGO, DESCRICAO, ATIVO) VALUES "
      "(4, 'BUF', 'Búfalo', 1)");
  InsereOrdem({101, kHoje, "PE"});
  InsereItem(902, 101, 2, 5, 12, 250);
  db.exec("UPDATE VORTA_PEC.ITEM_ORDEM_COMPRA_GADO SET ID_RACA = 7");
  db.exec(
      "INSERT INTO VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO (ID_OC_TABELA_DESCONTO, "
      "ID_TABELA_DESCONTO, ID_ORDEM_COMPRA_GADO, PERCENTUAL_DESCONTO) VALUES (1001, 201, 101, 9)");
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    ASSERT_TRUE(d.Q_Item_Ordem_Compra_Gado->Locate("ID_ITEM_ORDEM_COMPRA_GADO", Variant(902)));
    ui.onModal<TF_OrdemCompraItens>([&](TF_OrdemCompraItens& f) {
      f.DBEdit1->typeAndLeave("4");
      ui.expectBox("Atenção! Não existe classificação pesagem para a Espécie Informada!");
      f.B_Grava->userClick();
      ASSERT_TRUE(f.Visible());
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      f.B_Sair->userClick();
    });
    d.SpeedButton11->userClick();
    SaiSemGravar(d);
  });
  EXPECT_EQ(DescontosDaOrdem(101), "201");
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO", "PERCENTUAL_DESCONTO = 9"), 1);
  EXPECT_EQ(db.count("VORTA_PEC.ITEM_ORDEM_COMPRA_GADO", "ID_ESPECIE_GADO = 2"), 1);

  db.exec("UPDATE VORTA_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = 1");
  Parametro("VALIDAR_COTA_OC = 1");
  db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'AP'");
  lista->Free();
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    ui.onModal<TF_OrdemCompraItens>([&](TF_OrdemCompraItens& f) {
      f.DBEdit5->typeAndLeave("NEL");
      f.DBEdit1->typeAndLeave("1");
      f.DBEdit2->typeAndLeave("10");
      f.DBEdit3->typeAndLeave("18");
      f.DBEdit4->typeAndLeave("300");
      ui.expectBox("É necessário informar uma Justificativa para a inclusão do item!");
      f.B_Grava->userClick();
      ASSERT_TRUE(f.Visible());
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      f.B_Sair->userClick();
    });
    d.SpeedButton6->userClick();
    SaiSemGravar(d);
  });
  EXPECT_EQ(DescontosDaOrdem(101), "201");
  EXPECT_EQ(db.count("VORTA_PEC.ITEM_ORDEM_COMPRA_GADO"), 1);
}

// Without the order's own copy, items come and go without it.
TEST_F(ItensOrdemCompra, WithoutTheOrdersCopyItemsLeaveTheDiscountTableAlone) {
  InsereOrdem({101, kHoje, "PE"});
  InsereItem(900, 101, 1, 10, 18, 300);
  db.exec(
      "INSERT INTO VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO (ID_OC_TABELA_DESCONTO, "
      "ID_TABELA_DESCONTO, ID_ORDEM_COMPRA_GADO, PERCENTUAL_DESCONTO) VALUES (1, 101, 101, 9)");
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_FALSE(d.tabTabelaDesconto->TabVisible);
    PostaItem(d, 2, 250);
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.SpeedButton13->userClick();
    SaiSemGravar(d);
  });
  EXPECT_EQ(DescontosDaOrdem(101), "101");
}

// With the negotiated species validated, a batch closed with its closing
// user stops the three item buttons; one closed without a user does not.
TEST_F(ItensOrdemCompra, AClosedBatchStopsTheItemButtonsWhenSpeciesAreValidated) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET VALIDAR_ESPECIE_NEGOCIADA_OC = 1");
  InsereOrdem({101, kHoje, "PE"});
  InsereItem(900, 101, 1, 10, 18, 300);
  InsereLote(11, 101, 1, {{"DATA_ENCERRAMENTO", "SYSDATE"}});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_TRUE(d.validarLoteEncerradoComNegociacaoOC());
    db.exec("UPDATE VORTA_PEC.LOTE_ABATE SET USUARIO_ENCERRAMENTO = 'VORTA'");
    for (TSpeedButton* botao : {d.SpeedButton6, d.SpeedButton11, d.SpeedButton13}) {
      ui.expectBox("Atenção!! O Lote já foi encerrado.").withCaption("Atenção");
      botao->userClick();
    }
    db.exec("UPDATE VORTA_PEC.PARAMETROS SET VALIDAR_ESPECIE_NEGOCIADA_OC = 0");
    d.Q_Parametros->Close();
    d.Q_Parametros->Open();
    EXPECT_TRUE(d.validarLoteEncerradoComNegociacaoOC());
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.count("VORTA_PEC.ITEM_ORDEM_COMPRA_GADO"), 1);
}

// An item awaiting a price release is drawn in red, but in the selected
// cell of the focused grid.
TEST_F(ItensOrdemCompra, AnItemAwaitingAReleaseIsDrawnInRed) {
  InsereOrdem({101, kHoje, "PE"});
  InsereItem(900, 101, 1, 10, 18, 300);
  InsereItem(901, 101, 2, 5, 12, 250);
  db.exec("UPDATE VORTA_PEC.ITEM_ORDEM_COMPRA_GADO SET SITUACAO = 'A' WHERE ID_ESPECIE_GADO = 2");
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    auto cor = [&](int linha) { return d.DBGrid13->CellFont(linha, d.DBGrid13->Columns(0)).Color; };
    EXPECT_NE(cor(1), clRed);
    EXPECT_EQ(cor(2), clRed);
    d.PageControl2->userSelect(d.TabSheet2);
    d.pageControlItens->userSelect(d.tabItens);
    d.DBGrid13->userClickRow(2);
    ASSERT_TRUE(d.DBGrid13->Focused());
    EXPECT_EQ(cor(2), clWhite);
    SaiSemGravar(d);
  });
}

// An item added to an approved order that still takes items needs its
// justification; an inactive species is refused as it is typed.
TEST_F(ItensOrdemCompra, AnItemAddedAfterApprovalIsJustifiedAndOfAnActiveSpecies) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = 1");
  Parametro("VALIDAR_COTA_OC = 1");
  db.exec(
      "INSERT INTO VORTA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, CODIGO, DESCRICAO, ATIVO) VALUES "
      "(3, 'NOV', 'Novilha', 0)");
  InsereOrdem({101, kHoje, "AP"});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    ASSERT_TRUE(d.SpeedButton6->Enabled());
    ui.onModal<TF_OrdemCompraItens>([&](TF_OrdemCompraItens& f) {
      EXPECT_TRUE(f.mmJustificativa->Visible());
      EXPECT_EQ(f.Height, 344);
      f.DBEdit5->typeAndLeave("NEL");
      ui.expectBox("Atenção! Esta espécie Novilha está inativado no sistema!");
      f.DBEdit1->typeAndLeave("3");
      EXPECT_EQ(f.ActiveControl(), f.DBEdit1);
      EXPECT_EQ(f.MainTable->FieldByName("Espécie do Gado")->AsString(), "");
      f.DBEdit1->typeAndLeave("1");
      f.DBEdit2->typeAndLeave("10");
      f.DBEdit3->typeAndLeave("18");
      f.DBEdit4->typeAndLeave("300");
      ui.expectBox("É necessário informar uma Justificativa para a inclusão do item!");
      f.B_Grava->userClick();
      ASSERT_TRUE(f.Visible());
      f.mmJustificativa->typeAndLeave("Mais dez bois no mesmo embarque");
      f.B_Grava->userClick();
    });
    d.SpeedButton6->userClick();
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.count("VORTA_PEC.ITEM_ORDEM_COMPRA_GADO",
                     "ID_ESPECIE_GADO = 1 AND JUSTIFICATIVA = 'Mais dez bois no mesmo embarque' "
                     "AND SITUACAO = 'A'"),
            1);
}

// An item of an order under modification keeps its breed, species and
// weight; its head count may change.
TEST_F(ItensOrdemCompra, AnItemOfAnOrderUnderModificationKeepsWhatWasNegotiated) {
  InsereOrdem({101, kHoje, "FE", kBovinos, {{"ID_MODIFICA_OC", "5"}}});
  InsereItem(900, 101, 1, 10, 18, 300);
  db.exec("UPDATE VORTA_PEC.ITEM_ORDEM_COMPRA_GADO SET ID_RACA = 7");
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    ui.onModal<TF_OrdemCompraItens>([&](TF_OrdemCompraItens& f) {
      for (TControl* c : std::vector<TControl*>{f.DBEdit5, f.b_raca, f.DBEdit1, f.SpeedButton12,
                                                f.DBEdit3, f.B_Novo})
        EXPECT_FALSE(c->Enabled()) << c->Name();
      EXPECT_FALSE(f.Novo1->Enabled);
      EXPECT_TRUE(f.DBEdit2->Enabled());
      f.DBEdit2->typeAndLeave("12");
      f.B_Grava->userClick();
    });
    d.SpeedButton11->userClick();
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("CABECA")->AsFloat(), 12);
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.count("VORTA_PEC.ITEM_ORDEM_COMPRA_GADO", "QUANTIDADE = 12"), 1);
}

}  // namespace
}  // namespace vorta
