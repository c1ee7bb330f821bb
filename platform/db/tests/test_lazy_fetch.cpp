// A query opens on its first screenful and reads the rest as it is needed,
// yet every reader sees all its rows, as they stood when it opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

constexpr int kNotas = 1000;

class LazyFetch : public ::testing::Test {
 protected:
  void SetUp() override {
    // A function of the select list that counts the rows it was read for.
    packages_.Register({"VORTA.PKG_TESTE.CONTA", false, ftFloat,
                        [this](Connection&, std::vector<PackageArg>& args) {
                          ++lidas_;
                          return args.at(0).Value;
                        }});
    ConnectionOptions options;
    options.Packages = &packages_;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    conn_ = std::make_unique<Connection>(
        std::string("file:lazy_") + info->name() + "?mode=memory&cache=shared", options);
    conn_->Run("CREATE TABLE VORTA.NOTA (ID NUMBER PRIMARY KEY, VALOR NUMBER, OBS VARCHAR2(40))");
    conn_->StartTransaction();
    for (int id = 1; id <= kNotas; ++id) {
      BindValues v{{"ID", Variant(id)},
                   {"V", Variant(id * 10)},
                   {"O", Variant(std::string(id == kNotas ? 30 : 3, 'x'))}};
      conn_->Run("INSERT INTO VORTA.NOTA VALUES (:ID, :V, :O)", v);
    }
    conn_->Commit();
    db_.SetDatabaseName("Data_Base");
    db_.SetHandle(conn_.get());
  }

  // The notes in key order, each read through the counting function.
  std::unique_ptr<TQuery> Notas() {
    auto q = std::make_unique<TQuery>();
    q->DatabaseName = "Data_Base";
    q->SQL.Add(
        "SELECT ID, VORTA.PKG_TESTE.CONTA(VALOR) VALOR, OBS || '' OBS FROM VORTA.NOTA ORDER BY ID");
    return q;
  }

  PackageRegistry packages_;
  std::unique_ptr<Connection> conn_;
  TDatabase db_;
  int lidas_ = 0;
};

TEST_F(LazyFetch, ItOpensOnAScreenfulAndEveryReaderSeesEveryRow) {
  auto q = Notas();
  q->Open();
  EXPECT_LT(lidas_, 150);  // the first screenful, not the thousand
  EXPECT_FALSE(q->IsEmpty());
  EXPECT_EQ(q->FieldByName("ID")->AsInteger(), 1);
  // A text of no declared size is as wide as the longest value read.
  EXPECT_EQ(q->FieldByName("OBS")->Size(), 3);
  // Another query reads beside it; what may write first reads the rest.
  BindValues none;
  conn_->Run("SELECT 1 FROM VORTA.NOTA WHERE ID = 1", none);
  conn_->OpenCursor("SELECT ID FROM VORTA.NOTA WHERE ID = 2", none);
  EXPECT_LT(lidas_, 150);
  conn_->Run("UPDATE VORTA.NOTA SET OBS = OBS WHERE ID = 0", none);
  EXPECT_EQ(lidas_, kNotas);
  EXPECT_EQ(q->FieldByName("OBS")->Size(), 30);
  for (const char* escreve : {"BEGIN NULL; END;", "DELETE FROM VORTA.NOTA WHERE ID = 0"}) {
    auto d = Notas();
    lidas_ = 0;
    d->Open();
    conn_->Run(escreve, none);
    EXPECT_EQ(lidas_, kNotas) << escreve;
  }

  // Each way of reaching rows past those read reads on to them.
  const struct {
    const char* como;
    std::function<int(TQuery&)> valor;
    int esperado;
  } leituras[] = {
      {"RecordCount", [](TQuery& d) { return d.RecordCount(); }, kNotas},
      {"Locate", [](TQuery& d) { return d.Locate("ID", Variant(900)) ? d.RecNo() : 0; }, 900},
      {"RowValue", [](TQuery& d) { return d.RowValue(950, 0).AsInteger(); }, 950},
      {"Last", [](TQuery& d) { return d.Last(), d.FieldByName("ID")->AsInteger(); }, kNotas},
      {"SetRecNo", [](TQuery& d) { return d.SetRecNo(700), d.FieldByName("ID")->AsInteger(); },
       700},
      {"MoveBy", [](TQuery& d) { return d.MoveBy(640), d.RecNo(); }, 641},
      {"Next to the end",
       [](TQuery& d) {
         int n = 0;
         for (d.First(); !d.Eof(); d.Next()) ++n;
         return n;
       },
       kNotas},
      {"Filter",
       [](TQuery& d) {
         d.SetFilter([](TDataSet& x) { return x.FieldByName("ID")->AsInteger() % 100 == 0; });
         d.SetFiltered(true);
         int n = d.RecordCount();
         d.SetFiltered(false);
         return n;
       },
       10},
      {"Locate of no row", [](TQuery& d) { return d.Locate("ID", Variant(5000)) ? 1 : 0; }, 0},
  };
  for (const auto& l : leituras) {
    auto d = Notas();
    d->Open();
    EXPECT_EQ(l.valor(*d), l.esperado) << l.como;
  }
}

// A search stops at the row it finds: the rows past it are read only a
// short step ahead, where a grid's growing batches would read on to twice
// as many. What is shown after it still sees every row.
TEST_F(LazyFetch, ASearchReadsLittlePastTheRowItFinds) {
  const struct {
    const char* como;
    int alvo;  // the row the search stops at
    std::function<bool(TQuery&)> busca;
  } buscas[] = {
      {"Locate", 150, [](TQuery& d) { return d.Locate("ID", Variant(150)); }},
      {"Locate far down", 600, [](TQuery& d) { return d.Locate("ID", Variant(600)); }},
      {"Locate of a text", 230,
       [](TQuery& d) {
         return d.Locate("ID;OBS", {Variant(230), Variant("XX")}, loCaseInsensitive | loPartialKey);
       }},
      {"HasRow", 300,
       [](TQuery& d) { return d.HasRow(300) && d.RowValue(300, 0).AsInteger() == 300; }},
  };
  for (const auto& b : buscas) {
    auto d = Notas();
    d->Open();
    ASSERT_TRUE(b.busca(*d)) << b.como;
    EXPECT_GE(lidas_, b.alvo) << b.como;
    EXPECT_LE(lidas_, b.alvo + std::max(16, b.alvo / 8)) << b.como;
    if (std::string(b.como) != "HasRow") {
      EXPECT_EQ(d->RecNo(), b.alvo) << b.como;
      d->Next();
      EXPECT_EQ(d->FieldByName("ID")->AsInteger(), b.alvo + 1) << b.como;
    }
    EXPECT_EQ(d->RecordCount(), kNotas) << b.como;
    EXPECT_EQ(lidas_, kNotas) << b.como;
    EXPECT_FALSE(d->HasRow(kNotas + 1)) << b.como;
    lidas_ = 0;
  }
}

// In memory the rest is read before the edit's own write: the row written
// is still the one edited once the rows held have grown.
TEST_F(LazyFetch, AnEditReadsNoMoreRowsAndItsWriteReadsTheRestFirst) {
  auto q = Notas();
  TUpdateSQL upd;
  upd.ModifySQL.Add("UPDATE VORTA.NOTA SET OBS = :OBS WHERE ID = :OLD_ID");
  q->UpdateObject = &upd;
  q->Open();
  q->SetRecNo(3);
  q->Edit();
  EXPECT_LT(lidas_, 150);
  q->FieldByName("OBS")->SetAsString("editada");
  q->Post();
  EXPECT_EQ(lidas_, kNotas);
  EXPECT_EQ(q->RecNo(), 3);
  EXPECT_EQ(q->FieldByName("OBS")->AsString(), "editada");
  EXPECT_EQ(q->RowValue(4, 2).AsString(), "xxx");
  EXPECT_EQ(q->RecordCount(), kNotas);
  BindValues none;
  EXPECT_EQ(conn_->Run("SELECT OBS FROM VORTA.NOTA WHERE ID = 3", none).Rows[0][0].AsString(),
            "editada");
}

TEST_F(LazyFetch, WhatRunsAfterTheOpenSeesAndLeavesTheRowsAsTheyWere) {
  auto q = Notas();
  q->Open();
  BindValues none;
  // Changes made after the open, of rows not read yet, are not in the rows
  // it reads: the rest is read before they run.
  conn_->Run("UPDATE VORTA.NOTA SET VALOR = -1 WHERE ID = 999", none);
  conn_->Run("DELETE FROM VORTA.NOTA WHERE ID = 998", none);
  conn_->Run("INSERT INTO VORTA.NOTA VALUES (1001, 0, 'nova')", none);
  EXPECT_EQ(q->RecordCount(), kNotas);
  ASSERT_TRUE(q->Locate("ID", Variant(999)));
  EXPECT_EQ(q->FieldByName("VALOR")->AsInteger(), 9990);
  EXPECT_TRUE(q->Locate("ID", Variant(998)));

  // A transaction begun while rows are left to read, and a table change
  // after a close, find no query still open.
  auto r = Notas();
  r->Open();
  conn_->StartTransaction();
  conn_->Run("UPDATE VORTA.NOTA SET VALOR = 1 WHERE ID = 999", none);
  conn_->Rollback();
  EXPECT_EQ(r->RecordCount(), kNotas);
  auto s = Notas();
  s->Open();
  s->Close();
  q.reset();
  r.reset();
  EXPECT_NO_THROW(conn_->Run("DROP TABLE VORTA.NOTA", none));
}

}  // namespace
}  // namespace vorta
