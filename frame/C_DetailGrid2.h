#pragma once
// Detail screens, first generation: the protocol of TDetailGridBase
// (C_DetailGridBase.h) with its own texts, the focused edit's exit handler
// run by the save, and the questions asked in Portuguese.
#include "frame/C_DetailGridBase.h"
#include "platform/db/Query.h"
#include "platform/i18n/Translation.h"
#include "platform/ui/Forms.h"

namespace vorta {

inline constexpr TClassInfo kTF_DetailGrid2{"TF_DetailGrid2", &kTDetailGridBase};

class TF_DetailGrid2 : public TDetailGridBase {
  VORTA_CLASS(kTF_DetailGrid2)
 public:
  explicit TF_DetailGrid2(TComponent* owner);

  void ExcluiRegistro(TQuery* Query);
  void ConsultaRegistro(TQuery* Query) override;
  void Grava() override;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;

  static const TsiLang& siLang_F_DetailGrid2();
};

}  // namespace vorta
