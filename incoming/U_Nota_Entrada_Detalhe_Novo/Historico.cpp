// The tab "Histórico do Bem": free-text history entries of the assets the
// note's items charge through their cost distribution.
#include <string>

#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSequencia.h"
#include "incoming/ListasNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace listas_nota_entrada;

using namespace detalhe_entrada;

// Wires the history tab: the query and its three write statements, the grid, the popup menu and
// the entry dialog. The dialog is created last, and the add, modify and delete handlers rely on
// it.
void TF_Nota_Entrada_Detalhe_Novo::CriaAbaHistorico() {
  Q_HistoricoEquip->SQL.SetText(kSqlHistorico);
  Upd_HistoricoEquip->InsertSQL.SetText(kSqlInsereHistorico);
  Upd_HistoricoEquip->ModifySQL.SetText(kSqlAlteraHistorico);
  Upd_HistoricoEquip->DeleteSQL.SetText(kSqlExcluiHistorico);
  // Each new entry is tied to the note on screen and gets its own key from the sequence, so the
  // dialog need not supply either.
  Q_HistoricoEquip->AfterInsert = [this](TDataSet& d) {
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
        ->SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    d.FieldByName("ID_HISTORICO_NOTA_EQUIPAMENTO")
        ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO")));
  };
  Q_HistoricoEquip->BeforePost = [this](TDataSet& d) { Q_HistoricoEquipBeforePost(d); };
  view_HistoricoEquip->DataController.SetDataSource(DS_HistoricoEquip);
  Coluna(view_HistoricoEquip, "CODIGO_BEM", "Bem");
  Coluna(view_HistoricoEquip, "DESCRICAO", "Descrição");
  Coluna(view_HistoricoEquip, "OBSERVACAO", "Observação");
  // A double click on the grid works as the modify button and is ignored while that button is
  // disabled.
  view_HistoricoEquip->OnDblClick = [this](TObject* s) {
    if (b_ModificaHist->Enabled()) b_ModificaHistClick(s);
  };
  PopupMenu9 = make<TPopupMenu>(this, "PopupMenu9");
  // The menu items call the button handlers, and these test the button's enabled state themselves.
  // Disabling a button therefore blocks its menu item and shortcut too.
  MenuItem6 = ItemMenu(this, PopupMenu9, "MenuItem6", "Adiciona", "Ins",
                       [this](TObject* s) { b_AdicionaHistoricoClick(s); });
  MenuItem7 = ItemMenu(this, PopupMenu9, "MenuItem7", "Modifica", "Enter",
                       [this](TObject* s) { b_ModificaHistClick(s); });
  MenuItem8 = ItemMenu(this, PopupMenu9, "MenuItem8", "Exclui", "Ctrl+Del",
                       [this](TObject* s) { b_ExcluiHistoricoClick(s); });
  grd_HistoricoEquip->PopupMenu = PopupMenu9;
  F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo =
      make<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo>(
          this, "F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo");
}

void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaHistoricoClick(TObject*) {
  if (!b_AdicionaHistorico->Enabled()) return;
  // Saving the note comes before anything else, since the entry takes over the note's key as soon
  // as it is inserted.
  GravaNotaAntes(*this, true);
  // Opened only if still closed; a list that is already open is used as it stands. The key is read
  // after the save above, so it belongs to the stored note.
  if (!Q_HistoricoEquip->Active())
    Reabre(Q_HistoricoEquip,
           {{"SEQUENCIAL_NOTA_ENTRADA", Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->NovoRegistro(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe_Novo::b_ModificaHistClick(TObject*) {
  // Vazio keeps the dialog from being opened for a change when there is no current entry.
  if (!b_ModificaHist->Enabled() || Vazio(Q_HistoricoEquip)) return;
  F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->AlteraRegistro(Q_HistoricoEquip);
  // The list is read again after the dialog, whether or not the user changed something, so the
  // grid matches the stored entries.
  Reabre(Q_HistoricoEquip,
         {{"SEQUENCIAL_NOTA_ENTRADA", Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
}

// Works on the current entry of the list, and does nothing while the button is disabled or the
// list is empty.
void TF_Nota_Entrada_Detalhe_Novo::b_ExcluiHistoricoClick(TObject*) {
  if (!b_ExcluiHistorico->Enabled() || Vazio(Q_HistoricoEquip)) return;
  F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->ExcluiRegistro(Q_HistoricoEquip);
}

// Runs before each post of an entry, new or changed, and leaves the check to
// VerificaHistoricoEquipamento. The dialog's DBEdit4 goes along as the control concerned, or
// nullptr if the dialog has not been created yet.
void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipBeforePost(TDataSet& d) {
  VerificaHistoricoEquipamento(d, F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo
                                      ? F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->DBEdit4
                                      : nullptr);
}

}  // namespace vorta
