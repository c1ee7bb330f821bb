/*
 * Shows the accounting inconsistencies in a read-only grid and prints the same query as a banded
 * report. The constructor builds both on Q_Inconsistencia, so screen and paper share one set of
 * rows. FormCreate then works out the company and period texts, which reach the report's header
 * labels only when a print starts, through RelatorioBeforePrint. The print button sends the report
 * straight to the printer.
 */
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"

#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Format.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

namespace {

// ---- statements -------------------------------------------------------------------

constexpr const char* kSqlInconsistencias = R"sql(
select i.*, substr(i.descricao_erro, 1, 250) descricao
  from vorta_fis.inconsistencia_contabilizacao i
 order by i.data, i.especie
)sql";

}  // namespace

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(
    TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Inconsistências Contábeis";
  Width = 885;
  Height = 560;

  B_Imprime = make<TSpeedButton>(this, "B_Imprime", ToolBar1);
  B_Imprime->Width = 65;
  B_Imprime->Height = 26;
  B_Imprime->Flat = true;
  B_Imprime->Caption = "&Imprime";
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };

  // The data source, the grid view and the report pipeline below all refer to this query, so it
  // has to be created first.
  Q_Inconsistencia = QueryDaTela(this, "Q_Inconsistencia", kSqlInconsistencias);
  DS_Inconsistencia = FonteDe(this, "DS_Inconsistencia", Q_Inconsistencia);

  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1->Align = alClient;
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController.SetDataSource(DS_Inconsistencia);
  // The grid only displays the rows; they cannot be edited in it.
  cxGrid1DBTableView1->OptionsData.Editing = false;
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  struct Coluna {
    const char* campo;
    const char* titulo;
  };
  // DESCRICAO is the query's own column holding the first 250 characters of descricao_erro, which
  // keeps the grid text short. The report prints the whole DESCRICAO_ERRO instead.
  for (Coluna c : {Coluna{"CODIGO_EMPRESA", "Empresa"}, Coluna{"DATA", "Data"},
                   Coluna{"CHAVE", "Chave"}, Coluna{"ESPECIE", "Espécie"},
                   Coluna{"DOCUMENTO", "Documento"}, Coluna{"DESCRICAO", "Descrição"}}) {
    // The field name is appended to the view's name to give each column a distinct one, such as
    // cxGrid1DBTableView1DATA.
    TcxGridDBColumn* column =
        cxGrid1DBTableView1->CreateColumn(std::string("cxGrid1DBTableView1") + c.campo);
    column->Caption = c.titulo;
    column->DataBinding.FieldName = c.campo;
  }

  // Reads the grid's query by reference, and is created before the report that receives its
  // address.
  pipeline_ = std::make_unique<TDataSetPipeline>(*Q_Inconsistencia);
  Relatorio = std::make_unique<TBandedReport>();
  TBandedReport& r = *Relatorio;
  r.Name = "Relatorio";
  r.Title = "Relação Inconsistências Contabilização";
  // Paper, orientation and margins are set before PrintableWidth is read below, since the last
  // column and the rules take their width from it.
  r.PaperName = "A4";
  r.Orientation = TOrientation::Portrait;
  r.MarginLeft = 6.35;
  r.MarginRight = 6.35;
  r.MarginTop = 6.35;
  r.MarginBottom = 19.05;
  r.DataPipeline = pipeline_.get();
  // Calls the virtual method, so a derived form can change what happens before a print.
  r.BeforePrint = [this] { RelatorioBeforePrint(this); };

  TReportBand& titulo = r.TitleBand();
  titulo.Height = 10;
  TReportItem& ppTitulo =
      titulo.AddLabel("ppLabelTitulo", "Relação Inconsistências Contabilização", 0, 1, 0, 7);
  ppTitulo.Font.Size = 14;
  ppTitulo.Font.Bold = true;

  // Column positions shared by the titles and the detail, in millimetres.
  const double empresa = 0, data = 16, chave = 36, especie = 76, documento = 100, descricao = 130,
               largura = r.PrintableWidth();

  TReportBand& cabecalho = r.PageHeaderBand();
  // The 20 mm hold two label rows at 1 and 7, the column titles at 14 and the rule at 19.5;
  // another row needs a taller band.
  cabecalho.Height = 20;
  cabecalho.AddLabel("ppLabelEmpresa", "Empresa:", 0, 1, 18);
  // The address of this label and of pplbPeriodo is kept so that RelatorioBeforePrint can fill
  // them without a search by name.
  pplbEmpresa = &cabecalho.AddLabel("pplbEmpresa", "", 20, 1, 150);
  cabecalho.AddLabel("ppLabelPeriodo", "Período:", 0, 7, 18);
  pplbPeriodo = &cabecalho.AddLabel("pplbPeriodo", "", 20, 7, 150);
  // A column is as wide as the gap to the next position, for example Data with 36 - 16 = 20 mm;
  // the description takes what is left of the printable width.
  cabecalho.AddLabel("ppLabelColEmpresa", "Empresa", empresa, 14, data - empresa);
  cabecalho.AddLabel("ppLabelColData", "Data", data, 14, chave - data);
  cabecalho.AddLabel("ppLabelColChave", "Chave", chave, 14, especie - chave);
  cabecalho.AddLabel("ppLabelColEspecie", "Espécie", especie, 14, documento - especie);
  cabecalho.AddLabel("ppLabelColDocumento", "Documento", documento, 14, descricao - documento);
  cabecalho.AddLabel("ppLabelColDescricao", "Descrição", descricao, 14, largura - descricao);
  cabecalho.AddLine("ppLine1", 0, 19.5, largura);

  TReportBand& detalhe = r.DetailBand();
  detalhe.Height = 5;
  // Uses the same positions as the titles above, which keeps values under their headings.
  detalhe.AddDBText("ppDBTextEmpresa", "CODIGO_EMPRESA", empresa, 0, data - empresa);
  detalhe.AddDBText("ppDBTextData", "DATA", data, 0, chave - data).DisplayFormat = "dd/mm/yyyy";
  detalhe.AddDBText("ppDBTextChave", "CHAVE", chave, 0, especie - chave);
  detalhe.AddDBText("ppDBTextEspecie", "ESPECIE", especie, 0, documento - especie);
  detalhe.AddDBText("ppDBTextDocumento", "DOCUMENTO", documento, 0, descricao - documento);
  TReportItem& memo =
      detalhe.Add(TItemKind::DBMemo, "ppDBMemoDescricao", descricao, 0, largura - descricao, 5);
  memo.DataField = "DESCRICAO_ERRO";
  // The error text may need more than the 5 mm given to the row, so the memo is allowed to grow.
  memo.Stretch = true;

  TReportBand& rodape = r.PageFooterBand();
  rodape.Height = 8;
  rodape.AddLine("ppLine2", 0, 0.5, largura);
  rodape.AddLabel("ppLabelEmissao", "Emissão:", 0, 2, 16);
  rodape.AddSystemVar("ppSystemVariableData", TSystemVar::PrintDate, 17, 2, 30);
  // Placed from the right edge: the label spans 25 to 15 mm from it, and the page number fills the
  // last 14.
  rodape.AddLabel("ppLabelPagina", "Pag.:", largura - 25, 2, 10);
  rodape.AddSystemVar("ppSystemVariablePagina", TSystemVar::PageNo, largura - 14, 2, 14);
}

// Defined where TBandedReport and TDataSetPipeline are complete types, as the unique_ptr members
// require.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  Variant empresa = EmpresaAtual();
  sEmpresaContabil = NomeEmpresa(empresa.AsFloat());
  // Both ends come from the server's clock, not the workstation's, and only their date part is
  // shown. The text is not refreshed, so a form left open past midnight keeps the day it was
  // created.
  sPeriodoContabil = FormatDateTime(DefaultFormatSettings().ShortDateFormat, DataHoraServidor()) +
                     " a " +
                     FormatDateTime(DefaultFormatSettings().ShortDateFormat, DataHoraServidor());
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
}

// Device and dialog choice have to be set before Print, which uses them; with the dialog off the
// user is not asked for a printer.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(TObject*) {
  Relatorio->DeviceType = "Printer";
  Relatorio->ShowPrintDialog = false;
  Relatorio->Print();
}

// Relies on FormCreate having filled both texts; before that they are empty and the labels would
// print blank.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(TObject*) {
  pplbEmpresa->Caption = sEmpresaContabil;
  pplbPeriodo->Caption = sPeriodoContabil;
}

}  // namespace vorta
