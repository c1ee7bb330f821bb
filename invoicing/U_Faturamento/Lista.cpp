/*
 * Builds the romaneio list of the invoicing tab and runs its searches, ticks, save checks and
 * closings. One query computes the state and the counts of each romaneio, and that state then
 * decides its row colour and whether distribution is offered. Ticks live only in the list's
 * SELECAO_EDOC column, which the query returns as 0, so reopening the list clears them. The
 * freight and closing buttons open the detail screen on the current row of this same query, and
 * its posts pass through the before-post checks here. Those checks depend on shared state set
 * beforehand: frete, grava_romaneio and the tick value remembered when the edit began.
 */
#include <cmath>
#include <vector>

#include "frame/AtualizacaoQuery.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento/Comum.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

// The " Faturamento " tab: the period's romaneios by state, their ticks, the
// romaneio checks of a save from the detail screen, and the detail screen
// opened for closing or freight.

namespace vorta {

using namespace faturamento;

namespace {

// The invoicing list, one row per romaneio of the period in one of the ticked
// states (TIPO_ROMANEIO: P pending, A ready, F invoiced, I authorised). The
// counts of a master romaneio include its children's orders and notes; a
// child is never listed by itself.
//   RAZAO_SOCIAL, *_NOME, *_SETOR_ENTREGA: the names the detail screen shows
//     beside the codes, and the sector's code.
//   CODIGO_PRODUTO, DESC_PRODUTO, PRODUTO_PREDOMINANTE_CEP: the predominant
//     product by its code, and the plant's postcode where it is loaded.
//   PEDIDOS_FATURADOS: a re-delivered order counts its deliveries invoiced on
//     this romaneio.
//   QUANTIDADE_BOLETOS, QUANTIDADE_DUPLICATAS: the counted orders charged
//     through the charge kind "CO" (boleto) or "CA" (duplicata).
//   VAZODAZO: wholesaler orders, whose representative is the client itself.
//   QTD_CTE, QTD_CTE_AUTORIZADOS: the CT-e issued for the notes of the
//     romaneio and of its children.
//   MONITORAMENTO for layout "X": sent when the trip, every delivery, every
//     NF-e and every NF-e item carry the platform's id. A cancelled or denied
//     NF-e is never sent, so it cannot hold the romaneio back.
const std::string kSqlRomaneio = std::string(R"sql(
SELECT /*PRG# 4405*/ Y.* FROM (
SELECT X.*,
       NVL(X.VALOR_FRETE, 0) * NVL(X.CAPACIDADE_CARGA, 0) + X.DESPESA_ADICIONAL_PEDIDO
       TOTAL_FRETE_ROMANEIO,
       CASE
         WHEN X.PEDIDOS_FATURADOS < X.PEDIDOS AND X.PLACA_VEICULO IS NOT NULL
              AND X.UF_PLACA IS NOT NULL AND X.NUMERO_LACRE IS NOT NULL THEN 'A'
         WHEN X.USUARIO_LIBERACAO_FATURAMENTO IS NOT NULL AND X.DATA_FATURAMENTO IS NULL
              THEN 'A'
         WHEN X.PEDIDOS_FATURADOS < X.PEDIDOS AND X.CODIGO_MODALIDADE_FRETE = 9
              AND X.NUMERO_LACRE IS NOT NULL THEN 'A'
         WHEN X.PEDIDOS_FATURADOS < X.PEDIDOS THEN 'P'
         WHEN X.NOTAS_IMPRESSAS < X.NOTAS_FISCAIS THEN 'F'
         WHEN X.NOTAS_IMPRESSAS > 0 THEN 'I'
         ELSE 'F'
       END TIPO_ROMANEIO
  FROM (
SELECT RO.*, 0 SELECAO_EDOC, TRUNC(RO.DATA) DATA_ROMANEIO,
       T.RAZAO_SOCIAL,
       (SELECT F.NOME FROM VORTA_RH.FUNCIONARIO F
         WHERE F.CODIGO_FUNCIONARIO = RO.CODIGO_MOTORISTA) MOTORISTA_NOME,
       (SELECT F.NOME FROM VORTA_RH.FUNCIONARIO F
         WHERE F.CODIGO_FUNCIONARIO = RO.CODIGO_ENTREGADOR) ENTREGADOR_NOME,
       (SELECT F.NOME FROM VORTA_RH.FUNCIONARIO F
         WHERE F.CODIGO_FUNCIONARIO = RO.CODIGO_ENTREGADOR2) ENTREGADOR_NOME2,
       (SELECT SE.CODIGO_SETOR_ENTREGA FROM VORTA_VEN.SETOR_ENTREGA SE
         WHERE SE.ID_SETOR_ENTREGA = RO.ID_SETOR_ENTREGA) CODIGO_SETOR_ENTREGA,
       (SELECT SE.DESCRICAO FROM VORTA_VEN.SETOR_ENTREGA SE
         WHERE SE.ID_SETOR_ENTREGA = RO.ID_SETOR_ENTREGA) DESCRICAO_SETOR_ENTREGA,
       SUBSTR(VORTA_FRO.DESCRICAO_EQUIPAMENTO(RO.CODIGO_VEICULO), 1, 30) VEICULO_DESCRICAO,
       (SELECT PR.CODIGO_PRODUTO FROM VORTA_VEN.PRODUTO PR
         WHERE PR.SEQUENCIAL_PRODUTO = RO.SQ_PRODUTO_PREDOMINANTE) CODIGO_PRODUTO,
       (SELECT PR.DESCRICAO FROM VORTA_VEN.PRODUTO PR
         WHERE PR.SEQUENCIAL_PRODUTO = RO.SQ_PRODUTO_PREDOMINANTE) DESC_PRODUTO,
       E.CEP PRODUTO_PREDOMINANTE_CEP,
       DECODE(E.RAMO_ATIVIDADE, 'AGRI',
              (SELECT MIN(CL.RAZAO_SOCIAL) FROM VORTA_VEN.PEDIDO PD, VORTA_FIN.CLIENTE CL
                WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                  AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE),
              SUBSTR(RO.OBSERVACOES, 1, 1024)) OBSERVACOES_ROMANEIO,
       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RF
         WHERE PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO
           AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = RO.SEQUENCIAL_ROMANEIO
           AND NVL(PD.SITUACAO, 'A') <> 'C'
           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP
                        WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                          AND IP.QUANTIDADE_FATURAR > 0)) PEDIDOS,
       (SELECT NVL(SUM(CASE WHEN NVL(PD.REENTREGA, 0) = 1 THEN
                 (SELECT COUNT(*) FROM VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS CE
                   WHERE CE.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                     AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = RF.SEQUENCIAL_ROMANEIO
                     AND CE.SITUACAO = 'F')
               WHEN PD.SITUACAO = 'F' THEN 1 ELSE 0 END), 0)
          FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RF
         WHERE PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO
           AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = RO.SEQUENCIAL_ROMANEIO
           AND NVL(PD.SITUACAO, 'A') <> 'C'
           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP
                        WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                          AND IP.QUANTIDADE_FATURAR > 0)) PEDIDOS_FATURADOS,)sql") +
                                 kNotasDosPedidos + R"sql( NOTAS_FISCAIS,)sql" +
                                 kNotasAutorizadasDosPedidos + R"sql( NOTAS_IMPRESSAS,
       (SELECT MAX(NS.DATA_SAIDA) FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD,
               VORTA_VEN.ROMANEIO RF
         WHERE NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO) = PD.SEQUENCIAL_PEDIDO
           AND PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO
           AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = RO.SEQUENCIAL_ROMANEIO)
       DATA_FATURAMENTO,
       (SELECT NVL(MAX(NVL(CP.OBRIGA_CONFERENCIA_PESAGEM, 0)), 0)
          FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.CATEGORIA_PEDIDO CP
         WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
           AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO)
       OBRIGA_CONFERENCIA_PESAGEM,
       (SELECT NVL(SUM(PD.DESPESA_ADICIONAL), 0) FROM VORTA_VEN.PEDIDO PD
         WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO) DESPESA_ADICIONAL_PEDIDO,
       DECODE((SELECT COUNT(*) FROM VORTA_VEN.ROMANEIO RF
                WHERE RF.SEQUENCIAL_ROMANEIO_MESTRE = RO.SEQUENCIAL_ROMANEIO),
              0, 0, 1) RM,
       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RF,
               VORTA_FIN.ESPECIE_COBRANCA EC
         WHERE PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO
           AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = RO.SEQUENCIAL_ROMANEIO
           AND NVL(PD.SITUACAO, 'A') <> 'C'
           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP
                        WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                          AND IP.QUANTIDADE_FATURAR > 0)
           AND EC.ID_ESPECIE_COBRANCA = PD.ID_ESPECIE_COBRANCA
           AND EC.TIPO = 'CO') QUANTIDADE_BOLETOS,
       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RF,
               VORTA_FIN.ESPECIE_COBRANCA EC
         WHERE PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO
           AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = RO.SEQUENCIAL_ROMANEIO
           AND NVL(PD.SITUACAO, 'A') <> 'C'
           AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP
                        WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                          AND IP.QUANTIDADE_FATURAR > 0)
           AND EC.ID_ESPECIE_COBRANCA = PD.ID_ESPECIE_COBRANCA
           AND EC.TIPO = 'CA') QUANTIDADE_DUPLICATAS,
       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RF,
               VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.TIPO_COMISSAO TC, VORTA_FIN.CLIENTE CL
         WHERE PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO
           AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) = RO.SEQUENCIAL_ROMANEIO
           AND NVL(PD.SITUACAO, 'A') <> 'C'
           AND RP.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE
           AND TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO
           AND TC.COMPOSICAO = 'R'
           AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
           AND CL.ID_ENTIDADE = RP.ID_ENTIDADE) VAZODAZO,
       (SELECT EQ.CAPACIDADE_CARGA FROM VORTA_FRO.EQUIPAMENTO EQ
         WHERE EQ.CODIGO_EQUIPAMENTO = RO.CODIGO_VEICULO) CAPACIDADE_CARGA,
       CASE WHEN NVL(PA.ATIVAR_INTEGRACAO_MULTI_CTE, 0) = 1 THEN
              (SELECT COUNT(*) FROM VORTA_VEN.ITEM_MULTICTE IM
                WHERE IM.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                  AND IM.CTE_CHAVE_ACESSO IS NOT NULL)
            WHEN NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) = 1 THEN
              (SELECT COUNT(DISTINCT C.ID_CTE) FROM VORTA_FIS.CTE C, VORTA_FIS.CTE_VIAGEM CV,
                      VORTA_FIS.CTE_VIAGEM_PEDIDO CVP, VORTA_MAT.NOTA_SAIDA NS,
                      VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RF
                WHERE CV.ID_CTE = C.ID_CTE
                  AND CVP.ID_CTE_VIAGEM = CV.ID_CTE_VIAGEM
                  AND NS.SEQUENCIAL_NOTA_SAIDA = CVP.SEQUENCIAL_NOTA_SAIDA
                  AND NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO) =
                      PD.SEQUENCIAL_PEDIDO
                  AND PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO
                  AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) =
                      RO.SEQUENCIAL_ROMANEIO )
            ELSE 0 END QTD_CTE,
       CASE WHEN NVL(PA.ATIVAR_INTEGRACAO_MULTI_CTE, 0) = 1 THEN
              (SELECT COUNT(*) FROM VORTA_VEN.ITEM_MULTICTE IM
                WHERE IM.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                  AND IM.CTE_CHAVE_ACESSO IS NOT NULL AND IM.CTE_SITUACAO = 'A')
            WHEN NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) = 1 THEN
              (SELECT COUNT(DISTINCT C.ID_CTE) FROM VORTA_FIS.CTE C, VORTA_FIS.CTE_VIAGEM CV,
                      VORTA_FIS.CTE_VIAGEM_PEDIDO CVP, VORTA_MAT.NOTA_SAIDA NS,
                      VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RF
                WHERE CV.ID_CTE = C.ID_CTE
                  AND CVP.ID_CTE_VIAGEM = CV.ID_CTE_VIAGEM
                  AND NS.SEQUENCIAL_NOTA_SAIDA = CVP.SEQUENCIAL_NOTA_SAIDA
                  AND NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO) =
                      PD.SEQUENCIAL_PEDIDO
                  AND PD.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO
                  AND NVL(RF.SEQUENCIAL_ROMANEIO_MESTRE, RF.SEQUENCIAL_ROMANEIO) =
                      RO.SEQUENCIAL_ROMANEIO AND C.SITUACAO = 'A')
            ELSE 0 END QTD_CTE_AUTORIZADOS,
       DECODE((SELECT COUNT(*) FROM VORTA_VEN.ITEM_MULTICTE IM
                WHERE IM.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                  AND NVL(IM.INTEGRADO, 0) = 0), 0, 'Integrado', 'Pendente') SITUACAO_MULTI_CTE,
       DECODE(T.SEQUENCIAL_TRANSPORTADORA, NULL, NULL,
              DECODE(NVL(T.GERA_MDFE_AUTOMATICO, 0), 1, 'Sim', 'Não')) GERA_MDFE_AUTOMATICO,
       T.CODIGO_TRANSPORTADORA, T.RAZAO_SOCIAL NOME_TRANSPORTADORA,
       (SELECT RV.NOME FROM VORTA_FIN.REGIAO_VENDA RV
         WHERE RV.SEQUENCIAL_REGIAO_VENDA = RO.SEQUENCIAL_REGIAO_VENDA) DESCRICAO_REGIAO_VENDA,
       (SELECT MAX(M.ID_MDFE) FROM VORTA_FIS.V_MDFE M
         WHERE M.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO) ID_MDFE,
       CASE PA.LAYOUT_INTEGRACAO
         WHEN 'P' THEN DECODE(RO.STATUS_MONITORAMENTO, '0', 'Pendente',
                              '1', 'Carregamento Confirmado', '2', 'Viagem em Liberacao',
                              '3', 'Viagem Liberada', 'Pendente')
         WHEN 'T' THEN DECODE(RO.STATUS_MONITORAMENTO, '1', 'Agendada', '2', 'Efetivada',
                              '3', 'Cancelada', 'Pendente')
         WHEN 'X' THEN
           CASE WHEN RO.ID_VIAGEM_MONITORAMENTO IS NOT NULL
                 AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PEDIDO PD
                                  WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                                    AND PD.ID_ENTREGA_MONITORAMENTO IS NULL)
                 AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PEDIDO PD, VORTA_MAT.NOTA_SAIDA NS,
                                        VORTA_NFE.NOTA_FISCAL NF
                                  WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                                    AND NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                                    AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
                                    AND NVL(NF.SITUACAO, 'D') NOT IN ('C', 'G')
                                    AND (NF.ID_INTEGRACAO_MONITORAMENTO IS NULL
                                         OR EXISTS (SELECT 1 FROM VORTA_NFE.ITEM_NOTA IT
                                          WHERE IT.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
                                            AND IT.ID_INTEGRACAO_MONITORAMENTO IS NULL)))
                THEN 'Enviada' ELSE 'Pendente' END
         ELSE NULL END MONITORAMENTO
  FROM VORTA_VEN.ROMANEIO RO, VORTA_FIS.EMPRESA E, VORTA_VEN.PARAMETROS PA,
       VORTA_VEN.TRANSPORTADORA T
 WHERE E.CODIGO_EMPRESA = RO.CODIGO_EMPRESA
   AND PA.CODIGO_EMPRESA (+) = RO.CODIGO_EMPRESA
   AND T.SEQUENCIAL_TRANSPORTADORA (+) = RO.SEQUENCIAL_TRANSPORTADORA
   AND NVL(RO.SITUACAO, 'A') <> 'C'
   AND NVL(RO.TRANSBORDO_CARGA, 0) = 0
   AND RO.SEQUENCIAL_ROMANEIO_MESTRE IS NULL
   /*CRITERIO-PERIODO(I)*/ AND RO.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL /*CRITERIO-PERIODO(F)*/
   /*CRITERIO-PAINEIS(I)*/ AND RO.SEQUENCIAL_ROMANEIO IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI
                                                         WHERE CI.CHAVE = 99) /*CRITERIO-PAINEIS(F)*/
   AND (RO.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PEDIDO PD, VORTA_MAT.NOTA_SAIDA NS,
                          VORTA_MAT.NOTA_DEVOLUCAO ND
                    WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                      AND NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                      AND ND.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)
       ) X
 WHERE X.PEDIDOS > 0
       ) Y
 WHERE (Y.TIPO_ROMANEIO = 'P' AND :PENDENTES = 1)
    OR (Y.TIPO_ROMANEIO = 'A' AND :APTOS = 1)
    OR (Y.TIPO_ROMANEIO = 'F' AND :FATURADOS = 1)
    OR (Y.TIPO_ROMANEIO = 'I' AND :AURORIZADOS = 1)
 ORDER BY Y.DATA, Y.SEQUENCIAL_ROMANEIO DESC
)sql";

// The detail screen edits the list's row; only its transport, seal, freight
// and release columns go back to the table.
constexpr const char* kSqlGravaRomaneio = R"sql(
UPDATE /*PRG# 4405*/ VORTA_VEN.ROMANEIO
   SET PLACA_VEICULO = :PLACA_VEICULO, UF_PLACA = :UF_PLACA, NUMERO_LACRE = :NUMERO_LACRE,
       NUMERO_CERTIFICADO = :NUMERO_CERTIFICADO,
       SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,
       QUANTIDADE_GANCHO = :QUANTIDADE_GANCHO,
       QUANTIDADE_GANCHEIRA = :QUANTIDADE_GANCHEIRA,
       CODIGO_VEICULO = :CODIGO_VEICULO, CODIGO_MOTORISTA = :CODIGO_MOTORISTA,
       CODIGO_ENTREGADOR = :CODIGO_ENTREGADOR, CODIGO_ENTREGADOR2 = :CODIGO_ENTREGADOR2,
       FRETE = :FRETE, VALOR_FRETE_TABELA = :VALOR_FRETE_TABELA,
       VALOR_FRETE = :VALOR_FRETE,
       HORARIO_LACRE = :HORARIO_LACRE, NUMERO_CONTAINER = :NUMERO_CONTAINER,
       NUMERO_LACRE_AGENCIA = :NUMERO_LACRE_AGENCIA, PLACA_CARRETA = :PLACA_CARRETA,
       PLACA_CARRETA2 = :PLACA_CARRETA2, CARREGAMENTO = :CARREGAMENTO,
       ID_SETOR_ENTREGA = :ID_SETOR_ENTREGA, PAGAR_DESCARGA = :PAGAR_DESCARGA,
       PAGAR_ENTREGA = :PAGAR_ENTREGA, DESPESA_ADICIONAL_FRETE = :DESPESA_ADICIONAL_FRETE,
       JUSTIFICATIVA_ALTERACAO_FRETE = :JUSTIFICATIVA_ALTERACAO_FRETE,
       USUARIO_FECHAMENTO_FRETE = :USUARIO_FECHAMENTO_FRETE,
       DATA_FECHAMENTO_FRETE = :DATA_FECHAMENTO_FRETE, ID_PESAGEM = :ID_PESAGEM,
       QUANTIDADE_PALLET = :QUANTIDADE_PALLET, ID_CTE_PEDIDO = :ID_CTE_PEDIDO,
       SELO_FISCAL_NUMERO = :SELO_FISCAL_NUMERO, SELO_FISCAL_DIGITO = :SELO_FISCAL_DIGITO,
       SELO_FISCAL_SERIE = :SELO_FISCAL_SERIE,
       SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, LACRE_NAVIO = :LACRE_NAVIO,
       LACRE_INSPECAO = :LACRE_INSPECAO,
       CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE,
       VALOR_DESCARGA = :VALOR_DESCARGA, VALOR_PEDAGIO = :VALOR_PEDAGIO,
       VALOR_SEGURO = :VALOR_SEGURO, SQ_PRODUTO_PREDOMINANTE = :SQ_PRODUTO_PREDOMINANTE,
       TIPO_CARGA = :TIPO_CARGA, CEP_INICIAL = :CEP_INICIAL, CEP_FINAL = :CEP_FINAL,
       DATA_LIBERACAO_FATURAMENTO = :DATA_LIBERACAO_FATURAMENTO,
       USUARIO_LIBERACAO_FATURAMENTO = :USUARIO_LIBERACAO_FATURAMENTO,
       ID_TIPO_OPERACAO_TRANSP = :ID_TIPO_OPERACAO_TRANSP
 WHERE SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO
)sql";

// The notes' observations of the focused romaneio's orders.
constexpr const char* kSqlObservacoes = R"sql(
SELECT PD.NUMERO_PEDIDO, SUBSTR(PD.OBSERVACAO_NOTA, 1, 1024) OBSERVACAO_NOTA
  FROM VORTA_VEN.PEDIDO PD
 WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND PD.OBSERVACAO_NOTA IS NOT NULL
 ORDER BY PD.NUMERO_PEDIDO
)sql";

// ---- the romaneio checks of a save ----

// Orders of the romaneio not yet closed in the expedition.
constexpr const char* kSqlPedidosNaoEncerrados = R"sql(
SELECT  /*PRG # 4405*/ COUNT(1) QTD_PEDIDOS
  FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND EXPEDIDO = 0
)sql";

// The CT-e order: its state, whether the carrier issues it, and its balance.
constexpr const char* kSqlPedidoCTe = R"sql(
SELECT CP.SITUACAO,
       DECODE((SELECT T.ID_ENTIDADE FROM VORTA_VEN.TRANSPORTADORA T
                WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA),
              CP.ID_EMITENTE, 1, 0) EMITENTE,
       VORTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) SALDO
  FROM VORTA_FIS.CTE_PEDIDO CP
 WHERE CP.ID_CTE_PEDIDO = :ID_CTE_PEDIDO
)sql";

// A return note of the warehouse's administrator on no other romaneio.
constexpr const char* kSqlNotaRetorno = R"sql(
SELECT 1
  FROM VORTA_MAT.NOTA_ENTRADA NE, VORTA_MAT.FORNECEDOR F,
       VORTA_VEN.ARMAZEM_EXPORTACAO A, VORTA_VEN.ENTIDADE EN
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
   AND A.ID_ARMAZEM_EXPORTACAO = :ID_ARMAZEM_EXPORTACAO
   AND EN.ID_ENTIDADE = A.ID_ENTIDADE
   AND F.ID_ENTIDADE = EN.ID_ENTIDADE
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ROMANEIO R
                    WHERE R.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA
                      AND R.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO)
)sql";

// Bone-in cuts shipped: units of the items without lots, else the items'
// lots.
constexpr const char* kSqlCarneComOsso = R"sql(
SELECT /*PRG# 4405*/ SUM(IP.QUANTIDADE_EXPEDIDO) QUANTIDADE
  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR
 WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND PD.EXPEDIDO = 1
   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND IP.EXPEDIDO = 1
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND PR.TIPO_CLASSIFICACAO = 'CCO'
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO_LOTE L
                    WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)
HAVING SUM(IP.QUANTIDADE_EXPEDIDO) > 0
UNION ALL
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PRODUTO PR,
       VORTA_VEN.ITEM_PEDIDO_LOTE L
 WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND PD.EXPEDIDO = 1
   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND IP.EXPEDIDO = 1
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND PR.TIPO_CLASSIFICACAO = 'CCO'
   AND L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
HAVING COUNT(*) > 0
)sql";

// The entities of the carrier and of the employees, whose inactivity refuses
// the save.
constexpr const char* kSqlEntidadeTransportadora = R"sql(
SELECT ID_ENTIDADE FROM VORTA_VEN.TRANSPORTADORA
 WHERE SEQUENCIAL_TRANSPORTADORA = :CODIGO
)sql";
// Takes its key as :CODIGO, like the carrier query above, so that one helper in the save check can
// run either text with the same parameter list.
constexpr const char* kSqlEntidadeFuncionario = R"sql(
SELECT ID_ENTIDADE FROM VORTA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :CODIGO
)sql";

// The save check tells two failures apart with this: no row means the vehicle does not exist, and
// a row with anything but 'A' means it may not be used.
constexpr const char* kSqlVeiculoAtivo = R"sql(
SELECT ATIVO_INATIVO FROM VORTA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :CODIGO
)sql";

// EMPRESAS counts the system's own companies whose CGC has the same digits as the carrier's. Both
// sides are reduced to digits first, so 12.345/0001 and 123450001 compare as equal.
constexpr const char* kSqlTransportadoraGeraCTe = R"sql(
SELECT NVL(T.GERAR_CONHECIMENTO_TRANSPORTE, 0) GERAR_CONHECIMENTO_TRANSPORTE,
       (SELECT COUNT(*) FROM VORTA_FIS.EMPRESA E
         WHERE VORTA.SO_NUMERO(E.CGC) = VORTA.SO_NUMERO(T.CGC)) EMPRESAS
  FROM VORTA_VEN.TRANSPORTADORA T
 WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA
)sql";

// ---- the detail screen ----

// The key lookup of the frame takes plain column names only, not an aggregate.
constexpr const char* kSqlCobrarFreteVenda = R"sql(
SELECT MAX(NVL(COBRAR_FRETE_VENDA, 0)) COBRAR_FRETE_VENDA FROM VORTA_VEN.PEDIDO
 WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

// Used purely as an existence test: one row is enough to keep the romaneio from being closed by
// hand.
constexpr const char* kSqlOrdemTransferenciaAbate = R"sql(
SELECT 1 FROM VORTA_PCP.ORDEM_TRANSFERENCIA WHERE TRANSF_ROMANEIO = :ROMANEIO
)sql";

// Something of the romaneio or of its children was weighed, shipped or
// released for invoicing.
constexpr const char* kSqlMovimentadoComFilhos = R"sql(
SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO
 WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO
   AND (IP.QUANTIDADE_PESO > 0 OR IP.QUANTIDADE_EXPEDIDO > 0 OR IP.QUANTIDADE_FATURAR > 0)
)sql";

// Reader items of the romaneio not yet closed in the expedition.
constexpr const char* kSqlItensLeitorAbertos = R"sql(
SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD
 WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND PD.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND IP.EXPEDIDO = 0 AND IP.MODO_EMBARQUE = 'L'
)sql";

// The same for a closed romaneio: itself or one of its children.
constexpr const char* kSqlMovimentado = R"sql(
SELECT 1 FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO
 WHERE IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
   AND (RO.SEQUENCIAL_ROMANEIO = :ROMANEIO OR RO.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO)
   AND (IP.QUANTIDADE_PESO > 0 OR IP.QUANTIDADE_EXPEDIDO > 0 OR IP.QUANTIDADE_FATURAR > 0)
)sql";

}  // namespace

// Creates the queries first, then the data sources over them, then the controls that show them,
// because each layer is handed a pointer to the one before. No query is opened here; the list
// stays empty until a search binds its parameters.
void TF_Faturamento::CriaAbaFaturamento() {
  Q_Romaneio = QueryDaTela(this, "Q_Romaneio", kSqlRomaneio);
  // Both columns are computed in the select: SELECAO_EDOC is the literal 0 and DATA_FATURAMENTO
  // the latest exit date among the notes. Their types are therefore set here explicitly.
  Q_Romaneio->SetFieldType("SELECAO_EDOC", ftFloat);
  Q_Romaneio->SetFieldType("DATA_FATURAMENTO", ftDateTime);
  // Only an update statement is supplied, since rows of this list are edited but neither inserted
  // nor deleted through it. The statement finds its row by the OLD_ value of the key, that is, the
  // key as it was read.
  UPD_Romaneio =
      AtualizacaoDaQuery(this, "UPD_Romaneio", Q_Romaneio, {.ModifySQL = kSqlGravaRomaneio});
  // These handlers fire for every open, scroll, edit and post of the list, whether it comes from
  // the grid, the selection buttons or the detail screen. They have to tell these sources apart
  // through the shared flags.
  Q_Romaneio->AfterOpen = [this](TDataSet& ds) { Q_RomaneioAfterOpen(ds); };
  Q_Romaneio->AfterScroll = [this](TDataSet& ds) { Q_RomaneioAfterScroll(ds); };
  // Keeps the tick as it stood before the edit. BeforePost and AfterPost both compare against it
  // to decide whether the post is a tick or a save, so it must be taken before the field can
  // change.
  Q_Romaneio->BeforeEdit = [this](TDataSet& ds) {
    selecaoAntesEdicao_ = ds.FieldByName("SELECAO_EDOC")->Value();
  };
  Q_Romaneio->BeforePost = [this](TDataSet& ds) { Q_RomaneioBeforePost(ds); };
  Q_Romaneio->AfterPost = [this](TDataSet& ds) { Q_RomaneioAfterPost(ds); };
  DS_Romaneio = FonteDe(this, "DS_Romaneio", Q_Romaneio);

  // Has its own romaneio parameter and no link to the list; AtualizaObservacoes binds the
  // parameter and reopens it.
  Q_ObservacaoFaturamento = QueryDaTela(this, "Q_ObservacaoFaturamento", kSqlObservacoes);
  DS_ObservacaoFaturamento = FonteDe(this, "DS_ObservacaoFaturamento", Q_ObservacaoFaturamento);

  // Changing the period goes through the combo's own handler. PesquisaFaturamento later takes the
  // limits from the two date fields, after handing them to FechaParaPesquisa together with this
  // combo.
  ComboPeriodo = CriaComboPeriodo(this, "ComboPeriodo", tbsFaturamento);
  ComboPeriodo->OnChange = [this](TObject* s) { ComboPeriodoCloseUp(s); };
  pnData = CriaPainelDatas(this, "pnData", tbsFaturamento, "DataInicial", "DataFinal", DataInicial,
                           DataFinal);
  // The colour given here serves twice: the cell painting reads it back from the box, so changing
  // a box's colour also changes the text of the rows in that state.
  auto estado = [this](const char* name, const char* caption, TColor cor) {
    return CriaCaixaEstado(this, tbsFaturamento, name, caption, cor);
  };
  cbPendentes = estado("cbPendentes", "Pendentes", clBlack);
  // This is the one box the method ticks, so a first search asks for pending romaneios. It is
  // ticked before the click handlers are attached below, so it cannot start a search while the
  // screen is still half built.
  cbPendentes->SetChecked(true);
  cbAptosFaturar = estado("cbAptosFaturar", "Aptos a Faturar", 0xF0CAA6);
  cbFaturados = estado("cbFaturados", "Faturados", clNavy);
  cbAutorizados = estado("cbAutorizados", "Autorizados", 0x008000);
  // Each box starts a new search when clicked, because the state is filtered inside the SQL and
  // not in the rows already loaded.
  cbPendentes->OnClick = [this](TObject* s) { cbPendentesPropertiesChange(s); };
  cbAptosFaturar->OnClick = [this](TObject* s) { cbAptosFaturarPropertiesChange(s); };
  cbFaturados->OnClick = [this](TObject* s) { cbFaturadosPropertiesChange(s); };
  cbAutorizados->OnClick = [this](TObject* s) { cbAutorizadosPropertiesChange(s); };

  pnlBotoesFuncoes = make<TPanel>(this, "pnlBotoesFuncoes", tbsFaturamento);
  pnlBotoesFuncoes->Width = 900;
  // Captures by reference, which is fine because it is called only within this method. The handler
  // is attached separately after each call.
  auto funcao = [&](const char* name, const char* caption, const char* hint) {
    TButton* b = BotaoTela(this, name, pnlBotoesFuncoes, caption, hint);
    b->Width = 90;
    return b;
  };
  b_Pedidos = funcao("b_Pedidos", "Pe&didos", "Exibir Pedidos do Romaneio");
  b_Pedidos->OnClick = [this](TObject* s) { b_PedidosClick(s); };
  b_fechamento = funcao("b_fechamento", "F&echamento", "Fechar Romaneio");
  b_fechamento->OnClick = [this](TObject* s) { b_fechamentoClick(s); };
  b_faturar = funcao("b_faturar", "&Faturar", "Gerar Notas Fiscais para os Pedidos do Romaneio");
  b_faturar->OnClick = [this](TObject* s) { b_faturarClick(s); };
  b_eDoc = funcao("b_eDoc", "&eDoc", "Abrir gerenciador eDoc");
  b_eDoc->OnClick = [this](TObject* s) { b_eDocClick(s); };
  b_Agrupar = funcao("b_Agrupar", "&Agrupar", "Agrupar romaneios faturados em único romaneio");
  b_Agrupar->OnClick = [this](TObject* s) { b_AgruparClick(s); };
  b_MultiCTe = funcao("b_MultiCTe", "&Multi CTe", "Abrir Gerenciador Multi CTe");
  b_MultiCTe->OnClick = [this](TObject* s) { b_MultiCTeClick(s); };
  b_Monitoramento = funcao("b_Monitoramento", "Monitoramento", "");
  b_Monitoramento->OnClick = [this](TObject* s) { b_MonitoramentoClick(s); };

  grpRomaneios = make<TGroupBox>(this, "grpRomaneios", tbsFaturamento);
  grpRomaneios->Caption = "Romaneios";
  grdRomaneio = make<TcxGrid>(this, "grdRomaneio", grpRomaneios);
  grdRomaneioDBTableView1 = make<TcxGridDBTableView>(this, "grdRomaneioDBTableView1");
  grdRomaneioDBTableView1->DataController.SetDataSource(DS_Romaneio);
  // Gives the view the key that identifies a record, the same one the handlers use to locate a
  // romaneio after a reopen or during a selection walk.
  grdRomaneioDBTableView1->DataController.KeyFieldNames = "SEQUENCIAL_ROMANEIO";
  grdRomaneio->AddLevel(grdRomaneioDBTableView1);
  {
    auto* v = grdRomaneioDBTableView1;
    grdRomaneioSELECAO_EDOC = ColunaMarca(v, "grdRomaneioSELECAO_EDOC", "SELECAO_EDOC");
    // Must stay "1": LinhasMarcadas and AlteraSelecao recognise a ticked row by comparing the
    // field's text with exactly that string.
    grdRomaneioSELECAO_EDOC->Properties.ValueChecked = "1";
    // Runs when the user changes the box in the grid. It clears grava_romaneio before the row is
    // posted, so the save rules tied to that flag are already off when BeforePost is reached.
    grdRomaneioSELECAO_EDOC->Properties.OnChange = [this](TObject* s) {
      grdRomaneioSELECAO_EDOCPropertiesChange(s);
    };
    Coluna(v, "grdRomaneioSEQUENCIAL_ROMANEIO", "SEQUENCIAL_ROMANEIO", "Romaneio");
    // RM is 1 when other romaneios name this one as their master and 0 otherwise, however many
    // there are: three children still give 1.
    Coluna(v, "grdRomaneioRM", "RM", "Rom. Mestre");
    Coluna(v, "grdRomaneioPOSSUI_ROMANEIO_TRANSBORDO", "POSSUI_ROMANEIO_TRANSBORDO", "Transbordo");
    Coluna(v, "grdRomaneioPLACA_VEICULO", "PLACA_VEICULO", "Placa");
    Coluna(v, "grdRomaneioDATA_ROMANEIO", "DATA_ROMANEIO", "Data");
    Coluna(v, "grdRomaneioDATA_FATURAMENTO", "DATA_FATURAMENTO", "Data Faturamento");
    Coluna(v, "grdRomaneioPEDIDOS", "PEDIDOS", "Pedido");
    Coluna(v, "grdRomaneioNOTAS_FISCAIS", "NOTAS_FISCAIS", "Notas Fiscais");
    Coluna(v, "grdRomaneioNOTAS_IMPRESSAS", "NOTAS_IMPRESSAS", "Notas Autorizadas");
    // These two columns are kept in members, unlike most of the others, and start hidden, so they
    // can be reached again by pointer once the grid is built.
    grdRomaneioMultiCTe = Coluna(v, "grdRomaneioMultiCTe", "SITUACAO_MULTI_CTE", "Multi CTe");
    grdRomaneioMonitoramento =
        Coluna(v, "grdRomaneioMonitoramento", "MONITORAMENTO", "Monitoramento");
    grdRomaneioMultiCTe->Visible = false;
    grdRomaneioMonitoramento->Visible = false;
    Coluna(v, "grdRomaneioQTD_CTE", "QTD_CTE", "CTes ");
    Coluna(v, "grdRomaneioQTD_CTE_AUTORIZADOS", "QTD_CTE_AUTORIZADOS", "CTes Autorizados");
    Coluna(v, "grdRomaneioQUANTIDADE_BOLETOS", "QUANTIDADE_BOLETOS", "Boletos");
    Coluna(v, "grdRomaneioQUANTIDADE_DUPLICATAS", "QUANTIDADE_DUPLICATAS", "Duplicatas");
    Coluna(v, "grdRomaneioDESCRICAO_REGIAO_VENDA", "DESCRICAO_REGIAO_VENDA", "Região de Venda");
    Coluna(v, "grdRomaneioOBSERVACOES_ROMANEIO", "OBSERVACOES_ROMANEIO", "Observações");
    Coluna(v, "grdRomaneioCODIGO_TRANSPORTADORA", "CODIGO_TRANSPORTADORA", "Transportadora");
    Coluna(v, "grdRomaneioNOME_TRANSPORTADORA", "NOME_TRANSPORTADORA", "Razão Social");
    Coluna(v, "grdRomaneioGERA_MDFE_AUTOMATICO", "GERA_MDFE_AUTOMATICO", "MDFe Automático");
    // The hidden columns affect only what can be seen. Row painting and closing read
    // TIPO_ROMANEIO, LOCAL_EXPEDICAO and CODIGO_MODALIDADE_FRETE from the data set, so they do not
    // depend on these grid columns.
    Coluna(v, "grdRomaneioTIPO_ROMANEIO", "TIPO_ROMANEIO", "Situação")->Visible = false;
    Coluna(v, "grdRomaneioLIBERADO", "LIBERADO", "LIBERADO")->Visible = false;
    Coluna(v, "grdRomaneioLOCAL_EXPEDICAO", "LOCAL_EXPEDICAO", "local_expedicao")->Visible = false;
    Coluna(v, "grdRomaneioCODIGO_MODALIDADE_FRETE", "CODIGO_MODALIDADE_FRETE",
           "CODIGO_MODALIDADE_FRETE")
        ->Visible = false;
    Coluna(v, "grdRomaneioCODIGO_VEICULO", "CODIGO_VEICULO", "CODIGO_VEICULO")->Visible = false;
    Coluna(v, "grdRomaneioCODIGO_MOTORISTA", "CODIGO_MOTORISTA", "CODIGO_MOTORISTA")->Visible =
        false;
    Coluna(v, "grdRomaneioID_MDFE", "ID_MDFE", "ID_MDFE")->Visible = false;
    Coluna(v, "grdRomaneioRM1", "RM", "RM")->Visible = false;
    // Called for each cell as it is drawn, so it must stay cheap and must not move the query's
    // cursor.
    v->OnCustomDrawCell = [this](TcxGridDBTableView* view, int row, TcxGridDBColumn* c,
                                 TcxCellStyle& style, bool& done) {
      grdRomaneioDBTableView1CustomDrawCell(view, row, c, style, done);
    };
  }
  // The hint repeats the caption. The handler is taken by value and moved into the button, so each
  // call consumes its own copy.
  auto selecaoRomaneios = [this](const char* name, const char* caption, TNotifyEvent acao) {
    auto* b = make<TSpeedButton>(this, name, grpRomaneios);
    b->Caption = caption;
    b->Hint = caption;
    b->ShowHint = true;
    b->OnClick = std::move(acao);
    return b;
  };
  b_SelecionarTodos = selecaoRomaneios("b_SelecionarTodos", "Selecionar Todos",
                                       [this](TObject* s) { b_SelecionarTodosClick(s); });
  b_DesmarcarTodos = selecaoRomaneios("b_DesmarcarTodos", "Desmarcar Todos",
                                      [this](TObject* s) { b_DesmarcarTodosClick(s); });
  b_InverterSelecao = selecaoRomaneios("b_InverterSelecao", "Inverter Seleção",
                                       [this](TObject* s) { b_InverterSelecaoClick(s); });
  LblMensagem = make<TLabel>(this, "LblMensagem", grpRomaneios);
  LblMensagem->Hide();
  grpObservacoes = make<TGroupBox>(this, "grpObservacoes", tbsFaturamento);
  grpObservacoes->Caption = "Observações p/ faturamento";
  // Stays hidden until a search finds at least one order with an observation for the current
  // romaneio.
  grpObservacoes->Hide();
  grdObservacao = make<TcxGrid>(this, "grdObservacao", grpObservacoes);
  grdObservacaoDBTableView1 = make<TcxGridDBTableView>(this, "grdObservacaoDBTableView1");
  grdObservacaoDBTableView1->DataController.SetDataSource(DS_ObservacaoFaturamento);
  Coluna(grdObservacaoDBTableView1, "grdObservacaoNUMERO_PEDIDO", "NUMERO_PEDIDO", "Pedido");
  Coluna(grdObservacaoDBTableView1, "grdObservacaoOBSERVACAO_NOTA", "OBSERVACAO_NOTA",
         "Observação");
  grdObservacao->AddLevel(grdObservacaoDBTableView1);
}

// The four boxes share the general search handler, which then acts on whichever tab is active.
void TF_Faturamento::cbPendentesPropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbAptosFaturarPropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbFaturadosPropertiesChange(TObject* Sender) { b_executaClick(Sender); }
void TF_Faturamento::cbAutorizadosPropertiesChange(TObject* Sender) { b_executaClick(Sender); }

// ---- the invoicing list -------------------------------------------------------------

void TF_Faturamento::b_executaClick(TObject*) {
  // Any search but the dashboard's own ends the dashboard's view: the list
  // goes back to its period and the timer to refreshing it.
  if (!pesquisaDoPainel_) SetexibindoNotasPaineis(0);
  // The search button is shared by several tabs, so the active page decides what is refreshed. On
  // a page not named below nothing is searched, although the dashboard view has already been ended
  // above.
  TTabSheet* aba = pgcPrincipal->ActivePage();
  if (aba == tbsFaturamento)
    PesquisaFaturamento();
  else if (aba == tbsMDFe)
    PesquisaMDFe();
  else if (aba == tbsRomaneio)
    AtualizaPedidosExpedidos();
}

// Closes the list, chooses between period and dashboard filtering, binds the parameters and
// reopens it, then brings the dependent parts up to date. The order matters: criteria and
// parameters have to be in place before Open, and the observations and buttons need the final
// current row.
void TF_Faturamento::PesquisaFaturamento() {
  // Takes the focus away from the current control, so that no editor is still active when the
  // dates are read and the list is closed.
  SetActiveControl(nullptr);
  // The key is read while the list is still open, because closing it loses the current row. It
  // stays null when there was nothing to remember, and the return to the row is then skipped.
  Variant lembrado;
  if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
    lembrado = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  FechaParaPesquisa(grdRomaneio, ComboPeriodo, DataInicial, DataFinal, Q_Romaneio);
  // The dashboard's note list shows the romaneios it put under key 99,
  // whatever their day; its period is set after this search.
  const bool paineis = FexibindoNotasPaineis != 0;
  // The two criteria get opposite values, so the list is limited either by date or by the
  // dashboard's keys, never by both and never by neither.
  AtivaCriterio(Q_Romaneio, {"CRITERIO-PERIODO"}, !paineis);
  AtivaCriterio(Q_Romaneio, {"CRITERIO-PAINEIS"}, paineis);
  // The date parameters belong to the period block, so they are bound only when that block is on.
  if (!paineis) {
    // BETWEEN includes both ends, so the times stretch the period over whole days. With the same
    // day in both fields, a romaneio at 14:30 falls between 00:00:00 and 23:59:59 and is listed.
    Q_Romaneio->ParamByName("DATA_INICIAL")
        .SetAsDateTime(StrToDateTime(DataInicial->Text() + " 00:00:00"));
    Q_Romaneio->ParamByName("DATA_FINAL")
        .SetAsDateTime(StrToDateTime(DataFinal->Text() + " 23:59:59"));
  }
  // The value 0 lifts the company filter, because the SQL accepts a row when its company matches
  // or when the parameter itself is 0.
  Q_Romaneio->ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresaCombo());
  // The query lets a state through only when its parameter equals 1. With all four boxes clear no
  // condition holds, and the list comes back empty.
  BindMarca(Q_Romaneio, "PENDENTES", cbPendentes);
  BindMarca(Q_Romaneio, "APTOS", cbAptosFaturar);
  BindMarca(Q_Romaneio, "FATURADOS", cbFaturados);
  // The parameter name has to be spelled exactly as in kSqlRomaneio; changing one of them alone
  // would leave the query's parameter unbound.
  BindMarca(Q_Romaneio, "AURORIZADOS", cbAutorizados);
  // AfterOpen runs inside this call, so the formats are set and the company parameters reopened
  // before the next line.
  Q_Romaneio->Open();
  // Only the meat-packing branch returns to the romaneio that was current before the search. It
  // may have left the list, for example when its state is no longer ticked, so the result of
  // Locate is not relied on.
  if (RamoFrigorifico(vRamoAtividade) && !lembrado.IsNull())
    Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", lembrado);
  // Both calls read the current row, so they come after the Locate; earlier they would describe
  // the first row of the list instead.
  AtualizaObservacoes();
  AtualizaBotoesRomaneio();
  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
}

// Runs on every opening of the list, by a search or by ReabreListaRomaneios. Display formats are
// set again, the company parameters are reopened, and the working company may be taken from the
// first row.
void TF_Faturamento::Q_RomaneioAfterOpen(TDataSet& ds) {
  Formata(ds, "QUANTIDADE_GANCHO", "##,##0");
  Formata(ds, "QUANTIDADE_PALLET", "##,##0");
  // The freight value keeps four decimals because the query multiplies it by the vehicle's
  // capacity. A value of 0.1234 over 28000 gives 3455.20, whereas the 0.12 that two decimals would
  // show suggests 3360.00.
  Formata(ds, "VALOR_FRETE", "##,##0.0000");
  Formata(ds, "VALOR_FRETE_TABELA", "##,##0.0000");
  for (const char* campo : {"DESPESA_ADICIONAL_PEDIDO", "TOTAL_FRETE_ROMANEIO", "VALOR_DESCARGA",
                            "VALOR_PEDAGIO", "VALOR_SEGURO", "CAPACIDADE_CARGA"})
    Formata(ds, campo, "##,##0.00");
  Formata(ds, "DESPESA_ADICIONAL_FRETE", ",0.00");
  // "<Todas>" has no parameters of its own: the session's company's hold,
  // as on the company change, or every check they switch on would be off.
  ReabreParametros(EmpresaDeTrabalho());
  // The delivery order button needs a romaneio to act on, so an empty list disables it.
  b_ordem_entrega->SetEnabled(!ds.IsEmpty());
  // The cursor is on the first row at this point. Its company becomes the working one only while
  // that romaneio has no notes; otherwise, or when the list is empty, the previous value is kept.
  if (!ds.IsEmpty() && ds.FieldByName("NOTAS_FISCAIS")->AsFloat() == 0)
    empresa = ds.FieldByName("CODIGO_EMPRESA")->AsFloat();
}

void TF_Faturamento::Q_RomaneioAfterScroll(TDataSet&) {
  // AlteraSelecao and ReabreListaRomaneios move through the rows with controls disabled. Skipping
  // those moves avoids the branch lookup for each row passed and keeps the buttons from
  // flickering.
  if (Q_Romaneio->ControlsDisabled()) return;
  AtualizaBotoesRomaneio();
}

// Decides whether a post may go on. The seal and operation type rules come first and depend on
// grava_romaneio; then a changed tick leaves early. After that come the detail screen's checks,
// and finally the rules that hold with or without that screen. The code relies on Recusa not
// returning: after an empty result, for instance, the next statement already reads a field of it.
void TF_Faturamento::Q_RomaneioBeforePost(TDataSet& DataSet) {
  auto campo = [&](const char* nome) { return DataSet.FieldByName(nome); };
  // Spaces count as empty, so a seal or code consisting only of blanks is treated as not given.
  auto vazio = [](const Variant& v) { return Trim(v.AsString()).empty(); };
  // The checks that need the screen, or that put the focus on one of its fields, are skipped when
  // this pointer is null.
  TF_Faturamento_Detalhe_Romaneio* detalhe = F_Faturamento_Detalhe_Romaneio;
  // Value is what is about to be saved and OldValue what was read. The pair tells a seal given for
  // the first time from one that was merely kept.
  const Variant lacre = campo("NUMERO_LACRE")->Value();
  const Variant lacreAntes = campo("NUMERO_LACRE")->OldValue();

  // In freight mode a new or changed seal needs a release user on the romaneio. Clearing the seal,
  // or saving it unchanged, passes.
  if (grava_romaneio && frete && lacre.AsString() != lacreAntes.AsString() && !vazio(lacre) &&
      vazio(campo("USUARIO_LIBERACAO_FATURAMENTO")->Value()))
    Recusa("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!",
           mtWarning);

  // The operation type is only kept under the Multi CT-e integration. With the parameter at 1 it
  // must be above zero; with any other value the field is emptied, and the update then writes it
  // as null.
  if (detalhe && grava_romaneio) {
    if (ParametroNumero("ATIVAR_INTEGRACAO_MULTI_CTE") != 1)
      campo("ID_TIPO_OPERACAO_TRANSP")->Clear();
    else if (campo("ID_TIPO_OPERACAO_TRANSP")->AsFloat() <= 0)
      Recusa("Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique.",
             mtInformation);
  }

  // A tick is no save of the romaneio: compared with the tick before this
  // edit, so that unticking is one too.
  if (campo("SELECAO_EDOC")->Value().AsString() != selecaoAntesEdicao_.AsString()) return;

  // The key is kept once because several of the queries below are bound to it.
  const Variant romaneio = campo("SEQUENCIAL_ROMANEIO")->Value();
  const int modalidade = campo("CODIGO_MODALIDADE_FRETE")->AsInteger();
  // Modality codes 2 and 9 switch off the carrier rules below: carrier, weighing, sector, CT-e
  // order and inactive entities. With code 9 a romaneio can be saved without a carrier, while with
  // code 0 the detail screen's save is refused.
  const bool transportadora = modalidade != 2 && modalidade != 9;
  const Variant sequencialTransportadora = campo("SEQUENCIAL_TRANSPORTADORA")->Value();

  if (detalhe) {
    if (grava_romaneio) {
      // Holds only when the seal goes from empty to filled. Replacing one seal number by another
      // does not count the open orders again.
      if (vazio(lacreAntes) && !vazio(lacre)) {
        auto pedidos = AbreQuery(kSqlPedidosNaoEncerrados, {{"SEQUENCIAL_ROMANEIO", romaneio}});
        // COUNT yields a row even when no order matches, so the field can be read without testing
        // for an empty result.
        if (pedidos->FieldByName("QTD_PEDIDOS")->AsFloat() > 0) {
          Application().MessageBox(
              "Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não "
              "foram encerrados na Expedição. Por favor, verifique!",
              ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
          // The focus moves to the seal field so the user can correct it at once. CanFocus is
          // asked first because focusing a hidden or disabled control raises an error of its own.
          if (detalhe->DBEdit_Lacre->CanFocus()) detalhe->DBEdit_Lacre->SetFocus();
          // The message was already shown above, so the post is stopped with the silent exception,
          // which adds no second dialog.
          Abort();
        }
      }
      if (transportadora && vazio(sequencialTransportadora))
        Recusa("É necessário selecionar a Transportadora !", mtError);
      // A quantity of zero means no hooks were given, and the bone-in query is not run at all.
      if (campo("QUANTIDADE_GANCHO")->AsFloat() != 0) {
        auto osso = AbreQuery(kSqlCarneComOsso, {{"SEQUENCIAL_ROMANEIO", romaneio}});
        // The HAVING clauses drop zero totals, so an empty result means that no bone-in cut was
        // shipped. Without them each aggregate would return a row and this test would never
        // succeed.
        if (osso->IsEmpty())
          Recusa(
              "Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não "
              "possui carregamento de carne com osso!",
              mtError);
        const double quantidade = osso->FieldByName("QUANTIDADE")->AsFloat();
        // The sign is ignored, so -40 hooks are judged like 40. Against 36 units both are refused
        // and the message names 36; exactly 36 hooks are accepted.
        if (std::fabs(campo("QUANTIDADE_GANCHO")->AsFloat()) > quantidade)
          Recusa(
              "Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ "
              "osso (" +
                  FloatToStr(quantidade) + ")!",
              mtError);
      }
      // A weighing is demanded only where the company's parameter asks for it and the modality
      // uses a carrier.
      if (transportadora && ParametroNumero("SOLICITA_PLACA_EXPEDICAO") == 1 &&
          campo("ID_PESAGEM")->IsNull()) {
        Application().MessageBox("É necessário informar uma pesagem para este romaneio.",
                                 "Faturamento", MB_ICONERROR | MB_OK);
        Abort();
      }
    }

    // The screen edits the sector's code, but the table stores its id, so the id is looked up
    // again at each save. A blank code or a modality without carrier clears the stored sector.
    if (transportadora && !vazio(campo("CODIGO_SETOR_ENTREGA")->Value()))
      campo("ID_SETOR_ENTREGA")
          ->SetValue(BuscaValorCampo("vorta_ven.setor_entrega", "id_setor_entrega",
                                     "codigo_setor_entrega",
                                     campo("CODIGO_SETOR_ENTREGA")->Value()));
    else
      campo("ID_SETOR_ENTREGA")->Clear();

    const Variant pedidoCTe = campo("ID_CTE_PEDIDO")->Value();
    // The order of these conditions matters. TransportadoraGeraCTe also fills
    // transp_conhecimento_tr, which is compared right after it; placed the other way round, the
    // test would see the value left by an earlier carrier.
    if (detalhe->Visible() && transportadora && TransportadoraGeraCTe(sequencialTransportadora) &&
        transp_conhecimento_tr == 1 && pedidoCTe.IsNull()) {
      Recusa(
          "Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de "
          "Transporte.\r\nÉ necessário informar o Pedido CT-e. ",
          mtInformation, detalhe->DBEdit_PedidoCTe);
    }
    // An order given voluntarily is checked as strictly as a required one, whether or not the
    // carrier is set to issue the document.
    if (transportadora && !pedidoCTe.IsNull()) {
      auto cte = AbreQuery(
          kSqlPedidoCTe,
          {{"ID_CTE_PEDIDO", pedidoCTe}, {"SEQUENCIAL_TRANSPORTADORA", sequencialTransportadora}});
      // The tests run from the most basic to the most specific and only the first failure is
      // reported. An order of another issuer that is also closed therefore gives the issuer
      // message.
      std::string motivo;
      if (cte->IsEmpty())
        motivo = "Atenção! Pedido CT-e não cadastrado.";
      else if (cte->FieldByName("EMITENTE")->AsFloat() != 1)
        motivo = "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.";
      else if (cte->FieldByName("SITUACAO")->AsString() == "F")
        motivo = "Atenção! O Pedido CT-e informado já está Fechado.";
      else if (cte->FieldByName("SITUACAO")->AsString() == "C")
        motivo = "Atenção! O Pedido CT-e informado foi Cancelado.";
      else if (cte->FieldByName("SALDO")->AsFloat() <= 0)
        motivo = "Atenção! O Saldo do Pedido CT-e deve ser maior que zero.";
      // The order field goes along with the refusal, as the control the message is about.
      if (!motivo.empty()) Recusa(motivo, mtInformation, detalhe->DBEdit_PedidoCTe);
    }
  }

  const Variant notaRetorno = campo("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // Applies to romaneios shipped from location 'A', even when no detail screen is open. Without a
  // return note there is nothing to verify.
  if (campo("LOCAL_EXPEDICAO")->AsString() == "A" && !notaRetorno.IsNull()) {
    auto nota = AbreQuery(kSqlNotaRetorno,
                          {{"SEQUENCIAL_NOTA_ENTRADA", notaRetorno},
                           {"ID_ARMAZEM_EXPORTACAO", campo("ID_ARMAZEM_EXPORTACAO")->Value()},
                           {"SEQUENCIAL_ROMANEIO", romaneio}});
    // The query leaves out the romaneio being saved, so saving it again with its own note passes.
    // No row covers both a note from another supplier and one already used elsewhere.
    if (nota->IsEmpty())
      Recusa(
          "Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada a "
          "outro Romaneio! ",
          mtError);
  }

  // Only a freight save needs the justification. Spaces at the ends do not count: 14 remaining
  // characters are refused and 15 are accepted.
  if (GravandoFreteRomaneio &&
      Length(Trim(campo("JUSTIFICATIVA_ALTERACAO_FRETE")->AsString())) < 15)
    Recusa("É Necessário informar uma Justificativa maior que 15 caracteres", mtWarning);

  if (transportadora) {
    // Tells whether the person or carrier behind a code has been deactivated. The code leads to an
    // entity through the given SQL, and the entity is then checked, so carrier and employees share
    // the same steps.
    auto inativa = [&](const char* codigo, const char* nome, const char* sql) {
      const Variant valor = campo(codigo)->Value();
      // A blank or zero code, or a code without its name beside it, counts as not filled in and is
      // not looked up.
      if (vazio(valor) || valor.AsFloat() == 0 || vazio(campo(nome)->Value())) return false;
      auto entidade = AbreQuery(sql, {{"CODIGO", valor}});
      // A record without an entity has nothing to be inactive.
      return !entidade->IsEmpty() && !entidade->Fields(0)->IsNull() &&
             EntidadeAtiva(entidade->Fields(0)->Value()) == 0;
    };
    // The shared end of the four messages; each caller puts the role in front of it.
    const char* const kFim =
        " encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ";
    // Carrier, driver and deliverers are checked in this order, and the first inactive one ends
    // the save, so a single post reports at most one of them.
    if (inativa("SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", kSqlEntidadeTransportadora))
      Recusa(std::string("Atenção! Essa Transportadora") + kFim, mtError);
    if (inativa("CODIGO_MOTORISTA", "MOTORISTA_NOME", kSqlEntidadeFuncionario))
      Recusa(std::string("Atenção! Esse Mototrista") + kFim, mtError);
    if (inativa("CODIGO_ENTREGADOR", "ENTREGADOR_NOME", kSqlEntidadeFuncionario))
      Recusa(std::string("Atenção! Esse Entregador 1") + kFim, mtError);
    if (inativa("CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2", kSqlEntidadeFuncionario))
      Recusa(std::string("Atenção! Esse Entregador 2") + kFim, mtError);
  }

  // Stands outside the carrier condition on purpose of scope: a vehicle that was given must exist
  // and be active under every modality, including 2 and 9.
  if (!vazio(campo("CODIGO_VEICULO")->Value())) {
    auto veiculo = AbreQuery(kSqlVeiculoAtivo, {{"CODIGO", campo("CODIGO_VEICULO")->Value()}});
    if (veiculo->IsEmpty()) Recusa("Atenção! Veículo não localizado. Verifique!", mtWarning);
    // Only 'A' is accepted, so an empty status is refused in the same way as an inactive one.
    if (veiculo->FieldByName("ATIVO_INATIVO")->AsString() != "A")
      Recusa("Atenção! Veículo encontra-se Inativo no sistema. Verifique!", mtWarning);
  }
}

void TF_Faturamento::Q_RomaneioAfterPost(TDataSet& DataSet) {
  // A post that leaves the tick alone was a real save, so grava_romaneio is switched on again
  // after the tick handler or a freight opening had cleared it. The row's changes stay pending
  // here, as CommitUpdates is not reached.
  if (DataSet.FieldByName("SELECAO_EDOC")->Value().AsString() == selecaoAntesEdicao_.AsString()) {
    grava_romaneio = true;
    return;
  }
  // A tick is never written: it is kept as the row's value as read, so that
  // neither the romaneio detail's close question nor a later save of the
  // romaneio takes it for a change to write.
  DataSet.CommitUpdates();
}

// Gives two answers. The return value says that the carrier is not one of the system's own
// companies, and transp_conhecimento_tr receives its CT-e setting. A caller who wants to know
// whether the document is required has to look at both.
bool TF_Faturamento::TransportadoraGeraCTe(const Variant& Transportadora) {
  auto q = AbreQuery(kSqlTransportadoraGeraCTe, {{"SEQUENCIAL_TRANSPORTADORA", Transportadora}});
  // No row comes back for an unknown or null carrier. The member is reset as well, so that the
  // setting of the previous carrier does not linger.
  if (q->IsEmpty()) {
    transp_conhecimento_tr = 0;
    return false;
  }
  transp_conhecimento_tr = q->FieldByName("GERAR_CONHECIMENTO_TRANSPORTE")->AsFloat();
  // Zero matching companies means an outside carrier. With one match the result is false, and the
  // save check does not demand a CT-e order even if the setting is 1.
  return q->FieldByName("EMPRESAS")->AsFloat() == 0;
}

// A row takes the text colour of its state's tick box; the focused row is
// drawn in white on dark blue.
void TF_Faturamento::grdRomaneioDBTableView1CustomDrawCell(TcxGridDBTableView* Sender, int RowIndex,
                                                           TcxGridDBColumn*, TcxCellStyle& Style,
                                                           bool&) {
  // A true result means the focused row has already been painted, and the state colour must not
  // overwrite its white text.
  if (PintaLinhaFocada(Sender, RowIndex, Style)) return;
  const TcxGridRow& linha = Sender->Rows(RowIndex);
  // Rows that are not data, such as group headers, have no record whose state could be read.
  if (!linha.IsData) return;
  // Reads the state by record number instead of moving the query, because a scroll during painting
  // would fire AfterScroll and change the current romaneio.
  const std::string tipo =
      Q_Romaneio->RowValue(linha.RecNo, Q_Romaneio->FieldByName("TIPO_ROMANEIO")->Index())
          .AsString();
  // The letters are those of the query's TIPO_ROMANEIO. Any other value leaves the style as it
  // came in.
  if (tipo == "A")
    Style.TextColor = cbAptosFaturar->Color;
  else if (tipo == "P")
    Style.TextColor = cbPendentes->Color;
  else if (tipo == "F")
    Style.TextColor = cbFaturados->Color;
  else if (tipo == "I")
    Style.TextColor = cbAutorizados->Color;
}

// Shows the order observations for the list's current romaneio and hides their group when there
// are none. The query is closed first so that the new key takes effect.
void TF_Faturamento::AtualizaObservacoes() {
  Q_ObservacaoFaturamento->Close();
  // An empty list binds null. A comparison with null matches no row in SQL, so the result is empty
  // and the group disappears without a special case.
  Q_ObservacaoFaturamento->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetValue(Q_Romaneio->IsEmpty() ? Variant()
                                      : Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_ObservacaoFaturamento->Open();
  grpObservacoes->SetVisible(!Q_ObservacaoFaturamento->IsEmpty());
}

// Resets the invoicing button and decides whether distribution is offered for the current row. It
// is called after a search, on scrolling and after a closing.
void TF_Faturamento::AtualizaBotoesRomaneio() {
  // Set before the early returns, so the button has its standard text even when the list is closed
  // or empty.
  b_faturar->Caption = "&Faturar";
  b_faturar->Hint = "Gerar Notas Fiscais para os Pedidos do Romaneio";
  if (!Q_Romaneio->Active() || Q_Romaneio->IsEmpty()) return;
  // The branch is taken from the romaneio's own company, because a list over all companies can mix
  // branches. Outside meat packing the distribution button is left as it is.
  int codigo = Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsInteger();
  if (!RamoFrigorifico(RamoAtividadeEmpresa(codigo))) return;
  bool representante = Q_Romaneio->FieldByName("VAZODAZO")->AsFloat() > 0;
  // Distribution needs a wholesaler order or DISTRIBUIR = 'C', and even then the romaneio has to
  // be pending. A wholesaler romaneio in state 'F', for example, hides the button.
  if (!representante && Q_Romaneio->FieldByName("DISTRIBUIR")->AsString() != "C")
    b_distribuir->Hide();
  else
    b_distribuir->SetVisible(Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString() == "P");
}

// Reads the list again with the parameters of the last search and returns to the given romaneio; 0
// means the one that is current now. All ticks are lost, because the query delivers SELECAO_EDOC
// as 0.
void TF_Faturamento::ReabreListaRomaneios(double Romaneio) {
  Q_Romaneio->DisableControls();
  // Controls are enabled again even if the reopening fails; otherwise the grid would stop
  // following the data.
  ScopeExit volta([this] { Q_Romaneio->EnableControls(); });
  // The current key has to be read before Close, since afterwards there is no current row.
  if (Romaneio == 0 && Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
    Romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  Q_Romaneio->Close();
  Q_Romaneio->Open();
  // The romaneio can drop out of the list once its state has changed, for instance from ready to
  // invoiced with only the ready box ticked. The failed Locate is then accepted silently.
  Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(Romaneio));
}

// Returns record numbers of the data set, not row positions in the grid, so the result goes
// straight into RowValue. A missing or closed data set gives an empty list, which callers count as
// nothing ticked.
std::vector<int> TF_Faturamento::LinhasMarcadas(TcxGridDBTableView* view,
                                                const std::string& campo) {
  std::vector<int> linhas;
  TDataSet* ds = view->DataController.DataSet();
  if (!ds || !ds->Active()) return linhas;
  int indice = ds->FieldByName(campo)->Index();
  // Values are read by record number, so counting ticks neither moves the cursor nor fires scroll
  // events.
  for (int recNo : view->DataRecNos())
    if (ds->RowValue(recNo, indice).AsString() == "1") linhas.push_back(recNo);
  return linhas;
}

// Counts what the list holds at this moment, so a count taken after a reopen is zero.
int TF_Faturamento::ContaRomaneiosSelecionados() {
  return static_cast<int>(LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC").size());
}

int TF_Faturamento::ContaMDFeSelecionados() {
  return static_cast<int>(LinhasMarcadas(grdMDFeDBTableView1, "SELECAO").size());
}

// The walk of the selection buttons: modo 1 ticks, 0 unticks, -1 inverts.
void TF_Faturamento::AlteraSelecao(TcxGridDBTableView* view, TDataSet* dataSet,
                                   const std::string& campo, const std::string& chave, int modo) {
  if (!dataSet->Active() || dataSet->IsEmpty()) return;
  // The walk below moves the cursor, so the position is noted here and restored on both ways out.
  int atual = dataSet->RecNo();
  int iCampo = dataSet->FieldByName(campo)->Index();
  int iChave = dataSet->FieldByName(chave)->Index();
  // Keys and ticks are copied before the first edit. The loop then works on a fixed list and
  // locates by key, so moving and posting rows cannot disturb the walk.
  std::vector<std::pair<Variant, bool>> linhas;
  for (int recNo : view->DataRecNos())
    linhas.emplace_back(dataSet->RowValue(recNo, iChave),
                        dataSet->RowValue(recNo, iCampo).AsString() == "1");
  // Keeps the grid from redrawing at every step and also makes the list's AfterScroll return at
  // once.
  dataSet->DisableControls();
  try {
    for (const auto& [valor, marcada] : linhas) {
      // With modo -1 a ticked row gets 0 and an unticked one gets 1; with 1 or 0 every row gets
      // that same value.
      int novo = modo < 0 ? (marcada ? 0 : 1) : modo;
      // A row already in the wanted state is skipped, which saves an edit and a post. An inversion
      // changes each row, so it never skips here.
      if (modo >= 0 && marcada == (modo == 1)) continue;
      if (!dataSet->Locate(chave, valor)) continue;
      // On the romaneio list, Edit makes BeforeEdit remember the old tick. Post then sees a
      // different one, leaves the save checks early and commits the row without writing it, so
      // skipping rows without a change above also keeps them out of the save rules.
      dataSet->Edit();
      dataSet->FieldByName(campo)->SetAsInteger(novo);
      dataSet->Post();
    }
  } catch (...) {
    // Position and controls are restored before the error goes on; otherwise one failed post would
    // leave the grid frozen on a row the user did not choose.
    dataSet->SetRecNo(atual);
    dataSet->EnableControls();
    throw;
  }
  // The position is restored while controls are still disabled, so the grid shows no jump when it
  // is enabled again.
  dataSet->SetRecNo(atual);
  dataSet->EnableControls();
}

// Reopens the list first, so the ticks go onto fresh rows, including romaneios that have appeared
// since the last search. For valor 0 the reopening alone has cleared the ticks, and the walk then
// finds nothing to change.
void TF_Faturamento::MarcaTodosRomaneios(int valor) {
  ReabreListaRomaneios(0);
  AlteraSelecaoRomaneios(valor);
}

// Works on the list as it stands. A reopening here would first clear the ticks, and the inversion
// would then tick every row.
void TF_Faturamento::InverteSelecaoRomaneios() { AlteraSelecaoRomaneios(-1); }

void TF_Faturamento::b_SelecionarTodosClick(TObject*) { MarcaTodosRomaneios(1); }
void TF_Faturamento::b_DesmarcarTodosClick(TObject*) { MarcaTodosRomaneios(0); }
void TF_Faturamento::b_InverterSelecaoClick(TObject*) { InverteSelecaoRomaneios(); }

// A tick is not a change of the romaneio: the save rules must not take the
// post that follows for one.
void TF_Faturamento::grdRomaneioSELECAO_EDOCPropertiesChange(TObject*) { grava_romaneio = false; }

void TF_Faturamento::AlteraSelecaoRomaneios(int modo) {
  AlteraSelecao(grdRomaneioDBTableView1, Q_Romaneio, "SELECAO_EDOC", "SEQUENCIAL_ROMANEIO", modo);
}

// MDF-e rows are keyed by their romaneio as well, so the same walk serves them with another view,
// query and tick column.
void TF_Faturamento::AlteraSelecaoMDFe(int modo) {
  AlteraSelecao(grdMDFeDBTableView1, Q_MDFe, "SELECAO", "SEQUENCIAL_ROMANEIO", modo);
}

// Unlike the romaneio buttons, these change the ticks of the rows already loaded and do not reopen
// the query.
void TF_Faturamento::SpeedButton11Click(TObject*) { AlteraSelecaoMDFe(1); }
void TF_Faturamento::SpeedButton10Click(TObject*) { AlteraSelecaoMDFe(0); }
void TF_Faturamento::SpeedButton9Click(TObject*) { AlteraSelecaoMDFe(-1); }

// True when at least one order of the romaneio charges the freight on the sale, because the query
// takes the highest flag: orders with 0, 0 and 1 give 1. Without orders the maximum is null, which
// counts as 0 and gives false.
bool TF_Faturamento::cobrarFreteCliente(double Romaneio) {
  auto q = AbreQuery(kSqlCobrarFreteVenda, {{"ROMANEIO", Variant(Romaneio)}});
  return ValorOuZero(q->Fields(0)->Value()) > 0;
}

// True means the romaneio may not be closed by hand. The message is shown here, so the caller only
// has to stop.
bool TF_Faturamento::RomaneioOrdemTransferenciaAbate(double Romaneio) {
  auto q = AbreQuery(kSqlOrdemTransferenciaAbate, {{"ROMANEIO", Variant(Romaneio)}});
  if (q->IsEmpty()) return false;
  MessageDlg(
      "Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de "
      "Transferência Abate",
      mtInformation, {mbOK}, 0);
  return true;
}

// Opens the detail screen in freight mode for the current row, whatever is ticked, and afterwards
// enables invoicing according to what was moved.
void TF_Faturamento::b_freteClick(TObject*) {
  frete = true;
  // Cleared before the screen opens, so the rules that depend on this flag do not apply until it
  // is set again, as a post with an unchanged tick does.
  grava_romaneio = false;
  // The key is taken before the screen opens, so the check afterwards concerns the same romaneio
  // even if the cursor has moved. With no list it is null, the check finds nothing and invoicing
  // is disabled.
  Variant romaneio = Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()
                         ? Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value()
                         : Variant();
  // Freight mode belongs to this one opening of the detail screen: left on,
  // the next save of a romaneio would run the freight rules.
  try {
    SemTimer([this] {
      Owned<TF_Faturamento_Detalhe_Romaneio> tela = Create<TF_Faturamento_Detalhe_Romaneio>();
      // The global pointer does not own the screen; tela does, and destroys it at the end of this
      // block. BeforePost uses the pointer while AlteraRegistro is running, so it has to be set
      // before that call.
      F_Faturamento_Detalhe_Romaneio = tela.get();
      tela->AlteraRegistro(Q_Romaneio);
    });
  } catch (...) {
    frete = false;
    throw;
  }
  // Invoicing is offered once something of the romaneio was moved.
  auto movimentado = AbreQuery(kSqlMovimentadoComFilhos, {{"SEQUENCIAL_ROMANEIO", romaneio}});
  // The button and its menu entry get the same state, so the two ways to invoice cannot disagree.
  b_faturar->SetEnabled(!movimentado->IsEmpty());
  Faturar1->Enabled = !movimentado->IsEmpty();
  frete = false;
}

// Closes the one ticked romaneio through the detail screen. Everything that can refuse it is
// checked before the timer stops and the screen opens, so a refusal leaves both untouched.
void TF_Faturamento::b_fechamentoClick(TObject*) {
  ExigeUmMarcado(ContaRomaneiosSelecionados(),
                 "Não foi selecionado um romaneio para realizar o Fechamento.",
                 "É permitido selecionar apenas 1 romaneio para realizar o Fechamento .");
  // front() needs at least one element, so the requirement of exactly one tick above must stay in
  // front of this line.
  int recNo = LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC").front();
  // Reads from the ticked record, which need not be the row the cursor is on.
  auto valor = [&](const char* campo) {
    return Q_Romaneio->RowValue(recNo, Q_Romaneio->FieldByName(campo)->Index());
  };
  double romaneio = StrToFloatDef(valor("SEQUENCIAL_ROMANEIO").AsString(), 0);
  std::string local = valor("LOCAL_EXPEDICAO").AsString();
  // A missing modality becomes 0, and 0 is the code that asks for freight closing further down.
  int modalidade = StrToIntDef(valor("CODIGO_MODALIDADE_FRETE").AsString(), 0);
  // Moves the query to the ticked romaneio, because AlteraRegistro receives the query and no key.
  // If the row cannot be found, the closing ends without a message.
  if (!Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(romaneio))) return;
  if (RomaneioOrdemTransferenciaAbate(romaneio)) return;
  // Open reader items block the closing only for invoicing form 'R' and shipping location 'L';
  // other combinations do not run the query.
  if (forma_faturamento == "R" && local == "L") {
    auto q = AbreQuery(kSqlItensLeitorAbertos, {{"ROMANEIO", Variant(romaneio)}});
    if (!q->IsEmpty())
      Recusa(
          "Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, "
          "verifique! ",
          mtError);
  }
  // Starts from false so that an earlier opening does not decide this one. With the parameter at
  // 1, modality 0 always brings freight mode, 3 only when an order charges freight, and any other
  // code never.
  frete = false;
  if (Q_Parametros->Active() && ParametroNumero("FECHAMENTO_FRETE_FATURAMENTO") == 1) {
    if (modalidade == 0)
      frete = true;
    else if (modalidade == 3)
      frete = cobrarFreteCliente(romaneio);
  }
  // The automatic search closes and reopens this same list, which would take the row away while
  // the detail screen is editing it.
  Timer1->SetEnabled(false);
  // Freight mode begins like the freight button, with the save rules of this flag off. Otherwise
  // the flag keeps the value it had.
  if (frete) grava_romaneio = false;
  // The automatic search comes back also when the detail screen fails:
  // otherwise one failed closing would stop it for the rest of the session.
  try {
    {
      // The inner block ends the life of the detail screen before the list is read again, so the
      // screen no longer uses the query when it closes and reopens.
      Owned<TF_Faturamento_Detalhe_Romaneio> tela = Create<TF_Faturamento_Detalhe_Romaneio>();
      F_Faturamento_Detalhe_Romaneio = tela.get();
      tela->AlteraRegistro(Q_Romaneio);
    }
    // The closing can change state and counts, so they are computed again; this also removes the
    // tick that chose the romaneio.
    ReabreListaRomaneios(romaneio);
  } catch (...) {
    HabilitaTimerSeAutomatico();
    throw;
  }
  // Looks at the romaneio and its children after the save, so quantities recorded in the meantime
  // are taken into account. The buttons are refreshed only if something was moved.
  auto movimentado = AbreQuery(kSqlMovimentado, {{"ROMANEIO", Variant(romaneio)}});
  if (!movimentado->IsEmpty()) AtualizaBotoesRomaneio();
  // Comes last, so no automatic search can start while the list and the buttons are still being
  // updated.
  HabilitaTimerSeAutomatico();
}

}  // namespace vorta
