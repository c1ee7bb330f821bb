#pragma once
// The cattle purchase orders and the fuel-supply orders an incoming note
// covers, the same on every incoming-note detail screen. A cattle order is
// linked through its own row (an order may be on several notes, once on
// each); a supply order is billed by the note its SEQUENCIAL_NOTA_ENTRADA
// names, and freed again when that is emptied.
namespace vorta {

// The note's cattle-order links with the order's total, rancher and
// property; the update object's statements write the link rows.
extern const char* const kSqlOrdensGado;
extern const char* const kSqlInsereOrdemGado;
extern const char* const kSqlAlteraOrdemGado;
extern const char* const kSqlExcluiOrdemGado;
// Cattle orders worth something and not yet on the note
// (:SEQUENCIAL_NOTA_ENTRADA).
extern const char* const kSqlPesquisaOrdensGado;
// The note's supply orders with their trip's issue date.
extern const char* const kSqlOrdensAbastecimento;
// The supplier's supply orders (:CODIGO_FORNECEDOR) neither cancelled nor
// billed.
extern const char* const kSqlPesquisaAbastecimentos;
extern const char* const kSqlVinculaAbastecimento;
extern const char* const kSqlDesvinculaAbastecimento;

}  // namespace vorta
