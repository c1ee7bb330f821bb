/*
 * Prints a receipt of the materials on one incoming note, with the purchase orders behind it and
 * the people involved. The confirmed route takes the receiver's name from a login and the copies
 * from a print dialog, then calls the printing function, which can also be called directly. That
 * function builds the report, opens four queries on the same note and prints. The item query
 * drives the pages, while the other three are joined into header texts each time the page header
 * is about to print.
 */
#include "layouts/notas_entrada/U_Relatorio_Recibo_Nota.h"

#include "frame/Rotinas.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Login_Confirmacao.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// Number, supplier and entry date repeat on each item row, which lets the page header read them
// from the same pipeline as the detail lines. The joins are inner: an item without its material,
// or a note without its supplier, gives no row.
const char* const kSqlRecibo = R"sql(
SELECT NE.Nota_Entrada, NE.Codigo_Fornecedor, F.Razao_Social, NE.Data_Entrada,
       IE.Codigo_Material, M.Nome, IE.Unidade_Entrada, IE.Quantidade_Und, IE.Quantidade_Conferida
  FROM VORTA_MAT.Item_Entrada IE, VORTA_MAT.Nota_Entrada NE, VORTA_MAT.Fornecedor F,
       VORTA_MAT.Material M
 WHERE F.Codigo_Fornecedor = NE.Codigo_Fornecedor
   AND NE.Sequencial_Nota_Entrada = IE.Sequencial_Nota_Entrada
   AND M.Codigo_Material = IE.Codigo_Material
   AND NE.Sequencial_Nota_Entrada = :sequencial_nota
 ORDER BY M.Nome
)sql";

// One note may deliver several purchase orders; sorting by year and then number fixes their order
// in the header text.
const char* const kSqlOrdensCompra = R"sql(
SELECT Ano_Ordem_Compra, Numero_Ordem_Compra
  FROM VORTA_MAT.Ordem_Compra_Entregue
 WHERE Sequencial_Nota_Entrada = :sequencial_nota
 ORDER BY Ano_Ordem_Compra, Numero_Ordem_Compra
)sql";

// The users who may authorise the delivered orders: of the order's special
// tier ('E') or of its ordinary tier ('N'), known to the database.
const char* const kSqlAutorizantes = R"sql(
SELECT DISTINCT U.USUARIO
  FROM (SELECT UAE.Codigo_Usuario USUARIO
          FROM VORTA_MAT.Ordem_Compra_Entregue OCE, VORTA_MAT.Ordem_Compra OC,
               VORTA_MAT.Usuario_Alcada_Especial UAE, All_Users AU
         WHERE OCE.Sequencial_Nota_Entrada = :sequencial_nota
           AND OC.Ano_Ordem_Compra = OCE.Ano_Ordem_Compra
           AND OC.Numero_Ordem_Compra = OCE.Numero_Ordem_Compra
           AND VORTA_MAT.Tipo_Alcada(OCE.Ano_Ordem_Compra, OCE.Numero_Ordem_Compra) = 'E'
           AND UAE.Sequencial_Alcada_Especial =
               VORTA_MAT.Sequencial_Alcada(OCE.Ano_Ordem_Compra, OCE.Numero_Ordem_Compra)
           AND AU.Username = UAE.Codigo_Usuario
        UNION
        SELECT UA.Codigo_Usuario
          FROM VORTA_MAT.Ordem_Compra_Entregue OCE, VORTA_MAT.Ordem_Compra OC,
               VORTA_MAT.Usuario_Alcada UA, All_Users AU
         WHERE OCE.Sequencial_Nota_Entrada = :sequencial_nota
           AND OC.Ano_Ordem_Compra = OCE.Ano_Ordem_Compra
           AND OC.Numero_Ordem_Compra = OCE.Numero_Ordem_Compra
           AND VORTA_MAT.Tipo_Alcada(OCE.Ano_Ordem_Compra, OCE.Numero_Ordem_Compra) = 'N'
           AND UA.Sequencial_Alcada =
               VORTA_MAT.Sequencial_Alcada(OCE.Ano_Ordem_Compra, OCE.Numero_Ordem_Compra)
           AND AU.Username = UA.Codigo_Usuario) U
 ORDER BY U.USUARIO
)sql";

// DISTINCT names a user once even when several lines of the delivered orders carry that user.
const char* const kSqlExecutores = R"sql(
SELECT DISTINCT IC.Usuario
  FROM VORTA_MAT.Ordem_Compra_Entregue OCE, VORTA_MAT.Item_Compra IC
 WHERE OCE.Sequencial_Nota_Entrada = :sequencial_nota
   AND IC.Ano_Ordem_Compra = OCE.Ano_Ordem_Compra
   AND IC.Numero_Ordem_Compra = OCE.Numero_Ordem_Compra
 ORDER BY IC.Usuario
)sql";

// Label in the small print of this report, 4 high at size 8; it is returned so that the caller can
// keep a pointer to it.
TReportItem& TextoNota(TReportBand& banda, const std::string& nome, const std::string& texto,
                       double x, double y, double largura,
                       TReportAlignment alinhamento = TReportAlignment::Left) {
  TReportItem& i = banda.AddLabel(nome, texto, x, y, largura, 4);
  i.Font.Size = 8;
  i.Alignment = alinhamento;
  return i;
}

// The field name also serves as the item's name, so placing the same field twice in this report
// would give two items one name.
TReportItem& Dado(TReportBand& banda, const std::string& campo, double x, double y, double largura,
                  TReportAlignment alinhamento = TReportAlignment::Left) {
  TReportItem& i = banda.AddDBText(campo, campo, x, y, largura, 4);
  i.Font.Size = 8;
  i.Alignment = alinhamento;
  return i;
}

// The rows' values, each followed by "; ".
std::string Lista(TQuery& q, const std::function<std::string()>& valor) {
  // Orders 12 and 15 of 2020 come out as "12/2020; 15/2020; ", with the last separator kept; a
  // query without rows gives an empty text. The function passed in must read the current row of
  // this same query, which the loop moves.
  std::string texto;
  for (q.First(); !q.Eof(); q.Next()) texto += valor() + "; ";
  return texto;
}

}  // namespace

TF_Relatorio_Recibo_Nota::TF_Relatorio_Recibo_Nota(TComponent* owner)
    : TComponent(owner), report_(std::make_unique<TBandedReport>()) {
  Q_Recibo = QueryDaTela(this, "Q_Recibo", kSqlRecibo);
  Q_Ordem_Compra = QueryDaTela(this, "Q_Ordem_Compra", kSqlOrdensCompra);
  Q_Autorizante = QueryDaTela(this, "Q_Autorizante", kSqlAutorizantes);
  Q_Executor = QueryDaTela(this, "Q_Executor", kSqlExecutores);
  // The mask is set after opening, when the query's fields are there to be found, and is applied
  // again on each reopening. The test skips it if the column is absent.
  Q_Recibo->AfterOpen = [this](TDataSet&) {
    if (TField* f = Q_Recibo->FindField("QUANTIDADE_CONFERIDA"))
      f->DisplayFormat = "###,###,##0.00";
  };
  recibo_ = std::make_unique<TDataSetPipeline>(*Q_Recibo);

  TBandedReport& r = *report_;
  r.Title = "Recibo Materiais";
  r.Orientation = TOrientation::Landscape;
  r.MarginLeft = r.MarginRight = r.MarginTop = r.MarginBottom = 10;
  // The item query is the main pipeline, so a note with no item rows counts as empty and, with
  // PrintIfEmpty off, no receipt comes out.
  r.DataPipeline = recibo_.get();
  // As every report on the page frame, an empty one prints no page.
  r.PrintIfEmpty = false;
  // The logo is fetched when printing begins; without one, the image item keeps the state it was
  // built with.
  r.BeforePrint = [this] {
    if (std::unique_ptr<RgbImage> logo = LogotipoEmpresa())
      report_->FindItem("QRImage1")->Picture = *logo;
  };

  // The page frame and, below it on every page, the column header QRBand1.
  TReportBand& topo = r.PageHeaderBand();
  // The page frame takes the first 14, with its rule at 12.5, and everything in the column header
  // is placed relative to that. Changing y0 moves the whole block and the band height together:
  // the last rule falls at 54.2 in a band 56.1 high.
  constexpr double y0 = 14;
  topo.Height = y0 + 42.1;
  topo.Add(TItemKind::Image, "QRImage1", 0, 0, 40, 12);
  TReportItem& titulo = topo.AddLabel("QRLabel1", "Recibo Materiais", 240.8, 5.3, 36.2, 6);
  titulo.Font.Size = 14;
  titulo.Alignment = TReportAlignment::Right;
  topo.AddLine("QRShape1", 0, 12.5, 277);

  TextoNota(topo, "QRLabel2", "Nota:", 0.5, y0 + 2.9, 0);
  Dado(topo, "NOTA_ENTRADA", 8.2, y0 + 2.9, 21.4, TReportAlignment::Right);
  TextoNota(topo, "QRLabel3", "Fornecedor:", 0.5, y0 + 8.5, 0);
  Dado(topo, "CODIGO_FORNECEDOR", 17.2, y0 + 8.5, 14.6, TReportAlignment::Center);
  TextoNota(topo, "QRLabel4", "-", 32.3, y0 + 8.5, 0);
  Dado(topo, "RAZAO_SOCIAL", 34.9, y0 + 8.5, 74.3);
  TextoNota(topo, "QRLabel5", "O.C.:", 0.5, y0 + 14.0, 0);
  // This label and the three others kept in members hold text that comes from no column of the
  // item query, so code fills them through these pointers.
  QRLabel9 = &TextoNota(topo, "QRLabel9", "", 8.2, y0 + 14.0, 110);
  TextoNota(topo, "QRLabel6", "Dt. Entrada:", 0.5, y0 + 19.6, 0);
  Dado(topo, "DATA_ENTRADA", 16.7, y0 + 19.6, 27.3, TReportAlignment::Center);
  TextoNota(topo, "QRLabel7", "Autorizante Compra:", 118.5, y0 + 2.9, 27.0,
            TReportAlignment::Right);
  QRLabel20 = &TextoNota(topo, "QRLabel20", "", 146.6, y0 + 2.9, 130);
  TextoNota(topo, "QRLabel8", "Executor Compra:", 118.5, y0 + 8.5, 23.5, TReportAlignment::Right);
  QRLabel21 = &TextoNota(topo, "QRLabel21", "", 142.9, y0 + 8.5, 134);
  TextoNota(topo, "QRLabel10", "Receptor Compra:", 118.5, y0 + 14.3, 23.5, TReportAlignment::Right);
  QRLabel22 = &TextoNota(topo, "QRLabel22", "", 142.9, y0 + 14.3, 134);
  topo.AddLine("QRShape2", 0, y0 + 24.6, 277);
  TReportItem& itens = topo.AddLabel("QRLabel11", "Itens", 1.1, y0 + 29.6, 0, 4);
  itens.Font.Size = 9;
  itens.Font.Italic = true;
  topo.AddLine("QRShape3", 0, y0 + 34.1, 277);
  // The headings follow the detail items below by hand: "Material" and NOME both start at 14.8,
  // and the right-aligned "Qtd. Nota" ends at 184.9 over values ending at 185.4. Move a heading
  // and its item together.
  TextoNota(topo, "QRLabel12", "Código", 4.2, y0 + 36.0, 0);
  TextoNota(topo, "QRLabel13", "Material", 14.8, y0 + 36.0, 0);
  TextoNota(topo, "QRLabel14", "Und.", 129.6, y0 + 36.0, 0);
  TextoNota(topo, "QRLabel15", "Qtd. Nota", 165.6, y0 + 36.0, 19.3, TReportAlignment::Right);
  TextoNota(topo, "QRLabel16", "Qtd. Conferida", 200.3, y0 + 36.0, 29.9, TReportAlignment::Right);
  topo.AddLine("QRShape4", 0, y0 + 40.2, 277);
  // The joined texts belong to the page header, so they are rebuilt whenever that band is about to
  // print.
  topo.BeforePrint = [this] { QRBand1BeforePrint(); };

  TReportBand& item = r.DetailBand();
  item.Height = 5.0;
  Dado(item, "CODIGO_MATERIAL", -0.3, 0, 13.2, TReportAlignment::Right);
  Dado(item, "NOME", 14.8, 0, 112.4);
  Dado(item, "UNIDADE_ENTRADA", 129.6, 0, 13.0);
  Dado(item, "QUANTIDADE_UND", 163.2, 0, 22.2, TReportAlignment::Right);
  // The checked quantity gets its two-decimal mask here as well as on the field; the note's
  // quantity gets none in this class.
  Dado(item, "QUANTIDADE_CONFERIDA", 204.5, 0, 25.9, TReportAlignment::Right).DisplayFormat =
      "###,###,##0.00";

  TReportBand& rodape = r.PageFooterBand();
  rodape.Height = 6;
  rodape.AddLine("QRShape5", 0, 0, 277);
  TextoNota(rodape, "QRLabel17", "VORTA - Sistemas Corporativos", -0.5, 1, 60);
  TextoNota(rodape, "QRLabel18", "Emissão:", 204.8, 1, 0);
  rodape.AddSystemVar("QRSysData1", TSystemVar::PrintDateTime, 220.4, 1, 31.8).Font.Size = 8;
  TextoNota(rodape, "QRLabel19", "Página:", 253.2, 1, 0);
  TReportItem& pagina = rodape.AddSystemVar("QRSysData2", TSystemVar::PageNo, 270.9, 1, 6.1);
  pagina.Font.Size = 8;
  pagina.Alignment = TReportAlignment::Right;
}

// Placed here because deleting the report and the pipeline through unique_ptr needs their complete
// types.
TF_Relatorio_Recibo_Nota::~TF_Relatorio_Recibo_Nota() = default;

// Needs the three side queries already open. Each is walked again from its first row, so every
// page shows the same texts, and Q_Recibo is left alone because moving it would disturb the rows
// being printed.
void TF_Relatorio_Recibo_Nota::QRBand1BeforePrint() {
  // The number is printed before the year, though the rows are sorted by year first; the mask "0"
  // keeps thousands separators out of both.
  QRLabel9->Caption = Lista(*Q_Ordem_Compra, [this] {
    return FormatFloat("0",
                       ValorOuZero(Q_Ordem_Compra->FieldByName("Numero_Ordem_Compra")->Value())) +
           "/" +
           FormatFloat("0", ValorOuZero(Q_Ordem_Compra->FieldByName("Ano_Ordem_Compra")->Value()));
  });
  // Trim removes padding around the user names, so that the separator follows each name directly.
  QRLabel20->Caption = Lista(
      *Q_Autorizante, [this] { return Trim(Q_Autorizante->FieldByName("USUARIO")->AsString()); });
  QRLabel21->Caption =
      Lista(*Q_Executor, [this] { return Trim(Q_Executor->FieldByName("Usuario")->AsString()); });
}

// Prints without asking anything. SequencialNota is the note's key, not its printed number;
// Receptor is shown as given, and the caller must already have settled who that is.
void ImprimeReciboNota(TComponent* Dono, double SequencialNota, const std::string& Receptor,
                       int Copias) {
  Owned<TF_Relatorio_Recibo_Nota> recibo(
      make<TF_Relatorio_Recibo_Nota>(Dono, "F_Relatorio_Recibo_Nota"));
  for (TReportItem* l : {recibo->QRLabel9, recibo->QRLabel20, recibo->QRLabel21, recibo->QRLabel22})
    l->Caption.clear();
  // All four must be open before Print: the first feeds the bands and the others are read by the
  // page header's handler. They share one parameter name, which is what lets a single loop set
  // them.
  for (TQuery* q :
       {recibo->Q_Recibo, recibo->Q_Ordem_Compra, recibo->Q_Executor, recibo->Q_Autorizante}) {
    q->Close();
    q->ParamByName("sequencial_nota").SetAsInteger(static_cast<int>(SequencialNota));
    q->Open();
  }
  // Set after the loop that clears the labels, which would otherwise wipe it; the page header's
  // handler does not touch this label.
  recibo->QRLabel22->Caption = Receptor;
  TBandedReport& r = recibo->Report();
  r.Copies = Copias;
  r.ShowPrintDialog = false;
  r.Print();
}

// The receiver is whoever confirms the login, so no name is asked for separately.
void ReciboNotaConfirmado(TComponent* Lista, TPrintDialog& Impressora, double SequencialNota) {
  Owned<TF_Login_Confirmacao> login(
      make<TF_Login_Confirmacao>(&Application(), "F_Login_Confirmacao"));
  F_Login_Confirmacao = login.get();
  // With the user field disabled, the clerk can confirm the user shown but not type another.
  login->Usuario->SetEnabled(false);
  login->ShowModal();
  // The login is tested first, so when it fails or is cancelled the print dialog does not even
  // appear; cancelling that dialog also ends here with nothing printed.
  if (!login->conectou || !Impressora.Execute()) return;
  ImprimeReciboNota(Lista, SequencialNota, login->current_user, Impressora.Copies);
}

}  // namespace vorta
