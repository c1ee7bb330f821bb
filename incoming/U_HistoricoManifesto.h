#pragma once
// "Histórico de Manifestação do Destinatário": the manifest events sent for
// one access key, newest first, with the tax authority's answer to each.
// "&Sincronizar" reads the history again. The list creates it for one key
// and frees it; nothing typed in its grid is ever saved.
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_HistoricoManifesto : public TF_DetailGrid5 {
 public:
  explicit TF_HistoricoManifesto(TComponent* owner);
  ~TF_HistoricoManifesto() override;

  TQuery* Q_Historico{};
  TDataSource* DS_Historico{};
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* cxGrid1DBTableView1{};
  TPanel* pnlRetorno{};  // "   Retorno Web Service"
  TDBMemo* DBMemo1{};    // webservice_retorno

  std::string chave;  // the key shown

  void B_GravaClick(TObject* Sender) override;
};

extern TF_HistoricoManifesto* F_HistoricoManifesto;

}  // namespace vorta
