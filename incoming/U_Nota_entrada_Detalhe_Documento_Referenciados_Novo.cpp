/*
 * Lets a clerk relate another document to an incoming note through five tabs that edit the same
 * dataset row: incoming note, outgoing note, cattle reception, producer's note and CT-e. The
 * constructor builds the controls over the row the detail screen supplies, and FormShow picks the
 * tab from the note's TIPO_DOCUMENTOS_RELACIONADOS. An enter handler typically remembers a field's
 * value, the search button writes the chosen key into the row, and the exit handler looks the key
 * up and copies the rest. The shared result and the remembered "anterior" values tell a real
 * change from a field merely passed through, so the order enter, search, exit matters. The keys of
 * the related notes end up in nota_entrada_relacionada and nota_saida_relacionada.
 */
#include "incoming/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include <initializer_list>
#include <utility>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "incoming/DocumentosRelacionadosNota.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

// Starts as null and is put back to null by the destructor when it still names the dialog being
// destroyed, so test it before use.
TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo*
    F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = nullptr;

namespace {

// The models a producer's note can be of.
constexpr const char* kSqlModeloDocumentoFiscal = R"sql(
SELECT 1 MODELO_DOCUMENTO_FISCAL, '1B - Nota Fiscal Avulsa' DESCRICAO_DOCUMENTO_FISCAL FROM DUAL
UNION ALL SELECT 4, '04 - Nota Fiscal de Produtor' FROM DUAL
UNION ALL SELECT 5, '55 - Nota Fiscal Eletrônica' FROM DUAL
UNION ALL SELECT 6, '01 - Nota Fiscal Modelo 1' FROM DUAL
UNION ALL SELECT 7, 'GTA - Guia Trânsito Animal' FROM DUAL
)sql";

// A partner registered both as customer and as supplier under one CGC gives two rows, since UNION
// ALL keeps both. The caller reads the first row and needs no more than a name.
constexpr const char* kSqlParceiro = R"sql(
SELECT RAZAO_SOCIAL FROM VORTA_FIN.CLIENTE WHERE CGC = :CGC
UNION ALL
SELECT RAZAO_SOCIAL FROM VORTA_MAT.FORNECEDOR WHERE CGC = :CGC
)sql";

// After an outgoing-note save, the row that only carried a romaneio goes:
// its notes were related one by one.
constexpr const char* kSqlRemoveSoRomaneio = R"sql(
DELETE FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NVL(NOTA_SAIDA_RELACIONADA, 0) = 0
)sql";

// The romaneio was carried by the note's supplier as a transport company, or
// holds an outgoing note to a customer that is the note's supplier.
constexpr const char* kSqlRomaneioDoFornecedor = R"sql(
SELECT 1
  FROM VORTA_VEN.ROMANEIO R, VORTA_MAT.FORNECEDOR F
 WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND F.CODIGO_FORNECEDOR = :FORNECEDOR
   AND (EXISTS (SELECT 1 FROM VORTA_VEN.TRANSPORTADORA T
                 WHERE T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
                   AND T.ID_ENTIDADE = F.ID_ENTIDADE)
        OR EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_SAIDA S, VORTA_FIN.CLIENTE C
                    WHERE S.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
                      AND C.CODIGO_CLIENTE = S.CODIGO_CLIENTE
                      AND C.ID_ENTIDADE = F.ID_ENTIDADE))
)sql";

// Incoming notes the note may relate: not cancelled or denied, not itself,
// not related yet, of the typed partner when there is one.
constexpr const char* kSqlPesquisaNotaEntrada = R"sql(
SELECT N.NOTA_ENTRADA "Número Documento", N.SERIE "Série", N.ESPECIE "Espécie",
       NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) "Fornecedor/Cliente", N.SEQUENCIAL_NOTA_ENTRADA "Sequencial",
       N.DATA_ENTRADA "Data"
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C
 WHERE F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR
   AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE
   AND NVL(N.SITUACAO, 'A') NOT IN ('R', 'C')
   AND N.SEQUENCIAL_NOTA_ENTRADA <> :NOTA
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                      AND D.NOTA_ENTRADA_RELACIONADA = N.SEQUENCIAL_NOTA_ENTRADA)
   AND (:CGC IS NULL OR NVL(F.CGC, C.CGC) = :CGC)
)sql";

// Customers and suppliers that are partners of some incoming note.
constexpr const char* kSqlPesquisaParceiro = R"sql(
SELECT C.RAZAO_SOCIAL "Razão Social", C.CGC "CNPJ", C.CODIGO_CLIENTE "Código"
  FROM VORTA_FIN.CLIENTE C
 WHERE EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE)
UNION ALL
SELECT F.RAZAO_SOCIAL, F.CGC, F.CODIGO_FORNECEDOR
  FROM VORTA_MAT.FORNECEDOR F
 WHERE EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N
                WHERE N.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR)
 ORDER BY 1
)sql";

// The partner's incoming note of a typed number, among those the search
// offers.
constexpr const char* kSqlBuscaNota = R"sql(
SELECT N.SEQUENCIAL_NOTA_ENTRADA
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA IN
       (SELECT NF.SEQUENCIAL_NOTA_ENTRADA
          FROM VORTA_MAT.FORNECEDOR F, VORTA_MAT.NOTA_ENTRADA NF
         WHERE F.CGC = :CGC AND NF.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR
           AND NF.NOTA_ENTRADA = :NUMERO
        UNION ALL
        SELECT NC.SEQUENCIAL_NOTA_ENTRADA
          FROM VORTA_FIN.CLIENTE C, VORTA_MAT.NOTA_ENTRADA NC
         WHERE C.CGC = :CGC AND NC.CODIGO_CLIENTE = C.CODIGO_CLIENTE
           AND NC.NOTA_ENTRADA = :NUMERO)
   AND NVL(N.SITUACAO, 'A') NOT IN ('R', 'C')
   AND N.SEQUENCIAL_NOTA_ENTRADA <> :NOTA
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                      AND D.NOTA_ENTRADA_RELACIONADA = N.SEQUENCIAL_NOTA_ENTRADA)
)sql";

// The outer joins keep the note when it has just a supplier or just a customer. NVL then takes the
// supplier's data first: with no supplier and customer 12, CGC and RAZAO_SOCIAL are those of
// customer 12.
constexpr const char* kSqlNotaEntradaEscolhida = R"sql(
SELECT N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.CHAVE_ACESSO_NFE, N.DATA_ENTRADA,
       NVL(F.CGC, C.CGC) CGC, NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) RAZAO_SOCIAL
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR
   AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE
)sql";

// ---- outgoing-note tab ----

// Romaneios carried by the supplier as a transport company, or holding an
// outgoing note to a customer that is the supplier; newest first.
constexpr const char* kSqlPesquisaRomaneio = R"sql(
SELECT R.SEQUENCIAL_ROMANEIO "Romaneio", TRUNC(R.DATA) "Data",
       R.PLACA_VEICULO || ' / ' || R.UF_PLACA "Placa / U.F."
  FROM VORTA_MAT.FORNECEDOR F, VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.ROMANEIO R
 WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR
   AND T.ID_ENTIDADE = F.ID_ENTIDADE
   AND R.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA
UNION
SELECT R.SEQUENCIAL_ROMANEIO, TRUNC(R.DATA), R.PLACA_VEICULO || ' / ' || R.UF_PLACA
  FROM VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C, VORTA_MAT.NOTA_SAIDA S, VORTA_VEN.ROMANEIO R
 WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR
   AND C.ID_ENTIDADE = F.ID_ENTIDADE
   AND S.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO
 ORDER BY 2 DESC, 1 DESC
)sql";

// The outgoing notes of a romaneio and of the romaneios it is the master
// of, neither cancelled nor denied nor related to the note yet.
constexpr const char* kSqlPesquisaNotaSaidaRomaneio = R"sql(
SELECT S.NOTA_SAIDA "Número Documento", C.RAZAO_SOCIAL "Cliente", S.SEQUENCIAL_ROMANEIO "Romaneio",
       S.SERIE "Série", S.ESPECIE "Espécie", S.SEQUENCIAL_NOTA_SAIDA "Sequencial"
  FROM VORTA_VEN.ROMANEIO R, VORTA_MAT.NOTA_SAIDA S, VORTA_FIN.CLIENTE C
 WHERE (R.SEQUENCIAL_ROMANEIO = :ROMANEIO OR R.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO)
   AND S.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND C.CODIGO_CLIENTE (+) = S.CODIGO_CLIENTE
   AND NVL(S.SITUACAO, 'A') NOT IN ('C', 'R')
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                      AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA)
 ORDER BY S.NOTA_SAIDA
)sql";

// Without a romaneio: the notes on romaneios the supplier carried as a
// transport company and the notes to a customer that is the supplier.
constexpr const char* kSqlPesquisaNotaSaidaFornecedor = R"sql(
SELECT S.NOTA_SAIDA "Número Documento", C.RAZAO_SOCIAL "Cliente", S.SEQUENCIAL_ROMANEIO "Romaneio",
       S.SERIE "Série", S.ESPECIE "Espécie", S.SEQUENCIAL_NOTA_SAIDA "Sequencial"
  FROM VORTA_MAT.FORNECEDOR F, VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.ROMANEIO R,
       VORTA_MAT.NOTA_SAIDA S, VORTA_FIN.CLIENTE C
 WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR
   AND T.ID_ENTIDADE = F.ID_ENTIDADE
   AND R.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA
   AND S.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
   AND C.CODIGO_CLIENTE (+) = S.CODIGO_CLIENTE
   AND NVL(S.SITUACAO, 'A') NOT IN ('C', 'R')
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                      AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA)
UNION
SELECT S.NOTA_SAIDA, C.RAZAO_SOCIAL, S.SEQUENCIAL_ROMANEIO, S.SERIE, S.ESPECIE,
       S.SEQUENCIAL_NOTA_SAIDA
  FROM VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C, VORTA_MAT.NOTA_SAIDA S
 WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR
   AND C.ID_ENTIDADE = F.ID_ENTIDADE
   AND S.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND NVL(S.SITUACAO, 'A') NOT IN ('C', 'R')
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA
                      AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA)
 ORDER BY 1
)sql";

// The note the search chose, by its key.
constexpr const char* kSqlNotaSaidaPorChave = R"sql(
SELECT S.SEQUENCIAL_NOTA_SAIDA, S.SEQUENCIAL_ROMANEIO, S.NOTA_SAIDA, S.SERIE, S.ESPECIE,
       NF.CHAVE_ACESSO, C.RAZAO_SOCIAL
  FROM VORTA_MAT.NOTA_SAIDA S, VORTA_NFE.NOTA_FISCAL NF, VORTA_FIN.CLIENTE C
 WHERE S.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA
   AND NF.ID_NOTA_FISCAL (+) = S.ID_NOTA_FISCAL
   AND C.CODIGO_CLIENTE (+) = S.CODIGO_CLIENTE
)sql";

// A typed number: within the romaneio (or the romaneios it is the master
// of) when there is one; otherwise on a romaneio the supplier carried,
// unless the supplier is itself the customer of some outgoing note.
// Cancelled and denied notes are left to the save, which says why.
constexpr const char* kSqlNotaSaidaPorNumero = R"sql(
SELECT S.SEQUENCIAL_NOTA_SAIDA, S.SEQUENCIAL_ROMANEIO, S.NOTA_SAIDA, S.SERIE, S.ESPECIE,
       NF.CHAVE_ACESSO, C.RAZAO_SOCIAL
  FROM VORTA_MAT.NOTA_SAIDA S, VORTA_NFE.NOTA_FISCAL NF, VORTA_FIN.CLIENTE C
 WHERE S.NOTA_SAIDA = :NUMERO
   AND NVL(S.SITUACAO, 'A') NOT IN ('C', 'R')
   AND NF.ID_NOTA_FISCAL (+) = S.ID_NOTA_FISCAL
   AND C.CODIGO_CLIENTE (+) = S.CODIGO_CLIENTE
   AND ((:ROMANEIO IS NOT NULL
         AND EXISTS (SELECT 1 FROM VORTA_VEN.ROMANEIO R
                      WHERE R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO
                        AND (R.SEQUENCIAL_ROMANEIO = :ROMANEIO
                             OR R.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO)))
        OR (:ROMANEIO IS NULL
            AND (EXISTS (SELECT 1
                           FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.TRANSPORTADORA T,
                                VORTA_MAT.FORNECEDOR F
                          WHERE R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO
                            AND T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
                            AND F.CODIGO_FORNECEDOR = :FORNECEDOR
                            AND T.ID_ENTIDADE = F.ID_ENTIDADE)
                 OR EXISTS (SELECT 1
                              FROM VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE CF,
                                   VORTA_MAT.NOTA_SAIDA SF
                             WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR
                               AND CF.ID_ENTIDADE = F.ID_ENTIDADE
                               AND SF.CODIGO_CLIENTE = CF.CODIGO_CLIENTE))))
 ORDER BY S.SEQUENCIAL_NOTA_SAIDA
)sql";

// ---- cattle-reception tab ----

constexpr const char* kSqlPesquisaFornecedorRG = R"sql(
SELECT 0 "Código", '<Todos>' "Razão Social", NULL "Fantasia" FROM DUAL
UNION ALL
SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, F.NOME_FANTASIA
  FROM VORTA_MAT.FORNECEDOR F
 ORDER BY 1
)sql";

// Asked for codes other than 0. Code 0 stands for all suppliers and is answered by
// edtFornecedorRGExit without a query.
constexpr const char* kSqlRazaoFornecedor = R"sql(
SELECT RAZAO_SOCIAL FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :FORNECEDOR
)sql";

// Producer's notes whose cattle order has a reception (the given one when
// there is one), of the supplier's entity unless the supplier is 0 (all).
constexpr const char* kSqlPesquisaNotaProdutor = R"sql(
SELECT NP.ID_NOTA_FISCAL_PRODUTOR "Código", NP.NUMERO_NOTA_FISCAL_PRODUTOR "Número",
       NP.DATA_EMISSAO "Data", NP.ESPECIE "Espécie"
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR NP
 WHERE EXISTS (SELECT 1 FROM VORTA_PEC.RECEBIMENTO_GADO R
                WHERE R.ID_ORDEM_COMPRA_GADO = NP.ID_ORDEM_COMPRA_GADO
                  AND (:RECEBIMENTO IS NULL OR R.ID_RECEBIMENTO_GADO = :RECEBIMENTO))
   AND (:FORNECEDOR = 0
        OR NP.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM VORTA_MAT.FORNECEDOR F
                              WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR))
 ORDER BY NP.DATA_EMISSAO DESC, NP.ID_NOTA_FISCAL_PRODUTOR DESC
)sql";

// The producer's note with the first reception of its cattle order.
constexpr const char* kSqlNotaProdutorReferenciadosNovo = R"sql(
SELECT NP.ID_NOTA_FISCAL_PRODUTOR, NP.NUMERO_NOTA_FISCAL_PRODUTOR, NP.DATA_EMISSAO, NP.SERIE,
       R.ID_RECEBIMENTO_GADO, NVL(R.VALOR_FRETE, 0) VALOR_FRETE
  FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR NP, VORTA_PEC.RECEBIMENTO_GADO R
 WHERE NP.ID_NOTA_FISCAL_PRODUTOR = :NOTA
   AND R.ID_RECEBIMENTO_GADO (+) = (SELECT MIN(R2.ID_RECEBIMENTO_GADO) FROM VORTA_PEC.RECEBIMENTO_GADO R2
                                     WHERE R2.ID_ORDEM_COMPRA_GADO = NP.ID_ORDEM_COMPRA_GADO)
)sql";

// The receptions of the producer's note's cattle order, or of every order
// that has a producer's note; highest first.
constexpr const char* kSqlPesquisaRecebimento = R"sql(
SELECT R.ID_RECEBIMENTO_GADO "Código", R.DATA_EMISSAO "Data Emissão", R.VALOR_FRETE "Valor"
  FROM VORTA_PEC.RECEBIMENTO_GADO R
 WHERE EXISTS (SELECT 1 FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR NP
                WHERE NP.ID_ORDEM_COMPRA_GADO = R.ID_ORDEM_COMPRA_GADO
                  AND (:NOTA IS NULL OR NP.ID_NOTA_FISCAL_PRODUTOR = :NOTA))
 ORDER BY R.ID_RECEBIMENTO_GADO DESC
)sql";

// A reception with no freight gives Null here, while the producer's-note query turns the same
// absence into 0.
constexpr const char* kSqlFreteRecebimento = R"sql(
SELECT VALOR_FRETE FROM VORTA_PEC.RECEBIMENTO_GADO WHERE ID_RECEBIMENTO_GADO = :RECEBIMENTO
)sql";

// ---- producer's-note tab ----

// Ranchers: entities related to the entity kind 5.
constexpr const char* kSqlPesquisaPecuarista = R"sql(
SELECT E.CODIGO_ENTIDADE "Entidade", E.NOME "Nome", NVL(E.CPF_CNPJ, E.CNPJ_CPF) "CPF/CNPJ"
  FROM VORTA_VEN.TIPO_ENTIDADE T, VORTA_VEN.RELACIONAMENTO_ENTIDADE RE, VORTA_VEN.ENTIDADE E
 WHERE T.CODIGO_TIPO_ENTIDADE = 5
   AND RE.ID_TIPO_ENTIDADE = T.ID_TIPO_ENTIDADE
   AND E.ID_ENTIDADE = RE.ID_ENTIDADE
 ORDER BY E.NOME
)sql";

// Applies the same entity kind as the search, so a typed code must pass the test a picked one has
// passed. It turns the CODIGO_ENTIDADE the clerk knows into the ID_ENTIDADE by which properties
// are stored.
constexpr const char* kSqlPecuarista = R"sql(
SELECT E.ID_ENTIDADE, E.NOME
  FROM VORTA_VEN.ENTIDADE E, VORTA_VEN.RELACIONAMENTO_ENTIDADE RE, VORTA_VEN.TIPO_ENTIDADE T
 WHERE E.CODIGO_ENTIDADE = :CODIGO
   AND RE.ID_ENTIDADE = E.ID_ENTIDADE
   AND T.ID_TIPO_ENTIDADE = RE.ID_TIPO_ENTIDADE
   AND T.CODIGO_TIPO_ENTIDADE = 5
)sql";

// The order decides which property a new row receives, because the caller reads the first row:
// with properties 18 and 7 it takes 7. A Null entity matches no row.
constexpr const char* kSqlPrimeiraPropriedade = R"sql(
SELECT ID_PROPRIEDADE_RURAL, DESCRICAO
  FROM VORTA_PEC.PROPRIEDADE_RURAL
 WHERE ID_ENTIDADE = :ENTIDADE
 ORDER BY ID_PROPRIEDADE_RURAL
)sql";

// While the row has no rancher, :ENTIDADE is Null, the comparison holds for no property and the
// search comes up empty.
constexpr const char* kSqlPesquisaPropriedade = R"sql(
SELECT P.ID_PROPRIEDADE_RURAL "Propriedade Rural", P.INSCRICAO_PRODUTOR "Inscrição Produtor",
       P.CEP "Cep", P.CNPJ_PROPRIEDADE "CNPJ", P.ENDERECO || ' ' || P.NUMERO "Endereço",
       P.TELEFONE "Telefone"
  FROM VORTA_PEC.PROPRIEDADE_RURAL P
 WHERE P.ID_ENTIDADE = :ENTIDADE
 ORDER BY P.ID_PROPRIEDADE_RURAL
)sql";

// Asks for the property and its owner together, so the code of another rancher's property finds
// nothing instead of showing a description that does not belong to the rancher in the row.
constexpr const char* kSqlPropriedadeDaEntidade = R"sql(
SELECT DESCRICAO
  FROM VORTA_PEC.PROPRIEDADE_RURAL
 WHERE ID_PROPRIEDADE_RURAL = :PROPRIEDADE
   AND ID_ENTIDADE = :ENTIDADE
)sql";

// ---- CT-e tab ----

// The partner's authorised CT-e (as issuer, sender, recipient, taker or
// dispatcher) that no other incoming note relates. Most CT-e are authorised:
// the situation is compared outside its index, so the partner's indexes lead.
constexpr const char* kSqlPesquisaCTe = R"sql(
SELECT CT.ID_CTE "CTE", CT.NUMERO_DOCUMENTO "Número Documento", CT.SERIE "Série",
       CT.ESPECIE "Espécie", E.NOME "Fornecedor/Cliente", CT.DATA_EMISSAO "Data Emissão",
       CT.CHAVE_ACESSO "Chave Acesso"
  FROM VORTA_FIS.CTE CT, VORTA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE = :ENTIDADE
   AND (CT.EMITENTE_ID_ENTIDADE = :ENTIDADE OR CT.REMETENTE_ID_ENTIDADE = :ENTIDADE
        OR CT.DESTINATARIO_ID_ENTIDADE = :ENTIDADE OR CT.TOMADOR_ID_ENTIDADE = :ENTIDADE
        OR CT.EXPEDIDOR_ID_ENTIDADE = :ENTIDADE)
   AND NVL(CT.SITUACAO, ' ') = 'A'
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                    WHERE D.ID_CTE = CT.ID_CTE
                      AND D.SEQUENCIAL_NOTA_ENTRADA <> :NOTA)
 ORDER BY CT.DATA_EMISSAO DESC, CT.ID_CTE DESC
)sql";

// A CT-e some note already relates is taken only when it was entered as
// no incoming note or as this one.
constexpr const char* kSqlCTe = R"sql(
SELECT CT.NUMERO_DOCUMENTO, CT.SERIE, CT.ESPECIE, CT.CHAVE_ACESSO, CT.DATA_EMISSAO, E.NOME
  FROM VORTA_FIS.CTE CT, VORTA_VEN.ENTIDADE E
 WHERE CT.ID_CTE = :ID_CTE
   AND E.ID_ENTIDADE = :ENTIDADE
   AND (CT.EMITENTE_ID_ENTIDADE = :ENTIDADE OR CT.REMETENTE_ID_ENTIDADE = :ENTIDADE
        OR CT.DESTINATARIO_ID_ENTIDADE = :ENTIDADE OR CT.TOMADOR_ID_ENTIDADE = :ENTIDADE
        OR CT.EXPEDIDOR_ID_ENTIDADE = :ENTIDADE)
   AND CT.SITUACAO = 'A'
   AND (CT.SEQUENCIAL_NOTA_ENTRADA IS NULL OR CT.SEQUENCIAL_NOTA_ENTRADA = :NOTA
        OR NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.ID_CTE = CT.ID_CTE))
)sql";

// Selecting from DUAL gives exactly one row, which lets EntidadeParceira read the field without
// testing for an empty result. The supplier wins over the customer, and a code of 0 counts as
// absent: with supplier 0 and customer 42, the first subquery gives Null and NVL falls to the
// entity of customer 42.
constexpr const char* kSqlEntidadeParceira = R"sql(
SELECT NVL((SELECT F.ID_ENTIDADE FROM VORTA_MAT.FORNECEDOR F
             WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR AND :FORNECEDOR > 0),
           (SELECT C.ID_ENTIDADE FROM VORTA_FIN.CLIENTE C
             WHERE C.CODIGO_CLIENTE = :CLIENTE AND :CLIENTE > 0)) ID_ENTIDADE
  FROM DUAL
)sql";

// A typed code: Null when blank; a text that is no number is refused at
// its field, before it reaches a statement.
Variant NumeroDigitado(TDataSet* linha, const char* campo, TWinControl* edit) {
  // Reads the text of the row's field, not that of the edit, so it also serves after a search has
  // written to the row. The edit is passed along for the refusal to point at.
  const std::string texto = Trim(linha->FieldByName(campo)->AsString());
  // Null and 0 mean different things to the statements. A blank romaneio must arrive as Null,
  // because kSqlNotaSaidaPorNumero chooses between its two branches by testing :ROMANEIO for Null;
  // a 0 would be searched for as a romaneio.
  if (texto.empty()) return Variant();
  double numero = 0;
  // This counts on Recusa leaving by an exception. Were it to return, the line below would hand
  // back a number the clerk did not type.
  if (!TryStrToFloat(texto, numero))
    Recusa("'" + texto + "' não é um número válido!", mtError, edit);
  // A typed 0 comes back as 0 and not as Null; callers for which both mean "none" pass the result
  // through ValorOuZero.
  return Variant(numero);
}

// Makes a browsing row writable and leaves the other states alone. A new row therefore stays in
// dsInsert, the state edtPecuaristaExit tests before it proposes a property.
void Edita(TDataSet* linha) {
  if (linha->State() == dsBrowse) linha->Edit();
}

// A field the dialog fills and the clerk only reads.
void SomenteLeitura(TWinControl* Campo) {
  // This blocks typing in the control, not writing to the column: the handlers still fill the
  // field through the dataset and the control shows the result.
  Campo->SetEnabled(false);
  Campo->Color = clMenu;
}

}  // namespace

// Builds the pages, bound edits, search buttons and handlers in code. Several controls on
// different tabs are bound to one column: NUMERO_DOCUMENTO, for instance, is behind edtNumeroNE,
// edtNumeroNS and edtNumeroNP. The tabs are thus views of the same row, which is why changing tab
// has to clear it.
TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::
    TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes Documentos Relacionados";
  // The owner is asked for the TTelaDocumentosRelacionados interface, which provides the row, the
  // note and the data source. The cast gives null for an owner that does not implement it.
  detalhe_ = dynamic_cast<TTelaDocumentosRelacionados*>(owner);
  // Any other owner falls back on the detail screen held in the global. FormShow and the handlers
  // use detalhe_ directly, so one of the two must be there before the dialog is shown.
  if (!detalhe_) detalhe_ = F_Nota_Entrada_Detalhe_Novo;
  // A null source still lets the controls be built, only unbound; the rest of the constructor does
  // not touch detalhe_.
  TDataSource* ds = detalhe_ ? detalhe_->FonteDocumentosRelacionados() : nullptr;
  // The note's company, above every tab.
  Rotulo(this, "lbEmpresa", this, "Empresa");
  edtEmpresa = make<TEdit>(this, "edtEmpresa", this);
  SomenteLeitura(edtEmpresa);
  pc_Notas = make<TPageControl>(this, "pc_Notas", this);
  pc_Notas->OnChange = [this](TObject* s) { pc_NotasChange(s); };
  // Creates a label and its bound edit as a pair. The label's name is derived from the edit's, so
  // "edtSerieNE" gets "lbedtSerieNE", and the edit is returned for handlers or for SomenteLeitura.
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* rotulo,
                          const char* coluna) {
    Rotulo(this, std::string("lb") + nome, pai, rotulo);
    return CampoDB(this, nome, pai, ds, coluna);
  };
  ts_nota_entrada = Pagina(this, "ts_nota_entrada", pc_Notas, "Nota Entrada");
  edtFornecedorNE =
      campo("edtFornecedorNE", ts_nota_entrada, "Fornecedor/Cliente", "CODIGO_FORNECEDOR");
  edtFornecedorNE->OnEnter = [this](TObject* s) { edtFornecedorNEEnter(s); };
  edtFornecedorNE->OnExit = [this](TObject* s) { edtFornecedorNEExit(s); };
  b_FornecedorNE =
      Botao(this, "b_FornecedorNE", ts_nota_entrada, "", "Pesquisa Fornecedores/Clientes");
  b_FornecedorNE->OnClick = [this](TObject* s) { b_FornecedorNEClick(s); };
  txtFornecedorNE = TextoDB(this, "txtFornecedorNE", ts_nota_entrada, ds, "CLIENTE_FORNECEDOR");
  edtNumeroNE = campo("edtNumeroNE", ts_nota_entrada, "Nº Nota", "NUMERO_DOCUMENTO");
  edtNumeroNE->OnEnter = [this](TObject* s) { edtNumeroNEEnter(s); };
  edtNumeroNE->OnExit = [this](TObject* s) { edtNumeroNEExit(s); };
  // Kept as a member and reopened with new parameters on each lookup, unlike the lookups that
  // create a query through AbreQuery.
  Q_BuscaNota = QueryDaTela(this, "Q_BuscaNota", kSqlBuscaNota);
  b_NotaEntrada = Botao(this, "b_NotaEntrada", ts_nota_entrada, "", "Pesquisa Notas de Entrada");
  b_NotaEntrada->OnClick = [this](TObject* s) { b_NotaEntradaClick(s); };
  // What the chosen note says of itself: the save looks the note up by it.
  edtEspecieNE = campo("edtEspecieNE", ts_nota_entrada, "Espécie", "ESPECIE");
  edtSerieNE = campo("edtSerieNE", ts_nota_entrada, "Série", "SERIE");
  edtChaveNE = campo("edtChaveNE", ts_nota_entrada, "Chave de Acesso", "CHAVE_ACESSO");
  // These columns are copied from the chosen note by PreencheNotaEntrada. Typing over one would
  // make the row describe a note other than the one related.
  for (TDBEdit* e : {edtEspecieNE, edtSerieNE, edtChaveNE}) SomenteLeitura(e);
  Rotulo(this, "lbtxtDataEntradaNE", ts_nota_entrada, "Data Entrada");
  txtDataEntradaNE = TextoDB(this, "txtDataEntradaNE", ts_nota_entrada, ds, "DATA_ENTRADA");
  // Built apart from campo, which does not return the label: FormShow has to hide the label
  // together with its edit when the apportionment is not manual.
  lbValorRateio = Rotulo(this, "lbedtValorRateio", ts_nota_entrada, "Valor Rateio");
  edtValorRateio = CampoDB(this, "edtValorRateio", ts_nota_entrada, ds, "VALOR_RATEIO");
  ts_nota_saida = Pagina(this, "ts_nota_saida", pc_Notas, "Nota Saída");
  edtRomaneio = campo("edtRomaneio", ts_nota_saida, "Romaneio", "SEQUENCIAL_ROMANEIO");
  edtRomaneio->OnEnter = [this](TObject* s) { edtRomaneioEnter(s); };
  edtRomaneio->OnExit = [this](TObject* s) { edtRomaneioExit(s); };
  // Creates a search button whose click runs the given member function. The pointer is captured by
  // value because the handler runs long after this constructor has returned.
  auto pesquisa =
      [this](const char* nome, TWinControl* pai, const char* dica,
             void (TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::*clique)(TObject*)) {
        TSpeedButton* b = Botao(this, nome, pai, "", dica);
        b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
        return b;
      };
  using Tela = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
  b_Romaneio = pesquisa("b_Romaneio", ts_nota_saida, "Pesquisa Romaneios", &Tela::b_RomaneioClick);
  edtNumeroNS = campo("edtNumeroNS", ts_nota_saida, "Nº Nota", "NUMERO_DOCUMENTO");
  edtNumeroNS->OnEnter = [this](TObject* s) { edtNumeroNSEnter(s); };
  edtNumeroNS->OnExit = [this](TObject* s) { edtNumeroNSExit(s); };
  b_NotaSaida =
      pesquisa("b_NotaSaida", ts_nota_saida, "Pesquisa Notas de Saída", &Tela::b_NotaSaidaClick);
  // No member keeps these controls, since the handlers reach their columns through the row. The
  // same holds for the read-only fields of the CT-e tab.
  SomenteLeitura(campo("edtEspecieNS", ts_nota_saida, "Espécie", "ESPECIE"));
  SomenteLeitura(campo("edtSerieNS", ts_nota_saida, "Série", "SERIE"));
  SomenteLeitura(campo("edtChaveNS", ts_nota_saida, "Chave de Acesso", "CHAVE_ACESSO"));
  txtClienteNS = TextoDB(this, "txtClienteNS", ts_nota_saida, ds, "CLIENTE_FORNECEDOR");

  // This page is the cattle reception, kind "RG". The producer's note, kind "NP", is TabNP further
  // down, so the two names are easily confused.
  TabNFP = Pagina(this, "TabNFP", pc_Notas, "Recebimento de Gado");
  edtFornecedorRG = campo("edtFornecedorRG", TabNFP, "Fornecedor", "CODIGO_FORNECEDOR");
  edtFornecedorRG->OnExit = [this](TObject* s) { edtFornecedorRGExit(s); };
  b_FornecedorRG =
      pesquisa("b_FornecedorRG", TabNFP, "Pesquisa Fornecedores", &Tela::b_FornecedorRGClick);
  txtFornecedorRG = TextoDB(this, "txtFornecedorRG", TabNFP, ds, "DESCRICAO_FORNECEDOR");
  edtNotaProdutor = campo("edtNotaProdutor", TabNFP, "Nota", "ID_NOTA_FISCAL_PRODUTOR");
  edtNotaProdutor->OnExit = [this](TObject* s) { edtNotaProdutorExit(s); };
  b_NotaProdutor = pesquisa("b_NotaProdutor", TabNFP, "Pesquisa Notas Fiscais de Produtor",
                            &Tela::b_NotaProdutorClick);
  txtNotaProdutor = TextoDB(this, "txtNotaProdutor", TabNFP, ds, "DESCRICAO_NOTA");
  edtSerieRG = campo("edtSerieRG", TabNFP, "Série", "SERIE");
  SomenteLeitura(edtSerieRG);
  // Bound to VALOR_TOTAL, which edtNotaProdutorExit fills with the freight of the reception.
  edtValorRG = campo("edtValorRG", TabNFP, "Valor", "VALOR_TOTAL");
  SomenteLeitura(edtValorRG);
  edtRecebimento = campo("edtRecebimento", TabNFP, "Recebimento", "ID_RECEBIMENTO_GADO");
  edtRecebimento->OnExit = [this](TObject* s) { edtRecebimentoExit(s); };
  b_Recebimento =
      pesquisa("b_Recebimento", TabNFP, "Pesquisa Recebimentos", &Tela::b_RecebimentoClick);
  txtFreteRG = TextoDB(this, "txtFreteRG", TabNFP, ds, "VALOR_FRETE");
  TabNP = Pagina(this, "TabNP", pc_Notas, "Nota Fiscal Produtor");
  Q_modeloDocumentoFiscal = QueryDaTela(this, "Q_modeloDocumentoFiscal", kSqlModeloDocumentoFiscal);
  DS_modeloDocumentoFiscal = FonteDe(this, "DS_modeloDocumentoFiscal", Q_modeloDocumentoFiscal);
  Rotulo(this, "lbedtModeloNP", TabNP, "Modelo Documento Fiscal");
  edtModeloNP = make<TDBLookupComboBox>(this, "edtModeloNP", TabNP);
  edtModeloNP->bind(ds, "NP_MODELO_DOCUMENTO_FISCAL");
  edtModeloNP->ListSource = DS_modeloDocumentoFiscal;
  edtModeloNP->KeyField = "MODELO_DOCUMENTO_FISCAL";
  edtModeloNP->ListField = "DESCRICAO_DOCUMENTO_FISCAL";
  // Closing the list and leaving the field run the same handler. A choice made with the list takes
  // effect at once, and one made from the keyboard takes effect on leaving; running it twice for
  // one model gives the same row.
  edtModeloNP->OnCloseUp = [this](TObject* s) { edtModeloNPExit(s); };
  edtModeloNP->OnExit = [this](TObject* s) { edtModeloNPExit(s); };
  edtEspecieNP = campo("edtEspecieNP", TabNP, "Espécie", "ESPECIE");
  SomenteLeitura(edtEspecieNP);
  // Not made read-only here, because whether a key can be typed depends on the model:
  // edtModeloNPExit and FormShow switch this field on and off.
  edtChaveNP = campo("edtChaveNP", TabNP, "Chave de Acesso", "CHAVE_ACESSO");
  // The producer's note is stored as the plant keeps producer notes: a
  // number of nine characters at most, the series in capitals.
  edtNumeroNP = campo("edtNumeroNP", TabNP, " Número", "NUMERO_DOCUMENTO");
  edtNumeroNP->MaxLength = 9;
  edtSerieNP = campo("edtSerieNP", TabNP, "Série / Sub-Série", "SERIE");
  edtSerieNP->CharCase = ecUpperCase;
  edtPecuarista = campo("edtPecuarista", TabNP, "Pecuarista", "CODIGO_ENTIDADE");
  edtPecuarista->OnEnter = [this](TObject* s) { edtPecuaristaEnter(s); };
  edtPecuarista->OnExit = [this](TObject* s) { edtPecuaristaExit(s); };
  b_Pecuarista =
      pesquisa("b_Pecuarista", TabNP, "Pesquisa Proprietários", &Tela::b_PecuaristaClick);
  txtPecuarista = TextoDB(this, "txtPecuarista", TabNP, ds, "CLIENTE_FORNECEDOR");
  edtPropriedade = campo("edtPropriedade", TabNP, "Propriedade Rural", "NP_ID_PROPRIEDADE_RURAL");
  edtPropriedade->OnExit = [this](TObject* s) { edtPropriedadeExit(s); };
  b_Propriedade =
      pesquisa("b_Propriedade", TabNP, "Pesquisa Propriedades Rurais", &Tela::b_PropriedadeClick);
  txtPropriedade = TextoDB(this, "txtPropriedade", TabNP, ds, "DESC_PROPRIEDADE_RURAL");
  edtEmissaoNP = campo("edtEmissaoNP", TabNP, "Data Emissão", "DATA_EMISSAO");
  TabCTe = Pagina(this, "TabCTe", pc_Notas, "CT-e");
  edtCTe = campo("edtCTe", TabCTe, "CT-e", "ID_CTE");
  edtCTe->OnEnter = [this](TObject* s) { edtCTeEnter(s); };
  edtCTe->OnExit = [this](TObject* s) { edtCTeExit(s); };
  b_CTe = pesquisa("b_CTe", TabCTe, "Pesquisa CT-e", &Tela::b_CTeClick);
  txtCTe = TextoDB(this, "txtCTe", TabCTe, ds, "CLIENTE_FORNECEDOR");
  SomenteLeitura(campo("edtEspecieCTe", TabCTe, "Espécie", "ESPECIE"));
  SomenteLeitura(campo("edtSerieCTe", TabCTe, "Série", "SERIE"));
  SomenteLeitura(campo("edtChaveCTe", TabCTe, "Chave de Acesso", "CHAVE_ACESSO"));
  SomenteLeitura(campo("edtEmissaoCTe", TabCTe, "Data Emissão", "DATA_EMISSAO"));
  // Ties each field to the search button beside it through LigaF3. The first pair spells out its
  // type because the braced list takes its element type from it; the following pairs are converted
  // to that type. A new searchable field needs a pair here as well as its click handler.
  for (auto [edit, botao] :
       {std::pair<TWinControl*, TSpeedButton*>{edtFornecedorNE, b_FornecedorNE},
        {edtNumeroNE, b_NotaEntrada},
        {edtRomaneio, b_Romaneio},
        {edtNumeroNS, b_NotaSaida},
        {edtFornecedorRG, b_FornecedorRG},
        {edtNotaProdutor, b_NotaProdutor},
        {edtRecebimento, b_Recebimento},
        {edtPecuarista, b_Pecuarista},
        {edtPropriedade, b_Propriedade},
        {edtCTe, b_CTe}})
    LigaF3(edit, botao);
}

// The global is cleared only when it names this very instance, so destroying one dialog does not
// wipe the pointer to another one registered since.
TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::
    ~TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo() {
  if (F_Nota_entrada_Detalhe_Documento_Referenciados_Novo == this)
    F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = nullptr;
}

// Translates the active page into the two-letter kind FormShow reads from
// TIPO_DOCUMENTOS_RELACIONADOS. "NE" is both the answer for the incoming-note page and the
// fallback, for instance when no page is active.
std::string TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::AbaMostrada() const {
  TTabSheet* aba = pc_Notas->ActivePage();
  if (aba == ts_nota_saida) return "NS";
  if (aba == TabNFP) return "RG";
  if (aba == TabNP) return "NP";
  if (aba == TabCTe) return "CT";
  return "NE";
}

// Prepares the dialog for the current row each time it is shown. It resets what the last row left
// behind, sets what may be edited, chooses the tab, fills the defaults of a new producer's note
// and finally places the focus. The tab must be settled before the focus, as the last loop looks
// at which pages are visible.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TQuery* linha = detalhe_->DocumentosRelacionados();
  TQuery* n = detalhe_->NotaDosDocumentos();
  // All pages are hidden first, so that the ones shown for the previous row do not linger beside
  // those chosen below.
  for (TTabSheet* t : {ts_nota_entrada, ts_nota_saida, TabNFP, TabNP, TabCTe})
    t->TabVisible = false;
  // These keys belong to the row edited before. Kept, they would tie this row to a note the clerk
  // did not choose for it.
  nota_entrada_relacionada = Variant();
  nota_saida_relacionada = Variant();
  const bool nova = linha->State() == dsInsert;
  if (nova) {
    for (const char* c : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO",
                          "CODIGO_FORNECEDOR", "SERIE", "CHAVE_ACESSO"})
      linha->FieldByName(c)->Clear();
    // For kind "NP" the field is left as it is, because a new producer's note gets "NFP" further
    // down.
    if (n->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->AsString() != "NP")
      linha->FieldByName("ESPECIE")->Clear();
  } else {
    // A related incoming note can only change its apportioned value; an
    // outgoing one is only viewed.
    const bool entrada = ValorOuZero(linha->FieldByName("NOTA_ENTRADA_RELACIONADA")->Value()) > 0;
    const bool saida = ValorOuZero(linha->FieldByName("NOTA_SAIDA_RELACIONADA")->Value()) > 0;
    for (TControl* c : std::initializer_list<TControl*>{edtFornecedorNE, edtNumeroNE,
                                                        b_FornecedorNE, b_NotaEntrada})
      c->SetEnabled(!entrada);
    // Example: a saved row with NOTA_ENTRADA_RELACIONADA 981 and no outgoing note has entrada true
    // and saida false. The partner and number fields are locked, B_Novo is off and B_Grava stays
    // on for the apportioned value. With an outgoing note instead, B_Grava is off too.
    B_Novo->SetEnabled(!entrada && !saida);
    B_Grava->SetEnabled(!saida);
    edtRomaneio->SetEnabled(!saida);
    edtNumeroNS->SetEnabled(!saida);
    b_Romaneio->SetEnabled(!saida);
    b_NotaSaida->SetEnabled(!saida);
  }
  // The same dialog may have shown a saved row before, with these controls locked. A new row needs
  // them all back.
  if (nova)
    for (TControl* c : std::initializer_list<TControl*>{edtFornecedorNE, edtNumeroNE, edtRomaneio,
                                                        edtNumeroNS, b_FornecedorNE, b_NotaEntrada,
                                                        b_Romaneio, b_NotaSaida, B_Grava, B_Novo})
      c->SetEnabled(true);
  // With the remembered rancher at 0, the first code typed in a new row counts as a change and
  // brings its property along.
  result = Variant();
  vPecuaristaOld = Variant(0);
  const std::string tipo = n->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->AsString();
  // A blank or unknown kind gives nullptr, which the branches below settle by looking at the row
  // itself.
  TTabSheet* aba = tipo == "NE"   ? ts_nota_entrada
                   : tipo == "NS" ? ts_nota_saida
                   : tipo == "RG" ? TabNFP
                   : tipo == "NP" ? TabNP
                   : tipo == "CT" ? TabCTe
                                  : nullptr;
  if (aba) {
    aba->TabVisible = true;
  } else if (nova) {
    // A note of no kind lets a new row be any of the three the clerk picks.
    for (TTabSheet* t : {ts_nota_entrada, ts_nota_saida, TabNFP}) t->TabVisible = true;
    aba = ts_nota_entrada;
  } else {
    // A saved row of such a note opens on the kind of document it holds.
    const bool entrada = ValorOuZero(linha->FieldByName("NOTA_ENTRADA_RELACIONADA")->Value()) > 0;
    const bool saida = ValorOuZero(linha->FieldByName("NOTA_SAIDA_RELACIONADA")->Value()) > 0;
    // A row with just an outgoing note opens on that tab, and a row with neither note but with a
    // producer's note opens on the cattle reception. Anything else opens on the incoming note,
    // including a row that has both notes and one that has none of the three.
    aba = saida && !entrada ? ts_nota_saida
          : !entrada && !saida && !linha->FieldByName("ID_NOTA_FISCAL_PRODUTOR")->IsNull()
              ? TabNFP
              : ts_nota_entrada;
    aba->TabVisible = true;
  }
  // Done after the page was made visible in one of the branches above; each of them leaves aba
  // set, so it is not null here.
  pc_Notas->SetActivePage(aba);
  // The apportioned value has a meaning only when the note is apportioned by hand, flagged by 1. A
  // Null flag is read as 0 and hides the field with its label.
  const bool rateioManual = ValorOuZero(n->FieldByName("RATEIO_MANUAL")->Value()) == 1;
  edtValorRateio->SetVisible(rateioManual);
  lbValorRateio->SetVisible(rateioManual);
  // FindField gives null for a column the dataset lacks, where FieldByName would raise an error.
  // The dialog then opens with a blank company.
  TField* empresa = n->FindField("RAZAO_SOCIAL_EMPRESA");
  edtEmpresa->SetText(empresa ? empresa->AsString() : std::string());
  // The model list serves the producer's-note tab alone, so it is opened for that kind and not for
  // the others.
  if (tipo == "NP") {
    Q_modeloDocumentoFiscal->Close();
    Q_modeloDocumentoFiscal->Open();
  }
  if (tipo == "NP" && nova) {
    // The cast to int drops the fraction of the day, so 45000.75 becomes 45000 and the field holds
    // a date with no time.
    linha->FieldByName("DATA_EMISSAO")
        ->SetValue(Variant(TDateTime(static_cast<int>(DataHoraServidor()))));
    linha->FieldByName("ESPECIE")->SetAsString("NFP");
    // Model 4 is the producer's note in kSqlModeloDocumentoFiscal. It has to agree with the "NFP"
    // set above, the kind edtModeloNPExit gives for 4, and with the access key being closed below.
    linha->FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->SetValue(4);
    edtChaveNP->SetEnabled(false);
  } else if (tipo == "NP") {
    // On a saved row the kind tells whether the key is open: edtModeloNPExit writes "NFe" for
    // model 5 alone.
    edtChaveNP->SetEnabled(linha->FieldByName("ESPECIE")->AsString() == "NFe");
    // The exit handlers return at once on a browsing row, so the saved producer's note is put in
    // edit for them to work from the first field on.
    Edita(linha);
  }
  // The clerk starts typing in the first field of the kind shown.
  for (auto [pagina, campo] :
       {std::pair<TTabSheet*, TWinControl*>{ts_nota_entrada, edtFornecedorNE},
        {ts_nota_saida, edtRomaneio},
        {TabNFP, edtFornecedorRG}})
    if (pagina->TabVisible && campo->Enabled() && campo->CanFocus()) {
      // At most one field gets the focus. A locked one, such as the partner of a note already
      // related, is passed over, and the producer's-note and CT-e tabs are not in the list.
      campo->SetFocus();
      break;
    }
}

// Remembers the partner for the comparison on leaving. It also drops result, so that the number
// field searches again instead of reusing a note found for the earlier partner.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtFornecedorNEEnter(TObject*) {
  cgc_anterior = Trim(edtFornecedorNE->Text());
  result = Variant();
}

// Reacts to a new partner by emptying what described the earlier note and fetching the partner's
// name. A CGC that belongs to nobody leaves the name blank without a message.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtFornecedorNEExit(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  // In dsBrowse the row is not being edited and its fields must not be assigned. The other exit
  // handlers of this dialog that write to the row keep to the same rule.
  if (linha->State() == dsBrowse) return;
  cgc_atual = Trim(edtFornecedorNE->Text());
  // Tabbing through the field must not cost the clerk the note already found, so equal text ends
  // here. Blanks around the CGC do not count as a change.
  if (cgc_atual == cgc_anterior) return;
  // Another partner: the note found for the one before does not stand.
  cgc_anterior = cgc_atual;
  linha->FieldByName("CLIENTE_FORNECEDOR")->SetAsString("");
  for (const char* c : {"NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"})
    linha->FieldByName(c)->Clear();
  const std::string& cgc = cgc_atual;
  if (cgc.empty()) return;
  auto q = AbreQuery(kSqlParceiro, {{"CGC", Variant(cgc)}});
  if (!q->IsEmpty()) linha->FieldByName("CLIENTE_FORNECEDOR")->SetValue(q->Fields(0)->Value());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_NotaEntradaClick(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  const std::string cgc = Trim(edtFornecedorNE->Text());
  // The 5 is the place of "Sequencial" in the select list, the key the code below takes the choice
  // to be; if columns move, this number must follow. A blank partner goes as Null, which switches
  // the CGC condition off and offers the notes of every partner.
  const Variant escolha = PesquisaGlobal2(
      kSqlPesquisaNotaEntrada, 5, pgWordSearch, 1, 1,
      {{"NOTA", detalhe_->NotaDosDocumentos()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()},
       {"CGC", cgc.empty() ? Variant() : Variant(cgc)}});
  if (escolha.IsNull()) {
    linha->FieldByName("NUMERO_DOCUMENTO")->Clear();
    return;
  }
  // The chosen note fills the row, partner included.
  result = escolha;
  nota_entrada_relacionada = escolha;
  PreencheNotaEntrada(escolha);
  // The remembered values are moved to what was just filled in. Otherwise leaving the number or
  // partner field would look like a change by the clerk, and edtFornecedorNEExit would empty the
  // note that was chosen.
  seq_anterior = Trim(linha->FieldByName("NUMERO_DOCUMENTO")->AsString());
  cgc_anterior = Trim(linha->FieldByName("CODIGO_FORNECEDOR")->AsString());
}

// Copies the chosen note's identity into the row, the step shared by the search and by a typed
// number. Nota must be the key of an existing note, as both callers ensure by taking it from a
// query; the result is not tested for being empty.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::PreencheNotaEntrada(
    const Variant& Nota) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  auto nota = AbreQuery(kSqlNotaEntradaEscolhida, {{"NOTA", Nota}});
  if (linha->State() == dsBrowse) linha->Edit();
  // On this tab CODIGO_FORNECEDOR holds the partner's CGC. On the cattle-reception tab the same
  // column holds the supplier's code, with 0 for all, so its meaning depends on the kind of row.
  linha->FieldByName("CODIGO_FORNECEDOR")->SetValue(nota->FieldByName("CGC")->Value());
  linha->FieldByName("CLIENTE_FORNECEDOR")->SetValue(nota->FieldByName("RAZAO_SOCIAL")->Value());
  linha->FieldByName("NUMERO_DOCUMENTO")->SetValue(nota->FieldByName("NOTA_ENTRADA")->Value());
  linha->FieldByName("SERIE")->SetValue(nota->FieldByName("SERIE")->Value());
  linha->FieldByName("ESPECIE")->SetValue(nota->FieldByName("ESPECIE")->Value());
  linha->FieldByName("CHAVE_ACESSO")->SetValue(nota->FieldByName("CHAVE_ACESSO_NFE")->Value());
  linha->FieldByName("DATA_ENTRADA")->SetValue(nota->FieldByName("DATA_ENTRADA")->Value());
}

// Clearing result makes the exit handler look up the number in the field. The number is remembered
// from the row, the same place the exit handler reads it from.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroNEEnter(TObject*) {
  result = Variant();
  seq_anterior =
      Trim(detalhe_->DocumentosRelacionados()->FieldByName("NUMERO_DOCUMENTO")->AsString());
}

// Turns a typed number into a note of the partner. The lookup comes first and renews result, which
// the enter handler cleared; the row is rewritten only if the number differs from the remembered
// one. With 1200 remembered and 1234 typed, a match replaces the row's data and no match leaves
// 1234 with the other columns empty.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroNEExit(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  if (linha->State() == dsBrowse) return;
  seq_atual = Trim(linha->FieldByName("NUMERO_DOCUMENTO")->AsString());
  // A number that is no number names no note.
  double numero = 0;
  if (result.IsNull() && TryStrToFloat(seq_atual, numero)) {
    Q_BuscaNota->Close();
    // Bound as a number, so "00123" and "123" look for the same note.
    Q_BuscaNota->ParamByName("NUMERO").SetAsFloat(numero);
    Q_BuscaNota->ParamByName("CGC").SetAsString(Trim(edtFornecedorNE->Text()));
    Q_BuscaNota->ParamByName("NOTA").SetValue(
        detalhe_->NotaDosDocumentos()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    Q_BuscaNota->Open();
    // The series is not part of the search; the first row stands for the number.
    if (!Q_BuscaNota->IsEmpty()) result = Q_BuscaNota->Fields(0)->Value();
    Q_BuscaNota->Close();
  }
  if (seq_atual == seq_anterior) return;
  seq_anterior = seq_atual;
  // Assigned before the test below, so a number that finds nothing also unties the row from the
  // note it had.
  nota_entrada_relacionada = result;
  if (!result.IsNull()) {
    PreencheNotaEntrada(result);
    // The partner is written back from the note, so its remembered value must follow, or leaving
    // the partner field would be taken for a change.
    cgc_anterior = Trim(linha->FieldByName("CODIGO_FORNECEDOR")->AsString());
    return;
  }
  // The typed number stays in the row, without the series, kind, key and date that came from the
  // earlier note.
  for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"})
    linha->FieldByName(c)->Clear();
}

// What was typed on one tab sits in columns the next tab also shows, with another meaning in the
// case of CODIGO_FORNECEDOR, so it cannot be carried across.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::pc_NotasChange(TObject*) {
  limparCampos();
}

// Puts the row in edit when needed and empties the listed columns. A column newly shared between
// tabs has to join this list, or its value would appear on the next tab.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::limparCampos() {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  if (linha->State() == dsBrowse) linha->Edit();
  for (const char* c :
       {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR",
        "SERIE", "CHAVE_ACESSO", "ESPECIE", "ID_RECEBIMENTO_GADO", "DESCRICAO_FORNECEDOR",
        "DESCRICAO_NOTA", "VALOR_FRETE", "CLIENTE_FORNECEDOR", "DATA_ENTRADA", "ID_CTE"})
    linha->FieldByName(c)->Clear();
  // The keys go with the columns: a blank row that still held one would remain tied to a note no
  // longer shown.
  nota_entrada_relacionada = Variant();
  nota_saida_relacionada = Variant();
}

// edtRomaneioExit and LeNotaSaida rely on this value to tell whether the romaneio has changed.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtRomaneioEnter(TObject*) {
  rom_anterior =
      Trim(detalhe_->DocumentosRelacionados()->FieldByName("SEQUENCIAL_ROMANEIO")->AsString());
}

// Works in two steps. First it checks that a given romaneio concerns the note's supplier, on each
// leave and even if the number is the same; then, if the number changed, it drops the outgoing
// note chosen before. A blank romaneio skips the check but still counts as a change.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtRomaneioExit(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  if (linha->State() == dsBrowse) return;
  if (!linha->FieldByName("SEQUENCIAL_ROMANEIO")->IsNull() &&
      AbreQuery(kSqlRomaneioDoFornecedor,
                {{"ROMANEIO", linha->FieldByName("SEQUENCIAL_ROMANEIO")->Value()},
                 {"FORNECEDOR",
                  detalhe_->NotaDosDocumentos()->FieldByName("CODIGO_FORNECEDOR")->Value()}})
          ->IsEmpty()) {
    // Cleared before the refusal, since Recusa is expected to end the handler and the refused
    // number would otherwise stay in the row.
    linha->FieldByName("SEQUENCIAL_ROMANEIO")->Clear();
    Recusa(
        "O Romaneio informado não foi transportado pela transportadora informada na nota \rou não possue nenhum nota saída para o fornecedor informado na nota! Por Favor verifique!",
        mtError, edtRomaneio);
  }
  // Another romaneio: the note chosen within the last one no longer holds.
  rom_atual = Trim(linha->FieldByName("SEQUENCIAL_ROMANEIO")->AsString());
  // An unchanged romaneio keeps the note already chosen within it.
  if (rom_atual == rom_anterior) return;
  rom_anterior = rom_atual;
  for (const char* c : {"NUMERO_DOCUMENTO", "ESPECIE", "SERIE"}) linha->FieldByName(c)->Clear();
  linha->FieldByName("CLIENTE_FORNECEDOR")->SetAsString("");
  nota_saida_relacionada = Variant();
}

// The base class creates the form first; the hook is then set to tidy up after a save.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  // A romaneio's notes are their own rows: the row that only named the
  // romaneio goes in the same transaction that wrote them.
  OnCommit = [this](bool Excluindo) {
    TQuery* n = detalhe_->NotaDosDocumentos();
    // The test on the kind is essential: the statement deletes every row of the note whose
    // NOTA_SAIDA_RELACIONADA is Null or 0, and rows relating incoming notes, receptions or CT-e
    // look just like that. A note with no kind is left out as well, because its rows may be of
    // mixed kinds. Deleting a row does not trigger the clean-up.
    if (!Excluindo && n->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->AsString() == "NS")
      ExecutaSQL(kSqlRemoveSoRomaneio,
                 {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  };
}

// ---- outgoing-note tab ----------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_RomaneioClick(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  const Variant escolha = PesquisaGlobal2(
      kSqlPesquisaRomaneio, 1, pgWordSearch, 1, 1,
      {{"FORNECEDOR", detalhe_->NotaDosDocumentos()->FieldByName("CODIGO_FORNECEDOR")->Value()}});
  Edita(linha);
  // A cancelled search writes Null and so empties the romaneio; the check that follows is for a
  // chosen one.
  linha->FieldByName("SEQUENCIAL_ROMANEIO")->SetValue(escolha);
  // Writing to the row from code is not leaving the field, so the exit handler is called here to
  // check the choice and drop the earlier note.
  if (!escolha.IsNull()) edtRomaneioExit(edtRomaneio);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_NotaSaidaClick(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  // Read before the search opens, so a romaneio that is no number is refused at its own field.
  const Variant romaneio = NumeroDigitado(linha, "SEQUENCIAL_ROMANEIO", edtRomaneio);
  const Variant nota =
      detalhe_->NotaDosDocumentos()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  // With a romaneio the search is confined to it and the romaneios under it; without one it covers
  // the supplier's notes. Both select lists have "Sequencial" in sixth place, the key
  // LeNotaSaida(true) expects, and must keep it there.
  result = romaneio.IsNull()
               ? PesquisaGlobal2(
                     kSqlPesquisaNotaSaidaFornecedor, 6, pgWordSearch, 1, 1,
                     {{"FORNECEDOR",
                       detalhe_->NotaDosDocumentos()->FieldByName("CODIGO_FORNECEDOR")->Value()},
                      {"NOTA", nota}})
               : PesquisaGlobal2(kSqlPesquisaNotaSaidaRomaneio, 6, pgWordSearch, 1, 1,
                                 {{"ROMANEIO", romaneio}, {"NOTA", nota}});
  Edita(linha);
  // After a cancelled search the number is emptied here, and LeNotaSaida, finding result Null,
  // clears the rest of the note.
  if (result.IsNull()) {
    linha->FieldByName("NUMERO_DOCUMENTO")->Clear();
    nota_saida_relacionada = Variant();
  }
  LeNotaSaida(true);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroNSEnter(TObject*) {
  seq_anterior = Trim(edtNumeroNS->Text());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroNSExit(TObject*) {
  // The comparison keeps LeNotaSaida from running for an unchanged number. That matters for a note
  // picked by the search: looking it up again by number could settle on another note with the same
  // number.
  if (Trim(edtNumeroNS->Text()) == seq_anterior) return;
  LeNotaSaida(false);
}

// Fills the row from an outgoing note. The shared result has two meanings here: with PorPesquisa
// true it is the note's key, SEQUENCIAL_NOTA_SAIDA, set by the caller; with false it is replaced
// by the number typed. The two must not be mixed, as each goes to its own statement.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::LeNotaSaida(bool PorPesquisa) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  if (linha->State() == dsBrowse) return;
  if (!PorPesquisa) result = NumeroDigitado(linha, "NUMERO_DOCUMENTO", edtNumeroNS);
  // Stays without a query when result is Null, so the test further down checks the pointer before
  // asking whether it is empty.
  Owned<TQuery> nota;
  if (!result.IsNull())
    nota = PorPesquisa
               ? AbreQuery(kSqlNotaSaidaPorChave, {{"NOTA_SAIDA", result}})
               : AbreQuery(
                     kSqlNotaSaidaPorNumero,
                     {{"NUMERO", result},
                      {"ROMANEIO", NumeroDigitado(linha, "SEQUENCIAL_ROMANEIO", edtRomaneio)},
                      {"FORNECEDOR",
                       detalhe_->NotaDosDocumentos()->FieldByName("CODIGO_FORNECEDOR")->Value()}});
  // A typed number can match several notes. The statement orders them by key, so the one with the
  // lowest SEQUENCIAL_NOTA_SAIDA is taken.
  if (nota && !nota->IsEmpty()) {
    nota_saida_relacionada = nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
    // The row takes the romaneio the note is actually on. If the clerk typed master 500 and the
    // note is on 512, a romaneio under it, the row ends with 512.
    linha->FieldByName("SEQUENCIAL_ROMANEIO")
        ->SetValue(nota->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    linha->FieldByName("NUMERO_DOCUMENTO")->SetValue(nota->FieldByName("NOTA_SAIDA")->Value());
    linha->FieldByName("SERIE")->SetValue(nota->FieldByName("SERIE")->Value());
    linha->FieldByName("ESPECIE")->SetValue(nota->FieldByName("ESPECIE")->Value());
    linha->FieldByName("CHAVE_ACESSO")->SetValue(nota->FieldByName("CHAVE_ACESSO")->Value());
    linha->FieldByName("CLIENTE_FORNECEDOR")->SetValue(nota->FieldByName("RAZAO_SOCIAL")->Value());
    // Both remembered values follow the filled row. Without the second, leaving the romaneio field
    // would see 500 become 512 and edtRomaneioExit would empty the note just found.
    seq_anterior = Trim(linha->FieldByName("NUMERO_DOCUMENTO")->AsString());
    rom_anterior = Trim(linha->FieldByName("SEQUENCIAL_ROMANEIO")->AsString());
    return;
  }
  // Nothing found: the save looks the typed number up again and says why.
  nota_saida_relacionada = Variant();
  for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO"}) linha->FieldByName(c)->Clear();
  linha->FieldByName("CLIENTE_FORNECEDOR")->SetAsString("");
}

// ---- cattle-reception tab ---------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_FornecedorRGClick(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  const Variant escolha = PesquisaGlobal2(kSqlPesquisaFornecedorRG, 1, pgWordSearch, 1, 1);
  Edita(linha);
  if (escolha.IsNull()) {
    linha->FieldByName("CODIGO_FORNECEDOR")->Clear();
    return;
  }
  linha->FieldByName("CODIGO_FORNECEDOR")->SetAsString(FloatToStr(ValorOuZero(escolha)));
  edtFornecedorRGExit(edtFornecedorRG);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtFornecedorRGExit(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  if (linha->State() == dsBrowse) return;
  const Variant fornecedor = NumeroDigitado(linha, "CODIGO_FORNECEDOR", edtFornecedorRG);
  if (ValorOuZero(fornecedor) != 0) {
    auto f = AbreQuery(kSqlRazaoFornecedor, {{"FORNECEDOR", fornecedor}});
    // An unknown code stays in the field with its name emptied, so the clerk sees that it matched
    // nobody.
    linha->FieldByName("DESCRICAO_FORNECEDOR")
        ->SetValue(f->IsEmpty() ? Variant() : f->FieldByName("RAZAO_SOCIAL")->Value());
    return;
  }
  linha->FieldByName("CODIGO_FORNECEDOR")->SetAsString("0");
  linha->FieldByName("DESCRICAO_FORNECEDOR")->SetAsString("<Todos>");
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_NotaProdutorClick(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  // A blank supplier becomes 0 and offers the notes of all suppliers. The reception is passed as
  // it is, and a Null one lets any reception of the order qualify.
  const Variant escolha = PesquisaGlobal2(
      kSqlPesquisaNotaProdutor, 1, pgWordSearch, 1, 1,
      {{"FORNECEDOR",
        Variant(ValorOuZero(NumeroDigitado(linha, "CODIGO_FORNECEDOR", edtFornecedorRG)))},
       {"RECEBIMENTO", linha->FieldByName("ID_RECEBIMENTO_GADO")->Value()}});
  Edita(linha);
  // A cancelled search leaves Null here, on which the exit handler returns without touching the
  // other columns.
  linha->FieldByName("ID_NOTA_FISCAL_PRODUTOR")->SetValue(escolha);
  edtNotaProdutorExit(edtNotaProdutor);
}

// Completes the row from a producer's note: description, series, freight and, when the row has
// none, the reception. An unknown note changes nothing.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNotaProdutorExit(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  if (linha->State() == dsBrowse || linha->FieldByName("ID_NOTA_FISCAL_PRODUTOR")->IsNull()) return;
  auto np = AbreQuery(kSqlNotaProdutorReferenciadosNovo,
                      {{"NOTA", linha->FieldByName("ID_NOTA_FISCAL_PRODUTOR")->Value()}});
  if (np->IsEmpty()) return;
  const Variant emissao = np->FieldByName("DATA_EMISSAO")->Value();
  // Number and date are joined for display. Note 1234 without an issue date reads "1234 - ",
  // because a Null date must not reach FormatDateTime.
  linha->FieldByName("DESCRICAO_NOTA")
      ->SetAsString(np->FieldByName("NUMERO_NOTA_FISCAL_PRODUTOR")->AsString() + " - " +
                    (emissao.IsNull() ? "" : FormatDateTime("dd/mm/yyyy", emissao.AsDateTime())));
  linha->FieldByName("SERIE")->SetValue(np->FieldByName("SERIE")->Value());
  const Variant frete = np->FieldByName("VALOR_FRETE")->Value();
  // One freight feeds two columns, the value field and the freight text of the tab. The statement
  // gives 0 when the cattle order has no reception.
  linha->FieldByName("VALOR_TOTAL")->SetValue(frete);
  linha->FieldByName("VALOR_FRETE")->SetValue(frete);
  edtSerieRG->SetEnabled(false);
  edtValorRG->SetEnabled(false);
  // A reception the clerk has already given is respected; an empty one takes the lowest-numbered
  // reception of the note's cattle order.
  if (linha->FieldByName("ID_RECEBIMENTO_GADO")->IsNull())
    linha->FieldByName("ID_RECEBIMENTO_GADO")
        ->SetValue(np->FieldByName("ID_RECEBIMENTO_GADO")->Value());
  b_Recebimento->SetEnabled(false);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_RecebimentoClick(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  // With a producer's note in the row the list is limited to the receptions of its cattle order.
  // With none, it offers those of every order that has a producer's note.
  const Variant escolha =
      PesquisaGlobal2(kSqlPesquisaRecebimento, 1, pgWordSearch, 1, 1,
                      {{"NOTA", linha->FieldByName("ID_NOTA_FISCAL_PRODUTOR")->Value()}});
  Edita(linha);
  linha->FieldByName("ID_RECEBIMENTO_GADO")->SetValue(escolha);
  edtRecebimentoExit(edtRecebimento);
}

// Shows the freight of the reception in the row. A code that does not exist empties the freight,
// so that the amount of the previous reception does not remain.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtRecebimentoExit(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  if (linha->State() == dsBrowse || linha->FieldByName("ID_RECEBIMENTO_GADO")->IsNull()) return;
  auto r = AbreQuery(kSqlFreteRecebimento,
                     {{"RECEBIMENTO", linha->FieldByName("ID_RECEBIMENTO_GADO")->Value()}});
  linha->FieldByName("VALOR_FRETE")
      ->SetValue(r->IsEmpty() ? Variant() : r->FieldByName("VALOR_FRETE")->Value());
}

// ---- producer's-note tab ----------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_PecuaristaClick(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  // A speed button does not take the focus, so the field's enter event may not have come. Calling
  // it here records the code before the search replaces it, and the exit handler compares against
  // that.
  edtPecuaristaEnter(edtPecuarista);
  const Variant escolha = PesquisaGlobal2(kSqlPesquisaPecuarista, 1, pgWordSearch, 3, 2);
  if (escolha.IsNull()) return;
  Edita(linha);
  linha->FieldByName("CODIGO_ENTIDADE")->SetAsString(FloatToStr(ValorOuZero(escolha)));
  edtPecuaristaExit(edtPecuarista);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtPecuaristaEnter(TObject*) {
  // Blank is stored as 0, the same form in which the exit handler compares the new code.
  vPecuaristaOld = Variant(ValorOuZero(
      NumeroDigitado(detalhe_->DocumentosRelacionados(), "CODIGO_ENTIDADE", edtPecuarista)));
}

// Checks the rancher code, fills in the name and the entity id, and for a new row with a changed
// code also proposes a property. When the rancher or the property is missing, it tells the clerk
// and stops the leave, so the code stays open for correction.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtPecuaristaExit(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  if (linha->State() == dsBrowse) return;
  const double codigo = ValorOuZero(NumeroDigitado(linha, "CODIGO_ENTIDADE", edtPecuarista));
  // Taken now: sending the focus back enters the field again.
  const double anterior = ValorOuZero(vPecuaristaOld);
  // No rancher is not an error here: the name is emptied and the clerk may leave the field.
  if (codigo == 0) {
    linha->FieldByName("CLIENTE_FORNECEDOR")->SetAsString("");
    return;
  }
  // A code that names no rancher, or one without a property, keeps the
  // clerk on the field to correct it: the leave stops once both are said.
  auto devolveFoco = [this] {
    // The focus is moved first because Abort ends the handler with a silent exception. The callers
    // depend on its not returning.
    FocaControle(edtPecuarista);
    Abort();
  };
  auto pecuarista = AbreQuery(kSqlPecuarista, {{"CODIGO", Variant(codigo)}});
  const bool valido = !pecuarista->IsEmpty();
  if (!valido) {
    MessageDlg("O Código selecionado não é um pecuarista válido! ", mtInformation, {mbOK});
    linha->FieldByName("CLIENTE_FORNECEDOR")->SetAsString("");
  } else {
    linha->FieldByName("CLIENTE_FORNECEDOR")->SetValue(pecuarista->FieldByName("NOME")->Value());
    // The property search and the property check both filter by this id, so it has to be in the
    // row before either is used.
    linha->FieldByName("NP_ID_ENTIDADE")->SetValue(pecuarista->FieldByName("ID_ENTIDADE")->Value());
  }
  // A new row takes the rancher's first property.
  if (linha->State() != dsInsert || codigo == anterior) {
    // A saved row, or an unchanged code, keeps its property. An invalid code is still held back
    // here, so it cannot be left by simply tabbing out a second time.
    if (!valido) devolveFoco();
    return;
  }
  // For an invalid rancher the entity goes as Null and no property matches. The clerk then gets
  // both messages, and the focus returns once, in the block below.
  auto propriedade = AbreQuery(
      kSqlPrimeiraPropriedade,
      {{"ENTIDADE", valido ? pecuarista->FieldByName("ID_ENTIDADE")->Value() : Variant()}});
  if (propriedade->IsEmpty()) {
    MessageDlg("Não existe Propriedade Rural cadastrada para o Pecuarista! ", mtInformation,
               {mbOK});
    linha->FieldByName("CLIENTE_FORNECEDOR")->SetAsString("");
    linha->FieldByName("DESC_PROPRIEDADE_RURAL")->SetAsString("");
    linha->FieldByName("NP_ID_PROPRIEDADE_RURAL")->Clear();
    // Has to end the handler, since the lines below read the first row of a query that is empty at
    // this point.
    devolveFoco();
  }
  // Example: on a new row with 0 remembered, typing rancher 310 whose properties are 18 and 25
  // puts 18 in the row with its description; the clerk may then choose 25.
  linha->FieldByName("NP_ID_PROPRIEDADE_RURAL")
      ->SetValue(propriedade->FieldByName("ID_PROPRIEDADE_RURAL")->Value());
  linha->FieldByName("DESC_PROPRIEDADE_RURAL")
      ->SetValue(propriedade->FieldByName("DESCRICAO")->Value());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_PropriedadeClick(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  const Variant escolha =
      PesquisaGlobal2(kSqlPesquisaPropriedade, 1, pgWordSearch, 3, 2,
                      {{"ENTIDADE", linha->FieldByName("NP_ID_ENTIDADE")->Value()}});
  // A cancelled search keeps the property the row had, including the one proposed from the
  // rancher.
  if (escolha.IsNull()) return;
  Edita(linha);
  linha->FieldByName("NP_ID_PROPRIEDADE_RURAL")->SetValue(escolha);
  edtPropriedadeExit(edtPropriedade);
}

// Looks up the description for the property and the row's rancher together. A code that is not
// this rancher's stays in the field with a blank description.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtPropriedadeExit(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  if (linha->State() == dsBrowse) return;
  const Variant propriedade = NumeroDigitado(linha, "NP_ID_PROPRIEDADE_RURAL", edtPropriedade);
  if (propriedade.IsNull()) return;
  auto p = AbreQuery(
      kSqlPropriedadeDaEntidade,
      {{"PROPRIEDADE", propriedade}, {"ENTIDADE", linha->FieldByName("NP_ID_ENTIDADE")->Value()}});
  linha->FieldByName("DESC_PROPRIEDADE_RURAL")
      ->SetAsString(p->IsEmpty() ? "" : p->FieldByName("DESCRICAO")->AsString());
}

// ---- CT-e tab -----------------------------------------------------------------------

Variant TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::EntidadeParceira() const {
  // Missing codes are passed as 0, which the statement treats as absent. When neither partner has
  // an entity the answer is Null, and both CT-e statements then match no row.
  TQuery* n = detalhe_->NotaDosDocumentos();
  return AbreQuery(
             kSqlEntidadeParceira,
             {{"FORNECEDOR", Variant(ValorOuZero(n->FieldByName("CODIGO_FORNECEDOR")->Value()))},
              {"CLIENTE", Variant(ValorOuZero(n->FieldByName("CODIGO_CLIENTE")->Value()))}})
      ->FieldByName("ID_ENTIDADE")
      ->Value();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_CTeClick(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  // Records the present CT-e before the search overwrites it; the exit handler called at the end
  // needs it to see the change.
  edtCTeEnter(edtCTe);
  const Variant escolha = PesquisaGlobal2(
      kSqlPesquisaCTe, 1, pgWordSearch, 1, 1,
      {{"ENTIDADE", EntidadeParceira()},
       {"NOTA", detalhe_->NotaDosDocumentos()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  Edita(linha);
  // A cancelled search writes Null, which the exit handler treats as the CT-e having been removed.
  linha->FieldByName("ID_CTE")->SetValue(escolha);
  edtCTeExit(edtCTe);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtCTeEnter(TObject*) {
  cte_anterior = Trim(detalhe_->DocumentosRelacionados()->FieldByName("ID_CTE")->AsString());
}

// Copies a CT-e into the row when its code has changed. The statement admits one authorised and
// linked to the note's partner, so a typed code is tested for that too and not just one picked
// from the search.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtCTeExit(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  if (linha->State() == dsBrowse) return;
  // Converted before the comparison, so a text that is no number is refused even when it was
  // already there on entering.
  const Variant cte = NumeroDigitado(linha, "ID_CTE", edtCTe);
  if (Trim(linha->FieldByName("ID_CTE")->AsString()) == cte_anterior) return;
  // Moved before the lookup, so a code that finds nothing is not searched for again on the next
  // leave.
  cte_anterior = Trim(linha->FieldByName("ID_CTE")->AsString());
  if (cte.IsNull()) {
    for (const char* c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO", "TIPO"})
      linha->FieldByName(c)->Clear();
    return;
  }
  auto c = AbreQuery(
      kSqlCTe,
      {{"ID_CTE", cte},
       {"ENTIDADE", EntidadeParceira()},
       {"NOTA", detalhe_->NotaDosDocumentos()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  // Not one the note may relate: the row keeps what it had and its save is
  // refused.
  if (c->IsEmpty()) return;
  linha->FieldByName("CLIENTE_FORNECEDOR")->SetValue(c->FieldByName("NOME")->Value());
  linha->FieldByName("NUMERO_DOCUMENTO")->SetValue(c->FieldByName("NUMERO_DOCUMENTO")->Value());
  linha->FieldByName("SERIE")->SetValue(c->FieldByName("SERIE")->Value());
  linha->FieldByName("ESPECIE")->SetValue(c->FieldByName("ESPECIE")->Value());
  linha->FieldByName("CHAVE_ACESSO")->SetValue(c->FieldByName("CHAVE_ACESSO")->Value());
  linha->FieldByName("DATA_EMISSAO")->SetValue(c->FieldByName("DATA_EMISSAO")->Value());
  // Marks the row as holding a CT-e; the branch for an emptied code clears the mark.
  linha->FieldByName("TIPO")->SetAsString("C");
}

// ---- incoming-note partner and producer's-note model ----------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_FornecedorNEClick(TObject*) {
  // The 2 is the place of "CNPJ" in the select list, not of the partner's code, because
  // CODIGO_FORNECEDOR carries the CGC on this tab.
  const Variant escolha = PesquisaGlobal2(kSqlPesquisaParceiro, 2, pgWordSearch, 1, 1);
  // A cancelled search keeps the partner typed.
  if (escolha.IsNull()) return;
  Edita(detalhe_->DocumentosRelacionados());
  detalhe_->DocumentosRelacionados()->FieldByName("CODIGO_FORNECEDOR")->SetValue(escolha);
  // Fetches the partner's name and empties the earlier note if the partner is another one. The
  // handler reads the edit's text, so the field must be written first.
  edtFornecedorNEExit(edtFornecedorNE);
}

// Derives ESPECIE from the chosen model and opens or closes the access key to match. FormShow
// later judges a saved row by that ESPECIE, so the two must agree.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtModeloNPExit(TObject*) {
  TQuery* linha = detalhe_->DocumentosRelacionados();
  if (linha->State() == dsBrowse) return;
  // With no model chosen this gives 0, which ends as "NFP" like models 1 and 4.
  const double modelo = ValorOuZero(edtModeloNP->KeyValue());
  if (modelo == 5) {
    edtChaveNP->SetEnabled(true);
    // An electronic note is identified by its key, so the clerk is taken straight to it; the field
    // has to be enabled first to accept the focus.
    FocaControle(edtChaveNP);
    linha->FieldByName("ESPECIE")->SetAsString("NFe");
    return;
  }
  // Only an electronic note has an access key.
  linha->FieldByName("CHAVE_ACESSO")->Clear();
  edtChaveNP->SetEnabled(false);
  // Traced: 6 gives "NF", 7 gives "GTA", and 1, 4 or no model give "NFP". Model 5 has already
  // returned above with "NFe".
  linha->FieldByName("ESPECIE")->SetAsString(modelo == 6 ? "NF" : modelo == 7 ? "GTA" : "NFP");
}

}  // namespace vorta
