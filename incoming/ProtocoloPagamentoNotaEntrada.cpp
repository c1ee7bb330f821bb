/*
 * Builds the report in code: one detail band is filled with labels and data-bound texts, then
 * print events adjust it for each row before the preview opens. The events find the items by the
 * names given when the band was laid out, so a renamed item has to change in both places. A
 * counter shared by the two events places the cut lines.
 */
#include "incoming/ProtocoloPagamentoNotaEntrada.h"

#include <functional>
#include <string>

#include "frame/Rotinas.h"
#include "frame/RotinasTexto.h"
#include "frame/U_Preview.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

namespace {

// The second section serves negative amounts, so -12.5 prints in parentheses instead of with a
// minus sign.
constexpr const char* kValor = "#,0.00;(#,0.00)";

// A number kept as text prints in the format; any other text as it is.
std::function<void(TReportItem&, std::string&)> NumeroComo(const std::string& formato) {
  // formato is captured by value because the handler is called while printing, long after this
  // function's argument is gone.
  return [formato](TReportItem&, std::string& texto) {
    const std::string t = Trim(texto);
    // The empty test comes first because an empty text equals its own digits and would reach
    // StrToFloat. A text such as "12A" differs from its digits and prints untouched.
    if (!t.empty() && SomenteNumeros(t) == t) texto = FormatFloat(formato, StrToFloat(t));
  };
}

// The block of one title, laid out on a band of 94.742 mm.
void MontaBloco(TReportBand& b) {
  // Three bands take 3 x 94.742 = 284.226 mm, just inside the 284.3 mm an A4 page leaves between
  // two margins of 6.35 mm. A taller band would let only two blocks onto a page, while the
  // cut-line rule still counts in threes.
  b.Height = 94.742;
  // Both helpers hand back the new item by reference, so a caller can go on to set its format,
  // font or alignment.
  auto rotulo = [&b](const char* nome, const char* texto, double x, double y,
                     bool negrito = true) -> TReportItem& {
    TReportItem& l = b.AddLabel(nome, texto, x, y);
    l.Font.Size = 8;
    l.Font.Bold = negrito;
    return l;
  };
  auto dado = [&b](const char* nome, const char* campo, double x, double y,
                   double largura) -> TReportItem& {
    TReportItem& t = b.AddDBText(nome, campo, x, y, largura);
    t.Font.Size = 8;
    return t;
  };
  TReportItem& titulo = b.AddLabel("ppLabelTitulo", "Protocolo de Pagamento", 0, 2, 197, 7);
  titulo.Font.Size = 14;
  titulo.Font.Bold = true;
  titulo.Alignment = TReportAlignment::Center;
  rotulo("ppLabelChave", "Chave:", 0, 10);
  dado("ppDBChave", "CHAVE", 12, 10, 25);
  dado("ppDBEspecieTitulo", "CODIGO_ESPECIE", 40, 10, 15);
  dado("ppDBTitulo", "TITULO", 56, 10, 45);
  rotulo("ppLabelVencimento", "Vencimento:", 140, 10);
  dado("ppDBVencimento", "DATA_VENCIMENTO", 160, 10, 37).DisplayFormat = "dd/mm/yyyy";

  rotulo("ppLabelCNPJ", "CNPJ:", 0, 16);
  dado("ppDBCNPJ", "CNPJ_FORNECEDOR", 12, 16, 40);
  rotulo("ppLabelFornecedor", "Fornecedor:", 55, 16);
  dado("ppDBFornecedor", "RAZAO_SOCIAL_FORNECEDOR", 75, 16, 122);
  dado("ppDBFantasia", "FANTASIA_FORNECEDOR", 75, 20, 122);
  dado("ppDBEndereco1", "ENDERECO_FORNECEDOR1", 75, 24, 122);
  dado("ppDBEndereco2", "ENDERECO_FORNECEDOR2", 75, 28, 122);

  rotulo("ppLabelEmissao", "Emissão:", 0, 34);
  dado("ppDBEmissao", "DATA_EMISSAO", 15, 34, 22).DisplayFormat = "dd/mm/yyyy";
  rotulo("ppLabelEmpresa", "Empresa:", 40, 34);
  dado("ppDBEmpresa", "CODIGO_EMPRESA", 55, 34, 12);
  rotulo("ppLabelEmpresaLocal", "Empresa Local", 70, 34);
  dado("ppDBEmpresaLocal", "CODIGO_EMPRESA_LOCAL", 92, 34, 12);
  rotulo("ppLabelBanco", "Banco:", 107, 34);
  dado("ppDBBanco", "CODIGO_BANCO", 118, 34, 12);
  rotulo("ppLabelNumeroBoleto", "Número Boleto:", 133, 34);
  dado("ppDBNumeroBoleto", "NUMERO_TITULO_BANCO", 157, 34, 40);

  rotulo("ppLabelNotaEntrada", "Nota Entrada:", 0, 40);
  dado("ppDBEspecieNota", "ESPECIE", 22, 40, 10);
  dado("ppDBNotaEntrada", "NOTA_ENTRADA", 33, 40, 30);
  rotulo("ppLabelDataEntrada", "Data Entrada:", 66, 40);
  dado("ppDBDataEntrada", "DATA_ENTRADA_NOTA", 88, 40, 22).DisplayFormat = "dd/mm/yyyy";
  rotulo("ppLabelCategoria", "Categoria:", 0, 46);
  dado("ppDBCategoria", "CATEGORIA_NOTA", 18, 46, 110);
  rotulo("ppLabelValorNota", "Valor Nota:", 133, 40);
  dado("ppDBValorNota", "VALOR_NOTA", 152, 40, 45).DisplayFormat = kValor;

  // The box spans 140 to 197 mm and the amount 142 to 195 mm, which leaves 2 mm of air on each
  // side of the right-aligned figure.
  TReportItem& caixa = b.Add(TItemKind::Shape, "ppShapeValor", 140, 46, 57, 9);
  caixa.Shape = TShapeKind::Rectangle;
  TReportItem& valor = dado("ppDBValorTitulo", "VALOR_TITULO", 142, 48, 53);
  valor.DisplayFormat = kValor;
  valor.Font.Size = 11;
  valor.Font.Bold = true;
  valor.Alignment = TReportAlignment::Right;

  rotulo("ppLabelObservacoes", "Observações", 0, 52);
  // The memo is confined to 135 x 12 mm: it stops short of the amount box at 140 mm and ends at 68
  // mm, above the bank row at 70 mm.
  TReportItem& obs = b.Add(TItemKind::DBMemo, "ppDBMemoObservacao", 0, 56, 135, 12);
  obs.DataField = "OBSERVACAO";
  obs.Font.Size = 7;

  rotulo("ppLabelBancoFav", "Banco:", 0, 70);
  dado("ppDBBancoFav", "BANCO_FAV", 12, 70, 60);
  rotulo("ppLabelAgenciaFav", "Agência:", 75, 70);
  dado("ppDBAgenciaFav", "CODIGO_AGENCIA_FAV", 90, 70, 18);
  rotulo("ppLabelDigitoAgenciaFav", "Dígito:", 110, 70);
  dado("ppDBDigitoAgenciaFav", "DIGITO_AGENCIA_FAV", 122, 70, 6);
  rotulo("ppLabelContaFav", "Conta:", 130, 70);
  dado("ppDBContaFav", "CONTA_CORRENTE_FORNECEDOR_FAV", 142, 70, 30);
  rotulo("ppLabelDigitoContaFav", "Dígito:", 174, 70);
  dado("ppDBDigitoContaFav", "DIGITO_CONTA_CORRENTE_FAV", 186, 70, 11);
  rotulo("ppLabelVendedor", "Vendedor:", 0, 75);
  dado("ppDBVendedor", "NOME_VENDEDOR_FAV", 18, 75, 100);

  const char* assinaturas[] = {"Recepção", "Conferência", "Autorização"};
  for (int i = 0; i < 3; ++i) {
    // The captions start at 5, 71 and 137 mm; with lines of 55 mm the last one ends at 192 mm,
    // inside the 197 mm used by the block.
    const double x = 5 + i * 66;
    b.AddLine(std::string("ppLineAssinatura") + std::to_string(i + 1), x, 85, 55);
    TReportItem& l = rotulo((std::string("ppLabelAssinatura") + std::to_string(i + 1)).c_str(),
                            assinaturas[i], x, 86, false);
    l.Width = 55;
    l.Alignment = TReportAlignment::Center;
  }
  b.AddLine("ppLine1", 0, 93.5, 197);
}

}  // namespace

void ImprimeProtocoloPagamento(TQuery& Protocolo, TQuery* ConfigVorta) {
  // The pipeline, the report and the variables its events capture by reference are all locals
  // here, so the preview must be finished with them before this function returns.
  TDataSetPipeline ppBDEProtocolo(Protocolo);
  TBandedReport ppProtocolo;
  ppProtocolo.Name = "ppProtocolo";
  ppProtocolo.Title = "Protocolo de Pagamento";
  ppProtocolo.MarginLeft = ppProtocolo.MarginTop = ppProtocolo.MarginRight =
      ppProtocolo.MarginBottom = 6.35;
  ppProtocolo.DataPipeline = &ppBDEProtocolo;
  ppProtocolo.DeviceType = "Preview";
  TReportBand& detalhe = ppProtocolo.DetailBand();
  MontaBloco(detalhe);

  // ppProtocoloBeforePrint: the number shapes of the company's country.
  TQuery* config = ConfigVorta;
  int blocosNaPagina = 0;
  // Starting the count again at each print keeps the cut lines in step when the same report is
  // printed more than once.
  ppProtocolo.BeforePrint = [&] {
    blocosNaPagina = 0;
    // Without an open configuration row no handler is set, and both numbers print as they are
    // stored.
    if (!config || !config->Active() || config->IsEmpty()) return;
    const bool numeracaoPais5860 =
        ValorOuZero(config->FieldByName("CODIGO_PAIS_EMPRESA")->Value()) == 5860;
    if (numeracaoPais5860)
      detalhe.FindItem("ppDBNotaEntrada")->OnGetText = NumeroComo("000-###-#######;0;_");
    detalhe.FindItem("ppDBTitulo")->OnGetText =
        NumeroComo(numeracaoPais5860 ? "000-###-#######-#;0;" : "#;0;");
  };
  // ppDetailBand1BeforePrint: three blocks to a page, the last of them
  // needs no cut line; the payee's blocks show only what it has.
  detalhe.BeforePrint = [&] {
    // Counting from 0, blocks 0 and 1 show the line, block 2 hides it, and block 3, the first of
    // the next page, shows it again.
    detalhe.FindItem("ppLine1")->Visible = blocosNaPagina % 3 != 2;
    ++blocosNaPagina;
    // Read straight from the query, so this relies on Protocolo standing on the row being printed.
    const bool vendedor = !Trim(Protocolo.FieldByName("NOME_VENDEDOR_FAV")->AsString()).empty();
    for (const char* item : {"ppLabelVendedor", "ppDBVendedor"})
      detalhe.FindItem(item)->Visible = vendedor;
    // The bank's name alone decides for the whole row: agency, account and check digits are hidden
    // with it even if they hold values.
    const bool banco = !Trim(Protocolo.FieldByName("BANCO_FAV")->AsString()).empty();
    for (const char* item :
         {"ppLabelBancoFav", "ppDBBancoFav", "ppLabelAgenciaFav", "ppDBAgenciaFav",
          "ppLabelDigitoAgenciaFav", "ppDBDigitoAgenciaFav", "ppLabelContaFav", "ppDBContaFav",
          "ppLabelDigitoContaFav", "ppDBDigitoContaFav"})
      detalhe.FindItem(item)->Visible = banco;
  };

  VisualizaRelatorio(ppProtocolo);
}

}  // namespace vorta
