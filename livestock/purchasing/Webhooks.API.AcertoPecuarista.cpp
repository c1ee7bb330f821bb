/*
 * Gathers one cattle settlement from the database into a single JSON document and sends it through
 * TConexao. Post_AcertoPecuarista opens the settlement, its payment forms and its documents by the
 * settlement id, reopens the item query for each document, and nests the results under "dados".
 * The column aliases in the SQL become the JSON names, so changing an alias changes what the API
 * receives. The four queries belong to the object and are reused from call to call, so one
 * instance can handle only one post at a time.
 */
#include "livestock/purchasing/Webhooks.API.AcertoPecuarista.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoNumero.h"
#include "integrations/webhooks/Webhooks.API.Conn.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

using Json = nlohmann::ordered_json;

// The settlement as the webhook API knows it: what the rancher gets in all
// (the net value plus what was advanced at purchase) and its parts.
const char* const kSqlDadosAcerto = R"sql(
SELECT /*PRG# 3362*/ EM.CODIGO_EMPRESA "codigo_empresa",
       A.ID_ACERTO "id_acerto",
       A.DATA "data",
       E.CPF_CNPJ "cnpj",
       A.ID_ORDEM_COMPRA_GADO "id_ordem_compra",
       NVL(A.VALOR_LIQUIDO, 0) + NVL(A.ADIANTAMENTO_COMPRA, 0) "valor_total",
       A.ADIANTAMENTO_COMPRA "adiantamento",
       A.VALOR_LIQUIDO "saldo"
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  JOIN VORTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = O.CODIGO_EMPRESA
 WHERE A.ID_ACERTO = :ID_ACERTO
)sql";

// The aliases are quoted because Oracle turns unquoted names into upper case, and these go out as
// JSON names. Sorting by due date and then by payment form gives the array a settled order.
const char* const kSqlFormaPagamentoAcerto = R"sql(
SELECT /*PRG# 3362*/ P.CODIGO_FORMA_PAGAMENTO "codigo_forma_pagamento",
       P.SEQUENCIAL_ESPECIE_TITULO "codigo_especie_titulo",
       P.DATA "data_vencimento",
       P.VALOR "valor"
  FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO P
 WHERE P.ID_ACERTO = :ID_ACERTO
 ORDER BY P.DATA, P.CODIGO_FORMA_PAGAMENTO
)sql";

// The settlement's notes that have an electronic document, each with its
// kind: returns and cancelled outgoing notes 'D', the cattle notes 'B' when
// they are a consignment ('1901'/'2901'), a legal entity's settlement 'C',
// else 'N', and the complements of its notes 'C'. A document the rancher
// issued himself (a producer note of the order) is the API's already.
const char* const kSqlDocumentoAcerto = R"sql(
SELECT /*PRG# 3362*/ D.CODIGO_EMPRESA "codigo_empresa",
       D.TIPO "tipo",
       D.NUMERO_DOCUMENTO "documento",
       D.ESPECIE "especie",
       D.SERIE "serie",
       D.CNPJ_CPF_DEST "cnpj",
       D.DATA_EMISSAO "data_emissao",
       D.VALOR_TOTAL "valor",
       D.ID_NOTA_FISCAL
  FROM (SELECT NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA, 'D' TIPO, NF.NUMERO_DOCUMENTO, NF.ESPECIE,
               NF.SERIE, NF.CNPJ_CPF_DEST, NF.DATA_EMISSAO, NF.VALOR_TOTAL, A.ID_ORDEM_COMPRA_GADO,
               1 ORDEM
          FROM VORTA_PEC.ACERTO A
          JOIN VORTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = A.SEQ_NOTA_SAIDA_DEVOLUCAO
          JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
         WHERE A.ID_ACERTO = :ID_ACERTO
        UNION ALL
        SELECT NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA, 'D', NF.NUMERO_DOCUMENTO, NF.ESPECIE,
               NF.SERIE, NF.CNPJ_CPF_DEST, NF.DATA_EMISSAO, NF.VALOR_TOTAL, A.ID_ORDEM_COMPRA_GADO, 2
          FROM VORTA_PEC.ACERTO A
          JOIN VORTA_PEC.ACERTO_NOTA_CANCELADA C ON C.ID_ACERTO = A.ID_ACERTO
          JOIN VORTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = C.SEQUENCIAL_NOTA_SAIDA
          JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
         WHERE A.ID_ACERTO = :ID_ACERTO
        UNION ALL
        SELECT NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA, 'D', NF.NUMERO_DOCUMENTO, NF.ESPECIE,
               NF.SERIE, NF.CNPJ_CPF_DEST, NF.DATA_EMISSAO, NF.VALOR_TOTAL, A.ID_ORDEM_COMPRA_GADO, 3
          FROM VORTA_PEC.ACERTO A
          JOIN VORTA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQ_NOTA_ENTRADA_DEVOLUCAO
          JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL
         WHERE A.ID_ACERTO = :ID_ACERTO
        UNION ALL
        SELECT NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA,
               CASE WHEN INSTR(NF.NATUREZA_OPERACAO, '1901') > 0
                      OR INSTR(NF.NATUREZA_OPERACAO, '2901') > 0 THEN 'B' ELSE 'N' END,
               NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.CNPJ_CPF_DEST, NF.DATA_EMISSAO,
               NF.VALOR_TOTAL, A.ID_ORDEM_COMPRA_GADO, 4
          FROM VORTA_PEC.ACERTO A
          JOIN VORTA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
          JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL
         WHERE A.ID_ACERTO = :ID_ACERTO
           AND NOT EXISTS (SELECT 1
                             FROM VORTA_PEC.ACERTO_NOTA_FISCAL AN
                            WHERE AN.ID_ACERTO = A.ID_ACERTO)
        UNION ALL
        SELECT NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA,
               CASE WHEN INSTR(NF.NATUREZA_OPERACAO, '1901') > 0
                      OR INSTR(NF.NATUREZA_OPERACAO, '2901') > 0 THEN 'B'
                    WHEN A.ACERTO_PESSOA_JURIDICA = 1 THEN 'C' ELSE 'N' END,
               NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.CNPJ_CPF_DEST, NF.DATA_EMISSAO,
               NF.VALOR_TOTAL, A.ID_ORDEM_COMPRA_GADO, 5
          FROM VORTA_PEC.ACERTO A
          JOIN VORTA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = A.ID_ACERTO
          JOIN VORTA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
          JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL
         WHERE A.ID_ACERTO = :ID_ACERTO
        UNION ALL
        SELECT NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA,
               CASE WHEN INSTR(NF.NATUREZA_OPERACAO, '1901') > 0
                      OR INSTR(NF.NATUREZA_OPERACAO, '2901') > 0 THEN 'B' ELSE 'N' END,
               NF.NUMERO_DOCUMENTO, NF.ESPECIE, NF.SERIE, NF.CNPJ_CPF_DEST, NF.DATA_EMISSAO,
               NF.VALOR_TOTAL, A.ID_ORDEM_COMPRA_GADO, 6
          FROM VORTA_PEC.ACERTO A
          JOIN VORTA_PEC.ACERTO_NOTA_CANCELADA C ON C.ID_ACERTO = A.ID_ACERTO
          JOIN VORTA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA
          JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL
         WHERE A.ID_ACERTO = :ID_ACERTO
        UNION ALL
        SELECT NF.ID_NOTA_FISCAL, NF.CODIGO_EMPRESA, 'C', NF.NUMERO_DOCUMENTO, NF.ESPECIE,
               NF.SERIE, NF.CNPJ_CPF_DEST, NF.DATA_EMISSAO, NF.VALOR_TOTAL, A.ID_ORDEM_COMPRA_GADO, 7
          FROM VORTA_PEC.ACERTO A
          JOIN VORTA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = A.ID_ACERTO
          JOIN VORTA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA
          JOIN VORTA_MAT.NOTA_ENTRADA NC
            ON NC.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA
           AND NC.SERIE_COMPLEMENTO = NE.SERIE
           AND NC.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
          JOIN VORTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NC.ID_NOTA_FISCAL
         WHERE A.ID_ACERTO = :ID_ACERTO) D
 WHERE NOT EXISTS (SELECT 1
                     FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR P
                    WHERE P.ID_ORDEM_COMPRA_GADO = D.ID_ORDEM_COMPRA_GADO
                      AND P.NUMERO_NOTA_FISCAL_PRODUTOR = D.NUMERO_DOCUMENTO
                      AND P.SERIE = D.SERIE
                      AND P.ESPECIE = D.ESPECIE)
   AND NOT EXISTS (SELECT 1
                     FROM VORTA_PEC.RECEBIMENTO_GADO R
                     JOIN VORTA_PEC.NOTA_FISCAL_PRODUTOR P
                       ON P.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO
                    WHERE R.ID_ORDEM_COMPRA_GADO = D.ID_ORDEM_COMPRA_GADO
                      AND P.NUMERO_NOTA_FISCAL_PRODUTOR = D.NUMERO_DOCUMENTO
                      AND P.SERIE = D.SERIE
                      AND P.ESPECIE = D.ESPECIE)
 ORDER BY D.ORDEM, D.ID_NOTA_FISCAL
)sql";

// A document's items: cattle lines are coded 'E' and the species id, which
// the API knows by the species' reception material; a corrected document
// names the note it stands for.
const char* const kSqlItemDocumentoAcerto = R"sql(
SELECT /*PRG# 3362*/ X.CODIGO_PRODUTO "codigo_produto",
       X.QUANTIDADE "quantidade",
       X.VALOR_UNITARIO "valor_unitario",
       X.TOTAL_ITEM "valor_total",
       X.NF_ORIGEM "nf_origem",
       X.SERIE_ORIGEM "serie_origem",
       CASE WHEN X.NF_ORIGEM IS NOT NULL THEN X.CODIGO_PRODUTO END "item_origem"
  FROM (SELECT CASE WHEN SUBSTR(TO_CHAR(I.CODIGO_PRODUTO), 1, 1) = 'E'
                    THEN (SELECT G.CODIGO_MATERIAL_RECEBIMENTO
                            FROM VORTA_PEC.ESPECIE_GADO G
                           WHERE G.ID_ESPECIE_GADO =
                                 TO_NUMBER(SUBSTR(TO_CHAR(I.CODIGO_PRODUTO), 2)))
                    ELSE TO_NUMBER(I.CODIGO_PRODUTO) END CODIGO_PRODUTO,
               I.QUANTIDADE, I.VALOR_UNITARIO, I.TOTAL_ITEM, O.NF_ORIGEM, O.SERIE_ORIGEM,
               I.ID_ITEM_NOTA
          FROM VORTA_NFE.ITEM_NOTA I
          LEFT JOIN (SELECT TO_CHAR(NO.NUMERO_DOCUMENTO) NF_ORIGEM, NO.SERIE SERIE_ORIGEM
                       FROM VORTA_NFE.NOTA_FISCAL_CCE CC
                       JOIN VORTA_NFE.NOTA_FISCAL NO ON NO.ID_NOTA_FISCAL = CC.ID_NOTA_FISCAL_ORIGEM
                      WHERE CC.ID_NOTA_FISCAL_CCE =
                            (SELECT MIN(C2.ID_NOTA_FISCAL_CCE)
                               FROM VORTA_NFE.NOTA_FISCAL_CCE C2
                              WHERE C2.ID_NOTA_FISCAL = :id_nota_fiscal)) O ON 1 = 1
         WHERE I.ID_NOTA_FISCAL = :id_nota_fiscal) X
 ORDER BY X.ID_ITEM_NOTA
)sql";

// The enabled check and the service name are both asked for with this pair, so they concern the
// same resource; kRecurso also goes into the envelope's head.
constexpr const char* kApi = "CorvellaWebhooks";
constexpr const char* kRecurso = "AcertoPecuarista";

// Closes first because the queries are reused: the new value takes effect only when the query is
// opened again, and the item query would otherwise still hold the previous document's rows. The
// parameter is set once by name even where the SQL repeats it, as the document query does with
// :ID_ACERTO in each of its seven branches.
void AbrePecuarista(TQuery& q, const char* parametro, const Variant& valor) {
  q.Close();
  q.ParamByName(parametro).SetValue(valor);
  q.Open();
}

}  // namespace

// Set by whoever creates the object, as the constructor leaves it alone. It does not own what it
// points at.
TAcertoPecuarista* AcertoPecuarista = nullptr;

// The SQL is fixed here for the life of the object; later calls change only the parameters.
TAcertoPecuarista::TAcertoPecuarista()
    : TDadosAcerto(NovaQuery(kSqlDadosAcerto)),
      TFormaPagamentoAcerto(NovaQuery(kSqlFormaPagamentoAcerto)),
      TDocumentoAcerto(NovaQuery(kSqlDocumentoAcerto)),
      TItemDocumentoAcerto(NovaQuery(kSqlItemDocumentoAcerto)) {
  // The columns typed here are computed by the SQL and not read straight from a table, so their
  // types are declared before the first opening.
  TDadosAcerto->SetFieldType("valor_total", ftFloat);
  // One character is enough for the kinds the query can give: 'D', 'B', 'C' and 'N'.
  TDocumentoAcerto->SetFieldType("tipo", ftString, 1);
  // Numeric although cattle items are coded with a letter: for 'E12' the SQL takes the 12 as the
  // species id and returns that species' reception material code.
  TItemDocumentoAcerto->SetFieldType("codigo_produto", ftFloat);
  TItemDocumentoAcerto->SetFieldType("nf_origem", ftString, 20);
  TItemDocumentoAcerto->SetFieldType("item_origem", ftFloat);
}

TAcertoPecuarista::~TAcertoPecuarista() {
  // The comparison matters when a newer instance has already taken the global's place: destroying
  // the older one must not clear it.
  if (AcertoPecuarista == this) AcertoPecuarista = nullptr;
}

// Works in the order check, read, wrap, send. Nothing goes out until all parts have been read, so
// a settlement lacking payment forms or documents is refused before the API sees any of it.
std::string TAcertoPecuarista::Post_AcertoPecuarista(const std::string& AId_Acerto,
                                                     const std::string& AOperacao,
                                                     const std::string& AJsonRetorno) {
  // On the caller's session: a second connection would wait on the write
  // lock the caller's transaction holds, and the log would outlive a
  // rollback.
  TDatabase* sessao = Transacao ? Transacao : TDadosAcerto->Database();
  // The local pointer owns the connector and frees it on the way out, so what Conexao is given
  // below is good only for this call.
  auto conexao = sessao ? std::make_unique<TConexao>(*sessao) : std::make_unique<TConexao>();
  Conexao = conexao.get();
  try {
    // A resource that is switched off counts as success, so the caller's change goes through where
    // the webhook is not in use. Tested before any settlement query is opened.
    if (!Conexao->RecursoHabilitado(kApi, kRecurso)) return "OK";
    // The queries get the id as a number; the envelope and the request keep the text as it was
    // received.
    const Variant id(TextoParaValor(AId_Acerto, 0));
    AbrePecuarista(*TDadosAcerto, "ID_ACERTO", id);
    // The query joins the order and its company with inner joins, so a settlement lacking either
    // ends here too. A missing owner does not: that is a left join and only leaves "cnpj" null.
    if (TDadosAcerto->IsEmpty()) throw Exception("Acerto não localizado, verifique!");
    // With a net value of 9000 and an advance of 1000, the row has "valor_total" 10000,
    // "adiantamento" 1000 and "saldo" 9000. Without an advance the total counts it as 0, while
    // "adiantamento" itself is null.
    Json dados = LinhaJson(*TDadosAcerto);

    AbrePecuarista(*TFormaPagamentoAcerto, "ID_ACERTO", id);
    if (TFormaPagamentoAcerto->IsEmpty()) throw Exception("Acerto não existe forma de pagamento");
    dados["forma_pagamento"] = LinhasJson(*TFormaPagamentoAcerto);

    AbrePecuarista(*TDocumentoAcerto, "ID_ACERTO", id);
    // Documents repeating a producer's note are already filtered out by the SQL, so a settlement
    // that has only such documents is refused here as well.
    if (TDocumentoAcerto->IsEmpty())
      throw Exception("Não foi encontrado documento para o acerto informado");
    Json documentos = Json::array();
    // The rows follow the branches of the UNION: returns and cancelled outgoing notes (1 to 3),
    // cattle notes (4 to 6), then complements (7). Branches 4 and 5 exclude each other, as the
    // settlement's single note is used only when ACERTO_NOTA_FISCAL has no rows for it.
    for (TDocumentoAcerto->First(); !TDocumentoAcerto->Eof(); TDocumentoAcerto->Next()) {
      // The order of the CASE tests decides the kind: a note whose operation text contains '1901'
      // is 'B' even in a legal entity's settlement, because that is tested before the 'C'.
      Json documento = LinhaJson(*TDocumentoAcerto);
      // The id is in the row only to find the items. Its alias is unquoted in the SQL and so comes
      // in upper case; erase needs that exact spelling and would pass over a different one without
      // an error.
      documento.erase("ID_NOTA_FISCAL");
      // The id is still available from the query, since only the JSON copy lost it. The items have
      // a query object of their own, so reopening it does not disturb the position of this loop.
      AbrePecuarista(*TItemDocumentoAcerto, "id_nota_fiscal",
                     TDocumentoAcerto->FieldByName("ID_NOTA_FISCAL")->AsVariant());
      // A document without items is not refused, unlike the three empty results above. Where a
      // correction row exists, the join ON 1 = 1 puts the same origin note on all items, and
      // "item_origem" repeats the item's product code; with none, these columns are null.
      documento["itens"] = LinhasJson(*TItemDocumentoAcerto);
      documentos.push_back(std::move(documento));
    }
    dados["documentos"] = std::move(documentos);

    // The envelope's head carries the operation as RetornaOperacao gives it, while RequestJson
    // below receives AOperacao unchanged.
    Json envelope =
        TConexao::RetornaHeadJson(kRecurso, TConexao::RetornaOperacao(AOperacao), AId_Acerto);
    envelope["dados"] = std::move(dados);

    const std::string servico = Conexao->RetornaNomeServico(kApi, kRecurso);
    int status = 0;
    // The fixed "I" is sent for a release too; the operation itself is told by the envelope and
    // AOperacao. The dump is compact and leaves accented letters unescaped, and it replaces
    // invalid UTF-8 bytes, where the default handler would throw and one bad character in a
    // database text would stop the post.
    return Conexao->RequestJson(kApi, "I", servico, AId_Acerto,
                                envelope.dump(-1, ' ', false, Json::error_handler_t::replace),
                                status, AOperacao, AJsonRetorno);
  } catch (const std::exception& e) {
    // The refusals thrown above and errors from the queries or the connector become the result
    // here, so the caller learns of them by comparing the text and not by catching.
    return e.what();
  }
}

}  // namespace vorta
