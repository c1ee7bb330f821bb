// Layout A of the statement: one line per price class over all the chosen
// batches, then one block of totals, bonuses and deductions for them.
#include <tuple>
#include <vector>

#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "livestock/purchasing/ItensRelatorio.h"
#include "livestock/purchasing/U_OrdemCompraDetalheRelAdiantamento.h"
#include "platform/core/Format.h"
#include "platform/report/Banded.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

// The statement's price rows (the order's weight basis, heads weighed,
// rendering only when asked) grouped by class, with what the order owes
// for them. The amounts of the order - advance, expenses, taxes, levies,
// bonuses, freight and commission - are worked out once for the chosen
// batches and stand on every line.
const char* const kSqlRelatorioA = R"sql(
WITH /*PRG# 3362*/ ORDEM AS (
  SELECT O.ID_ORDEM_COMPRA_GADO, O.CODIGO_EMPRESA, O.DATA_ABATE, O.CODIGO_INDICE,
         O.ID_ENTIDADE_PROPRIETARIO, O.ID_ENTIDADE_ACESSOR, O.ID_PROPRIEDADE_RURAL,
         NVL(O.FUNRURAL_LIVRE, 0) FUNRURAL_LIVRE,
         NVL(O.PARTICIPA_PROGRAMA_BONUS, 0) PARTICIPA_PROGRAMA_BONUS,
         CASE WHEN NVL(O.PESO_MORTO, 0) = 1 THEN 'M' ELSE 'V' END TIPO_PESO,
         VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(O.CODIGO_EMPRESA) UNIDADE,
         (SELECT CI.UF FROM VORTA_PEC.PROPRIEDADE_RURAL PR, VORTA_FIN.CEP CE, VORTA_FIN.CIDADE CI
           WHERE PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
             AND CE.CEP = PR.CEP
             AND CI.CODIGO = CE.CODIGO_CIDADE) UF_PROPRIEDADE
    FROM VORTA_PEC.ORDEM_COMPRA_GADO O
   WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO),
PARAMETROS AS (
  SELECT NVL(PM.IMPRIME_INSS, 0) IMPRIME_INSS,
         NVL(PM.IMPR_FRETE_COMISS_DESPESA_GTA, 0) IMPR_FRETE_COMISS_DESPESA_GTA,
         NVL(PM.ALIQUOTA_FUNDEPEC, 0) ALIQUOTA_FUNDEPEC,
         NVL(PM.ALIQUOTA_FUNDEINFRA, 0) ALIQUOTA_FUNDEINFRA,
         NVL((SELECT PC.PROGRAMA_BONUS FROM VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO PC
               WHERE PC.CODIGO_EMPRESA = PM.CODIGO_EMPRESA), 0) PROGRAMA_BONUS
    FROM VORTA_PEC.PARAMETROS PM
    JOIN ORDEM ORD ON ORD.CODIGO_EMPRESA = PM.CODIGO_EMPRESA),
PRECOS AS (
  SELECT LP.ID_LOTE_ABATE_PRECO, LP.ID_LOTE_ABATE, LP.ID_CLASSIFICACAO_PESAGEM,
         LP.ID_TIPIFICACAO_GADO, LP.ID_QUALIDADE_CARCACA, LP.ID_IDADE, LP.QUANTIDADE, LP.PESO,
         LP.PESO_LIQUIDO, LP.DESCONTO, LP.VALOR_UNITARIO, LP.ESPECIE_PAUTA, L.NUMERO_LOTE,
         L.DATA_INICIO, L.OBSERVACOES_ACERTO, NVL(L.HABILITADO_UE, 0) HABILITADO_UE,
         CASE WHEN ORD.UNIDADE = '@'
              THEN NVL(LP.PESO_LIQUIDO, 0) * NVL(LP.VALOR_UNITARIO, 0) / 15
              ELSE NVL(LP.PESO_LIQUIDO, 0) * NVL(LP.VALOR_UNITARIO, 0) END VALOR_LINHA,
         CASE WHEN :FILTRA_LOTE_ABATE = 0
                OR L.ID_LOTE_ABATE IN (SELECT C.NUMERO FROM VORTA.CLAUSULA_IN C WHERE C.CHAVE = 1)
              THEN 1 ELSE 0 END ESCOLHIDO
    FROM ORDEM ORD
    JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_ORDEM_COMPRA_GADO = ORD.ID_ORDEM_COMPRA_GADO
    JOIN VORTA_PEC.LOTE_ABATE_PRECO LP
      ON LP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
     AND LP.TIPO_PESO = ORD.TIPO_PESO),
ACERTOS AS (
  SELECT AC.ID_ACERTO, AC.SEQUENCIAL_NOTA_ENTRADA, NVL(AC.VALOR_ADIANTAMENTO, 0) VALOR_ADIANTAMENTO,
         NVL(AC.VALOR_DESPESAS, 0) VALOR_DESPESAS, NVL(AC.VALOR_FUNRURAL, 0) VALOR_FUNRURAL,
         NVL(AC.ALIQUOTA_FUNRURAL, 0) ALIQUOTA_FUNRURAL, NVL(AC.ALIQUOTA_FUNDEPEC, 0) ALIQUOTA_FUNDEPEC,
         NVL(AC.ALIQUOTA_FUNDEINFRA, 0) ALIQUOTA_FUNDEINFRA,
         NVL(AC.VALOR_FUNDESA_CABECA, 0) VALOR_FUNDESA_CABECA,
         NVL(AC.ACERTO_PESSOA_JURIDICA, 0) ACERTO_PESSOA_JURIDICA
    FROM VORTA_PEC.ACERTO AC
    JOIN ORDEM ORD ON ORD.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO
   WHERE NVL(AC.CANCELADO, 0) = 0),
-- Funrural a settlement charged, spread over its batches by their value;
-- its first batch takes what the rounding leaves.
FUNRURAL_ACERTO AS (
  SELECT A.ID_ACERTO, AL.ID_LOTE_ABATE, A.VALOR_FUNRURAL, A.ALIQUOTA_FUNRURAL,
         ROUND(NVL((SELECT SUM(P.VALOR_LINHA * A.ALIQUOTA_FUNRURAL) FROM PRECOS P
                     WHERE P.ID_LOTE_ABATE = AL.ID_LOTE_ABATE), 0) / 100, 2) VALOR_LOTE,
         (SELECT MIN(AL2.ID_LOTE_ABATE) FROM VORTA_PEC.ACERTO_LOTE AL2
           WHERE AL2.ID_ACERTO = A.ID_ACERTO) MENOR_LOTE
    FROM ACERTOS A
    JOIN VORTA_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO
    CROSS JOIN ORDEM ORD
   WHERE A.VALOR_FUNRURAL > 0
     AND ORD.FUNRURAL_LIVRE = 0),
FUNRURAL_LOTE AS (
  SELECT F.ID_LOTE_ABATE, MAX(F.ALIQUOTA_FUNRURAL) ALIQUOTA,
         SUM(F.VALOR_LOTE + CASE WHEN F.ID_LOTE_ABATE = F.MENOR_LOTE
                                 THEN F.VALOR_FUNRURAL - (SELECT SUM(F2.VALOR_LOTE)
                                                            FROM FUNRURAL_ACERTO F2
                                                           WHERE F2.ID_ACERTO = F.ID_ACERTO)
                                 ELSE 0 END) VALOR
    FROM FUNRURAL_ACERTO F
   GROUP BY F.ID_LOTE_ABATE),
LINHAS AS (
  SELECT P.*,
         CASE WHEN ORD.FUNRURAL_LIVRE = 1 THEN 0
              ELSE ROUND(P.VALOR_LINHA * :aliquota_funrural / 100, 2) END FUNRURAL_CALCULADO,
         NVL(FL.VALOR, 0) FUNRURAL_ACERTADO,
         CASE WHEN NVL(FL.VALOR, 0) <> 0 THEN ROUND(P.VALOR_LINHA * FL.ALIQUOTA / 100, 2)
              WHEN ORD.FUNRURAL_LIVRE = 1 THEN 0
              ELSE ROUND(P.VALOR_LINHA * :aliquota_funrural / 100, 2) END FUNRURAL_LINHA,
         NVL(B.PERC_BONUS_FIDELIDADE, 0) PERC_BONUS_FIDELIDADE,
         NVL(B.PERC_BONUS_UE, 0) PERC_BONUS_UE,
         NVL(B.PERC_BONUS_PESO, 0) + NVL(B.PERC_BONUS_ACABAMENTO, 0) + NVL(B.PERC_BONUS_IDADE, 0)
           PERC_BONUS_QUALIDADE
    FROM PRECOS P
    CROSS JOIN ORDEM ORD
    LEFT JOIN FUNRURAL_LOTE FL ON FL.ID_LOTE_ABATE = P.ID_LOTE_ABATE
    LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
    LEFT JOIN VORTA_PEC.BONUS_PECUARISTA_LOTE BL ON BL.ID_LOTE_ABATE = P.ID_LOTE_ABATE
    LEFT JOIN VORTA_PEC.BONUS_PECUARISTA B ON B.ID_BONUS_PECUARISTA = BL.ID_BONUS_PECUARISTA
   WHERE P.ESCOLHIDO = 1
     AND P.QUANTIDADE > 0
     AND (NVL(T.GRAXARIA, 0) <> 1 OR :GRAXARIA = 1)),
-- The settlements of the chosen batches and their incoming notes.
ACERTOS_ESCOLHIDOS AS (
  SELECT DISTINCT A.ID_ACERTO, A.VALOR_DESPESAS
    FROM ACERTOS A
    JOIN VORTA_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO
   WHERE AL.ID_LOTE_ABATE IN (SELECT ID_LOTE_ABATE FROM LINHAS)),
NOTAS_ESCOLHIDAS AS (
  SELECT DISTINCT AN.SEQUENCIAL_NOTA_ENTRADA
    FROM ACERTOS_ESCOLHIDOS A
    JOIN VORTA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = A.ID_ACERTO
   WHERE NVL(AN.TIPO_NOTA, ' ') <> 'C'),
-- The state's levies on the pauta of the property's state: from the price
-- rows while the order has no settlement, else from the settlements' notes
-- (a natural person's own note, a legal person's every note).
ITENS_PAUTA AS (
  SELECT A.ACERTO_PESSOA_JURIDICA, A.ALIQUOTA_FUNDEPEC, A.ALIQUOTA_FUNDEINFRA, IE.QUANTIDADE,
         IE.VALOR_UNIT_PAUTA_FUNDEPEC, IE.VALOR_UNIT_PAUTA_FUNDEINFRA,
         (SELECT MAX(PA.VALOR) FROM VORTA_PEC.PAUTA_COMPRA_GADO PA, ORDEM ORD
           WHERE PA.UF = ORD.UF_PROPRIEDADE AND PA.ID_ESPECIE_GADO = IE.ID_ESPECIE_GADO) PAUTA
    FROM ACERTOS A
    JOIN VORTA_PEC.ITEM_ESPECIE_NOTA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
   WHERE A.ACERTO_PESSOA_JURIDICA = 0
  UNION ALL
  SELECT A.ACERTO_PESSOA_JURIDICA, A.ALIQUOTA_FUNDEPEC, A.ALIQUOTA_FUNDEINFRA, IE.QUANTIDADE,
         IE.VALOR_UNIT_PAUTA_FUNDEPEC, IE.VALOR_UNIT_PAUTA_FUNDEINFRA,
         (SELECT MAX(PA.VALOR) FROM VORTA_PEC.PAUTA_COMPRA_GADO PA, ORDEM ORD
           WHERE PA.UF = ORD.UF_PROPRIEDADE AND PA.ID_ESPECIE_GADO = IE.ID_ESPECIE_GADO)
    FROM ACERTOS A
    JOIN VORTA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = A.ID_ACERTO
    JOIN VORTA_PEC.ITEM_ESPECIE_NOTA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
   WHERE A.ACERTO_PESSOA_JURIDICA = 1),
TAXAS AS (
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM ACERTOS)
              THEN ROUND(NVL((SELECT SUM(PA.VALOR * P.QUANTIDADE)
                                FROM PRECOS P, VORTA_PEC.PAUTA_COMPRA_GADO PA, ORDEM ORD
                               WHERE PA.UF = ORD.UF_PROPRIEDADE
                                 AND PA.ID_ESPECIE_GADO = P.ESPECIE_PAUTA), 0)
                         * PR.ALIQUOTA_FUNDEPEC / 100, 2) ELSE 0 END FUNDEPEC_PRECOS,
         CASE WHEN NOT EXISTS (SELECT 1 FROM ACERTOS)
              THEN ROUND(NVL((SELECT SUM(PA.VALOR * P.QUANTIDADE)
                                FROM PRECOS P, VORTA_PEC.PAUTA_COMPRA_GADO PA, ORDEM ORD
                               WHERE PA.UF = ORD.UF_PROPRIEDADE
                                 AND PA.ID_ESPECIE_GADO = P.ESPECIE_PAUTA), 0)
                         * PR.ALIQUOTA_FUNDEINFRA / 100, 2) ELSE 0 END FUNDEINFRA_PRECOS,
         NVL(NULLIF(ROUND((SELECT SUM(I.VALOR_UNIT_PAUTA_FUNDEPEC * I.QUANTIDADE * I.ALIQUOTA_FUNDEPEC)
                             FROM ITENS_PAUTA I WHERE I.ACERTO_PESSOA_JURIDICA = 0) / 100, 2), 0),
             ROUND((SELECT SUM(I.PAUTA * I.QUANTIDADE) FROM ITENS_PAUTA I
                     WHERE I.ACERTO_PESSOA_JURIDICA = 0) * PR.ALIQUOTA_FUNDEPEC / 100, 2))
           FUNDEPEC_FISICA,
         NVL(NULLIF(ROUND((SELECT SUM(I.VALOR_UNIT_PAUTA_FUNDEPEC * I.QUANTIDADE * I.ALIQUOTA_FUNDEPEC)
                             FROM ITENS_PAUTA I WHERE I.ACERTO_PESSOA_JURIDICA = 1) / 100, 2), 0),
             ROUND((SELECT SUM(I.PAUTA * I.QUANTIDADE) FROM ITENS_PAUTA I
                     WHERE I.ACERTO_PESSOA_JURIDICA = 1) * PR.ALIQUOTA_FUNDEPEC / 100, 2))
           FUNDEPEC_JURIDICA,
         NVL(NULLIF(ROUND((SELECT SUM(I.VALOR_UNIT_PAUTA_FUNDEINFRA * I.QUANTIDADE
                                      * I.ALIQUOTA_FUNDEINFRA)
                             FROM ITENS_PAUTA I WHERE I.ACERTO_PESSOA_JURIDICA = 0) / 100, 2), 0),
             ROUND((SELECT SUM(I.PAUTA * I.QUANTIDADE) FROM ITENS_PAUTA I
                     WHERE I.ACERTO_PESSOA_JURIDICA = 0) * PR.ALIQUOTA_FUNDEINFRA / 100, 2))
           FUNDEINFRA_FISICA,
         NVL(NULLIF(ROUND((SELECT SUM(I.VALOR_UNIT_PAUTA_FUNDEINFRA * I.QUANTIDADE
                                      * I.ALIQUOTA_FUNDEINFRA)
                             FROM ITENS_PAUTA I WHERE I.ACERTO_PESSOA_JURIDICA = 1) / 100, 2), 0),
             ROUND((SELECT SUM(I.PAUTA * I.QUANTIDADE) FROM ITENS_PAUTA I
                     WHERE I.ACERTO_PESSOA_JURIDICA = 1) * PR.ALIQUOTA_FUNDEINFRA / 100, 2))
           FUNDEINFRA_JURIDICA
    FROM PARAMETROS PR),
TOTAIS AS (
  SELECT SUM(LN.QUANTIDADE) QUANTIDADE_TOTAL, SUM(LN.PESO) PESO_TOTAL,
         SUM(LN.PESO_LIQUIDO) PESO_LIQUIDO_TOTAL, SUM(ROUND(LN.VALOR_LINHA, 4)) TOTAL_GERAL,
         SUM(LN.FUNRURAL_CALCULADO) FUNRURAL_CALCULADO, MAX(LN.FUNRURAL_ACERTADO) ALGUM_ACERTADO,
         (SELECT NVL(SUM(FL.VALOR), 0) FROM FUNRURAL_LOTE FL
           WHERE FL.ID_LOTE_ABATE IN (SELECT ID_LOTE_ABATE FROM LINHAS)) FUNRURAL_ACERTADO,
         SUM(CASE WHEN PR.PROGRAMA_BONUS = 1 AND ORD.PARTICIPA_PROGRAMA_BONUS = 1
                  THEN ROUND((LN.VALOR_LINHA - CASE WHEN PR.IMPRIME_INSS = 1 THEN LN.FUNRURAL_LINHA
                                                   ELSE 0 END) * LN.PERC_BONUS_FIDELIDADE / 100, 2)
                  ELSE 0 END) BONUS_FIDELIDADE,
         SUM(CASE WHEN PR.PROGRAMA_BONUS = 1 AND ORD.PARTICIPA_PROGRAMA_BONUS = 1
                       AND LN.HABILITADO_UE = 1
                  THEN ROUND((LN.VALOR_LINHA - CASE WHEN PR.IMPRIME_INSS = 1 THEN LN.FUNRURAL_LINHA
                                                   ELSE 0 END) * LN.PERC_BONUS_UE / 100, 2)
                  ELSE 0 END) BONUS_UE,
         SUM(CASE WHEN PR.PROGRAMA_BONUS = 1 AND ORD.PARTICIPA_PROGRAMA_BONUS = 1
                  THEN ROUND((LN.VALOR_LINHA - CASE WHEN PR.IMPRIME_INSS = 1 THEN LN.FUNRURAL_LINHA
                                                   ELSE 0 END) * LN.PERC_BONUS_QUALIDADE / 100, 2)
                  ELSE 0 END) BONUS_QUALIDADE,
         (SELECT NVL(SUM(A.VALOR_DESPESAS), 0) FROM ACERTOS_ESCOLHIDOS A) DESPESAS,
         CASE WHEN :INFORMA_ADTO = 1 THEN :ADIANTAMENTO
              ELSE (SELECT NVL(SUM(A.VALOR_ADIANTAMENTO), 0) FROM ACERTOS A) END VALOR_ADIANTAMENTO,
         (SELECT NVL(SUM(TE.IMPOSTO_CREDITADO), 0) FROM VORTA_MAT.TRIBUTACAO_ENTRADA TE
           WHERE TE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT SEQUENCIAL_NOTA_ENTRADA FROM NOTAS_ESCOLHIDAS)
             AND TE.CODIGO_TIPO_IMPOSTO = 5 AND TE.CODIGO_TIPO_TRIBUTACAO = 1) VALOR_IRRF,
         (SELECT NVL(SUM(TE.IMPOSTO_CREDITADO), 0) FROM VORTA_MAT.TRIBUTACAO_ENTRADA TE
           WHERE TE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT SEQUENCIAL_NOTA_ENTRADA FROM NOTAS_ESCOLHIDAS)
             AND TE.CODIGO_TIPO_IMPOSTO = 11 AND TE.CODIGO_TIPO_TRIBUTACAO = 1) VALOR_CSLL,
         (SELECT NVL(MAX(N.DESCONTO_TFSA), 0) FROM VORTA_MAT.NOTA_ENTRADA N
           WHERE N.SEQUENCIAL_NOTA_ENTRADA IN
                 (SELECT AN.SEQUENCIAL_NOTA_ENTRADA FROM VORTA_PEC.ACERTO_NOTA_FISCAL AN
                   WHERE AN.ID_ACERTO IN (SELECT A.ID_ACERTO FROM ACERTOS A))) DESCONTO_TFSA,
         (SELECT NVL(SUM(ROUND(X.CABECAS * X.VALOR_FUNDESA_CABECA, 2)), 0)
            FROM (SELECT A.ID_ACERTO, A.VALOR_FUNDESA_CABECA, SUM(P.QUANTIDADE) CABECAS
                    FROM ACERTOS A
                    JOIN VORTA_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO
                    JOIN PRECOS P ON P.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
                   WHERE AL.ID_LOTE_ABATE IN (SELECT ID_LOTE_ABATE FROM LINHAS)
                   GROUP BY A.ID_ACERTO, A.VALOR_FUNDESA_CABECA, AL.ID_LOTE_ABATE) X) VALOR_FUNDESA,
         CASE WHEN PR.IMPR_FRETE_COMISS_DESPESA_GTA = 1
              THEN (SELECT NVL(SUM(DECODE(CC.OPERACAO, 'C', CC.VALOR, 'D', -CC.VALOR, 0)), 0)
                      FROM VORTA_VEN.CONTA_CORRENTE_ENTIDADE CC
                     WHERE CC.ID_ENTIDADE = ORD.ID_ENTIDADE_ACESSOR
                       AND CC.TIPO = 'CG'
                       AND CC.SEQUENCIAL_NOTA_SAIDA IS NULL
                       AND CC.DOCUMENTO IN (SELECT TO_CHAR(A.ID_ACERTO) FROM ACERTOS A))
              ELSE 0 END VALOR_COMISSAO,
         CASE WHEN PR.IMPR_FRETE_COMISS_DESPESA_GTA = 1
              THEN (SELECT NVL(SUM(DECODE(CC.OPERACAO, 'C', CC.VALOR, 'D', -CC.VALOR, 0)), 0)
                      FROM VORTA_VEN.CONTA_CORRENTE_ENTIDADE CC
                     WHERE CC.TIPO = 'FG'
                       AND CC.SEQUENCIAL_NOTA_SAIDA IS NULL
                       AND (CC.DOCUMENTO IN (SELECT TO_CHAR(R.ID_RECEBIMENTO_GADO)
                                               FROM VORTA_PEC.RECEBIMENTO_GADO R
                                              WHERE R.ID_ORDEM_COMPRA_GADO = ORD.ID_ORDEM_COMPRA_GADO)
                            OR CC.DOCUMENTO IN
                               (SELECT TO_CHAR(N.NOTA_ENTRADA) FROM VORTA_MAT.NOTA_ENTRADA N
                                 WHERE N.SEQUENCIAL_NOTA_ENTRADA IN
                                       (SELECT AN.SEQUENCIAL_NOTA_ENTRADA
                                          FROM VORTA_PEC.ACERTO_NOTA_FISCAL AN
                                         WHERE AN.ID_ACERTO IN (SELECT A.ID_ACERTO FROM ACERTOS A)
                                           AND NVL(AN.TIPO_NOTA, ' ') <> 'C'))))
              ELSE 0 END VALOR_FRETE,
         CASE WHEN PR.IMPR_FRETE_COMISS_DESPESA_GTA = 1
              THEN (SELECT NVL(SUM(G.VALOR_GTA), 0) FROM VORTA_PEC.GTA G, VORTA_PEC.RECEBIMENTO_GADO R
                     WHERE G.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
                       AND R.ID_ORDEM_COMPRA_GADO = ORD.ID_ORDEM_COMPRA_GADO)
              ELSE 0 END VALOR_GTA,
         (SELECT LISTAGG(X.NUMERO_LOTE, ',') WITHIN GROUP (ORDER BY X.NUMERO_LOTE)
            FROM (SELECT DISTINCT NUMERO_LOTE FROM LINHAS) X) NUMERO_LOTE,
         MIN(LN.DATA_INICIO) DATA_INICIO, MIN(LN.ID_LOTE_ABATE) ID_LOTE_ABATE,
         PR.IMPRIME_INSS, PR.PROGRAMA_BONUS
    FROM LINHAS LN
    CROSS JOIN ORDEM ORD
    CROSS JOIN PARAMETROS PR
   GROUP BY PR.IMPRIME_INSS, PR.PROGRAMA_BONUS, PR.IMPR_FRETE_COMISS_DESPESA_GTA,
            ORD.ID_ENTIDADE_ACESSOR, ORD.ID_ORDEM_COMPRA_GADO),
VALORES AS (
  SELECT T.*,
         CASE WHEN T.FUNRURAL_ACERTADO = 0 AND NVL(T.ALGUM_ACERTADO, 0) = 0
              THEN T.FUNRURAL_CALCULADO ELSE T.FUNRURAL_ACERTADO END + T.DESCONTO_TFSA
           VALOR_FUNRURAL,
         GREATEST(NVL(X.FUNDEPEC_PRECOS, 0), NVL(X.FUNDEPEC_FISICA, 0), NVL(X.FUNDEPEC_JURIDICA, 0))
           FUNDEPEC,
         GREATEST(NVL(X.FUNDEINFRA_PRECOS, 0), NVL(X.FUNDEINFRA_FISICA, 0),
                  NVL(X.FUNDEINFRA_JURIDICA, 0)) VALOR_FUNDEINFRA
    FROM TOTAIS T
    CROSS JOIN TAXAS X)
SELECT EP.DESCRICAO "ESPECIE PESAGEM", C.DESCRICAO CLASSIFICACAO, T.DESCRICAO TIPIFICACAO_NORMAL,
       Q.DESCRICAO, I.DESCRICAO ID_IDADE,
       C.PESO_INICIAL || ' até ' || C.PESO_FINAL DESDE_ATE, T.SIGLA,
       NVL(LN.DESCONTO, T.DESCONTO) "DESCONTO EFETUADO", LN.VALOR_UNITARIO,
       SUM(LN.QUANTIDADE) QUANTIDADE, SUM(LN.PESO) PESO, SUM(LN.PESO_LIQUIDO) PESO_LIQUIDO,
       SUM(ROUND(LN.VALOR_LINHA, 4)) TOTAL, SUM(LN.FUNRURAL_CALCULADO) VALOR_DESCONTO_FUNRURAL,
       V.QUANTIDADE_TOTAL, V.PESO_TOTAL, V.PESO_LIQUIDO_TOTAL, V.TOTAL_GERAL,
       CASE WHEN NVL(V.PESO_LIQUIDO_TOTAL, 0) = 0 THEN 0
            WHEN ORD.UNIDADE = '@' THEN ROUND(V.TOTAL_GERAL / V.PESO_LIQUIDO_TOTAL * 15, 4)
            ELSE ROUND(V.TOTAL_GERAL / V.PESO_LIQUIDO_TOTAL, 4) END VALOR_UNITARIO_MEDIO,
       V.DESPESAS, V.VALOR_ADIANTAMENTO, V.VALOR_FUNRURAL, V.VALOR_IRRF, V.VALOR_CSLL,
       CASE WHEN V.VALOR_FUNDESA > 0 THEN V.VALOR_FUNDESA ELSE V.FUNDEPEC END VALOR_FUNDEPEC,
       V.VALOR_FUNDEINFRA, V.VALOR_FUNDESA, LN.PERC_BONUS_FIDELIDADE, LN.PERC_BONUS_UE,
       LN.PERC_BONUS_QUALIDADE, V.BONUS_FIDELIDADE, V.BONUS_UE, V.BONUS_QUALIDADE,
       V.VALOR_COMISSAO, V.VALOR_FRETE, V.VALOR_GTA,
       ROUND(V.TOTAL_GERAL - V.DESPESAS - V.VALOR_ADIANTAMENTO
             - CASE WHEN V.IMPRIME_INSS = 1 THEN V.VALOR_FUNRURAL ELSE 0 END
             - V.VALOR_IRRF - V.VALOR_CSLL + V.BONUS_FIDELIDADE + V.BONUS_UE + V.BONUS_QUALIDADE
             + V.VALOR_COMISSAO + V.VALOR_FRETE + V.VALOR_GTA - V.DESCONTO_TFSA, 2)
         - V.FUNDEPEC - V.VALOR_FUNDESA - V.VALOR_FUNDEINFRA VALOR_TOTAL_GERAL,
       V.NUMERO_LOTE, ORD.ID_ORDEM_COMPRA_GADO, ASS.NOME ASSESSOR,
       TRIM(NVL(NVL(SUBSTR(VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE(LN.ID_LOTE_ABATE), 1, 100),
                    CASE WHEN ORD.ID_ENTIDADE_PROPRIETARIO IS NULL THEN ASS.NOME END),
                NVL(NVL(VORTA_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA(ORD.ID_ORDEM_COMPRA_GADO),
                        CASE WHEN ORD.ID_ENTIDADE_PROPRIETARIO IS NULL THEN ASS.NOME END),
                    PE.NOME))) PECUARISTA,
       ORD.ID_ENTIDADE_PROPRIETARIO ID_PECUARISTA, PRL.DESCRICAO PROPRIEDADE_RURAL,
       CIL.DESCRICAO CIDADE, ES.NOME NOMEUF, V.DATA_INICIO, V.ID_LOTE_ABATE, ORD.DATA_ABATE,
       IX.DESCRICAO DESCRICAO_MOEDA, LN.OBSERVACOES_ACERTO, V.PROGRAMA_BONUS, V.IMPRIME_INSS,
       EM.E_MAIL_COMPRADOR,
       (SELECT LISTAGG(M.EMAIL, ';') WITHIN GROUP (ORDER BY M.ORDEM, M.EMAIL)
          FROM (SELECT PE.E_MAIL EMAIL, 0 ORDEM FROM DUAL WHERE PE.E_MAIL IS NOT NULL
                UNION ALL
                SELECT EE.EMAIL, 1 FROM VORTA_VEN.ENTIDADE_EMAIL EE
                 WHERE EE.ID_ENTIDADE = ORD.ID_ENTIDADE_PROPRIETARIO
                   AND EE.TIPO_MAIL = 'PE') M) E_MAIL_PECUARISTA,
       EM.NOME_FANTASIA NOME_FANTASIA_EMPRESA, EM.CIDADE CIDADE_EMPRESA, EM.UF UF_EMPRESA
  FROM LINHAS LN
  CROSS JOIN ORDEM ORD
  CROSS JOIN VALORES V
  JOIN VORTA_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = LN.ID_CLASSIFICACAO_PESAGEM
  JOIN VORTA_PEC.ESPECIE_GADO EP ON EP.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO
  JOIN VORTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = ORD.CODIGO_EMPRESA
  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = LN.ID_TIPIFICACAO_GADO
  LEFT JOIN VORTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = LN.ID_QUALIDADE_CARCACA
  LEFT JOIN VORTA_PEC.IDADE I ON I.ID_IDADE = LN.ID_IDADE
  LEFT JOIN VORTA_VEN.ENTIDADE PE ON PE.ID_ENTIDADE = ORD.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_VEN.ENTIDADE ASS ON ASS.ID_ENTIDADE = ORD.ID_ENTIDADE_ACESSOR
  LEFT JOIN VORTA_FIN.INDICE IX ON IX.CODIGO_INDICE = ORD.CODIGO_INDICE
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PRL
         ON PRL.ID_PROPRIEDADE_RURAL =
            (SELECT NVL(IR.ID_PROPRIEDADE_RURAL, R.ID_PROPRIEDADE_RURAL)
               FROM VORTA_PEC.LOTE_ABATE_CURRAL LC, VORTA_PEC.ITEM_RECEBIMENTO_GADO IR,
                    VORTA_PEC.RECEBIMENTO_GADO R
              WHERE LC.ID_LOTE_ABATE_CURRAL = (SELECT MIN(LC2.ID_LOTE_ABATE_CURRAL)
                                                 FROM VORTA_PEC.LOTE_ABATE_CURRAL LC2
                                                WHERE LC2.ID_LOTE_ABATE = LN.ID_LOTE_ABATE)
                AND IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO
                AND R.ID_RECEBIMENTO_GADO = IR.ID_RECEBIMENTO_GADO)
  LEFT JOIN VORTA_FIN.CEP CEL ON CEL.CEP = PRL.CEP
  LEFT JOIN VORTA_FIN.CIDADE CIL ON CIL.CODIGO = CEL.CODIGO_CIDADE
  LEFT JOIN VORTA_MAT.ESTADO ES ON ES.UF = CIL.UF
 GROUP BY EP.DESCRICAO, C.DESCRICAO, T.DESCRICAO, Q.DESCRICAO, I.DESCRICAO, C.PESO_INICIAL,
          C.PESO_FINAL, T.SIGLA, NVL(LN.DESCONTO, T.DESCONTO), LN.VALOR_UNITARIO,
          V.QUANTIDADE_TOTAL, V.PESO_TOTAL, V.PESO_LIQUIDO_TOTAL, V.TOTAL_GERAL, ORD.UNIDADE,
          V.DESPESAS, V.VALOR_ADIANTAMENTO, V.VALOR_FUNRURAL, V.VALOR_IRRF, V.VALOR_CSLL,
          V.VALOR_FUNDESA, V.FUNDEPEC, V.VALOR_FUNDEINFRA, LN.PERC_BONUS_FIDELIDADE,
          LN.PERC_BONUS_UE, LN.PERC_BONUS_QUALIDADE, V.BONUS_FIDELIDADE, V.BONUS_UE,
          V.BONUS_QUALIDADE, V.VALOR_COMISSAO, V.VALOR_FRETE, V.VALOR_GTA, V.IMPRIME_INSS,
          V.DESCONTO_TFSA, V.NUMERO_LOTE, ASS.NOME, LN.ID_LOTE_ABATE, ORD.ID_ENTIDADE_PROPRIETARIO,
          ORD.ID_ORDEM_COMPRA_GADO, PE.NOME, PE.E_MAIL, PRL.DESCRICAO, CIL.DESCRICAO, ES.NOME,
          V.DATA_INICIO, V.ID_LOTE_ABATE, ORD.DATA_ABATE, IX.DESCRICAO, LN.OBSERVACOES_ACERTO,
          V.PROGRAMA_BONUS, EM.E_MAIL_COMPRADOR, EM.NOME_FANTASIA, EM.CIDADE, EM.UF
 ORDER BY T.SIGLA, T.DESCRICAO, EP.DESCRICAO DESC
)sql";

}  // namespace

// Builds the query, the bands and the two print handlers; no rows are read here. Whatever depends
// on the order, the company's parameters or the check boxes is settled later in the handlers, each
// time the report prints. Q_PesagemFeto, Q_ContasAcerto and Q_ContasPecuarista must exist before
// this runs, because the subreports are tied to them while being built.
void TF_OrdemCompraDetalheRelAdiantamento::MontaRelatorioA() {
  // Each row carries both its own price line and the totals of the whole statement, repeated
  // unchanged. The summary band can therefore read a total from whichever row is current and adds
  // up nothing itself. A total must not be summed over the rows: with three lines it would come
  // out three times too large.
  Q_RelatorioA = QueryDaTela(this, "Q_RelatorioA", kSqlRelatorioA);
  // The types are declared by column name, so the names must match the SELECT's aliases exactly,
  // including the space in "DESCONTO EFETUADO". Many of these columns are sums or CASE
  // expressions; declaring them as floats lets the numeric display formats and the comparisons in
  // the handlers work on numbers.
  for (const char* c : {"QUANTIDADE",
                        "PESO",
                        "PESO_LIQUIDO",
                        "TOTAL",
                        "VALOR_DESCONTO_FUNRURAL",
                        "QUANTIDADE_TOTAL",
                        "PESO_TOTAL",
                        "PESO_LIQUIDO_TOTAL",
                        "TOTAL_GERAL",
                        "VALOR_UNITARIO_MEDIO",
                        "DESPESAS",
                        "VALOR_ADIANTAMENTO",
                        "VALOR_FUNRURAL",
                        "VALOR_IRRF",
                        "VALOR_CSLL",
                        "VALOR_FUNDEPEC",
                        "VALOR_FUNDEINFRA",
                        "VALOR_FUNDESA",
                        "PERC_BONUS_FIDELIDADE",
                        "PERC_BONUS_UE",
                        "PERC_BONUS_QUALIDADE",
                        "BONUS_FIDELIDADE",
                        "BONUS_UE",
                        "BONUS_QUALIDADE",
                        "VALOR_COMISSAO",
                        "VALOR_FRETE",
                        "VALOR_GTA",
                        "VALOR_TOTAL_GERAL",
                        "DESCONTO EFETUADO",
                        "PROGRAMA_BONUS",
                        "IMPRIME_INSS"})
    Q_RelatorioA->SetFieldType(c, ftFloat);
  // These columns are put together in the SQL by LISTAGG, concatenation or nested function calls,
  // so they get an explicit length of 1000.
  for (const char* c : {"DESDE_ATE", "NUMERO_LOTE", "PECUARISTA", "E_MAIL_PECUARISTA"})
    Q_RelatorioA->SetFieldType(c, ftString, 1000);
  // Kept as date and time because the header prints this one column twice, once as the day and
  // once as the hour.
  Q_RelatorioA->SetFieldType("DATA_INICIO", ftDateTime);

  ppRelatorioA = std::make_unique<TBandedReport>();
  // The bands and items belong to this report. The references and pointers to them that the
  // handlers keep stay valid as long as the report does, so building a new report means building
  // its handlers again too.
  TBandedReport& r = *ppRelatorioA;
  r.Name = "ppRelatorioA";
  r.Title = "Acerto";
  r.MarginBottom = 10.668;
  // The detail band prints once for each row of this dataset.
  r.DataPipeline = Pipeline(*Q_RelatorioA);
  // Rules and memos take the printable width, while the hand-placed columns share a right edge at
  // 197: 179 + 18 for the line totals, 165 + 32 for the amounts of the summary, 166 + 31 for the
  // account columns.
  const double largura = r.PrintableWidth();
  // The second section formats negative amounts, which print in brackets instead of with a minus
  // sign: -12.5 shows as 12.50 within brackets, using the separators in force.
  const char* kMoeda = "#,0.00;(#,0.00)";

  // ---- header, on every page
  TReportBand& cab = r.PageHeaderBand();
  // The parts are stacked by fixed positions: the accounts memo runs from 53 to 63, the column
  // titles start at 64 and the rule lies at 69. A taller memo or another header line means moving
  // everything below it and raising this height.
  cab.Height = 70;
  // Left without a picture here; the report's BeforePrint handler loads it on the first print.
  TReportItem& logo = cab.Add(TItemKind::Image, "ppImageLogo", 0, 0, 40, 15);
  Rotulo(cab, "ppLabelTitulo", "Acerto", largura - 60, 1, 60, 16, true).Alignment =
      TReportAlignment::Right;
  Rotulo(cab, "ppLabelOrdem", "Ordem Compra:", 0, 17, 30, 10, true);
  Campo(cab, "ppDBOrdem", "ID_ORDEM_COMPRA_GADO", 32, 17, 30, "", 11, true).Alignment =
      TReportAlignment::Left;
  Rotulo(cab, "ppLabelLote", "Lote:", 100, 17, 12, 10, true);
  // The distinct numbers of the printed batches in one text, in order and joined by commas, as in
  // "101,102".
  Campo(cab, "ppDBLote", "NUMERO_LOTE", 113, 17, 84, "", 11, true);
  Rotulo(cab, "ppLabelAssessor", "Assessor Pecuário:", 0, 23, 36, 10, true);
  Campo(cab, "ppDBAssessor", "ASSESSOR", 38, 23, 150, "", 10);
  Rotulo(cab, "ppLabelPecuarista", "Pecuarista:", 0, 29, 36, 10, true);
  Campo(cab, "ppDBPecuarista", "PECUARISTA", 38, 29, 150, "", 10);
  Rotulo(cab, "ppLabelPropriedade", "Propriedade:", 0, 35, 36, 10, true);
  Campo(cab, "ppDBPropriedade", "PROPRIEDADE_RURAL", 38, 35, 80, "", 10);
  // Label and field are both kept, since the print handler shows or hides them together according
  // to the company's country.
  TReportItem& rotuloMoeda = Rotulo(cab, "ppLabelMoeda", "Moneda:", 120, 35, 18, 10, true);
  TReportItem& moeda = Campo(cab, "ppDBMoeda", "DESCRICAO_MOEDA", 140, 35, 57, "", 10);
  Rotulo(cab, "ppLabelCidade", "Cidade:", 0, 41, 36, 10, true);
  Campo(cab, "ppDBCidade", "CIDADE", 38, 41, 80, "", 10);
  Rotulo(cab, "ppLabelUF", "UF:", 120, 41, 18, 10, true);
  Campo(cab, "ppDBUF", "NOMEUF", 140, 41, 57, "", 10);
  Rotulo(cab, "ppLabelData", "Data:", 0, 47, 36, 10, true);
  // DATA_INICIO is the earliest start among the printed batches.
  Campo(cab, "ppDBData", "DATA_INICIO", 38, 47, 30, "dd/mm/yyyy", 10).Alignment =
      TReportAlignment::Left;
  Rotulo(cab, "ppLabelHora", "Hora:", 120, 47, 18, 10, true);
  // In these formats nn stands for minutes; mm would print the month.
  Campo(cab, "ppDBHora", "DATA_INICIO", 140, 47, 30, "hh:nn:ss", 10).Alignment =
      TReportAlignment::Left;
  // Empty until the print handler writes the rancher's accounts into it, which happens when the
  // bank accounts box is checked.
  TReportItem& contasCabecalho =
      cab.Add(TItemKind::Memo, "ppMemoContasCabecalho", 0, 53, largura, 10);
  contasCabecalho.Font.Size = 8;
  // One entry describes a column for both bands: nome ends the item names, titulo heads the
  // column, campo is the dataset column. An empty formato marks a text column and also makes the
  // title left-aligned; with a format the title goes to the right, above its figures.
  struct Coluna {
    const char* nome;
    const char* titulo;
    const char* campo;
    double x, w;
    const char* formato;
  };
  // The columns touch: each x is the x and w of the previous entry added up, from 0 + 25 = 25 to
  // 179 + 18 = 197. Widening one means shifting all that follow, and also the totals in the
  // summary band, which repeat the positions 104, 133, 149, 165 and 179 as plain numbers.
  const Coluna colunas[] = {
      {"Especie", "Espécie", "ESPECIE PESAGEM", 0, 25, ""},
      {"Classificacao", "Classificação", "CLASSIFICACAO", 25, 25, ""},
      {"Tipificacao", "Tipificação", "TIPIFICACAO_NORMAL", 50, 22, ""},
      {"Qualidade", "Qualidade", "DESCRICAO", 72, 20, ""},
      {"Idade", "Idade", "ID_IDADE", 92, 12, ""},
      {"Quantidade", "Qtde.", "QUANTIDADE", 104, 11, "#,0.0;-#,0.0"},
      {"Desconto", "Desconto(%)", "DESCONTO EFETUADO", 115, 18, "##,###,###,##0.00"},
      {"Bruto", "Bruto", "PESO", 133, 16, "##,###,##0.00"},
      {"Liquido", "Líquido", "PESO_LIQUIDO", 149, 16, "##,###,###,##0.00"},
      {"Unitario", "Unitário", "VALOR_UNITARIO", 165, 14, "#,0.00;(#,0.00)"},
      {"Total", "Total", "TOTAL", 179, 18, ",#0.00##"},
  };
  for (const Coluna& c : colunas)
    Rotulo(cab, std::string("ppLabelCol") + c.nome, c.titulo, c.x, 64, c.w, 8, true).Alignment =
        *c.formato ? TReportAlignment::Right : TReportAlignment::Left;
  Regua(cab, "ppLineCabecalho", 69, largura);

  TReportBand& det = r.DetailBand();
  det.Height = 4.5;
  // Same table and same positions as the titles, so a field cannot drift away from its heading.
  for (const Coluna& c : colunas)
    Campo(det, std::string("ppDB") + c.nome, c.campo, c.x, 0, c.w, c.formato);
  // Found by the names the two loops build from the entry "Idade", so renaming that entry breaks
  // the lookup. The handler hides the title and the field together; the other columns keep their
  // places, which leaves a gap of 12 between Qualidade and Qtde.
  TReportItem* idade[] = {cab.FindItem("ppLabelColIdade"), det.FindItem("ppDBIdade")};

  // ---- footer
  TReportBand& rod = r.PageFooterBand();
  rod.Height = 8;
  Regua(rod, "ppLineRodape", 0, largura);
  Rotulo(rod, "ppLabelCorvella", "CORVELLA Software", 0, 2, 40);
  // The caption is filled in at print time with the user of the session, so it names whoever
  // prints and not whoever opened the form.
  TReportItem& usuario = Rotulo(rod, "ppLabelUsuario", "", 50, 2, 40);
  Rotulo(rod, "ppLabelEmissao", "Emissão:", 100, 2, 15);
  rod.AddSystemVar("ppSystemEmissao", TSystemVar::PrintDateTime, 116, 2, 40).DisplayFormat =
      "dd/mm/yyyy hh:nn:ss";
  Rotulo(rod, "ppLabelPagina", "Pag.:", 170, 2, 10);
  // A system variable, since the page number has no dataset column and differs on each page.
  rod.AddSystemVar("ppSystemPagina", TSystemVar::PageNo, 181, 2, 16);

  // ---- summary: totals, fetuses, bonuses, deductions, due dates, accounts
  TReportBand& sum = r.SummaryBand();
  // Everything in this band has a fixed vertical position, apart from the grand total and the
  // fetus subreport, which the band's handler may move down. New blocks have to fit between the
  // existing positions.
  sum.Height = 150;
  Rotulo(sum, "ppLabelTotais", "Totais", 0, 1, 30, 8, true);
  // The totals stand under their detail columns and are read ready-made from the query, not added
  // up by the report.
  Campo(sum, "ppDBQuantidadeTotal", "QUANTIDADE_TOTAL", 104, 1, 11, "#,0.0;-#,0.0", 8, true);
  Campo(sum, "ppDBPesoTotal", "PESO_TOTAL", 133, 1, 16, ",#0.00##", 8, true);
  Campo(sum, "ppDBPesoLiquidoTotal", "PESO_LIQUIDO_TOTAL", 149, 1, 16, ",#0.00##", 8, true);
  // Weighted by net weight, not the mean of the unit prices. When the purchase unit is '@' the
  // price is per 15 of weight: a net 300 at 200.00 is worth 300 * 200 / 15 = 4000.00, and the
  // average comes back as 4000 / 300 * 15 = 200.00. With no net weight the query gives 0 instead
  // of dividing.
  Campo(sum, "ppDBUnitarioMedio", "VALOR_UNITARIO_MEDIO", 165, 1, 14, ",#0.00##", 8, true);
  // Kept by reference because the band's handler changes its format, place and width with the
  // order's currency.
  TReportItem& totalGeral =
      Campo(sum, "ppDBTotalGeral", "TOTAL_GERAL", 179, 1, 18, ",#0.00##", 8, true);

  // Starts with height 0 and takes its space from its own bands. Its width of 100 ends left of the
  // amounts block, which begins at 115, so both can share the same stretch of the band. The
  // handler opens its dataset just before the band prints.
  TReportItem& feto = sum.Add(TItemKind::SubReport, "ppSubReportFeto", 0, 8, 100, 0);
  feto.Report->DataPipeline = Pipeline(*Q_PesagemFeto);
  TReportBand& fetoTitulo = feto.Report->TitleBand();
  fetoTitulo.Height = 9;
  Rotulo(fetoTitulo, "ppLabelFeto", "Pesagem Feto", 0, 0, 40, 8, true);
  Rotulo(fetoTitulo, "ppLabelFetoSeq", "Sequência Carcaça", 0, 4.5, 28);
  Rotulo(fetoTitulo, "ppLabelFetoLiquido", "Peso Líquido", 28, 4.5, 22).Alignment =
      TReportAlignment::Right;
  Rotulo(fetoTitulo, "ppLabelFetoTara", "Tara", 50, 4.5, 22).Alignment = TReportAlignment::Right;
  Rotulo(fetoTitulo, "ppLabelFetoBruto", "Peso Bruto", 72, 4.5, 22).Alignment =
      TReportAlignment::Right;
  TReportBand& fetoDet = feto.Report->DetailBand();
  fetoDet.Height = 4.5;
  // The column names carry accents and spaces and have to match the aliases of Q_PesagemFeto
  // exactly.
  Campo(fetoDet, "ppDBFetoSeq", "Sequência Carcaça", 0, 0, 28).Alignment = TReportAlignment::Left;
  Campo(fetoDet, "ppDBFetoLiquido", "Peso Líquido", 28, 0, 22, "#,0.000;-#,0.000");
  Campo(fetoDet, "ppDBFetoTara", "Tara", 50, 0, 22, "#,0.000;-#,0.000");
  Campo(fetoDet, "ppDBFetoBruto", "Peso Bruto", 72, 0, 22, "#,0.000;-#,0.000");
  TReportBand& fetoSum = feto.Report->SummaryBand();
  fetoSum.Height = 5;
  // These totals are columns of the fetus dataset itself; the report does not add them up. The
  // tare has no total.
  Campo(fetoSum, "ppDBFetoTotalLiquido", "TOTAL_LIQUIDO", 28, 0.5, 22, "#,0.000;-#,0.000", 8, true);
  Campo(fetoSum, "ppDBFetoTotalBruto", "TOTAL_BRUTO", 72, 0.5, 22, "#,0.000;-#,0.000", 8, true);

  // The blocks on the right.
  const double xr = 115, xv = 165;
  // Adds one label and value pair at height y. The two optional pointers hand the new items back
  // to a caller that has to hide or rename them later; the others leave them null.
  auto linha = [&](const char* nome, const std::string& titulo, const char* campo, double y,
                   TReportItem** rotulo = nullptr, TReportItem** valor = nullptr) {
    TReportItem& l = Rotulo(sum, std::string("ppLabel") + nome, titulo, xr, y, 48);
    TReportItem& v = Campo(sum, std::string("ppDB") + nome, campo, xv, y, 32, kMoeda);
    if (rotulo) *rotulo = &l;
    if (valor) *valor = &v;
  };
  // Collects what the handler must show or hide as one group: label, value, percentage and percent
  // sign of each bonus.
  std::vector<TReportItem*> bonus;
  // The first entry spells out std::tuple so that the list's type can be deduced from it; the bare
  // braces after it convert to that type. That is also why the first y is written 30.0, a double.
  for (auto [nome, titulo, perc, campo, y] :
       {std::tuple{"BonusFidelidade", "Bônus Fidelidade", "PERC_BONUS_FIDELIDADE",
                   "BONUS_FIDELIDADE", 30.0},
        {"BonusUE", "Bônus U.E.", "PERC_BONUS_UE", "BONUS_UE", 35.0},
        {"BonusQualidade", "Bônus Qualidade", "PERC_BONUS_QUALIDADE", "BONUS_QUALIDADE", 40.0}}) {
    TReportItem *l, *v;
    // The amount is worked out line by line in the SQL, for an order in the bonus programme, on
    // the line's value less its Funrural when IMPRIME_INSS is 1. A line worth 1000.00 with
    // Funrural of 15.00 and a bonus of 2 percent gives 985 * 0.02 = 19.70; with IMPRIME_INSS at 0
    // it gives 20.00. The U.E. bonus also needs the batch to have HABILITADO_UE = 1.
    linha(nome, titulo, campo, y, &l, &v);
    // The percentage sits from 143 to 157, inside the label's box of 48, so a bonus title has to
    // stay shorter than 28 or the two print over each other.
    TReportItem& p = Campo(sum, std::string("ppDBPerc") + nome, perc, xr + 28, y, 14, "#,0.00");
    TReportItem& pc = Rotulo(sum, std::string("ppLabelPerc") + nome, "%", xr + 43, y, 4);
    bonus.insert(bonus.end(), {l, v, &p, &pc});
  }
  // The handler below captures these pointers by value, so the calls to deducao that fill them
  // must come before it is created.
  TReportItem *despesas, *funrural, *funruralValor, *fundepec, *fundeinfra;
  std::vector<TReportItem*> deducoes;
  // Always asks linha for both items so that they can join deducoes, then passes them on if the
  // caller wants them too. A line added through here is made visible again at each print along
  // with the others.
  auto deducao = [&](const char* nome, const char* titulo, const char* campo, double y,
                     TReportItem** rotulo = nullptr, TReportItem** valor = nullptr) {
    TReportItem *l, *v;
    linha(nome, titulo, campo, y, &l, &v);
    deducoes.insert(deducoes.end(), {l, v});
    if (rotulo) *rotulo = l;
    if (valor) *valor = v;
  };
  deducao("IRRF", "IRRF", "VALOR_IRRF", 47);
  deducao("CSLL", "CSLL", "VALOR_CSLL", 52);
  deducao("Despesas", "Despesas", "DESPESAS", 57, &despesas);
  // The query takes the informed advance when :INFORMA_ADTO is 1, even if it is 0, and otherwise
  // the sum of the advances of the order's settlements that are not cancelled.
  deducao("Adiantamento", "Adiantamento", "VALOR_ADIANTAMENTO", 62);
  // Both items are kept because this line can disappear. Where a settlement charged Funrural, the
  // amount is spread over its batches and the batch with the lowest id takes the rounding
  // difference: 100.00 over three batches worked out at 33.30 each leaves 0.10, so that batch gets
  // 33.40 and the parts still add up to 100.00.
  deducao("Funrural", "Funrural", "VALOR_FUNRURAL", 67, &funrural, &funruralValor);
  // One line serves two levies: the query puts the Fundesa amount in this column when there is
  // one, and Fundepec otherwise. The handler chooses the label by the same test, so the two
  // conditions must change together.
  deducao("Fundepec", "Fundepec", "VALOR_FUNDEPEC", 72, &fundepec);
  deducao("Fundeinfra", "Fundeinfra", "VALOR_FUNDEINFRA", 77, &fundeinfra);
  // These three amounts are added to the grand total, unlike the deductions above. Freight and
  // commission are balances of the current account, credits less debits: a credit of 500.00 and a
  // debit of 120.00 print as 380.00.
  std::vector<TReportItem*> frete;
  for (auto [nome, titulo, campo, y] : {std::tuple{"Frete", "Valor Frete", "VALOR_FRETE", 84.0},
                                        {"GTA", "Valor GTA", "VALOR_GTA", 89.0},
                                        {"Comissao", "Valor Comissão", "VALOR_COMISSAO", 94.0}}) {
    TReportItem *l, *v;
    linha(nome, titulo, campo, y, &l, &v);
    frete.insert(frete.end(), {l, v});
  }
  // Rule and label are kept by reference because the handler shows them together with the bonus
  // block.
  TReportItem& reguaTotal = sum.AddLine("ppLineTotalGeral", xr, 100, largura - xr);
  TReportItem& rotuloTotal = Rotulo(sum, "ppLabelTotalGeral", "Total Geral", xr, 101, 48, 8, true);
  // Comes ready from the query, so hiding a line in the handler does not change it; the SQL has to
  // leave out the same amounts the handler hides. With 10000.00 gross, 200.00 of expenses, an
  // advance of 3000.00, Funrural of 150.00 and nothing else, it is 6650.00 when IMPRIME_INSS is 1
  // and 6800.00 when it is not.
  Campo(sum, "ppDBValorTotalGeral", "VALOR_TOTAL_GERAL", xv, 101, 32, kMoeda, 8, true);
  Rotulo(sum, "ppLabelVencimentos", "Vencimento(s):", 0, 108, 28, 8, true);
  // A plain memo, not tied to a field: the handler joins the due dates of several rows into it.
  TReportItem& vencimentos =
      sum.Add(TItemKind::Memo, "ppMemoVencimentos", 30, 108, largura - 30, 5);
  vencimentos.Font.Size = 8;
  Rotulo(sum, "ppLabelObservacoes", "Observações:", 0, 114, 28, 8, true);
  TReportItem& obs = sum.Add(TItemKind::DBMemo, "ppDBMemoObservacoes", 30, 114, largura - 30, 5);
  obs.DataField = "OBSERVACOES_ACERTO";
  obs.Font.Size = 8;
  // Lets the memo grow with the text instead of cutting it at the height of 5.
  obs.Stretch = true;
  // The payee accounts: those chosen for the order (SR5) or, with none
  // chosen, every account of the rancher (SR2).
  auto contas = [&](const char* nome, const char* titulo, TQuery* dados, double y) -> TReportItem& {
    TReportItem& s = sum.Add(TItemKind::SubReport, nome, 0, y, largura, 0);
    s.Report->DataPipeline = Pipeline(*dados);
    TReportBand& t = s.Report->TitleBand();
    t.Height = 9;
    Rotulo(t, std::string(nome) + "Titulo", titulo, 0, 0, 80, 8, true);
    TReportBand& d = s.Report->DetailBand();
    d.Height = 4.5;
    // Both account datasets must supply these eight column names. The positions run without gaps
    // from 0 to 197, and the item names start with nome so that the two subreports do not share
    // any.
    for (auto [c, tit, campo, x, w] : {std::tuple{"Banco", "Banco", "BANCO", 0.0, 45.0},
                                       {"Agencia", "Agência", "AGENCIA", 45.0, 15.0},
                                       {"DVAgencia", "DV", "DIGITO_AGENCIA", 60.0, 8.0},
                                       {"Conta", "Conta", "CONTA", 68.0, 22.0},
                                       {"DVConta", "DV", "DIGITO_CONTA", 90.0, 8.0},
                                       {"Tipo", "Tipo", "TIPO_CONTA", 98.0, 18.0},
                                       {"Favorecido", "Favorecido", "FAVORECIDO", 116.0, 50.0},
                                       {"CNPJ", "CNPJ/CPF", "CNPJ_CPF_FAVORECIDO", 166.0, 31.0}}) {
      Rotulo(t, std::string(nome) + c, tit, x, 4.5, w, 8, true);
      Campo(d, std::string(nome) + "DB" + c, campo, x, 0, w);
    }
    return s;
  };
  // Both subreports stand at the same height of 121. That works because the print handler makes at
  // most one of them visible.
  TReportItem& contasAcerto =
      contas("ppSubReportContasAcerto", "Contas Bancárias:  SR5", Q_ContasAcerto, 121);
  TReportItem& contasPecuarista =
      contas("ppSubReportContasPecuarista", "Contas Bancárias:  SR2", Q_ContasPecuarista, 121);

  // Settles what holds for the whole printout before the first page. The idade array is captured
  // by copy, since the local array is gone by the time the handler runs; the items taken by
  // reference belong to the report and live on with it.
  r.BeforePrint = [this, idade, &logo, &usuario, &rotuloMoeda, &moeda, &contasCabecalho,
                   &contasAcerto, &contasPecuarista] {
    const bool porIdade = AcertoPorIdadeAnimal();
    for (TReportItem* i : idade) i->Visible = porIdade;
    if (!logoCarregado_) {
      // Set before the load, so a company without a logo is asked for it once and not at every
      // print.
      logoCarregado_ = true;
      if (auto imagem = LogotipoEmpresa()) logo.Picture = *imagem;
    }
    usuario.Caption = UsuarioAtual();
    // The currency shows unless the configured country code is 55.
    const bool estrangeira = ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) != 55;
    rotuloMoeda.Visible = moeda.Visible = estrangeira;

    // Closed so that no rows of an earlier print remain and so that the new parameters count at
    // the next opening.
    Q_ContasPecuarista->Close();
    Q_ContasAcerto->Close();
    // All three places start hidden, and the branches below show one at most. Without this, a
    // place shown for an earlier print would stay visible after the choice changed.
    contasCabecalho.Visible = contasAcerto.Visible = contasPecuarista.Visible = false;
    const Variant pecuarista = Q_RelatorioA->FieldByName("ID_PECUARISTA")->AsVariant();
    Q_ContasPecuarista->ParamByName("ID_ENTIDADE").SetValue(pecuarista);
    Q_ContasAcerto->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(vORDEM_COMPRA);
    // The check box wins over the parameter: when it is checked, the accounts go into the header
    // as text, the summary gets no accounts, and CONTA_BANCARIA_FAVORECIDO is not looked at.
    if (ckbImprimirContasBancarias->Checked()) {
      Q_ContasPecuarista->Open();
      std::string texto = "CONTAS BANCÁRIAS";
      // One text line per account, after the heading. A rancher without accounts leaves the
      // heading alone.
      for (Q_ContasPecuarista->First(); !Q_ContasPecuarista->Eof(); Q_ContasPecuarista->Next()) {
        auto campo = [&](const char* c) { return Q_ContasPecuarista->FieldByName(c)->AsString(); };
        texto += "\nBanco: " + campo("BANCO") + "   Agência: " + campo("AGENCIA_DIGITO") +
                 "   Conta Corrente: " + campo("CONTA_DIGITO");
      }
      contasCabecalho.Caption = texto;
      contasCabecalho.Visible = true;
    } else if (ValorOuZero(
                   Q_Parametro_Compra->FieldByName("CONTA_BANCARIA_FAVORECIDO")->AsVariant()) ==
               1) {
      Q_ContasAcerto->Open();
      // The accounts chosen for the order are tried first. The rancher's own are opened just when
      // there are none, so the dataset behind a hidden subreport may stay closed.
      if (!Q_ContasAcerto->IsEmpty()) {
        contasAcerto.Visible = true;
      } else {
        Q_ContasPecuarista->Open();
        contasPecuarista.Visible = true;
      }
    }
  };
  // Adapts the summary to the order and the parameters as the band is about to print. The vectors
  // and pointers are copied into the handler because the locals end with MontaRelatorioA; the
  // items they point to stay in the report.
  sum.BeforePrint = [this, bonus, deducoes, frete, despesas, funrural, funruralValor, fundepec,
                     fundeinfra, &reguaTotal, &rotuloTotal, &vencimentos, &totalGeral, &feto] {
    auto texto = [this](const char* campo) { return Q_Parametros->FieldByName(campo)->AsString(); };
    auto numero = [](TDataSet* ds, const char* campo) {
      return ValorOuZero(ds->FieldByName(campo)->AsVariant());
    };
    // Reopened here, before the subreport in this band needs its rows. The batch id passed on is
    // the lowest among the printed batches, as the query delivers it in ID_LOTE_ABATE.
    Q_PesagemFeto->Close();
    Q_PesagemFeto->ParamByName("ID_LOTE_ABATE")
        .SetValue(Q_RelatorioA->FieldByName("ID_LOTE_ABATE")->AsVariant());
    Q_PesagemFeto->Open();
    // The same DESPESAS amount prints under either name; the parameter changes the wording and no
    // figure.
    despesas->Caption =
        numero(Q_Parametros, "DIGITA_FUNRURAL_ORDEM_COMPRA") == 1 ? "Descontos" : "Despesas";
    // The company's own wording is used if it is filled in, else the default name. Fundepec and
    // Fundeinfra follow the same pattern.
    funrural->Caption =
        texto("DESCRICAO_FUNRURAL").empty() ? "Funrural" : texto("DESCRICAO_FUNRURAL");
    // Fundesa goes ahead of a configured name: with a Fundesa amount of 25.00 the label reads
    // "Fundesa" whatever DESCRICAO_CAMPO_FUNDEPEC holds, because the value printed beside it is
    // then the Fundesa one.
    fundepec->Caption = numero(Q_RelatorioA, "VALOR_FUNDESA") > 0 ? "Fundesa"
                        : texto("DESCRICAO_CAMPO_FUNDEPEC").empty()
                            ? "Fundepec"
                            : texto("DESCRICAO_CAMPO_FUNDEPEC");
    fundeinfra->Caption = texto("DESCRICAO_CAMPO_FUNDEINFRA").empty()
                              ? "Fundeinfra"
                              : texto("DESCRICAO_CAMPO_FUNDEINFRA");
    // Has to come before the Funrural test below: an earlier print may have hidden that line, and
    // nothing else would bring it back.
    for (TReportItem* i : deducoes) i->Visible = true;
    const bool comBonus = numero(Q_RelatorioA, "PROGRAMA_BONUS") == 1;
    // The query gives zero bonuses when PROGRAMA_BONUS is not 1, so hiding them leaves the grand
    // total in agreement with the lines shown.
    for (TReportItem* i : bonus) i->Visible = comBonus;
    reguaTotal.Visible = rotuloTotal.Visible = comBonus;
    // The query subtracts Funrural under this same condition, so a hidden line is also one that
    // was not deducted.
    if (numero(Q_RelatorioA, "IMPRIME_INSS") != 1)
      funrural->Visible = funruralValor->Visible = false;
    // The query returns 0 for freight, GTA and commission when this parameter is not 1, so no
    // added amount goes unseen.
    const bool comFrete = numero(Q_Parametros, "IMPR_FRETE_COMISS_DESPESA_GTA") == 1;
    for (TReportItem* i : frete) i->Visible = comFrete;

    std::string datas;
    // Reads the dataset as already loaded for the order and leaves it at its end; it is not opened
    // here.
    for (Q_AcertoFormaPagamento->First(); !Q_AcertoFormaPagamento->Eof();
         Q_AcertoFormaPagamento->Next()) {
      const std::string v = Q_AcertoFormaPagamento->FieldByName("VENCIMENTO")->AsString();
      // Rows without a due date are skipped before the separator is added, so that first date,
      // blank, second date gives the two dates with a single comma between them.
      if (v.empty()) continue;
      datas += (datas.empty() ? "" : ", ") + v;
    }
    // Keeps the first 1000 characters; Copy counts from 1.
    vencimentos.Caption = Copy(datas, 1, 1000);
    const std::string moeda = Q_RelatorioA->FieldByName("DESCRICAO_MOEDA")->AsString();
    // The text in double quotes is printed as it stands. Dollars and the default show two to four
    // decimals, so 10.5 gives 10.50, while guaranis show none. The currency name is compared
    // exactly, and any other spelling gets the plain format.
    totalGeral.DisplayFormat = moeda == "DOLAR"     ? "\"USD \",#0.00##"
                               : moeda == "GUARANI" ? "\"GS \",#0"
                                                    : ",#0.00##";
    // With its currency mark the grand total is wider than its column: it
    // goes under the totals line, ending where the column ends, so that it
    // prints whole and clear of the unit average; the fetal weighings make
    // room for it.
    const bool comMarca = moeda == "DOLAR" || moeda == "GUARANI";
    // Left and width change together to hold the right edge: 133 + 64 and 179 + 18 both end at
    // 197. Each assignment covers both cases because the same items are used again for the next
    // order, which may be in another currency.
    totalGeral.Left = comMarca ? 133 : 179;
    totalGeral.Width = comMarca ? 64 : 18;
    totalGeral.Top = comMarca ? 6 : 1;
    feto.Top = comMarca ? 12 : 8;
  };
}

}  // namespace vorta
