/*
 * Lists the orders of a romaneio and starts its invoicing on the main invoicing screen.
 * AbrePedidos must run first: it loads the list and keeps the number that B_FaturarClick later
 * hands to F_Faturamento. After invoicing the list is read again and the dialog closes through its
 * exit button.
 */
#include "invoicing/U_Faturamento_Consulta_Pedidos.h"

#include "frame/BotoesToolBar.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "invoicing/U_Faturamento.h"
#include "platform/core/Exceptions.h"

namespace vorta {

TF_Faturamento_Consulta_Pedidos* F_Faturamento_Consulta_Pedidos = nullptr;

namespace {

// A romaneio without a master counts as its own master. With :romaneio = 50 the list holds the
// orders of 50 and of the romaneios whose master is 50. The outer joins keep an order whose
// category, client or agent is not found.
const char* const kPedidosPedidos = R"sql(
SELECT /*PRG# 4405*/ PD.SEQUENCIAL_PEDIDO, PD.NUMERO_PEDIDO, CP.DESCRICAO CATEGORIA,
       PD.CODIGO_CLIENTE, CL.RAZAO_SOCIAL, PD.DATA_EMISSAO, RE.RAZAO_SOCIAL AGENTE,
       DECODE(PD.SITUACAO, 'P', 'Pendente', 'A', 'Aprovado', 'F', 'Faturado',
              'C', 'Cancelado', 'R', 'Reprovado') SITUACAO
  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO, VORTA_VEN.CATEGORIA_PEDIDO CP,
       VORTA_FIN.CLIENTE CL, VORTA_FIN.REPRESENTANTE RE
 WHERE RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO
   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :romaneio
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = PD.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CL.CODIGO_CLIENTE (+) = PD.CODIGO_CLIENTE
   AND RE.CODIGO_REPRESENTANTE (+) = PD.CODIGO_REPRESENTANTE
 ORDER BY PD.NUMERO_PEDIDO
)sql";

}  // namespace

TF_Faturamento_Consulta_Pedidos::TF_Faturamento_Consulta_Pedidos(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Pedidos";
  B_Faturar = BotaoPlano(this, ToolBar1, "B_Faturar", "&Faturar",
                         &TF_Faturamento_Consulta_Pedidos::B_FaturarClick);
  B_Faturar->Hint = "Faturar Romaneio e gerar as Notas Fiscais";
  B_Faturar->ShowHint = true;

  Q_Pedidos = QueryDaTela(this, "Q_Pedidos", kPedidosPedidos);
  DS_Pedidos = FonteDe(this, "DS_Pedidos", Q_Pedidos);

  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1->Align = alClient;
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController.SetDataSource(DS_Pedidos);
  cxGrid1DBTableView1->OptionsData.Editing = false;
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  auto coluna = [this](const char* campo, const char* titulo) {
    auto* c = cxGrid1DBTableView1->CreateColumn(std::string("cxGrid1DBTableView1") + campo);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
  };
  coluna("NUMERO_PEDIDO", "Pedidos");
  coluna("CATEGORIA", "Categoria");
  coluna("CODIGO_CLIENTE", "Cliente");
  coluna("RAZAO_SOCIAL", "Razão Social");
  coluna("DATA_EMISSAO", "Emissão");
  coluna("AGENTE", "Agente");
  coluna("SITUACAO", "Situação");
}

TF_Faturamento_Consulta_Pedidos::~TF_Faturamento_Consulta_Pedidos() {
  if (F_Faturamento_Consulta_Pedidos == this) F_Faturamento_Consulta_Pedidos = nullptr;
}

// The number is kept besides being bound to the query, because B_FaturarClick needs it to position
// the invoicing screen.
void TF_Faturamento_Consulta_Pedidos::AbrePedidos(double Romaneio) {
  romaneio_ = Romaneio;
  Q_Pedidos->Close();
  Q_Pedidos->ParamByName("romaneio").SetAsFloat(Romaneio);
  Q_Pedidos->Open();
}

// The invoicing itself belongs to F_Faturamento, so that screen must exist. The positioning comes
// before faturar(), which takes no argument and so cannot be told which romaneio is meant.
void TF_Faturamento_Consulta_Pedidos::B_FaturarClick(TObject*) {
  if (!F_Faturamento) throw Exception("Tela de faturamento não está aberta.");
  F_Faturamento->PosicionaRomaneioAFaturar(romaneio_);
  F_Faturamento->faturar();
  // The parameter keeps its value across the close, so the same romaneio is read again.
  Q_Pedidos->Close();
  Q_Pedidos->Open();
  B_Sair->Click();
}

}  // namespace vorta
