#pragma once
// "Copiar Configuração do Boleto de um Banco para Outro": gives another
// bank the current bank's boleto fields of the chosen kinds (bar code,
// digitable line), replacing what that bank had of those kinds. The copy
// is one transaction of its own: the destination ends with the copy or as
// it was.
#include <string>

#include "platform/core/Variant.h"
#include "platform/ui/Forms.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TCF_BancoCopiaConfigBoleto : public TForm {
 public:
  TCF_BancoCopiaConfigBoleto(TComponent* owner, const Variant& origem, const std::string& nome);

  TLabel* Label1{};        // "Banco Origem"
  TEdit* Edit1{};          // the source's code
  TEdit* Edit2{};          // the source's name
  TGroupBox* GroupBox1{};  // "Tipo Origem"
  TCheckBox* CheckBox1{};  // "Código de Barras"
  TCheckBox* CheckBox2{};  // "Linha Digitável"
  TLabel* Label2{};        // "Banco Destino"
  TNumEdit* NumEdit1{};
  TSpeedButton* SpeedButton1{};
  TLabel* Label3{};      // the destination's name
  TButton* B_Ok{};       // "&Ok"
  TButton* B_Cancela{};  // "&Cancela"

 protected:
  Variant origem_;
};

class TF_BancoCopiaConfigBoleto : public TCF_BancoCopiaConfigBoleto {
 public:
  TF_BancoCopiaConfigBoleto(TComponent* owner, const Variant& origem, const std::string& nome);

  void FormShow(TObject* Sender) override;
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void NumEdit1Exit(TObject* Sender);
  virtual void B_OkClick(TObject* Sender);
  virtual void B_CancelaClick(TObject* Sender);

 private:
  // Whether `banco` has rows of the kind (99: of any kind).
  bool TemConfiguracao(const Variant& banco, int tipo);
};

}  // namespace vorta
