// "Títulos Liquidados": the settlements recorded in a period, one line per
// one-title settlement and per bank movement, with their titles below;
// cancelling a settlement gives its titles back to the open ones.
#include <string>
#include <utility>
#include <vector>

#include "finance/recebimento/SituacaoTitulos.h"
#include "finance/recebimento/U_RRelatorioNotaPromissoria.h"
#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "finance/recebimento/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Settlements of types the user may use, of the companies chosen; a
// conversion's one-title rows are its own and not listed here.
constexpr const char* kSqlBaixa = R"sql(
SELECT V.*, SUM( V.VALOR ) OVER() VALOR_TOTAL, COUNT( 1 )     OVER() QUANTIDADE_TOTAL
  FROM (SELECT DISTINCT RECEBIMENTO_FATURA.DATA DATA, 'T I T' ESPECIE,
               TITULO_RECEBER.NUMERO_TITULO DOCUMENTO, RECEBIMENTO_FATURA.VALOR_LIQUIDO VALOR,
               RECEBIMENTO_FATURA.SEQUENCIAL_RECEBIMENTO_FATURA SEQUENCIAL_RECEBIMENTO_FATURA,
               TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER TITULO, 0 MOVIMENTO_BANCARIO, 0 CHEQUE_PRE,
               TIPO_BAIXA.DESCRICAO DESCRICAO_HISTORICO, TIPO_BAIXA.CODIGO_TIPO_BAIXA CODIGO_TIPO_BAIXA
          FROM VORTA_FIN.RECEBIMENTO_FATURA RECEBIMENTO_FATURA, VORTA_FIN.TITULO_RECEBER TITULO_RECEBER,
               VORTA_FIN.TIPO_BAIXA TIPO_BAIXA
         WHERE TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = RECEBIMENTO_FATURA.SEQUENCIAL_TITULO_RECEBER
           AND TIPO_BAIXA.CODIGO_TIPO_BAIXA = RECEBIMENTO_FATURA.CODIGO_TIPO_BAIXA
           AND TIPO_BAIXA.RECEBER = 1
           AND TIPO_BAIXA.TIPO <> 'V'
           AND vorta_fin.pkg_tipo_baixa.permissao_usuario(TIPO_BAIXA.codigo_tipo_baixa) = 1
           AND TRUNC(TITULO_RECEBER.CODIGO_EMPRESA) = decode(:EMPRESA, 0, TITULO_RECEBER.CODIGO_EMPRESA, :EMPRESA)
           AND TRUNC(TITULO_RECEBER.CODIGO_EMPRESA_LOCAL) = :LOCAL
           AND RECEBIMENTO_FATURA.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL
        UNION
        SELECT DISTINCT TRUNC(MOVIMENTO_BANCARIO.DATA) DATA,
               MOVIMENTO_BANCARIO.CODIGO_ESPECIE_MOVIMENTO ESPECIE, MOVIMENTO_BANCARIO.DOCUMENTO DOCUMENTO,
               MOVIMENTO_BANCARIO.VALOR VALOR, 0 SEQUENCIAL_RECEBIMENTO_FATURA, 0 TITULO,
               MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO MOVIMENTO_BANCARIO, 0 CHEQUE_PRE,
               HISTORICO_BANCARIO.DESCRICAO DESCRICAO_HISTORICO, TIPO_BAIXA.CODIGO_TIPO_BAIXA CODIGO_TIPO_BAIXA
          FROM VORTA_FIN.RECEBIMENTO_TITULO RECEBIMENTO_TITULO,
               VORTA_FIN.MOVIMENTO_BANCARIO MOVIMENTO_BANCARIO, VORTA_FIN.TITULO_RECEBER TITULO_RECEBER,
               VORTA_FIN.TIPO_BAIXA TIPO_BAIXA, VORTA_FIN.HISTORICO_BANCARIO HISTORICO_BANCARIO
         WHERE MOVIMENTO_BANCARIO.SEQUENCIAL_MOVIMENTO_BANCARIO = RECEBIMENTO_TITULO.SEQUENCIAL_MOVIMENTO_BANCARIO
           AND TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = RECEBIMENTO_TITULO.SEQUENCIAL_TITULO_RECEBER
           AND TIPO_BAIXA.CODIGO_TIPO_BAIXA = RECEBIMENTO_TITULO.CODIGO_TIPO_BAIXA
           AND HISTORICO_BANCARIO.CODIGO_HISTORICO_BANCARIO(+) = MOVIMENTO_BANCARIO.CODIGO_HISTORICO
           AND TIPO_BAIXA.RECEBER = 1
           AND vorta_fin.pkg_tipo_baixa.permissao_usuario(TIPO_BAIXA.codigo_tipo_baixa) = 1
           AND TRUNC(TITULO_RECEBER.CODIGO_EMPRESA) = decode(:EMPRESA, 0, TITULO_RECEBER.CODIGO_EMPRESA, :EMPRESA)
           AND TRUNC(TITULO_RECEBER.CODIGO_EMPRESA_LOCAL) = :LOCAL
           AND RECEBIMENTO_TITULO.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND (TITULO_RECEBER.VALOR_RECEBIDO <> 0 OR TITULO_RECEBER.VALOR_RECEBIDO IS NOT NULL)
        UNION
        SELECT DISTINCT TRUNC(CHEQUE_PRE.DATA) DATA, 'P R E' ESPECIE,
               TO_CHAR(CHEQUE_PRE.NUMERO_CHEQUE) DOCUMENTO, CHEQUE_PRE.VALOR VALOR,
               0 SEQUENCIAL_RECEBIMENTO_FATURA, 0 TITULO, 0 MOVIMENTO_BANCARIO,
               CHEQUE_PRE.SEQUENCIAL_CHEQUE_PRE CHEQUE_PRE, TIPO_BAIXA.DESCRICAO DESCRICAO_HISTORICO,
               TIPO_BAIXA.CODIGO_TIPO_BAIXA CODIGO_TIPO_BAIXA
          FROM VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE RECEBIMENTO_TITULO_CHEQUE,
               VORTA_FIN.LINK_RECEBIMENTO_CHEQUE LINK_RECEBIMENTO_CHEQUE,
               VORTA_FIN.CHEQUE_PRE CHEQUE_PRE, VORTA_FIN.TITULO_RECEBER TITULO_RECEBER,
               VORTA_FIN.TIPO_BAIXA TIPO_BAIXA
         WHERE LINK_RECEBIMENTO_CHEQUE.ID_RECEBIMENTO_TITULO_CHEQUE = RECEBIMENTO_TITULO_CHEQUE.ID_RECEBIMENTO_TITULO_CHEQUE
           AND CHEQUE_PRE.SEQUENCIAL_CHEQUE_PRE = LINK_RECEBIMENTO_CHEQUE.SEQUENCIAL_CHEQUE_PRE
           AND TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = RECEBIMENTO_TITULO_CHEQUE.SEQUENCIAL_TITULO_RECEBER
           AND TIPO_BAIXA.CODIGO_TIPO_BAIXA = RECEBIMENTO_TITULO_CHEQUE.CODIGO_TIPO_BAIXA
           AND TIPO_BAIXA.RECEBER = 1
           AND vorta_fin.pkg_tipo_baixa.permissao_usuario(TIPO_BAIXA.codigo_tipo_baixa) = 1
           AND TRUNC(TITULO_RECEBER.CODIGO_EMPRESA) = decode(:EMPRESA, 0, TITULO_RECEBER.CODIGO_EMPRESA, :EMPRESA)
           AND TRUNC(TITULO_RECEBER.CODIGO_EMPRESA_LOCAL) = :LOCAL
           AND RECEBIMENTO_TITULO_CHEQUE.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL
           AND (TITULO_RECEBER.VALOR_RECEBIDO <> 0 OR TITULO_RECEBER.VALOR_RECEBIDO IS NOT NULL)
        UNION
        SELECT DISTINCT C.DATA DATA, 'CONV.' ESPECIE, TO_CHAR(C.SEQUENCIAL_CONVERSAO) DOCUMENTO,
               (SELECT SUM(D.VALOR)
                  FROM VORTA_FIN.ITEM_CONVERSAO_RECEBER ID, VORTA_FIN.TITULO_RECEBER D
                 WHERE ID.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO
                   AND D.SEQUENCIAL_TITULO_RECEBER = ID.SEQUENCIAL_TITULO_DESTINO) VALOR,
               C.SEQUENCIAL_CONVERSAO SEQUENCIAL_RECEBIMENTO_FATURA, 0 TITULO, 0 MOVIMENTO_BANCARIO,
               0 CHEQUE_PRE, 'CONVERSÃO DE TÍTULOS' DESCRICAO_HISTORICO,
               TIPO_BAIXA.CODIGO_TIPO_BAIXA CODIGO_TIPO_BAIXA
          FROM VORTA_FIN.CONVERSAO_TITULO_RECEBER C, VORTA_FIN.ITEM_CONVERSAO_RECEBER I,
               VORTA_FIN.RECEBIMENTO_FATURA RECEBIMENTO_FATURA, VORTA_FIN.TITULO_RECEBER TITULO_RECEBER,
               VORTA_FIN.TIPO_BAIXA TIPO_BAIXA
         WHERE I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO
           AND RECEBIMENTO_FATURA.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM
           AND TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM
           AND TIPO_BAIXA.CODIGO_TIPO_BAIXA = RECEBIMENTO_FATURA.CODIGO_TIPO_BAIXA
           AND TIPO_BAIXA.TIPO = 'V'
           AND TIPO_BAIXA.RECEBER = 1
           AND vorta_fin.pkg_tipo_baixa.permissao_usuario(TIPO_BAIXA.codigo_tipo_baixa) = 1
           AND TRUNC(TITULO_RECEBER.CODIGO_EMPRESA) = decode(:EMPRESA, 0, TITULO_RECEBER.CODIGO_EMPRESA, :EMPRESA)
           AND TRUNC(TITULO_RECEBER.CODIGO_EMPRESA_LOCAL) = :LOCAL
           AND C.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL) V
 WHERE CODIGO_TIPO_BAIXA = DECODE(:TIPO_BAIXA,0,CODIGO_TIPO_BAIXA,:TIPO_BAIXA)
 ORDER BY DATA
)sql";

// The four detail queries return the same column names for the fields DBGrid2 shows, so one grid
// can show whichever is open; a column renamed in one must be renamed in the others. Each increase
// and discount passes through its own NVL, so 10 and NULL give 10 rather than NULL. Oracle reads
// position 0 in SUBSTR as 1, which keeps the first 40 characters. The settlement's key is selected
// because b_modificaClick takes it from the row.
constexpr const char* kSqlRecebimentoFaturaLiquidados = R"sql(
SELECT NVL(ESPECIE_TITULO.CODIGO_ESPECIE, TITULO_RECEBER.CODIGO_ESPECIE) CODIGO_ESPECIE,
       TITULO_RECEBER.NUMERO_TITULO, TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER,
       TITULO_RECEBER.CODIGO_CLIENTE,
       SUBSTR(VORTA_FIN.DESCRICAO_TITULO_RECEBER(TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER),0,40) DESCRICAO,
       RECEBIMENTO_FATURA.VALOR_BRUTO,
       NVL(RECEBIMENTO_FATURA.ACRESCIMO1, 0) + NVL(RECEBIMENTO_FATURA.ACRESCIMO2, 0) ACRESCIMOS,
       NVL(RECEBIMENTO_FATURA.DESCONTO1, 0) + NVL(RECEBIMENTO_FATURA.DESCONTO2, 0) DESCONTOS,
       RECEBIMENTO_FATURA.VALOR_LIQUIDO, RECEBIMENTO_FATURA.SEQUENCIAL_RECEBIMENTO_FATURA
  FROM VORTA_FIN.RECEBIMENTO_FATURA RECEBIMENTO_FATURA, VORTA_FIN.TITULO_RECEBER TITULO_RECEBER,
       VORTA_FIN.ESPECIE_TITULO ESPECIE_TITULO
 WHERE TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = RECEBIMENTO_FATURA.SEQUENCIAL_TITULO_RECEBER
   AND ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO(+) = TITULO_RECEBER.SEQUENCIAL_ESPECIE_TITULO
   AND (RECEBIMENTO_FATURA.SEQUENCIAL_RECEBIMENTO_FATURA = :SEQUENCIAL_RECEBIMENTO_FATURA)
 ORDER BY 1, 2
)sql";

// Titles settled through one bank movement, of which there can be several.
// SEQUENCIAL_MOVIMENTO_BANCARIO is not shown in the grid, but SpeedButton2Click and
// b_modificaClick read it from the row together with the title, so it must stay in the select
// list.
constexpr const char* kSqlRecebimento = R"sql(
SELECT NVL(ESPECIE_TITULO.CODIGO_ESPECIE, TITULO_RECEBER.CODIGO_ESPECIE) CODIGO_ESPECIE,
       TITULO_RECEBER.NUMERO_TITULO, TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER,
       TITULO_RECEBER.CODIGO_CLIENTE,
       SUBSTR(VORTA_FIN.DESCRICAO_TITULO_RECEBER(TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER),0,40) DESCRICAO,
       RECEBIMENTO_TITULO.VALOR_BRUTO,
       NVL(RECEBIMENTO_TITULO.ACRESCIMO1, 0) + NVL(RECEBIMENTO_TITULO.ACRESCIMO2, 0) ACRESCIMOS,
       NVL(RECEBIMENTO_TITULO.DESCONTO1, 0) + NVL(RECEBIMENTO_TITULO.DESCONTO2, 0) DESCONTOS,
       RECEBIMENTO_TITULO.VALOR_LIQUIDO, RECEBIMENTO_TITULO.SEQUENCIAL_MOVIMENTO_BANCARIO
  FROM VORTA_FIN.RECEBIMENTO_TITULO RECEBIMENTO_TITULO, VORTA_FIN.TITULO_RECEBER TITULO_RECEBER,
       VORTA_FIN.ESPECIE_TITULO ESPECIE_TITULO
 WHERE TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = RECEBIMENTO_TITULO.SEQUENCIAL_TITULO_RECEBER
   AND ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO(+) = TITULO_RECEBER.SEQUENCIAL_ESPECIE_TITULO
   AND (RECEBIMENTO_TITULO.SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO_BANCARIO)
 ORDER BY 1, 2
)sql";

// Titles paid with one pre-dated cheque, reached through the link table because the settlement row
// does not carry the cheque's number here. ID_RECEBIMENTO_TITULO_CHEQUE is the key b_modificaClick
// needs to find the same row again.
constexpr const char* kSqlRecebimentoTituloCheque = R"sql(
SELECT NVL(ESPECIE_TITULO.CODIGO_ESPECIE, TITULO_RECEBER.CODIGO_ESPECIE) CODIGO_ESPECIE,
       TITULO_RECEBER.NUMERO_TITULO, TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER,
       TITULO_RECEBER.CODIGO_CLIENTE,
       SUBSTR(VORTA_FIN.DESCRICAO_TITULO_RECEBER(TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER),0,40) DESCRICAO,
       RECEBIMENTO_TITULO_CHEQUE.VALOR_BRUTO,
       NVL(RECEBIMENTO_TITULO_CHEQUE.ACRESCIMO1, 0) + NVL(RECEBIMENTO_TITULO_CHEQUE.ACRESCIMO2, 0) ACRESCIMOS,
       NVL(RECEBIMENTO_TITULO_CHEQUE.DESCONTO1, 0) + NVL(RECEBIMENTO_TITULO_CHEQUE.DESCONTO2, 0) DESCONTOS,
       RECEBIMENTO_TITULO_CHEQUE.VALOR_LIQUIDO, RECEBIMENTO_TITULO_CHEQUE.ID_RECEBIMENTO_TITULO_CHEQUE
  FROM VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE RECEBIMENTO_TITULO_CHEQUE,
       VORTA_FIN.LINK_RECEBIMENTO_CHEQUE LINK_RECEBIMENTO_CHEQUE,
       VORTA_FIN.TITULO_RECEBER TITULO_RECEBER, VORTA_FIN.ESPECIE_TITULO ESPECIE_TITULO
 WHERE LINK_RECEBIMENTO_CHEQUE.ID_RECEBIMENTO_TITULO_CHEQUE = RECEBIMENTO_TITULO_CHEQUE.ID_RECEBIMENTO_TITULO_CHEQUE
   AND TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = RECEBIMENTO_TITULO_CHEQUE.SEQUENCIAL_TITULO_RECEBER
   AND ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO(+) = TITULO_RECEBER.SEQUENCIAL_ESPECIE_TITULO
   AND (LINK_RECEBIMENTO_CHEQUE.SEQUENCIAL_CHEQUE_PRE = :CHEQUE_PRE)
 ORDER BY 1, 2
)sql";

// Shows the old titles of a conversion with their settlement amounts, not the new titles it
// produced. No settlement key is selected, as b_modificaClick turns this query away and nothing
// else asks it for one.
constexpr const char* kSqlRecebimentoConversao = R"sql(
SELECT NVL(ESPECIE_TITULO.CODIGO_ESPECIE, TITULO_RECEBER.CODIGO_ESPECIE) CODIGO_ESPECIE,
       TITULO_RECEBER.NUMERO_TITULO, TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER,
       TITULO_RECEBER.CODIGO_CLIENTE,
       SUBSTR(VORTA_FIN.DESCRICAO_TITULO_RECEBER(TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER),0,40) DESCRICAO,
       RECEBIMENTO_FATURA.VALOR_BRUTO,
       NVL(RECEBIMENTO_FATURA.ACRESCIMO1, 0) + NVL(RECEBIMENTO_FATURA.ACRESCIMO2, 0) ACRESCIMOS,
       NVL(RECEBIMENTO_FATURA.DESCONTO1, 0) + NVL(RECEBIMENTO_FATURA.DESCONTO2, 0) DESCONTOS,
       RECEBIMENTO_FATURA.VALOR_LIQUIDO
  FROM VORTA_FIN.ITEM_CONVERSAO_RECEBER ITEM_CONVERSAO_RECEBER,
       VORTA_FIN.RECEBIMENTO_FATURA RECEBIMENTO_FATURA, VORTA_FIN.TITULO_RECEBER TITULO_RECEBER,
       VORTA_FIN.ESPECIE_TITULO ESPECIE_TITULO
 WHERE RECEBIMENTO_FATURA.SEQUENCIAL_TITULO_RECEBER = ITEM_CONVERSAO_RECEBER.SEQUENCIAL_TITULO_ORIGEM
   AND TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = ITEM_CONVERSAO_RECEBER.SEQUENCIAL_TITULO_ORIGEM
   AND ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO(+) = TITULO_RECEBER.SEQUENCIAL_ESPECIE_TITULO
   AND ITEM_CONVERSAO_RECEBER.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO
 ORDER BY 1, 2
)sql";

// The cheque is removed by the database package, inside an anonymous block. Its titles have to be
// read with kSqlTitulosDoCheque first, since that query finds them through the link to the cheque
// being removed.
constexpr const char* kSqlExcluiCheque = R"sql(
BEGIN
vorta_fin.pkg_cheque_pre.excluir(:sequencial_cheque_pre);
END;
)sql";

// Titles whose situation must be refreshed after the cheque is removed; run it before
// kSqlExcluiCheque, while the link rows can still be counted on.
constexpr const char* kSqlTitulosDoCheque = R"sql(
SELECT R.SEQUENCIAL_TITULO_RECEBER
  FROM VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE R, VORTA_FIN.LINK_RECEBIMENTO_CHEQUE L
 WHERE L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE
   AND L.SEQUENCIAL_CHEQUE_PRE = :sequencial_cheque_pre
)sql";

// Items go before their header, so no item is left pointing to a conversion that is gone. Both
// deletes take the same named parameter, which is given once. The items are what ties the
// conversion to its titles, so b_cancelarClick collects both title lists before running this
// block.
constexpr const char* kSqlExcluiConversao = R"sql(
BEGIN
 delete from vorta_fin.item_conversao_receber i
  where i.sequencial_conversao = :sequencial_conversao;
 delete from vorta_fin.conversao_titulo_receber c
  where c.sequencial_conversao = :sequencial_conversao;
END;
)sql";

// Both sides of the conversion in one read: the origin titles get their debt back, the destination
// titles are deleted. Either column may come back null, and the reader tests them separately.
constexpr const char* kSqlItensConversao = R"sql(
SELECT SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO FROM VORTA_FIN.ITEM_CONVERSAO_RECEBER
 WHERE SEQUENCIAL_CONVERSAO = :sequencial_conversao
)sql";

// Destination titles only, under the alias "sequencial" that B_ImprimeClick reads when it builds
// the list of promissory notes.
constexpr const char* kSqlTitulosNovosConversao = R"sql(
select i.sequencial_titulo_destino sequencial from vorta_fin.item_conversao_receber i 
 where i.sequencial_conversao = :sequencial_conversao 
)sql";

// A converted title's settlement by the conversion goes with it.
constexpr const char* kSqlExcluiBaixaConversao = R"sql(
DELETE FROM VORTA_FIN.RECEBIMENTO_FATURA
 WHERE SEQUENCIAL_TITULO_RECEBER = :titulo
   AND CODIGO_TIPO_BAIXA IN (SELECT CODIGO_TIPO_BAIXA FROM VORTA_FIN.TIPO_BAIXA WHERE TIPO = 'V')
)sql";

// A new title of a conversion that has been received, wholly or in part (a
// settlement of its own, or a later conversion of it): undoing the
// conversion would open the old debt again beside the new one.
constexpr const char* kSqlTitulosNovosRecebidos = R"sql(
SELECT T.NUMERO_TITULO
  FROM VORTA_FIN.ITEM_CONVERSAO_RECEBER I, VORTA_FIN.TITULO_RECEBER T
 WHERE I.SEQUENCIAL_CONVERSAO = :sequencial_conversao
   AND T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO
   AND (NVL(T.VALOR_RECEBIDO, 0) <> 0
        OR EXISTS (SELECT 1 FROM VORTA_FIN.RECEBIMENTO_FATURA F
                    WHERE F.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
        OR EXISTS (SELECT 1 FROM VORTA_FIN.RECEBIMENTO_TITULO B
                    WHERE B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
        OR EXISTS (SELECT 1 FROM VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE Q
                    WHERE Q.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER))
 ORDER BY T.NUMERO_TITULO
)sql";

// The new titles of an undone conversion go too; one already received
// refuses the cancellation before this, so the guard below only keeps a
// received title whatever reaches it.
constexpr const char* kSqlExcluiTituloNovo = R"sql(
DELETE FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :titulo
   AND NVL(VALOR_RECEBIDO, 0) = 0
)sql";

// A recorded settlement row read as a work row, so the title-values detail
// changes its accounts; the table named WORK_RECEBIMENTO is the settlement's.
constexpr const char* kSqlLinhaFatura = R"sql(
SELECT WORK_RECEBIMENTO.*,
       NVL(ESPECIE_TITULO.CODIGO_ESPECIE, TITULO_RECEBER.CODIGO_ESPECIE) CODIGO_ESPECIE,
       TITULO_RECEBER.CODIGO_CLIENTE, TITULO_RECEBER.CODIGO_EMPENHO,
       TITULO_RECEBER.CODIGO_EMPRESA, TITULO_RECEBER.NUMERO_TITULO,
       TITULO_RECEBER.DATA_VENCIMENTO, TITULO_RECEBER.DATA_DESCONTO, TITULO_RECEBER.DESCONTO,
       TITULO_RECEBER.VALOR, TITULO_RECEBER.CODIGO_REPRESENTANTE,
       CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,
       VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,
       NVL(WORK_RECEBIMENTO.ACRESCIMO1 + WORK_RECEBIMENTO.ACRESCIMO2,0) ACRESCIMOS,
       NVL(WORK_RECEBIMENTO.DESCONTO1 + WORK_RECEBIMENTO.DESCONTO2,0) DESCONTOS
  FROM VORTA_FIN.RECEBIMENTO_FATURA WORK_RECEBIMENTO, VORTA_FIN.TITULO_RECEBER TITULO_RECEBER,
       VORTA_FIN.ESPECIE_TITULO ESPECIE_TITULO,
       VORTA_FIS.CONTA_CONTABIL CA1, VORTA_FIS.CONTA_CONTABIL CA2,
       VORTA_FIS.CONTA_CONTABIL CD1, VORTA_FIS.CONTA_CONTABIL CD2
 WHERE TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER
   AND ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO(+) = TITULO_RECEBER.SEQUENCIAL_ESPECIE_TITULO
   AND CA1.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_ACRESCIMO1
   AND CA2.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_ACRESCIMO2
   AND CD1.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_DESCONTO1
   AND CD2.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_DESCONTO2
   AND WORK_RECEBIMENTO.SEQUENCIAL_RECEBIMENTO_FATURA = :SEQUENCIAL_RECEBIMENTO_FATURA 
)sql";

// Same shape as kSqlLinhaFatura, for a title settled through a bank movement. A movement can hold
// several titles, so it takes both the movement and the title to pick one row. OBSERVACAO is
// selected as NULL so the result has a field of that name. The account joins are outer ones: a
// settlement with no increase or discount account must still return its row.
constexpr const char* kSqlLinhaTitulo = R"sql(
SELECT WORK_RECEBIMENTO.*, NULL OBSERVACAO,
       NVL(ESPECIE_TITULO.CODIGO_ESPECIE, TITULO_RECEBER.CODIGO_ESPECIE) CODIGO_ESPECIE,
       TITULO_RECEBER.CODIGO_CLIENTE, TITULO_RECEBER.CODIGO_EMPENHO,
       TITULO_RECEBER.CODIGO_EMPRESA, TITULO_RECEBER.NUMERO_TITULO,
       TITULO_RECEBER.DATA_VENCIMENTO, TITULO_RECEBER.DATA_DESCONTO, TITULO_RECEBER.DESCONTO,
       TITULO_RECEBER.VALOR, TITULO_RECEBER.CODIGO_REPRESENTANTE,
       CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,
       VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,
       NVL(WORK_RECEBIMENTO.ACRESCIMO1 + WORK_RECEBIMENTO.ACRESCIMO2,0) ACRESCIMOS,
       NVL(WORK_RECEBIMENTO.DESCONTO1 + WORK_RECEBIMENTO.DESCONTO2,0) DESCONTOS
  FROM VORTA_FIN.RECEBIMENTO_TITULO WORK_RECEBIMENTO, VORTA_FIN.TITULO_RECEBER TITULO_RECEBER,
       VORTA_FIN.ESPECIE_TITULO ESPECIE_TITULO,
       VORTA_FIS.CONTA_CONTABIL CA1, VORTA_FIS.CONTA_CONTABIL CA2,
       VORTA_FIS.CONTA_CONTABIL CD1, VORTA_FIS.CONTA_CONTABIL CD2
 WHERE TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER
   AND ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO(+) = TITULO_RECEBER.SEQUENCIAL_ESPECIE_TITULO
   AND CA1.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_ACRESCIMO1
   AND CA2.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_ACRESCIMO2
   AND CD1.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_DESCONTO1
   AND CD2.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_DESCONTO2
   AND WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO
   AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

// Same shape again for a title paid by cheque, where ID_RECEBIMENTO_TITULO_CHEQUE alone picks the
// row. The alias WORK_RECEBIMENTO is kept in the three row queries, and their title and account
// columns carry the same names, so the detail form can work on any of them.
constexpr const char* kSqlLinhaCheque = R"sql(
SELECT WORK_RECEBIMENTO.*, NULL OBSERVACAO,
       NVL(ESPECIE_TITULO.CODIGO_ESPECIE, TITULO_RECEBER.CODIGO_ESPECIE) CODIGO_ESPECIE,
       TITULO_RECEBER.CODIGO_CLIENTE, TITULO_RECEBER.CODIGO_EMPENHO,
       TITULO_RECEBER.CODIGO_EMPRESA, TITULO_RECEBER.NUMERO_TITULO,
       TITULO_RECEBER.DATA_VENCIMENTO, TITULO_RECEBER.DATA_DESCONTO, TITULO_RECEBER.DESCONTO,
       TITULO_RECEBER.VALOR, TITULO_RECEBER.CODIGO_REPRESENTANTE,
       CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,
       VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,
       NVL(WORK_RECEBIMENTO.ACRESCIMO1 + WORK_RECEBIMENTO.ACRESCIMO2,0) ACRESCIMOS,
       NVL(WORK_RECEBIMENTO.DESCONTO1 + WORK_RECEBIMENTO.DESCONTO2,0) DESCONTOS
  FROM VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE WORK_RECEBIMENTO, VORTA_FIN.TITULO_RECEBER TITULO_RECEBER,
       VORTA_FIN.ESPECIE_TITULO ESPECIE_TITULO,
       VORTA_FIS.CONTA_CONTABIL CA1, VORTA_FIS.CONTA_CONTABIL CA2,
       VORTA_FIS.CONTA_CONTABIL CD1, VORTA_FIS.CONTA_CONTABIL CD2
 WHERE TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER
   AND ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO(+) = TITULO_RECEBER.SEQUENCIAL_ESPECIE_TITULO
   AND CA1.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_ACRESCIMO1
   AND CA2.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_ACRESCIMO2
   AND CD1.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_DESCONTO1
   AND CD2.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_DESCONTO2
   AND WORK_RECEBIMENTO.ID_RECEBIMENTO_TITULO_CHEQUE = :ID_RECEBIMENTO_TITULO_CHEQUE 
)sql";

// Writes the four account columns and nothing else, which is what keeps the amounts of a recorded
// settlement unchanged whatever the row in memory holds. The OLD_ prefix asks the update component
// for the key as it was when the row was read, so the WHERE still finds the row.
constexpr const char* kSqlAlteraContasFatura = R"sql(
update VORTA_FIN.RECEBIMENTO_FATURA
   set CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,
       CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2
 where SEQUENCIAL_RECEBIMENTO_FATURA = :OLD_SEQUENCIAL_RECEBIMENTO_FATURA
)sql";

// Both keys are needed: with the movement alone, the accounts chosen for one title would be
// written to the other titles of the same movement.
constexpr const char* kSqlAlteraContasTitulo = R"sql(
update VORTA_FIN.RECEBIMENTO_TITULO
   set CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,
       CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2
 where SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO
   and SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER
)sql";

// The cheque counterpart, found by the settlement's own id and not by the cheque, since one cheque
// may cover several titles.
constexpr const char* kSqlAlteraContasCheque = R"sql(
update VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE
   set CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,
       CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2
 where ID_RECEBIMENTO_TITULO_CHEQUE = :OLD_ID_RECEBIMENTO_TITULO_CHEQUE
)sql";

// The added row with code 0 is the "no filter" choice: kSqlBaixa compares the type with itself
// when it receives 0. ORDER BY 1 sorts by code, which puts 0 ahead of positive codes. The
// permission function is the one kSqlBaixa uses, so the user is not offered a type whose
// settlements the list would hide. Type 'V' is included so conversions can be picked on their own.
constexpr const char* kSqlTipoBaixaLiquidados = R"sql(
SELECT 0 codigo_tipo_baixa, '<Todos>' descricao FROM DUAL
UNION ALL
SELECT codigo_tipo_baixa, descricao
  FROM VORTA_FIN.TIPO_BAIXA
 WHERE RECEBER = 1
   AND TIPO IN ('C', 'B', 'N', 'D', 'F', 'V')
   AND vorta_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1
 ORDER BY 1
)sql";

// An aggregate without GROUP BY returns one row even when nothing matches: COUNT is then 0 and SUM
// is NULL. That is why SpeedButton2Click decides on CONTADOR and reads VALOR only when titles
// remain.
constexpr const char* kSqlSomaLiquido = R"sql(
SELECT COUNT(*) CONTADOR,
SUM(VALOR_LIQUIDO) VALOR
  FROM VORTA_FIN.RECEBIMENTO_TITULO
 WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario
)sql";

// Removes one one-title settlement by its own key; other settlements of the same title stay. The
// caller refreshes the title's situation afterwards.
constexpr const char* kSqlExcluiFatura = R"sql(
delete from vorta_fin.recebimento_fatura
 where sequencial_recebimento_fatura = :sequencial_recebimento_fatura
)sql";

// Must run before kSqlExcluiRecebimentos, which deletes the very rows this reads.
constexpr const char* kSqlTitulosDoMovimento = R"sql(
SELECT SEQUENCIAL_TITULO_RECEBER FROM VORTA_FIN.RECEBIMENTO_TITULO
 WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :sequencial_movimento_bancario
)sql";

// Takes the whole movement's settlements away at once; kSqlExcluiTituloMovimento is the one for a
// single title.
constexpr const char* kSqlExcluiRecebimentos = R"sql(
delete from vorta_fin.recebimento_titulo
 where sequencial_movimento_bancario = :sequencial_movimento_bancario
)sql";

// Run only after the movement's settlement rows are gone, either deleted together by
// b_cancelarClick or one by one until SpeedButton2Click finds none left.
constexpr const char* kSqlExcluiMovimento = R"sql(
delete from vorta_fin.movimento_bancario
 where sequencial_movimento_bancario = :sequencial_movimento_bancario
)sql";

// Removes one title from a movement and leaves the others settled; the movement's value must then
// be brought in line with kSqlValorMovimento, or the movement deleted if this was its last title.
constexpr const char* kSqlExcluiTituloMovimento = R"sql(
DELETE FROM VORTA_FIN.RECEBIMENTO_TITULO RT
WHERE RT.SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario
AND RT.SEQUENCIAL_TITULO_RECEBER = :titulo
)sql";

// Sets the movement to the net total of the titles still in it, so the bank record agrees with its
// settlements. With titles of 100 and 200, cancelling the first leaves VALOR at 200.
constexpr const char* kSqlValorMovimento = R"sql(
UPDATE VORTA_FIN.MOVIMENTO_BANCARIO
SET VALOR=:valor
WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario
)sql";

// Reads a field of the row the dataset stands on at the moment of the call and returns it by
// value. The dataset must be open; callers that go on to close or reopen it take what they need
// first.
Variant Campo(TDataSet* d, const char* nome) { return d->FieldByName(nome)->Value(); }

}  // namespace

// Builds the settled-titles page and wires its events, but leaves opening the queries to
// PageControl1Change and SpeedButton1Click. Creation order matters: a control needs its parent, a
// data source its query and a grid its data source, so each is made after what it refers to. The
// handlers capture the form itself, so they work with its members as they are when the event
// fires.
void TF_Recebimento_Titulo::CriaLiquidados() {
  TabSheet2 = Pagina(this, "TabSheet2", PageControl1, "Títulos Liquidados");
  DateEdit3 = make<TcxDateEdit>(this, "DateEdit3", TabSheet2);
  RotuloDe(this, "Label_Periodo", DateEdit3, "Período");
  DateEdit4 = make<TcxDateEdit>(this, "DateEdit4", TabSheet2);
  Q_Tipo_Baixa = QueryDaTela(this, "Q_Tipo_Baixa", kSqlTipoBaixaLiquidados);
  DS_Tipo_Baixa = FonteDe(this, "DS_Tipo_Baixa", Q_Tipo_Baixa);
  DBLookupComboBox2 = make<TDBLookupComboBox>(this, "DBLookupComboBox2", TabSheet2);
  DBLookupComboBox2->ListSource = DS_Tipo_Baixa;
  DBLookupComboBox2->KeyField = "CODIGO_TIPO_BAIXA";
  DBLookupComboBox2->ListField = "DESCRICAO";
  RotuloDe(this, "Label_TipoBaixaLiquidados", DBLookupComboBox2, "Tipo Baixa");
  SpeedButton1 = Botao(this, "SpeedButton1", TabSheet2, "", "Executa Consulta");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };

  // Q_Baixa is the master list. Moving to another line fires Q_BaixaAfterScroll, which picks and
  // opens the detail query for that kind of settlement; there is no fixed master-detail link,
  // because the detail comes from four different queries.
  Q_Baixa = QueryDaTela(this, "Q_Baixa", kSqlBaixa);
  Q_Baixa->AfterScroll = [this](TDataSet& d) { Q_BaixaAfterScroll(d); };
  DSQ_Baixa = FonteDe(this, "DSQ_Baixa", Q_Baixa);
  Q_Recebimento_Fatura = QueryDaTela(this, "Q_Recebimento_Fatura", kSqlRecebimentoFaturaLiquidados);
  DSQ_Recebimento_Fatura = FonteDe(this, "DSQ_Recebimento_Fatura", Q_Recebimento_Fatura);
  Q_Recebimento = QueryDaTela(this, "Q_Recebimento", kSqlRecebimento);
  DSQ_Recebimento = FonteDe(this, "DSQ_Recebimento", Q_Recebimento);
  Q_Recebimento_Titulo_Cheque =
      QueryDaTela(this, "Q_Recebimento_Titulo_Cheque", kSqlRecebimentoTituloCheque);
  Q_Recebimento_Conversao = QueryDaTela(this, "Q_Recebimento_Conversao", kSqlRecebimentoConversao);
  // Created without a dataset on purpose: Q_BaixaAfterScroll points it to whichever of the four
  // detail queries fits the current line. The second grid is bound to this source, not to the data
  // source of one query.
  DS_Titulos_Baixa = make<TDataSource>(this, "DS_Titulos_Baixa");
  // Not shown anywhere; SpeedButton2Click uses it to count and add up what is left in a movement
  // after one title is taken out.
  Q_Soma_Liquido = QueryDaTela(this, "Q_Soma_Liquido", kSqlSomaLiquido);

  GroupBox_Movimento = Grupo(this, "GroupBox_Movimento", TabSheet2, "Movimento");
  DBGrid1DBTableView1 = Grade(this, "DBGrid1", GroupBox_Movimento, DSQ_Baixa, &DBGrid1);
  // The grid is for reading and choosing a line only; changes go through the buttons, which apply
  // the permission and kind checks.
  DBGrid1DBTableView1->OptionsData.Editing = false;
  DBGrid1DBTableView1->OnColumnHeaderClick = [this](TObject*, TcxGridDBColumn* c) {
    CliqueTituloGrid(DBGrid1DBTableView1, c);
  };
  Coluna(DBGrid1DBTableView1, "DATA", "Data");
  Coluna(DBGrid1DBTableView1, "CODIGO_TIPO_BAIXA", "Tipo");
  Coluna(DBGrid1DBTableView1, "ESPECIE", "Esp.");
  Coluna(DBGrid1DBTableView1, "DOCUMENTO", "Documento");
  Coluna(DBGrid1DBTableView1, "DESCRICAO_HISTORICO", "Histórico");
  Coluna(DBGrid1DBTableView1, "VALOR", "Valor");
  b_cancelar = Botao(this, "b_cancelar", GroupBox_Movimento, "C&ancelar");
  b_cancelar->OnClick = [this](TObject* s) { b_cancelarClick(s); };
  B_Imprime = Botao(this, "B_Imprime", GroupBox_Movimento, "Im&prime", "Imprime os titulos");
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
  // Hidden until the current line is a conversion, the only kind of settlement with new titles to
  // print notes for.
  B_Imprime->SetVisible(false);
  QUANTIDADE_TOTAL = Rotulo(this, "QUANTIDADE_TOTAL", GroupBox_Movimento, "");
  Rotulo(this, "Label_Quantidade", GroupBox_Movimento, "Quantidade");
  VALOR_TOTAL = Rotulo(this, "VALOR_TOTAL", GroupBox_Movimento, "");
  Rotulo(this, "Label_ValorTotal", GroupBox_Movimento, "Valor Total");

  GroupBox_Detalhes = Grupo(this, "GroupBox_Detalhes", TabSheet2, "Detalhes do Movimento");
  DBGrid2DBTableView1 = Grade(this, "DBGrid2", GroupBox_Detalhes, DS_Titulos_Baixa, &DBGrid2);
  DBGrid2DBTableView1->OptionsData.Editing = false;
  DBGrid2DBTableView1->OnColumnHeaderClick = [this](TObject*, TcxGridDBColumn* c) {
    CliqueTituloGrid(DBGrid2DBTableView1, c);
  };
  Coluna(DBGrid2DBTableView1, "CODIGO_ESPECIE", "Espécie");
  Coluna(DBGrid2DBTableView1, "NUMERO_TITULO", "Título");
  Coluna(DBGrid2DBTableView1, "CODIGO_CLIENTE", "Cliente");
  Coluna(DBGrid2DBTableView1, "DESCRICAO", "Sacado");
  Coluna(DBGrid2DBTableView1, "VALOR_BRUTO", "Bruto");
  Coluna(DBGrid2DBTableView1, "ACRESCIMOS", "Acrésc.");
  Coluna(DBGrid2DBTableView1, "DESCONTOS", "Desc.");
  Coluna(DBGrid2DBTableView1, "VALOR_LIQUIDO", "Líquido");
  SpeedButton2 = Botao(this, "SpeedButton2", GroupBox_Detalhes, "Ca&ncelar");
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  // With nothing searched yet there is no line to act on, so the action buttons start disabled.
  // SpeedButton1Click and Q_BaixaAfterScroll switch them on according to the result, the kind of
  // line and the user's permission.
  b_cancelar->SetEnabled(false);
  SpeedButton2->SetEnabled(false);
  b_modifica = Botao(this, "b_modifica", GroupBox_Detalhes, "&Modifica");
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  b_modifica->SetEnabled(false);
  // Double-clicking a title is a shortcut for b_modifica and obeys the button's state. Without the
  // test it would open the detail on lines for which the button is off.
  DBGrid2DBTableView1->OnDblClick = [this](TObject* s) {
    if (b_modifica->Enabled() && b_modifica->Visible()) b_modificaClick(s);
  };
  // Makes an update object that has only a modify statement: this page changes existing settlement
  // rows through it and neither inserts nor deletes that way.
  auto contas = [this](const char* nome, const char* sql) {
    auto* u = make<TUpdateSQL>(this, nome);
    u->ModifySQL.SetText(sql);
    return u;
  };
  // The numbers in the names do not follow the order of the statements: 4 goes with the one-title
  // settlement, 2 with the bank movement and 3 with the cheque. b_modificaClick pairs them with
  // the row queries in the same way, and the two places must agree, as the key parameters differ.
  Upd_Recebimento_Titulo4 = contas("Upd_Recebimento_Titulo4", kSqlAlteraContasFatura);
  Upd_Recebimento_Titulo2 = contas("Upd_Recebimento_Titulo2", kSqlAlteraContasTitulo);
  Upd_Recebimento_Titulo3 = contas("Upd_Recebimento_Titulo3", kSqlAlteraContasCheque);
}

// Prepares the page the user has just switched to. The details button belongs to the open titles,
// so it is on only while TabSheet1 is showing and its query has rows. For the settled titles it
// fills in the period, opens the type list and runs the first search, each only when still needed,
// so coming back to the page keeps the earlier choices and result.
void TF_Recebimento_Titulo::PageControl1Change(TObject*) {
  b_detalhes->SetEnabled(PageControl1->ActivePage() == TabSheet1 && Q_Titulo_Aberto->Active() &&
                         !Q_Titulo_Aberto->IsEmpty());
  if (PageControl1->ActivePage() != TabSheet2) return;
  // The period is taken from the first page only when ComboBox1 is at index 3, its fourth entry,
  // and no final date has been given here yet. Testing for the empty date stops a later visit from
  // overwriting a period the user typed.
  if (Trim(DateEdit4->Text()).empty() && ComboBox1->ItemIndex() == 3) {
    DateEdit3->SetText(DateEdit1->Text());
    DateEdit4->SetText(DateEdit2->Text());
  }
  if (!Q_Tipo_Baixa->Active()) {
    Q_Tipo_Baixa->Open();
    DBLookupComboBox2->SetKeyValue(Variant(0.0));
  }
  // The automatic search needs both dates and happens only while Q_Baixa is closed. After that, a
  // new period or type takes effect when the user presses the search button.
  if (!Q_Baixa->Active() && !Trim(DateEdit3->Text()).empty() && !Trim(DateEdit4->Text()).empty())
    SpeedButton1Click(SpeedButton1);
}

// Runs the search and brings the whole page in line with it: list, totals, buttons and the titles
// of the first line. The cancelling methods call it again after their writes, so it must not
// depend on anything but the filters on the screen.
void TF_Recebimento_Titulo::SpeedButton1Click(TObject*) {
  TDateTime inicial{}, final_{};
  TryStrToDate(Trim(DateEdit3->Text()), inicial);
  TryStrToDate(Trim(DateEdit4->Text()), final_);
  // Closed before the parameters change, so that the Open below runs the statement again with the
  // new values instead of keeping the old result.
  Q_Baixa->Close();
  Q_Baixa->ParamByName("DATA_INICIAL").SetValue(Variant(inicial));
  Q_Baixa->ParamByName("DATA_FINAL").SetValue(Variant(final_));
  // EMPRESA and TIPO_BAIXA share one rule in the SQL: 0 makes DECODE compare the column with
  // itself, so nothing is filtered out, while 5 keeps only code 5. LOCAL has no such value and is
  // compared directly.
  Q_Baixa->ParamByName("EMPRESA").SetValue(DBLookupComboBox3->KeyValue());
  Q_Baixa->ParamByName("LOCAL").SetValue(EmpresaLocalBusca());
  Q_Baixa->ParamByName("TIPO_BAIXA").SetValue(Variant(ValorOuZero(DBLookupComboBox2->KeyValue())));
  Q_Baixa->Open();
  // Formats are set again after each Open and before the totals are read below, because
  // DisplayText returns the value as formatted.
  Q_Baixa->FieldByName("VALOR")->DisplayFormat = "##,###,##0.00";
  Q_Baixa->FieldByName("VALOR_TOTAL")->DisplayFormat = "##,###,##0.00";
  const bool linhas = !Q_Baixa->IsEmpty();
  // Two conditions: a line to cancel and permite_cancelar equal to 1. Q_BaixaAfterScroll does not
  // touch this button, so what is set here holds for the whole result.
  b_cancelar->SetEnabled(linhas && permite_cancelar == 1);
  // The totals are window functions over the filtered list, repeated on each row, so reading them
  // from the current row is enough. Lines of 100, 50 and 25 each carry a total of 175 and a
  // quantity of 3. An empty result has no row to read, hence the blank captions.
  QUANTIDADE_TOTAL->Caption = linhas ? Q_Baixa->FieldByName("QUANTIDADE_TOTAL")->DisplayText() : "";
  VALOR_TOTAL->Caption = linhas ? Q_Baixa->FieldByName("VALOR_TOTAL")->DisplayText() : "";
  // A first setting only: for a conversion line Q_BaixaAfterScroll turns it off again.
  b_modifica->SetEnabled(linhas);
  if (!linhas) {
    // No line, no titles: what the previous line showed is outside the
    // period and must not be changed from here.
    for (TQuery* q : {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque,
                      Q_Recebimento_Conversao})
      q->Close();
    SpeedButton2->SetEnabled(false);
    B_Imprime->SetVisible(false);
  }
  // Called directly so the details and buttons match the first line even if opening the query did
  // not raise the event. Running it twice does no harm, since it closes the detail queries before
  // opening one. On an empty result it returns at once, which is why the block above does its own
  // cleaning up.
  Q_BaixaAfterScroll(*Q_Baixa);
}

// Works out what kind of settlement the line is, opens the matching detail query, points the lower
// grid to it and sets the buttons that depend on the kind. Exactly one of the four detail queries
// is open afterwards, and the other methods rely on that.
void TF_Recebimento_Titulo::Q_BaixaAfterScroll(TDataSet& d) {
  if (d.IsEmpty()) return;
  // The branches of the UNION in kSqlBaixa mark the kind by which id they fill: title, bank
  // movement or cheque, with 0 in the other two. A conversion has 0 in all three. For example,
  // TITULO 0, MOVIMENTO_BANCARIO 812 and CHEQUE_PRE 0 is a bank movement and opens Q_Recebimento.
  // A new branch in the SQL must keep to this or be given a test here.
  const bool umTitulo = ValorOuZero(Campo(&d, "TITULO")) != 0;
  const bool banco = ValorOuZero(Campo(&d, "MOVIMENTO_BANCARIO")) != 0;
  const bool cheque = ValorOuZero(Campo(&d, "CHEQUE_PRE")) != 0;
  TQuery* abre = umTitulo ? Q_Recebimento_Fatura
                 : banco  ? Q_Recebimento
                 : cheque ? Q_Recebimento_Titulo_Cheque
                          : Q_Recebimento_Conversao;
  // All four are closed, not only the one last shown: SpeedButton2Click takes an open
  // Q_Recebimento as the sign that the current line is a bank movement.
  for (TQuery* q :
       {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao})
    q->Close();
  // This chain tests in the same order as the choice of query above, so the parameter name belongs
  // to the query in "abre". In the last case the column SEQUENCIAL_RECEBIMENTO_FATURA holds the
  // conversion's number, because kSqlBaixa returns SEQUENCIAL_CONVERSAO under that name.
  if (umTitulo)
    abre->ParamByName("SEQUENCIAL_RECEBIMENTO_FATURA")
        .SetValue(Campo(&d, "SEQUENCIAL_RECEBIMENTO_FATURA"));
  else if (banco)
    abre->ParamByName("MOVIMENTO_BANCARIO").SetValue(Campo(&d, "MOVIMENTO_BANCARIO"));
  else if (cheque)
    abre->ParamByName("CHEQUE_PRE").SetValue(Campo(&d, "CHEQUE_PRE"));
  else
    abre->ParamByName("SEQUENCIAL_CONVERSAO").SetValue(Campo(&d, "SEQUENCIAL_RECEBIMENTO_FATURA"));
  abre->Open();
  for (const char* c : {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
    abre->FieldByName(c)->DisplayFormat = ",0.00";
  // Besides feeding the grid, this records the kind of the current line: b_modificaClick compares
  // this dataset with the detail queries to learn which table to update.
  DS_Titulos_Baixa->SetDataSet(abre);
  // Cancelling a single title applies only to a bank movement, whose remaining titles can stay
  // settled with a smaller total. Settlements of the other kinds are cancelled whole with
  // b_cancelar.
  SpeedButton2->SetEnabled(banco && permite_cancelar == 1);
  // A conversion has no accounts to change here, so it gets the print button instead; the two are
  // never offered on the same line.
  b_modifica->SetEnabled(umTitulo || banco || cheque);
  B_Imprime->SetVisible(!(umTitulo || banco || cheque));
}

// The promissory notes of a conversion are its new titles.
void TF_Recebimento_Titulo::B_ImprimeClick(TObject*) {
  if (!Q_Baixa->Active() || Q_Baixa->IsEmpty()) return;
  // On a conversion line this column carries the conversion's number, not a settlement's. The
  // button is visible only on such lines, and that is what makes the parameter right.
  auto novos =
      AbreQuery(kSqlTitulosNovosConversao,
                {{"sequencial_conversao", Campo(Q_Baixa, "SEQUENCIAL_RECEBIMENTO_FATURA")}});
  std::vector<Variant> titulos;
  // Rows without a destination title are skipped, so the list passed on holds only real title
  // numbers.
  for (novos->First(); !novos->Eof(); novos->Next())
    if (!novos->FieldByName("sequencial")->IsNull())
      titulos.push_back(novos->FieldByName("sequencial")->Value());
  ImprimeNotaPromissoria(titulos);
}

// Only the accounts change: the amounts of a recorded settlement stay.
void TF_Recebimento_Titulo::b_modificaClick(TObject*) {
  TDataSet* linha = DS_Titulos_Baixa->DataSet();
  if (!linha || !linha->Active() || linha->IsEmpty()) return;
  std::string sql;
  TUpdateSQL* upd = nullptr;
  std::vector<std::pair<std::string, Variant>> chave;
  // The kind is recognised by which query object feeds the grid, not by the values of the row.
  // Each case sets three things that belong together: the row query, the update statement for the
  // same table, and the key that picks the row in it.
  if (linha == Q_Recebimento_Fatura) {
    sql = kSqlLinhaFatura;
    upd = Upd_Recebimento_Titulo4;
    chave = {{"SEQUENCIAL_RECEBIMENTO_FATURA", Campo(linha, "SEQUENCIAL_RECEBIMENTO_FATURA")}};
  } else if (linha == Q_Recebimento) {
    sql = kSqlLinhaTitulo;
    upd = Upd_Recebimento_Titulo2;
    chave = {{"SEQUENCIAL_MOVIMENTO_BANCARIO", Campo(linha, "SEQUENCIAL_MOVIMENTO_BANCARIO")},
             {"SEQUENCIAL_TITULO_RECEBER", Campo(linha, "SEQUENCIAL_TITULO_RECEBER")}};
  } else if (linha == Q_Recebimento_Titulo_Cheque) {
    sql = kSqlLinhaCheque;
    upd = Upd_Recebimento_Titulo3;
    chave = {{"ID_RECEBIMENTO_TITULO_CHEQUE", Campo(linha, "ID_RECEBIMENTO_TITULO_CHEQUE")}};
  } else {
    // Reached when the titles shown are those of a conversion, which has neither a row query nor
    // an update object.
    return;
  }
  // Borrows the form's Q_Recebimento_Titulo, which the detail form edits, and gives it the
  // settlement's row instead. It has to be closed before its SQL changes, and the parameters can
  // be set only once the new text has defined them. The new SQL and UpdateObject stay in place
  // when this method returns.
  Q_Recebimento_Titulo->Close();
  Q_Recebimento_Titulo->SQL.SetText(sql);
  Q_Recebimento_Titulo->UpdateObject = upd;
  for (const auto& [nome, valor] : chave) Q_Recebimento_Titulo->ParamByName(nome).SetValue(valor);
  Q_Recebimento_Titulo->Open();
  Owned<TF_Recebimento_Titulo_Banco_Detalhe> detalhe(new TF_Recebimento_Titulo_Banco_Detalhe(this));
  // These fields are locked for a settlement already recorded. The update statements are the
  // second barrier, as they write only the four account columns.
  for (TDBEdit* e : {detalhe->DBEdit1, detalhe->DBEdit6, detalhe->DBEdit7, detalhe->DBEdit8,
                     detalhe->DBEdit9, detalhe->DBEdit10})
    e->ReadOnly = true;
  detalhe->AlteraRegistro(Q_Recebimento_Titulo);
  // The detail form is destroyed before the grid's query is read again, so nothing of it is still
  // attached to the row while the list refreshes.
  detalhe.reset();
  // Only the three detail queries compared above get this far, so the cast to TQuery finds its
  // type. Reading the query again shows the row as it now stands in the database.
  ReabreDataSet(dynamic_cast<TQuery*>(linha));
}

// A goods return that holds a transaction of its own has the cancellation
// join it; otherwise the cancellation is committed at once, in either mode,
// rather than left open for whatever commits or rolls back next.
void TF_Recebimento_Titulo::Cancela(const std::function<void()>& Escrita) {
  NaTransacao(*DataModule_Library->Database1, Escrita);
}

// A conversion is undone only while its new titles are as it made them:
// once one was received, the old titles cannot be owed again.
void TF_Recebimento_Titulo::RecusaConversaoRecebida(const Variant& Conversao) {
  // An empty result means no new title has been received, and the method returns without a word so
  // the cancellation can go on.
  auto recebidos = AbreQuery(kSqlTitulosNovosRecebidos, {{"sequencial_conversao", Conversao}});
  if (recebidos->IsEmpty()) return;
  std::string numeros;
  // Joins the title numbers for the message, with the separator only between them: two titles give
  // "101, 102" and one gives just "101".
  for (recebidos->First(); !recebidos->Eof(); recebidos->Next()) {
    if (!numeros.empty()) numeros += ", ";
    numeros += recebidos->FieldByName("NUMERO_TITULO")->AsString();
  }
  // The caller has no result to test and goes straight on to the confirmation, so the refusal
  // works only because Recusa does not return normally.
  Recusa(
      "A conversão não pode ser cancelada, pois já houve recebimento do(s) título(s) gerado(s): " +
          numeros + "!\nCancele antes a(s) baixa(s) desse(s) título(s).",
      mtWarning);
}

// Cancels the whole settlement on the current line. The ids read from the line decide between four
// cases, and each follows the same pattern: read the titles concerned, delete the settlement, then
// refresh those titles. The order cannot be turned round, because the deleted rows are what lead
// to the titles, and a refresh done earlier would still count the settlement.
void TF_Recebimento_Titulo::b_cancelarClick(TObject*) {
  if (Q_Baixa->IsEmpty()) return;
  // The ids are copied out of the line now, so the question and the writes below work on the same
  // settlement whatever happens to Q_Baixa's position meanwhile.
  const Variant fatura = Campo(Q_Baixa, "SEQUENCIAL_RECEBIMENTO_FATURA");
  const Variant titulo = Campo(Q_Baixa, "TITULO");
  const Variant movimento = Campo(Q_Baixa, "MOVIMENTO_BANCARIO");
  const Variant cheque = Campo(Q_Baixa, "CHEQUE_PRE");
  // With the three ids at 0 the line is a conversion and "fatura" holds its number. This comes
  // before the question, so the user is not asked to confirm something that will be refused.
  if (ValorOuZero(cheque) == 0 && ValorOuZero(titulo) == 0 && ValorOuZero(movimento) == 0)
    RecusaConversaoRecebida(fatura);
  if (MessageDlg("Deseja Realmente Cancelar a Baixa ?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // Reads, deletes and refreshes of one cancellation belong to a single transaction, so a failure
  // midway does not leave a settlement half removed. The locals are captured by reference, which
  // is sound only because the function runs before Cancela returns.
  Cancela([&] {
    std::vector<double> titulos;
    if (ValorOuZero(cheque) != 0) {
      // Titles first, cheque afterwards: once the package has removed the cheque, this query can
      // no longer be relied on to find them.
      auto q = AbreQuery(kSqlTitulosDoCheque, {{"sequencial_cheque_pre", cheque}});
      for (q->First(); !q->Eof(); q->Next())
        titulos.push_back(q->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
      ExecutaSQL(kSqlExcluiCheque, {{"sequencial_cheque_pre", cheque}});
      AtualizaSituacaoTitulos(titulos);
    } else if (ValorOuZero(titulo) == 0 && ValorOuZero(movimento) == 0) {
      auto q = AbreQuery(kSqlItensConversao, {{"sequencial_conversao", fatura}});
      std::vector<double> novos;
      for (q->First(); !q->Eof(); q->Next()) {
        // Old and new titles go to separate lists because they meet opposite ends: the old ones
        // are opened again, the new ones deleted. A row may have only one side filled, so each is
        // tested on its own.
        const Variant origem = q->FieldByName("SEQUENCIAL_TITULO_ORIGEM")->Value();
        const Variant destino = q->FieldByName("SEQUENCIAL_TITULO_DESTINO")->Value();
        if (!origem.IsNull()) titulos.push_back(origem.AsFloat());
        if (!destino.IsNull()) novos.push_back(destino.AsFloat());
      }
      // The links are deleted first, so no conversion item still refers to a new title when that
      // title goes.
      ExecutaSQL(kSqlExcluiConversao, {{"sequencial_conversao", fatura}});
      // Only settlements of type 'V' are removed from the old titles. One that had been partly
      // received in another way before the conversion keeps that receipt.
      for (double t : titulos) ExecutaSQL(kSqlExcluiBaixaConversao, {{"titulo", Variant(t)}});
      for (double t : novos) ExecutaSQL(kSqlExcluiTituloNovo, {{"titulo", Variant(t)}});
      // Only the old titles are refreshed, and only after their settlement by the conversion is
      // gone; the new ones have just been deleted.
      AtualizaSituacaoTitulos(titulos);
    } else if (ValorOuZero(titulo) != 0) {
      // Here "fatura" is a real settlement number. The title is known from the line itself, so
      // there is no list to read first.
      ExecutaSQL(kSqlExcluiFatura, {{"sequencial_recebimento_fatura", fatura}});
      AtualizaSituacaoTitulos({titulo.AsFloat()});
    } else {
      // The movement's titles open again, as when its titles are
      // cancelled one by one.
      auto q = AbreQuery(kSqlTitulosDoMovimento, {{"sequencial_movimento_bancario", movimento}});
      for (q->First(); !q->Eof(); q->Next())
        titulos.push_back(q->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
      // The settlement rows go before the movement they refer to, and their titles were collected
      // above because this delete removes the only rows that name them.
      ExecutaSQL(kSqlExcluiRecebimentos, {{"sequencial_movimento_bancario", movimento}});
      ExecutaSQL(kSqlExcluiMovimento, {{"sequencial_movimento_bancario", movimento}});
      AtualizaSituacaoTitulos(titulos);
    }
  });
  Reativa_Sql();
  // The list is searched again so the cancelled line disappears, the totals are worked out anew
  // and the buttons match what is left.
  SpeedButton1Click(SpeedButton1);
}

// Takes one title out of a bank movement. The movement lives on with a lower value while it has
// other titles, and is deleted along with its last one.
void TF_Recebimento_Titulo::SpeedButton2Click(TObject*) {
  // Q_Recebimento is open only when the current line is a bank movement, as Q_BaixaAfterScroll
  // closes it for the other kinds; this test therefore also checks the kind.
  if (!Q_Recebimento->Active() || Q_Recebimento->IsEmpty()) return;
  const Variant movimento = Campo(Q_Recebimento, "SEQUENCIAL_MOVIMENTO_BANCARIO");
  const Variant titulo = Campo(Q_Recebimento, "SEQUENCIAL_TITULO_RECEBER");
  // Set inside the transaction and read after it, to choose how much of the page must be
  // refreshed.
  bool semTitulos = false;
  Cancela([&] {
    ExecutaSQL(kSqlExcluiTituloMovimento, {{"movimento_bancario", movimento}, {"titulo", titulo}});
    AtualizaSituacaoTitulos({titulo.AsFloat()});
    // Added up after the delete and in the same transaction, so the title just removed no longer
    // counts. The query is closed first because it may still hold the sum of an earlier movement.
    Q_Soma_Liquido->Close();
    Q_Soma_Liquido->ParamByName("movimento_bancario").SetValue(movimento);
    Q_Soma_Liquido->Open();
    // Suppose a movement of 300 has titles of 100 and 200. Cancelling the 100 leaves CONTADOR 1
    // and VALOR 200, so the movement is updated to 200. Cancelling the 200 as well leaves CONTADOR
    // 0, and the movement is deleted; VALOR would be NULL by then and must not be written.
    if (NumeroCampo(Q_Soma_Liquido, "CONTADOR") <= 0) {
      ExecutaSQL(kSqlExcluiMovimento, {{"sequencial_movimento_bancario", movimento}});
      semTitulos = true;
    } else {
      ExecutaSQL(kSqlValorMovimento,
                 {{"valor", Campo(Q_Soma_Liquido, "VALOR")}, {"movimento_bancario", movimento}});
    }
  });
  // A deleted movement has no line in the list any more, so the whole search runs again. Otherwise
  // the user stays on the same line and only its titles are read again.
  if (semTitulos)
    SpeedButton1Click(SpeedButton1);
  else
    ReabreDataSet(Q_Recebimento);
  Reativa_Sql();
}

}  // namespace vorta
