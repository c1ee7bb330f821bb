#include "livestock/settlement/CalculoAcerto.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "frame/RotinasNumeros.h"

namespace vorta {

namespace {

// The database computes in decimals: a product that misses a whole cent (or
// a hundredth of one) only by the float's last bits is that value.
double Exato(double v) {
  const double r = std::round(v * 1e6) / 1e6;
  return std::fabs(v - r) < 1e-9 * std::max(1.0, std::fabs(v)) ? r : v;
}

double Round2(double v) { return ArredondaBanco(2, Exato(v)); }

}  // namespace

double Trunca2(double Valor) {
  const double c = Exato(Valor * 100.0);
  const double inteiro = std::round(c);
  if (std::fabs(c - inteiro) < 1e-6) return inteiro / 100.0;
  return std::trunc(c) / 100.0;
}

double ValorLinha(const TLinhaPreco& l, bool Arroba) {
  const double v = l.ValorUnitario * l.PesoLiquido;
  return Arroba ? v / 15.0 : v;
}

TSubtotalAcerto SubtotalAcerto(const std::vector<TLinhaPreco>& Linhas,
                               const std::vector<TDevolucaoItem>& Devolucoes,
                               const TParametrosSubtotal& P) {
  TSubtotalAcerto r;
  const double r_o = P.FunruralLivre ? 0 : P.Aliquota;
  if (!P.RATEAR_ITENS_VALOR_UN) {
    // Block A: per lot and species, the heads on the note and their value.
    struct Grupo {
      double H = 0, K = 0, V = 0;
    };
    std::map<std::pair<double, double>, Grupo> grupos;
    for (const TLinhaPreco& l : Linhas) {
      if (!(l.Peso > 0)) continue;
      Grupo& g = grupos[{l.Lote, l.Especie}];
      g.H += l.Quantidade;
      g.K += l.QuantidadeAcerto;
      g.V += ValorLinha(l, P.Arroba);
    }
    struct Item {
      double especie, H, N, s;
    };
    std::vector<Item> itens;
    double somaS = 0;
    for (const auto& [chave, g] : grupos) {
      double T = g.V;
      if (P.FunruralLivre) {
        const double a = P.DespesasAcessorias ? P.adiantamento_icms : 0;
        T = P.EstadoSP ? g.V / (100 - P.Aliquota) * 100 : (g.V + a) / (100 - P.Aliquota) * 100 - a;
      }
      const double N = P.Integral ? g.K : g.H - g.K;
      double u = 0;
      if (g.K != 0) {
        if (P.Integral)
          u = T / g.K;
        else if (g.H - g.K != 0)
          u = T / (g.H - g.K);
      }
      itens.push_back({chave.second, g.H, N, N * u});
      somaS += N * u;
    }
    const double parteIcms = (P.RegiaoDE || !P.DespesasAcessorias || P.QuantidadeItens == 0)
                                 ? 0
                                 : P.adiantamento_icms / P.QuantidadeItens;
    struct Especie {
      double subtotal = 0, semAdianta = 0, bruto = 0;
    };
    std::map<double, Especie> especies;
    for (const Item& i : itens) {
      const double s2 = somaS != 0 ? i.s - (i.s / somaS) * P.Despesa : i.s;
      const double x = s2 + parteIcms;
      Especie& e = especies[i.especie];
      e.subtotal += x - x * r_o / 100;
      e.semAdianta += s2 - s2 * r_o / 100;
      e.bruto += x;
      r.quantidade_cabecas_lote += i.H;
      r.quantidade_cabecas_nota += i.N;
    }
    double bruto = 0;
    for (const auto& [especie, e] : especies) {
      r.SubtotalNota += Round2(e.subtotal);
      r.SubtotalSemAdianta += Round2(e.semAdianta);
      bruto += Round2(e.bruto);
    }
    // Both sums are of cents: the difference is too.
    r.Funrural = Round2(bruto - r.SubtotalNota);
  } else {
    // Block C: items kept apart by unit value.
    std::map<std::tuple<double, double, double>, TLinhaPreco> grupos;
    std::map<std::tuple<double, double, double>, double> valores;
    for (const TLinhaPreco& l : Linhas) {
      if (!(l.Peso > 0)) continue;
      const auto chave = std::make_tuple(l.Especie, l.Lote, l.ValorUnitario);
      TLinhaPreco& g = grupos[chave];
      g.Quantidade += l.Quantidade;
      g.QuantidadeAcerto += l.QuantidadeAcerto;
      valores[chave] += ValorLinha(l, P.Arroba);
    }
    std::map<std::pair<double, double>, double> porLote;
    double soma = 0;
    for (const auto& [chave, g] : grupos) {
      const double v = Round2(valores[chave]);
      porLote[{std::get<0>(chave), std::get<1>(chave)}] += v;
      soma += v;
      r.quantidade_cabecas_lote += g.Quantidade;
      r.quantidade_cabecas_nota += g.QuantidadeAcerto;
    }
    double f = 0;
    for (const auto& [chave, v] : porLote) f += P.FunruralLivre ? 0 : P.Aliquota / 100 * v;
    r.Funrural = Round2(f);
    r.SubtotalNota = soma - r.Funrural;
    r.SubtotalSemAdianta = r.SubtotalNota;
  }
  // Block B: the returns counted on the note.
  for (const TDevolucaoItem& d : Devolucoes) {
    r.SubtotalNota += d.Quantidade * d.ValorUnitario;
    r.quantidade_cabecas_lote += d.Quantidade;
    r.quantidade_cabecas_nota += d.Quantidade;
  }
  r.SubtotalNota += P.Incentivo;
  r.SubtotalSemAdianta += P.Incentivo;
  r.Incentivo = P.Incentivo;
  return r;
}

double TaxaDesconto(bool UtilizaAliquotaDesconto, double AliquotaCadastro, bool PessoaFisica,
                    bool AcertoNovo, double AliquotaAcerto, bool Utiliza23, bool FunruralLivre) {
  if (FunruralLivre) return 0;
  if (UtilizaAliquotaDesconto) return AliquotaCadastro;
  if (!PessoaFisica) return 0;
  if (!AcertoNovo) return AliquotaAcerto;
  return Utiliza23 ? 2.3 : 2.25;
}

std::vector<TItemNota> ItensNota(const std::vector<TLoteEspecie>& Lotes,
                                 const std::vector<TItemNota>& Extras, const TParametrosItens& P) {
  // The partial-slaughter rule, then per species.
  struct Especie {
    std::string descricao, unidade;
    double quantidade = 0, valor = 0;
  };
  std::map<double, Especie> especies;
  std::vector<double> ordem;
  for (const TLoteEspecie& l : Lotes) {
    double quantidade, unitario;
    if (P.Integral || l.Abatida == l.Acertada) {
      quantidade = l.Acertada;
      unitario = quantidade != 0 ? l.Valor / quantidade : 0;
    } else {
      quantidade = l.Abatida - l.Acertada;
      unitario = quantidade != 0 ? l.Valor / quantidade : 0;
    }
    if (quantidade == 0) continue;
    if (!especies.count(l.Especie)) ordem.push_back(l.Especie);
    Especie& e = especies[l.Especie];
    e.descricao = l.Descricao;
    e.unidade = l.Unidade;
    e.quantidade += quantidade;
    e.valor += unitario * quantidade;
  }
  double total = 0;
  for (auto& [id, e] : especies) {
    e.valor = Round2(e.valor);
    total += e.valor;
  }
  std::vector<TItemNota> itens;
  for (double id : ordem) {
    const Especie& e = especies[id];
    const double despesa = total != 0 ? e.valor / total * P.Despesa : 0;
    const double icms = (P.DespesasAcessorias && !P.RegiaoDE && total != 0)
                            ? Round2(P.adiantamento_icms * e.valor / total)
                            : 0;
    double valor = e.valor - despesa;
    if (P.DeduzFunrural) valor -= (valor + icms) * P.Aliquota / 100;
    if (P.RateiaIcms) valor += icms;
    itens.push_back({id, e.descricao, e.unidade, e.quantidade, valor, 0});
  }
  for (const TItemNota& x : Extras) itens.push_back(x);

  // Per species and unit: the subtotal, the unit value and the share of
  // the complement debit by heads.
  std::vector<TItemNota> r;
  for (const TItemNota& i : itens) {
    auto it = std::find_if(r.begin(), r.end(), [&](const TItemNota& x) {
      return x.Especie == i.Especie && x.Unidade == i.Unidade;
    });
    if (it == r.end()) {
      r.push_back(i);
    } else {
      it->Quantidade += i.Quantidade;
      it->Subtotal += i.Subtotal;
    }
  }
  double quantidades = 0;
  for (const TItemNota& i : r) quantidades += i.Quantidade;
  std::vector<double> partes(r.size(), 0);
  double outras = 0;
  for (size_t k = 0; k < r.size(); ++k) {
    partes[k] = quantidades != 0 ? P.Ocorrencia * Round2(r[k].Quantidade / quantidades) : 0;
    if (k > 0) outras += partes[k];
  }
  if (!r.empty()) partes[0] = P.Ocorrencia - outras;
  for (size_t k = 0; k < r.size(); ++k) {
    TItemNota& i = r[k];
    const double subtotal = Round2(i.Subtotal);
    if (P.Ocorrencia == 0) {
      const double unitario =
          i.Quantidade != 0 ? std::trunc(Exato(subtotal / i.Quantidade) * 1e10) / 1e10 : 0;
      i.Subtotal = subtotal;
      i.ValorUnitario = ArredondaBanco(6, unitario);
    } else {
      i.Subtotal = Round2(subtotal - partes[k]);
      i.ValorUnitario =
          i.Quantidade != 0 ? ArredondaBanco(3, Exato((subtotal - partes[k]) / i.Quantidade)) : 0;
    }
  }
  return r;
}

double ValorParcela(double Porcentagem, double ValorLiquido) {
  return Exato(Porcentagem * ValorLiquido / 100);
}

double DiferencaParcelas(double ValorLiquido, double ValorTitulos, double Ocorrencia) {
  return Arredonda(2, Exato(ValorLiquido - ValorTitulos + Ocorrencia));
}

namespace {

// The funrural rule on a species total: off the total, off the total with
// its share of the ICMS, or kept.
double DeduzFunrural(double VT0, double ValorIcms, size_t N, const TParametrosPauta& P) {
  if (P.EmpresaSP && !P.RegiaoDE) return VT0;
  if (P.DestacaFunrural) return VT0;
  const double icms = P.EmpresaSP ? ValorIcms / static_cast<double>(N) : ValorIcms;
  return VT0 - (VT0 + icms) * P.Funrural / 100;
}

bool MantemTotal(const TParametrosPauta& P) {
  return (P.EmpresaSP && !P.RegiaoDE) || P.DestacaFunrural;
}

double IcmsPauta(const std::vector<TEspeciePauta>& Especies) {
  double icms = 0;
  for (const TEspeciePauta& e : Especies)
    icms += e.Pauta * e.Quantidade - (e.Pauta - e.Pauta * e.AliquotaIcms / 100) * e.Quantidade;
  return Trunca2(icms);
}

}  // namespace

TValoresPauta ValoresPauta(const std::vector<TEspeciePauta>& Especies, const TParametrosPauta& P) {
  TValoresPauta r;
  r.ValorIcms = IcmsPauta(Especies);
  const size_t N = Especies.size();
  double somaVT0 = 0, somaTotal = 0;
  for (const TEspeciePauta& e : Especies) {
    const double apurado0 = Trunca2(e.Pauta - e.Pauta * e.AliquotaIcms / 100 + e.Acrescimo);
    const double vt0 = apurado0 * e.Quantidade;
    const double total = DeduzFunrural(vt0, r.ValorIcms, N, P);
    TLinhaValorPauta l;
    l.Especie = e.Especie;
    l.Descricao = e.Descricao;
    l.Quantidade = e.Quantidade;
    l.Valor = e.Pauta;
    l.AliquotaIcms = e.AliquotaIcms;
    l.ValorTotal = total;
    l.ValorApurado = MantemTotal(P) ? apurado0 : Trunca2(total / e.Quantidade);
    r.Linhas.push_back(l);
    somaVT0 += vt0;
    somaTotal += total;
  }
  r.Subtotal = Exato(somaTotal + r.ValorIcms);
  r.ValorFunrural = Trunca2((somaVT0 + r.ValorIcms) * P.Funrural / 100);
  const double f2 = Trunca2(r.Subtotal * P.Funrural / 100);
  r.TotalLiquido = Exato(r.Subtotal - (P.DestacaFunrural ? f2 : 0) - P.Adiantamento);
  r.TotalRomaneio = Exato(P.FunruralLivre ? P.Romaneio : P.Romaneio - r.ValorFunrural);
  const double ded = (P.EmpresaSP && !P.RegiaoDE) ? f2 : (P.DestacaFunrural ? f2 : 0);
  r.Diferenca =
      Exato(!P.FunruralLivre ? (P.Romaneio - r.ValorFunrural) - (r.Subtotal - ded - P.Adiantamento)
                             : P.Romaneio - (somaVT0 + r.ValorIcms - ded - P.Adiantamento));
  return r;
}

TCalculoEmbutido CalculoEmbutido(const std::vector<TEspeciePauta>& Especies,
                                 const TParametrosPauta& P, double Percentual, double Diferenca,
                                 double TotalCabecas) {
  TCalculoEmbutido r;
  r.ValorIcms = IcmsPauta(Especies);
  const size_t N = Especies.size();
  const double embutir = Percentual * Diferenca / 100;
  r.AEmbutir = Trunca2(embutir);
  const double porCabeca = TotalCabecas != 0 ? embutir / TotalCabecas : 0;
  r.EmbutirPorCabeca = Trunca2(porCabeca);
  double produtos = 0, icmsBase = 0, somaEmbutido = 0;
  for (const TEspeciePauta& e : Especies) {
    const double liquido = e.Pauta - e.Pauta * e.AliquotaIcms / 100;
    const double vt = Trunca2(liquido * e.Quantidade);
    const double vte0 = r.EmbutirPorCabeca * e.Quantidade + vt;
    produtos += porCabeca * e.Quantidade + liquido * e.Quantidade;
    icmsBase += e.Pauta * e.Quantidade - liquido * e.Quantidade;
    TLinhaCalculo l;
    l.Especie = e.Especie;
    l.Descricao = e.Descricao;
    l.Quantidade = e.Quantidade;
    l.ValorPauta = e.Pauta;
    l.AliquotaIcms = e.AliquotaIcms;
    l.ValorTotal = DeduzFunrural(vt, r.ValorIcms, N, P);
    const double vte = DeduzFunrural(vte0, r.ValorIcms, N, P);
    l.ValorUnitarioEmbutido = e.Quantidade != 0 ? Trunca2(vte / e.Quantidade) : 0;
    l.ValorTotalEmbutido = l.ValorUnitarioEmbutido * e.Quantidade;
    somaEmbutido += l.ValorTotalEmbutido;
    r.Linhas.push_back(l);
  }
  r.ValorProdutosNF = Trunca2(produtos);
  r.ValorFunrural = Trunca2((produtos + icmsBase) * P.Funrural / 100);
  r.Subtotal = Exato(somaEmbutido + r.ValorIcms);
  r.TotalLiquido = Exato(r.Subtotal - (P.DestacaFunrural ? r.ValorFunrural : 0) - P.Adiantamento);
  r.NP = Exato(!P.FunruralLivre ? (P.Romaneio - r.ValorFunrural) - r.TotalLiquido
                                : P.Romaneio - r.TotalLiquido);
  return r;
}

}  // namespace vorta
