// Where the screens rely on what Oracle does with their statements: where
// NULLs sort, which type a column keeps through the queries around it, and
// what a NUMBER(p,s) column keeps of a value written to it. Each case below
// is what Oracle answers.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/Translator.h"

namespace vorta {
namespace {

class OracleSemantics : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ConnectionOptions options;
    options.Packages = &packages_;
    // A stand-in that writes through SQL, as the package stand-ins do.
    packages_.Register({"VORTA.PKG_TESTE.LANCA", true, ftUnknown,
                        [](Connection& c, std::vector<PackageArg>& args) {
                          BindValues binds{{"ID", args.at(0).Value}, {"V", args.at(1).Value}};
                          c.Run("INSERT INTO VORTA.LOTE (ID, GRUPO, VALOR) VALUES (:ID, 1, :V)",
                                binds);
                          return Variant();
                        }});
    conn_ = std::make_unique<Connection>(
        std::string("file:semantics_") + info->name() + "?mode=memory&cache=shared", options);
    for (const char* sql : {
             "CREATE TABLE VORTA.DUAL (DUMMY VARCHAR2(1))",
             "INSERT INTO VORTA.DUAL (DUMMY) VALUES ('X')",
             "CREATE TABLE VORTA.GRUPO (GRUPO NUMBER NOT NULL PRIMARY KEY, "
             "DESCRICAO VARCHAR2(30) NOT NULL)",
             "CREATE TABLE VORTA.LOTE (ID NUMBER NOT NULL PRIMARY KEY, GRUPO NUMBER NOT NULL, "
             "NOME VARCHAR2(20), PRODUCAO DATE, VALIDADE DATE, VALOR NUMBER(15,2), "
             "TAXA NUMBER(9,6), SALDO NUMBER, QTDE NUMBER(3), CENTENAS NUMBER(5,-2))",
             "CREATE INDEX VORTA.IX_LOTE_GRUPO ON VORTA.LOTE (GRUPO, PRODUCAO)",
             "CREATE VIEW VORTA.V_LOTE AS SELECT L.GRUPO, MIN(L.PRODUCAO) PRIMEIRA, "
             "MAX(NVL(L.NOME, 'x')) NOME FROM VORTA.LOTE L GROUP BY L.GRUPO",
             "INSERT INTO VORTA.GRUPO VALUES (1, 'Bovinos')",
             "INSERT INTO VORTA.GRUPO VALUES (2, 'Suínos')",
             "INSERT INTO VORTA.LOTE (ID, GRUPO, NOME, PRODUCAO, VALIDADE) "
             "VALUES (1, 1, 'b', 45000, 45030)",
             "INSERT INTO VORTA.LOTE (ID, GRUPO, NOME, PRODUCAO, VALIDADE) "
             "VALUES (2, 1, NULL, NULL, 45010)",
             "INSERT INTO VORTA.LOTE (ID, GRUPO, NOME, PRODUCAO, VALIDADE) "
             "VALUES (3, 2, 'a', 44990, NULL)",
             "INSERT INTO VORTA.LOTE (ID, GRUPO, NOME, PRODUCAO, VALIDADE) "
             "VALUES (4, 1, 'c', 45005, 45040)",
             "INSERT INTO VORTA.LOTE (ID, GRUPO, NOME, PRODUCAO, VALIDADE) "
             "VALUES (5, 3, NULL, 45002, NULL)",
         })
      conn_->Run(sql);
    db_.SetHandle(conn_.get());
  }

  // The first column of every row, joined by commas.
  std::string Column(const std::string& sql, BindValues binds = {}) {
    StatementResult r = conn_->Run(sql, binds);
    std::string s;
    for (const auto& row : r.Rows) s += (s.empty() ? "" : ",") + row[0].AsString();
    return s;
  }

  std::unique_ptr<TQuery> Open(const std::string& sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabase(&db_);
    q->SQL.Add(sql);
    q->Open();
    return q;
  }

  PackageRegistry packages_;
  std::unique_ptr<Connection> conn_;
  TDatabase db_;
};

// NULL sorts above every value: last going up, first going down, in a
// statement's ORDER BY and in a window's; NULLS FIRST / LAST as written.
TEST_F(OracleSemantics, NullKeysSortWhereOracleSortsThem) {
  struct Case {
    const char* sql;
    const char* ids;
  } cases[] = {
      {"SELECT ID FROM VORTA.LOTE ORDER BY PRODUCAO", "3,1,5,4,2"},
      {"SELECT ID FROM VORTA.LOTE ORDER BY PRODUCAO DESC", "2,4,5,1,3"},
      {"SELECT ID FROM VORTA.LOTE ORDER BY PRODUCAO NULLS FIRST", "2,3,1,5,4"},
      {"SELECT ID FROM VORTA.LOTE ORDER BY PRODUCAO DESC NULLS LAST", "4,5,1,3,2"},
      {"SELECT ID FROM VORTA.LOTE ORDER BY NOME, ID", "3,1,4,2,5"},
      {"SELECT ID FROM VORTA.LOTE ORDER BY NOME DESC, ID", "2,5,4,1,3"},
      // positions and aliases of the select list
      {"SELECT ID, VALIDADE FROM VORTA.LOTE ORDER BY 2, 1", "2,1,4,3,5"},
      {"SELECT ID, VALIDADE V FROM VORTA.LOTE ORDER BY V DESC, ID", "3,5,4,1,2"},
      // through a subquery, and as the lists' title click writes it around one
      {"SELECT X.ID FROM (SELECT ID, PRODUCAO P FROM VORTA.LOTE) X ORDER BY X.P", "3,1,5,4,2"},
      {"SELECT * FROM (SELECT ID, PRODUCAO \"Produção\" FROM VORTA.LOTE) X "
       "/* Clausula WHERE */ /* Clausula ORDER BY */ ORDER BY \"Produção\" DESC",
       "2,4,5,1,3"},
      {"SELECT ID, PRODUCAO FROM VORTA.LOTE WHERE GRUPO = 1 UNION ALL "
       "SELECT 9, NULL FROM DUAL ORDER BY 2, 1",
       "1,4,2,9"},
      // a column declared NOT NULL is NULL where its table is joined outer
      {"SELECT L.ID FROM VORTA.LOTE L LEFT JOIN VORTA.GRUPO G ON G.GRUPO = L.GRUPO "
       "ORDER BY G.GRUPO, L.ID",
       "1,2,4,3,5"},
      {"SELECT L.ID FROM VORTA.LOTE L, VORTA.GRUPO G WHERE G.GRUPO(+) = L.GRUPO "
       "ORDER BY G.DESCRICAO DESC, L.ID",
       "5,3,1,2,4"},
      // windows
      {"SELECT ID, ROW_NUMBER() OVER (ORDER BY PRODUCAO) N FROM VORTA.LOTE ORDER BY N",
       "3,1,5,4,2"},
      {"SELECT ID FROM (SELECT ID, ROW_NUMBER() OVER (PARTITION BY GRUPO ORDER BY PRODUCAO DESC) "
       "N FROM VORTA.LOTE) WHERE N = 1 ORDER BY ID",
       "2,3,5"},
  };
  for (const Case& c : cases) {
    try {
      EXPECT_EQ(Column(c.sql), c.ids) << c.sql;
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.sql << ": " << e.what();
    }
  }
}

// A key that is never NULL is left as written, so the index that gives the
// order still gives it; a NULL-able key after the index's equalities is read
// from the index too (its NULLs after the values), with no sort.
TEST_F(OracleSemantics, OrderedStatementsKeepTheirIndex) {
  struct Case {
    const char* sql;
    const char* order;
    bool indexOrders;  // the index gives the rows in the order asked
  } cases[] = {
      {"SELECT ID FROM VORTA.LOTE WHERE GRUPO = :G ORDER BY ID", "ORDER BY ID", false},
      {"SELECT L.ID FROM VORTA.LOTE L ORDER BY L.GRUPO DESC, L.ID", "ORDER BY L.GRUPO DESC, L.ID",
       false},
      {"SELECT ID FROM VORTA.LOTE WHERE GRUPO = :G ORDER BY PRODUCAO",
       "ORDER BY PRODUCAO NULLS LAST", true},
      {"SELECT ID FROM VORTA.LOTE WHERE GRUPO = :G ORDER BY PRODUCAO DESC",
       "ORDER BY PRODUCAO DESC NULLS FIRST", true},
      {"SELECT ID FROM VORTA.LOTE WHERE GRUPO > :G ORDER BY GRUPO, PRODUCAO",
       "ORDER BY GRUPO, PRODUCAO NULLS LAST", false},
      {"SELECT ID FROM VORTA.LOTE ORDER BY NVL(NOME, '-'), ID", "ORDER BY NVL(NOME, '-'), ID",
       false},
  };
  for (const Case& c : cases) {
    const std::string sql = conn_->Translate(c.sql).Sql;
    EXPECT_EQ(sql.substr(sql.find("ORDER BY")), c.order) << c.sql;
    sqlite3_stmt* plan = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(conn_->Native(), ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &plan,
                                 nullptr),
              SQLITE_OK);
    std::string steps;
    while (sqlite3_step(plan) == SQLITE_ROW)
      steps += reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)) + std::string("\n");
    sqlite3_finalize(plan);
    if (c.indexOrders) {
      EXPECT_EQ(steps.find("TEMP B-TREE"), std::string::npos) << c.sql << "\n" << steps;
    }
  }
}

// A column keeps its declared type through derived tables, views, stars,
// compound queries, WITH queries and the functions that give back one of
// their arguments: a date is a date field, a text has its column's width.
TEST_F(OracleSemantics, FieldsKeepTheirColumnsDeclaredType) {
  struct Case {
    const char* sql;
    const char* field;
    const char* cls;
    int size;
  } cases[] = {
      // the smallest dates of a pallet's boxes, through TMP.*
      {"SELECT 0 SELECIONADO, TMP.* FROM (SELECT T.GRUPO, MIN(T.P) MENOR_PRODUCAO, "
       "MIN(T.VALIDADE) MENOR_VALIDADE, MAX(T.NOME) NOME FROM (SELECT L.GRUPO, "
       "NVL(L.PRODUCAO, L.VALIDADE) P, L.VALIDADE, L.NOME FROM VORTA.LOTE L) T "
       "GROUP BY T.GRUPO) TMP",
       "MENOR_PRODUCAO", "TDateTimeField", 0},
      {"SELECT 0 SELECIONADO, TMP.* FROM (SELECT T.GRUPO, MIN(T.P) MENOR_PRODUCAO, "
       "MIN(T.VALIDADE) MENOR_VALIDADE, MAX(T.NOME) NOME FROM (SELECT L.GRUPO, "
       "NVL(L.PRODUCAO, L.VALIDADE) P, L.VALIDADE, L.NOME FROM VORTA.LOTE L) T "
       "GROUP BY T.GRUPO) TMP",
       "NOME", "TStringField", 20},
      {"SELECT V.* FROM VORTA.V_LOTE V", "PRIMEIRA", "TDateTimeField", 0},
      {"SELECT V.* FROM VORTA.V_LOTE V", "NOME", "TStringField", 20},
      {"SELECT NULL D, NULL N FROM DUAL UNION ALL SELECT PRODUCAO, NOME FROM VORTA.LOTE", "D",
       "TDateTimeField", 0},
      {"SELECT NULL D, NULL N FROM DUAL UNION ALL SELECT PRODUCAO, NOME FROM VORTA.LOTE", "N",
       "TStringField", 20},
      {"WITH X AS (SELECT GRUPO, MAX(VALIDADE) ULTIMA FROM VORTA.LOTE GROUP BY GRUPO) "
       "SELECT 1 N, X.* FROM X",
       "ULTIMA", "TDateTimeField", 0},
      {"SELECT 1 N, X.* FROM (SELECT COALESCE(PRODUCAO, VALIDADE) A FROM VORTA.LOTE) X", "A",
       "TDateTimeField", 0},
      {"SELECT 1 N, X.* FROM (SELECT CASE WHEN GRUPO = 1 THEN PRODUCAO END A FROM VORTA.LOTE) X",
       "A", "TDateTimeField", 0},
      {"SELECT 1 N, X.* FROM (SELECT DECODE(GRUPO, 1, VALIDADE) A FROM VORTA.LOTE) X", "A",
       "TDateTimeField", 0},
      {"SELECT 1 N, X.* FROM (SELECT GREATEST(PRODUCAO, VALIDADE) A FROM VORTA.LOTE) X", "A",
       "TDateTimeField", 0},
      {"SELECT 1 N, X.* FROM (SELECT LEAST(PRODUCAO, VALIDADE) A FROM VORTA.LOTE) X", "A",
       "TDateTimeField", 0},
      {"SELECT 1 N, X.* FROM (SELECT TRUNC(PRODUCAO) A FROM VORTA.LOTE) X", "A", "TDateTimeField",
       0},
      {"SELECT 1 N, X.* FROM (SELECT ADD_MONTHS(PRODUCAO, 1) A FROM VORTA.LOTE) X", "A",
       "TDateTimeField", 0},
      {"SELECT 1 N, X.* FROM (SELECT MAX(DISTINCT PRODUCAO) A FROM VORTA.LOTE) X", "A",
       "TDateTimeField", 0},
      {"SELECT 1 N, X.* FROM (SELECT NVL(NOME, 'sem nome') A FROM VORTA.LOTE) X", "A",
       "TStringField", 20},
      {"SELECT 1 N, X.* FROM (SELECT NVL(VALOR, 0) A FROM VORTA.LOTE) X", "A", "TFloatField", 0},
      {"SELECT 1 N, X.* FROM (SELECT G.*, (SELECT MAX(L.PRODUCAO) FROM VORTA.LOTE L "
       "WHERE L.GRUPO = G.GRUPO) A FROM VORTA.GRUPO G) X",
       "A", "TDateTimeField", 0},
      {"SELECT 1 N, X.* FROM (SELECT G.*, (SELECT MAX(L.PRODUCAO) FROM VORTA.LOTE L "
       "WHERE L.GRUPO = G.GRUPO) A FROM VORTA.GRUPO G) X",
       "DESCRICAO", "TStringField", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    try {
      auto q = Open(c.sql);
      TField* f = q->FieldByName(c.field);
      EXPECT_STREQ(f->ClassName(), c.cls) << c.field;
      if (c.size) {
        EXPECT_EQ(f->Size(), c.size) << c.field;
      }
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
  // A date shows as a date.
  auto q = Open(
      "SELECT 0 SELECIONADO, TMP.* FROM (SELECT MIN(L.PRODUCAO) MENOR FROM "
      "VORTA.LOTE L WHERE L.GRUPO = 1) TMP");
  EXPECT_EQ(q->FieldByName("MENOR")->DisplayText(), "15/03/2023");
  // A date a scalar subquery gives, checked for a second row, stays a date.
  auto one = Open(
      "SELECT (SELECT L.PRODUCAO FROM VORTA.LOTE L WHERE L.ID = 1) P, (SELECT L.NOME FROM "
      "VORTA.LOTE L WHERE L.GRUPO = G.GRUPO) NOME FROM VORTA.GRUPO G WHERE G.GRUPO = 2");
  EXPECT_STREQ(one->FieldByName("P")->ClassName(), "TDateTimeField");
  EXPECT_EQ(one->FieldByName("P")->DisplayText(), "15/03/2023");
  EXPECT_STREQ(one->FieldByName("NOME")->ClassName(), "TStringField");
  EXPECT_EQ(one->FieldByName("NOME")->AsString(), "a");
}

// Where one value of a subquery is taken, a second row is Oracle's error,
// raised through the screens' queries as the other database errors are, and
// a statement refused so writes nothing.
TEST_F(OracleSemantics, ASecondRowWhereOneValueIsTakenIsRefused) {
  const char* kTooMany = "ORA-01427: single-row subquery returns more than one row";
  for (const char* sql : {
           "SELECT G.DESCRICAO, (SELECT L.NOME FROM VORTA.LOTE L WHERE L.GRUPO = G.GRUPO) "
           "FROM VORTA.GRUPO G",
           "SELECT G.DESCRICAO FROM VORTA.GRUPO G WHERE G.GRUPO = "
           "(SELECT L.GRUPO FROM VORTA.LOTE L WHERE L.NOME IS NOT NULL)",
           "UPDATE VORTA.LOTE L SET VALOR = (SELECT L2.ID FROM VORTA.LOTE L2 "
           "WHERE L2.GRUPO = L.GRUPO)",
       }) {
    SCOPED_TRACE(sql);
    try {
      if (std::string(sql).rfind("UPDATE", 0) == 0)
        conn_->Run(sql);
      else
        Open(sql);
      ADD_FAILURE() << "not refused";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.OracleCode(), 1427);
      EXPECT_STREQ(e.what(), kTooMany);
    }
  }
  EXPECT_EQ(Column("SELECT COUNT(VALOR) FROM VORTA.LOTE"), "0");
}

// A value written to NUMBER(p,s) is rounded to s places, halves away from
// zero, however it is written; NUMBER without a scale keeps it exactly.
TEST_F(OracleSemantics, ValuesWrittenTakeTheColumnsScale) {
  struct Case {
    const char* write;
    Variant value;
    const char* column;
    const char* stored;
  } cases[] = {
      {"INSERT INTO VORTA.LOTE (ID, GRUPO, VALOR) VALUES (10, 1, :V)", Variant(10.005), "VALOR",
       "10,01"},
      {"INSERT INTO VORTA.LOTE (ID, GRUPO, VALOR) VALUES (10, 1, :V)", Variant(-10.005), "VALOR",
       "-10,01"},
      {"INSERT INTO VORTA.LOTE (ID, GRUPO, VALOR) VALUES (10, 1, :V)", Variant(1.1e-13), "VALOR",
       "0"},
      {"INSERT INTO VORTA.LOTE (ID, GRUPO, VALOR) VALUES (10, 1, 2.675 + :V)", Variant(0), "VALOR",
       "2,68"},
      {"INSERT INTO VORTA.LOTE VALUES (10, 1, NULL, NULL, NULL, :V, :V, :V, :V, :V)",
       Variant(0.1234565), "TAXA", "0,123457"},
      {"INSERT INTO VORTA.LOTE (ID, GRUPO, QTDE) VALUES (10, 1, :V)", Variant(-2.5), "QTDE", "-3"},
      {"INSERT INTO VORTA.LOTE (ID, GRUPO, CENTENAS) VALUES (10, 1, :V)", Variant(1250), "CENTENAS",
       "1300"},
      {"INSERT INTO VORTA.LOTE (ID, GRUPO, SALDO) VALUES (10, 1, :V)", Variant(1.1e-13), "SALDO",
       "1,1E-13"},
      {"INSERT INTO VORTA.LOTE (ID, GRUPO, VALOR) SELECT 10, GRUPO, :V FROM VORTA.GRUPO "
       "WHERE GRUPO = 1",
       Variant(0.125), "VALOR", "0,13"},
      {"UPDATE VORTA.LOTE SET VALOR = :V WHERE ID = 10", Variant(3.14159), "VALOR", "3,14"},
      {"UPDATE VORTA.LOTE L SET (L.VALOR, TAXA) = (SELECT :V, :V FROM DUAL) WHERE ID = 10",
       Variant(0.0000005), "TAXA", "1E-6"},
      {"MERGE INTO VORTA.LOTE L USING (SELECT 10 ID, :V V FROM DUAL) S ON (L.ID = S.ID) "
       "WHEN MATCHED THEN UPDATE SET L.VALOR = S.V "
       "WHEN NOT MATCHED THEN INSERT (ID, GRUPO, VALOR) VALUES (S.ID, 1, S.V)",
       Variant(7.777), "VALOR", "7,78"},
      {"BEGIN VORTA.PKG_TESTE.LANCA(10, :V); END;", Variant(99.999), "VALOR", "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.write);
    try {
      const std::string text(c.write);
      if (text.rfind("UPDATE", 0) == 0)
        conn_->Run("INSERT INTO VORTA.LOTE (ID, GRUPO) VALUES (10, 1)");
      BindValues binds{{"V", c.value}};
      conn_->Run(c.write, binds);
      EXPECT_EQ(Column(std::string("SELECT ") + c.column + " FROM VORTA.LOTE WHERE ID = 10"),
                c.stored);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    conn_->Run("DELETE FROM VORTA.LOTE WHERE ID = 10");
  }
}

// A value that, rounded, needs more digits than the column's precision
// leaves is refused with Oracle's error, and the statement writes nothing.
TEST_F(OracleSemantics, ValuesBeyondThePrecisionAreRefused) {
  struct Case {
    const char* write;
    Variant value;
  } cases[] = {
      {"INSERT INTO VORTA.LOTE (ID, GRUPO, VALOR) VALUES (10, 1, :V)", Variant(1e13)},
      {"INSERT INTO VORTA.LOTE (ID, GRUPO, QTDE) VALUES (10, 1, :V)", Variant(999.5)},
      {"INSERT INTO VORTA.LOTE (ID, GRUPO, QTDE) SELECT ID + 10, GRUPO, ID * :V FROM VORTA.LOTE",
       Variant(250)},
      {"UPDATE VORTA.LOTE SET QTDE = ID * :V", Variant(250)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.write);
    BindValues binds{{"V", c.value}};
    try {
      conn_->Run(c.write, binds);
      ADD_FAILURE() << "written";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.OracleCode(), 1438) << e.what();
      EXPECT_STREQ(e.what(),
                   "ORA-01438: value larger than specified precision allowed for this column");
    }
    EXPECT_EQ(Column("SELECT COUNT(*) FROM VORTA.LOTE"), "5");
    EXPECT_EQ(Column("SELECT COUNT(QTDE) FROM VORTA.LOTE"), "0");
  }
  // What rounds to within the precision is taken.
  conn_->Run("INSERT INTO VORTA.LOTE (ID, GRUPO, QTDE) VALUES (10, 1, 999.4)");
  EXPECT_EQ(Column("SELECT QTDE FROM VORTA.LOTE WHERE ID = 10"), "999");
}

}  // namespace
}  // namespace vorta
