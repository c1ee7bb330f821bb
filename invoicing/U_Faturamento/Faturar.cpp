#include <exception>
#include <memory>
#include <string>

#include "edocs/console/U_eDoc.h"
#include "edocs/lookups/U_FaturamentoConsultaClienteSefaz.h"
#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "frame/RotinasAuditoria.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Library.h"
#include "integrations/webhooks/Webhooks.API.Conn.h"
#include "invoicing/U_ExpedicaoLogin.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento/Comum.h"
#include "invoicing/U_FaturamentoAntecipadoContainer.h"
#include "invoicing/U_Faturamento_Consulta_Pedidos.h"
#include "invoicing/U_Gera_Nota_Saida.h"
#include "invoicing/U_MensagemNossoNumero.h"
#include "invoicing/U_VerificaPeso.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/os/Files.h"

// Invoicing a romaneio through the database packages, with the checks before
// it and its hooks: the weighing, boletos, titles, the order-export routines
// and the reclassification webhook.

namespace vorta {

using namespace faturamento;

namespace {

// ---- the checks before invoicing ----

// Export quantities of the romaneio's items, by order and product.
constexpr const char* kSqlItemPedidoExportacao = R"sql(
SELECT PD.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO,
       SUM(IPE.QUANTIDADE_EXPORTADA) QUANTIDADE_EXPORTADA
  FROM VORTA_VEN.ITEM_PEDIDO_EXPORTACAO IPE, VORTA_VEN.ITEM_PEDIDO IP,
       VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR
 WHERE IP.SEQUENCIAL_ITEM_PEDIDO = IPE.SEQUENCIAL_ITEM_PEDIDO
   AND PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 GROUP BY PD.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO
 ORDER BY PD.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO, PR.DESCRICAO
)sql";

// What was weighed of a product of an order without the reader.
constexpr const char* kSqlValidaPedidoSemLeitor = R"sql(
SELECT PD.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO, SUM(IP.QUANTIDADE_PESO) QUANTIDADE_PESO
  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD
 WHERE PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
   AND IP.MODO_EMBARQUE = 'B'
   AND PD.SITUACAO = 'A'
   AND PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 GROUP BY PD.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO
)sql";

// The wholesaler distribution made for the romaneio's orders.
constexpr const char* kSqlDistribuicao = R"sql(
SELECT D.ID_DISTRIBUICAO_VAZODAZO, DI.ID_DISTRIBUICAO_VAZODAZO_ITEM
  FROM VORTA_VEN.DISTRIBUICAO_VAZODAZO D, VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM DI,
       VORTA_VEN.PEDIDO PD
 WHERE DI.ID_DISTRIBUICAO_VAZODAZO = D.ID_DISTRIBUICAO_VAZODAZO
   AND PD.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO
   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

// The romaneio's weighing.
constexpr const char* kSqlPesagem = R"sql(
SELECT P.ID_PESAGEM, P.PESO_LIQUIDO, P.TARA, P.PESO_BRUTO, P.DATA_CRIACAO
  FROM VORTA_PEC.PESAGEM P, VORTA_VEN.ROMANEIO R
 WHERE P.ID_PESAGEM = R.ID_PESAGEM
   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

// Accounts whose remittance prints the boletos elsewhere (PM, PA).
constexpr const char* kSqlContaTipoParametroCR = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_FIN.CONTA_CORRENTE_ESPECIE CE, VORTA_FIN.CONTA_CORRENTE CC, VORTA_VEN.PEDIDO PD
 WHERE CC.SEQUENCIAL_CONTA_CORRENTE = CE.SEQUENCIAL_CONTA_CORRENTE
   AND CE.ID_ESPECIE_COBRANCA = PD.ID_ESPECIE_COBRANCA
   AND CE.CODIGO_EMPRESA = PD.CODIGO_EMPRESA
   AND CC.TIPO_REMESSA IN ('PM', 'PA')
   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

// The distribution mark of the romaneio as it stands after invoicing.
constexpr const char* kSqlValidaRomaneio = R"sql(
SELECT R.DISTRIBUIR FROM VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

// The notes of the romaneio and of its children.
constexpr const char* kSqlNotas = R"sql(
SELECT NS.ID_NOTA_FISCAL, NS.SEQUENCIAL_NOTA_SAIDA, NS.CODIGO_EMPRESA
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO
 WHERE NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO
)sql";

// Titles take the number of their note: the note number, then what the old
// number had from its first "-" on (nothing when it has none). A title
// already numbered so is left alone, and so are the titles of a note without
// its number yet, which would keep the suffix alone.
constexpr const char* kSqlAtualizaNrTitulo = R"sql(
UPDATE /*PRG#8110*/ VORTA_FIN.TITULO_RECEBER TR
   SET TR.NUMERO_TITULO =
       (SELECT MIN(DECODE(TR.VALOR, TR.VALOR_ICMSST_ANTECIPADO, 'ICMS Antecipado / ', NULL) ||
                   NS.NOTA_SAIDA ||
                   DECODE(INSTR(TR.NUMERO_TITULO, '-'), 0, NULL,
                          SUBSTR(TR.NUMERO_TITULO, INSTR(TR.NUMERO_TITULO, '-'))))
          FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_MAT.NOTA_SAIDA NS
         WHERE RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
           AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA
           AND NS.SEQUENCIAL_PEDIDO = RT.SEQUENCIAL_PEDIDO
           AND NS.NOTA_SAIDA IS NOT NULL)
 WHERE EXISTS (
       SELECT 1
         FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_MAT.NOTA_SAIDA NS,
              VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO, VORTA_VEN.PARAMETROS PA,
              VORTA_VEN.CATEGORIA_PEDIDO CP
        WHERE RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
          AND RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
          AND RT.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
          AND NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
          AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
          AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :ROMANEIO
          AND DECODE(TR.VALOR, TR.VALOR_ICMSST_ANTECIPADO, 'ICMS Antecipado / ', NULL) ||
              NS.NOTA_SAIDA ||
              DECODE(INSTR(TR.NUMERO_TITULO, '-'), 0, NULL,
                     SUBSTR(TR.NUMERO_TITULO, INSTR(TR.NUMERO_TITULO, '-')))
              <> NVL(TR.NUMERO_TITULO, ' ')
          AND NS.NOTA_SAIDA IS NOT NULL
          AND NVL(NS.SITUACAO, 'G') <> 'I'
          AND PA.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
          AND PA.IDENTIFICACAO_AMBIENTE_NFE = 1
          AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = PD.SEQUENCIAL_CATEGORIA_PEDIDO
          AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) = 0
          AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.ARQUIVO_TEXTO_NFE AT
                           WHERE AT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA))
)sql";

// The wholesalers' notes: one note of the romaneio's own orders names the
// receivable titles of its order and the payable titles of the note. A
// payable title keeps its letters, takes the note number and its old suffix,
// or "-" and its position when it had no suffix.
constexpr const char* kSqlAtualizaNrTituloVazodazo = R"sql(
DECLARE
  V_NOTA NUMBER;
  V_NOTA_NUMERO NUMBER;
  V_PEDIDO NUMBER;
BEGIN /*PRG#8110*/
  FOR REG IN (SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.SEQUENCIAL_PEDIDO
                FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD, VORTA_VEN.PARAMETROS PA,
                     VORTA_VEN.CATEGORIA_PEDIDO CP
               WHERE NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                 AND PD.SEQUENCIAL_ROMANEIO = :ROMANEIO
                 AND NS.NOTA_SAIDA IS NOT NULL
                 AND NVL(NS.SITUACAO, 'G') <> 'I'
                 AND PA.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
                 AND PA.IDENTIFICACAO_AMBIENTE_NFE = 1
                 AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = PD.SEQUENCIAL_CATEGORIA_PEDIDO
                 AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) = 0
                 AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.ARQUIVO_TEXTO_NFE AT
                                  WHERE AT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)
                 AND ROWNUM = 1) LOOP
    V_NOTA := REG.SEQUENCIAL_NOTA_SAIDA;
    V_NOTA_NUMERO := REG.NOTA_SAIDA;
    V_PEDIDO := REG.SEQUENCIAL_PEDIDO;
    UPDATE VORTA_FIN.TITULO_RECEBER TR
       SET TR.NUMERO_TITULO =
           DECODE(TR.VALOR, TR.VALOR_ICMSST_ANTECIPADO, 'ICMS Antecipado / ', NULL) ||
           V_NOTA_NUMERO ||
           DECODE(INSTR(TR.NUMERO_TITULO, '-'), 0, NULL,
                  SUBSTR(TR.NUMERO_TITULO, INSTR(TR.NUMERO_TITULO, '-')))
     WHERE TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT RT.SEQUENCIAL_TITULO_RECEBER
              FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT
             WHERE RT.SEQUENCIAL_PEDIDO = V_PEDIDO)
       AND DECODE(TR.VALOR, TR.VALOR_ICMSST_ANTECIPADO, 'ICMS Antecipado / ', NULL) ||
           V_NOTA_NUMERO ||
           DECODE(INSTR(TR.NUMERO_TITULO, '-'), 0, NULL,
                  SUBSTR(TR.NUMERO_TITULO, INSTR(TR.NUMERO_TITULO, '-')))
           <> NVL(TR.NUMERO_TITULO, ' ');
    UPDATE VORTA_FIN.TITULO_PAGAR TP
       SET TP.NUMERO_TITULO =
           REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(
             SUBSTR(TP.NUMERO_TITULO, 1, DECODE(INSTR(TP.NUMERO_TITULO, '-'), 0,
                                                LENGTH(TP.NUMERO_TITULO),
                                                INSTR(TP.NUMERO_TITULO, '-') - 1)),
           '0'), '1'), '2'), '3'), '4'), '5'), '6'), '7'), '8'), '9') ||
           V_NOTA_NUMERO ||
           DECODE(INSTR(TP.NUMERO_TITULO, '-'), 0,
                  '-' || (SELECT COUNT(*) FROM VORTA_FIN.RELACIONAMENTO_TITULO_PAGAR RP2
                           WHERE RP2.SEQUENCIAL_NOTA_SAIDA = V_NOTA
                             AND RP2.SEQUENCIAL_TITULO_PAGAR <= TP.SEQUENCIAL_TITULO_PAGAR),
                  SUBSTR(TP.NUMERO_TITULO, INSTR(TP.NUMERO_TITULO, '-')))
     WHERE TP.SEQUENCIAL_TITULO_PAGAR IN (SELECT RP.SEQUENCIAL_TITULO_PAGAR
              FROM VORTA_FIN.RELACIONAMENTO_TITULO_PAGAR RP
             WHERE RP.SEQUENCIAL_NOTA_SAIDA = V_NOTA)
       AND REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(
             SUBSTR(TP.NUMERO_TITULO, 1, DECODE(INSTR(TP.NUMERO_TITULO, '-'), 0,
                                                LENGTH(TP.NUMERO_TITULO),
                                                INSTR(TP.NUMERO_TITULO, '-') - 1)),
           '0'), '1'), '2'), '3'), '4'), '5'), '6'), '7'), '8'), '9') ||
           V_NOTA_NUMERO ||
           DECODE(INSTR(TP.NUMERO_TITULO, '-'), 0,
                  '-' || (SELECT COUNT(*) FROM VORTA_FIN.RELACIONAMENTO_TITULO_PAGAR RP2
                           WHERE RP2.SEQUENCIAL_NOTA_SAIDA = V_NOTA
                             AND RP2.SEQUENCIAL_TITULO_PAGAR <= TP.SEQUENCIAL_TITULO_PAGAR),
                  SUBSTR(TP.NUMERO_TITULO, INSTR(TP.NUMERO_TITULO, '-')))
           <> NVL(TP.NUMERO_TITULO, ' ');
  END LOOP;
END;
)sql";

// The notes listed under key 9 as the boleto dialog takes them, newest first.
constexpr const char* kSqlDocumentosFinanceiros = R"sql(
SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.ID_NOTA_FISCAL, NS.CODIGO_EMPRESA,
       RO.SEQUENCIAL_ROMANEIO, RO.DISTRIBUIR,
       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO PR, VORTA_FIN.REPRESENTANTE RP,
               VORTA_FIN.TIPO_COMISSAO TC, VORTA_FIN.CLIENTE CL
         WHERE PR.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
           AND RP.CODIGO_REPRESENTANTE = PR.CODIGO_REPRESENTANTE
           AND TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO
           AND TC.COMPOSICAO = 'R'
           AND CL.CODIGO_CLIENTE = PR.CODIGO_CLIENTE
           AND CL.ID_ENTIDADE = RP.ID_ENTIDADE) VAZODAZO,
       DECODE(EC.TIPO, 'CA', 1, 0) DUPLICATA
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO,
       VORTA_FIN.ESPECIE_COBRANCA EC
 WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 9)
   AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO
   AND EC.ID_ESPECIE_COBRANCA (+) = PD.ID_ESPECIE_COBRANCA
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC
)sql";

// Orders whose category asks to consult the client at SEFAZ.
constexpr const char* kSqlConsultaSefaz = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO, VORTA_VEN.CATEGORIA_PEDIDO CP
 WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :ROMANEIO
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO
   AND NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1
)sql";

// A container of the romaneio invoiced in advance.
constexpr const char* kSqlFaturamentoAntecipadoContainer = R"sql(
SELECT NVL(C.FATURAMENTO_ANTECIPADO, 0) FATURAMENTO_ANTECIPADO
  FROM VORTA_VEN.CONTAINER C, VORTA_VEN.PEDIDO P
 WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

// The gross weight of the romaneio's weighing.
constexpr const char* kSqlPesoBrutoPesagem = R"sql(
SELECT P.PESO_BRUTO, P.DATA_CRIACAO FROM VORTA_PEC.PESAGEM P WHERE P.ID_PESAGEM = :ID_PESAGEM
)sql";

// The orders of the romaneio and of its children, and how many are pending.
constexpr const char* kSqlPedidosPendentes = R"sql(
SELECT COUNT(*) PEDIDOS, NVL(SUM(DECODE(PD.SITUACAO, 'E', 1, 0)), 0) PENDENTES
  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO
 WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :ROMANEIO
)sql";

// A note of the load already written (by its distribution into notes, or an
// earlier invoicing) for an order still to invoice: the first one found.
// Cancelled and denied notes leave the order free to invoice again.
constexpr const char* kSqlNotaJaGerada = R"sql(
SELECT PD.NUMERO_PEDIDO, NS.NOTA_SAIDA
  FROM VORTA_VEN.ROMANEIO RO, VORTA_VEN.PEDIDO PD, VORTA_MAT.NOTA_SAIDA NS
 WHERE (RO.SEQUENCIAL_ROMANEIO = :ROMANEIO OR RO.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO)
   AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
   AND PD.SITUACAO = 'A'
   AND NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND NVL(NS.ORIGEM, ' ') <> 'M'
   AND NS.SITUACAO NOT IN ('C', 'R')
 ORDER BY PD.NUMERO_PEDIDO, NS.NOTA_SAIDA
)sql";

// ---- invoicing ----

// The slaughterhouses invoice the romaneio and its children one by one with
// the billing date; the others the romaneio alone.
constexpr const char* kSqlFaturamentoGrupo = R"sql(
BEGIN /*PRG# 4405*/
  FOR REG IN ( SELECT R.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO R
                WHERE R.SEQUENCIAL_ROMANEIO = :seq_romaneio
                   OR R.SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio ) LOOP
    VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(REG.SEQUENCIAL_ROMANEIO, :data);
  END LOOP;
END;
)sql";

constexpr const char* kSqlFaturamento = R"sql(
BEGIN /*PRG# 4405*/  VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); END;
)sql";

// The digitable lines of the boletos printed on the notes.
constexpr const char* kSqlAtualizaLinhaDigitavel = R"sql(
BEGIN
  vorta_nfe.pkg_nota_fiscal.atualiza_linha_digitavel(:p_sequencial_romaneio, :p_codigo_empresa);
END;
)sql";

// The automatic distribution of the wholesaler's notes.
constexpr const char* kSqlGeraNotaVazodazo = R"sql(
 BEGIN /*PRG# 4405*/  VORTA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_VAZODAZO(:sequencial_romaneio, :data);  END;
)sql";

// The manifest of a carrier that creates it on invoicing.
constexpr const char* kSqlFaturaMDFeGrupo = R"sql(
BEGIN /*PRG# 4405*/
  FOR REG IN ( SELECT R.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO R
                WHERE R.SEQUENCIAL_ROMANEIO = :seq_romaneio
                   OR R.SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio ) LOOP
    VORTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(REG.SEQUENCIAL_ROMANEIO, 1);
  END LOOP;
END;
)sql";

constexpr const char* kSqlFaturaMDFe = R"sql(
BEGIN /*PRG# 4405*/  VORTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1); END;
)sql";

// A romaneio whose container was invoiced in advance on the given note.
constexpr const char* kSqlFaturamentoAntecipado = R"sql(
BEGIN  VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO(:SEQUENCIAL_ROMANEIO, :NOTA_ANTECIPADA);
END;
)sql";

// The weighing difference kept on the romaneio and its release.
constexpr const char* kSqlDiferencaPeso = R"sql(
SELECT R.DIFERENCA_PESO, R.ID_PESAGEM, R.USUARIO_LIBERACAO_PESO, R.JUSTIFICATIVA_LIBERACAO_PESO
  FROM VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

// Keeps the difference on every romaneio of the weighing not released yet.
// Outside a transaction the update stands at once; inside a caller's it
// stays the caller's to commit.
constexpr const char* kSqlGravaDiferencaPeso = R"sql(
BEGIN
  UPDATE VORTA_VEN.ROMANEIO
     SET DIFERENCA_PESO = :DIFERENCA_PESO, USUARIO_LIBERACAO_PESO = NULL,
         DATA_LIBERACAO_PESO = NULL, JUSTIFICATIVA_LIBERACAO_PESO = NULL
   WHERE ID_PESAGEM = :ID_PESAGEM and DATA_LIBERACAO_PESO IS NULL;
END;
)sql";

// The charge kinds and accounts of the titles of the notes under key 7.
constexpr const char* kSqlContasBoleto = R"sql(
SELECT DISTINCT X.ID_ESPECIE_COBRANCA, X.CONTA, CC.NUMERO_CONTA || '-' || CC.DIGITO NUMERO_CONTA
  FROM (SELECT TR.ID_ESPECIE_COBRANCA,
               NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE,
                   (SELECT B.SEQUENCIAL_CONTA_CORRENTE FROM VORTA_FIN.BANCO B
                     WHERE B.CODIGO_BANCO = TR.CODIGO_BANCO))) CONTA
          FROM VORTA_FIN.TITULO_RECEBER TR, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,
               VORTA_MAT.NOTA_SAIDA NS
         WHERE RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
           AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA
           AND NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 7)) X,
       VORTA_FIN.CONTA_CORRENTE CC
 WHERE CC.SEQUENCIAL_CONTA_CORRENTE (+) = X.CONTA
 ORDER BY X.ID_ESPECIE_COBRANCA, X.CONTA
)sql";

// The company's own carrier creates the manifest on invoicing.
constexpr const char* kSqlGeraMDFeAutomatico = R"sql(
 select nvl(t.gera_mdfe_automatico,0) gera_mdfe_automatico
   from vorta_ven.transportadora t, vorta_fis.empresa e
  where t.cgc = e.cgc and e.codigo_empresa = :codigo_empresa
)sql";

// ---- retained ICMS-ST ----

// Items of the romaneio that compute the ICMS-ST retained before.
constexpr const char* kSqlUtilizaICMSSTRet = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.PRODUTO PR,
       VORTA_VEN.ITEM_GRUPO_ICMS IG, VORTA_FIN.CLIENTE CL, VORTA_MAT.ESTADO ES
 WHERE PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND IG.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
   AND ES.UF = CL.UF
   AND IG.DESTINO = ES.CODIGO_REGIAO_UF
   AND IG.CODIGO_SITUACAO_TRIBUTARIA = '060'
   AND IG.CALCULA_ICMSST_RETIDO_ANT = 1
   AND PD.SEQUENCIAL_ROMANEIO = :ROMANEIO
)sql";

// The quantities of the romaneio by product.
constexpr const char* kSqlQuantidadesProdutos = R"sql(
SELECT IP.SEQUENCIAL_PRODUTO, MT.CODIGO_MATERIAL, SUM(IP.QUANTIDADE) QUANTIDADE
  FROM VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO,
       VORTA_VEN.PRODUTO PR, VORTA_MAT.MATERIAL MT
 WHERE PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
   AND RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO
   AND PR.SEQUENCIAL_PRODUTO (+) = IP.SEQUENCIAL_PRODUTO
   AND MT.CODIGO_MATERIAL (+) = PR.CODIGO_MATERIAL
   AND RO.SEQUENCIAL_ROMANEIO = :ROMANEIO
 GROUP BY IP.SEQUENCIAL_PRODUTO, MT.CODIGO_MATERIAL
)sql";

// The material of a product.
constexpr const char* kSqlMaterial = R"sql(
SELECT M.CODIGO_MATERIAL FROM VORTA_MAT.MATERIAL M, VORTA_VEN.PRODUTO P
 WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
)sql";

// What the company bought of the material with the ICMS-ST retained.
constexpr const char* kSqlQuantidadeICMSRetido = R"sql(
SELECT NVL(SUM(IE.QUANTIDADE), 0) QUANTIDADE
  FROM VORTA_MAT.ITEM_ENTRADA IE, VORTA_MAT.NOTA_ENTRADA NE
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA
   AND NE.CODIGO_EMPRESA = :EMPRESA
   AND IE.CODIGO_MATERIAL = :MATERIAL
   AND IE.VALOR_ICMS_ST_RETIDO > 0
   AND IE.BASE_CALCULO_ICMS_ST_RETIDO > 0
   AND IE.QUANTIDADE > 0
)sql";

// ---- hooks ----

// The invoiced orders whose client has an export routine, with what the
// routine is called with.
constexpr const char* kSqlArquivosExportacao = R"sql(
SELECT AF.COMANDO, PD.SEQUENCIAL_PEDIDO, PD.CODIGO_EMPRESA, :DIRETORIO DIRETORIO,
       :SITUACAO_NOTA SITUACAO_NOTA, :GERA_LOG GERA_LOG
  FROM VORTA_VEN.ROMANEIO RO, VORTA_VEN.PEDIDO PD, VORTA_FIN.CLIENTE CL,
       VORTA_VEN.ARQUIVO_FATURAMENTO AF
 WHERE AF.ID_ARQUIVO_FATURAMENTO = CL.ID_ARQUIVO_FATURAMENTO AND AF.COMANDO IS NOT NULL
   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE AND PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
   AND PD.SITUACAO = 'F'
   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE,RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO
)sql";

// Invoicing files of the romaneio's orders not sent yet.
constexpr const char* kSqlLimpaEnvioArquivo = R"sql(
DELETE VORTA_VEN.ENVIO_ARQUIVO_FATURAMENTO AF
 WHERE AF.SEQUENCIAL_PEDIDO IN (SELECT PD.SEQUENCIAL_PEDIDO
                                  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO RO
                                 WHERE PD.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO
                                   AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE,RO.SEQUENCIAL_ROMANEIO) =
                                       :SEQUENCIAL_ROMANEIO)
   AND AF.SITUACAO_ENVIO = 0
)sql";

// The audit line of a retained ICMS-ST not generated.
constexpr const char* kSqlLogVorta = R"sql(
INSERT INTO VORTA.LOG_VORTA (USUARIO, DATA, FORM, ACTION, OBSERVACAO, CAMPO,
                             VALOR_ANTERIOR, VALOR_ATUAL)
VALUES (USER, SYSDATE, :FORM, :ACTION, :OBSERVACAO, :CAMPO, :VALOR_ANTERIOR, :VALOR_ATUAL)
)sql";

}  // namespace

// ---- invoicing ----------------------------------------------------------------------

void TF_Faturamento::CriaQueriesFaturamento() {
  Q_ItemPedidoExportacao = QueryDaTela(this, "Q_ItemPedidoExportacao", kSqlItemPedidoExportacao);
  Q_ValidaPedidoSemLeitor = QueryDaTela(this, "Q_ValidaPedidoSemLeitor", kSqlValidaPedidoSemLeitor);
  Q_Distribuicao = QueryDaTela(this, "Q_Distribuicao", kSqlDistribuicao);
  Q_Pesagem = QueryDaTela(this, "Q_Pesagem", kSqlPesagem);
  Q_Pesagem->AfterOpen = [this](TDataSet& ds) { Q_PesagemAfterOpen(ds); };
  // The same totals and limits the divergence screen shows and mails.
  Q_PesoRomaneios = QueryDaTela(this, "Q_PesoRomaneios", SqlPesoRomaneios());
  Q_PesoRomaneios->AfterOpen = [this](TDataSet& ds) { Q_PesoRomaneiosAfterOpen(ds); };
  Q_PesoTipoFrota = QueryDaTela(this, "Q_PesoTipoFrota", SqlPesoTipoFrota());
  Q_PesoTipoFrota->AfterOpen = [this](TDataSet& ds) { Q_PesoTipoFrotaAfterOpen(ds); };
  Q_ContaTipoParametroCR = QueryDaTela(this, "Q_ContaTipoParametroCR", kSqlContaTipoParametroCR);
  Q_ValidaRomaneio = QueryDaTela(this, "Q_ValidaRomaneio", kSqlValidaRomaneio);
  Q_Atualiza_Nr_Titulo = QueryDaTela(this, "Q_Atualiza_Nr_Titulo", kSqlAtualizaNrTitulo);
  Q_Atualiza_Nr_Titulo_Vazodazo =
      QueryDaTela(this, "Q_Atualiza_Nr_Titulo_Vazodazo", kSqlAtualizaNrTituloVazodazo);
  Q_Notas = QueryDaTela(this, "Q_Notas", kSqlNotas);
  Q_Documentos_Financeiros =
      QueryDaTela(this, "Q_Documentos_Financeiros", kSqlDocumentosFinanceiros);
  Q_Log_Vorta = QueryDaTela(this, "Q_Log_Vorta", kSqlLogVorta);
}

void TF_Faturamento::Q_PesagemAfterOpen(TDataSet& ds) {
  for (const char* campo : {"QUANTIDADE_GANCHO", "QUANTIDADE_PALLET"})
    Formata(ds, campo, "##,##0.000");
  for (const char* campo : {"PESO_LIQUIDO", "TARA", "PESO_BRUTO", "PESO_LIQUIDO_PESAGEM",
                            "TARA_PESAGEM", "PESO_BRUTO_PESAGEM"})
    Formata(ds, campo, "###,###,##0");
  Formata(ds, "QTDE_CAIXAS_ROMANEIO", "##,##0");
  for (const char* campo : {"PESO_LIQUIDO_ROMANEIO", "PESO_BRUTO_ROMANEIO", "DIFERENCA_PESO"})
    Formata(ds, campo, "###,###,##0.000");
}

void TF_Faturamento::Q_PesoRomaneiosAfterOpen(TDataSet& ds) {
  for (const char* campo : {"PESO_TOTAL_GANCHO", "PESO_TOTAL_PALLET"})
    Formata(ds, campo, "##,##0.000");
  Formata(ds, "QUANTIDADE_EXPEDIDO", "##,##0");
  for (const char* campo : {"QUANTIDADE_PESO", "PESO_TOTAL_EXPEDIDO"})
    Formata(ds, campo, "###,###,##0.000");
}

void TF_Faturamento::Q_PesoTipoFrotaAfterOpen(TDataSet& ds) {
  Formata(ds, "PESO_MAXIMO_FROTA_BALANCAO", "##,##0");
  Formata(ds, "PESO_MINIMO_FROTA_BALANCAO", "##,##0");
}

void TF_Faturamento::b_faturarClick(TObject*) {
  ExigeUmMarcado(ContaRomaneiosSelecionados(),
                 "Não foi selecionado um romaneio para gerar as notas fiscais.",
                 "É permitido selecionar apenas 1 romaneio para gerar as notas fiscais.");
  int recNo = LinhasMarcadas(grdRomaneioDBTableView1, "SELECAO_EDOC").front();
  double romaneio = StrToFloatDef(
      Q_Romaneio->RowValue(recNo, Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Index())
          .AsString(),
      0);
  if (!Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(romaneio))) return;
  forma_faturamento = ValorConfiguracao("forma_faturamento").AsString();

  if (ParametroNumero("HORA_SAIDA_FATURAMENTO") == 1) {
    std::string saida = Trim(Q_Romaneio->FieldByName("HORARIO_SAIDA")->AsString());
    if (saida.empty() || saida == "0")
      Recusa("O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\".");
    if (Q_Romaneio->FieldByName("EXPORTACAO")->AsFloat() == 1 &&
        Trim(Q_Romaneio->FieldByName("HORARIO_SAIDA_REMESSA")->AsString()).empty())
      Recusa(
          "O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio "
          "antes de faturar\".");
  }
  if (Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString() != "A")
    Recusa("Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".");
  if (FparametroControleDataFaturamento == 1) {
    std::string situacao = LeSituacaoDataFaturamento();
    if (situacao == "P" || Q_ControleDataFaturamento->IsEmpty())
      Recusa("Operação não permitida! A Data de Faturamento escolhida não foi aberta!");
    if (situacao == "F")
      Recusa("Operação não permitida! A Data de Faturamento escolhida está Fechada!");
  }

  // Clients of orders whose category asks for it are consulted at SEFAZ.
  auto sefaz = AbreQuery(kSqlConsultaSefaz, {{"ROMANEIO", Variant(romaneio)}});
  if (sefaz->FieldByName("QTDE")->AsFloat() > 0) {
    // Asked before anything of the invoice is written: no transaction is
    // open while the registry answers.
    auto consulta = make<TF_FaturamentoConsultaClienteSefaz>(&Application(),
                                                             "F_FaturamentoConsultaClienteSefaz");
    ScopeExit libera([consulta] { consulta->Free(); });
    consulta->LoginSupervisor = [] {
      auto login = make<TF_ExpedicaoLogin>(&Application(), "F_ExpedicaoLogin");
      ScopeExit liberaLogin([login] { login->Free(); });
      login->ShowModal();
      return login->Conectou;
    };
    if (!consulta->LiberaOperacao(romaneio)) Abort();
  }

  try {
    GeraArquivosExportacaoPedido(romaneio);
  } catch (const EAbort&) {
    // A routine that gave up silently does not hold up invoicing either.
  } catch (const std::exception& e) {
    MessageDlg(e.what(), mtError, {mbOK}, 0);
  }

  auto container =
      AbreQuery(kSqlFaturamentoAntecipadoContainer, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
  double antecipado =
      container->IsEmpty() ? 0 : container->FieldByName("FATURAMENTO_ANTECIPADO")->AsFloat();

  if (UtilizaICMSSTRet(romaneio) > 0 && !VerificaICMSRetido(romaneio)) {
    if (MessageDlg(
            "O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido "
            "Anteriormente, porém não foi encontrado quantidade suficiente destes produtos nas "
            "Notas de Entrada! Deseja continuar?",
            mtConfirmation, mbYesNo, 0) != mrYes)
      Abort();
    GeraLogVorta(romaneio);
  }

  PosicionaRomaneioAFaturar(romaneio);
  if (antecipado != 0)
    faturamentoAntecipado();
  else if (forma_faturamento != "P")
    faturar();
  else {
    // The clerk picks the orders to invoice; its "&Faturar" runs faturar here.
    {
      Owned<TF_Faturamento_Consulta_Pedidos> dialogo = Create<TF_Faturamento_Consulta_Pedidos>();
      F_Faturamento_Consulta_Pedidos = dialogo.get();
      dialogo->AbrePedidos(romaneio);
      dialogo->ShowModal();
    }
    if (FparametroControleDataFaturamento == 1) AtualizaPainel();
  }

  LimpaEnvioArquivoFaturamento(romaneio);
  if (ParametroNumero("PESQUISA_AUTOMATICA_ROMANEIO") != 1)
    ReabreListaRomaneios(romaneio);
  else
    Timer1->SetEnabled(true);
}

void TF_Faturamento::faturar() {
  Timer1->SetEnabled(false);
  const double romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  const std::string numero = FloatToStr(romaneio);
  const Variant codigoEmpresa = Q_Romaneio->FieldByName("CODIGO_EMPRESA")->Value();

  // One load, one set of notes: a romaneio whose orders are already on notes
  // (distributed into notes, say) is not invoiced a second time.
  auto notaGerada = AbreQuery(kSqlNotaJaGerada, {{"ROMANEIO", Variant(romaneio)}});
  if (!notaGerada->IsEmpty())
    Recusa("ATENÇÃO! O Pedido " + notaGerada->FieldByName("NUMERO_PEDIDO")->AsString() +
           " do Romaneio " + numero + " já possui a Nota Fiscal " +
           notaGerada->FieldByName("NOTA_SAIDA")->AsString() +
           ". Não é permitido faturar a mesma carga novamente!");

  // Export quantities must match what was weighed for them.
  Q_ItemPedidoExportacao->Close();
  Q_ItemPedidoExportacao->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
  Q_ItemPedidoExportacao->Open();
  for (Q_ItemPedidoExportacao->First(); !Q_ItemPedidoExportacao->Eof();
       Q_ItemPedidoExportacao->Next()) {
    std::string descricao = Q_ItemPedidoExportacao->FieldByName("DESCRICAO")->AsString();
    Q_ValidaPedidoSemLeitor->Close();
    Q_ValidaPedidoSemLeitor->ParamByName("SEQUENCIAL_PEDIDO")
        .SetValue(Q_ItemPedidoExportacao->FieldByName("SEQUENCIAL_PEDIDO")->Value());
    Q_ValidaPedidoSemLeitor->ParamByName("SEQUENCIAL_PRODUTO")
        .SetValue(Q_ItemPedidoExportacao->FieldByName("SEQUENCIAL_PRODUTO")->Value());
    Q_ValidaPedidoSemLeitor->Open();
    if (Q_ValidaPedidoSemLeitor->IsEmpty())
      Recusa("ATENÇÃO! Produto : " + descricao + ", não encontrato para o Faturamento!");
    double peso = Q_ValidaPedidoSemLeitor->FieldByName("QUANTIDADE_PESO")->AsFloat();
    double exportada = Q_ItemPedidoExportacao->FieldByName("QUANTIDADE_EXPORTADA")->AsFloat();
    if (peso != exportada)
      Recusa("ATENÇÃO! O produto: " + descricao + ", possui a quantidade a faturar de ( " +
             FloatToStr(peso) + " ) e a quantidade exportada de ( " + FloatToStr(exportada) +
             " ) !");
  }

  if (ParametroNumero("FECHAMENTO_FRETE_FATURAMENTO") == 1) {
    int modalidade = StrToIntDef(Q_Romaneio->FieldByName("CODIGO_MODALIDADE_FRETE")->AsString(), 0);
    if (Q_Romaneio->FieldByName("FRETE")->AsString() == "E" &&
        Q_Romaneio->FieldByName("VALOR_FRETE")->AsFloat() == 0 && modalidade == 0)
      Recusa("ATENÇÃO! Valor do Frete não informado no Romaneio.");
    if (modalidade == 0 && Q_Romaneio->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull())
      Recusa(
          "ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o "
          "faturamento do Romaneio: " +
          numero);
  }

  const bool representante = Q_Romaneio->FieldByName("VAZODAZO")->AsFloat() > 0;
  const std::string ramo = RamoAtividadeEmpresa(static_cast<int>(codigoEmpresa.AsFloat()));
  const bool frigorifico = RamoFrigorifico(ramo);
  const std::string distribuicao =
      Q_Parametros->IsEmpty() ? "" : Q_Parametros->FieldByName("DISTRIBUICAO_VAZODAZO")->AsString();
  const std::string distribuir = Q_Romaneio->FieldByName("DISTRIBUIR")->AsString();
  if (distribuicao == "A" && (representante || (distribuir == "C" && frigorifico))) {
    Q_Distribuicao->Close();
    Q_Distribuicao->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
    Q_Distribuicao->Open();
    if (Q_Distribuicao->IsEmpty()) {
      ShowMessage("É necessário fazer a distribuição! ");
      Abort();
    }
  }

  if (ParametroNumero("DESABILITAR_PESAGEM_BALANCAO") == 0) {
    TField* pesagem = Q_Romaneio->FieldByName("ID_PESAGEM");
    if (pesagem->IsNull()) {
      if (Q_Romaneio->FieldByName("OBRIGA_CONFERENCIA_PESAGEM")->AsFloat() > 0)
        Recusa(
            "Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe "
            "a pesagem para continuar com o faturamento!",
            mtError);
    } else {
      auto q = AbreQuery(kSqlPesoBrutoPesagem, {{"ID_PESAGEM", pesagem->Value()}});
      if (q->IsEmpty() || q->FieldByName("PESO_BRUTO")->AsFloat() == 0)
        Recusa("ATENÇÃO! A Pesagem número " + pesagem->AsString() + " do dia " +
               (q->IsEmpty()
                    ? std::string()
                    : FormatDateTime("dd/mm/yyyy", q->FieldByName("DATA_CRIACAO")->AsDateTime())) +
               " não possui \"Peso Bruto\" informado!");
    }
  }

  VerificaPesagem(romaneio);

  auto pedidos = AbreQuery(kSqlPedidosPendentes, {{"ROMANEIO", Variant(romaneio)}});
  if (pedidos->FieldByName("PEDIDOS")->AsFloat() == pedidos->FieldByName("PENDENTES")->AsFloat()) {
    MessageDlg(
        "Todos os pedidos deste romaneio estão com a situação Pendente. \r\nPara faturar é "
        "necessário que haja pelo menos um pedido Aprovado.",
        mtWarning, {mbOK}, 0);
    return;
  }

  if (MessageDlg("Confirma a geração do Faturamento ?", mtInformation, mbYesNo, 0) != mrYes) return;

  // Without a billing date on the screen the packages take their own, rather
  // than notes dated on day zero.
  const TDateTime dia = DataFaturamento();
  const Variant data = dia.Value == 0 ? Variant() : Variant(dia);
  const double quantidadeBoletos = Q_Romaneio->FieldByName("QUANTIDADE_BOLETOS")->AsFloat();
  // The invoice is one piece of work: any failure takes back the notes,
  // titles and lines written so far. Inside a caller's transaction it joins
  // it and leaves the commit to the caller. The reclassification exchange
  // is logged once the invoice is committed or taken back.
  NaTransacaoComLogWebhook(*Q_Romaneio->Database(), [&] {
    LblMensagem->SetVisible(ParametroNumero("INCLUIR_LINHA_DIGITAVEL_DANFE") == 1);
    LblMensagem->Caption = "Gerando o Faturamento...";
    Application().ProcessMessages();

    if (frigorifico)
      ExecutaSQL(kSqlFaturamentoGrupo, {{"seq_romaneio", Variant(romaneio)}, {"data", data}});
    else
      ExecutaSQL(kSqlFaturamento, {{"seq_romaneio", Variant(romaneio)}});

    Q_ContaTipoParametroCR->Close();
    Q_ContaTipoParametroCR->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
    Q_ContaTipoParametroCR->Open();
    if (Q_ContaTipoParametroCR->FieldByName("QTDE")->AsFloat() == 0 &&
        ParametroNumero("INCLUIR_LINHA_DIGITAVEL_DANFE") == 1 && quantidadeBoletos > 0) {
      LblMensagem->Caption = "Atualizando Linha Digitável...";
      LblMensagem->Caption = "Gerando Boleto para os Títulos do Romaneio " + numero + " ...";
      GeraBoletosRomaneio(true, romaneio);
      // The lines join the notes in this transaction: a later failure must
      // take them back together with the invoice.
      ExecutaSQL(kSqlAtualizaLinhaDigitavel, {{"p_sequencial_romaneio", Variant(romaneio)},
                                              {"p_codigo_empresa", codigoEmpresa}});
    }

    Q_Atualiza_Nr_Titulo->Close();
    Q_Atualiza_Nr_Titulo->ParamByName("ROMANEIO").SetAsFloat(romaneio);
    Q_Atualiza_Nr_Titulo->ExecSQL();

    if (frigorifico) {
      Q_ValidaRomaneio->Close();
      Q_ValidaRomaneio->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
      Q_ValidaRomaneio->Open();
      std::string relido = Q_ValidaRomaneio->IsEmpty()
                               ? ""
                               : Q_ValidaRomaneio->FieldByName("DISTRIBUIR")->AsString();
      if (representante || distribuir == "C" || relido == "C") {
        if (distribuicao != "A") {
          if (MessageDlg("Deseja distribuir?", mtConfirmation, mbYesNo, 0) == mrYes) {
            distribuido = true;
            Owned<TF_Gera_Nota_Saida> gera = Create<TF_Gera_Nota_Saida>();
            F_Gera_Nota_Saida = gera.get();
            gera->ShowModal();
          } else {
            distribuido = false;
          }
        } else {
          distribuido = true;
          ExecutaSQL(kSqlGeraNotaVazodazo,
                     {{"sequencial_romaneio", Variant(romaneio)}, {"data", data}});
          Q_Atualiza_Nr_Titulo_Vazodazo->Close();
          Q_Atualiza_Nr_Titulo_Vazodazo->ParamByName("ROMANEIO").SetAsFloat(romaneio);
          Q_Atualiza_Nr_Titulo_Vazodazo->ExecSQL();
        }
      }
    }

    if (EmpresaGeraMDFeAutomatico(codigoEmpresa)) {
      if (frigorifico)
        ExecutaSQL(kSqlFaturaMDFeGrupo, {{"seq_romaneio", Variant(romaneio)}});
      else
        ExecutaSQL(kSqlFaturaMDFe, {{"seq_romaneio", Variant(romaneio)}});
    }

    // The reclassification service hears of the invoice after every step
    // that may still refuse it, so that it never books a reclassification
    // for an invoice a package, boleto or MDF-e refusal took back; and
    // before the commit, so that its own refusal takes the invoice back and
    // the romaneio waits, still ready, for the next attempt.
    EnviaWebhookReclassificacao(numero, "I");
  });

  LblMensagem->Caption = "Processamento Concluído!";
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK}, 0);
  LblMensagem->Hide();
  Q_Romaneio->Close();
  Q_Romaneio->Open();
}

void TF_Faturamento::PosicionaRomaneioAFaturar(double Romaneio) {
  if (!Q_Romaneio->Active() || !Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(Romaneio)) ||
      Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString() != "A")
    Recusa("Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".");
}

void TF_Faturamento::faturamentoAntecipado() {
  const double romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  Owned<TF_FaturamentoAntecipadoContainer> dialogo = Create<TF_FaturamentoAntecipadoContainer>();
  F_FaturamentoAntecipadoContainer = dialogo.get();
  if (dialogo->ShowModal() != mrOk) return;
  if (dialogo->SequencialNotaFiscalAntecipada <= 0)
    MessageDlg("ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado.",
               mtError, {mbOK}, 0);
  else
    ExecutaSQL(kSqlFaturamentoAntecipado,
               {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)},
                {"NOTA_ANTECIPADA", Variant(dialogo->SequencialNotaFiscalAntecipada)}});
  Q_Romaneio->Close();
  Q_Romaneio->Open();
}

// The weighing against what was shipped on it: a difference outside the
// tolerances is kept on the weighing's romaneios, and one not yet released
// stops invoicing at the release dialog.
void TF_Faturamento::VerificaPesagem(double Romaneio) {
  Q_Pesagem->Close();
  Q_Pesagem->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(Romaneio);
  Q_Pesagem->Open();
  if (!Q_Pesagem->IsEmpty()) {
    Variant pesagem = Q_Pesagem->FieldByName("ID_PESAGEM")->Value();
    Q_PesoRomaneios->Close();
    Q_PesoRomaneios->ParamByName("ID_PESAGEM").SetValue(pesagem);
    Q_PesoRomaneios->Open();
    Q_PesoTipoFrota->Close();
    Q_PesoTipoFrota->ParamByName("romaneio").SetAsFloat(Romaneio);
    Q_PesoTipoFrota->Open();
    double maximo = ParametroNumero("PESO_MAXIMO_BALANCAO");
    double minimo = ParametroNumero("PESO_MINIMO_BALANCAO");
    if (!Q_PesoTipoFrota->IsEmpty()) {
      maximo = Q_PesoTipoFrota->FieldByName("PESO_MAXIMO_FROTA_BALANCAO")->AsFloat();
      minimo = Q_PesoTipoFrota->FieldByName("PESO_MINIMO_FROTA_BALANCAO")->AsFloat();
    }
    double diferenca = Q_Pesagem->FieldByName("PESO_LIQUIDO")->AsFloat() -
                       Q_PesoRomaneios->FieldByName("PESO_TOTAL_EXPEDIDO")->AsFloat();
    const bool foraDaFaixa =
        Milesimos(diferenca) > Milesimos(maximo) || Milesimos(diferenca) < -Milesimos(minimo);
    GravaDiferencaPeso(foraDaFaixa ? diferenca : 0, pesagem);
  }
  auto r = AbreQuery(kSqlDiferencaPeso, {{"ROMANEIO", Variant(Romaneio)}});
  if (!r->IsEmpty() && r->FieldByName("DIFERENCA_PESO")->AsFloat() != 0 &&
      !r->FieldByName("ID_PESAGEM")->IsNull() &&
      r->FieldByName("USUARIO_LIBERACAO_PESO")->IsNull() &&
      r->FieldByName("JUSTIFICATIVA_LIBERACAO_PESO")->IsNull()) {
    // Invoicing goes on only once the divergence has been released.
    Owned<TF_VerificaPeso> dialogo = Create<TF_VerificaPeso>();
    F_VerificaPeso = dialogo.get();
    dialogo->AbrePesagem(Romaneio);
    if (dialogo->ShowModal() != mrOk) Abort();
  }
}

// Outside a transaction the update stands at once; inside a caller's it
// stays the caller's to commit.
void TF_Faturamento::GravaDiferencaPeso(double Diferenca, const Variant& Pesagem) {
  ExecutaSQL(kSqlGravaDiferencaPeso,
             {{"DIFERENCA_PESO", Variant(Diferenca)}, {"ID_PESAGEM", Pesagem}});
}

void TF_Faturamento::GeraBoletosRomaneio(bool SomenteLinhaDigitavel, double Romaneio) {
  Q_Notas->Close();
  Q_Notas->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(Romaneio);
  Q_Notas->Open();
  ScopeExit listas([] {
    LimpaClausulaIn(7);
    LimpaClausulaIn(9);
  });
  LimpaClausulaIn(7);
  LimpaClausulaIn(9);
  for (Q_Notas->First(); !Q_Notas->Eof(); Q_Notas->Next()) {
    InsereClausulaIn(7, Q_Notas->FieldByName("ID_NOTA_FISCAL")->Value());
    InsereClausulaIn(9, Q_Notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  }
  Q_Documentos_Financeiros->Close();
  Q_Documentos_Financeiros->Open();
  // The boletos join the invoice's transaction: numbers, files and lines
  // stand or fall with the notes. Nothing is sent or printed here (a
  // boleto already stored is only loaded again); the console prints and
  // e-mails them once the notes are authorised.
  Owned<TF_eDocImpressaoBoleto> gerador = Create<TF_eDocImpressaoBoleto>();
  gerador->Empresa = Q_Documentos_Financeiros->IsEmpty()
                         ? 0
                         : Q_Documentos_Financeiros->FieldByName("CODIGO_EMPRESA")->AsFloat();
  gerador->Faturamento = 1;
  gerador->SetEnviaBoletoApenasSeNaoExistir(0);
  if (Q_Notas->IsEmpty()) return;
  // The generator works with a console: a hidden one of its own (gone with
  // it, F_eDoc too) unless the invoice runs from an open one.
  Owned<TF_eDoc> console;
  if (!F_eDoc) {
    console = Create<TF_eDoc>();
    F_eDoc = console.get();
  }
  if (!ContasBoletoHomologadas()) return;
  gerador->GerenciarGeracaoBoleto(opVisualizar, false, SomenteLinhaDigitavel);
}

// Every charge kind and account of the titles of the notes listed under key 7
// must be homologated for boletos; the first refusal warns and answers false.
bool TF_Faturamento::ContasBoletoHomologadas() {
  auto q = AbreQuery(kSqlContasBoleto, {});
  for (q->First(); !q->Eof(); q->Next())
    if (!VerificaHomologacaoBoleto(q->FieldByName("NUMERO_CONTA")->AsString(), true,
                                   q->FieldByName("ID_ESPECIE_COBRANCA")->Value(),
                                   q->FieldByName("CONTA")->Value()))
      return false;
  return true;
}

bool TF_Faturamento::AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente) {
  return vorta::AcabouFaixaNN(CodigoBanco, SeqContaCorrente);
}

bool TF_Faturamento::EmpresaGeraMDFeAutomatico(const Variant& Empresa) {
  auto q = AbreQuery(kSqlGeraMDFeAutomatico, {{"codigo_empresa", Empresa}});
  return !q->IsEmpty() && q->FieldByName("gera_mdfe_automatico")->AsFloat() == 1;
}

int TF_Faturamento::UtilizaICMSSTRet(double ARomaneio) {
  auto q = AbreQuery(kSqlUtilizaICMSSTRet, {{"ROMANEIO", Variant(ARomaneio)}});
  return q->FieldByName("QTDE")->AsInteger();
}

bool TF_Faturamento::VerificaICMSRetido(double ASequencial) {
  auto q = AbreQuery(kSqlQuantidadesProdutos, {{"ROMANEIO", Variant(ASequencial)}});
  double empresaCombo = CodigoEmpresaCombo();
  for (q->First(); !q->Eof(); q->Next())
    if (!ExisteQtdSuficiente(q->FieldByName("QUANTIDADE")->AsFloat(),
                             RetornaMaterial(q->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat()),
                             empresaCombo))
      return false;
  return true;
}

double TF_Faturamento::RetornaMaterial(double ASequencial) {
  auto q = AbreQuery(kSqlMaterial, {{"SEQUENCIAL_PRODUTO", Variant(ASequencial)}});
  return q->IsEmpty() ? 0 : q->FieldByName("CODIGO_MATERIAL")->AsFloat();
}

bool TF_Faturamento::ExisteQtdSuficiente(double AQtd, double AMaterial, double AEmpresa) {
  auto q = AbreQuery(kSqlQuantidadeICMSRetido,
                     {{"EMPRESA", Variant(AEmpresa)}, {"MATERIAL", Variant(AMaterial)}});
  return q->FieldByName("QUANTIDADE")->AsFloat() >= AQtd;
}

// ---- invoicing hooks ----------------------------------------------------------------

std::string TF_Faturamento::PastaTemporaria() { return Folders::TempFolder(); }

void TF_Faturamento::GeraArquivosExportacaoPedido(double Romaneio) {
  Owned<TQuery> q = NovaQuery(kSqlArquivosExportacao);
  q->ParamByName("DIRETORIO").SetAsString(PastaTemporaria());
  q->ParamByName("SITUACAO_NOTA").SetAsString("D");
  q->ParamByName("GERA_LOG").SetAsInteger(1);
  q->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(Romaneio);
  q->Open();
  for (q->First(); !q->Eof(); q->Next()) {
    try {
      // Only the library's own exports of the order-export kind can be
      // named here: calling a screen or a layout with this row set would
      // end the session.
      const std::string comando = Trim(q->FieldByName("COMANDO")->AsString());
      if (comando.rfind(kPrefixoExportacaoPedido, 0) != 0) throw ErroCarregandoDll();
      auto* rotina = ExportPorNome<TRotinaExportacaoPedido>(comando);
      rotina(q.get());
    } catch (const ErroCarregandoDll&) {
      MessageDlg("Não foi possível gerar os arquivos de Exportação de Pedido!", mtError, {mbOK}, 0);
    }
  }
}

void TF_Faturamento::LimpaEnvioArquivoFaturamento(double Romaneio) {
  ExecutaSQL(kSqlLimpaEnvioArquivo, {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio)}});
}

bool TF_Faturamento::RomaneioPossuiReclassificacao(double Romaneio) {
  return vorta::RomaneioPossuiReclassificacao(Romaneio);
}

// A step of the invoice's transaction: a refusal takes the invoice back;
// the exchange's log row waits for the transaction's end.
void TF_Faturamento::EnviaWebhookReclassificacao(const std::string& Romaneio,
                                                 const std::string& Operacao) {
  vorta::EnviaWebhookReclassificacao(Romaneio, Operacao, Q_Romaneio->Database());
}

bool TF_Faturamento::GeraLogVorta(double Romaneio) {
  Variant ativa = ValorConfiguracao("ativa_log_auditoria");
  if (!ativa.IsNumeric() || ativa.AsFloat() != 0) return false;
  // Like every audit writer, only once a list screen has allowed the log.
  if (!PermiteLogAuditoria) return false;
  Q_Log_Vorta->Close();
  auto texto = [this](const char* nome, const std::string& valor) {
    TParam& p = Q_Log_Vorta->ParamByName(nome);
    p.SetDataType(ftString);
    if (valor.empty())
      p.Clear();
    else
      p.SetAsString(valor);
  };
  texto("FORM", "F_Faturamento");
  texto("ACTION", "Insert");
  texto("OBSERVACAO",
        "SEQUENCIAL_ROMANEIO " + FloatToStr(Romaneio) +
            " - ICMS-ST Retido Anteriormente não foi gerado para alguns itens porque não foi "
            "encontrado quantidade suficiente de alguns produtos nas Notas de Entrada.");
  texto("CAMPO", "");
  texto("VALOR_ANTERIOR", "");
  texto("VALOR_ATUAL", "");
  Q_Log_Vorta->ExecSQL();
  return false;
}

}  // namespace vorta
