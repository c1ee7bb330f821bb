#pragma once
// "Detalhes Layout Nota Fiscal": one note layout, edited on the list's
// dataset. "A&brir Arquivo" saves the row first and then loads the layout's
// template from a file the clerk picks: a template is data in the reports'
// own template format, and is stored only once it reads as a layout over
// the data the console prints notes from (RBpp_NotaFiscal, RBpp_ItemNota)
// and the IVA-retention voucher's (RBpp_Imprime_Comprovante_Retencao),
// naming only fields those offer. Loading the stored template again asks
// nothing.
#include <string>

#include "frame/C_DetailGrid5.h"

namespace vorta {

class TDBEdit;
class TGroupBox;
class TSpeedButton;

class TF_LayoutNotaFiscalDetalhe : public TF_DetailGrid5 {
 public:
  explicit TF_LayoutNotaFiscalDetalhe(TComponent* owner);

  TDBEdit* DBEdit_Codigo{};
  TDBEdit* DBEdit_Descricao{};
  TGroupBox* GroupLayout{};
  TSpeedButton* B_AbrirArquivo{};

  // Reads the template at Arquivo, checks it and, when the clerk confirms,
  // stores it as the layout of the list's current row.
  void LoadReport(const std::string& Arquivo);
  void DesignReport();
  virtual void B_AbrirArquivoClick(TObject* Sender);
};

}  // namespace vorta
