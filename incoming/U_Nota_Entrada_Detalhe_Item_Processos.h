#pragma once
// "Valores não retidos por Processos Administrativos/Judiciais": the
// suspension processes that spare part of one retention ("P" principal, "A"
// additional) of an incoming item, each with the amount not retained. The
// item form opens it for one click on "Detalhes" and reads its total. Rows
// are written as they are posted, into the transaction the item form holds
// open, so they stand or fall with the item's save.
#include <string>

#include "frame/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Item_Processos : public TF_Single_Form5 {
 public:
  TF_Nota_Entrada_Detalhe_Item_Processos(TComponent* owner, double pCodigoEmpresa,
                                         const std::string& pTipo, double pSequencialItemEntrada);

  TcxGrid* grdProcessosItemEntrada{};
  TcxGridDBTableView* grdProcessosItemEntradaDBTableView1{};
  TSpeedButton* b_add_obj_custo_empenho{};  // "Adiciona"
  TSpeedButton* b_exc_obj_custo_empenho{};  // "Exclui   "
  TQuery* qryItemProcesso{};
  TUpdateSQL* updItemProcesso{};
  TDataSource* dsItemProcesso{};

  // The sum of the amounts not retained over every row.
  double valorTotalDosProcessos();

  void FormShow(TObject* Sender) override;
  // The process search of the current row ("Processo"'s ellipsis button).
  virtual void grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick(TObject* Sender);
  virtual void b_add_obj_custo_empenhoClick(TObject* Sender);
  virtual void b_exc_obj_custo_empenhoClick(TObject* Sender);
  void B_SairClick(TObject* Sender) override;

 private:
  void qryItemProcessoAfterInsert(TDataSet& ds);
  void qryItemProcessoBeforePost(TDataSet& ds);
  void Aplica();

  double FCodigoEmpresa;
  std::string FTipo;
  double FSequencialItemEntrada;
};

}  // namespace vorta
