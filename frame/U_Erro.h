#pragma once
// The error dialog and the library's application-wide exception handler.
// The clerk sees the database's wording of an error; the raw text is kept
// for support, who copy both from the dialog's popup menu. Errors of the
// online accounting are not shown: their inconsistencies are listed instead.
#include <exception>
#include <string>

#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Erro : public TForm {
 public:
  explicit TF_Erro(TComponent* owner);

  TImage* Image1;  // background
  TImage* Image2;  // icon
  TMemo* Memo1;
  TSpeedButton* SpeedButton1;
  TPopupMenu* PopupMenu1;
  TMenuItem* Copiarinformaestcnicas1;
  TMenuItem* Fechar1;

  // The raw text of the last error shown.
  std::string sMensagemTecnica;

  // The shape of Application.OnException.
  virtual void Translate(TObject* Sender, const std::exception& E);
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void Copiarinformaestcnicas1Click(TObject* Sender);

 private:
  void ProcessaInconsistenciaContabil();
};

extern TF_Erro* F_Erro;

}  // namespace vorta
