// Reading rows through the dataset layer against the same loop on the raw
// engine, and the adapter's cached translation of a typical statement.
// Goals: the dataset within 1.5x of the raw engine; a cached translation
// under 2 microseconds. The ratios are printed last.
//
// The ratio is measured in rounds: each round runs the raw loop and the
// dataset loop once, one after the other (the order alternating), on the
// thread's own CPU clock, and keeps their quotient. What the machine does
// meanwhile falls on both loops of a round alike. The processors of a
// shared machine are not alike either (a loop may take twice as long on
// one as on another), and a run would otherwise keep to whichever it
// started on: the rounds take the processors in turn, so that every run
// measures on all of them alike. Rounds go on, in whole turns of the
// processors, until the ratio of the first half of the rounds and that of
// the second half agree within 2% (at least --min_rounds, at most
// --max_rounds). The ratio of some rounds is the mean, over the
// processors, of the median quotient of the rounds on each.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/Translator.h"

namespace vorta {
namespace {

constexpr int kRows = 100000;
constexpr const char* kSelect =
    "SELECT ID, VALOR, QUANTIDADE, NOME, CODIGO, DATA_EMISSAO FROM VORTA.BENCH_ITEM";
constexpr const char* kRawSelect =
    "SELECT ID, VALOR, QUANTIDADE, NOME, CODIGO, DATA_EMISSAO FROM \"vorta.bench_item\"";
// Money summed and multiplied in the engine, grouped: what the totals of a
// list screen ask of it.
constexpr const char* kTotals =
    "SELECT CODIGO, SUM(VALOR), SUM(VALOR * QUANTIDADE), AVG(VALOR) FROM VORTA.BENCH_ITEM "
    "GROUP BY CODIGO";
constexpr const char* kRawTotals =
    "SELECT CODIGO, SUM(VALOR), SUM(VALOR * QUANTIDADE), AVG(VALOR) FROM \"vorta.bench_item\" "
    "GROUP BY CODIGO";
constexpr int kGroups = 5000;

// One database file for the whole run, filled once.
struct BenchDatabase {
  std::filesystem::path dir;
  std::string path;
  std::unique_ptr<Connection> connection;
  std::unique_ptr<TDatabase> database;

  BenchDatabase() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vorta-bench-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    path = (dir / "bench.db").string();
    connection = std::make_unique<Connection>(path);
    connection->Run(
        "CREATE TABLE VORTA.BENCH_ITEM (ID NUMBER NOT NULL PRIMARY KEY, VALOR NUMBER(15,2), "
        "QUANTIDADE NUMBER, NOME VARCHAR2(60), CODIGO VARCHAR2(20), DATA_EMISSAO DATE)");
    connection->StartTransaction();
    BindValues binds;
    for (int i = 1; i <= kRows; ++i) {
      binds["ID"] = Variant(i);
      binds["VALOR"] = Variant(i * 1.25);
      binds["QUANTIDADE"] = Variant(i % 97);
      binds["NOME"] = Variant("Produto de teste número " + std::to_string(i));
      binds["CODIGO"] = Variant("COD-" + std::to_string(i % kGroups));
      binds["DATA_EMISSAO"] = Variant(45000.0 + i % 365);
      connection->Run(
          "INSERT INTO VORTA.BENCH_ITEM (ID, VALOR, QUANTIDADE, NOME, CODIGO, DATA_EMISSAO) "
          "VALUES (:ID, :VALOR, :QUANTIDADE, :NOME, :CODIGO, :DATA_EMISSAO)",
          binds);
    }
    connection->Commit();
    database = std::make_unique<TDatabase>();
    database->SetHandle(connection.get());
  }
  ~BenchDatabase() {
    database.reset();
    connection.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

BenchDatabase& Db() {
  static BenchDatabase db;
  return db;
}

// The raw engine: prepare, step, read every column into the same values
// the dataset gives (numbers as doubles, texts as strings). The rows read.
int RawRows(const char* sql) {
  sqlite3* db = Db().connection->Native();
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  const int columns = sqlite3_column_count(stmt);
  double sum = 0;
  size_t text = 0;
  int rows = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    for (int c = 0; c < columns; ++c) {
      if (sqlite3_column_type(stmt, c) == SQLITE_TEXT) {
        std::string s(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
        text += s.size();
      } else {
        sum += sqlite3_column_double(stmt, c);
      }
    }
    ++rows;
  }
  sqlite3_finalize(stmt);
  benchmark::DoNotOptimize(sum);
  benchmark::DoNotOptimize(text);
  return rows;
}

// The dataset: open a query, walk it with Next, read every field as the
// raw loop reads its column.
int DatasetRows(const char* sql) {
  TQuery query;
  query.SetDatabase(Db().database.get());
  query.SQL.Add(sql);
  query.Open();
  std::vector<TField*> fields;
  for (int c = 0; c < query.FieldCount(); ++c) fields.push_back(query.Fields(c));
  double sum = 0;
  size_t text = 0;
  int rows = 0;
  for (query.First(); !query.Eof(); query.Next()) {
    for (TField* f : fields) {
      if (f->DataType() == ftString)
        text += f->AsString().size();
      else
        sum += f->AsFloat();
    }
    ++rows;
  }
  benchmark::DoNotOptimize(sum);
  benchmark::DoNotOptimize(text);
  return rows;
}

double ThreadSeconds() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The ratio of rounds [from, to), whole turns of `turn` processors: the
// mean over the processors of the median quotient on each.
double Ratio(const std::vector<double>& quotients, size_t from, size_t to, size_t turn) {
  if (to <= from) to = quotients.size(), from = 0;
  double sum = 0;
  size_t processors = 0;
  for (size_t p = 0; p < turn; ++p) {
    std::vector<double> on;
    for (size_t r = from; r < to; ++r)
      if (r % turn == p) on.push_back(quotients[r]);
    if (on.empty()) continue;
    sum += Median(on);
    ++processors;
  }
  return sum / static_cast<double>(processors);
}

struct Interleaved {
  double ratio = 0;          // median of the rounds' quotients
  double rawMs = 0;          // median time of a raw loop
  double datasetMs = 0;      // median time of a dataset loop
  double low = 0, high = 0;  // quartiles of the quotients
  size_t rounds = 0;
};

Interleaved Measure(const std::function<int()>& raw, const std::function<int()>& dataset,
                    int expectedRows, int minRounds, int maxRounds) {
  // One of each first: the file's pages in the cache, the statements prepared.
  if (raw() != expectedRows || dataset() != expectedRows) {
    std::fprintf(stderr, "wrong row count\n");
    std::exit(1);
  }
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  sched_getaffinity(0, sizeof allowed, &allowed);
  std::vector<int> processors;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &allowed)) processors.push_back(cpu);
  const size_t turn = std::max<size_t>(1, processors.size());
  std::vector<double> quotients, raws, datasets;
  auto time = [](const std::function<int()>& loop) {
    double start = ThreadSeconds();
    loop();
    return ThreadSeconds() - start;
  };
  for (int round = 0; round < maxRounds; ++round) {
    if (!processors.empty()) {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(processors[round % processors.size()], &one);
      sched_setaffinity(0, sizeof one, &one);
    }
    double r, d;
    if (round % 2 == 0) {
      r = time(raw);
      d = time(dataset);
    } else {
      d = time(dataset);
      r = time(raw);
    }
    quotients.push_back(d / r);
    raws.push_back(r);
    datasets.push_back(d);
    const size_t n = quotients.size();
    if (static_cast<int>(n) >= minRounds && n % (2 * turn) == 0) {
      const double a = Ratio(quotients, 0, n / 2, turn), b = Ratio(quotients, n / 2, n, turn);
      if (std::fabs(a - b) <= 0.02 * std::min(a, b)) break;
    }
  }
  sched_setaffinity(0, sizeof allowed, &allowed);
  Interleaved m;
  m.rounds = quotients.size();
  m.ratio = Ratio(quotients, 0, quotients.size() - quotients.size() % turn, turn);
  m.rawMs = Median(raws) * 1e3;
  m.datasetMs = Median(datasets) * 1e3;
  std::vector<double> sorted = quotients;
  std::sort(sorted.begin(), sorted.end());
  m.low = sorted[sorted.size() / 4];
  m.high = sorted[(sorted.size() * 3) / 4];
  return m;
}

class NoCatalog : public oracle::Catalog {
 public:
  bool IsFunction(std::string_view name, TFieldType* type) const override {
    if (name != "VORTA.PKG_VORTA.GET_EMPRESA") return false;
    if (type) *type = ftFloat;
    return true;
  }
  TFieldType ColumnType(std::string_view, std::string_view) const override { return ftUnknown; }
};

void BM_CachedTranslation(benchmark::State& state) {
  NoCatalog catalog;
  oracle::TranslationCache cache(catalog);
  const std::string sql =
      "SELECT R.SEQUENCIAL_ROMANEIO, R.DATA_ROMANEIO, NVL(R.PESO_LIQUIDO, 0) PESO, E.NOME "
      "FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.ENTIDADE E "
      "WHERE R.ID_ENTIDADE = E.ID_ENTIDADE(+) AND R.CODIGO_EMPRESA = "
      "VORTA.PKG_VORTA.GET_EMPRESA AND R.DATA_ROMANEIO >= TRUNC(SYSDATE) - :DIAS "
      "ORDER BY R.SEQUENCIAL_ROMANEIO";
  cache.Get(sql);
  for (auto _ : state) benchmark::DoNotOptimize(&cache.Get(sql));
}

BENCHMARK(BM_CachedTranslation)->Unit(benchmark::kNanosecond);

// --name=N among the arguments: N, removed from them; else `otherwise`.
int TakeFlag(int& argc, char** argv, const char* name, int otherwise) {
  const size_t len = std::strlen(name);
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], name, len) == 0 && argv[i][len] == '=') {
      int value = std::atoi(argv[i] + len + 1);
      for (int k = i; k + 1 < argc; ++k) argv[k] = argv[k + 1];
      --argc;
      return value;
    }
  return otherwise;
}

void Print(const char* what, const Interleaved& m, const char* goal) {
  std::printf(
      "%s ratio: %.3f (quartiles %.3f-%.3f over %zu rounds; raw %.2f ms, dataset %.2f ms)%s\n",
      what, m.ratio, m.low, m.high, m.rounds, m.rawMs, m.datasetMs, goal);
}

}  // namespace
}  // namespace vorta

int main(int argc, char** argv) {
  using namespace vorta;
  const int minRounds = TakeFlag(argc, argv, "--min_rounds", 20);
  const int maxRounds = TakeFlag(argc, argv, "--max_rounds", 400);
  // --totals=0 or --rows=0 leaves a measure out (a run under a profiler).
  const bool totals = TakeFlag(argc, argv, "--totals", 1) != 0;
  const bool rows = TakeFlag(argc, argv, "--rows", 1) != 0;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto cached = reporter.nanos.find("BM_CachedTranslation");
  if (cached != reporter.nanos.end())
    std::printf("cached translation: %.0f ns (goal: under 2000 ns)\n", cached->second);
  if (totals)
    Print("totals/raw",
          Measure([] { return RawRows(kRawTotals); }, [] { return DatasetRows(kTotals); }, kGroups,
                  minRounds, maxRounds),
          "");
  if (rows)
    Print("dataset/raw",
          Measure([] { return RawRows(kRawSelect); }, [] { return DatasetRows(kSelect); }, kRows,
                  minRounds, maxRounds),
          " (goal: 1.50 or less)");
  benchmark::Shutdown();
  return 0;
}
