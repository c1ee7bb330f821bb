// The hub screens on a plant's years of history against the same screens on
// the demo, and each screen's search against the statements it runs, run raw
// on the engine. Goals: a screen on the plant within 2x of the demo; a
// search within 1.3x of its raw statements. The ratios are printed last.
//
//   build/tools/vorta-sql --demo /tmp/plant.db --scale 10 </dev/null
//   build/bench/bench_plant --plant /tmp/plant.db
//
// The benchmark works on copies in a folder of its own: the plant file is
// copied there and the demo built there on the plant's day, so that "today"
// shows the same romaneios in both and the history is all that differs.
// Invoicing a romaneio and closing one change their copy, so they run once.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "database/demo/Demo.h"
#include "database/packages/AllPackages.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "invoicing/U_Nota_Faturada.h"
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_LiberacaoPreco.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Packages.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedInteraction.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

struct Arquivos {
  fs::path pasta;
  std::string planta, demo;
  double dia = 0;  // the day the demo's romaneios are on, in both files
};

Arquivos& Copias() {
  static Arquivos a;
  return a;
}

// The demo's day in a plant file: the day of its last romaneio.
double DiaDaPlanta(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  double dia = 0;
  if (sqlite3_prepare_v2(db, "SELECT MAX(DATA) FROM \"VORTA_VEN.ROMANEIO\"", -1, &stmt, nullptr) ==
          SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    dia = std::floor(sqlite3_column_double(stmt, 0));
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return dia;
}

void PreparaCopias(const std::string& planta) {
  Arquivos& a = Copias();
  std::string tmpl = (fs::temp_directory_path() / "vorta-bench-plant-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
  a.pasta = tmpl;
  a.planta = (a.pasta / "planta.db").string();
  a.demo = (a.pasta / "demo.db").string();
  a.dia = DiaDaPlanta(planta);
  fs::copy_file(planta, a.planta);
  double dia = a.dia;
  BuildDemoDatabase(a.demo, [dia] { return dia + 0.5; });
  // The demo's clerk sees every order of the company (the sales list).
  for (const std::string& path : {a.planta, a.demo}) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "UPDATE \"VORTA_RH.FUNCIONARIO\" SET VISUALIZAR_PEDIDOS = 1 WHERE USERNAME = "
                 "'DEMO'",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
}

PackageRegistry& Pacotes() {
  static PackageRegistry registry;
  static bool registered = (RegisterAllPackages(registry), true);
  (void)registered;
  return registry;
}

// The library as the host leaves it on one file, with the demo's clerk at
// the screen at 10 o'clock of the demo's day. One at a time: the screens
// live in the process's globals.
class Ambiente {
 public:
  explicit Ambiente(const std::string& path) : clock_(Copias().dia + 10.0 / 24) {
    SetClock(&clock_);
    ConnectionOptions options;
    options.User = kDemoUser;
    options.Packages = &Pacotes();
    double agora = Copias().dia + 10.0 / 24;
    options.Sysdate = [agora] { return agora; };
    connection_ = std::make_unique<Connection>(path, options);
    BindValues empresa{{"EMPRESA", Variant(kDemoEmpresa)}};
    connection_->Run("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:EMPRESA); END;", empresa);
    path_ = path;
    Prepara();
  }
  ~Ambiente() {
    Limpa();
    connection_.reset();
    SetClock(nullptr);
  }
  // The data module attached to the file, as DBSync leaves it.
  void Prepara() {
    DataModule_Library = make<TDataModule_Library>(&Application(), "DataModule_Library");
    F_Erro = make<TF_Erro>(&Application(), "F_Erro");
    TDatabase& database = *DataModule_Library->Database1;
    database.Close();
    database.Params.SetValue("SERVER NAME", path_);
    database.Params.SetValue("USER NAME", kDemoUser);
    database.SetHandle(connection_.get());
  }
  // Every screen and the data module freed.
  void Limpa() {
    Application().ProcessMessages();
    Application().DestroyComponents();
    DataModule_Library = nullptr;
    F_Erro = nullptr;
    F_Faturamento = nullptr;
  }
  Connection& connection() { return *connection_; }
  ScriptedInteraction ui;

 private:
  ManualClock clock_;
  std::string path_;
  std::unique_ptr<Connection> connection_;
};

// Whether engine SQL only opens or ends a transaction (the raw run has none).
bool Transacao(const char* sql) {
  std::string w;
  for (const char* c = sql; *c && (std::isalpha(static_cast<unsigned char>(*c)) || w.empty()); ++c)
    if (std::isalpha(static_cast<unsigned char>(*c)))
      w += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  return w == "BEGIN" || w == "COMMIT" || w == "ROLLBACK" || w == "SAVEPOINT" || w == "RELEASE" ||
         w == "END";
}

// The statements a screen's search runs, reads and writes, with their bound
// values written in.
class Gravador {
 public:
  explicit Gravador(Connection& c) : db_(c.Native()) {
    sqlite3_trace_v2(
        db_, SQLITE_TRACE_STMT,
        [](unsigned, void* self, void* stmt, void*) {
          auto* g = static_cast<Gravador*>(self);
          char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(stmt));
          if (sql && !Transacao(sql)) g->sql.push_back(sql);
          sqlite3_free(sql);
          return 0;
        },
        this);
  }
  ~Gravador() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
  std::vector<std::string> sql;

 private:
  sqlite3* db_;
};

// Engine statements as a bare engine client runs them: prepared once, then
// stepped through every row, every column read into values.
class Bruto {
 public:
  Bruto(sqlite3* db, const std::vector<std::string>& statements) {
    for (const std::string& sql : statements) {
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK)
        stmts_.push_back(stmt);
    }
  }
  ~Bruto() {
    for (sqlite3_stmt* stmt : stmts_) sqlite3_finalize(stmt);
  }
  void Roda() {
    for (sqlite3_stmt* stmt : stmts_) {
      double soma = 0;
      size_t texto = 0;
      while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
            case SQLITE_FLOAT:
              soma += sqlite3_column_double(stmt, c);
              break;
            case SQLITE_TEXT:
              texto +=
                  std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))).size();
              break;
            default:
              break;
          }
      sqlite3_reset(stmt);
      benchmark::DoNotOptimize(soma);
      benchmark::DoNotOptimize(texto);
    }
  }

 private:
  std::vector<sqlite3_stmt*> stmts_;
};

// A hub screen: how it opens and searches, and how it searches again once open.
struct Tela {
  const char* nome;
  std::function<void(Ambiente&)> abre;   // creates, shows and searches
  std::function<void(Ambiente&)> busca;  // searches again on the open screen
  std::function<int()> linhas;           // the rows it lists
  // Before searching again on the plant: a search that finds a day's rows
  // where the first one finds none (today's, at the demo's hour).
  std::function<void(Ambiente&)> prepara = [](Ambiente&) {};
};

std::string Data(double dia) { return FormatDateTime("dd/mm/yyyy", TDateTime(dia)); }

// The historical romaneio with the most notes.
double RomaneioComMaisNotas(Ambiente& amb) {
  return amb.connection()
      .Run(
          "SELECT SEQUENCIAL_ROMANEIO FROM VORTA_MAT.NOTA_SAIDA GROUP BY SEQUENCIAL_ROMANEIO "
          "ORDER BY COUNT(*) DESC, SEQUENCIAL_ROMANEIO")
      .Rows.at(0)
      .at(0)
      .AsFloat();
}
double gRomaneioNotas = 6;

TF_Faturamento* AbreFaturamento() {
  F_Faturamento = make<TF_Faturamento>(&Application(), "F_Faturamento");
  Application().Dispatch([] { F_Faturamento->Show(); });
  return F_Faturamento;
}

// The orders a shipment is built from: the company's of the day, the sales
// list's first period.
class ListaDoDia : public TListaPedidosRomaneio {
 public:
  Variant CodigoEmpresa() override { return Variant(kDemoEmpresa); }
  TDateTime Data() override { return TDateTime(Copias().dia); }
  TDateTime DataFinal() override { return TDateTime(Copias().dia); }
  std::string EqpVenda() override { return "0"; }
  std::string RegVenda() override { return "0"; }
  std::string vFiltro_digitacao_pedido() override { return "E"; }
  int utiliza_ordem_carregamento() override { return 0; }
};
ListaDoDia gLista;

const std::vector<Tela>& Telas() {
  static const std::vector<Tela> telas = {
      {"Faturamento (lista e painel)",
       [](Ambiente&) { AbreFaturamento()->b_executaClick(nullptr); },
       [](Ambiente&) { F_Faturamento->b_executaClick(nullptr); },
       [] { return F_Faturamento->Q_Romaneio->RecordCount(); }},
      {"Aba MDF-e",
       [](Ambiente&) {
         TF_Faturamento* f = AbreFaturamento();
         f->pgcPrincipal->userSelect(f->tbsMDFe);
       },
       [](Ambiente&) {
         F_Faturamento->pgcPrincipal->userSelect(F_Faturamento->tbsFaturamento);
         F_Faturamento->pgcPrincipal->userSelect(F_Faturamento->tbsMDFe);
       },
       [] { return F_Faturamento->Q_MDFe->RecordCount(); }},
      {"Notas faturadas",
       [](Ambiente&) {
         TF_Faturamento* f = AbreFaturamento();
         for (TCheckBox* c : {f->cbAptosFaturar, f->cbFaturados, f->cbAutorizados})
           if (!c->Checked()) c->userClick();
         f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(6));
         F_Nota_Faturada->Show();
       },
       [](Ambiente&) { F_Nota_Faturada->Ativa_Query(gRomaneioNotas); },
       [] { return F_Nota_Faturada->Q_Nota_Fiscal->RecordCount(); },
       [](Ambiente& amb) { gRomaneioNotas = RomaneioComMaisNotas(amb); }},
      {"Conhecimentos de frete",
       [](Ambiente&) {
         F_Fretes_CTRC = make<TF_Fretes_CTRC>(&Application(), "F_Fretes_CTRC");
         Application().Dispatch([] { F_Fretes_CTRC->Show(); });
       },
       [](Ambiente&) {
         F_Fretes_CTRC->cbPendentes->userClick();
         F_Fretes_CTRC->cbPendentes->userClick();
       },
       [] { return F_Fretes_CTRC->Q_Fretes->RecordCount(); },
       [](Ambiente&) {
         F_Fretes_CTRC->cbImpressos->userClick();
         F_Fretes_CTRC->RuzaviDateTimeEdit1->typeAndLeave(Data(Copias().dia - 1));
         F_Fretes_CTRC->RuzaviDateTimeEdit2->typeAndLeave(Data(Copias().dia - 1));
       }},
      {"Pedidos de venda",
       [](Ambiente&) {
         auto* f = make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido");
         F_DigitacaoPedido = f;
         f->Show();
         f->B_Localiza->userClick();
       },
       [](Ambiente&) { F_DigitacaoPedido->B_Localiza->userClick(); },
       [] { return F_DigitacaoPedido->MainTable->RecordCount(); },
       [](Ambiente&) { F_DigitacaoPedido->ComboPeriodo->userSelect(1); }},
      {"Liberações de preço",
       [](Ambiente&) {
         F_LiberacaoPreco = make<TF_LiberacaoPreco>(&Application(), "F_LiberacaoPreco");
         F_LiberacaoPreco->Show();
       },
       [](Ambiente&) { F_LiberacaoPreco->B_LocalizaClick(F_LiberacaoPreco); },
       [] { return F_LiberacaoPreco->MainTable->RecordCount(); }},
      {"Pedidos para o romaneio",
       [](Ambiente&) {
         auto* tela = make<TF_AdicionaPedidoRomaneio>(&Application(), "F_AdicionaPedidoRomaneio");
         F_AdicionaPedidoRomaneio = tela;
         tela->Lista = &gLista;
         tela->vFiltro_digitacao_pedido = "E";
         tela->Show();
       },
       [](Ambiente&) {
         F_AdicionaPedidoRomaneio->Q_Pedidos->Close();
         F_AdicionaPedidoRomaneio->Q_Pedidos->Open();
       },
       [] { return F_AdicionaPedidoRomaneio->Q_Pedidos->RecordCount(); }},
  };
  return telas;
}

// Opened and searched, the screen freed after each time (not timed).
void BM_Abre(benchmark::State& state, const Tela* tela, bool planta) {
  Ambiente amb(planta ? Copias().planta : Copias().demo);
  for (auto _ : state) {
    tela->abre(amb);
    state.PauseTiming();
    state.counters["linhas"] = tela->linhas();
    amb.Limpa();
    amb.Prepara();
    state.ResumeTiming();
  }
}

// Searched again on the open screen, and the same statements run raw.
void BM_Busca(benchmark::State& state, const Tela* tela) {
  Ambiente amb(Copias().planta);
  tela->abre(amb);
  tela->prepara(amb);
  for (auto _ : state) tela->busca(amb);
  state.counters["linhas"] = tela->linhas();
}
void BM_Bruto(benchmark::State& state, const Tela* tela) {
  Ambiente amb(Copias().planta);
  tela->abre(amb);
  tela->prepara(amb);
  std::vector<std::string> sql;
  {
    Gravador g(amb.connection());
    tela->busca(amb);
    sql = g.sql;
  }
  Bruto bruto(amb.connection().Native(), sql);
  for (auto _ : state) bruto.Roda();
}

// What changes a romaneio, once on each copy.
void BM_Fatura(benchmark::State& state, bool planta) {
  Ambiente amb(planta ? Copias().planta : Copias().demo);
  TF_Faturamento* f = AbreFaturamento();
  if (!f->cbAptosFaturar->Checked()) f->cbAptosFaturar->userClick();
  for (auto _ : state) {
    f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(2));
    f->Q_Romaneio->Edit();
    f->Q_Romaneio->FieldByName("SELECAO_EDOC")->SetAsInteger(1);
    f->Q_Romaneio->Post();
    amb.ui.expectDlg(mtInformation, "Confirma a geração do Faturamento ?").reply(mrYes);
    amb.ui.expectDlg(mtInformation, "Processamento Concluído!").reply(mrOk);
    f->b_faturar->userClick();
  }
  if (amb.connection()
          .Run("SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA WHERE "
               "SEQUENCIAL_ROMANEIO = 2")
          .Rows[0][0]
          .AsInteger() == 0)
    state.SkipWithError("romaneio 2 was not invoiced");
}
void BM_Fecha(benchmark::State& state, bool planta) {
  Ambiente amb(planta ? Copias().planta : Copias().demo);
  TF_Faturamento* f = AbreFaturamento();
  for (auto _ : state) {
    f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(7));
    f->Q_Romaneio->Edit();
    f->Q_Romaneio->FieldByName("SELECAO_EDOC")->SetAsInteger(1);
    f->Q_Romaneio->Post();
    amb.ui.onModal<TF_Faturamento_Detalhe_Romaneio>([&](TF_Faturamento_Detalhe_Romaneio& d) {
      d.DBEdit_Lacre->typeAndLeave("L-7");
      amb.ui.expectDlg(mtConfirmation, "Deseja fechar o Romaneio? ").reply(mrYes);
      d.btnEncerrar->userClick();
      d.B_Sair->userClick();
    });
    f->b_fechamento->userClick();
  }
  if (amb.connection()
          .Run("SELECT COUNT(*) FROM VORTA_VEN.ROMANEIO WHERE "
               "SEQUENCIAL_ROMANEIO = 7 AND NUMERO_LACRE = 'L-7'")
          .Rows[0][0]
          .AsInteger() == 0)
    state.SkipWithError("romaneio 7 was not closed");
}

void Registra() {
  for (const Tela& t : Telas()) {
    std::string nome = t.nome;
    benchmark::RegisterBenchmark(("Abre/demo/" + nome).c_str(), BM_Abre, &t, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Abre/planta/" + nome).c_str(), BM_Abre, &t, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Busca/planta/" + nome).c_str(), BM_Busca, &t)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Bruto/planta/" + nome).c_str(), BM_Bruto, &t)
        ->Unit(benchmark::kMillisecond);
  }
  for (bool planta : {false, true}) {
    std::string arquivo = planta ? "planta" : "demo";
    benchmark::RegisterBenchmark(("Abre/" + arquivo + "/Faturar um romaneio").c_str(), BM_Fatura,
                                 planta)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Abre/" + arquivo + "/Fechar um romaneio").c_str(), BM_Fecha,
                                 planta)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
}

void ImprimeRazoes(const RatioReporter& r) {
  auto tempo = [&](const std::string& nome) {
    auto it = r.nanos.find(nome);
    if (it == r.nanos.end()) it = r.nanos.find(nome + "/iterations:1");
    return it == r.nanos.end() ? NAN : it->second / 1e6;
  };
  std::printf("\n%-32s %10s %10s %8s   %10s %10s %8s\n", "tela", "demo ms", "planta ms",
              "planta/demo", "busca ms", "bruto ms", "busca/bruto");
  std::vector<std::string> nomes;
  for (const Tela& t : Telas()) nomes.push_back(t.nome);
  nomes.push_back("Faturar um romaneio");
  nomes.push_back("Fechar um romaneio");
  for (const std::string& n : nomes) {
    double demo = tempo("Abre/demo/" + n), planta = tempo("Abre/planta/" + n);
    double busca = tempo("Busca/planta/" + n), bruto = tempo("Bruto/planta/" + n);
    std::printf("%-32s %10.2f %10.2f %8.2f   %10.2f %10.2f %8.2f\n", n.c_str(), demo, planta,
                planta / demo, busca, bruto, busca / bruto);
  }
  std::printf("goals: planta/demo 2.00 or less; busca/bruto 1.30 or less\n");
}

}  // namespace
}  // namespace vorta

int main(int argc, char** argv) {
  using namespace vorta;
  std::string planta = std::getenv("VORTA_PLANT_DB") ? std::getenv("VORTA_PLANT_DB") : "";
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--plant" && i + 1 < argc)
      planta = argv[++i];
    else if (a.rfind("--plant=", 0) == 0)
      planta = a.substr(8);
    else
      args.push_back(argv[i]);
  }
  if (planta.empty() || !fs::exists(planta)) {
    std::fprintf(stderr,
                 "usage: bench_plant --plant FILE [benchmark options]\n"
                 "  FILE: a plant-scale database (build/tools/vorta-sql --demo FILE --scale 10 "
                 "</dev/null)\n");
    return 2;
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  PreparaCopias(planta);
  Registra();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  ImprimeRazoes(reporter);
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(Copias().pasta, ignored);
  return 0;
}
