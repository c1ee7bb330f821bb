/*
 * Fills and computes the social-security retention of an incoming-note item, with the item's
 * dataset as the state its steps share. AplicaTipoImpostoRetencao copies the rates of the chosen
 * tax type to the item and sets empty amounts to 0. CalculaRetencaoPrevidencia then sends bases
 * and rates to a stored procedure and returns the principal and additional amounts without storing
 * them. TotalizaRetencaoPrevidencia reads those amounts from the item, so the caller has to store
 * them in between.
 */
#include "incoming/RegrasRetencaoPrevidencia.h"

#include "frame/C_PesquisaGlobal2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "platform/core/Rounding.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The retention tax types of incoming notes that the note's category may use.
constexpr const char* kSqlPesquisaTipoImposto = R"sql(
SELECT T.CODIGO_TIPO_IMPOSTO "Código", T.DESCRICAO "Nome"
  FROM VORTA_FIS.TIPO_IMPOSTO T
 WHERE T.ENTRADA = 1
   AND T.REINF_RETENCAO_PREVIDENCIARIA = 1
   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1
        OR EXISTS (SELECT 1 FROM VORTA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C
                    WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
                      AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA))
 ORDER BY T.DESCRICAO
)sql";

// Carries the same conditions as the search above, so a typed code is accepted only if the search
// would have offered it. A change to the conditions of one query belongs in the other too.
constexpr const char* kSqlTipoImposto = R"sql(
SELECT T.DESCRICAO, T.REINF_ALIQUOTA_PRINCIPAL, T.REINF_ALIQUOTA_CPRB, T.REINF_ALIQUOTA_15_ANOS,
       T.REINF_ALIQUOTA_20_ANOS, T.REINF_ALIQUOTA_25_ANOS,
       NVL(T.PERMITIR_ALIQUOTAS_DIVERSAS, 0) PERMITIR_ALIQUOTAS_DIVERSAS
  FROM VORTA_FIS.TIPO_IMPOSTO T
 WHERE T.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO
   AND T.ENTRADA = 1
   AND T.REINF_RETENCAO_PREVIDENCIARIA = 1
   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1
        OR EXISTS (SELECT 1 FROM VORTA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C
                    WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
                      AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA))
)sql";

constexpr const char* kSqlReceitaBruta = R"sql(
SELECT NVL(F.PREVIDENCIA_SOBRE_RECEITA_BRU, 0) RECEITA_BRUTA
  FROM VORTA_MAT.FORNECEDOR F
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

constexpr const char* kSqlPesquisaTipoServico = R"sql(
SELECT S.CODIGO "Código", S.DESCRICAO "Descrição"
  FROM VORTA_FIS.V_REINF_CLASSIFICACAO_SERVICOS S
 ORDER BY S.CODIGO
)sql";

// Reads the same view as the search, so a code chosen there is also found here.
constexpr const char* kSqlTipoServico = R"sql(
SELECT S.DESCRICAO FROM VORTA_FIS.V_REINF_CLASSIFICACAO_SERVICOS S WHERE S.CODIGO = :CODIGO
)sql";

// A missing dataset, a missing field and a null value all count as 0, so the sums below need no
// checks of their own.
double NumeroPrevidencia(TDataSet* ds, const char* campo) {
  TField* f = ds ? ds->FindField(campo) : nullptr;
  return f && !f->IsNull() ? ValorOuZero(f->Value()) : 0;
}

}  // namespace

Variant PesquisaTipoImpostoRetencao(const Variant& categoria, int coluna) {
  return PesquisaGlobal2(kSqlPesquisaTipoImposto, 1, pgWordSearch, 1, coluna,
                         {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
}

// An empty result covers several cases: an unknown code, a type not meant for entries or for this
// retention, and one the note's category may not use. Callers must test IsEmpty before reading a
// field.
Owned<TQuery> TipoImpostoRetencao(const Variant& codigo, const Variant& categoria) {
  return AbreQuery(kSqlTipoImposto,
                   {{"CODIGO_TIPO_IMPOSTO", codigo}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
}

bool ContribuiSobreReceitaBruta(const Variant& fornecedor) {
  auto q = AbreQuery(kSqlReceitaBruta, {{"CODIGO_FORNECEDOR", fornecedor}});
  return NumeroPrevidencia(q.get(), "RECEITA_BRUTA") == 1;
}

bool AplicaTipoImpostoRetencao(TDataSet* item, TDataSet* nota) {
  // A field the item's dataset does not have is skipped, so a dataset without some of these
  // columns can still take the others.
  auto define = [item](const char* campo, const Variant& valor) {
    if (TField* f = item->FindField(campo)) f->SetValue(valor);
  };
  auto tipo = TipoImpostoRetencao(item->FieldByName("CODIGO_TIPO_IMPOSTO")->Value(),
                                  nota->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
  // Only the description is cleared for a refused type; rates and amounts already on the item stay
  // as they were.
  if (tipo->IsEmpty()) {
    define("DESCRICAO_TIPO_IMPOSTO", Variant());
    return false;
  }
  define("DESCRICAO_TIPO_IMPOSTO", tipo->FieldByName("DESCRICAO")->Value());
  // A provider that contributes on its gross revenue is retained at the CPRB rate.
  const bool receitaBruta =
      ContribuiSobreReceitaBruta(nota->FieldByName("CODIGO_FORNECEDOR")->Value());
  // With a principal rate of 11 and a CPRB rate of 3.5, a supplier flagged for gross revenue gets
  // 3.5 and any other gets 11.
  define("PREV_ALIQUOTA",
         tipo->FieldByName(receitaBruta ? "REINF_ALIQUOTA_CPRB" : "REINF_ALIQUOTA_PRINCIPAL")
             ->Value());
  // Unlike the amounts below, these are overwritten each time, so that no rate of a previously
  // chosen type remains.
  for (const auto& [campo, aliquota] :
       {std::pair{"PREV_ALIQUOTA_15_ANOS", "REINF_ALIQUOTA_15_ANOS"},
        std::pair{"PREV_ALIQUOTA_20_ANOS", "REINF_ALIQUOTA_20_ANOS"},
        std::pair{"PREV_ALIQUOTA_25_ANOS", "REINF_ALIQUOTA_25_ANOS"},
        std::pair{"PERMITIR_ALIQUOTAS_DIVERSAS", "PERMITIR_ALIQUOTAS_DIVERSAS"}})
    define(campo, tipo->FieldByName(aliquota)->Value());
  // Only nulls become 0, so amounts already typed survive a change of tax type.
  // PREV_RETENCAO_PRINCIPAL is not among them.
  for (const char* f : {"PREV_BASE_CALCULO", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS",
                        "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS", "PREV_RETENCAO_ADICIONAL"})
    if (item->FieldByName(f)->IsNull()) define(f, Variant(0));
  return true;
}

Variant PesquisaTipoServicoRetencao(int coluna) {
  return PesquisaGlobal2(kSqlPesquisaTipoServico, 1, pgWordSearch, 1, coluna);
}

Variant DescricaoTipoServicoRetencao(const Variant& codigo) {
  auto q = AbreQuery(kSqlTipoServico, {{"CODIGO", codigo}});
  // An unknown code gives Null, which lets the caller tell it from a found description.
  return q->IsEmpty() ? Variant() : q->FieldByName("DESCRICAO")->Value();
}

TRetencaoPrevidencia CalculaRetencaoPrevidencia(TDataSet* item) {
  TStoredProc sp(nullptr);
  sp.DatabaseName = "Data_Base";
  sp.StoredProcName = "VORTA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA";
  const std::pair<const char*, const char*> entradas[] = {
      {"p_prev_base_calculo", "PREV_BASE_CALCULO"},
      {"p_prev_aliquota", "PREV_ALIQUOTA"},
      {"p_prev_base_15_anos", "PREV_BASE_15_ANOS"},
      {"p_prev_aliquota_15_anos", "PREV_ALIQUOTA_15_ANOS"},
      {"p_prev_base_20_anos", "PREV_BASE_20_ANOS"},
      {"p_prev_aliquota_20_anos", "PREV_ALIQUOTA_20_ANOS"},
      {"p_prev_base_25_anos", "PREV_BASE_25_ANOS"},
      {"p_prev_aliquota_25_anos", "PREV_ALIQUOTA_25_ANOS"}};
  // Empty bases and rates are sent as 0, never as null.
  for (const auto& [parametro, campo] : entradas)
    sp.Params.CreateParam(ftFloat, parametro, ptInput)
        .SetValue(Variant(NumeroPrevidencia(item, campo)));
  // Both results are declared as input and output, so they start from 0 before the call.
  sp.Params.CreateParam(ftFloat, "p_valor_principal", ptInputOutput).SetValue(Variant(0.0));
  sp.Params.CreateParam(ftFloat, "p_valor_adicional", ptInputOutput).SetValue(Variant(0.0));
  // A database error is not caught here and reaches the caller, with the item unchanged.
  sp.ExecProc();
  return {sp.ParamByName("p_valor_principal").Value(), sp.ParamByName("p_valor_adicional").Value()};
}

// Example: goods 1000, expenses 50 and discount 100 give 950, or 1050 when the discount is not
// considered.
double BaseRetencaoPrevidencia(TDataSet* item, bool naoConsideraDesconto) {
  double base =
      NumeroPrevidencia(item, "VALOR_MERCADORIA") + NumeroPrevidencia(item, "DESPESAS_ACESSORIAS");
  if (!naoConsideraDesconto) base -= NumeroPrevidencia(item, "DESCONTO_NOTA");
  return RoundHalfEven(base, 2);
}

// The subcontracted retention reduces the principal part only, while each part loses its own
// lawsuit amount. Example: 110 - 20 - 30 = 60 principal and 40 - 10 = 30 additional give 90
// overall. Nothing holds the totals at 0, so deductions above the retention give a negative total.
void TotalizaRetencaoPrevidencia(TDataSet* item) {
  const double principal =
      RoundHalfEven(NumeroPrevidencia(item, "PREV_RETENCAO_PRINCIPAL") -
                        NumeroPrevidencia(item, "PREV_RETENCAO_SUBCONTRATADO") -
                        NumeroPrevidencia(item, "PREV_VALOR_PROCESSO_PRINCIPAL"),
                    2);
  const double adicional =
      RoundHalfEven(NumeroPrevidencia(item, "PREV_RETENCAO_ADICIONAL") -
                        NumeroPrevidencia(item, "PREV_VALOR_PROCESSO_ADICIONAL"),
                    2);
  // The overall total adds the parts already rounded, so it agrees with the two totals stored
  // beside it. A null total counts as 0 in the comparison and stays null when the computed value
  // is 0.
  for (const auto& [campo, valor] :
       {std::pair{"PREV_TOTAL_PRINCIPAL", principal}, std::pair{"PREV_TOTAL_ADICIONAL", adicional},
        std::pair{"PREV_TOTAL_GERAL", RoundHalfEven(principal + adicional, 2)}})
    // An unchanged total leaves the row as it was: opening an item changes nothing.
    if (TField* f = item->FindField(campo); f && NumeroPrevidencia(item, campo) != valor)
      f->SetValue(Variant(valor));
}

void HabilitaPaineisPrevidencia(std::initializer_list<TWinControl*> paineis, bool habilitar) {
  for (TWinControl* pai : paineis) {
    // Only direct children are visited; controls inside a nested panel keep their state.
    for (int i = 0; i < pai->ControlCount(); ++i) {
      TControl* c = pai->Controls(i);
      if (c->InheritsFrom("TLabel") || c->InheritsFrom("TSpeedButton")) c->SetEnabled(habilitar);
      auto* e = dynamic_cast<TDBEdit*>(c);
      if (!e) continue;
      e->SetEnabled(habilitar);
      // Tag 1 marks the edits whose colour and read-only state follow the panel. The others are
      // merely enabled or disabled, so one that is read-only by design stays read-only when the
      // panel opens.
      if (e->Tag == 1) {
        e->Color = habilitar ? clWindow : clBtnFace;
        e->ReadOnly = !habilitar;
      }
    }
  }
}

}  // namespace vorta
