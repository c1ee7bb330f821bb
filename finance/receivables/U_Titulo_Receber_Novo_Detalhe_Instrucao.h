#pragma once
// "Detalhes Instrução": one collection instruction of the title the
// receivable detail shows, a row of its Q_Instrucao (bound through
// DSQ_Instrucao_Titulo). A new instruction takes its type, complement and
// observation; an existing one only its observation. The detail installs
// OnCommit before each use, so that the title is reloaded inside the
// dialog's save.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public TF_DetailGrid2 {
 public:
  explicit TF_Titulo_Receber_Novo_Detalhe_Instrucao(TComponent* owner);
  ~TF_Titulo_Receber_Novo_Detalhe_Instrucao() override;

  TDBEdit* DBEdit_Data{};
  TDBEdit* DBEdit1{};  // instruction code
  TSpeedButton* b_instrucao{};
  TDBEdit* DBText3{};  // the type's description
  TDBEdit* DBEdit2{};  // complement
  TDBMemo* DBMemo1{};  // observation

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void Novo() override;
  void DBEdit1Exit(TObject* Sender);
  void b_instrucaoClick(TObject* Sender);

 private:
  TF_Titulo_Receber_Novo_Detalhe* detalhe_ = nullptr;
};

extern TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao;

}  // namespace vorta
