#pragma once
// The agronomic prescriptions issued for the notes the invoiced-notes screen
// handed over under CLAUSULA_IN key 1: the clerk picks which to print and
// the screen prints them (TF_Nota_Faturada::Imprime_Receituario).
#include "frame/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_Receituarios : public TF_Single_Form {
 public:
  explicit TF_Receituarios(TComponent* owner);
  ~TF_Receituarios() override;

  TSpeedButton* b_Selecionar{};  // "&Selecionar Todos"
  TSpeedButton* b_Imprimir{};    // "&Imprimir"
  TMenuItem* SelecionarTodos1{};
  TMenuItem* Imprimir1{};
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* cxGrid1DBTableView1{};
  TQuery* Q_ReceituarioB{};
  TDataSource* DS_ReceituarioB{};

  virtual void b_SelecionarClick(TObject* Sender);
  virtual void b_ImprimirClick(TObject* Sender);
};

extern TF_Receituarios* F_Receituarios;

}  // namespace vorta
