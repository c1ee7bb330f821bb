// Sending the selected NF-e in a batch, reading the authority's answers and
// writing each note's situation.
#include "edocs/console/TransmissaoEdoc.h"
#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasControles.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"

namespace vorta {

namespace {

// The selected notes not in the situation the operation needs.
const char* const kForaDaSituacao = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND NVL(NF.SITUACAO, ' ') <> :SITUACAO
)sql";

// Commits by itself, so 'P' survives whatever fails afterwards in the send or the cancellation.
// The user recorded is the one of the database session.
const char* const kSetarProcessamento = R"sql(
BEGIN
  UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER)
   WHERE ID_NOTA_FISCAL = :ID_NOTA;
  COMMIT;
END;
)sql";

// One COMMIT covers both updates, so the note and its outgoing record change together. NVL makes a
// null SITUACAO count as 'G'; an outgoing note in any other situation keeps it.
const char* const kSetarAutorizada = R"sql(
BEGIN
  UPDATE VORTA_NFE.NOTA_FISCAL
     SET SITUACAO = 'A',
         DATA_AUTORIZACAO = TO_DATE(:DATA_AUTORIZACAO, 'dd/MM/YYYY HH24:MI:ss'),
         NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO,
         ARQUIVO_NFE = :ARQUIVO_NFE
   WHERE ID_NOTA_FISCAL = :ID_NOTA;
  -- The outgoing note reads as authorised from now on: what follows the
  -- send (the trip, the traceability) waits for no note still generated.
  UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I'
   WHERE ID_NOTA_FISCAL = :ID_NOTA AND NVL(SITUACAO, 'G') = 'G';
  COMMIT;
END;
)sql";

// Changes only the situation; the note's other columns are left as they are.
const char* const kSetarDigitacao = R"sql(
BEGIN
  UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :ID_NOTA;
  COMMIT;
END;
)sql";

const char* const kSetarDenegada = R"sql(
BEGIN
  VORTA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(:ID_NOTA);
  COMMIT;
END;
)sql";

// The batch query and the query by key name some fields differently: xmotivo and nnf here, motivo
// and numero in the list below. Only this one asks for xmldestinatario.
const char* const kCamposLote =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,"
    "serie,nprotcanc,xmldestinatario";
const char* const kCamposChave =
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,numero,"
    "serie,nprotcanc";

}  // namespace

// ---- the console's operations ---------------------------------------------------------

void TNFeTransmissao::Status() { c_.consultarStatusServico(); }

void TNFeTransmissao::AlterarModo() {
  TFormaEmissao forma;
  c_.formaEmissaoAtual(forma);
  c_.alterarModoNFe(forma.descricao);
  c_.HabilitarControleContingenciaEPEC(true);
}

void TNFeTransmissao::Consultar(const std::string& chave, TRetornoManager& retorno, double id) {
  consultarNFe(chave, retorno, id);
}

void TNFeTransmissao::Inutilizar() { c_.inutilizarFacade(); }

// Common frame for a console operation: buttons off, run, mark the selection again, buttons on. An
// abort is raised again after the selection is restored, while any other error is logged and ends
// here, so the caller does not learn of it.
void TNFeTransmissao::executa(TQuery& selecao, bool linhaVazia,
                              const std::function<void()>& operacao) {
  c_.habilitarBotoes(false);
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  try {
    operacao();
    c_.remarcarSelecao(&selecao);
  } catch (const EAbort&) {
    c_.remarcarSelecao(&selecao);
    throw;
  } catch (const std::exception& e) {
    c_.remarcarSelecao(&selecao);
    // The blank line separates the error from the progress lines when the operation asks for it.
    if (linhaVazia) c_.exibirLog("", clRed);
    c_.exibirLog(e.what(), clRed);
  }
}

// Checks the selection, sends the batch and then runs the steps that depend on authorised notes.
// All of them share one executa call, so an exception in any step skips the steps after it, though
// situations already written for the notes stay.
void TNFeTransmissao::Enviar() {
  TQuery& selecao = *c_.selecionarNFe();
  if (!verificaSelecaoEnvio('E')) return;
  if (!selecao.IsEmpty()) c_.statusFacade();
  // Read once before the run, so the steps before and after the send follow the same answer even
  // if the active tab changes meanwhile.
  const bool romaneio = c_.PageControl1->ActivePage() == c_.TabSheetRomaneio;
  executa(selecao, true, [&] {
    c_.limparLog();
    // Comes before the batch so that an exception here ends the run with no note transmitted.
    if (romaneio) SupplierPay.validarPreAutorizacoesSupplierPay();
    TRetornoManager retorno;
    enviarLoteNFe(selecao, retorno);
    // These steps need the results of the batch: capturarTransacoesCartao, for one, picks only
    // selected notes already in 'A'.
    if (romaneio) {
      SupplierPay.enviarFaturamentoSupplierPay();
      SupplierPay.solicitarBoletosSupplierPay();
      capturarTransacoesCartao();
    }
    c_.exibirLog("");
    Boletos.processarBoletosNotas(selecao);
    c_.avisarViagemAposEnvio();
  });
}

// Most problems only clear ok and the checks go on, so the person may see several warnings in one
// attempt. The operation 'E' requires notes in 'D'; any other value requires 'P'.
bool TNFeTransmissao::verificaSelecaoEnvio(char operacao) {
  TQuery& selecao = *c_.Q_NFeSelecionada;
  bool ok = true;
  if (selecao.IsEmpty()) {
    MessageDlg("Atenção! Selecione uma nota para prosseguir! ", mtWarning, {mbOK});
    ok = false;
  }
  // Fifty notes pass and the fifty-first is refused. This check returns at once, without running
  // the situation query.
  if (operacao == 'E' && selecao.RecordCount() >= 51) {
    MessageDlg("Atenção! Envio não permitido, selecione no máximo 50 NFe´s", mtWarning, {mbOK});
    return false;
  }
  // Counts offenders among the ids stored in CLAUSULA_IN under key 1, so that list must already
  // hold the selection. NVL gives a null situation a blank, because a null compared with <> is not
  // true in SQL and the note would escape the count.
  Owned<TQuery> fora =
      AbreQuery(kForaDaSituacao, {{"SITUACAO", Variant(operacao == 'E' ? "D" : "P")}});
  if (ValorOuZero(fora->FieldByName("QUANTIDADE")->Value()) > 0) {
    MessageDlg(
        operacao == 'E'
            ? "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em Processamento."
            : "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha NFe em Digitação.",
        mtWarning, {mbOK});
    ok = false;
  }
  TFormaEmissao forma;
  c_.formaEmissaoAtual(forma);
  // Any form of emission other than 1 needs a written reason before sending.
  if (operacao == 'E' && forma.codigo != 1 && forma.MotivoContingencia.empty()) {
    MessageDlg("Atenção! Informe o motivo da Contingência para prosseguir! ", mtWarning, {mbOK});
    ok = false;
  }
  return ok;
}

// Builds one batch from all the selected notes, transmits it and applies each returned line to its
// note. Every note is put in 'P' before the transmission, so if the answer is lost the note can
// still be resolved.
void TNFeTransmissao::enviarLoteNFe(TQuery& selecao, TRetornoManager& retorno) {
  if (c_.consultarNumeracaoAutomatica("NFE") == "1")
    Recusa(
        "Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      "
        "automática ativa no ManagerEdoc.");
  // A cattle purchase's return note goes after the incoming note it returns
  // is authorised, never in the same batch.
  if (c_.PageControl1->ActivePage() == c_.TabSheetOrdemCompra) {
    bool saida = false, entrada = false;
    // The conditional picks which of the two flags is set: type 1 marks saida, any other value
    // marks entrada. Types 1, 1 and 0 set both, and the selection is refused.
    for (selecao.First(); !selecao.Eof(); selecao.Next())
      (ValorOuZero(selecao.FieldByName("TIPO_DOCUMENTO")->Value()) == 1 ? saida : entrada) = true;
    if (saida && entrada)
      Recusa(
          "Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!",
          mtError);
  }
  c_.exibirLog("Montando lote de envio NFe...");
  std::vector<std::string> lote;
  // The number identifies this batch, and transmite uses it afterwards to ask for the results.
  const double numeroLote = TX2.gerarNumeroLote(lote);
  lote.push_back("Formato=tx2");
  TFormaEmissao forma;
  c_.formaEmissaoAtual(forma);

  std::map<std::string, double> chaves;  // the batch's notes by access key
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    TNFe nota;
    nota.id_nota = selecao.FieldByName("ID_NOTA_FISCAL")->AsInteger();
    if (ValorOuZero(selecao.FieldByName("FORMA_EMISSAO")->Value()) == 1)
      c_.aplicarFormaEmissaoNota(nota);
    // Committed note by note while the batch is still being built. If a later step throws, the
    // notes reached so far are in 'P', which Enviar refuses and the resolve operation accepts.
    setarNFeProcessamento(nota.id_nota);
    TX2.validarRegraTransportadora(nota.id_nota);
    TX2.montarNFe(nota);
    // Has to come after montarNFe, because nota starts out with little more than its id and the
    // key is not known before.
    chaves[nota.chave_acesso] = nota.id_nota;
    lote.insert(lote.end(), nota.NFe.begin(), nota.NFe.end());
    c_.exibirLog("NFe " + selecao.FieldByName("NUMERO_DOCUMENTO")->AsString() +
                 " adicionado ao lote.");
  }

  std::vector<std::string> linhas =
      transmite(lote, numeroLote, "Enviando Lote...aguardando retorno da SEFAZ");
  for (const std::string& linha : linhas) {
    // Lines are matched by access key and not by position, so their order does not matter. A line
    // with an unknown key is ignored, and a note that gets no line stays in 'P'.
    auto it = chaves.find(c_.Manager.chaveDaLinha(linha));
    if (it == chaves.end()) continue;
    interpretarRetornoEnvio(it->second, it->first, retorno, false, forma.descricao, linha);
    // The true allows one resend of an EPEC note. The resend goes through enviarNFe, which passes
    // false, so it cannot trigger another.
    aplicarRetornoNFe(retorno, true);
    registrarRetornoLog(retorno, "NFe");
  }
}

// Sends a single note as a batch of its own. In this file it is used by aplicarRetornoNFe to send
// an EPEC note again after its copy in the manager was discarded.
void TNFeTransmissao::enviarNFe(double id, const std::string& chave, TRetornoManager& retorno) {
  c_.exibirLog("Envio NFe...");
  std::vector<std::string> lote;
  const double numeroLote = TX2.gerarNumeroLote(lote);
  lote.push_back("Formato=tx2");
  TNFe nota;
  nota.id_nota = static_cast<int>(id);
  setarNFeProcessamento(id);
  TX2.montarNFe(nota);
  lote.insert(lote.end(), nota.NFe.begin(), nota.NFe.end());
  lote.push_back("ignorarmodo=true");
  std::vector<std::string> linhas =
      transmite(lote, numeroLote, "Enviando NFe...aguardando retorno da SEFAZ");
  // Without a result line there is nothing to interpret: the note stays in 'P' and retorno is left
  // untouched.
  if (linhas.empty()) return;
  TFormaEmissao forma;
  c_.formaEmissaoAtual(forma);
  // The batch holds one note, so the first line is taken without matching its key.
  interpretarRetornoEnvio(id, chave, retorno, false, forma.descricao, linhas.front());
  aplicarRetornoNFe(retorno, false);
  registrarRetornoLog(retorno, "NFe");
}

// Sends the batch and then asks for its results by batch number: batch 1234 is queried with
// "Filtro=lote=1234". An error reply to the send is raised before the query is made.
std::vector<std::string> TNFeTransmissao::transmite(const std::vector<std::string>& lote,
                                                    double numeroLote,
                                                    const std::string& aguardando) {
  c_.exibirLog(aguardando);
  c_.Manager.validaException(c_.Manager.EnviaTexto("nfe", lote));
  c_.exibirLog("Processando retorno...");
  return c_.Manager.LinhasConsulta(
      "/ManagerAPIWeb/nfe/consulta?Campos=" + std::string(kCamposLote) +
      "&Visao=TspdNFe&Filtro=lote=" + FloatToStr(numeroLote));
}

// Turns a reply into a filled retorno, either by parsing the line given or, for a resolve, by
// consulting the key again. It writes nothing to the database; aplicarRetornoNFe does that.
void TNFeTransmissao::interpretarRetornoEnvio(double id, const std::string& chave,
                                              TRetornoManager& retorno, bool isResolve,
                                              const std::string& modo,
                                              const std::string& resposta) {
  // Compared in upper case so that the manager's capitalisation does not matter. In mode "EPEC", a
  // reply containing "Epec", "124" and "Enviado" counts as issued in contingency.
  const std::string r = AnsiUpperCase(resposta);
  auto tem = [&](const char* parte) { return r.find(parte) != std::string::npos; };
  const bool contingencia =
      (modo == "FS-DA" && tem("REGISTRADA") && tem("999")) ||
      (modo == "CONTINGENCIA" && tem("REGISTRADA")) ||
      (modo == "DPEC" && tem("DPEC") && tem("124") && tem("RECEBIDO")) ||
      (modo == "EPEC" && tem("EPEC") && tem("124") && (tem("RECEBIDO") || tem("ENVIAD")));
  try {
    if (isResolve)
      c_.consultarFacade(chave, retorno, id);
    else
      c_.Manager.lerRetornoConsulta(
          resposta, retorno, id, TPaginaRetorno::NFe,
          [this](const std::string& s) { return c_.descricaoSituacao(s); });
    // aplicarRetornoNFe takes the note's id from here, so it is set once the reply has been read.
    retorno.id_documento = id;
    if (retorno.EPEC && Trim(retorno.codigoRetorno) == "468")
      retorno.descricaoRetorno +=
          "\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a Trasmissão da NFe Novamente.";
    // Replaces whatever the reader found: a note issued in contingency is still to be authorised,
    // so it is held in 'P'. The code becomes "999" for FS-DA and CONTINGENCIA and "124" for DPEC
    // and EPEC.
    if (contingencia) {
      retorno.codigoRetorno = modo == "FS-DA" || modo == "CONTINGENCIA" ? "999" : "124";
      retorno.situacao = "P";
      retorno.descricaoSituacao = "Processamento";
      retorno.descricaoRetorno = modo == "CONTINGENCIA" ? "MDFe emitido em Contingência"
                                                        : "NFe emitida em Contingência " + modo;
      retorno.descricaoFormaEmissao = modo;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // Adds a heading to the cause, since the text ends up in the log where the person reads it.
    throw Exception("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r" +
                    std::string(e.what()));
  }
}

// Writes the situation found in the reply to the database. A letter outside the five handled here
// changes nothing, so the note keeps the situation it had.
void TNFeTransmissao::aplicarRetornoNFe(TRetornoManager& retorno, bool doLote) {
  const double id = retorno.id_documento;
  const std::string& s = retorno.situacao;
  if (s == "A") {
    setarNFeAutorizada(retorno);
  } else if (s == "G") {
    setarNFeDenegada(id);
  } else if (s == "C") {
    setarSituacaoNFeCancelada(retorno.chaveAcesso, retorno.protocoloCancelamento,
                              retorno.dataCancelamento, id);
  } else if (s == "P") {
    setarNFeProcessamento(id);
    TX2.validarRegraTransportadora(id);
    // The manager's copy is discarded before the note is built and sent again. Since doLote is
    // false on the second pass, an answer still in 'P' only leaves the note processing.
    if (retorno.EPEC && doLote) {
      descartarNFe(retorno.chaveAcesso);
      enviarNFe(id, retorno.chaveAcesso, retorno);
    }
  } else if (s == "D") {
    // The discard comes first: if it fails, its exception leaves the note as it was and it does
    // not return to 'D' while the manager still holds a copy. The form of emission then goes back
    // to 1, ready for a new send.
    descartarNFe(retorno.chaveAcesso);
    setarNFeDigitacao(id);
    c_.setarFormaEmissao(id, 1);
  }
}

// Writes one line per note, coloured by outcome. Green covers authorised, cancelled and
// contingency notes, red the remaining 'P', 'D' and 'G', and black any other situation.
void TNFeTransmissao::registrarRetornoLog(const TRetornoManager& r, const std::string& tipo) {
  const std::string inicio = tipo + ": " + r.numero_documento + " : ";
  const std::string& forma = r.descricaoFormaEmissao;
  const bool contingencia =
      forma == "FS-DA" || forma == "DPEC" || forma == "SCAN" || forma == "EPEC";
  // For note 123 with code "100" and text "Ok" this gives "NFe: 123 : Código 100  Ok". The green
  // lines leave the code out.
  const std::string comCodigo =
      inicio + "Código " + Trim(r.codigoRetorno) + "  " + r.descricaoRetorno;
  // Has to be tested before the plain 'P' below, which would otherwise show contingency notes in
  // red.
  if ((r.situacao == "P" && contingencia) || r.situacao == "C")
    c_.exibirLog(inicio + r.descricaoRetorno, clGreen);
  else if (r.situacao == "P" || r.situacao == "D" || r.situacao == "G")
    c_.exibirLog(comCodigo, clRed);
  else if (r.situacao != "A")
    c_.exibirLog(comCodigo, clBlack);
  else
    c_.exibirLog(inicio + r.descricaoRetorno, clGreen);
}

// Asks the manager for one document by its key and fills retorno from the first line. When nothing
// is found, the reader is given an empty text.
void TNFeTransmissao::consultarNFe(const std::string& chave, TRetornoManager& retorno, double id) {
  std::vector<std::string> linhas = c_.Manager.LinhasConsulta(
      "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=" + std::string(kCamposChave) +
      "&Filtro=chave=" + CodificaURL(chave));
  c_.Manager.lerRetornoConsulta(linhas.empty() ? std::string() : linhas.front(), retorno, id,
                                TPaginaRetorno::NFe,
                                [this](const std::string& s) { return c_.descricaoSituacao(s); });
}

// Removes the note from the manager only; its situation in the database is for the caller to
// change. A failure is raised, so the steps after the discard do not run.
void TNFeTransmissao::descartarNFe(const std::string& chave) {
  try {
    c_.Manager.validaException(
        c_.Manager.Post("/ManagerAPIWeb/nfe/descarta", {{"chaveNota", chave}}));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao descartar NFe do Manager e-Doc!" + std::string(e.what()));
  }
}

// Used by the send, the cancellation, the replies and the card capture. The block commits on its
// own, so it must not be called inside a transaction that may still have to be rolled back.
void TNFeTransmissao::setarNFeProcessamento(double id) {
  ExecutaNoDocumento(kSetarProcessamento, "ID_NOTA", id,
                     "Problemas ao setar a NFe em processamento\r");
}

// Prefers the XML that came with the reply and makes a second request only when there was none.
// Every failure is raised, so the caller never receives an empty or partial result in place of an
// error.
std::string TNFeTransmissao::obterXMLNFe(const TRetornoManager& retorno) {
  if (!retorno.xmlDestinatario.empty()) return retorno.xmlDestinatario;
  std::string xml;
  try {
    xml = c_.Manager.Get("/ManagerAPIWeb/nfe/xml?ChaveNota=" + CodificaURL(retorno.chaveAcesso));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(" Falha ao obter o XML da NFe!\r" + std::string(e.what()));
  }
  // An error reply is no XML: the note keeps waiting for it rather than
  // being stored as authorised with the error's place-holder.
  if (TManagerEdoc::validaExceptionSemRetornarExcecao(xml))
    throw Exception(" Falha ao obter o XML da NFe!\r" + Trim(xml));
  return xml;
}

// If the XML cannot be had, the exception leaves here before any update, and the note keeps its
// present situation.
void TNFeTransmissao::setarNFeAutorizada(const TRetornoManager& retorno) {
  // The XML first, so that the authorisation and its document are stored
  // together or not at all.
  const std::string xml = obterXMLNFe(retorno);
  ExecutaNoDocumento(kSetarAutorizada, "ID_NOTA", retorno.id_documento,
                     "Problemas ao setar a NFe para Autorizada\r",
                     {{"DATA_AUTORIZACAO", Variant(retorno.dataAutorizacao)},
                      {"NUMERO_PROTOCOLO", Variant(retorno.protocolo)},
                      {"ARQUIVO_NFE", Variant(xml)}});
}

void TNFeTransmissao::setarNFeDigitacao(double id) {
  ExecutaNoDocumento(kSetarDigitacao, "ID_NOTA", id, "Problemas ao setar a NFe em digitação\r");
}

// The change is made by the database package, not by a plain update as for the other situations,
// and the block commits it.
void TNFeTransmissao::setarNFeDenegada(double id) {
  ExecutaNoDocumento(kSetarDenegada, "ID_NOTA", id,
                     "Problemas ao setar a situação da NFe para Denegada!\r");
}

}  // namespace vorta
