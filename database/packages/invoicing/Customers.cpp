// The client's name and credit, payable and receivable titles, and the
// small lookups the invoicing screens make in SQL.
#include <cmath>
#include <string>

#include "database/packages/invoicing/StandIns.h"
#include "platform/core/DateTime.h"
#include "platform/db/oracle/Functions.h"

namespace vorta::invoicing {

namespace {

using oracle::NumberText;

// ---- statements -------------------------------------------------------------------

constexpr const char* kSqlEmpresaPermitida = R"sql(
SELECT COUNT(*) FROM VORTA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

constexpr const char* kSqlLimiteCredito = R"sql(
SELECT LIMITE_CREDITO FROM VORTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE
)sql";

// Receivable titles of the client not yet settled.
constexpr const char* kSqlDebitoCliente = R"sql(
SELECT SUM(NVL(VALOR, 0))
  FROM VORTA_FIN.TITULO_RECEBER
 WHERE CODIGO_CLIENTE = :CLIENTE
   AND DATA_BAIXA IS NULL
   AND NVL(SITUACAO, 'A') <> 'C'
)sql";

// Orders of the client not invoiced yet ("E" and "A"), at their ordered
// quantity and price.
constexpr const char* kSqlPedidosPendentes = R"sql(
SELECT SUM(NVL(IP.QUANTIDADE, 0) * NVL(IP.VALOR_UNITARIO, 0))
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ITEM_PEDIDO IP
 WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND P.CODIGO_CLIENTE = :CLIENTE
   AND P.SITUACAO IN ('E', 'A')
)sql";

constexpr const char* kSqlInsereHistoricoCredito = R"sql(
INSERT INTO VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL
  (ID_HISTORICO_LIMITE_CREDITO, CODIGO_CLIENTE, CODIGO_EMPRESA, DATA_ATUALIZACAO,
   VALOR_CREDITO_TOTAL, VALOR_DEBITO_FINANCEIRO, VALOR_DEBITO_PEDIDOS_PENDENTES,
   VALOR_DEBITO_TOTAL, VALOR_DISPONIVEL, OBSERVACAO_ATUALIZACAO, SITUACAO_ATUALIZACAO)
VALUES
  (VORTA_VEN.SQ_HISTORICO_LIMITE_CREDITO_RPL.NEXTVAL, :CLIENTE, :EMPRESA, SYSDATE,
   :CREDITO, :DEBITO, :PENDENTES,
   :TOTAL, :DISPONIVEL, 'LIMITE ATUALIZADO', 1)
)sql";

// The client's names and which one the company shows.
constexpr const char* kSqlNomesDoCliente = R"sql(
SELECT C.RAZAO_SOCIAL, C.NOME_FANTAZIA, P.TIPO_NOME_CLIENTE
  FROM VORTA_FIN.CLIENTE C, VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA (+) = :EMPRESA
   AND C.CODIGO_CLIENTE = :CLIENTE
)sql";

constexpr const char* kSqlVencimentoLiberado = R"sql(
SELECT 1
  FROM VORTA_FIN.LIBERACAO_VENCIMENTO_PAGAR
 WHERE CODIGO_EMPRESA = :EMPRESA
   AND CODIGO_FORNECEDOR = :FORNECEDOR
   AND NUMERO_TITULO = :TITULO
   AND USUARIO_LIBERADO = :USUARIO
   AND TRUNC(DATA_VENCIMENTO) = :VENCIMENTO
)sql";

constexpr const char* kSqlContasFilhas = R"sql(
SELECT COUNT(*) FROM VORTA_FIS.CONTA_CONTABIL WHERE ID_CONTA_PAI = :C
)sql";

double ClientCredit(Connection& c, const Variant& cliente) {
  return One(c, kSqlLimiteCredito, {{"CLIENTE", cliente}}).AsFloat();
}

double ClientDebt(Connection& c, const Variant& cliente) {
  return One(c, kSqlDebitoCliente, {{"CLIENTE", cliente}}).AsFloat();
}

double PendingOrders(Connection& c, const Variant& cliente) {
  return One(c, kSqlPedidosPendentes, {{"CLIENTE", cliente}}).AsFloat();
}

std::string Digits(const std::string& text) {
  std::string digits;
  for (char ch : text)
    if (ch >= '0' && ch <= '9') digits += ch;
  return digits;
}

}  // namespace

// The trade name unless the company shows the corporate one ("R") or the
// client has no trade name.
Variant ClientName(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "RETORNA_NOME_CLIENTE");
  Records rows =
      Rows(c, kSqlNomesDoCliente, {{"CLIENTE", args[0].Value}, {"EMPRESA", args[1].Value}});
  if (rows.empty()) return Variant();
  const Record r = rows.front();
  if (r["TIPO_NOME_CLIENTE"].AsString() == "R" || r["NOME_FANTAZIA"].AsString().empty())
    return r["RAZAO_SOCIAL"];
  return r["NOME_FANTAZIA"];
}

Variant ClientCreditLimit(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "LIMITE_CREDITO");
  return Variant(ClientCredit(c, args[0].Value));
}

Variant ClientDebtValue(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VALOR_DEBITO");
  return Variant(ClientDebt(c, args[0].Value));
}

Variant ClientPendingOrders(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "PEDIDOS_PENDENTES");
  return Variant(PendingOrders(c, args[0].Value));
}

// Writes the client's credit as computed now as its latest replicated row
// and answers 1 in P_ATUALIZOU.
void RefreshCreditHistory(Connection& c, Args& args) {
  CheckArity(args, 3, 3, "ATUALIZA_HIST_CREDITO_CLIENTE");
  const Variant& cliente = args[0].Value;
  const double credito = ClientCredit(c, cliente);
  const double debito = ClientDebt(c, cliente);
  const double pendentes = PendingOrders(c, cliente);
  Exec(c, kSqlInsereHistoricoCredito,
       {{"CLIENTE", cliente},
        {"EMPRESA", args[1].Value},
        {"CREDITO", Variant(credito)},
        {"DEBITO", Variant(debito)},
        {"PENDENTES", Variant(pendentes)},
        {"TOTAL", Variant(debito + pendentes)},
        {"DISPONIVEL", Variant(credito - debito - pendentes)}});
  args[2].Value = Variant(1);
}

// 1 when the user was released to pay the title on that due date, else 0.
Variant PayableDueDateReleased(Connection& c, Args& args) {
  CheckArity(args, 5, 5, "LIBERACAOVENCIMENTOPAGAR");
  if (args[4].Value.IsNull()) return Variant(0);
  Records rows = Rows(c, kSqlVencimentoLiberado,
                      {{"EMPRESA", args[0].Value},
                       {"FORNECEDOR", args[1].Value},
                       {"TITULO", Variant(args[2].Value.AsString())},
                       {"USUARIO", Variant(args[3].Value.AsString())},
                       {"VENCIMENTO", Variant(TDateTime(std::floor(args[4].Value.AsFloat())))}});
  return Variant(rows.empty() ? 0 : 1);
}

constexpr const char* kSqlSufixoParcela = R"sql(
SELECT SEPARADOR_SUFIXO_PARCELA, FORMATO_SUFIXO_PARCELA FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

// Title number, separator and instalment; a format of zeros pads the
// instalment to its length ("00": 1 -> "01"). Without a separator (and a
// format) the company's instalment suffix rule gives them, "-" when it has
// none.
Variant ReceivableTitleNumber(Connection& c, Args& args) {
  CheckArity(args, 5, 5, "FORMATANUMEROTITULORECEBER");
  std::string numero = args[1].Value.AsString();
  if (numero.empty()) return Variant();
  if (args[2].Value.IsNull()) return Variant(numero);
  std::string parcela = NumberText(args[2].Value.AsFloat());
  std::string separador = args[3].Value.IsNull() ? std::string() : args[3].Value.AsString();
  std::string formato = args[4].Value.IsNull() ? std::string() : args[4].Value.AsString();
  if (separador.empty()) {
    Records sufixo = Rows(c, kSqlSufixoParcela, {{"EMPRESA", args[0].Value}});
    separador = "-";
    if (!sufixo.empty()) {
      if (!sufixo.front()["SEPARADOR_SUFIXO_PARCELA"].IsNull())
        separador = sufixo.front()["SEPARADOR_SUFIXO_PARCELA"].AsString();
      if (formato.empty() && !sufixo.front()["FORMATO_SUFIXO_PARCELA"].IsNull())
        formato = sufixo.front()["FORMATO_SUFIXO_PARCELA"].AsString();
    }
  }
  if (!formato.empty() && formato.find_first_not_of('0') == std::string::npos &&
      parcela.size() < formato.size())
    parcela.insert(0, formato.size() - parcela.size(), '0');
  return Variant(numero + separador + parcela);
}

// 1 when the company is one the session's user may work in.
Variant CompanyAllowed(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "PERMISSAO_EMPRESA");
  if (args[0].Value.IsNull()) return Variant(0);
  return Variant(One(c, kSqlEmpresaPermitida, {{"EMPRESA", args[0].Value}}).AsFloat() > 0 ? 1 : 0);
}

Variant DigitsOnly(Connection&, Args& args) {
  CheckArity(args, 1, 1, "SO_NUMERO");
  if (args[0].Value.IsNull()) return Variant();
  std::string digits = Digits(args[0].Value.AsString());
  return digits.empty() ? Variant() : Variant(digits);
}

// 1 when some account of the chart hangs under the account, else 0.
Variant AccountHasChildren(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "POSSUI_FILHOS");
  return Variant(One(c, kSqlContasFilhas, {{"C", args[0].Value}}).AsFloat() > 0 ? 1.0 : 0.0);
}

}  // namespace vorta::invoicing
