// The tab "Documentos Relacionados": the documents the note refers to, the
// actions on them, the manual apportionment of the note's value over the
// related incoming notes, and the checks that complete a related row before
// it is posted (the dialog's save posts it in a transaction of its own).
#include <memory>
#include <string>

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
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "incoming/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

// One row per related document; how a row reads depends on what it relates.
// A related supplier's note shows the freight of every purchase order the
// note's related notes received, each order counted once.
constexpr const char* kSqlDocumentosRelacionados = R"sql(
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
constexpr const char* kSqlInsereDocumento = R"sql(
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

constexpr const char* kSqlAlteraDocumento = R"sql(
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

constexpr const char* kSqlExcluiDocumento = R"sql(
DELETE FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :ID_NOTA_ENTRADA_DOCUMENTOS
)sql";

constexpr const char* kSqlValorPendente = R"sql(
SELECT NVL(N.VALOR_TOTAL, 0) - NVL((SELECT SUM(NVL(D.VALOR_RATEIO, 0))
                                      FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                                     WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), 0) PENDENTE
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

constexpr const char* kSqlRateioOutros = R"sql(
SELECT NVL(SUM(NVL(VALOR_RATEIO, 0)), 0)
  FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND ID_NOTA_ENTRADA_DOCUMENTOS <> :ID_NOTA_ENTRADA_DOCUMENTOS
)sql";

constexpr const char* kSqlNotasEntrada = R"sql(
SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C
 WHERE N.NOTA_ENTRADA = :NUMERO
   AND N.SERIE = :SERIE
   AND N.ESPECIE = :ESPECIE
   AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR
   AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE
   AND (:CGC IS NULL OR NVL(F.CGC, C.CGC) = :CGC)
)sql";

constexpr const char* kSqlNotasSaida = R"sql(
SELECT S.SEQUENCIAL_NOTA_SAIDA, S.SITUACAO
  FROM VORTA_MAT.NOTA_SAIDA S
 WHERE S.NOTA_SAIDA = :NUMERO
   AND (:ROMANEIO IS NULL OR S.SEQUENCIAL_ROMANEIO = :ROMANEIO)
   AND (:SERIE IS NULL OR S.SERIE = :SERIE)
   AND (:ESPECIE IS NULL OR S.ESPECIE = :ESPECIE)
)sql";

constexpr const char* kSqlJaRelacionadaEntrada = R"sql(
SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NOTA_ENTRADA_RELACIONADA = :NOTA
)sql";

constexpr const char* kSqlJaRelacionadaSaida = R"sql(
SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NOTA_SAIDA_RELACIONADA = :NOTA
)sql";

// The outgoing notes of a romaneio or of the romaneios it is the master of,
// neither related yet nor cancelled or denied, with the romaneio each is
// stored under: the master for a transshipped load.
constexpr const char* kSqlNotasRomaneio = R"sql(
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

constexpr const char* kSqlInsereNotaRomaneio = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS
  (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, NOTA_SAIDA_RELACIONADA, TIPO, SEQUENCIAL_ROMANEIO)
VALUES (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA, :NOTA_SAIDA_RELACIONADA, 'S', :SEQUENCIAL_ROMANEIO)
)sql";

// The rancher's entity and, when it owns it, the property.
constexpr const char* kSqlPropriedadeDoPecuarista = R"sql(
SELECT E.ID_ENTIDADE, P.ID_PROPRIEDADE_RURAL
  FROM VORTA_VEN.ENTIDADE E, VORTA_PEC.PROPRIEDADE_RURAL P
 WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND P.ID_PROPRIEDADE_RURAL (+) = :ID_PROPRIEDADE_RURAL
   AND P.ID_ENTIDADE (+) = E.ID_ENTIDADE
)sql";

// The property's state and its taxpayer number: its own CNPJ, else the
// rancher's, else the entity's digits.
constexpr const char* kSqlDocumentoPropriedade = R"sql(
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

double ValorRelacionados(TDataSet* d, const char* campo) {
  return ValorOuZero(d->FieldByName(campo)->Value());
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::CriaAbaRelacionados() {
  q_DocumentosRelacionados->SQL.SetText(kSqlDocumentosRelacionados);
  UPD_DocumentosRelacionados->InsertSQL.SetText(kSqlInsereDocumento);
  UPD_DocumentosRelacionados->ModifySQL.SetText(kSqlAlteraDocumento);
  q_DocumentosRelacionados->AfterInsert = [this](TDataSet& d) {
    q_DocumentosRelacionadosAfterInsert(d);
  };
  q_DocumentosRelacionados->BeforePost = [this](TDataSet& d) {
    q_DocumentosRelacionadosBeforePost(d);
  };
  Q_InsereNotasRomaneioRef->SQL.SetText(kSqlInsereNotaRomaneio);
  view_DocRelacionados->DataController.SetDataSource(DS_DocumentosRelacionados);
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
    Coluna(view_DocRelacionados, campo, titulo);
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaDocumentosRelacionados() {
  TQuery* n = Nota();
  Reabre(q_DocumentosRelacionados,
         {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  const bool temLinhas = !Vazio(q_DocumentosRelacionados);
  dbcomboTipo->SetEnabled(!temLinhas);
  if (temLinhas) {
    checkRateioManual->SetEnabled(false);
  } else {
    dbcomboTipoCloseUp(dbcomboTipo);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::b_addDocumentosRelacionadosClick(TObject*) {
  if (!b_addDocumentosRelacionados->Enabled()) return;
  GravaNotaAntes(*this);
  std::unique_ptr<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo, void (*)(TForm*)> dialogo(
      make<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo>(
          this, "F_Nota_entrada_Detalhe_Documento_Referenciados_Novo"),
      [](TForm* f) { f->Free(); });
  F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = dialogo.get();
  dialogo->NovoRegistro(q_DocumentosRelacionados);
  AtualizaDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe_Novo::B_modificaRefClick(TObject*) {
  if (!B_modificaRef->Enabled() || Vazio(q_DocumentosRelacionados)) return;
  TQuery* n = Nota();
  if (Texto(q_DocumentosRelacionados, "TIPO") == "I" && n->State() == dsEdit)
    Recusa(
        "Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema após a importação!Por favor, exclua e lance-o novamente!");
  GravaNotaAntes(*this, true);
  std::unique_ptr<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo, void (*)(TForm*)> dialogo(
      make<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo>(
          this, "F_Nota_entrada_Detalhe_Documento_Referenciados_Novo"),
      [](TForm* f) { f->Free(); });
  F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = dialogo.get();
  dialogo->AlteraRegistro(q_DocumentosRelacionados);
  AtualizaDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe_Novo::b_delDocumentosRelacionadosClick(TObject*) {
  if (!b_delDocumentosRelacionados->Enabled() || Vazio(q_DocumentosRelacionados)) return;
  if (MessageDlg("Confirma exclusão do registro?", mtConfirmation, mbYesNo) != mrYes) return;
  ExecutaSQL(kSqlExcluiDocumento,
             {{"ID_NOTA_ENTRADA_DOCUMENTOS",
               q_DocumentosRelacionados->FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")->Value()}});
  AtualizaDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosAfterInsert(TDataSet& d) {
  TQuery* n = Nota();
  d.FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")
      ->SetValue(Variant(ProximoSequencial("vorta_mat.sq_nota_entrada_documentos")));
  if (ValorRelacionados(n, "RATEIO_MANUAL") == 1)
    d.FieldByName("VALOR_RATEIO")->SetValue(Variant(retornaValorPendenteRel()));
  if (Texto(n, "TIPO_DOCUMENTOS_RELACIONADOS") == "NP") {
    d.FieldByName("ESPECIE")->SetAsString("NFP");
    if (ValorRelacionados(n, "CODIGO_FORNECEDOR") > 0 &&
        !n->FieldByName("ID_PROPRIEDADE_RURAL")->IsNull()) {
      d.FieldByName("CODIGO_ENTIDADE")->SetValue(n->FieldByName("CODIGO_FORNECEDOR")->Value());
      d.FieldByName("CLIENTE_FORNECEDOR")
          ->SetValue(n->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->Value());
      d.FieldByName("NP_ID_PROPRIEDADE_RURAL")
          ->SetValue(n->FieldByName("ID_PROPRIEDADE_RURAL")->Value());
      d.FieldByName("DESC_PROPRIEDADE_RURAL")
          ->SetValue(n->FieldByName("DESC_PROPRIEDADE_RURAL")->Value());
    }
    d.FieldByName("DATA_EMISSAO")->SetValue(n->FieldByName("DATA_EMISSAO")->Value());
    d.FieldByName("TIPO")->SetAsString("P");
    d.FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->SetValue(4);
  }
}

double TF_Nota_Entrada_Detalhe_Novo::retornaValorPendenteRel() {
  auto q = AbreQuery(
      kSqlValorPendente,
      {{"SEQUENCIAL_NOTA_ENTRADA", Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  if (q->IsEmpty()) return 0;
  const double pendente = ValorOuZero(q->Fields(0)->Value());
  return pendente > 0 ? pendente : 0;
}

void TF_Nota_Entrada_Detalhe_Novo::validaValorRateioDocRel() {
  TQuery* n = Nota();
  TDataSet* d = q_DocumentosRelacionados;
  auto outros = AbreQuery(
      kSqlRateioOutros,
      {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
       {"ID_NOTA_ENTRADA_DOCUMENTOS", d->FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")->Value()}});
  const double soma =
      ValorOuZero(outros->Fields(0)->Value()) + ValorRelacionados(d, "VALOR_RATEIO");
  // Compared to the cent: a sum equal to the note's value is accepted.
  if (Centavos(ValorRelacionados(n, "VALOR_TOTAL")) < Centavos(soma))
    Recusa("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ " +
               FloatToStr(Arredonda(2, soma)) + " ultrapassou o valor da nota Fiscal R$ " +
               n->FieldByName("VALOR_TOTAL")->AsString() + "! Por Favor Verifique!",
           mtError);
}

double TF_Nota_Entrada_Detalhe_Novo::sequencial_nota(TTipo_Nota tipo_nota) {
  TDataSet* d = q_DocumentosRelacionados;
  auto texto = [&](const char* campo) {
    const std::string t = Texto(d, campo);
    return t.empty() ? Variant() : Variant(t);
  };
  const double numero = TextoParaValor(Texto(d, "NUMERO_DOCUMENTO"), -1);
  Owned<TQuery> q;
  if (tipo_nota == TTipo_Nota::tn_Saida) {
    q = AbreQuery(kSqlNotasSaida, {{"NUMERO", Variant(numero)},
                                   {"ROMANEIO", d->FieldByName("SEQUENCIAL_ROMANEIO")->Value()},
                                   {"SERIE", texto("SERIE")},
                                   {"ESPECIE", texto("ESPECIE")}});
  } else {
    q = AbreQuery(kSqlNotasEntrada, {{"NUMERO", Variant(numero)},
                                     {"SERIE", Variant(Texto(d, "SERIE"))},
                                     {"ESPECIE", Variant(Texto(d, "ESPECIE"))},
                                     {"CGC", texto("CODIGO_FORNECEDOR")}});
  }
  const bool saida = tipo_nota == TTipo_Nota::tn_Saida;
  const std::string tipo = saida ? "saída" : "entrada";
  if (q->IsEmpty()) {
    MessageDlg(
        "A nota de " + tipo + " informada não foi localizada. Por favor, verifique os dados!",
        mtInformation, {mbOK});
    return -1;
  }
  if (q->RecordCount() > 1) {
    MessageDlg(
        "Existe mais de uma nota de " + tipo +
            " cadastrada com os parametros informados. \rPor favor, localize a nota desejada pelo botão de pesquisa!",
        mtInformation, {mbOK});
    return -1;
  }
  const double chave = ValorOuZero(q->Fields(0)->Value());
  if (!saida && chave == ValorRelacionados(Nota(), "SEQUENCIAL_NOTA_ENTRADA")) {
    MessageDlg(
        "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!",
        mtInformation, {mbOK});
    return -1;
  }
  const std::string situacao = q->FieldByName("SITUACAO")->AsString();
  if (!situacao.empty() && (situacao[0] == 'C' || situacao[0] == 'R')) {
    MessageDlg("Operação não permitida! Nota Fiscal Cancelada ou Denegada!", mtInformation, {mbOK});
    return -1;
  }
  return chave;
}

bool TF_Nota_Entrada_Detalhe_Novo::verificaNotaRelacionada(const Variant& nota_relacionada,
                                                           bool entrada) {
  if (AbreQuery(
          entrada ? kSqlJaRelacionadaEntrada : kSqlJaRelacionadaSaida,
          {{"SEQUENCIAL_NOTA_ENTRADA", Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
           {"NOTA", nota_relacionada}})
          ->IsEmpty())
    return true;
  MessageDlg("Documento já relacionado!", mtInformation, {mbOK});
  return false;
}

bool TF_Nota_Entrada_Detalhe_Novo::verificaRomaneioRelacionado(const Variant&, const Variant&) {
  // Kept answering true: which combination of a transshipped load and the
  // category's permission should refuse is not settled.
  return true;
}

void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosBeforePost(TDataSet& d) {
  TQuery* n = Nota();
  TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* dialogo =
      F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
      ->SetValue(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  const std::string aba =
      dialogo ? dialogo->AbaMostrada() : Texto(n, "TIPO_DOCUMENTOS_RELACIONADOS");
  // A CT-e the lookup did not accept would be stored without its kind and
  // never listed again.
  if (aba == "CT" && (Texto(&d, "ID_CTE").empty() || Texto(&d, "TIPO") != "C"))
    Recusa("Operação não permitida! CTe não informado!", mtError);

  Variant escolhidaEntrada = dialogo ? dialogo->nota_entrada_relacionada : Variant();
  Variant escolhidaSaida = dialogo ? dialogo->nota_saida_relacionada : Variant();
  if (aba == "NE") {
    if (d.State() == dsInsert) {
      if (Texto(&d, "NUMERO_DOCUMENTO").empty() && escolhidaEntrada.IsNull())
        Recusa("Operação não permitida! Uma nota de entrada deve ser informada!", mtError);
      if (escolhidaEntrada.IsNull()) {
        const double chave = sequencial_nota(TTipo_Nota::tn_Entrada);
        if (chave == -1) Abort();
        escolhidaEntrada = Variant(chave);
      }
      if (!verificaNotaRelacionada(escolhidaEntrada, true)) Abort();
      d.FieldByName("TIPO")->SetAsString("E");
      d.FieldByName("NOTA_ENTRADA_RELACIONADA")->SetValue(escolhidaEntrada);
      d.FieldByName("NOTA_SAIDA_RELACIONADA")->SetValue(0);
    } else {
      d.FieldByName("TIPO")->SetAsString("E");
      d.FieldByName("NOTA_SAIDA_RELACIONADA")->SetValue(0);
    }
  } else if (aba == "NS") {
    const bool semRomaneio = Texto(&d, "SEQUENCIAL_ROMANEIO").empty();
    const bool semNumero = Texto(&d, "NUMERO_DOCUMENTO").empty();
    if (semRomaneio && semNumero)
      Recusa("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!",
             mtError);
    if (!semRomaneio && semNumero) {
      RelacionaRomaneio(d.FieldByName("SEQUENCIAL_ROMANEIO")->Value(), escolhidaSaida);
    } else {
      if (escolhidaSaida.IsNull()) {
        const double chave = sequencial_nota(TTipo_Nota::tn_Saida);
        if (chave == -1) Abort();
        escolhidaSaida = Variant(chave);
      }
      if (!verificaNotaRelacionada(escolhidaSaida, false) ||
          !verificaRomaneioRelacionado(escolhidaSaida, Variant()))
        Abort();
      d.FieldByName("TIPO")->SetAsString("S");
      d.FieldByName("NOTA_SAIDA_RELACIONADA")->SetValue(escolhidaSaida);
      d.FieldByName("NOTA_ENTRADA_RELACIONADA")->SetValue(0);
    }
  } else if (aba == "RG" && d.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->IsNull()) {
    // Without its producer's note the row would have no kind and never be
    // listed again.
    Recusa("Operação não permitida! Uma nota fiscal de produtor deve ser informada!", mtError);
  } else if (!d.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->IsNull()) {
    d.FieldByName("TIPO")->SetAsString("R");
    d.FieldByName("NOTA_ENTRADA_RELACIONADA")->SetValue(0);
    d.FieldByName("NOTA_SAIDA_RELACIONADA")->SetValue(0);
  }
  if (dialogo) {
    dialogo->nota_entrada_relacionada = escolhidaEntrada;
    dialogo->nota_saida_relacionada = escolhidaSaida;
  }

  // Apportionment.
  if (ValorRelacionados(n, "RATEIO_MANUAL") == 1) {
    if (ValorRelacionados(&d, "VALOR_RATEIO") == 0)
      Recusa(
          "Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é obrigatório preencher o Valor de Rateio!",
          mtError);
    validaValorRateioDocRel();
  }

  // A producer's note typed by hand.
  if (Texto(n, "TIPO_DOCUMENTOS_RELACIONADOS") != "NP") {
    d.FieldByName("NP_ID_PROPRIEDADE_RURAL")->Clear();
    d.FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->Clear();
    return;
  }
  // 1. The property must be the rancher's.
  auto dono =
      AbreQuery(kSqlPropriedadeDoPecuarista,
                {{"CODIGO_ENTIDADE", d.FieldByName("CODIGO_ENTIDADE")->Value()},
                 {"ID_PROPRIEDADE_RURAL", d.FieldByName("NP_ID_PROPRIEDADE_RURAL")->Value()}});
  if (!Texto(&d, "NP_ID_PROPRIEDADE_RURAL").empty() &&
      (dono->IsEmpty() || dono->FieldByName("ID_PROPRIEDADE_RURAL")->IsNull())) {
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
  for (const auto& e : exigidos)
    if (Texto(&d, e.campo).empty()) Recusa(e.mensagem, mtInformation);
  if (Texto(&d, "ESPECIE") != "NFe") return;
  const std::string chave = SomenteNumeros(Texto(&d, "CHAVE_ACESSO"));
  if (chave.empty())
    Recusa("A chave de acesso deve ser informada quando espécie for NFe! ", mtInformation);
  // 9. The key must carry the property's (or the rancher's) taxpayer number.
  auto propriedade =
      AbreQuery(kSqlDocumentoPropriedade,
                {{"ID_PROPRIEDADE_RURAL", d.FieldByName("NP_ID_PROPRIEDADE_RURAL")->Value()}});
  const std::string documento =
      propriedade->IsEmpty() ? ""
                             : SomenteNumeros(propriedade->FieldByName("DOCUMENTO")->AsString());
  const std::string daChave = chave.size() >= 20 ? chave.substr(6, 14) : chave;
  if (daChave != CompletaZeros(documento, 14))
    Recusa("O CNPJ " + daChave +
               " informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou "
               "Entidade " +
               documento + " !",
           mtError);
  const std::string erro = ValidaChaveAcesso(
      chave,
      propriedade->IsEmpty()
          ? 0
          : static_cast<int>(ValorOuZero(propriedade->FieldByName("CODIGO_ORGAO_SEFAZ")->Value())),
      documento, "", static_cast<int64_t>(TextoParaValor(Texto(&d, "NUMERO_DOCUMENTO"), 0)),
      static_cast<int>(TextoParaValor(Texto(&d, "SERIE"), 0)), 55,
      d.FieldByName("DATA_EMISSAO")->AsDateTime());
  if (!Trim(erro).empty()) Recusa(erro, mtError);
}

void TF_Nota_Entrada_Detalhe_Novo::RelacionaRomaneio(const Variant& romaneio,
                                                     const Variant& nota_saida) {
  if (!verificaRomaneioRelacionado(nota_saida, romaneio)) Abort();
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  auto notas =
      AbreQuery(kSqlNotasRomaneio, {{"ROMANEIO", romaneio}, {"SEQUENCIAL_NOTA_ENTRADA", nota}});
  if (notas->IsEmpty()) Recusa("Não existem notas disponíveis para o romaneio informado!", mtError);
  // Inside the dialog's save: rolled back with it when the save fails.
  for (notas->First(); !notas->Eof(); notas->Next())
    ExecutaSQL(kSqlInsereNotaRomaneio,
               {{"ID_NOTA_ENTRADA_DOCUMENTOS",
                 Variant(ProximoSequencial("vorta_mat.sq_nota_entrada_documentos"))},
                {"SEQUENCIAL_NOTA_ENTRADA", nota},
                {"NOTA_SAIDA_RELACIONADA", notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()},
                {"SEQUENCIAL_ROMANEIO", notas->FieldByName("ROMANEIO_RELACIONADO")->Value()}});
}

}  // namespace vorta
