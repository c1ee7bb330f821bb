#pragma once
// "Copiar Configuração do Boleto de um Banco para Outro": gives another bank
// a copy of one bar-code type with all its fields, as a type of its own
// that is never its default. The copy is one transaction: the destination
// gets the whole type or nothing.
#include <string>

#include "frame/C_Filter.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TCF_Copia_Config_Boleto : public TFilter {
 public:
  explicit TCF_Copia_Config_Boleto(TComponent* owner);

  TLabel* Label1{};  // "Banco Origem"
  TLabel* L_BancoOrigem{};
  TLabel* Label2{};  // "Tipo CodBar"
  TLabel* L_TipoCodBarOrigem{};
  TLabel* Label3{};  // "Banco Destino"
  TNumEdit* edtBanco{};
  TSpeedButton* btnBanco{};
  TLabel* L_BancoDestino{};
};

class TF_Copia_Config_Boleto : public TCF_Copia_Config_Boleto {
 public:
  explicit TF_Copia_Config_Boleto(TComponent* owner);

  double codigoBancoOrigem = 0;
  double idTipoCodBarOrigem = 0;

  void B_OKClick(TObject* Sender) override;
  virtual void btnBancoClick(TObject* Sender);
  virtual void edtBancoExit(TObject* Sender);
};

extern TF_Copia_Config_Boleto* F_Copia_Config_Boleto;

}  // namespace vorta
