#pragma once
// "Detalhes da Distribuição Financeira": one distribution row of an
// incoming-note item - the account or commitment, the cost object and the
// amount - edited on the item form's Q_Objeto_Custo_Empenho with the
// distributed and remaining amounts shown on top. The item form creates it
// with itself and opens it for every row; the row is stored in the item's
// transaction, so that it stands or falls with the item.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo : public TF_DetailGrid2 {
 public:
  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(TComponent* owner,
                                                         TF_Nota_Entrada_Detalhe_Item_Novo* item);
  ~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo() override;

  TLabel* lbDistribuido{};              // "Distribuído R$ "
  TLabel* lbADistribuir{};              // "A Distribuir R$ "
  TDBEdit* edtEmpenho{};                // CODIGO_EMPENHO
  TDBEdit* txtEmpenho{};                // DESCRICAO_EMPENHO
  TDBEdit* edtObjetoCusto{};            // CODIGO_OBJETO_CUSTO
  TDBEdit* txtObjetoCusto{};            // DESCRICAO_OBJETO_CUSTO
  TDBEdit* edtValor{};                  // VALOR
  TGroupBox* gbFrotas{};                // "Frotas": fuel of the company's fuel family
  TDBEdit* edtQuantidadeCombustivel{};  // QUANTIDADE_COMBUSTIVEL
  TDBEdit* edtKmAtual{};                // KM_ATUAL

  void FormShow(TObject* Sender) override;
  void Grava() override;
  void B_NovoClick(TObject* Sender) override;
  virtual void edtEmpenhoExit(TObject* Sender);
  virtual void edtObjetoCustoExit(TObject* Sender);
  // Rereads the item form's totals into the labels.
  void Atualiza_Valores();
  // Unified chart: the account's cost centre decides the cost object - its
  // only one filled and locked, any typed, or none.
  void verifica_conta_contabil(const Variant& codigo_empenho);
  int plano_contas_unificado = 0;
  int possui_centro_custo = 0;
  int possui_objeto_custo = 0;
  Variant codigo_conta_contabil;
  // ---- the asset the row charges ----
  TLabel* lbBem{};
  TDBEdit* edtBem{};  // CODIGO_BEM: fleet equipment or an industrial object
  TSpeedButton* btnBem{};
  TDBEdit* txtBem{};  // DESCRICAO_BEM
  virtual void btnBemClick(TObject* Sender);
  virtual void edtBemExit(TObject* Sender);
  // The category asks the row's asset (fuel and equipment notes).
  bool MostraBem() const;

  // ---- service orders ----
  TGroupBox* gbManutencao{};   // "Manutenção Industrial"
  TDBEdit* edtOsManutencao{};  // NUM_OS_MANUTENCAO_INDUSTRIAL
  TSpeedButton* btnOsManutencao{};
  TDBEdit* edtQtdeOsManutencao{};  // QUANTIDADE_OS_MANUTENCAO
  TGroupBox* gbOsFrotas{};         // "Ordem de Serviço Frotas"
  TDBEdit* edtOsFrotas{};          // NUM_OS_FROTAS
  TSpeedButton* btnOsFrotas{};
  TDBEdit* edtQtdeOsFrotas{};  // QUANTIDADE_OS_MANUTENCAO
  TDBEdit* txtOrdemServico{};  // DESC_ORDEM_SERVICO
  virtual void btnOsManutencaoClick(TObject* Sender);
  virtual void edtOsManutencaoExit(TObject* Sender);
  virtual void btnOsFrotasClick(TObject* Sender);
  virtual void edtOsFrotasExit(TObject* Sender);

  // ---- trip expense ----
  // Locks the destination and amount of a row made from a trip expense.
  void TravaDespesaViagem();

 private:
  TF_Nota_Entrada_Detalhe_Item_Novo* item_;
};

extern TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo*
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

}  // namespace vorta
