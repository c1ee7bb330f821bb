/*
 * Offers the single boxes of the item's product and reserves the ticked ones, one inserted row per
 * box. The shared list of available boxes is wrapped in an outer SELECT that adds the tick column;
 * the base dialog opens, searches and marks it, and B_GravaClick gives the base's Reserva the loop
 * that writes.
 */
#include "orders/U_DigitacaoPedidoDetalheReservaCaixa.h"

#include "frame/Rotinas.h"
#include "frame/RotinasNovaQuery.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedidoDetalheReservaPallet.h"

namespace vorta {

namespace {

constexpr const char* kSqlInsereReservaCaixa = R"sql(
INSERT INTO VORTA_VEN.ITEM_RESERVA_CAIXA
  (ID_ITEM_RESERVA_CAIXA, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, DATA_RESERVA, USUARIO_RESERVA)
VALUES
  (VORTA_VEN.SQ_ITEM_RESERVA_CAIXA.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, :ID_LOTE_ENTRADA, SYSDATE,
   USER)
)sql";

// The boxes offered, each unselected at first.
constexpr const char* kSqlSelecaoCaixasInicio = R"sql(
SELECT 0 SELECIONADO, T.* FROM (
)sql";
// Closing the list under the alias T lets the search append its WHERE on T.NUMERO_CAIXA after it.
constexpr const char* kSqlSelecaoCaixasFim = R"sql() T
)sql";

}  // namespace

TF_DigitacaoPedidoDetalheReservaCaixa::TF_DigitacaoPedidoDetalheReservaCaixa(TComponent* owner)
    : TDialogoReserva(
          owner, "Detalhe - Seleção de Caixas", "&Pesquisar Caixa", "T.NUMERO_CAIXA",
          kSqlSelecaoCaixasInicio + std::string(kSqlCaixasDisponiveis) + kSqlSelecaoCaixasFim) {
  // The base constructor has already made the tick column, so these follow it, and with editing
  // off the tick stays the only column the clerk can change.
  for (auto [campo, titulo] : {std::pair{"NUMERO_CAIXA", "Caixa"},
                               {"ID_PALLET", "Pallet"},
                               {"CAMARA", "Câmara"},
                               {"ENDERECO", "Endereço"},
                               {"DATA_PRODUCAO", "Data Produção"},
                               {"DATA_VALIDADE", " Data Validade"}}) {
    TcxGridDBColumn* c = cxGridSelecaoDBTV->CreateColumn();
    c->Caption = titulo;
    c->DataBinding.FieldName = campo;
    c->Options.Editing = false;
  }
  cxGridSelecaoDBTV->GetColumnByFieldName("DATA_PRODUCAO")->SetSortOrder(soAscending);
  cxGridSelecaoDBTV->GetColumnByFieldName("ENDERECO")->SetSortOrder(soAscending);
}

// Every marked box is held back for the item, also beyond its quantity:
// the clerk reserves the boxes the customer asked for by number.
void TF_DigitacaoPedidoDetalheReservaCaixa::B_GravaClick(TObject*) {
  Reserva("Deseja incluir as Caixas selecionados na reserva?", [this] {
    const Variant item = Item()->MainTable->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant();
    // The walk goes over the query, not the grid, and skips rows whose tick is not 1. With 3 of 40
    // boxes ticked, 3 rows are inserted; with none ticked nothing is written and the dialog still
    // closes.
    for (Q_Selecao->First(); !Q_Selecao->Eof(); Q_Selecao->Next()) {
      if (ValorOuZero(Q_Selecao->FieldByName("SELECIONADO")->AsVariant()) != 1) continue;
      Owned<TQuery> q = NovaQuery(kSqlInsereReservaCaixa);
      q->ParamByName("SEQUENCIAL_ITEM_PEDIDO").SetValue(item);
      q->ParamByName("ID_LOTE_ENTRADA")
          .SetValue(Q_Selecao->FieldByName("ID_LOTE_ENTRADA")->AsVariant());
      q->ExecSQL();
    }
  });
}

}  // namespace vorta
