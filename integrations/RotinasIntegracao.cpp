/*
 * Shared ground of the integrations: guarded sending, SQL on a connection the caller names,
 * reading and masking JSON, and converting dates and numbers to and from the peers' text. Requests
 * pass ExigeSemTransacao before HttpSend. Answers pass TextoRecebido before CampoJson parses them
 * and BuscaCampoJson walks the tree. JSON is parsed without exceptions, so malformed text leads to
 * an empty result or, when masking, to a search over the plain text.
 */
#include "integrations/RotinasIntegracao.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>

#include "frame/RotinasNovaQuery.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

using Json = nlohmann::ordered_json;

// The rule of CampoJson on a parsed object.
std::string BuscaCampoJson(const Json& objeto, const std::string& nome) {
  if (!objeto.is_object()) return {};
  for (auto it = objeto.begin(); it != objeto.end(); ++it) {
    // An empty result means "go on" to the caller's loop: in {"a":{"codigo":""},"codigo":7} the
    // inner match ends only the inner object, and the outer loop then finds "7".
    std::string achado;
    const Json& valor = it.value();
    if (valor.is_object()) {
      achado = BuscaCampoJson(valor, nome);
    } else if (valor.is_array()) {
      // Elements after the first are not looked at, and a first element that is not an object
      // gives nothing.
      if (!valor.empty()) achado = BuscaCampoJson(valor.front(), nome);
    } else if (SameText(Trim(it.key()), nome)) {
      // Strings come back without their quotes; dump would keep them.
      return valor.is_string() ? valor.get<std::string>() : valor.is_null() ? "" : valor.dump();
    }
    if (!achado.empty()) return achado;
  }
  return {};
}

// Works in place and goes down through objects and all elements of arrays, unlike the search
// above.
void Mascara(Json& valor, const std::vector<std::string>& membros) {
  if (valor.is_object()) {
    for (auto it = valor.begin(); it != valor.end(); ++it) {
      bool nomeado = false;
      for (const std::string& m : membros) nomeado = nomeado || SameText(it.key(), m);
      if (nomeado && !it.value().is_object() && !it.value().is_array())
        it.value() = "***";
      else
        Mascara(it.value(), membros);
    }
  } else if (valor.is_array()) {
    for (Json& item : valor) Mascara(item, membros);
  }
}

std::string Dois(int n) { return FormatFloat("00", n); }

std::string TextoData(TDateTime valor) {
  const DateParts p = DecodeDateTime(valor);
  return FormatFloat("0000", p.Year) + "-" + Dois(p.Month) + "-" + Dois(p.Day) + "T" +
         Dois(p.Hour) + ":" + Dois(p.Minute) + ":" + Dois(p.Second) + "." +
         FormatFloat("000", p.MilliSecond);
}

}  // namespace

Owned<TQuery> AbreQueryNaConexao(TDatabase& Conexao, const char* SQL,
                                 const std::vector<std::pair<std::string, Variant>>& Valores) {
  Owned<TQuery> q = NovaQuery(SQL);
  // The connection is set before Open, so the statement runs on Conexao.
  q->SetDatabase(&Conexao);
  for (const auto& [nome, valor] : Valores) q->ParamByName(nome).SetValue(valor);
  q->Open();
  return q;
}

void ExecutaSQLNaConexao(TDatabase& Conexao, const char* SQL,
                         const std::vector<std::pair<std::string, Variant>>& Valores) {
  Owned<TQuery> q = NovaQuery(SQL);
  q->SetDatabase(&Conexao);
  for (const auto& [nome, valor] : Valores) q->ParamByName(nome).SetValue(valor);
  q->ExecSQL();
}

void ExigeSemTransacao() {
  TDatabase* sessao = Session().FindDatabase("Data_Base");
  // When no database of that name is found there is no transaction to protect, and the request
  // goes ahead.
  if (sessao && sessao->InTransaction())
    throw Exception(
        "A comunicação com o serviço externo não pode ser feita com uma transação aberta no banco de dados.");
}

HttpResponse EnviaRequisicao(const HttpRequest& Pedido) {
  ExigeSemTransacao();
  return HttpSend(Pedido);
}

std::string TextoRecebido(const std::string& Corpo) { return TextFileToUtf8(Corpo); }

std::string CampoJson(const std::string& Json, const std::string& Nome) {
  const auto objeto = Json::parse(TextoRecebido(Json), nullptr, false);
  if (objeto.is_discarded()) return {};
  return BuscaCampoJson(objeto, Trim(Nome));
}

std::string DataIsoUtc(TDateTime Local) { return TextoData(LocalToUtc(Local)) + "Z"; }

std::string DataIsoComFuso(TDateTime Local) {
  const int minutos = LocalUtcOffsetMinutes(Local);
  if (minutos == 0) return TextoData(Local) + "Z";
  // The sign is written apart, so hours and minutes are split from the absolute value: -180 gives
  // "-03:00" and 330 gives "+05:30".
  const int absoluto = std::abs(minutos);
  return TextoData(Local) + (minutos < 0 ? "-" : "+") + Dois(absoluto / 60) + ":" +
         Dois(absoluto % 60);
}

// Local is written only on success; on false the caller's value is unchanged. Groups 1 to 3 hold
// the date, 4 to 7 the time and its fraction, 8 the zone. Parts left out count as zero.
bool LeDataIso(const std::string& Texto, TDateTime& Local, bool ComoUtc) {
  static const std::regex formato(
      R"((\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d+))?)?)?\s*(Z|[+-]\d{2}:?\d{2})?)");
  std::smatch m;
  const std::string texto = Trim(Texto);
  if (!std::regex_match(texto, m, formato)) return false;
  auto inteiro = [&](int i) { return m[i].matched ? std::stoi(m[i].str()) : 0; };
  const int ano = inteiro(1), mes = inteiro(2), dia = inteiro(3);
  if (!IsValidDate(ano, mes, dia) || inteiro(4) > 23 || inteiro(5) > 59 || inteiro(6) > 59)
    return false;
  // The fraction is padded and cut to three digits, not rounded: "5" gives 500 and "123456" gives
  // 123.
  const int milesimos = m[7].matched ? std::stoi((m[7].str() + "00").substr(0, 3)) : 0;
  TDateTime valor = EncodeDateTime(ano, mes, dia, inteiro(4), inteiro(5), inteiro(6), milesimos);
  if (m[8].matched) {
    const std::string zona = m[8].str();
    int minutos = 0;
    if (zona != "Z") {
      const std::string digitos = StringReplace(zona.substr(1), ":", "", true, false);
      minutos = std::stoi(digitos.substr(0, 2)) * 60 + std::stoi(digitos.substr(2, 2));
      if (zona[0] == '-') minutos = -minutos;
    }
    // The offset is subtracted to reach UTC, as a fraction of a day of 1440 minutes: 10:00 with
    // "-03:00" has minutos -180, so 0.125 is added and 13:00 UTC goes to UtcToLocal.
    Local = UtcToLocal(TDateTime(valor.Value - minutos / 1440.0));
  } else {
    Local = ComoUtc ? UtcToLocal(valor) : valor;
  }
  return true;
}

std::string NumeroComPonto(double Valor) {
  // Infinities and NaN have no decimal text, so they become "0".
  if (!std::isfinite(Valor)) return "0";
  // Negative zero also equals 0 and would otherwise be written "-0".
  if (Valor == 0) return "0";
  // Fixed notation of a double can pass 300 characters, for very large and very small values
  // alike; 400 holds the longest.
  char texto[400];
  auto r = std::to_chars(texto, texto + sizeof texto, Valor, std::chars_format::fixed);
  return std::string(texto, r.ptr);
}

std::string MascaraMembros(const std::string& Texto, const std::vector<std::string>& Membros) {
  Json valor = Json::parse(Texto, nullptr, false);
  if (!valor.is_discarded()) {
    Mascara(valor, Membros);
    // The text is written anew in compact form: members keep their order, but the original spacing
    // is lost.
    return valor.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  std::string resultado = Texto;
  for (const std::string& m : Membros) {
    // The two groups keep the name and both quotes, so "token": "abc" becomes "token": "***".
    const std::regex par("(\"" + m + "\"\\s*:\\s*\")[^\"]*(\")", std::regex::icase);
    resultado = std::regex_replace(resultado, par, "$1***$2");
  }
  return resultado;
}

}  // namespace vorta
