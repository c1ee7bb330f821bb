#pragma once
// "Detalhes Container": one service order and container of an export
// stand-alone note (VORTA_MAT.NOTA_SAIDA_ORDEM_SERVICO), edited on the
// header's Q_Container. The header creates it with itself; its "Container"
// page opens it, gives a new line its key and note, and checks the three
// fields at post.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Nota_Avulsa_Detalhe_Container : public TF_DetailGrid2 {
 public:
  explicit TF_Nota_Avulsa_Detalhe_Container(TComponent* owner);
  ~TF_Nota_Avulsa_Detalhe_Container() override;

  TPanel* Panel1{};
  TDBEdit* DBEdit1{};                      // NUMERO_OS
  TDBEdit* DBEdit2{};                      // NUMERO_CONTAINER
  TDBLookupComboBox* DBLookupComboBox1{};  // TIPO_CONTAINER
  TQuery* Q_TipoContainer{};
  TDataSource* DS_TipoContainer{};

  void FormShow(TObject* Sender) override;
};

extern TF_Nota_Avulsa_Detalhe_Container* F_Nota_Avulsa_Detalhe_Container;

}  // namespace vorta
