// The re-invoicing order's record: what is read of an order, the defaults
// of a new one, the checks before it is posted and the statements that
// write it.
#include <cmath>

#include "frame/AtualizacaoQuery.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "standalone/returns/U_DevolucaoDigitacaoPedido.h"
#include "standalone/returns/U_DevolucaoMercadoria.h"
#include "standalone/returns/U_DevolucaoMercadoriaAssistente.h"

namespace vorta {

namespace {

// One order with what the order entry shows of it; the two selects differ
// only in the sales team.
const char* const kSqlPedido = R"sql(
SELECT /*PRG #5123*/ X.*, SUM(X.VALOR_TOTAL) OVER () VALOR_TOTAL_GERAL,
       SUM(X.PESO) OVER () TOTAL_PESO, COUNT(*) OVER () TOTAL_PEDIDO,
       CASE WHEN X.QUANTIA_ITENS > 0 AND X.VALOR_TOTAL >= X.PEDIDO_MINIMO THEN 'C' ELSE 'E' END
         SITUACAO_PEDIDO,
       CASE WHEN X.NOTA_SAIDA > 0 THEN 'FATURADO'
            WHEN X.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO' ELSE 'EXPEDIDO' END CONDICAO_PEDIDO
  FROM (SELECT P.*, TRUNC(P.DATA_EMISSAO) EMISSAO, RV.NOME REGIAO_VENDA,
               EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, EC.CPF_CNPJ CGC_CLIENTE,
               EC.FANTASIA NOME_FANTASIA_CLIENTE, EC.NOME RAZAO_SOCIAL_CLIENTE,
               C.SEQUENCIAL_SITUACAO_CLIENTE, C.SEQUENCIAL_TABELA_PRECO TABELA_CLIENTE,
               SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE, TP.NUMERO_TABELA,
               TP.DESCRICAO DESCRICAO_TABELA_PRECO, CP.CODIGO_CONDICAO_PAGAMENTO,
               CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
               ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE, ER.NOME RAZAO_SOCIAL_REPRESENTANTE,
               ER.FANTASIA NOME_FANTASIA_REPRESENTANTE, ECB.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
               CAT.DESCRICAO DESCRICAO_CATEGORIA, RO.NUMERO_LACRE, EM.RAZAO_SOCIAL,
               SCO.DESCRICAO DESCRICAO_SECAO_COMERCIAL, R.PERCENTUAL_LIMITE_PEDIDO,
               '' CODIGO_EQUIPE_VENDA, '' DESCRICAO_EQUIPE_VENDA,
               NVL((SELECT SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                                    THEN I.QUANTIDADE * PR.PESO_LIQUIDO * I.VALOR_UNITARIO
                                    ELSE I.QUANTIDADE * I.VALOR_UNITARIO END)
                      FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
                     WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                       AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,
               NVL((SELECT ER2.PEDIDO_MINIMO FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES ER2
                     WHERE ER2.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
                       AND ER2.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
               (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,
               (SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA N
                 WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) NOTA_SAIDA,
               NVL((SELECT SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE
                                    ELSE PR.PESO_LIQUIDO * I.QUANTIDADE END)
                      FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
                     WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                       AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) PESO
          FROM VORTA_VEN.PEDIDO P
          LEFT JOIN VORTA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = P.SEQUENCIAL_REGIAO_VENDA
          LEFT JOIN VORTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
          LEFT JOIN VORTA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE
          LEFT JOIN VORTA_FIN.SITUACAO_CLIENTE SC
            ON SC.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
          LEFT JOIN VORTA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO
          LEFT JOIN VORTA_VEN.CONDICAO_PAGAMENTO CP
            ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
          LEFT JOIN VORTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
          LEFT JOIN VORTA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE
          LEFT JOIN VORTA_FIN.ESPECIE_COBRANCA ECB ON ECB.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
          LEFT JOIN VORTA_VEN.CATEGORIA_PEDIDO CAT
            ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
          LEFT JOIN VORTA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
          LEFT JOIN VORTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = P.CODIGO_EMPRESA
          LEFT JOIN VORTA_VEN.SECAO_COMERCIAL SCO ON SCO.ID_SECAO_COMERCIAL = P.ID_SECAO_COMERCIAL
         WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND P.SITUACAO <> 'C'
           AND P.ID_EQUIPE_VENDA IS NULL
        UNION ALL
        SELECT P.*, TRUNC(P.DATA_EMISSAO), RV.NOME, EC.CODIGO_ENTIDADE, EC.CPF_CNPJ, EC.FANTASIA,
               EC.NOME, C.SEQUENCIAL_SITUACAO_CLIENTE, C.SEQUENCIAL_TABELA_PRECO, SC.DESCRICAO,
               TP.NUMERO_TABELA, TP.DESCRICAO, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO,
               ER.CODIGO_ENTIDADE, ER.NOME, ER.FANTASIA, ECB.DESCRICAO, CAT.DESCRICAO,
               RO.NUMERO_LACRE, EM.RAZAO_SOCIAL, SCO.DESCRICAO, R.PERCENTUAL_LIMITE_PEDIDO,
               TO_CHAR(EV.CODIGO_EQUIPE_VENDA), EV.DESCRICAO,
               NVL((SELECT SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                                    THEN I.QUANTIDADE * PR.PESO_LIQUIDO * I.VALOR_UNITARIO
                                    ELSE I.QUANTIDADE * I.VALOR_UNITARIO END)
                      FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
                     WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                       AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0),
               NVL((SELECT ER2.PEDIDO_MINIMO FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES ER2
                     WHERE ER2.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
                       AND ER2.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0),
               (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO I
                 WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO),
               (SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA N
                 WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO),
               NVL((SELECT SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE
                                    ELSE PR.PESO_LIQUIDO * I.QUANTIDADE END)
                      FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
                     WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                       AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0)
          FROM VORTA_VEN.PEDIDO P
          JOIN VORTA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
          LEFT JOIN VORTA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = P.SEQUENCIAL_REGIAO_VENDA
          LEFT JOIN VORTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
          LEFT JOIN VORTA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE
          LEFT JOIN VORTA_FIN.SITUACAO_CLIENTE SC
            ON SC.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
          LEFT JOIN VORTA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO
          LEFT JOIN VORTA_VEN.CONDICAO_PAGAMENTO CP
            ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
          LEFT JOIN VORTA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
          LEFT JOIN VORTA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE
          LEFT JOIN VORTA_FIN.ESPECIE_COBRANCA ECB ON ECB.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
          LEFT JOIN VORTA_VEN.CATEGORIA_PEDIDO CAT
            ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
          LEFT JOIN VORTA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
          LEFT JOIN VORTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = P.CODIGO_EMPRESA
          LEFT JOIN VORTA_VEN.SECAO_COMERCIAL SCO ON SCO.ID_SECAO_COMERCIAL = P.ID_SECAO_COMERCIAL
         WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
           AND P.SITUACAO <> 'C') X
)sql";

const char* const kSqlInserePedido = R"sql(
INSERT INTO VORTA_VEN.PEDIDO
  (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO,
   CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE,
   DATA_CHEGADA, DESCONTO_PROMOCIONAL, DESCONTO_CONCEDIDO, DESCONTO_DUPLICATA, DESCONTO_ESPECIAL,
   PEDIDO_CLIENTE, OBSERVACAO, OBSERVACAO_NOTA, USUARIO_DIGITACAO, FORMA_PEDIDO,
   ID_ESPECIE_COBRANCA, SITUACAO, MERCADO, ORDEM_CARREGAMENTO, SEQUENCIAL_REGIAO_VENDA,
   DATA_CANCELAMENTO, DATA_ENTREGA, ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA)
VALUES
  (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :DATA_EMISSAO,
   :SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_CLIENTE, :SEQUENCIAL_TABELA_PRECO,
   :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_REPRESENTANTE, :DATA_CHEGADA,
   DECODE(:DESCONTO_PROMOCIONAL, NULL, 0, :DESCONTO_PROMOCIONAL),
   DECODE(:DESCONTO_CONCEDIDO, NULL, 0, :DESCONTO_CONCEDIDO),
   DECODE(:DESCONTO_DUPLICATA, NULL, 0, :DESCONTO_DUPLICATA),
   DECODE(:DESCONTO_ESPECIAL, NULL, 0, :DESCONTO_ESPECIAL), NVL(:PEDIDO_CLIENTE, 'S/N'),
   :OBSERVACAO, :OBSERVACAO_NOTA, :USUARIO_DIGITACAO, :FORMA_PEDIDO, :ID_ESPECIE_COBRANCA,
   :SITUACAO, :MERCADO, :ORDEM_CARREGAMENTO, :SEQUENCIAL_REGIAO_VENDA, :DATA_CANCELAMENTO,
   :DATA_ENTREGA, :ID_SECAO_COMERCIAL, :ID_EQUIPE_VENDA)
)sql";

const char* const kSqlAlteraPedido = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET DATA_EMISSAO = :DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,
       CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,
       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,
       CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE, COMISSAO = DECODE(:COMISSAO, NULL, 0, :COMISSAO),
       DATA_CHEGADA = :DATA_CHEGADA, SEQUENCIAL_COTA = :SEQUENCIAL_COTA,
       SEQUENCIAL_REDESPACHO = :SEQUENCIAL_REDESPACHO,
       DESCONTO_PROMOCIONAL = DECODE(:DESCONTO_PROMOCIONAL, NULL, 0, :DESCONTO_PROMOCIONAL),
       DESCONTO_CONCEDIDO = DECODE(:DESCONTO_CONCEDIDO, NULL, 0, :DESCONTO_CONCEDIDO),
       DESCONTO_DUPLICATA = DECODE(:DESCONTO_DUPLICATA, NULL, 0, :DESCONTO_DUPLICATA),
       DESCONTO_ESPECIAL = DECODE(:DESCONTO_ESPECIAL, NULL, 0, :DESCONTO_ESPECIAL),
       PEDIDO_CLIENTE = NVL(:PEDIDO_CLIENTE, 'S/N'),
       PREFERENCIA_FATURAMENTO = :PREFERENCIA_FATURAMENTO, MERCADO = NVL(:MERCADO, 'I'),
       OBSERVACAO = :OBSERVACAO, OBSERVACAO_NOTA = :OBSERVACAO_NOTA, VALOR_FRETE = :VALOR_FRETE,
       CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,
       CODIGO_NATUREZA_REMESSA = :CODIGO_NATUREZA_REMESSA, USUARIO_DIGITACAO = :USUARIO_DIGITACAO,
       FORMA_PEDIDO = :FORMA_PEDIDO, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,
       SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO = :DATA_CANCELAMENTO,
       DATA_ENTREGA = :DATA_ENTREGA, ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL,
       ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA
 WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO
)sql";

const char* const kSqlExcluiPedido = R"sql(
DELETE FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO
)sql";

const char* const kSqlOcorrencia = R"sql(
BEGIN
  INSERT INTO vorta_ven.ocorrencia_pedido
    (id_ocorrencia_pedido, sequencial_pedido, codigo_empresa, data_ult_alteracao, status_pedido,
     usuario_ult_alt_pedido, status_faturamento, DATA_PEDIDO)
  VALUES
    (:id_ocorrencia_pedido, :sequencial_pedido, :codigo_empresa, SysDate, 0,
     :usuario_ult_alt_pedido, 0, SysDate);
END;
)sql";

const char* const kSqlValidaPedido = R"sql(
SELECT /* PRG #5123 */ p.sequencial_pedido FROM vorta_ven.pedido p
 WHERE EXISTS (SELECT 1 FROM vorta_fin.relacionamento_titulo_receber r, vorta_fin.titulo_receber t
                WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber
                  AND t.Data_Baixa IS NULL AND r.sequencial_pedido = p.sequencial_pedido)
   AND p.codigo_cliente = :codigo_cliente
   AND p.codigo_representante = :codigo_representante
   AND p.sequencial_pedido = :sequencial_pedido
)sql";

const char* const kSqlPedidoAgrupado = R"sql(
SELECT /* PRG #5123 */ DP.SEQUENCIAL_PEDIDO, NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA,
       NS.VALOR_TOTAL
  FROM VORTA_VEN.DISTRIBUICAO_PEDIDO DP
  JOIN VORTA_VEN.ITEM_DISTRIBUICAO_PEDIDO IDP ON IDP.ID_DISTRIBUICAO_PEDIDO = DP.ID_DISTRIBUICAO_PEDIDO
  JOIN VORTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = DP.SEQUENCIAL_PEDIDO
 WHERE IDP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND EXISTS (SELECT 1 FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R
                WHERE R.SEQUENCIAL_PEDIDO = DP.SEQUENCIAL_PEDIDO)
)sql";

const char* const kSqlVerificaCategoria = R"sql(
SELECT /* PRG #5123 */ C.OPERACAO FROM VORTA_VEN.PEDIDO P, VORTA_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

const char* const kSqlSequenciaPedido = R"sql(
 select /* PRG #5123 */ sq_pedido from vorta_ven.parametros   where codigo_empresa = :codigo_empresa 
)sql";

const char* const kSqlControlaNumeracao = R"sql(
 select /* PRG #5123 */ controla_numeracao_pedido from vorta.config_vorta
)sql";

const char* const kSqlPedidoMesmaData = R"sql(
SELECT /* PRG #5123 */ COUNT(*) QTDE FROM VORTA_VEN.PEDIDO
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND TRUNC(DATA_EMISSAO) = TRUNC(:DATA)
)sql";

const char* const kSqlBloqueio = R"sql(
SELECT /* PRG #5123 */ H.TIPO FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
 WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND H.DATA = (SELECT MAX(H2.DATA) FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2
                  WHERE H2.CODIGO_CLIENTE = :CODIGO_CLIENTE)
)sql";

const char* const kSqlClienteRepresentante = R"sql(
SELECT /* PRG #5123 */ COUNT(*) QTDE FROM VORTA_FIN.CLIENTE_REPRESENTANTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
)sql";

const char* const kSqlEquipe = R"sql(
SELECT /* PRG #5123 */ DISTINCT E.ID_EQUIPE_VENDA, E.CODIGO_EQUIPE_VENDA, E.DESCRICAO,
       COUNT(*) OVER () QTDE_EQP
  FROM VORTA_VEN.EQUIPE_VENDA E, VORTA_VEN.EQUIPE_VENDA_USUARIO U
 WHERE U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA
   AND U.USERNAME = USER
   AND (:CODIGO_EQUIPE_VENDA IS NULL OR E.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)
)sql";

// The categories allowed to the order's company (its code is the
// program's), of the agent, of the client or of either.
const char* const kSqlCategoriaAgente = R"sql(
SELECT /*PRG# 0263*/ COUNT(*) QTDE FROM VORTA_VEN.CATEGORIA_PEDIDO C, VORTA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R
 WHERE R.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
   AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND (C.PERMISSAO_EMPRESA = 0
        OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM VORTA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
                                                 WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
                                                   AND CE.CODIGO_EMPRESA = @EMPRESA@)))
)sql";

const char* const kSqlCategoriaCliente = R"sql(
SELECT /*PRG# 0263*/ COUNT(*) QTDE FROM VORTA_VEN.CATEGORIA_PEDIDO C, VORTA_VEN.CATEGORIA_PEDIDO_CLIENTE R
 WHERE R.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
   AND R.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
   AND (C.PERMISSAO_EMPRESA = 0
        OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM VORTA_VEN.CATEGORIA_PEDIDO_EMPRESA CE
                                                 WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
                                                   AND CE.CODIGO_EMPRESA = @EMPRESA@)))
)sql";

const char* const kSqlTabelaPreco = R"sql(
SELECT /* PRG #5123 */ T.SEQUENCIAL_TABELA_PRECO, T.CODIGO_EMPRESA FROM VORTA_VEN.TABELA_PRECO T
 WHERE T.NUMERO_TABELA = :NUMERO_TABELA
   AND (:DESCENTRALIZADA <> 1 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)
)sql";

const char* const kSqlTabelaRepresentante = R"sql(
SELECT /* PRG #5123 */ COUNT(*) QTDE FROM VORTA_VEN.TABELA_PRECO_REPRESENTANTE R
 WHERE R.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
)sql";

// The situation is the client's own: a new order's record has none until
// it is read back.
const char* const kSqlCondicaoSituacao = R"sql(
SELECT /* PRG #5123 */ CP.SEQUENCIAL_CONDICAO_PAGAMENTO,
       (SELECT COUNT(*) FROM VORTA_FIN.CONDICAO_SITUACAO CS, VORTA_FIN.CLIENTE C
         WHERE CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO
           AND CS.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
           AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE) PERMITIDA
  FROM VORTA_VEN.CONDICAO_PAGAMENTO CP
 WHERE CP.CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO
)sql";

const char* const kSqlEspecieCliente = R"sql(
SELECT /* PRG #5123 */ COUNT(*) QTDE FROM VORTA_FIN.ESPECIE_COBRANCA_CLIENTE
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA AND CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

const char* const kSqlEspecieRepresentante = R"sql(
SELECT /* PRG #5123 */ COUNT(*) QTDE FROM VORTA_FIN.ESPECIE_COBRANCA_REPRES
 WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
)sql";

const char* const kSqlAgenteRegiao = R"sql(
SELECT /* PRG #5123 */ COUNT(*) QTDE
  FROM VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE E, VORTA_FIN.REGIAO_REPRESENTANTE RR,
       VORTA_FIN.REGIAO_VENDA RV
 WHERE E.ID_ENTIDADE = R.ID_ENTIDADE
   AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE
   AND RV.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
   AND (:TODAS = 1 OR EXISTS (SELECT 1 FROM VORTA_FIN.REGIAO_USUARIO RU
                               WHERE RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA
                                 AND RU.USUARIO = USER))
)sql";

const char* const kSqlSecao = R"sql(
SELECT /* PRG #5123 */ COUNT(*) QTDE,
       SUM(CASE WHEN ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL THEN 1 ELSE 0 END) DA_SECAO
  FROM VORTA_VEN.SECAO_COMERCIAL_CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

double N(TDataSet* d, const char* c) {
  TField* f = d->FindField(c);
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

double Conta(const char* sql, const std::vector<std::pair<std::string, Variant>>& p) {
  auto q = AbreQuery(sql, p);
  return q->IsEmpty() ? 0 : ValorOuZero(q->FieldByName("QTDE")->Value());
}

}  // namespace

void TF_DevolucaoMercadoriaAssistente::CriaPedido() {
  Q_Pedido = QueryDaTela(this, "Q_Pedido", kSqlPedido);
  UPD_Pedido = AtualizacaoDaQuery(this, "UPD_Pedido", Q_Pedido,
                                  {.InsertSQL = kSqlInserePedido,
                                   .ModifySQL = kSqlAlteraPedido,
                                   .DeleteSQL = kSqlExcluiPedido});
  Q_Pedido->AfterOpen = [this](TDataSet& d) { Q_PedidoAfterOpen(d); };
  Q_Pedido->AfterInsert = [this](TDataSet& d) { Q_PedidoAfterInsert(d); };
  Q_Pedido->BeforePost = [this](TDataSet& d) { Q_PedidoBeforePost(d); };
  DS_Pedido = FonteDe(this, "DS_Pedido", Q_Pedido);
  I_OcorrenciaPedido = QueryDaTela(this, "I_OcorrenciaPedido", kSqlOcorrencia);
  StoredProc1 = make<TStoredProc>(this, "StoredProc1");
  StoredProc1->DatabaseName = "Data_Base";
  StoredProc1->StoredProcName = "VORTA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO";
  StoredProc1->Params.CreateParam(ftFloat, "P_SEQUENCIAL_PEDIDO", ptInput);
  StoredProc1->Params.CreateParam(ftFloat, "P_SEQUENCIAL_NOTA_SAIDA", ptInput);
  StoredProc1->Params.CreateParam(ftFloat, "P_CODIGO_MOTIVO_DEVOLUCAO", ptInput);
  StoredProc1->Params.CreateParam(ftString, "P_TIPO_DEVOLUCAO", ptInput);
  StoredProc1->Params.CreateParam(ftFloat, "P_SEQUENCIAL_PEDIDO_ABATIMENTO", ptInput);
  StoredProc1->Params.CreateParam(ftFloat, "P_ID_DEVOLUCAO_PEDIDO", ptOutput);
  Q_ValidaPedido = QueryDaTela(this, "Q_ValidaPedido", kSqlValidaPedido);
  Q_PedidoAgrupado = QueryDaTela(this, "Q_PedidoAgrupado", kSqlPedidoAgrupado);
  Q_Verifica_Categoria = QueryDaTela(this, "Q_Verifica_Categoria", kSqlVerificaCategoria);
}

void TF_DevolucaoMercadoriaAssistente::AbrePedido(double SequencialPedido) {
  Q_Pedido->Close();
  Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO").SetValue(Variant(SequencialPedido));
  Q_Pedido->Open();
}

void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterOpen(TDataSet& DataSet) {
  for (const char* c : {"VALOR_TOTAL", "VALOR_TOTAL_GERAL"})
    if (TField* f = DataSet.FindField(c)) f->DisplayFormat = ",0.00";
  if (TField* f = DataSet.FindField("TOTAL_PESO")) f->DisplayFormat = ",0.0";
}

void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterInsert(TDataSet& d) {
  const Variant empresa(Devolucao() ? Devolucao()->Empresa() : 0);
  auto s = AbreQuery(kSqlSequenciaPedido, {{"codigo_empresa", empresa}});
  std::string sequencia =
      s->IsEmpty() ? std::string() : Trim(s->FieldByName("SQ_PEDIDO")->AsString());
  if (sequencia.empty()) sequencia = "Vorta_Ven.SQ_Pedido";
  pedido = ProximoSequencial(sequencia);
  auto v = [&](const char* c, const Variant& x) { d.FieldByName(c)->SetValue(x); };
  v("SEQUENCIAL_PEDIDO", Variant(pedido));
  v("NUMERO_PEDIDO", Variant(NumeroSQL(pedido)));
  v("CODIGO_EMPRESA", empresa);
  v("USUARIO_DIGITACAO", Variant(UsuarioAtual()));
  v("MERCADO", Variant("I"));
  v("SITUACAO", Variant("A"));
  const TDateTime hoje(std::floor(static_cast<double>(Now())));
  v("DATA_CHEGADA", Variant(hoje));
  v("DATA_EMISSAO", Variant(hoje));
  v("ORDEM_CARREGAMENTO", Variant(0));
  for (const char* c : {"PERCENTUAL_FATURAMENTO", "PERCENTUAL_RECEBIMENTO"})
    if (TField* f = d.FindField(c)) f->SetValue(Variant(0));
  auto c = AbreQuery(kSqlControlaNumeracao);
  v_controla_numeracao_pedido = static_cast<int>(N(c.get(), "CONTROLA_NUMERACAO_PEDIDO"));
  if (v_controla_numeracao_pedido == 1)
    ExecutaSQL(kSqlOcorrencia, {{"id_ocorrencia_pedido",
                                 Variant(ProximoSequencial("VORTA_VEN.SQ_OCORRENCIA_PEDIDO"))},
                                {"sequencial_pedido", Variant(pedido)},
                                {"codigo_empresa", empresa},
                                {"usuario_ult_alt_pedido", Variant(UsuarioAtual())}});
}

void TF_DevolucaoMercadoriaAssistente::Q_PedidoBeforePost(TDataSet& d) {
  TF_DevolucaoDigitacaoPedido* tela = F_DevolucaoDigitacaoPedido;
  auto v = [&](const char* c) { return d.FieldByName(c)->Value(); };
  auto define = [&](const char* c, const Variant& x) { d.FieldByName(c)->SetValue(x); };
  const Variant cliente = v("CODIGO_CLIENTE");
  const Variant representante = v("CODIGO_REPRESENTANTE");
  const Variant empresa = v("CODIGO_EMPRESA");
  // 1
  define("FORMA_PEDIDO", BuscaValorCampo("VORTA_FIN.REPRESENTANTE", "VENDA_PADRAO",
                                         "CODIGO_REPRESENTANTE", representante));
  // 2
  // What can fail is read before the parameter list is built: g++ 12 ends
  // the list's storage before it unwinds a list left half-built inside a
  // condition, and the sanitizer build reports it.
  if (d.State() == dsInsert) {
    const Variant hoje(DataHoraServidor());
    if (Conta(kSqlPedidoMesmaData, {{"CODIGO_CLIENTE", cliente}, {"DATA", hoje}}) > 0 &&
        MessageDlg("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?",
                   mtConfirmation, mbYesNo) != mrYes)
      Abort();
  }
  // 3
  {
    auto b = AbreQuery(kSqlBloqueio, {{"CODIGO_CLIENTE", cliente}});
    if (!b->IsEmpty() && Trim(b->FieldByName("TIPO")->AsString()) == "B")
      Recusa("Não é possível realizar esta operação com um Cliente Bloqueado!", mtError);
  }
  // 4
  if (Conta(kSqlClienteRepresentante,
            {{"CODIGO_CLIENTE", cliente}, {"CODIGO_REPRESENTANTE", representante}}) == 0)
    Recusa("Esse Cliente não é desse Representante!", mtError);
  // 5
  if (ValorOuZero(v("SEQUENCIAL_REGIAO_VENDA")) == 0) {
    const Variant regiao =
        BuscaValorCampo("VORTA_FIN.CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE", cliente);
    if (regiao.IsNull())
      Recusa(
          " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o "
          "cliente ou informe uma região \r na tela de seleção de pedidos.",
          mtInformation);
    define("SEQUENCIAL_REGIAO_VENDA", regiao);
  }
  // 6
  const std::string filtro = tela ? tela->vFiltro_digitacao_pedido : std::string();
  if (filtro != "E") {
    define("ID_EQUIPE_VENDA", Variant());
  } else {
    const std::string usuario = "O usuário \"" + UsuarioAtual() + "\"";
    const std::string codigo = Trim(d.FieldByName("CODIGO_EQUIPE_VENDA")->AsString());
    const bool informado = !codigo.empty() && codigo != "0";
    auto e =
        AbreQuery(kSqlEquipe, {{"CODIGO_EQUIPE_VENDA", informado ? Variant(codigo) : Variant()}});
    TWinControl* foco = tela ? tela->dbEquipeVenda : nullptr;
    if (informado && e->IsEmpty())
      Recusa(usuario +
                 " não possui permissão de cadastro de pedidos\rna Equipe de Venda informada "
                 "ou a equipe de venda não existe.\r\rInforme uma Equipe de Venda válida!",
             mtInformation, foco);
    if (!informado && e->IsEmpty())
      Recusa(usuario +
                 " não possui permissão de cadastro de pedidos\rem nenhuma Equipe de Venda. "
                 "Complemente o cadastro de Equipe de Vendas por usuários.",
             mtInformation);
    if (!informado && N(e.get(), "QTDE_EQP") > 1)
      Recusa(usuario +
                 " possui permissão de cadastro de pedidos \rem várias Equipes de Vendas. "
                 "Informe a Equipe de Vendas para continuar.",
             mtInformation, foco);
    define("ID_EQUIPE_VENDA", e->FieldByName("ID_EQUIPE_VENDA")->Value());
    define("CODIGO_EQUIPE_VENDA", e->FieldByName("CODIGO_EQUIPE_VENDA")->Value());
    define("DESCRICAO_EQUIPE_VENDA", e->FieldByName("DESCRICAO")->Value());
  }
  // 7
  {
    const double filtroCategoria = ValorOuZero(BuscaValorCampo(
        "VORTA_VEN.PARAMETROS", "FILTRO_CATEGORIA_PEDIDO", "CODIGO_EMPRESA", empresa));
    const std::string e = NumeroSQL(ValorOuZero(empresa));
    const Variant categoria = v("SEQUENCIAL_CATEGORIA_PEDIDO");
    auto agente = [&] {
      return Conta(StringReplace(kSqlCategoriaAgente, "@EMPRESA@", e, true, false).c_str(),
                   {{"CODIGO_REPRESENTANTE", representante},
                    {"SEQUENCIAL_CATEGORIA_PEDIDO", categoria}}) > 0;
    };
    auto doCliente = [&] {
      return Conta(StringReplace(kSqlCategoriaCliente, "@EMPRESA@", e, true, false).c_str(),
                   {{"CODIGO_CLIENTE", cliente}, {"SEQUENCIAL_CATEGORIA_PEDIDO", categoria}}) > 0;
    };
    if (filtroCategoria == 0 && !agente())
      Recusa(
          "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do "
          "Pedido!",
          mtInformation);
    if (filtroCategoria == 1 && !doCliente())
      Recusa(
          "Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do "
          "Pedido!!",
          mtInformation);
    if ((filtroCategoria == 2 || filtroCategoria == 3) && !agente() && !doCliente())
      Recusa(
          "Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a "
          "Empresa do Pedido!!",
          mtInformation);
  }
  // 8
  {
    const double descentralizada = ValorOuZero(BuscaValorCampo(
        "VORTA_VEN.PARAMETROS", "TABELA_PRECO_DESCENTRALIZADA", "CODIGO_EMPRESA", empresa));
    auto t = AbreQuery(kSqlTabelaPreco, {{"NUMERO_TABELA", v("NUMERO_TABELA")},
                                         {"DESCENTRALIZADA", Variant(descentralizada)},
                                         {"CODIGO_EMPRESA", empresa}});
    define("SEQUENCIAL_TABELA_PRECO",
           t->IsEmpty() ? Variant() : t->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
    if (tela && tela->B_TabelaPreco->Enabled() &&
        (t->IsEmpty() ||
         Conta(kSqlTabelaRepresentante,
               {{"SEQUENCIAL_TABELA_PRECO", t->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value()},
                {"CODIGO_REPRESENTANTE", representante}}) == 0))
      Recusa("Essa Tabela de Preço não pertence a este Representante!", mtError);
  }
  // 9
  {
    auto c = AbreQuery(kSqlCondicaoSituacao,
                       {{"CODIGO_CONDICAO_PAGAMENTO", v("CODIGO_CONDICAO_PAGAMENTO")},
                        {"CODIGO_CLIENTE", cliente}});
    define("SEQUENCIAL_CONDICAO_PAGAMENTO",
           c->IsEmpty() ? Variant() : c->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
    if (c->IsEmpty() || N(c.get(), "PERMITIDA") == 0)
      Recusa("Esta Condição de Pagamento não é autorizada para este Cliente!", mtError);
  }
  // 10
  if (tela && tela->especie_pagamento_cliente != 0) {
    if (Conta(kSqlEspecieCliente, {{"ID_ESPECIE_COBRANCA", v("ID_ESPECIE_COBRANCA")},
                                   {"CODIGO_CLIENTE", cliente}}) == 0)
      Recusa("Essa Espécie de Pagamento não é autorizada para este Cliente!", mtError);
  } else if (Conta(kSqlEspecieRepresentante, {{"ID_ESPECIE_COBRANCA", v("ID_ESPECIE_COBRANCA")},
                                              {"CODIGO_REPRESENTANTE", representante}}) == 0) {
    Recusa("Essa Espécie de Pagamento não é desse Representante!", mtError);
  }
  // 11
  if (filtro == "R") {
    const Variant todas(tela && tela->VisualizarPedidos() != 0 ? 1 : 0);
    if (Conta(kSqlAgenteRegiao,
              {{"CODIGO_ENTIDADE_REPRESENTANTE", v("CODIGO_ENTIDADE_REPRESENTANTE")},
               {"SEQUENCIAL_REGIAO_VENDA", v("SEQUENCIAL_REGIAO_VENDA")},
               {"TODAS", todas}}) == 0)
      Recusa("Este não é um agente válido! ", mtInformation);
  }
  // 12
  if (Conta(kSqlClienteRepresentante,
            {{"CODIGO_CLIENTE", v("CODIGO_ENTIDADE_CLIENTE")},
             {"CODIGO_REPRESENTANTE", v("CODIGO_ENTIDADE_REPRESENTANTE")}}) == 0 &&
      Conta(kSqlClienteRepresentante,
            {{"CODIGO_CLIENTE", cliente}, {"CODIGO_REPRESENTANTE", representante}}) == 0)
    Recusa("Este Cliente não pertence ao Agente informado! ", mtInformation);
  // 13
  InsereClausulaIn(0, v("SEQUENCIAL_PEDIDO"));
  // 14
  {
    auto s = AbreQuery(
        kSqlSecao, {{"CODIGO_CLIENTE", cliente}, {"ID_SECAO_COMERCIAL", v("ID_SECAO_COMERCIAL")}});
    if (N(s.get(), "QTDE") > 0 && !v("ID_SECAO_COMERCIAL").IsNull()) {
      if (N(s.get(), "DA_SECAO") == 0) Recusa("Seção inválida para o cliente informado !", mtError);
    } else {
      define("ID_SECAO_COMERCIAL", Variant());
    }
  }
}

}  // namespace vorta
