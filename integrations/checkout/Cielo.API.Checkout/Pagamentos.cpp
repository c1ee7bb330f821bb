// The payment made through the order's link, read by the link or by the
// checkout order number; its capture when the order is invoiced and its
// void when the order is cancelled.
#include <nlohmann/json.hpp>

#include "frame/RotinasCodificacao.h"
#include "frame/RotinasTextoNumero.h"
#include "integrations/RotinasIntegracao.h"
#include "integrations/checkout/Cielo.API.Checkout.h"
#include "integrations/checkout/Cielo.API.Checkout/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

using JsonPagamentos = nlohmann::ordered_json;

// TDateTime counts in days, so 360 hours divided by 24 gives 15.0, which is added straight to a
// date's Value.
constexpr double kQuinzeDiasPagamentos = 360.0 / 24.0;

// Yields 1 while the latest validity among the order's 'A' steps has not passed, else 0. A step
// without a validity counts with the order's delivery date. An order with no 'A' step gives a null
// MAX, the comparison is then not true, and the count is 0.
const char* const kSqlVigencia = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND (SELECT MAX(NVL(H.VIGENCIA_AUTORIZACAO, P.DATA_ENTREGA))
          FROM VORTA_VEN.HISTORICO_TRANSACAO_CARTAO H
         WHERE H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
           AND H.OPERACAO = 'A') >= SYSDATE
)sql";

// The order's latest card step.
const char* const kSqlUltimaOperacao = R"sql(
SELECT H.OPERACAO
  FROM VORTA_VEN.HISTORICO_TRANSACAO_CARTAO H
 WHERE H.ID_HISTORICO_TRANSACAO_CARTAO = (SELECT MAX(H2.ID_HISTORICO_TRANSACAO_CARTAO)
                                            FROM VORTA_VEN.HISTORICO_TRANSACAO_CARTAO H2
                                           WHERE H2.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
)sql";

// Run before the order's update in GravaConsultaIDLink and paired with kSqlReplicacaoDesliga after
// the history row. Statements added to that block belong between the two.
const char* const kSqlReplicacaoLiga = R"sql(
BEGIN VORTA.PKG_RPL.ENABLE_REPLICATION_MODE; END;
)sql";

const char* const kSqlReplicacaoDesliga = R"sql(
BEGIN VORTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;
)sql";

// A null ORDER_NUMBER_LINK keeps the number already stored, so an answer without one does not
// erase it.
const char* const kSqlGravaPagamentoLink = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET ORDER_NUMBER_LINK = NVL(:ORDER_NUMBER_LINK, ORDER_NUMBER_LINK), SITUACAO = :SITUACAO,
       CARTAO_SITUACAO = :CARTAO_SITUACAO, DATA_ALTERACAO = SYSDATE
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Touches the row only when the state changes. The NVL matters because in Oracle a null compared
// with <> is never true, and an order with no card state yet would otherwise be skipped. The
// parameter stands twice in the text and is bound once by name.
const char* const kSqlGravaCartao = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET CARTAO_SITUACAO = :CARTAO_SITUACAO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NVL(CARTAO_SITUACAO, ' ') <> :CARTAO_SITUACAO
)sql";

// Amounts and statuses can come as a JSON number or as text, and both forms are taken here.
// Anything else, null included, counts as 0.
double NumeroPagamentos(const JsonPagamentos& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) return TextoParaValor(v.get<std::string>(), 0);
  return 0;
}

// The key is tested with contains first because operator[] on a const JSON object requires the key
// to exist. An absent or null member gives empty text, and a value that is not a string gives its
// JSON form, so the number 7 becomes "7".
std::string TextoPagamentos(const JsonPagamentos& o, const char* nome) {
  if (!o.is_object() || !o.contains(nome) || o[nome].is_null()) return {};
  return o[nome].is_string() ? o[nome].get<std::string>() : o[nome].dump();
}

// Called first by the functions that store an answer, so a blank one raises before it is parsed or
// anything is written.
void Vazia(const std::string& resposta) {
  if (Trim(resposta).empty()) throw Exception("Retorno da API vazio. Por favor verifique.");
}

// The codes worth storing. Codes 1 and 6, shown on the history screen as pending and not
// finalised, are left out together with unknown codes, so a query made while the payment is still
// open changes nothing.
bool Registrado(int codigo) {
  return codigo == 2 || codigo == 3 || codigo == 4 || codigo == 5 || codigo == 7 || codigo == 8;
}

// The card state a payment's code leaves.
std::string CartaoDoCodigo(int codigo) {
  // The callers pass only codes accepted by Registrado, so the final "C" stands for 4, 5 and 8.
  // Without that filter a pending payment would also come out as "C".
  return codigo == 3 ? "R" : (codigo == 2 || codigo == 7) ? "A" : "C";
}

// Stores the answer of the query by link: the order's number, its situation and card state, and
// one history row. It works on the first order listed, and nothing is written unless that order's
// payment has a code accepted by Registrado.
void GravaConsultaIDLink(TCorvellaCheckoutConn& c, const TPedidoCheckout& p,
                         const std::string& resposta) {
  Vazia(resposta);
  const JsonPagamentos j = LeRespostaCheckout(resposta);
  const JsonPagamentos& pedidos = MembroCheckout(j, "orders");
  // A link nobody has paid through yet lists no orders. That is a normal answer, not an error, and
  // it also keeps at(0) from raising.
  if (pedidos.empty()) return;
  const JsonPagamentos& primeiro = pedidos.at(0);
  const JsonPagamentos& pagamento = MembroCheckout(primeiro, "payment");
  const int codigo = RetornaCodigoStatus(TextoPagamentos(pagamento, "status"));
  if (!Registrado(codigo)) return;
  const std::string numero = TextoPagamentos(primeiro, "orderNumber");
  // Read once before the writes, and the base for the 15 days of validity below.
  const TDateTime agora = AgoraCheckout(c);
  NaConexaoCheckout(c, [&] {
    ExecutaCheckout(c, kSqlReplicacaoLiga, {});
    // An empty number is bound as null so that the stored one stays. Codes 2 and 7 set both states
    // to "A". Code 3 sets the order to "C" but the card to "R", and 4, 5 and 8 set both to "C".
    ExecutaCheckout(c, kSqlGravaPagamentoLink,
                    {{"ORDER_NUMBER_LINK", numero.empty() ? Variant() : Variant(numero)},
                     {"SITUACAO", Variant(std::string(codigo == 2 || codigo == 7 ? "A" : "C"))},
                     {"CARTAO_SITUACAO", Variant(CartaoDoCodigo(codigo))},
                     {"SEQUENCIAL_PEDIDO", Variant(p.SequencialPedido)}});
    // The row's kind is 'P' for a paid or authorised payment and 'C' for the rest. The price
    // arrives in cents, so "19990" is stored as 199.90. The validity runs from now, not from the
    // payment's creation date.
    GravaHistoricoCartao(
        c, p.SequencialPedido,
        {codigo == 2 || codigo == 7 ? "P" : "C",
         DataCheckout(TextoPagamentos(pagamento, "createdDate")),
         Variant(TDateTime(agora.Value + kQuinzeDiasPagamentos)),
         Variant(NumeroPagamentos(pagamento.value("price", JsonPagamentos(0))) / 100),
         Variant(codigo), Variant(), Variant(), Variant()});
    ExecutaCheckout(c, kSqlReplicacaoDesliga, {});
  });
}

// Stores the answer of the query by order number. Unlike GravaConsultaIDLink it changes only the
// order's card state, leaving SITUACAO and the link number alone, and its history row also carries
// the card brand and the authorisation code.
void GravaConsultaOrderNumber(TCorvellaCheckoutConn& c, const TPedidoCheckout& p,
                              const std::string& resposta) {
  Vazia(resposta);
  const JsonPagamentos j = LeRespostaCheckout(resposta);
  const JsonPagamentos& itens = MembroCheckout(MembroCheckout(j, "cart"), "items");
  // The amount is the unit price of the cart's first item. It stays 0 when the cart has no items,
  // and the history row is written all the same.
  double preco = 0;
  if (itens.is_array() && !itens.empty())
    preco = NumeroPagamentos(itens[0].value("unitPrice", JsonPagamentos("0")));
  const JsonPagamentos& pagamento = MembroCheckout(j, "payment");
  const int codigo = RetornaCodigoStatus(TextoPagamentos(pagamento, "status"));
  if (!Registrado(codigo)) return;
  // Kept as a Variant because the finish date may be null, and the validity must then be null too
  // instead of being counted from zero.
  const Variant fim = DataCheckout(TextoPagamentos(pagamento, "finishedDate"));
  NaConexaoCheckout(c, [&] {
    ExecutaCheckout(c, kSqlGravaCartao,
                    {{"CARTAO_SITUACAO", Variant(CartaoDoCodigo(codigo))},
                     {"SEQUENCIAL_PEDIDO", Variant(p.SequencialPedido)}});
    // Kind 'F' marks a read that found the payment paid or authorised. The validity is the finish
    // date plus 15 days, so a payment finished on 1 March is valid until 16 March at the same
    // hour.
    GravaHistoricoCartao(
        c, p.SequencialPedido,
        {codigo == 2 || codigo == 7 ? "F" : "C",
         DataCheckout(TextoPagamentos(pagamento, "createdDate")),
         fim.IsNull() ? Variant() : Variant(TDateTime(fim.AsFloat() + kQuinzeDiasPagamentos)),
         Variant(preco / 100), Variant(codigo), Variant(TextoPagamentos(pagamento, "brand")),
         Variant(TextoPagamentos(pagamento, "authorizationCode")), Variant()});
  });
}

// GravaRetornoTransacao: kind 'U' a capture, 'D' a void.
void GravaRetornoTransacao(TCorvellaCheckoutConn& c, const TPedidoCheckout& p,
                           const std::string& resposta, char tipo) {
  Vazia(resposta);
  // A missing or non-numeric status becomes 0, which passes the switch below and then stops at the
  // range test without a write.
  const int status =
      static_cast<int>(NumeroPagamentos(MembroCheckout(LeRespostaCheckout(resposta), "status")));
  // A capture goes on only when the status gives no reason against it, as with 2 and 7. The raise
  // comes before the writes, so a refused capture leaves the card state and the history as they
  // were.
  if (tipo == 'U') {
    const char* motivo = nullptr;
    switch (status) {
      case 1:
      case 6:
        motivo = "Transação em processamento";
        break;
      case 3:
        motivo = "Transação não autorizada";
        break;
      case 4:
        motivo = "Transação expirada";
        break;
      case 5:
        motivo = "Transação cancelada pelo logista";
        break;
      case 8:
        motivo = "Transação cancelada pelo cliente";
        break;
      default:
        break;
    }
    if (motivo) throw Exception(std::string("Erro ao capturar a transação: ") + motivo);
  }
  // Codes outside 1 to 8 are not recorded: neither the order nor the history is touched, and no
  // error is raised.
  if (status < 1 || status > 8) return;
  const TDateTime agora = AgoraCheckout(c);
  NaConexaoCheckout(c, [&] {
    ExecutaCheckout(c, kSqlGravaCartao,
                    {{"CARTAO_SITUACAO", Variant(std::string(tipo == 'U' ? "A" : "C"))},
                     {"SEQUENCIAL_PEDIDO", Variant(p.SequencialPedido)}});
    // Kind 'V' is what CapturarTransacao later looks for to know that the capture was done, so the
    // two must change together. The invoiced total is held in cents: 12345 is stored as 123.45.
    GravaHistoricoCartao(
        c, p.SequencialPedido,
        {tipo == 'U' ? "V" : "C", Variant(agora), Variant(), Variant(p.ValorTotalNota / 100.0),
         Variant(status), Variant(), Variant(), Variant()});
  });
}

// The amount check of a capture or a void: refused when more was invoiced
// than sent, the invoiced part asked when less.
std::string ValoresPagamentos(const TPedidoCheckout& p) {
  // With 10000 sent, a note of 12000 is refused, while one of 8000 passes and Caminho then asks
  // for that part only.
  if (p.ValorEnviado < p.ValorTotalNota)
    return "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de "
           "Crédito, Verifique.";
  // Empty text means no objection, the convention shared by the Checa functions below.
  return {};
}

// Builds the path after the service's address. Equal amounts send no amount, and a smaller note
// adds its own in cents: 10000 sent and 8000 invoiced end in "?amount=8000". Only the order number
// is URL-encoded, since the action and the query string must keep their "/" and "?".
std::string Caminho(const TPedidoCheckout& p, const char* acao) {
  std::string r = CodificaURL(Trim(p.OrderNumberLink)) + acao;
  if (p.ValorEnviado != p.ValorTotalNota) r += "?amount=" + std::to_string(p.ValorTotalNota);
  return r;
}

}  // namespace

// A COUNT without GROUP BY gives exactly one row, even for an unknown order, so QTDE is read
// without an IsEmpty test.
bool PreAutorizacaoVigente(TCorvellaCheckoutConn& Conexao, double Pedido) {
  Owned<TQuery> q =
      AbreQueryNaConexao(Conexao.Conexao(), kSqlVigencia, {{"SEQUENCIAL_PEDIDO", Variant(Pedido)}});
  return q->FieldByName("QTDE")->AsFloat() > 0;
}

std::string TCieloCheckout::ConsultarPagamentoIDLink(const std::string& AIdPedido,
                                                     std::string& AJsonRetorno) {
  TDefinicaoOperacao op("ConsultarPagamentoIDLink", "G");
  // Lets RequestJson answer an empty 404 with the expired payment once the authorisation has
  // lapsed. That answer has the shape GravaConsultaIDLink reads, and its empty orderNumber leaves
  // the stored one in place.
  op.VerificaVigencia = true;
  op.Checa = [](const TPedidoCheckout& p) -> std::string {
    return Trim(p.IdLink).empty() ? "ID Link Checkout Cielo não localizado, Verifique." : "";
  };
  op.Parametro = [](const TPedidoCheckout& p) -> std::string {
    return CodificaURL(Trim(p.IdLink)) + "/payments";
  };
  op.Grava = GravaConsultaIDLink;
  return ExecutaOperacaoCheckout(AIdPedido, AJsonRetorno, op);
}

std::string TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const std::string& AIdPedido,
                                                                  std::string& AJsonRetorno) {
  TDefinicaoOperacao op("ConsultarPagamentoCheckoutOrderNumber", "G");
  // Needs the number that GravaConsultaIDLink stores, so an order whose link has never been read
  // with a registered payment is turned away here.
  op.Checa = [](const TPedidoCheckout& p) -> std::string {
    return p.OrderNumberLink.empty() ? "Order Number Link não gerado para o pedido, Verifique."
                                     : "";
  };
  op.Parametro = [](const TPedidoCheckout& p) -> std::string {
    return CodificaURL(Trim(p.OrderNumberLink));
  };
  op.Grava = GravaConsultaOrderNumber;
  return ExecutaOperacaoCheckout(AIdPedido, AJsonRetorno, op);
}

std::string TCieloCheckout::CapturarTransacao(const std::string& AIdPedido,
                                              std::string& AJsonRetorno) {
  TDefinicaoOperacao op("CapturarTransacao", "U");
  op.Checa = ValoresPagamentos;
  // A payment is captured once: the order's other notes, or a note
  // resolved again, find it done.
  op.JaFeito = [](TCorvellaCheckoutConn& c, const TPedidoCheckout& p) {
    // Looks only at the step with the highest id, and 'V' is the kind a recorded capture leaves.
    // An order without steps gives no row, hence the IsEmpty test before the field is read.
    Owned<TQuery> q = AbreQueryNaConexao(c.Conexao(), kSqlUltimaOperacao,
                                         {{"SEQUENCIAL_PEDIDO", Variant(p.SequencialPedido)}});
    return !q->IsEmpty() && q->FieldByName("OPERACAO")->AsString() == "V";
  };
  op.Parametro = [](const TPedidoCheckout& p) -> std::string { return Caminho(p, "/capture"); };
  op.Grava = [](TCorvellaCheckoutConn& c, const TPedidoCheckout& p, const std::string& r) {
    GravaRetornoTransacao(c, p, r, 'U');
  };
  return ExecutaOperacaoCheckout(AIdPedido, AJsonRetorno, op);
}

std::string TCieloCheckout::CancelarTransacao(const std::string& AIdPedido,
                                              std::string& AJsonRetorno) {
  TDefinicaoOperacao op("CancelarTransacao", "U");
  op.Checa = [](const TPedidoCheckout& p) -> std::string {
    // "C" is the state a recorded void leaves, so a second void is refused before the amounts are
    // compared.
    if (p.CartaoSituacao == "C")
      return "A Transação já está cancelado no sistema Cielo, Verifique.";
    return ValoresPagamentos(p);
  };
  op.Parametro = [](const TPedidoCheckout& p) -> std::string { return Caminho(p, "/void"); };
  op.Grava = [](TCorvellaCheckoutConn& c, const TPedidoCheckout& p, const std::string& r) {
    GravaRetornoTransacao(c, p, r, 'D');
  };
  return ExecutaOperacaoCheckout(AIdPedido, AJsonRetorno, op);
}

}  // namespace vorta
