#include "standalone/note/CalculoNotaAvulsa.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frame/RotinasNumeros.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"

namespace vorta {

// ---- roundings ----------------------------------------------------------------------

double Truncar(double Valor) {
  const double f = Valor - std::trunc(Valor);
  const double a = f * 100 + 1.0 / 10000;
  const int16_t t = static_cast<int16_t>(std::trunc(a));
  const double g = std::trunc((a - std::trunc(a)) * 10);
  const double y = t / 100.0 + (Valor - f);
  return g >= 5 ? y + 0.01 : y;
}

double RedondaValores(int Casas, double Vr) {
  return RoundHalfEven(Vr * std::pow(10.0, Casas), 0) / 100;
}

// ---- an item --------------------------------------------------------------------------

namespace {

bool Kg(const TItemNotaAvulsa& i) { return UpperCase(i.CODIGO_UNIDADE_MEDIDA) == "KG"; }

// The discount of a gross value c by the field last typed in; both fields
// are written back. A gross value of 0 gives no percentage.
double Desconto(TItemNotaAvulsa& i, const TContextoItemNotaAvulsa& ctx, double c) {
  double e = 0, perc = 0;
  if (ctx.campoDesconto == "VALOR") {
    e = i.DESCONTO_VALOR;
    perc = e > 0 && c != 0 ? e * 100 / c : 0;
  } else if (ctx.campoDesconto == "PERC") {
    perc = i.DESCONTO_PERCENTUAL;
    e = perc > 0 ? perc * c / 100 : 0;
  }
  i.DESCONTO_PERCENTUAL = perc;
  i.DESCONTO_VALOR = e;
  return e;
}

double Reduzido(double cheio, double reducao) {
  return cheio - RedondaValores(2, cheio * reducao / 100);
}

void Diferimento(TItemNotaAvulsa& i) {
  if (i.ICMS_DIFERIDO > 0) i.VALOR_ICMS_NFE = (1 - i.ICMS_DIFERIDO / 100) * i.VALOR_ICMS_NFE;
}

double MoedaNota(const TContextoItemNotaAvulsa& ctx, double v) {
  return ctx.ArredondaMoedaNota ? ctx.ArredondaMoedaNota(v) : v;
}

// The share of a contributor's double DIFAL base that the destination's
// internal rate and poverty fund take. At the whole value or more they would
// leave nothing to divide by: the fund then stays out of it, as long as the
// internal rate alone leaves something.
double FatorBaseDupla(double Interna, double Fcp) {
  const double k = (Interna + Fcp) / 100;
  return k >= 1 && Interna < 100 ? Interna / 100 : k;
}

}  // namespace

TDeducaoPisCofins DeducaoPisCofins(const TItemNotaAvulsa& i, const TDeducoesPisCofins& d) {
  const bool grupo = d.v_grupo_icms_possui_excecao_base_pis_cofins == 1;
  const int icmsPis = grupo ? d.v_grupo_icms_deduz_icms_base_pis : d.v_empresa_deduz_icms_pis;
  const int fecpPis = grupo ? d.v_grupo_icms_deduz_fecp_base_pis : d.v_empresa_deduz_fecp_base_pis;
  const int icmsCofins =
      grupo ? d.v_grupo_icms_deduz_icms_base_cofins : d.v_empresa_deduz_icms_cofins;
  const int fecpCofins =
      grupo ? d.v_grupo_icms_deduz_fecp_base_cofins : d.v_empresa_deduz_fecp_base_cofins;
  return {
      (icmsPis == 1 ? i.VALOR_ICMS_NFE : 0) + (fecpPis == 1 ? i.VALOR_COMBATE_POBREZA : 0),
      (icmsCofins == 1 ? i.VALOR_ICMS_NFE : 0) + (fecpCofins == 1 ? i.VALOR_COMBATE_POBREZA : 0)};
}

namespace {

// The ICMS and poverty-fund deductions from the PIS and COFINS bases.
void DeducoesPisCofins(TItemNotaAvulsa& i, const TContextoItemNotaAvulsa& ctx) {
  const TDeducaoPisCofins deducao = DeducaoPisCofins(i, ctx.Deducoes);
  const double pis = deducao.Pis, cofins = deducao.Cofins;
  // A typed base is kept as typed; the deduction is taken from it, not from
  // the base a previous recalculation already reduced.
  if (ctx.NotaComplementar) {
    i.BASE_CALCULO_PIS = ctx.BasePisDigitada;
    i.BASE_CALCULO_COFINS = ctx.BaseCofinsDigitada;
  }
  // A deduction takes a base down to nothing, never below: a complement of
  // the ICMS alone has no PIS or COFINS base to take it from.
  if (pis > 0) {
    i.BASE_CALCULO_PIS = std::max(0.0, i.BASE_CALCULO_PIS - pis);
    i.VALOR_PIS_NFE = i.ALIQUOTA_PERCENTUAL_PIS * i.BASE_CALCULO_PIS / 100;
  }
  if (cofins > 0) {
    i.BASE_CALCULO_COFINS = std::max(0.0, i.BASE_CALCULO_COFINS - cofins);
    i.VALOR_COFINS_NFE = i.ALIQUOTA_PERCENTUAL_COFINS * i.BASE_CALCULO_COFINS / 100;
  }
}

}  // namespace

void Valor_Total(TItemNotaAvulsa& i, TContextoItemNotaAvulsa& ctx) {
  ctx.valorTotalProdutosNota = ctx.TOTAL_PRODUTOS;
  if (ctx.RamoAgri)
    i.VALOR_TOTAL = i.QUANTIDADE * i.VALOR_UNITARIO;
  else if (Kg(i))
    i.VALOR_TOTAL = Truncar(i.PESO * i.VALOR_UNITARIO);
  else
    i.VALOR_TOTAL = i.QUANTIDADE * i.VALOR_UNITARIO;
  const double c = i.VALOR_TOTAL;
  const double e = Desconto(i, ctx, c);

  const double liquido = c - e;
  ctx.valorTotalProdutosNota = ctx.valorTotalProdutosNota + liquido - c;
  if (ctx.valorTotalProdutosNota == 0) ctx.valorTotalProdutosNota = c;
  const double participacao = liquido != 0 && ctx.valorTotalProdutosNota != 0
                                  ? liquido * 100 / ctx.valorTotalProdutosNota
                                  : 0;
  const double o = ctx.DESPESAS_ACESSORIAS * participacao / 100;
  const double r = i.IPI != 0 ? i.IPI / 100 * (c + o - e) : 0;
  if (ctx.NOTA_PDV == "0") i.VALOR_TOTAL = c - e;
  const double cheio = r + c - e + o;

  if (!ctx.NotaComplementar) {
    i.BASE_CALCULO_IPI = c + o - e;
    i.IPI_VALOR = r;
    ctx.v_base_cheia = cheio;
    i.BASE_CALCULO_ICMS = Reduzido(cheio, i.REDUCAO_BASE_ICMS);
    i.VALOR_ICMS_NFE = i.ICMS * i.BASE_CALCULO_ICMS / 100;
    i.BASE_CALCULO_PIS = c - e;
    i.VALOR_PIS_NFE = i.ALIQUOTA_PERCENTUAL_PIS * i.BASE_CALCULO_PIS / 100;
    i.BASE_CALCULO_COFINS = c - e;
    i.VALOR_COFINS_NFE = i.ALIQUOTA_PERCENTUAL_COFINS * i.BASE_CALCULO_COFINS / 100;
    if ((i.BASE_CALCULO_ICMS_UF_DESTINO > 0 || i.ALIQ_ICMS_INTERNA_UF_DESTINO > 0) &&
        ctx.AlterouValores) {
      i.BASE_CALCULO_ICMS_UF_DESTINO = ctx.v_base_cheia;
      if (ctx.ContribuinteConsumidorFinal) {
        const double interna = i.ALIQ_ICMS_INTERNA_UF_DESTINO;
        const double fcp = i.PERCENTUAL_COMBATE_POBREZA;
        const double liquida = i.BASE_CALCULO_ICMS_UF_DESTINO - i.VALOR_ICMS_NFE;
        const double divisor = 1 - (interna + fcp) / 100;
        if (divisor > 0) {
          i.BASE_CALCULO_ICMS_UF_DESTINO = liquida / divisor;
        } else {
          // Rates of the whole value or more leave nothing to divide by: the
          // base is the one the item's DIFAL shows for them, so the note does
          // not keep a base other than the one the clerk saw.
          const double k = FatorBaseDupla(interna, fcp);
          i.BASE_CALCULO_ICMS_UF_DESTINO = RedondaValores(2, k < 1 ? liquida / (1 - k) : liquida);
        }
      }
    }
    Diferimento(i);
  }

  if (i.ICMS == 0) {
    i.VALOR_ICMS_NFE = 0;
    i.BASE_CALCULO_ICMS = MoedaNota(ctx, Reduzido(cheio, i.REDUCAO_BASE_ICMS));
    ctx.v_base_cheia = cheio;
  } else if (!(ctx.NotaComplementar && c <= 0)) {
    const double reduzido = Reduzido(cheio, i.REDUCAO_BASE_ICMS);
    const double imposto = MoedaNota(ctx, reduzido * i.ICMS / 100);
    i.BASE_CALCULO_ICMS = ctx.Iva ? MoedaNota(ctx, reduzido - imposto) : MoedaNota(ctx, reduzido);
    i.VALOR_ICMS_NFE = imposto;
    Diferimento(i);
    ctx.v_base_cheia = cheio;
  }

  DeducoesPisCofins(i, ctx);
  i.DESPESAS_ACESSORIAS = o;
}

bool Valor_Unitario(TItemNotaAvulsa& i, TContextoItemNotaAvulsa& ctx) {
  if (ctx.TransferenciaIcms) return false;
  const double c = i.VALOR_TOTAL;
  const double e = Desconto(i, ctx, c);
  if (ctx.valorTotalProdutosNota == 0) ctx.valorTotalProdutosNota = c;
  const double participacao =
      c != 0 && ctx.valorTotalProdutosNota != 0 ? c * 100 / ctx.valorTotalProdutosNota : 0;
  const double o = ctx.DESPESAS_ACESSORIAS * participacao / 100;
  const double v = e + i.VALOR_TOTAL - o;
  if (Kg(i) && !ctx.RamoAgri) {
    if (i.PESO != 0) i.VALOR_UNITARIO = Truncar(v / i.PESO);
  } else if (i.QUANTIDADE != 0) {
    i.VALOR_UNITARIO = v / i.QUANTIDADE;
  }
  if (i.IPI != 0) i.IPI_VALOR = v * i.IPI / 100;
  i.DESPESAS_ACESSORIAS = o;
  CalculaISS(i, ctx);
  if (i.BASE_CALCULO_ICMS_UF_DESTINO > 0 && ctx.AlterouValores) {
    i.BASE_CALCULO_ICMS_UF_DESTINO = ctx.v_base_cheia;
    return i.ALIQ_ICMS_INTERNA_UF_DESTINO > 0 && i.VALOR_ICMS_INTER_UF_DESTINO > 0;
  }
  return false;
}

void CalculaISS(TItemNotaAvulsa& i, const TContextoItemNotaAvulsa& ctx) {
  if (!ctx.NotaServicoEletronica) return;
  i.BASE_CALCULO_ISS = i.VALOR_TOTAL;
  i.VALOR_ISS = i.ISS > 0 ? i.ISS / 100 * i.VALOR_TOTAL : 0;
}

// ---- DIFAL ----------------------------------------------------------------------------

bool CalculaDifalItem(TItemNotaAvulsa& i, const TClienteIcms& cli, const std::string& FormaGrupo,
                      bool* Partilhou) {
  std::string forma = FormaGrupo;
  bool avisa = false;
  if (Partilhou) *Partilhou = false;
  if (i.PERCENTUAL_ICMS_INTER_PART <= 0) i.PERCENTUAL_ICMS_INTER_PART = 100;
  if (!(i.ALIQ_ICMS_INTERNA_UF_DESTINO > 0 && i.ICMS > 0 && i.PERCENTUAL_ICMS_INTER_PART > 0)) {
    i.VALOR_ICMS_INTER_UF_REM = i.VALOR_ICMS_INTER_UF_DESTINO = i.VALOR_COMBATE_POBREZA = 0;
    i.FORMA_CALCULO_DIFAL = "N";
    return false;
  }
  if (Partilhou) *Partilhou = true;
  if (i.PERCENTUAL_COMBATE_POBREZA <= 0) i.PERCENTUAL_COMBATE_POBREZA = 0;
  i.ALIQUOTA_ICMS_INTER = i.ICMS;
  const double fcp = i.PERCENTUAL_COMBATE_POBREZA;
  const double partilha = i.PERCENTUAL_ICMS_INTER_PART;
  const bool contribuinteFinal = cli.INDICADOR == 1 && cli.CONSUMIDOR_FINAL == 1;

  if (cli.NAO_CONTRIBUINTE_ICMS == 1 || (forma == "U" && contribuinteFinal)) {
    forma = "U";
    double base = i.BASE_CALCULO_ICMS;
    if (i.ALIQ_INT_REDUCAO_DEST_DIFAL > 0)
      base = Arredonda(2, base - i.ALIQ_INT_REDUCAO_DEST_DIFAL * base / 100);
    i.BASE_CALCULO_ICMS_UF_DESTINO = base;
    const double destino = Arredonda(2, i.ALIQ_ICMS_INTERNA_UF_DESTINO / 100 * base);
    const double diferenca = destino - i.VALOR_ICMS_NFE;
    i.VALOR_ICMS_INTER_UF_DESTINO = Arredonda(2, partilha / 100 * diferenca);
    i.VALOR_ICMS_INTER_UF_REM = Arredonda(2, (100 - partilha) / 100 * diferenca);
    i.VALOR_COMBATE_POBREZA = fcp > 0 ? Arredonda(2, base * fcp / 100) : 0;
  } else if (forma == "D" && contribuinteFinal) {
    double p = RedondaValores(2, i.VALOR_TOTAL - i.VALOR_ICMS_NFE);
    if (i.ALIQ_INT_REDUCAO_DEST_DIFAL > 0) {
      p = RedondaValores(2, p - i.ALIQ_INT_REDUCAO_DEST_DIFAL * p / 100);
      i.BASE_CALCULO_ICMS_UF_DESTINO = p;
    }
    const double k = FatorBaseDupla(i.ALIQ_ICMS_INTERNA_UF_DESTINO, fcp);
    const double base = k < 1 ? RedondaValores(2, p / (1 - k)) : p;
    i.BASE_CALCULO_ICMS_UF_DESTINO = base;
    const double d = RedondaValores(2, base * k) -
                     RedondaValores(2, i.ALIQUOTA_ICMS_INTER * i.VALOR_TOTAL / 100);
    i.VALOR_COMBATE_POBREZA = fcp > 0 ? RedondaValores(2, fcp / 100 * i.VALOR_TOTAL) : 0;
    i.VALOR_ICMS_INTER_UF_DESTINO =
        RedondaValores(2, partilha * (d - i.VALOR_COMBATE_POBREZA) / 100);
    i.VALOR_ICMS_INTER_UF_REM =
        RedondaValores(2, d - i.VALOR_COMBATE_POBREZA - i.VALOR_ICMS_INTER_UF_DESTINO);
  } else {
    i.BASE_CALCULO_ICMS_UF_DESTINO = i.VALOR_ICMS_INTER_UF_DESTINO = 0;
    i.VALOR_ICMS_INTER_UF_REM = i.VALOR_COMBATE_POBREZA = 0;
    avisa = forma == "N" || forma.empty();
    forma = "N";
  }
  if (i.VALOR_ICMS_INTER_UF_DESTINO == 0) forma = "N";
  i.FORMA_CALCULO_DIFAL = forma;
  return avisa;
}

// ---- ICMS relief ----------------------------------------------------------------------

double ValorBaseDesoneracao(const TNotaDesoneracao& n, const TItemNotaAvulsa& i) {
  if (!n.Encontrada) return 0;
  if (n.NotaComplemento) return i.VALOR_TOTAL;
  if (n.PontoVenda && !n.Cupom && i.DESCONTO_VALOR == 0) return i.VALOR_TOTAL;
  return Kg(i) ? i.PESO * i.VALOR_UNITARIO : i.QUANTIDADE * i.VALOR_UNITARIO;
}

TDesoneracao CalculaIcmsDesoneradoItem(double M, double AliquotaDesoneracao, double ValorTotal,
                                       bool Elegivel, bool ResolucaoSefaz33, int TipoTributacao,
                                       int Diferimento, int TipoReducao, double ReducaoBaseIcms) {
  if (!(ValorTotal > 0)) return {};
  if (!Elegivel) return {TAcaoDesoneracao::Limpa, 0};
  if (!ResolucaoSefaz33) return {};
  const double a = AliquotaDesoneracao / 100;
  auto define = [](double v) { return TDesoneracao{TAcaoDesoneracao::Define, v}; };
  const TDesoneracao limpa{TAcaoDesoneracao::Limpa, 0};
  // A relief rate of the whole value or more relieves nothing it can
  // express: neither share divides by what the rate leaves.
  const double simples = a < 1 ? M / (1 - a) * a : 0;
  if (TipoTributacao == 2) return define(simples);
  if (TipoTributacao == 1 && Diferimento == 0 && TipoReducao > 0) {
    if (!(a > 0 && ReducaoBaseIcms > 0)) return limpa;
    const double r = ReducaoBaseIcms / 100;
    return define(a < 1 ? M * (1 - a * (1 - r)) / (1 - a) - M : 0);
  }
  if (TipoTributacao == 1) return a > 0 && Diferimento == 1 ? define(simples) : limpa;
  return a > 0 ? define(simples) : limpa;
}

// ---- the note's totals ----------------------------------------------------------------

TTotaisNotaAvulsa Calcula_Valores(const std::vector<TItemTotaisNotaAvulsa>& Itens,
                                  const TNotaTotais& Nota) {
  double P = 0, D = Nota.DescontosNota, W = 0, Q = 0, S = 0;
  double inss = 0, irrf = 0, iss = 0, ipi = 0;
  for (const TItemTotaisNotaAvulsa& it : Itens) {
    const bool kg = it.CODIGO_UNIDADE_MEDIDA == "KG";
    if (Nota.PorValorTotal)
      P += it.VALOR_TOTAL;
    else if (!kg)
      P += Arredonda(2, it.QUANTIDADE * it.VALOR_UNITARIO);
    else
      P += Truncar(it.PESO * it.VALOR_UNITARIO);
    if (it.DESCONTO_VALOR > 0)
      D += it.DESCONTO_VALOR;
    else if (it.DESCONTO_PERCENTUAL > 0)
      D += it.DESCONTO_PERCENTUAL / 100 * Truncar(it.PESO * it.VALOR_UNITARIO);
    W += it.PESO;
    Q += it.QUANTIDADE;
    if (it.INSS > 0) inss += it.VALOR_TOTAL * it.INSS / 100;
    if (it.IRRF > 0) irrf += it.VALOR_TOTAL * it.IRRF / 100;
    if (it.ISS > 0) iss += it.VALOR_TOTAL * it.ISS / 100;
    if (!(it.IPI > 0))
      ipi += it.IPI_VALOR;
    else
      ipi += it.IPI / 100 * ((kg ? it.PESO : it.QUANTIDADE) * it.VALOR_UNITARIO);
    S += it.VALOR_ICMS_ST;
  }
  TTotaisNotaAvulsa t;
  if (P > 0)
    t.TOTAL_PRODUTOS = P;
  else
    t.TOTAL_PRODUTOS = P = Nota.TOTAL_PRODUTOS;
  t.AlteraIpi = ipi >= 0;
  t.VALOR_IPI = t.AlteraIpi ? ipi : Nota.VALOR_IPI;
  const double issDeduzido = Nota.IncideIss ? iss : 0;
  // Up to 10.00 the IRRF is not withheld; the sum is compared in cents, as
  // it prints, not as its floats happen to add up.
  double total = Centavos(irrf) > 1000 ? P + ipi - irrf - inss - D - issDeduzido
                                       : t.VALOR_IPI + P - inss - D - issDeduzido;
  if (S > 0) total += S;
  if (Nota.DESPESAS_ACESSORIAS > 0) total += Nota.DESPESAS_ACESSORIAS;
  // The total is money: an IPI of a rate on a weight (5 % of 99,90 is 4,995)
  // leaves a third decimal the note's total does not keep. It is kept in
  // cents as the note shows it.
  t.VALOR_TOTAL = total < 0 ? 0 : ArredondaFormato(total);
  // The note's discount is what its items and its own discounts carry: once
  // none is left, a discount stored earlier goes back to 0 rather than stay
  // on a note whose total no longer subtracts it. A note that never had one
  // is left as it is.
  t.AlteraDesconto = D > 0 || Nota.DESCONTO_VALOR != 0;
  t.DESCONTO_VALOR = D > 0 ? D : 0;
  t.PESO_BRUTO = t.PESO_LIQUIDO = W;
  t.QUANTIDADE_VOLUMES = Q;
  t.VALOR_ICMS_ST = S;
  return t;
}

double ImpostoDebitado(double BaseCalculo, double Aliquota) {
  return RoundHalfEven(BaseCalculo * Aliquota, 0) / 100;
}

}  // namespace vorta
