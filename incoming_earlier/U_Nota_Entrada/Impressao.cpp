// What the incoming-note forms read of the list and write to it, the
// list's print of its current note on the plant's form, the note's report
// between two companies and its materials receipt.
#include "frame/RotinasConsulta.h"
#include "frame/U_Library.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "layouts/notas_entrada/U_Nota_Entrada_Impressao.h"
#include "layouts/notas_entrada/U_Rel_Nota_Entrada_Unica.h"
#include "layouts/notas_entrada/U_Relatorio_Recibo_Nota.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The incoming-note forms' exports: the list, its printer component and the
// note's key.
using TImpressaoNotaEntrada = void(TComponent*, TRDprint*, double);

}  // namespace

// The clerk confirms the note's client, carrier and rural property in the
// print dialog, which stores them on the note; then the note prints on the
// form the configuration names. A note of a company that issues NF-e in
// production is not printed on a form: its document is the NF-e.
void TF_Nota_Entrada::b_imprime_notaClick(TObject*) {
  if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
  Owned<TF_Nota_Entrada_Impressao> dialogo(
      make<TF_Nota_Entrada_Impressao>(this, "F_Nota_Entrada_Impressao", nullptr, DS_Nota_Entrada));
  dialogo->ShowModal();
  id_propriedade = dialogo->id_propriedade;
  if (!dialogo->Confirmado) return;
  if (utiliza_nfe == 1 && tipo_ambiente != 2) return;
  const double nota = Q_Nota_Entrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  try {
    const std::string nome = Trim(ValorConfiguracao("imprime_nota_entrada").AsString());
    ExportPorNome<TImpressaoNotaEntrada>(nome)(this, RDprint, nota);
  } catch (const ErroCarregandoDll&) {
    MessageDlg("Não foi possível executar a impressão da nota!", mtError, {mbOK});
  }
}

void TF_Nota_Entrada::BtnImprime1Click(TObject*) {
  if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
  RelatorioNotaEntradaUnica(this, Q_Nota_Entrada);
}

void TF_Nota_Entrada::b_reciboClick(TObject*) {
  if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
  ReciboNotaConfirmado(this, *PrintDialog1,
                       Q_Nota_Entrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
}

double TF_Nota_Entrada::ClienteAtual() const {
  return Q_Nota_Entrada->FieldByName("CODIGO_CLIENTE")->AsFloat();
}

double TF_Nota_Entrada::TransportadoraAtual() const {
  return Q_Nota_Entrada->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat();
}

// The row takes the number through its own checks, kept in the record's
// cache until the numbering is stored.
void TF_Nota_Entrada::NumeroDaNota(double Numero) {
  if (!Q_Nota_Entrada->Editing()) Q_Nota_Entrada->Edit();
  Q_Nota_Entrada->FieldByName("NOTA_ENTRADA")->SetAsFloat(Numero);
  Q_Nota_Entrada->Post();
}

void TF_Nota_Entrada::NumeroGravado() { Q_Nota_Entrada->CommitUpdates(); }

void TF_Nota_Entrada::NumeroDescartado() { Q_Nota_Entrada->CancelUpdates(); }

}  // namespace vorta
