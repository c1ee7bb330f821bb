#pragma once
// Stand-ins for the database routines the stand-alone note and goods-return
// screens call, as far as those screens rely on them:
//
//   VORTA_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA(nota): rewrites the note's
//       rows of NOTA_SAIDA_DIVERGENCIA: a note without items, an item without
//       quantity or value, or items that do not add up to the products total;
//       a note without any, of a company that emits NF-e, gets its NF-e (in
//       typing) for the console to send
//   VORTA_MAT.PKG_NOTA_SAIDA.CANCELA_NOTA_SAIDA_AVULSA(nota): the note gets
//       its cancellation date and user; raises when it is already cancelled
//   VORTA_MAT.PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA(nota): one open
//       receivable title of the note's total, related to the note
//   VORTA_MAT.PKG_NOTA_SAIDA.IMPRIME_NOTA_AVULSA_PAPEL(nota) -> 1 when the
//       note's category prints on paper (no NF-e), else 0
//   VORTA_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE(nota, material, id) ->
//       the quantity of the material on the note less what export items
//       already took from it
//   VORTA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA(nota): the
//       note's ICMS rows (tax type 1) from its items, by nature and rate,
//       with ORIGEM 'A'
//   VORTA_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_FRETE(nota): spreads the
//       note's freight over its items' DESPESAS_ACESSORIAS by value
//   VORTA_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_DESCONTO(nota): spreads the
//       note-level discounts (NOTA_SAIDA_DESCONTO) over its items' DESCONTO
//       by value; the items' own DESCONTO_VALOR stays
//   VORTA_MAT.PKG_ITEM_NOTA_SERVICO.ATUALIZA_BEM(...): accepted; assets are
//       not modelled
//   VORTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO(lote):
//       accepted; a box's reception consistency is not modelled
//   VORTA_NFE.PKG_NOTA_FISCAL.GERA_CANCELAMENTO_TITULO(titulo, empresa,
//       atualizado, baixa): the title is written off with that value; raises
//       when it already is
//   VORTA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(pedido, nota, motivo,
//       tipo, pedido_abatimento, OUT id): a return row; ATUALIZA_PEDIDO(id,
//       pedido, motivo, produto, tipo, desconto, quantidade, abatimento): the
//       returned quantity, reason and kind on the order's items of the product
//   VORTA_FIN.DESCRICAO_TITULO_RECEBER(titulo), DESCRICAO_REPRESENTANTE(codigo),
//       DATA_LIQUIDACAO(titulo), PKG_CHEQUE_PRE.VALOR_ABERTO(cheque, data),
//       VORTA_VEN.NOTAS_PEDIDO(pedido): the texts and values their names say
// Every write belongs to the caller's transaction.

namespace vorta {

class PackageRegistry;

void RegisterStandalonePackages(PackageRegistry& registry);

}  // namespace vorta
