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

// The shipment an earlier import made of the route, found through an order
// it took: the route's id is read on the order's own shipment.
inline const char* const kSqlRomaneioDaRota = R"sql(
SELECT R.SEQUENCIAL_ROMANEIO, R.ID_RETORNO_ROTEIRIZADOR
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
   AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido AND P.CODIGO_EMPRESA = :codigo_empresa
   AND R.CODIGO_EMPRESA = :codigo_empresa AND R.ID_INTEGRACAO_RAVEX = :id_integracao_ravex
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

namespace vorta {

// The order with its customer, the customer's type and where it is to be
// delivered (the delivery place when the order has one, else the customer).
inline const char* const kSqlPedidoRavex = R"sql(
SELECT P.SEQUENCIAL_PEDIDO, P.DATA_ENTREGA, P.DATA_EMISSAO,
       (SELECT SUM(I.QUANTIDADE * I.VALOR_UNITARIO) FROM VORTA_VEN.ITEM_PEDIDO I
         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR,
       P.OBSERVACAO, C.CODIGO_CLIENTE, C.CGC, C.INSCRICAO_ESTADUAL, C.RAZAO_SOCIAL,
       SUBSTR(VORTA.SO_NUMERO(C.TELEFONE), 1, 20) TELEFONE, C.E_MAIL, C.CONTATO,
       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL
            THEN C.ENDERECO || CASE WHEN C.NUMERO IS NOT NULL THEN ', ' || C.NUMERO END
            ELSE LE.ENDERECO || CASE WHEN LE.NUMERO IS NOT NULL THEN ', ' || LE.NUMERO END
       END ENDERECO,
       NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE LE.BAIRRO END, ' ')
         BAIRRO,
       SUBSTR(VORTA.SO_NUMERO(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CEP
                                   ELSE LE.CEP END), 1, 10) CEP,
       NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LONGITUDE ELSE LE.LONGITUDE END,
           '0') LONGITUDE,
       NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LATITUDE ELSE LE.LATITUDE END,
           '0') LATITUDE,
       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.UF ELSE LE.UF END UF,
       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CIDADE ELSE LE.CIDADE END CIDADE,
       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN 'cliente' ELSE 'localEntrega' END
         IDENTIFICAUF,
       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.ID_CIDADE_RAVEX
            ELSE LE.ID_CIDADE_RAVEX END ID_CIDADE_RAVEX,
       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.ID_UF_RAVEX ELSE LE.ID_UF_RAVEX END
         ID_UF_RAVEX,
       LE.SEQUENCIAL_LOCAL_ENTREGA, TC.ID_INTEGRACAO_RAVEX GRUPOREFERENCIAID,
       C.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID, P.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX,
       TC.DESCRICAO DESCRICAO_TIPO_CLIENTE
  FROM VORTA_VEN.PEDIDO P, VORTA_FIN.CLIENTE C, VORTA_FIN.LOCAL_ENTREGA LE,
       VORTA_FIN.TIPO_CLIENTE TC
 WHERE C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)
   AND LE.SEQUENCIAL_LOCAL_ENTREGA (+) = P.SEQUENCIAL_LOCAL_ENTREGA
   AND TC.SEQUENCIAL_TIPO_CLIENTE (+) = C.SEQUENCIAL_TIPO_CLIENTE
   AND P.CODIGO_EMPRESA = :codigo_empresa
   AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido
)sql";

inline const char* const kSqlValidaClienteRavex = R"sql(
SELECT C.CODIGO_CLIENTE, C.SEQUENCIAL_TIPO_CLIENTE, C.ID_INTEGRACAO_RAVEX CLIENTE_INTEGRACAO_RAVEX,
       TC.ID_INTEGRACAO_RAVEX TIPO_CLIENTE_INTEGRACAO_RAVEX
  FROM VORTA_FIN.CLIENTE C, VORTA_FIN.TIPO_CLIENTE TC
 WHERE TC.SEQUENCIAL_TIPO_CLIENTE (+) = C.SEQUENCIAL_TIPO_CLIENTE
   AND C.CODIGO_CLIENTE = :codigo_cliente
)sql";

inline const char* const kSqlItemPedidoRavex = R"sql(
SELECT I.QUANTIDADE, I.VALOR_UNITARIO, I.SEQUENCIAL_ITEM_PEDIDO,
       I.ID_INTEGRACAO_RAVEX ITEM_INTEGRACAO_RAVEX, P.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX,
       PR.ID_INTEGRACAO_RAVEX PROD_INTEGRACAO_RAVEX, PR.CODIGO_PRODUTO, PR.SEQUENCIAL_PRODUTO,
       PR.DESCRICAO, PR.UNIDADE UNIDADE_MEDIDA_INDEA, PR.PESO_BRUTO, PR.PESO_LIQUIDO,
       I.VALOR_UNITARIO PRECO_VENDA,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO I2
         WHERE I2.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) TOTAL_REGISTRO
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND P.CODIGO_EMPRESA = :codigo_empresa
   AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO
)sql";

// The order's gross weight: shipped weight where it went, else the
// quantity (a weighed product) or the quantity times the average weight.
inline const char* const kSqlPesoRavex = R"sql(
SELECT ROUND(SUM(CASE WHEN NVL(I.MODO_EMBARQUE, 'b') <> 'b'
                      THEN NVL(I.QUANTIDADE_PESO, I.QUANTIDADE)
                      WHEN PR.UNIDADE = 'KG' THEN I.QUANTIDADE
                      ELSE I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO) END), 2)
         PESO_BRUTO
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND P.CODIGO_EMPRESA = :codigo_empresa
   AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido
)sql";

inline const char* const kSqlPedidoIntegracao = R"sql(
SELECT ID_PEDIDO_INTEGRACAO, SITUACAO_INTEGRACAO FROM VORTA_VEN.PEDIDO_INTEGRACAO
 WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido
)sql";

inline const char* const kSqlPedidoIntegrado = R"sql(
UPDATE VORTA_VEN.PEDIDO_INTEGRACAO SET SITUACAO_INTEGRACAO = 'E'
 WHERE ID_PEDIDO_INTEGRACAO = :id_pedido_integracao
)sql";

inline const char* const kSqlInserePedidoIntegracao = R"sql(
INSERT INTO VORTA_VEN.PEDIDO_INTEGRACAO
  (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO)
VALUES (:id_pedido_integracao, :sequencial_pedido, 'F', 'E', 'API')
)sql";

inline const char* const kSqlTipoClienteRavex = R"sql(
update vorta_fin.tipo_cliente set id_integracao_ravex = :id_integracao_ravex
 where sequencial_tipo_cliente = :sequencial_tipo_cliente
)sql";

inline const char* const kSqlClienteRavex = R"sql(
update vorta_fin.cliente set id_integracao_ravex = :id_integracao_ravex where codigo_cliente = :codigo_cliente
)sql";

inline const char* const kSqlProdutoRavex = R"sql(
update vorta_ven.produto set id_integracao_ravex = :id_integracao_ravex
 where sequencial_produto = :sequencial_produto
)sql";

inline const char* const kSqlPedidoRavexId = R"sql(
update vorta_ven.pedido set id_integracao_ravex = :id_integracao_ravex
 where sequencial_pedido = :sequencial_pedido
)sql";

inline const char* const kSqlItemPedidoRavexId = R"sql(
update vorta_ven.item_pedido set id_integracao_ravex = :id_integracao_ravex
 where sequencial_item_pedido = :sequencial_item_pedido
)sql";

inline const char* const kSqlUfLocalEntrega = R"sql(
update vorta_fin.local_entrega set id_uf_ravex = :id where sequencial_local_entrega = :chave
)sql";
inline const char* const kSqlUfCliente = R"sql(
update vorta_fin.cliente set id_uf_ravex = :id where codigo_cliente = :chave
)sql";
inline const char* const kSqlCidadeLocalEntrega = R"sql(
update vorta_fin.local_entrega set id_cidade_ravex = :id where sequencial_local_entrega = :chave
)sql";
inline const char* const kSqlCidadeCliente = R"sql(
update vorta_fin.cliente set id_cidade_ravex = :id where codigo_cliente = :chave
)sql";

}  // namespace vorta
