#pragma once
// What the plant file's build shares between its parts: the history's
// generator and the SQLite chores they need.
#include <sqlite3.h>

#include <ostream>
#include <string>

#include "tools/plant/Plant.h"

namespace vorta {

// Writes the years of history into the demo database `db` (in its open
// transaction).
void GeraHistoria(sqlite3* db, const PlantOptions& options, double today, std::ostream* progress);

// The last keys the demo left before the history was written.
struct InicioDaHistoria {
  long long OrdemGado = 0, TituloPagar = 0, TituloReceber = 0, NotaSaida = 0, Cliente = 0;
};

// Writes what the history's settlements, titles and branch sales leave
// behind (after the history's indexes are built: it reads the history
// through them): `dias` days up to `today`.
void GeraLiquidacoes(sqlite3* db, const InicioDaHistoria& inicio, double today, double dias);

namespace planta {
[[noreturn]] void Fail(sqlite3* db, const std::string& what);
void Exec(sqlite3* db, const std::string& sql);
// The highest value of a table's column (0 when it has no rows).
long long Max(sqlite3* db, const std::string& table, const std::string& column);
}  // namespace planta

}  // namespace vorta
