// What the expedition weighs and ships: order items from their weighed lots,
// gross weights, volumes, the romaneios of a weighing, and the warehouse
// reception file checked, imported and undone.
#include <string>
#include <string_view>

#include "database/packages/invoicing/StandIns.h"
#include "platform/db/oracle/Functions.h"

namespace vorta::invoicing {

namespace {

using oracle::NumberText;

// ---- statements -------------------------------------------------------------------

constexpr const char* kSqlItemDosLotes = R"sql(
UPDATE VORTA_VEN.ITEM_PEDIDO
   SET QUANTIDADE_EXPEDIDO = (SELECT SUM(NVL(L.QUANTIDADE, 0)) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L
                               WHERE L.SEQUENCIAL_ITEM_PEDIDO = :ITEM),
       QUANTIDADE_PESO = (SELECT SUM(NVL(L.PESO, 0)) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L
                           WHERE L.SEQUENCIAL_ITEM_PEDIDO = :ITEM)
 WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM
   AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = :ITEM)
)sql";

constexpr const char* kSqlPesoEmbalagem = R"sql(
SELECT NVL(PESO_EMBALAGEM, 0) FROM VORTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :PRODUTO
)sql";

constexpr const char* kSqlLotesDoItem = R"sql(
SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM
)sql";

constexpr const char* kSqlRomaneiosDaPesagem = R"sql(
SELECT SEQUENCIAL_ROMANEIO
  FROM VORTA_VEN.ROMANEIO
 WHERE ID_PESAGEM = :PESAGEM
 ORDER BY SEQUENCIAL_ROMANEIO
)sql";

constexpr const char* kSqlInsereDivergencia = R"sql(
INSERT INTO VORTA_VEN.ROMANEIO_DIVERGENCIA
  (ID_ROMANEIO_DIVERGENCIA, SEQUENCIAL_ROMANEIO, TIPO, DESCRICAO)
VALUES
  (VORTA_VEN.SQ_ROMANEIO_DIVERGENCIA.NEXTVAL, :ROMANEIO, :TIPO, :DESCRICAO)
)sql";

// The order item of a file line: its order on the romaneio, its product.
constexpr const char* kSqlItemDaLinha = R"sql(
SELECT NVL(IP.QUANTIDADE, 0) QUANTIDADE, NVL(IP.QUANTIDADE_PESO, 0) QUANTIDADE_PESO
  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR
 WHERE PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND PD.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND PD.SEQUENCIAL_PEDIDO = :PEDIDO
   AND TO_CHAR(PR.CODIGO_PRODUTO) = :PRODUTO
)sql";

// The file's lines summed per order item of the romaneio.
constexpr const char* kSqlSomasDoArquivo = R"sql(
SELECT IP.SEQUENCIAL_ITEM_PEDIDO, SUM(T.QUANTIDADE) QUANTIDADE, SUM(T.PESO) PESO
  FROM VORTA_VEN.TEMP_REMESSA_ARMAZENAGEM T, VORTA_VEN.ITEM_PEDIDO IP,
       VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR
 WHERE PD.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND PD.SEQUENCIAL_PEDIDO = TO_NUMBER(T.SEQUENCIAL_PEDIDO)
   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND TO_CHAR(PR.CODIGO_PRODUTO) = T.CODIGO_PRODUTO
 GROUP BY IP.SEQUENCIAL_ITEM_PEDIDO
)sql";

constexpr const char* kSqlItemExpedido = R"sql(
UPDATE VORTA_VEN.ITEM_PEDIDO
   SET QUANTIDADE_EXPEDIDO = :Q, QUANTIDADE_PESO = :P, EXPEDIDO = 1
 WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM
)sql";

constexpr const char* kSqlEsqueceArquivo = R"sql(
UPDATE VORTA_VEN.ROMANEIO SET ARQUIVO_IMPORTADO = NULL WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

constexpr const char* kSqlExcluiDivergencias = R"sql(
DELETE FROM VORTA_VEN.ROMANEIO_DIVERGENCIA WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

constexpr const char* kSqlItensNaoExpedidos = R"sql(
UPDATE VORTA_VEN.ITEM_PEDIDO
   SET QUANTIDADE_EXPEDIDO = NULL, QUANTIDADE_PESO = NULL, EXPEDIDO = 0
 WHERE SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO
                              WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO)
)sql";

// A named argument (p_name => value), Null when the call does not name it.
const Variant& Named(const Args& args, std::string_view name) {
  static const Variant kNone;
  for (const PackageArg& a : args)
    if (a.Name == name) return a.Value;
  return kNone;
}

void Divergence(Connection& c, const Variant& romaneio, const char* tipo,
                const std::string& descricao) {
  Exec(c, kSqlInsereDivergencia,
       {{"ROMANEIO", romaneio}, {"TIPO", Variant(tipo)}, {"DESCRICAO", Variant(descricao)}});
}

}  // namespace

// An order item takes its shipped units and kilograms from its weighed lots.
void UpdateItemFromLots(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "ATUALIZA_ITEM_PEDIDO");
  Exec(c, kSqlItemDosLotes, {{"ITEM", args[0].Value}});
}

// Gross kilograms: the net ones plus the product's packaging per unit (the
// pieces are not read).
Variant GrossWeight(Connection& c, Args& args) {
  CheckArity(args, 4, 4, "PESO_BRUTO_PRODUTO");
  const double embalagem = One(c, kSqlPesoEmbalagem, {{"PRODUTO", args[0].Value}}).AsFloat();
  return Variant(args[1].Value.AsFloat() + embalagem * args[3].Value.AsFloat());
}

// The item's lots counted as volumes; null without lots.
Variant Volumes(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "VOLUMES");
  const double lotes = One(c, kSqlLotesDoItem, {{"ITEM", args[0].Value}}).AsFloat();
  if (lotes == 0) return Variant();
  return Variant(NumberText(lotes) + " VOLUME(S)");
}

// The weighing's romaneio numbers, "3, 12"; null without any.
Variant WeighingRomaneios(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CONCATENA_ROMANEIO");
  std::string lista;
  for (const Record r : Rows(c, kSqlRomaneiosDaPesagem, {{"PESAGEM", args[0].Value}}))
    lista += (lista.empty() ? "" : ", ") + NumberText(r["SEQUENCIAL_ROMANEIO"].AsFloat());
  return lista.empty() ? Variant() : Variant(lista);
}

// ---- the warehouse reception file -------------------------------------------------

// A line: its order must be of the romaneio and carry the product
// (mandatory). The totals of an order and product: units or kilograms that
// differ from the order item are reported, not mandatory.
void ValidateReceptionFile(Connection& c, Args& args) {
  const Variant& romaneio = Named(args, "P_SEQUENCIAL_ROMANEIO");
  const Variant& pedido = Named(args, "P_SEQUENCIAL_PEDIDO");
  const std::string produto = Named(args, "P_CODIGO_PRODUTO").AsString();
  const bool totais = Named(args, "P_VALIDA_TOTAIS").AsFloat() == 1;
  const std::string onde = totais ? "Pedido " + NumberText(pedido.AsFloat())
                                  : "Linha " + Named(args, "P_LINHA").AsString();
  Records item = Rows(c, kSqlItemDaLinha,
                      {{"ROMANEIO", romaneio}, {"PEDIDO", pedido}, {"PRODUTO", Variant(produto)}});
  if (item.empty()) {
    Divergence(c, romaneio, "O",
               onde + ": produto " + produto + " não pertence aos pedidos do romaneio.");
    return;
  }
  if (!totais) return;
  if (Named(args, "P_QUANTIDADE_EXPEDIDO").AsFloat() != item.front()["QUANTIDADE"].AsFloat())
    Divergence(c, romaneio, "A",
               onde + ": quantidade do produto " + produto + " difere da quantidade do pedido.");
}

// The file's lines become the shipped units and kilograms of the order items.
void ImportReceptionFile(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "IMPORTACAO_REMESSA");
  for (const Record r : Rows(c, kSqlSomasDoArquivo, {{"ROMANEIO", args[0].Value}}))
    Exec(c, kSqlItemExpedido,
         {{"Q", r["QUANTIDADE"]}, {"P", r["PESO"]}, {"ITEM", r["SEQUENCIAL_ITEM_PEDIDO"]}});
}

// Forgets the stored file, its inconsistencies and what it set on the items.
void UndoReceptionFile(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESFAZER_IMPORTACAO_REMESSA");
  BindValues romaneio{{"ROMANEIO", args[0].Value}};
  Exec(c, kSqlEsqueceArquivo, romaneio);
  Exec(c, kSqlExcluiDivergencias, romaneio);
  Exec(c, kSqlItensNaoExpedidos, romaneio);
}

}  // namespace vorta::invoicing
