/*
 * Turns the load of a romaneio into outgoing notes: the clerk generates a note header, then adds
 * pending products to it through a detail dialog. The romaneio is the current row of the billing
 * screen; its DISTRIBUIR field, when C, switches the work from order items to product totals over
 * the whole romaneio. The member nota_saida, 0 for none, ties the item query, totals and weights
 * to one note. CarregaProduto fills an item and leaves Q_Produto open for Q_Item_SaidaBeforePost,
 * which checks it and picks lots. Closing compares notes with orders and may undo the invoicing or
 * keep the form open.
 */
#include "invoicing/U_Gera_Nota_Saida.h"

#include <cmath>

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Gera_Nota_Saida_Produto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_Gera_Nota_Saida* F_Gera_Nota_Saida = nullptr;

namespace {

// The products still to invoice, with what the romaneio's notes already hold
// of each: by order item, or per product of the whole romaneio when it is
// distributed.
const char* const kPendentesPorPedido = R"sql(
SELECT X.*, SUM(X.QUANTIDADE) OVER () TOTAL_PECAS
  FROM (SELECT IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO,
               IP.QUANTIDADE_EXPEDIDO -
               NVL((SELECT SUM(I.QUANTIDADE)
                      FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_MAT.NOTA_SAIDA N
                     WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
                       AND N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
                       AND I.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO), 0) QUANTIDADE,
               IP.VALOR_UNITARIO VALOR, IP.DESCONTO,
               PR.CODIGO_UNIDADE_MEDIDA TIPO_UNIDADE_MEDIDA, PR.CODIGO_PRODUTO,
               PR.DESCRICAO NOME, PR.SEQUENCIAL_LINHA, PR.ESPECIE_VOLUME, PR.MARCA,
               IP.QUANTIDADE_PESO PESO,
               DECODE(IP.TIPO_UNIDADE_MEDIDA, 'U',
                      ROUND(IP.QUANTIDADE_EXPEDIDO * PR.PESO_BRUTO * IP.VALOR_UNITARIO, 2),
                      ROUND(IP.QUANTIDADE_EXPEDIDO * IP.VALOR_UNITARIO, 2)) VALOR_TOTAL
          FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR
         WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
           AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
           AND IP.SEQUENCIAL_ITEM_PEDIDO > 0
           AND PD.SEQUENCIAL_ROMANEIO = :sequencial_romaneio) X
 WHERE X.QUANTIDADE <> 0
 ORDER BY X.NOME
)sql";

// One row per product, summed over the orders of the romaneio. If two orders shipped 10 and 5 of a
// product and the notes already hold 6, the row shows 15 - 6 = 9, and at 0 the product leaves the
// list. Order item, price and discount come out as 0 because a summed row belongs to no single
// order item. The column names match kPendentesPorPedido, so the grid and the code can read either
// result.
const char* const kPendentesPorRomaneio = R"sql(
SELECT X.*, SUM(X.QUANTIDADE) OVER () TOTAL_PECAS
  FROM (SELECT 0 SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO,
               SUM(IP.QUANTIDADE_EXPEDIDO) -
               NVL((SELECT SUM(I.QUANTIDADE)
                      FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_MAT.NOTA_SAIDA N
                     WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
                       AND N.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
                       AND I.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO), 0) QUANTIDADE,
               0 VALOR, 0 DESCONTO, PR.CODIGO_UNIDADE_MEDIDA TIPO_UNIDADE_MEDIDA,
               PR.CODIGO_PRODUTO, PR.DESCRICAO NOME, PR.SEQUENCIAL_LINHA, PR.ESPECIE_VOLUME,
               PR.MARCA, SUM(IP.QUANTIDADE_PESO) PESO, 0 VALOR_TOTAL
          FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR
         WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
           AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
           AND PD.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
         GROUP BY IP.SEQUENCIAL_PRODUTO, PR.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_PRODUTO,
                  PR.DESCRICAO, PR.SEQUENCIAL_LINHA, PR.ESPECIE_VOLUME, PR.MARCA) X
 WHERE X.QUANTIDADE <> 0
 ORDER BY X.NOME
)sql";

// The note's items; an item's value is its unit price less the discount, by
// the unit or by the weight.
const char* const kItemSaida = R"sql(
SELECT I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO,
       I.QUANTIDADE, I.VALOR_UNITARIO, I.TIPO_UNIDADE_MEDIDA, I.DESCONTO, I.PESO,
       I.VALOR_UNITARIO_PAUTA, I.CODIGO_SITUACAO_TRIBUTARIA,
       I.CODIGO_NATUREZA_OPERACAO, P.CODIGO_PRODUTO,
       P.DESCRICAO DESCRICAO_PRODUTO, P.ESPECIE_VOLUME, P.MARCA,
       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'Unidade', 'Peso') DESCRICAO_TIPO_UNIDADE,
       DECODE(I.TIPO_UNIDADE_MEDIDA,
              'U', ROUND(I.QUANTIDADE *
                         (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2),
              ROUND(I.PESO * (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2))
         VALOR_TOTAL,
       SUM(I.QUANTIDADE) OVER () TOTAL_PECAS,
       SUM(DECODE(I.TIPO_UNIDADE_MEDIDA,
                  'U', ROUND(I.QUANTIDADE *
                             (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2),
                  ROUND(I.PESO *
                        (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2)))
         OVER () VALOR_TOTAL_GERAL,
       SUM(I.PESO) OVER () PESO_TOTAL_GERAL
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND I.SEQUENCIAL_NOTA_SAIDA = :nota_saida
 ORDER BY I.ID_ITEM_SAIDA_PRODUTO
)sql";

// Rounds per item before summing, as the item query does, so the note's total agrees with the
// lines on screen. For 3 units at 10.00 with 5 % discount the line is 3 * 9.50 = 28.50. An item
// typed U counts by quantity and the others by weight. The outer NVL and the lack of a GROUP BY
// guarantee one row, with zeros for a note without items.
const char* const kTotaisGeraNotaSaida = R"sql(
SELECT NVL(SUM(DECODE(I.TIPO_UNIDADE_MEDIDA,
                      'U', ROUND(I.QUANTIDADE *
                                 (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100),
                                 2),
                      ROUND(I.PESO *
                            (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100),
                            2))), 0) TOTAL_PRODUTOS,
       NVL((SELECT SUM(D.valor) FROM VORTA_MAT.Nota_Saida_Desconto D
             WHERE D.sequencial_nota_saida = :sequencial_nota_saida), 0) TOTAL_DESCONTOS
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
)sql";

// The customers of the romaneio's agents: those handed over in key 0 when it
// is distributed, else the first order's agent, written into the text (the
// search binds only what the clerk types); never what is typed.
const char* const kPesquisaClientesDistribuidos = R"sql(
SELECT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social",
       E.CPF_CNPJ "CNPJ"
  FROM VORTA_VEN.ENTIDADE E
 WHERE EXISTS (SELECT 1 FROM VORTA_FIN.CLIENTE C, VORTA_FIN.CLIENTE_REPRESENTANTE CR
                WHERE C.ID_ENTIDADE = E.ID_ENTIDADE
                  AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
                  AND CR.CODIGO_REPRESENTANTE IN
                      (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0))
 ORDER BY E.FANTASIA
)sql";

const char* const kPesquisaClientesDoAgente = R"sql(
SELECT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social",
       E.CPF_CNPJ "CNPJ"
  FROM VORTA_VEN.ENTIDADE E
 WHERE EXISTS (SELECT 1 FROM VORTA_FIN.CLIENTE C, VORTA_FIN.CLIENTE_REPRESENTANTE CR
                WHERE C.ID_ENTIDADE = E.ID_ENTIDADE
                  AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
                  AND CR.CODIGO_REPRESENTANTE IN (:CODIGO_REPRESENTANTE))
 ORDER BY E.FANTASIA
)sql";

// The free lots of the order item, or of the product across the romaneio's
// orders, in the order they were weighed.
const char* const kLotesDoItem = R"sql(
SELECT L.ID_ITEM_PEDIDO_LOTE, L.PESO, L.PESO_EMBALAGEM
  FROM VORTA_VEN.ITEM_PEDIDO_LOTE L
 WHERE L.DISTRIBUIDO = 0
   AND L.ID_ITEM_SAIDA_PRODUTO IS NULL
   AND L.SEQUENCIAL_ITEM_PEDIDO = :CHAVE AND :SEQUENCIAL_ROMANEIO IS NOT NULL
 ORDER BY L.ID_ITEM_PEDIDO_LOTE
)sql";

// Takes the same two binds as kLotesDoItem so that SelecionaLotes can run either text. CHAVE is a
// product here and an order item there, and the romaneio limits the lots here, while the other
// text only tests it for null to keep the bind in use.
const char* const kLotesDoRomaneio = R"sql(
SELECT L.ID_ITEM_PEDIDO_LOTE, L.PESO, L.PESO_EMBALAGEM
  FROM VORTA_VEN.ITEM_PEDIDO_LOTE L
 WHERE L.DISTRIBUIDO = 0
   AND L.ID_ITEM_SAIDA_PRODUTO IS NULL
   AND L.SEQUENCIAL_PRODUTO = :CHAVE
   AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD
                WHERE IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO
                  AND PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
                  AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)
 ORDER BY L.ID_ITEM_PEDIDO_LOTE
)sql";

const char* const kAtualizaTotais = R"sql(
 update vorta_mat.nota_saida
    set valor_total = :valor_total, total_produtos = :total_produtos
  where sequencial_nota_saida = :sequencial_nota_saida
)sql";

const char* const kAtualizaPesos = R"sql(
 update vorta_mat.nota_saida
    set peso_liquido = :peso_liquido, peso_bruto = :peso_bruto
  where sequencial_nota_saida = :sequencial_nota_saida
)sql";

// The block commits its own work at once, whatever transaction is open.
const char* const kInsereNotaGeraNotaSaida = R"sql(
BEGIN
  INSERT INTO VORTA_MAT.NOTA_SAIDA
    (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ESPECIE, SERIE,
     DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, QUANTIDADE_VOLUMES,
     ESPECIE_VOLUMES, MARCA, SITUACAO, SEQUENCIAL_ROMANEIO, PESO_BRUTO, PESO_LIQUIDO,
     CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, FRETE,
     SEQUENCIAL_CATEGORIA_PEDIDO)
  VALUES
    (:SEQUENCIAL_NOTA_SAIDA, :NOTA_SAIDA, :SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA, :ESPECIE,
     :SERIE, TRUNC(:DATA_SAIDA), TRUNC(:DATA_EMISSAO), 0, 0, 0, :ESPECIE_VOLUMES, :MARCA,
     'G', :SEQUENCIAL_ROMANEIO, 0, 0, :CODIGO_CLIENTE, :SEQUENCIAL_TRANSPORTADORA, 'C', 0,
     :SEQUENCIAL_CATEGORIA_PEDIDO);
  COMMIT;
END;
)sql";

// The weights of the lots the note's items hold.
const char* const kPesosDaNota = R"sql(
SELECT NVL(SUM(L.PESO), 0) BRUTO, NVL(SUM(L.PESO_EMBALAGEM), 0) EMBALAGEM
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.ITEM_PEDIDO_LOTE L
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO
   AND L.DISTRIBUIDO = 1
)sql";

// Both columns have to go back together: the two lot queries offer a lot only when DISTRIBUIDO is
// 0 and ID_ITEM_SAIDA_PRODUTO is null, so resetting one of them would leave the lot out of later
// picks.
const char* const kLiberaLotesGeraNotaSaida = R"sql(
 UPDATE VORTA_VEN.ITEM_PEDIDO_LOTE
    SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL
  WHERE ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO
    AND DISTRIBUIDO = 1
)sql";

// The block commits its own work at once, whatever transaction is open.
const char* const kExcluiNotasVazias = R"sql(
BEGIN
  DELETE VORTA_MAT.NOTA_SAIDA N
   WHERE N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
     AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I
                      WHERE I.SEQUENCIAL_NOTA_SAIDA =
                            N.SEQUENCIAL_NOTA_SAIDA);
  COMMIT;
END;
)sql";

// A note of the screen without items, and its removal.
const char* const kItensDaNota = R"sql(
SELECT COUNT(*) ITENS
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

// The block commits its own work at once, whatever transaction is open.
const char* const kApagaNotaSemItens = R"sql(
BEGIN
  DELETE VORTA_MAT.NOTA_SAIDA N
   WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
     AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I
                      WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA);
  COMMIT;
END;
)sql";

// The block commits its own work at once, whatever transaction is open.
const char* const kDesfazFaturamento = R"sql(
BEGIN
  VORTA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:SEQUENCIAL_ROMANEIO);
  COMMIT;
END;
)sql";

// The outer joins keep an order whose customer or agent has no register row; its label then ends
// after the dash. The loading order matters beyond display, because the screen takes the customer,
// category, freight and order number from whichever row is current.
const char* const kPedidoGeraNotaSaida = R"sql(
SELECT v_pedido.*,
       LPAD(v_pedido.codigo_cliente, 6, '0') || ' - ' || cl.razao_social cliente,
       LPAD(v_pedido.codigo_representante, 6, '0') || ' - ' || re.razao_social representante
  FROM vorta_ven.v_pedido v_pedido, vorta_fin.cliente cl, vorta_fin.representante re
 WHERE v_pedido.sequencial_romaneio = :sequencial_romaneio
   AND cl.codigo_cliente (+) = v_pedido.codigo_cliente
   AND re.codigo_representante (+) = v_pedido.codigo_representante
 ORDER BY v_pedido.ordem_carregamento
)sql";

// A null tax situation is stored as '040'. Descriptions and VALOR_TOTAL exist in the item dataset
// for display and are not among the columns written, so the item query works them out again when
// it is reopened.
const char* const kInsereItemSaida = R"sql(
insert into vorta_ven.item_saida_produto
  (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE,
   VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, DESCONTO, PESO, VALOR_UNITARIO_PAUTA,
   CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO)
values
  (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_PRODUTO, :QUANTIDADE,
   :VALOR_UNITARIO, :TIPO_UNIDADE_MEDIDA, :DESCONTO, :PESO, :VALOR_UNITARIO_PAUTA,
   nvl(:CODIGO_SITUACAO_TRIBUTARIA,'040'), :CODIGO_NATUREZA_OPERACAO)
)sql";

// The OLD_ prefix binds the key as it was read from the database, not a value changed in the
// record since.
const char* const kExcluiItemSaida = R"sql(
delete from vorta_ven.item_saida_produto
 where ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO
)sql";

// Leaves out notes in situation C or R. Without a GROUP BY the sum yields one row even when the
// romaneio has no notes, so the screen can read the field without an emptiness test and shows
// 0,00.
const char* const kPesoRomaneio = R"sql(
SELECT NVL(SUM(i.peso),0)  peso
  FROM vorta_ven.item_saida_produto i, vorta_mat.nota_saida n
 WHERE i.sequencial_nota_saida = n.sequencial_nota_saida
   AND n.sequencial_romaneio = :sequencial_romaneio
   AND n.situacao NOT IN ('C', 'R')
)sql";

// The first column switches on the Sintegra check of b_GerarNotaClick; the other two name the
// series and kind that NumeroNovaNota gives to an electronic note with fiscal validity.
const char* const kParametrosGeraNotaSaida = R"sql(
SELECT consulta_sintegra_vazodazo, serie, especie
  FROM vorta_ven.parametros
 WHERE codigo_empresa = :codigo_empresa
)sql";

const char* const kNumeroNFe = R"sql(
SELECT /*PRG #4486*/ VORTA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,'NS') NUMERO_NOTA FROM DUAL
)sql";

const char* const kCategoriaPedido = R"sql(
SELECT c.gera_doc_sem_validade_fiscal, c.serie serie_categoria, c.especie especie_categoria
  FROM vorta_ven.categoria_pedido c, vorta_ven.pedido p
 WHERE c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
   AND p.sequencial_romaneio = :sequencial_romaneio
)sql";

// Finds the list price by product code in the table set in the configuration. CarregaProduto may
// use it as the item's selling price, unlike kPrecoPautaGeraNotaSaida, whose price goes to the
// separate column VALOR_UNITARIO_PAUTA.
const char* const kPauta = R"sql(
SELECT I.preco
  FROM vorta_ven.item_preco I, vorta_ven.tabela_preco T, vorta_ven.produto P
 WHERE T.sequencial_tabela_preco = I.sequencial_tabela_preco
   AND P.sequencial_produto = I.sequencial_produto
   AND T.sequencial_tabela_preco = :tabela_pauta
   AND P.codigo_produto = :codigo_produto
)sql";

// Counts the product on all notes of the romaneio, the current one included, with the same sum
// that the pending lists subtract. The condition has to stay the same in both places, or the list
// would offer a quantity that the balance check in the post refuses.
const char* const kQuantidadeEmNotas = R"sql(
SELECT NVL(SUM(I.QUANTIDADE), 0) QUANTIDADE
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_MAT.NOTA_SAIDA N
 WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
)sql";

// FormShow reads these two columns by position, so their order is part of the contract: first the
// use of electronic notes, then the environment.
const char* const kParametrosNfe = R"sql(
SELECT /*PRG#4492*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE
  FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The code is the second column here, so b_PesquisaCategoriaClick asks the search for column 2;
// the customer searches have the code first and ask for column 1. Moving a column means changing
// that argument too.
const char* const kPesquisaCategoriasGeraNotaSaida = R"sql(
SELECT descricao "Descrição", sequencial_categoria_pedido "Código"
  FROM VORTA_VEN.categoria_pedido
)sql";

// Unlike the insert and delete blocks of this screen, this text holds no COMMIT of its own.
const char* const kTributacaoGeraNotaSaida = R"sql(
BEGIN VORTA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(:sequencial_nota_saida); END;
)sql";

const char* const kNumeroNota = R"sql(
SELECT nvl(MAX(nota_saida),0) + 200 nota_saida FROM vorta_mat.nota_saida
 WHERE codigo_empresa = :codigo_empresa AND especie = 'NF'
)sql";

// Numbers run separately for each company, kind and series: with 41 as the highest number the next
// is 42, and a series with no notes starts at 1 because MAX over no rows is null. Like other
// ungrouped sums it returns exactly one row.
const char* const kNumeroNotaCategoria = R"sql(
SELECT nvl(MAX(nota_saida),0) + 1 nota_saida FROM vorta_mat.nota_saida
 WHERE codigo_empresa = :codigo_empresa AND especie = :especie AND serie = :serie
)sql";

// The newest record decides. Several records may share the latest date, so the descending id puts
// the last one entered first, and the caller reads just that row: with ids 7 and 9 on the same
// date, the type of 9 counts.
const char* const kBloqueioClienteGeraNotaSaida = R"sql(
SELECT H.TIPO FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
 WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND H.DATA = (SELECT MAX(X.DATA) FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE X
                  WHERE X.CODIGO_CLIENTE = H.CODIGO_CLIENTE)
 ORDER BY H.ID_HISTORICO_BLOQUEIO DESC
)sql";

const char* const kAnexosCliente = R"sql(
SELECT OBSERVACAO FROM VORTA_FIN.ANEXO_CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

// A note of the romaneio's invoicing for an order already invoiced: the load
// is on its notes, and a distribution would invoice it a second time.
// Cancelled and denied notes do not count.
const char* const kNotaDoFaturamento = R"sql(
SELECT NS.NOTA_SAIDA
  FROM VORTA_VEN.PEDIDO PD, VORTA_MAT.NOTA_SAIDA NS
 WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND PD.SITUACAO = 'F'
   AND NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND NVL(NS.ORIGEM, ' ') <> 'M'
   AND NS.SITUACAO NOT IN ('C', 'R')
 ORDER BY NS.NOTA_SAIDA
)sql";

// Compares dates by equality, which works because the insert truncates DATA_EMISSAO and DataDoEdit
// drops the time of the value bound here. A time of day on either side would make the test miss.
const char* const kNotaNoDia = R"sql(
SELECT 1 FROM vorta_mat.nota_saida
 WHERE codigo_cliente = :codigo_cliente AND data_emissao = :data_emissao
)sql";

// The product to add, by the order item or across the distributed romaneio.
const char* const kProdutoDoPedido = R"sql(
SELECT IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO, IP.QUANTIDADE_FATURAR QUANTIDADE,
       IP.VALOR_UNITARIO VALOR, IP.DESCONTO, PR.CODIGO_UNIDADE_MEDIDA,
       PR.DESCRICAO NOME, PR.ESPECIE_VOLUME, PR.MARCA, SUM(L.PESO) PESO
  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR,
       VORTA_VEN.ITEM_PEDIDO_LOTE L
 WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
 GROUP BY IP.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO, IP.QUANTIDADE_FATURAR,
          IP.VALOR_UNITARIO, IP.DESCONTO, PR.CODIGO_UNIDADE_MEDIDA, PR.DESCRICAO,
          PR.ESPECIE_VOLUME, PR.MARCA
 ORDER BY PR.DESCRICAO
)sql";

// Same column names as kProdutoDoPedido, so CarregaProduto fills the item from either. Order item,
// price and discount are 0 in the summed form. The outer filter drops a product with nothing
// shipped, which CarregaProduto then reports as not found.
const char* const kProdutoDoRomaneio = R"sql(
SELECT X.* FROM (
SELECT 0 SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PRODUTO,
       SUM(IP.QUANTIDADE_EXPEDIDO) QUANTIDADE, 0 VALOR, 0 DESCONTO,
       PR.CODIGO_UNIDADE_MEDIDA, PR.DESCRICAO NOME, PR.ESPECIE_VOLUME, PR.MARCA,
       SUM(IP.QUANTIDADE_PESO) PESO
  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR
 WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
 GROUP BY IP.SEQUENCIAL_PRODUTO, PR.CODIGO_UNIDADE_MEDIDA, PR.DESCRICAO,
          PR.ESPECIE_VOLUME, PR.MARCA) X
 WHERE X.QUANTIDADE <> 0
)sql";

// Gives rows only for a product flagged with ROMANEIO_COMPOSICAO = 1. An empty result therefore
// also covers a product that has a composition but is not flagged, and the post then looks for
// lots of the product itself.
const char* const kComponentes = R"sql(
SELECT C.SEQUENCIAL_PRODUTO_FILHO, C.QUANTIDADE
  FROM VORTA_VEN.COMPOSICAO C, VORTA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO
   AND P.ROMANEIO_COMPOSICAO = 1
   AND C.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
)sql";

// Read only when the product's own lots gave no gross weight; their lots are then taken from the
// whole romaneio, not from one order item.
const char* const kSubstitutos = R"sql(
SELECT PRODUTO_SUBSTITUIDO FROM VORTA_VEN.GRUPO_PRODUTO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
)sql";

// The table comes from the configuration row and a price of 0 counts as no price, so the post
// stores 0 as the item's reference price when nothing is found.
const char* const kPrecoPautaGeraNotaSaida = R"sql(
SELECT I.preco FROM vorta_ven.item_preco I, vorta.config_vorta C
 WHERE I.sequencial_tabela_preco = C.tabela_pauta
   AND I.sequencial_produto = :sequencial_produto
   AND I.preco > 0
)sql";

// The tax codes depend on three things: the product's tax group, the category of the note, and the
// region of the state where the customer is registered. If one has no match there is no row, and
// Q_Item_SaidaBeforePost refuses the item.
const char* const kGrupoIcmsGeraNotaSaida = R"sql(
SELECT IG.codigo_situacao_tributaria, IG.codigo_natureza_operacao
  FROM vorta_ven.item_grupo_icms IG, vorta_ven.produto P
 WHERE P.sequencial_produto = :sequencial_produto
   AND IG.sequencial_grupo_icms = P.sequencial_grupo_icms
   AND IG.sequencial_categoria_pedido = :categoria
   AND IG.destino = (SELECT E.codigo_regiao_uf FROM vorta_fin.cliente C, vorta_mat.estado E
                      WHERE E.uf = C.uf AND C.codigo_cliente = :cliente)
)sql";

// Both counts are worked out by database functions, so the rule on which notes and orders count
// lives there and not in this screen.
const char* const kQuantidades = R"sql(
SELECT VORTA_VEN.QUANTIDADE_NOTAS_ROMANEIO(:SEQUENCIAL_ROMANEIO) NOTAS,
       VORTA_VEN.QUANTIDADE_PEDIDOS_ROMANEIO(:SEQUENCIAL_ROMANEIO) PEDIDOS FROM DUAL
)sql";

// Turns null into an empty text, so a comparison such as DISTRIBUIR with C is simply false on null
// and the screen then works per order item.
std::string TextoGeraNotaSaida(const Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

// The component name is the view's name plus the field, for example grdItensDBTableView1PESO. The
// prefix keeps names apart, since both grids have columns for the same fields, such as PESO and
// QUANTIDADE.
void ColunaGeraNotaSaida(TcxGridDBTableView* view, const std::string& prefixo, const char* campo,
                         const char* titulo) {
  auto* c = view->CreateColumn(prefixo + campo);
  c->DataBinding.FieldName = campo;
  c->Caption = titulo;
}

// FindField yields null for a field the dataset does not have, so a format for a missing column is
// skipped instead of raising an error as FieldByName would.
void FormataGeraNotaSaida(TDataSet* ds, const char* campo, const char* formato) {
  if (TField* f = ds->FindField(campo)) f->DisplayFormat = formato;
}

}  // namespace

// Builds the controls and queries in code without opening a query; the data comes in FormShow,
// once the romaneio can be read. The data sources have to be made before the grids, because each
// view is bound to its source as soon as it is created.
TF_Gera_Nota_Saida::TF_Gera_Nota_Saida(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Gera Nota Fiscal";
  KeyPreview = true;
  auto botao = [this](const char* nome, const char* caption, TNotifyEvent clique) {
    return BotaoPlano(this, ToolBar1, nome, caption, std::move(clique));
  };
  b_NovaNota = botao("b_NovaNota", "&Nova Nota", [this](TObject* s) { b_NovaNotaClick(s); });
  b_Detalhes = botao("b_Detalhes", "&Detalhes", [this](TObject* s) { b_DetalhesClick(s); });

  pnlCabecalho = make<TPanel>(this, "pnlCabecalho", this);
  pnlCabecalho->Align = alTop;
  auto rotulo = [this](const char* nome, const char* caption) {
    auto* l = make<TLabel>(this, nome, pnlCabecalho);
    l->Caption = caption;
    return l;
  };
  rotulo("lblNumero", "Número");
  edtNumero = make<TEdit>(this, "edtNumero", pnlCabecalho);
  edtNumero->ReadOnly = true;
  rotulo("lblEmissao", "Emissão");
  dtEmissao = make<TcxDateEdit>(this, "dtEmissao", pnlCabecalho);
  rotulo("lblSaida", "Saída");
  dtSaida = make<TcxDateEdit>(this, "dtSaida", pnlCabecalho);
  rotulo("lblRomaneio", "Romaneio");
  edtRomaneio = make<TEdit>(this, "edtRomaneio", pnlCabecalho);
  edtRomaneio->ReadOnly = true;
  rotulo("lblClienteTitulo", "Cliente");
  edtCliente = make<TEdit>(this, "edtCliente", pnlCabecalho);
  edtCliente->OnExit = [this](TObject* s) { edtClienteExit(s); };
  b_PesquisaCliente = make<TSpeedButton>(this, "b_PesquisaCliente", pnlCabecalho);
  b_PesquisaCliente->OnClick = [this](TObject* s) { b_PesquisaClienteClick(s); };
  lblCliente = rotulo("lblCliente", "");
  rotulo("lblCategoriaTitulo", "Categoria Nota");
  edtCategoria = make<TEdit>(this, "edtCategoria", pnlCabecalho);
  edtCategoria->OnExit = [this](TObject* s) { edtCategoriaExit(s); };
  b_PesquisaCategoria = make<TSpeedButton>(this, "b_PesquisaCategoria", pnlCabecalho);
  b_PesquisaCategoria->OnClick = [this](TObject* s) { b_PesquisaCategoriaClick(s); };
  lblCategoria = rotulo("lblCategoria", "");
  cbUtilizaPauta = make<TCheckBox>(this, "cbUtilizaPauta", pnlCabecalho);
  cbUtilizaPauta->Caption = "Utiliza Pauta";
  cbUtilizaPauta->SetChecked(true);
  b_GerarNota = make<TButton>(this, "b_GerarNota", pnlCabecalho);
  b_GerarNota->Caption = "&Gerar Nota";
  b_GerarNota->Hint = "Gerar Nota [F9]";
  b_GerarNota->ShowHint = true;
  b_GerarNota->OnClick = [this](TObject* s) { b_GerarNotaClick(s); };
  rotulo("lblPesoDistribuidoTitulo", "Peso Total Distribuído");
  lblPesoDistribuido = rotulo("lblPesoDistribuido", "");

  // ---- datasets ----
  auto query = [this](const char* nome, const std::string& sql) {
    return QueryDaTela(this, nome, sql);
  };
  Q_Pedido = query("Q_Pedido", kPedidoGeraNotaSaida);
  DS_Pedido = FonteDe(this, "DS_Pedido", Q_Pedido);
  Q_Item_Pedido = query("Q_Item_Pedido", kPendentesPorPedido);
  DS_Item_Pedido = FonteDe(this, "DS_Item_Pedido", Q_Item_Pedido);
  // The formats are set after opening because the query's field objects come with its result. The
  // text of this query is swapped between two forms, so they have to be applied again each time it
  // opens.
  Q_Item_Pedido->AfterOpen = [](TDataSet& ds) {
    FormataGeraNotaSaida(&ds, "PESO", ",0.00");
    FormataGeraNotaSaida(&ds, "TOTAL_PECAS", ",0.000");
    FormataGeraNotaSaida(&ds, "QUANTIDADE", "0");
  };

  Q_Item_Saida = query("Q_Item_Saida", kItemSaida);
  // Only insert and delete have a statement. A saved item is thus changed by removing it and
  // adding it again, which also releases its lots and picks new ones.
  UPD_Item_Saida =
      AtualizacaoDaQuery(this, "UPD_Item_Saida", Q_Item_Saida,
                         {.InsertSQL = kInsereItemSaida, .DeleteSQL = kExcluiItemSaida});
  // The handlers run in this order over an item's life: the new record gets its key and zeros, the
  // post checks it and picks lots, the post's end steps the pending list on, and a deletion frees
  // the lots.
  Q_Item_Saida->OnNewRecord = [this](TDataSet& ds) { Q_Item_SaidaNewRecord(ds); };
  Q_Item_Saida->BeforePost = [this](TDataSet& ds) { Q_Item_SaidaBeforePost(ds); };
  Q_Item_Saida->AfterPost = [this](TDataSet& ds) { Q_Item_SaidaAfterPost(ds); };
  Q_Item_Saida->AfterDelete = [this](TDataSet& ds) { Q_Item_SaidaAfterDelete(ds); };
  Q_Item_Saida->AfterOpen = [](TDataSet& ds) {
    FormataGeraNotaSaida(&ds, "QUANTIDADE", "0");
    for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL", "PESO", "PESO_TOTAL_GERAL"})
      FormataGeraNotaSaida(&ds, c, ",0.00");
    FormataGeraNotaSaida(&ds, "DESCONTO", ",0.000");
    FormataGeraNotaSaida(&ds, "TOTAL_PECAS", "0");
  };
  DS_Item_Saida = FonteDe(this, "DS_Item_Saida", Q_Item_Saida);

  Q_Peso_Romaneio = query("Q_Peso_Romaneio", kPesoRomaneio);
  Q_Parametros = query("Q_Parametros", kParametrosGeraNotaSaida);
  Q_Totais = query("Q_Totais", kTotaisGeraNotaSaida);
  Q_NumeroNFe = query("Q_NumeroNFe", kNumeroNFe);
  Q_CategoriaPedido = query("Q_CategoriaPedido", kCategoriaPedido);
  Q_Produto = query("Q_Produto", "");
  Q_Pauta = query("Q_Pauta", kPauta);

  // ---- grids ----
  grdPendentes = make<TcxGrid>(this, "grdPendentes", this);
  grdPendentesDBTableView1 = make<TcxGridDBTableView>(this, "grdPendentesDBTableView1");
  grdPendentesDBTableView1->DataController.SetDataSource(DS_Item_Pedido);
  grdPendentesDBTableView1->OptionsData.Editing = false;
  grdPendentes->AddLevel(grdPendentesDBTableView1);
  const std::string pendentes = "grdPendentesDBTableView1";
  ColunaGeraNotaSaida(grdPendentesDBTableView1, pendentes, "CODIGO_PRODUTO", "Produto");
  ColunaGeraNotaSaida(grdPendentesDBTableView1, pendentes, "NOME", "Descrição");
  ColunaGeraNotaSaida(grdPendentesDBTableView1, pendentes, "TIPO_UNIDADE_MEDIDA", "Unidade");
  ColunaGeraNotaSaida(grdPendentesDBTableView1, pendentes, "QUANTIDADE", "Quantidade");
  ColunaGeraNotaSaida(grdPendentesDBTableView1, pendentes, "PESO", "Peso");

  b_Adiciona = make<TButton>(this, "b_Adiciona", this);
  b_Adiciona->Caption = "&Adiciona";
  b_Adiciona->OnClick = [this](TObject* s) { b_AdicionaClick(s); };
  b_Remove = make<TButton>(this, "b_Remove", this);
  b_Remove->Caption = "&Remove";
  b_Remove->OnClick = [this](TObject* s) { b_RemoveClick(s); };

  grdItens = make<TcxGrid>(this, "grdItens", this);
  grdItensDBTableView1 = make<TcxGridDBTableView>(this, "grdItensDBTableView1");
  grdItensDBTableView1->DataController.SetDataSource(DS_Item_Saida);
  grdItensDBTableView1->OptionsData.Editing = false;
  grdItens->AddLevel(grdItensDBTableView1);
  const std::string itens = "grdItensDBTableView1";
  ColunaGeraNotaSaida(grdItensDBTableView1, itens, "CODIGO_PRODUTO", "Produto");
  ColunaGeraNotaSaida(grdItensDBTableView1, itens, "DESCRICAO_PRODUTO", "Descrição");
  ColunaGeraNotaSaida(grdItensDBTableView1, itens, "DESCRICAO_TIPO_UNIDADE", "Unidade");
  ColunaGeraNotaSaida(grdItensDBTableView1, itens, "QUANTIDADE", "Quantidade");
  ColunaGeraNotaSaida(grdItensDBTableView1, itens, "PESO", "Peso");
  ColunaGeraNotaSaida(grdItensDBTableView1, itens, "VALOR_UNITARIO", "Valor Unitário");
  ColunaGeraNotaSaida(grdItensDBTableView1, itens, "DESCONTO", "Desc (%)");
  ColunaGeraNotaSaida(grdItensDBTableView1, itens, "VALOR_TOTAL", "Valor Total");

  rotulo("lblTotalPecasTitulo", "Total Peças");
  lblTotalPecas = rotulo("lblTotalPecas", "");
  rotulo("lblTotalQuilosTitulo", "Total Quilos");
  lblTotalQuilos = rotulo("lblTotalQuilos", "");
}

// Clears the global pointer only if it still names this form, so destroying an older instance does
// not unhook a newer one.
TF_Gera_Nota_Saida::~TF_Gera_Nota_Saida() {
  if (F_Gera_Nota_Saida == this) F_Gera_Nota_Saida = nullptr;
}

// Reads a field of the romaneio straight from the billing screen's query and keeps no copy, so the
// value follows the current row there. It throws when that screen is closed or its query is
// inactive or empty; callers need no test of their own, but they do depend on that screen staying
// open.
Variant TF_Gera_Nota_Saida::Romaneio(const char* campo) const {
  TQuery* q = F_Faturamento ? F_Faturamento->Q_Romaneio : nullptr;
  if (!q || !q->Active() || q->IsEmpty()) throw Exception("Tela de faturamento não está aberta.");
  return q->FieldByName(campo)->Value();
}

// Returns the day without the time: 45000.75 becomes 45000. Text that is not a date gives the
// default TDateTime instead of an error, so the caller gets no sign that the field was empty or
// mistyped.
TDateTime TF_Gera_Nota_Saida::DataDoEdit(TcxDateEdit* edit) const {
  TDateTime d;
  if (!TryStrToDate(edit->Text(), d)) return TDateTime();
  return TDateTime(std::floor(d.Value));
}

// The sum has an NVL, so a product on no note gives 0 and the row is there to read. Saved items of
// the note being edited are included.
double TF_Gera_Nota_Saida::QuantidadeEmNotas(const Variant& produto) const {
  auto q = AbreQuery(kQuantidadeEmNotas, {{"SEQUENCIAL_ROMANEIO", Romaneio("SEQUENCIAL_ROMANEIO")},
                                          {"SEQUENCIAL_PRODUTO", produto}});
  return q->FieldByName("QUANTIDADE")->AsFloat();
}

// ---- opening --------------------------------------------------------------------

void TF_Gera_Nota_Saida::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  // A company without a parameter row, or with null values, gets 0 in both members. NumeroNovaNota
  // asks for 1 in both, so such a company stays on the plain numbering.
  auto nfe = AbreQuery(kParametrosNfe, {{"CODIGO_EMPRESA", EmpresaAtual()}});
  utiliza_nfe = nfe->IsEmpty() ? 0 : static_cast<int>(ValorOuZero(nfe->Fields(0)->Value()));
  tipo_ambiente = nfe->IsEmpty() ? 0 : static_cast<int>(ValorOuZero(nfe->Fields(1)->Value()));

  const Variant romaneio = Romaneio("SEQUENCIAL_ROMANEIO");
  edtRomaneio->SetText(NumeroSQL(ValorOuZero(romaneio)));
  Q_Pedido->Close();
  Q_Pedido->ParamByName("sequencial_romaneio").SetValue(romaneio);
  Q_Pedido->Open();
  geraNotaHabilitado_ = !Q_Pedido->IsEmpty();
  b_GerarNota->SetEnabled(geraNotaHabilitado_);

  // A distributed romaneio has order prices of 0 in its product rows, so the list price is
  // switched on and locked. Key 0 is emptied first, since agents left from an earlier romaneio
  // would otherwise widen the customer search.
  if (TextoGeraNotaSaida(Romaneio("DISTRIBUIR")) == "C") {
    cbUtilizaPauta->SetChecked(true);
    cbUtilizaPauta->SetEnabled(false);
    LimpaClausulaIn(0);
    // An order without an agent adds no one to the customer search.
    for (Q_Pedido->First(); !Q_Pedido->Eof(); Q_Pedido->Next()) {
      const Variant agente = Q_Pedido->FieldByName("codigo_representante")->Value();
      if (!agente.IsNull()) InsereClausulaIn(0, agente);
    }
    // Leaves the last order current. For a distributed romaneio the customer, category, freight
    // and order number used from here on therefore come from the last order in loading sequence;
    // otherwise the query stays on the first.
    Q_Pedido->Last();
  }

  // The value 0 stands for no note yet. It has to be set before AtivaQuery below, which binds it
  // to the item query and so opens an empty item grid.
  nota_saida = 0;
  peso_bruto = 0;
  peso_liquido = 0;
  const std::string data = DateToStr(F_Faturamento->DataFaturamento());
  dtEmissao->SetText(data);
  dtSaida->SetText(data);
  b_Adiciona->SetEnabled(false);
  b_Remove->SetEnabled(false);
  b_NovaNota->SetEnabled(false);

  if (!Q_Pedido->IsEmpty()) {
    // A null customer code leaves the field blank instead of showing 0, so the required-field test
    // in b_GerarNotaClick catches it.
    edtCliente->SetText(TextoGeraNotaSaida(Q_Pedido->FieldByName("codigo_cliente")->Value()) == ""
                            ? ""
                            : NumeroSQL(Q_Pedido->FieldByName("codigo_cliente")->AsFloat()));
    MostraCliente();
    const Variant categoria = Q_Pedido->FieldByName("sequencial_categoria_pedido")->Value();
    edtCategoria->SetText(categoria.IsNull() ? "" : NumeroSQL(categoria.AsFloat()));
    MostraCategoria();
  }

  if (edtCliente->CanFocus()) edtCliente->SetFocus();
  // Runs after the order query is open and nota_saida is reset. It fills the pending list, empties
  // the item grid and keeps the new-note button off as long as the note has no items.
  AtivaQuery();
  Q_Peso_Romaneio->Close();
  Q_Peso_Romaneio->ParamByName("sequencial_romaneio").SetValue(romaneio);
  Q_Peso_Romaneio->Open();
  lblPesoDistribuido->Caption =
      FormatFloat(",0.00", Q_Peso_Romaneio->FieldByName("peso")->AsFloat());
}

void TF_Gera_Nota_Saida::MostraCliente() {
  const std::string codigo = Trim(edtCliente->Text());
  if (codigo.empty() || codigo == "0") return;
  Variant fantasia = BuscaValorCampo("VORTA_VEN.ENTIDADE", "FANTASIA", "CODIGO_ENTIDADE",
                                     Variant(StrToFloatDef(codigo, 0)));
  lblCliente->Caption = TextoGeraNotaSaida(fantasia);
}

// An empty code clears the description, while text that is not a number is looked up as 0. Besides
// the field's exit, FormShow and b_NovaNotaClick call it, because they fill the code themselves.
void TF_Gera_Nota_Saida::MostraCategoria() {
  const std::string codigo = Trim(edtCategoria->Text());
  if (codigo.empty()) {
    lblCategoria->Caption = "";
    return;
  }
  Variant descricao =
      BuscaValorCampo("VORTA_VEN.Categoria_Pedido", "Descricao", "SEQUENCIAL_CATEGORIA_PEDIDO",
                      Variant(StrToFloatDef(codigo, 0)));
  lblCategoria->Caption = TextoGeraNotaSaida(descricao);
}

void TF_Gera_Nota_Saida::edtClienteExit(TObject*) { MostraCliente(); }
void TF_Gera_Nota_Saida::edtCategoriaExit(TObject*) { MostraCategoria(); }

// KeyPreview, set in the constructor, lets the form see the key before the focused control.
// Setting Key to 0 marks it as used so that the control does not act on it as well. F9 respects
// the disabled state of the generate button, so it cannot start a second note while one is open;
// F3 opens the search of the field that has the focus.
void TF_Gera_Nota_Saida::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TF_Single_Form::FormKeyDown(Sender, Key, Shift);
  if (Key == VK_F9 && b_GerarNota->Enabled()) {
    Key = 0;
    b_GerarNota->Click();
  } else if (Key == VK_F3 && ActiveControl() == edtCliente) {
    Key = 0;
    b_PesquisaCliente->Click();
  } else if (Key == VK_F3 && ActiveControl() == edtCategoria) {
    Key = 0;
    b_PesquisaCategoria->Click();
  }
}

void TF_Gera_Nota_Saida::b_PesquisaClienteClick(TObject*) {
  // The distributed search takes its agents from key 0, filled in FormShow. Otherwise the agent's
  // number replaces the placeholder in the text before the search sees it; with no order, or a
  // null agent, it becomes 0.
  const bool distribuido = TextoGeraNotaSaida(Romaneio("DISTRIBUIR")) == "C";
  const std::string sql =
      distribuido
          ? std::string(kPesquisaClientesDistribuidos)
          : StringReplace(kPesquisaClientesDoAgente, ":CODIGO_REPRESENTANTE",
                          NumeroSQL(Q_Pedido->IsEmpty()
                                        ? 0
                                        : Q_Pedido->FieldByName("codigo_representante")->AsFloat()),
                          true, false);
  Owned<TF_PesquisaGlobal2> pesquisa = Create<TF_PesquisaGlobal2>();
  Variant codigo = pesquisa->Open(sql, 1, pgWordSearch, 1, 2);
  // Null means nothing was picked, and the field keeps its content. After a pick the exit handler
  // is called by hand, because setting the text in code does not make the field lose focus.
  if (codigo.IsNull()) return;
  edtCliente->SetText(NumeroSQL(codigo.AsFloat()));
  edtClienteExit(edtCliente);
}

void TF_Gera_Nota_Saida::b_PesquisaCategoriaClick(TObject*) {
  Owned<TF_PesquisaGlobal2> pesquisa = Create<TF_PesquisaGlobal2>();
  Variant codigo = pesquisa->Open(kPesquisaCategoriasGeraNotaSaida, 2, pgWordSearch, 1, 1);
  if (codigo.IsNull()) return;
  edtCategoria->SetText(NumeroSQL(codigo.AsFloat()));
  edtCategoriaExit(edtCategoria);
}

// ---- pending products and the note's items --------------------------------------

void TF_Gera_Nota_Saida::AtivaQuery() {
  // Remembers the selected product, since reopening puts the cursor on the first row. If that
  // product is now fully invoiced it is no longer in the list, Locate finds nothing and the cursor
  // stays where the opening left it.
  Variant produto;
  if (Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty())
    produto = Q_Item_Pedido->FieldByName("SEQUENCIAL_PRODUTO")->Value();
  Q_Item_Pedido->Close();
  // The text is chosen anew at each refresh and has to be set before the parameter, because
  // changing the SQL rebuilds the query's parameter list and a value bound earlier would be lost.
  Q_Item_Pedido->SQL.SetText(TextoGeraNotaSaida(Romaneio("DISTRIBUIR")) == "C"
                                 ? kPendentesPorRomaneio
                                 : kPendentesPorPedido);
  Q_Item_Pedido->ParamByName("sequencial_romaneio").SetValue(Romaneio("SEQUENCIAL_ROMANEIO"));
  Q_Item_Pedido->Open();
  if (!produto.IsNull()) Q_Item_Pedido->Locate("SEQUENCIAL_PRODUTO", produto);

  Q_Item_Saida->Close();
  Q_Item_Saida->ParamByName("nota_saida").SetAsFloat(nota_saida);
  Q_Item_Saida->Open();
  // A further note may be started once the current one has an item. The totals are window sums
  // repeated on each row, so they can be read from the current row; an empty result has no row to
  // read, and the labels go blank.
  b_NovaNota->SetEnabled(!Q_Item_Saida->IsEmpty());
  const bool vazio = Q_Item_Saida->IsEmpty();
  lblTotalPecas->Caption =
      vazio ? "" : FormatFloat("0", Q_Item_Saida->FieldByName("TOTAL_PECAS")->AsFloat());
  lblTotalQuilos->Caption =
      vazio ? "" : FormatFloat(",0.00", Q_Item_Saida->FieldByName("PESO_TOTAL_GERAL")->AsFloat());
}

// Sums the saved items in the database, not the grid, so it has to run after the post or the
// deletion. The total is products less discounts plus freight: 1000.00 - 50.00 + 80.00 = 1030.00.
// The freight is that of the current order, and 0 when there is no order or its freight is null.
void TF_Gera_Nota_Saida::Atualiza_Totais() {
  Q_Totais->Close();
  Q_Totais->ParamByName("sequencial_nota_saida").SetAsFloat(nota_saida);
  Q_Totais->Open();
  const double produtos = Q_Totais->FieldByName("TOTAL_PRODUTOS")->AsFloat();
  const double descontos = Q_Totais->FieldByName("TOTAL_DESCONTOS")->AsFloat();
  const double frete =
      Q_Pedido->IsEmpty() ? 0 : ValorOuZero(Q_Pedido->FieldByName("valor_frete")->Value());
  auto q = NovaQuery(kAtualizaTotais);
  q->ParamByName("valor_total").SetAsFloat(produtos - descontos + frete);
  q->ParamByName("total_produtos").SetAsFloat(produtos);
  q->ParamByName("sequencial_nota_saida").SetAsFloat(nota_saida);
  q->ExecSQL();
}

// Writes the two running weights as they stand and works nothing out. They have to be right
// beforehand: SomaPesosDoItem adds an item's share, b_RemoveClick rebuilds them from the lots, and
// a new note starts them at 0.
void TF_Gera_Nota_Saida::Atualiza_Pesos() {
  auto q = NovaQuery(kAtualizaPesos);
  q->ParamByName("peso_liquido").SetAsFloat(peso_liquido);
  q->ParamByName("peso_bruto").SetAsFloat(peso_bruto);
  q->ParamByName("sequencial_nota_saida").SetAsFloat(nota_saida);
  q->ExecSQL();
}

// Called when the work on a note pauses or ends, that is on a new note, on the details and on
// closing, rather than after each item. It takes the note as an argument, so it has to run before
// nota_saida changes.
void TF_Gera_Nota_Saida::Tributacao(double nota) {
  auto q = NovaQuery(kTributacaoGeraNotaSaida);
  q->ParamByName("sequencial_nota_saida").SetAsFloat(nota);
  q->ExecSQL();
}

// ---- generating a note ----------------------------------------------------------

void TF_Gera_Nota_Saida::NumeroNovaNota(double empresa, std::string& especie, std::string& serie) {
  // The number travels through edtNumero: it is written here and read back from the edit when the
  // header is inserted. This first number is a default that the branches below overwrite.
  auto maior = AbreQuery(kNumeroNota, {{"codigo_empresa", Variant(empresa)}});
  edtNumero->SetText(NumeroSQL(maior->FieldByName("nota_saida")->AsFloat()));

  Variant controla = ValorConfiguracao("controla_formulario");
  especie = "NF";
  serie = ValorOuZero(controla) == 0 ? "U" : "-";
  // Both members have to be 1 to go on. In the other cases the default number stays, with kind NF
  // and a series that depends on the configuration: U when form control is off or unset, a dash
  // when it is on.
  if (utiliza_nfe != 1 || tipo_ambiente != 1) return;

  Q_CategoriaPedido->Close();
  Q_CategoriaPedido->ParamByName("sequencial_romaneio").SetValue(Romaneio("SEQUENCIAL_ROMANEIO"));
  Q_CategoriaPedido->Open();
  // An empty category result counts as a document with fiscal validity, so the number then comes
  // from the electronic sequence. A category flagged 1 uses its own kind and series, and these
  // have to be read before the query for the highest number, which filters by them.
  const bool semValidade =
      !Q_CategoriaPedido->IsEmpty() &&
      ValorOuZero(Q_CategoriaPedido->FieldByName("gera_doc_sem_validade_fiscal")->Value()) == 1;
  if (!semValidade) {
    Q_NumeroNFe->Close();
    Q_NumeroNFe->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    Q_NumeroNFe->Open();
    edtNumero->SetText(NumeroSQL(Q_NumeroNFe->FieldByName("NUMERO_NOTA")->AsFloat()));
    especie = TextoGeraNotaSaida(Q_Parametros->FieldByName("especie")->Value());
    serie = TextoGeraNotaSaida(Q_Parametros->FieldByName("serie")->Value());
  } else {
    especie = TextoGeraNotaSaida(Q_CategoriaPedido->FieldByName("especie_categoria")->Value());
    serie = TextoGeraNotaSaida(Q_CategoriaPedido->FieldByName("serie_categoria")->Value());
    auto ultimo = AbreQuery(kNumeroNotaCategoria, {{"codigo_empresa", Variant(empresa)},
                                                   {"especie", Variant(especie)},
                                                   {"serie", Variant(serie)}});
    edtNumero->SetText(NumeroSQL(ultimo->FieldByName("nota_saida")->AsFloat()));
  }
}

void TF_Gera_Nota_Saida::b_GerarNotaClick(TObject*) {
  // The header insert commits itself and cannot be rolled back, so the checks all stand before it.
  // They count on Recusa not returning: the code after each refusal goes on as if the condition
  // were met. The test for an already invoiced load comes first, since no input of the clerk could
  // change its outcome.
  auto faturada =
      AbreQuery(kNotaDoFaturamento, {{"SEQUENCIAL_ROMANEIO", Romaneio("SEQUENCIAL_ROMANEIO")}});
  if (!faturada->IsEmpty())
    Recusa("ATENÇÃO! O Romaneio " + Romaneio("SEQUENCIAL_ROMANEIO").AsString() +
           " já foi faturado na Nota Fiscal " + faturada->FieldByName("NOTA_SAIDA")->AsString() +
           ". Não é permitido gerar outra nota para a mesma carga!");
  const std::string cliente = Trim(edtCliente->Text());
  const std::string categoria = Trim(edtCategoria->Text());
  if (cliente.empty() || categoria.empty()) {
    if (edtCliente->CanFocus()) edtCliente->SetFocus();
    Recusa("É necessário digitar os parâmetros corretamente! ", mtError);
  }
  const Variant codigoCliente(StrToFloatDef(cliente, 0));

  auto bloqueio = AbreQuery(kBloqueioClienteGeraNotaSaida, {{"CODIGO_CLIENTE", codigoCliente}});
  if (!bloqueio->IsEmpty() && bloqueio->FieldByName("TIPO")->AsString() == "B") {
    Recusa("Não é possível realizar esta operação com um Cliente Bloqueado!", mtError);
  }

  const double empresa = ValorOuZero(Romaneio("CODIGO_EMPRESA"));
  // Opened here for the Sintegra check, but NumeroNovaNota later reads the kind and series from
  // the same open query, so it has to be loaded before that call.
  Q_Parametros->Close();
  Q_Parametros->ParamByName("codigo_empresa")
      .SetValue(F_Faturamento->Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
  Q_Parametros->Open();
  if (!Q_Parametros->IsEmpty() &&
      ValorOuZero(Q_Parametros->FieldByName("consulta_sintegra_vazodazo")->Value()) == 1) {
    const double pedido =
        Q_Pedido->IsEmpty() ? 0 : Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    auto anexos = AbreQuery(kAnexosCliente, {{"CODIGO_CLIENTE", codigoCliente}});
    bool consultado = false;
    // Looks for the order number at characters 39 to 46 of an attachment's remark, counted from 1.
    // The parts are compared as numbers, so 00012345 matches order 12345. Blank text is skipped
    // and text that is not a number becomes -1, so neither can match the 0 used when the romaneio
    // has no order.
    for (anexos->First(); !anexos->Eof() && !consultado; anexos->Next()) {
      const std::string numero = Trim(Copy(anexos->FieldByName("OBSERVACAO")->AsString(), 39, 8));
      consultado = !numero.empty() && StrToFloatDef(numero, -1) == pedido;
    }
    if (!consultado) {
      Recusa("Cliente sem consulta no Sintegra para este Pedido!", mtError);
    }
  }

  // Takes the day once and uses it for both the same-day test and the insert, so the two cannot
  // differ. A note already issued to the customer on that day is only a warning; any answer but
  // yes aborts before a number or a key is taken.
  const TDateTime emissao = DataDoEdit(dtEmissao);
  auto mesmoDia = AbreQuery(
      kNotaNoDia, {{"codigo_cliente", codigoCliente}, {"data_emissao", Variant(emissao)}});
  if (!mesmoDia->IsEmpty() &&
      MessageDlg("Já existe Nota para o cliente nesta data! Deseja continuar?", mtConfirmation,
                 mbYesNo, 0) != mrYes)
    Abort();

  std::string especie, serie;
  NumeroNovaNota(empresa, especie, serie);

  const double sequencial = ProximoSequencial("vorta_mat.sq_nota_saida");
  auto insere = NovaQuery(kInsereNotaGeraNotaSaida);
  // Kind of volume and brand are copied from the pending product that is current at this moment,
  // which is why the list is moved to its first row only after the insert. With nothing pending
  // both stay null.
  const bool pendentes = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty();
  insere->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(sequencial);
  insere->ParamByName("NOTA_SAIDA").SetAsFloat(StrToFloatDef(edtNumero->Text(), 0));
  insere->ParamByName("SEQUENCIAL_PEDIDO")
      .SetValue(Q_Pedido->IsEmpty() ? Variant()
                                    : Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  insere->ParamByName("CODIGO_EMPRESA").SetValue(Romaneio("CODIGO_EMPRESA"));
  insere->ParamByName("ESPECIE").SetValue(Variant(especie));
  insere->ParamByName("SERIE").SetValue(Variant(serie));
  insere->ParamByName("DATA_SAIDA").SetValue(Variant(DataDoEdit(dtSaida)));
  insere->ParamByName("DATA_EMISSAO").SetValue(Variant(emissao));
  insere->ParamByName("ESPECIE_VOLUMES")
      .SetValue(pendentes ? Q_Item_Pedido->FieldByName("especie_volume")->Value() : Variant());
  insere->ParamByName("MARCA").SetValue(pendentes ? Q_Item_Pedido->FieldByName("marca")->Value()
                                                  : Variant());
  insere->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Romaneio("SEQUENCIAL_ROMANEIO"));
  insere->ParamByName("CODIGO_CLIENTE").SetValue(codigoCliente);
  insere->ParamByName("SEQUENCIAL_TRANSPORTADORA").SetValue(Romaneio("SEQUENCIAL_TRANSPORTADORA"));
  insere->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(Variant(StrToFloatDef(categoria, 0)));
  insere->ExecSQL();
  // Set only once the insert has succeeded. A failed insert leaves the previous value, so the
  // clean-up never aims at a key that has no row.
  nota_saida = sequencial;

  // Starts the pending list at the top; after each saved item Q_Item_SaidaAfterPost moves it one
  // product further.
  if (pendentes) Q_Item_Pedido->First();
  // "Nova Nota" closed the item grid: the first item goes into the grid of
  // the note just made.
  Q_Item_Saida->Close();
  Q_Item_Saida->ParamByName("nota_saida").SetAsFloat(nota_saida);
  Q_Item_Saida->Open();
  b_Adiciona->SetEnabled(true);
  b_Remove->SetEnabled(true);
  b_GerarNota->SetEnabled(false);
  // A note is generated with its first item or not at all: a header whose
  // item was refused, failed or abandoned would stay as an empty note.
  try {
    b_Adiciona->Click();
  } catch (...) {
    DescartaNotaSemItens();
    throw;
  }
  DescartaNotaSemItens();
}

void TF_Gera_Nota_Saida::DescartaNotaSemItens() {
  if (nota_saida == 0) return;
  const Variant nota(nota_saida);
  // Asks the database rather than the grid whether the note has items, and leaves a note with at
  // least one untouched. The deletion tests it again in its own statement, so an item saved
  // between the two still keeps the note.
  auto itens = AbreQuery(kItensDaNota, {{"SEQUENCIAL_NOTA_SAIDA", nota}});
  if (itens->FieldByName("ITENS")->AsFloat() > 0) return;
  auto apaga = NovaQuery(kApagaNotaSemItens);
  apaga->ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota);
  apaga->ExecSQL();
  // The member goes back to 0 before AtivaQuery, so the item grid reopens empty instead of on the
  // deleted key. The buttons come last and return to the state before generation; the header
  // fields keep what the clerk typed, except for the number.
  nota_saida = 0;
  peso_liquido = 0;
  peso_bruto = 0;
  edtNumero->SetText("");
  AtivaQuery();
  b_Adiciona->SetEnabled(false);
  b_Remove->SetEnabled(false);
  b_GerarNota->SetEnabled(!Q_Pedido->IsEmpty());
}

void TF_Gera_Nota_Saida::b_NovaNotaClick(TObject*) {
  // The finished note is taxed while nota_saida still holds its key; the member changes only when
  // the next header is inserted. The weights are reset because they add up per note, and carrying
  // them over would put this note's load on the next one.
  Tributacao(nota_saida);
  peso_liquido = 0;
  peso_bruto = 0;
  const std::string data = DateToStr(F_Faturamento->DataFaturamento());
  dtEmissao->SetText(data);
  dtSaida->SetText(data);
  edtCliente->SetText("");
  lblCliente->Caption = "";
  const Variant categoria = Q_Pedido->IsEmpty()
                                ? Variant()
                                : Q_Pedido->FieldByName("sequencial_categoria_pedido")->Value();
  edtCategoria->SetText(categoria.IsNull() ? "" : NumeroSQL(categoria.AsFloat()));
  MostraCategoria();
  // Closed, not just emptied: b_GerarNotaClick opens it again for the new note. The add and remove
  // buttons go off with it, so no item can be posted to the note just left.
  Q_Item_Saida->Close();
  b_Adiciona->SetEnabled(false);
  b_Remove->SetEnabled(false);
  b_NovaNota->SetEnabled(false);
  if (edtCliente->CanFocus()) edtCliente->SetFocus();
  b_GerarNota->SetEnabled(!Q_Pedido->IsEmpty());
}

void TF_Gera_Nota_Saida::b_DetalhesClick(TObject*) {
  F_Faturamento->distribuido = true;
  Tributacao(nota_saida);
  Owned<TF_Nota_Faturada> notas = Create<TF_Nota_Faturada>();
  // The list form lives only as long as this method. The global pointer therefore goes back to its
  // earlier value on the normal path and on an error alike, or it would point at a destroyed form.
  TF_Nota_Faturada* anterior = F_Nota_Faturada;
  F_Nota_Faturada = notas.get();
  try {
    notas->ShowModal();
  } catch (...) {
    F_Nota_Faturada = anterior;
    throw;
  }
  F_Nota_Faturada = anterior;
  // Notes may have changed while the list was open, so pending quantities and items are read
  // again.
  AtivaQuery();
}

// ---- items ----------------------------------------------------------------------

void TF_Gera_Nota_Saida::b_AdicionaClick(TObject*) {
  // The note's totals follow whatever the detail managed to save.
  try {
    Owned<TF_Gera_Nota_Saida_Produto> detalhe = Create<TF_Gera_Nota_Saida_Produto>();
    // The global has to name this dialog before the record is started, because
    // Q_Item_SaidaBeforePost uses it to point a refusal at the quantity or price field.
    F_Gera_Nota_Saida_Produto = detalhe.get();
    detalhe->NovoRegistro(Q_Item_Saida);
  } catch (...) {
    Atualiza_Totais();
    Atualiza_Pesos();
    AtivaQuery();
    throw;
  }
  Atualiza_Totais();
  Atualiza_Pesos();
  AtivaQuery();
  ReabreDataSet(Q_Peso_Romaneio);
  lblPesoDistribuido->Caption =
      FormatFloat(",0.00", Q_Peso_Romaneio->FieldByName("peso")->AsFloat());
}

void TF_Gera_Nota_Saida::b_RemoveClick(TObject*) {
  if (!Q_Item_Saida->Active() || Q_Item_Saida->IsEmpty()) return;
  // Kept aside because the record is already gone when Q_Item_SaidaAfterDelete runs, and that
  // handler needs the key to free the item's lots.
  item_saida = Q_Item_Saida->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat();
  try {
    Owned<TF_Gera_Nota_Saida_Produto> detalhe = Create<TF_Gera_Nota_Saida_Produto>();
    F_Gera_Nota_Saida_Produto = detalhe.get();
    detalhe->ExcluiRegistro(Q_Item_Saida);
  } catch (...) {
    AtivaQuery();
    throw;
  }
  // The note keeps no value nor weight of an item it no longer has: both are
  // taken again from the items and the lots they still hold.
  auto pesos = AbreQuery(kPesosDaNota, {{"SEQUENCIAL_NOTA_SAIDA", Variant(nota_saida)}});
  peso_bruto = pesos->FieldByName("BRUTO")->AsFloat();
  // Net weight is gross less packaging: lots of 120.5 kg with 3.5 kg of packaging give 117.0.
  // Rebuilding both from the remaining items, rather than subtracting, also gives the right result
  // when the deletion was not carried out.
  peso_liquido = peso_bruto - pesos->FieldByName("EMBALAGEM")->AsFloat();
  Atualiza_Totais();
  Atualiza_Pesos();
  AtivaQuery();
}

void TF_Gera_Nota_Saida::Q_Item_SaidaNewRecord(TDataSet& DataSet) {
  // The key is taken when the record starts, not at the post, so it is already known while the
  // item is being edited. The zero quantity is a mere start value: Q_Item_SaidaBeforePost refuses
  // it if the clerk leaves it.
  DataSet.FieldByName("id_item_saida_produto")
      ->SetAsFloat(ProximoSequencial("vorta_ven.sq_item_saida_produto"));
  DataSet.FieldByName("sequencial_nota_saida")->SetAsFloat(nota_saida);
  DataSet.FieldByName("valor_unitario")->SetAsFloat(0);
  DataSet.FieldByName("quantidade")->SetAsFloat(0);
  DataSet.FieldByName("desconto")->SetAsFloat(0);
}

// Needs unit type, price and the matching base already in the record. U multiplies by quantity,
// anything else by weight: 12.345 kg at 3.20 is 39.504, stored as 39.50. Nulls count as 0, so an
// item sold by weight shows 0 until its lots have been picked.
void TF_Gera_Nota_Saida::Valor_Total() {
  TDataSet& ds = *Q_Item_Saida;
  const double base = ds.FieldByName("tipo_unidade_medida")->AsString() != "U"
                          ? ValorOuZero(ds.FieldByName("PESO")->Value())
                          : ValorOuZero(ds.FieldByName("QUANTIDADE")->Value());
  ds.FieldByName("VALOR_TOTAL")
      ->SetAsFloat(Arredonda(2, ValorOuZero(ds.FieldByName("VALOR_UNITARIO")->Value()) * base));
}

// Expects the product code in the record. It returns false before touching the other fields when
// the product is not in the romaneio. On success Q_Produto stays open on the product, and
// Q_Item_SaidaBeforePost relies on it for the order item and for the quantity available.
bool TF_Gera_Nota_Saida::CarregaProduto() {
  TDataSet& item = *Q_Item_Saida;
  const Variant codigo = item.FieldByName("CODIGO_PRODUTO")->Value();
  const Variant tabela = ValorConfiguracao("tabela_pauta");
  Q_Pauta->Close();
  Q_Pauta->ParamByName("tabela_pauta").SetValue(tabela);
  Q_Pauta->ParamByName("codigo_produto").SetValue(codigo);
  Q_Pauta->Open();

  const bool porRomaneio = TextoGeraNotaSaida(Romaneio("DISTRIBUIR")) == "C";
  Q_Produto->Close();
  if (!porRomaneio)
    Q_Produto->SQL.SetText(kProdutoDoPedido);
  else
    Q_Produto->SQL.SetText(kProdutoDoRomaneio);
  Q_Produto->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Romaneio("SEQUENCIAL_ROMANEIO"));
  Q_Produto->ParamByName("CODIGO_PRODUTO").SetValue(codigo);
  Q_Produto->Open();
  if (Q_Produto->IsEmpty()) return false;

  const Variant produto = Q_Produto->FieldByName("SEQUENCIAL_PRODUTO")->Value();
  // Proposes only what is left: 50 on the order with 20 already on notes gives 30.
  const double emNotas = QuantidadeEmNotas(produto);
  item.FieldByName("DESCRICAO_PRODUTO")->SetValue(Q_Produto->FieldByName("NOME")->Value());
  item.FieldByName("sequencial_produto")->SetValue(produto);
  // Products measured in KG become P and are priced by weight; the other measures become U and are
  // priced by the piece. Valor_Total and the SQL totals both follow this letter.
  item.FieldByName("tipo_unidade_medida")
      ->SetAsString(Q_Produto->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString() == "KG" ? "P"
                                                                                        : "U");
  item.FieldByName("quantidade")
      ->SetAsFloat(ValorOuZero(Q_Produto->FieldByName("QUANTIDADE")->Value()) - emNotas);
  // The list price needs the box checked, a table in the configuration and a price for the product
  // there. If one is missing the order's price applies, which is 0 for a distributed romaneio, so
  // the clerk has to type it.
  const bool pauta = cbUtilizaPauta->Checked() && ValorOuZero(tabela) != 0 && !Q_Pauta->IsEmpty();
  item.FieldByName("valor_unitario")
      ->SetValue(pauta ? Q_Pauta->FieldByName("preco")->Value()
                       : Q_Produto->FieldByName("VALOR")->Value());
  item.FieldByName("desconto")->SetValue(Q_Produto->FieldByName("DESCONTO")->Value());
  Valor_Total();
  return true;
}

void TF_Gera_Nota_Saida::SelecionaLotes(const char* sql, const Variant& chave, double limite,
                                        double& bruto, double& embalagem) {
  // Each lot counts as one piece. With a limit of 3 and five free lots the first three are taken;
  // with only two free it takes two and reports nothing. The weights are added to what the caller
  // passes in, so several calls for one item accumulate. The lots are only listed in
  // LotesSelecionados here and not yet marked as taken in the database.
  auto lotes =
      AbreQuery(sql, {{"CHAVE", chave}, {"SEQUENCIAL_ROMANEIO", Romaneio("SEQUENCIAL_ROMANEIO")}});
  double tomados = 0;
  for (lotes->First(); !lotes->Eof() && tomados < limite; lotes->Next(), ++tomados) {
    LotesSelecionados.push_back(lotes->FieldByName("ID_ITEM_PEDIDO_LOTE")->AsFloat());
    bruto += ValorOuZero(lotes->FieldByName("PESO")->Value());
    embalagem += ValorOuZero(lotes->FieldByName("PESO_EMBALAGEM")->Value());
  }
}

void TF_Gera_Nota_Saida::Q_Item_SaidaBeforePost(TDataSet& DataSet) {
  const Variant produto = DataSet.FieldByName("sequencial_produto")->Value();
  const double quantidade = ValorOuZero(DataSet.FieldByName("quantidade")->Value());
  // An item takes its pieces from the load, at its price: neither is below
  // nothing, and no lot is chosen for them.
  TF_Gera_Nota_Saida_Produto* detalhe = F_Gera_Nota_Saida_Produto;
  if (quantidade <= 0)
    Recusa("Quantidade Informada deve ser maior que zero!", mtWarning,
           detalhe ? detalhe->DBEdit_Quantidade : nullptr);
  if (ValorOuZero(DataSet.FieldByName("valor_unitario")->Value()) < 0)
    Recusa("O \"valor unitário\" não pode ser menor que zero!", mtWarning,
           detalhe ? detalhe->DBEdit_Valor : nullptr);
  double bruto = 0, embalagem = 0;
  // A refused post can be repeated, so the choice starts from nothing each time; otherwise the
  // lots of the failed attempt would be listed twice. The item weights are zeroed as well, so an
  // attempt refused further down leaves no weight behind.
  LotesSelecionados.clear();
  bruto_item = liquido_item = 0;

  // A flagged composition takes the lots of its components instead of its own: 4 pieces with 2 of
  // a component each look for up to 8 lots of that component, and the weights of all components
  // add up to the item's weight.
  auto componentes = AbreQuery(kComponentes, {{"SEQUENCIAL_PRODUTO", produto}});
  if (!componentes->IsEmpty()) {
    for (componentes->First(); !componentes->Eof(); componentes->Next())
      SelecionaLotes(kLotesDoRomaneio,
                     componentes->FieldByName("SEQUENCIAL_PRODUTO_FILHO")->Value(),
                     quantidade * ValorOuZero(componentes->FieldByName("QUANTIDADE")->Value()),
                     bruto, embalagem);
  } else {
    // Lots come from the order item when one is known. A distributed romaneio, or a product that
    // CarregaProduto has not loaded, has none to go by, so the lots of the product over the whole
    // romaneio are used.
    const bool porRomaneio = TextoGeraNotaSaida(Romaneio("DISTRIBUIR")) == "C";
    if (porRomaneio || !Q_Produto->Active() || Q_Produto->IsEmpty())
      SelecionaLotes(kLotesDoRomaneio, produto, quantidade, bruto, embalagem);
    else
      SelecionaLotes(kLotesDoItem, Q_Produto->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value(),
                     quantidade, bruto, embalagem);
    // A gross weight of 0 is the sign that no weighed lot was found under the product's own key;
    // only then are the products it is linked to tried.
    if (bruto == 0) {
      auto substitutos = AbreQuery(kSubstitutos, {{"SEQUENCIAL_PRODUTO", produto}});
      for (substitutos->First(); !substitutos->Eof(); substitutos->Next())
        SelecionaLotes(kLotesDoRomaneio, substitutos->FieldByName("PRODUTO_SUBSTITUIDO")->Value(),
                       quantidade, bruto, embalagem);
    }
  }
  // The net weight goes in first and the value after it, because an item of type P is priced by
  // the weight just found.
  DataSet.FieldByName("PESO")->SetAsFloat(bruto - embalagem);
  Valor_Total();

  // The limit is the full quantity, so what is already on notes counts against it: with 50
  // available and 20 on notes, 30 passes, while 31 gives 51 > 50 and is refused with a balance of
  // 30. Without a loaded product the limit is 0 and no quantity passes.
  const double disponivel = Q_Produto->Active() && !Q_Produto->IsEmpty()
                                ? ValorOuZero(Q_Produto->FieldByName("QUANTIDADE")->Value())
                                : 0;
  const double emNotas = QuantidadeEmNotas(produto);
  if (quantidade + emNotas > disponivel) {
    Recusa("Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é " +
               FormatFloat("0.##", disponivel - emNotas),
           mtInformation);
  }

  // Without a list price the reference price is stored as 0. With one, it is filled in only when
  // still null, so a value already in the record is kept.
  auto pauta = AbreQuery(kPrecoPautaGeraNotaSaida, {{"sequencial_produto", produto}});
  if (pauta->IsEmpty())
    DataSet.FieldByName("valor_unitario_pauta")->SetAsFloat(0);
  else if (DataSet.FieldByName("valor_unitario_pauta")->IsNull())
    DataSet.FieldByName("valor_unitario_pauta")->SetValue(pauta->FieldByName("preco")->Value());

  // Category and customer are read from the header fields at the moment of the post, not from the
  // saved note, so the tax codes follow what those fields show then.
  auto icms = AbreQuery(kGrupoIcmsGeraNotaSaida,
                        {{"sequencial_produto", produto},
                         {"categoria", Variant(StrToFloatDef(Trim(edtCategoria->Text()), 0))},
                         {"cliente", Variant(StrToFloatDef(Trim(edtCliente->Text()), 0))}});
  if (icms->IsEmpty()) {
    Recusa("Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! ",
           mtError);
  }
  DataSet.FieldByName("codigo_situacao_tributaria")
      ->SetValue(icms->FieldByName("codigo_situacao_tributaria")->Value());
  DataSet.FieldByName("codigo_natureza_operacao")
      ->SetValue(icms->FieldByName("codigo_natureza_operacao")->Value());
  // A refused post is tried again with the clerk's correction: only the
  // post that goes through may weigh on the note.
  bruto_item = bruto;
  liquido_item = bruto - embalagem;
}

// Adds the weights of the last accepted post to the note and then clears them, so a second call
// for the same item adds nothing. Atualiza_Pesos has to run afterwards to store the new sums.
void TF_Gera_Nota_Saida::SomaPesosDoItem() {
  peso_liquido += liquido_item;
  peso_bruto += bruto_item;
  bruto_item = liquido_item = 0;
}

void TF_Gera_Nota_Saida::Q_Item_SaidaAfterPost(TDataSet&) {
  // Moves on to the next pending product, but not past the last one. The refresh that follows
  // remembers the product current by then, so the clerk finds the next one selected although the
  // list was reopened.
  if (Q_Item_Pedido->Active() && Q_Item_Pedido->RecNo() < Q_Item_Pedido->RecordCount())
    Q_Item_Pedido->Next();
}

void TF_Gera_Nota_Saida::Q_Item_SaidaAfterDelete(TDataSet&) {
  // Works with the key saved by b_RemoveClick, so deleting through another path needs item_saida
  // set first, or the wrong item's lots would be released.
  auto q = NovaQuery(kLiberaLotesGeraNotaSaida);
  q->ParamByName("ID_ITEM_SAIDA_PRODUTO").SetAsFloat(item_saida);
  q->ExecSQL();
}

// ---- closing --------------------------------------------------------------------

void TF_Gera_Nota_Saida::FormClose(TObject* Sender, TCloseAction& Action) {
  // The base runs first, so that the caNone set below has the last word on whether the form
  // closes. No is the default button, and any answer but yes leaves the data untouched.
  TF_Single_Form::FormClose(Sender, Action);
  if (Application().MessageBox("Deseja Sair?", "Confirmação",
                               MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
    Action = caNone;
    return;
  }
  Tributacao(nota_saida);
  const Variant romaneio = Romaneio("SEQUENCIAL_ROMANEIO");
  // Notes without items are removed before the counting, which follows in the same order as the
  // decision: first clean, then count, then choose.
  auto limpa = NovaQuery(kExcluiNotasVazias);
  limpa->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(romaneio);
  limpa->ExecSQL();

  auto quantidades = AbreQuery(kQuantidades, {{"SEQUENCIAL_ROMANEIO", romaneio}});
  const double notas = quantidades->FieldByName("NOTAS")->AsFloat();
  const double pedidos = quantidades->FieldByName("PEDIDOS")->AsFloat();
  // With no notes left the invoicing of the romaneio is undone and the form closes. With 2 notes
  // for 3 orders it stays open until the rest is invoiced. With 3 for 3, or more notes than
  // orders, it closes without a message.
  if (notas == 0) {
    auto desfaz = NovaQuery(kDesfazFaturamento);
    desfaz->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(romaneio);
    desfaz->ExecSQL();
  } else if (notas < pedidos) {
    Action = caNone;
    MessageDlg("Quantidade de Notas inferior à Quantidade de Pedidos! ", mtError, {mbOK}, 0);
  }
}

}  // namespace vorta
