#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "database/KeptFile.h"
#include "database/Schema.h"
#include "database/TestDatabase.h"
#include "database/Users.h"
#include "database/demo/Demo.h"
#include "database/packages/FramePackages.h"
#include "database/packages/PackageHelpers.h"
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
  auto tables = CreatedNames(std::regex(R"(CREATE (?:GLOBAL TEMPORARY )?TABLE ([A-Z0-9_.]+))"));
  auto sequences = CreatedNames(std::regex(R"(CREATE SEQUENCE ([A-Z0-9_.]+ START WITH \d+))"));
  ASSERT_FALSE(tables.empty());
  ASSERT_FALSE(sequences.empty());
  for (const auto& table : tables) EXPECT_NO_THROW(db.count(table)) << table;
  for (const auto& declared : sequences) {
    const std::string sequence = declared.substr(0, declared.find(' '));
    const int first = std::stoi(declared.substr(declared.rfind(' ') + 1));
    EXPECT_EQ(db.value("SELECT " + sequence + ".NEXTVAL SEQUENCIAL FROM DUAL").AsInteger(), first)
        << sequence;
  }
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

// Money and weights are kept as the columns declare them: what a sum of
// floats leaves beyond the cent (or the gram) is not stored.
TEST(Schema, MoneyAndWeightColumnsKeepTheirScale) {
  TestDatabase db;
  db.exec("INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR) VALUES (1)");
  db.exec("INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA) VALUES (1)");
  db.exec(
      "INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, "
      "SEQUENCIAL_TITULO_PAGAR) VALUES (1, 1)");
  db.exec("INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (1)");
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA) "
      "VALUES (1, 1)");
  db.exec("INSERT INTO VORTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO) VALUES (1)");
  db.exec("INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR) VALUES (1)");
  // A title of 850,00 with a fee of 8,21 paid by 512,06 and 346,15.
  const double resto = (850 + 8.21) - (512.06 + 346.15);
  struct Caso {
    const char* tabela;
    const char* coluna;
    double gravado;
    double lido;
  };
  for (const Caso& c : {
           Caso{"VORTA_FIN.TITULO_PAGAR", "VALOR_CARTEIRA", resto, 0},
           Caso{"VORTA_FIN.TITULO_PAGAR", "VALOR", 8.21 + resto, 8.21},
           Caso{"VORTA_FIN.TITULO_PAGAR", "VALOR_PAGO", 8.21 + resto, 8.21},
           Caso{"VORTA_FIN.TITULO_PAGAR", "TAXA_BOLETO", 8.21 + resto, 8.21},
           Caso{"VORTA_FIN.TITULO_PAGAR", "VALOR_DOCUMENTO", 8.21 + resto, 8.21},
           Caso{"VORTA_FIN.TITULO_PAGAR", "DESPESAS", 8.21 + resto, 8.21},
           Caso{"VORTA_FIN.TITULO_PAGAR", "ABATIMENTO", 8.21 + resto, 8.21},
           Caso{"VORTA_FIN.TITULO_PAGAR", "VALOR_JUROS", 8.21 + resto, 8.21},
           Caso{"VORTA_MAT.NOTA_ENTRADA", "VALOR_TOTAL", 8.21 + resto, 8.21},
           Caso{"VORTA_MAT.NOTA_ENTRADA", "TOTAL_PRODUTOS", 8.21 + resto, 8.21},
           Caso{"VORTA_MAT.NOTA_ENTRADA", "DESCONTOS", 8.21 + resto, 8.21},
           Caso{"VORTA_MAT.NOTA_ENTRADA", "DESPESAS_ACESSORIAS", 8.21 + resto, 8.21},
           Caso{"VORTA_MAT.NOTA_ENTRADA", "FRETE", 8.21 + resto, 8.21},
           Caso{"VORTA_MAT.NOTA_ENTRADA", "VALOR_IPI", 8.21 + resto, 8.21},
           Caso{"VORTA_MAT.NOTA_ENTRADA", "VALOR_SERVICO", 8.21 + resto, 8.21},
           Caso{"VORTA_MAT.NOTA_ENTRADA", "SUBSTITUICAO_ICMS", 8.21 + resto, 8.21},
           Caso{"VORTA_MAT.VENCIMENTOS_NOTA", "VALOR_PAGO", 8.21 + resto, 8.21},
           Caso{"VORTA_MAT.NOTA_ENTRADA", "VALOR_ICMS", 8.21 + resto, 8.21},
           Caso{"VORTA_MAT.NOTA_ENTRADA", "VALOR_IMPOSTO_IMPORTACAO", 8.21 + resto, 8.21},
           Caso{"VORTA_MAT.ITEM_ENTRADA", "VALOR_FRETE", 8.21 + resto, 8.21},
           Caso{"VORTA_MAT.ITEM_ENTRADA", "VALOR_ICMS_ST", 8.21 + resto, 8.21},
           Caso{"VORTA_MAT.ITEM_ENTRADA", "VALOR_IMPOSTO_IMPORTACAO", 8.21 + resto, 8.21},
           Caso{"VORTA_PEC.ORDEM_COMPRA_GADO", "VALOR_TOTAL", 8.21 + resto, 8.21},
           Caso{"VORTA_PEC.NOTA_FISCAL_PRODUTOR", "VALOR_TOTAL", 8.21 + resto, 8.21},
           // A weighing of 1 050,003 kg against 1 000 kg shipped.
           Caso{"VORTA_VEN.ROMANEIO", "DIFERENCA_PESO", 1050.003 - 1000, 50.003},
       }) {
    SCOPED_TRACE(std::string(c.tabela) + "." + c.coluna);
    const std::string coluna = c.coluna;
    db.exec("UPDATE " + std::string(c.tabela) + " SET " + coluna + " = :V",
            {{"V", Variant(c.gravado)}});
    EXPECT_EQ(db.value("SELECT " + coluna + " FROM " + c.tabela).AsFloat(), c.lido);
  }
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

// Every test database is its own copy of the schema the test programs keep:
// rows and sequence numbers taken in one never reach the next.
TEST(Schema, EachTestDatabaseIsAFreshCopyOfTheKeptSchema) {
  {
    TestDatabase first;
    first.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (7, 'X')");
    EXPECT_EQ(first.value("SELECT VORTA_VEN.SQ_PEDIDO.NEXTVAL FROM DUAL").AsInteger(), 1);
    EXPECT_EQ(first.value("SELECT VORTA_VEN.SQ_PEDIDO.NEXTVAL FROM DUAL").AsInteger(), 2);
  }
  TestDatabase second;
  EXPECT_EQ(second.count("VORTA_FIS.EMPRESA"), 0);
  EXPECT_EQ(second.value("SELECT VORTA_VEN.SQ_PEDIDO.NEXTVAL FROM DUAL").AsInteger(), 1);

  const fs::path kept = KeptSchemaFile();
  ASSERT_TRUE(fs::exists(kept)) << kept;
  int copies = 0;
  for (const auto& entry : fs::directory_iterator(kept.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.find("schema-") != std::string::npos && entry.path().extension() == ".db") ++copies;
  }
  EXPECT_EQ(copies, 1) << "the schema is kept once in " << kept.parent_path();
}

// The kept schema is named by what builds it, not by the program: a relink
// (the program's new time) finds the copy the last link left.
TEST(Schema, TheKeptSchemaOutlivesARelinkOfTheProgram) {
  TestDatabase db;
  const std::string kept = KeptSchemaFile();
  const fs::path program = fs::read_symlink("/proc/self/exe");
  const fs::file_time_type linked = fs::last_write_time(program);
  fs::last_write_time(program, linked + std::chrono::seconds(10));
  const std::string afterRelink = KeptSchemaFile();
  fs::last_write_time(program, linked);
  EXPECT_EQ(afterRelink, kept);
}

// A kept file that fails to build fails every process after it with the
// same message, without each building it again behind the lock.
TEST(Schema, AKeptFileThatFailedToBuildFailsTheNextAtOnce) {
  const fs::path folder = fs::temp_directory_path() / ("kept-" + std::to_string(getpid()));
  fs::remove_all(folder);
  const KeptFile kept(folder.string(), "schema-", "k");
  int builds = 0;
  const auto read = [](const std::string&) { return true; };
  const auto failing = [&builds](const std::string&) -> bool {
    ++builds;
    throw Exception("VORTA_FIN.sql:9: ORA-00900: duplicate column name: DATA");
  };
  for (int run = 0; run < 2; ++run) {
    try {
      kept.Use(read, failing);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "VORTA_FIN.sql:9: ORA-00900: duplicate column name: DATA");
    }
  }
  EXPECT_EQ(builds, 1);
  fs::remove_all(folder);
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

// Stand-ins read a row by the names their statement gives; a name it does
// not give is an error, never another column's value.
TEST(PackageHelpers, RowsAreReadByTheNamesTheStatementGives) {
  TestDatabase db;
  Records rows = Rows(db.connection(), R"sql(
SELECT 1 CODIGO, 'UM' NOME FROM DUAL
UNION ALL
SELECT 2, 'DOIS' FROM DUAL
)sql");
  ASSERT_EQ(rows.size(), 2u);
  std::vector<std::string> lidos;
  for (const Record r : rows) lidos.push_back(r["NOME"].AsString() + r["codigo"].AsString());
  EXPECT_EQ(lidos, (std::vector<std::string>{"UM1", "DOIS2"}));
  try {
    (void)rows.front()["DESCRICAO"];
    ADD_FAILURE() << "read a column the statement does not give";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "The statement gives no column DESCRICAO");
  }
  EXPECT_TRUE(Rows(db.connection(), "SELECT 1 X FROM DUAL WHERE 1 = 0").empty());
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
  // Something to invoice in every state: 1 pending, 2 and 3 (grouping 4)
  // ready, 5 invoiced, 6 with its notes authorised.
  EXPECT_EQ(one("SELECT PESQUISA_AUTOMATICA_ROMANEIO FROM VORTA_VEN.PARAMETROS").AsInteger(), 0);
  EXPECT_EQ(one("SELECT COUNT(*) FROM VORTA_VEN.ROMANEIO WHERE PLACA_VEICULO IS NULL").AsInteger(),
            1);
  EXPECT_EQ(one("SELECT SEQUENCIAL_ROMANEIO_MESTRE FROM VORTA_VEN.ROMANEIO WHERE "
                "SEQUENCIAL_ROMANEIO = 4")
                .AsInteger(),
            3);
  EXPECT_EQ(one("SELECT COUNT(*) FROM VORTA_VEN.PEDIDO WHERE SITUACAO = 'F' AND "
                "SEQUENCIAL_ROMANEIO IN (5, 6)")
                .AsInteger(),
            2);
  EXPECT_EQ(one("SELECT COUNT(*) FROM VORTA_VEN.PEDIDO WHERE SITUACAO = 'A' AND "
                "SEQUENCIAL_ROMANEIO < 5")
                .AsInteger(),
            5);
  // Romaneio 7 waits for its seal with its truck and crew; 8 is a
  // wholesaler's to distribute. The branch expedites by hand: one order to
  // expedite, two expedited and on no romaneio.
  EXPECT_EQ(one("SELECT COUNT(*) FROM VORTA_VEN.ROMANEIO R, VORTA_FRO.EQUIPAMENTO E, "
                "VORTA_RH.FUNCIONARIO M WHERE R.SEQUENCIAL_ROMANEIO = 7 AND R.NUMERO_LACRE IS "
                "NULL AND E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO AND M.CODIGO_FUNCIONARIO = "
                "R.CODIGO_MOTORISTA")
                .AsInteger(),
            1);
  EXPECT_EQ(
      one("SELECT DISTRIBUIR FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 8").AsString(),
      "C");
  EXPECT_EQ(one("SELECT EXPEDICAO_MANUAL_SIMPLIFICADA FROM VORTA_VEN.PARAMETROS WHERE "
                "CODIGO_EMPRESA = 2")
                .AsInteger(),
            1);
  EXPECT_EQ(one("SELECT SUM(EXPEDIDO) || '/' || COUNT(*) FROM VORTA_VEN.PEDIDO WHERE "
                "CODIGO_EMPRESA = 2 AND SEQUENCIAL_ROMANEIO IS NULL")
                .AsString(),
            "2/4");
  EXPECT_EQ(one("SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF WHERE "
                "NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NF.SITUACAO = 'A' AND "
                "NS.SEQUENCIAL_ROMANEIO = 6")
                .AsInteger(),
            1);
  EXPECT_EQ(one("SELECT VORTA_VEN.SQ_ROMANEIO.NEXTVAL FROM DUAL").AsInteger(), 9);
  EXPECT_EQ(one("SELECT VORTA_VEN.SQ_PEDIDO.NEXTVAL FROM DUAL").AsInteger(), 15);
  EXPECT_THROW(BuildDemoDatabase(path), Exception);  // never over an existing file
}

// Where the tests keep their files, the day's demo is built once and every
// demo asked for is a copy of it, a database of its own.
TEST(Demo, TheDaysDemoIsBuiltOnceAndEachDemoIsACopyOfItsOwn) {
  TempDir dir;
  const std::string folder = dir / "kept";
  const char* before = std::getenv("VORTA_CACHE_DIR");
  const std::string previous = before ? before : "";
  setenv("VORTA_CACHE_DIR", folder.c_str(), 1);
  const std::string first = dir / "first.db", second = dir / "second.db";
  BuildDemoDatabase(first);
  BuildDemoDatabase(second);
  if (before)
    setenv("VORTA_CACHE_DIR", previous.c_str(), 1);
  else
    unsetenv("VORTA_CACHE_DIR");

  auto bytes = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Built twice, the users' salted passwords alone would tell them apart.
  EXPECT_EQ(bytes(first), bytes(second));
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind("demo-", 0) == 0 &&
        entry.path().extension() == ".db")
      ++kept;
  EXPECT_EQ(kept, 1);

  TestPackages();
  {
    Connection c(first);
    c.Run("UPDATE VORTA.CONFIG_VORTA SET ATIVA_LOG_AUDITORIA = 1");
  }
  Connection c(second);
  EXPECT_EQ(
      c.Run("SELECT ATIVA_LOG_AUDITORIA FROM VORTA.CONFIG_VORTA").Rows.at(0).at(0).AsInteger(), 0);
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

// Ctrl-C at the shell's prompt on a temporary demo: the shell ends and the
// demo it made goes with it, as it says.
TEST(VortaSql, InterruptedTheTemporaryDemoGoes) {
  const fs::path temp = fs::temp_directory_path();
  auto demos = [&] {
    int n = 0;
    for (const auto& e : fs::directory_iterator(temp))
      n += e.path().filename().string().rfind("vorta-demo-", 0) == 0;
    return n;
  };
  ASSERT_EQ(demos(), 0);
  int input[2];
  ASSERT_EQ(pipe(input), 0);
  std::string program = VORTA_SQL_PATH, option = "--demo";
  char* argv[] = {program.data(), option.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  // The shell waits at its prompt: its input stays open.
  for (int i = 0; i < 200 && demos() == 0; ++i) usleep(20000);
  EXPECT_EQ(demos(), 1);
  usleep(300000);
  kill(pid, SIGINT);
  int status = 0;
  waitpid(pid, &status, 0);
  close(input[1]);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 130) << status;
  EXPECT_EQ(demos(), 0);
}

TEST(VortaSql, PrintsRowsAsATableAndStopsAtTheFirstError) {
  TempDir dir;
  std::string path = dir / "demo.db";
  BuildDemoDatabase(path);

  ToolRun ok = RunVortaSql(
      {"--db", path, "-e",
       "SELECT CODIGO_EMPRESA, UF, RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1;",
       "-e", "UPDATE VORTA.CONFIG_VORTA SET MOEDA_NACIONAL = 2"},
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

// ---- invoicing stand-ins ----------------------------------------------------

// 15/03/2024 14:30, the server's clock in the invoicing cases.
constexpr double kAgora = 45366.0 + 14.5 / 24.0;

TestDatabaseOptions InvoicingOptions() {
  TestDatabaseOptions options;
  options.Sysdate = [] { return kAgora; };
  return options;
}

// Romaneio `numero` of company 1 with plate, plate state and seal (ready to
// invoice), child of `mestre` when given.
void Romaneio(TestDatabase& db, int numero, const char* placa, Variant mestre = {}) {
  db.exec(
      "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, PLACA_VEICULO, "
      "UF_PLACA, NUMERO_LACRE, CODIGO_MODALIDADE_FRETE, SEQUENCIAL_TRANSPORTADORA, "
      "SEQUENCIAL_ROMANEIO_MESTRE) VALUES (:N, 1, SYSDATE, :PLACA, 'MG', 'L-1', 0, 7, :MESTRE)",
      {{"N", Variant(numero)}, {"PLACA", placa ? Variant(placa) : Variant()}, {"MESTRE", mestre}});
}

void Pedido(TestDatabase& db, int pedido, int romaneio, const char* situacao, int ordem,
            double despesa = 0) {
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO, "
      "SITUACAO, DESPESA_ADICIONAL, ID_ESPECIE_COBRANCA) VALUES (:P, :P, 1, 500 + :P, 1, :R, :O, "
      ":S, :D, 1)",
      {{"P", Variant(pedido)},
       {"R", Variant(romaneio)},
       {"O", Variant(ordem)},
       {"S", Variant(situacao)},
       {"D", Variant(despesa)}});
}

void Item(TestDatabase& db, int item, int pedido, double faturar, double unitario) {
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_PESO, QUANTIDADE_FATURAR, VALOR_UNITARIO) "
      "VALUES (:I, :P, 1, :Q, :Q, :Q, :U)",
      {{"I", Variant(item)},
       {"P", Variant(pedido)},
       {"Q", Variant(faturar)},
       {"U", Variant(unitario)}});
}

// Romaneio 10: orders 100 (two items, expenses 10) and 101 ready; 102
// cancelled and 103 with nothing to invoice are left alone.
void RomaneioPronto(TestDatabase& db, const char* placa = "ABC1D23") {
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, SERIE) "
      "VALUES (1, '2')");
  Romaneio(db, 10, placa);
  Pedido(db, 101, 10, "A", 2);
  Pedido(db, 100, 10, "A", 1, 10);
  Pedido(db, 102, 10, "C", 3);
  Pedido(db, 103, 10, "A", 4);
  Item(db, 1, 100, 10, 20);
  Item(db, 2, 100, 5.5, 10.1);
  Item(db, 3, 101, 3, 7.333);
  Item(db, 4, 102, 8, 1);
  Item(db, 5, 103, 0, 1);
}

std::string Situacoes(TestDatabase& db) {
  std::string s;
  for (const auto& row :
       db.exec("SELECT SITUACAO FROM VORTA_VEN.PEDIDO ORDER BY SEQUENCIAL_PEDIDO").Rows)
    s += row[0].AsString();
  return s;
}

std::string ErrorOf(TestDatabase& db, const std::string& block, BindValues binds = {}) {
  try {
    db.exec(block, std::move(binds));
  } catch (const EDatabaseError& e) {
    return e.what();
  }
  return "";
}

TEST(InvoicingPackages, InvoicingWritesOneNotePerApprovedOrder) {
  TestDatabase db(InvoicingOptions());
  RomaneioPronto(db);
  db.exec("BEGIN VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); END;",
          {{"SEQ_ROMANEIO", Variant(10)}});

  auto notas = db.exec(
                     "SELECT SEQUENCIAL_PEDIDO, NOTA_SAIDA, SERIE, TOTAL_PRODUTOS, VALOR_TOTAL, "
                     "PESO_LIQUIDO, SITUACAO, ORIGEM, DATA_SAIDA, SEQUENCIAL_TRANSPORTADORA, "
                     "CODIGO_CLIENTE, (SELECT COUNT(*) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I WHERE "
                     "I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) ITENS "
                     "FROM VORTA_MAT.NOTA_SAIDA NS ORDER BY NOTA_SAIDA")
                   .Rows;
  ASSERT_EQ(notas.size(), 2u);
  struct Esperado {
    int pedido, numero;
    double produtos, total, peso;
    int itens;
  };
  // Numbered in loading order; 10 x 20.00 + 5.5 x 10.10 = 255.55 plus the
  // order's expenses; 3 x 7.333 = 22.00 after rounding to cents.
  const Esperado esperados[] = {{100, 1, 255.55, 265.55, 15.5, 2}, {101, 2, 22.00, 22.00, 3, 1}};
  for (size_t i = 0; i < 2; ++i) {
    const auto& n = notas[i];
    const Esperado& e = esperados[i];
    SCOPED_TRACE(e.pedido);
    EXPECT_EQ(n[0].AsInteger(), e.pedido);
    EXPECT_EQ(n[1].AsInteger(), e.numero);
    EXPECT_EQ(n[2].AsString(), "2");
    EXPECT_DOUBLE_EQ(n[3].AsFloat(), e.produtos);
    EXPECT_DOUBLE_EQ(n[4].AsFloat(), e.total);
    EXPECT_DOUBLE_EQ(n[5].AsFloat(), e.peso);
    EXPECT_EQ(n[6].AsString() + n[7].AsString(), "GA");
    EXPECT_DOUBLE_EQ(n[8].AsFloat(), 45366.0);  // the billing date: today without time
    EXPECT_EQ(n[9].AsInteger(), 7);
    EXPECT_EQ(n[10].AsInteger(), 500 + e.pedido);
    EXPECT_EQ(n[11].AsInteger(), e.itens);
  }
  EXPECT_EQ(Situacoes(db), "FFCA");
  // Each note has its NF-e in typing and one title for its total.
  EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL NF",
                     "NF.SITUACAO = 'D' AND EXISTS (SELECT 1 FROM "
                     "VORTA_MAT.NOTA_SAIDA NS WHERE "
                     "NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL)"),
            2);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER TR, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, "
                     "VORTA_MAT.NOTA_SAIDA NS",
                     "RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER AND "
                     "NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND "
                     "RT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND TR.VALOR = NS.VALOR_TOTAL "
                     "AND TR.NUMERO_TITULO = NS.NOTA_SAIDA || '-1'"),
            2);
  EXPECT_EQ(db.value("SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE "
                     "CODIGO_EMPRESA = 1 AND SERIE = '2'")
                .AsInteger(),
            2);

  // Nothing is left to invoice: a second call is refused.
  EXPECT_EQ(ErrorOf(db, "BEGIN VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(10); END;"),
            "ORA-20001: O Romaneio 10 não possui pedidos aptos a faturar.");
}

// QUANTIDADE_FATURAR counts the boxes (units) to invoice; the note values an
// item by its kilograms unless it was sold by the unit of a product that is
// not weighed in KG.
TEST(InvoicingPackages, InvoicingValuesAnItemByItsKilosUnlessSoldByTheUnitOfAPiece) {
  TestDatabase db(InvoicingOptions());
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, SERIE) "
      "VALUES (1, '2')");
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_UNIDADE_MEDIDA, "
      "PESO_LIQUIDO) VALUES (1, 101, 'KG', 2.5)");
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_UNIDADE_MEDIDA, "
      "PESO_LIQUIDO) VALUES (2, 102, 'PC', 1)");
  Romaneio(db, 10, "ABC1D23");
  Pedido(db, 100, 10, "A", 1);
  struct Caso {
    const char* nome;
    int produto;
    const char* tipo;
    double quantidade, caixas;
    Variant peso;
    double unitario;
    const char* notaTipo;
    double total;
  };
  const Caso casos[] = {
      {"kilos weighed in boxes", 1, "P", 100, 4, Variant(97.3), 20, "P", 1946.00},
      {"kilos not weighed: the ordered kilos", 1, "P", 50, 2, Variant(), 3, "P", 150.00},
      {"units of a product weighed in KG", 1, "U", 3, 3, Variant(7.5), 10, "P", 75.00},
      {"units of a KG product not weighed: their net weight", 1, "U", 4, 4, Variant(), 10, "P",
       100.00},
      {"units of a piece", 2, "U", 3, 3, Variant(0.9), 12, "U", 36.00},
  };
  int item = 0;
  for (const Caso& c : casos)
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_EXPEDIDO, "
        "QUANTIDADE_PESO, QUANTIDADE_FATURAR, VALOR_UNITARIO) "
        "VALUES (:I, 100, :PR, :T, :Q, :C, :KG, :C, :U)",
        {{"I", Variant(++item)},
         {"PR", Variant(c.produto)},
         {"T", Variant(c.tipo)},
         {"Q", Variant(c.quantidade)},
         {"C", Variant(c.caixas)},
         {"KG", c.peso},
         {"U", Variant(c.unitario)}});
  db.exec("BEGIN VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(10); END;");
  auto itens = db.exec(
                     "SELECT SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE, TIPO_UNIDADE_MEDIDA, VALOR_TOTAL "
                     "FROM VORTA_VEN.ITEM_SAIDA_PRODUTO ORDER BY SEQUENCIAL_ITEM_PEDIDO")
                   .Rows;
  ASSERT_EQ(itens.size(), std::size(casos));
  double soma = 0;
  for (size_t i = 0; i < itens.size(); ++i) {
    SCOPED_TRACE(casos[i].nome);
    EXPECT_DOUBLE_EQ(itens[i][1].AsFloat(), casos[i].caixas);
    EXPECT_EQ(itens[i][2].AsString(), casos[i].notaTipo);
    EXPECT_DOUBLE_EQ(itens[i][3].AsFloat(), casos[i].total);
    soma += casos[i].total;
  }
  EXPECT_DOUBLE_EQ(db.value("SELECT TOTAL_PRODUTOS FROM VORTA_MAT.NOTA_SAIDA").AsFloat(), soma);
}

TEST(InvoicingPackages, InvoicingRefusesARomaneioNotReadyAndWritesNothing) {
  struct Caso {
    const char* nome;
    const char* placa;
    const char* depois;  // statement that changes the ready romaneio
    const char* erro;
  };
  const Caso casos[] = {
      {"pending: no plate", nullptr, nullptr,
       "ORA-20001: O Romaneio 10 não está apto a faturar (placa, UF da placa e lacre)."},
      {"already invoiced", "ABC1D23",
       "UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SITUACAO = 'A'",
       "ORA-20001: O Romaneio 10 não possui pedidos aptos a faturar."},
      {"cancelled", "ABC1D23", "UPDATE VORTA_VEN.ROMANEIO SET SITUACAO = 'C'",
       "ORA-20001: O Romaneio 10 está cancelado!"},
      {"unknown", "ABC1D23", "DELETE VORTA_VEN.ROMANEIO", "ORA-20001: Romaneio 10 não encontrado!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TestDatabase db(InvoicingOptions());
    RomaneioPronto(db, c.placa);
    if (c.depois) db.exec(c.depois);
    const std::string antes = Situacoes(db);
    EXPECT_EQ(ErrorOf(db, "BEGIN VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); END;",
                      {{"SEQ_ROMANEIO", Variant(10)}}),
              c.erro);
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 0);
    EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 0);
    EXPECT_EQ(Situacoes(db), antes);
  }
}

TEST(InvoicingPackages, InvoicingIsUndoneWithTheCallersTransaction) {
  TestDatabase db(InvoicingOptions());
  RomaneioPronto(db);
  db.connection().StartTransaction();
  db.exec("BEGIN VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(10); END;");
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 2);
  db.connection().Rollback();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 0);
  EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL"), 0);
  EXPECT_EQ(Situacoes(db), "AACA");
}

TEST(InvoicingPackages, GroupedRomaneioOnceForTheGroupOrOncePerRomaneioWithTheDate) {
  struct Caso {
    const char* bloco;
    int romaneio;
    const char* situacoes;  // orders 200 (master) and 210 (child)
    double data;
  };
  // The child has no plate of its own: the master's vehicle carries it.
  const Caso casos[] = {
      {"BEGIN VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:r); END;", 20, "FF", 45366},
      {"BEGIN VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:r, :data); END;", 21, "AF", 45370},
      {"BEGIN VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:r, :data); END;", 20, "FA", 45370},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.bloco + std::to_string(c.romaneio));
    TestDatabase db(InvoicingOptions());
    Romaneio(db, 20, "ABC1D23");
    Romaneio(db, 21, nullptr, Variant(20));
    Pedido(db, 200, 20, "A", 1);
    Pedido(db, 210, 21, "A", 1);
    Item(db, 1, 200, 1, 1);
    Item(db, 2, 210, 1, 1);
    db.exec(c.bloco, {{"R", Variant(c.romaneio)}, {"DATA", Variant(TDateTime(45370.75))}});
    EXPECT_EQ(Situacoes(db), c.situacoes);
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA", "DATA_SAIDA = " + std::to_string(c.data)),
              std::string(c.situacoes) == "FF" ? 2 : 1);
  }
}

TEST(InvoicingPackages, UndoingAnOrdersInvoiceRemovesItsNotesAndTitles) {
  TestDatabase db(InvoicingOptions());
  RomaneioPronto(db);
  db.exec("BEGIN VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(10); END;");
  const std::string desfazer =
      "BEGIN VORTA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido); "
      "END;";
  db.exec(desfazer, {{"SEQ_ROMANEIO", Variant(10)}, {"SEQUENCIAL_PEDIDO", Variant(100)}});
  EXPECT_EQ(Situacoes(db), "AFCA");
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_SAIDA"), 1);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_SAIDA_PRODUTO"), 1);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 1);
  EXPECT_EQ(db.count("VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER"), 1);
  EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL"), 1);

  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
  EXPECT_EQ(
      ErrorOf(db, desfazer, {{"SEQ_ROMANEIO", Variant(10)}, {"SEQUENCIAL_PEDIDO", Variant(101)}}),
      "ORA-20001: O pedido possui nota fiscal impressa ou cancelada!");
  EXPECT_EQ(
      ErrorOf(db, desfazer, {{"SEQ_ROMANEIO", Variant(10)}, {"SEQUENCIAL_PEDIDO", Variant(100)}}),
      "ORA-20001: O pedido não está faturado neste romaneio!");
}

TEST(InvoicingPackages, BillingDateOpensOneDayAtATimeAndIsTheCurrentOne) {
  TestDatabase db(InvoicingOptions());
  db.exec(
      "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, ATIVAR_CONTROLE_DT_FATURAMENTO) "
      "VALUES (1, 1)");
  const std::string abrir =
      "BEGIN VORTA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO(:CODIGO_EMPRESA, :DATA_FATURAMENTO); "
      "END;";
  const std::string fechar =
      "BEGIN VORTA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO(:CODIGO_EMPRESA, "
      ":DATA_FATURAMENTO); END;";
  auto dia = [](double d) {
    return BindValues{{"CODIGO_EMPRESA", Variant(1)}, {"DATA_FATURAMENTO", Variant(TDateTime(d))}};
  };
  const std::string atual =
      "SELECT vorta_ven.pkg_nota_saida.data_faturamento(:codigo_empresa) data_faturamento FROM "
      "dual";
  // No open date: today.
  EXPECT_DOUBLE_EQ(db.value(atual, {{"CODIGO_EMPRESA", Variant(1)}}).AsFloat(), 45366);

  db.exec(abrir, dia(45365.6));
  EXPECT_EQ(db.count("VORTA_FIS.CONTROLE_DATA_FATURAMENTO",
                     "DATA_FATURAMENTO = 45365 AND SITUACAO = 'A' AND USUARIO_ABERTURA = 'VORTA'"),
            1);
  EXPECT_DOUBLE_EQ(db.value(atual, {{"CODIGO_EMPRESA", Variant(1)}}).AsFloat(), 45365);
  EXPECT_EQ(ErrorOf(db, abrir, dia(45365)),
            "ORA-20001: A Data de Faturamento 14/03/2024 já está aberta!");
  EXPECT_EQ(ErrorOf(db, abrir, dia(45366)),
            "ORA-20001: A Data de Faturamento 14/03/2024 está aberta. Feche-a antes de abrir "
            "outra data!");

  db.exec(fechar, dia(45365));
  EXPECT_EQ(db.count("VORTA_FIS.CONTROLE_DATA_FATURAMENTO",
                     "SITUACAO = 'F' AND USUARIO_FECHAMENTO = 'VORTA'"),
            1);
  EXPECT_EQ(ErrorOf(db, fechar, dia(45365)),
            "ORA-20001: A Data de Faturamento 14/03/2024 não está aberta!");
  // A closed date may be opened again; its row is reused.
  db.exec(abrir, dia(45365));
  EXPECT_EQ(db.count("VORTA_FIS.CONTROLE_DATA_FATURAMENTO"), 1);

  // Without the control the current date is always today.
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 0");
  EXPECT_DOUBLE_EQ(db.value(atual, {{"CODIGO_EMPRESA", Variant(1)}}).AsFloat(), 45366);
}

TEST(InvoicingPackages, ManifestAndDigitableLinesOfAnInvoicedRomaneio) {
  TestDatabase db(InvoicingOptions());
  RomaneioPronto(db);
  const std::string mdfe = "BEGIN VORTA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1); END;";
  EXPECT_EQ(ErrorOf(db, mdfe, {{"SEQ_ROMANEIO", Variant(10)}}),
            "ORA-20001: O Romaneio 10 não possui notas fiscais!");
  db.exec("BEGIN VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(10); END;");
  db.exec(mdfe, {{"SEQ_ROMANEIO", Variant(10)}});
  EXPECT_EQ(db.count("VORTA_FIS.V_MDFE",
                     "SEQUENCIAL_ROMANEIO = 10 AND SITUACAO_MDFE = 'D' AND "
                     "NUMERO_MDFE = 1 AND TOTAL_VALOR_MERCADORIA_TRANSP = "
                     "287.55"),
            1);
  EXPECT_EQ(ErrorOf(db, mdfe, {{"SEQ_ROMANEIO", Variant(10)}}),
            "ORA-20001: O Romaneio 10 já possui MDF-e!");

  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL = '23790.0000' WHERE "
      "VALOR = 22");
  db.exec(
      "BEGIN vorta_nfe.pkg_nota_fiscal.atualiza_linha_digitavel(:p_sequencial_romaneio, "
      ":p_codigo_empresa); END;",
      {{"P_SEQUENCIAL_ROMANEIO", Variant(10)}, {"P_CODIGO_EMPRESA", Variant(1)}});
  EXPECT_EQ(db.value("SELECT NF.INFORMACAO_COMPLEMENTAR FROM VORTA_NFE.NOTA_FISCAL NF, "
                     "VORTA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND "
                     "NS.SEQUENCIAL_PEDIDO = 101")
                .AsString(),
            "Linha digitável: 23790.0000");
  EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL", "INFORMACAO_COMPLEMENTAR IS NULL"), 1);
}

// The companies a session may work in are those granted to its own user.
TEST(InvoicingPackages, CompanyPermissionFollowsTheSessionsUser) {
  TestDatabase db;
  db.exec(
      "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGO'), "
      "(2, 'FILIAL')");
  db.exec("INSERT INTO VORTA.EMPRESA_USUARIO (USERNAME, CODIGO_EMPRESA) VALUES ('MARIA', 2)");
  auto maria = db.openSession("MARIA");
  auto jose = db.openSession("JOSE");
  auto permitidas = [](Connection& c) {
    std::string r;
    for (int e : {1, 2}) {
      BindValues b{{"E", Variant(e)}};
      r += c.Run("SELECT VORTA.PERMISSAO_EMPRESA(:E) FROM DUAL", b).Rows[0][0].AsString();
    }
    return r;
  };
  EXPECT_EQ(permitidas(db.connection()), "11");
  EXPECT_EQ(permitidas(*maria), "01");
  EXPECT_EQ(permitidas(*jose), "00");
  BindValues nada;
  EXPECT_EQ(maria->Run("SELECT CODIGO_EMPRESA FROM VORTA.EMPRESAS_PERMITIDAS", nada).Rows.size(),
            1u);
}

TEST(InvoicingPackages, LookupFunctions) {
  TestDatabase db;
  db.exec(
      "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA) VALUES "
      "(1, 'Casa de Carnes Ltda', 'Açougue Bom')");
  db.exec("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, TIPO_NOME_CLIENTE) VALUES (1, 'R')");
  db.exec("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, TIPO_NOME_CLIENTE) VALUES (2, 'F')");
  db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGO')");
  db.exec("INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, ID_PESAGEM) VALUES (12, 5)");
  db.exec("INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, ID_PESAGEM) VALUES (3, 5)");
  struct Caso {
    const char* expressao;
    const char* esperado;
  };
  const Caso casos[] = {
      {"VORTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(1, 1)", "Casa de Carnes Ltda"},
      {"VORTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(1, 2)", "Açougue Bom"},
      {"VORTA.SO_NUMERO('11.222.333/0001-81')", "11222333000181"},
      // The session's user works in every company there is.
      {"VORTA.PERMISSAO_EMPRESA(1)", "1"},
      {"VORTA.PERMISSAO_EMPRESA(9)", "0"},
      {"VORTA_VEN.CONCATENA_ROMANEIO(5)", "3, 12"},
      {"vorta_fin.pkg_titulo_receber.formatanumerotituloreceber(1, '501', 2, '/', '000')",
       "501/002"},
      {"vorta_fin.pkg_titulo_receber.formatanumerotituloreceber(1, '501', 12, '-', '0')", "501-12"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(db.value(std::string("SELECT ") + c.expressao + " R FROM DUAL").AsString(),
              c.esperado)
        << c.expressao;
}

// Some callers pass a routine's optional arguments: a category with a series
// of its own numbers its notes in that series, apart from the company's.
TEST(StandIns, TakeTheOptionalArgumentsTheirCallersPass) {
  TestDatabase db;
  db.exec("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, SERIE) VALUES (1, '1')");
  auto numero = [&](const std::string& argumentos) {
    const std::string sql = "SELECT VORTA_MAT.GERAR_NUMERO_NFE(" + argumentos + ") N FROM DUAL";
    return db.value(sql).AsInteger();
  };
  EXPECT_EQ(numero("1, 'NS'"), 1);
  EXPECT_EQ(numero("1, 'NS', '7', 'NFE'"), 1);
  EXPECT_EQ(numero("1, 'NS', '7', 'NFE'"), 2);
  EXPECT_EQ(numero("1, 'NS'"), 2);
  EXPECT_EQ(numero("1, 'NS', NULL, NULL"), 3);
  const char* chamadas[] = {
      "BEGIN VORTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(1, 2, SYSDATE); END;",
      "SELECT VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1, SYSDATE) V FROM DUAL",
  };
  for (const char* chamada : chamadas) EXPECT_NO_THROW(db.exec(chamada)) << chamada;
  EXPECT_EQ(ErrorOf(db, "BEGIN VORTA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(1); END;"),
            "ORA-06553: PLS-306: wrong number or types of arguments in call to "
            "'GERA_CUSTO_TITULO_PAGAR'");
}

// A purchase charges the commitment of the request its items came from: the
// first item whose request names one; an order without such a request has
// none.
TEST(IncomingPackages, AnOrdersCommitmentIsThatOfTheRequestBehindItsItems) {
  TestDatabase db;
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_MATERIAL, "
      "ID_ITEM_COMPRA) VALUES (7, 2026, 10, 71), (7, 2026, 11, 72), (7, 2026, 12, 73), "
      "(7, 2025, 10, 81), (8, 2026, 10, 91)");
  // Order 7/2026: its first item's request names no commitment, the next
  // ones do; 7/2025 is another order of the same number; 8/2026 has none.
  db.exec(
      "INSERT INTO VORTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, "
      "CODIGO_EMPENHO) VALUES (1, 71, NULL), (2, 73, 3300), (3, 72, 3200), (4, 81, 5100), "
      "(5, 91, NULL)");
  struct Caso {
    const char* argumentos;
    const char* esperado;
  };
  const Caso casos[] = {
      {"7, 2026", "3200"}, {"7, 2025", "5100"}, {"8, 2026", ""},
      {"9, 2026", ""},     {"NULL, 2026", ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(db.value(std::string("SELECT VORTA_MAT.F_EMPENHO_SOLICITACAO(") + c.argumentos +
                       ") E FROM DUAL")
                  .AsString(),
              c.esperado)
        << c.argumentos;
}

}  // namespace
}  // namespace vorta
