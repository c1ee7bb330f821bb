// The boleto kit's title of the laser run: every property from the current
// title's row and the side queries, by bank, correspondent bank and the
// plant's billing method, then printed.
#include "frame/Boleto.h"
#include "frame/Rotinas.h"
#include "frame/RotinasTexto.h"
#include "layouts/boletos/U_Nota_Faturada_Detalhe_Impressao.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

std::string Campo(TQuery& q, const char* nome) { return q.FieldByName(nome)->AsString(); }
double Numero(TQuery& q, const char* nome) { return ValorOuZero(q.FieldByName(nome)->Value()); }
// A null date becomes TDateTime(0), so callers get a zero date and never have to test the field
// for null themselves.
TDateTime Data(TQuery& q, const char* nome) {
  TField* f = q.FieldByName(nome);
  return f->IsNull() ? TDateTime(0) : f->AsDateTime();
}

// Column names are passed in because the same address is read from two sources: the beneficiary's
// query and the title's own row, which name their columns differently.
TEnderecoBoleto Endereco(TQuery& q, const char* rua, const char* cep, const char* bairro,
                         const char* cidade, const char* uf) {
  TEnderecoBoleto e;
  e.Rua = Campo(q, rua);
  e.CEP = CEPBoleto(Campo(q, cep));
  e.Bairro = Campo(q, bairro);
  e.Cidade = Campo(q, cidade);
  // Copy counts from 1, so this keeps the first two characters: "SP " becomes "SP".
  e.Estado = Copy(Campo(q, uf), 1, 2);
  return e;
}

}  // namespace

// Every title starts from a fresh kit title: what one title's bank or
// guarantor wrote never reaches the next title's boleto.
void TF_Nota_Faturada_Detalhe_Impressao::PreencheBoletoKit() {
  // Reads the current row and changes nothing in it. Before the call, Q_DadosCedente,
  // Q_AgenciaBoleto and Q_Parametros must be open for this row, and Codigo_Banco,
  // Banco_Correspondente and sequencial_conta must be set, as the loop in B_ImpressaoLaserClick
  // does for each title.
  TQuery& q = *Q_Impressao_Boleto_Laser;
  auto novo = std::make_unique<TgbTitulo>();
  TgbTitulo& b = *novo;
  TCedenteBoleto& cedente = b.Cedente;
  TContaBancariaBoleto& conta = cedente.ContaBancaria;
  const int bancoTitulo = static_cast<int>(Numero(q, "codigo_banco"));

  // Three sources in order: the row's own text, the fixed sentence for bank 341, then the row's
  // city. Only a null field falls through to the next.
  if (!q.FieldByName("local_pagamento")->IsNull())
    b.LocalPagamento = Campo(q, "local_pagamento");
  else if (bancoTitulo == 341)
    b.LocalPagamento = "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ";
  else
    b.LocalPagamento = Campo(q, "cidade");
  b.DataVencimento = Data(q, "DATA_VENCIMENTO");
  b.DataJuliana = Campo(q, "vencimento_juliano");
  b.Parcela = Campo(q, "parcela");
  b.TipoIdentificadorBoleto = static_cast<int>(Numero(q, "TIPO_IDENTIFICADOR_BOLETO"));
  b.CobrancaRegistrada = static_cast<int>(Numero(q, "COBRANCA_REGISTRADA"));
  // The bank on the slip is what BancoImpresso returns for the title's bank. Tests on bancoTitulo
  // below look at the title's bank, and tests on conta.Banco.Codigo at the printed one.
  conta.Banco.Codigo = FormatFloat("0", BancoImpresso(bancoTitulo));

  // A name made only of blanks counts as missing and gives way to the beneficiary query's name.
  // The trim serves the test alone; a name that passes is stored as it is in the row.
  cedente.Nome = !Trim(Campo(q, "nome_cedente")).empty() ? Campo(q, "nome_cedente")
                                                         : Campo(*Q_DadosCedente, "cedente");
  if (Numero(q, "IMPRIME_ENDERECO_CEDENTE") == 1)
    cedente.EnderecoCedente = Campo(q, "ENDERECO_CEDENTE");
  // A code with letters stays as kept, to be refused as such.
  double codigo = 0;
  // A numeric code is padded to nine digits: "12345" prints as "000012345". Longer codes are not
  // cut.
  cedente.CodigoCedente = TryStrToFloat(Trim(Campo(q, "CODIGO_CEDENTE")), codigo)
                              ? FormatFloat("000000000", codigo)
                              : Trim(Campo(q, "CODIGO_CEDENTE"));
  cedente.DigitoCodigoCedente = Campo(q, "DIGITO_CEDENTE");
  cedente.IdentificacaoEmpresa = Campo(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
  cedente.CodigoConvenio = Campo(q, "CODIGO_EMPRESA_BANCO");
  conta.NumeroConta = Campo(q, "CONTA_CORRENTE_DEFAULT");
  conta.DigitoConta = Campo(q, "DIGITO_CONTA_CORRENTE_DEFAULT");
  conta.TipoConta = Campo(q, "TIPO_CONTA");
  conta.BancoCorrespondente =
      Banco_Correspondente.IsNull() ? "" : FormatFloat("0", ValorOuZero(Banco_Correspondente));
  conta.UsoBanco = Campo(q, "USO_BANCO_COBRANCA");
  conta.ImprimirDigitoBoleto = static_cast<int>(Numero(q, "imprime_digito_verificador"));
  conta.CIP = Campo(q, "CIP");
  b.AceiteDocumento = Campo(q, "aceite_cobranca") == "S" ? adSim : adNao;

  // Bank 453 keeps its contract inside the company identification, cut by fixed positions counted
  // from 1. With "12345678901234" the type is "56", the number "7890123" and the digit "4". A
  // shorter text gives shorter or empty parts.
  if (bancoTitulo == 453) {
    const std::string id = Campo(q, "identificacao_empresa_cobranca");
    conta.TipoContrato = Copy(id, 5, 2);
    conta.NumeroContrato = Copy(id, 7, 7);
    conta.DigitoContrato = Copy(id, 14, 1);
  }
  // The slip names the beneficiary with its CNPJ.
  cedente.TipoInscricao = tiPessoaJuridica;
  cedente.NumeroCPFCGC = Campo(*Q_DadosCedente, "cgc");
  // Compared as text with the code formatted above, where a null correspondent became "". The flag
  // also decides the observation's bank and the fixed instructions further down.
  const bool correspondente320 = conta.BancoCorrespondente == "320";
  if (correspondente320) {
    cedente.RazaoSocial = Campo(*Q_DadosCedente, "cedente");
    // Overwrites the number set just above with its NumeroZeros15 form, so this must stay after
    // the general assignment.
    cedente.NumeroCPFCGC = NumeroZeros15(Campo(*Q_DadosCedente, "cgc"));
    cedente.Endereco = Endereco(*Q_DadosCedente, "endereco", "cep", "bairro", "cidade", "uf");
  }
  if (conta.Banco.Codigo == "399" && Numero(q, "COBRANCA_REGISTRADA") == 0) {
    // Only these two address fields are written; the rest of the address stays as it was.
    cedente.Endereco.Rua = Campo(q, "endereco_cedente");
    cedente.Endereco.Complemento = Campo(q, "complemento_cedente");
  }
  TQuery& agencia = *Q_AgenciaBoleto;
  conta.CodigoAgencia = Campo(agencia, "CODIGO_AGENCIA_DEFAULT");
  conta.DigitoAgencia = Campo(agencia, "DIGITO_AGENCIA_DEFAULT");
  conta.CodigoAgenciaCorrespondente = Campo(agencia, "CODIGO_AGENCIA_CORRESPONDENTE");
  conta.DigitoAgenciaCorrespondente = Campo(agencia, "DIGITO_AGENCIA_CORRESPONDENTE");
  conta.NumeroContaCorrespondente = Campo(agencia, "NUMERO_CONTA_CORRESPONDENTE");
  conta.DigitoContaCorrespondente = Campo(agencia, "DIGITO_CONTA_CORRESPONDENTE");
  // The agency query is closed once its fields are copied, so whoever fills another title must
  // open it again first.
  agencia.Close();

  b.DataDocumento = Data(q, "DATA_EMISSAO");
  b.NumeroDocumento = Campo(q, "NUMERO_TITULO");
  b.DataProcessamento = Now();
  // NossoNumero: drawn once the filled boleto is checked (ImprimeBoletoKit).
  b.Carteira =
      CarteiraBoleto(bancoTitulo, Trim(Campo(q, "carteira_impressao")), Campo(q, "CARTEIRA"),
                     Numero(q, "COBRANCA_REGISTRADA") == 1,
                     static_cast<int>(Numero(q, "TIPO_COBRANCA_CARTEIRA")), Metodo_Faturamento);

  const double valor = Numero(q, "VALOR");
  b.ValorDocumento = Currency::FromDouble(valor);
  // The same VALOR_DESCONTO column is an abatement under these three methods and a dated discount
  // under the others. Only one of the two amounts is filled, and among the three only METODO_E
  // also gives the abatement a date.
  if (Metodo_Faturamento == "METODO_C" || Metodo_Faturamento == "METODO_H" ||
      Metodo_Faturamento == "METODO_E") {
    b.ValorAbatimento = Currency::FromDouble(Numero(q, "VALOR_DESCONTO"));
    if (Metodo_Faturamento == "METODO_E") b.DataAbatimento = Data(q, "DATA_DESCONTO");
  } else {
    b.DataDesconto = Data(q, "DATA_DESCONTO");
    b.ValorDesconto = Currency::FromDouble(Numero(q, "VALOR_DESCONTO"));
  }
  const double mora = Numero(q, "MORA_DIARIA");
  // Under METODO_C the column is a percentage per day: 0.2 on a title of 500 gives 1.00 a day.
  // Under the other methods it is already an amount and passes unchanged.
  b.ValorMoraJuros = Currency::FromDouble(Calculo_Mora == "METODO_C" ? mora / 100 * valor : mora);

  b.Instrucoes.clear();
  // The bank's configured text for this account with its placeholders filled in. An empty result
  // means there is none, and the billing method's branches below depend on that.
  const std::string observacao = MontaObservacaoBoleto(
      correspondente320 ? Banco_Correspondente : Variant(Codigo_Banco), Variant(sequencial_conta),
      q.FieldByName("sequencial_titulo_receber")->Value(), Numero(q, "desconto_abatimento"),
      Numero(q, "valor_multa"));
  const bool comObservacao = !observacao.empty();
  if (comObservacao) {
    // The blank line before the observation is left out for correspondent 320, so its text is the
    // first instruction.
    if (!correspondente320) b.Instrucoes.push_back("  ");
    b.Instrucoes.push_back(observacao);
  }
  const std::string especie = Trim(Campo(q, "especie_boleto"));
  // Any other value leaves the kind a new TgbTitulo starts with. The billing method branches below
  // may still replace it with edFatura, so this has to run before them.
  if (especie == "DM") b.EspecieDocumento = edDuplicataMercantil;
  if (especie == "DMI") b.EspecieDocumento = edDuplicataMercantialIndicacao;

  const std::string multa = FloatToStr(Numero(q, "MULTA"));
  if (Metodo_Faturamento == "METODO_B" && Numero(q, "EMPRESA_LOCAL") == 1) {
    b.Instrucoes.push_back("  ");
    // The limit belongs to the longer term: a title of exactly 300 gets 20 days, one of 300.01
    // gets 5.
    b.Instrucoes.push_back(valor > 300 ? "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"
                                       : "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO");
    b.Instrucoes.push_back("  ");
    b.Instrucoes.push_back("C.N.P.J./CEDENTE - " + Campo(*Q_DadosCedente, "CGC"));
    b.Instrucoes.push_back("  ");
    // Two blank lines stand in for the blank and the observation pushed earlier, so the client and
    // invoice line is the eighth instruction with or without an observation (the seventh for
    // correspondent 320, which has no leading blank).
    if (!comObservacao) {
      b.Instrucoes.push_back("  ");
      b.Instrucoes.push_back("  ");
    }
    b.Instrucoes.push_back("(" + Campo(q, "codigo_cliente_representante") +
                           ") (NF: " + FloatToStr(Numero(q, "nota_saida")) + ")");
  } else if (Metodo_Faturamento == "METODO_E") {
    // Here the bank's observation replaces the fixed sentences altogether. Bank 453 is tested
    // first, so it gets its own text even when the correspondent is 320; another bank with that
    // correspondent gets none.
    if (!comObservacao) {
      if (bancoTitulo == 453) {
        b.EspecieDocumento = edFatura;
        b.Instrucoes.push_back("Apos o vencimento cobrar " + multa + "%");
        b.Instrucoes.push_back("Sujeito a protesto apos 05 dias do vencimento");
      } else if (!correspondente320) {
        b.EspecieDocumento = edFatura;
        b.Instrucoes.push_back("Apos o vencimento cobrar " + multa + "%");
        b.Instrucoes.push_back("Sujeito a protesto apos 03 dias do vencimento");
        b.Instrucoes.push_back("***Ordem de pagamento nao quita o boleto***");
      }
    }
  } else if (Metodo_Faturamento == "METODO_H" && bancoTitulo == 107) {
    // Unlike METODO_E, these sentences are added after an observation and do not give way to it.
    b.EspecieDocumento = edFatura;
    b.Instrucoes.push_back("Após o vencimento cobrar R$" +
                           FormatFloat(",0.00", Numero(q, "MULTA") * valor) +
                           " diários, referentes a mora.");
    b.Instrucoes.push_back(
        "Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
  }

  b.Sacado.Nome = Campo(q, "NOME_CLIENTE");
  b.Sacado.NumeroCPFCGC = NumeroZeros15(Campo(q, "CNPJ_CLIENTE"));
  b.Sacado.TipoInscricao = Campo(q, "TIPO_INSCRICAO") == "F" ? tiPessoaFisica : tiPessoaJuridica;
  b.Sacado.Endereco = Endereco(q, "ENDERECO", "CEP", "BAIRRO", "CIDADE", "UF");
  // The company parameter switches this on. Without a parameter row, or with another value, the
  // field is set to an empty Currency.
  b.ValorDescontoAbatimento =
      !Q_Parametros->IsEmpty() && Numero(*Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO") == 1
          ? Currency::FromDouble(Numero(q, "desconto_abatimento"))
          : Currency();
  // A correspondent bank brings in the guarantor even when the row's own flag is off.
  if (!Banco_Correspondente.IsNull() || Numero(q, "imprime_sacador_avalista") == 1) {
    b.SacadoAvalista.Nome = Campo(q, "sacador_avalista");
    b.SacadoAvalista.NumeroCPFCGC = NumeroZeros15(Campo(q, "cnpj"));
  }
  // The click handler opens this query once, for the first row's company. It is opened again here
  // because the titles of a run may belong to different companies.
  Q_ParametrosFinanceiro->Close();
  Q_ParametrosFinanceiro->ParamByName("CODIGO_EMPRESA")
      .SetValue(q.FieldByName("codigo_empresa")->Value());
  Q_ParametrosFinanceiro->Open();
  if (!Q_ParametrosFinanceiro->IsEmpty())
    b.ImprimeComprovanteEntrega =
        Numero(*Q_ParametrosFinanceiro, "IMPRIME_COMPROVANTE_ENTREGA") == 1 ? aSim : aNao;

  // The finished title replaces the previous one only here, so an exception while filling leaves
  // gbBoleto_ as it was. The move hands over the pointer, not the object.
  gbBoleto_ = std::move(novo);
}

void TF_Nota_Faturada_Detalhe_Impressao::ImprimeBoletoKit() {
  // PreencheBoletoKit must have run for this title, and NumeroBoletoTitulo must already hold its
  // number. The number is the last property written because it is drawn only after the filled
  // title passes its check.
  gbBoleto_->NossoNumero = NumeroBoletoTitulo;
  std::string arquivo;
  std::vector<std::string> texto;
  gbBoleto_->GerarPDF("I", "", arquivo, texto);
}

}  // namespace vorta
