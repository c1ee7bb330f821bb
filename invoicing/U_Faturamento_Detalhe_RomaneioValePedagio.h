#pragma once
// One toll voucher of a romaneio: supplier and payer CNPJ, receipt number,
// value, and optionally its type and vehicle combination. It edits the
// romaneio screen's current voucher row; the checks live with that list.
#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Faturamento_Detalhe_RomaneioValePedagio : public TF_DetailGrid5 {
 public:
  explicit TF_Faturamento_Detalhe_RomaneioValePedagio(TComponent* owner);

  TDBEdit* DBEdit_FornecedorCNPJ{};
  TDBEdit* DBEdit_NumComprovante{};
  TDBEdit* DBEdit_ResponsavelCNPJ{};
  TDBEdit* DBEdit_Valor{};
  TDBLookupComboBox* DBLookup_Tipo{};
  TDBLookupComboBox* DBLookup_CombinacaoVeicular{};
  TQuery* Q_TipoValePedagio{};
  TDataSource* DS_TipoValePedagio{};
  TQuery* Q_CombinacaoVeicular{};
  TDataSource* DS_CombinacaoVeicular{};

  void FormShow(TObject* Sender) override;
};

}  // namespace vorta
