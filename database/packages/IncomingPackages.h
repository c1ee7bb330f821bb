#pragma once
// Stand-ins for the stored routines the incoming-note list and detail
// screens call, registered by their full dotted names. They model only what
// the screens rely on.
//
//   VORTA_MAT.PKG_NOTA_ENTRADA.SET_NOTA_SUPRIMENTO(ativa)
//       the session's flag that the incoming-note screens are in use, kept
//       as the session row NOTA_SUPRIMENTO
//   VORTA_NFE.DESCRICAO_SITUACAO_TELAS(situacao in out, cor_label out)
//       the list's caption and colour of a situation filter (D, V, I, C, R,
//       F, O, L)
//   VORTA_NFE.DESCRICAO_SITUACAO(situacao, origem) -> the text of a note's
//       situation: of its own NF-e ("NF") or of the incoming note ("NE")
//   VORTA_NFE.DESCRICAO_FORMA_EMISSAO(forma) -> the text of an NF-e
//       emission mode
//   VORTA_FIS.PKG_MDE.PR_EXECUTAR_MDE(empresa, tipo, chave, manifesto,
//       justificativa, manifesto_terc, xml_invalido_resolve)
//       the download of an addressed document: an XML already received for
//       the key marks it downloaded and exported, otherwise not available
//   VORTA_FIS.PKG_MDE.MANIFESTO_MDE_INDIVIDUAL(tipo, tipo_consulta, chave,
//       empresa, justificativa)
//       records the manifest event in VORTA_NFE.HISTORICO_MANIFESTO with the
//       authority's answer ("AUTORIZADA" and the company's delimiter; a
//       repeated event "Duplicidade de evento"); a CT-e's disagreement is
//       stored as "X"

namespace vorta {

class PackageRegistry;

void RegisterIncomingPackages(PackageRegistry& registry);

}  // namespace vorta
