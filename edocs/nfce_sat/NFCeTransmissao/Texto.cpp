// The coupon's document as the manager's TX2 text: header, totals, items,
// payments, the intermediary, the printer and e-mail lines. The column
// aliases are the text's field names; the last column of each query is its
// key and never becomes a line.
#include <algorithm>

#include "edocs/console/U_eDoc.h"
#include "edocs/nfce_sat/NFCeTransmissao.h"
#include "edocs/nfe/NFeTX2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"

namespace vorta {

namespace {

// The coupon's header: issuer, recipient, identification. A coupon whose CPF
// is all zeros names no recipient; one delivered to a rural property takes
// the property's address (its town from its postcode) and tax id. The
// intermediary indicator goes with the presence indicator it qualifies.
constexpr const char* kSqlTagsNFCe = R"sql(
SELECT :PTIPO_ENVIO || C.CHAVE_ACESSO ID_A03,
       DECODE(:PTIPO_ENVIO, 'NFE', :PVERSAO_XML_NFE, :PVERSAO_XML) VERSAO_A02,
       SUBSTR(TO_CHAR(CE.CODIGO_IBGE), 1, 2) CUF_B02,
       NVL(C.SENHA_CHAVE_ACESSO, TO_CHAR(C.ID_CUPOM)) CNF_B03,
       (SELECT SUBSTR(N.CODIGO_NATUREZA_OPERACAO || ' ' || N.DESCRICAO, 1, 60)
          FROM VORTA_PDV.NATUREZA_OPERACAO N
         WHERE N.CODIGO_NATUREZA_OPERACAO =
               (SELECT MIN(I.CODIGO_NATUREZA_OPERACAO)
                  FROM VORTA_PDV.CUPOM_ITEM I
                 WHERE I.ID_CUPOM = C.ID_CUPOM
                   AND (SELECT SUM(J.VALOR_BRUTO) FROM VORTA_PDV.CUPOM_ITEM J
                         WHERE J.ID_CUPOM = I.ID_CUPOM AND J.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO) =
                       (SELECT MAX((SELECT SUM(J.VALOR_BRUTO) FROM VORTA_PDV.CUPOM_ITEM J
                                     WHERE J.ID_CUPOM = K.ID_CUPOM AND J.CODIGO_NATUREZA_OPERACAO = K.CODIGO_NATUREZA_OPERACAO))
                          FROM VORTA_PDV.CUPOM_ITEM K WHERE K.ID_CUPOM = C.ID_CUPOM))) NATOP_B04,
       CASE WHEN :PVERSAO_XML_NFE = '3.10' THEN VORTA_PDV.RETORNA_FORMA_PGTO_NFCE(C.ID_CUPOM) END INDPAG_B05,
       C.CODIGO_MODELO_DOCUMENTO MOD_B06,
       DECODE(:PTIPO_ENVIO, 'NFCE', C.SERIE, C.SERIE_NFE) SERIE_B07,
       DECODE(:PTIPO_ENVIO, 'NFCE', C.NUMERO_CUPOM, C.NUMERO_DOCUMENTO) NNF_B08,
       CASE WHEN :PTIPO_ENVIO = 'NFCE' OR :PVERSAO_XML_NFE IN ('3.10', '4.00')
            THEN VORTA_PDV.FORMAT_DATE_NFCE(C.DATA_EMISSAO) END DHEMI_B09,
       CASE WHEN NOT (:PTIPO_ENVIO = 'NFCE' OR :PVERSAO_XML_NFE IN ('3.10', '4.00'))
            THEN TO_CHAR(C.DATA_EMISSAO, 'YYYY-MM-DD') || 'T' || TO_CHAR(C.DATA_EMISSAO, 'HH24:MI:SS') END DEMI_B09,
       1 TPNF_B11,
       CASE WHEN :PTIPO_ENVIO = 'NFCE' OR :PVERSAO_XML_NFE IN ('3.10', '4.00') THEN 1 END IDDEST_B11A,
       CE.CODIGO_IBGE CMUNFG_B12,
       DECODE(:PTIPO_ENVIO, 'NFCE', 4, 1) TPIMP_B21,
       C.TIPO_EMISSAO_NFCE TPEMIS_B22,
       SUBSTR(C.CHAVE_ACESSO, 44, 1) CDV_B23,
       P.IDENTIFICACAO_AMBIENTE_NFCE TPAMB_B24,
       '1' FINNFE_B25,
       CASE WHEN :PTIPO_ENVIO = 'NFCE' OR :PVERSAO_XML_NFE IN ('3.10', '4.00') THEN '1' END INDFINAL_B25A,
       CASE WHEN :PTIPO_ENVIO = 'NFCE' OR :PVERSAO_XML_NFE IN ('3.10', '4.00') THEN '1' END INDPRES_B25B,
       CASE WHEN SYSDATE >= VORTA_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, NVL(:MODELO_DOC, '65'), '1.10', :AMBIENTE)
             AND (:PTIPO_ENVIO = 'NFCE' OR :PVERSAO_XML_NFE IN ('3.10', '4.00'))
            THEN NVL(CP.UTILIZA_INTERMEDIADOR, 0) END indIntermed_b25c,
       0 PROCEMI_B26,
       '000' VERPROC_B27,
       LPAD(VORTA_PDV.SO_NUMERO(E.CNPJ), 14, '0') CNPJ_C02,
       TRIM(E.RAZAO_SOCIAL) XNOME_C03,
       TRIM(E.NOME_FANTASIA) XFANT_C04,
       TRIM(E.ENDERECO) XLGR_C06,
       NVL(TRIM(E.NUMERO), 'SN') NRO_C07,
       TRIM(E.BAIRRO) XBAIRRO_C09,
       CE.CODIGO_IBGE CMUN_C10,
       TRIM(CE.NOME) XMUN_C11,
       TRIM(CE.UF) UF_C12,
       REPLACE(E.CEP, '-', '') CEP_C13,
       '1058' CPAIS_C14,
       'BRASIL' XPAIS_C15,
       SUBSTR(LPAD(VORTA_PDV.SO_NUMERO(E.TELEFONE), 12, '0'), 2, 11) FONE_C16,
       VORTA_PDV.SO_NUMERO(E.INSCRICAO_ESTADUAL) IE_C17,
       E.REGIME_TRIBUTARIO CRT_C21,
       CASE WHEN PR.CNPJ IS NOT NULL THEN CASE WHEN C.CPF IS NOT NULL THEN PR.CNPJ END
            WHEN LENGTH(C.CPF) = 14 AND C.CPF <> '00000000000' AND NVL(CC.UF, ' ') <> 'EX' THEN C.CPF END CNPJ_E02,
       CASE WHEN PR.CNPJ IS NULL AND LENGTH(C.CPF) < 14 AND C.CPF <> '00000000000' AND NVL(CC.UF, ' ') <> 'EX'
            THEN C.CPF END CPF_E03,
       CASE WHEN C.CPF = '00000000000' THEN NULL
            WHEN P.IDENTIFICACAO_AMBIENTE_NFCE = 2 THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'
            ELSE CLI.RAZAO_SOCIAL END XNOME_E04,
       CASE WHEN C.CPF <> '00000000000' THEN TRIM(NVL2(PR.ID, PR.ENDERECO, CLI.ENDERECO)) END XLGR_E06,
       CASE WHEN C.CPF <> '00000000000' THEN NVL(TRIM(NVL2(PR.ID, PR.NUMERO, CLI.NUMERO)), 'S/N') END NRO_E07,
       CASE WHEN C.CPF <> '00000000000' THEN NVL2(PR.ID, PR.BAIRRO, CLI.BAIRRO) END XBAIRRO_E09,
       CASE WHEN C.CPF <> '00000000000' THEN NVL2(PR.ID, PR.CODIGO_IBGE, CC.CODIGO_IBGE) END CMUN_E10,
       CASE WHEN C.CPF <> '00000000000' THEN INITCAP(NVL2(PR.ID, PR.CIDADE, CC.NOME)) END XMUN_E11,
       CASE WHEN C.CPF <> '00000000000' THEN NVL2(PR.ID, PR.UF, CC.UF) END UF_E12,
       CASE WHEN C.CPF <> '00000000000' THEN REPLACE(NVL2(PR.ID, PR.CEP, CLI.CEP), '-', '') END CEP_E13,
       CASE WHEN C.CPF <> '00000000000' THEN '1058' END CPAIS_E14,
       CASE WHEN C.CPF <> '00000000000' THEN 'BRASIL' END XPAIS_E15,
       CASE WHEN C.CPF <> '00000000000'
            THEN SUBSTR(LPAD(VORTA_PDV.SO_NUMERO(NVL2(PR.ID, PR.TELEFONE, CLI.TELEFONE)), 12, '0'), 2, 11) END FONE_E16,
       CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN NULL
            WHEN :PVERSAO_XML_NFE IN ('3.10', '4.00')
             AND (IE.TEXTO IS NULL OR UPPER(IE.TEXTO) IN ('ISENTO', 'ISENTA')) THEN NULL
            ELSE VORTA_PDV.SO_NUMERO(IE.TEXTO) END IE_E17,
       CASE WHEN :PTIPO_ENVIO = 'NFCE' THEN CASE WHEN NVL(:PVERSAO_XML, ' ') <> '3.00' THEN '9' END
            WHEN :PVERSAO_XML_NFE IN ('3.10', '4.00') THEN
                 CASE WHEN NVL(CC.UF, ' ') = 'EX' OR LENGTH(C.CPF) < 14 OR NVL(EN.NAO_CONTRIBUINTE_ICMS, 0) = 1 THEN '9'
                      WHEN IE.TEXTO IS NULL OR UPPER(IE.TEXTO) IN ('ISENTO', 'ISENTA') THEN '2'
                      ELSE '1' END END INDIEDEST_E16A,
       CASE WHEN C.CPF <> '00000000000' THEN CLI.SUFRAMA END ISUF_E18,
       C.OBSERVACOES INFCPL_Z03,
       CASE WHEN :PTIPO_ENVIO = 'NFCE' AND NVL(:PVERSAO_XML, ' ') <> '3.10' THEN
            VORTA_PDV.FORMAT_VALOR_NFCE((SELECT NVL(SUM(I.VALOR_DESONERACAO_BENEFICIO), 0)
                                           FROM VORTA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = C.ID_CUPOM), 2) END VICMSDESON_W04A,
       CASE WHEN NVL(:PVERSAO_XML, ' ') <> '3.10' THEN '0.00' END VFCP_W04H,
       P.CNPJ_RESP_TECNICO CNPJ_ZD02,
       P.NOME_RESP_TECNICO XCONTATO_ZD04,
       P.EMAIL_RESP_TECNICO EMAIL_ZD05,
       P.FONE_RESP_TECNICO FONE_ZD06,
       C.ID_CUPOM
  FROM VORTA_PDV.CUPOM C
  JOIN VORTA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN VORTA_PDV.CIDADE CE ON CE.ID_CIDADE = E.ID_CIDADE
  LEFT JOIN VORTA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN VORTA_PDV.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN VORTA_PDV.CLIENTE CLI ON CLI.CODIGO_CLIENTE = C.CODIGO_CLIENTE
  LEFT JOIN VORTA_PDV.CIDADE CC ON CC.ID_CIDADE = CLI.ID_CIDADE
  LEFT JOIN VORTA_PDV.ENTIDADE EN ON EN.ID_ENTIDADE = CLI.ID_ENTIDADE
  LEFT JOIN (SELECT R.ID_PROPRIEDADE_RURAL ID, VORTA_PDV.SO_NUMERO(R.CNPJ_PROPRIEDADE) CNPJ, R.ENDERECO,
                    R.NUMERO, NVL(R.BAIRRO, CEPR.BAIRRO) BAIRRO, R.CEP, R.TELEFONE,
                    CR.CODIGO_MUNICIPIO_IBGE CODIGO_IBGE, CR.DESCRICAO CIDADE, CR.UF
               FROM VORTA_PEC.PROPRIEDADE_RURAL R
               LEFT JOIN VORTA_FIN.CEP CEPR ON CEPR.CEP = R.CEP
               LEFT JOIN VORTA_FIN.CIDADE CR ON CR.ID_CIDADE = CEPR.CODIGO_CIDADE) PR
         ON PR.ID = C.ID_PROPRIEDADE_RURAL
  LEFT JOIN (SELECT C2.ID_CUPOM, TRIM(NVL(TRIM(C2.INSCRICAO_ESTADUAL), CL2.INSCRICAO_ESTADUAL)) TEXTO
               FROM VORTA_PDV.CUPOM C2
               LEFT JOIN VORTA_PDV.CLIENTE CL2 ON CL2.CODIGO_CLIENTE = C2.CODIGO_CLIENTE) IE
         ON IE.ID_CUPOM = C.ID_CUPOM
 WHERE C.ID_CUPOM = :P_ID_CUPOM
)sql";

// GROUP BY gives one row of totals per coupon, and none for a coupon without items. The ICMS base
// is 0.00 when the items' bases add up to zero, or when the tax regime is 1 and :PEXISTECST900 is
// 0. VNF_W16 is added up item by item: gross 100, discounts 5, ICMS ST 2, surcharges 3 and IPI 1
// give 101. vTotTrib_W16a also chooses per item: approximate and total taxes of 4 and 9 on one
// item, 0 and 3 on another, give 4 + 3 = 7. NVL makes a missing version count as different from
// 3.10.
constexpr const char* kSqlTagsNFCeSomaTotais = R"sql(
SELECT CASE WHEN NVL(SUM(I.ICMS_BASE_CALCULO), 0) = 0 OR (MAX(E.REGIME_TRIBUTARIO) = 1 AND :PEXISTECST900 = 0) THEN '0.00'
            ELSE VORTA_PDV.FORMAT_VALOR_NFCE(NVL(SUM(CASE WHEN I.ICMS_CST IN ('000', '010', '020', '051', '070', '090', '100', '110', '120', '151', '170', '190', '200', '210', '220', '251', '270', '290', '900') THEN I.ICMS_BASE_CALCULO END), 0), 2) END VBC_W03,
       VORTA_PDV.FORMAT_VALOR_NFCE(NVL(SUM(CASE WHEN I.ICMS_CST IN ('000', '010', '020', '051', '070', '090', '100', '110', '120', '151', '170', '190', '200', '210', '220', '251', '270', '290', '900') THEN I.ICMS_VALOR END), 0), 2) VICMS_W04,
       VORTA_PDV.FORMAT_VALOR_NFCE(NVL(SUM(CASE WHEN I.ICMS_CST IN ('010', '030', '070', '090', '110', '130', '170', '190', '201', '202', '210', '230', '270', '290', '900') THEN I.ICMS_ST_BASE_CALCULO END), 0), 2) VBCST_W05,
       VORTA_PDV.FORMAT_VALOR_NFCE(NVL(SUM(I.ICMS_ST_VALOR), 0), 2) VST_W06,
       CASE WHEN NVL(:PVERSAO_XML_NFE, ' ') <> '3.10' THEN '0.00' END VFCPST_W06A,
       CASE WHEN NVL(:PVERSAO_XML_NFE, ' ') <> '3.10' THEN '0.00' END VFCPSTRET_W06B,
       CASE WHEN NVL(:PVERSAO_XML_NFE, ' ') <> '3.10' THEN '0.00' END VFCP_W04H,
       VORTA_PDV.FORMAT_VALOR_NFCE(NVL(SUM(I.VALOR_BRUTO), 0), 2) VPROD_W07,
       VORTA_PDV.FORMAT_VALOR_NFCE(NVL(SUM(I.IPI_VALOR), 0), 2) VII_W11,
       VORTA_PDV.FORMAT_VALOR_NFCE(NVL(SUM(I.IPI_VALOR), 0), 2) VIPI_W12,
       CASE WHEN NVL(:PVERSAO_XML_NFE, ' ') <> '3.10' THEN 0 END VIPIDEVOL_W12A,
       VORTA_PDV.FORMAT_VALOR_NFCE(NVL(SUM(I.PIS_VALOR), 0), 2) VPIS_W13,
       VORTA_PDV.FORMAT_VALOR_NFCE(NVL(SUM(I.COFINS_VALOR), 0), 2) VCOFINS_W14,
       VORTA_PDV.FORMAT_VALOR_NFCE(NVL(SUM(NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0)), 0), 2) VOUTRO_W15,
       VORTA_PDV.FORMAT_VALOR_NFCE(NVL(SUM(NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0)), 0), 2) VDESC_W10,
       VORTA_PDV.FORMAT_VALOR_NFCE(SUM(NVL(I.VALOR_BRUTO, 0) - NVL(I.VALOR_DESCONTO, 0) - NVL(I.VALOR_DESCONTO_VENDA, 0)
                                       + NVL(I.ICMS_ST_VALOR, 0) + NVL(I.VALOR_ACRESCIMO, 0)
                                       + NVL(I.VALOR_ACRESCIMO_VENDA, 0) + NVL(I.IPI_VALOR, 0)), 2) VNF_W16,
       VORTA_PDV.FORMAT_VALOR_NFCE(SUM(CASE WHEN NVL(I.VALOR_APROXIMADO_TRIBUTOS, 0) > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS
                                            ELSE NVL(I.VALOR_TOTAL_TRIBUTOS, 0) END), 2) vTotTrib_W16a,
       VORTA_PDV.FORMAT_VALOR_NFCE(NVL(SUM(I.VALOR_DESONERACAO_BENEFICIO), 0), 2) vICMSDeson_W04a,
       '0.00' VFRETE_W08,
       '0.00' VSEG_W09,
       9 MODFRETE_X02,
       I.ID_CUPOM
  FROM VORTA_PDV.CUPOM_ITEM I
  JOIN VORTA_PDV.CUPOM C ON C.ID_CUPOM = I.ID_CUPOM
  JOIN VORTA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
 WHERE I.ID_CUPOM = :P_ID_CUPOM
 GROUP BY I.ID_CUPOM, E.REGIME_TRIBUTARIO
)sql";

// One row per item, in the order of typing. Version 3 layouts carry no
// bar code, benefit code nor exemption fields.
constexpr const char* kSqlTagsNFCeItem = R"sql(
SELECT (SELECT COUNT(1) FROM VORTA_PDV.CUPOM_ITEM X
         WHERE X.ID_CUPOM = I.ID_CUPOM AND X.SEQUENCIAL_INS <= I.SEQUENCIAL_INS) NITEM_H02,
       CASE WHEN SUBSTR(V.VERSAO, 1, 1) = '3' THEN ' ' ELSE I.CODIGO_BARRA END CEAN_I03,
       PR.CODIGO_PRODUTO CPROD_I02,
       CASE WHEN P.IDENTIFICACAO_AMBIENTE_NFCE = 2
             AND I.SEQUENCIAL_INS = (SELECT MIN(X.SEQUENCIAL_INS) FROM VORTA_PDV.CUPOM_ITEM X WHERE X.ID_CUPOM = I.ID_CUPOM)
            THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'
            ELSE PR.DESCRICAO END XPROD_I04,
       CASE WHEN PR.NCM = '99' THEN PR.NCM ELSE LPAD(REPLACE(PR.NCM, '.', ''), 8, '0') END NCM_I05,
       CASE WHEN PR.CEST IS NOT NULL THEN LPAD(REPLACE(PR.CEST, '.', ''), 7, '0') END CEST_I05c,
       CASE WHEN SUBSTR(V.VERSAO, 1, 1) <> '3' THEN I.CODIGO_BENEFICIO_ICMS END cBenef_I05f,
       I.CODIGO_NATUREZA_OPERACAO CFOP_I08,
       PR.UNIDADE UCOM_I09,
       VORTA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) QCOM_I10,
       VORTA_PDV.FORMAT_VALOR_NFCE(I.VALOR_UNITARIO, 2) VUNCOM_I10A,
       VORTA_PDV.FORMAT_VALOR_NFCE(I.VALOR_BRUTO, 2) VPROD_I11,
       CASE WHEN SUBSTR(V.VERSAO, 1, 1) <> '3' THEN I.CODIGO_BARRA END cEANTrib_I12,
       PR.UNIDADE UTRIB_I13,
       VORTA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) QTRIB_I14,
       VORTA_PDV.FORMAT_VALOR_NFCE(I.VALOR_UNITARIO, 2) VUNTRIB_I14A,
       CASE WHEN NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0) <> 0
            THEN VORTA_PDV.FORMAT_VALOR_NFCE(NVL(I.VALOR_DESCONTO, 0) + NVL(I.VALOR_DESCONTO_VENDA, 0), 2) END VDESC_I17,
       CASE WHEN NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0) <> 0
            THEN VORTA_PDV.FORMAT_VALOR_NFCE(NVL(I.VALOR_ACRESCIMO, 0) + NVL(I.VALOR_ACRESCIMO_VENDA, 0), 2) END VOUTRO_I17A,
       1 INDTOT_I17B,
       VORTA_PDV.FORMAT_VALOR_NFCE(CASE WHEN NVL(I.VALOR_APROXIMADO_TRIBUTOS, 0) > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS
                                        ELSE NVL(I.VALOR_TOTAL_TRIBUTOS, 0) END, 2) vTotTrib_M02,
       CASE WHEN I.ORIGEM = 9 THEN 0 ELSE I.ORIGEM END ORIG_N11,
       CASE WHEN I.ICMS_CST BETWEEN '000' AND '290' THEN SUBSTR(I.ICMS_CST, 2, 2) END CST_N12,
       CASE WHEN I.ICMS_CST IN ('000', '010', '020', '051', '070', '090', '100', '110', '120', '151', '170', '190', '200', '210', '220', '251', '270', '290', '900') THEN I.ORIGEM END MODBC_N13,
       CASE WHEN I.ICMS_CST IN ('000', '010', '020', '051', '070', '090', '100', '110', '120', '151', '170', '190', '200', '210', '220', '251', '270', '290', '900') THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.ICMS_BASE_CALCULO, 2) END VBC_N15,
       CASE WHEN I.ICMS_CST IN ('000', '010', '020', '051', '070', '090', '100', '110', '120', '151', '170', '190', '200', '210', '220', '251', '270', '290', '900') THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ALIQUOTA, 2) END PICMS_N16,
       CASE WHEN I.ICMS_CST IN ('000', '010', '020', '051', '070', '090', '100', '110', '120', '151', '170', '190', '200', '210', '220', '251', '270', '290', '900') THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.ICMS_VALOR, 2) END VICMS_N17,
       CASE WHEN I.ICMS_CST IN ('020', '051', '070', '090', '120', '151', '170', '190', '220', '251', '270', '290', '900') AND NVL(I.ICMS_ALIQUOTA_REDUCAO, 0) <> 0 THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ALIQUOTA_REDUCAO, 2) END PREDBC_N14,
       CASE WHEN I.ICMS_CST IN ('010', '030', '070', '110', '130', '170', '190', '201', '202', '210', '230', '270', '290', '900') THEN I.ICMS_MODALIDADE END MODBCST_N18,
       CASE WHEN I.ICMS_CST IN ('201', '202') THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ST_MARGEM_LUCRO, 2) END PMVAST_N19,
       CASE WHEN I.ICMS_CST IN ('010', '030', '070', '110', '130', '170', '190', '201', '202', '210', '230', '270', '290', '900') THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ST_BASE_CALCULO, 2) END VBCST_N21,
       CASE WHEN I.ICMS_CST IN ('010', '030', '070', '110', '130', '170', '190', '201', '202', '210', '230', '270', '290', '900') THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ALIQUOTA, 2) END PICMSST_N22,
       CASE WHEN I.ICMS_CST IN ('010', '030', '070', '110', '130', '170', '190', '201', '202', '210', '230', '270', '290', '900') THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ST_VALOR, 2) END VICMSST_N23,
       CASE WHEN SUBSTR(V.VERSAO, 1, 1) <> '3' AND NVL(I.VALOR_DESONERACAO_BENEFICIO, 0) > 0
             AND I.ICMS_CST IN ('020', '030', '040', '041', '050', '070', '090', '120', '130', '140', '141', '150', '170', '190', '220', '230', '240', '241', '250', '270', '290')
            THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.VALOR_DESONERACAO_BENEFICIO, 2) END vICMSDeson_N28a,
       CASE WHEN SUBSTR(V.VERSAO, 1, 1) <> '3'
             AND ((SUBSTR(I.ICMS_CST, 2, 2) IN ('30', '40', '41', '51') AND SUBSTR(I.ICMS_CST, 1, 1) BETWEEN '0' AND '8'
                   AND I.VALOR_DESONERACAO_BENEFICIO IS NOT NULL)
                  OR (I.CODIGO_BENEFICIO_ICMS IS NOT NULL AND I.VALOR_DESONERACAO_BENEFICIO IS NOT NULL
                      AND I.ICMS_MODALIDADE IS NOT NULL))
            THEN I.ICMS_MODALIDADE END MOTDESICMS_N28,
       CASE WHEN I.ICMS_CST IN ('101', '102', '201', '202', '500', '900') THEN I.ICMS_CST END CSOSN_N12A,
       CASE WHEN I.ICMS_CST IN ('101', '201', '900') AND NVL(I.ICMS_ALIQUOTA, 0) <> 0 THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ALIQUOTA, 2) END PCREDSN_N29,
       CASE WHEN I.ICMS_CST IN ('101', '201', '900') AND NVL(I.ICMS_VALOR, 0) <> 0 THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.ICMS_VALOR, 2) END VCREDICMSSN_N30,
       CASE WHEN NVL(C.TIPO_NOTA, ' ') <> 'NFCE' THEN '999' END CENQ_O06,
       CASE WHEN NVL(C.TIPO_NOTA, ' ') <> 'NFCE' AND NVL(I.IPI_VALOR, 0) > 0 THEN SUBSTR(I.IPI_CST, -2) END CST_O09,
       CASE WHEN NVL(C.TIPO_NOTA, ' ') <> 'NFCE' THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.IPI_BASE_CALCULO, 2) END vBC_O10,
       CASE WHEN NVL(C.TIPO_NOTA, ' ') <> 'NFCE' THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.IPI_ALIQUOTA, 2) END pIPI_O13,
       CASE WHEN NVL(C.TIPO_NOTA, ' ') <> 'NFCE' THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.IPI_VALOR, 2) END vIPI_O14,
       I.PIS_CST CST_Q06,
       CASE WHEN I.PIS_CST IN ('01', '02') OR I.PIS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.PIS_BASE_CALCULO, 2) END VBC_Q07,
       CASE WHEN I.PIS_CST IN ('01', '02') OR I.PIS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.PIS_ALIQUOTA, 2) END PPIS_Q08,
       CASE WHEN I.PIS_CST IN ('01', '02', '03') OR I.PIS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.PIS_VALOR, 2) END VPIS_Q09,
       CASE WHEN I.PIS_CST = '03' THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) END QBCPROD_Q10,
       CASE WHEN I.PIS_CST = '03' THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.PIS_VALOR, 2) END VALIQPROD_Q11,
       I.COFINS_CST CST_S06,
       CASE WHEN I.COFINS_CST IN ('01', '02') OR I.COFINS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.COFINS_BASE_CALCULO, 2) END VBC_S07,
       CASE WHEN I.COFINS_CST IN ('01', '02') OR I.COFINS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.COFINS_ALIQUOTA, 2) END PCOFINS_S08,
       CASE WHEN I.COFINS_CST IN ('01', '02', '03') OR I.COFINS_CST NOT IN ('01', '02', '03', '04', '06', '07', '08', '09') THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.COFINS_VALOR, 2) END VCOFINS_S11,
       CASE WHEN I.COFINS_CST = '03' THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 2) END QBCPROD_S09,
       CASE WHEN I.COFINS_CST = '03' THEN VORTA_PDV.FORMAT_VALOR_NFCE(I.COFINS_VALOR, 2) END VALIQPROD_S10,
       I.ID_CUPOM_ITEM
  FROM VORTA_PDV.CUPOM_ITEM I
  JOIN VORTA_PDV.CUPOM C ON C.ID_CUPOM = I.ID_CUPOM
  JOIN VORTA_PDV.PRODUTO PR ON PR.CODIGO_PRODUTO = I.CODIGO_PRODUTO
  LEFT JOIN VORTA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN (SELECT C2.ID_CUPOM, DECODE(C2.TIPO_NOTA, 'NFE', P2.VERSAO_XML, P2.VERSAO_XML_NFCE) VERSAO
               FROM VORTA_PDV.CUPOM C2
               LEFT JOIN VORTA_PDV.PARAMETROS P2 ON P2.CODIGO_EMPRESA = C2.CODIGO_EMPRESA) V
         ON V.ID_CUPOM = C.ID_CUPOM
 WHERE I.ID_CUPOM = :P_ID_CUPOM
 ORDER BY I.SEQUENCIAL_INS
)sql";

// The receipts: card payments made at the terminal (a card operation and
// no cancellation of it) and typed ones. Cash carries the change from 4.00.
constexpr const char* kSqlParteNFCe = R"sql(
SELECT FP.CODIGO_FORMA_PGTO_SEFAZ tPag_YA02,
       CASE WHEN FP.CODIGO_FORMA_PGTO_SEFAZ = '99' AND SYSDATE >= VORTA_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, NVL(:MODELO_DOC, '65'), '1.20', :AMBIENTE)
            THEN NVL(C.DESC_MEIO_PAGAMENTO_SEFAZ, FP.DESCRICAO) END xPag_YA02a,
       VORTA_PDV.FORMAT_VALOR_NFCE(CR.VALOR + CASE WHEN SUBSTR(NVL(:PVERSAO_XML, ' '), 1, 1) <> '3' AND FP.CODIGO_FORMA_PGTO_SEFAZ = '01'
                                                   THEN NVL(C.VALOR_TROCO, 0) ELSE 0 END, 2) vPag_YA03,
       CASE WHEN CR.ORIGEM = 'T' THEN '1' WHEN FP.CODIGO_FORMA_PGTO_SEFAZ IN ('03', '04') THEN '2' END tpIntegra_YA04a,
       CASE WHEN SYSDATE >= VORTA_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, NVL(:MODELO_DOC, '65'), '1.10', :AMBIENTE) THEN
            CASE WHEN :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED
                 WHEN CR.ORIGEM = 'T' THEN
                      NVL((SELECT EN.CPF_CNPJ FROM VORTA_PDV.CARTAO_OPERADORA CO, VORTA_PDV.ENTIDADE EN
                            WHERE CO.ID_CARTAO_OPERADORA = CR.ID_CARTAO_OPERADORA AND EN.ID_ENTIDADE = CO.ID_ENTIDADE),
                          (SELECT MAX(EN.CPF_CNPJ) FROM VORTA_PDV.CARTAO_OPERADORA CO, VORTA_PDV.ENTIDADE EN
                            WHERE INSTR(CO.DESCRICAO, CR.NOME_ADM_CARTAO) > 0 AND EN.ID_ENTIDADE = CO.ID_ENTIDADE)) END END CNPJ_YA05,
       CASE WHEN CR.ORIGEM = 'T' THEN
            CASE WHEN B.NOME LIKE '%VISA%' THEN '01' WHEN B.NOME LIKE '%MASTERCARD%' THEN '02'
                 WHEN B.NOME LIKE '%AMERICAN%EXPRESS%' THEN '03' WHEN B.NOME LIKE '%SOROCRED%' THEN '04'
                 WHEN B.NOME LIKE '%DINERS%CLUB%' THEN '05' WHEN B.NOME LIKE '%ELO%' THEN '06'
                 WHEN B.NOME LIKE '%HIPERCARD%' THEN '07' WHEN B.NOME LIKE '%AURA%' THEN '08'
                 WHEN B.NOME LIKE '%CABAL%' THEN '09' WHEN B.NOME LIKE '%ALELO%' THEN '10'
                 WHEN B.NOME LIKE '%BANES CARD%' THEN '11' WHEN B.NOME LIKE '%CALCARD%' THEN '12'
                 WHEN B.NOME LIKE '%CREDZ%' THEN '13' WHEN B.NOME LIKE '%DISCOVER%' THEN '14'
                 WHEN B.NOME LIKE '%GOODCARD%' THEN '15' WHEN B.NOME LIKE '%GREENCARD%' THEN '16'
                 WHEN B.NOME LIKE '%HIPER%' THEN '17' WHEN B.NOME LIKE '%JCB%' THEN '18'
                 WHEN B.NOME LIKE '%MAIS%' THEN '19' WHEN B.NOME LIKE '%MAXVAN%' THEN '20'
                 WHEN B.NOME LIKE '%POLICARD%' THEN '21' WHEN B.NOME LIKE '%REDECOMPRAS%' THEN '22'
                 WHEN B.NOME LIKE '%SODEXO%' THEN '23' WHEN B.NOME LIKE '%VALECARD%' THEN '24'
                 WHEN B.NOME LIKE '%VEROCHEQUE%' THEN '25' WHEN B.NOME LIKE '%VR%' THEN '26'
                 WHEN B.NOME LIKE '%TICKET%' THEN '27' ELSE '99' END END tBand_YA06,
       CASE WHEN CR.ORIGEM = 'T' THEN CR.PROTOCOLO_AUTORIZACAO END cAut_YA07,
       CASE WHEN SUBSTR(NVL(:PVERSAO_XML, ' '), 1, 1) <> '3' AND FP.CODIGO_FORMA_PGTO_SEFAZ = '01'
            THEN VORTA_PDV.FORMAT_VALOR_NFCE(NVL(C.VALOR_TROCO, 0), 2) END vTroco_YA09,
       CR.ID_CUPOM_RECEBIMENTO
  FROM VORTA_PDV.CUPOM_RECEBIMENTO CR
  JOIN VORTA_PDV.CUPOM C ON C.ID_CUPOM = CR.ID_CUPOM
  JOIN VORTA_PDV.FORMA_PAGAMENTO FP ON FP.ID_FORMA_PAGAMENTO = CR.ID_FORMA_PAGAMENTO
  LEFT JOIN (SELECT R.ID_CUPOM_RECEBIMENTO ID, UPPER(NVL(CO.DESCRICAO, R.NOME_ADM_CARTAO)) NOME
               FROM VORTA_PDV.CUPOM_RECEBIMENTO R
               LEFT JOIN VORTA_PDV.CARTAO_OPERADORA CO ON CO.ID_CARTAO_OPERADORA = R.ID_CARTAO_OPERADORA
              WHERE R.ID_CUPOM = :P_ID_CUPOM) B ON B.ID = CR.ID_CUPOM_RECEBIMENTO
 WHERE CR.ID_CUPOM = :P_ID_CUPOM
   AND ((CR.ORIGEM = 'T'
         AND EXISTS (SELECT 1 FROM VORTA_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO AND T.TEF_TIPO = 'CRT')
         AND NOT EXISTS (SELECT 1 FROM VORTA_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO AND T.TEF_TIPO = 'CNC'))
        OR NVL(CR.ORIGEM, 'M') = 'M')
 ORDER BY CR.ID_CUPOM_RECEBIMENTO
)sql";

// Reads no coupon data: DUAL gives exactly one row made from the binds, and both fields are null
// unless :ENVIOU_B25C is '1'. The constant CHAVE fills the place of the key. Without it
// idCadIntTran_YB03 would be the last column and would never become a line.
constexpr const char* kSqlParteYB = R"sql(
SELECT CASE WHEN :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED END CNPJ_YB02,
       CASE WHEN :ENVIOU_B25C = '1' THEN :ID_PERFIL END idCadIntTran_YB03,
       'FIXO' CHAVE
  FROM DUAL
)sql";

// Used only when VERSAO_XML is 3.10, where the change is a line of its own. In kSqlParteNFCe the
// change belongs to the cash payment instead, as vTroco_YA09. ID_CUPOM stands last as the key, so
// ValorTroco is the one field that can be written.
constexpr const char* kSqlTagsNFCeExtra = R"sql(
SELECT VORTA_PDV.FORMAT_VALOR_NFCE(C.VALOR_TROCO, 2) ValorTroco, C.ID_CUPOM
  FROM VORTA_PDV.CUPOM C
 WHERE C.ID_CUPOM = :P_ID_CUPOM
)sql";

// The bind is called ID_CUPOM here, while other queries use P_ID_CUPOM or CUPOM. The name must
// match the one montarEmailNFCe passes, so change both together.
constexpr const char* kSqlEmailCupom = R"sql(
SELECT EMAIL FROM VORTA_PDV.CUPOM WHERE ID_CUPOM = :ID_CUPOM
)sql";

// The company found here is bound as :EMPRESA wherever DATAVIGENCIANOTATECNICA is asked for the
// date from which a rule applies.
constexpr const char* kSqlEmpresaCupom = R"sql(
SELECT CODIGO_EMPRESA FROM VORTA_PDV.CUPOM WHERE ID_CUPOM = :CUPOM
)sql";

// This is an inner join, so a coupon with no linked model gives no row at all instead of a row
// with a null. That absence ends up as model 65, either through NVL(:MODELO_DOC, '65') in the SQL
// or through the default in montarPagamentosNFCe.
constexpr const char* kSqlModeloDocumentoCupom = R"sql(
SELECT M.CODIGO
  FROM VORTA_PDV.MODELO_DOCUMENTO_EFD M, VORTA_PDV.CUPOM C
 WHERE C.ID_MODELO_DOCUMENTO_EFD = M.ID_MODELO_DOCUMENTO_EFD
   AND C.ID_CUPOM = :CUPOM
)sql";

// The category is the link between a coupon and its intermediary: the coupon holds only this key,
// and the CNPJ and profile are stored with the category.
constexpr const char* kSqlCategoriaCupom = R"sql(
SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM VORTA_PDV.CUPOM WHERE ID_CUPOM = :CUPOM
)sql";

// Selects both values at once, and intermediadorCategoria picks one by column name. Renaming a
// column here means changing the literals in cnpjIntermediadorCupom and perfilIntermediadorCupom.
constexpr const char* kSqlIntermediadorCategoria = R"sql(
SELECT CNPJ_INTERMEDIADOR, IDENTIFICACAO_PERFIL
  FROM VORTA_PDV.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA
)sql";

// An aggregate without GROUP BY returns exactly one row even when nothing matches, and MAX is then
// null. One item with CST 900 is enough to make it non-null, whatever the other items carry.
constexpr const char* kSqlExisteCST900 = R"sql(
SELECT MAX(T.ID_CUPOM) EXISTE
  FROM VORTA_PDV.CUPOM_ITEM T
 WHERE T.ID_CUPOM = :P_ID_CUPOM
   AND T.ICMS_CST = '900'
)sql";

// Asks for the date of version '1.00' of the note, whereas the header and payment queries ask for
// '1.10' and '1.20', so the dates compared there need not be this one. Unlike those queries it has
// no NVL around the model, so :MODELO has to be filled in before the call.
constexpr const char* kSqlDataVigenciaIntermediador = R"sql(
SELECT VORTA_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, :MODELO, '1.00', :AMBIENTE) DATA_VIGENCIA
  FROM DUAL
)sql";

// Compares the part before the first '=' without regard to case, since a column alias may come
// back from the database in another case than it was typed. "INDINTERMED_B25C=1" matches
// "indIntermed_B25c". A command line such as "INCLUIR" has no '=' and never matches; without the
// npos test the whole line would be taken as a name.
bool NomeIgual(const std::string& linha, const std::string& nome) {
  size_t igual = linha.find('=');
  return igual != std::string::npos && UpperCase(linha.substr(0, igual)) == UpperCase(nome);
}

}  // namespace

// Gives 0 when the coupon does not exist. The callers bind that 0 as the company and do not test
// for it.
double TNFCeTransmissao::empresaCupom(double idCupom) {
  auto q = AbreQueryCupom(kSqlEmpresaCupom, {{"CUPOM", Variant(idCupom)}});
  return q->IsEmpty() ? 0 : ValorOuZero(q->Fields(0)->Value());
}

// An empty string stands for both "no row" and "null code". Each caller replaces it in its own
// way: montarNFCe binds a null and leaves the default to the SQL, montarPagamentosNFCe puts in
// "65" itself.
std::string TNFCeTransmissao::modeloDocumentoCupom(double idCupom) {
  auto q = AbreQueryCupom(kSqlModeloDocumentoCupom, {{"CUPOM", Variant(idCupom)}});
  return q->IsEmpty() || q->Fields(0)->IsNull() ? std::string() : q->Fields(0)->AsString();
}

// Shared by two paths: EnviarCFeSAT passes the answer on to enviarCFESat, and montarNFCe binds it
// as :PEXISTECST900 for the totals. The field is read without an IsEmpty test, which holds only as
// long as the query stays an aggregate.
bool TNFCeTransmissao::existeCST900(double idCupom) {
  auto q = AbreQueryCupom(kSqlExisteCST900, {{"P_ID_CUPOM", Variant(idCupom)}});
  return !q->Fields(0)->IsNull();
}

// The lookups of the intermediary run on the host connection.
std::string TNFCeTransmissao::categoriaCupom(double idCupom) {
  // The key is returned as text so that an empty string can mean "no category".
  // intermediadorCategoria relies on this to skip its own query.
  Owned<TQuery> q = AbreQuery(kSqlCategoriaCupom, {{"CUPOM", Variant(idCupom)}});
  return q->IsEmpty() || q->Fields(0)->IsNull() ? std::string() : q->Fields(0)->AsString();
}

// coluna must be one of the two columns selected by kSqlIntermediadorCategoria. Nothing is kept
// between calls, so fetching the CNPJ and the profile of one category runs the query twice.
std::string TNFCeTransmissao::intermediadorCategoria(const std::string& categoria,
                                                     const char* coluna) {
  // A coupon without a category has no intermediary to look up. The empty result is later bound as
  // a null CNPJ.
  if (categoria.empty()) return {};
  Owned<TQuery> q = AbreQuery(kSqlIntermediadorCategoria, {{"CATEGORIA", Variant(categoria)}});
  // A category that is not in the table gives the same empty string as no category, so callers
  // cannot tell the two cases apart.
  return q->IsEmpty() ? std::string() : q->FieldByName(coluna)->AsString();
}

// The result is used in two places of the text: CNPJ_YB02 in the intermediary group and, when the
// indicator was sent as 1, CNPJ_YA05 of each payment.
std::string TNFCeTransmissao::cnpjIntermediadorCupom(const std::string& categoria) {
  return intermediadorCategoria(categoria, "CNPJ_INTERMEDIADOR");
}

// The profile goes only into idCadIntTran_YB03. It is bound as it comes, without the change from
// empty to null that the CNPJ gets.
std::string TNFCeTransmissao::perfilIntermediadorCupom(const std::string& categoria) {
  return intermediadorCategoria(categoria, "IDENTIFICACAO_PERFIL");
}

// Prefers the environment shown on the console and asks the manager's status address only while
// that label is blank. A call can therefore mean a request to the manager, and building one
// document may call this twice: in montarNFCe and again in montarPagamentosNFCe.
std::string TNFCeTransmissao::ambienteNFCe() {
  std::string ambiente = console_.lblAmbiente->Caption;
  // Trim serves the test alone; the caption is returned as it stands. The queries bind just its
  // first character, so the label's text has to begin with the letter that tells the environments
  // apart.
  if (!Trim(ambiente).empty()) return ambiente;
  return ValidarStatusNFCe(manager_.Get("/ManagerAPIWeb/nfce/status")).Ambiente;
}

// Rebuilds nfce.NFCe from nothing, and needs id_NFCe and TipoEnvio set beforehand. The list is a
// sequence of commands and name=value lines whose order matters: INCLUIR, header, totals, items,
// payments, printer, e-mail, SALVAR. If a step throws, as montarPagamentosNFCe can, the list is
// left half built and without SALVAR, so it must not be used after an exception.
void TNFCeTransmissao::montarNFCe(TNFCe& nfce, TRichEdit* mmFita) {
  const double id = nfce.id_NFCe;
  // There are just two kinds here: each type other than teNFCE is built as an NF-e, with "NFE"
  // bound as :PTIPO_ENVIO.
  const bool nfceKind = nfce.TipoEnvio == TTipoEnvioNFCe::teNFCE;
  TQuery& par = Q_Parametros_NFCe_DBE();
  // Two layout versions are in play and must not be swapped. VERSAO_XML_NFCE is bound as
  // :PVERSAO_XML, and VERSAO_XML as :PVERSAO_XML_NFE. The header query uses both, the totals query
  // only the second.
  const std::string versaoNFCe = par.FieldByName("VERSAO_XML_NFCE")->AsString();
  const std::string versao = par.FieldByName("VERSAO_XML")->AsString();
  const std::string ambiente = ambienteNFCe();

  // Clearing first lets the same TNFCe be built again without keeping lines from the earlier
  // attempt.
  nfce.NFCe.clear();
  // A reference, not a copy: what is pushed here goes straight into nfce.NFCe, the same list that
  // montarPagamentosNFCe searches and montarEmailNFCe extends.
  std::vector<std::string>& lista = nfce.NFCe;
  lista.push_back("INCLUIR");

  const double empresa = empresaCupom(id);
  const std::string modelo = modeloDocumentoCupom(id);
  const bool cst900 = existeCST900(id);
  // An unknown model is bound as null on purpose, because the query replaces it through
  // NVL(:MODELO_DOC, '65'). For the environment only the first character counts: a text such as
  // "Homologação" is bound as "H".
  auto cab =
      AbreQueryCupom(kSqlTagsNFCe, {{"P_ID_CUPOM", Variant(id)},
                                    {"PTIPO_ENVIO", Variant(nfceKind ? "NFCE" : "NFE")},
                                    {"PVERSAO_XML", Variant(versaoNFCe)},
                                    {"PVERSAO_XML_NFE", Variant(versao)},
                                    {"AMBIENTE", Variant(Copy(ambiente, 1, 1))},
                                    {"EMPRESA", Variant(empresa)},
                                    {"MODELO_DOC", modelo.empty() ? Variant() : Variant(modelo)}});
  // The flag goes in as 1 or 0. With regime 1, a coupon without CST 900 gets a base of 0.00, while
  // one with a CST 900 item of base 100 gets the sum that includes those 100.
  auto totais =
      AbreQueryCupom(kSqlTagsNFCeSomaTotais, {{"P_ID_CUPOM", Variant(id)},
                                              {"PVERSAO_XML_NFE", Variant(versao)},
                                              {"PEXISTECST900", Variant(cst900 ? 1 : 0)}});
  // The header has to be in the list before the payments are built, because montarPagamentosNFCe
  // looks for the indIntermed_B25c line in it and may remove that line.
  TNFeTX2::escreverTagsTX2(lista, *cab);
  TNFeTX2::escreverTagsTX2(lista, *totais);

  montarItensNFCe(lista, id);
  // An NFC-e carries payments in whatever version, an NF-e only when VERSAO_XML is exactly "4.00".
  // With "3.10" an NF-e skips this step and gets its change from the query after SALVAR.
  if (nfceKind || versao == "4.00") montarPagamentosNFCe(nfce, mmFita);

  // The printer is named only for an NFC-e, only when FORMA_IMPRESSAO is "E" and only when a
  // printer is set up. Otherwise the line is left out altogether, not written with an empty value.
  if (nfceKind && par.FieldByName("FORMA_IMPRESSAO")->AsString() == "E" &&
      !par.FieldByName("NFCE_IMPRESSORA")->AsString().empty())
    lista.push_back("Impressora=" + par.FieldByName("NFCE_IMPRESSORA")->AsString());
  // The e-mail lines must come before SALVAR, which closes the document opened by INCLUIR.
  montarEmailNFCe(nfce);
  lista.push_back("SALVAR");
  // The test looks at VERSAO_XML even when an NFC-e is being built; versaoNFCe plays no part in
  // it. The ValorTroco line follows SALVAR and so stands outside the INCLUIR block.
  if (versao == "3.10") {
    auto extra = AbreQueryCupom(kSqlTagsNFCeExtra, {{"P_ID_CUPOM", Variant(id)}});
    TNFeTX2::escreverTagsTX2(lista, *extra);
  }
}

// Appends one closed block per item: two items give INCLUIRITEM, fields, SALVARITEM and then the
// same again. The blocks follow SEQUENCIAL_INS, the order by which the query also numbers
// NITEM_H02, so sequence numbers 3, 7 and 8 become items 1, 2 and 3. A coupon without items adds
// nothing.
void TNFCeTransmissao::montarItensNFCe(std::vector<std::string>& lista, double idCupom) {
  auto itens = AbreQueryCupom(kSqlTagsNFCeItem, {{"P_ID_CUPOM", Variant(idCupom)}});
  for (itens->First(); !itens->Eof(); itens->Next()) {
    lista.push_back("INCLUIRITEM");
    // Writes the fields of the row the cursor stands on, so it has to be called once per step of
    // the loop, between the two commands that enclose the item.
    TNFeTX2::escreverTagsTX2(lista, *itens);
    lista.push_back("SALVARITEM");
  }
}

// Adds the payment groups and, if it applies, the intermediary group. It also settles whether the
// intermediary indicator written by the header stays in the list, so it can remove an earlier line
// as well as add new ones. It throws when a payment code is not yet valid, before any payment line
// has been added.
void TNFCeTransmissao::montarPagamentosNFCe(TNFCe& nfce, TRichEdit* mmFita) {
  std::vector<std::string>& lista = nfce.NFCe;
  const double id = nfce.id_NFCe;
  // The iterator stays usable only while the list does not change, so nothing may be pushed or
  // erased between this search and the erase further down.
  auto linhaIntermed = std::find_if(lista.begin(), lista.end(), [](const std::string& l) {
    return NomeIgual(l, "indIntermed_B25c");
  });
  // Only a value of exactly 1, spaces aside, counts as sent: "indIntermed_B25c=1" gives "1", while
  // a value of 0 or a missing line gives "0". Adding 1 to the position of '=' is sound because
  // NomeIgual accepts only lines that contain one.
  std::string enviouB25c = linhaIntermed != lista.end() &&
                                   Trim(linhaIntermed->substr(linhaIntermed->find('=') + 1)) == "1"
                               ? "1"
                               : "0";

  // May be empty, in which case both the CNPJ and the profile of the intermediary come back empty
  // without a query.
  const std::string categoria = categoriaCupom(id);
  std::string ambiente = ambienteNFCe();
  // When neither the label nor the manager names an environment, "P" is used. The same text also
  // appears in the message about payment codes below.
  if (Trim(ambiente).empty()) ambiente = "P";
  const double empresa = empresaCupom(id);
  std::string modelo = modeloDocumentoCupom(id);
  // The query for the date has no default for the model, so it must be set here. 65 is also what
  // the other queries fall back on, which keeps all the dates on one model.
  if (modelo.empty()) modelo = "65";

  auto vig =
      AbreQueryCupom(kSqlDataVigenciaIntermediador, {{"EMPRESA", Variant(empresa)},
                                                     {"MODELO", Variant(modelo)},
                                                     {"AMBIENTE", Variant(Copy(ambiente, 1, 1))}});
  // Can be null when no date is known. Both uses below test for that before reading it as a date.
  const Variant dataNota = vig->Fields(0)->Value();
  const TDateTime limite = EncodeDate(2021, 1, 1);
  // Three conditions must hold: a date is known, it lies strictly after 1 January 2021, and the
  // server's clock has reached it. A date of 5 April 2021 is in force on 10 April 2021. A date of
  // exactly 1 January 2021, or an earlier one, never counts, however late it is today.
  const bool vigente = !dataNota.IsNull() && dataNota.AsDateTime() > limite &&
                       fDataServidor() >= dataNota.AsDateTime();
  if (!vigente && linhaIntermed != lista.end()) {
    // Outside the period the indicator must not be sent, so the header's line is taken back. The
    // flag is reset with it, because the payment and YB queries would otherwise still fill in the
    // intermediary's data. The iterator is invalid from here on. If there was no line, the flag
    // was already "0".
    lista.erase(linhaIntermed);
    enviouB25c = "0";
  }

  const std::string cnpjIntermed = cnpjIntermediadorCupom(categoria);
  // Runs after the indicator is settled, since :ENVIOU_B25C decides whose CNPJ goes into
  // CNPJ_YA05: the intermediary's for each payment, or the card operator's for those of origin
  // 'T'. Outside version 3 layouts cash is written before change: a receipt of 45 with change of 5
  // gives vPag_YA03 50 and vTroco_YA09 5.
  auto pagamentos = AbreQueryCupom(
      kSqlParteNFCe,
      {{"EMPRESA", Variant(empresa)},
       {"MODELO_DOC", Variant(modelo)},
       {"AMBIENTE", Variant(Copy(ambiente, 1, 1))},
       {"PVERSAO_XML", Variant(Q_Parametros_NFCe_DBE().FieldByName("VERSAO_XML_NFCE")->AsString())},
       {"ENVIOU_B25C", Variant(enviouB25c)},
       {"CNPJ_INTERMED", cnpjIntermed.empty() ? Variant() : Variant(cnpjIntermed)},
       {"P_ID_CUPOM", Variant(id)}});
  // IsEmpty is tested first because the code is read from the current row, and a coupon without
  // receipts has none. Without a known date there is nothing to compare, and the codes pass.
  if (!pagamentos->IsEmpty() && !dataNota.IsNull()) {
    const std::string codigo = pagamentos->FieldByName("TPAG_YA02")->AsString();
    // Applies to codes 16 to 19 on the row the query opens on. With a date of 5 April 2021, the
    // document is refused on 4 April and accepted from 5 April, as Date() carries no time of day.
    if ((codigo == "16" || codigo == "17" || codigo == "18" || codigo == "19") &&
        Date() < dataNota.AsDateTime()) {
      const std::string mensagem =
          "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir "
          "do dia " +
          DateTimeToStr(dataNota.AsDateTime()) + " para o ambiente de " + ambiente + ".";
      // The message is shown on the console here and also travels in the exception, so the caller
      // gets the same wording to report.
      console_.exibirLog(mensagem, clRed);
      (void)mmFita;
      throw Exception(mensagem);
    }
  }

  // Opened through AbreQuery like the other intermediary lookups, as it needs no coupon table,
  // only the values already gathered. An empty CNPJ becomes a null bind, so no made-up value can
  // reach CNPJ_YB02.
  Owned<TQuery> yb = AbreQuery(
      kSqlParteYB, {{"ENVIOU_B25C", Variant(enviouB25c)},
                    {"CNPJ_INTERMED", cnpjIntermed.empty() ? Variant() : Variant(cnpjIntermed)},
                    {"ID_PERFIL", Variant(perfilIntermediadorCupom(categoria))}});
  // First() puts the cursor back at the start, since a field was already read above. Each receipt
  // gets its own YA group, so a coupon paid half in cash and half by card gives two, in the order
  // of ID_CUPOM_RECEBIMENTO.
  for (pagamentos->First(); !pagamentos->Eof(); pagamentos->Next()) {
    lista.push_back("INCLUIRPARTE=YA");
    TNFeTX2::escreverTagsTX2(lista, *pagamentos);
    lista.push_back("SALVARPARTE=YA");
  }
  // The query always has its one row from DUAL, so in practice the flag decides. The YB group thus
  // appears exactly when the indicator line is still in the list with the value 1, once per
  // document and after all the payments.
  if (enviouB25c == "1" && !yb->IsEmpty()) {
    lista.push_back("INCLUIRPARTE=YB");
    TNFeTX2::escreverTagsTX2(lista, *yb);
    lista.push_back("SALVARPARTE=YB");
  }
}

// Adds the lines that ask for the document to be mailed to the recipient. It only appends to the
// list, so montarNFCe has to call it while the document is still open.
void TNFCeTransmissao::montarEmailNFCe(TNFCe& nfce) {
  auto q = AbreQueryCupom(kSqlEmailCupom, {{"ID_CUPOM", Variant(nfce.id_NFCe)}});
  // A missing coupon and an address made only of spaces are treated alike: both become an empty
  // string.
  const std::string email =
      q->IsEmpty() ? std::string() : Trim(q->FieldByName("EMAIL")->AsString());
  // Without an address none of the lines below is written, so there is never a subject or a text
  // without a recipient.
  if (email.empty()) return;
  const bool nfceKind = nfce.TipoEnvio == TTipoEnvioNFCe::teNFCE;
  nfce.NFCe.push_back("EmailDestinatario=" + email);
  // The kind of document changes only the wording of the subject and the text; the names before
  // the '=' are the same for both.
  nfce.NFCe.push_back(nfceKind ? "Assunto= Você recebeu uma NFC-e!"
                               : "Assunto= Você recebeu uma NF-e!");
  nfce.NFCe.push_back(nfceKind ? "Texto=Segue em anexo o XML e o PDF da NFC-e"
                               : "Texto=Segue em anexo o XML e o PDF da NF-e");
  // Goes with both kinds, since both texts announce a PDF next to the XML.
  nfce.NFCe.push_back("AnexaPDF=1");
}

}  // namespace vorta
