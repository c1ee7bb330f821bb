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
//       F, O, L, A, E; the stand-alone note list asks for E, "Em Emissão")
// The texts of an NF-e's situation and emission mode are the e-Doc
// console's stand-ins (VORTA_NFE.DESCRICAO_SITUACAO with a second argument
// 'NE' answers for an incoming note).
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
