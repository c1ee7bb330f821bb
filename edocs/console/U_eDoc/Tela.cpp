// The console's components: pages, tool bar, manager group, log, datasets
// and the NF-e conference report.
#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "edocs/mdfe/MDFeTransmissao.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "edocs/nfse/NFSeTransmissao.h"
#include "edocs/printing/ArquivoExpedicao.h"
#include "edocs/printing/ComprovantesEntrega.h"
#include "edocs/printing/ImpressaoNotas.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/FonteDados.h"
#include "frame/RotinasSessao.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

// The console form is built in code: the constructor creates the queries, then the tool bars, the
// manager group, the pages and the reports, and last one transmission object per document type.
// Queries reach the grids and edit boxes through data sources and the conference report through
// pipelines, so they must exist before either. Three of the selects read their ids from
// VORTA.CLAUSULA_IN under a fixed key: 14 for shipments, 1 for the selected notes, 5 for the
// conference report. Clicks go to methods of the form or to helper objects created on first use.
// While the conference report prints, its band events reopen the item and duplicata queries for
// the note at hand.
TF_eDoc* F_eDoc = nullptr;

namespace {

// The company's document-manager connection and NF-e settings.
const char* const kParametros = R"sql(
SELECT P.CODIGO_EMPRESA, P.EDOC_PROTOCOLO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO,
       P.EDOC_USUARIO, P.EDOC_SENHA, P.EDOC_DELIMITADOR, P.EDOC_SERIE_SCAN,
       P.EDOC_MOTIVOS_CONTINGENCIA, VORTA.SO_NUMERO(E.CGC) CNPJ, P.IMPRESSORAS_EDOC,
       P.VERSAO_CTE_MODAL,
       CASE WHEN E.UF IN ('AC', 'AL', 'AP', 'DF', 'ES', 'MG', 'PB', 'RJ', 'RN', 'RO', 'RR',
                          'RS', 'SC', 'SE', 'SP', 'TO')
            THEN 'SVC-AN' ELSE 'SVC-RS' END SVC,
       NVL(P.QTD_DIAS_NOTIFICACAO, 50) QTD_DIAS_NOTIFICACAO, E.CIDADE, P.CODIGO_EMPRESA EMPRESA,
       NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) IDENTIFICACAO_AMBIENTE_NFE, P.ID_CSRT_RESP_TECNICO,
       P.CSRT_RESP_TECNICO, NVL(P.ENVIA_HASH_RESP_TECNICO, 0) ENVIA_HASH_RESP_TECNICO,
       NVL(P.ATIVA_CONTROLE_EPEC, 0) ATIVA_CONTROLE_EPEC,
       NVL(P.CONTROLE_EPEC_INTERVALO, 0) CONTROLE_EPEC_INTERVALO
  FROM VORTA_NFE.PARAMETROS P, VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The company's sales parameters the console switches on.
const char* const kParametrosVendas = R"sql(
SELECT V.CODIGO_EMPRESA,
       CASE WHEN V.UTILIZA_MONITORAMENTO_VIAGEM = 1 AND V.LAYOUT_INTEGRACAO = 'R' THEN 1 ELSE 0
       END UTILIZA_MONITORAMENTO_VIAGEM,
       V.IMPRIME_RECIBO_PGTO_ENTREGA, V.UTILIZA_NFE, V.INTEGRA_SAFE_TRACE,
       V.NAO_ENVIAR_TRANSP_OP_INTERMUN, V.ID_DOCUMENTO_TERMO_COMPROMISSO, V.TIPO_PESSOA,
       NVL(V.PERMITE_CONTIGENCIA_FSDA, 1) PERMITE_CONTIGENCIA_FSDA
  FROM VORTA_VEN.PARAMETROS V, VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = V.CODIGO_EMPRESA
   AND V.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// One note, hidden unless visible in the note view (outside the country
// that shows every note), with where its electronic document comes from.
const char* const kNFe = R"sql(
SELECT 1 SEL, NF.ID_NOTA_FISCAL, DECODE(V.TIPO_DOCUMENTO, 1, 'Saída', 'Entrada') TIPO,
       V.NUMERO_DOCUMENTO, V.SERIE, V.ID_ENTIDADE_DEST, V.NOME_DEST, V.DATA_EMISSAO,
       V.VALOR_TOTAL, NF.CHAVE_ACESSO,
       SUBSTR(VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,
       VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO) MODO,
       DECODE(NF.NUMERO_PROTOCOLO, NULL, NULL,
              NF.NUMERO_PROTOCOLO || ' - ' ||
              TO_CHAR(NF.DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')) PROTOCOLO,
       NF.USUARIO_CRIACAO,
       DECODE(NF.NUMERO_PROTOCOLO_CANCELAMENTO, NULL, NULL,
              NF.NUMERO_PROTOCOLO_CANCELAMENTO || ' - ' ||
              TO_CHAR(NF.DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')) PROTOCOLO_CANCELAMENTO,
       NF.USUARIO_CANCELAMENTO, NF.SITUACAO, NF.CODIGO_EMPRESA, V.ORIGEM_NFE ORIGEM,
       V.TIPO_DOCUMENTO,
       NF.FORMA_EMISSAO, V.SEQUENCIAL_NOTA, V.DATA_SAIDA_ENTRADA,
       (SELECT MIN(T.LINHA_DIGITAVEL)
          FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_FIN.TITULO_RECEBER T
         WHERE T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
           AND RT.SEQUENCIAL_NOTA_SAIDA = V.SEQUENCIAL_NOTA_SAIDA) LINHA_DIGITAVEL
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V
 WHERE V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND (V.VISUALIZAR = 1 OR (SELECT MAX(C.CODIGO_PAIS_EMPRESA) FROM VORTA.CONFIG_VORTA C) = 5860)
)sql";

// The outgoing notes of the shipments under key 14. An order on re-delivery
// shows only once its delivery on this shipment is finished.
const char* const kRomaneio = R"sql(
SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL,
       NVL(NF.MODELO, '55') MODELO, NS.ESPECIE, NS.SERIE,
       NVL(NF.NUMERO_DOCUMENTO, NVL(NF.NUMERO, NS.NOTA_SAIDA)) NUMERO_DOCUMENTO,
       SUBSTR(VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,
       VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO) MODO, CP.DESCRICAO CATEGORIA,
       EN.ID_ENTIDADE ID_ENTIDADE_DEST, EN.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST, EN.NOME NOME_DEST,
       NS.DATA_EMISSAO, NS.DATA_SAIDA DATA_SAIDA_ENTRADA, NS.VALOR_TOTAL,
       NVL((SELECT MIN(EC.DESCRICAO)
              FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_FIN.TITULO_RECEBER T,
                   VORTA_FIN.ESPECIE_COBRANCA EC
             WHERE T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
               AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
               AND RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA),
           (SELECT EC.DESCRICAO FROM VORTA_FIN.ESPECIE_COBRANCA EC
             WHERE EC.ID_ESPECIE_COBRANCA = PD.ID_ESPECIE_COBRANCA)) ESPECIE_COBRANCA,
       (SELECT MIN(T.CODIGO_BANCO)
          FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_FIN.TITULO_RECEBER T
         WHERE T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
           AND RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) BANCO,
       NF.USUARIO_CRIACAO, NF.DATA_CRIACAO, NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.SITUACAO,
       NS.CODIGO_EMPRESA, 1 TIPO_DOCUMENTO, NF.FORMA_EMISSAO, NS.PESO_BRUTO,
       R.SEQUENCIAL_ROMANEIO, R.DISTRIBUIR,
       (SELECT COUNT(*)
          FROM VORTA_VEN.PEDIDO P2, VORTA_FIN.CLIENTE_REPRESENTANTE CR,
               VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.TIPO_COMISSAO TC
         WHERE P2.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
           AND CR.CODIGO_CLIENTE = P2.CODIGO_CLIENTE
           AND RP.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
           AND RP.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
           AND TC.ID_TIPO_COMISSAO = RP.ID_TIPO_COMISSAO
           AND TC.COMPOSICAO = 'R') VAZODAZO,
       CASE WHEN (SELECT EC.TIPO FROM VORTA_FIN.ESPECIE_COBRANCA EC
                   WHERE EC.ID_ESPECIE_COBRANCA = PD.ID_ESPECIE_COBRANCA) = 'CA'
            THEN 'S' ELSE 'N' END DUPLICATA,
       NS.SEQUENCIAL_NOTA_SAIDA, NS.SEQUENCIAL_PEDIDO, TR.RAZAO_SOCIAL TRANSPORTADORA,
       DECODE(NVL(PD.REENTREGA, 0), 1, 'Sim', 'Não') REENTREGA,
       (SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P3
         WHERE P3.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
           AND NVL(P3.REENTREGA, 0) = 1) QTDE_REENTREGA,
       PD.NUMERO_PEDIDO
  FROM VORTA_VEN.ROMANEIO R, VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF,
       VORTA_VEN.PEDIDO PD, VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIN.CLIENTE CL,
       VORTA_VEN.ENTIDADE EN, VORTA_VEN.TRANSPORTADORA TR
 WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 14)
   AND NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
   AND PD.SEQUENCIAL_PEDIDO (+) = NS.SEQUENCIAL_PEDIDO
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CL.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND EN.ID_ENTIDADE (+) = CL.ID_ENTIDADE
   AND TR.SEQUENCIAL_TRANSPORTADORA (+) = NS.SEQUENCIAL_TRANSPORTADORA
   AND (NVL(PD.REENTREGA, 0) = 0
        OR EXISTS (SELECT 1 FROM VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS CE
                    WHERE CE.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                      AND CE.SEQUENCIAL_ROMANEIO_REENTREGA = R.SEQUENCIAL_ROMANEIO
                      AND CE.SITUACAO = 'F'))
 ORDER BY 5
)sql";

// The documents of a cattle purchase order's settlements: their incoming
// notes, the return notes they issued, outgoing and incoming, and the
// outgoing notes that reversed their cancelled notes; those of a
// settlement not closed yet only once at the authority. Notes in processing
// or in entry start ticked.
const char* const kOrdemCompra = R"sql(
SELECT CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL,
       NVL(NF.MODELO, '55') MODELO, V.ESPECIE, V.SERIE, V.NUMERO_DOCUMENTO,
       DECODE(V.TIPO_DOCUMENTO, 1, 'Saída', 'Entrada') TIPO,
       SUBSTR(VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,
       VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO) MODO, V.ID_ENTIDADE_DEST,
       EN.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST, V.NOME_DEST, V.DATA_EMISSAO, V.DATA_SAIDA_ENTRADA,
       V.VALOR_TOTAL, NF.USUARIO_CRIACAO, NF.DATA_CRIACAO, NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO,
       NF.SITUACAO, NF.CODIGO_EMPRESA, V.TIPO_DOCUMENTO, NF.FORMA_EMISSAO, D.ID_ACERTO
  FROM (SELECT A.ID_ACERTO, NVL(A.ENCERRADO, 0) ENCERRADO, NE.ID_NOTA_FISCAL
          FROM VORTA_PEC.ACERTO A, VORTA_PEC.ACERTO_NOTA_FISCAL AN, VORTA_MAT.NOTA_ENTRADA NE
         WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
           AND AN.ID_ACERTO = A.ID_ACERTO
           AND NE.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
        UNION
        SELECT A.ID_ACERTO, NVL(A.ENCERRADO, 0) ENCERRADO, NS.ID_NOTA_FISCAL
          FROM VORTA_PEC.ACERTO A, VORTA_MAT.NOTA_SAIDA NS
         WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
           AND NS.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO
        UNION
        SELECT A.ID_ACERTO, NVL(A.ENCERRADO, 0) ENCERRADO, NS.ID_NOTA_FISCAL
          FROM VORTA_PEC.ACERTO A, VORTA_PEC.ACERTO_NOTA_CANCELADA AC, VORTA_MAT.NOTA_SAIDA NS
         WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
           AND AC.ID_ACERTO = A.ID_ACERTO
           AND NS.SEQUENCIAL_NOTA_SAIDA = AC.SEQUENCIAL_NOTA_SAIDA
        UNION
        SELECT A.ID_ACERTO, NVL(A.ENCERRADO, 0) ENCERRADO, NE.ID_NOTA_FISCAL
          FROM VORTA_PEC.ACERTO A, VORTA_MAT.NOTA_ENTRADA NE
         WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
           AND NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO) D,
       VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V, VORTA_VEN.ENTIDADE EN
 WHERE NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL
   AND V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND EN.ID_ENTIDADE (+) = V.ID_ENTIDADE_DEST
   AND (D.ENCERRADO = 1 OR NF.SITUACAO IN ('A', 'C', 'G'))
 ORDER BY V.TIPO_DOCUMENTO, NVL(NF.DATA_CRIACAO, V.DATA_EMISSAO), V.SERIE, V.NUMERO_DOCUMENTO
)sql";

// The notes of key 1 in the order they are sent. The cancellation dialog
// fills the four working columns (reception, destination order, transfer)
// in the cache; nothing is written back.
const char* const kNFeSelecionada = R"sql(
SELECT NF.ID_NOTA_FISCAL, V.SERIE, V.ESPECIE, V.NUMERO_DOCUMENTO, NF.SITUACAO, NF.CHAVE_ACESSO,
       SUBSTR(VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,
       VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO) MODO, V.ID_ENTIDADE_DEST, V.NOME_DEST,
       V.SEQUENCIAL_NOTA, V.TIPO_DOCUMENTO, NF.FORMA_EMISSAO, E.RAZAO_SOCIAL NOME_EMPRESA,
       E.CIDADE || ' - ' || E.UF CIDADE, NF.CODIGO_EMPRESA,
       NVL(PV.NFE_TARJA_CANCELADA, 0) NFE_TARJA_CANCELADA,
       NVL(PV.IMPRIME_DOCUMENTO_PDF, 0) IMPRIME_DOCUMENTO_PDF,
       (SELECT MIN(T.LINHA_DIGITAVEL)
          FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_FIN.TITULO_RECEBER T
         WHERE T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
           AND RT.SEQUENCIAL_NOTA_SAIDA = V.SEQUENCIAL_NOTA_SAIDA) LINHA_DIGITAVEL,
       0 CTE_IMPORTADO_TERCEIRO, 0 ID_RECEPCAO_PRODUTO, 0 SEQUENCIAL_PEDIDO_DESTINO,
       0 FINALIZADA_TRANFERENCIA_PEDIDO, 0 BOTAO_TRANFERENCIA_PEDIDO,
       DECODE(NVL(PD.REENTREGA, 0), 1, 'Sim', 'Não') REENTREGA, V.SEQUENCIAL_PEDIDO,
       V.DATA_SAIDA_ENTRADA,
       (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO IP
         WHERE IP.SEQUENCIAL_PEDIDO = V.SEQUENCIAL_PEDIDO
           AND IP.MODO_EMBARQUE = 'L') QTD_ITENS_LEITOR
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V, VORTA_FIS.EMPRESA E,
       VORTA_VEN.PARAMETROS PV, VORTA_VEN.PEDIDO PD
 WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
   AND PV.CODIGO_EMPRESA (+) = NF.CODIGO_EMPRESA
   AND PD.SEQUENCIAL_PEDIDO (+) = V.SEQUENCIAL_PEDIDO
 ORDER BY NVL(NF.DATA_CRIACAO, V.DATA_EMISSAO), V.SERIE, V.ESPECIE, V.NUMERO_DOCUMENTO
)sql";

// The observations of one document: the body ones of an outgoing note
// ('ns') and the additional ones of an incoming note ('ne') by the NF-e id,
// the general ones of a CT-e ('ct'), the complementary ones of an MDF-e
// ('mdf'). The observation dialog edits the row in the cache only.
const char* const kObservacoes = R"sql(
SELECT 'ns' TIPO, NS.OBSERVACOES_CORPO OBSERVACOES, NS.ID_NOTA_FISCAL ID_DOCUMENTO
  FROM VORTA_MAT.NOTA_SAIDA NS
 WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
UNION ALL
SELECT 'ne' TIPO, NE.OBSERVACOES_ADICIONAIS OBSERVACOES, NE.ID_NOTA_FISCAL ID_DOCUMENTO
  FROM VORTA_MAT.NOTA_ENTRADA NE
 WHERE NE.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
UNION ALL
SELECT 'ct' TIPO, C.OBSERVACOES_GERAIS OBSERVACOES, C.ID_CTE ID_DOCUMENTO
  FROM VORTA_FIS.CTE C
 WHERE C.ID_CTE = :ID_CTE
UNION ALL
SELECT 'mdf' TIPO, M.INFORMACAO_COMPLEMENTAR OBSERVACOES, M.ID_MDFE ID_DOCUMENTO
  FROM VORTA_FIS.MDFE M
 WHERE M.ID_MDFE = :ID_MDFE
)sql";

// A note as the cancellation reads it.
const char* const kCancelamento = R"sql(
SELECT NF.CHAVE_ACESSO, NF.ID_NOTA_FISCAL, V.NUMERO_DOCUMENTO, V.SERIE, NF.SITUACAO,
       NF.JUSTIFICATIVA_CANCELAMENTO, V.DATA_EMISSAO,
       TO_CHAR(NVL(NF.DATA_CANCELAMENTO, SYSDATE), 'DD/MM/YYYY HH24:MI:SS') DATA_CANCELAMENTO
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V
 WHERE V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
)sql";

// The notes of key 5, which the manager cannot print, for the conference report.
const char* const kDanfeConferencia = R"sql(
SELECT V.ID_NOTA, V.NUMERO_DOCUMENTO, V.SERIE, V.ESPECIE, V.NOME_DEST, V.DATA_EMISSAO,
       V.VALOR_TOTAL, NF.SITUACAO, NF.CHAVE_ACESSO,
       SUBSTR(VORTA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA
  FROM VORTA_NFE.VW_NFE2 V, VORTA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL = V.ID_NOTA
   AND V.ID_NOTA IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 5)
 ORDER BY V.NUMERO_DOCUMENTO
)sql";

// The items of a note of the conference report.
const char* const kDanfeConferenciaItem = R"sql(
SELECT I.CODIGO_PRODUTO, I.DESCRICAO, I.UNIDADE, I.QUANTIDADE, I.QUANTIDADE_TRIBUTAVEL,
       I.VALOR_UNITARIO, I.VALOR_TOTAL
  FROM VORTA_NFE.VW_ITEM_NFE2 I
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
 ORDER BY I.ID_ITEM_NOTA
)sql";

// The duplicatas of a note of the conference report.
const char* const kDanfeConferenciaFatura = R"sql(
SELECT F.NUMERO_DUPLICATA, F.VALOR_DUPLICATA, F.DATA_VENCIMENTO
  FROM VORTA_NFE.VW_FATURA2 F
 WHERE F.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND F.VALOR_DUPLICATA > 0
 ORDER BY F.DATA_VENCIMENTO, F.NUMERO_DUPLICATA
)sql";

// The retained ICMS-ST control rows of an outgoing note.
const char* const kVerificaControle = R"sql(
SELECT C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_SAIDA, C.SEQUENCIAL_NOTA_ENTRADA,
       C.CODIGO_MATERIAL, C.UNIDADES_UTILIZADAS, C.UNIDADES_DISPONIVEIS
  FROM VORTA_VEN.CONTROLE_ICMSST_RETIDO C
 WHERE C.SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA
)sql";

// The user's printer preference.
const char* const kUsuarioPreferencias = R"sql(
SELECT ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE
  FROM VORTA.USUARIO_PREFERENCIAS
 WHERE ID_ENTIDADE = :ID_ENTIDADE
)sql";

// The statement takes ID_USUARIO_PREFERENCIAS from the row itself and draws no value from a
// sequence, so a new row needs its key filled in before the update is applied. The parameter names
// repeat the field names of kUsuarioPreferencias; renaming a column there means renaming it here.
const char* const kInsereUsuarioPreferencias = R"sql(
INSERT INTO VORTA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC,
                                        IMPRESSORA, ID_ENTIDADE)
VALUES (:ID_USUARIO_PREFERENCIAS, :UTILIZA_IMPRESSAO_EDOC, :IMPRESSORA, :ID_ENTIDADE)
)sql";

// The row is found by its key as it was fetched, which is what the OLD_ prefix stands for in the
// VCL's update statements. Just the check mark and the printer are changed; ID_ENTIDADE is left
// out, so a preference cannot move to another user through this update.
const char* const kAlteraUsuarioPreferencias = R"sql(
UPDATE VORTA.USUARIO_PREFERENCIAS
   SET UTILIZA_IMPRESSAO_EDOC = :UTILIZA_IMPRESSAO_EDOC, IMPRESSORA = :IMPRESSORA
 WHERE ID_USUARIO_PREFERENCIAS = :OLD_ID_USUARIO_PREFERENCIAS
)sql";

// Creates a flat button of one fixed size under pai and leaves OnClick for the caller to attach.
// ShowHint is worked out from the first character of dica, so a button given no hint text does not
// pop up an empty box. The pointer is read without a check, so pass a text, not null.
TSpeedButton* Botao(TF_eDoc* form, TWinControl* pai, const char* nome, const char* titulo,
                    const char* dica = "") {
  TSpeedButton* b = make<TSpeedButton>(form, nome, pai);
  b->Caption = titulo;
  b->Hint = dica;
  b->ShowHint = *dica != 0;
  b->Flat = true;
  b->Width = 70;
  b->Height = 26;
  return b;
}

// Builds a caption under pai. The pointer matters just for labels whose text changes later, such
// as lblAmbiente or lblSefaz; for fixed captions the callers drop it.
TLabel* Rotulo(TF_eDoc* form, TWinControl* pai, const char* nome, const char* titulo) {
  TLabel* l = make<TLabel>(form, nome, pai);
  l->Caption = titulo;
  return l;
}

// The column's name is the view's name followed by the field's, so MODELO becomes
// DBTVRomaneioMODELO in one grid and DBTVOrdemCompraMODELO in the other, and both can live on the
// same form. A field listed twice for one view would produce the same name twice.
TcxGridDBColumn* Coluna(TcxGridDBTableView* view, const std::string& campo,
                        const std::string& titulo) {
  TcxGridDBColumn* c = view->CreateColumn(view->Name() + campo);
  c->DataBinding.FieldName = campo;
  c->Caption = titulo;
  // The data columns show what the select returned and are not for typing. The tick column is
  // created without this helper because it has to stay editable.
  c->Options.Editing = false;
  return c;
}

// Prepares a query without opening it, so building the form sends none of these selects to the
// database through this helper. Whoever opens the query sets its parameters first, or, for the
// selects on VORTA.CLAUSULA_IN, has the ids stored under the right key.
TQuery* Consulta(TF_eDoc* form, const char* nome, const char* sql) {
  TQuery* q = make<TQuery>(form, nome);
  // The queries made here name the same database, so a change of connection name has to be made in
  // this one place.
  q->DatabaseName = "Data_Base";
  q->SQL.SetText(sql);
  return q;
}

}  // namespace

// The order of the steps matters. criaPaginas binds to the data sources made by criaQueries,
// criaRelatorio dereferences the conference queries, and the handler attached below needs
// btnEncerra from criaToolBar. Moving criaQueries down would leave those steps with pointers that
// are not set yet.
TF_eDoc::TF_eDoc(TComponent* owner) : TF_Single_Form5(owner) {
  SetName("F_eDoc");
  Caption = "Gerenciador e-Doc";
  Width = 1000;
  Height = 605;
  criaQueries();
  criaToolBar();
  criaGerenciador();
  criaPaginas();
  criaRelatorio();
  criaRelatorioNFSe();
  // The transmission objects receive the form by reference, so they are created after its queries,
  // buttons and pages, when a constructor that reaches back into the form finds them in place. The
  // map is keyed by document type and owns the objects.
  operacoes_[TTipoDocumentoEdoc::NFe] = std::make_unique<TNFeTransmissao>(*this);
  operacoes_[TTipoDocumentoEdoc::CTe] = std::make_unique<TCTeTransmissao>(*this);
  // The MDF-e object is kept in a variable of its own type for a moment, because Q_MDFe and
  // btnEncerraClick are taken from the concrete class before the pointer goes into the map with
  // the others.
  auto mdfe = std::make_unique<TMDFeTransmissao>(*this);
  Q_MDFe = mdfe->Q_MDFe;
  // The lambda keeps a plain pointer to the object. Moving the unique_ptr into the map on the next
  // line changes the owner but not the object's address, so m stays valid as long as the MDFe
  // entry is neither erased nor replaced. Replacing that entry means attaching this handler again,
  // and setting Q_MDFe again too.
  btnEncerra->OnClick = [m = mdfe.get()](TObject* s) { m->btnEncerraClick(s); };
  operacoes_[TTipoDocumentoEdoc::MDFe] = std::move(mdfe);
  operacoes_[TTipoDocumentoEdoc::NFSe] = std::make_unique<TNFSeTransmissao>(*this);
}

// The global is cleared just when it points to this very form. If a second console has been
// created and stored there meanwhile, destroying the older one must not blank the pointer to the
// newer. The constructor does not set F_eDoc, so storing it is up to the code that creates the
// form.
TF_eDoc::~TF_eDoc() {
  if (F_eDoc == this) F_eDoc = nullptr;
}

// Created on the first call and kept after that, so the print button and both cancel buttons of
// the printed-note panel work on one object and whatever state it holds. The reference is good
// until the form lets go of impressaoNotas_; do not store it beyond the form's life.
TImpressaoNotas& TF_eDoc::impressaoNotas() {
  if (!impressaoNotas_) impressaoNotas_ = std::make_unique<TImpressaoNotas>(*this);
  return *impressaoNotas_;
}

// Same first-use pattern as impressaoNotas. The proof-of-delivery buttons of the tool bar and of
// the printed-note panel both come through here and so share one object.
TComprovantesEntrega& TF_eDoc::comprovantes() {
  if (!comprovantes_) comprovantes_ = std::make_unique<TComprovantesEntrega>(*this);
  return *comprovantes_;
}

// Same first-use pattern again. In enviarArquivosExpedicaoRomaneio the call comes after the guard,
// so that path does not build the object for a user who is on another page.
TArquivoExpedicao& TF_eDoc::expedicao() {
  if (!expedicao_) expedicao_ = std::make_unique<TArquivoExpedicao>(*this);
  return *expedicao_;
}

// Runs after the mails are sent again, and returns without a word unless the shipment page is in
// front and a selection is open. That lets a caller invoke it for whatever page is active. Both
// tests are needed: the selection query can still be open from work done on another page.
void TF_eDoc::enviarArquivosExpedicaoRomaneio() {
  if (PageControl1->ActivePage() != TabSheetRomaneio || !Q_NFeSelecionada->Active()) return;
  // The selection was read before the send: the carrier is mailed the notes
  // that are authorised now.
  Q_NFeSelecionada->Close();
  // Reopening runs the select again on the ids stored under key 1, so that list must still be
  // there. Rows are built afresh: the four working columns, which the select returns as 0, lose
  // any value put into them in the cache before.
  Q_NFeSelecionada->Open();
  EnviarEmailTransportadora(*Q_NFeSelecionada);
  expedicao().enviarArquivosExpedicao(*Q_NFeSelecionada);
}

// Creates the datasets, sets how their edits are kept, and ends with the data sources the pages
// bind to. A new query that a grid or box shows needs its source created here too, since
// criaPaginas runs later and reads the DS_ pointers as they are.
void TF_eDoc::criaQueries() {
  Q_Parametros = Consulta(this, "Q_Parametros", kParametros);
  Q_ParametrosVendas = Consulta(this, "Q_ParametrosVendas", kParametrosVendas);
  Q_NFe = Consulta(this, "Q_NFe", kNFe);
  Q_Romaneio = Consulta(this, "Q_Romaneio", kRomaneio);
  Q_OrdemCompra = Consulta(this, "Q_OrdemCompra", kOrdemCompra);
  Q_NFeSelecionada = Consulta(this, "Q_NFeSelecionada", kNFeSelecionada);
  Q_Observacoes = Consulta(this, "Q_Observacoes", kObservacoes);
  Q_cancelamento = Consulta(this, "Q_cancelamento", kCancelamento);
  Q_DanfeConferencia = Consulta(this, "Q_DanfeConferencia", kDanfeConferencia);
  Q_DanfeConferenciaItem = Consulta(this, "Q_DanfeConferenciaItem", kDanfeConferenciaItem);
  Q_DanfeConferenciaFatura = Consulta(this, "Q_DanfeConferenciaFatura", kDanfeConferenciaFatura);
  Q_VerificaControle = Consulta(this, "Q_VerificaControle", kVerificaControle);
  // The parameter is filled at the moment of opening, from the row the shipment grid stands on, so
  // code that opens this query does not set it. To follow a change of row the query has to be
  // closed and opened again. With Q_Romaneio closed or empty the parameter becomes null; in SQL a
  // comparison with null is not true for any row, so the result is empty instead of belonging to a
  // previous note. Active is tested first because a closed dataset has no current row to read.
  Q_VerificaControle->BeforeOpen = [this](TDataSet&) {
    Q_VerificaControle->ParamByName("P_NOTA_SAIDA")
        .SetValue(Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()
                      ? Q_Romaneio->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()
                      : Variant());
  };
  Q_UsuarioPreferencias = Consulta(this, "Q_UsuarioPreferencias", kUsuarioPreferencias);
  // Of the queries created here, this is the one given statements to write its edits back. An
  // insert and an update are supplied and no delete, so removing a preference row is not provided
  // for.
  AtualizacaoDaQuery(
      this, "UPD_UsuarioPreferencias", Q_UsuarioPreferencias,
      {.InsertSQL = kInsereUsuarioPreferencias, .ModifySQL = kAlteraUsuarioPreferencias});
  // The selection column is ticked in the grids and never written back.
  for (TQuery* q : {Q_NFe, Q_Romaneio, Q_OrdemCompra}) {
    // These selects join several tables and compute many of their columns, so an edited row has no
    // single table to go back to. With cached updates the grid can change a row in memory without
    // a statement being sent for it.
    q->CachedUpdates = true;
    // SEL is an expression, not a table column: the literal 1 in kNFe and a CASE giving 1 or 0 in
    // the other two. Fixing its type as float gives the tick the same kind of field in the three
    // datasets, so code that ticks rows can treat them alike.
    q->SetFieldType("SEL", ftFloat);
  }
  // The selection is cached as well, so that its working columns can be filled in while the rows
  // come from a join.
  Q_NFeSelecionada->CachedUpdates = true;
  // These columns are the constant 0 in the select, so their type is fixed here just as for SEL.
  // The names have to match the aliases in kNFeSelecionada letter by letter, including the
  // spelling TRANFERENCIA; correcting it on one side breaks the link.
  for (const char* campo : {"ID_RECEPCAO_PRODUTO", "SEQUENCIAL_PEDIDO_DESTINO",
                            "FINALIZADA_TRANFERENCIA_PEDIDO", "BOTAO_TRANFERENCIA_PEDIDO"})
    Q_NFeSelecionada->SetFieldType(campo, ftFloat);
  // The select is a UNION ALL of four sources and could not be edited in place. The cache gives
  // the changed text somewhere to stay while the dataset is open; closing it discards the text.
  Q_Observacoes->CachedUpdates = true;
  DS_Observacoes = FonteDe(this, "DS_Observacoes", Q_Observacoes);
  DS_NFe = FonteDe(this, "DS_NFe", Q_NFe);
  DS_Romaneio = FonteDe(this, "DS_Romaneio", Q_Romaneio);
  DS_OrdemCompra = FonteDe(this, "DS_OrdemCompra", Q_OrdemCompra);
  FSQLPlugBoleto = "";
}

// Builds the main tool bar, the selection panel and the printed-note panel, then attaches their
// clicks. Panel_ToolBar and ToolBar1 are used as parents without being created here, so they must
// already exist when the constructor's body runs. The handlers capture the form's pointer and are
// meant to be called while the form is alive.
void TF_eDoc::criaToolBar() {
  lblInfoCertificado = Rotulo(this, Panel_ToolBar, "lblInfoCertificado", "");
  lblInfoDataCertificado = Rotulo(this, Panel_ToolBar, "lblInfoDataCertificado", "");

  GroupOperacoes = make<TGroupBox>(this, "GroupOperacoes", ToolBar1);
  GroupOperacoes->Caption = "Operações";
  btnEnvia = Botao(this, GroupOperacoes, "btnEnvia", "Envia", "Enviar os documentos selecionados");
  btnResolve = Botao(this, GroupOperacoes, "btnResolve", "Resolve");
  btnCancela = Botao(this, GroupOperacoes, "btnCancela", "Cancela");
  btnEncerra = Botao(this, GroupOperacoes, "btnEncerra", "Encerra");
  // Hidden at first, and the one button of this group that gets no handler in this method: the
  // constructor attaches it once the MDF-e object exists.
  btnEncerra->SetVisible(false);

  GroupDanfe = make<TGroupBox>(this, "GroupDanfe", ToolBar1);
  GroupDanfe->Caption = "DANFE";
  LblDanfeDacte = Rotulo(this, GroupDanfe, "LblDanfeDacte", "DANFE");
  btnImprime = Botao(this, GroupDanfe, "btnImprime", "Imprime");
  btnPreview = Botao(this, GroupDanfe, "btnPreview", "Preview");
  btnComprovante = Botao(this, GroupDanfe, "btnComprovante", "Comprovantes");

  GroupExtras = make<TGroupBox>(this, "GroupExtras", ToolBar1);
  GroupExtras->Caption = "Extras";
  btnReenviaEmail = Botao(this, GroupExtras, "btnReenviaEmail", "Reenvia Email");
  btnExportaXML = Botao(this, GroupExtras, "btnExportaXML", "Exporta XML");
  btnInutiliza = Botao(this, GroupExtras, "btnInutiliza", "Inutiliza");
  btnDocumentos = Botao(this, GroupExtras, "btnDocumentos", "Documentos");
  btnCertificados = Botao(this, GroupExtras, "btnCertificados", "Certificados");
  btnTermoCompromisso = Botao(this, GroupExtras, "btnTermoCompromisso", "Termo Compromisso");
  btnMonitoramento = Botao(this, GroupExtras, "btnMonitoramento", "Monitoramento");

  // Buttons that lead to a method ending in Click pass the sender on; the others ignore it and
  // call the operation directly. The lambdas look up the helper objects when clicked, not now,
  // which keeps the first-use creation of comprovantes() and impressaoNotas() working.
  btnEnvia->OnClick = [this](TObject* s) { btnEnviaClick(s); };
  btnResolve->OnClick = [this](TObject* s) { btnResolveClick(s); };
  btnCancela->OnClick = [this](TObject* s) { btnCancelaClick(s); };
  btnImprime->OnClick = [this](TObject*) { imprimeFacade(); };
  btnPreview->OnClick = [this](TObject*) { previewFacade(); };
  btnComprovante->OnClick = [this](TObject*) { comprovantes().btnComprovanteClick(); };
  // The mails go first and the shipment's files after them. The second call has its own guard, so
  // on another page than the shipment's the button just sends the mails again. On the shipment
  // page it depends on Q_NFeSelecionada being open by then.
  btnReenviaEmail->OnClick = [this](TObject*) {
    reenviarEmailFacade();
    enviarArquivosExpedicaoRomaneio();
  };
  btnExportaXML->OnClick = [this](TObject*) { exportarXmlFacade(); };
  // The log is cleared before the operation starts, so its messages are not mixed with those of an
  // earlier one. Clearing it afterwards would wipe out the result the user has to read.
  btnInutiliza->OnClick = [this](TObject*) {
    limparLog();
    inutilizarFacade();
  };
  btnDocumentos->OnClick = [this](TObject* s) { btnDocumentosClick(s); };
  btnCertificados->OnClick = [this](TObject* s) { btnCertificadosClick(s); };
  btnTermoCompromisso->OnClick = [this](TObject* s) { btnTermoCompromissoClick(s); };
  btnMonitoramento->OnClick = [this](TObject* s) { BtnMonitoramentoClick(s); };

  PanelSelecao = make<TPanel>(this, "PanelSelecao", this);
  PanelSelecao->Align = alTop;
  btnSelecionarTodos = Botao(this, PanelSelecao, "btnSelecionarTodos", "Selecionar Todos");
  btnDesmarcarTodos = Botao(this, PanelSelecao, "btnDesmarcarTodos", "Desmarcar Todos");
  btnInverterSelecao = Botao(this, PanelSelecao, "btnInverterSelecao", "Inverter Seleção");
  btnExportaRomaneioExcel = Botao(this, PanelSelecao, "btnExportaRomaneioExcel",
                                  "Exportar para Excel", "Exportar para Excel");
  // Starts hidden although its handler is attached below, so showing the button later is enough to
  // make it work.
  btnExportaRomaneioExcel->SetVisible(false);
  // One method serves both buttons, with the argument as the tick's new value. The third button
  // goes to inverterSelecao, since its result depends on the tick each row has now.
  btnSelecionarTodos->OnClick = [this](TObject*) { marcarTodos(true); };
  btnDesmarcarTodos->OnClick = [this](TObject*) { marcarTodos(false); };
  btnInverterSelecao->OnClick = [this](TObject*) { inverterSelecao(); };
  btnExportaRomaneioExcel->OnClick = [this](TObject* s) { btnExportaRomaneioExcelClick(s); };

  // The printed-note panel takes the tool bar's place for companies that
  // print their notes on forms.
  Pnl_Impressao = make<TPanel>(this, "Pnl_Impressao", this);
  Pnl_Impressao->Align = alTop;
  // The panel is built for every company and kept out of sight, so switching to it is a matter of
  // visibility and no control has to be created later.
  Pnl_Impressao->SetVisible(false);
  Rotulo(this, Pnl_Impressao, "lblOperacoesPy", "Operações");
  btnImprimeNota = Botao(this, Pnl_Impressao, "btnImprimeNota", "Imprime");
  Rotulo(this, Pnl_Impressao, "lblCancelamentoPy", "Cancelamento");
  BtnCancelaIntegral = Botao(this, Pnl_Impressao, "BtnCancelaIntegral", "Integral");
  BtnCancelaFormulario = Botao(this, Pnl_Impressao, "BtnCancelaFormulario", "Formulário");
  Rotulo(this, Pnl_Impressao, "lblExtrasPy", "Extras");
  btnComprovantePy = Botao(this, Pnl_Impressao, "btnComprovantePy", "Comprovante");
  btnDocumentosPy = Botao(this, Pnl_Impressao, "btnDocumentosPy", "Documentos");
  btnImprimeNota->OnClick = [this](TObject*) { impressaoNotas().btnImprimeNotaClick(); };
  // The two cancel buttons share one method and differ in the argument alone: 0 cancels the note
  // as a whole, 1 the form. Swapping the numbers would swap what the buttons do.
  BtnCancelaIntegral->OnClick = [this](TObject*) { impressaoNotas().cancelarImpressao(0); };
  BtnCancelaFormulario->OnClick = [this](TObject*) { impressaoNotas().cancelarImpressao(1); };
  // Goes to the same object as btnComprovante on the main tool bar, so a change in
  // btnComprovanteClick affects both panels.
  btnComprovantePy->OnClick = [this](TObject*) { comprovantes().btnComprovanteClick(); };
  btnDocumentosPy->OnClick = [this](TObject* s) { btnDocumentosClick(s); };
}

// Builds the parts that report on the service: the pending-documents alert, the manager group, the
// communication-failure panel, the progress log and two timers. They start in a neutral state,
// with panels hidden, status labels blank and timers stopped, until other methods of the form
// bring them to life.
void TF_eDoc::criaGerenciador() {
  pnlAlerta = make<TPanel>(this, "pnlAlerta", this);
  pnlAlerta->Align = alTop;
  pnlAlerta->SetVisible(false);
  // The caption carries a %s placeholder for the pending documents. It can stand there because
  // pnlAlerta is hidden; whoever shows the panel puts the value in first, or the user reads the
  // placeholder.
  lblTextoDocumentosPendentes =
      Rotulo(this, pnlAlerta, "lblTextoDocumentosPendentes",
             "Documentos em Contingência não Autorizados: %s (Transmitir)");
  lblTextoDocumentosPendentes->Color = clRed;
  btnContingencia = make<TButton>(this, "btnContingencia", pnlAlerta);
  btnContingencia->Caption = "Transmitir";
  btnContingencia->Hint = "Visualizar e Transmitir Documentos EPEC não Autorizados";
  btnContingencia->OnClick = [this](TObject* s) { btnContingenciaClick(s); };

  GroupGerenciador = make<TGroupBox>(this, "GroupGerenciador", this);
  GroupGerenciador->Caption = "Gerenciador e-Doc";
  GroupGerenciador->Align = alTop;
  Rotulo(this, GroupGerenciador, "lblTituloAmbiente", "Ambiente");
  lblAmbiente = Rotulo(this, GroupGerenciador, "lblAmbiente", "");
  Rotulo(this, GroupGerenciador, "lblTituloModo", "Modo");
  comboModo = make<TComboBox>(this, "comboModo", GroupGerenciador);
  comboModo->Style = csDropDownList;
  // The position in the list is what ItemIndex returns: 0 Normal, 1 FS-DA, 2 SCAN, 3 EPEC. Code
  // that compares indexes depends on this order, so add a new mode at the end or check the places
  // that read it.
  comboModo->Items.Assign(std::vector<std::string>{"Normal", "FS-DA", "SCAN", "EPEC"});
  // Normal is chosen before OnChange is attached on the next line, so setting the starting mode
  // cannot run comboModoCloseUp while the rest of the group, such as the reason box below, does
  // not exist yet.
  comboModo->SetItemIndex(0);
  comboModo->OnChange = [this](TObject* s) { comboModoCloseUp(s); };
  Rotulo(this, GroupGerenciador, "lblTituloSefaz", "Situação SEFAZ");
  lblSefaz = Rotulo(this, GroupGerenciador, "lblSefaz", "");
  Rotulo(this, GroupGerenciador, "lblTituloScan", "Situação SCAN");
  lblScan = Rotulo(this, GroupGerenciador, "lblScan", "");
  GroupMotivoContingencia = make<TGroupBox>(this, "GroupMotivoContingencia", GroupGerenciador);
  GroupMotivoContingencia->Caption = "Motivo Contingência";
  // Hidden from the start, in line with the mode being Normal. The reason list inside is created
  // empty and has to be filled before the user can pick one.
  GroupMotivoContingencia->SetVisible(false);
  ComboBoxMotivoContingencia =
      make<TComboBox>(this, "ComboBoxMotivoContingencia", GroupMotivoContingencia);
  ComboBoxMotivoContingencia->Style = csDropDownList;
  btnAtualiza = make<TButton>(this, "btnAtualiza", GroupGerenciador);
  btnAtualiza->Caption = "Atualiza";
  btnAtualiza->Hint = "Consulta e Atualiza Status Serviço";
  btnAtualiza->OnClick = [this](TObject* s) { btnAtualizaClick(s); };
  TGroupBox* impressao = make<TGroupBox>(this, "GroupImpressao", GroupGerenciador);
  impressao->Caption = "Impressão";
  CheckUtilizaImpressaoEdoc = make<TCheckBox>(this, "CheckUtilizaImpressaoEdoc", impressao);
  CheckUtilizaImpressaoEdoc->Caption = "Utilizar Gerenciador eDoc";
  // Attached to the click. In the VCL a check box also raises OnClick when code changes its
  // Checked state, so loading the saved preference into the box may run this handler as a click by
  // the user would.
  CheckUtilizaImpressaoEdoc->OnClick = [this](TObject* s) { CheckUtilizaImpressaoEdocClick(s); };
  ComboBoxImpressoras = make<TComboBox>(this, "ComboBoxImpressoras", impressao);
  ComboBoxImpressoras->Style = csDropDownList;
  // Index 0 is the manager's own default printer and is selected at once, so the list has a valid
  // choice before other printers are known. Entries added later belong after it, or the meaning of
  // index 0 shifts.
  ComboBoxImpressoras->Items.Assign(std::vector<std::string>{"Impressora Padrão eDoc"});
  ComboBoxImpressoras->SetItemIndex(0);
  ComboBoxImpressoras->SetVisible(false);

  pnlStatusComunicacaoManager = make<TPanel>(this, "pnlStatusComunicacaoManager", this);
  pnlStatusComunicacaoManager->Align = alTop;
  pnlStatusComunicacaoManager->SetVisible(false);
  MemoMensagemFalhaComunicacao =
      make<TMemo>(this, "MemoMensagemFalhaComunicacao", pnlStatusComunicacaoManager);
  // The user can read and copy the failure text but not change it.
  MemoMensagemFalhaComunicacao->ReadOnly = true;

  GroupProgresso = make<TGroupBox>(this, "GroupProgresso", this);
  GroupProgresso->Caption = "Progresso";
  GroupProgresso->Align = alBottom;
  RichProgresso = make<TRichEdit>(this, "RichProgresso", GroupProgresso);

  TimerAtualizaStatus = make<TTimer>(this, "TimerAtualizaStatus");
  // The timers are switched off before the interval and handler are set, so no tick can arrive
  // while the form is still being built and the pages and transmission objects are not there yet.
  TimerAtualizaStatus->SetEnabled(false);
  // TTimer counts in milliseconds: 180000 is 180 seconds, so the status is looked at again every
  // three minutes while the timer is enabled.
  TimerAtualizaStatus->SetInterval(180000);
  TimerAtualizaStatus->OnTimer = [this](TObject* s) { TimerAtualizaStatusTimer(s); };
  TimerStandBy = make<TTimer>(this, "TimerStandBy");
  TimerStandBy->SetEnabled(false);
  // 60000 milliseconds, one minute. Whatever TimerStandByTimer measures, it measures in steps of
  // that length.
  TimerStandBy->SetInterval(60000);
  TimerStandBy->OnTimer = [this](TObject* s) { TimerStandByTimer(s); };
}

// Creates the seven pages and fills three of them: the single note, the shipment and the purchase
// order. The CT-e, trip, MDF-e and NFS-e pages leave this method without controls. DS_NFe,
// DS_Romaneio and DS_OrdemCompra must have been created before.
void TF_eDoc::criaPaginas() {
  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  PageControl1->Align = alClient;
  // The tabs appear in the order of the calls below, since each sheet joins the page control when
  // it is made. Inserting a call in the middle moves the page indexes after it; comparing with the
  // TabSheet pointers, as enviarArquivosExpedicaoRomaneio does, is not affected.
  auto pagina = [this](const char* nome, const char* titulo) {
    TTabSheet* p = make<TTabSheet>(this, nome);
    p->SetPageControl(PageControl1);
    p->Caption = titulo;
    return p;
  };
  TabSheetNFe = pagina("TabSheetNFe", "NFe");
  TabSheetRomaneio = pagina("TabSheetRomaneio", "Romaneio");
  TabSheetOrdemCompra = pagina("TabSheetOrdemCompra", "Ordem de Compra");
  TabSheetCTe = pagina("TabSheetCTe", "CTe");
  TabSheetViagem = pagina("TabSheetViagem", "Viagem");
  TabSheetMDFe = pagina("TabSheetMDFe", "MDFe");
  TabSheetNFSe = pagina("TabSheetNFSe", "NFSe");
  // Attached after the sheets have been added, so that adding them cannot run PageControl1Change
  // before the controls of the pages exist.
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };

  struct Campo {
    const char* campo;
    const char* titulo;
  };
  // Numbers the labels and boxes by their position in the list. ID_NOTA_FISCAL gets lblNFe1 and
  // DBText1, CHAVE_ACESSO, the eighth, gets lblNFe8 and DBText8. Inserting a field renames the
  // components after it, so look boxes up through CamposNFe and not by component name.
  int n = 0;
  for (Campo c : {Campo{"ID_NOTA_FISCAL", "ID"}, Campo{"TIPO", "Tipo"},
                  Campo{"NUMERO_DOCUMENTO", "Documento"}, Campo{"ID_ENTIDADE_DEST", "Entidade"},
                  Campo{"NOME_DEST", "Razão Social"}, Campo{"DATA_EMISSAO", "Data Emissão"},
                  Campo{"VALOR_TOTAL", "Valor"}, Campo{"CHAVE_ACESSO", "Chave de Acesso"},
                  Campo{"SITUACAO_NOTA", "Situação"}, Campo{"MODO", "Modo"},
                  Campo{"PROTOCOLO", "Protocolo"}, Campo{"USUARIO_CRIACAO", "Feito por"}}) {
    ++n;
    TWinControl* pai = TabSheetNFe;
    // The protocol's label and box sit on a panel of their own, so the pair can be shown, hidden
    // or moved as one. The comparison goes through std::string because comparing two const char
    // pointers would compare addresses and not the text.
    if (std::string(c.campo) == "PROTOCOLO") {
      PnlProtocolo = make<TPanel>(this, "PnlProtocolo", TabSheetNFe);
      pai = PnlProtocolo;
    }
    Rotulo(this, pai, ("lblNFe" + std::to_string(n)).c_str(), c.titulo);
    TDBEdit* e = make<TDBEdit>(this, "DBText" + std::to_string(n), pai);
    // The boxes are for reading and copying; the note's data is not edited on this page.
    e->ReadOnly = true;
    e->bind(DS_NFe, c.campo);
    // Keyed by field name, which is how the rest of the form can find a box. A field listed twice
    // would leave just its last box in the map.
    CamposNFe[c.campo] = e;
  }
  // The member DBText4 points to the access key's box, whose component name is DBText8; the
  // component named DBText4 shows ID_ENTIDADE_DEST. The lookup relies on CHAVE_ACESSO being in the
  // list above: without it there would be no box for the popup menu assigned below.
  DBText4 = CamposNFe["CHAVE_ACESSO"];
  ppChaveAcesso = make<TPopupMenu>(this, "ppChaveAcesso");
  CopiarChaveAcesso1 = MakeMenuItem(this, "CopiarChaveAcesso1", "Copiar Chave Acesso", scNone,
                                    [this](TObject* s) { CopiarChaveAcesso1Click(s); });
  ppChaveAcesso->Add(CopiarChaveAcesso1);
  DBText4->PopupMenu = ppChaveAcesso;
  GroupCancelamento = make<TGroupBox>(this, "GroupCancelamento", TabSheetNFe);
  GroupCancelamento->Caption = "Cancelamento";
  // Hidden at first because most of its content depends on a cancellation: the select returns a
  // null protocol for a note that has none. The boxes inside are bound to DS_NFe like the others
  // but are not entered in CamposNFe.
  GroupCancelamento->SetVisible(false);
  Rotulo(this, GroupCancelamento, "lblProtocoloCancelamento", "Protocolo");
  make<TDBEdit>(this, "DBTextProtocoloCancelamento", GroupCancelamento)
      ->bind(DS_NFe, "PROTOCOLO_CANCELAMENTO");
  Rotulo(this, GroupCancelamento, "lblUsuarioCancelamento", "Feito por");
  make<TDBEdit>(this, "DBTextUsuarioCancelamento", GroupCancelamento)
      ->bind(DS_NFe, "USUARIO_CANCELAMENTO");

  // Builds a grid with one table view and hands both back through the reference parameters. The
  // members cxGrid2 and DBTVRomaneio, or cxGrid3 and DBTVOrdemCompra, are set by this call, so it
  // has to come before the loop that adds columns to the view.
  auto grade = [this](TTabSheet* pai, const char* nomeGrid, const char* nomeView,
                      TDataSource* fonte, TcxGrid*& grid, TcxGridDBTableView*& view) {
    grid = make<TcxGrid>(this, nomeGrid, pai);
    grid->Align = alClient;
    view = make<TcxGridDBTableView>(this, nomeView);
    view->DataController.SetDataSource(fonte);
    grid->AddLevel(view);
    // Created first, so the tick stands at the left of the data columns. It does not go through
    // Coluna, which would switch editing off and leave the user unable to tick a row. The box
    // reads and writes the 1 or 0 of SEL.
    TcxGridDBColumn* sel = view->CreateColumn(std::string(nomeView) + "SEL");
    sel->DataBinding.FieldName = "SEL";
    sel->Properties.CheckBox = true;
    sel->Caption = "";
  };
  grade(TabSheetRomaneio, "cxGrid2", "DBTVRomaneio", DS_Romaneio, cxGrid2, DBTVRomaneio);
  // The columns appear in the order of this list, and each name has to be a column of kRomaneio.
  // Fields the select returns but the list omits, such as PESO_BRUTO or DISTRIBUIR, are still
  // there for code that reads the dataset.
  for (auto [campo, titulo] :
       std::vector<std::pair<const char*, const char*>>{{"MODELO", "Mod."},
                                                        {"ESPECIE", "Esp."},
                                                        {"SERIE", "Série"},
                                                        {"NUMERO_DOCUMENTO", "Documento"},
                                                        {"SITUACAO_NOTA", "Situação"},
                                                        {"MODO", "Modo"},
                                                        {"CATEGORIA", "Categoria"},
                                                        {"CODIGO_ENTIDADE_DEST", "Destinatário"},
                                                        {"NOME_DEST", "Razão Social"},
                                                        {"DATA_EMISSAO", "Emissão"},
                                                        {"DATA_SAIDA_ENTRADA", "Saída/Entrada"},
                                                        {"VALOR_TOTAL", "Valor Total"},
                                                        {"ESPECIE_COBRANCA", "Espécie Cobrança"},
                                                        {"TRANSPORTADORA", "Transportadora"},
                                                        {"REENTREGA", "Reentrega"},
                                                        {"NUMERO_PEDIDO", "Pedido"},
                                                        {"ID_NOTA_FISCAL", "ID"},
                                                        {"CHAVE_ACESSO", "Chave de Acesso"}})
    Coluna(DBTVRomaneio, campo, titulo);
  btnObservacoesRomaneio = make<TButton>(this, "btnObservacoesRomaneio", TabSheetRomaneio);
  btnObservacoesRomaneio->Caption = "Observações";
  // The shipment and purchase-order pages share this handler, so a change in btnObservacoesClick
  // has to hold for the rows of both datasets.
  btnObservacoesRomaneio->OnClick = [this](TObject* s) { btnObservacoesClick(s); };
  grade(TabSheetOrdemCompra, "cxGrid3", "DBTVOrdemCompra", DS_OrdemCompra, cxGrid3,
        DBTVOrdemCompra);
  // Unlike the shipment's list this one has TIPO, because a purchase order brings incoming and
  // outgoing notes together, while a shipment's are outgoing. Category, carrier and collection
  // type are absent since kOrdemCompra does not select them.
  for (auto [campo, titulo] :
       std::vector<std::pair<const char*, const char*>>{{"MODELO", "Mod."},
                                                        {"ESPECIE", "Esp."},
                                                        {"SERIE", "Série"},
                                                        {"NUMERO_DOCUMENTO", "Documento"},
                                                        {"TIPO", "Tipo"},
                                                        {"SITUACAO_NOTA", "Situação"},
                                                        {"MODO", "Modo"},
                                                        {"CODIGO_ENTIDADE_DEST", "Destinatário"},
                                                        {"NOME_DEST", "Razão Social"},
                                                        {"DATA_EMISSAO", "Emissão"},
                                                        {"DATA_SAIDA_ENTRADA", "Saída/Entrada"},
                                                        {"VALOR_TOTAL", "Valor Total"},
                                                        {"USUARIO_CRIACAO", "Usuário Criação"},
                                                        {"ID_NOTA_FISCAL", "ID"},
                                                        {"CHAVE_ACESSO", "Chave de Acesso"}})
    Coluna(DBTVOrdemCompra, campo, titulo);
  btnObservacoesOrdemCompra = make<TButton>(this, "btnObservacoesOrdemCompra", TabSheetOrdemCompra);
  btnObservacoesOrdemCompra->Caption = "Observações";
  btnObservacoesOrdemCompra->OnClick = [this](TObject* s) { btnObservacoesClick(s); };
  // Placed on the shipment page, although it is created after the purchase order's controls; the
  // parent passed to make decides where it appears.
  btnDesfazerFaturamento = make<TButton>(this, "btnDesfazerFaturamento", TabSheetRomaneio);
  btnDesfazerFaturamento->Caption = "Desfazer Faturamento";
  btnDesfazerFaturamento->OnClick = [this](TObject* s) { btnDesfazerFaturamentoClick(s); };
}

// Lays out the conference report once; printing it later means opening Q_DanfeConferencia with the
// ids under key 5. The main dataset has the notes, and two subreports show the duplicatas and the
// items. Those two datasets are reopened by the band events for the note being printed.
void TF_eDoc::criaRelatorio() {
  // The pipelines refer to the queries, and the report keeps plain pointers to the pipelines. Both
  // therefore have to outlive the report, and a pipeline that is replaced has to be assigned again
  // to DataPipeline.
  pipelineConferencia_ = std::make_unique<TDataSetPipeline>(*Q_DanfeConferencia);
  pipelineConferenciaItem_ = std::make_unique<TDataSetPipeline>(*Q_DanfeConferenciaItem);
  pipelineConferenciaFatura_ = std::make_unique<TDataSetPipeline>(*Q_DanfeConferenciaFatura);
  Relatorio = std::make_unique<TBandedReport>();
  TBandedReport& r = *Relatorio;
  r.Name = "Relatorio";
  r.Title = "DANFE para Conferência";
  r.PaperName = "A4";
  r.Orientation = TOrientation::Portrait;
  r.DataPipeline = pipelineConferencia_.get();
  r.BeforePrint = [this] { RelatorioBeforePrint(); };
  // The last column of each line and the width of the subreports are worked out from this width,
  // so they stretch or shrink with the paper. The other columns have fixed positions.
  const double largura = r.PrintableWidth();
  // The heading on top of every page, then the columns' captions under it.
  TReportBand& cabecalho = r.PageHeaderBand();
  cabecalho.Height = 22;
  ppImageLogo = &cabecalho.Add(TItemKind::Image, "ppImageLogo", 0, 0, 30, 12);
  // The title's three words share the room right of the logo in equal parts; 32 is the logo's
  // width of 30 plus a gap of 2. With a printable width of 200 a part is (200 - 32) / 3 = 56, and
  // the words start at 32, 88 and 144, the last one ending at 200.
  const double texto = (largura - 32) / 3;
  ppLabel75 = &cabecalho.AddLabel("ppLabel75", "Documento", 32, 1, texto, 7);
  ppLabel76 = &cabecalho.AddLabel("ppLabel76", "para", 32 + texto, 1, texto, 7);
  ppLabel77 = &cabecalho.AddLabel("ppLabel77", "Conferência", 32 + 2 * texto, 1, texto, 7);
  for (TReportItem* l : {ppLabel75, ppLabel76, ppLabel77}) {
    l->Font.Size = 14;
    l->Font.Bold = true;
  }
  // Columns follow one another without a gap: 0 + 25 = 25, 25 + 12 = 37, 37 + 70 = 107, 107 + 22 =
  // 129, 129 + 25 = 154, and the last takes the rest. The note's band below repeats the same
  // positions and widths, so change both together or captions and values drift apart.
  cabecalho.AddLabel("ppLabelDocumento", "Documento", 0, 15, 25);
  cabecalho.AddLabel("ppLabelSerie", "Série", 25, 15, 12);
  cabecalho.AddLabel("ppLabelDestinatario", "Destinatário", 37, 15, 70);
  cabecalho.AddLabel("ppLabelEmissao", "Emissão", 107, 15, 22);
  cabecalho.AddLabel("ppLabelValor", "Valor", 129, 15, 25);
  cabecalho.AddLabel("ppLabelSituacao", "Situação", 154, 15, largura - 154);

  // Each note: its line and its duplicatas, then its items.
  TReportBand& nota = *r.AddGroup("ID_NOTA").Header;
  nota.Height = 12;
  // Runs before the band is laid out, so the duplicata dataset already holds this note's rows when
  // the subreport in the band reads its pipeline.
  nota.BeforeGenerate = [this] { ppGroupHeaderBand2BeforePrint(); };
  nota.AddDBText("ppDBTextDocumento", "NUMERO_DOCUMENTO", 0, 0, 25);
  nota.AddDBText("ppDBTextSerie", "SERIE", 25, 0, 12);
  nota.AddDBText("ppDBTextDestinatario", "NOME_DEST", 37, 0, 70);
  nota.AddDBText("ppDBTextEmissao", "DATA_EMISSAO", 107, 0, 22).DisplayFormat = "dd/mm/yyyy";
  nota.AddDBText("ppDBTextValor", "VALOR_TOTAL", 129, 0, 25).DisplayFormat = "#,0.00";
  nota.AddDBText("ppDBTextSituacao", "SITUACAO_NOTA", 154, 0, largura - 154);
  // Stands at 6, under the note's line, and has its own report with its own pipeline. The fields
  // in it are looked up in the duplicata query and not among the notes.
  TReportItem& faturas = nota.Add(TItemKind::SubReport, "ppSubReportFatura", 0, 6, largura, 0);
  faturas.Report->DataPipeline = pipelineConferenciaFatura_.get();
  TReportBand& fatura = faturas.Report->DetailBand();
  fatura.Height = 5;
  // The caption is in the detail band, so it is printed again in front of each duplicata, and a
  // note without duplicatas prints no lone caption here.
  fatura.AddLabel("ppLabelDuplicata", "Duplicata", 10, 0, 20);
  fatura.AddDBText("ppDBTextDuplicata", "NUMERO_DUPLICATA", 30, 0, 30);
  fatura.AddDBText("ppDBTextVencimento", "DATA_VENCIMENTO", 62, 0, 25).DisplayFormat = "dd/mm/yyyy";
  fatura.AddDBText("ppDBTextValorDuplicata", "VALOR_DUPLICATA", 89, 0, 25).DisplayFormat = "#,0.00";

  // The note's items under their own captions.
  TReportBand& detalhe = r.DetailBand();
  detalhe.Height = 11;
  // Does for the items what the group's event does for the duplicatas. It has to be on this band,
  // which contains the subreport, because the item's own detail band starts reading rows that must
  // be there already.
  detalhe.BeforeGenerate = [this] { ppDetailBand2BeforePrint(); };
  // Here a gap of 1 is left between columns: 10 + 15 = 25, next at 26; 26 + 80 = 106, next at 107;
  // then 118, 141 and 164. The subreport starts at 0, so its fields use the same positions to
  // stand under these captions.
  detalhe.AddLabel("ppLabelCodigo", "Produto", 10, 0, 15);
  detalhe.AddLabel("ppLabelDescricao", "Descrição", 26, 0, 80);
  detalhe.AddLabel("ppLabelUnidade", "Und.", 107, 0, 10);
  detalhe.AddLabel("ppLabelQuantidade", "Quantidade", 118, 0, 22);
  detalhe.AddLabel("ppLabelUnitario", "Unitário", 141, 0, 22);
  detalhe.AddLabel("ppLabelTotalItem", "Total", 164, 0, largura - 164);
  // Starts at 5, right below the captions, and takes the full width so that the item columns line
  // up with them.
  TReportItem& itens = detalhe.Add(TItemKind::SubReport, "ppSubReportItens", 0, 5, largura, 0);
  itens.Report->DataPipeline = pipelineConferenciaItem_.get();
  TReportBand& item = itens.Report->DetailBand();
  item.Height = 5;
  item.AddDBText("ppDBTextCodigo", "CODIGO_PRODUTO", 10, 0, 15);
  item.AddDBText("ppDBTextDescricao", "DESCRICAO", 26, 0, 80);
  item.AddDBText("ppDBTextUnidade", "UNIDADE", 107, 0, 10);
  // The column captioned Quantidade shows QUANTIDADE_TRIBUTAVEL; kDanfeConferenciaItem returns
  // QUANTIDADE as well, which this layout does not print. The quantity has three decimals and the
  // unit price four, so 1.5 prints with three digits after the separator.
  item.AddDBText("ppDBTextQuantidade", "QUANTIDADE_TRIBUTAVEL", 118, 0, 22).DisplayFormat =
      "#,0.000";
  item.AddDBText("ppDBTextUnitario", "VALOR_UNITARIO", 141, 0, 22).DisplayFormat = "#,0.0000";
  item.AddDBText("ppDBTextTotalItem", "VALOR_TOTAL", 164, 0, largura - 164).DisplayFormat =
      "#,0.00";
}

// Loads the company's logo the first time the report prints with the image visible. While the
// image is hidden the method returns before touching the flag, so a later run with the image shown
// still loads it.
void TF_eDoc::RelatorioBeforePrint() {
  if (!ppImageLogo->Visible || logoCarregado_) return;
  // Set before the attempt, not after it: a company with no logo, or a load that throws, is not
  // tried again at the next printing. The reverse holds too, in that a logo changed while the form
  // is open is not picked up.
  logoCarregado_ = true;
  // A company without a logo prints the report without one.
  try {
    // A null result means there is no logo and leaves the image as it was. An exception derived
    // from std::exception ends the same way, because a missing picture is no reason to stop the
    // printing.
    if (std::unique_ptr<RgbImage> logo = LogotipoEmpresa()) ppImageLogo->Picture = *logo;
  } catch (const std::exception&) {
  }
}

// Reads the items of the note the main dataset stands on. It relies on Q_DanfeConferencia being
// open with a current row, which is so while the report walks through it. The key is called
// ID_NOTA there and ID_NOTA_FISCAL in the item select.
void TF_eDoc::ppDetailBand2BeforePrint() {
  // The query is closed before the parameter changes: an open one would keep the rows of the
  // previous note, and those would be printed under this one. At the first note it is simply
  // closed already.
  Q_DanfeConferenciaItem->Close();
  Q_DanfeConferenciaItem->ParamByName("ID_NOTA_FISCAL")
      .SetValue(Q_DanfeConferencia->FieldByName("ID_NOTA")->Value());
  Q_DanfeConferenciaItem->Open();
}

// The same steps for the duplicatas, called from the group header and so ahead of the item event
// for the same note. kDanfeConferenciaFatura leaves out duplicatas whose value is not above zero,
// so the dataset can open empty, for instance for a note with nothing to pay later.
void TF_eDoc::ppGroupHeaderBand2BeforePrint() {
  Q_DanfeConferenciaFatura->Close();
  Q_DanfeConferenciaFatura->ParamByName("ID_NOTA_FISCAL")
      .SetValue(Q_DanfeConferencia->FieldByName("ID_NOTA")->Value());
  Q_DanfeConferenciaFatura->Open();
}

}  // namespace vorta
