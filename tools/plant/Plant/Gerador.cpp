/*
 * Writes a plant's history into an open demo database, day by day from the oldest, holding the
 * last key of each table in memory. The run drops the indexes, reads the highest keys, writes the
 * reference rows, prepares the inserts and generates the days; then it rebuilds the indexes,
 * derives the cattle settlements and moves the sequences on. That order matters: the day methods
 * pick clients, vehicles and ranchers from vectors the reference step fills, and number their rows
 * from the keys read before it. Separate random streams keep a new draw in one subject from
 * shifting another's rows.
 */
#include "tools/plant/Plant/Gerador.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"

namespace vorta {

using planta::Exec;
using planta::Fail;
using planta::Max;

namespace {

// --- chance ------------------------------------------------------------------

// A small generator of our own (splitmix64), so that the same seed gives the
// same rows whatever the standard library's distributions do.
class Chance {
 public:
  // The seed is the whole state, so equal seeds give equal sequences, and a stream is restarted by
  // assigning a new Chance over it, as GadoDoDia does for each day of cattle.
  explicit Chance(std::uint64_t seed) : state_(seed) {}
  // The state moves on by a fixed odd step and the result is a scrambled copy of it. What comes
  // out depends on the seed and on how many draws went before, so one draw more or less in a
  // method changes the later rows of that stream. The unsigned arithmetic wraps by design.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Both ends are included: Int(1, 7) takes the remainder by 7, 0 to 6, and adds 1. `hi` must not
  // be below `lo`; with hi equal to lo - 1 the divisor would be zero. One draw is used even when
  // there is a single possible result.
  int Int(int lo, int hi) {
    return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  // The top 53 bits fill a double's precision exactly, and scaling them by 2^-53 gives a number
  // from 0 up to but not including 1, which is then stretched over lo to hi.
  double Real(double lo, double hi) { return lo + (hi - lo) * (Next() >> 11) * 0x1.0p-53; }
  // Since the draw stays below 1, Yes(1) is true each time and Yes(0) never is. Calls placed after
  // && are skipped when the left side is false, and then no draw is used.
  bool Yes(double p) { return Real(0, 1) < p; }
  // Amounts with `decimals` places.
  double Round(double lo, double hi, int decimals = 2) {
    // Scales, rounds and scales back: with 2 decimals a draw of 31.4159 becomes 3141.59, then
    // 3142, then 31.42. Rounding can reach `hi` itself, and 0 decimals gives whole numbers.
    double f = std::pow(10.0, decimals);
    return std::round(Real(lo, hi) * f) / f;
  }
  // An index into n items where the first ones come up most (a plant's
  // big clients buy most days).
  int Skewed(int n) {
    // Squaring a number between 0 and 1 pulls it towards 0. Of 1500 clients a draw of 0.5 gives
    // index 375, so half the picks fall in the first quarter of the list. The min keeps the index
    // inside the list should the product round up to n; n must be at least 1.
    double u = Real(0, 1);
    return std::min(n - 1, static_cast<int>(n * u * u));
  }

 private:
  std::uint64_t state_;
};

// Rounds an amount to two places, halves away from zero: 10.006 becomes 10.01. Line values are
// rounded before they are added, so that a total equals the sum of the lines stored beside it.
double Cents(double v) { return std::round(v * 100.0) / 100.0; }

// A date that only some rows have.
std::optional<double> Quando(bool has, double date) {
  // The date argument is worked out by the caller in either case, so a random draw written inside
  // it is used up even when the row ends without a date.
  return has ? std::optional<double>(date) : std::nullopt;
}

// --- the engine --------------------------------------------------------------

struct Null {};

// Tells whether a row meets `where`, which is pasted in as SQL text. The table name is quoted
// because its dot is part of the name: "VORTA_FIN.CIDADE" is one identifier here, not a table
// inside a schema.
bool Exists(sqlite3* db, const std::string& table, const std::string& where) {
  std::string sql = "SELECT 1 FROM \"" + table + "\" WHERE " + where;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) Fail(db, sql);
  bool found = sqlite3_step(stmt) == SQLITE_ROW;
  sqlite3_finalize(stmt);
  return found;
}

// One prepared INSERT of a table's listed columns, run once per row.
class Inserter {
 public:
  // Builds the statement from the column list: two columns A and B give (A, B) VALUES (?, ?). The
  // order of the list is the order in which Row must receive its values, and its length is kept to
  // check each call.
  Inserter(sqlite3* db, const std::string& table, std::vector<std::string> columns)
      : db_(db), table_(table), count_(static_cast<int>(columns.size())) {
    std::string names, marks;
    for (size_t i = 0; i < columns.size(); ++i) {
      names += (i ? ", " : "") + columns[i];
      marks += (i ? ", ?" : "?");
    }
    std::string sql = "INSERT INTO \"" + table + "\" (" + names + ") VALUES (" + marks + ")";
    // The persistent flag tells SQLite that the statement will be kept and run many times, which
    // suits inserts that live through the whole history.
    if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) !=
        SQLITE_OK)
      Fail(db, "INSERT INTO " + table);
  }
  // Finalizing a null statement does nothing, so the destructor needs no test. The connection is
  // borrowed, not closed here, and has to outlive the inserter.
  ~Inserter() { sqlite3_finalize(stmt_); }
  // A copy would hold the same statement pointer and finalize it a second time, so copying is
  // ruled out; the map of inserts keeps them behind unique_ptr for that reason.
  Inserter(const Inserter&) = delete;
  Inserter& operator=(const Inserter&) = delete;

  template <class... V>
  void Row(const V&... values) {
    // The number of values is checked at run time against the columns. Since each call then binds
    // every parameter, nothing of the previous row can stay bound. Two values in the wrong order
    // are not noticed here: count and position are the whole contract.
    if (static_cast<int>(sizeof...(V)) != count_)
      throw Exception("Não foi possível gerar o banco: colunas de " + table_);
    // The comma fold runs from left to right, so the first value goes to parameter 1, as SQLite
    // numbers them from 1.
    int at = 0;
    (Bind(++at, values), ...);
    // An insert that succeeds answers SQLITE_DONE at its first step. The reset afterwards makes
    // the statement ready for the next row; the bindings survive it and are overwritten.
    if (sqlite3_step(stmt_) != SQLITE_DONE) Fail(db_, "INSERT INTO " + table_);
    sqlite3_reset(stmt_);
  }

 private:
  // The overload is chosen by the value's static type at compile time. Booleans are promoted to
  // int; a long or an unsigned value would match several overloads equally well and not compile,
  // hence the casts to long long at some calls.
  void Bind(int at, Null) { sqlite3_bind_null(stmt_, at); }
  void Bind(int at, int v) { sqlite3_bind_int64(stmt_, at, v); }
  void Bind(int at, long long v) { sqlite3_bind_int64(stmt_, at, v); }
  // 80000.0 is stored as the integer 80000 and 12.5 as a real. The limit of 9e15 lies just under
  // 2^53, up to which a double holds each whole number exactly, and well inside the 64-bit range
  // of the cast.
  void Bind(int at, double v) {
    // Whole numbers are stored as integers, as the adapter binds them.
    if (v == std::trunc(v) && std::fabs(v) < 9e15)
      sqlite3_bind_int64(stmt_, at, static_cast<sqlite3_int64>(v));
    else
      sqlite3_bind_double(stmt_, at, v);
  }
  // Goes through std::string, so the pointer must not be null; a text that may be missing is
  // passed as "" or as an empty optional, and both become NULL.
  void Bind(int at, const char* v) { Bind(at, std::string(v)); }
  // An optional with a value is bound by the overload of its inner type, so the rules for whole
  // numbers and empty texts hold for it too.
  template <class T>
  void Bind(int at, const std::optional<T>& v) {
    if (v)
      Bind(at, *v);
    else
      sqlite3_bind_null(stmt_, at);
  }
  // SQLITE_TRANSIENT makes SQLite take its own copy of the text, which matters because many
  // callers pass a temporary string.
  void Bind(int at, const std::string& v) {
    if (v.empty())
      sqlite3_bind_null(stmt_, at);  // Oracle keeps no empty texts
    else
      sqlite3_bind_text(stmt_, at, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  }

  sqlite3* db_;
  std::string table_;
  int count_;
  sqlite3_stmt* stmt_ = nullptr;
};

// --- what a plant keeps ------------------------------------------------------

const char* const kSobrenomes[] = {
    "Silva",   "Santos",    "Oliveira", "Souza",   "Rodrigues", "Ferreira", "Alves",      "Pereira",
    "Lima",    "Gomes",     "Costa",    "Ribeiro", "Martins",   "Carvalho", "Almeida",    "Lopes",
    "Soares",  "Fernandes", "Vieira",   "Barbosa", "Rocha",     "Dias",     "Nascimento", "Andrade",
    "Moreira", "Nunes",     "Marques",  "Machado", "Mendes",    "Freitas",  "Cardoso",    "Ramos"};
const char* const kFornecimentos[] = {"Pecuária", "Sal e Insumos", "Embalagens",   "Química",
                                      "Peças",    "Combustíveis",  "Refrigeração", "Uniformes"};
// Ten kinds of business, drawn with Int(0, 9) when the clients are named; a change of length has
// to be made there too.
const char* const kNegocios[] = {"Casa de Carnes", "Açougue",     "Supermercado",
                                 "Mercearia",      "Frigorífico", "Churrascaria",
                                 "Restaurante",    "Empório",     "Distribuidora de Carnes",
                                 "Atacadão"};
const char* const kCortes[] = {
    "Alcatra",   "Picanha", "Contrafilé",   "Filé Mignon", "Maminha",
    "Fraldinha", "Cupim",   "Costela",      "Acém",        "Paleta",
    "Músculo",   "Patinho", "Coxão Mole",   "Coxão Duro",  "Lagarto",
    "Cupim",     "Peito",   "Capa de Filé", "Aba de Filé", "Miolo da Paleta",
    "Ossobuco",  "Rabo",    "Fígado",       "Língua",      "Bucho",
    "Coração",   "Rim",     "Traseiro",     "Dianteiro",   "Ponta de Agulha",
    "Sebo",      "Osso"};
// 23 letters. The plates are built with remainders by 23 written out as a number, so the two have
// to change together.
const char* const kPlacaLetras = "ABCDEFGHJKLMNPRSTUVWXYZ";
// The plant's clerks: who types orders and who loads romaneios.
const char* const kVendedores[] = {"DEMO", "VENDAS1", "VENDAS2", "VENDAS3"};
// Six names, drawn with Int(0, 5) for each romaneio. The name drawn signs both the romaneio and
// the closing of its freight.
const char* const kExpedidores[] = {"DEMO",       "EXPEDICAO1", "EXPEDICAO2",
                                    "EXPEDICAO3", "EXPEDICAO4", "EXPEDICAO5"};

struct Cidade {
  long long Id;
  const char* Nome;
  const char* Uf;
};
// The order and the count carry meaning: the first city is the plant's own, where freight is
// collected and the drivers are registered, the first three are the assessors', and callers write
// the length 9 into their remainders and draws.
const Cidade kCidades[] = {
    {3170107, "Uberaba", "MG"},   {3170206, "Uberlândia", "MG"}, {3106200, "Belo Horizonte", "MG"},
    {3550308, "São Paulo", "SP"}, {3509502, "Campinas", "SP"},   {3543402, "Ribeirão Preto", "SP"},
    {5208707, "Goiânia", "GO"},   {5201108, "Anápolis", "GO"},   {5218805, "Rio Verde", "GO"}};

// A CNPJ with its check digits, from a 12-digit base.
std::string Cnpj(long long base) {
  // The remainder keeps at most 12 digits, so that the padding length below cannot go under zero;
  // the base must not be negative. 40000000000 has 11 digits and becomes 040000000000.
  std::string d = std::to_string(base % 1000000000000LL);
  d = std::string(12 - d.size(), '0') + d;
  // Weighs the first n digits, reading the weights so that they end at the last one. For
  // 040000000000 the 4 weighs 4, giving 16, remainder 5 and digit 6; with that 6 appended the sum
  // is 4*5 + 6*2 = 32, remainder 10 and digit 1. The result reads 04.000.000/0000-61.
  auto digit = [&](int n) {
    static const int w13[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += (d[i] - '0') * w13[13 - n + i];
    // Remainders 0 and 1 would give 11 and 10, which are not one digit, so they become 0.
    int r = sum % 11;
    return static_cast<char>('0' + (r < 2 ? 0 : 11 - r));
  };
  // The lambda sees `d` by reference, so the second digit is worked out over 13 digits with the
  // first one already in place. The two calls cannot be swapped.
  d += digit(12);
  d += digit(13);
  return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) + "-" +
         d.substr(12, 2);
}

// An NF-e access key (44 digits, modulo 11 check digit).
std::string ChaveAcesso(double day, long long numero, long long codigo) {
  // The buffer has to hold the 43 digits written before the check digit, and their closing zero.
  char buf[64];
  int mes = static_cast<int>(std::fmod(day / 30.44, 12.0)) + 1;
  int ano = 24 + static_cast<int>(day / 365.25) % 10;
  // Both numbers are cut to their last eight digits so that the fields keep a fixed width:
  // 123456789 goes in as 23456789. Without this a large number would lengthen the key past 44
  // digits.
  std::snprintf(buf, sizeof buf, "31%02d%02d11222333000181550010%08lld1%08lld", ano, mes,
                numero % 100000000, codigo % 100000000);
  std::string key = buf;
  // The weights go from right to left as 2, 3 and so on up to 9, then start again at 2. They are
  // applied to the 43 digits, before the check digit is appended.
  int sum = 0, weight = 2;
  for (int i = static_cast<int>(key.size()) - 1; i >= 0; --i) {
    sum += (key[i] - '0') * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }
  // A remainder of 4 gives the digit 7; 0 and 1 give 0, since 11 and 10 do not fit in one place.
  int r = sum % 11;
  key += static_cast<char>('0' + (r < 2 ? 0 : 11 - r));
  return key;
}

// What the history needs of a client, kept in memory so that no order has to read the table back.
// The position in the list also sets how often a client buys, as Skewed favours the first ones.
struct Cliente {
  long long Codigo, Entidade;
  int Representante;  // index into the representatives
  int Cidade;         // index into kCidades
};
// Preco is the base price; orders move around it by up to 5 percent and price releases go 3 to 10
// percent below it.
struct Produto {
  long long Sequencial;
  double Preco;
};
// Each vehicle keeps one driver, so a romaneio that draws a vehicle has its driver and plate as
// well.
struct Veiculo {
  long long Codigo, Motorista;
  std::string Placa;
};
struct Transportadora {
  long long Sequencial, Entidade;
  bool Conhecimento;  // issues freight documents
};

// The keys and numbers in use: each table goes on after the highest key the
// demo left.
struct Keys {
  // Each field holds the last key taken, so a new row uses the incremented value. The struct
  // starts at zero: a new counter has to be loaded in ReadKeys, or it would begin at 1 over the
  // demo's rows, and, where its table has a sequence, listed in Sequences.
  long long Romaneio, Pedido, NumeroPedido, Item, Lote, Nota, NumeroNota, Nfe, ItemNota, ItemSaida,
      Titulo, TituloPagar, Pesagem, Mdfe, Frete, FreteNota, Distribuicao, DistribuicaoItem,
      Liberacao, Controle, Entrega, Cte, NotaEntrada, ItemEntrada, OrdemGado, ItemOrdemGado,
      FormaOrdemGado, LoteAbate, Recebimento, ItemRecebimento, PesagemGado, ContaEntidade,
      Adiantamento, AcertoConta, Tributacao, LotePreco, Carcaca, Acerto;
};

// A rancher who sells cattle to the plant, with the property they come from.
struct Pecuarista {
  // The entity and property go together onto the cattle orders, so that an order's property is one
  // of its owner's.
  long long Entidade, Propriedade;
  long long Conta = 0;  // the account the rancher is paid into
};

struct Fornecedor {
  long long Codigo, Entidade;
  std::string Nome;
};

// Holds the keys in use, the reference rows, the prepared inserts and the random streams through
// one run. An object serves for a single Run: that call drops the indexes, fills the lists and
// releases the inserts at its end.
class Generator {
 public:
  // Each stream takes the seed times its own odd constant plus its own offset. The offsets keep
  // the streams apart for seed 0 too, where the products vanish and the states start at 0, 17, 29,
  // 31 and 37. `today` is taken as a whole day number.
  Generator(sqlite3* db, const PlantOptions& options, double today, std::ostream* progress)
      : db_(db),
        options_(options),
        today_(today),
        progress_(progress),
        chance_(options.Seed),
        compras_(options.Seed * 0x2545F4914F6CDD1DULL + 17),
        gado_(options.Seed * 0x9E3779B97F4A7C15ULL + 29),
        adiantamentos_(options.Seed * 0xD6E8FEB86659FD93ULL + 31),
        documentos_(options.Seed * 0x94D049BB133111EBULL + 37) {}

  // Runs the steps in the order they depend on each other. Nothing is committed here: the caller
  // opens the transaction around it, and the rows become lasting when that is committed.
  void Run() {
    DropHistoryIndexes();
    // Comes before any insert, so that the values are those the demo left. The cattle key is kept
    // apart at once, as Acertos later needs to tell the history's orders from the demo's.
    ReadKeys();
    ordensDoDemo_ = k_.OrdemGado;
    // A snapshot of the last keys before the history, including the last client code, taken before
    // ReferenceData and the days raise them. It goes to GeraLiquidacoes at the end.
    InicioDaHistoria inicio{k_.OrdemGado, k_.TituloPagar, k_.Titulo, k_.Nota,
                            Max(db_, "VORTA_FIN.CLIENTE", "CODIGO_CLIENTE")};
    ReferenceData();
    Prepare();
    // Part of a day counts as a whole one and at least one day is made: 10 years are 3652.5 days
    // and give 3653.
    int days = std::max(1, static_cast<int>(std::ceil(options_.Years * 365.25)));
    int year = 0;
    // Goes from the oldest day to yesterday, so that keys grow with the dates. Today itself gets
    // no history and stays the demo's. A progress line comes out every 365 days; 3653 days give
    // ten.
    for (int k = days; k >= 1; --k) {
      Day(today_ - k);
      if (progress_ && (days - k + 1) % 365 == 0)
        *progress_ << "  " << ++year << " ano(s) de histórico: " << romaneios_ << " romaneios, "
                   << pedidos_ << " pedidos\n"
                   << std::flush;
    }
    // The open orders of the last three days are made after the whole history, so that their draws
    // do not move the rows of the days before.
    for (int k = 3; k >= 1; --k) PedidosEmAberto(today_ - k);
    // Fifteen days, today included, get cattle orders still to be slaughtered.
    for (int k = 0; k <= 14; ++k) OrdensGadoAbertas(today_ + k);
    // Finalizes the prepared inserts. From here on I() throws for every table, so whatever comes
    // later has to write with statements of its own.
    stmts_.clear();
    if (progress_) *progress_ << "  índices e estatísticas\n" << std::flush;
    // Recreates each index from the SQL saved when it was dropped. A unique index is checked
    // against the rows at this point, and duplicate keys would make it fail.
    for (const auto& sql : indexes_) Exec(db_, sql);
    // The settlements are read from the orders through their indexes.
    Acertos();
    // Comes after Acertos, which still raises the settlement key that is written here.
    Sequences();
    if (progress_) *progress_ << "  acertos, títulos e notas avulsas\n" << std::flush;
    GeraLiquidacoes(db_, inicio, today_, days);
    // Statistics are gathered last, when the indexes exist and the settlements are in, so that the
    // query planner sees the final row counts.
    Exec(db_, "ANALYZE");
  }

 private:
  sqlite3* db_;
  PlantOptions options_;
  double today_;
  std::ostream* progress_;
  Chance chance_;
  // The purchases draw from a stream of their own, so that adding them left
  // the sales history as it was.
  Chance compras_;
  // So do the cattle purchase orders, added after the purchases.
  Chance gado_;
  // And the orders' advances and payee accounts, with the ranchers' accounts.
  Chance adiantamentos_;
  // And what came after: the electronic documents' situations, the incoming
  // notes the plant issues itself, their taxes and complements, the receipt
  // orders, and the batches' prices and carcass weighings.
  Chance documentos_;
  // Holds up to 200 numbers, the oldest leaving first. A note looks here for one to complement
  // before its own number is added, so it cannot pick its own entry.
  std::vector<long long> numerosEntrada_;  // the last incoming notes' numbers
  Keys k_{};
  long long romaneios_ = 0, pedidos_ = 0;
  // The CREATE INDEX statements as SQLite keeps them, in name order, filled by DropHistoryIndexes
  // and run once at the end of the history.
  std::vector<std::string> indexes_;
  // These lists are filled by ReferenceData and do not change after it. Orders keep pointers to
  // clients, so adding to the list during the history could leave those pointers dangling.
  std::vector<Cliente> clientes_;
  std::vector<long long> representantes_;
  std::vector<Produto> produtos_;
  std::vector<Veiculo> veiculos_;
  std::vector<Transportadora> transportadoras_;
  std::vector<Fornecedor> fornecedores_;
  std::vector<long long> insumos_;  // materials bought
  std::vector<Pecuarista> pecuaristas_;
  std::vector<long long> assessores_;
  long long tabela_ = 0;   // the price table of the releases
  long long empresa_ = 0;  // the plant's entity, sender of its freight documents
  // Keyed by the name given to Add, which is the table's name except for the second inserts,
  // marked with a suffix after a plus sign.
  std::map<std::string, std::unique_ptr<Inserter>> stmts_;

  // A name that Prepare did not register raises std::out_of_range instead of silently adding an
  // empty entry, as the map's operator[] would.
  Inserter& I(const std::string& table) { return *stmts_.at(table); }
  void Add(const std::string& table, std::vector<std::string> columns) {
    Add(table, table, std::move(columns));
  }
  // A second insert of a table, with other columns, under its own name.
  void Add(const std::string& name, const std::string& table, std::vector<std::string> columns) {
    // Preparing the statement checks the table and the column names, so a misspelt column stops
    // the run before the first day is written.
    stmts_[name] = std::make_unique<Inserter>(db_, table, std::move(columns));
  }

  // The indexes of the tables the history fills are built once the rows are
  // in: one sorted pass instead of a tree kept in order row by row.
  void DropHistoryIndexes() {
    // Takes every index that has SQL text. Those SQLite makes itself for primary keys and unique
    // constraints have none; they cannot be dropped, stay in place and go on checking the rows as
    // they arrive.
    sqlite3_stmt* stmt = nullptr;
    const char* sql =
        "SELECT name, sql FROM sqlite_schema WHERE type = 'index' AND sql IS NOT NULL "
        "ORDER BY name";
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) Fail(db_, "indexes");
    std::vector<std::string> names;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      names.push_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
      indexes_.push_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    }
    // The names are collected first and the query is finalized before the drops, because SQLite
    // refuses to drop an index while a statement is still reading.
    sqlite3_finalize(stmt);
    for (const auto& name : names) Exec(db_, "DROP INDEX \"" + name + "\"");
  }

  // Loads the counters with the highest key of each table, so that later rows are numbered in
  // memory without a query per row. It must run before ReferenceData, which already takes bank
  // account keys from here.
  void ReadKeys() {
    k_.Romaneio = Max(db_, "VORTA_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO");
    k_.Pedido = Max(db_, "VORTA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO");
    k_.NumeroPedido = Max(db_, "VORTA_VEN.PEDIDO", "NUMERO_PEDIDO");
    k_.Item = Max(db_, "VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO");
    k_.Lote = Max(db_, "VORTA_VEN.ITEM_PEDIDO_LOTE", "ID_ITEM_PEDIDO_LOTE");
    k_.Nota = Max(db_, "VORTA_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA");
    k_.NumeroNota = Max(db_, "VORTA_MAT.NOTA_SAIDA", "NOTA_SAIDA");
    k_.Nfe = Max(db_, "VORTA_NFE.NOTA_FISCAL", "ID_NOTA_FISCAL");
    k_.ItemNota = Max(db_, "VORTA_NFE.ITEM_NOTA", "ID_ITEM_NOTA");
    k_.ItemSaida = Max(db_, "VORTA_VEN.ITEM_SAIDA_PRODUTO", "ID_ITEM_SAIDA_PRODUTO");
    k_.Titulo = Max(db_, "VORTA_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER");
    k_.TituloPagar = Max(db_, "VORTA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR");
    k_.Pesagem = Max(db_, "VORTA_PEC.PESAGEM", "ID_PESAGEM");
    k_.Mdfe = Max(db_, "VORTA_FIS.MDFE", "ID_MDFE");
    k_.Frete = Max(db_, "VORTA_PEC.FRETE_CTRC", "ID_FRETE_CTRC");
    k_.FreteNota = Max(db_, "VORTA_PEC.FRETE_CTRC_NOTA", "ID_FRETE_CTRC_NOTA");
    k_.Distribuicao = Max(db_, "VORTA_VEN.DISTRIBUICAO_VAZODAZO", "ID_DISTRIBUICAO_VAZODAZO");
    k_.DistribuicaoItem =
        Max(db_, "VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM", "ID_DISTRIBUICAO_VAZODAZO_ITEM");
    k_.Liberacao = Max(db_, "VORTA_VEN.LIBERACAO_PRECO", "ID_LIBERACAO_PRECO");
    k_.Controle = Max(db_, "VORTA_FIS.CONTROLE_DATA_FATURAMENTO", "ID_CONTROLE_DATA_FATURAMENTO");
    k_.Entrega = Max(db_, "VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS", "ID_CONTROLE_PEDIDO_ENTREGAS");
    // A CT-e and its trip are written under one number, so the counter starts above the highest
    // key of both tables; starting from one of them could collide in the other.
    k_.Cte = std::max(Max(db_, "VORTA_FIS.CTE", "ID_CTE"),
                      Max(db_, "VORTA_FIS.CTE_VIAGEM", "ID_CTE_VIAGEM"));
    k_.NotaEntrada = Max(db_, "VORTA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA");
    k_.ItemEntrada = Max(db_, "VORTA_MAT.ITEM_ENTRADA", "SEQUENCIAL_ITEM_ENTRADA");
    k_.OrdemGado = Max(db_, "VORTA_PEC.ORDEM_COMPRA_GADO", "ID_ORDEM_COMPRA_GADO");
    k_.ItemOrdemGado = Max(db_, "VORTA_PEC.ITEM_ORDEM_COMPRA_GADO", "ID_ITEM_ORDEM_COMPRA_GADO");
    k_.FormaOrdemGado =
        Max(db_, "VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA", "ID_FORMA_PAGAMEN_ORDEM_COMPRA");
    k_.LoteAbate = Max(db_, "VORTA_PEC.LOTE_ABATE", "ID_LOTE_ABATE");
    k_.Recebimento = Max(db_, "VORTA_PEC.RECEBIMENTO_GADO", "ID_RECEBIMENTO_GADO");
    k_.ItemRecebimento = Max(db_, "VORTA_PEC.ITEM_RECEBIMENTO_GADO", "ID_ITEM_RECEBIMENTO_GADO");
    k_.PesagemGado = Max(db_, "VORTA_PEC.PESAGEM_GADO", "ID_PESAGEM_GADO");
    k_.ContaEntidade = Max(db_, "VORTA_FIN.CONTA_CORRENTE_ENTIDADE", "ID_CONTA_CORRENTE_ENTIDADE");
    k_.Adiantamento = Max(db_, "VORTA_PEC.ADIANTAMENTO_COMPRA_GADO", "ID_ADIANTAMENTO_COMPRA_GADO");
    k_.AcertoConta = Max(db_, "VORTA_PEC.ACERTO_CONTA_BANCARIA", "ID_ACERTO_CONTA_BANCARIA");
    k_.Acerto = Max(db_, "VORTA_PEC.ACERTO", "ID_ACERTO");
    k_.Tributacao = Max(db_, "VORTA_MAT.TRIBUTACAO_ENTRADA", "SEQUENCIAL_TRIBUTACAO_ENTRADA");
    k_.LotePreco = Max(db_, "VORTA_PEC.LOTE_ABATE_PRECO", "ID_LOTE_ABATE_PRECO");
    k_.Carcaca = Max(db_, "VORTA_PEC.CARCACA_PESAGEM", "ID_CARCACA_PESAGEM");
  }

  // Clients, representatives, carriers, vehicles and products in a plant's numbers.
  void ReferenceData() {
    // These keys are needed just while the reference rows are written, so they are local and not
    // in Keys. The rows made here do not depend on the number of years, which lets a short and a
    // long history share the same clients, products and ranchers.
    long long entidade = Max(db_, "VORTA_VEN.ENTIDADE", "ID_ENTIDADE");
    long long cliente = Max(db_, "VORTA_FIN.CLIENTE", "CODIGO_CLIENTE");
    long long funcionario = Max(db_, "VORTA_RH.FUNCIONARIO", "CODIGO_FUNCIONARIO");
    long long equipamento = Max(db_, "VORTA_FRO.EQUIPAMENTO", "CODIGO_EQUIPAMENTO");
    long long transportadora = Max(db_, "VORTA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA");
    long long representante = Max(db_, "VORTA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE");
    long long material = Max(db_, "VORTA_MAT.MATERIAL", "CODIGO_MATERIAL");
    long long produto = Max(db_, "VORTA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO");
    long long codigoProduto = Max(db_, "VORTA_VEN.PRODUTO", "CODIGO_PRODUTO");

    Inserter cidade(db_, "VORTA_FIN.CIDADE", {"ID_CIDADE", "DESCRICAO", "UF"});
    for (const Cidade& c : kCidades)
      if (!Exists(db_, "VORTA_FIN.CIDADE", "ID_CIDADE = " + std::to_string(c.Id)))
        cidade.Row(c.Id, c.Nome, c.Uf);

    Inserter ent(db_, "VORTA_VEN.ENTIDADE",
                 {"ID_ENTIDADE", "CODIGO_ENTIDADE", "NOME", "CNPJ_CPF", "TIPO_ENTIDADE", "ATIVA",
                  "CIDADE", "UF", "ENDERECO", "BAIRRO", "CEP"});
    // Adds the entity row that stands behind each client, carrier, driver, supplier and rancher,
    // and returns its key for the row that refers to it. An empty document number is stored as
    // NULL. The key also picks the street name, by a remainder of 32, the length of the surname
    // list.
    auto entity = [&](const std::string& nome, const std::string& cnpj, const char* tipo,
                      const Cidade& c) {
      ++entidade;
      ent.Row(entidade, entidade, nome, cnpj, tipo, 1, c.Nome, c.Uf,
              "Rua " + std::string(kSobrenomes[entidade % 32]) + ", " +
                  std::to_string(10 + entidade % 900),
              "Centro", "38010-000");
      return entidade;
    };

    Inserter rep(db_, "VORTA_FIN.REPRESENTANTE",
                 {"CODIGO_REPRESENTANTE", "ID_ENTIDADE", "RAZAO_SOCIAL", "NOME_FANTASIA"});
    for (int i = 0; i < 30; ++i) {
      std::string nome = std::string("Representações ") + kSobrenomes[i % 32] + " Ltda";
      long long e = entity(nome, Cnpj(40000000000LL + i * 7919LL), "R", kCidades[i % 9]);
      rep.Row(++representante, e, nome, std::string("Rep. ") + kSobrenomes[i % 32]);
      representantes_.push_back(representante);
    }

    Inserter cli(
        db_, "VORTA_FIN.CLIENTE",
        {"CODIGO_CLIENTE", "ID_ENTIDADE", "RAZAO_SOCIAL", "NOME_FANTAZIA", "CGC", "CIDADE", "UF",
         "CEP", "ENDERECO", "BAIRRO", "SEQUENCIAL_REGIAO_VENDA", "TIPO_PESSOA", "LIMITE_CREDITO",
         "BLOQUEIO_LIMITE", "LIMITE_PEDIDO", "TIPO_LIMITE_PEDIDO", "ID_SETOR_ENTREGA"});
    Inserter cliRep(db_, "VORTA_FIN.CLIENTE_REPRESENTANTE",
                    {"CODIGO_CLIENTE", "CODIGO_REPRESENTANTE"});
    // The number at the end of the name keeps clients apart when the draws give the same business
    // and surname.
    for (int i = 0; i < 1500; ++i) {
      int c = chance_.Int(0, 8);
      std::string fantasia = std::string(kNegocios[chance_.Int(0, 9)]) + " " +
                             kSobrenomes[chance_.Int(0, 31)] + " " + std::to_string(i + 1);
      std::string razao = fantasia + (chance_.Yes(0.5) ? " Ltda" : " ME");
      // Each group of companies counts from a base of its own, 10 billion apart. The clients'
      // steps add up to at most 1499 * 104729 = 156,988,771, far from the next group, so no two
      // groups share a number.
      std::string cnpj = Cnpj(50000000000LL + i * 104729LL);
      long long e = entity(razao, cnpj, "C", kCidades[c]);
      int r = chance_.Int(0, static_cast<int>(representantes_.size()) - 1);
      cli.Row(++cliente, e, razao, fantasia, cnpj, kCidades[c].Nome, kCidades[c].Uf, "38010-000",
              "Avenida " + std::string(kSobrenomes[i % 32]) + ", " + std::to_string(100 + i),
              "Centro", 1, "J", 80000.0, 1, 40000.0, "P", 1);
      cliRep.Row(cliente, representantes_[r]);
      clientes_.push_back({cliente, e, r, c});
    }

    Inserter tra(
        db_, "VORTA_VEN.TRANSPORTADORA",
        {"SEQUENCIAL_TRANSPORTADORA", "CODIGO_TRANSPORTADORA", "ID_ENTIDADE", "RAZAO_SOCIAL", "CGC",
         "GERA_MDFE_AUTOMATICO", "GERAR_CONHECIMENTO_TRANSPORTE", "GERA_CTE"});
    for (int i = 0; i < 10; ++i) {
      std::string nome = std::string("Transportes ") + kSobrenomes[(i * 3) % 32] + " Ltda";
      std::string cnpj = Cnpj(60000000000LL + i * 15485863LL);
      long long e = entity(nome, cnpj, "T", kCidades[i % 9]);
      // Carriers 0, 3, 6 and 9 of the ten issue freight documents, so about four romaneios in ten
      // get a freight document and a CT-e.
      bool conhecimento = i % 3 == 0;
      tra.Row(++transportadora, 100 + i, e, nome, cnpj, 1, conhecimento ? 1 : 0, 0);
      transportadoras_.push_back({transportadora, e, conhecimento});
    }

    Inserter fun(db_, "VORTA_RH.FUNCIONARIO", {"CODIGO_FUNCIONARIO", "ID_ENTIDADE", "NOME", "CNH"});
    Inserter equ(
        db_, "VORTA_FRO.EQUIPAMENTO",
        {"CODIGO_EQUIPAMENTO", "DESCRICAO", "UF_PLACA", "ID_TIPO_FROTA", "CAPACIDADE_CARGA", "TARA",
         "ATIVO_INATIVO", "NUMERO_PLACA", "CODIGO_MARCA", "RNTRC", "CONDICAO", "CODIGO_TIPO"});
    for (int i = 0; i < 24; ++i) {
      std::string nome = std::string("Motorista ") + kSobrenomes[(i * 5) % 32] + " " +
                         kSobrenomes[(i * 7 + 3) % 32];
      long long e = entity(nome, "", "F", kCidades[0]);
      fun.Row(++funcionario, e, nome, std::to_string(40000000000LL + i * 37));
      // Three letters, a digit, a letter and two digits. The first vehicle takes the letters at 0,
      // 5 and 10, then 1, the letter at 0 and 10, which reads AFL1A10. Working it out from `i`
      // keeps the plates the same for every seed.
      std::string placa;
      for (int l = 0; l < 3; ++l) placa += kPlacaLetras[(i * 7 + l * 5) % 23];
      placa += std::to_string(1 + i % 9) + kPlacaLetras[(i * 11) % 23] +
               std::to_string(10 + (i * 37) % 90);
      bool carreta = i % 2 == 1;
      equ.Row(++equipamento, carreta ? "Carreta frigorífica" : "Caminhão baú frigorífico", "MG", 1,
              carreta ? 27000 : 14000, carreta ? 15500 : 9800, "A", placa, 1,
              std::to_string(10000000 + i * 12345), i % 4 == 0 ? "P" : "T", 1);
      veiculos_.push_back({equipamento, funcionario, placa});
    }

    // The plant's own entity. Frete puts it on each freight document as the sender.
    empresa_ = entity("Frigorífico Modelo Ltda", "11.222.333/0001-81", "E", kCidades[0]);
    tabela_ = Max(db_, "VORTA_VEN.TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO") + 1;
    // A temporary inserter: it prepares the statement, writes the one row and finalizes it at the
    // end of the expression.
    Inserter(db_, "VORTA_VEN.TABELA_PRECO",
             {"SEQUENCIAL_TABELA_PRECO", "NUMERO_TABELA", "DESCRICAO", "TIPO_PRECO",
              "VARIACAO_UNIDADE_VENDIDA", "CANCELADO", "CODIGO_EMPRESA"})
        .Row(tabela_, tabela_, "Tabela de preços da planta", "UN", 0, 0, 1);
    if (!Exists(db_, "VORTA_PEC.NATUREZA_CARGA", "ID_NATUREZA_CARGA = 1"))
      Inserter(db_, "VORTA_PEC.NATUREZA_CARGA", {"ID_NATUREZA_CARGA", "DESCRICAO", "SITUACAO"})
          .Row(1, "Carne bovina resfriada", "A");

    // The plant's suppliers (cattle, salt, packaging, cleaning, parts) and
    // the materials it buys from them.
    long long fornecedor = Max(db_, "VORTA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR");
    Inserter forn(db_, "VORTA_MAT.FORNECEDOR",
                  {"CODIGO_FORNECEDOR", "ID_ENTIDADE", "RAZAO_SOCIAL", "CGC", "UF", "SITUACAO"});
    // The supplier's place in this list sets how often it sells, since Compras picks it with
    // Skewed. The name is kept because the plant's own NF-e repeat it as the recipient.
    for (int i = 0; i < 400; ++i) {
      const Cidade& c = kCidades[i % 9];
      std::string nome = std::string(kFornecimentos[i % std::size(kFornecimentos)]) + " " +
                         kSobrenomes[(i * 11) % 32] + " " + std::to_string(i + 1) + " Ltda";
      std::string cnpj = Cnpj(70000000000LL + i * 7927LL);
      long long e = entity(nome, cnpj, "F", c);
      forn.Row(++fornecedor, e, nome, cnpj, c.Uf, "A");
      fornecedores_.push_back({fornecedor, e, nome});
    }
    Inserter insumo(db_, "VORTA_MAT.MATERIAL",
                    {"CODIGO_MATERIAL", "NOME", "CODIGO_UNIDADE_MEDIDA"});
    for (int i = 0; i < 120; ++i) {
      insumo.Row(++material,
                 std::string(kFornecimentos[i % std::size(kFornecimentos)]) + " item " +
                     std::to_string(i + 1),
                 i % 3 == 0 ? "KG" : "UN");
      insumos_.push_back(material);
    }

    Inserter mat(db_, "VORTA_MAT.MATERIAL", {"CODIGO_MATERIAL", "NOME", "CODIGO_UNIDADE_MEDIDA"});
    Inserter pro(
        db_, "VORTA_VEN.PRODUTO",
        {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "DESCRICAO_FATURAMENTO",
         "CODIGO_MATERIAL", "UNIDADE", "PESO_LIQUIDO", "LOCAL_EMBARQUE", "CODIGO_UNIDADE_MEDIDA"});
    int cortes = static_cast<int>(std::size(kCortes));
    // 48 products from 32 cuts: the first 32 are fresh, and 32 to 47 take the first 16 cuts again
    // as frozen.
    for (int i = 0; i < 48; ++i) {
      std::string corte = kCortes[i % cortes];
      std::string descricao = corte + (i < cortes ? " Bovino" : " Bovino Congelado");
      std::string faturamento = "CARNE BOVINA " + descricao;
      // The cast to unsigned char is needed because the bytes of accented letters can be negative
      // as plain char, and toupper is undefined for such values.
      for (char& ch : faturamento)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      // The material goes in first, as the product row carries its code. The counter goes on from
      // the bought materials above, so the two kinds do not collide in the table they share.
      mat.Row(++material, descricao, "KG");
      pro.Row(++produto, ++codigoProduto, descricao, faturamento, material, "KG", 1, 1 + i % 2,
              "KG");
      produtos_.push_back({produto, chance_.Round(9, 59)});
    }

    // The ranchers who sell the plant its cattle, each with a property at
    // its distances, and the assessors who buy for it.
    long long propriedade = Max(db_, "VORTA_PEC.PROPRIEDADE_RURAL", "ID_PROPRIEDADE_RURAL");
    long long pecuarista = Max(db_, "VORTA_PEC.PECUARISTA", "ID_PECUARISTA");
    Inserter pec(db_, "VORTA_PEC.PECUARISTA",
                 {"ID_PECUARISTA", "ID_ENTIDADE", "PREVIDENCIA_CONTRIBUICAO", "TIPO_PESSOA"});
    Inserter conta(db_, "VORTA_FIN.CONTA_CORRENTE_ENTIDADE",
                   {"ID_CONTA_CORRENTE_ENTIDADE", "ID_ENTIDADE", "CODIGO_BANCO", "AGENCIA", "CONTA",
                    "NOME", "ATIVA", "TIPO", "TIPO_CONTA", "TIPO_PESSOA_FAVORECIDO"});
    Inserter pro2(db_, "VORTA_PEC.PROPRIEDADE_RURAL",
                  {"ID_PROPRIEDADE_RURAL", "ID_ENTIDADE", "DESCRICAO", "CEP", "DISTANCIA_ASFALTO",
                   "DISTANCIA_TERRA"});
    // One rancher in five is a company with a CNPJ; the others are persons and their document is
    // left empty, stored as NULL. Each gets one entity, one rancher row and one property, and goes
    // into the list the cattle orders draw from.
    for (int i = 0; i < 600; ++i) {
      const Cidade& c = kCidades[i % 9];
      bool empresa = i % 5 == 0;
      std::string nome = empresa ? std::string("Agropecuária ") + kSobrenomes[(i * 7) % 32] + " " +
                                       std::to_string(i + 1) + " Ltda"
                                 : std::string(kSobrenomes[(i * 3) % 32]) + " " +
                                       kSobrenomes[(i * 13 + 5) % 32] + " " + std::to_string(i + 1);
      long long e = entity(nome, empresa ? Cnpj(80000000000LL + i * 6007LL) : "", "P", c);
      pec.Row(++pecuarista, e, i % 3 == 0 ? "I" : "S", empresa ? "J" : "F");
      pro2.Row(++propriedade, e,
               std::string("Fazenda ") + kSobrenomes[(i * 17) % 32] + " " + std::to_string(i + 1),
               "38010-000", 10 + gado_.Int(0, 180), gado_.Int(0, 40));
      pecuaristas_.push_back({e, propriedade});
      // Most ranchers are paid into an account of their own; some also keep
      // one for the freight.
      for (int k = adiantamentos_.Yes(0.8) ? adiantamentos_.Int(1, 2) : 0; k > 0; --k)
        conta.Row(++k_.ContaEntidade, e, 237, std::to_string(1000 + adiantamentos_.Int(0, 8999)),
                  std::to_string(10000 + adiantamentos_.Int(0, 89999)), nome, 1,
                  k == 1 ? "COMPRA" : "FRETE", 1, empresa ? "J" : "F");
      if (k_.ContaEntidade > 0 && adiantamentos_.Yes(0.8))
        pecuaristas_.back().Conta = k_.ContaEntidade;
    }
    Inserter ass(db_, "VORTA_PEC.ASSESSOR_PECUARIO", {"ID_ENTIDADE"});
    for (int i = 0; i < 25; ++i) {
      long long e = entity(std::string("Assessoria Pecuária ") + kSobrenomes[(i * 5 + 1) % 32], "",
                           "A", kCidades[i % 3]);
      ass.Row(e);
      assessores_.push_back(e);
    }
  }

  // Registers the inserts the day methods use. Each column list and the Row calls of its table
  // must agree in order as well as in length: Row notices a wrong count, but not two values
  // exchanged. It has to run before the first day.
  void Prepare() {
    Add("VORTA_VEN.ROMANEIO", {"SEQUENCIAL_ROMANEIO",
                               "CODIGO_EMPRESA",
                               "DATA",
                               "DATA_SAIDA",
                               "SEQUENCIAL_REGIAO_VENDA",
                               "USUARIO_VISTO",
                               "CODIGO_MODALIDADE_FRETE",
                               "FRETE",
                               "NUMERO_LACRE",
                               "HORARIO_LACRE",
                               "HORARIO_SAIDA",
                               "PLACA_VEICULO",
                               "UF_PLACA",
                               "SEQUENCIAL_TRANSPORTADORA",
                               "CODIGO_VEICULO",
                               "CODIGO_MOTORISTA",
                               "EXPEDIDO",
                               "LIBERADO",
                               "DISTRIBUIR",
                               "SEQUENCIAL_ROMANEIO_MESTRE",
                               "TRANSBORDO_CARGA",
                               "ID_PESAGEM",
                               "QUANTIDADE_GANCHO",
                               "QUANTIDADE_PALLET",
                               "VALOR_FRETE",
                               "ID_SETOR_ENTREGA",
                               "SQ_PRODUTO_PREDOMINANTE",
                               "DATA_FECHAMENTO_FRETE",
                               "USUARIO_FECHAMENTO_FRETE",
                               "OBSERVACOES"});
    Add("VORTA_PEC.PESAGEM", {"ID_PESAGEM", "ID_CATEGORIA_PESAGEM", "CODIGO_EMPRESA", "PLACA",
                              "DATA_CRIACAO", "DATA_PESO_BRUTO", "PESO_BRUTO", "TARA",
                              "PESO_LIQUIDO", "CANCELADO", "UF_PLACA", "DATA_PESO_TARA"});
    Add("VORTA_VEN.PEDIDO", {"SEQUENCIAL_PEDIDO",
                             "NUMERO_PEDIDO",
                             "CODIGO_EMPRESA",
                             "CODIGO_CLIENTE",
                             "SEQUENCIAL_CATEGORIA_PEDIDO",
                             "CODIGO_REPRESENTANTE",
                             "ID_ESPECIE_COBRANCA",
                             "SEQUENCIAL_CONDICAO_PAGAMENTO",
                             "SEQUENCIAL_TRANSPORTADORA",
                             "SEQUENCIAL_REGIAO_VENDA",
                             "DATA_EMISSAO",
                             "DATA_ENTREGA",
                             "SITUACAO",
                             "MERCADO",
                             "SEQUENCIAL_ROMANEIO",
                             "ORDEM_CARREGAMENTO",
                             "USUARIO_INCLUSAO_ROMANEIO",
                             "DATA_INCLUSAO_ROMANEIO",
                             "EXPEDIDO",
                             "REENTREGA",
                             "CODIGO_MODALIDADE_FRETE",
                             "COBRAR_FRETE_VENDA",
                             "DESPESA_ADICIONAL",
                             "DATA_FATURAMENTO",
                             "FECHADO",
                             "USUARIO_DIGITACAO",
                             "USUARIO_CRIACAO",
                             "DATA_CRIACAO",
                             "USUARIO_CANCELAMENTO",
                             "DATA_CANCELAMENTO",
                             "DESCONTO"});
    Add("VORTA_VEN.ITEM_PEDIDO",
        {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PRODUTO", "QUANTIDADE",
         "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "QUANTIDADE_FATURAR",
         "VALOR_UNITARIO", "EXPEDIDO", "MODO_EMBARQUE", "TIPO_UNIDADE_MEDIDA",
         "VALOR_UNITARIO_TABELA"});
    Add("VORTA_VEN.ITEM_PEDIDO_LOTE",
        {"ID_ITEM_PEDIDO_LOTE", "SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PRODUTO", "QUANTIDADE",
         "PESO", "DISTRIBUIDO", "ID_ITEM_SAIDA_PRODUTO", "ID_LOTE", "DATA_PRODUCAO",
         "DATA_MOVIMENTACAO"});
    Add("VORTA_MAT.NOTA_SAIDA", {"SEQUENCIAL_NOTA_SAIDA",
                                 "NOTA_SAIDA",
                                 "SEQUENCIAL_PEDIDO",
                                 "CODIGO_EMPRESA",
                                 "ESPECIE",
                                 "SERIE",
                                 "DATA_EMISSAO",
                                 "DATA_SAIDA",
                                 "TOTAL_PRODUTOS",
                                 "VALOR_TOTAL",
                                 "QUANTIDADE_VOLUMES",
                                 "SITUACAO",
                                 "SEQUENCIAL_ROMANEIO",
                                 "PESO_LIQUIDO",
                                 "PESO_BRUTO",
                                 "CODIGO_CLIENTE",
                                 "SEQUENCIAL_TRANSPORTADORA",
                                 "TIPO_FRETE",
                                 "FRETE",
                                 "ALIQUOTA_FRETE",
                                 "SEQUENCIAL_CATEGORIA_PEDIDO",
                                 "SEQUENCIAL_CONDICAO_PAGAMENTO",
                                 "ID_NOTA_FISCAL",
                                 "ORIGEM",
                                 "CODIGO_NATUREZA_OPERACAO"});
    Add("VORTA_VEN.ITEM_SAIDA_PRODUTO",
        {"ID_ITEM_SAIDA_PRODUTO", "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_ITEM_PEDIDO",
         "SEQUENCIAL_PRODUTO", "QUANTIDADE", "PESO", "VALOR_UNITARIO", "VALOR_TOTAL",
         "TIPO_UNIDADE_MEDIDA", "CODIGO_NATUREZA_OPERACAO", "ALIQUOTA_ICMS",
         "CODIGO_UNIDADE_MEDIDA"});
    Add("VORTA_NFE.NOTA_FISCAL",
        {"ID_NOTA_FISCAL", "CODIGO_EMPRESA", "SITUACAO", "FORMA_EMISSAO", "CHAVE_ACESSO", "MODELO",
         "SERIE", "NUMERO", "DATA_EMISSAO", "NUMERO_DOCUMENTO", "ESPECIE", "SEQUENCIAL_NOTA"});
    Add("VORTA_NFE.ITEM_NOTA", {"ID_ITEM_NOTA", "ID_NOTA_FISCAL", "CODIGO_PRODUTO", "QUANTIDADE",
                                "CFOP", "UNIDADE_MEDIDA"});
    Add("VORTA_FIN.TITULO_RECEBER",
        {"SEQUENCIAL_TITULO_RECEBER", "CODIGO_EMPRESA", "CODIGO_CLIENTE", "NUMERO_TITULO",
         "PARCELA", "DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL", "VALOR",
         "VALOR_ICMSST_ANTECIPADO", "ID_ESPECIE_COBRANCA", "CODIGO_BANCO",
         "SEQUENCIAL_CONTA_CORRENTE", "TITULO_ADIANTAMENTO", "SITUACAO", "DATA_LIQUIDACAO",
         "DATA_BAIXA"});
    Add("VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER",
        {"SEQUENCIAL_TITULO_RECEBER", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_NOTA_SAIDA"});
    Add("VORTA_FIS.MDFE",
        {"ID_MDFE", "CODIGO_EMPRESA", "SEQUENCIAL_ROMANEIO", "NUMERO_MDFE", "SERIE",
         "MODELO_CODIGO_DOCUMENTO", "SITUACAO_MDFE", "SITUACAO_FECHAMENTO", "FORMA_EMISSAO",
         "DATA_EMISSAO", "TIPO_TRANSPORTADOR", "PLACA", "TOTAL_VALOR_MERCADORIA_TRANSP",
         "TOTAL_PESO_BRUTO_CARGA", "SQ_PRODUTO_PREDOMINANTE"});
    Add("VORTA_PEC.FRETE_CTRC", {"ID_FRETE_CTRC",
                                 "CODIGO_EMPRESA",
                                 "NUMERO_CTRC",
                                 "SERIE",
                                 "DATA_EMISSAO",
                                 "DATA_PREVISAO_ENTREGA",
                                 "SITUACAO",
                                 "LIBERADO",
                                 "TIPO_FRETE",
                                 "ID_ENTIDADE_REMETENTE",
                                 "ID_ENTIDADE_DESTINATARIO",
                                 "ID_CIDADE_COLETA",
                                 "ID_CIDADE_ENTREGA",
                                 "CIDADE_DESTINATARIO",
                                 "UF_DESTINATARIO",
                                 "CODIGO_VEICULO",
                                 "PLACA",
                                 "UF_PLACA",
                                 "CODIGO_MOTORISTA",
                                 "TRANSPORTADORA",
                                 "ID_NATUREZA_CARGA",
                                 "QTDE_VOLUMES",
                                 "ESPECIE",
                                 "PESO_FATURA",
                                 "TOTAL_FATURA",
                                 "SEQUENCIAL_NOTA_SAIDA",
                                 "NOTA_PROPRIA",
                                 "PESO_FRETE",
                                 "VALOR_SUBTOTAL",
                                 "BASE_CALCULO",
                                 "ALIQUOTA",
                                 "VALOR_ICMS",
                                 "VALOR_TOTAL",
                                 "CODIGO_NATUREZA_OPERACAO",
                                 "DATA_INCLUSAO",
                                 "USUARIO_INCLUSAO",
                                 "SEQUENCIAL_TRANSPORTADORA",
                                 "PESO",
                                 "VALOR_FRETE",
                                 "QUEM_PAGA"});
    Add("VORTA_PEC.FRETE_CTRC_NOTA",
        {"ID_FRETE_CTRC_NOTA", "ID_FRETE_CTRC", "MODELO_NF", "NOTA_FISCAL_PROPRIA",
         "SEQUENCIAL_NOTA_SAIDA", "NUMERO_DOCUMENTO", "SERIE", "DATA_EMISSAO",
         "CODIGO_NATUREZA_OPERACAO", "VALOR_PRODUTOS", "VALOR_TOTAL_NF", "CHAVE_ACESSO_NFE"});
    Add("VORTA_FIN.TITULO_PAGAR", {"SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA", "CODIGO_FORNECEDOR",
                                   "NUMERO_TITULO", "DATA_VENCIMENTO", "VALOR", "SITUACAO"});
    Add("VORTA_VEN.DISTRIBUICAO_VAZODAZO",
        {"ID_DISTRIBUICAO_VAZODAZO", "SEQUENCIAL_ROMANEIO", "SEQUENCIAL_PEDIDO", "CODIGO_CLIENTE",
         "SEQUENCIAL_CONDICAO_PAGAMENTO", "ID_ESPECIE_COBRANCA"});
    Add("VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM",
        {"ID_DISTRIBUICAO_VAZODAZO_ITEM", "ID_DISTRIBUICAO_VAZODAZO", "SEQUENCIAL_ITEM_PEDIDO",
         "QUANTIDADE", "PESO", "SEQUENCIAL_PRODUTO", "VALOR_UNITARIO", "PESO_VAZODAZO"});
    Add("VORTA_VEN.LIBERACAO_PRECO",
        {"ID_LIBERACAO_PRECO", "CODIGO_EMPRESA", "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE",
         "SEQUENCIAL_CONDICAO_PAGAMENTO", "SEQUENCIAL_PRODUTO", "PRECO_ANTERIOR", "PRECO_LIBERADO",
         "DATA_VENCIMENTO", "DATA_VENCIMENTO_FINAL", "COMISSAO", "ALTERA_COMISSAO",
         "ALTERA_PRECO_CUSTO", "VENDA_LIBERADA", "LIBERADO_PRECO_FORA_ALCADA", "USUARIO",
         "SEQUENCIAL_TABELA_PRECO"});
    Add("VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS", {"ID_CONTROLE_PEDIDO_ENTREGAS", "SEQUENCIAL_PEDIDO",
                                               "SEQUENCIAL_ROMANEIO_REENTREGA", "SITUACAO"});
    Add("VORTA_FIS.CTE", {"ID_CTE", "CODIGO_EMPRESA", "SITUACAO", "CHAVE_ACESSO", "FECHADO",
                          "NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "MODELO_DOCUMENTO_FISCAL",
                          "DATA_EMISSAO", "FORMA_EMISSAO", "DESTINATARIO_ID_ENTIDADE",
                          "VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL", "USUARIO_CRIACAO"});
    Add("VORTA_FIS.CTE_VIAGEM", {"ID_CTE_VIAGEM", "ID_CTE", "SEQUENCIAL_ROMANEIO"});
    Add("VORTA_FIS.CTE_VIAGEM_PEDIDO",
        {"ID_CTE_VIAGEM", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_NOTA_SAIDA"});
    Add("VORTA_MAT.NOTA_ENTRADA", {"SEQUENCIAL_NOTA_ENTRADA",
                                   "NOTA_ENTRADA",
                                   "SERIE",
                                   "ESPECIE",
                                   "SITUACAO",
                                   "DATA_ENTRADA",
                                   "DATA_EMISSAO",
                                   "CODIGO_EMPRESA",
                                   "SEQUENCIAL_CATEGORIA_ENTRADA",
                                   "CODIGO_INDICE",
                                   "ORIGEM",
                                   "CODIGO_FORNECEDOR",
                                   "TOTAL_PRODUTOS",
                                   "VALOR_TOTAL",
                                   "IMPORTADA",
                                   "CHAVE_ACESSO_NFE",
                                   "ID_MODELO_DOCUMENTO_EFD",
                                   "SEQUENCIAL_TITULO_PAGAR",
                                   "ID_NOTA_FISCAL",
                                   "NOTA_COMPLEMENTO",
                                   "SERIE_COMPLEMENTO"});
    // The same table as the insert for outgoing notes, with the columns that describe a note the
    // plant issues on a purchase. Both take their keys from the one NF-e counter.
    Add("VORTA_NFE.NOTA_FISCAL+ENTRADA", "VORTA_NFE.NOTA_FISCAL",
        {"ID_NOTA_FISCAL",
         "CODIGO_EMPRESA",
         "SITUACAO",
         "FORMA_EMISSAO",
         "CHAVE_ACESSO",
         "MODELO",
         "SERIE",
         "NUMERO",
         "DATA_EMISSAO",
         "NUMERO_DOCUMENTO",
         "ESPECIE",
         "SEQUENCIAL_NOTA",
         "TIPO_DOCUMENTO",
         "EMITENTE",
         "ORIGEM",
         "VISUALIZAR",
         "ID_ENTIDADE_DEST",
         "NOME_DEST",
         "DATA_SAIDA_ENTRADA",
         "VALOR_TOTAL",
         "USUARIO_CRIACAO",
         "DATA_CRIACAO"});
    Add("VORTA_MAT.TRIBUTACAO_ENTRADA",
        {"SEQUENCIAL_TRIBUTACAO_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", "CODIGO_TIPO_IMPOSTO",
         "CODIGO_TIPO_TRIBUTACAO", "CODIGO_NATUREZA_OPERACAO", "BASE_CALCULO", "ALIQUOTA",
         "IMPOSTO_CREDITADO", "IMPOSTO_CALCULADO", "ORIGEM", "DESTACADO"});
    Add("VORTA_PEC.LOTE_ABATE_PRECO",
        {"ID_LOTE_ABATE_PRECO", "ID_LOTE_ABATE", "ID_TIPIFICACAO_GADO", "QUANTIDADE",
         "QUANTIDADE_ACERTO", "PESO", "DESCONTO_PESO", "DESCONTO", "PERCENTUAL_APROVEITAMENTO",
         "PESO_LIQUIDO", "VALOR_UNITARIO", "ID_ESPECIE_GADO_NOTA"});
    Add("VORTA_PEC.CARCACA_PESAGEM",
        {"ID_CARCACA_PESAGEM", "ID_LOTE_ABATE", "PESO1", "PESO2", "LIBERADO_ENTRADA"});
    Add("VORTA_MAT.ITEM_ENTRADA",
        {"SEQUENCIAL_ITEM_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", "CODIGO_MATERIAL",
         "CODIGO_ALMOXARIFADO", "QUANTIDADE", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM",
         "VALOR_MERCADORIA", "VALOR_TOTAL", "CREDITA_ICMS", "CREDITA_IPI",
         "SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS", "VALOR_UNITARIO"});
    Add("VORTA_PEC.ORDEM_COMPRA_GADO", {"ID_ORDEM_COMPRA_GADO",
                                        "TIPO_REGISTRO",
                                        "CODIGO_EMPRESA",
                                        "ID_LINHA_PRODUCAO",
                                        "SITUACAO",
                                        "DATA_COMPRA",
                                        "DATA_EMISSAO",
                                        "DATA_EMBARQUE",
                                        "DATA_ABATE",
                                        "USUARIO",
                                        "ID_ENTIDADE_ACESSOR",
                                        "ID_ENTIDADE_PROPRIETARIO",
                                        "ID_PROPRIEDADE_RURAL",
                                        "CODIGO_INDICE",
                                        "PESO_MORTO",
                                        "PESAR_BALANCA",
                                        "TIPO_FRETE",
                                        "TIPO_ABATE",
                                        "CABECA",
                                        "VALOR_ICMS",
                                        "QUANTIDADE_CAMINHAO",
                                        "DATA_FECHAMENTO",
                                        "USUARIO_FECHAMENTO",
                                        "ID_ORDEM_RECEBIMENTO",
                                        "TIPO_PROCEDENCIA"});
    Add("VORTA_PEC.ITEM_ORDEM_COMPRA_GADO",
        {"ID_ITEM_ORDEM_COMPRA_GADO", "ID_ORDEM_COMPRA_GADO", "ID_ESPECIE_GADO", "QUANTIDADE",
         "PESO_MEDIO", "VALOR_ARROBA", "FORMA_PAGAMENTO", "SITUACAO"});
    Add("VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA",
        {"ID_FORMA_PAGAMEN_ORDEM_COMPRA", "ID_ORDEM_COMPRA_GADO", "CODIGO_FORMA_PAGAMENTO",
         "PORCENTAGEM", "FORMA_PAGAMENTO", "DATA"});
    Add("VORTA_PEC.LOTE_ABATE", {"ID_LOTE_ABATE", "ID_ORDEM_COMPRA_GADO", "NUMERO_LOTE", "DATA",
                                 "SEQUENCIA", "QUANTIDADE", "DATA_FECHAMENTO"});
    Add("VORTA_PEC.RECEBIMENTO_GADO",
        {"ID_RECEBIMENTO_GADO", "ID_ORDEM_COMPRA_GADO", "DATA_EMISSAO", "PLACA_VEICULO"});
    Add("VORTA_PEC.ITEM_RECEBIMENTO_GADO",
        {"ID_ITEM_RECEBIMENTO_GADO", "ID_RECEBIMENTO_GADO", "ID_ESPECIE_GADO", "QUANTIDADE"});
    Add("VORTA_PEC.PESAGEM_GADO",
        {"ID_PESAGEM_GADO", "ID_ORDEM_COMPRA_GADO", "PLACA_VEICULO", "UF_PLACA", "PESO_LIQUIDO"});
    Add("VORTA_PEC.ADIANTAMENTO_COMPRA_GADO",
        {"ID_ADIANTAMENTO_COMPRA_GADO", "ID_ORDEM_COMPRA_GADO", "DATA_PAGAMENTO", "VALOR", "TIPO",
         "FAVORECIDO", "CODIGO_BANCO", "AGENCIA", "CONTA_CORRENTE", "DEDUZ_ACERTO_FINAL",
         "TIPO_CONTA", "TIPO_PESSOA_FAVORECIDO", "CODIGO_EMPRESA_LOCAL"});
    Add("VORTA_PEC.ACERTO_CONTA_BANCARIA",
        {"ID_ACERTO_CONTA_BANCARIA", "ID_ORDEM_COMPRA_GADO", "ID_CONTA_CORRENTE_ENTIDADE"});
    // Differs from the other payable insert by the link to the incoming note, which the carriers'
    // titles do not have.
    Add("VORTA_FIN.TITULO_PAGAR+NOTA", "VORTA_FIN.TITULO_PAGAR",
        {"SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA", "CODIGO_FORNECEDOR", "NUMERO_TITULO",
         "DATA_VENCIMENTO", "VALOR", "SITUACAO", "SEQUENCIAL_NOTA_ENTRADA"});
    Add("VORTA_FIS.CONTROLE_DATA_FATURAMENTO",
        {"ID_CONTROLE_DATA_FATURAMENTO", "CODIGO_EMPRESA", "DATA_FATURAMENTO", "USUARIO_ABERTURA",
         "DATA_ABERTURA", "USUARIO_FECHAMENTO", "DATA_FECHAMENTO", "SITUACAO"});
  }

  // A line of an order held in memory. Item is its key, taken when the order is drawn, so that the
  // order item, the note's item, the lot and the distribution can all refer to it.
  struct ItemGerado {
    long long Item, Produto;
    double Kg, Caixas, Unitario;
  };
  // An order drawn but not yet written. A romaneio needs the weights and totals of its orders
  // before its own row goes in, so drawing (NovoPedido) and writing (InserePedido) are separate
  // steps. Comprador points into the client list.
  struct PedidoGerado {
    long long Pedido;
    const char* Vendedor;
    const Cliente* Comprador;
    int Especie;
    std::vector<ItemGerado> Itens;
    double Total = 0, Kg = 0, Caixas = 0;
    bool Reentrega = false;  // delivered again: its delivery is what is invoiced
  };

  // Items of an order: cuts of the plant, kilograms shipped and their price.
  PedidoGerado NovoPedido(bool expedido) {
    // Takes the keys of the order and its items and adds up the totals, but writes nothing. Each
    // order made here must be passed on to InserePedido, as the keys and the order count have
    // already moved.
    PedidoGerado p;
    p.Pedido = ++k_.Pedido;
    p.Vendedor = kVendedores[chance_.Int(0, 3)];
    p.Comprador = &clientes_[chance_.Skewed(static_cast<int>(clientes_.size()))];
    p.Especie = chance_.Yes(0.7) ? 1 : 2;
    int n = chance_.Int(1, 7);
    for (int i = 0; i < n; ++i) {
      const Produto& produto = produtos_[chance_.Int(0, static_cast<int>(produtos_.size()) - 1)];
      double kg = chance_.Round(40, 1400);
      // Boxes of about 25 kg, at least one: 612.4 kg gives 24.496 and so 24 boxes. An order that
      // was not shipped has none.
      double caixas = expedido ? std::max(1.0, std::round(kg / 25)) : 0;
      double unitario = Cents(produto.Preco * chance_.Real(0.95, 1.05));
      p.Itens.push_back({++k_.Item, produto.Sequencial, kg, caixas, unitario});
      // Adds the rounded value of the line, the same expression Nota writes as the item's value,
      // so the note's total agrees with its items.
      p.Total += Cents(kg * unitario);
      p.Kg += kg;
      p.Caixas += caixas;
    }
    // The summands are already in cents; rounding again removes the small binary error that the
    // additions leave.
    p.Total = Cents(p.Total);
    ++pedidos_;
    return p;
  }

  // Writes an order and its items in one of three shapes used here: "F" on a romaneio and shipped,
  // "C" cancelled and "A" open, both without a romaneio. A romaneio of 0 means none; the loading
  // and billing columns are then NULL and `ordem` and `faturamento` are not used.
  void InserePedido(const PedidoGerado& p, double emissao, double entrega, const char* situacao,
                    long long romaneio, int ordem, long long transportadora, double faturamento,
                    bool expedido) {
    bool cancelado = std::strcmp(situacao, "C") == 0;
    const Cliente& c = *p.Comprador;
    if (romaneio)
      I("VORTA_VEN.PEDIDO")
          .Row(p.Pedido, ++k_.NumeroPedido, 1, c.Codigo, 1, representantes_[c.Representante],
               p.Especie, 1, transportadora, 1, emissao, entrega, situacao, "I", romaneio, ordem,
               "DEMO", std::floor(faturamento), expedido ? 1 : 0, p.Reentrega ? 1 : 0, 0, 0, 0.0,
               faturamento, 1, p.Vendedor, p.Vendedor, emissao, Null{}, Null{}, 0);
    else
      I("VORTA_VEN.PEDIDO")
          .Row(p.Pedido, ++k_.NumeroPedido, 1, c.Codigo, 1, representantes_[c.Representante],
               p.Especie, 1, transportadora, 1, emissao, entrega, situacao, "I", Null{}, Null{},
               Null{}, Null{}, 0, 0, 0, 0, 0.0, Null{}, 1, p.Vendedor, p.Vendedor, emissao,
               cancelado ? "DEMO" : "", Quando(cancelado, emissao + 1), 0);
    for (const ItemGerado& it : p.Itens) {
      // The quantity ordered stays on the item in each case. Weight and boxes appear when it was
      // shipped, and the quantity to invoice is the shipped weight, the ordered weight while the
      // order waits, and 0 once it is cancelled.
      double peso = expedido ? it.Kg : 0;
      I("VORTA_VEN.ITEM_PEDIDO")
          .Row(it.Item, p.Pedido, it.Produto, it.Kg, it.Caixas, peso, expedido ? peso + 12 : 0.0,
               cancelado ? 0.0 : (expedido ? peso : it.Kg), it.Unitario, expedido ? 1 : 0, "B", "K",
               it.Unitario);
    }
  }

  // One day of the plant: the billing day, the romaneios with everything
  // invoicing leaves behind them, cancelled orders and price releases.
  void Day(double day) {
    // The order of these calls is part of the result. The purchases draw their situations from the
    // document stream as the previous day left it; the cattle then restart that stream, and the
    // romaneios below go on from there.
    Compras(day);
    OrdensGado(day);
    // The billing day opens at 6:00 and closes at 20:00, written as fractions of a day: 6/24 and
    // 20/24.
    I("VORTA_FIS.CONTROLE_DATA_FATURAMENTO")
        .Row(++k_.Controle, 1, day, "DEMO", day + 6.0 / 24, "DEMO", day + 20.0 / 24, "F");
    int base = options_.RomaneiosPerDay;
    // Within a fifth of the average: 30 a day gives 24 to 36. The integer division turns an
    // average of 1 into 0 to 1, and the max brings the 0 back up to one romaneio.
    int n = std::max(1, chance_.Int(base * 4 / 5, base * 6 / 5));
    long long mestre = 0;
    for (int r = 0; r < n; ++r) {
      // A few romaneios travel grouped under the previous one of the day.
      bool filho = mestre && chance_.Yes(0.04);
      long long romaneio = Romaneio(day, filho ? mestre : 0);
      // A grouped romaneio never becomes a master, so groups have one level. If 101 is followed by
      // two grouped ones, 102 and 103, both point to 101. The first of the day has no master yet
      // and stays on its own.
      if (!filho) mestre = romaneio;
    }
    // Zero to four orders that were cancelled before loading. They get no romaneio, note or title.
    for (int c = chance_.Int(0, 4); c > 0; --c) {
      PedidoGerado p = NovoPedido(false);
      double emissao = day - chance_.Int(1, 3);
      long long transportadora = transportadoras_[chance_.Int(0, 9)].Sequencial;
      InserePedido(p, emissao, day + 1, "C", 0, 0, transportadora, 0, false);
    }
    // Prices released below the base for one client and one product. Three in ten hold for a
    // period, ending seven days later; the others have no final date.
    for (int l = chance_.Int(4, 12); l > 0; --l) {
      const Cliente& c = clientes_[chance_.Skewed(static_cast<int>(clientes_.size()))];
      const Produto& p = produtos_[chance_.Int(0, static_cast<int>(produtos_.size()) - 1)];
      double liberado = Cents(p.Preco * chance_.Real(0.9, 0.97));
      bool periodo = chance_.Yes(0.3);
      I("VORTA_VEN.LIBERACAO_PRECO")
          .Row(++k_.Liberacao, 1, c.Codigo, representantes_[c.Representante], 1, p.Sequencial,
               p.Preco, liberado, day, Quando(periodo, day + 7), 2.0, 0, 0, 1, 0, "DEMO", tabela_);
    }
  }

  // The day's incoming notes: purchases of the plant's suppliers, entered
  // and closed (the last weeks' still open), each with its items and the
  // payable titles of its instalments.
  void Compras(double day) {
    // 8 to 22 notes, 15 on average. The quantities and suppliers come from the purchases' stream;
    // what happened to the note and its taxes comes from the documents' stream.
    for (int n = compras_.Int(8, 22); n > 0; --n) {
      const Fornecedor& f = fornecedores_[compras_.Skewed(static_cast<int>(fornecedores_.size()))];
      long long nota = ++k_.NotaEntrada;
      long long numero = 1000 + compras_.Int(1, 999999);
      double emissao = day - compras_.Int(0, 5);
      struct Linha {
        long long Material;
        double Quantidade, Unitario;
      };
      std::vector<Linha> linhas;
      double produtos = 0;
      for (int i = compras_.Int(1, 6); i > 0; --i) {
        Linha l{insumos_[compras_.Int(0, static_cast<int>(insumos_.size()) - 1)],
                static_cast<double>(compras_.Int(1, 400)), compras_.Round(0.5, 120)};
        // Rounds line by line, as the item rows below do, so that the note's total is the sum of
        // its items.
        produtos += Cents(l.Quantidade * l.Unitario);
        linhas.push_back(l);
      }
      produtos = Cents(produtos);
      int parcelas = compras_.Int(1, 3);
      // The note's row names its first title before that title exists, by the key it is going to
      // get. Nothing may take a payable title key between here and the loop that writes the
      // instalments; there is at least one, so the key will be used.
      long long primeiro = k_.TituloPagar + 1;
      // The first guess is closed or open; the next step may replace it. Both tests place the day
      // exactly 30 days back among the recent ones, so no day is treated as old by one and recent
      // by the other.
      const char* situacao = day < today_ - 30 ? "F" : (compras_.Yes(0.8) ? "A" : "F");
      // Some notes stop on the way: divergent, with warnings, waiting for or
      // through analysis, cancelled or denied; the old ones were closed or
      // cancelled.
      double r = documentos_.Real(0, 1);
      // The cuts are cumulative: in the recent month 0.06 passes 0.05 and stays under 0.08, so it
      // gives "V". From 0.14 up, 86 percent, the first guess holds. For older notes 1.5 percent
      // become "C" and 0.5 percent "R".
      if (day >= today_ - 30)
        situacao = r < 0.05   ? "D"
                   : r < 0.08 ? "V"
                   : r < 0.10 ? "O"
                   : r < 0.12 ? "L"
                   : r < 0.14 ? "C"
                              : situacao;
      else
        situacao = r < 0.015 ? "C" : r < 0.02 ? "R" : situacao;
      // The notes the plant issues itself on its purchases (from ranchers
      // and producers without notes of their own) have their NF-e.
      std::optional<long long> nfe;
      // Taken from the counter that outgoing notes use too, because both write the same NF-e
      // table.
      if (documentos_.Yes(0.12)) nfe = ++k_.Nfe;
      // A few complement an earlier note of the supplier's.
      std::optional<long long> complementa;
      if (!numerosEntrada_.empty() && documentos_.Yes(0.01))
        complementa =
            numerosEntrada_[documentos_.Int(0, static_cast<int>(numerosEntrada_.size()) - 1)];
      numerosEntrada_.push_back(numero);
      if (numerosEntrada_.size() > 200) numerosEntrada_.erase(numerosEntrada_.begin());
      // The key is worked out once and goes on both the incoming note and its NF-e, so that the
      // two match.
      std::string chave = ChaveAcesso(emissao, numero, 900000 + nota);
      I("VORTA_MAT.NOTA_ENTRADA")
          .Row(nota, numero, "1", "NFE", situacao, day, emissao, 1, 1, 1, "M", f.Codigo, produtos,
               produtos, compras_.Yes(0.7) ? 1 : 0, chave, 55, primeiro, nfe, complementa,
               complementa ? std::optional<std::string>("1") : std::nullopt);
      if (nfe) {
        auto [nfeSituacao, forma] = SituacaoEdoc(day);
        I("VORTA_NFE.NOTA_FISCAL+ENTRADA")
            .Row(*nfe, 1, nfeSituacao, forma, chave, "55", "1", numero, emissao, numero, "NFE",
                 nota, 0, 0, "NE", 1, f.Entidade, f.Nome, day, produtos, "DEMO", emissao);
      }
      for (const Linha& l : linhas) {
        // Without discounts, expenses or a credited rate the unit cost is
        // what the goods cost.
        double mercadoria = Cents(l.Quantidade * l.Unitario);
        I("VORTA_MAT.ITEM_ENTRADA")
            .Row(++k_.ItemEntrada, nota, l.Material, 901, l.Quantidade, l.Quantidade, l.Unitario,
                 mercadoria, mercadoria, 1, 0, "70", "70", mercadoria / l.Quantidade);
        if (nfe)
          I("VORTA_NFE.ITEM_NOTA").Row(++k_.ItemNota, *nfe, l.Material, l.Quantidade, 1101, "UN");
      }
      // Its taxes: the ICMS it credits, and the IPI of some.
      I("VORTA_MAT.TRIBUTACAO_ENTRADA")
          .Row(++k_.Tributacao, nota, 1, 1, 1101, produtos, 12.0, Cents(produtos * 0.12),
               Cents(produtos * 0.12), "A", 1);
      if (documentos_.Yes(0.2))
        I("VORTA_MAT.TRIBUTACAO_ENTRADA")
            .Row(++k_.Tributacao, nota, 2, 2, 1101, produtos, 0.0, 0.0, 0.0, "A", 0);
      // The last instalment takes what is left, so the titles add up to the note: 100.00 in three
      // gives 33.33, 33.33 and 33.34. They fall due 28, 56 and 84 days after the entry, and those
      // due before today are already settled.
      double resto = produtos;
      for (int p = 1; p <= parcelas; ++p) {
        double valor = p < parcelas ? Cents(produtos / parcelas) : Cents(resto);
        resto -= valor;
        double vencimento = day + 28.0 * p;
        I("VORTA_FIN.TITULO_PAGAR+NOTA")
            .Row(++k_.TituloPagar, 1, f.Codigo, std::to_string(numero) + "-" + std::to_string(p),
                 vencimento, valor, vencimento < today_ ? "L" : "A", nota);
      }
    }
  }

  // The cattle of a day draw from a stream of that day's own, so that the
  // same day has the same orders, batches and weighings however many years
  // of history come before it: a month searched on a file of ten years and
  // on one of one year then finds the same orders.
  void GadoDoDia(double day, std::uint64_t sal) {
    // The day is spread over 64 bits by the multiplication and mixed into each seed, so that
    // neighbouring days get unrelated streams. `sal` separates the past orders (29) from the
    // coming ones (41). Three streams restart here, the documents' among them, which the day's
    // romaneios also use afterwards.
    const std::uint64_t dia = static_cast<std::uint64_t>(std::llround(day)) * 0xBF58476D1CE4E5B9ULL;
    gado_ = Chance((options_.Seed * 0x9E3779B97F4A7C15ULL + sal) ^ dia);
    adiantamentos_ = Chance((options_.Seed * 0xD6E8FEB86659FD93ULL + sal) ^ dia);
    documentos_ = Chance((options_.Seed * 0x94D049BB133111EBULL + sal) ^ dia);
  }

  // The day's cattle purchase orders of the slaughter line: bought some days
  // before, received and weighed, then settled (calculated); a few
  // cancelled, and the last days' only received or approved.
  void OrdensGado(double day) {
    // Has to come before the first draw; otherwise the number of orders would depend on the days
    // generated before.
    GadoDoDia(day, 29);
    for (int n = gado_.Int(6, 14); n > 0; --n) {
      const char* situacao;
      double r = gado_.Real(0, 1);
      // For the last five days, a draw of 0.9 gives an approved order ("AP"), and for an older one
      // a received order ("RE"). "AC", the situation Acertos settles, is given to the older days
      // alone.
      if (day >= today_ - 5)
        situacao = r < 0.6 ? "RE" : r < 0.95 ? "AP" : "CA";
      else
        situacao = r < 0.88 ? "AC" : r < 0.95 ? "RE" : "CA";
      OrdemGado(day, situacao);
    }
  }

  // Orders for the coming days: still pending, closed or approved.
  void OrdensGadoAbertas(double day) {
    // Restarts the streams like OrdensGado, so these orders do not depend on the length of the
    // history either. None of the three situations used here leads to a batch or a weighing.
    GadoDoDia(day, 41);
    for (int n = gado_.Int(3, 9); n > 0; --n) {
      double r = gado_.Real(0, 1);
      OrdemGado(day, r < 0.5 ? "PE" : r < 0.8 ? "FE" : "AP");
    }
  }

  // A receipt order of a day gone by: cattle received from where a purchase
  // order takes them. Most are received through one already.
  std::optional<long long> OrdemRecebimento(double abate, const Pecuarista& p) {
    // Returns before drawing when the slaughter is still to come, and otherwise makes a receipt
    // order for one purchase order in twenty. It takes its key before the purchase order does, so
    // that order can refer to it.
    if (abate > today_ || !documentos_.Yes(0.05)) return std::nullopt;
    long long ordem = ++k_.OrdemGado;
    I("VORTA_PEC.ORDEM_COMPRA_GADO")
        .Row(ordem, "R", 1, 1, "RE", abate - 2, abate - 2, abate - 1, abate, "DEMO", Null{},
             p.Entidade, p.Propriedade, 1, 1, 1, "C", "P", 0, 0, 1, abate - 1, "DEMO", Null{}, "C");
    // One receipt order in ten stays without a purchase order: its row is written, but the caller
    // gets no key to link.
    if (!documentos_.Yes(0.9)) return std::nullopt;
    return ordem;
  }

  // Writes one purchase order and what its situation calls for. `abate` is the slaughter day, from
  // which the other dates count: bought 2 to 10 days before, shipped the day before, paid two days
  // after.
  void OrdemGado(double abate, const char* situacao) {
    const Pecuarista& p = pecuaristas_[gado_.Skewed(static_cast<int>(pecuaristas_.size()))];
    std::optional<long long> recebidaPor = OrdemRecebimento(abate, p);
    long long assessor = assessores_[gado_.Int(0, static_cast<int>(assessores_.size()) - 1)];
    long long ordem = ++k_.OrdemGado;
    double compra = abate - gado_.Int(2, 10);
    // Any situation other than pending counts as closed and carries the closing date and user,
    // cancelled orders included.
    bool fechada = std::string(situacao) != "PE";
    int especies = gado_.Int(1, 3);
    long long cabecas = 0;
    std::vector<std::pair<int, long long>> itens;
    // One to three species with 6 to 40 heads each. The sum goes on the order and its batch, and
    // sets the trucks as 1 + heads / 40 in whole numbers: 39 heads need one, 45 need two.
    for (int e = 1; e <= especies; ++e) {
      long long quantidade = gado_.Int(6, 40);
      cabecas += quantidade;
      itens.push_back({e, quantidade});
    }
    I("VORTA_PEC.ORDEM_COMPRA_GADO")
        .Row(ordem, "C", 1, 1, situacao, compra, compra, abate - 1, abate, "DEMO", assessor,
             p.Entidade, p.Propriedade, 1, 1, 1, "C", "P", cabecas, 1,
             static_cast<long long>(1 + cabecas / 40),
             fechada ? std::optional<double>(compra + 1) : std::nullopt,
             fechada ? std::optional<std::string>("DEMO") : std::nullopt, recebidaPor, Null{});
    for (const auto& [especie, quantidade] : itens)
      I("VORTA_PEC.ITEM_ORDEM_COMPRA_GADO")
          .Row(++k_.ItemOrdemGado, ordem, especie, quantidade, gado_.Round(12, 22, 4),
               gado_.Round(260, 340, 2), "VI", "O");
    // One form of payment for the whole amount, dated two days after the slaughter, the same day
    // Acertos gives the settlement.
    I("VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA")
        .Row(++k_.FormaOrdemGado, ordem, gado_.Yes(0.6) ? 1 : 2, 100.0, "VI", abate + 2);
    // A third of the orders pay the rancher something ahead, some the freight
    // too; the orders of a rancher with an account are paid into it.
    if (adiantamentos_.Yes(0.35))
      for (int k = adiantamentos_.Int(1, 2); k > 0; --k)
        I("VORTA_PEC.ADIANTAMENTO_COMPRA_GADO")
            .Row(++k_.Adiantamento, ordem, compra + k, adiantamentos_.Round(2000, 40000, 2),
                 k == 1 ? "COMPRA" : "FRETE", "PECUARISTA", 237,
                 std::to_string(1000 + adiantamentos_.Int(0, 8999)),
                 std::to_string(10000 + adiantamentos_.Int(0, 89999)), k == 1 ? 1 : 0, 1, "F", 1);
    if (p.Conta && adiantamentos_.Yes(0.5))
      I("VORTA_PEC.ACERTO_CONTA_BANCARIA").Row(++k_.AcertoConta, ordem, p.Conta);
    // Only received and calculated orders had cattle arrive. The others end here, without batch,
    // carcasses, reception or weighing.
    std::string recebida = situacao;
    if (recebida != "RE" && recebida != "AC") return;
    I("VORTA_PEC.LOTE_ABATE")
        .Row(++k_.LoteAbate, ordem, 1, abate, gado_.Int(1, 30), cabecas, abate);
    // The batch's prices by species, and its carcasses weighed half by half.
    for (const auto& [especie, quantidade] : itens) {
      // Whole kilograms, of which the carcass yields half.
      double arrobas = documentos_.Round(15, 21, 2);
      // Rounding half the weight and doubling it keeps both figures whole: 7 heads at 17.33 give
      // 909.825, rounded to 910, so the weight is 1820 and the yield of 50 percent is exactly 910.
      double peso = 2 * std::round(quantidade * arrobas * 15 / 2);
      I("VORTA_PEC.LOTE_ABATE_PRECO")
          .Row(++k_.LotePreco, k_.LoteAbate, especie == 3 ? 2 : 1, quantidade, quantidade, peso,
               0.0, 0.0, 50.0, peso / 2, documentos_.Round(260, 340, 2), especie);
    }
    // One row for each head of the batch, the second half within 3 percent of the first. The batch
    // key is read from the counter, which still holds this order's batch; no other batch may be
    // numbered before this loop ends.
    for (long long c = 0; c < cabecas; ++c) {
      double meia = documentos_.Round(110, 160, 1);
      I("VORTA_PEC.CARCACA_PESAGEM")
          .Row(++k_.Carcaca, k_.LoteAbate, meia, Cents(meia * documentos_.Real(0.97, 1.03)), 1);
    }
    // The cattle arrive the day before the slaughter. The reception repeats the species and heads
    // of the order, and the truck's plate is shared with the weighings below.
    long long recebimento = ++k_.Recebimento;
    std::string placa = std::string("GAD") + std::to_string(1000 + gado_.Int(0, 8999));
    I("VORTA_PEC.RECEBIMENTO_GADO").Row(recebimento, ordem, abate - 1, placa);
    for (const auto& [especie, quantidade] : itens)
      I("VORTA_PEC.ITEM_RECEBIMENTO_GADO")
          .Row(++k_.ItemRecebimento, recebimento, especie, quantidade);
    for (int v = gado_.Int(1, 2); v > 0; --v)
      I("VORTA_PEC.PESAGEM_GADO")
          .Row(++k_.PesagemGado, ordem, placa, "MG", gado_.Round(8000, 18000, 0));
  }

  // An electronic document's situation on its day: authorised, a few
  // cancelled or denied; the last days' also typed or still in processing,
  // some of those in contingency (EPEC).
  std::pair<const char*, int> SituacaoEdoc(double day) {
    // "P" and "D" come up in the last three days alone; before that 98.5 percent are "A", 1.2
    // percent "C" and 0.3 percent "G". The limits are cumulative, so a recent draw of 0.85 gives
    // "D".
    double r = documentos_.Real(0, 1);
    const char* situacao;
    if (day >= today_ - 3)
      situacao = r < 0.70 ? "A" : r < 0.80 ? "P" : r < 0.90 ? "D" : r < 0.96 ? "C" : "G";
    else
      situacao = r < 0.985 ? "A" : r < 0.997 ? "C" : "G";
    // The second value is the form of issue: 4 for contingency, 1 otherwise. Its draw is made only
    // for documents in processing, so an older document, which is never "P", has form 1.
    bool epec = std::string(situacao) == "P" && documentos_.Yes(0.3);
    return {situacao, epec ? 4 : 1};
  }

  // Writes one loaded romaneio with what follows from it, and returns its key so that Day can
  // group later ones under it. `mestre` is the romaneio it travels under, or 0 for none.
  long long Romaneio(double day, long long mestre) {
    long long romaneio = ++k_.Romaneio;
    ++romaneios_;
    // A time between 6:00 and 18:00 as a fraction of the day: a draw of 135 minutes gives 495 /
    // 1440, which is 8:15.
    double data = day + (6 * 60 + chance_.Int(0, 12 * 60)) / 1440.0;
    const Veiculo& v = veiculos_[chance_.Int(0, static_cast<int>(veiculos_.size()) - 1)];
    const Transportadora& t = transportadoras_[chance_.Int(0, 9)];
    bool distribui = !mestre && chance_.Yes(0.03);
    int pedidos = chance_.Int(1, 7);
    std::vector<PedidoGerado> ps;
    double kg = 0, total = 0;
    // The orders are drawn before any row is written, because the weighing, the romaneio and the
    // manifest carry their summed weight or value.
    for (int i = 0; i < pedidos; ++i) {
      ps.push_back(NovoPedido(true));
      ps.back().Reentrega = chance_.Yes(0.005);
      kg += ps.back().Kg;
      total += ps.back().Total;
    }
    // There is at least one order and each has at least one item, so both first elements exist.
    // The lower limits of 1 in those draws must stay.
    long long predominante = ps[0].Itens[0].Produto;
    double tara = chance_.Round(9000, 16000, 0);
    long long pesagem = ++k_.Pesagem;
    // The truck is weighed empty 72 minutes before departure and loaded about 14 minutes before.
    // Each order adds 12 kg of packing, as its note's gross weight does: 5000 kg in three orders
    // on a 12000 kg truck give 5036 net and 17036 gross.
    I("VORTA_PEC.PESAGEM")
        .Row(pesagem, 1, 1, v.Placa, data - 0.05, data - 0.01, tara + kg + 12 * pedidos, tara,
             kg + 12 * pedidos, 0, "MG", data - 0.05);
    char hora[8];
    std::snprintf(hora, sizeof hora, "%02d:%02d", static_cast<int>((data - day) * 24),
                  static_cast<int>(std::fmod((data - day) * 1440, 60)));
    double precoFrete = chance_.Round(0.08, 0.32);
    std::string observacoes = chance_.Yes(0.1) ? "Entrega agendada" : "";
    const char* expedidor = kExpedidores[chance_.Int(0, 5)];
    I("VORTA_VEN.ROMANEIO")
        .Row(romaneio, 1, data, day, 1, expedidor, 0, "E", "L-" + std::to_string(romaneio), hora,
             hora, v.Placa, "MG", t.Sequencial, v.Codigo, v.Motorista, 1, 1, distribui ? "C" : "",
             mestre ? std::optional<long long>(mestre) : std::nullopt, 0, pesagem, 0, 0, precoFrete,
             1, predominante, day, expedidor, observacoes);

    // Pairs each note's key with its order for the freight document and the CT-e. The pointers
    // lead into `ps`, which must not grow or shrink once this list is in use.
    std::vector<std::pair<long long, const PedidoGerado*>> notas;
    int ordem = 0;
    for (const PedidoGerado& p : ps) {
      double emissao = day - chance_.Int(1, 3);
      double entrega = day + chance_.Int(1, 2);
      InserePedido(p, emissao, entrega, "F", romaneio, ++ordem, t.Sequencial, data, true);
      // A repeated delivery shows in two places, the flag on the order and this control row, which
      // names the same romaneio.
      if (p.Reentrega)
        I("VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS").Row(++k_.Entrega, p.Pedido, romaneio, "F");
      notas.push_back({Nota(p, day, romaneio, t.Sequencial), &p});
      if (distribui) Distribuicao(p, romaneio);
    }
    long long mdfe = ++k_.Mdfe;
    // A manifest is closed once its trip ends; the last days' are still on
    // their way, or not yet authorised.
    auto [manifesto, formaMdfe] = SituacaoEdoc(day);
    // The complement of the recent days in SituacaoEdoc: with today at 45000, day 44997 is still
    // open and 44996 is closed. A closed manifest takes "E" in place of the situation drawn, but
    // the draw is made either way.
    bool encerrado = day < today_ - 3;
    I("VORTA_FIS.MDFE")
        .Row(mdfe, 1, romaneio, mdfe, "1", "58", encerrado ? "E" : manifesto,
             encerrado ? std::optional<std::string>("F") : std::nullopt, formaMdfe, day, "ETC",
             v.Placa, Cents(total), kg + 12 * pedidos, predominante);
    // The freight comes first because its value is what the CT-e charges. Both name the buyer of
    // the first order as the recipient.
    if (t.Conhecimento) {
      double frete = Frete(day, v, t, notas, kg);
      long long cte = ++k_.Cte;
      auto [situacao, forma] = SituacaoEdoc(day);
      I("VORTA_FIS.CTE")
          .Row(cte, 1, situacao, ChaveAcesso(day, cte, romaneio), 1, cte, "1", "CTE", "57", day,
               forma, notas[0].second->Comprador->Entidade, Cents(total), frete, "DEMO");
      I("VORTA_FIS.CTE_VIAGEM").Row(cte, cte, romaneio);
      for (const auto& [nota, p] : notas)
        I("VORTA_FIS.CTE_VIAGEM_PEDIDO").Row(cte, p->Pedido, nota);
    }
    return romaneio;
  }

  // The note of an invoiced order: items, NF-e with its items, lots taken,
  // one receivable title.
  long long Nota(const PedidoGerado& p, double day, long long romaneio, long long transportadora) {
    // Takes the three keys together, since the rows refer to each other: the NF-e names the note
    // and the note names the NF-e. The note's number runs apart from its key.
    long long nota = ++k_.Nota, numero = ++k_.NumeroNota, nfe = ++k_.Nfe;
    auto [nfeSituacao, forma] = SituacaoEdoc(day);
    // The note follows its NF-e: generated while it is typed or processed,
    // issued once authorised, cancelled or denied with it.
    const std::string s = nfeSituacao;
    // The letters do not mean the same on both sides: a denied NF-e is "G" and its note "R", while
    // a note with "G" is one whose NF-e is still "P" or "D". An authorised "A" makes the note "I".
    const char* situacaoNota = s == "A" ? "I" : s == "C" ? "C" : s == "G" ? "R" : "G";
    I("VORTA_NFE.NOTA_FISCAL")
        .Row(nfe, 1, nfeSituacao, forma, ChaveAcesso(day, numero, nota), "55", "1", numero, day,
             numero, "NF", nota);
    I("VORTA_MAT.NOTA_SAIDA")
        .Row(nota, numero, p.Pedido, 1, "NF", "1", day, day, p.Total, p.Total, p.Caixas,
             situacaoNota, romaneio, p.Kg, p.Kg + 12, p.Comprador->Codigo, transportadora, "C", 0,
             0, 1, 1, nfe, "A", "5101");
    // Each item leaves three rows tied together: the goods that went out, the NF-e's item and the
    // lot they came from, which names the outgoing row by its key. The lot was produced two days
    // before.
    for (const ItemGerado& it : p.Itens) {
      long long saida = ++k_.ItemSaida;
      I("VORTA_VEN.ITEM_SAIDA_PRODUTO")
          .Row(saida, nota, it.Item, it.Produto, it.Kg, it.Kg, it.Unitario,
               Cents(it.Kg * it.Unitario), "K", "5101", 12.0, "KG");
      I("VORTA_NFE.ITEM_NOTA").Row(++k_.ItemNota, nfe, it.Produto, it.Kg, 5101, "KG");
      I("VORTA_VEN.ITEM_PEDIDO_LOTE")
          .Row(++k_.Lote, it.Item, it.Produto, it.Caixas, it.Kg, 1, saida,
               "L" + std::to_string(static_cast<long long>(day)) + "-" + std::to_string(it.Item),
               day - 2, day);
    }
    double vencimento = day + 28;
    // Titles due more than five days ago are paid, except one in two hundred left overdue. The
    // exception is drawn just for titles old enough, so the number of draws depends on the day.
    bool pago = vencimento < today_ - 5 && !chance_.Yes(0.005);
    std::optional<double> liquidacao = Quando(pago, vencimento + chance_.Int(-3, 10));
    // A cancelled or denied note's title is cancelled with it.
    bool cancelado = s == "C" || s == "G";
    // A cancelled title loses its payment dates even if one was drawn. A paid one keeps the
    // situation "A" and differs from an open one by those two dates.
    long long titulo = ++k_.Titulo;
    I("VORTA_FIN.TITULO_RECEBER")
        .Row(titulo, 1, p.Comprador->Codigo, std::to_string(numero) + "-1", 1, day, vencimento,
             vencimento, p.Total, 0, p.Especie, 237, 1, 0, cancelado ? "C" : "A",
             cancelado ? std::nullopt : liquidacao, cancelado ? std::nullopt : liquidacao);
    I("VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER").Row(titulo, p.Pedido, nota);
    return nota;
  }

  // A wholesaler's romaneio: each order's goods distributed to another client.
  void Distribuicao(const PedidoGerado& p, long long romaneio) {
    // Takes the receiver evenly from the whole client list, not by Skewed. The distribution
    // repeats the order's items in full, with the same boxes, weights and prices.
    long long d = ++k_.Distribuicao;
    const Cliente& c = clientes_[chance_.Int(0, static_cast<int>(clientes_.size()) - 1)];
    I("VORTA_VEN.DISTRIBUICAO_VAZODAZO").Row(d, romaneio, p.Pedido, c.Codigo, 1, 1);
    for (const ItemGerado& it : p.Itens)
      I("VORTA_VEN.DISTRIBUICAO_VAZODAZO_ITEM")
          .Row(++k_.DistribuicaoItem, d, it.Item, it.Caixas, it.Kg, it.Produto, it.Unitario, it.Kg);
  }

  // The freight document of a carrier that issues them, with its notes and
  // the carrier's payable title.
  double Frete(double day, const Veiculo& v, const Transportadora& t,
               const std::vector<std::pair<long long, const PedidoGerado*>>& notas, double kg) {
    // `notas` must not be empty: the first entry gives the recipient, the city of delivery and the
    // note named on the document. Returns the value charged, which the CT-e repeats.
    long long frete = ++k_.Frete;
    const Cliente& destino = *notas[0].second->Comprador;
    double valorNotas = 0, volumes = 0;
    for (const auto& [nota, p] : notas) {
      valorNotas += p->Total;
      volumes += p->Caixas;
    }
    // A rate per kilogram on the net weight: 5000 kg at 0.20 gives 1000.00, with 120.00 of ICMS at
    // 12 percent.
    double valor = Cents(kg * chance_.Real(0.08, 0.32));
    I("VORTA_PEC.FRETE_CTRC")
        .Row(frete, 1, frete, "1", day, day + 2, "I", 1, "C", empresa_, destino.Entidade,
             kCidades[0].Id, kCidades[destino.Cidade].Id, kCidades[destino.Cidade].Nome,
             kCidades[destino.Cidade].Uf, v.Codigo, v.Placa, "MG", v.Motorista, t.Sequencial, 1,
             volumes, "CAIXA", kg, Cents(valorNotas), notas[0].first, 1, kg, valor, valor, 12.0,
             Cents(valor * 0.12), valor, 5352, day, "DEMO", t.Sequencial, kg, valor, 0);
    for (const auto& [nota, p] : notas)
      I("VORTA_PEC.FRETE_CTRC_NOTA")
          .Row(++k_.FreteNota, frete, "55", 1, nota, nota, "1", day, "5101", p->Total, p->Total,
               ChaveAcesso(day, nota, nota));
    I("VORTA_FIN.TITULO_PAGAR")
        .Row(++k_.TituloPagar, 1, t.Entidade, "CTRC-" + std::to_string(frete), day + 30, valor,
             day + 30 < today_ ? "L" : "A");
    return valor;
  }

  // Approved orders of the last days still waiting for a romaneio.
  void PedidosEmAberto(double day) {
    // 10 to 20 orders a day, written with situation "A", no romaneio and nothing shipped, for
    // delivery one to three days later.
    for (int n = chance_.Int(10, 20); n > 0; --n) {
      PedidoGerado p = NovoPedido(false);
      double entrega = day + chance_.Int(1, 3);
      long long transportadora = transportadoras_[chance_.Int(0, 9)].Sequencial;
      InserePedido(p, day, entrega, "A", 0, 0, transportadora, 0, false);
    }
  }

  // Each calculated order of the history settled once, closed, on the
  // order's property, for what its items are worth (its notes take the
  // rancher's funrural off), two days after the slaughter. Written from the orders themselves, so
  // that the streams the rest of the history draws from stay as they were.
  void Acertos() {
    // The keys go on from the last settlement through the row numbers: after 4, three orders get
    // 5, 6 and 7. The value is the sum over the items, so 20 heads at 18 and 300 add 108,000. The
    // filters leave out receipt orders, other situations and the demo's own orders.
    const long long antes = k_.Acerto;
    Exec(db_,
         "INSERT INTO \"VORTA_PEC.ACERTO\" (ID_ACERTO, ID_ORDEM_COMPRA_GADO, "
         "ID_PROPRIEDADE_RURAL, SITUACAO_ACERTO, ENCERRADO, CANCELADO, VALOR_LIQUIDO, DATA) "
         "SELECT " +
             std::to_string(antes) +
             " + ROW_NUMBER() OVER (ORDER BY O.ID_ORDEM_COMPRA_GADO), O.ID_ORDEM_COMPRA_GADO, "
             "O.ID_PROPRIEDADE_RURAL, 'C', 1, 0, (SELECT ROUND(SUM(I.PESO_MEDIO * "
             "I.VALOR_ARROBA * I.QUANTIDADE), 2) FROM \"VORTA_PEC.ITEM_ORDEM_COMPRA_GADO\" I "
             "WHERE I.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO), O.DATA_ABATE + 2 "
             "FROM \"VORTA_PEC.ORDEM_COMPRA_GADO\" O WHERE O.TIPO_REGISTRO = 'C' AND "
             "O.SITUACAO = 'AC' AND O.ID_ORDEM_COMPRA_GADO > " +
             std::to_string(ordensDoDemo_));
    // The count belongs to the last statement run on the connection, so it has to be read right
    // after the insert.
    k_.Acerto = antes + sqlite3_changes(db_);
  }

  // Set once from the keys just read. Without it, Acertos would settle the demo's calculated
  // orders as well.
  long long ordensDoDemo_ = 0;  // the cattle orders' last key before the history

  // Sequences and note numbering go on after the history's keys.
  void Sequences() {
    // Pairs each sequence with the last key written to its table. The list is read after the
    // history, the settlements included, so the values are final for these counters.
    const std::pair<const char*, long long> kSequences[] = {
        {"VORTA_VEN.SQ_ROMANEIO", k_.Romaneio},
        {"VORTA_VEN.SQ_PEDIDO", k_.Pedido},
        {"VORTA_VEN.SQ_ITEM_PEDIDO", k_.Item},
        {"VORTA_VEN.SQ_ITEM_PEDIDO_LOTE", k_.Lote},
        {"VORTA_MAT.SQ_NOTA_SAIDA", k_.Nota},
        {"VORTA_NFE.SQ_NOTA_FISCAL", k_.Nfe},
        {"VORTA_VEN.SQ_ITEM_SAIDA_PRODUTO", k_.ItemSaida},
        {"VORTA_FIN.SQ_TITULO_RECEBER", k_.Titulo},
        {"VORTA_PEC.SQ_PESAGEM", k_.Pesagem},
        {"VORTA_FIS.SQ_MDFE", k_.Mdfe},
        {"VORTA_PEC.SQ_FRETE_CTRC", k_.Frete},
        {"VORTA_PEC.SQ_FRETE_CTRC_NOTA", k_.FreteNota},
        {"VORTA_VEN.SQ_DISTRIBUICAO_VAZODAZO", k_.Distribuicao},
        {"VORTA_VEN.SQ_DISTRIBUICAO_VAZODAZO_ITEM", k_.DistribuicaoItem},
        {"VORTA_VEN.SQ_LIBERACAO_PRECO", k_.Liberacao},
        {"VORTA_FIS.SQ_CONTROLE_DATA_FATURAMENTO", k_.Controle},
        {"VORTA_MAT.SQ_NOTA_ENTRADA", k_.NotaEntrada},
        {"VORTA_MAT.SQ_ITEM_ENTRADA", k_.ItemEntrada},
        {"VORTA_PEC.SQ_ORDEM_COMPRA_GADO", k_.OrdemGado},
        {"VORTA_PEC.SQ_ITEM_ORDEM_COMPRA_GADO", k_.ItemOrdemGado},
        {"VORTA_PEC.SQ_FORMA_PAGAMENTO_COMPRA", k_.FormaOrdemGado},
        {"VORTA_PEC.SQ_LOTE_ABATE", k_.LoteAbate},
        {"VORTA_FIN.SQ_CONTA_CORRENTE_ENTIDADE", k_.ContaEntidade},
        {"VORTA_PEC.SQ_ADIANTAMENTO_COMPRA_GADO", k_.Adiantamento},
        {"VORTA_PEC.SQ_ACERTO_CONTA_BANCARIA", k_.AcertoConta},
        {"VORTA_MAT.SQ_TRIBUTACAO_ENTRADA", k_.Tributacao},
        {"VORTA_PEC.SQ_CARCACA_PESAGEM", k_.Carcaca},
        {"VORTA_PEC.SQ_ACERTO", k_.Acerto},
    };
    // The two-argument MAX picks the larger number, so a sequence that is already ahead is not
    // moved back. A name missing from the table changes no row and raises nothing.
    for (const auto& [name, last] : kSequences)
      Exec(db_, "UPDATE \"vorta.sequences\" SET LAST_VALUE = MAX(LAST_VALUE, " +
                    std::to_string(last) + ") WHERE NAME = '" + name + "'");
    // Note numbers are kept apart from the keys, by company and series. Company 1 and series 1 are
    // the ones Nota writes.
    Exec(db_,
         "UPDATE \"VORTA_MAT.NOTA_SAIDA_SEQUENCIA\" SET SEQUENCIA_NOTA = MAX(SEQUENCIA_NOTA, " +
             std::to_string(k_.NumeroNota) + ") WHERE CODIGO_EMPRESA = 1 AND SERIE = '1'");
    // Zero changed rows means the numbering has no row for this company and series yet, so one is
    // added. The test must follow the update directly, as it reads the last statement's count.
    if (sqlite3_changes(db_) == 0)
      Exec(db_,
           "INSERT INTO \"VORTA_MAT.NOTA_SAIDA_SEQUENCIA\" (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) "
           "VALUES (1, '1', " +
               std::to_string(k_.NumeroNota) + ")");
  }
};

}  // namespace

// Expects the demo's tables and rows in `db` and an open transaction around the call. The
// generator is a temporary, so its remaining statements are finalized before this returns, and
// also when an exception passes through.
void GeraHistoria(sqlite3* db, const PlantOptions& options, double today, std::ostream* progress) {
  Generator(db, options, today, progress).Run();
}

}  // namespace vorta
