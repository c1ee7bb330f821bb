// The settlement's arithmetic with the figures it is known by: what a lot
// pays, the note's items, the instalments and the note at the pauta.
#include <gtest/gtest.h>

#include "livestock/settlement/CalculoAcerto.h"

namespace vorta {
namespace {

// Two carcasses of 582 kg at 300 per arroba pay 11 640,00; a natural
// person's funrural of 2.25 % leaves 11 378,10 on the note. A lot settled
// in part puts on the note the heads not settled yet.
TEST(CalculoAcerto, TheLotsValueLessTheFunruralIsTheNote) {
  struct Caso {
    bool integral;
    double abatidas, acertadas, nota, funrural, cabecasNota;
  };
  for (const Caso& c : {Caso{true, 2, 2, 11378.10, 261.90, 2}, Caso{false, 2, 2, 0, 0, 0},
                        Caso{false, 4, 2, 11378.10, 261.90, 2}}) {
    TParametrosSubtotal p;
    p.Arroba = true;
    p.Integral = c.integral;
    p.Aliquota = 2.25;
    const TSubtotalAcerto s =
        SubtotalAcerto({{501, 1, c.abatidas, c.acertadas, 582, 582, 300}}, {}, p);
    EXPECT_DOUBLE_EQ(s.SubtotalNota, c.nota) << c.integral << c.abatidas;
    EXPECT_DOUBLE_EQ(s.Funrural, c.funrural) << c.integral << c.abatidas;
    EXPECT_DOUBLE_EQ(s.quantidade_cabecas_nota, c.cabecasNota) << c.integral << c.abatidas;
  }
}

// The funrural rate: the register's when the company takes it from there;
// else a natural person's new settlement 2.25, or 2.3 with the shortcuts'
// option, a settlement already made keeps its own; a firm pays none, nor
// does a funrural-free order. Never a fraction drawn at random.
TEST(CalculoAcerto, TheFunruralRateIsTheConfiguredOrTheFixedOne) {
  struct Caso {
    bool cadastro, fisica, novo, opcao23, livre;
    double esperada;
  };
  for (const Caso& c :
       {Caso{true, false, true, false, false, 1.7}, Caso{false, true, true, false, false, 2.25},
        Caso{false, true, true, true, false, 2.3}, Caso{false, true, false, false, false, 2.1},
        Caso{false, false, true, false, false, 0}, Caso{true, true, true, false, true, 0}})
    for (int vez = 0; vez < 3; ++vez)
      EXPECT_DOUBLE_EQ(TaxaDesconto(c.cadastro, 1.7, c.fisica, c.novo, 2.1, c.opcao23, c.livre),
                       c.esperada)
          << c.cadastro << c.fisica << c.novo << c.opcao23 << c.livre;
}

// A complement debit of 30,00 over three species of equal heads: 9,90 off
// two of them and 10,20 off the first, so the shares add up to the debit.
TEST(CalculoAcerto, TheComplementDebitSharesAddUpToTheDebit) {
  TParametrosItens p;
  p.Integral = true;
  p.Ocorrencia = 30;
  const std::vector<TItemNota> itens = ItensNota({{1, "BOI", "CB", 10, 10, 1000},
                                                  {2, "VACA", "CB", 10, 10, 1000},
                                                  {3, "NOVILHA", "CB", 10, 10, 1000}},
                                                 {}, p);
  ASSERT_EQ(itens.size(), 3u);
  EXPECT_DOUBLE_EQ(itens[0].Subtotal, 989.80);
  EXPECT_DOUBLE_EQ(itens[1].Subtotal, 990.10);
  EXPECT_DOUBLE_EQ(itens[2].Subtotal, 990.10);
}

// Three terms of 33,33 %, 33,33 % and 33,34 % of 1 000,00 are 333,30,
// 333,30 and 333,40; titles adding up to 999,99 leave 0,01 for the first.
TEST(CalculoAcerto, TheInstalmentsAndTheirAdjustment) {
  EXPECT_DOUBLE_EQ(ValorParcela(33.33, 1000), 333.30);
  EXPECT_DOUBLE_EQ(ValorParcela(33.34, 1000), 333.40);
  EXPECT_DOUBLE_EQ(ValorParcela(33.33, 1000) * 2 + ValorParcela(33.34, 1000), 1000);
  EXPECT_DOUBLE_EQ(DiferencaParcelas(1000, 999.99, 0), 0.01);
  EXPECT_DOUBLE_EQ(DiferencaParcelas(1000, 1000, 0), 0);
  EXPECT_DOUBLE_EQ(DiferencaParcelas(1000, 990, -10), 0);
}

// The note at the pauta: 2 heads at 3 200,00 with 12 % ICMS and 2.25 %
// funrural against a romaneio of 11 640,00. The unit value is cut to cents
// before it is multiplied; the company's state and the pauta state's region
// decide whether each species total loses its funrural share.
TEST(CalculoAcerto, TheNoteAtThePauta) {
  TParametrosPauta p;
  p.Funrural = 2.25;
  p.Romaneio = 11640;
  const TValoresPauta v = ValoresPauta({{1, "BOI", 2, 3200, 12}}, p);
  ASSERT_EQ(v.Linhas.size(), 1u);
  EXPECT_DOUBLE_EQ(v.ValorIcms, 768);
  EXPECT_DOUBLE_EQ(v.Linhas[0].ValorTotal, 5488);
  EXPECT_DOUBLE_EQ(v.Linhas[0].ValorApurado, 2744);
  EXPECT_DOUBLE_EQ(v.Subtotal, 6256);
  EXPECT_DOUBLE_EQ(v.ValorFunrural, 144);
  EXPECT_DOUBLE_EQ(v.TotalLiquido, 6256);
  EXPECT_DOUBLE_EQ(v.TotalRomaneio, 11496);
  EXPECT_DOUBLE_EQ(v.Diferenca, 5240);

  // TRUNC of the unit value: 3 333,33 less 12 % is 2 933,33 a head.
  EXPECT_DOUBLE_EQ(ValoresPauta({{1, "BOI", 3, 3333.33, 12}}, {}).Linhas[0].ValorTotal,
                   2933.33 * 3);

  struct Caso {
    bool sp, de, destaca;
    double boi;  // the first species' total
  };
  // Two species of 5 632,00 and 2 816,00 before the rule, 1 152,00 ICMS.
  for (const Caso& c :
       {Caso{false, false, false, 5632 - (5632 + 1152) * 0.0225}, Caso{false, false, true, 5632},
        Caso{true, true, false, 5632 - (5632 + 1152 / 2.0) * 0.0225},
        Caso{true, false, false, 5632}}) {
    TParametrosPauta q = p;
    q.EmpresaSP = c.sp;
    q.RegiaoDE = c.de;
    q.DestacaFunrural = c.destaca;
    const TValoresPauta r = ValoresPauta({{1, "BOI", 2, 3200, 12}, {2, "VACA", 1, 3200, 12}}, q);
    EXPECT_NEAR(r.Linhas[0].ValorTotal, c.boi, 1e-9) << c.sp << c.de << c.destaca;
  }
}

// Embedding 10 % of a difference of 1 000,00 over 3 heads: 100,00 to embed,
// 33,33 a head, so a species of 2 heads gets 66,66 more; the products cut
// per head at the note's pauta.
TEST(CalculoAcerto, EmbeddingADifferenceOverTheHeads) {
  const TCalculoEmbutido c =
      CalculoEmbutido({{1, "BOI", 2, 1000, 0}, {2, "VACA", 1, 1000, 0}}, {}, 10, 1000, 3);
  EXPECT_DOUBLE_EQ(c.AEmbutir, 100);
  EXPECT_DOUBLE_EQ(c.EmbutirPorCabeca, 33.33);
  EXPECT_DOUBLE_EQ(c.Linhas[0].ValorTotal, 2000);
  EXPECT_DOUBLE_EQ(c.Linhas[0].ValorTotalEmbutido, 2066.66);
  EXPECT_DOUBLE_EQ(c.Linhas[1].ValorTotalEmbutido, 1033.33);
  // The uncut spread is on the products; the items are cut a head.
  EXPECT_DOUBLE_EQ(c.ValorProdutosNF, 3100);
  EXPECT_DOUBLE_EQ(c.Subtotal, 3099.99);

  // The settlement of the fixture: 10 % of 5 240,00 over its 2 heads.
  TParametrosPauta p;
  p.Funrural = 2.25;
  p.Romaneio = 11640;
  const TCalculoEmbutido e = CalculoEmbutido({{1, "BOI", 2, 3200, 12}}, p, 10, 5240, 2);
  EXPECT_DOUBLE_EQ(e.AEmbutir, 524);
  EXPECT_DOUBLE_EQ(e.EmbutirPorCabeca, 262);
  EXPECT_DOUBLE_EQ(e.Linhas[0].ValorUnitarioEmbutido, 3000.10);
  EXPECT_DOUBLE_EQ(e.Subtotal, 6768.20);
  EXPECT_DOUBLE_EQ(e.ValorFunrural, 155.79);
  EXPECT_DOUBLE_EQ(e.NP, 4716.01);
}

}  // namespace
}  // namespace vorta
