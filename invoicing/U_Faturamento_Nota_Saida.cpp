/*
 * Edits one outgoing note, the current row of F_Nota_Faturada's query, with its items, discounts,
 * taxes, totals and titles. FormShow binds the header to that row, picks the SQL by the company's
 * line of business and opens the child queries with the note's key. Adding, changing or deleting
 * an item first stores the note through SalvaNota and ends in GravaTotais, which recomputes and
 * stores the totals; a posted discount ends there too. The note is put back in edit after such a
 * save. The romaneio comes from F_Faturamento, so both screens have to exist while this one is in
 * use.
 */
#include "invoicing/U_Faturamento_Nota_Saida.h"

#include <utility>
#include <vector>

#include "finance/receivables/AberturaTituloReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/C_EntryGrid2.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasAuditoria.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Nota_Saida_Item.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"

namespace vorta {

TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida = nullptr;

namespace {

// The romaneio's notes come from a distribution to wholesalers.
bool VazodazoOuDistribuir() {
  // Without a current romaneio the answer is no. VAZODAZO is looked up with FindField and tested
  // for null, so a result lacking that column is accepted, while DISTRIBUIR is expected to be
  // there. Either condition is enough: VAZODAZO above 0, or DISTRIBUIR equal to "C".
  TQuery* q = F_Faturamento->Q_Romaneio;
  if (!q->Active() || q->IsEmpty()) return false;
  TField* vazodazo = q->FindField("VAZODAZO");
  return (vazodazo && vazodazo->AsFloat() > 0) || q->FieldByName("DISTRIBUIR")->AsString() == "C";
}

// The note's items. What an item's price multiplies: a unit item its
// quantity; a weighed one the sum of its weighings (the product sold in KG)
// or the gross weight (sold in KG boxes); an item without weighings its
// weight when it has no sale unit.
const char* const kItensFaturamentoNotaSaida = R"sql(
SELECT /*PRG# 4406*/ I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA,
       I.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,
       PR.UNIDADE,
       NVL((SELECT SUM(L.PESO) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE L
             WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO), I.QUANTIDADE) QUANTIDADE,
       I.VALOR_UNITARIO, I.TIPO_UNIDADE_MEDIDA,
       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'Unidade', 'Peso') UNIDADE_MEDIDA,
       I.DESCONTO, I.PESO, I.VALOR_UNITARIO_PAUTA, I.CODIGO_NATUREZA_OPERACAO,
       I.ALIQUOTA_ICMS, I.ALIQUOTA_REDUCAO, I.CODIGO_UNIDADE_MEDIDA,
       ROUND(NVL(CASE WHEN (SELECT SUM(L.PESO) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE L
                             WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO) IS NULL THEN
                  CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE
                       WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN I.PESO
                       ELSE I.QUANTIDADE END
                WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN
                  CASE WHEN PR.UNIDADE = 'KG' THEN
                         (SELECT SUM(L.PESO) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE L
                           WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)
                       ELSE I.QUANTIDADE END
                WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN PR.PESO_BRUTO
                ELSE I.QUANTIDADE END, 0) *
             (NVL(I.VALOR_UNITARIO, 0) - NVL(I.VALOR_UNITARIO, 0) * NVL(I.DESCONTO, 0) / 100), 2)
         VALOR_TOTAL
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO PR
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND PR.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO
 ORDER BY I.ID_ITEM_SAIDA_PRODUTO
)sql";

// Meat companies weigh on the item itself.
const char* const kItensFrigorifico = R"sql(
SELECT /*PRG# 4406*/ I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA,
       I.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,
       PR.UNIDADE,
       I.QUANTIDADE QUANTIDADE,
       I.VALOR_UNITARIO, I.TIPO_UNIDADE_MEDIDA,
       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'Unidade', 'Peso') UNIDADE_MEDIDA,
       I.DESCONTO, I.PESO, I.VALOR_UNITARIO_PAUTA, I.CODIGO_NATUREZA_OPERACAO,
       I.ALIQUOTA_ICMS, I.ALIQUOTA_REDUCAO, I.CODIGO_UNIDADE_MEDIDA,
       ROUND(NVL(CASE WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN
                  CASE WHEN PR.UNIDADE = 'KG' THEN I.PESO ELSE I.QUANTIDADE END
                WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN PR.PESO_BRUTO
                ELSE I.QUANTIDADE END, 0) *
             (NVL(I.VALOR_UNITARIO, 0) - NVL(I.VALOR_UNITARIO, 0) * NVL(I.DESCONTO, 0) / 100), 2)
         VALOR_TOTAL
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO PR
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND PR.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO
 ORDER BY I.ID_ITEM_SAIDA_PRODUTO
)sql";

// Line totals and discounts of the note; the freight and IPI (and, for meat
// companies, the substitution) come as parameters. Meat companies leave the
// special discounts out.
const char* const kTotais = R"sql(
SELECT /*PRG# 4406*/ P.TOTAL_PRODUTOS, D.TOTAL_DESCONTOS,
       P.TOTAL_PRODUTOS - D.TOTAL_DESCONTOS + :valor_frete + :Valor_IPI TOTAL_NOTA
  FROM (SELECT NVL(SUM(X.VALOR_TOTAL), 0) TOTAL_PRODUTOS
          FROM (
    SELECT /*PRG# 4406*/ I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA,
           I.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,
           PR.UNIDADE,
           NVL((SELECT SUM(L.PESO) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE L
                 WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO), I.QUANTIDADE) QUANTIDADE,
           I.VALOR_UNITARIO, I.TIPO_UNIDADE_MEDIDA,
           DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'Unidade', 'Peso') UNIDADE_MEDIDA,
           I.DESCONTO, I.PESO, I.VALOR_UNITARIO_PAUTA, I.CODIGO_NATUREZA_OPERACAO,
           I.ALIQUOTA_ICMS, I.ALIQUOTA_REDUCAO, I.CODIGO_UNIDADE_MEDIDA,
           ROUND(NVL(CASE WHEN (SELECT SUM(L.PESO) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE L
                                 WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO) IS NULL THEN
                      CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE
                           WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN I.PESO
                           ELSE I.QUANTIDADE END
                    WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN
                      CASE WHEN PR.UNIDADE = 'KG' THEN
                             (SELECT SUM(L.PESO) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE L
                               WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)
                           ELSE I.QUANTIDADE END
                    WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN PR.PESO_BRUTO
                    ELSE I.QUANTIDADE END, 0) *
                 (NVL(I.VALOR_UNITARIO, 0) - NVL(I.VALOR_UNITARIO, 0) * NVL(I.DESCONTO, 0) / 100), 2)
             VALOR_TOTAL
      FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO PR
     WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
       AND PR.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO
          ) X) P,
       (SELECT NVL(SUM(VALOR), 0) TOTAL_DESCONTOS FROM VORTA_MAT.NOTA_SAIDA_DESCONTO
         WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D
)sql";

const char* const kTotaisFrigorifico = R"sql(
SELECT /*PRG# 4406*/ P.TOTAL_PRODUTOS, D.TOTAL_DESCONTOS,
       P.TOTAL_PRODUTOS - D.TOTAL_DESCONTOS + :valor_frete + :Valor_IPI + :ICMS_Substituicao TOTAL_NOTA
  FROM (SELECT NVL(SUM(X.VALOR_TOTAL), 0) TOTAL_PRODUTOS
          FROM (
    SELECT /*PRG# 4406*/ I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA,
           I.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,
           PR.UNIDADE,
           I.QUANTIDADE QUANTIDADE,
           I.VALOR_UNITARIO, I.TIPO_UNIDADE_MEDIDA,
           DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'Unidade', 'Peso') UNIDADE_MEDIDA,
           I.DESCONTO, I.PESO, I.VALOR_UNITARIO_PAUTA, I.CODIGO_NATUREZA_OPERACAO,
           I.ALIQUOTA_ICMS, I.ALIQUOTA_REDUCAO, I.CODIGO_UNIDADE_MEDIDA,
           ROUND(NVL(CASE WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN
                      CASE WHEN PR.UNIDADE = 'KG' THEN I.PESO ELSE I.QUANTIDADE END
                    WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN PR.PESO_BRUTO
                    ELSE I.QUANTIDADE END, 0) *
                 (NVL(I.VALOR_UNITARIO, 0) - NVL(I.VALOR_UNITARIO, 0) * NVL(I.DESCONTO, 0) / 100), 2)
             VALOR_TOTAL
      FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO PR
     WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
       AND PR.SEQUENCIAL_PRODUTO (+) = I.SEQUENCIAL_PRODUTO
          ) X) P,
       (SELECT NVL(SUM(VALOR), 0) TOTAL_DESCONTOS FROM VORTA_MAT.NOTA_SAIDA_DESCONTO
         WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND TIPO <> 'ES') D
)sql";

// The parameters carry the names of the item query's fields. The description, the product's unit
// and the unit's wording are left out, as they are joined or computed in the select and are not
// columns of this table.
const char* const kInsereItemFaturamentoNotaSaida = R"sql(
INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO
  (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,
   TIPO_UNIDADE_MEDIDA, DESCONTO, PESO, VALOR_UNITARIO_PAUTA, CODIGO_NATUREZA_OPERACAO,
   ALIQUOTA_ICMS, ALIQUOTA_REDUCAO, VALOR_TOTAL)
VALUES
  (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_PRODUTO, :QUANTIDADE,
   :VALOR_UNITARIO, :TIPO_UNIDADE_MEDIDA, :DESCONTO, :PESO, :VALOR_UNITARIO_PAUTA,
   :CODIGO_NATUREZA_OPERACAO, :ALIQUOTA_ICMS, :ALIQUOTA_REDUCAO, :VALOR_TOTAL)
)sql";

// The OLD_ prefix binds the key as it was when the row was read, so the statement finds the stored
// row even if the field was changed meanwhile.
const char* const kAlteraItemFaturamentoNotaSaida = R"sql(
UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO
   SET SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,
       QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,
       TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, DESCONTO = :DESCONTO, PESO = :PESO,
       VALOR_UNITARIO_PAUTA = :VALOR_UNITARIO_PAUTA,
       CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS = :ALIQUOTA_ICMS,
       ALIQUOTA_REDUCAO = :ALIQUOTA_REDUCAO, VALOR_TOTAL = :VALOR_TOTAL
 WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO
)sql";

// What a deleted note holds.
const char* const kExcluiPesagensDaNota = R"sql(
DELETE FROM VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE
 WHERE ID_ITEM_SAIDA_PRODUTO IN (SELECT ID_ITEM_SAIDA_PRODUTO FROM VORTA_VEN.ITEM_SAIDA_PRODUTO
                                  WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA)
)sql";

// Has to run after kExcluiPesagensDaNota, which finds the weighings through these items; the other
// way round its subquery would come back empty and the weighings would stay behind.
const char* const kExcluiItensDaNota = R"sql(
DELETE FROM VORTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

const char* const kExcluiDescontosDaNota = R"sql(
DELETE FROM VORTA_MAT.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

const char* const kExcluiTributacaoDaNota = R"sql(
DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

// Clients whose latest block-history row (latest day, then highest id) is
// not a block; outside METODO_C a note of an order goes to the order
// representative's clients.
const char* const kPesquisaClientesFaturamentoNotaSaida = R"sql(
SELECT /*PRG# 4406*/ CL.NOME_FANTAZIA "Fantasia", CL.RAZAO_SOCIAL "Razão Social",
       CL.CODIGO_CLIENTE "Código"
  FROM VORTA_FIN.CLIENTE CL
 WHERE UPPER(NVL(CL.RAZAO_SOCIAL, ' ')) LIKE :wordsearch
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
                WHERE H.CODIGO_CLIENTE = CL.CODIGO_CLIENTE AND H.TIPO = 'B'
                  AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2
                                   WHERE H2.CODIGO_CLIENTE = H.CODIGO_CLIENTE
                                     AND (H2.DATA > H.DATA OR (H2.DATA = H.DATA AND
                                          H2.ID_HISTORICO_BLOQUEIO > H.ID_HISTORICO_BLOQUEIO))))
 ORDER BY CL.RAZAO_SOCIAL
)sql";

// The same search as above, narrowed to clients linked to the representative of the order in
// :PEDIDO. The caller asks for column 3, the client's code, so the order of the columns is part of
// the contract in both statements.
const char* const kPesquisaClientesDoPedido = R"sql(
SELECT /*PRG# 4406*/ CL.NOME_FANTAZIA "Fantasia", CL.RAZAO_SOCIAL "Razão Social",
       CL.CODIGO_CLIENTE "Código"
  FROM VORTA_FIN.CLIENTE CL
 WHERE UPPER(NVL(CL.RAZAO_SOCIAL, ' ')) LIKE :wordsearch
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
                WHERE H.CODIGO_CLIENTE = CL.CODIGO_CLIENTE AND H.TIPO = 'B'
                  AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2
                                   WHERE H2.CODIGO_CLIENTE = H.CODIGO_CLIENTE
                                     AND (H2.DATA > H.DATA OR (H2.DATA = H.DATA AND
                                          H2.ID_HISTORICO_BLOQUEIO > H.ID_HISTORICO_BLOQUEIO))))
   AND CL.CODIGO_CLIENTE IN (SELECT CR.CODIGO_CLIENTE
                               FROM VORTA_FIN.CLIENTE_REPRESENTANTE CR, VORTA_VEN.PEDIDO PD
                              WHERE PD.SEQUENCIAL_PEDIDO = :PEDIDO
                                AND CR.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE)
 ORDER BY CL.RAZAO_SOCIAL
)sql";

const char* const kExcluiItemFaturamentoNotaSaida = R"sql(
DELETE FROM VORTA_VEN.ITEM_SAIDA_PRODUTO WHERE ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO
)sql";

// DESCRICAO is not stored: DECODE works it out from TIPO, and a code outside the list gives null.
// The grid shows this wording, and the query's BeforePost derives TIPO from it, so the words here
// and there have to match letter for letter.
const char* const kDescontoNota = R"sql(
SELECT /*PRG# 4406*/ D.ID_NOTA_SAIDA_DESCONTO, D.SEQUENCIAL_NOTA_SAIDA, D.TIPO,
       DECODE(D.TIPO, 'PR', 'Promocional', 'ES', 'Especial', 'CO', 'Concedido',
              'TR', 'Troca', 'SF', 'Suframa', 'IC', 'ICMS Dispensado') DESCRICAO,
       D.VALOR
  FROM VORTA_MAT.NOTA_SAIDA_DESCONTO D
 WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
 ORDER BY D.ID_NOTA_SAIDA_DESCONTO
)sql";

const char* const kInsereDesconto = R"sql(
INSERT INTO VORTA_MAT.NOTA_SAIDA_DESCONTO
  (ID_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA, TIPO, VALOR)
VALUES (:ID_NOTA_SAIDA_DESCONTO, :SEQUENCIAL_NOTA_SAIDA, :TIPO, :VALOR)
)sql";

// Changes the type and the value alone; the discount keeps its id and its note.
const char* const kAlteraDesconto = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA_DESCONTO
   SET TIPO = :TIPO, VALOR = :VALOR
 WHERE ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO
)sql";

const char* const kExcluiDesconto = R"sql(
DELETE FROM VORTA_MAT.NOTA_SAIDA_DESCONTO WHERE ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO
)sql";

// Sums the discounts of all types, 'ES' included, whereas kTotaisFrigorifico leaves those out. For
// a meat company with 10.00 of 'PR' and 5.00 of 'ES', this gives 15.00 and TOTAL_DESCONTOS there
// gives 10.00. NVL turns the sum of no rows into 0.
const char* const kTotalDesconto = R"sql(
SELECT /*PRG# 4406*/ NVL(SUM(VALOR), 0) TOTAL_DESCONTO
  FROM VORTA_MAT.NOTA_SAIDA_DESCONTO
 WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
)sql";

// The codes decoded here are the ones Atualiza_Totais filters by: tax 2 is IPI, and tax 1 with
// taxation 5 is the ICMS substitution.
const char* const kTributacaoSaida = R"sql(
SELECT /*PRG# 4406*/ T.CODIGO_NATUREZA_OPERACAO, T.TIPO_IMPOSTO,
       DECODE(T.TIPO_IMPOSTO, 1, 'ICMS', 2, 'IPI', 'Outros') DESCRICAO_IMPOSTO,
       DECODE(T.TIPO_TRIBUTACAO, 1, 'Tributado', 2, 'Isentas', 3, 'Outras',
              4, 'Diferença', 5, 'Substituição') TRIBUTACAO, T.TIPO_TRIBUTACAO,
       T.BASE_CALCULO, T.ALIQUOTA, T.VALOR_IMPOSTO IMPOSTO_DEBITADO
  FROM VORTA_FIS.TRIBUTACAO_SAIDA T
 WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
 ORDER BY T.TIPO_IMPOSTO, T.TIPO_TRIBUTACAO
)sql";

// Gives a row when the order number belongs to the romaneio; DBEdit_PedidoExit reads an empty
// result as a refusal.
const char* const kValidaPedido = R"sql(
SELECT /*PRG# 4406*/ 1 EXISTE FROM VORTA_VEN.PEDIDO
 WHERE NUMERO_PEDIDO = :numero_pedido
   AND SEQUENCIAL_ROMANEIO = :sequencial_romaneio
)sql";

const char* const kCondicaoPagamento = R"sql(
SELECT CODIGO_CONDICAO_PAGAMENTO, DESCRICAO
  FROM VORTA_VEN.CONDICAO_PAGAMENTO
 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :C
)sql";

// A null setting counts as 0. A company without a row gives an empty result, which FormShow treats
// as not using the seal.
const char* const kUtilizaSelo = R"sql(
SELECT NVL(UTILIZA_SELO_FISCAL, 0) SELO FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E
)sql";

// Looks the number up within one company, so an equal number of another company is not taken. The
// outer join keeps an order that has no category; its description then comes back null.
const char* const kPedidoPorNumero = R"sql(
SELECT PD.SEQUENCIAL_PEDIDO, PD.SEQUENCIAL_CATEGORIA_PEDIDO, CP.DESCRICAO
  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.CATEGORIA_PEDIDO CP
 WHERE PD.NUMERO_PEDIDO = :NUMERO
   AND PD.CODIGO_EMPRESA = :EMPRESA
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = PD.SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

// The caller reads the first row, so the sort decides: latest day first and, within a day, the
// highest id. With ids 7 of type 'B' and 9 of another type on the same day, 9 comes first and the
// client is not blocked. A client without history gives no row and is not blocked either.
const char* const kBloqueioCliente = R"sql(
SELECT H.TIPO
  FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
 WHERE H.CODIGO_CLIENTE = :C
 ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC
)sql";

// Offers the orders of one romaneio. An order whose client is not found stays in through the outer
// join, and NVL gives it a blank name, because a null name would fail any LIKE, even against a
// lone percent sign.
const char* const kPesquisaPedidosFaturamentoNotaSaida = R"sql(
SELECT /*PRG# 4406*/ PD.NUMERO_PEDIDO "Número", PD.DATA_EMISSAO "Data Emissão",
       PD.CODIGO_CLIENTE "Cliente", CL.RAZAO_SOCIAL "Razão Social"
  FROM VORTA_VEN.PEDIDO PD, VORTA_FIN.CLIENTE CL
 WHERE PD.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND CL.CODIGO_CLIENTE (+) = PD.CODIGO_CLIENTE
   AND UPPER(NVL(CL.RAZAO_SOCIAL, ' ')) LIKE :wordsearch
 ORDER BY PD.NUMERO_PEDIDO
)sql";

// The code is the second column, the position the caller passes to PesquisaPalavra; the carrier,
// species and agent searches below are laid out the same way.
const char* const kPesquisaCategorias = R"sql(
SELECT /*PRG# 4406*/ DESCRICAO "Descrição", SEQUENCIAL_CATEGORIA_PEDIDO "Código"
  FROM VORTA_VEN.CATEGORIA_PEDIDO
 WHERE UPPER(DESCRICAO) LIKE :wordsearch
 ORDER BY DESCRICAO
)sql";

const char* const kPesquisaTransportadoras = R"sql(
SELECT /*PRG# 4406*/ RAZAO_SOCIAL "Razão Social", SEQUENCIAL_TRANSPORTADORA "Código"
  FROM VORTA_VEN.TRANSPORTADORA
 WHERE UPPER(RAZAO_SOCIAL) LIKE :wordsearch
 ORDER BY RAZAO_SOCIAL
)sql";

const char* const kPesquisaEspeciesFaturamentoNotaSaida = R"sql(
SELECT /*PRG# 4406*/ DESCRICAO "Descrição", ID_ESPECIE_COBRANCA "Código"
  FROM VORTA_FIN.ESPECIE_COBRANCA
 WHERE UPPER(DESCRICAO) LIKE :wordsearch
 ORDER BY DESCRICAO
)sql";

const char* const kPesquisaAgentes = R"sql(
SELECT /*PRG# 4406*/ RAZAO_SOCIAL "Razão Social", CODIGO_REPRESENTANTE "Código"
  FROM VORTA_FIN.REPRESENTANTE
 WHERE UPPER(RAZAO_SOCIAL) LIKE :wordsearch
 ORDER BY RAZAO_SOCIAL
)sql";

// Offers the payment terms allowed for the client's situation, so a client without a situation, or
// whose situation has no terms listed, gets an empty search.
const char* const kPesquisaCondicoesFaturamentoNotaSaida = R"sql(
SELECT /*PRG# 4406*/ CP.DESCRICAO "Descrição", CP.CODIGO_CONDICAO_PAGAMENTO "Código"
  FROM VORTA_VEN.CONDICAO_PAGAMENTO CP, VORTA_FIN.CONDICAO_SITUACAO CS,
       VORTA_FIN.CLIENTE CL
 WHERE CL.CODIGO_CLIENTE = :CLIENTE
   AND CS.SEQUENCIAL_SITUACAO_CLIENTE = CL.SEQUENCIAL_SITUACAO_CLIENTE
   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND UPPER(CP.DESCRICAO) LIKE :wordsearch
 ORDER BY CP.DESCRICAO
)sql";

// Ends on an open AND and cannot run alone: Atualiza_Totais appends the condition that picks the
// tax. Despite its name it serves the IPI as well as the substitution. The sum without grouping
// gives one row, 0 when the note has no such tax.
const char* const kImpostoSubstituicao = R"sql(
SELECT NVL(SUM(VALOR_IMPOSTO), 0) IMPOSTO
  FROM VORTA_FIS.TRIBUTACAO_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :N
   AND
)sql";

// The block commits its own work at once, whatever transaction is open.
const char* const kCalculaPesoB = R"sql(
Begin VORTA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B(:SEQUENCIAL); Commit; End;
)sql";

// Frees the lots tied to an item: they count as not distributed again and lose the link to it.
// B_ExcluiClick runs it once the item is gone.
const char* const kLiberaLotes = R"sql(
UPDATE VORTA_VEN.ITEM_PEDIDO_LOTE
   SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL
 WHERE DISTRIBUIDO = 1
   AND ID_ITEM_SAIDA_PRODUTO = :ITEM
)sql";

// Highest positive price of the product in the configured table. MAX without grouping returns one
// row even when nothing matches, with PRECO null, which is why the caller can read it without
// testing for an empty result.
const char* const kPrecoPauta = R"sql(
SELECT MAX(IP.PRECO) PRECO
  FROM VORTA_VEN.ITEM_PRECO IP, VORTA.CONFIG_VORTA C
 WHERE IP.SEQUENCIAL_TABELA_PRECO = C.TABELA_PAUTA
   AND IP.SEQUENCIAL_PRODUTO = :P
   AND IP.PRECO > 0
)sql";

// The group is found from three sides: the product's ICMS group, the order category and the region
// of the client's state. If one of them leads nowhere the result is empty, and the item is refused
// in Q_Item_SaidaBeforePost.
const char* const kGrupoIcms = R"sql(
SELECT G.CODIGO_NATUREZA_OPERACAO, G.ALIQUOTA_ICMS, G.REDUCAO_BASE_ICMS, G.DESTINO
  FROM VORTA_VEN.ITEM_GRUPO_ICMS G, VORTA_VEN.PRODUTO PR, VORTA_FIN.CLIENTE CL,
       VORTA_MAT.ESTADO ES
 WHERE PR.SEQUENCIAL_PRODUTO = :P
   AND G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
   AND G.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA
   AND CL.CODIGO_CLIENTE = :CLIENTE
   AND ES.UF = CL.UF
   AND G.DESTINO = ES.CODIGO_REGIAO_UF
)sql";

const char* const kTributacao = R"sql(
BEGIN VORTA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO(:sequencial_nota_saida); END;
)sql";

// Both values are cut to their first 20 characters. Selecting from DUAL gives one row, so the
// caller reads it straight away.
const char* const kNatureza = R"sql(
SELECT SUBSTR(VORTA_VEN.CODIGO_NATUREZA(:N), 1, 20) CODIGO,
       SUBSTR(VORTA_VEN.DESCRICAO_NATUREZA(:N), 1, 20) DESCRICAO
  FROM DUAL
)sql";

}  // namespace

// Builds controls, queries and handlers without reading the note. The header and transport fields
// stay unbound until FormShow, which has the note at hand. The order of creation matters in
// places: the page shortcuts need their tabs, and the searches need the fields they hang on.
TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(TComponent* owner) : TF_DetailGrid2(owner) {
  Caption = "Detalhes Nota Fiscal";
  Width = 760;
  Height = 520;

  auto edit = [this](const char* name, TWinControl* parent) {
    return make<TDBEdit>(this, name, parent);
  };
  Panel_Cabecalho = make<TPanel>(this, "Panel_Cabecalho", this);
  Panel_Cabecalho->Align = alTop;
  Panel_Cabecalho->Height = 120;
  DBEdit_Nota = edit("DBEdit_Nota", Panel_Cabecalho);
  DBEdit_Especie = edit("DBEdit_Especie", Panel_Cabecalho);
  DBEdit_Serie = edit("DBEdit_Serie", Panel_Cabecalho);
  DBEdit_Pedido = edit("DBEdit_Pedido", Panel_Cabecalho);
  DBEdit_Cliente = edit("DBEdit_Cliente", Panel_Cabecalho);
  DBEdit_RazaoSocial = edit("DBEdit_RazaoSocial", Panel_Cabecalho);
  DBEdit_RazaoSocial->ReadOnly = true;
  DBEdit_Categoria = edit("DBEdit_Categoria", Panel_Cabecalho);
  DBEdit_DescricaoCategoria = edit("DBEdit_DescricaoCategoria", Panel_Cabecalho);
  DBEdit_DescricaoCategoria->ReadOnly = true;
  DBEdit_Emissao = edit("DBEdit_Emissao", Panel_Cabecalho);
  DBEdit_Saida = edit("DBEdit_Saida", Panel_Cabecalho);
  Label_Selo = make<TLabel>(this, "Label_Selo", Panel_Cabecalho);
  Label_Selo->Caption = "Selo Fiscal";
  DBEdit_SeloFiscal = edit("DBEdit_SeloFiscal", Panel_Cabecalho);
  DBEdit_SeloSerie = edit("DBEdit_SeloSerie", Panel_Cabecalho);
  DBEdit_SeloNumero = edit("DBEdit_SeloNumero", Panel_Cabecalho);
  DBEdit_SeloDigito = edit("DBEdit_SeloDigito", Panel_Cabecalho);
  RotulaCampos(this, {{DBEdit_Nota, "Número"},
                      {DBEdit_Especie, "Espécie"},
                      {DBEdit_Serie, "Série"},
                      {DBEdit_Pedido, "Pedido"},
                      {DBEdit_Cliente, "Cliente"},
                      {DBEdit_Categoria, "Categoria"},
                      {DBEdit_Emissao, "Emissão"},
                      {DBEdit_Saida, "Saída"}});
  DBEdit_Pedido->OnExit = [this](TObject* s) { DBEdit_PedidoExit(s); };
  DBEdit_Cliente->OnExit = [this](TObject* s) { DBEdit_ClienteExit(s); };
  DBEdit_Categoria->OnExit = [this](TObject* s) { DBEdit_CategoriaExit(s); };

  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  PageControl1->Align = alClient;
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  auto aba = [this](const char* name, const char* caption) {
    auto* t = make<TTabSheet>(this, name);
    t->Caption = caption;
    t->SetPageControl(PageControl1);
    return t;
  };
  TabItens = aba("TabItens", "&Itens");
  TabTransporte = aba("TabTransporte", "Trans&porte");
  TabValores = aba("TabValores", "&Valores");
  TabTitulos = aba("TabTitulos", "Tít&ulos");
  // The menu items are hidden and exist for their shortcuts: Alt+I, for one, brings the items page
  // to the front. The caption is taken from the tab, so the tabs have to be made first.
  auto atalhoAba = [this](const char* name, TTabSheet* tab, const char* atalho) {
    auto* m = MakeMenuItem(this, name, tab->Caption, TextToShortCut(atalho),
                           [this, tab](TObject*) { PageControl1->SetActivePage(tab); });
    m->Visible = false;
    PopupMenu1->Add(m);
    return m;
  };
  Itens1 = atalhoAba("Itens1", TabItens, "Alt+I");
  Transporte1 = atalhoAba("Transporte1", TabTransporte, "Alt+P");
  Valores1 = atalhoAba("Valores1", TabValores, "Alt+V");
  Titulos1 = atalhoAba("Titulos1", TabTitulos, "Alt+U");

  // Takes the handler as a pointer to member, so that one helper can wire buttons to different
  // methods of this form.
  auto botao = [this](const char* name, const char* caption, TWinControl* parent,
                      void (TF_Faturamento_Nota_Saida::*handler)(TObject*)) {
    auto* b = make<TSpeedButton>(this, name, parent);
    b->Caption = caption;
    b->Flat = true;
    b->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    return b;
  };

  // Items.
  Q_Item_Saida = QueryDaTela(this, "Q_Item_Saida", kItensFaturamentoNotaSaida);
  // The item select joins the product and computes columns, so writing goes through these three
  // statements, which touch ITEM_SAIDA_PRODUTO alone.
  Upd_Item_Saida = AtualizacaoDaQuery(this, "Upd_Item_Saida", Q_Item_Saida,
                                      {.InsertSQL = kInsereItemFaturamentoNotaSaida,
                                       .ModifySQL = kAlteraItemFaturamentoNotaSaida,
                                       .DeleteSQL = kExcluiItemFaturamentoNotaSaida});
  Q_Item_Saida->AfterInsert = [this](TDataSet& ds) { Q_Item_SaidaAfterInsert(ds); };
  Q_Item_Saida->BeforePost = [this](TDataSet& ds) { Q_Item_SaidaBeforePost(ds); };
  // Logs the row as it was posted; for a change it completes the entry with the old values that
  // B_ModificaClick wrote. An added item passes here too, and so leaves this entry besides the one
  // of B_AdicionaClick.
  Q_Item_Saida->AfterPost = [this](TDataSet&) {
    Log_Vorta = TextoLogItem("Alteração - Itens NF [Gravação]");
    GravaLogAuditoria(Log_Vorta, "update", "F_Faturamento_Nota_Saida");
  };
  DS_Item_Saida = FonteDe(this, "DS_Item_Saida", Q_Item_Saida);
  Panel_Itens = make<TPanel>(this, "Panel_Itens", TabItens);
  Panel_Itens->Align = alClient;
  DBGrid_Itens = make<TDBGrid>(this, "DBGrid_Itens", Panel_Itens);
  DBGrid_Itens->Align = alClient;
  DBGrid_Itens->ReadOnly = true;
  DBGrid_Itens->SetDataSource(DS_Item_Saida);
  for (auto [campo, titulo] : {std::pair{"CODIGO_PRODUTO", "Produto"},
                               {"DESCRICAO_PRODUTO", "Descrição"},
                               {"UNIDADE_MEDIDA", "Unidade"},
                               {"QUANTIDADE", "Quantidade"},
                               {"VALOR_UNITARIO", "Valor Unitário"},
                               {"DESCONTO", "Desconto"},
                               {"VALOR_UNITARIO_PAUTA", "Pauta"},
                               {"VALOR_TOTAL", "Valor Total"}})
    DBGrid_Itens->AddColumn(campo)->Title.Caption = titulo;
  DBGrid_Itens->OnTitleClick = [](TColumn* c) { CliqueTituloGrid(c); };
  B_Adiciona =
      botao("B_Adiciona", "&Adiciona", Panel_Itens, &TF_Faturamento_Nota_Saida::B_AdicionaClick);
  B_Modifica =
      botao("B_Modifica", "&Modifica", Panel_Itens, &TF_Faturamento_Nota_Saida::B_ModificaClick);
  B_Exclui = botao("B_Exclui", "&Exclui", Panel_Itens, &TF_Faturamento_Nota_Saida::B_ExcluiClick);
  // The menu entries go through the buttons and test them first, so a shortcut cannot start an
  // action that HabilitaEdicao has switched off.
  Adiciona1->OnClick = [this](TObject*) {
    if (B_Adiciona->Enabled()) B_Adiciona->Click();
  };
  Modifica1->OnClick = [this](TObject*) {
    if (B_Modifica->Enabled()) B_Modifica->Click();
  };
  Exclui1->OnClick = [this](TObject*) {
    if (B_Exclui->Enabled()) B_Exclui->Click();
  };

  // Transport.
  DBEdit_Transportadora = edit("DBEdit_Transportadora", TabTransporte);
  DBEdit_Transportadora->OnExit = [this](TObject* s) { DBEdit_TransportadoraExit(s); };
  DBEdit_RazaoTransportadora = edit("DBEdit_RazaoTransportadora", TabTransporte);
  DBEdit_RazaoTransportadora->ReadOnly = true;
  DBRadioGroup_TipoFrete = make<TDBRadioGroup>(this, "DBRadioGroup_TipoFrete", TabTransporte);
  DBRadioGroup_TipoFrete->Caption = "Frete";
  // Items and Values are paired by position: choosing CIF stores "C" and choosing FOB stores "F",
  // so the two lists have to keep the same order.
  DBRadioGroup_TipoFrete->Items.Add("CIF");
  DBRadioGroup_TipoFrete->Items.Add("FOB");
  DBRadioGroup_TipoFrete->Values.Add("C");
  DBRadioGroup_TipoFrete->Values.Add("F");
  DBEdit_Frete = edit("DBEdit_Frete", TabTransporte);
  DBEdit_AliquotaFrete = edit("DBEdit_AliquotaFrete", TabTransporte);
  // Leaving either freight field recomputes the totals and leaves them in the note's row, still
  // unsaved.
  DBEdit_Frete->OnExit = [this](TObject* s) { DBEdit_FreteExit(s); };
  DBEdit_AliquotaFrete->OnExit = [this](TObject* s) { DBEdit_FreteExit(s); };
  DBEdit_Volumes = edit("DBEdit_Volumes", TabTransporte);
  DBEdit_EspecieVolumes = edit("DBEdit_EspecieVolumes", TabTransporte);
  DBEdit_Marca = edit("DBEdit_Marca", TabTransporte);
  DBEdit_PesoLiquido = edit("DBEdit_PesoLiquido", TabTransporte);
  DBEdit_PesoBruto = edit("DBEdit_PesoBruto", TabTransporte);
  DBMemo_Observacoes = make<TDBMemo>(this, "DBMemo_Observacoes", TabTransporte);
  RotulaCampos(this, {{DBEdit_Transportadora, "Transportadora"},
                      {DBEdit_Frete, "Valor Frete"},
                      {DBEdit_AliquotaFrete, "Alíquota Frete"},
                      {DBEdit_Volumes, "Volumes"},
                      {DBEdit_EspecieVolumes, "Espécie Volumes"},
                      {DBEdit_Marca, "Marca"},
                      {DBEdit_PesoLiquido, "Peso Líquido"},
                      {DBEdit_PesoBruto, "Peso Bruto"},
                      {DBMemo_Observacoes, "Observações"}});

  // Discounts, taxes and totals.
  Q_Desconto_Nota = QueryDaTela(this, "Q_Desconto_Nota", kDescontoNota);
  Upd_Desconto_Nota = AtualizacaoDaQuery(
      this, "Upd_Desconto_Nota", Q_Desconto_Nota,
      {.InsertSQL = kInsereDesconto, .ModifySQL = kAlteraDesconto, .DeleteSQL = kExcluiDesconto});
  Q_Desconto_Nota->BeforePost = [](TDataSet& ds) {
    const std::string d = ds.FieldByName("DESCRICAO")->AsString();
    ds.FieldByName("TIPO")->SetAsString(d == "Promocional" ? "PR"
                                        : d == "Especial"  ? "ES"
                                        : d == "Concedido" ? "CO"
                                                           : "TR");
  };
  // The order matters: the totals are summed by the database from the stored discounts, so the
  // posted row has to be written before GravaTotais runs, or the note would be saved with the
  // previous sum.
  Q_Desconto_Nota->AfterPost = [this](TDataSet&) {
    Q_Desconto_Nota->ApplyUpdates();
    Q_Desconto_Nota->CommitUpdates();
    GravaTotais();
  };
  DS_Desconto_Nota = FonteDe(this, "DS_Desconto_Nota", Q_Desconto_Nota);
  Panel_Desconto = make<TPanel>(this, "Panel_Desconto", TabValores);
  DBGrid_Desconto = make<TDBGrid>(this, "DBGrid_Desconto", Panel_Desconto);
  DBGrid_Desconto->SetDataSource(DS_Desconto_Nota);
  DBGrid_Desconto->AddColumn("DESCRICAO")->Title.Caption = "Tipo";
  DBGrid_Desconto->AddColumn("VALOR")->Title.Caption = "Valor";
  b_adiciona_desconto = botao("b_adiciona_desconto", "A&diciona", Panel_Desconto,
                              &TF_Faturamento_Nota_Saida::b_adiciona_descontoClick);
  b_modifica_desconto = botao("b_modifica_desconto", "Modi&fica", Panel_Desconto,
                              &TF_Faturamento_Nota_Saida::b_modifica_descontoClick);
  b_exclui_desconto = botao("b_exclui_desconto", "E&xclui", Panel_Desconto,
                            &TF_Faturamento_Nota_Saida::b_exclui_descontoClick);
  Q_Total_Desconto = QueryDaTela(this, "Q_Total_Desconto", kTotalDesconto);

  Q_Tributacao_Saida = QueryDaTela(this, "Q_Tributacao_Saida", kTributacaoSaida);
  Q_Tributacao_Saida->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("BASE_CALCULO")->DisplayFormat = "0.00";
    ds.FieldByName("ALIQUOTA")->DisplayFormat = "0.0000";
    ds.FieldByName("IMPOSTO_DEBITADO")->DisplayFormat = "0.00";
  };
  DS_Tributacao_Saida = FonteDe(this, "DS_Tributacao_Saida", Q_Tributacao_Saida);
  DBGrid_Tributacao = make<TDBGrid>(this, "DBGrid_Tributacao", TabValores);
  DBGrid_Tributacao->ReadOnly = true;
  DBGrid_Tributacao->SetDataSource(DS_Tributacao_Saida);
  for (auto [campo, titulo] : {std::pair{"CODIGO_NATUREZA_OPERACAO", "Natureza"},
                               {"DESCRICAO_IMPOSTO", "Imposto"},
                               {"TRIBUTACAO", "Tributação"},
                               {"BASE_CALCULO", "Base Cálculo"},
                               {"ALIQUOTA", "Alíquota"},
                               {"IMPOSTO_DEBITADO", "Valor Imposto"}})
    DBGrid_Tributacao->AddColumn(campo)->Title.Caption = titulo;
  b_gerar = botao("b_gerar", "Gerar", TabValores, &TF_Faturamento_Nota_Saida::b_gerarClick);
  Q_Totais = QueryDaTela(this, "Q_Totais", kTotais);
  // Each figure of the totals under the words that say what it is.
  auto rotulo = [this](const char* name, const char* texto) {
    // Makes two labels: a heading named "lbl" plus the name, and the one returned, which holds the
    // figure and is filled when the totals or the discounts are read.
    Rotulo(this, std::string("lbl") + name, TabValores, texto);
    return make<TLabel>(this, name, TabValores);
  };
  Label_TotalProdutos = rotulo("Label_TotalProdutos", "Total Produtos");
  Label_TotalDescontos = rotulo("Label_TotalDescontos", "Total Descontos");
  Label_TotalNota = rotulo("Label_TotalNota", "Total Nota");
  Label_TotalDesconto = rotulo("Label_TotalDesconto", "Total Desconto");

  // Titles.
  // The titles take their statement, plain or of a meat-packing company,
  // when they open.
  Q_Titulos = QueryDaTela(this, "Q_Titulos", "");
  DS_Titulos = FonteDe(this, "DS_Titulos", Q_Titulos);
  DBGrid_Titulos = make<TDBGrid>(this, "DBGrid_Titulos", TabTitulos);
  DBGrid_Titulos->ReadOnly = true;
  DBGrid_Titulos->SetDataSource(DS_Titulos);
  for (auto [campo, titulo] : {std::pair{"NUMERO_TITULO", "Título"},
                               {"DATA_EMISSAO", "Emissão"},
                               {"DATA_VENCIMENTO", "Vencimento"},
                               {"VALOR", "Valor"},
                               {"DESCRICAO_ESPECIE", "Espécie"},
                               {"CODIGO_EMPENHO", "Empenho"}})
    DBGrid_Titulos->AddColumn(campo)->Title.Caption = titulo;
  // The button is created further down; the handler reads the member at the moment of the double
  // click, when it is already set. Testing Enabled keeps the grid from opening a title that the
  // button would not.
  DBGrid_Titulos->OnDblClick = [this](TObject* s) {
    if (b_modificartitulo->Enabled()) b_modificartituloClick(s);
  };
  Edit1 = make<TEdit>(this, "Edit1", TabTitulos);
  Edit2 = make<TEdit>(this, "Edit2", TabTitulos);
  Edit3 = make<TEdit>(this, "Edit3", TabTitulos);
  Label_Especie = make<TLabel>(this, "Label_Especie", TabTitulos);
  Label_Agente = make<TLabel>(this, "Label_Agente", TabTitulos);
  Label_Condicao = make<TLabel>(this, "Label_Condicao", TabTitulos);
  RotulaCampos(
      this,
      {{Edit1, "Espécie Cobrança"}, {Edit2, "Agente de Vendas"}, {Edit3, "Condição de Pagamento"}});
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
  b_GerarTitulo = botao("b_GerarTitulo", "G&erar Títulos ", TabTitulos,
                        &TF_Faturamento_Nota_Saida::b_GerarTituloClick);
  b_adicionartitulo = botao("b_adicionartitulo", "Adiciona&r Títulos", TabTitulos,
                            &TF_Faturamento_Nota_Saida::b_adicionartituloClick);
  b_modificartitulo = botao("b_modificartitulo", "&Modificar Títu&los", TabTitulos,
                            &TF_Faturamento_Nota_Saida::b_modificartituloClick);

  Q_ValidaPedido = QueryDaTela(this, "Q_ValidaPedido", kValidaPedido);

  // Searches: F3 in the field clicks its button.
  auto pesquisa = [this](const char* name, TWinControl* campo, TWinControl* parent,
                         void (TF_Faturamento_Nota_Saida::*handler)(TObject*)) {
    auto* b = make<TSpeedButton>(this, name, parent);
    b->Flat = true;
    b->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    // The lambda keeps its own copy of the button pointer. Clearing Key uses F3 up even when the
    // button is disabled, in which case nothing opens.
    campo->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key != VK_F3) return;
      Key = 0;
      if (b->Enabled()) b->Click();
    };
    return b;
  };
  B_PesquisaPedido = pesquisa("B_PesquisaPedido", DBEdit_Pedido, Panel_Cabecalho,
                              &TF_Faturamento_Nota_Saida::B_PesquisaPedidoClick);
  B_PesquisaCliente = pesquisa("B_PesquisaCliente", DBEdit_Cliente, Panel_Cabecalho,
                               &TF_Faturamento_Nota_Saida::B_PesquisaClienteClick);
  B_PesquisaCategoria = pesquisa("B_PesquisaCategoria", DBEdit_Categoria, Panel_Cabecalho,
                                 &TF_Faturamento_Nota_Saida::B_PesquisaCategoriaClick);
  B_PesquisaTransportadora =
      pesquisa("B_PesquisaTransportadora", DBEdit_Transportadora, TabTransporte,
               &TF_Faturamento_Nota_Saida::B_PesquisaTransportadoraClick);
  B_PesquisaEspecie = pesquisa("B_PesquisaEspecie", Edit1, TabTitulos,
                               &TF_Faturamento_Nota_Saida::B_PesquisaEspecieClick);
  B_PesquisaAgente = pesquisa("B_PesquisaAgente", Edit2, TabTitulos,
                              &TF_Faturamento_Nota_Saida::B_PesquisaAgenteClick);
  B_PesquisaCondicao = pesquisa("B_PesquisaCondicao", Edit3, TabTitulos,
                                &TF_Faturamento_Nota_Saida::B_PesquisaCondicaoClick);

  // Read once and kept; FormShow uses it to choose the heading of the titles grid's last column.
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("plano_contas_unificado")));
  // One item dialog is made with this form as its owner and reused whenever an item is added,
  // changed or deleted. The destructor relies on that ownership to know which dialog is its own.
  F_Faturamento_Nota_Saida_Item =
      make<TF_Faturamento_Nota_Saida_Item>(this, "F_Faturamento_Nota_Saida_Item");
  FirstTabField = DBEdit_Nota;
}

TF_Faturamento_Nota_Saida::~TF_Faturamento_Nota_Saida() {
  // Frees the item dialog while this form still exists. The owner test leaves alone a dialog that
  // belongs to another instance of the form.
  if (F_Faturamento_Nota_Saida_Item && F_Faturamento_Nota_Saida_Item->Owner() == this)
    F_Faturamento_Nota_Saida_Item->Free();
  if (F_Faturamento_Nota_Saida == this) F_Faturamento_Nota_Saida = nullptr;
}

void TF_Faturamento_Nota_Saida::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // What the note holds goes in the same transaction as the note, so a
  // failed delete leaves it whole and a done one leaves no orphans.
  OnCommit = [](bool Excluindo) {
    // The hook is also called for ordinary saves, which must not touch the child rows.
    if (!Excluindo) return;
    // Despite its name, numero_nota has to hold the note's key: the statements compare it with
    // SEQUENCIAL_NOTA_SAIDA and not with the printed number.
    const Variant nota(F_Nota_Faturada->numero_nota);
    // Weighings go before items, because they are found through them.
    for (const char* sql : {kExcluiPesagensDaNota, kExcluiItensDaNota, kExcluiDescontosDaNota,
                            kExcluiTributacaoDaNota})
      ExecutaSQL(sql, {{"NOTA", nota}});
  };
}

// The note belongs to F_Nota_Faturada, so whatever is written through this pointer changes the
// current row of that screen's list.
TQuery* TF_Faturamento_Nota_Saida::Nota() const { return F_Nota_Faturada->Q_Nota_Fiscal; }

// Set by FormShow from the company's line of business; until the form has been shown it does not
// speak for the current note.
bool TF_Faturamento_Nota_Saida::Frigorifico() const { return frigorifico_; }

// ---- opening --------------------------------------------------------------------------

void TF_Faturamento_Nota_Saida::HabilitaEdicao(bool habilita) {
  // The two panels are disabled whole, which covers what lies in them. The buttons are switched
  // one by one as well, because the menu entries and the F3 handlers test the button's own
  // Enabled, and that does not change when its panel is disabled.
  for (TWinControl* c : std::initializer_list<TWinControl*>{
           DBEdit_Frete, DBEdit_AliquotaFrete, Panel_Itens, DBEdit_Nota, DBEdit_Emissao,
           DBEdit_Saida, DBEdit_Pedido, DBEdit_Cliente, DBEdit_Categoria, Panel_Desconto}) {
    c->SetEnabled(habilita);
    // The cast skips the panels: just the edits take the grey or the window colour.
    if (auto* e = dynamic_cast<TCustomEdit*>(c)) e->Color = habilita ? clWindow : clMenu;
  }
  for (TSpeedButton* b :
       {B_Adiciona, B_Modifica, B_Exclui, b_adiciona_desconto, b_modifica_desconto,
        b_exclui_desconto, B_PesquisaPedido, B_PesquisaCliente, B_PesquisaCategoria})
    b->SetEnabled(habilita);
}

// Runs in a fixed order: bind the fields, lock the form, let the base class show it, then settle
// the line of business and its SQL before the child queries open. The distribution check comes
// after that, as it may unlock the header or shut nearly everything.
void TF_Faturamento_Nota_Saida::FormShow(TObject* Sender) {
  TDataSource* fonte = F_Nota_Faturada->DS_Nota_Fiscal;
  const std::pair<TDBEdit*, const char*> ligacoes[] = {
      {DBEdit_Nota, "NOTA_SAIDA"},
      {DBEdit_Especie, "ESPECIE"},
      {DBEdit_Serie, "SERIE"},
      {DBEdit_Pedido, "NUMERO_PEDIDO"},
      {DBEdit_Cliente, "CODIGO_CLIENTE"},
      {DBEdit_RazaoSocial, "RAZAO_SOCIAL"},
      {DBEdit_Categoria, "SEQUENCIAL_CATEGORIA_PEDIDO"},
      {DBEdit_DescricaoCategoria, "DESCRICAO_CATEGORIA"},
      {DBEdit_Emissao, "DATA_EMISSAO"},
      {DBEdit_Saida, "DATA_SAIDA"},
      {DBEdit_SeloFiscal, "SELO_FISCAL"},
      {DBEdit_SeloSerie, "SELO_FISCAL_SERIE"},
      {DBEdit_SeloNumero, "SELO_FISCAL_NUMERO"},
      {DBEdit_SeloDigito, "SELO_FISCAL_DIGITO"},
      {DBEdit_Transportadora, "SEQUENCIAL_TRANSPORTADORA"},
      {DBEdit_RazaoTransportadora, "RAZAO_SOCIAL_TRANSPORTADORA"},
      {DBEdit_Frete, "FRETE"},
      {DBEdit_AliquotaFrete, "ALIQUOTA_FRETE"},
      {DBEdit_Volumes, "QUANTIDADE_VOLUMES"},
      {DBEdit_EspecieVolumes, "ESPECIE_VOLUMES"},
      {DBEdit_Marca, "MARCA"},
      {DBEdit_PesoLiquido, "PESO_LIQUIDO"},
      {DBEdit_PesoBruto, "PESO_BRUTO"}};
  for (auto [e, campo] : ligacoes) e->bind(fonte, campo);
  DBRadioGroup_TipoFrete->bind(fonte, "TIPO_FRETE");
  DBMemo_Observacoes->bind(fonte, "OBSERVACOES");

  TQuery* nota = Nota();
  FirstTabField = DBEdit_Nota;
  // Starts locked. Within this method editing comes back in one case: a distribution romaneio none
  // of whose lots has been distributed yet.
  HabilitaEdicao(false);
  TF_DetailGrid2::FormShow(Sender);

  // Column 5 counts from 0 and is CODIGO_EMPENHO, the sixth added in the constructor; a column put
  // before it would take this heading instead.
  DBGrid_Titulos->Columns(5)->Title.Caption =
      plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";

  const std::string ramo =
      RamoAtividadeEmpresa(static_cast<int>(nota->FieldByName("CODIGO_EMPRESA")->AsFloat()));
  // Both lines of business follow the meat company rules in this form: their own item and total
  // statements, the order check and the release of lots.
  frigorifico_ = ramo == "FRIG" || ramo == "SOAP";
  // The statements are replaced while the queries are closed, and their parameters are filled
  // afterwards by AbreItens and Atualiza_Totais. The totals of a meat company have one parameter
  // more, ICMS_Substituicao, so the flag and the SQL have to change together.
  Q_Item_Saida->Close();
  Q_Item_Saida->SQL.SetText(frigorifico_ ? kItensFrigorifico : kItensFaturamentoNotaSaida);
  Q_Totais->Close();
  Q_Totais->SQL.SetText(frigorifico_ ? kTotaisFrigorifico : kTotais);
  AbreItens();
  Q_Tributacao_Saida->Close();
  Q_Tributacao_Saida->ParamByName("sequencial_nota_saida")
      .SetValue(nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  Q_Tributacao_Saida->Open();
  AbreDescontos();
  AbreTitulos();

  DBEdit_Especie->SetEnabled(!frigorifico_);
  DBEdit_Serie->SetEnabled(!frigorifico_);

  // The note keeps the key of the payment term while Edit3 shows its code, hence the lookup. A
  // null or 0 key, or a term that is not found, shows "0" and no description.
  const Variant condicao = nota->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value();
  if (ValorOuZero(condicao) == 0) {
    Edit3->SetText("0");
    Label_Condicao->Caption = "";
  } else {
    auto c = AbreQuery(kCondicaoPagamento, {{"C", condicao}});
    Edit3->SetText(c->IsEmpty() ? "0" : c->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString());
    Label_Condicao->Caption = c->IsEmpty() ? "" : c->FieldByName("DESCRICAO")->AsString();
  }

  // Remembers the order number the note opened with, so that DBEdit_PedidoExit can tell an
  // untouched field from a new number.
  numero_pedido = nota->FieldByName("NUMERO_PEDIDO")->AsString();
  PageControl1->SetActivePage(TabItens);

  TQuery* romaneio = F_Faturamento->Q_Romaneio;
  if (VazodazoOuDistribuir()) {
    TQuery* distribuido = F_Nota_Faturada->Q_Distribuido;
    distribuido->Close();
    distribuido->ParamByName("romaneio")
        .SetValue(romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    distribuido->Open();
    // Nothing distributed yet means the notes can still change, so the fields are opened.
    if (distribuido->FieldByName("QUANTIDADE")->AsFloat() == 0) {
      HabilitaEdicao(true);
    } else {
      // Lots already distributed onto the notes fix them: look, don't touch.
      // The way out stays, and so does what holds it (its tool bar).
      auto leva = [this](TControl* c) {
        for (TControl* at = B_Sair; at; at = at->Parent())
          if (at == c) return true;
        return false;
      };
      // Page control and tab sheets are spared so that the pages can still be turned; the other
      // controls, B_Sair and its parents apart, are disabled one by one.
      for (int i = 0; i < ComponentCount(); ++i)
        if (auto* c = dynamic_cast<TControl*>(Components(i)); c && !leva(c))
          if (!dynamic_cast<TTabSheet*>(c) && !dynamic_cast<TPageControl*>(c)) c->SetEnabled(false);
      // Menu items are not controls, so the loop above does not reach them. Adiciona1, Modifica1
      // and Exclui1 need nothing here, since they test their buttons.
      for (TMenuItem* m : {Novo1, Grava1}) m->Enabled = false;
    }
  }

  auto selo = AbreQuery(kUtilizaSelo, {{"E", nota->FieldByName("CODIGO_EMPRESA")->Value()}});
  const bool usaSelo = !selo->IsEmpty() && selo->FieldByName("SELO")->AsFloat() == 1;
  // The old state is read before the fields change, so the header is resized just when the
  // visibility really changes. A first showing without the seal takes it from 120 to 98, and a
  // second one leaves it at 98 instead of shrinking it again.
  const bool seloVisivel = Label_Selo->Visible();
  for (TControl* c : std::initializer_list<TControl*>{
           Label_Selo, DBEdit_SeloFiscal, DBEdit_SeloSerie, DBEdit_SeloNumero, DBEdit_SeloDigito})
    c->SetVisible(usaSelo);
  if (seloVisivel && !usaSelo) Panel_Cabecalho->Height -= 22;
  if (!seloVisivel && usaSelo) Panel_Cabecalho->Height += 22;
}

// Reads the items of the note that is current now; whoever moves to another note has to call it
// again. The number formats are set after each opening, and both item statements supply the
// columns named here.
void TF_Faturamento_Nota_Saida::AbreItens() {
  Q_Item_Saida->Close();
  Q_Item_Saida->ParamByName("sequencial_nota_saida")
      .SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  Q_Item_Saida->Open();
  for (auto [campo, formato] : {std::pair{"VALOR_UNITARIO", ",0.000"},
                                {"QUANTIDADE", ",0.000"},
                                {"VALOR_TOTAL", ",0.00"},
                                {"DESCONTO", "0.00"},
                                {"VALOR_UNITARIO_PAUTA", "0.000"}})
    Q_Item_Saida->FieldByName(campo)->DisplayFormat = formato;
}

// The list and its sum are reopened together with the same key, so the label agrees with the
// stored rows. It runs on showing, on a change of page and in Atualiza_Totais.
void TF_Faturamento_Nota_Saida::AbreDescontos() {
  const Variant chave = Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  for (TQuery* q : {Q_Desconto_Nota, Q_Total_Desconto}) {
    q->Close();
    q->ParamByName("sequencial_nota_saida").SetValue(chave);
    q->Open();
  }
  Q_Desconto_Nota->FieldByName("VALOR")->DisplayFormat = ",0.00";
  Label_TotalDesconto->Caption =
      FormatFloat(",0.00", Q_Total_Desconto->FieldByName("TOTAL_DESCONTO")->AsFloat());
}

// ---- header fields -------------------------------------------------------------------

void TF_Faturamento_Nota_Saida::DBEdit_PedidoExit(TObject*) {
  TQuery* nota = Nota();
  // When the note is not in edit nothing was typed, and writing to its fields would fail; the
  // other header handlers begin with the same test.
  if (!nota->Editing()) return;
  const std::string numero = nota->FieldByName("NUMERO_PEDIDO")->AsString();
  TQuery* romaneio = F_Faturamento->Q_Romaneio;
  // Meat companies accept just an order of the romaneio being invoiced. An empty number skips the
  // check, as a note may go without an order.
  if (!numero.empty() && Frigorifico()) {
    Q_ValidaPedido->Close();
    Q_ValidaPedido->ParamByName("numero_pedido").SetAsString(numero);
    Q_ValidaPedido->ParamByName("sequencial_romaneio")
        .SetValue(romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    Q_ValidaPedido->Open();
    if (Q_ValidaPedido->IsEmpty()) {
      Recusa("O Pedido digitado não consta no Romaneio a ser Faturado !!!", mtWarning,
             DBEdit_Pedido);
    }
  }
  // Switches the category between typed by hand and dictated by the order. Freeing it also empties
  // it, so a category brought by an earlier order does not linger; locking it leaves the values
  // already written.
  auto libera = [this, nota](bool livre) {
    DBEdit_Categoria->SetEnabled(livre);
    B_PesquisaCategoria->SetEnabled(livre);
    DBEdit_Categoria->Color = livre ? clWindow : clMenu;
    if (livre) {
      nota->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(0);
      nota->FieldByName("DESCRICAO_CATEGORIA")->SetAsString("");
    }
  };
  if (numero.empty()) {
    libera(true);
    return;
  }
  // The number the note opened with is left alone, so merely passing through the field does not
  // replace the stored category.
  if (numero == numero_pedido) return;
  auto pedido = AbreQuery(
      kPedidoPorNumero,
      {{"NUMERO", Variant(numero)}, {"EMPRESA", romaneio->FieldByName("CODIGO_EMPRESA")->Value()}});
  // An unknown number stays as typed, but the note is linked to no order, marked by key 0, and the
  // category is to be chosen by hand.
  if (pedido->IsEmpty()) {
    nota->FieldByName("SEQUENCIAL_PEDIDO")->SetAsFloat(0);
    libera(true);
    return;
  }
  // Key, category and description are taken from the order together, and the category is then
  // locked so that it keeps agreeing with the order.
  nota->FieldByName("SEQUENCIAL_PEDIDO")
      ->SetValue(pedido->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  nota->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")
      ->SetValue(pedido->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  nota->FieldByName("DESCRICAO_CATEGORIA")->SetValue(pedido->FieldByName("DESCRICAO")->Value());
  libera(false);
}

// Serves typed and searched clients alike, since B_PesquisaClienteClick calls it after writing its
// choice. The name is fetched after the block test, so a refused client does not bring its name
// into the note.
void TF_Faturamento_Nota_Saida::DBEdit_ClienteExit(TObject*) {
  TQuery* nota = Nota();
  if (!nota->Editing()) return;
  const Variant cliente = nota->FieldByName("CODIGO_CLIENTE")->Value();
  // The client's latest block-history row decides; the value typed stays.
  auto bloqueio = AbreQuery(kBloqueioCliente, {{"C", cliente}});
  if (!bloqueio->IsEmpty() && bloqueio->FieldByName("TIPO")->AsString() == "B") {
    Recusa("Não é possível realizar esta operação com um cliente bloqueado !", mtWarning,
           DBEdit_Cliente);
  }
  nota->FieldByName("RAZAO_SOCIAL")
      ->SetValue(BuscaValorCampo("VORTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", cliente));
}

// Copies the description into the note's row so that the read-only field beside the code follows
// what was typed.
void TF_Faturamento_Nota_Saida::DBEdit_CategoriaExit(TObject*) {
  TQuery* nota = Nota();
  if (!nota->Editing()) return;
  nota->FieldByName("DESCRICAO_CATEGORIA")
      ->SetValue(BuscaValorCampo("VORTA_VEN.CATEGORIA_PEDIDO", "DESCRICAO",
                                 "SEQUENCIAL_CATEGORIA_PEDIDO",
                                 nota->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()));
}

void TF_Faturamento_Nota_Saida::DBEdit_TransportadoraExit(TObject*) {
  TQuery* nota = Nota();
  if (!nota->Editing()) return;
  nota->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
      ->SetValue(BuscaValorCampo("VORTA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL",
                                 "SEQUENCIAL_TRANSPORTADORA",
                                 nota->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value()));
}

void TF_Faturamento_Nota_Saida::DBEdit_FreteExit(TObject*) { Atualiza_Totais(); }

// ---- searches ----------------------------------------------------------------------

void TF_Faturamento_Nota_Saida::GravaEscolha(const char* campo, const Variant& valor) {
  // Putting the note in edit also matters for what comes next: the exit handlers that the searches
  // call return at once when the note is not in edit, and the name or order data would not be
  // filled in.
  TQuery* nota = Nota();
  if (!nota->Editing()) nota->Edit();
  nota->FieldByName(campo)->SetValue(valor);
}

void TF_Faturamento_Nota_Saida::B_PesquisaPedidoClick(TObject* Sender) {
  const Variant escolha = PesquisaPalavra(
      kPesquisaPedidosFaturamentoNotaSaida, 1,
      {{"ROMANEIO", F_Faturamento->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
  if (escolha.IsNull()) return;
  GravaEscolha("NUMERO_PEDIDO", escolha);
  DBEdit_PedidoExit(Sender);
}

void TF_Faturamento_Nota_Saida::B_PesquisaClienteClick(TObject* Sender) {
  TQuery* nota = Nota();
  // The parameter list stays empty unless the statement chosen below has :PEDIDO, so list and
  // statement depend on the same flag.
  std::vector<std::pair<std::string, Variant>> p;
  // The narrower list is used when the method is not METODO_C and the note has an order. An order
  // key that is null or 0, as left by an unknown number, brings the general list.
  const bool doPedido = ValorConfiguracao("calculo_faturamento").AsString() != "METODO_C" &&
                        ValorOuZero(nota->FieldByName("SEQUENCIAL_PEDIDO")->Value()) != 0;
  if (doPedido) p.push_back({"PEDIDO", nota->FieldByName("SEQUENCIAL_PEDIDO")->Value()});
  const Variant escolha = PesquisaPalavra(
      doPedido ? kPesquisaClientesDoPedido : kPesquisaClientesFaturamentoNotaSaida, 3, p);
  if (escolha.IsNull()) return;
  GravaEscolha("CODIGO_CLIENTE", escolha);
  DBEdit_ClienteExit(Sender);
}

void TF_Faturamento_Nota_Saida::B_PesquisaCategoriaClick(TObject* Sender) {
  const Variant escolha = PesquisaPalavra(kPesquisaCategorias, 2);
  if (escolha.IsNull()) return;
  GravaEscolha("SEQUENCIAL_CATEGORIA_PEDIDO", escolha);
  DBEdit_CategoriaExit(Sender);
  // With the category known the clerk goes straight on to the items.
  if (B_Adiciona->Enabled()) B_Adiciona->Click();
}

void TF_Faturamento_Nota_Saida::B_PesquisaTransportadoraClick(TObject* Sender) {
  const Variant escolha = PesquisaPalavra(kPesquisaTransportadoras, 2);
  if (escolha.IsNull()) return;
  GravaEscolha("SEQUENCIAL_TRANSPORTADORA", escolha);
  DBEdit_TransportadoraExit(Sender);
}

void TF_Faturamento_Nota_Saida::B_PesquisaEspecieClick(TObject* Sender) {
  const Variant escolha = PesquisaPalavra(kPesquisaEspeciesFaturamentoNotaSaida, 2);
  if (escolha.IsNull()) return;
  // The format "0" writes the code without decimals, 12 as "12". Setting the text does not count
  // as leaving the field, so the exit handler is called by hand to fill the label.
  Edit1->SetText(FormatFloat("0", escolha.AsFloat()));
  Edit1Exit(Sender);
}

void TF_Faturamento_Nota_Saida::B_PesquisaAgenteClick(TObject* Sender) {
  const Variant escolha = PesquisaPalavra(kPesquisaAgentes, 2);
  if (escolha.IsNull()) return;
  Edit2->SetText(FormatFloat("0", escolha.AsFloat()));
  Edit2Exit(Sender);
}

void TF_Faturamento_Nota_Saida::B_PesquisaCondicaoClick(TObject* Sender) {
  // The terms offered depend on the client, so the note's client code has to be filled in for the
  // search to find something.
  const Variant escolha =
      PesquisaPalavra(kPesquisaCondicoesFaturamentoNotaSaida, 2,
                      {{"CLIENTE", Nota()->FieldByName("CODIGO_CLIENTE")->Value()}});
  if (escolha.IsNull()) return;
  Edit3->SetText(escolha.AsString());
  Edit3Exit(Sender);
}

void TF_Faturamento_Nota_Saida::Edit1Exit(TObject*) {
  const std::string especie = Edit1->Text();
  // "0" and an empty text both stand for no species: the label is cleared without a query.
  // Edit2Exit does the same for the agent.
  Label_Especie->Caption = especie == "0" || especie.empty()
                               ? ""
                               : BuscaValorCampo("VORTA_FIN.ESPECIE_COBRANCA", "DESCRICAO",
                                                 "ID_ESPECIE_COBRANCA", Variant(especie))
                                     .AsString();
}

void TF_Faturamento_Nota_Saida::Edit2Exit(TObject*) {
  const std::string agente = Edit2->Text();
  Label_Agente->Caption = agente == "0" || agente.empty()
                              ? ""
                              : BuscaValorCampo("VORTA_FIN.REPRESENTANTE", "RAZAO_SOCIAL",
                                                "CODIGO_REPRESENTANTE", Variant(agente))
                                    .AsString();
}

void TF_Faturamento_Nota_Saida::Edit3Exit(TObject*) {
  const std::string condicao = Edit3->Text();
  Label_Condicao->Caption = condicao == "0"
                                ? ""
                                : BuscaValorCampo("VORTA_VEN.CONDICAO_PAGAMENTO", "DESCRICAO",
                                                  "CODIGO_CONDICAO_PAGAMENTO", Variant(condicao))
                                      .AsString();
}

// ---- totals ------------------------------------------------------------------------

void TF_Faturamento_Nota_Saida::Atualiza_Totais() {
  // Recomputes the totals from the stored items and discounts, shows them and writes them into the
  // note's row. The note is left in edit and not saved, which is the part GravaTotais adds. Items
  // or discounts still pending in their datasets are not seen by Q_Totais, so they have to be
  // applied beforehand.
  TQuery* nota = Nota();
  const Variant chave = nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  // Completes the open condition of kImpostoSubstituicao with the tax wanted and returns its sum
  // for this note.
  auto imposto = [&chave](const char* condicao) {
    return AbreQuery(std::string(kImpostoSubstituicao) + condicao, {{"N", chave}})
        ->FieldByName("IMPOSTO")
        ->AsFloat();
  };
  const std::string calculo = ValorConfiguracao("calculo_faturamento").AsString();
  const double frete = nota->FieldByName("FRETE")->AsFloat();
  Q_Totais->Close();
  Q_Totais->ParamByName("sequencial_nota_saida").SetValue(chave);
  // METODO_D adds the IPI and leaves the freight out; the other methods do the reverse. With
  // products 1000.00, discounts 50.00, freight 30.00 and IPI 20.00 the note comes to 970.00 under
  // METODO_D and to 980.00 otherwise.
  if (!Frigorifico()) {
    const bool metodoD = calculo == "METODO_D";
    Q_Totais->ParamByName("valor_frete").SetAsFloat(metodoD ? 0 : frete);
    Q_Totais->ParamByName("Valor_IPI").SetAsFloat(metodoD ? imposto("TIPO_IMPOSTO = 2") : 0);
  } else {
    // A meat company's note takes the IPI and the substitution whatever the method. Its freight
    // enters when the order category has FRETE_VALOR_FIXO equal to 1; a null flag counts as 0 and
    // keeps it out.
    Q_Totais->ParamByName("Valor_IPI").SetAsFloat(imposto("TIPO_IMPOSTO = 2"));
    Q_Totais->ParamByName("ICMS_Substituicao")
        .SetAsFloat(imposto("TIPO_IMPOSTO = 1 AND TIPO_TRIBUTACAO = 5"));
    const double fixo = ValorOuZero(BuscaValorCampo(
        "VORTA_VEN.CATEGORIA_PEDIDO", "FRETE_VALOR_FIXO", "SEQUENCIAL_CATEGORIA_PEDIDO",
        nota->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()));
    Q_Totais->ParamByName("valor_frete").SetAsFloat(fixo == 1 ? frete : 0);
  }
  Q_Totais->Open();

  // Adds up the items by record number, from 1 to the count, without moving the current row, so
  // the grid stays where the clerk left it. Quantities of 3 and 5 make 8 volumes, null ones count
  // as 0, and the result replaces what the volumes field held.
  double quantidade = 0;
  TField* q = Q_Item_Saida->FieldByName("QUANTIDADE");
  for (int recNo = 1; recNo <= Q_Item_Saida->RecordCount(); ++recNo)
    quantidade += ValorOuZero(Q_Item_Saida->RowValue(recNo, q->Index()));

  AbreDescontos();
  for (auto [rotulo, campo] : {std::pair{Label_TotalProdutos, "TOTAL_PRODUTOS"},
                               {Label_TotalDescontos, "TOTAL_DESCONTOS"},
                               {Label_TotalNota, "TOTAL_NOTA"}})
    rotulo->Caption = FormatFloat(",0.00", Q_Totais->FieldByName(campo)->AsFloat());
  // SetAsFloat needs the row in edit; the test avoids calling Edit again when the clerk is already
  // changing the note.
  if (!nota->Editing()) nota->Edit();
  nota->FieldByName("VALOR_TOTAL")->SetAsFloat(Q_Totais->FieldByName("TOTAL_NOTA")->AsFloat());
  nota->FieldByName("TOTAL_PRODUTOS")
      ->SetAsFloat(Q_Totais->FieldByName("TOTAL_PRODUTOS")->AsFloat());
  nota->FieldByName("QUANTIDADE_VOLUMES")->SetAsFloat(quantidade);
}

// An item or a discount is written the moment it changes; the note's totals
// are written with it, so that a "Não" on leaving drops only what the clerk
// typed in the header and the stored note always adds up.
void TF_Faturamento_Nota_Saida::GravaTotais() {
  Atualiza_Totais();
  SalvaNota();
}

// ---- items -------------------------------------------------------------------------

void TF_Faturamento_Nota_Saida::SalvaNota() {
  // A note that is not in edit has nothing pending, so it is taken as stored already.
  if (!Nota()->Editing()) return;
  // The list drops a note saved without a number, and the child rows would
  // then land on whichever note the list moved to.
  if (Nota()->FieldByName("NOTA_SAIDA")->IsNull()) {
    Recusa("Informe o número da Nota Fiscal!", mtWarning, DBEdit_Nota);
  }
  // Goes through this form's own Grava, which also finishes a discount still being typed.
  Grava();
  // Back in edit, so the clerk can go on typing in the header and the exit handlers keep working.
  Nota()->Edit();
}

// Applies to METODO_B alone. The procedure works on stored data, so callers run it after
// GravaTotais; the list is then reloaded to bring in what the database changed, and the note is
// put in edit again, as the reload ends the earlier edit.
void TF_Faturamento_Nota_Saida::CalculaPesoB() {
  if (ValorConfiguracao("calculo_faturamento").AsString() != "METODO_B") return;
  ExecutaSQL(kCalculaPesoB,
             {{"SEQUENCIAL", Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  F_Nota_Faturada->Ativa_Query(F_Nota_Faturada->sequencial_romaneio);
  Nota()->Edit();
}

// Describes the current item row, so callers that act on an existing item first make sure the list
// is not empty. The texts come from the dataset, and the time is asked of the server rather than
// of the workstation.
std::string TF_Faturamento_Nota_Saida::TextoLogItem(const std::string& acao) {
  auto campo = [this](const char* nome) { return Q_Item_Saida->FieldByName(nome)->AsString(); };
  return "(" + acao + ") - ID Item Saida Produto: " + campo("ID_ITEM_SAIDA_PRODUTO") +
         " - Quantidade: " + campo("QUANTIDADE") + " - Peso: " + campo("PESO") +
         " - Total: " + campo("VALOR_TOTAL") + " - Usuário: " + UsuarioAtual() +
         " - Data: " + DateTimeToStr(DataHoraServidor());
}

// The steps depend on their order. The note is stored first because the new item refers to its
// key, the list is reopened for that key, and the dialog then adds the row. Totals come after the
// item is written, and the weight after the totals. The log entry is made before the dialog opens,
// so it records that an insertion was begun.
void TF_Faturamento_Nota_Saida::B_AdicionaClick(TObject*) {
  TQuery* nota = Nota();
  Log_Vorta = "(Inclusão - Itens NF) - Nota Saída: " + nota->FieldByName("NOTA_SAIDA")->AsString() +
              " - Valor Total: " + nota->FieldByName("VALOR_TOTAL")->AsString() +
              " - Usuário: " + UsuarioAtual() + " - Data: " + DateTimeToStr(DataHoraServidor());
  GravaLogAuditoria(Log_Vorta, "insert", "F_Faturamento_Nota_Saida");
  SalvaNota();
  AbreItens();
  F_Faturamento_Nota_Saida_Item->NovoRegistro(Q_Item_Saida);
  GravaTotais();
  CalculaPesoB();
}

// The first log entry holds the old values; the query's AfterPost writes a second one with the new
// ones. The note is stored before the dialog opens, so that the item and the header do not part if
// the clerk later drops the header's changes.
void TF_Faturamento_Nota_Saida::B_ModificaClick(TObject*) {
  if (Q_Item_Saida->IsEmpty()) return;
  Log_Vorta = TextoLogItem("Alteração - Itens NF");
  GravaLogAuditoria(Log_Vorta, "update", "F_Faturamento_Nota_Saida");
  SalvaNota();
  F_Faturamento_Nota_Saida_Item->AlteraRegistro(Q_Item_Saida);
  GravaTotais();
}

void TF_Faturamento_Nota_Saida::B_ExcluiClick(TObject*) {
  if (Q_Item_Saida->IsEmpty()) return;
  Log_Vorta = TextoLogItem("Exclusão - Itens NF [Antes]");
  GravaLogAuditoria(Log_Vorta, "delete", "F_Faturamento_Nota_Saida");
  // Kept aside because the row, and its id with it, is gone after the deletion, while kLiberaLotes
  // still needs the id.
  item_saida = Q_Item_Saida->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat();
  SalvaNota();
  const int antes = Q_Item_Saida->RecordCount();
  F_Faturamento_Nota_Saida_Item->ExcluiRegistro(Q_Item_Saida);
  // The dialog's answer is read from the count: going from 5 to 4 rows means the item was deleted,
  // while 5 and 5 means it was kept, and then no lot may be released.
  if (Q_Item_Saida->RecordCount() < antes) {
    // Lots are tied to items this way when a meat company distributes a romaneio; elsewhere there
    // is nothing to free.
    if (Frigorifico() && VazodazoOuDistribuir())
      ExecutaSQL(kLiberaLotes, {{"ITEM", Variant(item_saida)}});
  }
  GravaTotais();
  CalculaPesoB();
}

// Gives a new item its key from the sequence and ties it to the note before the dialog shows it.
// Price, quantity and discount start at 0 so the sums have numbers to work with. The item starts
// as weighed, "P", except under METODO_B, where it starts as a unit item, "U", with weight 0.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterInsert(TDataSet&) {
  auto campo = [this](const char* nome) { return Q_Item_Saida->FieldByName(nome); };
  campo("ID_ITEM_SAIDA_PRODUTO")->SetAsFloat(ProximoSequencial("VORTA_VEN.SQ_ITEM_SAIDA_PRODUTO"));
  campo("SEQUENCIAL_NOTA_SAIDA")->SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  campo("VALOR_UNITARIO")->SetAsFloat(0);
  campo("QUANTIDADE")->SetAsFloat(0);
  campo("DESCONTO")->SetAsFloat(0);
  campo("TIPO_UNIDADE_MEDIDA")->SetAsString("P");
  campo("UNIDADE_MEDIDA")->SetAsString("Peso");
  if (ValorConfiguracao("calculo_faturamento").AsString() == "METODO_B") {
    campo("PESO")->SetAsFloat(0);
    campo("TIPO_UNIDADE_MEDIDA")->SetAsString("U");
    campo("UNIDADE_MEDIDA")->SetAsString("Unidade");
  }
}

// The last gate before an item is stored: it refuses negative figures and unknown products, then
// fills in what was left blank. The checks come before the lookups, and they count on Recusa
// leaving the method, which keeps the row from being posted.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaBeforePost(TDataSet&) {
  auto campo = [this](const char* nome) { return Q_Item_Saida->FieldByName(nome); };
  TQuery* nota = Nota();
  // What an item sells, weighs and costs is never below nothing.
  TF_Faturamento_Nota_Saida_Item* item = F_Faturamento_Nota_Saida_Item;
  // Zero is accepted and a null reads as 0, so just figures below zero are refused. Without an
  // item dialog there is no field to point at, and null is passed instead.
  auto naoNegativo = [&](const char* nome, const char* mensagem, TWinControl* edit) {
    if (campo(nome)->AsFloat() < 0) Recusa(mensagem, mtWarning, item ? edit : nullptr);
  };
  naoNegativo("QUANTIDADE", "A \"quantidade\" não pode ser menor que zero!",
              item ? item->DBEdit_Quantidade : nullptr);
  naoNegativo("PESO", "O \"peso\" não pode ser menor zero!", item ? item->DBEdit_Peso : nullptr);
  naoNegativo("VALOR_UNITARIO", "O \"valor unitário\" não pode ser menor que zero!",
              item ? item->DBEdit_ValorUnitario : nullptr);
  const Variant produto = BuscaValorCampo("VORTA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO",
                                          "CODIGO_PRODUTO", campo("CODIGO_PRODUTO")->Value());
  // An item without a product cannot be taxed or printed.
  if (produto.IsNull()) {
    Recusa("Produto não cadastrado!");
  }
  // The key is taken from the product code on each post, so changing the code of an existing item
  // also moves it to the new product.
  campo("SEQUENCIAL_PRODUTO")->SetValue(produto);
  // The wording is derived from the type again so the grid agrees with it: "U" reads "Unidade" and
  // whatever else reads "Peso".
  campo("UNIDADE_MEDIDA")
      ->SetAsString(campo("TIPO_UNIDADE_MEDIDA")->AsString() == "U" ? "Unidade" : "Peso");
  // Just a null is filled in, so a price typed by the clerk, 0 included, is kept. A product
  // without a list price gets 0, and with it the field is no longer null on later posts.
  if (campo("VALOR_UNITARIO_PAUTA")->IsNull()) {
    auto pauta = AbreQuery(kPrecoPauta, {{"P", produto}});
    campo("VALOR_UNITARIO_PAUTA")->SetAsFloat(ValorOuZero(pauta->FieldByName("PRECO")->Value()));
  }
  // One missing value is enough to fetch the group, and then all three are replaced: an ICMS rate
  // of 12 typed without an operation nature gives way to the group's rate. Only an item with the
  // three filled in keeps them as they are.
  if (campo("CODIGO_NATUREZA_OPERACAO")->IsNull() || campo("ALIQUOTA_ICMS")->IsNull() ||
      campo("ALIQUOTA_REDUCAO")->IsNull()) {
    auto grupo = AbreQuery(
        kGrupoIcms, {{"P", produto},
                     {"CATEGORIA", nota->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()},
                     {"CLIENTE", nota->FieldByName("CODIGO_CLIENTE")->Value()}});
    if (grupo->IsEmpty()) {
      Recusa("Grupo Icms não encontrado para o produto!");
    }
    campo("CODIGO_NATUREZA_OPERACAO")
        ->SetValue(grupo->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value());
    // The rates are stored as 0 when the group has none, so they are not null on the next post.
    // The nature is copied as it stands, and a null one makes the group be looked up again.
    campo("ALIQUOTA_ICMS")->SetAsFloat(ValorOuZero(grupo->FieldByName("ALIQUOTA_ICMS")->Value()));
    campo("ALIQUOTA_REDUCAO")
        ->SetAsFloat(ValorOuZero(grupo->FieldByName("REDUCAO_BASE_ICMS")->Value()));
  }
}

// ---- discounts ---------------------------------------------------------------------

void TF_Faturamento_Nota_Saida::b_adiciona_descontoClick(TObject*) {
  // Speed buttons do not take the focus, so a header field being typed would keep its text to
  // itself; moving the focus to the grid makes it hand the value to the note before the save.
  if (DBGrid_Desconto->CanFocus()) DBGrid_Desconto->SetFocus();
  // The note has to be stored before a discount can refer to it.
  SalvaNota();
  // The row is left in edit for the clerk to fill in the grid. It is written when it is posted, at
  // the latest by TerminaDesconto as the note is saved or the form closes.
  Q_Desconto_Nota->Append();
  Q_Desconto_Nota->FieldByName("ID_NOTA_SAIDA_DESCONTO")
      ->SetAsFloat(ProximoSequencial("VORTA_MAT.SQ_NOTA_SAIDA_DESCONTO"));
  Q_Desconto_Nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")
      ->SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  // TIPO and DESCRICAO are set as a pair, because BeforePost derives the code from the wording.
  Q_Desconto_Nota->FieldByName("TIPO")->SetAsString("PR");
  Q_Desconto_Nota->FieldByName("DESCRICAO")->SetAsString("Promocional");
}

void TF_Faturamento_Nota_Saida::b_modifica_descontoClick(TObject*) {
  if (!Q_Desconto_Nota->IsEmpty()) Q_Desconto_Nota->Edit();
}

void TF_Faturamento_Nota_Saida::b_exclui_descontoClick(TObject*) {
  if (Q_Desconto_Nota->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) == mrYes) {
    // Delete takes the row out of the dataset, ApplyUpdates writes that to the database and
    // CommitUpdates clears the pending list.
    try {
      Q_Desconto_Nota->Delete();
      Q_Desconto_Nota->ApplyUpdates();
      Q_Desconto_Nota->CommitUpdates();
    } catch (...) {
      // On a failure the row comes back to the list and the totals are computed with it again; the
      // error is then passed on, so the save at the end of the method is not reached.
      Q_Desconto_Nota->CancelUpdates();
      Atualiza_Totais();
      throw;
    }
  }
  GravaTotais();
}

// ---- taxes ------------------------------------------------------------------------

void TF_Faturamento_Nota_Saida::b_gerarClick(TObject*) {
  if (DBGrid_Tributacao->CanFocus()) DBGrid_Tributacao->SetFocus();
  // The procedure works on what the database holds, so the header has to be stored before it runs.
  SalvaNota();
  TQuery* nota = Nota();
  const Variant chave = nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  ExecutaSQL(kTributacao, {{"sequencial_nota_saida", chave}});
  // Reopening shows the rows the procedure has just written; the parameter still holds the key set
  // in FormShow.
  Q_Tributacao_Saida->Close();
  Q_Tributacao_Saida->Open();
  if (!nota->Editing()) nota->Edit();
  // Asked after the procedure has run, so the nature reflects the taxes just generated. Code and
  // description are put in the note's row, which stays in edit until the next save.
  auto natureza = AbreQuery(kNatureza, {{"N", chave}});
  nota->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(natureza->FieldByName("CODIGO")->Value());
  nota->FieldByName("DESCRICAO_NATUREZA_OPERACAO")
      ->SetValue(natureza->FieldByName("DESCRICAO")->Value());
}

void TF_Faturamento_Nota_Saida::PageControl1Change(TObject*) {
  // The page may change before the note's query is open, and then there is no key to read.
  if (Nota()->Active()) AbreDescontos();
}

// ---- closing -----------------------------------------------------------------------

void TF_Faturamento_Nota_Saida::TerminaDesconto() {
  // Posting sets off the query's AfterPost, which writes the discount and stores the note's new
  // totals.
  if (Q_Desconto_Nota->Editing()) Q_Desconto_Nota->Post();
}

// Posted after the note, the discount would put the saved note back in edit
// with its new total, and the total would go with the form.
void TF_Faturamento_Nota_Saida::Grava() {
  // A pending discount makes the save run twice: posting it leads through GravaTotais and
  // SalvaNota back into this method. That inner call finds no discount in edit and saves the note,
  // and the outer one then continues with the base class.
  TerminaDesconto();
  TF_DetailGrid2::Grava();
}

void TF_Faturamento_Nota_Saida::FormClose(TObject* Sender, TCloseAction& Action) {
  // Done before the base class decides about saving, so the discount and its total are already in
  // the note when it does.
  TerminaDesconto();
  TF_DetailGrid2::FormClose(Sender, Action);
  // caNone means the form stays open, so the list screen must not yet be told that the work is
  // over.
  if (Action == caNone) return;
  F_Nota_Faturada->novo_registro = 0;
  // The note's value may have changed here, so the romaneio's total on the list screen is summed
  // again and its label rewritten.
  TQuery* total = F_Nota_Faturada->Q_Total;
  total->Close();
  total->ParamByName("romaneio").SetValue(Nota()->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  total->Open();
  F_Nota_Faturada->Label_Valor->Caption =
      FormatFloat("###,###,##0.00", total->FieldByName("TOTAL")->AsFloat());
}

}  // namespace vorta
