// The purchase orders the note delivers (the header's "Ordem Compra"
// group): the list of links, adding one through the order dialog, the
// checks before a link is stored, and removing a link.
#include <string>

#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/ListasNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "incoming/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace listas_nota_entrada;

using namespace detalhe_entrada;

std::string TF_Nota_Entrada_Detalhe_Novo::CnpjReferencia() {
  TQuery* n = Nota();
  const std::string matriz = Texto(n, "CGC_MATRIZ");
  return matriz.empty() ? Texto(n, "CGC_FORNECEDOR") : matriz;
}

bool TF_Nota_Entrada_Detalhe_Novo::PermiteVariasOrdens() {
  TQuery* p = lista_->Q_NotaEntradaParametro;
  return !(p->Active() && !p->IsEmpty() &&
           ValorOuZero(p->FieldByName("PERMITE_VARIAS_ORDENS_COMPRA")->Value()) == 0 &&
           !p->FieldByName("PERMITE_VARIAS_ORDENS_COMPRA")->IsNull());
}

void TF_Nota_Entrada_Detalhe_Novo::CriaOrdensCompra() {
  Q_Ordem_Compra_Entregue->SQL.SetText(kSqlOrdensEntregues);
  Upd_Ordem_Compra_Entregue->InsertSQL.SetText(kSqlInsereOrdemEntregue);
  Upd_Ordem_Compra_Entregue->DeleteSQL.SetText(kSqlExcluiOrdemEntregue);
  Q_Ordem_Compra_Entregue->AfterOpen = [](TDataSet& d) {
    d.FieldByName("VALOR_TOTAL")->DisplayFormat = "###,###,##0.00";
  };
  Q_Ordem_Compra_Entregue->AfterInsert = [this](TDataSet& d) {
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
        ->SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  };
  Q_Ordem_Compra_Entregue->BeforePost = [this](TDataSet& d) {
    Q_Ordem_Compra_EntregueBeforePost(d);
  };
  view_OC->DataController.SetDataSource(DS_Ordem_Compra_Entregue);
  Coluna(view_OC, "ANO_ORDEM_COMPRA", "Ano");
  Coluna(view_OC, "NUMERO_ORDEM_COMPRA", "Número");
  Coluna(view_OC, "CODIGO_EMPENHO", "Conta Contábil");
  Coluna(view_OC, "PRAZO_PAGAMENTO", "Prazo Pagamento");
  // A link is added or removed, never changed: the menu's "Modifica" is
  // there but off.
  auto* menu = make<TPopupMenu>(this, "PopupOC");
  ItemMenu(this, menu, "AdicionaOC1", "&Adiciona", "Ins",
           [this](TObject*) { PressionaBotao(b_add_ordem); });
  TMenuItem* modifica = ItemMenu(this, menu, "ModificaOC1", "&Modifica", "Enter");
  modifica->Visible = false;
  modifica->Enabled = false;
  ItemMenu(this, menu, "ExcluiOC1", "Exclui", "Ctrl+Del",
           [this](TObject*) { PressionaBotao(b_exclui_ordem); });
  grd_OC->PopupMenu = menu;
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueBeforePost(TDataSet& d) {
  VerificaOrdemEntregue(d, *Nota(), PermiteVariasOrdens());
}

void TF_Nota_Entrada_Detalhe_Novo::b_add_ordemClick(TObject*) {
  if (!b_add_ordem->Enabled()) return;
  TQuery* n = Nota();
  const Variant nota = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // 1.
  if (ItensDaNota(nota) > 0 &&
      MessageDlg("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?",
                 mtConfirmation, mbYesNo) != mrYes)
    Abort();
  // 2.
  EditaNota(n);
  Grava();
  EditaNota(n);
  // 3.
  const Variant gravada = n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (!PermiteVariasOrdens() && OrdensDaNota(gravada) > 0) Recusa(kVariasOrdens, mtError);
  // 4.
  if (!Q_Ordem_Compra_Entregue->Active())
    Reabre(Q_Ordem_Compra_Entregue, {{"SEQUENCIAL_NOTA_ENTRADA", gravada}});
  F_Nota_Entrada_Detalhe_Ordem_Novo->NovoRegistro(Q_Ordem_Compra_Entregue);
  // 5.
  PesoNota();
  EditaNota(n);
  Valor_Total(this);
  Grava();
  EditaNota(n);
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_ordemClick(TObject*) {
  if (!b_exclui_ordem->Enabled() || Vazio(Q_Ordem_Compra_Entregue)) return;
  F_Nota_Entrada_Detalhe_Ordem_Novo->ExcluiRegistro(Q_Ordem_Compra_Entregue);
}

}  // namespace vorta
