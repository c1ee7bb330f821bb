// The cattle purchase orders a note pays or documents and the fuel-supply
// orders of transport trips a supplier's note bills, each in its group of
// the header for the categories that ask for them. Both add buttons store
// the note first, so that the links refer to a stored note; each link is
// written at once, outside the note's save.
#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "incoming/OrdensGadoAbastecimentoNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada_antiga;
using T = TF_Nota_Entrada_Detalhe;

// Builds both groups once and leaves them hidden. The cattle list is updatable: rows go through
// the dataset and the three statements set on Upd_OrdCompAnimais. The fuel list is only read here,
// and its links are made and undone by separate statements in the click handlers, so it has no
// update object.
void TF_Nota_Entrada_Detalhe::CriaOrdensGado() {
  grbOrdCompAnimais = Grupo(this, "grbOrdCompAnimais", TabSheetDados, "Ordem Compra Animais");
  btnAdicionaOc =
      BotaoTela(this, "btnAdicionaOc", grbOrdCompAnimais, "Adiciona", &T::btnAdicionaOcClick);
  btnExcluiOc = BotaoTela(this, "btnExcluiOc", grbOrdCompAnimais, "Exclui", &T::btnExcluiOcClick);
  {
    const TListaNota l = CriaLista(this, "qryOrdCompAnimais", "Upd_OrdCompAnimais",
                                   "dsOrdCompAnimais", kSqlOrdensGado);
    qryOrdCompAnimais = l.Q;
    Upd_OrdCompAnimais = l.Upd;
    dsOrdCompAnimais = l.DS;
  }
  Upd_OrdCompAnimais->InsertSQL.SetText(kSqlInsereOrdemGado);
  Upd_OrdCompAnimais->ModifySQL.SetText(kSqlAlteraOrdemGado);
  Upd_OrdCompAnimais->DeleteSQL.SetText(kSqlExcluiOrdemGado);
  // Insert fills the row's own key and the note's key through this handler, so the code that adds
  // an order sets only the order number.
  qryOrdCompAnimais->AfterInsert = [this](TDataSet& d) { qryOrdCompAnimaisAfterInsert(d); };
  qryOrdCompAnimais->AfterOpen = [this](TDataSet& d) { qryOrdCompAnimaisAfterOpen(d); };
  view_OrdCompAnimais =
      Grade(this, "grdOrdCompAnimais", grbOrdCompAnimais, dsOrdCompAnimais, &grdOrdCompAnimais);
  Coluna(view_OrdCompAnimais, "ID_ORDEM_COMPRA_GADO", "Número");
  Coluna(view_OrdCompAnimais, "PECUARISTA", "Pecuarista");
  Coluna(view_OrdCompAnimais, "PROPRIEDADE", "Propriedade");
  Coluna(view_OrdCompAnimais, "VALOR_TOTAL", "Valor Total");
  auto* menuOc = make<TPopupMenu>(this, "PopupMenuOrdCompAnimais");
  // The menu calls the same handler as the button. A greyed button does not stop a menu item or
  // its shortcut, which is why the click handlers test Enabled themselves.
  ItemMenu(this, menuOc, "MenuItemAdicionaOc", "Adiciona", "Ins",
           [this](TObject* s) { btnAdicionaOcClick(s); });
  ItemMenu(this, menuOc, "MenuItemExcluiOc", "Exclui", "Ctrl+Del",
           [this](TObject* s) { btnExcluiOcClick(s); });
  grdOrdCompAnimais->PopupMenu = menuOc;
  grbOrdCompAnimais->Hide();

  gbOrdemAbastecimento = Grupo(this, "gbOrdemAbastecimento", TabSheetDados, "Ordem Abastecimento");
  btnAdicionaOrdemAbastecimento =
      BotaoTela(this, "btnAdicionaOrdemAbastecimento", gbOrdemAbastecimento, "Adiciona",
                &T::btnAdicionaOrdemAbastecimentoClick);
  btnExcluiOrdemAbastecimento = BotaoTela(this, "btnExcluiOrdemAbastecimento", gbOrdemAbastecimento,
                                          "Exclui", &T::btnExcluiOrdemAbastecimentoClick);
  Q_OrdemAbastecimento = QueryDaTela(this, "Q_OrdemAbastecimento", kSqlOrdensAbastecimento);
  Q_OrdemAbastecimento->AfterOpen = [this](TDataSet& d) { Q_OrdemAbastecimentoAfterOpen(d); };
  DS_OrdemAbastecimento = FonteDe(this, "DS_OrdemAbastecimento", Q_OrdemAbastecimento);
  view_OrdemAbastecimento = Grade(this, "gridOrdemAbastecimento", gbOrdemAbastecimento,
                                  DS_OrdemAbastecimento, &gridOrdemAbastecimento);
  Coluna(view_OrdemAbastecimento, "CODIGO_ORDEM_ABASTECIMENTO", "Abastecimento");
  Coluna(view_OrdemAbastecimento, "ID_CTE_VIAGEM", "Viagem");
  Coluna(view_OrdemAbastecimento, "DATA_EMISSAO", "Data Emissão");
  auto* menuAb = make<TPopupMenu>(this, "PopupMenuOrdemAbastecimento");
  ItemMenu(this, menuAb, "MenuItemAdicionaAbastecimento", "Adiciona", "Ins",
           [this](TObject* s) { btnAdicionaOrdemAbastecimentoClick(s); });
  ItemMenu(this, menuAb, "MenuItem15", "Exclui", "Ctrl+Del",
           [this](TObject* s) { MenuItem15Click(s); });
  gridOrdemAbastecimento->PopupMenu = menuAb;
  gbOrdemAbastecimento->Hide();
}

// Fits both groups to the note's category and situation, and has to run again when either changes.
// The cattle flag is looked up from the category here, while the fuel flag comes from
// exige_ordem_abastecimento, which must already hold the value for the current category.
void TF_Nota_Entrada_Detalhe::ExibeOrdensGado() {
  TQuery* n = Nota();
  const Variant categoria = n->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
  const bool gado =
      ValorOuZero(BuscaValorCampo("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "EXIGE_ORDEM_COMPRA_ANIMAIS",
                                  "SEQUENCIAL_CATEGORIA_ENTRADA", categoria)) == 1;
  const bool abastecimento = exige_ordem_abastecimento == 1;
  grbOrdCompAnimais->SetVisible(gado);
  gbOrdemAbastecimento->SetVisible(abastecimento);
  const std::string situacao = n->FieldByName("SITUACAO")->AsString();
  // Any situation other than F, C or R counts as open, an empty one included. The buttons need
  // both the category's demand and an open note, so a closed note still shows its orders but
  // cannot change them.
  const bool aberta = situacao != "F" && situacao != "C" && situacao != "R";
  for (TSpeedButton* b : {btnAdicionaOc, btnExcluiOc}) b->SetEnabled(gado && aberta);
  for (TSpeedButton* b : {btnAdicionaOrdemAbastecimento, btnExcluiOrdemAbastecimento})
    b->SetEnabled(abastecimento && aberta);
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // The list of a group that stays hidden is not queried.
  if (gado) Reabre(qryOrdCompAnimais, nota);
  if (abastecimento) Reabre(Q_OrdemAbastecimento, nota);
}

// The header check's question: true only when the list is empty and the check is switched on.
// btnAdicionaOcClick switches it off during its own save, since at that moment the list may
// rightly be empty.
bool TF_Nota_Entrada_Detalhe::SemOrdensCompraAnimais() const {
  return Vazio(qryOrdCompAnimais) && valida_ordem_compra_animais;
}

// Saves the note, lets the clerk pick an order and writes the link. The save comes before the
// search, so cancelling the search still leaves the note saved.
void TF_Nota_Entrada_Detalhe::btnAdicionaOcClick(TObject*) {
  if (!btnAdicionaOc->Enabled()) return;
  TQuery* n = Nota();
  // The first order is added to a stored note, which the header check would
  // refuse for lacking one.
  valida_ordem_compra_animais = false;
  {
    // Restores the flag even when the save throws; otherwise the header check would stay off for
    // later saves. The inner block ends the exemption before the search opens.
    ScopeExit valida([this] { valida_ordem_compra_animais = true; });
    GravaNotaAntes();
  }
  if (grdOrdCompAnimais->CanFocus()) grdOrdCompAnimais->SetFocus();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // Reads the list again on every way out: after a link, a cancelled search or an exception. It is
  // declared after nota, which it holds by reference, so nota is still alive when it runs.
  ScopeExit reabre([&] { Reabre(qryOrdCompAnimais, nota); });
  const Variant ordem = F_PesquisaGlobal5->Open(kSqlPesquisaOrdensGado, 1, "", pgWordSearch, 1, 4,
                                                {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  if (ordem.IsNull()) return;
  // Insert needs an open dataset, and the list may not have been opened yet.
  if (!qryOrdCompAnimais->Active()) Reabre(qryOrdCompAnimais, nota);
  qryOrdCompAnimais->Insert();
  qryOrdCompAnimais->FieldByName("ID_ORDEM_COMPRA_GADO")->SetValue(ordem);
  qryOrdCompAnimais->Post();
  // Post leaves the row in the update cache. ApplyUpdates sends it to the database with the insert
  // statement, and CommitUpdates then clears the cache so that the same row is not sent again.
  qryOrdCompAnimais->ApplyUpdates();
  qryOrdCompAnimais->CommitUpdates();
}

// The key is drawn as soon as the row is inserted, not when it is posted, so a row given up
// afterwards leaves a gap in the numbering. The note's key is read from the current header, which
// is why the note is saved first.
void TF_Nota_Entrada_Detalhe::qryOrdCompAnimaisAfterInsert(TDataSet& d) {
  d.FieldByName("ID_NOTA_ENTRADA_ORD_COMP_GADO")
      ->SetValue(Variant(ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO")));
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
      ->SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

// Removes the current row after a confirmation. As with adding, the deletion stays in the cache
// until ApplyUpdates sends it.
void TF_Nota_Entrada_Detalhe::btnExcluiOcClick(TObject*) {
  if (!btnExcluiOc->Enabled() || Vazio(qryOrdCompAnimais)) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  qryOrdCompAnimais->Delete();
  qryOrdCompAnimais->ApplyUpdates();
  qryOrdCompAnimais->CommitUpdates();
}

// Unlike the cattle button, this one saves with the header check left on and links by a direct
// statement instead of a dataset row. The search is narrowed to the note's supplier.
void TF_Nota_Entrada_Detalhe::btnAdicionaOrdemAbastecimentoClick(TObject*) {
  if (!btnAdicionaOrdemAbastecimento->Enabled()) return;
  if (gridOrdemAbastecimento->CanFocus()) gridOrdemAbastecimento->SetFocus();
  TQuery* n = Nota();
  GravaNotaAntes();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  const Variant ordem = F_PesquisaGlobal5->Open(
      kSqlPesquisaAbastecimentos, 1, "", pgWordSearch, 1, 1,
      {{"CODIGO_FORNECEDOR", n->FieldByName("CODIGO_FORNECEDOR")->Value()}});
  // The list is read again however the statement ends.
  ScopeExit reabre([&] { Reabre(Q_OrdemAbastecimento, nota); });
  // A cancelled search gives null and changes nothing, though the list is still read again.
  if (!ordem.IsNull())
    ExecutaSQL(kSqlVinculaAbastecimento,
               {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                {"CODIGO_ORDEM_ABASTECIMENTO", ordem},
                {"CODIGO_FORNECEDOR", n->FieldByName("CODIGO_FORNECEDOR")->Value()}});
}

void TF_Nota_Entrada_Detalhe::btnExcluiOrdemAbastecimentoClick(TObject*) {
  if (!btnExcluiOrdemAbastecimento->Enabled()) return;
  if (MessageDlg("Deseja remover a Ordem de Abastecimento selecionada?", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  ScopeExit reabre([&] { Reabre(Q_OrdemAbastecimento, nota); });
  // An empty list frees no order.
  if (Vazio(Q_OrdemAbastecimento)) return;
  // The link is undone by the trip-supply id of the selected row, whereas it was made by the
  // order's code. The id is taken from the row before the list is reopened on the way out.
  ExecutaSQL(kSqlDesvinculaAbastecimento,
             {{"ID_CTE_VIAGEM_ABASTECIMENTO",
               Q_OrdemAbastecimento->FieldByName("ID_CTE_VIAGEM_ABASTECIMENTO")->Value()}});
}

// Goes through the button's Click, so the menu asks the same confirmation as the button.
void TF_Nota_Entrada_Detalhe::MenuItem15Click(TObject*) { btnExcluiOrdemAbastecimento->Click(); }

// The format is set after each opening, when the fields exist. It gives two decimals and grouped
// thousands, and zero shows as 0 with two decimals.
void TF_Nota_Entrada_Detalhe::qryOrdCompAnimaisAfterOpen(TDataSet& d) {
  d.FieldByName("VALOR_TOTAL")->DisplayFormat = "###,###,##0.00";
}

void TF_Nota_Entrada_Detalhe::Q_OrdemAbastecimentoAfterOpen(TDataSet& d) {
  // Pads the code to at least five digits: 42 shows as 00042, and 123456 is shown whole.
  d.FieldByName("CODIGO_ORDEM_ABASTECIMENTO")->DisplayFormat = "#00000";
}

}  // namespace vorta
