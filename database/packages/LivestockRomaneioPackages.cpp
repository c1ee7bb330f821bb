#include "database/packages/LivestockRomaneioPackages.h"

#include <string>

#include "database/packages/PackageHelpers.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

constexpr const char* kSqlEspeciesLote = R"sql(
SELECT DISTINCT E.ID_ESPECIE_GADO, E.DESCRICAO
  FROM VORTA_PEC.CARCACA_PESAGEM CP
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = CP.ID_ESPECIE_GADO
 WHERE CP.ID_LOTE_ABATE = :LOTE
 ORDER BY E.ID_ESPECIE_GADO
)sql";

constexpr const char* kSqlEspeciesOrdem = R"sql(
SELECT DISTINCT E.ID_ESPECIE_GADO, E.DESCRICAO
  FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO I
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
 WHERE I.ID_ORDEM_COMPRA_GADO = :ORDEM
 ORDER BY E.ID_ESPECIE_GADO
)sql";

constexpr const char* kSqlPecuaristaLote = R"sql(
SELECT E.NOME
  FROM VORTA_PEC.LOTE_ABATE_CURRAL LC
  JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO IR ON IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO
  JOIN VORTA_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = IR.ID_RECEBIMENTO_GADO
  JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE LC.ID_LOTE_ABATE = :LOTE
 ORDER BY LC.ID_LOTE_ABATE_CURRAL
)sql";

constexpr const char* kSqlPecuaristaOrdem = R"sql(
SELECT E.NOME
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O
  JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
 WHERE O.ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

constexpr const char* kSqlVencimentos = R"sql(
SELECT DISTINCT T.DATA_VENCIMENTO
  FROM VORTA_PEC.ACERTO_LOTE AL
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
  JOIN VORTA_PEC.ACERTO_FORMA_PAGAMENTO AF ON AF.ID_ACERTO = A.ID_ACERTO
  JOIN VORTA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = AF.SEQUENCIAL_TITULO_PAGAR
 WHERE AL.ID_LOTE_ABATE = :LOTE
   AND NVL(A.CANCELADO, 0) = 0
 ORDER BY T.DATA_VENCIMENTO
)sql";

constexpr const char* kSqlUnidadeCompra = R"sql(
SELECT UNIDADE_COMPRA FROM VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

constexpr const char* kSqlPropriedadesLote = R"sql(
SELECT DISTINCT P.DESCRICAO
  FROM VORTA_PEC.LOTE_ABATE_CURRAL LC
  JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO IR ON IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO
  JOIN VORTA_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = IR.ID_RECEBIMENTO_GADO
  JOIN VORTA_PEC.PROPRIEDADE_RURAL P
    ON P.ID_PROPRIEDADE_RURAL = NVL(IR.ID_PROPRIEDADE_RURAL, R.ID_PROPRIEDADE_RURAL)
 WHERE LC.ID_LOTE_ABATE = :LOTE
 ORDER BY P.DESCRICAO
)sql";

constexpr const char* kSqlPropriedadeOrdemLote = R"sql(
SELECT P.DESCRICAO
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
 WHERE L.ID_LOTE_ABATE = :LOTE
)sql";

constexpr const char* kSqlNotasLote = R"sql(
SELECT DISTINCT N.NOTA_ENTRADA
  FROM VORTA_PEC.ACERTO_LOTE AL
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
  JOIN VORTA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = A.ID_ACERTO
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
 WHERE AL.ID_LOTE_ABATE = :LOTE
   AND NVL(A.CANCELADO, 0) = 0
 ORDER BY N.NOTA_ENTRADA
)sql";

constexpr const char* kSqlGtasOrdem = R"sql(
SELECT DISTINCT G.NUMERO_GTA
  FROM VORTA_PEC.RECEBIMENTO_GADO R
  JOIN VORTA_PEC.GTA G ON G.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
 WHERE R.ID_ORDEM_COMPRA_GADO = :ORDEM
 ORDER BY G.NUMERO_GTA
)sql";

constexpr const char* kSqlAliquotaOrdem = R"sql(
SELECT ALIQUOTA_FUNRURAL FROM VORTA_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

constexpr const char* kSqlFundesaOrdem = R"sql(
SELECT P.VALOR_FUNDESA_CABECA
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O
  JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA
 WHERE O.ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

Variant Junta(const Records& rows, const char* coluna) {
  std::string texto;
  for (const Record& r : rows) {
    if (!texto.empty()) texto += ", ";
    texto += r[coluna].AsString();
  }
  return texto.empty() ? Variant() : Variant(texto);
}

Variant EspecieGado(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "ESPECIE_GADO");
  Records rows = Rows(c, kSqlEspeciesLote, {{"LOTE", args[2].Value}});
  if (rows.empty()) rows = Rows(c, kSqlEspeciesOrdem, {{"ORDEM", args[0].Value}});
  return Junta(rows, "DESCRICAO");
}

Variant PrimeiroNome(Connection& c, const char* sql, const char* nome, const Variant& chave) {
  Records rows = Rows(c, sql, {{nome, chave}});
  return rows.empty() ? Variant() : rows.front()["NOME"];
}

Variant NomePecuaristaLote(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "NOME_PECUARISTA_LOTE");
  return PrimeiroNome(c, kSqlPecuaristaLote, "LOTE", args[0].Value);
}

Variant NomePecuarista(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "NOME_PECUARISTA");
  return PrimeiroNome(c, kSqlPecuaristaOrdem, "ORDEM", args[0].Value);
}

Variant VencimentoAcerto(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VENCIMENTO_ACERTO");
  std::string texto;
  for (const Record& r : Rows(c, kSqlVencimentos, {{"LOTE", args[0].Value}})) {
    if (r["DATA_VENCIMENTO"].IsNull()) continue;
    if (!texto.empty()) texto += ", ";
    texto += FormatDateTime("dd/mm/yyyy", r["DATA_VENCIMENTO"].AsDateTime());
  }
  return texto.empty() ? Variant() : Variant(texto);
}

// 'A' (shown "@") when the company buys by the arroba; 'K' otherwise.
Variant UnidadeCompra(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "UNIDADE_COMPRA");
  Records rows = Rows(c, kSqlUnidadeCompra, {{"EMPRESA", args[0].Value}});
  const std::string u = rows.empty() ? std::string() : rows.front()["UNIDADE_COMPRA"].AsString();
  return Variant(std::string(u == "A" || u == "@" ? "@" : "KG"));
}

Variant PropriedadeRuralLote(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "PROPRIEDADE_RURAL_LOTE");
  Records rows = Rows(c, kSqlPropriedadesLote, {{"LOTE", args[0].Value}});
  if (rows.empty()) rows = Rows(c, kSqlPropriedadeOrdemLote, {{"LOTE", args[0].Value}});
  return Junta(rows, "DESCRICAO");
}

Variant NotasFiscais(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "NOTAS_FISCAIS");
  return Junta(Rows(c, kSqlNotasLote, {{"LOTE", args[0].Value}}), "NOTA_ENTRADA");
}

Variant GtaLoteAbate(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "GTA_LOTE_ABATE");
  return Junta(Rows(c, kSqlGtasOrdem, {{"ORDEM", args[0].Value}}), "NUMERO_GTA");
}

Variant PrimeiroValor(Connection& c, const char* sql, const char* coluna, const Variant& ordem) {
  Records rows = Rows(c, sql, {{"ORDEM", ordem}});
  return rows.empty() ? Variant(0.0) : rows.front()[coluna];
}

Variant AliquotaFunruralPecuarista(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "ALIQUTA_FUNRURAL_PECUARISTA");
  return PrimeiroValor(c, kSqlAliquotaOrdem, "ALIQUOTA_FUNRURAL", args[0].Value);
}

Variant ValorFundesaCabeca(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "VALOR_FUNDESA_CABECA");
  return PrimeiroValor(c, kSqlFundesaOrdem, "VALOR_FUNDESA_CABECA", args[0].Value);
}

}  // namespace

void RegisterLivestockRomaneioPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO", ftString, EspecieGado),
          Function("VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE", ftString, NomePecuaristaLote),
          Function("VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA", ftString, NomePecuarista),
          Function("VORTA_PEC.PKG_LOTE_ABATE.VENCIMENTO_ACERTO", ftString, VencimentoAcerto),
          Function("VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA", ftString, UnidadeCompra),
          Function("VORTA_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE", ftString,
                   PropriedadeRuralLote),
          Function("VORTA_PEC.PKG_LOTE_ABATE.NOTAS_FISCAIS", ftString, NotasFiscais),
          Function("VORTA_PEC.PKG_REGISTRO_ABATE.GTA_LOTE_ABATE", ftString, GtaLoteAbate),
          Function("VORTA_PEC.PKG_PARAMETROS.ALIQUTA_FUNRURAL_PECUARISTA", ftFloat,
                   AliquotaFunruralPecuarista),
          Function("VORTA_PEC.PKG_PARAMETROS.VALOR_FUNDESA_CABECA", ftFloat, ValorFundesaCabeca),
      });
}

}  // namespace vorta
