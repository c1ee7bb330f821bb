#pragma once
// The standard products of the release sheet: the products it always lists.
#include "frame/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_LiberacaoPrecoProdutoPadrao : public TF_Single_Form5 {
 public:
  explicit TF_LiberacaoPrecoProdutoPadrao(TComponent* owner);

  TSpeedButton* B_Adiciona{};
  TSpeedButton* B_Exclui{};
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* DBGrid1{};
  TQuery* Q_ProdutosPadrao{};
  TDataSource* DS_ProdutosPadrao{};

  void FormShow(TObject* Sender) override;
  void B_AdicionaClick(TObject* Sender);
  void B_ExcluiClick(TObject* Sender);
};

}  // namespace vorta
