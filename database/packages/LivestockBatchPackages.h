#pragma once
// Stand-ins for the stored routines of the slaughter batches: what the
// batch lists show of a batch, the day's schedule, the close of a batch's
// weighing and its release for invoicing. They model only what the screens
// rely on.
//
//   VORTA_PEC.PKG_LOTE_ABATE.CURRAIS(lote[, 1]) -> the batch's pens, "1, 2"
//   VORTA_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE(lote) -> the properties
//       whose cattle stand in the batch's pens, " / " between them; Null
//       without pens
//   VORTA_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL(ordem) -> the same over the
//       order's receptions
//   VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(lote) and
//   NOME_PECUARISTA(ordem) -> the owners of those receptions
//   VORTA_PEC.PKG_LOTE_ABATE.OBSERVACAO_CURRAIS(lote) -> the remarks of the
//       receptions penned in the batch, "; " between them
//   VORTA_PEC.PKG_LOTE_ABATE.QUANTIDADE_GRAXARIA(lote) -> the batch's
//       weighings of a rendering typing (GRAXARIA 1)
//   VORTA_PEC.PKG_LOTE_ABATE.ADIANTA_ABATE / RETARDA_ABATE(lote, data,
//       empresa, linha) - the batch trades its sequence with the one before
//       (after) it among the day's batches of the company and line (0 every
//       line); at either end nothing moves
//   VORTA_PEC.PKG_LOTE_ABATE.ENCERRAR_PESAGEM(lote, empresa) - the batch is
//       closed: DATA_ENCERRAMENTO, USUARIO_ENCERRAMENTO, SITUACAO_LOTE 'C'
//   VORTA_PEC.PKG_LOTE_ABATE.LIBERAR_FATURAMENTO(lote) and
//       DESFAZER_LIBERACAO_FATURAMENTO(lote) - DATA_LIBERACAO_FAT set to the
//       server's date, or cleared with its workflow date; the order's
//       DATA_LIBERACAO_FAT follows: the latest of its released batches
//   VORTA_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(ordem, propriedade, lote) -> the
//       species descriptions of the batch's pens (of the property when one is
//       given), else of the order's items, ", " between them
//   VORTA_PEC.PKG_CARCACA_PESAGEM.ATUALIZA_BONUS_TIPIFICACAO(lote, empresa)
//       - the typing bonuses are the settlement's; nothing is kept here
//   VORTA_PEC.PKG_CLASSIFICACAO_PESAGEM.VALOR_DESCONTO_POR_INDICE(
//       classificacao, indice) -> the class's discount value
//   VORTA_FIN.PKG_INDICE.CIFRA_MOEDA(indice) -> the currency's sign
//   VORTA_PEC.PKG_ORDEM_COMPRA_GADO.GERAR_LOTE_ABATE_PRECO_LOTE(lote) - the
//       batch's live-weight price rows take its negotiated yield and their net
//       weights again

namespace vorta {

class PackageRegistry;

void RegisterLivestockBatchPackages(PackageRegistry& registry);

}  // namespace vorta
