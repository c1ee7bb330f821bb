// The order detail's components: the header fields bound to the list's
// order record, the client-situation boxes, the tabs, and the screen's own
// datasets (items, weight, credit, client, category, situation, prices).
#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "orders/U_DigitacaoPedidoCorteProduto.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "orders/U_DigitacaoPedidoListaCortesProdutos.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Menus.h"

namespace vorta {

using namespace pedido_detalhe;

// Builds the order detail screen entirely in code. The constructor creates the datasets first,
// then the header, then the tabs, because the later steps bind controls to data sources the first
// one made. Header fields edit the order record that belongs to the list screen, while items,
// credit figures and freight modalities come from queries of this form. Item rows are read through
// a wide join and written back by separate insert, modify and delete statements that take their
// values from the query's fields by name. Events are wired with small functions that forward to
// methods of the form, so a control must exist before its wiring runs.
TF_DigitacaoPedidoDetalhe* F_DigitacaoPedidoDetalhe = nullptr;

namespace pedido_detalhe {

// With the commission changeable per item the modify also writes the
// commission and takes the quantity as the item's first quantity.
const char* const kSqlAlteraItemComissao = R"sql(
UPDATE VORTA_VEN.ITEM_PEDIDO
   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,
       VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA,
       ACRESCIMO_FINANCEIRO = NVL(:ACRESCIMO_FINANCEIRO, 0), DESCONTO = :DESCONTO,
       TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, DATA_VALIDADE = :DATA_VALIDADE,
       MODO_EMBARQUE = :MODO_EMBARQUE, PRECO_CUSTO = :PRECO_CUSTO, EXPEDIDO = :EXPEDIDO_ITEM,
       PESO_MINIMO_EXPEDICAO = :PESO_MINIMO_EXPEDICAO, COMISSAO = :COMISSAO,
       QUANTIDADE_ORIGINAL = :QUANTIDADE,
       PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA, PESO_BRUTO = :PESO_BRUTO,
       SEQUENCIAL_PRODUTO_FATURAMENTO = :SEQUENCIAL_PRODUTO_FATURAMENTO,
       UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO,
       QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO,
       VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO,
       DESATIVAR_CONTRATO = NVL(:DESATIVAR_CONTRATO, 0), ID_ORDEM_VENDA = :ID_ORDEM_VENDA,
       LIMITE_CREDITO_CLIENTE = :LIMITE_CREDITO_CLIENTE, ID_DESTINO_ABATE = :ID_DESTINO_ABATE,
       PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO,
       VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO
)sql";

}  // namespace pedido_detalhe

namespace {

// The items of one order, numbered from 0, with their product, effective
// price table and the figures the grid and the checks read. The value of an
// item is what was shipped once it is expedited, what was ordered before; a
// unit item of a product weighed in KG is valued by weight.
constexpr const char* kSqlItemPedido = R"sql(
SELECT /*PRG#270*/ I.*,
       SUM(CASE WHEN NVL(I.ROTULO, ' ') <> 'CANCELADO' THEN I.VALOR_TOTAL ELSE 0 END)
         OVER () VALOR_TOTAL_GERAL_PEDIDO,
       SUM(CASE WHEN NVL(I.ROTULO, ' ') <> 'CANCELADO' THEN I.QUANTIDADE_ITEM_FATOR ELSE 0 END)
         OVER () TOTAL_QUANTIDADE_ITEM
  FROM (
SELECT ROW_NUMBER() OVER (ORDER BY IT.SEQUENCIAL_ITEM_PEDIDO) - 1 NUM_LINHA,
       IT.SEQUENCIAL_ITEM_PEDIDO, IT.SEQUENCIAL_PEDIDO, IT.SEQUENCIAL_PRODUTO,
       ROUND(IT.QUANTIDADE, 3) QUANTIDADE, ROUND(IT.QUANTIDADE_ORIGINAL, 3) QUANTIDADE_ORIGINAL,
       IT.VALOR_UNITARIO, IT.VALOR_UNITARIO_TABELA, IT.VALOR_UNITARIO_MINIMO,
       IT.PESO_MINIMO_NEGOCIADO, IT.ACRESCIMO_FINANCEIRO, IT.DESCONTO,
       DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', 'UN', 'P', 'KG', IT.TIPO_UNIDADE_MEDIDA)
         TIPO_UNIDADE_MEDIDA,
       DECODE(IT.TIPO_UNIDADE_MEDIDA, 'U', 'UNIDADE', 'QUILOS') DESC_UNIDADE,
       IT.DATA_VALIDADE, IT.MODO_EMBARQUE, IT.PRECO_CUSTO, NVL(IT.EXPEDIDO, 0) EXPEDIDO_ITEM,
       IT.QUANTIDADE_EXPEDIDO, IT.QUANTIDADE_PESO, IT.QUANTIDADE_PESO_BRUTO,
       IT.PESO_MINIMO_EXPEDICAO, IT.COMISSAO, IT.PERMITE_CARREGAR_PRODUCAO_DIA,
       DECODE(IT.PERMITE_CARREGAR_PRODUCAO_DIA, 1, 'Sim', 'Não') SITUACAO_PERMITE_CARREGAR,
       IT.PESO_BRUTO, IT.SEQUENCIAL_PRODUTO_FATURAMENTO, IT.UNIDADE_MEDIDA_FATURAMENTO,
       IT.QUANTIDADE_FATURAMENTO, IT.VALOR_UNITARIO_FATURAMENTO,
       IT.QUANTIDADE_FATURAMENTO * IT.VALOR_UNITARIO_FATURAMENTO VALOR_TOTAL_FATURAMENTO,
       NVL(IT.DESATIVAR_CONTRATO, 0) DESATIVAR_CONTRATO, IT.ID_ORDEM_VENDA,
       IT.ID_DESTINO_ABATE, IT.LIMITE_CREDITO_CLIENTE, IT.CODIGO_ITEM_PEDIDO_CLIENTE,
       IT.CODIGO_PRODUTO_CLIENTE, IT.QUANTIDADE_AUXILIAR, IT.OBSERVACAO, IT.PESO_MEDIO_ESTOQUE,
       IT.NUMERO_DRAWNBACK, NVL(IT.ID_CAMPANHA_FIFO, 0) ID_CAMPANHA_FIFO,
       NVL(IT.SEQUENCIAL_TABELA_PRECO, PD.SEQUENCIAL_TABELA_PRECO) SEQUENCIAL_TABELA_PRECO,
       IT.ROTULO, NVL(IT.QUANTIDADE_CORTE, 0) QUANTIDADE_CORTE,
       NVL(IT.TRAVA_QTDE_ITEM_REFATURADO, 0) TRAVA_QTDE_ITEM_REFATURADO,
       PR.CODIGO_PRODUTO, PR.DESCRICAO NOME, PR.SEQUENCIAL_LINHA, PR.TIPO_CLASSIFICACAO,
       PR.QUANTIDADE_EMBALAGEM,
       NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,
       UP.DESCRICAO DESC_UNIDADE_PRODUTO,
       PF.CODIGO_PRODUTO CODIGO_PRODUTO_FATURAMENTO, PF.DESCRICAO NOME_PRODUTO_FATURAMENTO,
       UF.DESCRICAO DESC_UNIDADE_MEDIDA_FAT, CF.DESCRICAO DESCRICAO_CAMPANHA,
       OV.DESCRICAO DESC_ORDEM_VENDA, DA.DESCRICAO DESCRICAO_DESTINO_ABATE,
       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA,
       NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO) PESO_MEDIO,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L
         WHERE L.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO) EXPEDIDO,
       ROUND(CASE WHEN NVL(IT.EXPEDIDO, 0) = 1 THEN
               CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                         AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                      THEN DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0,
                                  IT.QUANTIDADE * NVL(PR.PESO_LIQUIDO, 0), IT.QUANTIDADE_PESO)
                    WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                      THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE,
                                  IT.QUANTIDADE_EXPEDIDO)
                    ELSE DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0, IT.QUANTIDADE,
                                IT.QUANTIDADE_PESO) END
             ELSE
               CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                         AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                      THEN IT.QUANTIDADE * NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))
                    ELSE IT.QUANTIDADE END
             END * NVL(IT.VALOR_UNITARIO, 0), 2) VALOR_TOTAL,
       CASE WHEN NVL(IT.EXPEDIDO, 0) = 1 AND NVL(IT.QUANTIDADE_PESO, 0) > 0 THEN IT.QUANTIDADE_PESO
            WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
              THEN IT.QUANTIDADE * NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))
            ELSE IT.QUANTIDADE END PESO_ITEM,
       CASE WHEN NVL(IT.EXPEDIDO, 0) = 1
              THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO)
            WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(IT.QUANTIDADE, 1)
            WHEN NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)) > 0
             AND IT.QUANTIDADE / NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO) >= 1
              THEN IT.QUANTIDADE / NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO)
            ELSE 1 END QUANTIDADE_ITEM,
       CASE WHEN NVL(IT.EXPEDIDO, 0) = 1
              THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO)
            WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(IT.QUANTIDADE, 0)
            WHEN NVL(IT.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)) > 0
              THEN IT.QUANTIDADE / NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO)
            ELSE 0 END QUANTIDADE_ITEM_FATOR
  FROM VORTA_VEN.ITEM_PEDIDO IT
  JOIN VORTA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO
  JOIN VORTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
  LEFT JOIN VORTA_MAT.UNIDADE_MEDIDA UP
         ON UP.CODIGO_UNIDADE_MEDIDA = NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA)
  LEFT JOIN VORTA_VEN.PRODUTO PF ON PF.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO_FATURAMENTO
  LEFT JOIN VORTA_MAT.UNIDADE_MEDIDA UF ON UF.CODIGO_UNIDADE_MEDIDA = IT.UNIDADE_MEDIDA_FATURAMENTO
  LEFT JOIN VORTA_VEN.CAMPANHA_FIFO CF ON CF.ID_CAMPANHA_FIFO = IT.ID_CAMPANHA_FIFO
  LEFT JOIN VORTA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = IT.ID_ORDEM_VENDA
  LEFT JOIN VORTA_PEC.DESTINO_ABATE DA ON DA.ID_DESTINO_ABATE = IT.ID_DESTINO_ABATE
  LEFT JOIN VORTA_VEN.TABELA_PRECO TP
         ON TP.SEQUENCIAL_TABELA_PRECO = NVL(IT.SEQUENCIAL_TABELA_PRECO,
                                             PD.SEQUENCIAL_TABELA_PRECO)
 WHERE IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND IT.SEQUENCIAL_ITEM_PEDIDO > 0
       ) I
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO
)sql";

// The quantity is bound twice: a new item starts with QUANTIDADE_ORIGINAL equal to QUANTIDADE, so
// 10 ordered is stored as 10 and 10. The column EXPEDIDO is fed by the field EXPEDIDO_ITEM because
// in the item query the field named EXPEDIDO is a count of lot rows, which may be 3, and not the 0
// or 1 flag. A null financial surcharge or contract flag is stored as 0.
constexpr const char* kSqlInsereItem = R"sql(
INSERT INTO VORTA_VEN.ITEM_PEDIDO
  (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PEDIDO, QUANTIDADE, VALOR_UNITARIO,
   VALOR_UNITARIO_TABELA, ACRESCIMO_FINANCEIRO, DESCONTO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE,
   PRECO_CUSTO, EXPEDIDO, PESO_MINIMO_EXPEDICAO, COMISSAO, QUANTIDADE_ORIGINAL,
   PERMITE_CARREGAR_PRODUCAO_DIA, PESO_BRUTO, SEQUENCIAL_PRODUTO_FATURAMENTO,
   UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO,
   DESATIVAR_CONTRATO, ID_ORDEM_VENDA, LIMITE_CREDITO_CLIENTE, ID_DESTINO_ABATE,
   PESO_MINIMO_NEGOCIADO, VALOR_UNITARIO_MINIMO, CODIGO_ITEM_PEDIDO_CLIENTE,
   CODIGO_PRODUTO_CLIENTE, QUANTIDADE_AUXILIAR, OBSERVACAO, PESO_MEDIO_ESTOQUE,
   NUMERO_DRAWNBACK, ID_CAMPANHA_FIFO, SEQUENCIAL_TABELA_PRECO, DATA_VALIDADE)
VALUES
  (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PRODUTO, :SEQUENCIAL_PEDIDO, :QUANTIDADE,
   :VALOR_UNITARIO, :VALOR_UNITARIO_TABELA, NVL(:ACRESCIMO_FINANCEIRO, 0), :DESCONTO,
   :TIPO_UNIDADE_MEDIDA, :MODO_EMBARQUE, :PRECO_CUSTO, :EXPEDIDO_ITEM, :PESO_MINIMO_EXPEDICAO,
   :COMISSAO, :QUANTIDADE, :PERMITE_CARREGAR_PRODUCAO_DIA, :PESO_BRUTO,
   :SEQUENCIAL_PRODUTO_FATURAMENTO, :UNIDADE_MEDIDA_FATURAMENTO, :QUANTIDADE_FATURAMENTO,
   :VALOR_UNITARIO_FATURAMENTO, NVL(:DESATIVAR_CONTRATO, 0), :ID_ORDEM_VENDA,
   :LIMITE_CREDITO_CLIENTE, :ID_DESTINO_ABATE, :PESO_MINIMO_NEGOCIADO, :VALOR_UNITARIO_MINIMO,
   :CODIGO_ITEM_PEDIDO_CLIENTE, :CODIGO_PRODUTO_CLIENTE, :QUANTIDADE_AUXILIAR, :OBSERVACAO,
   :PESO_MEDIO_ESTOQUE, :NUMERO_DRAWNBACK, :ID_CAMPANHA_FIFO, :SEQUENCIAL_TABELA_PRECO,
   :DATA_VALIDADE)
)sql";

// Leaves COMISSAO, QUANTIDADE_ORIGINAL, ID_CAMPANHA_FIFO and the order key as they were. An item
// inserted with 10 and changed to 8 therefore keeps 10 as its original quantity, while
// kSqlAlteraItemComissao would set both to 8. Unlike the insert it also writes the shipped
// quantity and weights. The row is found by the key as it was read, through the OLD_ value. A
// column added to the item must be added here, in the insert and in the item query, since each
// bound name is a field of that query.
constexpr const char* kSqlAlteraItem = R"sql(
UPDATE VORTA_VEN.ITEM_PEDIDO
   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,
       VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA,
       ACRESCIMO_FINANCEIRO = NVL(:ACRESCIMO_FINANCEIRO, 0), DESCONTO = :DESCONTO,
       TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE = :MODO_EMBARQUE,
       PRECO_CUSTO = :PRECO_CUSTO, EXPEDIDO = :EXPEDIDO_ITEM,
       PESO_MINIMO_EXPEDICAO = :PESO_MINIMO_EXPEDICAO,
       PERMITE_CARREGAR_PRODUCAO_DIA = :PERMITE_CARREGAR_PRODUCAO_DIA, PESO_BRUTO = :PESO_BRUTO,
       SEQUENCIAL_PRODUTO_FATURAMENTO = :SEQUENCIAL_PRODUTO_FATURAMENTO,
       UNIDADE_MEDIDA_FATURAMENTO = :UNIDADE_MEDIDA_FATURAMENTO,
       QUANTIDADE_FATURAMENTO = :QUANTIDADE_FATURAMENTO,
       VALOR_UNITARIO_FATURAMENTO = :VALOR_UNITARIO_FATURAMENTO,
       DESATIVAR_CONTRATO = NVL(:DESATIVAR_CONTRATO, 0), ID_ORDEM_VENDA = :ID_ORDEM_VENDA,
       LIMITE_CREDITO_CLIENTE = :LIMITE_CREDITO_CLIENTE, ID_DESTINO_ABATE = :ID_DESTINO_ABATE,
       PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO,
       VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO,
       CODIGO_ITEM_PEDIDO_CLIENTE = :CODIGO_ITEM_PEDIDO_CLIENTE,
       CODIGO_PRODUTO_CLIENTE = :CODIGO_PRODUTO_CLIENTE,
       QUANTIDADE_AUXILIAR = :QUANTIDADE_AUXILIAR, OBSERVACAO = :OBSERVACAO,
       PESO_MEDIO_ESTOQUE = :PESO_MEDIO_ESTOQUE, NUMERO_DRAWNBACK = :NUMERO_DRAWNBACK,
       SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO, DATA_VALIDADE = :DATA_VALIDADE,
       QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,
       QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO
 WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO
)sql";

// Removes the row of the item table alone, found by the key as it was read; product, price table
// and the other joined tables of the item query are only looked up and stay untouched.
constexpr const char* kSqlExcluiItem = R"sql(
DELETE FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO
)sql";

// The freight modalities offered: the client's own first among the
// defaults, then the others, the company's default marked; before layout 4
// of the electronic invoice there is no modality 3 or 4.
constexpr const char* kSqlModalidadePadrao = R"sql(
SELECT M.CODIGO_MODALIDADE_FRETE,
       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESC_MODALIDADE,
       CASE WHEN TO_CHAR(M.CODIGO_MODALIDADE_FRETE) = TRIM(P.FRETE_PADRAO) THEN 1 ELSE 0 END PADRAO,
       0 COBRAR_FRETE_VENDA
  FROM VORTA_FIS.MODALIDADE_FRETE_NFE M, VORTA_VEN.PARAMETROS P, VORTA_FIN.CLIENTE C
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND (C.CODIGO_MODALIDADE_FRETE IS NULL OR M.CODIGO_MODALIDADE_FRETE <> C.CODIGO_MODALIDADE_FRETE)
   AND (M.CODIGO_MODALIDADE_FRETE NOT IN (3, 4)
        OR SUBSTR(NVL(P.VERSAO_XML_NFE, '0'), 1, 1) NOT IN ('0', '1', '2', '3'))
UNION ALL
SELECT M.CODIGO_MODALIDADE_FRETE,
       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESC_MODALIDADE,
       1 PADRAO, C.COBRAR_FRETE_VENDA
  FROM VORTA_FIS.MODALIDADE_FRETE_NFE M, VORTA_VEN.PARAMETROS P, VORTA_FIN.CLIENTE C
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND M.CODIGO_MODALIDADE_FRETE = C.CODIGO_MODALIDADE_FRETE
   AND (M.CODIGO_MODALIDADE_FRETE NOT IN (3, 4)
        OR SUBSTR(NVL(P.VERSAO_XML_NFE, '0'), 1, 1) NOT IN ('0', '1', '2', '3'))
 ORDER BY 3 DESC, 1
)sql";

// Gross weight of the order: an item sold by weight ('P') counts its quantity as it is, the others
// count quantity times the product's gross weight. With 50 kg by weight and 10 units of 2.5 kg the
// answer is 75. Cancelled items are left out. Being a sum without grouping it gives one row in
// each case, with 0 for an order without items. It differs from PESO_ITEM of the item query, which
// works with the average stock weight or the net weight.
constexpr const char* kSqlPeso = R"sql(
SELECT /*PRG#270*/ NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(I.QUANTIDADE, 0)
                                ELSE NVL(P.PESO_BRUTO, 0) * NVL(I.QUANTIDADE, 0) END), 0) PESO
  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NVL(I.ROTULO, ' ') <> 'CANCELADO'
)sql";

// The client of an entity code, read with the order's company.
constexpr const char* kSqlCliente = R"sql(
SELECT /*PRG#270*/ E.ID_ENTIDADE, C.CGC_MATRIZ, C.TIPO_LIMITE_PEDIDO, C.CODIGO_CLIENTE, C.UF,
       VORTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(C.CODIGO_CLIENTE, :CODIGO_EMPRESA) NOME,
       C.EXIGE_INF_PEDIDO_COMPRA_XML,
       (SELECT COUNT(*) FROM VORTA_VEN.SECAO_COMERCIAL_CLIENTE S
         WHERE S.CODIGO_CLIENTE = C.CODIGO_CLIENTE) TEM_SECAO,
       NVL(C.IGNORAR_LIMITE_CREDITO_MATRIZ, 0) IGNORAR_LIMITE_CREDITO_MATRIZ
  FROM VORTA_VEN.ENTIDADE E
  LEFT JOIN VORTA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
)sql";

// The flags of one order category, with null read as 0 so that callers can compare numbers
// directly. NECESSITA_APROVACAO is the exception: it comes back as text, 'S' for 1 and 'N' for
// anything else, null included. SUB_OPERACAO is passed through and may be null. An unknown
// category gives no row at all, which is not the same as a row of zeros.
constexpr const char* kSqlCategoria = R"sql(
SELECT /*PRG#270*/ NVL(BLOQUEIO_POR_LIMITE, 0) BLOQUEIO_POR_LIMITE,
       DECODE(NECESSITA_APROVACAO, 1, 'S', 'N') NECESSITA_APROVACAO, SUB_OPERACAO,
       NVL(GERAR_NOTA_REMESSA, 0) GERAR_NOTA_REMESSA,
       NVL(INFORMAR_QTDE_AUX_MOV_ESTOQUE, 0) INFORMAR_QTDE_AUX_MOV_ESTOQUE,
       NVL(UTILIZA_COTA_ESTOQUE, 0) UTILIZA_COTA_ESTOQUE,
       NVL(UTILIZA_NUMERACAO_NF_RESERVADA, 0) UTILIZA_NUMERACAO_NF_RESERVADA
  FROM VORTA_VEN.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

// The situation of one order as the detail derives it; the value of an
// item is the list's rounded value.
constexpr const char* kSqlBuscaSituacao = R"sql(
SELECT /*PRG#270*/
       CASE WHEN S.FECHADO = 1 AND S.SITUACAO = 'E' AND S.QUANTIA_ITENS > 0
                 AND S.PEDIDO_MIX IS NOT NULL
                 AND (S.VALOR_TOTAL >= S.PEDIDO_MINIMO OR S.CORTE_AUTOMATICO_PEDIDO = 1)
              THEN 'Pendente'
            WHEN S.SITUACAO <> 'C'
                 AND (S.FECHADO <> 1 OR S.QUANTIA_ITENS = 0
                      OR (S.VALOR_TOTAL < S.PEDIDO_MINIMO AND S.CORTE_AUTOMATICO_PEDIDO = 0)
                      OR NVL(S.SITUACAO_SINTEGRA, ' ') = 'N')
              THEN 'Incompleto'
            WHEN S.SITUACAO = 'A' AND (S.QUANTIDADE_EXPEDIDO <> 0 OR S.QUANTIDADE_PESO <> 0)
                 AND S.COUNT_EXPEDIDO = S.QUANTIA_ITENS AND S.VALOR_TOTAL >= S.PEDIDO_MINIMO
              THEN 'Em Expedição'
            WHEN S.SITUACAO = 'A' AND S.COUNT_EXPEDIDO = S.QUANTIA_ITENS
                 AND S.VALOR_TOTAL >= S.PEDIDO_MINIMO
              THEN 'Expedido'
            WHEN S.SITUACAO = 'A' THEN 'Aprovado'
            WHEN S.SITUACAO = 'C' THEN 'Cancelado'
            WHEN S.SITUACAO = 'F' THEN 'Faturado'
            WHEN S.SITUACAO = 'R' THEN 'Reprovado' END SITUACAO_PED,
       CASE WHEN S.SITUACAO = 'C' THEN 'CA'
            WHEN S.QUANTIA_ITENS > 0 AND S.VALOR_TOTAL >= S.PEDIDO_MINIMO THEN 'C'
            ELSE 'E' END SITUACAO_PEDIDO,
       CASE WHEN S.SITUACAO = 'C' THEN 'CANCELADO'
            WHEN S.NOTA_SAIDA > 0 OR (S.PEDIDO_PLATAFORMA = 1 AND S.DISTRIBUICAO > 0)
                 OR (S.DESCONTO_ESPECIAL = 100 AND S.SITUACAO = 'F') THEN 'FATURADO'
            WHEN S.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO'
            ELSE 'EXPEDIDO' END CONDICAO_PEDIDO
  FROM (
SELECT P.SITUACAO, NVL(P.FECHADO, 0) FECHADO, P.SITUACAO_SINTEGRA, P.SEQUENCIAL_ROMANEIO,
       NVL(P.PEDIDO_PLATAFORMA, 0) PEDIDO_PLATAFORMA, NVL(P.DESCONTO_ESPECIAL, 0) DESCONTO_ESPECIAL,
       NVL(PA.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,
       CASE WHEN TP.TIPO_QTDE_NEGOCIADA = 'P' AND TP.VARIACAO_UNIDADE_VENDIDA = 1 THEN 1
            WHEN TP.VARIACAO_UNIDADE_VENDIDA = 0 THEN 0
            WHEN TP.VARIACAO_UNIDADE_VENDIDA = 1 THEN 0 END PEDIDO_MIX,
       NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES ECR
             WHERE ECR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
               AND ECR.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IT
         WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IT
         WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND IT.EXPEDIDO = 1) COUNT_EXPEDIDO,
       (SELECT NVL(SUM(IT.QUANTIDADE_PESO), 0) FROM VORTA_VEN.ITEM_PEDIDO IT
         WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIDADE_PESO,
       (SELECT NVL(SUM(IT.QUANTIDADE_EXPEDIDO), 0) FROM VORTA_VEN.ITEM_PEDIDO IT
         WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIDADE_EXPEDIDO,
       (SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA NS
         WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) NOTA_SAIDA,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_DISTRIBUICAO_PEDIDO ID
         WHERE ID.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) DISTRIBUICAO,
       (SELECT NVL(SUM(ROUND(
          CASE WHEN NVL(IT.EXPEDIDO, 0) = 1 THEN
            CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                      AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                   THEN DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0,
                               IT.QUANTIDADE * NVL(PR.PESO_LIQUIDO, 0), IT.QUANTIDADE_PESO)
                 WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                   THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE,
                               IT.QUANTIDADE_EXPEDIDO)
                 ELSE DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_PESO) END
          ELSE
            CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'
                      AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                   THEN IT.QUANTIDADE * NVL(PR.PESO_LIQUIDO, 0)
                 ELSE IT.QUANTIDADE END
          END * NVL(IT.VALOR_UNITARIO, 0), 2)), 0)
          FROM VORTA_VEN.ITEM_PEDIDO IT, VORTA_VEN.PRODUTO PR
         WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
           AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO) VALOR_TOTAL
  FROM VORTA_VEN.PEDIDO P
  LEFT JOIN VORTA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO
  LEFT JOIN VORTA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
       ) S
)sql";

}  // namespace

// The three Monta calls depend on their order. MontaCabecalho binds the credit boxes to
// DS_Credito_Cliente and MontaAbas hands DSQ_Item_Pedido to the grid; both are created by
// MontaDatasets, so calling it later would bind the controls to a source that does not exist yet.
// The toolbar used for the close button comes from the base form, whose constructor has already
// run.
TF_DigitacaoPedidoDetalhe::TF_DigitacaoPedidoDetalhe(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Detalhe Pedido";
  Width = 1000;
  Height = 640;
  B_FecharPedido = BotaoToolBar(this, ToolBar1, "B_FecharPedido", "&Fechar", "Fechar Pedido");
  B_FecharPedido->OnClick = [this](TObject* s) { B_FecharPedidoClick(s); };
  MontaDatasets();
  MontaCabecalho();
  MontaAbas();
}

// The global pointer is cleared only when it points to this very form. If a second detail form has
// taken its place, destroying the first one must not make the global lose the form that is still
// alive.
TF_DigitacaoPedidoDetalhe::~TF_DigitacaoPedidoDetalhe() {
  if (F_DigitacaoPedidoDetalhe == this) F_DigitacaoPedidoDetalhe = nullptr;
}

// Finds the list screen whose order record this form edits. The owner is preferred, so a detail
// created by a given list works on that list's record even when the global points to another one;
// the cast gives null for an owner of a different type and the global is then used. The result can
// still be null, so callers test it before reading a data source from it.
TF_DigitacaoPedido* TF_DigitacaoPedidoDetalhe::Lista() const {
  if (auto* lista = dynamic_cast<TF_DigitacaoPedido*>(Owner())) return lista;
  return F_DigitacaoPedido;
}

// Creates the datasets with their statements and events, and leaves the bound values to whoever
// opens them. The events are attached here, before the first opening, so that the first load
// already passes through them.
void TF_DigitacaoPedidoDetalhe::MontaDatasets() {
  // One row per item, with derived figures. Ten units of a product weighed in KG, net weight 2.5,
  // price 12 and no stock average are valued as 10 x 2.5 x 12 = 300; once expedited with a
  // recorded weight of 24.8 the value is 297.60. For an item sold by weight, 3 kg of a product
  // averaging 5 kg gives QUANTIDADE_ITEM 1, its floor, but QUANTIDADE_ITEM_FATOR 0.6. The two
  // order totals are repeated on each row and skip cancelled items.
  Q_Item_Pedido = QueryDaTela(this, "Q_Item_Pedido", kSqlItemPedido);
  // Numbers the query computes: their type cannot come from a table column.
  for (const char* c :
       {"NUM_LINHA", "QUANTIDADE", "QUANTIDADE_ORIGINAL", "EXPEDIDO_ITEM",
        "VALOR_TOTAL_FATURAMENTO", "DESATIVAR_CONTRATO", "ID_CAMPANHA_FIFO",
        "SEQUENCIAL_TABELA_PRECO", "QUANTIDADE_CORTE", "TRAVA_QTDE_ITEM_REFATURADO", "PESO_MEDIO",
        "EXPEDIDO", "VALOR_TOTAL", "PESO_ITEM", "QUANTIDADE_ITEM", "QUANTIDADE_ITEM_FATOR",
        "VALOR_TOTAL_GERAL_PEDIDO", "TOTAL_QUANTIDADE_ITEM"})
    Q_Item_Pedido->SetFieldType(c, ftFloat);
  // The item query joins many tables and computes columns, so it cannot be written back on its
  // own; these statements say how each change reaches ITEM_PEDIDO. The modify statement set here
  // is the one that leaves the commission alone; kSqlAlteraItemComissao is the alternative for
  // items whose commission may be changed.
  UpdQ_Item_Pedido = AtualizacaoDaQuery(
      this, "UpdQ_Item_Pedido", Q_Item_Pedido,
      {.InsertSQL = kSqlInsereItem, .ModifySQL = kSqlAlteraItem, .DeleteSQL = kSqlExcluiItem});
  // The events follow the life of an item row: opening and moving, then insert, post and delete,
  // with a Before and an After step for each of the last three. Each one passes on the dataset it
  // received, so the handler works on the dataset that raised the event.
  Q_Item_Pedido->AfterOpen = [this](TDataSet& ds) { Q_Item_PedidoAfterOpen(ds); };
  Q_Item_Pedido->AfterScroll = [this](TDataSet& ds) { Q_Item_PedidoAfterScroll(ds); };
  Q_Item_Pedido->BeforeInsert = [this](TDataSet& ds) { Q_Item_PedidoBeforeInsert(ds); };
  Q_Item_Pedido->AfterInsert = [this](TDataSet& ds) { Q_Item_PedidoAfterInsert(ds); };
  Q_Item_Pedido->BeforePost = [this](TDataSet& ds) { Q_Item_PedidoBeforePost(ds); };
  Q_Item_Pedido->AfterPost = [this](TDataSet& ds) { Q_Item_PedidoAfterPost(ds); };
  Q_Item_Pedido->BeforeDelete = [this](TDataSet& ds) { Q_Item_PedidoBeforeDelete(ds); };
  Q_Item_Pedido->AfterDelete = [this](TDataSet& ds) { Q_Item_PedidoAfterDelete(ds); };
  // The items grid takes its rows from this source, so it has to exist before MontaAbas runs.
  DSQ_Item_Pedido = FonteDe(this, "DSQ_Item_Pedido", Q_Item_Pedido);
  Q_Peso = QueryDaTela(this, "Q_Peso", kSqlPeso);
  // Looked up by the entity code, the same kind of code the clerk types in the header, and not by
  // the client code. The client is outer joined: an entity that is not a client still gives a row,
  // with CODIGO_CLIENTE null, while an unknown code gives no row. The company is bound too,
  // because the client's name is asked for per company.
  Q_Cliente = QueryDaTela(this, "Q_Cliente", kSqlCliente);
  Q_Cliente->AfterOpen = [this](TDataSet& ds) { Q_ClienteAfterOpen(ds); };
  Q_Categoria = QueryDaTela(this, "Q_Categoria", kSqlCategoria);
  // The first matching case wins, so the order of the tests matters. An order in situation E,
  // closed, with items and a price table variation set, worth 80 against a minimum of 100, is
  // 'Incompleto'; with the automatic cut on it is 'Pendente'. The incomplete test comes before the
  // approved and invoiced ones, so these too depend on the minimum; a cancelled order escapes it.
  // The minimum is 0 when the representative has no row for the billing kind. SITUACAO_PED is null
  // when no case fits.
  Q_BuscaSituacao = QueryDaTela(this, "Q_BuscaSituacao", kSqlBuscaSituacao);
  // Created without a statement, so a text must be set before it is opened. Whatever text is used
  // has to return the column names that the boxes of the client situation are bound to in
  // MontaCabecalho, VENCIMENTOS and OBSERVACAO_ATUALIZACAO among them.
  Q_Credito_Cliente = QueryDaTela(this, "Q_Credito_Cliente");
  Q_Credito_Cliente->AfterOpen = [this](TDataSet& ds) { Q_Credito_ClienteAfterOpen(ds); };
  DS_Credito_Cliente = FonteDe(this, "DS_Credito_Cliente", Q_Credito_Cliente);
  // Takes the client and the local company. P_ATUALIZOU travels both ways: it needs a value before
  // the call and holds the procedure's answer afterwards, so it must be read only once the call
  // has ended. The parameter names must be those the database procedure declares.
  prcAtualizaHistCreditoCliente = make<TStoredProc>(this, "prcAtualizaHistCreditoCliente");
  prcAtualizaHistCreditoCliente->DatabaseName = "Data_Base";
  prcAtualizaHistCreditoCliente->StoredProcName = "VORTA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE";
  prcAtualizaHistCreditoCliente->Params.CreateParam(ftFloat, "P_CODIGO_CLIENTE", ptInput);
  prcAtualizaHistCreditoCliente->Params.CreateParam(ftFloat, "P_EMPRESA_LOCAL", ptInput);
  prcAtualizaHistCreditoCliente->Params.CreateParam(ftFloat, "P_ATUALIZOU", ptInputOutput);
  // Kept as a dataset of the form so that one query can be used again for item after item; its
  // inputs must all be set anew before each opening, or the price would be worked out with the
  // values of the item before.
  Q_PPL_TABELA_PRECO = QueryDaTela(this, "Q_PPL_TABELA_PRECO", kSqlPplTabelaPreco);
  // The minimum price of an item is the grid's own figure, never stored.
  Q_Item_Pedido->AddCalculatedField("PRECO_MINIMO", ftString, 20);
  // Fills PRECO_MINIMO for each row as it is read. The field is text of up to 20 characters and is
  // absent from the insert and modify statements, so a change to it never reaches the database.
  // Being text, it also has no place among the numeric sums of the grid's footer.
  Q_Item_Pedido->OnCalcFields = [this](TDataSet& ds) { Q_Item_PedidoCalcFields(ds); };
  MontaDistribuicao();
}

// Lays out the header in groups, each in its own panel so that a group can be shown or hidden as
// one piece. The usual pattern is an edit for the code, a search button beside it and a read-only
// edit for the description. The wiring comes last, when all the fields and buttons it names exist.
void TF_DigitacaoPedidoDetalhe::MontaCabecalho() {
  TF_DigitacaoPedido* lista = Lista();
  // Without a list screen the source is null and the fields are created without data behind them.
  // The form can then still be built, but there is no order record for it to show.
  TDataSource* pedido = lista ? lista->DS_MainTable : nullptr;
  pnlCabecalho = Painel(this, "pnlCabecalho", this);
  pnlEquipeVenda = Painel(this, "pnlEquipeVenda", pnlCabecalho);
  dbEquipeVenda = Campo(this, "dbEquipeVenda", pnlEquipeVenda, pedido, "CODIGO_EQUIPE_VENDA");
  b_EquipeVenda = Botao(this, "b_EquipeVenda", pnlEquipeVenda, "Pesquisar Equipe de Venda");
  // This edit is not kept in a member; it can be reached only by its component name, so the name
  // must stay as it is if other code looks it up. Read-only, because the description belongs to
  // the code typed beside it and is not entered by hand.
  Campo(this, "DBEditDescricaoEquipe", pnlEquipeVenda, pedido, "DESCRICAO_EQUIPE_VENDA")->ReadOnly =
      true;
  pnlAgenteCliente = Painel(this, "pnlAgenteCliente", pnlCabecalho);
  // Bound to the entity code of the representative, not to CODIGO_REPRESENTANTE, which is the
  // column the situation query uses to find the minimum order value. The same distinction holds
  // for the client field below.
  DBEdit1 = Campo(this, "DBEdit1", pnlAgenteCliente, pedido, "CODIGO_ENTIDADE_REPRESENTANTE");
  b_representante = Botao(this, "b_representante", pnlAgenteCliente, "Pesquisar Agente");
  DBEditNomeRepresentante = Campo(this, "DBEditNomeRepresentante", pnlAgenteCliente, pedido,
                                  "NOME_FANTASIA_REPRESENTANTE");
  DBEditNomeRepresentante->ReadOnly = true;
  // What is typed here is an entity code. Q_Cliente turns such a code into the client code, and a
  // comparison of the two as if they were the same number would mix up clients.
  DBEdit4 = Campo(this, "DBEdit4", pnlAgenteCliente, pedido, "CODIGO_ENTIDADE_CLIENTE");
  B_Cliente = Botao(this, "B_Cliente", pnlAgenteCliente, "Pesquisar Cliente");
  DBEditNomeCliente = Campo(this, "DBEditNomeCliente", pnlAgenteCliente, pedido, "NOME_CLIENTE");
  DBEditNomeCliente->ReadOnly = true;
  DBEditRegiao = Campo(this, "DBEditRegiao", pnlAgenteCliente, pedido, "DESCRICAO_REGIAO_VENDA");
  DBEditRegiao->ReadOnly = true;

  pnlCategoria = Painel(this, "pnlCategoria", pnlCabecalho);
  DBEdit3 = Campo(this, "DBEdit3", pnlCategoria, pedido, "SEQUENCIAL_CATEGORIA_PEDIDO");
  B_Categoria = Botao(this, "B_Categoria", pnlCategoria, "Pesquisar Categoria");
  DBEditDescricaoCategoria =
      Campo(this, "DBEditDescricaoCategoria", pnlCategoria, pedido, "DESCRICAO_CATEGORIA");
  DBEditDescricaoCategoria->ReadOnly = true;
  // The section has a panel inside the category panel, so it can be hidden without touching the
  // category. Whether a client has sections at all is given by TEM_SECAO of the client query,
  // which is a count and may be above 1.
  pnlSecao = Painel(this, "pnlSecao", pnlCategoria);
  DBEdit9 = Campo(this, "DBEdit9", pnlSecao, pedido, "ID_SECAO_COMERCIAL");
  b_secao = Botao(this, "b_secao", pnlSecao, "Pesquisar Seção");
  DBEditDescricaoSecao =
      Campo(this, "DBEditDescricaoSecao", pnlSecao, pedido, "DESCRICAO_SECAO_COMERCIAL");
  DBEditDescricaoSecao->ReadOnly = true;
  // Shows the table's number, while the queries join price tables by SEQUENCIAL_TABELA_PRECO. The
  // two must not be exchanged: an item without a table of its own takes the order's through that
  // key, not through the number seen here.
  DBEdit5 = Campo(this, "DBEdit5", pnlCategoria, pedido, "NUMERO_TABELA");
  B_TabelaPreco = Botao(this, "B_TabelaPreco", pnlCategoria, "Pesquisar Tabela de Preço");
  DBEditDescricaoTabela =
      Campo(this, "DBEditDescricaoTabela", pnlCategoria, pedido, "DESCRICAO_TABELA_PRECO");
  DBEditDescricaoTabela->ReadOnly = true;
  DBEdit6 = Campo(this, "DBEdit6", pnlCategoria, pedido, "CODIGO_CONDICAO_PAGAMENTO");
  B_CondicaoPagamento =
      Botao(this, "B_CondicaoPagamento", pnlCategoria, "Pesquisar Condição Pagamento");
  DBEditDescricaoCondicao =
      Campo(this, "DBEditDescricaoCondicao", pnlCategoria, pedido, "DESCRICAO_CONDICAO_PAGAMENTO");
  DBEditDescricaoCondicao->ReadOnly = true;
  DBEdit11 = Campo(this, "DBEdit11", pnlCategoria, pedido, "ID_ESPECIE_COBRANCA");
  B_EspeciePagamento =
      Botao(this, "B_EspeciePagamento", pnlCategoria, "Pesquisar Espécie Cobrança");
  DBEditDescricaoEspecie =
      Campo(this, "DBEditDescricaoEspecie", pnlCategoria, pedido, "DESCRICAO_ESPECIE_COBRANCA");
  DBEditDescricaoEspecie->ReadOnly = true;
  // The return invoice has its own panel for the same reason as the section: field, search button
  // and description appear or disappear together.
  pnlNotaDevolucao = Painel(this, "pnlNotaDevolucao", pnlCategoria);
  DBNotaDevolucao = Campo(this, "DBNotaDevolucao", pnlNotaDevolucao, pedido, "NOTA_DEVOLUCAO");
  b_nota_dev = Botao(this, "b_nota_dev", pnlNotaDevolucao, "Pesquisar Nota de Devolução");
  DBEditDescNotaDev =
      Campo(this, "DBEditDescNotaDev", pnlNotaDevolucao, pedido, "DESC_ENTRADA_DEV");
  DBEditDescNotaDev->ReadOnly = true;
  // Read-only and out of the tab order, so that the Tab key goes from one editable field to the
  // next without stopping here. The same pair of settings is used for the other boxes that are
  // only for display.
  DBEditDescNotaDev->TabStop = false;
  pnlDataEntrega = Painel(this, "pnlDataEntrega", pnlCategoria);
  CheckBox1 = make<TCheckBox>(this, "CheckBox1", pnlDataEntrega);
  CheckBox1->Caption = "Data Entrega";
  // The date is tied to the order record directly, while CheckBox1 above is a plain check box with
  // no column behind it. The two are kept in step by their handlers, so a change to one of these
  // must consider the other.
  RuzaviDBDateTimeEdit1 = make<TcxDBDateEdit>(this, "RuzaviDBDateTimeEdit1", pnlDataEntrega);
  RuzaviDBDateTimeEdit1->bind(pedido, "DATA_ENTREGA");
  // Shows the situation as the list's record carries it. Q_BuscaSituacao returns a column of the
  // same name for a single order, so a change in how the situation is worked out has to keep both
  // in agreement.
  txtSituacaoPedido = Campo(this, "txtSituacaoPedido", pnlCabecalho, pedido, "SITUACAO_PED");
  txtSituacaoPedido->ReadOnly = true;
  txtSituacaoPedido->TabStop = false;
  DBEditCriacao = Campo(this, "DBEditCriacao", pnlCabecalho, pedido, "DATA_CRIACAO");
  DBEditCriacao->ReadOnly = true;
  DBEditCriacao->TabStop = false;
  // What the clerk reads each header field by.
  RotulaCampos(this, {
                         {dbEquipeVenda, "Equipe Venda"},
                         {DBEdit1, "Agente"},
                         {DBEdit4, "Cliente"},
                         {DBEdit3, "Categoria"},
                         {DBEdit9, "Seção"},
                         {DBEdit5, "Tabela Preço"},
                         {DBEdit6, "Condição Pagamento"},
                         {DBEdit11, "Espécie Cobrança"},
                         {DBNotaDevolucao, "Chave Nota Devolução"},
                         {txtSituacaoPedido, "Situação"},
                         {DBEditCriacao, "Criação"},
                     });

  gbSituacaoCliente = make<TGroupBox>(this, "gbSituacaoCliente", this);
  gbSituacaoCliente->Caption = "Situação do Cliente ";
  // Created ahead of the credit lines and kept in a member so that its text can be changed later.
  // The loop below uses it for the fourth line instead of making a second label.
  lblLimitePedido = Rotulo(this, "lblLimitePedido", gbSituacaoCliente, "Limite p/ Pedido");
  pnlColunaCliente = Painel(this, "pnlColunaCliente", gbSituacaoCliente);
  pnlColunaRede = Painel(this, "pnlColunaRede", gbSituacaoCliente);
  // One line per figure; the network column shows its limit per order.
  struct LinhaCredito {
    const char* rotulo;
    const char* campo;
    // Null means that the network has no such figure, and no box is made in its column.
    const char* campoRede;
  };
  // The position in this table has meaning: the loop treats the third line as the balance and the
  // fourth as the limit per order. A line added or moved above these shifts them, and the tests on
  // n must be changed with it. The numbers also go into the component names, so the balance boxes
  // are dbCreditoC3 and dbCreditoR3.
  const LinhaCredito linhas[] = {
      {"Limite Crédito", "VALOR_CREDITO_TOTAL", "VALOR_CREDITO_TOTAL"},
      {"Débito", "VALOR_DEBITO_FINANCEIRO", "VALOR_DEBITO_FINANCEIRO"},
      {"Saldo", "VALOR_DISPONIVEL_EXIBICAO", "VALOR_DISPONIVEL_EXIBICAO"},
      {"Limite p/ Pedido", "VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE"},
      {"Pedidos Pendentes", "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DEBITO_PED_EXIBICAO"},
      {"Tolerância Categ.", "VALOR_TOLERANCIA_CTG", "VALOR_TOLERANCIA_CTG"},
      {"Situação Cliente", "DESCRICAO_SITUACAO", nullptr},
  };
  int n = 0;
  for (const LinhaCredito& l : linhas) {
    ++n;
    // Counting starts at 1, so n is 4 for "Limite p/ Pedido", whose label already exists. The
    // other lines get a label named after their number, such as lblCredito1 for the credit limit.
    TLabel* rotulo = n != 4 ? Rotulo(this, ("lblCredito" + std::to_string(n)).c_str(),
                                     gbSituacaoCliente, l.rotulo)
                            : lblLimitePedido;
    // Makes one display box in the column panel it is given. Despite the likeness of the names,
    // coluna is the panel on the screen and coluna_ the column of the credit query. All the boxes
    // are read-only because the figures come from the credit query and are not entered here.
    auto campo = [&](TPanel* coluna, const std::string& nome, const char* coluna_) {
      auto* e = make<TDBEdit>(this, nome, coluna);
      e->bind(DS_Credito_Cliente, coluna_);
      e->ReadOnly = true;
      e->TabStop = false;
      return e;
    };
    TDBEdit* c = campo(pnlColunaCliente, "dbCreditoC" + std::to_string(n), l.campo);
    if (rotulo) rotulo->FocusControl = c;
    // The network box exists only where the line names a network column; for "Situação Cliente" r
    // stays null, so code added here must test r before using it.
    TDBEdit* r =
        l.campoRede ? campo(pnlColunaRede, "dbCreditoR" + std::to_string(n), l.campoRede) : nullptr;
    // The two balance boxes are the only ones of this table kept in members, since they have to be
    // reached after the screen is built. The third line has a network column, so dbSaldoR is not
    // null either.
    if (n == 3) {
      dbSaldoC = c;
      dbSaldoR = r;
    }
  }
  Rotulo(this, "lblVencimentos", gbSituacaoCliente, "Vencimentos");
  dbVencimentos = make<TDBEdit>(this, "dbVencimentos", gbSituacaoCliente);
  dbVencimentos->bind(DS_Credito_Cliente, "VENCIMENTOS");
  dbVencimentos->ReadOnly = true;
  dbVencimentos->TabStop = false;
  Rotulo(this, "lblMinimoParcela", gbSituacaoCliente, "Mínimo Parcela");
  // Although it stands among the credit figures, this text comes from the order record and not
  // from the credit query, so refreshing the credit alone does not change it.
  dbMinimoParcela =
      Campo(this, "dbMinimoParcela", gbSituacaoCliente, pedido, "DESCR_VALOR_MIN_PARCELA");
  dbMinimoParcela->ReadOnly = true;
  dbMinimoParcela->TabStop = false;
  pnlSituacaoPagamento = Painel(this, "pnlSituacaoPagamento", gbSituacaoCliente);
  Rotulo(this, "lblSituacaoPagamento", pnlSituacaoPagamento, "Situação Pagamento");
  dbSituacaoPagamento =
      Campo(this, "dbSituacaoPagamento", pnlSituacaoPagamento, pedido, "DESCRICAO_CARTAO_SITUACAO");
  dbSituacaoPagamento->ReadOnly = true;
  dbSituacaoPagamento->TabStop = false;
  btnSituacaoPagamento = Botao(this, "btnSituacaoPagamento", pnlSituacaoPagamento,
                               "Consultar Histórico das Transações de Pagamento");
  btnSituacaoPagamento->OnClick = [this](TObject* s) { btnSituacaoPagamentoClick(s); };
  btnAtualizaLimiteCredito =
      Botao(this, "btnAtualizaLimiteCredito", gbSituacaoCliente, "Atualizar Situação do Cliente");
  btnAtualizaLimiteCredito->OnClick = [this](TObject* s) { btnAtualizaLimiteCreditoClick(s); };
  // The maker takes a hint and no caption, so for buttons with a text the caption is set
  // afterwards; the empty argument means no hint.
  B_SolicitaCredito = Botao(this, "B_SolicitaCredito", gbSituacaoCliente, "");
  B_SolicitaCredito->Caption = "Solicitar &Crédito";
  B_SolicitaCredito->OnClick = [this](TObject* s) { B_SolicitaCreditoClick(s); };
  dbObsAtualizacaoLimiteCredito =
      make<TDBMemo>(this, "dbObsAtualizacaoLimiteCredito", gbSituacaoCliente);
  dbObsAtualizacaoLimiteCredito->bind(DS_Credito_Cliente, "OBSERVACAO_ATUALIZACAO");
  dbObsAtualizacaoLimiteCredito->ReadOnly = true;
  pnlLogoAnaliseCredito = Painel(this, "pnlLogoAnaliseCredito", gbSituacaoCliente);
  pnlLogoAnaliseCredito->Color = clWhite;
  // Starts hidden; the panel takes part in the screen only once other code shows it.
  pnlLogoAnaliseCredito->SetVisible(false);
  gbSituacaoSefaz = make<TGroupBox>(this, "gbSituacaoSefaz", this);
  gbSituacaoSefaz->Caption = "Situação Cliente Sefaz";
  // Starts without text, to be filled when the tax registration of the client is known. That
  // registration weighs on the order: with SITUACAO_SINTEGRA equal to 'N' the situation query
  // gives 'Incompleto' for an order that is not cancelled and has not already met the 'Pendente'
  // test.
  lblSituacaoSintegra = Rotulo(this, "lblSituacaoSintegra", gbSituacaoSefaz, "");
  btnHabilitaPedido = Botao(this, "btnHabilitaPedido", gbSituacaoSefaz, "");
  btnHabilitaPedido->Caption = "&Habilitar Pedido";
  btnHabilitaPedido->OnClick = [this](TObject* s) { btnHabilitaPedidoClick(s); };

  // Wiring of the header fields.
  DBEdit4->OnEnter = [this](TObject* s) { DBEdit4Enter(s); };
  // From here on each code field is checked as it is left, and its button opens the matching
  // search. Both ways end in the same column of the order record, so a rule added to the exit of a
  // field usually has to hold for the search as well.
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  B_Cliente->OnClick = [this](TObject* s) { B_ClienteClick(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  b_representante->OnClick = [this](TObject* s) { b_representanteClick(s); };
  dbEquipeVenda->OnExit = [this](TObject* s) { dbEquipeVendaExit(s); };
  b_EquipeVenda->OnClick = [this](TObject* s) { b_EquipeVendaClick(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  B_Categoria->OnClick = [this](TObject* s) { B_CategoriaClick(s); };
  DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
  b_secao->OnClick = [this](TObject* s) { b_secaoClick(s); };
  DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  B_TabelaPreco->OnClick = [this](TObject* s) { B_TabelaPrecoClick(s); };
  DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
  B_CondicaoPagamento->OnClick = [this](TObject* s) { B_CondicaoPagamentoClick(s); };
  DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
  B_EspeciePagamento->OnClick = [this](TObject* s) { B_EspeciePagamentoClick(s); };
  DBNotaDevolucao->OnExit = [this](TObject* s) { DBNotaDevolucaoExit(s); };
  DBNotaDevolucao->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) {
    DBNotaDevolucaoKeyDown(s, Key, Shift);
  };
  b_nota_dev->OnClick = [this](TObject* s) { b_nota_devClick(s); };
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  RuzaviDBDateTimeEdit1->OnEnter = [this](TObject* s) { RuzaviDBDateTimeEdit1Enter(s); };
  // The exit handler runs first, so a date it changes itself is also seen by the comparison that
  // follows. The change handler is then called only when the field differs from
  // dataEntregaAoEntrar_; passing through the field without altering the date triggers nothing,
  // and a new date triggers it once and not at each key.
  RuzaviDBDateTimeEdit1->OnExit = [this](TObject* s) {
    RuzaviDBDateTimeEdit1Exit(s);
    // The field takes the typed date as the editor is left: that is its change.
    if (MainTable->FieldByName("DATA_ENTREGA")->AsVariant() != dataEntregaAoEntrar_)
      RuzaviDBDateTimeEdit1PropertiesChange(s);
  };
  // The client, agent and sales team fields have key handlers of their own and are therefore left
  // out of the loop below, which would replace these handlers.
  DBEdit4->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) {
    DBEdit4KeyDown(s, Key, Shift);
  };
  DBEdit1->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) {
    DBEdit1KeyDown(s, Key, Shift);
  };
  dbEquipeVenda->OnKeyDown = [this](TObject* s, Word& Key, TShiftState Shift) {
    dbEquipeVendaKeyDown(s, Key, Shift);
  };
  // The first pair is written with its type so that the compiler can deduce the type of the whole
  // list; the others follow it. Giving another field the plain F3 search takes one more pair here,
  // provided that no other key handler is meant for it, since a field holds a single OnKeyDown.
  for (auto [campo, botao] : {std::pair{DBEdit3, B_Categoria},
                              {DBEdit9, b_secao},
                              {DBEdit5, B_TabelaPreco},
                              {DBEdit6, B_CondicaoPagamento},
                              {DBEdit11, B_EspeciePagamento}}) {
    // The button is copied to a plain variable because a name from a structured binding cannot be
    // captured portably by a lambda. The capture is by value: the loop variables are gone when the
    // key is pressed, while the button itself lives on.
    TSpeedButton* b = botao;
    // F3 opens the field's search.
    campo->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      // 114 is the key code of F3. The button's state is tested so that the key obeys the same
      // lock as the mouse: where HabilitaCampoBotao has disabled the button, F3 does nothing.
      // Going through Click runs whatever handler the button has at that moment.
      if (Key == 114 && b->Enabled()) b->Click();
    };
  }
  // Names the agent's field as the first one, although the sales team's field is created before
  // it.
  FirstTabField = DBEdit1;
}

// Builds the tabs and then the observation boxes below them. Like the header it accepts a missing
// list screen and then works with null sources. The grid needs DSQ_Item_Pedido, and the popup menu
// needs the buttons, so the menu part must stay after the buttons it refers to.
void TF_DigitacaoPedidoDetalhe::MontaAbas() {
  TF_DigitacaoPedido* lista = Lista();
  TDataSource* pedido = lista ? lista->DS_MainTable : nullptr;
  // Observations live in a separate record of the list with its own source. Editing a memo
  // therefore puts that dataset in edit state and not the order's, and saving has to deal with
  // both.
  TDataSource* obs = lista ? lista->DS_Observacoes : nullptr;
  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  // Makes one page of PageControl1 and returns it; pages stand in the order in which they are
  // made, so moving a line below moves the tab on the screen.
  auto aba = [this](const char* nome, const char* titulo) {
    auto* t = make<TTabSheet>(this, nome, PageControl1);
    t->Caption = titulo;
    return t;
  };
  tabProdutos = aba("tabProdutos", "&Produtos");
  tabDescontos = aba("tabDescontos", "&Descontos");
  tabEntrega = aba("tabEntrega", "&Entrega");
  tabFretes = aba("tabFretes", "&Fretes");
  Tab_Exp = aba("Tab_Exp", "E&xportação");
  tabRemessa = aba("tabRemessa", "Remessa por Conta e Ordem");
  tabDistribuicaoRede = aba("tabDistribuicaoRede", "Distribuição Rede");
  tabComissao = aba("tabComissao", "Comissão");
  PageControl1->SetActivePage(tabProdutos);

  // "&Produtos"
  cxGridItens = make<TcxGrid>(this, "cxGridItens", tabProdutos);
  // The view is a component apart from the grid: it holds the columns and the data, and becomes
  // visible only when AddLevel attaches it to the grid.
  cxGridItensDBTV = make<TcxGridDBTableView>(this, "cxGridItensDBTV");
  cxGridItensDBTV->DataController.SetDataSource(DSQ_Item_Pedido);
  // The item's key identifies a row, so it must be unique in the query. The joins of the item
  // query go by the keys of the other tables and keep one row per item; a new join that multiplied
  // rows would break this.
  cxGridItensDBTV->DataController.KeyFieldNames = "SEQUENCIAL_ITEM_PEDIDO";
  cxGridItens->AddLevel(cxGridItensDBTV);
  struct Coluna {
    const char* campo;
    const char* titulo;
  };
  // The first entry carries its type so that the list can be deduced. The order is that of the
  // columns on the screen. "Nº Itens" and "Quantidade" are easily confused: the first can be a
  // fraction, the second is never shown below 1 for an item sold by weight and not yet shipped.
  for (const Coluna& c : {Coluna{"CODIGO_PRODUTO", "Produto"},
                          {"NOME", "Descrição"},
                          {"DATA_VALIDADE", "Validade"},
                          {"QUANTIDADE_ITEM_FATOR", "Nº Itens"},
                          {"QUANTIDADE_ITEM", "Quantidade"},
                          {"PESO_ITEM", "Peso"},
                          {"TIPO_UNIDADE_MEDIDA", "Und"},
                          {"VALOR_UNITARIO", "Unitário"},
                          {"PRECO_MINIMO", "Preço Mínimo"},
                          {"VALOR_TOTAL", "Total"},
                          {"QUANTIDADE_ORIGINAL", "Qtde Original"},
                          {"QUANTIDADE_EXPEDIDO", "Unidade"},
                          {"NUMERO_TABELA", "Código"},
                          {"DESCRICAO_TABELA", "Tabela de Preço"}}) {
    TcxGridDBColumn* col = cxGridItensDBTV->CreateColumn();
    col->Caption = c.titulo;
    col->DataBinding.FieldName = c.campo;
    // Cells cannot be typed in; items change through the buttons, so that the checks made there
    // are not skipped.
    col->Options.Editing = false;
  }
  // These three columns are created and then hidden, so they can be shown later without rebuilding
  // the grid. The lookup goes by field name and its result is used at once, so a name changed in
  // the list above must be changed here too.
  cxGridItensDBTV->GetColumnByFieldName("QUANTIDADE_ITEM_FATOR")->Visible = false;
  cxGridItensDBTV->GetColumnByFieldName("PRECO_MINIMO")->Visible = false;
  cxGridItensDBTV->GetColumnByFieldName("QUANTIDADE_EXPEDIDO")->Visible = false;
  cxGridItensDBTV->OptionsView.Footer = true;
  // The grid adds up these columns over the rows it holds, without looking at ROTULO. The query's
  // VALOR_TOTAL_GERAL_PEDIDO and TOTAL_QUANTIDADE_ITEM skip cancelled items, so use those and not
  // the footer where the figure of the order is needed. Weights and original quantities show three
  // decimals, money two.
  cxGridItensDBTV->DataController.FooterSummaryItems = {
      {"PESO_ITEM", skSum, "###,##0.000"},
      {"VALOR_TOTAL", skSum, "###,##0.00"},
      {"QUANTIDADE_ITEM", skSum, "###,##0"},
      {"QUANTIDADE_ORIGINAL", skSum, "###,##0.000"},
      {"QUANTIDADE_ITEM_FATOR", skSum, ",##0"}};
  cxGridItensDBTV->OnCustomDrawCell =
      [this](TcxGridDBTableView* v, int linha, TcxGridDBColumn* coluna, TcxCellStyle& estilo,
             bool& feito) { cxGridItensDBTVCustomDrawCell(v, linha, coluna, estilo, feito); };
  // A double click does the same as the change button, by calling its handler directly. Conditions
  // for changing an item therefore belong in B_AlteraClick, where both ways pass.
  cxGridItensDBTV->OnDblClick = [this](TObject* s) { B_AlteraClick(s); };
  // Over a "Nº Itens" cell the hint explains the column, once per row.
  cxHintStyleController1 = make<TcxHintStyleController>(this, "cxHintStyleController1");
  // linhaDicaItens holds the row whose hint is on display, or -1 for none. Moving within the cell
  // of row 2 finds 2 stored and leaves the hint alone; moving to row 3 shows it again at the new
  // place; any other column or an empty area hides it and sets -1. The cell test comes first
  // because the column of the hit is only read for a cell. As the column starts hidden, the hint
  // appears only after it has been made visible.
  cxGridItensDBTV->OnMouseMove = [this](TObject*, TShiftState, int X, int Y) {
    TcxGridHitTest hit = cxGridItensDBTV->GetHitTest(X, Y);
    if (!hit.IsCell || hit.Item->DataBinding.FieldName != "QUANTIDADE_ITEM_FATOR") {
      linhaDicaItens = -1;
      cxHintStyleController1->HideHint();
    } else if (hit.RowIndex != linhaDicaItens) {
      linhaDicaItens = hit.RowIndex;
      cxHintStyleController1->ShowHint(
          X, Y, "", "Base de calculo para variação de preços por unidade vendida");
    }
  };
  // Without this the stored row would survive the mouse leaving the grid, and coming back to the
  // same row would show no hint.
  cxGridItensDBTV->OnMouseLeave = [this](TObject*) {
    linhaDicaItens = -1;
    cxHintStyleController1->HideHint();
  };
  Panel2 = Painel(this, "Panel2", tabProdutos);
  B_Adiciona = Botao(this, "B_Adiciona", Panel2, "Inclui Itens Pedido");
  B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  B_Altera = Botao(this, "B_Altera", Panel2, "Altera Itens Pedido");
  B_Altera->OnClick = [this](TObject* s) { B_AlteraClick(s); };
  B_Exclui = Botao(this, "B_Exclui", Panel2, "Exclui Itens Pedido");
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  btnListaCortesProdutos =
      Botao(this, "btnListaCortesProdutos", Panel2, "Lista de Cortes de Produtos");
  btnCortarProdutoPedido =
      Botao(this, "btnCortarProdutoPedido", Panel2, "Cortar Produto do Pedido");
  btnListaCortesProdutos->OnClick = [this](TObject* s) { btnListaCortesProdutosClick(s); };
  btnCortarProdutoPedido->OnClick = [this](TObject* s) { btnCortarProdutoPedidoClick(s); };
  btnLiberarPrecoVenda = Botao(this, "btnLiberarPrecoVenda", Panel2, "Liberar Preço de Venda");
  btnLiberarPrecoVenda->OnClick = [this](TObject* s) { btnLiberarPrecoVendaClick(s); };
  pnlMensagemGrid = Painel(this, "pnlMensagemGrid", tabProdutos);
  pnlMensagemGrid->Caption = "* Preço unitário venda menor que o preço mínimo permitido";
  // Explains the asterisk used for prices under the minimum, and stays hidden until there is
  // something to explain.
  pnlMensagemGrid->SetVisible(false);
  gbQuantidadePrevista = make<TGroupBox>(this, "gbQuantidadePrevista", tabProdutos);
  gbQuantidadePrevista->Caption = "Quantidade Negociada Por Pedido (Mix de Produtos)";
  // The agreed quantity is a column of the order and not of an item. It is handled both when the
  // field is left and when the calculate button is pressed.
  edtQuantidadePrevista =
      Campo(this, "edtQuantidadePrevista", gbQuantidadePrevista, pedido, "QUANTIDADE_PREVISTA");
  edtQuantidadePrevista->OnExit = [this](TObject* s) { edtQuantidadePrevistaExit(s); };
  btnCalcular = Botao(this, "btnCalcular", gbQuantidadePrevista, "");
  btnCalcular->Caption = "&Calcular";
  btnCalcular->OnClick = [this](TObject* s) { btnCalcularClick(s); };
  ckbDistribuicaoRede = make<TCheckBox>(this, "ckbDistribuicaoRede", tabProdutos);
  ckbDistribuicaoRede->Caption = "Distribuição Rede";
  ckbDistribuicaoRede->OnClick = [this](TObject* s) { ckbDistribuicaoRedeClick(s); };
  MontaGradeDistribuicao();
  gbAdicionaItensBO = make<TGroupBox>(this, "gbAdicionaItensBO", tabProdutos);
  // The whole group starts hidden. Its visibility, and not that of its two buttons, decides
  // whether the two matching menu entries appear in AjustaPopupItens.
  gbAdicionaItensBO->SetVisible(false);
  B_AdicionaItens = Botao(this, "B_AdicionaItens", gbAdicionaItensBO, "");
  B_AdicionaItens->Caption = "Inclui Produto do Boletim de Ocorrência";
  B_AdicionaItens->OnClick = [this](TObject* s) { B_AdicionaItensClick(s); };
  b_Composicao = Botao(this, "b_Composicao", gbAdicionaItensBO, "");
  b_Composicao->Caption = "Inclui Produto Composição";
  b_Composicao->OnClick = [this](TObject* s) { b_ComposicaoClick(s); };
  PopupItens = make<TPopupMenu>(this, "PopupItens");
  cxGridItens->PopupMenu = PopupItens;
  // Pairs the member that will receive each menu item with the button it stands for. The buttons
  // are copied as they are now, so this table must come after all four have been created; built
  // earlier it would hold null pointers.
  const std::pair<TMenuItem**, TSpeedButton*> entradas[] = {
      {&ListaCortesProdutos1, btnListaCortesProdutos},
      {&CortarProdutoPedido1, btnCortarProdutoPedido},
      {&IncluirProdutoBoletim1, B_AdicionaItens},
      {&IncluirProdutoComposicao1, b_Composicao}};
  // Names, captions and the pairs above are matched by position. A new entry needs a line in all
  // three, a higher limit in the loop, and its visible and enabled state in AjustaPopupItens.
  const char* nomes[] = {"ListaCortesProdutos1", "CortarProdutoPedido1", "IncluirProdutoBoletim1",
                         "IncluirProdutoComposicao1"};
  const char* legendas[] = {"Lista de Cortes de Produtos", "Cortar Produto do Pedido",
                            "Incluir Produto do Boletim Ocorrência", "Incluir Produto Composição"};
  for (int i = 0; i < 4; ++i) {
    // The menu action keeps its own copy of the button pointer, because the table is a local that
    // ends with this method. The entry presses the button and so always shares its handler, even
    // if that handler is replaced later.
    TSpeedButton* botao = entradas[i].second;
    *entradas[i].first = ItemMenu(this, PopupItens, nomes[i], legendas[i], "",
                                  [botao](TObject*) { botao->Click(); });
  }
  Q_boletim_ocorrencia_dev_item =
      QueryDaTela(this, "Q_boletim_ocorrencia_dev_item", kSqlBoletimItens);
  Q_Composicao = QueryDaTela(this, "Q_Composicao", kSqlComposicao);
  // Works out how much of a product may still be invoiced again for a bulletin, an order and a
  // destination client. It returns no rows: the quantity, the weight and the gross weight are read
  // from the three output parameters after the call. The names must be those of the package's
  // procedure.
  spQuantidadeRefaturar = make<TStoredProc>(this, "spQuantidadeRefaturar");
  spQuantidadeRefaturar->DatabaseName = "Data_Base";
  spQuantidadeRefaturar->StoredProcName =
      "VORTA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO.QUANTIDADEREFATURAMENTO";
  for (const char* entrada : {"p_id_boletim_ocorrencia", "p_sequencial_produto",
                              "p_sequencial_pedido_refatura", "p_cliente_destino"})
    spQuantidadeRefaturar->Params.CreateParam(ftFloat, entrada, ptInput);
  for (const char* saida :
       {"p_quantidade_refaturar", "p_peso_refaturar", "p_qtde_peso_bruto_refatura"})
    spQuantidadeRefaturar->Params.CreateParam(ftFloat, saida, ptOutput);

  // "&Descontos"
  auto desconto = [&](const char* rotulo, const char* texto, const char* edit, const char* campo,
                      const char* pct, TLabel*& l, TDBEdit*& e, TLabel*& p) {
    // Makes the label, the edit and the percent sign of one discount and stores them in the
    // members passed by reference, so the three can later be shown or locked together.
    l = Rotulo(this, rotulo, tabDescontos, texto);
    e = Campo(this, edit, tabDescontos, pedido, campo);
    p = Rotulo(this, pct, tabDescontos, "%");
  };
  desconto("Label14", "Desconto Promocional", "DBEdit2", "DESCONTO_PROMOCIONAL", "Label14p",
           Label14, DBEdit2, Label14p);
  // The special discount also affects the condition of the order: at 100, with situation F,
  // kSqlBuscaSituacao gives 'FATURADO' even when no outgoing invoice exists. A change to the
  // meaning of this column must take that query into account.
  desconto("Label15", "Desconto Especial", "DBEdit7", "DESCONTO_ESPECIAL", "Label15p", Label15,
           DBEdit7, Label15p);
  desconto("Label16", "Desconto Financeiro", "DBEdit8", "DESCONTO_DUPLICATA", "Label16p", Label16,
           DBEdit8, Label16p);
  Label34 = Rotulo(this, "Label34", tabDescontos, "* Desconto referênte ao Suframa");
  Label34->SetVisible(false);

  // "&Entrega", "&Fretes", "E&xportação", "Remessa por Conta e Ordem"
  pnlOrdemCarregamento = Painel(this, "pnlOrdemCarregamento", tabEntrega);
  Campo(this, "DBEditOrdemCarregamento", pnlOrdemCarregamento, pedido, "ORDEM_CARREGAMENTO");
  DBEdit12 = Campo(this, "DBEdit12", tabEntrega, pedido, "PEDIDO_CLIENTE");
  // Keeps the clerk from typing more than 15 characters of the client's order number; values
  // written to the field by code do not pass through this limit.
  DBEdit12->MaxLength = 15;
  DBEdit12->OnExit = [this](TObject* s) { DBEdit12Exit(s); };
  DBEditFilialCliente = Campo(this, "DBEditFilialCliente", tabEntrega, pedido, "OBS_CONT");
  pnlNumeroReservado = Painel(this, "pnlNumeroReservado", tabEntrega);
  Campo(this, "DBEditNumeroReservado", pnlNumeroReservado, pedido, "NUMERO_RESERVADO_NOTA");
  Campo(this, "DBEditSerieReservada", pnlNumeroReservado, pedido, "SERIE_RESERVADO_NOTA");
  pgcEntrega = make<TPageControl>(this, "pgcEntrega", tabEntrega);
  tabLocal = make<TTabSheet>(this, "tabLocal", pgcEntrega);
  tabLocal->Caption = "Local";
  tabHistoricoReentrega = make<TTabSheet>(this, "tabHistoricoReentrega", pgcEntrega);
  tabHistoricoReentrega->Caption = "Histórico Reentrega";
  // The history page exists from the start but its tab stays out of sight until it is switched on,
  // which leaves the location page as the only one that can be chosen.
  tabHistoricoReentrega->TabVisible = false;
  pgcEntrega->SetActivePage(tabLocal);
  // These two boxes are plain and have no column behind them. Their state is not loaded or saved
  // with the order by itself; code has to set it from the record and act on it.
  check_enderecoprincipal = make<TCheckBox>(this, "check_enderecoprincipal", tabLocal);
  check_enderecoprincipal->Caption = "Endereço Principal";
  check_outro = make<TCheckBox>(this, "check_outro", tabLocal);
  check_outro->Caption = "Outro";
  DBEditValorFrete = Campo(this, "DBEditValorFrete", tabFretes, pedido, "VALOR_FRETE");
  cxDBCheckBox1 = make<TcxDBCheckBox>(this, "cxDBCheckBox1", tabFretes);
  cxDBCheckBox1->Caption = "Cobrar Frete do Cliente";
  cxDBCheckBox1->bind(pedido, "COBRAR_FRETE_VENDA");
  // The name of the handler speaks of a change, but it is the click that calls it.
  cxDBCheckBox1->OnClick = [this](TObject* s) { cxDBCheckBox1PropertiesChange(s); };
  // Rows marked PADRAO come first, each group sorted by code: with the client on 2 and the
  // company's default 0 the list starts 0, 2, then 1. The client's own modality is excluded from
  // the first part and added by the second, so it appears once, and only its row carries the
  // client's COBRAR_FRETE_VENDA; the others have 0. A missing invoice version counts as '0' and
  // hides modalities 3 and 4. Both the company and the client must be bound.
  Q_ModalidadePadrao = QueryDaTela(this, "Q_ModalidadePadrao", kSqlModalidadePadrao);
  DS_ModalidadePadrao = FonteDe(this, "DS_ModalidadePadrao", Q_ModalidadePadrao);
  // Two datasets meet here: the chosen code is stored in the order record, while the choices come
  // from Q_ModalidadePadrao. A code that is not in the list, such as 3 under an older invoice
  // layout, stays in the order but has no text to show. OnCloseUp also fires when the list is
  // closed without a new choice, so its handler cannot assume a change.
  dblkModalidadeFrete = make<TDBLookupComboBox>(this, "dblkModalidadeFrete", tabFretes);
  dblkModalidadeFrete->bind(pedido, "CODIGO_MODALIDADE_FRETE");
  dblkModalidadeFrete->ListSource = DS_ModalidadePadrao;
  dblkModalidadeFrete->KeyField = "CODIGO_MODALIDADE_FRETE";
  dblkModalidadeFrete->ListField = "DESC_MODALIDADE";
  dblkModalidadeFrete->OnCloseUp = [this](TObject* s) { dblkModalidadeFreteCloseUp(s); };
  DBEdit14 = Campo(this, "DBEdit14", Tab_Exp, pedido, "SEQUENCIAL_PORTO");
  DBEdit15 = Campo(this, "DBEdit15", tabRemessa, pedido, "CODIGO_CLIENTE_REMESSA");
  RotulaCampos(this, {{DBEdit12, "Pedido Cliente"},
                      {DBEditFilialCliente, "Filial Cliente"},
                      {DBEditValorFrete, "Valor do Frete "},
                      {dblkModalidadeFrete, "Modalidade Frete"},
                      {DBEdit14, "Porto Origem"},
                      {DBEdit15, "Cliente Nota Remessa"}});
  CriaEntregaRemessa();

  // Observations, bound to the list's observation record.
  pnlObservacoes = Painel(this, "pnlObservacoes", this);
  pnlObservacoes->Width = 800;
  // Makes a titled box with its memo and stores both in the members given by reference. The memo
  // is tied to the observation record and not to the order.
  auto obsBox = [&](const char* nome, const char* titulo, const char* memo, const char* campo,
                    TGroupBox*& g, TDBMemo*& m) {
    g = make<TGroupBox>(this, nome, pnlObservacoes);
    g->Caption = titulo;
    m = make<TDBMemo>(this, memo, g);
    m->bind(obs, campo);
  };
  obsBox("gbObsPedido", "Observações do Pedido", "memoObsPedido", "OBSERVACAO_PEDIDO", gbObsPedido,
         memoObsPedido);
  obsBox("gbObsCorpoNota", "Observações do Corpo da Nota", "memoObsCorpoNota",
         "OBSERVACAO_CORPO_NOTA", gbObsCorpoNota, memoObsCorpoNota);
  // The column names do not follow the captions: the dispatch notes are in plain OBSERVACAO and
  // the invoicing notes in OBSERVACAO_NOTA, which is easily taken for the text of the invoice body
  // kept in OBSERVACAO_CORPO_NOTA.
  obsBox("gbObsExpedicao", "Observações de Expedição", "memoObsExpedicao", "OBSERVACAO",
         gbObsExpedicao, memoObsExpedicao);
  obsBox("gbObsFaturamento", "Observações Faturamento", "memoObsFaturamento", "OBSERVACAO_NOTA",
         gbObsFaturamento, memoObsFaturamento);
}

// Only hands the form over to the routine of the cut list, which finds the order and its items
// through it. The menu entry arrives here too, by way of the button.
void TF_DigitacaoPedidoDetalhe::btnListaCortesProdutosClick(TObject*) {
  ListaCortesDoPedido(*this);
}

void TF_DigitacaoPedidoDetalhe::btnCortarProdutoPedidoClick(TObject*) {
  CortaProdutoDoPedido(*this);
}

// Copies the state of the buttons to the menu entries, so it has to run again after any change to
// the buttons or to the bulletin group; the menu does not follow by itself.
void TF_DigitacaoPedidoDetalhe::AjustaPopupItens() {
  const bool boletimVisivel = gbAdicionaItensBO->Visible();
  const bool boletimHabilitado = gbAdicionaItensBO->Enabled();
  ListaCortesProdutos1->Visible = btnListaCortesProdutos->Visible();
  ListaCortesProdutos1->Enabled = btnListaCortesProdutos->Enabled();
  CortarProdutoPedido1->Visible = btnCortarProdutoPedido->Visible();
  CortarProdutoPedido1->Enabled = btnCortarProdutoPedido->Enabled();
  IncluirProdutoBoletim1->Visible = boletimVisivel;
  // Both states are needed because disabling a group leaves the Enabled property of its buttons
  // unchanged. With the group enabled and the button disabled the entry is seen but greyed; with
  // the group disabled it is greyed whatever the button says.
  IncluirProdutoBoletim1->Enabled = boletimHabilitado && B_AdicionaItens->Enabled();
  IncluirProdutoComposicao1->Visible = boletimVisivel;
  IncluirProdutoComposicao1->Enabled = boletimHabilitado && b_Composicao->Enabled();
}

}  // namespace vorta
