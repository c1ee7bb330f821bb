#pragma once
// The statements of the Trafegus send: the shipment's people, the trip's
// header, its origin, stops and destination with their CT-e and notes, and
// the codes the platform gives back.
#include <string>

namespace vorta {

// The carrier, the driver and the two delivery assistants of the shipment.
inline const char* const kSqlBuscaAjudanteRomaneio = R"sql(
SELECT T.RAZAO_SOCIAL, F.NOME MOTORISTA_NOME,
       F1.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR, EN1.CPF_CNPJ CPF_CNPJ_ENTREGADOR,
       F1.NOME ENTREGADOR_NOME,
       F2.ID_ENTIDADE ID_ENTIDADE_ENTREGADOR2, EN2.CPF_CNPJ CPF_CNPJ_ENTREGADOR2,
       F2.NOME ENTREGADOR_NOME2,
       SUBSTR(VORTA_FRO.DESCRICAO_EQUIPAMENTO(R.CODIGO_VEICULO), 1, 100) VEICULO_DESCRICAO,
       CASE WHEN R.CODIGO_ENTREGADOR IS NULL AND R.CODIGO_ENTREGADOR2 IS NULL THEN 0 ELSE 1 END
         POSSUI_ENTREGADOR
  FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.TRANSPORTADORA T, VORTA_RH.FUNCIONARIO F,
       VORTA_RH.FUNCIONARIO F1, VORTA_VEN.ENTIDADE EN1,
       VORTA_RH.FUNCIONARIO F2, VORTA_VEN.ENTIDADE EN2
 WHERE T.SEQUENCIAL_TRANSPORTADORA (+) = R.SEQUENCIAL_TRANSPORTADORA
   AND F.CODIGO_FUNCIONARIO (+) = R.CODIGO_MOTORISTA
   AND F1.CODIGO_FUNCIONARIO (+) = R.CODIGO_ENTREGADOR
   AND EN1.ID_ENTIDADE (+) = F1.ID_ENTIDADE
   AND F2.CODIGO_FUNCIONARIO (+) = R.CODIGO_ENTREGADOR2
   AND EN2.ID_ENTIDADE (+) = F2.ID_ENTIDADE
   AND R.CODIGO_EMPRESA = :codigo_empresa
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
)sql";

// The trip's header: a shipment not cancelled with at least one outgoing
// note; '2' as the kind of trip once a note crosses a state border.
inline const char* const kSqlInserirViagemTrafegus = R"sql(
SELECT R.SEQUENCIAL_ROMANEIO VIAG_CODIGO_EXTERNO,
       CASE WHEN SUM(CASE WHEN NS.UF_DEST <> NS.UF THEN 1 ELSE 0 END) > 0 THEN '2' ELSE '1' END
         VIAG_TTRA_CODIGO,
       PA.CODIGO_PGR_PADRAO VIAG_PGPG_CODIGO, T.CGC DOCUMENTO_TRANSPORTADOR, T.RAZAO_SOCIAL,
       T.ID_ENTIDADE, ROUND(SUM(NVL(NS.VALOR_TOTAL, 0)), 2) VIAG_VALOR_CARGA
  FROM VORTA_VEN.ROMANEIO R, VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PARAMETROS PA,
       VORTA_VEN.TRANSPORTADORA T
 WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND PA.CODIGO_EMPRESA (+) = R.CODIGO_EMPRESA
   AND T.SEQUENCIAL_TRANSPORTADORA (+) = R.SEQUENCIAL_TRANSPORTADORA
   AND NVL(R.SITUACAO, ' ') <> 'C'
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND (:codigo_empresa = 0 OR R.CODIGO_EMPRESA = :codigo_empresa)
 GROUP BY R.SEQUENCIAL_ROMANEIO, PA.CODIGO_PGR_PADRAO, T.CGC, T.RAZAO_SOCIAL, T.ID_ENTIDADE
)sql";

inline const char* const kSqlVeiculoTrafegus = R"sql(
SELECT EQ.NUMERO_PLACA PLACA, EQ.UF_PLACA
  FROM VORTA_VEN.ROMANEIO R, VORTA_FRO.EQUIPAMENTO EQ
 WHERE EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
   AND R.CODIGO_EMPRESA = :codigo_empresa
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
)sql";

inline const char* const kSqlMotoristaTrafegus = R"sql(
SELECT F.NOME MOTORISTA_NOME, EN.CPF_CNPJ CPF_MOTO
  FROM VORTA_VEN.ROMANEIO R, VORTA_RH.FUNCIONARIO F, VORTA_VEN.ENTIDADE EN
 WHERE F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
   AND EN.ID_ENTIDADE (+) = F.ID_ENTIDADE
   AND R.CODIGO_EMPRESA = :codigo_empresa
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
)sql";

// The company the trip leaves from, placed where the customer that is the
// company itself (same CGC) lies.
inline const char* const kSqlOrigemEmpresaTrafegus = R"sql(
SELECT E.NOME_FANTASIA, E.ENDERECO, E.CEP, E.NUMERO, E.BAIRRO, E.CIDADE, E.UF,
       C.LATITUDE REFE_LATITUDE, C.LONGITUDE REFE_LONGITUDE, C.CODIGO_CLIENTE
  FROM VORTA_VEN.ROMANEIO R, VORTA_FIS.EMPRESA E, VORTA_FIN.CLIENTE C
 WHERE E.CODIGO_EMPRESA = R.CODIGO_EMPRESA
   AND C.CGC (+) = E.CGC
   AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND R.CODIGO_EMPRESA = :codigo_empresa
 ORDER BY C.CODIGO_CLIENTE
)sql";

// The customers of the shipment's orders in loading order, with the
// address of the order's delivery place when it has one, none abroad: the
// stops and the destination of the trip read them.
inline const std::string kSqlClientesDaViagemTrafegus = R"sql(
  FROM (SELECT C.CODIGO_CLIENTE, C.CGC, P.ORDEM_CARREGAMENTO,
               REPLACE(REPLACE(REPLACE(C.NOME_FANTAZIA, 'Ç', 'C'), 'Ã', 'A'), 'Õ', 'O') NOME_FANTASIA,
               TRIM(REPLACE(REPLACE(REPLACE(
                 CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.ENDERECO ELSE LE.ENDERECO END,
                 'Ç', 'C'), 'Ã', 'A'), 'Õ', 'O')) ENDERECO,
               TRIM(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.NUMERO ELSE LE.NUMERO END)
                 NUMERO,
               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CIDADE ELSE LE.CIDADE END MUNICIPIO,
               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE LE.BAIRRO END BAIRRO,
               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.UF ELSE LE.UF END ESTADO,
               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CEP ELSE LE.CEP END CEP,
               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LATITUDE ELSE LE.LATITUDE END
                 LATITUDE,
               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LONGITUDE ELSE LE.LONGITUDE END
                 LONGITUDE,
               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CODIGO_CIDADE
                    ELSE LE.CODIGO_CIDADE END CODIGO_CIDADE
          FROM VORTA_VEN.PEDIDO P, VORTA_FIN.CLIENTE C, VORTA_FIN.LOCAL_ENTREGA LE
         WHERE C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)
           AND LE.SEQUENCIAL_LOCAL_ENTREGA (+) = P.SEQUENCIAL_LOCAL_ENTREGA
           AND P.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
           AND P.CODIGO_EMPRESA = :codigo_empresa) X, VORTA_FIN.CIDADE CI
 WHERE CI.ID_CIDADE (+) = X.CODIGO_CIDADE
   AND NVL(X.ESTADO, ' ') <> 'EX'
 ORDER BY X.ORDEM_CARREGAMENTO, X.CODIGO_CLIENTE
)sql";

// The stops: one per customer, delivery place and loading order. The
// address and its number fit the platform's 50 characters.
inline const std::string kSqlLocalEntregaTrafegus = R"sql(
SELECT DISTINCT X.CODIGO_CLIENTE, SUBSTR(X.NOME_FANTASIA, 1, 30) NOME_FANTASIA,
       CASE WHEN LENGTH(X.ENDERECO) + 1 + NVL(LENGTH(X.NUMERO), 0) > 50
            THEN SUBSTR(X.ENDERECO, 1, LEAST(LENGTH(X.ENDERECO), 49) - NVL(LENGTH(X.NUMERO), 0))
                 || ',' || X.NUMERO
            ELSE X.ENDERECO || ',' || X.NUMERO END ENDERECO,
       X.NUMERO, SUBSTR(X.MUNICIPIO, 1, 30) MUNICIPIO, SUBSTR(X.BAIRRO, 1, 30) BAIRRO,
       X.ESTADO, VORTA.SO_NUMERO(X.CEP) CEP, SUBSTR(X.LATITUDE, 1, 10) LATITUDE,
       SUBSTR(X.LONGITUDE, 1, 10) LONGITUDE,
       SUBSTR(REPLACE(REPLACE(REPLACE(X.CGC, '.', ''), '/', ''), '-', ''), 1, 14) CNPJ,
       CI.CODIGO_MUNICIPIO_IBGE, X.ORDEM_CARREGAMENTO
)sql" + kSqlClientesDaViagemTrafegus;

// The destination: the stops' first customer in loading order, its
// address whole.
inline const std::string kSqlClienteUltimaEntregaTrafegus = R"sql(
SELECT X.CODIGO_CLIENTE, SUBSTR(X.NOME_FANTASIA, 1, 30) NOME_FANTASIA,
       X.ENDERECO || ',' || X.NUMERO ENDERECO, X.NUMERO, SUBSTR(X.MUNICIPIO, 1, 30) MUNICIPIO,
       SUBSTR(X.BAIRRO, 1, 30) BAIRRO, X.ESTADO, VORTA.SO_NUMERO(X.CEP) CEP,
       SUBSTR(X.LATITUDE, 1, 10) LATITUDE, SUBSTR(X.LONGITUDE, 1, 10) LONGITUDE,
       SUBSTR(REPLACE(REPLACE(REPLACE(X.CGC, '.', ''), '/', ''), '-', ''), 1, 14) CNPJ,
       CI.CODIGO_MUNICIPIO_IBGE
)sql" + kSqlClientesDaViagemTrafegus;

// The active CT-e of one customer's outgoing notes of the shipment.
inline const char* const kSqlConhecimentosTrafegus = R"sql(
SELECT DISTINCT CT.NUMERO_DOCUMENTO, CT.VALOR_PRESTACAO_SERVICO_TOTAL, CT.ID_CTE
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO P, VORTA_FIS.CTE_VIAGEM_PEDIDO CVP,
       VORTA_FIS.CTE_VIAGEM CV, VORTA_FIS.CTE CT
 WHERE P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND CVP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND CV.ID_CTE_VIAGEM = CVP.ID_CTE_VIAGEM
   AND CT.ID_CTE = CV.ID_CTE
   AND CT.SITUACAO = 'A'
   AND NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE) = :codigo_cliente
   AND NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND NS.CODIGO_EMPRESA = :codigo_empresa
 ORDER BY CT.ID_CTE
)sql";

// The electronic notes one CT-e covers on the shipment.
inline const char* const kSqlNFeConhecimentosTrafegus = R"sql(
SELECT NF.NUMERO_DOCUMENTO VNFI_NUMERO, NS.SEQUENCIAL_PEDIDO VNFI_PEDIDO,
       NF.VALOR_TOTAL VNFI_VALOR
  FROM VORTA_FIS.CTE_VIAGEM CV, VORTA_FIS.CTE_VIAGEM_PEDIDO CVP, VORTA_MAT.NOTA_SAIDA NS,
       VORTA_NFE.NOTA_FISCAL NF
 WHERE CVP.ID_CTE_VIAGEM = CV.ID_CTE_VIAGEM
   AND NS.SEQUENCIAL_NOTA_SAIDA = CVP.SEQUENCIAL_NOTA_SAIDA
   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
   AND CV.ID_CTE = :id_cte
   AND NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND NS.CODIGO_EMPRESA = :codigo_empresa
 ORDER BY NF.NUMERO_DOCUMENTO
)sql";

// The first active CT-e of the shipment's notes in loading order.
inline const char* const kSqlConhecimentoUltimaEntregaTrafegus = R"sql(
SELECT CT.NUMERO_DOCUMENTO, CT.VALOR_PRESTACAO_SERVICO_TOTAL, CT.ID_CTE
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO P, VORTA_FIS.CTE_VIAGEM_PEDIDO CVP,
       VORTA_FIS.CTE_VIAGEM CV, VORTA_FIS.CTE CT
 WHERE P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND CVP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND CV.ID_CTE_VIAGEM = CVP.ID_CTE_VIAGEM
   AND CT.ID_CTE = CV.ID_CTE
   AND CT.SITUACAO = 'A'
   AND NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
   AND NS.CODIGO_EMPRESA = :codigo_empresa
 ORDER BY P.ORDEM_CARREGAMENTO, CT.ID_CTE
)sql";

inline const char* const kSqlAtualizaVeiculoTrafegus = R"sql(
update vorta_fro.equipamento set id_integracao_trafegus = :id_integracao_trafegus
 where codigo_equipamento = :codigo_equipamento
)sql";

inline const char* const kSqlAtualizaMotoristaTrafegus = R"sql(
update vorta_rh.funcionario set id_motorista_trafegus = :id_motorista_trafegus
 where id_entidade = :id_entidade
)sql";

inline const char* const kSqlViagemInseridaTrafegus = R"sql(
update vorta_ven.romaneio set status_monitoramento = 1, id_viagem_trafegus = :id_viagem_trafegus
 where sequencial_romaneio = :sequencial_romaneio
)sql";

}  // namespace vorta
