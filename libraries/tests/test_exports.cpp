// The built plug-in libraries, loaded as the host loads them.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "database/TestDatabase.h"
#include "libraries/shell/HostGlue.h"
#include "platform/core/Exceptions.h"
#include "platform/os/Exports.h"
#include "platform/ui/ScriptedInteraction.h"

namespace vorta {
namespace {

const char* const kLibraries[] = {PATCH_VENDAS_PATH, PATCH_ENTRADAS_PATH, PATCH_PECUARIA_PATH,
                                  TEST_PLUGIN_PATH};

// The functions a shared object exports: its defined global symbols of the
// dynamic symbol table, read from the file.
std::set<std::string> ExportedFunctions(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(file.data());
  const auto* sections = reinterpret_cast<const Elf64_Shdr*>(file.data() + eh->e_shoff);
  std::set<std::string> names;
  for (int i = 0; i < eh->e_shnum; ++i) {
    if (sections[i].sh_type != SHT_DYNSYM) continue;
    const char* strings = file.data() + sections[sections[i].sh_link].sh_offset;
    const auto* syms = reinterpret_cast<const Elf64_Sym*>(file.data() + sections[i].sh_offset);
    for (size_t s = 0; s < sections[i].sh_size / sizeof(Elf64_Sym); ++s)
      if (syms[s].st_shndx != SHN_UNDEF && ELF64_ST_BIND(syms[s].st_info) != STB_LOCAL &&
          ELF64_ST_TYPE(syms[s].st_info) == STT_FUNC)
        names.insert(strings + syms[s].st_name);
  }
  return names;
}

bool IsEntryPoint(const std::string& name) {
  for (const char* prefix : {"ex_", "Ex_", "executa_"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

// The sanitizer build keeps a library mapped at unload, as its host does, so
// that its leaks are reported by name. Such a library runs no finaliser at
// dlclose and is let go of first, as the host lets go of it; elsewhere
// dlclose runs the finaliser, as for a host that knows nothing of the glue.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kKeptMapped = RTLD_NODELETE;
#else
constexpr int kKeptMapped = 0;
#endif

class Library {
 public:
  explicit Library(const char* path) : handle_(dlopen(path, RTLD_NOW | RTLD_LOCAL | kKeptMapped)) {
    if (!handle_) ADD_FAILURE() << dlerror();
  }
  ~Library() {
    if (!handle_) return;
    if (kKeptMapped) get<HostDetachFn>("vorta_host_detach")();
    dlclose(handle_);
  }
  template <class Fn>
  Fn* get(const char* name) {
    return reinterpret_cast<Fn*>(handle_ ? dlsym(handle_, name) : nullptr);
  }
  ExportTable table() {
    size_t count = 0;
    const ExportEntry* entries = get<OwnExportsFn>("vorta_own_exports")(&count);
    return {entries, count};
  }

 private:
  void* handle_;
};

TEST(LibraryExportsTest, TableAndSymbolsAgree) {
  for (const char* path : kLibraries) {
    SCOPED_TRACE(path);
    std::set<std::string> exported = ExportedFunctions(path);
    // Only the entry points: the platform and the frame inside stay hidden.
    for (const std::string& name : exported)
      EXPECT_TRUE(IsEntryPoint(name) || name == "DBSync" || name == "LibExit" ||
                  name.rfind("vorta_", 0) == 0 || name == "_init" || name == "_fini")
          << name;
    Library lib(path);
    std::set<std::string> inTable;
    for (const ExportEntry& e : lib.table()) {
      inTable.insert(e.Name);
      EXPECT_EQ(lib.get<void>(e.Name), e.Address) << e.Name;
    }
    for (const std::string& name : exported) {
      if (!IsEntryPoint(name)) continue;
      EXPECT_TRUE(inTable.count(name)) << name << " is not in the table";
    }
  }
  EXPECT_TRUE(ExportedFunctions(TEST_PLUGIN_PATH).count("ex_tela_teste"));
}

// The incoming-note layouts PatchEntradas exports, as the configuration
// names them: each is found by its exact name, and by no other spelling.
TEST(LibraryExportsTest, EachIncomingNoteLayoutIsFoundByItsExactName) {
  Library lib(PATCH_ENTRADAS_PATH);
  const ExportTable table = lib.table();
  for (const char* name :
       {"ex_imprime_nota_entrada_amastel", "ex_imprime_nota_entrada_fenwald",
        "ex_imprime_nota_entrada_pirulan", "ex_ImprimeNotaEntradaEkron",
        "ex_imprime_nota_entrada_tavessa", "ex_imprime_nota_entrada_lumbrel",
        "ex_imprime_nota_entrada_brantelCP", "ex_imprime_nota_entrada_gorvane_hostrava",
        "ex_imprime_nota_entrada_gorvane_belquino", "ex_imprime_nota_entrada_gorvane_plimvar",
        "ex_imprime_nota_entrada_gorvane_carvessi", "ex_imprime_nota_entrada_gorvane_continuo",
        "ex_imprime_nota_entrada_gorvane", "ex_ImprimeNotaEntradaUlvenorNovo",
        "ex_imprime_nota_entrada_ulvenor", "ex_ImpressaoNotaEntradaKantremoIlvaro",
        "ex_imprime_nota_entrada_yorvela", "ex_ImpressaoNotaEntradaZolvita"}) {
    SCOPED_TRACE(name);
    void* found = FindExport(table, name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, lib.get<void>(name));
    std::string other = name;
    for (char& c : other) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(FindExport(table, other), nullptr);
  }
  EXPECT_EQ(FindExport(table, "ex_imprime_nota_entrada_brantelcp"), nullptr);
}

TEST(LibraryExportsTest, DBSyncTakesTheSessionRowsOfTheHostsConnection) {
  for (const char* path : kLibraries) {
    SCOPED_TRACE(path);
    TestDatabase db;
    db.exec(
        "INSERT INTO VORTA.VORTA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*LANGUAGE', 1, "
        "'2')");
    db.exec("INSERT INTO VORTA.VORTA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('MINHA', 1, 'x')");
    ScriptedInteraction ui;
    Library lib(path);
    ASSERT_NE(lib.get<HostAttachFn>("vorta_host_attach")(&ui), nullptr);
    lib.get<DBSyncFn>("DBSync")(nullptr, &db.connection(), nullptr);
    EXPECT_EQ(db.count("VORTA.VORTA_SESSION"), 1);
    EXPECT_EQ(db.count("VORTA.VORTA_SESSION", "NAME = 'MINHA'"), 1);
    // Synchronising again finds no rows and is no error.
    lib.get<DBSyncFn>("DBSync")(nullptr, &db.connection(), nullptr);
    lib.get<LibExitFn>("LibExit")();
  }
}

// A host run that ends in an error unloads the library with its screen open
// and without LibExit: the library's finaliser frees the screen and the data
// module while the library's own statics still stand (the sanitizer run
// reports a use after free otherwise).
TEST(LibraryExportsTest, UnloadingWithoutLibExitFreesTheOpenScreenFirst) {
  TestDatabase db;
  ScriptedInteraction ui;
  {
    Library lib(TEST_PLUGIN_PATH);
    FormDriver* driver = lib.get<HostAttachFn>("vorta_host_attach")(&ui);
    lib.get<DBSyncFn>("DBSync")(nullptr, &db.connection(), nullptr);
    lib.get<ScreenExportFn>("ex_tela_teste")(nullptr, false);
    ASSERT_NE(driver->ActiveForm(), nullptr);
  }
  EXPECT_TRUE(ui.log().empty());
}

// A screen is named as its global (what the clerk's rights and preferences
// are kept under); the same screen opened again while the first is still
// open takes the next free name instead of failing.
TEST(LibraryExportsTest, AScreenOpenedTwiceTakesTheNextFreeName) {
  TestDatabase db;
  ScriptedInteraction ui;
  Library lib(TEST_PLUGIN_PATH);
  FormDriver* driver = lib.get<HostAttachFn>("vorta_host_attach")(&ui);
  lib.get<DBSyncFn>("DBSync")(nullptr, &db.connection(), nullptr);
  lib.get<ScreenExportFn>("ex_tela_teste")(nullptr, false);
  TForm* primeira = driver->ActiveForm();
  lib.get<ScreenExportFn>("ex_tela_teste")(nullptr, false);
  TForm* segunda = driver->ActiveForm();
  EXPECT_TRUE(ui.log().empty());
  ASSERT_TRUE(primeira && segunda && primeira != segunda);
  EXPECT_EQ(primeira->Name(), "F_Tela_Teste");
  EXPECT_EQ(segunda->Name(), "F_Tela_Teste_1");
}

// A start-up step that fails (the session rows cannot be read) is shown on
// the library's error dialog and DBSync returns. After it every export of
// the library, screens and print layouts alike, shows the same error and
// returns before it reads its arguments: each runs through the shell's
// guard, and no error unwinds into the host. (An export takes at most two
// pointers, a flag and a number: zeros in one shape reach every one.)
TEST(LibraryExportsTest, AFailedStartUpIsShownAndEveryExportRefusesAfterIt) {
  using AnyExport = void(void*, void*, double);
  for (const char* path : kLibraries) {
    SCOPED_TRACE(path);
    TestDatabase db;
    db.exec("DROP TABLE VORTA.VORTA_SESSION");
    ScriptedInteraction ui;
    Library lib(path);
    FormDriver* driver = lib.get<HostAttachFn>("vorta_host_attach")(&ui);
    std::vector<std::string> shown;
    ui.onModal(
        "TF_Erro",
        [&](TForm& f) {
          shown.push_back(driver->DialogText(f));
          f.Close();
        },
        true);
    lib.get<DBSyncFn>("DBSync")(nullptr, &db.connection(), nullptr);
    ASSERT_EQ(shown, std::vector<std::string>{"Tabela ou visão inexistente no banco de dados."});
    for (const ExportEntry& e : lib.table()) {
      shown.clear();
      reinterpret_cast<AnyExport*>(e.Address)(nullptr, nullptr, 0);
      EXPECT_EQ(shown, std::vector<std::string>{"Tabela ou visão inexistente no banco de dados."})
          << e.Name;
    }
    lib.get<LibExitFn>("LibExit")();
    ui.verifyAllConsumed();
  }
}

}  // namespace
}  // namespace vorta
