/*
 * Shows the orders of a romaneio and of those grouped under it, and lets a shipped order go back
 * to shipping. FormShow reads the invoicing mode and decides whether the return button exists for
 * the clerk; Q_PedidoAfterScroll then enables it for the focused order. The button handler clears
 * the order's shipped flag with a block that commits by itself, then reopens the list on the same
 * order. Q_Pedido is expected to be open before the screen is shown.
 */
#include "invoicing/U_Faturamento_Detalhe.h"

#include "frame/BotoesToolBar.h"
#include "frame/FonteDados.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// Cleared by the destructor when it still points to the instance being destroyed.
TF_Faturamento_Detalhe* F_Faturamento_Detalhe = nullptr;

namespace {

// The block commits its own work at once, whatever transaction is open.
const char* const kVoltaExpedicao = R"sql(
BEGIN
  UPDATE /*PRG #7843*/ vorta_ven.pedido SET expedido = 0
   WHERE sequencial_pedido = :sequencial_pedido;
  COMMIT;
END;
)sql";

// NVL makes a romaneio without a master its own master, so the parameter finds the romaneio itself
// and those grouped under it. The outer joins keep orders whose client or agent is not found.
// Sorting by loading order first mixes the grouped romaneios into one loading sequence.
const char* const kPedidoFaturamentoDetalhe = R"sql(
SELECT RO.SEQUENCIAL_ROMANEIO, PD.NUMERO_PEDIDO, PD.SEQUENCIAL_PEDIDO,
       PD.ORDEM_CARREGAMENTO, PD.DATA_EMISSAO, PD.DATA_CHEGADA, PD.CODIGO_CLIENTE,
       CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, PD.CODIGO_REPRESENTANTE,
       RE.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, PD.SITUACAO, PD.EXPEDIDO,
       DECODE(PD.SITUACAO, 'A', 'ABERTO', 'E', 'EXPEDIDO', 'F', 'FATURADO',
              'CA', 'CANCELADO') SITUACAO_PEDIDO
  FROM VORTA_VEN.ROMANEIO RO, VORTA_VEN.PEDIDO PD, VORTA_FIN.CLIENTE CL,
       VORTA_FIN.REPRESENTANTE RE
 WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :sequencial_romaneio
   AND CL.CODIGO_CLIENTE (+) = PD.CODIGO_CLIENTE
   AND RE.CODIGO_REPRESENTANTE (+) = PD.CODIGO_REPRESENTANTE
 ORDER BY PD.ORDEM_CARREGAMENTO, RO.SEQUENCIAL_ROMANEIO, PD.SEQUENCIAL_PEDIDO
)sql";

}  // namespace

TF_Faturamento_Detalhe::TF_Faturamento_Detalhe(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Detalhe do Romaneio";
  b_VoltarExpedicao = BotaoPlano(this, ToolBar1, "b_VoltarExpedicao", "&Voltar para Expedição",
                                 &TF_Faturamento_Detalhe::b_VoltarExpedicaoClick);
  b_VoltarExpedicao->Hint = "Continuar Expedição";
  b_VoltarExpedicao->ShowHint = true;

  Q_Pedido = QueryDaTela(this, "Q_Pedido", kPedidoFaturamentoDetalhe);
  // The same handler serves scrolling and opening, so the button is right for the first row too,
  // also after the list is reopened.
  Q_Pedido->AfterScroll = [this](TDataSet& ds) { Q_PedidoAfterScroll(ds); };
  Q_Pedido->AfterOpen = [this](TDataSet& ds) { Q_PedidoAfterScroll(ds); };
  DS_Pedido = FonteDe(this, "DS_Pedido", Q_Pedido);

  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1->Align = alClient;
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController.SetDataSource(DS_Pedido);
  cxGrid1DBTableView1->OptionsData.Editing = false;
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  struct Coluna {
    const char* campo;
    const char* titulo;
  };
  for (const Coluna& c :
       {Coluna{"SEQUENCIAL_ROMANEIO", "Romaneio"}, Coluna{"NUMERO_PEDIDO", "Número Pedido"},
        Coluna{"ORDEM_CARREGAMENTO", "Sequência"}, Coluna{"DATA_EMISSAO", "Data Emissão"},
        Coluna{"DATA_CHEGADA", "Data Chegada"}, Coluna{"CODIGO_CLIENTE", "Cliente"},
        Coluna{"RAZAO_SOCIAL_CLIENTE", "Razão Social"}, Coluna{"CODIGO_REPRESENTANTE", "Agente"},
        Coluna{"RAZAO_SOCIAL_REPRESENTANTE", "Razão Social"},
        Coluna{"SITUACAO_PEDIDO", "Situação"}}) {
    auto* coluna = cxGrid1DBTableView1->CreateColumn(std::string("cxGrid1DBTableView1") + c.campo);
    coluna->DataBinding.FieldName = c.campo;
    coluna->Caption = c.titulo;
  }
}

TF_Faturamento_Detalhe::~TF_Faturamento_Detalhe() {
  // Another instance may have taken the pointer; then it is left alone.
  if (F_Faturamento_Detalhe == this) F_Faturamento_Detalhe = nullptr;
}

void TF_Faturamento_Detalhe::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  // A setting that is absent gives an empty mode, which hides the button just like a mode other
  // than "P".
  Variant forma = ValorConfiguracao("forma_faturamento");
  v_forma_faturamento = forma.IsNull() ? "" : forma.AsString();
  b_VoltarExpedicao->SetVisible(v_forma_faturamento == "P");
  // Called by hand because the query was opened while the button's visibility was not yet decided,
  // and the handler does nothing while the button is hidden.
  Q_PedidoAfterScroll(*Q_Pedido);
}

// Enables the button for a shipped order whose situation is not "C". An empty or closed list is
// tested first, since there is no row whose fields could be read.
void TF_Faturamento_Detalhe::Q_PedidoAfterScroll(TDataSet&) {
  if (!b_VoltarExpedicao->Visible()) return;
  if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) {
    b_VoltarExpedicao->SetEnabled(false);
    return;
  }
  if (Q_Pedido->FieldByName("SITUACAO")->AsString() == "C")
    b_VoltarExpedicao->SetEnabled(false);
  else
    b_VoltarExpedicao->SetEnabled(Q_Pedido->FieldByName("EXPEDIDO")->AsFloat() != 0);
}

void TF_Faturamento_Detalhe::b_VoltarExpedicaoClick(TObject*) {
  if (Q_Pedido->FieldByName("SITUACAO")->AsString() == "F") {
    Recusa(
        "ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para "
        "expedição.!",
        mtInformation);
  }
  // Taken before the list is closed: it is the parameter of the block and afterwards the key that
  // brings the cursor back to the same order.
  Variant pedido = Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  auto bloco = NovaQuery(kVoltaExpedicao);
  bloco->ParamByName("sequencial_pedido").SetValue(pedido);
  bloco->ExecSQL();
  Q_Pedido->Close();
  Q_Pedido->Open();
  Q_Pedido->Locate("SEQUENCIAL_PEDIDO", pedido);
}

}  // namespace vorta
