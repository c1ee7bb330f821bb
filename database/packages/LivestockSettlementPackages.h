#pragma once
// Stand-ins for the stored routines the cattle purchase settlement calls,
// registered by their full dotted names. They model what the settlement
// screens rely on; the tax rules are the plain ones the demo's cattle notes
// need (ICMS of the note, the funrural retained), not a tax engine.
//
//   VORTA_PEC.PKG_ACERTO
//     ID_SESSAO -> this connection's key in the advances' work table
//     CONCATENA_NOTA_ENTRADA_ACERTO(acerto) -> the settlement's note numbers
//     IMPRIME_DESPESAS_ACESSORIAS(ordem) -> the company's
//         IMPRIME_DESPESAS_ACESSORIAS_OC, 0 for an order that disregards them
//     TFSA_UTILIZA(ordem) -> 1 when the order's farm is in a state that
//         charges the TFSA (VORTA_MAT.ESTADO.COBRA_TFSA), else 0
//     CALCULAR_TFSA(nota, empresa) / DESFAZER_TFSA -> the note's DESCONTO_TFSA
//         (its rate of the products) and its automatic occurrence, undone
//     VALOR_DEVOLUCAO_ACERTO(acerto) -> what the returns of a settlement of
//         a seller that issues its own notes are worth; 0 otherwise (a
//         natural person's returns are their own notes or the note's items)
//     VALIDA_ACERTO(ordem) -> the payable titles of the payment forms of the
//         order's settlements that have none yet, with the note's instalments
//     CALCULAR_/DESFAZER_ FUNDEPEC, FUNDEINFRA, FUNDESA(acerto, empresa) ->
//         the fund's value on the settlement (a rate of the gross value, or
//         a value per head for Fundesa), or none
//     GERA_ACERTO_NOTA_FISCAL(acerto, acerto_nota_fiscal) -> the incoming
//         note of a seller's note, linked to it and to the settlement
//     RATEIO_FUNRURAL_TRIBUTACAO(acerto) -> the note's funrural tax row follows
//         the settlement's funrural
//     GERA_ITEM_PRECOCE(empresa, acerto, nota, lote) -> the lot's
//         early-slaughter incentive as an item of the note; the lot's
//         incentive is then used
//   VORTA_MAT.PKG_TRIBUTACAO_ENTRADA
//     GERA_TRIBUTACAO_FATURAMENTO(nota, empresa[, ...]) -> the note's ICMS and
//         funrural rows; the settlement's own note becomes one of its notes
//     CALCULA_OUTROS_IMPOSTOS(nota) -> nothing to add: cattle bought from
//         producers bear no IRRF or CSLL
//     DESFAZ_CALCULO_IRRF_CSLL(nota) -> the note's IRRF and CSLL rows removed
//     GERA_TRIB_GADO_AVULSA(nota, empresa) -> ICMS rows of a return note's items
//     GERA_TRIBUTACAO_URUGUAI(nota) -> the INAC integration's default rows: each
//         entry tax of the company's country the note lacks, on its total
//   VORTA_MAT.PKG_NOTA_SAIDA.ATUALIZAR_ITEM_NOTA_SERVICO(tipo, nota) -> the
//       outgoing note's totals from its items
//   VORTA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_DEVOLUCAO_GADO(nota) -> the
//       ICMS row of an outgoing return note
//   VORTA_MAT.PKG_INTEGRACAO_PROTHEUS.ACERTOPECUARISTA(chave, operacao) -> the
//       hand-over logged in VORTA_MAT.INTEGRACAO_RECURSO_LOG
//   VORTA_MAT.PRC_INTEGRA_ACERTO(chave, operacao) -> the same, as a plant's
//       own procedure outside the package

namespace vorta {

class PackageRegistry;

void RegisterLivestockSettlementPackages(PackageRegistry& registry);

}  // namespace vorta
