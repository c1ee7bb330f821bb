// The survey of the libraries' forms against the console: every control
// class that the screens of the three libraries create (found in their
// sources) must be one the console can show and work. A class it cannot is
// named with the places that create it, and the survey fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "libraries/shell/HostGlue.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ComPort.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/Planner.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

std::string SourceDir() {
  if (const char* dir = std::getenv("VORTA_SOURCE_DIR")) return dir;
  return VORTA_SOURCE_DIR;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The areas whose forms the libraries carry.
const char* const kAreas[] = {"frame",        "invoicing", "orders",     "edocs",
                              "incoming",     "finance",   "standalone", "integrations",
                              "freight_soap", "layouts",   "livestock",  "incoming_earlier"};

// The control classes of the platform's user interface: the class-library
// hierarchy its headers declare, the classes under TControl that have a C++
// class of their own, forms left out (their controls are what is surveyed).
std::set<std::string> ControlClasses() {
  std::map<std::string, std::string> parent;
  std::set<std::string> concrete;
  const std::regex info(R"re(TClassInfo\s+k\w+\s*\{\s*"(\w+)"\s*,\s*&k(\w+)\s*\})re");
  const std::regex cls(R"re(\nclass\s+(T\w+)\s*(?:final\s*)?:\s*public)re");
  for (const auto& entry : fs::directory_iterator(fs::path(SourceDir()) / "platform" / "ui")) {
    if (entry.path().extension() != ".h") continue;
    const std::string text = ReadFile(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), info), end; it != end; ++it)
      parent[(*it)[1]] = (*it)[2];
    for (std::sregex_iterator it(text.begin(), text.end(), cls), end; it != end; ++it)
      concrete.insert((*it)[1]);
  }
  auto under = [&](std::string name, const std::string& ancestor) {
    for (int depth = 0; depth < 20 && !name.empty(); ++depth) {
      if (name == ancestor) return true;
      auto it = parent.find(name);
      name = it == parent.end() ? "" : it->second;
    }
    return false;
  };
  std::set<std::string> controls;
  for (const std::string& name : concrete)
    if (parent.count(name) && under(name, "TControl") && !under(name, "TCustomForm"))
      controls.insert(name);
  return controls;
}

struct Use {
  int Files = 0;
  int Made = 0;  // the places that make one: make<Class>(...)
  std::string First;
};

// Where the areas' sources (their tests left out) make controls of each
// class; `derived` gets the classes of the areas' own that derive from a
// control class other than a form (the areas have none: each would be a
// control the console must learn).
std::map<std::string, Use> Uses(const std::set<std::string>& classes,
                                std::vector<std::string>& derived) {
  std::map<std::string, Use> uses;
  const std::regex made(R"(\bmake<(T\w+)>\()");
  const std::regex subclass(R"re(\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(T\w+)\b)re");
  for (const char* area : kAreas) {
    const fs::path root = fs::path(SourceDir()) / area;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const fs::path& path = entry.path();
      if (path.extension() != ".cpp" && path.extension() != ".h") continue;
      if (path.string().find("/tests/") != std::string::npos) continue;
      const std::string text = ReadFile(path);
      const std::string where = fs::relative(path, SourceDir()).string();
      std::set<std::string> here;
      for (std::sregex_iterator it(text.begin(), text.end(), made), end; it != end; ++it) {
        const std::string name = (*it)[1];
        if (!classes.count(name)) continue;
        Use& use = uses[name];
        ++use.Made;
        if (here.insert(name).second && use.Files++ == 0) use.First = where;
      }
      for (std::sregex_iterator it(text.begin(), text.end(), subclass), end; it != end; ++it)
        if (classes.count((*it)[2]))
          derived.push_back((*it)[1].str() + " : " + (*it)[2].str() + " in " + where);
    }
  }
  return uses;
}

using Maker = std::function<TControl*(TForm*)>;

template <class T>
Maker Make() {
  return [](TForm* form) -> TControl* { return make<T>(form, "Surveyed", form); };
}

// How the survey makes one control of each class to put it before the
// console. A class the libraries start to use must be added here.
const std::map<std::string, Maker>& Makers() {
  static const std::map<std::string, Maker> makers = {
      {"TBevel", Make<TBevel>()},
      {"TBitBtn", Make<TBitBtn>()},
      {"TButton", Make<TButton>()},
      {"TCheckBox", Make<TCheckBox>()},
      {"TComLed", Make<TComLed>()},
      {"TComboBox", Make<TComboBox>()},
      {"TDBCheckBox", Make<TDBCheckBox>()},
      {"TDBComboBox", Make<TDBComboBox>()},
      {"TDBCtrlGrid", Make<TDBCtrlGrid>()},
      {"TDBDateEdit", Make<TDBDateEdit>()},
      {"TDBEdit", Make<TDBEdit>()},
      {"TDBGrid", Make<TDBGrid>()},
      {"TDBLookupComboBox", Make<TDBLookupComboBox>()},
      {"TDBMemo", Make<TDBMemo>()},
      {"TDBNavigator", Make<TDBNavigator>()},
      {"TDBPlanner", Make<TDBPlanner>()},
      {"TDBRadioGroup", Make<TDBRadioGroup>()},
      {"TEdit", Make<TEdit>()},
      {"TGroupBox", Make<TGroupBox>()},
      {"TImage", Make<TImage>()},
      {"TLabel", Make<TLabel>()},
      {"TListBox", Make<TListBox>()},
      {"TListView", Make<TListView>()},
      {"TMaskEdit", Make<TMaskEdit>()},
      {"TMemo", Make<TMemo>()},
      {"TNumEdit", Make<TNumEdit>()},
      {"TPageControl", Make<TPageControl>()},
      {"TPanel", Make<TPanel>()},
      {"TProgressBar", Make<TProgressBar>()},
      {"TRadioButton", Make<TRadioButton>()},
      {"TRadioGroup", Make<TRadioGroup>()},
      {"TRichEdit", Make<TRichEdit>()},
      {"TSpeedButton", Make<TSpeedButton>()},
      {"TTabSheet", Make<TTabSheet>()},
      {"TToolBar", Make<TToolBar>()},
      {"TcxButton", Make<TcxButton>()},
      {"TcxDBCalcEdit", Make<TcxDBCalcEdit>()},
      {"TcxDBCheckBox", Make<TcxDBCheckBox>()},
      {"TcxDBCurrencyEdit", Make<TcxDBCurrencyEdit>()},
      {"TcxDBDateEdit", Make<TcxDBDateEdit>()},
      {"TcxDBMemo", Make<TcxDBMemo>()},
      {"TcxDBRadioGroup", Make<TcxDBRadioGroup>()},
      {"TcxDBVerticalGrid", Make<TcxDBVerticalGrid>()},
      {"TcxDateEdit", Make<TcxDateEdit>()},
      {"TcxGrid", Make<TcxGrid>()},
      {"TcxRadioGroup", Make<TcxRadioGroup>()},
  };
  return makers;
}

TEST(ConsoleSurvey, EveryControlClassTheFormsCreateIsOneTheConsoleWorks) {
  ScriptedInteraction ui;
  FormDriver* driver = AttachHost(&ui);
  const std::set<std::string> classes = ControlClasses();
  ASSERT_GT(classes.size(), 30u) << "the platform's control classes were not found";
  std::vector<std::string> derived;
  const std::map<std::string, Use> uses = Uses(classes, derived);
  ASSERT_GT(uses.size(), 20u) << "the areas' sources were not found under " << SourceDir();
  for (const std::string& d : derived)
    ADD_FAILURE() << "an area makes a control class of its own, " << d
                  << ": the console and this survey must learn it";

  int made = 0, unworkable = 0, unworkableMade = 0;
  std::ostringstream report;
  for (const auto& [name, use] : uses) {
    made += use.Made;
    auto maker = Makers().find(name);
    if (maker == Makers().end()) {
      ADD_FAILURE() << name << " (first in " << use.First
                    << ") is a control class the survey does not know: add it to Makers()";
      continue;
    }
    auto* form = make<TForm>(&Application(), "F_Survey");
    TControl* control = maker->second(form);
    EXPECT_EQ(control->ClassName(), name);
    const std::string unknown = driver->Unworkable(*form);
    const std::string text = driver->Describe(*form);
    if (!unknown.empty() || text.find("can neither show nor work") != std::string::npos) {
      ++unworkable;
      unworkableMade += use.Made;
      ADD_FAILURE() << name << " is created by the forms (" << use.Made << " made, first in "
                    << use.First << ") and the console can neither show nor work it";
    }
    report << "  " << name << ": made in " << use.Made << " places of " << use.Files << " files\n";
    form->Free();
  }
  std::cout << "The forms' control classes: " << uses.size() << " classes, made in " << made
            << " places; the console cannot work " << unworkable << " classes (made in "
            << unworkableMade << " places)\n"
            << report.str();
}

}  // namespace
}  // namespace vorta
