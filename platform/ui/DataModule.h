#pragma once
// A data module: a non-visual container of the components a library shares
// (databases, dictionaries, image lists). Its OnCreate runs once the whole
// object is built and OnDestroy before it goes, like a form's; unlike a
// form's, an error of either reaches whoever created or freed the module.
#include "platform/core/Classes.h"

namespace vorta {

inline constexpr TClassInfo kTDataModule{"TDataModule", &kTComponent};

class TDataModule : public TComponent {
  VORTA_CLASS(kTDataModule)
 public:
  explicit TDataModule(TComponent* owner) : TComponent(owner) {}

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;

  void AfterConstruction() override;
  void BeforeDestruction() override;
};

}  // namespace vorta
