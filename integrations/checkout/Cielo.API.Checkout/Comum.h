#pragma once
// What the checkout client's operations share: the order as the frame reads
// it, the frame itself, and the writes each operation's record makes.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "integrations/checkout/CorvellaCheckout.API.Conn.h"
#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace vorta {

// The order of an operation (TPedido), its amounts in cents.
struct TPedidoCheckout {
  double SequencialPedido = 0;
  std::string NumeroPedido, IdLink, OrderNumberLink, Situacao, CartaoSituacao, IdApi;
  double TipoIntegracaoApi = 0;
  long long ValorTotal = 0, ValorEnviado = 0, ValorTotalNota = 0, Peso = 0;
  std::string DescricaoProdutos;
};

struct TDefinicaoOperacao {
  TDefinicaoOperacao(const char* recurso, const char* metodo) : Recurso(recurso), Metodo(metodo) {}
  const char* Recurso;
  const char* Metodo;  // "I", "U", "G", "D"
  bool AtualizaPercentual = false;
  bool VerificaVigencia = false;
  // "" when the operation may go on, else its reason.
  std::function<std::string(const TPedidoCheckout&)> Checa;
  std::function<std::string(const TPedidoCheckout&)> Parametro;
  std::function<std::string(const TPedidoCheckout&)> Json;
  // Records the answer; raises its reason.
  std::function<void(TCorvellaCheckoutConn&, const TPedidoCheckout&, const std::string&)> Grava;
  // The answer is not asked when this says the work is done ("OK").
  std::function<bool(TCorvellaCheckoutConn&, const TPedidoCheckout&)> JaFeito;
};

// The frame of every operation; never raises.
std::string ExecutaOperacaoCheckout(const std::string& AIdPedido, std::string& AJsonRetorno,
                                    const TDefinicaoOperacao& Operacao);

// One history row and the order's card fields, all or nothing, on the
// connector's connection. Null values keep nothing: the statement sets
// them as given.
struct THistoricoCartao {
  std::string Operacao;
  Variant DataEvento, Vigencia, Valor, Status, Bandeira, CodigoAutorizacao, Link;
};
void GravaHistoricoCartao(TCorvellaCheckoutConn& Conexao, double Pedido,
                          const THistoricoCartao& Historico);

// The payment words of the checkout as the card state's codes (0: none).
int RetornaCodigoStatus(const std::string& Status);
// A member of the checkout's answer; raises "Resposta da API sem ..." when
// the answer lacks it. The answer parsed, or "Resposta da API inválida.".
const nlohmann::ordered_json& MembroCheckout(const nlohmann::ordered_json& Objeto,
                                             const char* Nome);
nlohmann::ordered_json LeRespostaCheckout(const std::string& Texto);
// An ISO 8601 date of the checkout (UTC when it says nothing) as local time;
// Null when it is no date.
Variant DataCheckout(const std::string& Texto);
// Over the order's history rows of a link ('A'), the latest validity (the
// order's delivery day when it has none) is not before the database's now.
bool PreAutorizacaoVigente(TCorvellaCheckoutConn& Conexao, double Pedido);
// Runs the writes on the connector's connection, all or nothing.
void NaConexaoCheckout(TCorvellaCheckoutConn& Conexao, const std::function<void()>& Escrita);
void ExecutaCheckout(TCorvellaCheckoutConn& Conexao, const char* Sql,
                     const std::vector<std::pair<std::string, Variant>>& Valores);
// Now on the connector's database clock.
TDateTime AgoraCheckout(TCorvellaCheckoutConn& Conexao);

}  // namespace vorta
