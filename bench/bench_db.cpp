// Reading rows through the dataset layer against the same loop on the raw
// engine, and the adapter's cached translation of a typical statement.
// Goals: the dataset within 1.5x of the raw engine; a cached translation
// under 2 microseconds. The last line prints the measured ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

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
      binds["CODIGO"] = Variant("COD-" + std::to_string(i % 5000));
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
// the dataset gives (numbers as doubles, texts as strings).
void BM_RawEngine(benchmark::State& state) {
  sqlite3* db = Db().connection->Native();
  const char* sql =
      "SELECT ID, VALOR, QUANTIDADE, NOME, CODIGO, DATA_EMISSAO FROM \"vorta.bench_item\"";
  for (auto _ : state) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    double sum = 0;
    size_t text = 0;
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      sum += sqlite3_column_double(stmt, 0) + sqlite3_column_double(stmt, 1) +
             sqlite3_column_double(stmt, 2) + sqlite3_column_double(stmt, 5);
      std::string nome(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
      std::string codigo(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 4)));
      text += nome.size() + codigo.size();
      ++rows;
    }
    sqlite3_finalize(stmt);
    if (rows != kRows) state.SkipWithError("wrong row count");
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}

// The dataset: open a query, walk it with Next, read the fields.
void BM_Dataset(benchmark::State& state) {
  TDatabase* database = Db().database.get();
  for (auto _ : state) {
    TQuery query;
    query.SetDatabase(database);
    query.SQL.Add(kSelect);
    query.Open();
    TField* id = query.FieldByName("ID");
    TField* valor = query.FieldByName("VALOR");
    TField* quantidade = query.FieldByName("QUANTIDADE");
    TField* nome = query.FieldByName("NOME");
    TField* codigo = query.FieldByName("CODIGO");
    TField* data = query.FieldByName("DATA_EMISSAO");
    double sum = 0;
    size_t text = 0;
    int rows = 0;
    for (query.First(); !query.Eof(); query.Next()) {
      sum += id->AsFloat() + valor->AsFloat() + quantidade->AsFloat() + data->AsDateTime();
      text += nome->AsString().size() + codigo->AsString().size();
      ++rows;
    }
    if (rows != kRows) state.SkipWithError("wrong row count");
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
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

BENCHMARK(BM_RawEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dataset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CachedTranslation)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace vorta

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  vorta::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto raw = reporter.nanos.find("BM_RawEngine");
  auto dataset = reporter.nanos.find("BM_Dataset");
  if (raw != reporter.nanos.end() && dataset != reporter.nanos.end())
    std::printf("dataset/raw ratio: %.2f (goal: 1.50 or less)\n", dataset->second / raw->second);
  auto cached = reporter.nanos.find("BM_CachedTranslation");
  if (cached != reporter.nanos.end())
    std::printf("cached translation: %.0f ns (goal: under 2000 ns)\n", cached->second);
  benchmark::Shutdown();
  return 0;
}
