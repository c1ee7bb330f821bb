// The plant-scale database on a few days of history: the same seed builds
// the same rows, the history hangs together and spreads over its days, and a
// file that exists, or a build that fails, leaves nothing behind.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"
#include "tools/plant/Plant.h"

namespace vorta {
namespace {

// Fixed rather than read from the clock, so the date windows below mean the same on whatever day
// the tests run. It is a whole day number, so kHoje - 14 is 45352, the first of March. The cattle
// query further down writes its own lower bound as 45359, which is kHoje - 7: change one and the
// other must follow.
constexpr double kHoje = 45366;  // 15/03/2024

// vorta-sql with `args`, under a file size limit when given: its exit
// status and what it wrote on stderr.
std::pair<int, std::string> VortaSql(const std::vector<std::string>& args, rlim_t fileLimit = 0) {
  // The process id in the name keeps test processes running side by side apart. Calls within one
  // process share the name, which works because each call waits for its child and removes the file
  // before it returns.
  std::string err = (std::filesystem::temp_directory_path() /
                     ("vorta-plant-" + std::to_string(getpid()) + ".err"))
                        .string();
  // The program runs in a child so that the size limit and the redirected streams below touch only
  // it. The test process keeps its own limits and its own output.
  pid_t pid = fork();
  if (pid == 0) {
    if (fileLimit) {
      // Soft and hard limit are both set, and they survive execv. Going over the limit raises
      // SIGXFSZ, whose default action kills the process, so a caller that expects an ordinary exit
      // status relies on the program outliving that signal and seeing the write fail instead.
      rlimit limit{fileLimit, fileLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The redirections have to come before execv, which hands the open streams to the new program.
    // Reading /dev/null as stdin gives end of input at once, so a program that asks for commands
    // cannot leave the test waiting.
    std::freopen(err.c_str(), "w", stderr);
    std::freopen("/dev/null", "r", stdin);
    std::freopen("/dev/null", "w", stdout);
    // execv wants an array of mutable char pointers, starting with the program's own name and
    // ended by a null pointer. The casts only satisfy that signature; the strings stay owned by
    // `args`, which outlives the call.
    std::vector<char*> argv{const_cast<char*>(VORTA_SQL_PATH)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(VORTA_SQL_PATH, argv.data());
    // Reached only when execv fails, since on success it does not return. _exit leaves without
    // running the exit handlers or flushing the buffers copied from the test process, which would
    // otherwise print twice. 127 differs from the 1 and 2 the tests expect, so a program that
    // could not be started is not taken for a refusal.
    _exit(127);
  }
  int status = 0;
  // The wait comes before the file is read, so what the child wrote on stderr is complete by then,
  // and no zombie process is left behind.
  waitpid(pid, &status, 0);
  std::ifstream in(err);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove(err);
  // A child ended by a signal has no exit status, so it is given as -1, which no test here
  // expects. A crash therefore fails the comparison instead of passing for an error exit.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// Gives each test a fresh directory of its own and removes it afterwards. Build puts its databases
// there, and Leftovers can then tell exactly what a build left, since nothing else writes into it.
class PlantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vorta-plant-XXXXXX").string();
    // mkdtemp replaces the X's inside the string it is given, so it needs the writable buffer of
    // `tmpl`, and `dir` takes the name only afterwards. If it fails, the fatal assertion keeps the
    // test's body from running with an empty `dir`.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    // With an error code the removal reports its failure there instead of throwing, so trouble in
    // cleaning up does not turn a finished test into a failed one.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  // Two weeks (or `days`) of a small plant.
  std::string Build(const std::string& name, std::uint64_t seed, int days = 14) {
    PlantOptions options;
    // The length is given in years, so days are converted: 14 days become about 0.0383 and 40
    // about 0.1095. The fixed `Today` makes the history end on kHoje, which the per-day checks
    // count back from.
    options.Years = days / 365.25;
    options.RomaneiosPerDay = 6;
    options.Seed = seed;
    options.Today = kHoje;
    std::string path = (dir / name).string();
    // The build refuses a path that already exists, so a test calling Build more than once has to
    // give a different name each time.
    BuildPlantDatabase(path, options);
    return path;
  }

  // Every row of every table, in key order; a user's salted password aside.
  static std::string Dump(const std::string& path) {
    // Reads the file through SQLite itself, not through Connection, so the comparison is of the
    // stored rows and does not pass through the SQL translation. Read-only opening keeps the dump
    // from changing what it compares.
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<std::string> tables;
    sqlite3_stmt* stmt = nullptr;
    // The names are sorted and collected before any table is read, so the order of the text does
    // not hang on the order of creation, and `stmt` is free to be used again in the loop.
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", -1,
                       &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
      tables.push_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    std::string text;
    for (const std::string& t : tables) {
      std::string columns = t == "VORTA.USUARIO" ? "USERNAME, USER_ID, NOME" : "*";
      // The quotes are needed because the dot is part of the table's name: without them SQLite
      // would take VORTA in VORTA.USUARIO for an attached database. The rowid order makes equal
      // tables give equal text.
      std::string sql = "SELECT " + columns + " FROM \"" + t + "\" ORDER BY rowid";
      // When a statement does not prepare, SQLite sets `stmt` to null, so there is nothing to
      // finalize and the table adds no text.
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) continue;
      text += t + "\n";
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
          const unsigned char* v = sqlite3_column_text(stmt, c);
          // A null becomes "~" so that it differs from an empty text, and a bar ends each column:
          // the values 7, null and '' give "7|~||". SQLite's pointer is good only until the next
          // step, so the text is copied at once.
          text += (v ? reinterpret_cast<const char*>(v) : "~") + std::string("|");
        }
        text += "\n";
      }
      sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return text;
  }

  // Lists whatever is in the directory, journals and half-written files included. The iterator
  // promises no order, so compare the result directly only with a list of at most one name, as the
  // tests below do.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      names.push_back(e.path().filename().string());
    return names;
  }

  // Empty until SetUp has made the directory; TearDown removes it with all it holds.
  std::filesystem::path dir;
};

// Both halves are needed: equal dumps for seed 7 show that the build repeats itself, and a
// different dump for seed 8 shows that the seed reaches the rows. A generator that ignored its
// seed would pass the first comparison alone.
TEST_F(PlantTest, TheSameSeedBuildsTheSameRows) {
  std::string a = Dump(Build("a.db", 7));
  EXPECT_EQ(a, Dump(Build("b.db", 7)));
  EXPECT_NE(a, Dump(Build("c.db", 8)));
}

// A day's cattle come out the same however long the history before it:
// a month searched on a long file and on a short one finds the same orders,
// batches, weighings and settlements.
TEST_F(PlantTest, ADaysCattleDoNotDependOnTheHistoryBeforeIt) {
  // Gives one line per order slaughtered in the last week of the history. The order's own number
  // is left out of the line, because a longer history gives the same order a higher one; it serves
  // only to sort, so both files must create these orders in the same sequence. The week starts at
  // 45359, inside even the ten-day history.
  auto gado = [](const std::string& path) {
    Connection c(path);
    std::string text;
    for (const char* sql : {
             "SELECT O.DATA_ABATE, O.SITUACAO, O.DATA_COMPRA, O.CABECA, O.ID_PROPRIEDADE_RURAL, "
             "O.DATA_LIBERACAO_FAT, (SELECT SUM(I.QUANTIDADE * I.VALOR_ARROBA) FROM "
             "VORTA_PEC.ITEM_ORDEM_COMPRA_GADO I WHERE I.ID_ORDEM_COMPRA_GADO = "
             "O.ID_ORDEM_COMPRA_GADO), (SELECT COUNT(*) FROM VORTA_PEC.PESAGEM_GADO G WHERE "
             "G.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO), (SELECT SUM(P.PESO_LIQUIDO) FROM "
             "VORTA_PEC.LOTE_ABATE L, VORTA_PEC.LOTE_ABATE_PRECO P WHERE L.ID_ORDEM_COMPRA_GADO "
             "= O.ID_ORDEM_COMPRA_GADO AND P.ID_LOTE_ABATE = L.ID_LOTE_ABATE), (SELECT COUNT(*) "
             "FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N WHERE N.ID_ORDEM_COMPRA_GADO = "
             "O.ID_ORDEM_COMPRA_GADO) FROM VORTA_PEC.ORDEM_COMPRA_GADO O WHERE O.TIPO_REGISTRO = "
             "'C' AND O.DATA_ABATE >= 45359 ORDER BY O.ID_ORDEM_COMPRA_GADO",
         })
      for (const auto& row : c.Run(sql).Rows) {
        // The newline after each order is what the test counts below, so the number of newlines is
        // the number of orders found.
        for (const Variant& v : row) text += v.AsString() + "|";
        text += "\n";
      }
    return text;
  };
  const std::string curta = gado(Build("curta.db", 3, 10));
  // Two empty texts would be equal too, so the short history must first show more than 30 orders
  // in the week before the comparison means anything.
  EXPECT_GT(std::count(curta.begin(), curta.end(), '\n'), 30);
  // Same seed, but 40 days instead of 10. A generator drawing its random numbers in one run from
  // the oldest day onwards would reach the last week in another state and fail here.
  EXPECT_EQ(curta, gado(Build("longa.db", 3, 40)));
}

// One database serves the whole test. A check either counts the rows that break a rule and expects
// none, or counts rows that must be there and expects some. The second kind matters because a
// count of offenders over an empty table is zero as well.
TEST_F(PlantTest, HistoryHangsTogetherAndEveryDayHasItsWork) {
  Connection c(Build("planta.db", 1));
  // Takes the first column of the first row. Queries passed here must return a row, as a COUNT
  // without grouping does; with none, `at` throws and the test fails.
  auto number = [&](const std::string& sql) { return c.Run(sql).Rows.at(0).at(0).AsFloat(); };

  // Every reference finds its row.
  const struct {
    // Child table and column, then the parent table and the column the child's value must be found
    // in. The parent's column need not be its sequential key: NOTA_COMPLEMENTO is matched to
    // NOTA_ENTRADA by the note's number, and some tables refer to themselves.
    const char *filho, *coluna, *pai, *chave;
  } referencias[] = {
      {"VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO", "VORTA_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO"},
      {"VORTA_VEN.PEDIDO", "CODIGO_CLIENTE", "VORTA_FIN.CLIENTE", "CODIGO_CLIENTE"},
      {"VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO", "VORTA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO"},
      {"VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PRODUTO", "VORTA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO"},
      {"VORTA_VEN.ITEM_PEDIDO_LOTE", "SEQUENCIAL_ITEM_PEDIDO", "VORTA_VEN.ITEM_PEDIDO",
       "SEQUENCIAL_ITEM_PEDIDO"},
      {"VORTA_VEN.ITEM_PEDIDO_LOTE", "ID_ITEM_SAIDA_PRODUTO", "VORTA_VEN.ITEM_SAIDA_PRODUTO",
       "ID_ITEM_SAIDA_PRODUTO"},
      {"VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_PEDIDO", "VORTA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO"},
      {"VORTA_MAT.NOTA_SAIDA", "ID_NOTA_FISCAL", "VORTA_NFE.NOTA_FISCAL", "ID_NOTA_FISCAL"},
      {"VORTA_VEN.ITEM_SAIDA_PRODUTO", "SEQUENCIAL_NOTA_SAIDA", "VORTA_MAT.NOTA_SAIDA",
       "SEQUENCIAL_NOTA_SAIDA"},
      {"VORTA_NFE.ITEM_NOTA", "ID_NOTA_FISCAL", "VORTA_NFE.NOTA_FISCAL", "ID_NOTA_FISCAL"},
      {"VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER",
       "VORTA_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER"},
      {"VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER", "SEQUENCIAL_NOTA_SAIDA", "VORTA_MAT.NOTA_SAIDA",
       "SEQUENCIAL_NOTA_SAIDA"},
      {"VORTA_VEN.ROMANEIO", "ID_PESAGEM", "VORTA_PEC.PESAGEM", "ID_PESAGEM"},
      {"VORTA_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO_MESTRE", "VORTA_VEN.ROMANEIO",
       "SEQUENCIAL_ROMANEIO"},
      {"VORTA_PEC.FRETE_CTRC_NOTA", "ID_FRETE_CTRC", "VORTA_PEC.FRETE_CTRC", "ID_FRETE_CTRC"},
      {"VORTA_PEC.FRETE_CTRC_NOTA", "SEQUENCIAL_NOTA_SAIDA", "VORTA_MAT.NOTA_SAIDA",
       "SEQUENCIAL_NOTA_SAIDA"},
      {"VORTA_PEC.FRETE_CTRC", "ID_ENTIDADE_REMETENTE", "VORTA_VEN.ENTIDADE", "ID_ENTIDADE"},
      {"VORTA_PEC.FRETE_CTRC", "ID_CIDADE_ENTREGA", "VORTA_FIN.CIDADE", "ID_CIDADE"},
      {"VORTA_FIS.CTE_VIAGEM_PEDIDO", "SEQUENCIAL_NOTA_SAIDA", "VORTA_MAT.NOTA_SAIDA",
       "SEQUENCIAL_NOTA_SAIDA"},
      {"VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM", "ID_DISTRIBUICAO_VAZODAZO",
       "VORTA_VEN.DISTRIBUICAO_VAZODAZO", "ID_DISTRIBUICAO_VAZODAZO"},
      {"VORTA_VEN.LIBERACAO_PRECO", "SEQUENCIAL_TABELA_PRECO", "VORTA_VEN.TABELA_PRECO",
       "SEQUENCIAL_TABELA_PRECO"},
      {"VORTA_VEN.LIBERACAO_PRECO", "CODIGO_REPRESENTANTE", "VORTA_FIN.REPRESENTANTE",
       "CODIGO_REPRESENTANTE"},
      {"VORTA_PEC.ORDEM_COMPRA_GADO", "ID_ENTIDADE_PROPRIETARIO", "VORTA_PEC.PECUARISTA",
       "ID_ENTIDADE"},
      {"VORTA_PEC.ORDEM_COMPRA_GADO", "ID_PROPRIEDADE_RURAL", "VORTA_PEC.PROPRIEDADE_RURAL",
       "ID_PROPRIEDADE_RURAL"},
      {"VORTA_PEC.ORDEM_COMPRA_GADO", "ID_ENTIDADE_ACESSOR", "VORTA_PEC.ASSESSOR_PECUARIO",
       "ID_ENTIDADE"},
      {"VORTA_PEC.ITEM_ORDEM_COMPRA_GADO", "ID_ORDEM_COMPRA_GADO", "VORTA_PEC.ORDEM_COMPRA_GADO",
       "ID_ORDEM_COMPRA_GADO"},
      {"VORTA_PEC.ITEM_ORDEM_COMPRA_GADO", "ID_ESPECIE_GADO", "VORTA_PEC.ESPECIE_GADO",
       "ID_ESPECIE_GADO"},
      {"VORTA_PEC.LOTE_ABATE", "ID_ORDEM_COMPRA_GADO", "VORTA_PEC.ORDEM_COMPRA_GADO",
       "ID_ORDEM_COMPRA_GADO"},
      {"VORTA_PEC.ITEM_RECEBIMENTO_GADO", "ID_RECEBIMENTO_GADO", "VORTA_PEC.RECEBIMENTO_GADO",
       "ID_RECEBIMENTO_GADO"},
      {"VORTA_PEC.ADIANTAMENTO_COMPRA_GADO", "ID_ORDEM_COMPRA_GADO", "VORTA_PEC.ORDEM_COMPRA_GADO",
       "ID_ORDEM_COMPRA_GADO"},
      {"VORTA_PEC.ADIANTAMENTO_COMPRA_GADO", "CODIGO_BANCO", "VORTA_FIN.BANCO", "CODIGO_BANCO"},
      {"VORTA_PEC.ACERTO_CONTA_BANCARIA", "ID_CONTA_CORRENTE_ENTIDADE",
       "VORTA_FIN.CONTA_CORRENTE_ENTIDADE", "ID_CONTA_CORRENTE_ENTIDADE"},
      {"VORTA_FIN.CONTA_CORRENTE_ENTIDADE", "ID_ENTIDADE", "VORTA_PEC.PECUARISTA", "ID_ENTIDADE"},
      {"VORTA_MAT.NOTA_ENTRADA", "ID_NOTA_FISCAL", "VORTA_NFE.NOTA_FISCAL", "ID_NOTA_FISCAL"},
      {"VORTA_MAT.NOTA_ENTRADA", "NOTA_COMPLEMENTO", "VORTA_MAT.NOTA_ENTRADA", "NOTA_ENTRADA"},
      {"VORTA_MAT.TRIBUTACAO_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", "VORTA_MAT.NOTA_ENTRADA",
       "SEQUENCIAL_NOTA_ENTRADA"},
      {"VORTA_FIS.CTE", "DESTINATARIO_ID_ENTIDADE", "VORTA_VEN.ENTIDADE", "ID_ENTIDADE"},
      {"VORTA_PEC.ORDEM_COMPRA_GADO", "ID_ORDEM_RECEBIMENTO", "VORTA_PEC.ORDEM_COMPRA_GADO",
       "ID_ORDEM_COMPRA_GADO"},
      {"VORTA_PEC.LOTE_ABATE_PRECO", "ID_LOTE_ABATE", "VORTA_PEC.LOTE_ABATE", "ID_LOTE_ABATE"},
      {"VORTA_PEC.CARCACA_PESAGEM", "ID_LOTE_ABATE", "VORTA_PEC.LOTE_ABATE", "ID_LOTE_ABATE"},
      {"VORTA_PEC.ACERTO", "ID_ORDEM_COMPRA_GADO", "VORTA_PEC.ORDEM_COMPRA_GADO",
       "ID_ORDEM_COMPRA_GADO"},
      {"VORTA_PEC.ACERTO", "ID_PROPRIEDADE_RURAL", "VORTA_PEC.PROPRIEDADE_RURAL",
       "ID_PROPRIEDADE_RURAL"},
      {"VORTA_PEC.ACERTO", "SEQUENCIAL_NOTA_ENTRADA", "VORTA_MAT.NOTA_ENTRADA",
       "SEQUENCIAL_NOTA_ENTRADA"},
      {"VORTA_PEC.ACERTO", "ID_NOTA_FISCAL_PRODUTOR", "VORTA_PEC.NOTA_FISCAL_PRODUTOR",
       "ID_NOTA_FISCAL_PRODUTOR"},
      {"VORTA_PEC.NOTA_FISCAL_PRODUTOR", "ID_ACERTO", "VORTA_PEC.ACERTO", "ID_ACERTO"},
      {"VORTA_PEC.ITEM_NOTA_FISCAL_PRODUTOR", "ID_NOTA_FISCAL_PRODUTOR",
       "VORTA_PEC.NOTA_FISCAL_PRODUTOR", "ID_NOTA_FISCAL_PRODUTOR"},
      {"VORTA_PEC.ACERTO_LOTE", "ID_ACERTO", "VORTA_PEC.ACERTO", "ID_ACERTO"},
      {"VORTA_PEC.ACERTO_LOTE", "ID_LOTE_ABATE", "VORTA_PEC.LOTE_ABATE", "ID_LOTE_ABATE"},
      {"VORTA_PEC.ACERTO_NOTA_FISCAL", "SEQUENCIAL_NOTA_ENTRADA", "VORTA_MAT.NOTA_ENTRADA",
       "SEQUENCIAL_NOTA_ENTRADA"},
      {"VORTA_PEC.ITEM_ESPECIE_NOTA", "SEQUENCIAL_NOTA_ENTRADA", "VORTA_MAT.NOTA_ENTRADA",
       "SEQUENCIAL_NOTA_ENTRADA"},
      {"VORTA_PEC.ACERTO_FORMA_PAGAMENTO", "ID_ACERTO", "VORTA_PEC.ACERTO", "ID_ACERTO"},
      {"VORTA_PEC.ACERTO_FORMA_PAGAMENTO", "SEQUENCIAL_TITULO_PAGAR", "VORTA_FIN.TITULO_PAGAR",
       "SEQUENCIAL_TITULO_PAGAR"},
      {"VORTA_PEC.ACERTO_FORMA_PAGAMENTO", "CODIGO_FORMA_PAGAMENTO", "VORTA_MAT.FORMA_PAGAMENTO",
       "CODIGO_FORMA_PAGAMENTO"},
      {"VORTA_PEC.ACERTO_FORMA_PAGAMENTO", "CODIGO_EMPENHO", "VORTA_GER.EMPENHO", "CODIGO_EMPENHO"},
      {"VORTA_MAT.NOTA_ENTRADA", "CODIGO_FORNECEDOR", "VORTA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR"},
      {"VORTA_FIN.TITULO_PAGAR", "SEQUENCIAL_NOTA_ENTRADA", "VORTA_MAT.NOTA_ENTRADA",
       "SEQUENCIAL_NOTA_ENTRADA"},
      {"VORTA_FIN.TITULO_RECEBER_BOLETO", "SEQUENCIAL_TITULO_RECEBER", "VORTA_FIN.TITULO_RECEBER",
       "SEQUENCIAL_TITULO_RECEBER"},
      {"VORTA_MAT.ITEM_NOTA_SERVICO", "SEQUENCIAL_NOTA_SAIDA", "VORTA_MAT.NOTA_SAIDA",
       "SEQUENCIAL_NOTA_SAIDA"},
      {"VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_CATEGORIA_PEDIDO", "VORTA_VEN.CATEGORIA_PEDIDO",
       "SEQUENCIAL_CATEGORIA_PEDIDO"},
      {"VORTA_VEN.DEVOLUCAO_PEDIDO", "SEQUENCIAL_NOTA_SAIDA", "VORTA_MAT.NOTA_SAIDA",
       "SEQUENCIAL_NOTA_SAIDA"},
      {"VORTA_VEN.DEVOLUCAO_PEDIDO", "SEQUENCIAL_PEDIDO", "VORTA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO"},
  };
  for (const auto& r : referencias) {
    // A null reference is an optional one left open, so it is not counted. A value with no
    // matching parent row is: an order whose SEQUENCIAL_ROMANEIO is 50 when there is no romaneio
    // 50 adds one.
    std::string sql = std::string("SELECT COUNT(*) FROM ") + r.filho + " F WHERE F." + r.coluna +
                      " IS NOT NULL AND NOT EXISTS (SELECT 1 FROM " + r.pai + " P WHERE P." +
                      r.chave + " = F." + r.coluna + ")";
    EXPECT_EQ(number(sql), 0) << r.filho << "." << r.coluna;
    // A column that is null throughout would pass the check above without testing anything, so at
    // least one row has to fill it.
    EXPECT_GT(number(std::string("SELECT COUNT(*) FROM ") + r.filho + " WHERE " + r.coluna +
                     " IS NOT NULL"),
              0)
        << r.filho << "." << r.coluna << " is never filled";
  }
  // Each calculated order is settled once; those of the history for what
  // their items are worth.
  EXPECT_EQ(number("SELECT COUNT(*) FROM VORTA_PEC.ORDEM_COMPRA_GADO O WHERE O.SITUACAO = 'AC' "
                   "AND O.TIPO_REGISTRO = 'C' AND (SELECT "
                   "COUNT(*) FROM VORTA_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = "
                   "O.ID_ORDEM_COMPRA_GADO) <> 1"),
            0);
  // The margin is half a cent, the most that rounding to cents can move a value, plus a hair for
  // floating-point arithmetic. A worth of 1234.564 settled at 1234.56 passes, while one settled at
  // 1234.57 is counted. An order without items gives a null sum, and a comparison with null is not
  // true, so its settlement is not counted.
  EXPECT_EQ(number("SELECT COUNT(*) FROM VORTA_PEC.ACERTO A WHERE ABS(A.VALOR_LIQUIDO + "
                   "A.VALOR_FUNRURAL - (SELECT SUM(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE) "
                   "FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO I WHERE I.ID_ORDEM_COMPRA_GADO = "
                   "A.ID_ORDEM_COMPRA_GADO)) > 0.00501"),
            0);
  // A received order of the history, slaughtered two days before, is being
  // settled.
  EXPECT_EQ(
      number("SELECT COUNT(*) FROM VORTA_PEC.ORDEM_COMPRA_GADO O WHERE O.SITUACAO = 'RE' "
             "AND O.TIPO_REGISTRO = 'C' AND O.DATA_ABATE + 2 <= " +
             std::to_string(kHoje) +
             " AND EXISTS (SELECT 1 FROM VORTA_PEC.LOTE_ABATE L WHERE "
             "L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) AND (O.DATA_LIBERACAO_FAT IS "
             "NULL OR (SELECT COUNT(*) FROM VORTA_PEC.ACERTO A WHERE A.ID_ORDEM_COMPRA_GADO = "
             "O.ID_ORDEM_COMPRA_GADO AND A.ENCERRADO = 0) <> 1)"),
      0);
  // The check before it counts only wrong orders and would pass if no order were being settled, so
  // this one asks for at least one open settlement.
  EXPECT_GT(number("SELECT COUNT(*) FROM VORTA_PEC.ACERTO WHERE ENCERRADO = 0"), 0);
  // The settlement screens find each settled order (released, batch and
  // producer note) and its own note; the rancher's note is for what the
  // cattle are worth, the plant's for that less the funrural, which the
  // payment form pays through the rancher's title of that note.
  for (const char* falta :
       {"O.DATA_LIBERACAO_FAT IS NULL",
        "NOT EXISTS (SELECT 1 FROM VORTA_PEC.LOTE_ABATE L, VORTA_PEC.ACERTO_LOTE AL WHERE "
        "L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO AND L.DATA_LIBERACAO_FAT IS NOT NULL AND "
        "AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND AL.ID_ACERTO = A.ID_ACERTO)",
        "NOT EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO_NOTA_FISCAL X WHERE X.ID_ACERTO = A.ID_ACERTO "
        "AND X.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA AND X.TIPO_NOTA = 'F')",
        "(SELECT P.VALOR_TOTAL FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR P WHERE P.ID_ACERTO = "
        "A.ID_ACERTO AND P.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO) <> ROUND(A.VALOR_LIQUIDO "
        "+ A.VALOR_FUNRURAL, 2)",
        "(SELECT N.VALOR_TOTAL FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = "
        "A.SEQUENCIAL_NOTA_ENTRADA AND N.ORIGEM = 'F' AND N.SITUACAO = DECODE(A.ENCERRADO, 1, 'F', "
        "'A')) <> A.VALOR_LIQUIDO",
        "(SELECT SUM(F.VALOR) FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO F, VORTA_FIN.TITULO_PAGAR T "
        "WHERE F.ID_ACERTO = A.ID_ACERTO AND F.SITUACAO_PAGAMENTO = 'C' AND "
        "T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR AND T.VALOR = F.VALOR AND "
        "T.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA) <> A.VALOR_LIQUIDO"})
    EXPECT_EQ(number(std::string("SELECT COUNT(*) FROM VORTA_PEC.ACERTO A, "
                                 "VORTA_PEC.ORDEM_COMPRA_GADO O WHERE O.ID_ORDEM_COMPRA_GADO = "
                                 "A.ID_ORDEM_COMPRA_GADO AND A.DATA = O.DATA_ABATE + 2 AND ((") +
                     falta + ") OR (" + falta + ") IS NULL)"),
              0)
        << falta;
  // Every payable has what its list joins it to; an incoming note's
  // instalments add up to the note, and a paid one says when and how much.
  EXPECT_EQ(number("SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR T WHERE (T.SEQUENCIAL_NOTA_ENTRADA "
                   "IS NOT NULL OR T.NUMERO_TITULO LIKE 'CTRC-%') AND NOT EXISTS (SELECT 1 "
                   "FROM VORTA_FIN.INDICE I, VORTA_FIN.ESPECIE_TITULO E, VORTA_FIS.EMPRESA L "
                   "WHERE I.CODIGO_INDICE = T.CODIGO_INDICE AND E.SEQUENCIAL_ESPECIE_TITULO = "
                   "T.SEQUENCIAL_ESPECIE_TITULO AND L.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL)"),
            0);
  // Only notes that have payables are compared. The margin is under a cent, so the remainder of a
  // division must go into one of the instalments: 100.00 in three as 33.33, 33.33 and 33.34
  // passes, but three times 33.33 is 0.01 short and is counted.
  EXPECT_EQ(number("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA N WHERE EXISTS (SELECT 1 FROM "
                   "VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = "
                   "N.SEQUENCIAL_NOTA_ENTRADA) AND ABS((SELECT SUM(T.VALOR) FROM "
                   "VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = "
                   "N.SEQUENCIAL_NOTA_ENTRADA) - N.VALOR_TOTAL) > 0.005"),
            0);
  // Comparing the two conditions with <> checks both directions at once: a title in 'L' without a
  // date or with another amount paid is counted, and so is one paid in full on a date that is not
  // in 'L'.
  EXPECT_EQ(number("SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR WHERE (SITUACAO = 'L') <> "
                   "(DATA_BAIXA IS NOT NULL AND VALOR_PAGO = VALOR)"),
            0);
  // A title charged by boleto has its own bank number and the one boleto
  // issued for its value; no other title has either.
  const std::string faturado =
      "EXISTS (SELECT 1 FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, VORTA_MAT.NOTA_SAIDA N "
      "WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND "
      "N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO IS NOT NULL AND "
      "N.DATA_EMISSAO < " +
      std::to_string(kHoje) + ")";
  // Two equivalences over titles of romaneio notes issued before kHoje. Collection kind 1 goes
  // with a bank number, and a bank number goes with exactly one boleto of the title's value.
  // Without boletos the count of 0 makes the inner condition false whatever the null MAX gives, so
  // a title with neither passes; with one boleto, MAX is simply its value.
  EXPECT_EQ(number("SELECT COUNT(*) FROM VORTA_FIN.TITULO_RECEBER T WHERE " + faturado +
                   " AND ((T.ID_ESPECIE_COBRANCA = 1) <> (T.NUMERO_TITULO_BANCO IS NOT NULL) OR "
                   "(T.NUMERO_TITULO_BANCO IS NOT NULL) <> (SELECT COUNT(*) = 1 AND "
                   "MAX(B.VALOR_BOLETO) = T.VALOR FROM VORTA_FIN.TITULO_RECEBER_BOLETO B WHERE "
                   "B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER))"),
            0);
  // The difference is the number of repeats: five titles with four distinct bank numbers give 1.
  // Nulls are filtered out first, because COUNT(*) would count them and COUNT(DISTINCT) would not.
  EXPECT_EQ(number("SELECT COUNT(*) - COUNT(DISTINCT NUMERO_TITULO_BANCO) FROM "
                   "VORTA_FIN.TITULO_RECEBER T WHERE T.NUMERO_TITULO_BANCO IS NOT NULL AND " +
                   faturado),
            0);
  // The branch's stand-alone notes stand in every situation the list
  // filters on (the demo's one of each among them), every day; each one's
  // items add up to it, its one title is for its value and is cancelled
  // with it.
  for (const char* situacao : {"IS NULL", "= 'G'", "= 'I'", "= 'C'", "= 'R'"})
    EXPECT_GT(number(std::string("SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA WHERE ORIGEM = 'M' "
                                 "AND CODIGO_EMPRESA = 2 AND SITUACAO ") +
                     situacao),
              1)
        << situacao;
  // Starts at 1, so today is not required to have such a note. DATA_EMISSAO is compared without
  // TRUNC, so the notes must carry whole days; one stored with a time of day would not be found.
  for (int d = 1; d <= 14; ++d)
    EXPECT_GT(number("SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA WHERE ORIGEM = 'M' AND "
                     "CODIGO_EMPRESA = 2 AND DATA_EMISSAO = " +
                     std::to_string(kHoje - d)),
              0)
        << "day -" << d;
  // The last subquery counts the linked titles that have both the note's value and a cancellation
  // matching the note's, and wants exactly one: a missing title, a wrong value and a duplicate all
  // fail. NVL turns a null situation into a blank, so an unissued note compares as not cancelled
  // instead of as unknown. Notes with a divergence row are left aside.
  EXPECT_EQ(
      number(
          "SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA N WHERE N.ORIGEM = 'M' AND NOT "
          "EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_SAIDA_DIVERGENCIA D WHERE "
          "D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) AND (ABS((SELECT SUM(I.VALOR_TOTAL) FROM VORTA_MAT.ITEM_NOTA_SERVICO I WHERE "
          "I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) - N.TOTAL_PRODUTOS) > 0.005 "
          "OR (SELECT COUNT(*) FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, "
          "VORTA_FIN.TITULO_RECEBER T WHERE R.SEQUENCIAL_NOTA_SAIDA = "
          "N.SEQUENCIAL_NOTA_SAIDA AND T.SEQUENCIAL_TITULO_RECEBER = "
          "R.SEQUENCIAL_TITULO_RECEBER AND T.VALOR = N.VALOR_TOTAL AND (T.SITUACAO = 'C') "
          "= (NVL(N.SITUACAO, ' ') IN ('C', 'R'))) <> 1)"),
      0);
  // A return is of an issued note, and its order's items came back whole.
  EXPECT_EQ(number("SELECT COUNT(*) FROM VORTA_VEN.DEVOLUCAO_PEDIDO D, VORTA_MAT.NOTA_SAIDA N, "
                   "VORTA_VEN.ITEM_PEDIDO I WHERE N.SEQUENCIAL_NOTA_SAIDA = "
                   "D.SEQUENCIAL_NOTA_SAIDA AND I.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO AND "
                   "(N.SITUACAO <> 'I' OR N.SEQUENCIAL_PEDIDO <> D.SEQUENCIAL_PEDIDO OR "
                   "NVL(I.QUANTIDADE_DEVOLVIDA, -1) <> I.QUANTIDADE)"),
            0);
  // Each invoiced order has its one note, each note its one title.
  EXPECT_EQ(number("SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P WHERE P.SITUACAO = 'F' AND (SELECT "
                   "COUNT(*) FROM VORTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = "
                   "P.SEQUENCIAL_PEDIDO) <> 1"),
            0);
  // There is no filter on origin, date or situation, so cancelled and stand-alone notes need their
  // one link row as well.
  EXPECT_EQ(number("SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA N WHERE (SELECT COUNT(*) FROM "
                   "VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_NOTA_SAIDA = "
                   "N.SEQUENCIAL_NOTA_SAIDA) <> 1"),
            0);
  // The electronic documents stand in every situation, the last days' pending
  // ones among them; a note follows its NF-e, and a cancelled one takes its
  // title with it; an incoming note's own NF-e names it.
  for (const char* situacao : {"A", "C", "D", "P", "G"})
    EXPECT_GT(number(std::string("SELECT COUNT(*) FROM VORTA_NFE.NOTA_FISCAL WHERE SITUACAO = '") +
                     situacao + "'"),
              0)
        << situacao;
  // Only closed CT-es count here, and 'C' and 'G' are not asked for, unlike with the NF-e above.
  for (const char* situacao : {"A", "D", "P"})
    EXPECT_GT(number(std::string("SELECT COUNT(*) FROM VORTA_FIS.CTE WHERE FECHADO = 1 AND "
                                 "SITUACAO = '") +
                     situacao + "'"),
              0)
        << situacao;
  // The DECODE gives the note's situation from its NF-e's: 'A' gives 'I', 'C' stays 'C', 'G' gives
  // 'R', and whatever else, 'D' and 'P' among them, gives 'G'. A new NF-e situation therefore
  // falls to 'G' unless it is added here.
  EXPECT_EQ(number("SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA N, VORTA_NFE.NOTA_FISCAL F WHERE "
                   "F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND N.SITUACAO <> DECODE(F.SITUACAO, "
                   "'A', 'I', 'C', 'C', 'G', 'R', 'G')"),
            0);
  // Continues the chain from the check above: an NF-e in 'G' puts its note in 'R', and that note's
  // title must be in 'C'. The comparison works both ways, so a cancelled title under a live note
  // is counted too.
  EXPECT_EQ(number("SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA N, "
                   "VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, VORTA_FIN.TITULO_RECEBER T WHERE "
                   "R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND "
                   "T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER AND "
                   "(N.SITUACAO IN ('C', 'R')) <> (T.SITUACAO = 'C')"),
            0);
  // The values are compared exactly, without the half-cent margin used elsewhere, so note and NF-e
  // must store the same rounded total.
  EXPECT_EQ(number("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_NFE.NOTA_FISCAL F "
                   "WHERE F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND (F.SEQUENCIAL_NOTA <> "
                   "N.SEQUENCIAL_NOTA_ENTRADA OR F.TIPO_DOCUMENTO <> 0 OR F.VALOR_TOTAL <> "
                   "N.VALOR_TOTAL)"),
            0);
  // Each item of a closed note costs what its goods do, the unit cost the
  // average cost weighs.
  EXPECT_EQ(number("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N "
                   "WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA AND "
                   "N.SITUACAO = 'F' AND (I.VALOR_UNITARIO IS NULL OR "
                   "ABS(I.VALOR_UNITARIO * I.QUANTIDADE_UND - I.VALOR_MERCADORIA) > 0.005)"),
            0);
  // A received batch of the history (its cattle came on the plant's "GAD"
  // trucks) has its prices and a carcass weighing for each head.
  EXPECT_EQ(number("SELECT COUNT(*) FROM VORTA_PEC.LOTE_ABATE L WHERE EXISTS (SELECT 1 FROM "
                   "VORTA_PEC.RECEBIMENTO_GADO R WHERE R.ID_ORDEM_COMPRA_GADO = "
                   "L.ID_ORDEM_COMPRA_GADO AND R.PLACA_VEICULO LIKE 'GAD%') AND (L.QUANTIDADE <> "
                   "(SELECT COUNT(*) FROM VORTA_PEC.CARCACA_PESAGEM C WHERE C.ID_LOTE_ABATE = "
                   "L.ID_LOTE_ABATE) OR L.QUANTIDADE <> (SELECT SUM(P.QUANTIDADE) FROM "
                   "VORTA_PEC.LOTE_ABATE_PRECO P WHERE P.ID_LOTE_ABATE = L.ID_LOTE_ABATE))"),
            0);
  // Each day of the fortnight has romaneios, dated that day; today keeps the demo's.
  for (int d = 1; d <= 14; ++d)
    EXPECT_GT(number("SELECT COUNT(*) FROM VORTA_VEN.ROMANEIO WHERE TRUNC(DATA) = " +
                     std::to_string(kHoje - d)),
              0)
        << "day -" << d;
  // Together with the loop above, this pins the history to its fourteen days: a romaneio before
  // 45352 would mean that the conversion from days to years ran over.
  EXPECT_EQ(
      number("SELECT COUNT(*) FROM VORTA_VEN.ROMANEIO WHERE DATA < " + std::to_string(kHoje - 14)),
      0);
  EXPECT_GT(number("SELECT COUNT(*) FROM VORTA_VEN.ROMANEIO WHERE TRUNC(DATA) = " +
                   std::to_string(kHoje)),
            0);
  // Each day of the fortnight slaughters the cattle of its purchase orders,
  // and the next two weeks hold the orders still being negotiated (or
  // given up).
  for (int d = -14; d <= 14; ++d)
    EXPECT_GT(number("SELECT COUNT(*) FROM VORTA_PEC.ORDEM_COMPRA_GADO WHERE DATA_ABATE = " +
                     std::to_string(kHoje + d)),
              0)
        << "day " << d;
  // Strictly after kHoje, so the orders slaughtered today may already be further along. An order
  // with a future slaughter date must be in one of these four situations.
  EXPECT_EQ(number("SELECT COUNT(*) FROM VORTA_PEC.ORDEM_COMPRA_GADO WHERE DATA_ABATE > " +
                   std::to_string(kHoje) + " AND SITUACAO NOT IN ('PE', 'FE', 'AP', 'CA')"),
            0);
  // New rows of the screens take keys after the history's.
  for (const char* s : {"SELECT VORTA_VEN.SQ_PEDIDO.NEXTVAL - (SELECT MAX(SEQUENCIAL_PEDIDO) FROM "
                        "VORTA_VEN.PEDIDO) FROM DUAL",
                        "SELECT VORTA_MAT.SQ_NOTA_SAIDA.NEXTVAL - (SELECT "
                        "MAX(SEQUENCIAL_NOTA_SAIDA) FROM VORTA_MAT.NOTA_SAIDA) FROM DUAL",
                        "SELECT VORTA_VEN.SQ_ROMANEIO.NEXTVAL - (SELECT MAX(SEQUENCIAL_ROMANEIO) "
                        "FROM VORTA_VEN.ROMANEIO) FROM DUAL",
                        "SELECT VORTA_PEC.SQ_ORDEM_COMPRA_GADO.NEXTVAL - (SELECT "
                        "MAX(ID_ORDEM_COMPRA_GADO) FROM VORTA_PEC.ORDEM_COMPRA_GADO) FROM DUAL",
                        "SELECT VORTA_PEC.SQ_ADIANTAMENTO_COMPRA_GADO.NEXTVAL - (SELECT "
                        "MAX(ID_ADIANTAMENTO_COMPRA_GADO) FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO) "
                        "FROM DUAL",
                        "SELECT VORTA_FIN.SQ_CONTA_CORRENTE_ENTIDADE.NEXTVAL - (SELECT "
                        "MAX(ID_CONTA_CORRENTE_ENTIDADE) FROM VORTA_FIN.CONTA_CORRENTE_ENTIDADE) "
                        "FROM DUAL",
                        "SELECT VORTA_NFE.SQ_NOTA_FISCAL.NEXTVAL - (SELECT MAX(ID_NOTA_FISCAL) "
                        "FROM VORTA_NFE.NOTA_FISCAL) FROM DUAL",
                        "SELECT VORTA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL - (SELECT "
                        "MAX(SEQUENCIAL_TRIBUTACAO_ENTRADA) FROM VORTA_MAT.TRIBUTACAO_ENTRADA) "
                        "FROM DUAL",
                        "SELECT VORTA_PEC.SQ_CARCACA_PESAGEM.NEXTVAL - (SELECT "
                        "MAX(ID_CARCACA_PESAGEM) FROM VORTA_PEC.CARCACA_PESAGEM) FROM DUAL"})
    EXPECT_GT(number(s), 0) << s;
}

TEST_F(PlantTest, AFileThatExistsIsNeverTouched) {
  std::string path = (dir / "existe.db").string();
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // build looks at the path.
  std::ofstream(path) << "dados de outra pessoa";
  PlantOptions options;
  // About three and a half days, a length that can be built, so the refusal can only come from the
  // existing file.
  options.Years = 0.01;
  try {
    BuildPlantDatabase(path, options);
    // Records the failure without leaving the test, so the checks on the file's contents still run
    // and show whether it was overwritten.
    ADD_FAILURE() << "built over an existing file";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("já existe"), std::string::npos) << e.Message();
  }
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "dados de outra pessoa");
  // The file must also be alone: a working file left beside it by the refused build would show up
  // here.
  EXPECT_EQ(Leftovers(), std::vector<std::string>{"existe.db"});
}

// vorta-sql building a plant under a file size limit: a write fails on the
// way (in the demo or in its history, as the schema grows).
TEST_F(PlantTest, ABuildThatFailsLeavesNothingBehind) {
  std::string path = (dir / "planta.db").string();
  // The limit is 5242880 bytes for any one file the program writes, and 0.1 years is about 36 days
  // of history. The test depends on the finished database being larger than that; if it came to
  // fit, the build would succeed and the status below would be 0.
  auto [status, err] = VortaSql({"--demo", path, "--scale", "0.1"}, 5 * 1024 * 1024);
  // 1 is the status of a build that failed on the way; 2 is that of refused arguments, as the last
  // test expects, and -1 would mean that a signal killed the program.
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("vorta-sql: "), std::string::npos) << err;
  // The directory must be quite empty, with no partial database or journal. The captured stderr
  // does not disturb this, because VortaSql keeps its file outside `dir`.
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

// Needs no directory of its own, as the paths lie under one that is not expected to exist and no
// case should get as far as creating a file.
TEST(PlantOptionsTest, AScaleThatCannotBeBuiltIsRefused) {
  // Arguments and a fragment of the message they must bring. In order: a scale without a new
  // database, one that is not a number, one of zero, and a seed that is not a whole number. The
  // fragments are searched for, so the rest of the message may change.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } casos[] = {
      {{"--db", "/nonexistent.db", "--scale", "1"}, "--scale grows a new --demo database"},
      {{"--demo", "/nonexistent/x.db", "--scale", "dez"}, "--scale needs a number of years"},
      {{"--demo", "/nonexistent/x.db", "--scale", "0"}, "--scale needs a number of years"},
      {{"--demo", "/nonexistent/x.db", "--scale", "1", "--seed", "-"}, "--seed needs a whole"},
  };
  for (const auto& c : casos) {
    auto [status, err] = VortaSql(c.args);
    EXPECT_EQ(status, 2) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
  // The same limits asked of the function directly, without the command line's own checks in
  // between. NaN has its own case because it compares false with everything: a test such as years
  // <= 0 || years > limit would let it through.
  for (double years : {0.0, -1.0, 51.0, std::nan("")}) {
    PlantOptions options;
    options.Years = years;
    EXPECT_THROW(BuildPlantDatabase("/nonexistent/never.db", options), Exception) << years;
  }
}

}  // namespace
}  // namespace vorta
