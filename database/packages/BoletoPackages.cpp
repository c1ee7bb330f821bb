/*
 * Answers the finance calls behind a boleto, from formatting codes and instalments to creating and
 * removing receivable titles. The formatting functions work on their arguments alone or on one
 * lookup, while the writing routines draw keys from sequences and insert or delete rows over the
 * caller's connection. A complementary title and its undoing depend on each other through the
 * conversion rows: one writes them with origin 'B' and the other finds the titles to delete by
 * that mark. Failures the code foresees are raised through AppError before the first insert.
 */
#include "database/packages/BoletoPackages.h"

#include <cmath>
#include <string>

#include "database/packages/PackageHelpers.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// Keeps the characters '0' to '9' in their order and drops the rest, so "12.345-6" becomes
// "123456" and a text without digits becomes empty.
std::string Digitos(const std::string& texto) {
  std::string d;
  for (char c : texto)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

// A null code stays null whatever the bank. For the code "12.345-6", bank 1 gives "0123456" (7
// positions), and another bank or a null one gives "000000123456" (12 positions).
Variant FormataCodigoCedente(Connection&, Args& a) {
  CheckArity(a, 2, 2, "FORMATA_CODIGO_CEDENTE");
  if (a[1].Value.IsNull()) return Variant();
  std::string d = Digitos(a[1].Value.AsString());
  const size_t largura = a[0].Value.IsNull() ? 12 : (a[0].Value.AsFloat() == 1 ? 7 : 12);
  // The width is a minimum: a longer code passes uncut. The test is also needed because the
  // subtraction is unsigned and would wrap to a huge count for a code longer than the width.
  if (d.size() < largura) d.insert(0, largura - d.size(), '0');
  return Variant(d);
}

constexpr const char* kSqlParcela = R"sql(
SELECT PARCELA FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

// A null instalment counts as the first one, giving "001". Rounding to an integer first keeps
// decimals out of the text: 12 gives "012", and 1000 stays "1000" because padding never shortens.
Variant Parcela(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "PARCELA");
  const Variant p = One(c, kSqlParcela, {{"TITULO", a[0].Value}});
  std::string t = std::to_string(p.IsNull() ? 1 : std::llround(p.AsFloat()));
  if (t.size() < 3) t.insert(0, 3 - t.size(), '0');
  return Variant(t);
}

// Removes the space character only; tabs and line breaks stay in the text. Null stays null.
Variant RetiraEspacos(Connection&, Args& a) {
  CheckArity(a, 1, 1, "RETIRA_ESPACOS");
  if (a[0].Value.IsNull()) return Variant();
  std::string t;
  for (char c : a[0].Value.AsString())
    if (c != ' ') t += c;
  return Variant(t);
}

// The bank-withdrawal instruction is the company's cancelling instruction
// given to the title.
constexpr const char* kSqlRetiradaBanco = R"sql(
SELECT COUNT(1) QTDE
  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_VEN.PARAMETROS P, VORTA_FIN.INSTRUCAO_TITULO I
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO
   AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
   AND I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
   AND I.CODIGO_INSTRUCAO_COBRANCA = P.CODIGO_INSTRUCAO_CANCELAMENTO
)sql";

// Counts the matches instead of reading one, so an instruction given twice still answers 1. Where
// the company has no cancelling instruction set, the SQL comparison with null matches nothing and
// the answer is 0.
Variant PossuiRetiradaBanco(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "POSSUI_RETIRADA_BANCO");
  const Variant n = One(c, kSqlRetiradaBanco, {{"TITULO", a[0].Value}});
  return Variant(!n.IsNull() && n.AsFloat() > 0 ? 1 : 0);
}

// Only 'VA' selects the open value; DECODE falls to the updated value for every other kind, null
// included.
constexpr const char* kSqlValorConversao = R"sql(
SELECT DECODE(:TIPO, 'VA', VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(:TITULO),
              VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(:TITULO)) VALOR FROM DUAL
)sql";

// The due date fills both DATA_VENCIMENTO and DATA_VENCIMENTO_ORIGINAL, so the new title starts
// with no postponement. The instalment is copied from the source title while the number comes from
// the caller. Being an INSERT from a SELECT, it adds no row and raises no error when the source
// title does not exist.
constexpr const char* kSqlInsereTituloConvertido = R"sql(
INSERT INTO VORTA_FIN.TITULO_RECEBER
  (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE,
   SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, NUMERO_TITULO, PARCELA, DATA_EMISSAO,
   DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, SITUACAO, CODIGO_EMPENHO,
   ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, CODIGO_INDICE, ORIGEM, MANUAL,
   NUMERO_TITULO_BANCO, USUARIO_CRIACAO, DATA_CRIACAO)
SELECT :NOVO, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_CLIENTE,
       T.SEQUENCIAL_ESPECIE_TITULO, T.CODIGO_ESPECIE, :NUMERO, T.PARCELA, TRUNC(SYSDATE),
       :VENCIMENTO, :VENCIMENTO, :VALOR, 'A', :EMPENHO, :ESPECIE, :BANCO, :CONTA, T.CODIGO_INDICE,
       'V', 0, '.', USER, SYSDATE
  FROM VORTA_FIN.TITULO_RECEBER T
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

constexpr const char* kSqlInsereConversao = R"sql(
INSERT INTO VORTA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE)
SELECT :CONVERSAO, SYSDATE, CODIGO_CLIENTE FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

// The origin 'B' is what kSqlTitulosConvertidos filters on. Changing it in one place only would
// leave the generated titles out of reach of EXCLUI_TITULO_COMPLEMENTAR.
constexpr const char* kSqlInsereItemConversao = R"sql(
INSERT INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER
  (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM,
   SEQUENCIAL_TITULO_DESTINO, ORIGEM)
VALUES (:ITEM, :CONVERSAO, :TITULO, :NOVO, 'B')
)sql";

// The complementary ("C") or substitute ("S") title of a boleto: a new open
// title of the same company, client and species with the given number,
// account, collection species, bank, bank account and due date, worth the
// title's open ("VA") or updated ("VT") value, linked to it by a boleto
// conversion.
void GeraTituloComplementar(Connection& c, Args& a) {
  CheckArity(a, 9, 9, "GERA_TITULO_COMPLEMENTAR");
  const Variant titulo = a[0].Value;
  // Checked first because the later INSERT from SELECT would pass silently over a missing title,
  // while the conversion item, inserted from plain values, would still link two titles that are
  // not there.
  if (Rows(c, "SELECT 1 X FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
           {{"T", titulo}})
          .empty())
    AppError("Título a receber não encontrado!");
  const Variant valor = One(c, kSqlValorConversao, {{"TIPO", a[8].Value}, {"TITULO", titulo}});
  // The key is drawn before the insert because it is used twice: as the new title's key and as the
  // destination in the conversion item.
  const Variant novo(Sequence(c, "VORTA_FIN.SQ_TITULO_RECEBER"));
  Exec(c, kSqlInsereTituloConvertido,
       {{"NOVO", novo},
        {"NUMERO", a[1].Value},
        {"VENCIMENTO", a[6].Value},
        {"VALOR", valor},
        {"EMPENHO", a[2].Value},
        {"ESPECIE", a[3].Value},
        {"BANCO", a[4].Value},
        {"CONTA", a[5].Value},
        {"TITULO", titulo}});
  // The conversion's header goes in before its item, which carries the header's key.
  const Variant conversao(Sequence(c, "VORTA_FIN.SQ_CONVERSAO_TITULO_RECEBER"));
  Exec(c, kSqlInsereConversao, {{"CONVERSAO", conversao}, {"TITULO", titulo}});
  Exec(c, kSqlInsereItemConversao,
       {{"ITEM", Variant(Sequence(c, "VORTA_FIN.SQ_ITEM_CONVERSAO_RECEBER"))},
        {"CONVERSAO", conversao},
        {"TITULO", titulo},
        {"NOVO", novo}});
}

constexpr const char* kSqlTitulosConvertidos = R"sql(
SELECT SEQUENCIAL_TITULO_DESTINO DESTINO, SEQUENCIAL_CONVERSAO CONVERSAO
  FROM VORTA_FIN.ITEM_CONVERSAO_RECEBER
 WHERE SEQUENCIAL_TITULO_ORIGEM = :TITULO AND ORIGEM = 'B'
)sql";

// Undoes the boleto conversions of the title: the titles they generated
// and their links go.
void ExcluiTituloComplementar(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "EXCLUI_TITULO_COMPLEMENTAR");
  // Each row pairs a generated title with its conversion, and both keys are held in the row, so
  // they remain usable after the link they were read from is deleted. A title without boleto
  // conversions gives no rows and nothing is changed.
  for (const Record& r : Rows(c, kSqlTitulosConvertidos, {{"TITULO", a[0].Value}})) {
    // Deletes run from the dependent rows up: the item that names both the conversion and the
    // title, then the conversion, then the generated title. The source title is not touched.
    Exec(c, "DELETE FROM VORTA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO = :C",
         {{"C", r["CONVERSAO"]}});
    Exec(c, "DELETE FROM VORTA_FIN.CONVERSAO_TITULO_RECEBER WHERE SEQUENCIAL_CONVERSAO = :C",
         {{"C", r["CONVERSAO"]}});
    Exec(c, "DELETE FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T",
         {{"T", r["DESTINO"]}});
  }
}

// The credit-bureau boleto is printed on a receivable title made for the
// item: the client, branch, account and bank of the first title the item
// covers, with the item's own company, number, dates, value and collection
// species. The caller removes the title once the boleto is stored on the
// item; the title never stands on its own.
constexpr const char* kSqlItemPefin = R"sql(
SELECT P.ID_SERASA_PEFIN_ITEM, MIN(D.SEQUENCIAL_TITULO_RECEBER) TITULO
  FROM VORTA_FIN.SERASA_PEFIN_ITEM P, VORTA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D
 WHERE P.ID_SERASA_PEFIN_ITEM = :ITEM
   AND D.ID_SERASA_PEFIN_ITEM = P.ID_SERASA_PEFIN_ITEM
 GROUP BY P.ID_SERASA_PEFIN_ITEM
)sql";

// The item's company, number and collection species win, with the covered title's as fallback, and
// a missing issue date becomes today. Due date and value have no fallback and come from the item
// as they are. The instalment is fixed at 1, since the one new title stands for all the titles the
// item covers.
constexpr const char* kSqlInsereTituloPefin = R"sql(
INSERT INTO VORTA_FIN.TITULO_RECEBER
  (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE,
   SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, NUMERO_TITULO, PARCELA, DATA_EMISSAO,
   DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, SITUACAO, SITUACAO_APROVACAO,
   CODIGO_EMPENHO, ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE,
   BANCO_CORRESPONDENTE, SEQ_CONTA_CORRESPONDENTE, CODIGO_INDICE, CODIGO_REPRESENTANTE, ORIGEM,
   MANUAL, NUMERO_TITULO_BANCO, USUARIO_CRIACAO, DATA_CRIACAO)
SELECT :NOVO, NVL(P.CODIGO_EMPRESA, T.CODIGO_EMPRESA), T.CODIGO_EMPRESA_LOCAL, T.CODIGO_CLIENTE,
       T.SEQUENCIAL_ESPECIE_TITULO, T.CODIGO_ESPECIE, NVL(P.NUMERO_TITULO, T.NUMERO_TITULO), 1,
       NVL(P.DATA_EMISSAO, TRUNC(SYSDATE)), P.DATA_VENCIMENTO, P.DATA_VENCIMENTO, P.VALOR_BOLETO,
       'A', 'A', T.CODIGO_EMPENHO, NVL(P.ID_ESPECIE_COBRANCA, T.ID_ESPECIE_COBRANCA),
       T.CODIGO_BANCO, T.SEQUENCIAL_CONTA_CORRENTE, T.BANCO_CORRESPONDENTE,
       T.SEQ_CONTA_CORRESPONDENTE, T.CODIGO_INDICE, T.CODIGO_REPRESENTANTE, 'D', 1,
       NVL(P.NUMERO_TITULO_BANCO, '.'), USER, SYSDATE
  FROM VORTA_FIN.SERASA_PEFIN_ITEM P, VORTA_FIN.TITULO_RECEBER T
 WHERE P.ID_SERASA_PEFIN_ITEM = :ITEM
   AND T.SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

// The item holds one generated title at a time: a later call writes its new key over the earlier
// one.
constexpr const char* kSqlLigaTituloPefin = R"sql(
UPDATE VORTA_FIN.SERASA_PEFIN_ITEM SET SEQUENCIAL_TITULO_GERADO = :NOVO
 WHERE ID_SERASA_PEFIN_ITEM = :ITEM
)sql";

Variant GeraBoletoPefin(Connection& c, Args& a) {
  CheckArity(a, 1, 1, "GERA_BOLETO_PEFIN");
  // The GROUP BY makes an item without documents return no row, which the empty test below relies
  // on; a MIN without grouping would return one row holding null. For an item covering titles 410
  // and 395, title 395 supplies the client and account.
  const Records item = Rows(c, kSqlItemPefin, {{"ITEM", a[0].Value}});
  if (item.empty()) AppError("Item do PEFIN sem títulos para gerar o boleto!");
  const Variant novo(Sequence(c, "VORTA_FIN.SQ_TITULO_RECEBER"));
  Exec(c, kSqlInsereTituloPefin,
       {{"NOVO", novo}, {"ITEM", a[0].Value}, {"TITULO", item.front()["TITULO"]}});
  Exec(c, kSqlLigaTituloPefin, {{"NOVO", novo}, {"ITEM", a[0].Value}});
  // The caller needs this key both to print the boleto and to remove the title afterwards.
  return novo;
}

}  // namespace

// Binds each full database name to its function; Function entries also state a result type and
// Procedure entries return nothing. PARCELA and FORMATA_CODIGO_CEDENTE are declared as strings
// because their leading zeros are part of the result.
void RegisterBoletoPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE", ftString, FormataCodigoCedente),
          Function("VORTA_FIN.PARCELA", ftString, Parcela),
          Function("VORTA.RETIRA_ESPACOS", ftString, RetiraEspacos),
          Function("VORTA_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO", ftFloat,
                   PossuiRetiradaBanco),
          Procedure("VORTA_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR",
                    GeraTituloComplementar),
          Procedure("VORTA_FIN.PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR",
                    ExcluiTituloComplementar),
          Function("VORTA_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN", ftFloat, GeraBoletoPefin),
      });
}

}  // namespace vorta
