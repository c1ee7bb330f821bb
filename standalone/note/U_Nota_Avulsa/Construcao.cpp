// Construction of the stand-alone note list: the tool bar, the filter panel,
// the grid and the datasets, with the statements they run.
#include <memory>

#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasNovaQuery.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/core/Format.h"
#include "platform/report/RDprint.h"
#include "platform/ui/Menus.h"
#include "standalone/note/U_Nota_Avulsa/Comum.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe.h"

namespace vorta {

TF_Nota_Avulsa* F_Nota_Avulsa = nullptr;

namespace nota_avulsa {

std::string Texto(const TDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  return f ? Trim(f->AsString()) : std::string();
}

double Numero(const TDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  if (!f || f->IsNull()) return 0;
  return f->DataType() == ftString ? StrToFloatDef(Trim(f->AsString()), 0) : f->AsFloat();
}

// The next number of a species and series in the company: above its
// outgoing notes and its own incoming notes (species compared upper-cased).
const char* const kSqlProximoNumeroNota = R"sql(
SELECT /*PRG #4486*/ NVL(MAX(NUMERO), 0) + 1 NUMERO
  FROM (SELECT MAX(NS.NOTA_SAIDA) NUMERO
          FROM VORTA_MAT.NOTA_SAIDA NS
         WHERE NS.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND UPPER(NS.ESPECIE) = UPPER(:ESPECIE)
           AND NS.SERIE = :SERIE
        UNION ALL
        SELECT MAX(NE.NOTA_ENTRADA) NUMERO
          FROM VORTA_MAT.NOTA_ENTRADA NE
         WHERE NE.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND UPPER(NE.ESPECIE) = UPPER(:ESPECIE)
           AND NE.SERIE = :SERIE
           AND NE.ORIGEM IN ('D', 'F'))
)sql";

// The same where the company does not control its numbering: outgoing notes
// of species 'NF' (of the series, when one is given) and its own incoming
// notes of any species and series.
const char* const kSqlProximoNumeroNotaNF = R"sql(
SELECT /*PRG #4486*/ NVL(MAX(NUMERO), 0) + 1 NUMERO
  FROM (SELECT MAX(NS.NOTA_SAIDA) NUMERO
          FROM VORTA_MAT.NOTA_SAIDA NS
         WHERE NS.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND UPPER(NS.ESPECIE) = 'NF'
           AND (:SERIE IS NULL OR NS.SERIE = :SERIE)
        UNION ALL
        SELECT MAX(NE.NOTA_ENTRADA) NUMERO
          FROM VORTA_MAT.NOTA_ENTRADA NE
         WHERE NE.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NE.ORIGEM IN ('D', 'F'))
)sql";

}  // namespace nota_avulsa

namespace {

// The company's stand-alone notes of the period whose status is under key 0
// of VORTA.CLAUSULA_IN, newest first.
const char* const kSqlNotaSaida = R"sql(
SELECT * FROM (
SELECT /*PRG #4486*/ NS.*,
       NVL(NS.SITUACAO,
           DECODE((SELECT COUNT(1) FROM VORTA_MAT.NOTA_SAIDA_DIVERGENCIA DV
                    WHERE DV.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA), 0, 'P', 'D'))
         SITUACAO_NOTA,
       SUBSTR(NS.OBSERVACOES_CORPO, 1, 250) OBS_CORPO,
       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE, C.UF ESTADO_CLIENTE,
       C.ENDERECO || ' ' || C.NUMERO ENDERECO_CLIENTE, C.CIDADE CIDADE_CLIENTE,
       C.BAIRRO BAIRRO_CLIENTE, C.CEP CEP_CLIENTE, C.INSCRICAO_ESTADUAL INSCRICAO_CLIENTE,
       C.ENDERECO_COBRANCA || ' ' || C.NUMERO_COBRANCA ENDERECO_COBRANCA_CLIENTE,
       C.CEP_COBRANCA CEP_COBRANCA_CLIENTE, C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA, C.ORGAO_PUBLICO,
       NVL(NS.ID_CUPOM, 0) NOTA_PDV,
       CP.OPERACAO, CP.DESCRICAO DESCRICAO_CATEGORIA, CP.NOTA_COMPLEMENTO, CP.NFE_PRODUTOR_RURAL,
       TR.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, PR.DESCRICAO,
       CPG.CODIGO_CONDICAO_PAGAMENTO, CPG.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, P.NUMERO_PEDIDO, P.DATA_EMISSAO EMISSAO_PEDIDO,
       I.DESCRICAO DESCRICAO_INDICE, CA.DESCRICAO DESCRICAO_COD_ATIVIDADE,
       PO.DESCRICAO DESC_PORTO, PDV.CODIGO_PDV, PDV.NOME NOME_PDV,
       DECODE(F.CGC, NULL, C.UF, F.UF) UF_CLIENTE_FORNECEDOR,
       E.UF UF_EMPRESA, NVL(E.INCIDE_ISS, 0) INCIDE_ISS, E.RAMO_ATIVIDADE,
       (SELECT COUNT(1) FROM VORTA_MAT.TRANSFERENCIA T
         WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) TRANSFERENCIA,
       R.NOTA_SAIDA NUMERO_NOTA_REFERENCIADA, R.ESPECIE ESPECIE_REFERENCIADA,
       R.SERIE SERIE_REFERENCIADA, R.DATA_EMISSAO DATA_EMISSAO_REFERENCIADA,
       SUBSTR(CASE WHEN NFE.SITUACAO IS NOT NULL AND NFE.EMITENTE = 0
                   THEN VORTA_NFE.DESCRICAO_SITUACAO(NFE.SITUACAO, 'NF')
                   ELSE VORTA_NFE.DESCRICAO_SITUACAO(NS.SITUACAO, 'NS') END, 1, 255) DESC_SITUACAO,
       CASE WHEN NFE.SITUACAO IS NOT NULL AND NFE.EMITENTE = 0
            THEN VORTA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NFE.FORMA_EMISSAO, 1))
            ELSE '' END DESC_FORMA_EMISSAO,
       NFE.USUARIO_CRIACAO || ' ' || TO_CHAR(NFE.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI') CRIACAO,
       NVL(MN.CODIGO, MC.CODIGO) MODELO_DOCUMENTO, NVL(MN.VALIDA_CFOP, MC.VALIDA_CFOP) VALIDA_CFOP
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C, VORTA_VEN.CATEGORIA_PEDIDO CP,
       VORTA_VEN.TRANSPORTADORA TR, VORTA_VEN.V_PROPRIEDADE_RURAL PR,
       VORTA_VEN.CONDICAO_PAGAMENTO CPG, VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_VEN.PEDIDO P,
       VORTA_FIN.INDICE I, VORTA_MAT.CODIGO_ATIVIDADE CA, VORTA_VEN.PORTO PO, VORTA_FIN.PDV PDV,
       VORTA_MAT.FORNECEDOR F, VORTA_FIS.EMPRESA E, VORTA_MAT.NOTA_SAIDA R,
       VORTA_NFE.NOTA_FISCAL NFE, VORTA_FIS.MODELO_DOCUMENTO_EFD MN,
       VORTA_FIS.MODELO_DOCUMENTO_EFD MC
 WHERE C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND TR.SEQUENCIAL_TRANSPORTADORA (+) = NS.SEQUENCIAL_TRANSPORTADORA
   AND PR.ID_PROPRIEDADE_RURAL (+) = NS.ID_PROPRIEDADE_RURAL
   AND CPG.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = NS.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND EC.ID_ESPECIE_COBRANCA (+) = NS.ID_ESPECIE_COBRANCA
   AND P.SEQUENCIAL_PEDIDO (+) = NS.SEQUENCIAL_PEDIDO
   AND I.CODIGO_INDICE = NS.CODIGO_INDICE
   AND CA.CODIGO_ATIVIDADE (+) = NS.CODIGO_ATIVIDADE_SERVICO
   AND PO.SEQUENCIAL_PORTO (+) = NS.SEQUENCIAL_PORTO
   AND PDV.SEQUENCIAL_PDV (+) = NS.SEQUENCIAL_PDV
   AND F.CODIGO_FORNECEDOR (+) = NS.CODIGO_FORNECEDOR
   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
   AND R.ID_NOTA_FISCAL (+) = NS.ID_NOTA_FISCAL_REFERENCIA
   AND NFE.ID_NOTA_FISCAL (+) = NS.ID_NOTA_FISCAL
   AND MN.ID_MODELO_DOCUMENTO_EFD (+) = NFE.ID_MODELO_DOCUMENTO_EFD
   AND MC.ID_MODELO_DOCUMENTO_EFD (+) = CP.ID_MODELO_DOCUMENTO_EFD
   AND NS.ORIGEM = 'M'
   AND NS.CODIGO_EMPRESA = :EMPRESA
   AND NS.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL
) NOTAS
 WHERE NOTAS.SITUACAO_NOTA IN (SELECT CI.CARACTER FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 0)
 ORDER BY NOTAS.DATA_EMISSAO DESC, NOTAS.NOTA_SAIDA DESC
)sql";

const char* const kSqlInsereNota = R"sql(
INSERT INTO VORTA_MAT.NOTA_SAIDA
  (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_LANCAMENTO, NOTA_SAIDA, SEQUENCIAL_PEDIDO,
   CODIGO_FORNECEDOR, CODIGO_EMPRESA, ESPECIE, SERIE, DATA_SAIDA, DATA_EMISSAO,
   TOTAL_PRODUTOS, VALOR_TOTAL, OBSERVACOES, DESCONTO, FRETE, DESPESAS_ACESSORIAS,
   OBSERVACOES_LIVROS_FISCAIS, OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS, QUANTIDADE_VOLUMES,
   ESPECIE_VOLUMES, MARCA, SITUACAO, PRORROGACAO_VENCIMENTO, SEQUENCIAL_ROMANEIO, TIPO_FRETE,
   SEQUENCIAL_TIPO_TRANSFERENCIA, NUMERO_LIVROS, CODIGO_CLIENTE, CODIGO_EMPRESA_ORIGEM,
   SEQUENCIAL_DISPLAY, DATA_CANCELAMENTO, SEQUENCIAL_TRANSPORTADORA, USUARIO_CANCELAMENTO,
   SEQUENCIAL_CATEGORIA_PEDIDO, PESO_BRUTO, PESO_LIQUIDO, ORIGEM, PLACA_VEICULO,
   ID_PROPRIEDADE_RURAL, NOTA_MANUAL, VALOR_IPI, ALIQUOTA_FRETE, ID_ESPECIE_COBRANCA,
   SEQUENCIAL_CONDICAO_PAGAMENTO, SELO_FISCAL, UF, NUMERO_COMPLEMENTO, CODIGO_INDICE, UF_PLACA,
   ID_NOTA_FISCAL_REFERENCIA, SEQUENCIAL_PDV, NUMERO_CUPOM_FISCAL, DATA_EMISSAO_CUPOM_FISCAL,
   CHAVE_ACESSO_NFE, CODIGO_ATIVIDADE_SERVICO, ID_PESAGEM, FINALIDADE_EMISSAO, DESCONTO_VALOR,
   SEQUENCIAL_PORTO)
VALUES
  (:SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_LANCAMENTO, :NOTA_SAIDA, :SEQUENCIAL_PEDIDO,
   :CODIGO_FORNECEDOR, :CODIGO_EMPRESA, :ESPECIE, :SERIE, :DATA_SAIDA, :DATA_EMISSAO,
   :TOTAL_PRODUTOS, :VALOR_TOTAL, :OBSERVACOES, :DESCONTO, :FRETE, :DESPESAS_ACESSORIAS,
   :OBSERVACOES_LIVROS_FISCAIS, :OBSERVACOES_CORPO, :OBSERVACOES_ADICIONAIS, :QUANTIDADE_VOLUMES,
   :ESPECIE_VOLUMES, :MARCA, :SITUACAO, NVL(:PRORROGACAO_VENCIMENTO, 0), :SEQUENCIAL_ROMANEIO,
   :TIPO_FRETE, :SEQUENCIAL_TIPO_TRANSFERENCIA, :NUMERO_LIVROS, :CODIGO_CLIENTE,
   :CODIGO_EMPRESA_ORIGEM, :SEQUENCIAL_DISPLAY, :DATA_CANCELAMENTO, :SEQUENCIAL_TRANSPORTADORA,
   :USUARIO_CANCELAMENTO, :SEQUENCIAL_CATEGORIA_PEDIDO, :PESO_BRUTO, :PESO_LIQUIDO, :ORIGEM,
   :PLACA_VEICULO, :ID_PROPRIEDADE_RURAL, :NOTA_MANUAL, NVL(:VALOR_IPI, 0), :ALIQUOTA_FRETE,
   :ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO, :SELO_FISCAL, :UF, :NUMERO_COMPLEMENTO,
   :CODIGO_INDICE, :UF_PLACA, :ID_NOTA_FISCAL_REFERENCIA, :SEQUENCIAL_PDV, :NUMERO_CUPOM_FISCAL,
   :DATA_EMISSAO_CUPOM_FISCAL, :CHAVE_ACESSO_NFE, :CODIGO_ATIVIDADE_SERVICO, :ID_PESAGEM,
   :FINALIDADE_EMISSAO, :DESCONTO_VALOR, :SEQUENCIAL_PORTO)
)sql";

const char* const kSqlAlteraNota = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA
   SET SEQUENCIAL_LANCAMENTO = :SEQUENCIAL_LANCAMENTO, NOTA_SAIDA = :NOTA_SAIDA,
       SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO, CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR,
       CODIGO_EMPRESA = :CODIGO_EMPRESA, ESPECIE = :ESPECIE, SERIE = :SERIE,
       DATA_SAIDA = :DATA_SAIDA, DATA_EMISSAO = :DATA_EMISSAO, TOTAL_PRODUTOS = :TOTAL_PRODUTOS,
       VALOR_TOTAL = :VALOR_TOTAL, OBSERVACOES = :OBSERVACOES, DESCONTO = :DESCONTO,
       FRETE = :FRETE, DESPESAS_ACESSORIAS = :DESPESAS_ACESSORIAS,
       OBSERVACOES_LIVROS_FISCAIS = :OBSERVACOES_LIVROS_FISCAIS,
       OBSERVACOES_CORPO = :OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS = :OBSERVACOES_ADICIONAIS,
       QUANTIDADE_VOLUMES = :QUANTIDADE_VOLUMES, ESPECIE_VOLUMES = :ESPECIE_VOLUMES,
       MARCA = :MARCA, SITUACAO = :SITUACAO,
       PRORROGACAO_VENCIMENTO = NVL(:PRORROGACAO_VENCIMENTO, 0),
       SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, TIPO_FRETE = :TIPO_FRETE,
       SEQUENCIAL_TIPO_TRANSFERENCIA = :SEQUENCIAL_TIPO_TRANSFERENCIA,
       NUMERO_LIVROS = :NUMERO_LIVROS, CODIGO_CLIENTE = :CODIGO_CLIENTE,
       CODIGO_EMPRESA_ORIGEM = :CODIGO_EMPRESA_ORIGEM, SEQUENCIAL_DISPLAY = :SEQUENCIAL_DISPLAY,
       DATA_CANCELAMENTO = :DATA_CANCELAMENTO,
       SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,
       USUARIO_CANCELAMENTO = :USUARIO_CANCELAMENTO,
       SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO, PESO_BRUTO = :PESO_BRUTO,
       PESO_LIQUIDO = :PESO_LIQUIDO, ORIGEM = :ORIGEM, PLACA_VEICULO = :PLACA_VEICULO,
       ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL, NOTA_MANUAL = :NOTA_MANUAL,
       VALOR_IPI = NVL(:VALOR_IPI, 0), ALIQUOTA_FRETE = :ALIQUOTA_FRETE,
       ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,
       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,
       SELO_FISCAL = :SELO_FISCAL, UF = :UF, NUMERO_COMPLEMENTO = :NUMERO_COMPLEMENTO,
       CODIGO_INDICE = :CODIGO_INDICE, UF_PLACA = :UF_PLACA,
       ID_NOTA_FISCAL_REFERENCIA = :ID_NOTA_FISCAL_REFERENCIA, SEQUENCIAL_PDV = :SEQUENCIAL_PDV,
       NUMERO_CUPOM_FISCAL = :NUMERO_CUPOM_FISCAL,
       DATA_EMISSAO_CUPOM_FISCAL = :DATA_EMISSAO_CUPOM_FISCAL,
       CHAVE_ACESSO_NFE = :CHAVE_ACESSO_NFE,
       CODIGO_ATIVIDADE_SERVICO = :CODIGO_ATIVIDADE_SERVICO, ID_PESAGEM = :ID_PESAGEM,
       FINALIDADE_EMISSAO = :FINALIDADE_EMISSAO, DESCONTO_VALOR = :DESCONTO_VALOR,
       SEQUENCIAL_PORTO = :SEQUENCIAL_PORTO
 WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA
)sql";

const char* const kSqlExcluiNota = R"sql(
DELETE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA
)sql";

const char* const kSqlEmpresa = R"sql(
SELECT /*PRG #4486*/ E.CODIGO_EMPRESA, E.UF, E.RAMO_ATIVIDADE, E.ID_PAIS,
       '(' || LPAD(TO_CHAR(E.CODIGO_EMPRESA), 2, '0') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL
  FROM VORTA_FIS.EMPRESA E
 WHERE VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
 ORDER BY 5
)sql";

const char* const kSqlParametros = R"sql(
SELECT /*PRG #4486*/ P.* FROM VORTA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :EMPRESA
)sql";

// The type of the client's latest block record (the highest id among those
// of its latest date).
const char* const kSqlVerificaCliente = R"sql(
SELECT /*PRG #4486*/ H.TIPO
  FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H
 WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND H.ID_HISTORICO_BLOQUEIO =
       (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO)
          FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2
         WHERE H2.CODIGO_CLIENTE = H.CODIGO_CLIENTE
           AND H2.DATA = (SELECT MAX(H3.DATA) FROM VORTA_FIN.HISTORICO_BLOQUEIO_CLIENTE H3
                           WHERE H3.CODIGO_CLIENTE = H.CODIGO_CLIENTE))
)sql";

const char* const kSqlNumeroNFe = R"sql(
SELECT /*PRG #4486*/ C.UTILIZA_SERIE_ESPECIFICA, C.SERIE_ESPECIFICA, C.ESPECIE_ESPECIFICA,
       DECODE(NVL(C.UTILIZA_SERIE_ESPECIFICA, 0), 0,
              VORTA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA, :TIPO),
              VORTA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA, :TIPO, C.SERIE_ESPECIFICA,
                                         C.ESPECIE_ESPECIFICA)) NUMERO_NOTA
  FROM VORTA_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

const char* const kSqlBuscaNumeroAtual = R"sql(
SELECT /*PRG #4486*/ NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

// ---- what the stand-alone note layouts print ----

// The service-note layout reads the note's client under the *_CLIENTE
// names, the document by its digits.
const char* const kSqlLayoutNotas = R"sql(
SELECT /*PRG #4486*/ NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA,
       VORTA_VEN.CODIGO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA,
       VORTA_VEN.DESCRICAO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA,
       NS.DATA_EMISSAO, NS.DATA_SAIDA,
       EN.CODIGO_ENTIDADE || ' - ' || EN.NOME NOME_CLIENTE, EN.TIPO_ENTIDADE,
       NVL(PR.ENDERECO, EN.ENDERECO) ENDERECO,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, EN.BAIRRO, '') BAIRRO,
       NVL(CIP.DESCRICAO, EN.CIDADE) CIDADE,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, DECODE(EN.UF, 'EX', '', EN.UF), CIP.UF) UF,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, DECODE(EN.UF, 'EX', '', EN.CEP), PR.CEP) CEP,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, DECODE(EN.UF, 'EX', '', EN.INSCRICAO_ESTADUAL),
              PR.INSCRICAO_PRODUTOR) INSCRICAO_ESTADUAL,
       DECODE(EN.UF, 'EX', '', C.CGC) CGC,
       NS.OBSERVACOES, NS.OBSERVACOES_CORPO, NS.OBSERVACOES_ADICIONAIS,
       NS.OBSERVACOES_LIVROS_FISCAIS, NS.TOTAL_PRODUTOS, NS.VALOR_TOTAL,
       VORTA_VEN.CODIGO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       VORTA_VEN.DESCRICAO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       C.TIPO_PESSOA, NVL(PR.ENDERECO, EN.ENDERECO) ENDERECO_CLIENTE,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, EN.BAIRRO, '') BAIRRO_CLIENTE,
       NVL(CIP.DESCRICAO, EN.CIDADE) CIDADE_CLIENTE,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, DECODE(EN.UF, 'EX', '', EN.UF), CIP.UF) UF_CLIENTE,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, DECODE(EN.UF, 'EX', '', EN.CEP), PR.CEP) CEP_CLIENTE,
       DECODE(PR.ID_PROPRIEDADE_RURAL, NULL, DECODE(EN.UF, 'EX', '', EN.INSCRICAO_ESTADUAL),
              PR.INSCRICAO_PRODUTOR) INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(EN.UF, 'EX', '', REPLACE(REPLACE(REPLACE(C.CGC, '.', ''), '/', ''), '-', ''))
         CNPJ_CLIENTE
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE EN,
       VORTA_VEN.V_PROPRIEDADE_RURAL PR, VORTA_FIN.CEP CEP, VORTA_FIN.CIDADE CIP
 WHERE C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND EN.ID_ENTIDADE = C.ID_ENTIDADE
   AND PR.ID_PROPRIEDADE_RURAL (+) = NS.ID_PROPRIEDADE_RURAL
   AND CEP.CEP (+) = PR.CEP
   AND CIP.ID_CIDADE (+) = CEP.CODIGO_CIDADE
   AND NS.ORIGEM = 'M'
   AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI
                                     WHERE CI.CHAVE = 3)
)sql";

const char* const kSqlLayoutItens = R"sql(
SELECT /*PRG #4486*/ LPAD(TO_CHAR(I.CODIGO_PRODUTO), 6, '0') CODIGO_PRODUTO,
       I.CODIGO_UNIDADE_MEDIDA,
       DECODE(I.CODIGO_UNIDADE_MEDIDA, 'KG', I.PESO, I.QUANTIDADE) QUANTIDADE,
       I.VALOR_UNITARIO, I.VALOR_TOTAL, I.DESCRICAO
  FROM VORTA_MAT.ITEM_NOTA_SERVICO I
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO
)sql";

// The note's ISS rows: tax type 11, taxation type 1.
const char* const kSqlLayoutTributacao = R"sql(
SELECT /*PRG #4486*/ DISTINCT T.CODIGO_NATUREZA_OPERACAO, T.BASE_CALCULO, T.ALIQUOTA,
       T.IMPOSTO_DEBITADO, SUBSTR(T.OBSERVACOES, 1, 20) OBSERVACOES
  FROM VORTA_FIS.TRIBUTACAO_SAIDA T
 WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND T.CODIGO_TIPO_IMPOSTO = 11
   AND T.CODIGO_TIPO_TRIBUTACAO = 1
)sql";

}  // namespace

TF_Nota_Avulsa::TF_Nota_Avulsa(TComponent* owner) : TF_EntryGrid2(owner) {
  Caption = "Nota Fiscal de Saída Manual";
  Width = 960;
  Height = 560;
  CriaDatasets();
  CriaTela();
}

TF_Nota_Avulsa::~TF_Nota_Avulsa() {
  delete RDprint;
  if (F_Nota_Avulsa == this) F_Nota_Avulsa = nullptr;
}

void TF_Nota_Avulsa::CriaDatasets() {
  Q_Nota_Saida = QueryDaTela(this, "Q_Nota_Saida", kSqlNotaSaida);
  Q_Nota_Saida->Tag = 4486;
  Upd_Nota_Saida = AtualizacaoDaQuery(
      this, "Upd_Nota_Saida", Q_Nota_Saida,
      {.InsertSQL = kSqlInsereNota, .ModifySQL = kSqlAlteraNota, .DeleteSQL = kSqlExcluiNota});
  Q_Nota_Saida->BeforeOpen = [this](TDataSet& ds) { Q_Nota_SaidaBeforeOpen(ds); };
  Q_Nota_Saida->AfterOpen = [this](TDataSet& ds) {
    for (const char* campo : {"TOTAL_PRODUTOS", "DESCONTO", "VALOR_TOTAL", "VALOR_IPI",
                              "ALIQUOTA_FRETE", "DESPESAS_ACESSORIAS", "VALOR_ICMS_ST"})
      if (TField* f = ds.FindField(campo)) f->DisplayFormat = "##,###,##0.00";
    for (const char* campo : {"PESO_LIQUIDO", "PESO_BRUTO", "FRETE"})
      if (TField* f = ds.FindField(campo)) f->DisplayFormat = "##,###,##0.000";
    Q_Nota_SaidaAfterScroll(ds);
  };
  Q_Nota_Saida->AfterScroll = [this](TDataSet& ds) { Q_Nota_SaidaAfterScroll(ds); };
  Q_Nota_Saida->AfterInsert = [this](TDataSet& ds) { Q_Nota_SaidaAfterInsert(ds); };
  Q_Nota_Saida->BeforePost = [this](TDataSet& ds) { Q_Nota_SaidaBeforePost(ds); };
  Q_Nota_Saida->BeforeDelete = [this](TDataSet& ds) { Q_Nota_SaidaBeforeDelete(ds); };
  DS_Nota_Saida = FonteDe(this, "DS_Nota_Saida", Q_Nota_Saida);

  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresa);
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);
  Q_VerificaCliente = QueryDaTela(this, "Q_VerificaCliente", kSqlVerificaCliente);
  Q_NumeroNFe = QueryDaTela(this, "Q_NumeroNFe", kSqlNumeroNFe);
  Q_buscaNumeroAtual = QueryDaTela(this, "Q_buscaNumeroAtual", kSqlBuscaNumeroAtual);
  SP_DESCRICAO_SITUACAO_TELAS = make<TStoredProc>(this, "SP_DESCRICAO_SITUACAO_TELAS");
  SP_DESCRICAO_SITUACAO_TELAS->DatabaseName = "Data_Base";
  SP_DESCRICAO_SITUACAO_TELAS->StoredProcName = "VORTA_NFE.DESCRICAO_SITUACAO_TELAS";
  SP_DESCRICAO_SITUACAO_TELAS->Params.CreateParam(ftString, "SITUACAO", ptInputOutput);
  SP_DESCRICAO_SITUACAO_TELAS->Params.CreateParam(ftString, "COR_LABEL", ptOutput);

  Q_NotaSaida = QueryDaTela(this, "Q_NotaSaida", kSqlLayoutNotas);
  Q_Itens = QueryDaTela(this, "Q_Itens", kSqlLayoutItens);
  Q_Tributacao = QueryDaTela(this, "Q_Tributacao", kSqlLayoutTributacao);
  PrintDialog1 = make<TPrintDialog>(this, "PrintDialog1");
  RDprint = new TRDprint();
  RDprint->TamanhoQteLinhas = 72;
  RDprint->TamanhoQteColunas = 170;
  RDprint->TamanhoQteLPP = Seis;
  RDprint->FonteTamanhoPadrao = S20cpp;
  RDprint->UsaGerenciadorImpr = true;
  RDprint->OpcoesPreview.Preview = false;
}

void TF_Nota_Avulsa::CriaTela() {
  using Tela = TF_Nota_Avulsa;
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Print->SetVisible(false);
  Imprime1->Visible = false;
  B_Localiza = BotaoPlano(this, ToolBar1, "B_Localiza", "&Localiza", &Tela::B_LocalizaClick);
  b_eDoc = BotaoPlano(this, ToolBar1, "b_eDoc", "e&Doc", &Tela::b_eDocClick);
  b_cancela = BotaoPlano(this, ToolBar1, "b_cancela", "&Cancela", &Tela::b_cancelaClick);
  SpeedButton1 =
      BotaoPlano(this, ToolBar1, "SpeedButton1", "Li&bera Reimpressão", &Tela::SpeedButton1Click);
  b_imprime_duplicata = BotaoPlano(this, ToolBar1, "b_imprime_duplicata", "D&uplicata",
                                   &Tela::b_imprime_duplicataClick);
  b_imprime_boleto =
      BotaoPlano(this, ToolBar1, "b_imprime_boleto", "Bole&to", &Tela::b_imprime_boletoClick);
  // The leave button stays last, as the base has it.
  B_Sair->SetParent(nullptr);
  B_Sair->SetParent(ToolBar1);
  Localiza1 = ItemMenu(this, PopupMenu1, "Localiza1", "&Localiza", "Ctrl+L",
                       [this](TObject* s) { B_LocalizaClick(s); });
  eDoc1 = ItemMenu(this, PopupMenu1, "eDoc1", "e&Doc", "Ctrl+D",
                   [this](TObject* s) { b_eDocClick(s); });

  Panel_Filtro = Painel(this, "Panel_Filtro", this, alTop);
  Rotulo(this, "Label1", Panel_Filtro, "Empresa");
  combo_empresas = make<TDBLookupComboBox>(this, "combo_empresas", Panel_Filtro);
  combo_empresas->ListSource = DS_Empresa;
  combo_empresas->KeyField = "CODIGO_EMPRESA";
  combo_empresas->ListField = "RAZAO_SOCIAL";
  Rotulo(this, "Label2", Panel_Filtro, "Período");
  ADTDataInicial = make<TcxDateEdit>(this, "ADTDataInicial", Panel_Filtro);
  Rotulo(this, "Label3", Panel_Filtro, "a");
  ADTDataFinal = make<TcxDateEdit>(this, "ADTDataFinal", Panel_Filtro);
  auto caixa = [this](const char* nome, const char* titulo, bool marcada) {
    auto* c = make<TCheckBox>(this, nome, Panel_Filtro);
    c->Caption = titulo;
    c->SetChecked(marcada);
    return c;
  };
  CkbAbertas = caixa("CkbAbertas", "* Abertas", true);
  CkbDivergentes = caixa("CkbDivergentes", "* Divergente", true);
  CkbEmEmissao = caixa("CkbEmEmissao", "* Em Emissão", true);
  CkbEmitidas = caixa("CkbEmitidas", "* Emitida", false);
  CkbCanceladas = caixa("CkbCanceladas", "* Cancelada", false);
  CkbDenegadas = caixa("CkbDenegadas", "* Denegada", false);

  DBGrid1DBTableView1 = Grade(this, "DBGrid1", this, DS_Nota_Saida, &DBGrid1);
  DBGrid1->Align = alClient;
  DBGrid1DBTableView1->OptionsData.Editing = false;
  DBGrid1DBTableView1->OptionsSelection.MultiSelect = true;
  DBGrid1DBTableView1->OptionsSelection.CellSelect = false;
  DBGrid1DBTableView1->DataController.KeyFieldNames = "SEQUENCIAL_NOTA_SAIDA";
  struct C {
    const char* campo;
    const char* titulo;
  };
  for (const C& c : {C{"MODELO_DOCUMENTO", "Mod."}, C{"ESPECIE", "Esp."}, C{"SERIE", "Série"},
                     C{"NOTA_SAIDA", "Documento"}, C{"DESC_SITUACAO", "Situação"},
                     C{"DESC_FORMA_EMISSAO", "Modo"}, C{"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria"},
                     C{"CODIGO_CLIENTE", "Destinatário"}, C{"RAZAO_SOCIAL_CLIENTE", "Razão Social"},
                     C{"DATA_EMISSAO", "Emissão"}, C{"DATA_SAIDA", "Saída"},
                     C{"VALOR_TOTAL", "Valor Total"}, C{"CRIACAO", "Criação"}})
    Coluna(DBGrid1DBTableView1, c.campo, c.titulo);
  DBGrid1DBTableView1->OnDblClick = [this](TObject* s) {
    if (B_Altera->Enabled()) B_AlteraClick(s);
  };
  // Row colour: white on a selected row, else the colour of its status box.
  DBGrid1DBTableView1->OnCustomDrawCell = [this](TcxGridDBTableView* v, int linha, TcxGridDBColumn*,
                                                 TcxCellStyle& estilo, bool&) {
    for (int i = 0; i < v->SelectedRowCount(); ++i)
      if (v->SelectedRows(i).Index == linha) {
        estilo.TextColor = clWhite;
        return;
      }
    const int campo = Q_Nota_Saida->FieldByName("SITUACAO_NOTA")->Index();
    estilo.TextColor = CorSituacao(Q_Nota_Saida->RowValue(v->Rows(linha).RecNo, campo).AsString());
  };
  OrdenaPorTitulo(DBGrid1DBTableView1);
  cxGridTV = DBGrid1DBTableView1;
}

TColor TF_Nota_Avulsa::CorSituacao(const std::string& s) const {
  if (s == "I") return CkbEmitidas->Font.Color;
  if (s == "P") return CkbAbertas->Font.Color;
  if (s == "D") return CkbDivergentes->Font.Color;
  if (s == "G") return CkbEmEmissao->Font.Color;
  if (s == "R") return CkbDenegadas->Font.Color;
  return CkbCanceladas->Font.Color;
}

void TF_Nota_Avulsa::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = Q_Nota_Saida;
  F_Nota_Avulsa_Detalhe = make<TF_Nota_Avulsa_Detalhe>(this, "F_Nota_Avulsa_Detalhe");
  notaFaturada_ = make<TF_Nota_Faturada>(this, "F_Nota_Faturada");
  F_Nota_Faturada = notaFaturada_;
}

void TF_Nota_Avulsa::FormDestroy(TObject* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  if (F_Nota_Avulsa_Detalhe && F_Nota_Avulsa_Detalhe->Owner() == this) {
    F_Nota_Avulsa_Detalhe->Free();
    F_Nota_Avulsa_Detalhe = nullptr;
  }
  if (notaFaturada_) {
    if (F_Nota_Faturada == notaFaturada_) F_Nota_Faturada = nullptr;
    notaFaturada_->Free();
    notaFaturada_ = nullptr;
  }
}

double TF_Nota_Avulsa::Empresa() const { return ValorOuZero(combo_empresas->KeyValue()); }

}  // namespace vorta
