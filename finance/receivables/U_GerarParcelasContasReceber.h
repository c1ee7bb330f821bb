#pragma once
// "Gerar Parcelas Contas Receber": the current title of the receivables
// list becomes the first of a series of instalments. Each instalment is a
// copy of the title at its full value ("Valor Parcela": the count adds
// instalments, it does not split the title, which stays as it is), with the
// next instalment number and its own due date; what the title received or
// how it was settled stays with the title. Every number is checked first,
// then the instalments are written in one transaction, so a refusal or an
// error leaves nothing half made. Each new key is also
// listed under CLAUSULA_IN key 33, from where the list relates the titles
// to the stand-alone note it serves.
//
// The detail creates the dialog once and shows it from "G&erar Parcelas";
// afterwards it reopens the list on v_new_sequencial.
#include <string>

#include "frame/C_Form.h"
#include "platform/core/DateTime.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// A title number read as prefix and instalment: the text before the first
// separator and the text between it and the next ('/' and '-' count as the
// company's separator; without one the whole number is the instalment).
struct TNumeroParcelaReceber {
  std::string Prefixo;
  std::string Parcela;
};
TNumeroParcelaReceber DecompoeNumeroParcelaReceber(const std::string& Numero,
                                                   const std::string& Separador);

class TF_GerarParcelasContasReceber : public TF_Single_Form {
 public:
  explicit TF_GerarParcelasContasReceber(TComponent* owner);
  ~TF_GerarParcelasContasReceber() override;

  TEdit* Edit1{};              // "Parcelas"
  TRadioGroup* RadioGroup1{};  // "Fixo", "Projeção Dias"
  TEdit* Edit2{};              // "Prazo"
  TLabel* Label3{};            // the base due date
  TLabel* Label4{};            // "Valor Parcela"
  TLabel* Label7{};            // the value of each part
  TLabel* Label5{};
  TLabel* Label8{};
  TLabel* Label6{};
  TDBEdit* DBText1{};
  TSpeedButton* B_OK{};

  double v_new_sequencial = 0;
  std::string v_numero_titulo;

  void FormShow(TObject* Sender) override;
  void RadioGroup1Click(TObject* Sender);
  void Edit1Exit(TObject* Sender);
  void B_OKClick(TObject* Sender);
};

extern TF_GerarParcelasContasReceber* F_GerarParcelasContasReceber;

}  // namespace vorta
