#pragma once
// The statement corpus of an area's screens: every statement a screen holds
// once built (the SQL of its queries, the statements of its update objects,
// the routine of each stored procedure) and every named raw SQL literal of
// the area's sources goes through the adapter and prepares on the schema.
// A failure names the screen and component, or the constant, it came from.
// What counts as a complete statement among the literals is written in
// database/StatementCheck.h.
//
//   const std::vector<CorpusScreen> kTelas = {CorpusScreenOf<TF_Faturamento>("U_Faturamento")};
//   EXPECT_THAT(ScreensFailures(db.connection(), kTelas), IsEmpty());
//   EXPECT_THAT(UnitsLeftOut(folder, kTelas, {"RotinasTextoFixo"}), IsEmpty());
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "database/StatementCheck.h"
#include "invoicing/U_Faturamento.h"
#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"

namespace vorta {

// One statement a screen carries, named after its component
// ("TF_Faturamento.Q_Romaneio", "TF_Faturamento.UPD_Romaneio.ModifySQL").
struct ScreenStatement {
  std::string Where;
  std::string Sql;        // empty for a stored procedure
  std::string Procedure;  // the routine of a stored procedure
};

inline void CollectScreenStatements(const TComponent& component, const std::string& where,
                                    std::vector<ScreenStatement>& out) {
  for (int i = 0; i < component.ComponentCount(); ++i) {
    const TComponent* c = component.Components(i);
    std::string name = where + "." + (c->Name().empty() ? "#" + std::to_string(i) : c->Name());
    if (auto* q = dynamic_cast<const TQuery*>(c)) {
      if (!q->SQL.Text().empty()) out.push_back({name, q->SQL.Text(), {}});
    } else if (auto* u = dynamic_cast<const TUpdateSQL*>(c)) {
      for (auto [kind, text] :
           {std::pair{"InsertSQL", &u->InsertSQL}, std::pair{"ModifySQL", &u->ModifySQL},
            std::pair{"DeleteSQL", &u->DeleteSQL}})
        if (!text->Text().empty()) out.push_back({name + "." + kind, text->Text(), {}});
    } else if (auto* p = dynamic_cast<const TStoredProc*>(c)) {
      if (!p->StoredProcName.empty()) out.push_back({name, {}, p->StoredProcName});
    }
    CollectScreenStatements(*c, name, out);
  }
}

// Every statement the screen holds that does not translate or prepare, or a
// stored procedure whose routine no stand-in answers: "<where>: <error>".
inline std::vector<std::string> CorpusFailures(Connection& connection, const TComponent& screen,
                                               const std::string& name) {
  std::vector<ScreenStatement> statements;
  CollectScreenStatements(screen, name, statements);
  std::vector<std::string> failures;
  for (const ScreenStatement& s : statements) {
    if (!s.Procedure.empty()) {
      if (!connection.Packages().Find(s.Procedure))
        failures.push_back(s.Where + ": no routine " + s.Procedure);
      continue;
    }
    try {
      PrepareStatement(connection, s.Sql);
    } catch (const Exception& e) {
      failures.push_back(s.Where + ": " + e.Message() + "\n" + s.Sql);
    }
  }
  return failures;
}

// Every complete statement among the area's named literals that does not
// translate or prepare: "<constant> (<file>:<line>): <error>".
inline std::vector<std::string> ConstantFailures(Connection& connection,
                                                 const std::string& areaFolder) {
  std::vector<std::string> failures;
  for (const SqlConstant& c : SqlConstants(areaFolder)) {
    if (!c.Statement) continue;
    try {
      PrepareStatement(connection, c.Text);
    } catch (const Exception& e) {
      failures.push_back(c.Name + " (" + c.File + ":" + std::to_string(c.Line) +
                         "): " + e.Message());
    }
  }
  return failures;
}

// One screen of an area's corpus: its unit and how it is built.
struct CorpusScreen {
  const char* unit;
  std::function<TComponent*()> make;
};

template <class T>
CorpusScreen CorpusScreenOf(const char* unit) {
  return {unit, [] { return make<T>(&Application(), "Corpus"); }};
}

// Builds each screen on the application, takes what it holds that does not
// prepare (CorpusFailures, named after its unit) and frees it.
inline std::vector<std::string> ScreensFailures(Connection& connection,
                                                const std::vector<CorpusScreen>& screens) {
  std::vector<std::string> failures;
  for (const CorpusScreen& s : screens) {
    TComponent* screen = s.make();
    for (std::string& f : CorpusFailures(connection, *screen, s.unit))
      failures.push_back(std::move(f));
    screen->Free();
  }
  return failures;
}

// The units (headers) of the area's folder that neither the corpus builds
// nor `others` names (routines, or what a fixture builds itself).
inline std::vector<std::string> UnitsLeftOut(const std::filesystem::path& folder,
                                             const std::vector<CorpusScreen>& screens,
                                             std::set<std::string> others) {
  for (const CorpusScreen& s : screens) others.insert(s.unit);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".h" && !others.count(entry.path().stem().string()))
      left.push_back(entry.path().stem().string());
  return left;
}

}  // namespace vorta
