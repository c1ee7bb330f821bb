/*
 * Checks the workstation layer against the real system: program starts, secrets, folders, files,
 * the key store and export lookup. The ShellTest cases swap the process-wide runner for a
 * recorder, and those that need a real process put the spawning runner back first. Files are
 * written under the process's temporary folder, which is removed once after the last test. Runner,
 * opener, print command and environment variables are shared by the whole process, so a test that
 * changes one has to put it back or the tests after it see the change.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/os/Environment.h"
#include "platform/os/Exports.h"
#include "platform/os/Files.h"
#include "platform/os/KeyStore.h"
#include "platform/os/Shell.h"

using namespace vorta;

namespace {

// The test framework calls TearDown once after all tests have run, so the folder outlives the
// individual tests that write into it.
class CleanTemp : public ::testing::Environment {
 public:
  void TearDown() override { Folders::RemoveTempFolder(); }
};
// The registration has to happen before the tests are run, which a namespace-scope initializer
// ensures. The framework takes ownership of the object, so it must not be deleted here.
const auto* const kCleanTemp = ::testing::AddGlobalTestEnvironment(new CleanTemp);

// Each test gets a fresh folder inside the process's private temporary folder.
std::string freshFolder(const std::string& name) {
  // TempFolder ends in a slash, so the name is appended directly. Names must differ between tests:
  // ForceDirectories also succeeds on a folder that exists, and a reused name would bring back the
  // earlier test's files.
  std::string dir = Folders::TempFolder() + name;
  // An ASSERT macro returns without a value and would not compile in a function that returns a
  // string.
  EXPECT_TRUE(ForceDirectories(dir));
  return dir;
}

// With the recorder installed no program starts and the argument vectors can be compared. The
// framework builds a new fixture for each test, so Calls begins empty.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override { Shell::SetRunner(&recorder); }
  void TearDown() override {
    // Shell keeps a bare pointer to the recorder, which dies with the fixture. Clearing it here
    // keeps later starts from going through a dangling pointer.
    Shell::SetRunner(nullptr);
    // An empty vector restores the default command.
    Shell::SetOpener({});
    Shell::SetPrintCommand({});
    unsetenv("VORTA_OPENER");
  }
  ShellRecorder recorder;
};

TEST_F(ShellTest, OpenAndPrintHandTheFileAsOneArgument) {
  Shell::SetPrintCommand({"lp"});
  // Spaces, a semicolon, a substitution and both kinds of quote: a shell reading this text would
  // split or expand it, so equality below shows it stayed one argument.
  const std::string tricky = "/tmp/a b; rm -rf ~ $(x) 'q\".pdf";
  EXPECT_TRUE(Shell::Open(tricky));
  // Print takes the waiting path, where the recorder stores the call and reports ExitStatus, 0
  // here. Another value would make Print throw.
  EXPECT_TRUE(Shell::Print(tricky));
  EXPECT_TRUE(Shell::Open("-n.pdf"));  // never read as an option
  // Must stop the test on a mismatch, because the next lines index into Calls.
  ASSERT_EQ(recorder.Calls.size(), 3u);
  EXPECT_EQ(recorder.Calls[0], (ArgumentVector{"xdg-open", tricky}));
  EXPECT_EQ(recorder.Calls[1], (ArgumentVector{"lp", tricky}));
  EXPECT_EQ(recorder.Calls[2], (ArgumentVector{"xdg-open", "./-n.pdf"}));

  recorder.Answer = false;
  EXPECT_FALSE(Shell::Open("/x.pdf"));
}

// A caller removes its temporary file once Print returns: the print command
// has read it by then, however slow it is to start.
TEST_F(ShellTest, APrintHasTakenTheFileWhenPrintReturns) {
  Shell::SetRunner(nullptr);
  const std::string dir = freshFolder("impressao");
  const std::string arquivo = dir + "/boleto.pdf";
  const std::string copia = dir + "/copia.pdf";
  WriteFileText(arquivo, "%PDF-1.4");
  // After the script, sh takes the next word as $0, so "imprime" fills that place and the path,
  // appended last, becomes $1. The 0.3 second sleep makes the copy miss the check below if Print
  // returned without waiting.
  Shell::SetPrintCommand({"sh", "-c", "sleep 0.3; cp \"$1\" \"" + copia + "\"", "imprime"});
  EXPECT_TRUE(Shell::Print(arquivo));
  EXPECT_TRUE(std::filesystem::exists(copia));
}

// Without a print command a print is a copy in the spool folder, as a
// report's print is, numbered after the jobs already there (an earlier
// run's among them), never overwriting one.
TEST_F(ShellTest, APrintWithoutACommandGoesToTheSpoolFolder) {
  const std::string dados = freshFolder("dados");
  setenv("XDG_DATA_HOME", dados.c_str(), 1);
  const std::string arquivo = freshFolder("gerados") + "/Boleto Tít 501.pdf";
  WriteFileText(arquivo, "%PDF-1.4 boleto");
  // Job 7 is put there beforehand, so the two prints must become 8 and 9. The expected names also
  // show spaces turned into underscores while the accented letter stays.
  ASSERT_TRUE(ForceDirectories(dados + "/vorta/spool"));
  WriteFileText(dados + "/vorta/spool/7-Relatório.pdf", "de outra execução");
  EXPECT_TRUE(Shell::Print(arquivo));
  EXPECT_TRUE(Shell::Print(arquivo));
  unsetenv("XDG_DATA_HOME");
  // With no command configured Print goes to SpoolCopy and never asks the runner.
  EXPECT_TRUE(recorder.Calls.empty());
  EXPECT_EQ(ReadFileText(dados + "/vorta/spool/8-Boleto_Tít_501.pdf"), "%PDF-1.4 boleto");
  EXPECT_EQ(ReadFileText(dados + "/vorta/spool/9-Boleto_Tít_501.pdf"), "%PDF-1.4 boleto");
  EXPECT_EQ(ReadFileText(dados + "/vorta/spool/7-Relatório.pdf"), "de outra execução");
}

// A print never goes nowhere without a word: a command that cannot be
// started, or that fails, is an error with the command's name.
TEST_F(ShellTest, APrintCommandThatIsMissingOrFailsIsAnError) {
  Shell::SetRunner(nullptr);
  const std::string arquivo = freshFolder("falha") + "/nota.pdf";
  WriteFileText(arquivo, "%PDF-1.4");
  // The two ways to fail: StartAndWait answers false when the program cannot be spawned, and a
  // started one ends with a non-zero status, here 3. The messages name just the first word of the
  // command, so the second says "sh".
  const std::pair<ArgumentVector, std::string> casos[] = {
      {{"/nao/existe/lp"},
       "Não foi possível imprimir o arquivo nota.pdf: o comando de impressão "
       "\"/nao/existe/lp\" não pôde ser executado."},
      {{"sh", "-c", "exit 3"},
       "A impressão do arquivo nota.pdf falhou: o comando de impressão "
       "\"sh\" terminou com o código 3."}};
  for (const auto& [comando, mensagem] : casos) {
    Shell::SetPrintCommand(comando);
    try {
      Shell::Print(arquivo);
      // Reached only when Print did not throw.
      ADD_FAILURE() << comando[0] << " printed";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), mensagem);
    }
  }
}

// The plug-in that opened a document may be unloaded before the document's
// program ends: nothing of ours may still be waiting for it then.
TEST_F(ShellTest, AnOpenedProgramRunsOnWithoutAThreadOfOursWaitingForIt) {
  Shell::SetRunner(nullptr);
  const std::string dir = freshFolder("aberto");
  const std::string arquivo = dir + "/boleto.pdf";
  WriteFileText(arquivo, "%PDF-1.4");
  // No filler word follows the script here, so the path itself is $0. The marker file appears
  // about half a second after the start.
  Shell::SetOpener({"sh", "-c", "sleep 0.5; cp \"$0\" \"$0.visto\""});
  // On Linux /proc/self/task holds one entry per thread of this process.
  auto threads = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                         std::filesystem::directory_iterator{});
  };
  const auto before = threads();
  EXPECT_TRUE(Shell::Open(arquivo));
  // Counted while the program is still in its sleep, when a thread waiting for it would show.
  EXPECT_EQ(threads(), before);
  // Open does not wait, so the marker is polled for, at most 100 times 50 ms, about 5 seconds.
  for (int i = 0; i < 100 && !std::filesystem::exists(arquivo + ".visto"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(std::filesystem::exists(arquivo + ".visto"));
}

// Only a web address reaches the opener, whole and as its one argument.
TEST_F(ShellTest, OpenURLHandsOnlyAWebAddressToTheOpener) {
  // The scheme is compared without regard to case, yet the address is passed on in its own
  // spelling, as the second call recorded below shows.
  for (const char* url : {"http://10.0.0.5:8080/vorta-nfe/", "HTTPS://emissor.local/"})
    EXPECT_TRUE(Shell::OpenURL(url)) << url;
  for (const char* url : {"file:///etc/passwd", "-n http://x/", "http://", "http:///x",
                          "http://a b/", "javascript:alert(1)", "/usr/bin/xterm", ""})
    EXPECT_FALSE(Shell::OpenURL(url)) << url;
  ASSERT_EQ(recorder.Calls.size(), 2u);
  EXPECT_EQ(recorder.Calls[0], (ArgumentVector{"xdg-open", "http://10.0.0.5:8080/vorta-nfe/"}));
  EXPECT_EQ(recorder.Calls[1], (ArgumentVector{"xdg-open", "HTTPS://emissor.local/"}));
}

TEST_F(ShellTest, TheOpenerCanBeChanged) {
  // The variable's whole text becomes one argument and is not split at spaces; a command with
  // options of its own needs SetOpener.
  setenv("VORTA_OPENER", "my-viewer", 1);
  EXPECT_EQ(Shell::OpenCommand("f"), (ArgumentVector{"my-viewer", "f"}));
  Shell::SetOpener({"soffice", "--view"});  // a setting wins over the environment
  EXPECT_EQ(Shell::OpenCommand("f"), (ArgumentVector{"soffice", "--view", "f"}));
  Shell::SetPrintCommand({"lpr", "-P", "matricial"});
  EXPECT_EQ(Shell::PrintCommand("f"), (ArgumentVector{"lpr", "-P", "matricial", "f"}));
}

// Outside the fixture no recorder is installed, so these calls spawn real processes.
TEST(Shell, SpawnsRealProgramsWithoutAShell) {
  std::string dir = freshFolder("spawn");
  std::string target = dir + "/made by $(id) ; `id` & x*";
  // "touch" gets the whole text as one file name: nothing is expanded.
  EXPECT_TRUE(Shell::RunAndWait({"touch", target}));
  EXPECT_TRUE(FileExists(target));
  // Start launches a shell that puts the program in the background, and that shell would start
  // even for an unknown name. The name is therefore looked up on PATH first, which gives false
  // here.
  EXPECT_FALSE(Shell::Run({"no-such-program-vorta"}));
  EXPECT_FALSE(Shell::Run({}));
  int polls = 0;
  // The callback answers true on polls 1 and 2 and false on 3, so the wait ends after roughly 40
  // ms. The result is still true because the program did start; it is left running and reaped at a
  // later start.
  EXPECT_TRUE(Shell::RunAndWait({"sleep", "2"}, [&] { return ++polls < 3; }));
  EXPECT_EQ(polls, 3);  // gave up waiting, did not block for the whole sleep
}

TEST(Secrets, NamesThatCarryASecret) {
  for (const char* name : {"VORTA_PASSWORD", "VORTA_ROLE_PASSWORD", "VORTA_CHAVE_CRIPTOGRAFA",
                           "VORTA_SMTP_SENHA", "VORTA_API_KEY", "VORTA_TOKEN"})
    EXPECT_TRUE(Environment::IsSecret(name)) << name;
  // Near misses: PASSWORD lacks the prefix, MY_VORTA_PASSWORD has it in the wrong place, and
  // KEYSTORE and PASSWORDS merely contain a secret word.
  for (const char* name : {"VORTA_OPENER", "VORTA_KEYSTORE", "VORTA_PRINT_COMMAND", "PASSWORD",
                           "MY_VORTA_PASSWORD", "VORTA_PASSWORDS"})
    EXPECT_FALSE(Environment::IsSecret(name)) << name;
}

// A started program never inherits a secret, taken or not; once taken, the
// secret is gone from the environment and still answers from memory.
TEST(Secrets, StartedProgramsGetNoneAndTakenOnesLeaveTheEnvironment) {
  std::string dump = freshFolder("segredos") + "/env";
  setenv("VORTA_ROLE_PASSWORD", "papel", 1);
  setenv("VORTA_CHAVE_CRIPTOGRAFA", "chave", 1);
  setenv("VORTA_OPENER", "visor", 1);
  // The secrets are still in this process's environment at this point, so their absence from the
  // dump shows they are filtered for the child. Waiting for the end makes the dump complete before
  // it is read.
  ASSERT_TRUE(Shell::RunAndWait({"sh", "-c", "env > \"$0\"", dump}));
  std::string child = ReadFileText(dump);
  EXPECT_NE(child.find("VORTA_OPENER=visor"), std::string::npos) << child;
  EXPECT_EQ(child.find("VORTA_ROLE_PASSWORD"), std::string::npos) << child;
  EXPECT_EQ(child.find("VORTA_CHAVE_CRIPTOGRAFA"), std::string::npos) << child;

  Environment::TakeSecrets();
  EXPECT_EQ(std::getenv("VORTA_ROLE_PASSWORD"), nullptr);
  EXPECT_EQ(std::getenv("VORTA_CHAVE_CRIPTOGRAFA"), nullptr);
  EXPECT_STREQ(std::getenv("VORTA_OPENER"), "visor");
  EXPECT_EQ(Environment::Secret("VORTA_ROLE_PASSWORD"), "papel");
  EXPECT_EQ(Environment::Secret("VORTA_CHAVE_CRIPTOGRAFA"), "chave");
  EXPECT_EQ(Environment::Secret("VORTA_PASSWORD"), "");
  // A variable that was never set gives nullopt, so a caller can tell it from one that is set.
  EXPECT_EQ(Environment::TakeSecret("VORTA_PASSWORD"), std::nullopt);
  // Set again, the environment's value is the one that counts.
  setenv("VORTA_ROLE_PASSWORD", "outro", 1);
  // The value "papel" taken earlier is still in memory, and the newly set one must win over it.
  EXPECT_EQ(Environment::Secret("VORTA_ROLE_PASSWORD"), "outro");
  EXPECT_EQ(Environment::TakeSecret("VORTA_ROLE_PASSWORD"), "outro");
  EXPECT_EQ(std::getenv("VORTA_ROLE_PASSWORD"), nullptr);
  unsetenv("VORTA_OPENER");
}

// Every test program runs in a temporary folder of its own, so that tests run
// side by side never write the same file.
TEST(Folders, EachTestRunHasItsOwnTemporaryFolder) {
  // On POSIX the path comes from variables such as TMPDIR, so the test needs a run whose temporary
  // directory was set to a "vorta-test-" folder.
  std::string run = std::filesystem::temp_directory_path().string();
  EXPECT_NE(run.find("/vorta-test-"), std::string::npos) << run;
  struct stat st;
  ASSERT_EQ(stat(run.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(Folders::TempFolder().rfind(run + "/", 0), 0u) << Folders::TempFolder();
}

TEST(Folders, TempFolderIsPrivateAndStable) {
  std::string tmp = Folders::TempFolder();
  ASSERT_FALSE(tmp.empty());
  EXPECT_EQ(tmp.back(), '/');
  EXPECT_EQ(Folders::TempFolder(), tmp);
  struct stat st;
  ASSERT_EQ(stat(tmp.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(DirectoryExists(Folders::ExecutableFolder()));
  // Ties the test to the program's file name: renaming the executable breaks it.
  EXPECT_TRUE(FileExists(Folders::ExecutableFolder() + "/test_os"));
}

TEST(Folders, AppDataFollowsXdg) {
  // Kept so that the value the process started with can be put back at the end.
  std::string saved = Environment::GetEnv("XDG_DATA_HOME");
  // The trailing slash must not appear doubled in the result.
  setenv("XDG_DATA_HOME", "/srv/data/", 1);
  EXPECT_EQ(Folders::AppDataFolder(), "/srv/data/Corvella");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Folders::AppDataFolder(), Environment::GetEnv("HOME") + "/.local/share/Corvella");
  if (!saved.empty()) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(Files, ReadWriteSizeAndCopy) {
  std::string dir = freshFolder("files");
  std::string deep = dir + "/a/b/c";
  EXPECT_TRUE(ForceDirectories(deep));
  EXPECT_TRUE(ForceDirectories(deep + "/"));
  std::string f = deep + "/anexo.bin";
  EXPECT_EQ(FileSize(f), -1);
  EXPECT_FALSE(FileExists(f));
  // A zero byte, a newline and values above 0x7F would expose a write that stops at zero or
  // converts text.
  std::vector<unsigned char> bytes = {0, 1, 0xFF, '\n', 0x80};
  WriteFileBytes(f, bytes);
  EXPECT_TRUE(FileExists(f));
  EXPECT_FALSE(FileExists(deep));  // a folder is not a file
  EXPECT_EQ(FileSize(f), 5);
  EXPECT_EQ(ReadFileBytes(f), bytes);
  EXPECT_THROW(ReadFileBytes(deep + "/missing"), Exception);
  // Writing does not create missing parent folders; that is left to ForceDirectories.
  EXPECT_THROW(WriteFileBytes(dir + "/no/such/folder/x", bytes), Exception);

  std::string copy = dir + "/copia.bin";
  EXPECT_TRUE(CopyFile(f, copy, true));
  WriteFileText(copy, "kept");
  // The third argument true means fail if the target exists, so "kept" must survive.
  EXPECT_FALSE(CopyFile(f, copy, true));  // no overwrite
  EXPECT_EQ(ReadFileText(copy), "kept");
  EXPECT_TRUE(CopyFile(f, copy, false));
  EXPECT_EQ(FileSize(copy), 5);
  EXPECT_TRUE(DeleteFile(copy));
  EXPECT_FALSE(DeleteFile(copy));
}

TEST(Files, NamePartsAndTheInsideCheck) {
  EXPECT_EQ(ExtractFileName("/a/b/nota.XML"), "nota.XML");
  EXPECT_EQ(ExtractFileDir("/a/b/nota.XML"), "/a/b");
  // The folder "b.d" has a dot too; the extension is looked for in the last part of the path, as
  // the next line confirms.
  EXPECT_EQ(ExtractFileExt("/a/b.d/nota.XML"), ".XML");
  EXPECT_EQ(ExtractFileExt("/a/b.d/nota"), "");

  struct Case {
    const char* name;
    bool plain, inside;
  };
  // Plain means a single name, inside means a path that never climbs above its start. "a/../../x"
  // goes down one level and up two, so it leaves; "a/..b" stays, because "..b" is an ordinary
  // name.
  const Case cases[] = {
      {"nota.pdf", true, true},    {"sub/nota.pdf", false, true},
      {"..", false, false},        {"../x", false, false},
      {"a/../../x", false, false}, {"/etc/passwd", false, false},
      {"a\\..\\x", false, false},  {"", false, false},
      {".", false, true},          {"..nota", true, true},
      {"a/..b", false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
    EXPECT_EQ(StaysInside(c.name, true), c.plain) << c.name;
    EXPECT_EQ(StaysInside(c.name), c.inside) << c.name;
  }
  // The length is given because a plain C string would end at the zero byte and test just "a".
  EXPECT_FALSE(IsPlainFileName(std::string("a\0b", 3)));
  EXPECT_EQ(PathInside("/spool/", "job.txt", true), "/spool/job.txt");
  EXPECT_THROW(PathInside("/spool", "../job.txt"), Exception);
  EXPECT_THROW(PathInside("/spool", "sub/job.txt", true), Exception);
}

TEST(KeyStore, StoresValuesByKeyPathAndName) {
  // The "cfg" folder does not exist yet, so the first write has to create it.
  std::string path = freshFolder("keys") + "/cfg/registry.ini";
  KeyStore reg(path);
  const std::string key = "Software\\Corvella\\preferencias\\NotaEntradaImportacaoXML";
  EXPECT_FALSE(reg.KeyExists(key));
  EXPECT_EQ(reg.ReadString(key, "Pasta", "padrão"), "padrão");
  EXPECT_TRUE(reg.ReadBool(key, "Marcado", true));

  reg.WriteString(key, "Pasta", "/home/ana/xml");
  reg.WriteBool(key, "Marcado", false);
  reg.WriteInteger(key, "Linhas", 42);
  // A raw newline would break a line-based file and a backslash could be mistaken for an escape;
  // both must come back unchanged. The name "a=b" below does the same for the separator.
  reg.WriteString(key, "Obs", "linha 1\nlinha 2 \\ fim");
  reg.WriteString(key, "a=b", "c=d");
  reg.WriteString("Software\\Corvella\\outra", "Pasta", "x");

  KeyStore again(path);  // a later reader sees the file
  // Key paths match without regard to case or to leading and trailing backslashes.
  EXPECT_TRUE(again.KeyExists("\\software\\corvella\\PREFERENCIAS\\NotaEntradaImportacaoXML\\"));
  EXPECT_EQ(again.ReadString(key, "pasta"), "/home/ana/xml");
  EXPECT_FALSE(again.ReadBool(key, "Marcado", true));
  EXPECT_EQ(again.ReadInteger(key, "Linhas"), 42);
  EXPECT_EQ(again.ReadString(key, "Obs"), "linha 1\nlinha 2 \\ fim");
  EXPECT_EQ(again.ReadString(key, "a=b"), "c=d");
  EXPECT_EQ(again.ReadString("Software\\Corvella\\outra", "Pasta"), "x");

  again.WriteString(key, "PASTA", "/srv");  // same value, other case
  // The older instance sees the other's write. Overwriting as "PASTA" keeps the first spelling and
  // its place in the order.
  EXPECT_EQ(reg.ValueNames(key),
            (std::vector<std::string>{"Pasta", "Marcado", "Linhas", "Obs", "a=b"}));
  EXPECT_EQ(reg.ReadString(key, "Pasta"), "/srv");
  reg.DeleteValue(key, "Obs");
  EXPECT_FALSE(reg.ValueExists(key, "Obs"));
  // Deleting a key takes the keys below it along, "outra" included.
  reg.DeleteKey("Software\\Corvella");
  EXPECT_FALSE(reg.KeyExists(key));
  EXPECT_FALSE(reg.KeyExists("Software\\Corvella\\outra"));

  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(KeyStore, AFolderInPlaceOfTheFileRaises) {
  std::string path = freshFolder("keys-folder") + "/registry.ini";
  ASSERT_TRUE(ForceDirectories(path));
  // A missing file reads as defaults, but a path that exists and cannot be read as a file must
  // raise, or settings would seem to be unset.
  EXPECT_THROW(KeyStore(path).ReadString("Software\\X", "A"), Exception);
  EXPECT_THROW(KeyStore(path).WriteString("Software\\X", "A", "1"), Exception);
}

TEST(KeyStore, AnUnreadableFileRaises) {
  // Permission bits do not stop root, so the read would succeed and the test would fail.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  std::string path = freshFolder("keys-locked") + "/registry.ini";
  WriteFileText(path, "[Software\\X]\nA=1\n");
  chmod(path.c_str(), 0);
  EXPECT_THROW(KeyStore(path).ReadString("Software\\X", "A"), Exception);
  chmod(path.c_str(), 0600);
}

TEST(Environment, NamesOfTheWorkstation) {
  Environment::SetComputerName("ESTACAO-DO-FATURAMENTO-01");
  // The 25 characters are cut to the first 15.
  EXPECT_EQ(Environment::ComputerName(), "ESTACAO-DO-FATU");
  Environment::SetComputerName("");
  EXPECT_FALSE(Environment::ComputerName().empty());
  EXPECT_LE(Environment::ComputerName().size(), 15u);

  setenv("ClientName", "  TERMINAL7 ", 1);
  // The value is returned with its surrounding spaces.
  EXPECT_EQ(Environment::ClientName(), "  TERMINAL7 ");
  unsetenv("ClientName");
  setenv("CLIENTNAME", "T8", 1);
  EXPECT_EQ(Environment::ClientName(), "T8");
  unsetenv("CLIENTNAME");
  EXPECT_EQ(Environment::ClientName(), "");
  EXPECT_EQ(Environment::GetEnv("VORTA_SURELY_UNSET_VARIABLE"), "");
}

// C linkage gives the function an unmangled name, the one FindModuleSymbol is asked for below.
extern "C" __attribute__((visibility("default"))) int ex_teste_exportado() { return 7; }
// A second, distinct address, so that a lookup answering with the wrong row is noticed.
int notInTable() { return 8; }

TEST(Exports, LookupIsExactAndCaseSensitive) {
  const ExportEntry table[] = {
      {"ex_impressao_duplicata", reinterpret_cast<void*>(&ex_teste_exportado)},
      {"Ex_Impressao_Boleto", reinterpret_cast<void*>(&notInTable)},
  };
  EXPECT_EQ(FindExport(table, "ex_impressao_duplicata"),
            reinterpret_cast<void*>(&ex_teste_exportado));
  EXPECT_EQ(FindExport(table, "Ex_Impressao_Boleto"), reinterpret_cast<void*>(&notInTable));
  EXPECT_EQ(FindExport(table, "EX_IMPRESSAO_DUPLICATA"), nullptr);
  // A prefix of an entry's name is not a match.
  EXPECT_EQ(FindExport(table, "ex_impressao"), nullptr);
  EXPECT_EQ(FindExport({}, "x"), nullptr);
}

TEST(Exports, ModuleSymbolsAndLoadableLibraries) {
  void* self = reinterpret_cast<void*>(&ex_teste_exportado);
  // The first argument is an address inside a module and selects which module is searched.
  EXPECT_EQ(FindModuleSymbol(self, "ex_teste_exportado"), self);
  // A symbol of another module (the C library) is not this module's own.
  EXPECT_EQ(FindModuleSymbol(self, "getpid"), nullptr);
  EXPECT_TRUE(LibraryLoadable("libc.so.6"));
  EXPECT_FALSE(LibraryLoadable("libvorta-missing.so"));
}

}  // namespace
