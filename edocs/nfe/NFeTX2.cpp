/*
 * Builds the line-by-line record of an NF-e from the database and hands it to the console to be
 * written as a file. The queries do most of the work: each column alias is a tag name, and a tag
 * that does not apply comes out null, so the generic writer escreverTagsTX2 can turn a row into
 * "tag=value" lines without knowing the layout. montarNFe drives the sequence: header, references,
 * billing, authorised readers, items, payment, e-mail, then the file. Every step appends to the
 * same list in the note, so the order of calls is the order of the record. The payment step also
 * reads back and may remove a line the header wrote, so it has to run after it. A failure leaves
 * by exception, before the file is written.
 */
#include "edocs/nfe/NFeTX2.h"

#include <algorithm>

#include "edocs/console/U_eDoc.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// ---- the document's queries ----------------------------------------------------------

// The note's header: identification, issuer, recipient, totals, transport,
// additional information and technical responsible. Dates carry Brasília's
// offset; amounts two decimals with a point, as the layout writes them. Every
// total but the note's value adds what the items write, under the items' own
// rules (VW_ITEM_NFE2_GRUPO), so that each total matches its items; the DIFAL
// totals only when an item has the group.
const char* const kTagsNFe = R"sql(
SELECT NVL(P.VERSAO_XML, NVL(PV.VERSAO_XML_NFE, '4.00')) "versao_A02",
       'NFe' || NF.CHAVE_ACESSO "ID_A03",
       SUBSTR(NF.CHAVE_ACESSO, 1, 2) "cUF_B02",
       LPAD(NVL(NF.SENHA_CHAVE, NF.ID_NOTA_FISCAL), 8, '0') "cNF_B03",
       NVL(NO.DESCRICAO, CP.DESCRICAO) "natOp_B04",
       CASE WHEN SUBSTR(NVL(P.VERSAO_XML, NVL(PV.VERSAO_XML_NFE, '4.00')), 1, 1) = '3'
            THEN '1' END "indPag_B05",
       NVL(NF.MODELO, '55') "mod_B06",
       V.SERIE "serie_B07",
       V.NUMERO_DOCUMENTO "nNF_B08",
       TO_CHAR(V.DATA_EMISSAO, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00' "dhEmi_B09",
       TO_CHAR(V.DATA_SAIDA_ENTRADA, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00' "dhSaiEnt_B10",
       V.TIPO_DOCUMENTO "tpNF_B11",
       E.CODIGO_MUNICIPIO "cMunFG_B12",
       '1' "tpImp_B21",
       NF.FORMA_EMISSAO "tpEmis_B22",
       SUBSTR(NF.CHAVE_ACESSO, 44, 1) "cDV_B23",
       NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) "tpAmb_B24",
       NVL(NF.FINALIDADE_EMISSAO, 1) "finNFe_B25",
       CASE WHEN VORTA.SO_NUMERO(DEST.INSCRICAO_ESTADUAL) IS NULL THEN '1' ELSE '0' END
         "indFinal_B25a",
       '9' "indPres_B25b",
       CASE WHEN CP.CNPJ_INTERMEDIADOR IS NULL THEN '0' ELSE '1' END "indIntermed_B25c",
       '0' "procEmi_B26",
       'Vorta' "verProc_B27",
       CASE WHEN NF.FORMA_EMISSAO <> 1
            THEN TO_CHAR(NF.DATA_CONTINGENCIA, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00' END
         "dhCont_B28",
       CASE WHEN NF.FORMA_EMISSAO <> 1 THEN NF.JUSTIFICATIVA_CONTINGENCIA END "xJust_B29",
       CASE WHEN LENGTH(VORTA.SO_NUMERO(E.CGC)) = 14 THEN VORTA.SO_NUMERO(E.CGC) END "CNPJ_C02",
       CASE WHEN LENGTH(VORTA.SO_NUMERO(E.CGC)) < 14 THEN VORTA.SO_NUMERO(E.CGC) END "CPF_C02a",
       E.RAZAO_SOCIAL "xNome_C03",
       E.NOME_FANTASIA "xFant_C04",
       E.ENDERECO "xLgr_C06",
       E.NUMERO "nro_C07",
       E.BAIRRO "xBairro_C09",
       E.CODIGO_MUNICIPIO "cMun_C10",
       E.CIDADE "xMun_C11",
       E.UF "UF_C12",
       VORTA.SO_NUMERO(E.CEP) "CEP_C13",
       '1058' "cPais_C14",
       'BRASIL' "xPais_C15",
       VORTA.SO_NUMERO(E.TELEFONE) "fone_C16",
       VORTA.SO_NUMERO(E.INSCRICAO_ESTADUAL) "IE_C17",
       NVL(E.CODIGO_REGIME_TRIBUTARIO, 3) "CRT_C21",
       CASE WHEN DEST.UF = 'EX' THEN ' '
            WHEN LENGTH(VORTA.SO_NUMERO(NVL(DEST.CNPJ_CPF, DEST.CPF_CNPJ))) = 14
            THEN VORTA.SO_NUMERO(NVL(DEST.CNPJ_CPF, DEST.CPF_CNPJ)) END "CNPJ_E02",
       CASE WHEN NVL(DEST.UF, ' ') <> 'EX'
             AND LENGTH(VORTA.SO_NUMERO(NVL(DEST.CNPJ_CPF, DEST.CPF_CNPJ))) < 14
            THEN VORTA.SO_NUMERO(NVL(DEST.CNPJ_CPF, DEST.CPF_CNPJ)) END "CPF_E03",
       CASE WHEN DEST.UF = 'EX' THEN NVL(DEST.CNPJ_CPF, DEST.CPF_CNPJ) END "idEstrangeiro_E03a",
       CASE WHEN NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) = 2
            THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'
            ELSE DEST.NOME END "xNome_E04",
       CASE WHEN VORTA.SO_NUMERO(DEST.INSCRICAO_ESTADUAL) IS NULL OR DEST.UF = 'EX' THEN '9'
            ELSE '1' END "indIEDest_E16a",
       DEST.ENDERECO "xLgr_E06",
       NVL(DEST.NUMERO, 'S/N') "nro_E07",
       DEST.BAIRRO "xBairro_E09",
       CASE WHEN DEST.UF = 'EX' THEN '9999999' ELSE TO_CHAR(DEST.CODIGO_MUNICIPIO) END "cMun_E10",
       CASE WHEN DEST.UF = 'EX' THEN 'EXTERIOR' ELSE DEST.CIDADE END "xMun_E11",
       DEST.UF "UF_E12",
       VORTA.SO_NUMERO(DEST.CEP) "CEP_E13",
       '1058' "cPais_E14",
       'BRASIL' "xPais_E15",
       VORTA.SO_NUMERO(DEST.TELEFONE) "fone_E16",
       VORTA.SO_NUMERO(DEST.INSCRICAO_ESTADUAL) "IE_E17",
       DEST.E_MAIL "email_E19",
       CASE WHEN E.CODIGO_REGIME_TRIBUTARIO = 1 AND :EXISTECST900 = 0 THEN '0'
            ELSE TO_CHAR(NVL(T.BASE_ICMS, 0), 'FM999999999999990.00') END "vBC_W03",
       CASE WHEN E.CODIGO_REGIME_TRIBUTARIO = 1 AND :EXISTECST900 = 0 THEN '0'
            ELSE TO_CHAR(NVL(T.VALOR_ICMS, 0), 'FM999999999999990.00') END "vICMS_W04",
       TO_CHAR(NVL(T.DESONERADO, 0), 'FM999999999999990.00') "vICMSDeson_W04a",
       TO_CHAR(NVL(T.BASE_ST, 0), 'FM999999999999990.00') "vBCST_W05",
       TO_CHAR(NVL(T.VALOR_ST, 0), 'FM999999999999990.00') "vST_W06",
       TO_CHAR(NVL(T.FCP_ST, 0), 'FM999999999999990.00') "vFCPST_W06a",
       TO_CHAR(NVL(T.FCP_ST_RETIDO, 0), 'FM999999999999990.00') "vFCPSTRet_W06b",
       TO_CHAR(NVL(T.PRODUTOS, 0), 'FM999999999999990.00') "vProd_W07",
       TO_CHAR(NVL(T.FRETE, 0), 'FM999999999999990.00') "vFrete_W08",
       TO_CHAR(NVL(T.SEGURO, 0), 'FM999999999999990.00') "vSeg_W09",
       TO_CHAR(NVL(T.DESCONTO, 0), 'FM999999999999990.00') "vDesc_W10",
       TO_CHAR(NVL(T.II, 0), 'FM999999999999990.00') "vII_W11",
       TO_CHAR(NVL(T.IPI, 0), 'FM999999999999990.00') "vIPI_W12",
       '0.00' "vIPIDevol_W12a",
       TO_CHAR(NVL(T.PIS, 0), 'FM999999999999990.00') "vPIS_W13",
       TO_CHAR(NVL(T.COFINS, 0), 'FM999999999999990.00') "vCOFINS_W14",
       TO_CHAR(NVL(T.OUTROS, 0), 'FM999999999999990.00') "vOutro_W15",
       TO_CHAR(NVL(V.VALOR_TOTAL, 0), 'FM999999999999990.00') "vNF_W16",
       TO_CHAR(NVL(T.TRIBUTOS, 0), 'FM999999999999990.00') "vTotTrib_W16a",
       NVL(R.CODIGO_MODALIDADE_FRETE, 9) "modFrete_X02",
       CASE WHEN LENGTH(VORTA.SO_NUMERO(TR.CGC)) = 14 THEN VORTA.SO_NUMERO(TR.CGC) END "CNPJ_X04",
       CASE WHEN LENGTH(VORTA.SO_NUMERO(TR.CGC)) < 14 THEN VORTA.SO_NUMERO(TR.CGC) END "CPF_X05",
       TR.RAZAO_SOCIAL "xNome_X06",
       VORTA.SO_NUMERO(TE.INSCRICAO_ESTADUAL) "IE_X07",
       TE.ENDERECO "xEnder_X08",
       TE.CIDADE "xMun_X09",
       TE.UF "UF_X10",
       CASE WHEN :NAO_ENVIA_TRANSP = 0 OR DEST.CODIGO_MUNICIPIO = E.CODIGO_MUNICIPIO
            THEN R.PLACA_VEICULO END "placa_X19",
       CASE WHEN :NAO_ENVIA_TRANSP = 0 OR DEST.CODIGO_MUNICIPIO = E.CODIGO_MUNICIPIO
            THEN R.UF_PLACA END "UF_X20",
       CASE WHEN :NAO_ENVIA_TRANSP = 0 OR DEST.CODIGO_MUNICIPIO = E.CODIGO_MUNICIPIO
            THEN R.PLACA_CARRETA END "placa_X23",
       V.QUANTIDADE_VOLUMES "qVol_X27",
       V.ESPECIE_VOLUMES "esp_X28",
       V.MARCA "marca_X29",
       TO_CHAR(V.PESO_LIQUIDO, 'FM999999999990.000') "pesoL_X31",
       TO_CHAR(V.PESO_BRUTO, 'FM999999999990.000') "pesoB_X32",
       R.NUMERO_LACRE "nLacre_X34",
       TRIM(NF.INFORMACAO_COMPLEMENTAR || ' ' || V.OBSERVACOES) "infCpl_Z03",
       :IMPRESSORA_EDOC "impressora",
       CASE WHEN DEST.UF = 'EX' THEN '3' WHEN DEST.UF = E.UF THEN '1' ELSE '2' END "idDest_B11a",
       CASE WHEN T.DIFAL > 0 THEN TO_CHAR(T.FCP_UF_DESTINO, 'FM999999999999990.00') END
         "vFCPUFDest_W04c",
       CASE WHEN T.DIFAL > 0 THEN TO_CHAR(T.ICMS_UF_DESTINO, 'FM999999999999990.00') END
         "vICMSUFDest_W04e",
       CASE WHEN T.DIFAL > 0 THEN TO_CHAR(T.ICMS_UF_REMETENTE, 'FM999999999999990.00') END
         "vICMSUFRemet_W04g",
       TO_CHAR(NVL(T.FCP, 0), 'FM999999999999990.00') "vFCP_W04h",
       P.CNPJ_RESP_TECNICO "CNPJ_ZD02",
       P.CONTATO_RESP_TECNICO "XCONTATO_ZD04",
       P.EMAIL_RESP_TECNICO "EMAIL_ZD05",
       P.FONE_RESP_TECNICO "FONE_ZD06",
       CASE WHEN NVL(P.ENVIA_HASH_RESP_TECNICO, 0) = 1
             AND VORTA_PDV.DATAVIGENCIANOTATECNICA('2020.005', NF.CODIGO_EMPRESA, '55', '1.20',
                                                   :AMBIENTE) <= SYSDATE
            THEN P.ID_CSRT_RESP_TECNICO END "idCSRT_ZD08",
       CASE WHEN NVL(P.ENVIA_HASH_RESP_TECNICO, 0) = 1
             AND VORTA_PDV.DATAVIGENCIANOTATECNICA('2020.005', NF.CODIGO_EMPRESA, '55', '1.20',
                                                   :AMBIENTE) <= SYSDATE
            THEN :HASHCSRT END "hashCSRT_ZD09",
       NF.ID_NOTA_FISCAL "id_nota"
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V, VORTA_NFE.PARAMETROS P,
       VORTA_FIS.EMPRESA E, VORTA_VEN.PARAMETROS PV, VORTA_VEN.ENTIDADE DEST,
       VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_MAT.NATUREZA_OPERACAO NO, VORTA_VEN.ROMANEIO R,
       VORTA_VEN.TRANSPORTADORA TR, VORTA_VEN.ENTIDADE TE,
       (SELECT I.ID_NOTA_FISCAL,
               SUM(CASE WHEN X.PROPRIO = 1 THEN NVL(I.BASE_ICMS, 0) ELSE 0 END) BASE_ICMS,
               SUM(CASE WHEN X.PROPRIO = 1 THEN NVL(I.VALOR_ICMS, 0) ELSE 0 END) VALOR_ICMS,
               SUM(CASE WHEN X.DESON = 1 THEN I.VALOR_DESONERACAO_BENEFICIO ELSE 0 END)
                 DESONERADO,
               SUM(CASE WHEN X.ST = 1 THEN NVL(I.BASE_ICMS_ST, 0) ELSE 0 END) BASE_ST,
               SUM(CASE WHEN X.ST = 1 THEN NVL(I.VALOR_ICMS_ST, 0) ELSE 0 END) VALOR_ST,
               SUM(CASE WHEN X.FCPST = 1 THEN NVL(I.VALOR_FCP_ST, 0) ELSE 0 END) FCP_ST,
               SUM(CASE WHEN X.FCPSTRET = 1 THEN NVL(I.VALOR_FCP_ST_RETIDO, 0) ELSE 0 END)
                 FCP_ST_RETIDO,
               SUM(CASE WHEN X.FCP = 1 THEN NVL(I.VALOR_FCP, 0) ELSE 0 END) FCP,
               SUM(NVL(I.VALOR_TOTAL, 0)) PRODUTOS,
               SUM(NVL(I.VALOR_FRETE, 0)) FRETE,
               SUM(NVL(I.VALOR_SEGURO, 0)) SEGURO,
               SUM(NVL(I.VALOR_DESCONTO, 0)) DESCONTO,
               SUM(NVL(I.VALOR_OUTROS, 0)) OUTROS,
               SUM(CASE WHEN X.II = 1 THEN NVL(I.VALOR_II, 0) ELSE 0 END) II,
               SUM(CASE WHEN X.IPI = 1 THEN I.VALOR_IPI ELSE 0 END) IPI,
               SUM(CASE WHEN X.PIS IN ('P', 'Q') THEN NVL(I.VALOR_PIS, 0) ELSE 0 END) PIS,
               SUM(CASE WHEN X.COFINS IN ('P', 'Q') THEN NVL(I.VALOR_COFINS, 0) ELSE 0 END)
                 COFINS,
               SUM(CASE WHEN NVL(I.VALOR_APROXIMADO_TRIBUTOS, 0) > 0
                        THEN I.VALOR_APROXIMADO_TRIBUTOS
                        ELSE NVL(I.VALOR_TOTAL_TRIBUTOS, 0) END) TRIBUTOS,
               SUM(X.DIFAL) DIFAL,
               SUM(CASE WHEN X.DIFAL = 1 THEN NVL(I.DIFAL_VALOR_COMBATE_POBREZA, 0) ELSE 0 END)
                 FCP_UF_DESTINO,
               SUM(CASE WHEN X.DIFAL = 1 THEN NVL(I.DIFAL_VALOR_ICMS_DESTINO, 0) ELSE 0 END)
                 ICMS_UF_DESTINO,
               SUM(CASE WHEN X.DIFAL = 1 THEN NVL(I.DIFAL_VALOR_ICMS_REMETENTE, 0) ELSE 0 END)
                 ICMS_UF_REMETENTE
          FROM VORTA_NFE.VW_ITEM_NFE2 I, VORTA_NFE.VW_ITEM_NFE2_GRUPO X
         WHERE I.ID_NOTA_FISCAL = :ID_NOTA
           AND X.ID_NOTA_FISCAL = :ID_NOTA
           AND X.ID_ITEM_NOTA = I.ID_ITEM_NOTA
         GROUP BY I.ID_NOTA_FISCAL) T
 WHERE V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND V.VISUALIZAR = 1
   AND NF.ID_NOTA_FISCAL = :ID_NOTA
   AND E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA (+) = NF.CODIGO_EMPRESA
   AND PV.CODIGO_EMPRESA (+) = NF.CODIGO_EMPRESA
   AND DEST.ID_ENTIDADE (+) = V.ID_ENTIDADE_DEST
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = V.CATEGORIA
   AND NO.CODIGO_NATUREZA_OPERACAO (+) = V.CODIGO_NATUREZA_OPERACAO
   AND R.SEQUENCIAL_ROMANEIO (+) = V.SEQUENCIAL_ROMANEIO
   AND TR.SEQUENCIAL_TRANSPORTADORA (+) = V.SEQUENCIAL_TRANSPORTADORA
   AND TE.ID_ENTIDADE (+) = TR.ID_ENTIDADE
   AND T.ID_NOTA_FISCAL (+) = NF.ID_NOTA_FISCAL
)sql";

// An aggregate without GROUP BY returns one row even for a note without items, so montarNFe reads
// CST900 without testing for an empty result. The CASE has no ELSE, and COUNT skips nulls, so only
// items of CST 900 are counted.
const char* const kCSTItens = R"sql(
SELECT COUNT(CASE WHEN I.CST = '900' THEN 1 END) CST900
  FROM VORTA_NFE.VW_ITEM_NFE2 I
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA
)sql";

// Read ahead of the header because the header query takes values that depend on it: the company
// selects the parameters, and the key goes into the hash that is bound to kTagsNFe as HASHCSRT.
const char* const kChaveAcesso = R"sql(
SELECT NF.CHAVE_ACESSO, NF.CODIGO_EMPRESA FROM VORTA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA
)sql";

// USER is the database session's user, so the preference follows the login and not a parameter.
// Both sides are upper-cased to match whatever case the employee's user name was typed in. A user
// who has not switched the option on gets no row, and then no printer is bound.
const char* const kImpressoraUsuario = R"sql(
SELECT U.IMPRESSORA
  FROM VORTA.USUARIO_PREFERENCIAS U, VORTA_RH.FUNCIONARIO F
 WHERE U.ID_ENTIDADE = F.ID_ENTIDADE
   AND UPPER(F.USERNAME) = UPPER(TRIM(USER))
   AND U.UTILIZA_IMPRESSAO_EDOC = 1
)sql";

// A company that left the option blank counts as 0, which makes the header send the vehicle
// plates. With 1 they go out only when recipient and issuer share a municipality, as the CASEs of
// placa_X19, UF_X20 and placa_X23 decide.
const char* const kParametrosVendas = R"sql(
SELECT NVL(NAO_ENVIAR_TRANSP_OP_INTERMUN, 0) NAO_ENVIA_TRANSP, TIPO_PESSOA
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :EMPRESA
)sql";

// Documents a return note returns, by key: the newer element names, or the
// older ones for a layout of version 3.
const char* const kTagsNFeRefDevolucao = R"sql(
SELECT CASE WHEN SUBSTR(NVL(P.VERSAO_XML, '4.00'), 1, 1) = '3' THEN D.CHAVE_ACESSO_DEVOLVIDA END
         "refNFe_B13",
       CASE WHEN SUBSTR(NVL(P.VERSAO_XML, '4.00'), 1, 1) <> '3' THEN D.CHAVE_ACESSO_DEVOLVIDA END
         "refNFe_BA02",
       D.ID_NOTA_FISCAL
  FROM VORTA_NFE.NOTA_FISCAL_DEVOLUCAO D, VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.PARAMETROS P
 WHERE NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL
   AND P.CODIGO_EMPRESA (+) = NF.CODIGO_EMPRESA
   AND D.ID_NOTA_FISCAL = :ID_NOTA
 ORDER BY D.CHAVE_ACESSO_DEVOLVIDA
)sql";

// Reads the same view, under the same filter, as the duplicatas below, so an invoice without a
// positive duplicata gives no row and montarCobrancaNFe writes no billing at all. The closing
// ID_NOTA_FISCAL is there only to be the last column, which the tag writer drops.
const char* const kTagsNFeFatura = R"sql(
SELECT F.NUMERO_FATURA "nFat_Y03",
       TO_CHAR(F.VALOR_ORIGINAL, 'FM999999999999990.00') "vOrig_Y04",
       TO_CHAR(NVL(F.VALOR_DESCONTO, 0), 'FM999999999999990.00') "vDesc_Y05",
       TO_CHAR(F.VALOR_LIQUIDO, 'FM999999999999990.00') "vLiq_Y06",
       F.ID_NOTA_FISCAL
  FROM VORTA_NFE.VW_FATURA2 F
 WHERE F.ID_NOTA_FISCAL = :ID_NOTA
   AND F.VALOR_DUPLICATA > 0
)sql";

// The duplicatas, numbered "001", "002" ... in this order by the writer.
const char* const kTagsNFeDuplicatas = R"sql(
SELECT TO_CHAR(F.DATA_VENCIMENTO, 'YYYY-MM-DD') "dVenc_Y09",
       TO_CHAR(F.VALOR_DUPLICATA, 'FM999999999999990.00') "vDup_Y10",
       F.NUMERO_DUPLICATA
  FROM VORTA_NFE.VW_FATURA2 F
 WHERE F.ID_NOTA_FISCAL = :ID_NOTA
   AND F.VALOR_DUPLICATA > 0
 ORDER BY F.NUMERO_DUPLICATA, F.DATA_VENCIMENTO, F.VALOR_DUPLICATA
)sql";

// The length of the bare number picks the tag: 14 digits fill CNPJ_GA02, any other length
// CPF_GA03. The column not chosen is null and is skipped, so a group never carries both.
const char* const kTagsNFeAutorizaXML = R"sql(
SELECT CASE WHEN LENGTH(VORTA.SO_NUMERO(NVL(EN.CNPJ_CPF, EN.CPF_CNPJ))) = 14
            THEN VORTA.SO_NUMERO(NVL(EN.CNPJ_CPF, EN.CPF_CNPJ)) END "CNPJ_GA02",
       CASE WHEN LENGTH(VORTA.SO_NUMERO(NVL(EN.CNPJ_CPF, EN.CPF_CNPJ))) <> 14
            THEN VORTA.SO_NUMERO(NVL(EN.CNPJ_CPF, EN.CPF_CNPJ)) END "CPF_GA03",
       A.ID_ENTIDADE
  FROM VORTA_NFE.NOTA_FISCAL_AUTORIZA_XML A, VORTA_VEN.ENTIDADE EN
 WHERE EN.ID_ENTIDADE = A.ID_ENTIDADE
   AND A.ID_NOTA_FISCAL = :ID_NOTA
 ORDER BY A.ID_ENTIDADE
)sql";

// The items, numbered in the order of their ids. Which groups an item writes
// follows its situation (VW_ITEM_NFE2_GRUPO): the ICMS fields of its CST or,
// for a simple-national company, of its CSOSN with the credit it grants; the
// relieved ICMS with its reason; the ST passed on to the destination; the
// poverty fund retained with an earlier ST; the DIFAL of an interstate sale to
// a final consumer. PIS and COFINS follow their own CST: a base and a rate for
// 01, 02 and 49 to 99, a quantity and an amount per unit for 03, the CST alone
// for 04 to 09. An imported item carries its import tax. Tags the layout
// renamed (fuel, relieved ICMS, the client's order) go by the configured
// version; the scale, manufacturer, TIPI exception and non-GTIN bar codes have
// no source and stay out. Freight, insurance, discount and other expenses are
// the item's share of the note's.
const char* const kTagsNFeItem = R"sql(
SELECT (SELECT COUNT(*) FROM VORTA_NFE.VW_ITEM_NFE2 I2
         WHERE I2.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL
           AND I2.ID_ITEM_NOTA <= I.ID_ITEM_NOTA) "nItem_H02",
       I.CODIGO_PRODUTO "cProd_I02",
       NVL(I.EAN, 'SEM GTIN') "cEAN_I03",
       NULL "cBarra_I03a",
       I.DESCRICAO "xProd_I04",
       VORTA.SO_NUMERO(I.NCM) "NCM_I05",
       CASE WHEN VORTA.SO_NUMERO(I.CEST) IS NOT NULL
            THEN LPAD(VORTA.SO_NUMERO(I.CEST), 7, '0') END "CEST_I05c",
       NULL "indEscala_I05d",
       NULL "CNPJFab_I05e",
       CASE WHEN X.LAYOUT3 = 0 THEN I.CODIGO_BENEFICIO_ICMS END "cBenef_I05f",
       NULL "EXTIPI_I06",
       VORTA.SO_NUMERO(TO_CHAR(I.CFOP)) "CFOP_I08",
       I.UNIDADE "uCom_I09",
       TO_CHAR(I.QUANTIDADE, 'FM99999999990.0000') "qCom_I10",
       TO_CHAR(I.VALOR_UNITARIO, 'FM9999999999990.0000') "vUnCom_I10a",
       TO_CHAR(I.VALOR_TOTAL, 'FM999999999999990.00') "vProd_I11",
       NVL(I.EAN, 'SEM GTIN') "cEANTrib_I12",
       NULL "cBarraTrib_I71",
       I.UNIDADE_TRIBUTAVEL "uTrib_I13",
       TO_CHAR(I.QUANTIDADE_TRIBUTAVEL, 'FM99999999990.0000') "qTrib_I14",
       CASE WHEN NVL(I.QUANTIDADE_TRIBUTAVEL, 0) <> 0
            THEN TO_CHAR(ROUND(I.VALOR_TOTAL / I.QUANTIDADE_TRIBUTAVEL, 10),
                         'FM9999999999990.0000') END "vUnTrib_I14a",
       CASE WHEN NVL(I.VALOR_FRETE, 0) <> 0
            THEN TO_CHAR(I.VALOR_FRETE, 'FM999999999999990.00') END "vFrete_I15",
       CASE WHEN NVL(I.VALOR_SEGURO, 0) <> 0
            THEN TO_CHAR(I.VALOR_SEGURO, 'FM999999999999990.00') END "vSeg_I16",
       CASE WHEN NVL(I.VALOR_DESCONTO, 0) <> 0
            THEN TO_CHAR(I.VALOR_DESCONTO, 'FM999999999999990.00') END "vDesc_I17",
       CASE WHEN NVL(I.VALOR_OUTROS, 0) <> 0
            THEN TO_CHAR(I.VALOR_OUTROS, 'FM999999999999990.00') END "vOutro_I17a",
       '1' "indTot_I17b",
       I.INFORMACAO_ADICIONAL "infAdProd_V01",
       CASE WHEN X.SN = 1 THEN TO_CHAR(NVL(I.ORIGEM, 0)) ELSE SUBSTR(I.CST, 1, 1) END
         "orig_N11",
       X.CST "CST_N12",
       CASE WHEN X.PROPRIO = 1 THEN TO_CHAR(NVL(I.MODALIDADE_BC_ICMS, 3)) END "modBC_N13",
       CASE WHEN X.PROPRIO = 1 THEN TO_CHAR(I.BASE_ICMS, 'FM999999999999990.00') END "vBC_N15",
       CASE WHEN X.PROPRIO = 1 THEN TO_CHAR(NVL(I.ALIQUOTA_ICMS, 0), 'FM990.0000') END
         "pICMS_N16",
       CASE WHEN X.PROPRIO = 1 THEN TO_CHAR(I.VALOR_ICMS, 'FM999999999999990.00') END
         "vICMS_N17",
       CASE WHEN X.FCP = 1 AND X.CST <> '00'
            THEN TO_CHAR(NVL(I.BASE_FCP, I.BASE_ICMS), 'FM999999999999990.00') END
         "vBCFCP_N17a",
       CASE WHEN X.FCP = 1 THEN TO_CHAR(I.ALIQUOTA_FCP, 'FM990.0000') END "pFCP_N17b",
       CASE WHEN X.FCP = 1 THEN TO_CHAR(NVL(I.VALOR_FCP, 0), 'FM999999999999990.00') END
         "vFCP_N17c",
       CASE WHEN X.FCPST = 1
            THEN TO_CHAR(NVL(I.BASE_FCP_ST, I.BASE_ICMS_ST), 'FM999999999999990.00') END
         "vBCFCPST_N23a",
       CASE WHEN X.FCPST = 1 THEN TO_CHAR(I.ALIQUOTA_FCP_ST, 'FM990.0000') END "pFCPST_N23b",
       CASE WHEN X.FCPST = 1 THEN TO_CHAR(NVL(I.VALOR_FCP_ST, 0), 'FM999999999999990.00') END
         "vFCPST_N23d",
       CASE WHEN X.RETIDO = 1 THEN TO_CHAR(NVL(I.ALIQUOTA_ST_RETIDO, 0), 'FM990.0000') END
         "pST_N26a",
       CASE WHEN X.RETIDO = 1
            THEN TO_CHAR(NVL(I.VALOR_ICMS_SUBSTITUTO, 0), 'FM999999999999990.00') END
         "vICMSSubstituto_N26b",
       CASE WHEN X.FCPSTRET = 1
            THEN TO_CHAR(NVL(I.BASE_FCP_ST_RETIDO, I.BASE_ICMS_ST_RETIDO),
                         'FM999999999999990.00') END "vBCFCPSTRet_N27a",
       CASE WHEN X.FCPSTRET = 1 THEN TO_CHAR(I.ALIQUOTA_FCP_ST_RETIDO, 'FM990.0000') END
         "pFCPSTRet_N27b",
       CASE WHEN X.FCPSTRET = 1
            THEN TO_CHAR(NVL(I.VALOR_FCP_ST_RETIDO, 0), 'FM999999999999990.00') END
         "vFCPSTRet_N27d",
       CASE WHEN X.DESON = 1 AND X.LAYOUT3 = 0
            THEN TO_CHAR(I.VALOR_DESONERACAO_BENEFICIO, 'FM999999999999990.00') END
         "vICMSDeson_N28a",
       CASE WHEN X.ST = 1 THEN TO_CHAR(NVL(I.MODALIDADE_BC_ICMS_ST, 4)) END "modBCST_N18",
       CASE WHEN X.ST = 1 AND NVL(I.PERCENTUAL_MVA_ST, 0) > 0
            THEN TO_CHAR(I.PERCENTUAL_MVA_ST, 'FM990.0000') END "pMVAST_N19",
       CASE WHEN X.ST = 1 THEN TO_CHAR(NVL(I.BASE_ICMS_ST, 0), 'FM999999999999990.00') END
         "vBCST_N21",
       CASE WHEN X.ST = 1 THEN TO_CHAR(NVL(I.ALIQUOTA_ICMS_ST, 0), 'FM990.0000') END
         "pICMSST_N22",
       CASE WHEN X.ST = 1 THEN TO_CHAR(NVL(I.VALOR_ICMS_ST, 0), 'FM999999999999990.00') END
         "vICMSST_N23",
       CASE WHEN X.CST IN ('20', '51', '70', '90') AND NVL(I.ALIQUOTA_REDUCAO, 0) > 0
            THEN TO_CHAR(I.ALIQUOTA_REDUCAO, 'FM990.0000') END "pRedBC_N14",
       CASE WHEN X.ST = 1 AND NVL(I.ALIQUOTA_REDUCAO_ST, 0) > 0
            THEN TO_CHAR(I.ALIQUOTA_REDUCAO_ST, 'FM990.0000') END "pRedBCST_N20",
       CASE WHEN X.DESON = 1 THEN TO_CHAR(I.MOTIVO_DESONERACAO_ICMS) END "motDesICMS_N28",
       CASE WHEN X.RETIDO = 1
            THEN TO_CHAR(I.BASE_ICMS_ST_RETIDO, 'FM999999999999990.00') END "vBCSTRet_N26",
       CASE WHEN X.RETIDO = 1
            THEN TO_CHAR(NVL(I.VALOR_ICMS_ST_RETIDO, 0), 'FM999999999999990.00') END
         "vICMSSTRet_N27",
       CASE WHEN X.STDEST = 1
            THEN TO_CHAR(I.BASE_ICMS_ST_DESTINO, 'FM999999999999990.00') END "vBCSTDest_N31",
       CASE WHEN X.STDEST = 1
            THEN TO_CHAR(NVL(I.VALOR_ICMS_ST_DESTINO, 0), 'FM999999999999990.00') END
         "vICMSSTDest_N32",
       CASE WHEN X.DESON = 1 AND X.LAYOUT3 = 1
            THEN TO_CHAR(I.VALOR_DESONERACAO_BENEFICIO, 'FM999999999999990.00') END
         "vICMSDeson_N27a",
       X.CSOSN "CSOSN_N12a",
       CASE WHEN X.CREDITOSN = 1 THEN TO_CHAR(I.ALIQUOTA_ICMS, 'FM990.0000') END "pCredSN_N29",
       CASE WHEN X.CREDITOSN = 1 THEN TO_CHAR(I.VALOR_ICMS, 'FM999999999999990.00') END
         "vCredICMSSN_N30",
       CASE WHEN X.IPI = 1 OR I.CST_IPI IS NOT NULL THEN '999' END "cEnq_O06",
       CASE WHEN X.IPI = 1 OR I.CST_IPI IS NOT NULL THEN NVL(I.CST_IPI, '50') END "CST_O09",
       CASE WHEN X.IPI = 1
            THEN TO_CHAR(NVL(I.BASE_IPI, I.VALOR_TOTAL), 'FM999999999999990.00') END "vBC_O10",
       CASE WHEN X.IPI = 1 THEN TO_CHAR(NVL(I.ALIQUOTA_IPI, 0), 'FM990.0000') END "pIPI_O13",
       CASE WHEN X.IPI = 1 THEN TO_CHAR(I.VALOR_IPI, 'FM999999999999990.00') END "vIPI_O14",
       CASE WHEN X.II = 1 THEN TO_CHAR(NVL(I.BASE_IMPORTACAO, 0), 'FM999999999999990.00') END
         "vBC_P02",
       CASE WHEN X.II = 1 THEN TO_CHAR(NVL(I.DESPESAS_ADUANEIRAS, 0), 'FM999999999999990.00') END
         "vDespAdu_P03",
       CASE WHEN X.II = 1 THEN TO_CHAR(NVL(I.VALOR_II, 0), 'FM999999999999990.00') END "vII_P04",
       CASE WHEN X.II = 1 THEN TO_CHAR(NVL(I.VALOR_IOF, 0), 'FM999999999999990.00') END "vIOF_P05",
       I.CST_PIS "CST_Q06",
       CASE WHEN X.PIS = 'P' THEN TO_CHAR(NVL(I.BASE_PIS, 0), 'FM999999999999990.00') END
         "vBC_Q07",
       CASE WHEN X.PIS = 'P' THEN TO_CHAR(NVL(I.ALIQUOTA_PIS, 0), 'FM990.0000') END "pPis_Q08",
       CASE WHEN X.PIS IN ('P', 'Q') THEN TO_CHAR(NVL(I.VALOR_PIS, 0), 'FM999999999999990.00') END
         "vPIS_Q09",
       CASE WHEN X.PIS = 'Q' THEN TO_CHAR(I.QUANTIDADE_TRIBUTAVEL, 'FM99999999990.0000') END
         "qBCProd_Q10",
       CASE WHEN X.PIS = 'Q' THEN TO_CHAR(NVL(I.ALIQUOTA_PIS, 0), 'FM99999999990.0000') END
         "vAliqProd_Q11",
       I.CST_COFINS "CST_S06",
       CASE WHEN X.COFINS = 'P' THEN TO_CHAR(NVL(I.BASE_COFINS, 0), 'FM999999999999990.00') END
         "vBC_S07",
       CASE WHEN X.COFINS = 'P' THEN TO_CHAR(NVL(I.ALIQUOTA_COFINS, 0), 'FM990.0000') END
         "pcofins_S08",
       CASE WHEN X.COFINS IN ('P', 'Q')
            THEN TO_CHAR(NVL(I.VALOR_COFINS, 0), 'FM999999999999990.00') END "vcofins_S11",
       CASE WHEN X.COFINS = 'Q' THEN TO_CHAR(I.QUANTIDADE_TRIBUTAVEL, 'FM99999999990.0000') END
         "qBCProd_S09",
       CASE WHEN X.COFINS = 'Q' THEN TO_CHAR(NVL(I.ALIQUOTA_COFINS, 0), 'FM99999999990.0000') END
         "vAliqProd_S10",
       CASE WHEN X.LAYOUT3 = 1 THEN I.CODIGO_ANP END "cProdANP_L102",
       CASE WHEN X.LAYOUT3 = 1 AND I.CODIGO_ANP IS NOT NULL THEN X.UF_DEST END "UFCons_L120",
       CASE WHEN NVL(I.VALOR_APROXIMADO_TRIBUTOS, 0) > 0
            THEN TO_CHAR(I.VALOR_APROXIMADO_TRIBUTOS, 'FM999999999999990.00')
            ELSE TO_CHAR(I.VALOR_TOTAL_TRIBUTOS, 'FM999999999999990.00') END "vTotTrib_M02",
       CASE WHEN X.LAYOUT3 = 0 AND I.CODIGO_ANP IS NOT NULL THEN X.UF_DEST END "UFCons_LA06",
       CASE WHEN X.LAYOUT3 = 0 THEN I.CODIGO_ANP END "cProdANP_LA02",
       CASE WHEN X.LAYOUT3 = 0 AND I.CODIGO_ANP IS NOT NULL
            THEN NVL(I.DESCRICAO_ANP, I.DESCRICAO) END "descANP_LA03",
       I.NUMERO_RECOPI "nRECOPI_LB01",
       CASE WHEN X.DIFAL = 1
            THEN TO_CHAR(I.DIFAL_BASE_ICMS_DESTINO, 'FM999999999999990.00') END
         "vBCUFDest_NA03",
       CASE WHEN X.DIFAL = 1 AND X.LAYOUT3 = 0 AND NVL(I.DIFAL_PERCENTUAL_POBREZA, 0) > 0
            THEN TO_CHAR(I.DIFAL_BASE_ICMS_DESTINO, 'FM999999999999990.00') END
         "vBCFCPUfDest_NA04",
       CASE WHEN X.DIFAL = 1 THEN TO_CHAR(NVL(I.DIFAL_PERCENTUAL_POBREZA, 0), 'FM990.0000') END
         "pFCPUFDest_NA05",
       CASE WHEN X.DIFAL = 1 THEN TO_CHAR(NVL(I.DIFAL_ALIQUOTA_ICMS_DESTINO, 0), 'FM990.0000') END
         "pICMSUFDest_NA07",
       CASE WHEN X.DIFAL = 1 THEN TO_CHAR(NVL(I.DIFAL_ALIQUOTA_INTERESTADUAL, 0), 'FM990.00') END
         "pICMSInter_NA09",
       CASE WHEN X.DIFAL = 1 THEN TO_CHAR(NVL(I.DIFAL_PERCENTUAL_PARTILHA, 100), 'FM990.0000') END
         "pICMSInterPart_NA11",
       CASE WHEN X.DIFAL = 1
            THEN TO_CHAR(NVL(I.DIFAL_VALOR_COMBATE_POBREZA, 0), 'FM999999999999990.00') END
         "vFCPUFDest_NA13",
       CASE WHEN X.DIFAL = 1
            THEN TO_CHAR(NVL(I.DIFAL_VALOR_ICMS_DESTINO, 0), 'FM999999999999990.00') END
         "vICMSUFDest_NA15",
       CASE WHEN X.DIFAL = 1
            THEN TO_CHAR(NVL(I.DIFAL_VALOR_ICMS_REMETENTE, 0), 'FM999999999999990.00') END
         "vICMSUFRemet_NA17",
       CASE WHEN X.LAYOUT3 = 1 THEN PD.PEDIDO_CLIENTE END "xPED_I30",
       CASE WHEN X.LAYOUT3 = 1 THEN TO_CHAR(I.ITEM_PEDIDO_CLIENTE) END "nItemPed_I31",
       CASE WHEN X.LAYOUT3 = 0 THEN PD.PEDIDO_CLIENTE END "xPED_I60",
       CASE WHEN X.LAYOUT3 = 0 THEN TO_CHAR(I.ITEM_PEDIDO_CLIENTE) END "nItemPed_I61",
       I.ID_ITEM_NOTA
  FROM VORTA_NFE.VW_ITEM_NFE2 I, VORTA_NFE.VW_ITEM_NFE2_GRUPO X, VORTA_VEN.PEDIDO PD
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA
   AND X.ID_NOTA_FISCAL = :ID_NOTA
   AND X.ID_ITEM_NOTA = I.ID_ITEM_NOTA
   AND PD.SEQUENCIAL_PEDIDO (+) = I.SEQUENCIAL_PEDIDO
 ORDER BY I.ID_ITEM_NOTA
)sql";

// The import declaration of an incoming note's item; the intermediary of an
// import on another's account, and the merchant navy's freight surcharge of
// a declaration by sea, only where they apply.
const char* const kTagsNFeItemDI = R"sql(
SELECT IE.NUMERO_DI "nDI_I19",
       TO_CHAR(IE.DATA_REGISTRO_DI, 'YYYY-MM-DD') "dDI_I20",
       IE.LOCAL_DESEMBARACO "xLocDesemb_I21",
       IE.UF_DESEMBARACO "UFDesemb_I22",
       CASE WHEN NVL(IE.IMPORT_TIPO_INTERMEDIADOR, 1) <> 1 THEN INTER.UF END "ufTerceiro_I23e",
       TO_CHAR(IE.DATA_DESEMBARACO, 'YYYY-MM-DD') "dDesemb_I23",
       IE.TPVIA_TRANSPORTE_INTERMEDIARIO "tpViaTransp_I23a",
       CASE WHEN IE.TPVIA_TRANSPORTE_INTERMEDIARIO = 1
            THEN TO_CHAR(NVL(IE.IMPORT_VALOR_ADICIONAL_RENOV, 0), 'FM999999999999990.00') END
         "vAFRMM_I23b",
       NVL(IE.IMPORT_TIPO_INTERMEDIADOR, 1) "tpIntermedio_I23c",
       CASE WHEN NVL(IE.IMPORT_TIPO_INTERMEDIADOR, 1) <> 1
            THEN VORTA.SO_NUMERO(NVL(INTER.CNPJ_CPF, INTER.CPF_CNPJ)) END "cnpj_I23d",
       IE.CODIGO_FORNECEDOR_EXPORTADOR "cExportador_I24",
       IE.SEQUENCIAL_ITEM_ENTRADA
  FROM VORTA_MAT.ITEM_ENTRADA IE, VORTA_MAT.NOTA_ENTRADA NE, VORTA_NFE.VW_NFE2 V,
       VORTA_VEN.ENTIDADE INTER
 WHERE IE.SEQUENCIAL_ITEM_ENTRADA = :ID_ITEM
   AND NE.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA
   AND NE.ID_NOTA_FISCAL = :ID_NOTA
   AND V.ID_NOTA = NE.ID_NOTA_FISCAL
   AND V.TIPO_DOCUMENTO = 0
   AND TRIM(IE.NUMERO_DI) IS NOT NULL
   AND INTER.ID_ENTIDADE (+) = IE.IMPORT_ID_ENTIDADE_INTER
)sql";

// The declaration's additions of the item, numbered in their order; the
// item's drawback act stands for each.
const char* const kTagsNFeItemDIAdicoes = R"sql(
SELECT A.NUMERO_ADICAO "nAdicao_I26",
       (SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_ADICAO A2
         WHERE A2.SEQUENCIAL_ITEM_ENTRADA = A.SEQUENCIAL_ITEM_ENTRADA
           AND A2.ID_ITEM_ENTRADA_ADICAO <= A.ID_ITEM_ENTRADA_ADICAO) "nSeqAdic_I27",
       A.CODIGO_FABRICANTE "cFabricante_I28",
       CASE WHEN NVL(A.DESCONTO, 0) <> 0 THEN TO_CHAR(A.DESCONTO, 'FM999999999999990.00') END
         "vDescDI_I29",
       IE.NUMERO_ACDRAW "nDraw_I29a",
       A.ID_ITEM_ENTRADA_ADICAO
  FROM VORTA_MAT.ITEM_ENTRADA_ADICAO A, VORTA_MAT.ITEM_ENTRADA IE
 WHERE A.SEQUENCIAL_ITEM_ENTRADA = :ID_ITEM
   AND IE.SEQUENCIAL_ITEM_ENTRADA = A.SEQUENCIAL_ITEM_ENTRADA
 ORDER BY A.ID_ITEM_ENTRADA_ADICAO
)sql";

// The export data of an item of a direct export (an export category that is
// neither an indirect export nor a batch remittance): the order item's
// drawback act and its first export registration, written into the item
// without a group. Indirect exports and batch remittances write theirs as
// groups (kDetExportIndireta), so that no item carries them twice.
const char* const kTagsNFeItemExportacao = R"sql(
SELECT I.NUMERO_DRAWNBACK "nDraw_I51",
       SUBSTR(L.NUMERO_RE, 1, 12) "nRE_I53",
       COALESCE(NFE.CHAVE_ACESSO, NE.CHAVE_ACESSO_NFE, NFS.CHAVE_ACESSO) "chNFe_I54",
       TO_CHAR(L.QUANTIDADE_EXPORTADA, 'FM99999999990.0000') "qExport_I55",
       I.ID_ITEM_NOTA
  FROM VORTA_NFE.VW_ITEM_NFE2 I, VORTA_NFE.VW_NFE2 V, VORTA_VEN.CATEGORIA_PEDIDO CP,
       VORTA_VEN.ITEM_PEDIDO_EXPORTACAO L, VORTA_MAT.NOTA_ENTRADA NE, VORTA_NFE.NOTA_FISCAL NFE,
       VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NFS
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA
   AND I.ID_ITEM_NOTA = :ID_ITEM
   AND V.ID_NOTA = I.ID_NOTA_FISCAL
   AND V.TIPO_DOCUMENTO = 1
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = V.CATEGORIA
   AND CP.SUB_OPERACAO = 'EXP'
   AND NVL(CP.VENDA_EXPORTACAO_INDIRETA, 0) <> 1
   AND NVL(CP.VENDA_EXPORTACAO_LOTE, 0) <> 1
   AND L.SEQUENCIAL_ITEM_PEDIDO (+) = I.SEQUENCIAL_ITEM_PEDIDO
   AND NE.SEQUENCIAL_NOTA_ENTRADA (+) = L.SEQUENCIAL_NOTA_ENTRADA
   AND NFE.ID_NOTA_FISCAL (+) = NE.ID_NOTA_FISCAL
   AND NS.SEQUENCIAL_NOTA_SAIDA (+) = L.SEQUENCIAL_NOTA_SAIDA
   AND NFS.ID_NOTA_FISCAL (+) = NS.ID_NOTA_FISCAL
 ORDER BY L.ID_ITEM_PEDIDO_EXPORTACAO
)sql";

// The notes an item of an indirect export or a batch remittance exports
// goods of (an outgoing note invoiced from its orders): per export link of
// the order item, the registration, the key of the incoming note the goods
// came in by (its NF-e, or the supplier's key it was typed or imported with;
// for a batch, the remittance note that formed it) and the quantity taken.
const char* const kDetExportIndireta = R"sql(
SELECT SUBSTR(L.NUMERO_RE, 1, 12) "nRE_I53",
       COALESCE(NFE.CHAVE_ACESSO, NE.CHAVE_ACESSO_NFE, NFS.CHAVE_ACESSO) "chNFe_I54",
       TO_CHAR(L.QUANTIDADE_EXPORTADA, 'FM99999999990.0000') "qExport_I55",
       L.ID_ITEM_PEDIDO_EXPORTACAO
  FROM VORTA_NFE.VW_ITEM_NFE2 I, VORTA_NFE.VW_NFE2 V, VORTA_VEN.CATEGORIA_PEDIDO CP,
       VORTA_VEN.ITEM_PEDIDO_EXPORTACAO L, VORTA_MAT.NOTA_ENTRADA NE, VORTA_NFE.NOTA_FISCAL NFE,
       VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NFS
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA
   AND I.ID_ITEM_NOTA = :ID_ITEM
   AND V.ID_NOTA = I.ID_NOTA_FISCAL
   AND V.TIPO_DOCUMENTO = 1
   AND V.ORIGEM = 'A'
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = V.CATEGORIA
   AND CP.SUB_OPERACAO = 'EXP'
   AND (CP.VENDA_EXPORTACAO_INDIRETA = 1 OR CP.VENDA_EXPORTACAO_LOTE = 1)
   AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
   AND NE.SEQUENCIAL_NOTA_ENTRADA (+) = L.SEQUENCIAL_NOTA_ENTRADA
   AND NFE.ID_NOTA_FISCAL (+) = NE.ID_NOTA_FISCAL
   AND NS.SEQUENCIAL_NOTA_SAIDA (+) = L.SEQUENCIAL_NOTA_SAIDA
   AND NFS.ID_NOTA_FISCAL (+) = NS.ID_NOTA_FISCAL
 ORDER BY L.ID_ITEM_PEDIDO_EXPORTACAO
)sql";

// The drawback act of an item of an indirect export or a batch remittance.
const char* const kDrawbackExportIndireta = R"sql(
SELECT TRIM(I.NUMERO_DRAWNBACK) NUMERO_DRAWNBACK
  FROM VORTA_NFE.VW_ITEM_NFE2 I, VORTA_NFE.VW_NFE2 V, VORTA_VEN.CATEGORIA_PEDIDO CP
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA
   AND I.ID_ITEM_NOTA = :ID_ITEM
   AND V.ID_NOTA = I.ID_NOTA_FISCAL
   AND V.TIPO_DOCUMENTO = 1
   AND V.ORIGEM = 'A'
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = V.CATEGORIA
   AND CP.SUB_OPERACAO = 'EXP'
   AND (CP.VENDA_EXPORTACAO_INDIRETA = 1 OR CP.VENDA_EXPORTACAO_LOTE = 1)
)sql";

// The payment of a note: outgoing notes by their order's charge kind,
// incoming notes "other", notes that are not normal "without payment".
const char* const kParteNFe = R"sql(
SELECT X.TPAG_YA02,
       CASE WHEN X.TPAG_YA02 = '99' THEN X.DESCRICAO END "xPag_YA02a",
       CASE WHEN X.TPAG_YA02 = '90' THEN '0.00'
            ELSE TO_CHAR(X.VALOR_TOTAL, 'FM999999999999990.00') END "VPAG_YA03",
       X.ID_NOTA_FISCAL
  FROM (SELECT CASE WHEN NVL(NF.FINALIDADE_EMISSAO, 1) <> 1 THEN '90'
                    WHEN V.TIPO_DOCUMENTO = 0 THEN '99'
                    ELSE DECODE(EC.TIPO, 'AV', '01', 'CH', '02', 'CA', '05', 'CO', '15', '99')
               END TPAG_YA02,
               EC.DESCRICAO, V.VALOR_TOTAL, NF.ID_NOTA_FISCAL
          FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V, VORTA_VEN.PEDIDO PD,
               VORTA_FIN.ESPECIE_COBRANCA EC
         WHERE V.ID_NOTA = NF.ID_NOTA_FISCAL
           AND PD.SEQUENCIAL_PEDIDO (+) = V.SEQUENCIAL_PEDIDO
           AND EC.ID_ESPECIE_COBRANCA (+) = PD.ID_ESPECIE_COBRANCA
           AND NF.ID_NOTA_FISCAL = :ID_NOTA) X
)sql";

// The join to the category is an inner one, so a note without a category gives no row; the caller
// tests for that before opening the group. CNPJ_INTERMEDIADOR is also what sets indIntermed_B25c
// in the header, which keeps the indicator and this group in agreement.
const char* const kParteYB = R"sql(
SELECT CP.CNPJ_INTERMEDIADOR "CNPJ_YB02", CP.IDENTIFICACAO_PERFIL "idCadIntTran_YB03",
       NF.ID_NOTA_FISCAL
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V, VORTA_VEN.CATEGORIA_PEDIDO CP
 WHERE V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = V.CATEGORIA
   AND NF.ID_NOTA_FISCAL = :ID_NOTA
)sql";

// The outer join keeps the row of a note that has no carrier; ID_ENTIDADE_TRANSPORTADORA is then
// null, and emailsEntidade answers a null entity with an empty list.
const char* const kEmailsNota = R"sql(
SELECT V.NUMERO_DOCUMENTO,
       (SELECT MIN(EM.EMAIL) FROM VORTA_VEN.ENTIDADE_EMAIL EM
         WHERE EM.ID_ENTIDADE = V.ID_ENTIDADE_DEST AND EM.TIPO_MAIL = 'FA') PRIMEIRO,
       TR.ID_ENTIDADE ID_ENTIDADE_TRANSPORTADORA, V.ID_ENTIDADE_DEST
  FROM VORTA_NFE.VW_NFE2 V, VORTA_VEN.TRANSPORTADORA TR
 WHERE TR.SEQUENCIAL_TRANSPORTADORA (+) = V.SEQUENCIAL_TRANSPORTADORA
   AND V.ID_NOTA = :ID_NOTA
)sql";

// Only addresses of kind 'FA' are used. The order by id keeps the list the same from one run to
// the next, so the record of an unchanged note does not vary.
const char* const kEmailsEntidade = R"sql(
SELECT EM.EMAIL FROM VORTA_VEN.ENTIDADE_EMAIL EM
 WHERE EM.ID_ENTIDADE = :ID_ENTIDADE
   AND EM.TIPO_MAIL = 'FA'
 ORDER BY EM.ID_ENTIDADE_EMAIL
)sql";

// A note whose model is not filled in finds no match in the inner join and gives no row;
// modeloDocumentoNota supplies the default for that case.
const char* const kModeloDocumentoNota = R"sql(
SELECT M.CODIGO
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_FIS.MODELO_DOCUMENTO_EFD M
 WHERE M.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD
   AND NF.ID_NOTA_FISCAL = :ID_NOTA
)sql";

// The queries above use the same column: 1 is an outgoing note, 0 an incoming one.
const char* const kTipoDocumentoNota = R"sql(
SELECT V.TIPO_DOCUMENTO FROM VORTA_NFE.VW_NFE2 V WHERE V.ID_NOTA = :ID_NOTA
)sql";

// The rule itself lives in the database package. It returns nothing here: a broken rule can only
// show as an error raised by the call, which validarRegraTransportadora turns into a message.
const char* const kRegraTransportadora = R"sql(
BEGIN VORTA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(:ID_NOTA); END;
)sql";

// Wraps the query's current row, and only that row, between an opening and a closing line. Moving
// the cursor is the caller's task: the loops below call it once per row, while the billing calls
// it once for the first. The two marker lines are written even when every field of the row is
// null.
void EscreveGrupo(std::vector<std::string>& lista, const char* abre, const char* fecha,
                  TDataSet& q) {
  lista.push_back(abre);
  TNFeTX2::escreverTagsTX2(lista, q);
  lista.push_back(fecha);
}

// Each byte of the digest as one character, so that the frame's Base64
// (one byte per character) encodes the digest itself.
std::string TextoDosBytes(const TSHA1Digest& digest) {
  // Widens each byte to the UTF-8 form of the character with the same number. Passing the raw
  // bytes as text would let a run of high bytes be read as one character or as invalid text, and
  // the Base64 would then encode something other than the digest.
  std::string texto;
  for (unsigned char b : digest) {
    // Values below 0x80 are the same single byte in UTF-8.
    if (b < 0x80) {
      texto += static_cast<char>(b);
    } else {
      // Values from 0x80 to 0xFF need two bytes: the top two bits go into the lead byte and the
      // low six into the continuation byte. For 0xE9, 0xE9 >> 6 is 3 and 0xE9 & 0x3F is 0x29,
      // giving 0xC3 0xA9.
      texto += static_cast<char>(0xC0 | (b >> 6));
      texto += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return texto;
}

}  // namespace

// The class's own form of the group writer, for markers held as strings. Like EscreveGrupo it
// writes the current row only and leaves the cursor where it was.
void TNFeTX2::escreverGrupoTX2(std::vector<std::string>& lista, const std::string& abre,
                               const std::string& fecha, TDataSet& query) {
  lista.push_back(abre);
  escreverTagsTX2(lista, query);
  lista.push_back(fecha);
}

// Turns the current row into one line per field, the column alias being the tag name. The last
// column is never written: each query ends with a key or sort column that the code may read but
// the record must not carry. Adding a tag at the end of a SELECT would therefore lose it without
// any error; put new tags before that last column. Field order is line order.
void TNFeTX2::escreverTagsTX2(std::vector<std::string>& lista, TDataSet& query) {
  if (query.FieldCount() < 2) return;
  for (int i = 0; i < query.FieldCount() - 1; ++i) {
    TField* f = query.Fields(i);
    // A null means that the tag does not apply, which is how a CASE without ELSE leaves a tag out.
    // To send a tag empty the query has to return a blank: for a recipient in 'EX', CNPJ_E02 is '
    // ', and after the trim the line is "CNPJ_E02=".
    if (f->IsNull()) continue;
    // The record holds one tag per line, so a line break inside a value, as in a typed
    // observation, would start a line that is no tag. The text is flattened to one line before the
    // outer blanks are trimmed.
    lista.push_back(f->FieldName() + "=" + Trim(TextoEmUmaLinha(f->AsString())));
  }
}

// The code comes first and the access key follows with no separator; swapping them gives a
// different digest. SHA-1 yields 20 bytes, so the Base64 text has 28 characters, whatever the
// length of the input.
std::string TNFeTX2::hashCSRT(const std::string& csrt, const std::string& chave) {
  return CodificaBase64(TextoDosBytes(SHA1Texto(csrt + chave)));
}

// Takes a number from the batch sequence, writes it into the list and returns it. Each call asks
// for another number, so call it once per batch and keep the returned value; a second call would
// add a second NumLote line with a different number.
double TNFeTX2::gerarNumeroLote(std::vector<std::string>& lista) {
  double lote = ProximoSequencial("VORTA_NFE.SQ_NUMERO_LOTE");
  lista.push_back("NumLote=" + FloatToStr(lote));
  return lote;
}

// Falls back to "55", the model of the NF-e, both when no row is found and when the code is null.
// The header does the same for a note without a model, with its NVL on mod_B06.
std::string TNFeTX2::modeloDocumentoNota(double idNota) {
  Owned<TQuery> q = AbreQuery(kModeloDocumentoNota, {{"ID_NOTA", Variant(idNota)}});
  return q->IsEmpty() || q->Fields(0)->IsNull() ? std::string("55") : q->Fields(0)->AsString();
}

// An unknown note answers 0, the value of an incoming note, so incluirPagamentosNFe does not write
// the intermediary's group for it.
int TNFeTX2::tipoDocumentoNota(double idNota) {
  Owned<TQuery> q = AbreQuery(kTipoDocumentoNota, {{"ID_NOTA", Variant(idNota)}});
  return q->IsEmpty() ? 0 : q->Fields(0)->AsInteger();
}

// Forwards to the console, which does the lookup. The first four arguments are all strings, so a
// swapped pair compiles and simply asks for the wrong rule: the order is code, model, environment,
// version. The caller here treats a null result as a rule without a date.
Variant TNFeTX2::lerDataVigenciaNotaTecnica(const std::string& codigo, const std::string& modelo,
                                            const std::string& ambiente, const std::string& versao,
                                            double empresa) {
  return c_.lerDataVigenciaNotaTecnica(codigo, modelo, ambiente, versao, empresa);
}

// Runs the carrier rule and lets the caller go on only if the call raised nothing. There is no
// return value to test, so the caller has to let the exception pass in order to stop.
void TNFeTX2::validarRegraTransportadora(double idNota) {
  try {
    ExecutaSQL(kRegraTransportadora, {{"ID_NOTA", Variant(idNota)}});
  } catch (const EAbort&) {
    // An abort is meant to end the operation silently; falling into the handler below would turn
    // it into an error message.
    throw;
  } catch (const std::exception& e) {
    // The database's text is translated before it is shown. The carriage return puts the heading
    // on a line of its own.
    throw Exception("Problemas na Validação\r" + TraduzMensagemErro(e.what()));
  }
}

// Builds the whole record into nota.NFe and, as a side effect, fills nota.chave_acesso. It needs
// only nota.id_nota on entry. If a step throws, the list is left half built and no file has been
// written; calling it again starts afresh.
void TNFeTX2::montarNFe(TNFe& nota) {
  // Every step appends, so without this a second run on the same note would write the new document
  // after the old one in the same list.
  nota.NFe.clear();
  std::vector<std::string>& lista = nota.NFe;
  // Opens the document; the matching "SALVAR" is added once all parts are in. Groups and items in
  // between open and close within these two lines.
  lista.push_back("INCLUIR");
  const Variant id(nota.id_nota);

  Owned<TQuery> cst = AbreQuery(kCSTItens, {{"ID_NOTA", id}});
  Owned<TQuery> chave = AbreQuery(kChaveAcesso, {{"ID_NOTA", id}});
  // A note that is not found leaves the company null. No row equals null in SQL, so the sales
  // parameters then come back empty and their defaults are used until the key check below stops
  // the run.
  const Variant empresa =
      chave->IsEmpty() ? Variant() : chave->FieldByName("CODIGO_EMPRESA")->Value();
  Owned<TQuery> vendas = AbreQuery(kParametrosVendas, {{"EMPRESA", empresa}});
  Variant impressora;
  // Index 0 of the list, or -1 for no selection, leaves the printer null, and a null bind makes
  // the header omit the "impressora" tag. The list only decides whether a printer is sent; the
  // name itself comes from the user's stored preference.
  if (c_.CheckUtilizaImpressaoEdoc->Checked() && c_.ComboBoxImpressoras->ItemIndex() > 0) {
    Owned<TQuery> preferida = AbreQuery(kImpressoraUsuario);
    if (!preferida->IsEmpty()) impressora = preferida->Fields(0)->Value();
  }

  // The technical responsible's hash, by the published rule: the company's
  // CSRT code followed by the note's access key.
  std::string hash;
  // Q_Parametros belongs to the console, so it has to be opened for this note's company before it
  // is read here; otherwise the flag and the code could be those of another company.
  c_.abrirParametros(empresa);
  // Three conditions have to hold: the company has parameters, its flag is 1, and the note was
  // found. The tests for emptiness guard the field reads in this condition and in the block it
  // opens.
  if (!c_.Q_Parametros->IsEmpty() &&
      ValorOuZero(c_.Q_Parametros->FieldByName("ENVIA_HASH_RESP_TECNICO")->Value()) == 1 &&
      !chave->IsEmpty()) {
    const std::string csrt = c_.Q_Parametros->FieldByName("CSRT_RESP_TECNICO")->AsString();
    // Without a code the hash stays empty and is bound as null, so hashCSRT_ZD09 is not written.
    // The header query adds its own condition: it sends the hash only once the technical note it
    // names is in force.
    if (!csrt.empty()) hash = hashCSRT(csrt, chave->FieldByName("CHAVE_ACESSO")->AsString());
  }

  // The binds carry what the query cannot work out by itself. EXISTECST900 is a flag and not the
  // count: three items of CST 900 give 1, none gives 0. With 0 and a company of tax regime 1 the
  // header writes vBC_W03 and vICMS_W04 as '0' instead of the summed amounts.
  Owned<TQuery> cab = AbreQuery(
      kTagsNFe,
      {{"ID_NOTA", id},
       {"EXISTECST900", Variant(ValorOuZero(cst->FieldByName("CST900")->Value()) > 0 ? 1 : 0)},
       {"IMPRESSORA_EDOC", impressora},
       {"NAO_ENVIA_TRANSP",
        Variant(vendas->IsEmpty() ? 0.0
                                  : ValorOuZero(vendas->FieldByName("NAO_ENVIA_TRANSP")->Value()))},
       {"AMBIENTE", Variant(c_.ambienteAtual())},
       {"HASHCSRT", hash.empty() ? Variant() : Variant(hash)}});
  // ID_A03 is 'NFe' followed by the key, and Copy counts from 1, so position 4 is the first digit
  // and 44 the length of an access key. For a note without a key Oracle joins 'NFe' to null and
  // yields just 'NFe'; the copy is then empty.
  nota.chave_acesso = cab->IsEmpty() ? "" : Copy(cab->FieldByName("ID_A03")->AsString(), 4, 44);
  // Covers two cases at once: a note without a key and a header query without a row, as when the
  // note is not visible in the view. Both stop here, before any tag or file is written.
  if (Trim(nota.chave_acesso).empty())
    throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");

  // Without sales parameters the company is taken as not being a natural person. The answer is the
  // same for every header row, so it is worked out once before the loop.
  const bool pessoaFisica =
      !vendas->IsEmpty() && vendas->FieldByName("TIPO_PESSOA")->AsString() == "F";
  for (cab->First(); !cab->Eof(); cab->Next()) {
    // The series is checked against the kind of company before the header's tags are added, so a
    // refusal raised there stops the note early.
    c_.validarSeriePessoaFisica(cab->FieldByName("serie_B07")->AsString(), pessoaFisica);
    // The header tags go first, since the groups that follow belong to the document they open.
    // incluirPagamentosNFe later searches the list for one of these lines.
    escreverTagsTX2(lista, *cab);
    montarReferenciasNFe(lista, nota.id_nota);
    montarCobrancaNFe(lista, nota.id_nota);
    montarAutXML(lista, nota.id_nota);
  }
  // Outside the header loop because the items depend only on the note's id.
  montarItensNFe(lista, nota.id_nota);
  // Has to come after the header loop: it looks for the indIntermed_B25c line there and may delete
  // it. It may also abort, in which case neither the closing line nor the file is written.
  incluirPagamentosNFe(nota);
  incluirEmailTX2(nota);
  lista.push_back("SALVAR");
  // The last step on purpose: the file is written from a list that already holds its closing line,
  // so a note that failed earlier leaves no partial file from this run.
  c_.gravarArquivoTX2(nota);
}

// Writes one Nref group per returned document. The query gives each key under two aliases, of
// which one is null by the layout version, so a layout of version 3 writes refNFe_B13 and a later
// one refNFe_BA02, with no test needed here.
void TNFeTX2::montarReferenciasNFe(std::vector<std::string>& lista, double idNota) {
  Owned<TQuery> q = AbreQuery(kTagsNFeRefDevolucao, {{"ID_NOTA", Variant(idNota)}});
  for (q->First(); !q->Eof(); q->Next())
    EscreveGrupo(lista, "INCLUIRPARTE=Nref", "SALVARPARTE=Nref", *q);
}

// Writes the invoice as one group and then each duplicata as a group of its own, all with the same
// markers. A note with two duplicatas therefore has three INCLUIRCOBRANCA blocks: the invoice, 001
// and 002.
void TNFeTX2::montarCobrancaNFe(std::vector<std::string>& lista, double idNota) {
  Owned<TQuery> fatura = AbreQuery(kTagsNFeFatura, {{"ID_NOTA", Variant(idNota)}});
  // Without an invoice there is nothing to split into instalments, so the duplicatas are not even
  // queried.
  if (fatura->IsEmpty()) return;
  // There is no loop here: the view can give one row per duplicata, and the invoice's data must
  // appear once, so only the first row is written.
  EscreveGrupo(lista, "INCLUIRCOBRANCA", "SALVARCOBRANCA", *fatura);
  Owned<TQuery> duplicatas = AbreQuery(kTagsNFeDuplicatas, {{"ID_NOTA", Variant(idNota)}});
  int numero = 0;
  for (duplicatas->First(); !duplicatas->Eof(); duplicatas->Next()) {
    lista.push_back("INCLUIRCOBRANCA");
    // The number is the position in the query's order, increased before use: the first is "001",
    // the twelfth "012". NUMERO_DUPLICATA is not sent; it only sorts the rows and, as last column,
    // is dropped by the writer. Changing the ORDER BY would renumber the instalments.
    lista.push_back("nDup_Y08=" + FormatFloat("000", ++numero));
    escreverTagsTX2(lista, *duplicatas);
    lista.push_back("SALVARCOBRANCA");
  }
}

// Writes one AUTXML group for each entity allowed to fetch the XML, in the order of their ids. A
// note without any writes nothing.
void TNFeTX2::montarAutXML(std::vector<std::string>& lista, double idNota) {
  Owned<TQuery> q = AbreQuery(kTagsNFeAutorizaXML, {{"ID_NOTA", Variant(idNota)}});
  for (q->First(); !q->Eof(); q->Next())
    EscreveGrupo(lista, "INCLUIRPARTE=AUTXML", "SALVARPARTE=AUTXML", *q);
}

// Writes each item between INCLUIRITEM and SALVARITEM. The import and export parts must be added
// before the closing line, because only their place in the list ties them to the item; they carry
// no item number.
void TNFeTX2::montarItensNFe(std::vector<std::string>& lista, double idNota) {
  Owned<TQuery> q = AbreQuery(kTagsNFeItem, {{"ID_NOTA", Variant(idNota)}});
  for (q->First(); !q->Eof(); q->Next()) {
    lista.push_back("INCLUIRITEM");
    escreverTagsTX2(lista, *q);
    // ID_ITEM_NOTA is the query's last column, so it never becomes a tag, but it can still be read
    // here as the key of the item's other queries.
    const Variant item = q->FieldByName("ID_ITEM_NOTA")->Value();
    // Each of the three calls finds out for itself whether it applies, and their queries exclude
    // one another: the import declaration needs an incoming note, the other two an outgoing one,
    // split by direct export on one side and indirect export or batch remittance on the other. At
    // most one of them adds lines to an item.
    montarDI(lista, idNota, item);
    montarExportacaoItemNFe(lista, idNota, item);
    montarDetExport(lista, idNota, item);
    lista.push_back("SALVARITEM");
  }
}

// The item id of an incoming note is used as the id of the goods-receipt item, where the
// declaration is kept. The query also ties that receipt to this note, so an equal id in another
// receipt is not picked up.
void TNFeTX2::montarDI(std::vector<std::string>& lista, double idNota, const Variant& idItem) {
  Owned<TQuery> di = AbreQuery(kTagsNFeItemDI, {{"ID_NOTA", Variant(idNota)}, {"ID_ITEM", idItem}});
  // The query asks for a declaration number, so an item without one, or any item of an outgoing
  // note, leaves no empty DI group.
  if (di->IsEmpty()) return;
  lista.push_back("INCLUIRPARTE=DI");
  escreverTagsTX2(lista, *di);
  // The additions are parts inside the declaration: each ADI group opens and closes before the DI
  // group does. Closing DI ahead of this loop would detach them from it.
  Owned<TQuery> adicoes = AbreQuery(kTagsNFeItemDIAdicoes, {{"ID_ITEM", idItem}});
  for (adicoes->First(); !adicoes->Eof(); adicoes->Next())
    EscreveGrupo(lista, "INCLUIRPARTE=ADI", "SALVARPARTE=ADI", *adicoes);
  lista.push_back("SALVARPARTE=DI");
}

// Writes the tags straight into the open item, with no markers, and takes the first row only: a
// second one would repeat the same tags in the same item. The query orders by the link's id, so
// the oldest id wins. The links are outer-joined, so an item with a drawback act and no
// registration still gives a row; its null columns are skipped and nDraw_I51 goes alone.
void TNFeTX2::montarExportacaoItemNFe(std::vector<std::string>& lista, double idNota,
                                      const Variant& idItem) {
  Owned<TQuery> q =
      AbreQuery(kTagsNFeItemExportacao, {{"ID_NOTA", Variant(idNota)}, {"ID_ITEM", idItem}});
  if (!q->IsEmpty()) escreverTagsTX2(lista, *q);
}

// Writes one detExport group per export link, each repeating the item's drawback act. With two
// links and an act there are two groups, both with nDraw_I51 and a nested ExportInd. With an act
// and no link there is one group holding only the act. With neither, nothing is written.
void TNFeTX2::montarDetExport(std::vector<std::string>& lista, double idNota,
                              const Variant& idItem) {
  // Both queries take the same two binds and apply the same conditions on the note and its
  // category, so the act and the links always refer to the same kind of export. Change those
  // conditions in both places.
  const std::vector<std::pair<std::string, Variant>> params{{"ID_NOTA", Variant(idNota)},
                                                            {"ID_ITEM", idItem}};
  Owned<TQuery> drawback = AbreQuery(kDrawbackExportIndireta, params);
  const std::string numero = drawback->IsEmpty() ? std::string() : drawback->Fields(0)->AsString();
  Owned<TQuery> q = AbreQuery(kDetExportIndireta, params);
  for (q->First(); !q->Eof(); q->Next()) {
    lista.push_back("INCLUIRPARTE=detExport");
    // The act belongs to detExport and not to the nested ExportInd, so it is written before the
    // inner group opens.
    if (!numero.empty()) lista.push_back("nDraw_I51=" + numero);
    EscreveGrupo(lista, "INCLUIRPARTE=ExportInd", "SALVARPARTE=ExportInd", *q);
    lista.push_back("SALVARPARTE=detExport");
  }
  // The loop has not run when there are no links, so an act that has no link to go with would be
  // lost without this group.
  if (q->IsEmpty() && !numero.empty()) {
    lista.push_back("INCLUIRPARTE=detExport");
    lista.push_back("nDraw_I51=" + numero);
    lista.push_back("SALVARPARTE=detExport");
  }
}

// Settles what the intermediary rule and the payment codes allow at this moment, then writes the
// payment and, if due, the intermediary. It expects the header's tags to be in nota.NFe already.
// When a payment code is not yet valid it aborts the whole assembly instead of dropping the code.
void TNFeTX2::incluirPagamentosNFe(TNFe& nota) {
  std::vector<std::string>& lista = nota.NFe;
  const double empresa = c_.empresaNotaFiscal(nota.id_nota);
  // The date depends on the note's own model and company and on the environment the console is
  // working in, so the same note can be under the rule in one environment and not yet in the
  // other.
  const Variant vigencia = lerDataVigenciaNotaTecnica("2020.006", modeloDocumentoNota(nota.id_nota),
                                                      c_.ambienteAtual(), "1", empresa);
  // The server's clock decides, so a workstation with a wrong date cannot bring the rule forward
  // or delay it.
  const TDateTime hoje = DataHoraServidor();
  const TDateTime inicio = EncodeDate(2021, 1, 1);
  // The null test comes first, so the date is only read when there is one. The rule counts as in
  // force when its date is later than 1 January 2021 and has been reached: with a date of
  // 05/04/2021 it is false on 04/04 and true from 05/04. A date of exactly 01/01/2021 never
  // counts, as the comparison is strict.
  const bool emVigor =
      !vigencia.IsNull() && vigencia.AsFloat() > inicio && hoje >= vigencia.AsFloat();

  // Before the intermediary rule is in force the indicator is not sent.
  std::string indicador = "0";
  // rfind with position 0 can match only at the start of the line, so this is a prefix test. The
  // "=" is part of the prefix, which keeps out a tag whose name merely begins the same way.
  auto linha = std::find_if(lista.begin(), lista.end(), [](const std::string& l) {
    return l.rfind("indIntermed_B25c=", 0) == 0;
  });
  // Takes the value over before the line may be removed, as the group YB is decided only at the
  // end of the method.
  if (linha != lista.end() && *linha == "indIntermed_B25c=1") indicador = "1";
  if (!emVigor) {
    // The removal happens before anything is appended to the list; an append could move the
    // vector's storage and leave the iterator dangling. After the erase the iterator is not used
    // again.
    if (linha != lista.end()) lista.erase(linha);
    indicador = "0";
  }

  Owned<TQuery> pagamento = AbreQuery(kParteNFe, {{"ID_NOTA", Variant(nota.id_nota)}});
  // This first pass only checks. All rows are examined before a single YA group is written, so a
  // forbidden code in the last row does not leave the earlier payments in the list.
  for (pagamento->First(); !pagamento->Eof(); pagamento->Next()) {
    const std::string forma = pagamento->FieldByName("TPAG_YA02")->AsString();
    // Unlike emVigor, this test looks at the rule's date alone. With a date of 01/12/2020 these
    // codes would be accepted from that day on, although emVigor stays false. Without a date they
    // are refused.
    if ((forma == "16" || forma == "17" || forma == "18" || forma == "19") &&
        (vigencia.IsNull() || hoje < vigencia.AsFloat())) {
      // The abort that follows shows no message of its own, so the reason has to reach the log
      // first. Without a date the text leaves the day blank.
      c_.exibirLog(
          "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão "
          "válidos a partir do dia " +
              (vigencia.IsNull() ? std::string()
                                 : FormatDateTime("dd/mm/yyyy", vigencia.AsFloat())) +
              " para o ambiente de " + c_.lblAmbiente->Caption + ".",
          clRed);
      // An optional callback, tested because it may not have been set. It has to run before the
      // abort, since nothing after that line is executed.
      if (VoltaParaDigitacao) VoltaParaDigitacao(nota.id_nota);
      // Leaves through montarNFe as a silent exception, so the items already assembled are not
      // saved to a file.
      Abort();
    }
  }
  // The check has left the cursor at the end, so the rows are read again from the first, and each
  // payment becomes a YA group.
  for (pagamento->First(); !pagamento->Eof(); pagamento->Next())
    EscreveGrupo(lista, "INCLUIRPARTE=YA", "SALVARPARTE=YA", *pagamento);
  // The intermediary is named only on an outgoing note whose header line says 1. The indicator is
  // tested first, so the query for the kind of document runs only for notes that need it.
  if (indicador == "1" && tipoDocumentoNota(nota.id_nota) == 1 && emVigor) {
    Owned<TQuery> yb = AbreQuery(kParteYB, {{"ID_NOTA", Variant(nota.id_nota)}});
    if (!yb->IsEmpty()) EscreveGrupo(lista, "INCLUIRPARTE=YB", "SALVARPARTE=YB", *yb);
  }
}

// Returns two comma-separated lists and the note's number through its reference parameters. For an
// unknown note all three come back empty, so nothing of a previous call remains in the caller's
// strings.
void TNFeTX2::buscarEmailsNota(double idNota, std::string& destinatarios, std::string& numero,
                               std::string& transportadora) {
  destinatarios.clear();
  transportadora.clear();
  Owned<TQuery> nota = AbreQuery(kEmailsNota, {{"ID_NOTA", Variant(idNota)}});
  numero = nota->IsEmpty() ? std::string() : nota->FieldByName("NUMERO_DOCUMENTO")->AsString();
  if (nota->IsEmpty()) return;
  // Joins the addresses with a comma between them and none at the ends: two addresses give "a,b",
  // one gives "a", none gives an empty string.
  auto junta = [](const Variant& entidade) {
    std::string lista;
    for (const std::string& email : emailsEntidade(entidade))
      lista += (lista.empty() ? "" : ",") + email;
    return lista;
  };
  destinatarios = junta(nota->FieldByName("ID_ENTIDADE_DEST")->Value());
  // A note without a carrier passes null here and gets an empty list, which incluirEmailTX2 reads
  // as "no copy".
  transportadora = junta(nota->FieldByName("ID_ENTIDADE_TRANSPORTADORA")->Value());
}

// Returns the entity's billing addresses in the order of their ids. A null entity returns at once
// without a query.
std::vector<std::string> TNFeTX2::emailsEntidade(const Variant& idEntidade) {
  std::vector<std::string> emails;
  if (idEntidade.IsNull()) return emails;
  Owned<TQuery> q = AbreQuery(kEmailsEntidade, {{"ID_ENTIDADE", idEntidade}});
  for (q->First(); !q->Eof(); q->Next()) {
    std::string email = Trim(q->Fields(0)->AsString());
    // An address made only of blanks is dropped after the trim; kept, it would leave an empty
    // place between two commas in the joined list.
    if (!email.empty()) emails.push_back(email);
  }
  return emails;
}

// Adds the mail lines according to who has an address. With both, the recipient is addressed and
// the carrier gets a copy. With only one, that one becomes the addressee, even if it is the
// carrier. With none, no mail line is written, not even the subject.
void TNFeTX2::incluirEmailTX2(TNFe& nota) {
  std::string destinatarios, numero, transportadora;
  buscarEmailsNota(nota.id_nota, destinatarios, numero, transportadora);
  destinatarios = Trim(destinatarios);
  transportadora = Trim(transportadora);
  if (!destinatarios.empty() && !transportadora.empty()) {
    nota.NFe.push_back("EmailDestinatario=" + destinatarios);
    nota.NFe.push_back("EmailCCo=" + transportadora);
  } else if (!destinatarios.empty() || !transportadora.empty()) {
    // Exactly one of the two strings is empty in this branch, so joining them yields the other one
    // unchanged and needs no separator.
    nota.NFe.push_back("EmailDestinatario=" + destinatarios + transportadora);
  } else {
    return;
  }
  // Reached only when there is an addressee. The number was read together with the addresses, so
  // the subject needs no query of its own.
  nota.NFe.push_back("Assunto=NOTA FISCAL ELETRÔNICA : " + numero);
  nota.NFe.push_back("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ");
  nota.NFe.push_back("AnexaPDF=1");
}

}  // namespace vorta
