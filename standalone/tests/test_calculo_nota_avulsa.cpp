// The arithmetic of a stand-alone note's items and totals, apart from the
// forms: each case gives the item and what the note and the form hold, and
// the figures that must come out. The database's rounding is the real one
// (ROUND through the adapter), so halves of a cent go up where it rounds and
// to the even cent where the screen does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/TestDatabase.h"
#include "standalone/note/CalculoNotaAvulsa.h"

namespace vorta {
namespace {

class CalculoNotaAvulsa : public ::testing::Test {
 protected:
  // What the item form passes: the database's ROUND to `casas` decimals.
  std::function<double(double)> Banco(int casas = 2) {
    return [this, casas](double v) {
      return db
          .value("SELECT ROUND(:VALOR,:CASAS) VALOR_ARREDONDADO FROM DUAL",
                 {{"VALOR", Variant(v)}, {"CASAS", Variant(casas)}})
          .AsFloat();
    };
  }
  TContextoItemNotaAvulsa Contexto(double totalProdutos = 0, double despesas = 0) {
    TContextoItemNotaAvulsa c;
    c.TOTAL_PRODUTOS = totalProdutos;
    c.DESPESAS_ACESSORIAS = despesas;
    c.NOTA_PDV = "0";
    c.ArredondaMoedaNota = Banco();
    return c;
  }
  TestDatabase db;
};

TEST_F(CalculoNotaAvulsa, TheThreeRoundingsEachTakeTheirHalves) {
  // The item form's own: the third decimal 5 or more adds a cent, with the
  // guard that keeps 1.2345 x 10 (12.3449999...) at 12.35.
  EXPECT_DOUBLE_EQ(Truncar(12.345 * 1), 12.35);
  EXPECT_DOUBLE_EQ(Truncar(1.2345 * 10), 12.35);
  EXPECT_DOUBLE_EQ(Truncar(7.1249), 7.12);
  EXPECT_DOUBLE_EQ(Truncar(123.45), 123.45);
  // The screen's: halves to the even cent.
  EXPECT_DOUBLE_EQ(RedondaValores(2, 0.125), 0.12);
  EXPECT_DOUBLE_EQ(RedondaValores(2, 0.375), 0.38);
  // The database's: halves away from zero.
  EXPECT_DOUBLE_EQ(Banco()(0.125), 0.13);
  EXPECT_DOUBLE_EQ(Banco(0)(2.5), 3);
  // The tax-row dialog's debited tax: halves to the even cent.
  EXPECT_DOUBLE_EQ(ImpostoDebitado(0.25, 2), 0.00);
  EXPECT_DOUBLE_EQ(ImpostoDebitado(0.75, 2), 0.02);
}

struct CasoTotal {
  std::string nome;
  TItemNotaAvulsa item;
  std::string campoDesconto;
  std::string notaPdv;
  double totalProdutos, despesas;
  // Expected.
  double total, descontoValor, descontoPercentual, despesasItem, baseIpi, ipi, baseIcms, icms,
      basePis, pis;
};

TItemNotaAvulsa Item(const std::string& unidade, double qtd, double peso, double unitario) {
  TItemNotaAvulsa i;
  i.CODIGO_UNIDADE_MEDIDA = unidade;
  i.QUANTIDADE = qtd;
  i.PESO = peso;
  i.VALOR_UNITARIO = unitario;
  return i;
}

TItemNotaAvulsa Tributado(TItemNotaAvulsa i, double icms, double reducao, double ipi, double pis,
                          double diferido = 0) {
  i.ICMS = icms;
  i.REDUCAO_BASE_ICMS = reducao;
  i.IPI = ipi;
  i.ALIQUOTA_PERCENTUAL_PIS = pis;
  i.ICMS_DIFERIDO = diferido;
  return i;
}

TItemNotaAvulsa ComDesconto(TItemNotaAvulsa i, double perc, double valor) {
  i.DESCONTO_PERCENTUAL = perc;
  i.DESCONTO_VALOR = valor;
  return i;
}

class ValorTotal : public CalculoNotaAvulsa, public ::testing::WithParamInterface<CasoTotal> {};

TEST_P(ValorTotal, FromQuantityOrWeightToTotalDiscountExpensesAndTaxes) {
  const CasoTotal& c = GetParam();
  TItemNotaAvulsa i = c.item;
  TContextoItemNotaAvulsa ctx = Contexto(c.totalProdutos, c.despesas);
  ctx.campoDesconto = c.campoDesconto;
  ctx.NOTA_PDV = c.notaPdv;
  Valor_Total(i, ctx);
  EXPECT_NEAR(i.VALOR_TOTAL, c.total, 1e-9);
  EXPECT_NEAR(i.DESCONTO_VALOR, c.descontoValor, 1e-9);
  EXPECT_NEAR(i.DESCONTO_PERCENTUAL, c.descontoPercentual, 1e-9);
  EXPECT_NEAR(i.DESPESAS_ACESSORIAS, c.despesasItem, 1e-9);
  EXPECT_NEAR(i.BASE_CALCULO_IPI, c.baseIpi, 1e-9);
  EXPECT_NEAR(i.IPI_VALOR, c.ipi, 1e-9);
  EXPECT_NEAR(i.BASE_CALCULO_ICMS, c.baseIcms, 1e-9);
  EXPECT_NEAR(i.VALOR_ICMS_NFE, c.icms, 1e-9);
  EXPECT_NEAR(i.BASE_CALCULO_PIS, c.basePis, 1e-9);
  EXPECT_NEAR(i.VALOR_PIS_NFE, c.pis, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValorTotal,
    ::testing::Values(
        // By weight: the form's own rounding of weight x price.
        CasoTotal{"QuiloTerceiraCasaCinco", Item("kg", 1, 1.2345, 10), "", "0", 0, 0, 12.35, 0, 0,
                  0, 12.35, 0, 12.35, 0, 12.35, 0},
        CasoTotal{"QuiloTerceiraCasaQuatro", Item("KG", 1, 0.71249, 10), "", "0", 0, 0, 7.12, 0, 0,
                  0, 7.12, 0, 7.12, 0, 7.12, 0},
        // By quantity, with IPI on the value plus its share of the note's
        // expenses, ICMS on the full value and PIS on the net.
        CasoTotal{"UnidadeComIpiDespesasIcmsPis",
                  Tributado(Item("UN", 10, 0, 100), 12, 0, 10, 1.65), "", "0", 1000, 50, 1000, 0, 0,
                  50, 1050, 105, 1155, 138.6, 1000, 16.5},
        // A discount typed as a percentage; a PDV note keeps the gross total
        // while the PIS base is net.
        CasoTotal{"DescontoPercentualNotaPdv",
                  Tributado(ComDesconto(Item("UN", 10, 0, 100), 10, 0), 0, 0, 0, 1), "PERC", "7",
                  1000, 0, 1000, 100, 10, 0, 900, 0, 900, 0, 900, 9},
        CasoTotal{"DescontoValorNotaSemPdv",
                  Tributado(ComDesconto(Item("UN", 10, 0, 100), 0, 250), 0, 0, 0, 0), "VALOR", "0",
                  1000, 0, 750, 250, 25, 0, 750, 0, 750, 0, 750, 0},
        // No discount edit left yet: both discount fields are zeroed.
        CasoTotal{"DescontoNuncaDigitado", ComDesconto(Item("UN", 2, 0, 50), 10, 10), "", "0", 100,
                  0, 100, 0, 0, 0, 100, 0, 100, 0, 100, 0},
        // ICMS rate 0 with a reduction: the base is still reduced (the
        // screen's rounding of the reduction: 5.125 goes to 5.12), the value 0.
        CasoTotal{"IcmsZeroComReducao", Tributado(Item("UN", 1, 0, 10.25), 0, 50, 0, 0), "", "0", 0,
                  0, 10.25, 0, 0, 0, 10.25, 0, 5.13, 0, 10.25, 0},
        // The tax of a reduced base goes through the database's rounding:
        // 1.25 x 10 % = 0.125 is stored as 0.13.
        CasoTotal{"IcmsArredondadoPeloBanco", Tributado(Item("UN", 1, 0, 1.25), 10, 0, 0, 0), "",
                  "0", 0, 0, 1.25, 0, 0, 0, 1.25, 0, 1.25, 0.13, 1.25, 0},
        // A full deferral leaves no ICMS to pay.
        CasoTotal{"DiferimentoTotal", Tributado(Item("UN", 1, 0, 1000), 12, 0, 0, 0, 100), "", "0",
                  0, 0, 1000, 0, 0, 0, 1000, 0, 1000, 0, 1000, 0}),
    [](const auto& info) { return info.param.nome; });

TEST_F(CalculoNotaAvulsa,
       AnIvaCompanyInItsOwnCurrencyRoundsToWholeUnitsAndTakesTheTaxOutOfTheBase) {
  TItemNotaAvulsa i = Tributado(Item("UN", 3, 0, 333.5), 10, 0, 0, 0);
  TContextoItemNotaAvulsa ctx = Contexto();
  ctx.Iva = true;
  ctx.ArredondaMoedaNota = Banco(0);
  Valor_Total(i, ctx);
  // 1000.5 x 10 % = 100.05 -> 100; the base is what is left, 900.5 -> 901.
  EXPECT_DOUBLE_EQ(i.VALOR_ICMS_NFE, 100);
  EXPECT_DOUBLE_EQ(i.BASE_CALCULO_ICMS, 901);
}

TEST_F(CalculoNotaAvulsa, PisAndCofinsBasesLoseTheIcmsAndFundOnlyOnceOnAComplementaryNote) {
  TItemNotaAvulsa i = Tributado(Item("UN", 1, 0, 1000), 12, 0, 0, 1);
  i.ALIQUOTA_PERCENTUAL_COFINS = 10;
  i.VALOR_COMBATE_POBREZA = 20;
  TContextoItemNotaAvulsa ctx = Contexto();
  ctx.Deducoes.v_empresa_deduz_icms_pis = 1;
  ctx.Deducoes.v_empresa_deduz_fecp_base_cofins = 1;
  Valor_Total(i, ctx);
  EXPECT_DOUBLE_EQ(i.BASE_CALCULO_PIS, 880);  // less the ICMS of 120
  EXPECT_DOUBLE_EQ(i.VALOR_PIS_NFE, 8.8);
  EXPECT_DOUBLE_EQ(i.BASE_CALCULO_COFINS, 980);  // less the fund of 20
  EXPECT_DOUBLE_EQ(i.VALOR_COFINS_NFE, 98);

  // The ICMS group's exception wins over the company's flags.
  TItemNotaAvulsa g = Tributado(Item("UN", 1, 0, 1000), 12, 0, 0, 1);
  ctx = Contexto();
  ctx.Deducoes.v_empresa_deduz_icms_pis = 1;
  ctx.Deducoes.v_grupo_icms_possui_excecao_base_pis_cofins = 1;
  Valor_Total(g, ctx);
  EXPECT_DOUBLE_EQ(g.BASE_CALCULO_PIS, 1000);

  // Complementary: the typed base loses the deduction, recalculated twice.
  TItemNotaAvulsa k = Tributado(Item("UN", 1, 0, 1000), 12, 0, 0, 1);
  ctx = Contexto();
  ctx.NotaComplementar = true;
  ctx.BasePisDigitada = 500;
  ctx.Deducoes.v_empresa_deduz_icms_pis = 1;
  Valor_Total(k, ctx);
  Valor_Total(k, ctx);
  EXPECT_DOUBLE_EQ(k.BASE_CALCULO_PIS, 500 - k.VALOR_ICMS_NFE);
}

TEST_F(CalculoNotaAvulsa, EntryByTotalGivesTheUnitPriceAndNeverDividesByZero) {
  TItemNotaAvulsa i = Item("KG", 0, 4, 0);
  i.VALOR_TOTAL = 50;
  i.IPI = 10;
  TContextoItemNotaAvulsa ctx = Contexto();
  Valor_Unitario(i, ctx);
  EXPECT_DOUBLE_EQ(i.VALOR_UNITARIO, 12.5);
  EXPECT_DOUBLE_EQ(i.IPI_VALOR, 5);

  TItemNotaAvulsa z = Item("UN", 0, 0, 7);
  z.VALOR_TOTAL = 50;
  Valor_Unitario(z, ctx);
  EXPECT_DOUBLE_EQ(z.VALOR_UNITARIO, 7);

  // An ICMS-transfer note is left alone.
  TItemNotaAvulsa t = Item("UN", 2, 0, 7);
  t.VALOR_TOTAL = 50;
  ctx.TransferenciaIcms = true;
  Valor_Unitario(t, ctx);
  EXPECT_DOUBLE_EQ(t.VALOR_UNITARIO, 7);
}

TEST_F(CalculoNotaAvulsa, DifalByTheCustomersStatusAndTheGroupsForm) {
  TClienteIcms naoContribuinte{0, 1, 0};
  TItemNotaAvulsa u;
  u.ICMS = 12;
  u.ALIQ_ICMS_INTERNA_UF_DESTINO = 18;
  u.BASE_CALCULO_ICMS = 1000;
  u.VALOR_ICMS_NFE = 120;
  u.PERCENTUAL_ICMS_INTER_PART = 100;
  u.PERCENTUAL_COMBATE_POBREZA = 2;
  EXPECT_FALSE(CalculaDifalItem(u, naoContribuinte, "D"));
  EXPECT_DOUBLE_EQ(u.BASE_CALCULO_ICMS_UF_DESTINO, 1000);
  EXPECT_DOUBLE_EQ(u.VALOR_ICMS_INTER_UF_DESTINO, 60);
  EXPECT_DOUBLE_EQ(u.VALOR_ICMS_INTER_UF_REM, 0);
  EXPECT_DOUBLE_EQ(u.VALOR_COMBATE_POBREZA, 20);
  EXPECT_EQ(u.FORMA_CALCULO_DIFAL, "U");

  TClienteIcms contribuinteFinal{1, 0, 1};
  TItemNotaAvulsa d;
  d.ICMS = 12;
  d.ALIQ_ICMS_INTERNA_UF_DESTINO = 18;
  d.VALOR_TOTAL = 1000;
  d.VALOR_ICMS_NFE = 120;
  d.PERCENTUAL_ICMS_INTER_PART = 100;
  d.PERCENTUAL_COMBATE_POBREZA = 2;
  EXPECT_FALSE(CalculaDifalItem(d, contribuinteFinal, "D"));
  EXPECT_DOUBLE_EQ(d.BASE_CALCULO_ICMS_UF_DESTINO, 1100);
  EXPECT_DOUBLE_EQ(d.VALOR_COMBATE_POBREZA, 20);
  EXPECT_DOUBLE_EQ(d.VALOR_ICMS_INTER_UF_DESTINO, 80);
  EXPECT_DOUBLE_EQ(d.VALOR_ICMS_INTER_UF_REM, 0);
  EXPECT_EQ(d.FORMA_CALCULO_DIFAL, "D");

  // The group says not to compute it for a contributor final consumer: the
  // form is told, and nothing is left.
  TItemNotaAvulsa n = d;
  EXPECT_TRUE(CalculaDifalItem(n, contribuinteFinal, "N"));
  EXPECT_DOUBLE_EQ(n.VALOR_ICMS_INTER_UF_DESTINO, 0);
  EXPECT_EQ(n.FORMA_CALCULO_DIFAL, "N");

  // No internal rate: zeroed without a word.
  TItemNotaAvulsa z = d;
  z.ALIQ_ICMS_INTERNA_UF_DESTINO = 0;
  EXPECT_FALSE(CalculaDifalItem(z, contribuinteFinal, "N"));
  EXPECT_DOUBLE_EQ(z.VALOR_ICMS_INTER_UF_DESTINO, 0);
  EXPECT_EQ(z.FORMA_CALCULO_DIFAL, "N");
}

TEST_F(CalculoNotaAvulsa, IcmsReliefByTaxTypeAndEligibility) {
  // Exempt item: 1000 / 0.88 x 0.12, not rounded.
  TDesoneracao isento = CalculaIcmsDesoneradoItem(1000, 12, 1000, true, true, 2, 0, 0, 0);
  EXPECT_EQ(isento.Acao, TAcaoDesoneracao::Define);
  EXPECT_NEAR(isento.Valor, 136.363636, 1e-6);
  // Taxed with a base reduction.
  TDesoneracao reduzido = CalculaIcmsDesoneradoItem(1000, 18, 1000, true, true, 1, 0, 1, 33.33);
  EXPECT_NEAR(reduzido.Valor, 73.1634, 1e-4);
  // Not eligible: a previous relief is cleared; eligible without the
  // resolution flag: what is stored stays.
  EXPECT_EQ(CalculaIcmsDesoneradoItem(1000, 18, 1000, false, true, 1, 0, 1, 33.33).Acao,
            TAcaoDesoneracao::Limpa);
  EXPECT_EQ(CalculaIcmsDesoneradoItem(1000, 18, 1000, true, false, 1, 0, 1, 33.33).Acao,
            TAcaoDesoneracao::Mantem);
  // A rate of the whole value gives no relief by either rule, not a
  // division by nothing.
  for (int tipo : {1, 2}) {
    const TDesoneracao inteira = CalculaIcmsDesoneradoItem(1000, 100, 1000, true, true, tipo, 0,
                                                           1, 33.33);
    EXPECT_EQ(inteira.Acao, TAcaoDesoneracao::Define) << tipo;
    EXPECT_DOUBLE_EQ(inteira.Valor, 0) << tipo;
  }
}

TEST_F(CalculoNotaAvulsa, NoteTotalsWithholdIrrfOnlyAboveTenAndNeverGoNegative) {
  auto item = [](double irrf) {
    TItemTotaisNotaAvulsa i;
    i.CODIGO_UNIDADE_MEDIDA = "UN";
    i.QUANTIDADE = 1;
    i.VALOR_UNITARIO = 1000;
    i.VALOR_TOTAL = 1000;
    i.IRRF = irrf;
    return i;
  };
  TNotaTotais nota;
  EXPECT_DOUBLE_EQ(Calcula_Valores({item(1.0)}, nota).VALOR_TOTAL, 1000);       // 10.00 kept
  EXPECT_NEAR(Calcula_Valores({item(1.001)}, nota).VALOR_TOTAL, 989.99, 1e-9);  // 10.01 withheld

  // ISS only where the company bears it.
  TItemTotaisNotaAvulsa servico = item(0);
  servico.ISS = 5;
  EXPECT_DOUBLE_EQ(Calcula_Valores({servico}, nota).VALOR_TOTAL, 1000);
  nota.IncideIss = true;
  EXPECT_DOUBLE_EQ(Calcula_Valores({servico}, nota).VALOR_TOTAL, 950);

  // No items: the typed products total, IPI 0, less the note's discounts,
  // plus its expenses; below zero it is 0.
  TNotaTotais vazia;
  vazia.TOTAL_PRODUTOS = 300;
  vazia.DescontosNota = 50;
  vazia.DESPESAS_ACESSORIAS = 10;
  TTotaisNotaAvulsa t = Calcula_Valores({}, vazia);
  EXPECT_DOUBLE_EQ(t.TOTAL_PRODUTOS, 300);
  EXPECT_DOUBLE_EQ(t.VALOR_IPI, 0);
  EXPECT_DOUBLE_EQ(t.VALOR_TOTAL, 260);
  vazia.DescontosNota = 500;
  EXPECT_DOUBLE_EQ(Calcula_Valores({}, vazia).VALOR_TOTAL, 0);

  // A percentage discount on an item by units is taken on weight x price.
  TItemTotaisNotaAvulsa d = item(0);
  d.PESO = 2;
  d.DESCONTO_PERCENTUAL = 10;
  EXPECT_DOUBLE_EQ(Calcula_Valores({d}, nota).DESCONTO_VALOR, 200);
}

}  // namespace
}  // namespace vorta
