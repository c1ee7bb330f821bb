#pragma once
// The attachments of one incoming note: its own ("Nota Entrada") and those
// of its payable titles ("Título - number"), each opened from its file-name
// cell. Created for one display and freed afterwards.
#include "frame/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
 public:
  explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent* owner);

  TQuery* Q_NotaEntradaAnexos{};
  TDataSource* DS_NotaEntradaAnexos{};
  TcxGrid* cxGridAnexos{};
  TcxGridDBTableView* cxGridAnexosDBTableView1{};
  TcxGridDBColumn* cxGridAnexosNOME_ARQUIVO{};

  // Opens the attachments of the note; false when it has none.
  bool AbreAnexos(const Variant& Nota);
  // The file of the current row, written to the temporary folder and opened.
  void AbreArquivo(TObject* Sender);
};

}  // namespace vorta
