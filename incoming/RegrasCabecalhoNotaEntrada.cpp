// The header rules of an incoming note's record (see the header).
#include "incoming/RegrasCabecalhoNotaEntrada.h"

#include <algorithm>
#include <set>
#include <vector>

#include "edocs/console/U_eDoc.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasFiscais.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "incoming/RotinasDistribuicaoCusto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// The columns both write statements carry. Empty amounts are stored as 0,
// an empty CONFERIDA as "N" and a customer code of 0 as none.
const char* const kSqlInsereNotaEntrada = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA
  (SEQUENCIAL_NOTA_ENTRADA, SENHA, VOUCHER, VOUCHER_UTILIZADO,
   CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA,
   DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS, NOTA_SAIDA, ORIGEM, CONFERIDA,
   VALOR_IPI, OBSERVACOES, FRETE, SITUACAO, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO,
   SEQUENCIAL_CATEGORIA_ENTRADA, DOCUMENTO, SUBSTITUICAO_ICMS, CODIGO_CLIENTE,
   SEQUENCIAL_TRANSPORTADORA, CODIGO_FORNECEDOR, VALOR_SERVICO, NUMERO_COMPLEMENTO,
   CODIGO_INDICE, ID_PROPRIEDADE_RURAL, UF_DESTINO, NOTA_COMPLEMENTO, SERIE_COMPLEMENTO,
   CODIGO_FUNCIONARIO, CHAVE_ACESSO_NFE, ID_BOLETIM_OCORRENCIA_DEV, TIPO_FRETE, UF_PLACA,
   PLACA_VEICULO, ID_RECEPCAO_PRODUTO, ID_MODALIDADE_TRANSPORTE, ID_CONTA_CORRENTE_AGENTE,
   PESO_BRUTO, PESO_LIQUIDO, ID_ORDEM_COMPRA_ANIMAL, VALOR_IMPOSTO_IMPORTACAO,
   ID_MODELO_DOCUMENTO_EFD, ESPECIE_VOLUMES, QUANTIDADE_VOLUMES, ID_CONTROLE_TIMBRADO,
   FORMA_PAGAMENTO, TIPO_DOCUMENTOS_RELACIONADOS, RATEIO_MANUAL, ID_CONTRATO,
   SEQUENCIAL_TITULO_PAGAR, VENCIMENTO_PARCELA, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO,
   ID_CONTA_CORRENTE_ENTIDADE, IMPORTADA, ORIGEM_FRETE, DESTINO_FRETE,
   REGRA_FINANCEIRA_DEVOLUCAO)
VALUES
  (:SEQUENCIAL_NOTA_ENTRADA, NVL(:SENHA, 0), :VOUCHER, :VOUCHER_UTILIZADO,
   :CODIGO_EMPRESA, :NOTA_ENTRADA, :SERIE, :ESPECIE, :DATA_EMISSAO, :DATA_ENTRADA,
   NVL(:DESPESAS_ACESSORIAS, 0), :VALOR_TOTAL, NVL(:DESCONTOS, 0), NVL(:TOTAL_PRODUTOS, 0),
   :NOTA_SAIDA, :ORIGEM, NVL(:CONFERIDA, 'N'),
   NVL(:VALOR_IPI, 0), :OBSERVACOES, NVL(:FRETE, 0), :SITUACAO, :CODIGO_OBJETO_CUSTO,
   :CODIGO_EMPENHO, :SEQUENCIAL_CATEGORIA_ENTRADA, :DOCUMENTO, NVL(:SUBSTITUICAO_ICMS, 0),
   DECODE(:CODIGO_CLIENTE, 0, NULL, :CODIGO_CLIENTE), :SEQUENCIAL_TRANSPORTADORA,
   DECODE(:CODIGO_FORNECEDOR, 0, NULL, :CODIGO_FORNECEDOR), NVL(:VALOR_SERVICO, 0),
   :NUMERO_COMPLEMENTO, :CODIGO_INDICE, :ID_PROPRIEDADE_RURAL, :UF_DESTINO,
   :NOTA_COMPLEMENTO, :SERIE_COMPLEMENTO, :CODIGO_FUNCIONARIO, :CHAVE_ACESSO_NFE,
   :ID_BOLETIM_OCORRENCIA_DEV, :TIPO_FRETE, :UF_PLACA, :PLACA_VEICULO, :ID_RECEPCAO_PRODUTO,
   :ID_MODALIDADE_TRANSPORTE, :ID_CONTA_CORRENTE_AGENTE, :PESO_BRUTO, :PESO_LIQUIDO,
   :ID_ORDEM_COMPRA_ANIMAL, :VALOR_IMPOSTO_IMPORTACAO, :ID_MODELO_DOCUMENTO_EFD,
   :ESPECIE_VOLUMES, :QUANTIDADE_VOLUMES, :ID_CONTROLE_TIMBRADO, :FORMA_PAGAMENTO,
   :TIPO_DOCUMENTOS_RELACIONADOS, :RATEIO_MANUAL, :ID_CONTRATO, :SEQUENCIAL_TITULO_PAGAR,
   :VENCIMENTO_PARCELA, :CODIGO_TIPO_LIGACAO, :CODIGO_GRUPO_TENSAO,
   :ID_CONTA_CORRENTE_ENTIDADE, :IMPORTADA, :ORIGEM_FRETE, :DESTINO_FRETE,
   :REGRA_FINANCEIRA_DEVOLUCAO)
)sql";

// The access key a clerk types replaces the stored one only on a note the
// company does not issue itself that did not come from a supplier's XML.
const char* const kSqlAlteraNotaEntrada = R"sql(
UPDATE VORTA_MAT.NOTA_ENTRADA
   SET CODIGO_EMPRESA = :CODIGO_EMPRESA, NOTA_ENTRADA = :NOTA_ENTRADA, SERIE = :SERIE,
       ESPECIE = :ESPECIE, DATA_EMISSAO = :DATA_EMISSAO, DATA_ENTRADA = :DATA_ENTRADA,
       DESPESAS_ACESSORIAS = NVL(:DESPESAS_ACESSORIAS, 0), VALOR_TOTAL = NVL(:VALOR_TOTAL, 0),
       DESCONTOS = NVL(:DESCONTOS, 0), TOTAL_PRODUTOS = NVL(:TOTAL_PRODUTOS, 0),
       NOTA_SAIDA = :NOTA_SAIDA, ORIGEM = :ORIGEM, CONFERIDA = NVL(:CONFERIDA, 'N'),
       VALOR_IPI = NVL(:VALOR_IPI, 0), OBSERVACOES = :OBSERVACOES, FRETE = NVL(:FRETE, 0),
       SITUACAO = :SITUACAO, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,
       CODIGO_EMPENHO = :CODIGO_EMPENHO,
       SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA, DOCUMENTO = :DOCUMENTO,
       SUBSTITUICAO_ICMS = NVL(:SUBSTITUICAO_ICMS, 0),
       CODIGO_CLIENTE = DECODE(:CODIGO_CLIENTE, 0, NULL, :CODIGO_CLIENTE),
       SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,
       CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, VALOR_SERVICO = NVL(:VALOR_SERVICO, 0),
       NUMERO_COMPLEMENTO = :NUMERO_COMPLEMENTO, CODIGO_INDICE = :CODIGO_INDICE,
       ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL, UF_DESTINO = :UF_DESTINO,
       NOTA_COMPLEMENTO = :NOTA_COMPLEMENTO, SERIE_COMPLEMENTO = :SERIE_COMPLEMENTO,
       CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO,
       CHAVE_ACESSO_NFE = DECODE(:IMPRIME_NOTA, 0,
                                 DECODE(NVL(IMPORTADA, 0), 1, CHAVE_ACESSO_NFE, :CHAVE_ACESSO_NFE),
                                 CHAVE_ACESSO_NFE),
       ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV, TIPO_FRETE = :TIPO_FRETE,
       UF_PLACA = :UF_PLACA, PLACA_VEICULO = :PLACA_VEICULO,
       ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO,
       ID_MODALIDADE_TRANSPORTE = :ID_MODALIDADE_TRANSPORTE,
       ID_CONTA_CORRENTE_AGENTE = :ID_CONTA_CORRENTE_AGENTE, PESO_BRUTO = :PESO_BRUTO,
       PESO_LIQUIDO = :PESO_LIQUIDO, ID_ORDEM_COMPRA_ANIMAL = :ID_ORDEM_COMPRA_ANIMAL,
       VALOR_IMPOSTO_IMPORTACAO = :VALOR_IMPOSTO_IMPORTACAO,
       ID_MODELO_DOCUMENTO_EFD = :ID_MODELO_DOCUMENTO_EFD, ESPECIE_VOLUMES = :ESPECIE_VOLUMES,
       QUANTIDADE_VOLUMES = :QUANTIDADE_VOLUMES, ID_CONTROLE_TIMBRADO = :ID_CONTROLE_TIMBRADO,
       FORMA_PAGAMENTO = :FORMA_PAGAMENTO,
       TIPO_DOCUMENTOS_RELACIONADOS = :TIPO_DOCUMENTOS_RELACIONADOS,
       RATEIO_MANUAL = :RATEIO_MANUAL, ID_CONTRATO = :ID_CONTRATO,
       SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,
       VENCIMENTO_PARCELA = :VENCIMENTO_PARCELA, CODIGO_TIPO_LIGACAO = :CODIGO_TIPO_LIGACAO,
       CODIGO_GRUPO_TENSAO = :CODIGO_GRUPO_TENSAO,
       ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE, IMPORTADA = :IMPORTADA,
       ORIGEM_FRETE = :ORIGEM_FRETE, DESTINO_FRETE = :DESTINO_FRETE,
       REGRA_FINANCEIRA_DEVOLUCAO = :REGRA_FINANCEIRA_DEVOLUCAO,
       USUARIO_BAIXA_DIVERGENCIA = :USUARIO_BAIXA_DIVERGENCIA,
       DATA_BAIXA_DIVERGENCIA = :DATA_BAIXA_DIVERGENCIA,
       JUSTIFICATIVA_BAIXA_DIVERGEN = :JUSTIFICATIVA_BAIXA_DIVERGEN
 WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA
)sql";

// The key is bound as OLD_, the value the row was read with, just as in the update, so a key
// altered in the record cannot lead the delete to another row.
const char* const kSqlExcluiNotaEntrada = R"sql(
DELETE FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA
)sql";

// The note of a complement chain with the given number and series whose
// issuer is the given one: its supplier for a non-return, its customer
// otherwise.
const char* const kSqlBuscaNFOrigem = R"sql(
SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.CODIGO_EMPRESA, N.NOTA_ENTRADA, N.SERIE,
       N.NOTA_COMPLEMENTO, N.SERIE_COMPLEMENTO,
       DECODE(NVL(T.DEVOLUCAO, 0), 0, N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) COD_CLI_FOR,
       NVL(T.DEVOLUCAO, 0) DEVOLUCAO
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.CATEGORIA_NOTA_ENTRADA T
 WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND N.NOTA_ENTRADA = :NOTA_COMPLEMENTO
   AND N.SERIE = :SERIE_COMPLEMENTO
   AND ((:DEVOLUCAO = 0 AND N.CODIGO_FORNECEDOR = :CLI_FOR)
     OR (:DEVOLUCAO <> 0 AND N.CODIGO_CLIENTE = :CLI_FOR))
)sql";

// NumeraNotaPropria fills :TIPO_NOTA with DS, NEP or NE and reads NUMERO_NOTA; the database
// function, not this program, decides which number comes next.
const char* const kSqlNumeroNFeNotaEntrada = R"sql(
SELECT /*PRG #1753*/ VORTA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,:TIPO_NOTA) NUMERO_NOTA FROM DUAL
)sql";

// The next number of an own-issued species and series in the company:
// above the outgoing notes and the own-issued incoming notes.
const char* const kSqlProximoNumeroNotaPropria = R"sql(
SELECT /*PRG #1754*/ NVL(MAX(NOTA_SAIDA), 0) + 1 NOTA_SAIDA
  FROM (SELECT MAX(NOTA_SAIDA) NOTA_SAIDA
          FROM VORTA_MAT.NOTA_SAIDA
         WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND ESPECIE = :ESPECIE
           AND SERIE = :SERIE
        UNION ALL
        SELECT MAX(NOTA_ENTRADA) NOTA_SAIDA
          FROM VORTA_MAT.NOTA_ENTRADA
         WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND ESPECIE = :ESPECIE
           AND SERIE = :SERIE
           AND ORIGEM = 'D')
)sql";

// USER is the database login of the session, so the list depends on the account that is connected
// and not on a parameter the program passes.
const char* const kSqlPesquisaCategoriaEntrada = R"sql(
SELECT t.descricao "Descrição", t.Sequencial_Categoria_Entrada "Código"
  FROM VORTA_MAT.Categoria_Nota_Entrada t
 WHERE t.ATIVA = 1
   AND ((T.UTILIZA_PERMISSAO_USUARIO = 0)
     OR (T.UTILIZA_PERMISSAO_USUARIO = 1
         AND EXISTS (SELECT 1 FROM VORTA_MAT.CATEGORIA_ENTRADA_USUARIO Z
                      WHERE Z.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA
                        AND Z.USUARIO = USER)))
)sql";

const char* const kSqlCategoriaEntradaBoletim = R"sql(
SELECT N.IMPRIME_NOTA_DEVOLUCAO, N.NOTA_TRANSFERENCIA_ICMS, NFE_ESTORNO
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_CATEGORIA_ENTRADA = :CODIGO_CATEGORIA
)sql";

// Applies the conditions of kSqlPesquisaCategoriaEntrada to one given code. No row can mean an
// unknown, an inactive or a forbidden category; the query does not tell them apart.
const char* const kSqlCategoriaEntradaPermitida = R"sql(
SELECT t.descricao, t.nota_complemento
  FROM VORTA_MAT.Categoria_Nota_Entrada t
 WHERE t.Sequencial_Categoria_Entrada =:Sequencial_Categoria_Entrada
   AND t.ATIVA = 1
   AND ((T.UTILIZA_PERMISSAO_USUARIO = 0)
     OR (T.UTILIZA_PERMISSAO_USUARIO = 1
         AND EXISTS (SELECT 1 FROM VORTA_MAT.CATEGORIA_ENTRADA_USUARIO Z
                      WHERE Z.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA
                        AND Z.USUARIO = USER)))
)sql";

// RecusaCabecalho, AdverteCabecalho and ConfirmaCabecalho put this text before their own message
// when levantaRecusas turns refusals into exceptions.
const char* const kMultiCTeInconsistente = "Multi CTe importado com inconsistências.";

// The 44 digits of an electronic document's access key, grouped by meaning: state (2), year and
// month (4), CNPJ (14), model (2), series (3), number (9), emission code (9) and check digit (1).
const char* const kMascaraChaveAcesso =
    "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";

namespace {

// NEXTVAL spends the number at once, so a new note that is given up leaves a gap in the sequence.
constexpr const char* kSqlProximaNotaEntrada = R"sql(
SELECT VORTA_MAT.SQ_NOTA_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL
)sql";

// The join to the country is an inner one: a company without a country gives no row, and
// PreencheNovaNotaEntrada then leaves name, state and country empty.
constexpr const char* kSqlEmpresaDaNota = R"sql(
SELECT E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS
  FROM VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS P
 WHERE P.ID_PAIS = E.ID_PAIS
   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The note itself is left out, so an edit does not find its own row. A supplier decides when there
// is one; the customer is compared only when neither note has a supplier. Species match whatever
// their case ("NF" and "nf" are the same), while series and origin must match exactly. A null
// property drops the property condition instead of asking for notes without one.
constexpr const char* kSqlNotaDuplicada = R"sql(
SELECT COUNT(*) QTD
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND ((:CODIGO_FORNECEDOR IS NOT NULL AND N.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)
     OR (:CODIGO_FORNECEDOR IS NULL AND N.CODIGO_FORNECEDOR IS NULL
         AND N.CODIGO_CLIENTE = :CODIGO_CLIENTE))
   AND N.NOTA_ENTRADA = :NOTA_ENTRADA
   AND N.SERIE = :SERIE
   AND UPPER(N.ESPECIE) = UPPER(:ESPECIE)
   AND N.ORIGEM = :ORIGEM
   AND (:ID_PROPRIEDADE_RURAL IS NULL OR N.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)
)sql";

// The flags are read as they are stored and a null one counts as 0 in the rules below, so a
// category whose ATIVA is null is treated as inactive.
constexpr const char* kSqlCategoria = R"sql(
SELECT T.DEVOLUCAO, T.EXIGE_ORDEM_COMPRA_ANIMAIS, T.ATIVA, T.IMPRIME_NOTA_DEVOLUCAO,
       T.ATUALIZA_ESTOQUE_ENTRADA, T.NOTA_COMPLEMENTO, T.SOLICITA_NUMERO_RECEPCAO,
       T.UTILIZA_PERMISSAO_USUARIO, T.POSSUI_RECEPCAO_FISICA, T.VALIDAR_EMISSAO_ORDEM_COMPRA
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA T
 WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA
)sql";

// A supplier that does not exist and one whose SITUACAO is not 'A' both give no row, which is why
// the refusal names the two cases together.
constexpr const char* kSqlFornecedorAtivo = R"sql(
SELECT F.FORMA_CALCULO_DIFAL
  FROM VORTA_MAT.FORNECEDOR F
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND F.SITUACAO = 'A'
)sql";

// A property's document: its own CNPJ, else its producer's, else its
// entity's digits; every join inner, so a property without any of them
// gives none.
constexpr const char* kSqlDocumentoPropriedade = R"sql(
SELECT NVL(P.CNPJ_PROPRIEDADE,
           NVL(DECODE(NVL(PE.POSSUI_CNPJ, 0), 0, PE.CPF_CNPJ, PE.CNPJ),
               VORTA.SO_NUMERO(EN.CPF_CNPJ))) DOCUMENTO
  FROM VORTA_PEC.PROPRIEDADE_RURAL P, VORTA_FIN.CEP CE, VORTA_FIN.CIDADE CI,
       VORTA_MAT.ESTADO ES, VORTA_PEC.PECUARISTA PE, VORTA_VEN.ENTIDADE EN
 WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND CE.CEP = P.CEP
   AND CI.ID_CIDADE = CE.CODIGO_CIDADE
   AND ES.UF = CI.UF
   AND PE.ID_PECUARISTA = P.ID_PECUARISTA
   AND EN.ID_ENTIDADE = P.ID_ENTIDADE
)sql";

constexpr const char* kSqlCNPJEmpresa = R"sql(
SELECT VORTA.SO_NUMERO(E.CNPJ) CNPJ FROM VORTA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// This is the code an access key begins with, for example 35 for São Paulo; VerificaChaveAcesso
// hands it to the key check as the expected state.
constexpr const char* kSqlOrgaoSefaz = R"sql(
SELECT CODIGO_ORGAO_SEFAZ FROM VORTA_MAT.ESTADO WHERE UF = :UF
)sql";

// Strictly later: an order that carries the same issue date as the note passes.
constexpr const char* kSqlOrdemEmitidaDepois = R"sql(
SELECT COUNT(*) QTD
  FROM VORTA_MAT.V_ORDEM_COMPRA_ENTREGUE V
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND V.DATA_EMISSAO > :DATA_EMISSAO
)sql";

// The reception is tied to the supplier through their common entity, so the supplier's code has to
// exist in FORNECEDOR for any reception to be counted.
constexpr const char* kSqlRecepcaoDaNota = R"sql(
SELECT COUNT(*) QTD
  FROM VORTA_VEN.RECEPCAO_PRODUTO R, VORTA_MAT.FORNECEDOR F
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND R.ID_ENTIDADE = F.ID_ENTIDADE
   AND R.NUMERO_NOTA_ENTRADA = :NUMERO_NOTA
   AND R.SERIE = :SERIE_NOTA
)sql";

// Besides being linked to the account, the cost object must itself be active. A null cost object
// matches nothing and counts 0.
constexpr const char* kSqlObjetoCustoDaConta = R"sql(
SELECT COUNT(*) QTD
  FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, VORTA_GER.OBJETO_CUSTO O
 WHERE CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL
   AND CO.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
   AND O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO
   AND O.ATIVO = 1
)sql";

// An account the finance module sees: an active financial empenho that is
// a leaf of the chart of the note's company or of its head office.
constexpr const char* kSqlContaFinanceira = R"sql(
SELECT COUNT(*) QTD
  FROM VORTA_GER.EMPENHO EM
 WHERE EM.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND EM.ATIVO = 1
   AND EM.TIPO_EMPENHO_FINANCEIRO = 1
   AND EXISTS (SELECT 1 FROM VORTA_FIS.CONTA_CONTABIL CC
                WHERE CC.CONTA = EM.CODIGO_EMPENHO
                  AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
                    OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL FI
                                              WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
                  AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)
)sql";

// The origin of a return complement: a note with the complement's number
// and series issued by the note's customer.
constexpr const char* kSqlOrigemComplemento = R"sql(
SELECT COUNT(*) QTD
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.NOTA_ENTRADA = :NOTA_COMPLEMENTO
   AND N.SERIE = :SERIE_COMPLEMENTO
   AND NVL(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) = :CODIGO_CLIENTE
)sql";

// The number must belong to the note's supplier or to a supplier that shares its entity with the
// note's customer, which covers a note that has only a customer. AplicaTimbradoNotaEntrada takes
// the first row, so the ordering makes it the one that expires first.
constexpr const char* kSqlTimbrado = R"sql(
SELECT CT.ID_CONTROLE_TIMBRADO, CT.DATA_VALIDADE
  FROM VORTA_FIS.CONTROLE_TIMBRADO CT
 WHERE CT.NUMERO_TIMBRADO = :NUMERO_TIMBRADO
   AND (CT.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
     OR CT.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR
                                   FROM VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C
                                  WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
                                    AND F.ID_ENTIDADE = C.ID_ENTIDADE))
 ORDER BY CT.DATA_VALIDADE
)sql";

// Asked again at the save, whatever the screen offered before. A null or unknown category also
// counts 0, which makes this the check that stops a note without a valid category.
constexpr const char* kSqlCategoriaPermitida = R"sql(
SELECT COUNT(*) QTD
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA T
 WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA
   AND T.ATIVA = 1
   AND (NVL(T.UTILIZA_PERMISSAO_USUARIO, 0) <> 1
     OR EXISTS (SELECT 1 FROM VORTA_MAT.CATEGORIA_ENTRADA_USUARIO CU
                 WHERE CU.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA
                   AND CU.USUARIO = USER))
)sql";

// Several receptions may carry the same number and series; VerificaRecepcaoFisica reads only the
// first row, so the ordering settles on the lowest id.
constexpr const char* kSqlRecepcaoFisica = R"sql(
SELECT R.ID_RECEPCAO_PRODUTO, R.DATA_RECEPCAO
  FROM VORTA_VEN.RECEPCAO_PRODUTO R, VORTA_VEN.ENTIDADE E
 WHERE R.NUMERO_NOTA_ENTRADA = :NUMERO_NOTA
   AND R.SERIE = :SERIE_NOTA
   AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND R.TIPO_DOCUMENTO = 'N'
   AND E.ID_ENTIDADE = R.ID_ENTIDADE
   AND E.CODIGO_ENTIDADE = :CODIGO_FORNECEDOR
 ORDER BY R.ID_RECEPCAO_PRODUTO
)sql";

constexpr const char* kSqlNotaComOrdemCompra = R"sql(
SELECT COUNT(*) QTD FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

constexpr const char* kSqlItensDaNotaExcluida = R"sql(
SELECT COUNT(*) QTD FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

// The titles the note's instalments tab lists: its own and those tied to it.
constexpr const char* kSqlTitulosDaNotaExcluida = R"sql(
SELECT (SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA) +
       (SELECT COUNT(*) FROM VORTA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = :NOTA) QTD
  FROM DUAL
)sql";

// AposGravarNotaEntrada runs this after a closed note is stored. Running it again for the same
// record writes the same value.
constexpr const char* kSqlBoletimImpresso = R"sql(
UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV SET SITUACAO = 'I'
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
)sql";

// Begins with a space because it is appended to a subject such as "Atenção! Esse Cliente". The
// carrier's message is written out whole, since the Portuguese participle changes with its gender.
constexpr const char* kInativada =
    " encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";

// Null and 0 look the same to the callers, so a rule that must tell an empty field from a zero
// needs VazioRegrasCabecalhoNotaEntrada instead.
double NumeroRegrasCabecalhoNotaEntrada(TDataSet& ds, const char* campo) {
  return ValorOuZero(ds.FieldByName(campo)->Value());
}
// Trimmed, so a field that holds nothing but spaces counts as empty in the rules.
std::string TextoRegrasCabecalhoNotaEntrada(TDataSet& ds, const char* campo) {
  return Trim(ds.FieldByName(campo)->AsString());
}
bool VazioRegrasCabecalhoNotaEntrada(TDataSet& ds, const char* campo) {
  return TextoRegrasCabecalhoNotaEntrada(ds, campo).empty();
}
// A date as its day number; 0 when empty.
double DataRegrasCabecalhoNotaEntrada(const Variant& v) {
  // A time of day stays in the result as its fraction, so two results are equal only when date and
  // time both agree.
  return v.IsNull() ? 0 : static_cast<double>(v.AsDateTime());
}
double DataRegrasCabecalhoNotaEntrada(TDataSet& ds, const char* campo) {
  return DataRegrasCabecalhoNotaEntrada(ds.FieldByName(campo)->Value());
}

// A code field's value, or Null when it is empty or 0.
Variant CodigoOuNulo(TDataSet& ds, const char* campo) {
  const double v = NumeroRegrasCabecalhoNotaEntrada(ds, campo);
  // kSqlNotaDuplicada branches on IS NULL: a 0 bound as the supplier would search for supplier 0
  // and never reach the comparison by customer.
  return v == 0 ? Variant() : Variant(v);
}

// The statement must name its count QTD. COUNT without grouping gives one row even when nothing
// matches, so the field can be read without an emptiness test.
double Quantos(const char* sql, const std::vector<std::pair<std::string, Variant>>& parametros) {
  auto q = AbreQuery(sql, parametros);
  return ValorOuZero(q->FieldByName("QTD")->Value());
}

// A refusal of the header: its message and the silent abort, or, with no
// clerk to read it, the exception that carries it.
[[noreturn]] void RecusaCabecalho(const TContextoCabecalhoNota& c, const std::string& mensagem,
                                  TMsgDlgType tipo, TWinControl* foco = nullptr) {
  // Neither way out returns, so callers carry on below a refusal without an else. An unattended
  // import sets levantaRecusas and gets the text through the exception, where a dialog would wait
  // for nobody.
  if (c.levantaRecusas) throw Exception(std::string(kMultiCTeInconsistente) + " " + mensagem);
  Recusa(mensagem, tipo, foco);
}

// A refusal told in a warning box with its caption.
[[noreturn]] void AdverteCabecalho(const TContextoCabecalhoNota& c, const std::string& mensagem) {
  if (c.levantaRecusas) throw Exception(std::string(kMultiCTeInconsistente) + " " + mensagem);
  // The box only tells; Abort is what stops the save.
  Application().MessageBox(mensagem, ".:: Advertência ::.", MB_ICONWARNING);
  Abort();
}

// A question whose No refuses; with no clerk to answer it, a refusal.
bool ConfirmaCabecalho(const TContextoCabecalhoNota& c, const std::string& pergunta,
                       const std::string& motivo, TMsgDlgType tipo) {
  // Answers false on No and leaves the stopping to the caller, which has to call Abort itself.
  // With levantaRecusas it throws the reason alone, without the question.
  if (c.levantaRecusas) throw Exception(std::string(kMultiCTeInconsistente) + " " + motivo);
  return MessageDlg(pergunta, tipo, mbYesNo) == mrYes;
}

// The inner join gives no row for a note without an electronic document; SituacaoNFeDaNotaEntrada
// turns that into its default letter.
constexpr const char* kSqlSituacaoNfe = R"sql(
SELECT /*PRG #1754*/ N.SITUACAO
  FROM VORTA_NFE.NOTA_FISCAL N, VORTA_MAT.NOTA_ENTRADA NF
 WHERE N.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
   AND NF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Both note tables, exclusively, until the save's transaction ends.
constexpr const char* kSqlBloqueiaNumeracao = R"sql(
begin lock table /*PRG #1753*/ vorta_mat.nota_saida, vorta_mat.nota_entrada in exclusive mode; end;
)sql";

}  // namespace

// Follows a complement back to the note it started from. Each pass searches for the note whose
// number and series the current one names as its complement, in the same company and from the same
// issuer, and then goes on from the note found. If the first search finds nothing, the note passed
// in is returned unchanged. The query belongs to the caller, must carry the parameters of
// kSqlBuscaNFOrigem and is left closed.
TRetornoNFOrigem BuscaNFOrigemNota(TQuery* busca, const TRetornoNFOrigem& nota) {
  TRetornoNFOrigem atual = nota;
  // Guards against chains that close on themselves. If note 10 complements 11 and 11 complements
  // 10, the second search comes back to 10, the insert fails and the loop ends with 10 as the
  // answer; without the set it would never end.
  std::set<double> vistas{atual.sequencial_nota_entrada};
  for (;;) {
    busca->Close();
    busca->ParamByName("CODIGO_EMPRESA").SetValue(atual.codigo_empresa);
    busca->ParamByName("NOTA_COMPLEMENTO").SetValue(atual.Nota_Complemento);
    busca->ParamByName("SERIE_COMPLEMENTO").SetValue(Variant(atual.Serie_Complemento));
    busca->ParamByName("CLI_FOR").SetValue(atual.cod_cli_for);
    busca->ParamByName("DEVOLUCAO").SetValue(atual.devolucao);
    busca->Open();
    // The usual end: the current note names no complement, or one that was not entered, and is
    // therefore the origin.
    if (busca->IsEmpty()) break;
    TRetornoNFOrigem origem;
    origem.codigo_empresa = NumeroRegrasCabecalhoNotaEntrada(*busca, "CODIGO_EMPRESA");
    origem.sequencial_nota_entrada =
        NumeroRegrasCabecalhoNotaEntrada(*busca, "SEQUENCIAL_NOTA_ENTRADA");
    origem.cod_cli_for = NumeroRegrasCabecalhoNotaEntrada(*busca, "COD_CLI_FOR");
    origem.devolucao = static_cast<int>(NumeroRegrasCabecalhoNotaEntrada(*busca, "DEVOLUCAO"));
    origem.Nota_Entrada = NumeroRegrasCabecalhoNotaEntrada(*busca, "NOTA_ENTRADA");
    origem.Serie = busca->FieldByName("SERIE")->AsString();
    origem.Nota_Complemento = NumeroRegrasCabecalhoNotaEntrada(*busca, "NOTA_COMPLEMENTO");
    origem.Serie_Complemento = busca->FieldByName("SERIE_COMPLEMENTO")->AsString();
    // The next search uses the issuer and the return flag of the note just found, not those of the
    // note the walk began with.
    atual = origem;
    if (!vistas.insert(origem.sequencial_nota_entrada).second) break;
  }
  busca->Close();
  return atual;
}

namespace {

// Checks the access key against the issuer's document, the company's CNPJ, the state's code,
// number, series, model and issue date, gathered here and compared by ValidaChaveAcesso. The steps
// run from the simplest fault to the last comparison, so the clerk is told of a missing key or a
// bad series before any mismatch.
void VerificaChaveAcesso(TDataSet& n, const TContextoCabecalhoNota& c) {
  if (!c.exigeChaveAcesso || !c.exigeChaveAcesso()) {
    // When the document needs no key, or the context gives no callback to ask, whatever was typed
    // is discarded and nothing is checked.
    n.FieldByName("CHAVE_ACESSO_NFE")->Clear();
    return;
  }
  // The tab is brought forward first, because a control on a hidden tab cannot take the focus.
  auto recusaNaAba = [&c](const std::string& mensagem, TWinControl* foco) {
    if (c.mostraAbaChave && !c.levantaRecusas) c.mostraAbaChave();
    RecusaCabecalho(c, mensagem, mtWarning, foco);
  };
  std::string documento;
  // The issuer is the rural property when there is one, then the supplier, then the customer. A
  // property without a document leaves documento empty; the search does not fall back to the
  // supplier.
  if (!VazioRegrasCabecalhoNotaEntrada(n, "ID_PROPRIEDADE_RURAL")) {
    auto q = AbreQuery(kSqlDocumentoPropriedade,
                       {{"ID_PROPRIEDADE_RURAL", n.FieldByName("ID_PROPRIEDADE_RURAL")->Value()}});
    if (!q->IsEmpty()) documento = q->FieldByName("DOCUMENTO")->AsString();
  } else if (NumeroRegrasCabecalhoNotaEntrada(n, "CODIGO_FORNECEDOR") != 0) {
    documento = n.FieldByName("CGC_FORNECEDOR")->AsString();
  } else {
    documento = n.FieldByName("CGC_CLIENTE")->AsString();
  }
  // The registers keep a CNPJ as typed, dots and all; the key holds digits.
  documento = SomenteNumeros(documento);
  std::string documentoEmpresa;
  // This is the company selected in the context, not the record's CODIGO_EMPRESA; with 0 the key
  // is checked against an empty company document.
  if (c.empresaSelecionada != 0) {
    auto q = AbreQuery(kSqlCNPJEmpresa, {{"CODIGO_EMPRESA", Variant(c.empresaSelecionada)}});
    if (!q->IsEmpty()) documentoEmpresa = q->FieldByName("CNPJ")->AsString();
  }
  if (VazioRegrasCabecalhoNotaEntrada(n, "CHAVE_ACESSO_NFE"))
    recusaNaAba("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!",
                c.edtChave);
  int serie = 0;
  // The series is part of the key as a number, so a series such as "A" cannot belong to an
  // electronic document. An empty one is refused here as well.
  if (!TryStrToInt(TextoRegrasCabecalhoNotaEntrada(n, "SERIE"), serie))
    recusaNaAba("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!",
                c.edtSerie);
  const std::string uf = TextoRegrasCabecalhoNotaEntrada(n, "UF_CLIENTE_FORNECEDOR");
  auto estado = AbreQuery(kSqlOrgaoSefaz, {{"UF", Variant(uf)}});
  if (estado->IsEmpty())
    RecusaCabecalho(
        c,
        "Estado (" + uf +
            ") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por "
            "Favor Verifique o Cadastro!",
        mtWarning);
  const double orgao = ValorOuZero(estado->FieldByName("CODIGO_ORGAO_SEFAZ")->Value());
  // A state that exists but has a null or zero code is told apart from a missing state, because
  // each is put right in a different way in the register.
  if (orgao == 0)
    RecusaCabecalho(c,
                    "É Necessário informar o Código do Orgão Sefaz para o Estado " + uf +
                        ", Esse Código deve ser informado no Cadastro de estado!",
                    mtWarning);
  int modelo = 0;
  // A model that is not a number does not stop the check at this point; it is left to
  // ValidaChaveAcesso to judge.
  TryStrToInt(TextoRegrasCabecalhoNotaEntrada(n, "CODIGO_MODELO_DOCUMENTO"), modelo);
  // An empty message means the key agrees with the note; any other text is shown to the clerk as
  // it comes.
  const std::string mensagem = ValidaChaveAcesso(
      TextoRegrasCabecalhoNotaEntrada(n, "CHAVE_ACESSO_NFE"), static_cast<int>(orgao), documento,
      documentoEmpresa, static_cast<int64_t>(NumeroRegrasCabecalhoNotaEntrada(n, "NOTA_ENTRADA")),
      serie, modelo, TDateTime(DataRegrasCabecalhoNotaEntrada(n, "DATA_EMISSAO")));
  if (mensagem.empty()) return;
  // When the form is not on display and the context asks for it, a mismatch is reported and the
  // save goes on with the key as it stands.
  if (!c.exibindo && c.chaveOcultaSoAvisa) {
    // A warning that stops nothing: with no clerk to read it, nothing.
    if (!c.levantaRecusas) MessageDlg(mensagem, mtWarning, {mbOK});
    return;
  }
  recusaNaAba(mensagem, c.edtChave);
}

// Checks the goods reception against the category's flags. The caller must have found the
// category, because its fields are read here without an emptiness test. In the EN flow a
// non-return note is looked up among the receptions; after that, and in any flow, a category that
// asks for a reception number requires one.
void VerificaRecepcao(TDataSet& n, const TContextoCabecalhoNota& c) {
  auto categoria = AbreQuery(
      kSqlCategoria, {{"CATEGORIA", n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
  auto cat = [&](const char* campo) { return ValorOuZero(categoria->FieldByName(campo)->Value()); };
  const bool solicitaRecepcao = cat("SOLICITA_NUMERO_RECEPCAO") == 1;
  if (c.fluxoEntrada == "EN" && cat("DEVOLUCAO") != 1) {
    TRetornoNFOrigem nota;
    nota.codigo_empresa = NumeroRegrasCabecalhoNotaEntrada(n, "CODIGO_EMPRESA");
    nota.sequencial_nota_entrada = NumeroRegrasCabecalhoNotaEntrada(n, "SEQUENCIAL_NOTA_ENTRADA");
    nota.Nota_Entrada = NumeroRegrasCabecalhoNotaEntrada(n, "NOTA_ENTRADA");
    nota.Serie = n.FieldByName("SERIE")->AsString();
    nota.Nota_Complemento = NumeroRegrasCabecalhoNotaEntrada(n, "NOTA_COMPLEMENTO");
    nota.Serie_Complemento = n.FieldByName("SERIE_COMPLEMENTO")->AsString();
    nota.devolucao = static_cast<int>(cat("DEVOLUCAO"));
    nota.cod_cli_for = NumeroRegrasCabecalhoNotaEntrada(n, "CODIGO_FORNECEDOR");
    // A complement brings no goods of its own, so the reception is looked up for the note at the
    // start of the chain. If note 501 complements 480, the search runs with number 480 and that
    // note's series and supplier.
    if (cat("NOTA_COMPLEMENTO") == 1 && c.buscaNFOrigem) nota = c.buscaNFOrigem(nota);
    const bool existeRecepcao =
        Quantos(kSqlRecepcaoDaNota, {{"CODIGO_FORNECEDOR", Variant(nota.cod_cli_for)},
                                     {"NUMERO_NOTA", Variant(nota.Nota_Entrada)},
                                     {"SERIE_NOTA", Variant(nota.Serie)}}) > 0;
    if (categoria->FieldByName("ATUALIZA_ESTOQUE_ENTRADA")->AsString() == "S") {
      if (existeRecepcao && solicitaRecepcao &&
          VazioRegrasCabecalhoNotaEntrada(n, "ID_RECEPCAO_PRODUTO"))
        RecusaCabecalho(
            c, "Não existe recepção para esta nota. É necessário recepcionar a mercadoria.",
            mtError);
    } else if (existeRecepcao) {
      // A reception says goods have arrived; storing the note under a category that leaves the
      // stock alone would keep them out of it.
      RecusaCabecalho(
          c,
          "A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção "
          "para esta nota.\r\nNão é possível gravar a nota.",
          mtError);
    }
  }
  // Stands outside the flow test, so it also reaches returns and notes of other flows.
  if (solicitaRecepcao && VazioRegrasCabecalhoNotaEntrada(n, "ID_RECEPCAO_PRODUTO"))
    RecusaCabecalho(
        c,
        "A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\r\nInforme uma Recepção!",
        mtError);
}

// Validates the financial account and its cost object, and may clear the cost object in the
// record. The screen's callback, when given, runs first with the account as it stands.
void VerificaContaContabil(TDataSet& n, const TContextoCabecalhoNota& c) {
  const Variant empenho = n.FieldByName("CODIGO_EMPENHO")->Value();
  if (c.verificaContaContabil) c.verificaContaContabil(empenho);
  // The account's facts are read here, not from the screen: the rule holds
  // for the record whichever screen posts it.
  const TDadosContaEmpenho conta = DadosContaEmpenho(
      ValorOuZero(empenho), ValorOuZero(n.FieldByName("CODIGO_EMPRESA")->Value()));
  if (conta.Existe) {
    // For an account that has cost objects this also makes the field compulsory: an empty one is
    // bound as null, matches no link and is refused.
    if (conta.PossuiObjetoCusto >= 1 &&
        Quantos(kSqlObjetoCustoDaConta,
                {{"CODIGO_CONTA_CONTABIL", conta.CodigoContaContabil},
                 {"CODIGO_OBJETO_CUSTO", n.FieldByName("CODIGO_OBJETO_CUSTO")->Value()}}) == 0)
      RecusaCabecalho(
          c, "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
          mtError);
    // An account without cost centres cannot carry a cost object, so a leftover one, for instance
    // from an account chosen earlier, is removed without a message.
    if (conta.PossuiCentroCusto == 0 && !VazioRegrasCabecalhoNotaEntrada(n, "CODIGO_OBJETO_CUSTO"))
      n.FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
  }
  // An empty account passes; only one that was filled in has to be visible to the finance module.
  if (!VazioRegrasCabecalhoNotaEntrada(n, "CODIGO_EMPENHO") &&
      Quantos(kSqlContaFinanceira,
              {{"CODIGO_EMPENHO", n.FieldByName("CODIGO_EMPENHO")->Value()},
               {"CODIGO_EMPRESA", n.FieldByName("CODIGO_EMPRESA")->Value()}}) == 0)
    RecusaCabecalho(
        c,
        "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
        "É necessário configurá-la no cadastro de Plano de Contas! ",
        mtError);
}

// Brings the entry date into line with the physical reception. With no reception, or with equal
// dates, nothing happens. Issued on the 10th, received on the 12th and entered on the 15th leads
// to the question, and Yes sets the entry to the 12th. Issued on the 14th and received on the 12th
// is refused.
void VerificaRecepcaoFisica(TDataSet& n, const TContextoCabecalhoNota& c) {
  auto recepcao = AbreQuery(kSqlRecepcaoFisica,
                            {{"NUMERO_NOTA", n.FieldByName("NOTA_ENTRADA")->Value()},
                             {"SERIE_NOTA", n.FieldByName("SERIE")->Value()},
                             {"CODIGO_EMPRESA", n.FieldByName("CODIGO_EMPRESA")->Value()},
                             {"CODIGO_FORNECEDOR", n.FieldByName("CODIGO_FORNECEDOR")->Value()}});
  if (recepcao->IsEmpty()) return;
  const double dataRecepcao =
      DataRegrasCabecalhoNotaEntrada(recepcao->FieldByName("DATA_RECEPCAO")->Value());
  if (dataRecepcao == DataRegrasCabecalhoNotaEntrada(n, "DATA_ENTRADA")) return;
  const std::string id = recepcao->FieldByName("ID_RECEPCAO_PRODUTO")->AsString();
  const std::string data = DateToStr(TDateTime(dataRecepcao));
  // Tested before the question, because accepting the reception's date here would leave the note
  // entered before it was issued.
  if (DataRegrasCabecalhoNotaEntrada(n, "DATA_EMISSAO") > dataRecepcao)
    RecusaCabecalho(
        c,
        "Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota "
        "está maior que a Data da Recepção Física das mercadorias! Recepção Física no. " +
            id + " feita na data: " + data + "! Verifique!",
        mtWarning);
  const std::string diferente =
      "Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das "
      "mercadorias! Recepção Física no. " +
      id + " feita na data: " + data + "!";
  // No gives up the whole save; the clerk cannot keep a different entry date. Without a clerk the
  // difference itself becomes the exception.
  if (!ConfirmaCabecalho(c, diferente + " Deseja atualizar a Data Entrada da Nota? (S/N)",
                         diferente, mtInformation))
    Abort();
  n.FieldByName("DATA_ENTRADA")->SetValue(TDateTime(dataRecepcao));
}

// The number of a note the company issues itself, drawn from the
// database's numbering inside the save's transaction: whatever number the
// category proposed on the screen (the highest used plus one, which two
// clerks may both be shown) is replaced here.
void NumeraNotaPropria(TDataSet& n, const TContextoCabecalhoNota& c, bool devolucao) {
  // A context that passes no numbering query keeps the number already in the record.
  if (!c.numeroNFe) return;
  if (ValorOuZero(n.FieldByName("IMPRIME_NOTA")->Value()) != 1) return;
  TQuery* q = c.numeroNFe;
  q->Close();
  q->ParamByName("CODIGO_EMPRESA").SetValue(n.FieldByName("CODIGO_EMPRESA")->Value());
  // A return takes DS even when the company issues as a rural producer; NEP and NE divide the
  // remaining notes.
  q->ParamByName("TIPO_NOTA")
      .SetValue(Variant(devolucao                 ? "DS"
                        : c.nfeProdutorRural == 1 ? "NEP"
                                                  : "NE"));
  q->Open();
  n.FieldByName("NOTA_ENTRADA")->SetValue(q->FieldByName("NUMERO_NOTA")->Value());
  q->Close();
}

}  // namespace

// Protects a locked note against edits, judged by the situation it had when it was read. Reopening
// therefore passes, since it changes only the listed fields, but a reopening that also alters
// another stored field in the same post is refused. Inserts are not concerned.
void RecusaAlteracaoNotaTravada(TDataSet& n) {
  if (n.State() != dsEdit) return;
  TField* situacao = n.FindField("SITUACAO");
  if (!situacao) return;
  const std::string antes = Trim(situacao->OldValue().AsString());
  // Any other letter, such as the A a new note starts with, leaves descricao null and the note
  // free to edit.
  const char* descricao = antes == "F"   ? "fechada"
                          : antes == "C" ? "cancelada"
                          : antes == "R" ? "denegada"
                          : antes == "O" ? "aguardando análise"
                                         : nullptr;
  if (!descricao) return;
  // What closing, reopening, the write-off and the analysis change.
  static const std::vector<std::string> kSituacao = {"SITUACAO",
                                                     "SITUACAO_NOTA",
                                                     "DESCRICAO_SITUACAO",
                                                     "USUARIO_BAIXA_DIVERGENCIA",
                                                     "DATA_BAIXA_DIVERGENCIA",
                                                     "JUSTIFICATIVA_BAIXA_DIVERGEN",
                                                     "IMPORTADA"};
  for (int i = 0; i < n.FieldCount(); ++i) {
    TField* f = n.Fields(i);
    // Calculated and lookup fields may differ from their old value without anything being written,
    // so only stored columns count.
    if (f->FieldKind() != TFieldKind::fkData) continue;
    if (std::find(kSituacao.begin(), kSituacao.end(), UpperCase(f->FieldName())) != kSituacao.end())
      continue;
    // Compares values instead of asking whether the field was touched: writing the same value
    // again is no change.
    if (f->OldValue() == f->Value()) continue;
    Recusa("Operação não permitida! A Nota de Entrada " +
               TextoRegrasCabecalhoNotaEntrada(n, "NOTA_ENTRADA") + " está " + descricao +
               ", portanto não pode ser alterada.",
           mtError);
  }
}

// Runs every header rule before the record is written. It does more than check: it may set the
// origin, situation, entry date, DIFAL form, timbrado and number, and clear the access key or the
// cost object, so the record must be in insert or edit state. Refusals leave by exception. The
// order matters, as later rules read what earlier ones set, and the table lock and the numbering
// close the sequence.
void VerificaCabecalhoNotaEntrada(TDataSet& n, const TContextoCabecalhoNota& c) {
  const bool inserindo = n.State() == dsInsert;
  // Focus is given only while the form is on display; otherwise the refusal gets no control at
  // all.
  auto foca = [&c](TWinControl* w) { return c.exibindo ? w : nullptr; };

  if (!VazioRegrasCabecalhoNotaEntrada(n, "IMPORTACAO_CORVELLA_API"))
    RecusaCabecalho(
        c,
        "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção "
        "utilizar o cadastro de Manutenção Nota Entrada! ",
        mtError);
  const std::string erroSefaz = Trim(c.erroChaveSefaz);
  // The answer only matters when the note carries a key; once the key is emptied this rule no
  // longer holds the note back.
  if ((erroSefaz == "CANCELADA" || erroSefaz == "NÃO LOCALIZADA") &&
      !VazioRegrasCabecalhoNotaEntrada(n, "CHAVE_ACESSO_NFE"))
    RecusaCabecalho(c,
                    "Não é permitido gravar essa Nota com a Chave de acesso " +
                        TextoRegrasCabecalhoNotaEntrada(n, "CHAVE_ACESSO_NFE") +
                        " pois ela se encontra com a situação " + c.erroChaveSefaz +
                        ", na SEFAZ! Por favor,verifique! ",
                    mtError);
  if (c.nfeProdutorRural == 1 && !VazioRegrasCabecalhoNotaEntrada(n, "SERIE")) {
    int serie = 0;
    // Both ends belong to the range: 920 and 969 pass, 919 and 970 are refused, and so is a series
    // that is not a number.
    if (!TryStrToInt(TextoRegrasCabecalhoNotaEntrada(n, "SERIE"), serie) || serie < 920 ||
        serie > 969)
      RecusaCabecalho(
          c,
          "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos Parametros Comerciais, aba Faturamento!",
          mtError);
  }
  // Which field holds the issuer comes from the context, together with the label the message uses
  // for it, so the same rule serves notes with different kinds of issuer.
  if (c.exigeEmitente && !c.campoEmitente.empty()) {
    if (VazioRegrasCabecalhoNotaEntrada(n, c.campoEmitente.c_str()))
      RecusaCabecalho(
          c, "Informe o " + c.rotuloEmitente + " para prosseguir com o cadastro da Nota de Entrada",
          mtError);
  }
  // Every value is bound; an empty series, species or origin is null and
  // matches nothing.
  const double sequencial = NumeroRegrasCabecalhoNotaEntrada(n, "SEQUENCIAL_NOTA_ENTRADA");
  // Confirmed notes are remembered by their key, so a clerk who has said Yes is not asked again
  // each time the same note is saved. Without a set in the context the question returns at each
  // save.
  const bool duplicadaConfirmada =
      c.duplicadasConfirmadas && c.duplicadasConfirmadas->count(sequencial) > 0;
  if (!duplicadaConfirmada &&
      Quantos(kSqlNotaDuplicada,
              {{"SEQUENCIAL_NOTA_ENTRADA", n.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
               {"CODIGO_EMPRESA", n.FieldByName("CODIGO_EMPRESA")->Value()},
               {"CODIGO_FORNECEDOR", CodigoOuNulo(n, "CODIGO_FORNECEDOR")},
               {"CODIGO_CLIENTE", n.FieldByName("CODIGO_CLIENTE")->Value()},
               {"NOTA_ENTRADA", Variant(NumeroRegrasCabecalhoNotaEntrada(n, "NOTA_ENTRADA"))},
               {"SERIE", n.FieldByName("SERIE")->Value()},
               {"ESPECIE", n.FieldByName("ESPECIE")->Value()},
               {"ORIGEM", n.FieldByName("ORIGEM")->Value()},
               {"ID_PROPRIEDADE_RURAL", CodigoOuNulo(n, "ID_PROPRIEDADE_RURAL")}}) > 0) {
    const std::string duplicada =
        "Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres "
        "em maiúsculo ou minúsculo no campo \"Espécie\".";
    if (!ConfirmaCabecalho(c, duplicada + "\r\nDeseja realmente gravar essa Nota Fiscal?",
                           duplicada, mtConfirmation))
      Abort();
    // Reached only after a Yes; a refused duplicate is not remembered and will be asked about
    // again.
    if (c.duplicadasConfirmadas) c.duplicadasConfirmadas->insert(sequencial);
  }
  // One party of the note: its code and name fields in the record, then the register and key
  // column through which its entity is found, and the message for an inactive one.
  struct Parte {
    const char* codigo;
    const char* nome;
    const char* tabela;
    const char* chave;
    std::string erro;
  };
  for (const Parte& p :
       {Parte{"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "VORTA_MAT.FORNECEDOR",
              "CODIGO_FORNECEDOR", std::string("Atenção! Esse Fornecedor") + kInativada},
        Parte{"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "VORTA_FIN.CLIENTE", "CODIGO_CLIENTE",
              std::string("Atenção! Esse Cliente") + kInativada},
        Parte{"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "VORTA_VEN.TRANSPORTADORA",
              "SEQUENCIAL_TRANSPORTADORA",
              "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro "
              "de Entidades! "},
        Parte{"CODIGO_FUNCIONARIO", "NOME", "VORTA_RH.FUNCIONARIO", "CODIGO_FUNCIONARIO",
              std::string("Atenção! Esse Solicitante") + kInativada}}) {
    // A code of 0 or null means the note has no such party. A code whose name field is empty is
    // passed over too, without asking the database.
    if (NumeroRegrasCabecalhoNotaEntrada(n, p.codigo) == 0 ||
        VazioRegrasCabecalhoNotaEntrada(n, p.nome))
      continue;
    // Whether someone is active is kept with the entity, not in the supplier, customer, carrier or
    // employee register, so the code is first turned into ID_ENTIDADE.
    if (EntidadeAtiva(BuscaValorCampo(p.tabela, "ID_ENTIDADE", p.chave,
                                      n.FieldByName(p.codigo)->Value())) == 0)
      RecusaCabecalho(c, p.erro, mtError);
  }
  // A note the context calls closed is spared this, so one stored without a model can still be
  // saved.
  if (!c.fechada && VazioRegrasCabecalhoNotaEntrada(n, "CODIGO_MODELO_DOCUMENTO")) {
    if (c.mostraAbaModelo) c.mostraAbaModelo();
    RecusaCabecalho(c, "É necessário informar o Modelo do Documento na Aba Dados! ", mtError,
                    foca(c.edtModelo));
  }
  auto categoria = AbreQuery(
      kSqlCategoria, {{"CATEGORIA", n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
  const bool temCategoria = !categoria->IsEmpty();
  auto cat = [&](const char* campo) {
    // Without a category each flag reads as 0, and the rules that depend on one stay quiet;
    // kSqlCategoriaPermitida further down then refuses the note.
    return temCategoria ? NumeroRegrasCabecalhoNotaEntrada(*categoria, campo) : 0.0;
  };
  const bool devolucao = cat("DEVOLUCAO") == 1;
  if (temCategoria) {
    // A return comes from a customer, so only other notes must have an active supplier.
    if (!devolucao) {
      auto fornecedor =
          AbreQuery(kSqlFornecedorAtivo,
                    {{"CODIGO_FORNECEDOR", n.FieldByName("CODIGO_FORNECEDOR")->Value()}});
      if (fornecedor->IsEmpty())
        RecusaCabecalho(c, "Fornecedor inexistente ou inativo!", mtError, foca(c.edtEmitente));
      // The supplier's form of calculation replaces the one in the record; when the supplier has
      // none, the record keeps its own.
      if (!Trim(fornecedor->FieldByName("FORMA_CALCULO_DIFAL")->AsString()).empty())
        n.FieldByName("FORMA_CALCULO_DIFAL")
            ->SetValue(fornecedor->FieldByName("FORMA_CALCULO_DIFAL")->Value());
    }
    // An existing note is spared this message, yet kSqlCategoriaPermitida further down also asks
    // for ATIVA = 1.
    if (inserindo && cat("ATIVA") == 0)
      RecusaCabecalho(c, "Categoria informada não está ativa!", mtError);
  }
  // Placed after the model rule because the key check reads the model, which on an open note is
  // known to be filled by now.
  VerificaChaveAcesso(n, c);
  // Only a note that names the note it complements can name itself: a note
  // that complements nothing, and whose own number is drawn at the save
  // below, has neither number yet.
  const double complementada = NumeroRegrasCabecalhoNotaEntrada(n, "NOTA_COMPLEMENTO");
  // Number and series must both agree: note 100/1 may complement 100/2, but not 100/1.
  if (complementada != 0 && complementada == NumeroRegrasCabecalhoNotaEntrada(n, "NOTA_ENTRADA") &&
      n.FieldByName("SERIE")->AsString() == n.FieldByName("SERIE_COMPLEMENTO")->AsString()) {
    AdverteCabecalho(c, "O N° da NF(" + n.FieldByName("NOTA_ENTRADA")->AsString() + "/" +
                            n.FieldByName("SERIE")->AsString() + ")" +
                            " não pode ser igual ao N° da NF Complementar(" +
                            n.FieldByName("NOTA_COMPLEMENTO")->AsString() + "/" +
                            n.FieldByName("SERIE_COMPLEMENTO")->AsString() + ")");
  }
  if (c.validarEmissaoCompra &&
      Quantos(kSqlOrdemEmitidaDepois,
              {{"SEQUENCIAL_NOTA_ENTRADA", n.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
               {"DATA_EMISSAO", n.FieldByName("DATA_EMISSAO")->Value()}}) > 0)
    RecusaCabecalho(c,
                    "ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !",
                    mtError);
  // Must come before the lock decision further down, which looks at ORIGEM: a return the company
  // prints itself becomes D, any other return M. On an edit the stored origin is left alone.
  if (inserindo && devolucao)
    n.FieldByName("ORIGEM")->SetAsString(cat("IMPRIME_NOTA_DEVOLUCAO") == 1 ? "D" : "M");
  if (temCategoria) VerificaRecepcao(n, c);
  if (c.planoContasUnificado == 1) VerificaContaContabil(n, c);
  // The numbers compared were typed: they are bound, never written into
  // the statement.
  const bool fechando = c.origemComplementoAoFechar
                            ? TextoRegrasCabecalhoNotaEntrada(n, "SITUACAO") == "F" &&
                                  n.FieldByName("SITUACAO")->OldValue().AsString() != "F"
                            : TextoRegrasCabecalhoNotaEntrada(n, "SITUACAO") == "F" &&
                                  n.FieldByName("SITUACAO")->OldValue().AsString() == "F";
  // A complement to a return needs the note it complements to exist, issued by this customer; the
  // count of 0 also covers an empty number or series.
  if (cat("NOTA_COMPLEMENTO") == 1 && devolucao && fechando &&
      Quantos(kSqlOrigemComplemento,
              {{"NOTA_COMPLEMENTO", n.FieldByName("NOTA_COMPLEMENTO")->Value()},
               {"SERIE_COMPLEMENTO", n.FieldByName("SERIE_COMPLEMENTO")->Value()},
               {"CODIGO_CLIENTE", n.FieldByName("CODIGO_CLIENTE")->Value()}}) == 0) {
    AdverteCabecalho(c, "A categoria Informada (" + n.FieldByName("NOME_CATEGORIA")->AsString() +
                            ") é do tipo \"Nota de Complemento\" e necessita da NF de "
                            "Origem. \r\nA NF informada (" +
                            n.FieldByName("NOTA_COMPLEMENTO")->AsString() + "-" +
                            n.FieldByName("SERIE_COMPLEMENTO")->AsString() + ") não existe.");
  }
  const bool bloqueia = c.bloqueiaNumeracaoDevolucao && inserindo &&
                        TextoRegrasCabecalhoNotaEntrada(n, "ORIGEM") == "D";
  // A cancelled electronic document drags the note along: its situation becomes C whatever the
  // clerk chose. Without the callback the situation is not looked at.
  if (c.situacaoNfe &&
      c.situacaoNfe(NumeroRegrasCabecalhoNotaEntrada(n, "SEQUENCIAL_NOTA_ENTRADA")) == "C" &&
      TextoRegrasCabecalhoNotaEntrada(n, "SITUACAO") != "C")
    n.FieldByName("SITUACAO")->SetAsString("C");
  if (cat("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1 && c.semOrdensAnimais)
    RecusaCabecalho(
        c,
        "A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!",
        mtError);
  // A null total reads as 0 and passes, as does a total of exactly 0.
  if (NumeroRegrasCabecalhoNotaEntrada(n, "VALOR_TOTAL") < 0)
    RecusaCabecalho(
        c,
        "O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos ou dos Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!",
        mtWarning);
  if (ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860 &&
      !VazioRegrasCabecalhoNotaEntrada(n, "NUMERO_TIMBRADO")) {
    // The condition also does work: on success it has already written the control's id and expiry
    // date into the record. An empty number never gets here.
    if (!AplicaTimbradoNotaEntrada(n))
      RecusaCabecalho(c, "Número Timbrado inválido ou não cadastrado! Por favor, verifique!",
                      mtError);
  }
  // An empty due date reads as 0 and therefore lies before any entry date, so a contract note
  // without one is refused. A due date equal to the entry date passes.
  if (c.contratoDespesa == 1 && !VazioRegrasCabecalhoNotaEntrada(n, "ID_CONTRATO") &&
      DataRegrasCabecalhoNotaEntrada(n, "VENCIMENTO_PARCELA") <
          DataRegrasCabecalhoNotaEntrada(n, "DATA_ENTRADA"))
    RecusaCabecalho(
        c,
        "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!",
        mtError);
  if (Quantos(kSqlCategoriaPermitida,
              {{"CATEGORIA", n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}}) == 0)
    RecusaCabecalho(
        c, "Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!",
        mtError);
  if (!c.fechada) {
    // May move DATA_ENTRADA. The contract rule above has by then compared the due date with the
    // entry date as it was typed.
    if (cat("POSSUI_RECEPCAO_FISICA") == 1) VerificaRecepcaoFisica(n, c);
    const std::string modelo = TextoRegrasCabecalhoNotaEntrada(n, "CODIGO_MODELO_DOCUMENTO");
    // An insert must name both towns. On an edit the flag chooses which notes must: with
    // municipiosFreteEmAberto set, those that were not F when read; with it off, those that were
    // F.
    if ((modelo == "57" || modelo == "63" || modelo == "67") &&
        (inserindo || (n.State() == dsEdit && (n.FieldByName("SITUACAO")->OldValue().AsString() ==
                                               "F") != c.municipiosFreteEmAberto))) {
      if (VazioRegrasCabecalhoNotaEntrada(n, "ORIGEM_FRETE"))
        RecusaCabecalho(
            c,
            "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por favor, verifique!",
            mtError);
      if (VazioRegrasCabecalhoNotaEntrada(n, "DESTINO_FRETE"))
        RecusaCabecalho(
            c,
            "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino. Por favor, verifique!",
            mtError);
    }
  }
  // The writes of a post come after every question, so that no clerk holds
  // the tables locked while another waits on an answer: the lock that keeps
  // the numbering of return notes apart from other sessions, then the own
  // numbering.
  if (bloqueia) ExecutaSQL(kSqlBloqueiaNumeracao);
  // Only an insert draws a number, so later saves keep it. The rules above, duplicates and access
  // key included, have seen the number the record held before this step.
  if (inserindo) NumeraNotaPropria(n, c, devolucao);
}

// Finds the stamped-paper control for the typed number and copies its id and expiry date into the
// record, which must be open for editing. When none belongs to the supplier or customer it answers
// false and leaves both fields as they were.
bool AplicaTimbradoNotaEntrada(TDataSet& n) {
  auto timbrado =
      AbreQuery(kSqlTimbrado, {{"NUMERO_TIMBRADO", n.FieldByName("NUMERO_TIMBRADO")->Value()},
                               {"CODIGO_FORNECEDOR", n.FieldByName("CODIGO_FORNECEDOR")->Value()},
                               {"CODIGO_CLIENTE", n.FieldByName("CODIGO_CLIENTE")->Value()}});
  if (timbrado->IsEmpty()) return false;
  n.FieldByName("ID_CONTROLE_TIMBRADO")
      ->SetValue(timbrado->FieldByName("ID_CONTROLE_TIMBRADO")->Value());
  n.FieldByName("DATA_VALIDADE")->SetValue(timbrado->FieldByName("DATA_VALIDADE")->Value());
  return true;
}

// Answers "D" for a note without an electronic document, so callers get a letter in either case;
// the header rule reacts to "C" alone.
std::string SituacaoNFeDaNotaEntrada(double sequencial) {
  auto q = AbreQuery(kSqlSituacaoNfe, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencial)}});
  return q->IsEmpty() ? std::string("D") : q->FieldByName("SITUACAO")->AsString();
}

// Gives a new record its keys and starting values; it expects a data set already in insert state
// and does not post. Key and password number both come from database sequences, so calling it
// twice on one record spends two of each.
void PreencheNovaNotaEntrada(TDataSet& ds, double empresa) {
  auto campo = [&ds](const char* nome) { return ds.FieldByName(nome); };
  campo("TIPO_FRETE")->SetAsString("C");
  auto seq = NovaQuery(kSqlProximaNotaEntrada);
  seq->Open();
  campo("SEQUENCIAL_NOTA_ENTRADA")->SetValue(seq->FieldByName("SEQUENCIAL")->Value());
  campo("CODIGO_EMPRESA")->SetValue(empresa);
  auto dados = AbreQuery(kSqlEmpresaDaNota, {{"CODIGO_EMPRESA", Variant(empresa)}});
  // An unknown company still leaves a usable record, with its code set but name, state and country
  // empty.
  if (!dados->IsEmpty()) {
    campo("RAZAO_SOCIAL_EMPRESA")->SetValue(dados->FieldByName("RAZAO_SOCIAL")->Value());
    campo("UF_EMPRESA")->SetValue(dados->FieldByName("UF")->Value());
    campo("CODIGO_PAIS")->SetValue(dados->FieldByName("CODIGO_PAIS")->Value());
    // Companies of this country start with series A; for the others the series is left for the
    // clerk.
    if (ValorOuZero(dados->FieldByName("CODIGO_PAIS")->Value()) == 598)
      campo("SERIE")->SetAsString("A");
  }
  campo("CONFERIDA")->SetAsString("N");
  // The date comes from the server, so a wrong clock on a workstation does not matter, and without
  // the time, since the rules compare it with other dates for equality and order.
  campo("DATA_ENTRADA")->SetValue(DateOf(DataHoraServidor()));
  campo("SENHA")->SetValue(ProximoSequencial("Vorta_Mat.SQ_Senha_Nota"));
  // Not only for display: the insert turns several empty amounts into 0, but binds IMPORTADA,
  // RATEIO_MANUAL, VOUCHER and VOUCHER_UTILIZADO as they are, so without this they would be stored
  // as null.
  for (const char* zero : {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS",
                           "VALOR_IPI", "VALOR_SERVICO", "TRANSFERENCIA", "IMPORTADA",
                           "RATEIO_MANUAL", "VOUCHER", "VOUCHER_UTILIZADO"})
    campo(zero)->SetValue(0);
  campo("CODIGO_INDICE")->SetValue(1);
  // The letter and its description are separate fields and have to be set together;
  // AposGravarNotaEntrada, for one, reads the description.
  campo("SITUACAO")->SetAsString("A");
  campo("DESCRICAO_SITUACAO")->SetAsString("ABERTA");
  campo("ORIGEM")->SetAsString("M");
  campo("TIPO_DOCUMENTOS_RELACIONADOS")->SetAsString("NE");
}

// Products less discounts, plus freight, other expenses, IPI, substitution ICMS and services.
// Products 1000.00, discount 50.00, freight 30.00 and IPI 12.50 make 992.50. Empty amounts count
// as 0. VALOR_IMPOSTO_IMPORTACAO takes no part, and a negative result is returned as it is, to be
// refused at the save.
double TotalNotaEntrada(TDataSet& n) {
  long double total = NumeroRegrasCabecalhoNotaEntrada(n, "TOTAL_PRODUTOS");
  total -= NumeroRegrasCabecalhoNotaEntrada(n, "DESCONTOS");
  for (const char* campo :
       {"FRETE", "DESPESAS_ACESSORIAS", "VALOR_IPI", "SUBSTITUICAO_ICMS", "VALOR_SERVICO"})
    total += NumeroRegrasCabecalhoNotaEntrada(n, campo);
  // The note's total is money: the float sum is held to the cents its
  // column keeps, or a total typed as 60,10 less 50,20 would stand a hair
  // below the 9,90 its titles and distribution are compared with.
  return ArredondaBanco(2, static_cast<double>(total));
}

// For use once the note is stored: a closed note tied to an occurrence report, which the company
// does not print itself, marks that report with situation I. It goes by the description FECHADA,
// not the letter, so the description must be current.
void AposGravarNotaEntrada(TDataSet& n) {
  if (TextoRegrasCabecalhoNotaEntrada(n, "DESCRICAO_SITUACAO") == "FECHADA" &&
      NumeroRegrasCabecalhoNotaEntrada(n, "IMPRIME_NOTA") == 0 &&
      !VazioRegrasCabecalhoNotaEntrada(n, "ID_BOLETIM_OCORRENCIA_DEV")) {
    ExecutaSQL(kSqlBoletimImpresso, {{"ID_BOLETIM_OCORRENCIA_DEV",
                                      n.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value()}});
  }
}

// Run before the delete; each refusal leaves by exception. The counts come from the database and
// not from the screen's tabs, so rows another session has committed are seen too.
void VerificaExclusaoNotaEntrada(TDataSet& n) {
  const Variant nota = n.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  if (Quantos(kSqlNotaComOrdemCompra, {{"NOTA", nota}}) > 0)
    Recusa(
        "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE EXCLUIR A NOTA",
        mtError);
  // The delete removes the header alone: items and payable titles left
  // behind would belong to no note (titles that could still be paid). They
  // go first, each on its own tab, as the purchase orders do.
  if (Quantos(kSqlItensDaNotaExcluida, {{"NOTA", nota}}) > 0)
    Recusa(
        "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ITENS. EXCLUA OS ITENS ANTES DE EXCLUIR A NOTA",
        mtError);
  // The count adds two tables, so a single title in either of them is enough to keep the note.
  if (Quantos(kSqlTitulosDaNotaExcluida, {{"NOTA", nota}}) > 0)
    Recusa(
        "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI TÍTULOS A PAGAR. EXCLUA OS TÍTULOS ANTES DE EXCLUIR A NOTA",
        mtError);
}

// Opens the electronic document window for the selected note and reads the list again afterwards,
// because what was done there may have changed what the list shows.
void GerenciaNFeDaNota(TComponent* Lista, TQuery* Notas) {
  // The order of the tests matters: the field is read only once the query is known to be open and
  // to stand on a row.
  if (!Notas->Active() || Notas->IsEmpty() || Notas->FieldByName("ID_NOTA_FISCAL")->IsNull())
    Recusa("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!",
           mtInformation);
  {
    F_eDoc = make<TF_eDoc>(Lista, "F_eDoc");
    // Frees the form and empties the global pointer on every way out, exceptions included, and
    // does so at the end of this block, before the list is read again.
    ScopeExit libera([] {
      if (F_eDoc) F_eDoc->Free();
      F_eDoc = nullptr;
    });
    TNFe nota;
    F_eDoc->gerenciarNFe(
        static_cast<int>(ValorOuZero(Notas->FieldByName("ID_NOTA_FISCAL")->Value())), nota);
  }
  // A query shows changes made elsewhere only when it runs again; reopening it does not bring the
  // cursor back to the note that was selected.
  Notas->Close();
  Notas->Open();
}

}  // namespace vorta
