#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include "database/demo/Demo.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "tools/plant/Plant.h"
#include "tools/plant/Plant/Gerador.h"

namespace vorta {

using planta::Exec;
using planta::Fail;

namespace {

// A new folder beside the target, where the file is built.
std::filesystem::path NewFolderBeside(const std::filesystem::path& target) {
  std::filesystem::path dir = target.parent_path().empty() ? "." : target.parent_path();
  std::string pattern = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  if (!mkdtemp(pattern.data()))
    throw Exception("Não foi possível criar a pasta de trabalho em " + dir.string() + ": " +
                    std::strerror(errno));
  return pattern;
}

// Gives the built file its name unless a file took the name meanwhile.
void Publish(const std::filesystem::path& built, const std::filesystem::path& target) {
  if (renameat2(AT_FDCWD, built.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return;
  int error = errno;
  if (error == EINVAL || error == ENOSYS) {  // a file system without no-replace renames
    if (link(built.c_str(), target.c_str()) == 0) {
      unlink(built.c_str());
      return;
    }
    error = errno;
  }
  if (error == EEXIST)
    throw Exception("O arquivo " + target.string() +
                    " já existe; o banco em escala de planta é criado em um arquivo novo.");
  throw Exception("Não foi possível gravar " + target.string() + ": " + std::strerror(error));
}

}  // namespace

void BuildPlantDatabase(const std::string& path, const PlantOptions& options,
                        std::ostream* progress) {
  const std::filesystem::path target(path);
  if (std::filesystem::exists(target) || std::filesystem::is_symlink(target))
    throw Exception("O arquivo " + path +
                    " já existe; o banco em escala de planta é criado em um arquivo novo.");
  if (!(options.Years > 0 && options.Years <= 50))
    throw Exception("A escala deve ser de mais de 0 até 50 anos.");
  if (options.RomaneiosPerDay < 1 || options.RomaneiosPerDay > 1000)
    throw Exception("Os romaneios por dia devem ser de 1 a 1000.");

  double today = std::floor(options.Today > 0 ? options.Today : SystemClock().Now());
  std::filesystem::path folder = NewFolderBeside(target);
  std::filesystem::path built = folder / "plant.db";
  sqlite3* db = nullptr;
  try {
    // What the demo stamps with SYSDATE reads noon of the day: the same in
    // every build of the day.
    if (progress) *progress << "  demonstração\n" << std::flush;
    BuildDemoDatabase(built.string(), [today] { return today + 0.5; });
    if (sqlite3_open_v2(built.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
      Fail(db, built.string());
    // The file is a draft until it is renamed: no journal to keep it safe.
    Exec(db, "PRAGMA journal_mode = OFF");
    Exec(db, "PRAGMA synchronous = OFF");
    Exec(db, "PRAGMA cache_size = -262144");
    Exec(db, "PRAGMA temp_store = MEMORY");
    Exec(db, "BEGIN");
    GeraHistoria(db, options, today, progress);
    Exec(db, "COMMIT");
    Exec(db, "PRAGMA journal_mode = DELETE");
    if (sqlite3_close(db) != SQLITE_OK) Fail(db, "close");
    db = nullptr;
    Publish(built, target);
  } catch (...) {
    if (db) sqlite3_close_v2(db);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    throw;
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace vorta
