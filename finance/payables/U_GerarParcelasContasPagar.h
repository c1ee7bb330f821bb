#pragma once
// "Gerar Parcelas Contas Pagar": the title being edited on the payable
// detail becomes the first of a series. Each instalment is a copy of the
// title with its own number, due date and value, written with a copy of the
// title's cost rows. A plain title proposes one more instalment 30 days
// apart; a title registered for a contract takes as many instalments as the
// contract value holds, the last taking the difference.
//
// Each instalment and its cost rows are written in one transaction of their
// own, or in the caller's when one is open (return mode): a stop or an error
// leaves the instalments written before it. The detail creates the form once
// and frees it with itself.
#include <string>

#include "frame/C_Form.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Titulo_Pagar_Detalhe;

// A title number read as prefix, instalment and suffix ("NF123-1/3": "NF123",
// "1", "3"); '/' counts as '-'.
struct TNumeroParcela {
  std::string Prefixo;
  std::string Parcela;
  std::string Sufixo;
  bool TemSufixo = false;
  // Prefix + "-" + the instalment number [+ "/" + suffix].
  std::string Numero(int Contador) const;
};
TNumeroParcela DecompoeNumeroParcela(const std::string& NumeroTitulo);

class TF_GerarParcelasContasPagar : public TF_Single_Form {
 public:
  explicit TF_GerarParcelasContasPagar(TComponent* owner);
  ~TF_GerarParcelasContasPagar() override;

  TLabel* lblParcelas{};
  TEdit* Edit_Parcelas{};
  TLabel* lblValorParcela{};     // the value of each instalment
  TRadioGroup* RG_Vencimento{};  // "Data Fixa", "Dia Fixo", "Projeção Dias"
  TLabel* lblPrimeiroVencimento{};
  TcxDateEdit* Edit_PrimeiroVencimento{};
  TLabel* lblDias{};
  TEdit* Edit_Dias{};
  TLabel* lblDia{};
  // The day of the month of every instalment in "Dia Fixo"; it proposes the
  // first due date's day.
  TNumEdit* Edit_Dia{};
  TRadioGroup* RG_Origem{};  // "Manter  Origem", "Previsão"
  TPanel* Panel_Local{};
  TEdit* Edit_Local{};
  TSpeedButton* b_Local{};
  TLabel* lblRazaoLocal{};
  TcxDateEdit* Edit_Emissao{};
  TLabel* lblValorContrato{};
  TLabel* lblValorTotalParcela{};
  TSpeedButton* B_OK{};

  // The number of the instalment being written.
  std::string v_numero_titulo;
  // The key of the last instalment written; 0 when none was or the run failed.
  double v_new_sequencial = 0;

  // Whether the title is registered for a contract, and the contract value.
  bool Contrato() const;
  double ValorContrato() const;

  void FormShow(TObject* Sender) override;
  void Edit_ParcelasExit(TObject* Sender);
  void RG_VencimentoClick(TObject* Sender);
  void RG_OrigemClick(TObject* Sender);
  void b_LocalClick(TObject* Sender);
  void Edit_LocalExit(TObject* Sender);
  void B_OKClick(TObject* Sender);
  // Copies the source title's cost rows to the new title, the last row
  // taking what makes them add up to the instalment value; nothing when the
  // new title has cost rows already.
  void CopiaCustoParcela(double ValorParcela, const Variant& NovoTitulo,
                         const Variant& TituloOrigem);

 private:
  // The day typed in "Dia Fixo", 0 when none.
  int DiaFixo() const;
  // The first due date typed, else the title's original due date.
  TDateTime PrimeiroVencimento() const;
  TF_Titulo_Pagar_Detalhe* detalhe_ = nullptr;
  TDateTime Vencimento(int i, TDateTime anterior, TDateTime primeiro, double dias) const;
};

extern TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar;

}  // namespace vorta
