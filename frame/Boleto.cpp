/*
 * Turns the data of a boleto into its 44-digit barcode, the 47-digit line to type and the texts
 * printed with them. LayoutDoBanco chooses a layout by bank, and the layout checks and pads its
 * fields through CampoBoleto to build a 25-digit free field and the printed number, portfolio and
 * agency/code. CodigoBarrasBoleto joins bank, due-date factor, value and free field around a check
 * digit, and LinhaDigitavelBoleto rearranges that finished code, so the two cannot disagree. No
 * state is kept between calls; data that does not fit throws, as EDadoBoleto when one field is to
 * blame.
 */
#include "frame/Boleto.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "frame/RotinasDigitos.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

// A numeric field of a layout: digits only, left-padded with zeros; longer
// than the layout allows is refused. A field of the register refuses an
// empty text too: zeros in its place make a boleto of no account.
std::string CampoBoleto(const std::string& Texto, size_t Tamanho, const char* Nome,
                        TCampoBoleto Campo = TCampoBoleto::Outro) {
  // Only a field tagged with its register column refuses an empty text; an untagged one goes on
  // and becomes all zeros.
  if (Texto.empty() && Campo != TCampoBoleto::Outro)
    throw EDadoBoleto(Campo, EDadoBoleto::Vazio, Nome, Tamanho, Texto);
  for (char c : Texto)
    if (c < '0' || c > '9') throw EDadoBoleto(Campo, EDadoBoleto::NaoDigitos, Nome, Tamanho, Texto);
  // This test must come before the padding: the sizes are unsigned, so a longer text would make
  // the subtraction below wrap to a huge count. "123" in 7 positions gives "0000123".
  if (Texto.size() > Tamanho) throw EDadoBoleto(Campo, EDadoBoleto::Longo, Nome, Tamanho, Texto);
  return std::string(Tamanho - Texto.size(), '0') + Texto;
}

// The one wording for a refused field, shared by the exception itself and by MensagemDadoBoleto,
// which repeats it with another text in the parentheses. Tamanho is used only for the too-long
// case, which is the default branch.
std::string FraseDadoBoleto(EDadoBoleto::TMotivo Motivo, const std::string& Nome, size_t Tamanho,
                            const std::string& Texto) {
  switch (Motivo) {
    case EDadoBoleto::Vazio:
      return "Boleto: " + Nome + " em branco.";
    case EDadoBoleto::NaoDigitos:
      return "Boleto: " + Nome + " deve conter apenas dígitos (" + Texto + ").";
    default:
      return "Boleto: " + Nome + " com mais de " + std::to_string(Tamanho) + " dígitos (" + Texto +
             ").";
  }
}

// A number with its digit as a boleto prints it: "1234-5", or the number
// alone without a digit.
std::string ComDigito(const std::string& Numero, const std::string& Digito) {
  return Digito.empty() ? Numero : Numero + "-" + Digito;
}

// The agency and the account or code of the "Agência/Código do
// Beneficiário" box; an agency the layout does not read may be missing.
std::string AgenciaBarra(const std::string& Agencia, const std::string& Codigo) {
  return Agencia.empty() ? Codigo : Agencia + " / " + Codigo;
}

// Left-padded to the width when given; an empty text stays empty.
std::string Preenchido(const std::string& Texto, size_t Tamanho) {
  // For printing only: unlike CampoBoleto it checks no digits and lets a text longer than the
  // width through as it is.
  return Texto.empty() || Texto.size() >= Tamanho
             ? Texto
             : std::string(Tamanho - Texto.size(), '0') + Texto;
}

void ExigeNossoNumero(const std::string& NossoNumero) {
  // An empty text has no character other than '0' either, so this one search refuses both a blank
  // number and one made only of zeros.
  if (NossoNumero.find_first_not_of('0') == std::string::npos)
    throw Exception("Nosso Número em branco ou Inválido (" + NossoNumero + ")");
}

// The third argument asks Modulo11 for the remainder itself instead of the finished digit, for the
// banks that turn remainders 0 and 1 into something of their own.
int RestoModulo11(const std::string& Numero, int PesoMaximo) {
  return std::stoi(Modulo11(Numero, PesoMaximo, true));
}

std::string Mod10(const std::string& Numero) {
  return std::to_string(CalculaDigitoVerificador(Numero, 10));
}

// 0 for remainders 0 and 1, else 11 - remainder.
std::string Mod11(const std::string& Numero) { return Modulo11(Numero, 9, false); }

// Bank 1 weighs 9..2 from the right and keeps the remainder itself, 10 as
// "X"; with the usual 2..9 weights that is the remainder's complement.
std::string DigitoBancoDoBrasil(const std::string& Numero) {
  // The outer % 11 brings remainder 0 back to 0 instead of 11. Remainder 1 gives 10, printed "X";
  // remainder 7 gives 4.
  const int resto = (11 - RestoModulo11(Numero, 9)) % 11;
  return resto == 10 ? "X" : std::to_string(resto);
}

// Bank 237: weights 2..7 over portfolio and number; remainder 1 prints "P".
std::string DigitoBradesco(const std::string& Carteira, const std::string& NossoNumero) {
  const int resto = RestoModulo11(Carteira + NossoNumero, 7);
  if (resto == 0) return "0";
  if (resto == 1) return "P";
  return std::to_string(11 - resto);
}

// Bank 756: agency, client code in 10 positions and number, weights 3, 1,
// 9, 7 from the left.
std::string DigitoSicoob(const std::string& Agencia, const std::string& Cliente,
                         const std::string& Sequencia) {
  static constexpr int kPesos[4] = {3, 1, 9, 7};
  // The layout passes the client code in 7 positions, but the digit is taken over 10, so it is
  // widened here; the weights go by position, and another width would shift those of the number.
  // Agency 0001, client 1 and number 2 sum 7 + 1 + 6 = 14, remainder 3, digit 8.
  const std::string base = Agencia + CampoBoleto(Cliente, 10, "código do cliente") + Sequencia;
  int soma = 0;
  for (size_t i = 0; i < base.size(); ++i) soma += (base[i] - '0') * kPesos[i % 4];
  const int resto = soma % 11;
  return std::to_string(resto <= 1 ? 0 : 11 - resto);
}

// What a bank's layout yields. CampoLivre must come to exactly 25 digits, which CodigoBarrasBoleto
// enforces; the other three are texts for print and may hold dashes and slashes.
struct Layout {
  std::string CampoLivre;
  std::string NossoNumero;
  std::string Carteira;
  std::string AgenciaCodigo;
};

using C = TCampoBoleto;

// Bank 1 prints its agency and account with their digits.
std::string AgenciaContaBancoDoBrasil(const DadosBoleto& d) {
  return AgenciaBarra(ComDigito(Preenchido(d.Agencia, 4), d.DigitoAgencia),
                      ComDigito(Preenchido(d.Conta, 8), d.DigitoConta));
}

Layout BancoDoBrasil(const DadosBoleto& d) {
  // The width is the text's own size, so this neither pads nor finds it too long; it only refuses
  // an empty or non-numeric agreement. The length itself chooses the form below.
  const std::string convenio = CampoBoleto(d.Convenio, d.Convenio.size(), "convênio", C::Convenio);
  const std::string carteira = CampoBoleto(d.Carteira, 2, "carteira", C::Carteira);
  // With 7 digits the agreement and a 10-digit number fill the free field, so agency and account
  // are not read for the code, and the number is printed without a check digit.
  if (d.Convenio.size() == 7) {
    const std::string nn = d.Convenio + CampoBoleto(d.NossoNumero, 10, "nosso número");
    return {"000000" + convenio + nn.substr(7) + carteira, nn, carteira,
            AgenciaContaBancoDoBrasil(d)};
  }
  if (d.Convenio.size() == 6 || d.Convenio.size() == 4) {
    // Agreement and number share 11 positions: 6 digits leave 5 for the number, 4 leave 7.
    // Agreement 123456 with number 42 gives 12345600042, and number 100000 is refused as too long.
    const std::string nn =
        convenio + CampoBoleto(d.NossoNumero, 11 - d.Convenio.size(), "nosso número");
    return {nn + CampoBoleto(d.Agencia, 4, "agência", C::Agencia) +
                CampoBoleto(d.Conta, 8, "conta", C::Conta) + carteira,
            nn + "-" + DigitoBancoDoBrasil(nn), carteira, AgenciaContaBancoDoBrasil(d)};
  }
  throw Exception("Boleto: convênio do banco 1 deve ter 4, 6 ou 7 dígitos (" + d.Convenio + ").");
}

// Bank 33's portfolio defaults to its usual registered one, 101.
Layout Santander(const DadosBoleto& d) {
  const std::string nn = CampoBoleto(d.NossoNumero, 12, "nosso número");
  // The same digit goes into the free field and after the dash of the printed number.
  const std::string dv = Mod11(nn);
  const std::string carteira =
      d.Carteira.empty() ? "101" : CampoBoleto(d.Carteira, 3, "carteira", C::Carteira);
  const std::string cedente =
      CampoBoleto(d.CodigoCedente, 7, "código do beneficiário", C::CodigoCedente);
  return {"9" + cedente + nn + dv + "0" + carteira, nn + "-" + dv, carteira,
          AgenciaBarra(ComDigito(Preenchido(d.Agencia, 4), d.DigitoAgencia), cedente)};
}

// Bank 104, the 6-digit beneficiary code: the 17-digit number opens with
// the collection kind (1 registered, 2 not) and 4 (issued by the
// beneficiary).
Layout CaixaBoleto(const DadosBoleto& d) {
  // Tested before CampoBoleto so that a 7-digit code gets this explanation rather than the plain
  // too-long message.
  if (d.CodigoCedente.size() > 6)
    throw Exception(
        "Boleto: o banco 104 com código do beneficiário de 7 dígitos não é emitido "
        "por este leiaute (" +
        d.CodigoCedente + ").");
  const std::string cedente =
      CampoBoleto(d.CodigoCedente, 6, "código do beneficiário", C::CodigoCedente);
  const std::string nn = std::string(d.CobrancaRegistrada ? "1" : "2") + "4" +
                         CampoBoleto(d.NossoNumero, 15, "nosso número");
  // The 17-digit number is split here: its digits 3-5, then the kind, digits 6-8, then the 4, then
  // the last nine. Registered number 123456789 is 14000000123456789 and enters as 000 1 000 4
  // 123456789. The digit added below covers these 24 positions, the beneficiary code and its own
  // digit included.
  const std::string campo = cedente + Mod11(cedente) + nn.substr(2, 3) + nn.substr(0, 1) +
                            nn.substr(5, 3) + nn.substr(1, 1) + nn.substr(8, 9);
  // The kind of collection stands for the portfolio: registered or not.
  return {campo + Mod11(campo), nn + "-" + Mod11(nn), d.CobrancaRegistrada ? "RG" : "SR",
          AgenciaBarra(Preenchido(d.Agencia, 4), cedente + "-" + Mod11(cedente))};
}

Layout Bradesco(const DadosBoleto& d) {
  const std::string agencia = CampoBoleto(d.Agencia, 4, "agência", C::Agencia);
  const std::string carteira = CampoBoleto(d.Carteira, 2, "carteira", C::Carteira);
  const std::string nn = CampoBoleto(d.NossoNumero, 11, "nosso número");
  const std::string conta = CampoBoleto(d.Conta, 7, "conta", C::Conta);
  // The portfolio takes part in the number's check digit, so the same number under another
  // portfolio may print another digit.
  return {agencia + carteira + nn + conta + "0",
          carteira + "/" + nn + "-" + DigitoBradesco(carteira, nn), carteira,
          ComDigito(agencia, d.DigitoAgencia) + " / " + ComDigito(conta, d.DigitoConta)};
}

Layout Itau(const DadosBoleto& d) {
  const std::string carteira = CampoBoleto(d.Carteira, 3, "carteira", C::Carteira);
  // Compared after padding, so the portfolio is matched in its three positions whatever zeros the
  // register left out.
  for (const char* especial : {"106", "107", "122", "142", "143", "195", "196", "198"})
    if (carteira == especial)
      throw Exception("Boleto: a carteira " + carteira +
                      " do banco 341 não é emitida por este leiaute.");
  const std::string agencia = CampoBoleto(d.Agencia, 4, "agência", C::Agencia);
  const std::string conta = CampoBoleto(d.Conta, 5, "conta", C::Conta);
  const std::string nn = CampoBoleto(d.NossoNumero, 8, "nosso número");
  // These portfolios leave agency and account out of the number's digit.
  bool semConta = false;
  for (const char* c : {"126", "131", "146", "150", "168"}) semConta = semConta || carteira == c;
  // The digit covers 20 positions with agency and account, or 11 without them. It goes into the
  // free field and after the printed number, while dacConta covers agency and account alone for
  // every portfolio.
  const std::string dac = Mod10(semConta ? carteira + nn : agencia + conta + carteira + nn);
  const std::string dacConta = Mod10(agencia + conta);
  return {carteira + nn + dac + agencia + conta + dacConta + "000", carteira + "/" + nn + "-" + dac,
          carteira, agencia + " / " + conta + "-" + dacConta};
}

// Bank 422's code carries no portfolio: the one given is printed.
Layout Safra(const DadosBoleto& d) {
  const std::string nn = CampoBoleto(d.NossoNumero, 9, "nosso número");
  const std::string agencia = CampoBoleto(d.Agencia, 4, "agência", C::Agencia);
  // Both check digits are part of this free field, so a register without one is refused here,
  // where other layouts simply print the number without it.
  const std::string digitoAgencia =
      CampoBoleto(d.DigitoAgencia, 1, "dígito da agência", C::DigitoAgencia);
  const std::string conta = CampoBoleto(d.Conta, 8, "conta", C::Conta);
  const std::string digitoConta = CampoBoleto(d.DigitoConta, 1, "dígito da conta", C::DigitoConta);
  return {"7" + agencia + digitoAgencia + conta + digitoConta + nn + "2", nn, d.Carteira,
          agencia + "-" + digitoAgencia + " / " + conta + "-" + digitoConta};
}

// Bank 756's portfolio and modality default to its simple collection, 1
// and 01.
Layout Sicoob(const DadosBoleto& d) {
  const std::string agencia = CampoBoleto(d.Agencia, 4, "agência", C::Agencia);
  const std::string cliente =
      CampoBoleto(d.CodigoCedente, 7, "código do cliente", C::CodigoCedente);
  const std::string sequencia = CampoBoleto(d.NossoNumero, 7, "nosso número");
  const std::string dv = DigitoSicoob(agencia, cliente, sequencia);
  const std::string carteira =
      d.Carteira.empty() ? "1" : CampoBoleto(d.Carteira, 1, "carteira", C::Carteira);
  // Modality and instalment are not tagged as register fields; an empty one takes its default
  // before CampoBoleto could turn it into zeros.
  const std::string modalidade =
      d.Modalidade.empty() ? "01" : CampoBoleto(d.Modalidade, 2, "modalidade");
  const std::string parcela = d.Parcela.empty() ? "001" : CampoBoleto(d.Parcela, 3, "parcela");
  return {carteira + agencia + modalidade + cliente + sequencia + dv + parcela,
          sequencia + "-" + dv, carteira, agencia + " / " + cliente};
}

Layout LayoutDoBanco(const DadosBoleto& d) {
  // Comes before any padding, since a layout would turn a blank number into zeros and accept it.
  ExigeNossoNumero(d.NossoNumero);
  // Banks 107 and 741 take the layout of 237. A bank added here also belongs in NomeDoBanco and
  // PossuiLeiauteBoleto, which keep their own lists.
  switch (BancoImpresso(d.Banco)) {
    case 1:
      return BancoDoBrasil(d);
    case 33:
      return Santander(d);
    case 104:
      return CaixaBoleto(d);
    case 237:
      return Bradesco(d);
    case 341:
      return Itau(d);
    case 422:
      return Safra(d);
    case 756:
      return Sicoob(d);
    default:
      throw Exception("Boleto: o banco " + std::to_string(d.Banco) +
                      " não tem leiaute de código de barras nesta versão.");
  }
}

std::string NomeDoBanco(int Banco) {
  switch (BancoImpresso(Banco)) {
    case 1:
      return "Banco do Brasil";
    case 33:
      return "Santander";
    case 104:
      return "CAIXA";
    case 237:
      return "Bradesco";
    case 341:
      return "Itaú";
    case 422:
      return "Safra";
    case 756:
      return "Sicoob";
    default:
      return "";
  }
}

int DiasDesdeBase(TDateTime Data) {
  // floor drops the time of day, so a due date counts the same days at any hour.
  return static_cast<int>(std::floor(Data.Value) - EncodeDate(1997, 10, 7).Value);
}

}  // namespace

// The message is built in the base class, initialised first, while Nome_ is still whole; only
// afterwards is it moved into the member. The offending text is kept only inside the message.
EDadoBoleto::EDadoBoleto(TCampoBoleto Campo_, TMotivo Motivo_, std::string Nome_, size_t Tamanho_,
                         const std::string& Texto)
    : Exception(FraseDadoBoleto(Motivo_, Nome_, Tamanho_, Texto)),
      Campo(Campo_),
      Motivo(Motivo_),
      Nome(std::move(Nome_)),
      Tamanho(Tamanho_) {}

// Words the same refusal again with the text as the register holds it, Guardado, in place of the
// one the layout was given, and adds where to correct it.
std::string MensagemDadoBoleto(const EDadoBoleto& Erro, const std::string& Guardado,
                               const std::string& Onde) {
  return FraseDadoBoleto(Erro.Motivo, Erro.Nome, Erro.Tamanho, Guardado) + " Cadastro: " + Onde +
         ".";
}

std::string FatorVencimento(TDateTime Vencimento) {
  // A zero date stands for no due date and gives factor 0000 instead of being refused as too
  // early.
  if (Vencimento.Value == 0) return "0000";
  int fator = DiasDesdeBase(Vencimento);
  if (fator < 1000)
    throw Exception("Boleto: vencimento anterior a 03/07/2000 não tem fator de vencimento.");
  // The factor has four digits, so after 9999 it starts again at 1000 and repeats every 9000 days:
  // 21/02/2025 is 9999, 22/02/2025 is day 10000 and gives 1000.
  if (fator > 9999) fator = (fator - 10000) % 9000 + 1000;
  return std::to_string(fator);
}

int BancoImpresso(int Banco) { return Banco == 107 || Banco == 741 ? 237 : Banco; }

std::string CarteiraBoleto(int Banco, const std::string& CarteiraImpressao,
                           const std::string& CarteiraEspecie, bool CobrancaRegistrada,
                           int TipoCobrancaCarteira, const std::string& MetodoFaturamento) {
  // A portfolio set for printing wins, except that 741 is always 19 and 399 goes by registration
  // when the collection type is 0. Without one, the fixed values per bank come first and the
  // species' portfolio is the last resort.
  if (!CarteiraImpressao.empty()) {
    if (Banco == 741) return "19";
    if (Banco == 399 && TipoCobrancaCarteira == 0) return CobrancaRegistrada ? "CSB" : "CNR";
    return CarteiraImpressao;
  }
  if (Banco == 453) return "CS-46";
  if (Banco == 422 && MetodoFaturamento == "METODO_H") return "02";
  if (Banco == 399) return CobrancaRegistrada ? "CSB" : "CNR";
  if (Banco == 741) return "19";
  return CarteiraEspecie;
}

std::string CampoLivreBoleto(const DadosBoleto& Dados) { return LayoutDoBanco(Dados).CampoLivre; }

// Builds the whole layout to get the number, so a missing account or portfolio that the bank's
// layout reads throws here too.
std::string NossoNumeroImpresso(const DadosBoleto& Dados) {
  return LayoutDoBanco(Dados).NossoNumero;
}

std::string CodigoBarrasBoleto(int Banco, const std::string& Fator, Currency Valor,
                               const std::string& CampoLivre) {
  // Cents, rounded half away from zero as the printed value is.
  const int64_t centavos = (Valor.Raw() + 50) / 100;
  if (Valor < Currency() || centavos > 9999999999LL)
    throw Exception("Boleto: valor fora do que o código de barras comporta.");
  const std::string base = CampoBoleto(std::to_string(BancoImpresso(Banco)), 3, "banco") + "9" +
                           CampoBoleto(Fator, 4, "fator de vencimento") +
                           CampoBoleto(std::to_string(centavos), 10, "valor") +
                           CampoBoleto(CampoLivre, 25, "campo livre");
  // CampoBoleto has already refused a longer free field but would pad a shorter one with zeros, so
  // the original size is tested to keep its positions from shifting.
  if (CampoLivre.size() != 25) throw Exception("Boleto: o campo livre deve ter 25 posições.");
  // Computed over the 43 digits without the check digit, which is then inserted as the fifth.
  // Remainders 0 and 1 give 11 and 10, which do not fit one position and become 1; remainder 4
  // gives 7.
  int geral = 11 - RestoModulo11(base, 9);
  if (geral == 0 || geral > 9) geral = 1;
  return base.substr(0, 4) + std::to_string(geral) + base.substr(4);
}

std::string LinhaDigitavelBoleto(const std::string& CodigoBarras) {
  if (CodigoBarras.size() != 44 || !ValidaCodigoBarras(CodigoBarras))
    throw Exception("Código de barras inválido (" + CodigoBarras + ").");
  // The free field starts after bank, currency digit, check digit, factor and value: 3 + 1 + 1 + 4
  // + 10 = 19 positions.
  const std::string livre = CodigoBarras.substr(19);
  const std::string campo1 = CodigoBarras.substr(0, 4) + livre.substr(0, 5);
  const std::string campo2 = livre.substr(5, 10);
  const std::string campo3 = livre.substr(15, 10);
  // The three fields take 10, 11 and 11 digits with their own check digits; the barcode's check
  // digit and the 14 of factor and value follow uncovered by them, 47 in all.
  return campo1 + Mod10(campo1) + campo2 + Mod10(campo2) + campo3 + Mod10(campo3) +
         CodigoBarras.substr(4, 1) + CodigoBarras.substr(5, 14);
}

std::string FormataLinhaDigitavel(const std::string& Linha) {
  // Text of another length is returned untouched, which also keeps the substr calls within range.
  if (Linha.size() != 47) return Linha;
  return Linha.substr(0, 5) + "." + Linha.substr(5, 5) + " " + Linha.substr(10, 5) + "." +
         Linha.substr(15, 6) + " " + Linha.substr(21, 5) + "." + Linha.substr(26, 6) + " " +
         Linha.substr(32, 1) + " " + Linha.substr(33);
}

BoletoGerado GeraBoleto(const DadosBoleto& Dados) {
  // The layout comes first, so a fault in the bank's data is reported before one in the due date
  // or value.
  const Layout layout = LayoutDoBanco(Dados);
  BoletoGerado b;
  b.CodigoBarras = CodigoBarrasBoleto(Dados.Banco, FatorVencimento(Dados.Vencimento), Dados.Valor,
                                      layout.CampoLivre);
  b.LinhaDigitavel = LinhaDigitavelBoleto(b.CodigoBarras);
  b.NossoNumero = layout.NossoNumero;
  b.Carteira = layout.Carteira;
  b.AgenciaCodigoBeneficiario = layout.AgenciaCodigo;
  b.NomeBanco = NomeDoBanco(Dados.Banco);
  return b;
}

// Goes through BancoImpresso as the layouts do, so 107 and 741 answer true.
bool PossuiLeiauteBoleto(int Banco) {
  for (int b : {1, 33, 104, 237, 341, 422, 756})
    if (BancoImpresso(Banco) == b) return true;
  return false;
}

void ConfereDadosBoleto(const DadosBoleto& Dados) {
  if (!PossuiLeiauteBoleto(Dados.Banco))
    throw Exception("Boleto: o banco " + std::to_string(Dados.Banco) +
                    " não tem leiaute de código de barras nesta versão.");
  DadosBoleto d = Dados;
  // Any nonzero number does: it gets past ExigeNossoNumero so that the register's data can be
  // checked before a number exists. The boleto is discarded and only its exceptions count; due
  // date and value are still checked, the real number is not.
  d.NossoNumero = "1";
  GeraBoleto(d);
}

}  // namespace vorta
