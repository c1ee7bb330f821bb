// The romaneio's freight, shown in freight mode: the "Frete" tab with the
// values and the carrier's price table, the orders' share of the freight
// typed by hand (with the ICMS retained on interstate freight) or computed
// from the carrier's table, and closing, reopening or changing the freight.
#include <initializer_list>
#include <tuple>
#include <vector>

#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Login_Confirmacao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio/Comum.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_romaneio;

namespace {

// Gross weight of an order: its items' weighed gross weight, else what they
// bill plus packaging and tare (bone-in cuts carry none).
constexpr const char* kPesoBrutoPedido =
    R"sql((SELECT NVL(SUM(NVL(IP.QUANTIDADE_PESO_BRUTO, NVL(IP.QUANTIDADE_FATURAR, 0) +
          CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 0 ELSE
            (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0) +
             NVL(EM.PESO, 0) + NVL(PR.TARA_PRODUCAO, 0)) * NVL(IP.QUANTIDADE_FATURAR, 0)
          END)), 0)
   FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR, VORTA_VEN.EMBALAGEM EM
  WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
    AND PR.SEQUENCIAL_PRODUTO (+) = IP.SEQUENCIAL_PRODUTO
    AND EM.ID_EMBALAGEM (+) = PR.ID_EMBALAGEM))sql";

// One row per order of the romaneio, as both freight grids start from.
const std::string kPedidosDoRomaneio =
    std::string(R"sql(SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL, C.CIDADE, C.UF,
       R.FRETE, P.VALOR_FRETE, NVL(P.COBRAR_FRETE_VENDA, 0) HABILITA_FRETE_CLIENTE,
       P.VALOR_FRETE_PAGAR, P.RATEIO_FRETE RATEIO_PEDIDO,
       NVL(P.DESPESA_ADICIONAL, 0) DESPESA_ADICIONAL,
       NVL((SELECT EQ.CAPACIDADE_CARGA FROM VORTA_FRO.EQUIPAMENTO EQ
             WHERE EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO), 0) CAPACIDADE_CARGA,
       )sql") +
    kPesoBrutoPedido +
    R"sql( PESO_BRUTO,
       P.FRETE_BASE_ICMS_RETENCAO, P.FRETE_ALIQUOTA_ICMS_RETENCAO,
       P.FRETE_VALOR_ICMS_RETENCAO, P.FRETE_CFOP_RETENCAO,
       P.FRETE_VALOR_SERVICO_RETENCAO, CP.DESCRICAO CATEGORIA,
       CASE WHEN C.UF <> E.UF THEN 1 ELSE 0 END PEDIDO_INTERESTADUAL
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ROMANEIO R, VORTA_FIN.CLIENTE C,
       VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIS.EMPRESA E
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
   AND C.CODIGO_CLIENTE (+) = P.CODIGO_CLIENTE
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND E.CODIGO_EMPRESA = R.CODIGO_EMPRESA)sql";

// The manual grid: each order's share of the freight by its gross weight,
// at the price per kilogram once the load passes the vehicle's capacity.
const std::string kSqlPedidoFrete = std::string(R"sql(
SELECT /*PRG#4407*/ M.*, NVL(M.RATEIO_PEDIDO, 1) RATEIO_FRETE,
       M.COBRAR_MAXIMO COBRAR_FRETE_VENDA,
       ROUND(CASE WHEN M.PESO_BRUTO = 0 THEN 0
                  WHEN M.PESO_BRUTO_TOTAL > M.CAPACIDADE_CARGA
                    THEN NVL(M.VALOR_FRETE, 0) * M.PESO_BRUTO + M.DESPESA_ADICIONAL
                  ELSE ROUND(M.TOTAL_FRETE_ROMANEIO / M.PESO_BRUTO_TOTAL * M.PESO_BRUTO
                             + M.DESPESA_ADICIONAL, 2) END, 2) FRETE_PEDIDO
  FROM (SELECT I.*, SUM(I.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL,
               SUM(I.DESPESA_ADICIONAL) OVER () DESPESA_ADICIONAL_TOTAL,
               SUM(NVL(I.VALOR_FRETE_PAGAR, 0)) OVER () TOTAL_FRETE_PAGAR,
               SUM(I.PEDIDO_INTERESTADUAL) OVER () POSSUI_PEDIDO_INTERESTADUAL,
               MAX(I.HABILITA_FRETE_CLIENTE) OVER () COBRAR_MAXIMO,
               NVL(I.VALOR_FRETE, 0) * NVL(I.CAPACIDADE_CARGA, 0) TOTAL_FRETE_ROMANEIO
          FROM ()sql") + kPedidosDoRomaneio +
                                    R"sql() I) M
 ORDER BY M.NUMERO_PEDIDO
)sql";

// The manual grid's save, one order per posted row. It writes all eight columns with what the row
// holds at that moment, edited or not, so a value that BeforePost puts in the row is stored by the
// same statement. VALOR_FRETE_PAGAR is not among them: the grid shows the amount payable to the
// carrier but does not write it.
constexpr const char* kSqlAlteraPedidoFrete = R"sql(
update /*PRG#4407*/ VORTA_VEN.PEDIDO
   set DESPESA_ADICIONAL = :DESPESA_ADICIONAL,
       FRETE_BASE_ICMS_RETENCAO = :FRETE_BASE_ICMS_RETENCAO,
       FRETE_ALIQUOTA_ICMS_RETENCAO = :FRETE_ALIQUOTA_ICMS_RETENCAO,
       FRETE_VALOR_ICMS_RETENCAO = :FRETE_VALOR_ICMS_RETENCAO,
       FRETE_CFOP_RETENCAO = :FRETE_CFOP_RETENCAO,
       FRETE_VALOR_SERVICO_RETENCAO = :FRETE_VALOR_SERVICO_RETENCAO,
       VALOR_FRETE = :VALOR_FRETE, RATEIO_FRETE = :RATEIO_FRETE
 where SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO
)sql";

// The automatic grid, with the romaneio's totals on every row.
const std::string kSqlFretePedidoAutomatico = std::string(R"sql(
SELECT /*PRG#4407*/ I.*, NVL(I.RATEIO_PEDIDO, 1) RATEIO_FRETE,
       SUM(I.PEDIDO_INTERESTADUAL) OVER () POSSUI_FORA_ESTADO,
       COUNT(*) OVER () QUANTIDADE_PEDIDO,
       SUM(I.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL,
       SUM(NVL(I.VALOR_FRETE, 0)) OVER () VALOR_FRETE_TOTAL,
       SUM(NVL(I.VALOR_FRETE_PAGAR, 0)) OVER () VALOR_FRETE_PAGAR_TOTAL,
       MAX(I.HABILITA_FRETE_CLIENTE) OVER () COBRAR_FRETE_VENDA
  FROM ()sql") + kPedidosDoRomaneio +
                                              R"sql() I
 ORDER BY I.NUMERO_PEDIDO
)sql";

// The automatic grid's save writes just the two columns the clerk can edit there. An extra
// editable column in that grid would be lost on posting unless it were added here too.
constexpr const char* kSqlAlteraFretePedidoAutomatico = R"sql(
update VORTA_VEN.PEDIDO
   set VALOR_FRETE = :VALOR_FRETE, RATEIO_FRETE = :RATEIO_FRETE
 where SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO
)sql";

// What the carrier's freight table gives the "Frete" tab and which of its
// expenses the "Valor Frete" dialog may change.
constexpr const char* kSqlValoresTelaAutomatico = R"sql(
SELECT CASE WHEN NVL(T.UTILIZA_DESPESAS_DESCARGA, 0) = 1
            THEN ROUND(NVL(T.VALOR_DESCARGA_TONELADA, 0) / 1000, 2) ELSE 0 END VALOR_DESCARGA,
       CASE WHEN :QUANTIDADE_PEDIDO > NVL(T.QUANTIDADE_ENTREGA, 0) AND :PAGAR_ENTREGA = 1
            THEN ROUND(NVL(T.VALOR_ENTREGA, 0) / 1000, 2) ELSE 0 END VALOR_ENTREGA,
       DECODE(NVL(PI.TIPO_VALOR, 'P'), 'F', 'Valor Frete', 'P', 'Valor Frete (Kg)',
              'C', 'Frete Combinado', 'M', 'Valor Frete (Km)') LABEL_FRETE,
       NVL((SELECT F.VALOR FROM VORTA_VEN.PRECO_FRETE_DESTINO_FROTA F,
                               VORTA_FRO.EQUIPAMENTO EQ
             WHERE F.ID_PRECO_FRETE_DESTINO_ITEM = PI.ID_PRECO_FRETE_DESTINO_ITEM
               AND EQ.CODIGO_EQUIPAMENTO = :CODIGO_VEICULO
               AND F.TIPO_FROTA = EQ.CODIGO_TIPO), 0) VALOR_FRETE,
       T.UTILIZA_DESPESAS_PEDAGIO, T.UTILIZA_DESPESAS_SEGURO, T.UTILIZA_DESPESAS_DESCARGA,
       T.UTILIZA_DESPESAS_ADICIONAIS, T.PERMITE_ALTERAR_PEDAGIO, T.PERMITE_ALTERAR_SEGURO,
       T.PERMITE_ALTERAR_DESCARGA, T.PERMITE_ALTERAR_DESP_ADICIO, T.VALOR_PEDAGIO,
       T.VALOR_SEGURO, T.VALOR_DESPESAS_ADICIONAIS, T.VALOR_DESCARGA_TONELADA,
       T.DESCONSIDERAR_CAPACIDADE
  FROM VORTA_VEN.TRANSPORTADORA_FRETE_VENDA T, VORTA_VEN.CALCULO_FRETE C,
       VORTA_VEN.PRECO_FRETE_DESTINO_ITEM PI
 WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA
   AND C.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE
   AND PI.ID_PRECO_FRETE_DESTINO (+) = C.ID_PRECO_FRETE_DESTINO
   AND (PI.ID_SETOR_ENTREGA IS NULL OR PI.ID_SETOR_ENTREGA = :ID_SETOR_ENTREGA)
)sql";

// How the carrier's table prices the romaneio, read before an automatic calculation so that a "K"
// table can be refused. The joins are all inner, so a romaneio with no carrier, no sector or no
// matching table item returns no row, and the caller then goes on with the calculation.
constexpr const char* kSqlVerificaTipoTabelaFrete = R"sql(
SELECT PI.TIPO_VALOR
  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.TRANSPORTADORA_FRETE_VENDA T,
       VORTA_VEN.CALCULO_FRETE C, VORTA_VEN.PRECO_FRETE_DESTINO_ITEM PI
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND T.CODIGO_EMPRESA = R.CODIGO_EMPRESA
   AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
   AND C.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE
   AND PI.ID_PRECO_FRETE_DESTINO = C.ID_PRECO_FRETE_DESTINO
   AND PI.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA
)sql";

// The sector's distance. It is shown on the tab and also passed as :DISTANCIA_KM to the price
// table query, where it picks the kilometre range and measures the bonus, so this query has to be
// opened first.
constexpr const char* kSqlDistanciaKm = R"sql(
SELECT ST.DISTANCIA_KM FROM VORTA_VEN.SETOR_ENTREGA ST
 WHERE ST.CODIGO_SETOR_ENTREGA = :CODIGO_SETOR_ENTREGA
)sql";

// The freight as stored in the database, not the value pending in the romaneio being edited. Code
// that saves or calculates the freight has to reopen this query before the "Total Frete" edit
// shows the new amount.
constexpr const char* kSqlValorFrete = R"sql(
SELECT R.VALOR_FRETE FROM VORTA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

// The romaneio's gross and net weights. The shared gross weight expression refers to the order as
// P, so the query around it must use that alias. Being an aggregate with no GROUP BY it returns
// one row even for a romaneio without orders, with 0 in both columns, which is why
// AtualizaValoresTela reads PESO_BRUTO without testing for an empty result.
const std::string kSqlPesoBruto = std::string(R"sql(
SELECT NVL(SUM()sql") + kPesoBrutoPedido +
                                  R"sql(), 0) PESO_BRUTO,
       (SELECT NVL(SUM(IP.QUANTIDADE_PESO), 0)
          FROM VORTA_VEN.ITEM_PEDIDO IP,
               VORTA_VEN.PEDIDO PD
         WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
           AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) PESO_LIQUIDO
  FROM VORTA_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

// The latest weighing of the romaneio's plate around its departure: the
// scale's net weight the tab shows beside the romaneio's own weights.
constexpr const char* kSqlPesagemPlaca = R"sql(
SELECT P.ID_PESAGEM, P.PESO_LIQUIDO
  FROM VORTA_PEC.PESAGEM P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.PLACA = :PLACA
   AND NVL(P.CANCELADO, 0) = 0
   AND TRUNC(P.DATA_CRIACAO) BETWEEN TRUNC(:DATA_SAIDA) - 1 AND TRUNC(:DATA_SAIDA)
 ORDER BY P.DATA_CRIACAO DESC, P.ID_PESAGEM DESC
)sql";

// The current user's right to close the freight. Names are compared trimmed and in upper case, so
// " maria" finds "MARIA". A null right counts as 0, and a user with no employee row returns
// nothing, which PermiteFechamentoFrete also takes as no right.
constexpr const char* kSqlPermiteFechamentoFrete = R"sql(
SELECT NVL(F.PERMITE_FECHAMENTO_FRETE_VENDA, 0) PERMITE_FECHAMENTO_FRETE_VENDA
  FROM VORTA_RH.FUNCIONARIO F
 WHERE TRIM(UPPER(F.USERNAME)) = TRIM(UPPER(:USUARIO))
)sql";

// The freight modalities of the NF-e layout version (the newer layouts know
// more than the six first ones).
constexpr const char* kSqlModalidadePadrao = R"sql(
SELECT M.CODIGO_MODALIDADE_FRETE,
       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESCRICAO
  FROM VORTA_FIS.MODALIDADE_FRETE_NFE M
 WHERE (M.CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)
        OR TO_NUMBER(SUBSTR(:VERSAO_XML_NFE, 1, 1)) > 3)
 ORDER BY M.CODIGO_MODALIDADE_FRETE
)sql";

// The carrier's price table row for the romaneio's vehicle, sector and
// distance, with its bonus by distance and by weight. A romaneio that hands
// its load over, or the one that takes it, is priced by the carrier's
// transshipment calculation.
const std::string kSqlTabelaPreco = std::string(R"sql(
SELECT Y.*, Y.VALOR + Y.BONUS_KM + Y.BONUS_PESO VALOR_TOTAL_FRETE
  FROM (SELECT X.*,
               CASE WHEN X.TIPO_VALOR = 'K' THEN
                 (SELECT MAX(FK.VALOR) FROM VORTA_VEN.PRECO_FRETE_FAIXA_KG FK
                   WHERE FK.ID_PRECO_FRETE_DESTINO_FROTA = X.ID_PRECO_FRETE_DESTINO_FROTA
                     AND X.PESO_LIQUIDO_ROMANEIO BETWEEN FK.FAIXA_KG_INICIAL
                                                     AND FK.FAIXA_KG_FINAL)
               ELSE X.VALOR_FROTA END VALOR,
               CASE WHEN X.FAIXA_KM_INICIAL < :DISTANCIA_KM
                 THEN NVL(X.VALOR_BONUS_KM, 0) * (:DISTANCIA_KM - X.FAIXA_KM_INICIAL)
                 ELSE 0 END BONUS_KM,
               CASE WHEN NVL(X.PESO_MAXIMO, 0) > 0 AND X.PESO_MAXIMO < X.PESO_BRUTO_ROMANEIO
                 THEN NVL(X.VALOR_BONUS_KM_PESO, 0) * (:DISTANCIA_KM - X.FAIXA_KM_INICIAL)
                 ELSE 0 END BONUS_PESO
          FROM (SELECT PF.ID_PRECO_FRETE_DESTINO || ' - ' || PF.DESCRICAO DESCRICAO_TABELA,
                       TF.DESCRICAO DESCRICAO_FROTA, P.TIPO_VALOR,
                       DECODE(P.TIPO_VALOR, 'F', 'Valor Fechado', 'P', 'Peso',
                              'C', 'Combinado', 'K', 'Faixa Kg', 'M', 'Faixa Km')
                         DESCRICAO_TIPO_VALOR,
                       E.CAPACIDADE_CARGA, TF.CAPACIDADE_KG, KM.FATOR, KM.TIPO,
                       KM.VALOR_BONUS_KM, KM.VALOR_BONUS_KM_PESO, KM.FAIXA_KM_INICIAL,
                       F.PESO_MAXIMO, F.VALOR VALOR_FROTA, F.ID_PRECO_FRETE_DESTINO_FROTA,
                       R.CODIGO_VEICULO,
                       (SELECT NVL(SUM()sql") +
                                    kPesoBrutoPedido +
                                    R"sql(), 0) FROM VORTA_VEN.PEDIDO P
                         WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)
                         PESO_BRUTO_ROMANEIO,
                       (SELECT NVL(SUM(IP.QUANTIDADE_PESO), 0)
                          FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD
                         WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                           AND PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)
                         PESO_LIQUIDO_ROMANEIO
                  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.TRANSPORTADORA_FRETE_VENDA T,
                       VORTA_VEN.CALCULO_FRETE C, VORTA_VEN.PRECO_FRETE_DESTINO PF,
                       VORTA_VEN.PRECO_FRETE_DESTINO_ITEM P, VORTA_FRO.EQUIPAMENTO E,
                       VORTA_VEN.PRECO_FRETE_DESTINO_FROTA F,
                       VORTA_VEN.PRECO_FRETE_FAIXA_KM KM, VORTA_FRO.TIPO_FROTA TF
                 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
                   AND T.CODIGO_EMPRESA = R.CODIGO_EMPRESA
                   AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
                   AND C.ID_CALCULO_FRETE =
                       CASE WHEN NVL(R.TRANSBORDO_CARGA, 0) = 0
                             AND NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0
                            THEN T.ID_CALCULO_FRETE ELSE T.ID_CALCULO_TRANSBORDO END
                   AND PF.ID_PRECO_FRETE_DESTINO = C.ID_PRECO_FRETE_DESTINO
                   AND P.ID_PRECO_FRETE_DESTINO = PF.ID_PRECO_FRETE_DESTINO
                   AND ((NVL(R.TRANSBORDO_CARGA, 0) = 0
                         AND NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 1
                         AND P.ID_SETOR_ENTREGA = R.ID_SETOR_ENTREGA)
                     OR ((NVL(R.TRANSBORDO_CARGA, 0) = 1
                          OR NVL(R.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0)
                         AND P.ID_SETOR_ENTREGA IN
                             (SELECT NVL(RO.ID_SETOR_ENTREGA, CLI.ID_SETOR_ENTREGA)
                                FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO,
                                     VORTA_FIN.CLIENTE CLI
                               WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                                 AND (RO.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
                                      OR RO.SEQUENCIAL_ROMANEIO_MESTRE =
                                         R.SEQUENCIAL_ROMANEIO)
                                 AND CLI.CODIGO_CLIENTE = PD.CODIGO_CLIENTE)))
                   AND E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
                   AND F.ID_PRECO_FRETE_DESTINO_ITEM = P.ID_PRECO_FRETE_DESTINO_ITEM
                   AND F.TIPO_FROTA = E.CODIGO_TIPO
                   AND KM.ID_PRECO_FRETE_DESTINO_FROTA = F.ID_PRECO_FRETE_DESTINO_FROTA
                   AND :DISTANCIA_KM BETWEEN KM.FAIXA_KM_INICIAL AND KM.FAIXA_KM_FINAL
                   AND TF.ID_TIPO_FROTA (+) = E.CODIGO_TIPO) X) Y
)sql";

// Stores one order's retention directly, without going through the grid's dataset. It is run by
// CalcularManualRetencaoICMSFrete when asked to save; an open Q_PedidoFrete keeps showing the old
// values until it is reopened.
constexpr const char* kSqlRetencaoICMSFrete = R"sql(
UPDATE VORTA_VEN.PEDIDO SET
       FRETE_BASE_ICMS_RETENCAO = :FRETE_BASE_ICMS_RETENCAO,
       FRETE_ALIQUOTA_ICMS_RETENCAO = :FRETE_ALIQUOTA_ICMS_RETENCAO,
       FRETE_VALOR_ICMS_RETENCAO = :FRETE_VALOR_ICMS_RETENCAO,
       FRETE_CFOP_RETENCAO = :FRETE_CFOP_RETENCAO,
       FRETE_VALOR_SERVICO_RETENCAO = :FRETE_VALOR_SERVICO_RETENCAO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// The freight of the romaneio's containers, when it has any.
constexpr const char* kSqlFreteContainer = R"sql(
SELECT NVL(MAX(C.VALOR_FRETE),0) VALOR_FRETE, NVL(COUNT(DISTINCT C.ID_CONTAINER),0) QTD_CONTAINER
  FROM VORTA_VEN.CONTAINER C, VORTA_VEN.PEDIDO PD
 WHERE PD.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO
   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

// The manual calculation is done by the package from the romaneio's key alone. What the screen
// still holds unsaved is not passed to it, so AtualizaFretePedidos saves the romaneio and posts
// the grid's row before running this block.
constexpr const char* kSqlCalcularFreteManual = R"sql(
BEGIN VORTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL(:SEQUENCIAL_ROMANEIO); END;
)sql";

// The automatic counterpart, also given just the key. b_CalcularFreteClick runs it after saving
// the romaneio and posting the grid, and reopens the queries afterwards, because the results come
// back through the tables and not through parameters.
constexpr const char* kSqlCalcularFreteAutomatico = R"sql(
BEGIN VORTA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO(:SEQUENCIAL_ROMANEIO); END;
)sql";

// Tells whether a typed operation code exists: one row if it does, none if it does not. The
// constant 1 is selected because BeforePost looks only at whether the result is empty.
constexpr const char* kSqlNaturezaOperacao = R"sql(
SELECT 1 FROM VORTA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO
)sql";

// The list behind the operation code search. The column aliases are the headings the clerk reads,
// and the code is the first column, the value that b_PesquisaCfopClick writes to the order.
constexpr const char* kSqlPesquisaCfop = R"sql(
SELECT /*PRG# 4489*/ CODIGO_NATUREZA_OPERACAO "Código", UPPER(NOME) "Descrição"
  FROM VORTA_MAT.NATUREZA_OPERACAO
 WHERE OPERACAO = 'S' and NOME like :wordsearch
 ORDER BY NOME
)sql";

// The right of the user who confirmed the change to close the freight.
constexpr const char* kSqlPermissaoAlterarFrete = R"sql(
SELECT /*PRG#4407*/ f.permite_fechamento_frete_venda
  FROM vorta_rh.funcionario f
 WHERE username = :usuario
)sql";

// Gives several columns the same display format. Columns the dataset does not have are skipped, so
// a list may name more than a query returns. The fields are looked up in the dataset as it stands,
// so callers run this after opening it.
void Formatos(TDataSet& ds, std::initializer_list<const char*> campos, const char* formato) {
  for (const char* c : campos)
    if (TField* f = ds.FindField(c)) f->DisplayFormat = formato;
}

// A query of the screen whose columns edits show: every opening gives the
// columns their format, and the edits, which took their text as it opened,
// show it again in the format.
TQuery* QueryMostrada(TComponent* dono, const char* nome, const std::string& sql,
                      std::vector<std::string> campos, std::string formato, TDataSource*& fonte) {
  // Builds a display query together with its data source, which is handed back through the
  // reference parameter. The column names and the format are moved into the handler as its own
  // strings, because the handler runs at each later opening, long after this call's arguments are
  // gone.
  TQuery* q = QueryDaTela(dono, nome, sql);
  q->AfterOpen = [campos = std::move(campos), formato = std::move(formato)](TDataSet& ds) {
    for (const std::string& c : campos)
      if (TField* f = ds.FindField(c)) f->DisplayFormat = formato;
    // Nothing is done between the two calls: enabling the controls again is what makes the bound
    // edits read their text once more, now with the format in place. Without the pair they would
    // keep the unformatted text from the opening.
    ds.DisableControls();
    ds.EnableControls();
  };
  // The source takes the query's name without its first two characters, so "Q_Pesagem" gives
  // "DS_Pesagem". A name passed here therefore has to begin with "Q_".
  fonte = FonteDe(dono, std::string("DS_") + (nome + 2), q);
  return q;
}

// The romaneio's freight follows what its orders add up to. No freight is
// no freight, stored empty or 0: the value is set only when the amount
// differs, so that opening the screen is no change the clerk must save.
void DefineValorFrete(TField* valorFrete, const Variant& valor) {
  const double novo = ValorOuZero(valor);
  if (ValorOuZero(valorFrete->Value()) != novo) valorFrete->SetValue(Variant(novo));
}

}  // namespace

// Works on the order the caller has just put in the fields, so FSeqPedido, FBase, FAliquota and
// FCFOP must all be set before each call. The retained value is the rate's percentage of the base,
// rounded to two places: a base of 1,234.56 at 12 gives 148.1472, stored as 148.15. With pGravar
// the order is updated at once, the base also going in as the service value; without it the value
// is just returned, for a caller that stores the row itself.
Variant TPedidoFrete::CalcularManualRetencaoICMSFrete(bool pGravar) {
  const double valor = Arredonda(2, FAliquota / 100 * FBase);
  if (pGravar)
    ExecutaSQL(kSqlRetencaoICMSFrete, {{"FRETE_BASE_ICMS_RETENCAO", Variant(FBase)},
                                       {"FRETE_ALIQUOTA_ICMS_RETENCAO", Variant(FAliquota)},
                                       {"FRETE_VALOR_ICMS_RETENCAO", Variant(valor)},
                                       {"FRETE_CFOP_RETENCAO", Variant(FCFOP)},
                                       {"FRETE_VALOR_SERVICO_RETENCAO", Variant(FBase)},
                                       {"SEQUENCIAL_PEDIDO", Variant(FSeqPedido)}});
  return Variant(valor);
}

// Builds the freight part of the screen in dependency order: queries with their handlers, then
// data sources, then the edits and grids that bind to those sources. Moving a control above the
// source it uses would bind it to a pointer not yet filled. Nothing is opened here; AbreFrete does
// that.
void TF_Faturamento_Detalhe_Romaneio::CriaFrete() {
  btnCalcularFrete->OnClick = [this](TObject* s) { b_CalcularFreteClick(s); };
  b_FecharFrete->OnClick = [this](TObject* s) { b_FecharFreteClick(s); };

  Q_PedidoFrete = QueryDaTela(this, "Q_PedidoFrete", kSqlPedidoFrete);
  // Only a modify statement is supplied, since the rows stand for orders that already exist and
  // the freight screen changes their values without adding or removing orders.
  UPD_PedidoFrete = AtualizacaoDaQuery(this, "UPD_PedidoFrete", Q_PedidoFrete,
                                       {.ModifySQL = kSqlAlteraPedidoFrete});
  Q_PedidoFrete->AfterOpen = [this](TDataSet& d) { Q_PedidoFreteAfterOpen(d); };
  Q_PedidoFrete->BeforePost = [this](TDataSet& d) { Q_PedidoFreteBeforePost(d); };
  Q_PedidoFrete->AfterPost = [this](TDataSet& d) { Q_PedidoFreteAfterPost(d); };
  Q_PedidoFrete->AfterScroll = [this](TDataSet& d) { Q_PedidoFreteAfterScroll(d); };
  DS_PedidoFrete = FonteDe(this, "DS_PedidoFrete", Q_PedidoFrete);

  Q_FretePedidoAutomatico = QueryDaTela(this, "Q_FretePedidoAutomatico", kSqlFretePedidoAutomatico);
  UPD_FretePedidoAutomatico =
      AtualizacaoDaQuery(this, "UPD_FretePedidoAutomatico", Q_FretePedidoAutomatico,
                         {.ModifySQL = kSqlAlteraFretePedidoAutomatico});
  Q_FretePedidoAutomatico->AfterOpen = [this](TDataSet& d) { Q_FretePedidoAutomaticoAfterOpen(d); };
  // The price table and the row's own flag decide what can be edited, so the rule is applied again
  // each time the current order changes.
  Q_FretePedidoAutomatico->AfterScroll = [this](TDataSet& d) {
    Q_FretePedidoAutomaticoAfterScroll(d);
  };
  Q_FretePedidoAutomatico->AfterPost = [this](TDataSet& d) { Q_FretePedidoAutomaticoAfterPost(d); };
  DS_FretePedidoAutomatico = FonteDe(this, "DS_FretePedidoAutomatico", Q_FretePedidoAutomatico);

  Q_ValoresTelaAutomatico = QueryDaTela(this, "Q_ValoresTelaAutomatico", kSqlValoresTelaAutomatico);
  DS_ValoresTelaAutomatico = FonteDe(this, "DS_ValoresTelaAutomatico", Q_ValoresTelaAutomatico);
  Q_VerificaTipoTabelaFrete =
      QueryDaTela(this, "Q_VerificaTipoTabelaFrete", kSqlVerificaTipoTabelaFrete);
  Q_Distancia_km = QueryMostrada(this, "Q_Distancia_km", kSqlDistanciaKm, {"DISTANCIA_KM"},
                                 "#,###,###,##0.00", DS_Distancia_km);
  Q_ValorFrete = QueryMostrada(this, "Q_ValorFrete", kSqlValorFrete, {"VALOR_FRETE"},
                               "#,###,###,##0.0000", DS_ValorFrete);
  Q_PesoBruto = QueryMostrada(this, "Q_PesoBruto", kSqlPesoBruto, {"PESO_BRUTO", "PESO_LIQUIDO"},
                              "#,###,###,##0.000", DS_PesoBruto);
  Q_Pesagem = QueryMostrada(this, "Q_Pesagem", kSqlPesagemPlaca, {"PESO_LIQUIDO"},
                            "#,###,###,##0.00", DS_Pesagem);
  Q_Funcionario = QueryDaTela(this, "Q_Funcionario", kSqlPermiteFechamentoFrete);

  Q_ModalidadePadrao = QueryDaTela(this, "Q_ModalidadePadrao", kSqlModalidadePadrao);
  DS_ModalidadePadrao = FonteDe(this, "DS_ModalidadePadrao", Q_ModalidadePadrao);
  DBLookupModalidadeFrete->ListSource = DS_ModalidadePadrao;
  DBLookupModalidadeFrete->KeyField = "CODIGO_MODALIDADE_FRETE";
  DBLookupModalidadeFrete->ListField = "DESCRICAO";

  // The "Frete" tab, top to bottom: what the load weighs against the
  // vehicle, the price and expenses, and the freight total.
  pnlFreteTela = Painel(this, "pnlFreteTela", tbsFrete);
  // Creates a read-only edit with its caption. The label's name is the edit's without its first
  // seven characters, "DBEdit_": "DBEdit_PesoBruto" gets "lblPesoBruto". Names passed here and to
  // the similar helper below must carry that prefix. The edits are left out of the tab order so
  // that the keyboard stops just at fields that can be typed in.
  auto mostra = [this](const char* rotulo, const char* nome, TDataSource* fonte,
                       const char* campo) {
    Rotulo(this, (std::string("lbl") + (nome + 7)).c_str(), pnlFreteTela, rotulo);
    auto* e = make<TDBEdit>(this, nome, pnlFreteTela);
    if (fonte) e->bind(fonte, campo);
    e->ReadOnly = true;
    e->TabStop = false;
    return e;
  };
  // The main invoicing form may not exist while this screen is being built, and the edits bound to
  // this source are then left unbound. The methods that open and save the freight use
  // F_Faturamento without this test, so it must exist by the time they run.
  TDataSource* romaneio = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
  DBEdit_DistanciaKm =
      mostra("Distância Km", "DBEdit_DistanciaKm", DS_Distancia_km, "DISTANCIA_KM");
  DBEdit_PesoLiquido =
      mostra("Peso Liquido Romaneio", "DBEdit_PesoLiquido", DS_PesoBruto, "PESO_LIQUIDO");
  DBEdit_PesoBruto = mostra("Peso Bruto Romaneio", "DBEdit_PesoBruto", DS_PesoBruto, "PESO_BRUTO");
  DBEdit_PesoBalancao = mostra("Peso Balanção", "DBEdit_PesoBalancao", DS_Pesagem, "PESO_LIQUIDO");
  DBEdit_CapacidadeVeiculo =
      mostra("Capacidade Veículo", "DBEdit_CapacidadeVeiculo", romaneio, "CAPACIDADE_CARGA");
  lblValorFrete = Rotulo(this, "lblValorFrete", pnlFreteTela, "Valor Frete (Kg)");
  edtValorFrete = CampoRomaneio(this, "edtValorFrete", pnlFreteTela, "VALOR_FRETE_TABELA");
  // Leaving the price is what recalculates a manual freight. Typing alone changes nothing in the
  // orders until the focus moves away.
  edtValorFrete->OnExit = [this](TObject* s) { edtValorFreteExit(s); };
  chkPagarEntrega = make<TcxDBCheckBox>(this, "chkPagarEntrega", pnlFreteTela);
  chkPagarEntrega->Caption = "Pagar Taxa No. Entregas";
  if (romaneio) chkPagarEntrega->bind(romaneio, "PAGAR_ENTREGA");
  DBEdit_ValorEntrega = make<TDBEdit>(this, "DBEdit_ValorEntrega", pnlFreteTela);
  // The delivery fee comes from the carrier's table query, not from the romaneio, so it follows
  // the number of orders and the "Pagar Taxa No. Entregas" box as they were when
  // Q_ValoresTelaAutomatico was last opened.
  DBEdit_ValorEntrega->bind(DS_ValoresTelaAutomatico, "VALOR_ENTREGA");
  DBEdit_ValorEntrega->ReadOnly = true;
  auto edita = [this](const char* rotulo, const char* nome, const char* campo) {
    Rotulo(this, (std::string("lbl") + (nome + 7)).c_str(), pnlFreteTela, rotulo);
    return CampoRomaneio(this, nome, pnlFreteTela, campo);
  };
  DBEdit_ValorDescarga = edita("Valor Descarga", "DBEdit_ValorDescarga", "VALOR_DESCARGA");
  DBEdit_ValorPedagio = edita("Valor Pedágio", "DBEdit_ValorPedagio", "VALOR_PEDAGIO");
  DBEdit_ValorSeguro = edita("Valor Seguro", "DBEdit_ValorSeguro", "VALOR_SEGURO");
  DBEdit_DespesaAdicional =
      mostra("Desp. Adicional", "DBEdit_DespesaAdicional", romaneio, "DESPESA_ADICIONAL_FRETE");
  // This total shows the stored freight through its own query, so it can differ from the
  // romaneio's pending value until the romaneio is saved and Q_ValorFrete reopened.
  DBEdit_TotalFrete = mostra("Total Frete", "DBEdit_TotalFrete", DS_ValorFrete, "VALOR_FRETE");
  btnAlterar = make<TButton>(this, "btnAlterar", pnlFreteTela);
  btnAlterar->Caption = "&Alterar";
  btnAlterar->OnClick = [this](TObject* s) { b_AlterarFreteClick(s); };

  struct ColunaFrete {
    const char* campo;
    const char* titulo;
    bool editavel;
  };
  // Builds one of the two freight grids from a list of field, heading and whether it may be
  // edited. Other methods fetch these columns by field name and use them without testing for null,
  // so a column removed from a list or renamed in the SQL has to be followed up in those methods.
  auto grade = [this](const char* nome, TTabSheet* pagina, TDataSource* fonte,
                      std::initializer_list<ColunaFrete> colunas) {
    auto [grid, view] = detalhe_romaneio::Grade(this, nome, pagina, fonte);
    grid->Align = alClient;
    for (const ColunaFrete& c : colunas) {
      TcxGridDBColumn* col = view->CreateColumn();
      col->DataBinding.FieldName = c.campo;
      col->Caption = c.titulo;
      col->Options.Editing = c.editavel;
      // The field name is wrapped in std::string because comparing two const char* values would
      // compare addresses, not text.
      if (std::string(c.campo) == "RATEIO_FRETE") col->Properties.CheckBox = true;
      if (std::string(c.campo) == "SEQUENCIAL_PEDIDO" ||
          std::string(c.campo) == "HABILITA_FRETE_CLIENTE")
        col->Visible = false;
    }
    return std::pair{grid, view};
  };
  // The retained value is not editable because BeforePost works it out from the base and the rate.
  // The four retention columns are listed here for every romaneio, and AbreFrete shows or hides
  // them according to whether ICMS has to be retained. VALOR_FRETE starts editable and then
  // follows the current order's flag.
  std::tie(cxGrid1, cxGrid1DBTableView1) =
      grade("cxGrid1", tbsFretesPedidoManual, DS_PedidoFrete,
            {{"SEQUENCIAL_PEDIDO", "Sequencial", false},
             {"NUMERO_PEDIDO", "Pedido", false},
             {"CATEGORIA", "Categoria", false},
             {"RAZAO_SOCIAL", "Cliente", false},
             {"CIDADE", "Cidade", false},
             {"DESPESA_ADICIONAL", "Despesas Adicionais", true},
             {"PESO_BRUTO", "Peso Bruto", false},
             {"VALOR_FRETE", "Frete à Receber Cliente", true},
             {"VALOR_FRETE_PAGAR", "Frete à Pagar Transp.", false},
             {"RATEIO_FRETE", "Rateio Frete", true},
             {"FRETE_BASE_ICMS_RETENCAO", "Base Retenção ICMS", true},
             {"FRETE_ALIQUOTA_ICMS_RETENCAO", "Alíquota Retenção", true},
             {"FRETE_VALOR_ICMS_RETENCAO", "Valor ICMS Retido", false},
             {"FRETE_CFOP_RETENCAO", "Nat. Operação", true},
             {"HABILITA_FRETE_CLIENTE", "Habilita", false}});
  cxGrid1->OnEnter = [this](TObject* s) { cxGrid1Enter(s); };
  cxGrid1->OnExit = [this](TObject* s) { cxGrid1Exit(s); };
  // The editable columns match the automatic grid's update statement. Their editing flags given
  // here are only the starting state: HabilitaBotoesFrete and the scroll handler change them with
  // the closing of the freight and the current order.
  std::tie(cxGridAutomatico, cxGridAutomaticoDBTableView1) =
      grade("cxGridAutomatico", tbsFretesPedidoAutomatico, DS_FretePedidoAutomatico,
            {{"NUMERO_PEDIDO", "Pedido", false},
             {"CATEGORIA", "Categoria", false},
             {"RAZAO_SOCIAL", "Cliente", false},
             {"CIDADE", "Cidade", false},
             {"DESPESA_ADICIONAL", "Despesas Adicionais", false},
             {"PESO_BRUTO", "Peso Bruto", false},
             {"VALOR_FRETE", "Frete à Receber Cliente", true},
             {"VALOR_FRETE_PAGAR", "Frete à Pagar Transp.", false},
             {"RATEIO_FRETE", "Rateio Frete", true},
             {"HABILITA_FRETE_CLIENTE", "Habilita", false}});
}

void TF_Faturamento_Detalhe_Romaneio::CriaTabelaFrete() {
  Q_TabelaPreco = QueryDaTela(this, "Q_TabelaPreco", kSqlTabelaPreco);

  grpTabelaFrete = make<TGroupBox>(this, "grpTabelaFrete", tbsFrete);
  grpTabelaFrete->Caption = "Tabela Frete";
  // Each pair holds the address of a member and the name of its label, so the loop both creates
  // the label and fills the member. AtualizaTabelaFrete uses these members without a null test, so
  // this method must have run before it.
  for (auto [rotulo, nome] :
       {std::pair{&lblTabela, "lblTabela"}, std::pair{&lblTipoFrota, "lblTipoFrota"},
        std::pair{&lblCapacidadeKg, "lblCapacidadeKg"}, std::pair{&lblTipoValor, "lblTipoValor"},
        std::pair{&lblValorTabela, "lblValorTabela"}, std::pair{&lblPorKm, "lblPorKm"}})
    *rotulo = make<TLabel>(this, nome, grpTabelaFrete);
  // The value labels are blank until a table answers: these say what each one is.
  for (auto [nome, texto] :
       {std::pair{"lblTituloTabela", "Tabela"}, std::pair{"lblTituloTipoFrota", "Tipo Frota"},
        std::pair{"lblTituloCapacidadeKg", "Capacidade Kg"}})
    Rotulo(this, nome, grpTabelaFrete, texto);
  pnlBonus = make<TPanel>(this, "pnlBonus", grpTabelaFrete);
  for (auto [nome, texto] :
       {std::pair{"lblTituloValorFechado", "Valor Fechado"},
        std::pair{"lblTituloBonusKm", "Bônus KM"}, std::pair{"lblTituloBonusPeso", "Bônus Peso"},
        std::pair{"lblTituloTotalFrete", "Total Frete"}})
    Rotulo(this, nome, pnlBonus, texto);
  for (auto [rotulo, nome] :
       {std::pair{&lblValorFechado, "lblValorFechado"}, std::pair{&lblBonusKm, "lblBonusKm"},
        std::pair{&lblBonusPeso, "lblBonusPeso"},
        std::pair{&lblTotalFreteTabela, "lblTotalFreteTabela"},
        std::pair{&LABEL_PESO_ACIMA, "LABEL_PESO_ACIMA"}})
    *rotulo = make<TLabel>(this, nome, pnlBonus);
  // Changing page can save the romaneio, so from here on moving between tabs is more than a change
  // of view.
  pgc_dados_gerais->OnChange = [this](TObject* s) { pgc_dados_geraisChange(s); };
}

// Reloads the carrier's price and rewrites every label from it. The weights are reopened for the
// edits, and the distance is read before the price because the price query needs it as a
// parameter. The price query reads the romaneio from the database, so carrier, vehicle or sector
// changes must be saved before they count here.
void TF_Faturamento_Detalhe_Romaneio::AtualizaTabelaFrete() {
  AbreComRomaneio(Q_PesoBruto);
  Q_Distancia_km->Close();
  Q_Distancia_km->ParamByName("CODIGO_SETOR_ENTREGA")
      .SetValue(MainTable->FieldByName("CODIGO_SETOR_ENTREGA")->Value());
  Q_Distancia_km->Open();
  Q_TabelaPreco->Close();
  Q_TabelaPreco->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  // A sector with no distance row counts as 0 km, which finds a price if one of the table's ranges
  // starts at 0. A row whose distance is null passes null instead; no range contains it, so the
  // query returns nothing and the labels are blanked.
  Q_TabelaPreco->ParamByName("DISTANCIA_KM")
      .SetValue(Q_Distancia_km->IsEmpty() ? Variant(0)
                                          : Q_Distancia_km->FieldByName("DISTANCIA_KM")->Value());
  Q_TabelaPreco->Open();
  TQuery& t = *Q_TabelaPreco;
  // The formats have to be set before the labels are filled, since those take the fields'
  // DisplayText, which follows the format.
  Formatos(t, {"CAPACIDADE_CARGA", "CAPACIDADE_KG"}, ",0.000");
  Formatos(t, {"VALOR", "BONUS_KM", "BONUS_PESO", "VALOR_TOTAL_FRETE"}, "##,###,##0.00");
  // With no price for this romaneio the labels are emptied and the bonus panel hidden; otherwise
  // they would go on showing the table of the romaneio or vehicle seen before.
  if (t.IsEmpty()) {
    for (TLabel* l :
         {lblTabela, lblTipoFrota, lblCapacidadeKg, lblTipoValor, lblValorTabela, lblPorKm,
          lblValorFechado, lblBonusKm, lblBonusPeso, lblTotalFreteTabela, LABEL_PESO_ACIMA})
      l->Caption = "";
    pnlBonus->Hide();
    return;
  }
  auto texto = [&t](const char* campo) { return t.FieldByName(campo)->DisplayText(); };
  lblTabela->Caption = texto("DESCRICAO_TABELA");
  lblTipoFrota->Caption = texto("DESCRICAO_FROTA");
  // A romaneio without a vehicle, its code null or 0, shows the capacity of the fleet type; with
  // one, the capacity of the vehicle itself.
  lblCapacidadeKg->Caption = ValorOuZero(t.FieldByName("CODIGO_VEICULO")->Value()) <= 0
                                 ? texto("CAPACIDADE_KG")
                                 : texto("CAPACIDADE_CARGA");
  const std::string tipoValor = t.FieldByName("TIPO_VALOR")->AsString();
  const bool porKm = tipoValor == "M";
  lblValorTabela->Caption = texto("VALOR");
  lblTipoValor->Caption = texto("DESCRICAO_TIPO_VALOR");
  // A price by kilometre has no single amount to show, so for "M" the factor's label takes the
  // place of the value. Visibility is set in both directions on every pass, because an earlier
  // table may have left these labels hidden; that is also why the type is made visible outright.
  lblValorTabela->SetVisible(!porKm);
  lblTipoValor->SetVisible(true);
  lblPorKm->SetVisible(porKm);
  const std::string tipo = t.FieldByName("TIPO")->AsString();
  // The factor is followed by what it is applied to: "R" for the real gross weight once above
  // capacity, "C" for the fleet's capacity. For another type just the factor is shown.
  lblPorKm->Caption = "- Fator:" + texto("FATOR") +
                      (tipo == "R"   ? " Peso Real(Bruto) qdo acima da capacidade"
                       : tipo == "C" ? " Capacidade Frota"
                                     : "");
  // The bonus panel replaces the plain price, so this runs after the general visibility rules and
  // hides the two labels they have just shown.
  const bool bonus = tipoValor == "FB";
  pnlBonus->SetVisible(bonus);
  if (bonus) {
    lblValorTabela->Hide();
    lblTipoValor->Hide();
  }
  // The parts of the total. With VALOR 1,000.00, a range starting at 100 km, a distance of 150 km
  // and a bonus of 2.00 per km, BONUS_KM is 50 x 2.00 = 100.00. If the gross weight is above
  // PESO_MAXIMO and the weight bonus is 0.50 per km, BONUS_PESO adds 25.00, and the total is
  // 1,125.00. The distance is never below the range's start, because the query picks the range
  // that contains it.
  lblValorFechado->Caption = texto("VALOR");
  lblBonusKm->Caption = texto("BONUS_KM");
  lblBonusPeso->Caption = texto("BONUS_PESO");
  lblTotalFreteTabela->Caption = texto("VALOR_TOTAL_FRETE");
  LABEL_PESO_ACIMA->Caption =
      "(Acima Peso Combinado " +
      FormatFloat("#,##0.000", ValorOuZero(t.FieldByName("PESO_MAXIMO")->Value())) + " Kg)";
}

// Runs on a change to any page, not just to the freight one. Pending edits are posted and saved
// first because the price query reads the stored romaneio; a vehicle chosen on another tab would
// otherwise be priced as the previous one. The romaneio is then put back in edit so the clerk can
// go on typing. When it was not being edited, the table is just refreshed.
void TF_Faturamento_Detalhe_Romaneio::pgc_dados_geraisChange(TObject*) {
  if (!tbsFrete->TabVisible) return;
  if (EmEdicao(MainTable)) {
    MainTable->Post();
    Grava();
    MainTable->Edit();
  }
  AtualizaTabelaFrete();
}

bool TF_Faturamento_Detalhe_Romaneio::FreteAutomatico() const {
  return ParametroNumero("CALCULA_FRETE_AUTOMATICO") == 1;
}

// The closing date is the whole state of a closed freight: b_FecharFreteClick fills it to close
// and clears it to reopen, and the other methods ask here before changing values.
bool TF_Faturamento_Detalhe_Romaneio::FreteFechado() const {
  return !MainTable->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull();
}

// The right is read from the database at each call, so a change to the employee's permission takes
// effect the next time the buttons are set up.
bool TF_Faturamento_Detalhe_Romaneio::PermiteFechamentoFrete() {
  Q_Funcionario->Close();
  Q_Funcionario->ParamByName("USUARIO").SetValue(Variant(UsuarioAtual()));
  Q_Funcionario->Open();
  return !Q_Funcionario->IsEmpty() &&
         Q_Funcionario->FieldByName("PERMITE_FECHAMENTO_FRETE_VENDA")->AsFloat() == 1;
}

// Opens the freight for the romaneio now in MainTable. The manual grid's query is opened in both
// modes, because the interstate check below reads it, while the weighing, the price table and the
// calculation belong to freight mode. In manual mode this can itself run the calculation, through
// AtualizaFretePedidos.
void TF_Faturamento_Detalhe_Romaneio::AbreFrete() {
  AbreComRomaneio(Q_PedidoFrete);
  const bool automatico = FreteAutomatico();
  if (F_Faturamento->frete) {
    Q_Pesagem->Close();
    Q_Pesagem->ParamByName("CODIGO_EMPRESA")
        .SetValue(MainTable->FieldByName("CODIGO_EMPRESA")->Value());
    Q_Pesagem->ParamByName("PLACA").SetValue(MainTable->FieldByName("PLACA_VEICULO")->Value());
    Q_Pesagem->ParamByName("DATA_SAIDA").SetValue(MainTable->FieldByName("DATA_SAIDA")->Value());
    Q_Pesagem->Open();
    AtualizaTabelaFrete();
    AbreComRomaneio(Q_ValorFrete);
    if (automatico) {
      // The automatic grid comes first: AtualizaValoresTela returns without doing anything while
      // that query is closed, and takes from it the number of orders that decides the delivery
      // fee.
      AbreComRomaneio(Q_FretePedidoAutomatico);
      AtualizaValoresTela();
      HabilitaBotoesFrete();
      AtualizaFretePedidos();
    } else {
      AtualizaFretePedidos();
      HabilitaBotoesFrete();
    }
  }
  // Retention needs manual freight and three more conditions: at least one order to a state other
  // than the company's, the parameter switched on, and a romaneio whose FRETE is "E". It starts as
  // false so that nothing is carried over from the romaneio opened before.
  vReterICMSFrete = false;
  if (!automatico && !Q_PedidoFrete->IsEmpty())
    vReterICMSFrete = Q_PedidoFrete->FieldByName("POSSUI_PEDIDO_INTERESTADUAL")->AsFloat() >= 1 &&
                      ParametroNumero("RETENCAO_ICMS_FRETE") == 1 &&
                      MainTable->FieldByName("FRETE")->AsString() == "E";
  // The four retention columns appear together or not at all, so that a base or rate cannot be
  // typed where no ICMS is to be retained.
  if (!automatico)
    for (const char* campo : {"FRETE_BASE_ICMS_RETENCAO", "FRETE_ALIQUOTA_ICMS_RETENCAO",
                              "FRETE_VALOR_ICMS_RETENCAO", "FRETE_CFOP_RETENCAO"})
      cxGrid1DBTableView1->GetColumnByFieldName(campo)->Visible = vReterICMSFrete;
  // The grid's BeforePost and the retention loop use this object without a null test, so it must
  // be in place before an order is edited. Each opening replaces the earlier one, and its values
  // with it.
  cPedidoFrete = std::make_unique<TPedidoFrete>();
  Q_ModalidadePadrao->Close();
  // The query compares the version's first digit with 3. With no parameter row "3.10" is used,
  // whose 3 is not above 3, so just codes 0 to 4 and 9 are offered; a version such as "4.00"
  // passes the test and lists every modality in the table.
  Q_ModalidadePadrao->ParamByName("VERSAO_XML_NFE")
      .SetValue(Variant(Q_Parametros->IsEmpty()
                            ? std::string("3.10")
                            : Q_Parametros->FieldByName("VERSAO_XML_NFE")->AsString()));
  Q_ModalidadePadrao->Open();
  TField* modalidade = MainTable->FieldByName("CODIGO_MODALIDADE_FRETE");
  // A romaneio without a modality takes the first one listed, which is the lowest code because the
  // query is ordered by it. A modality already chosen is left alone.
  if (modalidade->IsNull() && !Q_ModalidadePadrao->IsEmpty())
    modalidade->SetValue(Q_ModalidadePadrao->FieldByName("CODIGO_MODALIDADE_FRETE")->Value());
}

// Sets buttons, panels and columns from four things: calculation mode, modality, the user's right
// and whether the freight is closed. It has to be called again after any of them changes, as
// b_FecharFreteClick does after closing or reopening.
void TF_Faturamento_Detalhe_Romaneio::HabilitaBotoesFrete() {
  const bool automatico = FreteAutomatico();
  const bool permissao = PermiteFechamentoFrete();
  const bool fechado = FreteFechado();
  const int modalidade = MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  auto colunasCliente = [this](bool editavel) {
    for (const char* campo : {"VALOR_FRETE", "RATEIO_FRETE"})
      cxGridAutomaticoDBTableView1->GetColumnByFieldName(campo)->Options.Editing = editavel;
  };
  const bool gradeAutomatica = F_Faturamento->frete && automatico;
  if (automatico) {
    // The automatic cases, in the order they are tested. A modality other than 0 disables the
    // freight controls but leaves the header open. Modality 0 without the right locks the header
    // too. With the right and an open freight everything is enabled. With the right and a closed
    // freight the header and the client columns are locked as well, and reopening is all that is
    // left.
    bool habilita = false;
    bool cabecalho = true;
    bool colunas = true;
    b_FecharFrete->Caption = "Fechar Frete";
    if (modalidade != 0) {
      habilita = false;
    } else if (!permissao) {
      cabecalho = false;
    } else if (!fechado) {
      habilita = true;
      b_FecharFrete->Show();
      AtualizaTabelaFrete();
    } else {
      cabecalho = false;
      colunas = false;
    }
    btnCalcularFrete->SetEnabled(habilita);
    b_FecharFrete->SetEnabled(habilita);
    btnAlterar->SetEnabled(habilita);
    tbsFrete->SetEnabled(habilita);
    pnlEsquerdo->SetEnabled(cabecalho);
    // This comes after the general settings because they have just disabled the button for a
    // closed freight. Without enabling it again here, a closed freight could not be reopened from
    // the screen.
    if (modalidade == 0 && permissao && fechado) {
      b_FecharFrete->Caption = "Reabrir Frete";
      b_FecharFrete->SetEnabled(true);
      b_FecharFrete->Show();
    }
    if (gradeAutomatica) {
      colunasCliente(colunas);
      // With a single order and modality 0 or 3, the apportionment stays editable even when the
      // freight is closed. The test must follow colunasCliente, which would otherwise switch the
      // column off again.
      if ((vCodigoModalidadeFrete == 0 || vCodigoModalidadeFrete == 3) &&
          Q_FretePedidoAutomatico->Active() && Q_FretePedidoAutomatico->RecordCount() == 1)
        cxGridAutomaticoDBTableView1->GetColumnByFieldName("RATEIO_FRETE")->Options.Editing = true;
    }
  } else if (modalidade == 0) {
    // In manual mode only the closing button is managed. A user without the right gets it
    // disabled, and it stays in view if it was already showing: SetVisible is given the present
    // state in that case, so this line can reveal the button but not hide it.
    b_FecharFrete->SetEnabled(permissao);
    b_FecharFrete->SetVisible(permissao || b_FecharFrete->Visible());
    b_FecharFrete->Caption = permissao && fechado ? "Reabrir Frete" : "Fechar Frete";
  }
}

// Brings the carrier's values into the romaneio in automatic mode. It works only on a romaneio in
// dsEdit, so one being inserted is skipped, and it needs the parameters and the automatic grid
// already open.
void TF_Faturamento_Detalhe_Romaneio::AtualizaValoresTela() {
  if (!Q_Parametros->Active() || MainTable->State() != dsEdit ||
      !Q_FretePedidoAutomatico->Active() || !FreteAutomatico())
    return;
  // All four rights are withdrawn before the query is opened, so a carrier without a freight
  // table, which returns no row, leaves none of the previous carrier's rights behind.
  vPermiteAlterarPedagio = vPermiteAlterarSeguro = false;
  vPermiteAlterarDescarga = vPermiteAlterarDespAdic = false;
  auto campo = [this](const char* nome) { return MainTable->FieldByName(nome); };
  Q_ValoresTelaAutomatico->Close();
  Q_ValoresTelaAutomatico->ParamByName("SEQUENCIAL_TRANSPORTADORA")
      .SetValue(campo("SEQUENCIAL_TRANSPORTADORA")->Value());
  Q_ValoresTelaAutomatico->ParamByName("CODIGO_EMPRESA").SetValue(campo("CODIGO_EMPRESA")->Value());
  Q_ValoresTelaAutomatico->ParamByName("ID_SETOR_ENTREGA")
      .SetValue(campo("ID_SETOR_ENTREGA")->Value());
  Q_ValoresTelaAutomatico->ParamByName("CODIGO_VEICULO").SetValue(campo("CODIGO_VEICULO")->Value());
  Q_ValoresTelaAutomatico->ParamByName("PAGAR_ENTREGA")
      .SetValue(Variant(chkPagarEntrega->Checked() ? 1 : 0));
  // The delivery fee is due when there are more orders than the table's QUANTIDADE_ENTREGA and the
  // box is ticked: with a limit of 3, five orders bring the fee and three do not. An empty grid
  // counts as 0 orders.
  Q_ValoresTelaAutomatico->ParamByName("QUANTIDADE_PEDIDO")
      .SetValue(Q_FretePedidoAutomatico->IsEmpty()
                    ? Variant(0)
                    : Q_FretePedidoAutomatico->FieldByName("QUANTIDADE_PEDIDO")->Value());
  Q_ValoresTelaAutomatico->Open();
  if (Q_ValoresTelaAutomatico->IsEmpty()) return;
  Formatos(*Q_ValoresTelaAutomatico, {"VALOR_DESCARGA", "VALOR_ENTREGA"}, ",0.00");
  auto valor = [this](const char* nome) {
    return ValorOuZero(Q_ValoresTelaAutomatico->FieldByName(nome)->Value());
  };
  // An expense can be changed when the carrier's table both uses it and allows the change; a null
  // in either flag counts as no.
  auto permite = [&](const char* usa, const char* altera) {
    return valor(usa) == 1 && valor(altera) == 1;
  };
  vPermiteAlterarPedagio = permite("UTILIZA_DESPESAS_PEDAGIO", "PERMITE_ALTERAR_PEDAGIO");
  vPermiteAlterarSeguro = permite("UTILIZA_DESPESAS_SEGURO", "PERMITE_ALTERAR_SEGURO");
  vPermiteAlterarDescarga = permite("UTILIZA_DESPESAS_DESCARGA", "PERMITE_ALTERAR_DESCARGA");
  vPermiteAlterarDespAdic = permite("UTILIZA_DESPESAS_ADICIONAIS", "PERMITE_ALTERAR_DESP_ADICIO");
  lblValorFrete->Caption = Q_ValoresTelaAutomatico->FieldByName("LABEL_FRETE")->AsString();
  // Up to here just the rights and the caption were refreshed, which holds for any romaneio. A
  // closed freight, or one with a justification for a changed value, keeps its own amounts: going
  // on would overwrite them with the table's.
  if (FreteFechado() || !Trim(campo("JUSTIFICATIVA_ALTERACAO_FRETE")->AsString()).empty()) return;
  campo("VALOR_FRETE_TABELA")->SetValue(Variant(valor("VALOR_FRETE")));
  campo("VALOR_PEDAGIO")->SetValue(Q_ValoresTelaAutomatico->FieldByName("VALOR_PEDAGIO")->Value());
  campo("VALOR_SEGURO")->SetValue(Q_ValoresTelaAutomatico->FieldByName("VALOR_SEGURO")->Value());
  campo("DESPESA_ADICIONAL_FRETE")
      ->SetValue(Q_ValoresTelaAutomatico->FieldByName("VALOR_DESPESAS_ADICIONAIS")->Value());
  AbreComRomaneio(Q_PesoBruto);
  const double capacidade = ValorOuZero(campo("CAPACIDADE_CARGA")->Value());
  const double pesoBruto = ValorOuZero(Q_PesoBruto->FieldByName("PESO_BRUTO")->Value());
  // The price per kilogram is worked out again from the price per tonne, and not taken from the
  // query's VALOR_DESCARGA, which is rounded to two places for display. At 44.00 per tonne the
  // rounded price would be 0.04 instead of 0.044.
  const double porTonelada = valor("VALOR_DESCARGA_TONELADA") / 1000;
  // Unloading is charged on the vehicle's capacity while the load fits in it, and on the gross
  // weight beyond that or when the table says to disregard the capacity. At 40.00 per tonne, or
  // 0.04 per kg, with a capacity of 12,000 kg, a load of 9,000 kg costs 480.00, or 360.00 with the
  // capacity disregarded; a load of 15,000 kg costs 600.00.
  campo("VALOR_DESCARGA")
      ->SetValue(Variant(capacidade >= pesoBruto && valor("DESCONSIDERAR_CAPACIDADE") != 1
                             ? porTonelada * capacidade
                             : porTonelada * pesoBruto));
}

void TF_Faturamento_Detalhe_Romaneio::validarFreteContainer(bool recalcularTotal) {
  auto container =
      AbreQuery(kSqlFreteContainer,
                {{"SEQUENCIAL_ROMANEIO", MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
  if (container->FieldByName("QTD_CONTAINER")->AsFloat() < 1) return;
  TField* valorFrete = MainTable->FieldByName("VALOR_FRETE");
  const double valorContainer = container->FieldByName("VALOR_FRETE")->AsFloat();
  if (valorContainer == ValorOuZero(valorFrete->Value())) return;
  const std::string formato =
      valorFrete->DisplayFormat.empty() ? "0.00" : valorFrete->DisplayFormat;
  const std::string texto = "O Valor do Frete informado no Container(" +
                            FormatFloat(formato, valorContainer) +
                            ") está diferente do valor informado no Fechamento dessa tela(" +
                            FormatFloat(formato, ValorOuZero(valorFrete->Value())) + ")." + "\r" +
                            "Deseja usar o valor informado no Container?";
  if (Application().MessageBox(texto, ".:: Atenção ::.", MB_ICONWARNING | MB_YESNO) != IDYES)
    return;
  // The value can only be set on a record in edit. It is left pending here and not saved, so the
  // caller has to save the romaneio before a calculation can read it.
  if (!EmEdicao(MainTable)) MainTable->Edit();
  valorFrete->SetValue(Variant(valorContainer));
  // Both calls in the price and calculation handlers pass false, because they go on to recalculate
  // themselves; passing true there would run the calculation twice.
  if (recalcularTotal) AtualizaFretePedidos();
}

// In automatic mode this just reloads the grid and its columns, since the calculation belongs to
// the "calcular" button. In manual mode it calculates: it saves, runs the package and reopens the
// orders, and the AfterOpen handler then carries their total to the romaneio.
void TF_Faturamento_Detalhe_Romaneio::AtualizaFretePedidos() {
  const int modalidade = MainTable->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  if (FreteAutomatico()) {
    AbreComRomaneio(Q_FretePedidoAutomatico);
    cxGridAutomaticoDBTableView1->GetColumnByFieldName("VALOR_FRETE_PAGAR")->Visible =
        modalidade == 0;
    cxGridAutomaticoDBTableView1->GetColumnByFieldName("RATEIO_FRETE")->Visible = modalidade == 0;
    // The client's freight is shown when at least one order charges it. COBRAR_FRETE_VENDA is the
    // highest flag of the whole romaneio repeated on every row, so reading the current row is
    // enough.
    cxGridAutomaticoDBTableView1->GetColumnByFieldName("VALOR_FRETE")->Visible =
        !Q_FretePedidoAutomatico->IsEmpty() &&
        Q_FretePedidoAutomatico->FieldByName("COBRAR_FRETE_VENDA")->AsFloat() > 0;
    return;
  }
  TField* precoTabela = MainTable->FieldByName("VALOR_FRETE_TABELA");
  TField* valorFrete = MainTable->FieldByName("VALOR_FRETE");
  if (precoTabela->IsNull()) DefineValorFrete(valorFrete, Variant(0.0));
  // Without a price or a vehicle there is nothing to calculate: the freight becomes 0 and the
  // package is not run. Null and negative values are treated like 0.
  if (ValorOuZero(precoTabela->Value()) <= 0 ||
      ValorOuZero(MainTable->FieldByName("CODIGO_VEICULO")->Value()) <= 0) {
    DefineValorFrete(valorFrete, Variant(0.0));
    AbreComRomaneio(Q_PedidoFrete);
  } else {
    // The package works from the stored data, so the romaneio is saved and a grid row still in
    // edit is posted before it runs. Posting fires Q_PedidoFreteAfterPost, which may call this
    // method again when the expenses or the apportionment changed.
    GravaEEdita();
    if (EmEdicao(Q_PedidoFrete)) Q_PedidoFrete->Post();
    // The calculation runs in its own transaction. Reopening the grid is given as the closing
    // step, so that the rows on screen are the ones stored, and AfterOpen takes the new total from
    // them.
    ExecutaEFinaliza(
        [this] {
          NaTransacao(*Q_PedidoFrete->Database(), [this] {
            ExecutaSQL(
                kSqlCalcularFreteManual,
                {{"SEQUENCIAL_ROMANEIO", MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
          });
        },
        [this] { AbreComRomaneio(Q_PedidoFrete); });
  }
  cxGrid1DBTableView1->GetColumnByFieldName("VALOR_FRETE_PAGAR")->Visible = modalidade == 0;
  cxGrid1DBTableView1->GetColumnByFieldName("RATEIO_FRETE")->Visible = modalidade == 0;
  cxGrid1DBTableView1->GetColumnByFieldName("VALOR_FRETE")->Visible =
      !Q_PedidoFrete->IsEmpty() && Q_PedidoFrete->FieldByName("COBRAR_FRETE_VENDA")->AsFloat() > 0;
}

void TF_Faturamento_Detalhe_Romaneio::edtValorFreteExit(TObject*) {
  F_Faturamento->grava_romaneio = false;
  if (!FreteAutomatico()) {
    // The calculation below depends on the vehicle, so the price is refused without one. The lines
    // after it count on Recusa not returning.
    if (ValorOuZero(MainTable->FieldByName("CODIGO_VEICULO")->Value()) <= 0)
      Recusa("ATENÇÃO! É necessário informar o veículo.");
    validarFreteContainer(false);
    AtualizaFretePedidos();
    // The retention follows the recalculation because its base is each order's new share of the
    // freight; done before, it would be taken on the old amounts.
    if (vReterICMSFrete) {
      auto coluna = [this](const char* nome) { return Q_PedidoFrete->FieldByName(nome); };
      const double aliquotaPadrao = ParametroNumero("RETENCAO_ICMS_FRETE_ALIQUOTA");
      const double cfopPadrao = ParametroNumero("RETENCAO_ICMS_FRETE_CFOP");
      ExecutaEFinaliza(
          [&] {
            // Every interstate order's retention, or none.
            NaTransacao(*Q_PedidoFrete->Database(), [&] {
              for (Q_PedidoFrete->First(); !Q_PedidoFrete->Eof(); Q_PedidoFrete->Next()) {
                if (ValorOuZero(coluna("PEDIDO_INTERESTADUAL")->Value()) != 1) continue;
                cPedidoFrete->FSeqPedido = coluna("SEQUENCIAL_PEDIDO")->AsFloat();
                // The base is the order's freight as the query works it out, so it replaces a base
                // typed in the grid. With the row's VALOR_FRETE at 0.30, a capacity of 10,000 kg,
                // a load of 8,000 kg and an order of 2,000 kg, it is 3,000.00 / 8,000 x 2,000 =
                // 750.00 plus the order's expense. If the load were 12,000 kg, above capacity, it
                // would be 0.30 x 2,000 = 600.00 plus the expense.
                cPedidoFrete->FBase = ValorOuZero(coluna("FRETE_PEDIDO")->Value());
                const double aliquota =
                    ValorOuZero(coluna("FRETE_ALIQUOTA_ICMS_RETENCAO")->Value());
                // A rate already on the order wins over the parameter's, and null or 0 means none
                // was given; the operation code follows the same rule. A base of 500.00 with no
                // rate of its own and a default of 12 retains 60.00.
                cPedidoFrete->FAliquota = aliquota > 0 ? aliquota : aliquotaPadrao;
                const double cfop = ValorOuZero(coluna("FRETE_CFOP_RETENCAO")->Value());
                cPedidoFrete->FCFOP = cfop > 0 ? cfop : cfopPadrao;
                cPedidoFrete->CalcularManualRetencaoICMSFrete(true);
              }
            });
          },
          [this] { AbreComRomaneio(Q_PedidoFrete); });
    }
  }
  AbreComRomaneio(Q_ValorFrete);
}

// Runs at every opening of the manual grid, so each AbreComRomaneio on it may also update the
// romaneio's freight. TOTAL_FRETE_PAGAR is summed over all the orders and repeated on each row, so
// the first row is enough.
void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterOpen(TDataSet& ds) {
  Formatos(ds, {"VALOR_FRETE", "VALOR_FRETE_PAGAR"}, "#,###,###,##0.0000");
  Formatos(ds,
           {"DESPESA_ADICIONAL", "PESO_BRUTO", "FRETE_PEDIDO", "FRETE_BASE_ICMS_RETENCAO",
            "FRETE_VALOR_ICMS_RETENCAO", "FRETE_VALOR_SERVICO_RETENCAO", "TOTAL_FRETE_PAGAR",
            "DESPESA_ADICIONAL_TOTAL"},
           "#,###,###,##0.00");
  Formatos(ds, {"FRETE_ALIQUOTA_ICMS_RETENCAO"}, "#0.00");
  // The total is carried over just for an open, manual freight on a romaneio in edit. The mode is
  // tested because AbreFrete opens this query in automatic mode as well, where the automatic grid
  // supplies the total, and a closed freight must keep the amount it was closed with.
  if (!ds.IsEmpty() && !FreteFechado() && !FreteAutomatico() && EmEdicao(MainTable))
    DefineValorFrete(MainTable->FieldByName("VALOR_FRETE"),
                     ds.FieldByName("TOTAL_FRETE_PAGAR")->Value());
}

// The client's freight can be typed only on orders that charge it, so the column is switched for
// each row. An empty grid has no flag to read and leaves the column as it was.
void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterScroll(TDataSet& ds) {
  if (ds.IsEmpty()) return;
  cxGrid1DBTableView1->GetColumnByFieldName("VALOR_FRETE")->Options.Editing =
      ValorOuZero(ds.FieldByName("HABILITA_FRETE_CLIENTE")->Value()) != 0;
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteBeforePost(TDataSet& ds) {
  // The earlier apportionment is kept for AfterPost, which compares it with the new one. By then
  // the updates are applied and the query reopened, and the row no longer holds its old value.
  oldRateioFreteManual = ds.FieldByName("RATEIO_FRETE")->OldValue();
  TField* cfop = ds.FieldByName("FRETE_CFOP_RETENCAO");
  // The operation code is looked up only when it is filled in and has changed, so posting another
  // column costs no query. An unknown code is cleared before the refusal, so the row does not keep
  // it while the clerk corrects the entry.
  if (!cfop->IsNull() && cfop->Value().AsString() != cfop->OldValue().AsString()) {
    auto natureza =
        AbreQuery(kSqlNaturezaOperacao, {{"CODIGO", Variant(FormatFloat("0", cfop->AsFloat()))}});
    if (natureza->IsEmpty()) {
      cfop->SetValue(Variant());
      Recusa("O cfop informado não foi encontrado, por favor verifique!", mtError);
    }
  }
  // A new base or rate gives a new retained value, stored with the row.
  TField* base = ds.FieldByName("FRETE_BASE_ICMS_RETENCAO");
  TField* aliquota = ds.FieldByName("FRETE_ALIQUOTA_ICMS_RETENCAO");
  // Base and rate are compared as text, so going from empty to 0 counts as a change, which a
  // comparison through ValorOuZero would miss.
  if (base->Value().AsString() != base->OldValue().AsString() ||
      aliquota->Value().AsString() != aliquota->OldValue().AsString()) {
    cPedidoFrete->FIndexGrid = ds.RecNo();
    cPedidoFrete->FSeqPedido = ds.FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    cPedidoFrete->FBase = ValorOuZero(base->Value());
    cPedidoFrete->FAliquota = ValorOuZero(aliquota->Value());
    cPedidoFrete->FCFOP = ValorOuZero(cfop->Value());
    // The value is asked for without saving, because this row is about to be posted and the grid's
    // own update stores it together with the new base and rate.
    ds.FieldByName("FRETE_VALOR_ICMS_RETENCAO")
        ->SetValue(cPedidoFrete->CalcularManualRetencaoICMSFrete(false));
  }
}

void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterPost(TDataSet& ds) {
  // The new apportionment is read before the updates are applied and the query reopened, since
  // afterwards the current row need not be the one just posted.
  const Variant novoRateio = ds.FieldByName("RATEIO_FRETE")->Value();
  Q_PedidoFrete->ApplyUpdates();
  Q_PedidoFrete->CommitUpdates();
  // The total of the expenses is calculated by the query over all rows, so it has to be opened
  // again before the comparison below can see the posted value.
  AbreComRomaneio(Q_PedidoFrete);
  if (EmEdicao(MainTable)) {
    GravaEEdita();
    const double totalDespesa =
        Q_PedidoFrete->IsEmpty()
            ? 0
            : ValorOuZero(Q_PedidoFrete->FieldByName("DESPESA_ADICIONAL_TOTAL")->Value());
    // A new expense total is written to the romaneio and the freight recalculated: if orders with
    // 30.00 and 20.00 meet a romaneio that still says 30.00, both of its fields become 50.00. If
    // the total is unchanged, a different apportionment alone is still enough to recalculate.
    // Other edits, such as the operation code, do not run the package.
    if (totalDespesa != ValorOuZero(MainTable->FieldByName("DESPESA_ADICIONAL_PEDIDO")->Value())) {
      MainTable->FieldByName("DESPESA_ADICIONAL_PEDIDO")->SetValue(Variant(totalDespesa));
      MainTable->FieldByName("DESPESA_ADICIONAL_FRETE")->SetValue(Variant(totalDespesa));
      AtualizaFretePedidos();
    } else if (novoRateio.AsString() != oldRateioFreteManual.AsString()) {
      AtualizaFretePedidos();
    }
  }
  AbreComRomaneio(Q_PedidoFrete);
}

// Fills the operation code of the current order from the search list. A null answer leaves the
// order untouched. Posting at once sends the chosen code through the same check and recalculation
// as one typed in the grid.
void TF_Faturamento_Detalhe_Romaneio::b_PesquisaCfopClick(TObject*) {
  if (!Q_PedidoFrete->Active() || Q_PedidoFrete->IsEmpty()) return;
  Variant cfop = PesquisaPalavra(kSqlPesquisaCfop, 1);
  if (cfop.IsNull()) return;
  if (!EmEdicao(Q_PedidoFrete)) Q_PedidoFrete->Edit();
  Q_PedidoFrete->FieldByName("FRETE_CFOP_RETENCAO")->SetValue(cfop);
  Q_PedidoFrete->Post();
}

// The romaneio is saved on entering the grid, so that posting an order does not work against
// header changes that are still pending.
void TF_Faturamento_Detalhe_Romaneio::cxGrid1Enter(TObject*) { GravaEEdita(); }

// A row left in edit is posted before the reopening, which would otherwise discard what was typed
// in it.
void TF_Faturamento_Detalhe_Romaneio::cxGrid1Exit(TObject*) {
  if (EmEdicao(Q_PedidoFrete)) Q_PedidoFrete->Post();
  AbreComRomaneio(Q_PedidoFrete);
}

void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterOpen(TDataSet& ds) {
  Formatos(ds, {"VALOR_FRETE", "FRETE_BASE_ICMS_RETENCAO"}, ",0.0000");
  Formatos(ds,
           {"PESO_BRUTO", "VALOR_FRETE_TOTAL", "FRETE_ALIQUOTA_ICMS_RETENCAO",
            "FRETE_VALOR_ICMS_RETENCAO", "VALOR_FRETE_PAGAR", "VALOR_FRETE_PAGAR_TOTAL"},
           ",0.00");
  // The automatic counterpart of the manual grid's handler: the romaneio's freight becomes the sum
  // of what the orders pay the carrier. The same conditions hold, with the mode reversed, so just
  // one of the two grids sets the value.
  if (!ds.IsEmpty() && !FreteFechado() && FreteAutomatico() && EmEdicao(MainTable))
    DefineValorFrete(MainTable->FieldByName("VALOR_FRETE"),
                     ds.FieldByName("VALOR_FRETE_PAGAR_TOTAL")->Value());
}

void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterScroll(TDataSet& ds) {
  if (ds.IsEmpty()) return;
  // Besides the order's flag, a closed freight blocks the column here. Without that test, moving
  // to another order would open again the column that HabilitaBotoesFrete had locked.
  cxGridAutomaticoDBTableView1->GetColumnByFieldName("VALOR_FRETE")->Options.Editing =
      ValorOuZero(ds.FieldByName("HABILITA_FRETE_CLIENTE")->Value()) != 0 && !FreteFechado();
}

// The row is stored without reopening the query, so the romaneio totals repeated on the rows keep
// the values of the last opening until the grid is next reloaded.
void TF_Faturamento_Detalhe_Romaneio::Q_FretePedidoAutomaticoAfterPost(TDataSet&) {
  Q_FretePedidoAutomatico->ApplyUpdates();
  Q_FretePedidoAutomatico->CommitUpdates();
}

// Calculates the automatic freight. The romaneio is saved right after the confirmation, because
// the first check reads its carrier and sector from the database, and the checks then run before
// anything is calculated: table type, closed freight and missing price.
void TF_Faturamento_Detalhe_Romaneio::b_CalcularFreteClick(TObject*) {
  if (MessageDlg("Deseja calcular o frete ?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  GravaEEdita();
  AbreComRomaneio(Q_VerificaTipoTabelaFrete);
  if (!Q_VerificaTipoTabelaFrete->IsEmpty() &&
      Q_VerificaTipoTabelaFrete->FieldByName("TIPO_VALOR")->AsString() == "K")
    Recusa(
        "ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado "
        "somente no programa de Fechamento Frete Venda.",
        mtError);
  if (FreteFechado())
    Recusa(
        "ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta "
        "operação deverá ser desfeito o fechamento do mesmo !",
        mtError);
  if (ValorOuZero(MainTable->FieldByName("VALOR_FRETE_TABELA")->Value()) == 0)
    Recusa("ATENÇÃO: Para calcular o frete é necessário informar o " + lblValorFrete->Caption +
               ", existente no quadro \"Fretes\" !",
           mtError);
  validarFreteContainer(false);
  if (EmEdicao(Q_FretePedidoAutomatico)) Q_FretePedidoAutomatico->Post();
  // The container's freight the clerk took goes in before the package reads it.
  GravaEEdita();
  // The package call has a transaction of its own, so a failure part way does not leave some
  // orders with the new freight and others with the old.
  NaTransacao(*Q_FretePedidoAutomatico->Database(), [this] {
    ExecutaSQL(kSqlCalcularFreteAutomatico,
               {{"SEQUENCIAL_ROMANEIO", MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->Value()}});
  });
  // Reopening the grid fires its AfterOpen, which brings the calculated total into the romaneio.
  // The distance query is reopened with the sector it was last given; AtualizaTabelaFrete sets the
  // sector again at the end.
  AbreComRomaneio(Q_FretePedidoAutomatico);
  Q_Distancia_km->Close();
  Q_Distancia_km->Open();
  AbreComRomaneio(Q_ValorFrete);
  MessageDlg("Frete Calculado !", mtInformation, {mbOK});
  AtualizaTabelaFrete();
}

// One button both closes and reopens. The carrier and the vehicle are required in either
// direction, and the state is read once, before the date changes, so that the question and the
// values written agree.
void TF_Faturamento_Detalhe_Romaneio::b_FecharFreteClick(TObject*) {
  if (!b_FecharFrete->Enabled()) return;
  if (ValorOuZero(MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA")->Value()) <= 0)
    Recusa("Atenção! É necessário informar a Transportadora. Por favor verifique.");
  if (ValorOuZero(MainTable->FieldByName("CODIGO_VEICULO")->Value()) <= 0)
    Recusa("Atenção! É necessário informar o Veículo. Por favor verifique.");
  const bool fechado = FreteFechado();
  const std::string pergunta = fechado ? "Deseja desfazer o fechamento do cálculo do frete ?"
                                       : "Deseja fechar o cálculo do frete ?";
  if (MessageDlg(pergunta, mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  if (!EmEdicao(MainTable)) return;
  // Date and user are filled together on closing and cleared together on reopening. The date is
  // what FreteFechado tests, and it is taken from the server so that it does not depend on the
  // workstation's clock.
  MainTable->FieldByName("DATA_FECHAMENTO_FRETE")
      ->SetValue(fechado ? Variant() : Variant(DataHoraServidor()));
  MainTable->FieldByName("USUARIO_FECHAMENTO_FRETE")
      ->SetValue(fechado ? Variant() : Variant(UsuarioAtual()));
  Grava();
  MainTable->Edit();
  // The buttons are set up after the save because their caption and state depend on the closing
  // date just written: "Fechar Frete" becomes "Reabrir Frete", or the reverse.
  HabilitaBotoesFrete();
}

// Changes the freight's values under the right of whoever confirms the login, who need not be the
// user working on the screen. The romaneio is saved first, so the dialog starts from stored data.
void TF_Faturamento_Detalhe_Romaneio::b_AlterarFreteClick(TObject*) {
  if (!btnAlterar->Enabled()) return;
  GravaEEdita();
  std::string usuarioConfirmado;
  {
    // The inner block ends the login dialog's life as soon as the name has been copied out, before
    // the permission query and the next dialog. Cancelling or failing to log in leaves the method
    // here with nothing changed.
    Owned<TF_Login_Confirmacao> login(make<TF_Login_Confirmacao>(&Application()));
    login->ShowModal();
    if (!login->conectou) return;
    usuarioConfirmado = login->current_user;
  }
  auto permissao = AbreQuery(kSqlPermissaoAlterarFrete, {{"usuario", Variant(usuarioConfirmado)}});
  // A user without an employee row and one whose right is null or 0 are refused alike.
  if (permissao->IsEmpty() || ValorOuZero(permissao->Fields(0)->Value()) == 0)
    Recusa("Usuário sem permissão para alterar o frete !", mtError);
  // The romaneio's save rules ask for the justification while this is set.
  F_Faturamento->GravandoFreteRomaneio = true;
  ExecutaEFinaliza(
      [this] {
        Owned<TF_Faturamento_Detalhe_Romaneio_Frete> dialogo(
            make<TF_Faturamento_Detalhe_Romaneio_Frete>(this));
        dialogo->AlteraRegistro(MainTable);
      },
      [this] {
        // Clearing the flag is the closing step, so that it does not stay set after the dialog and
        // make later, unrelated saves ask for a justification. The romaneio is put back in edit,
        // as the rest of the screen expects.
        F_Faturamento->GravandoFreteRomaneio = false;
        if (!EmEdicao(MainTable)) MainTable->Edit();
      });
  AbreComRomaneio(Q_ValorFrete);
}

}  // namespace vorta
