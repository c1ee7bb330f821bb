#pragma once
// The printed boleto: the properties a generator fills for one title (bank,
// beneficiary, payer, avalist, dates, values, portfolio, instructions), the
// bar code and digitable line they give (frame/Boleto.h) and the page a
// bank's cashier reads, written as a PDF. A generator starts every title
// from a fresh TgbTitulo: nothing one title set reaches the next.
#include <string>
#include <vector>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

namespace vorta {

enum TTipoInscricao { tiPessoaFisica, tiPessoaJuridica };
enum TAceiteDocumento { adNao, adSim };
enum TSimNao { aNao, aSim };
enum TEspecieDocumento { edRecibo, edDuplicataMercantil, edDuplicataMercantialIndicacao, edFatura };

struct TEnderecoBoleto {
  std::string Rua, Complemento, Bairro, Cidade, Estado, CEP;
};

// The CEP an address of the boleto takes: the register keeps a postcode
// punctuated ("38010-000"), as its digits, or as a number that dropped its
// leading zeros, and the bank reads 8 digits.
std::string CEPBoleto(const std::string& CEP);

struct TBancoBoleto {
  std::string Codigo;
};

struct TContaBancariaBoleto {
  TBancoBoleto Banco;
  std::string CodigoAgencia, DigitoAgencia, NumeroConta, DigitoConta, TipoConta;
  std::string CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente;
  std::string NumeroContaCorrespondente, DigitoContaCorrespondente, PostoAgencia;
  std::string BancoCorrespondente, UsoBanco, CIP = "000", BoletoResponsabilidade = "B";
  std::string TipoContrato, NumeroContrato, DigitoContrato;
  int ImprimirDigitoBoleto = 0;
  int NossoNumeroRegraPadrao = 0;
};

struct TPessoaBoleto {
  std::string Nome, RazaoSocial, NumeroCPFCGC;
  TTipoInscricao TipoInscricao = tiPessoaFisica;
  TEnderecoBoleto Endereco;
};

struct TCedenteBoleto : TPessoaBoleto {
  TContaBancariaBoleto ContaBancaria;
  std::string EnderecoCedente, CodigoCedente, DigitoCodigoCedente, CodigoConvenio;
  std::string IdentificacaoEmpresa, CodigoEmpresaBanco;
  bool Cedente7posicoes = false;
  int LinhaDigitavelRecibPagador = 0;
};

// The bar code read back from a filled boleto.
struct TCodigoBarraBoleto {
  std::string Codigo;          // 44 digits
  std::string LinhaDigitavel;  // 47 digits
  std::string NossoNumero;     // as printed, with its digit
  std::string Carteira;        // as the code carries it
  std::string AgenciaCodigoBeneficiario;
  std::string NomeBanco;
  std::string GetLinhaDigitavel() const { return LinhaDigitavel; }
};

class TgbTitulo {
 public:
  std::string LocalPagamento = "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO";
  TCedenteBoleto Cedente;
  TPessoaBoleto Sacado;
  TPessoaBoleto SacadoAvalista;
  TDateTime DataVencimento, DataDocumento, DataProcessamento, DataDesconto, DataAbatimento;
  std::string DataJuliana, Parcela, NumeroDocumento, NossoNumero, Carteira;
  int TipoIdentificadorBoleto = 4;
  int CobrancaRegistrada = 1;
  int GeraObsevacaoPadraoVariaveis = 0;
  TAceiteDocumento AceiteDocumento = adNao;
  TSimNao ImprimeComprovanteEntrega = aNao;
  TEspecieDocumento EspecieDocumento = edRecibo;
  Currency ValorDocumento, ValorDesconto, ValorAbatimento, ValorMoraJuros, ValorDescontoAbatimento;
  std::vector<std::string> Instrucoes;

  // Raises the engine's message when the properties do not make a boleto
  // of the bank (a number too long for its layout, a bank without one).
  TCodigoBarraBoleto GetCodigoBarra() const;
  // Raises what GetCodigoBarra would refuse of the properties, the nosso
  // número aside, so that a title is refused before a number is drawn for
  // it (frame/Boleto.h, ConfereDadosBoleto).
  void ConfereDados() const;
  // Operacao "X" writes the PDF only (the generators' use); "I" and "V"
  // hand it to the desktop to print or view. The file goes into the
  // process's temporary folder as "Tit" + nosso número + document number +
  // the digits of the moment + ".pdf"; Arquivo receives its full path and
  // Texto the instruction lines as they stand on the boleto.
  void GerarPDF(const std::string& Operacao, const std::string& Origem, std::string& Arquivo,
                std::vector<std::string>& Texto) const;
  // The page's bytes alone, for callers that store or send them.
  std::string PaginaPDF() const;
};

// "Tit" + nosso número + document number + digits of Momento + ".pdf".
std::string NomeArquivoTitulo(const std::string& NossoNumero, const std::string& Documento,
                              TDateTime Momento);
// The name shown for a document species ("DM", "DMI", "FAT", "RC").
std::string SiglaEspecieDocumento(TEspecieDocumento Especie);

}  // namespace vorta
