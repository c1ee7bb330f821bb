#pragma once
// The number of volumes of the invoiced notes, typed in a grid over the
// notes list itself (F_Nota_Faturada's DS_Nota_Fiscal): the list opens it on
// its current note through AlteraRegistro and the detail base saves the
// list's rows. Only the volume column can be changed.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_Nota_Faturada_Volumes : public TF_DetailGrid2 {
 public:
  explicit TF_Nota_Faturada_Volumes(TComponent* owner);
  ~TF_Nota_Faturada_Volumes() override;

  TDBGrid* DBGrid1{};

  void FormShow(TObject* Sender) override;
};

extern TF_Nota_Faturada_Volumes* F_Nota_Faturada_Volumes;

}  // namespace vorta
