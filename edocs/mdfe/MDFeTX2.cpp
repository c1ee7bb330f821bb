/*
 * Builds the TX2 text of an MDF-e, a list of "tag=value" lines in incluir/salvar groups, straight
 * from the database and stores it on the manifest's row. montarTX2MDFe drives the work: it opens
 * the issuer's parameters, computes the responsible's hash, writes the header and then calls one
 * method per block, all appending to the list held in the TMDFe. The SQL decides the content,
 * since its aliases become tags and its NULLs drop them, while the methods decide grouping and
 * order. Flags for the technical notes in force are bound into the queries, so one statement
 * serves several layouts. Saving comes last, once the list is complete.
 */
#include "edocs/mdfe/MDFeTX2.h"

#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTX2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

using ParamList = std::vector<std::pair<std::string, Variant>>;

// Every query's aliases are the tag names and its last column is the key,
// never written; an empty value comes back NULL and leaves its tag out.

const char* const kEmpresaMDFe = R"sql(
SELECT M.CODIGO_EMPRESA FROM VORTA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE
)sql";

// The header in one row. The access key must stay in the second column, because montarTX2MDFe
// reads it back by position. The inner join on PARAMETROS means a company without parameters
// yields no row at all, which ends in the missing key message, whereas a missing issuer, state or
// NCM only empties its own tags. Document counts of zero turn into NULL and their tags are left
// out. The mask of the cargo value has nine places before the point, so 1234.5 goes out as
// 1234.50; the weight's mask has no FM and leaves a leading blank, hence the TRIM.
const char* const kMDFe = R"sql(
SELECT '3.00' versao_2,
       'MDFe' || M.CHAVE_ACESSO id_3,
       LPAD(UF.CODIGO_IBGE, 2, '0') cUF_5,
       M.TIPO_AMBIENTE tpAmb_6,
       M.TIPO_EMITENTE tpEmit_7,
       CASE M.TIPO_TRANSPORTADOR WHEN 'ETC' THEN 1 WHEN 'TAC' THEN 2 WHEN 'CTC' THEN 3 END tpTransp_20,
       LPAD(NVL(M.MODELO_CODIGO_DOCUMENTO, '58'), 2, '0') mod_8,
       M.SERIE serie_9,
       M.NUMERO_MDFE nMDF_10,
       LPAD(M.ID_MDFE, 8, '0') cMDF_11,
       M.CHAVE_ACESSO_DIGITO cDV_12,
       M.MODALIDADE_TRANSPORTE modal_13,
       TO_CHAR(M.DATA_EMISSAO, 'YYYY-MM-DD"T"HH24:MI:SS') || NVL(UF.FUSO_HORARIO, '-03:00') dhEmi_14,
       M.FORMA_EMISSAO tpEmis_15,
       M.PROCESSO_EMISSAO procEmi_16,
       M.PROCESSO_EMISSAO_VERSAO verProc_17,
       M.UF_CARREGAMENTO_INICIAL UFIni_18,
       M.UF_DESCARREGAMENTO_FINAL UFFim_19,
       VORTA.SO_NUMERO(E.CGC) CNPJ_26,
       VORTA.SO_NUMERO(E.INSCRICAO_ESTADUAL) IE_27,
       E.RAZAO_SOCIAL xNome_28,
       E.NOME_FANTASIA xFant_29,
       E.ENDERECO xLgr_31,
       E.NUMERO nro_32,
       E.COMPLEMENTO xCpl_33,
       E.BAIRRO xBairro_34,
       LPAD(E.CODIGO_MUNICIPIO, 7, '0') cMun_35,
       E.CIDADE xMun_36,
       VORTA.SO_NUMERO(E.CEP) CEP_37,
       E.UF UF_38,
       VORTA.SO_NUMERO(E.TELEFONE) fone_39,
       E.MAIL_FATURAMENTO_SAIDA email_40,
       M.PROCESSO_EMISSAO_VERSAO versaoModal_42,
       CASE WHEN M.TOTAL_QUANTIDADE_CTE > 0 THEN M.TOTAL_QUANTIDADE_CTE END qCTe_69,
       CASE WHEN M.TOTAL_QUANTIDADE_CT > 0 THEN M.TOTAL_QUANTIDADE_CT END qCT_70,
       CASE WHEN M.TOTAL_QUANTIDADE_NFE > 0 THEN M.TOTAL_QUANTIDADE_NFE END qNFe_71,
       CASE WHEN M.TOTAL_QUANTIDADE_NF > 0 THEN M.TOTAL_QUANTIDADE_NF END qNF_72,
       REPLACE(TO_CHAR(M.TOTAL_VALOR_MERCADORIA_TRANSP, 'FM999999990.00'), ',', '.') vCarga_73,
       M.TOTAL_UNIDADE_MEDIDA_CARGA cUnid_74,
       TRIM(REPLACE(TO_CHAR(M.TOTAL_PESO_BRUTO_CARGA + 0.0001, '999999990.0000'), ',', '.')) qCarga_75,
       M.INFORMACAO_FISCO infAdFisco_79,
       M.INFORMACAO_COMPLEMENTAR infCpl_80,
       LPAD(M.TIPO_CARGA, 2, '0') tpCarga_200,
       M.PRODUTO_PREDOMINANTE xProd_201,
       M.CEAN cEAN_202,
       VORTA.SO_NUMERO(CF.CODIGO_NCM) NCM_203,
       VORTA.SO_NUMERO(M.CEP_INICIAL) CEP_204,
       VORTA.SO_NUMERO(M.CEP_FINAL) CEP_207,
       P.CNPJ_RESP_TECNICO CNPJ_179,
       P.NOME_RESP_TECNICO XCONTATO_180,
       P.EMAIL_RESP_TECNICO EMAIL_181,
       P.FONE_RESP_TECNICO FONE_182,
       CASE WHEN P.ENVIA_HASH_RESP_TECNICO = 1 THEN P.ID_CSRT_RESP_TECNICO END idCSRT_183,
       CASE WHEN P.ENVIA_HASH_RESP_TECNICO = 1 THEN :HASHCSRT END hashCSRT_184,
       M.ID_MDFE
  FROM VORTA_FIS.MDFE M
  JOIN VORTA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = M.CODIGO_EMPRESA
  LEFT JOIN VORTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = M.CODIGO_EMPRESA
  LEFT JOIN VORTA_MAT.ESTADO UF ON UF.UF = E.UF
  LEFT JOIN VORTA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL
 WHERE M.ID_MDFE = :ID_MDFE
)sql";

// The key on its own, needed before the header query can run, because the hash computed from it is
// one of that query's parameters.
const char* const kChaveMDFe = R"sql(
SELECT M.CHAVE_ACESSO FROM VORTA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE
)sql";

// DISTINCT merges loading places that repeat a municipality. The constant 0 only fills the last
// column, which is never written; a real row id there would make every row different and bring the
// repeats back.
const char* const kCarregamentos = R"sql(
SELECT DISTINCT LPAD(L.MUNICIPIO_CODIGO, 7, '0') cMunCarrega_21,
       SUBSTR(L.MUNICIPIO_NOME, 1, 60) xMunCarrega_22,
       0 CHAVE
  FROM VORTA_FIS.MDFE_LOCAL_CARREGAMENTO L
 WHERE L.ID_MDFE = :ID_MDFE
)sql";

// The ORDER BY fixes the sequence of the states on the route; without it the database could return
// them in any order.
const char* const kPercurso = R"sql(
SELECT P.UF UFPer_24, P.ID_MDFE_UF_PERCURSO
  FROM VORTA_FIS.MDFE_UF_PERCURSO P
 WHERE P.ID_MDFE = :ID_MDFE
 ORDER BY P.ID_MDFE_UF_PERCURSO
)sql";

// One row per IBGE code, even when two CIDADE rows share a code: MAX picks one name and one id for
// the group. The first column must remain the code, since montarDescarregamentos reads it by
// position and binds it as :MUNICIPIO. A document without a matching unloading city takes no part,
// here or in the document queries, as all of them use the same inner join.
const char* const kDescarregamentos = R"sql(
SELECT C.CODIGO_MUNICIPIO_IBGE cMunDescarga_46,
       MAX(C.DESCRICAO) xMunDescarga_47,
       MAX(C.ID_CIDADE) ID_CIDADE
  FROM VORTA_FIS.MDFE_DOCUMENTO D
  JOIN VORTA_FIN.CIDADE C ON C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID
 WHERE D.ID_MDFE = :ID_MDFE
 GROUP BY C.CODIGO_MUNICIPIO_IBGE
 ORDER BY C.CODIGO_MUNICIPIO_IBGE
)sql";

// The documents of one unloading municipality; the linked CT-e's or note's
// own key wins over the key typed on the document.
const char* const kDocumentosCTe = R"sql(
SELECT NVL(CT.CHAVE_ACESSO, D.CHAVE_ACESSO) chCTe_49, D.ID_MDFE_DOCUMENTO
  FROM VORTA_FIS.MDFE_DOCUMENTO D
  JOIN VORTA_FIN.CIDADE C ON C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID
  LEFT JOIN VORTA_FIS.CTE CT ON CT.ID_CTE = D.ID_CTE
 WHERE D.ID_MDFE = :ID_MDFE AND C.CODIGO_MUNICIPIO_IBGE = :MUNICIPIO AND D.MODELO_TIPO = 1
 ORDER BY D.ID_MDFE_DOCUMENTO
)sql";

// A printed CT-e goes by its figures.
const char* const kDocumentosCT = R"sql(
SELECT D.NUMERO_DOCUMENTO nCT_52,
       D.SERIE serie_53,
       TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') dEmi_55,
       REPLACE(TO_CHAR(D.VALOR_DOCUMENTO, 'FM999999990.00'), ',', '.') vCarga_56,
       D.ID_MDFE_DOCUMENTO
  FROM VORTA_FIS.MDFE_DOCUMENTO D
  JOIN VORTA_FIN.CIDADE C ON C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID
 WHERE D.ID_MDFE = :ID_MDFE AND C.CODIGO_MUNICIPIO_IBGE = :MUNICIPIO AND D.MODELO_TIPO = 2
 ORDER BY D.ID_MDFE_DOCUMENTO
)sql";

// A note printed in FS-DA contingency also carries the data of its second
// bar code.
const char* const kDocumentosNFe = R"sql(
SELECT NVL(NF.CHAVE_ACESSO, D.CHAVE_ACESSO) chNFe_58,
       CASE WHEN NF.FORMA_EMISSAO = 5 THEN VORTA_NFE.CHAVE_ACESSO_CONTINGENCIA(NF.ID_NOTA_FISCAL) END
         SegCodBarra_59,
       D.ID_MDFE_DOCUMENTO
  FROM VORTA_FIS.MDFE_DOCUMENTO D
  JOIN VORTA_FIN.CIDADE C ON C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID
  LEFT JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = D.ID_NOTA
 WHERE D.ID_MDFE = :ID_MDFE AND C.CODIGO_MUNICIPIO_IBGE = :MUNICIPIO AND D.MODELO_TIPO = 3
 ORDER BY D.ID_MDFE_DOCUMENTO
)sql";

// A printed note goes by its issuer and figures; its state is the unloading
// town's.
const char* const kDocumentosNF = R"sql(
SELECT VORTA.SO_NUMERO(D.EMITENTE_CNPJ) CNPJ_61,
       C.UF UF_62,
       D.NUMERO_DOCUMENTO nNF_63,
       D.SERIE serie_64,
       TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') dEmi_65,
       REPLACE(TO_CHAR(D.VALOR_DOCUMENTO, 'FM999999990.00'), ',', '.') vNF_66,
       D.EMITENTE_PIN_SUFRAMA PIN_67,
       D.ID_MDFE_DOCUMENTO
  FROM VORTA_FIS.MDFE_DOCUMENTO D
  JOIN VORTA_FIN.CIDADE C ON C.ID_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID
 WHERE D.ID_MDFE = :ID_MDFE AND C.CODIGO_MUNICIPIO_IBGE = :MUNICIPIO AND D.MODELO_TIPO = 4
 ORDER BY D.ID_MDFE_DOCUMENTO
)sql";

// One group per seal, in the order of the ids.
const char* const kLacres = R"sql(
SELECT L.NUMERO_LACRE nLacre_77, L.ID_MDFE_LACRE
  FROM VORTA_FIS.MDFE_LACRE L
 WHERE L.ID_MDFE = :ID_MDFE
 ORDER BY L.ID_MDFE_LACRE
)sql";

// Each driver gives one "condutor" group, with the CPF cut down to its digits.
const char* const kMotoristas = R"sql(
SELECT M.NOME xNome_rodo_13, VORTA.SO_NUMERO(M.CPF) CPF_rodo_14, M.ID_MDFE_MOTORISTA
  FROM VORTA_FIS.MDFE_MOTORISTA M
 WHERE M.ID_MDFE = :ID_MDFE
 ORDER BY M.ID_MDFE_MOTORISTA
)sql";

// The traction unit (vehicle 1) with the MDF-e's registration; the toll
// vouchers' vehicle category only under note 2021.001.
const char* const kRodo = R"sql(
SELECT LPAD(M.RNTRC, 8, '0') RNTRC_rodo_2,
       V.CODIGO_INTERNO cInt_rodo_5,
       V.PLACA placa_rodo_6,
       V.TARA tara_rodo_7,
       V.CAPACIDADE_KG capKG_rodo_8,
       V.CAPACIDADE_M3 capM3_rodo_9,
       CASE WHEN V.OUTRO_PROPRIETARIO <> 0 AND V.PROPRIETARIO_TIPO = 'F' THEN V.PROPRIETARIO_CPF_CNPJ END CPF_rodo_28,
       CASE WHEN V.OUTRO_PROPRIETARIO <> 0 AND V.PROPRIETARIO_TIPO = 'J' THEN V.PROPRIETARIO_CPF_CNPJ END CNPJ_rodo_29,
       CASE WHEN V.OUTRO_PROPRIETARIO <> 0 THEN LPAD(V.PROPRIETARIO_RNTRC, 8, '0') END RNTRC_rodo_11,
       CASE WHEN V.OUTRO_PROPRIETARIO <> 0 THEN V.PROPRIETARIO_NOME END xNome_rodo_30,
       CASE WHEN V.OUTRO_PROPRIETARIO <> 0 THEN V.PROPRIETARIO_IE END IE_rodo_31,
       CASE WHEN V.OUTRO_PROPRIETARIO <> 0 THEN V.PROPRIETARIO_UF END UF_rodo_32,
       CASE WHEN V.OUTRO_PROPRIETARIO <> 0 THEN '2' END tpProp_33,
       V.TIPO_RODADO tpRod_rodo_34,
       V.TIPO_CARROCERIA tpCar_rodo_35,
       V.UF UF_rodo_36,
       CASE WHEN :NT_2021_001 = 1 THEN
         (SELECT LPAD(MAX(P.COMBINACAO_VEICULAR), 2, '0')
            FROM VORTA_FIS.MDFE_VALE_PEDAGIO P WHERE P.ID_MDFE = M.ID_MDFE) END CATEGCOMBVEIC_RODO_213,
       M.ID_MDFE
  FROM VORTA_FIS.MDFE M
  LEFT JOIN VORTA_FIS.MDFE_VEICULO V ON V.ID_MDFE = M.ID_MDFE AND V.ORDEM = 1
 WHERE M.ID_MDFE = :ID_MDFE
)sql";

// A CIOT counts only with both its number and its responsible's CNPJ. In Oracle TRIM of a blank
// text is NULL, so a field holding only spaces counts as missing. kContratantes repeats this test
// to decide whether the contracting party goes out; the two must change together. LPAD fills the
// number to twelve places: 12345 becomes 000000012345.
const char* const kCIOT = R"sql(
SELECT LPAD(C.REGISTRO_CIOT, 12, '0') CIOT_rodo_3, C.CNPJ_RESPONSAVEL_CIOT CNPJ_rodo_161, C.ID_MDFE_CIOT
  FROM VORTA_FIS.MDFE_CIOT C
 WHERE C.ID_MDFE = :ID_MDFE AND TRIM(C.REGISTRO_CIOT) IS NOT NULL
   AND TRIM(C.CNPJ_RESPONSAVEL_CIOT) IS NOT NULL
 ORDER BY C.ID_MDFE_CIOT
)sql";

// Vehicles 2 to 4 are the trailers, as vehicle 1 already went out with kRodo; a row without an
// internal code is skipped. The owner's tags appear only when OUTRO_PROPRIETARIO is other than
// zero, and a NULL there counts as no, because the comparison is not true. PROPRIETARIO_TIPO then
// picks CPF for 'F' or CNPJ for 'J', so at most one of the two is written.
const char* const kReboques = R"sql(
SELECT V.CODIGO_INTERNO cInt_rodo_16,
       V.PLACA placa_rodo_17,
       V.TARA tara_rodo_18,
       V.CAPACIDADE_KG capKG_rodo_19,
       V.CAPACIDADE_M3 capM3_rodo_20,
       CASE WHEN V.OUTRO_PROPRIETARIO <> 0 AND V.PROPRIETARIO_TIPO = 'F' THEN V.PROPRIETARIO_CPF_CNPJ END CPF_rodo_37,
       CASE WHEN V.OUTRO_PROPRIETARIO <> 0 AND V.PROPRIETARIO_TIPO = 'J' THEN V.PROPRIETARIO_CPF_CNPJ END CNPJ_rodo_38,
       CASE WHEN V.OUTRO_PROPRIETARIO <> 0 THEN LPAD(V.PROPRIETARIO_RNTRC, 8, '0') END RNTRC_rodo_22,
       CASE WHEN V.OUTRO_PROPRIETARIO <> 0 THEN V.PROPRIETARIO_NOME END xNome_rodo_39,
       CASE WHEN V.OUTRO_PROPRIETARIO <> 0 THEN V.PROPRIETARIO_IE END IE_rodo_40,
       CASE WHEN V.OUTRO_PROPRIETARIO <> 0 THEN V.PROPRIETARIO_UF END UF_rodo_41,
       CASE WHEN V.OUTRO_PROPRIETARIO <> 0 THEN '2' END tpProp_42,
       V.TIPO_CARROCERIA tpCar_rodo_43,
       V.UF UF_rodo_44,
       V.ORDEM
  FROM VORTA_FIS.MDFE_VEICULO V
 WHERE V.ID_MDFE = :ID_MDFE AND V.ORDEM IN (2, 3, 4) AND TRIM(V.CODIGO_INTERNO) IS NOT NULL
 ORDER BY V.ORDEM
)sql";

// The voucher type goes out only while the note's flag is 1; otherwise it is NULL and the tag
// disappears. One row here is enough to keep every contracting party off the manifest, see
// kContratantes.
const char* const kValesPedagio = R"sql(
SELECT P.CNPJ_FORNECEDOR CNPJForn_rodo_25,
       P.CNPJ_PAGADOR CNPJPg_rodo_26,
       P.NUMERO_COMPRA nCompra_rodo_27,
       REPLACE(TO_CHAR(P.VALOR, 'FM999999990.00'), ',', '.') vValePed_rodo_71,
       CASE WHEN :NT_2021_001 = 1 THEN P.TIPO END tpValePed_rodo_212,
       P.ID_MDFE_VALE_PEDAGIO
  FROM VORTA_FIS.MDFE_VALE_PEDAGIO P
 WHERE P.ID_MDFE = :ID_MDFE
 ORDER BY P.ID_MDFE_VALE_PEDAGIO
)sql";

// The contracting party goes only on a manifest without a complete CIOT
// and without toll vouchers.
const char* const kContratantes = R"sql(
SELECT C.CPF CPF_rodo_172,
       C.CNPJ CNPJ_rodo_173,
       C.NOME xNome_210,
       C.ID_ESTRANGEIRO idEstrangeiro_211,
       CASE WHEN :NT_2022_001 = 1 THEN C.NUMERO_CONTRATO END NroContrato_219,
       CASE WHEN :NT_2022_001 = 1 THEN REPLACE(TO_CHAR(C.VALOR_GLOBAL_CONTRATO, 'FM999999990.00'), ',', '.') END vContratoGlobal_220,
       C.ID_MDFE_CONTRATANTE
  FROM VORTA_FIS.MDFE_CONTRATANTE C
 WHERE C.ID_MDFE = :ID_MDFE
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIS.MDFE_CIOT T
                    WHERE T.ID_MDFE = C.ID_MDFE AND TRIM(T.REGISTRO_CIOT) IS NOT NULL
                      AND TRIM(T.CNPJ_RESPONSAVEL_CIOT) IS NOT NULL)
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIS.MDFE_VALE_PEDAGIO P WHERE P.ID_MDFE = C.ID_MDFE)
 ORDER BY C.ID_MDFE_CONTRATANTE
)sql";

// The responsible's code is translated on the way out: 4 is sent as 1, 5 as 2, and any other value
// as stored. ID_MDFE_SEGURO is not written, but montarSeguros needs it to find the policy's
// endorsements.
const char* const kSeguros = R"sql(
SELECT CASE S.RESPONSAVEL_SEGURO WHEN 4 THEN 1 WHEN 5 THEN 2 ELSE S.RESPONSAVEL_SEGURO END respSeg_153,
       S.CNPJ_RESPONSAVEL CNPJ_154,
       S.NOME_SEGURADORA xSeg_156,
       S.CNPJ_SEGURADORA CNPJ_157,
       S.NUMERO_APOLICE nApol_158,
       S.ID_MDFE_SEGURO
  FROM VORTA_FIS.MDFE_SEGURO S
 WHERE S.ID_MDFE = :ID_MDFE
 ORDER BY S.ID_MDFE_SEGURO
)sql";

// Selected by policy and not by manifest, so that each endorsement lands inside its own insurance
// group. Blank numbers are dropped.
const char* const kAverbacoes = R"sql(
SELECT TRIM(A.NUMERO_AVERBACAO) nAver_159, A.ID_MDFE_SEGURO_AVERBACAO
  FROM VORTA_FIS.MDFE_SEGURO_AVERBACAO A
 WHERE A.ID_MDFE_SEGURO = :ID_MDFE_SEGURO AND TRIM(A.NUMERO_AVERBACAO) IS NOT NULL
 ORDER BY A.ID_MDFE_SEGURO_AVERBACAO
)sql";

// The freight payment; under note 2021.001 a PIX key replaces the bank
// account and the payment institution.
const char* const kPagamentos = R"sql(
SELECT E.NOME xnome_185,
       CASE WHEN E.TIPO_ENTIDADE = 'F' THEN VORTA.SO_NUMERO(E.CNPJ_CPF) END CPF_186,
       CASE WHEN E.TIPO_ENTIDADE = 'J' THEN VORTA.SO_NUMERO(E.CNPJ_CPF) END CNPJ_187,
       CASE WHEN E.TIPO_ENTIDADE = 'E' THEN E.CNPJ_CPF END idEstrangeiro_188,
       REPLACE(TO_CHAR(NVL(P.VALOR_CONTRATO, 0), 'FM999999990.00'), ',', '.') vContrato_189,
       CASE WHEN :NT_2021_001 = 1 AND P.TRANSPORTE_ALTO_DESEMPENHO = 1 THEN 1 END indAltoDesemp_214,
       P.TIPO_PAGAMENTO indPag_190,
       CASE WHEN :NT_2021_001 = 1 THEN P.CHAVE_PIX END PIX_215,
       CASE WHEN :NT_2021_001 = 1 AND TRIM(P.CHAVE_PIX) IS NOT NULL THEN NULL
            ELSE LPAD(P.CODIGO_BANCO, 3, '0') END codBanco_191,
       CASE WHEN :NT_2021_001 = 1 AND TRIM(P.CHAVE_PIX) IS NOT NULL THEN NULL
            ELSE P.AGENCIA || P.DIGITO_AGENCIA END codAgencia_192,
       CASE WHEN :NT_2021_001 = 1 AND TRIM(P.CHAVE_PIX) IS NOT NULL THEN NULL
            ELSE VORTA.SO_NUMERO(P.CNPJ_EPEF) END CNPJIPEF_193,
       CASE WHEN :NT_2021_002 = 1 AND P.TIPO_PAGAMENTO = 1
            THEN REPLACE(TO_CHAR(P.VALOR_ADIANTAMENTO, 'FM999999990.00'), ',', '.') END vAdiant_216,
       CASE WHEN :NT_2022_001 = 1 AND P.PERMITE_ANTECIPAR_ADIANTAMENTO > 0 THEN 1 END indAntecipaAdiant_217,
       CASE WHEN :NT_2022_001 = 1 THEN NVL(P.ANTECIPACAO_PARCELA, 0) END tpAntecip_218,
       P.ID_MDFE_PAGAMENTO_FRETE
  FROM VORTA_FIS.MDFE_PAGAMENTO_FRETE P
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_RESPONSAVEL_PAGAMENTO
 WHERE P.ID_MDFE = :ID_MDFE
 ORDER BY P.ID_MDFE_PAGAMENTO_FRETE
)sql";

// These rows carry the payment's id, so the manifest is reached through the join with
// MDFE_PAGAMENTO_FRETE. A component type of 1 goes out as 01, and the description is cut at 60
// characters.
const char* const kComponentesPagamento = R"sql(
SELECT LPAD(C.TIPO_COMPONENTE, 2, '0') tpComp_194,
       REPLACE(TO_CHAR(C.VALOR_COMPONENTE, 'FM999999990.00'), ',', '.') vComp_195,
       SUBSTR(C.DESCRICAO, 1, 60) xComp_196,
       C.ID_MDFE_COMPONENTES_PAG_FRETE
  FROM VORTA_FIS.MDFE_COMPONENTES_PAG_FRETE C
  JOIN VORTA_FIS.MDFE_PAGAMENTO_FRETE P ON P.ID_MDFE_PAGAMENTO_FRETE = C.ID_MDFE_PAGAMENTO_FRETE
 WHERE P.ID_MDFE = :ID_MDFE
 ORDER BY C.ID_MDFE_COMPONENTES_PAG_FRETE
)sql";

// Instalments are numbered here and not read from the table: two due in May and June become 001
// and 002. The id breaks ties between equal due dates, and the final ORDER BY repeats the window's
// order so that the numbers rise in the text. The WHERE applies before the numbering, so
// instalments of payments with a type other than 1 neither appear nor use up a number.
const char* const kPrazos = R"sql(
SELECT LPAD(ROW_NUMBER() OVER (ORDER BY Z.DATA_VENCIMENTO, Z.ID_MDFE_PAGAMENTO_PRAZO), 3, '0') nParcela_197,
       TO_CHAR(Z.DATA_VENCIMENTO, 'YYYY-MM-DD') dVenc_198,
       REPLACE(TO_CHAR(Z.VALOR_PARCELA, 'FM999999990.00'), ',', '.') vParcela_199,
       Z.ID_MDFE_PAGAMENTO_PRAZO
  FROM VORTA_FIS.MDFE_PAGAMENTO_PRAZO Z
  JOIN VORTA_FIS.MDFE_PAGAMENTO_FRETE P ON P.ID_MDFE_PAGAMENTO_FRETE = Z.ID_MDFE_PAGAMENTO_FRETE
 WHERE P.ID_MDFE = :ID_MDFE AND P.TIPO_PAGAMENTO = 1
 ORDER BY Z.DATA_VENCIMENTO, Z.ID_MDFE_PAGAMENTO_PRAZO
)sql";

const char* const kGravarTX2 = R"sql(
UPDATE VORTA_FIS.MDFE SET ARQUIVO_TX2 = :TX2 WHERE ID_MDFE = :ID_MDFE
)sql";

// Writes one group per row of the query, none when it is empty. `nome` supplies both delimiters:
// "lacres" gives incluirlacres and salvarlacres. It suits only groups without children, since each
// one is closed before the next row is read.
void Grupos(std::vector<std::string>& lista, const char* sql, const ParamList& params,
            const std::string& nome) {
  Owned<TQuery> q = AbreQuery(sql, params);
  for (q->First(); !q->Eof(); q->Next())
    TNFeTX2::escreverGrupoTX2(lista, "incluir" + nome, "salvar" + nome, *q);
}

}  // namespace

void TMDFeTX2::montarTX2MDFe(TMDFe& mdfe, double lote) {
  // The list belongs to the caller's object; clearing it lets the same manifest be built again
  // without doubling its lines.
  mdfe.MDFe.clear();
  std::vector<std::string>& lista = mdfe.MDFe;
  const double id = mdfe.id_mdfe;
  const ParamList porId = {{"ID_MDFE", Variant(id)}};
  Owned<TQuery> empresa = AbreQuery(kEmpresaMDFe, porId);
  // Has to come before the hash, which reads c_.Q_Parametros and so depends on the issuer's
  // company being open there. An id without a manifest skips this step and stops at the key check
  // below.
  if (!empresa->IsEmpty()) c_.abrirParametros(empresa->FieldByName("CODIGO_EMPRESA")->Value());

  // The technical responsible's hash, by the published rule: the company's
  // CSRT code followed by the MDF-e's access key.
  std::string hash;
  if (!c_.Q_Parametros->IsEmpty() &&
      ValorOuZero(c_.Q_Parametros->FieldByName("ENVIA_HASH_RESP_TECNICO")->Value()) == 1) {
    const std::string csrt = c_.Q_Parametros->FieldByName("CSRT_RESP_TECNICO")->AsString();
    Owned<TQuery> chave = AbreQuery(kChaveMDFe, porId);
    const std::string ch = chave->IsEmpty() ? "" : Trim(chave->Fields(0)->AsString());
    // Without the code or the key there is nothing to hash, and `hash` stays empty.
    if (!csrt.empty() && !ch.empty()) hash = TNFeTX2::hashCSRT(csrt, ch);
  }

  // An empty hash is bound as a null Variant, so that hashCSRT_184 comes back NULL and its tag is
  // left out.
  Owned<TQuery> cab = AbreQuery(
      kMDFe, {{"ID_MDFE", Variant(id)}, {"HASHCSRT", hash.empty() ? Variant() : Variant(hash)}});
  // Column 1, counting from 0, is id_3: "MDFe" followed by the key. Copy counts from 1, so
  // starting at 5 skips the four letters and takes the 44 digits. With a NULL key Oracle's ||
  // returns just "MDFe", and what is left is empty.
  mdfe.chave_acesso = cab->IsEmpty() ? "" : Copy(cab->Fields(1)->AsString(), 5, 44);
  // Raised before the first line is added, so a manifest without a key leaves an empty list and
  // its stored TX2 untouched.
  if (Trim(mdfe.chave_acesso).empty())
    throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");

  // The batch number and the version belong to the sending and not to the header query, so they
  // are written by hand ahead of its tags.
  lista.push_back("incluirenviMDFe");
  lista.push_back("idLote=" + FloatToStr(lote));
  lista.push_back("versao=3.00");
  TNFeTX2::escreverTagsTX2(lista, *cab);
  // The header group closes here; the blocks that follow stand after it in the text and are not
  // nested in it.
  lista.push_back("salvarenviMDFe");

  // From here on the order of the calls is the order of the groups in the TX2: loading, route,
  // unloading, seals, road data, insurance, payment.
  Grupos(lista, kCarregamentos, porId, "infMunCarrega");
  Grupos(lista, kPercurso, porId, "infPercurso");
  montarDescarregamentos(lista, id);
  Grupos(lista, kLacres, porId, "lacres");
  montarRodoviario(lista, id);
  montarSeguros(lista, id);
  montarPagamentos(lista, id);

  // Saves only after every block is in; an exception in any of them leaves the previously stored
  // text in place.
  gravarTX2MDFe(mdfe);
}

// Two levels: each unloading municipality opens a group, and its documents are written inside it
// before it closes.
void TMDFeTX2::montarDescarregamentos(std::vector<std::string>& lista, double id) {
  Owned<TQuery> mun = AbreQuery(kDescarregamentos, {{"ID_MDFE", Variant(id)}});
  for (mun->First(); !mun->Eof(); mun->Next()) {
    lista.push_back("incluirinfMunDescarga");
    // Writes the tags alone, because escreverGrupoTX2 would also write the closing line and leave
    // the documents outside.
    TNFeTX2::escreverTagsTX2(lista, *mun);
    // Field 0 is the IBGE code, the same column the document queries compare, so each group
    // receives just the documents of its town.
    const ParamList doMunicipio = {{"ID_MDFE", Variant(id)},
                                   {"MUNICIPIO", mun->Fields(0)->Value()}};
    // MODELO_TIPO splits the documents among the four queries, 1 to 4 in this order, so none is
    // written twice. A town with two NF-e's and nothing else gives two infNFe groups, and the
    // other three calls add nothing.
    Grupos(lista, kDocumentosCTe, doMunicipio, "infCTe");
    Grupos(lista, kDocumentosCT, doMunicipio, "infCT");
    Grupos(lista, kDocumentosNFe, doMunicipio, "infNFe");
    Grupos(lista, kDocumentosNF, doMunicipio, "infNF");
    lista.push_back("salvarinfMunDescarga");
  }
}

void TMDFeTX2::montarRodoviario(std::vector<std::string>& lista, double id) {
  // The queries test these flags with "= 1", so the answer is bound as the number 1 or 0. It is
  // asked for this manifest's id, since whether a note is in force is settled per manifest.
  const Variant nt2021001(c_.notaTecnicaVigente("2021.001", "1.01", id) ? 1 : 0);
  const Variant nt2022001(c_.notaTecnicaVigente("2022.001", "1", id) ? 1 : 0);
  Owned<TQuery> rodo = AbreQuery(kRodo, {{"ID_MDFE", Variant(id)}, {"NT_2021_001", nt2021001}});
  // kRodo starts from the manifest and joins the vehicle loosely, so the group goes out even
  // without a vehicle 1, then with the registration but none of the vehicle's tags.
  if (!rodo->IsEmpty()) TNFeTX2::escreverGrupoTX2(lista, "incluirRodo", "salvarRodo", *rodo);
  rodo.reset();
  Owned<TQuery> ciot = AbreQuery(kCIOT, {{"ID_MDFE", Variant(id)}});
  // Written out here and not through Grupos, which would put lower-case "incluir" and "salvar"
  // before the name; these delimiters are in capitals throughout.
  for (ciot->First(); !ciot->Eof(); ciot->Next())
    TNFeTX2::escreverGrupoTX2(lista, "INCLUIRINFCIOT", "SALVARINFCIOT", *ciot);
  ciot.reset();
  Grupos(lista, kMotoristas, {{"ID_MDFE", Variant(id)}}, "condutor");
  Grupos(lista, kReboques, {{"ID_MDFE", Variant(id)}}, "veicReboque");
  Grupos(lista, kValesPedagio, {{"ID_MDFE", Variant(id)}, {"NT_2021_001", nt2021001}}, "disp");
  // Comes back empty when the manifest has a complete CIOT or a toll voucher, so these groups
  // never appear together with the ones written above for either.
  Owned<TQuery> contratantes =
      AbreQuery(kContratantes, {{"ID_MDFE", Variant(id)}, {"NT_2022_001", nt2022001}});
  for (contratantes->First(); !contratantes->Eof(); contratantes->Next())
    TNFeTX2::escreverGrupoTX2(lista, "INCLUIRINFCONTRATANTE", "SALVARINFCONTRATANTE",
                              *contratantes);
}

// Nested like the unloading: the policy's own tags first, then its endorsements, then the closing
// line.
void TMDFeTX2::montarSeguros(std::vector<std::string>& lista, double id) {
  Owned<TQuery> seg = AbreQuery(kSeguros, {{"ID_MDFE", Variant(id)}});
  for (seg->First(); !seg->Eof(); seg->Next()) {
    lista.push_back("incluirseg");
    TNFeTX2::escreverTagsTX2(lista, *seg);
    // Opened anew for each policy with that policy's id. A policy without endorsements still gets
    // its group, only with nothing nested in it.
    Owned<TQuery> aver =
        AbreQuery(kAverbacoes, {{"ID_MDFE_SEGURO", seg->FieldByName("ID_MDFE_SEGURO")->Value()}});
    for (aver->First(); !aver->Eof(); aver->Next())
      TNFeTX2::escreverGrupoTX2(lista, "INCLUIRNAVER", "SALVARNAVER", *aver);
    lista.push_back("salvarseg");
  }
}

void TMDFeTX2::montarPagamentos(std::vector<std::string>& lista, double id) {
  // kPagamentos names all four parameters. Each note switches its own columns: 2021.001 the PIX
  // key and the high performance mark, 2021.002 the advance, 2022.001 the anticipation tags. A
  // flag of 0 makes those columns NULL, and the text keeps the older layout.
  const ParamList notas = {
      {"ID_MDFE", Variant(id)},
      {"NT_2021_001", Variant(c_.notaTecnicaVigente("2021.001", "1.01", id) ? 1 : 0)},
      {"NT_2021_002", Variant(c_.notaTecnicaVigente("2021.002", "1.02", id) ? 1 : 0)},
      {"NT_2022_001", Variant(c_.notaTecnicaVigente("2022.001", "1", id) ? 1 : 0)}};
  // A contract without a value is sent as 0.00 and not left out, while the advance appears only
  // for payment type 1.
  Grupos(lista, kPagamentos, notas, "infPag");
  // This query and the next depend on no technical note, so they are given the manifest's id
  // alone.
  Grupos(lista, kComponentesPagamento, {{"ID_MDFE", Variant(id)}}, "Comp");
  Grupos(lista, kPrazos, {{"ID_MDFE", Variant(id)}}, "infPrazo");
}

void TMDFeTX2::gravarTX2MDFe(const TMDFe& mdfe) {
  std::string texto;
  // Every line ends in CR LF, the last one included.
  for (const std::string& linha : mdfe.MDFe) texto += linha + "\r\n";
  try {
    // What is stored is a copy of the list. A database error ends in the handler below, and
    // mdfe.MDFe still holds the whole text for the caller.
    ExecutaSQL(kGravarTX2, {{"TX2", Variant(texto)}, {"ID_MDFE", Variant(mdfe.id_mdfe)}});
  } catch (const EAbort&) {
    // EAbort is passed on to the caller; its handler has to stay ahead of the general one, which
    // ends quietly.
    throw;
  } catch (const std::exception&) {
  }
}

}  // namespace vorta
