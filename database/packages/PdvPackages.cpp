/*
 * Formats values for the coupon documents: amounts, dates with a zone, digits, status texts and a
 * payment indicator. Most bodies work on their arguments alone; FormatDate also reads the
 * session's company and its state's time zone, and FormaPagamento counts the coupon's receipts.
 * All are registered as functions for use within SQL, and none changes data.
 */
#include "database/packages/PdvPackages.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "database/packages/FramePackages.h"
#include "database/packages/PackageHelpers.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The time zone of the session's company: its state's.
constexpr const char* kSqlFusoHorario = R"sql(
SELECT U.FUSO_HORARIO FROM VORTA_FIS.EMPRESA E, VORTA_MAT.ESTADO U
 WHERE E.CODIGO_EMPRESA = :EMPRESA AND U.UF = E.UF
)sql";

// COUNT returns a row even for a coupon without receipts, so FormaPagamento gets 0 there, not
// Null.
constexpr const char* kSqlRecebimentos = R"sql(
SELECT COUNT(1) QTDE FROM VORTA_PDV.CUPOM_RECEBIMENTO WHERE ID_CUPOM = :CUPOM
)sql";

// A null number of decimals means 2.
Variant FormatValor(Connection&, Args& args) {
  CheckArity(args, 2, 2, "FORMAT_VALOR_NFCE");
  if (args[0].Value.IsNull()) return Variant();
  const int casas = args[1].Value.IsNull() ? 2 : static_cast<int>(args[1].Value.AsFloat());
  char b[64];
  // Rounds as the database does: a half goes away from zero, not to even.
  const double escala = std::pow(10.0, casas);
  // Rounding comes before printing because snprintf may round an exact half to even: 0.125 with
  // two decimals becomes 12.5, then 13, and prints "0.13" rather than "0.12".
  const double arredondado = std::round(args[0].Value.AsFloat() * escala) / escala;
  std::snprintf(b, sizeof b, "%.*f", casas, arredondado);
  return Variant(std::string(b));
}

// The date and time in the session's time zone, Brasília's when the
// company's state has none.
Variant FormatDate(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "FORMAT_DATE_NFCE");
  if (args[0].Value.IsNull()) return Variant();
  const Variant empresa = c.SessionValue(kSessionEmpresa);
  // Without a session company the query is skipped and the default zone applies.
  const Variant fuso =
      empresa.IsNull() ? Variant() : One(c, kSqlFusoHorario, {{"EMPRESA", empresa}});
  const std::string zona = fuso.IsNull() || Trim(fuso.AsString()).empty() ? std::string("-03:00")
                                                                          : Trim(fuso.AsString());
  // In this format nn stands for minutes, and the quoted T is literal. The zone is only appended;
  // the time itself is not shifted.
  return Variant(FormatDateTime("yyyy-mm-dd'T'hh:nn:ss", args[0].Value.AsDateTime().Value) + zona);
}

// Blank text is caught before parsing, so it gives Null instead of reaching StrToDateTime.
Variant FormatDatePdv(Connection&, Args& args) {
  CheckArity(args, 1, 1, "FORMAT_DATE_PDV");
  if (args[0].Value.IsNull() || Trim(args[0].Value.AsString()).empty()) return Variant();
  return Variant(StrToDateTime(args[0].Value.AsString()));
}

// "12.345-6" gives "123456"; a text without digits gives Null, not an empty text.
Variant SoNumero(Connection&, Args& args) {
  CheckArity(args, 1, 1, "SO_NUMERO");
  if (args[0].Value.IsNull()) return Variant();
  std::string d;
  for (char c : args[0].Value.AsString())
    if (c >= '0' && c <= '9') d += c;
  return d.empty() ? Variant() : Variant(d);
}

// The lookup is case-sensitive: "A" gives "Autorizada", while "a" matches nothing and comes back
// unchanged.
Variant DescricaoSituacaoPdvPackages(Connection&, Args& args) {
  CheckArity(args, 1, 1, "DESCRICAO_SITUACAO");
  static const std::map<std::string, const char*> textos = {
      {"D", "Digitação"}, {"P", "Processamento"},   {"A", "Autorizada"}, {"C", "Cancelada"},
      {"G", "Denegada"},  {"B", "Não Transmitido"}, {"I", "Ignorado"}};
  if (args[0].Value.IsNull()) return Variant();
  auto it = textos.find(args[0].Value.AsString());
  return it == textos.end() ? args[0].Value : Variant(it->second);
}

// Gives "1" from two receipts up, and "0" for one or none.
Variant FormaPagamento(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "RETORNA_FORMA_PGTO_NFCE");
  return Variant(One(c, kSqlRecebimentos, {{"CUPOM", args[0].Value}}).AsFloat() > 1 ? "1" : "0");
}

}  // namespace

// The type given with each function is its result type in SQL, so it must agree with what the body
// returns: FormatDatePdv yields a date, the others text.
void RegisterPdvPackages(PackageRegistry& registry) {
  RegisterStandIns(
      registry,
      {
          Function("VORTA_PDV.FORMAT_VALOR_NFCE", ftString, FormatValor),
          Function("VORTA_PDV.FORMAT_DATE_NFCE", ftString, FormatDate),
          Function("VORTA_PDV.FORMAT_DATE_PDV", ftDateTime, FormatDatePdv),
          Function("VORTA_PDV.SO_NUMERO", ftString, SoNumero),
          Function("VORTA_PDV.DESCRICAO_SITUACAO", ftString, DescricaoSituacaoPdvPackages),
          Function("VORTA_PDV.RETORNA_FORMA_PGTO_NFCE", ftString, FormaPagamento),
      });
}

}  // namespace vorta
