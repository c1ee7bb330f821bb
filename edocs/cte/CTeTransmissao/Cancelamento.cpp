// The follow-ups of an authorised CT-e: its cancellation at the authority,
// the e-mail to its taker, the export of its XML and the undo of a trip's
// invoicing.
#include "edocs/console/TransmissaoEdoc.h"
#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "edocs/dialogs/U_eDocCancelamento.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasMensagemErro.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/os/Files.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The outer joins keep the CT-e in the result when its company, state or category is missing. The
// offset is then '-03:00', and a CT-e without a category counts as issued here. The cancellation
// date is the stored one or now, as text in the same mask kCancelarCTeBanco reads back.
const char* const kCancelamentoCTe = R"sql(
SELECT C.ID_CTE, C.JUSTIFICATIVA_CANCELAMENTO, C.DATA_CANCELAMENTO, C.SITUACAO, C.CHAVE_ACESSO,
       VORTA.SO_NUMERO(E.CGC) CNPJ,
       TO_CHAR(NVL(C.DATA_CANCELAMENTO, SYSDATE), 'DD/MM/YYYY HH24:MI:SS') DATA_CANCELAMENTO_CTE,
       NVL(UF.FUSO_HORARIO, '-03:00') FUSO,
       NVL(CAT.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) DOCUMENTO_EMITIDO_FORA_SISTEMA
  FROM VORTA_FIS.CTE C, VORTA_FIS.EMPRESA E, VORTA_MAT.ESTADO UF, VORTA_FIS.CATEGORIA_CTE CAT
 WHERE E.CODIGO_EMPRESA (+) = C.CODIGO_EMPRESA
   AND UF.UF (+) = E.UF
   AND CAT.ID_CATEGORIA_CTE (+) = C.ID_CATEGORIA_CTE
   AND C.ID_CTE = :ID_CTE
)sql";

// The latest MDF-e that carries the CT-e: while it is neither in entry nor
// cancelled, the CT-e travels on a live manifest.
const char* const kMDFeDoCTe = R"sql(
SELECT M.SITUACAO_MDFE,
       SUBSTR(VORTA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO
  FROM VORTA_FIS.MDFE M, VORTA_FIS.MDFE_DOCUMENTO D
 WHERE D.ID_MDFE = M.ID_MDFE
   AND D.ID_CTE = :ID_CTE
 ORDER BY M.ID_MDFE DESC
)sql";

// Counts the CT-e's receivables with some value received; one partly paid title is enough. A COUNT
// always gives a row, so the caller reads it without testing for an empty result.
const char* const kTituloRecebido = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_FIS.CTE_TITULO_RECEBER T
 WHERE T.ID_CTE = :ID_CTE
   AND VORTA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS(T.SEQUENCIAL_TITULO_RECEBER) > 0
)sql";

// The business side of the cancellation; it commits nothing, so that the
// caller decides whether it stays.
const char* const kCancelarCTeBanco = R"sql(
BEGIN
  VORTA.PKG_VORTA.SET_USUARIO(USER);
  VORTA_FIS.PKG_CTE.CANCELAR_CTE(:ID_CTE, TO_DATE(:DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS'), 'C');
END;
)sql";

// Runs after kCancelarCTeBanco in the same transaction and adds what the authority's answer
// brought: the protocol, with the justification that was sent.
const char* const kRegistrarCancelamento = R"sql(
UPDATE VORTA_FIS.CTE
   SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO,
       JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA,
       USUARIO_CANCELAMENTO = TRIM(USER),
       SITUACAO = 'C'
 WHERE ID_CTE = :ID_CTE
)sql";

// DISTINCT keeps an address registered twice for the entity from getting the same message twice.
// Addresses of another TIPO_MAIL are left out.
const char* const kEmailsEntidade = R"sql(
SELECT DISTINCT EM.ID_ENTIDADE, EM.EMAIL, EM.TIPO_MAIL
  FROM VORTA_VEN.ENTIDADE_EMAIL EM
 WHERE EM.ID_ENTIDADE = :ID_ENTIDADE
   AND EM.TIPO_MAIL = 'FA'
   AND EM.EMAIL IS NOT NULL
 ORDER BY EM.EMAIL
)sql";

// The trip-order CT-e invoiced with the shipment's own notes.
const char* const kVerificaFatNFeCTe = R"sql(
SELECT VP.ID_CTE_VIAGEM
  FROM VORTA_FIS.CTE C, VORTA_FIS.CTE_VIAGEM_PEDIDO VP, VORTA_MAT.NOTA_SAIDA NS
 WHERE VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO
   AND NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA
   AND NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND C.ID_CTE = :ID_CTE
)sql";

// The block commits by itself, so it must not be run inside a transaction that the caller may want
// to undo.
const char* const kDesfaturarRomaneio = R"sql(
BEGIN VORTA_FIS.PKG_CTE.DESFATURAR_CTE_ROMANEIO(0, :P_ID_CTE); COMMIT; END;
)sql";

// Commits by itself like the block above, but takes the trip as well as the CT-e.
const char* const kDesfaturarViagem = R"sql(
BEGIN VORTA_FIS.PKG_CTE.DESFATURAR_CTE(:P_ID_VIAGEM, :P_ID_CTE); COMMIT; END;
)sql";

TDatabase& BancoCancelamento() { return *DataModule_Library->Database1; }

}  // namespace

// ---- cancellation ------------------------------------------------------------------------

void TCTeTransmissao::Cancelar() {
  // The checks come before the question and before the buttons are disabled, so a refusal leaves
  // this method with the console as it was.
  TQuery& selecao = *selecionarCTe();
  verificaSelecaoCancelamentoCTe(selecao);
  if (MessageDlg("Deseja realmente Cancelar esta(s) CTe(s)?", mtConfirmation, {mbYes, mbNo}) !=
      mrYes)
    return;
  c_.habilitarBotoes(false);
  // Gives the buttons back on each way out from here on, the endorsement pass at the end included.
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  try {
    c_.limparLog();
    // An answer left from an earlier cancellation must not count for this one: without a new
    // confirmation nothing is cancelled.
    c_.Cancelamento.justificativa.clear();
    c_.Cancelamento.confirmado = false;
    gerenciaCancelamentoCTe(*selecionarCTe());
  } catch (const EAbort&) {
    // An abort only ticks the selection again; other errors are also shown in red. Neither leaves
    // the method, so the endorsement pass below still runs.
    remarcarSelecaoCTe(selecao);
  } catch (const std::exception& e) {
    remarcarSelecaoCTe(selecao);
    c_.exibirLog("", clRed);
    c_.exibirLog(e.what(), clRed);
  }
  // Also after a failure: what was cancelled has its endorsement cancelled.
  try {
    processarAverbacaoSeguro(*selecionarCTe());
  } catch (const EAbort&) {
  }
}

void TCTeTransmissao::verificaSelecaoCancelamentoCTe(TQuery& selecao) {
  c_.Cancelamento.reimprime = "0";
  int linhas = 0, scan = 0;
  // Returns the numbers of the CT-e outside the situation 'A' and counts the rows in linhas. An
  // empty selection gives an empty text as well, so it is caught by the separate test of linhas.
  const std::string naoAutorizados =
      ForaDasSituacoes(selecao, "SITUACAO", "NUMERO_DOCUMENTO", "A", linhas);
  // Counts the CT-e sent in form 3, the one the message below calls SCAN.
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    if (ValorOuZero(selecao.FieldByName("FORMA_EMISSAO")->Value()) == 3) ++scan;
  if (!naoAutorizados.empty())
    Recusa("Não é permitido o cancelamento da(s) CTe(s) " + naoAutorizados +
           " pois somente é permitido o cancelamento de CTe Autorizadas! ");
  if (linhas == 0) Recusa("Atenção! Selecione uma CTe para prosseguir! ");
  TFormaEmissao forma;
  formaEmissaoCTe(forma);
  // With the console in form 1, one selected CT-e of form 3 is enough to refuse the whole
  // selection. With the console in form 3, or with no such CT-e selected, it goes on.
  if (forma.codigo != 3 && scan > 0)
    Recusa(
        "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe "
        "selecionada transmitida em Contigência SCAN ");
}

void TCTeTransmissao::gerenciaCancelamentoCTe(TQuery& selecao) {
  c_.Cancelamento.justificativa.clear();
  // Both ways leave their answer in c_.Cancelamento, so the code below does not care which one
  // asked. The function set from outside lets this run without a modal window.
  if (DialogoCancelamento) {
    DialogoCancelamento(c_);
  } else {
    Owned<TF_eDocCancelamento> dialogo(make<TF_eDocCancelamento>(&c_, "F_eDocCancelamento"));
    // The text flag becomes a number; a text that is not a number counts as 0.
    dialogo->imprime = StrToIntDef(c_.Cancelamento.reimprime, 0);
    dialogo->MemoJustificativaCancelamento->Clear();
    dialogo->validaReimpressao("CTe");
    dialogo->ShowModal();
  }
  // Closing the dialog without confirming ends here, before a request is made or a situation
  // changed.
  if (!c_.Cancelamento.confirmado) return;
  // Asked once for the whole selection, before the first CT-e is touched.
  consultarStatusCTe();
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    // Only an abort is taken as "skip this one". Another error, such as a refusal by the
    // authority, leaves the loop, so the CT-e after it are not tried; Cancelar then logs it.
    try {
      cancelarCTe(ValorOuZero(selecao.FieldByName("ID_CTE")->Value()));
    } catch (const EAbort&) {
      // A refused CT-e is skipped; the others are still cancelled.
    }
  }
  remarcarSelecaoCTe(selecao);
}

bool TCTeTransmissao::possuiTituloReceberBaixado(double id) {
  Owned<TQuery> q = AbreQuery(kTituloRecebido, {{"ID_CTE", Variant(id)}});
  return ValorOuZero(q->FieldByName("QUANTIDADE")->Value()) > 0;
}

// Refusals first, with nothing changed; then 'P' is committed, the database's cancellation is
// tried and undone, the manager is asked, and last the cancellation is stored. Keep this order: a
// stored cancellation must follow the authority's acceptance, not precede it.
void TCTeTransmissao::cancelarCTe(double id) {
  Owned<TQuery> cte = AbreQuery(kCancelamentoCTe, {{"ID_CTE", Variant(id)}});
  // The situation is read again here because the selection may be older than the row; a CT-e that
  // has left 'A' in the meantime is refused.
  if (cte->IsEmpty() || cte->FieldByName("SITUACAO")->AsString() != "A")
    Recusa("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!");
  {
    Owned<TQuery> mdfe = AbreQuery(kMDFeDoCTe, {{"ID_CTE", Variant(id)}});
    const std::string s = mdfe->IsEmpty() ? "" : mdfe->FieldByName("SITUACAO_MDFE")->AsString();
    // Just the first row counts, the MDF-e with the highest id. With 'D' or 'C' there, or no MDF-e
    // at all, the CT-e can be cancelled; another situation refuses it, and the message gives its
    // description.
    if (!mdfe->IsEmpty() && s != "D" && s != "C")
      Recusa(
          "Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a "
          "situação \"" +
          mdfe->FieldByName("DESCRICAO_SITUACAO")->AsString() + "\"!");
  }
  // A receivable already paid blocks the cancellation; the person has to undo the payment first.
  if (possuiTituloReceberBaixado(id))
    Recusa(
        "Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do Titulo se quiser continuar o Cancelamento!");
  const std::string chave = cte->FieldByName("CHAVE_ACESSO")->AsString();
  const std::string data = cte->FieldByName("DATA_CANCELAMENTO_CTE")->AsString();
  const bool foraDoSistema =
      ValorOuZero(cte->FieldByName("DOCUMENTO_EMITIDO_FORA_SISTEMA")->Value()) != 0;
  std::string justificativa = Trim(c_.Cancelamento.justificativa);
  // Three sources in order: what the person typed, what the CT-e already has, and a fixed text, so
  // that the request does not go out with an empty justification.
  if (justificativa.empty())
    justificativa = cte->FieldByName("JUSTIFICATIVA_CANCELAMENTO")->AsString();
  if (justificativa.empty()) justificativa = "Erro na Digitação da Nota Fiscal";

  // Processing is committed before the manager is asked: a cancellation
  // that gets no final answer is resolved later from 'P'.
  setarSituacaoCTeProcessamento(id);
  c_.Cancelamento.ultimaMensagem.clear();
  c_.exibirLog("Configurando Cancelamento...");
  // The trial and the final run share these parameters, so both use the same cancellation date
  // even if the manager takes long to answer.
  const std::vector<std::pair<std::string, Variant>> negocio{{"ID_CTE", Variant(id)},
                                                             {"DATA_CANCELAMENTO", Variant(data)}};
  try {
    // This path returns before the manager is involved, so no protocol is recorded and
    // setarSituacaoCTeCancelado is not called.
    if (foraDoSistema) {
      // Issued by another system: only the records here are cancelled.
      NaTransacao(BancoCancelamento(), [&] { ExecutaSQL(kCancelarCTeBanco, negocio); });
      return;
    }
    // The database must accept the cancellation before the authority is
    // asked; the trial is undone, so no transaction waits on the manager.
    {
      // Opened by hand because NaTransacao would keep the work on success, while here it is undone
      // either way. This depends on kCancelarCTeBanco having no COMMIT: with one, the CT-e would
      // be cancelled here before the authority had agreed.
      TDescritorTransacao td;
      IniciaTransacao(BancoCancelamento(), td);
      try {
        ExecutaSQL(kCancelarCTeBanco, negocio);
      } catch (...) {
        DesfazTransacao(BancoCancelamento(), td);
        throw;
      }
      DesfazTransacao(BancoCancelamento(), td);
    }
    c_.exibirLog("Carregando dados Cancelamento...");
    c_.exibirLog("Recebendo Retorno...");
    const std::string resposta =
        c_.Manager.Post("/ManagerAPIWeb/cte/cancela",
                        {{"ChaveNota", chave},
                         {"Justificativa", justificativa},
                         {"fuso", cte->FieldByName("FUSO")->AsString()},
                         {"CNPJ", cte->FieldByName("CNPJ")->AsString()},
                         {"Grupo", c_.Q_Parametros->FieldByName("EDOC_GRUPO")->AsString()}});
    // This check and the reading of the answer both come before the transaction, so an error or a
    // refusal raises while the records still show 'P'.
    c_.Manager.validaException(resposta);
    std::string protocolo;
    validaRetornoCancelamentoCTe(resposta, protocolo);
    // The procedure and the protocol are stored together. If this fails, the authority has already
    // cancelled while the row stays at 'P', the state from which a CT-e is resolved.
    NaTransacao(BancoCancelamento(), [&] {
      ExecutaSQL(kCancelarCTeBanco, negocio);
      ExecutaSQL(kRegistrarCancelamento, {{"PROTOCOLO", Variant(protocolo)},
                                          {"JUSTIFICATIVA", Variant(justificativa)},
                                          {"ID_CTE", Variant(id)}});
    });
    c_.exibirLog("", clGreen);
    // validaRetornoCancelamentoCTe put the authority's text here while reading the answer.
    c_.exibirLog(c_.Cancelamento.ultimaMensagem, clGreen);
    // "N" because the business side has just been run above; "R" would have it run again.
    setarSituacaoCTeCancelado(chave, "N", id);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    MessageDlg(
        "Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo \"Progresso\" !",
        mtError, {mbOK});
    // The message box is for the person, the new exception for the caller. It carries the text
    // alone, and not being an abort it stops the loop of gerenciaCancelamentoCTe.
    throw Exception(e.what());
  }
}

// Takes the answer apart as protocol, code and message, and raises unless the code is one of the
// two accepted. With "|" as delimiter, "987|135|Registrado" gives protocol 987, code 135 and
// message "Registrado".
void TCTeTransmissao::validaRetornoCancelamentoCTe(const std::string& resposta,
                                                   std::string& protocolo) {
  const std::string& d = c_.Manager.Delimitador();
  // Cuts the first field off resto and returns it trimmed. Without a delimiter the whole text is
  // the field and resto becomes empty, so an answer of a single field leaves the code empty and is
  // refused.
  auto campo = [&](std::string& resto) {
    size_t p = resto.find(d);
    std::string valor = p == std::string::npos ? resto : resto.substr(0, p);
    resto = p == std::string::npos ? std::string() : resto.substr(p + d.size());
    return Trim(valor);
  };
  std::string resto = resposta;
  protocolo = campo(resto);
  const std::string codigo = campo(resto);
  // What is left after two fields is the message, with delimiters inside it kept. It is stored
  // before the code is tested, so it is there for a refused cancellation too.
  c_.Cancelamento.ultimaMensagem = Trim(resto);
  if (codigo != "101" && codigo != "135") throw Exception(Trim(resto));
}

// ---- e-mail ----------------------------------------------------------------------------------

void TCTeTransmissao::ReenviarEmail() {
  TQuery& selecao = *selecionarCTe();
  // Set up before the checks, so the buttons also come back when the selection is refused or the
  // question is answered with no.
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  int linhas = 0;
  // "AC" is a set of accepted letters: a CT-e at 'A' or at 'C' passes, one at 'D' is named in the
  // refusal.
  const std::string fora = ForaDasSituacoes(selecao, "SITUACAO", "NUMERO_DOCUMENTO", "AC", linhas);
  if (!fora.empty())
    Recusa("Para a(s) cte(s) " + fora +
           " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
           "CTes Autorizadas ou Canceladas! ");
  if (linhas == 0) Recusa("Atenção! Selecione uma CTe para prosseguir! ");
  if (MessageDlg("Deseja reenviar o email da CTe?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  c_.limparLog();
  c_.habilitarBotoes(false);
  TQuery& nova = *selecionarCTe();
  for (nova.First(); !nova.Eof(); nova.Next()) {
    // The taker's entity and name by its role; none for an unknown role.
    static const char* const papeis[][2] = {
        {"REMETENTE_ID_ENTIDADE", "REMETENTE_RAZAO_SOCIAL"},
        {"EXPEDIDOR_ID_ENTIDADE", "EXPEDIDOR_RAZAO_SOCIAL"},
        {"RECEBEDOR_ID_ENTIDADE", "RECEBEDOR_RAZAO_SOCIAL"},
        {"DESTINATARIO_ID_ENTIDADE", "DESTINATARIO_RAZAO_SOCIAL"},
        {"TOMADOR_ID_ENTIDADE", "TOMADOR_RAZAO_SOCIAL"}};
    const Variant papel = nova.FieldByName("TOMADOR_PAPEL")->Value();
    double entidade = 0;
    std::string nome;
    // The range test protects the index into papeis. Role 3 takes the DESTINATARIO columns; a null
    // role or a 7 leaves entity 0 and an empty name, and enviarEmailCTe is still called with them.
    if (!papel.IsNull() && papel.AsFloat() >= 0 && papel.AsFloat() <= 4) {
      const int p = papel.AsInteger();
      entidade = ValorOuZero(nova.FieldByName(papeis[p][0])->Value());
      nome = nova.FieldByName(papeis[p][1])->AsString();
    }
    enviarEmailCTe(nova.FieldByName("CHAVE_ACESSO")->AsString(), nome,
                   nova.FieldByName("NUMERO_DOCUMENTO")->AsString(), entidade);
  }
}

void TCTeTransmissao::enviarEmailCTe(const std::string& chave, const std::string& nome,
                                     const std::string& numero, double entidade) {
  // An error is logged and the method returns normally, so ReenviarEmail goes on to the next CT-e.
  // An abort is passed on and ends the whole run.
  try {
    c_.exibirLog("Configurando envio de email...");
    c_.exibirLog("Carregando parâmetros...");
    Owned<TQuery> emails = AbreQuery(kEmailsEntidade, {{"ID_ENTIDADE", Variant(entidade)}});
    // Not an error: the missing address is logged with the taker's name and the CT-e's number, and
    // the next CT-e follows.
    if (emails->IsEmpty()) {
      c_.exibirLog("Não existe email cadastrado para destinatário: " + nome + ", cte :" + numero,
                   clRed);
      return;
    }
    for (emails->First(); !emails->Eof(); emails->Next()) {
      // One request per address. If one raises, the remaining addresses of this CT-e are skipped,
      // while the messages already sent stay sent.
      const std::string resposta =
          EnviaEmailDocumento(c_, "cte", emails->FieldByName("EMAIL")->AsString(), chave,
                              "Envio de Conhecimento Transporte Eletrônico CT-e: " + numero,
                              "Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico");
      c_.exibirLog(Trim(resposta) + "! CTe: " + numero + " ! Destinatário :" + nome, clGreen);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    c_.habilitarBotoes(true);
    c_.exibirLog(e.what(), clRed);
  }
}

// ---- XML export ------------------------------------------------------------------------------

void TCTeTransmissao::ExportarXml() {
  // The work below runs inside the try, the checks included, so a standard exception ends as a red
  // line in the log and does not reach the caller.
  ScopeExit botoes([this] { c_.habilitarBotoes(true); });
  try {
    TQuery& selecao = *selecionarCTe();
    int linhas = 0;
    const std::string fora =
        ForaDasSituacoes(selecao, "SITUACAO", "NUMERO_DOCUMENTO", "AC", linhas);
    if (!fora.empty())
      Recusa("A(s) CTe(s) " + fora +
             " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes "
             "Autorizadas ou Canceladas! ");
    if (linhas == 0) Recusa("Atenção! Selecione uma CTe para prosseguir! ");
    if (MessageDlg("Deseja realmente Exportar o XML?", mtConfirmation, {mbYes, mbNo}) != mrYes)
      return;
    c_.habilitarBotoes(false);
    // The folder the person picks; the file name the dialog carries is the
    // folder itself.
    auto* dialogo = make<TSaveDialog>(&c_, "siSelecionaPasta");
    // Frees the dialog on each way out, also when the person closes it without choosing.
    ScopeExit libera([dialogo] { dialogo->Free(); });
    dialogo->Title = "Selecione a pasta";
    if (!dialogo->Execute()) return;
    const std::string pasta = dialogo->FileName;
    c_.limparLog();
    TQuery& nova = *selecionarCTe();
    // exportarXMLCTe raises on failure, so the first bad CT-e ends the export and the success line
    // is not written. Files written before it stay in the folder.
    for (nova.First(); !nova.Eof(); nova.Next())
      exportarXMLCTe(nova.FieldByName("CHAVE_ACESSO")->AsString(), pasta);
    c_.exibirLog("", clGreen);
    c_.exibirLog("Xml gerado com Sucesso no caminho: " + pasta, clGreen);
  } catch (const std::exception& e) {
    c_.exibirLog(" " + std::string(e.what()), clRed);
  }
}

void TCTeTransmissao::exportarXMLCTe(const std::string& chave, const std::string& pasta) {
  try {
    c_.exibirLog("Recuperando XML");
    // The values are encoded because they go into the query string, where a character such as &
    // inside the group would otherwise start a new parameter.
    const std::string resposta =
        c_.Manager.Get("/ManagerAPIWeb/cte/xml?Grupo=" +
                       CodificaURL(c_.Q_Parametros->FieldByName("EDOC_GRUPO")->AsString()) +
                       "&CNPJ=" + CodificaURL(c_.Q_Parametros->FieldByName("CNPJ")->AsString()) +
                       "&chavenota=" + CodificaURL(chave));
    // Must come before the file is written, or an error reply would be saved as if it were the
    // CT-e's XML.
    c_.Manager.validaException(resposta);
    // The key names the file: digits only, so it cannot leave the folder.
    std::string nome;
    for (char ch : chave)
      if (ch >= '0' && ch <= '9') nome += ch;
    WriteFileText(pasta + "/" + nome + ".xml", resposta);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The error is shown at once and then raised again with the same text, which ExportarXml puts
    // in the log.
    MessageDlg("Problemas ao exportar XML!\r" + std::string(e.what()), mtError, {mbOK});
    c_.habilitarBotoes(true);
    throw Exception("Problemas ao exportar XML!\r" + std::string(e.what()));
  }
}

// ---- undo of a trip's invoicing
// ------------------------------------------------------------------

void TCTeTransmissao::btnDesfazerFaturamentoCTeClick(TObject*) {
  // The permission is tested before the selection is read, so without it nothing is changed.
  VerificaPermissaoCTe();
  TQuery& selecao = *selecionarCTe();
  // Only a CT-e still in entry may go back to be changed: an authorised one
  // is refused before the question, with nothing undone.
  if (selecao.IsEmpty()) Recusa("Selecione um CTe para prosseguir!");
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    if (selecao.FieldByName("SITUACAO")->AsString() != "D")
      Recusa("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!");
  if (MessageDlg("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  c_.habilitarBotoes(false);
  TQuery* lista = listaAtiva();
  // The trip comes from the row the list stands on and is used for all the ticked CT-e. It has to
  // be read before the loop below, which moves the list to its end. An empty list gives 0.
  const double viagem =
      lista->IsEmpty() ? 0 : ValorOuZero(lista->FieldByName("ID_CTE_VIAGEM")->Value());
  // The ids are gathered before the first undo, so the work does not depend on the list's
  // position. The ticks are read from the page's list (SEL = "1"), not from the selection checked
  // above.
  std::vector<double> marcados;
  for (lista->First(); !lista->Eof(); lista->Next())
    if (lista->FieldByName("SEL")->AsString() == "1")
      marcados.push_back(ValorOuZero(lista->FieldByName("ID_CTE")->Value()));
  try {
    // Each CT-e is committed by its own block. If the third of five fails, the first two stay
    // undone and the last two are not tried.
    for (double id : marcados) desfaturarCTe(viagem, id);
  } catch (const EAbort&) {
    // There is no ScopeExit in this method, so a new way out after the buttons are disabled has to
    // enable them again itself, as both handlers and the normal end do.
    c_.habilitarBotoes(true);
    remarcarSelecaoCTe(selecao);
    throw;
  } catch (const std::exception& e) {
    c_.habilitarBotoes(true);
    remarcarSelecaoCTe(selecao);
    // The database's text is translated for the person before it is raised again; an abort goes on
    // unchanged.
    throw Exception(TraduzMensagemErro(e.what()));
  }
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  remarcarSelecaoCTe(selecao);
  c_.habilitarBotoes(true);
}

// Picks the procedure by where the CT-e was invoiced. If its trip order points to a note of the
// shipment selected on the console, the shipment's procedure runs and the trip is not used;
// otherwise the trip's procedure runs with both ids. No transaction is opened here because both
// blocks commit themselves.
void TCTeTransmissao::desfaturarCTe(double viagem, double id) {
  Owned<TQuery> romaneio = AbreQuery(
      kVerificaFatNFeCTe, {{"SEQUENCIAL_ROMANEIO", Variant(c_.v_sequencial_romaneio_selecionado)},
                           {"ID_CTE", Variant(id)}});
  if (!romaneio->IsEmpty())
    ExecutaSQL(kDesfaturarRomaneio, {{"P_ID_CTE", Variant(id)}});
  else
    ExecutaSQL(kDesfaturarViagem, {{"P_ID_VIAGEM", Variant(viagem)}, {"P_ID_CTE", Variant(id)}});
}

}  // namespace vorta
