#include "frame/BoletoImpresso.h"

#include <algorithm>
#include <cstdlib>

#include "frame/Boleto.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasDigitos.h"
#include "frame/RotinasFiscais.h"
#include "platform/core/Format.h"
#include "platform/office/BarCode.h"
#include "platform/os/Files.h"
#include "platform/report/Page.h"
#include "platform/report/Pdf.h"

namespace vorta {

namespace {

std::string SoDigitos(const std::string& texto) {
  std::string d;
  for (char c : texto)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

// The register's fields go to the engine as they are kept, blanks aside: a
// letter in an agency or an account is refused there, never dropped, since
// the digits left would name another account.
DadosBoleto DadosImpresso(const TgbTitulo& t) {
  const TContaBancariaBoleto& c = t.Cedente.ContaBancaria;
  DadosBoleto d;
  d.Banco = std::atoi(c.Banco.Codigo.c_str());
  d.Vencimento = t.DataVencimento;
  d.Valor = t.ValorDocumento;
  d.Agencia = Trim(c.CodigoAgencia);
  d.DigitoAgencia = Trim(c.DigitoAgencia);
  d.Conta = Trim(c.NumeroConta);
  d.DigitoConta = Trim(c.DigitoConta);
  d.Carteira = Trim(t.Carteira);
  d.CodigoCedente = Trim(t.Cedente.CodigoCedente);
  d.DigitoCedente = Trim(t.Cedente.DigitoCodigoCedente);
  d.Convenio = Trim(t.Cedente.CodigoConvenio);
  d.Parcela = t.Parcela;
  d.NossoNumero = SoDigitos(t.NossoNumero);
  d.CobrancaRegistrada = t.CobrancaRegistrada != 0;
  // Leading zeros of a stored code are the layout's padding, not digits of
  // the code: the engine pads each field to its bank's width.
  auto semZeros = [](std::string& s) {
    const size_t p = s.find_first_not_of('0');
    s = p == std::string::npos ? "" : s.substr(p);
  };
  semZeros(d.CodigoCedente);
  semZeros(d.Conta);
  return d;
}

std::string DataImpresso(TDateTime d) {
  return d.Value == 0 ? "" : FormatDateTime("dd/mm/yyyy", d.Value);
}
// A CPF or CNPJ as printed; no digits prints nothing.
std::string DocumentoImpresso(const TPessoaBoleto& p) {
  std::string d = SoDigitos(p.NumeroCPFCGC);
  if (d.empty()) return "";
  return p.TipoInscricao == tiPessoaFisica ? FormataCPF(d) : FormataCNPJ(d);
}

std::string ValorImpresso(Currency v) {
  return v == Currency() ? "" : FormatFloat("#,##0.00", v.ToDouble());
}

struct PaginaImpresso {
  Page page;
  void texto(double x, double y, const std::string& t, double tam = 8, bool negrito = false) {
    FontSpec fonte;
    fonte.Size = tam;
    fonte.Bold = negrito;
    page.Items.emplace_back(std::in_place_type<TextItem>,
                            TextItem{x, y, 0, 0, t, fonte, TReportAlignment::Left, false, {}});
  }
  void linha(double x1, double y1, double x2, double y2) {
    page.Items.emplace_back(std::in_place_type<LineItem>, LineItem{x1, y1, x2, y2, 0.2, {}});
  }
  // A labelled cell: its caption small at the top, its value below.
  void campo(double x, double y, double w, const std::string& rotulo, const std::string& valor) {
    linha(x, y, x + w, y);
    texto(x + 1, y + 0.5, rotulo, 5.5);
    texto(x + 1, y + 3, valor, 8.5);
  }
};

}  // namespace

std::string SiglaEspecieDocumento(TEspecieDocumento Especie) {
  switch (Especie) {
    case edDuplicataMercantil:
      return "DM";
    case edDuplicataMercantialIndicacao:
      return "DMI";
    case edFatura:
      return "FAT";
    default:
      return "RC";
  }
}

std::string CEPBoleto(const std::string& CEP) {
  std::string digitos = SoDigitos(CEP).substr(0, 8);
  // A billing CEP kept as a number has lost its leading zeros ("01310100"
  // read back as 1310100); the bank reads all 8 digits.
  if (!digitos.empty() && digitos.size() < 8) digitos.insert(0, 8 - digitos.size(), '0');
  return digitos;
}

std::string NomeArquivoTitulo(const std::string& NossoNumero, const std::string& Documento,
                              TDateTime Momento) {
  // A title numbered "1/1" names no folder: the boleto's file is one name.
  std::string nome = "Tit" + NossoNumero + Documento +
                     SoDigitos(FormatDateTime("dd/mm/yyyy hh:nn:ss", Momento.Value)) + ".pdf";
  std::replace(nome.begin(), nome.end(), '/', '-');
  std::replace(nome.begin(), nome.end(), '\\', '-');
  return nome;
}

TCodigoBarraBoleto TgbTitulo::GetCodigoBarra() const {
  const BoletoGerado b = GeraBoleto(DadosImpresso(*this));
  return {b.CodigoBarras, b.LinhaDigitavel, b.NossoNumero, b.Carteira, b.AgenciaCodigoBeneficiario,
          b.NomeBanco};
}

void TgbTitulo::ConfereDados() const { ConfereDadosBoleto(DadosImpresso(*this)); }

std::string TgbTitulo::PaginaPDF() const {
  const TCodigoBarraBoleto codigo = GetCodigoBarra();
  const std::string banco = Cedente.ContaBancaria.Banco.Codigo;
  const TContaBancariaBoleto& c = Cedente.ContaBancaria;
  const std::string& agencia = codigo.AgenciaCodigoBeneficiario;
  const std::string linha = FormataLinhaDigitavel(codigo.LinhaDigitavel);
  std::string banco3 = SoDigitos(banco);
  if (banco3.size() < 3) banco3.insert(0, 3 - banco3.size(), '0');
  const std::string bancoDv = banco3 + "-" + Modulo11(banco3, 9, false);
  PaginaImpresso p;
  const std::string pagador = Sacado.Nome + "  CPF/CNPJ: " + DocumentoImpresso(Sacado);
  const std::string documentoBeneficiario = DocumentoImpresso(Cedente);
  const std::string beneficiario =
      Cedente.Nome + (documentoBeneficiario.empty() ? "" : "  CNPJ: " + documentoBeneficiario);
  const std::string enderecoPagador = Sacado.Endereco.Rua + " - " + Sacado.Endereco.Bairro + " - " +
                                      Sacado.Endereco.CEP + " - " + Sacado.Endereco.Cidade + "/" +
                                      Sacado.Endereco.Estado;
  // The payer's receipt.
  p.texto(10, 12, codigo.NomeBanco, 9, true);
  p.texto(52, 12, bancoDv, 12, true);
  p.texto(80, 13, "Recibo do Pagador", 9, true);
  p.campo(10, 20, 120, "Beneficiário", beneficiario);
  p.campo(130, 20, 35, "Agência/Código do Beneficiário", agencia);
  p.campo(165, 20, 35, "Vencimento", DataImpresso(DataVencimento));
  p.campo(10, 28, 60, "Nosso Número", codigo.NossoNumero);
  p.campo(70, 28, 60, "Número do Documento", NumeroDocumento);
  p.campo(130, 28, 70, "Valor do Documento", ValorImpresso(ValorDocumento));
  p.campo(10, 36, 190, "Pagador", pagador);
  if (Cedente.LinhaDigitavelRecibPagador == 1) p.texto(10, 46, linha, 9, true);
  p.linha(10, 60, 200, 60);

  // The bank's slip.
  const double y = 70;
  p.texto(10, y, codigo.NomeBanco, 9, true);
  p.texto(52, y, bancoDv, 12, true);
  p.texto(75, y + 1, linha, 10, true);
  p.campo(10, y + 8, 150, "Local de Pagamento", LocalPagamento);
  p.campo(160, y + 8, 40, "Vencimento", DataImpresso(DataVencimento));
  p.campo(10, y + 16, 150, "Beneficiário", beneficiario + "  " + Cedente.EnderecoCedente);
  p.campo(160, y + 16, 40, "Agência/Código do Beneficiário", agencia);
  p.campo(10, y + 24, 30, "Data do Documento", DataImpresso(DataDocumento));
  p.campo(40, y + 24, 45, "Número do Documento", NumeroDocumento);
  p.campo(85, y + 24, 20, "Espécie Doc.", SiglaEspecieDocumento(EspecieDocumento));
  p.campo(105, y + 24, 15, "Aceite", AceiteDocumento == adSim ? "S" : "N");
  p.campo(120, y + 24, 40, "Data do Processamento", DataImpresso(DataProcessamento));
  p.campo(160, y + 24, 40, "Nosso Número", codigo.NossoNumero);
  p.campo(10, y + 32, 30, "Uso do Banco", c.UsoBanco);
  p.campo(40, y + 32, 25, "Carteira", codigo.Carteira);
  p.campo(65, y + 32, 20, "Espécie", "R$");
  p.campo(85, y + 32, 75, "Quantidade / Valor", "");
  p.campo(160, y + 32, 40, "(=) Valor do Documento", ValorImpresso(ValorDocumento));
  p.texto(11, y + 40.5, "Instruções (Texto de responsabilidade do beneficiário)", 5.5);
  // The beneficiary's text stays inside its box: each instruction wraps at
  // the value column, and what the box cannot hold above the payer is left
  // off the slip (the boleto's record keeps the whole text).
  FontSpec fonteInstrucao;
  fonteInstrucao.Size = 7.5;
  const double larguraInstrucao = 160 - 11 - 1;
  const double fundoInstrucao = y + 80 - 0.5;
  double yi = y + 44;
  for (const std::string& l : Instrucoes) {
    std::vector<std::string> partes = WrapText(fonteInstrucao, l, larguraInstrucao);
    if (partes.empty()) partes.emplace_back();
    for (const std::string& parte : partes) {
      if (yi + LineHeight(fonteInstrucao) > fundoInstrucao) break;
      p.texto(11, yi, parte, 7.5);
      yi += 3.5;
    }
  }
  p.linha(10, y + 40, 200, y + 40);
  p.campo(160, y + 40, 40, "(-) Desconto / Abatimento",
          ValorImpresso(ValorDesconto + ValorAbatimento + ValorDescontoAbatimento));
  p.campo(160, y + 48, 40, "(+) Mora / Multa", ValorImpresso(ValorMoraJuros));
  p.campo(160, y + 56, 40, "(=) Valor Cobrado", "");
  p.campo(10, y + 80, 190, "Pagador", pagador);
  p.texto(11, y + 87, enderecoPagador, 8);
  if (!SacadoAvalista.Nome.empty())
    p.texto(11, y + 91,
            "Sacador/Avalista: " + SacadoAvalista.Nome + "  " + SacadoAvalista.NumeroCPFCGC, 8);
  p.linha(10, y + 95, 200, y + 95);
  p.texto(150, y + 96, "Autenticação Mecânica - Ficha de Compensação", 6);
  BarsItem bars;
  bars.X = 12;
  bars.Y = y + 100;
  bars.Height = 13;
  bars.ModuleWidth = 0.33;
  for (const Bar& b : BoletoBarCode(codigo.Codigo).Bars()) bars.Widths.push_back(b.modules);
  p.page.Items.push_back(std::move(bars));
  if (ImprimeComprovanteEntrega == aSim) {
    p.linha(10, y + 125, 200, y + 125);
    p.texto(10, y + 127, "Comprovante de Entrega", 9, true);
    p.campo(10, y + 132, 190, "Pagador", Sacado.Nome);
  }
  Document doc;
  doc.Title = "Boleto " + codigo.NossoNumero;
  doc.Pages.push_back(std::move(p.page));
  return RenderPdf(doc);
}

void TgbTitulo::GerarPDF(const std::string& Operacao, const std::string&, std::string& Arquivo,
                         std::vector<std::string>& Texto) const {
  const std::string pdf = PaginaPDF();
  Arquivo = Folders::TempFolder() + NomeArquivoTitulo(NossoNumero, NumeroDocumento, Now());
  WriteFileText(Arquivo, pdf);
  Texto = Instrucoes;
  if (Operacao == "I") ImprimeArquivo(Arquivo);
  if (Operacao == "V") AbreArquivo(Arquivo);
}

}  // namespace vorta
