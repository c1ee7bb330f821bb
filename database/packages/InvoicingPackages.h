#pragma once
// Stand-ins for the stored routines outgoing invoicing calls, registered by
// their full dotted names. They model only what the screens rely on; none
// of them commits, so a call made inside the invoicing transaction is undone
// with it.
//
//   VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(romaneio [, data])
//       one outgoing note per approved order of the romaneio, with its items,
//       NF-e (in typing), receivable title and totals; the orders become "F".
//       With one argument the romaneio's child romaneios are invoiced too
//       (the call made once per group); with the billing date, only the
//       romaneio named (the call made once per romaneio of the group).
//   VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO(romaneio, nota)
//   VORTA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_VAZODAZO(romaneio, data)
//   VORTA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(romaneio [, pedido])
//       the order (or every invoiced order of the romaneio) back to approved,
//       its generated notes removed
//   VORTA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(nota)
//   VORTA_VEN.QUANTIDADE_NOTAS_ROMANEIO / QUANTIDADE_PEDIDOS_ROMANEIO(romaneio) -> count
//   VORTA_MAT.GERAR_NUMERO_NFE(empresa, tipo[, serie, especie]) -> the next NF-e number
//   VORTA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(empresa) -> date
//   VORTA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(nota)
//       the ICMS lines of a note typed by hand, per nature and rate of its items
//   VORTA_VEN.PKG_NOTA_SAIDA.GERA_TITULO(nota, agente, especie, condicao)
//       one receivable title for the note's total, due after the condition's days
//   VORTA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B(nota)
//       the note's net weight from its items
//   VORTA_PEC.PKG_FRETE_CTRC.GERAR_FRETE(romaneio, remetente, preco, natureza,
//       quem_paga, observacao, transportadora, considerar_peso, valor, peso, tipo)
//       one pending freight document over the notes of CLAUSULA_IN key 1
//   VORTA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(pedido, nota, reimprimir)
//       the note becomes "C"; with reimprimir 1 the order is marked for a new
//       note (REIMPRIMIR_NOTA = 1). A note already cancelled is refused.
//   VORTA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO / FECHAR_DATA_FATURAMENTO(empresa, data)
//   VORTA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL(romaneio, empresa)
//   VORTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(romaneio, tipo)
//   VORTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(cliente, empresa) -> text
//   VORTA_FIN.PKG_CLIENTE.LIMITE_CREDITO(cliente) -> the client's LIMITE_CREDITO
//   VORTA_FIN.PKG_CLIENTE.VALOR_DEBITO(cliente) -> its receivable titles not settled
//   VORTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(cliente, _, _) -> its orders "E" and "A" at
//       ordered quantity x price
//   VORTA_VEN.PESO_BRUTO_PRODUTO(produto, peso, pecas, caixas) -> peso + caixas x the
//       product's packaging weight
//   VORTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE(cliente, empresa, atualizou in/out): the credit
//       as computed now becomes the client's latest replicated row; atualizou := 1
//   VORTA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR(empresa, fornecedor, titulo, usuario,
//       vencimento) -> 1 released, 0 not
//   VORTA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER(empresa, titulo, parcela,
//       separador, formato) -> text
//   VORTA.PERMISSAO_EMPRESA(empresa) -> 1 when the session's user may work in the company
//       (VORTA.EMPRESAS_PERMITIDAS), else 0
//   VORTA.SO_NUMERO(text) -> its digits
//   VORTA_VEN.CODIGO_NATUREZA / DESCRICAO_NATUREZA(nota) -> the note's nature of operation
//   VORTA_VEN.CONCATENA_ROMANEIO(pesagem) -> the weighing's romaneio numbers
//   VORTA_VEN.PKG_ITEM_PEDIDO_LOTE.VOLUMES(item de pedido, material) -> the item's lots
//       counted as "<n> VOLUME(S)", null without lots (the material is not read)
//   VORTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(pedido CT-e) -> the order's balance, kept by
//       the database in CTE_PEDIDO.SALDO (0 for an unknown order)
//   VORTA_PEC.PKG_FRETE_CTRC.CANCELA_FRETE(documento): "C" with who and when
//   VORTA_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA(documento): forgets the document's
//       generated notes (not modelled themselves) and removes its titles
//   VORTA_PEC.PKG_FRETE_CTRC.GERA_NOTA(documento, objeto pagar, observacao, vencimento
//       pagar, objeto receber, especie receber, vencimento receber, observacao receber,
//       empenho receber, empenho pagar): the document's payable title (to the
//       company's title supplier) and receivable title, each "CTRC <documento>"
//   VORTA_MAT.GERAR_NUMERO_CTE(empresa) -> one above the company's highest number
//   VORTA_FRO.DESCRICAO_EQUIPAMENTO(codigo) -> the vehicle's description
//   VORTA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(item): an item with lots takes
//       their summed units and kilograms as shipped
//   VORTA_VEN.PESO_BRUTO_PRODUTO(produto, liquido, 0, unidades) -> net + packaging per unit
//   VORTA_VEN.PKG_ROMANEIO.VALIDA_ARQUIVO_REMESSA(p_... named): records in
//       ROMANEIO_DIVERGENCIA a line whose order and product are not of the romaneio
//       (mandatory "O") and, for totals, units differing from the order item ("A")
//   VORTA_VEN.PKG_ROMANEIO.IMPORTACAO_REMESSA(romaneio): the working table's sums become
//       the items' shipped units and kilograms
//   VORTA_VEN.PKG_ROMANEIO.DESFAZER_IMPORTACAO_REMESSA(romaneio): forgets the stored file,
//       its inconsistencies and the items' shipped values
//   VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(conta contabil) -> 1 with child accounts, else 0
//   VORTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL(romaneio)
//       each order sharing the freight (RATEIO_FRETE not 0) gets the romaneio's
//       VALOR_FRETE_TABELA as its price per kg and price x gross weight to pay
//       the carrier; the romaneio's VALOR_FRETE is the sum
//   VORTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO(romaneio)
//       price x gross weight of the sharing orders plus the romaneio's
//       unloading, toll, insurance and additional expense, split by weight
//       into the orders' VALOR_FRETE_PAGAR and totalled in VALOR_FRETE
//   VORTA_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO(agronomo, nota): one prescription
//       per note item whose order item's culture has a recommendation for the material,
//       under the agronomist's open ART (none: refused); prescribed items are skipped
// Refusals are application errors "ORA-20001: ...".

namespace vorta {

class PackageRegistry;

void RegisterInvoicingPackages(PackageRegistry& registry);

}  // namespace vorta
