#pragma once
// "Vencimentos da Nota de Entrada": every payable title of one incoming
// note - those naming the note and those linked through its due-date rows -
// with what is open and settled of each. Created for one display and freed
// afterwards.
#include "frame/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form {
 public:
  explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(TComponent* owner);

  TQuery* Q_VencimentosNotaEntrada{};
  TDataSource* DS_VencimentosNotaEntrada{};
  TcxGrid* cxGridVencimentos{};
  TcxGridDBTableView* cxGridVencimentosDBTableView1{};
  // The note whose titles are shown.
  int pb_Sequencial_Nota_Entrada = 0;

  void FormShow(TObject* Sender) override;
};

}  // namespace vorta
