// The client's credit situation on the order detail and the three limits
// an order must respect: credit, per order and per day. A limit that cannot
// be read refuses the order: it is never taken as "no limit".
#include "finance/credito/U_Solicita_Alteracao_Limite_Credito.h"
#include "finance/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

// The client's credit as the database computes it now.
constexpr const char* kSqlCreditoCliente = R"sql(
SELECT /*PRG#270*/ X.*,
       X.VALOR_DEBITO_FINANCEIRO + X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DEBITO_TOTAL,
       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO
         - X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DISPONIVEL,
       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO
         - X.VALOR_DEBITO_PED_EXIBICAO VALOR_DISPONIVEL_EXIBICAO
  FROM (SELECT C.CODIGO_CLIENTE, C.UF, C.TIPO_PESSOA,
               UPPER(TRIM(REPLACE(REPLACE(REPLACE(C.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/',
                                  ''))) INSCRICAO_ESTADUAL,
               S.DESCRICAO DESCRICAO_SITUACAO,
               NVL(C.BLOQUEIO_LIMITE, 0) BLOQUEIO_LIMITE_CLIENTE,
               NVL(C.FORMA_ANALISE_CREDITO, 0) FORMA_ANALISE_CREDITO,
               NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,
               NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM VORTA_FIN.CLIENTE M
                     WHERE M.CGC = C.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,
               NVL(VORTA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0) VALOR_CREDITO_TOTAL,
               NVL(VORTA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE), 0)
                 * NVL((SELECT CP.TOLERANCIA FROM VORTA_VEN.CATEGORIA_PEDIDO CP
                         WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0)
                 / 100 VALOR_TOLERANCIA_CTG,
               NVL(VORTA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE), 0) VALOR_DEBITO_FINANCEIRO,
               NVL(VORTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0)
                 VALOR_DEBITO_PEDIDOS_PENDENTES,
               NVL(VORTA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0), 0)
                 VALOR_DEBITO_PED_EXIBICAO,
               SUBSTR(VORTA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS(
                        :DATA_ENTREGA, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_EMPRESA), 1, 100)
                 VENCIMENTOS,
               ' ' OBSERVACAO_ATUALIZACAO, 1 SITUACAO_ATUALIZACAO
          FROM VORTA_FIN.CLIENTE C, VORTA_FIN.SITUACAO_CLIENTE S
         WHERE S.SEQUENCIAL_SITUACAO_CLIENTE(+) = C.SEQUENCIAL_SITUACAO_CLIENTE
           AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X
)sql";

// The client's credit as last replicated from the head office (the latest
// history row), less the order on the screen, which the history counts
// among the pending orders.
constexpr const char* kSqlCreditoClienteRPL = R"sql(
SELECT X.*,
       X.VALOR_DISPONIVEL_HISTORICO + X.VALOR_TOLERANCIA_CTG VALOR_DISPONIVEL,
       X.VALOR_DISPONIVEL_HISTORICO + X.VALOR_TOLERANCIA_CTG VALOR_DISPONIVEL_EXIBICAO
  FROM (SELECT C.CODIGO_CLIENTE, C.UF, C.TIPO_PESSOA,
               UPPER(TRIM(REPLACE(REPLACE(REPLACE(C.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/',
                                  ''))) INSCRICAO_ESTADUAL,
               S.DESCRICAO DESCRICAO_SITUACAO,
               NVL(C.BLOQUEIO_LIMITE, 0) BLOQUEIO_LIMITE_CLIENTE,
               NVL(C.FORMA_ANALISE_CREDITO, 0) FORMA_ANALISE_CREDITO,
               NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,
               NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM VORTA_FIN.CLIENTE M
                     WHERE M.CGC = C.CGC_MATRIZ), 0) VALOR_LIMITE_PEDIDO_REDE,
               NVL(H.VALOR_CREDITO_TOTAL, 0) VALOR_CREDITO_TOTAL,
               NVL(H.VALOR_CREDITO_TOTAL, 0)
                 * NVL((SELECT CP.TOLERANCIA FROM VORTA_VEN.CATEGORIA_PEDIDO CP
                         WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0)
                 / 100 VALOR_TOLERANCIA_CTG,
               NVL(H.VALOR_DEBITO_FINANCEIRO, 0) VALOR_DEBITO_FINANCEIRO,
               NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PEDIDOS_PENDENTES,
               NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PED_EXIBICAO,
               NVL(H.VALOR_DEBITO_TOTAL, 0)
                 - NVL((SELECT SUM(CASE WHEN NVL(IP.EXPEDIDO, 0) = 1 THEN
                          CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U'
                                    AND NVL(PR.CODIGO_UNIDADE_PESO,
                                            PR.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN
                                 CASE WHEN NVL(IP.QUANTIDADE_PESO, 0) = 0
                                      THEN NVL(IP.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0)
                                      ELSE IP.QUANTIDADE_PESO END
                               WHEN IP.TIPO_UNIDADE_MEDIDA = 'U' THEN
                                 CASE WHEN NVL(IP.QUANTIDADE_EXPEDIDO, 0) = 0
                                      THEN NVL(IP.QUANTIDADE, 0) ELSE IP.QUANTIDADE_EXPEDIDO END
                               ELSE CASE WHEN NVL(IP.QUANTIDADE_PESO, 0) = 0
                                         THEN NVL(IP.QUANTIDADE, 0) ELSE IP.QUANTIDADE_PESO END
                          END
                        ELSE
                          CASE WHEN IP.TIPO_UNIDADE_MEDIDA = 'U'
                                    AND NVL(PR.CODIGO_UNIDADE_PESO,
                                            PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                               THEN NVL(IP.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0)
                               ELSE NVL(IP.QUANTIDADE, 0) END
                        END * NVL(IP.VALOR_UNITARIO, 0))
                          FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR
                         WHERE PR.SEQUENCIAL_PRODUTO(+) = IP.SEQUENCIAL_PRODUTO
                           AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO), 0) VALOR_DEBITO_TOTAL,
               NVL(H.VALOR_DISPONIVEL, 0) VALOR_DISPONIVEL_HISTORICO,
               SUBSTR(VORTA_VEN.PKG_PEDIDO.VENCIMENTO_TITULOS(
                        :DATA_ENTREGA, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_EMPRESA), 1, 100)
                 VENCIMENTOS,
               NVL(H.OBSERVACAO_ATUALIZACAO, 'LIMITE DESATUALIZADO!!!') OBSERVACAO_ATUALIZACAO,
               NVL(H.SITUACAO_ATUALIZACAO, 0) SITUACAO_ATUALIZACAO
          FROM VORTA_FIN.CLIENTE C, VORTA_FIN.SITUACAO_CLIENTE S,
               VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL H
         WHERE S.SEQUENCIAL_SITUACAO_CLIENTE(+) = C.SEQUENCIAL_SITUACAO_CLIENTE
           AND H.ID_HISTORICO_LIMITE_CREDITO(+) =
               (SELECT MAX(H2.ID_HISTORICO_LIMITE_CREDITO)
                  FROM VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL H2
                 WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE
                   AND H2.DATA_ATUALIZACAO =
                       (SELECT MAX(H3.DATA_ATUALIZACAO)
                          FROM VORTA_VEN.HISTORICO_LIMITE_CREDITO_RPL H3
                         WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE))
           AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X
)sql";

// Whether the company controls credit analysis, and whether the session
// user may ask for credit; no row when the user has no permission row.
constexpr const char* kSqlValidaBotaoSolicitaCredito = R"sql(
SELECT /*PRG#270*/ NVL(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO,
       NVL(A.SOLICITAR_CREDITO, 0) SOLICITAR_CREDITO
  FROM VORTA_VEN.PARAMETROS P, VORTA_VEN.PERMISSAO_ANALISE_CREDITO A
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND A.USUARIO = USER
)sql";

// The client's other orders of one issue day, or the whole network's, each
// item at what it shipped once it is shipped, rounded to the cent.
constexpr const char* kSqlPedidosDia = R"sql(
SELECT /*PRG#270*/ NVL(SUM(ROUND(
         CASE WHEN NVL(IT.EXPEDIDO, 0) = 1 THEN
                CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                          AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN
                       CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) = 0
                            THEN NVL(IT.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0)
                            ELSE IT.QUANTIDADE_PESO END
                     WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN
                       CASE WHEN NVL(IT.QUANTIDADE_EXPEDIDO, 0) = 0
                            THEN NVL(IT.QUANTIDADE, 0) ELSE IT.QUANTIDADE_EXPEDIDO END
                     ELSE CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) = 0
                               THEN NVL(IT.QUANTIDADE, 0) ELSE IT.QUANTIDADE_PESO END
                END
              ELSE
                CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                          AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                     THEN NVL(IT.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0)
                     ELSE NVL(IT.QUANTIDADE, 0) END
         END * NVL(IT.VALOR_UNITARIO, 0), 2)), 0) VALOR_TOTAL
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ITEM_PEDIDO IT, VORTA_VEN.PRODUTO PR
 WHERE P.SEQUENCIAL_PEDIDO <> :P_SEQUENCIAL_PEDIDO
   AND P.DATA_EMISSAO = TRUNC(:P_DATA_EMISSAO)
   AND P.SITUACAO <> 'C'
   AND IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
   AND (P.CODIGO_CLIENTE = :P_CODIGO_CLIENTE
        OR (:LIMITE_REDE > 0 AND P.CODIGO_CLIENTE IN (
              SELECT R.CODIGO_CLIENTE FROM VORTA_FIN.CLIENTE R, VORTA_FIN.CLIENTE X
               WHERE X.CODIGO_CLIENTE = :P_CODIGO_CLIENTE
                 AND (R.CGC_MATRIZ = X.CGC_MATRIZ OR R.CGC = X.CGC_MATRIZ))))
)sql";

// Returns one row only for a category that exists and whose flag is 1 or empty; a flag of 0 and an
// unknown category both give no row. ativaConsultaSEFAZ tests just for the presence of a value, so
// the selected 1 carries no meaning of its own.
constexpr const char* kSqlCategoriaSefaz = R"sql(
SELECT 1 FROM VORTA_VEN.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND NVL(CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1
)sql";

}  // namespace

// Works in two steps: Q_Cliente turns the order's entity and company into a CODIGO_CLIENTE, then
// Q_Credito_Cliente reads the credit for that code. When the client is not found the method
// returns without raising and leaves Q_Credito_Cliente closed, so callers must test Active()
// before they use a figure, as the three limit tests do.
void TF_DigitacaoPedidoDetalhe::AtualizaSituacaoCredito() {
  AjustaPainelSituacaoCliente();
  TQuery* p = MainTable;
  // Closed before anything else, so that the early return below cannot leave the previous client's
  // credit open for a limit test to read.
  Q_Credito_Cliente->Close();
  Q_Cliente->Close();
  Q_Cliente->ParamByName("CODIGO_ENTIDADE")
      .SetValue(p->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsVariant());
  Q_Cliente->ParamByName("CODIGO_EMPRESA").SetValue(p->FieldByName("CODIGO_EMPRESA")->AsVariant());
  {
    // The flag is up only while this method opens Q_Cliente, which lets code that runs during the
    // opening tell a re-read from a change of client. The inner block ends right after Open, and
    // ScopeExit lowers the flag even if Open raises.
    relendoCliente_ = true;
    ScopeExit relido([this] { relendoCliente_ = false; });
    Q_Cliente->Open();
  }
  if (Q_Cliente->IsEmpty() || Q_Cliente->FieldByName("CODIGO_CLIENTE")->IsNull()) return;
  // Only the value 1 selects the replicated history. The text must be set before the parameters
  // are filled, because the two queries don't have the same ones: SEQUENCIAL_PEDIDO exists in the
  // replicated query alone.
  const bool replicado = vUtilizaLimiteCreditoRpl == 1;
  Q_Credito_Cliente->SQL.SetText(replicado ? kSqlCreditoClienteRPL : kSqlCreditoCliente);
  const Variant cliente = Q_Cliente->FieldByName("CODIGO_CLIENTE")->AsVariant();
  // The synchronization runs once and is then skipped until vExecutouAtualizacaoLimiteCredCliente
  // is lowered, so later refreshes only read the history again. With the computed credit it is
  // never called, since that query doesn't use the history table.
  if (replicado && !vExecutouAtualizacaoLimiteCredCliente &&
      !Trim(Txt(p, "CODIGO_ENTIDADE_CLIENTE")).empty()) {
    TStoredProc* prc = prcAtualizaHistCreditoCliente;
    prc->ParamByName("P_CODIGO_CLIENTE").SetValue(cliente);
    prc->ParamByName("P_EMPRESA_LOCAL").SetValue(p->FieldByName("CODIGO_EMPRESA")->AsVariant());
    // Up to three attempts, ending at the first that sets P_ATUALIZOU to 1. An attempt that raises
    // waits a second, the last one included, so three failures hold the calling thread for at
    // least 3 seconds. An attempt that returns normally without reporting 1 is repeated at once,
    // with no wait.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
      // Reset on each round, so that the test at the end of the loop doesn't take a value left by
      // an earlier call for the result of this one.
      prc->ParamByName("P_ATUALIZOU").SetValue(Variant(0));
      try {
        // Joins a transaction the screen holds, commits only one of its own.
        NaTransacao(*prc->Database(), [prc] { prc->ExecProc(); });
      } catch (const std::exception&) {
        // The head office may be out of reach: the history is read as it
        // stands once the attempts are spent.
        Sleep(1000);
      }
      if (ValorOuZero(prc->ParamByName("P_ATUALIZOU").Value()) == 1) break;
    }
    // Raised even when all three attempts failed: the next refresh then goes straight to the
    // stored history instead of paying for the waits again. btnAtualizaLimiteCreditoClick lowers
    // it when the user asks for another try.
    vExecutouAtualizacaoLimiteCredCliente = true;
  }
  Q_Credito_Cliente->ParamByName("CODIGO_CLIENTE").SetValue(cliente);
  // These four names are the same in the order and in both queries, so one loop serves either
  // text. The category gives the tolerance percentage: a credit of 10000 with a tolerance of 5
  // adds 10000 * 5 / 100 = 500 to the available amount.
  for (const char* c : {"SEQUENCIAL_CATEGORIA_PEDIDO", "DATA_ENTREGA",
                        "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_EMPRESA"})
    Q_Credito_Cliente->ParamByName(c).SetValue(p->FieldByName(c)->AsVariant());
  // FindParam rather than ParamByName, because the computed query has no such parameter. The
  // replicated one uses it to take this order's items out of VALOR_DEBITO_TOTAL; VALOR_DISPONIVEL
  // comes from the history's own balance and isn't changed by it.
  if (TParam* pedido = Q_Credito_Cliente->Params.FindParam("SEQUENCIAL_PEDIDO"))
    pedido->SetAsFloat(Num(p, "SEQUENCIAL_PEDIDO"));
  Q_Credito_Cliente->Open();
}

// Dresses the credit panel from the row just read: number formats, the two colours, and which
// buttons the client's form of analysis, the replication mode and the user's permission leave
// visible. It changes only the display; the limit tests read the fields themselves.
void TF_DigitacaoPedidoDetalhe::Q_Credito_ClienteAfterOpen(TDataSet& ds) {
  for (const char* c : {"VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_TOTAL",
                        "VALOR_CREDITO_TOTAL", "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO",
                        "VALOR_DEBITO_FINANCEIRO", "VALOR_TOLERANCIA_CTG",
                        "VALOR_DEBITO_PEDIDOS_PENDENTES", "VALOR_DEBITO_PED_EXIBICAO"})
    if (TField* f = ds.FindField(c)) f->DisplayFormat = "#,###,###,##0.00";
  // The computed query returns a fixed 1 here, so its note is black. Red comes from the replicated
  // query, when the history row says 0 or the client has no history row and NVL supplies the 0.
  corObsAtualizacao = Num(&ds, "SITUACAO_ATUALIZACAO") == 0 ? clRed : clBlack;
  // An available balance of exactly zero is already red.
  corSaldo = Num(&ds, "VALOR_DISPONIVEL") <= 0 ? clRed : clNavy;
  // Form of analysis 2 replaces the synchronization and request controls with the logo panel. The
  // return also skips the permission query, whose result would only serve the hidden button.
  if (Num(&ds, "FORMA_ANALISE_CREDITO") == 2) {
    pnlLogoAnaliseCredito->SetVisible(true);
    dbObsAtualizacaoLimiteCredito->SetVisible(false);
    btnAtualizaLimiteCredito->SetVisible(false);
    B_SolicitaCredito->SetVisible(false);
    return;
  }
  pnlLogoAnaliseCredito->SetVisible(false);
  // There is no else branch: without replication these two controls keep the visibility they
  // already have, and nothing in this method shows them.
  if (vUtilizaLimiteCreditoRpl == 1) {
    dbObsAtualizacaoLimiteCredito->SetVisible(true);
    btnAtualizaLimiteCredito->SetVisible(true);
  }
  Owned<TQuery> solicita =
      AbreQuery(kSqlValidaBotaoSolicitaCredito, {{"CODIGO_EMPRESA", EmpresaAtual()}});
  // Two separate conditions: the company's parameter decides whether the button is seen, the
  // user's permission whether it can be pressed. A user without permission still sees it, greyed,
  // with a hint that says why.
  B_SolicitaCredito->SetVisible(Num(solicita.get(), "ATIVAR_CONTROLE_ANALI_CREDITO") == 1);
  const bool podeSolicitar = Num(solicita.get(), "SOLICITAR_CREDITO") == 1;
  B_SolicitaCredito->SetEnabled(podeSolicitar);
  B_SolicitaCredito->ShowHint = true;
  B_SolicitaCredito->Hint = podeSolicitar ? "Criar Solicitação de Crédito"
                                          : "Você não possui permissão para Solicitar Crédito!";
}

// True only when the category blocks by limit, the client is marked for blocking and valorPendente
// is above the available credit. valorPendente is compared alone, without the order's VALOR_TOTAL,
// unlike in the two tests further down. With atualizaItem the call also writes to the current
// item, so it isn't a pure question. A "CT" order leaves before any read or write.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(bool atualizaItem, double valorPendente) {
  TQuery* p = MainTable;
  if (Txt(p, "TIPO_ESPECIE_COBRANCA") == "CT") return false;
  // The computed credit is read again on every call, since other orders may have changed it
  // meanwhile. The replicated figures are reused while the query is open.
  if (!Q_Credito_Cliente->Active() || vUtilizaLimiteCreditoRpl == 0) AtualizaSituacaoCredito();
  // No figures for the client: its credit cannot be vouched for.
  if (!Q_Credito_Cliente->Active() || Q_Credito_Cliente->IsEmpty())
    throw Exception("Não foi possível ler o limite de crédito do cliente.");
  const double disponivel = Num(Q_Credito_Cliente, "VALOR_DISPONIVEL");
  if (atualizaItem && Q_Item_Pedido->Active()) {
    // The available credit is recorded on the item whatever the outcome of the test, and before
    // the category is read. The item is left in edit mode; posting it is up to the caller.
    if (!EmEdicao(Q_Item_Pedido)) Q_Item_Pedido->Edit();
    Q_Item_Pedido->FieldByName("LIMITE_CREDITO_CLIENTE")->SetAsFloat(disponivel);
  }
  Q_Categoria->Close();
  Q_Categoria->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      .SetValue(p->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsVariant());
  Q_Categoria->Open();
  // An amount equal to the credit passes: with 1000 available, 1000 is accepted and 1000.01 is
  // not. With a balance of -50 even a pending amount of 0 exceeds it. A category that isn't found
  // doesn't block.
  return !Q_Categoria->IsEmpty() && Num(Q_Categoria, "BLOQUEIO_POR_LIMITE") == 1 &&
         Num(Q_Credito_Cliente, "BLOQUEIO_LIMITE_CLIENTE") == 1 && valorPendente > disponivel;
}

// The limit per order: the client's, or its head office's when the client
// has none (0); a negative limit is no limit. A read that fails raises, so
// that the caller refuses rather than lets the order through.
double TF_DigitacaoPedidoDetalhe::LimitePedido() {
  // Reads the credit only if it is closed; an open query is used as it stands, in either mode.
  if (!Q_Credito_Cliente->Active()) AtualizaSituacaoCredito();
  if (!Q_Credito_Cliente->Active() || Q_Credito_Cliente->IsEmpty())
    throw Exception("Não foi possível ler o limite por pedido do cliente.");
  double cliente = Num(Q_Credito_Cliente, "VALOR_LIMITE_PEDIDO");
  // A return of 0 means no limit, which both callers test for. Client 500 and network 2000 give
  // 500; client 0 and network 2000 give 2000; client -1 and network 2000 give 0, because a
  // negative value on the client also switches off the network's limit.
  if (cliente > 0) return cliente;
  if (cliente < 0) return 0;
  double rede = Num(Q_Credito_Cliente, "VALOR_LIMITE_PEDIDO_REDE");
  return rede > 0 ? rede : 0;
}

bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(double valorPendente) {
  if (Txt(MainTable, "TIPO_ESPECIE_COBRANCA") == "CT") return false;
  double limite = LimitePedido();
  // valorPendente is what the order's VALOR_TOTAL doesn't yet include. Reaching the limit is
  // allowed: with a limit of 1000 and a total of 900, a pending 100 passes and 101 doesn't. Both
  // sides go through Centavos because a sum of doubles can carry a tiny binary remainder.
  return limite > 0 && Centavos(Num(MainTable, "VALOR_TOTAL") + valorPendente) > Centavos(limite);
}

// Adds this order to the client's other orders of the same issue day and compares the sum with the
// value LimitePedido gives, so one figure serves as both the order's and the day's limit. It has
// no exemption for "CT" orders.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteDia(double valorPendente) {
  TQuery* p = MainTable;
  // A card order skips the credit test, which would have read the credit
  // situation: the day's limit reads it itself then.
  if (!Q_Credito_Cliente->Active()) AtualizaSituacaoCredito();
  if (!Q_Credito_Cliente->Active() || Q_Credito_Cliente->IsEmpty())
    throw Exception("Não foi possível ler o limite por dia do cliente.");
  // The query leaves this order out, as its value is added from the screen below; counting it in
  // both places would use up the limit twice. A positive LIMITE_REDE widens the sum from the
  // client to all clients under the same head office.
  Owned<TQuery> dia = AbreQuery(
      kSqlPedidosDia,
      {{"P_CODIGO_CLIENTE", Q_Cliente->FieldByName("CODIGO_CLIENTE")->AsVariant()},
       {"P_SEQUENCIAL_PEDIDO", p->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant()},
       {"P_DATA_EMISSAO", Variant(TDateTime(DateOf(p->FieldByName("DATA_EMISSAO")->AsDateTime())))},
       {"LIMITE_REDE", Variant(Num(Q_Credito_Cliente, "VALOR_LIMITE_PEDIDO_REDE"))}});
  const double limite = LimitePedido();
  // Must come before the subtraction: with no limit (0) and 700 in other orders, the remainder
  // would be -700 and every order would be refused.
  if (limite <= 0) return false;
  // A day whose other orders already reach the limit leaves no room: any
  // increase is refused, as the romaneio's items are.
  const double resta = limite - Num(dia.get(), "VALOR_TOTAL");
  // With a limit of 1000 and 700 in other orders, 300 remain: a total of 250 plus 50 pending
  // passes, 250 plus 51 doesn't.
  return Centavos(Num(p, "VALOR_TOTAL") + valorPendente) > Centavos(resta);
}

// An order with no category yet (0) answers true without a query. Otherwise the category's flag
// decides, and a code that matches no category answers false.
bool TF_DigitacaoPedidoDetalhe::ativaConsultaSEFAZ(double categoriaPedido) {
  if (categoriaPedido == 0) return true;
  return !Valor(kSqlCategoriaSefaz, {{"CATEGORIA", Variant(categoriaPedido)}}).IsNull();
}

// Lowers the "already synchronized" flag if the user insists, then lets AtualizaSituacaoCredito do
// the work. Without replication that flag has no effect and the click simply computes the credit
// again.
void TF_DigitacaoPedidoDetalhe::btnAtualizaLimiteCreditoClick(TObject*) {
  if (Application().MessageBox(
          "Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?",
          ".:: Atenção ::.", MB_ICONWARNING | MB_YESNO) != IDYES)
    return;
  if (Trim(Txt(MainTable, "CODIGO_CLIENTE")).empty()) {
    Application().MessageBox("É necessário informar o cliente para poder atualizar a Situação !!",
                             ".:: Advertência ::.", MB_ICONWARNING);
    // SetFocus raises on a control that is hidden or disabled, hence the test first.
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    return;
  }
  // Answering no here doesn't cancel the click: the flag stays up, the procedure is skipped, and
  // the credit is still read again from the history as stored.
  if (vExecutouAtualizacaoLimiteCredCliente &&
      Application().MessageBox(
          "O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os dados novamente?",
          ".:: Atenção ::.", MB_ICONWARNING | MB_YESNO) == IDYES)
    vExecutouAtualizacaoLimiteCredCliente = false;
  AtualizaSituacaoCredito();
}

void TF_DigitacaoPedidoDetalhe::B_SolicitaCreditoClick(TObject*) {
  // Nothing returns after Recusa, so the lines below count on it leaving the method by an
  // exception.
  if (MainTable->FieldByName("CODIGO_ENTIDADE_CLIENTE")->IsNull())
    Recusa("É Necessário Selecionar um Cliente Para Solicitar Crédito", mtInformation, DBEdit4);
  // The list is made only to reach its detail, on a new request of the
  // order's client.
  Owned<TF_Solicita_Alteracao_Limite_Credito> lista(
      new TF_Solicita_Alteracao_Limite_Credito(&Application()));
  // The detail is reached through its own global pointer, so lista looks unused, but it has to
  // stay alive until DadosCliente returns; it is released at the end of this method.
  F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente(
      "PD", MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat());
}

}  // namespace vorta
