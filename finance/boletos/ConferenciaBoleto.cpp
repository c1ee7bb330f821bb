/*
 * Runs the boleto's own check of its data and turns a refused field into a message that quotes the
 * stored value and names the column that holds it. When the check passes, nothing else is read.
 * The field carried by the error picks the column, and the title's query supplies the account,
 * carteira or charge kind to name, so that query must stand on the same title as the boleto.
 */
#include "finance/boletos/ConferenciaBoleto.h"

#include <string>

#include "frame/Boleto.h"
#include "frame/RotinasConsulta.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

std::string TextoDoTitulo(TDataSet& q, const char* campo) {
  return q.FieldByName(campo)->AsString();
}
double NumeroDoTitulo(TDataSet& q, const char* campo) { return q.FieldByName(campo)->AsFloat(); }

}  // namespace

void ConfereBoletoDoTitulo(const TgbTitulo& Boleto, TDataSet& q, double Banco) {
  try {
    Boleto.ConfereDados();
  } catch (const EDadoBoleto& e) {
    const TgbTitulo& b = Boleto;
    const TContaBancariaBoleto& conta = b.Cedente.ContaBancaria;
    const std::string contaCorrente =
        " da conta corrente " + FormatFloat("0", NumeroDoTitulo(q, "SEQ_CONTA_CORRENTE_DEFAULT"));
    std::string guardado, onde;
    switch (e.Campo) {
      case TCampoBoleto::Agencia:
        guardado = conta.CodigoAgencia;
        onde = "VORTA_FIN.AGENCIA.NUMERO_AGENCIA da agência" + contaCorrente;
        break;
      case TCampoBoleto::DigitoAgencia:
        guardado = conta.DigitoAgencia;
        onde = "VORTA_FIN.AGENCIA.DIGITO da agência" + contaCorrente;
        break;
      case TCampoBoleto::Conta:
        guardado = conta.NumeroConta;
        onde = "VORTA_FIN.CONTA_CORRENTE.NUMERO_CONTA" + contaCorrente;
        break;
      case TCampoBoleto::DigitoConta:
        guardado = conta.DigitoConta;
        onde = "VORTA_FIN.CONTA_CORRENTE.DIGITO" + contaCorrente;
        break;
      case TCampoBoleto::Convenio:
        guardado = b.Cedente.CodigoConvenio;
        onde = "VORTA_FIN.CONTA_CORRENTE.CODIGO_EMPRESA_BANCO" + contaCorrente;
        break;
      case TCampoBoleto::CodigoCedente:
        // Quoted from the title's query, where the other cases quote the filled boleto.
        guardado = TextoDoTitulo(q, "CODIGO_CEDENTE");
        // A bank that numbers its boletos itself keeps the code on the bank.
        onde = BuscaValorCampo("VORTA_FIN.BANCO", "TIPO_NUMERACAO_BOLETO", "CODIGO_BANCO",
                               Variant(Banco))
                           .AsString() == "B"
                   ? "VORTA_FIN.BANCO.CODIGO_EMPRESA_BANCO do banco " + FormatFloat("0", Banco)
                   : "VORTA_FIN.CONTA_CORRENTE.CODIGO_CEDENTE" + contaCorrente;
        break;
      case TCampoBoleto::Carteira:
        guardado = b.Carteira;
        // Trim makes a value of blanks count as empty: with "  " in carteira_impressao the message
        // points to the charge kind's column, not to the carteira's.
        onde = !Trim(TextoDoTitulo(q, "carteira_impressao")).empty()
                   ? "VORTA_FIN.CARTEIRA.CARTEIRA_IMPRESSAO da carteira " +
                         TextoDoTitulo(q, "CARTEIRA")
                   : "VORTA_FIN.ESPECIE_COBRANCA.CODIGO_CARTEIRA da espécie de cobrança " +
                         FormatFloat("0", NumeroDoTitulo(q, "ID_ESPECIE_COBRANCA"));
        break;
      default:
        // A field with no register column listed above goes on to the caller as the same
        // EDadoBoleto, with its own message unchanged.
        throw;
    }
    throw Exception(MensagemDadoBoleto(e, guardado, onde));
  }
}

}  // namespace vorta
