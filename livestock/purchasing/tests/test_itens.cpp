// The items of a cattle purchase order: entered in their form, checked
// before they are posted (pauta, price status against the day's quota or
// the origination table, the species' discount entries), and the order's
// totals after each change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "livestock/purchasing/U_OrdemCompraItens.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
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

}  // namespace
}  // namespace vorta
