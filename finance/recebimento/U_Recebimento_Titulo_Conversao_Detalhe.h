#pragma once
// One new title of a conversion (the conversion dialog's current new title).
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Recebimento_Titulo_Conversao_Detalhe : public TF_DetailGrid2 {
 public:
  TF_Recebimento_Titulo_Conversao_Detalhe(TComponent* owner, TDataSource* Titulo);

  TDBEdit* DBEdit_Numero{};
  TDBEdit* DBEdit_Cliente{};
  TDBEdit* DBText_Cliente{};
  TLabel* Label_Empenho{};  // "Empenho" or "Conta Contábil"
  TDBEdit* DBEdit_Empenho{};
  TDBEdit* DBText_Empenho{};
  TDBEdit* DBText_Chave{};
  TDBEdit* DBEdit_Banco{};
  TDBEdit* DBEdit_Empresa{};
  TDBEdit* DBEdit_Especie{};
  TDBEdit* DBText_Especie{};
  TDBEdit* DBEdit_Agente{};
  TDBEdit* DBEdit_EspecieCobranca{};
  TDBEdit* DBEdit_Local{};
  TDBEdit* DBEdit_Emissao{};
  TDBEdit* DBEdit_VencimentoOriginal{};
  TDBEdit* DBEdit_Vencimento{};
  TDBEdit* DBEdit_Valor{};
  TDBEdit* DBEdit_Multa{};
  TDBEdit* DBEdit_MoraDiaria{};
  TDBEdit* DBEdit_Desconto{};
  TDBEdit* DBEdit_DataDesconto{};
  TDBEdit* DBEdit_Moeda{};
  TDBEdit* DBEdit_Despesas{};
  TDBEdit* DBEdit_NumeroBanco{};
  TDBMemo* DBMemo_Observacao{};

  int plano_contas_unificado = 0;

  void FormShow(TObject* Sender) override;
  void DBEdit_EspecieExit(TObject* Sender);
  void DBEdit_EmpenhoExit(TObject* Sender);
  void DBEdit_VencimentoOriginalExit(TObject* Sender);
};

extern TF_Recebimento_Titulo_Conversao_Detalhe* F_Recebimento_Titulo_Conversao_Detalhe;

}  // namespace vorta
