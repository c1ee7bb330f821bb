/*
 * Shows the card steps of one sales order in a read-only grid. The constructor builds the query,
 * its data source and the grid columns but loads nothing. SetSequencialPedido stores the order,
 * and FormShow binds it and opens the query, so the order must be set before the form is shown.
 * Opening the query in turn triggers the formatting of the amount column.
 */
#include "integrations/checkout/U_HistoricoTransacaoPagamento.h"

#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

namespace {

// The outer join on the reason keeps steps whose code is null or has no registered meaning, with
// an empty MOTIVO. A status outside 1 to 7, null included, falls to 'Chargeback', while an unknown
// OPERACAO shows blank. A new kind written to the history needs its own pair here.
const char* const kSqlHistoricoTransacaoPagamento = R"sql(
SELECT DECODE(H.OPERACAO, 'A', 'Pré-Autorização Crédito', 'C', 'Cancelamento',
              'P', 'Consulta Pré-Autorização', 'F', 'Consulta Faturamento',
              'V', 'Captura de Valor', '') OPERACAO,
       H.DATA, H.DATA_EVENTO, H.VIGENCIA_AUTORIZACAO, H.VALOR,
       DECODE(H.STATUS, 1, 'Pendente', 2, 'Pago', 3, 'Negado', 4, 'Expirado', 5, 'Cancelado',
              6, 'Não Finalizado', 7, 'Autorizado', 'Chargeback') STATUS,
       M.SIGNIFICADO MOTIVO
  FROM VORTA_VEN.HISTORICO_TRANSACAO_CARTAO H, VORTA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO M
 WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND M.CODIGO_RESPOSTA (+) = H.MOTIVO
 ORDER BY H.DATA, H.DATA_EVENTO
)sql";

}  // namespace

TF_HistoricoTransacaoPagamento::TF_HistoricoTransacaoPagamento(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Histórico Transação Pagamento";
  Width = 886;
  Height = 314;
  Q_HistoricoTransacaoPagamento =
      QueryDaTela(this, "Q_HistoricoTransacaoPagamento", kSqlHistoricoTransacaoPagamento);
  // Goes through the virtual method, so a derived form can change the formatting by overriding it.
  Q_HistoricoTransacaoPagamento->AfterOpen = [this](TDataSet& d) {
    Q_HistoricoTransacaoPagamentoAfterOpen(d);
  };
  DS_HistoricoTransacaoPagamento =
      FonteDe(this, "DS_HistoricoTransacaoPagamento", Q_HistoricoTransacaoPagamento);
  cxGridTransacao = make<TcxGrid>(this, "cxGridTransacao", this);
  cxGridTransacao->Align = alClient;
  cxGridTransacaoDBTV = make<TcxGridDBTableView>(this, "cxGridTransacaoDBTV");
  cxGridTransacaoDBTV->DataController.SetDataSource(DS_HistoricoTransacaoPagamento);
  cxGridTransacaoDBTV->OptionsView.ColumnAutoWidth = true;
  cxGridTransacaoDBTV->OptionsView.GroupByBox = false;
  cxGridTransacao->AddLevel(cxGridTransacaoDBTV);
  // A Largura of 0 means no width of its own, and the column is left to the grid's automatic
  // sizing.
  struct Coluna {
    const char *Campo, *Titulo;
    int Largura;
  };
  for (const Coluna& c :
       {Coluna{"OPERACAO", "Operação", 0}, Coluna{"DATA", "Data", 0},
        Coluna{"DATA_EVENTO", "Data Evento", 0}, Coluna{"VIGENCIA_AUTORIZACAO", "Vigência", 0},
        Coluna{"VALOR", "Valor", 0}, Coluna{"STATUS", "Status", 85},
        Coluna{"MOTIVO", "Motivo", 190}}) {
    // Names the column after its field, as in "colVALOR".
    TcxGridDBColumn* coluna = cxGridTransacaoDBTV->CreateColumn(std::string("col") + c.Campo);
    coluna->DataBinding.FieldName = c.Campo;
    coluna->Caption = c.Titulo;
    if (c.Largura) coluna->Width = c.Largura;
    coluna->Options.Editing = false;
    coluna->Properties.ReadOnly = true;
  }
}

// Does not reload by itself: a form already on screen keeps the old order until FormShow runs
// again.
void TF_HistoricoTransacaoPagamento::SetSequencialPedido(double ASequencialPedido) {
  VSequencialPedido = ASequencialPedido;
}

void TF_HistoricoTransacaoPagamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Closed first so that showing the form again reruns the query with the current order and picks
  // up new steps.
  Q_HistoricoTransacaoPagamento->Close();
  Q_HistoricoTransacaoPagamento->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(Variant(VSequencialPedido));
  Q_HistoricoTransacaoPagamento->Open();
}

void TF_HistoricoTransacaoPagamento::Q_HistoricoTransacaoPagamentoAfterOpen(TDataSet& DataSet) {
  // Done after opening, when the dataset's fields exist. The mask gives a thousands separator and
  // two decimals, and 0 shows as 0.00.
  DataSet.FieldByName("VALOR")->DisplayFormat = ",0.00";
}

}  // namespace vorta
