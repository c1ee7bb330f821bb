// The order's save, commercial stages: client, agent, price table, payment
// condition, charge kind, region, category and section must fit together,
// the order stays within the client's credit and the detail's discounts, and
// a grouped or transmitted order is not changed.
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSessao.h"
#include "orders/U_DigitacaoPedido/Comum.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

using namespace pedido_lista;

namespace {

// Newest event first, and only the first row is read. The id settles two events with the same
// date, so the later one decides.
constexpr const char* kSqlUltimoBloqueio = R"sql(
SELECT /*PRG# 0263*/ H.TIPO
  FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
 WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE
 ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC
)sql";

constexpr const char* kSqlClienteDoRepresentante = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_FIN.CLIENTE_REPRESENTANTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
)sql";

// With DESCENTRALIZADA 0 the company is ignored; with any other value the table must belong to the
// order's company.
constexpr const char* kSqlTabelaPorNumero = R"sql(
SELECT /*PRG# 0263*/ T.SEQUENCIAL_TABELA_PRECO
  FROM VORTA_VEN.TABELA_PRECO T
 WHERE T.NUMERO_TABELA = :NUMERO_TABELA
   AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
)sql";

// The caller looks at the first row alone: an old block followed by a newer occurrence of another
// kind no longer counts.
constexpr const char* kSqlUltimaOcorrenciaTabela = R"sql(
SELECT O.SITUACAO
  FROM VORTA_VEN.OCORRENCIA_TABELA_PRECO O
 WHERE O.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
 ORDER BY O.DATA DESC
)sql";

// Adds the grants to the agent and to the client, so one of either is enough and 0 means neither
// has the table.
constexpr const char* kSqlTabelaConcedida = R"sql(
SELECT (SELECT COUNT(*) FROM VORTA_VEN.TABELA_PRECO_REPRESENTANTE TR
         WHERE TR.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
           AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)
     + (SELECT COUNT(*) FROM VORTA_FIN.CLIENTE_TABELA_PRECO CT
         WHERE CT.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
           AND CT.CODIGO_CLIENTE = :CODIGO_CLIENTE) QTDE
  FROM DUAL
)sql";

constexpr const char* kSqlCondicaoPorCodigo = R"sql(
SELECT SEQUENCIAL_CONDICAO_PAGAMENTO
  FROM VORTA_VEN.CONDICAO_PAGAMENTO
 WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO
)sql";

// The condition must be linked to the client's situation, for this company or for all of them
// (null company), and must have at least one installment.
constexpr const char* kSqlCondicaoDoCliente = R"sql(
SELECT /*PRG# 0263*/ COUNT(*) QTDE
  FROM VORTA_FIN.CLIENTE CL, VORTA_FIN.CONDICAO_SITUACAO CS
 WHERE CL.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CS.SEQUENCIAL_SITUACAO_CLIENTE = CL.SEQUENCIAL_SITUACAO_CLIENTE
   AND CS.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
   AND (CS.CODIGO_EMPRESA IS NULL OR CS.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND EXISTS (SELECT 1 FROM VORTA_VEN.PARCELA_CONDICAO PC
                WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO)
)sql";

constexpr const char* kSqlParcelasCondicao = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_VEN.PARCELA_CONDICAO
 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO
)sql";

// Where the condition is looked up depends on TIPO_PRECO: "CA" uses the table's list of
// conditions, "CO" the conditions on its item prices, and "UN" accepts any condition. Another type
// gives 0 and is refused.
constexpr const char* kSqlCondicaoDaTabela = R"sql(
SELECT /*PRG#270*/ COUNT(*) QTDE
  FROM VORTA_VEN.TABELA_PRECO T
 WHERE T.NUMERO_TABELA = :NUMERO_TABELA
   AND ((T.TIPO_PRECO = 'CA'
         AND EXISTS (SELECT 1 FROM VORTA_VEN.TABELA_PRECO_CONDICAO TC
                      WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                        AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO))
        OR (T.TIPO_PRECO = 'CO'
            AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PRECO IP
                         WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                           AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO))
        OR T.TIPO_PRECO = 'UN')
)sql";

// Two tests in one count: the client must have the charge kind, and the package function must
// allow that kind for the payment condition. The message in stage 20 names both causes because the
// count cannot tell them apart.
constexpr const char* kSqlEspecieDoCliente = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND VORTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(:ID_ESPECIE_COBRANCA,
                                                                :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
)sql";

constexpr const char* kSqlEspecieDoRepresentante = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES
 WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
   AND VORTA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(:ID_ESPECIE_COBRANCA,
                                                                :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1
)sql";

// The charge kinds of the region (Q_EspecieCobranca); kind 0 is any.
constexpr const char* kSqlEspeciesDaRegiao = R"sql(
SELECT ID_ESPECIE_COBRANCA
  FROM VORTA_FIN.REGIAO_ESPECIE_COBRANCA
 WHERE SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
)sql";

// Matches the agent by entity code, not by representative code, so the caller passes
// CODIGO_ENTIDADE_REPRESENTANTE.
constexpr const char* kSqlAgenteDaRegiao = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_FIN.REGIAO_REPRESENTANTE RR, VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE E
 WHERE RR.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
   AND R.CODIGO_REPRESENTANTE = RR.CODIGO_REPRESENTANTE
   AND E.ID_ENTIDADE = R.ID_ENTIDADE
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE
)sql";

// USER is the account of the database session, so the answer depends on who is connected and not
// on a value passed in.
constexpr const char* kSqlRegiaoDoUsuario = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_FIN.REGIAO_USUARIO
 WHERE SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
   AND USUARIO = TRIM(USER)
)sql";

// Whether the category may be used by the agent, the client or either
// (:FILTRO 0, 1, 2 or 3) and in the company.
constexpr const char* kSqlCategoriaPermitida = R"sql(
SELECT /*PRG# 0263*/ C.SEQUENCIAL_CATEGORIA_PEDIDO, NVL(C.RETORNO_BENEF_TERCEIRO, 0) RETORNO_BENEF_TERCEIRO
  FROM VORTA_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND (:FILTRO NOT IN (0, 1, 2, 3)
        OR (:FILTRO IN (0, 2, 3)
            AND EXISTS (SELECT 1 FROM VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR
                         WHERE CR.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
                           AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE))
        OR (:FILTRO IN (1, 2, 3)
            AND EXISTS (SELECT 1 FROM VORTA_VEN.CATEGORIA_PEDIDO_CLIENTE CC
                         WHERE CC.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
                           AND CC.CODIGO_CLIENTE = :CODIGO_CLIENTE)))
   AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0
        OR EXISTS (SELECT 1 FROM VORTA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
                    WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
                      AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA))
)sql";

// Returns the client's name along with the match, since the warehouse refusal in stage 23 prints
// it.
constexpr const char* kSqlClienteDoAgentePorEntidade = R"sql(
SELECT /*PRG# 0263*/ CL.RAZAO_SOCIAL, E.CODIGO_ENTIDADE
  FROM VORTA_FIN.CLIENTE_REPRESENTANTE CR, VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE E
 WHERE CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND CL.CODIGO_CLIENTE = CR.CODIGO_CLIENTE
   AND E.ID_ENTIDADE = CL.ID_ENTIDADE
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_CLIENTE
)sql";

constexpr const char* kSqlAlmoxarifadoTerceiro = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_MAT.V_ALMOXARIFADO
 WHERE ID_ENTIDADE_RELACIONADA = :CODIGO_ENTIDADE
)sql";

// MAX under NVL gives 0 for a category that does not exist or has no value, so the query returns
// one row with two comparable numbers even when the old category was null.
constexpr const char* kSqlConsistenciaCategorias = R"sql(
SELECT (SELECT NVL(MAX(GERA_CONSISTENCIA_ENTRADA), 0) FROM VORTA_VEN.CATEGORIA_PEDIDO
         WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :ANTIGA) ANTIGA,
       (SELECT NVL(MAX(GERA_CONSISTENCIA_ENTRADA), 0) FROM VORTA_VEN.CATEGORIA_PEDIDO
         WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :NOVA) NOVA
  FROM DUAL
)sql";

constexpr const char* kSqlSecoesDoCliente = R"sql(
SELECT ID_SECAO_COMERCIAL
  FROM VORTA_VEN.SECAO_COMERCIAL_CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

constexpr const char* kSqlSuframa = R"sql(
SELECT /*PRG# 0263*/ NVL(C.VALIDA_SUFRAMA, 0) VALIDA_SUFRAMA, CL.SUFRAMA, CL.DATA_VALIDADE_SUFRAMA
  FROM VORTA_VEN.CATEGORIA_PEDIDO C, VORTA_FIN.CLIENTE CL
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND CL.CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

// The order's distribution rows and those of them whose grouped order has a
// note that is not cancelled (a missing note counts as not cancelled).
constexpr const char* kSqlPedidoAgrupado = R"sql(
SELECT /*PRG# 0263*/ COUNT(*) TEM_DISTRIBUICAO,
       MAX(CASE WHEN NVL(NS.SITUACAO, 'X') <> 'C' THEN 1 ELSE 0 END) TEM_NOTA
  FROM VORTA_VEN.DISTRIBUICAO_PEDIDO DP, VORTA_VEN.ITEM_DISTRIBUICAO_PEDIDO ID,
       VORTA_MAT.NOTA_SAIDA NS
 WHERE ID.ID_DISTRIBUICAO_PEDIDO = DP.ID_DISTRIBUICAO_PEDIDO
   AND ID.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NS.SEQUENCIAL_PEDIDO(+) = DP.SEQUENCIAL_PEDIDO
)sql";

// The outer joins keep the order's row when it has no note or no electronic note yet; SITUACAO_NFE
// is then null.
constexpr const char* kSqlPedidoTransmitido = R"sql(
SELECT /*PRG# 0263*/ P.SITUACAO, NF.SITUACAO SITUACAO_NFE
  FROM VORTA_VEN.PEDIDO P, VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NS.SEQUENCIAL_PEDIDO(+) = P.SEQUENCIAL_PEDIDO
   AND NF.ID_NOTA_FISCAL(+) = NS.ID_NOTA_FISCAL
)sql";

constexpr const char* kSqlExportacaoIndireta = R"sql(
SELECT NVL(VENDA_EXPORTACAO_INDIRETA, 0) INDIRETA
  FROM VORTA_VEN.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

constexpr const char* kSqlPortoExiste = R"sql(
SELECT COUNT(*) QTDE FROM VORTA_VEN.PORTO WHERE SEQUENCIAL_PORTO = :SEQUENCIAL_PORTO
)sql";

// Runs a counting query and returns its number, or 0 without a row. The SQL must name the column
// QTDE.
double Conta(const char* sql, const std::vector<std::pair<std::string, Variant>>& valores) {
  auto q = AbreQuery(sql, valores);
  return q->IsEmpty() ? 0 : Num(q.get(), "QTDE");
}

// The box of the credit refusals: ".:: Advertência ::." with a warning icon.
[[noreturn]] void Advertencia(const std::string& Texto) {
  // Abort raises after the box is closed, which stops the save and keeps the promise of
  // [[noreturn]].
  Application().MessageBox(Texto, ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
  Abort();
}

}  // namespace

// Runs the stages in order and leaves by exception at the first refusal; returning normally means
// the order passed. The order matters because stages 13 and 16 write the internal keys of the
// price table and payment condition into the record, and later stages read them from there.
void TF_DigitacaoPedido::ValidaCondicoesComerciais() {
  TQuery* p = MainTable;
  // Null when the save does not come from an open detail. Stages that need its limits or controls
  // test it and are skipped without it.
  TF_DigitacaoPedidoDetalhe* detalhe = F_DigitacaoPedidoDetalhe;
  const bool inserindo = p->State() == dsInsert;
  const bool editando = p->State() == dsEdit;
  // Reads the field at the moment of the call, so after a stage has written a key, v returns the
  // new one. Copying the values at the top would break that.
  auto v = [p](const char* c) { return p->FieldByName(c)->Value(); };
  const Variant empresa(EmpresaEscolhida());

  // 11. Blocked client; a card order is paid beforehand.
  if (Txt(p, "TIPO_ESPECIE_COBRANCA") != "CT") {
    // A client without history passes, and so does one whose latest event is anything but "B".
    auto bloqueio = AbreQuery(kSqlUltimoBloqueio, {{"CODIGO_CLIENTE", v("CODIGO_CLIENTE")}});
    if (!bloqueio->IsEmpty() && Txt(bloqueio.get(), "TIPO") == "B")
      Recusa("Não é possível realizar esta operação com um Cliente Bloqueado!", mtError);
  }

  // 12. Client of the agent.
  if (Conta(kSqlClienteDoRepresentante, {{"CODIGO_CLIENTE", v("CODIGO_CLIENTE")},
                                         {"CODIGO_REPRESENTANTE", v("CODIGO_REPRESENTANTE")}}) == 0)
    Recusa("Esse Cliente não é deste Representante!", mtError);

  // 13, 14. Price table.
  auto tabela = AbreQuery(kSqlTabelaPorNumero,
                          {{"NUMERO_TABELA", v("NUMERO_TABELA")},
                           {"DESCENTRALIZADA", Variant(Parametro("TABELA_PRECO_DESCENTRALIZADA"))},
                           {"CODIGO_EMPRESA", empresa}});
  // The clerk enters the table's number and the internal key is derived from it here. A number
  // that is not found clears the key, so the key of a table chosen earlier does not remain.
  p->FieldByName("SEQUENCIAL_TABELA_PRECO")
      ->SetValue(tabela->IsEmpty() ? Variant() : tabela->Fields(0)->Value());
  auto ocorrencia = AbreQuery(kSqlUltimaOcorrenciaTabela,
                              {{"SEQUENCIAL_TABELA_PRECO", v("SEQUENCIAL_TABELA_PRECO")}});
  if (!ocorrencia->IsEmpty() && Txt(ocorrencia.get(), "SITUACAO") == "B")
    Recusa("Não é possível realizar esta operação com uma Tabela Bloqueada!", mtError);

  // 15. Table of the agent or of the client.
  if (detalhe && detalhe->B_TabelaPreco->Enabled() && (editando || inserindo) &&
      Conta(kSqlTabelaConcedida, {{"SEQUENCIAL_TABELA_PRECO", v("SEQUENCIAL_TABELA_PRECO")},
                                  {"CODIGO_REPRESENTANTE", v("CODIGO_REPRESENTANTE")},
                                  {"CODIGO_CLIENTE", v("CODIGO_CLIENTE")}}) == 0)
    Recusa("Essa Tabela de Preço não pertence a este Representante!");

  // 16, 17, 18, 19. Payment condition.
  auto condicao = AbreQuery(kSqlCondicaoPorCodigo,
                            {{"CODIGO_CONDICAO_PAGAMENTO", v("CODIGO_CONDICAO_PAGAMENTO")}});
  // Same derivation for the payment condition. An unknown code leaves a null key, which matches no
  // row in the next count, so it is refused there as not authorised for the client.
  p->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
      ->SetValue(condicao->IsEmpty() ? Variant() : condicao->Fields(0)->Value());
  // Taken after the write above, so the checks that follow use the key just resolved.
  const Variant seqCondicao = v("SEQUENCIAL_CONDICAO_PAGAMENTO");
  if (Conta(kSqlCondicaoDoCliente, {{"CODIGO_CLIENTE", v("CODIGO_CLIENTE")},
                                    {"SEQUENCIAL_CONDICAO_PAGAMENTO", seqCondicao},
                                    {"CODIGO_EMPRESA", empresa}}) == 0)
    Recusa("Esta Condição de Pagamento não é autorizada para este Cliente!", mtError);
  if (Conta(kSqlParcelasCondicao, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", seqCondicao}}) == 0)
    Recusa("Esta Condição de Pagamento não possui parcelas cadastradas !", mtError);
  if (Conta(kSqlCondicaoDaTabela, {{"NUMERO_TABELA", v("NUMERO_TABELA")},
                                   {"SEQUENCIAL_CONDICAO_PAGAMENTO", seqCondicao}}) == 0)
    Recusa("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !");

  // 20. Charge kind of the client or of the agent.
  if (Parametro("BUSCA_ESPECIE_COBRANCA_VENDA") == 0) {
    const Variant especie = v("ID_ESPECIE_COBRANCA");
    // The detail's especie_pagamento_cliente decides whose list counts. Without a detail, or with
    // 0, the agent's list is used.
    if (detalhe && detalhe->especie_pagamento_cliente != 0) {
      if (Conta(kSqlEspecieDoCliente, {{"CODIGO_CLIENTE", v("CODIGO_CLIENTE")},
                                       {"ID_ESPECIE_COBRANCA", especie},
                                       {"SEQUENCIAL_CONDICAO_PAGAMENTO", seqCondicao}}) == 0) {
        // The field is enabled and painted as editable before the refusal, because Recusa receives
        // it as the control to return to and nothing after that call runs.
        detalhe->DBEdit11->SetEnabled(true);
        detalhe->DBEdit11->Color = clWhite;
        Recusa(
            "Essa Espécie Cobrança não é autorizada para este Cliente ou não permitida para a Condição de Pagamento!",
            mtError, detalhe->DBEdit11);
      }
    } else if (Conta(kSqlEspecieDoRepresentante,
                     {{"CODIGO_REPRESENTANTE", v("CODIGO_REPRESENTANTE")},
                      {"ID_ESPECIE_COBRANCA", especie},
                      {"SEQUENCIAL_CONDICAO_PAGAMENTO", seqCondicao}}) == 0) {
      Recusa(
          "Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!",
          mtError);
    }
  }

  // 21. Region rules.
  if (vFiltro_digitacao_pedido == "R") {
    const Variant regiao = v("SEQUENCIAL_REGIAO_VENDA");
    // A region with no kinds listed restricts nothing. With kinds 2 and 5 listed, an order of kind
    // 3 is refused; if 0 is listed as well, it passes.
    auto especies = AbreQuery(kSqlEspeciesDaRegiao, {{"SEQUENCIAL_REGIAO_VENDA", regiao}});
    if (!especies->IsEmpty() && !especies->Locate("ID_ESPECIE_COBRANCA", Variant(0)) &&
        !especies->Locate("ID_ESPECIE_COBRANCA", v("ID_ESPECIE_COBRANCA")))
      Recusa("Espécie de Cobrança não permitida para esta Região de Venda! ", mtError);
    // Refreshed here because the rights read below may have been loaded for an earlier row or
    // action.
    BuscaPermissaoUsuario();
    const bool agenteDaRegiao =
        Conta(kSqlAgenteDaRegiao,
              {{"SEQUENCIAL_REGIAO_VENDA", regiao},
               {"CODIGO_ENTIDADE_REPRESENTANTE", v("CODIGO_ENTIDADE_REPRESENTANTE")}}) > 0;
    const bool regiaoDoUsuario =
        Conta(kSqlRegiaoDoUsuario, {{"SEQUENCIAL_REGIAO_VENDA", regiao}}) > 0;
    // With VISUALIZAR_PEDIDOS the agent must belong to the region, and the user's own region only
    // matters when VISUALIZAR_REGIOES is 0. Without it, agent and user must both belong to the
    // region.
    if (Num(Q_VerificaPermissao, "VISUALIZAR_PEDIDOS") != 0) {
      if (!agenteDaRegiao)
        Recusa("Este agente não é permitido para a região do cliente!", mtInformation);
      if (Num(Q_VerificaPermissao, "VISUALIZAR_REGIOES") == 0 && !regiaoDoUsuario)
        Recusa(
            "Região de Venda não permitida para o usuário!\rUsuário sem permissão de visualizar todas as regiões de venda",
            mtInformation);
    } else if (!agenteDaRegiao || !regiaoDoUsuario) {
      Recusa("Este não é um agente válido ou \rRegião de Venda não permitida para o usuário! ",
             mtInformation);
    }
  }

  // 22. Category permission.
  const int filtro = static_cast<int>(Parametro("FILTRO_CATEGORIA_PEDIDO"));
  auto categoria = AbreQuery(kSqlCategoriaPermitida,
                             {{"SEQUENCIAL_CATEGORIA_PEDIDO", v("SEQUENCIAL_CATEGORIA_PEDIDO")},
                              {"FILTRO", Variant(filtro)},
                              {"CODIGO_REPRESENTANTE", v("CODIGO_REPRESENTANTE")},
                              {"CODIGO_CLIENTE", v("CODIGO_CLIENTE")},
                              {"CODIGO_EMPRESA", empresa}});
  if (categoria->IsEmpty()) {
    Recusa(
        filtro == 0
            ? "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!"
        : filtro == 1
            ? "Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!"
            : "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!",
        mtInformation);
  }
  // Read only after the empty result has been refused, so there is a row to read. It is used in
  // the next stage to require a warehouse.
  const bool retornoTerceiro = Num(categoria.get(), "RETORNO_BENEF_TERCEIRO") == 1;

  // 23. Client of the agent by entity; a third party's warehouse.
  auto cliente = AbreQuery(kSqlClienteDoAgentePorEntidade,
                           {{"CODIGO_REPRESENTANTE", v("CODIGO_REPRESENTANTE")},
                            {"CODIGO_ENTIDADE_CLIENTE", v("CODIGO_ENTIDADE_CLIENTE")}});
  // Stage 12 matched the client by its code; this one matches by entity code, so an order whose
  // two codes point to different clients is caught here.
  if (cliente->IsEmpty()) Recusa("Este Cliente não pertence ao Agente informado! ", mtInformation);
  // Only a category that returns goods processed for a third party needs that party's warehouse;
  // for other categories the count is not run.
  if (retornoTerceiro &&
      Conta(kSqlAlmoxarifadoTerceiro, {{"CODIGO_ENTIDADE", v("CODIGO_ENTIDADE_CLIENTE")}}) == 0)
    Recusa("Não existe almoxarifado cadastrado com o tipo 'Estoque de Terceiro' para o terceiro " +
               Txt(p, "CODIGO_ENTIDADE_CLIENTE") + " - " + Txt(cliente.get(), "RAZAO_SOCIAL"),
           mtError);

  // 24. An expedited order keeps the input consistency of its category.
  const std::string situacao = Txt(p, "SITUACAO_PED");
  // Asked only when the category really changed on an order already in expedition. Going from a
  // category with the parameter at 1 to one with 0 is refused; 1 to 1 or 0 to 0 passes.
  if (editando && (situacao == "Expedido" || situacao == "Em Expedição") &&
      Mudou(p, "SEQUENCIAL_CATEGORIA_PEDIDO")) {
    // OldValue is the category before this edit; the field's current value is already the new one.
    const Variant antiga = p->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->OldValue();
    auto c = AbreQuery(kSqlConsistenciaCategorias,
                       {{"ANTIGA", antiga}, {"NOVA", v("SEQUENCIAL_CATEGORIA_PEDIDO")}});
    if (Num(c.get(), "ANTIGA") != Num(c.get(), "NOVA"))
      Recusa(
          "Não é permitido alterar a Categoria Pedido " + antiga.AsString() + " para categoria " +
              Txt(p, "SEQUENCIAL_CATEGORIA_PEDIDO") +
              ", pois divergem no parâmetro Gera Consistência Entrada.\rInforme uma categoria com o parâmetro Gera Consistência Entrada, parametrizado conforme a categoria anterior, ou caso \rseja necessário gere um novo pedido com a categoria desejada, e transfira as caixas expedidas pelo programa de \"Exportação Produtos Expedidos\".",
          mtInformation);
  }

  if (detalhe) {
    // 25. Credit and per-order limits. Cutting items is how a clerk brings an
    // order back under the client's credit, so only a rise of its value is
    // held to the limit.
    const TField* total = p->FieldByName("VALOR_TOTAL");
    // The total before the edit, with null taken as 0 so that a first value counts as a rise.
    const Variant totalAnterior = total->OldValue();
    const bool totalSubiu =
        total->AsFloat() > (totalAnterior.IsNull() ? 0.0 : totalAnterior.AsFloat());
    // Going from 1000 to 900 skips the credit test and from 1000 to 1100 runs it. A new client or
    // category runs it even when the total falls, since the earlier approval was for other terms.
    // A new order with total 0 is not tested.
    if ((inserindo && Num(p, "VALOR_TOTAL") != 0) ||
        (editando &&
         (totalSubiu || Mudou(p, "CODIGO_CLIENTE") || Mudou(p, "SEQUENCIAL_CATEGORIA_PEDIDO")))) {
      if (detalhe->UltrapassouLimiteCredito(false, 0))
        Advertencia("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
    }
    // Unlike the credit test, this one runs on each save made with the detail open, whether or not
    // the total rose.
    if (detalhe->UltrapassouLimitePedido(0))
      Advertencia("Valor do Pedido Ultrapassou o limite por pedido do Cliente !");

    // 26. The detail's maximum discounts; 0 is no limit.
    struct Maximo {
      const char* campo;
      double ate;
      const char* texto;
    };
    // Ties each discount field to the limit the detail holds and to its own message. A further
    // discount only needs a new row here.
    const Maximo maximos[] = {
        {"DESCONTO_PROMOCIONAL", detalhe->promocional_ate,
         "O desconto promocional informado é maior que o desconto promocional máximo permitido."},
        {"DESCONTO_ESPECIAL", detalhe->especial_ate,
         "O desconto especial informado é maior que o desconto especial máximo permitido."},
        {"DESCONTO_DUPLICATA", detalhe->financeiro_ate,
         "O desconto financeiro informado é maior que o desconto financeiro máximo permitido."}};
    // The limit itself is allowed: with a maximum of 5, a discount of 5 passes and 5.01 is
    // refused.
    for (const Maximo& m : maximos)
      if (m.ate != 0 && Num(p, m.campo) > m.ate) Recusa(m.texto, mtError);
  }

  // 27. The delivery place is the one the detail's header keeps in the
  // record; the detail writes it as the clerk picks it.

  // 28. Commercial section of the client.
  auto secoes = AbreQuery(kSqlSecoesDoCliente, {{"CODIGO_CLIENTE", v("CODIGO_CLIENTE")}});
  // The section is compared only when the client has sections and the order names one. In the
  // other cases the field is cleared, so a section left from a previous client is not saved for
  // one that has none.
  if (!secoes->IsEmpty() && Num(p, "ID_SECAO_COMERCIAL") != 0) {
    if (!secoes->Locate("ID_SECAO_COMERCIAL", v("ID_SECAO_COMERCIAL")))
      Recusa("Seção inválida para o cliente informado !", mtError);
  } else {
    p->FieldByName("ID_SECAO_COMERCIAL")->Clear();
  }

  // 29. SUFRAMA validity.
  auto suframa =
      AbreQuery(kSqlSuframa, {{"SEQUENCIAL_CATEGORIA_PEDIDO", v("SEQUENCIAL_CATEGORIA_PEDIDO")},
                              {"CODIGO_CLIENTE", v("CODIGO_CLIENTE")}});
  // Tested only if the category asks for it and the client has both a registration and a validity
  // date. DateOf drops the time, so a registration that ends today is still accepted for the whole
  // day.
  if (!suframa->IsEmpty() && Num(suframa.get(), "VALIDA_SUFRAMA") == 1 &&
      !Txt(suframa.get(), "SUFRAMA").empty() &&
      !suframa->FieldByName("DATA_VALIDADE_SUFRAMA")->IsNull() &&
      DateOf(suframa->FieldByName("DATA_VALIDADE_SUFRAMA")->AsDateTime()) <
          DateOf(DataHoraServidor())) {
    // Set before Recusa, which does not return; the open detail then knows that its category was
    // not accepted.
    if (detalhe) detalhe->Categoria_OK = false;
    Recusa(
        "A data de validade SUFRAMA deste cliente venceu dia " +
            FormatDateTime("dd/mm/yyyy",
                           suframa->FieldByName("DATA_VALIDADE_SUFRAMA")->AsDateTime()) +
            "!\r\nAtualize o cadastro do Cliente ou escolha outra Categoria de Pedido que não valide clientes suframa.",
        mtError);
  }

  // 30. A platform order already grouped.
  if (editando && !(detalhe && detalhe->modifica_item) && Num(p, "PEDIDO_PLATAFORMA") == 1 &&
      ValorConfiguracao("utiliza_pedido_plataforma").AsString() == "1") {
    // Both numbers are needed: being in a distribution does not block the change by itself, only
    // together with a grouped order whose note is not cancelled. One such note among several is
    // enough.
    auto agrupado = AbreQuery(kSqlPedidoAgrupado, {{"SEQUENCIAL_PEDIDO", v("SEQUENCIAL_PEDIDO")}});
    if (Num(agrupado.get(), "TEM_DISTRIBUICAO") != 0 && Num(agrupado.get(), "TEM_NOTA") == 1)
      Recusa(
          "Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!",
          mtError);
  }

  // 31. Invoiced and transmitted.
  if (editando) {
    // Reads the order again from the database, because it may have been invoiced since the record
    // was loaded. The refusal needs the stored state to be "F" while the record still shows
    // another. A stored "F" whose electronic note has status "D" passes.
    auto gravado =
        AbreQuery(kSqlPedidoTransmitido, {{"SEQUENCIAL_PEDIDO", v("SEQUENCIAL_PEDIDO")}});
    if (!gravado->IsEmpty() && Txt(gravado.get(), "SITUACAO") != Txt(p, "SITUACAO") &&
        Txt(gravado.get(), "SITUACAO") == "F" && Txt(gravado.get(), "SITUACAO_NFE") != "D")
      Recusa("Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!",
             mtError);
  }

  // 32. Export port.
  if (detalhe && detalhe->Tab_Exp->TabVisible && detalhe->Q_Item_Pedido->Active() &&
      !detalhe->Q_Item_Pedido->IsEmpty()) {
    // Reached only with the export tab visible and at least one item loaded, and the port matters
    // only for a category of indirect export.
    auto indireta = AbreQuery(kSqlExportacaoIndireta,
                              {{"SEQUENCIAL_CATEGORIA_PEDIDO", v("SEQUENCIAL_CATEGORIA_PEDIDO")}});
    // The conditions are tested from left to right, so the port is looked up only when the
    // category requires it and the order names one.
    if (Num(indireta.get(), "INDIRETA") > 0 && !p->FieldByName("SEQUENCIAL_PORTO")->IsNull() &&
        Conta(kSqlPortoExiste, {{"SEQUENCIAL_PORTO", v("SEQUENCIAL_PORTO")}}) == 0) {
      MessageDlg(
          "ATENÇÃO: O campo Porto de Origem na aba Exportação precisa ser preenchido com um valor válido! Por favor verifique.",
          mtWarning, {mbOK}, 0);
      // Focus moves before Abort, since the exception ends the method and the clerk should land on
      // the port field.
      FocaControle(detalhe->DBEdit14);
      Abort();
    }
  }
}

}  // namespace vorta
