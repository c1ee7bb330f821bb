// The order entry's header: showing it, the lookups and exit checks of its
// codes, the discounts, saving and closing with the new shipment.
#include <vector>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Menus.h"
#include "standalone/returns/U_DevolucaoDigitacaoPedido.h"
#include "standalone/returns/U_DevolucaoMercadoria.h"
#include "standalone/returns/U_DevolucaoMercadoriaAssistente.h"

namespace vorta {

namespace {

// ---- lookups: the order's codes are written into their texts ----

const char* const kSqlPesquisaEmpresa = R"sql(
SELECT /*PRG #5123*/ E.CODIGO_EMPRESA "Código Empresa",
       '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL "Razão Social"
  FROM VORTA_FIS.EMPRESA E
 WHERE VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
)sql";

// The description comes first and the code second, so the caller asks for column 2. The client is
// replaced as text through Num, so an order without a client searches for client 0.
const char* const kSqlPesquisaSecao = R"sql(
SELECT /*PRG #5123*/ S.DESCRICAO "Descrição", S.ID_SECAO_COMERCIAL "Código"
  FROM VORTA_VEN.SECAO_COMERCIAL S, VORTA_VEN.SECAO_COMERCIAL_CLIENTE SC
 WHERE SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL
   AND SC.CODIGO_CLIENTE = @CLIENTE@
)sql";

// The categories of the order's agent ('R') and of its client ('C'), each
// allowed for the order's company; @LIGADAS@ keeps one side or both and
// @ORDEM@ orders them.
const char* const kSqlPesquisaCategoria = R"sql(
SELECT /*PRG #5123*/ * FROM (
SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO "Código", C.DESCRICAO "Descrição",
       C.CATEGORIA_DEFAULT "Default", 'R' "Tipo"
  FROM VORTA_VEN.CATEGORIA_PEDIDO C, VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR
 WHERE CR.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CR.CODIGO_REPRESENTANTE = @REPRESENTANTE@
   AND (C.PERMISSAO_EMPRESA = 0
        OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM VORTA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
                                                 WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
                                                   AND CE.CODIGO_EMPRESA = @EMPRESA@)))
UNION ALL
SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO, C.DESCRICAO, C.CATEGORIA_DEFAULT, 'C'
  FROM VORTA_VEN.CATEGORIA_PEDIDO C, VORTA_VEN.CATEGORIA_PEDIDO_CLIENTE CC
 WHERE CC.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CC.CODIGO_CLIENTE = @CLIENTE@
   AND (C.PERMISSAO_EMPRESA = 0
        OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM VORTA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
                                                 WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
                                                   AND CE.CODIGO_EMPRESA = @EMPRESA@)))
) WHERE "Tipo" IN (@LIGADAS@)
 ORDER BY @ORDEM@
)sql";

// Cancelled tables are left out, a null CANCELADO counting as not cancelled. The company test only
// bites when the decentralised flag is 1: with 0 the first half of the OR is already true and the
// tables of every company are listed.
const char* const kSqlPesquisaTabela = R"sql(
SELECT /*PRG #5123*/ T.DESCRICAO "Descrição", T.NUMERO_TABELA "Número"
  FROM VORTA_VEN.TABELA_PRECO T, VORTA_VEN.TABELA_PRECO_REPRESENTANTE TR
 WHERE TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND TR.CODIGO_REPRESENTANTE = @REPRESENTANTE@
   AND NVL(T.CANCELADO, 0) <> 1
   AND (@DESCENTRALIZADA@ <> 1 OR T.CODIGO_EMPRESA = @EMPRESA@)
)sql";

// Conditions hang on the client's situation, not on the client himself. A client whose situation
// is null matches no row and gets an empty list.
const char* const kSqlPesquisaCondicao = R"sql(
SELECT /*PRG #5123*/ CP.DESCRICAO "Descrição", CP.CODIGO_CONDICAO_PAGAMENTO "Código"
  FROM VORTA_VEN.CONDICAO_PAGAMENTO CP, VORTA_FIN.CONDICAO_SITUACAO CS, VORTA_FIN.CLIENTE C
 WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
   AND C.CODIGO_CLIENTE = @CLIENTE@
)sql";

// The DECODE ends in E.TIPO, so a type outside the four listed shows its raw code instead of a
// blank.
const char* const kSqlPesquisaEspecieCliente = R"sql(
SELECT /*PRG #5123*/ E.DESCRICAO "Descrição", E.ID_ESPECIE_COBRANCA "Código",
       DECODE(E.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista',
              E.TIPO) "Tipo"
  FROM VORTA_FIN.ESPECIE_COBRANCA E, VORTA_FIN.ESPECIE_COBRANCA_CLIENTE EC
 WHERE EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
   AND EC.CODIGO_CLIENTE = @CLIENTE@
)sql";

// It keeps the column order of the client's species lookup, because the button runs either text
// with the same code column, 2.
const char* const kSqlPesquisaEspecieRepresentante = R"sql(
SELECT /*PRG #5123*/ E.DESCRICAO "Descrição", E.ID_ESPECIE_COBRANCA "Código",
       DECODE(E.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista',
              E.TIPO) "Tipo"
  FROM VORTA_FIN.ESPECIE_COBRANCA E, VORTA_FIN.ESPECIE_COBRANCA_REPRES ER
 WHERE ER.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
   AND ER.CODIGO_REPRESENTANTE = @REPRESENTANTE@
)sql";

// A zero switches a filter off: agent 0 lists the clients of every agent and region 0 those of
// every region. DISTINCT is needed because a client linked to three agents would otherwise come
// out three times when the agent is 0.
const char* const kSqlPesquisaCliente = R"sql(
SELECT /*PRG #5123*/ DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia",
       E.NOME "Razão Social", E.CPF_CNPJ "CNPJ"
  FROM VORTA_VEN.ENTIDADE E, VORTA_FIN.CLIENTE C, VORTA_FIN.CLIENTE_REPRESENTANTE CR
 WHERE C.ID_ENTIDADE = E.ID_ENTIDADE
   AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND (@REPRESENTANTE@ = 0 OR CR.CODIGO_REPRESENTANTE = @REPRESENTANTE@)
   AND (@REGIAO@ = 0 OR C.SEQUENCIAL_REGIAO_VENDA = @REGIAO@)
 ORDER BY E.FANTASIA
)sql";

// Only agents of teams the database user belongs to are offered. Team 0 means all of his teams,
// where an agent who is a member of two would repeat without the DISTINCT.
const char* const kSqlPesquisaAgenteEquipe = R"sql(
SELECT /*PRG #5123*/ DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Nome Fantasia"
  FROM VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE E, VORTA_VEN.EQUIPE_VENDA_MEMBRO M,
       VORTA_VEN.EQUIPE_VENDA_USUARIO U, VORTA_VEN.EQUIPE_VENDA EV
 WHERE E.ID_ENTIDADE = R.ID_ENTIDADE
   AND M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
   AND EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
   AND U.USERNAME = USER
   AND (@EQUIPE@ = 0 OR EV.CODIGO_EQUIPE_VENDA = @EQUIPE@)
)sql";

// With @TODAS@ as 1 the user's own region list is not consulted. The region itself is always
// applied, so an order without a region searches for region 0.
const char* const kSqlPesquisaAgenteRegiao = R"sql(
SELECT /*PRG #5123*/ DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Nome Fantasia"
  FROM VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE E, VORTA_FIN.REGIAO_REPRESENTANTE RR
 WHERE E.ID_ENTIDADE = R.ID_ENTIDADE
   AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND RR.SEQUENCIAL_REGIAO_VENDA = @REGIAO@
   AND (@TODAS@ = 1 OR EXISTS (SELECT 1 FROM VORTA_FIN.REGIAO_USUARIO RU
                                WHERE RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA
                                  AND RU.USUARIO = USER))
)sql";

// The rows carry the team's visible code, while the order also needs ID_EQUIPE_VENDA, which
// EquipeExit fetches from that code.
const char* const kSqlPesquisaEquipe = R"sql(
SELECT /*PRG #5123*/ EV.CODIGO_EQUIPE_VENDA "Código", EV.DESCRICAO "Descrição"
  FROM VORTA_VEN.EQUIPE_VENDA EV, VORTA_VEN.EQUIPE_VENDA_USUARIO U
 WHERE U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA
   AND U.USERNAME = USER
 ORDER BY EV.DESCRICAO
)sql";

// With @TODAS@ as 0 only the regions linked to the database user in REGIAO_USUARIO are listed.
const char* const kSqlPesquisaRegiao = R"sql(
SELECT /*PRG #5123*/ RV.SEQUENCIAL_REGIAO_VENDA "Código", RV.NOME "Nome"
  FROM VORTA_FIN.REGIAO_VENDA RV
 WHERE @TODAS@ = 1
    OR EXISTS (SELECT 1 FROM VORTA_FIN.REGIAO_USUARIO RU
                WHERE RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA
                  AND RU.USUARIO = USER)
)sql";

// ---- exit checks ----

const char* const kSqlRepresentanteConectado = R"sql(
SELECT /*PRG #5123*/ E.CODIGO_ENTIDADE, R.CODIGO_REPRESENTANTE, R.TIPO_AGENTE, E.FANTASIA
  FROM VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE E, VORTA_RH.FUNCIONARIO F
 WHERE E.ID_ENTIDADE = R.ID_ENTIDADE
   AND F.ID_ENTIDADE = R.ID_ENTIDADE
   AND F.USERNAME = USER
)sql";

// TEM_SECAO is a count of the client's sections, not a flag, so callers test it for being above
// zero. The subquery gives 0, not null, for a client without sections.
const char* const kSqlClienteDaEntidade = R"sql(
SELECT /*PRG #5123*/ C.CODIGO_CLIENTE, E.FANTASIA, C.SEQUENCIAL_TABELA_PRECO,
       C.SEQUENCIAL_SITUACAO_CLIENTE,
       (SELECT COUNT(*) FROM VORTA_VEN.SECAO_COMERCIAL_CLIENTE S
         WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO
  FROM VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE = C.ID_ENTIDADE
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
)sql";

// The clerk types the entity code, and this turns it into the agent code that the category and
// table checks filter by.
const char* const kSqlRepresentanteDaEntidade = R"sql(
SELECT /*PRG #5123*/ R.CODIGO_REPRESENTANTE, E.FANTASIA, R.VENDA_PADRAO
  FROM VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE = R.ID_ENTIDADE
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
)sql";

// The filter says whose link makes a category acceptable: 0 the agent's, 1 the client's, 2 and 3
// either one. With 2, a category linked only to the client still passes. The values 2 and 3 differ
// only in how the lookup orders its rows.
const char* const kSqlCategoriaDoAgente = R"sql(
SELECT /*PRG #5123*/ C.DESCRICAO FROM VORTA_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND ((:FILTRO IN (0, 2, 3) AND EXISTS (SELECT 1 FROM VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R
                                            WHERE R.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
                                              AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE))
        OR (:FILTRO IN (1, 2, 3) AND EXISTS (SELECT 1 FROM VORTA_VEN.CATEGORIA_PEDIDO_CLIENTE CC
                                               WHERE CC.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
                                                 AND CC.CODIGO_CLIENTE = :CODIGO_CLIENTE)))
)sql";

// The table must be linked to the agent. The company is compared only when DESCENTRALIZADA is 1,
// as in the lookup.
const char* const kSqlTabelaDoAgente = R"sql(
SELECT /*PRG #5123*/ T.DESCRICAO FROM VORTA_VEN.TABELA_PRECO T, VORTA_VEN.TABELA_PRECO_REPRESENTANTE TR
 WHERE TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
   AND T.NUMERO_TABELA = :NUMERO_TABELA
   AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND (:DESCENTRALIZADA <> 1 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
)sql";

// It follows the same path as the lookup, from client to situation to condition, so a code typed
// by hand is held to the list the button offers.
const char* const kSqlCondicaoDoCliente = R"sql(
SELECT /*PRG #5123*/ CP.DESCRICAO FROM VORTA_VEN.CONDICAO_PAGAMENTO CP,
       VORTA_FIN.CONDICAO_SITUACAO CS, VORTA_FIN.CLIENTE C
 WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CP.CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO
)sql";

// It returns all conditions of a situation because ClienteExit needs to know whether there is
// exactly one.
const char* const kSqlCondicoesDoCliente = R"sql(
SELECT /*PRG #5123*/ CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO
  FROM VORTA_VEN.CONDICAO_PAGAMENTO CP, VORTA_FIN.CONDICAO_SITUACAO CS
 WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND CS.SEQUENCIAL_SITUACAO_CLIENTE = :SEQUENCIAL_SITUACAO_CLIENTE
)sql";

// It serves two callers. EspecieExit passes a species and gets that row or nothing; ClienteExit
// passes null, which turns the last test off and returns all species of the client with their
// PADRAO mark.
const char* const kSqlEspecieDoCliente = R"sql(
SELECT /*PRG #5123*/ E.ID_ESPECIE_COBRANCA, E.DESCRICAO, NVL(EC.PADRAO, 0) PADRAO
  FROM VORTA_FIN.ESPECIE_COBRANCA E, VORTA_FIN.ESPECIE_COBRANCA_CLIENTE EC
 WHERE EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
   AND EC.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND (:ID_ESPECIE_COBRANCA IS NULL OR E.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA)
)sql";

// Used in place of the client's query while especie_pagamento_cliente is 0.
const char* const kSqlEspecieDoRepresentante = R"sql(
SELECT /*PRG #5123*/ E.DESCRICAO FROM VORTA_FIN.ESPECIE_COBRANCA E, VORTA_FIN.ESPECIE_COBRANCA_REPRES ER
 WHERE ER.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA
   AND ER.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND E.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA
)sql";

// TRUNC on both sides drops the time of day, so an order issued at 08:10 matches a check made at
// 17:30 of the same day.
const char* const kSqlPedidoMesmaData = R"sql(
SELECT /*PRG #5123*/ COUNT(*) QTDE FROM VORTA_VEN.PEDIDO
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND TRUNC(DATA_EMISSAO) = TRUNC(:DATA)
)sql";

// Only the latest entry of the history counts: a client blocked and later given an entry of
// another type is no longer held as blocked.
const char* const kSqlBloqueio = R"sql(
SELECT /*PRG #5123*/ H.TIPO FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
 WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND H.DATA = (SELECT MAX(H2.DATA) FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2
                  WHERE H2.CODIGO_CLIENTE = :CODIGO_CLIENTE)
)sql";

// A count always returns one row, so the caller can read QTDE without testing for an empty result.
const char* const kSqlClienteDoAgente = R"sql(
SELECT /*PRG #5123*/ COUNT(*) QTDE FROM VORTA_FIN.CLIENTE_REPRESENTANTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
)sql";

// A cancelled table yields no row, so ClienteExit then treats the client as having no table of his
// own and leaves the choice open.
const char* const kSqlTabelaDoCliente = R"sql(
SELECT /*PRG #5123*/ T.NUMERO_TABELA, T.DESCRICAO FROM VORTA_VEN.TABELA_PRECO T, VORTA_FIN.CLIENTE C
 WHERE T.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO
   AND NVL(T.CANCELADO, 0) <> 1
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

// A null team accepts the agent through any team of the user; a given team must contain both the
// agent and the user.
const char* const kSqlAgenteDaEquipe = R"sql(
SELECT /*PRG #5123*/ R.CODIGO_REPRESENTANTE, E.FANTASIA
  FROM VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE E, VORTA_VEN.EQUIPE_VENDA_MEMBRO M,
       VORTA_VEN.EQUIPE_VENDA_USUARIO U, VORTA_VEN.EQUIPE_VENDA EV
 WHERE E.ID_ENTIDADE = R.ID_ENTIDADE
   AND M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
   AND EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
   AND U.USERNAME = USER
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND (:CODIGO_EQUIPE_VENDA IS NULL OR EV.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)
)sql";

// It returns the internal id beside the description, since the order stores the id as well as the
// code the clerk typed.
const char* const kSqlEquipeDoUsuario = R"sql(
SELECT /*PRG #5123*/ EV.ID_EQUIPE_VENDA, EV.DESCRICAO
  FROM VORTA_VEN.EQUIPE_VENDA EV, VORTA_VEN.EQUIPE_VENDA_USUARIO U
 WHERE U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA
   AND U.USERNAME = USER
   AND EV.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA
)sql";

// TODAS as 1 accepts any existing region; otherwise the region must be linked to the user.
const char* const kSqlRegiaoDoUsuario = R"sql(
SELECT /*PRG #5123*/ RV.NOME FROM VORTA_FIN.REGIAO_VENDA RV
 WHERE RV.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
   AND (:TODAS = 1 OR EXISTS (SELECT 1 FROM VORTA_FIN.REGIAO_USUARIO RU
                               WHERE RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA
                                 AND RU.USUARIO = USER))
)sql";

// The outer join keeps a section that has no price table: the row still comes back, with a null
// table number and description.
const char* const kSqlSecaoDoCliente = R"sql(
SELECT /*PRG #5123*/ S.DESCRICAO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA
  FROM VORTA_VEN.SECAO_COMERCIAL S, VORTA_VEN.SECAO_COMERCIAL_CLIENTE SC, VORTA_VEN.TABELA_PRECO T
 WHERE SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL
   AND T.SEQUENCIAL_TABELA_PRECO (+) = SC.SEQUENCIAL_TABELA_PRECO
   AND S.ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL
   AND SC.CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

// The row belongs to the agent, with the client's permission added by a subquery. An unknown
// client therefore gives a null permission on an existing row, and an unknown agent gives no row
// at all.
const char* const kSqlDescontos = R"sql(
SELECT /*PRG #5123*/ R.DESCONTO_PROMOCIONAL, R.DESCONTO_CONCEDIDO, R.DESCONTO_ESPECIAL,
       (SELECT C.PERMITIR_DESCONTO_ESPECIAL FROM VORTA_FIN.CLIENTE C
         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) PERMITIR_DESCONTO_ESPECIAL
  FROM VORTA_FIN.REPRESENTANTE R
 WHERE R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
)sql";

// The link to the return goes before the order it points at. This block does not touch
// ITEM_PEDIDO, so it is only for an order known to have no items; one with items goes through the
// block below.
const char* const kSqlExcluiPedidoSemItens = R"sql(
BEGIN /*PRG #5123*/
  DELETE FROM VORTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND ID_DEVOLUCAO_PEDIDO = :ID_DEVOLUCAO_PEDIDO;
  DELETE FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
END;
)sql";

// The abandoned order goes with its link to the return.
const char* const kSqlExcluiPedidoZerado = R"sql(
BEGIN /*PRG #5123*/
  DELETE FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  DELETE FROM VORTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND ID_DEVOLUCAO_PEDIDO = :ID_DEVOLUCAO_PEDIDO;
  DELETE FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
END;
)sql";

// The return's other orders, saved by "Novo" while a line was still unpriced.
const char* const kSqlOutrosPedidosZerados = R"sql(
SELECT /*PRG #5123*/ DISTINCT R.SEQUENCIAL_PEDIDO
  FROM VORTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO R, VORTA_VEN.ITEM_PEDIDO I
 WHERE I.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO
   AND R.ID_DEVOLUCAO_PEDIDO = :ID_DEVOLUCAO_PEDIDO
   AND R.SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO
   AND NVL(I.VALOR_UNITARIO, 0) <= 0
)sql";

// The shipment is created with liberado 1, already released, and with the database user as the one
// who checked it.
const char* const kSqlRomaneio = R"sql(
INSERT INTO VORTA_VEN.ROMANEIO
  (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida, Sequencial_Regiao_Venda, Usuario_visto,
   Observacoes, placa_veiculo, numero_lacre, sequencial_transportadora, liberado)
VALUES
  (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, SYSDATE, :DATA_SAIDA, :SEQUENCIAL_REGIAO_VENDA, USER,
   :OBSERVACOES, :PLACA_VEICULO, :NUMERO_LACRE, :SEQUENCIAL_TRANSPORTADORA, 1)
)sql";

const char* const kSqlPedidosNoRomaneio = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET ORDEM_CARREGAMENTO = 0, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
)sql";

// Null becomes 0 before the number is turned into SQL text, which keeps the statement valid. It is
// also what makes an empty region or team switch off the filters written as "@X@ = 0 OR".
std::string Num(const Variant& v) { return NumeroSQL(ValorOuZero(v)); }

}  // namespace

// False also when there is no order query at all, so callers may use it before touching Pedido().
bool TF_DevolucaoDigitacaoPedido::Editando() const {
  TQuery* p = Pedido();
  return p && p->Editing();
}

// Zero is treated like an unset code, and a record without changes is not checked again, so merely
// tabbing through an order runs no queries and raises no refusals. RegistroAlterado looks at the
// record, not at this one field: a change elsewhere also lets the check run.
bool TF_DevolucaoDigitacaoPedido::Verificar(const char* campo) {
  TQuery* p = Pedido();
  // This test comes before the field is read because it also covers a null order query.
  if (!Editando()) return false;
  TField* f = p->FieldByName(campo);
  return !f->IsNull() && ValorOuZero(f->Value()) != 0 && RegistroAlterado(p);
}

// The permission is read once and kept while the query stays open; FormShow closes it so that each
// showing reads it afresh. A user without a row gets 0, the most limited view.
double TF_DevolucaoDigitacaoPedido::VisualizarPedidos() {
  if (!Q_VerificaPermissao->Active()) {
    Q_VerificaPermissao->ParamByName("USERNAME").SetValue(Variant(UsuarioAtual()));
    Q_VerificaPermissao->Open();
  }
  return Q_VerificaPermissao->IsEmpty()
             ? 0
             : ValorOuZero(Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->Value());
}

// Takes over the code chosen in a lookup as if the clerk had typed it and left the field.
void TF_DevolucaoDigitacaoPedido::Escolhe(TDBEdit* Edit, const char* Campo,
                                          const Variant& Escolha) {
  // A null choice means nothing was picked, and the order must not be put into edit for that.
  if (Escolha.IsNull()) return;
  if (!Editando()) Pedido()->Edit();
  Pedido()->FieldByName(Campo)->SetValue(Escolha);
  // Setting the field does not check it or fill its description; the exit handler does both, so it
  // is run here by hand. It depends on FormShow having assigned OnExit.
  if (Edit->OnExit) Edit->OnExit(Edit);
}

// Common path of the lookup buttons: focus the edit, run the search, hand the result to Escolhe.
// ColunaCodigo must match the SELECT: for the price tables, which list description then number, it
// is 2, and 1 would write the description into the code field.
void TF_DevolucaoDigitacaoPedido::Pesquisa(TDBEdit* Edit, const char* Campo, const std::string& Sql,
                                           int ColunaCodigo) {
  if (Edit->CanFocus()) Edit->SetFocus();
  Escolhe(Edit, Campo, PesquisaGlobal2(Sql, ColunaCodigo, pgWordSearch, 3, 2));
}

// Items and weight are always reopened together on the order of the header record, so the two
// cannot show different orders.
void TF_DevolucaoDigitacaoPedido::AbreItens() {
  const Variant pedido = Pedido()->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  Q_Item_Pedido->Close();
  // This parameter also records which order the grid is showing. FormClose compares it with the
  // header to notice that the header has moved to another order.
  Q_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido);
  Q_Item_Pedido->Open();
  Q_Peso->Close();
  Q_Peso->ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido);
  Q_Peso->Open();
}

// Runs on opening, and is also called directly by B_NovoClick and FormClose when the header moves
// to another order. Whatever is added here must therefore stand being run several times on one
// form.
void TF_DevolucaoDigitacaoPedido::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  TQuery* p = Pedido();
  // The two filter settings come from the company of the return, not of the order, whose company
  // the clerk may still change. Without the return screen it is company 0.
  const Variant empresaDevolucao(Devolucao() ? Devolucao()->Empresa() : 0);
  vFiltroCategoriaVenda = static_cast<int>(ValorOuZero(BuscaValorCampo(
      "VORTA_VEN.PARAMETROS", "FILTRO_CATEGORIA_PEDIDO", "CODIGO_EMPRESA", empresaDevolucao)));
  const Variant filtro = BuscaValorCampo("VORTA_VEN.PARAMETROS", "FILTRO_DIGITACAO_PEDIDO",
                                         "CODIGO_EMPRESA", empresaDevolucao);
  // "E" keys the order by sales team and "R" by region. Any other value, or none, is neither, and
  // the code below tests for just those two letters.
  vFiltro_digitacao_pedido = filtro.IsNull() ? std::string() : Trim(filtro.AsString());
  pnlEquipeVenda->SetVisible(vFiltro_digitacao_pedido == "E");
  // The region panel is the default: it shows for every setting except "E", including when none is
  // set.
  pnlRegiaoVenda->SetVisible(!pnlEquipeVenda->Visible());
  Panel1->Height = 262;
  // This setting follows the order's own company, read from the edit's text; text that is not a
  // number gives company 0.
  tabela_preco_descentralizada = static_cast<int>(ValorOuZero(
      BuscaValorCampo("VORTA_VEN.PARAMETROS", "TABELA_PRECO_DESCENTRALIZADA", "CODIGO_EMPRESA",
                      Variant(StrToFloatDef(Trim(DBEdit2->Text()), 0)))));
  LimiteItensPedido = static_cast<int>(ValorOuZero(ValorConfiguracao("LIMITE_ITENS_PEDIDO")));
  // The inherited frame works on MainTable, which here is the wizard's query and not one owned by
  // this form.
  MainTable = p;
  // Only an order already in edit has a client and an agent to read discounts for. For a new one
  // the tab stays hidden until ClienteExit or RepresentanteExit calls Visualiza_Descontos.
  if (p->State() == dsEdit) {
    // The box must reflect the stored date before DataEntregaClick runs below, because that method
    // clears the date of an order in edit when the box is unchecked.
    ckbDataEntrega->SetChecked(!p->FieldByName("DATA_ENTREGA")->IsNull());
    Visualiza_Descontos();
  } else {
    tsDescontos->TabVisible = false;
  }
  DataEntregaClick();
  // Set after DataEntregaClick, which moves the focus itself.
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  // Hidden first and shown again only for an order being edited whose client has sections, so
  // nothing is left over from the order shown before.
  pnlSecao->SetVisible(false);
  Q_Cliente->Close();
  Q_Cliente->ParamByName("CODIGO_ENTIDADE")
      .SetValue(p->FieldByName("CODIGO_ENTIDADE_CLIENTE")->Value());
  Q_Cliente->Open();
  if (Editando()) {
    const bool secao =
        ValorOuZero(Q_Cliente->IsEmpty() ? Variant()
                                         : Q_Cliente->FieldByName("TEM_SECAO")->Value()) > 0;
    pnlSecao->SetVisible(secao);
    TravaTabelaDaSecao(secao);
  }
  Q_Credito_Cliente->Close();
  Q_Credito_Cliente->ParamByName("CODIGO_CLIENTE")
      .SetValue(p->FieldByName("CODIGO_CLIENTE")->Value());
  Q_Credito_Cliente->ParamByName("CODIGO_EMPRESA")
      .SetValue(p->FieldByName("CODIGO_EMPRESA")->Value());
  Q_Credito_Cliente->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(p->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  Q_Credito_Cliente->Open();
  // The items must be open before the tests further down that ask whether the order has any.
  AbreItens();
  // Drops the permission kept by VisualizarPedidos, so the next call reads it again.
  Q_VerificaPermissao->Close();
  const bool tabelaLivre = p->FieldByName("TABELA_CLIENTE")->IsNull();
  DBEdit5->SetEnabled(tabelaLivre);
  B_TabelaPreco->SetEnabled(tabelaLivre);
  DBEdit5->Color = !tabelaLivre || !Q_Item_Pedido->IsEmpty() ? clMenu : clWindow;
  // The payment condition can be changed on a new order, or on an existing one by a user whose
  // permission is exactly 1. The region lookups are looser and accept any value other than 0.
  const bool condicao = p->State() == dsInsert || VisualizarPedidos() == 1;
  DBEdit6->SetEnabled(condicao);
  B_CondicaoPagamento->SetEnabled(condicao);
  DBEdit6->Color = condicao ? clWhite : clMenu;
  PageControl1->SetActivePage(tsProdutos);
  const bool faturamento = ValorOuZero(BuscaValorCampo(
                               "VORTA_VEN.PARAMETROS", "HABILITA_CRITERIO_FATURAMENTO",
                               "CODIGO_EMPRESA", p->FieldByName("CODIGO_EMPRESA")->Value())) == 1;
  // The columns up to index 6 are always left as they are. From the eighth on they are shown only
  // when the order's company has the invoicing criterion turned on.
  for (int i = 7; i < DBGrid1->ColumnCount(); ++i) DBGrid1->Columns(i)->Visible = faturamento;
  // A row means that the database user is an employee who is also an agent, so he is entering
  // orders himself.
  auto r = AbreQuery(kSqlRepresentanteConectado);
  vRepresentanteDigitando = !r->IsEmpty();
  if (vRepresentanteDigitando) {
    vCodigoRepresentanteConectado = ValorOuZero(r->FieldByName("CODIGO_ENTIDADE")->Value());
    vTipoRepresentante = Trim(r->FieldByName("TIPO_AGENTE")->AsString());
    if (vFiltro_digitacao_pedido == "E") {
      // Only a new order takes the connected agent; an existing one keeps the agent it was saved
      // with.
      if (p->State() == dsInsert) {
        p->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")
            ->SetValue(r->FieldByName("CODIGO_ENTIDADE")->Value());
        p->FieldByName("CODIGO_REPRESENTANTE")
            ->SetValue(r->FieldByName("CODIGO_REPRESENTANTE")->Value());
        p->FieldByName("NOME_FANTASIA_REPRESENTANTE")
            ->SetValue(r->FieldByName("FANTASIA")->Value());
      }
      // Agents of type S or G may enter orders for another agent. The others are held to their own
      // code, with both the edit and its lookup closed.
      const bool livre = vTipoRepresentante == "S" || vTipoRepresentante == "G";
      DBEdit1->ReadOnly = !livre;
      DBEdit1->Color = livre ? clWindow : clMenu;
      b_representante->SetEnabled(livre);
    }
  } else {
    // For a user who is not an agent, a new order starts without one. RepresentanteExit fills the
    // three fields again once an agent is typed or chosen.
    if (p->State() == dsInsert)
      for (const char* c :
           {"CODIGO_ENTIDADE_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "CODIGO_REPRESENTANTE"})
        p->FieldByName(c)->SetValue(Variant());
    DBEdit1->ReadOnly = false;
    DBEdit1->Color = clWindow;
    b_representante->SetEnabled(true);
  }
  // Returned items can be added only while the order has none. B_NovoClick turns the button on
  // again after its own call to FormShow.
  b_adiciona->SetEnabled(Q_Item_Pedido->IsEmpty());

  // Lookups and exits.
  TQuery* q = p;
  // The handlers are assigned anew at each showing and capture the query as it is now, so a later
  // showing simply replaces them.
  SpeedButton1->OnClick = [this](TObject*) {
    Pesquisa(DBEdit2, "CODIGO_EMPRESA", kSqlPesquisaEmpresa);
  };
  // Refreshes the company's name beside its code; a code that is not found is not refused here.
  DBEdit2->OnExit = [this, q](TObject*) {
    if (!Editando()) return;
    q->FieldByName("RAZAO_SOCIAL")
        ->SetValue(BuscaValorCampo("VORTA_FIS.EMPRESA", "Razao_Social", "CODIGO_EMPRESA",
                                   q->FieldByName("CODIGO_EMPRESA")->Value()));
  };
  b_secao->OnClick = [this, q](TObject*) {
    Pesquisa(DBEdit9, "ID_SECAO_COMERCIAL",
             StringReplace(kSqlPesquisaSecao, "@CLIENTE@",
                           Num(q->FieldByName("CODIGO_CLIENTE")->Value()), true, false),
             2);
  };
  DBEdit9->OnExit = [this](TObject*) { SecaoExit(); };
  // Builds the category list from the order as it stands at the click. The placeholders are
  // replaced in the text because two of them are not values but an IN list and an ORDER BY.
  B_Categoria->OnClick = [this, q](TObject*) {
    const int filtro = vFiltroCategoriaVenda;
    std::string sql =
        StringReplace(kSqlPesquisaCategoria, "@REPRESENTANTE@",
                      Num(q->FieldByName("CODIGO_REPRESENTANTE")->Value()), true, false);
    sql = StringReplace(sql, "@CLIENTE@", Num(q->FieldByName("CODIGO_CLIENTE")->Value()), true,
                        false);
    sql = StringReplace(sql, "@EMPRESA@", Num(q->FieldByName("CODIGO_EMPRESA")->Value()), true,
                        false);
    // Filter 0 lists the agent's categories, 1 the client's and anything else both, in step with
    // what CategoriaExit accepts for 0 to 3.
    sql = StringReplace(sql, "@LIGADAS@",
                        filtro == 0   ? "'R'"
                        : filtro == 1 ? "'C'"
                                      : "'R', 'C'",
                        true, false);
    // Since 'R' sorts after 'C', the descending type of filter 2 puts the agent's categories first
    // and the ascending type of filter 3 the client's. With one side only the type does not
    // matter, so just the default category is brought to the top.
    sql = StringReplace(sql, "@ORDEM@",
                        filtro == 2   ? "\"Tipo\" DESC, \"Default\" DESC, \"Código\" DESC"
                        : filtro == 3 ? "\"Tipo\", \"Default\", \"Código\" DESC"
                                      : "\"Default\" DESC",
                        true, false);
    Pesquisa(DBEdit3, "SEQUENCIAL_CATEGORIA_PEDIDO", sql);
  };
  DBEdit3->OnExit = [this](TObject*) { CategoriaExit(); };
  B_TabelaPreco->OnClick = [this, q](TObject*) {
    std::string sql =
        StringReplace(kSqlPesquisaTabela, "@REPRESENTANTE@",
                      Num(q->FieldByName("CODIGO_REPRESENTANTE")->Value()), true, false);
    sql = StringReplace(sql, "@DESCENTRALIZADA@", std::to_string(tabela_preco_descentralizada),
                        true, false);
    sql = StringReplace(sql, "@EMPRESA@", Num(q->FieldByName("CODIGO_EMPRESA")->Value()), true,
                        false);
    Pesquisa(DBEdit5, "NUMERO_TABELA", sql, 2);
  };
  DBEdit5->OnExit = [this](TObject*) { TabelaExit(); };
  B_CondicaoPagamento->OnClick = [this, q](TObject*) {
    Pesquisa(DBEdit6, "CODIGO_CONDICAO_PAGAMENTO",
             StringReplace(kSqlPesquisaCondicao, "@CLIENTE@",
                           Num(q->FieldByName("CODIGO_CLIENTE")->Value()), true, false),
             2);
  };
  DBEdit6->OnExit = [this](TObject*) { CondicaoExit(); };
  // ClienteExit sets especie_pagamento_cliente when the client has species of his own. The button
  // and EspecieExit both follow that flag, so what is offered here is what is accepted there.
  B_EspeciePagamento->OnClick = [this, q](TObject*) {
    Pesquisa(DBEdit11, "ID_ESPECIE_COBRANCA",
             especie_pagamento_cliente
                 ? StringReplace(kSqlPesquisaEspecieCliente, "@CLIENTE@",
                                 Num(q->FieldByName("CODIGO_CLIENTE")->Value()), true, false)
                 : StringReplace(kSqlPesquisaEspecieRepresentante, "@REPRESENTANTE@",
                                 Num(q->FieldByName("CODIGO_REPRESENTANTE")->Value()), true, false),
             2);
  };
  DBEdit11->OnExit = [this](TObject*) { EspecieExit(); };
  // The region narrows the clients only when orders are keyed by region; otherwise "0" turns that
  // filter off. The agent always narrows them, unless he is not filled in yet, which also becomes
  // 0.
  b_Cliente->OnClick = [this, q](TObject*) {
    const bool regiao = vFiltro_digitacao_pedido == "R";
    std::string sql =
        StringReplace(kSqlPesquisaCliente, "@REPRESENTANTE@",
                      Num(q->FieldByName("CODIGO_REPRESENTANTE")->Value()), true, false);
    sql = StringReplace(sql, "@REGIAO@",
                        regiao ? Num(q->FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value()) : "0",
                        true, false);
    Pesquisa(DBEdit4, "CODIGO_ENTIDADE_CLIENTE", sql);
  };
  DBEdit4->OnExit = [this](TObject*) { ClienteExit(); };
  // Esc in the client goes back to the agent; the form's own Esc would close.
  if (!DBEdit4->PopupMenu) {
    // Created only once: FormShow can run again on the same form, and the menu belongs to the form
    // from the first showing on.
    auto* voltaAgente = make<TPopupMenu>(this, "PopupMenuCliente");
    voltaAgente->Add(
        MakeMenuItem(this, "VoltaAgente1", "Agente", TextToShortCut("Esc"), [this](TObject*) {
          if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        }));
    DBEdit4->PopupMenu = voltaAgente;
  }
  // Keyed by region, the agents come from the order's region. In every other case they come from
  // the user's teams, narrowed to the order's team if one is filled in.
  b_representante->OnClick = [this, q](TObject*) {
    std::string sql;
    if (vFiltro_digitacao_pedido == "R") {
      sql = StringReplace(kSqlPesquisaAgenteRegiao, "@REGIAO@",
                          Num(q->FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value()), true, false);
      // Any permission other than 0 lifts the limit to the user's own regions.
      sql = StringReplace(sql, "@TODAS@", VisualizarPedidos() != 0 ? "1" : "0", true, false);
    } else {
      sql = StringReplace(kSqlPesquisaAgenteEquipe, "@EQUIPE@",
                          Num(q->FieldByName("CODIGO_EQUIPE_VENDA")->Value()), true, false);
    }
    Pesquisa(DBEdit1, "CODIGO_ENTIDADE_REPRESENTANTE", sql);
  };
  DBEdit1->OnExit = [this](TObject*) { RepresentanteExit(); };
  b_EquipeVenda->OnClick = [this](TObject*) {
    Pesquisa(dbEquipeVenda, "CODIGO_EQUIPE_VENDA", kSqlPesquisaEquipe);
  };
  dbEquipeVenda->OnExit = [this](TObject*) { EquipeExit(); };
  // The list uses the same permission as RegiaoExit, so a region offered here also passes the exit
  // check.
  SpeedButton2->OnClick = [this](TObject*) {
    Pesquisa(DBEdit7, "SEQUENCIAL_REGIAO_VENDA",
             StringReplace(kSqlPesquisaRegiao, "@TODAS@", VisualizarPedidos() != 0 ? "1" : "0",
                           true, false));
  };
  DBEdit7->OnExit = [this](TObject*) { RegiaoExit(); };
  // Must stay the last step, since the code above enables several controls one by one and would
  // undo it. Only the exit button is given back, as the clerk still has to leave the screen.
  if (Consulta) {
    HabilitaControles(this, false);
    DBGrid1->ReadOnly = true;
    B_Sair->SetEnabled(true);
  }
}

// Brings the date control in line with its box. FormShow calls it too, so it must not change an
// order that is only being shown.
void TF_DevolucaoDigitacaoPedido::DataEntregaClick() {
  const bool marcada = ckbDataEntrega->Checked();
  DBDateEntrega->SetEnabled(marcada);
  DBDateEntrega->Color = marcada ? clWindow : clMenu;
  if (marcada) {
    if (DBDateEntrega->CanFocus()) DBDateEntrega->SetFocus();
    return;
  }
  // The date is cleared only if there is one, so an order already without a date is not written to
  // just because the screen was shown.
  if (Editando() && !Consulta && !Pedido()->FieldByName("DATA_ENTREGA")->IsNull())
    Pedido()->FieldByName("DATA_ENTREGA")->SetValue(Variant());
  // With no date to type, a new order goes to the agent, the first thing it needs, and an existing
  // one to the category.
  TWinControl* foco = Pedido() && Pedido()->State() == dsInsert ? DBEdit1 : DBEdit3;
  if (Visible() && foco->CanFocus()) foco->SetFocus();
}

// Shows the discounts that the agent and client allow, and writes to the order as well: a discount
// that is not allowed is set to 0. Call it after the order's client or agent code has changed,
// since it reads both from the record.
void TF_DevolucaoDigitacaoPedido::Visualiza_Descontos() {
  TQuery* p = Pedido();
  auto d = AbreQuery(kSqlDescontos,
                     {{"CODIGO_CLIENTE", p->FieldByName("CODIGO_CLIENTE")->Value()},
                      {"CODIGO_REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->Value()}});
  // No row, a null or any value other than 1 all count as not allowed.
  auto um = [&](const char* c) {
    TField* f = d->IsEmpty() ? nullptr : d->FindField(c);
    return f && !f->IsNull() && f->AsFloat() == 1;
  };
  const bool promocional = um("DESCONTO_PROMOCIONAL");
  const bool financeiro = um("DESCONTO_CONCEDIDO");
  // The special discount needs both sides: a client who permits it gets none through an agent
  // without it, and the other way round.
  const bool especial = um("PERMITIR_DESCONTO_ESPECIAL") && um("DESCONTO_ESPECIAL");
  tsDescontos->TabVisible = promocional || financeiro || especial;
  auto mostra = [&](TLabel* l, TDBEdit* e, const char* campo, bool sim) {
    l->SetVisible(sim);
    e->SetVisible(sim);
    // A hidden discount must not stay in the order unseen. If 5 was entered and the client is then
    // changed to one who does not permit it, the field goes back to 0. An order open for
    // consultation is left untouched.
    if (!sim && Editando() && !Consulta) p->FieldByName(campo)->SetValue(Variant(0));
  };
  mostra(lbDescontoPromocional, DBEditDescontoPromocional, "DESCONTO_PROMOCIONAL", promocional);
  // The agent's DESCONTO_CONCEDIDO flag governs the order's DESCONTO_DUPLICATA field; the names
  // differ between the two tables.
  mostra(lbDescontoFinanceiro, DBEditDescontoFinanceiro, "DESCONTO_DUPLICATA", financeiro);
  mostra(lbDescontoEspecial, DBEditDescontoEspecial, "DESCONTO_ESPECIAL", especial);
}

// ---- exits -----------------------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::SecaoExit() {
  // The section sets the price table. A section that is not the client's is passed over without a
  // message, leaving table and description as they were.
  TQuery* p = Pedido();
  if (!Editando() || p->FieldByName("ID_SECAO_COMERCIAL")->IsNull() || !RegistroAlterado(p)) return;
  auto s = AbreQuery(kSqlSecaoDoCliente,
                     {{"ID_SECAO_COMERCIAL", p->FieldByName("ID_SECAO_COMERCIAL")->Value()},
                      {"CODIGO_CLIENTE", p->FieldByName("CODIGO_CLIENTE")->Value()}});
  if (s->IsEmpty()) return;
  p->FieldByName("DESCRICAO_SECAO_COMERCIAL")->SetValue(s->FieldByName("DESCRICAO")->Value());
  // Written even when the section has no table, so the table of a section chosen before does not
  // remain; the number and description then become null.
  p->FieldByName("NUMERO_TABELA")->SetValue(s->FieldByName("NUMERO_TABELA")->Value());
  p->FieldByName("DESCRICAO_TABELA_PRECO")->SetValue(s->FieldByName("DESCRICAO_TABELA")->Value());
}

// Accepts a category only through the links the company's filter asks for, then fills its
// description.
void TF_DevolucaoDigitacaoPedido::CategoriaExit() {
  if (!Verificar("SEQUENCIAL_CATEGORIA_PEDIDO")) return;
  TQuery* p = Pedido();
  auto c = AbreQuery(
      kSqlCategoriaDoAgente,
      {{"SEQUENCIAL_CATEGORIA_PEDIDO", p->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()},
       {"FILTRO", Variant(vFiltroCategoriaVenda)},
       {"CODIGO_REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->Value()},
       {"CODIGO_CLIENTE", p->FieldByName("CODIGO_CLIENTE")->Value()}});
  // The write below reads the row found, so it relies on Recusa not returning here.
  if (c->IsEmpty())
    Recusa("Essa Categoria não pertence a este Cliente ou Representante!", mtWarning, DBEdit3);
  p->FieldByName("DESCRICAO_CATEGORIA")->SetValue(c->FieldByName("DESCRICAO")->Value());
}

// Checks a typed or chosen table against the agent. It needs CODIGO_REPRESENTANTE, which
// RepresentanteExit fills, so the agent has to be settled before the table.
void TF_DevolucaoDigitacaoPedido::TabelaExit() {
  if (!Verificar("NUMERO_TABELA")) return;
  TQuery* p = Pedido();
  auto t = AbreQuery(kSqlTabelaDoAgente,
                     {{"NUMERO_TABELA", p->FieldByName("NUMERO_TABELA")->Value()},
                      {"CODIGO_REPRESENTANTE", p->FieldByName("CODIGO_REPRESENTANTE")->Value()},
                      {"DESCENTRALIZADA", Variant(tabela_preco_descentralizada)},
                      {"CODIGO_EMPRESA", p->FieldByName("CODIGO_EMPRESA")->Value()}});
  if (t->IsEmpty())
    Recusa("Essa Tabela de Preço não pertence a este Representante!", mtError, DBEdit5);
  p->FieldByName("DESCRICAO_TABELA_PRECO")
      ->SetValue(
          BuscaValorCampo("VORTA_VEN.TABELA_PRECO", "DESCRICAO", "NUMERO_TABELA",
                          p->FieldByName("NUMERO_TABELA")->Value(),
                          "CODIGO_EMPRESA = " + Num(p->FieldByName("CODIGO_EMPRESA")->Value())));
}

// Unlike the exits built on Verificar, this one does not ask whether the record has changed, so a
// condition is checked each time the field is left in edit.
void TF_DevolucaoDigitacaoPedido::CondicaoExit() {
  TQuery* p = Pedido();
  if (!Editando()) return;
  TField* f = p->FieldByName("CODIGO_CONDICAO_PAGAMENTO");
  if (f->IsNull() || ValorOuZero(f->Value()) == 0) return;
  auto c = AbreQuery(kSqlCondicaoDoCliente,
                     {{"CODIGO_CLIENTE", p->FieldByName("CODIGO_ENTIDADE_CLIENTE")->Value()},
                      {"CODIGO_CONDICAO_PAGAMENTO", f->Value()}});
  if (c->IsEmpty())
    Recusa("Esta Condição de Pagamento não é autorizada para este Cliente!", mtError, DBEdit6);
  p->FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")->SetValue(c->FieldByName("DESCRICAO")->Value());
}

// Checks the species against the client's list or the agent's, depending on the flag ClienteExit
// left. Both branches only find the description, which is written once at the end.
void TF_DevolucaoDigitacaoPedido::EspecieExit() {
  if (!Verificar("ID_ESPECIE_COBRANCA")) return;
  TQuery* p = Pedido();
  const Variant especie = p->FieldByName("ID_ESPECIE_COBRANCA")->Value();
  Variant descricao;
  if (especie_pagamento_cliente) {
    auto e = AbreQuery(kSqlEspecieDoCliente,
                       {{"CODIGO_CLIENTE", p->FieldByName("CODIGO_ENTIDADE_CLIENTE")->Value()},
                        {"ID_ESPECIE_COBRANCA", especie}});
    if (e->IsEmpty())
      Recusa("Essa Espécie de Pagamento não é autorizada para este Cliente!", mtError, DBEdit11);
    descricao = e->FieldByName("DESCRICAO")->Value();
  } else {
    auto e = AbreQuery(
        kSqlEspecieDoRepresentante,
        {{"CODIGO_REPRESENTANTE", p->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->Value()},
         {"ID_ESPECIE_COBRANCA", especie}});
    if (e->IsEmpty())
      Recusa("Essa Espécie de Pagamento não é desse Representante!", mtError, DBEdit11);
    descricao = e->FieldByName("DESCRICAO")->Value();
  }
  p->FieldByName("DESCRICAO_ESPECIE_COBRANCA")->SetValue(descricao);
}

// A client priced by his commercial section keeps the section's table while
// the order is new.
void TF_DevolucaoDigitacaoPedido::TravaTabelaDaSecao(bool secao) {
  // On an existing order the table controls are left exactly as the caller had them.
  if (Pedido()->State() != dsInsert) return;
  DBEdit5->SetEnabled(!secao);
  DBEdit5->Color = secao ? clMenu : clWindow;
  B_TabelaPreco->SetEnabled(!secao);
}

// Runs every check before the first write to the order, so a refused client leaves the previous
// code, name and table in place. Afterwards it fills what follows from the client: discounts,
// credit, table, condition and species, replacing none of the last three if already set.
void TF_DevolucaoDigitacaoPedido::ClienteExit() {
  TQuery* p = Pedido();
  if (!Editando() || p->FieldByName("CODIGO_ENTIDADE_CLIENTE")->IsNull() || !RegistroAlterado(p))
    return;
  const Variant entidade = p->FieldByName("CODIGO_ENTIDADE_CLIENTE")->Value();
  Q_Cliente->Close();
  Q_Cliente->ParamByName("CODIGO_ENTIDADE").SetValue(entidade);
  Q_Cliente->Open();
  // Meant for statements that count: they always return a row, so QTDE is read without an
  // emptiness test.
  auto conta = [](const char* sql, const std::vector<std::pair<std::string, Variant>>& params) {
    auto q = AbreQuery(sql, params);
    return ValorOuZero(q->FieldByName("QTDE")->Value());
  };
  // A question, not a refusal: a second order on the same day goes ahead if the clerk says yes.
  // The day is the server's, so a wrong clock on the workstation does not matter.
  if (conta(kSqlPedidoMesmaData,
            {{"CODIGO_CLIENTE", entidade}, {"DATA", Variant(DataHoraServidor())}}) > 0 &&
      MessageDlg("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?",
                 mtConfirmation, mbYesNo) != mrYes)
    Abort();
  {
    auto b = AbreQuery(kSqlBloqueio, {{"CODIGO_CLIENTE", entidade}});
    if (!b->IsEmpty() && Trim(b->FieldByName("TIPO")->AsString()) == "B")
      Recusa("Não é possível realizar esta operação com um Cliente Bloqueado!", mtError, DBEdit4);
  }
  if (conta(kSqlClienteDoAgente, {{"CODIGO_CLIENTE", entidade},
                                  {"CODIGO_REPRESENTANTE",
                                   p->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->Value()}}) == 0)
    Recusa("Esse Cliente não é desse Representante!", mtError, DBEdit4);
  // An entity that is not a client clears code and name, so nothing of the client before him
  // remains.
  auto c = AbreQuery(kSqlClienteDaEntidade, {{"CODIGO_ENTIDADE", entidade}});
  p->FieldByName("CODIGO_CLIENTE")
      ->SetValue(c->IsEmpty() ? Variant() : c->FieldByName("CODIGO_CLIENTE")->Value());
  p->FieldByName("NOME_FANTASIA_CLIENTE")
      ->SetValue(c->IsEmpty() ? Variant() : c->FieldByName("FANTASIA")->Value());
  // Comes after the client code is written, because the discount query takes the client from the
  // record.
  Visualiza_Descontos();
  // Only the client is replaced; company and order keep the values FormShow gave the query.
  Q_Credito_Cliente->Close();
  Q_Credito_Cliente->ParamByName("CODIGO_CLIENTE")
      .SetValue(p->FieldByName("CODIGO_CLIENTE")->Value());
  Q_Credito_Cliente->Open();
  const bool secao = !c->IsEmpty() && ValorOuZero(c->FieldByName("TEM_SECAO")->Value()) > 0;
  pnlSecao->SetVisible(secao);
  TravaTabelaDaSecao(secao);
  // A client with sections is skipped because his table comes from the section, and a table
  // already chosen is not overwritten.
  if (!secao && p->FieldByName("NUMERO_TABELA")->IsNull()) {
    auto t = AbreQuery(kSqlTabelaDoCliente,
                       {{"CODIGO_CLIENTE", p->FieldByName("CODIGO_CLIENTE")->Value()}});
    const bool propria = !t->IsEmpty();
    if (propria) {
      p->FieldByName("NUMERO_TABELA")->SetValue(t->FieldByName("NUMERO_TABELA")->Value());
      p->FieldByName("DESCRICAO_TABELA_PRECO")->SetValue(t->FieldByName("DESCRICAO")->Value());
    }
    // A client with a table of his own is held to it; without one the clerk chooses freely.
    DBEdit5->SetEnabled(!propria);
    DBEdit5->Color = propria ? clMenu : clWindow;
    B_TabelaPreco->SetEnabled(!propria);
  }
  // The client row is needed for its situation, so without one no condition is looked up.
  if (p->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->IsNull() && !c->IsEmpty()) {
    auto cs = AbreQuery(
        kSqlCondicoesDoCliente,
        {{"SEQUENCIAL_SITUACAO_CLIENTE", c->FieldByName("SEQUENCIAL_SITUACAO_CLIENTE")->Value()}});
    // With a single condition there is nothing to choose and it is filled in. With two or more, or
    // none, the field stays empty for the clerk.
    if (cs->RecordCount() == 1) {
      p->FieldByName("CODIGO_CONDICAO_PAGAMENTO")
          ->SetValue(cs->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->Value());
      p->FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")
          ->SetValue(cs->FieldByName("DESCRICAO")->Value());
    }
  }
  if (p->FieldByName("ID_ESPECIE_COBRANCA")->IsNull()) {
    auto e = AbreQuery(kSqlEspecieDoCliente,
                       {{"CODIGO_CLIENTE", entidade}, {"ID_ESPECIE_COBRANCA", Variant()}});
    // From here on the client's own species, if he has any, replace the agent's in both the lookup
    // and the check. The flag is worked out only when the order has no species yet.
    especie_pagamento_cliente = e->IsEmpty() ? 0 : 1;
    if (especie_pagamento_cliente) {
      int padroes = 0;
      Variant id, descricao;
      for (e->First(); !e->Eof(); e->Next())
        if (ValorOuZero(e->FieldByName("PADRAO")->Value()) == 1) {
          ++padroes;
          id = e->FieldByName("ID_ESPECIE_COBRANCA")->Value();
          descricao = e->FieldByName("DESCRICAO")->Value();
        }
      // The default is used only if it is the only one. With two marked, the loop ends holding the
      // last of them, and this test keeps that arbitrary one out of the order.
      if (padroes == 1) {
        p->FieldByName("ID_ESPECIE_COBRANCA")->SetValue(id);
        p->FieldByName("DESCRICAO_ESPECIE_COBRANCA")->SetValue(descricao);
      }
    }
  }
  // Goes to the section first when there is one, since it decides the price table; otherwise to
  // the category.
  if (pnlSecao->Visible() && DBEdit9->Enabled() && DBEdit9->CanFocus())
    DBEdit9->SetFocus();
  else if (DBEdit3->Enabled() && DBEdit3->CanFocus())
    DBEdit3->SetFocus();
}

// Turns the entity code the clerk sees into the agent code the other checks use, then takes over
// the agent's default order form and discounts.
void TF_DevolucaoDigitacaoPedido::RepresentanteExit() {
  if (!Verificar("CODIGO_ENTIDADE_REPRESENTANTE")) return;
  TQuery* p = Pedido();
  const Variant entidade = p->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->Value();
  if (vFiltro_digitacao_pedido == "E") {
    const std::string equipe = Trim(p->FieldByName("CODIGO_EQUIPE_VENDA")->AsString());
    // A blank or "0" team is passed as null, which the query reads as any team of the user.
    auto a = AbreQuery(
        kSqlAgenteDaEquipe,
        {{"CODIGO_ENTIDADE", entidade},
         {"CODIGO_EQUIPE_VENDA", equipe.empty() || equipe == "0" ? Variant() : Variant(equipe)}});
    // When the user is himself an agent no control is passed for focus, as the agent's edit may be
    // locked for him.
    if (a->IsEmpty())
      Recusa(
          "Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !",
          mtWarning, vRepresentanteDigitando ? nullptr : DBEdit1);
    p->FieldByName("CODIGO_REPRESENTANTE")
        ->SetValue(a->FieldByName("CODIGO_REPRESENTANTE")->Value());
    p->FieldByName("NOME_FANTASIA_REPRESENTANTE")->SetValue(a->FieldByName("FANTASIA")->Value());
  } else {
    // Orders keyed by region, and by neither region nor team, take the
    // agent's code from his entity: the code the show cleared is needed by
    // the category, table and species checks.
    auto r = AbreQuery(kSqlRepresentanteDaEntidade, {{"CODIGO_ENTIDADE", entidade}});
    p->FieldByName("CODIGO_REPRESENTANTE")
        ->SetValue(r->IsEmpty() ? Variant() : r->FieldByName("CODIGO_REPRESENTANTE")->Value());
    p->FieldByName("NOME_FANTASIA_REPRESENTANTE")
        ->SetValue(r->IsEmpty() ? Variant() : r->FieldByName("FANTASIA")->Value());
  }
  // Looked up by the code written just above, so it has to follow both branches; an agent who was
  // not found has a null code by now.
  p->FieldByName("FORMA_PEDIDO")
      ->SetValue(BuscaValorCampo("VORTA_FIN.REPRESENTANTE", "VENDA_PADRAO", "CODIGO_REPRESENTANTE",
                                 p->FieldByName("CODIGO_REPRESENTANTE")->Value()));
  Visualiza_Descontos();
}

// A team that is not the user's is not refused: description and id are cleared while the typed
// code stays. ID_EQUIPE_VENDA is therefore set only for a team the user belongs to.
void TF_DevolucaoDigitacaoPedido::EquipeExit() {
  TQuery* p = Pedido();
  if (!Editando() || p->FieldByName("CODIGO_EQUIPE_VENDA")->IsNull() || !RegistroAlterado(p))
    return;
  auto e = AbreQuery(kSqlEquipeDoUsuario,
                     {{"CODIGO_EQUIPE_VENDA", p->FieldByName("CODIGO_EQUIPE_VENDA")->Value()}});
  p->FieldByName("DESCRICAO_EQUIPE_VENDA")
      ->SetValue(e->IsEmpty() ? Variant() : e->FieldByName("DESCRICAO")->Value());
  p->FieldByName("ID_EQUIPE_VENDA")
      ->SetValue(e->IsEmpty() ? Variant() : e->FieldByName("ID_EQUIPE_VENDA")->Value());
}

// Runs at each exit while the order is being edited, changed or not. A blank or zero region just
// clears the name, without a query.
void TF_DevolucaoDigitacaoPedido::RegiaoExit() {
  TQuery* p = Pedido();
  if (!Editando()) return;
  TField* f = p->FieldByName("SEQUENCIAL_REGIAO_VENDA");
  if (f->IsNull() || ValorOuZero(f->Value()) == 0) {
    p->FieldByName("REGIAO_VENDA")->SetValue(Variant());
    return;
  }
  auto r = AbreQuery(kSqlRegiaoDoUsuario, {{"SEQUENCIAL_REGIAO_VENDA", f->Value()},
                                           {"TODAS", Variant(VisualizarPedidos() != 0 ? 1 : 0)}});
  p->FieldByName("REGIAO_VENDA")
      ->SetValue(r->IsEmpty() ? Variant() : r->FieldByName("NOME")->Value());
  // An unknown or forbidden region gives no message; the name is cleared and the focus goes back
  // to the code.
  if (r->IsEmpty() && DBEdit7->CanFocus()) DBEdit7->SetFocus();
}

// ---- saving and closing ----------------------------------------------------------------

void TF_DevolucaoDigitacaoPedido::B_NovoClick(TObject*) {
  // Saves the order on the screen and starts another in the same form. It leaves efetivado alone,
  // so saving this way does not by itself lead to a shipment on closing.
  TQuery* p = Pedido();
  if (!Editando()) p->Edit();
  p->Post();
  // Post only places the record in the query's cached updates; this sends them to the database as
  // one transaction. CommitUpdates follows outside, so the cache is cleared only once the
  // transaction has gone through.
  NaTransacao(*p->Database(), [p] { p->ApplyUpdates(); });
  p->CommitUpdates();
  // Has to be read before Insert, after which the field belongs to the new record. FormClose uses
  // it to recognise the saved order if the new one is dropped.
  pedidoDoNovo_ = ValorOuZero(p->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  p->Insert();
  // Sets the screen up again for the blank record: items, credit, enabled controls and, where it
  // applies, the connected agent.
  FormShow(this);
  b_adiciona->SetEnabled(true);
}

void TF_DevolucaoDigitacaoPedido::B_GravaClick(TObject*) {
  TQuery* p = Pedido();
  // Tells FormClose that the order was saved on purpose; without it the closing creates no
  // shipment.
  efetivado = 1;
  if (!Editando()) p->Edit();
  p->Post();
  NaTransacao(*p->Database(), [p] { p->ApplyUpdates(); });
  p->CommitUpdates();
  // Closing is part of saving: FormClose checks the items and prices and puts the order on its
  // shipment.
  Close();
}

// Decides what becomes of the order on leaving: one without items is deleted, one with an unpriced
// line is deleted if the clerk agrees, and one saved with B_GravaClick goes on a new shipment. The
// inherited close runs first because it can still stop the closing.
void TF_DevolucaoDigitacaoPedido::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  // Nothing below may run if the form stays open, nor for an order that is only being shown, which
  // must be neither deleted nor shipped.
  if (Action == caNone || Consulta) return;
  TQuery* p = Pedido();
  TF_DevolucaoMercadoria* d = Devolucao();
  TF_DevolucaoMercadoriaAssistente* a = Assistente();
  // "No" to saving the order "Novo" opened drops it, and the screen is back
  // on the order "Novo" saved: that order is shown again with its own items
  // and credit, and it is the one this closing goes on to judge.
  const double naTela = ValorOuZero(p->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  // Both signs are needed: the header is on the order "Novo" saved, and the grid is still on
  // another. Say "Novo" saved 500 and opened 501: after 501 is dropped the header reads 500 while
  // the items parameter does not, so the screen is reloaded. Had the grid been on 500 already,
  // there would be nothing to do.
  if (pedidoDoNovo_ != 0 && naTela == pedidoDoNovo_ &&
      ValorOuZero(Q_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO").Value()) != naTela) {
    // The wizard's number is the one read just below to decide which order is judged, so it has to
    // follow the header.
    if (a) a->pedido = naTela;
    FormShow(this);
  }
  const Variant pedido = a ? Variant(a->pedido) : p->FieldByName("SEQUENCIAL_PEDIDO")->Value();
  TDatabase& banco = *Q_Item_Pedido->Database();
  const Variant devolucao = Variant(d ? d->ID_DEVOLUCAO_PEDIDO : 0);
  // A closed item query does not count as having no items; otherwise an order whose items were
  // never loaded would be deleted.
  const bool semItens = Q_Item_Pedido->Active() && Q_Item_Pedido->IsEmpty();
  bool zerado = false;
  // One line at zero or below is enough, so the loop stops at the first.
  if (!semItens)
    for (Q_Item_Pedido->First(); !Q_Item_Pedido->Eof() && !zerado; Q_Item_Pedido->Next())
      zerado = Q_Item_Pedido->FieldByName("VALOR_UNITARIO")->AsFloat() <= 0;
  // Every order of the return is looked at, not only the one on the screen:
  // one saved earlier by "Novo" with a line unpriced goes with this answer.
  std::vector<Variant> zerados;
  {
    // The order on the screen is excluded here because its own lines were just examined in the
    // grid.
    auto o = AbreQuery(kSqlOutrosPedidosZerados,
                       {{"ID_DEVOLUCAO_PEDIDO", devolucao}, {"SEQUENCIAL_PEDIDO", pedido}});
    for (o->First(); !o->Eof(); o->Next())
      zerados.push_back(o->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  }
  // A zero-priced line: the clerk stays, or the order goes; once it is gone
  // there is nothing more to ask about and no shipment to put it on.
  if (zerado || !zerados.empty()) {
    // Any answer but yes, including closing the dialog, keeps the form open, and nothing has been
    // deleted up to this point.
    if (MessageDlg("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será "
                   "excluído. Deseja continuar?",
                   mtConfirmation, mbYesNo) != mrYes) {
      Action = caNone;
      return;
    }
    // The current order joins the list only if it has an unpriced line itself. With 501 unpriced
    // from an earlier "Novo" and 503 on the screen fully priced, only 501 is deleted and 503 goes
    // on to its shipment.
    if (zerado) zerados.push_back(pedido);
  }
  // All deletions share one transaction, so they go through together or not at all. An order
  // without items goes without a question of its own.
  if (semItens || !zerados.empty())
    NaTransacao(banco, [&] {
      if (semItens)
        ExecutaSQL(kSqlExcluiPedidoSemItens,
                   {{"SEQUENCIAL_PEDIDO", pedido}, {"ID_DEVOLUCAO_PEDIDO", devolucao}});
      for (const Variant& z : zerados)
        ExecutaSQL(kSqlExcluiPedidoZerado,
                   {{"SEQUENCIAL_PEDIDO", z}, {"ID_DEVOLUCAO_PEDIDO", devolucao}});
    });
  // The order on the screen no longer exists in either case, so there is nothing to ship. Deleting
  // only other orders does not stop here.
  if (semItens || zerado) return;
  if (efetivado != 1) return;
  // The shipment and the orders' link to it are written together, so a failure in the second
  // statement does not leave a released shipment without orders.
  NaTransacao(banco, [&] {
    const double romaneio = ProximoSequencial("VORTA_VEN.SQ_Romaneio");
    // The departure date is the order's issue date. Plate, seal and carrier come from the return
    // screen: without it the first two are empty and the carrier is null. A blank carrier is null
    // as well, while text that is not a number becomes 0.
    ExecutaSQL(kSqlRomaneio,
               {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)},
                {"CODIGO_EMPRESA", p->FieldByName("CODIGO_EMPRESA")->Value()},
                {"DATA_SAIDA", p->FieldByName("DATA_EMISSAO")->Value()},
                {"SEQUENCIAL_REGIAO_VENDA", p->FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value()},
                {"OBSERVACOES", Variant(MemoRomaneio->Text())},
                {"PLACA_VEICULO", Variant(d ? d->EditPlaca->Text() : std::string())},
                {"NUMERO_LACRE", Variant(d ? d->EditLacre->Text() : std::string())},
                {"SEQUENCIAL_TRANSPORTADORA",
                 d && !Trim(d->EditTransportadora->Text()).empty()
                     ? Variant(StrToFloatDef(Trim(d->EditTransportadora->Text()), 0))
                     : Variant()}});
    ExecutaSQL(kSqlPedidosNoRomaneio, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
  });
}

}  // namespace vorta
