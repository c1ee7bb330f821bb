#pragma once
// Detail screens, second generation: the protocol of TF_DetailGrid2
// (C_DetailGrid2.h) with translated questions, a delete that the caller may
// answer for the clerk, the focused edit's exit handler run by the buttons
// and by closing (not by the save), and sorting of a grid by a column title.
#include <string>

#include "frame/C_DetailGridBase.h"

namespace vorta {

class TColumn;

inline constexpr TClassInfo kTF_DetailGrid5{"TF_DetailGrid5", &kTDetailGridBase};

class TF_DetailGrid5 : public TDetailGridBase {
  VORTA_CLASS(kTF_DetailGrid5)
 public:
  explicit TF_DetailGrid5(TComponent* owner);

  // With Pergunta the clerk is asked; otherwise the caller's Retorno (a
  // dialog result) decides. Only mrYes deletes.
  void ExcluiRegistro(TQuery* Query, bool Pergunta = true, int Retorno = mrNone);
  void ConsultaRegistro(TQuery* Query) override;
  // Title click of a TDBGrid of the screen: sorts its query by the column.
  void CliqueTitulo(TColumn* Column);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_NovoClick(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;

  static const TsiLang& siLang_F_DetailGrid5();
};

}  // namespace vorta
