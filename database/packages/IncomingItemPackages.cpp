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

}  // namespace

void RegisterIncomingItemPackages(PackageRegistry& registry) {
  RegisterStandIns(registry,
                   {
                       Function("VORTA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA", ftFloat,
                                BaseDifAliquota),
                       Function("VORTA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA", ftFloat,
                                ValorDifAliquota),
                       Procedure("VORTA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC",
                                 AtualizarDistribuicaoFinanc),
                       Function("VORTA_MAT.CALCULA_VALOR_UNITARIO", ftFloat, CalculaValorUnitario),
                   });
}

}  // namespace vorta
