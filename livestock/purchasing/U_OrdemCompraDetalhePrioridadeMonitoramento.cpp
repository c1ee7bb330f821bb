/*
 * Collects a property, a priority and an observation in a modal dialog and leaves the answers in
 * public members for the opener to read after it closes. FormShow lowers the answer flag, empties
 * the memo, reloads the properties and preselects the first, but leaves the priority alone, so a
 * value given through DefinePrioridade before showing survives. Confirming moves the property
 * query to the chosen row before it raises the flag and closes.
 */
#include "livestock/purchasing/U_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"

namespace vorta {

TF_OrdemCompraDetalhePrioridadeMonitoramento* F_OrdemCompraDetalhePrioridadeMonitoramento = nullptr;

namespace {

// The properties the caller offers (key 26), by name.
const char* const kSqlPropriedades = R"sql(
SELECT /*PRG# 3362*/ P.ID_PROPRIEDADE_RURAL, P.DESCRICAO "Descrição", P.CEP "Cep",
       P.ENDERECO || ' ' || P.NUMERO "Endereço", P.TELEFONE "Telefone"
  FROM VORTA_PEC.PROPRIEDADE_RURAL P
 WHERE P.ID_PROPRIEDADE_RURAL IN (SELECT C.NUMERO FROM VORTA.CLAUSULA_IN C WHERE C.CHAVE = 26)
 ORDER BY P.DESCRICAO, P.ID_PROPRIEDADE_RURAL
)sql";

// Indexed by the position of the radio item, so the order here must match the items set in the
// constructor.
const char* const kValores[] = {"0", "1"};

}  // namespace

TF_OrdemCompraDetalhePrioridadeMonitoramento::TF_OrdemCompraDetalhePrioridadeMonitoramento(
    TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Prioridade Solicitação Monitoramento";
  Width = 420;
  Height = 300;
  Q_Propriedade = QueryDaTela(this, "Q_Propriedade", kSqlPropriedades);
  Q_Propriedade->SetFieldType("Endereço", ftString, 120);
  DS_Propriedade = make<TDataSource>(this, "DS_Propriedade");
  DS_Propriedade->SetDataSet(Q_Propriedade);

  btnSolicitar = BotaoToolBar(this, ToolBar1, "btnSolicitar", "&Solicitar",
                              "Solicitar o monitoramento da propriedade");
  btnSolicitar->Tag = 1;
  btnSolicitar->Width = 75;
  btnSolicitar->OnClick = [this](TObject* s) { btnSolicitarClick(s); };
  B_Sair->Caption = "&Cancelar";
  B_Sair->Tag = 2;
  B_Sair->Width = 75;

  pnlPropriedade = Painel(this, "pnlPropriedade", this, alTop);
  Rotulo(this, "lblPropriedade", pnlPropriedade, "Propriedade Rural");
  cmbPropriedade = make<TDBLookupComboBox>(this, "cmbPropriedade", pnlPropriedade);
  cmbPropriedade->ListSource = DS_Propriedade;
  cmbPropriedade->KeyField = "ID_PROPRIEDADE_RURAL";
  cmbPropriedade->ListField = "Descrição";
  cmbPropriedade->OnCloseUp = [this](TObject* s) { cmbPropriedadeCloseUp(s); };
  pnlPropriedade->SetVisible(false);

  rdgPrioridade = make<TcxRadioGroup>(this, "rdgPrioridade", this);
  rdgPrioridade->Caption = "Prioridade da Consulta";
  rdgPrioridade->Items.SetItems({"Normal", "Urgente"});
  rdgPrioridade->SetItemIndex(0);

  grpObservacao = Grupo(this, "grpObservacao", this, "Observação");
  edtObservacao = make<TMemo>(this, "edtObservacao", grpObservacao);
}

TF_OrdemCompraDetalhePrioridadeMonitoramento::~TF_OrdemCompraDetalhePrioridadeMonitoramento() {
  // Cleared only when it points to this instance, so destroying another one leaves the global
  // pointer usable.
  if (F_OrdemCompraDetalhePrioridadeMonitoramento == this)
    F_OrdemCompraDetalhePrioridadeMonitoramento = nullptr;
}

std::string TF_OrdemCompraDetalhePrioridadeMonitoramento::PrioridadeEscolhida() const {
  const int i = rdgPrioridade->ItemIndex();
  // With no item chosen the index is -1, and the answer falls back to "0".
  return i >= 0 && i < 2 ? kValores[i] : kValores[0];
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::DefinePrioridade(const std::string& valor) {
  rdgPrioridade->SetItemIndex(valor == kValores[1] ? 1 : 0);
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  vNovaSolicitacao = false;
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  vConfirmaSolicitacao = false;
  OrdenaBotoesToolBar(ToolBar1);
  edtObservacao->Clear();
  Q_Propriedade->Close();
  Q_Propriedade->Open();
  Q_Propriedade->First();
  // The combo's key is taken from the first row so that combo and current row agree from the
  // start; an empty list gives a null key.
  cmbPropriedade->SetKeyValue(
      Q_Propriedade->IsEmpty() ? Variant()
                               : Q_Propriedade->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
  // With a single property the panel stays hidden, since the lines above already chose it; with
  // three, the clerk sees the list.
  pnlPropriedade->SetVisible(Q_Propriedade->RecordCount() > 1);
}

// The list's current row follows the choice, as the caller reads the
// property there.
void TF_OrdemCompraDetalhePrioridadeMonitoramento::cmbPropriedadeCloseUp(TObject*) {
  // A null key leaves the query on the row it had.
  if (!cmbPropriedade->KeyValue().IsNull())
    Q_Propriedade->Locate("ID_PROPRIEDADE_RURAL", cmbPropriedade->KeyValue());
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::btnSolicitarClick(TObject* Sender) {
  // The close-up event belongs to the drop-down list, so a key changed in another way, such as by
  // keyboard, is matched to its row here, before the opener reads it.
  cmbPropriedadeCloseUp(Sender);
  vConfirmaSolicitacao = true;
  Close();
}

}  // namespace vorta
