// The expense contract a note of a contract-expense category pays one
// instalment of ("Contrato Despesas"), and the check that the items' cost
// distribution adds up before payable titles are added. The rules are the
// unified screen's; this file wires them to this screen's controls.
#include <string>

#include "frame/ConstroiTela.h"
#include "frame/RotinasControles.h"
#include "incoming/ContratoDespesaNotaEntrada.h"
#include "incoming/RegrasTitulosNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada_antiga;
using namespace contrato_despesa_nota;
using T = TF_Nota_Entrada_Detalhe;

namespace {

// Gathers the note's query and the three fields that the shared contract rules read, fill and
// focus. It is built anew at each event, so it takes the controls as they are then;
// CriaContratoDespesas must have run before.
TControlesContrato Controles(T* d) {
  return {d->MainTable, d->edtContrato, d->edtParcela, d->edtDataVencimento};
}

}  // namespace

// Lays out the group hidden and ties its fields to the handlers below. ExibeContratoDespesas shows
// it later.
void TF_Nota_Entrada_Detalhe::CriaContratoDespesas() {
  TDataSource* fonte = DS_Nota();
  grbContratoDespesas = Grupo(this, "grbContratoDespesas", Panel1, "Contrato Despesas");
  grbContratoDespesas->Hide();
  // Field and label are made together, the label named after the field: edtParcela gets
  // lbledtParcela.
  auto campo = [&](const char* nome, const char* coluna, const char* rotulo) {
    TDBEdit* e = CampoDB(this, nome, grbContratoDespesas, fonte, coluna);
    RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    return e;
  };
  edtContrato = campo("edtContrato", "ID_CONTRATO", "Contrato");
  btnContrato = BotaoTela(this, "btnContrato", grbContratoDespesas, "", &T::btnContratoClick,
                          "Pesquisa Contrato");
  txtContrato = TextoDB(this, "txtContrato", grbContratoDespesas, fonte, "DESCRICAO_CONTRATO");
  edtParcela = campo("edtParcela", "NUMERO_TITULO", "Parcela");
  btnParcela = BotaoTela(this, "btnParcela", grbContratoDespesas, "", &T::btnParcelaClick,
                         "Pesquisa Parcela");
  txtValor = TextoDB(this, "txtValor", grbContratoDespesas, fonte, "VALOR_TITULO");
  edtDataVencimento = campo("edtDataVencimento", "VENCIMENTO_PARCELA", "Vencimento");
  // The key is tied to the search button, so field and button must both exist by now.
  LigaF3(edtContrato, btnContrato);
  LigaF3(edtParcela, btnParcela);
  edtContrato->OnExit = [this](TObject* s) { edtContratoExit(s); };
  edtParcela->OnExit = [this](TObject* s) { edtParcelaExit(s); };
  edtDataVencimento->OnExit = [this](TObject* s) { edtDataVencimentoExit(s); };
}

// Only a contrato_despesa of 1 shows the group. Visibility and editing are separate: a note in a
// situation other than "A" or "D" still shows its contract, with fields and buttons disabled.
void TF_Nota_Entrada_Detalhe::ExibeContratoDespesas() {
  grbContratoDespesas->SetVisible(contrato_despesa == 1);
  const std::string situacao = Nota()->FieldByName("SITUACAO")->AsString();
  const bool aberta = situacao == "A" || situacao == "D";
  // Edits and buttons are different pointer types; the casts give the list the one element type it
  // needs.
  for (TControl* c : {static_cast<TControl*>(edtContrato), static_cast<TControl*>(btnContrato),
                      static_cast<TControl*>(edtParcela), static_cast<TControl*>(btnParcela),
                      static_cast<TControl*>(edtDataVencimento)})
    c->SetEnabled(aberta);
}

void TF_Nota_Entrada_Detalhe::btnContratoClick(TObject*) { PesquisaContrato(Controles(this)); }
void TF_Nota_Entrada_Detalhe::edtContratoExit(TObject*) { ConfereContrato(Controles(this)); }
void TF_Nota_Entrada_Detalhe::btnParcelaClick(TObject*) { PesquisaParcela(Controles(this)); }
void TF_Nota_Entrada_Detalhe::edtParcelaExit(TObject*) { ConfereParcela(Controles(this)); }
// Unlike the other handlers, the due date check also depends on the note's contrato_despesa.
void TF_Nota_Entrada_Detalhe::edtDataVencimentoExit(TObject*) {
  ConfereVencimento(Controles(this), contrato_despesa);
}

// The check reads the item rows, so a closed item list is opened first. A list already open is
// checked as it stands, without being read again.
void TF_Nota_Entrada_Detalhe::verificaDivergenciaRateioItem() {
  if (!Q_Item_Entrada->Active()) ReabreItens();
  VerificaDivergenciaRateioItens(*Nota(), *Q_Item_Entrada);
}

}  // namespace vorta
