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
//   VORTA.PKG_RPL.REPLICATION_MODE -> 1 while enabled in the session
//   VORTA_PDV.DATAVIGENCIANOTATECNICA(codigo, empresa, modelo, versao, ambiente)
//       -> the date from VORTA_NFE.VIGENCIA_NOTA_TECNICA (the company's row
//       before the general one), null when there is none
// None of them commits; refusals are application errors "ORA-20001: ...".

namespace vorta {

class PackageRegistry;

void RegisterEdocsPackages(PackageRegistry& registry);

}  // namespace vorta
