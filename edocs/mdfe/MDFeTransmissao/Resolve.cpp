// Resolving the MDF-e left in processing, discarding an MDF-e at the
// document manager, the service's status and the emission mode.
#include "edocs/console/TransmissaoEdoc.h"
#include "edocs/console/U_eDoc.h"
#include "edocs/mdfe/MDFeTransmissao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasCodificacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

// ---- resolve ----------------------------------------------------------------------------

void TMDFeTransmissao::Resolver() {
  // The selection is fetched before the buttons go off, so an exception here leaves them as they
  // were.
  TQuery& selecao = *selecionarMDFe();
  c_.habilitarBotoes(false);
  // Runs on return and on exception alike: the EAbort that resolverMDFe lets through still gives
  // the buttons back.
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  resolverMDFe(selecao);
}

void TMDFeTransmissao::resolverMDFe(TQuery& selecao) {
  c_.limparLog();
  TFormaEmissao forma;
  formaEmissaoMDFe(forma);
  // This check stands before the try, so a refusal for the mode leaves the selection's marks
  // alone.
  if (forma.codigo != 1) {
    MessageDlg("Atenção! Somente é possível utilizar o Resolve no modo Normal!", mtWarning, {mbOK});
    return;
  }
  try {
    if (!verificaSelecaoMDFe('R')) return;
    // Asked once for the whole selection, not per document. The answer goes through
    // interpretarStatusMDFe, which may move comboModo.
    if (!selecao.IsEmpty()) consultarStatusMDFe();
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
      resolverDocumentoMDFe(ValorOuZero(selecao.FieldByName("ID_MDFE")->Value()),
                            selecao.FieldByName("CHAVE_ACESSO")->AsString());
      c_.exibirLog("");
    }
    remarcarSelecaoMDFe(selecao);
  } catch (const EAbort&) {
    // The marks are put back before the EAbort goes on to the caller; any other exception ends
    // below as a red log line.
    remarcarSelecaoMDFe(selecao);
    throw;
  } catch (const std::exception& e) {
    remarcarSelecaoMDFe(selecao);
    c_.exibirLog(e.what(), clRed);
  }
}

// Consults the document first and lets the situation found decide: still open, it is resolved at
// the manager; otherwise the consulted answer is processed as it stands. Failures other than
// EAbort are logged here and the record is returned as far as it was filled, so resolverMDFe goes
// on with the next document.
TRetornoManager TMDFeTransmissao::resolverDocumentoMDFe(double id, const std::string& chave) {
  TRetornoManager retorno;
  try {
    TFormaEmissao forma;
    // Read again for each document, because the status query in resolverMDFe may have changed the
    // mode shown.
    formaEmissaoMDFe(forma);
    c_.exibirLog("Consultando MDFe ...");
    consultarMDFe(chave, retorno, id);
    const std::string s = AnsiUpperCase(retorno.situacao);
    // An empty situation counts as open. The text is in capitals by now: "Rejeitada" matches and
    // is resolved, while "Autorizada" is not in the list and takes the else branch.
    if (s == "P" || s.empty() || s == "REGISTRADA" || s == "ENVIADA" || s == "REJEITADA") {
      std::string resposta;
      try {
        c_.exibirLog("Setando parâmetros ...");
        c_.exibirLog("Resolvendo MDFe...");
        resposta = c_.Manager.Post("/ManagerAPIWeb/mdfe/resolve", {{"chaveNota", chave}});
        c_.Manager.validaException(resposta);
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        // The manager keeps nothing it could still authorise: the MDF-e goes
        // back to entry, discarded there unless it is no longer known.
        setarSituacaoMDFeDigitacao(id);
        // When descartarMDFe fails, its exception leaves in place of this one, with the situation
        // already set back to entry.
        if (std::string(e.what()).find("EspdManMDFeHandleNotFoundException") == std::string::npos)
          descartarMDFe(chave);
        // Skips the processing of the answer below; the outer handler logs the message.
        throw;
      }
      interpretarRetornoEnvio(id, chave, retorno, true, forma.descricao, resposta);
    } else if (Trim(retorno.descricaoRetorno).empty()) {
      retorno.descricaoRetorno = "MDFe Resolvido, faça as correções e transmita novamente";
    }
    retorno.descricaoFormaEmissao = forma.descricao;
    c_.exibirLog("Processando retorno...");
    processarRetornoMDFe(retorno, true);
    exibirResultadoMDFe(retorno);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    c_.exibirLog(e.what(), clRed);
  }
  return retorno;
}

void TMDFeTransmissao::descartarMDFe(const std::string& chave) {
  try {
    c_.Manager.validaException(
        c_.Manager.Post("/ManagerAPIWeb/mdfe/descarta", {{"chaveNota", chave}}));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao descartar MDFe do Manager e-Doc!" + std::string(e.what()));
  }
}

// ---- status and mode ----------------------------------------------------------------------

void TMDFeTransmissao::Status() { consultarStatusMDFe(); }

// Sends the mode the combo shows now; alterarModoMDFe puts the combo back when the change fails.
void TMDFeTransmissao::AlterarModo() {
  TFormaEmissao forma;
  formaEmissaoMDFe(forma);
  alterarModoMDFe(forma.descricao);
}

void TMDFeTransmissao::configurarModosMDFe() {
  // The order matters: formaEmissaoMDFe and interpretarStatusMDFe work by index, 0 for normal and
  // 1 for contingency.
  c_.comboModo->Items.Clear();
  c_.comboModo->Items.Add("Normal");
  c_.comboModo->Items.Add("Contingência");
  c_.comboModo->SetItemIndex(0);
  c_.lembrarModoAtual();
}

void TMDFeTransmissao::formaEmissaoMDFe(TFormaEmissao& forma) {
  forma.MotivoContingencia = c_.motivoContingenciaAtual();
  // Index 1 alone means contingency; anything else, no selection included, counts as normal.
  if (c_.comboModo->ItemIndex() == 1) {
    forma.codigo = 2;
    forma.descricao = "CONTINGENCIA";
  } else {
    forma.codigo = 1;
    forma.descricao = "NORMAL";
  }
}

void TMDFeTransmissao::consultarStatusMDFe() {
  ConsultaStatusServico(c_, "mdfe", [this](const std::string& r) { interpretarStatusMDFe(r); });
}

void TMDFeTransmissao::interpretarStatusMDFe(const std::string& resposta) {
  const std::string texto = StringReplace(resposta, "\r\n", " ", true, false);
  c_.lblAmbiente->Caption = LimpaStatus(TextoDoStatus(texto, "AMBIENTE=", "MODOATUAL"));
  const std::string depois = TextoDoStatus(texto, "MODOATUAL=", "");
  // Looks at the first ten characters only, since the reply also carries a label "NORMAL=" that a
  // wider search could hit. With "Contingencia ..." the piece is "Contingenc", normal is false and
  // twelve letters are cut; for "Normal" six are.
  const bool normal = Pos("NORMAL", UpperCase(Copy(depois, 1, 10))) > 0;
  const std::string modo = Trim(Copy(depois, 1, normal ? 6 : 12));
  // The manager writes the word in whatever case it was set in.
  c_.comboModo->SetItemIndex(SameText(modo, "Normal") ? 0 : 1);
  c_.lembrarModoAtual();
  c_.GroupMotivoContingencia->SetVisible(c_.comboModo->ItemIndex() == 1);
  c_.lblSefaz->Caption = LimpaStatus(TextoDoStatus(texto, "NORMAL=", "[Estatística]", 4));
}

void TMDFeTransmissao::alterarModoMDFe(const std::string& modo) {
  try {
    c_.limparLog();
    c_.exibirLog("Solicitando alteração de modo ...");
    std::string resposta = c_.Manager.Get("/ManagerAPIWeb/mdfe/modo?Modo=" + CodificaURL(modo));
    c_.exibirLog("recuperando retorno ...");
    c_.Manager.validaException(resposta);
    c_.exibirLog(c_.Manager.textoModo(resposta));
    if (UpperCase(modo) != "NORMAL") {
      c_.GroupMotivoContingencia->SetVisible(true);
      MessageDlg(
          "Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.",
          mtInformation, {mbOK});
    } else {
      c_.GroupMotivoContingencia->SetVisible(false);
      MessageDlg("Modo de Emissão alterado com sucesso para Normal", mtInformation, {mbOK});
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    MessageDlg("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" +
                   std::string(e.what()),
               mtError, {mbOK});
    c_.voltarModoAnterior();
    // Follows the combo, so it must come after voltarModoAnterior; the status query after it may
    // then set both from the manager's answer.
    c_.GroupMotivoContingencia->SetVisible(c_.comboModo->ItemIndex() == 1);
    consultarStatusMDFe();
  }
}

}  // namespace vorta
