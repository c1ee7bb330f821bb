#pragma once
// The settlement's arithmetic, apart from the screens that feed it: what a
// settlement pays for its lots (gross, spread expenses, ICMS advance,
// funrural), the species items of its incoming note, the instalments of
// its payment forms, and the note valued at the state's reference price per
// head (the pauta) with part of the difference to the romaneio embedded.
// The screens read the rows with their queries and write what comes back;
// every rounding and cut here is the one the values are known by.
#include <string>
#include <vector>

namespace vorta {

// ---- what a settlement pays --------------------------------------------------

// One priced line of a slaughter lot, of the weight type of the order.
struct TLinhaPreco {
  double Lote = 0;
  double Especie = 0;
  double Quantidade = 0;        // heads slaughtered
  double QuantidadeAcerto = 0;  // heads settled
  double Peso = 0;
  double PesoLiquido = 0;
  double ValorUnitario = 0;
};

struct TParametrosSubtotal {
  bool Arroba = false;                 // the company buys by the arroba of 15 kg
  bool FunruralLivre = false;          // the order is exempt from funrural
  bool EstadoSP = false;               // the property is in São Paulo
  bool RegiaoDE = false;               // the property's state is of region "DE"
  bool DespesasAcessorias = false;     // the order prints accessory expenses
  bool RATEAR_ITENS_VALOR_UN = false;  // items kept apart by unit value
  bool Integral = false;               // the lot is settled in full
  double Aliquota = 0;                 // the discount (funrural) rate, percent
  double Despesa = 0;                  // expenses to spread
  double adiantamento_icms = 0;        // ICMS advance to spread
  double QuantidadeItens = 0;          // distinct (lot, species) pairs
  double Incentivo = 0;
};

struct TDevolucaoItem {
  double Especie = 0;
  double Quantidade = 0;
  double ValorUnitario = 0;
};

struct TSubtotalAcerto {
  double SubtotalNota = 0;
  double SubtotalSemAdianta = 0;
  double quantidade_cabecas_lote = 0;
  double quantidade_cabecas_nota = 0;
  double Funrural = 0;
  double Incentivo = 0;
};

// Line value: net weight times the unit price, per arroba when Arroba.
double ValorLinha(const TLinhaPreco& l, bool Arroba);
// The three blocks: the lots' species items (A, or C when kept apart by
// unit value), the returns counted on the note (B, given only when they
// are), and the incentive.
TSubtotalAcerto SubtotalAcerto(const std::vector<TLinhaPreco>& Linhas,
                               const std::vector<TDevolucaoItem>& Devolucoes,
                               const TParametrosSubtotal& P);

// The discount rate of a settlement: the seller's funrural rate when the
// company takes it from the register, otherwise 0 but for a natural person,
// who keeps the rate of a settlement already made, or gets 2.3 (the
// shortcut's option) or 2.25; a funrural-exempt order pays none.
double TaxaDesconto(bool UtilizaAliquotaDesconto, double AliquotaCadastro, bool PessoaFisica,
                    bool AcertoNovo, double AliquotaAcerto, bool Utiliza23, bool FunruralLivre);

// ---- the species items of the note ------------------------------------------

// One lot and species of the note's query, before the partial-slaughter
// rule: heads (or kilos) slaughtered and settled, and the value.
struct TLoteEspecie {
  double Especie = 0;
  std::string Descricao;
  std::string Unidade;
  double Abatida = 0;
  double Acertada = 0;
  double Valor = 0;
};

struct TParametrosItens {
  bool Integral = false;
  bool DespesasAcessorias = false;
  bool RegiaoDE = false;
  bool RateiaIcms = false;
  bool DeduzFunrural = false;  // the funrural comes off the item values
  double Aliquota = 0;
  double Despesa = 0;
  double adiantamento_icms = 0;
  double Ocorrencia = 0;  // the complement debit spread over the items
};

struct TItemNota {
  double Especie = 0;
  std::string Descricao;
  std::string Unidade;
  double Quantidade = 0;
  double Subtotal = 0;
  double ValorUnitario = 0;
};

// The note's species items: the partial-slaughter rule, the expenses, the
// ICMS share, the funrural, then the complement debit whose shares add up
// to it exactly (the first item takes what rounding left). Extras are rows
// added as they are (returns, rendering heads, the dead).
std::vector<TItemNota> ItensNota(const std::vector<TLoteEspecie>& Lotes,
                                 const std::vector<TItemNota>& Extras, const TParametrosItens& P);

// ---- payment forms ----------------------------------------------------------

// Each term's share of the net value, percent of it; the caller keeps the
// cents the database keeps.
double ValorParcela(double Porcentagem, double ValorLiquido);
// What the instalments tied to payables miss of the net value (with the
// occurrences' balance), rounded half to even; the first title takes it.
double DiferencaParcelas(double ValorLiquido, double ValorTitulos, double Ocorrencia);

// ---- the note at the pauta --------------------------------------------------

// One species of the note at the pauta: heads, pauta value per head and the
// ICMS rate.
struct TEspeciePauta {
  double Especie = 0;
  std::string Descricao;
  double Quantidade = 0;
  double Pauta = 0;
  double AliquotaIcms = 0;
  double Acrescimo = 0;  // the day's surcharge per head, when used
};

struct TParametrosPauta {
  double Funrural = 0;           // F, percent
  bool DestacaFunrural = false;  // D = 1
  bool EmpresaSP = false;
  bool RegiaoDE = false;
  bool FunruralLivre = false;
  double Romaneio = 0;      // R
  double Adiantamento = 0;  // ADV
};

struct TLinhaValorPauta {
  double Especie = 0;
  std::string Descricao;
  double Quantidade = 0;
  double Valor = 0;
  double AliquotaIcms = 0;
  double ValorApurado = 0;
  double ValorTotal = 0;
};

struct TValoresPauta {
  std::vector<TLinhaValorPauta> Linhas;
  double ValorIcms = 0;
  double Subtotal = 0;
  double ValorFunrural = 0;
  double TotalLiquido = 0;
  double TotalRomaneio = 0;
  double Diferenca = 0;
};

// Cut toward zero to cents, as TRUNC(x, 2).
double Trunca2(double Valor);

TValoresPauta ValoresPauta(const std::vector<TEspeciePauta>& Especies, const TParametrosPauta& P);

struct TLinhaCalculo {
  double Especie = 0;
  std::string Descricao;
  double Quantidade = 0;
  double ValorPauta = 0;
  double AliquotaIcms = 0;
  double ValorTotal = 0;
  double ValorUnitarioEmbutido = 0;
  double ValorTotalEmbutido = 0;
};

struct TCalculoEmbutido {
  std::vector<TLinhaCalculo> Linhas;
  double ValorIcms = 0;
  double AEmbutir = 0;
  double EmbutirPorCabeca = 0;
  double ValorProdutosNF = 0;
  double ValorFunrural = 0;
  double Subtotal = 0;
  double TotalLiquido = 0;
  double NP = 0;
};

// Embeds Percentual % of Diferenca over TotalCabecas heads.
TCalculoEmbutido CalculoEmbutido(const std::vector<TEspeciePauta>& Especies,
                                 const TParametrosPauta& P, double Percentual, double Diferenca,
                                 double TotalCabecas);

}  // namespace vorta
