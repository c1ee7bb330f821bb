// Sending the selected MDF-e, reading the authority's answers and writing
// each MDF-e's situation.
#include "edocs/console/TransmissaoEdoc.h"
#include "edocs/console/U_eDoc.h"
#include "edocs/mdfe/MDFeTransmissao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// A note of the MDF-e's shipment that is neither authorised, cancelled nor
// in contingency blocks its send.
const char* const kNotasBloqueiam = R"sql(
SELECT NF.ID_NOTA_FISCAL
  FROM VORTA_FIS.MDFE M, VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF
 WHERE NS.SEQUENCIAL_ROMANEIO = M.SEQUENCIAL_ROMANEIO
   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
   AND M.ID_MDFE = :ID_MDFE
   AND M.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND NVL(NF.SITUACAO, ' ') NOT IN ('A', 'T', 'C')
   AND NOT (NVL(NF.SITUACAO, ' ') = 'D' AND NVL(NF.FORMA_EMISSAO, 0) = 2)
   AND ROWNUM = 1
)sql";

// The selected MDF-e that are not in the situation the operation needs.
const char* const kForaDaSituacao = R"sql(
SELECT M.NUMERO_MDFE
  FROM VORTA_FIS.MDFE M
 WHERE M.ID_MDFE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND NVL(M.SITUACAO_MDFE, ' ') <> :SITUACAO
 ORDER BY M.NUMERO_MDFE
)sql";

// The two CASE expressions have no ELSE, so any mode other than 2 writes null to the contingency
// date and reason. An MDF-e once sent in contingency and now sent in normal mode therefore loses
// both, and the row never shows a reason that belongs to another mode.
const char* const kSetarFormaEmissao = R"sql(
BEGIN
  UPDATE VORTA_FIS.MDFE
     SET FORMA_EMISSAO = :FORMA_EMISSAO,
         CONTINGENCIA_DATA = CASE WHEN :FORMA_EMISSAO = 2 THEN :DATA_SERVIDOR END,
         CONTINGENCIA_JUSTIFICATIVA = CASE WHEN :FORMA_EMISSAO = 2 THEN :JUSTIFICATIVA END
   WHERE ID_MDFE = :ID_MDFE;
  COMMIT;
END;
)sql";

// The COMMIT inside the block makes 'P' durable before the caller goes on to talk to the manager.
// A lost connection or a failed request afterwards cannot undo it.
const char* const kSetarProcessamento = R"sql(
BEGIN
  UPDATE VORTA_FIS.MDFE SET SITUACAO_MDFE = 'P', USUARIO_TRANSMISSAO = TRIM(USER)
   WHERE ID_MDFE = :ID_MDFE;
  COMMIT;
END;
)sql";

// The date arrives as the text of the manager's answer and has to match the day-first mask;
// another layout makes TO_DATE fail and the row keeps its former situation.
const char* const kSetarAutorizado = R"sql(
BEGIN
  UPDATE VORTA_FIS.MDFE
     SET SITUACAO_MDFE = 'A',
         DATA_AUTORIZACAO = TO_DATE(:DATA_AUTORIZACAO, 'dd/MM/YYYY HH24:MI:ss'),
         NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO
   WHERE ID_MDFE = :ID_MDFE;
  COMMIT;
END;
)sql";

// Separate from the statements that set the situation: the XML is committed first, and a situation
// that fails to be written later leaves the document already stored.
const char* const kGravarXML = R"sql(
BEGIN
  UPDATE VORTA_FIS.MDFE SET ARQUIVO_MDFE = :ARQUIVO_MDFE WHERE ID_MDFE = :ID_MDFE;
  COMMIT;
END;
)sql";

// A cancellation and a denial change an MDF-e that replication keeps apart.
const char* const kSetarCancelado = R"sql(
BEGIN
  VORTA.PKG_RPL.ENABLE_REPLICATION_MODE;
  UPDATE VORTA_FIS.MDFE
     SET SITUACAO_MDFE = 'C',
         USUARIO_CANCELAMENTO = TRIM(USER),
         XML_CANCELAMENTO = :XML_CANCELAMENTO,
         DATA_CANCELAMENTO = TO_DATE(:DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')
   WHERE ID_MDFE = :ID_MDFE;
  COMMIT;
  VORTA.PKG_RPL.DISABLE_REPLICATION_MODE;
END;
)sql";

// The COMMIT stands before DISABLE_REPLICATION_MODE on purpose, so that the change is committed
// while the mode is still on. Keep that order when adding columns.
const char* const kSetarDenegado = R"sql(
BEGIN
  VORTA.PKG_RPL.ENABLE_REPLICATION_MODE;
  UPDATE VORTA_FIS.MDFE SET SITUACAO_MDFE = 'G' WHERE ID_MDFE = :ID_MDFE;
  COMMIT;
  VORTA.PKG_RPL.DISABLE_REPLICATION_MODE;
END;
)sql";

// Sets the emission mode back to 1 along with the situation. The next send writes the mode again
// through gravarFormaEmissaoMDFe, from the mode in force at that moment.
const char* const kSetarDigitacao = R"sql(
BEGIN
  UPDATE VORTA_FIS.MDFE SET SITUACAO_MDFE = 'D', FORMA_EMISSAO = 1 WHERE ID_MDFE = :ID_MDFE;
  COMMIT;
END;
)sql";

// The closing protocol has a column of its own, so the authorisation protocol in NUMERO_PROTOCOLO
// survives; the closing and driver requests send that one.
const char* const kSetarEncerrado = R"sql(
BEGIN
  UPDATE VORTA_FIS.MDFE
     SET SITUACAO_MDFE = 'E',
         DATA_ENCERRAMENTO = TO_DATE(:DATA_ENCERRAMENTO, 'dd/MM/YYYY HH24:MI:ss'),
         NUMERO_PROTOCOLO_ENCERRAMENTO = :NUMERO_PROTOCOLO_ENCERRAMENTO,
         USUARIO_ENCERRAMENTO = TRIM(USER)
   WHERE ID_MDFE = :ID_MDFE;
  COMMIT;
END;
)sql";

// The consult's fields in the order the answer parser reads them.
const char* const kCamposConsulta =
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,"
    "serie,nprotcanc,dtEncerramento,nprotenc";

// The text after the first delimiter; all of it when there is none.
std::string AposDelimitador(const std::string& texto, const std::string& d) {
  // With "|" as delimiter, "12|KEY|100" gives "KEY|100", and "KEY" comes back unchanged.
  size_t p = texto.find(d);
  return p == std::string::npos ? texto : texto.substr(p + d.size());
}

// Without a delimiter find gives npos and substr then takes the whole text, so a line holding only
// a key still yields it. With "|", " KEY |100" gives "KEY".
std::string AteDelimitador(const std::string& texto, const std::string& d) {
  return Trim(texto.substr(0, texto.find(d)));
}

}  // namespace

// ---- the console's operations ---------------------------------------------------------

void TMDFeTransmissao::Consultar(const std::string& chave, TRetornoManager& retorno, double id) {
  consultarMDFe(chave, retorno, id);
}

void TMDFeTransmissao::Inutilizar() { MessageDlg("Falta Desenvolver!", mtWarning, {mbOK}); }

void TMDFeTransmissao::Enviar() {
  TQuery& selecao = *selecionarMDFe();
  // Buttons stay off while the requests run, so a second operation cannot start on the same
  // selection. The ScopeExit turns them on again on every way out, including the EAbort that
  // transmitirMDFe passes on.
  c_.habilitarBotoes(false);
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  transmitirMDFe(selecao);
}

void TMDFeTransmissao::transmitirMDFe(TQuery& selecao) {
  if (!selecao.IsEmpty()) {
    selecao.First();
    // Asked before any row is changed or batch number drawn. A null shipment number equals nothing
    // in SQL, so an MDF-e without a shipment finds no blocking note here.
    Owned<TQuery> bloqueio =
        AbreQuery(kNotasBloqueiam,
                  {{"ID_MDFE", selecao.FieldByName("ID_MDFE")->Value()},
                   {"SEQUENCIAL_ROMANEIO", selecao.FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
    if (!bloqueio->IsEmpty())
      Recusa("Atenção! Não foi possível transmitir MDFe: Documento " +
             selecao.FieldByName("NUMERO_MDFE")->AsString() + "\r" +
             "Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência.");
  }
  // The check has already shown its own dialogs, so the send just ends, with no situation changed.
  if (!verificaSelecaoMDFe('E')) return;
  try {
    if (!selecao.IsEmpty()) consultarStatusMDFe();
    c_.limparLog();
    enviarLoteMDFe(selecao);
    c_.exibirLog("");
    // The send has committed new situations, so the list is reopened and the same MDF-e ticked
    // again. The handlers below do it too, because a batch that fails halfway has also changed
    // rows.
    remarcarSelecaoMDFe(selecao);
  } catch (const EAbort&) {
    remarcarSelecaoMDFe(selecao);
    throw;
  } catch (const std::exception& e) {
    remarcarSelecaoMDFe(selecao);
    // An ordinary error ends here as a red line in the log; an EAbort goes on to the caller
    // instead.
    c_.exibirLog(e.what(), clRed);
  }
}

// Operation 'E' (send) requires 'D'; any other operation requires 'P'. The checks do not return
// early: each failing one shows its dialog and clears ok, so the person learns of every problem in
// one attempt.
bool TMDFeTransmissao::verificaSelecaoMDFe(char operacao) {
  bool ok = true;
  if (Q_MDFeSelecionado->IsEmpty()) {
    MessageDlg("Atenção! Selecione um MDFe para prosseguir! ", mtWarning, {mbOK});
    ok = false;
  }
  // The ids come from CLAUSULA_IN under key 1 and not from Q_MDFeSelecionado, so that table must
  // already hold the current selection when this runs.
  Owned<TQuery> fora =
      AbreQuery(kForaDaSituacao, {{"SITUACAO", Variant(operacao == 'E' ? "D" : "P")}});
  if (!fora->IsEmpty()) {
    MessageDlg(operacao == 'E'
                   ? "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão "
                     "resolver caso tenha MDFe em Processamento."
                   : "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o "
                     "botão enviar caso tenha MDFe em Digitação.",
               mtWarning, {mbOK});
    ok = false;
  }
  // Mode 2 is contingency, whose reason is stored on the row with the send. A reason made only of
  // blanks counts as missing.
  if (operacao == 'E') {
    TFormaEmissao forma;
    formaEmissaoMDFe(forma);
    if (forma.codigo == 2 && Trim(forma.MotivoContingencia).empty()) {
      MessageDlg("Atenção! Informe o motivo da Contingência para prosseguir! ", mtWarning, {mbOK});
      ok = false;
    }
  }
  return ok;
}

double TMDFeTransmissao::proximoLoteMDFe() {
  return ProximoSequencial("VORTA_FIS.SQ_MDFE_NUMERO_LOTE");
}

// Works in three passes: it commits each MDF-e to 'P' and builds one text for all, sends that text
// once, then consults each key named in the answer and applies the result. Returns the last result
// that was applied without error, or a default one when there was none.
TRetornoManager TMDFeTransmissao::enviarLoteMDFe(TQuery& selecao) {
  TRetornoManager ultimo;
  try {
    // Tested before the batch number is drawn and before any row is touched, so this refusal
    // leaves nothing behind.
    if (c_.consultarNumeracaoAutomatica("MDFE") == "1")
      throw Exception(
          "Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r      "
          "automática ativa no ManagerEdoc.");
    TFormaEmissao forma;
    formaEmissaoMDFe(forma);
    c_.exibirLog("Montando lote de envio MDFe...");
    // One number serves the whole batch: every MDF-e's text is built with it.
    const double lote = proximoLoteMDFe();
    // The format line goes once at the head; the texts of all the MDF-e follow it in the same
    // request.
    std::vector<std::string> texto{"Formato=tx2"};
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
      TMDFe mdfe;
      mdfe.id_mdfe = ValorOuZero(selecao.FieldByName("ID_MDFE")->Value());
      // Mode and 'P' are both committed before the text is built and sent. If the answer never
      // arrives, the MDF-e is found in 'P', which is the situation the resolve operation accepts,
      // and it cannot be sent a second time as if still being typed.
      gravarFormaEmissaoMDFe(mdfe);
      setarSituacaoMDFeProcessamento(mdfe.id_mdfe);
      TX2.montarTX2MDFe(mdfe, lote);
      texto.insert(texto.end(), mdfe.MDFe.begin(), mdfe.MDFe.end());
      c_.exibirLog("MDFe " + selecao.FieldByName("NUMERO_MDFE")->AsString() +
                   " adicionado ao lote.");
    }
    c_.exibirLog("Enviando Lote...aguardando retorno da SEFAZ");
    const std::string resposta = c_.Manager.EnviaTexto("mdfe", texto);
    // An error reply to the whole batch raises here, before any line is read as a key. The MDF-e
    // then remain in 'P'.
    c_.Manager.validaException(resposta);

    const std::string& d = c_.Manager.Delimitador();
    std::vector<std::string> consultas;
    TStrings linhasEnvio;
    linhasEnvio.SetText(resposta);
    for (const std::string& bruta : linhasEnvio.Lines()) {
      // A contingency registration's line starts with the key.
      std::string linha = bruta;
      // An ordinary line has one field before the key, which is dropped: "12|KEY|100" becomes
      // "KEY|100", from which the next step takes "KEY".
      if (Pos("999", linha) == 0 && Pos("CONTINGÊNCIA", AnsiUpperCase(linha)) == 0)
        linha = AposDelimitador(linha, d);
      const std::string chave = AteDelimitador(linha, d);
      // Blank lines and lines with an empty key field have nothing to consult.
      if (chave.empty()) continue;
      // The send's answer only supplies the keys; the situation comes from a consult for each of
      // them. The parser reads the fields by position, so nlote is added after the common list,
      // where it shifts none of them.
      for (const std::string& l : c_.Manager.LinhasConsulta(
               "/ManagerAPIWeb/mdfe/consulta?Campos=" + std::string(kCamposConsulta) +
               ",nlote&Filtro=chave=" + CodificaURL(chave)))
        consultas.push_back(l);
    }

    for (const std::string& linha : consultas) {
      const std::string chave = c_.Manager.chaveDaLinha(linha);
      // Locate does two jobs: it skips an MDF-e that is not in the selection, and it moves the
      // cursor to the matching row, from which the id is read next.
      if (!selecao.Locate("CHAVE_ACESSO", Variant(chave))) continue;
      const double id = ValorOuZero(selecao.FieldByName("ID_MDFE")->Value());
      // Each MDF-e has its own try, so one whose XML or situation cannot be stored is logged in
      // red and the remaining ones are still processed.
      try {
        TRetornoManager retorno;
        interpretarRetornoEnvio(id, chave, retorno, false, forma.descricao, linha);
        processarRetornoMDFe(retorno, false);
        exibirResultadoMDFe(retorno);
        ultimo = retorno;
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        // Writes the emission mode once more after the failure. An error in this write is
        // swallowed so that the first error, the one that explains the problem, still reaches the
        // log below.
        try {
          TMDFe mdfe;
          mdfe.id_mdfe = id;
          gravarFormaEmissaoMDFe(mdfe);
        } catch (const std::exception&) {
        }
        c_.exibirLog(e.what(), clRed);
      }
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
  return ultimo;
}

void TMDFeTransmissao::interpretarRetornoEnvio(double id, const std::string& chave,
                                               TRetornoManager& retorno, bool resolvendo,
                                               const std::string& modo,
                                               const std::string& resposta) {
  // Decided from the raw answer before retorno is reset and filled, since the consult's fields may
  // say something else. Both conditions are needed: the contingency mode and an answer that
  // contains "REGISTRADA" in any case.
  const bool contingencia =
      modo == "CONTINGENCIA" && Pos("REGISTRADA", AnsiUpperCase(resposta)) > 0;
  // Starts from an empty result so that no field of an earlier MDF-e is carried into this one.
  retorno = TRetornoManager();
  // Resolving asks the manager again by key; a send already holds the consult line in resposta and
  // only parses it.
  if (resolvendo)
    consultarMDFe(chave, retorno, id);
  else
    c_.Manager.lerRetornoConsulta(resposta, retorno, id, TPaginaRetorno::MDFe,
                                  [this](const std::string& s) { return c_.descricaoSituacao(s); });
  // The id is set after the parse because processarRetornoMDFe chooses the row to update by
  // id_documento.
  retorno.id_documento = id;
  retorno.descricaoFormaEmissao = modo;
  if (contingencia) {
    // Overrides what was parsed. Situation "P" makes processarRetornoMDFe keep the row in
    // processing, so the MDF-e can be resolved later.
    retorno.codigoRetorno = "999";
    retorno.situacao = "P";
    retorno.descricaoSituacao = "Processamento";
    retorno.descricaoRetorno = "MDFe emitido em Contingência";
  }
}

void TMDFeTransmissao::processarRetornoMDFe(TRetornoManager& retorno, bool resolvendo) {
  // The XML is stored before the situation. When an authorised MDF-e's XML cannot be fetched this
  // raises, and the row is not marked 'A' without its document.
  gravarXMLMDFe(retorno);
  const std::string& s = retorno.situacao;
  const double id = retorno.id_documento;
  // A situation with no branch here leaves the row as it is. That includes "D" in a send: the row
  // stays in 'P' and only a resolve takes it back to typing.
  if (s == "E")
    setarSituacaoMDFeEncerrado(retorno);
  else if (s == "A")
    setarSituacaoMDFeAutorizado(retorno);
  else if (s == "G")
    setarSituacaoMDFeDenegado(id);
  else if (s == "C")
    setarSituacaoMDFeCancelado(retorno.chaveAcesso, id);
  else if (s == "P")
    setarSituacaoMDFeProcessamento(id);
  else if (s == "D" && resolvendo) {
    // The return to typing is committed before the manager is asked to discard, so a failed
    // discard does not leave the row in 'P'.
    setarSituacaoMDFeDigitacao(id);
    descartarMDFe(retorno.chaveAcesso);
  }
}

void TMDFeTransmissao::gravarXMLMDFe(const TRetornoManager& retorno) {
  // Only an authorised MDF-e must have its document: an error in its place
  // is reported and the MDF-e keeps waiting, never stored as its XML.
  const bool exigido = retorno.situacao == "A";
  std::string xml = retorno.xmlDestinatario;
  if (xml.empty()) {
    try {
      std::vector<std::string> linhas = c_.Manager.LinhasConsulta(
          "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=" +
          CodificaURL(retorno.chaveAcesso));
      // The pieces are joined with nothing between them, giving one continuous text.
      for (const std::string& l : linhas) xml += l;
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      if (exigido) throw Exception(" Falha ao obter o XML do MDFe!\r" + std::string(e.what()));
      return;
    }
  }
  // The reply can be an error message where the XML was expected. It is tested before the update
  // so that the message does not end up in ARQUIVO_MDFE.
  if (TManagerEdoc::validaExceptionSemRetornarExcecao(xml)) {
    if (exigido) throw Exception(" Falha ao obter o XML do MDFe!\r" + Trim(xml));
    return;
  }
  // An empty text skips the update, so an XML stored earlier is not overwritten with nothing.
  if (Trim(xml).empty()) return;
  ExecutaNoDocumento(kGravarXML, "ID_MDFE", retorno.id_documento,
                     "Problemas ao setar o XML no MDFe!\r", {{"ARQUIVO_MDFE", Variant(xml)}});
}

void TMDFeTransmissao::exibirResultadoMDFe(const TRetornoManager& r) {
  ExibeResultadoDocumento(
      c_, "MDFe", r,
      r.situacao == "C" || (r.situacao == "P" && r.descricaoFormaEmissao == "CONTINGENCIA"),
      r.situacao == "A" || r.situacao == "E");
}

void TMDFeTransmissao::consultarMDFe(const std::string& chave, TRetornoManager& retorno,
                                     double id) {
  // The connection is set up on each consult, because this is also called outside a send, such as
  // after a closing or while recording a cancellation.
  c_.configurarConexaoManager();
  std::vector<std::string> linhas = c_.Manager.LinhasConsulta(
      "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=" + std::string(kCamposConsulta) +
      "&Filtro=chave=" + CodificaURL(chave));
  // No line in the reply is handed to the parser as an empty text, instead of reading the front of
  // an empty vector.
  c_.Manager.lerRetornoConsulta(linhas.empty() ? std::string() : linhas.front(), retorno, id,
                                TPaginaRetorno::MDFe,
                                [this](const std::string& s) { return c_.descricaoSituacao(s); });
}

// ---- the row's situations ---------------------------------------------------------------

void TMDFeTransmissao::gravarFormaEmissaoMDFe(TMDFe& mdfe) {
  TFormaEmissao forma;
  formaEmissaoMDFe(forma);
  mdfe.descricaoFormaEmissao = forma.descricao;
  // Date and reason are passed in every mode; the statement itself keeps them only for mode 2. An
  // empty reason goes in as null.
  ExecutaNoDocumento(kSetarFormaEmissao, "ID_MDFE", mdfe.id_mdfe,
                     "Problemas ao setar a forma de Emissão do MDFe! ",
                     {{"FORMA_EMISSAO", Variant(forma.codigo)},
                      {"DATA_SERVIDOR", Variant(DataHoraServidor())},
                      {"JUSTIFICATIVA", TextoOuNulo(forma.MotivoContingencia)}});
}

void TMDFeTransmissao::setarSituacaoMDFeProcessamento(double id) {
  ExecutaNoDocumento(kSetarProcessamento, "ID_MDFE", id,
                     "Problemas ao setar a MDFe em processamento\r");
}

void TMDFeTransmissao::setarSituacaoMDFeAutorizado(const TRetornoManager& retorno) {
  // Any other situation is ignored silently, so a result that is not an authorisation cannot mark
  // the row 'A' or replace its protocol.
  if (retorno.situacao != "A") return;
  ExecutaNoDocumento(kSetarAutorizado, "ID_MDFE", retorno.id_documento,
                     "Problemas ao setar a MDFe para Autorizada\r",
                     {{"DATA_AUTORIZACAO", Variant(retorno.dataAutorizacao)},
                      {"NUMERO_PROTOCOLO", Variant(retorno.protocolo)}});
}

void TMDFeTransmissao::setarSituacaoMDFeCancelado(const std::string& chave, double id) {
  // What the manager knows of the cancellation is read before writing.
  TRetornoManager consulta;
  consultarMDFe(chave, consulta, id);
  const std::string xml = obterXMLCancelamentoMDFe(chave);
  // Both values may be missing: obterXMLCancelamentoMDFe returns an empty text when it fails, and
  // the consult may bring no date. They are stored as null and the MDF-e is still marked 'C'.
  ExecutaNoDocumentoReplicado(kSetarCancelado, "ID_MDFE", id,
                              "Problemas ao setar a MDFe Cancelado\r",
                              {{"XML_CANCELAMENTO", TextoOuNulo(xml)},
                               {"DATA_CANCELAMENTO", TextoOuNulo(consulta.dataCancelamento)}});
}

void TMDFeTransmissao::setarSituacaoMDFeDenegado(double id) {
  ExecutaNoDocumentoReplicado(kSetarDenegado, "ID_MDFE", id, "");
}

void TMDFeTransmissao::setarSituacaoMDFeDigitacao(double id) {
  ExecutaNoDocumento(kSetarDigitacao, "ID_MDFE", id, "Problemas ao setar a MDFe em digitação\r");
}

void TMDFeTransmissao::setarSituacaoMDFeEncerrado(const TRetornoManager& retorno) {
  // encerrarMDFe calls this with whatever the consult returned and relies on this test: an MDF-e
  // that the manager does not yet report as closed keeps its situation.
  if (retorno.situacao != "E") return;
  ExecutaNoDocumento(kSetarEncerrado, "ID_MDFE", retorno.id_documento,
                     "Problemas ao setar a MDFe para Encerrada\r",
                     {{"DATA_ENCERRAMENTO", Variant(retorno.dataEncerramento)},
                      {"NUMERO_PROTOCOLO_ENCERRAMENTO", Variant(retorno.protocoloEncerramento)}});
}

}  // namespace vorta
