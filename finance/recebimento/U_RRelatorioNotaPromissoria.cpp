/*
 * Builds a banded report in code and fills it from two queries: the outer one gives one record per
 * note, the inner one the titles listed under it. Before each note prints, the detail band's hook
 * reopens the inner query for that title and writes the due date and the amount in words into four
 * labels that no field feeds. The labels are found by name, so the names given in CriaNota and
 * those looked up in the hook must agree. The list under key 0 must be filled before the outer
 * query opens, which ImprimeNotaPromissoria takes care of.
 */
#include "finance/recebimento/U_RRelatorioNotaPromissoria.h"

#include <string>

#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/U_Preview.h"
#include "platform/db/Fields.h"
#include "platform/report/Extenso.h"
#include "platform/report/Page.h"

namespace vorta {

// Points at the form being printed; ImprimeNotaPromissoria sets it and the destructor clears it.
TF_RRelatorioNotaPromissoria* F_RRelatorioNotaPromissoria = nullptr;

namespace {

// Day, month and year come as separate texts because the note prints them in separate boxes and
// spells out two of them. Oracle pads 'Month' with blanks to a fixed width, hence the RTRIM. The
// joins are inner, so a title without its client or company yields no note.
constexpr const char* kSqlRelatorio = R"sql(
SELECT t.sequencial_titulo_receber,
       TO_CHAR(t.data_vencimento, 'DD') dia_vencimento,
       RTRIM(TO_CHAR(t.data_vencimento,'Month','NLS_DATE_LANGUAGE=PORTUGUESE')) mes_vencimento,
       TO_CHAR(t.data_vencimento, 'YYYY') ano_vencimento,
       t.numero_titulo, t.valor,
       e.razao_social razao_social_empresa, e.cgc cgc_empresa, e.cidade || '/' || e.uf cidade_uf,
       c.razao_social razao_social_cliente, c.cgc cgc_cliente, 'RG: ' || c.inscricao_estadual rg_cliente,
       c.endereco || ', ' || c.numero || ' - ' || c.bairro || ' - ' || c.cidade || '/' || c.uf endereco_cliente,
       e.cidade || '/' || e.uf || ', ' || TO_CHAR(t.data_emissao, 'DD/MM/YYYY') data_emissao
  FROM vorta_fin.titulo_receber t, vorta_fin.cliente c, vorta_fis.empresa e
 WHERE t.sequencial_titulo_receber IN (SELECT numero FROM vorta.clausula_in WHERE chave = 0)
   AND c.codigo_cliente = t.codigo_cliente
   AND e.codigo_empresa = t.codigo_empresa
 ORDER BY t.sequencial_titulo_receber
)sql";

// Goes from the note's title through the link table to the bank movements, and from there to the
// titles those movements settled. VALOR is the settled title's own amount, VALOR_LIQUIDO what the
// settlement row booked for it.
constexpr const char* kSqlTitulos = R"sql(
SELECT t.numero_titulo, t.valor, r.valor_liquido
  FROM vorta_fin.link_recebimento_nota l, vorta_fin.recebimento_titulo r, vorta_fin.titulo_receber t
 WHERE l.sequencial_titulo_receber = :sequencial_titulo_receber
   AND r.sequencial_movimento_bancario = l.sequencial_movimento_bancario
   AND t.sequencial_titulo_receber = r.sequencial_titulo_receber
 ORDER BY t.numero_titulo
)sql";

constexpr double kLargura = 190.1;  // 210.1 mm less both margins

std::string Repete(const std::string& texto, int vezes) {
  std::string r;
  for (int i = 0; i < vezes; ++i) r += texto;
  return r;
}

// What of `texto` fits on one line of the label; the label's own clipping.
std::string Cabe(const TReportItem& rotulo, const std::string& texto) {
  // An empty text may wrap to no lines at all, so the first line is taken only when there is one.
  std::vector<std::string> linhas = WrapText(rotulo.Font, texto, rotulo.Width);
  return linhas.empty() ? std::string() : linhas[0];
}

// Fills a text written out in words with asterisks and splits it over two
// labels, each ending in its run of asterisks, as a hand-filled note leaves
// no room for additions.
void PreencheLinhas(TReportItem& linha1, TReportItem& linha2, const std::string& texto) {
  // The asterisks are added before wrapping, so a short text still yields a second line made of
  // them. Wrapping uses the first label's width for both lines, and only the first two wrapped
  // lines are used.
  std::vector<std::string> linhas = WrapText(linha1.Font, texto + Repete(" *", 300), linha1.Width);
  const std::string enchimento = Repete(" *", 80);
  // Wrapping can leave a gap where the next word did not fit, and the second label may be wider
  // than the first (183 against 170 mm for the date). More asterisks are therefore added to each
  // line and Cabe cuts them at that label's own width.
  linha1.Caption = Cabe(linha1, (linhas.empty() ? "" : linhas[0]) + enchimento);
  linha2.Caption = Cabe(linha2, (linhas.size() > 1 ? linhas[1] : "") + enchimento);
}

}  // namespace

TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria(TComponent* owner) : TComponent(owner) {
  SetName("F_RRelatorioNotaPromissoria");
  Q_Relatorio = QueryDaTela(this, "Q_Relatorio", kSqlRelatorio);
  Q_Titulos = QueryDaTela(this, "Q_Titulos", kSqlTitulos);
  relatorio_ = std::make_unique<TDataSetPipeline>(*Q_Relatorio);
  titulos_ = std::make_unique<TDataSetPipeline>(*Q_Titulos);
  // The paper is registered under the name that PaperName refers to below; the two texts must stay
  // equal.
  DefinePaper("NotaPromissoria", {210.1, 137.6});
  ppReport = std::make_unique<TBandedReport>();
  ppReport->Name = "ppReport";
  ppReport->Title = "Nota Promissória";
  ppReport->PaperName = "NotaPromissoria";
  ppReport->MarginLeft = ppReport->MarginRight = ppReport->MarginTop = ppReport->MarginBottom = 10;
  ppReport->DataPipeline = relatorio_.get();
  // Both methods add to the same detail band: the note's frame first, then the list of titles
  // below it.
  CriaNota();
  CriaTitulos();
}

TF_RRelatorioNotaPromissoria::~TF_RRelatorioNotaPromissoria() {
  // Clears the global only when it still points here, so destroying one form does not drop another
  // that has taken its place.
  if (F_RRelatorioNotaPromissoria == this) F_RRelatorioNotaPromissoria = nullptr;
}

void TF_RRelatorioNotaPromissoria::CriaNota() {
  TReportBand& b = ppReport->DetailBand();
  b.Height = 80;
  b.NewPage = true;
  // These helpers hand back the item they add, so a caller can go on setting it, as the amount
  // does with its DisplayFormat.
  auto rotulo = [&b](const char* nome, const std::string& texto, double left, double top,
                     FontSpec fonte = FontSpec{.Size = 10}) -> TReportItem& {
    TReportItem& it = b.AddLabel(nome, texto, left, top);
    it.Font = fonte;
    return it;
  };
  auto campo = [&b](const char* nome, const char* dado, double left, double top, double largura,
                    FontSpec fonte = FontSpec{.Size = 10}) -> TReportItem& {
    TReportItem& it = b.AddDBText(nome, dado, left, top, largura);
    it.Font = fonte;
    return it;
  };
  // Labels created empty; ppDetailBand1BeforePrint finds them by these names and fills them for
  // each note.
  auto linhaTexto = [&b](const char* nome, double left, double top, double largura) {
    TReportItem& it = b.AddLabel(nome, "", left, top, largura);
    it.Font = FontSpec{.Size = 10};
  };

  b.Add(TItemKind::Shape, "ppShapeNota", 0, 0, kLargura, 79);
  rotulo("ppLabelVencimento", "Vencimento", 110, 2);
  campo("ppDBTextDia", "DIA_VENCIMENTO", 131, 2, 7, FontSpec{.Size = 10, .Bold = true});
  rotulo("ppLabelDe1", "de", 139, 2);
  campo("ppDBTextMes", "MES_VENCIMENTO", 144, 2, 22, FontSpec{.Size = 10, .Bold = true});
  rotulo("ppLabelDe2", "de", 167, 2);
  campo("ppDBTextAno", "ANO_VENCIMENTO", 172, 2, 14, FontSpec{.Size = 10, .Bold = true});

  rotulo("ppLabelNumero", "Nº", 3, 9);
  campo("ppDBTextNumero", "NUMERO_TITULO", 9, 9, 60, FontSpec{.Size = 12, .Bold = true});
  campo("ppDBTextValor", "VALOR", 130, 9, 56, FontSpec{.Size = 12, .Bold = true}).DisplayFormat =
      "R$,0.00";

  rotulo("ppLabelAo", "Ao (s)", 3, 17);
  linhaTexto("Linha1ExtensoData", 16, 17, 170);
  linhaTexto("Linha2ExtensoData", 3, 22, 183);
  rotulo("ppLabelPagarei", "pagarei por esta única via de NOTA PROMISSÓRIA", 3, 27);

  rotulo("ppLabelAoEmpresa", "ao", 3, 33);
  campo("ppDBTextEmpresa", "RAZAO_SOCIAL_EMPRESA", 9, 33, 110, FontSpec{.Size = 10, .Bold = true});
  rotulo("ppLabelCnpjEmpresa", "CPF/CNPJ", 122, 33);
  campo("ppDBTextCnpjEmpresa", "CGC_EMPRESA", 140, 33, 46);

  rotulo("ppLabelQuantia", "ou à sua ordem, a quantia de", 3, 39);
  b.Add(TItemKind::Shape, "ppShapeExtenso", 2, 44, 185, 11);
  linhaTexto("Linha1ValorExtenso", 3, 45, 183);
  linhaTexto("Linha2ValorExtenso", 3, 50, 183);

  rotulo("ppLabelPagavel", "em moeda corrente deste país, pagável em ", 3, 57);
  campo("ppDBTextPraca", "CIDADE_UF", 75, 57, 60);

  rotulo("ppLabelEmitente", "Emitente:", 3, 63);
  campo("ppDBTextCliente", "RAZAO_SOCIAL_CLIENTE", 22, 63, 90, FontSpec{.Size = 10, .Bold = true});
  rotulo("ppLabelCnpjCliente", "CPF/CNPJ:", 3, 68);
  campo("ppDBTextCnpjCliente", "CGC_CLIENTE", 22, 68, 40);
  campo("ppDBTextRgCliente", "RG_CLIENTE", 64, 68, 48);
  rotulo("ppLabelEndereco", "Endereço:", 3, 73);
  campo("ppDBTextEndereco", "ENDERECO_CLIENTE", 22, 73, 100, FontSpec{.Size = 8});

  campo("ppDBTextEmissao", "DATA_EMISSAO", 125, 63, 62);
  b.AddLine("ppLineAssinatura", 125, 74, 62);

  b.BeforeGenerate = [this] { ppDetailBand1BeforePrint(); };
}

// Adds the list of settled titles as a subreport inside the note's detail band, starting at 81 mm,
// just under the 79 mm frame. It has its own bands and reads Q_Titulos, which the detail band's
// hook has already pointed at the current note.
void TF_RRelatorioNotaPromissoria::CriaTitulos() {
  TReportItem& sub =
      ppReport->DetailBand().Add(TItemKind::SubReport, "ppSubReportTitulos", 0, 81, kLargura, 0);
  TBandedReport& r = *sub.Report;
  r.DataPipeline = titulos_.get();
  TReportBand& cabecalho = r.TitleBand();
  cabecalho.Height = 5;
  for (auto [nome, texto, left] : {std::tuple{"ppLabelNumeroTitulo", "Número Título", 80.0},
                                   std::tuple{"ppLabelValorTitulo", "Valor Título", 115.0},
                                   std::tuple{"ppLabelValorLiquidado", "Valor Liquidado", 150.0}})
    cabecalho.AddLabel(nome, texto, left, 0).Font = FontSpec{.Size = 8, .Bold = true};
  // The subreport's title band comes before its rows, so the flag is raised again for every note
  // and not just for the first.
  cabecalho.BeforeGenerate = [this] { primeiraLinha_ = true; };
  TReportBand& linha = r.DetailBand();
  linha.Height = 4.5;
  TReportItem& referente =
      linha.AddLabel("ppLabelReferente", "Nota Promissória referente ao(s) Título(s) :", 0, 0);
  referente.Font = FontSpec{.Size = 8};
  linha.AddDBText("ppDBTextNumeroTitulo", "NUMERO_TITULO", 80, 0, 33).Font = FontSpec{.Size = 8};
  for (auto [nome, dado, left] : {std::tuple{"ppDBTextValorTitulo", "VALOR", 115.0},
                                  std::tuple{"ppDBTextValorLiquidado", "VALOR_LIQUIDO", 150.0}}) {
    TReportItem& it = linha.AddDBText(nome, dado, left, 0, 33);
    it.Font = FontSpec{.Size = 8};
    it.DisplayFormat = ",0.00";
  }
  // Shows the lead-in text on the first row only: with three titles the label is visible, hidden,
  // hidden. The capture refers to the label itself, which belongs to the band, so it stays valid
  // after this method returns.
  linha.BeforeGenerate = [this, &referente] {
    referente.Visible = primeiraLinha_;
    primeiraLinha_ = false;
  };
}

void TF_RRelatorioNotaPromissoria::ppDetailBand1BeforePrint() {
  // The query is closed first so that the new key takes effect when it opens again.
  Q_Titulos->Close();
  Q_Titulos->ParamByName("sequencial_titulo_receber")
      .SetValue(Q_Relatorio->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
  Q_Titulos->Open();

  TExtenso numero(nullptr);
  // Blank currency names make the converter give bare number words, since a day or a year is not
  // an amount of money.
  numero.Real = numero.Reais = numero.Centavo = numero.Centavos = " ";
  // The day is a text such as "05"; read as a number it becomes 5 and is spelled out as such.
  numero.Value = Q_Relatorio->FieldByName("DIA_VENCIMENTO")->AsFloat();
  std::string data = numero.Text() + "dia(s) do mês de " +
                     Q_Relatorio->FieldByName("MES_VENCIMENTO")->AsString() + " do ano de ";
  numero.Value = Q_Relatorio->FieldByName("ANO_VENCIMENTO")->AsFloat();
  data += numero.Text();
  PreencheLinhas(*ppReport->FindItem("Linha1ExtensoData"), *ppReport->FindItem("Linha2ExtensoData"),
                 data);

  // A second converter keeps its default currency words, which were blanked in the first one.
  TExtenso valor(nullptr);
  valor.Value = Q_Relatorio->FieldByName("VALOR")->AsFloat();
  PreencheLinhas(*ppReport->FindItem("Linha1ValorExtenso"),
                 *ppReport->FindItem("Linha2ValorExtenso"), valor.Text());
}

void TF_RRelatorioNotaPromissoria::Preview() { VisualizaRelatorio(*ppReport); }

// Key 0 is cleared first, or titles left from an earlier print would get notes too. A title listed
// twice still yields one note, because the query only tests membership in the list.
void ImprimeNotaPromissoria(const std::vector<Variant>& titulos) {
  LimpaClausulaIn(0);
  for (const Variant& t : titulos) InsereClausulaIn(0, t);
  // Freed on every way out, a failed preview included.
  TF_RRelatorioNotaPromissoria f(nullptr);
  F_RRelatorioNotaPromissoria = &f;
  // Opened only now that the list is filled. The queries and the report live in the local form and
  // end with it when this function returns.
  f.Q_Relatorio->Close();
  f.Q_Relatorio->Open();
  f.Preview();
}

}  // namespace vorta
