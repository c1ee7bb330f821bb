// The import-declaration data an item of an import note must carry before
// it is stored; the clerk is taken to the item form's field that lacks it.
#include "frame/RotinasControles.h"
#include "incoming/DadosImportacaoItemEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Interaction.h"

namespace vorta {

void TF_Nota_Entrada_Detalhe::validaDadosImportacao() {
  TFaltaImportacao falta;
  if (!FaltaDadoImportacao(*Q_Item_Entrada, falta)) return;
  // The item form's import pages name their fields as below.
  static const char* const controles[] = {
      "cxDBRadioGroup2", "DBEdit62",      "cxDBDateEdit1", "DBEdtExportador", "DBEdit66",
      "DBEdit67",        "cxDBDateEdit2", "DBEdit26",      "DBEdit36",        "DBEdit64"};
  MessageDlg(falta.Mensagem, mtWarning, {mbOK});
  if (TF_Nota_Entrada_Detalhe_Item* item = F_Nota_Entrada_Detalhe_Item)
    if (auto* c = item->FindComponent<TWinControl>(controles[static_cast<int>(falta.Dado)]))
      FocaControle(c);
  Abort();
}

}  // namespace vorta
