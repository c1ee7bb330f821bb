#pragma once
// A container romaneio may be invoiced against a note issued in advance:
// the clerk picks that note among the authorised notes of the romaneio's
// clients that no order has used yet. The dialog only chooses; the caller
// invoices with SequencialNotaFiscalAntecipada on mrOk.
#include <string>

#include "frame/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_FaturamentoAntecipadoContainer : public TF_Single_Form5 {
 public:
  explicit TF_FaturamentoAntecipadoContainer(TComponent* owner);
  ~TF_FaturamentoAntecipadoContainer() override;

  TSpeedButton* B_Confirmar{};
  TLabel* lblEmpresa{};
  TEdit* edtEmpresa{};
  TLabel* lblNotaFiscal{};
  TEdit* edtNotaFiscal{};
  TSpeedButton* btnPesquisaNotaFiscal{};
  TLabel* lblDescricaoNotaFiscal{};
  TCheckBox* chkPeriodo{};
  TcxDateEdit* edtDataInicial{};
  TcxDateEdit* edtDataFinal{};
  TQuery* Q_NotaFiscal{};

  double SequencialNotaFiscalAntecipada = 0;

  void FormShow(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  virtual void B_ConfirmarClick(TObject* Sender);
  virtual void chkPeriodoClick(TObject* Sender);
  virtual void btnPesquisaNotaFiscalClick(TObject* Sender);
  virtual void edtNotaFiscalExit(TObject* Sender);
  virtual void edtNotaFiscalKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

 private:
  double Romaneio() const;
  // Set while the search button's pick runs the field's exit.
  bool pelaPesquisa_ = false;
  Variant escolhida_;
  // The number shown for the note chosen last.
  std::string numeroEscolhido_;
};

extern TF_FaturamentoAntecipadoContainer* F_FaturamentoAntecipadoContainer;

}  // namespace vorta
