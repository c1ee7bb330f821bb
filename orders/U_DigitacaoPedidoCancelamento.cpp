#include "orders/U_DigitacaoPedidoCancelamento.h"

#include "frame/BotoesToolBar.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "integrations/checkout/Cielo.API.Checkout.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kSqlMotivos = R"sql(
SELECT 0 SEQUENCIAL_MOTIVO_CANCELAMENTO, ' ' DESCRICAO FROM DUAL
UNION ALL
SELECT SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO
  FROM VORTA_VEN.MOTIVO_CANCELAMENTO
 WHERE SEQUENCIAL_MOTIVO_CANCELAMENTO <> 1
 ORDER BY 1
)sql";

constexpr const char* kSqlCartaoPedido = R"sql(
SELECT P.ID_LINK, P.ORDER_NUMBER_LINK, P.CARTAO_SITUACAO, E.TIPO, E.TIPO_INTEGRACAO_API
  FROM VORTA_VEN.PEDIDO P, VORTA_FIN.ESPECIE_COBRANCA E
 WHERE E.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

constexpr const char* kSqlCancelaPedido = R"sql(
 BEGIN /*PRG# 0263*/
   vorta_ven.pkg_pedido.cancelar(:sequencial_pedido, :data, :sequencial_motivo );
   COMMIT;
 END;
)sql";

}  // namespace

TF_DigitacaoPedidoCancelamento::TF_DigitacaoPedidoCancelamento(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Motivo Cancelamento Pedido";
  btnConfirmar =
      BotaoToolBar(this, ToolBar1, "btnConfirmar", "&Confirmar", "Confirmar o Cancelamento");
  btnConfirmar->OnClick = [this](TObject* s) { btnConfirmarClick(s); };
  B_Sair->Hint = "Fechar tela";
  Q_Motivo = QueryDaTela(this, "Q_Motivo", kSqlMotivos);
  DS_Motivo = FonteDe(this, "DS_Motivo", Q_Motivo);
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", this);
  DBLookupComboBox1->ListSource = DS_Motivo;
  DBLookupComboBox1->KeyField = "SEQUENCIAL_MOTIVO_CANCELAMENTO";
  DBLookupComboBox1->ListField = "DESCRICAO";
  Q_Pedido = QueryDaTela(this, "Q_Pedido", kSqlCartaoPedido);
}

void TF_DigitacaoPedidoCancelamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Q_Motivo->Close();
  Q_Motivo->Open();
  DBLookupComboBox1->SetKeyValue(Variant(0));
}

bool TF_DigitacaoPedidoCancelamento::cancelaPagamentoCartao(const std::string& Pedido) {
  auto leCartao = [&] {
    Q_Pedido->Close();
    Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO").SetValue(Variant(StrToFloat(Pedido)));
    Q_Pedido->Open();
  };
  leCartao();
  if (Q_Pedido->IsEmpty() || Q_Pedido->FieldByName("TIPO")->AsString() != "CT") return true;
  // A card payment integrated otherwise is undone by hand at the operator.
  if (ValorOuZero(Q_Pedido->FieldByName("TIPO_INTEGRACAO_API")->Value()) != 1) return false;
  if (Trim(Q_Pedido->FieldByName("ID_LINK")->AsString()).empty()) return true;
  // Each step is a call to the checkout service; none runs inside a
  // transaction. A step that fails stops the cancellation: an order must not
  // be cancelled while its client's card stays charged or its link payable.
  auto passo = [&Pedido](const char* nome, auto operacao) {
    TCieloCheckout checkout;
    std::string retorno;
    const std::string resultado = (checkout.*operacao)(Pedido, retorno);
    if (resultado != "OK")
      throw Exception(std::string("Erro cancelamento Cielo") + nome + " \r" + resultado);
    return retorno;
  };
  if (Trim(Q_Pedido->FieldByName("ORDER_NUMBER_LINK")->AsString()).empty()) {
    Q_Pedido->Close();
    passo(" (ConsultarPagamentoIDLink)", &TCieloCheckout::ConsultarPagamentoIDLink);
    // What the checkout said of the payment is kept with the order.
    leCartao();
  }
  // Only a charge the card still holds is voided: a payment that is pending,
  // expired, denied, cancelled or charged back holds none, and one voided by
  // an earlier attempt (whose link then stayed) is not voided twice.
  const std::string numero = Trim(Q_Pedido->FieldByName("ORDER_NUMBER_LINK")->AsString());
  const std::string cartao = Q_Pedido->FieldByName("CARTAO_SITUACAO")->AsString();
  Q_Pedido->Close();
  if (!numero.empty() && cartao != "C" && cartao != "R")
    passo(" (CancelarTransacao)", &TCieloCheckout::CancelarTransacao);
  passo("(ExcluirLinkPagamento)", &TCieloCheckout::ExcluirLinkPagamento);
  return true;
}

void TF_DigitacaoPedidoCancelamento::btnConfirmarClick(TObject*) {
  const Variant motivo = DBLookupComboBox1->KeyValue();
  if (motivo.IsNull() || ValorOuZero(motivo) == 0)
    Recusa("É Necessário Informar o Motivo de Cancelamento!");
  if (cancelaPagamentoCartao(FormatFloat("0", pedido))) {
    auto q = NovaQuery(kSqlCancelaPedido);
    q->ParamByName("sequencial_pedido").SetValue(Variant(pedido));
    q->ParamByName("data").SetValue(Variant(DataHoraServidor()));
    q->ParamByName("sequencial_motivo").SetValue(motivo);
    q->ExecSQL();
  }
  Close();
}

}  // namespace vorta
