// "&Imprime" of the list: the titles shown, as the list holds them, in the
// printed listing "Listagem de Títulos a Receber" with the status filters
// and the company of the search, the totals of the three values and the
// user who printed it.
#include <string>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "frame/Rotinas.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Preview.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

namespace {

// Marks the controls that were enabled before the preview, so that only
// those come back.
constexpr int kTagListagem = 10106;

// One row describes a column for all three bands: the heading, the detail text and the total are
// built from the same left and largura, so they stay aligned. campo is the field's name in the
// list's query and also the tail of the item names. valor picks the columns that are
// right-aligned, shown with two decimals and summed.
struct ColunaListagem {
  const char* titulo;
  const char* campo;
  double left, largura;
  bool valor;
};

// Each column starts at or after the end of the one before: Favorecido covers 58 to 110 and
// Emissão starts at 111. The last one ends at 181 + 16 = 197. Widening a column means moving every
// column to its right.
constexpr ColunaListagem kColunas[] = {
    {"Emp.", "CODIGO_EMPRESA", 0, 9, false},
    {"Chave", "CHAVE", 9, 15, false},
    {"Esp.", "CODIGO_ESPECIE", 25, 9, false},
    {"Número", "NUMERO_TITULO", 35, 22, false},
    {"Favorecido", "FAVORECIDO", 58, 52, false},
    {"Emissão", "DATA_EMISSAO", 111, 16, false},
    {"Vencimento", "DATA_VENCIMENTO", 128, 16, false},
    {"Vr. Original", "VALOR", 145, 17, true},
    {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 163, 17, true},
    {"Vr. Atualizado", "VALOR_ATUALIZADO", 181, 16, true},
};

// The report's check box: a small frame, crossed when the list's is checked.
void CaixaMarcada(TReportBand& b, const std::string& nome, const std::string& titulo, double left,
                  bool marcada) {
  b.Add(TItemKind::Shape, "ppShape" + nome, left, 10, 3, 3);
  TReportItem& x = b.AddLabel("ppLabelX" + nome, marcada ? "X" : "", left + 0.5, 9.6, 3);
  x.Font = FontSpec{.Size = 7, .Bold = true};
  b.AddLabel("ppLabel" + nome, titulo, left + 4, 9.6).Font = FontSpec{.Size = 8};
}

}  // namespace

void TF_Titulo_Receber_Novo::B_PrintClick(TObject*) {
  // The base's listing of the grid is not printed: this list has its own.
  TQuery* q = Q_Titulo_Receber;
  // Declared before the report because the report keeps a pointer to it: locals are destroyed in
  // reverse order, so the pipeline outlives its user.
  TDataSetPipeline linhas(*q);
  TBandedReport relatorio;
  relatorio.Name = "ppRelatorio";
  relatorio.Title = "Listagem de Títulos a Receber";
  // With the list closed the report gets no pipeline, but the bands are still built and the totals
  // come out as zero.
  relatorio.DataPipeline = q->Active() ? &linhas : nullptr;

  TReportBand& cabecalho = relatorio.PageHeaderBand();
  cabecalho.Height = 22;
  cabecalho.AddLabel("ppLabelTitulo", "Listagem de Títulos a Receber", 0, 0).Font =
      FontSpec{.Size = 14, .Bold = true};
  CaixaMarcada(cabecalho, "Abertos", "Abertos", 0, CheckBox1->Checked());
  CaixaMarcada(cabecalho, "Liquidados", "Liquidados", 22, CheckBox2->Checked());
  CaixaMarcada(cabecalho, "Vencidos", "Vencidos", 48, CheckBox3->Checked());
  cabecalho.AddLabel("ppLabelEmpresa", "Empresa:", 75, 9.6).Font =
      FontSpec{.Size = 8, .Bold = true};
  cabecalho.AddLabel("ppLabelNomeEmpresa", DBLookupComboBox1->Text(), 90, 9.6).Font =
      FontSpec{.Size = 8};
  cabecalho.AddLine("ppLineCabecalho", 0, 15, relatorio.PrintableWidth());
  for (const ColunaListagem& c : kColunas) {
    TReportItem& t =
        cabecalho.AddLabel(std::string("ppLabel_") + c.campo, c.titulo, c.left, 16.5, c.largura);
    t.Font = FontSpec{.Size = 7, .Bold = true};
    if (c.valor) t.Alignment = TReportAlignment::Right;
  }

  TReportBand& detalhe = relatorio.DetailBand();
  detalhe.Height = 4;
  for (const ColunaListagem& c : kColunas) {
    TReportItem& d =
        detalhe.AddDBText(std::string("ppDBText_") + c.campo, c.campo, c.left, 0, c.largura, 4);
    d.Font = FontSpec{.Size = 7};
    if (c.valor) {
      d.Alignment = TReportAlignment::Right;
      d.DisplayFormat = ",0.00";
    } else if (c.campo[0] == 'D') {
      // The date format goes by the first letter of the field's name, which among these columns
      // matches only DATA_EMISSAO and DATA_VENCIMENTO. A new column that starts with D but holds
      // no date needs another test here.
      d.DisplayFormat = "dd/mm/yyyy";
    }
  }

  // The totals are the list's rows, read where they stand.
  TReportBand& resumo = relatorio.SummaryBand();
  resumo.Height = 7;
  resumo.AddLine("ppLineResumo", 0, 0.5, relatorio.PrintableWidth());
  // 128 is the left edge of Vencimento, the last column before the values, so the word stands just
  // before the first total.
  resumo.AddLabel("ppLabelTotal", "Total", 128, 1.5).Font = FontSpec{.Size = 7, .Bold = true};
  for (const ColunaListagem& c : kColunas) {
    if (!c.valor) continue;
    double total = 0;
    if (q->Active()) {
      // The field's position is looked up once per column, and the rows are then read by number,
      // counting from 1. Rows of 100 and 50.5 add up to 150.5, and rounding to two decimals
      // happens only when the label is formatted.
      const int indice = q->FieldByName(c.campo)->Index();
      for (int i = 1; i <= q->RecordCount(); ++i) total += ValorOuZero(q->RowValue(i, indice));
    }
    TReportItem& t = resumo.AddLabel(std::string("ppLabelTotal_") + c.campo,
                                     FormatFloat(",0.00", total), c.left, 1.5, c.largura);
    t.Font = FontSpec{.Size = 7, .Bold = true};
    t.Alignment = TReportAlignment::Right;
  }

  TReportBand& rodape = relatorio.PageFooterBand();
  rodape.Height = 8;
  rodape.AddLine("ppLineRodape", 0, 0.5, relatorio.PrintableWidth());
  rodape.AddLabel("ppLabelSistema", "VORTA - Sistemas Corporativos", 0, 2).Font =
      FontSpec{.Size = 7};
  rodape.AddLabel("ppLabelEmissao", "Emissão:", 70, 2).Font = FontSpec{.Size = 7};
  rodape.AddSystemVar("ppSystemVarData", TSystemVar::PrintDate, 82, 2, 20).Font =
      FontSpec{.Size = 7};
  rodape.AddLabel("ppLabelPagina", "Página:", 110, 2).Font = FontSpec{.Size = 7};
  rodape.AddSystemVar("ppSystemVarPagina", TSystemVar::PageNo, 121, 2, 10).Font =
      FontSpec{.Size = 7};
  // 140 + 57 = 197, so the right-aligned name ends at the same edge as the last column.
  TReportItem& usuario = rodape.AddLabel("ppLabelUsuario", Trim(UsuarioAtual()), 140, 2, 57);
  usuario.Font = FontSpec{.Size = 7};
  usuario.Alignment = TReportAlignment::Right;

  HabilitaControlesMarcados(this, false, kTagListagem);
  // The controls come back when the method ends, also when the preview throws. The tag has to be
  // the one used for disabling, or they would stay disabled.
  ScopeExit volta([this] { HabilitaControlesMarcados(this, true, kTagListagem); });
  VisualizaRelatorio(relatorio);
}

}  // namespace vorta
