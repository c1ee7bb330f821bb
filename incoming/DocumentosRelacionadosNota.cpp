/*
 * Keeps the documents an incoming note relates to: lists them, inserts and edits them, checks each
 * typed row and limits the shares of the note's value they carry. LigaDocumentosRelacionados puts
 * SQL, formats and columns in place before the list opens; from then on the note's two-letter
 * document type and its RATEIO_MANUAL flag decide which columns show and which checks apply. A new
 * row is first filled from the note, then checked against it and against the rows already stored.
 * The row checks also write corrected values back, so they need the row in an editing state and
 * belong before it is posted.
 */
#include "incoming/DocumentosRelacionadosNota.h"

#include <cstdint>
#include <string>
#include <utility>

#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasFiscais.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoNumero.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// These two-letter codes are the note's choice of document type, which the functions below compare
// as text ("NE", "NS", "NP", "CT"). They are not the one-letter TIPO stored in each related row.
// ORDER BY 3 sorts by the ORDEM column, so the list keeps this order and not the alphabetical one.
const char* const kSqlTipoDocumentosRelacionados = R"sql(
SELECT 'NE' CODIGO, 'Nota Entrada' DESCRICAO, 1 ORDEM FROM DUAL
UNION ALL SELECT 'NS', 'Nota Saída', 2 FROM DUAL
UNION ALL SELECT 'RG', 'Recebimento de Gado', 3 FROM DUAL
UNION ALL SELECT 'NP', 'Nota Fiscal Produtor', 4 FROM DUAL
UNION ALL SELECT 'CT', 'CT-e', 5 FROM DUAL
 ORDER BY 3
)sql";

// Takes the four parameters that RelacionaNotasRomaneio fills by name, so a parameter renamed here
// must be renamed there too. TIPO is fixed at 'S', as only outgoing notes come in this way.
const char* const kSqlInsereNotaRomaneioRelacionada = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS
  (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, NOTA_SAIDA_RELACIONADA, TIPO, SEQUENCIAL_ROMANEIO)
VALUES (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA, :NOTA_SAIDA_RELACIONADA, 'S', :SEQUENCIAL_ROMANEIO)
)sql";

namespace {

// One row per related document; how a row reads depends on what it relates.
// A related supplier's note shows the freight of every purchase order the
// note's related notes received, each order counted once.
constexpr const char* kSqlDocumentosRelacionadosDocRel = R"sql(
SELECT /*PRG #1754*/ D.TIPO, DECODE(D.TIPO, 'I', 'Inconsistência', 'Entrada') DESCRICAO_TIPO,
       N.ESPECIE, N.SERIE, N.NOTA_ENTRADA NUMERO_DOCUMENTO, N.DATA_EMISSAO, N.DATA_ENTRADA,
       NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) CLIENTE_FORNECEDOR, NVL(F.CGC, C.CGC) CODIGO_FORNECEDOR,
       F.RAZAO_SOCIAL DESCRICAO_FORNECEDOR, N.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS,
       NULL CODIGO_ENTIDADE, NULL DESCRICAO_NOTA, D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR,
       D.SEQUENCIAL_NOTA_ENTRADA, NULL SEQUENCIAL_NOTA_SAIDA, D.NOTA_ENTRADA_RELACIONADA,
       D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO,
       DECODE(F.CODIGO_FORNECEDOR, NULL, 0,
              NVL((SELECT SUM(NVL(OC.FRETE, 0))
                     FROM VORTA_MAT.ORDEM_COMPRA OC
                    WHERE EXISTS (SELECT 1
                                    FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE OE,
                                         VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS DR
                                   WHERE DR.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
                                     AND OE.SEQUENCIAL_NOTA_ENTRADA = DR.NOTA_ENTRADA_RELACIONADA
                                     AND OE.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA
                                     AND OE.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA)), 0)) VALOR_FRETE,
       N.CHAVE_ACESSO_NFE CHAVE_ACESSO, NVL(D.VALOR_RATEIO, 0) VALOR_RATEIO,
       D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL DESC_PROPRIEDADE_RURAL,
       D.NP_ID_ENTIDADE, D.ID_CTE
  FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D, VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.FORNECEDOR F,
       VORTA_FIN.CLIENTE C
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL
   AND D.TIPO IS NOT NULL AND D.TIPO <> 'C'
   AND N.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA
   AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR
   AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE
UNION ALL
SELECT D.TIPO, DECODE(D.TIPO, 'I', 'Inconsistência', 'Saída'), S.ESPECIE, S.SERIE,
       S.NOTA_SAIDA, S.DATA_EMISSAO, S.DATA_EMISSAO, C.RAZAO_SOCIAL, NULL, ' ', S.VALOR_TOTAL,
       D.ID_NOTA_ENTRADA_DOCUMENTOS, NULL, NULL, D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR,
       D.SEQUENCIAL_NOTA_ENTRADA, S.SEQUENCIAL_NOTA_SAIDA, D.NOTA_ENTRADA_RELACIONADA,
       D.NOTA_SAIDA_RELACIONADA, S.SEQUENCIAL_ROMANEIO, NVL(P.VALOR_FRETE_PAGAR, 0), NF.CHAVE_ACESSO,
       0, D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE
  FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D, VORTA_MAT.NOTA_SAIDA S, VORTA_FIN.CLIENTE C,
       VORTA_VEN.PEDIDO P, VORTA_NFE.NOTA_FISCAL NF
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL
   AND D.TIPO IS NOT NULL AND D.TIPO <> 'C'
   AND S.SEQUENCIAL_NOTA_SAIDA = D.NOTA_SAIDA_RELACIONADA
   AND C.CODIGO_CLIENTE (+) = S.CODIGO_CLIENTE
   AND P.SEQUENCIAL_PEDIDO (+) = S.SEQUENCIAL_PEDIDO
   AND NF.ID_NOTA_FISCAL (+) = S.ID_NOTA_FISCAL
UNION ALL
SELECT D.TIPO, DECODE(D.TIPO, 'I', 'Inconsistência', 'Recebimento'), NP.ESPECIE, NP.SERIE,
       NP.NUMERO_NOTA_FISCAL_PRODUTOR, NP.DATA_EMISSAO, NP.DATA_EMISSAO,
       (SELECT MAX(F.RAZAO_SOCIAL) FROM VORTA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = NP.ID_ENTIDADE),
       (SELECT MAX(F.CGC) FROM VORTA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = NP.ID_ENTIDADE),
       (SELECT MAX(F.RAZAO_SOCIAL) FROM VORTA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = NP.ID_ENTIDADE),
       NP.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS, NULL,
       NP.NUMERO_NOTA_FISCAL_PRODUTOR || ' - ' || TO_CHAR(NP.DATA_EMISSAO, 'DD/MM/YYYY'),
       NVL(D.ID_RECEBIMENTO_GADO,
           (SELECT MIN(R.ID_RECEBIMENTO_GADO) FROM VORTA_PEC.RECEBIMENTO_GADO R
             WHERE R.ID_ORDEM_COMPRA_GADO = NP.ID_ORDEM_COMPRA_GADO)),
       D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NULL, D.NOTA_ENTRADA_RELACIONADA,
       D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO,
       NVL((SELECT R.VALOR_FRETE FROM VORTA_PEC.RECEBIMENTO_GADO R
             WHERE R.ID_RECEBIMENTO_GADO =
                   NVL(D.ID_RECEBIMENTO_GADO,
                       (SELECT MIN(R2.ID_RECEBIMENTO_GADO) FROM VORTA_PEC.RECEBIMENTO_GADO R2
                         WHERE R2.ID_ORDEM_COMPRA_GADO = NP.ID_ORDEM_COMPRA_GADO))), 0),
       ' ', 0, D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE,
       D.ID_CTE
  FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D, VORTA_PEC.NOTA_FISCAL_PRODUTOR NP
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL
   AND D.TIPO IS NOT NULL AND D.TIPO <> 'C'
   AND NP.ID_NOTA_FISCAL_PRODUTOR = D.ID_NOTA_FISCAL_PRODUTOR
UNION ALL
SELECT D.TIPO, DECODE(D.TIPO, 'I', 'Inconsistência', 'Recebimento'), D.MODELO, D.SERIE,
       D.NUMERO_DOCUMENTO, D.DATA_EMISSAO, D.DATA_EMISSAO, NULL, NULL,
       DECODE(D.MODELO, 'NFP', 'NFP não encontrada', 'nfe não encontrada'), 0,
       D.ID_NOTA_ENTRADA_DOCUMENTOS, NULL, NULL, D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR,
       D.SEQUENCIAL_NOTA_ENTRADA, NULL, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA,
       D.SEQUENCIAL_ROMANEIO, 0, D.CHAVE_ACESSO, 0, D.NP_MODELO_DOCUMENTO_FISCAL,
       D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE
  FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL
   AND D.TIPO IS NOT NULL AND D.TIPO <> 'C'
   AND D.NOTA_ENTRADA_RELACIONADA IS NULL AND D.NOTA_SAIDA_RELACIONADA IS NULL
   AND D.ID_NOTA_FISCAL_PRODUTOR IS NULL
UNION ALL
SELECT D.TIPO, DECODE(D.TIPO, 'I', 'Inconsistência', 'Nota Fiscal Produtor'), D.NP_ESPECIE,
       D.NP_SERIE, D.NP_NUMERO_NOTA_FISCAL_PRODUTOR, D.NP_DATA_EMISSAO, D.NP_DATA_EMISSAO, E.NOME,
       E.CNPJ_CPF, ' ', D.VALOR_RATEIO, D.ID_NOTA_ENTRADA_DOCUMENTOS, E.CODIGO_ENTIDADE, NULL,
       D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NULL,
       D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO, 0,
       D.NP_CHAVE_ACESSO, NVL(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL,
       D.NP_ID_PROPRIEDADE_RURAL, PR.DESCRICAO, D.NP_ID_ENTIDADE, D.ID_CTE
  FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D, VORTA_VEN.ENTIDADE E, VORTA_PEC.PROPRIEDADE_RURAL PR
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND D.TIPO IN ('P', 'I')
   AND D.NP_ID_ENTIDADE IS NOT NULL
   AND E.ID_ENTIDADE = D.NP_ID_ENTIDADE
   AND PR.ID_PROPRIEDADE_RURAL (+) = D.NP_ID_PROPRIEDADE_RURAL
UNION ALL
SELECT D.TIPO, 'CT-e', CT.ESPECIE, TO_CHAR(CT.SERIE), CT.NUMERO_DOCUMENTO, CT.DATA_EMISSAO,
       CT.DATA_EMISSAO, NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL), NVL(F.CGC, C.CGC), ' ',
       CT.VALOR_PRESTACAO_SERVICO_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS, NULL, NULL,
       D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NULL,
       D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO, 0,
       CT.CHAVE_ACESSO, NVL(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL,
       D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE
  FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D, VORTA_FIS.CTE CT, VORTA_MAT.NOTA_ENTRADA N,
       VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND D.TIPO = 'C'
   AND CT.ID_CTE = D.ID_CTE
   AND N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
   AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR
   AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE
)sql";

// A related incoming or outgoing note of 0 is none.
constexpr const char* kSqlInsereDocumentoDocRel = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS
  (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA,
   NOTA_SAIDA_RELACIONADA, ID_NOTA_FISCAL_PRODUTOR, TIPO, ID_RECEBIMENTO_GADO, VALOR_RATEIO,
   SEQUENCIAL_ROMANEIO, ID_CTE, NP_MODELO_DOCUMENTO_FISCAL, NP_ESPECIE, NP_CHAVE_ACESSO,
   NP_NUMERO_NOTA_FISCAL_PRODUTOR, NP_SERIE, NP_ID_PROPRIEDADE_RURAL, NP_ID_ENTIDADE,
   NP_DATA_EMISSAO)
VALUES
  (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA,
   DECODE(:NOTA_ENTRADA_RELACIONADA, 0, NULL, :NOTA_ENTRADA_RELACIONADA),
   DECODE(:NOTA_SAIDA_RELACIONADA, 0, NULL, :NOTA_SAIDA_RELACIONADA), :ID_NOTA_FISCAL_PRODUTOR,
   :TIPO, :ID_RECEBIMENTO_GADO, :VALOR_RATEIO, :SEQUENCIAL_ROMANEIO, :ID_CTE,
   DECODE(:TIPO, 'P', :NP_MODELO_DOCUMENTO_FISCAL, NULL), DECODE(:TIPO, 'P', :ESPECIE, NULL),
   DECODE(:TIPO, 'P', :CHAVE_ACESSO, NULL), DECODE(:TIPO, 'P', :NUMERO_DOCUMENTO, NULL),
   DECODE(:TIPO, 'P', :SERIE, NULL), DECODE(:TIPO, 'P', :NP_ID_PROPRIEDADE_RURAL, NULL),
   DECODE(:TIPO, 'P', :NP_ID_ENTIDADE, NULL), DECODE(:TIPO, 'P', :DATA_EMISSAO, NULL))
)sql";

// The DECODEs test the stored TIPO column, not a parameter, and TIPO is absent from the SET list:
// an edit cannot turn a row into another type. On any row but a 'P' the NP_ columns are set to
// NULL. A related note of 0 is stored as NULL, as on insert.
constexpr const char* kSqlAlteraDocumentoDocRel = R"sql(
UPDATE VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS
   SET NOTA_ENTRADA_RELACIONADA = DECODE(:NOTA_ENTRADA_RELACIONADA, 0, NULL, :NOTA_ENTRADA_RELACIONADA),
       NOTA_SAIDA_RELACIONADA = DECODE(:NOTA_SAIDA_RELACIONADA, 0, NULL, :NOTA_SAIDA_RELACIONADA),
       ID_NOTA_FISCAL_PRODUTOR = :ID_NOTA_FISCAL_PRODUTOR, ID_RECEBIMENTO_GADO = :ID_RECEBIMENTO_GADO,
       VALOR_RATEIO = :VALOR_RATEIO, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, ID_CTE = :ID_CTE,
       NP_MODELO_DOCUMENTO_FISCAL = DECODE(TIPO, 'P', :NP_MODELO_DOCUMENTO_FISCAL, NULL),
       NP_ESPECIE = DECODE(TIPO, 'P', :ESPECIE, NULL),
       NP_CHAVE_ACESSO = DECODE(TIPO, 'P', :CHAVE_ACESSO, NULL),
       NP_NUMERO_NOTA_FISCAL_PRODUTOR = DECODE(TIPO, 'P', :NUMERO_DOCUMENTO, NULL),
       NP_SERIE = DECODE(TIPO, 'P', :SERIE, NULL),
       NP_ID_PROPRIEDADE_RURAL = DECODE(TIPO, 'P', :NP_ID_PROPRIEDADE_RURAL, NULL),
       NP_ID_ENTIDADE = DECODE(TIPO, 'P', :NP_ID_ENTIDADE, NULL),
       NP_DATA_EMISSAO = DECODE(TIPO, 'P', :DATA_EMISSAO, NULL)
 WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :OLD_ID_NOTA_ENTRADA_DOCUMENTOS
)sql";

constexpr const char* kSqlExcluiDocumentoDocRel = R"sql(
DELETE FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :ID_NOTA_ENTRADA_DOCUMENTOS
)sql";

// The outer NVL covers a note without related rows, where SUM gives NULL. The sum takes in every
// stored row of the note, whatever its type.
constexpr const char* kSqlValorPendenteDocRel = R"sql(
SELECT N.VALOR_TOTAL,
       NVL((SELECT SUM(NVL(D.VALOR_RATEIO, 0))
              FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D
             WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), 0) RATEADO
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// The apportionment mode the note was stored with, and how many of its
// related rows carry a share and how many carry none.
constexpr const char* kSqlModoRateioDocRel = R"sql(
SELECT NVL(N.RATEIO_MANUAL, 0) RATEIO_MANUAL,
       (SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D
         WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
           AND NVL(D.VALOR_RATEIO, 0) > 0) COM_RATEIO,
       (SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D
         WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
           AND NVL(D.VALOR_RATEIO, 0) <= 0) SEM_RATEIO
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Leaves out the row being checked, whose old share may already be stored and would otherwise
// count twice. The row's key must be filled: a comparison with NULL matches no row in SQL, and the
// sum would come out as 0.
constexpr const char* kSqlRateioOutrosDocRel = R"sql(
SELECT NVL(SUM(NVL(VALOR_RATEIO, 0)), 0)
  FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND ID_NOTA_ENTRADA_DOCUMENTOS <> :ID_NOTA_ENTRADA_DOCUMENTOS
)sql";

// Looks only within the one incoming note, so a document already related to another note does not
// count here.
constexpr const char* kSqlJaRelacionadaEntradaDocRel = R"sql(
SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NOTA_ENTRADA_RELACIONADA = :NOTA
)sql";

// The same test on the outgoing-note column. The two are apart because incoming and outgoing notes
// have separate sequential numbers, and an equal number in the other column means another
// document.
constexpr const char* kSqlJaRelacionadaSaidaDocRel = R"sql(
SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NOTA_SAIDA_RELACIONADA = :NOTA
)sql";

// The outgoing notes of a romaneio or of the romaneios it is the master of,
// neither related yet nor cancelled or denied, with the romaneio each is
// stored under: the master for a transshipped load.
constexpr const char* kSqlNotasRomaneioDocRel = R"sql(
SELECT S.SEQUENCIAL_NOTA_SAIDA,
       DECODE(R.SEQUENCIAL_ROMANEIO_MESTRE, NULL, R.SEQUENCIAL_ROMANEIO,
              DECODE(NVL(R.TRANSBORDO_CARGA, 0), 1, R.SEQUENCIAL_ROMANEIO_MESTRE,
                     R.SEQUENCIAL_ROMANEIO)) ROMANEIO_RELACIONADO
  FROM VORTA_MAT.NOTA_SAIDA S, VORTA_VEN.ROMANEIO R
 WHERE R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO
   AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO
   AND NVL(S.SITUACAO, 'A') NOT IN ('C', 'R')
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
                      AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA)
 ORDER BY S.SEQUENCIAL_NOTA_SAIDA
)sql";

// The rancher's entity and, when it owns it, the property.
constexpr const char* kSqlPropriedadeDoPecuaristaDocRel = R"sql(
SELECT E.ID_ENTIDADE, P.ID_PROPRIEDADE_RURAL
  FROM VORTA_VEN.ENTIDADE E, VORTA_PEC.PROPRIEDADE_RURAL P
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND P.ID_PROPRIEDADE_RURAL (+) = :ID_PROPRIEDADE_RURAL
   AND P.ID_ENTIDADE (+) = E.ID_ENTIDADE
)sql";

// The property's state and its taxpayer number: its own CNPJ, else the
// rancher's, else the entity's digits.
constexpr const char* kSqlDocumentoPropriedadeDocRel = R"sql(
SELECT ES.CODIGO_ORGAO_SEFAZ,
       NVL(P.CNPJ_PROPRIEDADE,
           NVL((SELECT MAX(DECODE(NVL(PC.POSSUI_CNPJ, 0), 0, PC.CPF_CNPJ, PC.CNPJ))
                  FROM VORTA_PEC.PECUARISTA PC WHERE PC.ID_ENTIDADE = P.ID_ENTIDADE),
               VORTA.SO_NUMERO(E.CNPJ_CPF))) DOCUMENTO
  FROM VORTA_PEC.PROPRIEDADE_RURAL P, VORTA_VEN.ENTIDADE E, VORTA_FIN.CEP C, VORTA_FIN.CIDADE CI,
       VORTA_MAT.ESTADO ES
 WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND E.ID_ENTIDADE (+) = P.ID_ENTIDADE
   AND C.CEP (+) = P.CEP
   AND CI.ID_CIDADE (+) = C.CODIGO_CIDADE
   AND ES.UF (+) = CI.UF
)sql";

// Serves amounts and flags alike. The flags are compared with exactly 1, so any other value counts
// as off.
double ValorDocRel(TDataSet& d, const char* campo) {
  return ValorOuZero(d.FieldByName(campo)->Value());
}
// Trimmed, so that a field holding only blanks counts as not filled and padded codes still match:
// "NP " equals "NP".
std::string TextoDocRel(TDataSet& d, const char* campo) {
  return Trim(d.FieldByName(campo)->AsString());
}
// Sums and comparisons are done in whole cents and come back through here only to be stored or
// shown: 1050 becomes 10.5.
double DeCentavosDocRel(int64_t centavos) { return static_cast<double>(centavos) / 100.0; }

}  // namespace

// Belongs before the list is opened, because the formats are applied by the AfterOpen handler set
// here. That assignment replaces any handler the list had before.
void LigaDocumentosRelacionados(TQuery& Lista, TUpdateSQL& Atualizacao, TcxGridDBTableView& Grade) {
  // The branches are joined by UNION ALL, which takes the column names from the first branch and
  // matches the rest by position. A column added to one branch must be added at the same place in
  // all of them. The test on NP_NUMERO_NOTA_FISCAL_PRODUTOR keeps typed producer's notes out of
  // the first four branches.
  Lista.SQL.SetText(kSqlDocumentosRelacionadosDocRel);
  // The parameters carry the names of the list's columns, which is how the update object fills
  // them from the row. A typed note's ESPECIE or SERIE therefore ends up in NP_ESPECIE or
  // NP_SERIE, and only when TIPO is 'P'.
  Atualizacao.InsertSQL.SetText(kSqlInsereDocumentoDocRel);
  // The OLD_ prefix asks for the key as it was before the edit, so the right row is found whatever
  // the edit did to the field.
  Atualizacao.ModifySQL.SetText(kSqlAlteraDocumentoDocRel);
  Lista.AfterOpen = [](TDataSet& d) {
    for (const char* campo : {"VALOR_TOTAL", "VALOR_FRETE", "VALOR_RATEIO"})
      if (TField* f = d.FindField(campo)) f->DisplayFormat = "0.00";
    // The mask has room for the 44 digits of an access key. Its middle part, 0, keeps the
    // separators out of the field, which holds digits only.
    if (TField* f = d.FindField("CHAVE_ACESSO"))
      f->EditMask = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";
  };
  // The functions below find their columns by these field names and skip one that is not there.
  // Dropping or renaming an entry thus raises no error, but its column is no longer shown and
  // hidden as the note changes.
  for (const auto& [campo, titulo] : {std::pair<const char*, const char*>{"VALOR_RATEIO", "Rateio"},
                                      {"ESPECIE", "Espécie"},
                                      {"SERIE", "Série"},
                                      {"NUMERO_DOCUMENTO", "Documento"},
                                      {"DATA_ENTRADA", "Data Entrada"},
                                      {"DATA_EMISSAO", "Data Emissão"},
                                      {"CLIENTE_FORNECEDOR", "Cliente/Fornecedor"},
                                      {"VALOR_TOTAL", "Valor Documento"},
                                      {"VALOR_FRETE", "Valor Frete"},
                                      {"SEQUENCIAL_ROMANEIO", "Romaneio"}})
    Coluna(&Grade, campo, titulo);
}

// Deletes by key straight in the table and does not touch the list, so an open list needs a
// refresh before the row disappears from it.
void ExcluiDocumentoRelacionado(const Variant& id_nota_entrada_documentos) {
  ExecutaSQL(kSqlExcluiDocumentoDocRel,
             {{"ID_NOTA_ENTRADA_DOCUMENTOS", id_nota_entrada_documentos}});
}

// For a note whose document type can still be chosen; TravaTipoDocumentosRelacionados is the
// counterpart once the type is fixed. Manual apportionment is offered for type NE alone.
void AplicaTipoDocumentosRelacionados(const std::string& Tipo, TDataSet& Nota,
                                      TDBCheckBox& RateioManual, TcxGridDBTableView& Grade,
                                      TQuery* Parametros) {
  if (Tipo != "NE") {
    RateioManual.Hide();
    RateioManual.SetEnabled(false);
    // Without this a flag set under NE would survive the change of type behind a hidden check box,
    // and ConfereRateioManual would go on demanding shares. The state is tested first because a
    // field can be written only while its dataset is being edited.
    if (Nota.Editing()) Nota.FieldByName("RATEIO_MANUAL")->SetValue(0);
  } else {
    RateioManual.Show();
    RateioManual.SetEnabled(true);
  }
  // The freight column depends on the type as well, so it is settled again on both paths.
  AplicaFreteDocumentosRelacionados(Tipo, Nota, Grade, Parametros);
}

// Unlike AplicaTipoDocumentosRelacionados, this writes nothing to the note. The stored
// RATEIO_MANUAL stays as it is, and for NE the check box remains visible but disabled, so the mode
// can be read and not changed.
void TravaTipoDocumentosRelacionados(const std::string& Tipo, TDataSet& Nota, TWinControl& Seletor,
                                     TDBCheckBox& RateioManual, TcxGridDBTableView& Grade,
                                     TQuery* Parametros) {
  Seletor.SetEnabled(false);
  RateioManual.SetVisible(Tipo == "NE");
  RateioManual.SetEnabled(false);
  AplicaFreteDocumentosRelacionados(Tipo, Nota, Grade, Parametros);
}

// Follows only the flag passed in. The functions that apply the type do not call it, so it has to
// be called whenever the flag changes, also when a change of type has cleared it.
void MostraColunaRateio(TcxGridDBTableView& Grade, bool RateioManual) {
  if (TcxGridDBColumn* c = Grade.GetColumnByFieldName("VALOR_RATEIO")) c->Visible = RateioManual;
}

// Compares the mode on screen with the stored one and refuses the change when the stored rows do
// not fit the new mode. For example, with 0 stored, 1 on screen and two rows without a share,
// SEM_RATEIO is 2 and the change is refused. If every row already has a share, it goes through.
void RecusaRateioManualTrocado(TDataSet& Nota) {
  // A note being inserted has no earlier mode to differ from, so only an edit is checked.
  if (Nota.State() != dsEdit) return;
  auto q = AbreQuery(
      kSqlModoRateioDocRel,
      {{"SEQUENCIAL_NOTA_ENTRADA", Nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  if (q->IsEmpty()) return;
  const bool manual = ValorDocRel(Nota, "RATEIO_MANUAL") == 1;
  // With the mode unchanged the rows are not looked at, so other edits of the note are never held
  // up here.
  if (manual == (ValorDocRel(*q, "RATEIO_MANUAL") == 1)) return;
  // Switched off, the shares stored would no longer be checked against the
  // note's value; switched on, rows would stand without a share.
  const bool desencontra =
      manual ? ValorDocRel(*q, "SEM_RATEIO") > 0 : ValorDocRel(*q, "COM_RATEIO") > 0;
  // A note without related rows has both counts at 0 and may switch either way.
  if (desencontra)
    Recusa(
        "Operação não permitida! O Rateio Manual não pode ser alterado enquanto a nota possuir documentos relacionados!",
        mtError);
}

// Shows the freight column only when three things hold together: type NS, the note's EH_FRETE at 1
// and the company parameter at 1. With NS and EH_FRETE at 1 but the parameter at 0, the column
// stays hidden.
void AplicaFreteDocumentosRelacionados(const std::string& Tipo, TDataSet& Nota,
                                       TcxGridDBTableView& Grade, TQuery* Parametros) {
  // Each test guards the next: a null, closed or empty query, or one without the field, counts as
  // the parameter being off. Changing the order could read a field that is not there.
  const bool fechamentoFrete = Parametros && Parametros->Active() && !Parametros->IsEmpty() &&
                               Parametros->FindField("FECHAMENTO_FRETE_FATURAMENTO") &&
                               ValorDocRel(*Parametros, "FECHAMENTO_FRETE_FATURAMENTO") == 1;
  if (TcxGridDBColumn* c = Grade.GetColumnByFieldName("VALOR_FRETE"))
    c->Visible = Tipo == "NS" && ValorDocRel(Nota, "EH_FRETE") == 1 && fechamentoFrete;
}

// Exactly one of the two date columns is meant to show. For CT the list fills both with the CT-e's
// issue date, so the column titled as the issue date is the true one.
void AplicaDatasDocumentosRelacionados(TDataSet& Nota, TcxGridDBTableView& Grade) {
  const bool cte = TextoDocRel(Nota, "TIPO_DOCUMENTOS_RELACIONADOS") == "CT";
  if (TcxGridDBColumn* c = Grade.GetColumnByFieldName("DATA_EMISSAO")) c->Visible = cte;
  if (TcxGridDBColumn* c = Grade.GetColumnByFieldName("DATA_ENTRADA")) c->Visible = !cte;
}

// Works from stored data alone: a new total or a share still being typed on screen is not counted.
// With a stored total of 100.00 and two shares of 33.33 it gives 10000 - 6666 = 3334 cents,
// returned as 33.34.
double ValorPendenteRateio(const Variant& sequencial_nota_entrada) {
  auto q =
      AbreQuery(kSqlValorPendenteDocRel, {{"SEQUENCIAL_NOTA_ENTRADA", sequencial_nota_entrada}});
  // A note not stored yet has no row, and so nothing to suggest.
  if (q->IsEmpty()) return 0;
  // In cents: float residues of the stored shares would otherwise become
  // a share of a fraction of a cent.
  const int64_t pendente =
      Centavos(ValorDocRel(*q, "VALOR_TOTAL")) - Centavos(ValorDocRel(*q, "RATEADO"));
  // Shares that already reach or exceed the total give 0, never a negative suggestion.
  return pendente > 0 ? DeCentavosDocRel(pendente) : 0;
}

// Adds this row's share to those stored for the note's other rows and refuses a sum above the
// note's value. The total comes from the note on screen, not from the table, so a total just
// changed is the one that counts.
void ConfereLimiteRateio(TDataSet& Nota, TDataSet& Linha) {
  const int64_t propria = Centavos(ValorDocRel(Linha, "VALOR_RATEIO"));
  // Writes the rounded share back, so that what is stored is what was checked: 10.004 becomes
  // 10.00. The row must be in an editing state for this.
  Linha.FieldByName("VALOR_RATEIO")->SetValue(Variant(DeCentavosDocRel(propria)));
  auto outros = AbreQuery(
      kSqlRateioOutrosDocRel,
      {{"SEQUENCIAL_NOTA_ENTRADA", Nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
       {"ID_NOTA_ENTRADA_DOCUMENTOS", Linha.FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")->Value()}});
  // The query is a plain aggregate and returns one row even when the note has no other documents,
  // so reading the first field needs no test for empty. With a note of 100.00 and 60.00 in other
  // rows, a share of 40.00 passes and 40.01 is refused.
  const int64_t soma = Centavos(ValorOuZero(outros->Fields(0)->Value())) + propria;
  // A sum equal to the note's value is accepted.
  if (Centavos(ValorDocRel(Nota, "VALOR_TOTAL")) < soma)
    Recusa("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ " +
               FloatToStr(DeCentavosDocRel(soma)) + " ultrapassou o valor da nota Fiscal R$ " +
               Nota.FieldByName("VALOR_TOTAL")->AsString() + "! Por Favor Verifique!",
           mtError);
}

void ConfereRateioManual(TDataSet& Nota, TDataSet& Linha) {
  // Outside manual mode the share is neither required nor limited, and the row is left untouched.
  if (ValorDocRel(Nota, "RATEIO_MANUAL") != 1) return;
  // A share that rounds to no cent, or takes from the others, is none.
  if (Centavos(ValorDocRel(Linha, "VALOR_RATEIO")) <= 0)
    Recusa(
        "Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é obrigatório preencher o Valor de Rateio!",
        mtError);
  // Comes after the test for a positive share: a negative one would lower the sum and slip under
  // the limit.
  ConfereLimiteRateio(Nota, Linha);
}

// Fills a new row d from the note n. Every type gets a key and, in manual mode, a suggested share;
// the rest is for typed producer's notes alone.
void PreencheNovoDocumentoRelacionado(TDataSet& n, TDataSet& d) {
  // The key is needed from the start, because ConfereLimiteRateio uses it to tell this row from
  // the others.
  d.FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")
      ->SetValue(Variant(ProximoSequencial("vorta_mat.sq_nota_entrada_documentos")));
  // Suggests all that is still open, so the last document closes the note's value exactly. The
  // user may lower it to leave room for more rows.
  if (ValorDocRel(n, "RATEIO_MANUAL") == 1)
    d.FieldByName("VALOR_RATEIO")
        ->SetValue(Variant(ValorPendenteRateio(n.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value())));
  if (TextoDocRel(n, "TIPO_DOCUMENTOS_RELACIONADOS") != "NP") return;
  // Starting as NFP spares the row the access key checks, which ConfereNotaProdutorDigitada makes
  // only for NFe.
  d.FieldByName("ESPECIE")->SetAsString("NFP");
  // Supplier and property are copied together or not at all, since ConfereNotaProdutorDigitada
  // accepts them only as a matching pair.
  if (ValorDocRel(n, "CODIGO_FORNECEDOR") > 0 && !n.FieldByName("ID_PROPRIEDADE_RURAL")->IsNull()) {
    d.FieldByName("CODIGO_ENTIDADE")->SetValue(n.FieldByName("CODIGO_FORNECEDOR")->Value());
    d.FieldByName("CLIENTE_FORNECEDOR")
        ->SetValue(n.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->Value());
    d.FieldByName("NP_ID_PROPRIEDADE_RURAL")
        ->SetValue(n.FieldByName("ID_PROPRIEDADE_RURAL")->Value());
    d.FieldByName("DESC_PROPRIEDADE_RURAL")
        ->SetValue(n.FieldByName("DESC_PROPRIEDADE_RURAL")->Value());
  }
  d.FieldByName("DATA_EMISSAO")->SetValue(n.FieldByName("DATA_EMISSAO")->Value());
  // The insert stores the NP_ columns only for type 'P'. With another type here, the species,
  // number, series and rancher typed in the row would be saved as NULL.
  d.FieldByName("TIPO")->SetAsString("P");
  d.FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->SetValue(4);
}

// Returns true when the document may be added. On a duplicate it shows a message and returns false
// without stopping, so the caller must test the result before it adds the row.
bool DocumentoAindaNaoRelacionado(const Variant& sequencial_nota_entrada,
                                  const Variant& nota_relacionada, bool Entrada) {
  if (AbreQuery(Entrada ? kSqlJaRelacionadaEntradaDocRel : kSqlJaRelacionadaSaidaDocRel,
                {{"SEQUENCIAL_NOTA_ENTRADA", sequencial_nota_entrada}, {"NOTA", nota_relacionada}})
          ->IsEmpty())
    return true;
  MessageDlg("Documento já relacionado!", mtInformation, {mbOK});
  return false;
}

// Relates every available note of a romaneio in one go. Insercao must already hold an insert with
// the four parameters set below, and it is reused for each row.
void RelacionaNotasRomaneio(TQuery& Insercao, const Variant& nota, const Variant& romaneio) {
  // The search goes by the master romaneio when there is one. For a romaneio 12 whose master is
  // 10, typing 10 finds its notes and typing 12 finds none. Notes already related are left out, so
  // running it again adds only the new ones.
  auto notas = AbreQuery(kSqlNotasRomaneioDocRel,
                         {{"ROMANEIO", romaneio}, {"SEQUENCIAL_NOTA_ENTRADA", nota}});
  // Stops before the first insert, so a refused romaneio leaves no rows behind.
  if (notas->IsEmpty()) Recusa("Não existem notas disponíveis para o romaneio informado!", mtError);
  for (notas->First(); !notas->Eof(); notas->Next()) {
    Insercao.ParamByName("ID_NOTA_ENTRADA_DOCUMENTOS")
        .SetValue(Variant(ProximoSequencial("vorta_mat.sq_nota_entrada_documentos")));
    Insercao.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
    Insercao.ParamByName("NOTA_SAIDA_RELACIONADA")
        .SetValue(notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    // Takes the romaneio from the query and not the one typed: a note of romaneio 12 under master
    // 10 is stored with 10 when 12 is a transshipped load, otherwise with 12.
    Insercao.ParamByName("SEQUENCIAL_ROMANEIO")
        .SetValue(notas->FieldByName("ROMANEIO_RELACIONADO")->Value());
    Insercao.ExecSQL();
  }
}

// Checks a typed producer's note in three stages: the property belongs to the rancher, the
// mandatory fields are filled and, for an NFe, the access key agrees with the row. It stops at the
// first problem, and it also fills NP_ID_ENTIDADE, which the list needs to show the row again.
void ConfereNotaProdutorDigitada(TDataSet& d) {
  // The property must be the rancher's: checked first, so that a row
  // without rancher or property is told about the property.
  auto dono =
      AbreQuery(kSqlPropriedadeDoPecuaristaDocRel,
                {{"CODIGO_ENTIDADE", d.FieldByName("CODIGO_ENTIDADE")->Value()},
                 {"ID_PROPRIEDADE_RURAL", d.FieldByName("NP_ID_PROPRIEDADE_RURAL")->Value()}});
  // No row means the rancher's code is unknown. A row with a null property means the rancher
  // exists but the property is missing or belongs to someone else, which the outer join lets
  // through.
  if (dono->IsEmpty() || dono->FieldByName("ID_PROPRIEDADE_RURAL")->IsNull()) {
    // Cleared before the refusal, so that the rejected property does not stay in the row.
    d.FieldByName("NP_ID_PROPRIEDADE_RURAL")->Clear();
    Recusa("Propriedade Rural inválida para o Pecuarista informado ! ", mtInformation);
  }
  if (!dono->IsEmpty())
    d.FieldByName("NP_ID_ENTIDADE")->SetValue(dono->FieldByName("ID_ENTIDADE")->Value());
  const struct {
    const char* campo;
    const char* mensagem;
  } exigidos[] = {
      {"NP_MODELO_DOCUMENTO_FISCAL", "O modelo do documento fiscal deve ser informado ! "},
      {"ESPECIE", "A Espécie deve ser informada ! "},
      {"NUMERO_DOCUMENTO", "O número do documento fiscal deve ser informado ! "},
      {"SERIE", "A Série deve ser informada ! "},
      {"CODIGO_ENTIDADE", "O Pecuarista deve ser informado ! "},
      {"NP_ID_PROPRIEDADE_RURAL", "A Propriedade Rural deve ser informada ! "},
      {"DATA_EMISSAO", "A Data de Emissão deve ser informada ! "},
  };
  // The entries are tested in the order written, so the first blank field is the one the user
  // hears about.
  for (const auto& e : exigidos)
    if (TextoDocRel(d, e.campo).empty()) Recusa(e.mensagem, mtInformation);
  // The comparison is exact, capitals included; a row of any other species is accepted without a
  // look at its key.
  if (TextoDocRel(d, "ESPECIE") != "NFe") return;
  // Reduced to digits, so a key pasted with dots or blanks is treated like a plain one.
  const std::string chave = SomenteNumeros(TextoDocRel(d, "CHAVE_ACESSO"));
  if (chave.empty())
    Recusa("A chave de acesso deve ser informada quando espécie for NFe! ", mtInformation);
  // The key must carry the property's (or the rancher's) taxpayer number.
  auto propriedade =
      AbreQuery(kSqlDocumentoPropriedadeDocRel,
                {{"ID_PROPRIEDADE_RURAL", d.FieldByName("NP_ID_PROPRIEDADE_RURAL")->Value()}});
  // The number is stored with or without punctuation, so it too is reduced to digits before the
  // comparison.
  const std::string documento =
      propriedade->IsEmpty() ? ""
                             : SomenteNumeros(propriedade->FieldByName("DOCUMENTO")->AsString());
  // An access key starts with two digits for the state and four for year and month, so the
  // taxpayer number fills the 14 digits from index 6 on. Below 20 digits that slice would be
  // incomplete, and the whole text is compared and shown in the message instead.
  const std::string daChave = chave.size() >= 20 ? chave.substr(6, 14) : chave;
  // The key's field is 14 digits wide, so a CPF of 11 digits is brought to that width before it is
  // compared.
  if (daChave != CompletaZeros(documento, 14))
    Recusa("O CNPJ " + daChave +
               " informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou "
               "Entidade " +
               documento + " !",
           mtError);
  // The remaining parts of the key are compared with the row: state, number, series and issue
  // date. It comes last because it relies on those fields being filled, which the table above has
  // ensured.
  const std::string erro = ValidaChaveAcesso(
      chave,
      propriedade->IsEmpty()
          ? 0
          : static_cast<int>(ValorOuZero(propriedade->FieldByName("CODIGO_ORGAO_SEFAZ")->Value())),
      documento, "", static_cast<int64_t>(TextoParaValor(TextoDocRel(d, "NUMERO_DOCUMENTO"), 0)),
      static_cast<int>(TextoParaValor(TextoDocRel(d, "SERIE"), 0)), 55,
      d.FieldByName("DATA_EMISSAO")->AsDateTime());
  // The validation reports by text: an empty answer accepts the key, anything else is shown as the
  // reason for the refusal.
  if (!Trim(erro).empty()) Recusa(erro, mtError);
}

}  // namespace vorta
