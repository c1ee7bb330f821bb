/*
 * Edits SQL as plain text before a query runs it: numbers and names are made fit to concatenate,
 * words are replaced, marked blocks are toggled, and a tag or WHERE marker is added. The functions
 * keep no state between calls. Those that take a TQuery copy its SQL out, change the copy and
 * write it back, and AtivaCriterio leaves the rewriting itself to AtivaCriterioTexto.
 */
#include "frame/RotinasTextoSQL.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

std::string NumeroSQL(double Valor) {
  // The 1e15 bound keeps the cast within int64_t and matches the 15 digits below: 1200000 gives
  // "1200000", while 2.5 goes on to snprintf and gives "2.5".
  if (std::isfinite(Valor) && Valor == std::floor(Valor) && std::fabs(Valor) < 1e15)
    return IntToStr(static_cast<int64_t>(Valor));
  char texto[40];
  std::snprintf(texto, sizeof texto, "%.15g", Valor);
  return texto;
}

// A name, or up to three joined by dots (schema.table.column), each a
// letter or underscore then letters, digits, _, $ or #. Checked by hand:
// every configuration and field look-up passes here.
bool IdentificadorValido(const std::string& Nome) {
  auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  auto segue = [&](char c) { return letra(c) || (c >= '0' && c <= '9') || c == '$' || c == '#'; };
  int partes = 0;
  // The loop runs up to i == size so that an empty name or a trailing dot fails. For "A.B1", A is
  // part 1, the dot moves on to B as part 2, 1 continues it, and the end returns true; "A."
  // reaches the end expecting a letter and returns false.
  for (size_t i = 0; i <= Nome.size(); ++i) {
    if (i == Nome.size() || !letra(Nome[i]) || ++partes > 3) return false;
    while (i + 1 < Nome.size() && segue(Nome[i + 1])) ++i;
    if (i + 1 == Nome.size()) return true;
    if (Nome[++i] != '.') return false;
  }
  return false;
}

void ExigeIdentificador(const std::string& Nome) {
  if (!IdentificadorValido(Nome)) throw Exception("Nome inválido para o SQL: \"" + Nome + "\"");
}

void SubstituiNoSQL(TQuery* Query, const std::string& Antigo, const std::string& Novo) {
  // An empty Antigo would match at every position and the inner loop would never end.
  if (Antigo.empty()) return;
  std::vector<std::string> linhas = Query->SQL.Lines();
  for (auto& linha : linhas) {
    std::string::size_type pos = 0;
    while ((pos = linha.find(Antigo, pos)) != std::string::npos) {
      linha.replace(pos, Antigo.size(), Novo);
      // Continues after the inserted text, so replacing "A" with "AA" does not find its own result
      // again.
      pos += Novo.size();
    }
  }
  Query->SQL.Assign(linhas);
}

namespace {

// `de` must not be empty, or the loop would not end; the callers below pass colons.
std::string TrocaTodos(std::string texto, const std::string& de, const std::string& para) {
  std::string::size_type pos = 0;
  while ((pos = texto.find(de, pos)) != std::string::npos) {
    texto.replace(pos, de.size(), para);
    pos += para.size();
  }
  return texto;
}

}  // namespace

std::string AtivaCriterioTexto(const std::string& SQL, const std::vector<std::string>& Nomes,
                               bool Ativa) {
  std::string texto = SQL;
  for (const auto& nome : Nomes) {
    const std::string abreAtivo = "/*" + nome + "(I)*/", fechaAtivo = "/*" + nome + "(F)*/";
    const std::string abreInativo = "/*" + nome + "(R)", fechaInativo = nome + "(R)*/";
    // The form to change, and the form it becomes.
    const std::string& abre = Ativa ? abreInativo : abreAtivo;
    const std::string& fecha = Ativa ? fechaInativo : fechaAtivo;
    const std::string& novoAbre = Ativa ? abreAtivo : abreInativo;
    const std::string& novoFecha = Ativa ? fechaAtivo : fechaInativo;
    for (;;) {
      auto inicio = texto.find(abre);
      if (inicio == std::string::npos) break;
      auto fim = texto.find(fecha, inicio + abre.size());
      if (fim == std::string::npos) break;  // an unclosed block is left as written
      fim += fecha.size();
      std::string corpo =
          texto.substr(inicio + abre.size(), fim - fecha.size() - inicio - abre.size());
      corpo = Ativa ? TrocaTodos(corpo, "::", ":") : TrocaTodos(corpo, ":", "::");
      texto = texto.substr(0, inicio) + novoAbre + corpo + novoFecha + texto.substr(fim);
    }
  }
  return texto;
}

void AtivaCriterio(TQuery* Query, const std::vector<std::string>& Nomes, bool Ativa) {
  std::string novo = AtivaCriterioTexto(Query->SQL.Text(), Nomes, Ativa);
  // A query whose blocks already stand as asked is not written to.
  if (novo != Query->SQL.Text()) Query->SQL.SetText(novo);
}

std::vector<std::string> CriteriosDosEstados(const std::string& Estados) {
  if (Estados == "SNN") return {"CRITERIO-A", "CRITERIO-B"};
  if (Estados == "SSN") return {"CRITERIO-F"};
  if (Estados == "SNS") return {"CRITERIO-A"};
  if (Estados == "NSN") return {"CRITERIO-D"};
  if (Estados == "NSS") return {"CRITERIO-C"};
  if (Estados == "NNS") return {"CRITERIO-A", "CRITERIO-C"};
  return {};
}

std::string ComEtiqueta(const std::string& SQL, const std::string& Etiqueta) {
  if (Etiqueta.empty()) return SQL;
  // Leading blanks stay in front: "  SELECT 1" has i = 2 and fim = 8, so the tag lands between
  // SELECT and 1. A text of blanks alone comes back unchanged.
  const size_t i = SQL.find_first_not_of(" \t\r\n");
  if (i == std::string::npos) return SQL;
  size_t fim = SQL.find_first_of(" \t\r\n", i);
  if (fim == std::string::npos) fim = SQL.size();
  return SQL.substr(0, fim) + " " + Etiqueta + SQL.substr(fim);
}

int LinhaDaMarca(const std::vector<std::string>& Linhas, const char* Marca) {
  for (int i = static_cast<int>(Linhas.size()) - 1; i > 0; --i)
    if (Linhas[i].find(Marca) != std::string::npos) return i;
  return -1;
}

// Two lines become five with the marker at index 4, where a second call finds it and returns
// without wrapping again.
void MarcaWhere(std::vector<std::string>& Linhas) {
  if (LinhaDaMarca(Linhas, kMarcaWhere) > 0) return;
  Linhas.insert(Linhas.begin(), "SELECT * FROM (");
  Linhas.push_back(") X");
  Linhas.push_back(kMarcaWhere);
}

}  // namespace vorta
