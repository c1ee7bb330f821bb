/*
 * Turns a CT-e stored in the database into the text lines of a TX2 message, and can check its data
 * beforehand. The SQL constants name their columns after TX2 fields, so the C++ mainly decides
 * which groups to write and in what order. montarCTe drives the work: it opens the company's
 * parameters, computes the hash that the main query takes as a bind, writes the main group,
 * appends detail groups and the e-mail line to cte.CTe, then stores a copy on the row. Parameters
 * and log are shared through c_; validarTagsCTe and montarLoteCTe are called separately from
 * montarCTe.
 */
#include "edocs/cte/CTeTX2.h"

#include <map>
#include <set>

#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTX2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

namespace vorta {

namespace {

// ---- the document's queries ----------------------------------------------------------
// Every query's column aliases are the TX2 field names; its last column is
// the key, never written. GER is the layout generation of the CT-e's own
// version: 4, 3, or 2 for any other value.

const char* const kCTe = R"sql(
SELECT CASE WHEN V.GER = 2 THEN '2.00' ELSE V.VERSAO_MODAL END "versao_2",
       'CTe' || V.CHAVE_ACESSO "id_3",
       V.EMITENTE_UF_CODIGO_IBGE "cUF_5",
       V.CCT "cCT_6",
       V.CFOP "CFOP_7",
       V.CFOP_DESCRICAO "natOp_8",
       CASE WHEN V.GER = 2 THEN V.FORMA_PAGAMENTO END "forpag_9",
       V.MODELO_DOCUMENTO_FISCAL "mod_10",
       V.SERIE "serie_11",
       V.NUMERO_DOCUMENTO "nCT_12",
       CASE WHEN V.GER = 2 THEN V.DATA_EMISSAO_FORMATADA
            ELSE V.DATA_EMISSAO_FORMATADA || V.FUSO_HORARIO END "dhEmi_13",
       V.TIPO_IMPRESSAO "tpImp_14",
       V.FORMA_EMISSAO "tpEmis_15",
       V.CHAVE_ACESSO_DV "cDV_16",
       V.TIPO_AMBIENTE "tpAmb_17",
       V.TIPO_CTE "tpCTE_18",
       CASE WHEN V.GER = 3 AND V.TIPO_CTE = 1 THEN V.CHAVE_ACESSO_COMPLEMENTO END "chCTE_1414",
       V.PROCESSO_EMISSAO_CTE "procEmi_19",
       V.PROCESSO_EMISSAO_CTE_VERSAO "verProc_20",
       CASE WHEN V.GER = 2 THEN V.CHAVE_ACESSO_REFERENCIADO END "RefCTE_21",
       V.EMITENTE_CIDADE_COD_IBGE "cMunEnv_672",
       V.EMITENTE_CIDADE "xMunEnv_673",
       V.EMITENTE_UF "UFEnv_674",
       V.MODAL "modal_25",
       V.TIPO_SERVICO "tpServ_26",
       V.CIDADE_INI_CMUN "cMunIni_27",
       V.CIDADE_INI_XMUN "xMunIni_28",
       V.CIDADE_INI_UF "UFini_29",
       V.CIDADE_FIM_CMUN "cMunFim_30",
       V.CIDADE_FIM_XMUN "xMunFim_31",
       V.CIDADE_FIM_UF "UFFim_32",
       V.RETIRA "retira_33",
       CASE WHEN V.GER = 2 THEN NULL
            WHEN V.TOMA_NAOCONTRIBUINTE = 1 THEN 9
            WHEN TRIM(V.TOMA_IE) = 'ISENTO' THEN 2
            ELSE 1 END "indIEToma_1406",
       CASE WHEN V.TOMADOR_PAPEL IN (0, 1, 2, 3) THEN V.TOMADOR_PAPEL END "toma_36",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN 4 END "toma_38",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_CNPJ END "cnpj_39",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_CPF END "cpf_40",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_IE END "IE_41",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_NOME END "xNome_42",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_FANTASIA END "xFant_43",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_FONE END "fone_44",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_ENDERECO END "xlgr_46",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_NUMERO END "nro_47",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_COMPLEMENTO END "xcpl_48",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_BAIRRO END "xBairro_49",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_CIDADE_COD_IBGE END "cMun_50",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_CIDADE END "xMun_51",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_CEP END "cep_52",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_UF END "uf_53",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_PAIS_CODIGO END "cPais_54",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_PAIS END "xPais_55",
       CASE WHEN V.TOMADOR_PAPEL = 4 THEN V.TOMADOR_EMAIL END "Email_601",
       TO_CHAR(V.CONTINGENCIA_DATA, 'YYYY-MM-DD"T"HH24:MI:SS') "dhCont_602",
       V.CONTINGENCIA_JUSTIFICATIVA "xJust_603",
       V.OBSERVACOES_GERAIS "xObs_87",
       V.EMITENTE_CNPJ "cnpj_95",
       V.EMITENTE_IE "ie_96",
       CASE WHEN V.HOMOLOGACAO = 1 THEN :SEM_VALOR ELSE V.EMITENTE_NOME END "xNome_97",
       V.EMITENTE_FANTASIA "xFant_98",
       V.EMITENTE_ENDERECO "xLgr_100",
       V.EMITENTE_NUMERO "nro_101",
       V.EMITENTE_COMPLEMENTO "xCpl_102",
       V.EMITENTE_BAIRRO "xBairro_103",
       V.EMITENTE_CIDADE_COD_IBGE "cMun_104",
       V.EMITENTE_CIDADE "xMun_105",
       V.EMITENTE_CEP "cep_106",
       V.EMITENTE_UF "uf_107",
       V.EMITENTE_FONE "fone_110",
       CASE WHEN V.GER = 4 THEN V.REGIME_TRIBUTARIO END "CRT_1573",
       V.REMETENTE_CNPJ "cnpj_112",
       V.REMETENTE_CPF "cpf_113",
       V.REMETENTE_IE "ie_114",
       CASE WHEN V.HOMOLOGACAO = 1 AND V.REMETENTE_ID_ENTIDADE IS NOT NULL THEN :SEM_VALOR
            ELSE V.REMETENTE_NOME END "xNome_115",
       V.REMETENTE_FANTASIA "xFant_116",
       V.REMETENTE_FONE "fone_117",
       V.REMETENTE_ENDERECO "xLgr_119",
       V.REMETENTE_NUMERO "nro_120",
       V.REMETENTE_COMPLEMENTO "xCpl_121",
       V.REMETENTE_BAIRRO "xBairro_122",
       V.REMETENTE_CIDADE_COD_IBGE "cMun_123",
       V.REMETENTE_CIDADE "xMun_124",
       V.REMETENTE_CEP "cep_125",
       V.REMETENTE_UF "uf_126",
       V.REMETENTE_PAIS_CODIGO "cPais_127",
       V.REMETENTE_PAIS "xPais_128",
       V.REMETENTE_EMAIL "email_604",
       V.EXPEDIDOR_CNPJ "cnpj_165",
       V.EXPEDIDOR_CPF "cpf_166",
       V.EXPEDIDOR_IE "ie_167",
       CASE WHEN V.EXPEDIDOR_CNPJ IS NULL AND V.EXPEDIDOR_CPF IS NULL THEN NULL
            WHEN V.HOMOLOGACAO = 1 THEN :SEM_VALOR ELSE V.EXPEDIDOR_NOME END "xNome_168",
       V.EXPEDIDOR_FONE "fone_169",
       V.EXPEDIDOR_ENDERECO "xLgr_171",
       V.EXPEDIDOR_NUMERO "nro_172",
       V.EXPEDIDOR_COMPLEMENTO "xCpl_173",
       V.EXPEDIDOR_BAIRRO "xBairro_174",
       V.EXPEDIDOR_CIDADE_COD_IBGE "cMun_175",
       V.EXPEDIDOR_CIDADE "xMun_176",
       V.EXPEDIDOR_CEP "CEP_177",
       V.EXPEDIDOR_UF "UF_178",
       V.EXPEDIDOR_PAIS_CODIGO "cpais_179",
       V.EXPEDIDOR_PAIS "xPais_180",
       V.RECEBEDOR_CNPJ "cnpj_182",
       V.RECEBEDOR_CPF "cpf_183",
       V.RECEBEDOR_IE "ie_184",
       CASE WHEN V.RECEBEDOR_CNPJ IS NULL AND V.RECEBEDOR_CPF IS NULL THEN NULL
            WHEN V.HOMOLOGACAO = 1 THEN :SEM_VALOR ELSE V.RECEBEDOR_NOME END "xNome_185",
       V.RECEBEDOR_FONE "fone_186",
       V.RECEBEDOR_ENDERECO "xLgr_188",
       V.RECEBEDOR_NUMERO "nro_189",
       V.RECEBEDOR_COMPLEMENTO "xCpl_190",
       V.RECEBEDOR_BAIRRO "xBairro_191",
       V.RECEBEDOR_CIDADE_COD_IBGE "cMun_192",
       V.RECEBEDOR_CIDADE "xMun_193",
       V.RECEBEDOR_CEP "CEP_194",
       V.RECEBEDOR_UF "UF_195",
       V.RECEBEDOR_PAIS_CODIGO "cpais_196",
       V.RECEBEDOR_PAIS "xPais_197",
       V.DESTINATARIO_CNPJ "cnpj_199",
       V.DESTINATARIO_CPF "cpf_200",
       V.DESTINATARIO_INSCRI_ESTADUAL "ie_201",
       CASE WHEN V.HOMOLOGACAO = 1 AND V.DESTINATARIO_ID_ENTIDADE IS NOT NULL THEN :SEM_VALOR
            ELSE V.DESTINATARIO_NOME END "xNome_202",
       V.DESTINATARIO_FONE "fone_203",
       V.DESTINATARIO_ISUF "isuf_204",
       V.DESTINATARIO_ENDERECO "xLgr_206",
       V.DESTINATARIO_NUMERO "nro_207",
       V.DESTINATARIO_COMPLEMENTO "xCpl_208",
       V.DESTINATARIO_BAIRRO "xBairro_209",
       V.DESTINATARIO_CIDADE_COD_IBGE "cMun_210",
       V.DESTINATARIO_CIDADE "xMun_211",
       V.DESTINATARIO_CEP "cep_212",
       V.DESTINATARIO_UF "uf_213",
       V.DESTINATARIO_PAIS_CODIGO "cPais_214",
       V.DESTINATARIO_PAIS "xPais_215",
       V.DESTINATARIO_EMAIL "email_608",
       CASE WHEN V.RETIRADA_2 = 1 THEN V.RETIRADA_CNPJ END "cnpj_217",
       CASE WHEN V.RETIRADA_2 = 1 THEN V.RETIRADA_NOME END "xNome_219",
       CASE WHEN V.RETIRADA_2 = 1 THEN V.RETIRADA_ENDERECO END "xLgr_220",
       CASE WHEN V.RETIRADA_2 = 1 THEN V.RETIRADA_NUMERO END "nro_221",
       CASE WHEN V.RETIRADA_2 = 1 THEN V.RETIRADA_BAIRRO END "xBairro_223",
       CASE WHEN V.RETIRADA_2 = 1 THEN V.RETIRADA_CIDADE_COD_IBGE END "cMun_224",
       CASE WHEN V.RETIRADA_2 = 1 THEN V.RETIRADA_CIDADE END "xMun_225",
       CASE WHEN V.RETIRADA_2 = 1 THEN V.RETIRADA_UF END "uf_226",
       TO_CHAR(V.VALOR_PRESTACAO_SERVICO_TOTAL, 'FM999999999990.00') "vTPrest_228",
       TO_CHAR(V.VALOR_PRESTACAO_SERV_RECEBER, 'FM999999999990.00') "vRec_229",
       CASE WHEN V.ICMS_NORMAL = 1 AND V.ICMS_CST = '00' THEN V.ICMS_CST END "cst_609",
       CASE WHEN V.ICMS_NORMAL = 1 AND V.ICMS_CST = '00'
            THEN TO_CHAR(V.ICMS_BASE_CALCULO, 'FM999999999990.00') END "vBC_610",
       CASE WHEN V.ICMS_NORMAL = 1 AND V.ICMS_CST = '00'
            THEN TO_CHAR(V.ICMS_ALIQUOTA, 'FM990.00') END "pICMS_611",
       CASE WHEN V.ICMS_NORMAL = 1 AND V.ICMS_CST = '00'
            THEN TO_CHAR(V.ICMS_VALOR, 'FM999999999990.00') END "vICMS_612",
       CASE WHEN V.ICMS_NORMAL = 1 AND V.ICMS_CST = '20' THEN V.ICMS_CST END "cst_613",
       CASE WHEN V.ICMS_NORMAL = 1 AND V.ICMS_CST = '20'
            THEN TO_CHAR(V.ICMS_ALIQUOTA_REDUCAO, 'FM990.00') END "pRedBC_614",
       CASE WHEN V.ICMS_NORMAL = 1 AND V.ICMS_CST = '20'
            THEN TO_CHAR(V.ICMS_BASE_CALCULO, 'FM999999999990.00') END "vBC_615",
       CASE WHEN V.ICMS_NORMAL = 1 AND V.ICMS_CST = '20'
            THEN TO_CHAR(V.ICMS_ALIQUOTA, 'FM990.00') END "pICMS_616",
       CASE WHEN V.ICMS_NORMAL = 1 AND V.ICMS_CST = '20'
            THEN TO_CHAR(V.ICMS_VALOR, 'FM999999999990.00') END "vICMS_617",
       CASE WHEN V.ICMS_NORMAL = 1 AND V.ICMS_CST IN ('40', '41', '51') THEN V.ICMS_CST END
         "cst_618",
       CASE WHEN V.ICMS_NORMAL = 1 AND V.ICMS_CST = '60' THEN V.ICMS_CST END "cst_619",
       CASE WHEN V.ICMS_NORMAL = 1 AND V.ICMS_CST = '60'
            THEN TO_CHAR(V.ICMS_BASE_CALCULO, 'FM999999999990.00') END "vBCSTRet_620",
       CASE WHEN V.ICMS_NORMAL = 1 AND V.ICMS_CST = '60'
            THEN TO_CHAR(V.ICMS_VALOR, 'FM999999999990.00') END "vICMSSTRet_621",
       CASE WHEN V.ICMS_NORMAL = 1 AND V.ICMS_CST = '60'
            THEN TO_CHAR(V.ICMS_ALIQUOTA, 'FM990.00') END "pICMSSTRet_622",
       CASE WHEN V.ICMS_90_UF = 1 THEN V.ICMS_CST END "cst_624",
       CASE WHEN V.ICMS_90_UF = 1 THEN TO_CHAR(V.ICMS_ALIQUOTA_REDUCAO, 'FM990.00') END
         "pRedBC_625",
       CASE WHEN V.ICMS_90_UF = 1 THEN TO_CHAR(V.ICMS_BASE_CALCULO, 'FM999999999990.00') END
         "vBC_626",
       CASE WHEN V.ICMS_90_UF = 1 THEN TO_CHAR(V.ICMS_ALIQUOTA, 'FM990.00') END "pICMS_627",
       CASE WHEN V.ICMS_90_UF = 1 THEN TO_CHAR(V.ICMS_VALOR, 'FM999999999990.00') END
         "vICMS_628",
       CASE WHEN V.ICMS_90_OUTRA_UF = 1 THEN V.ICMS_CST END "cst_630",
       CASE WHEN V.ICMS_90_OUTRA_UF = 1 THEN TO_CHAR(V.ICMS_ALIQUOTA_REDUCAO, 'FM990.00') END
         "pRedBCOutraUF_631",
       CASE WHEN V.ICMS_90_OUTRA_UF = 1
            THEN TO_CHAR(V.ICMS_BASE_CALCULO, 'FM999999999990.00') END "vBCOutraUF_632",
       CASE WHEN V.ICMS_90_OUTRA_UF = 1 THEN TO_CHAR(V.ICMS_ALIQUOTA, 'FM990.00') END
         "pICMSOutraUF_633",
       CASE WHEN V.ICMS_90_OUTRA_UF = 1 THEN TO_CHAR(V.ICMS_VALOR, 'FM999999999990.00') END
         "vICMSOutraUF_634",
       CASE WHEN V.ICMS_SIMPLES_NACIONAL = 1 THEN 1 END "indSN_635",
       V.OBSERVACOES_FISCO "infAdFisco_267",
       CASE WHEN V.TIPO_CTE IN (0, 3)
            THEN TO_CHAR(V.VALOR_TOTAL_CARGA, 'FM999999999990.00') END "vCarga_671",
       CASE WHEN V.TIPO_CTE IN (0, 3) THEN V.PRODUTO_PREDOMINANTE END "proPred_271",
       CASE WHEN V.TIPO_CTE IN (0, 3) THEN V.VERSAO_MODAL END "versaoModal_636",
       CASE WHEN V.TIPO_CTE IN (0, 3) THEN V.NUMERO_DOCUMENTO END "nfat_637",
       CASE WHEN V.TIPO_CTE IN (0, 3)
            THEN TO_CHAR(V.VALOR_PRESTACAO_SERVICO_TOTAL, 'FM999999999990.00') END "vOrig_638",
       CASE WHEN V.TIPO_CTE IN (0, 3) THEN '0.00' END "vDesc_639",
       CASE WHEN V.TIPO_CTE IN (0, 3)
            THEN TO_CHAR(V.VALOR_PRESTACAO_SERVICO_TOTAL, 'FM999999999990.00') END "vLiq_640",
       CASE WHEN V.TIPO_CTE = 3 THEN V.CTESUB_CH_ACESSO_CTE_ORIGINAL END "chcte_452",
       CASE WHEN V.GER = 4 AND V.TIPO_CTE = 3 AND V.TOMADOR_ALTERADO = 1 THEN 1 END
         "indAlteraToma_1412",
       CASE WHEN V.SUB_TOMADOR_ICMS = 1 AND V.CTESUB_CHV_NFE_EMITIDO_TOMADOR = 1
            THEN V.CTESUB_CH_ACESSO_NFE END "refNFe_454",
       CASE WHEN V.GER IN (2, 3) AND V.SUB_TOMADOR_ICMS = 1 AND V.CTESUB_CHV_CTE_EMITIDO_TOMADOR = 1
            THEN V.CTESUB_CH_ACESSO_CTE END "refCTe_463",
       CASE WHEN V.SUB_DOCUMENTO_TOMADOR = 1 THEN V.CTESUB_CNPJ END "cnpj_456",
       CASE WHEN V.SUB_DOCUMENTO_TOMADOR = 1 THEN LPAD(V.CTESUB_MODELO_DOCUMENTO, 2, '0') END
         "mod_457",
       CASE WHEN V.SUB_DOCUMENTO_TOMADOR = 1 THEN V.CTESUB_SERIE END "serie_458",
       CASE WHEN V.SUB_DOCUMENTO_TOMADOR = 1 THEN V.CTESUB_NUMERO_DOCUMENTO END "nro_460",
       CASE WHEN V.SUB_DOCUMENTO_TOMADOR = 1
            THEN TO_CHAR(V.CTESUB_VALOR_DOCUMENTO, 'FM999999999990.00') END "valor_461",
       CASE WHEN V.SUB_DOCUMENTO_TOMADOR = 1 THEN TO_CHAR(V.CTESUB_DATA_EMISSAO, 'YYYY-MM-DD') END
         "dEmi_462",
       CASE WHEN V.GER = 2 AND V.TIPO_CTE = 3 AND V.CTESUB_TOMADOR_ICMS = 0
            THEN V.CTESUB_CH_ACESSO_ANULACAO END "refCTeAnu_465",
       CASE WHEN V.GER IN (2, 3) AND V.TIPO_CTE = 2 THEN V.CTEANU_CH_ACESSO_ANULADA END
         "chCTe_509",
       CASE WHEN V.GER IN (2, 3) AND V.TIPO_CTE = 2
            THEN TO_CHAR(V.CTEANU_DATA_DECLARA_NAO_ICMS, 'YYYY-MM-DD') END "dEmi_510",
       CASE WHEN V.TIPO_CTE IN (0, 3) THEN V.MRODO_RNTRC END "rntrc_305",
       CASE WHEN V.GER = 2 AND V.TIPO_CTE IN (0, 3)
            THEN TO_CHAR(V.MRODO_DATA_PREVISAO_ENTREGA, 'YYYY-MM-DD') END "dPrev_306",
       CASE WHEN V.GER = 2 AND V.TIPO_CTE IN (0, 3) THEN V.MRODO_LOTACAO END "lota_307",
       CASE WHEN V.GER = 2 THEN V.REGISTRO_CIOT END "CIOT_1001",
       V.MRODO_MOTORISTA_NOME "xNome_354",
       V.MRODO_CPF "cpf_355",
       CASE WHEN V.GER = 2 THEN V.CHAVE_ACESSO_COMPLEMENTO END "chave_467",
       CASE WHEN V.DIFA = 1 THEN TO_CHAR(V.DIFA_BASE_CALC_UF_DESTINO, 'FM999999999990.00') END
         "vBCUFFim_676",
       CASE WHEN V.DIFA = 1 THEN TO_CHAR(V.DIFA_ALIQUOTA_UF_DESTINO, 'FM990.00') END
         "pICMSUFFim_677",
       CASE WHEN V.DIFA = 1 THEN TO_CHAR(V.DIFA_ALIQUOTA_INTERESTADUAL, 'FM990.00') END
         "pICMSInter_678",
       CASE WHEN V.DIFA = 1 THEN TO_CHAR(V.DIFA_PERCENTUAL_PARTILHA, 'FM990.00') END
         "pICMSInterPart_679",
       CASE WHEN V.DIFA = 1 THEN TO_CHAR(V.DIFA_VALOR_ICMS_UF_DESTINO, 'FM999999999990.00') END
         "vICMSUFFim_680",
       CASE WHEN V.DIFA = 1 THEN TO_CHAR(V.DIFA_VALOR_ICMS_UF_INICIO, 'FM999999999990.00') END
         "vICMSUFIni_681",
       CASE WHEN V.DIFA = 1 THEN TO_CHAR(V.DIFA_PERCENTUAL_COMBATE_POBRE, 'FM990.00') END
         "pFCPUFFim_682",
       CASE WHEN V.DIFA = 1 THEN TO_CHAR(V.DIFA_VALOR_COMBATE_POBREZA, 'FM999999999990.00') END
         "vFCPUFFim_683",
       V.CNPJ_RESP_TECNICO "CNPJ_471",
       V.NOME_RESP_TECNICO "xContato_472",
       V.EMAIL_RESP_TECNICO "email_473",
       V.FONE_RESP_TECNICO "fone_474",
       CASE WHEN V.ENVIA_HASH = 1 THEN V.ID_CSRT_RESP_TECNICO END "idCSRT_475",
       CASE WHEN V.ENVIA_HASH = 1 THEN :HASHCSRT END "hashCSRT_476",
       V.ID_CTE
  FROM (SELECT X.*,
               CASE WHEN X.VERSAO_MODAL = '4.00' THEN 4 WHEN X.VERSAO_MODAL = '3.00' THEN 3
                    ELSE 2 END GER,
               CASE WHEN X.TIPO_AMBIENTE <> 1 THEN 1 ELSE 0 END HOMOLOGACAO,
               CASE X.TOMADOR_PAPEL WHEN 0 THEN X.REM_NAOCONTRIBUINTE_ICMS
                                    WHEN 1 THEN X.EXP_NAOCONTRIBUINTE_ICMS
                                    WHEN 2 THEN X.REC_NAOCONTRIBUINTE_ICMS
                                    WHEN 3 THEN X.DEST_NAOCONTRIBUINTE_ICMS
                                    WHEN 4 THEN X.TOM_NAOCONTRIBUINTE_ICMS END
                 TOMA_NAOCONTRIBUINTE,
               CASE X.TOMADOR_PAPEL WHEN 0 THEN X.REMETENTE_IE
                                    WHEN 1 THEN X.EXPEDIDOR_IE
                                    WHEN 2 THEN X.RECEBEDOR_IE
                                    WHEN 3 THEN X.DESTINATARIO_INSCRI_ESTADUAL
                                    WHEN 4 THEN X.TOMADOR_IE END TOMA_IE,
               CASE WHEN NVL(X.ICMS_SIMPLES_NACIONAL, 0) <> 1 THEN 1 ELSE 0 END ICMS_NORMAL,
               CASE WHEN NVL(X.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND X.ICMS_CST = '90'
                     AND X.CIDADE_INI_UF = X.EMITENTE_UF THEN 1 ELSE 0 END ICMS_90_UF,
               CASE WHEN NVL(X.ICMS_SIMPLES_NACIONAL, 0) <> 1 AND X.ICMS_CST = '90'
                     AND NVL(X.CIDADE_INI_UF, ' ') <> NVL(X.EMITENTE_UF, ' ') THEN 1 ELSE 0 END
                 ICMS_90_OUTRA_UF,
               CASE WHEN NVL(X.DIFA_ALIQUOTA_UF_DESTINO, 0) > 0 THEN 1 ELSE 0 END DIFA,
               CASE WHEN X.TIPO_CTE = 3 AND X.CTESUB_TOMADOR_ICMS = 1 THEN 1 ELSE 0 END
                 SUB_TOMADOR_ICMS,
               CASE WHEN X.TIPO_CTE = 3 AND X.CTESUB_TOMADOR_ICMS = 1
                     AND X.CTESUB_INF_NFE_CTE_TOMADOR = 1 THEN 1 ELSE 0 END SUB_DOCUMENTO_TOMADOR,
               CASE WHEN NVL(X.VERSAO_MODAL, ' ') NOT IN ('3.00', '4.00') AND X.RETIRADA_DIFERENTE = 1
                    THEN 1 ELSE 0 END RETIRADA_2,
               VORTA.SO_NUMERO(NVL(R.CNPJ_CPF, R.CPF_CNPJ)) RETIRADA_CNPJ, R.NOME RETIRADA_NOME,
               R.ENDERECO RETIRADA_ENDERECO, R.NUMERO RETIRADA_NUMERO, R.BAIRRO RETIRADA_BAIRRO,
               R.CODIGO_MUNICIPIO RETIRADA_CIDADE_COD_IBGE, R.CIDADE RETIRADA_CIDADE,
               R.UF RETIRADA_UF,
               CASE WHEN EXISTS (SELECT 1 FROM VORTA_FIS.CTE S
                                  WHERE S.ID_CTE = X.ID_CTE_SUBSTITUIDO
                                    AND (NVL(S.TOMADOR_PAPEL, 0) <> NVL(X.TOMADOR_PAPEL, 0)
                                         OR NVL(S.TOMADOR_ID_ENTIDADE, 0)
                                            <> NVL(X.TOMADOR_ID_ENTIDADE, 0)))
                    THEN 1 ELSE 0 END TOMADOR_ALTERADO,
               NVL(P.ENVIA_HASH_RESP_TECNICO, 0) ENVIA_HASH, P.ID_CSRT_RESP_TECNICO,
               P.CNPJ_RESP_TECNICO, P.NOME_RESP_TECNICO, P.EMAIL_RESP_TECNICO,
               P.FONE_RESP_TECNICO
          FROM VORTA_FIS.V_CTE X
          LEFT JOIN VORTA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = X.CODIGO_EMPRESA
          LEFT JOIN VORTA_VEN.ENTIDADE R ON R.ID_ENTIDADE = X.ID_RETIRADA
         WHERE X.ID_CTE = :ID_CTE) V
)sql";

// The company of the CT-e, for its parameters.
const char* const kEmpresaCTe = R"sql(
SELECT C.CODIGO_EMPRESA, C.CHAVE_ACESSO FROM VORTA_FIS.CTE C WHERE C.ID_CTE = :ID_CTE
)sql";

// Printed notes (models 1 and 4) carry their figures; NF-e only their key.
// In the 2.00 generation a printed note also names the pickup place when it
// is not the sender.
const char* const kCTeDocumentosNF = R"sql(
SELECT CASE WHEN D.MODELO IN ('1', '01', '4', '04') THEN LPAD(D.MODELO, 2, '0') END "mod_605",
       CASE WHEN D.MODELO IN ('55') THEN D.NFE_CHAVE_ACESSO END "chave_156",
       CASE WHEN D.MODELO IN ('55') THEN D.NFE_PIN END "pin_157",
       CASE WHEN D.MODELO <> '55' THEN D.SERIE END "serie_132",
       CASE WHEN D.MODELO <> '55' THEN D.NUMERO_DOCUMENTO END "nDoc_133",
       CASE WHEN D.MODELO <> '55' THEN TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') END "dEmi_134",
       CASE WHEN D.MODELO <> '55'
            THEN TO_CHAR(NVL(D.VALOR_BASE_ICMS, 0), 'FM999999999990.00') END "vBC_135",
       CASE WHEN D.MODELO <> '55'
            THEN TO_CHAR(NVL(D.VALOR_ICMS, 0), 'FM999999999990.00') END "vICMS_136",
       CASE WHEN D.MODELO <> '55'
            THEN TO_CHAR(NVL(D.VALOR_BASE_ICMS_ST, 0), 'FM999999999990.00') END "vBCST_137",
       CASE WHEN D.MODELO <> '55'
            THEN TO_CHAR(NVL(D.VALOR_ICMS_ST, 0), 'FM999999999990.00') END "vST_138",
       CASE WHEN D.MODELO <> '55'
            THEN TO_CHAR(NVL(D.VALOR_PRODUTOS, 0), 'FM999999999990.00') END "vProd_139",
       CASE WHEN D.MODELO <> '55'
            THEN TO_CHAR(NVL(D.VALOR_DOCUMENTO, 0), 'FM999999999990.00') END "vNF_140",
       CASE WHEN D.MODELO <> '55' THEN D.CFOP END "nCFOP_141",
       CASE WHEN D.MODELO <> '55' AND C.RETIRADA = 1
            THEN VORTA.SO_NUMERO(NVL(R.CNPJ_CPF, R.CPF_CNPJ)) END "cnpj_145",
       CASE WHEN D.MODELO <> '55' AND C.RETIRADA = 1 THEN R.NOME END "xNome_147",
       CASE WHEN D.MODELO <> '55' AND C.RETIRADA = 1 THEN R.ENDERECO END "xLgr_148",
       CASE WHEN D.MODELO <> '55' AND C.RETIRADA = 1 THEN R.NUMERO END "nro_149",
       CASE WHEN D.MODELO <> '55' AND C.RETIRADA = 1 THEN R.BAIRRO END "xBairro_151",
       CASE WHEN D.MODELO <> '55' AND C.RETIRADA = 1 THEN R.CODIGO_MUNICIPIO END "cMun_152",
       CASE WHEN D.MODELO <> '55' AND C.RETIRADA = 1 THEN R.CIDADE END "xMun_153",
       CASE WHEN D.MODELO <> '55' AND C.RETIRADA = 1 THEN R.UF END "uf_154",
       D.ID_CTE_DOCUMENTO
  FROM VORTA_FIS.CTE_DOCUMENTO D
  JOIN (SELECT K.*,
               CASE WHEN NVL(K.VERSAO_MODAL, ' ') NOT IN ('3.00', '4.00')
                     AND K.RETIRADA_DIFERENTE = 1 THEN 1 ELSE 0 END RETIRADA
          FROM VORTA_FIS.CTE K) C ON C.ID_CTE = D.ID_CTE
  LEFT JOIN VORTA_VEN.ENTIDADE R ON R.ID_ENTIDADE = C.ID_RETIRADA
 WHERE D.ID_CTE = :ID_CTE
   AND D.MODELO IN ('55', '1', '01', '4', '04')
   AND NVL(C.TIPO_CTE, 0) NOT IN (1, 2)
   AND NVL(C.TIPO_SERVICO, 0) NOT IN (3, 4)
 ORDER BY D.ID_CTE_DOCUMENTO
)sql";

// Documents that are neither printed notes nor NF-e. LPAD makes model '0' and '00' both come out
// as "00", and only '99' gets the fixed description. The type filter differs from the one for
// notes: a CT-e of type 2 still lists its documents here but lists no notes. A null value stays
// null, whereas the notes query turns it into "0.00".
const char* const kCTeDocumentosOutros = R"sql(
SELECT LPAD(D.MODELO, 2, '0') "tpDoc_159",
       CASE WHEN D.MODELO = '99' THEN 'Outros' END "descOutros_160",
       D.NUMERO_DOCUMENTO "nDoc_161",
       TO_CHAR(D.DATA_EMISSAO, 'YYYY-MM-DD') "dEmi_162",
       TO_CHAR(D.VALOR_DOCUMENTO, 'FM999999999990.00') "vDocFisc_163",
       TO_CHAR(D.DATA_PREVISAO_ENTREGA, 'YYYY-MM-DD') "dPrev_801",
       D.ID_CTE_DOCUMENTO
  FROM VORTA_FIS.CTE_DOCUMENTO D, VORTA_FIS.CTE C
 WHERE C.ID_CTE = D.ID_CTE
   AND D.ID_CTE = :ID_CTE
   AND D.MODELO IN ('0', '00', '10', '99')
   AND NVL(C.TIPO_CTE, 0) <> 1
   AND NVL(C.TIPO_SERVICO, 0) NOT IN (3, 4)
 ORDER BY D.ID_CTE_DOCUMENTO
)sql";

// The price components of the service. The joins are inner, so a component without its transport
// component or material row drops out. Names are cut to 15 characters. The amount mask keeps two
// decimals and a leading zero, so 0.5 becomes "0.50" and 1234.5 becomes "1234.50"; its literal
// point does not follow the session's decimal separator.
const char* const kCTeComponentes = R"sql(
SELECT SUBSTR(M.NOME, 1, 15) "xNome_231",
       TO_CHAR(S.VALOR, 'FM999999999990.00') "vComp_232",
       S.ID_CTE_SERVICO_COMPONENTE
  FROM VORTA_FIS.CTE_SERVICO_COMPONENTE S, VORTA_FIS.CTE_COMPONENTE_TRANSPORTE T,
       VORTA_MAT.MATERIAL M, VORTA_FIS.CTE C
 WHERE T.ID_CTE_COMPONENTE_TRANSPORTE = S.ID_CTE_COMPONENTE_TRANSPORTE
   AND M.CODIGO_MATERIAL = T.CODIGO_MATERIAL
   AND C.ID_CTE = S.ID_CTE
   AND S.ID_CTE = :ID_CTE
   AND NVL(C.TIPO_CTE, 0) <> 1
 ORDER BY S.ID_CTE_SERVICO_COMPONENTE
)sql";

// Cargo quantities, written with four decimals: 12.5 becomes "12.5000". The measure type
// configured for the unit wins over the one on the cargo row; the outer join keeps cargo whose
// unit has no configured type, and NVL then falls back to the row's own.
const char* const kCTeCarga = R"sql(
SELECT G.CODIGO_UNIDADE_MEDIDA "cUnid_274",
       NVL(TM.TIPO_MEDIDA, G.TIPO_MEDIDA) "tpMed_275",
       TO_CHAR(G.QUANTIDADE, 'FM999999999990.0000') "qCarga_276",
       G.ID_CTE_CARGA
  FROM VORTA_FIS.CTE_CARGA G, VORTA_FIS.V_CTE_TIPO_MEDIDA TM, VORTA_FIS.CTE C
 WHERE TM.CODIGO_UNIDADE_MEDIDA (+) = G.CODIGO_UNIDADE_MEDIDA
   AND C.ID_CTE = G.ID_CTE
   AND G.ID_CTE = :ID_CTE
   AND NVL(C.TIPO_CTE, 0) IN (0, 3)
 ORDER BY G.ID_CTE_CARGA
)sql";

// Insurance rows for CT-e types 0 and 3. The endorsement number goes out for type 0 only, and a
// cargo value of zero or null yields null rather than "0.00". montarCTe runs this query for
// generation 2 alone.
const char* const kCTeSeguro = R"sql(
SELECT S.RESPONSAVEL_SEGURO "respSeg_299",
       S.NOME_SEGURADORA "xSeg_300",
       S.NUMERO_APOLICE "nApol_301",
       CASE WHEN NVL(C.TIPO_CTE, 0) = 0 THEN S.NUMERO_AVERBACAO END "nAver_302",
       CASE WHEN NVL(S.VALOR_CARGA, 0) <> 0 THEN TO_CHAR(S.VALOR_CARGA, 'FM999999999990.00') END
         "vCarga_675",
       S.ID_CTE_SEGURO
  FROM VORTA_FIS.CTE_SEGURO S, VORTA_FIS.CTE C
 WHERE C.ID_CTE = S.ID_CTE
   AND S.ID_CTE = :ID_CTE
   AND NVL(C.TIPO_CTE, 0) IN (0, 3)
 ORDER BY S.ID_CTE_SEGURO
)sql";

// The previous documents' keys: the trip order's when the CT-e was made
// from one, else its own; none for the services that carry no goods of
// someone else's (3 and 4).
const char* const kCTeChavesAnteriores = R"sql(
SELECT K.CHAVE_ACESSO "chCTe_1410", K.ORDEM
  FROM (SELECT VD.CHAVE_ACESSO, VD.ID_VIAGEM_PEDIDO_DOCANTERIOR ORDEM
          FROM VORTA_FIS.VIAGEM_PEDIDO_DOCANTERIOR VD, VORTA_FIS.CTE C
         WHERE VD.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO
           AND C.ID_CTE = :ID_CTE
        UNION ALL
        SELECT CD.CHAVE_ACESSO, CD.ID_CTE_DOCANTERIOR
          FROM VORTA_FIS.CTE_DOCANTERIOR CD, VORTA_FIS.CTE C
         WHERE CD.ID_CTE = C.ID_CTE
           AND C.ID_CTE_VIAGEM_PEDIDO IS NULL
           AND C.ID_CTE = :ID_CTE) K, VORTA_FIS.CTE C2
 WHERE C2.ID_CTE = :ID_CTE
   AND NVL(C2.TIPO_SERVICO, 0) NOT IN (3, 4)
   AND K.CHAVE_ACESSO IS NOT NULL
 ORDER BY K.ORDEM
)sql";

// Who issued the previous documents: the party the trip order (or, without
// one, the CT-e) names by role; an unknown role gives only the CNPJ inside
// the key; no role, the entity whose CNPJ is inside the key.
const char* const kCTeEmissorAnterior = R"sql(
SELECT DISTINCT
       CASE WHEN R.PAPEL BETWEEN 0 AND 4 THEN
              CASE R.PAPEL WHEN 0 THEN V.REMETENTE_CNPJ WHEN 1 THEN V.EXPEDIDOR_CNPJ
                           WHEN 2 THEN V.RECEBEDOR_CNPJ WHEN 3 THEN V.DESTINATARIO_CNPJ
                           ELSE V.TOMADOR_CNPJ END
            WHEN R.PAPEL IS NULL THEN VORTA.SO_NUMERO(EN.CPF_CNPJ)
            ELSE SUBSTR(R.CHAVE, 7, 14) END "CNPJ_284",
       CASE R.PAPEL WHEN 0 THEN V.REMETENTE_IE WHEN 1 THEN V.EXPEDIDOR_IE
                    WHEN 2 THEN V.RECEBEDOR_IE WHEN 3 THEN V.DESTINATARIO_INSCRI_ESTADUAL
                    WHEN 4 THEN V.TOMADOR_IE
                    ELSE CASE WHEN R.PAPEL IS NULL THEN EN.RG_INSCRICAO END END "IE_286",
       CASE R.PAPEL WHEN 0 THEN V.REMETENTE_UF WHEN 1 THEN V.EXPEDIDOR_UF
                    WHEN 2 THEN V.RECEBEDOR_UF WHEN 3 THEN V.DESTINATARIO_UF
                    WHEN 4 THEN V.TOMADOR_UF
                    ELSE CASE WHEN R.PAPEL IS NULL THEN EN.UF END END "UF_287",
       CASE R.PAPEL WHEN 0 THEN V.REMETENTE_NOME WHEN 1 THEN V.EXPEDIDOR_NOME
                    WHEN 2 THEN V.RECEBEDOR_NOME WHEN 3 THEN V.DESTINATARIO_NOME
                    WHEN 4 THEN V.TOMADOR_NOME
                    ELSE CASE WHEN R.PAPEL IS NULL THEN EN.NOME END END "xNome_288",
       V.ID_CTE
  FROM (SELECT C.ID_CTE, VP.EMISSOR_DOC_ANTERIOR_PAPEL PAPEL, VD.CHAVE_ACESSO CHAVE
          FROM VORTA_FIS.CTE C, VORTA_FIS.CTE_VIAGEM_PEDIDO VP,
               VORTA_FIS.VIAGEM_PEDIDO_DOCANTERIOR VD
         WHERE VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO
           AND VD.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO
           AND C.ID_CTE = :ID_CTE
        UNION ALL
        SELECT C.ID_CTE, C.EMISSOR_DOC_ANTERIOR_PAPEL, CD.CHAVE_ACESSO
          FROM VORTA_FIS.CTE C, VORTA_FIS.CTE_DOCANTERIOR CD
         WHERE CD.ID_CTE = C.ID_CTE
           AND C.ID_CTE_VIAGEM_PEDIDO IS NULL
           AND C.ID_CTE = :ID_CTE) R
  JOIN VORTA_FIS.V_CTE V ON V.ID_CTE = R.ID_CTE
  LEFT JOIN VORTA_VEN.ENTIDADE EN
    ON R.PAPEL IS NULL AND VORTA.SO_NUMERO(EN.CPF_CNPJ) = SUBSTR(R.CHAVE, 7, 14)
 WHERE NVL(V.TIPO_SERVICO, 0) NOT IN (3, 4)
)sql";

// Keys for service type 4, one of the two types that kCTeChavesAnteriores leaves out, so the same
// stored key never goes out in both groups. Here the CT-e's own rows are read even when it was
// made from a trip order.
const char* const kCTeMultimodal = R"sql(
SELECT CD.CHAVE_ACESSO "ChCTeMultimodal_1415", CD.ID_CTE_DOCANTERIOR
  FROM VORTA_FIS.CTE_DOCANTERIOR CD, VORTA_FIS.CTE C
 WHERE C.ID_CTE = CD.ID_CTE
   AND CD.ID_CTE = :ID_CTE
   AND NVL(C.TIPO_SERVICO, 0) = 4
 ORDER BY CD.ID_CTE_DOCANTERIOR
)sql";

// The complemented CT-e: one row per complement, and from layout 4 on the
// CT-e's own complemented key as an extra row without components.
const char* const kCTeComplementos = R"sql(
SELECT K."chave_467", K."chCTE_1414", K.ID_CTE_COMPLEMENTO
  FROM (SELECT CC.CHAVE_ACESSO_COMPLEMENTO "chave_467", NULL "chCTE_1414",
               CC.ID_CTE_COMPLEMENTO, 0 ORDEM
          FROM VORTA_FIS.CTE_COMPLEMENTO CC, VORTA_FIS.CTE C
         WHERE C.ID_CTE = CC.ID_CTE
           AND NVL(C.TIPO_CTE, 0) = 1
           AND CC.ID_CTE = :ID_CTE
        UNION
        SELECT NULL, C.CHAVE_ACESSO_COMPLEMENTO, 0, 1
          FROM VORTA_FIS.CTE C
         WHERE C.ID_CTE = :ID_CTE
           AND NVL(C.TIPO_CTE, 0) = 1
           AND SUBSTR(C.VERSAO_MODAL, 1, 1) BETWEEN '4' AND '9'
           AND C.CHAVE_ACESSO_COMPLEMENTO IS NOT NULL) K
 ORDER BY K.ORDEM, K.ID_CTE_COMPLEMENTO
)sql";

// Components of one complement, bound by the complement's key and not by the CT-e's, which is why
// montarComplementos runs it once per complement. Unlike kCTeComponentes, the material is
// outer-joined, so an unknown material still yields its amount with a null name, and the name is
// not cut.
const char* const kCTeComplementoComponentes = R"sql(
SELECT M.NOME "xNome_471",
       TO_CHAR(CC.VALOR, 'FM999999999990.00') "vComp_472",
       CC.ID_CTE_COMPLEMENTO_COMPONENTE
  FROM VORTA_FIS.CTE_COMPLEMENTO_COMPONENTE CC, VORTA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL (+) = CC.CODIGO_MATERIAL
   AND CC.ID_CTE_COMPLEMENTO = :ID_CTE_COMPLEMENTO
 ORDER BY CC.ID_CTE_COMPLEMENTO_COMPONENTE
)sql";

// Toll vouchers of CT-e types 0 and 3. Both CNPJs pass through SO_NUMERO before they are written,
// while the receipt number goes out as stored. montarCTe asks for these in generation 2 only.
const char* const kCTeValePedagio = R"sql(
SELECT VORTA.SO_NUMERO(VP.CNPJ_FORNECEDOR) "CNPJForn_1002",
       VP.NUMERO_COMPROVANTE "nCompra_1003",
       VORTA.SO_NUMERO(VP.CNPJ_RESPONSAVEL) "CNPJPg_1004",
       VP.ID_CTE_VALE_PEDAGIO
  FROM VORTA_FIS.CTE_VALE_PEDAGIO VP, VORTA_FIS.CTE C
 WHERE C.ID_CTE = VP.ID_CTE
   AND VP.ID_CTE = :ID_CTE
   AND NVL(C.TIPO_CTE, 0) IN (0, 3)
 ORDER BY VP.ID_CTE_VALE_PEDAGIO
)sql";

// At most four vehicles, the first four recorded, traction units first.
const char* const kCTeVeiculos = R"sql(
SELECT V.CODIGO_EQUIPAMENTO "cInt_332",
       LPAD(V.RENAVAM, 9, '0') "renavam_333",
       V.PLACA "placa_334",
       NVL(V.TARA, 0) "tara_335",
       NVL(V.CAPACIDADE_KG, 0) "capKG_336",
       NVL(V.CAPACIDADE_M3, 0) "capM3_337",
       V.TIPO_PROPRIEDADE_VEICULO "tpProp_338",
       CASE WHEN NVL(V.TIPO_RODADO, '00') = '00' THEN 1 ELSE 0 END "tpVeic_339",
       NVL(V.TIPO_RODADO, '00') "tpRod_340",
       NVL(V.TIPO_CARROCERIA, '00') "tpCar_341",
       V.UF "uf_342",
       CASE WHEN V.TIPO_PROPRIEDADE_VEICULO = 'T' AND V.PROPRIETARIO_TIPO = 'F'
            THEN LPAD(VORTA.SO_NUMERO(V.PROPRIETARIO_CPF_CNPJ), 11, '0') END "CPF_344",
       CASE WHEN V.TIPO_PROPRIEDADE_VEICULO = 'T' AND V.PROPRIETARIO_TIPO = 'J'
            THEN LPAD(VORTA.SO_NUMERO(V.PROPRIETARIO_CPF_CNPJ), 14, '0') END "CNPJ_345",
       CASE WHEN V.TIPO_PROPRIEDADE_VEICULO = 'T'
            THEN LPAD(VORTA.SO_NUMERO(V.PROPRIETARIO_RNTRC), 8, '0') END "RNTRC_346",
       CASE WHEN V.TIPO_PROPRIEDADE_VEICULO = 'T' THEN V.PROPRIETARIO_NOME END "xNome_347",
       CASE WHEN V.TIPO_PROPRIEDADE_VEICULO = 'T' THEN
              CASE WHEN UPPER(TRIM(V.PROPRIETARIO_IE)) = 'ISENTO' THEN 'ISENTO'
                   ELSE VORTA.SO_NUMERO(V.PROPRIETARIO_IE) END END "IE_348",
       CASE WHEN V.TIPO_PROPRIEDADE_VEICULO = 'T' THEN V.PROPRIETARIO_UF END "UF_349",
       CASE WHEN V.TIPO_PROPRIEDADE_VEICULO = 'T' THEN 2 END "tpProp_350",
       V.ID_CTE_VEICULO
  FROM (SELECT * FROM VORTA_FIS.CTE_VEICULO
         WHERE ID_CTE = :ID_CTE AND ROWNUM <= 4) V, VORTA_FIS.CTE C
 WHERE C.ID_CTE = V.ID_CTE
   AND NVL(C.TIPO_CTE, 0) IN (0, 3)
 ORDER BY CASE WHEN NVL(V.TIPO_RODADO, '00') = '00' THEN 1 ELSE 0 END DESC, V.ID_CTE_VEICULO
)sql";

// Drivers for generation 2; later generations take them from kCTeObsCont. The CPF is padded on the
// left to restore leading zeros lost in storage: 1234567890 becomes 01234567890. LPAD also cuts
// anything longer than 11 digits, and a null CPF stays null.
const char* const kCTeMotoristas = R"sql(
SELECT M.NOME "xNome_354",
       LPAD(VORTA.SO_NUMERO(M.CPF), 11, '0') "CPF_355",
       M.ID_CTE_MOTORISTA
  FROM VORTA_FIS.CTE_MOTORISTA M, VORTA_FIS.CTE C
 WHERE C.ID_CTE = M.ID_CTE
   AND M.ID_CTE = :ID_CTE
   AND NVL(C.TIPO_CTE, 0) IN (0, 3)
 ORDER BY M.ID_CTE_MOTORISTA
)sql";

// From layout 3 the vehicles and drivers travel as observations.
const char* const kCTeObsCont = R"sql(
SELECT O."xCampo_89", O."xTexto_90", O.ORDEM
  FROM (SELECT 'PLACA' "xCampo_89", V.PLACA "xTexto_90", 0 GRUPO, V.ID_CTE_VEICULO ORDEM,
               CASE WHEN NVL(V.TIPO_RODADO, '00') = '00' THEN 1 ELSE 0 END TRACAO
          FROM (SELECT * FROM VORTA_FIS.CTE_VEICULO
                 WHERE ID_CTE = :ID_CTE AND ROWNUM <= 4) V, VORTA_FIS.CTE C
         WHERE C.ID_CTE = V.ID_CTE
           AND NVL(C.TIPO_CTE, 0) IN (0, 3)
        UNION ALL
        SELECT 'MOTORISTA', M.NOME, 1, M.ID_CTE_MOTORISTA, 0
          FROM VORTA_FIS.CTE_MOTORISTA M, VORTA_FIS.CTE C
         WHERE C.ID_CTE = M.ID_CTE
           AND M.ID_CTE = :ID_CTE
           AND NVL(C.TIPO_CTE, 0) IN (0, 3)) O
 ORDER BY O.GRUPO, O.TRACAO DESC, O.ORDEM
)sql";

// The taker by role, with its invoicing e-mails.
const char* const kCTeTomadorEmails = R"sql(
SELECT T.ID_ENTIDADE, EN.NOME, T.PAPEL,
       (SELECT MIN(EM.EMAIL) FROM VORTA_VEN.ENTIDADE_EMAIL EM
         WHERE EM.ID_ENTIDADE = T.ID_ENTIDADE AND EM.TIPO_MAIL = 'FA') TEM_EMAIL
  FROM (SELECT C.TOMADOR_PAPEL PAPEL,
               CASE C.TOMADOR_PAPEL WHEN 4 THEN C.TOMADOR_ID_ENTIDADE
                                    WHEN 0 THEN C.REMETENTE_ID_ENTIDADE
                                    WHEN 3 THEN C.DESTINATARIO_ID_ENTIDADE
                                    WHEN 2 THEN C.RECEBEDOR_ID_ENTIDADE
                                    WHEN 1 THEN C.EXPEDIDOR_ID_ENTIDADE END ID_ENTIDADE
          FROM VORTA_FIS.CTE C
         WHERE C.ID_CTE = :ID_CTE) T, VORTA_VEN.ENTIDADE EN
 WHERE EN.ID_ENTIDADE = T.ID_ENTIDADE
)sql";

// The type and null filters must agree with the TEM_EMAIL subquery of kCTeTomadorEmails. MIN
// ignores nulls, so a non-null TEM_EMAIL means that this query has at least one row for the same
// entity. Recording order decides the order of the addresses in the message.
const char* const kEmailsEntidade = R"sql(
SELECT EM.EMAIL FROM VORTA_VEN.ENTIDADE_EMAIL EM
 WHERE EM.ID_ENTIDADE = :ID_ENTIDADE
   AND EM.TIPO_MAIL = 'FA'
   AND EM.EMAIL IS NOT NULL
 ORDER BY EM.ID_ENTIDADE_EMAIL
)sql";

// Replaces the whole stored text, so building a CT-e again leaves only its latest copy on the row.
const char* const kGravarTX2 = R"sql(
UPDATE VORTA_FIS.CTE SET ARQUIVO_TX2 = :TX2 WHERE ID_CTE = :ID_CTE
)sql";

// Bound as SEM_VALOR in kCTe, where it replaces party names when the environment type is other
// than 1. The issuer always gets it then; sender and recipient get it only if they have an entity,
// dispatcher and receiver only if they have a CNPJ or CPF. Those conditions keep an absent party
// from appearing through its name alone.
const char* const kSemValorFiscal = "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";

// Runs a query for the CT-e and appends one group per row, in the order the SQL gives. The marks
// come from the name: "Comp" gives "incluirComp" and "salvarComp", so the spelling and case of
// nome reach the message unchanged. A query without rows adds nothing, which is how the type and
// service filters in the SQL suppress a group.
void Grupos(std::vector<std::string>& lista, const char* sql, double id, const std::string& nome) {
  // ID_CTE is the only value bound, so a query passed here may use no other parameter. Complement
  // components need a different key and therefore cannot go through this function.
  Owned<TQuery> q = AbreQuery(sql, {{"ID_CTE", Variant(id)}});
  for (q->First(); !q->Eof(); q->Next())
    TNFeTX2::escreverGrupoTX2(lista, "incluir" + nome, "salvar" + nome, *q);
}

// Repeats in C++ the rule behind GER in kCTe, and the two must change together; otherwise the main
// group and the detail groups would follow different layouts. The RETIRADA tests in the SQL also
// treat whatever is not '3.00' or '4.00' as the 2.00 generation.
int Geracao(const std::string& versaoModal) {
  // The comparison is exact: "4.00" gives 4, but "4", "4.01" or a value with a trailing blank ends
  // up as 2. The argument must therefore be the full version text.
  if (versaoModal == "4.00") return 4;
  if (versaoModal == "3.00") return 3;
  // The fallback agrees with versao_2, which kCTe sets to '2.00' for the same versions, so passing
  // that column here returns the same generation as GER.
  return 2;
}

// The state codes a plate or an owner may carry: a whole code, never a
// letter or a run of letters that merely occurs in the list of codes.
bool validarUF(const std::string& uf) {
  // Built on the first call and kept, since the check runs twice for each vehicle. Membership is
  // tested on whole codes, so "S" or "PMG" fails although those letters occur side by side in the
  // list.
  static const std::set<std::string> ufs = {
      "SP", "MG", "RJ", "RS", "SC", "PR", "ES", "DF", "MT", "MS", "GO", "TO", "BA", "SE",
      "AL", "PB", "PE", "MA", "RN", "CE", "PI", "PA", "AM", "AP", "FN", "AC", "RR", "RO"};
  // Empty counts as valid because kCTeVeiculos gives a null owner state for a vehicle whose
  // property type is not 'T'. Case is ignored but blanks are not: "sp" passes and "SP " fails.
  return uf.empty() || ufs.count(UpperCase(uf)) > 0;
}

}  // namespace

// Checks the vehicles and the ICMS figures through the same queries that build the message, so it
// judges the values that would be written. It reports each problem to the log instead of stopping
// at the first, and returns false if any went through falha. The documento text only labels the
// messages; idCte selects the data.
bool TCTeTX2::validarTagsCTe(const std::string& documento, double idCte) {
  bool ok = true;
  // Records an error: it logs the message and turns the result false for good. It captures ok by
  // reference, so whatever passes later cannot restore it.
  auto falha = [&](const std::string& mensagem) {
    // A blank line sets this CT-e's errors apart from earlier log output. The test has to come
    // before ok is cleared, since ok still being true is what marks the first error; three errors
    // give one blank line and three messages.
    if (ok) c_.exibirLog("", clRed);
    ok = false;
    c_.exibirLog("ERRO TAG CTe " + documento + mensagem, clRed);
  };
  // Holds four vehicles at most, and none for CT-e types other than 0 and 3, because the query
  // itself applies those limits.
  Owned<TQuery> veiculos = AbreQuery(kCTeVeiculos, {{"ID_CTE", Variant(idCte)}});
  // This is only a notice: it goes straight to the log in black, not through falha, so a CT-e
  // without vehicles can still return true.
  if (veiculos->IsEmpty())
    c_.exibirLog("ERRO CTE: " + documento + ". É necessário informar um veículo.", clBlack);
  // With an empty result the loop body never runs, so the notice above does not end the method and
  // the ICMS checks still take place.
  for (veiculos->First(); !veiculos->Eof(); veiculos->Next()) {
    const std::string placa = veiculos->FieldByName("placa_334")->AsString();
    // The limit is on the length of the text, not on the number: "999999" has 6 characters and
    // passes, "1000000" has 7 and fails. A missing capacity arrives as 0 through NVL and passes.
    if (veiculos->FieldByName("capKG_336")->AsString().size() > 6)
      falha(".O campo Capacidade (KG) do Veículo " + placa + " ultrapassou 6 caracteres.");
    // The vehicle's own state and the owner's are tested separately, so one vehicle can produce
    // both messages.
    if (!validarUF(veiculos->FieldByName("uf_342")->AsString()))
      falha(".O campo UF Placa do Veículo " + placa + " está incorreto.");
    // Filled only for property type 'T'; for other vehicles the column is null and validarUF
    // accepts it as empty.
    if (!validarUF(veiculos->FieldByName("UF_349")->AsString()))
      falha(".O campo UF do Proprietário do Veículo " + placa + " está incorreto.");
  }
  // kCTe names three parameters, so all must be bound even here. Nulls will do for the notice text
  // and the hash, because the checks below read only the ICMS columns, and neither of those binds
  // affects them.
  Owned<TQuery> cab = AbreQuery(
      kCTe, {{"ID_CTE", Variant(idCte)}, {"SEM_VALOR", Variant()}, {"HASHCSRT", Variant()}});
  // Without a main row there are no tax figures to examine, so the verdict reached on the vehicles
  // stands.
  if (cab->IsEmpty()) return ok;
  // A tax column is null when its CASE does not apply, and this test treats null and empty text
  // alike. A zero amount is formatted as "0.00" and so counts as filled.
  auto vazio = [&](const char* campo) { return cab->FieldByName(campo)->AsString().empty(); };
  // The three messages are shared by the tax situations below, so the log does not tell which of
  // them was being checked.
  const std::string base = ".O campo Base de Cálculo ICMS deverá ser preenchido.";
  const std::string aliquota = ".O campo Alíquota ICMS deverá ser preenchido.";
  const std::string valor = ".O campo Valor Imposto ICMS deverá ser preenchido.";
  // The CST columns decide which figures are required. Each is filled for a different ICMS_CST, so
  // at most one of the three blocks runs: cst_609 for '00', cst_613 for '20', cst_619 for '60'.
  // Situations 40, 41, 51 and 90, and issuers under Simples Nacional, reach none of them.
  if (!vazio("cst_609")) {
    // A base of zero passes, since "0.00" is not empty; only a null base is reported. The rate and
    // the tax amount follow the same rule.
    if (vazio("vBC_610")) falha(base);
    if (vazio("pICMS_611")) falha(aliquota);
    if (vazio("vICMS_612")) falha(valor);
  }
  if (!vazio("cst_613")) {
    // The reduction is the one figure that may not be zero. Comparing with the text "0.00" works
    // because the mask FM990.00 writes zero in exactly that form; a stored 0.004 rounds to it and
    // is rejected too.
    if (vazio("pRedBC_614") || cab->FieldByName("pRedBC_614")->AsString() == "0.00")
      falha(".O campo Alíquota Redução ICMS deverá ser preenchido.");
    if (vazio("vBC_615")) falha(base);
    if (vazio("pICMS_616")) falha(aliquota);
    if (vazio("vICMS_617")) falha(valor);
  }
  // Situation 60 takes its figures from the same base, rate and amount columns as the others, but
  // under the withheld-tax field names, which is why it is tested through columns of its own.
  if (!vazio("cst_619")) {
    if (vazio("vBCSTRet_620")) falha(base);
    if (vazio("vICMSSTRet_621")) falha(valor);
    if (vazio("pICMSSTRet_622")) falha(aliquota);
  }
  // True means that falha was never called. It does not mean that the log stayed empty, because
  // the missing-vehicle notice leaves the result alone.
  return ok;
}

// The version configured for the company, as opposed to the version stored on a CT-e, which
// montarCTe reads from versao_2. It depends on whichever parameters were last opened in c_, and
// returns an empty string when there are none.
std::string TCTeTX2::versaoCTeModal() {
  // Active is tested first so that a closed dataset is never asked whether it is empty; the ||
  // stops at the first true operand.
  if (!c_.Q_Parametros->Active() || c_.Q_Parametros->IsEmpty()) return "";
  return Trim(c_.Q_Parametros->FieldByName("VERSAO_CTE_MODAL")->AsString());
}

// Draws a batch number and, for versions other than 4.00, writes the batch header. The header is
// appended to lista as it stands, so it must be called before the CT-e lines are added if the
// header is to come first. c_.Q_Parametros has to be open on the company's row, since the version
// is read from there.
double TCTeTX2::montarLoteCTe(std::vector<std::string>& lista) {
  // The number is taken before the version is looked at, so a 4.00 batch uses up a sequence value
  // as well. A batch abandoned later leaves a gap in the numbering.
  const double lote = ProximoSequencial("VORTA_FIS.SQ_CTE_NUMERO_LOTE");
  // For version 4.00 lista is left untouched and the caller gets only the number. Otherwise four
  // lines are added; with lote 15 the second one reads "idLote=15".
  if (versaoCTeModal() != "4.00") {
    lista.push_back("incluirenviCTe");
    lista.push_back("idLote=" + FloatToStr(lote));
    lista.push_back("versao=" + c_.Q_Parametros->FieldByName("VERSAO_CTE_MODAL")->AsString());
    lista.push_back("salvarenviCTe");
  }
  return lote;
}

// Joins the lines with CRLF after each one, the last included: the lines "a" and "b" are stored as
// "a\r\nb\r\n". Database errors are not handled here; they go up to montarCTe, which decides which
// of them matter.
void TCTeTX2::gravarArquivoTX2CTe(const TCTe& cte) {
  std::string texto;
  for (const std::string& linha : cte.CTe) texto += linha + "\r\n";
  ExecutaSQL(kGravarTX2, {{"TX2", Variant(texto)}, {"ID_CTE", Variant(cte.id_cte)}});
}

// Rebuilds cte.CTe from the database and refreshes cte.chave_acesso. Only id_cte has to be set
// beforehand; a chave_acesso already present is used for the hash. If the access key turns out
// blank it throws with the list still empty, so a caller never receives half a message for that
// reason.
void TCTeTX2::montarCTe(TCTe& cte) {
  // Everything below appends, so without this a second call on the same object would put the new
  // message after the old one.
  cte.CTe.clear();
  std::vector<std::string>& lista = cte.CTe;
  const double id = cte.id_cte;
  // Read ahead of the main query because the company's parameters have to be open before the hash
  // can be computed, and the hash is in turn a bind of that query.
  Owned<TQuery> empresa = AbreQuery(kEmpresaCTe, {{"ID_CTE", Variant(id)}});
  // Switches the shared parameters to this CT-e's company, and they stay that way after the method
  // returns. versaoCTeModal and montarLoteCTe read the same dataset, so their answers follow the
  // company opened last.
  if (!empresa->IsEmpty()) c_.abrirParametros(empresa->FieldByName("CODIGO_EMPRESA")->Value());

  // The technical responsible's hash, by the published rule: the company's
  // CSRT code followed by the CT-e's access key.
  std::string hash;
  // The hash is prepared only when the company asks for it. kCTe applies the same ENVIA_HASH test
  // to hashCSRT_476, so with the option off the field is null in any case. A null option counts as
  // 0 in both places.
  if (!c_.Q_Parametros->IsEmpty() &&
      ValorOuZero(c_.Q_Parametros->FieldByName("ENVIA_HASH_RESP_TECNICO")->Value()) == 1) {
    const std::string csrt = c_.Q_Parametros->FieldByName("CSRT_RESP_TECNICO")->AsString();
    // The key held by the caller takes precedence, and the one stored on the row is the fallback.
    // This happens before cte.chave_acesso is refreshed from the main query further down.
    std::string chave = cte.chave_acesso;
    if (chave.empty() && !empresa->IsEmpty())
      chave = empresa->FieldByName("CHAVE_ACESSO")->AsString();
    // Both parts are needed. If either is missing, hash stays empty and is bound as null below, so
    // no digest of an incomplete text is sent.
    if (!csrt.empty() && !chave.empty()) hash = TNFeTX2::hashCSRT(csrt, chave);
  }

  // Every bind of kCTe gets its real value here, unlike in validarTagsCTe. An empty hash becomes a
  // null Variant, so the column is null and not a piece of empty text.
  Owned<TQuery> cab = AbreQuery(kCTe, {{"ID_CTE", Variant(id)},
                                       {"SEM_VALOR", Variant(kSemValorFiscal)},
                                       {"HASHCSRT", hash.empty() ? Variant() : Variant(hash)}});
  // Copy counts from 1, so position 4 skips the "CTe" prefix that the SQL puts before the key, and
  // 44 is the length of an access key. In Oracle 'CTe' joined to a null key is just "CTe", which
  // leaves an empty string here; a missing row gives the same result.
  cte.chave_acesso = cab->IsEmpty() ? "" : Copy(cab->FieldByName("id_3")->AsString(), 4, 44);
  // Stops before anything is written. It covers both a CT-e that does not exist and one whose key
  // has not been generated yet.
  if (Trim(cte.chave_acesso).empty())
    throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
  // Taken from the CT-e's own row, not from the company's parameters, so an older CT-e keeps its
  // layout after the company moves to a newer version.
  const std::string versao = cab->FieldByName("versao_2")->AsString();
  const int geracao = Geracao(versao);

  // The main group goes first and the detail groups are appended after it. Fields that do not
  // apply to the CT-e's generation or type are already null in this row, so no choice is needed
  // here.
  TNFeTX2::escreverGrupoTX2(lista, "incluirCTe", "salvarCTe", *cab);
  // From here on each step only appends to lista, so the order of these calls is the order of the
  // groups in the message. Which groups appear depends mostly on the type and service filters
  // inside each query, and only a few depend on geracao.
  montarDocumentos(lista, id);
  Grupos(lista, kCTeComponentes, id, "Comp");
  Grupos(lista, kCTeCarga, id, "infQ");
  // Insurance, like the toll vouchers further down, belongs to the 2.00 layout only. The queries
  // themselves do not test the version, so this condition is what keeps the group out of later
  // layouts.
  if (geracao == 2) Grupos(lista, kCTeSeguro, id, "seg");
  montarDocumentosAnteriores(lista, id);
  Grupos(lista, kCTeMultimodal, id, "infCTeMultimodal");
  montarComplementos(lista, id);
  if (geracao == 2) Grupos(lista, kCTeValePedagio, id, "valePed");
  // Gets geracao because the same vehicles and drivers take a different form in each layout,
  // instead of being left out.
  montarVeiculosMotoristas(lista, id, geracao);
  // Must come before the copy is saved, so that the stored text also holds the e-mail line.
  incluirDestinatariosEmail(cte);

  // The copy on the row is a convenience; the text still goes out.
  try {
    // Runs last, when the list is complete. If it fails with an ordinary exception, cte.CTe still
    // holds the whole message and the method returns normally.
    gravarArquivoTX2CTe(cte);
  } catch (const EAbort&) {
    // An abort is passed on to the caller instead of being swallowed. This handler has to stay
    // above the general one, because C++ takes the first handler that matches and the general one
    // would otherwise catch any abort derived from std::exception.
    throw;
  } catch (const std::exception&) {
  }
}

// Writes the notes first and then the other documents. Notes of both kinds come from one query
// ordered by key, so NF-e and printed notes may alternate in the message.
void TCTeTX2::montarDocumentos(std::vector<std::string>& lista, double id) {
  Owned<TQuery> nf = AbreQuery(kCTeDocumentosNF, {{"ID_CTE", Variant(id)}});
  for (nf->First(); !nf->Eof(); nf->Next()) {
    // mod_605 is filled only for models 1 and 4, and the query admits no others besides 55, so
    // null identifies an NF-e. Model '1' arrives as "01" and goes to InfNF; model '55' arrives as
    // null and goes to InfNFe. Admitting another model in the SQL would send it to the NF-e branch
    // unless the CASE changes too.
    if (nf->FieldByName("mod_605")->IsNull())
      TNFeTX2::escreverGrupoTX2(lista, "incluirInfNFe", "salvarInfNFe", *nf);
    else
      TNFeTX2::escreverGrupoTX2(lista, "incluirInfNF", "salvarInfNF", *nf);
  }
  // Runs even when there were no notes, since its query has filters of its own.
  Grupos(lista, kCTeDocumentosOutros, id, "InfOutros");
}

// Writes one issuer group with the previous documents' keys nested inside it. The issuer is the
// query's first row, and the keys come from kCTeChavesAnteriores, which chooses between trip order
// and CT-e by the same rule: the CT-e's own rows count only when it has no trip order.
void TCTeTX2::montarDocumentosAnteriores(std::vector<std::string>& lista, double id) {
  Owned<TQuery> emissor = AbreQuery(kCTeEmissorAnterior, {{"ID_CTE", Variant(id)}});
  // Without an issuer row neither the marks nor the keys are written, so an empty group never
  // appears. Service types 3 and 4 always leave here, because the query excludes them.
  if (emissor->IsEmpty()) return;
  emissor->First();
  // The marks are pushed by hand, and escreverTagsTX2 is used for the fields alone, because the
  // idDocAntEle groups have to stand between the opening and the closing mark.
  lista.push_back("incluiremiDocAnt");
  TNFeTX2::escreverTagsTX2(lista, *emissor);
  Grupos(lista, kCTeChavesAnteriores, id, "idDocAntEle");
  lista.push_back("salvaremiDocAnt");
}

// Follows each complement directly with its components, so a component belongs to the infCTeComp
// written just before it. A 4.00 CT-e of type 1 with two complements and a complemented key of its
// own gives three infCTeComp groups, and only the first two can have components after them.
void TCTeTX2::montarComplementos(std::vector<std::string>& lista, double id) {
  Owned<TQuery> q = AbreQuery(kCTeComplementos, {{"ID_CTE", Variant(id)}});
  for (q->First(); !q->Eof(); q->Next()) {
    // Each row fills one of the two key fields: chave_467 for a recorded complement, chCTE_1414
    // for the CT-e's own key from layout 4 on.
    TNFeTX2::escreverGrupoTX2(lista, "incluirinfCTeComp", "salvarinfCTeComp", *q);
    const double complemento = ValorOuZero(q->FieldByName("ID_CTE_COMPLEMENTO")->Value());
    // The extra row for the CT-e's own key carries 0 as its complement key and has no components
    // to look up. It is sorted last, so skipping it does not disturb the complements before it.
    if (complemento <= 0) continue;
    // Opened anew for each complement with that complement's key; a complement without components
    // simply adds no compComp group.
    Owned<TQuery> comp =
        AbreQuery(kCTeComplementoComponentes, {{"ID_CTE_COMPLEMENTO", Variant(complemento)}});
    for (comp->First(); !comp->Eof(); comp->Next())
      TNFeTX2::escreverGrupoTX2(lista, "incluircompComp", "salvarcompComp", *comp);
  }
}

// Sends vehicles and drivers either as groups of their own or as observations, never as both. The
// limit of four vehicles holds in both forms because both queries apply it.
void TCTeTX2::montarVeiculosMotoristas(std::vector<std::string>& lista, double id, int geracao) {
  // Generations 3 and 4 use one query that puts plates before drivers. Two vehicles and one driver
  // give three ObsCont groups: PLACA, PLACA, MOTORISTA. Only the plate and the name survive in
  // this form; tare, capacity and owner are not sent.
  if (geracao != 2) {
    Grupos(lista, kCTeObsCont, id, "ObsCont");
    return;
  }
  // The vehicle rows are the ones validarTagsCTe examines, with traction units first; the drivers
  // follow them.
  Grupos(lista, kCTeVeiculos, id, "veic");
  Grupos(lista, kCTeMotoristas, id, "moto");
}

// Adds the line with the taker's invoicing addresses, separated by commas. A taker without an
// address does not stop the CT-e: the log explains which record to complete, and the line goes out
// with nothing after the equals sign.
void TCTeTX2::incluirDestinatariosEmail(TCTe& cte) {
  // Labels for the log only. The codes match the CASE in kCTeTomadorEmails, which picks the entity
  // for each role, so a new role has to be added in both places.
  static const std::map<int, std::string> rotulos = {
      {4, "Tomador"}, {0, "Remetente"}, {3, "Destinatario"}, {2, "Recebedor"}, {1, "Expedidor"}};
  std::string emails;
  // The join to the entity is inner, so a CT-e whose taker role or entity is missing returns no
  // row. In that case nothing is logged, and the e-mail line is still added, empty.
  Owned<TQuery> tomador = AbreQuery(kCTeTomadorEmails, {{"ID_CTE", Variant(cte.id_cte)}});
  for (tomador->First(); !tomador->Eof(); tomador->Next()) {
    const int papel = tomador->FieldByName("PAPEL")->AsInteger();
    // at() would throw for a code that is not in the map, so the count test comes first and such a
    // code gets an empty label.
    const std::string rotulo = rotulos.count(papel) ? rotulos.at(papel) : std::string();
    // TEM_EMAIL is null when the entity has no address of type 'FA', or only null ones. Three log
    // lines then say who was left out, where to enter the address, and the entity's code and name.
    if (tomador->FieldByName("TEM_EMAIL")->IsNull()) {
      c_.exibirLog("Email não enviado ao " + rotulo, clRed);
      c_.exibirLog("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"",
                   clRed);
      c_.exibirLog(rotulo + ": " + tomador->FieldByName("ID_ENTIDADE")->AsString() + " - " +
                       tomador->FieldByName("NOME")->AsString(),
                   clRed);
      // Skips the address query, which would return nothing for this entity.
      continue;
    }
    Owned<TQuery> q =
        AbreQuery(kEmailsEntidade, {{"ID_ENTIDADE", tomador->FieldByName("ID_ENTIDADE")->Value()}});
    // The comma is put before each address except the first, so two of them come out as
    // "first,second" with no blank and no trailing comma. Trim removes blanks stored around an
    // address.
    for (q->First(); !q->Eof(); q->Next())
      emails += (emails.empty() ? "" : ",") + Trim(q->Fields(0)->AsString());
  }
  // Written in every case, so a reader of the message can count on the line being there. It is a
  // plain line outside any group, and it is the last one of the CT-e.
  cte.CTe.push_back("emaildestinatario=" + emails);
}

}  // namespace vorta
