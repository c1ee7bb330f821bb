// Construction of the stand-alone note header: the tool bar, the top panel,
// the pages with their controls and the detail datasets with the statements
// they run.
#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe/Comum.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Container.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Tributacao.h"

namespace vorta {

using namespace detalhe_avulsa;

TF_Nota_Avulsa_Detalhe* F_Nota_Avulsa_Detalhe = nullptr;

namespace detalhe_avulsa {

std::string Texto(const TDataSet* ds, const char* campo) {
  TField* f = ds ? ds->FindField(campo) : nullptr;
  return f ? Trim(f->AsString()) : std::string();
}

double Numero(const TDataSet* ds, const char* campo) {
  TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(campo) : nullptr;
  if (!f || f->IsNull()) return 0;
  return f->DataType() == ftString ? StrToFloatDef(Trim(f->AsString()), 0) : f->AsFloat();
}

bool Vazio(const TDataSet* ds, const char* campo) { return Texto(ds, campo).empty(); }

void Reabre(TQuery* q, const std::vector<std::pair<std::string, Variant>>& parametros) {
  q->Close();
  for (const auto& [nome, valor] : parametros)
    if (TParam* p = q->Params.FindParam(nome)) p->SetValue(valor);
  q->Open();
}

bool Vazio(const TQuery* q) { return !q->Active() || q->IsEmpty(); }

void Habilita(TWinControl* c, bool ativo) {
  c->SetEnabled(ativo);
  c->Color = ativo ? clWindow : clMenu;
}

namespace {

const char* const kSqlPaisDaEmpresa = R"sql(
SELECT /*PRG #4486*/ P.CODIGO_PAIS
  FROM VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS P
 WHERE P.ID_PAIS = E.ID_PAIS
   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

}  // namespace

std::string PaisDaEmpresa(const Variant& empresa) {
  auto q = AbreQuery(kSqlPaisDaEmpresa, {{"CODIGO_EMPRESA", empresa}});
  return q->IsEmpty() ? std::string() : Trim(q->FieldByName("CODIGO_PAIS")->AsString());
}

Variant CampoCategoria(const Variant& categoria, const char* coluna) {
  if (categoria.IsNull()) return Variant();
  return BuscaValorCampo("VORTA_VEN.CATEGORIA_PEDIDO", coluna, "SEQUENCIAL_CATEGORIA_PEDIDO",
                         categoria);
}

}  // namespace detalhe_avulsa

namespace {

// The note's items, with the descriptions of their codes and their position.
const char* const kSqlItemServico = R"sql(
SELECT /*PRG# 4488*/ I.*,
       (SELECT COUNT(1) FROM VORTA_MAT.ITEM_NOTA_SERVICO I2
         WHERE I2.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
           AND I2.SEQUENCIAL_ITEM_NOTA_SERVICO <= I.SEQUENCIAL_ITEM_NOTA_SERVICO) CONTADOR,
       U.DESCRICAO UNIDADE_MEDIDA, ST.DESCRICAO DESCRICAO_SITUACAO_TRIBUTARIA,
       UPPER(NO.NOME) DESCRICAO_NATUREZA_OPERACAO, B.CODIGO_BEM, B.DESCRICAO DESC_BEM,
       TB.DESCRICAO DESC_TIPO_BAIXA, L.DESCRICAO DESC_LOCAL, OC.DESCRICAO DESC_OBJETO_CUSTO,
       SI.DESCRICAO DESCRICAO_SITUACAO_IPI, SP.DESCRICAO DESCRICAO_SITUACAO_PIS,
       SC.DESCRICAO DESCRICAO_SITUACAO_COFINS, PR.ID_CLASSIFICACAO_FISCAL,
       AL.NOME DESCRICAO_ALMOXARIFADO
  FROM VORTA_MAT.ITEM_NOTA_SERVICO I, VORTA_MAT.UNIDADE_MEDIDA U,
       VORTA_FIS.SITUACAO_TRIBUTARIA ST, VORTA_MAT.NATUREZA_OPERACAO NO, VORTA_FIS.BEM B,
       VORTA_FIS.TIPO_BAIXA_BEM TB, VORTA_FIS.LOCAL L, VORTA_GER.OBJETO_CUSTO OC,
       VORTA_FIS.SITUACAO_TRIBUTARIA_IPI SI, VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SP,
       VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SC, VORTA_VEN.PRODUTO PR,
       VORTA_MAT.ALMOXARIFADO AL
 WHERE U.CODIGO_UNIDADE_MEDIDA (+) = I.CODIGO_UNIDADE_MEDIDA
   AND ST.CODIGO_SITUACAO_TRIBUTARIA (+) = I.CODIGO_SITUACAO_TRIBUTARIA
   AND NO.CODIGO_NATUREZA_OPERACAO (+) = I.CODIGO_NATUREZA_OPERACAO
   AND B.ID_BEM (+) = I.ID_BEM
   AND TB.ID_TIPO_BAIXA_BEM (+) = I.ID_TIPO_BAIXA_BEM
   AND L.ID_LOCAL (+) = I.ID_LOCAL_BEM
   AND OC.CODIGO_OBJETO_CUSTO (+) = I.CODIGO_OBJETO_CUSTO_BEM
   AND SI.CODIGO_SITUACAO_IPI (+) = I.SITUACAO_TRIBUTARIA_IPI
   AND SI.OPERACAO (+) = 'S'
   AND SP.CODIGO_SITUACAO_PIS_COFINS (+) = I.SITUACAO_TRIBUTARIA_PIS
   AND SP.OPERACAO (+) = 'S'
   AND SC.CODIGO_SITUACAO_PIS_COFINS (+) = I.SITUACAO_TRIBUTARIA_COFINS
   AND SC.OPERACAO (+) = 'S'
   AND PR.CODIGO_PRODUTO (+) = I.CODIGO_PRODUTO
   AND AL.CODIGO_ALMOXARIFADO (+) = I.CODIGO_ALMOXARIFADO
   AND I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
 ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

const char* const kSqlInsereItem = R"sql(
INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO
  (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO,
   QUANTIDADE, VALOR_UNITARIO, VALOR_UNITARIO_PAUTA, VALOR_TOTAL, INSS, IRRF, ISS, IPI, ICMS,
   CODIGO_UNIDADE_MEDIDA, CODIGO_SITUACAO_TRIBUTARIA, PESO, CODIGO_PRODUTO, SEQUENCIAL_PRODUTO,
   REDUCAO_BASE_ICMS, DESCONTO_PERCENTUAL, DESCONTO_VALOR, DESPESAS_ACESSORIAS, IPI_VALOR, TIPO,
   CODIGO_NATUREZA_OPERACAO, ID_BEM, ID_TIPO_BAIXA_BEM, OBSERVACAO_BAIXA_BEM,
   CODIGO_OBJETO_CUSTO_BEM, ID_LOCAL_BEM, RESPONSAVEL_BEM, OBSERVACAO_LOCAL_BEM,
   CODIGO_MATERIAL, SITUACAO_TRIBUTARIA_IPI, BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE,
   VALOR_ICMS_NFE, BASE_CALCULO_IPI, ALIQUOTA_IPI_NFE, VALOR_IPI_NFE, BASE_CALCULO_ICMS_ST,
   VALOR_ICMS_ST, SITUACAO_TRIBUTARIA_PIS, BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS,
   VALOR_PIS_NFE, SITUACAO_TRIBUTARIA_COFINS, BASE_CALCULO_COFINS, ALIQUOTA_PERCENTUAL_COFINS,
   VALOR_COFINS_NFE, MODALIDADE_ICMS_ST, MODALIDADE_ICMS, ALIQUOTA_ICMS_ST,
   REDUCAO_BASE_ICMS_ST, CODIGO_NCM, CODIGO_ALMOXARIFADO, CODIGO_PRODUTO_ANP,
   DESCRICAO_PRODUTO_ANP, UF_CONSUMO, ID_NATUREZA_RECEITA_PIS_COFINS, ID_OBSERVACAO_PIS_COFINS,
   BASE_CALCULO_ISS, VALOR_ISS, IVA_INCISO, BASE_CALCULO_ICMS_UF_DESTINO, ALIQUOTA_ICMS_INTER,
   ALIQ_ICMS_INTERNA_UF_DESTINO, PERCENTUAL_COMBATE_POBREZA, PERCENTUAL_ICMS_INTER_PART,
   VALOR_COMBATE_POBREZA, VALOR_ICMS_INTER_UF_DESTINO, VALOR_ICMS_INTER_UF_REM,
   ALIQ_INT_REDUCAO_DEST_DIFAL, FORMA_CALCULO_DIFAL, ALIQUOTA_CREDITO_PRESUMIDO_MT,
   NUMERO_DRAWNBACK, FORMATO_ICMS_ST_RETIDO, BASE_CALCULO_ICMS_ST_RETIDO,
   ALIQUOTA_ICMS_ST_RETIDO, ALIQUOTA_RED_ICMS_ST_RETIDO, VALOR_ICMS_ST_RETIDO,
   ALIQUOTA_DESONERACAO, VALOR_DESONERACAO, MOTIVO_DESONERACAO_ICMS, COD_AJUSTE_ICMS_DESONERADO,
   ICMS_DIFERIDO, ALIQUOTA_CREDITO_PRESUMIDO, COD_AJUSTE_CREDITO_PRESUMIDO,
   ID_HISTORICO_CRED_PRESUMIDO, COD_AJUSTE_PRESUMIDO_APURACAO, ALIQUOTA_RETENCAO,
   POSSUI_RESOLUCAO_ICMS_SEFAZ)
VALUES
  (:SEQUENCIAL_ITEM_NOTA_SERVICO, :SEQUENCIAL_NOTA_SAIDA,
   :DESCRICAO, :QUANTIDADE, :VALOR_UNITARIO, :VALOR_UNITARIO_PAUTA, :VALOR_TOTAL, :INSS, :IRRF,
   :ISS, :IPI, :ICMS, :CODIGO_UNIDADE_MEDIDA, :CODIGO_SITUACAO_TRIBUTARIA, :PESO,
   :CODIGO_PRODUTO, :SEQUENCIAL_PRODUTO, :REDUCAO_BASE_ICMS, :DESCONTO_PERCENTUAL,
   :DESCONTO_VALOR, :DESPESAS_ACESSORIAS, :IPI_VALOR, :TIPO, :CODIGO_NATUREZA_OPERACAO, :ID_BEM,
   :ID_TIPO_BAIXA_BEM, :OBSERVACAO_BAIXA_BEM, :CODIGO_OBJETO_CUSTO_BEM, :ID_LOCAL_BEM,
   :RESPONSAVEL_BEM, :OBSERVACAO_LOCAL_BEM, :CODIGO_MATERIAL, :SITUACAO_TRIBUTARIA_IPI,
   :BASE_CALCULO_ICMS, :ALIQUOTA_ICMS_NFE, :VALOR_ICMS_NFE, :BASE_CALCULO_IPI,
   :ALIQUOTA_IPI_NFE, :VALOR_IPI_NFE, :BASE_CALCULO_ICMS_ST, :VALOR_ICMS_ST,
   :SITUACAO_TRIBUTARIA_PIS, :BASE_CALCULO_PIS, :ALIQUOTA_PERCENTUAL_PIS, :VALOR_PIS_NFE,
   :SITUACAO_TRIBUTARIA_COFINS, :BASE_CALCULO_COFINS, :ALIQUOTA_PERCENTUAL_COFINS,
   :VALOR_COFINS_NFE, :MODALIDADE_ICMS_ST, :MODALIDADE_ICMS, :ALIQUOTA_ICMS_ST,
   :REDUCAO_BASE_ICMS_ST, :CODIGO_NCM, :CODIGO_ALMOXARIFADO, :CODIGO_PRODUTO_ANP,
   :DESCRICAO_PRODUTO_ANP, :UF_CONSUMO, :ID_NATUREZA_RECEITA_PIS_COFINS,
   :ID_OBSERVACAO_PIS_COFINS, :BASE_CALCULO_ISS, :VALOR_ISS, :IVA_INCISO,
   :BASE_CALCULO_ICMS_UF_DESTINO, :ALIQUOTA_ICMS_INTER, :ALIQ_ICMS_INTERNA_UF_DESTINO,
   :PERCENTUAL_COMBATE_POBREZA, :PERCENTUAL_ICMS_INTER_PART, :VALOR_COMBATE_POBREZA,
   :VALOR_ICMS_INTER_UF_DESTINO, :VALOR_ICMS_INTER_UF_REM, :ALIQ_INT_REDUCAO_DEST_DIFAL,
   :FORMA_CALCULO_DIFAL, :ALIQUOTA_CREDITO_PRESUMIDO_MT, :NUMERO_DRAWNBACK,
   :FORMATO_ICMS_ST_RETIDO, :BASE_CALCULO_ICMS_ST_RETIDO, :ALIQUOTA_ICMS_ST_RETIDO,
   :ALIQUOTA_RED_ICMS_ST_RETIDO, :VALOR_ICMS_ST_RETIDO, :ALIQUOTA_DESONERACAO,
   :VALOR_DESONERACAO, :MOTIVO_DESONERACAO_ICMS, :COD_AJUSTE_ICMS_DESONERADO, :ICMS_DIFERIDO,
   :ALIQUOTA_CREDITO_PRESUMIDO, :COD_AJUSTE_CREDITO_PRESUMIDO, :ID_HISTORICO_CRED_PRESUMIDO,
   :COD_AJUSTE_PRESUMIDO_APURACAO, :ALIQUOTA_RETENCAO, :POSSUI_RESOLUCAO_ICMS_SEFAZ)
)sql";

const char* const kSqlAlteraItem = R"sql(
UPDATE VORTA_MAT.ITEM_NOTA_SERVICO
   SET SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA, DESCRICAO = :DESCRICAO, QUANTIDADE =
       :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO, VALOR_UNITARIO_PAUTA =
       :VALOR_UNITARIO_PAUTA, VALOR_TOTAL = :VALOR_TOTAL, INSS = :INSS, IRRF = :IRRF, ISS =
       :ISS, IPI = :IPI, ICMS = :ICMS, CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,
       CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA, PESO = :PESO,
       CODIGO_PRODUTO = :CODIGO_PRODUTO, SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,
       REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS, DESCONTO_PERCENTUAL = :DESCONTO_PERCENTUAL,
       DESCONTO_VALOR = :DESCONTO_VALOR, DESPESAS_ACESSORIAS = :DESPESAS_ACESSORIAS,
       IPI_VALOR = :IPI_VALOR, TIPO = :TIPO, CODIGO_NATUREZA_OPERACAO =
       :CODIGO_NATUREZA_OPERACAO, ID_BEM = :ID_BEM, ID_TIPO_BAIXA_BEM = :ID_TIPO_BAIXA_BEM,
       OBSERVACAO_BAIXA_BEM = :OBSERVACAO_BAIXA_BEM, CODIGO_OBJETO_CUSTO_BEM =
       :CODIGO_OBJETO_CUSTO_BEM, ID_LOCAL_BEM = :ID_LOCAL_BEM, RESPONSAVEL_BEM =
       :RESPONSAVEL_BEM, OBSERVACAO_LOCAL_BEM = :OBSERVACAO_LOCAL_BEM, CODIGO_MATERIAL =
       :CODIGO_MATERIAL, SITUACAO_TRIBUTARIA_IPI = :SITUACAO_TRIBUTARIA_IPI,
       BASE_CALCULO_ICMS = :BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE = :ALIQUOTA_ICMS_NFE,
       VALOR_ICMS_NFE = :VALOR_ICMS_NFE, BASE_CALCULO_IPI = :BASE_CALCULO_IPI,
       ALIQUOTA_IPI_NFE = :ALIQUOTA_IPI_NFE, VALOR_IPI_NFE = :VALOR_IPI_NFE,
       BASE_CALCULO_ICMS_ST = :BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST = :VALOR_ICMS_ST,
       SITUACAO_TRIBUTARIA_PIS = :SITUACAO_TRIBUTARIA_PIS, BASE_CALCULO_PIS =
       :BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS = :ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE
       = :VALOR_PIS_NFE, SITUACAO_TRIBUTARIA_COFINS = :SITUACAO_TRIBUTARIA_COFINS,
       BASE_CALCULO_COFINS = :BASE_CALCULO_COFINS, ALIQUOTA_PERCENTUAL_COFINS =
       :ALIQUOTA_PERCENTUAL_COFINS, VALOR_COFINS_NFE = :VALOR_COFINS_NFE, MODALIDADE_ICMS_ST
       = :MODALIDADE_ICMS_ST, MODALIDADE_ICMS = :MODALIDADE_ICMS, ALIQUOTA_ICMS_ST =
       :ALIQUOTA_ICMS_ST, REDUCAO_BASE_ICMS_ST = :REDUCAO_BASE_ICMS_ST, CODIGO_NCM =
       :CODIGO_NCM, CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, CODIGO_PRODUTO_ANP =
       :CODIGO_PRODUTO_ANP, DESCRICAO_PRODUTO_ANP = :DESCRICAO_PRODUTO_ANP, UF_CONSUMO =
       :UF_CONSUMO, ID_NATUREZA_RECEITA_PIS_COFINS = :ID_NATUREZA_RECEITA_PIS_COFINS,
       ID_OBSERVACAO_PIS_COFINS = :ID_OBSERVACAO_PIS_COFINS, BASE_CALCULO_ISS =
       :BASE_CALCULO_ISS, VALOR_ISS = :VALOR_ISS, IVA_INCISO = :IVA_INCISO,
       BASE_CALCULO_ICMS_UF_DESTINO = :BASE_CALCULO_ICMS_UF_DESTINO, ALIQUOTA_ICMS_INTER =
       :ALIQUOTA_ICMS_INTER, ALIQ_ICMS_INTERNA_UF_DESTINO = :ALIQ_ICMS_INTERNA_UF_DESTINO,
       PERCENTUAL_COMBATE_POBREZA = :PERCENTUAL_COMBATE_POBREZA, PERCENTUAL_ICMS_INTER_PART
       = :PERCENTUAL_ICMS_INTER_PART, VALOR_COMBATE_POBREZA = :VALOR_COMBATE_POBREZA,
       VALOR_ICMS_INTER_UF_DESTINO = :VALOR_ICMS_INTER_UF_DESTINO, VALOR_ICMS_INTER_UF_REM =
       :VALOR_ICMS_INTER_UF_REM, ALIQ_INT_REDUCAO_DEST_DIFAL = :ALIQ_INT_REDUCAO_DEST_DIFAL,
       FORMA_CALCULO_DIFAL = :FORMA_CALCULO_DIFAL, ALIQUOTA_CREDITO_PRESUMIDO_MT =
       :ALIQUOTA_CREDITO_PRESUMIDO_MT, NUMERO_DRAWNBACK = :NUMERO_DRAWNBACK,
       FORMATO_ICMS_ST_RETIDO = :FORMATO_ICMS_ST_RETIDO, BASE_CALCULO_ICMS_ST_RETIDO =
       :BASE_CALCULO_ICMS_ST_RETIDO, ALIQUOTA_ICMS_ST_RETIDO = :ALIQUOTA_ICMS_ST_RETIDO,
       ALIQUOTA_RED_ICMS_ST_RETIDO = :ALIQUOTA_RED_ICMS_ST_RETIDO, VALOR_ICMS_ST_RETIDO =
       :VALOR_ICMS_ST_RETIDO, ALIQUOTA_DESONERACAO = :ALIQUOTA_DESONERACAO,
       VALOR_DESONERACAO = :VALOR_DESONERACAO, MOTIVO_DESONERACAO_ICMS =
       :MOTIVO_DESONERACAO_ICMS, COD_AJUSTE_ICMS_DESONERADO = :COD_AJUSTE_ICMS_DESONERADO,
       ICMS_DIFERIDO = :ICMS_DIFERIDO, ALIQUOTA_CREDITO_PRESUMIDO =
       :ALIQUOTA_CREDITO_PRESUMIDO, COD_AJUSTE_CREDITO_PRESUMIDO =
       :COD_AJUSTE_CREDITO_PRESUMIDO, ID_HISTORICO_CRED_PRESUMIDO =
       :ID_HISTORICO_CRED_PRESUMIDO, COD_AJUSTE_PRESUMIDO_APURACAO =
       :COD_AJUSTE_PRESUMIDO_APURACAO, ALIQUOTA_RETENCAO = :ALIQUOTA_RETENCAO,
       OPERACAO_ST_DIEF = :OPERACAO_ST_DIEF
 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

const char* const kSqlExcluiItem = R"sql(
DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO
 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :OLD_SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

// The receivable titles related to the note.
const char* const kSqlTituloReceber = R"sql(
SELECT /*PRG #4486*/ T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_EMPRESA, T.CODIGO_CLIENTE,
       T.NUMERO_TITULO, T.PARCELA, T.CODIGO_EMPENHO, T.DATA_EMISSAO, T.DATA_VENCIMENTO,
       T.DATA_VENCIMENTO_ORIGINAL, T.VALOR, T.DATA_BAIXA, T.VALOR_RECEBIDO, T.CODIGO_TIPO_BAIXA,
       T.DESPESAS, T.ABATIMENTO, T.DESCONTO, T.MULTA, T.MORA_DIARIA, T.CODIGO_INDICE,
       T.ID_ESPECIE_COBRANCA, T.SEQUENCIAL_NOTA_SAIDA, T.ORIGEM, T.SITUACAO,
       T.CODIGO_REPRESENTANTE, T.CODIGO_EMPRESA_ORIGEM, ET.CODIGO_ESPECIE,
       ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,
       SUBSTR(VORTA_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40)
         DESCRICAO_TITULO,
       SUBSTR(VORTA_FIN.DESCRICAO_REPRESENTANTE(NVL(T.CODIGO_REPRESENTANTE, 0)), 1, 40)
         RAZAO_SOCIAL_REPRESENTANTE,
       EP.DESCRICAO DESCRICAO_EMPENHO, EO.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,
       VORTA_FIN.DATA_LIQUIDACAO(T.SEQUENCIAL_TITULO_RECEBER) DATA_LIQUIDACAO,
       NVL(T.VALOR - T.VALOR_RECEBIDO, 0) VALOR_LIQUIDO,
       I.DESCRICAO DESCRICAO_INDICE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA
  FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, VORTA_FIN.TITULO_RECEBER T,
       VORTA_FIN.ESPECIE_TITULO ET, VORTA_GER.EMPENHO EP, VORTA_FIS.EMPRESA EO,
       VORTA_FIN.INDICE I, VORTA_FIN.ESPECIE_COBRANCA EC
 WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
   AND ET.CODIGO_ESPECIE (+) = T.CODIGO_ESPECIE
   AND EP.CODIGO_EMPENHO (+) = T.CODIGO_EMPENHO
   AND EO.CODIGO_EMPRESA (+) = T.CODIGO_EMPRESA_ORIGEM
   AND I.CODIGO_INDICE (+) = T.CODIGO_INDICE
   AND EC.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA
   AND R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO
)sql";

const char* const kSqlGeraTitulo = R"sql(
BEGIN /*PRG #4486*/
  VORTA_MAT.PKG_NOTA_SAIDA.GERAR_TITULO_NOTA_SAIDA_AVULSA(:SEQUENCIAL_NOTA_SAIDA);
END;
)sql";

const char* const kSqlTributacao = R"sql(
SELECT /*PRG #4486*/ T.*,
       DECODE(T.CODIGO_TIPO_TRIBUTACAO, 1, 'Tributado', 2, 'Isentas', 3, 'Outras',
              5, 'Substituição') DESCRICAO_TIPO_TRIBUTACAO,
       TI.DESCRICAO DESCRICAO_TIPO_IMPOSTO,
       N.CODIGO_NATUREZA_OPERACAO || ' - ' || N.NOME CODIGO_NOME_NATUREZA_OPERACAO,
       N.NOME NOME_NATUREZA_OPERACAO
  FROM VORTA_FIS.TRIBUTACAO_SAIDA T, VORTA_MAT.NATUREZA_OPERACAO N, VORTA_FIS.TIPO_IMPOSTO TI
 WHERE N.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO
   AND TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
   AND T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
 ORDER BY T.CODIGO_TIPO_IMPOSTO, T.CODIGO_NATUREZA_OPERACAO
)sql";

const char* const kSqlInsereTributacao = R"sql(
INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA
  (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, CODIGO_NATUREZA_OPERACAO,
   CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO,
   OBSERVACOES, ALIQUOTA_ICMS_CORRESP)
VALUES
  (:SEQUENCIAL_TRIBUTACAO_SAIDA, :SEQUENCIAL_NOTA_SAIDA, :CODIGO_NATUREZA_OPERACAO,
   :CODIGO_TIPO_IMPOSTO, :CODIGO_TIPO_TRIBUTACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_DEBITADO,
   :OBSERVACOES, :ALIQUOTA_ICMS_CORRESP)
)sql";

const char* const kSqlAlteraTributacao = R"sql(
UPDATE VORTA_FIS.TRIBUTACAO_SAIDA
   SET SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA,
       CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,
       CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO,
       BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA, IMPOSTO_DEBITADO = :IMPOSTO_DEBITADO,
       OBSERVACOES = :OBSERVACOES, ALIQUOTA_ICMS_CORRESP = :ALIQUOTA_ICMS_CORRESP
 WHERE SEQUENCIAL_TRIBUTACAO_SAIDA = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA
)sql";

const char* const kSqlExcluiTributacao = R"sql(
DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA
 WHERE SEQUENCIAL_TRIBUTACAO_SAIDA = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA
)sql";

const char* const kSqlGeraTributacao = R"sql(
BEGIN /*PRG #4486*/
  VORTA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA(:SEQUENCIAL_NOTA_SAIDA);
END;
)sql";

const char* const kSqlContainer = R"sql(
SELECT /*PRG #4486*/ O.ID_NOTA_SAIDA_ORDEM_SERVICO, O.SEQUENCIAL_NOTA_SAIDA, O.NUMERO_OS,
       O.NUMERO_CONTAINER, O.TIPO_CONTAINER
  FROM VORTA_MAT.NOTA_SAIDA_ORDEM_SERVICO O
 WHERE O.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY O.ID_NOTA_SAIDA_ORDEM_SERVICO
)sql";

const char* const kSqlInsereContainer = R"sql(
INSERT INTO VORTA_MAT.NOTA_SAIDA_ORDEM_SERVICO
  (ID_NOTA_SAIDA_ORDEM_SERVICO, SEQUENCIAL_NOTA_SAIDA, NUMERO_OS, NUMERO_CONTAINER,
   TIPO_CONTAINER)
VALUES
  (:ID_NOTA_SAIDA_ORDEM_SERVICO, :SEQUENCIAL_NOTA_SAIDA, :NUMERO_OS, :NUMERO_CONTAINER,
   :TIPO_CONTAINER)
)sql";

const char* const kSqlAlteraContainer = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA_ORDEM_SERVICO
   SET SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA, NUMERO_OS = :NUMERO_OS,
       NUMERO_CONTAINER = :NUMERO_CONTAINER, TIPO_CONTAINER = :TIPO_CONTAINER
 WHERE ID_NOTA_SAIDA_ORDEM_SERVICO = :OLD_ID_NOTA_SAIDA_ORDEM_SERVICO
)sql";

const char* const kSqlExcluiContainer = R"sql(
DELETE FROM VORTA_MAT.NOTA_SAIDA_ORDEM_SERVICO
 WHERE ID_NOTA_SAIDA_ORDEM_SERVICO = :OLD_ID_NOTA_SAIDA_ORDEM_SERVICO
)sql";

// The documents the note refers to: notes of the system, and other
// issuers' NF-e known only by their access key.
const char* const kSqlNotaSaidaDocumentos = R"sql(
SELECT /*PRG #4486*/ D.ID_NOTA_SAIDA_DOCUMENTOS, D.SEQUENCIAL_NOTA_SAIDA,
       D.ID_NOTA_FISCAL_REFERENCIADA, DECODE(NF.TIPO_DOCUMENTO, 0, 'Entrada', 'Saída') TIPO_DOCUMENTO,
       M.CODIGO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO, NF.CATEGORIA, NF.DATA_EMISSAO,
       NF.VALOR_TOTAL, NF.CHAVE_ACESSO
  FROM VORTA_MAT.NOTA_SAIDA_DOCUMENTOS D, VORTA_NFE.NOTA_FISCAL NF,
       VORTA_FIS.MODELO_DOCUMENTO_EFD M
 WHERE NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL_REFERENCIADA
   AND M.ID_MODELO_DOCUMENTO_EFD (+) = NF.ID_MODELO_DOCUMENTO_EFD
   AND D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
UNION ALL
SELECT D.ID_NOTA_SAIDA_DOCUMENTOS, D.SEQUENCIAL_NOTA_SAIDA, D.ID_NOTA_FISCAL_REFERENCIADA,
       'Terceiro' TIPO_DOCUMENTO,
       DECODE(LENGTH(D.CHAVE_ACESSO), 44, SUBSTR(D.CHAVE_ACESSO, 21, 2), '') CODIGO,
       'NFe' ESPECIE, DECODE(LENGTH(D.CHAVE_ACESSO), 44, SUBSTR(D.CHAVE_ACESSO, 23, 3), '') SERIE,
       DECODE(LENGTH(D.CHAVE_ACESSO), 44, TO_NUMBER(SUBSTR(D.CHAVE_ACESSO, 26, 9)), NULL)
         NUMERO_DOCUMENTO,
       NULL CATEGORIA, NULL DATA_EMISSAO, NULL VALOR_TOTAL, D.CHAVE_ACESSO
  FROM VORTA_MAT.NOTA_SAIDA_DOCUMENTOS D
 WHERE D.ID_NOTA_FISCAL_REFERENCIADA IS NULL
   AND D.CHAVE_ACESSO IS NOT NULL
   AND D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

const char* const kSqlDivergencias = R"sql(
SELECT /*PRG #4486*/ D.* FROM VORTA_MAT.NOTA_SAIDA_DIVERGENCIA D
 WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
)sql";

const char* const kSqlParametros = R"sql(
SELECT /*PRG #4486*/ P.IMPRIME_FRETE_NOTA, P.UTILIZA_SELO_FISCAL, P.PERCENTUAL_BASE, P.SERIE,
       P.ESPECIE, P.CONTROLA_NUMERACAO_NOTA, P.SERIE_NFE_SAI_PRODUTOR_RURAL,
       P.ESPECIE_NFE_SAI_PRODUTOR_RURAL, NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE
  FROM VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Modality 0 is stored as "C" (sender) and 1 as "F" (recipient); layouts
// before 4.00 know only 0 to 4 and 9.
const char* const kSqlModalidadeFrete = R"sql(
SELECT /*PRG #4486*/ DECODE(CODIGO_MODALIDADE_FRETE, 0, 'C', 1, 'F',
                            TO_CHAR(CODIGO_MODALIDADE_FRETE)) CODIGO,
       SUBSTR(CODIGO_MODALIDADE_FRETE || ' - ' || DESCRICAO, 1, 120) DESCRICAO
  FROM VORTA_FIS.MODALIDADE_FRETE_NFE
 WHERE CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)
    OR TO_NUMBER(SUBSTR(NVL(:VERSAO_XML_NFE, '3.10'), 1, 1)) > 3
 ORDER BY CODIGO_MODALIDADE_FRETE
)sql";

// The stored note's state, and the recipient's: the supplier's when the note
// has one with a tax id, else the client's.
const char* const kSqlUF = R"sql(
SELECT /*PRG #4486*/ NS.UF,
       NVL(NS.UF, DECODE(F.CGC, NULL, C.UF, F.UF)) UF_CLIENTE_FORNECEDOR
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C, VORTA_MAT.FORNECEDOR F
 WHERE C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND F.CODIGO_FORNECEDOR (+) = NS.CODIGO_FORNECEDOR
   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

TColumn* ColunaDB(TDBGrid* grade, const char* campo, const char* titulo) {
  TColumn* c = grade->AddColumn(campo);
  c->Title.Caption = titulo;
  return c;
}

}  // namespace

TF_Nota_Avulsa_Detalhe::TF_Nota_Avulsa_Detalhe(TComponent* owner) : TF_DetailGrid2(owner) {
  Caption = "Detalhes da Nota Fiscal de Saída Manual";
  Width = 900;
  Height = 660;
  CriaDatasets();
  CriaTopo();
  CriaCorpo();
  CriaTransportador();
  CriaItens();
  CriaTitulos();
  CriaTributacao();
  CriaDocumentos();
  FirstTabField = DBEdit4;
}

TF_Nota_Avulsa_Detalhe::~TF_Nota_Avulsa_Detalhe() {
  if (F_Nota_Avulsa_Detalhe == this) F_Nota_Avulsa_Detalhe = nullptr;
}

TF_Nota_Avulsa* TF_Nota_Avulsa_Detalhe::Lista() const {
  return dynamic_cast<TF_Nota_Avulsa*>(Owner());
}

TQuery* TF_Nota_Avulsa_Detalhe::Nota() const {
  TF_Nota_Avulsa* l = Lista();
  return l ? l->Q_Nota_Saida : nullptr;
}

void TF_Nota_Avulsa_Detalhe::CriaDatasets() {
  Q_Item_Servico = QueryDaTela(this, "Q_Item_Servico", kSqlItemServico);
  Q_Item_Servico->Tag = 4488;
  Upd_Item_Servico = AtualizacaoDaQuery(
      this, "Upd_Item_Servico", Q_Item_Servico,
      {.InsertSQL = kSqlInsereItem, .ModifySQL = kSqlAlteraItem, .DeleteSQL = kSqlExcluiItem});
  Q_Item_Servico->AfterOpen = [this](TDataSet& ds) { Q_Item_ServicoAfterOpen(ds); };
  Q_Item_Servico->AfterInsert = [this](TDataSet& ds) { Q_Item_ServicoAfterInsert(ds); };
  Q_Item_Servico->BeforePost = [this](TDataSet& ds) { Q_Item_ServicoBeforePost(ds); };
  Q_Item_Servico->AfterPost = [this](TDataSet& ds) { Q_Item_ServicoAfterPost(ds); };
  Q_Item_Servico->BeforeDelete = [this](TDataSet& ds) { Q_Item_ServicoBeforeDelete(ds); };
  Q_Item_Servico->AfterDelete = [this](TDataSet& ds) { Q_Item_ServicoAfterDelete(ds); };
  DS_Item_Servico = FonteDe(this, "DS_Item_Servico", Q_Item_Servico);

  Q_Titulo_Receber = QueryDaTela(this, "Q_Titulo_Receber", kSqlTituloReceber);
  Q_Titulo_Receber->AfterOpen = [this](TDataSet& ds) { Q_Titulo_ReceberAfterOpen(ds); };
  Q_Titulo_Receber->AfterScroll = [this](TDataSet&) { HabilitaTitulos(); };
  DS_Titulo_Receber = FonteDe(this, "DS_Titulo_Receber", Q_Titulo_Receber);
  Q_Gera_Titulo = QueryDaTela(this, "Q_Gera_Titulo", kSqlGeraTitulo);

  Q_Tributacao = QueryDaTela(this, "Q_Tributacao", kSqlTributacao);
  UPD_Tributacao = AtualizacaoDaQuery(this, "UPD_Tributacao", Q_Tributacao,
                                      {.InsertSQL = kSqlInsereTributacao,
                                       .ModifySQL = kSqlAlteraTributacao,
                                       .DeleteSQL = kSqlExcluiTributacao});
  Q_Tributacao->AfterOpen = [this](TDataSet& ds) { Q_TributacaoAfterOpen(ds); };
  Q_Tributacao->AfterInsert = [this](TDataSet& ds) { Q_TributacaoAfterInsert(ds); };
  Q_Tributacao->BeforePost = [this](TDataSet& ds) { Q_TributacaoBeforePost(ds); };
  Q_Tributacao->AfterScroll = [this](TDataSet& ds) { Q_TributacaoAfterScroll(ds); };
  DS_Tributacao = FonteDe(this, "DS_Tributacao", Q_Tributacao);
  Q_Gera_Tributacao = QueryDaTela(this, "Q_Gera_Tributacao", kSqlGeraTributacao);

  Q_Container = QueryDaTela(this, "Q_Container", kSqlContainer);
  UPD_Container = AtualizacaoDaQuery(this, "UPD_Container", Q_Container,
                                     {.InsertSQL = kSqlInsereContainer,
                                      .ModifySQL = kSqlAlteraContainer,
                                      .DeleteSQL = kSqlExcluiContainer});
  Q_Container->AfterOpen = [this](TDataSet& ds) { Q_ContainerAfterOpen(ds); };
  Q_Container->AfterInsert = [this](TDataSet& ds) { Q_ContainerAfterInsert(ds); };
  Q_Container->BeforePost = [this](TDataSet& ds) { Q_ContainerBeforePost(ds); };
  DS_Container = FonteDe(this, "DS_Container", Q_Container);

  Q_NotaSaidaDocumentos = QueryDaTela(this, "Q_NotaSaidaDocumentos", kSqlNotaSaidaDocumentos);
  // The dialog writes the references and a block deletes them; the rows are
  // never changed here.
  UPDNotaSaidaDocumentos =
      AtualizacaoDaQuery(this, "UPDNotaSaidaDocumentos", Q_NotaSaidaDocumentos,
                         {.ModifySQL = "/* inserido para permitir alterar */"});
  Q_NotaSaidaDocumentos->AfterOpen = [this](TDataSet& ds) { Q_NotaSaidaDocumentosAfterOpen(ds); };
  DS_NotaSaidaDocumentos = FonteDe(this, "DS_NotaSaidaDocumentos", Q_NotaSaidaDocumentos);

  Q_Divergencias = QueryDaTela(this, "Q_Divergencias", kSqlDivergencias);
  DS_Divergencias = FonteDe(this, "DS_Divergencias", Q_Divergencias);
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);
  Q_ModalidadeFrete = QueryDaTela(this, "Q_ModalidadeFrete", kSqlModalidadeFrete);
  DS_ModalidadeFrete = FonteDe(this, "DS_ModalidadeFrete", Q_ModalidadeFrete);
  Q_UF = QueryDaTela(this, "Q_UF", kSqlUF);
}

void TF_Nota_Avulsa_Detalhe::CriaTopo() {
  using Tela = TF_Nota_Avulsa_Detalhe;
  b_conferir_nota =
      BotaoPlano(this, ToolBar1, "b_conferir_nota", "Fec&har", &Tela::b_conferir_notaClick);
  b_conferir_nota->Hint = "Efetua o Fechamento da Nota Fiscal";
  B_Cancela = BotaoPlano(this, ToolBar1, "B_Cancela", "Cance&la", &Tela::B_CancelaClick);
  B_Cancela->Hint = "Efetua o Cancelamento da Nota Fiscal";
  B_Cancela->SetVisible(false);
  // The item stays enabled on every note and closes or reopens it also where
  // the button is locked: the note a transfer made is closed through it. The
  // routine goes by the stored state, so an issued note opened to be looked
  // at is neither reopened nor closed again.
  Fechar1 = ItemMenu(this, PopupMenu1, "Fechar1", "Fecha&r", "Ctrl+R",
                     [this](TObject* s) { b_conferir_notaClick(s); });

  TDataSource* ds = Lista() ? Lista()->DS_Nota_Saida : nullptr;
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    return CampoDB(this, nome, pai, ds, f);
  };
  auto texto = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    return TextoDB(this, nome, pai, ds, f);
  };
  auto saida = [this](TWinControl* e, void (Tela::*h)(TObject*)) {
    e->OnExit = [this, h](TObject* s) { (this->*h)(s); };
  };
  auto pesquisa = [this](TDBEdit* e, const char* nome, TWinControl* pai, void (Tela::*h)(TObject*),
                         bool soEditando) {
    TSpeedButton* b = Botao(this, nome, pai, "");
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    // F3 runs the search; for some edits only while the note is being typed.
    e->OnKeyDown = [this, b, soEditando](TObject*, Word& k, TShiftState) {
      if (k != VK_F3 || !b->Enabled()) return;
      if (soEditando && !EmEdicao()) return;
      b->Click();
    };
    return b;
  };

  Panel1 = Painel(this, "Panel1", this, alTop);
  Rotulo(this, "lbCliente", Panel1, "Cliente");
  DBEdit1 = campo("DBEdit1", Panel1, "CODIGO_CLIENTE");
  b_cliente = pesquisa(DBEdit1, "b_cliente", Panel1, &Tela::b_clienteClick, true);
  DBText1 = texto("DBText1", Panel1, "RAZAO_SOCIAL_CLIENTE");
  saida(DBEdit1, &Tela::DBEdit1Exit);
  Rotulo(this, "lbNota", Panel1, "Número");
  DBEdit2 = campo("DBEdit2", Panel1, "NOTA_SAIDA");
  Label_a = Rotulo(this, "Label_a", Panel1, "a");
  DBEdit3 = campo("DBEdit3", Panel1, "NUMERO_COMPLEMENTO");
  Rotulo(this, "lbEspecie", Panel1, "Espécie");
  DBEdit4 = campo("DBEdit4", Panel1, "ESPECIE");
  Rotulo(this, "lbSerie", Panel1, "Série");
  DBEdit5 = campo("DBEdit5", Panel1, "SERIE");
  DBEdit4->OnExit = [this](TObject*) { RenumeraNota(); };
  DBEdit5->OnExit = [this](TObject*) { RenumeraNota(); };
  Rotulo(this, "lbCategoria", Panel1, "Categoria");
  DBEdit17 = campo("DBEdit17", Panel1, "SEQUENCIAL_CATEGORIA_PEDIDO");
  b_categoria = pesquisa(DBEdit17, "b_categoria", Panel1, &Tela::b_categoriaClick, true);
  DBText17 = texto("DBText17", Panel1, "DESCRICAO_CATEGORIA");
  DBEdit17->OnEnter = [this](TObject* s) { DBEdit17Enter(s); };
  saida(DBEdit17, &Tela::DBEdit17Exit);
  lbPropriedade = Rotulo(this, "lbPropriedade", Panel1, "Propriedade");
  DBEdit13 = campo("DBEdit13", Panel1, "ID_PROPRIEDADE_RURAL");
  SpeedButton1 = pesquisa(DBEdit13, "SpeedButton1", Panel1, &Tela::SpeedButton1Click, false);
  DBText13 = texto("DBText13", Panel1, "DESCRICAO");
  saida(DBEdit13, &Tela::DBEdit13Exit);
  DBEdit13->SetEnabled(false);
  SpeedButton1->SetEnabled(false);
  lbPedido = Rotulo(this, "lbPedido", Panel1, "Pedido");
  DBEditPedido = campo("DBEditPedido", Panel1, "NUMERO_PEDIDO");
  b_pedido = pesquisa(DBEditPedido, "b_pedido", Panel1, &Tela::b_pedidoClick, false);
  DBTextEmissaoPedido = texto("DBTextEmissaoPedido", Panel1, "EMISSAO_PEDIDO");
  saida(DBEditPedido, &Tela::DBEditPedidoExit);
  DBCheckBox1 = make<TDBCheckBox>(this, "DBCheckBox1", Panel1);
  DBCheckBox1->Caption = "Nota Impressa Manualmente";
  DBCheckBox1->ValueChecked = "1";
  DBCheckBox1->ValueUnchecked = "0";
  if (ds) DBCheckBox1->bind(ds, "NOTA_MANUAL");
  Rotulo(this, "lbChave", Panel1, "Chave de Acesso");
  DBEditChaveAcesso = campo("DBEditChaveAcesso", Panel1, "CHAVE_ACESSO_NFE");
  pnlAtividade = Painel(this, "pnlAtividade", Panel1);
  pnlAtividade->SetVisible(false);
  Rotulo(this, "lbAtividade", pnlAtividade, "Atividade Serviço");
  DBCodigoAtividade = campo("DBCodigoAtividade", pnlAtividade, "CODIGO_ATIVIDADE_SERVICO");
  B_pesqCodigoAtividade = pesquisa(DBCodigoAtividade, "B_pesqCodigoAtividade", pnlAtividade,
                                   &Tela::B_pesqCodigoAtividadeClick, false);
  DBTextAtividade = texto("DBTextAtividade", pnlAtividade, "DESCRICAO_COD_ATIVIDADE");
  DBCodigoAtividade->OnExit = [this](TObject* s) { DBCodigoAtividadeExit(s); };

  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  PageControl1->Align = alClient;
  tsCorpo = Pagina(this, "tsCorpo", PageControl1, "Corpo da Nota");
  tsTransportador = Pagina(this, "tsTransportador", PageControl1, "Transportador/Volumes");
  tsItens = Pagina(this, "tsItens", PageControl1, "Itens");
  tsTitulos = Pagina(this, "tsTitulos", PageControl1, "Títulos");
  tsTributacao = Pagina(this, "tsTributacao", PageControl1, "Tributação");
  tsDivergencias = Pagina(this, "tsDivergencias", PageControl1, "Divergências");
  tsDocumentos = Pagina(this, "tsDocumentos", PageControl1, "Documentos Referenciados");
  tsContainer = Pagina(this, "tsContainer", PageControl1, "Container");
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
}

// The search button beside a code edit, which F3 in the edit also presses
// (only while the note is edited, for the edits that say so).
TSpeedButton* TF_Nota_Avulsa_Detalhe::BotaoPesquisa(TDBEdit* e, const char* nome, TWinControl* pai,
                                                    void (TF_Nota_Avulsa_Detalhe::*h)(TObject*),
                                                    bool soEditando) {
  TSpeedButton* b = Botao(this, nome, pai, "");
  b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
  e->OnKeyDown = [this, b, soEditando](TObject*, Word& k, TShiftState) {
    if (k != VK_F3 || !b->Enabled()) return;
    if (soEditando && !EmEdicao()) return;
    b->Click();
  };
  return b;
}

void TF_Nota_Avulsa_Detalhe::CriaCorpo() {
  using Tela = TF_Nota_Avulsa_Detalhe;
  TDataSource* ds = Lista() ? Lista()->DS_Nota_Saida : nullptr;
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    return CampoDB(this, nome, pai, ds, f);
  };
  auto texto = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    return TextoDB(this, nome, pai, ds, f);
  };
  auto pesquisa = [this](TDBEdit* e, const char* nome, TWinControl* pai, void (Tela::*h)(TObject*),
                         bool soEditando) { return BotaoPesquisa(e, nome, pai, h, soEditando); };
  auto data = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    auto* d = make<TcxDBDateEdit>(this, nome, pai);
    if (ds) d->bind(ds, f);
    return d;
  };
  TWinControl* p = tsCorpo;
  Rotulo(this, "lbMoeda", p, "Moeda");
  DBEdit22 = campo("DBEdit22", p, "CODIGO_INDICE");
  b_moeda = pesquisa(DBEdit22, "b_moeda", p, &Tela::b_moedaClick, false);
  DBText22 = texto("DBText22", p, "DESCRICAO_INDICE");
  DBEdit22->OnExit = [this](TObject* s) { DBEdit22Exit(s); };
  Rotulo(this, "lbSaida", p, "Saída");
  DBDateSaida = data("DBDateSaida", p, "DATA_SAIDA");
  Rotulo(this, "lbEmissao", p, "Emissão");
  DBDateEmissao = data("DBDateEmissao", p, "DATA_EMISSAO");
  Rotulo(this, "lbProdutos", p, "Valor Produtos");
  DBEdit6 = campo("DBEdit6", p, "TOTAL_PRODUTOS");
  Rotulo(this, "lbTotal", p, "Valor Total");
  DBEdit7 = campo("DBEdit7", p, "VALOR_TOTAL");
  Rotulo(this, "lbFrete", p, "Frete");
  DBEdit8 = campo("DBEdit8", p, "FRETE");
  Rotulo(this, "lbIPI", p, "IPI");
  DBEdit9 = campo("DBEdit9", p, "VALOR_IPI");
  DBEdit9->SetEnabled(false);
  Rotulo(this, "lbAliquotaFrete", p, "Alíquota Frete");
  DBEdit10 = campo("DBEdit10", p, "ALIQUOTA_FRETE");
  Rotulo(this, "lbDespesas", p, "Despesas Acessórias");
  DBEdit24 = campo("DBEdit24", p, "DESPESAS_ACESSORIAS");
  DBEdit24->OnExit = [this](TObject* s) { DBEdit24Exit(s); };
  Rotulo(this, "lbSubstituicao", p, "Subst. ICMS");
  DBEdit12 = campo("DBEdit12", p, "VALOR_ICMS_ST");
  DBEdit12->SetEnabled(false);
  lbDesconto = Rotulo(this, "lbDesconto", p, "Descontos");
  DBEdit14 = campo("DBEdit14", p, "DESCONTO_VALOR");
  Rotulo(this, "lbCondicao", p, "Condição Pagamento");
  DBEdit16 = campo("DBEdit16", p, "CODIGO_CONDICAO_PAGAMENTO");
  b_condicao = pesquisa(DBEdit16, "b_condicao", p, &Tela::b_condicaoClick, true);
  DBText16 = texto("DBText16", p, "DESCRICAO_CONDICAO_PAGAMENTO");
  DBEdit16->OnExit = [this](TObject* s) { DBEdit16Exit(s); };
  Rotulo(this, "lbEspecieCobranca", p, "Espécie Cobrança");
  DBEdit20 = campo("DBEdit20", p, "ID_ESPECIE_COBRANCA");
  b_especie = pesquisa(DBEdit20, "b_especie", p, &Tela::b_especieClick, true);
  DBText20 = texto("DBText20", p, "DESCRICAO_ESPECIE_COBRANCA");
  DBEdit20->OnExit = [this](TObject* s) { DBEdit20Exit(s); };
  Rotulo(this, "lbObservacoes", p, "Observações");
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", p);
  if (ds) DBMemo1->bind(ds, "OBSERVACOES_CORPO");
  Rotulo(this, "lbObsAdicionais", p, "Observações Adicionais");
  DBMemo2 = make<TDBMemo>(this, "DBMemo2", p);
  if (ds) DBMemo2->bind(ds, "OBSERVACOES_ADICIONAIS");
  lbSelo = Rotulo(this, "lbSelo", p, "Selo Fiscal");
  // Its length is the mask's, given with the mask when the company uses
  // the seal: the seal's eight digits and the blank before the last.
  DBEditSelo = campo("DBEditSelo", p, "SELO_FISCAL");

  pnlCupomFiscal = Painel(this, "pnlCupomFiscal", p);
  pnlCupomFiscal->SetVisible(false);
  Rotulo(this, "lbEcf", pnlCupomFiscal, "ECF");
  DBEdit26 = campo("DBEdit26", pnlCupomFiscal, "CODIGO_PDV");
  b_ecf = Botao(this, "b_ecf", pnlCupomFiscal, "");
  b_ecf->OnClick = [this](TObject* s) { b_ecfClick(s); };
  DBEdit26->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == VK_F3 && b_ecf->Visible() && b_ecf->Enabled()) b_ecf->Click();
  };
  DBText26 = texto("DBText26", pnlCupomFiscal, "NOME_PDV");
  DBEdit26->OnExit = [this](TObject* s) { DBEdit26Exit(s); };
  Rotulo(this, "lbCupom", pnlCupomFiscal, "Cupom Fiscal");
  DBEdit25 = campo("DBEdit25", pnlCupomFiscal, "NUMERO_CUPOM_FISCAL");
  btnPesquisaCupom = Botao(this, "btnPesquisaCupom", pnlCupomFiscal, "");
  btnPesquisaCupom->OnClick = [this](TObject* s) { btnPesquisaCupomClick(s); };
  DBEdit25->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == VK_F3 && btnPesquisaCupom->Enabled()) btnPesquisaCupom->Click();
  };
  // Every digit typed makes the coupon a new one to look for.
  DBEdit25->OnKeyPress = [this](TObject*, TChar& k) {
    if (k >= '0' && k <= '9' && Nota() && EmEdicao())
      Nota()->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->SetValue(Variant());
  };
  DBEdit25->OnExit = [this](TObject* s) { DBEdit25Exit(s); };
  Rotulo(this, "lbDataCupom", pnlCupomFiscal, "Data Emissão");
  DBDateCupom = data("DBDateCupom", pnlCupomFiscal, "DATA_EMISSAO_CUPOM_FISCAL");

  pnlNotaReferencia = Painel(this, "pnlNotaReferencia", p);
  pnlNotaReferencia->SetVisible(false);
  Rotulo(this, "lbEspecieRef", pnlNotaReferencia, "Espécie");
  DBEdtEspecieRef = campo("DBEdtEspecieRef", pnlNotaReferencia, "ESPECIE_REFERENCIADA");
  Rotulo(this, "lbSerieRef", pnlNotaReferencia, "Série");
  DBEdtSerieRef = campo("DBEdtSerieRef", pnlNotaReferencia, "SERIE_REFERENCIADA");
  Rotulo(this, "lbNotaRef", pnlNotaReferencia, "Nota Referência");
  DBEdtNotaRef = campo("DBEdtNotaRef", pnlNotaReferencia, "NUMERO_NOTA_REFERENCIADA");
  B_Nota_Referencia = pesquisa(DBEdtNotaRef, "B_Nota_Referencia", pnlNotaReferencia,
                               &Tela::B_Nota_ReferenciaClick, true);
  DBEdtNotaRef->OnExit = [this](TObject* s) { DBEdtNotaRefExit(s); };
  DBTextDataRef = texto("DBTextDataRef", pnlNotaReferencia, "DATA_EMISSAO_REFERENCIADA");
  RadioFinalidade = make<TDBRadioGroup>(this, "RadioFinalidade", pnlNotaReferencia);
  RadioFinalidade->Caption = "Finalidade Emissão";
  RadioFinalidade->Items.SetCommaText("Complemento,Ajuste");
  RadioFinalidade->Values.SetCommaText("2,3");
  if (ds) RadioFinalidade->bind(ds, "FINALIDADE_EMISSAO");
}

void TF_Nota_Avulsa_Detalhe::CriaTransportador() {
  using Tela = TF_Nota_Avulsa_Detalhe;
  TDataSource* ds = Lista() ? Lista()->DS_Nota_Saida : nullptr;
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    return CampoDB(this, nome, pai, ds, f);
  };
  auto texto = [this, ds](const char* nome, TWinControl* pai, const char* f) {
    return TextoDB(this, nome, pai, ds, f);
  };
  auto pesquisa = [this](TDBEdit* e, const char* nome, TWinControl* pai, void (Tela::*h)(TObject*),
                         bool soEditando) { return BotaoPesquisa(e, nome, pai, h, soEditando); };
  TWinControl* p = tsTransportador;
  Rotulo(this, "lbTransportadora", p, "Transportadora");
  DBEdit11 = campo("DBEdit11", p, "SEQUENCIAL_TRANSPORTADORA");
  b_transportadora = pesquisa(DBEdit11, "b_transportadora", p, &Tela::b_transportadoraClick, true);
  DBText11 = texto("DBText11", p, "RAZAO_SOCIAL_TRANSPORTADORA");
  DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
  Rotulo(this, "lbEspecieVolumes", p, "Espécie Volumes");
  DBEdit18 = campo("DBEdit18", p, "ESPECIE_VOLUMES");
  Rotulo(this, "lbPesagem", p, "Pesagem");
  edtPesagem = campo("edtPesagem", p, "ID_PESAGEM");
  btnPesagem = pesquisa(edtPesagem, "btnPesagem", p, &Tela::btnPesagemClick, false);
  edtPesagem->OnEnter = [this](TObject* s) { edtPesagemEnter(s); };
  edtPesagem->OnExit = [this](TObject* s) { edtPesagemExit(s); };
  Rotulo(this, "lbPlaca", p, "Placa");
  DBEdit19 = campo("DBEdit19", p, "PLACA_VEICULO");
  DBEdit19->CharCase = ecUpperCase;
  DBEdit19->EditMask = "aaa 9a99;0;_";
  Rotulo(this, "lbUFPlaca", p, "UF");
  DBEdit21 = campo("DBEdit21", p, "UF_PLACA");
  DBEdit21->CharCase = ecUpperCase;
  Rotulo(this, "lbQuantidadeVolumes", p, "Quantidade Volumes");
  DBEdit23 = campo("DBEdit23", p, "QUANTIDADE_VOLUMES");
  Rotulo(this, "lbPesoLiquido", p, "Peso Líquido");
  DBEdit27 = campo("DBEdit27", p, "PESO_LIQUIDO");
  Rotulo(this, "lbPesoBruto", p, "Peso Bruto");
  DBEdit28 = campo("DBEdit28", p, "PESO_BRUTO");
  Rotulo(this, "lbModalidadeFrete", p, "Modalidade Frete");
  DBLookupModalidadeFrete = make<TDBLookupComboBox>(this, "DBLookupModalidadeFrete", p);
  DBLookupModalidadeFrete->ListSource = DS_ModalidadeFrete;
  DBLookupModalidadeFrete->KeyField = "CODIGO";
  DBLookupModalidadeFrete->ListField = "DESCRICAO";
  if (ds) DBLookupModalidadeFrete->bind(ds, "TIPO_FRETE");
  pnlEmbarque = Painel(this, "pnlEmbarque", p);
  pnlEmbarque->SetVisible(false);
  Rotulo(this, "lbPorto", pnlEmbarque, "Porto Embarque");
  DBEditporto = campo("DBEditporto", pnlEmbarque, "SEQUENCIAL_PORTO");
  btnportoEmbarque =
      pesquisa(DBEditporto, "btnportoEmbarque", pnlEmbarque, &Tela::btnportoEmbarqueClick, false);
  DBTextPorto = texto("DBTextPorto", pnlEmbarque, "DESC_PORTO");
  DBEditporto->OnExit = [this](TObject* s) { DBEditportoExit(s); };
}

void TF_Nota_Avulsa_Detalhe::CriaItens() {
  using Tela = TF_Nota_Avulsa_Detalhe;
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", tsItens);
  DBGrid1->Align = alClient;
  DBGrid1->ReadOnly = true;
  DBGrid1->SetDataSource(DS_Item_Servico);
  struct C {
    const char* campo;
    const char* titulo;
  };
  for (const C& c :
       {C{"CONTADOR", "Item"}, C{"DESCRICAO", "Descrição"}, C{"QUANTIDADE", "Quantidade"},
        C{"PESO", "Peso"}, C{"VALOR_UNITARIO", "Valor Unitário"},
        C{"VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta"},
        C{"DESPESAS_ACESSORIAS", "Despesas Acessórias"}, C{"DESCONTO_VALOR", "Descontos"},
        C{"VALOR_TOTAL", "Valor Total"}, C{"CODIGO_NATUREZA_OPERACAO", "CFOP"}, C{"INSS", "INSS"},
        C{"IRRF", "IRRF"}, C{"ISS", "ISS"}, C{"IPI", "IPI"}, C{"ICMS", "ICMS"},
        C{"REDUCAO_BASE_ICMS", "Redução"}})
    ColunaDB(DBGrid1, c.campo, c.titulo);
  DBGrid1->OnTitleClick = [](TColumn* c) { CliqueTituloGrid(c); };
  DBGrid1->OnDblClick = [this](TObject*) {
    if (b_modifica_item->Enabled()) b_modifica_item->Click();
  };
  b_add_item = BotaoPlano(this, tsItens, "b_add_item", "&Adiciona", &Tela::b_add_itemClick);
  b_modifica_item =
      BotaoPlano(this, tsItens, "b_modifica_item", "&Modifica", &Tela::b_add_itemClick);
  b_exclui_item = BotaoPlano(this, tsItens, "b_exclui_item", "&Exclui   ", &Tela::b_add_itemClick);
  Adiciona1->OnClick = [this](TObject*) {
    if (b_add_item->Enabled()) b_add_item->Click();
  };
  Modifica1->OnClick = [this](TObject*) {
    if (b_modifica_item->Enabled()) b_modifica_item->Click();
  };
  Exclui1->OnClick = [this](TObject*) {
    if (b_exclui_item->Enabled()) b_exclui_item->Click();
  };
  DBGrid1->PopupMenu = PopupMenu2;
}

void TF_Nota_Avulsa_Detalhe::CriaTitulos() {
  using Tela = TF_Nota_Avulsa_Detalhe;
  DBGrid2 = make<TDBGrid>(this, "DBGrid2", tsTitulos);
  DBGrid2->Align = alClient;
  DBGrid2->ReadOnly = true;
  DBGrid2->SetDataSource(DS_Titulo_Receber);
  struct C {
    const char* campo;
    const char* titulo;
  };
  for (const C& c :
       {C{"CODIGO_ESPECIE", "Esp."}, C{"NUMERO_TITULO", "Título"}, C{"CODIGO_CLIENTE", "Cliente"},
        C{"CODIGO_EMPENHO", "Empenho"}, C{"DATA_EMISSAO", "Emissão"},
        C{"DATA_VENCIMENTO", "Vencimento"}, C{"DATA_VENCIMENTO_ORIGINAL", "Venc. Original"},
        C{"VALOR", "Valor"}, C{"DATA_LIQUIDACAO", "Data Liquidação"}, C{"DATA_BAIXA", "Data Baixa"},
        C{"VALOR_RECEBIDO", "Valor Baixa"}, C{"CODIGO_TIPO_BAIXA", "Tipo Baixa"}})
    ColunaDB(DBGrid2, c.campo, c.titulo);
  DBGrid2->OnTitleClick = [](TColumn* c) { CliqueTituloGrid(c); };
  DBGrid2->OnDblClick = [this](TObject* s) { b_modifica_tituloClick(s); };
  b_add_titulo = BotaoPlano(this, tsTitulos, "b_add_titulo", "A&diciona", &Tela::b_add_tituloClick);
  b_modifica_titulo =
      BotaoPlano(this, tsTitulos, "b_modifica_titulo", "M&odifica", &Tela::b_modifica_tituloClick);
  b_exclui_titulo =
      BotaoPlano(this, tsTitulos, "b_exclui_titulo", "E&xclui   ", &Tela::b_exclui_tituloClick);
  PopupMenu3 = make<TPopupMenu>(this, "PopupMenu3");
  auto item = [this](const char* nome, const char* titulo, const char* atalho, TSpeedButton* b) {
    return ItemMenu(this, PopupMenu3, nome, titulo, atalho, [b](TObject*) {
      if (b->Enabled()) b->Click();
    });
  };
  Adiciona2 = item("Adiciona2", "A&diciona", "Ins", b_add_titulo);
  Modifica2 = item("Modifica2", "M&odifica", "Enter", b_modifica_titulo);
  Exclui2 = item("Exclui2", "E&xclui", "Ctrl+Del", b_exclui_titulo);
  DBGrid2->PopupMenu = PopupMenu3;
}

void TF_Nota_Avulsa_Detalhe::CriaTributacao() {
  using Tela = TF_Nota_Avulsa_Detalhe;
  DBGrid3 = make<TDBGrid>(this, "DBGrid3", tsTributacao);
  DBGrid3->Align = alClient;
  DBGrid3->ReadOnly = true;
  DBGrid3->SetDataSource(DS_Tributacao);
  ColunaDB(DBGrid3, "CODIGO_NOME_NATUREZA_OPERACAO", "Natureza Operação");
  ColunaDB(DBGrid3, "DESCRICAO_TIPO_IMPOSTO", "Tipo Imposto");
  ColunaDB(DBGrid3, "DESCRICAO_TIPO_TRIBUTACAO", "Tipo Tributação");
  ColunaDB(DBGrid3, "BASE_CALCULO", "Base Cálculo");
  ColunaDB(DBGrid3, "ALIQUOTA", "Alíquota");
  ColunaDB(DBGrid3, "IMPOSTO_DEBITADO", "Imposto Debitado");
  DBGrid3->OnTitleClick = [](TColumn* c) { CliqueTituloGrid(c); };
  DBGrid3->OnDblClick = [this](TObject* s) {
    if (B_Modifica_Trib->Enabled()) B_Modifica_TribClick(s);
  };
  B_Adiciona_Trib =
      BotaoPlano(this, tsTributacao, "B_Adiciona_Trib", "Adi&ciona", &Tela::B_Adiciona_TribClick);
  B_Modifica_Trib =
      BotaoPlano(this, tsTributacao, "B_Modifica_Trib", "Modi&fica", &Tela::B_Modifica_TribClick);
  B_Exclui_Trib =
      BotaoPlano(this, tsTributacao, "B_Exclui_Trib", "Exclu&i   ", &Tela::B_Exclui_TribClick);
  b_ReprocessaTributacao = BotaoPlano(this, tsTributacao, "b_ReprocessaTributacao", "Re&processar",
                                      &Tela::b_ReprocessaTributacaoClick);
  PopupMenu4 = make<TPopupMenu>(this, "PopupMenu4");
  auto item = [this](const char* nome, const char* titulo, const char* atalho, TSpeedButton* b) {
    return ItemMenu(this, PopupMenu4, nome, titulo, atalho, [b](TObject*) {
      if (b->Enabled()) b->Click();
    });
  };
  Adiciona3 = item("Adiciona3", "A&diciona", "Ins", B_Adiciona_Trib);
  Modifica3 = item("Modifica3", "M&odifica", "Enter", B_Modifica_Trib);
  Exclui3 = item("Exclui3", "E&xclui", "Ctrl+Del", B_Exclui_Trib);
  Reprocessar1 = item("Reprocessar1", "&Reprocessar", "Alt+R", b_ReprocessaTributacao);
  // Each item as its button.
  PopupMenu4->OnPopup = [this](TObject*) {
    Adiciona3->Enabled = B_Adiciona_Trib->Enabled();
    Modifica3->Enabled = B_Modifica_Trib->Enabled();
    Exclui3->Enabled = B_Exclui_Trib->Enabled();
    Reprocessar1->Enabled = b_ReprocessaTributacao->Enabled();
  };
  DBGrid3->PopupMenu = PopupMenu4;

  DBGrid4 = make<TDBGrid>(this, "DBGrid4", tsDivergencias);
  DBGrid4->Align = alClient;
  DBGrid4->ReadOnly = true;
  DBGrid4->SetDataSource(DS_Divergencias);
  ColunaDB(DBGrid4, "DESCRICAO", "Descrição");
  ColunaDB(DBGrid4, "VALOR_A", "Valor A");
  ColunaDB(DBGrid4, "VALOR_B", "Valor B");

  DBGridContainer = make<TDBGrid>(this, "DBGridContainer", tsContainer);
  DBGridContainer->Align = alClient;
  DBGridContainer->ReadOnly = true;
  DBGridContainer->SetDataSource(DS_Container);
  ColunaDB(DBGridContainer, "NUMERO_OS", "Número OS");
  ColunaDB(DBGridContainer, "NUMERO_CONTAINER", "Número Container");
  ColunaDB(DBGridContainer, "TIPO_CONTAINER", "Tipo Container");
  DBGridContainer->OnDblClick = [this](TObject* s) {
    if (b_ModificaContainer->Enabled()) b_ModificaContainerClick(s);
  };
  b_AddContainer = BotaoPlano(this, tsContainer, "b_AddContainer", "", &Tela::b_AddContainerClick);
  b_AddContainer->Hint = "Inclui Item";
  b_ModificaContainer =
      BotaoPlano(this, tsContainer, "b_ModificaContainer", "", &Tela::b_ModificaContainerClick);
  b_ModificaContainer->Hint = "Altera Item";
  b_ExcluiContainer =
      BotaoPlano(this, tsContainer, "b_ExcluiContainer", "", &Tela::b_ExcluiContainerClick);
  b_ExcluiContainer->Hint = "Exclui Item";
}

void TF_Nota_Avulsa_Detalhe::CriaDocumentos() {
  using Tela = TF_Nota_Avulsa_Detalhe;
  DBGridDocumentos = make<TDBGrid>(this, "DBGridDocumentos", tsDocumentos);
  DBGridDocumentos->Align = alClient;
  DBGridDocumentos->ReadOnly = true;
  DBGridDocumentos->SetDataSource(DS_NotaSaidaDocumentos);
  struct C {
    const char* campo;
    const char* titulo;
  };
  for (const C& c : {C{"CODIGO", "Modelo"}, C{"TIPO_DOCUMENTO", "Tipo"}, C{"ESPECIE", "Espécie"},
                     C{"SERIE", "Série"}, C{"NUMERO_DOCUMENTO", "Documento"},
                     C{"CATEGORIA", "Categoria"}, C{"DATA_EMISSAO", "Emissão"},
                     C{"VALOR_TOTAL", "Valor "}, C{"CHAVE_ACESSO", "Chave de Acesso"}})
    ColunaDB(DBGridDocumentos, c.campo, c.titulo);
  bAdicionaDocumentosReferenciados =
      BotaoPlano(this, tsDocumentos, "bAdicionaDocumentosReferenciados", "A&diciona",
                 &Tela::bAdicionaDocumentosReferenciadosClick);
  bExcluiDocumentosReferenciados =
      BotaoPlano(this, tsDocumentos, "bExcluiDocumentosReferenciados", "E&xclui   ",
                 &Tela::bExcluiDocumentosReferenciadosClick);
}

void TF_Nota_Avulsa_Detalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  F_Item = make<TF_Nota_Avulsa_Detalhe_Item>(this, "F_Nota_Avulsa_Detalhe_Item");
  F_Nota_Avulsa_Detalhe_Item = F_Item;
  F_Tributacao = make<TF_Nota_Avulsa_Detalhe_Tributacao>(this, "F_Nota_Avulsa_Detalhe_Tributacao");
  F_Container = make<TF_Nota_Avulsa_Detalhe_Container>(this, "F_Nota_Avulsa_Detalhe_Container");
}

void TF_Nota_Avulsa_Detalhe::FormDestroy(TObject* Sender) {
  TF_DetailGrid2::FormDestroy(Sender);
  auto libera = [](auto*& f) {
    if (f) f->Free();
    f = nullptr;
  };
  libera(F_Item);
  libera(F_Tributacao);
  libera(F_Container);
  F_Nota_Avulsa_Detalhe_Item = nullptr;
}

}  // namespace vorta
