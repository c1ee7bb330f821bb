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

namespace vorta {

// A vehicle's type with its owner, as the route planner registers it.
inline const char* const kSqlTipoVeiculo = R"sql(
SELECT PR.CNPJ_CPF, PR.ID_INTEGRACAO_RAVEX TRANSPORTADORID, TF.ID_INTEGRACAO_RAVEX TIPOVEICULOID,
       NVL(EQ.ID_BEM, EQ.CODIGO_EQUIPAMENTO) FROTA, EQ.NUMERO_PLACA, TF.CAPACIDADE_KG PESO,
       TF.CAPACIDADE_M3 CUBAGEM,
       (SELECT MAX(E2.TARA) FROM VORTA_FRO.EQUIPAMENTO E2 WHERE E2.ID_TIPO_FROTA = TF.ID_TIPO_FROTA) TARA,
       TF.ID_TIPO_FROTA CODIGO_TIPO, PR.DESCRICAO NOME, PR.CODIGO_PROPRIETARIO,
       TF.ID_INTEGRACAO_RAVEX, TF.DESCRICAO TIPO_DESCRICAO
  FROM VORTA_FRO.EQUIPAMENTO EQ, VORTA_FRO.TIPO_FROTA TF, VORTA_FRO.PROPRIETARIO PR
 WHERE TF.ID_TIPO_FROTA (+) = EQ.ID_TIPO_FROTA
   AND PR.CODIGO_PROPRIETARIO (+) = EQ.CODIGO_PROPRIETARIO
   AND EQ.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO
)sql";

// The vehicle itself, as the route planner registers it.
inline const char* const kSqlVeiculo = R"sql(
SELECT PR.ID_INTEGRACAO_RAVEX TRANSPORTADORID, TF.ID_INTEGRACAO_RAVEX TIPOVEICULOID,
       NVL(EQ.ID_BEM, EQ.CODIGO_EQUIPAMENTO) FROTA, EQ.NUMERO_PLACA PLACA,
       TF.CAPACIDADE_KG PESO, TF.CAPACIDADE_M3 CUBAGEM, EQ.TARA,
       CASE WHEN EQ.TIPO_RODADO IN ('02', '05') THEN 2 ELSE 3 END TIPO_RODADO,
       PR.ID_INTEGRACAO_RAVEX, PR.CODIGO_PROPRIETARIO, PR.CNPJ_CPF, EQ.CODIGO_EQUIPAMENTO,
       EQ.ID_INTEGRACAO_RAVEX EQUIPAMENTOID
  FROM VORTA_FRO.EQUIPAMENTO EQ, VORTA_FRO.TIPO_FROTA TF, VORTA_FRO.PROPRIETARIO PR
 WHERE TF.ID_TIPO_FROTA (+) = EQ.ID_TIPO_FROTA
   AND PR.CODIGO_PROPRIETARIO (+) = EQ.CODIGO_PROPRIETARIO
   AND EQ.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO
)sql";

inline const char* const kSqlTipoFrotaRavex = R"sql(
update vorta_fro.tipo_frota set id_integracao_ravex = :id_integracao_ravex
 where id_tipo_frota = :codigo_tipo
)sql";

inline const char* const kSqlProprietarioRavex = R"sql(
update vorta_fro.proprietario set id_integracao_ravex = :id_integracao_ravex
 where codigo_proprietario = :codigo_proprietario
)sql";

inline const char* const kSqlEquipamentoRavex = R"sql(
update vorta_fro.equipamento set id_integracao_ravex = :id_integracao_ravex
 where codigo_equipamento = :codigo_equipamento
)sql";

}  // namespace vorta
