#pragma once
// The demo database: the full schema plus what the libraries need to open on
// it (a company, its users, the configuration row, the installation name).
#include <functional>
#include <string>
#include <vector>

namespace vorta {

// The demo's clerk. The password is a known demo value, not a secret: a
// real installation creates its own users.
inline constexpr const char* kDemoUser = "DEMO";
inline constexpr const char* kDemoPassword = "demo";
inline constexpr int kDemoEmpresa = 1;

// Creates a new database file at `path` (which must not exist yet), with
// the demo's files beside it (WriteDemoFiles). Where the tests keep their
// files (VORTA_CACHE_DIR, see KeptFile.h) the day's demo is built there once
// for the sources it comes from, and copied.
void BuildDemoDatabase(const std::string& path);
// The same with SYSDATE read from `sysdate` while it is built, so that the
// rows stamped with it come out the same in every build.
void BuildDemoDatabase(const std::string& path, const std::function<double()>& sysdate);

// The folder of the files a demo database keeps beside it ("<path>.files"):
//   cte/entrada/<key>-procCTe.xml  a carrier's CT-e for the folder import;
//   nfe/<key>-procNFe.xml          a supplier's NF-e its document manager
//                                  keeps for the plant, fetched by key.
// A database with that folder beside it is a demo: the host starts the
// document-manager stand-in for it.
std::string DemoFilesFolder(const std::string& databasePath);
// Writes the folder anew.
void WriteDemoFiles(const std::string& databasePath);
// What WriteDemoFiles leaves: its files, then its folders innermost first,
// for a run that removes a temporary demo when it is interrupted.
struct DemoFilesWritten {
  std::vector<std::string> Files, Folders;
};
DemoFilesWritten DemoFilesOf(const std::string& databasePath);
inline constexpr const char* kDemoCTeChave = "31261208471190000155570010000044711000044718";
inline constexpr const char* kDemoNFeChave = "31261245678123000114550010000123901000123908";

}  // namespace vorta
