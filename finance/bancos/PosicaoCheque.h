#pragma once
// What the two bank registers' cheque layouts share: the drawing of the
// bank's cheque form with a button where each field prints, and the dialog
// of one field's line and column. The receivables register draws it on a
// tab of its bank detail (U_Banco_Detalhe.h), the livestock register on a
// form of its own (U_BancoDetalheCheque.h); each names its dialogs and
// their captions and buttons as its own screens do.
#include <string>

#include "platform/core/ScopeExit.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// The form's fixed texts: "Pague por este cheque", "Nominal a" and the
// signature line.
void TextosDoCheque(TComponent* Dono, TWinControl* Pai);
// A button standing where a field of the cheque prints.
TButton* BotaoDoCheque(TComponent* Dono, TWinControl* Pai, const char* Nome,
                       const std::string& Texto);

// "Linha" and "Coluna" of one field, bound to the bank row: what is typed
// goes into the row, saved or dropped with the bank. Showing the dialog
// puts the focus on the line (unless a subclass leaves it to the window);
// closing it hands the value being typed to the row first.
class TDialogoPosicaoCheque : public TForm {
 public:
  TDialogoPosicaoCheque(TComponent* owner, TDataSource* banco, const std::string& linha,
                        const std::string& coluna);

  TLabel* Label1{};  // "Linha"
  TDBEdit* SpinEdit1{};
  TLabel* Label2{};  // "Coluna"
  TDBEdit* SpinEdit2{};

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;

 protected:
  // A button that closes the dialog with `Resultado`.
  TButton* BotaoFecha(const char* Nome, const char* Texto, TModalResult Resultado);
  TDataSource* Banco() const { return banco_; }
  bool focaLinha_ = true;

 private:
  TDataSource* banco_;
};

// One field's dialog, shown modally over the bank row and let go.
template <class Dialogo>
void MostraPosicaoCheque(TComponent* Dono, TDataSource* Banco) {
  auto* dialogo = make<Dialogo>(Dono, "F_Posicao", nullptr, Banco);
  ScopeExit libera([dialogo] { dialogo->Free(); });
  dialogo->ShowModal();
}

}  // namespace vorta
