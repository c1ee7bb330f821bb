// The expense contract of the note and the contract instalment it pays: the
// look-ups of both, their exit checks and the instalment's due date. The
// link lives in the note's own columns and is saved with the note.
#include "frame/RotinasControles.h"
#include "incoming/ContratoDespesaNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"

namespace vorta {

using namespace detalhe_entrada;

using namespace contrato_despesa_nota;

TControlesContrato TF_Nota_Entrada_Detalhe_Novo::ControlesContrato() {
  return {Nota(), edtContrato, edtParcela, edtDataVencimento};
}

void TF_Nota_Entrada_Detalhe_Novo::CriaContratoDespesas() {
  edtContrato->OnExit = [this](TObject* s) { edtContratoExit(s); };
  edtDataVencimento->OnExit = [this](TObject* s) { edtDataVencimentoExit(s); };
  LigaF3(edtContrato, btnContrato);
  LigaF3(edtParcela, btnParcela);
}

void TF_Nota_Entrada_Detalhe_Novo::btnContratoClick(TObject*) {
  PesquisaContrato(ControlesContrato());
}
void TF_Nota_Entrada_Detalhe_Novo::edtContratoExit(TObject*) {
  ConfereContrato(ControlesContrato());
}
void TF_Nota_Entrada_Detalhe_Novo::btnParcelaClick(TObject*) {
  PesquisaParcela(ControlesContrato());
}
void TF_Nota_Entrada_Detalhe_Novo::edtParcelaExit(TObject*) { ConfereParcela(ControlesContrato()); }
void TF_Nota_Entrada_Detalhe_Novo::edtDataVencimentoExit(TObject*) {
  ConfereVencimento(ControlesContrato(), contrato_despesa);
}

}  // namespace vorta
