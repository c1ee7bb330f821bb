#pragma once
// Stand-ins for the CT-e's stored routines the e-Doc console calls:
//
//   VORTA_FIS.PKG_CTE.DESCRICAO_SITUACAO(letra) and DESCRICAO_FORMA_EMISSAO(codigo):
//       the notes' texts, and "SVC-SP" for mode 8
//   VORTA_FIS.PKG_CTE.CANCELAR_CTE(id_cte, data, situacao): the business side
//       of a CT-e that will not carry freight ('C' cancelled, 'G' denied):
//       the CT-e takes the letter, keeps the first cancellation date, and
//       its trip order is free for another CT-e.
//   VORTA_FIS.PKG_CTE.DESFATURAR_CTE(viagem, id_cte) and
//       DESFATURAR_CTE_ROMANEIO(0, id_cte): the CT-e goes back to entry and
//       is opened for changes; one sent to the authority (P, A, C) is refused
//   VORTA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS(titulo) -> what was
//       received of the title: VALOR_RECEBIDO, else the whole value once
//       settled, else 0
// None commits; refusals are application errors "ORA-20001: ...".

namespace vorta {

class PackageRegistry;

void RegisterCTePackages(PackageRegistry& registry);

}  // namespace vorta
