// On a file, a query left half read keeps reading the database as it stood
// when it opened, while the connection goes on writing and committing: the
// writes neither wait for its rest nor show in it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

constexpr int kNotasDoCursor = 1000;

class SnapshotCursor : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(::testing::TempDir()) /
              ("snapshot_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // A function of the select list that counts the rows it was read for,
    // one that fails on a chosen row, and one that reads the session.
    packages_.Register({"VORTA.PKG_TESTE.CONTA", false, ftFloat,
                        [this](Connection&, std::vector<PackageArg>& args) {
                          ++lidas_;
                          if (args.at(0).Value.AsInteger() == falhaEm_ * 10)
                            throw EDatabaseError(20001, "ORA-20001: Nota sem valor");
                          return args.at(0).Value;
                        }});
    packages_.Register({"VORTA.PKG_TESTE.VALOR_DE", false, ftFloat,
                        [](Connection& c, std::vector<PackageArg>& args) {
                          BindValues b{{"ID", args.at(0).Value}};
                          StatementResult r =
                              c.Run("SELECT VALOR FROM VORTA.NOTA WHERE ID = :ID", b);
                          return r.Rows.empty() ? Variant() : r.Rows[0][0];
                        }});
    packages_.Register(
        {"VORTA.PKG_TESTE.EMPRESA", false, ftFloat, [](Connection& c, std::vector<PackageArg>&) {
           return c.SessionValue("VORTA.PKG_TESTE.EMPRESA");
         }});
    conn_ = Abre((folder_ / "planta.db").string());
    conn_->Run("CREATE TABLE VORTA.NOTA (ID NUMBER PRIMARY KEY, VALOR NUMBER, OBS VARCHAR2(40))");
    conn_->Run("CREATE TABLE VORTA.DUAL (DUMMY VARCHAR2(1))");
    conn_->Run("INSERT INTO VORTA.DUAL VALUES ('X')");
    conn_->StartTransaction();
    for (int id = 1; id <= kNotasDoCursor; ++id) {
      BindValues v{{"ID", Variant(id)}, {"V", Variant(id * 10)}};
      conn_->Run("INSERT INTO VORTA.NOTA VALUES (:ID, :V, 'x')", v);
    }
    conn_->Commit();
    db_.SetDatabaseName("Data_Base");
    db_.SetHandle(conn_.get());
  }

  void TearDown() override {
    conn_.reset();
    fs::remove_all(folder_);
  }

  std::unique_ptr<Connection> Abre(const std::string& target) {
    ConnectionOptions options;
    options.Packages = &packages_;
    return std::make_unique<Connection>(target, options);
  }

  // The notes in key order, each read through the counting function.
  std::unique_ptr<TQuery> Notas() {
    auto q = std::make_unique<TQuery>();
    q->DatabaseName = "Data_Base";
    q->SQL.Add("SELECT ID, VORTA.PKG_TESTE.CONTA(VALOR) VALOR FROM VORTA.NOTA ORDER BY ID");
    return q;
  }

  // Every row of the query from where it stands: ID -> VALOR, no ID twice.
  static std::map<int, long long> Linhas(TQuery& q) {
    std::map<int, long long> linhas;
    for (q.First(); !q.Eof(); q.Next()) {
      const int id = q.FieldByName("ID")->AsInteger();
      EXPECT_TRUE(linhas.emplace(id, q.FieldByName("VALOR")->AsInteger()).second) << id;
    }
    return linhas;
  }

  long long Valor(int id) {
    BindValues b{{"ID", Variant(id)}};
    StatementResult r = conn_->Run("SELECT VALOR FROM VORTA.NOTA WHERE ID = :ID", b);
    return r.Rows.empty() ? -999 : r.Rows[0][0].AsInteger();
  }

  // Frames of the log a checkpoint could not copy back: a snapshot older
  // than the last commit holds them.
  int FramesHeld() {
    int log = 0, copied = 0;
    sqlite3_wal_checkpoint_v2(conn_->Native(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &copied);
    return log - copied;
  }

  fs::path folder_;
  PackageRegistry packages_;
  std::unique_ptr<Connection> conn_;
  TDatabase db_;
  int lidas_ = 0;
  int falhaEm_ = -1;  // no row
};

TEST_F(SnapshotCursor, AHalfReadQueryGivesTheRowsAsTheyWereWhileTheConnectionWrites) {
  auto q = Notas();
  TUpdateSQL upd;
  upd.ModifySQL.Add("UPDATE VORTA.NOTA SET VALOR = :VALOR WHERE ID = :OLD_ID");
  q->UpdateObject = &upd;
  q->Open();
  const int screenful = lidas_;
  ASSERT_LT(screenful, 150);

  // Its own rows, read and not yet read, changed and committed in every way
  // the connection writes; an edit of the current row through the query.
  BindValues none;
  conn_->Run("UPDATE VORTA.NOTA SET VALOR = -1 WHERE ID IN (5, 999)", none);
  conn_->Run("DELETE FROM VORTA.NOTA WHERE ID = 998", none);
  conn_->Run("INSERT INTO VORTA.NOTA VALUES (1001, 0, 'nova')", none);
  conn_->Run("BEGIN UPDATE VORTA.NOTA SET VALOR = -2 WHERE ID = 997; END;", none);
  db_.StartTransaction();
  conn_->Run("DELETE FROM VORTA.NOTA WHERE ID = 996", none);
  db_.Commit();
  q->Edit();
  q->FieldByName("VALOR")->SetAsInteger(7);
  q->Post();
  EXPECT_EQ(lidas_, screenful);  // nothing read the rest
  EXPECT_EQ(Valor(1), 7);

  std::map<int, long long> linhas = Linhas(*q);
  ASSERT_EQ(linhas.size(), static_cast<size_t>(kNotasDoCursor));
  EXPECT_EQ(linhas.begin()->first, 1);
  EXPECT_EQ(linhas.rbegin()->first, kNotasDoCursor);
  EXPECT_EQ(linhas[1], 7);  // edited here
  for (int id : {5, 996, 997, 998, 999}) EXPECT_EQ(linhas[id], id * 10) << id;

  // The next open sees what was written.
  q->Close();
  q->Open();
  linhas = Linhas(*q);
  EXPECT_EQ(linhas.size(), static_cast<size_t>(kNotasDoCursor - 1));
  EXPECT_EQ(linhas[999], -1);
  EXPECT_EQ(linhas[997], -2);
  EXPECT_EQ(linhas.count(998) + linhas.count(996), 0u);
  EXPECT_EQ(linhas[1001], 0);
}

// What a function of the select list looks up for a row is of the same
// snapshot as the row.
TEST_F(SnapshotCursor, WhatAFunctionLooksUpAgreesWithTheRow) {
  auto q = std::make_unique<TQuery>();
  q->DatabaseName = "Data_Base";
  q->SQL.Add("SELECT ID, VALOR, VORTA.PKG_TESTE.VALOR_DE(ID) VISTO FROM VORTA.NOTA ORDER BY ID");
  q->Open();
  BindValues none;
  conn_->Run("UPDATE VORTA.NOTA SET VALOR = -1", none);
  int linhas = 0;
  for (q->First(); !q->Eof(); q->Next(), ++linhas)
    ASSERT_EQ(q->FieldByName("VISTO")->AsInteger(), q->FieldByName("VALOR")->AsInteger())
        << q->FieldByName("ID")->AsInteger();
  EXPECT_EQ(linhas, kNotasDoCursor);
}

TEST_F(SnapshotCursor, MoreHalfReadQueriesThanReadersAllKeepTheirRows) {
  std::vector<std::unique_ptr<TQuery>> listas;
  for (int i = 0; i < 9; ++i) {
    listas.push_back(Notas());
    listas.back()->Open();
  }
  BindValues none;
  conn_->Run("UPDATE VORTA.NOTA SET VALOR = 0", none);
  conn_->Run("DELETE FROM VORTA.NOTA WHERE ID > 500", none);
  for (auto& q : listas) {
    std::map<int, long long> linhas = Linhas(*q);
    ASSERT_EQ(linhas.size(), static_cast<size_t>(kNotasDoCursor));
    EXPECT_EQ(linhas[kNotasDoCursor], kNotasDoCursor * 10);
  }
}

TEST_F(SnapshotCursor, AQueryOpenedInATransactionSeesItsUncommittedRows) {
  BindValues none;
  db_.StartTransaction();
  conn_->Run("INSERT INTO VORTA.NOTA VALUES (1001, 5, 'nova')", none);
  conn_->Run("UPDATE VORTA.NOTA SET VALOR = -1 WHERE ID = 999", none);
  auto q = Notas();
  q->Open();
  // Written after the open, in the same transaction: not in its rows.
  conn_->Run("UPDATE VORTA.NOTA SET VALOR = -2 WHERE ID = 1000", none);
  std::map<int, long long> linhas = Linhas(*q);
  EXPECT_EQ(linhas.size(), static_cast<size_t>(kNotasDoCursor + 1));
  EXPECT_EQ(linhas[1001], 5);
  EXPECT_EQ(linhas[999], -1);
  EXPECT_EQ(linhas[1000], 10000);
  db_.Rollback();
  EXPECT_EQ(Valor(999), 9990);
}

TEST_F(SnapshotCursor, AQueryGivenUpLetsGoOfItsSnapshot) {
  const struct {
    const char* como;
    std::function<void(std::unique_ptr<TQuery>&)> larga;
  } casos[] = {
      {"Close", [](std::unique_ptr<TQuery>& q) { q->Close(); }},
      {"reopened", [](std::unique_ptr<TQuery>& q) { q->Close(), q->Open(); }},
      {"Refresh", [](std::unique_ptr<TQuery>& q) { q->Refresh(); }},
      {"SQL changed", [](std::unique_ptr<TQuery>& q) { q->SQL.Add(""); }},
      {"freed", [](std::unique_ptr<TQuery>& q) { q.reset(); }},
      {"read to the end", [](std::unique_ptr<TQuery>& q) { q->Last(); }},
  };
  BindValues none;
  for (const auto& caso : casos) {
    auto q = Notas();
    q->Open();
    conn_->Run("UPDATE VORTA.NOTA SET VALOR = VALOR + 1", none);
    ASSERT_GT(FramesHeld(), 0) << caso.como;
    caso.larga(q);
    EXPECT_EQ(FramesHeld(), 0) << caso.como;
  }
}

TEST_F(SnapshotCursor, AReaderSeesWhatTheConnectionSees) {
  BindValues none;
  // A link to another file and one in memory, a sequence, a temporary
  // table with rows of this session, a value of the session's package state.
  {
    auto outra = Abre((folder_ / "filial.db").string());
    outra->Run("CREATE TABLE VORTA.FILIAL (ID NUMBER, NOME VARCHAR2(20))");
    outra->Run("INSERT INTO VORTA.FILIAL VALUES (2, 'Norte')");
  }
  const std::string memoria =
      "file:snapshot_memoria_" + std::to_string(::getpid()) + "?mode=memory&cache=shared";
  auto lembrada = Abre(memoria);
  lembrada->Run("CREATE TABLE VORTA.MEMORIA (ID NUMBER)");
  lembrada->Run("INSERT INTO VORTA.MEMORIA VALUES (3)");
  conn_->Run("CREATE DATABASE LINK FILIAL USING '" + (folder_ / "filial.db").string() + "'");
  conn_->AttachLink("MEMORIA", memoria);
  conn_->Run("CREATE SEQUENCE VORTA.SQ_NOTA START WITH 40 INCREMENT BY 1");
  EXPECT_EQ(conn_->Run("SELECT VORTA.SQ_NOTA.NEXTVAL FROM DUAL").Rows[0][0].AsInteger(), 40);
  conn_->Run("CREATE GLOBAL TEMPORARY TABLE VORTA.MARCADA (ID NUMBER)");
  conn_->Run("INSERT INTO VORTA.MARCADA VALUES (4)");
  conn_->SessionValue("VORTA.PKG_TESTE.EMPRESA") = Variant(7);

  const struct {
    const char* sql;
    bool aParte;  // read on a reader
    std::vector<Variant> linha;
  } casos[] = {
      {"SELECT N.ID, F.NOME FROM VORTA.NOTA N, VORTA.FILIAL@FILIAL F WHERE F.ID = N.ID",
       true,
       {Variant(2), Variant("Norte")}},
      {"SELECT VORTA.SQ_NOTA.NEXTVAL FROM DUAL", true, {Variant(41)}},
      {"SELECT VORTA.SQ_NOTA.CURRVAL, VORTA.PKG_TESTE.EMPRESA() FROM DUAL",
       true,
       {Variant(41), Variant(7)}},
      {"SELECT ID FROM VORTA.MARCADA", false, {Variant(4)}},
      {"SELECT M.ID FROM VORTA.MEMORIA@MEMORIA M", false, {Variant(3)}},
  };
  // What traces the connection's statements sees those its readers run.
  std::vector<std::string> vistos;
  conn_->TraceStatements(
      [](unsigned, void* self, void* stmt, void*) {
        static_cast<std::vector<std::string>*>(self)->push_back(
            sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)));
        return 0;
      },
      &vistos);
  for (const auto& caso : casos) {
    std::unique_ptr<Cursor> c = conn_->OpenCursor(caso.sql, none);
    EXPECT_EQ(c->HoldsSnapshot(), caso.aParte) << caso.sql;
    ASSERT_TRUE(c->Step()) << caso.sql;
    for (size_t i = 0; i < caso.linha.size(); ++i)
      EXPECT_EQ(c->ColumnValue(static_cast<int>(i)).AsString(), caso.linha[i].AsString())
          << caso.sql;
  }
  conn_->TraceStatements(nullptr, nullptr);
  EXPECT_TRUE(std::any_of(vistos.begin(), vistos.end(), [](const std::string& sql) {
    return sql.find("F.NOME") != std::string::npos;
  }));
  // The number a reader drew is the connection's.
  EXPECT_EQ(conn_->Run("SELECT VORTA.SQ_NOTA.CURRVAL FROM DUAL").Rows[0][0].AsInteger(), 41);
}

TEST_F(SnapshotCursor, AReadersErrorReachesTheCallerInTheSystemsWords) {
  // A function of the select list failing on a row past the first screenful.
  falhaEm_ = 900;
  auto q = Notas();
  q->Open();
  conn_->Run("UPDATE VORTA.NOTA SET OBS = 'y' WHERE ID = 1");
  try {
    q->Last();
    ADD_FAILURE() << "the rest was read";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.OracleCode(), 20001);
    EXPECT_STREQ(e.what(), "ORA-20001: Nota sem valor");
  }
  // The engine failing on a row past the first screenful: the message the
  // connection gives for the same statement.
  const std::string transborda =
      "SELECT ID, CASE WHEN ID = 900 THEN JSON('x') ELSE ID END V "
      "FROM VORTA.NOTA ORDER BY ID";
  auto r = std::make_unique<TQuery>();
  r->DatabaseName = "Data_Base";
  r->SQL.Add(transborda);
  r->Open();
  std::string noLeitor;
  try {
    r->Last();
    ADD_FAILURE() << "the rest was read";
  } catch (const EDatabaseError& e) {
    noLeitor = e.what();
  }
  try {
    conn_->Run(transborda);
    ADD_FAILURE() << "the engine ran it";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(noLeitor, e.what());
  }
  // A statement the engine cannot run.
  try {
    conn_->OpenCursor("SELECT ID FROM VORTA.NENHUMA", {});
    ADD_FAILURE() << "opened";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.OracleCode(), 942);
  }
}

}  // namespace
}  // namespace vorta
