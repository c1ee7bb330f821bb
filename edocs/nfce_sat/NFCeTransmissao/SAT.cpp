// The console's CF-e SAT operations: sending, re-sending and cancelling a
// coupon through the sale point's SAT.
#include <memory>

#include "edocs/console/U_eDoc.h"
#include "edocs/nfce_sat/NFCeTransmissao.h"
#include "edocs/nfce_sat/U_SAT.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Sends, re-sends and cancels a coupon through a TSAT object that each operation builds for itself
// from the coupon id and FtipoConexao. The one-letter situacao in the returned TRetornoManager
// decides what is logged and what happens next. Re-sending first asks the SAT what it already
// holds and goes through the ordinary send only if that settles nothing. Sending turns standard
// exceptions into the text of its result, whereas cancelling reports them and then throws EAbort,
// so callers must handle the two differently.
const std::string kTracosSAT(40, '-');

constexpr const char* kSqlSituacaoCupomSAT = R"sql(
SELECT SITUACAO, CHAVE_ACESSO FROM VORTA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM
)sql";

// A missing coupon and a null SITUACAO both give an empty string, so comparisons with a letter are
// simply false for them.
std::string SituacaoCupom(double idCupom) {
  auto q = AbreQueryCupom(kSqlSituacaoCupomSAT, {{"P_ID_CUPOM", Variant(idCupom)}});
  return q->IsEmpty() || q->Fields(0)->IsNull() ? std::string() : q->Fields(0)->AsString();
}

}  // namespace

// A standard exception raised inside the try does not leave this method: its text replaces
// descricaoRetorno. Callers therefore have to look at situacao to know whether the coupon was
// authorised.
TRetornoManager TNFCeTransmissao::EnviarCFeSAT(double id_Cupom, TRichEdit* mmFita,
                                               const TFormaEmissao& forma,
                                               TTipoEnvioNFCe TipoEnvio) {
  TSAT sat(id_Cupom, FtipoConexao);
  TRetornoManager r;
  log(mmFita, "", id_Cupom);
  log(mmFita, kTracosSAT, id_Cupom);
  log(mmFita, "Início do Envio da CFe ao SAT", id_Cupom);
  log(mmFita, " ", id_Cupom);
  try {
    setarCupomProcessamento(id_Cupom);
    const int cst900 = existeCST900(id_Cupom) ? 1 : 0;
    log(mmFita, "   Enviando arquivo...", id_Cupom);
    TNFCe cfe;
    cfe.id_NFCe = id_Cupom;
    cfe.TipoEnvio = TipoEnvio;
    r = sat.enviarCFESat(cst900, cfe, Q_Parametros_NFCe_DBE(), mmFita);
    log(mmFita, "   Aguardando retorno do SAT...", id_Cupom);
    log(mmFita, "   Processando retorno do SAT...", id_Cupom);
    // Only the colour depends on forma: situacao "R" is logged in green when codigo is 3, say, but
    // in red when it is 1. The returned record is the same.
    if (r.situacao == "A")
      log(mmFita, "   Autorizado o uso da CFe", id_Cupom, clGreen, true);
    else if (forma.codigo == 1 || (r.situacao != "R" && r.situacao != "C"))
      log(mmFita, "   " + r.descricaoRetorno, id_Cupom, clRed, true);
    else
      log(mmFita, "   " + r.descricaoRetorno, id_Cupom, clGreen, true);
  } catch (const std::exception& e) {
    log(mmFita, "   " + std::string(e.what()), id_Cupom, clRed, true);
    r.descricaoRetorno = e.what();
  }
  log(mmFita, " ", id_Cupom);
  log(mmFita, "Término do Envio da CFe ao SAT", id_Cupom);
  log(mmFita, kTracosSAT, id_Cupom);
  return r;
}

bool TNFCeTransmissao::ReenviarCFe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma,
                                   const std::string& UserName, TTipoEnvioNFCe TipoEnvio) {
  (void)UserName;
  (void)TipoEnvio;
  TRetornoManager r;
  bool encontrado = true;
  {
    // The inner block destroys this TSAT before EnviarCFeSAT creates its own for the same coupon.
    TSAT sat(idCupom, FtipoConexao);
    try {
      r = sat.ConsultarCFeSAT();
    } catch (const TRegistroNaoEncontrado&) {
      // Only "not found" leads on to a new send; other exceptions from the query reach the caller.
      encontrado = false;
    }
  }
  // A coupon already cancelled counts as success too, and is not sent again.
  if (encontrado && (r.situacao == "A" || r.situacao == "C")) {
    log(mmFita, "Atualização realizada!", idCupom);
    log(mmFita, r.descricaoRetorno, idCupom);
    return true;
  }
  if (SituacaoCupom(idCupom) == "P") setarCupomDigitacao(idCupom);
  return EnviarCFeSAT(idCupom, mmFita, forma, TTipoEnvioNFCe::TeCFE).situacao == "A";
}

void TNFCeTransmissao::CancelarCFe(double id_Cupom, const std::string& chave_Acesso,
                                   const std::string& Justificativa, TRichEdit* mmFita,
                                   const std::string& UserName, TTipoEnvioNFCe TipoEnvio) {
  (void)TipoEnvio;
  TSAT sat(id_Cupom, FtipoConexao);
  log(mmFita, kTracosSAT, id_Cupom);
  log(mmFita, "Cancelando CFe...", id_Cupom);
  if (SituacaoCupom(id_Cupom) != "A") {
    MessageDlg("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!",
               mtWarning, {mbOK});
    log(mmFita, kTracosSAT, id_Cupom);
    return;
  }
  bool abortar = false;
  try {
    // Thrown inside the try so that it gets the same dialog, log line and final EAbort as a
    // failure of the SAT.
    if (existeFechamentoCaixa(id_Cupom)) throw Exception("Fechamento de caixa já realizado.");
    const std::string motivo =
        Trim(Justificativa).empty() ? std::string("Cancelamento da CFe.") : Justificativa;
    // The SAT decides first; the coupon is written once it confirmed.
    TRetornoManager r = sat.CancelarCFESAT(chave_Acesso, motivo);
    if (r.situacao == "C") {
      const std::string data = FormatDateTime("dd/mm/yyyy hh:nn:ss", fDataServidor());
      NaTransacao(ConexaoCupom(), [&] { setarCupomCancelado(id_Cupom, data, motivo, UserName); });
      log(mmFita, "   Evento Registrado e Vinculado a CFe!", id_Cupom, clGreen, true);
    } else {
      // A refusal by the SAT is only logged: the method then returns normally and the coupon is
      // not marked as cancelled.
      log(mmFita, "   " + r.descricaoRetorno, id_Cupom, clRed, true);
    }
  } catch (const std::exception& e) {
    const std::string mensagem = e.what();
    MessageDlg("Ocorreu um erro durante o cancelamento do Cupom! " + mensagem, mtError, {mbOK});
    log(mmFita, "   " + mensagem, id_Cupom, clRed, true);
    abortar = true;
  }
  log(mmFita, kTracosSAT, id_Cupom);
  // Raised after the try so that the closing rule is logged first and the handler above does not
  // catch it.
  if (abortar) throw EAbort();
}

}  // namespace vorta
