#include "database/packages/IncomingItemPackages.h"

#include <string>

#include "database/packages/PackageHelpers.h"
#include "platform/core/Rounding.h"

namespace vorta {

namespace {

double Numero(const Args& args, size_t i) {
  return args[i].Value.IsNull() ? 0 : args[i].Value.AsFloat();
}

Variant BaseDifAliquota(Connection&, Args& args) {
  CheckArity(args, 7, 7, "CALCULA_BASE_DIF_ALIQUOTA");
  const std::string forma = args[0].Value.IsNull() ? "" : args[0].Value.AsString();
  const double mercadoria = Numero(args, 1);
  const double origem = Numero(args, 3);
  const double interna = Numero(args, 4);
  if (Numero(args, 5) == 1) return Numero(args, 6);
  if (forma == "D" && interna < 100) {
    const double semOrigem = mercadoria - mercadoria * origem / 100;
    return RoundHalfEven(semOrigem / (1 - interna / 100), 2);
  }
  return mercadoria;
}

Variant ValorDifAliquota(Connection&, Args& args) {
  CheckArity(args, 6, 6, "CALCULA_VALOR_DIF_ALIQUOTA");
  const std::string forma = args[0].Value.IsNull() ? "" : args[0].Value.AsString();
  const double mercadoria = Numero(args, 1);
  const double base = Numero(args, 2);
  const double diferencial = Numero(args, 3);
  const double interna = Numero(args, 4);
  const double origem = Numero(args, 5);
  if (forma == "D") return RoundHalfEven(base * interna / 100 - mercadoria * origem / 100, 2);
  return RoundHalfEven(base * diferencial / 100, 2);
}

// The item's distribution follows its new shares: the row with the highest
// key takes the change of the item's value.
constexpr const char* kSqlUltimaDistribuicao = R"sql(
SELECT MAX(O.ID_OBJETO_CUSTO_ITEM_ENTRADA)
  FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, VORTA_MAT.ITEM_ENTRADA I
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
   AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND O.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO
   AND I.SEQUENCIAL_ITEM_ENTRADA = :ITEM
)sql";

constexpr const char* kSqlMudaDistribuicao = R"sql(
UPDATE VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET VALOR = VALOR + :DIFERENCA
 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID
)sql";

void AtualizarDistribuicaoFinanc(Connection& c, Args& args) {
  CheckArity(args, 5, 5, "ATUALIZAR_DISTRIBUICAO_FINANC");
  const double diferenca =
      (Numero(args, 4) - Numero(args, 2)) - (Numero(args, 3) - Numero(args, 1));
  if (diferenca == 0) return;
  const Variant id = One(c, kSqlUltimaDistribuicao, {{"ITEM", args[0].Value}});
  if (!id.IsNull()) Exec(c, kSqlMudaDistribuicao, {{"DIFERENCA", Variant(diferenca)}, {"ID", id}});
}

// The material's value on the note, with its expenses and less its share of
// the note discount.
constexpr const char* kSqlValorMaterial = R"sql(
SELECT NVL(SUM(VALOR_TOTAL), 0) TOTAL, NVL(SUM(DESPESAS_ACESSORIAS), 0) DESPESAS
  FROM VORTA_MAT.ITEM_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_MATERIAL = :MATERIAL
)sql";

Variant CalculaValorUnitario(Connection& c, Args& args) {
  CheckArity(args, 4, 4, "CALCULA_VALOR_UNITARIO");
  const Records valor =
      Rows(c, kSqlValorMaterial, {{"NOTA", args[0].Value}, {"MATERIAL", args[1].Value}});
  const double total = valor.front()["TOTAL"].AsFloat();
  const double desconto = Numero(args, 2);
  const double produtos = Numero(args, 3);
  const double parte = produtos > 0 ? RoundHalfEven(total * desconto / produtos, 2) : 0;
  return total + valor.front()["DESPESAS"].AsFloat() - parte;
}

// The note's items by nature of operation and rate, one group per tax; the
// ICMS of an untaxed situation goes to "Isentas" (type 2) or "Outras".
constexpr const char* kSqlGruposICMS = R"sql(
SELECT I.CODIGO_NATUREZA_OPERACAO CFOP, NVL(ST.CODIGO_TIPO_TRIBUTACAO, 3) TIPO, NVL(I.ICMS, 0) ALIQUOTA,
       NVL(SUM(I.BASE_CALCULO_ICMS), 0) BASE, NVL(SUM(I.VALOR_ICMS_NFE), 0) VALOR,
       NVL(SUM(I.VALOR_TOTAL), 0) TOTAL
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_FIS.SITUACAO_TRIBUTARIA ST
 WHERE ST.CODIGO_SITUACAO_TRIBUTARIA(+) = I.CODIGO_SITUACAO_TRIBUTARIA
   AND I.SEQUENCIAL_NOTA_ENTRADA = :NOTA
 GROUP BY I.CODIGO_NATUREZA_OPERACAO, NVL(ST.CODIGO_TIPO_TRIBUTACAO, 3), NVL(I.ICMS, 0)
)sql";

constexpr const char* kSqlGruposOutros = R"sql(
SELECT I.CODIGO_NATUREZA_OPERACAO CFOP,
       NVL(I.IPI, 0) ALIQUOTA_IPI, NVL(SUM(I.VALOR_MERCADORIA), 0) BASE_IPI, NVL(SUM(I.VALOR_IPI), 0) VALOR_IPI,
       NVL(I.ALIQUOTA_PERCENTUAL_PIS, 0) ALIQUOTA_PIS, NVL(SUM(I.BASE_CALCULO_PIS), 0) BASE_PIS, NVL(SUM(I.VALOR_PIS_NFE), 0) VALOR_PIS,
       NVL(I.ALIQUOTA_PERCENTUAL_COFINS, 0) ALIQUOTA_COFINS, NVL(SUM(I.BASE_CALCULO_COFINS), 0) BASE_COFINS, NVL(SUM(I.VALOR_COFINS_NFE), 0) VALOR_COFINS,
       NVL(I.ALIQUOTA_ISS, 0) ALIQUOTA_ISS, NVL(SUM(I.BASE_CALCULO_ISS), 0) BASE_ISS, NVL(SUM(I.VALOR_ISS), 0) VALOR_ISS
  FROM VORTA_MAT.ITEM_ENTRADA I
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA
 GROUP BY I.CODIGO_NATUREZA_OPERACAO, NVL(I.IPI, 0), NVL(I.ALIQUOTA_PERCENTUAL_PIS, 0),
          NVL(I.ALIQUOTA_PERCENTUAL_COFINS, 0), NVL(I.ALIQUOTA_ISS, 0)
)sql";

constexpr const char* kSqlInsereTributacao = R"sql(
INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA
  (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,
   CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, IMPOSTO_CALCULADO, ORIGEM, DESTACADO)
VALUES (:CHAVE, :NOTA, :IMPOSTO, :TRIBUTACAO, :CFOP, :BASE, :ALIQUOTA, :VALOR, :VALOR, 'A', 1)
)sql";

void InsereLinha(Connection& c, const Variant& nota, int imposto, int tributacao,
                 const Variant& cfop, double base, double aliquota, double valor) {
  Exec(c, kSqlInsereTributacao,
       {{"CHAVE", Variant(Sequence(c, "VORTA_MAT.SQ_TRIBUTACAO_ENTRADA"))},
        {"NOTA", nota},
        {"IMPOSTO", Variant(imposto)},
        {"TRIBUTACAO", Variant(tributacao)},
        {"CFOP", cfop},
        {"BASE", Variant(base)},
        {"ALIQUOTA", Variant(aliquota)},
        {"VALOR", Variant(valor)}});
}

void GeraTributacaoItem(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "GERA_TRIBUTACAO_ITEM");
  const Variant nota = args[0].Value;
  for (const Record r : Rows(c, kSqlGruposICMS, {{"NOTA", nota}})) {
    const int tipo = static_cast<int>(r["TIPO"].AsFloat());
    if (tipo == 1)
      InsereLinha(c, nota, 1, 1, r["CFOP"], r["BASE"].AsFloat(), r["ALIQUOTA"].AsFloat(),
                  r["VALOR"].AsFloat());
    else
      InsereLinha(c, nota, 1, tipo == 2 ? 2 : 3, r["CFOP"], r["TOTAL"].AsFloat(), 0, 0);
  }
  struct Imposto {
    int codigo;
    const char *aliquota, *base, *valor;
  };
  static const Imposto outros[] = {{2, "ALIQUOTA_IPI", "BASE_IPI", "VALOR_IPI"},
                                   {3, "ALIQUOTA_PIS", "BASE_PIS", "VALOR_PIS"},
                                   {4, "ALIQUOTA_COFINS", "BASE_COFINS", "VALOR_COFINS"},
                                   {11, "ALIQUOTA_ISS", "BASE_ISS", "VALOR_ISS"}};
  for (const Record r : Rows(c, kSqlGruposOutros, {{"NOTA", nota}}))
    for (const Imposto& i : outros)
      if (r[i.valor].AsFloat() > 0)
        InsereLinha(c, nota, i.codigo, 1, r["CFOP"], r[i.base].AsFloat(), r[i.aliquota].AsFloat(),
                    r[i.valor].AsFloat());
}

}  // namespace

void RegisterIncomingItemPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA", ftFloat,
                   BaseDifAliquota),
          Function("VORTA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA", ftFloat,
                   ValorDifAliquota),
          Procedure("VORTA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC",
                    AtualizarDistribuicaoFinanc),
          Function("VORTA_MAT.CALCULA_VALOR_UNITARIO", ftFloat, CalculaValorUnitario),
          Procedure("VORTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM", GeraTributacaoItem),
      });
}

}  // namespace vorta
