#pragma once
// "Adição": one addition of an item's import declaration - its number, its
// manufacturer and its discount - edited on the item form's Q_Adicao. The
// item form creates it with itself; the addition is stored in the item's
// transaction, so that it stands or falls with the item's save.
#include "frame/C_DetailGrid5.h"
#include "platform/core/Variant.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Item_Novo;

// An active supplier found by its code: its name and its entity, both Null
// when the code is empty or names no active supplier.
struct TFornecedorAtivo {
  Variant razaoSocial;
  Variant idEntidade;
};
TFornecedorAtivo FornecedorAtivo(const Variant& codigoFornecedor);
// The word search over the active suppliers: the code chosen, Null on cancel.
Variant PesquisaFornecedorAtivo();

class TF_NotaEntradaDetalheItemAdicao_Novo : public TF_DetailGrid5 {
 public:
  TF_NotaEntradaDetalheItemAdicao_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Item_Novo* item);
  ~TF_NotaEntradaDetalheItemAdicao_Novo() override;

  TDBEdit* DBEdtNumeroAdicao{};   // NUMERO_ADICAO
  TDBEdit* DBEdtCodFabricante{};  // CODIGO_FORNECEDOR, the manufacturer's supplier code
  TSpeedButton* B_CodFabricante{};
  TDBEdit* DBTextFabricante{};  // RAZAO_SOCIAL_FABRICANTE
  TDBEdit* DBEdtDesconto{};     // DESCONTO

  void Grava() override;
  // Deletes the current addition after the clerk confirms, in the item's
  // transaction.
  void Exclui(TQuery* Query);
  virtual void B_CodFabricanteClick(TObject* Sender);
  virtual void DBEdtCodFabricanteExit(TObject* Sender);

 protected:
  // On another item form's additions (`ds`), written as they are saved.
  TF_NotaEntradaDetalheItemAdicao_Novo(TComponent* owner, TDataSource* ds);

 private:
  TF_NotaEntradaDetalheItemAdicao_Novo(TComponent* owner, TDataSource* ds,
                                       TF_Nota_Entrada_Detalhe_Item_Novo* item);
  TF_Nota_Entrada_Detalhe_Item_Novo* item_;
};

extern TF_NotaEntradaDetalheItemAdicao_Novo* F_NotaEntradaDetalheItemAdicao_Novo;

}  // namespace vorta
