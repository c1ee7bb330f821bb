#pragma once
// "Titulo Adiantamento": the advance and contract titles of the note's
// supplier family and company group that still have an open balance; the
// chosen ones are attached to the note being edited on the detail screen.
// Created by the detail screen for one use and released afterwards.
#include <functional>

#include "frame/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento : public TF_Single_Form {
 public:
  explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(TComponent* owner);
  ~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento() override;

  TQuery* Q_Titulo_Adiantamento{};
  TDataSource* DS_Titulo_Adiantamento{};
  TcxGrid* DBGrid1{};
  TcxGridDBTableView* view_Titulo_Adiantamento{};
  TSpeedButton* SpeedButton1{};  // "Adiciona no Vencimento"

  // The note the chosen titles settle, and what its screen does once they
  // are attached (reopen its titles); the caller sets both.
  TDataSet* NotaEntrada = nullptr;
  std::function<void()> AoVincular;

  // Lists the candidates of the supplier CNPJ's family for the company,
  // but those already attached to NotaEntrada (set it first).
  void AbreTitulos(const Variant& cgc_fornecedor, const Variant& codigo_empresa);
  virtual void SpeedButton1Click(TObject* Sender);
  // A click on a column title sorts the list's query by it, ascending.
  void DBGrid1TitleClick(TcxGridDBColumn* Column);

 private:
  Variant cgc_, empresa_;
};

extern TF_Nota_Entrada_Detalhe_Titulo_Adiantamento* F_Nota_Entrada_Detalhe_Titulo_Adiantamento;

}  // namespace vorta
