/*
 * Prints the sales orders that the order list hands over, on paper or as a preview, in banded
 * layouts or as fixed-column text. The constructor builds the two queries, three banded reports
 * and the text printer once; each click then reopens the orders, checks the first order's items
 * and picks the output from the order model and the radio groups. Every output walks Q_Pedidos and
 * reloads Q_ItemPedido for the order at its cursor, so both queries, the order counter and the
 * divergence flag are shared and one run must end before another starts. Banded reports that reach
 * paper mark their orders as printed through their after-print callback.
 */
#include "orders/U_DigitacaoPedidoParametroRelatorio.h"

#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/U_Preview.h"
#include "orders/U_DigitacaoPedido.h"
#include "platform/core/Format.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/RDprint.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// The destructor clears this pointer only when it still refers to the form being destroyed, so
// destroying another instance leaves it alone.
TF_DigitacaoPedidoParametroRelatorio* F_DigitacaoPedidoParametroRelatorio = nullptr;

namespace {

// The orders the user may see (orders without a sales team by his regions
// or all, only his own when so set; orders of his sales teams), each branch
// narrowed at /*FILTRO*/ by the order list to the orders it hands over.
constexpr const char* kSqlPedidos = R"sql(
SELECT O.*, 0 SELECIONA,
       CASE WHEN O.FECHADO = 1 AND O.SITUACAO = 'E' AND O.QUANTIA_ITENS > 0
                 AND (O.PEDIDO_MIX = 0 OR (O.PEDIDO_MIX = 1 AND O.FECHADO = 1))
                 AND (O.VALOR_PEDIDO >= O.PEDIDO_MINIMO OR O.CORTE_AUTOMATICO_PEDIDO = 1)
              THEN 'Pendente'
            WHEN O.SITUACAO NOT IN ('C', 'F', 'R')
                 AND (O.FECHADO = 0
                      OR O.QUANTIA_ITENS = 0
                      OR (O.ESPCOB_CLIENTE <> 1 AND O.VALOR_PEDIDO < O.PEDIDO_MINIMO
                          AND O.CORTE_AUTOMATICO_PEDIDO = 0)
                      OR O.SITUACAO_SINTEGRA = 'N')
              THEN 'Incompleto'
            WHEN O.SITUACAO = 'A' AND O.QUANTIA_ITENS = O.COUNT_EXPEDIDO THEN 'Expedido'
            WHEN O.SITUACAO = 'A' AND (O.QUANTIDADE_EXPEDIDO <> 0 OR O.QUANTIDADE_PESO <> 0)
              THEN 'Em Expedição'
            WHEN O.SITUACAO = 'A' THEN 'Aprovado'
            WHEN O.SITUACAO = 'C' THEN 'Cancelado'
            WHEN O.SITUACAO = 'F' THEN 'Faturado'
            WHEN O.SITUACAO = 'R' THEN 'Reprovado'
       END SITUACAO_PED
  FROM (
SELECT /*PRG# 0263*/ PEDIDO.NUMERO_PEDIDO, PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.CODIGO_EMPRESA,
       PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.DATA_FATURAMENTO,
       PEDIDO.SEQUENCIAL_ROMANEIO, PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.USUARIO_DIGITACAO,
       NVL(PEDIDO.IMPRESSO, 0) IMPRESSO, PEDIDO.CODIGO_REPRESENTANTE,
       PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.SITUACAO, NVL(PEDIDO.FECHADO, 0) FECHADO,
       PEDIDO.SITUACAO_SINTEGRA, PEDIDO.CODIGO_CLIENTE,
       SUBSTR(VORTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(PEDIDO.CODIGO_CLIENTE,
                                                         PEDIDO.CODIGO_EMPRESA), 1, 60) NOME_CLIENTE,
       EC.CNPJ_CPF CGC_CLIENTE, EC.TELEFONE FONE_CLIENTE, EC.CIDADE CLIENTE_CIDADE,
       EC.UF CLIENTE_UF, EC.CEP CLIENTE_CEP,
       EC.ENDERECO || ' - ' || EC.NUMERO || ' - ' || EC.BAIRRO ENDERECO_CLIENTE,
       EC.ENDERECO || ', ' || EC.NUMERO CLIENTE_ENDERECO_NUMERO, EC.BAIRRO CLIENTE_BAIRRO,
       EMP.CODIGO_EMPRESA || ' - ' || EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EMP.CNPJ CNPJ_EMPRESA,
       ER.CODIGO_ENTIDADE || ' - ' || ER.NOME RAZAO_SOCIAL_REPRESENTANTE,
       ER.FANTASIA NOME_FANTASIA_REPRESENTANTE,
       CAT.SEQUENCIAL_CATEGORIA_PEDIDO || ' - ' || CAT.DESCRICAO DESCRICAO_CATEGORIA,
       CP.CODIGO_CONDICAO_PAGAMENTO || ' - ' || CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       ESP.ID_ESPECIE_COBRANCA || ' - ' || ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       ESP.DESCRICAO ESPECIE_COBRANCA,
       TP.NUMERO_TABELA || ' - ' || TP.DESCRICAO
         || DECODE((SELECT MAX(C.CODIGO_PAIS_EMPRESA) FROM VORTA.CONFIG_VORTA C), 5860,
                   ' - ' || (SELECT IX.DESCRICAO FROM VORTA_FIN.INDICE IX
                              WHERE IX.CODIGO_INDICE = TP.CODIGO_INDICE), '') DESCRICAO_TABELA_PRECO,
       DECODE(TRIM(PEDIDO.OBSERVACAO_PEDIDO), NULL, NULL, 'PEDIDO: ' || PEDIDO.OBSERVACAO_PEDIDO)
         || DECODE(TRIM(PEDIDO.OBSERVACAO), NULL, NULL,
                   CHR(13) || CHR(13) || 'EXPEDIÇÃO: ' || PEDIDO.OBSERVACAO)
         || DECODE(TRIM(PEDIDO.OBSERVACAO_NOTA), NULL, NULL,
                   CHR(13) || CHR(13) || 'FATURAMENTO: ' || PEDIDO.OBSERVACAO_NOTA)
         OBSERVACOES_CONCATENADAS,
       CASE WHEN NVL(TP.TIPO_QTDE_NEGOCIADA, 'I') = 'P' AND NVL(TP.VARIACAO_UNIDADE_VENDIDA, 0) = 1
            THEN 1 ELSE 0 END PEDIDO_MIX,
       NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES ECR
             WHERE ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
               AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
       (SELECT COUNT(*) FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE ECC
         WHERE ECC.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE) ESPCOB_CLIENTE,
       NVL(PAR.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IT
         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IT
         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO AND IT.EXPEDIDO = 1) COUNT_EXPEDIDO,
       (SELECT NVL(SUM(IT.QUANTIDADE_PESO), 0) FROM VORTA_VEN.ITEM_PEDIDO IT
         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) QUANTIDADE_PESO,
       (SELECT NVL(SUM(IT.QUANTIDADE_EXPEDIDO), 0) FROM VORTA_VEN.ITEM_PEDIDO IT
         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) QUANTIDADE_EXPEDIDO,
       (SELECT NVL(SUM(ROUND(NVL(IT.QUANTIDADE, 0) * NVL(IT.VALOR_UNITARIO, 0), 2)), 0)
          FROM VORTA_VEN.ITEM_PEDIDO IT
         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) VALOR_PEDIDO
  FROM VORTA_VEN.PEDIDO PEDIDO
  LEFT JOIN VORTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
  LEFT JOIN VORTA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = CL.ID_ENTIDADE
  LEFT JOIN VORTA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
  LEFT JOIN VORTA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = RP.ID_ENTIDADE
  LEFT JOIN VORTA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA
  LEFT JOIN VORTA_VEN.CATEGORIA_PEDIDO CAT
         ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN VORTA_VEN.CONDICAO_PAGAMENTO CP
         ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
  LEFT JOIN VORTA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
  LEFT JOIN VORTA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO
  LEFT JOIN VORTA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA
 WHERE PEDIDO.ID_EQUIPE_VENDA IS NULL
   AND (NVL((SELECT MAX(F.VISUALIZAR_PEDIDOS) FROM VORTA_RH.FUNCIONARIO F
              WHERE F.USERNAME = USER), 0) = 1
        OR PEDIDO.SEQUENCIAL_REGIAO_VENDA IN (SELECT RU.SEQUENCIAL_REGIAO_VENDA
                                                FROM VORTA_FIN.REGIAO_USUARIO RU
                                               WHERE RU.USUARIO = USER))
   AND (NVL((SELECT MAX(F.VISUALIZA_PEDIDOS_USUARIO) FROM VORTA_RH.FUNCIONARIO F
              WHERE F.USERNAME = USER), 0) = 0
        OR PEDIDO.USUARIO_DIGITACAO = USER
        OR RP.ID_ENTIDADE IN (SELECT F.ID_ENTIDADE FROM VORTA_RH.FUNCIONARIO F
                               WHERE F.USERNAME = USER))
   /*FILTRO*/
UNION ALL
SELECT PEDIDO.NUMERO_PEDIDO, PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.CODIGO_EMPRESA,
       PEDIDO.DATA_EMISSAO, PEDIDO.DATA_ENTREGA, PEDIDO.DATA_FATURAMENTO,
       PEDIDO.SEQUENCIAL_ROMANEIO, PEDIDO.ORDEM_CARREGAMENTO, PEDIDO.USUARIO_DIGITACAO,
       NVL(PEDIDO.IMPRESSO, 0) IMPRESSO, PEDIDO.CODIGO_REPRESENTANTE,
       PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.SITUACAO, NVL(PEDIDO.FECHADO, 0) FECHADO,
       PEDIDO.SITUACAO_SINTEGRA, PEDIDO.CODIGO_CLIENTE,
       SUBSTR(VORTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(PEDIDO.CODIGO_CLIENTE,
                                                         PEDIDO.CODIGO_EMPRESA), 1, 60) NOME_CLIENTE,
       EC.CNPJ_CPF CGC_CLIENTE, EC.TELEFONE FONE_CLIENTE, EC.CIDADE CLIENTE_CIDADE,
       EC.UF CLIENTE_UF, EC.CEP CLIENTE_CEP,
       EC.ENDERECO || ' - ' || EC.NUMERO || ' - ' || EC.BAIRRO ENDERECO_CLIENTE,
       EC.ENDERECO || ', ' || EC.NUMERO CLIENTE_ENDERECO_NUMERO, EC.BAIRRO CLIENTE_BAIRRO,
       EMP.CODIGO_EMPRESA || ' - ' || EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EMP.CNPJ CNPJ_EMPRESA,
       ER.CODIGO_ENTIDADE || ' - ' || ER.NOME RAZAO_SOCIAL_REPRESENTANTE,
       ER.FANTASIA NOME_FANTASIA_REPRESENTANTE,
       CAT.SEQUENCIAL_CATEGORIA_PEDIDO || ' - ' || CAT.DESCRICAO DESCRICAO_CATEGORIA,
       CP.CODIGO_CONDICAO_PAGAMENTO || ' - ' || CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       ESP.ID_ESPECIE_COBRANCA || ' - ' || ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       ESP.DESCRICAO ESPECIE_COBRANCA,
       TP.NUMERO_TABELA || ' - ' || TP.DESCRICAO
         || DECODE((SELECT MAX(C.CODIGO_PAIS_EMPRESA) FROM VORTA.CONFIG_VORTA C), 5860,
                   ' - ' || (SELECT IX.DESCRICAO FROM VORTA_FIN.INDICE IX
                              WHERE IX.CODIGO_INDICE = TP.CODIGO_INDICE), '') DESCRICAO_TABELA_PRECO,
       DECODE(TRIM(PEDIDO.OBSERVACAO_PEDIDO), NULL, NULL, 'PEDIDO: ' || PEDIDO.OBSERVACAO_PEDIDO)
         || DECODE(TRIM(PEDIDO.OBSERVACAO), NULL, NULL,
                   CHR(13) || CHR(13) || 'EXPEDIÇÃO: ' || PEDIDO.OBSERVACAO)
         || DECODE(TRIM(PEDIDO.OBSERVACAO_NOTA), NULL, NULL,
                   CHR(13) || CHR(13) || 'FATURAMENTO: ' || PEDIDO.OBSERVACAO_NOTA)
         OBSERVACOES_CONCATENADAS,
       CASE WHEN NVL(TP.TIPO_QTDE_NEGOCIADA, 'I') = 'P' AND NVL(TP.VARIACAO_UNIDADE_VENDIDA, 0) = 1
            THEN 1 ELSE 0 END PEDIDO_MIX,
       NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES ECR
             WHERE ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
               AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
       (SELECT COUNT(*) FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE ECC
         WHERE ECC.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE) ESPCOB_CLIENTE,
       NVL(PAR.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IT
         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IT
         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO AND IT.EXPEDIDO = 1) COUNT_EXPEDIDO,
       (SELECT NVL(SUM(IT.QUANTIDADE_PESO), 0) FROM VORTA_VEN.ITEM_PEDIDO IT
         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) QUANTIDADE_PESO,
       (SELECT NVL(SUM(IT.QUANTIDADE_EXPEDIDO), 0) FROM VORTA_VEN.ITEM_PEDIDO IT
         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) QUANTIDADE_EXPEDIDO,
       (SELECT NVL(SUM(ROUND(NVL(IT.QUANTIDADE, 0) * NVL(IT.VALOR_UNITARIO, 0), 2)), 0)
          FROM VORTA_VEN.ITEM_PEDIDO IT
         WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) VALOR_PEDIDO
  FROM VORTA_VEN.PEDIDO PEDIDO
  JOIN VORTA_VEN.EQUIPE_VENDA_USUARIO EVU ON EVU.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA
                                         AND EVU.USERNAME = USER
  LEFT JOIN VORTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
  LEFT JOIN VORTA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = CL.ID_ENTIDADE
  LEFT JOIN VORTA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
  LEFT JOIN VORTA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = RP.ID_ENTIDADE
  LEFT JOIN VORTA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA
  LEFT JOIN VORTA_VEN.CATEGORIA_PEDIDO CAT
         ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN VORTA_VEN.CONDICAO_PAGAMENTO CP
         ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
  LEFT JOIN VORTA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
  LEFT JOIN VORTA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO
  LEFT JOIN VORTA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA
 WHERE (NVL(EVU.VISUALIZA_PEDIDO_EQUIPE, 0) = 1 OR PEDIDO.USUARIO_DIGITACAO = USER)
   /*FILTRO*/
       ) O
 ORDER BY O.SEQUENCIAL_PEDIDO
)sql";

// The items of one order with what the layouts print. An item's value is
// what was shipped once it is expedited; a freight share needs an order
// whose items are worth something, so an order worth nothing shares none.
constexpr const char* kSqlItemPedido = R"sql(
SELECT W.*, W.VALOR_TOTAL + W.VALOR_IPI + W.RATEIO_FRETE TOTAL_ITEM,
       SUM(W.VALOR_IPI) OVER () SOMA_VALOR_IPI,
       SUM(W.VALOR_TOTAL + W.VALOR_IPI + W.RATEIO_FRETE) OVER () SOMA_TOTAL_ITEM
  FROM (
SELECT V.*,
       SUM(V.VALOR_TOTAL) OVER () TOTAL_ITEM_GERAL,
       CASE WHEN V.TIPO_FRETE = 'C' AND SUM(V.VALOR_TOTAL) OVER () <> 0
            THEN ROUND(V.VALOR_TOTAL / SUM(V.VALOR_TOTAL) OVER () * V.VALOR_FRETE, 2)
            ELSE 0 END RATEIO_FRETE,
       ROUND(V.VALOR_TOTAL * V.ALIQ_IPI / 100
             + CASE WHEN V.ALIQ_IPI <> 0 AND V.TIPO_FRETE = 'C' AND SUM(V.VALOR_TOTAL) OVER () <> 0
                    THEN V.VALOR_TOTAL / SUM(V.VALOR_TOTAL) OVER () * V.VALOR_FRETE * V.ALIQ_IPI / 100
                    ELSE 0 END, 2) VALOR_IPI,
       MAX(DECODE(INSTR(TO_CHAR(V.VALOR_UNITARIO), ','), 0, 0,
                  LENGTH(TO_CHAR(V.VALOR_UNITARIO)) - INSTR(TO_CHAR(V.VALOR_UNITARIO), ',')))
         OVER () QTDE_DECIMAL,
       SUM(V.QUANTIDADE) OVER () SOMA_QUANTIDADE,
       SUM(V.PESO_LIQUIDO) OVER () SOMA_PESO_LIQUIDO,
       SUM(V.PESO_BRUTO) OVER () SOMA_PESO_BRUTO,
       SUM(V.VALOR_TOTAL) OVER () SOMA_VALOR_TOTAL,
       ROW_NUMBER() OVER (ORDER BY V.SEQUENCIAL_ITEM_PEDIDO) ITEM
  FROM (
SELECT /*PRG# 0263*/ IT.SEQUENCIAL_ITEM_PEDIDO, IT.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO,
       PR.DESCRICAO NOME, PR.CODIGO_PRODUTO || ' ' || PR.DESCRICAO COD_NOME_PRODUTO,
       NVL(IT.QUANTIDADE, 0) QUANTIDADE,
       DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', 'Und', 'Peso') TIPO_UNIDADE,
       CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
            THEN DECODE(PR.TIPO_CLASSIFICACAO, 'CCO', 'PC', 'CX')
            ELSE PR.CODIGO_UNIDADE_PESO END TIPO_UNIDADE_MEDIDA_PRODUTO,
       CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(PR.PESO_LIQUIDO, 0) * NVL(IT.QUANTIDADE, 0)
            ELSE NVL(IT.QUANTIDADE, 0) END PESO_LIQUIDO,
       CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(PR.PESO_BRUTO, 0) * NVL(IT.QUANTIDADE, 0)
            ELSE NVL(IT.QUANTIDADE_PESO_BRUTO, 0) END PESO_BRUTO,
       NVL(IT.VALOR_UNITARIO, 0) VALOR_UNITARIO,
       CASE WHEN NVL(IT.EXPEDIDO, 0) <> 1 AND PR.CODIGO_UNIDADE_PESO = 'KG'
            THEN ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                            THEN NVL(PR.PESO_LIQUIDO, 0) * NVL(IT.QUANTIDADE, 0)
                            ELSE NVL(IT.QUANTIDADE, 0) END * NVL(IT.VALOR_UNITARIO, 0), 2)
            ELSE ROUND(
              CASE WHEN NVL(IT.EXPEDIDO, 0) = 1 THEN
                CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                          AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                       THEN DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0,
                                   NVL(IT.QUANTIDADE, 0)
                                     * DECODE(NVL(IT.PESO_MEDIO_ESTOQUE, 0), 0,
                                              NVL(PR.PESO_LIQUIDO, 0), IT.PESO_MEDIO_ESTOQUE),
                                   IT.QUANTIDADE_PESO)
                     WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                       THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, NVL(IT.QUANTIDADE, 0),
                                   IT.QUANTIDADE_EXPEDIDO)
                     ELSE DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0, NVL(IT.QUANTIDADE, 0),
                                 IT.QUANTIDADE_PESO)
                END
              ELSE
                CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                          AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                       THEN NVL(IT.QUANTIDADE, 0)
                            * DECODE(NVL(IT.PESO_MEDIO_ESTOQUE, 0), 0,
                                     NVL(PR.PESO_LIQUIDO, 0), IT.PESO_MEDIO_ESTOQUE)
                     ELSE NVL(IT.QUANTIDADE, 0)
                END
              END * NVL(IT.VALOR_UNITARIO, 0), 2) END VALOR_TOTAL,
       NVL((SELECT MAX(IG.ALIQUOTA_ICMS)
              FROM VORTA_VEN.ITEM_GRUPO_ICMS IG
             WHERE IG.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
               AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
               AND IG.DESTINO = UF.CODIGO_REGIAO_UF), 0) ALIQ_ICMS,
       CASE WHEN EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_GRUPO_ICMS IG
                          WHERE IG.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
                            AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
                            AND IG.DESTINO = UF.CODIGO_REGIAO_UF)
                 AND NVL((SELECT MAX(C.RECUPERA_IPI) FROM VORTA.CONFIG_VORTA C), 0) = 1
                 AND NVL(EMP.INCIDE_IPI, 0) = 1
            THEN NVL(CF.ALIQUOTA_IPI, 0) ELSE 0 END ALIQ_IPI,
       CASE WHEN EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_GRUPO_ICMS IG
                          WHERE IG.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
                            AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
                            AND IG.DESTINO = UF.CODIGO_REGIAO_UF)
            THEN NULL ELSE '*' END PROBLEMA_CADASTRAL,
       P.TIPO_FRETE, NVL(P.VALOR_FRETE, 0) VALOR_FRETE
  FROM VORTA_VEN.ITEM_PEDIDO IT
  JOIN VORTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
  JOIN VORTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO
  LEFT JOIN VORTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN VORTA_MAT.ESTADO UF ON UF.UF = CL.UF
  LEFT JOIN VORTA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN VORTA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PR.ID_CLASSIFICACAO_FISCAL
 WHERE IT.SEQUENCIAL_PEDIDO = :sequencial_pedido
       ) V
       ) W
 ORDER BY W.SEQUENCIAL_ITEM_PEDIDO
)sql";

// Marks the orders of a company emitted on a day as printed, narrowed by
// representative, shipment, order and sales region (0 is any).
constexpr const char* kSqlPedidoImpresso = R"sql(
BEGIN
  UPDATE VORTA_VEN.PEDIDO P
     SET P.IMPRESSO = 1
   WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
     AND TRUNC(P.DATA_EMISSAO) = TRUNC(:DATA_EMISSAO)
     AND (:CODIGO_REPRESENTANTE = 0 OR P.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)
     AND (:SEQUENCIAL_ROMANEIO = 0 OR P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)
     AND (:SEQUENCIAL_PEDIDO = 0 OR P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
     AND (:SEQUENCIAL_REGIAO_VENDA = 0 OR P.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA);
  COMMIT;
END;
)sql";

// Printed under the observations when divergencia_ is set. The flag comes from PROBLEMA_CADASTRAL,
// which the item query sets to '*' when no ICMS row matches the product's group, the order's
// category and the region of the client's state.
const char* const kDivergencia =
    "* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)";
// The section after the semicolon is for negative numbers: -1234.5 prints in parentheses, without
// a minus sign and with three decimals.
const char* const kQuantidade = "#,0.000;(#,0.000)";
const char* const kDinheiro = "#,0.00;(#,0.00)";

// The first three values are also the item positions in RadioGroup1, so the captions and this list
// must keep the same order. kModeloB has no radio item: it is only a layout for MontaRelatorio and
// is chosen by the order model. kMatricial is never passed to MontaRelatorio, because that layout
// is written line by line.
enum { kVenda, kMatricial, kDistribuicao, kModeloB };
// These are the item positions in RadioGroup2, compared directly with its ItemIndex, so a new page
// format must be added at the same place in both.
enum { kContinuo, kUmPorPagina, kDoisPorPagina };

}  // namespace

// The order of construction matters. The queries must exist before MontaRelatorio, which
// dereferences both to build its pipelines. The report callbacks read the radio groups only while
// printing, so choices made after this point still count.
TF_DigitacaoPedidoParametroRelatorio::TF_DigitacaoPedidoParametroRelatorio(TComponent* owner)
    : TF_Print_Form5(owner) {
  Caption = "Impressão de Pedidos";
  Label2 = make<TLabel>(this, "Label2", this);
  RadioGroup1 = make<TRadioGroup>(this, "RadioGroup1", this);
  RadioGroup1->Caption = "Layout";
  for (const char* l : {"Venda", "Venda (Matricial)", "Distribuição"}) RadioGroup1->Items.Add(l);
  RadioGroup1->SetItemIndex(0);
  // The handler is attached after the default index is set, so choosing the default cannot run it.
  // RadioGroup1Click uses RadioGroup2 and CheckBox2, which are only created further down.
  RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
  RadioGroup2 = make<TRadioGroup>(this, "RadioGroup2", this);
  RadioGroup2->Caption = "Formato Página";
  for (const char* f : {"Contínuo", "Um por Página", "Dois por Página"}) RadioGroup2->Items.Add(f);
  RadioGroup2->SetItemIndex(0);
  RadioGroup2->OnClick = [this](TObject* s) { RadioGroup2Click(s); };
  CheckBox2 = make<TCheckBox>(this, "CheckBox2", this);
  CheckBox2->Caption = "Somente Pedidos não Impressos";
  // The two halves of the query split on ID_EQUIPE_VENDA being null or not, so an order cannot
  // come from both. In SITUACAO_PED the first matching WHEN wins: an order with SITUACAO 'A' that
  // is not closed reads 'Incompleto', not 'Aprovado'. A closed order in 'E' with items worth 80
  // against a minimum of 100 is also 'Incompleto' when ESPCOB_CLIENTE is 0 and
  // CORTE_AUTOMATICO_PEDIDO is 0; with the latter at 1 and PEDIDO_MIX at 0 it becomes 'Pendente'.
  Q_Pedidos = QueryDaTela(this, "Q_Pedidos", kSqlPedidos);
  // Freight of type 'C' is shared by item value, and the IPI is also charged on that share. With
  // items of 300 and 100, freight of 40 and 10% IPI on the first only, the shares are 30 and 10
  // and the first item's IPI is 30 + 3 = 33. TOTAL_ITEM is then 363 and 110, and SOMA_TOTAL_ITEM
  // is 473 on both rows.
  Q_ItemPedido = QueryDaTela(this, "Q_ItemPedido", kSqlItemPedido);
  // All three banded reports are built in advance and kept for the life of the form. They share
  // the two queries, so only one of them can run at a time.
  Report1 = MontaRelatorio(kVenda);
  Report2 = MontaRelatorio(kDistribuicao);
  RepModeloB = MontaRelatorio(kModeloB);
  RDprint1 = std::make_unique<TRDprint>();
  // The text layout counts on these 80 columns: its rulers are 80 dashes long and its right-hand
  // values are placed against column 80. A narrower setting needs new positions in
  // ImprimePedidoMatricial.
  RDprint1->TamanhoQteColunas = 80;
  RDprint1->TamanhoQteLPP = Seis;
  RDprint1->FonteTamanhoPadrao = S10cpp;
  RDprint1->PortaComunicacao = "LPT1";
  RDprint1->Acentuacao = Transliterate;
  RDprint1->Margem = 10;
}

TF_DigitacaoPedidoParametroRelatorio::~TF_DigitacaoPedidoParametroRelatorio() {
  if (F_DigitacaoPedidoParametroRelatorio == this) F_DigitacaoPedidoParametroRelatorio = nullptr;
}

// Reads the print model from the row the order list currently stands on, not from the orders being
// printed. With no list, a closed list query or a query without that column the answer is false,
// and the radio groups decide the layout.
bool TF_DigitacaoPedidoParametroRelatorio::ModeloB() const {
  TQuery* pedidos = F_DigitacaoPedido ? F_DigitacaoPedido->MainTable : nullptr;
  TField* modelo =
      pedidos && pedidos->Active() ? pedidos->FindField("MODELO_IMPRESSAO_PEDIDO") : nullptr;
  return modelo && modelo->AsString() == "B";
}

void TF_DigitacaoPedidoParametroRelatorio::FormShow(TObject* Sender) {
  TF_Print_Form5::FormShow(Sender);
  // Model B has a single fixed layout, so both choices are locked. The page format still has to be
  // set here, because the before-print callback of RepModeloB reads RadioGroup2 to put each order
  // on its own page.
  if (ModeloB()) {
    RadioGroup1->SetItemIndex(kVenda);
    RadioGroup2->SetItemIndex(kUmPorPagina);
    RadioGroup1->SetEnabled(false);
    RadioGroup2->SetEnabled(false);
  }
  // The company name is taken only from an open query that has a row; otherwise the label keeps
  // the caption it had.
  if (F_DigitacaoPedido && F_DigitacaoPedido->Q_Empresa->Active() &&
      !F_DigitacaoPedido->Q_Empresa->IsEmpty())
    Label2->Caption = F_DigitacaoPedido->Q_Empresa->FieldByName("NOME_EMPRESA")->AsString();
  // The filter for orders not yet printed belongs to the distribution layout alone. It stays
  // disabled until RadioGroup1Click sees that layout chosen.
  CheckBox2->SetEnabled(false);
}

// Keeps the other two controls in line with the layout. The text layout has no continuous form, so
// choosing it moves the page format to two per page, a value RadioGroup2Click accepts; the user
// may still change it to one per page.
void TF_DigitacaoPedidoParametroRelatorio::RadioGroup1Click(TObject*) {
  CheckBox2->SetEnabled(RadioGroup1->ItemIndex() == kDistribuicao);
  if (RadioGroup1->ItemIndex() == kMatricial) RadioGroup2->SetItemIndex(kDoisPorPagina);
}

// Turns down only the pair of text layout and continuous pages, and puts the format back to two
// per page after the message. Every other combination returns at once. ImprimeTexto has no branch
// of its own for continuous pages and relies on this.
void TF_DigitacaoPedidoParametroRelatorio::RadioGroup2Click(TObject*) {
  if (RadioGroup1->ItemIndex() != kMatricial || RadioGroup2->ItemIndex() != kContinuo) return;
  Application().MessageBox("Opção não permitida para \"Venda (Matricial)\"", "Informação",
                           MB_OK | MB_ICONINFORMATION);
  RadioGroup2->SetItemIndex(kDoisPorPagina);
}

// Builds one banded report and hands its ownership to the caller. Layout selects the order header,
// the item columns and a few captions; the page header, grouping, callbacks and observations are
// common to all. The callbacks capture this form, so a report must not be run after the form is
// gone.
std::unique_ptr<TBandedReport> TF_DigitacaoPedidoParametroRelatorio::MontaRelatorio(int Layout) {
  // The report and its subreport hold plain pointers to their pipelines, so the form keeps the
  // pipelines in pipelines_. Each report gets its own pair, though all the pairs read the same two
  // queries.
  pipelines_.push_back(std::make_unique<TDataSetPipeline>(*Q_Pedidos));
  TDataSetPipeline* pedidos = pipelines_.back().get();
  pipelines_.push_back(std::make_unique<TDataSetPipeline>(*Q_ItemPedido));
  TDataSetPipeline* itens = pipelines_.back().get();
  auto r = std::make_unique<TBandedReport>();
  r->Name = Layout == kVenda ? "Report1" : Layout == kDistribuicao ? "Report2" : "RepModeloB";
  r->Title = "Impressão de Pedidos";
  r->DataPipeline = pedidos;
  // B_ImprimeClick has already shown PrintDialog1 and copies the printer and the number of copies
  // into the report, so a dialog here would ask twice.
  r->ShowPrintDialog = false;
  // Orders on paper are printed, whether sent at once or from the preview.
  r->AfterPrint = [this] { MarcaImpressos(); };

  TReportBand& cabecalho = r->PageHeaderBand();
  cabecalho.Height = 22;
  // The image is added empty and filled by the before-print callback, so building the form reads
  // no logo.
  TReportItem* logo = &cabecalho.Add(TItemKind::Image, "ppImage1", 0, 0, 45, 18);
  cabecalho.AddLabel("ppLabelTitulo", "Pedidos de Venda", 140, 6, 57).Font.Bold = true;
  cabecalho.AddLine("ppLineCabecalho", 0, 20, r->PrintableWidth());
  // The order header and footer follow changes of NUMERO_PEDIDO in the rows, which arrive sorted
  // by SEQUENCIAL_PEDIDO.
  TReportGroup& grupo = r->AddGroup("NUMERO_PEDIDO");
  // The logo is read once in a showing, however often it prints.
  auto lido = std::make_shared<bool>(false);
  // Resets what one run leaves behind for the next. The counter is shared with the other reports
  // and the text output, and the page format is read here so that the choice at the time of
  // printing applies, not the one when the report was built.
  r->BeforePrint = [this, logo, lido, &grupo] {
    grupo.NewPage = false;
    if (!*lido) {
      *lido = true;
      try {
        // A null image leaves the picture empty. The flag is set before the attempt, so a logo
        // that is missing or fails to load is not tried again by this report.
        if (std::unique_ptr<RgbImage> imagem = LogotipoEmpresa()) logo->Picture = *imagem;
      } catch (const std::exception&) {
        // A print without the logo still shows the orders.
      }
    }
    vQtdePedidos = 1;
    grupo.NewPage = RadioGroup2->ItemIndex() == kUmPorPagina;
  };

  TReportBand& ordem = *grupo.Header;
  // The items follow the order being printed; two orders per page break
  // after every second order.
  ordem.BeforeGenerate = [this, &grupo] {
    // This must come before the detail band, since the subreport there reads whatever Q_ItemPedido
    // holds. Without it every order would show the items of the order loaded last.
    AbreItens();
    ++vQtdePedidos;
    // The counter starts at 1 and is raised before the test. The first order makes it 2 and asks
    // for no break; the second makes it 3, asks for a break and sets it back to 1; the third makes
    // it 2 again and withdraws the break. In the other two formats NewPage keeps the value set
    // before printing.
    if (RadioGroup2->ItemIndex() == kDoisPorPagina) {
      grupo.NewPage = vQtdePedidos >= 3;
      if (vQtdePedidos >= 3) vQtdePedidos = 1;
    }
  };
  auto rotulo = [&ordem](const char* nome, const char* texto, double x, double y, double w) {
    ordem.AddLabel(nome, texto, x, y, w).Font.Bold = true;
  };
  // Returns the new item so that a caller can go on adjusting it, as the cnpj helper does to
  // attach its mask.
  auto campo = [&ordem](const char* nome, const char* coluna, double x, double y, double w,
                        const char* formato = "") -> TReportItem& {
    TReportItem& item = ordem.AddDBText(nome, coluna, x, y, w);
    item.DisplayFormat = formato;
    return item;
  };
  // A client may be a person: eleven digits print as a CPF. The columns
  // hold the number with or without its punctuation, so the mask is laid
  // over the digits alone.
  auto cnpj = [](TReportItem& item) {
    // For example, 11122233344 prints as 111.222.333-44 and 11222333000144 as 11.222.333/0001-44.
    // Any count of digits other than eleven takes the longer mask, and a value without digits is
    // left as it came. The 0 in the mask says that the text passed in holds no punctuation, which
    // is why the digits are extracted first.
    item.OnGetText = [](TReportItem&, std::string& texto) {
      const std::string digitos = SomenteNumeros(texto);
      if (digitos.empty()) return;
      texto = FormatMaskText(digitos.size() == 11 ? "999.999.999-99;0;_" : "99.999.999/9999-99;0;_",
                             digitos);
    };
  };
  // The distribution header leaves out the company, agent, price table and payment terms and needs
  // less than half the height of the other one.
  if (Layout == kDistribuicao) {
    ordem.Height = 22;
    rotulo("ppLabelNumero", "Número Pedido:", 0, 0, 35);
    // Added directly rather than through campo, because the 14-point number needs a height of 7,
    // which that helper does not take.
    TReportItem& numero = ordem.AddDBText("ppDBText1", "NUMERO_PEDIDO", 36, 0, 40, 7);
    numero.Font.Size = 14;
    numero.Font.Bold = true;
    rotulo("ppLabelCliente", "Cliente:", 0, 8, 20);
    campo("ppDBTextCliente", "NOME_CLIENTE", 21, 8, 120);
    rotulo("ppLabelCidade", "Cidade:", 0, 13, 20);
    campo("ppDBTextCidade", "CLIENTE_CIDADE", 21, 13, 60);
    rotulo("ppLabelUF", "UF:", 85, 13, 10);
    campo("ppDBTextUF", "CLIENTE_UF", 96, 13, 10);
    rotulo("ppLabelCEP", "CEP:", 110, 13, 12);
    campo("ppDBTextCEP", "CLIENTE_CEP", 123, 13, 30);
    rotulo("ppLabelEmissao", "Data Emissão:", 0, 18, 30);
    campo("ppDBTextEmissao", "DATA_EMISSAO", 31, 18, 25, "dd/mm/yyyy");
    rotulo("ppLabelEntrega", "Data Entrega:", 60, 18, 30);
    campo("ppDBTextEntrega", "DATA_ENTREGA", 91, 18, 25, "dd/mm/yyyy");
    rotulo("ppLabelEmbarque", "Data Embarque:", 120, 18, 32);
    campo("ppDBTextEmbarque", "DATA_FATURAMENTO", 153, 18, 25, "dd/mm/yyyy");
  } else {
    // Shared by the sales layout and model B, which differ here only in the wording of some
    // captions.
    ordem.Height = 48;
    rotulo("ppLabelNumero", "Número Pedido:", 0, 0, 35);
    campo("ppDBText20", "NUMERO_PEDIDO", 36, 0, 30);
    rotulo("ppLabelRomaneio", "Romaneio:", 70, 0, 25);
    campo("ppDBTextRomaneio", "SEQUENCIAL_ROMANEIO", 96, 0, 25);
    rotulo("ppLabelOrdem", Layout == kModeloB ? "Ordem Entrega:" : "Ordem de Entrega:", 122, 0, 38);
    campo("ppDBTextOrdem", "ORDEM_CARREGAMENTO", 161, 0, 10);
    rotulo("ppLabelSituacao", "Situação:", 0, 5, 25);
    campo("ppDBTextSituacao", "SITUACAO_PED", 26, 5, 40);
    rotulo("ppLabelEmpresa", "Empresa:", 0, 10, 20);
    campo("ppDBTextEmpresa", "RAZAO_SOCIAL_EMPRESA", 21, 10, 110);
    rotulo("ppLabelCnpjEmpresa", "CNPJ:", 135, 10, 12);
    cnpj(campo("ppDBTextCnpjEmpresa", "CNPJ_EMPRESA", 148, 10, 45));
    rotulo("ppLabelAgente", "Agente:", 0, 15, 20);
    campo("ppDBTextAgente", "RAZAO_SOCIAL_REPRESENTANTE", 21, 15, 120);
    rotulo("ppLabelEmissao", Layout == kModeloB ? "Emissão:" : "Data Emissão:", 0, 20, 30);
    campo("ppDBTextEmissao", "DATA_EMISSAO", 31, 20, 25, "dd/mm/yyyy");
    rotulo("ppLabelEntrega", "Data Entrega:", 60, 20, 30);
    campo("ppDBTextEntrega", "DATA_ENTREGA", 91, 20, 25, "dd/mm/yyyy");
    rotulo("ppLabelCliente", "Cliente:", 0, 25, 20);
    campo("ppDBTextCliente", "NOME_CLIENTE", 21, 25, 110);
    rotulo("ppLabelCnpjCliente", "CNPJ:", 135, 25, 12);
    cnpj(campo("ppDBTextCnpjCliente", "CGC_CLIENTE", 148, 25, 45));
    rotulo("ppLabelEndereco", "Endereço:", 0, 30, 22);
    campo("ppDBTextEndereco", "ENDERECO_CLIENTE", 23, 30, 170);
    rotulo("ppLabelCidade", "Cidade:", 0, 35, 20);
    campo("ppDBTextCidade", "CLIENTE_CIDADE", 21, 35, 60);
    rotulo("ppLabelUF", "UF:", 85, 35, 10);
    campo("ppDBTextUF", "CLIENTE_UF", 96, 35, 10);
    rotulo("ppLabelCEP", "CEP:", 110, 35, 12);
    campo("ppDBTextCEP", "CLIENTE_CEP", 123, 35, 30);
    rotulo("ppLabelCategoria", "Categoria:", 0, 40, 25);
    campo("ppDBTextCategoria", "DESCRICAO_CATEGORIA", 26, 40, 100);
    rotulo("ppLabelTabela", Layout == kModeloB ? "Tabela de Preço:" : "Tabela Preço:", 0, 45, 35);
    campo("ppDBTextTabela", "DESCRICAO_TABELA_PRECO", 36, 45, 50);
    rotulo("ppLabelCondicao", "Condição Pgto:", 88, 45, 32);
    campo("ppDBTextCondicao", "DESCRICAO_CONDICAO_PAGAMENTO", 121, 45, 35);
    rotulo("ppLabelEspecie", "Espécie Pgto:", 158, 45, 28);
    // Stands on a row of its own at 50, under its caption: beside it, starting after 186, a field
    // 40 wide would run past the right edge used by the rest of the header.
    campo("ppDBTextEspecie", "DESCRICAO_ESPECIE_COBRANCA", 158, 50, 40);
    // The row at 50 lies below the 48 set at the top of this branch, so the band is made taller to
    // hold it. Moving or adding a row means adjusting this value too.
    ordem.Height = 56;
  }

  // The items of the order.
  TReportBand& detalhe = r->DetailBand();
  detalhe.Height = 20;
  // The detail band prints for a row of Q_Pedidos, while this nested report walks the item
  // pipeline on its own: captions in its title, one detail line per item and the totals in its
  // summary.
  TReportItem& sub =
      detalhe.Add(TItemKind::SubReport, "ppSubReport1", 0, 0, r->PrintableWidth(), 20);
  TBandedReport& s = *sub.Report;
  s.DataPipeline = itens;
  TReportBand& titulo = s.TitleBand();
  titulo.Height = 6;
  TReportBand& item = s.DetailBand();
  item.Height = 5;
  TReportBand& total = s.SummaryBand();
  total.Height = 6;
  total.AddLabel("ppLabelTotal", "TOTAL", 0, 0, 20).Font.Bold = true;
  // One item column. Its position and width serve the caption, the value and the total alike,
  // which keeps the three aligned. A null soma means the column has no total; otherwise it names
  // the query column that holds the total, printed in the same format as the values.
  struct ColunaItem {
    const char* titulo;
    const char* campo;
    double x, w;
    const char* formato;
    const char* soma;
  };
  // The lists for the three layouts follow. Each column must start after the previous one ends (x
  // plus w), since nothing here checks for overlap. A caption may be empty, as for the unit in the
  // widest list.
  std::vector<ColunaItem> colunas;
  if (Layout == kDistribuicao) {
    colunas = {{"Produto", "CODIGO_PRODUTO", 0, 20, "", nullptr},
               {"Descrição", "NOME", 21, 110, "", nullptr},
               {"Qtde. Solicitada", "QUANTIDADE", 132, 35, kQuantidade, "SOMA_QUANTIDADE"},
               {"Unid.", "TIPO_UNIDADE", 170, 15, "", nullptr}};
  } else if (Layout == kVenda) {
    // The sales layout shows the net weight beside the quantity: for items sold by unit it is the
    // product's net weight times the quantity, otherwise the quantity itself.
    colunas = {{"Produto", "CODIGO_PRODUTO", 0, 15, "", nullptr},
               {"Descrição", "NOME", 16, 60, "", nullptr},
               {"Quantidade", "QUANTIDADE", 77, 22, kQuantidade, "SOMA_QUANTIDADE"},
               {"Peso", "PESO_LIQUIDO", 100, 22, kQuantidade, "SOMA_PESO_LIQUIDO"},
               {"Un.", "TIPO_UNIDADE", 123, 10, "", nullptr},
               {"Val.Unitário", "VALOR_UNITARIO", 134, 22, "#,0.00", nullptr},
               {"Valor Total", "VALOR_TOTAL", 157, 25, kDinheiro, "SOMA_VALOR_TOTAL"},
               {"Div", "PROBLEMA_CADASTRAL", 184, 8, "", nullptr}};
  } else {
    // Thirteen columns share the printable width only in a smaller type.
    colunas = {{"Item", "ITEM", 0, 7, "00", nullptr},
               {"Produto", "COD_NOME_PRODUTO", 8, 34, "", nullptr},
               {"Quantidade", "QUANTIDADE", 43, 16, "#,0.00;(#,0.00)", nullptr},
               {"", "TIPO_UNIDADE", 60, 8, "", nullptr},
               {"Valor Un.", "VALOR_UNITARIO", 69, 14, "#,0.00", nullptr},
               {"Total Produto", "VALOR_TOTAL", 84, 19, kDinheiro, "SOMA_VALOR_TOTAL"},
               {"ICMS (%)", "ALIQ_ICMS", 104, 12, kDinheiro, nullptr},
               {"IPI (%)", "ALIQ_IPI", 117, 10, kDinheiro, nullptr},
               {"Valor IPI", "VALOR_IPI", 128, 13, kDinheiro, "SOMA_VALOR_IPI"},
               {"Total Item", "TOTAL_ITEM", 142, 15, kDinheiro, "SOMA_TOTAL_ITEM"},
               {"Peso Bruto", "PESO_BRUTO", 158, 15, kQuantidade, "SOMA_PESO_BRUTO"},
               {"Peso Líquido", "PESO_LIQUIDO", 174, 17, kQuantidade, "SOMA_PESO_LIQUIDO"},
               {"Div", "PROBLEMA_CADASTRAL", 192, 5, "", nullptr}};
  }
  // Keeps the address of the price item while the loop goes on adding items to the same band, so
  // it depends on the band not moving its items.
  TReportItem* precoUnitario = nullptr;
  const double tamanho = Layout == kModeloB ? 7 : FontSpec().Size;
  for (const ColunaItem& c : colunas) {
    TReportItem& rotuloColuna =
        titulo.AddLabel(std::string("ppLabel") + c.campo, c.titulo, c.x, 0, c.w);
    rotuloColuna.Font.Bold = true;
    rotuloColuna.Font.Size = tamanho;
    TReportItem& dado = item.AddDBText(std::string("ppDBText") + c.campo, c.campo, c.x, 0, c.w);
    dado.DisplayFormat = c.formato;
    dado.Font.Size = tamanho;
    if (std::string(c.campo) == "VALOR_UNITARIO") precoUnitario = &dado;
    // The report adds nothing up itself. The query computes each total with SUM(...) OVER () and
    // repeats it on every row, so the summary only prints the column of the row it stands on. A
    // new total therefore needs a new column in the SQL first.
    if (c.soma) {
      TReportItem& soma = total.AddDBText(std::string("ppDBCalc") + c.campo, c.soma, c.x, 0, c.w);
      soma.DisplayFormat = c.formato;
      soma.Font.Size = tamanho;
    }
  }
  // QTDE_DECIMAL is the largest count of digits after the comma among the order's prices, the same
  // on every row, so the whole column takes one format. A price of 12,345 gives 3 and all prices
  // print with four decimals; if the longest is 12,5 the count is 1 and two are shown. The query
  // looks for a comma, so the session must write decimals with one. The distribution layout has no
  // price column.
  if (Layout != kDistribuicao && precoUnitario) {
    // The price shows four decimals when any item of the order has three.
    item.BeforePrint = [this, precoUnitario] {
      precoUnitario->DisplayFormat =
          ValorOuZero(Q_ItemPedido->FieldByName("QTDE_DECIMAL")->Value()) < 3 ? "#,0.00"
                                                                              : "#,0.0000";
    };
  }

  TReportBand& rodapeOrdem = *grupo.Footer;
  rodapeOrdem.Height = 16;
  rodapeOrdem
      .AddLabel("ppLabelObservacoes", Layout == kDistribuicao ? "Observações:" : "Observações", 0,
                0, 30)
      .Font.Bold = true;
  TReportItem& obs =
      rodapeOrdem.Add(TItemKind::DBMemo, "ppDBMemoObservacoes", 0, 5, r->PrintableWidth(), 5);
  // The query joins up to three notes here, each with its own prefix and two carriage returns
  // before the second and third. Blank notes are left out, so the text may be empty or many lines
  // long, which is why the memo stretches.
  obs.DataField = "OBSERVACOES_CONCATENADAS";
  obs.Stretch = true;
  if (Layout != kDistribuicao) {
    // The divergence stands under the observations, however many lines
    // they take.
    TReportItem* aviso = &rodapeOrdem.AddLabel("ppLabelDivergencia", kDivergencia, 0, 11, 190);
    // The flag is read when the footer prints, not when the report is built, so B_ImprimeClick
    // must have set it before the report runs.
    rodapeOrdem.BeforePrint = [this, aviso] { aviso->Visible = divergencia_; };
  }

  TReportBand& rodape = r->PageFooterBand();
  rodape.Height = 8;
  rodape.AddLine("ppLineRodape", 0, 0, r->PrintableWidth());
  // The maker's name is the installation's setting, read as the report prints.
  TReportItem* fabricante = &rodape.AddLabel("ppLabelFabricante", "", 0, 2, 90);
  rodape.BeforeGenerate = [fabricante] {
    fabricante->Caption = Trim(ValorConfiguracao("NOME_FABRICANTE").AsString());
  };
  rodape.AddSystemVar("ppSystemVarData", TSystemVar::PrintDateTime, 95, 2, 36);
  rodape.AddSystemVar("ppSystemVarPagina", TSystemVar::PageNo, 170, 2, 20);
  // Only model B names the user who typed the order. The two items fit the gap between the date,
  // which ends at 131, and the page number, which starts at 170.
  if (Layout == kModeloB) {
    rodape.AddLabel("ppLabelUsuario", "Usuário: ", 132, 2, 15);
    rodape.AddDBText("ppDBTextUsuario", "USUARIO_DIGITACAO", 147, 2, 22);
  }
  return r;
}

// Loads the items of the order at the cursor of Q_Pedidos, which must be open and on a row. The
// query is closed first so that it runs again with the new parameter. It is left open on the new
// items, and any position held in the previous ones is lost.
void TF_DigitacaoPedidoParametroRelatorio::AbreItens() {
  Q_ItemPedido->Close();
  Q_ItemPedido->ParamByName("sequencial_pedido")
      .SetValue(Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  Q_ItemPedido->Open();
}

// Passes its own Sender on, which is how B_ImprimeClick tells a preview from a print.
void TF_DigitacaoPedidoParametroRelatorio::B_VisualizaClick(TObject* Sender) {
  B_ImprimeClick(Sender);
}

// Common path of both buttons: only B_Imprime as Sender goes to the printer, and any other Sender
// gets a preview. The order of the steps matters, because the divergence flag and the filter must
// be settled before an output starts.
void TF_DigitacaoPedidoParametroRelatorio::B_ImprimeClick(TObject* Sender) {
  const bool impressora = Sender == B_Imprime;
  // Asked before the queries are touched, so cancelling the dialog changes nothing.
  if (impressora && !PrintDialog1->Execute()) return;
  // Reopened on each click, so the output shows the orders as they are now, including the IMPRESSO
  // marks left by an earlier print. With no orders the method ends without output or message.
  Q_Pedidos->Close();
  Q_Pedidos->Open();
  if (Q_Pedidos->IsEmpty()) return;
  // The divergence of the first order's items shows under every order.
  AbreItens();
  // Cleared on each run because the flag is a member and would otherwise keep the result of the
  // previous one. The loop leaves the items at their end, which does no harm: each output loads
  // them again for every order.
  divergencia_ = false;
  for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next())
    if (Q_ItemPedido->FieldByName("PROBLEMA_CADASTRAL")->AsString() == "*") divergencia_ = true;

  TBandedReport* relatorio = nullptr;
  // The model is tested first and outranks the radio group, whose index is not consulted for model
  // B.
  if (ModeloB()) {
    relatorio = RepModeloB.get();
  } else if (RadioGroup1->ItemIndex() == kVenda) {
    relatorio = Report1.get();
  } else if (RadioGroup1->ItemIndex() == kMatricial) {
    // The text layout is not a banded report, so it leaves here and none of the printer settings
    // below apply to it.
    return ImprimeTexto(impressora);
  } else {
    relatorio = Report2.get();
    if (CheckBox2->Checked()) {
      // Keeps the orders whose IMPRESSO is 0; the query has already turned a null into 0, so
      // orders never marked are included. The filter works on the open rows, without another trip
      // to the database.
      Q_Pedidos->SetFilter(
          [](TDataSet& d) { return ValorOuZero(d.FieldByName("IMPRESSO")->Value()) == 0; });
      Q_Pedidos->SetFiltered(true);
    }
  }
  if (impressora) {
    relatorio->DeviceType = "Printer";
    relatorio->PrinterName = PrintDialog1->PrinterName;
    relatorio->Copies = PrintDialog1->Copies;
    // Once printing is done, the report's after-print callback calls MarcaImpressos.
    relatorio->Print();
    return;
  }
  VisualizaRelatorio(*relatorio);
}

// Runs one update for each order left in Q_Pedidos, so orders hidden by the filter are not
// touched. The order's key narrows the update to that order, and the zeros switch off the tests on
// representative, shipment and region. Each block commits by itself: if one fails, the orders
// before it stay marked. The loop moves the query's cursor to the end, so it must not run while a
// report is still reading the orders.
void TF_DigitacaoPedidoParametroRelatorio::MarcaImpressos() {
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next())
    ExecutaSQL(kSqlPedidoImpresso,
               {{"CODIGO_EMPRESA", Q_Pedidos->FieldByName("CODIGO_EMPRESA")->Value()},
                {"DATA_EMISSAO", Q_Pedidos->FieldByName("DATA_EMISSAO")->Value()},
                {"CODIGO_REPRESENTANTE", Variant(0)},
                {"SEQUENCIAL_ROMANEIO", Variant(0)},
                {"SEQUENCIAL_PEDIDO", Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->Value()},
                {"SEQUENCIAL_REGIAO_VENDA", Variant(0)}});
}

// Writes the orders as text on pages of fixed length, placing each order's block by its starting
// row. The printer object collects everything between Abrir and Fechar, and its preview flag must
// be set before Abrir.
void TF_DigitacaoPedidoParametroRelatorio::ImprimeTexto(bool NaImpressora) {
  TRDprint& rd = *RDprint1;
  rd.TamanhoQteLinhas = RadioGroup2->ItemIndex() == kUmPorPagina ? 33 : 66;
  rd.Titulo = "Impressão de Pedidos";
  rd.OpcoesPreview.Preview = !NaImpressora;
  rd.Abrir();
  int inicio = 1;
  vQtdePedidos = 1;
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next()) {
    ImprimePedidoMatricial(inicio);
    // No new page is asked for after the last order, which would otherwise leave a blank sheet at
    // the end.
    const bool ultimo = Q_Pedidos->RecNo() == Q_Pedidos->RecordCount();
    if (RadioGroup2->ItemIndex() == kUmPorPagina) {
      if (!ultimo) rd.Novapagina();
      inicio = 1;
    } else if (vQtdePedidos < 2) {
      // With two per page the counter runs 1, 2, 1, 2. At 1 the next order goes to row 35 of the
      // same page; at 2 a new page starts, the next order returns to row 1, and the counter is set
      // to 0 so that the increment below brings it back to 1.
      inicio = 35;
    } else {
      if (!ultimo) rd.Novapagina();
      vQtdePedidos = 0;
      inicio = 1;
    }
    ++vQtdePedidos;
  }
  rd.Fechar();
}

// Prints the order at the cursor of Q_Pedidos in the block that starts at s: order and client on
// lines s + 1 to s + 6, column captions between rulers on s + 7 to s + 9, items from s + 10 and
// the closing lines on s + 28 and s + 29. All rows are relative to s, so the same code serves both
// halves of a page.
void TF_DigitacaoPedidoParametroRelatorio::ImprimePedidoMatricial(int s) {
  TRDprint& rd = *RDprint1;
  auto t = [this](const char* campo) { return Q_Pedidos->FieldByName(campo)->AsString(); };
  const std::string regua(80, '-');
  rd.Imp(s + 1, 2, "PEDIDO " + t("NUMERO_PEDIDO"));
  rd.ImpD(
      s + 1, 80,
      "DATA " + FormatDateTime("dd/mm/yyyy", Q_Pedidos->FieldByName("DATA_EMISSAO")->AsDateTime()));
  rd.Imp(s + 2, 1, regua);
  // The client stops short of the seller's column, a blank between them.
  rd.Imp(s + 3, 2, Copy("CLIENTE    " + t("CODIGO_CLIENTE") + " - " + t("NOME_CLIENTE"), 1, 47));
  rd.Imp(s + 3, 50, Copy("VENDEDOR " + t("NOME_FANTASIA_REPRESENTANTE"), 1, 40));
  rd.Imp(s + 4, 2, "ENDERECO   " + t("CLIENTE_ENDERECO_NUMERO"));
  rd.Imp(s + 4, 50, "BAIRRO   " + t("CLIENTE_BAIRRO"));
  rd.Imp(s + 5, 2, "CIDADE     " + t("CLIENTE_CIDADE") + "-" + t("CLIENTE_UF"));
  rd.Imp(s + 5, 50, "FONE     " + t("FONE_CLIENTE"));
  rd.Imp(s + 6, 2,
         "COND PAGTO " + t("DESCRICAO_CONDICAO_PAGAMENTO") + " - " + t("ESPECIE_COBRANCA"));
  rd.Imp(s + 7, 1, regua);
  rd.Imp(s + 8, 2, "PRODUTO");
  rd.Imp(s + 8, 10, "DESCRIÇÃO");
  rd.Imp(s + 8, 52, "UNID.");
  rd.Imp(s + 8, 60, "QTDE");
  rd.ImpD(s + 8, 80, "UNITÁRIO");
  rd.Imp(s + 9, 1, regua);
  // The heading above uses only Q_Pedidos; the items have to be loaded before the loop below.
  AbreItens();
  int linha = s + 10;
  // The order's last two lines are its closing lines: an item that would
  // reach them goes on to a new page, the mark of the continuation on the
  // first of them, inside this order's own half of the page.
  for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
    if (linha > s + 27) {
      rd.ImpD(s + 28, 80, "**Continua**");
      rd.Novapagina();
      linha = s + 11;
    }
    auto i = [this](const char* campo) { return Q_ItemPedido->FieldByName(campo)->AsString(); };
    // The same rule as in the banded layouts: one price with three or more decimals gives the
    // whole order at least four.
    const bool quatro = ValorOuZero(Q_ItemPedido->FieldByName("QTDE_DECIMAL")->Value()) >= 3;
    rd.Imp(linha, 2, i("CODIGO_PRODUTO"));
    // Cut to 40 characters, the name ends in column 49 and stays clear of the unit in column 52.
    rd.Imp(linha, 10, Copy(i("NOME"), 1, 40));
    rd.Imp(linha, 52, i("TIPO_UNIDADE_MEDIDA_PRODUTO"));
    // Shows two decimals and a third only when there is one: 1.5 prints with two and 1.234 with
    // three.
    rd.Imp(linha, 60, FormatFloat(",0.00#", Q_ItemPedido->FieldByName("QUANTIDADE")->AsFloat()));
    rd.ImpD(linha, 80,
            FormatFloat(quatro ? ",0.0000#" : ",0.00#",
                        Q_ItemPedido->FieldByName("VALOR_UNITARIO")->AsFloat()));
    ++linha;
  }
  // The closing lines stand at fixed rows whatever the number of items. The loop never writes an
  // item below s + 27, so they cannot overwrite one.
  rd.Imp(s + 28, 3, "FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA");
  rd.Imp(s + 29, 3, "NAO ACEITAREMOS RECLAMACOES POSTERIORES");
}

}  // namespace vorta
