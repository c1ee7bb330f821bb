// vorta-host run end to end on the tests' plug-in, as CI runs a screen.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/Files.h"

extern char** environ;

namespace vorta {
namespace {

struct RunResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Runs a program with these arguments (an argument vector, no shell) and the
// environment additions, capturing what it prints. `input` is what the
// person types at the console (then the input ends), or a terminal's
// descriptor when `terminal` is not -1.
RunResult RunProgram(std::vector<std::string> args, const std::vector<std::string>& env = {},
                     const std::string& input = "", int terminal = -1) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStrings = env;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("VORTA_PASSWORD=", 0) != 0) envStrings.push_back(*e);
  std::vector<char*> envp;
  for (std::string& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);

  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  std::string inputFile = Folders::TempFolder() + "console-input.txt";
  WriteFileText(inputFile, input);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (terminal >= 0)
    posix_spawn_file_actions_adddup2(&actions, terminal, 0);
  else
    posix_spawn_file_actions_addopen(&actions, 0, inputFile.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  RunResult result;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    result.output.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

RunResult RunHost(std::vector<std::string> args, const std::vector<std::string>& env = {},
                  const std::string& input = "", int terminal = -1) {
  std::vector<std::string> all{VORTA_HOST_PATH};
  all.insert(all.end(), args.begin(), args.end());
  return RunProgram(std::move(all), env, input, terminal);
}

std::string Script(const std::string& name, const std::string& text) {
  std::string path = Folders::TempFolder() + name;
  WriteFileText(path, text);
  return path;
}

// The lines of `text` that appear, in this order, in `output`.
void ExpectInOrder(const std::string& output, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const std::string& line : lines) {
    size_t found = output.find(line, at);
    ASSERT_NE(found, std::string::npos)
        << "missing after offset " << at << ": " << line << "\n--- output ---\n"
        << output;
    at = found + line.size();
  }
}

TEST(HostTest, ScriptOpensTypesClicksAnswersAndCloses) {
  // The person names the controls as the form shows them: the edit by its
  // label, the buttons by their captions (a control's own name still
  // reaches it).
  std::string script = Script("tela.txt", R"(# a clerk records two names
click Grava
answer ok
type Nome Maria da Silva
click Grava
answer yes
type Nome Jose
click Grava
answer no
type Edit_Nome Ana
click B_Grava
answer yes
show
click Sair
)");
  RunResult r = RunHost({"--demo", "--script", script, TEST_PLUGIN_PATH, "ex_tela_teste"},
                        {"VORTA_PASSWORD=demo"});
  EXPECT_EQ(r.status, 0) << r.output;
  ExpectInOrder(r.output, {"== Tela de teste (TF_Tela_Teste) ==", "  Nome: \"\"\n", "  [Grava]\n",
                           "> click Grava",
                           // each line of the message on its own line
                           "<< warning: Atenção!\n   Informe o nome.\n", "answers: ok",
                           "<< confirmation: Gravar Maria da Silva?", "answers: yes, no",
                           "<< confirmation: Gravar Jose?", "<< confirmation: Gravar Ana?",
                           "> show", "| NUMERO | CARACTER |", "1| 1 | Maria da Silva |",
                           "2| 2 | Ana |", "-- TF_Tela_Teste closed"});
  EXPECT_EQ(r.output.find("Jose |"), std::string::npos);
  EXPECT_EQ(r.output.find("demo\n"), std::string::npos);  // the password is never printed
}

TEST(HostTest, RunsEndInErrorsWithoutAPerson) {
  struct Case {
    const char* name;
    std::string script;  // empty: no --script, the password is missing
    std::vector<std::string> env;
    std::string message;
  };
  const Case cases[] = {
      {"ScriptEndsWithTheFormOpen",
       "type Edit_Nome Ana\n",
       {"VORTA_PASSWORD=demo"},
       "the commands ended while the form TF_Tela_Teste was open"},
      {"ScriptEndsAtADialog", "click B_Grava\n", {"VORTA_PASSWORD=demo"}, "waited for an answer"},
      {"WrongAnswer",
       "click B_Grava\nanswer yes\n",
       {"VORTA_PASSWORD=demo"},
       "not an answer here: \"yes\" (ok)"},
      {"UnknownControl", "click B_Nada\n", {"VORTA_PASSWORD=demo"}, "no control B_Nada"},
      // A screen that catches every error around a dialog the script does
      // not answer: the command that was meant for the screen is not taken
      // as the answer and lost, the run ends at the next command, or at the
      // end when the screen closed itself.
      {"UnansweredDialogCaughtByTheScreen",
       "click Imprime\nclick Sair\nclick Sair\n",
       {"VORTA_PASSWORD=demo"},
       "vorta-host: the confirmation \"Imprimir a nota?\" waits for an answer"},
      {"UnansweredDialogCaughtByAScreenThatCloses",
       "click Imprime e sai\nclose\n",
       {"VORTA_PASSWORD=demo"},
       "vorta-host: the confirmation \"Imprimir a nota?\" waits for an answer"},
      {"WrongPassword", "close\n", {"VORTA_PASSWORD=errada"}, "ORA-01017"},
      {"NoPassword", "close\n", {}, "set VORTA_PASSWORD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string script = Script(std::string(c.name) + ".txt", c.script);
    RunResult r = RunHost({"--demo", "--script", script, TEST_PLUGIN_PATH, "ex_tela_teste"}, c.env);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("errada"), std::string::npos);
  }
}

// At the console the end of input (Ctrl-D) is the person leaving: the open
// forms close as their Sair button closes them and the run ends well. What
// waited for an answer is refused, never taken as a yes.
TEST(HostTest, EndOfInputAtTheConsoleClosesTheForms) {
  RunResult r = RunHost({"--demo", TEST_PLUGIN_PATH, "ex_tela_teste"}, {"VORTA_PASSWORD=demo"},
                        "type Edit_Nome Ana\nclick B_Grava\n");
  EXPECT_EQ(r.status, 0) << r.output;
  ExpectInOrder(r.output, {"<< confirmation: Gravar Ana?", "end of input",
                           "> answer no (end of input)", "> close", "-- TF_Tela_Teste closed"});

  r = RunHost({"--demo", TEST_PLUGIN_PATH, "ex_tela_teste"}, {"VORTA_PASSWORD=demo"}, "");
  EXPECT_EQ(r.status, 0) << r.output;
  ExpectInOrder(r.output, {"== Tela de teste", "end of input", "-- TF_Tela_Teste closed"});
}

// Ctrl-C at the console's prompt: the run ends at once, asks nothing, and
// the demo it built in the temporary folder goes with it.
TEST(HostTest, InterruptAtThePromptEndsTheRunAndRemovesItsDemo) {
  // A temporary folder of its own: other runs of the suite build and remove
  // their demos in the shared one meanwhile.
  std::string folder = (std::filesystem::temp_directory_path() / "host-interrupt-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  auto demos = [&] {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder))
      n += e.path().filename().string().rfind("vorta-", 0) == 0;
    return n;
  };
  ASSERT_EQ(demos(), 0);
  int input[2], output[2];
  ASSERT_EQ(pipe(input), 0);
  ASSERT_EQ(pipe(output), 0);
  std::vector<std::string> args = {VORTA_HOST_PATH, "--demo", TEST_PLUGIN_PATH, "ex_tela_teste"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStrings = {"VORTA_PASSWORD=demo", "TMPDIR=" + folder};
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("TMPDIR=", 0) != 0) envStrings.push_back(*e);
  std::vector<char*> envp;
  for (std::string& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  posix_spawn_file_actions_adddup2(&actions, output[1], 2);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  close(output[1]);
  // The person types something, then presses Ctrl-C at the next prompt.
  ASSERT_EQ(write(input[1], "type Edit_Nome Ana\n", 19), 19);
  std::string text;
  char buffer[4096];
  auto prompts = [&] {
    int n = 0;
    for (size_t at = text.find("\n> "); at != std::string::npos; at = text.find("\n> ", at + 1))
      ++n;
    return n;
  };
  while (prompts() < 2) {
    ssize_t n = read(output[0], buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, n);
  }
  kill(pid, SIGINT);
  for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  int status = 0;
  waitpid(pid, &status, 0);
  close(input[1]);
  close(output[0]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 130) << status << "\n" << text;
  EXPECT_NE(text.find("vorta-host: interrupted"), std::string::npos) << text;
  EXPECT_EQ(text.find("<<"), std::string::npos) << text;  // nothing asked on the way out
  EXPECT_EQ(demos(), 0) << text;
  std::filesystem::remove_all(folder);
}

// A run of the host the test interrupts: started with `input` as its
// standard input (the write end of a pipe, or a terminal), its output read
// until `before` is printed, then Ctrl-C; answers the exit status and all
// it printed.
// Variables named in `unset` are left out of its environment.
std::pair<int, std::string> InterruptAfter(std::vector<std::string> args,
                                           const std::vector<std::string>& env,
                                           const std::string& typed, const std::string& before,
                                           int terminal = -1,
                                           const std::vector<std::string>& unset = {}) {
  int input[2], output[2];
  EXPECT_EQ(pipe(input), 0);
  EXPECT_EQ(pipe(output), 0);
  args.insert(args.begin(), VORTA_HOST_PATH);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStrings = env;
  std::vector<std::string> left = unset;
  left.push_back("VORTA_PASSWORD");
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (std::none_of(left.begin(), left.end(),
                     [&](const std::string& name) { return entry.rfind(name + "=", 0) == 0; }))
      envStrings.push_back(entry);
  }
  std::vector<char*> envp;
  for (std::string& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, terminal >= 0 ? terminal : input[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  posix_spawn_file_actions_adddup2(&actions, output[1], 2);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  close(output[1]);
  EXPECT_EQ(write(input[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  std::string text;
  char buffer[4096];
  while (text.find(before) == std::string::npos) {
    ssize_t n = read(output[0], buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, n);
  }
  kill(pid, SIGINT);
  for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  int status = 0;
  waitpid(pid, &status, 0);
  close(input[1]);
  close(output[0]);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

// Ctrl-C in a modal screen (the library's error dialog, waiting for its
// OK) ends the run as it does at the top: status 130, nothing closed as at
// the end of input.
TEST(HostTest, InterruptInAModalScreenEndsTheRun) {
  auto [status, text] = InterruptAfter({"--demo", TEST_PLUGIN_PATH, "ex_tela_teste"},
                                       {"VORTA_PASSWORD=demo"}, "click B_Outra\n", "answers: ok");
  EXPECT_EQ(status, 130) << text;
  EXPECT_NE(text.find("vorta-host: interrupted"), std::string::npos) << text;
  EXPECT_EQ(text.find("end of input"), std::string::npos) << text;
}

// Ctrl-C at the password prompt of a demo built into a file: the file and
// the folder beside it go, so that the next run builds it again.
TEST(HostTest, InterruptBeforeTheLoginRemovesTheDemoFile) {
  const std::string db = Folders::TempFolder() + "interrompido.db";
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  auto [status, text] = InterruptAfter({"--demo", db, TEST_PLUGIN_PATH, "ex_tela_teste"}, {}, "",
                                       "Password for", terminal);
  close(terminal);
  close(master);
  EXPECT_EQ(status, 130) << text;
  EXPECT_FALSE(std::filesystem::exists(db)) << text;
  EXPECT_FALSE(std::filesystem::exists(db + ".files")) << text;
  RunResult again = RunHost(
      {"--demo", db, "--script", Script("fecha.txt", "close\n"), TEST_PLUGIN_PATH, "ex_tela_teste"},
      {"VORTA_PASSWORD=demo"});
  EXPECT_EQ(again.status, 0) << again.output;
}

// Ctrl-C while the demo is being built (the host has said it builds it)
// stops the build at once: the demo is never ready, no login is asked, and
// nothing of it is left, neither a demo built into a file with the folder
// beside it (the next run builds it again) nor a temporary one with its
// folder. The build is the real one, not a copy of the tests' kept demo, so
// that the interrupt meets it halfway.
TEST(HostTest, InterruptWhileTheDemoIsBuiltStopsItAndLeavesNothing) {
  // The runs keep their temporary folders in one of the test's own.
  const std::string temporarias = Folders::TempFolder() + "temporarias";
  std::filesystem::create_directory(temporarias);
  const std::string db = Folders::TempFolder() + "construindo.db";
  for (const std::vector<std::string>& demo :
       {std::vector<std::string>{"--demo", db}, std::vector<std::string>{"--demo"}}) {
    std::vector<std::string> args = demo;
    args.insert(args.end(), {TEST_PLUGIN_PATH, "ex_tela_teste"});
    auto [status, text] = InterruptAfter(args, {"TMPDIR=" + temporarias}, "",
                                         "vorta-host: building the demo database ", -1,
                                         {"VORTA_CACHE_DIR", "TMPDIR"});
    EXPECT_EQ(status, 130) << text;
    EXPECT_EQ(text.find("the demo database is ready"), std::string::npos) << text;
    EXPECT_EQ(text.find("Password for"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(db)) << text;
    EXPECT_FALSE(std::filesystem::exists(db + ".files")) << text;
    for (const char* journal : {"-journal", "-wal", "-shm"})
      EXPECT_FALSE(std::filesystem::exists(db + journal)) << text;
    EXPECT_TRUE(std::filesystem::is_empty(temporarias)) << text;
  }
  RunResult again = RunHost(
      {"--demo", db, "--script", Script("fecha.txt", "close\n"), TEST_PLUGIN_PATH, "ex_tela_teste"},
      {"VORTA_PASSWORD=demo"});
  EXPECT_EQ(again.status, 0) << again.output;
  EXPECT_NE(again.output.find("vorta-host: the demo database is ready"), std::string::npos)
      << again.output;
}

// Ctrl-D at the password prompt of a terminal: no login is tried.
TEST(HostTest, EndOfInputAtThePasswordPromptGivesNoPassword) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(write(master, "\x04", 1), 1);  // Ctrl-D on an empty line
  RunResult r = RunHost({"--demo", TEST_PLUGIN_PATH, "ex_tela_teste"}, {}, "", terminal);
  close(terminal);
  close(master);
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("vorta-host: no password given"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("ORA-01017"), std::string::npos) << r.output;
}

// The screen of an area not carried yet stops the action with a message the
// person answers, as every error the library shows.
TEST(HostTest, ErrorsAreMessagesAnsweredWithOk) {
  std::string script = Script("outra.txt", "click B_Outra\nanswer ok\nclick B_Sair\n");
  RunResult r = RunHost({"--demo", "--script", script, TEST_PLUGIN_PATH, "ex_tela_teste"},
                        {"VORTA_PASSWORD=demo"});
  EXPECT_EQ(r.status, 0) << r.output;
  ExpectInOrder(r.output,
                {"> click B_Outra", "<< error: Tela não disponível nesta versão: TF_Outra",
                 "answers: ok", "> answer ok", "> click B_Sair"});
  EXPECT_EQ(r.output.find("TF_Erro"), std::string::npos) << r.output;
}

// A screen entry that refuses to open (a company that names no XML server
// for "Dados XML") shows its refusal and hands back to the host, which ends
// normally: no error of the library crosses into the host.
TEST(HostTest, AnEntryThatRefusesToOpenEndsTheRunNormally) {
  std::string db = Folders::TempFolder() + "sem_xml.db";
  ASSERT_EQ(RunProgram({VORTA_SQL_PATH, "--demo", db, "-e", "SELECT 1 FROM DUAL"}).status, 0);
  // The demo's branch has its document manager: the screen opens there.
  RunResult opened =
      RunHost({"--db", db, "--company", "2", "--script", Script("abre_dados_xml.txt", "close\n"),
               "PatchEntradas", "executa_dados_xml"},
              {"VORTA_PASSWORD=demo"});
  EXPECT_EQ(opened.status, 0) << opened.output;
  EXPECT_EQ(opened.output.find("Host não configurado"), std::string::npos) << opened.output;
  RunResult sql =
      RunProgram({VORTA_SQL_PATH, "--db", db, "-e",
                  "UPDATE VORTA_NFE.PARAMETROS SET XML_HOST = NULL WHERE CODIGO_EMPRESA = 2"});
  ASSERT_EQ(sql.status, 0) << sql.output;
  std::string script = Script("dados_xml.txt", "answer ok\n");
  RunResult r = RunHost(
      {"--db", db, "--company", "2", "--script", script, "PatchEntradas", "executa_dados_xml"},
      {"VORTA_PASSWORD=demo"});
  EXPECT_EQ(r.status, 0) << r.output;
  // The message's second line stays on a line of its own.
  ExpectInOrder(r.output, {"<< error: Atenção! Host não configurado!\n   ", "> answer ok"});
}

// A statement that fails while a screen opens (the stand-alone note list
// reads a column this database lacks) is shown on the library's error
// dialog, the screen stays up for the person, and once it is closed the run
// ends normally: the error never unwinds into the host, which would read it
// from a library that is gone by then.
TEST(HostTest, AStatementFailingWhileAScreenOpensIsShownAndTheRunEnds) {
  std::string db = Folders::TempFolder() + "sem_coluna.db";
  ASSERT_EQ(RunProgram({VORTA_SQL_PATH, "--demo", db, "-e",
                        "ALTER TABLE VORTA_VEN.PARAMETROS RENAME COLUMN TIPO_EMISSOR TO EMISSOR"})
                .status,
            0);
  std::string script = Script("nota_avulsa.txt", "answer ok\nclose\n");
  RunResult r =
      RunHost({"--db", db, "--company", "2", "--script", script, "PatchVendas", "ex_nota_avulsa"},
              {"VORTA_PASSWORD=demo"});
  EXPECT_EQ(r.status, 0) << r.output;
  ExpectInOrder(r.output, {"<< error: Campo inexistente no banco de dados.", "answers: ok",
                           "> answer ok", "== Nota Fiscal de Saída Manual (TF_Nota_Avulsa) ==",
                           "> close", "-- TF_Nota_Avulsa closed"});
}

// A start-up that fails in the library (the livestock library cannot clear
// the session rows the host wrote for it) is shown on the library's error
// dialog; the screen asked for after it opens nothing and says why again,
// and the run ends normally once the person has read both.
TEST(HostTest, AFailedStartUpOfTheLivestockLibraryIsShownAndTheRunEnds) {
  std::string db = Folders::TempFolder() + "sessao_presa.db";
  // The session table is made anew on every connection from the DDL kept
  // in the file: a trigger kept beside it stands on each connection too.
  RunResult sql =
      RunProgram({VORTA_SQL_PATH, "--demo", db, "-e",
                  "INSERT INTO VORTA.TEMPORARY_TABLES (DDL) VALUES ('CREATE TEMP TRIGGER "
                  "\"VORTA.SESSAO_PRESA\" BEFORE DELETE ON \"VORTA.VORTA_SESSION\" BEGIN SELECT "
                  "RAISE(ABORT, ''sessão presa''); END')"});
  ASSERT_EQ(sql.status, 0) << sql.output;
  std::string script = Script("ordem_compra.txt", "answer ok\nanswer ok\n");
  RunResult r = RunHost(
      {"--db", db, "--company", "2", "--script", script, "PatchPecuaria", "executa_ordem_compra"},
      {"VORTA_PASSWORD=demo"});
  EXPECT_EQ(r.status, 0) << r.output;
  ExpectInOrder(r.output, {"<< error: ORA-00600", "[sessão presa]", "answers: ok", "> answer ok",
                           "<< error: ORA-00600", "[sessão presa]", "answers: ok", "> answer ok"});
  EXPECT_EQ(r.output.find("== "), std::string::npos) << r.output;  // no screen was shown
}

// A new file given with --db gets the schema; its first user is made with
// --create-user. Without one nobody can log in, so the run removes the file
// it made instead of leaving an empty database behind.
TEST(HostTest, NewDatabaseFileNeedsItsFirstUser) {
  std::string folder = Folders::TempFolder();
  std::string db = folder + "nova.db";
  std::string script = Script("fecha.txt", "close\n");
  std::vector<std::string> run = {"--db",     db,     "--user",         "ana",
                                  "--script", script, TEST_PLUGIN_PATH, "ex_tela_teste"};

  RunResult r = RunHost(run, {"VORTA_PASSWORD=segredo"});
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("ORA-01017"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("run again with --create-user to make ANA its first user"),
            std::string::npos)
      << r.output;
  for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_FALSE(FileExists(db + suffix)) << suffix;

  std::vector<std::string> create = run;
  create.insert(create.begin(), "--create-user");
  r = RunHost(create, {"VORTA_PASSWORD=segredo"});
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(FileExists(db));

  r = RunHost(run, {"VORTA_PASSWORD=segredo"});
  EXPECT_EQ(r.status, 0) << r.output;
  // A refused login on a file that was already there leaves it alone.
  r = RunHost(run, {"VORTA_PASSWORD=outra"});
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_TRUE(FileExists(db));
  EXPECT_EQ(r.output.find("segredo"), std::string::npos);
  // Only a new file takes a first user.
  r = RunHost(create, {"VORTA_PASSWORD=segredo"});
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("--create-user makes the first user of a new file"), std::string::npos)
      << r.output;
}

TEST(HostTest, NonModalScreenIsWorkedUntilClosed) {
  std::string script =
      Script("naomodal.txt", "type Edit_Nome Bia\nclick B_Grava\nanswer yes\nclose\n");
  RunResult r =
      RunHost({"--demo", "--script", script, TEST_PLUGIN_PATH, "ex_tela_teste", "--no-modal"},
              {"VORTA_PASSWORD=demo"});
  EXPECT_EQ(r.status, 0) << r.output;
  ExpectInOrder(r.output, {"<< confirmation: Gravar Bia?", "> close", "-- TF_Tela_Teste closed"});
}

// A window a modal screen shows beside itself is worked there as it comes
// up; `window` names the screen or the window to work in, and the screen
// goes on once the window is closed.
TEST(HostTest, AWindowShownBesideAModalScreenIsWorkedThere) {
  std::string script = Script("janela.txt", R"(click Janela
type Texto Maria
click Copia
window Tela de teste
show
window "Janela de teste"
close
click Janela
window
window Tela de teste
click Sair
)");
  RunResult r = RunHost({"--demo", "--script", script, TEST_PLUGIN_PATH, "ex_tela_teste"},
                        {"VORTA_PASSWORD=demo"});
  EXPECT_EQ(r.status, 0) << r.output;
  ExpectInOrder(r.output, {"> click Janela",
                           "== Janela de teste (TF_Janela_Teste) ==",
                           "  Texto: \"\"\n",
                           "> type Texto Maria",
                           "> click Copia",
                           "> window Tela de teste",
                           "== Tela de teste (TF_Tela_Teste) ==",
                           "> show",
                           "  Nome: \"Maria\"\n",
                           "> window \"Janela de teste\"",
                           "== Janela de teste (TF_Janela_Teste) ==",
                           "> close",
                           "-- TF_Janela_Teste closed",
                           "> click Janela",
                           "== Janela de teste (TF_Janela_Teste) ==",
                           "> window",
                           "the windows: \"Tela de teste\", \"Janela de teste\"",
                           "> window Tela de teste",
                           "> click Sair",
                           "-- TF_Tela_Teste closed"});

  // A window that is not up is an error of the script; so is its end while
  // the window is still open.
  for (const char* ending : {"window Outra\nclose\nclick Sair\n", ""}) {
    r = RunHost(
        {"--demo", "--script", Script("janela2.txt", std::string("click Janela\n") + ending),
         TEST_PLUGIN_PATH, "ex_tela_teste"},
        {"VORTA_PASSWORD=demo"});
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(*ending ? "no window \"Outra\" (the windows: \"Tela de teste\", "
                                      "\"Janela de teste\")"
                                    : "the commands ended while the form TF_Janela_Teste was open"),
              std::string::npos)
        << r.output;
  }
}

// The host and the library take their secrets out of the environment: a
// program a screen starts inherits none of them, nor can it read them in the
// host's own environment; a password typed by a script is echoed masked.
TEST(HostTest, SecretsStayOutOfStartedProgramsAndOfTheEcho) {
  std::string program = Folders::TempFolder() + "ambiente.sh";
  WriteFileText(program,
                "#!/bin/sh\nenv > \"$0.filho\"\ntr '\\0' '\\n' < /proc/$PPID/environ > "
                "\"$0.host\"\n");
  ASSERT_EQ(chmod(program.c_str(), 0700), 0);
  std::string script = Script("segredos.txt", "type Edit_Senha digitada-123\ntype Edit_Nome " +
                                                  program + "\nclick B_Executa\nclick B_Sair\n");
  RunResult r = RunHost({"--demo", "--script", script, TEST_PLUGIN_PATH, "ex_tela_teste"},
                        {"VORTA_PASSWORD=demo", "VORTA_ROLE_PASSWORD=papel-secreto",
                         "VORTA_CHAVE_CRIPTOGRAFA=chave-secreta", "VORTA_OUTRA=fica"});
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("> type Edit_Senha ************\n"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("digitada-123"), std::string::npos) << r.output;

  std::string child = ReadFileText(program + ".filho");
  std::string host = ReadFileText(program + ".host");
  EXPECT_NE(child.find("VORTA_OUTRA=fica"), std::string::npos) << child;
  for (const std::string& text : {child, host})
    for (const char* secret : {"VORTA_PASSWORD=demo", "papel-secreto", "chave-secreta"})
      EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in\n" << text;
}

TEST(HostTest, UsageAndMissingPieces) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {{"--help"}, 0, "cell GRID N COLUMN TEXT"},
      {{"--help"},
       0,
       "LIBRARY EXPORT [--modal | --no-modal]\n"
       "                  [--notes KEY[,KEY...] [--property ID]]\n"},
      {{"--help"}, 0, "  wait [MS]  "},
      {{"--demo", "PatchVendas"}, 1, "LIBRARY and EXPORT are needed"},
      {{"PatchVendas", "executa_faturamento"}, 1, "--db FILE or --demo is needed"},
      // The person learns where the host looked and what it could call.
      {{"--demo", "Inexistente", "ex_x"},
       2,
       "library Inexistente not found: looked for libInexistente.so in "},
      {{"--demo", "PatchVendas", "ex_nao_exportado"},
       2,
       "the library does not export ex_nao_exportado; its screen exports: ex_nota_avulsa, executa_consulta_novo_cnpj, executa_devolucao_mercadoria, executa_digitacao_pedido, executa_edoc_cte, executa_faturamento, executa_imprime_documento, executa_layout_nota_fiscal, executa_liberacao_preco, executa_nota_entrada, executa_pesquisa_cep, executa_recebimento_titulo, executa_refaturamento_boletim, executa_solicita_alteracao_limite_credito, executa_titulo_receber"},
      // The library's own entries take other arguments than a screen's.
      {{"--demo", "PatchVendas", "DBSync"},
       2,
       "DBSync is not a screen export; its screen exports: ex_nota_avulsa, executa_consulta_novo_cnpj"},
      {{"--demo", "PatchEntradas", "ex_nao_exportado"},
       2,
       "the library does not export ex_nao_exportado; its screen exports: executa_dados_xml, executa_nota_entrada"},
      // Only the system's languages and companies.
      {{"--demo", "--language", "4", "PatchVendas", "executa_faturamento"},
       1,
       "--language takes 1 (Portuguese), 2 (Spanish) or 3 (English), not 4"},
      {{"--demo", "--company", "dois", "PatchVendas", "executa_faturamento"},
       1,
       "--company takes a company number, not dois"},
      {{"--demo", "--company", "9", "PatchVendas", "executa_faturamento"},
       2,
       "company 9 does not exist in "},
      {{"--demo", "--create-user", "PatchVendas", "executa_faturamento"},
       1,
       "--create-user makes the first user of a new file"},
      // The layouts the host prints take the records to print, and only
      // they do; the ones the library's screens print are not the host's.
      {{"--demo", "PatchVendas", "ex_impressao_nota_avulsa_gorvane"},
       1,
       "ex_impressao_nota_avulsa_gorvane prints the stand-alone notes given with --notes"},
      {{"--demo", "PatchVendas", "ex_ImpressaoNotaDevolucaoZolvita", "--property", "3"},
       1,
       "ex_ImpressaoNotaDevolucaoZolvita prints the returns given with --notes"},
      {{"--demo", "--notes", "12", "PatchVendas", "executa_faturamento"},
       1,
       "--notes and --property are for the layouts the host prints, not for executa_faturamento"},
      {{"--demo", "--notes", "12,x", "PatchVendas", "ex_impressao_nota_avulsa_gorvane"},
       1,
       "--notes takes keys parted by commas (12,13), not 12,x"},
      {{"--demo", "PatchVendas", "ex_impressao_nota_saida_gorvane"},
       2,
       "ex_impressao_nota_saida_gorvane is a layout the library's screens print, not one the "
       "host prints"},
      {{"--demo", "--notes", "12", "PatchVendas", "ex_impressao_nota_avulsa_nenhuma"},
       2,
       "the library does not export ex_impressao_nota_avulsa_nenhuma; its screen exports: "
       "ex_nota_avulsa"},
      {{"--demo", "--notes", "12", "PatchVendas", "ex_impressao_nota_avulsa_nenhuma"},
       2,
       "; the layouts the host prints: ex_ImpressaoNotaAvulsaEkron, "},
      {{"--demo", "--notes", "80001,12", "PatchVendas", "ex_impressao_nota_avulsa_gorvane"},
       2,
       "no stand-alone note has the key 12 in "},
      {{"--demo", "--notes", "80001", "PatchVendas", "ex_impressao_nota_devolucao_gorvane"},
       2,
       "no return has the key 80001 in "},
  };
  for (const Case& c : cases) {
    RunResult r = RunHost(c.args, {"VORTA_PASSWORD=demo"});
    EXPECT_EQ(r.status, c.status) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  }
  // The company check names the ones there are.
  RunResult r = RunHost({"--demo", "--company", "9", "PatchVendas", "executa_faturamento"},
                        {"VORTA_PASSWORD=demo"});
  EXPECT_NE(r.output.find("(its companies: 1, 2)"), std::string::npos) << r.output;
}

// A run on a demo starts the outside services' stand-ins with the accounts
// of the demo's integration rows and points those rows at them; the
// freight platform's own address stays, and the stand-ins end with the run.
TEST(HostTest, TheDemosIntegrationsReachTheirStandInsDuringTheRun) {
  const std::string folder = Folders::TempFolder();
  const std::string db = folder + "integracoes.db";
  ASSERT_EQ(RunProgram({VORTA_SQL_PATH, "--demo", db, "-e", "SELECT 1 FROM DUAL"}).status, 0);
  // Started by the screen, as a person would: a request to the Trafegus
  // stand-in at the address the register holds, with the demo's account.
  const std::string program = folder + "chama_trafegus.sh";
  WriteFileText(program, "#!/bin/bash\nurl=$(\"" + std::string(VORTA_SQL_PATH) + "\" --db \"" + db +
                             "\" -e \"SELECT URL FROM VORTA_MAT.INTEGRACAO_API WHERE "
                             "ID_INTEGRACAO_API = 12\" | grep -o 'http://[^ ]*')\n"
                             "porta=${url#http://127.0.0.1:}; porta=${porta%%/*}\n"
                             "exec 3<>/dev/tcp/127.0.0.1/$porta\n"
                             "printf 'GET /trafegus/veiculo/XYZ9A99 HTTP/1.1\\r\\nHost: x\\r\\n"
                             "Authorization: Basic %s\\r\\nX-App-Trafegus: 417\\r\\nConnection: "
                             "close\\r\\n\\r\\n' \"$(printf vorta:demo-trafegus | base64)\" >&3\n"
                             "cat <&3 > \"$0.resposta\"\n");
  ASSERT_EQ(chmod(program.c_str(), 0700), 0);
  const std::string script =
      Script("integracoes.txt", "type Edit_Nome " + program + "\nclick B_Executa\nclick B_Sair\n");
  RunResult r = RunHost({"--db", db, "--script", script, TEST_PLUGIN_PATH, "ex_tela_teste"},
                        {"VORTA_PASSWORD=demo"});
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string linha = "the demo's integration services listen on 127.0.0.1:";
  const size_t at = r.output.find(linha);
  ASSERT_NE(at, std::string::npos) << r.output;
  const std::string porta =
      r.output.substr(at + linha.size(), r.output.find('\n', at) - at - linha.size());

  const std::string resposta = ReadFileText(program + ".resposta");
  EXPECT_NE(resposta.find("HTTP/1.1 200"), std::string::npos) << resposta;
  EXPECT_NE(resposta.find("Registro não encontrado"), std::string::npos) << resposta;
  RunResult urls = RunProgram(
      {VORTA_SQL_PATH, "--db", db, "-e", "SELECT URL FROM VORTA_MAT.INTEGRACAO_API ORDER BY 1"});
  ASSERT_EQ(urls.status, 0) << urls.output;
  for (const std::string& url :
       {std::string("http://127.0.0.1:8780/VEZ.WebService"),
        "http://127.0.0.1:" + porta + "/pathfind", "http://127.0.0.1:" + porta + "/trafegus",
        "http://127.0.0.1:" + porta + "/ravex"})
    EXPECT_NE(urls.output.find(url), std::string::npos) << url << " in\n" << urls.output;
  RunResult servicos =
      RunProgram({VORTA_SQL_PATH, "--db", db, "-e",
                  "SELECT WEB_SERVICE_URL || ' ' || URL_SAFE_TRACE FROM VORTA_VEN.PARAMETROS WHERE "
                  "CODIGO_EMPRESA = 1"});
  EXPECT_NE(servicos.output.find("http://127.0.0.1:" + porta +
                                 "/sivirafull/Service.asmx http://"
                                 "127.0.0.1:" +
                                 porta + "/safetrace"),
            std::string::npos)
      << servicos.output;

  // Gone with the run.
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(std::stoi(porta)));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_NE(connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  close(s);
}

}  // namespace
}  // namespace vorta
