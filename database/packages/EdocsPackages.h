#pragma once
// Stand-ins for the stored routines the e-Doc console calls, registered by
// their full dotted names. Each models what the console relies on:
//
//   VORTA_NFE.DESCRICAO_SITUACAO(letra) -> "Digitação", "Processamento",
//       "Autorizada", "Cancelada", "Denegada", "Encerrada"; other texts as given
//   VORTA_NFE.DESCRICAO_FORMA_EMISSAO(codigo) -> "Normal", "FS-DA", "EPEC" ...
//   VORTA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(nota, forma, justificativa)
//       stores the emission form (with the contingency's date and reason
//       outside the normal form) and writes the note's access key, whose 35th
//       digit is that form
//   VORTA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(nota)
//       refuses a note whose freight is paid by the sender (modality 0) and
//       that names no carrier
//   VORTA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(nota): the note becomes "G"
//   VORTA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(nota, reimprime, justificativa, data,
//       motivo, recepcao, pedido destino): the business side of a cancellation:
//       the outgoing note and its titles are cancelled, the justification,
//       reason and user recorded; with reimprime '1' the order waits for a new
//       note. A note with a settled title, or cancelled already, is refused.
//   VORTA.PKG_VORTA.SET_USUARIO(usuario): the user the session's audit names
//   VORTA.PKG_RPL.ENABLE_REPLICATION_MODE / DISABLE_REPLICATION_MODE and
//   VORTA.PKG_RPL.REPLICATION_MODE -> 1 while enabled in the session; called
//       through a database link (pkg.proc@LINK) they act on that database's own switch
//   VORTA_PDV.DATAVIGENCIANOTATECNICA(codigo, empresa, modelo, versao, ambiente)
//       -> the date from VORTA_NFE.VIGENCIA_NOTA_TECNICA (the company's row
//       before the general one), null when there is none
//   VORTA_VEN.PKG_SUPPLIER_PAY.REVALIDARPREAUTORIZACAO / ENVIARFATURAMENTO /
//       SOLICITARBOLETOS / CANCELARFATURAMENTO(p_id_nota_fiscal): the note's
//       exchanges with the receivables-financing service; each refuses a note
//       whose order has no Supplier Pay transaction (the boletos also one whose
//       invoicing was not sent) and records when the invoicing, the boletos
//       and the cancellation reached it (NOTA_FISCAL.SUPPLIER_DATA_*)
//   VORTA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(titulo): the title's number at
//       the bank, the next of its account (the correspondent one first)
//   VORTA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(sequencial_nota, origem, 1) and
//   VORTA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(item, origem, 1): the NF-e of a
//       source document (origin 'F' or 'A' an outgoing note, 'ES' an incoming
//       one, 'FE', 'FEA', 'FEM' a cattle settlement's, 'DE' a return to a
//       supplier, 'DS' the incoming note of a client's return) regenerated
//       from it: an outgoing note's number, series and date go back onto its
//       NF-e; an unknown document or item, or a return without goods, is
//       refused
//   VORTA_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE(id_acerto) -> the
//       number of the early-slaughter incentive map of the settlement, null
//       when it has none
// None of them commits; refusals are application errors "ORA-20001: ...".

namespace vorta {

class PackageRegistry;

void RegisterEdocsPackages(PackageRegistry& registry);

}  // namespace vorta
