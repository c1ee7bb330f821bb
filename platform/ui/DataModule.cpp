/*
 * Runs the OnCreate and OnDestroy handlers, if set, passing the module.
 */
#include "platform/ui/DataModule.h"

namespace vorta {

void TDataModule::AfterConstruction() {
  if (OnCreate) OnCreate(this);
}

void TDataModule::BeforeDestruction() {
  if (OnDestroy) OnDestroy(this);
}

}  // namespace vorta
