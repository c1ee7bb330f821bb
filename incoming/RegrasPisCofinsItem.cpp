/*
 * Reads PIS/COFINS defaults, exclusions and rates from the database and applies the defaults and
 * bases to an incoming item's dataset. AplicaSituacaoPisCofinsItem loads a situation through
 * LePadraoPisCofins and hands it to AplicaPadraoPisCofins, which stores the exclusion flags on the
 * item. AplicaExclusoesBasePisCofins later reads those flags back, so the situation has to be
 * applied first for its own exclusions to count. The credit rates take a separate path:
 * AliquotaPisCofinsItem only returns a number and writes nothing to the item.
 */
#include "incoming/RegrasPisCofinsItem.h"

#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "incoming/RegrasItemNotaEntrada.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// The two tables are not joined: each is narrowed by its own code, so a missing situation or a
// missing company gives no row at all. Incidence 1 or null picks the non-cumulative rates and any
// other value the cumulative ones. The rates have no NVL, so an unset rate stays null.
constexpr const char* kSqlPadraoPisCofins = R"sql(
SELECT NVL(S.CODIGO_TIPO_TRIBUTACAO, 0) CODIGO_TIPO_TRIBUTACAO,
       NVL(S.INCIDE_CUSTO_MEDIO, 0) INCIDE_CUSTO_MEDIO,
       DECODE(NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1), 1, S.ALIQ_PIS_NAO_CUMULATIVO,
              S.ALIQ_PIS_CUMULATIVO) ALIQ_PIS_DEFAULT,
       DECODE(NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1), 1, S.ALIQ_COFINS_NAO_CUMULATIVO,
              S.ALIQ_COFINS_CUMULATIVO) ALIQ_COFINS_DEFAULT,
       NVL(S.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS,
       NVL(S.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS,
       NVL(S.DEDUZ_ICMS_BASE_COFINS, 0) DEDUZ_ICMS_BASE_COFINS,
       NVL(S.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS,
       NVL(S.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S, VORTA_FIS.EMPRESA E
 WHERE S.CODIGO_SITUACAO_PIS_COFINS = :CODIGO
   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlLiminar = R"sql(
SELECT NVL(F.LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR
  FROM VORTA_MAT.FORNECEDOR F
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// Stands in for the item's flags when its situation has no exception of its own. The ICMS columns
// are named without BASE here, unlike those of the situation and the item.
constexpr const char* kSqlDeducoesEmpresa = R"sql(
SELECT NVL(DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS, NVL(DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS,
       NVL(DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS,
       NVL(DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS
  FROM VORTA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The product's fiscal classification first, the material's when the
// product has none.
constexpr const char* kSqlCreditoPresumido = R"sql(
SELECT NVL(MAX(CP.CREDITO_PRESUMIDO_PIS_COFINS), MAX(CM.CREDITO_PRESUMIDO_PIS_COFINS)) / 100
       CREDITO_PRESUMIDO
  FROM VORTA_MAT.MATERIAL M, VORTA_VEN.PRODUTO P, VORTA_FIS.CLASSIFICACAO_FISCAL CP,
       VORTA_FIS.CLASSIFICACAO_FISCAL CM
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND P.CODIGO_MATERIAL (+) = M.CODIGO_MATERIAL
   AND CP.ID_CLASSIFICACAO_FISCAL (+) = P.ID_CLASSIFICACAO_FISCAL
   AND CM.ID_CLASSIFICACAO_FISCAL (+) = M.ID_CLASSIFICACAO_FISCAL
)sql";

// NVL turns an empty company into the one asked for, which is how a general row matches every
// company.
constexpr const char* kSqlAliquotaObservacao = R"sql(
SELECT O.ALIQUOTA
  FROM VORTA_MAT.OBSERVACAO_IMPOSTO O
 WHERE O.SEQUENCIAL_NATUREZA_OPERACAO = :CFOP
   AND O.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO
   AND NVL(O.CODIGO_EMPRESA, :CODIGO_EMPRESA) = :CODIGO_EMPRESA
)sql";

// A rate that a database error must not stop: 0 then.
double ValorSemFalha(const char* sql, const std::vector<std::pair<std::string, Variant>>& p,
                     const char* campo) {
  // Only database errors become 0; any other exception still reaches the caller.
  try {
    auto q = AbreQuery(sql, p);
    return NumeroCampo(q.get(), campo);
  } catch (const EDatabaseError&) {
    return 0;
  }
}

double NCofinsItem(TDataSet& item, const char* campo) { return NumeroCampo(&item, campo); }

}  // namespace

bool LePadraoPisCofins(const std::string& situacao, const Variant& empresa,
                       PadraoPisCofins& padrao) {
  auto q =
      AbreQuery(kSqlPadraoPisCofins, {{"CODIGO", Variant(situacao)}, {"CODIGO_EMPRESA", empresa}});
  // On this exit `padrao` keeps whatever the caller had in it.
  if (q->IsEmpty()) return false;
  padrao.tipoTributacao = static_cast<int>(NumeroCampo(q.get(), "CODIGO_TIPO_TRIBUTACAO"));
  padrao.incideCustoMedio = static_cast<int>(NumeroCampo(q.get(), "INCIDE_CUSTO_MEDIO"));
  // Kept as Variants so that a null rate reaches the item as null and not as 0.
  padrao.aliquotaPis = q->FieldByName("ALIQ_PIS_DEFAULT")->Value();
  padrao.aliquotaCofins = q->FieldByName("ALIQ_COFINS_DEFAULT")->Value();
  padrao.possuiExcecaoBase = q->FieldByName("POSSUI_EXCECAO_BASE_PIS_COFINS")->Value();
  padrao.deduzIcmsPis = q->FieldByName("DEDUZ_ICMS_BASE_PIS")->Value();
  padrao.deduzIcmsCofins = q->FieldByName("DEDUZ_ICMS_BASE_COFINS")->Value();
  padrao.deduzFecpPis = q->FieldByName("DEDUZ_FECP_BASE_PIS")->Value();
  padrao.deduzFecpCofins = q->FieldByName("DEDUZ_FECP_BASE_COFINS")->Value();
  return true;
}

void AplicaPadraoPisCofins(TDataSet& item, const PadraoPisCofins& padrao, bool situacaoMudou) {
  DefineSeMudou(item, "POSSUI_EXCECAO_BASE_PIS_COFINS", padrao.possuiExcecaoBase);
  DefineSeMudou(item, "DEDUZ_ICMS_BASE_PIS", padrao.deduzIcmsPis);
  DefineSeMudou(item, "DEDUZ_ICMS_BASE_COFINS", padrao.deduzIcmsCofins);
  DefineSeMudou(item, "DEDUZ_FECP_BASE_PIS", padrao.deduzFecpPis);
  DefineSeMudou(item, "DEDUZ_FECP_BASE_COFINS", padrao.deduzFecpCofins);
  // For example, if the situation's rate is 1.65 and the clerk typed 1.20, applying the same
  // situation again keeps 1.20, while a change of situation brings 1.65.
  if (situacaoMudou) {
    DefineSeMudou(item, "ALIQUOTA_PERCENTUAL_PIS", padrao.aliquotaPis);
    DefineSeMudou(item, "ALIQUOTA_PERCENTUAL_COFINS", padrao.aliquotaCofins);
  }
}

bool AplicaSituacaoPisCofinsItem(TDataSet& item, const Variant& empresa,
                                 const std::string& situacao, bool situacaoMudou,
                                 bool& creditaEstoque) {
  // Written before the defaults are looked up, so the item's description is replaced even when the
  // answer is false.
  DefineSeMudou(item, "DESCRICAO_SITUACAO_PIS_COFINS",
                BuscaValorCampo("VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "Descricao",
                                "CODIGO_SITUACAO_PIS_COFINS", Variant(situacao), "OPERACAO = 'E'"));
  PadraoPisCofins padrao;
  // `creditaEstoque` is not touched on this exit, so the caller must give it a value beforehand.
  if (!LePadraoPisCofins(situacao, empresa, padrao)) return false;
  creditaEstoque = padrao.CreditaEstoque();
  // The situation may say itself what leaves the PIS/COFINS bases.
  AplicaPadraoPisCofins(item, padrao, situacaoMudou);
  return true;
}

int LiminarExcluirIcmsBasePis(const Variant& fornecedor) {
  auto q = AbreQuery(kSqlLiminar, {{"CODIGO_FORNECEDOR", fornecedor}});
  return static_cast<int>(NumeroCampo(q.get(), "LIMINAR"));
}

void AplicaExclusoesBasePisCofins(TDataSet& item, const Variant& empresa, const Variant& fornecedor,
                                  double valor_frete, double desconto_nota,
                                  double despesas_acessorias, double valor_mercadoria) {
  if (LiminarExcluirIcmsBasePis(fornecedor) != 1) return;
  bool icmsPis, icmsCofins, fecpPis, fecpCofins;
  // The four flags come either all from the item or all from the company; the two sources are
  // never mixed. An exception with a flag at 0 therefore keeps that amount in the base even if the
  // company would deduct it.
  if (NCofinsItem(item, "POSSUI_EXCECAO_BASE_PIS_COFINS") == 1) {
    icmsPis = NCofinsItem(item, "DEDUZ_ICMS_BASE_PIS") == 1;
    icmsCofins = NCofinsItem(item, "DEDUZ_ICMS_BASE_COFINS") == 1;
    fecpPis = NCofinsItem(item, "DEDUZ_FECP_BASE_PIS") == 1;
    fecpCofins = NCofinsItem(item, "DEDUZ_FECP_BASE_COFINS") == 1;
  } else {
    auto q = AbreQuery(kSqlDeducoesEmpresa, {{"CODIGO_EMPRESA", empresa}});
    icmsPis = NumeroCampo(q.get(), "DEDUZ_ICMS_PIS") == 1;
    icmsCofins = NumeroCampo(q.get(), "DEDUZ_ICMS_COFINS") == 1;
    fecpPis = NumeroCampo(q.get(), "DEDUZ_FECP_BASE_PIS") == 1;
    fecpCofins = NumeroCampo(q.get(), "DEDUZ_FECP_BASE_COFINS") == 1;
  }
  // Example: goods 1000, expenses 50, discount 100 and freight 30 give a gross value of 980. With
  // ICMS 176.40 and poverty fund 19.60, the base is 784.00 when both leave it and 803.60 when only
  // the ICMS does.
  const double bruto = valor_mercadoria + despesas_acessorias - desconto_nota + valor_frete;
  const double icms = NCofinsItem(item, "VALOR_ICMS_DESTACADO_NFE");
  const double pobreza = NCofinsItem(item, "DIFAL_VALOR_COMBATE_POBREZA");
  // A deduction larger than the gross value leaves no base, never a negative one.
  auto base = [&](bool semIcms, bool semFecp) {
    const double v = bruto - (semIcms ? icms : 0) - (semFecp ? pobreza : 0);
    return Variant(v < 0 ? 0.0 : v);
  };
  // PIS and COFINS have separate flags, so the two bases of one item may differ.
  DefineSeMudou(item, "BASE_CALCULO_PIS", base(icmsPis, fecpPis));
  DefineSeMudou(item, "BASE_CALCULO_COFINS", base(icmsCofins, fecpCofins));
}

double AliquotaObservacaoImposto(int tipo_imposto, const Variant& natureza_operacao,
                                 const Variant& empresa) {
  return ValorSemFalha(kSqlAliquotaObservacao,
                       {{"CFOP", natureza_operacao},
                        {"CODIGO_TIPO_IMPOSTO", Variant(tipo_imposto)},
                        {"CODIGO_EMPRESA", empresa}},
                       "ALIQUOTA");
}

// The presumed credit arrives from its query already divided by 100, while the observation rate is
// still a percentage; that is why only the rate is divided here. With a rate of 1.65 and a
// presumed credit of 50%, the result is 0.5 * 1.65 / 100 = 0.00825; without presumed credit it is
// 0.0165. A presumed credit that is absent or cannot be read counts as 0 and so leaves the full
// rate.
double AliquotaPisCofinsItem(TDataSet& item, int imposto) {
  const double presumido = ValorSemFalha(
      kSqlCreditoPresumido, {{"CODIGO_MATERIAL", item.FieldByName("CODIGO_MATERIAL")->Value()}},
      "CREDITO_PRESUMIDO");
  const double aliquota =
      AliquotaObservacaoImposto(imposto, item.FieldByName("CODIGO_NATUREZA_OPERACAO")->Value(),
                                item.FieldByName("CODIGO_EMPRESA")->Value());
  return presumido > 0 ? presumido * aliquota / 100 : aliquota / 100;
}

}  // namespace vorta
