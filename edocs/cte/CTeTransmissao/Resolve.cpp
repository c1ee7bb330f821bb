// Resolving the CT-e left in processing and discarding a CT-e at the
// document manager.
#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "frame/Rotinas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

// Resolves the selected CT-es one by one, then fetches the selection again for the insurance step.
// Nothing is disabled until emission form 1 is confirmed and verificaSelecaoEnvioCTe has accepted
// operation 'R'.
void TCTeTransmissao::Resolver() {
  c_.limparLog();
  TFormaEmissao forma;
  formaEmissaoCTe(forma);
  if (forma.codigo != 1) {
    MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning, {mbOK});
    return;
  }
  TQuery& selecao = *selecionarCTe();
  if (!verificaSelecaoEnvioCTe('R')) return;
  if (!selecao.IsEmpty()) consultarStatusCTe();
  c_.habilitarBotoes(false);
  // The guard runs on each way out from here on, so the buttons come back even when an EAbort is
  // rethrown.
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  try {
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
      resolverCTe(ValorOuZero(selecao.FieldByName("ID_CTE")->Value()),
                  selecao.FieldByName("CHAVE_ACESSO")->AsString());
      c_.exibirLog("");
    }
    processarAverbacaoSeguro(*selecionarCTe());
  } catch (const EAbort&) {
    // EAbort is caught ahead of std::exception so that it still reaches the caller, while other
    // failures end in the log.
    remarcarSelecaoCTe(selecao);
    throw;
  } catch (const std::exception& e) {
    remarcarSelecaoCTe(selecao);
    c_.exibirLog(e.what(), clRed);
  }
}

// An error in one CT-e is logged here and goes no further, so the loop in Resolver carries on with
// the next. EAbort is passed on and ends the run.
void TCTeTransmissao::resolverCTe(double id, const std::string& chave) {
  try {
    TFormaEmissao forma;
    formaEmissaoCTe(forma);
    c_.exibirLog("Consultando CTe ...");
    TRetornoManager retorno;
    consultarCTe(chave, retorno, id);
    const std::string s = AnsiUpperCase(retorno.situacao);
    // These situations, or none at all, lead to the resolve call; with another one, the result of
    // the query itself is applied below. "Rejeitada" matches too, as the text is upper-cased
    // first.
    if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "REJEITADA") {
      std::string resposta;
      try {
        c_.exibirLog("Setando parâmetros ...");
        c_.exibirLog("Resolvendo CTe...");
        resposta = c_.Manager.Post("/ManagerAPIWeb/cte/resolve", {{"chaveNota", chave}});
        if (c_.verificarServicoParalisado(resposta)) throw Exception(Trim(resposta));
        c_.Manager.validaException(resposta);
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        // The manager keeps nothing it could still authorise: the CT-e goes
        // back to entry, discarded there unless it is no longer known.
        if (std::string(e.what()).find("EspdManCTeHandleNotFoundException") == std::string::npos)
          descartarCTe(chave);
        // Reached only if the discard did not throw: when descartarCTe fails, its exception
        // replaces the current one and this step is skipped.
        setarSituacaoCTeDigitacao(id);
        throw;
      }
      // Starts from an empty return so that no field of the earlier query survives into the
      // resolve reply.
      retorno = TRetornoManager();
      c_.Manager.lerRetornoConsulta(
          resposta, retorno, id, TPaginaRetorno::CTe,
          [this](const std::string& sit) { return c_.descricaoSituacao(sit); });
    } else if (Trim(retorno.descricaoRetorno).empty()) {
      retorno.descricaoRetorno = "CTe Resolvido, faça as correções e transmita novamente";
    }
    retorno.descricaoFormaEmissao = forma.descricao;
    c_.exibirLog("Processando retorno...");
    aplicarRetornoCTe(retorno, true);
    registrarRetornoLogCTe(retorno);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    c_.exibirLog(e.what(), clRed);
  }
}

void TCTeTransmissao::descartarCTe(const std::string& chave) {
  // Declared outside the try so that the handler can search the reply text. If Post itself throws,
  // it is still empty and the failure is reported.
  std::string resposta;
  try {
    resposta = c_.Manager.Post("/ManagerAPIWeb/cte/descarta", {{"chaveNota", chave}});
    c_.Manager.validaException(resposta);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // Nothing to discard: the manager no longer has it.
    if (resposta.find("não foi encontrad") != std::string::npos) return;
    throw Exception("Problemas ao descartar CTe do Manager e-Doc!" + std::string(e.what()));
  }
}

}  // namespace vorta
