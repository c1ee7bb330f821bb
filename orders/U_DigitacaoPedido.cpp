/*
 * Lists the sales orders a user may see, lets them be searched, marked, created and altered, and
 * keeps the buttons in step with the current order. The query text is put together once from two
 * branches, kept in MainTableOriginal with its comment markers unfilled, and restored at the start
 * of each search, which then fills markers, binds parameters and opens MainTable. Opening the list
 * loads the items of the listed orders through the helper table CLAUSULA_IN, under key 2. The
 * order detail works on the same MainTable, and on its return the search runs again and goes back
 * to the order. Rights are re-read from the database before the actions that depend on them, and
 * FormCreate has to run before the first search because it stores the query texts.
 */
#include "orders/U_DigitacaoPedido.h"

#include <vector>

#include "frame/C_Global_Form.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// Set by FormCreate, not by the constructor, and cleared by the destructor only while it still
// points at the form being destroyed, so a newer form's pointer survives the end of an older one.
TF_DigitacaoPedido* F_DigitacaoPedido = nullptr;

namespace {

// The value of one item: what was shipped once the item is expedited, what
// was ordered before; a unit item of a product weighed in KG is priced by
// weight. The first branch rounds each item, the sales-team branch does not.
const char* const kValorItem =
    "(CASE WHEN NVL(IT.EXPEDIDO, 0) = 1 THEN\n"
    "   CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_MEDIDA_PESO, "
    "PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
    "          THEN DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0, IT.QUANTIDADE * NVL(PR.PESO_LIQUIDO, 0), "
    "IT.QUANTIDADE_PESO)\n"
    "        WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'\n"
    "          THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, "
    "IT.QUANTIDADE_EXPEDIDO)\n"
    "        ELSE DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_PESO) END\n"
    " ELSE\n"
    "   CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_MEDIDA_PESO, "
    "PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
    "          THEN IT.QUANTIDADE * NVL(PR.PESO_LIQUIDO, 0)\n"
    "        ELSE IT.QUANTIDADE END\n"
    " END * NVL(IT.VALOR_UNITARIO, 0))";

const char* const kPesoItem =
    "(CASE WHEN NVL(IT.EXPEDIDO, 0) = 1 AND NVL(IT.QUANTIDADE_PESO, 0) > 0 THEN "
    "IT.QUANTIDADE_PESO\n"
    "      WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN IT.QUANTIDADE * NVL(PR.PESO_LIQUIDO, 0)\n"
    "      ELSE IT.QUANTIDADE END)";

// What the order detail edits and shows of the order beside the list's own
// columns: the stored header fields and the descriptions its fields fill.
constexpr const char* kColunasDetalhe = R"sql(
       PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO, PEDIDO.ID_SECAO_COMERCIAL,
       PEDIDO.SEQUENCIAL_TABELA_PRECO, PEDIDO.DESCONTO_PROMOCIONAL, PEDIDO.DESCONTO_DUPLICATA,
       PEDIDO.DESCONTO_CONCEDIDO, PEDIDO.CONDICAO_DESCONTO_VALOR,
       PEDIDO.CONDICAO_DESCONTO_ACRESCER, PEDIDO.DATA_EMBARQUE, PEDIDO.DATA_CHEGADA,
       PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.PEDIDO_CLIENTE,
       PEDIDO.OBS_CONT, PEDIDO.NUMERO_RESERVADO_NOTA, PEDIDO.SERIE_RESERVADO_NOTA,
       PEDIDO.SEQUENCIAL_PEDIDO_ORIGEM, NVL(PEDIDO.DISTRIBUICAO_REDE, 0) DISTRIBUICAO_REDE,
       PEDIDO.QUANTIDADE_PREVISTA, PEDIDO.CODIGO_MODALIDADE_FRETE, PEDIDO.COBRAR_FRETE_VENDA,
       PEDIDO.VALOR_FRETE, PEDIDO.TIPO_FRETE, PEDIDO.SEQUENCIAL_PORTO,
       PEDIDO.CODIGO_CLIENTE_REMESSA, PEDIDO.NOTA_DEVOLUCAO, PEDIDO.REENTREGA,
       PEDIDO.SEQUENCIAL_MOTIVO_CANCELAMENTO, PEDIDO.FORMA_PEDIDO, PEDIDO.ORIGEM, PEDIDO.MERCADO,
       PEDIDO.COMISSAO, PEDIDO.PEDIDO_PLATAFORMA, PEDIDO.SITUACAO_SINTEGRA,
       PEDIDO.REVALIDAR_PEDIDO, PEDIDO.ID_EQUIPE_VENDA, PEDIDO.SEQUENCIAL_SETOR_VENDA,
       (SELECT E.CODIGO_ENTIDADE FROM VORTA_VEN.ENTIDADE E
         WHERE E.ID_ENTIDADE = CLIENTE.ID_ENTIDADE) CODIGO_ENTIDADE_CLIENTE,
       (SELECT E.CODIGO_ENTIDADE FROM VORTA_VEN.ENTIDADE E
         WHERE E.ID_ENTIDADE = REPRESENTANTE.ID_ENTIDADE) CODIGO_ENTIDADE_REPRESENTANTE,
       CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,
       NVL(CATEGORIA_PEDIDO.INFORMAR_QTDE_AUX_MOV_ESTOQUE, 0) INFORMAR_QTDE_AUX_MOV_ESTOQUE,
       NVL(CATEGORIA_PEDIDO.UTILIZA_COTA_ESTOQUE, 0) UTILIZA_COTA_ESTOQUE,
       (SELECT SC.DESCRICAO FROM VORTA_VEN.SECAO_COMERCIAL SC
         WHERE SC.ID_SECAO_COMERCIAL = PEDIDO.ID_SECAO_COMERCIAL) DESCRICAO_SECAO_COMERCIAL,
       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO, TP.TIPO_PRECO,
       NVL(TP.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,
       NVL(TP.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA,
       CLIENTE.SEQUENCIAL_TABELA_PRECO TABELA_CLIENTE,
       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, EC.TIPO TIPO_ESPECIE_COBRANCA,
       DECODE(EC.VALIDA_MINIMO_PARCELAS, '1', TO_CHAR(EC.VALOR_MINIMO_PARCELA), 'Não há')
         DESCR_VALOR_MIN_PARCELA,
       (SELECT PO.DESCRICAO FROM VORTA_VEN.PORTO PO
         WHERE PO.SEQUENCIAL_PORTO = PEDIDO.SEQUENCIAL_PORTO) DESCRICAO_PORTO,
       (SELECT CR.RAZAO_SOCIAL FROM VORTA_FIN.CLIENTE CR
         WHERE CR.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE_REMESSA) RAZAO_CLIENTE_REMESSA,
       (SELECT 'Nota: ' || NE.NOTA_ENTRADA || ' Série: ' || NE.SERIE FROM VORTA_MAT.NOTA_ENTRADA NE
         WHERE NE.SEQUENCIAL_NOTA_ENTRADA = PEDIDO.NOTA_DEVOLUCAO) DESC_ENTRADA_DEV,
       (SELECT NE.NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA NE
         WHERE NE.SEQUENCIAL_NOTA_ENTRADA = PEDIDO.NOTA_DEVOLUCAO) NRO_NOTA_DEV,
       DECODE(PEDIDO.SITUACAO_SINTEGRA, 'N', 'NÃO CONSULTADO', 'H', 'HABILITADO',
              'B', 'NÃO HABILITADO', 'F', 'HABILITADO PELO USUÁRIO') DESCRICAO_SITUACAO_SINTEGRA,
       NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES ECR
             WHERE ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
               AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
       (SELECT COUNT(*) FROM VORTA_VEN.BOLETIM_PEDIDO_REFATURADO BR
         WHERE BR.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) PEDIDO_REFATURADO,
       ROMANEIO.NUMERO_LACRE, 0 RESTANTE_MIX_PRODUTO,
)sql";

// Builds one half of the list: orders without a sales team (equipe false) or orders of the teams
// the user belongs to (equipe true). The first half asks for a null team and the second joins on
// the team, so an order cannot be in both halves. Both must give the same columns in the same
// order, because SqlMainTable joins them with UNION ALL.
std::string Ramo(bool equipe) {
  // The rounding sits inside the SUM, so it works per item: three items worth 1.004 each total
  // 3.00 in the branch without a team and 3.012 in the team branch.
  std::string valor =
      equipe ? std::string(kValorItem) : "ROUND(" + std::string(kValorItem) + ", 2)";
  std::string s =
      "SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.NUMERO_PEDIDO, PEDIDO.CODIGO_EMPRESA,\n"
      "       PEDIDO.SITUACAO, NVL(PEDIDO.FECHADO, 0) FECHADO, "
      "PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO,\n"
      "       PEDIDO.SEQUENCIAL_ROMANEIO, NVL(ROMANEIO.EXPEDIDO, 0) ROM_EXPEDIDO,\n"
      "       PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.DATA_FATURAMENTO,\n"
      "       PEDIDO.CODIGO_CLIENTE, CLIENTE.NOME_FANTAZIA NOME_FANTASIA_CLIENTE,\n"
      "       DECODE(PARAMETROS.TIPO_NOME_CLIENTE, 'R', CLIENTE.RAZAO_SOCIAL, "
      "CLIENTE.NOME_FANTAZIA) "
      "NOME_CLIENTE,\n"
      "       CLIENTE.CGC CGC_CLIENTE, DECODE(CLIENTE.TIPO_PESSOA, 'F', 'Física', 'Jurídica') "
      "TIPO_PESSOA,\n"
      "       CLIENTE.CEP, CLIENTE.CIDADE, CLIENTE.UF, PEDIDO.SEQUENCIAL_REGIAO_VENDA,\n"
      "       REGIAO_VENDA.DESCRICAO DESCRICAO_REGIAO_VENDA,\n"
      "       PEDIDO.CODIGO_REPRESENTANTE, REPRESENTANTE.NOME_FANTASIA "
      "NOME_FANTASIA_REPRESENTANTE,\n"
      "       CONDICAO_PAGAMENTO.CODIGO_CONDICAO_PAGAMENTO,\n"
      "       CONDICAO_PAGAMENTO.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO, "
      "PEDIDO.ID_ESPECIE_COBRANCA,\n"
      "       DECODE(CATEGORIA_PEDIDO.NECESSITA_APROVACAO, 1, 'S', 'N') CATG_NECESSITA_APROVACAO,\n"
      "       PEDIDO.ID_CONTRATO, PEDIDO.CARTAO_SITUACAO, PEDIDO.USUARIO_DIGITACAO,\n"
      "       PEDIDO.USUARIO_CRIACAO, PEDIDO.DATA_CRIACAO, PEDIDO.USUARIO_ALTERACAO,\n"
      "       PEDIDO.DATA_ALTERACAO, PEDIDO.USUARIO_CANCELAMENTO, PEDIDO.DATA_CANCELAMENTO,\n"
      "       NVL(PEDIDO.DESCONTO_ESPECIAL, 0) DESCONTO_ESPECIAL,\n";
  // The NULL columns keep the column count equal in both halves. They also mean that a search by
  // team code finds no order of the half without teams, since no comparison with NULL is true.
  s += equipe ? "       EQUIPE_VENDA.CODIGO_EQUIPE_VENDA, EQUIPE_VENDA.DESCRICAO "
                "DESCRICAO_EQUIPE_VENDA,\n"
              : "       NULL CODIGO_EQUIPE_VENDA, NULL DESCRICAO_EQUIPE_VENDA,\n";
  // This fragment starts with a column and ends with a comma, so the text before it has to end
  // with a comma and the text after it has to begin with another column.
  s += kColunasDetalhe;
  // Each discount gets its own NVL because one NULL would make the whole sum NULL. Items and
  // invoices are counted and summed in subqueries rather than joined, since a join would repeat
  // the order once per item. The lookup tables are outer joined, so an order with a missing
  // payment term, region or shipment still shows.
  s += "       NVL(PEDIDO.DESCONTO, 0) + NVL(PEDIDO.DESCONTO_ESPECIAL, 0) + "
       "NVL(PEDIDO.DESCONTO_PROMOCIONAL, 0) + NVL(PEDIDO.DESCONTO_DUPLICATA, 0) TOTAL_DESCONTOS,\n"
       "       NVL(PARAMETROS.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,\n"
       "       (SELECT MAX(NS.NOTA_SAIDA) FROM VORTA_MAT.NOTA_SAIDA NS\n"
       "         WHERE NS.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) NR_NF,\n"
       "       (SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA NS\n"
       "         WHERE NS.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) NOTA_SAIDA,\n"
       "       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IT\n"
       "         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,\n"
       "       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IT\n"
       "         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO AND IT.EXPEDIDO = 1) "
       "COUNT_EXPEDIDO,\n"
       "       (SELECT NVL(SUM(IT.QUANTIDADE_PESO), 0) FROM VORTA_VEN.ITEM_PEDIDO IT\n"
       "         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) QUANTIDADE_PESO,\n"
       "       (SELECT NVL(SUM(IT.QUANTIDADE_EXPEDIDO), 0) FROM VORTA_VEN.ITEM_PEDIDO IT\n"
       "         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) QUANTIDADE_EXPEDIDO,\n"
       "       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IT\n"
       "         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO AND IT.MODO_EMBARQUE = 'B') "
       "MODO_EMBARQUE,\n"
       "       (SELECT NVL(SUM(" +
       valor +
       "), 0)\n"
       "          FROM VORTA_VEN.ITEM_PEDIDO IT, VORTA_VEN.PRODUTO PR\n"
       "         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO\n"
       "           AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO) VALOR_TOTAL,\n"
       "       (SELECT NVL(SUM(" +
       std::string(kPesoItem) +
       "), 0)\n"
       "          FROM VORTA_VEN.ITEM_PEDIDO IT, VORTA_VEN.PRODUTO PR\n"
       "         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO\n"
       "           AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO) PESO\n"
       "  FROM VORTA_VEN.PEDIDO PEDIDO\n"
       "  LEFT JOIN VORTA_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE\n"
       "  LEFT JOIN VORTA_FIN.REPRESENTANTE REPRESENTANTE\n"
       "         ON REPRESENTANTE.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"
       "  LEFT JOIN VORTA_VEN.CONDICAO_PAGAMENTO CONDICAO_PAGAMENTO\n"
       "         ON CONDICAO_PAGAMENTO.SEQUENCIAL_CONDICAO_PAGAMENTO = "
       "PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
       "  LEFT JOIN VORTA_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO\n"
       "         ON CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = "
       "PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
       "  LEFT JOIN VORTA_VEN.ROMANEIO ROMANEIO\n"
       "         ON ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO\n"
       "  LEFT JOIN VORTA_VEN.REGIAO_VENDA REGIAO_VENDA\n"
       "         ON REGIAO_VENDA.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA\n"
       "  LEFT JOIN VORTA_VEN.PARAMETROS PARAMETROS ON PARAMETROS.CODIGO_EMPRESA = "
       "PEDIDO.CODIGO_EMPRESA\n"
       "  LEFT JOIN VORTA_VEN.TABELA_PRECO TP\n"
       "         ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO\n"
       "  LEFT JOIN VORTA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = "
       "PEDIDO.ID_ESPECIE_COBRANCA\n";
  // Inner joins, unlike the lookups above: an order stays only when its team has the connected
  // database user as a member. These joins also supply the EVU columns that the visibility
  // condition below reads.
  if (equipe)
    s += "  JOIN VORTA_VEN.EQUIPE_VENDA EQUIPE_VENDA ON EQUIPE_VENDA.ID_EQUIPE_VENDA = "
         "PEDIDO.ID_EQUIPE_VENDA\n"
         "  JOIN VORTA_VEN.EQUIPE_VENDA_USUARIO EVU ON EVU.ID_EQUIPE_VENDA = "
         "PEDIDO.ID_EQUIPE_VENDA\n"
         "                                         AND EVU.USERNAME = USER\n";
  // With CONSULTA at 1 the container test is switched off; with 0, orders that already belong to a
  // container are left out. B_LocalizaClick binds the 1 only when origem is "CO".
  s += " WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0\n"
       "   AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
       "   AND (:CONSULTA = 1 OR NOT EXISTS (SELECT 1 FROM VORTA_VEN.CONTAINER C\n"
       "                                      WHERE C.SEQUENCIAL_PEDIDO = "
       "PEDIDO.SEQUENCIAL_PEDIDO))\n";
  // Who sees what. A team member sees the whole team's orders with the team flag, otherwise only
  // those they typed. Without a team both conditions must hold: a user limited to region 5 and to
  // their own orders sees orders of region 5 that they typed or whose representative is their own
  // entity. MAX inside NVL turns a user with no employee record into 0 instead of NULL.
  if (equipe)
    s += "   AND (NVL(EVU.VISUALIZA_PEDIDO_EQUIPE, 0) = 1 OR PEDIDO.USUARIO_DIGITACAO = USER)\n";
  else
    s += "   AND PEDIDO.ID_EQUIPE_VENDA IS NULL\n"
         "   AND (NVL((SELECT MAX(F.VISUALIZAR_PEDIDOS) FROM VORTA_RH.FUNCIONARIO F\n"
         "              WHERE F.USERNAME = USER), 0) = 1\n"
         "        OR PEDIDO.SEQUENCIAL_REGIAO_VENDA IN (SELECT RU.SEQUENCIAL_REGIAO_VENDA\n"
         "                                                FROM VORTA_FIN.REGIAO_USUARIO RU\n"
         "                                               WHERE RU.USUARIO = USER))\n"
         "   AND (NVL((SELECT MAX(F.VISUALIZA_PEDIDOS_USUARIO) FROM VORTA_RH.FUNCIONARIO F\n"
         "              WHERE F.USERNAME = USER), 0) = 0\n"
         "        OR PEDIDO.USUARIO_DIGITACAO = USER\n"
         "        OR REPRESENTANTE.ID_ENTIDADE IN (SELECT F.ID_ENTIDADE FROM VORTA_RH.FUNCIONARIO "
         "F\n"
         "                                          WHERE F.USERNAME = USER))\n";
  // Unfilled markers stay behind as plain SQL comments. Both halves carry them, so each stands
  // twice in the full query and a filter has to replace both. Conditions placed here can use the
  // aliases PEDIDO and ROMANEIO, which the outer query does not know.
  s += "   /*FILTRO_DATA*/\n"
       "   /*FILTRO_PEDIDO*/\n"
       "   /*FILTRO_ROMANEIO*/\n";
  return s;
}

// Adds the computed texts to the united halves. The order of the CASE branches matters because the
// first match wins: an approved order without items has 0 items and 0 expedited, which would pass
// the 'Expedido' test, but 'Incompleto' stands earlier and takes it. With 5 items, 5 expedited
// gives 'Expedido', while 3 expedited with a quantity recorded gives 'Em Expedição'.
std::string SqlMainTable() {
  // QTD_PEDIDOS is 1 on each row so that the grid footer can count orders by summing it. SELECIONA
  // starts at '0' and is the mark the user sets in the grid. The SITUACAO_PED texts are compared
  // literally by the situation filter, the row colours and B_AlteraClick, so a changed spelling
  // must be changed there too.
  return "SELECT /*PRG# 0263*/ L.*,\n"
         "       CASE WHEN L.FECHADO = 1 AND L.SITUACAO = 'E' AND L.QUANTIA_ITENS > 0 THEN "
         "'Pendente'\n"
         "            WHEN L.SITUACAO NOT IN ('C', 'F', 'R')\n"
         "                 AND (L.FECHADO = 0 OR L.QUANTIA_ITENS = 0) THEN 'Incompleto'\n"
         "            WHEN L.SITUACAO = 'A' AND L.QUANTIA_ITENS = L.COUNT_EXPEDIDO THEN "
         "'Expedido'\n"
         "            WHEN L.SITUACAO = 'A' AND (L.QUANTIDADE_EXPEDIDO <> 0 OR L.QUANTIDADE_PESO "
         "<> 0)\n"
         "                 THEN 'Em Expedição'\n"
         "            WHEN L.SITUACAO = 'A' THEN 'Aprovado'\n"
         "            WHEN L.SITUACAO = 'C' THEN 'Cancelado'\n"
         "            WHEN L.SITUACAO = 'F' THEN 'Faturado'\n"
         "            WHEN L.SITUACAO = 'R' THEN 'Reprovado' END SITUACAO_PED,\n"
         "       CASE WHEN L.SITUACAO = 'C' THEN 'CA'\n"
         "            WHEN L.QUANTIA_ITENS > 0 THEN 'C' ELSE 'E' END SITUACAO_PEDIDO,\n"
         "       CASE WHEN L.SITUACAO = 'C' THEN 'CANCELADO'\n"
         "            WHEN L.NOTA_SAIDA > 0 OR (L.DESCONTO_ESPECIAL = 100 AND L.SITUACAO = 'F')\n"
         "                 THEN 'FATURADO'\n"
         "            WHEN L.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO' ELSE 'EXPEDIDO' END "
         "CONDICAO_PEDIDO,\n"
         "       DECODE(L.CARTAO_SITUACAO, 'P', 'Aguardando Aprovação Financeira', 'A', "
         "'Financeiro Aprovado',\n"
         "              'R', 'Financeiro Reprovado', 'C', 'Aprovação Cancelado') "
         "DESCRICAO_CARTAO_SITUACAO,\n"
         "       L.VALOR_TOTAL VALOR_TOTAL_GRID, 0 QTDE_AGUARDANDO_LIBERACAO, 1 QTD_PEDIDOS,\n"
         "       '0' SELECIONA\n"
         "  FROM (\n" +
         Ramo(false) + " UNION ALL\n" + Ramo(true) +
         "       ) L\n"
         "SELECT_EXTERNO";
}

// The outer query of the list: the markers the search fills, the price
// release filter and the region and team narrowing of the shipment forms.
std::string SqlCompleto() {
  // SELECT_EXTERNO is a bare word, not a comment, and would be a syntax error if it reached the
  // database; cutting the text there leaves a complete query ending in its alias L.
  std::string interno = SqlMainTable();
  interno = interno.substr(0, interno.find("SELECT_EXTERNO"));
  // The extra level is needed because a WHERE clause cannot use a column computed by its own
  // SELECT: here SITUACAO_PED and CODIGO_EQUIPE_VENDA are ordinary columns. For the region and
  // team parameters 0 means no narrowing.
  return "SELECT * FROM (\n" + interno +
         ") PEDIDOS\n"
         " WHERE (:SOMENTE_AGUARDANDO_LIBERACAO = 0 OR QTDE_AGUARDANDO_LIBERACAO > 0)\n"
         "   AND (:REGIAO_VENDA = 0 OR SEQUENCIAL_REGIAO_VENDA = :REGIAO_VENDA)\n"
         "   AND (:CODIGO_EQUIPE_VENDA = 0 OR CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)\n"
         "   /*FILTRO*/\n"
         "   /*FILTRO_SITUACAO*/\n"
         " ORDER BY NUMERO_PEDIDO DESC";
}

// The order written back by the list's update object: what the detail and
// the list edit. Blank discounts are zeros and blank texts take their
// defaults, as the database's readers expect.
constexpr const char* kSqlInserePedido = R"sql(
INSERT INTO VORTA_VEN.PEDIDO
  (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO,
   CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONDICAO_PAGAMENTO,
   SEQUENCIAL_REGIAO_VENDA, ID_EQUIPE_VENDA, ID_SECAO_COMERCIAL, SEQUENCIAL_TABELA_PRECO,
   DATA_EMISSAO, DATA_ENTREGA, DATA_EMBARQUE, DATA_CHEGADA, SITUACAO, FECHADO, REVALIDAR_PEDIDO,
   SITUACAO_SINTEGRA, DESCONTO_PROMOCIONAL, DESCONTO_ESPECIAL, DESCONTO_DUPLICATA,
   DESCONTO_CONCEDIDO, CONDICAO_DESCONTO_VALOR, CONDICAO_DESCONTO_ACRESCER,
   SEQUENCIAL_LOCAL_ENTREGA, ORDEM_CARREGAMENTO, PEDIDO_CLIENTE, OBS_CONT,
   NUMERO_RESERVADO_NOTA, SERIE_RESERVADO_NOTA, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO_ORIGEM,
   DISTRIBUICAO_REDE, QUANTIDADE_PREVISTA, CODIGO_MODALIDADE_FRETE, COBRAR_FRETE_VENDA,
   VALOR_FRETE, TIPO_FRETE, SEQUENCIAL_PORTO, CODIGO_CLIENTE_REMESSA, NOTA_DEVOLUCAO,
   REENTREGA, USUARIO_DIGITACAO, FORMA_PEDIDO, ORIGEM, MERCADO, COMISSAO, PEDIDO_PLATAFORMA,
   SEQUENCIAL_SETOR_VENDA, DATA_CRIACAO, USUARIO_CRIACAO)
VALUES
  (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :CODIGO_CLIENTE,
   :SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_REPRESENTANTE, :ID_ESPECIE_COBRANCA,
   :SEQUENCIAL_CONDICAO_PAGAMENTO, :SEQUENCIAL_REGIAO_VENDA, :ID_EQUIPE_VENDA,
   :ID_SECAO_COMERCIAL, :SEQUENCIAL_TABELA_PRECO, :DATA_EMISSAO, :DATA_ENTREGA, :DATA_EMBARQUE,
   :DATA_CHEGADA, :SITUACAO, NVL(:FECHADO, 0), :REVALIDAR_PEDIDO, :SITUACAO_SINTEGRA,
   NVL(:DESCONTO_PROMOCIONAL, 0), NVL(:DESCONTO_ESPECIAL, 0), NVL(:DESCONTO_DUPLICATA, 0),
   NVL(:DESCONTO_CONCEDIDO, 0), :CONDICAO_DESCONTO_VALOR, :CONDICAO_DESCONTO_ACRESCER,
   :SEQUENCIAL_LOCAL_ENTREGA, :ORDEM_CARREGAMENTO, NVL(:PEDIDO_CLIENTE, 'S/N'), :OBS_CONT,
   :NUMERO_RESERVADO_NOTA, :SERIE_RESERVADO_NOTA, :SEQUENCIAL_ROMANEIO,
   :SEQUENCIAL_PEDIDO_ORIGEM, NVL(:DISTRIBUICAO_REDE, 0), :QUANTIDADE_PREVISTA,
   :CODIGO_MODALIDADE_FRETE, :COBRAR_FRETE_VENDA, NVL(:VALOR_FRETE, 0), :TIPO_FRETE,
   :SEQUENCIAL_PORTO, :CODIGO_CLIENTE_REMESSA, :NOTA_DEVOLUCAO, NVL(:REENTREGA, 0),
   NVL(:USUARIO_DIGITACAO, USER), :FORMA_PEDIDO, :ORIGEM, NVL(:MERCADO, 'I'), NVL(:COMISSAO, 0),
   NVL(:PEDIDO_PLATAFORMA, 0), :SEQUENCIAL_SETOR_VENDA, SYSDATE, USER)
)sql";

// Leaves alone what a saved order must keep: number, company, issue date, SITUACAO,
// REVALIDAR_PEDIDO, shipment, source order, origin, typing user and creation stamp, so an edit of
// those fields in the list is not written here. The OLD_ parameter carries the key as it was read,
// and the row is found by that key alone.
constexpr const char* kSqlAlteraPedido = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET CODIGO_CLIENTE = :CODIGO_CLIENTE,
       SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,
       CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE,
       ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,
       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,
       SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA,
       ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA,
       ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL,
       SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,
       DATA_ENTREGA = :DATA_ENTREGA,
       DATA_EMBARQUE = :DATA_EMBARQUE,
       DATA_CHEGADA = :DATA_CHEGADA,
       FECHADO = NVL(:FECHADO, 0),
       SITUACAO_SINTEGRA = :SITUACAO_SINTEGRA,
       DESCONTO_PROMOCIONAL = NVL(:DESCONTO_PROMOCIONAL, 0),
       DESCONTO_ESPECIAL = NVL(:DESCONTO_ESPECIAL, 0),
       DESCONTO_DUPLICATA = NVL(:DESCONTO_DUPLICATA, 0),
       DESCONTO_CONCEDIDO = NVL(:DESCONTO_CONCEDIDO, 0),
       CONDICAO_DESCONTO_VALOR = :CONDICAO_DESCONTO_VALOR,
       CONDICAO_DESCONTO_ACRESCER = :CONDICAO_DESCONTO_ACRESCER,
       SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA,
       ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO,
       PEDIDO_CLIENTE = NVL(:PEDIDO_CLIENTE, 'S/N'),
       OBS_CONT = :OBS_CONT,
       NUMERO_RESERVADO_NOTA = :NUMERO_RESERVADO_NOTA,
       SERIE_RESERVADO_NOTA = :SERIE_RESERVADO_NOTA,
       DISTRIBUICAO_REDE = NVL(:DISTRIBUICAO_REDE, 0),
       QUANTIDADE_PREVISTA = :QUANTIDADE_PREVISTA,
       CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE,
       COBRAR_FRETE_VENDA = :COBRAR_FRETE_VENDA,
       VALOR_FRETE = :VALOR_FRETE,
       TIPO_FRETE = :TIPO_FRETE,
       SEQUENCIAL_PORTO = :SEQUENCIAL_PORTO,
       CODIGO_CLIENTE_REMESSA = :CODIGO_CLIENTE_REMESSA,
       NOTA_DEVOLUCAO = :NOTA_DEVOLUCAO,
       REENTREGA = NVL(:REENTREGA, 0),
       FORMA_PEDIDO = :FORMA_PEDIDO,
       MERCADO = NVL(:MERCADO, 'I'),
       COMISSAO = NVL(:COMISSAO, 0),
       PEDIDO_PLATAFORMA = NVL(:PEDIDO_PLATAFORMA, 0),
       SEQUENCIAL_SETOR_VENDA = :SEQUENCIAL_SETOR_VENDA,
       DATA_ALTERACAO = SYSDATE,
       USUARIO_ALTERACAO = USER
 WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO
)sql";

// The seven observation texts of one order; a row of blanks while the
// order is not stored yet.
constexpr const char* kSqlObservacoes = R"sql(
SELECT D.SEQUENCIAL_PEDIDO, P.OBSERVACAO, P.OBSERVACAO_NOTA, P.OBSERVACAO_CORPO_NOTA,
       P.OBSERVACAO_PEDIDO, P.OBSERVACAO_NOTA_REMESSA, P.OBSERVACAO_CERTIFICADO,
       P.OBSERVACAO_FRETE
  FROM (SELECT :SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO FROM DUAL) D
  LEFT JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO
)sql";

// Writes the texts that kSqlAlteraPedido does not touch. It can only update, so the order must be
// stored first: for a new order the blank row comes from DUAL and this statement would match
// nothing.
constexpr const char* kSqlGravaObservacoes = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET OBSERVACAO = :OBSERVACAO, OBSERVACAO_NOTA = :OBSERVACAO_NOTA,
       OBSERVACAO_CORPO_NOTA = :OBSERVACAO_CORPO_NOTA, OBSERVACAO_PEDIDO = :OBSERVACAO_PEDIDO,
       OBSERVACAO_NOTA_REMESSA = :OBSERVACAO_NOTA_REMESSA,
       OBSERVACAO_CERTIFICADO = :OBSERVACAO_CERTIFICADO, OBSERVACAO_FRETE = :OBSERVACAO_FRETE
 WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO
)sql";

// These values are positions in ComboCampo and indexes into alvos in B_LocalizaClick. A field
// added or moved has to take the same place in all three.
enum { kNumeroPedido, kCategoria, kRomaneio, kCliente, kCnpj, kEquipe, kRegiao };

}  // namespace

// Turns a position of ComboPeriodo into a first and a last day, both included in the search. Data
// and DataFinal matter only when the position is none of 0 to 5. Today comes in as a parameter, so
// the result depends on the arguments alone.
PeriodoPedido PeriodoDaLista(int Periodo, TDateTime hoje, TDateTime Data, TDateTime DataFinal) {
  auto D = [](double dias) { return TDateTime(dias); };
  // Dates are handled as day counts, so adding or subtracting whole numbers moves by days once the
  // time is dropped. With Sunday as day 1, a Wednesday is 4 and (4 + 5) % 7 = 2 leads back two
  // days to Monday; a Sunday gives 6 and so belongs to the week that began six days earlier.
  double dia = DateOf(hoje);
  // DayOfWeek counts from Sunday; weeks here start on Monday.
  double segunda = dia - ((DayOfWeek(D(dia)) + 5) % 7);
  double primeiro = PrimeiroDiaMes(D(dia));
  switch (Periodo) {
    // The running week and month end today, not on their last calendar day, while the past week
    // runs from Monday to Sunday.
    case 0:
      return {D(dia), D(dia)};
    case 1:
      return {D(dia - 1), D(dia - 1)};
    case 2:
      return {D(segunda), D(dia)};
    case 3:
      return {D(segunda - 7), D(segunda - 1)};
    case 4:
      return {D(primeiro), D(dia)};
    // The day before the first of this month is the last day of the previous one. From 15 March,
    // primeiro is 1 March, one day less is the end of February, and the first of that month is 1
    // February.
    case 5:
      return {PrimeiroDiaMes(D(primeiro - 1)), D(primeiro - 1)};
    default:
      return {DateOf(Data), DateOf(DataFinal)};
  }
}

// Creates controls, query texts and handlers but opens no query; FormCreate does that. The order
// counts, because later controls take earlier ones as parents and the handlers use the members
// filled here.
TF_DigitacaoPedido::TF_DigitacaoPedido(TComponent* owner) : TF_EntryGrid5(owner) {
  Caption = "Digitação Pedido Venda";
  Width = 1100;
  Height = 600;

  auto botao = [this](const char* name, const char* caption, const char* hint) {
    return BotaoToolBar(this, ToolBar1, name, caption, hint);
  };
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Altera->OnClick = [this](TObject* s) { B_AlteraClick(s); };
  B_Exclui->SetVisible(false);
  B_Cancela = botao("B_Cancela", "&Cancela", "Cancela o pedido");
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  B_GerarRomaneio = botao("B_GerarRomaneio", "&Gerar Romaneio", "Adiciona pedidos ao romaneio");
  B_GerarRomaneio->OnClick = [this](TObject* s) {
    if (B_GerarRomaneio->Enabled()) B_CarregamentoClick(s);
  };
  B_Mover = botao("B_Mover", "&Mover", "Move o pedido para outra empresa");
  B_Mover->OnClick = [this](TObject* s) { B_MoverPedidoClick(s); };
  B_Estoque = botao("B_Estoque", "Est&oque", "Saldo de estoque para venda");
  B_Estoque->OnClick = [this](TObject* s) { B_EstoqueClick(s); };
  B_SalvaPreferencia = botao("B_SalvaPreferencia", "", "Salvar personalização de filtros");
  B_SalvaPreferencia->SetVisible(false);
  // The form name and the situation box identify the stored preference. FormShow loads it with the
  // same pair, so the two calls have to stay alike.
  B_SalvaPreferencia->OnClick = [this](TObject*) {
    if (MessageDlg("Deseja salvar as personalização de filtros da tela?", mtConfirmation,
                   {mbYes, mbNo}, 0) == mrYes)
      GravaPreferenciaUsuario(Name(), gbSituacao);
  };

  auto item = [this](const char* name, const char* caption, std::function<void()> acao) {
    auto* m = make<TMenuItem>(this, name);
    m->Caption = caption;
    m->OnClick = [acao](TObject*) { acao(); };
    PopupMenu1->Add(m);
    return m;
  };
  Localiza1 = item("Localiza1", "Localiza", [this] { B_Localiza->Click(); });
  Estoque1 = item("Estoque1", "Est&oque", [this] { B_Estoque->Click(); });
  // MainTableOriginal is filled by FormCreate, so an empty text means the list has not been set up
  // yet and there is nothing to export.
  ExportarExcel1 = item("ExportarExcel1", "Exportar para Excel", [this] {
    if (!MainTableOriginal.empty()) ExportaGridExcel(cxGrid1);
  });
  SelecionarTodos1 =
      item("SelecionarTodos1", "Selecionar Todos", [this] { marcaSelecaoPedidos(true); });
  DesmarcarTodos1 =
      item("DesmarcarTodos1", "Desmarcar Todos", [this] { marcaSelecaoPedidos(false); });
  InverterSelecao1 =
      item("InverterSelecao1", "Inverter Seleção", [this] { inverteSelecaoPedidos(); });
  // Checks the button's state because a menu entry is not disabled with it. MainTableAfterScroll
  // turns B_Altera off for contract orders, and this test, like the one on the grid's double
  // click, keeps that lock from being bypassed.
  Altera1->OnClick = [this](TObject* s) {
    if (B_Altera->Enabled()) B_AlteraClick(s);
  };

  // Search controls.
  Panel_Filtros = make<TPanel>(this, "Panel_Filtros", this);
  Q_Empresa = QueryDaTela(this, "Q_Empresa");
  // Only companies for which PERMISSAO_EMPRESA answers 1 are offered. The outer join keeps a
  // company without sales parameters in the list, with 'F' and 0 as defaults. The name starts with
  // the padded code, for instance "(03) ", so sorting by column 2 sorts by company code.
  Q_Empresa->SQL.SetText(
      "SELECT E.CODIGO_EMPRESA, '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL "
      "NOME_EMPRESA,\n"
      "       P.FRETE_PADRAO CODIGO_MODALIDADE_FRETE, NVL(P.TIPO_NOME_CLIENTE, 'F') "
      "TIPO_NOME_CLIENTE,\n"
      "       DECODE(P.TIPO_NOME_CLIENTE, 'R', 'Razão Social', 'Nome Fantasia') "
      "DESCRICAO_TIPO_NOME_CLIENTE,\n"
      "       NVL(P.EXPEDICAO_MANUAL_SIMPLIFICADA, 0) EXPEDICAO_MANUAL_SIMPLIFICADA\n"
      "  FROM VORTA_FIS.EMPRESA E\n"
      "  LEFT JOIN VORTA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
      " WHERE VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
      " ORDER BY 2");
  // Keeps the member in step with the company row on which Q_Empresa stands, which is why
  // ComboEmpresaCloseUp moves the dataset and does not only read the combo.
  Q_Empresa->AfterScroll = [this](TDataSet& ds) {
    ProcessoSimplificadoExpedicaoManual =
        ds.IsEmpty() ? 0 : ds.FieldByName("EXPEDICAO_MANUAL_SIMPLIFICADA")->AsFloat();
  };
  DS_Empresa = make<TDataSource>(this, "DS_Empresa");
  DS_Empresa->SetDataSet(Q_Empresa);
  ComboEmpresa = make<TDBLookupComboBox>(this, "ComboEmpresa", Panel_Filtros);
  ComboEmpresa->ListSource = DS_Empresa;
  ComboEmpresa->KeyField = "CODIGO_EMPRESA";
  ComboEmpresa->ListField = "NOME_EMPRESA";
  ComboEmpresa->OnCloseUp = [this](TObject* s) { ComboEmpresaCloseUp(s); };

  // The drop-down list style accepts no typed text. B_LocalizaClick relies on it, because it
  // writes the chosen operator straight into the SQL.
  auto combo = [this](const char* name, std::vector<std::string> itens, int indice) {
    auto* c = make<TComboBox>(this, name, Panel_Filtros);
    c->Style = csDropDownList;
    for (const std::string& i : itens) c->Items.Add(i);
    c->SetItemIndex(indice);
    return c;
  };
  lbPeriodo = make<TLabel>(this, "lbPeriodo", Panel_Filtros);
  lbPeriodo->Caption = "Período";
  // The positions are the case numbers of PeriodoDaLista, and position 6 is the one that makes
  // ComboPeriodoCloseUp show the date boxes.
  ComboPeriodo = combo("ComboPeriodo",
                       {"Hoje", "Ontem", "Esta Semana", "Semana Passada", "Este Mês", "Mês Passado",
                        "Periodo Personalizado"},
                       0);
  ComboPeriodo->OnChange = [this](TObject* s) { ComboPeriodoCloseUp(s); };
  Data = make<TcxDateEdit>(this, "Data", Panel_Filtros);
  lbA = make<TLabel>(this, "lbA", Panel_Filtros);
  lbA->Caption = "a";
  DataFinal = make<TcxDateEdit>(this, "DataFinal", Panel_Filtros);
  for (TControl* c : std::vector<TControl*>{Data, lbA, DataFinal}) c->SetVisible(false);
  // The position goes to the query as TIPO_DATA: 0 filters by issue date, 1 by invoicing date.
  ComboTipoData = combo("ComboTipoData", {"Emitidos", "Faturados"}, 0);
  ComboCampo = combo("ComboCampo",
                     {"Número Pedido", "Categoria", "Romaneio", "Cliente", "CNPJ/CPF Cliente",
                      "Equipe de Venda", "Região de Venda"},
                     0);
  ComboCampo->OnChange = [this](TObject* s) { ComboCampoCloseUp(s); };
  // The first three entries become LIKE patterns and the rest are SQL operators used as they
  // stand. Position 3, "=", is the default here and again in ComboCampoCloseUp.
  ComboOperador = combo("ComboOperador",
                        {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}, 3);
  Word_Search = make<TEdit>(this, "Word_Search", Panel_Filtros);
  Word_Search->CharCase = ecUpperCase;
  Word_Search->OnEnter = [this](TObject* s) { Word_SearchEnter(s); };
  Word_Search->OnExit = [this](TObject* s) { Word_SearchExit(s); };
  Word_Search->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    Word_SearchKeyDown(s, k, sh);
  };
  Word_Search->OnChange = [this](TObject* s) { Word_SearchChange(s); };

  // Hands the button and the label back through its reference parameters, since the caller keeps
  // both as members. The panel stays hidden until ComboCampoCloseUp shows the one that fits the
  // chosen field.
  auto painel = [this](const char* nome, const char* botaoNome, const char* hint,
                       const char* rotulo, TSpeedButton*& b, TLabel*& l) {
    auto* p = make<TPanel>(this, nome, Panel_Filtros);
    b = make<TSpeedButton>(this, botaoNome, p);
    b->Hint = hint;
    l = make<TLabel>(this, rotulo, p);
    p->SetVisible(false);
    return p;
  };
  pnlCliente = painel("pnlCliente", "btnPesquisaCliente", "Pesquisar Cliente", "lbCliente",
                      btnPesquisaCliente, lbCliente);
  pnlEquipeVendas =
      painel("pnlEquipeVendas", "btnPesquisaEquipeVendas", "Pesquisar Equipe de Vendas",
             "lbEquipeVendas", btnPesquisaEquipeVendas, lbEquipeVendas);
  pnlRegiaoVenda = painel("pnlRegiaoVenda", "btnPesquisaRegiaoVenda", "Pesquisar Região de Vendas",
                          "lbRegiaoVenda", btnPesquisaRegiaoVenda, lbRegiaoVenda);
  // A null code means that nothing was chosen, and the typed text is kept. Otherwise the exit
  // handler is called directly to fill the description, because setting the text does not move the
  // focus. The click handlers hold a copy of this local function, which is gone once the
  // constructor ends.
  auto pesquisa = [this](const std::string& sql) {
    Variant codigo = F_PesquisaGlobal5->Open(sql, 1, "", pgWordSearch, 3, 2);
    if (codigo.IsNull()) return;
    Word_Search->SetText(codigo.AsString());
    Word_SearchExit(Word_Search);
  };
  // The company decides under which name its clients are looked up: 'R' means RAZAO_SOCIAL,
  // anything else NOME_FANTAZIA. Word_SearchExit follows the same rule for the label.
  btnPesquisaCliente->OnClick = [this, pesquisa](TObject*) {
    bool razao = Q_Empresa->Active() && !Q_Empresa->IsEmpty() &&
                 Q_Empresa->FieldByName("TIPO_NOME_CLIENTE")->AsString() == "R";
    pesquisa(razao ? "SELECT CODIGO_CLIENTE \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM "
                     "VORTA_FIN.CLIENTE"
                   : "SELECT CODIGO_CLIENTE \"Código\", NOME_FANTAZIA \"Nome Fantasia\" FROM "
                     "VORTA_FIN.CLIENTE");
  };
  btnPesquisaEquipeVendas->OnClick = [pesquisa](TObject*) {
    pesquisa(
        "SELECT DISTINCT EV.CODIGO_EQUIPE_VENDA \"Código\", EV.DESCRICAO \"Descrição\"\n"
        "  FROM VORTA_VEN.EQUIPE_VENDA EV, VORTA_VEN.EQUIPE_VENDA_USUARIO EVU\n"
        " WHERE EVU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND EVU.USERNAME = USER\n"
        " ORDER BY 2");
  };
  // The rights are read afresh because they shape the query: without VISUALIZAR_PEDIDOS the user
  // is offered only the regions assigned in REGIAO_USUARIO.
  btnPesquisaRegiaoVenda->OnClick = [this, pesquisa](TObject*) {
    BuscaPermissaoUsuario();
    bool todas = Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->AsInteger() != 0;
    pesquisa(std::string("SELECT 0 \"Código\", '< Todas >' \"Nome\" FROM DUAL UNION\n"
                         "SELECT DISTINCT R.SEQUENCIAL_REGIAO_VENDA, R.DESCRICAO\n"
                         "  FROM VORTA_VEN.REGIAO_VENDA R\n") +
             (todas ? ""
                    : " WHERE R.SEQUENCIAL_REGIAO_VENDA IN (SELECT SEQUENCIAL_REGIAO_VENDA FROM "
                      "VORTA_FIN.REGIAO_USUARIO WHERE USUARIO = USER)"));
  };

  gbSituacao = make<TGroupBox>(this, "gbSituacao", Panel_Filtros);
  auto caixa = [this](const char* name, const char* caption) {
    auto* c = make<TCheckBox>(this, name, gbSituacao);
    c->Caption = caption;
    // Checked before OnClick is assigned, so SituacaoClick cannot run while the boxes created
    // further down are still missing.
    c->SetChecked(true);
    c->OnClick = [this](TObject* s) { SituacaoClick(s); };
    return c;
  };
  cbIncompletos = caixa("cbIncompletos", " Incompletos");
  cbPendentes = caixa("cbPendentes", " Pendentes");
  cbAprovados = caixa("cbAprovados", " Aprovados");
  cbEmExpedicao = caixa("cbEmExpedicao", " Em Expedição");
  cbFaturados = caixa("cbFaturados", " Faturados");
  cbCancelados = caixa("cbCancelados", " Cancelados");
  cbReprovados = caixa("cbReprovados", " Reprovados");
  cbExpedidos = caixa("cbExpedidos", " Expedidos");
  cbTodasSituacoes = caixa("cbTodasSituacoes", " &Todas Situações ");
  // Replaces the handler that caixa has just assigned: this box drives the other eight instead of
  // reporting to them.
  cbTodasSituacoes->OnClick = [this](TObject* s) { cbTodasSituacoesClick(s); };
  pnlAguardandoLiberacao = make<TPanel>(this, "pnlAguardandoLiberacao", Panel_Filtros);
  cb_somente_aguardando_liberacao =
      make<TCheckBox>(this, "cb_somente_aguardando_liberacao", pnlAguardandoLiberacao);
  cb_somente_aguardando_liberacao->Caption = "Somente Pedidos aguardando li&beração de preço";
  cb_somente_aguardando_liberacao->OnClick = [this](TObject* s) { B_LocalizaClick(s); };

  // Datasets.
  MainTable->SQL.SetText(SqlCompleto());
  MainTable->AfterScroll = [this](TDataSet& ds) { MainTableAfterScroll(ds); };
  UPD_MainTable->InsertSQL.SetText(kSqlInserePedido);
  UPD_MainTable->ModifySQL.SetText(kSqlAlteraPedido);
  Q_Observacoes = QueryDaTela(this, "Q_Observacoes", kSqlObservacoes);
  // Edits of the observation texts stay in memory until they are applied, and then go through the
  // UPDATE of UPD_Observacoes, the only statement given to it.
  Q_Observacoes->CachedUpdates = true;
  UPD_Observacoes = make<TUpdateSQL>(this, "UPD_Observacoes");
  UPD_Observacoes->ModifySQL.SetText(kSqlGravaObservacoes);
  Q_Observacoes->UpdateObject = UPD_Observacoes;
  DS_Observacoes = make<TDataSource>(this, "DS_Observacoes");
  DS_Observacoes->SetDataSet(Q_Observacoes);
  Q_Parametros = QueryDaTela(this, "Q_Parametros");
  // The parameter row of one company, bound and reopened by ReabreParametros. The 'R' replaces a
  // blank filter in an existing row; it does not create a row for a company that has none.
  Q_Parametros->SQL.SetText(
      "SELECT P.*, NVL(P.FILTRO_DIGITACAO_PEDIDO, 'R') FILTRO_DIGITACAO\n"
      "  FROM VORTA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_VerificaPermissao = QueryDaTela(this, "Q_VerificaPermissao");
  // An aggregate without GROUP BY returns exactly one row, so the code can read these fields
  // without testing for an empty result. A user without an employee record gets 0 for each right.
  Q_VerificaPermissao->SQL.SetText(
      "SELECT NVL(MAX(VISUALIZAR_PEDIDOS), 0) VISUALIZAR_PEDIDOS,\n"
      "       NVL(MAX(VISUALIZA_PEDIDOS_USUARIO), 0) VISUALIZA_PEDIDOS_USUARIO,\n"
      "       NVL(MAX(ALTERAR_PEDIDOS), 0) ALTERAR_PEDIDOS,\n"
      "       NVL(MAX(ALTERA_PEDIDO_APROVADO), 0) ALTERA_PEDIDO_APROVADO,\n"
      "       NVL(MAX(CANCELAR_PEDIDO), 0) CANCELAR_PEDIDO,\n"
      "       NVL(MAX(VISUALIZAR_REGIOES), 0) VISUALIZAR_REGIOES\n"
      "  FROM VORTA_RH.FUNCIONARIO WHERE USERNAME LIKE USER");
  Q_Funcionario = QueryDaTela(this, "Q_Funcionario");
  Q_Funcionario->SQL.SetText(
      "SELECT NVL(MAX(PERMITE_LIBERAR_PRECO_VENDA), 0) PERMITE_LIBERAR_PRECO_VENDA\n"
      "  FROM VORTA_RH.FUNCIONARIO WHERE USERNAME = USER");
  Q_ItemPedido = QueryDaTela(this, "Q_ItemPedido");
  // The value of an item is rounded here for both kinds of order. The marker has to be filled
  // before opening, or the query would read the items of the whole database; carregaItensPedidos
  // does so.
  Q_ItemPedido->SQL.SetText(
      "SELECT IT.SEQUENCIAL_ITEM_PEDIDO, IT.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO, PR.DESCRICAO "
      "NOME,\n"
      "       DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', 'Und', 'Peso') TIPO_UNIDADE, IT.QUANTIDADE,\n"
      "       IT.QUANTIDADE_ORIGINAL, " +
      std::string(kPesoItem) +
      " PESO_LIQUIDO,\n"
      "       IT.VALOR_UNITARIO, ROUND(" +
      kValorItem +
      ", 2) VALOR_TOTAL\n"
      "  FROM VORTA_VEN.ITEM_PEDIDO IT, VORTA_VEN.PRODUTO PR\n"
      " WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
      " /*FILTRO*/\n"
      " ORDER BY IT.SEQUENCIAL_PEDIDO, IT.SEQUENCIAL_ITEM_PEDIDO");
  DS_ItemPedido = make<TDataSource>(this, "DS_ItemPedido");
  DS_ItemPedido->SetDataSet(Q_ItemPedido);

  // The order grid: each row painted in the colour of its situation.
  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGridDBBandedTableView1 = make<TcxGridDBBandedTableView>(this, "cxGridDBBandedTableView1");
  cxGridBandTV = cxGridDBBandedTableView1;
  cxGridDBBandedTableView1->DataController.SetDataSource(DS_MainTable);
  cxGridDBBandedTableView1->DataController.KeyFieldNames = "SEQUENCIAL_PEDIDO";
  cxGridDBBandedTableView1->OptionsView.Footer = true;
  cxGridDBBandedTableView1->Bands = {
      {"", 0, true},        {"Pedido", 0, true},      {"Condições Comerciais", 0, true},
      {"Cliente", 0, true}, {"Faturamento", 0, true}, {"", 0, true}};
  // The field banda is the position in the Bands list above, 0 to 5. The item table below reuses
  // the type but has no bands and does not read it.
  struct Coluna {
    const char* campo;
    const char* titulo;
    int banda;
  };
  const Coluna colunas[] = {
      {"CODIGO_EMPRESA", "Emp.", 0},
      {"NUMERO_PEDIDO", "Nº Pedido", 0},
      {"SITUACAO_PED", "Situação", 0},
      {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 1},
      {"SEQUENCIAL_ROMANEIO", "Romaneio", 1},
      {"DATA_ENTREGA", "Data Entrega", 1},
      {"CODIGO_CLIENTE", "Cliente", 1},
      {"NOME_CLIENTE", "Nome", 1},
      {"PESO", "Peso Total", 1},
      {"TOTAL_DESCONTOS", "Desconto", 1},
      {"VALOR_TOTAL_GRID", "Valor Total", 1},
      {"CODIGO_REPRESENTANTE", "Agente Vendas", 2},
      {"NOME_FANTASIA_REPRESENTANTE", "Nome", 2},
      {"CODIGO_CONDICAO_PAGAMENTO", "Condição Pagamento", 2},
      {"TIPO_PESSOA", "Tipo Pessoa", 3},
      {"CGC_CLIENTE", "CNPJ/CPF", 3},
      {"CEP", "CEP", 3},
      {"CIDADE", "Cidade", 3},
      {"UF", "UF", 3},
      {"DESCRICAO_REGIAO_VENDA", "Região de Venda", 3},
      {"NR_NF", "Nota Fiscal", 4},
      {"DATA_FATURAMENTO", "Data", 4},
      {"SELECIONA", "Imprime", 5},
  };
  for (const Coluna& c : colunas) {
    TcxGridDBColumn* col = cxGridDBBandedTableView1->CreateColumn();
    col->Caption = c.titulo;
    col->DataBinding.FieldName = c.campo;
    col->Position.BandIndex = c.banda;
    // Columns are read-only by default, and only the SELECIONA box is opened again after the loop:
    // orders are edited in the detail, not in the grid.
    col->Options.Editing = false;
  }
  colSeleciona = cxGridDBBandedTableView1->GetColumnByFieldName("SELECIONA");
  colSeleciona->Options.Editing = true;
  colSeleciona->Properties.CheckBox = true;
  cxGridDBBandedTableView1->DataController.FooterSummaryItems = {
      {"QTD_PEDIDOS", skSum, ",0 Pedidos"},
      {"PESO", skSum, ",0.000"},
      {"TOTAL_DESCONTOS", skSum, ",0.00"},
      {"VALOR_TOTAL_GRID", skSum, ",0.00"}};
  cxGridDBBandedTableView1->OnDblClick = [this](TObject* s) {
    if (B_Altera->Enabled()) B_AlteraClick(s);
  };
  // Runs for each painted cell. The later rule wins: stripes first, then the focused row, which
  // leaves at once with its own two colours, and for the remaining rows the text colour of the
  // situation.
  cxGridDBBandedTableView1->OnCustomDrawCell =
      [this](TcxGridDBTableView* view, int row, TcxGridDBColumn*, TcxCellStyle& style, bool&) {
        if (row % 2 == 1) style.Color = TColor(16053492);
        if (row == view->FocusedRowIndex()) {
          style.Color = TColor(6956042);
          style.TextColor = clWhite;
          return;
        }
        const TcxGridRow& r = view->Rows(row);
        // A row that is not a data row has no record to read a situation from, so it keeps just
        // the stripe.
        if (!r.IsData) return;
        // The situation is read by moving MainTable to the painted row and back. The controls are
        // detached meanwhile so that they do not follow the cursor, and the old position must be
        // restored, since the buttons and the detail work on the current record.
        MainTable->DisableControls();
        int atual = MainTable->RecNo();
        MainTable->SetRecNo(r.RecNo);
        std::string situacao = MainTable->FieldByName("SITUACAO_PED")->AsString();
        MainTable->SetRecNo(atual);
        MainTable->EnableControls();
        // Pairs each text of SITUACAO_PED with its colour. A situation missing from this table
        // keeps the default text colour.
        struct Cor {
          const char* situacao;
          TColor cor;
        };
        const Cor cores[] = {{"Pendente", TColor(16748574)},    {"Incompleto", clRed},
                             {"Em Expedição", TColor(8453888)}, {"Expedido", TColor(0x008000)},
                             {"Aprovado", TColor(0xFF0000)},    {"Cancelado", TColor(9175180)},
                             {"Faturado", TColor(0x808080)},    {"Reprovado", TColor(2650111)}};
        for (const Cor& c : cores)
          if (situacao == c.situacao) style.TextColor = c.cor;
      };
  cxGrid1->AddLevel(cxGridDBBandedTableView1);
  cxGridItens = make<TcxGridDBTableView>(this, "cxGridItens");
  cxGridItens->DataController.SetDataSource(DS_ItemPedido);
  cxGridItens->DataController.KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  const Coluna itens[] = {
      {"CODIGO_PRODUTO", "Produto", 0}, {"NOME", "Descrição", 0},
      {"QUANTIDADE", "Quantidade", 0},  {"PESO_LIQUIDO", "Peso", 0},
      {"TIPO_UNIDADE", "Und.", 0},      {"VALOR_UNITARIO", "Unitário", 0},
      {"VALOR_TOTAL", "Total", 0},      {"QUANTIDADE_ORIGINAL", "Qtde Original", 0}};
  for (const Coluna& c : itens) {
    TcxGridDBColumn* col = cxGridItens->CreateColumn();
    col->Caption = c.titulo;
    col->DataBinding.FieldName = c.campo;
  }
}

TF_DigitacaoPedido::~TF_DigitacaoPedido() {
  if (F_DigitacaoPedido == this) F_DigitacaoPedido = nullptr;
}

// The steps depend on each other: the company combo needs Q_Empresa open, and ReabreParametros
// needs the combo's company. Both query texts are stored while their markers are still unfilled.
void TF_DigitacaoPedido::FormCreate(TObject* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  F_DigitacaoPedido = this;
  SqlItemPedido = Q_ItemPedido->SQL.Text();
  Q_Empresa->Open();
  // Starts with the user's current company. When it is not among the permitted ones, the first
  // company of the list is taken; with no permitted company the combo stays without a value and
  // EmpresaEscolhida gives 0.
  Variant empresa = EmpresaAtual();
  if (!Q_Empresa->Locate("CODIGO_EMPRESA", empresa)) Q_Empresa->First();
  if (!Q_Empresa->IsEmpty())
    ComboEmpresa->SetKeyValue(Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant());
  // The template of each later search. Taken after a search it would already hold that search's
  // conditions, and they would then apply to the following ones as well.
  MainTableOriginal = MainTable->SQL.Text();
  validarGravacaoPedido = true;
  BuscaPermissaoUsuario();
  B_Cancela->SetEnabled(Q_VerificaPermissao->FieldByName("CANCELAR_PEDIDO")->AsInteger() == 1);
  ReabreParametros();
  // A missing setting counts as 0, which hides the shipment button.
  vGerarRomaneioPedido =
      static_cast<int>(Nvl(ValorConfiguracao("gerar_romaneio_pedido"), Variant(0)).AsFloat());
  B_GerarRomaneio->SetVisible(vGerarRomaneioPedido != 0);
}

void TF_DigitacaoPedido::FormShow(TObject* Sender) {
  SqlItemPedido = Q_ItemPedido->SQL.Text();
  // With "CA" the search leaves out container orders and B_AlteraClick checks the user's rights;
  // another value set later changes both.
  origem = "CA";
  TDateTime hoje = DataHoraServidor();
  // Both boxes get a valid date although they may be hidden: B_LocalizaClick parses them whenever
  // the period filter applies, even for "Hoje". The day comes from the server, as it does in the
  // search itself.
  Data->SetText(FormatDateTime("dd/mm/yyyy", hoje));
  DataFinal->SetText(FormatDateTime("dd/mm/yyyy", hoje));
  TF_EntryGrid5::FormShow(Sender);
  Log.clear();
  MainTable->ParamByName("CODIGO_EMPRESA").SetAsFloat(EmpresaEscolhida());
  v_controla_numeracao_pedido =
      Nvl(ValorConfiguracao("controla_numeracao_pedido"), Variant(0)).AsFloat();
  vCalculoFaturamento = ValorConfiguracao("calculo_faturamento").AsString();
  cb_somente_aguardando_liberacao->SetChecked(false);
  Q_Funcionario->Close();
  Q_Funcionario->Open();
  // The filter for orders awaiting price release is offered only to users who may release prices.
  // It is unchecked above on each showing, so it cannot stay active while hidden.
  pnlAguardandoLiberacao->SetVisible(
      Q_Funcionario->FieldByName("PERMITE_LIBERAR_PRECO_VENDA")->AsInteger() == 1);
  ChamadaTelaDetalhe = false;
  try {
    CarregaPreferenciaUsuario(Name(), gbSituacao);
  } catch (const std::exception&) {
    // A damaged preference must not keep the list from opening.
  }
}

// Turns an unset combo into 0, so that the callers have a number to bind.
double TF_DigitacaoPedido::EmpresaEscolhida() const {
  Variant v = ComboEmpresa->KeyValue();
  return v.IsNull() ? 0 : v.AsFloat();
}

// The query has to be closed and opened again for a new company to take effect. This also
// overwrites a filter type given through setFiltroDigitacaoPedido.
void TF_DigitacaoPedido::ReabreParametros() {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(EmpresaEscolhida());
  Q_Parametros->Open();
  vFiltro_digitacao_pedido = Q_Parametros->FieldByName("FILTRO_DIGITACAO")->AsString();
}

// Reads the rights again instead of keeping those from the opening of the form, so a change made
// meanwhile counts at the next action. Callers read the fields of Q_VerificaPermissao right after
// it.
void TF_DigitacaoPedido::BuscaPermissaoUsuario() {
  Q_VerificaPermissao->Close();
  Q_VerificaPermissao->Open();
}

// Overrides the company's own filter type until ReabreParametros runs again, which happens when
// another company is picked.
void TF_DigitacaoPedido::setFiltroDigitacaoPedido(const std::string& tipo) {
  vFiltro_digitacao_pedido = tipo;
}

void TF_DigitacaoPedido::ComboEmpresaCloseUp(TObject* Sender) {
  // Moves the company dataset along with the combo, because the client name rule and the
  // simplified dispatch flag are read from its current row.
  Q_Empresa->Locate("CODIGO_EMPRESA", Variant(EmpresaEscolhida()));
  B_LocalizaClick(Sender);
  ReabreParametros();
}

void TF_DigitacaoPedido::ComboPeriodoCloseUp(TObject*) {
  bool personalizado = ComboPeriodo->ItemIndex() == 6;
  for (TControl* c : std::vector<TControl*>{Data, lbA, DataFinal}) c->SetVisible(personalizado);
  // Focus can be set only on a control that is able to take it, and this handler may run while the
  // form is not on screen.
  if (personalizado && Data->CanFocus()) Data->SetFocus();
}

// Greys out the period and situation filters exactly when the search ignores them: with text typed
// for an order number or a shipment. Typing 1500 under "Número Pedido" disables them and clearing
// the text brings them back. The condition has to match ignoraPeriodo in B_LocalizaClick.
void TF_DigitacaoPedido::habilitaFiltros() {
  int campo = ComboCampo->ItemIndex();
  bool habilita =
      !((campo == kNumeroPedido || campo == kRomaneio) && !Trim(Word_Search->Text()).empty());
  for (TControl* c : std::vector<TControl*>{
           lbPeriodo, ComboPeriodo, ComboTipoData, Data, DataFinal, lbA,
           cb_somente_aguardando_liberacao, gbSituacao, cbIncompletos, cbPendentes, cbAprovados,
           cbEmExpedicao, cbFaturados, cbCancelados, cbReprovados, cbExpedidos, cbTodasSituacoes})
    c->SetEnabled(habilita);
}

// Starts the new field clean. Without this, a client code typed before would be compared with,
// say, a region, and the old description would stand beside it.
void TF_DigitacaoPedido::ComboCampoCloseUp(TObject*) {
  Word_Search->SetText("");
  for (TLabel* l : {lbCliente, lbEquipeVendas, lbRegiaoVenda}) l->Caption.clear();
  int campo = ComboCampo->ItemIndex();
  pnlCliente->SetVisible(campo == kCliente);
  pnlEquipeVendas->SetVisible(campo == kEquipe);
  pnlRegiaoVenda->SetVisible(campo == kRegiao);
  habilitaFiltros();
  ComboOperador->SetItemIndex(3);
  if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_DigitacaoPedido::Word_SearchChange(TObject*) { habilitaFiltros(); }

// Word_SearchExit uses these rights to decide which regions it may name, so they are refreshed
// before the user starts typing.
void TF_DigitacaoPedido::Word_SearchEnter(TObject*) {
  int campo = ComboCampo->ItemIndex();
  if (campo == kEquipe || campo == kRegiao) BuscaPermissaoUsuario();
}

// Shows the description of the typed code beside it. It only informs: the search uses the text of
// the box whether or not a description was found.
void TF_DigitacaoPedido::Word_SearchExit(TObject*) {
  std::string texto = Trim(Word_Search->Text());
  switch (ComboCampo->ItemIndex()) {
    case kCliente: {
      if (texto.empty()) {
        lbCliente->Caption.clear();
        break;
      }
      bool razao = Q_Empresa->Active() && !Q_Empresa->IsEmpty() &&
                   Q_Empresa->FieldByName("TIPO_NOME_CLIENTE")->AsString() == "R";
      lbCliente->Caption =
          BuscaValorCampo("VORTA_FIN.CLIENTE", razao ? "RAZAO_SOCIAL" : "NOME_FANTAZIA",
                          "CODIGO_CLIENTE", Variant(texto))
              .AsString();
      break;
    }
    case kEquipe: {
      // The join with the user's teams means that a code of a foreign team leaves the label blank,
      // the same as an unknown code.
      auto q = AbreQuery(
          "SELECT EV.DESCRICAO FROM VORTA_VEN.EQUIPE_VENDA EV, VORTA_VEN.EQUIPE_VENDA_USUARIO EVU\n"
          " WHERE EVU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND EVU.USERNAME = USER\n"
          "   AND EV.CODIGO_EQUIPE_VENDA = :CODIGO",
          {{"CODIGO", Variant(SomenteNumeros(texto))}});
      lbEquipeVendas->Caption = q->IsEmpty() ? "" : q->Fields(0)->AsString();
      break;
    }
    case kRegiao: {
      lbRegiaoVenda->Caption.clear();
      if (texto.empty()) break;
      // Rights that have not been read yet count as restricted, so the lookup then covers only the
      // user's own regions.
      bool todas = Q_VerificaPermissao->Active() &&
                   Q_VerificaPermissao->FieldByName("VISUALIZAR_PEDIDOS")->AsInteger() != 0;
      auto q = AbreQuery(
          std::string("SELECT R.DESCRICAO FROM VORTA_VEN.REGIAO_VENDA R\n"
                      " WHERE R.SEQUENCIAL_REGIAO_VENDA = :CODIGO\n") +
              (todas ? ""
                     : "   AND R.SEQUENCIAL_REGIAO_VENDA IN (SELECT SEQUENCIAL_REGIAO_VENDA "
                       "FROM VORTA_FIN.REGIAO_USUARIO WHERE USUARIO = USER)"),
          {{"CODIGO", Variant(texto)}});
      lbRegiaoVenda->Caption = q->IsEmpty() ? "" : q->Fields(0)->AsString();
      break;
    }
    default:
      break;
  }
}

// Enter or Tab runs the search, and an exact order number that finds a single order opens it at
// once. With "=" and 1500 and one row found the detail appears; with "Contendo" the list just
// stays, even when it holds one row.
void TF_DigitacaoPedido::Word_SearchKeyDown(TObject*, Word& Key, TShiftState) {
  if ((Key != VK_RETURN && Key != VK_TAB) || Trim(Word_Search->Text()).empty()) return;
  B_LocalizaClick(Word_Search);
  if (!ChamadaTelaDetalhe && ComboCampo->ItemIndex() == kNumeroPedido &&
      ComboOperador->Text() == "=" && MainTable->RecordCount() == 1)
    B_AlteraClick(Word_Search);
}

// Keeps the "all" box in agreement with the other eight: clearing one of them clears it, and
// checking the last missing one checks it.
void TF_DigitacaoPedido::SituacaoClick(TObject* Sender) {
  if (marcando_) return;
  // Setting a box from code fires its click handler as well. Without this flag, clearing the "all"
  // box here would run cbTodasSituacoesClick, which would clear the other eight too.
  marcando_ = true;
  auto* caixa = static_cast<TCheckBox*>(Sender);
  bool todas = true;
  for (TCheckBox* c : {cbIncompletos, cbPendentes, cbAprovados, cbEmExpedicao, cbFaturados,
                       cbCancelados, cbReprovados, cbExpedidos})
    todas = todas && c->Checked();
  if (!caixa->Checked()) cbTodasSituacoes->SetChecked(false);
  if (todas) cbTodasSituacoes->SetChecked(true);
  marcando_ = false;
}

// Copies the state of the "all" box to the eight situations. The flag keeps their handlers from
// changing that box while the loop is only half done.
void TF_DigitacaoPedido::cbTodasSituacoesClick(TObject*) {
  if (marcando_) return;
  marcando_ = true;
  for (TCheckBox* c : {cbIncompletos, cbPendentes, cbAprovados, cbEmExpedicao, cbFaturados,
                       cbCancelados, cbReprovados, cbExpedidos})
    c->SetChecked(cbTodasSituacoes->Checked());
  marcando_ = false;
}

// Each search starts from the stored template, writes conditions into its markers, binds the
// parameters and opens the list. The parameters of a condition may be bound only when that
// condition was written, so the tests before the texts and before the bindings have to agree.
void TF_DigitacaoPedido::B_LocalizaClick(TObject* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  MainTable->Close();
  // Drops the conditions of the previous search. Their markers were replaced, so the changed text
  // could not take new ones.
  MainTable->SQL.SetText(MainTableOriginal);

  // The typed value always travels as a bound parameter; the operator and
  // column come from fixed lists.
  int campo = ComboCampo->ItemIndex();
  std::string valor = Trim(Word_Search->Text());
  // A team code is reduced to its digits, as in Word_SearchExit, so the label and the search speak
  // of the same team.
  if (campo == kEquipe) valor = SomenteNumeros(valor);
  bool pesquisa = !Trim(Word_Search->Text()).empty();
  struct Alvo {
    const char* coluna;
    const char* marcador;
    bool texto;
  };
  // Indexed by the field chosen in ComboCampo. Order number and shipment are filtered inside the
  // two halves and so need their table alias; the others filter the columns of the outer query.
  // The last member tells whether the value is compared as text or as a number.
  const Alvo alvos[] = {{"PEDIDO.NUMERO_PEDIDO", "/*FILTRO_PEDIDO*/", true},
                        {"SEQUENCIAL_CATEGORIA_PEDIDO", "/*FILTRO*/", false},
                        {"ROMANEIO.SEQUENCIAL_ROMANEIO", "/*FILTRO_ROMANEIO*/", false},
                        {"CODIGO_CLIENTE", "/*FILTRO*/", false},
                        {"CGC_CLIENTE", "/*FILTRO*/", true},
                        {"CODIGO_EQUIPE_VENDA", "/*FILTRO*/", false},
                        {"SEQUENCIAL_REGIAO_VENDA", "/*FILTRO*/", false}};
  Variant valorPesquisa;
  if (pesquisa && campo >= 0 && campo <= kRegiao) {
    const Alvo& a = alvos[campo];
    std::string op = ComboOperador->Text();
    std::string condicao;
    // With 12 typed, "Contendo" looks for %12%, "Iniciado" for 12% and "Finalizado" for %12. The
    // pattern is bound as text for numeric columns too.
    if (op == "Contendo" || op == "Iniciado" || op == "Finalizado") {
      condicao = std::string(" AND ") + a.coluna + " LIKE :VALOR_PESQUISA ";
      valorPesquisa =
          Variant((op == "Iniciado" ? "" : "%") + valor + (op == "Finalizado" ? "" : "%"));
    } else {
      condicao = std::string(" AND ") + a.coluna + " " + op + " :VALOR_PESQUISA ";
      // A number is bound as a number, so 0012 finds code 12, while an order number or a CNPJ goes
      // as it was typed. Text that is no number makes StrToFloat raise before the query is opened.
      if (a.texto)
        valorPesquisa = Variant(valor);
      else
        valorPesquisa = Variant(StrToFloat(valor));
    }
    SubstituiNoSQL(MainTable, a.marcador, condicao);
  }

  // An order number or a shipment is looked up in any period and any situation, so an old invoiced
  // order is found even while the list is set to today.
  bool ignoraPeriodo = pesquisa && (campo == kNumeroPedido || campo == kRomaneio);
  PeriodoPedido periodo{};
  if (!ignoraPeriodo) {
    // The time is cut on both sides, so an order issued at 15:30 on the last day still counts.
    // When filtering by invoicing date, orders without one drop out, because NULL lies in no
    // range.
    SubstituiNoSQL(MainTable, "/*FILTRO_DATA*/",
                   " AND TRUNC(DECODE(:TIPO_DATA, 0, PEDIDO.DATA_EMISSAO, "
                   "PEDIDO.DATA_FATURAMENTO)) BETWEEN TRUNC(:DATA) AND TRUNC(:DATA_FINAL) ");
    periodo = PeriodoDaLista(ComboPeriodo->ItemIndex(), DataHoraServidor(), StrToDate(Data->Text()),
                             StrToDate(DataFinal->Text()));
    struct Situacao {
      TCheckBox* caixa;
      const char* valor;
    };
    // The quoted texts have to equal those produced for SITUACAO_PED, accents included. With two
    // boxes checked the list reads 'Pendente' , 'Aprovado'.
    const Situacao situacoes[] = {
        {cbIncompletos, " 'Incompleto' "}, {cbPendentes, " 'Pendente' "},
        {cbExpedidos, " 'Expedido' "},     {cbEmExpedicao, " 'Em Expedição' "},
        {cbAprovados, " 'Aprovado' "},     {cbCancelados, " 'Cancelado' "},
        {cbFaturados, " 'Faturado' "},     {cbReprovados, " 'Reprovado' "}};
    std::string lista;
    int marcadas = 0;
    for (const Situacao& s : situacoes) {
      if (!s.caixa->Checked()) continue;
      if (marcadas++ > 0) lista += ",";
      lista += s.valor;
    }
    // No box checked means the same as all eight: no situation filter. An empty list between the
    // brackets would not be valid SQL, and a full one would narrow nothing worth testing.
    if (marcadas >= 1 && marcadas <= 7)
      SubstituiNoSQL(MainTable, "/*FILTRO_SITUACAO*/",
                     " AND (SITUACAO_PED IN ( " + lista + " ) ) ");
  }

  // VALOR_PESQUISA is in the SQL only when a search condition was written, and only then did
  // valorPesquisa get a value, so the null test tells whether there is a parameter to bind.
  if (!valorPesquisa.IsNull()) MainTable->ParamByName("VALOR_PESQUISA").SetValue(valorPesquisa);
  if (!ignoraPeriodo) {
    MainTable->ParamByName("DATA").SetAsDate(periodo.Inicio);
    MainTable->ParamByName("DATA_FINAL").SetAsDate(periodo.Fim);
    MainTable->ParamByName("TIPO_DATA").SetAsInteger(ComboTipoData->ItemIndex());
  }
  // A disabled box counts as unchecked: habilitaFiltros greys it out without clearing it, and its
  // old mark must not narrow a search by number.
  MainTable->ParamByName("SOMENTE_AGUARDANDO_LIBERACAO")
      .SetAsFloat(cb_somente_aguardando_liberacao->Enabled() &&
                          cb_somente_aguardando_liberacao->Checked()
                      ? 1
                      : 0);
  // Refreshed before the list opens, because AtualizaBotaoCancela at the end reads the cancel
  // right from this dataset.
  BuscaPermissaoUsuario();
  MainTable->ParamByName("CONSULTA").SetAsFloat(origem == "CO" ? 1 : 0);
  MainTable->ParamByName("REGIAO_VENDA").SetAsFloat(0);
  MainTable->ParamByName("CODIGO_EQUIPE_VENDA").SetAsFloat(0);
  MainTable->ParamByName("CODIGO_EMPRESA").SetAsFloat(EmpresaEscolhida());
  MainTable->Open();
  MainTable->First();
  AtualizaBotaoCancela();
}

// Needs a current row. In the list's query the other two texts follow from SITUACAO 'C', so the
// three agree there.
bool TF_DigitacaoPedido::PedidoCancelado() const {
  return MainTable->FieldByName("SITUACAO")->AsString() == "C" &&
         MainTable->FieldByName("SITUACAO_PEDIDO")->AsString() == "CA" &&
         MainTable->FieldByName("CONDICAO_PEDIDO")->AsString() == "CANCELADO";
}

// An empty list and a cancelled order switch the button off before the right is looked at; the
// right alone never enables it.
void TF_DigitacaoPedido::AtualizaBotaoCancela() {
  if (!MainTable->Active() || MainTable->IsEmpty())
    B_Cancela->SetEnabled(false);
  else if (PedidoCancelado())
    B_Cancela->SetEnabled(false);
  else
    B_Cancela->SetEnabled(Q_VerificaPermissao->FieldByName("CANCELAR_PEDIDO")->AsInteger() == 1);
}

// The items come first, because loading them walks through the list and ends on its first row. The
// buttons are then set for that row.
void TF_DigitacaoPedido::MainTableAfterOpen(TDataSet& DataSet) {
  TF_EntryGrid5::MainTableAfterOpen(DataSet);
  carregaItensPedidos();
  MainTableAfterScroll(DataSet);
}

// Fetches the items of the listed orders with one query instead of one per order. The order keys
// are written to CLAUSULA_IN under key 2 and the query reads them from there. B_PrintClick uses
// the same key, so these rows last only until the next print or search.
void TF_DigitacaoPedido::carregaItensPedidos() {
  if (MainTable->IsEmpty()) {
    Q_ItemPedido->Close();
    return;
  }
  MainTable->DisableControls();
  // The keys of the previous list have to go first, or their items would be loaded along with the
  // new ones.
  LimpaClausulaIn(2);
  for (MainTable->First(); !MainTable->Eof(); MainTable->Next())
    InsereClausulaIn(2, MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
  Q_ItemPedido->Close();
  // Brings the marker back, which the previous loading had replaced.
  Q_ItemPedido->SQL.SetText(SqlItemPedido);
  SubstituiNoSQL(
      Q_ItemPedido, "/*FILTRO*/",
      " AND IT.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 2) ");
  Q_ItemPedido->Open();
  MainTable->First();
  MainTable->EnableControls();
}

// Sets the buttons for the order just reached. It does nothing while marks are being written, when
// the cursor runs through many rows and each stop would query the rights again.
void TF_DigitacaoPedido::MainTableAfterScroll(TDataSet&) {
  if (vSelecao || !MainTable->Active() || MainTable->IsEmpty()) return;
  BuscaPermissaoUsuario();
  // An order whose shipment has been expedited can no longer be put on one. The query gives 0 for
  // an order without a shipment, so the button is available there.
  B_GerarRomaneio->SetEnabled(MainTable->FieldByName("ROM_EXPEDIDO")->AsFloat() == 0);
  if (PedidoCancelado()) {
    B_Cancela->SetEnabled(false);
    B_GerarRomaneio->SetEnabled(false);
  } else {
    B_Cancela->SetEnabled(Q_VerificaPermissao->FieldByName("CANCELAR_PEDIDO")->AsInteger() == 1);
  }
  // An order that came from a contract cannot be altered from this list. The menu entry and the
  // double click follow this state.
  B_Altera->SetEnabled(MainTable->FieldByName("ID_CONTRATO")->IsNull());
}

// Runs the search again with the filters on screen and returns to the given order. When the order
// no longer fits those filters it is not found, and the list stays on its first row. While the
// flag is up, Word_SearchKeyDown does not open the detail.
void TF_DigitacaoPedido::atualizaListaPedidos(double sequencialPedido) {
  ChamadaTelaDetalhe = true;
  B_LocalizaClick(this);
  ChamadaTelaDetalhe = false;
  MainTable->Locate("SEQUENCIAL_PEDIDO", Variant(sequencialPedido));
}

// Opens the detail on the list's own dataset, for a new order when novo is set and for the current
// one otherwise, so the callers must set the flags first.
void TF_DigitacaoPedido::AbreDetalhe() {
  Owned<TF_DigitacaoPedidoDetalhe> detalhe(
      make<TF_DigitacaoPedidoDetalhe>(this, "F_DigitacaoPedidoDetalhe"));
  F_DigitacaoPedidoDetalhe = detalhe.get();
  detalhe->realiza_consulta = true;
  detalhe->btnHabilitaPedido->SetEnabled(false);
  try {
    if (novo)
      detalhe->NovoRegistro(MainTable);
    else
      detalhe->AlteraRegistro(MainTable);
  } catch (...) {
    // The detail dies when this method is left, even by an exception, so the global pointer has to
    // be cleared on this path too or it would point at a destroyed form.
    F_DigitacaoPedidoDetalhe = nullptr;
    throw;
  }
  F_DigitacaoPedidoDetalhe = nullptr;
  // The key is copied before the refresh closes MainTable. With the list closed or empty there is
  // no order to return to, and the refresh is left out.
  Variant pedido = MainTable->Active() && !MainTable->IsEmpty()
                       ? MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant()
                       : Variant();
  if (!pedido.IsNull()) atualizaListaPedidos(pedido.AsFloat());
}

void TF_DigitacaoPedido::visualizaPedido(bool ativa) { vVisualizaPedido = ativa; }

void TF_DigitacaoPedido::B_NovoClick(TObject*) {
  novo = true;
  altera = false;
  AbreDetalhe();
}

// Describes the order in one line for the audit log, from the values in the current list row. It
// has to run before the detail opens, so that it holds the state before the change.
void TF_DigitacaoPedido::ComporLog() {
  auto t = [this](const char* f) { return MainTable->FieldByName(f)->AsString(); };
  Log = "(Alteração): Pedido: " + t("NUMERO_PEDIDO") + " - Usuário: " + UsuarioAtual() +
        "; Data: " + FormatDateTime("dd/mm/yyyy", DataHoraServidor()) +
        "; Cliente: " + t("CODIGO_CLIENTE") + "-" + t("NOME_FANTASIA_CLIENTE") +
        "; Agente: " + t("CODIGO_REPRESENTANTE") + "-" + t("NOME_FANTASIA_REPRESENTANTE") +
        "; Valor: " + t("VALOR_TOTAL") + "; Cond Pagto: " + t("CODIGO_CONDICAO_PAGAMENTO") + "-" +
        t("DESCRICAO_CONDICAO_PAGAMENTO") + "; Peso: " + t("PESO") +
        "; Qtde Itens: " + t("QUANTIA_ITENS") +
        "; Categoria Pedido: " + t("SEQUENCIAL_CATEGORIA_PEDIDO");
}

void TF_DigitacaoPedido::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  ComporLog();
  BuscaPermissaoUsuario();
  double pedido = MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  // Two rights are tested, one at a time. An order on a shipment, or with an item of shipping mode
  // 'B', needs ALTERAR_PEDIDOS; only an order outside that group is tested as approved. So an
  // approved order already on a shipment needs the first right and not ALTERA_PEDIDO_APROVADO.
  if (origem == "CA") {
    auto direito = [this](const char* f) {
      return Q_VerificaPermissao->FieldByName(f)->AsInteger() == 1;
    };
    const char* recusa = nullptr;
    if (MainTable->FieldByName("CONDICAO_PEDIDO")->AsString() == "EXPEDIDO" ||
        MainTable->FieldByName("MODO_EMBARQUE")->AsFloat() > 0) {
      if (!direito("ALTERAR_PEDIDOS"))
        recusa =
            "ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as "
            "permissões do funcionário!";
    } else if (MainTable->FieldByName("CATG_NECESSITA_APROVACAO")->AsString() == "S" &&
               MainTable->FieldByName("SITUACAO")->AsString() == "A" &&
               MainTable->FieldByName("SITUACAO_PED")->AsString() == "Aprovado") {
      if (!direito("ALTERA_PEDIDO_APROVADO"))
        recusa =
            "ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as "
            "permissões do funcionário!";
    }
    if (recusa) {
      MessageDlg(recusa, mtWarning, {mbOK}, 0);
      atualizaListaPedidos(pedido);
      // Comes after the refresh on purpose: the refresh sets the buttons for the current row and
      // may enable this one again. The lock lasts until another row is reached.
      B_Altera->SetEnabled(false);
      return;
    }
  }
  altera = true;
  novo = false;
  AbreDetalhe();
}

// Counts by visiting the records the grid view gives, and leaves MainTable on the last one
// visited. A caller that needs the earlier row has to keep its RecNo.
int TF_DigitacaoPedido::quantidadePedidosSelecionados() {
  int n = 0;
  for (int rec : cxGridDBBandedTableView1->DataRecNos()) {
    MainTable->SetRecNo(rec);
    if (MainTable->FieldByName("SELECIONA")->AsString() == "1") ++n;
  }
  return n;
}

// Gives the rows of the grid view the same mark and returns to the starting row. Rows that already
// have the mark are skipped, which saves an edit and a post for each.
void TF_DigitacaoPedido::marcaSelecaoPedidos(bool valor) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  MainTable->DisableControls();
  int atual = MainTable->RecNo();
  std::string marca = valor ? "1" : "0";
  for (int rec : cxGridDBBandedTableView1->DataRecNos()) {
    MainTable->SetRecNo(rec);
    if (MainTable->FieldByName("SELECIONA")->AsString() == marca) continue;
    // Raised before the edit so that MainTableAfterScroll stays quiet during the remaining moves.
    vSelecao = true;
    MainTable->Edit();
    MainTable->FieldByName("SELECIONA")->SetAsString(marca);
    MainTable->Post();
  }
  // Lowered before the cursor goes back, so the return to the starting row is treated as a normal
  // move and the buttons fit it again.
  vSelecao = false;
  MainTable->SetRecNo(atual);
  MainTable->EnableControls();
}

// Works like marcaSelecaoPedidos, but each row has to be edited: '1' becomes '0' and any other
// value becomes '1'.
void TF_DigitacaoPedido::inverteSelecaoPedidos() {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  MainTable->DisableControls();
  int atual = MainTable->RecNo();
  for (int rec : cxGridDBBandedTableView1->DataRecNos()) {
    MainTable->SetRecNo(rec);
    vSelecao = true;
    MainTable->Edit();
    MainTable->FieldByName("SELECIONA")
        ->SetAsString(MainTable->FieldByName("SELECIONA")->AsString() == "1" ? "0" : "1");
    MainTable->Post();
  }
  vSelecao = false;
  MainTable->SetRecNo(atual);
  MainTable->EnableControls();
}

// Collects the marked orders for printing, or takes the current order when none is marked, and
// writes their keys under key 2 in place of those of the list.
void TF_DigitacaoPedido::B_PrintClick(TObject*) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return;
  MainTable->DisableControls();
  int atual = MainTable->RecNo();
  LimpaClausulaIn(2);
  std::vector<Variant> pedidos;
  for (int rec : cxGridDBBandedTableView1->DataRecNos()) {
    MainTable->SetRecNo(rec);
    if (MainTable->FieldByName("SELECIONA")->AsString() == "1")
      pedidos.push_back(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
  }
  // Has to come before the fallback below, which reads the current row; without it an unmarked
  // list would print the last record visited instead of the order the user stands on.
  MainTable->SetRecNo(atual);
  if (pedidos.empty()) pedidos.push_back(MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsVariant());
  for (const Variant& p : pedidos) InsereClausulaIn(2, p);
  MainTable->EnableControls();
  // The print form reads the orders under key 2.
  TelaIndisponivel("TF_DigitacaoPedidoParametroRelatorio");
}

void TF_DigitacaoPedido::Registra_Log_Vorta(std::string& Log, const std::string& Acao,
                                            const std::string& Form) {
  if (Nvl(ValorConfiguracao("ativa_log_auditoria"), Variant(0)).AsFloat() != 0) return;
  GravaLogAuditoria(Log, Acao, Form);
  // Log is the caller's string, taken by reference, and hides the member of the same name.
  // Emptying it once it is written keeps the same text from being recorded twice.
  Log.clear();
}

}  // namespace vorta
