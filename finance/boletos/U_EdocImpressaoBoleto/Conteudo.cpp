// What a boleto carries: the boleto filled from the title's row per bank,
// the bank's instruction text with its tags and the eight stored lines.
#include "finance/boletos/ConferenciaBoleto.h"
#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "frame/Boleto.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasSistema.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The alias nota_saida is the column name that SubstituiTags hands to PorConsulta, so the two must
// change together. The same holds for the two statements below.
const char* const kSqlNumeroNota = R"sql(
SELECT /*PRG# 9070*/ nvl(ns.nota_saida,'')nota_saida
  FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_MAT.NOTA_SAIDA NS
 WHERE RT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA
)sql";

const char* const kSqlNumeroPedido = R"sql(
SELECT /*PRG# 9070*/ nvl(p.numero_pedido,'')numero_pedido
  FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_VEN.PEDIDO P
 WHERE RT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND P.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO
)sql";

// One statement serves two tags: the client code and the agent code are each read by a run of
// their own, and only if the text has that tag.
const char* const kSqlClienteAgente = R"sql(
SELECT /*PRG# 9070*/ nvl(tr.codigo_cliente,'')codigo_cliente, nvl(tr.codigo_representante,'')codigo_representante
  FROM VORTA_FIN.TITULO_RECEBER TR
 WHERE TR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

// A null counts as zero, so a tag for a rate or amount the title lacks prints as zero with the
// decimals of the format and never as a gap in the sentence.
std::string Numero(const Variant& v, const char* formato) {
  return FormatFloat(formato, v.IsNull() ? 0.0 : v.AsFloat());
}

std::string TextoConteudo(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsString(); }
double Num(TQuery& q, const char* campo) { return q.FieldByName(campo)->AsFloat(); }
Currency Moeda(double v) { return Currency::FromDouble(v); }

// A tag replaced by a lookup of the title; a failing lookup leaves the
// text as it was.
std::string PorConsulta(const std::string& texto, const std::string& tag, const char* sql,
                        double titulo, const char* coluna) {
  // The tag must match exactly, brackets included. A text without it returns before the query is
  // opened, so a title pays only for the lookups its bank text uses.
  if (texto.find(tag) == std::string::npos) return texto;
  try {
    Owned<TQuery> q = AbreQuery(sql, {{"SEQUENCIAL_TITULO_RECEBER", Variant(titulo)}});
    // No row is not a failure: the tag is then replaced by nothing and disappears from the text.
    // Only a lookup that raises leaves the tag itself in place.
    const std::string valor = q->IsEmpty() ? "" : q->FieldByName(coluna)->AsString();
    return SubstituiTexto(texto, tag, valor);
  } catch (const EAbort&) {
    // An abort is caught ahead of the general handler so that it still ends the run instead of
    // counting as a failed lookup.
    throw;
  } catch (const std::exception&) {
    return texto;
  }
}

// Prints a date that may arrive as a date or as text. Null and empty give no text, and a string is
// returned as stored. The string test must come before AsFloat, because only a real date value can
// be formatted from its number.
std::string DataTexto(const Variant& v) {
  if (v.IsNull() || v.AsString().empty()) return "";
  if (v.Type() == VarType::String) return v.AsString();
  return FormatDateTime("dd/mm/yyyy", v.AsFloat());
}

}  // namespace

// Keeps the digits and pads them on the left to fourteen, so a CPF and a CNPJ come out equally
// long: "123.456.789-09" gives "00012345678909". Fourteen digits or more are kept whole, and a
// text without any digit gives a fixed run of zeros.
std::string FormataCPFCNPJ(const std::string& TextoConteudo) {
  std::string d;
  for (char c : TextoConteudo)
    if (c >= '0' && c <= '9') d += c;
  if (d.empty()) return "000000000000000";
  if (d.size() < 14) d.insert(0, 14 - d.size(), '0');
  return d;
}

// Replaces the tags of a bank text in two ways: note, order, client and agent come from lookups by
// Seq_Titulo, the rest from the current row of Q_Impressao_Boleto_Laser, so both must stand on the
// same title. It also sets ObservacaoValorAbatimento and ObservacaoDiasProtesto, which the
// callers' later steps read; a call for another text overwrites them.
std::string TF_eDocImpressaoBoleto::SubstituiTags(std::string t, int OpcaoValor,
                                                  int GeraVariaveis) {
  TQuery& q = *Q_Impressao_Boleto_Laser;
  t = PorConsulta(t, "<numero nota>", kSqlNumeroNota, Seq_Titulo, "nota_saida");
  t = PorConsulta(t, "<numero pedido>", kSqlNumeroPedido, Seq_Titulo, "numero_pedido");
  t = PorConsulta(t, "<codigo cliente>", kSqlClienteAgente, Seq_Titulo, "codigo_cliente");
  t = PorConsulta(t, "<codigo agente>", kSqlClienteAgente, Seq_Titulo, "codigo_representante");
  // The flag has to be taken before the replacement below removes the tag. When it is 1 the text
  // itself deals with the abatement, and both PreencheBoleto and the component path leave the
  // separate abatement field at zero, so that it is not given twice.
  ObservacaoValorAbatimento = t.find("<valor abatimento>") != std::string::npos ? 1 : 0;
  const double abatimento = Num(q, "desconto_abatimento");
  // GeraVariaveis decides whether the tag stands for a figure or a sentence. With an abatement of
  // 150, any value but 1 puts just the amount in the bank's own wording. The value 1 puts the
  // whole sentence granting it, and only under value option 0; with no abatement the sentence is
  // left out.
  if (GeraVariaveis != 1)
    t = SubstituiTexto(t, "<valor abatimento>", FormatFloat(",0.00", abatimento));
  else
    t = SubstituiTexto(t, "<valor abatimento>",
                       abatimento > 0 && OpcaoValor == 0
                           ? " Conceder Abatimento de R$" + FormatFloat(",0.00", abatimento) +
                                 " sobre o Valor do Título"
                           : "");
  // This tag is accepted with an underscore here and with a space further down; both take the same
  // column, so bank texts written either way keep working.
  t = SubstituiTexto(t, "<valor_multa>", Numero(q.FieldByName("valor_multa")->Value(), "####0.00"));
  ObservacaoDiasProtesto = t.find("<dias protesto>") != std::string::npos ? 1 : 0;
  const double dias = Num(q, "dias_protesto");
  // The same choice as for the abatement: 5 days give "5" or, with GeraVariaveis 1, "Sujeito a
  // Protesto após 5 dias do Vencimento". Zero days print "0" in the first case and nothing in the
  // second.
  if (GeraVariaveis != 1)
    t = SubstituiTexto(t, "<dias protesto>", FormatFloat("0", dias));
  else
    t = SubstituiTexto(
        t, "<dias protesto>",
        dias > 0 ? "Sujeito a Protesto após " + FormatFloat("0", dias) + " dias do Vencimento"
                 : "");
  t = SubstituiTexto(t, "<valor multa>", Numero(q.FieldByName("valor_multa")->Value(), "####0.00"));
  // The brackets are part of the tag, so this replacement does not touch the longer "<percentual
  // multa>", which takes the same column on the next line.
  t = SubstituiTexto(t, "<multa>", Numero(q.FieldByName("multa")->Value(), "####0.00"));
  t = SubstituiTexto(t, "<percentual multa>", Numero(q.FieldByName("multa")->Value(), "####0.00"));
  t = SubstituiTexto(t, "<valor mora diaria>",
                     Numero(q.FieldByName("mora_diaria")->Value(), "####0.00"));
  t = SubstituiTexto(t, "<percentual mora diaria>",
                     Numero(q.FieldByName("percentual_mora_diaria")->Value(), "####0.00"));
  t = SubstituiTexto(t, "<valor desconto>",
                     Numero(q.FieldByName("valor_desconto")->Value(), "####0.00"));
  t = SubstituiTexto(t, "<percentual desconto>",
                     Numero(q.FieldByName("desconto")->Value(), "####0.00"));
  t = SubstituiTexto(t, "<data desconto>", DataTexto(q.FieldByName("data_desconto")->Value()));
  t = SubstituiTexto(t, "<data protesto>", DataTexto(q.FieldByName("data_protesto")->Value()));
  return t;
}

// Builds the boleto from the current row of Q_Impressao_Boleto_Laser. Codigo_Banco,
// Banco_Correspondente, Metodo_Faturamento and Calculo_Mora must already be this title's, and
// Q_AgenciaBoleto and Q_DadosCedente must be ready to read. Order matters inside: the bank text is
// handled before the fixed lines, the species and the abatement, which depend on what it
// contained. Laser drops most per-bank rules and leaves the V_ texts of the homologation check
// untouched.
void TF_eDocImpressaoBoleto::PreencheBoleto(int OpcaoValor, bool Laser) {
  TQuery& q = *Q_Impressao_Boleto_Laser;
  // Every title starts from the boleto's defaults: an avalist, a species or
  // a discount of the title before must not print on this one.
  gbBoleto_ = std::make_unique<TgbTitulo>();
  // The previous title's boleto has just been destroyed, so a reference obtained earlier through
  // gbBoleto() must not be used past this point.
  TgbTitulo& b = *gbBoleto_;
  TCedenteBoleto& ced = b.Cedente;
  TContaBancariaBoleto& conta = ced.ContaBancaria;
  // This keeps the account's own bank code for the rules below, even where the boleto gets
  // another: bank 107 is written on it as 237 but still meets the banco == 107 test of the
  // METODO_H lines.
  const int banco = static_cast<int>(Codigo_Banco);
  // LinhasInstrucao prefers this text to the boleto's own lines, so a leftover would store the
  // previous title's instructions with this one.
  textoBancoSubstituido_.clear();
  // The flags of the bank text's tags are this title's: a title without a
  // text of its own has none, whatever the title before it had.
  ObservacaoValorAbatimento = 0;
  ObservacaoDiasProtesto = 0;

  // 1-2.
  if (!q.FieldByName("local_pagamento")->IsNull())
    b.LocalPagamento = TextoConteudo(q, "local_pagamento");
  else
    b.LocalPagamento =
        banco == 341 ? "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ" : TextoConteudo(q, "cidade");
  ced.LinhaDigitavelRecibPagador = static_cast<int>(Num(q, "linha_digitavel_recib_pagador"));
  b.DataVencimento = q.FieldByName("DATA_VENCIMENTO")->AsDateTime();
  b.DataJuliana = TextoConteudo(q, "vencimento_juliano");
  b.Parcela = TextoConteudo(q, "parcela");
  b.TipoIdentificadorBoleto = static_cast<int>(Num(q, "TIPO_IDENTIFICADOR_BOLETO"));
  b.CobrancaRegistrada = static_cast<int>(Num(q, "COBRANCA_REGISTRADA"));
  // 3-5.
  conta.Banco.Codigo = banco == 107 || banco == 741 ? "237" : FormatFloat("0", Codigo_Banco);
  // The name on the title's row wins; a blank one falls back to the company's. The rule for bank
  // 604 comes afterwards because it replaces either.
  ced.Nome = Trim(TextoConteudo(q, "nome_cedente")).empty()
                 ? TextoConteudo(*Q_DadosCedente, "cedente")
                 : TextoConteudo(q, "nome_cedente");
  if (!Laser && banco == 604) ced.Nome = TextoConteudo(q, "nome_beneficiario");
  if (Num(q, "IMPRIME_ENDERECO_CEDENTE") == 1)
    ced.EnderecoCedente = TextoConteudo(q, "ENDERECO_CEDENTE");
  ced.IdentificacaoEmpresa = TextoConteudo(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
  ced.CodigoEmpresaBanco = TextoConteudo(q, "CODIGO_EMPRESA_BANCO");
  // 6-7: beneficiary codes.
  auto formatado = [&](const char* campo, const char* formato) {
    // A numeric code is padded with zeros, "12345" becoming "000012345" under nine positions. A
    // code that is not a number is kept as its trimmed text instead of being refused here.
    const std::string t = Trim(TextoConteudo(q, campo));
    double n = 0;
    return TryStrToFloat(t, n) ? FormatFloat(formato, n) : t;
  };
  const std::string cedente = Trim(TextoConteudo(q, "CODIGO_CEDENTE"));
  // This test comes first so that the print button gives every bank the general rule and never
  // reaches the branches for 707, 224 and 33.
  if (Laser) {
    ced.CodigoCedente = formatado("CODIGO_CEDENTE", "000000000");
    ced.DigitoCodigoCedente = TextoConteudo(q, "DIGITO_CEDENTE");
    ced.CodigoConvenio = TextoConteudo(q, "CODIGO_EMPRESA_BANCO");
  } else if (banco == 707) {
    ced.CodigoCedente = formatado("CODIGO_CEDENTE_DAYCOVAL", "000000000");
    ced.DigitoCodigoCedente = TextoConteudo(q, "DIGITO_CEDENTE_DAYCOVAL");
    ced.CodigoConvenio = TextoConteudo(q, "OPERACAO_DAYCOVAL");
  } else if (banco == 224) {
    // Bank 224 shares only the agreement column with 707; its beneficiary code and digit are the
    // ordinary ones.
    ced.CodigoCedente = formatado("CODIGO_CEDENTE", "000000000");
    ced.DigitoCodigoCedente = TextoConteudo(q, "DIGITO_CEDENTE");
    ced.CodigoConvenio = TextoConteudo(q, "OPERACAO_DAYCOVAL");
  } else if (banco == 33 && Length(cedente) <= 7) {
    // A code of up to seven characters is padded to seven here, so "1234567" stays as it is
    // instead of becoming "001234567". A longer code of bank 33 takes the general nine positions
    // below.
    ced.CodigoCedente = formatado("CODIGO_CEDENTE", "0000000");
    ced.DigitoCodigoCedente = TextoConteudo(q, "DIGITO_CEDENTE");
    ced.CodigoConvenio = TextoConteudo(q, "CODIGO_EMPRESA_BANCO");
  } else {
    ced.CodigoCedente = formatado("CODIGO_CEDENTE", "000000000");
    ced.DigitoCodigoCedente = TextoConteudo(q, "DIGITO_CEDENTE");
    ced.CodigoConvenio = TextoConteudo(q, "CODIGO_EMPRESA_BANCO");
  }
  // The length is taken from the stored text because CodigoCedente has just been padded to nine
  // positions, which would hide that the code had seven.
  if (!Laser) ced.Cedente7posicoes = banco == 104 && Length(cedente) == 7;
  // 8-11: the account.
  conta.NumeroConta = TextoConteudo(q, "CONTA_CORRENTE_DEFAULT");
  conta.DigitoConta = TextoConteudo(q, "DIGITO_CONTA_CORRENTE_DEFAULT");
  conta.TipoConta = TextoConteudo(q, "TIPO_CONTA");
  // Null becomes empty text, which the instruction lookup below reads as "use the title's own
  // bank". Other codes become plain digits, the form the comparisons with "320" need.
  conta.BancoCorrespondente =
      Banco_Correspondente.IsNull() ? "" : FormatFloat("0", Banco_Correspondente.AsFloat());
  conta.UsoBanco = TextoConteudo(q, "USO_BANCO_COBRANCA");
  conta.ImprimirDigitoBoleto = static_cast<int>(Num(q, "imprime_digito_verificador"));
  conta.CIP = TextoConteudo(q, "CIP");
  conta.NossoNumeroRegraPadrao = static_cast<int>(Num(q, "NOSSO_NUMERO_REGRA_PADRAO"));
  conta.BoletoResponsabilidade = q.FieldByName("boleto_responsabilidade")->IsNull()
                                     ? "B"
                                     : TextoConteudo(q, "boleto_responsabilidade");
  b.AceiteDocumento = TextoConteudo(q, "aceite_cobranca") == "S" ? adSim : adNao;
  // This overrides the agreement chosen in the branches above and therefore has to stay after
  // them.
  if (banco == 246 || banco == 643)
    ced.CodigoConvenio = TextoConteudo(q, "CODIGO_CONVENIO_PAGAMENTO");
  if (banco == 453) {
    // The contract is cut from the identification by position, counted from 1: type in 5 and 6,
    // number in 7 to 13, digit in 14. "ABCD1234567890" gives "12", "3456789" and "0". The text is
    // not trimmed first, so leading blanks count as positions.
    const std::string id = TextoConteudo(q, "identificacao_empresa_cobranca");
    conta.TipoContrato = Copy(id, 5, 2);
    conta.NumeroContrato = Copy(id, 7, 7);
    conta.DigitoContrato = Copy(id, 14, 1);
  }
  // 12-13. The slip names the beneficiary with its CNPJ: the company's,
  // unless the correspondent bank's rule below gives its own.
  ced.TipoInscricao = tiPessoaJuridica;
  ced.NumeroCPFCGC = TextoConteudo(*Q_DadosCedente, "cgc");
  if (conta.BancoCorrespondente == "320") {
    ced.RazaoSocial = TextoConteudo(*Q_DadosCedente, "cedente");
    ced.NumeroCPFCGC = NumeroZeros15(TextoConteudo(*Q_DadosCedente, "cgc"));
    ced.Endereco = {TextoConteudo(*Q_DadosCedente, "endereco"),
                    "",
                    TextoConteudo(*Q_DadosCedente, "bairro"),
                    TextoConteudo(*Q_DadosCedente, "cidade"),
                    Copy(TextoConteudo(*Q_DadosCedente, "uf"), 1, 2),
                    CEPBoleto(TextoConteudo(*Q_DadosCedente, "cep"))};
  }
  // This tests the code written on the boleto, not banco. Only the street and the complement are
  // replaced; the other parts of the address keep what they had.
  if (conta.Banco.Codigo == "399" && Num(q, "COBRANCA_REGISTRADA") == 0) {
    ced.Endereco.Rua = TextoConteudo(q, "endereco_cedente");
    ced.Endereco.Complemento = TextoConteudo(q, "complemento_cedente");
  }
  // 14: agencies.
  TQuery& ag = *Q_AgenciaBoleto;
  // Q_AgenciaBoleto is only read here and is closed after the last field, so it has to be opened
  // again for the next title before the next fill.
  conta.CodigoAgencia = TextoConteudo(ag, "CODIGO_AGENCIA_DEFAULT");
  conta.DigitoAgencia = TextoConteudo(ag, "DIGITO_AGENCIA_DEFAULT");
  conta.CodigoAgenciaCorrespondente = TextoConteudo(ag, "CODIGO_AGENCIA_CORRESPONDENTE");
  conta.DigitoAgenciaCorrespondente = TextoConteudo(ag, "DIGITO_AGENCIA_CORRESPONDENTE");
  conta.NumeroContaCorrespondente = TextoConteudo(ag, "NUMERO_CONTA_CORRESPONDENTE");
  conta.DigitoContaCorrespondente = TextoConteudo(ag, "DIGITO_CONTA_CORRESPONDENTE");
  conta.PostoAgencia = TextoConteudo(ag, "POSTO_AGENCIA");
  if (!Laser) {
    V_PostoAgencia = conta.PostoAgencia;
    // Six fields in a fixed order, where an empty one still keeps its bar: agency 1234 with digit
    // 5 and no correspondent gives "1234|5||||". Whoever reads the text can rely on the positions.
    V_DadosAgenciaBoleto = conta.CodigoAgencia + "|" + conta.DigitoAgencia + "|" +
                           conta.CodigoAgenciaCorrespondente + "|" +
                           conta.DigitoAgenciaCorrespondente + "|" +
                           conta.NumeroContaCorrespondente + "|" + conta.DigitoContaCorrespondente;
  }
  ag.Close();
  // 15-17.
  b.DataDocumento = q.FieldByName("DATA_EMISSAO")->AsDateTime();
  b.NumeroDocumento = NomeArquivoValido(TextoConteudo(q, "NUMERO_TITULO"));
  b.DataProcessamento = Now();
  // NossoNumero: the number is drawn once the filled boleto is checked
  // (NumeraTitulo).
  b.Carteira =
      CarteiraBoleto(banco, Trim(TextoConteudo(q, "carteira_impressao")),
                     TextoConteudo(q, "CARTEIRA"), Num(q, "COBRANCA_REGISTRADA") == 1,
                     static_cast<int>(Num(q, "TIPO_COBRANCA_CARTEIRA")), Metodo_Faturamento);
  const double valor = Num(q, "VALOR");
  b.ValorDocumento = Moeda(valor);
  // 18-19.
  if (OpcaoValor != 2) {
    // These three methods carry VALOR_DESCONTO as an abatement, and only METODO_E dates it; the
    // others carry it as a discount valid until DATA_DESCONTO. Value option 2 passes over the
    // whole block, interest included.
    if (Metodo_Faturamento == "METODO_C" || Metodo_Faturamento == "METODO_H" ||
        Metodo_Faturamento == "METODO_E") {
      b.ValorAbatimento = Moeda(Num(q, "VALOR_DESCONTO"));
      if (Metodo_Faturamento == "METODO_E")
        b.DataAbatimento = q.FieldByName("DATA_DESCONTO")->AsDateTime();
    } else {
      b.DataDesconto = q.FieldByName("DATA_DESCONTO")->AsDateTime();
      b.ValorDesconto = Moeda(Num(q, "VALOR_DESCONTO"));
    }
    // Under METODO_C the column is a percentage of the title, otherwise an amount per day. With a
    // value of 1000 and 0.2 in the column, the boleto gets 2.00 a day in the first case and 0.20
    // in the second.
    b.ValorMoraJuros = Moeda(Calculo_Mora == "METODO_C" ? valor * Num(q, "MORA_DIARIA") / 100
                                                        : Num(q, "MORA_DIARIA"));
  }
  // 20-21: the bank's instruction text.
  b.GeraObsevacaoPadraoVariaveis = 0;
  b.Instrucoes.clear();
  bool observacao = false;
  TQuery& obs = *Q_Observacao_Banco;
  obs.Close();
  // The text is looked up under the correspondent bank when there is one, but the account is still
  // the title's own default account.
  obs.ParamByName("BANCO").SetValue(conta.BancoCorrespondente.empty()
                                        ? Variant(Codigo_Banco)
                                        : Variant(StrToFloat(conta.BancoCorrespondente)));
  obs.ParamByName("SEQUENCIAL_CONTA_CORRENTE")
      .SetValue(q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
  obs.Open();
  if (!obs.IsEmpty() && !obs.FieldByName("OBSERVACAO_BOLETO")->IsNull()) {
    if (conta.BancoCorrespondente != "320") b.Instrucoes.push_back("  ");
    b.GeraObsevacaoPadraoVariaveis =
        static_cast<int>(obs.FieldByName("GERAR_OBS_PADRAO_VARIAVEIS")->AsFloat());
    textoBancoSubstituido_ = SubstituiTags(obs.FieldByName("OBSERVACAO_BOLETO")->AsString(),
                                           OpcaoValor, b.GeraObsevacaoPadraoVariaveis);
    b.Instrucoes.push_back(textoBancoSubstituido_);
    observacao = true;
    // The homologation check gets the text as stored, with its tags, while the boleto carries the
    // text with the title's values filled in.
    if (!Laser) V_ObservacaoBoleto = obs.FieldByName("OBSERVACAO_BOLETO")->AsString();
  } else {
    ObservacaoValorAbatimento = 0;
  }
  obs.Close();
  // 22.
  const std::string especie = Trim(TextoConteudo(q, "especie_boleto"));
  // Any other species keeps the default of the fresh boleto. The METODO_E and METODO_H lines below
  // may still change it to edFatura, so this has to come before them.
  if (especie == "DM") b.EspecieDocumento = edDuplicataMercantil;
  if (especie == "DMI") b.EspecieDocumento = edDuplicataMercantialIndicacao;
  // 23: fixed lines of the invoicing methods.
  const std::string multa = q.FieldByName("MULTA")->AsString();
  // Both conditions are needed. A METODO_B title of a company without EMPRESA_LOCAL goes to the
  // other branch, which adds no lines for that method.
  if (Metodo_Faturamento == "METODO_B" && Num(q, "EMPRESA_LOCAL") == 1) {
    b.Instrucoes.push_back("  ");
    // The limit itself belongs to the longer term: a title of exactly 300 says 20 days, one of
    // 300.01 says 5.
    if (!Laser)
      b.Instrucoes.push_back(valor > 300 ? "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"
                                         : "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO");
    if (!Laser) b.Instrucoes.push_back("  ");
    b.Instrucoes.push_back("C.N.P.J./CEDENTE - " + TextoConteudo(*Q_DadosCedente, "CGC"));
    b.Instrucoes.push_back("  ");
    // Without a bank text, two blanks take the place of its entries. Outside the print button this
    // makes the client line below the eighth, the last that LinhasInstrucao keeps, so another line
    // added before it would push it out of the stored ones.
    if (!observacao) {
      b.Instrucoes.push_back("  ");
      b.Instrucoes.push_back("  ");
    }
    b.Instrucoes.push_back("(" + TextoConteudo(q, "codigo_cliente_representante") +
                           ") (NF: " + FormatFloat("0", Num(q, "nota_saida")) + ")");
  } else {
    // These fixed lines are a substitute for the bank's text and appear only when the bank has
    // none. What they say depends on the path and the bank: correspondent 320 gets none of them
    // unless the bank is 453 outside the print button, and bank 1 omits the fine outside it.
    if (Metodo_Faturamento == "METODO_E" && !observacao) {
      if (Laser) {
        if (banco != 453 && conta.BancoCorrespondente != "320") {
          b.EspecieDocumento = edFatura;
          if (OpcaoValor != 2) b.Instrucoes.push_back("Apos o vencimento cobrar " + multa + "%");
          if (ObservacaoDiasProtesto == 0)
            b.Instrucoes.push_back("Sujeito a protesto apos 03 dias do vencimento");
          b.Instrucoes.push_back("***Ordem de pagamento nao quita o boleto***");
        }
      } else if (banco == 453) {
        b.EspecieDocumento = edFatura;
        if (OpcaoValor != 2) b.Instrucoes.push_back("Apos o vencimento cobrar " + multa + "%");
        b.Instrucoes.push_back("Sujeito a protesto apos 05 dias do vencimento");
      } else if (conta.BancoCorrespondente != "320") {
        b.EspecieDocumento = edFatura;
        if (banco != 1 && OpcaoValor != 2)
          b.Instrucoes.push_back("Apos o vencimento cobrar " + multa + "%");
        b.Instrucoes.push_back("***Ordem de pagamento nao quita o boleto***");
        if (ObservacaoDiasProtesto == 0)
          b.Instrucoes.push_back("Sujeito a protesto apos 03 dias do vencimento");
      }
    }
    // Unlike the METODO_E lines, these are added even when the bank has a text of its own.
    if (Metodo_Faturamento == "METODO_H" && banco == 107) {
      b.EspecieDocumento = edFatura;
      if (OpcaoValor != 2)
        b.Instrucoes.push_back("Após o vencimento cobrar R$" +
                               FormatFloat(",0.00", valor * Num(q, "MULTA")) +
                               " diários, referentes a mora.");
      b.Instrucoes.push_back(
          "Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }
  }
  // 24.
  if (OpcaoValor == 2 && !Laser) {
    // Under this option the discount and interest fields were left unfilled above; these lines
    // tell the payer that the value already includes the charges and is good only until the due
    // date.
    b.Instrucoes.push_back(
        "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.");
    b.Instrucoes.push_back("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
  }
  // 25: the payer.
  b.Sacado.Nome = TextoConteudo(q, "NOME_CLIENTE");
  // Only "F" makes the payer a person; any other value, a blank one included, is treated as a
  // company.
  if (TextoConteudo(q, "TIPO_INSCRICAO") != "F") {
    b.Sacado.TipoInscricao = tiPessoaJuridica;
    b.Sacado.NumeroCPFCGC = NumeroZeros15(TextoConteudo(q, "CNPJ_CLIENTE"));
  } else {
    b.Sacado.TipoInscricao = tiPessoaFisica;
    b.Sacado.NumeroCPFCGC = TextoConteudo(q, "CNPJ_CLIENTE");
  }
  b.Sacado.Endereco = {TextoConteudo(q, "ENDERECO"),       "",
                       TextoConteudo(q, "BAIRRO"),         TextoConteudo(q, "CIDADE"),
                       Copy(TextoConteudo(q, "UF"), 1, 2), CEPBoleto(TextoConteudo(q, "CEP"))};
  // 26-28.
  b.ValorDescontoAbatimento =
      !Q_Parametros->IsEmpty() && NumeroCampo(Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO") == 1 &&
              ObservacaoValorAbatimento == 0
          ? Moeda(Num(q, "desconto_abatimento"))
          : Currency();
  // A correspondent bank is enough to print the guarantor, whatever the account's own switch says.
  if (!Banco_Correspondente.IsNull() || Num(q, "imprime_sacador_avalista") == 1) {
    b.SacadoAvalista.Nome = TextoConteudo(q, "sacador_avalista");
    b.SacadoAvalista.NumeroCPFCGC = FormataCPFCNPJ(TextoConteudo(q, "Sacador_Avalista_CNPJ"));
  }
  if (!Q_ParametrosFinanceiro->IsEmpty())
    b.ImprimeComprovanteEntrega =
        NumeroCampo(Q_ParametrosFinanceiro, "IMPRIME_COMPROVANTE_ENTREGA") == 1 ? aSim : aNao;
}

// Turns the layout check's error into a refusal, so that it follows the batch rule like the
// others: raised for the caller to record, or shown with a silent end. recusa does not return, so
// a boleto that fails never gets past this call.
void TF_eDocImpressaoBoleto::ConfereBoleto(TQuery& q) {
  try {
    ConfereBoletoDoTitulo(*gbBoleto_, q, Codigo_Banco);
  } catch (const EAbort&) {
    // An abort goes on unchanged, because passing it to recusa would report a silent end as an
    // error.
    throw;
  } catch (const Exception& e) {
    recusa(e.Message());
  }
}

// Always returns eight lines of at most 70 characters, the unused ones empty. A bank text that is
// not blank is the only source when there is one; the boleto's Instrucoes are used otherwise. It
// must run after PreencheBoleto and before the next title is filled.
std::vector<std::string> TF_eDocImpressaoBoleto::LinhasInstrucao() const {
  std::vector<std::string> linhas(8);
  if (!Trim(textoBancoSubstituido_).empty()) {
    std::string t;
    // Line breaks are dropped because the full stop, not the layout of the stored text, decides
    // where a line ends.
    for (char c : textoBancoSubstituido_)
      if (c != '\r' && c != '\n') t += c;
    for (std::string& linha : linhas) {
      // Each pass takes one sentence with its stop: "Multa de 2%. Cobrar juros." fills the first
      // two lines and leaves six empty. The whole sentence is erased even when only its first 70
      // characters were kept, so the next line starts at the next sentence.
      const size_t ponto = t.find('.');
      if (ponto == std::string::npos) break;
      linha = Copy(Trim(t.substr(0, ponto + 1)), 1, 70);
      t.erase(0, ponto + 1);
    }
    return linhas;
  }
  // Both limits are needed: the boleto may hold more than eight instructions or fewer, and blank
  // spacer entries take up a line as well.
  for (size_t i = 0; i < 8 && i < gbBoleto_->Instrucoes.size(); ++i)
    linhas[i] = Copy(gbBoleto_->Instrucoes[i], 1, 70);
  return linhas;
}

}  // namespace vorta
