#pragma once
// The plan check of an area's busiest screens (database/StatementCheck.h):
// the test database takes a plant's statistics, a screen is opened and
// searched as the clerk does, and every statement it ran must plan without
// reading a large table whole, but for the scans the area accepts with a
// reason.
//
//   class Plano : public InvoicingTest {
//     std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
//   };
//   SemVarreduras(db.connection(), grandes, kAceitas, [&] { ...open and search... });
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "database/StatementCheck.h"
#include "platform/db/Connection.h"

namespace vorta {

inline std::set<std::string> CarregaEstatisticasDePlanta(Connection& connection) {
  return LoadPlantStatistics(
      connection, std::filesystem::path(VORTA_SOURCE_DIR) / "database" / "plant_stat1.tsv");
}

// Runs `work` and fails with each full scan of a large table its statements plan.
inline void SemVarreduras(Connection& connection, const std::set<std::string>& grandes,
                          const std::vector<AcceptedScan>& aceitas,
                          const std::function<void()>& work) {
  for (const std::string& scan : FullScansWhile(connection, grandes, aceitas, work))
    ADD_FAILURE() << scan;
}

}  // namespace vorta
