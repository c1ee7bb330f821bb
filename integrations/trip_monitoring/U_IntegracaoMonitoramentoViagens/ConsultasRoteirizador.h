#pragma once
// The statements of the route-planner link's route import and route
// cancellation.
namespace vorta {

// The active vehicle of a plate, a hyphen read as a blank.
inline const char* const kSqlBuscaVeiculoPlaca = R"sql(
SELECT EQ.CODIGO_EQUIPAMENTO
  FROM VORTA_FRO.EQUIPAMENTO EQ
 WHERE EQ.ATIVO_INATIVO = 'A'
   AND TRIM(REPLACE(EQ.NUMERO_PLACA, '-', ' ')) = TRIM(REPLACE(:placa, '-', ' '))
 ORDER BY EQ.CODIGO_EQUIPAMENTO
)sql";

inline const char* const kSqlInsereInconsistencia = R"sql(
INSERT INTO VORTA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS
  (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO, DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA,
   DATA_IMPORTACAO, SEQUENCIAL_PEDIDO, PLACA)
VALUES
  (:id_inconsistencia, :sequencial_romaneio, :descricao_inconsistencia, :codigo_empresa,
   :data_importacao, :sequencial_pedido, :placa)
)sql";

inline const char* const kSqlInsereRetornoRoteirizador = R"sql(
INSERT INTO VORTA_VEN.RETORNO_ROTEIRIZADOR
  (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO, NOME_ARQUIVO, SITUACAO)
VALUES
  (:id_retorno_roteirizador, :codigo_empresa, :data_importacao, 'Retorno Integração RAVEX', 'F')
)sql";

// The new shipment of an imported route.
inline const char* const kSqlInsereRomaneioRota = R"sql(
INSERT INTO VORTA_VEN.ROMANEIO
  (ID_INTEGRACAO_RAVEX, ID_RETORNO_ROTEIRIZADOR, SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, EXPORTACAO,
   EXPEDIDO, VALOR_FRETE, POSSUI_ROMANEIO_TRANSBORDO, KM_INICIAL, VALE, SOBRA, EM_EXPEDICAO,
   IMPRESSO_FATURAMENTO, IMPRESSO_ESTOQUE, NAO_POSSUI_BO, NAO_POSSUI_CHEQUE, PAGAR_DESCARGA,
   PAGAR_ENTREGA, DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM, VALOR_PEDAGIO, TIPO_TRANSPORTE,
   LIBERADO, LOCAL_EXPEDICAO, CODIGO_MODALIDADE_FRETE, FRETE, DATA, DATA_SAIDA, KM_FINAL,
   USUARIO_VISTO, CODIGO_VEICULO)
VALUES
  (:id_integracao_ravex, :id_retorno_roteirizador, :sequencial_romaneio, :codigo_empresa, 0,
   0, 0, 0, 0, 0, 0, 0,
   0, 0, 0, 0, 0,
   0, 0, 0, 0, 'PR',
   1, 'L', :codigo_modalidade_frete, 'E', :data, :data, :km_final,
   :usuario_visto, :codigo_veiculo)
)sql";

inline const char* const kSqlPedidoForaEmpresa = R"sql(
SELECT P.SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido AND P.CODIGO_EMPRESA = :codigo_empresa
)sql";

inline const char* const kSqlPedidoVinculadoRomaneio = R"sql(
SELECT P.SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
   AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido AND P.CODIGO_EMPRESA = :codigo_empresa
)sql";

inline const char* const kSqlPedidoCancelado = R"sql(
SELECT P.SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_PEDIDO = :sequencial_pedido AND P.CODIGO_EMPRESA = :codigo_empresa
   AND P.SITUACAO IN ('C', 'R')
)sql";

inline const char* const kSqlInsereRetornoPedido = R"sql(
INSERT INTO VORTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO
  (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA,
   ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO)
VALUES
  (:id_retorno_roteirizador_pedido, :id_retorno_roteirizador, :codigo_empresa, :placa,
   :ordem_carregamento, :sequencial_pedido)
)sql";

inline const char* const kSqlPedidoNaRota = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET SEQUENCIAL_ROMANEIO = :sequencial_romaneio, USUARIO_INCLUSAO_ROMANEIO = :usuario,
       DATA_INCLUSAO_ROMANEIO = :data
 WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido
)sql";

}  // namespace vorta
