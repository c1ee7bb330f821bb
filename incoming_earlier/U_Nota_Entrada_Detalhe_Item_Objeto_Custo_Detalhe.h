#pragma once
// "Detalhes da Distribuição Financeira" of the earlier item form: one
// distribution line of the item (distribution code, cost object, value, and
// by the note's category the asset, the fuel and odometer or the
// maintenance order), edited on the item form's Q_Objeto_Custo_Empenho and
// written when the clerk saves it. The item form checks the line before it
// is posted; this form shows what the line's account allows.
#include "frame/C_DetailGrid2.h"
#include "platform/core/Variant.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Item;

inline constexpr TClassInfo kTF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe{
    "TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe", &kTF_DetailGrid2};

class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe : public TF_DetailGrid2 {
  VORTA_CLASS(kTF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe)
 public:
  TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe(TComponent* owner,
                                                    TF_Nota_Entrada_Detalhe_Item* item);
  ~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe() override;

  TDBEdit* DBEdit1{};  // CODIGO_EMPENHO
  TDBEdit* DBText1{};  // DESCRICAO_EMPENHO
  TDBEdit* DBEdit2{};  // CODIGO_OBJETO_CUSTO
  TDBEdit* DBText2{};  // DESCRICAO_OBJETO_CUSTO
  TDBEdit* DBEdit3{};  // VALOR
  TLabel* lblDBEdit4{};
  TDBEdit* DBEdit4{};  // CODIGO_BEM
  TGroupBox* gpbFrotas{};
  TDBEdit* DBEditQtdeCombustivel{};  // QUANTIDADE_COMBUSTIVEL
  TDBEdit* DBEditKmAtual{};          // KM_ATUAL
  TGroupBox* grpManutencaoIndustrial{};
  TDBEdit* DBEditOS{};      // NUM_OS_MANUTENCAO_INDUSTRIAL
  TDBEdit* DBEditQtdeOS{};  // QUANTIDADE_OS_MANUTENCAO

  int plano_contas_unificado = 0;
  int POSSUI_CENTRO_CUSTO = 0;
  int possui_objeto_custo = 0;
  Variant CODIGO_CONTA_CONTABIL;

  void FormShow(TObject* Sender) override;
  // The account of the distribution code decides the cost object: its only
  // one written and locked, any typed, or none.
  void verifica_conta_contabil(const Variant& codigo_empenho);
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void DBEdit2Exit(TObject* Sender);

 private:
  TF_Nota_Entrada_Detalhe_Item* item_;
};

extern TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe*
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe;

}  // namespace vorta
