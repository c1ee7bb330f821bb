#include "database/packages/LayoutsNotasSaidaPackages.h"

#include <cctype>
#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

Variant FormataRgInscricao(Connection&, Args& args) {
  CheckArity(args, 3, 3, "FORMATA_RG_INSCRICAO");
  if (args[0].Value.IsNull()) return Variant();
  const std::string inscricao = args[0].Value.AsString();
  const std::string tipo = args[1].Value.IsNull() ? "" : args[1].Value.AsString();
  std::string digitos;
  for (char c : inscricao) {
    if (std::isalpha(static_cast<unsigned char>(c))) return Variant(inscricao);
    if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
  }
  if (tipo != "J" || digitos.size() < 4) return Variant(inscricao);
  // 283000001 -> 283.000.001; 2812345678 -> 281.234.567-8
  const size_t resto = digitos.size() % 3;
  const size_t corpo = digitos.size() - resto;
  std::string texto;
  for (size_t i = 0; i < corpo; i += 3) texto += (i ? "." : "") + digitos.substr(i, 3);
  if (resto) texto += "-" + digitos.substr(corpo);
  return Variant(texto);
}

// The contract of the export order whose containers the note's order
// ships; null when it has none.
Variant NumeroContrato(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "NUMERO_CONTRATO");
  if (args[0].Value.IsNull()) return Variant();
  return One(c, R"sql(
SELECT MIN(O.NUMERO_CONTRATO)
  FROM VORTA_MAT.NOTA_SAIDA N
  JOIN VORTA_VEN.CONTAINER C ON C.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
  JOIN VORTA_VEN.INVOICE I ON I.ID_INVOICE = C.ID_INVOICE
  JOIN VORTA_VEN.ORDEM_VENDA O ON O.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql",
             {{"NOTA", args[0].Value}});
}

// The purchase lots an outgoing item's boxes came from, as the forms print
// them after the product's remark: the distinct lots, in their order,
// separated by ", "; null when the item has none.
Variant LoteCompra(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "LOTE_COMPRA");
  if (args[0].Value.IsNull()) return Variant();
  return One(c, R"sql(
SELECT GROUP_CONCAT(ID_LOTE, ', ')
  FROM (SELECT DISTINCT L.ID_LOTE
          FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE SL
          JOIN VORTA_VEN.ITEM_PEDIDO_LOTE L ON L.ID_ITEM_PEDIDO_LOTE = SL.ID_ITEM_PEDIDO_LOTE
         WHERE SL.ID_ITEM_SAIDA_PRODUTO = :ITEM
           AND L.ID_LOTE IS NOT NULL
         ORDER BY L.ID_LOTE)
)sql",
             {{"ITEM", args[0].Value}});
}

}  // namespace

void RegisterLayoutsNotasSaidaPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry, {
                    Function("VORTA.FORMATA_RG_INSCRICAO", ftString, FormataRgInscricao),
                    Function("VORTA_PCP.NUMERO_CONTRATO", ftString, NumeroContrato),
                    Function("VORTA_VEN.PKG_ITEM_SAIDA_PRODUTO.LOTE_COMPRA", ftString, LoteCompra),
                });
}

}  // namespace vorta
