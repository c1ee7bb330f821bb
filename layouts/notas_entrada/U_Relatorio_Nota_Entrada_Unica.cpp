/*
 * Lays out a banded report in code and fills it for one note when printing begins. The main report
 * runs over a one-row query, so its detail band, which carries the note's header, prints once; a
 * subreport at the foot of that band runs over the note's items. The constructor fixes the layout
 * and the handler run before printing opens the item query and writes the header values. The
 * caller's dataset is held by reference, so it must outlive this object and still stand on the
 * wanted note when printing begins.
 */
#include "layouts/notas_entrada/U_Relatorio_Nota_Entrada_Unica.h"

#include "frame/Rotinas.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

namespace {

// Its single row prints the header band exactly once.
const char* const kSqlUmaLinha = R"sql(
SELECT 1 FROM DUAL
)sql";

// The average cost comes from a database function called with SYSDATE and the note's company, so
// the same note printed later can show another cost. Items without a matching material or store,
// or with a code of zero or less, are left out, while the header totals come from the note's own
// fields; the printed lines therefore need not add up to "Total dos Itens".
const char* const kSqlItensNota = R"sql(
SELECT /*PRG #1922*/ IE.CODIGO_MATERIAL, M.NOME NOME_MATERIAL, IE.CODIGO_ALMOXARIFADO,
       IE.QUANTIDADE_UND, IE.UNIDADE_ENTRADA, IE.VALOR_TOTAL,
       VORTA_MAT.CUSTO_MEDIO(IE.CODIGO_MATERIAL, SYSDATE, NE.CODIGO_EMPRESA) CUSTO_MEDIO
  FROM VORTA_MAT.NOTA_ENTRADA NE, VORTA_MAT.ITEM_ENTRADA IE, VORTA_MAT.MATERIAL M,
       VORTA_MAT.ALMOXARIFADO A
 WHERE M.CODIGO_MATERIAL = IE.CODIGO_MATERIAL
   AND A.CODIGO_ALMOXARIFADO = IE.CODIGO_ALMOXARIFADO
   AND NE.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA
   AND IE.CODIGO_ALMOXARIFADO > 0
   AND IE.CODIGO_MATERIAL > 0
   AND IE.SEQUENCIAL_NOTA_ENTRADA > 0
   AND IE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
 ORDER BY IE.SEQUENCIAL_ITEM_ENTRADA
)sql";

// Adds a label 4.5 high and returns it for further changes. The name matters for labels filled
// later, since the handler run before printing finds them by it.
TReportItem& Texto(TReportBand& banda, const std::string& nome, const std::string& texto, double x,
                   double y, double largura, double pontos, bool negrito,
                   TReportAlignment alinhamento = TReportAlignment::Left) {
  TReportItem& i = banda.AddLabel(nome, texto, x, y, largura, 4.5);
  i.Font.Size = pontos;
  i.Font.Bold = negrito;
  i.Alignment = alinhamento;
  return i;
}

}  // namespace

TF_Relatorio_Nota_Entrada_Unica::TF_Relatorio_Nota_Entrada_Unica(TComponent* owner, TDataSet& nota)
    : TComponent(owner), nota_(nota), report_(std::make_unique<TBandedReport>()) {
  // Just the one-row query can be opened here; the item query needs the note's key and waits until
  // printing begins.
  Query1 = QueryDaTela(this, "Query1", kSqlUmaLinha);
  Q_Item_Entrada = QueryDaTela(this, "Q_Item_Entrada", kSqlItensNota);
  Query1->Open();
  cabecalho_ = std::make_unique<TDataSetPipeline>(*Query1);
  itens_ = std::make_unique<TDataSetPipeline>(*Q_Item_Entrada);

  TBandedReport& r = *report_;
  r.Title = "Nota de Entrada";
  r.Orientation = TOrientation::Portrait;
  r.MarginLeft = r.MarginRight = r.MarginBottom = 10;
  r.MarginTop = 5;
  r.DataPipeline = cabecalho_.get();
  // The handler works through this object's members, which is sound because the report belongs to
  // the object and is reached through it.
  r.BeforePrint = [this] { F_Relatorio_Nota_Entrada_UnicaBeforePrint(); };

  // The page frame: the stored picture stays (no company logo is loaded),
  // the report's own title, the rule; the system footer.
  TReportBand& topo = r.PageHeaderBand();
  topo.Height = 13;
  topo.Add(TItemKind::Image, "QRImage1", 0, 0, 40, 11);
  Texto(topo, "QRLabel1", "", 60, 4.2, 100, 14, false, TReportAlignment::Right);
  Texto(topo, "QRLabelTitulo", "Nota de Entrada", 166.7, 4.2, 28.3, 14, false,
        TReportAlignment::Right);
  topo.AddLine("QRShape1", 0, 12, 190);
  TReportBand& rodape = r.PageFooterBand();
  rodape.Height = 6;
  rodape.AddLine("QRShape2", 0, 0, 190);
  Texto(rodape, "QRLabel4", "VORTA - Sistemas Corporativos", 0, 1, 60, 8, false);
  Texto(rodape, "QRLabel5", "Emissão:", 120, 1, 14, 8, false);
  rodape.AddSystemVar("QRSysData1", TSystemVar::PrintDateTime, 134, 1, 30).Font.Size = 8;
  Texto(rodape, "QRLabel6", "Página:", 170, 1, 12, 8, false);
  TReportItem& pagina = rodape.AddSystemVar("QRSysData2", TSystemVar::PageNo, 182, 1, 8);
  pagina.Font.Size = 8;
  pagina.Alignment = TReportAlignment::Right;

  TReportBand& cabeca = r.DetailBand();
  cabeca.Height = 25.4;
  // Each box starts 0.2 or 0.3 before the previous one ends, so that neighbours share one border:
  // the first ends at 19.3 and the second starts at 19.1.
  const struct {
    double x, largura;
  } caixas[] = {{0, 19.3},    {19.1, 27.8},  {46.6, 27.8}, {74.1, 23.5},
                {97.4, 23.5}, {120.7, 31.2}, {151.6, 43.4}};
  int n = 1;
  for (const auto& c : caixas)
    cabeca.Add(TItemKind::Shape, "QRShape" + std::to_string(++n), c.x, 0, c.largura, 10.8);
  // One entry gives a fixed caption at xr, yr and, below it at xv, an empty value label named by
  // campo. Those names are the keys used to fill the values before printing, so a change here
  // needs the same change there.
  const struct {
    const char *rotulo, *campo;
    double xr, yr, xv, largura;
    TReportAlignment alinhamento;
  } campos[] = {
      {"Número", "NotaEntradaID", 2.4, 0.3, 2.4, 15.3, TReportAlignment::Left},
      {"Empresa Origem", "EmpresaOrigemID", 21.2, 0.5, 21.2, 22.8, TReportAlignment::Right},
      {"Empresa Destino", "EmpresaDestinoID", 48.7, 0.5, 48.7, 22.8, TReportAlignment::Right},
      {"Entrada", "DataEntrada", 76.2, 0.5, 76.2, 19.3, TReportAlignment::Left},
      {"Emissão", "DataEmissao", 99.5, 0.5, 99.5, 19.3, TReportAlignment::Left},
      {"Total dos Itens", "TotalItens", 122.8, 0.5, 127.0, 21.4, TReportAlignment::Right},
      {"Total da Nota", "TotalGeral", 167.2, 0.5, 171.4, 21.4, TReportAlignment::Right},
  };
  n = 0;
  for (const auto& c : campos) {
    Texto(cabeca, "QRLabelCampo" + std::to_string(++n), c.rotulo, c.xr, c.yr, 0, 8, false);
    Texto(cabeca, c.campo, "", c.xv, 4.8, c.largura, 10, true, c.alinhamento);
  }
  Texto(cabeca, "QRLabelMateriais", "M A T E R I A I S", 2.1, 12.7, 0, 10, true);
  Texto(cabeca, "QRLabelCustoMedio", "C.Médio (R$)", 175.2, 12.7, 19.1, 10, false,
        TReportAlignment::Right);
  // Headings for the item columns, placed by hand: x and largura have to follow the table of
  // columns further down, as "Total" does with 149.5 and 23.5 in both. The average cost has its
  // heading apart, higher up in the band.
  const struct {
    const char* titulo;
    double x, largura;
    TReportAlignment alinhamento;
  } titulos[] = {
      {"Item", 0, 14.3, TReportAlignment::Right},
      {"Material", 15.3, 85.7, TReportAlignment::Left},
      {"Almox.", 101.3, 12.4, TReportAlignment::Right},
      {"Qtde.", 115.6, 17.2, TReportAlignment::Right},
      {"Unid.", 134.9, 12.7, TReportAlignment::Left},
      {"Total", 149.5, 23.5, TReportAlignment::Right},
  };
  n = 0;
  for (const auto& t : titulos)
    Texto(cabeca, "QRLabelTitulo" + std::to_string(++n), t.titulo, t.x, 16.9, t.largura, 10, false,
          t.alinhamento);

  // It starts at 25.4, exactly the height of the band, with no height of its own, so the items run
  // on below the header. Its separate pipeline makes its detail band repeat for each item while
  // the header stays single.
  TReportItem& sub = cabeca.Add(TItemKind::SubReport, "SubReportItens", 0, 25.4, 195, 0);
  sub.Report->DataPipeline = itens_.get();
  TReportBand& item = sub.Report->DetailBand();
  item.Height = 5.3;
  // The masks pad codes with zeros, so material 42 prints as 00042 and store 7 as 007; amounts get
  // two decimals, and zero prints as 0.00 instead of a blank.
  const struct {
    const char *nome, *campo;
    double x, largura;
    TReportAlignment alinhamento;
    const char* formato;
  } colunas[] = {
      {"ItemMaterialID", "CODIGO_MATERIAL", 0, 14.3, TReportAlignment::Right, "00000"},
      {"ItemMaterialNome", "NOME_MATERIAL", 15.3, 85.7, TReportAlignment::Left, ""},
      {"ItemAlmoxID", "CODIGO_ALMOXARIFADO", 101.3, 12.4, TReportAlignment::Right, "000"},
      {"ItemQtde", "QUANTIDADE_UND", 115.6, 17.2, TReportAlignment::Right, "###,##0.00"},
      {"ItemUnid", "UNIDADE_ENTRADA", 134.7, 13.2, TReportAlignment::Left, ""},
      {"ItemTotal", "VALOR_TOTAL", 149.5, 23.5, TReportAlignment::Right, "###,##0.00"},
      {"ItemCustoMedio", "CUSTO_MEDIO", 174.9, 19.3, TReportAlignment::Right, "###,##0.00"},
  };
  for (const auto& c : colunas) {
    TReportItem& i = item.AddDBText(c.nome, c.campo, c.x, 0, c.largura, 5.3);
    i.Alignment = c.alinhamento;
    i.DisplayFormat = c.formato;
  }
}

// Defined here because the header only declares the report and pipeline classes, and the
// unique_ptr members need the complete types to delete them.
TF_Relatorio_Nota_Entrada_Unica::~TF_Relatorio_Nota_Entrada_Unica() = default;

// Reads the note afresh when printing begins: closing the item query first lets it take the key of
// the current note and fetch its items again.
void TF_Relatorio_Nota_Entrada_Unica::F_Relatorio_Nota_Entrada_UnicaBeforePrint() {
  Q_Item_Entrada->Close();
  // A key of zero matches no items, as the SQL asks for one above zero; the header still prints,
  // since it depends on the one-row query.
  Q_Item_Entrada->ParamByName("sequencial_nota_entrada")
      .SetAsInteger(
          static_cast<int>(ValorOuZero(nota_.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value())));
  Q_Item_Entrada->Open();
  TBandedReport& r = *report_;
  // The result of FindItem is used without a test, so each name here must exist in the layout
  // built by the constructor.
  r.FindItem("NotaEntradaID")->Caption = nota_.FieldByName("NOTA_ENTRADA")->DisplayText();
  r.FindItem("EmpresaOrigemID")->Caption = nota_.FieldByName("CODIGO_EMPRESA")->DisplayText();
  r.FindItem("DataEntrada")->Caption = nota_.FieldByName("DATA_ENTRADA")->DisplayText();
  r.FindItem("DataEmissao")->Caption = nota_.FieldByName("DATA_EMISSAO")->DisplayText();
  // Totals are formatted here because these are plain labels, with no field or mask bound to them.
  r.FindItem("TotalItens")->Caption =
      FormatFloat("###,##0.00", ValorOuZero(nota_.FieldByName("TOTAL_PRODUTOS")->Value()));
  r.FindItem("TotalGeral")->Caption =
      FormatFloat("###,##0.00", ValorOuZero(nota_.FieldByName("VALOR_TOTAL")->Value()));
  // Prints the code just as it was handed in; this class does not look the company up.
  r.FindItem("EmpresaDestinoID")->Caption = EmpresaDestino();
}

}  // namespace vorta
