/*
 * Drives the screen that settles a cattle purchase: it ties lots, payment forms, advances and
 * occurrences to one settlement row and keeps that row's totals. The row belongs to the list form
 * (Q_OutroAcerto), which also holds the shared desconto_pf, adiantamento and exclusao. FormShow
 * opens the child queries and, for a new settlement, fills in the seller and farm when the order
 * leaves one choice, which can lead on to adding the only open lot. Adding a lot, deleting
 * advances and storing an occurrence each run in a transaction together with GravaAcerto, which
 * posts the row and reopens it for editing.
 */
#include "livestock/settlement/U_ItemFaturamentoDetalheSituacao.h"

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_DetalheAcertoFormaPagamentoSituacao.h"
#include "livestock/settlement/U_FaturamentoDetalheDesconto.h"
#include "livestock/settlement/U_FaturamentoDetalheSituacao.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// Points to the current form of this kind. The constructor sets it and the destructor clears it,
// so it is null while no such form exists.
TF_ItemFaturamentoDetalheSituacao* F_ItemFaturamentoDetalheSituacao = nullptr;

namespace {

// The quantity adds up the received items of this farm that passed through a pen linked to the
// lot. An item without a farm of its own counts under the farm of its receipt.
const char* const kSqlLotesAbatidosItemFaturamentoDetalheSituacao = R"sql(
SELECT /*PRG# 3332*/ X.* FROM (
SELECT DISTINCT L.ID_LOTE_ABATE, L.NUMERO_LOTE, L.INTEGRAL, C.DATA_ABATE,
       SUBSTR(VORTA_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(L.ID_ORDEM_COMPRA_GADO,
                                                      A.ID_PROPRIEDADE_RURAL, L.ID_LOTE_ABATE), 1, 200) ESPECIE,
       (SELECT NVL(SUM(I.QUANTIDADE), 0)
          FROM VORTA_PEC.RECEBIMENTO_GADO R
          JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
         WHERE R.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
           AND NVL(I.ID_PROPRIEDADE_RURAL, R.ID_PROPRIEDADE_RURAL) = A.ID_PROPRIEDADE_RURAL
           AND EXISTS (SELECT 1 FROM VORTA_PEC.LOTE_ABATE_CURRAL LC
                        WHERE LC.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO
                          AND LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE)) QUANTIDADE
  FROM VORTA_PEC.ACERTO_LOTE AL
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
  JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
 WHERE AL.ID_ACERTO = :ID_ACERTO
   AND L.SITUACAO_LOTE = 'R'
   AND EXISTS (SELECT 1 FROM VORTA_PEC.CARCACA_PESAGEM CP)) X
 ORDER BY X.NUMERO_LOTE
)sql";

// The lots still to settle for a farm: whole and in no valid settlement, or
// settled in part by one.
const char* const kSqlContaLotes = R"sql(
SELECT /*PRG# 3332*/ COUNT(*) OVER () QTDE, X.ID_LOTE_ABATE FROM (
SELECT DISTINCT L.ID_LOTE_ABATE
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.RECEBIMENTO_GADO R ON R.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND R.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND L.SITUACAO_LOTE = 'R'
   AND ((NVL(L.INTEGRAL, 1) = 1 AND NOT EXISTS (
          SELECT 1 FROM VORTA_PEC.ACERTO_LOTE AL JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
           WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND NVL(A.CANCELADO, 0) = 0))
     OR (L.INTEGRAL = 0 AND EXISTS (
          SELECT 1 FROM VORTA_PEC.ACERTO_LOTE AL JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
           WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND NVL(A.CANCELADO, 0) = 0)))) X
)sql";

// SpeedButton4Click reads this before linking a lot: a count of 0 marks the settlement's first
// lot, the moment the discount is taken off.
const char* const kSqlContaLotesAbatidos = R"sql(
SELECT /*PRG# 3332*/ COUNT(DISTINCT AL.ID_LOTE_ABATE) quantidade
  FROM VORTA_PEC.ACERTO_LOTE AL JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
 WHERE AL.ID_ACERTO = :ID_ACERTO AND L.SITUACAO_LOTE = 'R'
)sql";

// The lot's price, cut to cents, of the order's weight type.
const char* const kSqlCalculaAcerto = R"sql(
SELECT /*PRG# 3332*/ X.VALOR "Valor Bruto", X.VALOR "Subtotal", X.VALOR "Total Liquido",
       :ADIANTAMENTO "Adiantamentos"
  FROM (SELECT TRUNC(NVL(SUM(LP.VALOR_UNITARIO * LP.PESO_LIQUIDO /
                             CASE WHEN VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(:CODIGO_EMPRESA) = '@'
                                  THEN 15 ELSE 1 END), 0), 2) VALOR
          FROM VORTA_PEC.LOTE_ABATE_PRECO LP
          JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = LP.ID_LOTE_ABATE
          JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
         WHERE LP.ID_LOTE_ABATE = :ID_LOTE_ABATE
           AND LP.TIPO_PESO = CASE WHEN C.PESO_MORTO = 1 THEN 'M' ELSE 'V' END) X
)sql";

// VALOR is stored net, so the gross is rebuilt on reading: a net of 900 with an advance of 150 and
// an occurrence of 50 shows 900 + 150 - 50 = 1000. DATA leaves as DD/MM/YYYY text, and the insert
// and update below parse it with the same mask, so the three must change together.
const char* const kSqlFormaPagamentoItemFaturamentoDetalheSituacao = R"sql(
SELECT /*PRG# 3332*/ F.ID_ACERTO_FORMA_PAGAMENTO, F.ID_ACERTO, F.CODIGO_FORMA_PAGAMENTO,
       FP.DESCRICAO "Forma Pagamento", F.SEQUENCIAL_ESPECIE_TITULO, ET.CODIGO_ESPECIE "Especie Titulo",
       ET.DESCRICAO "Descrição Espécie Titulo", TO_CHAR(F.DATA, 'DD/MM/YYYY') DATA, F.PERCENTAGEM,
       F.SEQUENCIAL_TITULO_PAGAR, F.CODIGO_EMPENHO, E.DESCRICAO "Empenho", F.SITUACAO_PAGAMENTO,
       FP.DIAS, F.VALOR + NVL(F.VALOR_ADIANTAMENTO, 0) - NVL(F.VALOR_OCORRENCIA, 0) VALOR_BRUTO,
       NVL(F.VALOR_ADIANTAMENTO, 0) VALOR_ADIANTAMENTO, NVL(F.VALOR_OCORRENCIA, 0) VALOR_OCORRENCIA,
       F.VALOR
  FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO F
  LEFT JOIN VORTA_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = F.CODIGO_FORMA_PAGAMENTO
  LEFT JOIN VORTA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = F.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN VORTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = F.CODIGO_EMPENHO
 WHERE F.SITUACAO_PAGAMENTO = 'R' AND F.ID_ACERTO = :ID_ACERTO
 ORDER BY F.DATA, F.ID_ACERTO_FORMA_PAGAMENTO
)sql";

// The advance and occurrence parts of a payment are not written here. Until they are filled they
// read back as 0 through the NVL calls in the select, and gross equals net.
const char* const kSqlInsereForma = R"sql(
INSERT /*PRG# 3332*/ INTO VORTA_PEC.ACERTO_FORMA_PAGAMENTO
  (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA,
   PERCENTAGEM, VALOR, CODIGO_EMPENHO, SITUACAO_PAGAMENTO)
VALUES
  (:ID_ACERTO_FORMA_PAGAMENTO, :ID_ACERTO, :CODIGO_FORMA_PAGAMENTO, :SEQUENCIAL_ESPECIE_TITULO,
   TO_DATE(:DATA, 'DD/MM/YYYY'), :PERCENTAGEM, :VALOR, :CODIGO_EMPENHO, :SITUACAO_PAGAMENTO)
)sql";

// An edit leaves the payment's settlement and its SITUACAO_PAGAMENTO as they were. The row is
// found by the key it had before the edit.
const char* const kSqlAlteraForma = R"sql(
UPDATE /*PRG# 3332*/ VORTA_PEC.ACERTO_FORMA_PAGAMENTO
   SET CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO,
       SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, DATA = TO_DATE(:DATA, 'DD/MM/YYYY'),
       PERCENTAGEM = :PERCENTAGEM, VALOR = :VALOR, CODIGO_EMPENHO = :CODIGO_EMPENHO
 WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO
)sql";

const char* const kSqlExcluiForma = R"sql(
DELETE /*PRG# 3332*/ FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO
 WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO
)sql";

// Finds advances by entry note or by settlement. While the settlement has no entry note that
// parameter is null and matches nothing, so ID_ACERTO alone selects. An advance without its own
// purchase-advance id is matched through its payable title, and one with no match at all shows as
// 'FINANCEIRO'.
const char* const kSqlAdiantamentosNota = R"sql(
SELECT /*PRG# 3332*/ AN.ID_ADIANTAMENTO_NOTA_ENTRADA,
       CASE WHEN AN.CODIGO_EMPENHO IS NULL THEN NULL
            ELSE TO_CHAR(AN.CODIGO_EMPENHO, 'FM00000000') || '-' || E.DESCRICAO END EMPENHO,
       AN.VALOR, NVL(AC.TIPO, 'FINANCEIRO') TIPO, AN.SEQUENCIAL_TITULO_PAGAR, AN.ID_ACERTO
  FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA AN
  LEFT JOIN VORTA_GER.EMPENHO E ON E.CODIGO_EMPENHO = AN.CODIGO_EMPENHO
  LEFT JOIN VORTA_PEC.ADIANTAMENTO_COMPRA_GADO AC
         ON AC.ID_ADIANTAMENTO_COMPRA_GADO = AN.ID_ADIANTAMENTO_COMPRA_GADO
         OR (AN.ID_ADIANTAMENTO_COMPRA_GADO IS NULL AND AC.SEQUENCIAL_TITULO_PAGAR = AN.SEQUENCIAL_TITULO_PAGAR)
 WHERE AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
    OR AN.ID_ACERTO = :ID_ACERTO
)sql";

// The key is the settlement and not the advance: applying one deleted row removes every advance of
// that row's settlement. This suits SpeedButton8Click, which deletes them all at once, but would
// not suit deleting a single one.
const char* const kSqlExcluiAdiantamentos = R"sql(
delete /*PRG# 3332*/ from VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA where ID_ACERTO = :OLD_ID_ACERTO
)sql";

// Description and type are joined from the catalogue. DECODE labels any type other than 'D' as
// Crédito.
const char* const kSqlOcorrencias = R"sql(
SELECT /*PRG# 3331*/ OA.ID_OCORRENCIA_ACERTO, OA.ID_ACERTO, OA.DATA, OA.CODIGO_OCORRENCIA, O.DESCRICAO,
       DECODE(O.TIPO, 'D', 'Débito', 'Crédito') DESCRICAO_TIPO, O.TIPO, OA.OBSERVACAO, OA.VALOR
  FROM VORTA_PEC.OCORRENCIA_ACERTO OA
  LEFT JOIN VORTA_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA
 WHERE OA.ID_ACERTO = :ID_ACERTO
 ORDER BY OA.ID_OCORRENCIA_ACERTO
)sql";

// Stores the occurrence's own columns. DESCRICAO, TIPO and DESCRICAO_TIPO sit in the edited row
// for display but belong to the catalogue.
const char* const kSqlInsereOcorrencia = R"sql(
INSERT /*PRG# 3331*/ INTO VORTA_PEC.OCORRENCIA_ACERTO
  (ID_OCORRENCIA_ACERTO, ID_ACERTO, DATA, CODIGO_OCORRENCIA, OBSERVACAO, VALOR)
VALUES (:ID_OCORRENCIA_ACERTO, :ID_ACERTO, :DATA, :CODIGO_OCORRENCIA, :OBSERVACAO, :VALOR)
)sql";

const char* const kSqlAlteraOcorrencia = R"sql(
UPDATE /*PRG# 3331*/ VORTA_PEC.OCORRENCIA_ACERTO
   SET ID_ACERTO = :ID_ACERTO, DATA = :DATA, CODIGO_OCORRENCIA = :CODIGO_OCORRENCIA,
       OBSERVACAO = :OBSERVACAO, VALOR = :VALOR
 WHERE ID_OCORRENCIA_ACERTO = :OLD_ID_OCORRENCIA_ACERTO
)sql";

const char* const kSqlExcluiOcorrencia = R"sql(
DELETE /*PRG# 3331*/ FROM VORTA_PEC.OCORRENCIA_ACERTO WHERE ID_OCORRENCIA_ACERTO = :OLD_ID_OCORRENCIA_ACERTO
)sql";

// Serves both the check on leaving the code cell and the one before posting, so both fill the same
// three display columns.
const char* const kSqlCatalogo = R"sql(
SELECT /*PRG# 3332*/ DESCRICAO, TIPO, DECODE(TIPO, 'D', 'Débito', 'Crédito') Descricao_Tipo
  FROM VORTA_PEC.OCORRENCIA WHERE CODIGO_OCORRENCIA = :CODIGO_OCORRENCIA
)sql";

// Credits minus debits of the settlement's other occurrences: a credit of 100 and a debit of 30
// give 70, and none give 0. The row being posted is left out because the table may still hold its
// old value; the caller adds the typed one.
const char* const kSqlSaldoOutras = R"sql(
SELECT /*PRG# 3332*/ NVL(SUM(CASE O.TIPO WHEN 'C' THEN OA.VALOR WHEN 'D' THEN -OA.VALOR ELSE 0 END), 0) SALDO
  FROM VORTA_PEC.OCORRENCIA_ACERTO OA JOIN VORTA_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA
 WHERE OA.ID_ACERTO = :ID_ACERTO AND OA.ID_OCORRENCIA_ACERTO <> :ID_OCORRENCIA_ACERTO
)sql";

const char* const kSqlPesquisaOcorrencia = R"sql(
SELECT /*PRG #3332*/ CODIGO_OCORRENCIA "Código", DESCRICAO "Ocorrência" FROM VORTA_PEC.OCORRENCIA
)sql";

const char* const kSqlAdiantamentosOrdem = R"sql(
SELECT /*PRG# 3332*/ A.* FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO ORDER BY A.ID_ADIANTAMENTO_COMPRA_GADO
)sql";

const char* const kSqlTipoEntidadeItemFaturamentoDetalheSituacao = R"sql(
SELECT /*PRG# 3332*/ ID_TIPO_ENTIDADE "Proprietario" FROM VORTA_VEN.TIPO_ENTIDADE WHERE CODIGO_TIPO_ENTIDADE = 5
)sql";

const char* const kSqlEntidadeItemFaturamentoDetalheSituacao = R"sql(
SELECT /*PRG# 3332*/ ID_ENTIDADE, TIPO_ENTIDADE FROM VORTA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE
)sql";

// COUNT(*) OVER () puts the number of sellers on each row, so one query gives both the count and
// the code to use when the count is 1. DISTINCT has to stay in the inner query; otherwise a seller
// with several relationship rows would be counted more than once.
const char* const kSqlContaEntidade = R"sql(
SELECT /*PRG# 3332*/ COUNT(*) OVER () qtde, X.codigo_entidade FROM (
SELECT DISTINCT E.CODIGO_ENTIDADE codigo_entidade
  FROM VORTA_VEN.ENTIDADE E
  JOIN VORTA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE
   AND EXISTS (SELECT 1 FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
                WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND N.ID_ENTIDADE = E.ID_ENTIDADE)) X
)sql";

// Counts farms the same way, but from the order's cattle receipts instead of its producer's notes.
const char* const kSqlContaPropriedade = R"sql(
SELECT /*PRG# 3332*/ COUNT(*) OVER () qtde, X.id_propriedade_rural FROM (
SELECT DISTINCT R.ID_PROPRIEDADE_RURAL id_propriedade_rural
  FROM VORTA_PEC.RECEBIMENTO_GADO R
  JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL
 WHERE PR.ID_ENTIDADE = :ID_ENTIDADE AND R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO) X
)sql";

// The screen just asks whether this is empty: with notes in the order, the seller and farm
// searches are narrowed to them.
const char* const kSqlNotasProdutor = R"sql(
SELECT /*PRG# 3332*/ ID_NOTA_FISCAL_PRODUTOR, NUMERO_NOTA_FISCAL_PRODUTOR
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// The left joins keep the farm's row when its postal code or city is not registered; UF is then
// null.
const char* const kSqlEstado = R"sql(
SELECT /*PRG# 3332*/ PR.ID_PROPRIEDADE_RURAL, CI.UF
  FROM VORTA_PEC.PROPRIEDADE_RURAL PR
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
 WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
)sql";

// Counts distinct pairs of lot and species, so a lot with two price rows of one species and one of
// another counts as 2. The separate :id_lote_abate lets a lot be counted that is not yet linked to
// the settlement.
const char* const kSqlQuantidadeItens = R"sql(
SELECT /*PRG# 3331*/ COUNT(*) quantidade_item FROM (
SELECT DISTINCT LP.ID_LOTE_ABATE, LP.ID_ESPECIE_GADO_NOTA
  FROM VORTA_PEC.LOTE_ABATE_PRECO LP
  JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = LP.ID_LOTE_ABATE
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
 WHERE (LP.ID_LOTE_ABATE IN (SELECT AL.ID_LOTE_ABATE FROM VORTA_PEC.ACERTO_LOTE AL
                              WHERE AL.ID_ACERTO = :id_acerto)
        OR LP.ID_LOTE_ABATE = :id_lote_abate)
   AND LP.TIPO_PESO = CASE WHEN C.PESO_MORTO = 1 THEN 'M' ELSE 'V' END)
)sql";

// Used when the order has producer's notes: the choice is limited to sellers who issued one of
// them. The next query, without that limit, serves orders with no notes.
const char* const kSqlPesquisaPecuaristaNotas = R"sql(
SELECT /*PRG# 3332*/ DISTINCT E.CODIGO_ENTIDADE "Entidade", E.NOME "Nome", E.CPF_CNPJ
  FROM VORTA_VEN.ENTIDADE E
  JOIN VORTA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE
   AND EXISTS (SELECT 1 FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
                WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND N.ID_ENTIDADE = E.ID_ENTIDADE)
)sql";

const char* const kSqlPesquisaPecuarista = R"sql(
SELECT /*PRG# 3332*/ DISTINCT E.CODIGO_ENTIDADE "Entidade", E.NOME "Nome", E.CPF_CNPJ
  FROM VORTA_VEN.ENTIDADE E
  JOIN VORTA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE
)sql";

// Limits the farms to those named on the order's producer's notes; the query after it lists all
// farms of the seller.
const char* const kSqlPesquisaPropriedadeNotas = R"sql(
SELECT /*PRG# 3332*/ DISTINCT PR.ID_PROPRIEDADE_RURAL "Propriedade Rural", PR.DESCRICAO "Descrição",
       PR.CEP "Cep", PR.CNPJ_PROPRIEDADE "CNPJ", PR.ENDERECO "Endereço", PR.TELEFONE "Telefone"
  FROM VORTA_PEC.PROPRIEDADE_RURAL PR
  JOIN VORTA_PEC.NOTA_FISCAL_PRODUTOR N ON N.ID_PROPRIEDADE_RURAL = PR.ID_PROPRIEDADE_RURAL
 WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND PR.ID_ENTIDADE = :ID_ENTIDADE
)sql";

const char* const kSqlPesquisaPropriedade = R"sql(
SELECT /*PRG# 3332*/ PR.ID_PROPRIEDADE_RURAL "Propriedade Rural", PR.DESCRICAO "Descrição",
       PR.CEP "Cep", PR.ENDERECO "Endereço", PR.TELEFONE "Telefone"
  FROM VORTA_PEC.PROPRIEDADE_RURAL PR
 WHERE PR.ID_ENTIDADE = :ID_ENTIDADE
)sql";

// The closing INTEGRAL condition repeats the one in kSqlContaLotes, where a null flag counts as
// whole and cancelled settlements are ignored. Change both together, since a count of one there
// lets the form take a lot without opening this search.
const char* const kSqlPesquisaLoteItemFaturamentoDetalheSituacao = R"sql(
SELECT /*PRG# 3332*/ DISTINCT L.ID_LOTE_ABATE "Lote", C.DATA_ABATE "Data Abate",
       SUBSTR(VORTA_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO(C.ID_ORDEM_COMPRA_GADO, C.ID_PROPRIEDADE_RURAL,
                                                      L.ID_LOTE_ABATE), 1, 200) "Especie",
       (SELECT NVL(SUM(I.QUANTIDADE), 0) FROM VORTA_PEC.RECEBIMENTO_GADO R
          JOIN VORTA_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
         WHERE R.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO) "Quantidade"
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND C.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND L.SITUACAO_LOTE = 'R'
   AND EXISTS (SELECT 1 FROM VORTA_PEC.CARCACA_PESAGEM CP)
   AND ((NVL(L.INTEGRAL, 1) = 1 AND NOT EXISTS (
          SELECT 1 FROM VORTA_PEC.ACERTO_LOTE AL JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
           WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND NVL(A.CANCELADO, 0) = 0))
     OR (L.INTEGRAL = 0 AND EXISTS (
          SELECT 1 FROM VORTA_PEC.ACERTO_LOTE AL JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
           WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND NVL(A.CANCELADO, 0) = 0)))
)sql";

// Ordered by key because the caller compares the two quantities of the first row.
const char* const kSqlPrecoLote = R"sql(
Select /*PRG# 3332*/ id_lote_abate, quantidade, quantidade_acerto from vorta_pec.lote_abate_preco
 where id_lote_abate = :id_lote_abate order by id_lote_abate_preco
)sql";

// Set after each calculation: 1 when the lot was settled in full, 0 when part of it is left.
const char* const kSqlIntegralItemFaturamentoDetalheSituacao = R"sql(
update /*PRG# 3332*/ vorta_pec.lote_abate set integral = :integral where id_lote_abate = :id_lote_abate
)sql";

// Puts a partly settled lot back to whole when it leaves the settlement.
const char* const kSqlLoteInteiro = R"sql(
update /*PRG# 3332*/ vorta_pec.lote_abate set integral = 1 where id_lote_abate = :id_lote_abate
)sql";

const char* const kSqlInsereLote = R"sql(
INSERT /*PRG# 3332*/ INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE)
VALUES (:ID_ACERTO_LOTE, :ID_ACERTO, :ID_LOTE_ABATE)
)sql";

const char* const kSqlExcluiLote = R"sql(
 delete /*PRG# 3332*/ from vorta_pec.acerto_lote where id_acerto = :id_acerto and id_lote_abate = :id_lote_abate
)sql";

// The gross of the settlement's lots of the order's weight type.
const char* const kSqlBrutoLotes = R"sql(
SELECT /*PRG# 3332*/ ROUND(NVL(SUM(LP.VALOR_UNITARIO * LP.PESO_LIQUIDO /
             CASE WHEN VORTA_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA(C.CODIGO_EMPRESA) = '@'
                  THEN 15 ELSE 1 END), 0), 2) BRUTO
  FROM VORTA_PEC.ACERTO_LOTE AL
  JOIN VORTA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_PEC.LOTE_ABATE_PRECO LP ON LP.ID_LOTE_ABATE = L.ID_LOTE_ABATE
 WHERE AL.ID_ACERTO = :ID_ACERTO
   AND LP.TIPO_PESO = CASE WHEN C.PESO_MORTO = 0 THEN 'V' ELSE 'M' END
)sql";

void Aviso(const std::string& texto) {
  Application().MessageBox(texto, "Atenção", MB_OK | MB_ICONWARNING);
}

// Both helpers dereference the list form's global pointer, so that form has to exist before this
// one is built and for as long as it is used.
TF_FaturamentoDetalheSituacao& Lista() { return *F_FaturamentoDetalheSituacao; }
// The settlement row is the list's own dataset and not a copy: an edit, post or cancel here acts
// on the list's current row.
TQuery* AcertoItemFaturamentoDetalheSituacao() {
  return F_FaturamentoDetalheSituacao->Q_OutroAcerto;
}

}  // namespace

// Datasets come before controls, because MontaTela binds the grids to the data sources
// MontaDatasets creates.
TF_ItemFaturamentoDetalheSituacao::TF_ItemFaturamentoDetalheSituacao(TComponent* owner)
    : TCF_ItemFaturamentoDetalhe(owner) {
  Caption = "Detalhes do Acerto";
  F_ItemFaturamentoDetalheSituacao = this;
  MontaDatasets();
  MontaTela();
  // With no settlement at hand the parameter is 0, so the query opens with a defined value.
  Q_ContaLotesAbatidos->ParamByName("ID_ACERTO")
      .SetValue(AcertoItemFaturamentoDetalheSituacao()->Active() &&
                        !AcertoItemFaturamentoDetalheSituacao()->IsEmpty()
                    ? AcertoItemFaturamentoDetalheSituacao()->FieldByName("ID_ACERTO")->AsVariant()
                    : Variant(0));
  Q_ContaLotesAbatidos->Open();
}

// Clears the pointer if it still refers to this form; a form built later, which has already taken
// the pointer over, keeps it.
TF_ItemFaturamentoDetalheSituacao::~TF_ItemFaturamentoDetalheSituacao() {
  if (F_ItemFaturamentoDetalheSituacao == this) F_ItemFaturamentoDetalheSituacao = nullptr;
}

// Creates the queries and attaches their rules: new rows get their keys from sequences, BeforePost
// refuses bad rows, and an occurrence is stored as soon as it is posted or deleted.
void TF_ItemFaturamentoDetalheSituacao::MontaDatasets() {
  Q_LotesAbatidos =
      QueryDaTela(this, "Q_LotesAbatidos", kSqlLotesAbatidosItemFaturamentoDetalheSituacao);
  // 200 is the length the SUBSTR in the query cuts the species text to; keep the two equal.
  Q_LotesAbatidos->SetFieldType("ESPECIE", ftString, 200);
  Q_LotesAbatidos->SetFieldType("QUANTIDADE", ftFloat);
  Q_LotesAbatidos->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("QUANTIDADE")->DisplayFormat = "##,###";
  };
  DS_LotesAbatidos = FonteDe(this, "DS_LotesAbatidos", Q_LotesAbatidos);
  Q_ContaLotes = QueryDaTela(this, "Q_ContaLotes", kSqlContaLotes);
  Q_ContaLotes->SetFieldType("QTDE", ftFloat);
  Q_ContaLotesAbatidos = QueryDaTela(this, "Q_ContaLotesAbatidos", kSqlContaLotesAbatidos);
  Q_ContaLotesAbatidos->SetFieldType("quantidade", ftFloat);
  Q_CalculaAcerto = QueryDaTela(this, "Q_CalculaAcerto", kSqlCalculaAcerto);
  for (const char* c : {"Valor Bruto", "Subtotal", "Total Liquido", "Adiantamentos"})
    Q_CalculaAcerto->SetFieldType(c, ftFloat);

  Q_FormaPagamento =
      QueryDaTela(this, "Q_FormaPagamento", kSqlFormaPagamentoItemFaturamentoDetalheSituacao);
  Q_FormaPagamento->SetFieldType("DATA", ftString, 10);
  for (const char* c : {"VALOR_BRUTO", "VALOR_ADIANTAMENTO", "VALOR_OCORRENCIA"})
    Q_FormaPagamento->SetFieldType(c, ftFloat);
  AtualizacaoDaQuery(
      this, "Upd_FormaPagamento", Q_FormaPagamento,
      {.InsertSQL = kSqlInsereForma, .ModifySQL = kSqlAlteraForma, .DeleteSQL = kSqlExcluiForma});
  Q_FormaPagamento->AfterOpen = [this](TDataSet& ds) {
    ds.FieldByName("PERCENTAGEM")->DisplayFormat = "##,###,##0.00";
    ds.FieldByName("VALOR")->DisplayFormat = "##,###,##0.00";
    AjustaColunasPagamento();
  };
  // The columns depend on the current payment, so they are set again whenever another row is
  // reached.
  Q_FormaPagamento->AfterScroll = [this](TDataSet&) { AjustaColunasPagamento(); };
  // The key, the settlement and status "R" are filled at once. The select filters on 'R', so a
  // payment saved without it would not appear after a reload.
  Q_FormaPagamento->AfterInsert = [](TDataSet& ds) {
    ds.FieldByName("ID_ACERTO_FORMA_PAGAMENTO")
        ->SetValue(Variant(ProximoSequencial("VORTA_PEC.SQ_ACERTO_FORMA_PAGAMENTO")));
    ds.FieldByName("ID_ACERTO")
        ->SetValue(AcertoItemFaturamentoDetalheSituacao()->FieldByName("ID_ACERTO")->AsVariant());
    ds.FieldByName("SITUACAO_PAGAMENTO")->SetValue(Variant("R"));
  };
  // These checks need the payment detail form's lookups and are skipped while it is not open,
  // which is why SpeedButton1Click sets its pointer back to null.
  Q_FormaPagamento->BeforePost = [](TDataSet& ds) {
    TF_DetalheAcertoFormaPagamentoSituacao* d = F_DetalheAcertoFormaPagamentoSituacao;
    if (!d) return;
    // The title species is taken from the lookup's current row, and only if something is chosen
    // there; otherwise the field keeps its value.
    if (d->Q_EspecieTitulo->Active() && !d->Q_EspecieTitulo->IsEmpty() &&
        !d->DBLookupComboBox1->KeyValue().IsNull())
      ds.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
          ->SetValue(d->Q_EspecieTitulo->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsVariant());
    // When plano_contas_unificado is 1, a filled-in account must be valid for the company, and the
    // exception stops the post. A payment without an account passes.
    if (d->plano_contas_unificado == 1 && !ds.FieldByName("CODIGO_EMPENHO")->IsNull() &&
        !TCF_DetalheAcertoFormaPagamento::ContaContabilValida(
            ds.FieldByName("CODIGO_EMPENHO")->AsVariant(),
            F_FaturamentoEntrada->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsVariant()))
      throw Exception(
          "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
          "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ");
  };
  DS_FormaPagamento = FonteDe(this, "DS_FormaPagamento", Q_FormaPagamento);

  Q_AdiantamentosNotaEntrada =
      QueryDaTela(this, "Q_AdiantamentosNotaEntrada", kSqlAdiantamentosNota);
  Q_AdiantamentosNotaEntrada->SetFieldType("EMPENHO", ftString, 120);
  Q_AdiantamentosNotaEntrada->SetFieldType("TIPO", ftString, 20);
  // Deletion is the one change this query can write; advances are added through the form
  // SpeedButton3Click opens.
  AtualizacaoDaQuery(this, "UPD_AdiantamentosNotaEntrada", Q_AdiantamentosNotaEntrada,
                     {.DeleteSQL = kSqlExcluiAdiantamentos});
  Q_AdiantamentosNotaEntrada->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("VALOR")->DisplayFormat = "##,###,##0.00";
  };
  DsAdiantamentosNotaEntrada =
      FonteDe(this, "DsAdiantamentosNotaEntrada", Q_AdiantamentosNotaEntrada);

  Q_OcorrenciaAcerto = QueryDaTela(this, "Q_OcorrenciaAcerto", kSqlOcorrencias);
  Q_OcorrenciaAcerto->SetFieldType("DESCRICAO", ftString, 100);
  Q_OcorrenciaAcerto->SetFieldType("DESCRICAO_TIPO", ftString, 20);
  Q_OcorrenciaAcerto->SetFieldType("TIPO", ftString, 1);
  AtualizacaoDaQuery(this, "UPD_OcorrenciaAcerto", Q_OcorrenciaAcerto,
                     {.InsertSQL = kSqlInsereOcorrencia,
                      .ModifySQL = kSqlAlteraOcorrencia,
                      .DeleteSQL = kSqlExcluiOcorrencia});
  Q_OcorrenciaAcerto->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("VALOR")->DisplayFormat = "##,###,##0.00";
  };
  // The key is drawn when the row is created, so the balance check before posting can already
  // exclude this occurrence by its id.
  Q_OcorrenciaAcerto->OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("ID_OCORRENCIA_ACERTO")
        ->SetValue(Variant(ProximoSequencial("Vorta_Pec.Sq_ocorrencia_acerto")));
    ds.FieldByName("ID_ACERTO")
        ->SetValue(AcertoItemFaturamentoDetalheSituacao()->FieldByName("ID_ACERTO")->AsVariant());
  };
  Q_OcorrenciaAcerto->BeforePost = [this](TDataSet& ds) { Q_OcorrenciaAcertoBeforePost(ds); };
  // A posted occurrence is applied right away, in one transaction with the settlement row, so that
  // neither is stored without the other.
  Q_OcorrenciaAcerto->AfterPost = [this](TDataSet&) {
    TQuery* o = Q_OcorrenciaAcerto;
    try {
      NaTransacao(*o->Database(), [&] {
        if (o->UpdatesPending()) o->ApplyUpdates();
        o->CommitUpdates();
        GravaAcerto();
      });
    } catch (...) {
      // After a failure the row is still pending in the query. Cancelling and reopening makes the
      // grid show what the database holds, and the exception then goes on to the caller.
      if (!o->IsEmpty()) {
        o->CancelUpdates();
        o->Close();
        o->Open();
      }
      throw;
    }
  };
  // A deletion is applied at once too, again together with the settlement row.
  Q_OcorrenciaAcerto->AfterDelete = [this](TDataSet&) {
    TQuery* o = Q_OcorrenciaAcerto;
    NaTransacao(*o->Database(), [&] {
      if (o->UpdatesPending()) o->ApplyUpdates();
      o->CommitUpdates();
      GravaAcerto();
    });
  };
  DsOcorrenciaAcerto = FonteDe(this, "DsOcorrenciaAcerto", Q_OcorrenciaAcerto);

  Q_Adiantamentos = QueryDaTela(this, "Q_Adiantamentos", kSqlAdiantamentosOrdem);
  Q_TipoEntidade =
      QueryDaTela(this, "Q_TipoEntidade", kSqlTipoEntidadeItemFaturamentoDetalheSituacao);
  Q_Entidade = QueryDaTela(this, "Q_Entidade", kSqlEntidadeItemFaturamentoDetalheSituacao);
  Q_ContaEntidade = QueryDaTela(this, "Q_ContaEntidade", kSqlContaEntidade);
  Q_ContaEntidade->SetFieldType("qtde", ftFloat);
  Q_ContaPropriedade = QueryDaTela(this, "Q_ContaPropriedade", kSqlContaPropriedade);
  Q_ContaPropriedade->SetFieldType("qtde", ftFloat);
  Q_NotaFiscalProdutor = QueryDaTela(this, "Q_NotaFiscalProdutor", kSqlNotasProdutor);
  Q_Estado = QueryDaTela(this, "Q_Estado", kSqlEstado);
  Q_Quantidade_Itens = QueryDaTela(this, "Q_Quantidade_Itens", kSqlQuantidadeItens);
  Q_Quantidade_Itens->SetFieldType("quantidade_item", ftFloat);
}

void TF_ItemFaturamentoDetalheSituacao::MontaTela() {
  TDataSource* acerto = Lista().DS_OutroAcerto;
  TPanel* cabecalho = Painel(this, "Panel1", this, alTop);
  Rotulo(this, "Label1", cabecalho, "Data");
  DBEditData = CampoDB(this, "DBEditData", cabecalho, acerto, "DATA");
  Rotulo(this, "Label2", cabecalho, "Pecuarista");
  DBEdit1 = CampoDB(this, "DBEdit1", cabecalho, acerto, "CODIGO_ENTIDADE");
  // The seller's code cannot be typed. It comes from the search or from FormShow's automatic
  // choice, and both run DBEdit1Exit so that the name follows the code.
  DBEdit1->ReadOnly = true;
  SpeedButton12 = Botao(this, "SpeedButton12", cabecalho, "", "Pesquisa Pecuarista");
  SpeedButton12->OnClick = [this](TObject* s) { SpeedButton12Click(s); };
  LigaF3(DBEdit1, SpeedButton12);
  DBText8 = TextoDB(this, "DBText8", cabecalho, acerto, "PROPRIETARIO");
  Rotulo(this, "Label3", cabecalho, "Propriedade Rural");
  DBEdit2 = CampoDB(this, "DBEdit2", cabecalho, acerto, "ID_PROPRIEDADE_RURAL");
  // The farm is locked against typing for the same reason: DBEdit2Exit has to run after each
  // change, as it refreshes the name, the state and the lot buttons.
  DBEdit2->ReadOnly = true;
  SpeedButton9 = Botao(this, "SpeedButton9", cabecalho, "", "Pesquisa Propriedade Rural");
  SpeedButton9->OnClick = [this](TObject* s) { SpeedButton9Click(s); };
  LigaF3(DBEdit2, SpeedButton9);
  DBText9 = TextoDB(this, "DBText9", cabecalho, acerto, "DESCRICAO");
  GroupBox5 = Grupo(this, "GroupBox5", this, "Demonstrativo de ICMS");
  for (auto [nome, rotulo, campo] : {std::tuple{"DBEdit10", "Data", "DATA_ICMS"},
                                     std::tuple{"DBEdit11", "Cidade", "CIDADE_ICMS"},
                                     std::tuple{"DBEdit12", "Espécie", "ESPECIE_ICMS"},
                                     std::tuple{"DBEdit13", "Série", "SERIE_ICMS"}}) {
    Rotulo(this, std::string("lbl") + nome, GroupBox5, rotulo);
    CampoDB(this, nome, GroupBox5, acerto, campo);
  }
  Rotulo(this, "lblDBMemo1", GroupBox5, "Documentos");
  make<TDBMemo>(this, "DBMemo1", GroupBox5)->bind(acerto, "DOCUMENTO_ICMS");

  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  TabSheet1 = Pagina(this, "TabSheet1", PageControl1, "Pagamento");
  DBGrid2 = make<TDBGrid>(this, "DBGrid2", TabSheet1);
  DBGrid2->SetDataSource(DS_FormaPagamento);
  DBGrid2->ReadOnly = true;
  // AjustaColunasPagamento reaches these eight columns by position, 0 to 7, so adding or moving
  // one means changing its indexes and widths.
  for (auto [c, t] :
       {std::pair{"Forma Pagamento", "Forma"}, std::pair{"Descrição Espécie Titulo", "Espécie"},
        std::pair{"PERCENTAGEM", "Porcentagem"}, std::pair{"DATA", "Vencimento"},
        std::pair{"VALOR_BRUTO", "Valor Total"}, std::pair{"VALOR_ADIANTAMENTO", "Adiantamento"},
        std::pair{"VALOR_OCORRENCIA", "Ocorrências"}, std::pair{"VALOR", "Valor Líquido"}})
    DBGrid2->AddColumn(c)->Title.Caption = t;
  SpeedButton1 = Botao(this, "SpeedButton1", TabSheet1, "", "Inclui Forma Pagamento");
  SpeedButton5 = Botao(this, "SpeedButton5", TabSheet1, "", "Altera Forma Pagamento");
  SpeedButton2 = Botao(this, "SpeedButton2", TabSheet1, "", "Exclui Forma Pagamento");
  // One handler serves the three buttons and tells them apart by Sender, so it must be given one
  // of them.
  for (TSpeedButton* b : {SpeedButton1, SpeedButton5, SpeedButton2})
    b->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  // A double click acts as the edit button. Testing Enabled keeps it from opening a payment of a
  // closed settlement.
  DBGrid2->OnDblClick = [this](TObject*) {
    if (SpeedButton5->Enabled()) SpeedButton1Click(SpeedButton5);
  };
  TabSheet2 = Pagina(this, "TabSheet2", PageControl1, "Adiantamentos");
  DBGrid3 = make<TDBGrid>(this, "DBGrid3", TabSheet2);
  DBGrid3->SetDataSource(DsAdiantamentosNotaEntrada);
  DBGrid3->ReadOnly = true;
  for (auto [c, t] : {std::pair{"TIPO", "Tipo"}, std::pair{"EMPENHO", "Conta Contábil"},
                      std::pair{"VALOR", "Valor"}})
    DBGrid3->AddColumn(c)->Title.Caption = t;
  SpeedButton3 = Botao(this, "SpeedButton3", TabSheet2, "", "Inclui Adiantamentos");
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton8 = Botao(this, "SpeedButton8", TabSheet2, "", "Exclui Adiantamentos");
  SpeedButton8->OnClick = [this](TObject* s) { SpeedButton8Click(s); };
  TabSheet3 = Pagina(this, "TabSheet3", PageControl1, "Ocorrências");
  DBGrid4 = make<TDBGrid>(this, "DBGrid4", TabSheet3);
  DBGrid4->SetDataSource(DsOcorrenciaAcerto);
  for (auto [c, t] : {std::pair{"DATA", "Data"}, std::pair{"CODIGO_OCORRENCIA", "Código"},
                      std::pair{"DESCRICAO", "Descrição"}, std::pair{"DESCRICAO_TIPO", "Tipo"},
                      std::pair{"OBSERVACAO", "Observação"}, std::pair{"VALOR", "Valor"}})
    DBGrid4->AddColumn(c)->Title.Caption = t;
  // Description and type come from the catalogue through the code, so they cannot be typed.
  DBGrid4->Columns(2)->ReadOnly = true;
  DBGrid4->Columns(3)->ReadOnly = true;
  // Leaving the code cell fills in the description and type. An unknown code raises EAbort, which
  // stops the move without a second message. An empty code may be left;
  // Q_OcorrenciaAcertoBeforePost refuses it later.
  DBGrid4->OnColExit = [this](TObject*) {
    if (!Q_OcorrenciaAcerto->Editing() || !DBGrid4->SelectedField() ||
        DBGrid4->SelectedField()->FieldName() != "CODIGO_OCORRENCIA")
      return;
    const Variant codigo = Q_OcorrenciaAcerto->FieldByName("CODIGO_OCORRENCIA")->AsVariant();
    if (codigo.IsNull()) return;
    auto q = AbreQuery(kSqlCatalogo, {{"CODIGO_OCORRENCIA", codigo}});
    if (q->IsEmpty()) {
      Aviso("Código da Ocorrência não cadastrado!");
      throw EAbort();
    }
    Q_OcorrenciaAcerto->FieldByName("DESCRICAO")
        ->SetValue(q->FieldByName("DESCRICAO")->AsVariant());
    Q_OcorrenciaAcerto->FieldByName("TIPO")->SetValue(q->FieldByName("TIPO")->AsVariant());
    Q_OcorrenciaAcerto->FieldByName("DESCRICAO_TIPO")
        ->SetValue(q->FieldByName("Descricao_Tipo")->AsVariant());
  };
  DBGrid4->OnGetCellFont = [this](TDBGrid* g, int rec, TColumn*, TGridDrawState st, TFont& f) {
    if ((st & gdSelected) && g->Focused()) {
      f.Color = clWhite;
      return;
    }
    // The grid paints rows other than the current one, so the type is read by the painted row's
    // number. Debits show red and credits blue.
    const std::string tipo =
        Q_OcorrenciaAcerto->RowValue(rec, Q_OcorrenciaAcerto->FieldByName("TIPO")->Index())
            .AsString();
    if (tipo == "D") f.Color = clRed;
    if (tipo == "C") f.Color = clBlue;
  };
  // F3 searches for an occurrence only in the code column of a row being edited. The key is zeroed
  // so that it is not handled again; description and type follow when the cell is left.
  DBGrid4->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key != VK_F3 || !Q_OcorrenciaAcerto->Editing() || !DBGrid4->SelectedField() ||
        DBGrid4->SelectedField()->FieldName() != "CODIGO_OCORRENCIA")
      return;
    Key = 0;
    const Variant escolhido =
        F_PesquisaGlobal5->Open(kSqlPesquisaOcorrencia, 1, "", pgWordSearch, 4, 1);
    if (escolhido.IsNull()) return;
    Q_OcorrenciaAcerto->FieldByName("Codigo_Ocorrencia")->SetValue(escolhido);
  };
  SpeedButton7 = Botao(this, "SpeedButton7", TabSheet3, "", "Inclui Ocorrência");
  SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
  SpeedButton11 = Botao(this, "SpeedButton11", TabSheet3, "", "Altera Ocorrência");
  SpeedButton11->OnClick = [this](TObject* s) { SpeedButton11Click(s); };
  SpeedButton10 = Botao(this, "SpeedButton10", TabSheet3, "", "Exclui Ocorrência");
  SpeedButton10->OnClick = [this](TObject* s) { SpeedButton10Click(s); };

  PageControl2 = make<TPageControl>(this, "PageControl2", this);
  TabSheet4 = Pagina(this, "TabSheet4", PageControl2, "Nota Fiscal Produtor");
  TabSheet5 = Pagina(this, "TabSheet5", PageControl2, "Lotes Abatidos");
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", TabSheet5);
  DBGrid1->SetDataSource(DS_LotesAbatidos);
  DBGrid1->ReadOnly = true;
  for (auto [c, t] : {std::pair{"ID_LOTE_ABATE", "Lote"}, std::pair{"DATA_ABATE", "Data Abate"},
                      std::pair{"ESPECIE", "Espécie(s)"}, std::pair{"QUANTIDADE", "Quantidade"}})
    DBGrid1->AddColumn(c)->Title.Caption = t;
  SpeedButton4 = Botao(this, "SpeedButton4", TabSheet5, "", "Inclui Lote");
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  SpeedButton6 = Botao(this, "SpeedButton6", TabSheet5, "", "Exclui Lote");
  SpeedButton6->OnClick = [this](TObject* s) { SpeedButton6Click(s); };
  AliquotaFunrural1 =
      ItemMenu(this, PopupMenu1, "AliquotaFunrural1", "Aliquota Funrural", "Ctrl+A", [](TObject*) {
        MessageDlg("Alíquota Funrural: " + AcertoItemFaturamentoDetalheSituacao()
                                               ->FieldByName("ALIQUOTA_FUNRURAL")
                                               ->AsString(),
                   mtInformation, {mbOK});
      });
  AliquotaFunrural1->Visible = false;
  // New and save are hidden because the settlement is stored by what is done in it: adding a lot,
  // a payment form or an occurrence.
  B_Novo->SetVisible(false);
  B_Grava->SetVisible(false);
}

// Reloads the lots from the database. Links are written by direct SQL and not through this query,
// so the grid shows a change only after this runs.
void TF_ItemFaturamentoDetalheSituacao::AtivaQuery() {
  Q_LotesAbatidos->Close();
  Q_LotesAbatidos->ParamByName("ID_ACERTO")
      .SetValue(AcertoItemFaturamentoDetalheSituacao()->FieldByName("ID_ACERTO")->AsVariant());
  Q_LotesAbatidos->Open();
}

void TF_ItemFaturamentoDetalheSituacao::AbreFormaPagamento() {
  Q_FormaPagamento->Close();
  Q_FormaPagamento->ParamByName("ID_ACERTO")
      .SetValue(AcertoItemFaturamentoDetalheSituacao()->FieldByName("ID_ACERTO")->AsVariant());
  Q_FormaPagamento->Open();
}

void TF_ItemFaturamentoDetalheSituacao::AbreAdiantamentos() {
  Q_AdiantamentosNotaEntrada->Close();
  Q_AdiantamentosNotaEntrada->ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetValue(AcertoItemFaturamentoDetalheSituacao()
                    ->FieldByName("SEQUENCIAL_NOTA_ENTRADA")
                    ->AsVariant());
  Q_AdiantamentosNotaEntrada->ParamByName("ID_ACERTO")
      .SetValue(AcertoItemFaturamentoDetalheSituacao()->FieldByName("ID_ACERTO")->AsVariant());
  Q_AdiantamentosNotaEntrada->Open();
}

void TF_ItemFaturamentoDetalheSituacao::AjustaColunasPagamento() {
  // The hooks that call this are attached before MontaTela creates the grid, hence the null test.
  if (!DBGrid2 || !Q_FormaPagamento->Active()) return;
  // With neither an advance nor an occurrence, gross equals net, so columns 4 to 6 (gross,
  // advance, occurrences) are hidden and the others widened.
  const bool simples =
      Q_FormaPagamento->IsEmpty() || (NumeroCampo(Q_FormaPagamento, "VALOR_ADIANTAMENTO") == 0 &&
                                      NumeroCampo(Q_FormaPagamento, "VALOR_OCORRENCIA") == 0);
  for (int i : {4, 5, 6}) DBGrid2->Columns(i)->Visible = !simples;
  const std::vector<int> larguras = simples ? std::vector<int>{120, 200, 100, 100, 0, 0, 0, 130}
                                            : std::vector<int>{74, 95, 80, 78, 70, 80, 82, 90};
  // Width 0 marks a hidden column, whose width is left alone.
  for (int i = 0; i < 8; ++i)
    if (larguras[i]) DBGrid2->Columns(i)->Width = larguras[i];
}

// Posts the settlement and leaves it open for editing again, so callers can go on setting fields.
// A row not in an edit state is put into one first, since Post needs it. After the first call a
// new settlement is no longer in dsInsert, which several methods here test.
void TF_ItemFaturamentoDetalheSituacao::GravaAcerto() {
  TQuery* acerto = AcertoItemFaturamentoDetalheSituacao();
  if (!acerto->Editing()) acerto->Edit();
  acerto->Post();
  if (!acerto->Editing()) acerto->Edit();
}

void TF_ItemFaturamentoDetalheSituacao::FormShow(TObject* Sender) {
  TCF_ItemFaturamentoDetalhe::FormShow(Sender);
  TF_FaturamentoDetalheSituacao& lista = Lista();
  TQuery* acerto = AcertoItemFaturamentoDetalheSituacao();
  const Variant ordem = lista.OrdemCompra();
  AbreAdiantamentos();
  Q_OcorrenciaAcerto->Close();
  Q_OcorrenciaAcerto->ParamByName("ID_ACERTO")
      .SetValue(acerto->FieldByName("ID_ACERTO")->AsVariant());
  Q_OcorrenciaAcerto->Open();
  // Remembered now because adding a lot further down may post the row and change its state.
  const bool novo = acerto->State() == dsInsert;
  // A new settlement starts its running totals at zero. An existing one loads them from the row,
  // so that another lot can be added on top.
  if (novo) {
    valor_bruto = subtotal = adiantamento = total_liquido = 0;
    lista.exclusao = 0;
  } else {
    subtotal = NumeroCampo(acerto, "VALOR_BRUTO");
    total_liquido = NumeroCampo(acerto, "VALOR_LIQUIDO");
  }
  Q_TipoEntidade->Close();
  Q_TipoEntidade->Open();
  Q_NotaFiscalProdutor->Close();
  Q_NotaFiscalProdutor->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
  Q_NotaFiscalProdutor->Open();
  AtivaQuery();
  PageControl2->SetActivePage(TabSheet5);
  // At first the lot buttons work only if the settlement is open and already has lots. DBEdit2Exit
  // enables them for an open settlement once a farm is known.
  const bool aberto = NumeroCampo(acerto, "ENCERRADO") == 0;
  SpeedButton4->SetEnabled(!Q_LotesAbatidos->IsEmpty() && aberto);
  SpeedButton6->SetEnabled(!Q_LotesAbatidos->IsEmpty() && aberto);
  AbreFormaPagamento();
  Q_Adiantamentos->Close();
  Q_Adiantamentos->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
  Q_Adiantamentos->Open();
  // If the seller's entity type is not registered, 0 is passed in its place.
  const Variant tipoVendedor = Q_TipoEntidade->IsEmpty()
                                   ? Variant(0)
                                   : Q_TipoEntidade->FieldByName("Proprietario")->AsVariant();
  if (novo) {
    Q_ContaEntidade->Close();
    Q_ContaEntidade->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
    Q_ContaEntidade->ParamByName("ID_TIPO_ENTIDADE").SetValue(tipoVendedor);
    Q_ContaEntidade->Open();
    // When the order's notes name a single seller, that seller is taken without a search; with two
    // or more the clerk has to choose.
    if (!Q_ContaEntidade->IsEmpty() && NumeroCampo(Q_ContaEntidade, "qtde") == 1) {
      acerto->FieldByName("CODIGO_ENTIDADE")
          ->SetValue(Q_ContaEntidade->FieldByName("codigo_entidade")->AsVariant());
      DBEdit1Exit(DBEdit1);
    }
    // Tests the field and not the count, so a seller already on the row also leads to the farm
    // lookup. Q_Entidade turns the seller's code into the internal id that farms refer to.
    if (!acerto->FieldByName("CODIGO_ENTIDADE")->IsNull()) {
      Q_Entidade->Close();
      Q_Entidade->ParamByName("CODIGO_ENTIDADE")
          .SetValue(acerto->FieldByName("CODIGO_ENTIDADE")->AsVariant());
      Q_Entidade->Open();
      Q_ContaPropriedade->Close();
      Q_ContaPropriedade->ParamByName("ID_ENTIDADE")
          .SetValue(Q_Entidade->IsEmpty() ? Variant(0)
                                          : Q_Entidade->FieldByName("ID_ENTIDADE")->AsVariant());
      Q_ContaPropriedade->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
      Q_ContaPropriedade->Open();
      if (!Q_ContaPropriedade->IsEmpty() && NumeroCampo(Q_ContaPropriedade, "qtde") == 1) {
        acerto->FieldByName("ID_PROPRIEDADE_RURAL")
            ->SetValue(Q_ContaPropriedade->FieldByName("id_propriedade_rural")->AsVariant());
        // This may go further than the farm's name: with one open lot it clicks SpeedButton4,
        // which adds the lot and posts the settlement while the form is still being shown.
        DBEdit2Exit(DBEdit2);
      }
    }
  }
  Q_Estado->Close();
  Q_Estado->ParamByName("ID_PROPRIEDADE_RURAL")
      .SetValue(acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant());
  Q_Estado->Open();
  // A closed settlement locks seller, farm, lots and payment forms, and the menu items along with
  // the buttons. The DBEdit2Exit call below tests ENCERRADO itself, so it does not unlock the lot
  // buttons.
  if (!aberto) {
    for (TControl* c :
         std::initializer_list<TControl*>{SpeedButton12, SpeedButton9, SpeedButton4, SpeedButton6,
                                          SpeedButton1, SpeedButton5, SpeedButton2})
      c->SetEnabled(false);
    for (TMenuItem* m : {Novo1, Grava1, Adiciona1, Modifica1, Exclui1}) m->Enabled = false;
  }
  // SpeedButton4Click writes the list's desconto_pf back as VALOR_DESPESAS. Loading it from the
  // row keeps a value held for another settlement from being written into this one.
  if (acerto->State() == dsEdit) lista.desconto_pf = NumeroCampo(acerto, "VALOR_DESPESAS");
  // Fills in the names for a stored settlement. The second branch is for a new one that has a farm
  // but still no lots.
  if (!acerto->FieldByName("ID_PROPRIEDADE_RURAL")->IsNull() && acerto->State() != dsInsert) {
    DBEdit1Exit(DBEdit1);
    DBEdit2Exit(DBEdit2);
  } else if (novo && !acerto->FieldByName("ID_PROPRIEDADE_RURAL")->IsNull() &&
             Q_LotesAbatidos->IsEmpty()) {
    DBEdit1Exit(DBEdit1);
    DBEdit2Exit(DBEdit2);
  }
}

void TF_ItemFaturamentoDetalheSituacao::FormClose(TObject* Sender, TCloseAction& Action) {
  // An occurrence still being typed is posted before the row is cancelled. If its checks refuse
  // it, the exception leaves FormClose here and the cancel below does not run.
  if (Q_OcorrenciaAcerto->Editing()) Q_OcorrenciaAcerto->Post();
  // What the settlement holds was stored at its last post (an occurrence,
  // a payment form, a lot); what was typed since is given up without a
  // question, so a new settlement exists only once something of it posted.
  if (MainTable) Cancela();
  TCF_ItemFaturamentoDetalhe::FormClose(Sender, Action);
}

// Copies the seller's name into the row for display; code 0 means no seller and changes nothing.
void TF_ItemFaturamentoDetalheSituacao::DBEdit1Exit(TObject*) {
  TQuery* acerto = AcertoItemFaturamentoDetalheSituacao();
  const double codigo = NumeroCampo(acerto, "CODIGO_ENTIDADE");
  if (codigo == 0) return;
  acerto->FieldByName("PROPRIETARIO")
      ->SetValue(BuscaValorCampo("VORTA_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", Variant(codigo)));
}

// Runs after each choice of farm: it shows the name, sets the lot buttons and reloads the state.
// For a new settlement it also looks for the farm's open lots.
void TF_ItemFaturamentoDetalheSituacao::DBEdit2Exit(TObject*) {
  TQuery* acerto = AcertoItemFaturamentoDetalheSituacao();
  const Variant propriedade = acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant();
  if (propriedade.IsNull()) return;
  acerto->FieldByName("DESCRICAO")
      ->SetValue(BuscaValorCampo("VORTA_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL",
                                 propriedade));
  const bool aberto = NumeroCampo(acerto, "ENCERRADO") == 0;
  SpeedButton4->SetEnabled(aberto);
  SpeedButton6->SetEnabled(aberto);
  Q_Estado->Close();
  Q_Estado->ParamByName("ID_PROPRIEDADE_RURAL").SetValue(propriedade);
  Q_Estado->Open();
  // Anything below is for a settlement not yet posted; a stored one must not gain a lot just
  // because its names are being refreshed.
  if (acerto->State() != dsInsert) return;
  Q_ContaLotes->Close();
  Q_ContaLotes->ParamByName("ID_PROPRIEDADE_RURAL").SetValue(propriedade);
  Q_ContaLotes->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(Lista().OrdemCompra());
  Q_ContaLotes->Open();
  // The handler finds the count of 1 in Q_ContaLotes and takes that lot without asking.
  if (!Q_ContaLotes->IsEmpty() && NumeroCampo(Q_ContaLotes, "QTDE") == 1) SpeedButton4->Click();
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton12Click(TObject*) {
  DBEdit1->SetFocus();
  const Variant tipo = Q_TipoEntidade->IsEmpty()
                           ? Variant(0)
                           : Q_TipoEntidade->FieldByName("Proprietario")->AsVariant();
  // With producer's notes in the order just their sellers are offered, otherwise every seller of
  // the entity type.
  const bool notas = !Q_NotaFiscalProdutor->IsEmpty();
  const Variant escolhido =
      notas ? F_PesquisaGlobal5->Open(
                  kSqlPesquisaPecuaristaNotas, 1, "", pgWordSearch, 3, 2,
                  {{"ID_TIPO_ENTIDADE", tipo}, {"ID_ORDEM_COMPRA_GADO", Lista().OrdemCompra()}})
            : F_PesquisaGlobal5->Open(kSqlPesquisaPecuarista, 1, "", pgWordSearch, 3, 2,
                                      {{"ID_TIPO_ENTIDADE", tipo}});
  if (escolhido.IsNull()) return;
  // The row may have left its edit state, and a field can be set only while editing.
  if (!AcertoItemFaturamentoDetalheSituacao()->Editing())
    AcertoItemFaturamentoDetalheSituacao()->Edit();
  AcertoItemFaturamentoDetalheSituacao()->FieldByName("CODIGO_ENTIDADE")->SetValue(escolhido);
  DBEdit1Exit(DBEdit1);
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton9Click(TObject*) {
  TQuery* acerto = AcertoItemFaturamentoDetalheSituacao();
  // Q_Entidade may still hold an earlier seller or be closed, so it is read again before its id
  // filters the farms.
  if (!acerto->FieldByName("CODIGO_ENTIDADE")->IsNull()) {
    Q_Entidade->Close();
    Q_Entidade->ParamByName("CODIGO_ENTIDADE")
        .SetValue(acerto->FieldByName("CODIGO_ENTIDADE")->AsVariant());
    Q_Entidade->Open();
  }
  DBEdit2->SetFocus();
  const Variant entidade = Q_Entidade->Active() && !Q_Entidade->IsEmpty()
                               ? Q_Entidade->FieldByName("ID_ENTIDADE")->AsVariant()
                               : Variant(0);
  const Variant escolhido =
      !Q_NotaFiscalProdutor->IsEmpty()
          ? F_PesquisaGlobal5->Open(
                kSqlPesquisaPropriedadeNotas, 1, "", pgWordSearch, 1, 2,
                {{"ID_ORDEM_COMPRA_GADO", Lista().OrdemCompra()}, {"ID_ENTIDADE", entidade}})
          : F_PesquisaGlobal5->Open(kSqlPesquisaPropriedade, 1, "", pgWordSearch, 1, 2,
                                    {{"ID_ENTIDADE", entidade}});
  if (escolhido.IsNull()) return;
  if (!acerto->Editing()) acerto->Edit();
  acerto->FieldByName("ID_PROPRIEDADE_RURAL")->SetValue(escolhido);
  DBEdit2Exit(DBEdit2);
}

// Guards both adding and removing lots: while advances exist, neither is allowed. It reloads them
// first to test what is stored now and, on refusal, turns to their tab so the clerk can delete
// them.
bool TF_ItemFaturamentoDetalheSituacao::SemAdiantamentos() {
  AbreAdiantamentos();
  if (Q_AdiantamentosNotaEntrada->IsEmpty()) return true;
  Aviso("Operação não Permitida!\rPara Prosseguir Exclua os Adiantamentos Lançados neste Acerto.");
  PageControl1->SetActivePage(TabSheet2);
  return false;
}

// Adds a lot and its value to the settlement. It is reached from the button, from DBEdit2Exit when
// one lot is open, and from SpeedButton6Click after a removal. In the last case exclusao is 1 and
// no lot is asked for or linked.
void TF_ItemFaturamentoDetalheSituacao::SpeedButton4Click(TObject*) {
  TF_FaturamentoDetalheSituacao& lista = Lista();
  TQuery* acerto = AcertoItemFaturamentoDetalheSituacao();
  // Resets the flag on every way out, refusals and exceptions included; otherwise the next click
  // on the button would be taken for a removal.
  ScopeExit fim([&lista] { lista.exclusao = 0; });
  if (!SemAdiantamentos()) return;
  double lote = 0;
  const Variant ordem = lista.OrdemCompra();
  if (lista.exclusao == 1) {
    lote = Q_LotesAbatidos->IsEmpty() ? 0 : NumeroCampo(Q_LotesAbatidos, "ID_LOTE_ABATE");
    valor_bruto = subtotal = adiantamento = total_liquido = 0;
  } else if (acerto->State() == dsInsert && Q_ContaLotes->Active() && !Q_ContaLotes->IsEmpty() &&
             NumeroCampo(Q_ContaLotes, "QTDE") == 1) {
    // The only open lot of a new settlement is taken without a search.
    lote = NumeroCampo(Q_ContaLotes, "ID_LOTE_ABATE");
  } else {
    const Variant escolhido = F_PesquisaGlobal5->Open(
        kSqlPesquisaLoteItemFaturamentoDetalheSituacao, 1, "", pgWordSearch, 4, 1,
        {{"ID_ORDEM_COMPRA_GADO", ordem},
         {"ID_PROPRIEDADE_RURAL", acerto->FieldByName("ID_PROPRIEDADE_RURAL")->AsVariant()}});
    // A cancelled search leaves lote at 0, and the method returns below before the row is changed.
    if (!escolhido.IsNull()) lote = escolhido.AsFloat();
  }
  if (Q_LotesAbatidos->IsEmpty() || NumeroCampo(Q_LotesAbatidos, "INTEGRAL") == 0)
    valor_bruto = subtotal = adiantamento = total_liquido = 0;
  if (lote == 0) return;
  lista.NumeroLote = lote;
  Q_CalculaAcerto->Close();
  Q_CalculaAcerto->ParamByName("ID_LOTE_ABATE").SetValue(Variant(lote));
  Q_CalculaAcerto->ParamByName("ADIANTAMENTO").SetValue(Variant(lista.adiantamento));
  Q_CalculaAcerto->ParamByName("CODIGO_EMPRESA").SetValue(lista.Empresa());
  Q_CalculaAcerto->Open();
  Q_Entidade->Close();
  Q_Entidade->ParamByName("CODIGO_ENTIDADE")
      .SetValue(acerto->FieldByName("CODIGO_ENTIDADE")->AsVariant());
  Q_Entidade->Open();
  // Gross and subtotal grow with each lot: a subtotal of 10,000.00 plus a lot of 5,000.00 becomes
  // 15,000.00.
  valor_bruto += NumeroCampo(Q_CalculaAcerto, "Valor Bruto");
  subtotal += NumeroCampo(Q_CalculaAcerto, "Subtotal");
  // Assigned and not added, because the advance is one amount for the whole settlement; the query
  // just hands back the value it was given.
  adiantamento = NumeroCampo(Q_CalculaAcerto, "Adiantamentos");
  // The advance lowers the net only if the order's first advance has DEDUZ_ACERTO_FINAL set.
  // Starting from 0, a lot of 5,000.00 with an advance of 1,000.00 gives 4,000.00 with the flag
  // and 5,000.00 without it.
  if (!Q_Adiantamentos->IsEmpty() && NumeroCampo(Q_Adiantamentos, "DEDUZ_ACERTO_FINAL") != 0)
    total_liquido = total_liquido + NumeroCampo(Q_CalculaAcerto, "Total Liquido") - adiantamento;
  else
    total_liquido += NumeroCampo(Q_CalculaAcerto, "Total Liquido");
  // Must be counted before the new lot is linked further down. A count of 0 then means the first
  // lot, and desconto_pf comes off the net once instead of once per lot.
  Q_ContaLotesAbatidos->Close();
  Q_ContaLotesAbatidos->ParamByName("ID_ACERTO")
      .SetValue(acerto->FieldByName("ID_ACERTO")->AsVariant());
  Q_ContaLotesAbatidos->Open();
  if (NumeroCampo(Q_ContaLotesAbatidos, "quantidade") == 0) total_liquido -= lista.desconto_pf;
  const bool fisica =
      !Q_Entidade->IsEmpty() && Q_Entidade->FieldByName("TIPO_ENTIDADE")->AsString() == "F";
  if (!acerto->Editing()) acerto->Edit();
  auto campo = [acerto](const char* c, double v) { acerto->FieldByName(c)->SetValue(Variant(v)); };
  // For an entity of type "F" the gross field takes the subtotal, for others the net. With a
  // subtotal of 5,000.00, a discount of 50.00 and no advance, "F" stores 5,000.00 gross and
  // 4,950.00 net, the others 4,950.00 in both.
  campo("VALOR_BRUTO", fisica ? subtotal : total_liquido);
  campo("ICMS_ORIGEM", 0);
  campo("ALIQUOTA_FUNRURAL", 0);
  campo("VALOR_FUNRURAL", 0);
  campo("VALOR_ADIANTAMENTO", adiantamento);
  campo("VALOR_LIQUIDO", total_liquido);
  campo("VALOR_DESPESAS", lista.desconto_pf);
  const bool exclusao = lista.exclusao == 1;
  // The values, the lot's flag and its link go in together.
  NaTransacao(*acerto->Database(), [&] {
    // The settlement is posted first because the lot's link inserted below refers to its id.
    GravaAcerto();
    lista.situacao_outroacerto = "A";
    auto precos = AbreQuery(kSqlPrecoLote, {{"id_lote_abate", Variant(lote)}});
    // The lot counts as whole when the settled quantity equals the full one: 40 of 40 sets 1, 25
    // of 40 sets 0, and so does a lot without price rows.
    const bool integral = !precos->IsEmpty() && NumeroCampo(precos.get(), "quantidade") ==
                                                    NumeroCampo(precos.get(), "quantidade_acerto");
    ExecutaSQL(kSqlIntegralItemFaturamentoDetalheSituacao,
               {{"integral", Variant(integral ? 1 : 0)}, {"id_lote_abate", Variant(lote)}});
    // After a removal the lot used is one still linked, and inserting it again would duplicate the
    // link.
    if (!exclusao)
      ExecutaSQL(kSqlInsereLote,
                 {{"ID_ACERTO_LOTE", Variant(ProximoSequencial("VORTA_PEC.SQ_ACERTO_LOTE"))},
                  {"ID_ACERTO", acerto->FieldByName("ID_ACERTO")->AsVariant()},
                  {"ID_LOTE_ABATE", Variant(lote)}});
  });
  // The link was written by direct SQL, so the lots must be read again to show it.
  AtivaQuery();
  AbreFormaPagamento();
}

// Takes the current lot out of the settlement, then has SpeedButton4Click work out the values
// again.
void TF_ItemFaturamentoDetalheSituacao::SpeedButton6Click(TObject*) {
  if (Q_LotesAbatidos->IsEmpty()) return;
  if (!SemAdiantamentos()) return;
  TF_FaturamentoDetalheSituacao& lista = Lista();
  const Variant lote = Q_LotesAbatidos->FieldByName("ID_LOTE_ABATE")->AsVariant();
  // Tells the SpeedButton4Click call at the end to recalculate instead of asking for a lot to add.
  lista.exclusao = 1;
  // The lot search offers a lot marked partial only if a valid settlement holds it. Marking it
  // whole lets it be offered again once no valid settlement does.
  if (NumeroCampo(Q_LotesAbatidos, "INTEGRAL") == 0)
    ExecutaSQL(kSqlLoteInteiro, {{"id_lote_abate", lote}});
  ExecutaSQL(
      kSqlExcluiLote,
      {{"id_acerto", AcertoItemFaturamentoDetalheSituacao()->FieldByName("ID_ACERTO")->AsVariant()},
       {"id_lote_abate", lote}});
  Q_OcorrenciaAcerto->Close();
  Q_OcorrenciaAcerto->Open();
  // Has to come before the recalculation, which takes its lot from this query and would otherwise
  // still find the removed one.
  AtivaQuery();
  SpeedButton4Click(SpeedButton4);
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton1Click(TObject* Sender) {
  TQuery* acerto = AcertoItemFaturamentoDetalheSituacao();
  // A payment refers to the settlement's id, so a settlement still being inserted is saved first
  // and then reopened for editing.
  if (acerto->State() == dsInsert) {
    Grava();
    if (!acerto->Editing()) acerto->Edit();
  }
  F_DetalheAcertoFormaPagamentoSituacao =
      make<TF_DetalheAcertoFormaPagamentoSituacao>(this, "F_DetalheAcertoFormaPagamentoSituacao");
  // Runs on each way out, the early return for an empty list included. It frees the detail form
  // and nulls the pointer that BeforePost tests, then reloads the payments and puts the settlement
  // back into editing.
  ScopeExit libera([this, acerto] {
    F_DetalheAcertoFormaPagamentoSituacao->Free();
    F_DetalheAcertoFormaPagamentoSituacao = nullptr;
    AbreFormaPagamento();
    if (!acerto->Editing() && !acerto->IsEmpty()) acerto->Edit();
  });
  // situacao_pagamento is set before the detail form opens: "N" for a new payment, "A" for a
  // change. With no payments, change and delete do nothing.
  if (Sender == SpeedButton1) {
    situacao_pagamento = "N";
    F_DetalheAcertoFormaPagamentoSituacao->NovoRegistro(Q_FormaPagamento);
  } else if (Sender == SpeedButton5) {
    if (Q_FormaPagamento->IsEmpty()) return;
    situacao_pagamento = "A";
    F_DetalheAcertoFormaPagamentoSituacao->AlteraRegistro(Q_FormaPagamento);
  } else if (!Q_FormaPagamento->IsEmpty()) {
    F_DetalheAcertoFormaPagamentoSituacao->ExcluiRegistro(Q_FormaPagamento, true);
  }
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton3Click(TObject*) {
  // Reads the lots again, so the test below goes by what is stored now; advances are refused until
  // the settlement has a lot.
  AtivaQuery();
  if (Q_LotesAbatidos->IsEmpty()) {
    Aviso("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto.");
    return;
  }
  // Created on first use and then kept, so later clicks reuse the same form. That is why
  // situacao_lote is set before each showing.
  if (!F_FaturamentoDetalheDesconto)
    F_FaturamentoDetalheDesconto =
        make<TF_FaturamentoDetalheDesconto>(this, "F_FaturamentoDetalheDesconto");
  F_FaturamentoDetalheDesconto->situacao_lote = "R";
  F_FaturamentoDetalheDesconto->ShowModal();
  // Advances may have been added in that form, and the grid shows them only after a reload.
  AbreAdiantamentos();
}

// Deletes all advances of the settlement after one confirmation and rebuilds its values from the
// lots, as if no advance had been taken.
void TF_ItemFaturamentoDetalheSituacao::SpeedButton8Click(TObject*) {
  if (Q_AdiantamentosNotaEntrada->IsEmpty()) return;
  if (Application().MessageBox("Confirma a Exclusão dos Adiantamentos deste Acerto?", "Atenção",
                               MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  TF_FaturamentoDetalheSituacao& lista = Lista();
  TQuery* acerto = AcertoItemFaturamentoDetalheSituacao();
  try {
    NaTransacao(*acerto->Database(), [&] {
      if (!acerto->Editing()) acerto->Edit();
      auto q =
          AbreQuery(kSqlBrutoLotes, {{"ID_ACERTO", acerto->FieldByName("ID_ACERTO")->AsVariant()}});
      const double bruto = NumeroCampo(q.get(), "BRUTO");
      // The Funrural share is rounded to cents before use. A gross of 10,000.00 at 1.5% gives
      // 150.00; with 200.00 of ICMS, gross and net both become 10,000.00 - 150.00 + 200.00 =
      // 10,050.00.
      const double funrural = Redonda(2, NumeroCampo(acerto, "ALIQUOTA_FUNRURAL") * bruto / 100);
      const double icms = NumeroCampo(acerto, "ICMS_ORIGEM");
      auto campo = [acerto](const char* c, double v) {
        acerto->FieldByName(c)->SetValue(Variant(v));
      };
      campo("VALOR_BRUTO", icms + bruto - funrural);
      campo("VALOR_ADIANTAMENTO", 0);
      campo("VALOR_LIQUIDO", bruto - funrural + icms);
      campo("VALOR_DESPESAS", 0);
      campo("VALOR_FUNRURAL", funrural);
      campo("ADIANTAMENTO_COMPRA", 0);
      TQuery* a = Q_AdiantamentosNotaEntrada;
      // There is no Next in the loop because deleting a row brings up another one; it ends when
      // the query is empty. The deletions stay pending until ApplyUpdates below.
      for (a->First(); !a->IsEmpty();) a->Delete();
      // The new values are posted and the deletions applied inside the same transaction, so the
      // totals cannot be stored while the advances remain.
      GravaAcerto();
      if (a->UpdatesPending()) a->ApplyUpdates();
      a->CommitUpdates();
    });
    // The list's copies are cleared only once the transaction has succeeded. SpeedButton4Click
    // uses them for the next lot and would otherwise deduct them again.
    lista.desconto_pf = 0;
    lista.adiantamento = 0;
  } catch (...) {
    lista.desconto_pf = NumeroCampo(acerto, "VALOR_DESPESAS");
    lista.adiantamento = NumeroCampo(acerto, "VALOR_ADIANTAMENTO");
    // Drops the pending deletions and reloads, so the grid shows the advances that are still
    // stored.
    Q_AdiantamentosNotaEntrada->CancelUpdates();
    AbreAdiantamentos();
    throw;
  }
  AbreAdiantamentos();
}

// Starts a row on the date column, the first one. Nothing is stored until the row is posted and
// passes Q_OcorrenciaAcertoBeforePost.
void TF_ItemFaturamentoDetalheSituacao::SpeedButton7Click(TObject*) {
  Q_OcorrenciaAcerto->Append();
  DBGrid4->SetFocus();
  DBGrid4->SetSelectedIndex(0);
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton11Click(TObject*) {
  if (Q_OcorrenciaAcerto->IsEmpty()) return;
  Q_OcorrenciaAcerto->Edit();
  DBGrid4->SetFocus();
  // Column 5 is the value, where an edit begins.
  DBGrid4->SetSelectedIndex(5);
}

void TF_ItemFaturamentoDetalheSituacao::SpeedButton10Click(TObject*) {
  if (Q_OcorrenciaAcerto->IsEmpty()) return;
  if (Application().MessageBox("Confirma a exclusão desta Ocorrência?", "Atenção",
                               MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // The AfterDelete hook then writes the deletion together with the settlement row.
  Q_OcorrenciaAcerto->Delete();
}

// Decides whether an occurrence may be stored. Each refusal shows its own warning and raises
// EAbort, which stops the post without a further message.
void TF_ItemFaturamentoDetalheSituacao::Q_OcorrenciaAcertoBeforePost(TDataSet& ds) {
  const std::string data = Trim(ds.FieldByName("DATA")->AsString());
  const std::string codigo = Trim(ds.FieldByName("CODIGO_OCORRENCIA")->AsString());
  const std::string observacao = Trim(ds.FieldByName("OBSERVACAO")->AsString());
  // A row with no date, code or note is dropped without a warning, even if a value was typed.
  // EAbort is still needed after Cancel, to keep the post from going on.
  if (data.empty() && codigo.empty() && observacao.empty()) {
    ds.Cancel();
    throw EAbort();
  }
  if (data.empty()) {
    Aviso("Data da Ocorrência não informada!");
    throw EAbort();
  }
  if (codigo.empty()) {
    Aviso("Código da Ocorrência não informado!");
    throw EAbort();
  }
  if (observacao.empty()) {
    Aviso("Observação da Ocorrência não informada!");
    throw EAbort();
  }
  // Looked up again because the row can be posted without leaving the code cell, in which case the
  // grid's own check has not run.
  auto q = AbreQuery(kSqlCatalogo,
                     {{"CODIGO_OCORRENCIA", ds.FieldByName("CODIGO_OCORRENCIA")->AsVariant()}});
  if (q->IsEmpty()) {
    Aviso("Código da Ocorrência não cadastrado!");
    throw EAbort();
  }
  ds.FieldByName("DESCRICAO")->SetValue(q->FieldByName("DESCRICAO")->AsVariant());
  ds.FieldByName("TIPO")->SetValue(q->FieldByName("TIPO")->AsVariant());
  ds.FieldByName("DESCRICAO_TIPO")->SetValue(q->FieldByName("Descricao_Tipo")->AsVariant());
  auto saldo = AbreQuery(
      kSqlSaldoOutras,
      {{"ID_ACERTO", AcertoItemFaturamentoDetalheSituacao()->FieldByName("ID_ACERTO")->AsVariant()},
       {"ID_OCORRENCIA_ACERTO", ds.FieldByName("ID_OCORRENCIA_ACERTO")->AsVariant()}});
  const double valor = NumeroCampo(&ds, "VALOR");
  // The effect is positive for type "C" and negative for any other type.
  const double efeito = q->FieldByName("TIPO")->AsString() == "C" ? valor : -valor;
  const double balanco = NumeroCampo(saldo.get(), "SALDO") + efeito;
  // Refuses the row when the occurrences as a whole are a debit larger than the net value. With a
  // net of 100.00 and other credits of 20.00, a debit of 120.00 leaves 0.00 and passes, while
  // 150.00 leaves -30.00 and is refused. Comparing in cents keeps binary rounding from refusing an
  // exact zero.
  if (Centavos(balanco) < 0 &&
      Centavos(balanco + NumeroCampo(AcertoItemFaturamentoDetalheSituacao(), "VALOR_LIQUIDO")) <
          0) {
    Aviso(
        "O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que zero!");
    throw EAbort();
  }
}

}  // namespace vorta
