// Undoing the invoicing of the selected notes of a shipment: their orders go
// back to be invoiced again and the notes disappear, one romaneio at a time:
// the retained ICMS-ST its notes drew on goes back to its incoming notes,
// and its reclassification webhook is told last, all in the romaneio's own
// transaction.
#include <algorithm>
#include <vector>

#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "integrations/webhooks/Webhooks.API.Conn.h"
#include "integrations/webhooks/Webhooks.API.Reclassificacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"

namespace vorta {

namespace {

// Selected notes that may not be undone: not in entry, not of an invoiced
// order, and not a re-delivery.
const char* const kBloqueiaDesfazer = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD
 WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND NS.ID_NOTA_FISCAL (+) = NF.ID_NOTA_FISCAL
   AND PD.SEQUENCIAL_PEDIDO (+) = NS.SEQUENCIAL_PEDIDO
   AND NF.SITUACAO <> 'D'
   AND NVL(NS.SEQUENCIAL_PEDIDO_FATURADO, 0) <= 0
   AND NVL(PD.REENTREGA, 0) <> 1
)sql";

const char* const kDesfazerFaturamento = R"sql(
BEGIN
  VORTA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:SEQ_ROMANEIO, :SEQUENCIAL_PEDIDO);
END;
)sql";

// The outgoing note's control rows with the quantity of their material on
// the incoming note they drew on.
const char* const kControlesDaNota = R"sql(
SELECT C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL,
       (SELECT SUM(I.QUANTIDADE) FROM VORTA_MAT.ITEM_ENTRADA I
         WHERE I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA
           AND I.CODIGO_MATERIAL = C.CODIGO_MATERIAL) QUANTIDADE
  FROM VORTA_VEN.CONTROLE_ICMSST_RETIDO C
 WHERE C.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA
 ORDER BY C.ID_CONTROLE_ICMSST_RETIDO
)sql";

// What the other outgoing notes used of an incoming note's material, and the
// first of their rows.
const char* const kUtilizadasOutrasNotas = R"sql(
SELECT MIN(C.ID_CONTROLE_ICMSST_RETIDO) ID_CONTROLE_ICMSST_RETIDO,
       NVL(SUM(C.UNIDADES_UTILIZADAS), 0) UTILIZADAS
  FROM VORTA_VEN.CONTROLE_ICMSST_RETIDO C
 WHERE C.SEQUENCIAL_NOTA_ENTRADA = :NOTA_ENTRADA
   AND C.CODIGO_MATERIAL = :MATERIAL
   AND C.SEQUENCIAL_NOTA_SAIDA <> :NOTA_SAIDA
)sql";

const char* const kDisponiveis = R"sql(
UPDATE VORTA_VEN.CONTROLE_ICMSST_RETIDO
   SET UNIDADES_DISPONIVEIS = :DISPONIVEIS
 WHERE ID_CONTROLE_ICMSST_RETIDO = :ID_CONTROLE
)sql";

const char* const kExcluiControles = R"sql(
DELETE VORTA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA
)sql";

}  // namespace

void TNFeTransmissao::verificaSelecaoFaturamento(TQuery& selecao) {
  if (selecao.IsEmpty()) Recusa("Selecione uma nota para prosseguir!");
  Owned<TQuery> bloqueadas = AbreQuery(kBloqueiaDesfazer);
  if (ValorOuZero(bloqueadas->FieldByName("QUANTIDADE")->Value()) > 0)
    Recusa("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!");
}

void TNFeTransmissao::desfazerFaturamento() {
  TQuery& selecao = *c_.selecionarNFe();
  verificaSelecaoFaturamento(selecao);
  if (MessageDlg("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    Abort();
  TQuery& romaneio = *c_.Q_Romaneio;
  const int reentregas =
      romaneio.IsEmpty() ? 0 : romaneio.FieldByName("QTDE_REENTREGA")->AsInteger();
  if (reentregas > 0 && reentregas != c_.V_QtdeReentradaSelecionado &&
      MessageDlg(
          "Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?",
          mtConfirmation, {mbYes, mbNo}) != mrYes)
    Abort();

  struct Linha {
    Variant romaneio, pedido;
    double notaSaida = 0;
    bool reentrega = false, controleICMSST = false;
  };
  std::vector<Linha> linhas;
  for (romaneio.First(); !romaneio.Eof(); romaneio.Next()) {
    if (romaneio.FieldByName("SEL")->AsString() != "1") continue;
    Linha l{romaneio.FieldByName("SEQUENCIAL_ROMANEIO")->Value(),
            romaneio.FieldByName("SEQUENCIAL_PEDIDO")->Value(),
            ValorOuZero(romaneio.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()),
            romaneio.FieldByName("REENTREGA")->AsString() == "Sim"};
    c_.Q_VerificaControle->Close();
    c_.Q_VerificaControle->Open();
    l.controleICMSST = !c_.Q_VerificaControle->IsEmpty();
    linhas.push_back(l);
  }

  c_.habilitarBotoes(false);
  try {
    // Each romaneio is one piece of work: its orders undone, then its
    // webhook told, and the two committed together before the next one
    // starts. The service hears of the undo only once the package has taken
    // it, so a refusal of the package tells it nothing. A refusal takes back
    // only the romaneio it refused and stops the undo, so what the service
    // was told of earlier stays undone here too; the refused romaneio and
    // those after it stay invoiced.
    std::vector<double> romaneios;
    for (const Linha& l : linhas)
      if (std::find(romaneios.begin(), romaneios.end(), ValorOuZero(l.romaneio)) == romaneios.end())
        romaneios.push_back(ValorOuZero(l.romaneio));
    for (const double numero : romaneios)
      NaTransacaoComLogWebhook(*DataModule_Library->Database1, [&] {
        for (const Linha& l : linhas) {
          if (ValorOuZero(l.romaneio) != numero) continue;
          ExecutaSQL(kDesfazerFaturamento,
                     {{"SEQ_ROMANEIO", l.romaneio}, {"SEQUENCIAL_PEDIDO", l.pedido}});
          if (l.reentrega || !l.controleICMSST) continue;
          const std::string nota = FloatToStr(l.notaSaida);
          restaurarSaldoICMSSTRetido(nota);
          excluirControleICMSSTRetido(nota);
        }
        enviarReclassificacaoWebhook(FloatToStr(numero), "D");
      });
  } catch (...) {
    c_.habilitarBotoes(true, true);
    c_.remarcarSelecao(&selecao);
    throw;
  }
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  c_.remarcarSelecao(&selecao);
  c_.habilitarBotoes(true);
}

}  // namespace vorta

namespace vorta {

void TNFeTransmissao::restaurarSaldoICMSSTRetido(const std::string& SequencialNotaSaida) {
  const Variant notaSaida(TextoParaValor(SequencialNotaSaida, 0));
  Owned<TQuery> controles = AbreQuery(kControlesDaNota, {{"NOTA_SAIDA", notaSaida}});
  if (controles->IsEmpty() ||
      ValorOuZero(controles->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()) <= 0)
    return;
  // Each row gives back to its own incoming note and material: what is left
  // of it once the other notes' use is taken, kept on the first of their rows.
  // The writes belong to the undo's transaction.
  for (controles->First(); !controles->Eof(); controles->Next()) {
    Owned<TQuery> outras =
        AbreQuery(kUtilizadasOutrasNotas,
                  {{"NOTA_ENTRADA", controles->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
                   {"MATERIAL", controles->FieldByName("CODIGO_MATERIAL")->Value()},
                   {"NOTA_SAIDA", notaSaida}});
    const Variant primeira = outras->FieldByName("ID_CONTROLE_ICMSST_RETIDO")->Value();
    const double restante = ValorOuZero(controles->FieldByName("QUANTIDADE")->Value()) -
                            ValorOuZero(outras->FieldByName("UTILIZADAS")->Value());
    if (primeira.IsNull() || restante <= 0) continue;
    ExecutaSQL(kDisponiveis, {{"DISPONIVEIS", Variant(restante)}, {"ID_CONTROLE", primeira}});
  }
}

void TNFeTransmissao::excluirControleICMSSTRetido(const std::string& SequencialNotaSaida) {
  ExecutaSQL(kExcluiControles, {{"NOTA_SAIDA", Variant(TextoParaValor(SequencialNotaSaida, 0))}});
}

// A step of the romaneio's undo transaction: a refusal takes that romaneio's
// undo back; the exchange's log row waits for the transaction's end.
void TNFeTransmissao::enviarReclassificacaoWebhook(const std::string& AId_Reclassificacao,
                                                   const std::string& AOperacao) {
  EnviaWebhookReclassificacao(AId_Reclassificacao, AOperacao, DataModule_Library->Database1);
}

}  // namespace vorta
