/*
 * Answers the lookups and text formatting that the NF-e text queries need: access keys, state
 * codes, registrations, operation names and tax totals. A function checks its argument count,
 * reads what it needs with one query, or formats its argument without touching the database, and
 * returns null or an empty total when there is nothing to tell. The small text helpers turn nulls
 * into empty strings and values into digits, so the key and the formatted numbers are built from
 * plain text of known width.
 */
#include "database/packages/NFeTextoPackages.h"

#include <cmath>
#include <string>

#include "database/packages/PackageHelpers.h"
#include "platform/core/DateTime.h"

namespace vorta {

namespace {

// The outer joins keep the note's row even when it has no electronic document, company or state,
// so those columns may come back null. Both key statements must return the same column aliases,
// since ChaveAcessoNFe reads either one with the same code.
constexpr const char* kSqlChaveSaida = R"sql(
SELECT NF.CHAVE_ACESSO, UF.CODIGO_IBGE, VORTA.SO_NUMERO(E.CGC) CNPJ, NS.DATA_EMISSAO,
       NS.SERIE, NS.NOTA_SAIDA NUMERO, NS.SEQUENCIAL_NOTA_SAIDA CHAVE
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF, VORTA_FIS.EMPRESA E,
       VORTA_MAT.ESTADO UF
 WHERE NF.ID_NOTA_FISCAL (+) = NS.ID_NOTA_FISCAL
   AND E.CODIGO_EMPRESA (+) = NS.CODIGO_EMPRESA
   AND UF.UF (+) = E.UF
   AND NS.SEQUENCIAL_NOTA_SAIDA = :NOTA
)sql";

constexpr const char* kSqlChaveEntrada = R"sql(
SELECT NF.CHAVE_ACESSO, UF.CODIGO_IBGE, VORTA.SO_NUMERO(E.CGC) CNPJ, NE.DATA_EMISSAO,
       NE.SERIE, NE.NOTA_ENTRADA NUMERO, NE.SEQUENCIAL_NOTA_ENTRADA CHAVE
  FROM VORTA_MAT.NOTA_ENTRADA NE, VORTA_NFE.NOTA_FISCAL NF, VORTA_FIS.EMPRESA E,
       VORTA_MAT.ESTADO UF
 WHERE NF.ID_NOTA_FISCAL (+) = NE.ID_NOTA_FISCAL
   AND E.CODIGO_EMPRESA (+) = NE.CODIGO_EMPRESA
   AND UF.UF (+) = E.UF
   AND NE.SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

constexpr const char* kSqlCodigoUF = R"sql(
SELECT CODIGO_IBGE FROM VORTA_MAT.ESTADO WHERE UF = :UF
)sql";

// The outer join to the items yields one row for a note without items, and NVL then falls back to
// the note's own operation code, as it does for an item that has none.
constexpr const char* kSqlCfopsSaida = R"sql(
SELECT DISTINCT NVL(I.CODIGO_NATUREZA_OPERACAO, NS.CODIGO_NATUREZA_OPERACAO) CODIGO,
       NVL(NO.NOME, NO.DESCRICAO) NOME
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_MAT.NATUREZA_OPERACAO NO
 WHERE I.SEQUENCIAL_NOTA_SAIDA (+) = NS.SEQUENCIAL_NOTA_SAIDA
   AND NO.CODIGO_NATUREZA_OPERACAO (+) = NVL(I.CODIGO_NATUREZA_OPERACAO,
                                             NS.CODIGO_NATUREZA_OPERACAO)
   AND NS.SEQUENCIAL_NOTA_SAIDA = :NOTA
 ORDER BY 1
)sql";

constexpr const char* kSqlCfopsEntrada = R"sql(
SELECT DISTINCT I.CODIGO_NATUREZA_OPERACAO CODIGO, NVL(NO.NOME, NO.DESCRICAO) NOME
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NATUREZA_OPERACAO NO
 WHERE NO.CODIGO_NATUREZA_OPERACAO (+) = I.CODIGO_NATUREZA_OPERACAO
   AND I.SEQUENCIAL_NOTA_ENTRADA = :NOTA
 ORDER BY 1
)sql";

// MAX without grouping returns one row even for a note without tax lines; its null is what makes
// NATUREZA_DEVOLUCAO return null.
constexpr const char* kSqlOperacaoEntrada = R"sql(
SELECT MAX(CODIGO_NATUREZA_OPERACAO) CODIGO
  FROM VORTA_MAT.TRIBUTACAO_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
)sql";

// A column name cannot be bound, so the letter in :COLUNA picks the summed column through the
// CASE: 'B' the base, any other letter the tax value.
constexpr const char* kSqlTotalImposto = R"sql(
SELECT NVL(SUM(CASE WHEN :COLUNA = 'B' THEN BASE_CALCULO ELSE VALOR_IMPOSTO END), 0) TOTAL
  FROM VORTA_FIS.TRIBUTACAO_SAIDA
 WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA
   AND TIPO_IMPOSTO = :TIPO
)sql";

std::string TextoTextoPackages(const Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

// Goes through a rounded whole number so that no decimal part reaches a digit field: 35.0 becomes
// "35".
std::string Inteiro(const Variant& v) {
  return v.IsNull() ? std::string() : std::to_string(std::llround(v.AsFloat()));
}

std::string DigitosTextoPackages(const std::string& s) {
  std::string d;
  for (char c : s)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

// Left zeros up to the width; a longer value keeps its last digits, as a
// key field of fixed width must.
std::string Zeros(const std::string& s, size_t largura) {
  // With a width of 9, "1234567890" becomes "234567890"; with a width of 3, "7" becomes "007".
  if (s.size() >= largura) return s.substr(s.size() - largura);
  return std::string(largura - s.size(), '0') + s;
}

// Weights 2..9 from the right; remainders 0 and 1 give 0.
std::string DigitoModulo11(const std::string& chave) {
  // For "123" the sum is 3*2 + 2*3 + 1*4 = 16, the remainder by 11 is 5 and the digit is 6. The
  // text must hold digits only, as each character is turned into its value by subtracting '0'.
  int soma = 0, peso = 2;
  for (auto it = chave.rbegin(); it != chave.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit.
  return std::to_string(resto < 2 ? 0 : 11 - resto);
}

Variant ChaveAcessoNFe(Connection& c, Args& args) {
  CheckArity(args, 2, 2, "CHAVE_ACESSO_NFE");
  // Any type other than 'S', null included, is looked up among the incoming notes.
  const std::string tipo = TextoTextoPackages(args[1].Value);
  Records rows =
      Rows(c, tipo == "S" ? kSqlChaveSaida : kSqlChaveEntrada, {{"NOTA", args[0].Value}});
  if (rows.empty()) return Variant();
  Record r = rows.front();
  // A key already stored with the electronic document wins; one is composed only when that column
  // is empty.
  if (!TextoTextoPackages(r["CHAVE_ACESSO"]).empty()) return r["CHAVE_ACESSO"];
  // Without an issue date or a number no key can be composed, so the result is null rather than a
  // key with invented parts.
  if (r["DATA_EMISSAO"].IsNull() || r["NUMERO"].IsNull()) return Variant();
  DateParts data = DecodeDateTime(TDateTime(r["DATA_EMISSAO"].AsFloat()));
  // The widths 2+2+2+14+2+3+9+1+8 make 43 digits, and the check digit brings them to 44. Each part
  // goes through Zeros because a shorter or longer one would shift all that follow.
  const std::string chave =
      Zeros(Inteiro(r["CODIGO_IBGE"]), 2) + Zeros(std::to_string(data.Year % 100), 2) +
      Zeros(std::to_string(data.Month), 2) + Zeros(TextoTextoPackages(r["CNPJ"]), 14) + "55" +
      Zeros(DigitosTextoPackages(TextoTextoPackages(r["SERIE"])), 3) +
      Zeros(Inteiro(r["NUMERO"]), 9) + "1" + Zeros(Inteiro(r["CHAVE"]), 8);
  return Variant(chave + DigitoModulo11(chave));
}

Variant CodigoUFIBGE(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CODIGO_UF_IBGE");
  return One(c, kSqlCodigoUF, {{"UF", args[0].Value}});
}

Variant CompletarIE(Connection&, Args& args) {
  CheckArity(args, 1, 3, "COMPLETAR_IE");
  std::string ie = TextoTextoPackages(args[0].Value);
  // Looked for before the digits are taken, which would leave the word empty and turn it into
  // null. Text around the word is dropped. The state and person type are accepted but not read.
  if (ie.find("ISENTO") != std::string::npos) return Variant(std::string("ISENTO"));
  ie = DigitosTextoPackages(ie);
  return ie.empty() ? Variant() : Variant(ie);
}

// A CNPJ or CPF in its printed form; any other text as it stands.
Variant FormataCnpj(Connection&, Args& args) {
  CheckArity(args, 1, 1, "FORMATA_CNPJ");
  if (args[0].Value.IsNull()) return Variant();
  const std::string texto = TextoTextoPackages(args[0].Value);
  const std::string d = DigitosTextoPackages(texto);
  if (d.size() == 14)
    return Variant(d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" +
                   d.substr(8, 4) + "-" + d.substr(12, 2));
  if (d.size() == 11)
    return Variant(d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" +
                   d.substr(9, 2));
  return Variant(texto);
}

Variant ConcatenaNomes(Connection& c, const char* sql, const Variant& nota) {
  std::string nomes;
  for (Record r : Rows(c, sql, {{"NOTA", nota}})) {
    const std::string nome = TextoTextoPackages(r["NOME"]);
    // The slashes around both texts make the search compare whole names: "VENDA" is not mistaken
    // for a part of "VENDA INTERNA". Different codes can share a name, which is then kept once, at
    // its first place in code order.
    if (nome.empty() || ("/" + nomes + "/").find("/" + nome + "/") != std::string::npos) continue;
    nomes += (nomes.empty() ? "" : "/") + nome;
  }
  return nomes.empty() ? Variant() : Variant(nomes);
}

Variant ConcatenaCfopSaida(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CONCATENA_CFOP_SAIDA");
  return ConcatenaNomes(c, kSqlCfopsSaida, args[0].Value);
}

Variant ConcatenaCfopEntrada(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "CONCATENA_CFOP_ENTRADA");
  return ConcatenaNomes(c, kSqlCfopsEntrada, args[0].Value);
}

// The operation that gives the note's goods back: its highest entry
// operation with the entry digit (1, 2, 3) turned into the matching exit
// digit (5, 6, 7).
Variant NaturezaDevolucao(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "NATUREZA_DEVOLUCAO");
  const Variant codigo = One(c, kSqlOperacaoEntrada, {{"NOTA", args[0].Value}});
  std::string d = DigitosTextoPackages(Inteiro(codigo));
  if (d.empty()) return Variant();
  // Adding 4 maps 1, 2, 3 to 5, 6, 7: 1201 becomes 5201. A code that starts with another digit
  // passes unchanged.
  if (d[0] >= '1' && d[0] <= '3') d[0] = static_cast<char>(d[0] + 4);
  return Variant(d);
}

// The tax type and the column are template arguments, so each registered total is a function of
// its own with the signature the registry takes, all sharing this body.
template <int Tipo, char Coluna>
Variant TotalImposto(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "TOTAL_IMPOSTO");
  return One(c, kSqlTotalImposto,
             {{"COLUNA", Variant(std::string(1, Coluna))},
              {"TIPO", Variant(Tipo)},
              {"NOTA", args[0].Value}});
}

}  // namespace

void RegisterNFeTextoPackages(PackageRegistry& registry) {
  RegisterStandIns(registry,
                   {
                       Function("VORTA_MAT.CHAVE_ACESSO_NFE", ftString, ChaveAcessoNFe),
                       Function("VORTA.CODIGO_UF_IBGE", ftFloat, CodigoUFIBGE),
                       Function("VORTA.COMPLETAR_IE", ftString, CompletarIE),
                       Function("VORTA.FORMATA_CNPJ", ftString, FormataCnpj),
                       Function("VORTA_VEN.CONCATENA_CFOP_SAIDA", ftString, ConcatenaCfopSaida),
                       Function("VORTA_MAT.CONCATENA_CFOP_ENTRADA", ftString, ConcatenaCfopEntrada),
                       Function("VORTA_MAT.NATUREZA_DEVOLUCAO", ftString, NaturezaDevolucao),
                       Function("VORTA_FIS.BASE_ICMS", ftFloat, TotalImposto<1, 'B'>),
                       Function("VORTA_FIS.VALOR_ICMS", ftFloat, TotalImposto<1, 'V'>),
                       Function("VORTA_FIS.BASE_ICMS_SUBSTITUICAO", ftFloat, TotalImposto<2, 'B'>),
                       Function("VORTA_FIS.VALOR_ICMS_SUBSTITUICAO", ftFloat, TotalImposto<2, 'V'>),
                   });
}

}  // namespace vorta
