// The frame of every checkout operation: the order, its charge kind, the
// resource, the token, the request and the record.
#include <cmath>
#include <nlohmann/json.hpp>

#include "frame/Rotinas.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTransacao.h"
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

using Json = nlohmann::ordered_json;

// The block ends in its own commit, so it stays outside the transactions that NaConexaoCheckout
// opens.
const char* const kSqlAtualizaPercentual = R"sql(
begin vorta_ven.pkg_pedido.atualiza_perc_pre_autorizacao(:p_sequencial_pedido); commit; end;
)sql";

// The order of a charge kind, with what its card payment came to: the
// pre-authorised amount, the last amount sent (from the history) and what
// its receivables came to (the amount sent when it has none).
const char* const kSqlPedido = R"sql(
SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK, P.SITUACAO,
       P.CARTAO_SITUACAO, E.PREC_ACRESC_PRE_AUTORIZADO, E.TIPO_INTEGRACAO_API,
       E.ID_INTEGRACAO_API, E.ID_AUTO_TEXTO_INTEGRACAO,
       NVL(VORTA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(P.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,
       NVL((SELECT H.VALOR FROM VORTA_VEN.HISTORICO_TRANSACAO_CARTAO H
             WHERE H.ID_HISTORICO_TRANSACAO_CARTAO =
                   (SELECT MAX(H2.ID_HISTORICO_TRANSACAO_CARTAO)
                      FROM VORTA_VEN.HISTORICO_TRANSACAO_CARTAO H2
                     WHERE H2.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)), 0) VALOR_ENVIADO,
       (SELECT SUM(TR.VALOR)
          FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_FIN.TITULO_RECEBER TR
         WHERE RT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
           AND TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER) VALOR_TITULOS
  FROM VORTA_VEN.PEDIDO P, VORTA_FIN.ESPECIE_COBRANCA E
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
)sql";

// The order's items as its weight and its description count them: the
// weight or quantity each is sold by, and its value.
const char* const kSqlItensPedido = R"sql(
SELECT PR.DESCRICAO, NVL(I.EXPEDIDO, 0) EXPEDIDO, I.MODO_EMBARQUE, I.TIPO_UNIDADE_MEDIDA,
       NVL(I.QUANTIDADE, 0) QUANTIDADE, NVL(I.QUANTIDADE_PESO, 0) QUANTIDADE_PESO,
       NVL(I.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO, NVL(I.VALOR_UNITARIO, 0) VALOR_UNITARIO,
       NVL(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), NVL(PR.PESO_LIQUIDO, 0)) PESO_MEDIO,
       NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) UNIDADE_PESO
  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
 WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO
)sql";

// ValidaToken reads only VALIDADE_TOKEN from this row.
const char* const kSqlDadosAPI = R"sql(
SELECT ID_INTEGRACAO_API, NOME, TRIM(USUARIO) USUARIO, SENHA, TOKEN, VALIDADE_TOKEN
  FROM VORTA_MAT.INTEGRACAO_API
 WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API
)sql";

// Token and expiry are written by one statement, so the date ValidaToken tests belongs to the
// token stored beside it.
const char* const kSqlGravaToken = R"sql(
UPDATE VORTA_MAT.INTEGRACAO_API
   SET TOKEN = :TOKEN, VALIDADE_TOKEN = :VALIDADE_TOKEN
 WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API
)sql";

// The key comes from the sequence, and kSqlPedido takes the row with the greatest key as the last
// amount sent. The VALOR written here is therefore the next operation's ValorEnviado, and a Null
// one is read back as 0.
const char* const kSqlInsereHistorico = R"sql(
INSERT INTO VORTA_VEN.HISTORICO_TRANSACAO_CARTAO
  (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO,
   VIGENCIA_AUTORIZACAO, VALOR, STATUS, BANDEIRA, CODIGO_AUTORIZACAO, LINK_PREAUTORIZACAO)
VALUES
  (VORTA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :SEQUENCIAL_PEDIDO, :OPERACAO, SYSDATE,
   :DATA_EVENTO, :VIGENCIA_AUTORIZACAO, :VALOR, :STATUS, :BANDEIRA, :CODIGO_AUTORIZACAO,
   :LINK_PREAUTORIZACAO)
)sql";

const char* const kSqlAgora = R"sql(
SELECT SYSDATE AGORA FROM DUAL
)sql";

// Rounds instead of truncating, because a decimal amount is seldom exact in binary: 19.99 * 100
// comes out just under 1999, and a plain cast would give 1998 cents.
long long Centavos(double valor) { return std::llround(valor * 100); }

// The weight in kilograms "9G999D000" and the value "L999G999D00" of an
// item as the payment page shows them.
std::string Quilos(double valor) { return Trim(FormatFloat("#,##0.000", valor)); }
std::string Reais(double valor) { return "R$" + Trim(FormatFloat("#,##0.00", valor)); }

// Fills DescricaoProdutos and Peso, which the link's JSON sends. Three figures are worked out per
// item: the weight added to the total, the weight shown in the text and the quantity the unit
// price multiplies. For an unshipped item sold by unit, 10 units of 2.5 kg at 4.00 weigh 25 kg in
// both places and are worth 100.00 when priced by KG, or 40.00 otherwise.
void CarregaItens(TDatabase& conexao, TPedidoCheckout& p) {
  Owned<TQuery> q = AbreQueryNaConexao(conexao, kSqlItensPedido,
                                       {{"SEQUENCIAL_PEDIDO", Variant(p.SequencialPedido)}});
  double peso = 0;
  std::string descricao;
  for (q->First(); !q->Eof(); q->Next()) {
    auto n = [&](const char* c) { return q->FieldByName(c)->AsFloat(); };
    // Zero stands for "not filled in", since the query has already turned Null into 0; the second
    // figure is then used.
    auto ou = [](double a, double b) { return a != 0 ? a : b; };
    const bool expedido = n("EXPEDIDO") == 1;
    const bool unidade = q->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "U";
    const bool quilo = q->FieldByName("UNIDADE_PESO")->AsString() == "KG";
    const double qtde = n("QUANTIDADE"), pesoQtde = n("QUANTIDADE_PESO");
    const double porUnidade = qtde * n("PESO_MEDIO");
    double pesoItem, pesoDescricao, vendido;
    // A shipped item counts its recorded weight, falling back to its quantity. Before shipping,
    // units are converted through the average weight.
    if (expedido)
      pesoItem = ou(pesoQtde, qtde);
    else
      pesoItem = unidade ? porUnidade : qtde;
    // The text follows the recorded weight only for shipping mode "L", so it can differ from the
    // total. Ten shipped units averaging 2.5 kg with 26 kg recorded add 26 to the total, but show
    // 25 in any other mode.
    if (expedido && q->FieldByName("MODO_EMBARQUE")->AsString() == "L")
      pesoDescricao = ou(pesoQtde, qtde);
    else
      pesoDescricao = unidade ? porUnidade : qtde;
    // The price applies to kilograms or to units according to UNIDADE_PESO. A shipped unit item
    // not priced by KG uses the units shipped: 8 of 10 ordered are charged as 8, and a shipped
    // count of 0 falls back to the 10.
    if (expedido && unidade)
      vendido = quilo ? ou(pesoQtde, porUnidade) : ou(n("QUANTIDADE_EXPEDIDO"), qtde);
    else if (expedido)
      vendido = ou(pesoQtde, qtde);
    else if (unidade)
      vendido = quilo ? porUnidade : qtde;
    else
      vendido = qtde;
    peso += pesoItem;
    // Names are cut and then padded to the same 20 positions, so the weights line up from item to
    // item.
    std::string nome = Copy(q->FieldByName("DESCRICAO")->AsString(), 1, 20);
    while (Length(nome) < 20) nome += " ";
    // The value is rounded to whole cents for each item before it is formatted. Every item closes
    // with "|", and a comma precedes each one after the first.
    descricao += (descricao.empty() ? "" : ",") + nome + " - " + Quilos(pesoDescricao) + "(KG) - " +
                 Reais(Centavos(vendido * n("VALOR_UNITARIO")) / 100.0) + "|";
  }
  // The cut to 512 comes before the separators "|," shrink to "|", so the commas count towards the
  // limit and the final text can be shorter. A long order loses its last items, possibly in the
  // middle of one.
  descricao = Copy(descricao, 1, 512);
  p.DescricaoProdutos = StringReplace(descricao, "|,", "|", true, false);
  // Kilograms become thousandths, rounded once on the sum: 25.5 gives 25500.
  p.Peso = std::llround(peso * 1000);
}

// The order's pre-authorisation computed anew with its charge kind's
// surcharge (the block commits itself).
void AtualizaPercentualPreAutorizacao(TCorvellaCheckoutConn& conexao, double pedido) {
  ExecutaSQLNaConexao(conexao.Conexao(), kSqlAtualizaPercentual,
                      {{"p_sequencial_pedido", Variant(pedido)}});
}

// The token is renewed when it has expired, through the API's "Token"
// resource with its basic credentials; the new one is kept with the API.
void ValidaToken(TCorvellaCheckoutConn& conexao, const TPedidoCheckout& p) {
  Owned<TQuery> api =
      AbreQueryNaConexao(conexao.Conexao(), kSqlDadosAPI,
                         {{"ID_INTEGRACAO_API", Variant(TextoParaValor(p.IdApi, 0))}});
  // A missing row or a Null date counts as expired, as does a date equal to the present moment.
  // The clock is Now(), the same one the new expiry is computed from below.
  const TField* validade = api->FieldByName("VALIDADE_TOKEN");
  const bool vigente =
      !api->IsEmpty() && !validade->IsNull() && Now().Value < validade->AsDateTime().Value;
  api->Close();
  if (vigente) return;
  // GeraToken, on a connector of its own.
  try {
    TCorvellaCheckoutConn token;
    // Status starts at 0 so that a "Token" resource that is not enabled, which sends no request
    // and leaves the result at "OK", still fails the 2xx test below.
    int status = 0;
    std::string retorno, resultado = "OK";
    if (token.RecursoHabilitado(p.IdApi, "Token"))
      resultado = token.RequestJson(p.IdApi, "I", token.RetornaNomeServico(p.IdApi, "Token"), "",
                                    FormatFloat("0", p.SequencialPedido), "{}", "", status, retorno,
                                    "I", BASIC, false, true);
    if (resultado != "OK" || status < 200 || status > 299)
      throw Exception("Falha ao gerar o Token de Autenticação.");
    // Text that is not JSON, a missing member or an expires_in that is not a number raises here,
    // before anything is stored.
    const Json resposta = Json::parse(retorno);
    const std::string acesso = resposta.at("access_token").get<std::string>();
    const double segundos = resposta.at("expires_in").get<double>();
    (void)resposta.value("token_type", Json());
    // TDateTime counts days, hence the division by 86400 seconds: an expires_in of 3600 adds 1/24,
    // one hour.
    ExecutaSQLNaConexao(conexao.Conexao(), kSqlGravaToken,
                        {{"TOKEN", Variant(acesso)},
                         {"VALIDADE_TOKEN", Variant(TDateTime(Now().Value + segundos / 86400.0))},
                         {"ID_INTEGRACAO_API", Variant(TextoParaValor(p.IdApi, 0))}});
  } catch (const std::exception&) {
    // Whatever went wrong above, the caller gets this one reason; the frame returns it as the
    // operation's result and the request is not made.
    throw Exception("Falha ao gerar novo token.");
  }
}

}  // namespace

// Runs an operation in a fixed order: read the order, Checa, JaFeito, items, token, request,
// Grava. The early steps return their reason before anything is sent. Grava runs only on "OK", and
// what it raises becomes the returned text, so a reason other than "OK" can also come after the
// service has accepted the request.
std::string ExecutaOperacaoCheckout(const std::string& AIdPedido, std::string& AJsonRetorno,
                                    const TDefinicaoOperacao& op) {
  try {
    TCorvellaCheckoutConn conexao;
    const double sequencial = TextoParaValor(AIdPedido, 0);
    // Must come before the order is read, so that VALOR_TOTAL is fetched after the recalculation.
    if (op.AtualizaPercentual && !AIdPedido.empty() && AIdPedido != "0")
      AtualizaPercentualPreAutorizacao(conexao, sequencial);
    Owned<TQuery> q = AbreQueryNaConexao(conexao.Conexao(), kSqlPedido,
                                         {{"SEQUENCIAL_PEDIDO", Variant(sequencial)}});
    // The query joins the charge kind, so an order without a matching one also ends here.
    if (q->IsEmpty()) return "Pedido não foi encontrado, Verifique.";
    TPedidoCheckout p;
    auto t = [&](const char* c) { return q->FieldByName(c)->AsString(); };
    p.SequencialPedido = sequencial;
    p.NumeroPedido = FormatFloat("0", q->FieldByName("NUMERO_PEDIDO")->AsFloat());
    p.IdLink = t("ID_LINK");
    p.OrderNumberLink = t("ORDER_NUMBER_LINK");
    p.Situacao = t("SITUACAO");
    p.CartaoSituacao = t("CARTAO_SITUACAO");
    p.IdApi = FormatFloat("0", q->FieldByName("ID_INTEGRACAO_API")->AsFloat());
    p.TipoIntegracaoApi = ValorOuZero(q->FieldByName("TIPO_INTEGRACAO_API")->Value());
    // Amounts are held as whole cents from here on, so the operations can compare them exactly.
    p.ValorTotal = Centavos(q->FieldByName("VALOR_TOTAL")->AsFloat());
    p.ValorEnviado = Centavos(q->FieldByName("VALOR_ENVIADO")->AsFloat());
    // SUM over no rows is Null, which is different from a sum of 0. With 100.00 sent, no
    // receivables give 10000, while receivables of 80.00 give 8000.
    p.ValorTotalNota = q->FieldByName("VALOR_TITULOS")->IsNull()
                           ? p.ValorEnviado
                           : Centavos(q->FieldByName("VALOR_TITULOS")->AsFloat());
    q->Close();
    if (p.TipoIntegracaoApi != 1)
      return "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.";
    // A refusal comes before JaFeito, so an operation that may not go on never answers "OK" for
    // work already done.
    if (op.Checa)
      if (const std::string motivo = op.Checa(p); !motivo.empty()) return motivo;
    // Returns without calling Grava, so no new history row is added, and AJsonRetorno keeps what
    // the caller passed in.
    if (op.JaFeito && op.JaFeito(conexao, p)) return "OK";
    CarregaItens(conexao.Conexao(), p);

    std::string resultado = "OK";
    const bool habilitado = conexao.RecursoHabilitado(p.IdApi, op.Recurso);
    if (habilitado) {
      try {
        // Comes ahead of the request, which authenticates with OAUTH2 under the same API id.
        ValidaToken(conexao, p);
        int status = 0;
        // An operation without Json sends "{}" and one without Parametro sends an empty parameter.
        // The validity of the pre-authorisation is looked up only when the operation asks for it;
        // otherwise true is passed.
        resultado = conexao.RequestJson(
            p.IdApi, op.Metodo, conexao.RetornaNomeServico(p.IdApi, op.Recurso), op.Recurso,
            AIdPedido, op.Json ? op.Json(p) : "{}", op.Parametro ? op.Parametro(p) : "", status,
            AJsonRetorno, op.Metodo, OAUTH2, op.VerificaVigencia,
            op.VerificaVigencia ? PreAutorizacaoVigente(conexao, p.SequencialPedido) : true);
      } catch (const std::exception& e) {
        // A failure of the token, the body or the request becomes the result, so the record below
        // is skipped.
        resultado = e.what();
      }
    }
    // A resource the installation has switched off sends nothing: its
    // record works on an answer nobody gave, so a deleted link is forgotten
    // all the same, while a link, a payment, a capture or a void that never
    // reached the checkout is no success.
    if (!habilitado) AJsonRetorno.clear();
    if (resultado == "OK") op.Grava(conexao, p, AJsonRetorno);
    return resultado;
  } catch (const std::exception& e) {
    return e.what();
  }
}

// Writes the history row alone and opens no transaction. The caller updates the order's card
// fields and wraps both in NaConexaoCheckout, as GravaLinkPagamento does.
void GravaHistoricoCartao(TCorvellaCheckoutConn& Conexao, double Pedido,
                          const THistoricoCartao& h) {
  ExecutaSQLNaConexao(Conexao.Conexao(), kSqlInsereHistorico,
                      {{"SEQUENCIAL_PEDIDO", Variant(Pedido)},
                       {"OPERACAO", Variant(h.Operacao)},
                       {"DATA_EVENTO", h.DataEvento},
                       {"VIGENCIA_AUTORIZACAO", h.Vigencia},
                       {"VALOR", h.Valor},
                       {"STATUS", h.Status},
                       {"BANDEIRA", h.Bandeira},
                       {"CODIGO_AUTORIZACAO", h.CodigoAutorizacao},
                       {"LINK_PREAUTORIZACAO", h.Link}});
}

// Escrita has to write through this same Conexao, or its statements fall outside the transaction.
void NaConexaoCheckout(TCorvellaCheckoutConn& Conexao, const std::function<void()>& Escrita) {
  NaTransacao(Conexao.Conexao(), Escrita);
}

void ExecutaCheckout(TCorvellaCheckoutConn& Conexao, const char* Sql,
                     const std::vector<std::pair<std::string, Variant>>& Valores) {
  ExecutaSQLNaConexao(Conexao.Conexao(), Sql, Valores);
}

// SELECT from DUAL yields exactly one row, so there is no empty case to handle.
TDateTime AgoraCheckout(TCorvellaCheckoutConn& Conexao) {
  Owned<TQuery> q = AbreQueryNaConexao(Conexao.Conexao(), kSqlAgora, {});
  return q->FieldByName("AGORA")->AsDateTime();
}

// Accepts Portuguese and English words in any case and with outer blanks: " paid " gives 2.
// Cancelled and voided share code 5. The link record writes 1 and 5 directly, so these numbers
// must stay in step with it.
int RetornaCodigoStatus(const std::string& Status) {
  const std::string s = AnsiUpperCase(Trim(Status));
  if (s == "PENDENTE" || s == "PENDING") return 1;
  if (s == "PAGO" || s == "PAID") return 2;
  if (s == "NEGADO" || s == "DENIED") return 3;
  if (s == "EXPIRADO" || s == "EXPIRED") return 4;
  if (s == "CANCELADO" || s == "CANCELED" || s == "ANULADO" || s == "VOIDED") return 5;
  if (s == "NÃO FINALIZADO" || s == "NOT FINISHED") return 6;
  if (s == "AUTORIZADO" || s == "AUTHORIZED") return 7;
  if (s == "CHARGEBACK") return 8;
  return 0;
}

// The result refers into Objeto, which must outlive it. Presence is tested first because the const
// operator[] may not be used with an absent key. A member that is present but null passes.
const nlohmann::ordered_json& MembroCheckout(const nlohmann::ordered_json& Objeto,
                                             const char* Nome) {
  if (!Objeto.is_object() || !Objeto.contains(Nome))
    throw Exception(std::string("Resposta da API sem \"") + Nome + "\". Por favor verifique.");
  return Objeto[Nome];
}

// The parser is told not to raise, so bad or empty text comes back as a discarded value and gets
// this module's own message. Valid JSON that is not an object passes here and is refused by
// MembroCheckout.
nlohmann::ordered_json LeRespostaCheckout(const std::string& Texto) {
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(Texto, nullptr, false);
  if (j.is_discarded()) throw Exception("Resposta da API inválida. Por favor verifique.");
  return j;
}

Variant DataCheckout(const std::string& Texto) {
  TDateTime local;
  if (!LeDataIso(Texto, local, true)) return Variant();
  return Variant(local);
}

std::string TCieloCheckout::getCamposJsonString(const std::string& json, const std::string& value) {
  // Read as 7-bit text: a character outside it cannot be part of a name.
  std::string ascii = json;
  for (char& c : ascii)
    if (static_cast<unsigned char>(c) > 127) c = '?';
  return CampoJson(ascii, value);
}

}  // namespace vorta
