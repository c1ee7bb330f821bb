#pragma once
// "Prioridade Solicitação Monitoramento": before a new monitoring request of
// a purchase order goes to the monitoring service, the clerk chooses the
// property to monitor (among those the caller put under key 26 of
// VORTA.CLAUSULA_IN; the choice shows only when there are several), the
// priority and an observation.
//
// The order detail creates the dialog once, owned by itself, into
// F_OrdemCompraDetalhePrioridadeMonitoramento, sets rdgPrioridade from the
// order, shows it modally for each new request and reads, when
// vConfirmaSolicitacao is true, the priority's value (PrioridadeEscolhida),
// the memo's text and Q_Propriedade's current row (the chosen property).
#include <string>

#include "frame/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_OrdemCompraDetalhePrioridadeMonitoramento : public TF_Single_Form5 {
 public:
  explicit TF_OrdemCompraDetalhePrioridadeMonitoramento(TComponent* owner);
  ~TF_OrdemCompraDetalhePrioridadeMonitoramento() override;

  TSpeedButton* btnSolicitar{};  // "&Solicitar" (tag 1); B_Sair is "&Cancelar" (tag 2)
  TPanel* pnlPropriedade{};
  TDBLookupComboBox* cmbPropriedade{};  // "Propriedade Rural"
  TcxRadioGroup* rdgPrioridade{};       // "Normal" (0), "Urgente" (1)
  TGroupBox* grpObservacao{};
  TMemo* edtObservacao{};  // "Observação"

  TQuery* Q_Propriedade{};
  TDataSource* DS_Propriedade{};

  // The clerk asked for the request; false whenever the dialog opens.
  bool vConfirmaSolicitacao = false;
  bool vNovaSolicitacao = false;

  // The value of the chosen priority item ("0" normal, "1" urgent).
  std::string PrioridadeEscolhida() const;
  // Chooses the item of a priority value; an unknown one keeps "Normal".
  void DefinePrioridade(const std::string& valor);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  virtual void btnSolicitarClick(TObject* Sender);
  virtual void cmbPropriedadeCloseUp(TObject* Sender);
};

extern TF_OrdemCompraDetalhePrioridadeMonitoramento* F_OrdemCompraDetalhePrioridadeMonitoramento;

}  // namespace vorta
