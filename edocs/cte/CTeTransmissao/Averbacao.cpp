// The cargo-insurance endorsement of the CT-e handled by the console, and of
// the cancelled ones whose endorsement is still to be cancelled.
#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "edocs/cte/U_AverbacaoSeguroATM.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Cancelled CT-e whose endorsement is still pending cancellation, within the
// insurer's days for retrying.
const char* const kPendentesAverbacao = R"sql(
SELECT C.ID_CTE
  FROM VORTA_FIS.CTE C, VORTA_FIS.CTE_SEGURO CS, VORTA_FIS.SEGURADORA S
 WHERE C.SITUACAO = 'C'
   AND CS.ID_CTE_SEGURO = (SELECT MIN(X.ID_CTE_SEGURO) FROM VORTA_FIS.CTE_SEGURO X
                            WHERE X.ID_CTE = C.ID_CTE
                              AND X.RESPONSAVEL_SEGURO = 4
                              AND NVL(X.SITUACAO_AVERBACAO, 'P') = 'P'
                              AND X.XML_RETORNO_AVERBACAO IS NOT NULL)
   AND S.ID_SEGURADORA = CS.ID_SEGURADORA
   AND NVL(S.BO_ENVIAR_AVERBACAO_PENDENTE, 0) = 1
   AND ABS(TRUNC(SYSDATE) - TRUNC(C.DATA_EMISSAO)) <= NVL(S.NUMERO_DIA_ENVIO, 0)
 ORDER BY C.ID_CTE
)sql";

// Puts the CT-e's insurance rows back to pending after a refused request. A null situation counts
// as 'P', and a row already at 'C' is final and stays. XML_RETORNO_AVERBACAO is left alone on
// purpose: a cancelled CT-e whose row went from 'A' to 'P' still has that XML, which is what
// kPendentesAverbacao looks for when it picks rows to retry.
const char* const kAverbacaoPendente = R"sql(
UPDATE VORTA_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = 'P'
 WHERE ID_CTE = :ID_CTE AND RESPONSAVEL_SEGURO = 4 AND NVL(SITUACAO_AVERBACAO, 'P') <> 'C'
)sql";

// A reply of the insurer's test mode is kept apart: the CT-e is not insured
// by it and is sent again on the next run.
const char* const kAverbacaoTeste = R"sql(
UPDATE VORTA_FIS.CTE_SEGURO
   SET SITUACAO_AVERBACAO = 'T', XML_RETORNO_AVERBACAO = :XML
 WHERE ID_CTE = :ID_CTE AND RESPONSAVEL_SEGURO = 4 AND NVL(SITUACAO_AVERBACAO, 'P') <> 'C'
)sql";

// A test-mode reply to a cancellation withdraws only a test endorsement; a
// real one is still to be cancelled (pending, so the next runs retry it).
const char* const kTesteCancelado = R"sql(
UPDATE VORTA_FIS.CTE_SEGURO
   SET XML_RETORNO_CANCELAMENTO = :XML, SITUACAO_AVERBACAO = 'C'
 WHERE ID_CTE = :ID_CTE AND RESPONSAVEL_SEGURO = 4 AND SITUACAO_AVERBACAO = 'T'
)sql";

// Also turns a 'T' row into a real endorsement, replacing the XML of the test reply. A null
// :DATA_HORA falls back to the database's clock. A row at 'C' is not reopened.
const char* const kAverbado = R"sql(
UPDATE VORTA_FIS.CTE_SEGURO
   SET ORIGEM_AVERBACAO = 'A',
       XML_RETORNO_AVERBACAO = :XML,
       NUMERO_AVERBACAO = :NUMERO,
       USUARIO_AVERBACAO = USER,
       DATA_AVERBACAO = NVL(TO_DATE(:DATA_HORA, 'DD/MM/YYYY HH24:MI:SS'), SYSDATE),
       SITUACAO_AVERBACAO = 'A'
 WHERE ID_CTE = :ID_CTE AND RESPONSAVEL_SEGURO = 4 AND NVL(SITUACAO_AVERBACAO, 'P') <> 'C'
)sql";

// Copies the number to the trip order the CT-e came from, for the insurers the CT-e itself has. A
// CT-e without a trip order matches nothing here, and that is no error.
const char* const kViagemPedidoAverbado = R"sql(
UPDATE VORTA_FIS.CTE_VIAGEM_PEDIDO_SEGURO
   SET NUMERO_AVERBACAO = :NUMERO
 WHERE ID_CTE_VIAGEM_PEDIDO IN (SELECT C.ID_CTE_VIAGEM_PEDIDO FROM VORTA_FIS.CTE C
                                 WHERE C.ID_CTE = :ID_CTE)
   AND ID_SEGURADORA IN (SELECT CS.ID_SEGURADORA FROM VORTA_FIS.CTE_SEGURO CS
                          WHERE CS.ID_CTE = :ID_CTE)
)sql";

// The first insurance of an MDF-e carrying the CT-e that does not list the
// number yet.
const char* const kMDFeSemAverbacao = R"sql(
SELECT MIN(MS.ID_MDFE_SEGURO) ID_MDFE_SEGURO
  FROM VORTA_FIS.MDFE_DOCUMENTO MD, VORTA_FIS.MDFE_SEGURO MS
 WHERE MS.ID_MDFE = MD.ID_MDFE
   AND MD.ID_CTE = :ID_CTE
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIS.MDFE_SEGURO_AVERBACAO MA
                    WHERE MA.ID_MDFE_SEGURO = MS.ID_MDFE_SEGURO
                      AND MA.NUMERO_AVERBACAO = :NUMERO)
)sql";

// The table gets one row per number and MDF-e insurance. The NOT EXISTS of kMDFeSemAverbacao keeps
// a repeated endorsement from adding the number to the same insurance twice, so run that query
// first.
const char* const kInsereAverbacao = R"sql(
INSERT INTO VORTA_FIS.MDFE_SEGURO_AVERBACAO (ID_MDFE_SEGURO_AVERBACAO, ID_MDFE_SEGURO,
                                             NUMERO_AVERBACAO)
VALUES (VORTA_FIS.SQ_MDFE_SEGURO_AVERBACAO.NEXTVAL, :ID_MDFE_SEGURO, :NUMERO)
)sql";

// Closes the insurance rows for good: the other updates of CTE_SEGURO in this group skip a row at
// 'C' or ask for 'T'. XML_RETORNO_AVERBACAO stays, so the endorsement's reply can still be read
// beside the cancellation's.
const char* const kCanceladoAverbacao = R"sql(
UPDATE VORTA_FIS.CTE_SEGURO
   SET XML_RETORNO_CANCELAMENTO = :XML,
       NUMERO_AVERBACAO = :NUMERO,
       USUARIO_CANCELAMENTO = USER,
       DATA_CANCELAMENTO = NVL(TO_DATE(:DATA_HORA, 'DD/MM/YYYY HH24:MI:SS'), SYSDATE),
       SITUACAO_AVERBACAO = 'C'
 WHERE ID_CTE = :ID_CTE AND RESPONSAVEL_SEGURO = 4 AND NVL(SITUACAO_AVERBACAO, 'P') <> 'C'
)sql";

// Removes one row at most, the one with the lowest id. When no MDF-e of the CT-e lists the number,
// MIN gives null, the equality fails and nothing is deleted.
const char* const kExcluiAverbacao = R"sql(
DELETE FROM VORTA_FIS.MDFE_SEGURO_AVERBACAO
 WHERE ID_MDFE_SEGURO_AVERBACAO =
       (SELECT MIN(MA.ID_MDFE_SEGURO_AVERBACAO)
          FROM VORTA_FIS.MDFE_SEGURO_AVERBACAO MA, VORTA_FIS.MDFE_SEGURO MS,
               VORTA_FIS.MDFE_DOCUMENTO MD
         WHERE MS.ID_MDFE_SEGURO = MA.ID_MDFE_SEGURO
           AND MD.ID_MDFE = MS.ID_MDFE
           AND MD.ID_CTE = :ID_CTE
           AND MA.NUMERO_AVERBACAO = :NUMERO)
)sql";

TDatabase& Banco() { return *DataModule_Library->Database1; }

}  // namespace

void TCTeTransmissao::btnAverbarSeguroClick(TObject*) {
  // Refused before the log is cleared, so the messages of the previous run stay on the screen.
  if (c_.FSemControle) {
    MessageDlg(
        "Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem "
        "Controle.",
        mtWarning, {mbOK});
    return;
  }
  c_.limparLog();
  c_.exibirLog("Iniciando processo de Averbação Seguro CTe...");
  try {
    processarAverbacaoSeguro(*selecionarCTe());
  } catch (const std::exception&) {
    // What went wrong is in the log already.
  }
}

// Two passes: the CT-e handed in, then the cancelled ones whose endorsement is still to be
// cancelled. The cancellation of CT-e runs it too, so a freshly cancelled CT-e goes through the
// same path as the button.
void TCTeTransmissao::processarAverbacaoSeguro(TQuery& lista) {
  try {
    // An empty list saves the status request, but the pending cancellations below are still worked
    // through.
    if (!lista.IsEmpty()) consultarStatusCTe();
    averbarListaCTe(lista);
    averbarListaCTe(*selecionarCTeAverbacaoPendente());
    remarcarSelecaoCTe(lista);
  } catch (const EAbort&) {
    // EAbort goes on to the caller without a log line. Other standard exceptions end here as a red
    // line, so a caller can't tell from the return that the run was cut short.
    remarcarSelecaoCTe(lista);
    throw;
  } catch (const std::exception& e) {
    remarcarSelecaoCTe(lista);
    c_.exibirLog(e.what(), clRed);
  }
}

TQuery* TCTeTransmissao::selecionarCTeAverbacaoPendente() {
  Owned<TQuery> pendentes = AbreQuery(kPendentesAverbacao);
  // The slot is emptied first, or ids of an earlier selection would be mixed with the pending
  // ones.
  LimpaClausulaIn(1);
  for (pendentes->First(); !pendentes->Eof(); pendentes->Next())
    InsereClausulaIn(1, pendentes->FieldByName("ID_CTE")->Value());
  // The dataset has to be closed and opened again to read the new ids. It is the one shared by the
  // selection, so rows a caller was walking through in it are gone after this call.
  Q_CTeSelecionado->Close();
  Q_CTeSelecionado->Open();
  return Q_CTeSelecionado;
}

void TCTeTransmissao::averbarListaCTe(TQuery& lista) {
  // The ids first: the pending list reopens the same dataset.
  struct Item {
    double id;
    std::string situacao, numero;
  };
  std::vector<Item> itens;
  for (lista.First(); !lista.Eof(); lista.Next())
    itens.push_back({ValorOuZero(lista.FieldByName("ID_CTE")->Value()),
                     lista.FieldByName("SITUACAO")->AsString(),
                     lista.FieldByName("NUMERO_DOCUMENTO")->AsString()});
  // One CT-e at a time: ask the insurer, log, store the reply. The request is made outside the
  // transaction that stores it, and what was stored for earlier CT-e stays if a later request
  // raises.
  for (const Item& item : itens) {
    // Only an authorised CT-e has a document to endorse, and only a
    // cancelled one an endorsement to cancel.
    const bool cancelamento = item.situacao == "C";
    // For example, 'D', 'P' and 'G' are passed over without a log line, 'A' asks for an
    // endorsement and 'C' for a cancellation.
    if (!cancelamento && item.situacao != "A") continue;
    const std::string status = cancelamento ? "Cancelamento Averbação" : "Averbado";
    const TXMLAverbacao r = AverbarCTe(cancelamento, item.id);
    // 0 is accepted, 1 is an error and 2 is accepted in test mode. Another value leaves neither a
    // log line nor a change in the database.
    switch (r.tipoRetorno) {
      case 0:
        c_.exibirLog("");
        c_.exibirLog("Averbação Seguro. CTe " + r.NumDoc + " " + status +
                         " com Sucesso! Protocolo Averbação: " + r.ProtocoloAverbacao,
                     clGreen);
        gravarRetornoAverbacao(r, cancelamento, item.id);
        break;
      case 1:
        c_.exibirLog("");
        c_.exibirLog("Averbação Seguro. CTe " + item.numero + ". Erro: " + r.CodigoErro + " | " +
                         r.DescCompletaErro,
                     clRed);
        gravarRetornoAverbacao(r, cancelamento, item.id);
        break;
      case 2:
        c_.exibirLog("");
        // Logged in red although the insurer accepted it, because after a test reply the CT-e is
        // still without a real endorsement, or its real endorsement is still in force.
        c_.exibirLog("Averbação Seguro. CTe " + r.NumDoc +
                         (cancelamento ? " " + status +
                                             " aceito pela seguradora em modo de teste, sem "
                                             "cancelar a averbação! Protocolo de teste: "
                                       : std::string(" aceito pela seguradora em modo de teste, "
                                                     "sem averbação! Protocolo de teste: ")) +
                         r.ProtocoloAverbacao,
                     clRed);
        gravarRetornoAverbacao(r, cancelamento, item.id);
        break;
      default:
        break;
    }
  }
}

void TCTeTransmissao::gravarRetornoAverbacao(const TXMLAverbacao& r, bool cancelamento, double id) {
  const Variant cte(id);
  const Variant numero(r.ProtocoloAverbacao);
  // Joins date and time with one blank to fit the DD/MM/YYYY HH24:MI:SS mask of the updates.
  // Without a date the time is ignored too.
  const std::string dataHora = Trim(r.DataAverbacao).empty()
                                   ? std::string()
                                   : Trim(r.DataAverbacao) + " " + Trim(r.HoraAverbacao);
  // An empty text becomes a null parameter, which makes the NVL in the updates take SYSDATE.
  const Variant quando = dataHora.empty() ? Variant() : Variant(dataHora);
  // One transaction for the whole reply: the number on the insurance, on the trip order and on the
  // MDF-e is written together or not at all.
  NaTransacao(Banco(), [&] {
    if (r.tipoRetorno == 2 && !cancelamento) {
      ExecutaSQL(kAverbacaoTeste, {{"XML", Variant(r.XML)}, {"ID_CTE", cte}});
    } else if (r.tipoRetorno == 2) {
      // The order matters. This moves the 'T' rows to 'C', and the next update skips 'C', so just
      // the real endorsements become pending. The other way round, a 'T' row would turn into 'P'
      // first and the test cancellation would find nothing to close.
      ExecutaSQL(kTesteCancelado, {{"XML", Variant(r.XML)}, {"ID_CTE", cte}});
      ExecutaSQL(kAverbacaoPendente, {{"ID_CTE", cte}});
    } else if (r.tipoRetorno != 0 && r.tipoRetorno != 2) {
      // Reached for an error reply, of an endorsement as well as of a cancellation. The error's
      // XML is not stored.
      ExecutaSQL(kAverbacaoPendente, {{"ID_CTE", cte}});
    } else if (!cancelamento) {
      ExecutaSQL(
          kAverbado,
          {{"XML", Variant(r.XML)}, {"NUMERO", numero}, {"DATA_HORA", quando}, {"ID_CTE", cte}});
      ExecutaSQL(kViagemPedidoAverbado, {{"NUMERO", numero}, {"ID_CTE", cte}});
      // The query selects a MIN without grouping, so it gives one row even when nothing matches.
      // The null test below is what tells that no MDF-e insurance needs the number.
      Owned<TQuery> mdfe = AbreQuery(kMDFeSemAverbacao, {{"ID_CTE", cte}, {"NUMERO", numero}});
      if (!mdfe->IsEmpty() && !mdfe->FieldByName("ID_MDFE_SEGURO")->IsNull())
        ExecutaSQL(
            kInsereAverbacao,
            {{"ID_MDFE_SEGURO", mdfe->FieldByName("ID_MDFE_SEGURO")->Value()}, {"NUMERO", numero}});
    } else {
      // Both statements use the number from the cancellation's reply: it is written on the
      // insurance and then used to find the MDF-e row to remove.
      ExecutaSQL(
          kCanceladoAverbacao,
          {{"XML", Variant(r.XML)}, {"NUMERO", numero}, {"DATA_HORA", quando}, {"ID_CTE", cte}});
      ExecutaSQL(kExcluiAverbacao, {{"ID_CTE", cte}, {"NUMERO", numero}});
    }
  });
}

}  // namespace vorta
