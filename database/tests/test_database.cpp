#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "database/Schema.h"
#include "database/TestDatabase.h"
#include "database/Users.h"
#include "database/demo/Demo.h"
#include "database/packages/FramePackages.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

// Names created by the schema scripts: tables and sequences.
std::vector<std::string> CreatedNames(const std::regex& pattern) {
  std::vector<std::string> names;
  for (const SchemaScript& script : SchemaScripts()) {
    std::string text = script.Text;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
      names.push_back((*it)[1]);
  }
  return names;
}

TEST(Schema, EveryTableAndSequenceExistsOnANewDatabase) {
  TestDatabase db;
  auto tables = CreatedNames(std::regex(R"(CREATE (?:GLOBAL TEMPORARY )?TABLE ([A-Z_.]+))"));
  auto sequences = CreatedNames(std::regex(R"(CREATE SEQUENCE ([A-Z_.]+))"));
  ASSERT_FALSE(tables.empty());
  ASSERT_FALSE(sequences.empty());
  for (const auto& table : tables) EXPECT_NO_THROW(db.count(table)) << table;
  for (const auto& sequence : sequences)
    EXPECT_EQ(db.value("SELECT " + sequence + ".NEXTVAL SEQUENCIAL FROM DUAL").AsInteger(), 1)
        << sequence;
  EXPECT_EQ(db.value("SELECT DUMMY FROM VORTA.DUAL").AsString(), "X");
  EXPECT_EQ(db.count("DUAL"), 1);
}

TEST(Schema, DeclaredTypesReachTheResultColumns) {
  TestDatabase db;
  auto cursor =
      db.connection().OpenCursor("SELECT CHAVE, DATA, CARACTER FROM VORTA.CLAUSULA_IN", {});
  std::vector<std::pair<TFieldType, int>> types;
  for (const auto& column : cursor->Columns()) {
    int size = 0;
    TFieldType type = Connection::MapDeclaredType(column.DeclaredType, &size);
    types.emplace_back(type, size);
  }
  std::vector<std::pair<TFieldType, int>> expected{{ftFloat, 0}, {ftDateTime, 0}, {ftString, 4000}};
  EXPECT_EQ(types, expected);
}

TEST(Schema, HandOverListIsPrivateToEachSession) {
  TestDatabase db;
  db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 10)");
  db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (7, 'X')");
  auto other = db.openSession();
  EXPECT_EQ(other->Run("SELECT COUNT(*) FROM VORTA.CLAUSULA_IN").Rows[0][0].AsInteger(), 0);
  EXPECT_EQ(other->Run("SELECT COUNT(*) FROM VORTA_FIS.EMPRESA").Rows[0][0].AsInteger(), 1);
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN"), 1);
}

TEST(Schema, AFailingScriptStatementNamesScriptAndLine) {
  TestDatabase db;
  try {
    RunScript(db.connection(),
              "-- x\nSELECT 1 FROM DUAL;\n\nINSERT INTO VORTA.NADA (A)\nVALUES (1);\n",
              "EXTRA.sql");
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.OracleCode(), 942);
    EXPECT_EQ(e.Message().rfind("EXTRA.sql:4: ORA-00942", 0), 0u) << e.Message();
  }
}

TEST(FramePackages, MensagemErroAndMensagemPkgFromSql) {
  TestDatabase db;
  BindValues raw{{"1", Variant("ORA-20001: Nota já cancelada\nORA-06512: at line 1")}};
  StatementResult r = db.exec("select vorta.pkg_erro.mensagem_erro(:1) mensagem from dual", raw);
  ASSERT_EQ(r.Columns, std::vector<std::string>{"MENSAGEM"});
  EXPECT_EQ(r.Rows[0][0].AsString(), "Nota já cancelada");
  EXPECT_TRUE(
      db.value("select vorta.pkg_erro.mensagem_erro(:1) mensagem from dual", {{"1", Variant()}})
          .IsNull());
  EXPECT_TRUE(db.value("select vorta.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual",
                       {{"MENSAGEM", Variant("ORA-00001: unique constraint (X) violated")}})
                  .IsNull());
}

TEST(FramePackages, CompanyIsStateOfTheSession) {
  TestDatabase db;
  const char* get = "select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual";
  EXPECT_TRUE(db.value(get).IsNull());
  db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", {{"EMPRESA", Variant(3.0)}});
  EXPECT_EQ(db.value(get).AsFloat(), 3.0);
  auto other = db.openSession();
  EXPECT_TRUE(other->Run(get).Rows[0][0].IsNull());
  db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", {{"EMPRESA", Variant(1.0)}});
  EXPECT_EQ(db.value(get).AsFloat(), 1.0);
}

TEST(FramePackages, RightsFollowUserAndScreen) {
  TestDatabaseOptions joao;
  joao.User = "JOAO";
  TestDatabase db(joao);
  db.exec(
      "INSERT INTO VORTA.DIREITO_USUARIO (USERNAME, FORM, NO_INSERT, NO_UPDATE, NO_DELETE) "
      "VALUES ('JOAO', 'TF_FRETES_CTRC', 1, 0, 1)");
  db.exec(
      "INSERT INTO VORTA.DIREITO_USUARIO (USERNAME, FORM, NO_INSERT, NO_UPDATE, NO_DELETE) "
      "VALUES ('MARIA', 'TF_NOTA_AVULSA', 1, 1, 1)");
  const char* rights =
      "SELECT NVL(vorta.pkg_vorta.get_NO_INSERT,0) NO_INSERT, NVL(vorta.pkg_vorta.get_NO_UPDATE,0) "
      "NO_UPDATE, NVL(vorta.pkg_vorta.get_NO_DELETE,0) NO_DELETE from DUAL";
  auto read = [&](const char* screen) {
    if (screen) db.exec("BEGIN VORTA.PKG_VORTA.SET_TELA(:tela); END;", {{"TELA", Variant(screen)}});
    std::vector<int> out;
    StatementResult result = db.exec(rights);
    for (const auto& v : result.Rows.at(0)) out.push_back(v.AsInteger());
    return out;
  };
  EXPECT_EQ(read(nullptr), (std::vector<int>{0, 0, 0}));  // no screen yet
  EXPECT_EQ(read("TF_Fretes_CTRC"), (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(read("TF_Nota_Avulsa"), (std::vector<int>{0, 0, 0}));  // another user's row
}

TEST(FramePackages, InconsistenciesSurviveRollbackUntilCleared) {
  TestDatabase db;
  Connection& c = db.connection();
  c.StartTransaction();
  AddPendingInconsistency(c,
                          {Variant(1), Variant(45000.0), "NS-10", "NF", "10", "Conta sem empenho"});
  AddPendingInconsistency(c,
                          {Variant(1), Variant(45000.0), "NS-11", "NF", "11", "Histórico vazio"});
  c.Rollback();  // the failed operation goes, its inconsistencies stay
  db.exec("BEGIN  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
  EXPECT_EQ(db.count("VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 2);
  EXPECT_EQ(db.count("VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO",
                     "CHAVE = 'NS-11' AND DESCRICAO_ERRO = 'Histórico vazio'"),
            1);
  db.exec(
      "BEGIN  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
      "VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
  EXPECT_EQ(db.count("VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
  EXPECT_EQ(PendingInconsistencyCount(c), 0);
  db.exec("BEGIN  VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
  EXPECT_EQ(db.count("VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
}

TEST(FramePackages, NlsAndCnpjFromSql) {
  TestDatabase db;
  db.exec("BEGIN VORTA.SET_NLS_PARAMETERS; END;");
  EXPECT_TRUE(db.connection().SessionValue(kSessionNlsSet).AsBool());
  const char* check = "select /*PRG#4370*/ vorta_mat.cnpj(:cnpj) \"valido\" from dual";
  StatementResult r = db.exec(check, {{"CNPJ", Variant("11.222.333/0001-81")}});
  ASSERT_EQ(r.Columns, std::vector<std::string>{"valido"});
  EXPECT_EQ(r.Rows[0][0].AsString(), "S");
  EXPECT_EQ(db.value(check, {{"CNPJ", Variant("99.999.999/9999-99")}}).AsString(), "N");
  EXPECT_EQ(db.value(check, {{"CNPJ", Variant()}}).AsString(), "N");
}

TEST(Users, PasswordsAreCheckedAgainstASaltedHash) {
  TestDatabase db;
  CreateUser(db.connection(), "maria", 5, "Maria", "s3nh@");
  CreateUser(db.connection(), "jose", 6, "José", "s3nh@");
  EXPECT_TRUE(CheckUserPassword(db.connection(), "MARIA", "s3nh@"));
  EXPECT_FALSE(CheckUserPassword(db.connection(), "MARIA", "S3NH@"));
  EXPECT_FALSE(CheckUserPassword(db.connection(), "NINGUEM", "s3nh@"));
  // Same password, different salts: nothing to compare between users.
  EXPECT_EQ(db.count("VORTA.USUARIO", "SENHA_HASH LIKE '%s3nh@%' OR SENHA_SALT LIKE '%s3nh@%'"), 0);
  EXPECT_EQ(db.value("SELECT COUNT(DISTINCT SENHA_HASH) FROM VORTA.USUARIO").AsInteger(), 2);
}

TEST(Users, SecondConnectionLogsInThroughTheSessionCheck) {
  TestDatabase db;
  db.addUser("MARIA", "s3nh@");
  db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (9, 'Outra')");
  // As the login confirmation does: the params of "Data_Base", another user.
  auto login = [&](const char* password) {
    auto second = std::make_unique<TDatabase>();
    second->Params.Assign(db.database().Params);
    second->Params.SetValue("USER NAME", "MARIA");
    second->Params.SetValue("PASSWORD", password);
    second->Open();
    return second;
  };
  auto ok = login("s3nh@");
  ASSERT_TRUE(ok->Connected());
  EXPECT_EQ(ok->Handle()->Run("SELECT USER FROM DUAL").Rows[0][0].AsString(), "MARIA");
  EXPECT_EQ(ok->Handle()->Run("SELECT COUNT(*) FROM VORTA_FIS.EMPRESA").Rows[0][0].AsInteger(), 1);
  try {
    login("errada");
    FAIL() << "logged in with a wrong password";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.OracleCode(), 1017);
  }
}

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "vorta-dbtest-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  fs::path operator/(const char* name) const { return path_ / name; }

 private:
  fs::path path_;
};

TEST(Demo, BuildsANewDatabaseThatOpens) {
  TempDir dir;
  std::string path = dir / "demo.db";
  BuildDemoDatabase(path);
  TestPackages();
  ConnectionOptions demo;
  demo.User = kDemoUser;
  Connection c(path, demo);
  auto one = [&](const char* sql) { return c.Run(sql).Rows.at(0).at(0); };
  EXPECT_EQ(one("SELECT COUNT(*) FROM VORTA.CONFIG_VORTA").AsInteger(), 1);
  EXPECT_EQ(one("SELECT ATIVA_LOG_AUDITORIA FROM VORTA.CONFIG_VORTA").AsInteger(), 0);
  EXPECT_EQ(one("select UPPER(min(name)) NAME from VORTA.parameters").AsString(), "DEMONSTRACAO");
  EXPECT_EQ(
      one("SELECT vorta_mat.cnpj(CNPJ) FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString(),
      "S");
  EXPECT_TRUE(CheckUserPassword(c, kDemoUser, kDemoPassword));
  EXPECT_THROW(BuildDemoDatabase(path), Exception);  // never over an existing file
}

struct ToolRun {
  int status = -1;
  std::string out, err;
};

// Runs vorta-sql with an argument vector (no shell), capturing its output.
ToolRun RunVortaSql(std::vector<std::string> args, const TempDir& dir) {
  std::string outPath = dir / "out.txt", errPath = dir / "err.txt";
  args.insert(args.begin(), VORTA_SQL_PATH);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t pid;
  ToolRun run;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  auto slurp = [](const std::string& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  run.out = slurp(outPath);
  run.err = slurp(errPath);
  return run;
}

TEST(VortaSql, PrintsRowsAsATableAndStopsAtTheFirstError) {
  TempDir dir;
  std::string path = dir / "demo.db";
  BuildDemoDatabase(path);

  ToolRun ok = RunVortaSql(
      {"--db", path, "-e", "SELECT CODIGO_EMPRESA, UF, RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA;", "-e",
       "UPDATE VORTA.CONFIG_VORTA SET MOEDA_NACIONAL = 2"},
      dir);
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out,
            "CODIGO_EMPRESA | UF | RAZAO_SOCIAL\n"
            "---------------+----+------------------------\n"
            "             1 | MG | Frigorífico Modelo Ltda\n"
            "(1 row)\n"
            "1 row(s) affected\n");

  ToolRun bad = RunVortaSql(
      {"--db", path, "-e", "INSERT INTO VORTA.DUAL (DUMMY) VALUES ('Y')", "-e",
       "SELECT * FROM VORTA.NAO_EXISTE", "-e", "INSERT INTO VORTA.DUAL (DUMMY) VALUES ('Z')"},
      dir);
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("ORA-00942"), std::string::npos) << bad.err;
  EXPECT_EQ(bad.out, "1 row(s) affected\n");  // the third never ran

  ToolRun translated =
      RunVortaSql({"--db", path, "--translate", "-e", "DELETE VORTA.DUAL WHERE DUMMY = 'Y'"}, dir);
  EXPECT_EQ(translated.status, 0) << translated.err;
  EXPECT_EQ(translated.out.rfind("DELETE FROM ", 0), 0u) << translated.out;
  ToolRun count = RunVortaSql({"--db", path, "-e", "SELECT COUNT(*) N FROM DUAL"}, dir);
  EXPECT_NE(count.out.find("2\n(1 row)"), std::string::npos) << count.out;  // 'Y' is still there
}

TEST(VortaSql, RefusesBadArgumentsAndMissingFiles) {
  TempDir dir;
  EXPECT_EQ(RunVortaSql({"-e", "SELECT 1 FROM DUAL"}, dir).status, 2);  // no database
  ToolRun missing = RunVortaSql({"--db", dir / "none.db", "-e", "SELECT 1 FROM DUAL"}, dir);
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("none.db"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "none.db"));
}

}  // namespace
}  // namespace vorta
