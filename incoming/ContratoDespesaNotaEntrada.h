#pragma once
// The expense contract an incoming note pays one instalment of, as both
// detail screens run it: the contract and instalment searches, their exit
// checks and the instalment's due date against the entry date. The link
// lives in the note's own columns and is saved with the note.
namespace vorta {
class TDataSet;
class TWinControl;
}  // namespace vorta

namespace vorta::contrato_despesa_nota {

struct TControlesContrato {
  TDataSet* Nota = nullptr;
  TWinControl* edtContrato = nullptr;
  TWinControl* edtParcela = nullptr;
  TWinControl* edtDataVencimento = nullptr;
};

// Each returns normally or stops with the system's message (Recusa).
// The contract search ends in the contract check, the instalment search
// in the instalment check.
void PesquisaContrato(const TControlesContrato& c);
void ConfereContrato(const TControlesContrato& c);
void PesquisaParcela(const TControlesContrato& c);
void ConfereParcela(const TControlesContrato& c);
// Only a contract-expense category checks the due date.
void ConfereVencimento(const TControlesContrato& c, int ContratoDespesa);

}  // namespace vorta::contrato_despesa_nota
