// The items tab's "Adicionar" and "Modificar": the item form edits the
// current row of Q_Item_Entrada and the tab shows the note's items again
// afterwards.
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

void ReabreItens(TF_Nota_Entrada_Detalhe_Novo& d) {
  Reabre(d.Q_Item_Entrada,
         {{"SEQUENCIAL_NOTA_ENTRADA", d.Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::b_add_itemClick(TObject*) {
  if (!b_add_item->Enabled()) return;
  // The item hangs on a stored note.
  EditaNota(Nota());
  Grava();
  EditaNota(Nota());
  F_Nota_Entrada_Detalhe_Item_Novo->NovoRegistro(Q_Item_Entrada);
  // A note with items keeps its identifying header fields.
  habilitaDesabilitaCampos();
  ReabreItens(*this);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_itemClick(TObject*) {
  if (!b_modifica_item->Enabled() || Vazio(Q_Item_Entrada)) return;
  TF_Nota_Entrada_Detalhe_Item_Novo* item = F_Nota_Entrada_Detalhe_Item_Novo;
  item->DBEdit11->SetEnabled(true);
  item->b_almoxarifado->SetEnabled(true);
  Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->ReadOnly = true;
  item->b_fornecedor->SetEnabled(false);
  // The clerk now answers for the items, not the import that made them.
  NotaGeradaImportacao = false;
  item->AlteraRegistro(Q_Item_Entrada);
  ReabreItens(*this);
}

// The note's discount edit follows its items' own discounts: the item form
// keeps that rule for both screens.
void TF_Nota_Entrada_Detalhe_Novo::configurarCampoDesconto(const std::string& gravar_valor,
                                                           double desconto_item,
                                                           double sequencial_item_entrada) {
  if (F_Nota_Entrada_Detalhe_Item_Novo)
    F_Nota_Entrada_Detalhe_Item_Novo->configurarCampoDesconto(sequencial_item_entrada,
                                                              desconto_item, gravar_valor);
}

}  // namespace vorta
