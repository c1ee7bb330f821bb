// The hub screens of every area on a plant's years of history: each screen
// opened on the plant against the same screen on the demo, its widest
// ordinary search (a month, every situation) on the plant against the same
// month searched on a file of one year of history, and that search against
// the statements it runs, run raw on the engine. Goals: an opening within 2x
// of the demo's; a search within 1.3x on ten years of what it is on one
// (history must not cost) and within 1.3x of its raw statements. The ratios
// are printed last.
//
//   build/tools/vorta-sql --demo /tmp/plant.db --scale 10 </dev/null
//   build/bench/bench_plant --plant /tmp/plant.db
//
// The benchmark works on copies in a folder of its own: the plant file is
// copied there, the one-year file (--year FILE, else built there) and the
// demo are on the plant's day, so that "today" shows the same romaneios in
// all and the history is all that differs (--demo FILE: a demo built on the
// plant's day, copied instead; a run under a profiler saves the building).
// Invoicing a romaneio and closing one change their copy, so they run once.
// --scale YEARS builds the plant file too (small scales: a quick run that
// the benchmark still works).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "database/StatementCheck.h"
#include "database/demo/Demo.h"
#include "database/packages/AllPackages.h"
#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasDataSet.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "invoicing/U_Nota_Faturada.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_FaturamentoPesquisa.h"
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
#include "standalone/note/U_Nota_Avulsa.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe.h"
#include "standalone/returns/U_DevolucaoMercadoria.h"
#include "tools/plant/Plant.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

struct Arquivos {
  fs::path pasta;
  std::string planta, ano, demo;
  double dia = 0;  // the day the demo's romaneios are on, in every file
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

// The plant file and the one-year file copied (or built) into the
// benchmark's folder, and the demo built there on the plant's day.
void PreparaCopias(const std::string& planta, const std::string& ano, const std::string& demo,
                   double escala) {
  Arquivos& a = Copias();
  std::string tmpl = (fs::temp_directory_path() / "vorta-bench-plant-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
  a.pasta = tmpl;
  a.planta = (a.pasta / "planta.db").string();
  a.ano = (a.pasta / "ano.db").string();
  a.demo = (a.pasta / "demo.db").string();
  PlantOptions opcoes;
  if (planta.empty()) {
    opcoes.Years = escala;
    BuildPlantDatabase(a.planta, opcoes);
  } else {
    fs::copy_file(planta, a.planta);
  }
  a.dia = DiaDaPlanta(a.planta);
  if (ano.empty()) {
    opcoes.Years = std::min(1.0, escala > 0 ? escala / 2 : 1.0);
    opcoes.Today = a.dia;
    BuildPlantDatabase(a.ano, opcoes);
  } else {
    fs::copy_file(ano, a.ano);
    if (DiaDaPlanta(a.ano) != a.dia)
      throw std::runtime_error("the one-year file is not of the plant file's day");
  }
  double dia = a.dia;
  if (demo.empty()) {
    BuildDemoDatabase(a.demo, [dia] { return dia + 0.5; });
  } else {
    fs::copy_file(demo, a.demo);
    if (DiaDaPlanta(a.demo) != a.dia)
      throw std::runtime_error("the demo file is not of the plant file's day");
  }
  // The demo's clerk sees every order of the company (the sales list), and
  // the demo's payables are his, as the plant's history is: the payable list
  // shows only the clerk's own, and would open no title on the demo.
  for (const std::string& path : {a.planta, a.ano, a.demo}) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "UPDATE \"VORTA_RH.FUNCIONARIO\" SET VISUALIZAR_PEDIDOS = 1 WHERE USERNAME = "
                 "'DEMO'",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "UPDATE \"VORTA_FIN.TITULO_PAGAR\" SET USUARIO_CRIACAO = 'DEMO' WHERE "
                 "USUARIO_CRIACAO IS NULL",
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
    F_eDoc = nullptr;
    F_Nota_Entrada_Novo = nullptr;
    F_Nota_Entrada_Detalhe_Novo = nullptr;
    F_FaturamentoEntrada = nullptr;
    F_Titulo_Receber_Novo = nullptr;
    F_Titulo_Pagar = nullptr;
    F_Nota_Avulsa = nullptr;
    F_DevolucaoMercadoria = nullptr;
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

// A value bound to an engine statement, as the engine's trace writes it in.
struct Ligado {
  int tipo = SQLITE_NULL;
  long long inteiro = 0;
  double real = 0;
  std::string texto;  // text or blob bytes
};

// The statement a screen ran: its engine SQL with its binds, its SQL with
// the values written in (for a look at it), and the rows it stepped.
struct Registro {
  std::string sql, escrita;
  std::vector<std::pair<int, Ligado>> binds;  // by parameter number
  size_t linhas = 0;
};

// The bound values of `sql` read back from `escrita`, the engine's
// expansion of it: the expansion copies the text between parameters as it
// stands and writes each parameter as a literal (NULL, an integer, a real
// of 15 digits, 'text' or x'bytes').
std::vector<std::pair<int, Ligado>> LeLigados(const std::string& sql, const std::string& escrita) {
  std::vector<std::pair<int, Ligado>> binds;
  size_t i = 0, j = 0;
  auto copia = [&](size_t n) {
    i += n;
    j += n;
  };
  while (i < sql.size() && j < escrita.size()) {
    char c = sql[i];
    if (c == '\'' || c == '"' || c == '`') {
      size_t fim = sql.find(c, i + 1);
      while (fim != std::string::npos && fim + 1 < sql.size() && sql[fim + 1] == c)
        fim = sql.find(c, fim + 2);
      copia(fim == std::string::npos ? sql.size() - i : fim + 1 - i);
    } else if (sql.compare(i, 2, "--") == 0) {
      size_t fim = sql.find('\n', i);
      copia(fim == std::string::npos ? sql.size() - i : fim - i);
    } else if (sql.compare(i, 2, "/*") == 0) {
      size_t fim = sql.find("*/", i + 2);
      copia(fim == std::string::npos ? sql.size() - i : fim + 2 - i);
    } else if (c == '?' && i + 1 < sql.size() &&
               std::isdigit(static_cast<unsigned char>(sql[i + 1]))) {
      size_t k = i + 1;
      int numero = 0;
      while (k < sql.size() && std::isdigit(static_cast<unsigned char>(sql[k])))
        numero = numero * 10 + (sql[k++] - '0');
      i = k;
      Ligado v;
      if (escrita.compare(j, 4, "NULL") == 0) {
        j += 4;
      } else if (escrita[j] == '\'') {
        v.tipo = SQLITE_TEXT;
        for (++j; j < escrita.size(); ++j) {
          if (escrita[j] == '\'') {
            if (j + 1 < escrita.size() && escrita[j + 1] == '\'') {
              ++j;
            } else {
              ++j;
              break;
            }
          }
          v.texto += escrita[j];
        }
      } else if (escrita.compare(j, 2, "x'") == 0) {
        v.tipo = SQLITE_BLOB;
        for (j += 2; j + 1 < escrita.size() && escrita[j] != '\''; j += 2)
          v.texto += static_cast<char>(std::stoi(escrita.substr(j, 2), nullptr, 16));
        ++j;
      } else {
        size_t fim = j;
        while (fim < escrita.size() && std::strchr("+-0123456789.eE", escrita[fim])) ++fim;
        std::string numeral = escrita.substr(j, fim - j);
        j = fim;
        if (numeral.find_first_of(".eE") == std::string::npos) {
          v.tipo = SQLITE_INTEGER;
          v.inteiro = std::strtoll(numeral.c_str(), nullptr, 10);
        } else {
          v.tipo = SQLITE_FLOAT;
          v.real = std::strtod(numeral.c_str(), nullptr);
        }
      }
      binds.emplace_back(numero, std::move(v));
    } else {
      copia(1);
    }
  }
  return binds;
}

// The statements a screen's search runs, reads and writes, each with its
// binds and the rows it stepped. Those a statement runs inside another (a
// function of the outer one reading) run again when the outer one does, and
// a trigger's run is its statement's: neither is kept apart.
class Gravador {
 public:
  // Queries that read on a connection of their own are traced there.
  explicit Gravador(Connection& c) : connection_(c) {
    connection_.TraceStatements(
        [](unsigned tipo, void* self, void* stmt, void* x) {
          auto* g = static_cast<Gravador*>(self);
          auto* s = static_cast<sqlite3_stmt*>(stmt);
          if (tipo == SQLITE_TRACE_ROW) {
            auto it = g->abertas_.find(s);
            if (it != g->abertas_.end()) ++g->registros[it->second].linhas;
            return 0;
          }
          const char* texto = static_cast<const char*>(x);
          if (texto && std::strncmp(texto, "--", 2) == 0) return 0;  // a trigger
          g->abertas_.erase(s);
          char* escrita = sqlite3_expanded_sql(s);
          const char* sql = sqlite3_sql(s);
          if (escrita && sql && std::strncmp(escrita, "-- ", 3) != 0 && !Transacao(sql)) {
            Registro r;
            r.sql = sql;
            r.escrita = escrita;
            r.binds = LeLigados(r.sql, r.escrita);
            g->abertas_[s] = g->registros.size();
            g->registros.push_back(std::move(r));
          }
          sqlite3_free(escrita);
          return 0;
        },
        this, true);
  }
  ~Gravador() { connection_.TraceStatements(nullptr, nullptr); }
  std::vector<Registro> registros;

 private:
  Connection& connection_;
  std::map<sqlite3_stmt*, size_t> abertas_;  // the run each statement is on
};

// The statements as a bare engine client runs them: each prepared once (as
// the connection keeps its statements), then each time bound with the
// screen's values and stepped through the rows the screen read (and the
// step after, that finds the end), every column read into values.
class Bruto {
 public:
  Bruto(sqlite3* db, const std::vector<Registro>& registros) {
    for (const Registro& r : registros) {
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v2(db, r.sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && stmt)
        stmts_.push_back({stmt, &r});
    }
  }
  ~Bruto() {
    for (auto& [stmt, r] : stmts_) sqlite3_finalize(stmt);
  }
  void Roda() {
    for (auto& [stmt, r] : stmts_) {
      for (const auto& [numero, v] : r->binds) switch (v.tipo) {
          case SQLITE_INTEGER:
            sqlite3_bind_int64(stmt, numero, v.inteiro);
            break;
          case SQLITE_FLOAT:
            sqlite3_bind_double(stmt, numero, v.real);
            break;
          case SQLITE_TEXT:
            sqlite3_bind_text(stmt, numero, v.texto.data(), static_cast<int>(v.texto.size()),
                              SQLITE_TRANSIENT);
            break;
          case SQLITE_BLOB:
            sqlite3_bind_blob(stmt, numero, v.texto.data(), static_cast<int>(v.texto.size()),
                              SQLITE_TRANSIENT);
            break;
          default:
            sqlite3_bind_null(stmt, numero);
        }
      double soma = 0;
      size_t texto = 0;
      for (size_t linha = 0; linha <= r->linhas && sqlite3_step(stmt) == SQLITE_ROW; ++linha)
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
  std::vector<std::pair<sqlite3_stmt*, const Registro*>> stmts_;
};

// A hub screen: how it opens, and its widest ordinary search once open.
struct Tela {
  const char* nome;
  std::function<void(Ambiente&)> abre;   // creates, shows and searches as it opens
  std::function<void(Ambiente&)> busca;  // searches again on the open screen
  std::function<int()> linhas;           // the rows it lists
  // Before the search: its criteria (a month of history, every situation).
  std::function<void(Ambiente&)> prepara = [](Ambiente&) {};
};

std::string Data(double dia) { return FormatDateTime("dd/mm/yyyy", TDateTime(dia)); }

double Numero(Ambiente& amb, const std::string& sql, BindValues binds = {}) {
  StatementResult r = amb.connection().Run(sql, binds);
  return r.Rows.empty() || r.Rows[0].empty() ? 0 : r.Rows[0][0].AsFloat();
}

// The month searched: the last full month before the plant's day.
double InicioDoMes() {
  DateParts d = DecodeDateTime(TDateTime(Copias().dia));
  int mes = d.Month == 1 ? 12 : d.Month - 1, ano = d.Month == 1 ? d.Year - 1 : d.Year;
  return EncodeDate(ano, mes, 1).Value;
}
double FimDoMes() {
  DateParts d = DecodeDateTime(TDateTime(Copias().dia));
  return EncodeDate(d.Year, d.Month, 1).Value - 1;
}

// The historical romaneio with the most notes.
double RomaneioComMaisNotas(Ambiente& amb) {
  return Numero(amb,
                "SELECT SEQUENCIAL_ROMANEIO FROM VORTA_MAT.NOTA_SAIDA GROUP BY "
                "SEQUENCIAL_ROMANEIO ORDER BY COUNT(*) DESC, SEQUENCIAL_ROMANEIO");
}
double gRomaneioNotas = 6;

TF_Faturamento* AbreFaturamento() {
  F_Faturamento = make<TF_Faturamento>(&Application(), "F_Faturamento");
  Application().Dispatch([] { F_Faturamento->Show(); });
  return F_Faturamento;
}

void Marca(TCheckBox* c) {
  if (!c->Checked()) c->userClick();
}

// The orders a shipment is built from: the company's of a day, the sales
// list's first period; the day before the plant's, whose approved orders
// still wait for a romaneio.
class ListaDoDia : public TListaPedidosRomaneio {
 public:
  Variant CodigoEmpresa() override { return Variant(kDemoEmpresa); }
  TDateTime Data() override { return TDateTime(Copias().dia - 1); }
  TDateTime DataFinal() override { return TDateTime(Copias().dia - 1); }
  std::string EqpVenda() override { return "0"; }
  std::string RegVenda() override { return "0"; }
  std::string vFiltro_digitacao_pedido() override { return "E"; }
  int utiliza_ordem_carregamento() override { return 0; }
};
ListaDoDia gLista;

// ---- incoming notes

TF_Nota_Entrada_Novo* AbreEntradas() {
  F_Nota_Entrada_Novo = make<TF_Nota_Entrada_Novo>(&Application(), "F_Nota_Entrada_Novo");
  F_Nota_Entrada_Novo->Show();
  return F_Nota_Entrada_Novo;
}

// The month's incoming notes in every situation.
void MesDeEntradas(Ambiente&) {
  TF_Nota_Entrada_Novo* f = F_Nota_Entrada_Novo;
  f->DataInicialEd->SetText(Data(InicioDoMes()));
  f->DataFinalEd->SetText(Data(FimDoMes()));
  for (TCheckBox* c : {f->CkbAbertas, f->CkbAdvertencia, f->CkbDivergentes, f->CkbCanceladas,
                       f->CkbDenegadas, f->CkbFechadas, f->ChkAgAnalise, f->ChkAnalisado})
    c->SetChecked(true);
}

// The note opened on the detail, with its items, taxes and titles; left
// as it was.
double gNotaEntrada = 501;
void AbreNotaEntrada(Ambiente& amb) {
  TF_Nota_Entrada_Novo* f = F_Nota_Entrada_Novo;
  if (!f->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(gNotaEntrada))) return;
  amb.ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&amb](TF_Nota_Entrada_Detalhe_Novo& d) {
    if (d.Nota()->UpdatesPending() || RegistroAlterado(d.Nota()))
      amb.ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    d.B_Sair->userClick();
  });
  f->B_Altera->userClick();
}

// ---- the e-Doc console

// The person at the console looks and leaves.
void FechaConsole(Ambiente& amb) {
  amb.ui.onModal<TF_eDoc>([](TF_eDoc& f) {
    if (f.Modal() && f.ModalResult() == mrNone) f.Close();
  });
}

TF_eDoc* NovoConsole(Ambiente& amb) {
  if (F_eDoc) F_eDoc->Free();
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  FechaConsole(amb);
  return F_eDoc;
}

void ConsoleRomaneio(Ambiente& amb, double romaneio) {
  TF_eDoc* f = NovoConsole(amb);
  LimpaClausulaIn(14);
  InsereClausulaIn(14, Variant(romaneio));
  f->gerenciarRomaneio();
}

double gNfeEntrada = 0;  // the NF-e of an incoming note of the month
void ConsoleNFe(Ambiente& amb, double id) {
  TF_eDoc* f = NovoConsole(amb);
  TNFe nota;
  f->gerenciarNFe(static_cast<int>(id), nota);
}

double gOrdemConsole = 0;

TCTeTransmissao& PaginaCTe() {
  return static_cast<TCTeTransmissao&>(F_eDoc->operacoes(TTipoDocumentoEdoc::CTe));
}

// ---- cattle purchase orders

TF_OrdemCompra* AbreOrdens() {
  auto* f = make<TF_OrdemCompra>(&Application(), "F_OrdemCompra");
  F_OrdemCompra = f;
  f->Show();
  return f;
}

double gOrdemGado = 0;  // an order of the month with its batch, weighings and prices
void AbreOrdemGado(Ambiente& amb) {
  TF_OrdemCompra* f = F_OrdemCompra;
  if (!f->MainTable->Locate("Número Ordem Compra", Variant(gOrdemGado))) return;
  amb.ui.onModal<TF_OrdemCompraDetalhe>([&amb](TF_OrdemCompraDetalhe& d) {
    // What the detail fills in as it opens counts as a change to leave.
    if (d.MainTable->UpdatesPending() || RegistroAlterado(d.MainTable))
      amb.ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    // Batch prices whose net weight is not what their discounts and yield
    // give are left as they are.
    if (Numero(amb,
               "SELECT COUNT(*) FROM VORTA_PEC.LOTE_ABATE L, VORTA_PEC.LOTE_ABATE_PRECO P WHERE "
               "L.ID_ORDEM_COMPRA_GADO = :O AND P.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND "
               "ROUND(P.PESO_LIQUIDO, 3) <> ROUND((P.PESO - NVL(P.DESCONTO_PESO, 0) - P.PESO * "
               "NVL(P.DESCONTO, 0) / 100) * NVL(P.PERCENTUAL_APROVEITAMENTO, 100) / 100, 3)",
               {{"O", Variant(gOrdemGado)}}) > 0)
      amb.ui
          .expectDlg(mtConfirmation,
                     "Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. "
                     "Deseja Atualizar?")
          .reply(mrNo);
    d.B_Sair->userClick();
  });
  f->B_Altera->userClick();
}

// ---- cattle settlements

TF_FaturamentoEntrada* AbreAcertos() {
  F_FaturamentoEntrada = make<TF_FaturamentoEntrada>(&Application(), "F_FaturamentoEntrada");
  F_FaturamentoEntrada->Show();
  return F_FaturamentoEntrada;
}

// The orders slaughtered in the month, in every situation the search lets
// the clerk choose.
void MesDeAcertos(Ambiente&) {
  TF_FaturamentoPesquisa* p = F_FaturamentoEntrada->F_FaturamentoPesquisa;
  Marca(p->CheckBox7);
  p->RadioGroup1->SetItemIndex(1);
  p->RuzaviDateTimeEdit1->SetText(Data(InicioDoMes()));
  p->RuzaviDateTimeEdit2->SetText(Data(FimDoMes()));
  for (TCheckBox* c :
       {p->CheckBox1, p->CheckBox2, p->CheckBox3, p->CheckBox4, p->CheckBox5, p->CheckBox6})
    if (c->Enabled()) Marca(c);
}

// The order's settlements opened with their notes; left as they were.
double gOrdemAcerto = 0;
void AbreAcerto(Ambiente& amb) {
  TF_FaturamentoEntrada* f = F_FaturamentoEntrada;
  if (!f->MainTable->Locate("Número Ordem Compra", Variant(gOrdemAcerto))) return;
  amb.ui.onModal<TF_FaturamentoDetalhe>([](TF_FaturamentoDetalhe& d) {
    if (d.Visible()) d.B_Sair->userClick();
  });
  f->B_Altera->userClick();
}

// The order of the day (or of the month) with a settlement and a producer
// note, as the list shows it.
double OrdemComAcerto(Ambiente& amb, double de, double ate) {
  return Numero(amb,
                "SELECT MAX(O.ID_ORDEM_COMPRA_GADO) FROM VORTA_PEC.ORDEM_COMPRA_GADO O WHERE "
                "O.SITUACAO = 'RE' AND O.DATA_ABATE BETWEEN :A AND :B AND EXISTS (SELECT 1 FROM "
                "VORTA_PEC.NOTA_FISCAL_PRODUTOR N WHERE N.ID_ORDEM_COMPRA_GADO = "
                "O.ID_ORDEM_COMPRA_GADO)",
                {{"A", Variant(TDateTime(de))}, {"B", Variant(TDateTime(ate))}});
}

// ---- receivables and payables

TF_Titulo_Receber_Novo* AbreReceber() {
  F_Titulo_Receber_Novo = make<TF_Titulo_Receber_Novo>(&Application(), "F_Titulo_Receber_Novo");
  F_Titulo_Receber_Novo->Show();
  return F_Titulo_Receber_Novo;
}

// The titles issued since the month began, in every state (the list takes
// one bound a field).
void MesDeReceber(Ambiente&) {
  TF_Titulo_Receber_Novo* f = F_Titulo_Receber_Novo;
  for (TCheckBox* c : {f->CheckBox1, f->CheckBox2, f->CheckBox3}) Marca(c);
  f->ComboBox1->userSelect("Data Emissao");
  f->ComboBox2->userSelect(">=");
  f->Word_Search->typeAndLeave(Data(InicioDoMes()));
}

// The detail is left as it was.
template <class Detalhe>
void SaiSemGravar(Ambiente& amb, Detalhe& d, bool alterado) {
  if (alterado)
    amb.ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
  d.B_Sair->userClick();
}
bool Pendente(TQuery* t) {
  return t && t->CachedUpdates && (t->UpdatesPending() || RegistroAlterado(t));
}

// The first title the list shows, opened and left.
void AbreTituloReceber(Ambiente& amb) {
  TF_Titulo_Receber_Novo* f = F_Titulo_Receber_Novo;
  f->Q_Titulo_Receber->First();
  amb.ui.onModal<TF_Titulo_Receber_Novo_Detalhe>(
      [&amb](TF_Titulo_Receber_Novo_Detalhe& d) { SaiSemGravar(amb, d, Pendente(d.MainTable)); });
  f->B_Altera->userClick();
}

TF_Titulo_Pagar* AbrePagar() {
  auto* f = make<TF_Titulo_Pagar>(&Application(), "F_Titulo_Pagar");
  F_Titulo_Pagar = f;
  f->SQL_INICIAL_Filtro = f->Q_TituloPagar->SQL.Text();
  f->Show();
  f->Q_Empresa->Close();
  f->Q_Empresa->Open();
  return f;
}

// The titles due since the month began, in every state.
void MesDePagar(Ambiente&) {
  TF_Titulo_Pagar* f = F_Titulo_Pagar;
  for (TCheckBox* c : {f->CkbAbertos, f->CkbLiquidados, f->CkbVencidos}) Marca(c);
  f->ComboBox1->userSelect("Data_Vencimento");
  f->ComboBox2->userSelect(">=");
  f->Word_Search->typeAndLeave(Data(InicioDoMes()));
}

void AbreTituloPagar(Ambiente& amb) {
  TF_Titulo_Pagar* f = F_Titulo_Pagar;
  f->Q_TituloPagar->First();
  amb.ui.onModal<TF_Titulo_Pagar_Detalhe>(
      [&amb](TF_Titulo_Pagar_Detalhe& d) { SaiSemGravar(amb, d, d.Alterado()); });
  f->B_Altera->userClick();
}

// ---- the branch's stand-alone notes and the returns

TF_Nota_Avulsa* AbreAvulsas() {
  F_Nota_Avulsa = make<TF_Nota_Avulsa>(&Application(), "F_Nota_Avulsa");
  Application().Dispatch([] { F_Nota_Avulsa->Show(); });
  Application().ProcessMessages();
  return F_Nota_Avulsa;
}

// The branch sells stand-alone: its list.
void NaFilial() {
  TF_Nota_Avulsa* f = F_Nota_Avulsa;
  f->combo_empresas->SetKeyValue(Variant(2));
  f->B_Localiza->userClick();
}

// The month's notes in every situation.
void MesDeAvulsas(Ambiente&) {
  TF_Nota_Avulsa* f = F_Nota_Avulsa;
  f->ADTDataInicial->SetText(Data(InicioDoMes()));
  f->ADTDataFinal->SetText(Data(FimDoMes()));
  for (TCheckBox* c : {f->CkbAbertas, f->CkbDivergentes, f->CkbEmEmissao, f->CkbEmitidas,
                       f->CkbCanceladas, f->CkbDenegadas})
    Marca(c);
}

// The month's note with the most items, of those the list lets the clerk
// open: a cancelled or denied one cannot be changed.
double gNotaAvulsa = 0;
void AbreNotaAvulsa(Ambiente& amb) {
  TF_Nota_Avulsa* f = F_Nota_Avulsa;
  if (!f->Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", Variant(gNotaAvulsa))) return;
  amb.ui.onModal<TF_Nota_Avulsa_Detalhe>(
      [&amb](TF_Nota_Avulsa_Detalhe& d) { SaiSemGravar(amb, d, Pendente(d.MainTable)); });
  f->B_Altera->userClick();
}

TF_DevolucaoMercadoria* AbreDevolucoes() {
  F_DevolucaoMercadoria = make<TF_DevolucaoMercadoria>(&Application(), "F_DevolucaoMercadoria");
  Application().Dispatch([] { F_DevolucaoMercadoria->Show(); });
  Application().ProcessMessages();
  return F_DevolucaoMercadoria;
}

// The notes that can be returned, looked up as the clerk does (the lookup
// shows them and is left).
int gNotasDevolviveis = 0;
void PesquisaNotasDevolucao(Ambiente& amb) {
  amb.ui.onModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& d) {
    gNotasDevolviveis = d.Query && d.Query->Active() && !d.Query->IsEmpty() ? 1 : 0;
    d.Close();
  });
  F_DevolucaoMercadoria->b_nota->userClick();
}

// A note of the month returned: its order's items and open titles read.
double gNotaDevolvida = 0;
void NotaDevolvida(double nota) {
  TF_DevolucaoMercadoria* f = F_DevolucaoMercadoria;
  f->EditNota->typeAndLeave("0");
  f->EditNota->typeAndLeave(FormatFloat("0", nota));
}

const std::vector<Tela>& Telas() {
  static const std::vector<Tela> telas = {
      {"Faturamento (lista e painel)",
       [](Ambiente&) { AbreFaturamento()->b_executaClick(nullptr); },
       [](Ambiente&) { F_Faturamento->b_executaClick(nullptr); },
       [] { return F_Faturamento->Q_Romaneio->RecordCount(); },
       [](Ambiente&) {
         TF_Faturamento* f = F_Faturamento;
         for (TCheckBox* c : {f->cbPendentes, f->cbAptosFaturar, f->cbFaturados, f->cbAutorizados})
           Marca(c);
         f->ComboPeriodo->userSelect("Mês Passado");
       }},
      {"Aba MDF-e",
       [](Ambiente&) {
         TF_Faturamento* f = AbreFaturamento();
         f->pgcPrincipal->userSelect(f->tbsMDFe);
       },
       [](Ambiente&) {
         F_Faturamento->pgcPrincipal->userSelect(F_Faturamento->tbsFaturamento);
         F_Faturamento->pgcPrincipal->userSelect(F_Faturamento->tbsMDFe);
       },
       [] { return F_Faturamento->Q_MDFe->RecordCount(); },
       [](Ambiente&) {
         TF_Faturamento* f = F_Faturamento;
         for (TCheckBox* c : {f->cbMDFeAbertos, f->cbMDFeEmitidos, f->cbMDFeDenegados,
                              f->cbMDFeCancelados, f->cbMDFeEncerrados, f->cbSemMDFe})
           Marca(c);
         f->comboPeriodoMDfe->userSelect("Mês Passado");
       }},
      {"Notas faturadas",
       [](Ambiente&) {
         TF_Faturamento* f = AbreFaturamento();
         for (TCheckBox* c : {f->cbAptosFaturar, f->cbFaturados, f->cbAutorizados}) Marca(c);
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
         Marca(F_Fretes_CTRC->cbImpressos);
         Marca(F_Fretes_CTRC->cbPendentes);
         F_Fretes_CTRC->RuzaviDateTimeEdit1->typeAndLeave(Data(InicioDoMes()));
         F_Fretes_CTRC->RuzaviDateTimeEdit2->typeAndLeave(Data(FimDoMes()));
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
       [](Ambiente&) {
         TF_DigitacaoPedido* f = F_DigitacaoPedido;
         for (TCheckBox* c : {f->cbIncompletos, f->cbPendentes, f->cbAprovados, f->cbEmExpedicao,
                              f->cbFaturados, f->cbCancelados, f->cbReprovados, f->cbExpedidos})
           c->SetChecked(true);
         f->ComboPeriodo->userSelect("Mês Passado");
       }},
      {"Liberações de preço",
       [](Ambiente&) {
         F_LiberacaoPreco = make<TF_LiberacaoPreco>(&Application(), "F_LiberacaoPreco");
         F_LiberacaoPreco->Show();
       },
       [](Ambiente&) { F_LiberacaoPreco->B_LocalizaClick(F_LiberacaoPreco); },
       // The rows the list shows: a screenful.
       [] { return F_LiberacaoPreco->MainTable->IsEmpty() ? 0 : 1; }},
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
      {"Notas de entrada", [](Ambiente&) { AbreEntradas(); },
       [](Ambiente&) { F_Nota_Entrada_Novo->btnLocaliza->userClick(); },
       [] { return F_Nota_Entrada_Novo->Q_Nota_Entrada->RecordCount(); }, MesDeEntradas},
      {"Nota de entrada (detalhe)",
       [](Ambiente& amb) {
         AbreEntradas();
         AbreNotaEntrada(amb);
       },
       AbreNotaEntrada, [] { return 1; },
       [](Ambiente& amb) {
         MesDeEntradas(amb);
         F_Nota_Entrada_Novo->btnLocaliza->userClick();
         // The month's note with the most items.
         gNotaEntrada = Numero(
             amb,
             "SELECT N.SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA N, "
             "VORTA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA "
             "AND N.DATA_ENTRADA BETWEEN :A AND :B GROUP BY N.SEQUENCIAL_NOTA_ENTRADA ORDER BY "
             "COUNT(*) DESC, 1",
             {{"A", Variant(TDateTime(InicioDoMes()))}, {"B", Variant(TDateTime(FimDoMes()))}});
       }},
      // The console's pages: opened, and their lists read again on the open
      // console (its key list filled again, as the console's caller does).
      {"Console e-Doc: romaneio", [](Ambiente& amb) { ConsoleRomaneio(amb, 6); },
       [](Ambiente&) {
         LimpaClausulaIn(14);
         InsereClausulaIn(14, Variant(gRomaneioNotas));
         F_eDoc->Q_Romaneio->Close();
         F_eDoc->Q_Romaneio->Open();
       },
       [] { return F_eDoc->Q_Romaneio->RecordCount(); },
       [](Ambiente& amb) {
         gRomaneioNotas = RomaneioComMaisNotas(amb);
         ConsoleRomaneio(amb, gRomaneioNotas);
       }},
      {"Console e-Doc: NF-e de entrada",
       [](Ambiente& amb) {
         ConsoleNFe(amb, Numero(amb,
                                "SELECT MIN(ID_NOTA_FISCAL) FROM VORTA_MAT.NOTA_SAIDA WHERE "
                                "SEQUENCIAL_ROMANEIO = 6"));
       },
       [](Ambiente&) {
         F_eDoc->Q_NFe->Close();
         F_eDoc->Q_NFe->Open();
       },
       [] { return F_eDoc->Q_NFe->RecordCount(); },
       [](Ambiente& amb) {
         gNfeEntrada = Numero(
             amb,
             "SELECT MAX(ID_NOTA_FISCAL) FROM VORTA_MAT.NOTA_ENTRADA WHERE "
             "DATA_ENTRADA BETWEEN :A AND :B",
             {{"A", Variant(TDateTime(InicioDoMes()))}, {"B", Variant(TDateTime(FimDoMes()))}});
         ConsoleNFe(amb, gNfeEntrada);
       }},
      // Opened: the pending CT-e found and the console shown on them;
      // searched: the page's list read again on a console left open (the
      // pending CT-e's keys as the opening filled them).
      {"Console e-Doc: CT-e pendentes",
       [](Ambiente& amb) {
         FechaConsole(amb);
         GerenciaCTePendentes();
       },
       [](Ambiente&) {
         TQuery* q = PaginaCTe().Q_Cte;
         q->Close();
         q->Open();
       },
       // (the console opened is gone once the person leaves it)
       [] { return F_eDoc ? PaginaCTe().Q_Cte->RecordCount() : 1; },
       [](Ambiente& amb) { NovoConsole(amb); }},
      {"Console e-Doc: ordem de compra",
       [](Ambiente& amb) { NovoConsole(amb)->gerenciarOrdemCompra(1); },
       [](Ambiente&) {
         F_eDoc->Q_OrdemCompra->Close();
         F_eDoc->Q_OrdemCompra->Open();
       },
       [] { return F_eDoc->Q_OrdemCompra->RecordCount(); },
       [](Ambiente& amb) {
         gOrdemConsole = Numero(
             amb,
             "SELECT MAX(ID_ORDEM_COMPRA_GADO) FROM VORTA_PEC.ORDEM_COMPRA_GADO "
             "WHERE DATA_ABATE BETWEEN :A AND :B",
             {{"A", Variant(TDateTime(InicioDoMes()))}, {"B", Variant(TDateTime(FimDoMes()))}});
         NovoConsole(amb)->gerenciarOrdemCompra(static_cast<int>(gOrdemConsole));
       }},
      {"Ordens de compra de gado", [](Ambiente&) { AbreOrdens(); },
       [](Ambiente&) { F_OrdemCompra->B_Localiza->userClick(); },
       [] { return F_OrdemCompra->MainTable->RecordCount(); },
       [](Ambiente&) { F_OrdemCompra->cxDatePeriodo->SetText(Data(InicioDoMes() + 14)); }},
      {"Ordem de compra de gado (detalhe)",
       [](Ambiente& amb) {
         AbreOrdens();
         gOrdemGado = Numero(amb,
                             "SELECT MIN(ID_ORDEM_COMPRA_GADO) FROM VORTA_PEC.ORDEM_COMPRA_GADO "
                             "WHERE TIPO_REGISTRO = 'C' AND DATA_ABATE = :D",
                             {{"D", Variant(TDateTime(Copias().dia))}});
         AbreOrdemGado(amb);
       },
       AbreOrdemGado, [] { return 1; },
       [](Ambiente& amb) {
         F_OrdemCompra->cxDatePeriodo->SetText(Data(InicioDoMes() + 14));
         F_OrdemCompra->B_Localiza->userClick();
         // The month's order with the most heads, received, weighed and priced.
         gOrdemGado = Numero(
             amb,
             "SELECT O.ID_ORDEM_COMPRA_GADO FROM VORTA_PEC.ORDEM_COMPRA_GADO O, "
             "VORTA_PEC.LOTE_ABATE L WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO AND "
             "O.TIPO_REGISTRO = 'C' AND O.DATA_ABATE BETWEEN :A AND :B ORDER BY L.QUANTIDADE DESC, "
             "1",
             {{"A", Variant(TDateTime(InicioDoMes() + 1))},
              {"B", Variant(TDateTime(InicioDoMes() + 27))}});
       }},
      {"Acertos de gado", [](Ambiente&) { AbreAcertos(); },
       [](Ambiente&) { F_FaturamentoEntrada->F_FaturamentoPesquisa->SpeedButton1->userClick(); },
       [] { return F_FaturamentoEntrada->MainTable->RecordCount(); }, MesDeAcertos},
      {"Acerto de gado (detalhe)",
       [](Ambiente& amb) {
         AbreAcertos();
         gOrdemAcerto = OrdemComAcerto(amb, Copias().dia, Copias().dia);
         AbreAcerto(amb);
       },
       AbreAcerto, [] { return 1; },
       [](Ambiente& amb) {
         MesDeAcertos(amb);
         F_FaturamentoEntrada->F_FaturamentoPesquisa->SpeedButton1->userClick();
         gOrdemAcerto = OrdemComAcerto(amb, InicioDoMes(), FimDoMes());
       }},
      {"Títulos a receber", [](Ambiente&) { AbreReceber(); },
       [](Ambiente&) { F_Titulo_Receber_Novo->B_Pesquisa->userClick(); },
       [] { return F_Titulo_Receber_Novo->Q_Titulo_Receber->IsEmpty() ? 0 : 1; }, MesDeReceber},
      {"Título a receber (detalhe)",
       [](Ambiente& amb) {
         AbreReceber();
         AbreTituloReceber(amb);
       },
       AbreTituloReceber, [] { return 1; },
       [](Ambiente& amb) {
         MesDeReceber(amb);
         F_Titulo_Receber_Novo->B_Pesquisa->userClick();
       }},
      {"Títulos a pagar", [](Ambiente&) { AbrePagar(); },
       [](Ambiente&) { F_Titulo_Pagar->B_Pesquisa->userClick(); },
       [] { return F_Titulo_Pagar->Q_TituloPagar->IsEmpty() ? 0 : 1; }, MesDePagar},
      {"Título a pagar (detalhe)",
       [](Ambiente& amb) {
         AbrePagar();
         AbreTituloPagar(amb);
       },
       AbreTituloPagar, [] { return 1; },
       [](Ambiente& amb) {
         MesDePagar(amb);
         F_Titulo_Pagar->B_Pesquisa->userClick();
       }},
      {"Notas avulsas",
       [](Ambiente&) {
         AbreAvulsas();
         NaFilial();
       },
       [](Ambiente&) { F_Nota_Avulsa->B_Localiza->userClick(); },
       [] { return F_Nota_Avulsa->Q_Nota_Saida->RecordCount(); }, MesDeAvulsas},
      {"Nota avulsa (detalhe)",
       [](Ambiente& amb) {
         AbreAvulsas();
         NaFilial();
         gNotaAvulsa = Numero(amb,
                              "SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM VORTA_MAT.NOTA_SAIDA WHERE "
                              "ORIGEM = 'M' AND CODIGO_EMPRESA = 2 AND DATA_EMISSAO >= :D AND "
                              "SITUACAO NOT IN ('C', 'R')",
                              {{"D", Variant(TDateTime(Copias().dia - 30))}});
         AbreNotaAvulsa(amb);
       },
       AbreNotaAvulsa, [] { return 1; },
       [](Ambiente& amb) {
         MesDeAvulsas(amb);
         F_Nota_Avulsa->B_Localiza->userClick();
         gNotaAvulsa = Numero(
             amb,
             "SELECT N.SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA N, "
             "VORTA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = "
             "N.SEQUENCIAL_NOTA_SAIDA AND N.ORIGEM = 'M' AND N.CODIGO_EMPRESA = 2 AND "
             "N.SITUACAO NOT IN ('C', 'R') AND N.DATA_EMISSAO BETWEEN :A AND :B GROUP BY "
             "N.SEQUENCIAL_NOTA_SAIDA ORDER BY "
             "COUNT(*) DESC, 1",
             {{"A", Variant(TDateTime(InicioDoMes()))}, {"B", Variant(TDateTime(FimDoMes()))}});
       }},
      // Searched: the lookup of every note that can be returned.
      {"Devoluções (pesquisa de notas)", [](Ambiente&) { AbreDevolucoes(); },
       PesquisaNotasDevolucao, [] { return gNotasDevolviveis; }},
      // Searched: a returned note of the month named, its items and titles read.
      {"Devoluções (nota)",
       [](Ambiente& amb) {
         AbreDevolucoes();
         NotaDevolvida(Numero(amb,
                              "SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM VORTA_MAT.NOTA_SAIDA WHERE "
                              "SEQUENCIAL_ROMANEIO = 6"));
       },
       [](Ambiente&) { NotaDevolvida(gNotaDevolvida); }, [] { return 1; },
       [](Ambiente& amb) {
         gNotaDevolvida = Numero(
             amb,
             "SELECT MAX(D.SEQUENCIAL_NOTA_SAIDA) FROM VORTA_VEN.DEVOLUCAO_PEDIDO D, "
             "VORTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA AND "
             "N.DATA_EMISSAO BETWEEN :A AND :B",
             {{"A", Variant(TDateTime(InicioDoMes() - 60))},
              {"B", Variant(TDateTime(FimDoMes()))}});
       }},
  };
  return telas;
}

// VORTA_BENCH_SQL=FOLDER keeps the statements `work` runs, each with its
// time (run again raw) and plan, values written in, for a look at them.
void GuardaSql(Ambiente& amb, const std::string& nome, const std::vector<Registro>& registros) {
  const char* pasta = std::getenv("VORTA_BENCH_SQL");
  if (!pasta) return;
  std::FILE* out = std::fopen((fs::path(pasta) / (nome + ".sql")).c_str(), "w");
  if (!out) return;
  for (const Registro& r : registros) {
    std::vector<Registro> um{r};
    Bruto bruto(amb.connection().Native(), um);
    auto inicio = std::chrono::steady_clock::now();
    bruto.Roda();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
                    .count();
    std::string plano;
    try {
      plano = QueryPlanText(amb.connection(), r.escrita);
    } catch (const std::exception&) {
      // a statement the plan cannot be asked of (a block's own)
    }
    std::fprintf(out, "-- %.3f ms, %zu rows\n%s;\n%s", ms, r.linhas, r.escrita.c_str(),
                 plano.c_str());
  }
  std::fclose(out);
}

// Opened, the screen freed after each time (not timed).
void BM_Abre(benchmark::State& state, const Tela* tela, const std::string* arquivo) {
  Ambiente amb(*arquivo);
  if (std::getenv("VORTA_BENCH_SQL") && *arquivo == Copias().planta) {
    std::vector<Registro> sql;
    {
      Gravador g(amb.connection());
      tela->abre(amb);
      sql = g.registros;
    }
    GuardaSql(amb, std::string("Abre ") + tela->nome, sql);
    amb.Limpa();
    amb.Prepara();
  }
  for (auto _ : state) {
    tela->abre(amb);
    state.PauseTiming();
    state.counters["linhas"] = tela->linhas();
    amb.Limpa();
    amb.Prepara();
    state.ResumeTiming();
  }
}

// One timed search: a function of its own, for a profiler to tell the
// searches from the screen's opening (valgrind --toggle-collect='*UmaBusca*').
[[gnu::noinline]] void UmaBusca(const Tela& tela, Ambiente& amb) { tela.busca(amb); }

// Searched again on the open screen, with the search's criteria.
void BM_Busca(benchmark::State& state, const Tela* tela, const std::string* arquivo) {
  Ambiente amb(*arquivo);
  tela->abre(amb);
  tela->prepara(amb);
  for (auto _ : state) UmaBusca(*tela, amb);
  state.counters["linhas"] = tela->linhas();
}
// The same search's statements run raw: those of a search run again, as
// the timed ones are (the first one after the screen opens may still
// prepare what the others find ready).
void BM_Bruto(benchmark::State& state, const Tela* tela) {
  Ambiente amb(Copias().planta);
  tela->abre(amb);
  tela->prepara(amb);
  tela->busca(amb);
  std::vector<Registro> sql;
  {
    Gravador g(amb.connection());
    tela->busca(amb);
    sql = g.registros;
  }
  GuardaSql(amb, tela->nome, sql);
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
  if (Numero(amb, "SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 2") == 0)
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
  if (Numero(amb,
             "SELECT COUNT(*) FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 7 AND "
             "NUMERO_LACRE = 'L-7'") == 0)
    state.SkipWithError("romaneio 7 was not closed");
}

// VORTA_BENCH_ITERATIONS=N runs each search and raw run N times, in one
// run of the screen (a profile then holds one opening and N searches).
void Registra() {
  const Arquivos& a = Copias();
  const char* vezes = std::getenv("VORTA_BENCH_ITERATIONS");
  const long iteracoes = vezes ? std::atol(vezes) : 0;
  auto fixa = [iteracoes](benchmark::internal::Benchmark* b) {
    if (iteracoes > 0) b->Iterations(iteracoes);
  };
  for (const Tela& t : Telas()) {
    std::string nome = t.nome;
    benchmark::RegisterBenchmark(("Abre/demo/" + nome).c_str(), BM_Abre, &t, &a.demo)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Abre/planta/" + nome).c_str(), BM_Abre, &t, &a.planta)
        ->Unit(benchmark::kMillisecond);
    fixa(benchmark::RegisterBenchmark(("Busca/planta/" + nome).c_str(), BM_Busca, &t, &a.planta)
             ->Unit(benchmark::kMillisecond));
    fixa(benchmark::RegisterBenchmark(("Busca/ano/" + nome).c_str(), BM_Busca, &t, &a.ano)
             ->Unit(benchmark::kMillisecond));
    fixa(benchmark::RegisterBenchmark(("Bruto/planta/" + nome).c_str(), BM_Bruto, &t)
             ->Unit(benchmark::kMillisecond));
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
    if (it == r.nanos.end()) {
      it = r.nanos.lower_bound(nome + "/iterations:");
      if (it != r.nanos.end() && it->first.rfind(nome + "/iterations:", 0) != 0) it = r.nanos.end();
    }
    return it == r.nanos.end() ? NAN : it->second / 1e6;
  };
  std::printf("\n%-36s %9s %9s %7s   %9s %9s %7s   %9s %7s\n", "tela", "demo ms", "planta ms",
              "p/demo", "busca ms", "ano ms", "p/ano", "bruto ms", "b/bruto");
  std::vector<std::string> nomes;
  for (const Tela& t : Telas()) nomes.push_back(t.nome);
  nomes.push_back("Faturar um romaneio");
  nomes.push_back("Fechar um romaneio");
  for (const std::string& n : nomes) {
    double demo = tempo("Abre/demo/" + n), planta = tempo("Abre/planta/" + n);
    double busca = tempo("Busca/planta/" + n), ano = tempo("Busca/ano/" + n);
    double bruto = tempo("Bruto/planta/" + n);
    std::printf("%-36s %9.2f %9.2f %7.2f   %9.2f %9.2f %7.2f   %9.2f %7.2f\n", n.c_str(), demo,
                planta, planta / demo, busca, ano, busca / ano, bruto, busca / bruto);
  }
  std::printf(
      "goals: planta/demo 2.00 or less; busca planta/ano 1.30 or less; busca/bruto 1.30 or "
      "less\n");
}

}  // namespace
}  // namespace vorta

int main(int argc, char** argv) {
  using namespace vorta;
  std::string planta = std::getenv("VORTA_PLANT_DB") ? std::getenv("VORTA_PLANT_DB") : "";
  std::string ano, demo;
  double escala = 0;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    std::string a = argv[i];
    auto valor = [&](const char* nome, std::string& alvo) {
      std::string prefixo = std::string(nome) + "=";
      if (a == nome && i + 1 < argc) {
        alvo = argv[++i];
        return true;
      }
      if (a.rfind(prefixo, 0) == 0) {
        alvo = a.substr(prefixo.size());
        return true;
      }
      return false;
    };
    std::string texto;
    if (valor("--plant", planta) || valor("--year", ano) || valor("--demo", demo)) continue;
    if (valor("--scale", texto)) {
      escala = std::atof(texto.c_str());
      continue;
    }
    args.push_back(argv[i]);
  }
  if ((planta.empty() || !fs::exists(planta)) && !(escala > 0)) {
    std::fprintf(stderr,
                 "usage: bench_plant --plant FILE [--year FILE] [--demo FILE] [benchmark "
                 "options]\n"
                 "       bench_plant --scale YEARS [benchmark options]\n"
                 "  FILE: a plant-scale database (build/tools/vorta-sql --demo FILE --scale 10 "
                 "</dev/null);\n"
                 "  --year: the same plant grown one year, on the same day (else built)\n"
                 "  --demo: the demo on the same day (build/tools/vorta-sql --demo FILE "
                 "</dev/null; else built)\n");
    return 2;
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  PreparaCopias(escala > 0 ? std::string() : planta, ano, demo, escala);
  Registra();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  ImprimeRazoes(reporter);
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(Copias().pasta, ignored);
  return 0;
}
