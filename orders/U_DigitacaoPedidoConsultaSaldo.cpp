/*
 * Shows the sales balance of one region or one sales team for the order list's company and date,
 * in a grid and as a printable report. The constructor prepares a query and a report for each of
 * the two cases, and FormShow picks one by the company's filter setting, binds it to the shared
 * data source and opens it. The print button follows the same stored setting, so the report reads
 * the query that fills the grid. Lista must be set before the form is shown, since the company,
 * date and search text come from it.
 */
#include "orders/U_DigitacaoPedidoConsultaSaldo.h"

#include "frame/BotoesToolBar.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Preview.h"
#include "orders/U_DigitacaoPedido.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The day is a half-open range, so rows match whatever time DATA carries. With 100 initially
// allocated, 20 reallocated in and 30 sold, ESTOQUE is 120 and DISPONIVEL 90. A product whose
// initial quantity is zero or null is left out even if stock was reallocated to it. USUARIO, DATA
// and REGIAO_VENDA repeat on every row because the report's header and footer read them from
// there.
constexpr const char* kSqlSaldoRegiao = R"sql(
SELECT USER USUARIO, DV.DATA,
       LPAD(RV.SEQUENCIAL_REGIAO_VENDA, 3, '0') || ' - ' || RV.NOME REGIAO_VENDA,
       SUBSTR(LPAD(PR.CODIGO_PRODUTO, 6, '0') || '-' || SUBSTR(PR.DESCRICAO, 1, 200), 1, 210)
         DESCRICAO_PRODUTO,
       NVL(DR.QUANTIDADE_INICIAL, 0) + NVL(DR.QUANTIDADE_REALOCADA, 0) ESTOQUE,
       NVL(DR.QUANTIDADE_VENDIDA, 0) VENDIDOS,
       NVL(DR.QUANTIDADE_INICIAL, 0) + NVL(DR.QUANTIDADE_REALOCADA, 0)
         - NVL(DR.QUANTIDADE_VENDIDA, 0) DISPONIVEL
  FROM VORTA_VEN.DISPONIBILIDADE_VENDA DV, VORTA_VEN.DISPONIBILIDADE_PRODUTO DP,
       VORTA_VEN.DISPONIBILIDADE_REGIAO DR, VORTA_FIN.REGIAO_VENDA RV, VORTA_VEN.PRODUTO PR
 WHERE DV.CODIGO_EMPRESA = :Codigo_Empresa
   AND DV.DATA >= TRUNC(:Data)
   AND DV.DATA < TRUNC(:Data) + 1
   AND DP.ID_DISPONIBILIDADE_VENDA = DV.ID_DISPONIBILIDADE_VENDA
   AND DR.ID_DISPONIBILIDADE_PRODUTO = DP.ID_DISPONIBILIDADE_PRODUTO
   AND DR.SEQUENCIAL_REGIAO_VENDA = :Regiao_Venda
   AND DR.QUANTIDADE_INICIAL > 0
   AND RV.SEQUENCIAL_REGIAO_VENDA = DR.SEQUENCIAL_REGIAO_VENDA
   AND PR.SEQUENCIAL_PRODUTO = DP.SEQUENCIAL_PRODUTO
 ORDER BY DESCRICAO_PRODUTO
)sql";

// The team is found by its code through EQUIPE_VENDA, not by its id. The product and quantity
// columns carry the same names as in the region query, because one set of grid columns and one
// report layout serve both; rename them in both places or in neither. Product codes are padded
// with zeros so that sorting the text puts 000042 before 000100.
constexpr const char* kSqlSaldoEquipe = R"sql(
SELECT USER USUARIO, DV.DATA,
       EV.CODIGO_EQUIPE_VENDA || ' - ' || EV.DESCRICAO EQUIPE_VENDA,
       SUBSTR(LPAD(PR.CODIGO_PRODUTO, 6, '0') || '-' || SUBSTR(PR.DESCRICAO, 1, 200), 1, 210)
         DESCRICAO_PRODUTO,
       NVL(DE.QUANTIDADE_INICIAL, 0) + NVL(DE.QUANTIDADE_REALOCADA, 0) ESTOQUE,
       NVL(DE.QUANTIDADE_VENDIDA, 0) VENDIDOS,
       NVL(DE.QUANTIDADE_INICIAL, 0) + NVL(DE.QUANTIDADE_REALOCADA, 0)
         - NVL(DE.QUANTIDADE_VENDIDA, 0) DISPONIVEL
  FROM VORTA_VEN.DISPONIBILIDADE_VENDA DV, VORTA_VEN.DISPONIBILIDADE_PRODUTO DP,
       VORTA_VEN.DISPONIBILIDADE_EQUIPE_VENDA DE, VORTA_VEN.EQUIPE_VENDA EV,
       VORTA_VEN.PRODUTO PR
 WHERE DV.CODIGO_EMPRESA = :Codigo_Empresa
   AND DV.DATA >= TRUNC(:Data)
   AND DV.DATA < TRUNC(:Data) + 1
   AND DP.ID_DISPONIBILIDADE_VENDA = DV.ID_DISPONIBILIDADE_VENDA
   AND DE.ID_DISPONIBILIDADE_PRODUTO = DP.ID_DISPONIBILIDADE_PRODUTO
   AND EV.ID_EQUIPE_VENDA = DE.ID_EQUIPE_VENDA
   AND EV.CODIGO_EQUIPE_VENDA = :Codigo_Equipe_Venda
   AND DE.QUANTIDADE_INICIAL > 0
   AND PR.SEQUENCIAL_PRODUTO = DP.SEQUENCIAL_PRODUTO
 ORDER BY DESCRICAO_PRODUTO
)sql";

}  // namespace

TF_DigitacaoPedidoConsultaSaldo::TF_DigitacaoPedidoConsultaSaldo(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Consulta Saldo Estoque";
  SpeedButton1 = BotaoToolBar(this, ToolBar1, "SpeedButton1", "&Imprime", "Imprime");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  Q_ConsultaEstoqueR = QueryDaTela(this, "Q_ConsultaEstoqueR", kSqlSaldoRegiao);
  Q_ConsultaEstoqueE = QueryDaTela(this, "Q_ConsultaEstoqueE", kSqlSaldoEquipe);
  // Left without a dataset here; FormShow attaches the query that applies.
  DS_ConsultaEstoque = make<TDataSource>(this, "DS_ConsultaEstoque");
  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1->Align = alClient;
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController.SetDataSource(DS_ConsultaEstoque);
  cxGrid1DBTableView1->OptionsData.Editing = false;
  // The first name of each pair must be a column of both queries; the second is only the heading.
  const std::pair<const char*, const char*> colunas[] = {{"DESCRICAO_PRODUTO", "Descrição Produto"},
                                                         {"ESTOQUE", "Alocado "},
                                                         {"VENDIDOS", "Vendidos"},
                                                         {"DISPONIVEL", "Saldo p/ Venda"}};
  for (const auto& [campo, titulo] : colunas) {
    TcxGridDBColumn* col = cxGrid1DBTableView1->CreateColumn();
    col->Caption = titulo;
    col->DataBinding.FieldName = campo;
  }
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  // Built after the queries, since each report's pipeline is constructed on one of them.
  RB_RelatorioR =
      Relatorio(Q_ConsultaEstoqueR, "RB_RelatorioR", "Região de Venda:", "REGIAO_VENDA");
  RB_RelatorioE =
      Relatorio(Q_ConsultaEstoqueE, "RB_RelatorioE", "Equipe de Venda:", "EQUIPE_VENDA");
}

// Defined here and not in the header, where TBandedReport and TDataSetPipeline are only declared:
// unique_ptr needs the complete types to delete them.
TF_DigitacaoPedidoConsultaSaldo::~TF_DigitacaoPedidoConsultaSaldo() = default;

// Builds the one layout both reports share; only the query, the name and the filter caption and
// field differ. The form keeps the pipeline, while the returned report holds just a raw pointer to
// it.
std::unique_ptr<TBandedReport> TF_DigitacaoPedidoConsultaSaldo::Relatorio(TQuery* Consulta,
                                                                          const char* Nome,
                                                                          const char* RotuloFiltro,
                                                                          const char* CampoFiltro) {
  // Stored by unique_ptr so that a pipeline keeps its address when the vector grows for the second
  // report.
  pipelines_.push_back(std::make_unique<TDataSetPipeline>(*Consulta));
  auto r = std::make_unique<TBandedReport>();
  r->Name = Nome;
  r->Title = "Saldo Estoque";
  r->DataPipeline = pipelines_.back().get();
  TReportBand& cabecalho = r->PageHeaderBand();
  cabecalho.Height = 34;
  // BeforePrint keeps this address, so the band must not move its items as more are added.
  TReportItem* logo = &cabecalho.Add(TItemKind::Image, "ppImageLogo", 0, 0, 30, 18);
  // The logo is read once, however often the report is previewed.
  auto lido = std::make_shared<bool>(false);
  // Shared between the report's handler and the detail band's, and on the heap because both
  // outlive this call.
  auto cinza = std::make_shared<bool>(false);  // the last row's background
  r->BeforePrint = [logo, lido, cinza] {
    *cinza = false;
    // The flag is set before the attempt, so a logo that failed to load is not tried again on
    // later previews either.
    if (*lido || !logo->Visible) return;
    *lido = true;
    try {
      // A null image leaves the item without a picture.
      if (std::unique_ptr<RgbImage> imagem = LogotipoEmpresa()) logo->Picture = *imagem;
    } catch (const std::exception&) {
      // A report without its logo still tells the balance.
    }
  };
  cabecalho.AddLabel("ppLabelTitulo", "Saldo Estoque", 70, 2, 60).Font.Bold = true;
  cabecalho.AddLabel("ppLabelFiltro", RotuloFiltro, 35, 12, 35).Font.Bold = true;
  cabecalho.AddDBText("ppDBTextFiltro", CampoFiltro, 71, 12, 100);
  cabecalho.AddLabel("ppLabelData", "Data:", 35, 18, 35).Font.Bold = true;
  cabecalho.AddDBText("ppDBTextData", "DATA", 71, 18, 40).DisplayFormat = "dd/mm/yyyy";
  cabecalho.AddLabel("ppLabelProduto", "Produto", 0, 27, 100).Font.Bold = true;
  cabecalho.AddLabel("ppLabelAlocado", "Alocado", 110, 27, 25).Font.Bold = true;
  cabecalho.AddLabel("ppLabelVendido", "Vendido", 137, 27, 25).Font.Bold = true;
  cabecalho.AddLabel("ppLabelSaldo", "Saldo para Venda", 164, 27, 33).Font.Bold = true;
  TReportBand& detalhe = r->DetailBand();
  // The same height as the background shape, so the row colours meet without a gap.
  detalhe.Height = 5;
  // Rows alternate a light grey and white background, from grey.
  TReportItem* fundo = &detalhe.Add(TItemKind::Shape, "ppShapeFundo", 0, 0, r->PrintableWidth(), 5);
  fundo->Filled = true;
  fundo->Weight = 0;
  // The flag flips before the colour is chosen: it is false when printing starts, becomes true for
  // the first row, which is grey, and false for the second, which is white. Without the reset in
  // the report's BeforePrint, a second preview after an odd number of rows would begin on white.
  detalhe.BeforePrint = [fundo, cinza] {
    *cinza = !*cinza;
    fundo->Fill = *cinza ? Rgb{219, 219, 219} : Rgb{255, 255, 255};  // 14408667, white
  };
  detalhe.AddDBText("ppDBTextProduto", "DESCRICAO_PRODUTO", 0, 0, 108);
  // The left positions 110, 137 and 164 repeat those of the header labels; move a column in both
  // bands.
  detalhe.AddDBText("ppDBTextAlocado", "ESTOQUE", 110, 0, 25).DisplayFormat = ",0.000";
  detalhe.AddDBText("ppDBTextVendido", "VENDIDOS", 137, 0, 25).DisplayFormat = ",0.000";
  detalhe.AddDBText("ppDBTextSaldo", "DISPONIVEL", 164, 0, 33).DisplayFormat = ",0.000";
  TReportBand& rodape = r->PageFooterBand();
  rodape.Height = 8;
  rodape.AddLabel("ppLabelSistema", "Vorta - Sistemas Corporativos - RB", 0, 2, 70);
  rodape.AddLabel("ppLabelEmissao", "Emissão:", 75, 2, 18);
  rodape.AddSystemVar("ppSystemVarEmissao", TSystemVar::PrintDateTime, 93, 2, 35);
  rodape.AddLabel("ppLabelPagina", "Pag.:", 130, 2, 10);
  rodape.AddSystemVar("ppSystemVarPagina", TSystemVar::PageNo, 140, 2, 10);
  rodape.AddLabel("ppLabelUsuario", "Usuário:", 152, 2, 16);
  rodape.AddDBText("ppDBTextUsuario", "USUARIO", 168, 2, 29);
  return r;
}

void TF_DigitacaoPedidoConsultaSaldo::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  const Variant empresa = Lista->ComboEmpresa->KeyValue();
  // Kept in the member because SpeedButton1Click decides by it later. With a value other than R or
  // E no query is opened and the print button does nothing.
  vFiltro_digitacao_pedido =
      BuscaValorCampo("VORTA_VEN.PARAMETROS", "FILTRO_DIGITACAO_PEDIDO", "CODIGO_EMPRESA", empresa)
          .AsString();
  // Taken from the date box itself, not from the parameter the last search bound.
  const TDateTime data = StrToDate(Lista->Data->Text());
  if (vFiltro_digitacao_pedido == "R") {
    DS_ConsultaEstoque->SetDataSet(Q_ConsultaEstoqueR);
    Q_ConsultaEstoqueR->Close();
    Q_ConsultaEstoqueR->ParamByName("Codigo_Empresa").SetValue(empresa);
    Q_ConsultaEstoqueR->ParamByName("Data").SetAsDate(data);
    // RegVenda gives "0" when the list is not searched by region, and text that is no integer also
    // becomes 0: "12" looks up region 12, "SUL" region 0.
    Q_ConsultaEstoqueR->ParamByName("Regiao_Venda")
        .SetValue(Variant(StrToIntDef(Lista->RegVenda(), 0)));
    Q_ConsultaEstoqueR->Open();
  } else if (vFiltro_digitacao_pedido == "E") {
    DS_ConsultaEstoque->SetDataSet(Q_ConsultaEstoqueE);
    Q_ConsultaEstoqueE->Close();
    Q_ConsultaEstoqueE->ParamByName("Codigo_Empresa").SetValue(empresa);
    Q_ConsultaEstoqueE->ParamByName("Data").SetAsDate(data);
    // Team codes are bound as text, without the numeric conversion regions get; "0" arrives when
    // the search is not by team.
    Q_ConsultaEstoqueE->ParamByName("Codigo_Equipe_Venda").SetValue(Variant(Lista->EqpVenda()));
    Q_ConsultaEstoqueE->Open();
  }
}

void TF_DigitacaoPedidoConsultaSaldo::SpeedButton1Click(TObject*) {
  TBandedReport* relatorio = vFiltro_digitacao_pedido == "R"   ? RB_RelatorioR.get()
                             : vFiltro_digitacao_pedido == "E" ? RB_RelatorioE.get()
                                                               : nullptr;
  if (!relatorio) return;
  VisualizaRelatorio(*relatorio);
}

}  // namespace vorta
