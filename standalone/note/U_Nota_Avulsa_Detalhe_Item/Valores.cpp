// The item's values and tax amounts: the form reads the row into the
// arithmetic of CalculoNotaAvulsa.h and writes back what it changed; the
// value edits recompute on leaving.
#include <string_view>

#include "frame/RotinasBD.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Format.h"
#include "standalone/note/CalculoNotaAvulsa.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item/Comum.h"

namespace vorta {

using namespace item_avulsa;

namespace {

// The rounding is done by the database, so amounts follow the ROUND of the server and not C++
// floating point. CASAS is the number of decimals kept.
const char* const kSqlArredonda = R"sql(
SELECT ROUND(:VALOR,:CASAS) VALOR_ARREDONDADO FROM DUAL
)sql";

// Company-wide flags for taking ICMS and FECP out of the PIS and COFINS bases. NVL makes an unset
// flag read as 0. The aliases are the names CarregaDeducoesPisCofins reads, so rename them in both
// places.
const char* const kSqlDeducoesEmpresa = R"sql(
SELECT /*PRG# 4488*/ NVL(DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS, NVL(DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS,
       NVL(DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS,
       NVL(DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS
  FROM VORTA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The same kind of flags at product level: the product gives its ICMS group, and the group row is
// chosen by destination and order category. The ICMS column names carry BASE here
// (DEDUZ_ICMS_BASE_PIS), unlike those of the company query (DEDUZ_ICMS_PIS).
const char* const kSqlDeducoesGrupo = R"sql(
SELECT /*PRG# 4488*/ NVL(I.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS,
       NVL(I.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS,
       NVL(I.DEDUZ_ICMS_BASE_COFINS, 0) DEDUZ_ICMS_BASE_COFINS,
       NVL(I.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS,
       NVL(I.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS
  FROM VORTA_VEN.ITEM_GRUPO_ICMS I, VORTA_VEN.PRODUTO P
 WHERE I.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND I.DESTINO = :DESTINO
   AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

// Compared with CODIGO_PAIS_EMPRESA in two places: ArredondaMoedaNota, to allow whole-number
// rounding, and Contexto, to set Iva.
constexpr double kPaisIvaValores = 5860;

}  // namespace

// Copies the current row into a plain struct so that the arithmetic can run without touching the
// dataset. It changes nothing in the row, and GravaItem uses it again to learn what the row holds
// before writing.
void TF_Nota_Avulsa_Detalhe_Item::LeItem(TItemNotaAvulsa& t) const {
  TQuery* i = Item();
  t.CODIGO_UNIDADE_MEDIDA = Texto(i, "CODIGO_UNIDADE_MEDIDA");
  t.FORMA_CALCULO_DIFAL = Texto(i, "FORMA_CALCULO_DIFAL");
  // This table and nomes below are paired by position: entry k here receives the column named in
  // entry k there. A new field must go into both at the same place, or the amounts after it land
  // in the wrong members.
  double* campos[] = {&t.QUANTIDADE,
                      &t.PESO,
                      &t.VALOR_UNITARIO,
                      &t.VALOR_TOTAL,
                      &t.DESCONTO_PERCENTUAL,
                      &t.DESCONTO_VALOR,
                      &t.DESPESAS_ACESSORIAS,
                      &t.IPI,
                      &t.IPI_VALOR,
                      &t.BASE_CALCULO_IPI,
                      &t.ICMS,
                      &t.REDUCAO_BASE_ICMS,
                      &t.BASE_CALCULO_ICMS,
                      &t.VALOR_ICMS_NFE,
                      &t.ICMS_DIFERIDO,
                      &t.ALIQUOTA_PERCENTUAL_PIS,
                      &t.BASE_CALCULO_PIS,
                      &t.VALOR_PIS_NFE,
                      &t.ALIQUOTA_PERCENTUAL_COFINS,
                      &t.BASE_CALCULO_COFINS,
                      &t.VALOR_COFINS_NFE,
                      &t.ISS,
                      &t.BASE_CALCULO_ISS,
                      &t.VALOR_ISS,
                      &t.BASE_CALCULO_ICMS_UF_DESTINO,
                      &t.ALIQ_ICMS_INTERNA_UF_DESTINO,
                      &t.ALIQUOTA_ICMS_INTER,
                      &t.PERCENTUAL_ICMS_INTER_PART,
                      &t.ALIQ_INT_REDUCAO_DEST_DIFAL,
                      &t.PERCENTUAL_COMBATE_POBREZA,
                      &t.VALOR_COMBATE_POBREZA,
                      &t.VALOR_ICMS_INTER_UF_DESTINO,
                      &t.VALOR_ICMS_INTER_UF_REM};
  const char* nomes[] = {"QUANTIDADE",
                         "PESO",
                         "VALOR_UNITARIO",
                         "VALOR_TOTAL",
                         "DESCONTO_PERCENTUAL",
                         "DESCONTO_VALOR",
                         "DESPESAS_ACESSORIAS",
                         "IPI",
                         "IPI_VALOR",
                         "BASE_CALCULO_IPI",
                         "ICMS",
                         "REDUCAO_BASE_ICMS",
                         "BASE_CALCULO_ICMS",
                         "VALOR_ICMS_NFE",
                         "ICMS_DIFERIDO",
                         "ALIQUOTA_PERCENTUAL_PIS",
                         "BASE_CALCULO_PIS",
                         "VALOR_PIS_NFE",
                         "ALIQUOTA_PERCENTUAL_COFINS",
                         "BASE_CALCULO_COFINS",
                         "VALOR_COFINS_NFE",
                         "ISS",
                         "BASE_CALCULO_ISS",
                         "VALOR_ISS",
                         "BASE_CALCULO_ICMS_UF_DESTINO",
                         "ALIQ_ICMS_INTERNA_UF_DESTINO",
                         "ALIQUOTA_ICMS_INTER",
                         "PERCENTUAL_ICMS_INTER_PART",
                         "ALIQ_INT_REDUCAO_DEST_DIFAL",
                         "PERCENTUAL_COMBATE_POBREZA",
                         "VALOR_COMBATE_POBREZA",
                         "VALOR_ICMS_INTER_UF_DESTINO",
                         "VALOR_ICMS_INTER_UF_REM"};
  // The loop length comes from nomes alone, so campos must have at least as many entries.
  for (size_t k = 0; k < std::size(nomes); ++k) *campos[k] = Numero(i, nomes[k]);
}

// Writes the struct back field by field, comparing it with a fresh reading of the row. Names
// listed in Calculados are written even when the number is the same, for instance when a result of
// 0 has to replace a null. Outside edit state nothing is written.
void TF_Nota_Avulsa_Detalhe_Item::GravaItem(const TItemNotaAvulsa& t,
                                            std::initializer_list<const char*> Calculados) {
  TQuery* i = Item();
  if (!Editando()) return;
  // Only what changed is written, so an unchanged null stays null.
  TItemNotaAvulsa antes;
  // Read at the moment of writing, not when t was filled. If a column were changed directly in
  // between, t would still hold the older number and would put it back, so callers keep the
  // reading and the writing close together.
  LeItem(antes);
  // Compares the text of the names and not the pointers, since equal literals need not share an
  // address.
  auto calculado = [&](const char* campo) {
    for (const char* c : Calculados)
      if (std::string_view(c) == campo) return true;
    return false;
  };
  auto grava = [&](const char* campo, double novo, double velho) {
    if (novo != velho || calculado(campo)) Define(i, campo, Variant(novo));
  };
// The macro turns the member name into the column name, so a member listed here must be spelled
// exactly like its column.
#define VORTA_GRAVA(c) grava(#c, t.c, antes.c)
  VORTA_GRAVA(QUANTIDADE);
  VORTA_GRAVA(PESO);
  VORTA_GRAVA(VALOR_UNITARIO);
  VORTA_GRAVA(VALOR_TOTAL);
  VORTA_GRAVA(DESCONTO_PERCENTUAL);
  VORTA_GRAVA(DESCONTO_VALOR);
  VORTA_GRAVA(DESPESAS_ACESSORIAS);
  // Rates such as IPI, ICMS, ISS and the PIS and COFINS percentages are read by LeItem but are not
  // in this list. They are inputs, and a change made to them in the struct does not reach the row.
  VORTA_GRAVA(IPI_VALOR);
  VORTA_GRAVA(BASE_CALCULO_IPI);
  VORTA_GRAVA(BASE_CALCULO_ICMS);
  VORTA_GRAVA(VALOR_ICMS_NFE);
  VORTA_GRAVA(BASE_CALCULO_PIS);
  VORTA_GRAVA(VALOR_PIS_NFE);
  VORTA_GRAVA(BASE_CALCULO_COFINS);
  VORTA_GRAVA(VALOR_COFINS_NFE);
  VORTA_GRAVA(BASE_CALCULO_ISS);
  VORTA_GRAVA(VALOR_ISS);
  VORTA_GRAVA(BASE_CALCULO_ICMS_UF_DESTINO);
  VORTA_GRAVA(ALIQ_ICMS_INTERNA_UF_DESTINO);
  VORTA_GRAVA(ALIQUOTA_ICMS_INTER);
  VORTA_GRAVA(PERCENTUAL_ICMS_INTER_PART);
  VORTA_GRAVA(PERCENTUAL_COMBATE_POBREZA);
  VORTA_GRAVA(VALOR_COMBATE_POBREZA);
  VORTA_GRAVA(VALOR_ICMS_INTER_UF_DESTINO);
  VORTA_GRAVA(VALOR_ICMS_INTER_UF_REM);
#undef VORTA_GRAVA
  // This text field is compared on its own and does not look at Calculados.
  if (t.FORMA_CALCULO_DIFAL != antes.FORMA_CALCULO_DIFAL)
    Define(i, "FORMA_CALCULO_DIFAL", Variant(t.FORMA_CALCULO_DIFAL));
}

// Rounds to whole units only when both tests hold: the company's country matches and the note is
// in the national currency. Otherwise two decimals are kept. So 1234.567 becomes 1235 in the first
// case and 1234.57 in the second. Every call runs a query, which matters if it is called in a
// loop.
double TF_Nota_Avulsa_Detalhe_Item::ArredondaMoedaNota(double Valor) {
  const bool inteira = Numero(Q_ConfigVorta, "CODIGO_PAIS_EMPRESA") == kPaisIvaValores &&
                       Texto(Nota(), "CODIGO_INDICE") == Texto(Q_ConfigVorta, "MOEDA_NACIONAL");
  auto q =
      AbreQuery(kSqlArredonda, {{"VALOR", Variant(Valor)}, {"CASAS", Variant(inteira ? 0 : 2)}});
  return Numero(q.get(), "VALOR_ARREDONDADO");
}

// Gathers what the arithmetic needs besides the item: note totals, company and client settings,
// form flags and the deduction flags. It is built anew for each calculation, so a change to a form
// member counts from the next call.
TContextoItemNotaAvulsa TF_Nota_Avulsa_Detalhe_Item::Contexto() {
  TQuery* n = Nota();
  TContextoItemNotaAvulsa c;
  c.TOTAL_PRODUTOS = Numero(n, "TOTAL_PRODUTOS");
  c.DESPESAS_ACESSORIAS = Numero(n, "DESPESAS_ACESSORIAS");
  c.NOTA_PDV = Texto(n, "NOTA_PDV");
  c.RamoAgri = RamoAtividadeEmpresa(static_cast<int>(Numero(n, "CODIGO_EMPRESA"))) == "AGRI";
  c.NotaComplementar = v_nota_complementar == 1;
  c.NotaServicoEletronica = nota_servico_eletronica == 1;
  // Without a detail form the flag is simply false.
  c.TransferenciaIcms = Detalhe() && Detalhe()->NFE_transferencia_icms == 1;
  c.Iva = Numero(Q_ConfigVorta, "CODIGO_PAIS_EMPRESA") == kPaisIvaValores;
  c.ContribuinteConsumidorFinal =
      Numero(Q_Entidade, "INDICADOR") == 1 && Numero(Q_Entidade, "CONSUMIDOR_FINAL") == 1;
  // True as soon as quantity, weight or unit price differs from its old value. SaiValor refreshes
  // the new_ side as the user leaves each edit.
  c.AlterouValores =
      new_quantidade != old_quantidade || new_peso != old_peso || new_unitario != old_unitario;
  // Filled by position: four company flags, then five group flags. The order must match the member
  // order of the struct, because swapping two ints would compile without complaint.
  c.Deducoes = {v_empresa_deduz_icms_pis,
                v_empresa_deduz_icms_cofins,
                v_empresa_deduz_fecp_base_pis,
                v_empresa_deduz_fecp_base_cofins,
                v_grupo_icms_possui_excecao_base_pis_cofins,
                v_grupo_icms_deduz_icms_base_pis,
                v_grupo_icms_deduz_icms_base_cofins,
                v_grupo_icms_deduz_fecp_base_pis,
                v_grupo_icms_deduz_fecp_base_cofins};
  // The lambda holds this, so the context must not outlive the form.
  c.ArredondaMoedaNota = [this](double v) { return ArredondaMoedaNota(v); };
  c.BasePisDigitada = basePisDigitada;
  c.BaseCofinsDigitada = baseCofinsDigitada;
  c.campoDesconto = campoDesconto;
  c.valorTotalProdutosNota = valorTotalProdutosNota;
  c.v_base_cheia = v_base_cheia;
  return c;
}

// Takes back the two values that are carried from one calculation to the next. The rest of the
// context is input and is dropped.
void TF_Nota_Avulsa_Detalhe_Item::GuardaContexto(const TContextoItemNotaAvulsa& c) {
  valorTotalProdutosNota = c.valorTotalProdutosNota;
  v_base_cheia = c.v_base_cheia;
}

// Reads the row, calculates, writes the row, then keeps the context. The vorta:: prefix is
// required: without it the name would find this method instead of the free function.
void TF_Nota_Avulsa_Detalhe_Item::Valor_Total() {
  if (!Editando()) return;
  TItemNotaAvulsa t;
  LeItem(t);
  TContextoItemNotaAvulsa c = Contexto();
  vorta::Valor_Total(t, c);
  GravaItem(t);
  GuardaContexto(c);
}

void TF_Nota_Avulsa_Detalhe_Item::Valor_Unitario() {
  if (!Editando()) return;
  TItemNotaAvulsa t;
  LeItem(t);
  TContextoItemNotaAvulsa c = Contexto();
  const bool difal = vorta::Valor_Unitario(t, c);
  GravaItem(t);
  GuardaContexto(c);
  // The free function reports whether the DIFAL has to be recalculated. That is done last, once
  // the row and the context hold the new values.
  if (difal) CalculaDifalItem();
}

void TF_Nota_Avulsa_Detalhe_Item::CalculaISS() {
  if (!Editando()) return;
  TItemNotaAvulsa t;
  LeItem(t);
  // The context is a temporary here, so nothing is carried back from it to the form.
  vorta::CalculaISS(t, Contexto());
  GravaItem(t);
}

// Used when quantity, weight or discount changes, since these do not say which of unit price and
// total must follow. With v_lancar_item_valor_total at 1 the total is the entered value and the
// unit price is recalculated; otherwise it is the total that is recalculated.
void TF_Nota_Avulsa_Detalhe_Item::Recalcula() {
  if (v_lancar_item_valor_total == 1)
    Valor_Unitario();
  else
    Valor_Total();
}

// Fills the flags that Contexto copies into Deducoes. They stay as loaded until the next call, so
// it has to run again when the company, product, client or order category changes, and before the
// recalculation that depends on them.
void TF_Nota_Avulsa_Detalhe_Item::CarregaDeducoesPisCofins() {
  TQuery* n = Nota();
  auto e = AbreQuery(kSqlDeducoesEmpresa,
                     {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
  v_empresa_deduz_icms_pis = static_cast<int>(Numero(e.get(), "DEDUZ_ICMS_PIS"));
  v_empresa_deduz_icms_cofins = static_cast<int>(Numero(e.get(), "DEDUZ_ICMS_COFINS"));
  v_empresa_deduz_fecp_base_pis = static_cast<int>(Numero(e.get(), "DEDUZ_FECP_BASE_PIS"));
  v_empresa_deduz_fecp_base_cofins = static_cast<int>(Numero(e.get(), "DEDUZ_FECP_BASE_COFINS"));
  auto g = AbreQuery(
      kSqlDeducoesGrupo,
      {{"CODIGO_PRODUTO", Item()->FieldByName("CODIGO_PRODUTO")->Value()},
       {"DESTINO", Variant(RegiaoUFCliente(n->FieldByName("CODIGO_CLIENTE")->Value()))},
       {"SEQUENCIAL_CATEGORIA_PEDIDO", n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}});
  v_grupo_icms_possui_excecao_base_pis_cofins =
      static_cast<int>(Numero(g.get(), "POSSUI_EXCECAO_BASE_PIS_COFINS"));
  v_grupo_icms_deduz_icms_base_pis = static_cast<int>(Numero(g.get(), "DEDUZ_ICMS_BASE_PIS"));
  v_grupo_icms_deduz_icms_base_cofins = static_cast<int>(Numero(g.get(), "DEDUZ_ICMS_BASE_COFINS"));
  v_grupo_icms_deduz_fecp_base_pis = static_cast<int>(Numero(g.get(), "DEDUZ_FECP_BASE_PIS"));
  v_grupo_icms_deduz_fecp_base_cofins = static_cast<int>(Numero(g.get(), "DEDUZ_FECP_BASE_COFINS"));
}

// Handles the exit of all the value edits, choosing by the control. The order within a branch
// matters: CalculaISS reads the row again, so the totals must already have been written to it.
void TF_Nota_Avulsa_Detalhe_Item::SaiValor(TDBEdit* e) {
  TQuery* i = Item();
  if (!i || !i->Active()) return;
  if (e == DBEditQuantidade) {
    // No edit test is needed before Recalcula and CalculaISS, as both return by themselves when
    // the row is not being edited.
    new_quantidade = Numero(i, "QUANTIDADE");
    Recalcula();
    CalculaISS();
    CalculaValorDesoneracao();
  } else if (e == DBEditPeso) {
    new_peso = Numero(i, "PESO");
    Recalcula();
    CalculaValorDesoneracao();
  } else if (e == DBEditUnitario) {
    new_unitario = Numero(i, "VALOR_UNITARIO");
    if (Editando()) {
      // A typed unit price leads to the total directly, whatever v_lancar_item_valor_total says;
      // the total edit below does the reverse.
      Valor_Total();
      CalculaISS();
      CalculaValorDesoneracao();
    }
    // With neither quantity nor weight there is nothing to tie unit price and total together, so
    // the other edit is opened for typing.
    if (Numero(i, "QUANTIDADE") == 0 && Numero(i, "PESO") == 0) Habilita(DBEditTotal, true);
  } else if (e == DBEditTotal) {
    if (Editando()) {
      Valor_Unitario();
      CalculaISS();
      CalculaValorDesoneracao();
    }
    if (Numero(i, "QUANTIDADE") == 0 && Numero(i, "PESO") == 0) Habilita(DBEditUnitario, true);
  } else if (e == DBEditDescontoPerc || e == DBEditDescontoValor) {
    const bool perc = e == DBEditDescontoPerc;
    const char* campo = perc ? "DESCONTO_PERCENTUAL" : "DESCONTO_VALOR";
    const double valor = Numero(i, campo);
    // Remembers which of the two discounts was typed last. It must be set before Recalcula,
    // because Contexto passes it to the arithmetic.
    if (valor >= 0) campoDesconto = perc ? "PERC" : "VALOR";
    if (Editando()) {
      // Clearing one discount clears its twin too. Otherwise, after a 10 percent discount is set
      // to 0, the amount it stood for would still be in the row when Recalcula reads it.
      if (valor == 0) Zera(i, perc ? "DESCONTO_VALOR" : "DESCONTO_PERCENTUAL");
      Recalcula();
      CalculaValorDesoneracao();
    }
  }
}

}  // namespace vorta
