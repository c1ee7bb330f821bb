#pragma once
// The demo database: the full schema plus what the libraries need to open on
// it (a company, its users, the configuration row, the installation name).
#include <functional>
#include <string>

namespace vorta {

// The demo's clerk. The password is a known demo value, not a secret: a
// real installation creates its own users.
inline constexpr const char* kDemoUser = "DEMO";
inline constexpr const char* kDemoPassword = "demo";
inline constexpr int kDemoEmpresa = 1;

// Creates a new database file at `path` (which must not exist yet). Where
// the tests keep their files (VORTA_CACHE_DIR, see KeptFile.h) the day's
// demo is built there once for the sources it comes from, and copied.
void BuildDemoDatabase(const std::string& path);
// The same with SYSDATE read from `sysdate` while it is built, so that the
// rows stamped with it come out the same in every build.
void BuildDemoDatabase(const std::string& path, const std::function<double()>& sysdate);

}  // namespace vorta
