// What a cattle purchase order takes from master data: the items'
// commission rates by the assessor's commission type, the rancher's
// funrural rate and the figures of a live-weight negotiation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {
namespace {

class ComissaoOrdemCompra : public PurchasingTest {
 protected:
  static Variant Valor(TF_OrdemCompraDetalhe& d, const char* campo) {
    return d.MainTable->FieldByName(campo)->Value();
  }
  void NaOrdem101(const std::function<void(TF_OrdemCompraDetalhe&)>& acao) {
    if (!lista) AbreLista();
    NaOrdem(101, acao);
  }
  double Aliquota(int item) {
    return db
        .value(
            "SELECT ALIQUOTA_COMISSAO FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO WHERE "
            "ID_ITEM_ORDEM_COMPRA_GADO = :I",
            {{"I", Variant(item)}})
        .AsFloat();
  }
  static bool ColunaComissaoVisivel(TF_OrdemCompraDetalhe& d) {
    for (int i = 0; i < d.DBGrid13->ColumnCount(); ++i)
      if (d.DBGrid13->Columns(i)->FieldName == "ALIQUOTA_COMISSAO")
        return d.DBGrid13->Columns(i)->Visible;
    return false;
  }
};

// The assessor's commission type: 70 earns a percentage per species, 71 a
// fixed value. A closed order under modification takes the new assessor's
// rates, each item saved on its own; leaving the same assessor again
// recomputes nothing; a species without a rate stops with the type's
// number, the items before it keeping their new rates.
TEST_F(ComissaoOrdemCompra, TheItemsRatesFollowTheAssessor) {
  for (
      const char* sql : {
          "INSERT INTO VORTA_PEC.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, METODO_CALCULO, "
          "TIPO_VALOR_PERCENTUAL) VALUES (1, 'Por espécie', 'P', 'E')",
          "INSERT INTO VORTA_PEC.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, METODO_CALCULO) "
          "VALUES (2, 'Valor fixo', 'F')",
          "INSERT INTO VORTA_PEC.ASSESSOR_PECUARIO (ID_ENTIDADE, ID_TIPO_COMISSAO) VALUES (170, 1)",
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (171, 71, "
          "'MARIA ASSESSORA')",
          "INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES "
          "(171, 16)",
          "INSERT INTO VORTA_PEC.ASSESSOR_PECUARIO (ID_ENTIDADE, ID_TIPO_COMISSAO) VALUES (171, 2)",
          "INSERT INTO VORTA_PEC.TIPO_COMISSAO_ESPECIE (ID_TIPO_COMISSAO, ID_ESPECIE_GADO, "
          "ALIQUOTA_COMISSAO) VALUES (1, 1, 2.5)",
          "INSERT INTO VORTA_PEC.TIPO_COMISSAO_ESPECIE (ID_TIPO_COMISSAO, ID_ESPECIE_GADO, "
          "ALIQUOTA_COMISSAO) VALUES (1, 2, 3)",
          // What every saved item has, since each new rate passes the item's
          // checks: a breed and its species' weighing classification.
          "INSERT INTO VORTA_PEC.RACA (ID_RACA, CODIGO_RACA, DESCRICAO) VALUES (7, 'NEL', "
          "'Nelore')",
          "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
          "CODIGO_EMPRESA, ID_ESPECIE_GADO, DESCRICAO) VALUES (11, 1, 1, 'Boi')",
          "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
          "CODIGO_EMPRESA, ID_ESPECIE_GADO, DESCRICAO) VALUES (21, 1, 2, 'Vaca')",
      })
    db.exec(sql);
  InsereOrdem({101, kHoje, "FE", kBovinos, {{"ID_MODIFICA_OC", "4"}}});
  InsereItem(1, 101, 1, 10, 18, 300);
  InsereItem(2, 101, 2, 5, 12, 250);
  db.exec("UPDATE VORTA_PEC.ITEM_ORDEM_COMPRA_GADO SET ALIQUOTA_COMISSAO = 9, ID_RACA = 7");
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    EXPECT_TRUE(ColunaComissaoVisivel(d));
    // The same assessor left again: nothing recomputed.
    d.DBEdit1->SetFocus();
    d.DBEdit1->typeAndLeave("70");
    EXPECT_EQ(Aliquota(1), 9);

    d.DBEdit1->SetFocus();
    d.DBEdit1->typeAndLeave("71");
    EXPECT_FALSE(ColunaComissaoVisivel(d));
    EXPECT_EQ(Aliquota(1), 0);
    EXPECT_EQ(Aliquota(2), 0);
    EXPECT_TRUE(d.digita_comissao);

    d.DBEdit1->SetFocus();
    d.DBEdit1->typeAndLeave("70");
    EXPECT_TRUE(ColunaComissaoVisivel(d));
    EXPECT_EQ(Aliquota(1), 2.5);
    EXPECT_EQ(Aliquota(2), 3);

    db.exec("DELETE FROM VORTA_PEC.TIPO_COMISSAO_ESPECIE WHERE ID_ESPECIE_GADO = 2");
    d.DBEdit1->SetFocus();
    d.DBEdit1->typeAndLeave("71");
    db.exec("UPDATE VORTA_PEC.TIPO_COMISSAO_ESPECIE SET ALIQUOTA_COMISSAO = 1.75");
    d.DBEdit1->SetFocus();
    d.DBEdit1->typeAndLeave("70");
    std::vector<ShownError> erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Raw,
              "Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies "
              "informadas nos itens no Tipo de Comissão [1]");
    EXPECT_EQ(Aliquota(1), 1.75);
    EXPECT_EQ(Aliquota(2), 0);
    d.MainTable->Cancel();
    SaiSemGravar(d);
  });
}

// A pending order's items keep their rates: only an order that takes items
// after approval, or one under modification, has them rewritten.
TEST_F(ComissaoOrdemCompra, APendingOrdersRatesStay) {
  db.exec("INSERT INTO VORTA_PEC.TIPO_COMISSAO (ID_TIPO_COMISSAO, METODO_CALCULO) VALUES (2, 'F')");
  db.exec(
      "INSERT INTO VORTA_PEC.ASSESSOR_PECUARIO (ID_ENTIDADE, ID_TIPO_COMISSAO) VALUES (170, 2)");
  InsereOrdem({101, kHoje, "PE"});
  InsereItem(1, 101, 1, 10, 18, 300);
  db.exec("UPDATE VORTA_PEC.ITEM_ORDEM_COMPRA_GADO SET ALIQUOTA_COMISSAO = 9");
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.DBEdit1->typeAndLeave("0");
    d.DBEdit1->SetFocus();
    d.DBEdit1->typeAndLeave("70");
    EXPECT_EQ(Aliquota(1), 9);
    SaiSemGravar(d);
  });
}

// The funrural rate the order deducts from its rancher.
struct Funrural {
  const char* nome;
  const char* pecuarista;  // the rancher's DESTACA_FUNRURAL, TIPO_PESSOA, ...
  const char* funruralLivre;
  double aliquota;
  const char* rotulo;
  bool linha;
};

const Funrural kFunrurais[] = {
    {"company at the parameters' rate", "1, 'J', 'R', NULL", "0", 2.05, "2,05", true},
    {"no incidence counts as the parameters'", "1, 'J', NULL, NULL", "0", 2.05, "2,05", true},
    {"natural person", "1, 'F', 'R', NULL", "0", 1.5, "1,5", true},
    {"own rate", "1, 'J', 'F', 1.2", "0", 1.2, "1,2", true},
    {"not separated", "0, 'J', 'R', NULL", "0", 0, "1,5", true},
    {"funrural waived", "1, 'J', 'R', NULL", "1", 0, "0", false},
};

class TaxaFunrural : public ComissaoOrdemCompra, public ::testing::WithParamInterface<Funrural> {};

TEST_P(TaxaFunrural, TheRanchersRegistrationChoosesTheRate) {
  const Funrural& c = GetParam();
  db.exec(
      "UPDATE VORTA_PEC.PARAMETROS SET IMPRIME_INSS = 1, FUNRURAL_PESSOA_FISICA = 1.5, "
      "FUNRURAL_PESSOA_JURIDICA = 2.05, DESCRICAO_FUNRURAL = 'Funrural'");
  db.exec("DELETE FROM VORTA_PEC.PECUARISTA");
  db.exec(std::string("INSERT INTO VORTA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, "
                      "DESTACA_FUNRURAL, TIPO_PESSOA, INCIDENCIA_FUNRURAL, ALIQUOTA_FUNRURAL) "
                      "VALUES (1, 180, ") +
          c.pecuarista + ")");
  InsereOrdem({101, kHoje, "PE", kBovinos, {{"FUNRURAL_LIVRE", c.funruralLivre}}});
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    EXPECT_DOUBLE_EQ(d.v_aliquota_funrural, c.aliquota);
    EXPECT_EQ(d.lblFunrural->Caption, c.rotulo);
    EXPECT_EQ(d.Label27->Visible(), c.linha);
    if (c.linha) {
      EXPECT_EQ(d.Label27->Caption, "Funrural");
    }
    SaiSemGravar(d);
  });
}

INSTANTIATE_TEST_SUITE_P(Comissao, TaxaFunrural, ::testing::ValuesIn(kFunrurais),
                         [](const ::testing::TestParamInfo<Funrural>& i) {
                           std::string nome;
                           for (char c : std::string(i.param.nome))
                             if (std::isalnum(static_cast<unsigned char>(c))) nome += c;
                           return nome;
                         });

// The live-weight figures come from the carcasses weighed in all the
// order's batches at each exit of the page's edits; without a carcass they
// are 0.
TEST_F(ComissaoOrdemCompra, TheLiveWeightFiguresComeFromTheWeighedCarcasses) {
  db.exec(
      "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VISUALIZA_NEGOCIACAO_PESO_VIVO = 1, "
      "NEGOCIACAO_PESO_VIVO_LOTE = 0");
  InsereOrdem({101,
               kHoje,
               "PE",
               kBovinos,
               {{"PESO_MORTO", "0"}, {"PESO_LIQUIDO_BALANCAO", "1250"}, {"PESO_ORIGEM", "0"}}});
  InsereLote(11, 101, 1);
  InsereLote(12, 101, 2);
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.PageControl1->userSelect(d.TabPesoVivo);
    d.edtPesoOrigem->typeAndLeave("1300");
    for (const char* campo :
         {"RENDIMENTO_REAL", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"})
      EXPECT_EQ(Valor(d, campo).AsFloat(), 0) << campo;

    for (const char* sql : {
             "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, "
             "PESO2) VALUES (1, 11, 130, 131)",
             "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, "
             "PESO2) VALUES (2, 11, 128, NULL)",
             "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, "
             "PESO2) VALUES (3, 12, 140, 139)",
         })
      db.exec(sql);
    // 52.5% counts as 0.53: (1300 x 0.53 - 668) / 3 heads.
    d.edtRendimentoNegociado->typeAndLeave("52,5");
    EXPECT_NEAR(Valor(d, "RENDIMENTO_REAL").AsFloat(), 668.0 / 1300 * 100, 1e-9);
    EXPECT_EQ(Valor(d, "PESO_LIQUIDO_BALANCAO").AsFloat(), 1250);
    EXPECT_EQ(Valor(d, "QUEBRA_PESO_VIAGEM_CB").AsFloat(), 16.67);
    EXPECT_EQ(Valor(d, "QUEBRA_SOBRA_CB").AsFloat(), 7);
    // The loss or profit typed recomputes the figures without entering them.
    d.edtLucroLote->typeAndLeave("-500");
    EXPECT_EQ(Valor(d, "QUEBRA_SOBRA_CB").AsFloat(), 7);
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
                     "PESO_ORIGEM = 1300 AND RENDIMENTO_NEGOCIADO = 52.5 AND QUEBRA_SOBRA_CB = 7 "
                     "AND PREJUIZO_LUCRO_LOTE = -500"),
            1);
}

// The company settles by the animals' age when its parameters say so.
TEST_F(ComissaoOrdemCompra, SettlingByAgeFollowsTheCompanysParameters) {
  InsereOrdem({101, kHoje, "PE"});
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    EXPECT_FALSE(d.AgruparPorIdade());
    db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET ACERTO_POR_IDADE_ANIMAL = 1");
    EXPECT_TRUE(d.AgruparPorIdade());
    db.exec("DELETE FROM VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO");
    EXPECT_FALSE(d.AgruparPorIdade());
    SaiSemGravar(d);
  });
}

}  // namespace
}  // namespace vorta
