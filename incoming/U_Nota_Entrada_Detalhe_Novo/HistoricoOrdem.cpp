// "Histórico OC" of the items tab: the current item's material in the
// note's purchase orders, and the other notes that received it.
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "incoming/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

// Reaches the order items through the orders linked to the note, matching on both year and number.
// The outer join keeps an item whose material has no record. NVL counts a missing received
// quantity as zero: 10 ordered and 4 received leave a balance of 6, 10 ordered and null received
// leave 10, and 12 received give -2.
constexpr const char* kSqlItensOrdemCompra = R"sql(
SELECT /*PRG #1754*/ IC.ANO_ORDEM_COMPRA, IC.NUMERO_ORDEM_COMPRA,
       IC.ANO_ORDEM_COMPRA || '/' || IC.NUMERO_ORDEM_COMPRA ANO_NUMERO_ORDEM_COMPRA,
       IC.CODIGO_MATERIAL, IC.CODIGO_MATERIAL || ' - ' || M.NOME CODIGO_DESCRICAO_MATERIAL,
       IC.QUANTIDADE, IC.QUANTIDADE_RECEBIDA,
       IC.QUANTIDADE - NVL(IC.QUANTIDADE_RECEBIDA, 0) QUANTIDADE_SALDO, IC.VALOR_UNITARIO,
       IC.FRETE, NVL(IC.VALOR_ICMS_ST, 0) + NVL(IC.VALOR_IPI, 0) VALOR_IMPOSTOS,
       IC.ACRESCIMO_VALOR, IC.DESCONTO_VALOR, IC.VALOR_TOTAL
  FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE OC, VORTA_MAT.ITEM_COMPRA IC, VORTA_MAT.MATERIAL M
 WHERE OC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND IC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA
   AND IC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA
   AND IC.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND M.CODIGO_MATERIAL (+) = IC.CODIGO_MATERIAL
 ORDER BY IC.ANO_ORDEM_COMPRA, IC.NUMERO_ORDEM_COMPRA
)sql";

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::b_Historico_OCClick(TObject*) {
  // Without a current item there is no material to search for.
  if (Vazio(Q_Item_Entrada)) return;
  const Variant material = Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->Value();
  TQuery* itens = Q_ItensOrdemCompra;
  // The text is set on the first click only; later clicks find it in place and just reopen the
  // query with new parameters.
  if (Trim(itens->SQL.Text()).empty()) itens->SQL.SetText(kSqlItensOrdemCompra);
  Reabre(itens,
         {{"SEQUENCIAL_NOTA_ENTRADA", Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
          {"CODIGO_MATERIAL", material}});
  // If the material is in none of the note's orders, the click ends here and no window opens.
  if (itens->IsEmpty()) return;
  for (const char* campo : {"VALOR_UNITARIO", "FRETE", "VALOR_IMPOSTOS", "ACRESCIMO_VALOR",
                            "DESCONTO_VALOR", "VALOR_TOTAL"})
    itens->FieldByName(campo)->DisplayFormat = "#,###,###,##0.00";
  // Quantities show four decimals and the fixed suffix UN, so 12.5 appears as 12.5000 UN with the
  // decimal sign of the locale.
  for (const char* campo : {"QUANTIDADE", "QUANTIDADE_RECEBIDA", "QUANTIDADE_SALDO"})
    itens->FieldByName(campo)->DisplayFormat = "#,###,###,##0.0000 UN";

  // Owned holds the window for the length of this handler and frees it at the end, so every click
  // builds a new one.
  Owned<TF_Nota_Entrada_Detalhe_OC_Novo> historico = Create<TF_Nota_Entrada_Detalhe_OC_Novo>(itens);
  F_Nota_Entrada_Detalhe_OC_Novo = historico.get();
  // The query has just been opened, so it stands on its first row: by the sort order, the oldest
  // year and the lowest number in it. The window starts with the notes of that order.
  historico->AbreNotas(itens->FieldByName("ANO_ORDEM_COMPRA")->Value(),
                       itens->FieldByName("NUMERO_ORDEM_COMPRA")->Value(), material);
  historico->lbMaterial->Caption = itens->FieldByName("CODIGO_DESCRICAO_MATERIAL")->AsString();
  // Shown last, because the call returns only when the user closes the window; the notes and the
  // caption must be ready by then.
  historico->ShowModal();
}

}  // namespace vorta
