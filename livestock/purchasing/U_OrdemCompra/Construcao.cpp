// The order list's components: the filter strip, the planner over MainTable,
// the status buttons with their colour legend, and the datasets the list and
// the order detail read.
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/purchasing/U_OrdemCompra.h"

namespace vorta {

// Builds the purchase-order list in two passes: the datasets first, then the controls bound to
// them. One wide select feeds MainTable, and three write statements, all on the order table alone,
// carry its edited row back. What ties the parts together is the select's column aliases: the
// write parameters, the declared field types and the planner's source look columns up by those
// names, so renaming an alias means changing each of them. Events are attached as small lambdas
// that forward to the methods, whose bodies live in the sibling sources. Choosing a line decides
// the company, the company decides the parameter rows, and MainTable's rows become planner items
// through DBPeriodSource1.
TF_OrdemCompra* F_OrdemCompra = nullptr;

namespace {

// The orders of a company, one row each with its parties, places and
// figures by the names the screen and the detail use. Each filter of the
// list is a criterion block that MainTableBeforeOpen keeps or drops by its
// parameter (Localizacao.cpp), so that the engine seeks the day window, the
// order or the party asked for instead of reading every order of the
// company; the parameters themselves stay in the statement whatever they
// hold. An order's position within its day is numbered over every order
// found, so the engine sorts them all before the first row: that sort (K)
// takes only each order's key and day, and the order's columns and parties
// (X) are read by key for each numbered order, in the sort's order, as its
// row is read. The figures that look other rows up (distances, totals,
// weighings, the forecast and monitoring states) and the texts written out
// of dates are worked out above them (Y), row by row too, and the planner's
// item text above them. Each row costs what the window costs: the forecast
// state is a seek of the line's day and the property's two distances seeks
// of its row, rather than package calls per row (a call runs a statement of
// its own), and the issue date's text, the same on every row, is written
// once. The DIA
// block narrows any search to one slaughter day, the partition the
// positions are numbered in, so that one order is read again with the
// position a reading of the whole list would give it.
const char* const kSqlOrdens = R"sql(
SELECT /*PRG# 3356*/ Y.*,
       Y."Distância Terra" + Y."Distância Asfalto" "Distância Total",
       NVL(Y.KM_FRETE, 0) * Y."Viagens" "Total Km",
       '<P align="center"><FONT bgcolor="clSilver" color="' ||
         DECODE(Y.STATUS_MONITORAMENTO, 'Liberado', 'clGreen', 'Bloqueado', 'clRed',
                'Em Análise', 'clBlue', 'clYellow') || '"><B>' ||
         DECODE(Y.STATUS_MONITORAMENTO, 'Liberado', 'Liberado', 'Bloqueado', 'Bloqueado',
                'Em Análise', 'Em Análise', 'Não Solicitado') || '</B></FONT></P>' ||
         CHR(13) || CHR(10) || '<P align="left">O.C: Nº ' || TO_CHAR(Y."Número Ordem Compra") ||
         CHR(13) || CHR(10) || SUBSTR('Pec: ' || Y."Pecuarista", 1, 25) ||
         CHR(13) || CHR(10) || SUBSTR('Ass: ' || Y."Assessor Pecuário", 1, 25) ||
         CHR(13) || CHR(10) || 'Cabeças: ' || TO_CHAR(NVL(Y.CABECA, 0)) || '</P>' ||
         CASE WHEN Y.NEGOCIACAO_MERCADO_FUTURO = 1 THEN
           CHR(13) || CHR(10) || '<P align="center"><FONT bgcolor="' ||
           CASE WHEN Y.SITUACAO_NEGOCIACAO_M_FUTURO = 'A' THEN '#9EBD79'
                WHEN Y.SITUACAO_NEGOCIACAO_M_FUTURO = 'R' THEN '#BD7176'
                ELSE '#FFF493' END ||
           '" color="clBlack"><B>Mercado Futuro</B></FONT></P>'
         END NUMERO_DESCRICAO_OC
  FROM (
SELECT X.*,
       NVL((SELECT D.DISTANCIA_TERRA FROM VORTA_PEC.PROPRIEDADE_RURAL D
             WHERE D.ID_PROPRIEDADE_RURAL = X.ID_PROPRIEDADE_RURAL), 0) "Distância Terra",
       NVL((SELECT D.DISTANCIA_ASFALTO FROM VORTA_PEC.PROPRIEDADE_RURAL D
             WHERE D.ID_PROPRIEDADE_RURAL = X.ID_PROPRIEDADE_RURAL), 0) "Distância Asfalto",
       (SELECT NVL(ROUND(SUM(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE), 2), 0)
          FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO I
         WHERE I.ID_ORDEM_COMPRA_GADO = X.ID_ORDEM_COMPRA_GADO) "Valor Total",
       SUBSTR(VORTA_PEC.PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO(X.SITUACAO), 1, 10)
         "Descrição Situação",
       (SELECT COUNT(*) FROM VORTA_PEC.PESAGEM_GADO G
         WHERE G.ID_ORDEM_COMPRA_GADO = X.ID_ORDEM_COMPRA_GADO) "Viagens",
       CASE WHEN EXISTS (SELECT 1 FROM VORTA_PEC.ESCALA_ORDEM_COMPRA EO
                          WHERE EO.ID_LINHA_PRODUCAO = X.ID_LINHA_PRODUCAO
                            AND EO.DATA_ABATE = TRUNC(X."Data Abate")
                            AND EO.SITUACAO = 'F')
            THEN 'F' ELSE 'P' END SITUACAO_ESCALA_OC,
       VORTA_PEC.PKG_ORDEM_COMPRA_MONITORAMENTO.STATUS_MONITORAMENTO(X.ID_ORDEM_COMPRA_GADO)
         STATUS_MONITORAMENTO,
       (SELECT TO_CHAR(SYSDATE, 'DD') || ' de ' ||
                 DECODE(TO_CHAR(SYSDATE, 'MM'), '01', 'Janeiro', '02', 'Fevereiro',
                        '03', 'Março', '04', 'Abril', '05', 'Maio', '06', 'Junho',
                        '07', 'Julho', '08', 'Agosto', '09', 'Setembro', '10', 'Outubro',
                        '11', 'Novembro', 'Dezembro') ||
                 ' de ' || TO_CHAR(SYSDATE, 'YYYY')
          FROM DUAL) "Emissão",
       CASE X.SITUACAO_NEGOCIACAO_M_FUTURO
         WHEN 'A' THEN 'Aceita - ' || TO_CHAR(X.RESPOSTA_NEGOCIACAO_M_FUTURO, 'DD/MM/YYYY HH24:MI')
         WHEN 'R' THEN 'Recusada - ' || TO_CHAR(X.RESPOSTA_NEGOCIACAO_M_FUTURO, 'DD/MM/YYYY HH24:MI')
         ELSE 'Pendente' END DESCR_SIT_NEGOCIACAO_M_FUTURO,
       K.CAMPO_RESOURCE
  FROM (
SELECT C.ID_ORDEM_COMPRA_GADO ID_ORDEM_NUMERADA,
       ROW_NUMBER() OVER (PARTITION BY C.DATA_ABATE ORDER BY C.ID_ORDEM_COMPRA_GADO) - 1
         CAMPO_RESOURCE
  FROM VORTA_PEC.ORDEM_COMPRA_GADO C
  JOIN VORTA_FIN.INDICE IX ON IX.CODIGO_INDICE = C.CODIGO_INDICE
  JOIN VORTA_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = C.CODIGO_EMPRESA
 WHERE C.CODIGO_EMPRESA = :EMPRESA
   AND C.TIPO_REGISTRO = 'C'
   AND C.SITUACAO IN (:SITUACAO1, :SITUACAO2, :SITUACAO3, :SITUACAO4, :SITUACAO5, :SITUACAO6)
   /*LINHA(I)*/ AND C.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO /*LINHA(F)*/
   /*ORDEM_COMPRA(I)*/ AND C.DATA_COMPRA BETWEEN :DATA_INICIO AND :DATA_FIM /*ORDEM_COMPRA(F)*/
   /*ABATE(I)*/ AND C.DATA_ABATE BETWEEN :DATA_INICIO AND :DATA_FIM /*ABATE(F)*/
   /*FECHAMENTO(I)*/ AND C.DATA_FECHAMENTO BETWEEN :DATA_INICIO AND :DATA_FIM /*FECHAMENTO(F)*/
   /*EMISSAO(I)*/ AND C.DATA_EMISSAO BETWEEN :DATA_INICIO AND :DATA_FIM /*EMISSAO(F)*/
   /*ASSESSOR(I)*/ AND NVL(C.ID_ENTIDADE_ACESSOR, 0) = :ASSESSOR /*ASSESSOR(F)*/
   /*ORDEM(I)*/ AND C.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO /*ORDEM(F)*/
   /*ESPECIE(I)*/ AND EXISTS (SELECT 1 FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO IE
                               WHERE IE.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
                                 AND IE.ID_ESPECIE_GADO = :ID_ESPECIE_GADO) /*ESPECIE(F)*/
   /*NOTA_PROPRIETARIO(I)*/ AND EXISTS (
         SELECT 1
           FROM VORTA_PEC.ACERTO AC, VORTA_PEC.ACERTO_NOTA_FISCAL AN, VORTA_MAT.NOTA_ENTRADA N
          WHERE AC.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO
            AND AN.ID_ACERTO = AC.ID_ACERTO
            AND AN.TIPO_NOTA <> 'C'
            AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
            AND (:PROPRIETARIO = 0 OR EXISTS (
                   SELECT 1 FROM VORTA_MAT.FORNECEDOR F
                    WHERE F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
                      AND F.ID_ENTIDADE = :PROPRIETARIO))) /*NOTA_PROPRIETARIO(F)*/
   /*PROPRIETARIO(I)*/ AND NVL(C.ID_ENTIDADE_PROPRIETARIO, 0) = :PROPRIETARIO /*PROPRIETARIO(F)*/
   /*DIA(I)*/ AND C.DATA_ABATE = :DIA_ABATE /*DIA(F)*/
   AND (1 = 1 OR :ID_LINHA_PRODUCAO || :ORDEM_COMPRA || :ABATE || :FECHAMENTO || :EMISSAO ||
                 :DATA_INICIO || :DATA_FIM || :ASSESSOR || :ID_ORDEM_COMPRA_GADO ||
                 :ID_ESPECIE_GADO || :PROPRIETARIO_NOTA || :PROPRIETARIO || :DIA_ABATE IS NULL)
       ) K
 CROSS JOIN (
SELECT C.ID_ORDEM_COMPRA_GADO "Número Ordem Compra", C.ID_ORDEM_COMPRA_GADO,
       C.DATA_COMPRA "Data", C.DATA_EMBARQUE "Data Embarque", C.DATA_ABATE "Data Abate",
       A.CODIGO_ENTIDADE "Código Assessor", A.NOME "Assessor Pecuário", C.ID_ENTIDADE_ACESSOR,
       P.CODIGO_ENTIDADE "Código Pecuarista", P.NOME "Pecuarista", C.ID_ENTIDADE_PROPRIETARIO,
       P.ID_ENTIDADE ID_PECUARISTA, P.TIPO_ENTIDADE, P.RG_INSCRICAO,
       DECODE(PE.PREVIDENCIA_CONTRIBUICAO, 'I', 'Contribuinte Individual',
              'S', 'Segurado Especial', 'Não Informado') PREVIDENCIA,
       CASE WHEN PR.CNPJ_PROPRIEDADE IS NOT NULL THEN PR.CNPJ_PROPRIEDADE
            WHEN LENGTH(VORTA.SO_NUMERO(P.CNPJ_CPF)) <= 11 THEN
              SUBSTR(LPAD(VORTA.SO_NUMERO(P.CNPJ_CPF), 11, '0'), 1, 3) || '.' ||
              SUBSTR(LPAD(VORTA.SO_NUMERO(P.CNPJ_CPF), 11, '0'), 4, 3) || '.' ||
              SUBSTR(LPAD(VORTA.SO_NUMERO(P.CNPJ_CPF), 11, '0'), 7, 3) || '-' ||
              SUBSTR(LPAD(VORTA.SO_NUMERO(P.CNPJ_CPF), 11, '0'), 10, 2)
            ELSE VORTA.FORMATA_CNPJ(VORTA.SO_NUMERO(P.CNPJ_CPF)) END CPF_CNPJ,
       C.CODIGO_FUNCIONARIO "Código Funcionário", F.NOME "Comprador Ordem Compra",
       C.USUARIO "Comprador",
       C.SITUACAO "Situação", C.SITUACAO,
       C.CODIGO_EMPRESA "Empresa", C.ID_LINHA_PRODUCAO,
       C.ID_PROPRIEDADE_RURAL, PR.DESCRICAO "Propriedade Rural", PR.NUMERO_CAR,
       PR.CNPJ_PROPRIEDADE, PR.LONGITUDE, PR.LATITUDE, CI.DESCRICAO "Cidade", CI.UF,
       C.QUANTIDADE_CAMINHAO "Quantidade Caminhão", C.PESAR_BALANCA "Pesar Balança",
       C.PESO_MORTO "Peso Morto", C.FUNRURAL_LIVRE "Funrural", C.OBSERVACAO "Observação",
       C.OBSERVACAO_RECEBIMENTO "Observação Recebimento",
       C.CODIGO_INDICE "Código Moeda", IX.DESCRICAO "Descrição Moeda",
       C.TIPO_FRETE "Tipo Frete", C.SEQUENCIAL_TRANSPORTADORA "Código Transportadora",
       T.RAZAO_SOCIAL "Razão Social Transportadora",
       PA.UTILIZA_VALIDADE_OC, PA.HABILITADO_UE,
       ORC.PROCEDENCIA PROCEDENCIA_ORDEM_RECEBIMENTO,
       DA.SIGLA, DA.DESCRICAO DESCRICAO_DESTINO_ABATE, DA.EXIGE_CONFERENCIA_ASSINATURA,
       RA.NOME RESPONSAVEL_ABATE, RA.CODIGO_ENTIDADE CODIGO_RESPONSAVEL_ABATE,
       PRR.DESCRICAO DESC_PROPRIEDADE_RECEBIMENTO, ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_RECEB,
       ER.NOME NOME_ENTIDADE_RECEB,
       C.ALIQUOTA_ICMS, C.REDUCAO_ICMS, C.VALOR_ICMS, C.ALIQUOTA_FUNRURAL, C.VALOR_FUNRURAL,
       C.USUARIO_FECHAMENTO, C.DATA_FECHAMENTO, C.DATA_APROVACAO, C.USUARIO_APROVACAO,
       C.DATA_EMISSAO, C.PORCENTAGEM_COMISSAO, C.VALOR_COMISSAO, C.KM_FRETE,
       C.VALOR_TOTAL_FRETE, C.TOTAL_PAUTA, C.CABECA, C.COMPRA_TRANSFERENCIA, C.TIPO_ABATE,
       C.PARTICIPA_PROGRAMA_BONUS, C.JUSTIFICATIVA_CANCELAMENTO, C.DATA_VALIDADE,
       C.ID_ORDEM_RECEBIMENTO, C.ID_MODIFICA_OC,
       NVL(C.DESCONSIDERA_DESPESA_ACESSORIA, 0) DESCONSIDERA_DESPESA_ACESSORIA,
       NVL(C.RASTREADO, 0) RASTREADO, C.ID_DESTINO_ABATE, C.NUMERO_MONITORAMENTO_TAC,
       C.ID_ORDEM_COMPRA_INTEGRACAO, C.PESO_ORIGEM, C.PESO_LIQUIDO_BALANCAO,
       C.RENDIMENTO_NEGOCIADO, C.RENDIMENTO_REAL, C.QUEBRA_PESO_VIAGEM_CB, C.QUEBRA_SOBRA_CB,
       C.PREJUIZO_LUCRO_LOTE, C.OBSERVACAO_TRANSPORTE, C.AUMENTO_DIMINUICAO_CUSTO,
       C.ID_ENTIDADE_RESPONSAVEL_ABATE, C.PRIORIDADE_SOLICITACAO, C.ID_PRECO_ORIGINACAO,
       C.JUSTIFICATIVA_ACIMA_TABELA, C.NUMERO_MONIT_TAC_RECEB, C.ID_PROPRIEDADE_RURAL_RECEB,
       C.ID_ENTIDADE_PROPRIETARIO_RECEB, C.NEGOCIACAO_MERCADO_FUTURO,
       C.SITUACAO_NEGOCIACAO_M_FUTURO, C.RESPOSTA_NEGOCIACAO_M_FUTURO,
       C.JUSTIFICA_RECUSA_NEGOCIACAO
  FROM VORTA_PEC.ORDEM_COMPRA_GADO C
  JOIN VORTA_FIN.INDICE IX ON IX.CODIGO_INDICE = C.CODIGO_INDICE
  JOIN VORTA_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN VORTA_VEN.ENTIDADE A ON A.ID_ENTIDADE = C.ID_ENTIDADE_ACESSOR
  LEFT JOIN VORTA_VEN.ENTIDADE P ON P.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_PEC.PECUARISTA PE ON PE.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO_RECEB
  LEFT JOIN VORTA_VEN.ENTIDADE RA ON RA.ID_ENTIDADE = C.ID_ENTIDADE_RESPONSAVEL_ABATE
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL
  LEFT JOIN VORTA_PEC.PROPRIEDADE_RURAL PRR
         ON PRR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL_RECEB
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
  LEFT JOIN VORTA_VEN.TRANSPORTADORA T
         ON T.SEQUENCIAL_TRANSPORTADORA = C.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN VORTA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = C.CODIGO_FUNCIONARIO
  LEFT JOIN VORTA_PEC.DESTINO_ABATE DA ON DA.ID_DESTINO_ABATE = C.ID_DESTINO_ABATE
  LEFT JOIN VORTA_PEC.ORDEM_COMPRA_GADO ORC ON ORC.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_RECEBIMENTO
       ) X
 WHERE X.ID_ORDEM_COMPRA_GADO = K.ID_ORDEM_NUMERADA
       ) Y
/* Clausula WHERE */
/* Clausula ORDER BY */
)sql";

// Parameters carry the select's aliases, quoted where they hold spaces or accents. The select
// returns the status twice, as "Situação" and as SITUACAO; this statement stores the first, so a
// change made to SITUACAO alone is not saved. The production line, the approval date and user,
// DATA_VALIDADE and ID_MODIFICA_OC are not in the SET list, so editing them in the row has no
// effect on the table. VALOR_TOTAL takes "Valor Total", which the select adds up from the items:
// one item of 18 x 300 x 20 gives 108000.00. The OLD_ prefix finds the row by the number it was
// read with.
const char* const kSqlAlteraOrdem = R"sql(
UPDATE VORTA_PEC.ORDEM_COMPRA_GADO
   SET DATA_COMPRA = :"Data", USUARIO = :"Comprador", VALOR_TOTAL = :"Valor Total",
       CODIGO_EMPRESA = :"Empresa", ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL,
       ID_ENTIDADE_ACESSOR = :ID_ENTIDADE_ACESSOR,
       ID_ENTIDADE_PROPRIETARIO = :ID_ENTIDADE_PROPRIETARIO,
       DATA_EMBARQUE = :"Data Embarque", DATA_ABATE = :"Data Abate",
       PESAR_BALANCA = :"Pesar Balança", PESO_MORTO = :"Peso Morto",
       FUNRURAL_LIVRE = :"Funrural", OBSERVACAO = :"Observação",
       ALIQUOTA_ICMS = :ALIQUOTA_ICMS, USUARIO_FECHAMENTO = :USUARIO_FECHAMENTO,
       DATA_FECHAMENTO = :DATA_FECHAMENTO, REDUCAO_ICMS = :REDUCAO_ICMS,
       VALOR_ICMS = :VALOR_ICMS, VALOR_FUNRURAL = :VALOR_FUNRURAL,
       ALIQUOTA_FUNRURAL = :ALIQUOTA_FUNRURAL, DATA_EMISSAO = :DATA_EMISSAO,
       PORCENTAGEM_COMISSAO = :PORCENTAGEM_COMISSAO, VALOR_COMISSAO = :VALOR_COMISSAO,
       QUANTIDADE_CAMINHAO = :"Quantidade Caminhão", KM_FRETE = :KM_FRETE,
       VALOR_TOTAL_FRETE = :VALOR_TOTAL_FRETE, TOTAL_PAUTA = :TOTAL_PAUTA, CABECA = :CABECA,
       OBSERVACAO_RECEBIMENTO = :"Observação Recebimento",
       COMPRA_TRANSFERENCIA = :COMPRA_TRANSFERENCIA, CODIGO_INDICE = :"Código Moeda",
       TIPO_FRETE = :"Tipo Frete", SEQUENCIAL_TRANSPORTADORA = :"Código Transportadora",
       TIPO_ABATE = :TIPO_ABATE, PARTICIPA_PROGRAMA_BONUS = :PARTICIPA_PROGRAMA_BONUS,
       CODIGO_FUNCIONARIO = :"Código Funcionário",
       JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA_CANCELAMENTO,
       DESCONSIDERA_DESPESA_ACESSORIA = :DESCONSIDERA_DESPESA_ACESSORIA,
       RASTREADO = :RASTREADO, ID_DESTINO_ABATE = :ID_DESTINO_ABATE,
       NUMERO_MONITORAMENTO_TAC = :NUMERO_MONITORAMENTO_TAC,
       ID_ORDEM_COMPRA_INTEGRACAO = :ID_ORDEM_COMPRA_INTEGRACAO, PESO_ORIGEM = :PESO_ORIGEM,
       RENDIMENTO_NEGOCIADO = :RENDIMENTO_NEGOCIADO, RENDIMENTO_REAL = :RENDIMENTO_REAL,
       QUEBRA_PESO_VIAGEM_CB = :QUEBRA_PESO_VIAGEM_CB, QUEBRA_SOBRA_CB = :QUEBRA_SOBRA_CB,
       PREJUIZO_LUCRO_LOTE = :PREJUIZO_LUCRO_LOTE,
       OBSERVACAO_TRANSPORTE = :OBSERVACAO_TRANSPORTE,
       AUMENTO_DIMINUICAO_CUSTO = :AUMENTO_DIMINUICAO_CUSTO,
       ID_ENTIDADE_RESPONSAVEL_ABATE = :ID_ENTIDADE_RESPONSAVEL_ABATE,
       PRIORIDADE_SOLICITACAO = :PRIORIDADE_SOLICITACAO,
       ID_PRECO_ORIGINACAO = :ID_PRECO_ORIGINACAO,
       JUSTIFICATIVA_ACIMA_TABELA = :JUSTIFICATIVA_ACIMA_TABELA, SITUACAO = :"Situação",
       ID_PROPRIEDADE_RURAL_RECEB = :ID_PROPRIEDADE_RURAL_RECEB,
       NUMERO_MONIT_TAC_RECEB = :NUMERO_MONIT_TAC_RECEB,
       ID_ENTIDADE_PROPRIETARIO_RECEB = :ID_ENTIDADE_PROPRIETARIO_RECEB,
       NEGOCIACAO_MERCADO_FUTURO = :NEGOCIACAO_MERCADO_FUTURO,
       SITUACAO_NEGOCIACAO_M_FUTURO = :SITUACAO_NEGOCIACAO_M_FUTURO,
       RESPOSTA_NEGOCIACAO_M_FUTURO = :RESPOSTA_NEGOCIACAO_M_FUTURO,
       JUSTIFICA_RECUSA_NEGOCIACAO = :JUSTIFICA_RECUSA_NEGOCIACAO
 WHERE ID_ORDEM_COMPRA_GADO = :"OLD_Número Ordem Compra"
)sql";

// Columns and values pair up by position, so a new column goes to the same place in both lists.
// TIPO_REGISTRO is the literal 'C' because the list selects only that type; with another value the
// saved order would not come back in a search. The order number comes from the row, not from the
// statement, so it must be filled in before the post. CODIGO_INDICE must name an existing index,
// since the list joins that table with an inner join. Unlike the update, this statement stores the
// approval fields and the production line, but not the cancellation reason or the future-market
// answer and refusal reason.
const char* const kSqlInsereOrdem = R"sql(
INSERT INTO VORTA_PEC.ORDEM_COMPRA_GADO
  (ID_ORDEM_COMPRA_GADO, TIPO_REGISTRO, DATA_COMPRA, USUARIO, VALOR_TOTAL, CODIGO_EMPRESA,
   ID_PROPRIEDADE_RURAL, ID_ENTIDADE_ACESSOR, ID_ENTIDADE_PROPRIETARIO, DATA_EMBARQUE,
   DATA_ABATE, PESAR_BALANCA, PESO_MORTO, FUNRURAL_LIVRE, OBSERVACAO, ALIQUOTA_ICMS,
   USUARIO_FECHAMENTO, DATA_FECHAMENTO, REDUCAO_ICMS, VALOR_ICMS, VALOR_FUNRURAL,
   ALIQUOTA_FUNRURAL, DATA_EMISSAO, PORCENTAGEM_COMISSAO, VALOR_COMISSAO, QUANTIDADE_CAMINHAO,
   KM_FRETE, VALOR_TOTAL_FRETE, TOTAL_PAUTA, CABECA, OBSERVACAO_RECEBIMENTO,
   COMPRA_TRANSFERENCIA, CODIGO_INDICE, TIPO_FRETE, SEQUENCIAL_TRANSPORTADORA, TIPO_ABATE,
   PARTICIPA_PROGRAMA_BONUS, CODIGO_FUNCIONARIO, DESCONSIDERA_DESPESA_ACESSORIA, RASTREADO,
   ID_DESTINO_ABATE, NUMERO_MONITORAMENTO_TAC, ID_ORDEM_COMPRA_INTEGRACAO, PESO_ORIGEM,
   RENDIMENTO_NEGOCIADO, RENDIMENTO_REAL, QUEBRA_PESO_VIAGEM_CB, QUEBRA_SOBRA_CB,
   PREJUIZO_LUCRO_LOTE, OBSERVACAO_TRANSPORTE, AUMENTO_DIMINUICAO_CUSTO,
   ID_ENTIDADE_RESPONSAVEL_ABATE, PRIORIDADE_SOLICITACAO, ID_PRECO_ORIGINACAO,
   JUSTIFICATIVA_ACIMA_TABELA, SITUACAO, ID_PROPRIEDADE_RURAL_RECEB, NUMERO_MONIT_TAC_RECEB,
   ID_ENTIDADE_PROPRIETARIO_RECEB, NEGOCIACAO_MERCADO_FUTURO, SITUACAO_NEGOCIACAO_M_FUTURO,
   DATA_APROVACAO, USUARIO_APROVACAO, ID_LINHA_PRODUCAO)
VALUES
  (:"Número Ordem Compra", 'C', :"Data", :"Comprador", :"Valor Total", :"Empresa",
   :ID_PROPRIEDADE_RURAL, :ID_ENTIDADE_ACESSOR, :ID_ENTIDADE_PROPRIETARIO, :"Data Embarque",
   :"Data Abate", :"Pesar Balança", :"Peso Morto", :"Funrural", :"Observação", :ALIQUOTA_ICMS,
   :USUARIO_FECHAMENTO, :DATA_FECHAMENTO, :REDUCAO_ICMS, :VALOR_ICMS, :VALOR_FUNRURAL,
   :ALIQUOTA_FUNRURAL, :DATA_EMISSAO, :PORCENTAGEM_COMISSAO, :VALOR_COMISSAO,
   :"Quantidade Caminhão", :KM_FRETE, :VALOR_TOTAL_FRETE, :TOTAL_PAUTA, :CABECA,
   :"Observação Recebimento", :COMPRA_TRANSFERENCIA, :"Código Moeda", :"Tipo Frete",
   :"Código Transportadora", :TIPO_ABATE, :PARTICIPA_PROGRAMA_BONUS, :"Código Funcionário",
   :DESCONSIDERA_DESPESA_ACESSORIA, :RASTREADO, :ID_DESTINO_ABATE, :NUMERO_MONITORAMENTO_TAC,
   :ID_ORDEM_COMPRA_INTEGRACAO, :PESO_ORIGEM, :RENDIMENTO_NEGOCIADO, :RENDIMENTO_REAL,
   :QUEBRA_PESO_VIAGEM_CB, :QUEBRA_SOBRA_CB, :PREJUIZO_LUCRO_LOTE, :OBSERVACAO_TRANSPORTE,
   :AUMENTO_DIMINUICAO_CUSTO, :ID_ENTIDADE_RESPONSAVEL_ABATE, :PRIORIDADE_SOLICITACAO,
   :ID_PRECO_ORIGINACAO, :JUSTIFICATIVA_ACIMA_TABELA, :"Situação", :ID_PROPRIEDADE_RURAL_RECEB,
   :NUMERO_MONIT_TAC_RECEB, :ID_ENTIDADE_PROPRIETARIO_RECEB, :NEGOCIACAO_MERCADO_FUTURO,
   :SITUACAO_NEGOCIACAO_M_FUTURO, :DATA_APROVACAO, :USUARIO_APROVACAO, :ID_LINHA_PRODUCAO)
)sql";

// Removes the order row alone, by the number it was read with. Rows elsewhere that refer to the
// order are not touched by this statement, so whatever must go first has to be handled in
// MainTableBeforeDelete.
const char* const kSqlExcluiOrdem = R"sql(
DELETE FROM VORTA_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :"OLD_Número Ordem Compra"
)sql";

// The slaughter lines the user may work with: the session company's first.
const char* const kSqlEmpresa = R"sql(
SELECT /*PRG# 3356*/ L.ID_LINHA_PRODUCAO, L.CODIGO_EMPRESA, L.DESCRICAO,
       CASE WHEN L.CODIGO_EMPRESA = VORTA.PKG_VORTA.GET_EMPRESA THEN 1 ELSE 2 END CAMPO_ORDEM,
       L.PESAGEM_ITEM_RECEBIMENTO, L.UTILIZA_INTEG_API_CORVELLA
  FROM VORTA_PCP.LINHA_PRODUCAO L, VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = L.CODIGO_EMPRESA
   AND L.ATIVA = 1
   AND L.TIPO_PROCESSO = 'M'
   AND VORTA.PERMISSAO_EMPRESA(L.CODIGO_EMPRESA) = 1
 ORDER BY CAMPO_ORDEM, L.DESCRICAO
)sql";

// Read by company, not by line: two lines of one company share this row. The list's select joins
// the same table with an inner join on the company, so a company without a row here gets no orders
// at all in the planner.
const char* const kSqlParametros = R"sql(
SELECT /*PRG# 3356*/ FILTRA_ORDEM_FECHADA, APROVACAO_ORDEM_COMPRA, BLOQ_NEGOCIACAO_OC_APROVADA,
       IMPRIME_DESPESAS_ACESSORIAS_OC
  FROM VORTA_PEC.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// A second parameter table, also one company at a time. The unit code 'A' is turned into '@', the
// sign for the arroba, while another code passes unchanged and a null stays null. Only
// INFORMAR_GUIA_RECOLHIMENTO has its null read as 0; the other switches can arrive null, so code
// that tests them must allow for that.
const char* const kSqlParametroCompra = R"sql(
SELECT /*PRG# 3356*/ CODIGO_EMPRESA, CATEGORIA_ENTRADA_CT,
       DECODE(UNIDADE_COMPRA, 'A', '@', UNIDADE_COMPRA) UNIDADE_COMPRA,
       VISUALIZA_COMPRA_TRANSFERENCIA, UTILIZA_LIBERACAO_PRECO, PROGRAMA_BONUS,
       VALIDA_CADAST_AMBIENTAL_RURAL, INFORMAR_COMPRADOR_OC, CONTROLE_DESCONTO,
       CONTA_BANCARIA_FAVORECIDO, UTILIZA_FECHAMENTO_PREVISAO, UTILIZA_INTEGRACAO_NICEPLANET,
       NICEPLANET_CODIGO_UNIDADE, VISUALIZA_NEGOCIACAO_PESO_VIVO, VALIDAR_COTA_OC,
       VALIDAR_COTA_METODO, COTA_ABATE_DATA_DIGITACAO, APROVACAO_PRECO_ACIMA_WF,
       SEGMENTAR_ACERTO_VIVO_DESTINO, ACEITE_NEGOCIACAO_FUTURA, NEGOCIACAO_PESO_VIVO_LOTE,
       NVL(INFORMAR_GUIA_RECOLHIMENTO, 0) INFORMAR_GUIA_RECOLHIMENTO
  FROM VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Answers by the presence of a row: none means the user is not an approver of that company, and a
// null user finds none either. The stored name is trimmed because blanks around it would otherwise
// defeat the match. The company parameter is called EMPRESA here, not CODIGO_EMPRESA as in the two
// parameter queries, so setting it by the other name misses it.
const char* const kSqlPermissao = R"sql(
SELECT /*PRG# 3356*/ trim(P.USUARIO) USUARIO
  FROM VORTA_PEC.PERMISSAO_APROVACAO P
 WHERE P.CODIGO_EMPRESA = :EMPRESA
   AND TRIM(P.USUARIO) LIKE :USUARIO
)sql";

}  // namespace

// MainTable, UPD_MainTable, DS_MainTable and ToolBar1 are used below without being created here,
// so the base constructor must have run first. No open is called here; the searches start later,
// once a line and a base date are known.
TF_OrdemCompra::TF_OrdemCompra(TComponent* owner) : TF_EntryGrid5(owner) {
  Caption = "Ordens de Compra de Matéria Prima";
  Width = 1000;
  Height = 640;
  // Must come before MontaTela: the line combo takes DS_Empresa by pointer, and that pointer is
  // still null until the datasets are built.
  MontaDatasets();
  MontaTela();
  // The order detail and the settlement reach the list through its global,
  // also when it was created hidden to open one order.
  F_OrdemCompra = this;
}

// Impressao is only declared in the header, and this source never sees its body. The destructor
// still compiles because impressao_ uses LiberaImpressao as its deleter, whose body is defined
// where the struct is complete; with the default deleter this would not build here.
TF_OrdemCompra::~TF_OrdemCompra() {
  // Clears the global only while it still names this list. If list A is created, then list B, the
  // global names B; destroying A must leave it alone, or those who reach B through it would find
  // null.
  if (F_OrdemCompra == this) F_OrdemCompra = nullptr;
}

// Gives MainTable its statements, the types of its computed columns and its events, then creates
// the supporting queries. All of this has to be in place before the first open, because the types
// and the BeforeOpen hook shape that open.
void TF_OrdemCompra::MontaDatasets() {
  // The full text holds every criterion block at once, between its (I) and (F) marks. Those marks
  // are what MainTableBeforeOpen works on, so they must survive any edit of the statement.
  MainTable->SQL.SetText(kSqlOrdens);
  // The select is a join with computed columns and cannot be written back as it stands, so the
  // update object supplies plain statements on ORDEM_COMPRA_GADO for a changed, a new and a
  // deleted row.
  UPD_MainTable->ModifySQL.SetText(kSqlAlteraOrdem);
  UPD_MainTable->InsertSQL.SetText(kSqlInsereOrdem);
  UPD_MainTable->DeleteSQL.SetText(kSqlExcluiOrdem);
  // Computed columns whose type the engine cannot tell from a table.
  for (const char* c : {"Distância Total", "Total Km", "CAMPO_RESOURCE", "Distância Terra",
                        "Distância Asfalto", "Valor Total", "Viagens"})
    MainTable->SetFieldType(c, ftFloat);
  // Twenty is ample for these: the description is cut to 10 characters in the select, and the
  // schedule state is a single letter, 'F' when the line's day is closed and 'P' otherwise,
  // including when the day has no schedule row.
  for (const char* c : {"Descrição Situação", "SITUACAO_ESCALA_OC", "STATUS_MONITORAMENTO"})
    MainTable->SetFieldType(c, ftString, 20);
  // The planner's item text, with its markup. At its fullest it runs to roughly 300 characters,
  // because the names are cut: SUBSTR to 25 counts the 'Pec: ' or 'Ass: ' prefix, leaving 20 for
  // the name itself. The future-market block is null for other orders, and joining a null in
  // Oracle adds nothing, so the rest of the text remains. Lengthening the text or the cuts means
  // checking this size.
  MainTable->SetFieldType("NUMERO_DESCRICAO_OC", ftString, 1000);
  // The property's own CNPJ wins over the owner's document. Otherwise up to 11 digits are taken as
  // a CPF and padded on the left, so a stored 1234567890 that lost its leading zero reads
  // 012.345.678-90. A formatted CPF takes 14 characters and a formatted CNPJ 18, both within 20.
  MainTable->SetFieldType("CPF_CNPJ", ftString, 20);
  // The longest text is 'Contribuinte Individual', 23 characters. 'Não Informado' covers both an
  // unfilled contribution and an owner with no rancher row, since that join is an outer one.
  MainTable->SetFieldType("PREVIDENCIA", ftString, 30);
  // Today's date written out in words, not the order's issue date, which is DATA_EMISSAO. The
  // months are spelled in the select itself, so month 02 reads 'Fevereiro' whatever the session's
  // language.
  MainTable->SetFieldType("Emissão", ftString, 40);
  // An answered negotiation reads like 'Recusada - ' plus day and time, 11 + 16 = 27 characters.
  // Everything else reads 'Pendente', even an order with no future-market negotiation, so
  // NEGOCIACAO_MERCADO_FUTURO has to be looked at before this text means anything.
  MainTable->SetFieldType("DESCR_SIT_NEGOCIACAO_M_FUTURO", ftString, 40);
  // Without this hook the statement would run with all its criteria together: an order would need
  // its purchase, slaughter, closing and issue dates all inside the period, and the rest would
  // vanish from the planner.
  MainTable->BeforeOpen = [this](TDataSet& ds) { MainTableBeforeOpen(ds); };
  // The lambdas call through `this`, so a derived list that overrides one of these virtual
  // handlers gets its own version run without hooking the event again.
  MainTable->BeforePost = [this](TDataSet& ds) { MainTableBeforePost(ds); };
  MainTable->BeforeDelete = [this](TDataSet& ds) { MainTableBeforeDelete(ds); };
  MainTable->AfterInsert = [this](TDataSet& ds) { MainTableAfterInsert(ds); };
  MainTable->AfterScroll = [this](TDataSet& ds) { MainTableAfterScroll(ds); };

  // Sorted with the session company's lines first, so the row the query stands on after opening
  // belongs to that company whenever the user has an active line there. The current row matters
  // beyond the combo: the selected company and line are read from it.
  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresa);
  DS_Empresa = make<TDataSource>(this, "DS_Empresa");
  DS_Empresa->SetDataSet(Q_Empresa);
  // This query and the next take the company as a parameter, so their rows are those of the line
  // that was selected when they were opened. After a change to a line of another company they are
  // stale until opened again.
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);
  Q_Parametro_Compra = QueryDaTela(this, "Q_Parametro_Compra", kSqlParametroCompra);
  // Attached to the open rather than run once, so the forecast button is decided again each time
  // another company's parameters are read.
  Q_Parametro_Compra->AfterOpen = [this](TDataSet& ds) { Q_Parametro_CompraAfterOpen(ds); };
  Q_Permissao = QueryDaTela(this, "Q_Permissao", kSqlPermissao);
}

// Relies on the datasets and on the base's tool bar. Controls are created top to bottom: tool bar
// buttons, filter strip, planner, status panel. The planner takes the room left between the two
// panels.
void TF_OrdemCompra::MontaTela() {
  // The list's own buttons after the base's, before "&Sair". The forecast
  // button follows the purchase parameters.
  b_enviar = BotaoToolBar(this, ToolBar1, "b_enviar", "&Enviar", "Enviar ordem de compra");
  btnReprogramar = BotaoToolBar(this, ToolBar1, "btnReprogramar", "&Reprogramar",
                                "Reprogramar ordem de compra para outra data de abate");
  btnFecharPrevisao = BotaoToolBar(this, ToolBar1, "btnFecharPrevisao", "&Fechar Previsão Abate",
                                   "Fechar previsão de Escala de Abate por linha");
  // Starts hidden so that it does not appear before the company's parameters are known;
  // Q_Parametro_CompraAfterOpen settles it from there.
  btnFecharPrevisao->SetVisible(false);
  btnReprogramar->OnClick = [this](TObject* s) { btnReprogramarClick(s); };
  btnFecharPrevisao->OnClick = [this](TObject* s) { btnFecharPrevisaoClick(s); };
  // An inherited button, like B_Print below: neither is created here, only made visible and
  // pointed at this list's own handlers.
  B_Pesquisa_Principal->SetVisible(true);
  B_Pesquisa_Principal->OnClick = [this](TObject* s) { B_Pesquisa_PrincipalClick(s); };
  b_enviar->OnClick = [this](TObject* s) { b_enviarClick(s); };
  B_Print->SetVisible(true);
  B_Print->OnClick = [this](TObject* s) { B_PrintClick(s); };
  Imprime1->Visible = false;
  // Needs an explicit hook because B_NovoClick is not an override, whereas the search, change and
  // delete clicks override methods of the base and are not attached here.
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };

  Panel1 = Painel(this, "Panel1", this, alTop);
  Label1 = Rotulo(this, "Label1", Panel1, "Linha Produção");
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", Panel1);
  DBLookupComboBox1->ListSource = DS_Empresa;
  // The key is the line, not the company, because one company may have several lines in the list.
  // Picking another line can therefore change the company as well.
  DBLookupComboBox1->KeyField = "ID_LINHA_PRODUCAO";
  DBLookupComboBox1->ListField = "DESCRICAO";
  DBLookupComboBox1->OnCloseUp = [this](TObject* s) { DBLookupComboBox1CloseUp(s); };
  Label2 = Rotulo(this, "Label2", Panel1, "Data Base");
  cxDatePeriodo = make<TcxDateEdit>(this, "cxDatePeriodo", Panel1);

  DBPeriodSource1 = make<TDBPeriodSource>(this, "DBPeriodSource1");
  DBPeriodSource1->DataSource = DS_MainTable;
  // Start and end are the same field, so an order fills exactly one day column. Moving an order to
  // another column thus amounts to changing its slaughter day.
  DBPeriodSource1->StartTimeField = "Data Abate";
  DBPeriodSource1->EndTimeField = "Data Abate";
  // Ties each planner item to its order row; the select returns one row per order, so the key is
  // unique within the list.
  DBPeriodSource1->KeyField = "Número Ordem Compra";
  // The item's place within its day, counted from 0 in order-number order. Orders 501, 507 and 512
  // on one day get 0, 1 and 2; if a filter leaves out 507, then 512 gets 1. The numbering starts
  // again on each day, which keeps two orders of a day from claiming the same place.
  DBPeriodSource1->ResourceField = "CAMPO_RESOURCE";
  DBPeriodSource1->NotesField = "NUMERO_DESCRICAO_OC";
  DBPeriodSource1->OnFieldsToItem = [this](TObject* s, const TPlannerFields& f, TPlannerItem& i) {
    DBPeriodSource1FieldsToItem(s, f, i);
  };
  DBPlanner2 = make<TDBPlanner>(this, "DBPlanner2", this);
  DBPlanner2->Align = alClient;
  DBPlanner2->ItemSource = DBPeriodSource1;
  // The names go from Sunday to Saturday and are matched by position, so a translation must keep
  // this order.
  DBPlanner2->DayNames = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
  DBPlanner2->OnItemDblClick = [this](TObject* s, TPlannerItem& i) {
    DBPlanner2ItemDblClick(s, i);
  };
  // The arguments run origin first, then destination: day and position left, day and position
  // reached. Both are whole pairs, so swapping them would still compile and turn the move around.
  DBPlanner2->OnItemMove = [this](TObject* s, TPlannerItem& i, TDateTime de, int pd, TDateTime para,
                                  int pp) { DBPlanner2ItemMove(s, i, de, pd, para, pp); };

  // The status buttons (Situacoes.cpp) follow the current order.
  Panel2 = Painel(this, "Panel2", this, alBottom);
  // The four buttons act on MainTable's current order. Their captions name the forward step, while
  // the same button also undoes it, which AtivaBotoes tells the user through the hint.
  SpeedButton1 = Botao(this, "SpeedButton1", Panel2, "&Fechar");
  SpeedButton2 = Botao(this, "SpeedButton2", Panel2, "&Cancelar");
  SpeedButton3 = Botao(this, "SpeedButton3", Panel2, "C&alcular");
  SpeedButton4 = Botao(this, "SpeedButton4", Panel2, "A&provar");
  // Disabled from the start because no order is current yet; AtivaBotoes enables those that fit
  // the order's situation.
  for (TSpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
    b->SetEnabled(false);
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  // Rotulo holds the address of the class's label pointer, not the pointer itself, which is still
  // null at this time. That lets the loop store each new label in its member.
  struct Legenda {
    TLabel** Rotulo;
    const char* Nome;
    const char* Texto;
    TColor Cor;
  };
  // Each entry is copied into the loop, but the copy keeps the same address, so the assignment
  // still reaches the class member. Only the legend's labels are coloured here; planner items get
  // their look elsewhere, so a colour changed in this table does not change theirs. A new
  // situation needs an entry here and a label member in the class.
  for (Legenda l : {Legenda{&lblPendentes, "lblPendentes", "Pendentes", clBlack},
                    Legenda{&lblFechadas, "lblFechadas", "Fechadas", clRed},
                    Legenda{&lblAprovadas, "lblAprovadas", "Aprovadas", clBlue},
                    Legenda{&lblRecebidas, "lblRecebidas", "Recebidas", clGreen},
                    Legenda{&lblCalculadas, "lblCalculadas", "Calculadas", clPurple},
                    Legenda{&lblCanceladas, "lblCanceladas", "Canceladas", clFuchsia}}) {
    *l.Rotulo = Rotulo(this, l.Nome, Panel2, l.Texto);
    (*l.Rotulo)->Font.Color = l.Cor;
  }
}

}  // namespace vorta
