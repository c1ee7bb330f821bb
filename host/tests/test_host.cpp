// vorta-host run end to end on the tests' plug-in, as CI runs a screen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/os/Files.h"

extern char** environ;

namespace vorta {
namespace {

struct RunResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Runs vorta-host with these arguments (an argument vector, no shell) and
// the environment additions, capturing what it prints.
RunResult RunHost(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
  args.insert(args.begin(), VORTA_HOST_PATH);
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
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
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
  std::string script = Script("tela.txt", R"(# a clerk records two names
click B_Grava
answer ok
type Edit_Nome Maria da Silva
click B_Grava
answer yes
type Edit_Nome Jose
click B_Grava
answer no
type Edit_Nome Ana
click B_Grava
answer yes
show
click B_Sair
)");
  RunResult r = RunHost({"--demo", "--script", script, TEST_PLUGIN_PATH, "ex_tela_teste"},
                        {"VORTA_PASSWORD=demo"});
  EXPECT_EQ(r.status, 0) << r.output;
  ExpectInOrder(r.output, {"== Tela de teste (TF_Tela_Teste) ==", "> click B_Grava",
                           "<< warning: Informe o nome.", "answers: ok",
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

TEST(HostTest, NonModalScreenIsWorkedUntilClosed) {
  std::string script =
      Script("naomodal.txt", "type Edit_Nome Bia\nclick B_Grava\nanswer yes\nclose\n");
  RunResult r =
      RunHost({"--demo", "--script", script, TEST_PLUGIN_PATH, "ex_tela_teste", "--no-modal"},
              {"VORTA_PASSWORD=demo"});
  EXPECT_EQ(r.status, 0) << r.output;
  ExpectInOrder(r.output, {"<< confirmation: Gravar Bia?", "> close", "-- TF_Tela_Teste closed"});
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
      {{"--help"}, 0, "Commands on a form"},
      {{"--demo", "PatchVendas"}, 1, "LIBRARY and EXPORT are needed"},
      {{"PatchVendas", "executa_faturamento"}, 1, "--db FILE or --demo is needed"},
      {{"--demo", "Inexistente", "ex_x"}, 2, "library Inexistente not found"},
      {{"--demo", "PatchVendas", "ex_nao_exportado"},
       2,
       "the library does not export ex_nao_exportado"},
  };
  for (const Case& c : cases) {
    RunResult r = RunHost(c.args, {"VORTA_PASSWORD=demo"});
    EXPECT_EQ(r.status, c.status) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  }
}

}  // namespace
}  // namespace vorta
