#pragma once
// The statements of the trip-monitoring screen, one constant each.
#include <string>

namespace vorta {

inline const char* const kSqlParametros = R"sql(
SELECT LAYOUT_INTEGRACAO, ID_API_CARGA_PATHFIND, ID_API_CARGA_TRAFEGUS, CODIGO_PGR_PADRAO,
       ID_API_RAVEX, ID_EMPRESA_RAVEX, ID_EMBARCADOR_RAVEX
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :codigo_empresa
)sql";

inline const char* const kSqlValidaStatusRomaneio = R"sql(
SELECT NVL(STATUS_MONITORAMENTO, '0') STATUS_MONITORAMENTO
  FROM VORTA_VEN.ROMANEIO
 WHERE CODIGO_EMPRESA = :codigo_empresa
   AND SEQUENCIAL_ROMANEIO = :sequencial_romaneio
)sql";

inline const char* const kSqlValidaRotaIdRomaneio = R"sql(
SELECT P.SEQUENCIAL_PEDIDO
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
   AND R.CODIGO_EMPRESA = :codigo_empresa
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND P.ROTA_MONITORAMENTO_ID IS NULL
 ORDER BY P.SEQUENCIAL_PEDIDO
)sql";

inline const char* const kSqlValidaRotaMonitoramentoPOI = R"sql(
SELECT P.ROTA_MONITORAMENTO_ID, P.ROTA_MONITORAMENTO_POI
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
   AND R.CODIGO_EMPRESA = :codigo_empresa
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND P.ROTA_MONITORAMENTO_POI IS NOT NULL
 GROUP BY P.ROTA_MONITORAMENTO_POI, P.ROTA_MONITORAMENTO_ID
 ORDER BY P.ROTA_MONITORAMENTO_ID, P.ROTA_MONITORAMENTO_POI
)sql";

// The resource of an API with its address (the API's followed by the
// resource's path) and login.
inline const char* const kSqlParametrosIntegracao = R"sql(
SELECT IA.ID_INTEGRACAO_API, IA.NOME INTEGRACAO, TRIM(IA.DOMINIO) OPERADOR,
       TRIM(IA.USUARIO) USUARIO, TRIM(IA.SENHA) SENHA, TRIM(IA.TOKEN) TOKEN,
       UPPER(IR.NOME_RECURSO) NOME_RECURSO, IA.URL || IR.STORED_PROCEDURE RECURSO,
       IR.ID_INTEGRACAO_RECURSO, IR.PONTEIRO_INTEGRACAO DATAINICIAL
  FROM VORTA_MAT.INTEGRACAO_API IA, VORTA_MAT.INTEGRACAO_RECURSO IR
 WHERE IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API
   AND UPPER(IR.NOME_RECURSO) = UPPER(:nome_recurso)
   AND IA.ID_INTEGRACAO_API = :id_integracao_api
)sql";

// The API's cached token and the time of the resource's last exchange.
inline const char* const kSqlValidaToken = R"sql(
SELECT IA.NOME INTEGRACAO, IR.NOME_RECURSO, TRIM(IA.TOKEN) TOKEN,
       IR.PONTEIRO_INTEGRACAO PONTEIRO, IR.FREQUENCIA
  FROM VORTA_MAT.INTEGRACAO_API IA, VORTA_MAT.INTEGRACAO_RECURSO IR
 WHERE IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API
   AND UPPER(IR.NOME_RECURSO) = UPPER(:nome_recurso)
   AND IA.ID_INTEGRACAO_API = :id_integracao_api
)sql";

inline const char* const kSqlAtualizaToken = R"sql(
update vorta_mat.integracao_api set token = :token where id_integracao_api = :id_integracao_api
)sql";

inline const char* const kSqlInsereLog = R"sql(
INSERT INTO VORTA_MAT.INTEGRACAO_LOG
  (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO,
   JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)
VALUES
  (:id_integracao_log, :id_integracao_recurso, :timestamp_log, :identificador, :chave, :situacao,
   :json_envio, :json_retorno, :mensagem_retorno, :resolve_integracao)
)sql";

inline const char* const kSqlPonteiro = R"sql(
UPDATE VORTA_MAT.INTEGRACAO_RECURSO
   SET PONTEIRO_INTEGRACAO = :ponteiro_integracao
 WHERE ID_INTEGRACAO_RECURSO = :id_integracao_recurso
)sql";

// Trafegus made the trip effective.
inline const char* const kSqlViagemEfetivada = R"sql(
update vorta_ven.romaneio set status_monitoramento = 2 where sequencial_romaneio = :sequencial_romaneio
)sql";

inline const char* const kSqlAtualizaStatus = R"sql(
update vorta_ven.romaneio set status_monitoramento = :status_monitoramento
 where sequencial_romaneio = :sequencial_romaneio
)sql";

// One row per order of the shipment, with its vehicle and driver.
inline const char* const kSqlRomaneio = R"sql(
SELECT NVL(R.ID_VIAGEM_TRAFEGUS, 0) ID_VIAGEM_TRAFEGUS,
       NVL(P.ROTA_MONITORAMENTO_ID, 0) ROTA_MONITORAMENTO_ID,
       LPAD(P.SEQUENCIAL_PEDIDO, 15, '0') SEQUENCIAL_PEDIDO,
       NVL(R.STATUS_MONITORAMENTO, '0') STATUS_MONITORAMENTO, R.SEQUENCIAL_ROMANEIO,
       R.CODIGO_VEICULO, R.CODIGO_MOTORISTA,
       CASE WHEN P.ROTA_MONITORAMENTO_ID IS NULL THEN 1 ELSE 0 END ROTA_MONITORAMENTO_PENDENTE,
       REPLACE(R.PLACA_VEICULO, ' ', '') PLACA_VEICULO,
       CASE EQ.TIPO_RODADO WHEN '00' THEN 1 WHEN '03' THEN 2 WHEN '01' THEN 3
                           WHEN '04' THEN 5 WHEN '05' THEN 6 WHEN '02' THEN 7 END TIPO_RODADO,
       EN.CPF_CNPJ CPF_CNPJ_MOTORISTA, F.NOME, F.ID_ENTIDADE ID_ENTIDADE_MOTORISTA,
       F.ID_MOTORISTA_TRAFEGUS, R.POLYLINE_ROTEIRIZADOR
  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.PEDIDO P, VORTA_FRO.EQUIPAMENTO EQ,
       VORTA_RH.FUNCIONARIO F, VORTA_VEN.ENTIDADE EN
 WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
   AND F.CODIGO_FUNCIONARIO (+) = R.CODIGO_MOTORISTA
   AND EN.ID_ENTIDADE (+) = F.ID_ENTIDADE
   AND R.CODIGO_EMPRESA = :codigo_empresa
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
 ORDER BY P.SEQUENCIAL_PEDIDO
)sql";

}  // namespace vorta
