#pragma once
// The boleto of a title: the 44-position bar code a bank reads, its
// 47-position digitable line, the due-date factor and each bank's free
// field, nosso número and portfolio. Digits of the code itself come from
// RotinasDigitos; what varies per bank stays here.
#include <string>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"

namespace vorta {

// What a bank's free field and nosso número are built from. Numeric fields
// hold digits only; a field longer than its bank's layout allows is refused
// rather than cut, since a cut number pays into some other title.
struct DadosBoleto {
  int Banco = 0;         // the bank code printed on the boleto
  TDateTime Vencimento;  // 0: no due date (factor "0000")
  Currency Valor;
  std::string Agencia;
  std::string DigitoAgencia;  // bank 422
  std::string Conta;
  std::string DigitoConta;
  std::string Carteira;
  std::string CodigoCedente;
  std::string DigitoCedente;
  std::string Convenio;    // bank 1: the agreement number (4, 6 or 7 digits)
  std::string Modalidade;  // bank 756
  std::string Parcela;     // bank 756, "001" when empty
  // The sequence the database assigned, without its digit; bank 422 takes
  // the bank's 9 positions as assigned, its digit included.
  std::string NossoNumero;
  bool CobrancaRegistrada = true;
};

struct BoletoGerado {
  std::string CodigoBarras;    // 44 digits
  std::string LinhaDigitavel;  // 47 digits, no punctuation
  std::string NossoNumero;     // as printed, with its bank's digit
  std::string Carteira;        // the portfolio the code carries, as printed
  // The "Agência/Código do Beneficiário" box as the bank's layout prints
  // it: the agency and the account or the beneficiary's code, with their
  // digits.
  std::string AgenciaCodigoBeneficiario;
  std::string NomeBanco;  // printed beside the bank's code
};

// The fields of DadosBoleto that the bank register keeps; Outro for what a
// caller computes (number, due date, value, instalment).
enum class TCampoBoleto {
  Agencia,
  DigitoAgencia,
  Conta,
  DigitoConta,
  Carteira,
  CodigoCedente,
  Convenio,
  Outro
};
// A field of the data that the bank's layout cannot take: empty where the
// layout has no default for it, not only digits, or longer than the layout.
class EDadoBoleto : public Exception {
 public:
  enum TMotivo { Vazio, NaoDigitos, Longo };
  EDadoBoleto(TCampoBoleto Campo, TMotivo Motivo, std::string Nome, size_t Tamanho,
              const std::string& Texto);
  TCampoBoleto Campo;
  TMotivo Motivo;
  std::string Nome;  // as the message names the field ("agência")
  size_t Tamanho;    // the layout's width
};
// The refusal's message quoting the value as stored (not as the engine
// received it, stripped of zeros) and saying where it is kept.
std::string MensagemDadoBoleto(const EDadoBoleto& Erro, const std::string& Guardado,
                               const std::string& Onde);

// Days from 1997-10-07; from 2025-02-22 the count starts again at 1000 and
// runs to 9999. A null date gives "0000". Dates before the first cycle
// (factor below 1000) are refused.
std::string FatorVencimento(TDateTime Vencimento);
// The bank of 107 and 741 titles prints as 237 and follows its layout.
int BancoImpresso(int Banco);
// The portfolio printed on the boleto: the portfolio's own printing code
// when it has one, else the collection species' portfolio, with the banks
// whose portfolio is fixed by their agreement.
std::string CarteiraBoleto(int Banco, const std::string& CarteiraImpressao,
                           const std::string& CarteiraEspecie, bool CobrancaRegistrada,
                           int TipoCobrancaCarteira, const std::string& MetodoFaturamento);
// The 25-position free field of the bank's layout.
std::string CampoLivreBoleto(const DadosBoleto& Dados);
// The nosso número as the boleto prints it.
std::string NossoNumeroImpresso(const DadosBoleto& Dados);
// Bank (3), currency 9, the general digit, factor, value in cents (10) and
// the free field.
std::string CodigoBarrasBoleto(int Banco, const std::string& Fator, Currency Valor,
                               const std::string& CampoLivre);
// The five fields of the line: three of the free field with their digits,
// the general digit, factor and value.
std::string LinhaDigitavelBoleto(const std::string& CodigoBarras);
// "00000.00000 00000.000000 00000.000000 0 00000000000000" for the printed
// boleto.
std::string FormataLinhaDigitavel(const std::string& Linha);
BoletoGerado GeraBoleto(const DadosBoleto& Dados);
// Whether the bank's boletos (107 and 741 as 237) have a layout here.
bool PossuiLeiauteBoleto(int Banco);
// Everything GeraBoleto would refuse of the data except the nosso número,
// for refusing a title before a number is spent on it: a bank without a
// layout (a plain Exception), a field of the register the layout reads
// (EDadoBoleto), the due date and the value.
void ConfereDadosBoleto(const DadosBoleto& Dados);

}  // namespace vorta
