#include "invoicing/U_Fretes_CTRC.h"

#include <algorithm>

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Library.h"
#include "invoicing/U_Fretes_CTRC_Detalhe.h"
#include "invoicing/U_Fretes_CTRC_Titulo.h"
#include "invoicing/U_ManifestoCarga.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/report/RDprint.h"

namespace vorta {

TF_Fretes_CTRC* F_Fretes_CTRC = nullptr;

namespace {

constexpr const char* kCaptionEmissao = "Libera&r p/ Emissão";
constexpr const char* kCaptionAlteracao = "Libera&r p/ Alteração";
constexpr const char* kSemSelecao = "ATENÇÃO: É necessário selecionar o(s) frete(s) !";

constexpr TColor kAzul = 0xFF0000;
constexpr TColor kVermelho = 0x0000FF;

// The outer select lets a caller append a WHERE on any column of the inner one.
const char* const kFretes = R"sql(
SELECT * FROM (
SELECT /*PRG# 5128*/ F.ID_FRETE_CTRC, F.CODIGO_EMPRESA, F.NUMERO_CTRC, F.SERIE,
       F.DATA_EMISSAO, F.DATA_RETORNO, F.DATA_PREVISAO_ENTREGA,
       F.SITUACAO, F.LIBERADO, F.SITUACAO_CTE, F.TIPO_CONHECIMENTO, F.TIPO_SERVICO,
       F.TIPO_FRETE, F.TIPO_PRECO, F.TIPO_VIAGEM, F.QUEMPAGA,
       F.ID_ENTIDADE_REMETENTE, F.ID_ENTIDADE_DESTINATARIO, F.ID_ENTIDADE_CONSIGNATARIO,
       NVL(F.PROPRIEDADE_RURAL_REMETENTE, 0) PROPRIEDADE_RURAL_REMETENTE,
       NVL(F.PROPRIEDADE_RURAL_DESTINATARIO, 0) PROPRIEDADE_RURAL_DESTINATARIO,
       F.ID_PROPRIEDADE_REMETENTE, F.ID_PROPRIEDADE_DESTINATARIO,
       F.ENDERECO_DESTINATARIO, F.CIDADE_DESTINATARIO, F.UF_DESTINATARIO,
       F.ENDERECO_CONSIGNATARIO, F.CIDADE_CONSIGNATARIO, F.UF_CONSIGNATARIO,
       F.ID_CIDADE_COLETA, F.ID_CIDADE_ENTREGA, F.CODIGO_VEICULO, F.MARCA_VEICULO,
       F.PLACA, F.PLACA_CARRETA, F.UF_PLACA UF_PLACA_V, F.ID_CIDADE_PLACA,
       F.CODIGO_MOTORISTA, F.TRANSPORTADORA, F.ID_VIAGEM_TRANSPORTADORA,
       F.ID_NATUREZA_CARGA, F.QTDE_VOLUMES, F.ESPECIE, F.PESO_FATURA, F.M3_LITROS,
       F.TOTAL_FATURA, F.UNIDADE_MEDIDA, F.SEQUENCIAL_NOTA_SAIDA,
       NVL(F.NOTA_SAIDA_TRANSPORTADA, NVL(NS.NOTA_SAIDA, 0)) NOTA_SAIDA_TRANSPORTADA,
       F.SERIE_NF_TRANSPORTADA, F.EMISSAO_NF_TRANSPORTADA, F.TOTAL_NF_TRANSPORTADA,
       F.MODELO_NF_TRANSPORTADA, F.NOTA_PROPRIA, F.ID_PRECO_FRETE, F.PESO_FRETE,
       F.VALOR_SUBTOTAL, F.VALOR_SEC_CAT, F.VALOR_DESPESAS,
       F.VALOR_PEDAGIO, F.VALOR_OUTROS, F.BASE_CALCULO,
       F.ALIQUOTA, F.VALOR_ICMS, F.ALIQUOTA_REDUCAO, F.SITUACAO_TRIBUTACAO_ICMS,
       F.VALOR_TOTAL,
       DECODE(F.CODIGO_NATUREZA_OPERACAO - TRUNC(F.CODIGO_NATUREZA_OPERACAO), 0,
              LPAD(TO_CHAR(TRUNC(F.CODIGO_NATUREZA_OPERACAO)), 4, '0'),
              TO_CHAR(F.CODIGO_NATUREZA_OPERACAO)) CODIGO_NATUREZA_OPERACAO,
       F.CODIGO_FRETE, F.EMPRESA_ORIGEM_FRETE, F.OBSERVACAO, F.NUMERO_RNTRC,
       F.SEGURADORA, F.NUMERO_APOLICE, F.AVERBACAO, F.RESPONSAVEL_SEGURO, F.ALTERADO,
       F.USUARIO_ALTERACAO, F.DATA_INCLUSAO, F.USUARIO_INCLUSAO, F.DATA_CANCELAMENTO,
       F.USUARIO_CANCELAMENTO, F.SEQUENCIAL_NOTA_ENTRADA, F.SEQUENCIAL_NOTA_SAIDA_FRETE,
       F.NOTAS_MANIFESTO,
       REM.NOME NOME_REMETENTE, REM.ENDERECO || ' ' || REM.NUMERO END_REMETENTE,
       REM.CIDADE CID_REMETENTE, REM.UF UF_REMETENTE,
       REM.CPF_CNPJ CPF_CNPJ_REMETENTE, REM.RG_INSCRICAO RG_INSC_REMETENTE,
       DES.NOME NOME_DESTINATARIO, DES.ENDERECO || ' ' || DES.NUMERO END_DESTIN,
       DES.CIDADE CID_DESTIN, DES.UF UF_DESTIN,
       DES.CPF_CNPJ CPF_CNPJ_DESTINATARIO, DES.RG_INSCRICAO RG_INSC_DESTINATARIO,
       CON.NOME NOME_CONSIGNATARIO, CON.CPF_CNPJ CPF_CNPJ_CONSIGNATARIO,
       CON.RG_INSCRICAO RG_INSC_CONSIGNATARIO,
       NC.DESCRICAO DESCRICAO_NATUREZA,
       NS.CODIGO_EMPRESA EMPRESA_NOTA, NS.NOTA_SAIDA, NS.SEQUENCIAL_ROMANEIO,
       CP.DESCRICAO CIDADE_PLACA, CP.UF UF_PLACA,
       CC.DESCRICAO CIDADE_COLETA, CC.UF UF_COLETA,
       CE.DESCRICAO CIDADE_ENTREGA, CE.UF UF_ENTREGA,
       TR.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, TE.ENDERECO ENDERECO_TRANSPORTADORA,
       TE.CIDADE CIDADE_TRANSPORTADORA, TR.CGC CGC_TRANSPORTADORA,
       TE.TELEFONE TELEFONE_TRANSPORTADORA,
       MO.NOME NOME_MOTORISTA, MO.CNH CNH_MOTORISTA, ME.CPF_CNPJ CPF_MOTORISTA,
       ME.RG_INSCRICAO RG_MOTORISTA, ME.TELEFONE FONE_MOTORISTA,
       SUBSTR(VORTA_FRO.DESCRICAO_EQUIPAMENTO(F.CODIGO_VEICULO), 1, 30) DESCRICAO_VEICULO,
       DECODE(F.QUEMPAGA, 0, 'Pago', 1, 'A Pagar', 3, 'Pago por') PAGO_PAGAR,
       DECODE(F.UNIDADE_MEDIDA, 0, 'M3', 1, 'KG', 2, 'TON', 3, 'UNIDADE', 4, 'LITROS')
         DESCRICAO_UNIDADE
  FROM VORTA_PEC.FRETE_CTRC F, VORTA_VEN.ENTIDADE REM, VORTA_VEN.ENTIDADE DES,
       VORTA_VEN.ENTIDADE CON, VORTA_PEC.NATUREZA_CARGA NC, VORTA_MAT.NOTA_SAIDA NS,
       VORTA_FIN.CIDADE CP, VORTA_FIN.CIDADE CC, VORTA_FIN.CIDADE CE,
       VORTA_VEN.TRANSPORTADORA TR, VORTA_VEN.ENTIDADE TE, VORTA_RH.FUNCIONARIO MO,
       VORTA_VEN.ENTIDADE ME, VORTA_FIS.SITUACAO_TRIBUTARIA ST
 WHERE REM.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE
   AND DES.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO
   AND CON.ID_ENTIDADE (+) = F.ID_ENTIDADE_CONSIGNATARIO
   AND NC.ID_NATUREZA_CARGA = F.ID_NATUREZA_CARGA
   AND NS.SEQUENCIAL_NOTA_SAIDA (+) = F.SEQUENCIAL_NOTA_SAIDA
   AND CP.ID_CIDADE (+) = F.ID_CIDADE_PLACA
   AND CC.ID_CIDADE = F.ID_CIDADE_COLETA
   AND CE.ID_CIDADE = F.ID_CIDADE_ENTREGA
   AND TR.SEQUENCIAL_TRANSPORTADORA (+) = F.TRANSPORTADORA
   AND TE.ID_ENTIDADE (+) = TR.ID_ENTIDADE
   AND MO.CODIGO_FUNCIONARIO (+) = F.CODIGO_MOTORISTA
   AND ME.ID_ENTIDADE (+) = MO.ID_ENTIDADE
   AND ST.CODIGO_SITUACAO_TRIBUTARIA (+) = F.SITUACAO_TRIBUTACAO_ICMS
   AND F.CODIGO_EMPRESA = :EMPRESA
   AND F.SITUACAO IN (:Pendentes, :Impressos, :Cancelados)
   AND TRUNC(F.DATA_EMISSAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL
 ORDER BY F.NUMERO_CTRC, F.DATA_EMISSAO
)
)sql";

const char* const kInsere = R"sql(
INSERT INTO VORTA_PEC.FRETE_CTRC
  (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE, DATA_EMISSAO, DATA_RETORNO,
   DATA_PREVISAO_ENTREGA, LIBERADO, SITUACAO_CTE, TIPO_CONHECIMENTO, TIPO_SERVICO,
   TIPO_FRETE, TIPO_PRECO, TIPO_VIAGEM, QUEMPAGA, ID_ENTIDADE_REMETENTE,
   ID_ENTIDADE_DESTINATARIO, ID_ENTIDADE_CONSIGNATARIO, PROPRIEDADE_RURAL_REMETENTE,
   PROPRIEDADE_RURAL_DESTINATARIO, ID_PROPRIEDADE_REMETENTE, ID_PROPRIEDADE_DESTINATARIO,
   ENDERECO_DESTINATARIO, CIDADE_DESTINATARIO, UF_DESTINATARIO, ENDERECO_CONSIGNATARIO,
   CIDADE_CONSIGNATARIO, UF_CONSIGNATARIO, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA,
   CODIGO_VEICULO, MARCA_VEICULO, PLACA, PLACA_CARRETA, UF_PLACA, ID_CIDADE_PLACA,
   CODIGO_MOTORISTA, TRANSPORTADORA, ID_VIAGEM_TRANSPORTADORA, ID_NATUREZA_CARGA,
   QTDE_VOLUMES, ESPECIE, PESO_FATURA, M3_LITROS, TOTAL_FATURA, UNIDADE_MEDIDA,
   SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA_TRANSPORTADA, SERIE_NF_TRANSPORTADA,
   EMISSAO_NF_TRANSPORTADA, TOTAL_NF_TRANSPORTADA, MODELO_NF_TRANSPORTADA, NOTA_PROPRIA,
   ID_PRECO_FRETE, PESO_FRETE, VALOR_SUBTOTAL, VALOR_SEC_CAT, VALOR_DESPESAS,
   VALOR_PEDAGIO, VALOR_OUTROS, BASE_CALCULO, ALIQUOTA, VALOR_ICMS, ALIQUOTA_REDUCAO,
   SITUACAO_TRIBUTACAO_ICMS, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, CODIGO_FRETE,
   EMPRESA_ORIGEM_FRETE, OBSERVACAO, NUMERO_RNTRC, SEGURADORA, NUMERO_APOLICE,
   AVERBACAO, RESPONSAVEL_SEGURO)
VALUES
  (:ID_FRETE_CTRC, :CODIGO_EMPRESA, :NUMERO_CTRC, :SERIE, TRUNC(:DATA_EMISSAO),
   :DATA_RETORNO, :DATA_PREVISAO_ENTREGA, :LIBERADO, :SITUACAO_CTE, :TIPO_CONHECIMENTO,
   :TIPO_SERVICO, :TIPO_FRETE, :TIPO_PRECO, :TIPO_VIAGEM, :QUEMPAGA,
   :ID_ENTIDADE_REMETENTE, :ID_ENTIDADE_DESTINATARIO, :ID_ENTIDADE_CONSIGNATARIO,
   NVL(:PROPRIEDADE_RURAL_REMETENTE, 0), NVL(:PROPRIEDADE_RURAL_DESTINATARIO, 0),
   :ID_PROPRIEDADE_REMETENTE, :ID_PROPRIEDADE_DESTINATARIO, :ENDERECO_DESTINATARIO,
   :CIDADE_DESTINATARIO, :UF_DESTINATARIO, :ENDERECO_CONSIGNATARIO,
   :CIDADE_CONSIGNATARIO, :UF_CONSIGNATARIO, :ID_CIDADE_COLETA, :ID_CIDADE_ENTREGA,
   :CODIGO_VEICULO, :MARCA_VEICULO, :PLACA, :PLACA_CARRETA, :UF_PLACA_V,
   :ID_CIDADE_PLACA, :CODIGO_MOTORISTA, :TRANSPORTADORA, :ID_VIAGEM_TRANSPORTADORA,
   :ID_NATUREZA_CARGA, :QTDE_VOLUMES, :ESPECIE, :PESO_FATURA, :M3_LITROS,
   :TOTAL_FATURA, :UNIDADE_MEDIDA, :SEQUENCIAL_NOTA_SAIDA, :NOTA_SAIDA_TRANSPORTADA,
   :SERIE_NF_TRANSPORTADA, :EMISSAO_NF_TRANSPORTADA, :TOTAL_NF_TRANSPORTADA,
   :MODELO_NF_TRANSPORTADA, :NOTA_PROPRIA, :ID_PRECO_FRETE, :PESO_FRETE,
   NVL(:VALOR_SUBTOTAL, 0), NVL(:VALOR_SEC_CAT, 0), NVL(:VALOR_DESPESAS, 0),
   NVL(:VALOR_PEDAGIO, 0), NVL(:VALOR_OUTROS, 0), NVL(:BASE_CALCULO, 0),
   NVL(:ALIQUOTA, 0), NVL(:VALOR_ICMS, 0), :ALIQUOTA_REDUCAO,
   :SITUACAO_TRIBUTACAO_ICMS, NVL(:VALOR_TOTAL, 0),
   TRUNC(TO_NUMBER(:CODIGO_NATUREZA_OPERACAO)), NVL(:CODIGO_FRETE, 0),
   :EMPRESA_ORIGEM_FRETE, :OBSERVACAO, :NUMERO_RNTRC, :SEGURADORA, :NUMERO_APOLICE,
   :AVERBACAO, :RESPONSAVEL_SEGURO)
)sql";

const char* const kAltera = R"sql(
UPDATE VORTA_PEC.FRETE_CTRC
   SET CODIGO_EMPRESA = :CODIGO_EMPRESA, NUMERO_CTRC = :NUMERO_CTRC, SERIE = :SERIE,
       DATA_EMISSAO = TRUNC(:DATA_EMISSAO), DATA_RETORNO = :DATA_RETORNO,
       DATA_PREVISAO_ENTREGA = :DATA_PREVISAO_ENTREGA, SITUACAO_CTE = :SITUACAO_CTE,
       TIPO_CONHECIMENTO = :TIPO_CONHECIMENTO, TIPO_SERVICO = :TIPO_SERVICO,
       TIPO_FRETE = :TIPO_FRETE, TIPO_PRECO = :TIPO_PRECO, TIPO_VIAGEM = :TIPO_VIAGEM,
       QUEMPAGA = :QUEMPAGA, ID_ENTIDADE_REMETENTE = :ID_ENTIDADE_REMETENTE,
       ID_ENTIDADE_DESTINATARIO = :ID_ENTIDADE_DESTINATARIO,
       ID_ENTIDADE_CONSIGNATARIO = :ID_ENTIDADE_CONSIGNATARIO,
       PROPRIEDADE_RURAL_REMETENTE = :PROPRIEDADE_RURAL_REMETENTE,
       PROPRIEDADE_RURAL_DESTINATARIO = :PROPRIEDADE_RURAL_DESTINATARIO,
       ID_PROPRIEDADE_REMETENTE = :ID_PROPRIEDADE_REMETENTE,
       ID_PROPRIEDADE_DESTINATARIO = :ID_PROPRIEDADE_DESTINATARIO,
       ENDERECO_DESTINATARIO = :ENDERECO_DESTINATARIO,
       CIDADE_DESTINATARIO = :CIDADE_DESTINATARIO, UF_DESTINATARIO = :UF_DESTINATARIO,
       ENDERECO_CONSIGNATARIO = :ENDERECO_CONSIGNATARIO,
       CIDADE_CONSIGNATARIO = :CIDADE_CONSIGNATARIO, UF_CONSIGNATARIO = :UF_CONSIGNATARIO,
       ID_CIDADE_COLETA = :ID_CIDADE_COLETA, ID_CIDADE_ENTREGA = :ID_CIDADE_ENTREGA,
       CODIGO_VEICULO = :CODIGO_VEICULO, MARCA_VEICULO = :MARCA_VEICULO, PLACA = :PLACA,
       PLACA_CARRETA = :PLACA_CARRETA, UF_PLACA = :UF_PLACA_V,
       ID_CIDADE_PLACA = :ID_CIDADE_PLACA, CODIGO_MOTORISTA = :CODIGO_MOTORISTA,
       TRANSPORTADORA = :TRANSPORTADORA,
       ID_VIAGEM_TRANSPORTADORA = :ID_VIAGEM_TRANSPORTADORA,
       ID_NATUREZA_CARGA = :ID_NATUREZA_CARGA, QTDE_VOLUMES = :QTDE_VOLUMES,
       ESPECIE = :ESPECIE, PESO_FATURA = :PESO_FATURA, M3_LITROS = :M3_LITROS,
       TOTAL_FATURA = :TOTAL_FATURA, UNIDADE_MEDIDA = :UNIDADE_MEDIDA,
       SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA,
       NOTA_SAIDA_TRANSPORTADA = :NOTA_SAIDA_TRANSPORTADA,
       SERIE_NF_TRANSPORTADA = :SERIE_NF_TRANSPORTADA,
       EMISSAO_NF_TRANSPORTADA = :EMISSAO_NF_TRANSPORTADA,
       TOTAL_NF_TRANSPORTADA = :TOTAL_NF_TRANSPORTADA,
       MODELO_NF_TRANSPORTADA = :MODELO_NF_TRANSPORTADA, NOTA_PROPRIA = :NOTA_PROPRIA,
       ID_PRECO_FRETE = :ID_PRECO_FRETE, PESO_FRETE = :PESO_FRETE,
       VALOR_SUBTOTAL = :VALOR_SUBTOTAL, VALOR_SEC_CAT = :VALOR_SEC_CAT,
       VALOR_DESPESAS = :VALOR_DESPESAS, VALOR_PEDAGIO = :VALOR_PEDAGIO,
       VALOR_OUTROS = :VALOR_OUTROS, BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA,
       VALOR_ICMS = :VALOR_ICMS, ALIQUOTA_REDUCAO = :ALIQUOTA_REDUCAO,
       SITUACAO_TRIBUTACAO_ICMS = :SITUACAO_TRIBUTACAO_ICMS, VALOR_TOTAL = :VALOR_TOTAL,
       CODIGO_NATUREZA_OPERACAO = TO_NUMBER(:CODIGO_NATUREZA_OPERACAO),
       CODIGO_FRETE = :CODIGO_FRETE, EMPRESA_ORIGEM_FRETE = :EMPRESA_ORIGEM_FRETE,
       OBSERVACAO = :OBSERVACAO, NUMERO_RNTRC = :NUMERO_RNTRC, SEGURADORA = :SEGURADORA,
       NUMERO_APOLICE = :NUMERO_APOLICE, AVERBACAO = :AVERBACAO,
       RESPONSAVEL_SEGURO = :RESPONSAVEL_SEGURO, ALTERADO = :ALTERADO,
       USUARIO_ALTERACAO = :USUARIO_ALTERACAO
 WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC
)sql";

// One of the package's steps on a freight document.
// The block commits its own work at once, whatever transaction is open.
const char* const kCancelaFrete = R"sql(
begin
  vorta_pec.pkg_frete_ctrc.cancela_frete(:id_frete_ctrc);
  commit;
end;
)sql";

// The block commits its own work at once, whatever transaction is open.
const char* const kDesfazNota = R"sql(
begin
  vorta_pec.pkg_frete_ctrc.desfazer_nota(:id_frete_ctrc);
  commit;
end;
)sql";

const char* const kLiberaEmissao = R"sql(
 UPDATE /*PRG# 14960*/ vorta_pec.frete_ctrc
    SET liberado = 1
      , situacao_cte = 'D'
  WHERE id_frete_ctrc = :id_frete_ctrc
)sql";

const char* const kLiberaAlteracao = R"sql(
 UPDATE /*PRG# 14960*/ vorta_pec.frete_ctrc
    SET liberado = 0
  WHERE id_frete_ctrc = :id_frete_ctrc
)sql";

// The block commits its own work at once, whatever transaction is open.
const char* const kGeraNota = R"sql(
begin
  vorta_pec.pkg_frete_ctrc.gera_nota(:id_frete_ctrc, :objeto_custo_pagar, :observacao,
                                                     :vencimento_pagar, :objeto_custo_receber,
                                                     :especie_cobranca_receber,:vencimento_receber,
                                                     :observacao_receber, :empenho_receber,
                                                     :empenho_pagar);
commit;
end;
)sql";

const char* const kMarcaImpresso = R"sql(
 UPDATE /*PRG# 14960*/ vorta_pec.frete_ctrc
    SET situacao = 'I'
  WHERE id_frete_ctrc = :id_frete_ctrc
)sql";

const char* const kExclui = R"sql(
DELETE FROM VORTA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC
)sql";

const char* const kEmpresa = R"sql(
SELECT /*PRG# 14960*/ E.CODIGO_EMPRESA,
       '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL, E.UF,
       E.CIDADE, E.RAMO_ATIVIDADE
  FROM VORTA_FIS.EMPRESA E
 WHERE VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
 ORDER BY 2
)sql";

const char* const kParametros = R"sql(
SELECT P.FORNECEDOR_TITULO_FRETE, FO.ID_ENTIDADE, P.SERIE, P.OBSERVACAO_CTRC,
       P.ICMS_PAGO_TOMADOR, P.ESPECIE_NOTA_FRETE, P.SERIE_NOTA_FRETE,
       P.CONTROLA_CTRC_EMPRESA, P.UTILIZA_CTE, P.IDENTIFICACAO_AMBIENTE_CTE, P.SERIE_CTE,
       P.GERAR_RECEBER_FRETE_TERCEIRO, P.CATEGORIA_FRETE_SAIDA
  FROM VORTA_VEN.PARAMETROS P, VORTA_MAT.FORNECEDOR FO
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND FO.CODIGO_FORNECEDOR = P.FORNECEDOR_FRETE
)sql";

const char* const kLiberaCTRC = R"sql(
UPDATE /*PRG# 14960*/ VORTA_PEC.FRETE_CTRC
   SET SITUACAO = 'P'
     , ALTERADO = 1
 WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC
)sql";

// The paying entity is the sender when the sender pays, else the recipient;
// CNPJs are compared by their digits.
const char* const kVerificaColigada = R"sql(
SELECT /*PRG# 14960*/ E.ID_ENTIDADE
  FROM VORTA_PEC.FRETE_CTRC F, VORTA_VEN.ENTIDADE E
 WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC
   AND E.ID_ENTIDADE = DECODE(F.QUEMPAGA, 0, F.ID_ENTIDADE_REMETENTE,
                              F.ID_ENTIDADE_DESTINATARIO)
   AND EXISTS (SELECT 1 FROM VORTA_FIS.EMPRESA EM
                WHERE REPLACE(REPLACE(REPLACE(EM.CGC, '.', ''), '/', ''), '-', '') =
                      REPLACE(REPLACE(REPLACE(E.CPF_CNPJ, '.', ''), '/', ''), '-', ''))
   AND EXISTS (SELECT 1
                 FROM VORTA_VEN.PARAMETROS P, VORTA_MAT.FORNECEDOR FO,
                      VORTA_VEN.ENTIDADE EF, VORTA_FIS.EMPRESA EM
                WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
                  AND FO.CODIGO_FORNECEDOR = P.FORNECEDOR_TITULO_FRETE
                  AND EF.ID_ENTIDADE = FO.ID_ENTIDADE
                  AND REPLACE(REPLACE(REPLACE(EM.CGC, '.', ''), '/', ''), '-', '') =
                      REPLACE(REPLACE(REPLACE(EF.CPF_CNPJ, '.', ''), '/', ''), '-', ''))
)sql";

const char* const kTerceiros = R"sql(
SELECT /*PRG# 14960*/ E.ID_ENTIDADE
  FROM VORTA_PEC.FRETE_CTRC F, VORTA_VEN.ENTIDADE E, VORTA_VEN.PARAMETROS P
 WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC
   AND E.ID_ENTIDADE = DECODE(F.QUEMPAGA, 0, F.ID_ENTIDADE_REMETENTE,
                              F.ID_ENTIDADE_DESTINATARIO)
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.GERAR_RECEBER_FRETE_TERCEIRO = 1
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIS.EMPRESA EM
         WHERE REPLACE(REPLACE(REPLACE(EM.CGC, '.', ''), '/', ''), '-', '') =
               REPLACE(REPLACE(REPLACE(E.CPF_CNPJ, '.', ''), '/', ''), '-', ''))
)sql";

const char* const kPropriedadeRural = R"sql(
SELECT /*PRG# 14960*/ P.DESCRICAO "Propriedade", C.DESCRICAO "Cidade", C.UF "UF",
       P.ENDERECO || ' ' || P.NUMERO "Endereco", P.INSCRICAO_PRODUTOR "Inscricao",
       NVL(P.CNPJ_PROPRIEDADE, E.CPF_CNPJ) "CPF"
  FROM VORTA_PEC.PROPRIEDADE_RURAL P, VORTA_FIN.CEP CE, VORTA_FIN.CIDADE C,
       VORTA_VEN.ENTIDADE E
 WHERE CE.CEP (+) = P.CEP
   AND C.ID_CIDADE (+) = CE.CODIGO_CIDADE
   AND E.ID_ENTIDADE (+) = P.ID_ENTIDADE
   AND P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
)sql";

const char* const kNotasTransportadas = R"sql(
 SELECT /*PRG# 5129*/ T.MODELO_NF,
        DECODE(T.MODELO_NF, '55', 'NFe', 'NF Modelo 1A')MODELO_DESCRICAO
   FROM VORTA_PEC.FRETE_CTRC_NOTA T
  WHERE T.ID_FRETE_CTRC = :ID_FRETE_CTRC
)sql";

const char* const kSituacaoCte = R"sql(
 SELECT /*PRG# 5129*/ T.SITUACAO_CTE
   FROM VORTA_PEC.FRETE_CTRC T
  WHERE T.ID_FRETE_CTRC = :ID_FRETE_CTRC
)sql";

const char* const kIncluiTituloPagar = R"sql(
SELECT INCLUI_TITULO_PAGAR FROM VORTA_PEC.NATUREZA_CARGA
 WHERE ID_NATUREZA_CARGA = :ID_NATUREZA_CARGA
)sql";

const char* const kMarcaManifestoImpresso = R"sql(
UPDATE /*PRG# 14960*/ VORTA_PEC.MANIFESTO_CARGA SET SITUACAO = 'I' WHERE ID_FRETE_CTRC = :ID
)sql";

}  // namespace

TF_Fretes_CTRC::TF_Fretes_CTRC(TComponent* owner) : TF_EntryGrid2(owner) {
  Caption = "Conhecimento de Transportes Rodoviário de Cargas";
  Width = 900;
  Height = 520;
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Filtro->SetVisible(false);
  Filtro1->Visible = false;
  B_Print->SetEnabled(true);

  auto botao = [this](const char* name, const char* caption,
                      void (TF_Fretes_CTRC::*handler)(TObject*)) {
    return BotaoPlano(this, ToolBar1, name, caption, handler);
  };
  b_visualiza = botao("b_visualiza", "&Visualiza", &TF_Fretes_CTRC::b_visualizaClick);
  // Both run the same print; the hints tell the clerk which one reaches paper.
  B_Print->Hint = "Imprime o Frete";
  b_visualiza->Hint = "Visualiza o frete";
  b_cancelar = botao("b_cancelar", "&Cancelar", &TF_Fretes_CTRC::b_cancelarClick);
  b_liberar = botao("b_liberar", "&Liberar", &TF_Fretes_CTRC::b_liberarClick);
  b_liberar_emissao =
      botao("b_liberar_emissao", kCaptionEmissao, &TF_Fretes_CTRC::b_liberar_emissaoClick);
  b_manifesto = botao("b_manifesto", "&Manifesto", &TF_Fretes_CTRC::b_manifestoClick);
  b_imprime_manifesto =
      botao("b_imprime_manifesto", "&Imprime Manifesto", &TF_Fretes_CTRC::b_imprime_manifestoClick);

  Q_Fretes = QueryDaTela(this, "Q_Fretes", kFretes);
  Q_Fretes->Tag = 5128;
  upd_Fretes =
      AtualizacaoDaQuery(this, "upd_Fretes", Q_Fretes,
                         {.InsertSQL = kInsere, .ModifySQL = kAltera, .DeleteSQL = kExclui});
  upd_Fretes->Tag = 14960;
  Q_Fretes->AfterOpen = [this](TDataSet& ds) { Q_FretesAfterOpen(ds); };
  Q_Fretes->AfterInsert = [this](TDataSet& ds) { Q_FretesAfterInsert(ds); };
  Q_Fretes->AfterScroll = [this](TDataSet& ds) { Q_FretesAfterScroll(ds); };
  Q_Fretes->BeforePost = [this](TDataSet& ds) { Q_FretesBeforePost(ds); };
  DS_Fretes = FonteDe(this, "DS_Fretes", Q_Fretes);

  Q_Empresa = QueryDaTela(this, "Q_Empresa", kEmpresa);
  Q_Empresa->Tag = 14960;
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kParametros);
  Q_LiberaCTRC = QueryDaTela(this, "Q_LiberaCTRC", kLiberaCTRC);
  Q_Verifica_Coligada = QueryDaTela(this, "Q_Verifica_Coligada", kVerificaColigada);
  Q_Verifica_Coligada->Tag = 14960;
  Q_Terceiros = QueryDaTela(this, "Q_Terceiros", kTerceiros);
  Q_Terceiros->Tag = 14960;
  Q_PropriedadeRural = QueryDaTela(this, "Q_PropriedadeRural", kPropriedadeRural);
  Q_PropriedadeRural->Tag = 14960;
  rdprint_ = std::make_unique<TRDprint>();
  RDprint1 = rdprint_.get();
  RDprint1->TamanhoQteLinhas = 48;
  RDprint1->TamanhoQteColunas = 100;
  RDprint1->FonteTamanhoPadrao = S10cpp;
  RDprint1->TamanhoQteLPP = Seis;
  RDprint1->Titulo = "Emissão dos Fretes";

  Panel_Filtro = make<TPanel>(this, "Panel_Filtro", this);
  Panel_Filtro->Align = alTop;
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", Panel_Filtro);
  DBLookupComboBox1->ListSource = DS_Empresa;
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "RAZAO_SOCIAL";
  DBLookupComboBox1->OnCloseUp = [this](TObject*) { FiltrarTipo(); };
  DBLookupComboBox1->OnExit = [this](TObject*) { ReabreParametros(); };
  RuzaviDateTimeEdit1 = make<TcxDateEdit>(this, "RuzaviDateTimeEdit1", Panel_Filtro);
  RuzaviDateTimeEdit2 = make<TcxDateEdit>(this, "RuzaviDateTimeEdit2", Panel_Filtro);
  RuzaviDateTimeEdit2->OnExit = [this](TObject*) { FiltrarTipo(); };
  auto caixa = [this](const char* name, const char* caption) {
    auto* c = make<TCheckBox>(this, name, Panel_Filtro);
    c->Caption = caption;
    c->SetChecked(name == std::string("cbPendentes"));
    c->OnClick = [this](TObject*) {
      if (Visible()) FiltrarTipo();
    };
    return c;
  };
  cbPendentes = caixa("cbPendentes", "Pendentes");
  cbImpressos = caixa("cbImpressos", "Impressos");
  cbCancelados = caixa("cbCancelados", "Cancelados");

  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1->Align = alClient;
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController.SetDataSource(DS_Fretes);
  cxGrid1DBTableView1->DataController.KeyFieldNames = "ID_FRETE_CTRC";
  cxGrid1DBTableView1->OptionsSelection.MultiSelect = true;
  cxGrid1DBTableView1->OptionsData.Editing = false;
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  struct Coluna {
    const char* campo;
    const char* titulo;
  };
  for (const Coluna& c :
       {Coluna{"NUMERO_CTRC", "Número"}, Coluna{"DATA_EMISSAO", "Emissão"},
        Coluna{"NOME_REMETENTE", "Remetente"}, Coluna{"NOME_DESTINATARIO", "Destinatário"},
        Coluna{"PESO_FRETE", "Peso Frete"}, Coluna{"VALOR_TOTAL", "Valor Total"},
        Coluna{"PAGO_PAGAR", "Tipo"}, Coluna{"SEQUENCIAL_ROMANEIO", "Romaneio"}}) {
    auto* coluna = cxGrid1DBTableView1->CreateColumn(std::string("cxGrid1DBTableView1") + c.campo);
    coluna->DataBinding.FieldName = c.campo;
    coluna->Caption = c.titulo;
  }
  cxGrid1DBTableView1->OnCustomDrawCell = [this](TcxGridDBTableView* v, int row, TcxGridDBColumn*,
                                                 TcxCellStyle& style, bool&) {
    bool selecionada = false;
    for (int i = 0; i < v->SelectedRowCount(); ++i)
      if (v->SelectedRows(i).Index == row) selecionada = true;
    if (selecionada) {
      style.TextColor = clWhite;
      return;
    }
    TDataSet* ds = Q_Fretes;
    std::string situacao =
        ds->RowValue(v->Rows(row).RecNo, ds->FieldByName("SITUACAO")->Index()).AsString();
    style.TextColor = situacao == "P" ? kAzul : situacao == "I" ? clBlack : kVermelho;
  };
  cxGrid1DBTableView1->OnDblClick = [this](TObject* s) {
    if (B_Altera->Enabled()) B_AlteraClick(s);
  };
  OrdenaPorTitulo(cxGrid1DBTableView1);
  cxGridTV = cxGrid1DBTableView1;
}

TF_Fretes_CTRC::~TF_Fretes_CTRC() {
  if (F_Fretes_CTRC == this) F_Fretes_CTRC = nullptr;
}

void TF_Fretes_CTRC::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = Q_Fretes;
  editar_frete = false;
}

double TF_Fretes_CTRC::Empresa() const { return ValorOuZero(DBLookupComboBox1->KeyValue()); }

bool TF_Fretes_CTRC::UtilizaCTe() const {
  return Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
         Q_Parametros->FieldByName("UTILIZA_CTE")->AsFloat() == 1;
}

void TF_Fretes_CTRC::ReabreParametros() {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
  Q_Parametros->Open();
}

void TF_Fretes_CTRC::FormShow(TObject* Sender) {
  // The list opens below, from the filter; the base must not open it unbound.
  MainTable = nullptr;
  TF_EntryGrid2::FormShow(Sender);
  MainTable = Q_Fretes;

  Q_Empresa->Close();
  Q_Empresa->Open();
  if (!editar_frete) {
    DBLookupComboBox1->SetKeyValue(Variant(ValorOuZero(EmpresaAtual())));
    const std::string hoje =
        DateToStr(TDateTime(static_cast<double>(static_cast<long long>(DataHoraServidor().Value))));
    RuzaviDateTimeEdit1->SetText(hoje);
    RuzaviDateTimeEdit2->SetText(hoje);
  }
  ReabreParametros();
  b_liberar_emissao->SetVisible(UtilizaCTe());
  FiltrarTipo();
}

void TF_Fretes_CTRC::FiltrarTipo() {
  Q_Fretes->Close();
  Q_Fretes->ParamByName("Pendentes").SetAsString(cbPendentes->Checked() ? "P" : " ");
  Q_Fretes->ParamByName("Impressos").SetAsString(cbImpressos->Checked() ? "I" : " ");
  Q_Fretes->ParamByName("Cancelados").SetAsString(cbCancelados->Checked() ? "C" : " ");
  Q_Fretes->ParamByName("EMPRESA").SetAsFloat(Empresa());
  Q_Fretes->ParamByName("DATA_INICIAL").SetAsDateTime(StrToDate(RuzaviDateTimeEdit1->Text()));
  Q_Fretes->ParamByName("DATA_FINAL").SetAsDateTime(StrToDate(RuzaviDateTimeEdit2->Text()));
  Q_Fretes->Open();
}

void TF_Fretes_CTRC::Q_FretesAfterOpen(TDataSet& DataSet) {
  for (const char* campo : {"VALOR_TOTAL", "PESO_FRETE", "TOTAL_NF_TRANSPORTADA"})
    DataSet.FieldByName(campo)->DisplayFormat = ",0.00";
  Q_FretesAfterScroll(DataSet);
}

void TF_Fretes_CTRC::Q_FretesAfterInsert(TDataSet& DataSet) {
  auto valor = [&](const char* campo, const Variant& v) {
    DataSet.FieldByName(campo)->SetValue(v);
  };
  valor("NOTA_PROPRIA", Variant(1));
  valor("PROPRIEDADE_RURAL_REMETENTE", Variant(0));
  valor("PROPRIEDADE_RURAL_DESTINATARIO", Variant(0));
  valor("TIPO_VIAGEM", Variant("I"));
  valor("TIPO_CONHECIMENTO", Variant("N"));
  valor("SITUACAO_CTE", Variant("D"));
  valor("TIPO_SERVICO", Variant(0));
  valor("TIPO_FRETE", Variant("P"));
  valor("LIBERADO", Variant(0));
  valor("CODIGO_FRETE", Variant(0));
  for (const char* campo :
       {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS",
        "VALOR_TOTAL", "BASE_CALCULO", "ALIQUOTA", "VALOR_ICMS"})
    valor(campo, Variant(0));
}

void TF_Fretes_CTRC::Q_FretesAfterScroll(TDataSet& DataSet) {
  if (!DataSet.Active()) return;
  const bool vazio = DataSet.IsEmpty();
  const std::string situacao = vazio ? "" : DataSet.FieldByName("SITUACAO")->AsString();
  const bool liberado = !vazio && DataSet.FieldByName("LIBERADO")->AsFloat() == 1;
  const bool cte = UtilizaCTe();

  B_Exclui->SetEnabled(situacao == "P" && !NO_Delete);
  Exclui1->Enabled = B_Exclui->Enabled();
  if (!liberado) {
    b_liberar_emissao->Caption = kCaptionEmissao;
    b_liberar_emissao->SetEnabled(true);
  } else {
    b_liberar_emissao->Caption = kCaptionAlteracao;
    b_liberar_emissao->SetEnabled(DataSet.FieldByName("SITUACAO_CTE")->AsString() == "D" || cte);
  }

  const bool producao = cte && !Q_Parametros->IsEmpty() &&
                        Q_Parametros->FieldByName("IDENTIFICACAO_AMBIENTE_CTE")->AsFloat() == 1;
  if (producao) {
    for (TSpeedButton* b : {b_visualiza, b_cancelar, b_liberar, b_manifesto, b_imprime_manifesto})
      b->SetEnabled(false);
    return;
  }
  B_Print->SetEnabled(situacao == "P");
  b_liberar->SetEnabled(situacao != "P");
  if (!cte) b_visualiza->SetEnabled(true);
  for (TSpeedButton* b : {b_cancelar, b_manifesto, b_imprime_manifesto})
    b->SetEnabled(situacao == "I");
}

void TF_Fretes_CTRC::Q_FretesBeforePost(TDataSet&) {
  if (F_Fretes_CTRC_Detalhe && F_Fretes_CTRC_Detalhe->Owner() == this)
    F_Fretes_CTRC_Detalhe->ConfereGravacao();
}

std::vector<int> TF_Fretes_CTRC::Selecionados() const {
  std::vector<std::pair<int, int>> linhas;  // (position in the view, record)
  for (int i = 0; i < cxGrid1DBTableView1->SelectedRowCount(); ++i) {
    const TcxGridRow& row = cxGrid1DBTableView1->SelectedRows(i);
    if (row.IsData) linhas.emplace_back(row.Index, row.RecNo);
  }
  std::sort(linhas.begin(), linhas.end());
  std::vector<int> recNos;
  for (const auto& l : linhas) recNos.push_back(l.second);
  return recNos;
}

Variant TF_Fretes_CTRC::IdDaLinha(int recNo) const {
  return Q_Fretes->RowValue(recNo, Q_Fretes->FieldByName("ID_FRETE_CTRC")->Index());
}

void TF_Fretes_CTRC::ExecutaBloco(const char* sql, const Variant& id) {
  auto bloco = NovaQuery(sql);
  bloco->ParamByName("id_frete_ctrc").SetAsFloat(ValorOuZero(id));
  bloco->ExecSQL();
}

// ---- the entry form -----------------------------------------------------------

template <class Acao>
void TF_Fretes_CTRC::ComDetalhe(Acao acao) {
  F_Fretes_CTRC_Detalhe = make<TF_Fretes_CTRC_Detalhe>(this, "F_Fretes_CTRC_Detalhe");
  Owned<TF_Fretes_CTRC_Detalhe> detalhe(F_Fretes_CTRC_Detalhe);
  acao(*detalhe);
}

void TF_Fretes_CTRC::B_NovoClick(TObject*) {
  ComDetalhe([this](TF_Fretes_CTRC_Detalhe& f) { f.NovoRegistro(Q_Fretes); });
}

void TF_Fretes_CTRC::B_AlteraClick(TObject*) {
  if (Q_Fretes->IsEmpty()) return;
  ComDetalhe([this](TF_Fretes_CTRC_Detalhe& f) { f.AlteraRegistro(Q_Fretes); });
}

void TF_Fretes_CTRC::B_ExcluiClick(TObject*) {
  ComDetalhe([this](TF_Fretes_CTRC_Detalhe&) { ExcluirFretes(); });
}

void TF_Fretes_CTRC::ExcluirFretes() {
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  TDatabase& database = *Q_Fretes->Database();
  try {
    std::vector<Variant> ids;
    for (int recNo : Selecionados()) ids.push_back(IdDaLinha(recNo));
    // Each document is deleted and committed on its own: those before a
    // failing one stay deleted.
    for (const Variant& id : ids) {
      if (!Q_Fretes->Locate("ID_FRETE_CTRC", id)) continue;
      NaTransacao(database, [&] {
        Q_Fretes->Delete();
        Q_Fretes->ApplyUpdates();
      });
      // Committed: the next document's apply must not run this delete again.
      Q_Fretes->CommitUpdates();
    }
    Q_Fretes->CommitUpdates();
  } catch (...) {
    Q_Fretes->CancelUpdates();
    throw;
  }
}

// ---- state actions --------------------------------------------------------------

void TF_Fretes_CTRC::b_cancelarClick(TObject*) {
  if (MessageDlg("Deseja Realmente Cancelar o CTRC ???", mtConfirmation, mbYesNo) != mrYes) return;
  std::vector<int> linhas = Selecionados();
  if (linhas.empty()) {
    MessageDlg(kSemSelecao, mtInformation, {mbOK});
    return;
  }
  for (int recNo : linhas) ExecutaBloco(kCancelaFrete, IdDaLinha(recNo));
  FiltrarTipo();
}

void TF_Fretes_CTRC::b_liberarClick(TObject*) {
  std::vector<int> linhas = Selecionados();
  if (linhas.empty()) {
    MessageDlg(kSemSelecao, mtInformation, {mbOK});
    return;
  }
  if (MessageDlg("Deseja Voltar o Frete para a Situação Pendente ???", mtConfirmation, mbYesNo) !=
      mrYes)
    return;
  for (int recNo : linhas) {
    const Variant id = IdDaLinha(recNo);
    ExecutaBloco(kDesfazNota, id);
    Q_LiberaCTRC->ParamByName("ID_FRETE_CTRC").SetAsFloat(ValorOuZero(id));
    Q_LiberaCTRC->ExecSQL();
  }
  FiltrarTipo();
}

void TF_Fretes_CTRC::b_liberar_emissaoClick(TObject*) {
  if (b_liberar_emissao->Caption == kCaptionEmissao) {
    if (Q_Fretes->IsEmpty()) return;
    const Variant id = Q_Fretes->FieldByName("ID_FRETE_CTRC")->Value();
    auto notas = AbreQuery(kNotasTransportadas, {{"ID_FRETE_CTRC", id}});
    if (notas->IsEmpty()) {
      MessageDlg(
          "Não é possível liberar o CTRC para emissão, pois não há notas transportadas "
          "cadastradas!",
          mtError, {mbOK});
      return;
    }
    // A document whose titles are not asked for is released all the same:
    // its notes are generated with no titles, as a print would. The titles
    // are the released document's: rows merely ticked beside it would be
    // charged now and again when their own turn came.
    // The release keeps the title data of the last dialog; a due date that
    // no dialog has set yet starts from the server's date, as a print's
    // does, and not from day zero of 1899.
    if (vencimento_pagar.Value == 0 || vencimento_receber.Value == 0) {
      const TDateTime hoje = DateOf(DataHoraServidor());
      if (vencimento_pagar.Value == 0) vencimento_pagar = hoje;
      if (vencimento_receber.Value == 0) vencimento_receber = hoje;
    }
    if (!PreparaTitulos()) return;
    if (!GeraNotaFrete(false, {id})) return;
    auto libera = NovaQuery(kLiberaEmissao);
    libera->ParamByName("id_frete_ctrc").SetAsFloat(ValorOuZero(id));
    libera->ExecSQL();
  } else {
    std::vector<int> linhas = Selecionados();
    if (linhas.empty()) {
      MessageDlg(kSemSelecao, mtInformation, {mbOK});
      return;
    }
    if (MessageDlg("Deseja Liberar o Frete para alteração ???", mtConfirmation, mbYesNo) != mrYes)
      return;
    for (int recNo : linhas) {
      const Variant id = IdDaLinha(recNo);
      auto situacao = AbreQuery(kSituacaoCte, {{"ID_FRETE_CTRC", id}});
      if (!situacao->IsEmpty() && situacao->FieldByName("SITUACAO_CTE")->AsString() == "A") {
        MessageDlg("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!", mtError,
                   {mbOK});
        return;
      }
      ExecutaBloco(kDesfazNota, id);
      Q_LiberaCTRC->ParamByName("ID_FRETE_CTRC").SetAsFloat(ValorOuZero(id));
      Q_LiberaCTRC->ExecSQL();
      auto libera = NovaQuery(kLiberaAlteracao);
      libera->ParamByName("id_frete_ctrc").SetAsFloat(ValorOuZero(id));
      libera->ExecSQL();
    }
    FiltrarTipo();
  }
  Q_Fretes->Close();
  Q_Fretes->Open();
}

// ---- titles ---------------------------------------------------------------------

bool TF_Fretes_CTRC::Coligada() const {
  return Q_Verifica_Coligada->Active() && !Q_Verifica_Coligada->IsEmpty();
}

bool TF_Fretes_CTRC::Terceiros() const { return Q_Terceiros->Active() && !Q_Terceiros->IsEmpty(); }

bool TF_Fretes_CTRC::TitulosConfigurados() const {
  return ValorOuZero(ValorConfiguracao("gerar_titulo_frete_ctrc")) == 1;
}

bool TF_Fretes_CTRC::PreparaTitulos(bool* pediu) {
  if (pediu) *pediu = false;
  if (Q_Fretes->IsEmpty()) return false;
  for (TQuery* q : {Q_Verifica_Coligada, Q_Terceiros}) {
    q->Close();
    q->ParamByName("ID_FRETE_CTRC").SetValue(Q_Fretes->FieldByName("ID_FRETE_CTRC")->Value());
    q->ParamByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
    q->Open();
  }
  const bool coligada = Coligada();
  const bool configurado = TitulosConfigurados();
  if (!coligada && !configurado && !Terceiros()) return true;
  if (pediu) *pediu = true;

  F_Fretes_CTRC_Titulo = make<TF_Fretes_CTRC_Titulo>(this, "F_Fretes_CTRC_Titulo");
  Owned<TF_Fretes_CTRC_Titulo> titulo(F_Fretes_CTRC_Titulo);
  titulo->ShowModal();
  if (!titulo->ok) {
    MessageDlg("Processo Cancelado!\rO frete não será impresso.", mtInformation, {mbOK});
    return false;
  }
  auto inclui =
      AbreQuery(kIncluiTituloPagar,
                {{"ID_NATUREZA_CARGA", Q_Fretes->FieldByName("ID_NATUREZA_CARGA")->Value()}});
  const bool incluiPagar =
      !inclui->IsEmpty() && ValorOuZero(inclui->FieldByName("INCLUI_TITULO_PAGAR")->Value()) == 1;
  if (objeto_custo.empty() && coligada && incluiPagar) {
    MessageDlg(
        "Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\rO frete não será "
        "impresso.",
        mtError, {mbOK});
    return false;
  }
  if ((!coligada || configurado) && especie_cobranca_receber.empty()) {
    MessageDlg("Dados para o Titulo a Receber não informados!\rO frete não será impresso.", mtError,
               {mbOK});
    return false;
  }
  return true;
}

bool TF_Fretes_CTRC::GeraNotaFrete(bool Imprimindo) {
  std::vector<Variant> ids;
  for (int recNo : Selecionados()) ids.push_back(IdDaLinha(recNo));
  return GeraNotaFrete(Imprimindo, ids);
}

bool TF_Fretes_CTRC::GeraNotaFrete(bool Imprimindo, const std::vector<Variant>& ids) {
  const bool coligada = Coligada();
  const bool configurado = TitulosConfigurados();
  const bool terceiros = Terceiros();
  const bool pagar = (configurado || coligada) && !terceiros;
  const bool receber = (coligada && configurado) || terceiros;
  for (const Variant& id : ids) {
    ReabreParametros();
    if (Q_Parametros->IsEmpty() ||
        Q_Parametros->FieldByName("FORNECEDOR_TITULO_FRETE")->AsString().empty()) {
      Application().MessageBox(
          "Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros Venda -> Aba Frete "
          "-> Entrada - CTRC",
          "Atenção", MB_ICONWARNING);
      return false;
    }
    // A title falls due on a day: with the server's time of day it would
    // drop out of every range of due dates that ends at that day.
    const TDateTime hoje = DateOf(DataHoraServidor());
    auto numero = [](const std::string& texto) {
      return texto.empty() ? Variant() : Variant(StrToFloat(texto));
    };
    auto bloco = NovaQuery(kGeraNota);
    auto param = [&](const char* nome) -> TParam& { return bloco->ParamByName(nome); };
    param("id_frete_ctrc").SetAsFloat(ValorOuZero(id));
    if (pagar) {
      param("objeto_custo_pagar").SetValue(numero(objeto_custo));
      param("objeto_custo_pagar").SetDataType(ftFloat);
      // The payable account's field is hidden when the cargo nature takes
      // no payable title: left empty it is no account (0); a text that is
      // not a number still stops here.
      param("empenho_pagar")
          .SetAsFloat(Trim(empenho_pagar).empty() ? 0 : StrToFloat(empenho_pagar));
      param("vencimento_pagar").SetAsDate(configurado ? vencimento_pagar : hoje);
      param("observacao").SetAsString(observacao);
    } else {
      param("objeto_custo_pagar").SetAsFloat(0);
      param("empenho_pagar").SetAsFloat(0);
      param("vencimento_pagar").SetAsDate(hoje);
      param("observacao").SetAsString("");
    }
    if (receber) {
      param("objeto_custo_receber").SetValue(numero(objeto_custo_receber));
      param("objeto_custo_receber").SetDataType(ftFloat);
      param("vencimento_receber").SetAsDate(vencimento_receber);
      param("especie_cobranca_receber").SetAsString(especie_cobranca_receber);
      param("observacao_receber").SetAsString(observacao_receber);
      param("empenho_receber").SetAsString(empenho_receber);
    } else {
      param("objeto_custo_receber").SetAsFloat(0);
      param("vencimento_receber").SetAsDate(hoje);
      param("especie_cobranca_receber").SetAsString("0");
      param("observacao_receber").SetAsString("");
      param("empenho_receber").SetAsString("0");
    }
    bloco->ExecSQL();
    if (Imprimindo) {
      auto marca = NovaQuery(kMarcaImpresso);
      marca->ParamByName("id_frete_ctrc").SetAsFloat(ValorOuZero(id));
      marca->ExecSQL();
    }
  }
  return true;
}

bool TF_Fretes_CTRC::AbrePropriedade(const Variant& Propriedade) {
  Q_PropriedadeRural->Close();
  Q_PropriedadeRural->ParamByName("ID_PROPRIEDADE_RURAL").SetValue(Propriedade);
  Q_PropriedadeRural->ParamByName("ID_PROPRIEDADE_RURAL").SetDataType(ftFloat);
  Q_PropriedadeRural->Open();
  return !Q_PropriedadeRural->IsEmpty();
}

// ---- print -------------------------------------------------------------------------

void TF_Fretes_CTRC::B_PrintClick(TObject*) {
  Imprimir = true;
  ImprimeFretes();
}

void TF_Fretes_CTRC::b_visualizaClick(TObject*) {
  Imprimir = false;
  ImprimeFretes();
}

void TF_Fretes_CTRC::ImprimeFretes() {
  objeto_custo.clear();
  observacao.clear();
  objeto_custo_receber.clear();
  especie_cobranca_receber.clear();
  observacao_receber.clear();
  empenho_receber.clear();
  vencimento_pagar = DateOf(DataHoraServidor());
  vencimento_receber = vencimento_pagar;

  std::vector<int> linhas = Selecionados();
  if (linhas.empty()) {
    MessageDlg(kSemSelecao, mtInformation, {mbOK});
    return;
  }
  if (Imprimir) {
    if (!PreparaTitulos()) return;
    RDprint1->OpcoesPreview.Preview = false;
  } else {
    RDprint1->OpcoesPreview.Preview = true;
    RDprint1->OpcoesPreview.BotaoImprimir = TPreviewButton::Inativo;
    RDprint1->OpcoesPreview.MostrarSETUP = true;
  }
  // A document is not printed unless its notes and titles were generated.
  if (Imprimir && !GeraNotaFrete(true)) return;

  const std::string layout = Trim(ValorConfiguracao("imprime_ctrc").AsString());
  if (!layout.empty()) {
    try {
      ExportPorNome<void(TF_Fretes_CTRC**)>(layout)(&F_Fretes_CTRC);
    } catch (const ErroCarregandoDll&) {
      MessageDlg(
          "Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes "
          "Rodoviário de Cargas!",
          mtError, {mbOK});
    }
    return;
  }

  std::vector<Variant> ids;
  for (int recNo : linhas) ids.push_back(IdDaLinha(recNo));
  RDprint1->Abrir();
  try {
    bool primeiro = true;
    for (const Variant& id : ids) {
      if (!Q_Fretes->Locate("ID_FRETE_CTRC", id)) continue;
      if (!primeiro) RDprint1->Novapagina();
      primeiro = false;
      ImprimeFrete(*RDprint1);
    }
  } catch (...) {
    RDprint1->Fechar();
    FiltrarTipo();
    throw;
  }
  RDprint1->Fechar();
  FiltrarTipo();
}

namespace {

std::string SemQuebras(const std::string& texto) {
  return TrocaCaracter(TrocaCaracter(texto, u'\r', u' '), u'\n', u' ');
}

std::string ResponsavelSeguro(double codigo) {
  switch (static_cast<int>(codigo)) {
    case 0:
      return "REMETENTE";
    case 1:
      return "EXPEDIDOR";
    case 2:
      return "RECEBEDOR";
    case 3:
      return "DESTINATARIO";
    case 4:
      return "EMITENTE CTE";
    case 5:
      return "TOMADOR DO SERVICO";
    default:
      return "";
  }
}

}  // namespace

void TF_Fretes_CTRC::ImprimeFrete(TRDprint& rd) {
  TQuery* q = Q_Fretes;
  auto texto = [q](const char* campo) { return q->FieldByName(campo)->AsString(); };
  auto valor = [q](const char* campo) { return ValorOuZero(q->FieldByName(campo)->Value()); };
  auto ou = [&](const char* campo, const char* outro) {
    const std::string t = texto(campo);
    return t.empty() ? texto(outro) : t;
  };
  // A text stops a blank short of the next field of its line: the form's
  // boxes are fixed, and a longer text would print over its neighbour.
  // Numbers are never cut.
  auto cabe = [](const std::string& t, int coluna, int proxima) {
    return Copy(t, 1, proxima - coluna - 1);
  };

  rd.Imp(3, 77, FormatFloat("000000", valor("NUMERO_CTRC")));
  rd.Imp(6, 79, texto("CODIGO_FRETE"));
  rd.Imp(7, 57,
         cabe(Q_Empresa->Active() && Q_Empresa->Locate("CODIGO_EMPRESA", Variant(Empresa()))
                  ? Q_Empresa->FieldByName("CIDADE")->AsString()
                  : "",
              57, 74));
  const std::string emissao =
      q->FieldByName("DATA_EMISSAO")->IsNull()
          ? std::string()
          : FormatDateTime("dd/mm/yyyy", q->FieldByName("DATA_EMISSAO")->AsDateTime());
  rd.Imp(7, 74, Copy(emissao, 1, 2));
  rd.Imp(7, 78, Copy(emissao, 4, 2));
  rd.Imp(7, 81, Copy(emissao, 7, 4));

  auto propriedade = [this](const char* campo) {
    return Q_PropriedadeRural->FieldByName(campo)->AsString();
  };
  rd.Imp(9, 13, texto("NOME_REMETENTE"));
  if (valor("PROPRIEDADE_RURAL_REMETENTE") == 1) {
    if (AbrePropriedade(q->FieldByName("ID_PROPRIEDADE_REMETENTE")->Value())) {
      rd.Imp(10, 13, propriedade("Propriedade"));
      rd.Imp(11, 13, cabe(propriedade("Cidade"), 13, 65));
      rd.Imp(11, 65, propriedade("UF"));
      rd.Imp(12, 13, cabe(propriedade("CPF"), 13, 61));
      rd.Imp(12, 61, propriedade("Inscricao"));
    }
  } else {
    rd.Imp(10, 13, texto("END_REMETENTE"));
    rd.Imp(11, 13, cabe(texto("CID_REMETENTE"), 13, 65));
    rd.Imp(11, 65, texto("UF_REMETENTE"));
    rd.Imp(12, 13, cabe(texto("CPF_CNPJ_REMETENTE"), 13, 61));
    rd.Imp(12, 61, texto("RG_INSC_REMETENTE"));
  }

  rd.Imp(14, 13, texto("NOME_DESTINATARIO"));
  if (valor("PROPRIEDADE_RURAL_DESTINATARIO") == 1) {
    const bool achou = AbrePropriedade(q->FieldByName("ID_PROPRIEDADE_DESTINATARIO")->Value());
    auto doDocumento = [&](const char* campo, const char* daPropriedade) {
      const std::string t = texto(campo);
      return !t.empty() || !achou ? t : propriedade(daPropriedade);
    };
    rd.Imp(15, 13, doDocumento("ENDERECO_DESTINATARIO", "Propriedade"));
    rd.Imp(16, 13, cabe(doDocumento("CIDADE_DESTINATARIO", "Cidade"), 13, 65));
    rd.Imp(16, 65, doDocumento("UF_DESTINATARIO", "UF"));
    if (achou) {
      rd.Imp(17, 13, cabe(propriedade("CPF"), 13, 61));
      rd.Imp(17, 61, propriedade("Inscricao"));
    }
  } else {
    rd.Imp(15, 13, ou("ENDERECO_DESTINATARIO", "END_DESTIN"));
    rd.Imp(16, 13, cabe(ou("CIDADE_DESTINATARIO", "CID_DESTIN"), 13, 65));
    rd.Imp(16, 65, ou("UF_DESTINATARIO", "UF_DESTIN"));
    rd.Imp(17, 13, cabe(texto("CPF_CNPJ_DESTINATARIO"), 13, 61));
    rd.Imp(17, 61, texto("RG_INSC_DESTINATARIO"));
  }

  rd.ImpF(19, 8, Copy(texto("NOME_CONSIGNATARIO"), 1, 48), {comp17});
  rd.ImpF(20, 8, Copy(texto("ENDERECO_CONSIGNATARIO"), 1, 48), {comp17});
  rd.ImpF(21, 8, Copy(texto("CIDADE_CONSIGNATARIO") + " - " + texto("UF_CONSIGNATARIO"), 1, 48),
          {comp17});
  rd.Imp(22, valor("QUEMPAGA") == 0 ? 15 : 26, "X");
  std::string consignatario;
  if (!texto("CPF_CNPJ_CONSIGNATARIO").empty()) {
    consignatario = "CNPJ:" + texto("CPF_CNPJ_CONSIGNATARIO");
    if (!texto("RG_INSC_CONSIGNATARIO").empty())
      consignatario += " I.E.:" + texto("RG_INSC_CONSIGNATARIO");
  }
  if (!consignatario.empty()) rd.ImpF(23, 18, consignatario, {comp17});
  rd.Imp(23, 77, FormatFloat("000000", valor("NUMERO_CTRC")));

  rd.Imp(27, 5, cabe(texto("DESCRICAO_NATUREZA"), 5, 20));
  rd.Imp(27, 20, FormatFloat("0", valor("QTDE_VOLUMES")));
  rd.Imp(27, 29, cabe(texto("ESPECIE"), 29, 47));
  rd.Imp(27, 47, FormatFloat("0.00", valor("PESO_FATURA")));
  rd.Imp(27, 57, texto("M3_LITROS"));
  rd.Imp(27, 62, FormatFloat("000000", valor("NOTA_SAIDA_TRANSPORTADA")));
  rd.ImpD(27, 83, FormatFloat("0.00", valor("TOTAL_FATURA")));

  // The plate's town ends at 55, a blank after the plate's ten places.
  rd.Imp(31, 5, texto("MARCA_VEICULO"));
  rd.Imp(31, 25, texto("PLACA"));
  rd.ImpD(31, 55, Copy(texto("CIDADE_PLACA"), 1, 55 - 36));
  rd.ImpD(31, 79, texto("UF_PLACA"));

  auto dinheiro = [&](const char* campo) { return Trim(FormatFloat("0.00", valor(campo))); };
  rd.ImpF(35, 5, dinheiro("PESO_FRETE"), {comp17});
  rd.Imp(35, 16, dinheiro("VALOR_SUBTOTAL"));
  rd.ImpF(35, 26, dinheiro("VALOR_SEC_CAT"), {comp17});
  rd.ImpF(35, 29, dinheiro("VALOR_DESPESAS"), {comp17});
  rd.ImpF(35, 32, dinheiro("VALOR_PEDAGIO"), {comp17});
  rd.ImpF(35, 35, dinheiro("VALOR_OUTROS"), {comp17});
  rd.Imp(35, 44, dinheiro("VALOR_TOTAL"));
  if (valor("ALIQUOTA") > 0) {
    rd.Imp(35, 59, dinheiro("BASE_CALCULO"));
    rd.Imp(35, 68, Trim(FormatFloat("0.0", valor("ALIQUOTA"))));
    rd.Imp(35, 79, dinheiro("VALOR_ICMS"));
  }

  rd.Imp(38, 6, cabe(texto("CIDADE_COLETA"), 6, 46));
  rd.Imp(38, 46, texto("CIDADE_ENTREGA"));

  std::string obs = SemQuebras(texto("OBSERVACAO"));
  auto acrescenta = [&](const char* rotulo, const char* campo) {
    if (!Trim(texto(campo)).empty()) obs += SemQuebras(std::string(rotulo) + texto(campo));
  };
  acrescenta(" RNTRC ", "NUMERO_RNTRC");
  acrescenta(" SEGURADORA ", "SEGURADORA");
  acrescenta(" APOLICE ", "NUMERO_APOLICE");
  acrescenta(" AVERBACAO ", "AVERBACAO");
  if (!texto("SEGURADORA").empty() && !q->FieldByName("RESPONSAVEL_SEGURO")->IsNull()) {
    const std::string responsavel = ResponsavelSeguro(valor("RESPONSAVEL_SEGURO"));
    if (!responsavel.empty()) obs += " RESPONSAVEL SEGURO " + responsavel;
  }
  obs = Trim(TextoEmUmaLinha(obs));
  rd.TamanhoQteLPP = Oito;
  rd.ImpF(40, 59, Copy(obs, 1, 54), {comp20});
  for (int i = 0; i < 6; ++i) {
    const std::string pedaco = Copy(obs, 55 + 56 * i, 56);
    if (!pedaco.empty()) rd.ImpF(41 + i, 57, pedaco, {comp20});
  }
  rd.TamanhoQteLPP = Seis;
}
// ---- cargo manifests -----------------------------------------------------------------

void TF_Fretes_CTRC::b_manifestoClick(TObject*) {
  if (Selecionados().empty()) {
    MessageDlg("É necessário selecionar o(s) fretes !", mtInformation, {mbOK});
    if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
    return;
  }
  F_ManifestoCarga = make<TF_ManifestoCarga>(this, "F_ManifestoCarga");
  Owned<TF_ManifestoCarga> manifestos(F_ManifestoCarga);
  manifestos->Q_Empresa->Close();
  manifestos->Q_ManifestoCarga->Close();
  manifestos->DBLookupComboBox1->SetKeyValue(Variant(Empresa()));
  manifestos->Atualizar();
  manifestos->frete = true;
  manifestos->B_Novo->Click();
}

void TF_Fretes_CTRC::b_imprime_manifestoClick(TObject*) {
  if (Selecionados().empty()) {
    MessageDlg("É necessário selecionar o frete !", mtInformation, {mbOK});
    if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
    return;
  }
  TRDprint manifesto;
  manifesto.OpcoesPreview.Preview = true;
  manifesto.OpcoesPreview.BotaoImprimir = TPreviewButton::Invisivel;
  manifesto.FonteEstiloPadrao = TFontes{negrito};
  const Variant id = Q_Fretes->FieldByName("ID_FRETE_CTRC")->Value();
  const std::string cidade =
      BuscaValorCampo("VORTA_FIS.EMPRESA", "CIDADE", "CODIGO_EMPRESA", Variant(Empresa()))
          .AsString();
  ImprimeManifestoCarga(manifesto, id, false, cidade, kMarcaManifestoImpresso, id);
}

}  // namespace vorta
