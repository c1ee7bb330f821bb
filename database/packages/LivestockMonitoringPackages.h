#pragma once
// Stand-ins for the stored routines the cattle monitoring client calls,
// registered by their full dotted names.
//
//   VORTA_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG(p_id_integracao_recurso,
//       p_identificador, p_chave, p_situacao, p_jsonenvio, p_jsonretorno,
//       p_mensagemretorno, p_resolve_pendencia, p_id_corvellaapi_contingencia)
//       - one row of VORTA_MAT.INTEGRACAO_RECURSO_LOG with the server's date
//       and user, in the caller's transaction (it commits nothing)
//   VORTA.FORMATA_CPF(texto) -> the digits of a CPF as "999.999.999-99",
//       padded with zeros to eleven; Null for Null

namespace vorta {

class PackageRegistry;

void RegisterLivestockMonitoringPackages(PackageRegistry& registry);

}  // namespace vorta
