// The import-declaration data an item of an import note must carry.
#include "frame/RotinasControles.h"
#include "incoming/DadosImportacaoItemEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"

namespace vorta {

using namespace detalhe_entrada;

void TF_Nota_Entrada_Detalhe_Novo::validaDadosImportacao() {
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;
  TFaltaImportacao falta;
  if (!FaltaDadoImportacao(*Q_Item_Entrada, falta)) return;
  // The clerk is taken to the item form's page and field that is missing.
  if (Item* i = F_Nota_Entrada_Detalhe_Item_Novo) {
    TWinControl* const controles[] = {i->rgTipoDI,
                                      i->edtNumeroDI,
                                      i->edtDataRegistroDI,
                                      i->DBEdtExportador,
                                      i->DBEdit66,
                                      i->edtLocalDesembaraco,
                                      i->edtDataDesembaraco,
                                      i->edtBaseImportacao,
                                      i->edtDespesasAduaneiras,
                                      i->edtIOF};
    FocaControle(controles[static_cast<int>(falta.Dado)]);
  }
  Recusa(falta.Mensagem, mtWarning);
}

}  // namespace vorta
