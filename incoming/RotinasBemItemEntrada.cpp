/*
 * Reads and writes a company's fixed assets from the row of an incoming-note item. Item columns
 * are picked up by name through one helper that tolerates absent ones, then bound to an insert
 * through the item package or to a direct UPDATE of the asset. The opposite direction, from asset
 * to item, is a plain table of column pairs. Nothing is kept between calls: the datasets belong to
 * the caller, and a code or id found by the lookups reaches the writers only as an argument.
 */
#include "incoming/RotinasBemItemEntrada.h"

#include <string>
#include <utility>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

constexpr const char* kSqlIdBemPorCodigo = R"sql(
SELECT ID_BEM FROM VORTA_FIS.BEM WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_BEM = :CODIGO_BEM
)sql";

// The COUNT guards the empty table, where MAX would be Null and so would MAX + 1. Gaps are not
// reused: codes 3 and 7 give 8.
constexpr const char* kSqlProximoCodigoBem = R"sql(
SELECT DECODE(COUNT(CODIGO_BEM),0,1,MAX(CODIGO_BEM)+1) PROXIMO FROM VORTA_FIS.BEM
)sql";

constexpr const char* kSqlIncluiBem = R"sql(
BEGIN VORTA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM(:SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :SEQUENCIAL_ITEM_ENTRADA, :DESCRICAO_BEM, :COMPLEMENTO_BEM, :ID_CATEGORIA_BEM, :ID_MARCA_BEM, :ID_MODELO_BEM, :VALOR_TOTAL, :VALOR_BASE_DEPRECIACAO_BEM, :VIDA_UTIL_BEM, :TAXA_DEPRECIACAO_BEM, :VALOR_DEPRECIACAO_ACUMULADA, :CODIGO_OBJETO_CUSTO_BEM, :ID_LOCAL_BEM, :RESPONSAVEL_BEM, :ID_BEM, :OBSERVACAO_LOCAL_BEM, :CODIGO_BEM_INICIAL, :VALOR_BASE_CIAP, :CREDITA_PIS, :ALIQUOTA_PIS, :CREDITA_COFINS, :ALIQUOTA_COFINS, :ID_AGREGADO, :NUMERO_PARCELA_CIAP_BEM, :VALOR_ORIGINAL_CIAP_BEM); END;
)sql";

// The binds carry the item's column names and the SET side the asset's, so VALOR_AQUISICAO comes
// from VALOR_UNITARIO_ITEM. Each listed column is overwritten, and a bind that arrives Null clears
// what the asset held.
constexpr const char* kSqlAtualizaBem = R"sql(
UPDATE VORTA_FIS.BEM
   SET DESCRICAO = :DESCRICAO_BEM, COMPLEMENTO = :COMPLEMENTO_BEM, ID_CATEGORIA = :ID_CATEGORIA_BEM,
       ID_MARCA_BEM = :ID_MARCA_BEM, ID_MODELO_BEM = :ID_MODELO_BEM,
       VALOR_AQUISICAO = :VALOR_UNITARIO_ITEM,
       VALOR_BASE_DEPRECIACAO = :VALOR_BASE_DEPRECIACAO_BEM,
       VALOR_DEPRECIACAO_ACUMULADA = :VALOR_DEPRECIACAO_ACUMULADA, VIDA_UTIL = :VIDA_UTIL_BEM,
       TAXA_DEPRECIACAO = :TAXA_DEPRECIACAO_BEM, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO_BEM,
       ID_LOCAL = :ID_LOCAL_BEM, RESPONSAVEL = :RESPONSAVEL_BEM,
       OBSERVACAO_LOCAL = :OBSERVACAO_LOCAL_BEM, VALOR_BASE_CIAP = :VALOR_BASE_CIAP_BEM,
       CREDITA_PIS = :CREDITA_PIS, ALIQUOTA_PIS = :ALIQUOTA_PIS, CREDITA_COFINS = :CREDITA_COFINS,
       ALIQUOTA_COFINS = :ALIQUOTA_COFINS, NUMERO_PARCELA_CIAP = :NUMERO_PARCELA_CIAP_BEM,
       VALOR_ORIGINAL_CIAP = :VALOR_ORIGINAL_CIAP_BEM
 WHERE ID_BEM = :ID_BEM
)sql";

// A column the item's dataset does not have reads as Null instead of failing, which lets item
// queries with different column sets share the writers below.
Variant ValorBemItemEntrada(TDataSet* item, const char* campo) {
  TField* f = item->FindField(campo);
  return f ? f->Value() : Variant();
}

}  // namespace

// 0 stands for "not found", so the result has to be tested before it is used as an ID_BEM.
double IdBemPorCodigo(const Variant& CodigoEmpresa, const Variant& CodigoBem) {
  auto q =
      AbreQuery(kSqlIdBemPorCodigo, {{"CODIGO_EMPRESA", CodigoEmpresa}, {"CODIGO_BEM", CodigoBem}});
  return q->IsEmpty() ? 0 : NumeroCampo(q.get(), "ID_BEM");
}

double ProximoCodigoBemGeral() {
  auto q = AbreQuery(kSqlProximoCodigoBem);
  return NumeroCampo(q.get(), "PROXIMO");
}

// The values are gathered under the parameter names of the package call; a name missing from the
// list would leave one of its 27 binds without a value.
void IncluiBemItemEntrada(TDataSet* Item, double CodigoBemInicial, bool VaziosComoZero) {
  // Under VaziosComoZero an absent column counts as empty too, and ids are treated like amounts:
  // an item with no brand sends ID_MARCA_BEM as 0.
  auto numero = [&](const char* campo) {
    const Variant v = ValorBemItemEntrada(Item, campo);
    return VaziosComoZero && v.IsNull() ? Variant(0) : v;
  };
  // Under VaziosComoZero the value goes as its string form, so a numeric id in this group, 12 say,
  // is bound as "12"; otherwise it keeps its own type.
  auto texto = [&](const char* campo) {
    const Variant v = ValorBemItemEntrada(Item, campo);
    if (!VaziosComoZero) return v;
    TField* f = Item->FindField(campo);
    return Variant(f ? f->AsString() : std::string());
  };
  // These are paired by hand because the parameter and the item column differ in name (QUANTIDADE
  // reads QUANTIDADE_UND) or because the value is an argument; the two loops below serve
  // parameters named exactly like their column.
  std::vector<std::pair<std::string, Variant>> p = {
      {"SEQUENCIAL_NOTA_ENTRADA", numero("SEQUENCIAL_NOTA_ENTRADA")},
      {"QUANTIDADE", numero("QUANTIDADE_UND")},
      {"SEQUENCIAL_ITEM_ENTRADA", numero("SEQUENCIAL_ITEM_ENTRADA")},
      {"VALOR_TOTAL", numero("VALOR_UNITARIO_ITEM")},
      {"CODIGO_BEM_INICIAL", Variant(CodigoBemInicial)},
      {"VALOR_BASE_CIAP", numero("VALOR_BASE_CIAP_BEM")},
  };
  for (const char* f : {"DESCRICAO_BEM", "COMPLEMENTO_BEM", "CODIGO_OBJETO_CUSTO_BEM",
                        "ID_LOCAL_BEM", "RESPONSAVEL_BEM", "OBSERVACAO_LOCAL_BEM", "ID_AGREGADO"})
    p.push_back({f, texto(f)});
  for (const char* f :
       {"ID_CATEGORIA_BEM", "ID_MARCA_BEM", "ID_MODELO_BEM", "VALOR_BASE_DEPRECIACAO_BEM",
        "VIDA_UTIL_BEM", "TAXA_DEPRECIACAO_BEM", "VALOR_DEPRECIACAO_ACUMULADA", "ID_BEM",
        "CREDITA_PIS", "ALIQUOTA_PIS", "CREDITA_COFINS", "ALIQUOTA_COFINS",
        "NUMERO_PARCELA_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM"})
    p.push_back({f, numero(f)});
  ExecutaSQL(kSqlIncluiBem, p);
}

// Pairs run from asset column to item column. Acquisition value, PIS/COFINS and CIAP data are not
// among them, so the item keeps its own, although AtualizaBemItemEntrada writes those to the
// asset. The serial number travels only in this direction.
void CopiaBemParaItem(TDataSet* Bem, TDataSet* Item) {
  static constexpr std::pair<const char*, const char*> copia[] = {
      {"DESCRICAO", "DESCRICAO_BEM"},
      {"ID_BEM", "ID_BEM"},
      {"COMPLEMENTO", "COMPLEMENTO_BEM"},
      {"ID_CATEGORIA", "ID_CATEGORIA_BEM"},
      {"ID_MARCA_BEM", "ID_MARCA_BEM"},
      {"ID_MODELO_BEM", "ID_MODELO_BEM"},
      {"NUMERO_SERIE", "NUMERO_SERIE_BEM"},
      {"VALOR_BASE_DEPRECIACAO", "VALOR_BASE_DEPRECIACAO_BEM"},
      {"VIDA_UTIL", "VIDA_UTIL_BEM"},
      {"TAXA_DEPRECIACAO", "TAXA_DEPRECIACAO_BEM"},
      {"VALOR_DEPRECIACAO_ACUMULADA", "VALOR_DEPRECIACAO_ACUMULADA"},
      {"CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO_BEM"},
      {"ID_LOCAL", "ID_LOCAL_BEM"},
      {"RESPONSAVEL", "RESPONSAVEL_BEM"},
      {"DESC_CATEGORIA", "DESC_CATEGORIA"},
      {"CODIGO_MARCA_BEM", "CODIGO_MARCA_BEM"},
      {"DESC_MARCA_BEM", "DESC_MARCA_BEM"},
      {"CODIGO_MODELO_BEM", "CODIGO_MODELO_BEM"},
      {"DESC_MODELO_BEM", "DESC_MODELO_BEM"},
      {"DESC_OBJETO_CUSTO", "DESC_OBJETO_CUSTO"},
      {"DESC_LOCAL", "DESC_LOCAL"},
  };
  // A target the item lacks is skipped, but the source is read unchecked: `Bem` must have the
  // left-hand column of each pair whose target exists.
  for (const auto& [de, para] : copia)
    if (TField* f = Item->FindField(para)) f->SetValue(Bem->FieldByName(de)->Value());
}

// The asset is chosen by the argument, not by the item's own ID_BEM, which is not read here. An id
// matching no asset updates no row.
void AtualizaBemItemEntrada(TDataSet* Item, double IdBem) {
  std::vector<std::pair<std::string, Variant>> p = {{"ID_BEM", Variant(IdBem)}};
  for (const char* f : {"DESCRICAO_BEM",
                        "COMPLEMENTO_BEM",
                        "ID_CATEGORIA_BEM",
                        "ID_MARCA_BEM",
                        "ID_MODELO_BEM",
                        "VALOR_UNITARIO_ITEM",
                        "VALOR_BASE_DEPRECIACAO_BEM",
                        "VALOR_DEPRECIACAO_ACUMULADA",
                        "VIDA_UTIL_BEM",
                        "TAXA_DEPRECIACAO_BEM",
                        "CODIGO_OBJETO_CUSTO_BEM",
                        "ID_LOCAL_BEM",
                        "RESPONSAVEL_BEM",
                        "OBSERVACAO_LOCAL_BEM",
                        "VALOR_BASE_CIAP_BEM",
                        "CREDITA_PIS",
                        "ALIQUOTA_PIS",
                        "CREDITA_COFINS",
                        "ALIQUOTA_COFINS",
                        "NUMERO_PARCELA_CIAP_BEM",
                        "VALOR_ORIGINAL_CIAP_BEM"})
    p.push_back({f, ValorBemItemEntrada(Item, f)});
  ExecutaSQL(kSqlAtualizaBem, p);
}

}  // namespace vorta
