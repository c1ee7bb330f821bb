// Business rules of incoming-note items, CNPJs and order categories.
#include <gtest/gtest.h>

#include "database/TestDatabase.h"
#include "frame/RotinasNegocio.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/ScriptedInteraction.h"

namespace vorta {
namespace {

struct Item {
  double aliquota, reducao, base;
  double diferimento;
  int especial, ignoraDesconto, calcula, atualiza, tipo;
  double ipi, frete, acessoriasNota, totalNota, valor, descontoNota;
  // Expected.
  double aliquotaFinal, reducaoFinal, baseFinal, icms, rateioDesconto, rateioAcessorias;
};

TEST(RotinasNegocio, IcmsOfAnIncomingItem) {
  TestDatabase db;
  const Item casos[] = {
      // Taxed, 10% reduction, 12%: base 900, ICMS 108; half deferred: 54.
      {12, 10, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1000, 1000, 0, 12, 10, 900, 108, 0, 0},
      {12, 10, 0, 50, 0, 0, 1, 0, 1, 0, 0, 0, 1000, 1000, 0, 12, 10, 900, 54, 0, 0},
      // Untaxed: rate and reduction cleared, base = value + IPI + freight + expenses - discount.
      {12, 10, 0, 0, 0, 0, 1, 0, 2, 50, 20, 30, 2000, 1000, 100, 0, 0, 1035, 0, 50, 15},
      // ... ignoring the discount keeps it in the base.
      {12, 10, 0, 0, 0, 1, 1, 0, 2, 0, 0, 0, 2000, 1000, 100, 0, 0, 1000, 0, 50, 0},
      // Special situation: the given base is kept and taxed, then deferred.
      {12, 0, 500, 50, 1, 0, 0, 0, 2, 0, 0, 0, 1000, 1000, 0, 12, 0, 500, 30, 0, 0},
      // A base already set stays unless asked to update it.
      {10, 0, 700, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1000, 1000, 0, 10, 0, 700, 70, 0, 0},
      {10, 0, 700, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1000, 1000, 0, 10, 0, 1000, 100, 0, 0},
      // Taxed with a discount share: reduction over value less the share.
      {10, 10, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 3000, 1400, 10, 10, 10, 1255.8, 125.58, 4.67, 0},
  };
  for (const Item& c : casos) {
    SCOPED_TRACE(::testing::Message() << "tipo " << c.tipo << " valor " << c.valor << " base "
                                      << c.base << " dif " << c.diferimento);
    double aliquota = c.aliquota, reducao = c.reducao, base = c.base, icms = -1, acess = -1,
           desc = -1;
    CalculaICMSItemEntrada(aliquota, reducao, base, c.diferimento, c.especial, c.ignoraDesconto, 1,
                           1, c.calcula, c.atualiza, icms, acess, desc, 0, c.tipo, c.ipi, c.frete,
                           c.acessoriasNota, c.totalNota, c.valor, c.descontoNota);
    EXPECT_DOUBLE_EQ(aliquota, c.aliquotaFinal);
    EXPECT_DOUBLE_EQ(reducao, c.reducaoFinal);
    EXPECT_NEAR(base, c.baseFinal, 1e-9);
    EXPECT_NEAR(icms, c.icms, 1e-9);
    EXPECT_DOUBLE_EQ(desc, c.rateioDesconto);
    EXPECT_DOUBLE_EQ(acess, c.rateioAcessorias);
  }
}

TEST(RotinasNegocio, TaxInsideThePriceRoundsToWholeUnitsInTheNationalCurrency) {
  TestDatabase db;
  db.exec("INSERT INTO VORTA.CONFIG_VORTA (CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL) VALUES (5860, 1)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_INDICE) VALUES (1, 1)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_INDICE) VALUES (2, 2)");
  struct Caso {
    double nota, icms;
  };
  // 1000.40 with 22% inside: 1000 / (122 / 22) = 180.33 gives 180 in whole units;
  // in cents 1000.40 / (122 / 22) = 180.40.
  for (const Caso& c : {Caso{1, 180}, Caso{2, 180.40}}) {
    double aliquota = 22, reducao = 0, base = 0, icms = 0, acess = 0, desc = 0;
    CalculaICMSItemEntrada(aliquota, reducao, base, 0, 0, 0, 1, c.nota, 1, 0, icms, acess, desc, 0,
                           1, 0, 0, 0, 1000.40, 1000.40, 0);
    EXPECT_NEAR(icms, c.icms, 1e-9) << c.nota;
    EXPECT_NEAR(base + icms, c.nota == 1 ? 1000 : 1000.40, 1e-9) << c.nota;
  }
}

TEST(RotinasNegocio, RoundingCentsGoToTheLargestItem) {
  TestDatabase db;
  db.exec("INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA) VALUES (1)");
  db.exec("INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
          "VALOR_TOTAL, DESCONTO_NOTA, DESPESAS_ACESSORIAS) VALUES (1, 1, 1400, 0, 0)");
  db.exec("INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
          "VALOR_TOTAL, DESCONTO_NOTA, DESPESAS_ACESSORIAS) VALUES (2, 1, 800, 2.67, 0)");
  db.exec("INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
          "VALOR_TOTAL, DESCONTO_NOTA, DESPESAS_ACESSORIAS) VALUES (3, 1, 800, 2.67, 0)");
  struct Caso {
    double item, valor;
    int ajusta;
    double esperado;
  };
  for (const Caso& c : {Caso{1, 1400, 1, 4.66}, Caso{1, 1400, 0, 4.67}, Caso{2, 800, 1, 2.67}}) {
    double aliquota = 0, reducao = 0, base = 0, icms = 0, acess = 0, desc = 0;
    CalculaICMSItemEntrada(aliquota, reducao, base, 0, 0, 0, c.item, 1, 1, 0, icms, acess, desc,
                           c.ajusta, 1, 0, 0, 0, 3000, c.valor, 10);
    EXPECT_DOUBLE_EQ(desc, c.esperado) << c.item << " " << c.ajusta;
  }
}

TEST(RotinasNegocio, CnpjAndOrderCategory) {
  TestDatabase db;
  EXPECT_TRUE(CNPJValido("11.222.333/0001-81"));
  EXPECT_FALSE(CNPJValido("11.222.333/0001-82"));
  EXPECT_FALSE(CNPJValido("99.999.999/9999-99"));

  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, ATIVA) VALUES (1, 1)");
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, ATIVA) VALUES (2, 0)");
  ScriptedInteraction ui;
  EXPECT_TRUE(ValidaCategoriaPedido(0));
  EXPECT_TRUE(ValidaCategoriaPedido(1));
  ui.expectBox("Atenção! Esta categoria está desativada!").withCaption("Atenção");
  EXPECT_FALSE(ValidaCategoriaPedido(2));
  ui.expectBox("Categoria não cadastrada!").withCaption("Atenção");
  EXPECT_FALSE(ValidaCategoriaPedido(3));
  ui.verifyAllConsumed();
}

}  // namespace
}  // namespace vorta
