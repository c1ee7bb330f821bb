// Undoing the invoicing of the selected notes of a shipment: their orders go
// back to be invoiced again and the notes disappear.
#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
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
          "Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja "
          "continuar?",
          mtConfirmation, {mbYes, mbNo}) != mrYes)
    Abort();

  struct Linha {
    Variant romaneio, pedido;
  };
  std::vector<Linha> linhas;
  for (romaneio.First(); !romaneio.Eof(); romaneio.Next())
    if (romaneio.FieldByName("SEL")->AsString() == "1")
      linhas.push_back({romaneio.FieldByName("SEQUENCIAL_ROMANEIO")->Value(),
                        romaneio.FieldByName("SEQUENCIAL_PEDIDO")->Value()});

  c_.habilitarBotoes(false);
  try {
    NaTransacao(*DataModule_Library->Database1, [&] {
      for (const Linha& l : linhas) {
        // The reclassification webhook of a shipment with reclassified goods
        // must go with the undo; its sender is not part of this library yet.
        if (c_.romaneioPossuiItemReclassificado(ValorOuZero(l.romaneio)))
          TelaIndisponivel("TReclassificacao");
        ExecutaSQL(kDesfazerFaturamento,
                   {{"SEQ_ROMANEIO", l.romaneio}, {"SEQUENCIAL_PEDIDO", l.pedido}});
      }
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
