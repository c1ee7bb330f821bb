#pragma once
// Writing an SQL text the program builds: names checked before they go in,
// numbers in the SQL's own notation, replaced words and named criteria
// blocks switched on or off.
#include <string>
#include <vector>

namespace vorta {

class TQuery;

// Table, column and sequence names concatenated into a statement must be
// plain names, optionally owner-qualified ("VORTA_VEN.ROMANEIO.SITUACAO" at
// most): the one check every routine that writes a name into SQL makes.
bool IdentificadorValido(const std::string& Nome);
// Raises "Nome inválido para o SQL: "<Nome>"" unless IdentificadorValido.
void ExigeIdentificador(const std::string& Nome);

// A number written into a statement the program builds (a process or a code
// read from the database, never a typed value), in the SQL's own notation:
// whole numbers without decimals, others with up to 15 significant digits.
std::string NumeroSQL(double Valor);

// The statement with a program's tag comment ("/*PRG#n*/") after its first
// keyword, which the database's statement log groups by; unchanged without
// one.
std::string ComEtiqueta(const std::string& SQL, const std::string& Etiqueta);

// Replaces every occurrence (case-sensitive) of Antigo in each line of the SQL.
void SubstituiNoSQL(TQuery* Query, const std::string& Antigo, const std::string& Novo);
// Switches named optional blocks of the query's SQL on or off. An active
// block is /*NAME(I)*/ ... /*NAME(F)*/ with :params; an inactive one is
// /*NAME(R) ... NAME(R)*/ (a comment) with ::params.
void AtivaCriterio(TQuery* Query, const std::vector<std::string>& Nomes, bool Ativa);
// The title lists' state blocks for the open, settled and overdue flags
// ('S' or 'N' each, "SNN" ...): A open, B not yet due, C overdue, D settled,
// F not yet due or settled; none for all three or none of them.
std::vector<std::string> CriteriosDosEstados(const std::string& Estados);
// The same on a text.
std::string AtivaCriterioTexto(const std::string& SQL, const std::vector<std::string>& Nomes,
                               bool Ativa);

// The markers at which the filter and a title click rewrite a list's
// statement: the criteria follow the WHERE marker, the ordering the ORDER BY
// marker.
inline constexpr const char* kMarcaWhere = "/* Clausula WHERE */";
inline constexpr const char* kMarcaOrderBy = "/* Clausula ORDER BY */";
// The last line after the first that holds the marker; -1 when none does.
int LinhaDaMarca(const std::vector<std::string>& Linhas, const char* Marca);
// A statement that has no WHERE marker yet is wrapped once as a sub-select
// ("SELECT * FROM (" ... ") X") and given the marker: the criteria and the
// ordering then stand after it whatever the statement ends with (a WHERE or
// an ORDER BY of its own), and name the columns as the list shows them.
void MarcaWhere(std::vector<std::string>& Linhas);

}  // namespace vorta
