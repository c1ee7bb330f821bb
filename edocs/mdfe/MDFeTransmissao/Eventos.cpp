// The events of an authorised MDF-e: cancellation, closing and the
// inclusion of a driver. Each asks the manager first and writes what it
// answered afterwards, in a transaction of its own: no transaction waits
// on the manager.
#include "edocs/console/TransmissaoEdoc.h"
#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_eDocCancelamento.h"
#include "edocs/mdfe/MDFeTransmissao.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"

namespace vorta {

namespace {

// The event's date and time as the authority reads it: the database's now
// with the session's time zone.
const char* const kCancelamentoMDFe = R"sql(
SELECT M.ID_MDFE, M.JUSTIFICATIVA_CANCELAMENTO, M.DATA_CANCELAMENTO, M.SITUACAO_MDFE,
       M.CHAVE_ACESSO, VORTA.SO_NUMERO(E.CGC) CNPJ,
       NVL(M.DATA_CANCELAMENTO, SYSDATE) DATA_CANCELAMENTO_MDFE,
       TO_CHAR(SYSDATE, 'YYYY-MM-DD"T"HH24:MI:SS') || NVL(UF.FUSO_HORARIO, '-03:00')
         DATA_HORA_EVENTO
  FROM VORTA_FIS.MDFE M, VORTA_FIS.EMPRESA E, VORTA_MAT.ESTADO UF
 WHERE E.CODIGO_EMPRESA (+) = M.CODIGO_EMPRESA
   AND UF.UF (+) = E.UF
   AND M.ID_MDFE = :ID_MDFE
)sql";

// The MDF-e is closed at its issuer's municipality.
const char* const kEncerramentoMDFe = R"sql(
SELECT M.ID_MDFE, M.DATA_ENCERRAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO,
       VORTA.SO_NUMERO(E.CGC) CNPJ,
       TO_CHAR(SYSDATE, 'YYYY-MM-DD"T"HH24:MI:SS') || NVL(UF.FUSO_HORARIO, '-03:00')
         DATA_HORA_EVENTO,
       TO_CHAR(NVL(M.DATA_ENCERRAMENTO, SYSDATE), 'YYYY-MM-DD') DATA_ENCERRAMENTO_MDFE,
       M.NUMERO_PROTOCOLO, LPAD(UF.CODIGO_IBGE, 2, '0') EMITENTE_UF_CODIGO_IBGE,
       LPAD(E.CODIGO_MUNICIPIO, 7, '0') EMITENTE_MUNICIPIO_CODIGO
  FROM VORTA_FIS.MDFE M, VORTA_FIS.EMPRESA E, VORTA_MAT.ESTADO UF
 WHERE E.CODIGO_EMPRESA (+) = M.CODIGO_EMPRESA
   AND UF.UF (+) = E.UF
   AND M.ID_MDFE = :ID_MDFE
)sql";

// Gives the event's time for a driver inclusion. The outer joins keep the row when the company or
// its state is not found, and the offset is then '-03:00'; a state registered with '-04:00' gets
// that suffix instead.
const char* const kDataHoraEvento = R"sql(
SELECT TO_CHAR(SYSDATE, 'YYYY-MM-DD"T"HH24:MI:SS') || NVL(UF.FUSO_HORARIO, '-03:00')
         DATA_HORA_EVENTO
  FROM VORTA_FIS.MDFE M, VORTA_FIS.EMPRESA E, VORTA_MAT.ESTADO UF
 WHERE E.CODIGO_EMPRESA (+) = M.CODIGO_EMPRESA
   AND UF.UF (+) = E.UF
   AND M.ID_MDFE = :ID_MDFE
)sql";

// Has no COMMIT of its own, unlike the blocks that write the other situations, so it must run
// inside NaTransacao. It records the protocol and the justification; the cancellation's XML and
// date are written by setarSituacaoMDFeCancelado.
const char* const kRegistrarCancelamento = R"sql(
UPDATE VORTA_FIS.MDFE
   SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO,
       JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA,
       USUARIO_CANCELAMENTO = TRIM(USER),
       SITUACAO_MDFE = 'C'
 WHERE ID_MDFE = :ID_MDFE
)sql";

// The outer join keeps an employee who has no entity: the name comes back, with a null entity id
// and CPF.
const char* const kDadosCondutor = R"sql(
SELECT E.ID_ENTIDADE, E.CPF_CNPJ, F.NOME
  FROM VORTA_RH.FUNCIONARIO F, VORTA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE (+) = F.ID_ENTIDADE
   AND F.CODIGO_FUNCIONARIO = :CODIGO
)sql";

// The employees of the driver's function, for the search dialog.
const char* const kPesquisaCondutor = R"sql(
SELECT F.CODIGO_FUNCIONARIO "Código", E.CPF_CNPJ "CPF", F.NOME "Nome"
  FROM VORTA_RH.FUNCIONARIO F, VORTA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE (+) = F.ID_ENTIDADE
   AND F.CODIGO_FUNCAO = (SELECT C.CODIGO_FUNCAO_MOTORISTA FROM VORTA.CONFIG_VORTA C)
 ORDER BY F.CODIGO_FUNCIONARIO
)sql";

// A plain insert without COMMIT; the caller supplies the transaction and draws the id from the
// sequence.
const char* const kGravarCondutor = R"sql(
INSERT INTO VORTA_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, ID_ENTIDADE, NOME, CPF)
VALUES (:ID_MDFE_MOTORISTA, :ID_MDFE, :ID_ENTIDADE, :NOME, :CPF)
)sql";

// The library data module's connection, on which the event transactions of this file run. The
// module must exist before any of them starts.
TDatabase& Banco() { return *DataModule_Library->Database1; }

// "protocol|code|message" of an event's answer.
struct RespostaEvento {
  // Code "135" is the one the cancellation and the driver inclusion take as a registered event;
  // the message is what the person is shown.
  std::string protocolo, codigo, mensagem;
};

// With "|" as delimiter, "941|135|Evento|ok" gives protocol "941", code "135" and message
// "Evento|ok": only the first two delimiters split, so a message may contain more. A reply with no
// delimiter lands whole in the protocol and leaves code and message empty.
RespostaEvento LeResposta(const std::string& resposta, const std::string& d) {
  // Cuts the first field off resto and leaves the remainder there, so the order of the calls
  // decides which field is which. Once the text is used up, further calls give empty fields.
  auto campo = [&](std::string& resto) {
    size_t p = resto.find(d);
    std::string valor = p == std::string::npos ? resto : resto.substr(0, p);
    resto = p == std::string::npos ? std::string() : resto.substr(p + d.size());
    return Trim(valor);
  };
  std::string resto = resposta;
  RespostaEvento r;
  r.protocolo = campo(resto);
  r.codigo = campo(resto);
  r.mensagem = Trim(resto);
  return r;
}

}  // namespace

// ---- cancellation ------------------------------------------------------------------------

void TMDFeTransmissao::Cancelar() {
  TQuery& selecao = *selecionarMDFe();
  // Done before the question, so nobody confirms a cancellation that would then be refused for the
  // MDF-e's situation.
  verificaSelecaoCancelamentoMDFe(selecao);
  if (MessageDlg("Deseja realmente Cancelar esta(s) MDFe(s)?", mtConfirmation, {mbYes, mbNo}) !=
      mrYes)
    return;
  c_.habilitarBotoes(false);
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  try {
    c_.limparLog();
    // The selection is taken again, since the person may have spent time on the confirmation.
    cancelarSelecaoMDFe(*selecionarMDFe());
  } catch (const EAbort&) {
    // An EAbort is taken as already explained to the person: the list is refreshed and nothing is
    // logged, whereas other errors go to the log in red.
    remarcarSelecaoMDFe(selecao);
  } catch (const std::exception& e) {
    remarcarSelecaoMDFe(selecao);
    c_.exibirLog("", clRed);
    c_.exibirLog(e.what(), clRed);
  }
}

void TMDFeTransmissao::verificaSelecaoCancelamentoMDFe(TQuery& selecao) {
  // Resets the reprint option that cancelarSelecaoMDFe later passes to the dialog, so a choice
  // from an earlier cancellation does not carry over.
  c_.Cancelamento.reimprime = "0";
  int linhas = 0;
  // linhas is filled by this call, so it can only be tested afterwards. The text lists the numbers
  // of the MDF-e that are not in 'A' and is empty when there are none.
  const std::string fora = ForaDasSituacoes(selecao, "SITUACAO_MDFE", "NUMERO_MDFE", "A", linhas);
  if (!fora.empty())
    Recusa("Não é permitido o cancelamento da(s) MDFe(s) " + fora +
           " pois somente é permitido o cancelamento de MDFe Autorizadas! ");
  if (linhas == 0) Recusa("Atenção! Selecione uma MDFe para prosseguir! ");
}

void TMDFeTransmissao::cancelarSelecaoMDFe(TQuery& selecao) {
  // The dialog is given the console, and its outcome is read back from c_.Cancelamento. Clearing
  // both fields first means that closing the dialog without confirming counts as a refusal and
  // that an old justification is not sent again.
  c_.Cancelamento.justificativa.clear();
  c_.Cancelamento.confirmado = false;
  {
    // The inner block destroys the dialog before the requests to the manager begin.
    Owned<TF_eDocCancelamento> dialogo(make<TF_eDocCancelamento>(&c_, "F_eDocCancelamento"));
    dialogo->imprime = StrToIntDef(c_.Cancelamento.reimprime, 0);
    dialogo->MemoJustificativaCancelamento->Clear();
    dialogo->ShowModal();
  }
  // Nothing has been asked of the manager or written so far, so leaving here changes no MDF-e.
  if (!c_.Cancelamento.confirmado) return;
  consultarStatusMDFe();
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    // Only EAbort is skipped. Any other error, such as a rejected event, leaves the loop and is
    // logged by Cancelar; the MDF-e cancelled before it stay cancelled, as each was committed on
    // its own.
    try {
      cancelarMDFe(ValorOuZero(selecao.FieldByName("ID_MDFE")->Value()));
    } catch (const EAbort&) {
      // A refused MDF-e is skipped; the others are still cancelled.
    }
  }
  remarcarSelecaoMDFe(selecao);
}

void TMDFeTransmissao::cancelarMDFe(double id) {
  // The row is read again from the database because its situation may have changed since the list
  // was opened. This reading, not the grid, decides whether the MDF-e may be cancelled.
  Owned<TQuery> mdfe = AbreQuery(kCancelamentoMDFe, {{"ID_MDFE", Variant(id)}});
  if (mdfe->IsEmpty() || mdfe->FieldByName("SITUACAO_MDFE")->AsString() != "A")
    Recusa("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!");
  const std::string chave = mdfe->FieldByName("CHAVE_ACESSO")->AsString();
  const std::string justificativa = c_.Cancelamento.justificativa;
  // Processing is committed before the manager is asked: a cancellation
  // that gets no final answer is resolved later from 'P'.
  setarSituacaoMDFeProcessamento(id);
  // Cleared before the request, so that after a failure the field does not still hold the message
  // of the previous MDF-e.
  ultimaMensagemCancelamento.clear();
  c_.exibirLog("Configurando Cancelamento...");
  c_.exibirLog("Carregando dados Cancelamento...");
  c_.exibirLog("Recebendo Retorno...");
  // The same justification, typed once in the dialog, goes with every MDF-e of the selection. No
  // transaction is open at this point, since 'P' was committed just above.
  const std::string resposta =
      c_.Manager.Post("/ManagerAPIWeb/mdfe/cancela",
                      {{"ChaveNota", chave},
                       {"Justificativa", justificativa},
                       {"DHEvento", mdfe->FieldByName("DATA_HORA_EVENTO")->AsString()}});
  // An error reply raises here, before its text could be split as if it were protocol, code and
  // message.
  c_.Manager.validaException(resposta);
  validaRetornoCancelamentoMDFe(resposta, id);
}

std::string TMDFeTransmissao::validaRetornoCancelamentoMDFe(const std::string& resposta,
                                                            double id) {
  const RespostaEvento r = LeResposta(resposta, c_.Manager.Delimitador());
  ultimaMensagemCancelamento = r.mensagem;
  // Any other code, an empty one included, raises with the authority's message before anything is
  // recorded. The message was saved just before, so it can still be read after the exception.
  if (r.codigo != "135") throw Exception(r.mensagem);
  // Protocol, justification, user and situation 'C' go in together, so a cancelled row always has
  // the protocol that proves it.
  NaTransacao(Banco(), [&] {
    ExecutaSQL(kRegistrarCancelamento, {{"PROTOCOLO", Variant(r.protocolo)},
                                        {"JUSTIFICATIVA", Variant(c_.Cancelamento.justificativa)},
                                        {"ID_MDFE", Variant(id)}});
  });
  c_.exibirLog("", clGreen);
  c_.exibirLog(r.mensagem, clGreen);
  // Always "135" here, since every other code has raised above.
  return r.codigo;
}

std::string TMDFeTransmissao::obterXMLCancelamentoMDFe(const std::string& chave) {
  // Every failure except EAbort yields an empty text: the cancellation already stands at the
  // authority, and a missing XML must not prevent it from being recorded.
  try {
    std::string texto = Trim(c_.Manager.Get(
        "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=" +
        CodificaURL(chave)));
    c_.Manager.validaException(texto);
    const std::string fim = "</procCancMDFe>";
    size_t p = texto.find(fim);
    // Without the closing tag the document is incomplete and is not used.
    if (p == std::string::npos || texto.size() < 9) return {};
    // Drops the first 9 characters and ends just after the closing tag, cutting whatever follows.
    // The tag has 15 characters, so with p = 100 the piece is 106 long and stops right before
    // position 115.
    return texto.substr(9, p + fim.size() - 9);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    return {};
  }
}

// ---- closing -------------------------------------------------------------------------------

void TMDFeTransmissao::btnEncerraClick(TObject*) { encerrarFacade(); }

void TMDFeTransmissao::encerrarFacade() {
  // The closing applies only to the MDF-e page; on another page the button does nothing, not even
  // ask.
  if (!c_.abaMDFeAtiva()) return;
  if (MessageDlg("Deseja realmente Encerrar esta(s) MDFe(s)?", mtConfirmation, {mbYes, mbNo}) !=
      mrYes)
    return;
  c_.limparLog();
  // The buttons come back through the ScopeExit even when the closing fails.
  c_.habilitarBotoes(false);
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  try {
    encerrarSelecaoMDFe(*selecionarMDFe());
  } catch (const EAbort&) {
    // The selection is fetched anew in each handler, because the closing may have stopped with the
    // cursor on any row.
    remarcarSelecaoMDFe(*selecionarMDFe());
  } catch (const std::exception& e) {
    remarcarSelecaoMDFe(*selecionarMDFe());
    c_.exibirLog("", clRed);
    c_.exibirLog(e.what(), clRed);
  }
}

void TMDFeTransmissao::encerrarSelecaoMDFe(TQuery& selecao) {
  consultarStatusMDFe();
  // The ids are copied first, so the loop of requests does not depend on where the query's cursor
  // is while each MDF-e is consulted and written.
  std::vector<double> ids;
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    ids.push_back(ValorOuZero(selecao.FieldByName("ID_MDFE")->Value()));
  // Unlike in the cancellation, nothing is caught here: an error stops the remaining ones. An
  // MDF-e that is not authorised only shows a warning and the loop goes on.
  for (double id : ids) encerrarMDFe(id);
  remarcarSelecaoMDFe(selecao);
}

// The row is not moved to 'P' before the request, as a cancellation does. A failed request
// therefore leaves the MDF-e in 'A', and the closing can simply be tried again.
void TMDFeTransmissao::encerrarMDFe(double id) {
  Owned<TQuery> mdfe = AbreQuery(kEncerramentoMDFe, {{"ID_MDFE", Variant(id)}});
  // Tested on a fresh reading, since the grid may show an older situation.
  if (mdfe->IsEmpty() || mdfe->FieldByName("SITUACAO_MDFE")->AsString() != "A") {
    MessageDlg("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!",
               mtWarning, {mbOK});
    return;
  }
  const std::string chave = mdfe->FieldByName("CHAVE_ACESSO")->AsString();
  try {
    c_.exibirLog("Configurando Encerramento...");
    c_.exibirLog("Carregando dados Encerramento...");
    c_.exibirLog("Recebendo Retorno...");
    auto campo = [&](const char* nome) { return mdfe->FieldByName(nome)->AsString(); };
    // The closing refers to the authorisation protocol and to the issuer's own state and
    // municipality. The closing date is the one on the row or, when that is null, the database's
    // current day. The codes are padded by the query, so a municipality code keeps its 7 digits.
    const std::string resposta =
        c_.Manager.Post("/ManagerAPIWeb/mdfe/encerra",
                        {{"ChaveNota", chave},
                         {"DHEvento", campo("DATA_HORA_EVENTO")},
                         {"NumProtocolo", campo("NUMERO_PROTOCOLO")},
                         {"SequenciaEvento", "1"},
                         {"DataEncerramento", campo("DATA_ENCERRAMENTO_MDFE")},
                         {"CodUfEncerramento", campo("EMITENTE_UF_CODIGO_IBGE")},
                         {"CodMunicipioEncerramento", campo("EMITENTE_MUNICIPIO_CODIGO")}});
    c_.Manager.validaException(resposta);
    c_.exibirLog("Processando retorno...");
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The dialog points the person to the red text in the progress field; that text is the
    // exception raised next, which encerrarFacade writes to the log.
    MessageDlg(
        "Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no campo \"Progresso\" !",
        mtError, {mbOK});
    throw Exception(e.what());
  }
  // The closing is recorded from what the manager holds afterwards; until
  // it says so the MDF-e stays authorised.
  TRetornoManager retorno;
  // The reply to the request is only checked for errors. Protocol and date of the closing come
  // from this consult.
  consultarMDFe(chave, retorno, id);
  setarSituacaoMDFeEncerrado(retorno);
  // Shown in either case, so the person also sees when the manager does not report the MDF-e as
  // closed yet.
  exibirResultadoMDFe(retorno);
}

// ---- driver inclusion ----------------------------------------------------------------------

void TMDFeTransmissao::btnInserirCondutorClick(TObject*) {
  selecionarMDFe();
  inserirCondutorMDFe();
}

Variant TMDFeTransmissao::pesquisarCondutor() {
  // The search dialog is created on first use and kept in its global pointer, so later searches
  // reuse it.
  if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&c_, "F_PesquisaGlobal5");
  return F_PesquisaGlobal5->Open(kPesquisaCondutor, 1, "", pgWordSearch, 3, 3);
}

void TMDFeTransmissao::inserirCondutorMDFe() {
  const Variant codigo = pesquisarCondutor();
  // Nothing was chosen, so the inclusion ends without a message and without asking the manager.
  if (codigo.IsNull()) return;
  Owned<TQuery> condutor = AbreQuery(kDadosCondutor, {{"CODIGO", codigo}});
  c_.exibirLog("Configurando a Inserção do Condutor...");
  // The employee's data is read once and serves every selected MDF-e, so a code that finds no one
  // ends the whole operation before any request.
  if (condutor->IsEmpty()) {
    c_.exibirLog("Condutor " + codigo.AsString() + "não localizado...", clRed);
    return;
  }
  TQuery& selecao = *selecionarMDFe();
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    // The first MDF-e that is not authorised ends the loop. Those handled before it keep the new
    // driver, as each was committed in its own transaction.
    if (selecao.FieldByName("SITUACAO_MDFE")->AsString() != "A") {
      MessageDlg(
          "Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!",
          mtWarning, {mbOK});
      c_.limparLog();
      return;
    }
    const double id = ValorOuZero(selecao.FieldByName("ID_MDFE")->Value());
    try {
      c_.exibirLog("Configurando a Inserção do Condutor...");
      // Read for each MDF-e just before its request, so the event carries the current time and the
      // offset of that MDF-e's own issuer.
      Owned<TQuery> agora = AbreQuery(kDataHoraEvento, {{"ID_MDFE", Variant(id)}});
      c_.exibirLog("Carregando dados Condutor...");
      c_.exibirLog("Recebendo Retorno...");
      // The driver's name and CPF go as they are registered; only the copy stored afterwards has
      // its CPF reduced to digits.
      const std::string resposta =
          c_.Manager.Post("/ManagerAPIWeb/mdfe/inccond",
                          {{"ChaveNota", selecao.FieldByName("CHAVE_ACESSO")->AsString()},
                           {"DHEvento", agora->FieldByName("DATA_HORA_EVENTO")->AsString()},
                           {"NumProtocolo", selecao.FieldByName("NUMERO_PROTOCOLO")->AsString()},
                           {"SequenciaEvento", "1"},
                           {"Documento", "ICO"},
                           {"NomeCondutor", condutor->FieldByName("NOME")->AsString()},
                           {"CPFCondutor", condutor->FieldByName("CPF_CNPJ")->AsString()}});
      c_.Manager.validaException(resposta);
      // Only a driver the authority registered is kept.
      const RespostaEvento r = LeResposta(resposta, c_.Manager.Delimitador());
      // A code other than "135" raises with the authority's message before the insert, so a
      // rejected driver is not recorded on the MDF-e.
      if (!r.codigo.empty() && r.codigo != "135") throw Exception(r.mensagem);
      // Opened only after the reply has been checked, so no lock is held while the manager is
      // working. A CPF such as "123.456.789-09" is stored as "12345678909".
      NaTransacao(Banco(), [&] {
        ExecutaSQL(
            kGravarCondutor,
            {{"ID_MDFE_MOTORISTA", Variant(ProximoSequencial("VORTA_FIS.SQ_MDFE_MOTORISTA"))},
             {"ID_MDFE", Variant(id)},
             {"ID_ENTIDADE", condutor->FieldByName("ID_ENTIDADE")->Value()},
             {"NOME", condutor->FieldByName("NOME")->Value()},
             {"CPF", Variant(SomenteNumeros(condutor->FieldByName("CPF_CNPJ")->AsString()))}});
      });
    } catch (const EAbort&) {
      // Passed on untouched, so that an operation already given up is not reported again as an
      // error by the handler below.
      throw;
    } catch (const std::exception& e) {
      // Shown once, as an error; nothing of this driver was kept.
      Recusa(e.what(), mtError);
    }
  }
}

}  // namespace vorta
