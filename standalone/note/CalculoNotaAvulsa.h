#pragma once
// The arithmetic of a stand-alone note, apart from its screens: an item's
// total or unit price, its discount, its share of the note's accessory
// expenses, IPI, ICMS (IVA where the company's country is 5860), PIS/COFINS
// and ISS, the DIFAL shares, the ICMS relief, and the note's totals. The item
// form and the header read their fields into these values, call a routine
// and write back what it changed.
//
// Two roundings meet here, each where the note's arithmetic puts it:
//   - the screen's (RedondaValores, and Arredonda of the frame): halves go to
//     the even cent;
//   - the database's (ArredondaMoedaNota): halves go away from zero, one
//     round trip to the server each; the routines take it as a function, so
//     the form passes the query and the tests a stand-in.
// Truncar is the item form's own: two decimals, the third decimal digit 5 or
// more adds a cent.
#include <functional>
#include <string>
#include <vector>

namespace vorta {

// ---- roundings ----------------------------------------------------------------------

// Two decimals of a non-negative value, the third decimal digit 5 or more
// adding 0.01; a guard of 1/10,000 keeps 1.2345 × 10 (12.3449999...) at 12.35.
double Truncar(double Valor);
// Round(Vr × 10^Casas) / 100, halves to the even whole number: every caller
// passes 2, so it rounds to cents.
double RedondaValores(int Casas, double Vr);

// ---- an item --------------------------------------------------------------------------

// The item's fields the arithmetic reads and writes, named as the columns of
// VORTA_MAT.ITEM_NOTA_SERVICO; a null field is read as 0.
struct TItemNotaAvulsa {
  std::string CODIGO_UNIDADE_MEDIDA;
  double QUANTIDADE = 0, PESO = 0, VALOR_UNITARIO = 0, VALOR_TOTAL = 0;
  double DESCONTO_PERCENTUAL = 0, DESCONTO_VALOR = 0, DESPESAS_ACESSORIAS = 0;
  double IPI = 0, IPI_VALOR = 0, BASE_CALCULO_IPI = 0;
  double ICMS = 0, REDUCAO_BASE_ICMS = 0, BASE_CALCULO_ICMS = 0, VALOR_ICMS_NFE = 0;
  double ICMS_DIFERIDO = 0;
  double ALIQUOTA_PERCENTUAL_PIS = 0, BASE_CALCULO_PIS = 0, VALOR_PIS_NFE = 0;
  double ALIQUOTA_PERCENTUAL_COFINS = 0, BASE_CALCULO_COFINS = 0, VALOR_COFINS_NFE = 0;
  double ISS = 0, BASE_CALCULO_ISS = 0, VALOR_ISS = 0;
  // DIFAL
  double BASE_CALCULO_ICMS_UF_DESTINO = 0, ALIQ_ICMS_INTERNA_UF_DESTINO = 0;
  double ALIQUOTA_ICMS_INTER = 0, PERCENTUAL_ICMS_INTER_PART = 0, ALIQ_INT_REDUCAO_DEST_DIFAL = 0;
  double PERCENTUAL_COMBATE_POBREZA = 0, VALOR_COMBATE_POBREZA = 0;
  double VALOR_ICMS_INTER_UF_DESTINO = 0, VALOR_ICMS_INTER_UF_REM = 0;
  std::string FORMA_CALCULO_DIFAL;
};

// Whose flags take the ICMS and the poverty fund out of the PIS and COFINS
// bases: the ICMS group's when it has an exception, else the company's.
struct TDeducoesPisCofins {
  int v_empresa_deduz_icms_pis = 0, v_empresa_deduz_icms_cofins = 0;
  int v_empresa_deduz_fecp_base_pis = 0, v_empresa_deduz_fecp_base_cofins = 0;
  int v_grupo_icms_possui_excecao_base_pis_cofins = 0;
  int v_grupo_icms_deduz_icms_base_pis = 0, v_grupo_icms_deduz_icms_base_cofins = 0;
  int v_grupo_icms_deduz_fecp_base_pis = 0, v_grupo_icms_deduz_fecp_base_cofins = 0;
};

// What the item's arithmetic reads of the note, of the form's state and of
// the customer, and the form's state it updates.
struct TContextoItemNotaAvulsa {
  double TOTAL_PRODUTOS = 0;       // the note's
  double DESPESAS_ACESSORIAS = 0;  // the note's
  std::string NOTA_PDV;            // the note's, as text: "0" stores the total net of discount
  bool RamoAgri = false;           // the company's activity branch is 'AGRI'
  bool NotaComplementar = false;   // v_nota_complementar
  bool NotaServicoEletronica = false;
  bool TransferenciaIcms = false;  // the category's NOTA_TRANSFERENCIA_ICMS
  // The company's country is 5860: the ICMS fields carry the IVA, which is
  // inside the price, so the base stored is the value less its tax.
  bool Iva = false;
  // The customer's ICMS indicator is 1 and it is a final consumer.
  bool ContribuinteConsumidorFinal = false;
  // Quantity, weight or unit price differs from its value when its edit was entered.
  bool AlterouValores = false;
  TDeducoesPisCofins Deducoes;
  // The database's rounding of an amount in the note's currency: whole units
  // for a 5860 company invoicing in its national currency, else cents.
  std::function<double(double)> ArredondaMoedaNota;
  // On a complementary note the PIS and COFINS bases are typed: these hold
  // them as typed, before the ICMS and fund deductions, so that a second
  // recalculation does not take the deductions out twice.
  double BasePisDigitada = 0, BaseCofinsDigitada = 0;

  // The form's state.
  std::string campoDesconto;  // "PERC", "VALOR" or empty
  double valorTotalProdutosNota = 0;
  double v_base_cheia = 0;
};

// What the ICMS and the poverty fund of the item take out of its PIS and
// COFINS bases under these flags.
struct TDeducaoPisCofins {
  double Pis = 0, Cofins = 0;
};
TDeducaoPisCofins DeducaoPisCofins(const TItemNotaAvulsa& Item, const TDeducoesPisCofins& Flags);

// From quantity or weight and unit price to the total, discounts, expenses
// and taxes.
void Valor_Total(TItemNotaAvulsa& Item, TContextoItemNotaAvulsa& Contexto);
// From a typed total to the unit price (categories that enter items by
// total). True when the DIFAL should be recomputed afterwards.
bool Valor_Unitario(TItemNotaAvulsa& Item, TContextoItemNotaAvulsa& Contexto);
// The ISS of an electronic service note's item.
void CalculaISS(TItemNotaAvulsa& Item, const TContextoItemNotaAvulsa& Contexto);

// ---- DIFAL ----------------------------------------------------------------------------

// The customer's ICMS status, as Q_Entidade gives it.
struct TClienteIcms {
  double INDICADOR = 0;
  double NAO_CONTRIBUINTE_ICMS = 0;
  double CONSUMIDOR_FINAL = 0;
};

// Computes the DIFAL shares and FORMA_CALCULO_DIFAL with the ICMS group's
// form for final consumers ('U', 'D' or 'N'). True when the group is set not
// to compute the DIFAL of a contributor final consumer: the form says so.
// The three shares are always set; Partilhou tells whether the rates were
// there to share by, when the base and the FCP rate were set too.
bool CalculaDifalItem(TItemNotaAvulsa& Item, const TClienteIcms& Cliente,
                      const std::string& FormaGrupo, bool* Partilhou = nullptr);

// ---- ICMS relief ----------------------------------------------------------------------

// What the relief rules do with VALOR_DESONERACAO.
enum class TAcaoDesoneracao { Mantem, Define, Limpa };
struct TDesoneracao {
  TAcaoDesoneracao Acao = TAcaoDesoneracao::Mantem;
  double Valor = 0;  // for Define; not rounded
};

// The value the relief rate applies to.
struct TNotaDesoneracao {
  bool Encontrada = false;
  bool NotaComplemento = false;  // the category's nota_complemento is 1
  bool PontoVenda = false;       // the note has a point of sale
  bool Cupom = false;            // the note has a coupon
};
double ValorBaseDesoneracao(const TNotaDesoneracao& Nota, const TItemNotaAvulsa& Item);

// The relief of a benefit with the resolution-33 flag, by the tax type of the
// item's ICMS situation. M is ValorBaseDesoneracao; Elegivel: the company
// must declare benefits, the rate is above 0 and the company holds a benefit
// for the item's ICMS situation.
TDesoneracao CalculaIcmsDesoneradoItem(double M, double AliquotaDesoneracao, double ValorTotal,
                                       bool Elegivel, bool ResolucaoSefaz33, int TipoTributacao,
                                       int Diferimento, int TipoReducao, double ReducaoBaseIcms);

// ---- the note's totals ----------------------------------------------------------------

struct TItemTotaisNotaAvulsa {
  std::string CODIGO_UNIDADE_MEDIDA;
  double QUANTIDADE = 0, PESO = 0, VALOR_UNITARIO = 0, VALOR_TOTAL = 0;
  double DESCONTO_VALOR = 0, DESCONTO_PERCENTUAL = 0;
  double INSS = 0, IRRF = 0, ISS = 0, IPI = 0, IPI_VALOR = 0, VALOR_ICMS_ST = 0;
};

// The header's totals; fields the rules leave as they were say so.
struct TTotaisNotaAvulsa {
  double TOTAL_PRODUTOS = 0, VALOR_TOTAL = 0, PESO_BRUTO = 0, PESO_LIQUIDO = 0;
  double QUANTIDADE_VOLUMES = 0, VALOR_ICMS_ST = 0;
  double VALOR_IPI = 0;
  bool AlteraIpi = false;  // the IPI sum is not negative
  double DESCONTO_VALOR = 0;
  bool AlteraDesconto = false;  // discounts add up to more than 0, or a stored one is gone
};

struct TNotaTotais {
  double TOTAL_PRODUTOS = 0;       // as typed, used when the items give none
  double VALOR_IPI = 0;            // as stored
  double DESCONTO_VALOR = 0;       // as stored
  double DESPESAS_ACESSORIAS = 0;  // the note's
  double DescontosNota = 0;        // SUM(VALOR) of VORTA_MAT.NOTA_SAIDA_DESCONTO
  bool IncideIss = false;          // the company's INCIDE_ISS is 1
  bool PorValorTotal = false;      // items entered by total on a complementary note
};

TTotaisNotaAvulsa Calcula_Valores(const std::vector<TItemTotaisNotaAvulsa>& Itens,
                                  const TNotaTotais& Nota);

// ---- the tax-row dialog ---------------------------------------------------------------

// Round(base × rate) / 100 with halves to the even cent.
double ImpostoDebitado(double BaseCalculo, double Aliquota);

}  // namespace vorta
