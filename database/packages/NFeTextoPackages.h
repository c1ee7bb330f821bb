#pragma once
// Stand-ins for the database functions the NF-e text file's queries call,
// registered by their full dotted names:
//
//   VORTA_MAT.CHAVE_ACESSO_NFE(nota, tipo) -> the note's 44-digit access key:
//       'S' an outgoing note (the key its NF-e already carries, else the key
//       of the note itself in the normal emission form), 'E' and 'EG' an
//       incoming note; null when there is no such note
//   VORTA.CODIGO_UF_IBGE(uf) -> the state's IBGE code; null for an unknown one
//   VORTA.COMPLETAR_IE(ie, uf, tipo_pessoa) -> the registration's digits,
//       "ISENTO" kept as written; null when empty
//   VORTA_VEN.CONCATENA_CFOP_SAIDA(nota) -> the names of the note's operation
//       codes (its items', else its own), in code order, joined by "/"
//   VORTA_MAT.CONCATENA_CFOP_ENTRADA(nota) -> the same for an incoming note's items
//   VORTA_MAT.NATUREZA_DEVOLUCAO(nota) -> the operation that returns an
//       incoming note's goods: its highest entry-tax operation with the entry
//       digit 1, 2 or 3 turned into 5, 6 or 7; null when it has none
//   VORTA_FIS.BASE_ICMS, VALOR_ICMS, BASE_ICMS_SUBSTITUICAO,
//       VALOR_ICMS_SUBSTITUICAO(nota) -> the note's totals from its tax lines
//       (type 1 ICMS, type 2 ICMS-ST); 0 when it has none
// None of them writes.

namespace vorta {

class PackageRegistry;

void RegisterNFeTextoPackages(PackageRegistry& registry);

}  // namespace vorta
