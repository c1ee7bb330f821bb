// Cancelling authorised NF-e: the checks of the selection, the dialog's
// answer, the manager's cancellation event and the database side.
#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_eDocCancelamento.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "edocs/nfse/NFSeTransmissao.h"
#include "edocs/printing/ImpressaoNotas.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasReplicacao.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"

namespace vorta {

namespace {

// The latest MDF-e that lists the note, of whichever shipment or trip.
const char* const kMDFeDaNota = R"sql(
SELECT M.SITUACAO_MDFE, SUBSTR(VORTA_NFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) SITUACAO
  FROM VORTA_FIS.MDFE M, VORTA_FIS.MDFE_DOCUMENTO D
 WHERE D.ID_MDFE = M.ID_MDFE
   AND D.ID_NOTA = :ID_NOTA
 ORDER BY M.ID_MDFE DESC
)sql";

// NVL turns a null UTILIZA_NFE into 0. A company with no parameter row returns no row at all, and
// gerenciaCancelamento reads both cases as not using NF-e.
const char* const kUtilizaNFe = R"sql(
SELECT NVL(V.UTILIZA_NFE, 0) UTILIZA_NFE FROM VORTA_VEN.PARAMETROS V
 WHERE V.CODIGO_EMPRESA = :EMPRESA
)sql";

// The note is matched by id alone, whatever its situation. There is no COMMIT here because the
// statement runs inside the transaction opened by setarSituacaoNFeCancelada, so the console's
// cancellation and this update stand or fall together. The date arrives as text and has to fit the
// dd/MM/YYYY HH24:MI:ss mask, otherwise TO_DATE raises and both are undone.
const char* const kNotaCancelada = R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL
   SET XML_CANCELAMENTO = :XML_CANCELAMENTO,
       NUMERO_PROTOCOLO_CANCELAMENTO = :NUMERO_PROTOCOLO_CANCELAMENTO,
       SITUACAO = 'C',
       DATA_CANCELAMENTO = TO_DATE(:DATA_CANCELAMENTO, 'dd/MM/YYYY HH24:MI:ss')
 WHERE ID_NOTA_FISCAL = :ID_NOTA
)sql";

// The trial run and the final save both open their transaction on this one connection.
TDatabase& Banco() { return *DataModule_Library->Database1; }

}  // namespace

// Runs the checks, asks for confirmation and hands the notes to gerenciaCancelamento. A failed
// check is rethrown to the caller, while failures after the confirmation end here: they are logged
// and the selection is marked again.
void TNFeTransmissao::Cancelar() {
  TQuery& selecao = *c_.selecionarNFe();
  try {
    verificaSelecaoCancelamento(selecao);
  } catch (...) {
    c_.habilitarBotoes(true);
    throw;
  }
  if (MessageDlg("Deseja realmente Cancelar esta(s) NFe(s)?", mtConfirmation, {mbYes, mbNo}) !=
      mrYes) {
    c_.habilitarBotoes(true);
    return;
  }
  try {
    c_.limparLog();
    c_.Cancelamento.justificativa.clear();
    // Only the cancellation dialog may turn this on. Without the reset, a yes given in an earlier
    // run would still count if the dialog were closed this time.
    c_.Cancelamento.confirmado = false;
    c_.habilitarBotoes(false);
    gerenciaCancelamento(*c_.selecionarNFe());
    if (c_.utilizaSistemaMonitoramento) c_.cancelarIntegracaoViagem();
  } catch (const EAbort&) {
    // An abort restores the selection but writes nothing to the log, unlike the handler below,
    // which shows the error text in red.
    c_.remarcarSelecao(&selecao);
  } catch (const std::exception& e) {
    c_.remarcarSelecao(&selecao);
    c_.exibirLog("", clRed);
    c_.exibirLog(e.what(), clRed);
  }
  // This is reached after an error too, since both handlers fall through, so the group appears
  // whenever the dialog was confirmed and the NF-e tab is the active one.
  if (c_.Cancelamento.confirmado && c_.PageControl1->ActivePage() == c_.TabSheetNFe)
    c_.GroupCancelamento->SetVisible(true);
  c_.habilitarBotoes(true);
}

// One pass over the selection gathers what the refusals need, and the refusals follow in a fixed
// order, so the person sees the first that applies. It also decides reimprime, which the dialog
// reads later.
void TNFeTransmissao::verificaSelecaoCancelamento(TQuery& selecao) {
  c_.Cancelamento.reimprime = "0";
  std::string naoAutorizadas;
  int consideradas = 0, scan = 0;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const int id = selecao.FieldByName("ID_NOTA_FISCAL")->AsInteger();
    const std::string numero = selecao.FieldByName("NUMERO_DOCUMENTO")->AsString();
    // A note with such an occurrence is announced and left out of the counts below. If every
    // selected note has one, consideradas stays 0 and the selection is refused as empty.
    if (c_.VerificaBO(id)) {
      MessageDlg("Nota fiscal [" + FormatFloat("00000000", StrToFloatDef(numero, 0)) + "] " + "\r" +
                     "contem Ocorrencia de Devolução não podendo ser cancelada!",
                 mtInformation, {mbOK});
      continue;
    }
    ++consideradas;
    // Collects the numbers for a single message: with note 101 in 'A', 102 in 'P' and 103 in 'D',
    // the text becomes "102,103".
    if (selecao.FieldByName("SITUACAO")->AsString() != "A")
      naoAutorizadas += (naoAutorizadas.empty() ? "" : ",") + numero;
    // One note of type 1 is enough to set the flag for the whole selection; later notes never set
    // it back to "0".
    if (ValorOuZero(selecao.FieldByName("TIPO_DOCUMENTO")->Value()) == 1)
      c_.Cancelamento.reimprime = "1";
    if (ValorOuZero(selecao.FieldByName("FORMA_EMISSAO")->Value()) == 3) ++scan;
  }
  // Tested before the empty-selection check, so a selection without a single authorised note gets
  // the list of its numbers.
  if (!naoAutorizadas.empty())
    Recusa("Não é permitido o cancelamento da(s) nota(s) " + naoAutorizadas +
           " pois somente é permitido o cancelamento de notas fiscais Autorizadas! ");
  if (consideradas == 0) Recusa("Atenção! Selecione uma nota para prosseguir! ");
  TFormaEmissao forma;
  c_.formaEmissaoAtual(forma);
  // One note issued under form 3 is enough to demand that the current mode be 3 as well, because
  // the mode applies to the whole run and not to a single note.
  if (scan > 0 && forma.codigo != 3)
    Recusa(
        "Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe "
        "selecionada transmitida em Contigência SCAN ");
  if (c_.V_ValidaSigSifApuracaoFechamentoAbate)
    Recusa(
        "Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de "
        "Abate SIGSIF. Caso seja necessário reabra a apuração.!");
  if (c_.V_ExistGuiaRecolhimento)
    Recusa(
        "Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) "
        "possui(em) Guia(s) de Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia "
        "Recolhimento ICMS Antes de prosseguir com o cancelamento.");
}

// Works out whether the company uses NF-e, gets the person's answer and cancels note by note. Each
// note is saved on its own, so when one is refused the exception stops the loop, the notes before
// it stay cancelled and those after it are not tried.
void TNFeTransmissao::gerenciaCancelamento(TQuery& selecao) {
  // With an empty selection there is no row to read the company from, so a null goes to the query.
  const Variant empresa =
      selecao.IsEmpty() ? Variant() : selecao.FieldByName("CODIGO_EMPRESA")->Value();
  Owned<TQuery> parametros = AbreQuery(kUtilizaNFe, {{"EMPRESA", empresa}});
  const bool utilizaNFe =
      !parametros->IsEmpty() && ValorOuZero(parametros->FieldByName("UTILIZA_NFE")->Value()) != 0;
  c_.Cancelamento.justificativa.clear();
  // When DialogoCancelamento is set it replaces the standard dialog. Either way the answer comes
  // back through c_.Cancelamento, and confirmado must be set there for anything to be cancelled.
  if (DialogoCancelamento)
    DialogoCancelamento(c_);
  else
    mostraDialogoCancelamento();
  if (!c_.Cancelamento.confirmado) return;
  // Asked once for the whole selection, before the first note, and only when the manager will be
  // used.
  if (utilizaNFe) c_.statusFacade();
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    // Notes printed on forms never reached the authority: only the database
    // cancels them.
    if (!utilizaNFe) {
      c_.impressaoNotas().cancelarNotaImpressa(selecao.FieldByName("ID_NOTA_FISCAL")->AsFloat());
      continue;
    }
    cancelarNFe(selecao.FieldByName("CHAVE_ACESSO")->AsString(),
                selecao.FieldByName("ID_NOTA_FISCAL")->AsFloat());
  }
  c_.remarcarSelecao(&selecao);
}

void TNFeTransmissao::mostraDialogoCancelamento() {
  Owned<TF_eDocCancelamento> dialogo(make<TF_eDocCancelamento>(&c_, "F_eDocCancelamento"));
  dialogo->imprime = StrToIntDef(c_.Cancelamento.reimprime, 0);
  dialogo->MemoJustificativaCancelamento->Clear();
  dialogo->validaReimpressao("NFe");
  dialogo->ShowModal();
}

// Cancels one note in this order: fresh checks of the note and its manifest, 'P' committed, trial
// run in the database, request to the manager, and the final save. The order matters because the
// request cannot be undone from here, so whatever can refuse comes before it.
void TNFeTransmissao::cancelarNFe(const std::string& chave, double id) {
  TQuery& nota = *c_.Q_cancelamento;
  // The note is read again by id instead of trusting the selection's row, whose situation may have
  // changed since it was loaded. The query has to be closed first for the new parameter to take
  // effect.
  nota.Close();
  nota.ParamByName("ID_NOTA_FISCAL").SetValue(Variant(id));
  nota.Open();
  if (nota.IsEmpty() || nota.FieldByName("SITUACAO")->AsString() != "A")
    Recusa(
        "Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação "
        "\"Autorizada\"!");
  // Only while the manifest that carries it still travels.
  Owned<TQuery> mdfe = AbreQuery(kMDFeDaNota, {{"ID_NOTA", Variant(id)}});
  // The query is sorted by ID_MDFE descending, so its first row is the newest manifest, and only
  // that one decides. A note on an older manifest in another situation and a newer one in 'C'
  // passes.
  const std::string situacaoMDFe =
      mdfe->IsEmpty() ? std::string() : mdfe->FieldByName("SITUACAO_MDFE")->AsString();
  if (!mdfe->IsEmpty() && situacaoMDFe != "D" && situacaoMDFe != "C")
    Recusa(
        "Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com "
        "a situação \"" +
        mdfe->FieldByName("SITUACAO")->AsString() + "\"!");
  const std::string dataCancelamento = nota.FieldByName("DATA_CANCELAMENTO")->AsString();
  const std::string justificativa = c_.justificativaCancelamento(id);

  // Processing is committed before the manager is asked: a cancellation
  // that gets no final answer is resolved later from 'P'.
  setarNFeProcessamento(id);
  // The closing log line prints this text, so it must not still hold the message of the note
  // cancelled before this one.
  c_.Cancelamento.ultimaMensagem.clear();
  if (!c_.Cancelamento.confirmado) return;

  c_.exibirLog("Configurando Cancelamento...");
  try {
    ensaiarCancelamentoBanco(id, dataCancelamento);
    c_.exibirLog("Carregando dados Cancelamento...");
    c_.exibirLog("Recebendo Retorno...");
    // No transaction is open while the manager is asked: its answer may take
    // as long as the authority does, and the plant goes on writing meanwhile.
    TRetornoManager retorno;
    // The active tab, not the note itself, chooses between the two manager services.
    if (c_.abaNFSeAtiva()) {
      cancelarNFSe(nota, id, retorno);
      // cancelarNFSe fills in no date, so the one read from the note before the request is used
      // for the save.
      retorno.dataCancelamento = dataCancelamento;
    } else {
      std::string resposta =
          c_.Manager.Post("/ManagerAPIWeb/nfe/cancela", {{"ChaveNota", chave},
                                                         {"Justificativa", justificativa},
                                                         {"CNPJ", c_.Manager.Cnpj()},
                                                         {"Grupo", c_.Manager.Grupo()}});
      c_.Manager.validaException(resposta);
      validaRetornoCancelamento(resposta, chave, retorno, id);
    }
    // Cancelled at the authority: the database's cancellation and the note's
    // 'C' are saved together. Any other answer leaves the note in 'P'.
    if (retorno.situacao == "C") {
      // The note is saved first: if that transaction fails, the exception skips the SupplierPay
      // cancellation below.
      setarSituacaoNFeCancelada(chave, retorno.protocoloCancelamento, retorno.dataCancelamento, id);
      SupplierPay.cancelarFaturamentoSupplierPay(id);
    }
    c_.exibirLog("", clGreen);
  } catch (const EAbort&) {
    // An abort goes up without the error box. Other errors show the box and are raised again with
    // the same text, which Cancelar then writes to the log in red.
    throw;
  } catch (const std::exception& e) {
    MessageDlg(
        "Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em "
        "vermelho no campo \"Progresso\".",
        mtError, {mbOK});
    throw Exception(e.what());
  }
  c_.exibirLog(c_.Cancelamento.ultimaMensagem, clGreen);
}

// Makes a trial of the same cancellation that setarSituacaoNFeCancelada runs for real later.
void TNFeTransmissao::ensaiarCancelamentoBanco(double id, const std::string& dataCancelamento) {
  // The database refuses some cancellations (a settled title, a note
  // cancelled already); the authority must not cancel a note the database
  // will keep. The cancellation is run and undone before asking, so that its
  // refusal stops here; it is saved only with the authority's answer.
  TDatabase& banco = Banco();
  banco.StartTransaction();
  try {
    c_.cancelarNFeBanco(id, dataCancelamento);
  } catch (...) {
    // The transaction is closed before the refusal goes up, so that none is left open on the
    // shared connection.
    banco.Rollback();
    throw;
  }
  // Success is rolled back as well; nothing from the trial may remain, since the authority has not
  // answered yet.
  banco.Rollback();
}

// Identifies the note to the manager by city, series and number, with the note's id as
// IDIntegracao. Only the situation is filled into retorno, and the caller adds the date.
void TNFeTransmissao::cancelarNFSe(TQuery& nota, double id, TRetornoManager& retorno) {
  auto& nfse = dynamic_cast<TNFSeTransmissao&>(c_.operacoes(TTipoDocumentoEdoc::NFSe));
  const std::string resposta = c_.Manager.Post(
      "/ManagerAPIWeb/nfse/cancela", {{"NomeCidade", nfse.cidadeManager()},
                                      {"SerieRPS", nota.FieldByName("SERIE")->AsString()},
                                      {"NumRPS", nota.FieldByName("NUMERO_DOCUMENTO")->AsString()},
                                      {"IDIntegracao", FloatToStr(id)},
                                      {"CNPJ", c_.Manager.Cnpj()},
                                      {"Grupo", c_.Manager.Grupo()}});
  c_.Manager.validaException(resposta);
  // The municipality answers no consult: an accepted request is the
  // cancellation, dated when it was asked.
  retorno.situacao = "C";
  c_.Cancelamento.ultimaMensagem = "Cancelamento de NFSe feito com sucesso!";
}

// Takes only the message from the reply and gets the situation from a new consultation by key.
// With "|" as delimiter, "a|b|Evento aceito" loses "a|" and then "b|", leaving "Evento aceito". A
// reply with fewer than two delimiters leaves an empty message.
void TNFeTransmissao::validaRetornoCancelamento(const std::string& resposta,
                                                const std::string& chave, TRetornoManager& retorno,
                                                double id) {
  const std::string& d = c_.Manager.Delimitador();
  std::string resto = resposta;
  for (int campo = 0; campo < 2; ++campo) {
    size_t p = resto.find(d);
    resto = p == std::string::npos ? std::string() : resto.substr(p + d.size());
  }
  c_.Cancelamento.ultimaMensagem = Trim(resto);
  consultarNFe(chave, retorno, id);
}

// The recipient's XML is optional here: an ordinary failure yields an empty text so that a
// cancellation the authority has already accepted can still be saved. Only an abort goes up.
std::string TNFeTransmissao::buscarXMLCancelamentoDestinatario(const std::string& chave) {
  try {
    return TManagerEdoc::extraiXMLCancelamento(c_.Manager.Get(
        "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=" +
        CodificaURL(chave)));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    return {};
  }
}

// Also called from aplicarRetornoNFe when an answer shows the note as cancelled. The XML is
// fetched before the transaction opens, so no transaction waits on the manager.
void TNFeTransmissao::setarSituacaoNFeCancelada(const std::string& chave,
                                                const std::string& protocolo,
                                                const std::string& data, double id) {
  // An NFS-e has no recipient's cancellation event to fetch.
  const std::string xml =
      c_.abaNFSeAtiva() ? std::string() : buscarXMLCancelamentoDestinatario(chave);
  NaTransacao(Banco(), [&] {
    c_.cancelarNFeBanco(id, data);
    ComReplicacaoComoEstava([&] {
      HabilitaReplicacao();
      ExecutaSQL(kNotaCancelada, {{"XML_CANCELAMENTO", Variant(xml)},
                                  {"NUMERO_PROTOCOLO_CANCELAMENTO", Variant(protocolo)},
                                  {"DATA_CANCELAMENTO", Variant(data)},
                                  {"ID_NOTA", Variant(id)}});
    });
  });
}

}  // namespace vorta
