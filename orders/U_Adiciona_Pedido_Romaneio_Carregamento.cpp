/*
 * Moves sales orders from a list of free orders onto a shipment, gives each one a loading
 * position, and takes them off again. The queries at the top feed two datasets, Q_Pedidos for the
 * offer and Q_Pedido_Romaneio for the shipment. Both add buttons put the chosen orders in
 * sequencialPedidosIncluir and start ordem_carregamento from MaiorOrdem; IncluiPedidosRomaneio
 * then checks cost objects and writes one UPDATE per accepted order. romaneioCriado_ and
 * existe_romaneio carry whether the shipment is new, which decides on renumbering and on what
 * happens when nothing was added. The form refuses to close while the open shipment still holds
 * orders.
 */
#include "orders/U_Adiciona_Pedido_Romaneio_Carregamento.h"

#include <algorithm>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasExecutaSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// Null until a form is assigned to it. The constructor does not set it, while the destructor
// clears it, so code that creates the form has to store the pointer itself.
TF_AdicionaPedidoRomaneioCarregamento* F_AdicionaPedidoRomaneioCarregamento = nullptr;

namespace {

// ---- the lists --------------------------------------------------------------------------
//
// As the shipment screen's lists, but offering every order that is not
// cancelled (closed or not), always in the list's period, whoever typed it;
// the marchant count of a region does not look at the delivery date, a unit
// item weighs in KG by the product's own unit, and an item with no expedited
// quantity stays out of the value. The orders the list handed over still
// narrow the offer at /*FILTRO_PEDIDOS*/.

constexpr const char* kSqlPedidosEquipeCarregamento = R"sql(
SELECT X.*
  FROM (SELECT /*PRG# 6544*/ P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA,
               P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE, P.DATA_EMISSAO, P.DATA_ENTREGA,
               P.SITUACAO, P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA,
               P.SEQUENCIAL_CATEGORIA_PEDIDO, P.ORDEM_CARREGAMENTO, CL.CGC CGC_CLIENTE,
               EN.NOME RAZAO_SOCIAL_CLIENTE, NVL(EN.FANTASIA, CL.NOME_FANTAZIA) FANTASIA,
               CS.DESCRICAO SITUACAO_CLIENTE, TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA,
               CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO,
               RP.RAZAO_SOCIAL NOME_REPRESENTANTE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
               CAT.DESCRICAO DESCRICAO_CATEGORIA, EN.CEP, EN.CIDADE, EN.UF, EN.BAIRRO,
               TC.COMPOSICAO, DECODE(P.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', NULL) FRETE,
               DECODE(LE.SEQUENCIAL_LOCAL_ENTREGA, NULL,
                      EN.ENDERECO || ' - ' || EN.NUMERO || ' ,' || EN.CIDADE,
                      LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE) LOCAL_ENTREGA,
               VORTA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
               (SELECT SUM(ROUND(CASE
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                              AND PR.CODIGO_UNIDADE_MEDIDA = 'KG'
                           THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                           THEN DECODE(I.QUANTIDADE_EXPEDIDO, 0, I.QUANTIDADE,
                                       I.QUANTIDADE_EXPEDIDO) * I.VALOR_UNITARIO
                         ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2))
                  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
                 WHERE PR.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO
                   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR_TOTAL,
               NVL((SELECT MAX(ER.PEDIDO_MINIMO) FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES ER
                     WHERE ER.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
                       AND ER.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
               (SELECT COUNT(*) FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE ECC
                 WHERE ECC.CODIGO_CLIENTE = P.CODIGO_CLIENTE) ESPCOB_CLIENTE,
               (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P2, VORTA_FIN.REPRESENTANTE R2,
                       VORTA_FIN.TIPO_COMISSAO T2
                 WHERE R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
                   AND T2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO AND T2.COMPOSICAO = 'R'
                   AND R2.ID_ENTIDADE = CL.ID_ENTIDADE
                   AND P2.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P2.DATA_EMISSAO = P.DATA_EMISSAO
                   AND P2.SITUACAO <> 'C' AND P2.SEQUENCIAL_ROMANEIO IS NULL
                   AND NVL(P2.ID_EQUIPE_VENDA, 0) = NVL(P.ID_EQUIPE_VENDA, 0)) QTDE_VAZODAZO
          FROM VORTA_VEN.PEDIDO P, VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE EN,
               VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.TIPO_COMISSAO TC, VORTA_VEN.EQUIPE_VENDA EQ,
               VORTA_VEN.TABELA_PRECO TP, VORTA_VEN.CONDICAO_PAGAMENTO CP,
               VORTA_VEN.CATEGORIA_PEDIDO CAT, VORTA_FIN.SITUACAO_CLIENTE CS,
               VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_FIN.LOCAL_ENTREGA LE
         WHERE CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE
           AND EN.ID_ENTIDADE(+) = CL.ID_ENTIDADE
           AND RP.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE
           AND TC.ID_TIPO_COMISSAO(+) = RP.ID_TIPO_COMISSAO
           AND EQ.ID_EQUIPE_VENDA(+) = P.ID_EQUIPE_VENDA
           AND TP.SEQUENCIAL_TABELA_PRECO(+) = P.SEQUENCIAL_TABELA_PRECO
           AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO
           AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO
           AND CS.SEQUENCIAL_SITUACAO_CLIENTE(+) = CL.SEQUENCIAL_SITUACAO_CLIENTE
           AND EC.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA
           AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = P.SEQUENCIAL_LOCAL_ENTREGA
           AND P.SEQUENCIAL_ROMANEIO IS NULL
           AND P.SITUACAO <> 'C'
           AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND (EQ.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA OR :CODIGO_EQUIPE_VENDA = '0')
           AND P.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL
           AND NVL(P.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)
           AND EXISTS (SELECT 1 FROM VORTA_VEN.PEDIDO PEDIDO
                        WHERE PEDIDO.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                        /*FILTRO_PEDIDOS*/)) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO OR X.ESPCOB_CLIENTE = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA,
          X.LOCAL_ENTREGA
)sql";

constexpr const char* kSqlPedidosRegiaoCarregamento = R"sql(
SELECT X.*
  FROM (SELECT /*PRG# 6544*/ P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA,
               P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE, P.DATA_EMISSAO, P.DATA_ENTREGA,
               P.SITUACAO, P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA,
               P.SEQUENCIAL_CATEGORIA_PEDIDO, P.ORDEM_CARREGAMENTO, CL.CGC CGC_CLIENTE,
               EN.NOME RAZAO_SOCIAL_CLIENTE, NVL(EN.FANTASIA, CL.NOME_FANTAZIA) FANTASIA,
               CS.DESCRICAO SITUACAO_CLIENTE, TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA,
               CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO,
               RP.RAZAO_SOCIAL NOME_REPRESENTANTE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
               CAT.DESCRICAO DESCRICAO_CATEGORIA, EN.CEP, EN.CIDADE, EN.UF, EN.BAIRRO,
               TC.COMPOSICAO, DECODE(P.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', NULL) FRETE,
               DECODE(LE.SEQUENCIAL_LOCAL_ENTREGA, NULL,
                      EN.ENDERECO || ' - ' || EN.NUMERO || ' ,' || EN.CIDADE,
                      LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE) LOCAL_ENTREGA,
               VORTA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
               (SELECT SUM(ROUND(CASE
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                              AND PR.CODIGO_UNIDADE_MEDIDA = 'KG'
                           THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                           THEN DECODE(I.QUANTIDADE_EXPEDIDO, 0, I.QUANTIDADE,
                                       I.QUANTIDADE_EXPEDIDO) * I.VALOR_UNITARIO
                         ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2))
                  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
                 WHERE PR.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO
                   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR_TOTAL,
               NVL((SELECT MAX(ER.PEDIDO_MINIMO) FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES ER
                     WHERE ER.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
                       AND ER.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
               (SELECT COUNT(*) FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE ECC
                 WHERE ECC.CODIGO_CLIENTE = P.CODIGO_CLIENTE) ESPCOB_CLIENTE,
               (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P2, VORTA_FIN.REPRESENTANTE R2,
                       VORTA_FIN.TIPO_COMISSAO T2
                 WHERE R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
                   AND T2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO AND T2.COMPOSICAO = 'R'
                   AND R2.ID_ENTIDADE = CL.ID_ENTIDADE
                   AND P2.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P2.DATA_EMISSAO = P.DATA_EMISSAO
                   AND P2.SITUACAO <> 'C' AND P2.SEQUENCIAL_ROMANEIO IS NULL
                   AND NVL(P2.SEQUENCIAL_REGIAO_VENDA, 0) = NVL(P.SEQUENCIAL_REGIAO_VENDA, 0)) QTDE_VAZODAZO
          FROM VORTA_VEN.PEDIDO P, VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE EN,
               VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.TIPO_COMISSAO TC, VORTA_VEN.EQUIPE_VENDA EQ,
               VORTA_VEN.TABELA_PRECO TP, VORTA_VEN.CONDICAO_PAGAMENTO CP,
               VORTA_VEN.CATEGORIA_PEDIDO CAT, VORTA_FIN.SITUACAO_CLIENTE CS,
               VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_FIN.LOCAL_ENTREGA LE
         WHERE CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE
           AND EN.ID_ENTIDADE(+) = CL.ID_ENTIDADE
           AND RP.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE
           AND TC.ID_TIPO_COMISSAO(+) = RP.ID_TIPO_COMISSAO
           AND EQ.ID_EQUIPE_VENDA(+) = P.ID_EQUIPE_VENDA
           AND TP.SEQUENCIAL_TABELA_PRECO(+) = P.SEQUENCIAL_TABELA_PRECO
           AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO
           AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO
           AND CS.SEQUENCIAL_SITUACAO_CLIENTE(+) = CL.SEQUENCIAL_SITUACAO_CLIENTE
           AND EC.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA
           AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = P.SEQUENCIAL_LOCAL_ENTREGA
           AND P.SEQUENCIAL_ROMANEIO IS NULL
           AND P.SITUACAO <> 'C'
           AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND (P.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA OR :SEQUENCIAL_REGIAO_VENDA = 0)
           AND P.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL
           AND NVL(P.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)
           AND EXISTS (SELECT 1 FROM VORTA_VEN.PEDIDO PEDIDO
                        WHERE PEDIDO.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                        /*FILTRO_PEDIDOS*/)) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO OR X.ESPCOB_CLIENTE = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA,
          X.LOCAL_ENTREGA
)sql";

constexpr const char* kSqlPedidoEquipeFiltroDataCarregamento = R"sql(
SELECT X.*
  FROM (SELECT /*PRG# 6544*/ P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA,
               P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE, P.DATA_EMISSAO, P.DATA_ENTREGA,
               P.SITUACAO, P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA,
               P.SEQUENCIAL_CATEGORIA_PEDIDO, P.ORDEM_CARREGAMENTO, CL.CGC CGC_CLIENTE,
               EN.NOME RAZAO_SOCIAL_CLIENTE, NVL(EN.FANTASIA, CL.NOME_FANTAZIA) FANTASIA,
               CS.DESCRICAO SITUACAO_CLIENTE, TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA,
               CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO,
               RP.RAZAO_SOCIAL NOME_REPRESENTANTE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
               CAT.DESCRICAO DESCRICAO_CATEGORIA, EN.CEP, EN.CIDADE, EN.UF, EN.BAIRRO,
               TC.COMPOSICAO, DECODE(P.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', NULL) FRETE,
               DECODE(LE.SEQUENCIAL_LOCAL_ENTREGA, NULL,
                      EN.ENDERECO || ' - ' || EN.NUMERO || ' ,' || EN.CIDADE,
                      LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE) LOCAL_ENTREGA,
               VORTA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
               (SELECT SUM(ROUND(CASE
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                              AND PR.CODIGO_UNIDADE_MEDIDA = 'KG'
                           THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                           THEN DECODE(I.QUANTIDADE_EXPEDIDO, 0, I.QUANTIDADE,
                                       I.QUANTIDADE_EXPEDIDO) * I.VALOR_UNITARIO
                         ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2))
                  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
                 WHERE PR.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO
                   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR_TOTAL,
               NVL((SELECT MAX(ER.PEDIDO_MINIMO) FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES ER
                     WHERE ER.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
                       AND ER.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
               (SELECT COUNT(*) FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE ECC
                 WHERE ECC.CODIGO_CLIENTE = P.CODIGO_CLIENTE) ESPCOB_CLIENTE,
               (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P2, VORTA_FIN.REPRESENTANTE R2,
                       VORTA_FIN.TIPO_COMISSAO T2
                 WHERE R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
                   AND T2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO AND T2.COMPOSICAO = 'R'
                   AND R2.ID_ENTIDADE = CL.ID_ENTIDADE
                   AND P2.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P2.DATA_EMISSAO = P.DATA_EMISSAO
                   AND P2.SITUACAO <> 'C' AND P2.SEQUENCIAL_ROMANEIO IS NULL
                   AND NVL(P2.ID_EQUIPE_VENDA, 0) = NVL(P.ID_EQUIPE_VENDA, 0)) QTDE_VAZODAZO
          FROM VORTA_VEN.PEDIDO P, VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE EN,
               VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.TIPO_COMISSAO TC, VORTA_VEN.EQUIPE_VENDA EQ,
               VORTA_VEN.TABELA_PRECO TP, VORTA_VEN.CONDICAO_PAGAMENTO CP,
               VORTA_VEN.CATEGORIA_PEDIDO CAT, VORTA_FIN.SITUACAO_CLIENTE CS,
               VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_FIN.LOCAL_ENTREGA LE
         WHERE CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE
           AND EN.ID_ENTIDADE(+) = CL.ID_ENTIDADE
           AND RP.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE
           AND TC.ID_TIPO_COMISSAO(+) = RP.ID_TIPO_COMISSAO
           AND EQ.ID_EQUIPE_VENDA(+) = P.ID_EQUIPE_VENDA
           AND TP.SEQUENCIAL_TABELA_PRECO(+) = P.SEQUENCIAL_TABELA_PRECO
           AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO
           AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO
           AND CS.SEQUENCIAL_SITUACAO_CLIENTE(+) = CL.SEQUENCIAL_SITUACAO_CLIENTE
           AND EC.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA
           AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = P.SEQUENCIAL_LOCAL_ENTREGA
           AND P.SEQUENCIAL_ROMANEIO IS NULL
           AND P.SITUACAO <> 'C'
           AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND (EQ.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA OR :CODIGO_EQUIPE_VENDA = '0')
           AND P.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL
           AND P.DATA_ENTREGA BETWEEN :DATA_INICIAL_FILTRO AND :DATA_FINAL_FILTRO
           AND NVL(P.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO OR X.ESPCOB_CLIENTE = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA,
          X.LOCAL_ENTREGA
)sql";

// The region list with the same delivery window. As in the other lists, the outer WHERE applies
// the representative's minimum: with PEDIDO_MINIMO 500 an order of 480 is dropped unless its
// customer has exactly one row in ESPECIE_COBRANCA_CLIENTE. An order whose total is null is
// compared as if it equalled the minimum and stays. The NVL around SITUACAO_SINTEGRA keeps orders
// with no value there, since a bare NOT IN on null would reject them.
constexpr const char* kSqlPedidoRegiaoFiltroDataCarregamento = R"sql(
SELECT X.*
  FROM (SELECT /*PRG# 6544*/ P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA,
               P.CODIGO_CLIENTE, P.CODIGO_REPRESENTANTE, P.DATA_EMISSAO, P.DATA_ENTREGA,
               P.SITUACAO, P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA,
               P.SEQUENCIAL_CATEGORIA_PEDIDO, P.ORDEM_CARREGAMENTO, CL.CGC CGC_CLIENTE,
               EN.NOME RAZAO_SOCIAL_CLIENTE, NVL(EN.FANTASIA, CL.NOME_FANTAZIA) FANTASIA,
               CS.DESCRICAO SITUACAO_CLIENTE, TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA,
               CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO,
               RP.RAZAO_SOCIAL NOME_REPRESENTANTE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
               CAT.DESCRICAO DESCRICAO_CATEGORIA, EN.CEP, EN.CIDADE, EN.UF, EN.BAIRRO,
               TC.COMPOSICAO, DECODE(P.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', NULL) FRETE,
               DECODE(LE.SEQUENCIAL_LOCAL_ENTREGA, NULL,
                      EN.ENDERECO || ' - ' || EN.NUMERO || ' ,' || EN.CIDADE,
                      LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE) LOCAL_ENTREGA,
               VORTA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
               (SELECT SUM(ROUND(CASE
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                              AND PR.CODIGO_UNIDADE_MEDIDA = 'KG'
                           THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO
                         WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                           THEN DECODE(I.QUANTIDADE_EXPEDIDO, 0, I.QUANTIDADE,
                                       I.QUANTIDADE_EXPEDIDO) * I.VALOR_UNITARIO
                         ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2))
                  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
                 WHERE PR.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO
                   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR_TOTAL,
               NVL((SELECT MAX(ER.PEDIDO_MINIMO) FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES ER
                     WHERE ER.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
                       AND ER.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
               (SELECT COUNT(*) FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE ECC
                 WHERE ECC.CODIGO_CLIENTE = P.CODIGO_CLIENTE) ESPCOB_CLIENTE,
               (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P2, VORTA_FIN.REPRESENTANTE R2,
                       VORTA_FIN.TIPO_COMISSAO T2
                 WHERE R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
                   AND T2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO AND T2.COMPOSICAO = 'R'
                   AND R2.ID_ENTIDADE = CL.ID_ENTIDADE
                   AND P2.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P2.DATA_EMISSAO = P.DATA_EMISSAO
                   AND P2.SITUACAO <> 'C' AND P2.SEQUENCIAL_ROMANEIO IS NULL
                   AND NVL(P2.SEQUENCIAL_REGIAO_VENDA, 0) = NVL(P.SEQUENCIAL_REGIAO_VENDA, 0)) QTDE_VAZODAZO
          FROM VORTA_VEN.PEDIDO P, VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE EN,
               VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.TIPO_COMISSAO TC, VORTA_VEN.EQUIPE_VENDA EQ,
               VORTA_VEN.TABELA_PRECO TP, VORTA_VEN.CONDICAO_PAGAMENTO CP,
               VORTA_VEN.CATEGORIA_PEDIDO CAT, VORTA_FIN.SITUACAO_CLIENTE CS,
               VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_FIN.LOCAL_ENTREGA LE
         WHERE CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE
           AND EN.ID_ENTIDADE(+) = CL.ID_ENTIDADE
           AND RP.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE
           AND TC.ID_TIPO_COMISSAO(+) = RP.ID_TIPO_COMISSAO
           AND EQ.ID_EQUIPE_VENDA(+) = P.ID_EQUIPE_VENDA
           AND TP.SEQUENCIAL_TABELA_PRECO(+) = P.SEQUENCIAL_TABELA_PRECO
           AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = P.SEQUENCIAL_CONDICAO_PAGAMENTO
           AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO
           AND CS.SEQUENCIAL_SITUACAO_CLIENTE(+) = CL.SEQUENCIAL_SITUACAO_CLIENTE
           AND EC.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA
           AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = P.SEQUENCIAL_LOCAL_ENTREGA
           AND P.SEQUENCIAL_ROMANEIO IS NULL
           AND P.SITUACAO <> 'C'
           AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND (P.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA OR :SEQUENCIAL_REGIAO_VENDA = 0)
           AND P.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL
           AND P.DATA_ENTREGA BETWEEN :DATA_INICIAL_FILTRO AND :DATA_FINAL_FILTRO
           AND NVL(P.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)) X
 WHERE (NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO OR X.ESPCOB_CLIENTE = 1)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA,
          X.LOCAL_ENTREGA
)sql";

// The orders on the shipment in their loading positions as stored (0 first,
// none last); the batches counted are each order's own.
constexpr const char* kSqlPedidoRomaneioCarregamento = R"sql(
SELECT /*PRG# 6544*/ P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA, P.CODIGO_CLIENTE,
       P.CODIGO_REPRESENTANTE, P.DATA_EMISSAO, P.DATA_ENTREGA, P.SITUACAO,
       P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA, P.SEQUENCIAL_CATEGORIA_PEDIDO,
       P.ORDEM_CARREGAMENTO, CL.CGC CGC_CLIENTE, EN.NOME RAZAO_SOCIAL_CLIENTE,
       NVL(EN.FANTASIA, CL.NOME_FANTAZIA) FANTASIA, EN.CEP, EN.CIDADE, EN.UF, EN.BAIRRO,
       TC.COMPOSICAO, DECODE(P.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', NULL) FRETE,
       DECODE(LE.SEQUENCIAL_LOCAL_ENTREGA, NULL,
              EN.ENDERECO || ' - ' || EN.NUMERO || ' ,' || EN.CIDADE,
              LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE) LOCAL_ENTREGA,
       VORTA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
       (SELECT SUM(ROUND(CASE
                 WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                      AND PR.CODIGO_UNIDADE_MEDIDA = 'KG'
                   THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO
                 WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                   THEN DECODE(I.QUANTIDADE_EXPEDIDO, 0, I.QUANTIDADE, I.QUANTIDADE_EXPEDIDO)
                        * I.VALOR_UNITARIO
                 ELSE I.QUANTIDADE * I.VALOR_UNITARIO END, 2))
          FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
         WHERE PR.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO
           AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR_TOTAL,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.ITEM_PEDIDO I
         WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
           AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) ITEM_EXPEDIDO,
       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P2
         WHERE P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO) QUANTIDADE_REGISTROS,
       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P2, VORTA_FIN.CLIENTE C2,
               VORTA_FIN.REPRESENTANTE R2, VORTA_FIN.TIPO_COMISSAO T2
         WHERE P2.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
           AND C2.CODIGO_CLIENTE = P2.CODIGO_CLIENTE
           AND R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
           AND T2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO AND T2.COMPOSICAO = 'R'
           AND R2.ID_ENTIDADE = C2.ID_ENTIDADE) VAZODAZO,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L, VORTA_VEN.ITEM_PEDIDO I
         WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
           AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QDTE_EXPEDIDO
  FROM VORTA_VEN.PEDIDO P, VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE EN,
       VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.TIPO_COMISSAO TC, VORTA_FIN.LOCAL_ENTREGA LE
 WHERE CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE
   AND EN.ID_ENTIDADE(+) = CL.ID_ENTIDADE
   AND RP.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE
   AND TC.ID_TIPO_COMISSAO(+) = RP.ID_TIPO_COMISSAO
   AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = P.SEQUENCIAL_LOCAL_ENTREGA
   AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY NVL(P.ORDEM_CARREGAMENTO, 99999), P.NUMERO_PEDIDO, P.DATA_EMISSAO, VALOR_TOTAL,
          P.CODIGO_CLIENTE, FANTASIA, LOCAL_ENTREGA
)sql";

// The taken orders whose category's cost object is not the shipment's.
constexpr const char* kSqlObjetoCustoDivergente = R"sql(
SELECT /*PRG# 0231*/ P.SEQUENCIAL_PEDIDO
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.CATEGORIA_PEDIDO C, VORTA_VEN.ROMANEIO R
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NVL(C.CODIGO_OBJETO_CUSTO, 0) <> NVL(R.CODIGO_OBJETO_CUSTO, 0)
)sql";

// Puts one order on the shipment and stamps the user, the date and the loading position in the
// same statement, so an order does not get a shipment without a position. The row is found by
// SEQUENCIAL_PEDIDO alone; which orders qualify is decided earlier, by the list queries and by
// IncluiPedidosRomaneio.
constexpr const char* kSqlIncluiPedidoPosicao = R"sql(
UPDATE /*PRG# 0231*/ VORTA_VEN.PEDIDO
   SET SEQUENCIAL_ROMANEIO = :ROMANEIO,
       USUARIO_INCLUSAO_ROMANEIO = :USUARIO,
       DATA_INCLUSAO_ROMANEIO = :DATA,
       ORDEM_CARREGAMENTO = :ORDEM
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// The conditions live in the DELETE itself: the row goes only if USUARIO_VISTO is the connected
// database user and neither an order nor an ITEM_ROMANEIO row points to the shipment. When one of
// them fails, no row is deleted and no error is raised, so callers cannot take a normal return as
// proof that the shipment is gone.
constexpr const char* kSqlExcluiRomaneioVazioCarregamento = R"sql(
DELETE /*PRG# 6544*/ FROM VORTA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND R.USUARIO_VISTO = USER
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PEDIDO P
                    WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_ROMANEIO IR
                    WHERE IR.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)
)sql";

// Gross weight of the shipment's items: weight items by their quantity,
// the others by the product's gross weight.
constexpr const char* kSqlPesoBrutoRomaneio = R"sql(
SELECT /*PRG# 6544*/ NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(I.QUANTIDADE, 0)
                                  ELSE NVL(PR.PESO_BRUTO, 0) * NVL(I.QUANTIDADE, 0) END), 0) PESO
  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR, VORTA_VEN.PEDIDO P
 WHERE PR.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO
   AND P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
   AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

// Shown by b_AdicionaClick when no row of the offer is selected.
const char* const kSelecioneCarregamento =
    "Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !";
// Shared by both add buttons: for a selection that mixes or repeats marchant orders, and for an
// offer whose QTDE_VAZODAZO is above 1.
const char* const kUmPorVazodazoCarregamento =
    " É necessário criar um Romaneio para cada Pedido de Representante do tipo Vazodazo ! ";

}  // namespace

// The text handed to the base constructor is the same tag comment that the list queries carry
// after SELECT. The header handler captures this, so it is valid only as long as the form lives.
// It passes DBGrid2 explicitly because CliqueTitulo takes the grid as an argument.
TF_AdicionaPedidoRomaneioCarregamento::TF_AdicionaPedidoRomaneioCarregamento(TComponent* owner)
    : TF_AdicionaPedidoRomaneio(owner, "/*PRG# 6544*/") {
  Caption = "-";
  DBGrid2->OnColumnHeaderClick = [this](TObject*, TcxGridDBColumn* c) { CliqueTitulo(DBGrid2, c); };
}

// Clears the global only when it points to this very form. Destroying a second instance must leave
// a pointer to the first one intact.
TF_AdicionaPedidoRomaneioCarregamento::~TF_AdicionaPedidoRomaneioCarregamento() {
  if (F_AdicionaPedidoRomaneioCarregamento == this) F_AdicionaPedidoRomaneioCarregamento = nullptr;
}

// Picks one of four queries from two independent choices; Regiao true with FiltroEntrega false
// gives kSqlPedidosRegiaoCarregamento. The parameters follow the choice: region queries bind
// SEQUENCIAL_REGIAO_VENDA and team queries CODIGO_EQUIPE_VENDA, and the delivery variants also
// need DATA_INICIAL_FILTRO and DATA_FINAL_FILTRO. Whoever opens the query must pass the same two
// flags when binding.
std::string TF_AdicionaPedidoRomaneioCarregamento::SQLPedidos(bool Regiao,
                                                              bool FiltroEntrega) const {
  // The delivery variants are a separate pair because the date test is written into their text,
  // not switched by a parameter.
  if (FiltroEntrega)
    return Regiao ? kSqlPedidoRegiaoFiltroDataCarregamento : kSqlPedidoEquipeFiltroDataCarregamento;
  return Regiao ? kSqlPedidosRegiaoCarregamento : kSqlPedidosEquipeCarregamento;
}

// Supplies the shipment side. Unlike the offer, this query applies no period, minimum value or
// cancelled test, so an order already on the shipment stays visible whatever has changed on it
// since. QUANTIDADE_REGISTROS and VAZODAZO are counted over the whole shipment and repeat the same
// value on each row, whereas QDTE_EXPEDIDO belongs to the row's own order.
std::string TF_AdicionaPedidoRomaneioCarregamento::SQLPedidoRomaneio() const {
  return kSqlPedidoRomaneioCarregamento;
}

// Builds the columns of both grids from title and field pairs, in left to right order. The field
// names must match column names or aliases of the queries above, so renaming an alias such as
// VALOR_TOTAL or LOCAL_ENTREGA in the SQL has to be repeated here.
void TF_AdicionaPedidoRomaneioCarregamento::MontaColunas() {
  struct Coluna {
    const char* titulo;
    const char* campo;
  };
  // Appends one column per pair to the given grid and does not clear existing ones, so the method
  // is meant to run once per form.
  auto monta = [](TcxGridDBTableView* grade, std::initializer_list<Coluna> colunas) {
    for (const Coluna& c : colunas) {
      TcxGridDBColumn* col = grade->CreateColumn();
      col->Caption = c.titulo;
      col->DataBinding.FieldName = c.campo;
    }
  };
  // Offer grid. DATA_ENTREGA is bound twice, as the delivery date and as the expected boarding
  // date, so both columns show the same value.
  monta(DBGrid1, {{"Pedido", "NUMERO_PEDIDO"},
                  {"Entrega", "DATA_ENTREGA"},
                  {"Emissão", "DATA_EMISSAO"},
                  {"Valor", "VALOR_TOTAL"},
                  {"Código", "CODIGO_CLIENTE"},
                  {"Nome Fantasia Cliente", "FANTASIA"},
                  {"Local de Entrega", "LOCAL_ENTREGA"},
                  {"Frete", "FRETE"},
                  {"CEP", "CEP"},
                  {"Cidade", "CIDADE"},
                  {"UF", "UF"},
                  {"Bairro", "BAIRRO"},
                  {"Previsão Embarque", "DATA_ENTREGA"},
                  {"Peso Pedido", "PESO_TOTAL_PEDIDO"}});
  // Shipment grid. It starts with the loading position, which is also the first sort key of
  // kSqlPedidoRomaneioCarregamento; orders without a position are sorted there as 99999.
  monta(DBGrid2, {{"Ord.", "ORDEM_CARREGAMENTO"},
                  {"Pedido", "NUMERO_PEDIDO"},
                  {"Emissão", "DATA_EMISSAO"},
                  {"Valor", "VALOR_TOTAL"},
                  {"Código", "CODIGO_CLIENTE"},
                  {"Nome Fantasia Cliente", "FANTASIA"},
                  {"Local de Entrega", "LOCAL_ENTREGA"},
                  {"Frete", "FRETE"},
                  {"Previsão Embarque", "DATA_ENTREGA"},
                  {"Cidade", "CIDADE"},
                  {"UF", "UF"},
                  {"Bairro", "BAIRRO"},
                  {"Peso Pedido", "PESO_TOTAL_PEDIDO"}});
}

// Checks the whole of sequencialPedidosIncluir before the caller writes anything, so one order
// that does not fit stops the batch with no UPDATE done in that call. Abort leaves by throwing
// EAbort, which b_Adiciona_TodosClick catches when it adds orders one at a time.
void TF_AdicionaPedidoRomaneioCarregamento::ValidaObjetoCusto() {
  for (const Variant& pedido : sequencialPedidosIncluir) {
    // A returned row means a mismatch. Missing cost objects count as 0 on both sides: a category
    // without one fits a shipment without one, but category 12 against an empty shipment value is
    // 12 against 0 and stops. The category is outer joined, so an order with no category is also
    // compared as 0.
    auto q = AbreQuery(kSqlObjetoCustoDivergente,
                       {{"ROMANEIO", Variant(sequencial_romaneio)}, {"SEQUENCIAL_PEDIDO", pedido}});
    if (!q->IsEmpty()) {
      // The number in the message is SEQUENCIAL_PEDIDO, the internal key, while the grids show
      // NUMERO_PEDIDO.
      MessageDlg("A categoria do pedido (" + FormatFloat("0", pedido.AsFloat()) +
                     ") não possui o mesmo objeto de custo do romaneio!",
                 mtError, {mbOK});
      Abort();
    }
  }
}

// Writes the orders of sequencialPedidosIncluir to the shipment and returns how many were written.
// Expects sequencial_romaneio to be set and ordem_carregamento to hold the last position in use.
// It moves the cursor of Q_Pedidos and does not put it back.
int TF_AdicionaPedidoRomaneioCarregamento::IncluiPedidosRomaneio() {
  // Must stay ahead of the loop; checking inside it would leave the earlier orders of the batch
  // written when a later one fails.
  ValidaObjetoCusto();
  int incluidos = 0;
  for (const Variant& pedido : sequencialPedidosIncluir) {
    // The fields below are read from the current row, so the dataset has to stand on this order
    // first. An order no longer in the list is skipped without a message from here.
    if (!Q_Pedidos->Locate("SEQUENCIAL_PEDIDO", pedido)) continue;
    // A false result leaves out this order only; the loop goes on with the next one and the
    // returned count stays lower.
    if (!Lista->validaClienteInadimplenteRomaneio(
            Q_Pedidos->FieldByName("CODIGO_EMPRESA")->Value(),
            Q_Pedidos->FieldByName("CODIGO_CLIENTE")->Value()))
      continue;
    // The position is raised only for orders that get this far, so skipped ones leave no gap.
    // Starting from 5 with three orders of which the second is refused, the first gets 6, the
    // third gets 7 and the method returns 2.
    ExecutaSQL(kSqlIncluiPedidoPosicao, {{"ROMANEIO", Variant(sequencial_romaneio)},
                                         {"USUARIO", Variant(Lista->usuarioInclusaoRomaneio)},
                                         {"DATA", Variant(Lista->dataInclusaoRomaneio)},
                                         {"ORDEM", Variant(++ordem_carregamento)},
                                         {"SEQUENCIAL_PEDIDO", pedido}});
    ++incluidos;
  }
  return incluidos;
}

// Common end of both add paths that write a batch in one go: sets the start position, writes the
// orders, then either deals with a new shipment that stayed empty or finishes the inclusion.
// Renumera_ asks for a renumbering after the writes.
void TF_AdicionaPedidoRomaneioCarregamento::IncluiAposMaior(bool Renumera_) {
  // Read before the other calls so that the test below uses the state at entry, whatever those
  // calls do to the member.
  const bool criado = romaneioCriado_;
  // Continues after the highest position in use: if MaiorOrdem gives 7, the first order added gets
  // 8. This must come before IncluiPedidosRomaneio, which increments before it writes.
  ordem_carregamento = MaiorOrdem();
  const int incluidos = IncluiPedidosRomaneio();
  // Happens when each order was skipped, for instance because the customer check refused them all.
  // The early return leaves out both Renumera and FimInclusao. A shipment that already existed
  // goes on to FimInclusao even when nothing was added.
  if (criado && incluidos == 0) return MantemRomaneioVazio();
  if (Renumera_) Renumera();
  FimInclusao();
}

// Adds the selected rows of the offer. The steps run from checks to writes: read the selection,
// apply the marchant rule, make sure there is a shipment, then hand the orders to IncluiAposMaior.
// The first two checks come before NovoRomaniero so that a refused selection does not start a
// shipment.
void TF_AdicionaPedidoRomaneioCarregamento::b_AdicionaClick(TObject*) {
  if (DBGrid1->SelectedRowCount() == 0) {
    MessageDlg(kSelecioneCarregamento, mtError, {mbOK});
    Abort();
  }
  std::vector<int> linhas;
  for (int i = 0; i < DBGrid1->SelectedRowCount(); ++i)
    linhas.push_back(DBGrid1->SelectedRows(i).RecNo);
  // Puts the rows in list order instead of the order in which they were clicked, and loading
  // positions follow from that: clicking rows 9, 2 and 5 loads them as 2, 5, 9.
  std::sort(linhas.begin(), linhas.end());
  // Reading the selected orders moves the dataset, so the current row is remembered here and
  // restored after the loop.
  const int cursor = Q_Pedidos->RecNo();
  std::vector<Variant> pedidos;
  int marchants = 0;
  for (int recNo : linhas) {
    // Both the key and the Marchant test work on the current row, so the move must come first.
    Q_Pedidos->SetRecNo(recNo);
    pedidos.push_back(Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    if (Marchant(*Q_Pedidos)) ++marchants;
  }
  // The restored row matters beyond the display: the check against a shipment already on screen
  // reads COMPOSICAO from it.
  Q_Pedidos->SetRecNo(cursor);
  // A marchant order travels alone on a shipment of its own.
  if (marchants > 1 || (marchants == 1 && pedidos.size() > 1)) {
    // One marchant order alone passes and so do three ordinary ones; one marchant among three
    // orders, or two marchants, ends here before anything is written.
    MessageDlg(kUmPorVazodazoCarregamento, mtError, {mbOK});
    Abort();
  }
  bool renumera = false;
  // An inactive dataset means that no shipment is open yet. A false result from NovoRomaneio ends
  // the click with nothing written.
  if (!Q_Pedido_Romaneio->Active()) {
    if (!NovoRomaneio()) return;
    // Renumbering is asked for only when the shipment was created in this step and none was opened
    // through b_RomaneioClick before.
    renumera = romaneioCriado_ && !existe_romaneio;
  } else {
    // Clears what an earlier click may have left. Otherwise IncluiAposMaior could take this
    // existing shipment for a new one and call MantemRomaneioVazio when no order was accepted.
    romaneioCriado_ = false;
    // VAZODAZO is counted over the whole shipment, so whichever row is current gives the same
    // answer. It counts orders whose representative has commission composition 'R' and is the same
    // entity as the customer.
    if (Q_Pedido_Romaneio->FieldByName("VAZODAZO")->AsInteger() > 0 &&
        Q_Pedidos->FieldByName("COMPOSICAO")->AsString() == "R") {
      MessageDlg("O Romaneio já possui um represente Vazodazo. Crie um novo Romaneio!! ",
                 mtInformation, {mbOK});
      Abort();
    }
  }
  // This member is the only way the selection reaches ValidaObjetoCusto and IncluiPedidosRomaneio,
  // so it must be replaced before the call, not appended to.
  sequencialPedidosIncluir = pedidos;
  IncluiAposMaior(renumera);
}

// Adds the whole offer. A new shipment takes the orders as one batch, in which a single cost
// object mismatch stops all of them; an open shipment takes them one by one and keeps those
// written before the mismatch.
void TF_AdicionaPedidoRomaneioCarregamento::b_Adiciona_TodosClick(TObject*) {
  // Uses the count in the current row of the list as it stood before reloading. Exactly 1 is let
  // through; from 2 upwards the click stops.
  if (!Q_Pedidos->IsEmpty() && Q_Pedidos->FieldByName("QTDE_VAZODAZO")->AsFloat() > 1) {
    MessageDlg(kUmPorVazodazoCarregamento, mtError, {mbOK});
    Abort();
  }
  // Reloads the offer so that the orders gathered below come from a fresh query. If nothing is
  // left, the method returns before NovoRomaneio and no shipment is started for an empty list.
  ReabrePedidos();
  if (Q_Pedidos->IsEmpty()) return;
  DBGrid1->SelectAll();
  // The keys are copied out first because IncluiPedidosRomaneio moves Q_Pedidos with Locate, which
  // would disturb a loop running on the dataset itself.
  std::vector<Variant> pedidos;
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next())
    pedidos.push_back(Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  Q_Pedidos->First();
  if (!Q_Pedido_Romaneio->Active()) {
    // Same rule as for a selection: without a shipment nothing is written.
    if (!NovoRomaneio()) return;
    sequencialPedidosIncluir = pedidos;
    return IncluiAposMaior(romaneioCriado_ && !existe_romaneio);
  }
  // On a shipment already on screen the orders go one at a time: a cost
  // object that does not fit stops there, the orders before it staying on.
  romaneioCriado_ = false;
  // Read once, before the loop. ordem_carregamento keeps rising across the separate calls, so from
  // 4 with three orders of which the second is refused, the positions handed out are 5 and 6.
  ordem_carregamento = MaiorOrdem();
  for (const Variant& pedido : pedidos) {
    // A list of one makes the cost object check in IncluiPedidosRomaneio look at this order alone.
    sequencialPedidosIncluir = {pedido};
    try {
      // The returned count is not needed: an order skipped by the customer check simply lets the
      // loop go on.
      IncluiPedidosRomaneio();
    } catch (const EAbort&) {
      // Earlier orders are already written at this point, so the inclusion is finished for them
      // before the exception goes on. Only EAbort is handled this way; another exception, such as
      // a database error, passes through without FimInclusao.
      FimInclusao();
      // Passes the same exception on, so the click still ends as aborted.
      throw;
    }
  }
  FimInclusao();
}

// Takes off the orders that have no batch recorded and leaves the others on the shipment. The
// shipment itself is deleted only if the reloaded list turns out empty.
void TF_AdicionaPedidoRomaneioCarregamento::b_Remove_TodosClick(TObject*) {
  std::vector<int> linhas;
  // Record numbers start at 1, hence the loop bounds.
  for (int i = 1; i <= Q_Pedido_Romaneio->RecordCount(); ++i) {
    Q_Pedido_Romaneio->SetRecNo(i);
    // QDTE_EXPEDIDO counts the ITEM_PEDIDO_LOTE rows of the order's items, so a single batch is
    // enough to keep the order on.
    if (Q_Pedido_Romaneio->FieldByName("QDTE_EXPEDIDO")->AsFloat() == 0) linhas.push_back(i);
  }
  // Receives row numbers, not order keys. It must run before either list is reloaded, because the
  // numbers refer to the rows as they are now.
  RetiraPedidos(linhas);
  // The orders just taken off have to be released first; then this reload can offer them again and
  // the next line can show what remains.
  ReabrePedidos();
  AbreRomaneio();
  // Tested on the reloaded dataset, so orders kept because of their batches prevent the deletion.
  if (Q_Pedido_Romaneio->IsEmpty()) ExcluiRomaneioVazio();
  TelaOcioso();
  // Comes after TelaOcioso so that the button ends disabled and hidden whatever that call did to
  // it.
  b_Romaneio->SetEnabled(false);
  b_Romaneio->SetVisible(false);
  LimpaClausulaIn(0);
}

// Sets existe_romaneio only when the base handler really left a shipment open. From then on the
// add buttons no longer ask for renumbering, even for a shipment created later, since nothing in
// these methods sets the flag back.
void TF_AdicionaPedidoRomaneioCarregamento::b_RomaneioClick(TObject* Sender) {
  TF_AdicionaPedidoRomaneio::b_RomaneioClick(Sender);
  if (Q_Pedido_Romaneio->Active()) existe_romaneio = true;
}

// Relies on sequencial_romaneio still naming the shipment. The DELETE repeats the emptiness test
// in the database, so an order that the screen does not show still prevents the removal.
void TF_AdicionaPedidoRomaneioCarregamento::ExcluiRomaneioVazio() {
  ExecutaSQL(kSqlExcluiRomaneioVazioCarregamento, {{"ROMANEIO", Variant(sequencial_romaneio)}});
}

// Does nothing on this form, so a call leaves the loading positions as they are.
void TF_AdicionaPedidoRomaneioCarregamento::InverteOrdem() {}

// Refreshes the order count and the gross weight. The count comes from the open dataset, but the
// weight from a query of its own, so it reflects the database at the time of the call and need not
// equal the sum of the Peso Pedido column, which a stored function calculates.
void TF_AdicionaPedidoRomaneioCarregamento::AtualizaContadores() {
  // Active is tested first because fields can be read only from an open dataset; a closed one and
  // an empty one both show zeros.
  if (!Q_Pedido_Romaneio->Active() || Q_Pedido_Romaneio->IsEmpty()) {
    Label4->Caption = "0";
    Label5->Caption = "0.000";
    return;
  }
  // The same count is repeated on each row, so the current row does not matter.
  Label4->Caption = Q_Pedido_Romaneio->FieldByName("QUANTIDADE_REGISTROS")->AsString();
  // A SUM without GROUP BY returns one row even when no item matches, and the NVL turns its null
  // into 0, so no empty test is needed. An item of type 'P' with quantity 12.5 adds 12.5 and 4
  // units of 2.5 gross weight add 10, giving 22.5, shown with three decimals and KG.
  auto peso = AbreQuery(kSqlPesoBrutoRomaneio, {{"ROMANEIO", Variant(sequencial_romaneio)}});
  Label5->Caption = FormatFloat("###,###,##0.000", peso->FieldByName("PESO")->AsFloat()) + " KG";
}

// Runs on each opening of the shipment, including the reloads after adding or removing orders, so
// the exit button follows the current content: enabled with no orders, disabled with at least one.
void TF_AdicionaPedidoRomaneioCarregamento::Q_Pedido_RomaneioAfterOpen(TDataSet& DataSet) {
  TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterOpen(DataSet);
  B_Sair->SetEnabled(DataSet.IsEmpty());
}

// Applies the rule of the exit button to the other ways of closing the window as well. It calls
// the handler of TF_Single_Form5 directly, so closing logic put in TF_AdicionaPedidoRomaneio would
// not run for this form. The test comes after that call so that caNone overrides the action chosen
// there.
void TF_AdicionaPedidoRomaneioCarregamento::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_Single_Form5::FormClose(Sender, Action);
  // Release the shipment or take its orders off first.
  if (Q_Pedido_Romaneio->Active() && !Q_Pedido_Romaneio->IsEmpty()) Action = caNone;
}

}  // namespace vorta
