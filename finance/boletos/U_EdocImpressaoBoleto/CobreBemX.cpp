// Accounts that printed through the outside COM boleto component: here the
// same properties fill this system's boleto, which is printed at once
// without preview and without being stored, as the component printed it.
// What only the component did is done so: the check digit of the nosso
// número is always the bank's (its "calculate the digit" switch), every
// account prints the bank slip's layout (the component's personalised
// receipt, an HTML text of the bank, has no place on it), and its own
// e-mail stays off.
#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "frame/Boleto.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasSistema.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

void TF_eDocImpressaoBoleto::ConfereCaminhoCobreBemX() {
  if (Q_ParametrosFinanceiro->IsEmpty() ||
      Q_ParametrosFinanceiro->FieldByName("CAMINHO_IMAGENS_COBREBEMX")->IsNull()) {
    if (ImpressaoBoletoPelaTelaTituloReceber)
      throw Exception("É necessário informar o caminho das imagens nos Parâmetros Financeiro!");
    MessageDlg("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ", mtError,
               {mbOK});
    throw EAbort();
  }
}

void TF_eDocImpressaoBoleto::ImprimeBoletoCobreBemX() {
  TQuery& q = *Q_Impressao_Boleto_Laser;
  // ConfiguraContaCobreBemX.
  ConfereCaminhoCobreBemX();
  // The number is checked before anything is printed.
  if (NumeroBoletoTitulo.empty() || StrToFloatDef(NumeroBoletoTitulo, 0) == 0)
    recusa("Nosso Número em branco ou Inválido (" + NumeroBoletoTitulo + ")");
  Q_AgenciaBoleto->Close();
  Q_AgenciaBoleto->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
      .SetValue(q.FieldByName("seq_conta_corrente_default")->Value());
  Q_AgenciaBoleto->ParamByName("SEQ_CONTA_CORRESPONDENTE")
      .SetValue(q.FieldByName("seq_conta_correspondente")->Value());
  Q_AgenciaBoleto->Open();

  gbBoleto_ = std::make_unique<TgbTitulo>();
  TgbTitulo& b = *gbBoleto_;
  TContaBancariaBoleto& conta = b.Cedente.ContaBancaria;
  conta.Banco.Codigo = FormatFloat("0", Codigo_Banco);
  conta.CodigoAgencia = Q_AgenciaBoleto->FieldByName("CODIGO_AGENCIA_DEFAULT")->AsString();
  conta.DigitoAgencia = Trim(Q_AgenciaBoleto->FieldByName("DIGITO_AGENCIA_DEFAULT")->AsString());
  conta.NumeroConta = q.FieldByName("conta_corrente_default")->AsString();
  conta.DigitoConta = q.FieldByName("digito_conta_corrente_default")->AsString();
  b.Cedente.CodigoCedente = Trim(q.FieldByName("CODIGO_CEDENTE_FORMATADO")->AsString());
  b.Cedente.Nome = q.FieldByName("NOME_EMPRESA")->AsString();
  b.Carteira = CarteiraBoleto(
      static_cast<int>(Codigo_Banco), Trim(q.FieldByName("carteira_impressao")->AsString()),
      q.FieldByName("CARTEIRA")->AsString(), q.FieldByName("COBRANCA_REGISTRADA")->AsFloat() == 1,
      static_cast<int>(q.FieldByName("TIPO_COBRANCA_CARTEIRA")->AsFloat()), Metodo_Faturamento);
  Q_AgenciaBoleto->Close();

  // IncluiDocumentoCobreBemX.
  b.NumeroDocumento = NomeArquivoValido(q.FieldByName("numero_documento")->AsString());
  b.Sacado.Nome = q.FieldByName("nome_cliente")->AsString();
  b.Sacado.NumeroCPFCGC = q.FieldByName("cnpj_cliente")->AsString();
  b.Sacado.TipoInscricao =
      q.FieldByName("tipo_inscricao")->AsString() == "F" ? tiPessoaFisica : tiPessoaJuridica;
  b.Sacado.Endereco = {q.FieldByName("endereco")->AsString(), "",
                       q.FieldByName("bairro")->AsString(),   q.FieldByName("cidade")->AsString(),
                       q.FieldByName("uf")->AsString(),       q.FieldByName("cep")->AsString()};
  b.DataDocumento = Now();
  b.DataProcessamento = Now();
  if (!q.FieldByName("data_vencimento")->IsNull())
    b.DataVencimento = q.FieldByName("data_vencimento")->AsDateTime();
  const double valor = q.FieldByName("valor")->AsFloat();
  b.ValorDocumento = Currency::FromDouble(valor);
  // The component took the daily interest as an amount or a percentage;
  // the slip prints the amount.
  const double mora = q.FieldByName("MORA_DIARIA")->AsFloat();
  b.ValorMoraJuros = Currency::FromDouble(Calculo_Mora == "METODO_C" ? valor * mora / 100 : mora);
  b.ValorDesconto = !Q_Parametros->IsEmpty() &&
                            NumeroCampo(Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO") == 1 &&
                            ObservacaoValorAbatimento == 0
                        ? Currency::FromDouble(q.FieldByName("desconto_abatimento")->AsFloat())
                        : Currency();
  Q_Observacao_Banco->Close();
  Q_Observacao_Banco->ParamByName("BANCO").SetValue(
      Banco_Correspondente.IsNull() ? Variant(Codigo_Banco) : Banco_Correspondente);
  Q_Observacao_Banco->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
      .SetValue(q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
  Q_Observacao_Banco->Open();
  if (!Q_Observacao_Banco->IsEmpty() &&
      !Q_Observacao_Banco->FieldByName("OBSERVACAO_BOLETO")->IsNull())
    b.Instrucoes.push_back(SubstituiTags(
        Q_Observacao_Banco->FieldByName("OBSERVACAO_BOLETO")->AsString(), 0,
        static_cast<int>(NumeroCampo(Q_Observacao_Banco, "GERAR_OBS_PADRAO_VARIAVEIS"))));
  Q_Observacao_Banco->Close();
  b.NossoNumero = NumeroBoletoTitulo;

  // ImprimeBoletosSemPreview.
  std::string arquivo;
  std::vector<std::string> texto;
  b.GerarPDF("I", "", arquivo, texto);
  ImpressosComponente_[Seq_Titulo] = arquivo;
}

}  // namespace vorta
