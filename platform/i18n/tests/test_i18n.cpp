/*
 * Checks the language dispatcher, the text tables and the ini localizer through their public
 * methods. Most cases build their own objects; the table lookup test also switches the shared
 * dispatcher and sets it back. The file cases write small ini files to the temporary folder, load
 * them and remove them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/i18n/Localizer.h"
#include "platform/i18n/Translation.h"

using namespace vorta;

namespace {

TEST(TsiLangDispatcher, LanguagesAndChangeNotices) {
  TsiLangDispatcher d;
  EXPECT_EQ(d.Languages(), (std::vector<std::string>{"Portuguese", "Spanish", "English"}));
  EXPECT_EQ(d.ActiveLanguage(), 1);
  std::vector<int> seen;
  int first = d.AddListener([&](int lang) { seen.push_back(lang); });
  // Multiplying by ten tells this listener's notices from the first one's.
  d.AddListener([&](int lang) { seen.push_back(lang * 10); });

  d.SetActiveLanguage(3);
  d.SetActiveLanguage(3);  // no change, no notice
  d.RemoveListener(first);
  d.SetActiveLanguage(2);
  d.SetActiveLanguage(7);  // out of range: Portuguese
  // Language 3 reaches both listeners (3, 30). After the removal only the second hears 2 (20), and
  // 7 becomes 1 (10).
  EXPECT_EQ(seen, (std::vector<int>{3, 30, 20, 10}));
  EXPECT_EQ(d.ActiveLanguage(), 1);
  // 0 also becomes 1, which is already active.
  d.SetActiveLanguage(0);
  EXPECT_EQ(d.ActiveLanguage(), 1);
}

TEST(TsiLangDispatcher, AListenerMayRemoveItselfWhileNotified) {
  TsiLangDispatcher d;
  int id = 0, calls = 0;
  // id is captured by reference because its value is known only once AddListener returns.
  id = d.AddListener([&](int) {
    ++calls;
    d.RemoveListener(id);
  });
  d.SetActiveLanguage(2);
  d.SetActiveLanguage(3);
  // The first change removes the listener, so the second finds none to call.
  EXPECT_EQ(calls, 1);
}

TEST(TsiLang, LookupFallsBackToPortuguese) {
  TsiLang t("siLang_F_DetailGrid5");
  t.AddCaption("B_Cancela", "&Cancela", "&Cancelar", "&Cancel");
  t.AddHint("B_Cancela", "Cancela a edição", "", "Cancel editing");
  t.Add("IDS_0", "Deseja excluir registro?", "¿Desea eliminar el registro?", "");

  struct Case {
    const char* key;
    int language;
    const char* expected;
  };
  const Case cases[] = {
      {"B_Cancela.Caption", 1, "&Cancela"},
      {"B_Cancela.Caption", 2, "&Cancelar"},
      {"b_cancela.caption", 3, "&Cancel"},        // names ignore case
      {"B_Cancela.Hint", 2, "Cancela a edição"},  // empty Spanish entry
      {"IDS_0", 3, "Deseja excluir registro?"},   // empty English entry
      {"IDS_0", 2, "¿Desea eliminar el registro?"},
      {"IDS_0", 9, "Deseja excluir registro?"},  // unknown language
      {"IDS_1", 2, ""},                          // not in the table
  };
  for (const auto& c : cases) EXPECT_EQ(t.Get(c.key, c.language), c.expected) << c.key;
  EXPECT_EQ(t.GetOr("B_Grava.Caption", 3, "&Grava"), "&Grava");  // stays Portuguese

  // The lower-case key finds the entry added as "IDS_0", so the table still has three entries.
  t.Add("ids_0", "Excluir?", "¿Eliminar?", "Delete?");  // replaces, keeps its place
  EXPECT_EQ(t.Entries().size(), 3u);
  EXPECT_EQ(t.Get("IDS_0", 3), "Delete?");

  siLangDispatcher().SetActiveLanguage(2);
  EXPECT_EQ(t.Get("B_Cancela.Caption"), "&Cancelar");
  // The dispatcher is shared by the whole process, so language 1 is put back for the tests that
  // follow.
  siLangDispatcher().SetActiveLanguage(1);
}

TEST(TsiLang, ApplyWalksComponentProperties) {
  TsiLang t;
  t.AddCaption("B_Novo", "&Novo", "&Nuevo", "&New");
  t.Add("IDS_0", "Listagem ", "Listado ", "Listing ");  // not a component: skipped
  t.AddHint("B_Novo", "Cria um novo registro", "Crea un nuevo registro", "");
  std::vector<std::string> set;
  t.Apply(3, [&](const std::string& c, const std::string& p, const std::string& text) {
    set.push_back(c + "|" + p + "|" + text);
  });
  // The hint has no English text, so it arrives in Portuguese; the order is that of the Add calls.
  EXPECT_EQ(set,
            (std::vector<std::string>{"B_Novo|Caption|&New", "B_Novo|Hint|Cria um novo registro"}));
}

std::string writeFile(const std::string& name, const std::string& bytes) {
  // The process id in the name keeps test runs going on at the same time off each other's files.
  std::string path = ::testing::TempDir() + "vorta_i18n_" + std::to_string(getpid()) + name;
  // The temporary stream closes at the end of this statement, so the bytes are written before the
  // path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(cxLocalizer, ChoosesTheSecondSectionOrTheLastPresent) {
  // getline leaves the '\r' of each line ending in place. The section names below are found only
  // if trimming removes it, since a header must end in ']'.
  const std::string ini =
      "; grid texts\r\n"
      "[English]\r\n"
      "cxSGridNoDataInfo=<No data to display>\r\n"
      "\r\n"
      "[Português (Brasil)]\r\n"
      "cxSGridNoDataInfo=<Nenhum dado para exibir>\r\n"
      "cxSGridNoDataInfo=ignored duplicate\r\n"
      "scxGridGroupByBox = Arraste um cabeçalho aqui\r\n";
  cxLocalizer loc;
  loc.LoadFromText(ini);
  loc.Activate();
  EXPECT_EQ(loc.Languages(), (std::vector<std::string>{"English", "Português (Brasil)"}));
  EXPECT_EQ(loc.LanguageIndex(), 1);
  EXPECT_EQ(loc.Translate("CXSGRIDNODATAINFO"), "<Nenhum dado para exibir>");
  EXPECT_EQ(loc.Translate("scxGridGroupByBox"), "Arraste um cabeçalho aqui");
  EXPECT_EQ(loc.Translate("missing", "def"), "def");
  loc.Deactivate();
  EXPECT_EQ(loc.Translate("cxSGridNoDataInfo", "def"), "def");

  cxLocalizer one;
  one.LoadFromText("[English]\nA=x\n");
  EXPECT_EQ(one.LanguageIndex(), 0);  // clamped to the one section
  one.Activate();
  EXPECT_EQ(one.Translate("a"), "x");

  cxLocalizer none;
  // With no section header the line has nowhere to go, so the index becomes -1 and Activate has no
  // effect.
  none.LoadFromText("A=x\n");
  EXPECT_EQ(none.LanguageIndex(), -1);
  none.Activate();
  EXPECT_FALSE(none.Active());
  EXPECT_EQ(none.Language(), "");
}

TEST(cxLocalizer, FilesMissingUnreadableAndInOtherEncodings) {
  cxLocalizer loc;
  EXPECT_FALSE(loc.LoadFromFile(::testing::TempDir() + "no-such-traducao.ini"));
  EXPECT_TRUE(loc.Languages().empty());

  // The folder exists, so this is an error and not the false of a missing file.
  EXPECT_THROW(loc.LoadFromFile(::testing::TempDir()), Exception);  // a folder

  // Windows-1252, as the file was written on the workstations
  std::string path = writeFile("cp1252.ini", "[A]\n[B]\nT=Opera\xE7\xE3o\n");
  // The text sits under [B] because a load selects the second section.
  EXPECT_TRUE(loc.LoadFromFile(path));
  loc.Activate();
  EXPECT_EQ(loc.Translate("T"), "Operação");
  std::remove(path.c_str());

  // UTF-16 little-endian with its mark
  std::string utf16 = "\xFF\xFE";
  // Each ASCII character becomes its own byte followed by a zero byte, low byte first.
  for (char c : std::string("[A]\n[B]\nT=Sim\n")) utf16 += std::string{c, '\0'};
  path = writeFile("utf16.ini", utf16);
  EXPECT_TRUE(loc.LoadFromFile(path));
  // Each load switches the localizer off, so it is activated again before the lookup.
  loc.Activate();
  EXPECT_EQ(loc.Translate("T"), "Sim");
  std::remove(path.c_str());

  // UTF-8 with a mark
  path = writeFile("utf8.ini", "\xEF\xBB\xBF[A]\n[B]\nT=Não\n");
  EXPECT_TRUE(loc.LoadFromFile(path));
  loc.Activate();
  // Shows that the mark was dropped: left in place, the first line would not start with '[' and
  // "B" would come first.
  EXPECT_EQ(loc.Languages().front(), "A");
  EXPECT_EQ(loc.Translate("T"), "Não");
  std::remove(path.c_str());
}

}  // namespace
