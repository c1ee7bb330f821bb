#pragma once
// "Detalhes Inconsistência": the problems the boleto batch recorded for one
// receivable title, in a read-only grid, oldest first. The list shows it
// from the "Gerado" cell's button and releases it.
#include "frame/C_DetailGrid7.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_Titulo_Receber_Inconsistencias : public TCF_DetailGrid7 {
 public:
  explicit TF_Titulo_Receber_Inconsistencias(TComponent* owner);

  TQuery* Q_Inconsistencia{};
  TDataSource* DS_Inconsistencia{};
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* cxGrid1DBTableView1{};

  void Abre(const Variant& Titulo);
};

}  // namespace vorta
