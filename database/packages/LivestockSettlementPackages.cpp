/*
 * Carries out the settlement, incoming-note and tax routines as SQL run on the caller's
 * connection. Functions read and return one Variant, while procedures write the tables and leave
 * their links there for later calls to find. GeraAcertoNotaFiscal creates the note,
 * GeraTributacaoFaturamento rebuilds its taxes and registers it under its settlement, and
 * ValidaAcerto opens the payable titles. CancelarNota and RateioFunruralTributacao end by calling
 * GeraTributacaoFaturamento, which finds the settlement through ACERTO.SEQUENCIAL_NOTA_ENTRADA, so
 * that link must be set first. Nothing here issues a commit or a rollback, and only IdSessao keeps
 * state in memory.
 */
#include "database/packages/LivestockSettlementPackages.h"

#include <cmath>
#include <map>
#include <mutex>
#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

// ---- the note and its settlement -----------------------------------------------

constexpr const char* kSqlNotasAcerto = R"sql(
SELECT N.NOTA_ENTRADA NUMERO
  FROM VORTA_PEC.ACERTO_NOTA_FISCAL X
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA
 WHERE X.ID_ACERTO = :ACERTO
UNION
SELECT N.NOTA_ENTRADA
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA
 WHERE A.ID_ACERTO = :ACERTO
 ORDER BY 1
)sql";

// The order's own opt-out wins over the company's setting. The LEFT JOIN keeps the order's row
// when the company has no parameters, which then reads as 0.
constexpr const char* kSqlDespesasAcessorias = R"sql(
SELECT CASE WHEN NVL(C.DESCONSIDERA_DESPESA_ACESSORIA, 0) = 1 THEN 0
            ELSE NVL(P.IMPRIME_DESPESAS_ACESSORIAS_OC, 0) END VALOR
  FROM VORTA_PEC.ORDEM_COMPRA_GADO C
  LEFT JOIN VORTA_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
 WHERE C.ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

// The state that decides is that of the property's postal code. MAX without GROUP BY returns one
// row even when a join finds nothing, so a property with no known postal code reads as 0.
constexpr const char* kSqlTfsaUtiliza = R"sql(
SELECT NVL(MAX(E.COBRA_TFSA), 0) VALOR
  FROM VORTA_PEC.ORDEM_COMPRA_GADO C
  JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL
  JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
  JOIN VORTA_MAT.ESTADO E ON E.UF = CI.UF
 WHERE C.ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

// The TFSA is 1.5 % of the note's products; it shows as the note's
// discount and as an automatic occurrence of the settlement.
constexpr const char* kSqlCalculaTfsa = R"sql(
UPDATE VORTA_MAT.NOTA_ENTRADA SET DESCONTO_TFSA = ROUND(NVL(TOTAL_PRODUTOS, 0) * 0.015, 2)
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

// NULL takes the discount off altogether, so the note looks as it did with no TFSA calculated, not
// like one with a discount of 0.
constexpr const char* kSqlDesfazTfsa = R"sql(
UPDATE VORTA_MAT.NOTA_ENTRADA SET DESCONTO_TFSA = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

// Returns count only for settlements flagged ACERTO_PESSOA_JURIDICA; for the others the sum is
// empty and gives 0.
constexpr const char* kSqlValorDevolucao = R"sql(
SELECT NVL(SUM(D.VALOR_TOTAL), 0) VALOR
  FROM VORTA_PEC.ACERTO_DEVOLUCAO D
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = D.ID_ACERTO
 WHERE D.ID_ACERTO = :ACERTO AND NVL(A.ACERTO_PESSOA_JURIDICA, 0) = 1
)sql";

// The payment forms of the order's settlements still without a payable
// title, with what the title needs.
constexpr const char* kSqlFormasSemTitulo = R"sql(
SELECT F.ID_ACERTO_FORMA_PAGAMENTO, F.VALOR, F.DATA, F.SEQUENCIAL_ESPECIE_TITULO, F.CODIGO_EMPENHO,
       F.SEQUENCIAL_NOTA_ENTRADA, N.CODIGO_EMPRESA, N.CODIGO_FORNECEDOR, N.NOTA_ENTRADA, N.CODIGO_INDICE,
       N.DATA_EMISSAO
  FROM VORTA_PEC.ACERTO A
  JOIN VORTA_PEC.ACERTO_FORMA_PAGAMENTO F ON F.ID_ACERTO = A.ID_ACERTO
  JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA
 WHERE A.ID_ORDEM_COMPRA_GADO = :ORDEM
   AND F.SITUACAO_PAGAMENTO = 'C'
   AND F.SEQUENCIAL_TITULO_PAGAR IS NULL
   AND NVL(F.VALOR, 0) > 0
 ORDER BY F.ID_ACERTO_FORMA_PAGAMENTO
)sql";

// Two binds are used twice: a new title starts with its original due date equal to its current
// one, and with the same company as owner and as local company.
constexpr const char* kSqlInsereTitulo = R"sql(
INSERT INTO VORTA_FIN.TITULO_PAGAR
  (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR,
   SITUACAO, SEQUENCIAL_NOTA_ENTRADA, ORIGEM, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, SEQUENCIAL_ESPECIE_TITULO,
   CODIGO_EMPENHO, CODIGO_INDICE, CODIGO_EMPRESA_LOCAL)
VALUES
  (:TITULO, :EMPRESA, :FORNECEDOR, :NUMERO, :VENCIMENTO, :VALOR, 'A', :NOTA, 'N', :EMISSAO, :VENCIMENTO,
   :ESPECIE, :EMPENHO, :INDICE, :EMPRESA)
)sql";

// Filling this column takes the form out of kSqlFormasSemTitulo, which is what keeps a second run
// from opening the same title again.
constexpr const char* kSqlLigaTitulo = R"sql(
UPDATE VORTA_PEC.ACERTO_FORMA_PAGAMENTO SET SEQUENCIAL_TITULO_PAGAR = :TITULO
 WHERE ID_ACERTO_FORMA_PAGAMENTO = :FORMA
)sql";

// Ties the title to the note with nothing paid so far.
constexpr const char* kSqlVencimentoNota = R"sql(
INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, VALOR_PAGO)
VALUES (:NOTA, :TITULO, :FORNECEDOR, 0)
)sql";

// The rate is a percentage of the settlement's gross value: 20,000.00 at 0.5 gives 100.00. The
// value is replaced, not added to, so running it again with the same data changes nothing. With
// the discount switched off it writes 0; with no PARAMETROS row for the company the subquery is
// empty and the column becomes NULL.
constexpr const char* kSqlFundepec = R"sql(
UPDATE VORTA_PEC.ACERTO
   SET VALOR_FUNDEPEC = (SELECT CASE WHEN NVL(P.DESCONTAR_FUNDEPEC, 0) = 1
                                     THEN ROUND(NVL(ACERTO.VALOR_BRUTO, 0) * NVL(P.ALIQUOTA_FUNDEPEC, 0) / 100, 2)
                                     ELSE 0 END
                           FROM VORTA_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :EMPRESA)
 WHERE ID_ACERTO = :ACERTO
)sql";

// Rate and value are set under the same flag. With the flag off the rate becomes NULL and the
// value 0, so a settlement without the discount shows no rate.
constexpr const char* kSqlFundeinfra = R"sql(
UPDATE VORTA_PEC.ACERTO
   SET ALIQUOTA_FUNDEINFRA = (SELECT CASE WHEN NVL(P.DESCONTAR_FUNDEINFRA, 0) = 1 THEN P.ALIQUOTA_FUNDEINFRA END
                                FROM VORTA_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :EMPRESA),
       VALOR_FUNDEINFRA = (SELECT CASE WHEN NVL(P.DESCONTAR_FUNDEINFRA, 0) = 1
                                       THEN ROUND(NVL(ACERTO.VALOR_BRUTO, 0) * NVL(P.ALIQUOTA_FUNDEINFRA, 0) / 100, 2)
                                       ELSE 0 END
                             FROM VORTA_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :EMPRESA)
 WHERE ID_ACERTO = :ACERTO
)sql";

// Fundesa is a value per head slaughtered in the settlement's lots.
constexpr const char* kSqlFundesa = R"sql(
UPDATE VORTA_PEC.ACERTO
   SET VALOR_FUNDESA = (SELECT ROUND(NVL(P.VALOR_FUNDESA_CABECA, 0) *
                                     NVL((SELECT SUM(LP.QUANTIDADE_ACERTO) FROM VORTA_PEC.ACERTO_LOTE AL,
                                                 VORTA_PEC.LOTE_ABATE_PRECO LP
                                           WHERE AL.ID_ACERTO = ACERTO.ID_ACERTO
                                             AND LP.ID_LOTE_ABATE = AL.ID_LOTE_ABATE), 0), 2)
                          FROM VORTA_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :EMPRESA)
 WHERE ID_ACERTO = :ACERTO
)sql";

// The test on :EMPRESA makes the statement take the same two binds as the calculations, so Fundo
// can run either kind. It also means that a null company leaves the settlement untouched.
constexpr const char* kSqlDesfazFundepec = R"sql(
UPDATE VORTA_PEC.ACERTO SET VALOR_FUNDEPEC = 0 WHERE ID_ACERTO = :ACERTO AND :EMPRESA IS NOT NULL
)sql";
constexpr const char* kSqlDesfazFundeinfra = R"sql(
UPDATE VORTA_PEC.ACERTO SET VALOR_FUNDEINFRA = 0 WHERE ID_ACERTO = :ACERTO AND :EMPRESA IS NOT NULL
)sql";
constexpr const char* kSqlDesfazFundesa = R"sql(
UPDATE VORTA_PEC.ACERTO SET VALOR_FUNDESA = 0 WHERE ID_ACERTO = :ACERTO AND :EMPRESA IS NOT NULL
)sql";

// The supplier is found through the order's owner entity. MAX settles on one code when the entity
// has several supplier records, where a plain subquery would fail for returning more than one row;
// with no record it is null. The complement's category, when filled, wins over the own note's.
constexpr const char* kSqlNotaDoAcerto = R"sql(
SELECT X.ID_ACERTO_NOTA_FISCAL, X.TIPO_NOTA, X.NUMERO_NOTA, X.SERIE, X.ESPECIE, X.VALOR, X.BASE_ICMS,
       X.ALIQUOTA_ICMS, X.DATA_EMISSAO, X.DATA_ENTRADA, X.CHAVE_ACESSO, X.SEQUENCIAL_NOTA_ENTRADA,
       NVL(X.CATEGORIA_COMPLEMENTO, X.CATEGORIA_NOTA_PROPRIA) CATEGORIA, A.ID_PROPRIEDADE_RURAL,
       C.CODIGO_EMPRESA, C.CODIGO_INDICE, C.ID_ORDEM_COMPRA_GADO,
       (SELECT MAX(F.CODIGO_FORNECEDOR) FROM VORTA_MAT.FORNECEDOR F
         WHERE F.ID_ENTIDADE = C.ID_ENTIDADE_PROPRIETARIO) CODIGO_FORNECEDOR
  FROM VORTA_PEC.ACERTO_NOTA_FISCAL X
  JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = X.ID_ACERTO
  JOIN VORTA_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO
 WHERE X.ID_ACERTO_NOTA_FISCAL = :NOTA_ACERTO
)sql";

// One amount fills both the total and the products, and the issue date also serves as the book
// date. The ICMS value is worked out here: a base of 10,000.00 at 12 gives 1,200.00, and a null
// base or rate gives 0.
constexpr const char* kSqlInsereNotaTerceiro = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA
  (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO,
   DATA_ENTRADA, DATA_LIVRO, VALOR_TOTAL, TOTAL_PRODUTOS, DESCONTOS, DESPESAS_ACESSORIAS, BASE_ICMS,
   ALIQUOTA_ICMS, VALOR_ICMS, ORIGEM, SITUACAO, CONFERIDA, SEQUENCIAL_CATEGORIA_ENTRADA,
   ID_PROPRIEDADE_RURAL, CODIGO_INDICE, CHAVE_ACESSO_NFE, ACERTO_PESSOA_JURIDICA, ID_ORDEM_COMPRA_GADO)
VALUES
  (:CHAVE, :EMPRESA, :FORNECEDOR, :NUMERO, :SERIE, :ESPECIE, :EMISSAO, :ENTRADA, :EMISSAO, :VALOR, :VALOR, 0, 0,
   :BASE, :ALIQUOTA, ROUND(NVL(:BASE, 0) * NVL(:ALIQUOTA, 0) / 100, 2), 'F', 'F', 'N', :CATEGORIA,
   :PROPRIEDADE, :INDICE, :CHAVE_ACESSO, 1, :ORDEM)
)sql";

// Once this link is filled, GeraAcertoNotaFiscal takes its update branch for the row instead of
// inserting another note.
constexpr const char* kSqlLigaNotaTerceiro = R"sql(
UPDATE VORTA_PEC.ACERTO_NOTA_FISCAL SET SEQUENCIAL_NOTA_ENTRADA = :CHAVE WHERE ID_ACERTO_NOTA_FISCAL = :NOTA_ACERTO
)sql";

// NVL keeps the first note linked: a settlement that already points to one is not moved to a later
// note.
constexpr const char* kSqlLigaAcertoNota = R"sql(
UPDATE VORTA_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = NVL(SEQUENCIAL_NOTA_ENTRADA, :CHAVE)
 WHERE ID_ACERTO = (SELECT ID_ACERTO FROM VORTA_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO_NOTA_FISCAL = :NOTA_ACERTO)
)sql";

// A complement has its own column, so the main note's link stays as it is. Here the latest
// complement replaces the earlier one.
constexpr const char* kSqlLigaAcertoComplemento = R"sql(
UPDATE VORTA_PEC.ACERTO SET SEQUENCIAL_NOTA_COMPLEMENTO = :CHAVE
 WHERE ID_ACERTO = (SELECT ID_ACERTO FROM VORTA_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO_NOTA_FISCAL = :NOTA_ACERTO)
)sql";

// Refreshes amounts, base and ICMS only; number, dates, supplier and category stay as first
// inserted.
constexpr const char* kSqlAtualizaNotaTerceiro = R"sql(
UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = :VALOR, TOTAL_PRODUTOS = :VALOR, BASE_ICMS = :BASE,
       ALIQUOTA_ICMS = :ALIQUOTA, VALOR_ICMS = ROUND(NVL(:BASE, 0) * NVL(:ALIQUOTA, 0) / 100, 2)
 WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE
)sql";

// ---- taxes -------------------------------------------------------------------------

// The tax types the cattle notes carry.
constexpr int kIcms = 1;
// These codes are both written to the tax rows and used to delete them. If one were changed, rows
// stored under the old code would no longer be cleared before a rebuild.
constexpr int kFunrural = 9;
// This code and the next serve only to delete rows, in DesfazCalculoIrrfCsll.
constexpr int kIrrf = 5;
constexpr int kCsll = 11;

// The settlement is looked up by its main note, so a note linked only as a complement finds none.
// In that case the three subqueries give null despite the NVL inside, because MAX over no rows is
// null; callers have to test for it. If several settlements share the note, each column takes its
// highest value separately.
constexpr const char* kSqlNotaTributada = R"sql(
SELECT N.SEQUENCIAL_NOTA_ENTRADA, NVL(N.TOTAL_PRODUTOS, 0) TOTAL_PRODUTOS, NVL(N.VALOR_TOTAL, 0) VALOR_TOTAL,
       NVL(N.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS, NVL(N.VALOR_ICMS, 0) VALOR_ICMS,
       (SELECT MAX(A.ID_ACERTO) FROM VORTA_PEC.ACERTO A WHERE A.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) ID_ACERTO,
       (SELECT MAX(NVL(A.VALOR_FUNRURAL, 0)) FROM VORTA_PEC.ACERTO A
         WHERE A.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) VALOR_FUNRURAL,
       (SELECT MAX(NVL(A.ALIQUOTA_FUNRURAL, 0)) FROM VORTA_PEC.ACERTO A
         WHERE A.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_FUNRURAL
  FROM VORTA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

// Takes two tax types at a time; a caller with only one to clear binds it to both.
constexpr const char* kSqlLimpaTributos = R"sql(
DELETE FROM VORTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_TIPO_IMPOSTO IN (:A, :B)
)sql";

// The same value goes in as tax credited and tax calculated.
constexpr const char* kSqlInsereTributo = R"sql(
INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA
  (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,
   BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, IMPOSTO_CALCULADO, ORIGEM)
VALUES (:CHAVE, :NOTA, :TIPO, 1, :BASE, :ALIQUOTA, :VALOR, :VALOR, 'F')
)sql";

// COUNT returns a row even when nothing matches, so the caller can compare the result with 0
// directly.
constexpr const char* kSqlNotaRegistrada = R"sql(
SELECT COUNT(*) QUANTIDADE FROM VORTA_PEC.ACERTO_NOTA_FISCAL
 WHERE ID_ACERTO = :ACERTO AND SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

// Copies the registry's data from the note itself, so the two agree at the moment of registration.
// If the note does not exist, the SELECT is empty and nothing is inserted.
constexpr const char* kSqlRegistraNota = R"sql(
INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL
  (ID_ACERTO_NOTA_FISCAL, ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA, NUMERO_NOTA, SERIE, ESPECIE, VALOR,
   BASE_ICMS, ALIQUOTA_ICMS, DATA_EMISSAO, DATA_ENTRADA, CATEGORIA_NOTA_PROPRIA)
SELECT :CHAVE, :ACERTO, N.SEQUENCIAL_NOTA_ENTRADA, 'F', N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.VALOR_TOTAL,
       N.BASE_ICMS, N.ALIQUOTA_ICMS, N.DATA_EMISSAO, N.DATA_ENTRADA, N.SEQUENCIAL_CATEGORIA_ENTRADA
  FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

// A note already registered gets only its value brought up to date.
constexpr const char* kSqlAtualizaRegistro = R"sql(
UPDATE VORTA_PEC.ACERTO_NOTA_FISCAL
   SET VALOR = (SELECT N.VALOR_TOTAL FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA)
 WHERE ID_ACERTO = :ACERTO AND SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

// A note without items still returns one row, with a base of 0 and a null rate. With mixed rates
// the highest one stands for the whole base.
constexpr const char* kSqlItensAvulsa = R"sql(
SELECT NVL(SUM(VALOR_TOTAL_ITEM), 0) BASE, MAX(NVL(ALIQUOTA_ICMS, 0)) ALIQUOTA
  FROM VORTA_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

// Products and total receive the same sum of the items; a note left without items goes to 0, not
// NULL.
constexpr const char* kSqlTotaisSaida = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA
   SET TOTAL_PRODUTOS = (SELECT NVL(SUM(VALOR_TOTAL), 0) FROM VORTA_MAT.ITEM_NOTA_SERVICO I
                          WHERE I.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA),
       VALOR_TOTAL = (SELECT NVL(SUM(VALOR_TOTAL), 0) FROM VORTA_MAT.ITEM_NOTA_SERVICO I
                       WHERE I.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)
 WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

// GROUP BY matters although there is a single note: without it, a note with no items would still
// produce a row, full of nulls. The highest item rate is applied to the sum of all items.
constexpr const char* kSqlTributoSaida = R"sql(
INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA
  (SEQUENCIAL_NOTA_SAIDA, CODIGO_NATUREZA_OPERACAO, TIPO_IMPOSTO, TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA,
   VALOR_IMPOSTO)
SELECT I.SEQUENCIAL_NOTA_SAIDA, MAX(I.CODIGO_NATUREZA_OPERACAO), 1, 1, SUM(I.VALOR_TOTAL), MAX(NVL(I.ICMS, 0)),
       ROUND(SUM(I.VALOR_TOTAL) * MAX(NVL(I.ICMS, 0)) / 100, 2)
  FROM VORTA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :NOTA
 GROUP BY I.SEQUENCIAL_NOTA_SAIDA
)sql";

// Clears the same tax type that kSqlTributoSaida writes, leaving the note's other taxes alone.
constexpr const char* kSqlLimpaTributoSaida = R"sql(
DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND TIPO_IMPOSTO = 1
)sql";

// ---- incentive ----------------------------------------------------------------------

constexpr const char* kSqlIncentivoLote = R"sql(
SELECT NVL(L.VALOR_INCENTIVO, 0) VALOR, P.ID_ESPECIE_GADO_NOVILHO ESPECIE
  FROM VORTA_PEC.LOTE_ABATE L, VORTA_PEC.PARAMETROS P
 WHERE L.ID_LOTE_ABATE = :LOTE AND P.CODIGO_EMPRESA = :EMPRESA
   AND NVL(P.UTILIZA_NOVILHO_PRECOCE, 0) = 1 AND NVL(L.EH_NOVILHO_PRECOCE, 0) = 1
   AND NVL(L.INCENTIVO_UTILIZADO, 0) <> 1 AND NVL(L.VALOR_INCENTIVO, 0) > 0
)sql";

// The incentive enters as one item of quantity 1, so unit value and total are equal.
// INCENTIVO_PRECOCE marks it apart from the cattle items.
constexpr const char* kSqlInsereItemPrecoce = R"sql(
INSERT INTO VORTA_PEC.ITEM_ESPECIE_NOTA
  (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL,
   CODIGO_UNIDADE_MEDIDA, INCENTIVO_PRECOCE)
VALUES (:CHAVE, :NOTA, :ESPECIE, 1, :VALOR, :VALOR, 'CB', 1)
)sql";

// Sets the flag that kSqlIncentivoLote filters on, so a lot's incentive is used once.
constexpr const char* kSqlIncentivoUsado = R"sql(
UPDATE VORTA_PEC.LOTE_ABATE SET INCENTIVO_UTILIZADO = 1 WHERE ID_LOTE_ABATE = :LOTE
)sql";

// ---- the outside ERP ----------------------------------------------------------------

constexpr const char* kSqlLogIntegracao = R"sql(
INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO_LOG
  (ID_INTEGRACAO_RECURSO_LOG, ID_INTEGRACAO_RECURSO, IDENTIFICADOR, CHAVE, SITUACAO, MENSAGEM_RETORNO, DATA, USUARIO)
SELECT :CHAVE_LOG, R.ID_INTEGRACAO_RECURSO, :OPERACAO, :CHAVE, 'P', NULL, SYSDATE, USER
  FROM VORTA_MAT.INTEGRACAO_RECURSO R
 WHERE UPPER(R.NOME_RECURSO) = 'ACERTOPECUARISTA'
)sql";

// ---- routines ------------------------------------------------------------------------

// Each connection's key in the advances' work table: what one clerk chooses
// stays that clerk's.
Variant IdSessao(Connection& c, Args& args) {
  CheckArity(args, 0, 0, "ID_SESSAO");
  // Shared by all connections for the life of the process. The key is the connection's address,
  // and numbering starts again from 1 when the process restarts.
  static std::mutex guarda;
  static std::map<const Connection*, double> sessoes;
  static double proxima = 0;
  // Guards the map and the counter together; without it two connections calling at once could
  // corrupt the map or draw the same number.
  std::lock_guard<std::mutex> lock(guarda);
  // Inserts only when the connection is new, and the flag tells which case it was. The first
  // connection gets 1, the second 2, and the first asking again still gets 1; 0 is not handed out.
  auto [it, nova] = sessoes.try_emplace(&c, 0);
  if (nova) it->second = ++proxima;
  return Variant(it->second);
}

Variant ConcatenaNotaEntradaAcerto(Connection& c, Args& args) {
  // The query takes notes from the link table and from the settlement itself. Its UNION drops the
  // repeats, so a note held in both places is listed once, in numeric order.
  CheckArity(args, 1, 1, "CONCATENA_NOTA_ENTRADA_ACERTO");
  std::string texto;
  for (const Record& r : Rows(c, kSqlNotasAcerto, {{"ACERTO", args[0].Value}})) {
    if (r["NUMERO"].IsNull()) continue;
    if (!texto.empty()) texto += ", ";
    // A whole number is written through an integer so that it prints without decimals, 1234 as
    // "1234"; any other value keeps its own text form.
    const double n = r["NUMERO"].AsFloat();
    texto +=
        n == std::floor(n) ? std::to_string(static_cast<long long>(n)) : r["NUMERO"].AsString();
  }
  // A settlement without numbered notes gives null rather than an empty string.
  return texto.empty() ? Variant() : Variant(texto);
}

Variant ImprimeDespesasAcessorias(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "IMPRIME_DESPESAS_ACESSORIAS");
  const Variant v = One(c, kSqlDespesasAcessorias, {{"ORDEM", args[0].Value}});
  // A null result becomes 0, so the caller can test the answer as a number.
  return v.IsNull() ? Variant(0.0) : v;
}

Variant TfsaUtiliza(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "TFSA_UTILIZA");
  const Variant v = One(c, kSqlTfsaUtiliza, {{"ORDEM", args[0].Value}});
  return v.IsNull() ? Variant(0.0) : v;
}

// Needs two arguments but uses only the note. Products of 10,000.00 give a discount of 150.00. It
// is worked out from the products each time, so repeated calls do not add up.
void CalcularTfsa(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "CALCULAR_TFSA");
  Exec(c, kSqlCalculaTfsa, {{"NOTA", args[0].Value}});
}

void DesfazerTfsa(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "DESFAZER_TFSA");
  Exec(c, kSqlDesfazTfsa, {{"NOTA", args[0].Value}});
}

Variant ValorDevolucaoAcerto(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VALOR_DEVOLUCAO_ACERTO");
  const Variant v = One(c, kSqlValorDevolucao, {{"ACERTO", args[0].Value}});
  return v.IsNull() ? Variant(0.0) : v;
}

// Opens a payable title for each payment form the query returns for the order, then links it back
// to the form. A further call picks up only the forms still unlinked, so it can follow later
// changes to the settlement without doubling titles.
void ValidaAcerto(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VALIDA_ACERTO");
  for (const Record& f : Rows(c, kSqlFormasSemTitulo, {{"ORDEM", args[0].Value}})) {
    // Drawn before the insert because all three statements below need the same key.
    const double titulo = Sequence(c, "VORTA_FIN.SQ_TITULO_PAGAR");
    // The number is the note's followed by the form's id: note 1234 and form 87 give "1234/87", or
    // "0/87" when the note has no number. The id keeps several instalments of one note apart.
    const std::string numero =
        (f["NOTA_ENTRADA"].IsNull()
             ? std::string("0")
             : std::to_string(static_cast<long long>(f["NOTA_ENTRADA"].AsFloat()))) +
        "/" + std::to_string(static_cast<long long>(f["ID_ACERTO_FORMA_PAGAMENTO"].AsFloat()));
    // The title goes in first, since the form and the note's due-date row both refer to it.
    Exec(c, kSqlInsereTitulo,
         {{"TITULO", Variant(titulo)},
          {"EMPRESA", f["CODIGO_EMPRESA"]},
          {"FORNECEDOR", f["CODIGO_FORNECEDOR"]},
          {"NUMERO", Variant(numero)},
          {"VENCIMENTO", f["DATA"]},
          {"VALOR", f["VALOR"]},
          {"NOTA", f["SEQUENCIAL_NOTA_ENTRADA"]},
          {"EMISSAO", f["DATA_EMISSAO"]},
          {"ESPECIE", f["SEQUENCIAL_ESPECIE_TITULO"]},
          {"EMPENHO", f["CODIGO_EMPENHO"]},
          {"INDICE", f["CODIGO_INDICE"]}});
    // Must stay in the same pass as the insert: a title whose form is left unlinked would be
    // opened again by the next call.
    Exec(c, kSqlLigaTitulo,
         {{"TITULO", Variant(titulo)}, {"FORMA", f["ID_ACERTO_FORMA_PAGAMENTO"]}});
    Exec(c, kSqlVencimentoNota,
         {{"NOTA", f["SEQUENCIAL_NOTA_ENTRADA"]},
          {"TITULO", Variant(titulo)},
          {"FORNECEDOR", f["CODIGO_FORNECEDOR"]}});
  }
}

// Shared body of the six fund procedures. The first argument is the settlement and the second the
// company, and the statement passed in has to use both binds by these names.
void Fundo(Connection& c, Args& args, const char* rotina, const char* sql) {
  CheckArity(args, 2, 2, rotina);
  Exec(c, sql, {{"ACERTO", args[0].Value}, {"EMPRESA", args[1].Value}});
}

void CalcularFundepec(Connection& c, Args& a) { Fundo(c, a, "CALCULAR_FUNDEPEC", kSqlFundepec); }
void CalcularFundeinfra(Connection& c, Args& a) {
  Fundo(c, a, "CALCULAR_FUNDEINFRA", kSqlFundeinfra);
}
// Charged by head, not on the gross value: 40 head at 1.25 give 50.00. The head count adds up all
// price rows of all the settlement's lots, and is 0 when there are none.
void CalcularFundesa(Connection& c, Args& a) { Fundo(c, a, "CALCULAR_FUNDESA", kSqlFundesa); }
// The undo procedures set the value back to 0 and leave the gross value alone, so the fund can be
// calculated again from the same figures.
void DesfazerFundepec(Connection& c, Args& a) {
  Fundo(c, a, "DESFAZER_FUNDEPEC", kSqlDesfazFundepec);
}
void DesfazerFundeinfra(Connection& c, Args& a) {
  Fundo(c, a, "DESFAZER_FUNDEINFRA", kSqlDesfazFundeinfra);
}
void DesfazerFundesa(Connection& c, Args& a) { Fundo(c, a, "DESFAZER_FUNDESA", kSqlDesfazFundesa); }

// Turns a note typed on the settlement into an incoming note, or refreshes the one it already
// became. The second argument identifies the typed note; the first is required but not read.
void GeraAcertoNotaFiscal(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "GERA_ACERTO_NOTA_FISCAL");
  Records notas = Rows(c, kSqlNotaDoAcerto, {{"NOTA_ACERTO", args[1].Value}});
  // AppError must not return here, since the next line takes the first row.
  if (notas.empty()) AppError("Nota do acerto não encontrada.");
  const Record n = notas.front();
  const BindValues valores = {
      {"VALOR", n["VALOR"]}, {"BASE", n["BASE_ICMS"]}, {"ALIQUOTA", n["ALIQUOTA_ICMS"]}};
  // Already turned into a note: only the amounts are updated. Going on would insert a second note
  // for the same typed row.
  if (!n["SEQUENCIAL_NOTA_ENTRADA"].IsNull()) {
    BindValues b = valores;
    b["CHAVE"] = n["SEQUENCIAL_NOTA_ENTRADA"];
    Exec(c, kSqlAtualizaNotaTerceiro, b);
    return;
  }
  // The key is drawn here so that the insert and both link updates carry the same value.
  const double chave = Sequence(c, "VORTA_MAT.SQ_NOTA_ENTRADA");
  Exec(c, kSqlInsereNotaTerceiro,
       {{"CHAVE", Variant(chave)},
        {"EMPRESA", n["CODIGO_EMPRESA"]},
        {"FORNECEDOR", n["CODIGO_FORNECEDOR"]},
        {"NUMERO", n["NUMERO_NOTA"]},
        {"SERIE", n["SERIE"]},
        {"ESPECIE", n["ESPECIE"]},
        {"EMISSAO", n["DATA_EMISSAO"]},
        {"ENTRADA", n["DATA_ENTRADA"]},
        {"VALOR", n["VALOR"]},
        {"BASE", n["BASE_ICMS"]},
        {"ALIQUOTA", n["ALIQUOTA_ICMS"]},
        {"CATEGORIA", n["CATEGORIA"]},
        {"PROPRIEDADE", n["ID_PROPRIEDADE_RURAL"]},
        {"INDICE", n["CODIGO_INDICE"]},
        {"CHAVE_ACESSO", n["CHAVE_ACESSO"]},
        {"ORDEM", n["ID_ORDEM_COMPRA_GADO"]}});
  // Links the typed row to its note; the next call depends on this to choose the update branch.
  Exec(c, kSqlLigaNotaTerceiro, {{"CHAVE", Variant(chave)}, {"NOTA_ACERTO", args[1].Value}});
  // Type "C" goes to the complement's column; other types become the main note, if the settlement
  // has none yet.
  Exec(c, n["TIPO_NOTA"].AsString() == "C" ? kSqlLigaAcertoComplemento : kSqlLigaAcertoNota,
       {{"CHAVE", Variant(chave)}, {"NOTA_ACERTO", args[1].Value}});
}

// Adds one tax row under a new key and does not look for an existing one. Callers therefore either
// delete the type first or, as GeraTributacaoUruguai does, select only the types the note lacks.
void Tributo(Connection& c, const Variant& nota, int tipo, double base, double aliquota,
             double valor) {
  Exec(c, kSqlInsereTributo,
       {{"CHAVE", Variant(Sequence(c, "VORTA_MAT.SQ_TRIBUTACAO_ENTRADA"))},
        {"NOTA", nota},
        {"TIPO", Variant(tipo)},
        {"BASE", Variant(base)},
        {"ALIQUOTA", Variant(aliquota)},
        {"VALOR", Variant(valor)}});
}

// Rebuilds the note's ICMS and funrural rows and keeps the settlement's note registry in step.
// Only the first argument, the note, is read. The funrural base adds the tax back to the products:
// 9,850.00 plus 150.00 gives 10,000.00, which at 1.5 is the 150.00 withheld.
void GeraTributacaoFaturamento(Connection& c, Args& args) {
  CheckArity(args, 2, 3, "GERA_TRIBUTACAO_FATURAMENTO");
  Records notas = Rows(c, kSqlNotaTributada, {{"NOTA", args[0].Value}});
  // An unknown note is ignored without an error, and nothing is deleted.
  if (notas.empty()) return;
  const Record n = notas.front();
  // Both types go before either is written, so a funrural that has since dropped to 0 disappears
  // instead of staying at its old value. Other taxes are kept.
  Exec(c, kSqlLimpaTributos,
       {{"NOTA", args[0].Value}, {"A", Variant(kIcms)}, {"B", Variant(kFunrural)}});
  // The ICMS row is written even when its value is 0, unlike the funrural row below.
  Tributo(c, args[0].Value, kIcms, n["TOTAL_PRODUTOS"].AsFloat(), n["ALIQUOTA_ICMS"].AsFloat(),
          n["VALOR_ICMS"].AsFloat());
  // The funrural was taken from the gross value: the products plus itself.
  if (!n["VALOR_FUNRURAL"].IsNull() && n["VALOR_FUNRURAL"].AsFloat() > 0)
    Tributo(c, args[0].Value, kFunrural,
            n["TOTAL_PRODUTOS"].AsFloat() + n["VALOR_FUNRURAL"].AsFloat(),
            n["ALIQUOTA_FUNRURAL"].AsFloat(), n["VALOR_FUNRURAL"].AsFloat());
  // A note that is not some settlement's main note has nowhere to be registered; its tax rows
  // stand.
  if (n["ID_ACERTO"].IsNull()) return;
  const BindValues chave = {{"ACERTO", n["ID_ACERTO"]}, {"NOTA", args[0].Value}};
  // Registers the note the first time and only refreshes the value afterwards, so repeated calls
  // do not duplicate the registry row.
  if (One(c, kSqlNotaRegistrada, chave).AsFloat() == 0) {
    BindValues b = chave;
    b["CHAVE"] = Variant(Sequence(c, "VORTA_PEC.SQ_ACERTO_NOTA_FISCAL"));
    Exec(c, kSqlRegistraNota, b);
  } else {
    Exec(c, kSqlAtualizaRegistro, chave);
  }
}

void CalculaOutrosImpostos(Connection&, Args& args) {
  CheckArity(args, 1, 1, "CALCULA_OUTROS_IMPOSTOS");
}

void DesfazCalculoIrrfCsll(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "DESFAZ_CALCULO_IRRF_CSLL");
  // Removes just these two types; the ICMS and funrural rows written by GeraTributacaoFaturamento
  // remain.
  Exec(c, kSqlLimpaTributos,
       {{"NOTA", args[0].Value}, {"A", Variant(kIrrf)}, {"B", Variant(kCsll)}});
}

void GeraTribGadoAvulsa(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "GERA_TRIB_GADO_AVULSA");
  // ICMS is bound to both slots because only that type is rebuilt here; a funrural row on the note
  // survives.
  Exec(c, kSqlLimpaTributos,
       {{"NOTA", args[0].Value}, {"A", Variant(kIcms)}, {"B", Variant(kIcms)}});
  Records itens = Rows(c, kSqlItensAvulsa, {{"NOTA", args[0].Value}});
  if (itens.empty()) return;
  const double base = itens.front()["BASE"].AsFloat();
  // The rate is null when the note has no items. Base and rate are then both 0, and the note still
  // gets an ICMS row.
  const double aliquota =
      itens.front()["ALIQUOTA"].IsNull() ? 0 : itens.front()["ALIQUOTA"].AsFloat();
  // Base times a percentage is already the tax in cents, so rounding before the division rounds to
  // the cent: 1,234.56 at 12 gives 14,814.72, rounded to 14,815, or 148.15.
  Tributo(c, args[0].Value, kIcms, base, aliquota, std::round(base * aliquota) / 100.0);
}

// The INAC integration's default taxes: one row per entry tax of the
// company's country the note lacks (ICMS and IPI aside), on the note's
// total, rate and value to be typed.
void GeraTributacaoUruguai(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "GERA_TRIBUTACAO_URUGUAI");
  // The NOT EXISTS part makes a repeated call harmless to work already done: a tax row whose rate
  // and value were typed in is found and left alone.
  constexpr const char* kSqlFaltantes = R"sql(
SELECT T.CODIGO_TIPO_IMPOSTO TIPO, N.VALOR_TOTAL BASE
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS_TIPO_IMPOSTO P, VORTA_FIS.TIPO_IMPOSTO T
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND P.ID_PAIS = E.ID_PAIS
   AND T.CODIGO_TIPO_IMPOSTO = P.CODIGO_TIPO_IMPOSTO AND T.ENTRADA = 1 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2)
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.TRIBUTACAO_ENTRADA X
                    WHERE X.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
                      AND X.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO)
 ORDER BY T.CODIGO_TIPO_IMPOSTO
)sql";
  const Records faltantes = Rows(c, kSqlFaltantes, {{"NOTA", args[0].Value}});
  // A null note total gives a base of 0, so the row is still created.
  for (Record r : faltantes)
    Tributo(c, args[0].Value, static_cast<int>(r["TIPO"].AsFloat()),
            r["BASE"].IsNull() ? 0 : r["BASE"].AsFloat(), 0, 0);
}

// Has no calculation of its own: it finds the settlement's main note and has its tax rows rebuilt,
// which brings in the settlement's current funrural.
void RateioFunruralTributacao(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "RATEIO_FUNRURAL_TRIBUTACAO");
  constexpr const char* kSqlNota =
      "SELECT SEQUENCIAL_NOTA_ENTRADA NOTA FROM VORTA_PEC.ACERTO WHERE ID_ACERTO = :ACERTO";
  const Variant nota = One(c, kSqlNota, {{"ACERTO", args[0].Value}});
  // Before the note exists there is nothing to tax; GeraTributacaoFaturamento will read the
  // funrural when it is called for that note.
  if (nota.IsNull()) return;
  // The null second argument is there only to meet the minimum count of two.
  Args a{PackageArg{"", nota}, PackageArg{"", Variant()}};
  GeraTributacaoFaturamento(c, a);
}

// A settlement's note cancelled from the incoming-note list; with a new
// note asked for, the note is issued again, with the same number and cattle
// items, for the settlement to be reprinted on.
void CancelarNota(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "CANCELAR_NOTA");
  constexpr const char* kSqlCancela =
      "UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA";
  // The status is written as a literal, not copied: the old note is already cancelled when this
  // runs, and a copied status would make the new one cancelled from the start.
  constexpr const char* kSqlCopiaNota = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, SENHA, CODIGO_FORNECEDOR, CODIGO_EMPRESA,
  NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, VALOR_TOTAL, TOTAL_PRODUTOS, DESCONTOS, FRETE,
  DESPESAS_ACESSORIAS, VALOR_IPI, CONFERIDA, SITUACAO, ORIGEM, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE,
  TIPO_FRETE, ID_PROPRIEDADE_RURAL, ID_ORDEM_COMPRA_GADO, ACERTO_PESSOA_JURIDICA, COMPLEMENTO, OBSERVACOES,
  OBSERVACOES_ADICIONAIS)
SELECT :NOVA, SENHA, CODIGO_FORNECEDOR, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO,
       DATA_ENTRADA, VALOR_TOTAL, TOTAL_PRODUTOS, DESCONTOS, FRETE, DESPESAS_ACESSORIAS, VALOR_IPI, CONFERIDA,
       'F', ORIGEM, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, TIPO_FRETE, ID_PROPRIEDADE_RURAL,
       ID_ORDEM_COMPRA_GADO, ACERTO_PESSOA_JURIDICA, COMPLEMENTO, OBSERVACOES, OBSERVACOES_ADICIONAIS
  FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";
  // Only the ids are read, because each copied item needs a key of its own from the sequence; the
  // other columns are copied inside the database.
  constexpr const char* kSqlItens =
      "SELECT ID_ITEM_ESPECIE_NOTA ITEM FROM VORTA_PEC.ITEM_ESPECIE_NOTA "
      "WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA";
  constexpr const char* kSqlCopiaItem = R"sql(
INSERT INTO VORTA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO,
  QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, ALIQUOTA_ICMS, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA)
SELECT :CHAVE, :NOVA, ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, ALIQUOTA_ICMS,
       CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA
  FROM VORTA_PEC.ITEM_ESPECIE_NOTA WHERE ID_ITEM_ESPECIE_NOTA = :ITEM
)sql";
  // Moves every settlement that pointed to the old note, not just one.
  constexpr const char* kSqlReligaAcerto =
      "UPDATE VORTA_PEC.ACERTO SET SEQUENCIAL_NOTA_ENTRADA = :NOVA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA";
  const Variant nota = args[0].Value;
  // The cancellation happens in either case; the second argument, when it is 1, only adds the new
  // note. Null or another number ends the call here.
  Exec(c, kSqlCancela, {{"NOTA", nota}});
  if (args[1].Value.IsNull() || args[1].Value.AsFloat() != 1) return;
  const Variant nova(Sequence(c, "VORTA_MAT.SQ_NOTA_ENTRADA"));
  Exec(c, kSqlCopiaNota, {{"NOTA", nota}, {"NOVA", nova}});
  for (Record item : Rows(c, kSqlItens, {{"NOTA", nota}}))
    Exec(c, kSqlCopiaItem,
         {{"CHAVE", Variant(Sequence(c, "VORTA_PEC.SQ_ITEM_ESPECIE_NOTA"))},
          {"NOVA", nova},
          {"ITEM", item["ITEM"]}});
  // Has to come before the taxes are generated. They find the settlement through this link, and
  // without it the new note would get no funrural row and would not be registered.
  Exec(c, kSqlReligaAcerto, {{"NOTA", nota}, {"NOVA", nova}});
  Args a{PackageArg{"", nova}, PackageArg{"", Variant()}};
  GeraTributacaoFaturamento(c, a);
}

// Adds the lot's incentive to the note as an item and marks it used. The arguments read are the
// company, the first; the note, the third; and the lot, the fourth. The second is only counted.
void GeraItemPrecoce(Connection& c, Args& args) {
  CheckArity(args, 4, 4, "GERA_ITEM_PRECOCE");
  Records lote = Rows(c, kSqlIncentivoLote, {{"LOTE", args[3].Value}, {"EMPRESA", args[0].Value}});
  // Empty when the company does not use the incentive, the lot does not qualify, its value is not
  // above 0, or it was used before. None of these is an error.
  if (lote.empty()) return;
  Exec(c, kSqlInsereItemPrecoce,
       {{"CHAVE", Variant(Sequence(c, "VORTA_PEC.SQ_ITEM_ESPECIE_NOTA"))},
        {"NOTA", args[2].Value},
        {"ESPECIE", lote.front()["ESPECIE"]},
        {"VALOR", lote.front()["VALOR"]}});
  // Without this mark, a second call for the same lot would add the incentive item again.
  Exec(c, kSqlIncentivoUsado, {{"LOTE", args[3].Value}});
}

void AtualizarItemNotaServico(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "ATUALIZAR_ITEM_NOTA_SERVICO");
  // The note is the second argument here. Its totals are summed afresh from the items, so the call
  // belongs after the item's change has been written.
  Exec(c, kSqlTotaisSaida, {{"NOTA", args[1].Value}});
}

void GeraTributacaoDevolucaoGado(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "GERA_TRIBUTACAO_DEVOLUCAO_GADO");
  // Deleting first lets the routine be called again after the items change; the insert alone would
  // leave an older ICMS row beside the new one. For a note with no items left, the result is no
  // row.
  Exec(c, kSqlLimpaTributoSaida, {{"NOTA", args[0].Value}});
  Exec(c, kSqlTributoSaida, {{"NOTA", args[0].Value}});
}

// Queues the settlement for the outside ERP as a log row; no call to it is made here. The row
// comes from the resource registered as ACERTOPECUARISTA, in any letter case, so where that
// resource is missing nothing is logged and no error is raised.
void AcertoPecuarista(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "ACERTOPECUARISTA");
  Exec(c, kSqlLogIntegracao,
       {{"CHAVE_LOG", Variant(Sequence(c, "VORTA_MAT.SQ_INTEGRACAO_RECURSO_LOG"))},
        {"OPERACAO", args[1].Value},
        {"CHAVE", args[0].Value}});
}

}  // namespace

// Functions are entered with the type of their result, procedures without one. Each name includes
// schema and package, and it decides which handler runs, so a handler can serve two names, as
// AcertoPecuarista does in the last two entries.
void RegisterLivestockSettlementPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_PEC.PKG_ACERTO.ID_SESSAO", ftFloat, IdSessao),
          Function("VORTA_PEC.PKG_ACERTO.CONCATENA_NOTA_ENTRADA_ACERTO", ftString,
                   ConcatenaNotaEntradaAcerto),
          Function("VORTA_PEC.PKG_ACERTO.IMPRIME_DESPESAS_ACESSORIAS", ftFloat,
                   ImprimeDespesasAcessorias),
          Function("VORTA_PEC.PKG_ACERTO.TFSA_UTILIZA", ftFloat, TfsaUtiliza),
          Procedure("VORTA_PEC.PKG_ACERTO.CALCULAR_TFSA", CalcularTfsa),
          Procedure("VORTA_PEC.PKG_ACERTO.DESFAZER_TFSA", DesfazerTfsa),
          Function("VORTA_PEC.PKG_ACERTO.VALOR_DEVOLUCAO_ACERTO", ftFloat, ValorDevolucaoAcerto),
          Procedure("VORTA_PEC.PKG_ACERTO.VALIDA_ACERTO", ValidaAcerto),
          Procedure("VORTA_PEC.PKG_ACERTO.CALCULAR_FUNDEPEC", CalcularFundepec),
          Procedure("VORTA_PEC.PKG_ACERTO.CALCULAR_FUNDEINFRA", CalcularFundeinfra),
          Procedure("VORTA_PEC.PKG_ACERTO.CALCULAR_FUNDESA", CalcularFundesa),
          Procedure("VORTA_PEC.PKG_ACERTO.DESFAZER_FUNDEPEC", DesfazerFundepec),
          Procedure("VORTA_PEC.PKG_ACERTO.DESFAZER_FUNDEINFRA", DesfazerFundeinfra),
          Procedure("VORTA_PEC.PKG_ACERTO.DESFAZER_FUNDESA", DesfazerFundesa),
          Procedure("VORTA_PEC.PKG_ACERTO.GERA_ACERTO_NOTA_FISCAL", GeraAcertoNotaFiscal),
          Procedure("VORTA_PEC.PKG_ACERTO.RATEIO_FUNRURAL_TRIBUTACAO", RateioFunruralTributacao),
          Procedure("VORTA_PEC.PKG_ACERTO.GERA_ITEM_PRECOCE", GeraItemPrecoce),
          Procedure("VORTA_PEC.PKG_ACERTO.CANCELAR_NOTA", CancelarNota),
          Procedure("VORTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_FATURAMENTO",
                    GeraTributacaoFaturamento),
          Procedure("VORTA_MAT.PKG_TRIBUTACAO_ENTRADA.CALCULA_OUTROS_IMPOSTOS",
                    CalculaOutrosImpostos),
          Procedure("VORTA_MAT.PKG_TRIBUTACAO_ENTRADA.DESFAZ_CALCULO_IRRF_CSLL",
                    DesfazCalculoIrrfCsll),
          Procedure("VORTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIB_GADO_AVULSA", GeraTribGadoAvulsa),
          Procedure("VORTA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_URUGUAI",
                    GeraTributacaoUruguai),
          Procedure("VORTA_MAT.PKG_NOTA_SAIDA.ATUALIZAR_ITEM_NOTA_SERVICO",
                    AtualizarItemNotaServico),
          Procedure("VORTA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_DEVOLUCAO_GADO",
                    GeraTributacaoDevolucaoGado),
          Procedure("VORTA_MAT.PKG_INTEGRACAO_PROTHEUS.ACERTOPECUARISTA", AcertoPecuarista),
          // A plant's own hand-over, configured in place of the shipped one.
          Procedure("VORTA_MAT.PRC_INTEGRA_ACERTO", AcertoPecuarista),
      });
}

}  // namespace vorta
