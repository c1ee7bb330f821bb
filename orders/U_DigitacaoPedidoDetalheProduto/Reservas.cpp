// The stock an item holds back for itself: whole pallets, each with a
// reserved quantity, and single boxes. The group " Reservas " lists them and
// what the item still misses; its buttons open the selection dialogs and
// delete a reservation. Reservations are rows of their own, written and
// deleted at once.
#include "frame/RotinasNumeros.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "orders/U_DigitacaoPedidoDetalheReservaPallet.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

constexpr const char* kSqlExcluiReservaPallet = R"sql(
DELETE FROM VORTA_VEN.ITEM_RESERVA_PALLET WHERE ID_ITEM_RESERVA_PALLET = :ID
)sql";

constexpr const char* kSqlExcluiReservaCaixa = R"sql(
DELETE FROM VORTA_VEN.ITEM_RESERVA_CAIXA WHERE ID_ITEM_RESERVA_CAIXA = :ID
)sql";

void Reabre(TQuery* q, TQuery* item) {
  q->Close();
  q->ParamByName("SEQUENCIAL_ITEM_PEDIDO")
      .SetValue(item->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant());
  q->Open();
}

}  // namespace

void TF_DigitacaoPedidoDetalheProduto::AtualizaDadosReserva() {
  for (TQuery* q : {Q_ReservaPallet, Q_ReservaCaixa, Q_Reserva}) Reabre(q, MainTable);
  const double total = Arredonda(0, Num(MainTable, "QUANTIDADE"));
  const double faltam = total - Arredonda(0, Num(Q_Reserva, "TOTAL_RESERVA"));
  lblFaltam->Caption = faltam >= 1 ? FormatFloat("00", faltam) : "0";
  lblTotalItem->Caption = FormatFloat("00", total);
}

// The reservations name the stored item: a new item is saved first, so
// that none is left behind for an item that is never saved.
template <class Dialogo>
static void AbreReserva(TF_DigitacaoPedidoDetalheProduto& f, const char* nome) {
  Dialogo* dialogo = make<Dialogo>(&f, nome);
  if (f.MainTable->State() == dsInsert) {
    f.Grava();
    f.MainTable->Edit();
  }
  dialogo->Abre(Num(f.MainTable, "SEQUENCIAL_PRODUTO"));
  dialogo->ShowModal();
}

void TF_DigitacaoPedidoDetalheProduto::btnReservaPalletClick(TObject*) {
  AbreReserva<TF_DigitacaoPedidoDetalheReservaPallet>(*this,
                                                      "F_DigitacaoPedidoDetalheReservaPallet");
}

void TF_DigitacaoPedidoDetalheProduto::btnReservaCaixaClick(TObject*) {
  AbreReserva<TF_DigitacaoPedidoDetalheReservaCaixa>(*this, "F_DigitacaoPedidoDetalheReservaCaixa");
}

void TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaPalletClick(TObject*) {
  if (!Q_ReservaPallet->Active() || Q_ReservaPallet->IsEmpty()) return;
  if (MessageDlg("Deseja excluir o Pallet da reserva?", mtConfirmation, mbYesNo) != mrYes) return;
  Executa(kSqlExcluiReservaPallet,
          {{"ID", Q_ReservaPallet->FieldByName("ID_ITEM_RESERVA_PALLET")->AsVariant()}});
  AtualizaDadosReserva();
}

void TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaCaixaClick(TObject*) {
  if (!Q_ReservaCaixa->Active() || Q_ReservaCaixa->IsEmpty()) return;
  if (MessageDlg("Deseja excluir a Caixa da reserva?", mtConfirmation, mbYesNo) != mrYes) return;
  Executa(kSqlExcluiReservaCaixa,
          {{"ID", Q_ReservaCaixa->FieldByName("ID_ITEM_RESERVA_CAIXA")->AsVariant()}});
  AtualizaDadosReserva();
}

}  // namespace vorta
