// The receivable title list: its query with the criterion blocks every
// search switches, the statements that store a title, the company list, the
// search panel and the banded grid, and the detail it creates.
#include "finance/receivables/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasMarcas.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/db/Fields.h"
#include "platform/ui/Menus.h"

namespace vorta {

TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo = nullptr;

namespace {

// The titles with their names and the amounts the package computes. Each
// search block stands on one line of its own whose "==" the chosen
// operator replaces; the parameters are echoed as P_ columns so that each
// exists while its block is a comment. The local company, commitment and
// species are joined optionally: the titles the invoicing writes carry
// none of them.
constexpr const char* kSqlTituloReceber = R"sql(
SELECT /*PRG #4049*/ 0 "check", T.SEQUENCIAL_TITULO_RECEBER CHAVE, T.*,
       EMI.RAZAO_SOCIAL EMITENTE, ES.CODIGO_ESPECIE CODIGO_ESPECIE_TITULO,
       ES.DESCRICAO DESCRICAO_ESPECIE_TITULO,
       SUBSTR(NVL(CL.RAZAO_SOCIAL, E.DESCRICAO), 1, 40) DESCRICAO_TITULO,
       SUBSTR(NVL(CL.RAZAO_SOCIAL, E.DESCRICAO), 1, 40) FAVORECIDO,
       CL.NOME_FANTAZIA NOME_FANTASIA_CLIENTE, CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
       CL.ID_ENTIDADE, CL.CGC CLIENTE_CNPJ, CID.DESCRICAO CIDADE_CLIENTE,
       R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, E.DESCRICAO DESCRICAO_EMPENHO,
       OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,
       EL.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM, EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       EM.CGC EMPRESA_CNPJ, EM.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL, EM.ENDERECO EMPRESA_ENDERECO,
       EM.CEP EMPRESA_CEP, EM.UF EMPRESA_UF, EM.CIDADE EMPRESA_CIDADE,
       NVL(T.VALOR, 0) - NVL(T.VALOR_RECEBIDO, 0) VALOR_LIQUIDO,
       EC.TIPO TIPO_COBRANCA, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
       I.DESCRICAO DESCRICAO_INDICE, I.MASCARA, I.CIFRA,
       (SELECT IN2.CIFRA FROM VORTA.CONFIG_VORTA C2, VORTA_FIN.INDICE IN2
         WHERE IN2.CODIGO_INDICE = C2.MOEDA_NACIONAL) CIFRA_MOEDA_NACIONAL,
       TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(VORTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE), 'FM9990D00000') COTACAO_DIA,
       TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY') || ' - ' || TO_CHAR(VORTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO), 'FM9990D00000') COTACAO_EMISSAO,
       DECODE(VORTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE), 0, VORTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE - 1),
              VORTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)) COTACAO_HOJE,
       DECODE(T.ORIGEM, 'F', NVL(T.VALOR_CAMBIO_FATURAMENTO, VORTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO)),
              VORTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO)) VALOR_CAMBIO,
       CASE WHEN NVL(T.VALOR_LUCRO_PERDA, 0) <> 0 AND NVL(T.CODIGO_INDICE_LUCRO_PERDA, -1) <> NVL(T.CODIGO_INDICE, -1)
            THEN VORTA_FIN.VALOR_TITULO_LUCRO_PERDA(T.SEQUENCIAL_TITULO_RECEBER, NVL(TRUNC(T.DATA_BAIXA), :HOJE))
            WHEN T.CODIGO_INDICE <> (SELECT C3.MOEDA_NACIONAL FROM VORTA.CONFIG_VORTA C3)
            THEN T.VALOR * DECODE(T.ORIGEM, 'F', NVL(T.VALOR_CAMBIO_FATURAMENTO, VORTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO)),
                                  VORTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO))
            ELSE T.VALOR END VALOR_CONVERTIDO,
       CASE WHEN NVL(T.VALOR_LUCRO_PERDA, 0) <> 0 AND NVL(T.CODIGO_INDICE_LUCRO_PERDA, -1) <> NVL(T.CODIGO_INDICE, -1)
            THEN VORTA_FIN.VALOR_TITULO_LUCRO_PERDA(T.SEQUENCIAL_TITULO_RECEBER, NVL(TRUNC(T.DATA_BAIXA), :HOJE))
            ELSE T.VALOR END VALOR_TOTAL_CONVERTIDO,
       VORTA_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_CANCELADO,
       CASE WHEN T.CODIGO_INDICE NOT IN (SELECT NVL(C4.MOEDA_NACIONAL, -1) FROM VORTA.CONFIG_VORTA C4
                                          UNION ALL SELECT NVL(C4.MOEDA_ESTRANGEIRA1, -1) FROM VORTA.CONFIG_VORTA C4
                                          UNION ALL SELECT NVL(C4.MOEDA_ESTRANGEIRA2, -1) FROM VORTA.CONFIG_VORTA C4)
            THEN ROUND(T.VALOR - VORTA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE, T.CODIGO_INDICE), 2)
                 * VORTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)
            ELSE VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) END VALOR_ATUALIZADO,
       CASE WHEN T.CODIGO_INDICE NOT IN (SELECT NVL(C4.MOEDA_NACIONAL, -1) FROM VORTA.CONFIG_VORTA C4
                                          UNION ALL SELECT NVL(C4.MOEDA_ESTRANGEIRA1, -1) FROM VORTA.CONFIG_VORTA C4
                                          UNION ALL SELECT NVL(C4.MOEDA_ESTRANGEIRA2, -1) FROM VORTA.CONFIG_VORTA C4)
            THEN ROUND(T.VALOR - VORTA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE, T.CODIGO_INDICE), 2)
                 * VORTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)
            ELSE VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) END VALOR_ABERTO,
       CASE WHEN T.CODIGO_INDICE NOT IN (SELECT NVL(C4.MOEDA_NACIONAL, -1) FROM VORTA.CONFIG_VORTA C4
                                          UNION ALL SELECT NVL(C4.MOEDA_ESTRANGEIRA1, -1) FROM VORTA.CONFIG_VORTA C4
                                          UNION ALL SELECT NVL(C4.MOEDA_ESTRANGEIRA2, -1) FROM VORTA.CONFIG_VORTA C4)
            THEN T.VALOR - ROUND(VORTA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE, T.CODIGO_INDICE), 2)
            ELSE VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER)
                 / NVL(NULLIF(VORTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, NVL(T.DATA_EMISSAO, :HOJE)), 0), 1) END VALOR_ATUALIZADO_DOLAR,
       CASE WHEN T.CODIGO_INDICE NOT IN (SELECT NVL(C4.MOEDA_NACIONAL, -1) FROM VORTA.CONFIG_VORTA C4
                                          UNION ALL SELECT NVL(C4.MOEDA_ESTRANGEIRA1, -1) FROM VORTA.CONFIG_VORTA C4
                                          UNION ALL SELECT NVL(C4.MOEDA_ESTRANGEIRA2, -1) FROM VORTA.CONFIG_VORTA C4)
            THEN T.VALOR - ROUND(VORTA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE, T.CODIGO_INDICE), 2)
            ELSE VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)
                 / NVL(NULLIF(VORTA_FIN.VALOR_INDICE(T.CODIGO_INDICE, NVL(T.DATA_EMISSAO, :HOJE)), 0), 1) END VALOR_ABERTO_DOLAR,
       VORTA_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, SYSDATE, T.CODIGO_INDICE) VALOR_RECEBIDO_GRID,
       CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE, CCR.NUMERO_CONTA NUMERO_CONTA_CORRES,
       CCR.NOME NOME_CONTA_CORRES, B.NOME NOME_BANCO, BC.NOME NOME_BANCO_CORRESPONDENTE,
       NS.NOTA_SAIDA, NS.ESPECIE ESPECIE_NOTA, NS.SERIE SERIE_NOTA,
       (SELECT MAX(INV.NUMERO_INVOICE) FROM VORTA_VEN.CONTAINER CT, VORTA_VEN.INVOICE INV
         WHERE CT.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO AND INV.ID_INVOICE = CT.ID_INVOICE) NUMERO_INVOICE,
       (SELECT MAX(INV.ID_ORDEM_VENDA) FROM VORTA_VEN.CONTAINER CT, VORTA_VEN.INVOICE INV
         WHERE CT.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO AND INV.ID_INVOICE = CT.ID_INVOICE) NUMERO_ORDEM_VENDA,
       DECODE(T.SITUACAO_APROVACAO, 'P', 'Pendente', 'N', 'Aguardando Aprovação', 'R', 'Reprovado', 'Aprovado') DESCRICAO_SITUACAO_APROVACAO,
       NVL(T.SITUACAO_APROVACAO, 'A') SITUACAO_APROVA,
       DECODE(T.SITUACAO_APROVACAO, NULL, T.DATA_CRIACAO, 'P', NULL, T.DATA_APROVACAO) DATA_APROVA,
       DECODE(T.SITUACAO_APROVACAO, NULL, T.USUARIO_CRIACAO, 'P', NULL, T.USUARIO_APROVACAO) USUARIO_APROVA,
       NVL(T.RETORNADO_CARTEIRA_COBRANCA, 0) RETORNADO_CARTEIRA_COBRANC,
       CASE WHEN NOT EXISTS (SELECT 1 FROM VORTA_FIN.TITULO_RECEB_INCONSISTENCIA TI
                              WHERE TI.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
             AND EXISTS (SELECT 1 FROM VORTA_FIN.TITULO_RECEBER_BOLETO TB
                          WHERE TB.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
            THEN 'Sim' ELSE 'Não' END GERADO,
       (SELECT COUNT(*) FROM VORTA_FIN.TITULO_RECEB_INCONSISTENCIA TI
         WHERE TI.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) QTDE_INCONSISTENCIAS,
       (SELECT COUNT(*) FROM VORTA_FIN.TITULO_RECEBER_BOLETO TB
         WHERE TB.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) QTDE_BOLETOS,
       :ABERTO P_ABERTO, :LIQUIDADO P_LIQUIDADO, :VENCIDO P_VENCIDO, :CHAVE P_CHAVE, :EMPRESA P_EMPRESA,
       :USUARIO P_USUARIO, :HOJE P_HOJE, :NUMERO_TITULO P_NUMERO_TITULO, :CODIGO_ESPECIE P_CODIGO_ESPECIE,
       :NUMERO_TITULO_BANCO P_NUMERO_TITULO_BANCO, :FAVORECIDO P_FAVORECIDO, :NOME_FANTAZIA P_NOME_FANTAZIA,
       :AGENTE P_AGENTE, :EMPENHO P_EMPENHO, :NUMERO_INVOICE P_NUMERO_INVOICE, :nota_saida P_NOTA_SAIDA,
       :VALOR P_VALOR, :BORDERO P_BORDERO, :CODIGO_CLIENTE P_CODIGO_CLIENTE,
       :DATA_EMISSAO P_DATA_EMISSAO, :DATA_VENCIMENTO P_DATA_VENCIMENTO,
       :DATA_VENCIMENTO_ORIGINAL P_DATA_VENCIMENTO_ORIGINAL, :DATA_BAIXA P_DATA_BAIXA,
       :NUMERO_ORDEM_VENDA P_NUMERO_ORDEM_VENDA
  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIS.EMPRESA EM, VORTA_FIS.EMPRESA EL, VORTA_GER.EMPENHO E,
       VORTA_FIN.ESPECIE_TITULO ES, VORTA_FIN.CLIENTE CL, VORTA_FIN.CLIENTE EMI, VORTA_FIN.CEP CEP,
       VORTA_FIN.CIDADE CID, VORTA_FIN.REPRESENTANTE R, VORTA_GER.OBJETO_CUSTO OC,
       VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_FIN.INDICE I, VORTA_FIN.CONTA_CORRENTE CC,
       VORTA_FIN.CONTA_CORRENTE CCR, VORTA_FIN.BANCO B, VORTA_FIN.BANCO BC,
       VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_MAT.NOTA_SAIDA NS
 WHERE EM.CODIGO_EMPRESA = T.CODIGO_EMPRESA
   AND EL.CODIGO_EMPRESA (+) = T.CODIGO_EMPRESA_LOCAL
   AND E.CODIGO_EMPENHO (+) = T.CODIGO_EMPENHO
   AND ES.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO
   AND CL.CODIGO_CLIENTE (+) = T.CODIGO_CLIENTE
   AND EMI.CODIGO_CLIENTE (+) = T.CODIGO_CLIENTE_EMITENTE
   AND CEP.CEP (+) = CL.CEP
   AND CID.CODIGO (+) = CEP.CODIGO_CIDADE
   AND R.CODIGO_REPRESENTANTE (+) = T.CODIGO_REPRESENTANTE
   AND OC.CODIGO_OBJETO_CUSTO (+) = T.CODIGO_OBJETO_CUSTO
   AND EC.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA
   AND I.CODIGO_INDICE (+) = T.CODIGO_INDICE
   AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = T.SEQUENCIAL_CONTA_CORRENTE
   AND CCR.SEQUENCIAL_CONTA_CORRENTE (+) = T.SEQ_CONTA_CORRESPONDENTE
   AND B.CODIGO_BANCO (+) = T.CODIGO_BANCO
   AND BC.CODIGO_BANCO (+) = T.BANCO_CORRESPONDENTE
   AND RT.SEQUENCIAL_TITULO_RECEBER (+) = T.SEQUENCIAL_TITULO_RECEBER
   AND NS.SEQUENCIAL_NOTA_SAIDA (+) = RT.SEQUENCIAL_NOTA_SAIDA
   AND T.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM VORTA.EMPRESAS_PERMITIDAS P)
   /*CRITERIO-00(I)*/ AND T.NUMERO_TITULO == :NUMERO_TITULO /*CRITERIO-00(F)*/
   /*CRITERIO-01(I)*/ AND T.SEQUENCIAL_TITULO_RECEBER == :CHAVE /*CRITERIO-01(F)*/
   /*CRITERIO-02(I)*/ AND T.CODIGO_ESPECIE == :CODIGO_ESPECIE /*CRITERIO-02(F)*/
   /*CRITERIO-03(I)*/ AND T.NUMERO_TITULO_BANCO == :NUMERO_TITULO_BANCO /*CRITERIO-03(F)*/
   /*CRITERIO-04(I)*/ AND CL.RAZAO_SOCIAL == :FAVORECIDO /*CRITERIO-04(F)*/
   /*CRITERIO-05(I)*/ AND CL.NOME_FANTAZIA == :NOME_FANTAZIA /*CRITERIO-05(F)*/
   /*CRITERIO-06(I)*/ AND NS.NOTA_SAIDA == :nota_saida /*CRITERIO-06(F)*/
   /*CRITERIO-07(I)*/ AND T.DATA_EMISSAO == :DATA_EMISSAO /*CRITERIO-07(F)*/
   /*CRITERIO-08(I)*/ AND T.DATA_VENCIMENTO == :DATA_VENCIMENTO /*CRITERIO-08(F)*/
   /*CRITERIO-09(I)*/ AND T.DATA_VENCIMENTO_ORIGINAL == :DATA_VENCIMENTO_ORIGINAL /*CRITERIO-09(F)*/
   /*CRITERIO-10(I)*/ AND TRUNC(T.DATA_BAIXA) == :DATA_BAIXA /*CRITERIO-10(F)*/
   /*CRITERIO-11(I)*/ AND T.VALOR == :VALOR /*CRITERIO-11(F)*/
   /*CRITERIO-12(I)*/ AND R.RAZAO_SOCIAL == :AGENTE /*CRITERIO-12(F)*/
   /*CRITERIO-13(I)*/ AND E.DESCRICAO == :EMPENHO /*CRITERIO-13(F)*/
   /*CRITERIO-14(I)*/ AND T.SEQUENCIAL_BORDERO == :BORDERO /*CRITERIO-14(F)*/
   /*CRITERIO-15(I)*/ AND TO_CHAR(T.CODIGO_CLIENTE) == :CODIGO_CLIENTE /*CRITERIO-15(F)*/
   /*CRITERIO-16(I)*/ AND (SELECT MAX(INV.NUMERO_INVOICE) FROM VORTA_VEN.CONTAINER CT, VORTA_VEN.INVOICE INV WHERE CT.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO AND INV.ID_INVOICE = CT.ID_INVOICE) == :NUMERO_INVOICE /*CRITERIO-16(F)*/
   /*CRITERIO-17(I)*/ AND (SELECT MAX(INV.ID_ORDEM_VENDA) FROM VORTA_VEN.CONTAINER CT, VORTA_VEN.INVOICE INV WHERE CT.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO AND INV.ID_INVOICE = CT.ID_INVOICE) == :NUMERO_ORDEM_VENDA /*CRITERIO-17(F)*/
   /*CRITERIO-A(I)*/ AND T.DATA_BAIXA IS NULL /*CRITERIO-A(F)*/
   /*CRITERIO-B(I)*/ AND T.DATA_VENCIMENTO >= :HOJE /*CRITERIO-B(F)*/
   /*CRITERIO-C(I)*/ AND T.DATA_VENCIMENTO < :HOJE /*CRITERIO-C(F)*/
   /*CRITERIO-D(I)*/ AND T.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY') /*CRITERIO-D(F)*/
   /*CRITERIO-U(I)*/ AND T.USUARIO_CRIACAO = :USUARIO /*CRITERIO-U(F)*/
   /*CRITERIO-E(I)*/ AND T.CODIGO_EMPRESA = :EMPRESA /*CRITERIO-E(F)*/
   /*CRITERIO-F(I)*/ AND (T.DATA_VENCIMENTO >= :HOJE OR T.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY')) /*CRITERIO-F(F)*/
)sql";

// Every column of the title but the approval and creation stamps, which are
// the database's (USER and SYSDATE), and RETORNADO_CARTEIRA_COBRANCA.
constexpr const char* kSqlInsereTitulo = R"sql(
INSERT /*PRG #4049*/ INTO VORTA_FIN.TITULO_RECEBER
  (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE,
   CODIGO_CLIENTE_EMITENTE, CODIGO_REPRESENTANTE, CODIGO_REPRESENTANTE_BAIXA, CODIGO_EMPENHO,
   CODIGO_OBJETO_CUSTO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, ID_ESPECIE_COBRANCA, CODIGO_INDICE,
   DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, MULTA, MORA_DIARIA, DESCONTO,
   DATA_DESCONTO, ABATIMENTO, DESPESAS, DATA_BAIXA, VALOR_RECEBIDO, CODIGO_TIPO_BAIXA, USUARIO_BAIXA,
   ORIGEM, MANUAL, NUMERO_TITULO_BANCO, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE,
   SEQ_CONTA_CORRESPONDENTE, BANCO_CORRESPONDENTE, SEQUENCIAL_BORDERO, SEQUENCIAL_COBRANCA,
   NUMERO_COBRANCA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_ROMANEIO, ID_CONTRATO,
   SEQUENCIAL_AD, SEQUENCIAL_TITULO_ANTERIOR, USUARIO_REABERTURA, DATA_REABERTURA, COMISSAO,
   DATA_COMISSAO, TERMO_RESPONSABILIDADE, JUSTIFICATIVA, OBSERVACAO, NUMERO_RECNO_DATAFLEX,
   DATA_LUCRO_PERDA, CODIGO_INDICE_LUCRO_PERDA, VALOR_LUCRO_PERDA, DATA_FECHAMENTO_CAMBIO,
   VALOR_FECHAMENTO_CAMBIO, VALOR_CAMBIO_FATURAMENTO, USUARIO_CRIACAO, DATA_CRIACAO)
VALUES
  (:CHAVE, :NUMERO_TITULO, :CODIGO_EMPRESA, :CODIGO_EMPRESA_LOCAL, :CODIGO_CLIENTE,
   :CODIGO_CLIENTE_EMITENTE, :CODIGO_REPRESENTANTE, :CODIGO_REPRESENTANTE_BAIXA, :CODIGO_EMPENHO,
   :CODIGO_OBJETO_CUSTO, :SEQUENCIAL_ESPECIE_TITULO, :CODIGO_ESPECIE, :ID_ESPECIE_COBRANCA, :CODIGO_INDICE,
   TRUNC(:DATA_EMISSAO), TRUNC(:DATA_VENCIMENTO_ORIGINAL), TRUNC(:DATA_VENCIMENTO), NVL(:VALOR, 0),
   NVL(:MULTA, 0), NVL(:MORA_DIARIA, 0), NVL(:DESCONTO, 0), TRUNC(:DATA_DESCONTO), NVL(:ABATIMENTO, 0),
   NVL(:DESPESAS, 0), :DATA_BAIXA, NVL(:VALOR_RECEBIDO, 0), :CODIGO_TIPO_BAIXA, :USUARIO_BAIXA,
   :ORIGEM, DECODE(:ORIGEM, 'D', 1, 0), :NUMERO_TITULO_BANCO, :CODIGO_BANCO, :SEQUENCIAL_CONTA_CORRENTE,
   :SEQ_CONTA_CORRESPONDENTE, :BANCO_CORRESPONDENTE, :SEQUENCIAL_BORDERO, :SEQUENCIAL_COBRANCA,
   NVL(:NUMERO_COBRANCA, 0), :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_TRANSPORTADORA, :SEQUENCIAL_ROMANEIO,
   :ID_CONTRATO, :SEQUENCIAL_AD, :SEQUENCIAL_TITULO_ANTERIOR, :USUARIO_REABERTURA, :DATA_REABERTURA,
   NVL(:COMISSAO, 0), :DATA_COMISSAO, NVL(:TERMO_RESPONSABILIDADE, 0), :JUSTIFICATIVA, :OBSERVACAO,
   :NUMERO_RECNO_DATAFLEX, TRUNC(:DATA_LUCRO_PERDA), :CODIGO_INDICE_LUCRO_PERDA, NVL(:VALOR_LUCRO_PERDA, 0),
   TRUNC(:DATA_FECHAMENTO_CAMBIO), NVL(:VALOR_FECHAMENTO_CAMBIO, 0), :VALOR_CAMBIO_FATURAMENTO, USER, SYSDATE)
)sql";

// The same columns less the rebate, settlement date, contract, shipment and
// the manual flag, by the original key.
constexpr const char* kSqlAlteraTitulo = R"sql(
UPDATE /*PRG #4049*/ VORTA_FIN.TITULO_RECEBER
   SET NUMERO_TITULO = :NUMERO_TITULO, CODIGO_EMPRESA = :CODIGO_EMPRESA,
       CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE = :CODIGO_CLIENTE,
       CODIGO_CLIENTE_EMITENTE = :CODIGO_CLIENTE_EMITENTE, CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE,
       CODIGO_REPRESENTANTE_BAIXA = :CODIGO_REPRESENTANTE_BAIXA, CODIGO_EMPENHO = :CODIGO_EMPENHO,
       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO,
       CODIGO_ESPECIE = :CODIGO_ESPECIE, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,
       CODIGO_INDICE = :CODIGO_INDICE, DATA_EMISSAO = TRUNC(:DATA_EMISSAO),
       DATA_VENCIMENTO_ORIGINAL = TRUNC(:DATA_VENCIMENTO_ORIGINAL), DATA_VENCIMENTO = TRUNC(:DATA_VENCIMENTO),
       VALOR = NVL(:VALOR, 0), MULTA = NVL(:MULTA, 0), MORA_DIARIA = NVL(:MORA_DIARIA, 0),
       DESCONTO = NVL(:DESCONTO, 0), DATA_DESCONTO = TRUNC(:DATA_DESCONTO), DESPESAS = NVL(:DESPESAS, 0),
       VALOR_RECEBIDO = NVL(:VALOR_RECEBIDO, 0), CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA,
       USUARIO_BAIXA = :USUARIO_BAIXA, ORIGEM = :ORIGEM, NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO,
       CODIGO_BANCO = :CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE,
       SEQ_CONTA_CORRESPONDENTE = :SEQ_CONTA_CORRESPONDENTE, BANCO_CORRESPONDENTE = :BANCO_CORRESPONDENTE,
       SEQUENCIAL_BORDERO = :SEQUENCIAL_BORDERO, SEQUENCIAL_COBRANCA = :SEQUENCIAL_COBRANCA,
       NUMERO_COBRANCA = NVL(:NUMERO_COBRANCA, 0), SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA,
       SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_AD = :SEQUENCIAL_AD,
       SEQUENCIAL_TITULO_ANTERIOR = :SEQUENCIAL_TITULO_ANTERIOR, USUARIO_REABERTURA = :USUARIO_REABERTURA,
       DATA_REABERTURA = :DATA_REABERTURA, COMISSAO = NVL(:COMISSAO, 0), DATA_COMISSAO = :DATA_COMISSAO,
       TERMO_RESPONSABILIDADE = NVL(:TERMO_RESPONSABILIDADE, 0), JUSTIFICATIVA = :JUSTIFICATIVA,
       OBSERVACAO = :OBSERVACAO, NUMERO_RECNO_DATAFLEX = :NUMERO_RECNO_DATAFLEX,
       DATA_LUCRO_PERDA = TRUNC(:DATA_LUCRO_PERDA), CODIGO_INDICE_LUCRO_PERDA = :CODIGO_INDICE_LUCRO_PERDA,
       VALOR_LUCRO_PERDA = NVL(:VALOR_LUCRO_PERDA, 0), DATA_FECHAMENTO_CAMBIO = TRUNC(:DATA_FECHAMENTO_CAMBIO),
       VALOR_FECHAMENTO_CAMBIO = NVL(:VALOR_FECHAMENTO_CAMBIO, 0),
       VALOR_CAMBIO_FATURAMENTO = :VALOR_CAMBIO_FATURAMENTO
 WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_CHAVE
)sql";

constexpr const char* kSqlExcluiTitulo = R"sql(
DELETE /*PRG #4049*/ FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_CHAVE
)sql";

}  // namespace

// The companies the user may see, "(NN) name", and the row 0 "<Todas>".
const char* const kSqlEmpresasTitulosReceber = R"sql(
SELECT /*PRG #4049*/ E.CODIGO_EMPRESA, '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL EMPRESA
  FROM VORTA_FIS.EMPRESA E
 WHERE VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
UNION ALL
SELECT 0 CODIGO_EMPRESA, '<Todas>' EMPRESA FROM DUAL
 ORDER BY 2
)sql";

const char* const kCamposPesquisaReceber[] = {"Numero Titulo",   "Chave",
                                              "Codigo Especie",  "Numero Titulo Banco",
                                              "Favorecido",      "Nome Fantasia Cliente",
                                              "Nota Saida",      "Data Emissao",
                                              "Data Vencimento", "Vencimento Original",
                                              "Data Baixa",      "Valor",
                                              "Agente",          "Conta Contabil - Empenho",
                                              "Borderô",         "Código Cliente",
                                              "Invoice",         "Ordem Venda"};

TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(TComponent* owner) : TF_EntryGrid2(owner) {
  Caption = "Títulos a Receber";
  CriaComponentes();
}

TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo() {
  if (F_Titulo_Receber_Novo == this) F_Titulo_Receber_Novo = nullptr;
}

void TF_Titulo_Receber_Novo::CriaComponentes() {
  Q_Titulo_Receber = QueryDaTela(this, "Q_Titulo_Receber", kSqlTituloReceber);
  Upd_Titulo_Receber = AtualizacaoDaQuery(this, "Upd_Titulo_Receber", Q_Titulo_Receber,
                                          {.InsertSQL = kSqlInsereTitulo,
                                           .ModifySQL = kSqlAlteraTitulo,
                                           .DeleteSQL = kSqlExcluiTitulo});
  DS_Titulo_Receber = FonteDe(this, "DS_Titulo_Receber", Q_Titulo_Receber);
  Q_Titulo_Receber->ParamByName("ABERTO").SetAsString("S");
  Q_Titulo_Receber->ParamByName("LIQUIDADO").SetAsString("S");
  Q_Titulo_Receber->ParamByName("VENCIDO").SetAsString("S");
  Q_Titulo_Receber->ParamByName("CHAVE").SetValue(Variant(0));
  Q_Titulo_Receber->ParamByName("EMPRESA").SetValue(Variant(43));
  Q_Titulo_Receber->BeforeOpen = [this](TDataSet& d) { Q_Titulo_ReceberBeforeOpen(d); };
  Q_Titulo_Receber->AfterOpen = [this](TDataSet& d) { Q_Titulo_ReceberAfterOpen(d); };
  Q_Titulo_Receber->AfterInsert = [this](TDataSet& d) { Q_Titulo_ReceberAfterInsert(d); };
  Q_Titulo_Receber->BeforePost = [this](TDataSet& d) { Q_Titulo_ReceberBeforePost(d); };
  Q_Titulo_Receber->AfterPost = [this](TDataSet& d) { Q_Titulo_ReceberAfterPost(d); };
  Q_Titulo_Receber->AfterEdit = [this](TDataSet& d) { Q_Titulo_ReceberAfterEdit(d); };

  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresasTitulosReceber);
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);

  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  b_exportar = BotaoToolBar(this, ToolBar1, "b_exportar", "E&xportar", "Exporta os títulos");
  b_exportar->OnClick = [this](TObject* s) { b_exportarClick(s); };
  Exportar1 = make<TMenuItem>(this, "Exportar1");
  Exportar1->Caption = "Exportar";
  PopupMenu1->Add(Exportar1);
  Exportar1->OnClick = [this](TObject* s) { b_exportarClick(s); };
  b_reabertura = BotaoToolBar(this, ToolBar1, "b_reabertura", "&Reabertura", "Reabre o título");
  b_reabertura->OnClick = [this](TObject* s) { b_reaberturaClick(s); };
  b_reabertura->SetVisible(false);
  LoteBoleto = std::make_unique<TLoteBoletoTitulos>(*this);
  b_reabertura->SetEnabled(false);
  OpenDialog1 = make<TOpenDialog>(this, "OpenDialog1");

  Panel_Pesquisa = Painel(this, "Panel_Pesquisa", this, alTop);
  TWinControl* p = Panel_Pesquisa;
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", p);
  DBLookupComboBox1->ListSource = DS_Empresa;
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "EMPRESA";
  RotuloDe(this, "lblEmpresa", DBLookupComboBox1, "Empresa");
  DBLookupComboBox1->OnClick = [this](TObject* s) { DBLookupComboBox1Click(s); };
  auto caixa = [this, p](const char* nome, const char* titulo) {
    auto* c = make<TCheckBox>(this, nome, p);
    c->Caption = titulo;
    c->OnClick = [this, c](TObject*) { CheckBoxClick(c); };
    return c;
  };
  CheckBox1 = caixa("CheckBox1", "Abertos");
  CheckBox1->SetChecked(true);
  CheckBox2 = caixa("CheckBox2", "Liquidados");
  CheckBox3 = caixa("CheckBox3", "Vencidos");
  ComboBox1 = make<TComboBox>(this, "ComboBox1", p);
  ComboBox1->Style = csDropDownList;
  for (const char* campo : kCamposPesquisaReceber) ComboBox1->Items.Add(campo);
  RotuloDe(this, "lblCampo", ComboBox1, "Campo");
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  ComboBox2 = make<TComboBox>(this, "ComboBox2", p);
  ComboBox2->Style = csDropDownList;
  RotuloDe(this, "lblOperador", ComboBox2, "Operador");
  RadioMaiuscula = make<TRadioButton>(this, "RadioMaiuscula", p);
  RadioMaiuscula->Caption = "Maiúscula";
  RadioMaiuscula->SetChecked(true);
  RadioMinuscula = make<TRadioButton>(this, "RadioMinuscula", p);
  RadioMinuscula->Caption = "Minúscula";
  RadioIdentico = make<TRadioButton>(this, "RadioIdentico", p);
  RadioIdentico->Caption = "Idêntico";
  Word_Search = make<TEdit>(this, "Word_Search", p);
  RotuloDe(this, "lblPesquisa", Word_Search, "Pesquisa");
  B_Pesquisa = Botao(this, "B_Pesquisa", p, "&Pesquisar");
  B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
  b_SelecionarTodos = Botao(this, "b_SelecionarTodos", p, "Selecionar Todos");
  b_SelecionarTodos->OnClick = [this](TObject*) { MarcaTodos(1); };
  b_DesmarcarTodos = Botao(this, "b_DesmarcarTodos", p, "Desmarcar Todos");
  b_DesmarcarTodos->OnClick = [this](TObject*) { MarcaTodos(0); };
  b_InverterSelecao = Botao(this, "b_InverterSelecao", p, "Inverter Seleção");
  b_InverterSelecao->OnClick = [this](TObject*) { InverteSelecao(); };
  CriaGrade();
}

void TF_Titulo_Receber_Novo::CriaGrade() {
  view_TituloReceber =
      GradeBandas(this, "cxGrid1", this, DS_Titulo_Receber, &cxGrid1, "view_TituloReceber");
  cxGrid1->Align = alClient;
  view_TituloReceber->Bands = {{"", 0, true}, {"Boleto", 0, true}, {"", 0, true}};
  view_TituloReceber->OptionsData.Editing = true;
  cxGridBandTV = view_TituloReceber;
  B_Print->SetEnabled(true);
  struct TColunaGrade {
    const char* Campo;
    const char* Titulo;
    int Banda;
    bool Visivel;
  };
  const TColunaGrade colunas[] = {
      {"CODIGO_EMPRESA", "Empresa", 0, true},
      {"CHAVE", "Chave", 0, true},
      {"CODIGO_ESPECIE", "Esp.", 0, true},
      {"NUMERO_TITULO", "Número", 0, true},
      {"CODIGO_CLIENTE", "Cliente", 0, true},
      {"DESCRICAO_TITULO", "Favorecido", 0, true},
      {"CIDADE_CLIENTE", "Cidade", 0, true},
      {"DATA_VENCIMENTO", "Vencimento", 0, true},
      {"CIFRA", "Moeda", 0, true},
      {"VALOR", "Valor", 0, true},
      {"TIPO_COBRANCA", "TIPO_COBRANCA", 0, false},
      {"QTDE_INCONSISTENCIAS", "QTDE_INCONSISTENCIAS", 0, false},
      {"QTDE_BOLETOS", "QTDE_BOLETOS", 0, false},
      {"DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", 1, true},
      {"VALOR_CANCELADO", "Valor Cancelado", 2, true},
      {"VALOR_RECEBIDO_GRID", "Valor Recebido", 2, true},
      {"VALOR_ATUALIZADO", "Valor Atualizado", 2, true},
      {"DATA_EMISSAO", "Emissão", 2, true},
      {"CODIGO_TIPO_BAIXA", "Tipo Baixa", 2, true},
      {"DATA_BAIXA", "Liquidacao", 2, true},
      {"SEQUENCIAL_BORDERO", "Borderô", 2, true},
  };
  for (const TColunaGrade& c : colunas) {
    TcxGridDBColumn* col = Coluna(view_TituloReceber, c.Campo, c.Titulo, c.Banda);
    col->Visible = c.Visivel;
  }
  view_TituloReceberEmpenho = Coluna(view_TituloReceber, "CODIGO_EMPENHO", "Empenho", 2);
  view_TituloReceberEmpenho->SetName("view_TituloReceberEmpenho");
  view_TituloReceberGerar = Coluna(view_TituloReceber, "check", "Gerar", 1);
  view_TituloReceberGerar->SetName("view_TituloReceberGerar");
  view_TituloReceberGerar->Options.Editing = true;
  view_TituloReceberGerar->Properties.ReadOnly = false;
  view_TituloReceberGerar->Properties.CheckBox = true;
  // A tick is a selection: the record rules stand aside while it posts.
  view_TituloReceberGerar->Properties.OnChange = [this](TObject*) { vSelecao = true; };
  view_TituloReceberGerado = Coluna(view_TituloReceber, "GERADO", "Gerado", 1);
  view_TituloReceberGerado->SetName("view_TituloReceberGerado");
  view_TituloReceberGerado->Properties.OnButtonClick = [this](TObject*, int) {
    MostraInconsistencias();
  };
  // Only a title the batch could not give its boleto has something to show.
  view_TituloReceberGerado->Properties.ButtonShown = [this](int linha) {
    return MostraBotaoGerado(linha);
  };
  cxHintStyleController1 = make<TcxHintStyleController>(this, "cxHintStyleController1");
  view_TituloReceber->OnMouseMove = [this](TObject*, TShiftState, int X, int Y) {
    const TcxGridHitTest hit = view_TituloReceber->GetHitTest(X, Y);
    if (hit.IsCell && hit.Item == view_TituloReceberGerado && MostraBotaoGerado(hit.RowIndex))
      cxHintStyleController1->ShowHint(X, Y, "", "Visualizar as inconsistências");
    else
      cxHintStyleController1->HideHint();
  };
  view_TituloReceber->OnMouseLeave = [this](TObject*) { cxHintStyleController1->HideHint(); };
  view_TituloReceber->OnDblClick = [this](TObject* s) { B_AlteraClick(s); };
  view_TituloReceber->OnCustomDrawCell = [this](TcxGridDBTableView* v, int linha, TcxGridDBColumn*,
                                                TcxCellStyle& estilo, bool&) {
    const Variant baixa = v->CellValue(linha, v->GetColumnByFieldName("DATA_BAIXA"));
    estilo.TextColor = baixa.IsNull() ? clBlue : clBlack;
  };
}

void TF_Titulo_Receber_Novo::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  sql_anterior.clear();
  vSelecao = avulsa = consulta = ConsultaParametrosCobranca = AdiantamentoFornecedorDetalhe = false;
  vSeqNotaSaida = vSeqPedido = id_adiantamento_fornecedor = 0;
  detalhe_ = make<TF_Titulo_Receber_Novo_Detalhe>(this, "F_Titulo_Receber_Novo_Detalhe");
  F_Titulo_Receber_Novo_Detalhe = detalhe_;
  MainTable = Q_Titulo_Receber;
  detalhe_->MainTable = Q_Titulo_Receber;
  sql_anterior = Q_Titulo_Receber->SQL.Text();
  Q_Empresa->Open();
  DBLookupComboBox1->SetKeyValue(Variant(0));
  LimpaClausulaIn(33);
}

void TF_Titulo_Receber_Novo::FormDestroy(TObject* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  if (vSeqNotaSaida > 0) RelacionaTitulosAvulsa();
  if (detalhe_) {
    detalhe_->Free();
    detalhe_ = nullptr;
  }
}

void TF_Titulo_Receber_Novo::MarcaTodos(int Valor) {
  vSelecao = true;
  MarcaRegistros(Q_Titulo_Receber, "check", Valor);
  vSelecao = false;
}

void TF_Titulo_Receber_Novo::InverteSelecao() {
  vSelecao = true;
  InverteMarcas(Q_Titulo_Receber, "check");
  vSelecao = false;
}

bool TF_Titulo_Receber_Novo::MostraBotaoGerado(int Linha) const {
  TcxGridDBBandedTableView* v = view_TituloReceber;
  return v->CellValue(Linha, view_TituloReceberGerado).AsString() == "Não" &&
         ValorOuZero(v->CellValue(Linha, v->GetColumnByFieldName("QTDE_INCONSISTENCIAS"))) > 0;
}

void TF_Titulo_Receber_Novo::MostraInconsistencias() {
  if (Q_Titulo_Receber->IsEmpty()) return;
  auto* f = make<TF_Titulo_Receber_Inconsistencias>(this, "F_Titulo_Receber_Inconsistencias");
  f->Abre(Q_Titulo_Receber->FieldByName("CHAVE")->Value());
  f->ShowModal();
  f->Release();
}

}  // namespace vorta
