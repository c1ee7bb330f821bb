#pragma once
// "Detalhes Divergências": the divergences still open on a note, mandatory
// ones first in red, shown by closing when the note ends with divergences or
// warnings. Created once with the incoming-note detail screen; its caller
// opens Q_Compra for the note and shows it modally.
#include "frame/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_Consulta_Divergencia_Detalhe_Novo : public TF_Single_Form {
 public:
  explicit TF_Consulta_Divergencia_Detalhe_Novo(TComponent* owner);
  ~TF_Consulta_Divergencia_Detalhe_Novo() override;

  TQuery* Q_Compra{};
  TDataSource* DS_Compra{};
  TcxGrid* grdDivergencias{};
  TcxGridDBTableView* view_Divergencias{};

  void FormShow(TObject* Sender) override;
  // Reopens the list for the note.
  void AbreDivergencias(const Variant& sequencial_nota_entrada);
};

extern TF_Consulta_Divergencia_Detalhe_Novo* F_Consulta_Divergencia_Detalhe_Novo;

}  // namespace vorta
