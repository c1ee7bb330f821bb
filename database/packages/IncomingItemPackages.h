#pragma once
// Stand-ins for the stored routines that incoming-note items call,
// registered by their full dotted names. None of them commits.
//
//   VORTA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA(forma, mercadoria,
//       diferencial, aliquota_origem, aliquota_interna, libera_base, base)
//       -> the DIFAL base: the typed base when released; the goods value for
//       the single-base form ("U"); for the double-base form ("D") the goods
//       value without the origin state's ICMS, grossed up by the internal rate
//   VORTA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA(forma, mercadoria,
//       base, diferencial, aliquota_interna, aliquota_origem)
//       -> the DIFAL: the base at the rate differential ("U"), or the base at
//       the internal rate less the origin state's ICMS on the goods ("D")
//   VORTA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC(item, desconto_antes,
//       despesas_antes, desconto, despesas)
//       the item's cost distribution row with the highest key takes the change
//       of the item's value (expenses up, discount down)
//   VORTA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC(item)
//       the same row takes what the item's rows lack of (or hold over) its
//       value net of the note discount share, with expenses, freight and ICMS-ST
//   VORTA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA(base, aliquota,
//       base_15, aliquota_15, base_20, aliquota_20, base_25, aliquota_25,
//       IN OUT principal, IN OUT adicional)
//       each retention its base at its rate, to the cent (ties to even)
//   VORTA_MAT.CALCULA_VALOR_UNITARIO(nota, material, desconto_nota, total_produtos,
//       item) -> what the item (of that note and material) brings into stock:
//       its value net of the IPI, ICMS, PIS and COFINS it credits and of its
//       part of the note discount, with its expenses, freight, the ICMS-ST it
//       bears and its DIFAL, as the item form reckons the item's cost (0 for
//       no such item)
//   VORTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(nota)
//       the note's generated tax lines (ORIGEM "A") from its items, per nature
//       of operation and rate: ICMS taxed (1), exempt (2) or other (3) by the
//       items' situation; IPI, PIS, COFINS and ISS where the items carry them.
//       The caller removes the earlier generated lines first.
//   VORTA_MAT.CUSTO_MEDIO(material, data, empresa) -> the unit values of the
//       material's latest hundred entries on the company's notes up to the
//       date, weighted by quantity
//   VORTA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(material,
//       quantidade, unidade) -> the quantity as given (units convert one to one)
//   VORTA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(produto, quantidade)
//       -> the product quantity in its material's stock unit (boxes times
//       QUANTIDADE_CAIXA; METODO_CONVERSAO "E" divides)
//   VORTA_MAT.PKG_LOTE_VALIDADE.GERA_LOTE_VALIDADE(item, material)
//       an item without lots gets one lot of its stock quantity in the
//       material's unit product (box of one in the material's own unit)
//   VORTA_MAT.F_UNIDADE_COMPRA(nota, material) -> the unit the material was
//       last bought in from the note's supplier, else the material's unit
//   VORTA_MAT.F_FATOR_CONVERSAO_COMPRA(material, unidade) -> the stock units
//       in one purchase unit: the conversion's factor, else 1
//   VORTA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_ENTRADA(p_id_tabela_rateio,
//       p_codigo_almoxarifado, p_codigo_material, p_sequencial_nota_entrada)
//       the item's distribution rows become the rate table's lines, each its
//       percentage of the item's value in cents, the last the remainder
//   VORTA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM(item, quantidade)
//       the item's serial rows, one per unit, and its assets from its
//       CODIGO_BEM_INICIAL on when every code of the range is free in the
//       note's company
//   VORTA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM(item) the item's assets outside
//       the range of its quantity from its initial code
//   VORTA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM(27 arguments) the item's assets
//       from the given initial code (argument 19) on
//   VORTA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA(item, parcelas,
//       credito, valor_parcela) the item's instalments again, numbered from 1,
//       each the instalment value at 4 decimals and the last the remainder
//   VORTA_FIN.COMPLEMENTO_TITULO(nota, complemento, numero_complemento, out numero)
//       the next title number of the note: "<note number>/<order>"
//   VORTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(nota, titulo[, vencimento])
//       the title's cost split in proportion to the note's distribution,
//       replacing the rows the title had
//   VORTA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(titulo) -> what
//       was compensated of the advance;
//   VORTA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(adiantamento)
//       -> what was refunded of it; VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO
//       (titulo[, data]) -> what is still open of a receivable
//   VORTA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(nota)
//       the note's open divergence rows found again (resolved ones kept): a
//       note without items, or whose items do not add up to its products and
//       services, gets a blocking row ("O")
//   VORTA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(nota) -> per material of
//       the note (FROM TABLE): its quantity, what stock adjustments took in
//       for it (AJUSTE_ENTRADA) and the quantity left unadjusted
//       (DIFERENCA_QTDE, and its size in DIFERENCA_AJUSTE_MANUAL); only
//       when no fuller stand-in of the reception comparison is registered
//   VORTA_FIS.PKG_MDE.FN_SITUACAO_CHAVE(empresa, tipo, chave) -> the tax
//       authority's answer for the key, "<code>|<situation>": the row of
//       VORTA_FIS.MDE_SITUACAO_CHAVE for the key, else "100|AUTORIZADA"
//   (the replication switch VORTA.PKG_RPL.* is the electronic documents' one)
//   VORTA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO(nota) /
//       APAGAR_ITENS_OBS_TITULO(nota)
//       the note's items written into, or taken out of, the observation of
//       the note's payable titles
//   VORTA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA(nota[, ano, ordem])
//       the open quantities of the approved items of the order (of every
//       order the note receives when none is given) become the note's items
namespace vorta {

class PackageRegistry;
void RegisterIncomingItemPackages(PackageRegistry& registry);

}  // namespace vorta
