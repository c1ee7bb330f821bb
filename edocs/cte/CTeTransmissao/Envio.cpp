// Sending the selected CT-e, reading the authority's answers and writing
// each CT-e's situation.
#include <map>

#include "edocs/console/TransmissaoEdoc.h"
#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "edocs/dialogs/U_Inutilizacao_CTe.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// The selected CT-e not closed or not in the situation the operation needs.
const char* const kForaDaSituacao = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_FIS.CTE C
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND (NVL(C.FECHADO, 0) = 0 OR NVL(C.SITUACAO, ' ') <> :SITUACAO)
)sql";

// Commits on its own, so the 'P' survives whatever fails later in the send. USER is the Oracle
// session user, recorded as the one who transmitted.
const char* const kSetarProcessamento = R"sql(
BEGIN
  UPDATE VORTA_FIS.CTE SET SITUACAO = 'P', USUARIO_TRANSMISSAO = TRIM(USER)
   WHERE ID_CTE = :ID_CTE;
  COMMIT;
END;
)sql";

const char* const kSetarDigitacao = R"sql(
BEGIN
  UPDATE VORTA_FIS.CTE SET SITUACAO = 'D', FORMA_EMISSAO = 1 WHERE ID_CTE = :ID_CTE;
  COMMIT;
END;
)sql";

// The date arrives as text and has to fit the mask, day first with a 24-hour clock. ARQUIVO_CTE is
// overwritten without an NVL, unlike in the denial and cancellation blocks, so an empty document
// would erase a stored one; aplicarRetornoCTe therefore asks obterXMLCTe for it with exigido true.
const char* const kSetarAutorizado = R"sql(
BEGIN
  UPDATE VORTA_FIS.CTE
     SET SITUACAO = 'A',
         DATA_AUTORIZACAO = TO_DATE(:DATA_AUTORIZACAO, 'dd/MM/YYYY HH24:MI:ss'),
         NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO,
         ARQUIVO_CTE = :ARQUIVO_CTE
   WHERE ID_CTE = :ID_CTE;
  COMMIT;
END;
)sql";

const char* const kGravarXML = R"sql(
BEGIN
  UPDATE VORTA_FIS.CTE SET ARQUIVO_CTE = :ARQUIVO_CTE WHERE ID_CTE = :ID_CTE;
  COMMIT;
END;
)sql";

// A denial and a cancellation change a CT-e that replication keeps apart;
// the row and the business side go together or not at all.
const char* const kSetarDenegado = R"sql(
BEGIN
  VORTA.PKG_RPL.ENABLE_REPLICATION_MODE;
  UPDATE VORTA_FIS.CTE SET SITUACAO = 'G', ARQUIVO_CTE = NVL(:ARQUIVO_CTE, ARQUIVO_CTE)
   WHERE ID_CTE = :ID_CTE;
  VORTA.PKG_RPL.DISABLE_REPLICATION_MODE;
  VORTA_FIS.PKG_CTE.CANCELAR_CTE(:ID_CTE, SYSDATE, 'G');
  COMMIT;
END;
)sql";

// Marks the row alone, without PKG_CTE.CANCELAR_CTE; setarSituacaoCTeCancelado picks it for a tipo
// other than "R". A null ARQUIVO_CTE keeps the stored document through the NVL, while
// XML_CANCELAMENTO and DATA_CANCELAMENTO take what is bound, nulls included.
const char* const kSetarCancelado = R"sql(
BEGIN
  VORTA.PKG_RPL.ENABLE_REPLICATION_MODE;
  UPDATE VORTA_FIS.CTE
     SET SITUACAO = 'C',
         XML_CANCELAMENTO = :XML_CANCELAMENTO,
         DATA_CANCELAMENTO = TO_DATE(:DATA_CANCELAMENTO, 'dd/MM/YYYY HH24:MI:ss'),
         ARQUIVO_CTE = NVL(:ARQUIVO_CTE, ARQUIVO_CTE)
   WHERE ID_CTE = :ID_CTE;
  VORTA.PKG_RPL.DISABLE_REPLICATION_MODE;
  COMMIT;
END;
)sql";

// Makes the row update of kSetarCancelado and then calls PKG_CTE.CANCELAR_CTE before the COMMIT.
// The package runs after replication mode is switched off again and gets SYSDATE, while the row
// keeps the date the manager reported.
const char* const kCancelarNegocio = R"sql(
BEGIN
  VORTA.PKG_RPL.ENABLE_REPLICATION_MODE;
  UPDATE VORTA_FIS.CTE
     SET SITUACAO = 'C',
         XML_CANCELAMENTO = :XML_CANCELAMENTO,
         DATA_CANCELAMENTO = TO_DATE(:DATA_CANCELAMENTO, 'dd/MM/YYYY HH24:MI:ss'),
         ARQUIVO_CTE = NVL(:ARQUIVO_CTE, ARQUIVO_CTE)
   WHERE ID_CTE = :ID_CTE;
  VORTA.PKG_RPL.DISABLE_REPLICATION_MODE;
  VORTA_FIS.PKG_CTE.CANCELAR_CTE(:ID_CTE, SYSDATE, 'C');
  COMMIT;
END;
)sql";

// A CASE without ELSE gives null, so any mode but 5 clears the contingency date and reason left by
// an earlier attempt. With 5 the date comes from the database's clock and the reason from the
// bound JUSTIFICATIVA.
const char* const kSetarFormaEmissao = R"sql(
BEGIN
  UPDATE VORTA_FIS.CTE
     SET FORMA_EMISSAO = :FORMA_EMISSAO,
         CONTINGENCIA_DATA = CASE WHEN :FORMA_EMISSAO = 5 THEN SYSDATE END,
         CONTINGENCIA_JUSTIFICATIVA = CASE WHEN :FORMA_EMISSAO = 5 THEN :JUSTIFICATIVA END
   WHERE ID_CTE = :ID_CTE;
  COMMIT;
END;
)sql";

// The trip-order CT-e of the selection whose outgoing note is not yet
// authorised.
const char* const kNFeNaoAutorizadas = R"sql(
SELECT C.NUMERO_DOCUMENTO NUMERO_CTE, V.NUMERO_DOCUMENTO NUMERO_NFE
  FROM VORTA_FIS.CTE C, VORTA_FIS.CTE_VIAGEM_PEDIDO VP, VORTA_MAT.NOTA_SAIDA NS,
       VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO
   AND NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA
   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
   AND V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND NVL(NF.SITUACAO, ' ') <> 'A'
 ORDER BY C.NUMERO_DOCUMENTO
)sql";

// Both field lists are read by the same lerRetornoConsulta, and their first eleven places match,
// nprotenvio to serie, though some names differ. This one adds nprotcanc and xmlcteautorizado at
// the end. Weigh a change of order in one against the other and the reader.
const char* const kCamposLote =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,"
    "nct,serie,nprotcanc,xmlcteautorizado";
const char* const kCamposChave =
    "nprotenvio,chave,cstat,motivo,situacao,envemail,emailtomador,dtCancelamento,dtAutorizacao,"
    "numero,serie";

}  // namespace

// ---- the console's operations ---------------------------------------------------------

void TCTeTransmissao::Consultar(const std::string& chave, TRetornoManager& retorno, double id) {
  consultarCTe(chave, retorno, id);
}

// The voiding dialog of the console's chosen CT-e emitter, owned by the
// console.
void TCTeTransmissao::Inutilizar() {
  Owned<TF_Inutilizacao_CTe> dialogo(make<TF_Inutilizacao_CTe>(&c_, "F_Inutilizacao_CTe"));
  dialogo->Emitente_CTe = c_.Emitente_CTe;
  dialogo->ShowModal();
}

// The ticks become key 1 first, because the checks and the batch work from that list. A failure
// reopens the list with the selection ticked again and is shown in red in the log; an EAbort
// restores the ticks too but goes on to the caller.
void TCTeTransmissao::Enviar() {
  TQuery& selecao = *selecionarCTe();
  if (!verificaSelecaoEnvioCTe('E')) return;
  // The status answer may move the mode box to the manager's current mode, and enviarLoteCTe reads
  // the emission mode from that box afterwards.
  if (!selecao.IsEmpty()) consultarStatusCTe();
  c_.habilitarBotoes(false);
  // Gives the buttons back on each way out, including the EAbort thrown on below; a refusal above
  // returns before the buttons are touched.
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  try {
    c_.limparLog();
    enviarLoteCTe(selecao);
    c_.exibirLog("");
    processarAverbacaoSeguro(*selecionarCTe());
  } catch (const EAbort&) {
    remarcarSelecaoCTe(selecao);
    throw;
  } catch (const std::exception& e) {
    remarcarSelecaoCTe(selecao);
    c_.exibirLog(e.what(), clRed);
  }
}

// Needs selecionarCTe to have run, since its queries read key 1. 'E' asks for closed CT-e in 'D',
// another operation for closed ones in 'P'. A refusal does not stop the later checks, so several
// messages may appear. With three CT-e ticked for sending and one of them in 'P', the count is 1
// and the whole selection is refused.
bool TCTeTransmissao::verificaSelecaoEnvioCTe(char operacao) {
  TQuery& selecao = *Q_CTeSelecionado;
  bool ok = true;
  if (selecao.IsEmpty()) {
    MessageDlg("Atenção! Selecione um CTe para prosseguir! ", mtWarning, {mbOK});
    ok = false;
  }
  Owned<TQuery> fora =
      AbreQuery(kForaDaSituacao, {{"SITUACAO", Variant(operacao == 'E' ? "D" : "P")}});
  if (ValorOuZero(fora->FieldByName("QUANTIDADE")->Value()) > 0) {
    MessageDlg(
        operacao == 'E'
            ? "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso tenha CTe em Processamento."
            : "Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso tenha CTe em Digitação.",
        mtWarning, {mbOK});
    ok = false;
  }
  if (operacao == 'E') {
    Owned<TQuery> pendentes = AbreQuery(kNFeNaoAutorizadas);
    if (!pendentes->IsEmpty()) {
      std::string lista;
      for (pendentes->First(); !pendentes->Eof(); pendentes->Next())
        lista += "CTe " + pendentes->FieldByName("NUMERO_CTE")->AsString() + " - NFe " +
                 pendentes->FieldByName("NUMERO_NFE")->AsString() + "\r";
      MessageDlg(
          "Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r" +
              lista,
          mtWarning, {mbOK});
      ok = false;
    }
    TFormaEmissao forma;
    formaEmissaoCTe(forma);
    if (forma.codigo == 5 && forma.MotivoContingencia.empty()) {
      MessageDlg("Atenção! Informe o motivo da Contingência para prosseguir! ", mtWarning, {mbOK});
      ok = false;
    }
  }
  return ok;
}

// Sends in one of two ways, by TX2.versaoCTeModal: other than "4.00", one batch and then a query
// by batch number; with "4.00", a request and a query for one CT-e at a time. Errors leave as a
// plain Exception with the same text, EAbort unchanged.
void TCTeTransmissao::enviarLoteCTe(TQuery& selecao) {
  try {
    if (c_.consultarNumeracaoAutomatica("CTE") == "1")
      throw Exception(
          "Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      "
          "automática ativa no ManagerEdoc.");
    TFormaEmissao forma;
    formaEmissaoCTe(forma);
    // Validation comes first, so a CT-e that fails it gets neither the mode nor the 'P' written.
    // Both are committed before the text is built: from there on, a failure leaves the CT-e in
    // 'P', which verificaSelecaoEnvioCTe refuses to send again and accepts for resolving.
    auto prepara = [&](TCTe& cte, const std::string& rotulo) {
      if (!TX2.validarTagsCTe(rotulo, cte.id_cte)) return false;
      aplicarFormaEmissaoCTe(cte);
      setarSituacaoCTeProcessamento(cte.id_cte);
      TX2.montarCTe(cte);
      return true;
    };
    auto envia = [&](const std::vector<std::string>& linhas) {
      c_.Manager.validaException(c_.Manager.EnviaTexto("cte", linhas));
    };

    if (TX2.versaoCTeModal() != "4.00") {
      c_.exibirLog("Montando lote de envio CTe...");
      std::vector<std::string> lote;
      // The number returned is the key to the answers: the query below filters by it.
      const double numeroLote = TX2.montarLoteCTe(lote);
      lote.push_back("Formato=tx2");
      std::map<std::string, double> chaves;  // the batch's CT-e by access key
      for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        TCTe cte;
        cte.id_cte = ValorOuZero(selecao.FieldByName("ID_CTE")->Value());
        cte.chave_acesso = selecao.FieldByName("CHAVE_ACESSO")->AsString();
        const std::string numero = selecao.FieldByName("NUMERO_DOCUMENTO")->AsString();
        if (!prepara(cte, numero)) continue;
        chaves[cte.chave_acesso] = cte.id_cte;
        lote.insert(lote.end(), cte.CTe.begin(), cte.CTe.end());
        c_.exibirLog("CTe " + numero + " adicionado ao lote.");
      }
      if (!chaves.empty()) c_.exibirLog("Enviando Lote...aguardando retorno da SEFAZ");
      envia(lote);
      std::vector<std::string> linhas = c_.Manager.LinhasConsulta(
          "/ManagerAPIWeb/cte/consulta?Campos=" + std::string(kCamposLote) +
          "&Visao=TspdCTe&Filtro=lote=" + FloatToStr(numeroLote));
      selecao.Close();
      selecao.Open();
      for (const std::string& linha : linhas) {
        // Answers are paired with CT-e by access key, not by position. A line for a key outside
        // the batch is skipped, and a CT-e with no line stays in 'P'.
        auto it = chaves.find(c_.Manager.chaveDaLinha(linha));
        if (it == chaves.end()) continue;
        try {
          TRetornoManager retorno;
          c_.Manager.lerRetornoConsulta(
              linha, retorno, it->second, TPaginaRetorno::CTe,
              [this](const std::string& s) { return c_.descricaoSituacao(s); });
          retorno.descricaoFormaEmissao = forma.descricao;
          aplicarRetornoCTe(retorno, false);
          registrarRetornoLogCTe(retorno);
        } catch (const EAbort&) {
          throw;
        } catch (const std::exception& e) {
          // Writes the emission mode once more after a failed answer. Its own failure is swallowed
          // so that the first error is the one logged and the next line is still handled.
          try {
            TCTe cte;
            cte.id_cte = it->second;
            aplicarFormaEmissaoCTe(cte);
          } catch (const std::exception&) {
          }
          c_.exibirLog(e.what(), clRed);
        }
      }
      return;
    }

    // One CT-e per request, in the grid's order.
    TcxGridDBTableView* grade = gradeAtiva();
    TQuery* lista = listaAtiva();
    const int numeroCampo = lista->FieldByName("NUMERO_DOCUMENTO")->Index();
    for (int recNo : grade->DataRecNos()) {
      const Variant numero = lista->RowValue(recNo, numeroCampo);
      // The grid holds the unticked rows as well; those are not in selecao, so Locate fails and
      // they are passed over. When it succeeds it also places selecao on the row read below.
      if (!selecao.Locate("NUMERO_DOCUMENTO", numero)) continue;
      std::vector<std::string> texto{"Formato=tx2"};
      TCTe cte;
      cte.id_cte = ValorOuZero(selecao.FieldByName("ID_CTE")->Value());
      cte.chave_acesso = selecao.FieldByName("CHAVE_ACESSO")->AsString();
      const std::string n = numero.AsString();
      if (prepara(cte, cte.chave_acesso)) {
        texto.insert(texto.end(), cte.CTe.begin(), cte.CTe.end());
        c_.exibirLog("CTe " + n + " enviado a SEFAZ.");
        c_.exibirLog("CTe " + n + " aguardando retorno da SEFAZ");
      }
      envia(texto);
      TRetornoManager retorno;
      consultarCTe(cte.chave_acesso, retorno, cte.id_cte);
      // An answer other than 'A' is not applied here: a prepared row keeps its 'P' and waits for
      // the resolve operation.
      if (retorno.situacao != "A") continue;
      try {
        retorno.descricaoFormaEmissao = forma.descricao;
        aplicarRetornoCTe(retorno, false);
        registrarRetornoLogCTe(retorno);
        c_.exibirLog("");
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        c_.exibirLog(e.what(), clRed);
      }
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}

// An empty reply is handed on as an empty line, since front() on an empty vector is undefined;
// what it means is left to lerRetornoConsulta. The id goes along because the query names the CT-e
// by access key and not by ID_CTE.
void TCTeTransmissao::consultarCTe(const std::string& chave, TRetornoManager& retorno, double id) {
  std::vector<std::string> linhas = c_.Manager.LinhasConsulta(
      "/ManagerAPIWeb/cte/consulta?limite=1&Campos=" + std::string(kCamposChave) +
      "&Filtro=chave=" + CodificaURL(chave));
  c_.Manager.lerRetornoConsulta(linhas.empty() ? std::string() : linhas.front(), retorno, id,
                                TPaginaRetorno::CTe,
                                [this](const std::string& s) { return c_.descricaoSituacao(s); });
}

// Prefers XML already in the answer and otherwise fetches it by access key. exigido decides what a
// failure means: true throws, false returns an empty string, which the writers for 'G', 'C' and
// 'P' take as keep what is stored. EAbort passes through in both cases.
std::string TCTeTransmissao::obterXMLCTe(const TRetornoManager& retorno, bool exigido) {
  if (!retorno.xmlDestinatario.empty()) return retorno.xmlDestinatario;
  std::string xml;
  try {
    xml = c_.Manager.Get("/ManagerAPIWeb/cte/xml?ChaveNota=" + CodificaURL(retorno.chaveAcesso));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    if (!exigido) return std::string();
    throw Exception(" Falha ao obter o XML do CTe!\r" + std::string(e.what()));
  }
  // An error reply is no XML: an authorised CT-e keeps waiting for it instead
  // of being stored with blanks for its document; the others keep what they
  // had.
  if (TManagerEdoc::validaExceptionSemRetornarExcecao(xml)) {
    if (!exigido) return std::string();
    throw Exception(" Falha ao obter o XML do CTe!\r" + Trim(xml));
  }
  return xml;
}

void TCTeTransmissao::gravarXMLCTe(double id, const std::string& xml) {
  // kGravarXML has no NVL, so blank text would wipe the stored document.
  if (Trim(xml).empty()) return;
  ExecutaNoDocumento(kGravarXML, "ID_CTE", id, "Problemas ao gravar o XML do CTe\r",
                     {{"ARQUIVO_CTE", Variant(xml)}});
}

// Turns the manager's situation into a write on the row retorno.id_documento. A situation outside
// 'A', 'G', 'C', 'P' and 'D' writes nothing, and 'D' counts only when the caller asks to discard;
// the send passes false.
void TCTeTransmissao::aplicarRetornoCTe(TRetornoManager& retorno, bool descartar) {
  const double id = retorno.id_documento;
  const std::string& s = retorno.situacao;
  // Only an authorised CT-e must have its document; the others store it
  // when the manager has one.
  if (s == "A") {
    // The XML is obtained before the call is made, so if it can't be had the exception leaves the
    // row in its former situation.
    setarSituacaoCTeAutorizado(retorno, obterXMLCTe(retorno, true));
  } else if (s == "G") {
    setarSituacaoCTeDenegado(id, obterXMLCTe(retorno, false));
  } else if (s == "C") {
    setarSituacaoCTeCancelado(retorno.chaveAcesso, "R", id, obterXMLCTe(retorno, false));
  } else if (s == "P") {
    gravarXMLCTe(id, obterXMLCTe(retorno, false));
    setarSituacaoCTeProcessamento(id);
  } else if (s == "D" && descartar) {
    // Discarding comes first: if it throws, the row is not put back to typing.
    descartarCTe(retorno.chaveAcesso);
    setarSituacaoCTeDigitacao(id);
  }
}

// The two flags follow the answer: 'A' gives false and true, 'C' gives true and false, and 'P'
// gives true for the first just under FS-DA. The 'P' case needs descricaoFormaEmissao filled in
// beforehand, as enviarLoteCTe does.
void TCTeTransmissao::registrarRetornoLogCTe(const TRetornoManager& r) {
  ExibeResultadoDocumento(
      c_, "CTe", r, (r.situacao == "P" && r.descricaoFormaEmissao == "FS-DA") || r.situacao == "C",
      r.situacao == "A");
}

void TCTeTransmissao::aplicarFormaEmissaoCTe(TCTe& cte) {
  TFormaEmissao forma;
  formaEmissaoCTe(forma);
  cte.descricaoFormaEmissao = forma.descricao;
  ExecutaNoDocumento(kSetarFormaEmissao, "ID_CTE", cte.id_cte,
                     "Problemas ao setar a forma de Emissão do CTe! ",
                     {{"FORMA_EMISSAO", Variant(forma.codigo)},
                      {"JUSTIFICATIVA", TextoOuNulo(forma.MotivoContingencia)}});
}

void TCTeTransmissao::setarSituacaoCTeProcessamento(double id) {
  ExecutaNoDocumento(kSetarProcessamento, "ID_CTE", id,
                     "Problemas ao setar a CTe em processamento\r");
}

void TCTeTransmissao::setarSituacaoCTeDigitacao(double id) {
  ExecutaNoDocumento(kSetarDigitacao, "ID_CTE", id, "Problemas ao setar a CTe em digitação\r");
}

void TCTeTransmissao::setarSituacaoCTeAutorizado(const TRetornoManager& retorno,
                                                 const std::string& xml) {
  if (retorno.situacao != "A") return;
  ExecutaNoDocumento(kSetarAutorizado, "ID_CTE", retorno.id_documento,
                     "Problemas ao setar a CTe para Autorizada\r",
                     {{"DATA_AUTORIZACAO", Variant(retorno.dataAutorizacao)},
                      {"NUMERO_PROTOCOLO", Variant(retorno.protocolo)},
                      {"ARQUIVO_CTE", Variant(xml)}});
}

void TCTeTransmissao::setarSituacaoCTeDenegado(double id, const std::string& xml) {
  ExecutaNoDocumentoReplicado(kSetarDenegado, "ID_CTE", id,
                              "Problemas ao setar a CTe para Denegada\r",
                              {{"ARQUIVO_CTE", TextoOuNulo(xml)}});
}

// Queries the manager twice by key, for the cancellation date and for the event XML. A failure of
// the first goes to the caller before anything is written; a failure of the second just leaves
// XML_CANCELAMENTO null, and the cancellation is still recorded.
void TCTeTransmissao::setarSituacaoCTeCancelado(const std::string& chave, const std::string& tipo,
                                                double id, const std::string& xml) {
  // What the manager knows of the cancellation is read before writing.
  TRetornoManager consulta;
  consultarCTe(chave, consulta, id);
  std::string cancelamento;
  try {
    std::vector<std::string> linhas = c_.Manager.LinhasConsulta(
        "/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=" +
        CodificaURL(chave));
    std::string texto = linhas.empty() ? std::string() : Trim(linhas.front());
    const std::string fim = "</procEventoCTe>";
    size_t p = texto.find(fim);
    // Keeps the text from position 9 to the end of the closing tag. The tag has 16 characters, so
    // when it is found at 500 the length is 500 + 16 - 9 = 507 and the last character kept is at
    // 515. Without the tag the result is empty.
    cancelamento = p == std::string::npos || texto.size() < 9 ? std::string()
                                                              : texto.substr(9, p + fim.size() - 9);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    cancelamento.clear();
  }
  ExecutaNoDocumentoReplicado(tipo == "R" ? kCancelarNegocio : kSetarCancelado, "ID_CTE", id,
                              "Problemas ao setar a CTe Cancelado\r",
                              {{"XML_CANCELAMENTO", TextoOuNulo(cancelamento)},
                               {"DATA_CANCELAMENTO", TextoOuNulo(consulta.dataCancelamento)},
                               {"ARQUIVO_CTE", TextoOuNulo(xml)}});
}

}  // namespace vorta
