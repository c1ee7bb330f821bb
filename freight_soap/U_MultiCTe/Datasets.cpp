// The freight-service screen's datasets: the romaneio and its load, its
// notes with the order's link row, what a load request is built from, and
// the two link datasets, whose posts are applied at once.
#include "frame/AtualizacaoQuery.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "freight_soap/U_MultiCTe.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

// The romaneio with its carrier, transport operation and the load not
// cancelled; a romaneio whose loads were all cancelled shows as one never
// sent, ready for a new load with its vehicles and operation.
const char* const kSqlRomaneio = R"sql(
SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA, R.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL,
       REPLACE(R.PLACA_VEICULO, ' ', '') PLACA_VEICULO, R.PLACA_CARRETA, R.PLACA_CARRETA2,
       NVL(T.UF_PLACA, R.UF_PLACA) UF_PLACA,
       DECODE(R.TIPO_TRANSPORTE, 'PR', 0, 1) TIPO_TRANSPORTE,
       TOT.CODIGO_INTEGRACAO_MULTICTE TIPO_OPERACAO, TOT.DESCRICAO DESCRICAO_TIPO_OPERACAO,
       RM.MDFE_NUMERO, RM.MDFE_SERIE, RM.MDFE_SITUACAO,
       DECODE(RM.MDFE_SITUACAO, 'D', 'Digitação', 'A', 'Autorizada', 'G', 'Denegada',
              'C', 'Cancelada', 'E', 'Encerrada', 'P', 'Processamento',
              'Não Emitido') MDFE_DESCRICAO_SITUACAO,
       RM.MDFE_NUMERO || ' - ' || RM.MDFE_SERIE MDFE_DESCRICAO_NUMERO,
       T.CODIGO_TRANSPORTADORA || ' - ' || T.RAZAO_SOCIAL DESCRICAO_TRANSPORTADOR,
       RM.PROTOCOLO_INTEGRACAO, RM.SITUACAO_CANCELAMENTO, RM.ID_ROMANEIO_MULTICTE,
       RM.SITUACAO_CARGA_MULTICTE,
       DECODE(RM.SITUACAO_CARGA_MULTICTE, 'NaLogistica', 'Na Logística',
              'CalculoFrete', 'Cálculo de Frete', 'AgTransportador', 'Aguardando Transportador',
              'AgNFe', 'Aguardando NFe', 'PendeciaDocumentos', 'Pendência de Documentos',
              'AgImpressaoDocumentos', 'Aguardando Impressão dos Documentos',
              'ProntoTransporte', 'Pronto para Transporte', 'EmTransporte', 'Em Transporte',
              'LiberadoPagamento', 'Liberado para Pagamento', 'Encerrada', 'Encerrada',
              'Cancelada', 'Cancelada', 'AgIntegracao', 'Aguardando Integração',
              'EmTransbordo', 'Em Transbordo', 'Anulada', 'Anulada', 'Todas', 'Todas',
              'PermiteCTeManual', 'Permite CTe Manual', 'Nova', 'Nova',
              'Aguardando Envio') descr_sit_carga_multicte
  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.TIPO_OPERACAO_TRANSP TOT,
       (SELECT * FROM VORTA_VEN.ROMANEIO_MULTICTE
         WHERE NVL(SITUACAO_CANCELAMENTO, ' ') <> 'C') RM
 WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND T.SEQUENCIAL_TRANSPORTADORA (+) = R.SEQUENCIAL_TRANSPORTADORA
   AND TOT.ID_TIPO_OPERACAO_TRANSP (+) = R.ID_TIPO_OPERACAO_TRANSP
   AND RM.SEQUENCIAL_ROMANEIO (+) = R.SEQUENCIAL_ROMANEIO
)sql";

// Every outgoing note of the romaneio (and of the orders it redelivers) with
// its electronic document, order, recipient, the romaneio's driver and the
// order's link row of a load not cancelled. A note waiting in typing or
// processing ("D", "P") comes ticked. The notes come from three seeks joined
// by UNION: one condition with OR over them would read every outgoing note.
const char* const kSqlNotasFiscais = R"sql(
SELECT X.*, SUM(CASE WHEN X.SITUACAO IN ('A', 'T') THEN 1 - X.INTEGRADO ELSE 0 END) OVER ()
       TOTAL_NAO_INTEGRADO
  FROM (SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL,
               NVL(MD.CODIGO, MDC.CODIGO) MODELO, NS.ESPECIE, NS.SERIE,
               NVL(NF.NUMERO_DOCUMENTO, NVL(NF.NUMERO, NS.NOTA_SAIDA)) NUMERO_DOCUMENTO, NF.SITUACAO,
               SUBSTR(VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,
               EN.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST, EN.NOME NOME_DEST,
               NVL(EN.CNPJ_CPF, EN.CPF_CNPJ) CNPJ_CPF_DEST, 3 CODIGO_ATIVIDADE_DEST,
               TRIM(EN.ENDERECO) LOGRADOURO_DEST, EN.NUMERO NUMERO_DEST, EN.BAIRRO BAIRRO_DEST,
               EN.CEP CEP_DEST, NVL(EN.CODIGO_MUNICIPIO, CID.CODIGO_MUNICIPIO_IBGE)
               CODIGO_MUNICIPIO_DEST, EN.CIDADE MUNICIPIO_DEST, '0' NUMERO_CARTAO_CIOT_DEST,
               EN.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_DEST,
               NVL(CL.TIPO_PESSOA,
                   DECODE(LENGTH(VORTA.SO_NUMERO(NVL(EN.CNPJ_CPF, EN.CPF_CNPJ))), 11, 'F', 'J'))
               TIPO_DEST,
               NS.VALOR_TOTAL, NF.ID_NOTA_FISCAL, NS.CODIGO_EMPRESA, NS.PESO_BRUTO,
               NS.PESO_LIQUIDO, R.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO, P.ORDEM_CARREGAMENTO,
               CASE WHEN ABS(NVL(R.KM_FINAL, 0) - NVL(R.KM_INICIAL, 0)) = 0 THEN SE.DISTANCIA_KM
                    ELSE ABS(NVL(R.KM_FINAL, 0) - NVL(R.KM_INICIAL, 0)) END TOTAL_KM,
               P.NUMERO_PEDIDO, DECODE(IM.INTEGRADO, 1, 'SIM', 'NÃO') CTE_INTEGRADO,
               IM.ID_ITEM_MULTICTE, NVL(IM.INTEGRADO, 0) INTEGRADO, IM.PROTOCOLO_INTEGRACAO,
               IM.PROTOCOLO_INTEGRACAO_CARGA, IM.TOKEN_NF, IM.CTE_NUMERO, IM.CTE_SERIE,
               IM.CTE_CHAVE_ACESSO, IM.CTE_DATA_EMISSAO, IM.CTE_SITUACAO,
               DECODE(IM.CTE_SITUACAO, 'A', 'Autorizada', 'C', 'Cancelada', 'G', 'Denegada',
                      'D', 'Digitação', 'P', 'Processamento', 'R', 'Rejeitada',
                      'T', 'Transmitida', 'V', 'Validada', 'I', 'Incompleta')
               DESCRICAO_CTE_SITUACAO,
               IM.CTE_XML, IM.CTE_LOG_ERROS, IM.CTE_FINALIZADO, MOT.NOME NOME_MOTORISTA,
               NVL(MOT.CNPJ_CPF, MOT.CPF_CNPJ) CPF_MOTORISTA
          FROM (SELECT NS1.SEQUENCIAL_NOTA_SAIDA, NS1.ESPECIE, NS1.SERIE, NS1.NOTA_SAIDA,
                       NS1.VALOR_TOTAL, NS1.CODIGO_EMPRESA, NS1.PESO_BRUTO, NS1.PESO_LIQUIDO,
                       NS1.ID_NOTA_FISCAL, NS1.SQ_PEDIDO_REMESSA_CONTA_ORDEM,
                       NS1.SEQUENCIAL_PEDIDO, NS1.CODIGO_CLIENTE, NS1.SEQUENCIAL_CATEGORIA_PEDIDO
                  FROM VORTA_MAT.NOTA_SAIDA NS1
                 WHERE NS1.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
                UNION
                SELECT NS2.SEQUENCIAL_NOTA_SAIDA, NS2.ESPECIE, NS2.SERIE, NS2.NOTA_SAIDA,
                       NS2.VALOR_TOTAL, NS2.CODIGO_EMPRESA, NS2.PESO_BRUTO, NS2.PESO_LIQUIDO,
                       NS2.ID_NOTA_FISCAL, NS2.SQ_PEDIDO_REMESSA_CONTA_ORDEM,
                       NS2.SEQUENCIAL_PEDIDO, NS2.CODIGO_CLIENTE, NS2.SEQUENCIAL_CATEGORIA_PEDIDO
                  FROM VORTA_MAT.NOTA_SAIDA NS2, VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS CE
                 WHERE CE.SEQUENCIAL_ROMANEIO_REENTREGA = :SEQUENCIAL_ROMANEIO
                   AND CE.SITUACAO = 'F'
                   AND NS2.SQ_PEDIDO_REMESSA_CONTA_ORDEM = CE.SEQUENCIAL_PEDIDO
                UNION
                SELECT NS3.SEQUENCIAL_NOTA_SAIDA, NS3.ESPECIE, NS3.SERIE, NS3.NOTA_SAIDA,
                       NS3.VALOR_TOTAL, NS3.CODIGO_EMPRESA, NS3.PESO_BRUTO, NS3.PESO_LIQUIDO,
                       NS3.ID_NOTA_FISCAL, NS3.SQ_PEDIDO_REMESSA_CONTA_ORDEM,
                       NS3.SEQUENCIAL_PEDIDO, NS3.CODIGO_CLIENTE, NS3.SEQUENCIAL_CATEGORIA_PEDIDO
                  FROM VORTA_MAT.NOTA_SAIDA NS3, VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS CE
                 WHERE CE.SEQUENCIAL_ROMANEIO_REENTREGA = :SEQUENCIAL_ROMANEIO
                   AND CE.SITUACAO = 'F'
                   AND NS3.SEQUENCIAL_PEDIDO = CE.SEQUENCIAL_PEDIDO
                   AND NS3.SQ_PEDIDO_REMESSA_CONTA_ORDEM IS NULL) NS,
               VORTA_NFE.NOTA_FISCAL NF, VORTA_VEN.PEDIDO P,
               VORTA_FIN.CLIENTE CL, VORTA_VEN.ENTIDADE EN, VORTA_FIN.CEP CEP,
               VORTA_FIN.CIDADE CID, VORTA_FIS.MODELO_DOCUMENTO_EFD MD,
               VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIS.MODELO_DOCUMENTO_EFD MDC,
               VORTA_VEN.ROMANEIO R, VORTA_VEN.SETOR_ENTREGA SE, VORTA_RH.FUNCIONARIO FU,
               VORTA_VEN.ENTIDADE MOT,
               (SELECT I.ID_ITEM_MULTICTE, I.SEQUENCIAL_PEDIDO, I.INTEGRADO,
                       I.PROTOCOLO_INTEGRACAO, I.PROTOCOLO_INTEGRACAO_CARGA, I.TOKEN_NF,
                       I.CTE_NUMERO, I.CTE_SERIE, I.CTE_CHAVE_ACESSO, I.CTE_DATA_EMISSAO,
                       I.CTE_SITUACAO, I.CTE_XML, I.CTE_LOG_ERROS, I.CTE_FINALIZADO
                  FROM VORTA_VEN.ITEM_MULTICTE I
                 WHERE I.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
                   AND NOT EXISTS (SELECT 1
                                     FROM VORTA_VEN.ROMANEIO_MULTICTE RC
                                    WHERE RC.SEQUENCIAL_ROMANEIO = I.SEQUENCIAL_ROMANEIO
                                      AND RC.PROTOCOLO_INTEGRACAO = I.PROTOCOLO_INTEGRACAO_CARGA
                                      AND RC.SITUACAO_CANCELAMENTO = 'C')) IM
         WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
           AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
           AND P.SEQUENCIAL_PEDIDO = NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO)
           AND CL.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
           AND EN.ID_ENTIDADE (+) = CL.ID_ENTIDADE
           AND CEP.CEP (+) = EN.CEP
           AND CID.ID_CIDADE (+) = CEP.CODIGO_CIDADE
           AND MD.ID_MODELO_DOCUMENTO_EFD (+) = NF.ID_MODELO_DOCUMENTO_EFD
           AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO
           AND MDC.ID_MODELO_DOCUMENTO_EFD (+) = CP.ID_MODELO_DOCUMENTO_EFD
           AND SE.ID_SETOR_ENTREGA (+) = R.ID_SETOR_ENTREGA
           AND FU.CODIGO_FUNCIONARIO (+) = R.CODIGO_MOTORISTA
           AND MOT.ID_ENTIDADE (+) = FU.ID_ENTIDADE
           AND IM.SEQUENCIAL_PEDIDO (+) = P.SEQUENCIAL_PEDIDO) X
 ORDER BY X.NUMERO_DOCUMENTO
)sql";

// The note's items as its NF-e carries them, with the product's unit weights,
// the material's group and what the product keeps the goods in: an item is
// chilled (1) or frozen (2) cargo when every one of its rows is, else mixed
// (3).
const char* const kSqlItensNotaFiscal = R"sql(
SELECT V.ID_ITEM_NOTA, V.CODIGO_PRODUTO, V.DESCRICAO, V.QUANTIDADE, V.UNIDADE UNIDADE_MEDIDA,
       V.VALOR_UNITARIO, V.VALOR_TOTAL, PR.PESO_LIQUIDO, PR.PESO_BRUTO, G.CODIGO_GRUPO,
       G.DESCRICAO DESCRICAO_GRUPO, C.RESFRIADO, C.CONGELADO, C.TOTAL_ITEM,
       CASE WHEN C.RESFRIADO = C.TOTAL_ITEM THEN 1 WHEN C.CONGELADO = C.TOTAL_ITEM THEN 2
            ELSE 3 END CODIGO_TIPO_CARGA,
       CASE WHEN C.RESFRIADO > 0 AND C.RESFRIADO = C.TOTAL_ITEM THEN 'RESFRIADO'
            WHEN C.CONGELADO > 0 AND C.CONGELADO = C.TOTAL_ITEM THEN 'CONGELADO'
            ELSE 'MISTA' END DESCRICAO_TIPO_CARGA
  FROM VORTA_NFE.VW_ITEM_NFE2 V, VORTA_VEN.PRODUTO PR, VORTA_MAT.MATERIAL M, VORTA_MAT.GRUPO G,
       (SELECT V2.ID_ITEM_NOTA, COUNT(*) TOTAL_ITEM,
               SUM(CASE WHEN TC.DESCRICAO = 'RESFRIADO' THEN 1 ELSE 0 END) RESFRIADO,
               SUM(CASE WHEN TC.DESCRICAO = 'CONGELADO' THEN 1 ELSE 0 END) CONGELADO
          FROM VORTA_NFE.VW_ITEM_NFE2 V2, VORTA_VEN.PRODUTO P2, VORTA_VEN.TIPO_CONSERVACAO TC
         WHERE V2.ID_NOTA_FISCAL = :id_nota_fiscal
           AND P2.CODIGO_PRODUTO (+) = V2.CODIGO_PRODUTO
           AND TC.ID_TIPO_CONSERVACAO (+) = P2.ID_TIPO_CONSERVACAO
         GROUP BY V2.ID_ITEM_NOTA) C
 WHERE V.ID_NOTA_FISCAL = :id_nota_fiscal
   AND C.ID_ITEM_NOTA = V.ID_ITEM_NOTA
   AND PR.CODIGO_PRODUTO (+) = V.CODIGO_PRODUTO
   AND M.CODIGO_MATERIAL (+) = PR.CODIGO_MATERIAL
   AND G.CODIGO_FAMILIA (+) = M.CODIGO_FAMILIA
   AND G.CODIGO_GRUPO (+) = M.CODIGO_GRUPO
 ORDER BY V.ID_ITEM_NOTA
)sql";

// The company's platform settings and its row of the integration registry.
// Of the registry the screen reads the address and the token only: the token
// is never requested, refreshed or checked for expiry here, so the login
// (USUARIO, SENHA) and VALIDADE_TOKEN are left where they are.
const char* const kSqlDadosAPI = R"sql(
SELECT P.CODIGO_FILIAL_INTEG_MULTI_CTE, P.ID_INTEGRACAO_API_MULTI_CTE, A.NOME, A.URL, A.TOKEN
  FROM VORTA_VEN.PARAMETROS P, VORTA_MAT.INTEGRACAO_API A
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND A.ID_INTEGRACAO_API (+) = P.ID_INTEGRACAO_API_MULTI_CTE
)sql";

// The company as the load's sender; its person type is its sales
// parameters'.
const char* const kSqlRemetente = R"sql(
SELECT NVL(E.CNPJ, E.CGC) CNPJ_CPF, E.ENDERECO, E.NUMERO, E.BAIRRO, E.CIDADE,
       2 CODIGO_ATIVIDADE, 0 NUMERO_CARTAO_CIOT, E.CEP, CI.CODIGO_MUNICIPIO_IBGE,
       E.TELEFONE FONE, E.NOME_FANTASIA, E.RAZAO_SOCIAL, NVL(P.TIPO_PESSOA, 'J') TIPO_PESSOA,
       E.INSCRICAO_ESTADUAL
  FROM VORTA_FIS.EMPRESA E, VORTA_VEN.PARAMETROS P, VORTA_FIN.CEP C, VORTA_FIN.CIDADE CI
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA (+) = E.CODIGO_EMPRESA
   AND C.CEP (+) = E.CEP
   AND CI.ID_CIDADE (+) = C.CODIGO_CIDADE
)sql";

const char* const kSqlTransportadora = R"sql(
SELECT NVL(EN.CNPJ_CPF, T.CGC) CNPJ_CPF, EN.ENDERECO, EN.NUMERO, EN.BAIRRO, EN.CIDADE, EN.CEP,
       T.RNTRC, NVL(T.LIBERACAO_PAGAMENTO, 0) LIBERACAO_PAGAMENTO, CI.CODIGO_MUNICIPIO_IBGE,
       EN.TELEFONE FONE, EN.NOME_FANTASIA, T.RAZAO_SOCIAL, EN.TIPO_ENTIDADE TIPO_PESSOA,
       EN.INSCRICAO_ESTADUAL
  FROM VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.ENTIDADE EN, VORTA_FIN.CEP C, VORTA_FIN.CIDADE CI
 WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA
   AND EN.ID_ENTIDADE (+) = T.ID_ENTIDADE
   AND C.CEP (+) = EN.CEP
   AND CI.ID_CIDADE (+) = C.CODIGO_CIDADE
)sql";

// The romaneio's vehicle and trailers, each with its fleet equipment (plates
// compared without blanks and hyphens) and fleet type; the second trailer
// only when it is registered as equipment.
const char* const kSqlVeiculo = R"sql(
SELECT V.ORDEM, CASE WHEN V.ORDEM = 1 THEN 0 ELSE 1 END TIPO_VEICULO,
       DECODE(E.TIPO_RODADO, '01', 1, '02', 2, '03', 3, '04', 4, '05', 5, '06', 6, 0) TIPO_RODADO,
       DECODE(E.TIPO_CARROCERIA, '01', 1, '02', 2, '03', 3, '04', 4, '05', 6, 0) TIPO_CARROCERIA,
       E.RNTRC, E.CAPACIDADE_CARGA, E.CAPACIDADE_M3, E.DATA_AQUISICAO,
       CASE WHEN V.ORDEM = 3 THEN REPLACE(REPLACE(E.NUMERO_PLACA, ' ', ''), '-', '')
            ELSE V.PLACA END PLACA_VEICULO,
       NVL(E.UF_PLACA, V.UF_PLACA) UF_PLACA, E.RENAVAM, TF.ID_TIPO_FROTA CODIGO_MODELO_VEICULAR,
       TF.DESCRICAO DESCRICAO_MODELO_VEICULAR,
       CASE WHEN V.ORDEM = 1 THEN 4 ELSE 3 END TIPO_MODELO_VEICULAR_CARGA
  FROM (SELECT 1 ORDEM, REPLACE(REPLACE(R.PLACA_VEICULO, ' ', ''), '-', '') PLACA, R.UF_PLACA
          FROM VORTA_VEN.ROMANEIO R
         WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
        UNION ALL
        SELECT 2 ORDEM, REPLACE(REPLACE(R.PLACA_CARRETA, ' ', ''), '-', '') PLACA,
               NVL(R.UF_PLACA_CARRETA, R.UF_PLACA) UF_PLACA
          FROM VORTA_VEN.ROMANEIO R
         WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
        UNION ALL
        SELECT 3 ORDEM, REPLACE(REPLACE(R.PLACA_CARRETA2, ' ', ''), '-', '') PLACA,
               NVL(R.UF_PLACA_CARRETA, R.UF_PLACA) UF_PLACA
          FROM VORTA_VEN.ROMANEIO R
         WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) V
  LEFT JOIN VORTA_FRO.EQUIPAMENTO E
    ON REPLACE(REPLACE(E.NUMERO_PLACA, ' ', ''), '-', '') = V.PLACA
  LEFT JOIN VORTA_FRO.TIPO_FROTA TF ON TF.ID_TIPO_FROTA = E.ID_TIPO_FROTA
 WHERE V.PLACA IS NOT NULL
   AND (V.ORDEM < 3 OR E.CODIGO_EQUIPAMENTO IS NOT NULL)
 ORDER BY V.ORDEM
)sql";

// The order's link row, unless its load was cancelled.
const char* const kSqlItemMultiCTe = R"sql(
SELECT I.ID_ITEM_MULTICTE, I.SEQUENCIAL_ROMANEIO, I.SEQUENCIAL_PEDIDO, I.INTEGRADO,
       I.PROTOCOLO_INTEGRACAO, I.PROTOCOLO_INTEGRACAO_CARGA, I.TOKEN_NF, I.CTE_NUMERO,
       I.CTE_SERIE, I.CTE_CHAVE_ACESSO, I.CTE_DATA_EMISSAO, I.CTE_SITUACAO
  FROM VORTA_VEN.ITEM_MULTICTE I
 WHERE I.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NOT EXISTS (SELECT 1
                     FROM VORTA_VEN.ROMANEIO_MULTICTE RC
                    WHERE RC.SEQUENCIAL_ROMANEIO = I.SEQUENCIAL_ROMANEIO
                      AND RC.PROTOCOLO_INTEGRACAO = I.PROTOCOLO_INTEGRACAO_CARGA
                      AND RC.SITUACAO_CANCELAMENTO = 'C')
)sql";

const char* const kSqlInsereItemMultiCTe = R"sql(
INSERT INTO VORTA_VEN.ITEM_MULTICTE
  (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, PROTOCOLO_INTEGRACAO,
   PROTOCOLO_INTEGRACAO_CARGA, TOKEN_NF, CTE_NUMERO, CTE_SERIE, CTE_CHAVE_ACESSO,
   CTE_DATA_EMISSAO, CTE_SITUACAO)
VALUES
  (:ID_ITEM_MULTICTE, :SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO, :INTEGRADO,
   :PROTOCOLO_INTEGRACAO, :PROTOCOLO_INTEGRACAO_CARGA, :TOKEN_NF, :CTE_NUMERO, :CTE_SERIE,
   :CTE_CHAVE_ACESSO, :CTE_DATA_EMISSAO, :CTE_SITUACAO)
)sql";

const char* const kSqlAlteraItemMultiCTe = R"sql(
UPDATE VORTA_VEN.ITEM_MULTICTE
   SET INTEGRADO = :INTEGRADO, PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO,
       PROTOCOLO_INTEGRACAO_CARGA = :PROTOCOLO_INTEGRACAO_CARGA, TOKEN_NF = :TOKEN_NF,
       CTE_NUMERO = :CTE_NUMERO, CTE_SERIE = :CTE_SERIE, CTE_CHAVE_ACESSO = :CTE_CHAVE_ACESSO,
       CTE_DATA_EMISSAO = :CTE_DATA_EMISSAO, CTE_SITUACAO = :CTE_SITUACAO
 WHERE ID_ITEM_MULTICTE = :OLD_ID_ITEM_MULTICTE
)sql";

// The romaneio's loads not cancelled.
const char* const kSqlRomaneioMultiCTe = R"sql(
SELECT RM.ID_ROMANEIO_MULTICTE, RM.SEQUENCIAL_ROMANEIO, RM.PROTOCOLO_INTEGRACAO,
       RM.SITUACAO_CARGA_MULTICTE, RM.MDFE_NUMERO, RM.MDFE_SERIE, RM.MDFE_CHAVE_ACESSO,
       RM.MDFE_DATA_EMISSAO, RM.MDFE_SITUACAO, RM.SITUACAO_CANCELAMENTO, RM.DATA_CANCELAMENTO,
       RM.MOTIVO_CANCELAMENTO, RM.MOTIVO_REJEICAO_CANCELAMENTO, RM.USUARIO_CANCELAMENTO
  FROM VORTA_VEN.ROMANEIO_MULTICTE RM
 WHERE RM.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND NVL(RM.SITUACAO_CANCELAMENTO, ' ') <> 'C'
 ORDER BY RM.ID_ROMANEIO_MULTICTE
)sql";

const char* const kSqlInsereRomaneioMultiCTe = R"sql(
INSERT INTO VORTA_VEN.ROMANEIO_MULTICTE
  (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, SITUACAO_CARGA_MULTICTE,
   MDFE_NUMERO, MDFE_SERIE, MDFE_CHAVE_ACESSO, MDFE_DATA_EMISSAO, MDFE_SITUACAO)
VALUES
  (:ID_ROMANEIO_MULTICTE, :SEQUENCIAL_ROMANEIO, :PROTOCOLO_INTEGRACAO,
   :SITUACAO_CARGA_MULTICTE, :MDFE_NUMERO, :MDFE_SERIE, :MDFE_CHAVE_ACESSO,
   :MDFE_DATA_EMISSAO, :MDFE_SITUACAO)
)sql";

const char* const kSqlAlteraRomaneioMultiCTe = R"sql(
UPDATE VORTA_VEN.ROMANEIO_MULTICTE
   SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO,
       SITUACAO_CARGA_MULTICTE = :SITUACAO_CARGA_MULTICTE, MDFE_NUMERO = :MDFE_NUMERO,
       MDFE_SERIE = :MDFE_SERIE, MDFE_CHAVE_ACESSO = :MDFE_CHAVE_ACESSO,
       MDFE_DATA_EMISSAO = :MDFE_DATA_EMISSAO, MDFE_SITUACAO = :MDFE_SITUACAO,
       SITUACAO_CANCELAMENTO = :SITUACAO_CANCELAMENTO, DATA_CANCELAMENTO = :DATA_CANCELAMENTO,
       MOTIVO_CANCELAMENTO = :MOTIVO_CANCELAMENTO,
       MOTIVO_REJEICAO_CANCELAMENTO = :MOTIVO_REJEICAO_CANCELAMENTO,
       USUARIO_CANCELAMENTO = :USUARIO_CANCELAMENTO
 WHERE ID_ROMANEIO_MULTICTE = :OLD_ID_ROMANEIO_MULTICTE
)sql";

// The company's CT-e import settings (0 where a setting is empty), with the
// account and the cost object they name.
const char* const kSqlParametroMultiCte = R"sql(
SELECT NVL(P.MULTICTE_CATEGORIA, 0) MULTICTE_CATEGORIA,
       NVL(P.MULTICTE_COMP_CATEGORIA, 0) MULTICTE_COMP_CATEGORIA,
       NVL(P.MULTICTE_CONTA_CONTABIL, 0) MULTICTE_CONTA_CONTABIL,
       NVL(P.MULTICTE_OBJETO_CUSTO, 0) MULTICTE_OBJETO_CUSTO,
       CC.DESCRICAO DESCR_CONTA_CONTABIL_MC, NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       CC.CONTA, O.DESCRICAO DESCR_OBJETO_CUSTO_MC
  FROM VORTA_VEN.PARAMETROS P, VORTA_FIS.CONTA_CONTABIL CC, VORTA_GER.OBJETO_CUSTO O
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CC.CODIGO_CONTA_CONTABIL (+) = P.MULTICTE_CONTA_CONTABIL
   AND O.CODIGO_OBJETO_CUSTO (+) = P.MULTICTE_OBJETO_CUSTO
)sql";

// The company's electronic-document parameters with its CNPJ and state
// (0: the session's company).
const char* const kSqlParametrosEDoc = R"sql(
SELECT NP.*, E.CNPJ, E.UF
  FROM VORTA_FIS.EMPRESA E, VORTA_NFE.PARAMETROS NP
 WHERE E.CODIGO_EMPRESA = DECODE(:codigo_empresa, 0, VORTA.PKG_VORTA.GET_EMPRESA, :codigo_empresa)
   AND NP.CODIGO_EMPRESA (+) = E.CODIGO_EMPRESA
)sql";

}  // namespace

void TF_MultiCTe::CriaDatasets() {
  Q_Romaneio = QueryDaTela(this, "Q_Romaneio", kSqlRomaneio);
  Q_Romaneio->CachedUpdates = true;
  DS_Romaneio = FonteDe(this, "DS_Romaneio", Q_Romaneio);

  Q_NotasFiscais = QueryDaTela(this, "Q_NotasFiscais", kSqlNotasFiscais);
  // The ticks stay in the cache: nothing is ever written back.
  Q_NotasFiscais->CachedUpdates = true;
  Q_NotasFiscais->SetFieldType("SEL", ftFloat);
  Q_NotasFiscais->SetFieldType("CTE_XML", ftMemo);
  DS_NotasFiscais = FonteDe(this, "DS_NotasFiscais", Q_NotasFiscais);

  Q_ItensNotaFiscal = QueryDaTela(this, "Q_ItensNotaFiscal", kSqlItensNotaFiscal);
  Q_ItensNotaFiscal->CachedUpdates = true;
  Q_DadosAPI = QueryDaTela(this, "Q_DadosAPI", kSqlDadosAPI);
  Q_DadosAPI->CachedUpdates = true;
  Q_Remetente = QueryDaTela(this, "Q_Remetente", kSqlRemetente);
  Q_Remetente->CachedUpdates = true;
  Q_Transportadora = QueryDaTela(this, "Q_Transportadora", kSqlTransportadora);
  Q_Transportadora->CachedUpdates = true;
  Q_Veiculo = QueryDaTela(this, "Q_Veiculo", kSqlVeiculo);
  Q_Veiculo->CachedUpdates = true;

  Q_ItemMultiCTe = QueryDaTela(this, "Q_ItemMultiCTe", kSqlItemMultiCTe);
  UPD_ItemMultiCTe = AtualizacaoDaQuery(
      this, "UPD_ItemMultiCTe", Q_ItemMultiCTe,
      {.InsertSQL = kSqlInsereItemMultiCTe, .ModifySQL = kSqlAlteraItemMultiCTe});
  Q_ItemMultiCTe->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("ID_ITEM_MULTICTE")
        ->SetValue(Variant(ProximoSequencial("VORTA_VEN.SQ_ITEM_MULTICTE")));
    ds.FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(Variant(SequencialRomaneio));
    ds.FieldByName("INTEGRADO")->SetValue(Variant(0));
  };
  Q_ItemMultiCTe->AfterPost = [this](TDataSet& ds) { AplicaAoGravar(ds); };

  Q_RomaneioMultiCTe = QueryDaTela(this, "Q_RomaneioMultiCTe", kSqlRomaneioMultiCTe);
  UPD_RomaneioMultiCTe = AtualizacaoDaQuery(
      this, "UPD_RomaneioMultiCTe", Q_RomaneioMultiCTe,
      {.InsertSQL = kSqlInsereRomaneioMultiCTe, .ModifySQL = kSqlAlteraRomaneioMultiCTe});
  Q_RomaneioMultiCTe->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("ID_ROMANEIO_MULTICTE")
        ->SetValue(Variant(ProximoSequencial("VORTA_VEN.SQ_ROMANEIO_MULTICTE")));
    ds.FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(Variant(SequencialRomaneio));
  };
  Q_RomaneioMultiCTe->AfterPost = [this](TDataSet& ds) { AplicaAoGravar(ds); };

  Q_ParametroMultiCte = QueryDaTela(this, "Q_ParametroMultiCte", kSqlParametroMultiCte);
  Q_ParametrosEDoc = QueryDaTela(this, "Q_ParametrosEDoc", kSqlParametrosEDoc);
}

void TF_MultiCTe::AplicaAoGravar(TDataSet& ds) {
  ds.ApplyUpdates();
  ds.CommitUpdates();
}

}  // namespace vorta
