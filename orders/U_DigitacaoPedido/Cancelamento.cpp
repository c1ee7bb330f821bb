// Cancelling the current order, moving it to another company, and the
// stock balance beside the list.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoCancelamento.h"
#include "orders/U_DigitacaoPedidoConsultaSaldo.h"
#include "orders/U_DigitacaoPedidoMover.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// One row here is enough to refuse the cancelling; its bulletin number goes into the message.
constexpr const char* kSqlBoletimDoPedido = R"sql(
SELECT ID_BOLETIM_OCORRENCIA_DEV
  FROM VORTA_VEN.BOLETIM_PEDIDO_REFATURADO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// A note without a status is read as ' ' and so counts as active; a plain comparison with null
// would leave it out. COUNT returns a row even with no notes, so the caller reads QTDE without
// testing for an empty result.
constexpr const char* kSqlNotasAtivas = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NVL(SITUACAO, ' ') <> 'C'
)sql";

constexpr const char* kSqlRetornoRoteirizador = R"sql(
SELECT ID_RETORNO_ROTEIRIZADOR, ID_RETORNO_ROTEIRIZADOR_PEDIDO
  FROM VORTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// The order as it stands now: the list is not reloaded after a move, so
// its row may still show an order the move has cancelled since.
constexpr const char* kSqlSituacaoPedido = R"sql(
SELECT SITUACAO, SEQUENCIAL_ROMANEIO, FECHADO
  FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// For the messages: a null gives an empty text, and a key such as 1234.0 is written "1234",
// without decimals.
std::string Numero(const Variant& v) { return v.IsNull() ? "" : FormatFloat("0", v.AsFloat()); }

}  // namespace

// Checks from the cheapest to the final step: confirmation, bulletin link, active notes, then
// Cancela_Pedido. The flow relies on Recusa not returning, as nothing after it tests the outcome
// again.
void TF_DigitacaoPedido::B_CancelaClick(TObject*) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  if (MessageDlg("Deseja cancelar o pedido selecionado ?", mtConfirmation, {mbYes, mbNo}, 0) !=
      mrYes)
    return;
  const Variant sequencial = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  auto boletim = AbreQuery(kSqlBoletimDoPedido, {{"SEQUENCIAL_PEDIDO", sequencial}});
  if (!boletim->IsEmpty())
    Recusa("Não é possivel Cancelar o Pedido " + Numero(sequencial) +
           ", ele esta vinculado ao Boletim de Ocorrencia " +
           Numero(boletim->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value()));
  // Only an invoiced order is asked about twice. With active notes it stops at the warning; with
  // all of them cancelled, or none, a second confirmation follows.
  if (MainTable->FieldByName("CONDICAO_PEDIDO")->AsString() == "FATURADO") {
    auto notas = AbreQuery(kSqlNotasAtivas, {{"SEQUENCIAL_PEDIDO", sequencial}});
    if (ValorOuZero(notas->FieldByName("QTDE")->Value()) > 0) {
      MessageDlg("É necessário cancelar a(s) nota(s) referente(s) a este pedido! ", mtWarning,
                 {mbOK}, 0);
      return;
    }
    if (MessageDlg("Confirma o cancelamento do pedido?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
      return;
  }
  // If the user declines the routing question, Cancela_Pedido aborts and the list is not reopened.
  // Otherwise it is reopened whatever was chosen in the dialog, because the dialog's result is not
  // read.
  Cancela_Pedido(sequencial.AsFloat());
  ReabreDataSet(MainTable);
}

void TF_DigitacaoPedido::verificaPedidoTemRoteirizador(const Variant& codigoEmpresa, double pedido,
                                                       TRetornoPedido& retorno) {
  // Reset first, so an order without a routing row returns with default values and not with those
  // of an earlier call.
  retorno = TRetornoPedido{};
  auto q = AbreQuery(kSqlRetornoRoteirizador,
                     {{"CODIGO_EMPRESA", codigoEmpresa}, {"SEQUENCIAL_PEDIDO", Variant(pedido)}});
  if (q->IsEmpty()) return;
  retorno.idRoteirizador =
      static_cast<int>(ValorOuZero(q->FieldByName("ID_RETORNO_ROTEIRIZADOR")->Value()));
  retorno.idRoteirizadorPedido =
      static_cast<int>(ValorOuZero(q->FieldByName("ID_RETORNO_ROTEIRIZADOR_PEDIDO")->Value()));
}

// The company comes from the list's current row while the order comes as an argument, so the
// caller must stand on the row of the same order.
void TF_DigitacaoPedido::Cancela_Pedido(double pedido) {
  TRetornoPedido retorno;
  verificaPedidoTemRoteirizador(MainTable->FieldByName("CODIGO_EMPRESA")->Value(), pedido, retorno);
  // The question is only asked when a routing was found; idRoteirizador 0 goes straight to the
  // dialog. Abort leaves by exception and ends the caller's click too.
  if (retorno.idRoteirizador > 0 &&
      MessageDlg("O pedido que está tentando cancelar está vinculado ao roteirizador " +
                     std::to_string(retorno.idRoteirizador) +
                     ", deseja realmente cancelar o pedido?",
                 mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
    Abort();
  Owned<TF_DigitacaoPedidoCancelamento> dialogo(
      make<TF_DigitacaoPedidoCancelamento>(&Application(), "F_DigitacaoPedidoCancelamento"));
  dialogo->pedido = pedido;
  dialogo->ShowModal();
}

// Judges the order by its stored state and opens the move dialog only if it has no shipment, is
// not cancelled and is closed.
void TF_DigitacaoPedido::B_MoverPedidoClick(TObject*) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  auto gravado =
      AbreQuery(kSqlSituacaoPedido,
                {{"SEQUENCIAL_PEDIDO", MainTable->FieldByName("SEQUENCIAL_PEDIDO")->Value()}});
  // A row the database no longer holds is judged as the list shows it.
  TDataSet* pedido = gravado->IsEmpty() ? static_cast<TDataSet*>(MainTable) : gravado.get();
  const Variant romaneio = pedido->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  if (ValorOuZero(romaneio) > 0)
    Recusa("Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio " +
           Numero(romaneio) + "! Por favor verifique.");
  // The two sources name the state differently: the list has the text CONDICAO_PEDIDO, while the
  // query brings only the SITUACAO code. The test therefore follows the source chosen above.
  if (gravado->IsEmpty() ? MainTable->FieldByName("CONDICAO_PEDIDO")->AsString() == "CANCELADO"
                         : gravado->FieldByName("SITUACAO")->AsString() == "C")
    Recusa(
        "Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique.");
  // A null FECHADO counts as 0, so an order that was never closed is refused as open.
  if (ValorOuZero(pedido->FieldByName("FECHADO")->Value()) == 0)
    Recusa(
        "Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique.");
  Owned<TF_DigitacaoPedidoMover> dialogo(
      make<TF_DigitacaoPedidoMover>(&Application(), "F_DigitacaoPedidoMover"));
  // Set before ShowModal, as the dialog works on this list while it is open. The dialog is owned
  // here and ends with the method, so it cannot outlive the pointer.
  dialogo->Lista = this;
  dialogo->ShowModal();
}

void TF_DigitacaoPedido::B_EstoqueClick(TObject*) {
  Owned<TF_DigitacaoPedidoConsultaSaldo> saldo(
      make<TF_DigitacaoPedidoConsultaSaldo>(&Application(), "F_DigitacaoPedidoConsultaSaldo"));
  saldo->Lista = this;
  saldo->ShowModal();
}

}  // namespace vorta
