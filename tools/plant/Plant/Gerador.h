#pragma once
// What the plant file's build shares between its parts: the history's
// generator and the two SQLite chores both sides need.
#include <sqlite3.h>

#include <ostream>
#include <string>

#include "tools/plant/Plant.h"

namespace vorta {

// Writes the years of history into the demo database `db` (in its open
// transaction).
void GeraHistoria(sqlite3* db, const PlantOptions& options, double today, std::ostream* progress);

namespace planta {
[[noreturn]] void Fail(sqlite3* db, const std::string& what);
void Exec(sqlite3* db, const std::string& sql);
}  // namespace planta

}  // namespace vorta
