/*
 * Lists the boxes of a romaneio's orders in a read-only grid, grouped by order and then by
 * product. The constructor builds the query, its data source and the grid but opens nothing;
 * AbreRemessa then has to be called with the romaneio's key, which it hands to the query before
 * opening it. The footer sums the boxes in the grid, while the overall weight and the average come
 * from the database on each row.
 */
#include "invoicing/U_Faturamento_Detalhe_Romaneio_Remessa.h"

#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"

namespace vorta {

namespace {

// Every box of the romaneio's orders. The totals ride on every row: the
// weight, the units and the average weight per unit (0 without units).
constexpr const char* kSqlRemessa = R"sql(
SELECT L.ID_ITEM_PEDIDO_LOTE, PD.NUMERO_PEDIDO PEDIDO,
       PR.CODIGO_PRODUTO || ' - ' || PR.DESCRICAO PRODUTO,
       1 QUANTIDADE, L.PESO, L.NUMERO_CAIXA, L.DATA_PRODUCAO, L.ID_LOTE,
       T.PESO_TOTAL, T.QUANTIDADE_TOTAL,
       DECODE(NVL(T.QUANTIDADE_TOTAL, 0), 0, 0, T.PESO_TOTAL / T.QUANTIDADE_TOTAL) PESO_MEDIO
  FROM VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD,
       VORTA_VEN.PRODUTO PR,
       (SELECT SUM(NVL(L2.PESO, 0)) PESO_TOTAL, SUM(NVL(L2.QUANTIDADE, 0)) QUANTIDADE_TOTAL
          FROM VORTA_VEN.ITEM_PEDIDO_LOTE L2, VORTA_VEN.ITEM_PEDIDO IP2,
               VORTA_VEN.PEDIDO PD2
         WHERE IP2.SEQUENCIAL_ITEM_PEDIDO = L2.SEQUENCIAL_ITEM_PEDIDO
           AND PD2.SEQUENCIAL_PEDIDO = IP2.SEQUENCIAL_PEDIDO
           AND PD2.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) T
 WHERE IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
   AND PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY PD.NUMERO_PEDIDO, PR.CODIGO_PRODUTO, L.ID_ITEM_PEDIDO_LOTE DESC
)sql";

// Names the column "grdRemessa" plus the field, as in "grdRemessaPESO", and returns it so that the
// caller can still make it a group.
TcxGridDBColumn* ColunaRemessa(TcxGridDBTableView* view, const std::string& campo,
                               const std::string& titulo) {
  TcxGridDBColumn* c = view->CreateColumn("grdRemessa" + campo);
  c->DataBinding.FieldName = campo;
  c->Caption = titulo;
  c->Options.Editing = false;
  return c;
}

}  // namespace

TF_Faturamento_Detalhe_Romaneio_Remessa::TF_Faturamento_Detalhe_Romaneio_Remessa(TComponent* owner)
    : TF_Single_Form(owner) {
  Caption = "Detalhes Pedidos Remessa Armazenagem";
  Q_Remessa = QueryDaTela(this, "Q_Remessa", kSqlRemessa);
  DS_Remessa = FonteDe(this, "DS_Remessa", Q_Remessa);
  grdRemessa = make<TcxGrid>(this, "grdRemessa", this);
  grdRemessa->Align = alClient;
  grdRemessaDBTableView1 = make<TcxGridDBTableView>(this, "grdRemessaDBTableView1");
  TcxGridDBTableView* v = grdRemessaDBTableView1;
  v->DataController.SetDataSource(DS_Remessa);
  v->OptionsData.Editing = false;
  v->OptionsView.Footer = true;
  grdRemessa->AddLevel(v);
  // Index 0 is the outer group and 1 the inner one: products are gathered within their order.
  ColunaRemessa(v, "PEDIDO", "Pedido")->SetGroupIndex(0);
  ColunaRemessa(v, "PRODUTO", "Produto")->SetGroupIndex(1);
  ColunaRemessa(v, "QUANTIDADE", "Quantidade");
  ColunaRemessa(v, "PESO", "Peso");
  ColunaRemessa(v, "NUMERO_CAIXA", "Número Caixa");
  ColunaRemessa(v, "DATA_PRODUCAO", "Data Produção");
  ColunaRemessa(v, "ID_LOTE", "Código Barra");
  // QUANTIDADE is 1 on each row, so its sum counts boxes. PESO_MEDIO instead divides by the stored
  // units: boxes of 10 and 14 holding 4 units in all give a footer of 2 boxes and 24, and an
  // average of 6.
  v->DataController.FooterSummaryItems.push_back({"QUANTIDADE", skSum, "0"});
  v->DataController.FooterSummaryItems.push_back({"PESO", skSum, ",0.000"});
}

// Can be called again for another romaneio: the query is closed before its parameter changes, and
// the formats are set again after the opening.
void TF_Faturamento_Detalhe_Romaneio_Remessa::AbreRemessa(double SequencialRomaneio) {
  Q_Remessa->Close();
  Q_Remessa->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(SequencialRomaneio);
  Q_Remessa->Open();
  Q_Remessa->FieldByName("PESO")->DisplayFormat = "0.000";
  for (const char* total : {"PESO_TOTAL", "PESO_MEDIO"})
    Q_Remessa->FieldByName(total)->DisplayFormat = ",0.000";
}

}  // namespace vorta
