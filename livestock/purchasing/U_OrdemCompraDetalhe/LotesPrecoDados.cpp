// The "Lotes Abate" page: the order's batches, the focused batch's price
// rows per weighing class with their totals, the buttons of the prices and
// the batches' live-weight negotiation; their datasets and statements.
// What the clerk does with them is in LotesPreco.cpp, LiberaFaturamento.cpp
// and Pesagens.cpp.
#include <initializer_list>
#include <utility>

#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

// A price row of the batch, of the weight type shown (a live-weight order
// also shows its carcasses), with what it is worth and the batch's figures
// beside each row: the settlements' expenses, advances, funrural and the
// taxes their notes credit.
const char* const kSqlLoteAbatePreco = R"sql(
WITH LINHA AS (
SELECT L.ID_LOTE_ABATE_PRECO, L.ID_LOTE_ABATE, EP.DESCRICAO "ESPECIE PESAGEM",
       C.ID_ESPECIE_GADO, C.DESCRICAO CLASSIFICACAO, L.ID_CLASSIFICACAO_PESAGEM,
       CASE WHEN C.TIPO_DESCONTO = 'P' THEN C.PERCENTUAL_DESCONTO
            ELSE VORTA_PEC.PKG_CLASSIFICACAO_PESAGEM.VALOR_DESCONTO_POR_INDICE(
                   C.ID_CLASSIFICACAO_PESAGEM, O.CODIGO_INDICE) END DESCONTO_CLASSIFICACAO,
       CASE WHEN C.TIPO_DESCONTO = 'P' THEN '%'
            ELSE SUBSTR(VORTA_FIN.PKG_INDICE.CIFRA_MOEDA(O.CODIGO_INDICE), 1, 5) END
         UNIDADE_DESCONTO,
       SUBSTR(T.DESCRICAO, 1, 3) TIPIFICACAO, T.DESCRICAO TIPIFICACAO_NORMAL,
       L.ID_TIPIFICACAO_GADO,
       CASE WHEN L.TIPO_PESO = 'V' THEN 0 ELSE T.DESCONTO END DESCONTO,
       Q.DESCRICAO, L.ID_QUALIDADE_CARCACA, I.DESCRICAO DESC_IDADE, I.FAIXA_IDADE,
       L.QUANTIDADE, L.PESO, DECODE(L.RASTREADO, 1, 'S', 'N') RASTREADO,
       NVL(L.DESCONTO, 0) "DESCONTO EFETUADO", L.VALOR_BONUS,
       CASE WHEN L.TIPO_BONUS = 'V'
            THEN SUBSTR(VORTA_FIN.PKG_INDICE.CIFRA_MOEDA(O.CODIGO_INDICE), 1, 5)
            ELSE '%' END UNIDADE_BONUS,
       L.TIPO_BONUS, L.DESCONTO_PESO, L.PESO_LIQUIDO, L.ESPECIE_PAUTA,
       EPA.DESCRICAO DESC_ESPECIE_PAUTA, L.ID_ESPECIE_GADO_NOTA, EN.DESCRICAO ESPECIE_NOTA,
       NVL(L.QUANTIDADE_ACERTO, L.QUANTIDADE) QUANTIDADE_ACERTO, L.VALOR_UNITARIO_ORIGINAL,
       NVL(L.VALOR_UNITARIO_ORIGINAL, 0)
         - ROUND(NVL(L.VALOR_UNITARIO_ORIGINAL, 0) * NVL(L.DESCONTO, 0) / 100, 2)
         + ROUND(CASE WHEN L.TIPO_BONUS = 'V' THEN NVL(L.VALOR_BONUS, 0)
                      ELSE NVL(L.VALOR_UNITARIO_ORIGINAL, 0) * NVL(L.VALOR_BONUS, 0) / 100
                 END, 2) UNITARIO_CALCULADO,
       L.VALOR_UNITARIO,
       ROUND(L.PESO_LIQUIDO * L.VALOR_UNITARIO
             / CASE WHEN PC.UNIDADE_COMPRA IN ('A', '@') THEN 15 ELSE 1 END, 4) TOTAL,
       L.VALOR_DESCONTO_FUNRURAL, L.PERCENTUAL_APROVEITAMENTO,
       DECODE(L.TIPO_PESO, 'M', 'Morto', 'Vivo') TIPO_PESO, L.TIPO_PESO CODIGO_TIPO_PESO,
       L.ID_LOTE_ABATE_PRECO_CONDENACAO, L.JUSTIFICATIVA_ALTERACAO_VALOR,
       L.SITUACAO_APROVACAO, NVL(O.FUNRURAL_LIVRE, 0) FUNRURAL_LIVRE
  FROM VORTA_PEC.LOTE_ABATE_PRECO L
  JOIN VORTA_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = L.ID_CLASSIFICACAO_PESAGEM
  LEFT JOIN VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO PC ON PC.CODIGO_EMPRESA = :CODIGO_EMPRESA
  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = L.ID_TIPIFICACAO_GADO
  LEFT JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = L.ID_QUALIDADE_CARCACA
  LEFT JOIN VORTA_PEC.IDADE I ON I.ID_IDADE = L.ID_IDADE
  LEFT JOIN VORTA_PEC.ESPECIE_GADO EP ON EP.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
  LEFT JOIN VORTA_PEC.ESPECIE_GADO EN ON EN.ID_ESPECIE_GADO = L.ID_ESPECIE_GADO_NOTA
  LEFT JOIN VORTA_PEC.ESPECIE_GADO EPA ON EPA.ID_ESPECIE_GADO = L.ESPECIE_PAUTA
 WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND L.TIPO_PESO = :TIPO_PESO
   AND (NVL(O.PESO_MORTO, 0) <> 1 OR L.TIPO_PESO = 'M')
   AND L.QUANTIDADE > 0
), ACERTOS AS (
SELECT NVL(SUM(A.VALOR_DESPESAS), 0) DESPESAS, NVL(SUM(A.VALOR_FUNRURAL), 0) FUNRURAL
  FROM VORTA_PEC.ACERTO_LOTE AL
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
 WHERE AL.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND NVL(A.CANCELADO, 0) = 0
), IMPOSTOS AS (
SELECT NVL(SUM(DECODE(TE.CODIGO_TIPO_IMPOSTO, 5, TE.IMPOSTO_CREDITADO, 0)), 0) VALOR_IRRF,
       NVL(SUM(DECODE(TE.CODIGO_TIPO_IMPOSTO, 11, TE.IMPOSTO_CREDITADO, 0)), 0) VALOR_CSLL
  FROM VORTA_PEC.ACERTO_LOTE AL
  JOIN VORTA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = AL.ID_ACERTO
  JOIN VORTA_MAT.TRIBUTACAO_ENTRADA TE ON TE.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
 WHERE AL.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND NVL(AN.TIPO_NOTA, ' ') <> 'C'
   AND TE.CODIGO_TIPO_IMPOSTO IN (5, 11)
   AND TE.CODIGO_TIPO_TRIBUTACAO = 1
), LOTE AS (
SELECT X.*, SUM(X.QUANTIDADE) OVER () QUANTIDADE_TOTAL,
       ROUND(SUM(X.TOTAL) OVER (), 2) TOTAL_GERAL,
       SUM(X.TOTAL) OVER (PARTITION BY X.ID_ESPECIE_GADO) TOTAL_ESPECIE,
       SUM(NVL(X.VALOR_DESCONTO_FUNRURAL, 0)) OVER () FUNRURAL_LINHAS
  FROM LINHA X
)
SELECT /*PRG# 3362*/ LOTE.ID_LOTE_ABATE_PRECO, LOTE.ID_LOTE_ABATE, LOTE."ESPECIE PESAGEM",
       LOTE.ID_ESPECIE_GADO, LOTE.CLASSIFICACAO, LOTE.ID_CLASSIFICACAO_PESAGEM,
       LOTE.DESCONTO_CLASSIFICACAO, LOTE.UNIDADE_DESCONTO, LOTE.TIPIFICACAO,
       LOTE.TIPIFICACAO_NORMAL, LOTE.ID_TIPIFICACAO_GADO, LOTE.DESCONTO, LOTE.DESCRICAO,
       LOTE.ID_QUALIDADE_CARCACA, LOTE.DESC_IDADE, LOTE.FAIXA_IDADE, LOTE.QUANTIDADE, LOTE.PESO,
       LOTE.RASTREADO, LOTE."DESCONTO EFETUADO", LOTE.VALOR_BONUS, LOTE.UNIDADE_BONUS,
       LOTE.TIPO_BONUS, LOTE.DESCONTO_PESO, LOTE.PESO_LIQUIDO, LOTE.ESPECIE_PAUTA,
       LOTE.DESC_ESPECIE_PAUTA, LOTE.ID_ESPECIE_GADO_NOTA, LOTE.ESPECIE_NOTA,
       LOTE.QUANTIDADE_ACERTO, LOTE.VALOR_UNITARIO_ORIGINAL, LOTE.UNITARIO_CALCULADO,
       LOTE.VALOR_UNITARIO, LOTE.TOTAL, LOTE.VALOR_DESCONTO_FUNRURAL,
       CASE WHEN LOTE.TOTAL_GERAL = 0 THEN 0
            ELSE ROUND(LOTE.TOTAL_ESPECIE / LOTE.TOTAL_GERAL * 100, 2) END PERCENTUAL_ESPECIE,
       CASE WHEN LOTE.TOTAL_GERAL = 0 THEN 0
            ELSE ROUND(LOTE.TOTAL / LOTE.TOTAL_GERAL * 100, 2) END PERCENTUAL_TOTAL,
       LOTE.PERCENTUAL_APROVEITAMENTO, LOTE.QUANTIDADE_TOTAL, LOTE.TOTAL_GERAL,
       ACERTOS.DESPESAS, :ADIANTAMENTO VALOR_ADIANTAMENTO,
       CASE WHEN LOTE.FUNRURAL_LIVRE = 1 THEN 0 ELSE ACERTOS.FUNRURAL END FUNRURAL,
       IMPOSTOS.VALOR_IRRF, IMPOSTOS.VALOR_CSLL,
       CASE WHEN LOTE.FUNRURAL_LIVRE <> 1 AND ACERTOS.FUNRURAL <> 0 THEN ACERTOS.FUNRURAL
            ELSE LOTE.FUNRURAL_LINHAS END VALOR_FUNRURAL,
       LOTE.TOTAL_GERAL - ACERTOS.DESPESAS - NVL(:ADIANTAMENTO, 0)
         - CASE WHEN LOTE.FUNRURAL_LIVRE <> 1 AND ACERTOS.FUNRURAL <> 0 THEN ACERTOS.FUNRURAL
                ELSE LOTE.FUNRURAL_LINHAS END
         - IMPOSTOS.VALOR_IRRF - IMPOSTOS.VALOR_CSLL VALOR_TOTAL_GERAL,
       LOTE.TIPO_PESO, LOTE.CODIGO_TIPO_PESO, LOTE.ID_LOTE_ABATE_PRECO_CONDENACAO,
       LOTE.JUSTIFICATIVA_ALTERACAO_VALOR, LOTE.SITUACAO_APROVACAO
  FROM LOTE, ACERTOS, IMPOSTOS
 ORDER BY LOTE.CODIGO_TIPO_PESO, LOTE.ID_ESPECIE_GADO, LOTE.ID_LOTE_ABATE_PRECO
)sql";

// Each parameter carries the name of a dataset field, quoted where the name has a space; the OLD_
// prefix asks for the value the field had before the edit. The listing shows QUANTIDADE_ACERTO as
// NVL(QUANTIDADE_ACERTO, QUANTIDADE), so saving a row also stores that fallback: a row of 20 heads
// with no settled count gets 20 written, and a later change of QUANTIDADE no longer carries over
// to it. TOTAL, UNITARIO_CALCULADO and the percentages are worked out by the listing and have no
// place here.
const char* const kSqlAlteraLoteAbatePreco = R"sql(
UPDATE /*PRG# 3362*/ VORTA_PEC.LOTE_ABATE_PRECO
   SET QUANTIDADE = :QUANTIDADE, DESCONTO = :"DESCONTO EFETUADO", PESO_LIQUIDO = :PESO_LIQUIDO,
       ID_ESPECIE_GADO_NOTA = :ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA = :ESPECIE_PAUTA,
       VALOR_UNITARIO = :VALOR_UNITARIO, QUANTIDADE_ACERTO = :QUANTIDADE_ACERTO, PESO = :PESO,
       VALOR_DESCONTO_FUNRURAL = NVL(:VALOR_DESCONTO_FUNRURAL, 0),
       PERCENTUAL_APROVEITAMENTO = :PERCENTUAL_APROVEITAMENTO,
       ID_CLASSIFICACAO_PESAGEM = :ID_CLASSIFICACAO_PESAGEM,
       ID_TIPIFICACAO_GADO = :ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA = :ID_QUALIDADE_CARCACA,
       VALOR_UNITARIO_ORIGINAL = :VALOR_UNITARIO_ORIGINAL,
       JUSTIFICATIVA_ALTERACAO_VALOR = :JUSTIFICATIVA_ALTERACAO_VALOR
 WHERE ID_LOTE_ABATE_PRECO = :OLD_ID_LOTE_ABATE_PRECO
)sql";

// A batch keeps its remark for the settlement and its EU bonus flag; its
// other columns are the schedule's.
const char* const kSqlAlteraLoteAbate = R"sql(
UPDATE /*PRG# 3362*/ VORTA_PEC.LOTE_ABATE
   SET OBSERVACOES_ACERTO = :OBSERVACOES_ACERTO, HABILITADO_UE = :HABILITADO_UE
 WHERE ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE
)sql";

// The batch's totals: the sum per note species rounded to cents, the
// funrural (the settlements' share of it once the batch is settled, else
// each row's at the rancher's rate) and the bonuses on what is left.
const char* const kSqlTotalLAPreco = R"sql(
WITH LINHA AS (
SELECT L.ID_ESPECIE_GADO_NOTA, NVL(L.QUANTIDADE_ACERTO, L.QUANTIDADE) QUANTIDADE_ACERTO,
       L.PESO_LIQUIDO * L.VALOR_UNITARIO
         / CASE WHEN PC.UNIDADE_COMPRA IN ('A', '@') THEN 15 ELSE 1 END TOTAL,
       NVL(O.FUNRURAL_LIVRE, 0) FUNRURAL_LIVRE
  FROM VORTA_PEC.LOTE_ABATE_PRECO L
  JOIN VORTA_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO PC ON PC.CODIGO_EMPRESA = :codigo_empresa
 WHERE L.ID_LOTE_ABATE = :id_lote_abate
   AND O.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado
   AND L.TIPO_PESO = DECODE(NVL(O.PESO_MORTO, 0), 1, 'M', 'V')
), ESPECIES AS (
SELECT ROUND(SUM(TOTAL), 2) TOTAL FROM LINHA GROUP BY ID_ESPECIE_GADO_NOTA
), ACERTOS AS (
SELECT NVL(SUM(A.VALOR_FUNRURAL
               / (SELECT COUNT(*) FROM VORTA_PEC.ACERTO_LOTE X WHERE X.ID_ACERTO = A.ID_ACERTO)),
           0) VALOR_FUNRURAL
  FROM VORTA_PEC.ACERTO_LOTE AL
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado
  JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = :codigo_empresa
 WHERE AL.ID_LOTE_ABATE = :id_lote_abate
   AND NVL(A.CANCELADO, 0) = 0
   AND P.IMPRIME_INSS = 1
   AND NVL(O.FUNRURAL_LIVRE, 0) = 0
), TOTAIS AS (
SELECT (SELECT NVL(SUM(TOTAL), 0) FROM ESPECIES) TOTAL_GERAL,
       (SELECT NVL(SUM(QUANTIDADE_ACERTO), 0) FROM LINHA) TOTAL_CABECAS,
       CASE WHEN (SELECT VALOR_FUNRURAL FROM ACERTOS) <> 0 THEN (SELECT VALOR_FUNRURAL FROM ACERTOS)
            ELSE (SELECT NVL(SUM(CASE WHEN FUNRURAL_LIVRE = 1 THEN 0
                                      ELSE ROUND(TOTAL * :aliquota_funrural / 100, 2) END), 0)
                    FROM LINHA) END VALOR_FUNRURAL,
       (SELECT NVL(SUM(B.BONUS_FIDELIDADE), 0) FROM VORTA_PEC.BONUS_PECUARISTA B
         WHERE B.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado) PERC_BONUS_FIDELIDADE,
       (SELECT NVL(SUM(B.BONUS_UE), 0) FROM VORTA_PEC.BONUS_PECUARISTA_LOTE B
         WHERE B.ID_LOTE_ABATE = :id_lote_abate) PERC_BONUS_UE,
       (SELECT NVL(SUM(NVL(B.BONUS_PESO, 0) + NVL(B.BONUS_ACABAMENTO, 0) + NVL(B.BONUS_IDADE, 0)), 0)
          FROM VORTA_PEC.BONUS_PECUARISTA_LOTE B
         WHERE B.ID_LOTE_ABATE = :id_lote_abate) PERC_BONUS_QUALIDADE
  FROM DUAL
), BONUS AS (
SELECT T.*,
       CASE WHEN :programa_bonus = 1 AND :participa_programa_bonus = 1
            THEN ROUND((T.TOTAL_GERAL - T.VALOR_FUNRURAL) * T.PERC_BONUS_FIDELIDADE / 100, 2)
            ELSE 0 END BONUS_FIDELIDADE,
       CASE WHEN :programa_bonus = 1 AND :participa_programa_bonus = 1
                 AND :propriedade_habilitado_ue = 1
            THEN ROUND((T.TOTAL_GERAL - T.VALOR_FUNRURAL) * T.PERC_BONUS_UE / 100, 2)
            ELSE 0 END BONUS_UE,
       CASE WHEN :programa_bonus = 1 AND :participa_programa_bonus = 1
            THEN ROUND((T.TOTAL_GERAL - T.VALOR_FUNRURAL) * T.PERC_BONUS_QUALIDADE / 100, 2)
            ELSE 0 END BONUS_QUALIDADE
  FROM TOTAIS T
)
SELECT /*PRG# 3362*/ TOTAL_GERAL, TOTAL_CABECAS, VALOR_FUNRURAL, PERC_BONUS_FIDELIDADE,
       PERC_BONUS_UE, PERC_BONUS_QUALIDADE, BONUS_FIDELIDADE, BONUS_UE, BONUS_QUALIDADE,
       (TOTAL_GERAL - VALOR_FUNRURAL) + BONUS_FIDELIDADE + BONUS_UE + BONUS_QUALIDADE
         VALOR_LIQUIDO
  FROM BONUS
)sql";

// The batch's weighed rows of the order's weight type: heads settled and
// weighed, and their gross weight.
const char* const kSqlTotalLoteAbatePreco = R"sql(
SELECT /*PRG# 3362*/ NVL(SUM(NVL(L.QUANTIDADE_ACERTO, L.QUANTIDADE)), 0) QUANTIDADE,
       NVL(SUM(L.PESO), 0) PESO, NVL(SUM(L.QUANTIDADE), 0) QUANTIDADE_TOTAL
  FROM VORTA_PEC.LOTE_ABATE_PRECO L
  JOIN VORTA_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO
 WHERE L.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND L.PESO <> 0
   AND L.TIPO_PESO = DECODE(NVL(O.PESO_MORTO, 0), 1, 'M', 'V')
)sql";

// The batch's weighings a reclassification changed.
const char* const kSqlRetornaPesagens = R"sql(
SELECT /*PRG# 3362*/ ID_CARCACA_PESAGEM, ID_CLASSIFICACAO_PESAGEM, ID_ESPECIE_GADO,
       ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, PESO1, PESO2
  FROM VORTA_PEC.CARCACA_PESAGEM
 WHERE id_lote_abate = :id_lote_abate
   AND modificado = 1
 ORDER BY ID_CARCACA_PESAGEM
)sql";

// The species an incoming note of the order may carry: those of its
// producer's notes.
const char* const kSqlEspecieGado = R"sql(
SELECT /*PRG# 3362*/ DISTINCT E.ID_ESPECIE_GADO, E.DESCRICAO
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
  JOIN VORTA_PEC.ITEM_NOTA_FISCAL_PRODUTOR I ON I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
 WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY E.DESCRICAO
)sql";

// The species of the order's price rows, for the tax table.
const char* const kSqlEspecieGadoPauta = R"sql(
SELECT /*PRG# 3362*/ DISTINCT E.ID_ESPECIE_GADO, E.DESCRICAO
  FROM VORTA_PEC.LOTE_ABATE LA
  JOIN VORTA_PEC.LOTE_ABATE_PRECO L ON L.ID_LOTE_ABATE = LA.ID_LOTE_ABATE
  JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = L.ID_CLASSIFICACAO_PESAGEM
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
 WHERE LA.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY E.DESCRICAO
)sql";

// Each batch of the order with its farm weight, what it weighed in the
// slaughter, the kilograms its occurrences discount and the yield.
const char* const kSqlLoteAbateNegociacao = R"sql(
SELECT /*PRG# 3362*/ X.*, X.PESO_FAZENDA - X.DESCONTO_QUILOS PESO_FAZENDA_LIQUIDO,
       CASE WHEN NVL(X.PESO_FAZENDA, 0) > 0 AND X.PESO_FAZENDA - X.DESCONTO_QUILOS > 0
            THEN ROUND(X.PESO_ABATE / (X.PESO_FAZENDA - X.DESCONTO_QUILOS) * 100, 2)
            ELSE 0 END RENDIMENTO
  FROM (SELECT L.ID_LOTE_ABATE, L.NUMERO_LOTE, L.SEQUENCIA, L.DATA,
               SUBSTR(VORTA_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(L.ID_ORDEM_COMPRA_GADO, NULL,
                                                             L.ID_LOTE_ABATE), 1, 200) ESPECIE,
               L.PESO_FAZENDA, L.RENDIMENTO_NEGOCIADO, L.DATA_LIBERACAO_FAT,
               (SELECT NVL(SUM(P.PESO1 + NVL(P.PESO2, 0)), 0) FROM VORTA_PEC.CARCACA_PESAGEM P
                 WHERE P.ID_LOTE_ABATE = L.ID_LOTE_ABATE) PESO_ABATE,
               (SELECT NVL(SUM(OC.DESCONTO_QUILOS), 0)
                  FROM VORTA_PEC.REGISTRO_ABATE R
                  JOIN VORTA_PEC.REGISTRO_ABATE_OCORRENCIA OC
                    ON OC.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE
                 WHERE R.ID_LOTE_ABATE = L.ID_LOTE_ABATE) DESCONTO_QUILOS
          FROM VORTA_PEC.LOTE_ABATE L
         WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA) X
 ORDER BY X.SEQUENCIA
)sql";

// Writes to the same table as kSqlAlteraLoteAbate but to other columns, so saving a negotiation
// leaves the remark and the EU flag as they are, and the reverse. The net farm weight and the real
// yield are derived in the listing, so after a save they keep their old values until the dataset
// is opened again.
const char* const kSqlAlteraLoteAbateNegociacao = R"sql(
UPDATE /*PRG# 3362*/ VORTA_PEC.LOTE_ABATE
   SET PESO_FAZENDA = :PESO_FAZENDA, RENDIMENTO_NEGOCIADO = :RENDIMENTO_NEGOCIADO
 WHERE ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE
)sql";

// Columns of a grid: field and title.
using ColunasDados = std::initializer_list<std::pair<const char*, const char*>>;

}  // namespace

// Creates the page's datasets, their update objects and data sources, and hooks their events.
// Q_LoteAbate is not created here: it must already exist, since it is given its update object and
// handlers at once. MontaLotesPreco hands the data sources made here to its grids and texts, so
// this method has to run before it.
void TF_OrdemCompraDetalhe::MontaDatasetsLotesPreco() {
  // The batches get a modify statement and no insert or delete one, so through this object an
  // edited remark or EU flag is what reaches the table. Both columns go in the same statement:
  // posting a change of one also writes the current value of the other.
  Upd_LoteAbate_obsAcerto = make<TUpdateSQL>(this, "Upd_LoteAbate_obsAcerto");
  Upd_LoteAbate_obsAcerto->ModifySQL.SetText(kSqlAlteraLoteAbate);
  Q_LoteAbate->UpdateObject = Upd_LoteAbate_obsAcerto;
  Q_LoteAbate->AfterInsert = [this](TDataSet& ds) { Q_LoteAbateAfterInsert(ds); };
  Q_LoteAbate->AfterPost = [this](TDataSet& ds) { Q_LoteAbateAfterPost(ds); };
  // The batches grid follows the dataset: every batch that becomes current
  // is a focused batch, and a price row left in edit is posted before.
  Q_LoteAbate->BeforeScroll = [this](TDataSet&) {
    // The post has to happen before the move, while Q_LoteAbate still stands on the batch that
    // owns the price row. The BeforePost and AfterPost handlers of the prices then run against the
    // right batch; after the scroll they would see the next one. When no price row is being
    // edited, nothing is posted.
    if (Q_LoteAbatePreco->Editing()) Q_LoteAbatePreco->Post();
  };
  // The handler names cross over: the dataset's scroll runs the FocusedRecordChanged handler,
  // while the grid's own focus event, set in MontaLotesPreco, runs the CellClick one. Hooking the
  // dataset makes a move done by code count as well as one done by the clerk. The sender passed is
  // the form, not the grid.
  Q_LoteAbate->AfterScroll = [this](TDataSet&) { cxGrid2DBTableView1FocusedRecordChanged(this); };

  // The statement takes five parameters: the company, the order, the batch, the weight type and
  // the advance. The weight type is 'M' for carcasses or 'V' for live weight. An order with
  // PESO_MORTO = 1 yields no rows for 'V', and a row with no heads is left out for either type.
  Q_LoteAbatePreco = QueryDaTela(this, "Q_LoteAbatePreco", kSqlLoteAbatePreco);
  for (const char* c : {"ESPECIE PESAGEM", "CLASSIFICACAO", "TIPIFICACAO_NORMAL", "DESCRICAO",
                        "DESC_IDADE", "DESC_ESPECIE_PAUTA", "ESPECIE_NOTA"})
    Q_LoteAbatePreco->SetFieldType(c, ftString, 60);
  // Five characters fit what the statement produces: the currency signs are cut to five by SUBSTR,
  // the short typification to three, and 'Morto' has five letters. Keep these sizes and the
  // statement in step when either changes.
  for (const char* c : {"TIPIFICACAO", "UNIDADE_DESCONTO", "UNIDADE_BONUS", "TIPO_PESO"})
    Q_LoteAbatePreco->SetFieldType(c, ftString, 5);
  // One-letter codes that other code compares. RASTREADO is decoded to 'S' or 'N',
  // CODIGO_TIPO_PESO is 'M' or 'V', a TIPO_BONUS of 'V' makes the bonus an amount instead of a
  // percentage, and 'R' in SITUACAO_APROVACAO turns the row red in the grid.
  for (const char* c : {"RASTREADO", "CODIGO_TIPO_PESO", "TIPO_BONUS", "SITUACAO_APROVACAO"})
    Q_LoteAbatePreco->SetFieldType(c, ftString, 1);
  Q_LoteAbatePreco->SetFieldType("FAIXA_IDADE", ftString, 20);
  Q_LoteAbatePreco->SetFieldType("JUSTIFICATIVA_ALTERACAO_VALOR", ftString, 4000);
  // From QUANTIDADE_TOTAL on, these figures belong to the whole batch and are repeated on each
  // row, so read them from one row and never sum them. VALOR_TOTAL_GERAL is what remains to pay: a
  // total of 100000 less 1000 of expenses, 20000 advanced and 1500 of funrural, with no taxes,
  // gives 77500. The percentages are 0 when the batch total is 0, which avoids a division by zero;
  // a row worth 30000 in 120000 shows 25.
  for (const char* c :
       {"DESCONTO_CLASSIFICACAO", "DESCONTO", "DESCONTO EFETUADO", "QUANTIDADE_ACERTO",
        "UNITARIO_CALCULADO", "TOTAL", "PERCENTUAL_ESPECIE", "PERCENTUAL_TOTAL", "QUANTIDADE_TOTAL",
        "TOTAL_GERAL", "DESPESAS", "VALOR_ADIANTAMENTO", "FUNRURAL", "VALOR_IRRF", "VALOR_CSLL",
        "VALOR_FUNRURAL", "VALOR_TOTAL_GERAL"})
    Q_LoteAbatePreco->SetFieldType(c, ftFloat);
  // With a modify statement alone, price rows can be corrected here but neither added nor removed
  // through this dataset.
  Upd_LoteAbatePreco = AtualizacaoDaQuery(this, "Upd_LoteAbatePreco", Q_LoteAbatePreco,
                                          {.ModifySQL = kSqlAlteraLoteAbatePreco});
  Q_LoteAbatePreco->BeforeOpen = [this](TDataSet& ds) { Q_LoteAbatePrecoBeforeOpen(ds); };
  Q_LoteAbatePreco->AfterOpen = [this](TDataSet& ds) { Q_LoteAbatePrecoAfterOpen(ds); };
  // There is no statement to store a new price row, so an insert is stopped before it starts, for
  // instance when the grid tries to append one. Abort raises the silent exception, which cancels
  // the operation without a message to the clerk.
  Q_LoteAbatePreco->BeforeInsert = [](TDataSet&) { Abort(); };
  Q_LoteAbatePreco->BeforePost = [this](TDataSet& ds) { Q_LoteAbatePrecoBeforePost(ds); };
  Q_LoteAbatePreco->AfterPost = [this](TDataSet& ds) { Q_LoteAbatePrecoAfterPost(ds); };
  Q_LoteAbatePreco->AfterScroll = [this](TDataSet& ds) { Q_LoteAbatePrecoAfterScroll(ds); };
  DS_LoteAbatePreco = make<TDataSource>(this, "DS_LoteAbatePreco");
  DS_LoteAbatePreco->SetDataSet(Q_LoteAbatePreco);

  // These totals need not match the grid's. They follow the order's own weight type, whichever tab
  // is shown, and round per note species: two species worth 100.004 each give 100.00 + 100.00 =
  // 200.00, while the grid's TOTAL_GERAL rounds the sum 200.008 to 200.01. A settlement's funrural
  // is split evenly over its batches, so 900 over three batches counts 300 here; if that share
  // comes to zero, the rows' funrural at the given rate is used instead.
  Q_TotalLAPreco = QueryDaTela(this, "Q_TotalLAPreco", kSqlTotalLAPreco);
  for (const char* c :
       {"TOTAL_GERAL", "TOTAL_CABECAS", "VALOR_FUNRURAL", "PERC_BONUS_FIDELIDADE", "PERC_BONUS_UE",
        "PERC_BONUS_QUALIDADE", "BONUS_FIDELIDADE", "BONUS_UE", "BONUS_QUALIDADE", "VALOR_LIQUIDO"})
    Q_TotalLAPreco->SetFieldType(c, ftFloat);
  // The format is applied by walking the fields of the open dataset, so a column added to the
  // statement gets it without further code. Zero shows with one digit before the decimals, and the
  // head count takes two decimals like the amounts.
  Q_TotalLAPreco->AfterOpen = [](TDataSet& ds) {
    for (int i = 0; i < ds.FieldCount(); ++i) ds.Fields(i)->DisplayFormat = "##,###,##0.00";
  };
  DS_TotalLAPreco = make<TDataSource>(this, "DS_TotalLAPreco");
  DS_TotalLAPreco->SetDataSet(Q_TotalLAPreco);
  // Sums with NVL and no grouping, so a batch without weighed rows still returns one row, of
  // zeros. Rows of 10 heads with 9 settled and of 5 heads with no settled count give QUANTIDADE 9
  // + 5 = 14 and QUANTIDADE_TOTAL 15. Rows with zero weight do not count in either. No data source
  // is made for it here, as no control of this page is bound to it.
  Q_TotalLoteAbatePreco = QueryDaTela(this, "Q_TotalLoteAbatePreco", kSqlTotalLoteAbatePreco);
  for (const char* c : {"QUANTIDADE", "PESO", "QUANTIDADE_TOTAL"})
    Q_TotalLoteAbatePreco->SetFieldType(c, ftFloat);
  Q_RetornaPesagens = QueryDaTela(this, "Q_RetornaPesagens", kSqlRetornaPesagens);

  // This list and the next depend on the order and not on the batch, so moving between batches
  // does not change them. It is empty while the order has no producer's note with items, and then
  // offers no species to choose for the note.
  Q_EspecieGado = QueryDaTela(this, "Q_EspecieGado", kSqlEspecieGado);
  DS_EspecieGado = make<TDataSource>(this, "DS_EspecieGado");
  DS_EspecieGado->SetDataSet(Q_EspecieGado);
  // Its species come from the weighing classes of the price rows, so it can offer a species that
  // no producer's note mentions, and the reverse.
  Q_EspecieGadoPauta = QueryDaTela(this, "Q_EspecieGadoPauta", kSqlEspecieGadoPauta);
  DS_EspecieGadoPauta = make<TDataSource>(this, "DS_EspecieGadoPauta");
  DS_EspecieGadoPauta->SetDataSet(Q_EspecieGadoPauta);

  // The parameter is called ID_ORDEM_COMPRA here, unlike the ID_ORDEM_COMPRA_GADO of the other
  // statements, so it has to be filled by that name. The real yield sets the slaughter weight
  // against the farm weight less the discounts: 10000 kg less 200 kg leaves 9800, and 4900 kg
  // weighed give 50%. It is 0 when the farm weight is missing or zero, or when the discounts use
  // it up.
  Q_LoteAbateNegociacao = QueryDaTela(this, "Q_LoteAbateNegociacao", kSqlLoteAbateNegociacao);
  for (const char* c : {"PESO_ABATE", "DESCONTO_QUILOS", "PESO_FAZENDA_LIQUIDO", "RENDIMENTO"})
    Q_LoteAbateNegociacao->SetFieldType(c, ftFloat);
  Q_LoteAbateNegociacao->SetFieldType("ESPECIE", ftString, 200);
  UPDSQL_LoteAbateNefociacao =
      AtualizacaoDaQuery(this, "UPDSQL_LoteAbateNefociacao", Q_LoteAbateNegociacao,
                         {.ModifySQL = kSqlAlteraLoteAbateNegociacao});
  Q_LoteAbateNegociacao->AfterOpen = [this](TDataSet& ds) { Q_LoteAbateNegociacaoAfterOpen(ds); };
  Q_LoteAbateNegociacao->BeforePost = [this](TDataSet& ds) { Q_LoteAbateNegociacaoBeforePost(ds); };
  Q_LoteAbateNegociacao->AfterPost = [this](TDataSet& ds) { Q_LoteAbateNegociacaoAfterPost(ds); };
  DS_LoteAbateNegociacao = make<TDataSource>(this, "DS_LoteAbateNegociacao");
  DS_LoteAbateNegociacao->SetDataSet(Q_LoteAbateNegociacao);
}

// Builds the controls of the page, from the batches' grid at the top to the live-weight
// negotiation, which sits on its own tab. TabSheet12, TabPesoVivoLote and cxGrid2 with its view
// are taken as already made. Within the method the order matters too: bands come before the
// columns placed in them, and columns before the properties set on them by name.
void TF_OrdemCompraDetalhe::MontaLotesPreco() {
  TcxGridDBTableView* lotes = cxGrid2DBTableView1;
  for (auto [campo, titulo] : ColunasDados{{"PECUARISTA", "Pecuarista"},
                                           {"PROCEDENCIA", "Procedência"},
                                           {"ESPECIE", "Espécie(s)"},
                                           {"QUANTIDADE_GRAXARIA", "Graxaria"},
                                           {"ID_LOTE_ABATE", "ID_LOTE_ABATE"}})
    Coluna(lotes, campo, titulo);
  // The column is hidden but stays in the view, so the batch's key can still be looked up for a
  // grid row.
  lotes->GetColumnByFieldName("ID_LOTE_ABATE")->Visible = false;
  // A tick is saved at once instead of waiting for the clerk to leave the row. The state test is
  // needed because posting a dataset that is not being edited is an error. The post goes through
  // Q_LoteAbateAfterPost, and takes along a remark changed in the same edit.
  TcxGridDBColumn* ue = Coluna(lotes, "HABILITADO_UE", "Habilitado União Européia");
  ue->Properties.CheckBox = true;
  ue->Properties.OnChange = [this](TObject*) {
    if (Q_LoteAbate->State() == dsEdit) Q_LoteAbate->Post();
  };
  // Editing is on for the whole view for the sake of the EU tick. The batch's update statement
  // writes none of the other columns shown, so one that is to become editable must be added to
  // kSqlAlteraLoteAbate as well.
  lotes->OptionsData.Editing = true;
  // The double click, the button and the F3 menu item below share one handler, which therefore
  // gets a different sender from each.
  lotes->OnDblClick = [this](TObject* s) { SpeedButton39Click(s); };
  lotes->OnFocusedRecordChanged = [this](TObject* s) { cxGrid2DBTableView1CellClick(s); };
  SpeedButton39 = Botao(this, "SpeedButton39", TabSheet12, "", "Cadastrar Escala de Abate");
  SpeedButton39->OnClick = [this](TObject* s) { SpeedButton39Click(s); };
  PopupMenuLotes = make<TPopupMenu>(this, "PopupMenuLotes");
  Detalhes1 = MakeMenuItem(this, "Detalhes1", "&Detalhe", TextToShortCut("F3"),
                           [this](TObject* s) { SpeedButton39Click(s); });
  PopupMenuLotes->Add(Detalhes1);
  cxGrid2->PopupMenu = PopupMenuLotes;
  Rotulo(this, "lblObservacoesAcerto", TabSheet12, "Observações para o Acerto");
  // The memo edits the batch the grid stands on, through the same data source. Its text reaches
  // the table when that batch is posted, not as it is typed.
  DBMemoObservacoesAcerto = make<TDBMemo>(this, "DBMemoObservacoesAcerto", TabSheet12);
  DBMemoObservacoesAcerto->bind(DS_LoteAbate, "OBSERVACOES_ACERTO");

  gbPrecosLote = Grupo(this, "gbPrecosLote", TabSheet12, "Preços do Lote");
  PageControlPrecosLote = make<TPageControl>(this, "PageControlPrecosLote", gbPrecosLote);
  // The two pages hold no controls of their own: the price grid is a child of the group box,
  // beside the page control. The tabs work as a switch between carcass and live-weight rows, and
  // the grid follows through PageControlPrecosLoteChange. That handler is attached after the first
  // page is chosen, so building the form does not run it.
  TabSheetPesoMorto = Pagina(this, "TabSheetPesoMorto", PageControlPrecosLote, "Carcaças Abatidas");
  TabSheetPesoVivo = Pagina(this, "TabSheetPesoVivo", PageControlPrecosLote, "Peso Vivo");
  PageControlPrecosLote->SetActivePage(TabSheetPesoMorto);
  PageControlPrecosLote->OnChange = [this](TObject* s) { PageControlPrecosLoteChange(s); };

  // The view is the return value, while the grid that holds it comes back through the cxGrid1
  // argument; the popup menu further down is attached to that grid.
  cxGrid1DBBandedTableView1 = GradeBandas(this, "cxGrid1", gbPrecosLote, DS_LoteAbatePreco,
                                          &cxGrid1, "cxGrid1DBBandedTableView1");
  TcxGridDBBandedTableView* precos = cxGrid1DBBandedTableView1;
  // A column joins a band by its position in this list, given as the last argument of Coluna: 0
  // for the weighing, 1 for the incoming note. Reordering the bands means changing those numbers
  // too.
  precos->Bands = {{"Pesagem", 696, true}, {"Nota Fiscal de Entrada", 0, true}};
  // The two columns titled "Desc(%)" differ: DESCONTO is the typification's standard discount,
  // shown as 0 for live weight, and DESCONTO EFETUADO is the one given on this row, which enters
  // the calculated price. The untitled columns hold the unit of the figure to their left, '%' or
  // the currency sign.
  const std::pair<const char*, const char*> pesagem[] = {{"ESPECIE PESAGEM", "Espécie"},
                                                         {"CLASSIFICACAO", "Clas."},
                                                         {"DESCONTO_CLASSIFICACAO", "Desc"},
                                                         {"UNIDADE_DESCONTO", ""},
                                                         {"TIPIFICACAO", "Tipif."},
                                                         {"DESCONTO", "Desc(%)"},
                                                         {"DESCRICAO", "Qualid"},
                                                         {"DESC_IDADE", "Idade"},
                                                         {"QUANTIDADE", "Qtde"},
                                                         {"PESO", "Peso Bruto"},
                                                         {"RASTREADO", "Ras."},
                                                         {"DESCONTO EFETUADO", "Desc(%)"},
                                                         {"VALOR_BONUS", "Bônus"},
                                                         {"UNIDADE_BONUS", ""},
                                                         {"DESCONTO_PESO", "Desc(Kg)"},
                                                         {"PESO_LIQUIDO", "Peso Líq.(Kg)"}};
  for (auto [campo, titulo] : pesagem) Coluna(precos, campo, titulo, 0);
  // Three unit prices stand side by side. The calculated one starts from the negotiated price and
  // takes both discount and bonus on it: 10.00 with 5% off and a 2% bonus gives 10.00 - 0.50 +
  // 0.20 = 9.70. It is for comparison; TOTAL uses the adjusted price. Where the company buys by
  // 'A' or '@' the price is for 15 kg, so 3000 kg at 150.00 are worth 3000 * 150 / 15 = 30000.
  const std::pair<const char*, const char*> nota[] = {
      {"ESPECIE_PAUTA", "Espécie Pauta"},
      {"ID_ESPECIE_GADO_NOTA", "Espécie Nota"},
      {"QUANTIDADE_ACERTO", "Qtde"},
      {"VALOR_UNITARIO_ORIGINAL", "Unit. Negociado"},
      {"UNITARIO_CALCULADO", "Unit. Calculado"},
      {"VALOR_UNITARIO", "Unit. Ajustado"},
      {"TOTAL", "Total"},
      {"VALOR_DESCONTO_FUNRURAL", "Vlr.Funrural"},
      {"PERCENTUAL_ESPECIE", "% Esp."},
      {"PERCENTUAL_TOTAL", "% Total"},
      {"SITUACAO_APROVACAO", "SITUACAO_APROVACAO"}};
  for (auto [campo, titulo] : nota) Coluna(precos, campo, titulo, 1);
  // Hidden from the clerk but needed in the view: the cell drawing below reads the approval status
  // from this column.
  ColunaPreco("SITUACAO_APROVACAO")->Visible = false;
  // The age band shows for a company that settles by age; the funrural
  // column where the company types it.
  ColunaPreco("DESC_IDADE")->Visible = false;
  ColunaPreco("VALOR_DESCONTO_FUNRURAL")->Visible = false;
  // Makes the cell store a species id while showing its description. Both lookup queries return
  // these two field names, so one helper serves both columns; a list with other names would need
  // its own settings.
  auto lista = [](TcxGridDBColumn* c, TDataSource* fonte) {
    c->Properties.ListSource = fonte;
    c->Properties.KeyFieldNames = "ID_ESPECIE_GADO";
    c->Properties.ListFieldNames = "DESCRICAO";
  };
  lista(ColunaPreco("ESPECIE_PAUTA"), DS_EspecieGadoPauta);
  lista(ColunaPreco("ID_ESPECIE_GADO_NOTA"), DS_EspecieGado);
  // Typing a cell runs its column's rule before the cell takes the value.
  for (const char* campo :
       {"ESPECIE PESAGEM", "CLASSIFICACAO", "TIPIFICACAO", "DESCRICAO", "QUANTIDADE", "PESO",
        "QUANTIDADE_ACERTO", "DESCONTO EFETUADO", "VALOR_UNITARIO"})
    ColunaPreco(campo)->Properties.OnValidate = [this, campo](TObject*, const std::string& v) {
      // The field name is captured by value because the event fires long after the loop has ended.
      // The pointer stays valid, as it refers to a string literal.
      ValidaColunaPreco(campo, v);
    };
  for (const char* campo : {"CLASSIFICACAO", "TIPIFICACAO", "DESCRICAO"})
    ColunaPreco(campo)->Properties.OnButtonClick = [this, campo](TObject*, int) {
      // These three cells show descriptions, while the update statement stores
      // ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO and ID_QUALIDADE_CARCACA. A choice has to
      // set the id field as well as the text, or the row keeps its old class when saved.
      PesquisaColunaPreco(campo);
    };
  precos->OnFocusedRecordChanged = [this](TObject* s) { cxGrid1DBBandedTableView1CellClick(s); };
  // Runs for each cell and ignores which column it is drawing, so the colours apply to the whole
  // row.
  precos->OnCustomDrawCell = [this](TcxGridDBTableView* view, int linha, TcxGridDBColumn*,
                                    TcxCellStyle& estilo, bool&) {
    if (view->CellValue(linha, ColunaPreco("SITUACAO_APROVACAO")).AsString() == "R")
      estilo.TextColor = clRed;
    // Tested after the status so that the focus colours win: a row with status 'R' shows white
    // text while focused and turns red again when the focus leaves it.
    if (view->FocusedRowIndex() == linha) {
      estilo.TextColor = clWhite;
      estilo.Color = static_cast<TColor>(6956042);
    }
  };
  BloqueiaEdicaoPrecos();

  SpeedButton1 = Botao(this, "SpeedButton1", gbPrecosLote, "", "Altera Preços do Lote ");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2 = Botao(this, "SpeedButton2", gbPrecosLote, "", "Gera Pesagem das Carcaças");
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton2->SetVisible(false);
  SpeedButton3 = Botao(this, "SpeedButton3", gbPrecosLote, "", "Imprime Romaneio de Abate");
  SpeedButton4 = Botao(this, "SpeedButton4", gbPrecosLote, "", "Alterar Classificação");
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  SpeedButton5 = Botao(this, "SpeedButton5", gbPrecosLote, "", "Imprimir Acerto");
  b_LiberaFaturamento = Botao(this, "b_LiberaFaturamento", gbPrecosLote, "",
                              "Libera Ordem de Compra para o Faturamento.");
  b_LiberaFaturamento->OnClick = [this](TObject* s) { b_LiberaFaturamentoClick(s); };
  cbxReciboUnico = make<TCheckBox>(this, "cbxReciboUnico", gbPrecosLote);
  cbxReciboUnico->Caption = "Impimir recibo único";
  // The commission belongs to the order, not to the batch: it is bound to DS_OrdemCompra and stays
  // the same from batch to batch. Label and field start hidden and should be shown or hidden
  // together.
  lb_Comissao = Rotulo(this, "lb_Comissao", gbPrecosLote, "Valor Comissão");
  DBE_Comissao = CampoDB(this, "DBE_Comissao", gbPrecosLote, DS_OrdemCompra, "VALOR_COMISSAO");
  lb_Comissao->SetVisible(false);
  DBE_Comissao->SetVisible(false);

  // The figures of this panel are computed by the database, so a price just saved does not change
  // them until Q_TotalLAPreco is opened again.
  pnlTotaisLote = Painel(this, "pnlTotaisLote", gbPrecosLote, alBottom);
  Label75 = Rotulo(this, "Label75", pnlTotaisLote, "Valor Bruto");
  DBTextTotalGeral =
      TextoDB(this, "DBTextTotalGeral", pnlTotaisLote, DS_TotalLAPreco, "TOTAL_GERAL");
  lblFunruralLote = Rotulo(this, "lblFunruralLote", pnlTotaisLote, "Funrural");
  DBTextFunruralLote =
      TextoDB(this, "DBTextFunruralLote", pnlTotaisLote, DS_TotalLAPreco, "VALOR_FUNRURAL");
  // Each bonus is a percentage of the gross value less the funrural, and is 0 unless both the
  // company's programme and the rancher's participation are 1; the European one also needs the
  // property enabled. With 100000 gross and 1500 of funrural, a 1% loyalty bonus is 98500 * 1 /
  // 100 = 985.00.
  Panel3 = Painel(this, "Panel3", pnlTotaisLote);
  Rotulo(this, "lblBonusFidelidade", Panel3, "Bônus Fidelidade");
  DBTextBonusFidelidade =
      TextoDB(this, "DBTextBonusFidelidade", Panel3, DS_TotalLAPreco, "BONUS_FIDELIDADE");
  Rotulo(this, "lblBonusUE", Panel3, "Bônus União Européia");
  DBTextBonusUE = TextoDB(this, "DBTextBonusUE", Panel3, DS_TotalLAPreco, "BONUS_UE");
  Rotulo(this, "lblBonusQualidade", Panel3, "Bônus Qualidade");
  DBTextBonusQualidade =
      TextoDB(this, "DBTextBonusQualidade", Panel3, DS_TotalLAPreco, "BONUS_QUALIDADE");
  // The net value is the gross less the funrural plus the three bonuses, so 100000 - 1500 + 985
  // shows 99485 when there is no other bonus. Expenses and advances are not taken off here, unlike
  // in the VALOR_TOTAL_GERAL of the price rows.
  Label26 = Rotulo(this, "Label26", pnlTotaisLote, "Valor Líquido");
  DBText19 = TextoDB(this, "DBText19", pnlTotaisLote, DS_TotalLAPreco, "VALOR_LIQUIDO");

  // The form's hidden shortcut that shows the weighing generation.
  PopupMenuPrecos = make<TPopupMenu>(this, "PopupMenuPrecos");
  Visualizar1 = MakeMenuItem(this, "Visualizar1", "Visualizar Tudo", scNone,
                             [this](TObject* s) { Visualizar1Click(s); });
  Visualizar1->Visible = false;
  PopupMenuPrecos->Add(Visualizar1);
  cxGrid1->PopupMenu = PopupMenuPrecos;

  cxGrid6DBBandedTableView1 = GradeBandas(this, "cxGrid6", TabPesoVivoLote, DS_LoteAbateNegociacao,
                                          &cxGrid6, "cxGrid6DBBandedTableView1");
  TcxGridDBBandedTableView* vivo = cxGrid6DBBandedTableView1;
  vivo->Bands = {
      {"", 0, true}, {"Peso Origem", 0, true}, {"Abate", 0, true}, {"Rendimento (%)", 0, true}};
  Coluna(vivo, "NUMERO_LOTE", "Lote", 0);
  Coluna(vivo, "ESPECIE", "Espécie", 0);
  // The farm weight and the negotiated yield are the two columns marked editable, and the same two
  // that kSqlAlteraLoteAbateNegociacao writes. The rest of this grid is read from the batch or
  // computed from weighings and occurrences.
  Coluna(vivo, "PESO_FAZENDA", "Fazenda", 1)->Options.Editing = true;
  Coluna(vivo, "DESCONTO_QUILOS", "Desconto (Kg)", 1);
  Coluna(vivo, "PESO_FAZENDA_LIQUIDO", "Líquido", 1);
  Coluna(vivo, "PESO_ABATE", "Peso", 2);
  // The yield agreed with the rancher stands beside the one reached in the slaughter, so both can
  // be compared on one row; typing the first does not affect the second, which depends on the
  // weights.
  Coluna(vivo, "RENDIMENTO_NEGOCIADO", "Negociado", 3)->Options.Editing = true;
  Coluna(vivo, "RENDIMENTO", "Real", 3);
  bNegociacaoPesoVivoLote =
      Botao(this, "bNegociacaoPesoVivoLote", TabPesoVivoLote, "", "Alterar Negociação Peso Vivo");
  bNegociacaoPesoVivoLote->OnClick = [this](TObject* s) { bNegociacaoPesoVivoLoteClick(s); };
}

// Finds a price column by its dataset field name, not by its title, which is not unique. Callers
// use the result without testing it, so the name must be one MontaLotesPreco has added, spelled as
// in the statement, space included for DESCONTO EFETUADO.
TcxGridDBColumn* TF_OrdemCompraDetalhe::ColunaPreco(const char* Campo) const {
  return cxGrid1DBBandedTableView1->GetColumnByFieldName(Campo);
}

}  // namespace vorta
