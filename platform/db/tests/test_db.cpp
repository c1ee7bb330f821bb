#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

// One in-memory database per test, reachable by a second connection.
class DbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    uri_ = std::string("file:dbtest_") + info->test_suite_name() + "_" + info->name() +
           "?mode=memory&cache=shared";
    ConnectionOptions options;
    options.Packages = &packages_;
    options.Sysdate = [] { return 45000.5; };
    packages_.Register({"VORTA.PKG_TESTE.DESCREVE", true, ftUnknown,
                        [](Connection&, std::vector<PackageArg>& args) {
                          // (SITUACAO in/out, COR out)
                          std::string s = args.at(0).Value.AsString();
                          args.at(0).Value = "Situação " + s;
                          args.at(1).Value = s == "A" ? "clGreen" : "clRed";
                          return Variant();
                        }});
    // Prices of one person's items, as a pipelined function: the rows echo
    // the arguments, so a test sees what reached the function.
    PackageRoutine precos;
    precos.Name = "VORTA.PKG_TESTE.PPL_PRECOS";
    precos.Columns = {{"CODIGO", "NUMBER"},
                      {"DESCRICAO", "VARCHAR2(30)"},
                      {"PRECO", "NUMBER"},
                      {"VALIDADE", "DATE"}};
    precos.ArgCount = 3;
    precos.Rows = [](Connection& c, std::vector<PackageArg>& args) {
      if (args.at(0).Value.IsNull()) throw EDatabaseError(20001, "ORA-20001: Pessoa nula");
      TableRows rows;
      BindValues binds{{"P", args.at(0).Value}};
      StatementResult r =
          c.Run("SELECT CODIGO, DESCRICAO FROM VORTA.ITEM WHERE PESSOA = :P", binds);
      for (const auto& row : r.Rows)
        rows.push_back({row[0], row[1], Variant(args.at(1).Value.AsFloat() * 2), args.at(2).Value});
      return rows;
    };
    packages_.Register(precos);
    conn_ = std::make_unique<Connection>(uri_, options);
    for (const char* ddl : {
             "CREATE TABLE VORTA.DUAL (DUMMY VARCHAR2(1))",
             "CREATE TABLE VORTA.PESSOA (CODIGO NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40) NOT "
             "NULL, NASCIMENTO DATE, OBS CLOB, FOTO BLOB, UF CHAR(2), SENHA VARCHAR2(20) UNIQUE)",
             "CREATE TABLE VORTA.ITEM (CODIGO NUMBER PRIMARY KEY, PESSOA NUMBER, "
             "DESCRICAO VARCHAR2(30))",
             "CREATE GLOBAL TEMPORARY TABLE VORTA.CLAUSULA_IN (NUMERO NUMBER, CARACTER "
             "VARCHAR2(100)) ON COMMIT PRESERVE ROWS",
             "CREATE SEQUENCE VORTA.SQ_PESSOA START WITH 1 INCREMENT BY 1",
         })
      conn_->Run(ddl);
    conn_->Run("INSERT INTO VORTA.DUAL (DUMMY) VALUES ('X')");
    conn_->Run("INSERT INTO VORTA.PESSOA (CODIGO, NOME, UF) VALUES (1, 'Ana', 'SP')");
    conn_->Run("INSERT INTO VORTA.PESSOA (CODIGO, NOME, UF) VALUES (2, 'Bruno', 'PR')");
    conn_->Run("INSERT INTO VORTA.PESSOA (CODIGO, NOME, UF) VALUES (3, 'Carla', 'SP')");
    for (const char* item : {"(10, 1, 'a1')", "(11, 1, 'a2')", "(20, 2, 'b1')"})
      conn_->Run(std::string("INSERT INTO VORTA.ITEM (CODIGO, PESSOA, DESCRICAO) VALUES ") + item);
    db_.SetDatabaseName("Data_Base");
    db_.SetHandle(conn_.get());
  }

  std::unique_ptr<TQuery> Query(const std::string& sql) {
    auto q = std::make_unique<TQuery>();
    q->DatabaseName = "Data_Base";
    q->SQL.Add(sql);
    return q;
  }

  Variant Scalar(const std::string& sql, Connection* c = nullptr) {
    StatementResult r = (c ? c : conn_.get())->Run(sql);
    return r.Rows.empty() ? Variant() : r.Rows[0][0];
  }

  // An update object over VORTA.PESSOA keyed by the fetched code.
  void AttachUpdates(TQuery& q, TUpdateSQL& upd) {
    upd.InsertSQL.Add("INSERT INTO VORTA.PESSOA (CODIGO, NOME, UF) VALUES (:CODIGO, :NOME, :UF)");
    upd.ModifySQL.Add("UPDATE VORTA.PESSOA SET CODIGO = :CODIGO, NOME = :NOME, UF = :UF");
    upd.ModifySQL.Add("WHERE CODIGO = :OLD_CODIGO");
    upd.DeleteSQL.Add("DELETE FROM VORTA.PESSOA WHERE CODIGO = :OLD_CODIGO");
    q.UpdateObject = &upd;
  }

  std::string uri_;
  PackageRegistry packages_;
  std::unique_ptr<Connection> conn_;
  TDatabase db_;
};

TEST_F(DbTest, FieldClassesFollowDeclaredAndExpressionTypes) {
  auto q = Query(
      "SELECT CODIGO, NOME, NASCIMENTO, OBS, FOTO, UF, 0 SELECIONADO, NOME \"Nome\", "
      "SYSDATE \"Data\", rpad(' ', 30) CAMPO FROM VORTA.PESSOA ORDER BY CODIGO");
  q->SetFieldType("CAMPO", ftString, 30);
  q->Open();
  struct Case {
    const char* name;
    const char* cls;
    TFieldType type;
    int size;
  } cases[] = {
      {"CODIGO", "TFloatField", ftFloat, 0},
      {"NOME", "TStringField", ftString, 40},
      {"NASCIMENTO", "TDateTimeField", ftDateTime, 0},
      {"OBS", "TMemoField", ftMemo, 0},
      {"FOTO", "TBlobField", ftBlob, 0},
      {"UF", "TStringField", ftFixedChar, 2},
      {"SELECIONADO", "TFloatField", ftFloat, 0},
      {"Nome", "TStringField", ftString, 40},
      {"Data", "TDateTimeField", ftDateTime, 0},
      {"CAMPO", "TStringField", ftString, 30},
  };
  ASSERT_EQ(q->FieldCount(), 10);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(cases[i].name);
    TField* f = q->Fields(i);
    EXPECT_EQ(f->FieldName(), cases[i].name);
    EXPECT_STREQ(f->ClassName(), cases[i].cls);
    EXPECT_EQ(f->DataType(), cases[i].type);
    if (cases[i].size) {
      EXPECT_EQ(f->Size(), cases[i].size);
    }
    EXPECT_EQ(f->Index(), i);
  }
  EXPECT_EQ(q->FieldByName("codigo")->Value().Type(), VarType::Double);
  EXPECT_EQ(q->FieldByName("Data")->AsDateTime().Value, 45000.5);
  EXPECT_EQ(q->FindField("NADA"), nullptr);
  EXPECT_THROW(q->FieldByName("NADA"), EDatabaseError);

  // A star among the items: the expressions around it keep their types.
  auto star = Query("SELECT 0 SEL, P.*, TRUNC(P.NASCIMENTO) DIA FROM VORTA.PESSOA P");
  star->Open();
  EXPECT_STREQ(star->FieldByName("SEL")->ClassName(), "TFloatField");
  EXPECT_STREQ(star->FieldByName("NASCIMENTO")->ClassName(), "TDateTimeField");
  EXPECT_STREQ(star->FieldByName("DIA")->ClassName(), "TDateTimeField");

  // A statement wrapped so that callers can add conditions keeps the inner
  // select's expression types.
  auto wrapped = Query(
      "SELECT * FROM (SELECT TRUNC(P.NASCIMENTO) DIA, ROUND(P.CODIGO / 3, 2) TERCO, P.NOME "
      "FROM VORTA.PESSOA P) WHERE DIA IS NOT NULL");
  wrapped->Open();
  EXPECT_STREQ(wrapped->FieldByName("DIA")->ClassName(), "TDateTimeField");
  EXPECT_STREQ(wrapped->FieldByName("TERCO")->ClassName(), "TFloatField");
  EXPECT_STREQ(wrapped->FieldByName("NOME")->ClassName(), "TStringField");
}

// A parameter selected as it stands comes back as what was bound: a date as
// a date (a report printing it shows the day, not its number), a number or a
// text as before.
TEST_F(DbTest, SelectedParametersKeepTheBoundType) {
  auto q = Query(
      "SELECT P.CODIGO, :DATA_REF DT, :NUM N, :TXT T FROM VORTA.PESSOA P "
      "WHERE P.CODIGO = 1 AND :DATA_REF >= P.CODIGO");
  q->ParamByName("DATA_REF").SetAsDateTime(TDateTime(46388.0));
  q->ParamByName("NUM").SetAsFloat(5);
  q->ParamByName("TXT").SetAsString("%");
  q->Open();
  ASSERT_EQ(q->RecordCount(), 1);
  EXPECT_STREQ(q->FieldByName("DT")->ClassName(), "TDateTimeField");
  EXPECT_EQ(q->FieldByName("DT")->AsDateTime().Value, 46388.0);
  EXPECT_EQ(q->FieldByName("DT")->AsString(), "01/01/2027");
  EXPECT_STREQ(q->FieldByName("N")->ClassName(), "TFloatField");
  EXPECT_STREQ(q->FieldByName("T")->ClassName(), "TStringField");
}

// A date minus a date is a number of days with the fraction of a day, also
// when one date comes from an inner select whose column types are not known.
TEST_F(DbTest, DateDifferencesReadAsDays) {
  conn_->Run("UPDATE VORTA.PESSOA SET NASCIMENTO = SYSDATE - 10.25 WHERE CODIGO = 1");
  auto q = Query(
      "SELECT SYSDATE - X.D A, TRUNC(SYSDATE) - TRUNC(X.D) B, X.D - SYSDATE C, "
      "SYSDATE - P.NASCIMENTO K, NVL(SYSDATE - X.D, 0) N, "
      "GREATEST(0, TRUNC(SYSDATE) - TRUNC(X.D)) G, TO_CHAR(SYSDATE - X.D) T, "
      "'dias: ' || (TRUNC(SYSDATE) - TRUNC(X.D)) J, P.NASCIMENTO + 1 D1 "
      "FROM VORTA.PESSOA P, (SELECT CODIGO, NASCIMENTO D FROM VORTA.PESSOA) X "
      "WHERE X.CODIGO = P.CODIGO AND SYSDATE - X.D > 10 AND TRUNC(SYSDATE) - TRUNC(X.D) = 10");
  q->Open();
  ASSERT_EQ(q->RecordCount(), 1);
  struct Case {
    const char* name;
    double days;
  } cases[] = {{"A", 10.25}, {"B", 10}, {"C", -10.25}, {"K", 10.25}, {"N", 10.25}, {"G", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(q->FieldByName(c.name)->ClassName(), "TFloatField");
    EXPECT_DOUBLE_EQ(q->FieldByName(c.name)->AsFloat(), c.days);
  }
  EXPECT_EQ(q->FieldByName("T")->AsString(), "10,25");
  EXPECT_EQ(q->FieldByName("J")->AsString(), "dias: 10");
  EXPECT_STREQ(q->FieldByName("D1")->ClassName(), "TDateTimeField");
  EXPECT_EQ(q->FieldByName("D1")->AsDateTime().Value, 44991.25);
}

// Fetched rows are read both before and after anything asks for their
// values as Variants (Value, an edit): the typed readers give the same.
TEST_F(DbTest, FetchedValuesReadAlikeBeforeAndAfterTheyBecomeVariants) {
  BindValues binds{{"F", Variant(Bytes{0, 0xFF, 'A'})}};
  conn_->Run(
      "UPDATE VORTA.PESSOA SET NASCIMENTO = TO_DATE('02/03/1990', 'DD/MM/YYYY'), OBS = 'longa', "
      "FOTO = :F WHERE CODIGO = 1",
      binds);
  auto q = Query(
      "SELECT CODIGO, NOME, NASCIMENTO, OBS, FOTO, UF, '' VAZIO, 7 SETE, 2.5 MEIO, "
      "CODIGO || '' TEXTO_NUM FROM VORTA.PESSOA ORDER BY CODIGO");
  q->SetFieldType("SETE", ftInteger);
  q->CachedUpdates = true;  // so the row can be edited
  q->Open();
  // Every reader of every field of a row, one line per field. Fresh: each
  // field read from a row nothing has asked Variants of yet (a memo's
  // DisplayText, read last, asks them).
  auto readAll = [&](int recNo, bool fresh) {
    std::vector<std::string> out;
    for (int i = 0; i < q->FieldCount(); ++i) {
      if (fresh) q->Close();
      q->Open();
      q->SetRecNo(recNo);
      TField* f = q->Fields(i);
      std::string line =
          f->FieldName() + "|" + (f->IsNull() ? "null" : "set") + "|" + f->AsString();
      for (auto read : {+[](TField* x) { return std::to_string(x->AsFloat()); },
                        +[](TField* x) { return std::to_string(x->AsInteger()); },
                        +[](TField* x) { return std::to_string(x->AsDateTime().Value); }}) {
        try {
          line += "|" + read(f);
        } catch (const EConvertError&) {
          line += "|convert error";
        }
      }
      out.push_back(line + "|" + f->DisplayText());
    }
    return out;
  };
  for (int recNo : {1, 2}) {
    SCOPED_TRACE(recNo);
    const std::vector<std::string> compact = readAll(recNo, true);
    for (int i = 0; i < q->FieldCount(); ++i) q->Fields(i)->Value();
    EXPECT_EQ(readAll(recNo, false), compact);
  }
  const std::vector<std::string> first = readAll(1, true);
  EXPECT_EQ(first[2], "NASCIMENTO|set|02/03/1990|32934.000000|32934|32934.000000|02/03/1990");
  EXPECT_EQ(first[4].substr(0, 9), "FOTO|set|");
  EXPECT_EQ(first[6], "VAZIO|null||0.000000|0|0.000000|");
  EXPECT_EQ(first[7], "SETE|set|7|7.000000|7|7.000000|7");
  EXPECT_EQ(first[9], "TEXTO_NUM|set|1|1.000000|1|convert error|1");
  q->Last();
  q->Edit();
  q->Cancel();
  EXPECT_EQ(readAll(1, false), first);
}

TEST_F(DbTest, DisplayTextAppliesTheDisplayFormat) {
  auto q = Query("SELECT 1234.5 V, NASCIMENTO FROM VORTA.PESSOA WHERE CODIGO = 1");
  q->Open();
  TField* v = q->FieldByName("V");
  struct Case {
    const char* format;
    const char* text;
  } cases[] = {{"", "1234,5"}, {",0.00", "1.234,50"}, {"##,##0", "1.235"}, {"0.##", "1234,5"}};
  for (const auto& c : cases) {
    v->DisplayFormat = c.format;
    EXPECT_EQ(v->DisplayText(), c.text) << c.format;
  }
  EXPECT_EQ(v->AsString(), "1234,5");
  EXPECT_EQ(q->FieldByName("NASCIMENTO")->DisplayText(), "");  // Null shows nothing
}

// While its edit has the focus a number reads in its EditFormat, else in
// its DisplayFormat, in every numeric kind; a text in that format, its
// thousands marks included, is read back as the number it shows.
TEST(NumericFields, AnEditedNumberReadsInItsEditFormatAndIsReadBack) {
  TMemTable t;
  t.FieldDefs.Add("F", ftFloat);
  t.FieldDefs.Add("B", ftBCD);
  t.FieldDefs.Add("I", ftInteger);
  t.FieldDefs.Add("C", ftCurrency);
  t.CreateDataSet();
  t.Append();
  struct Case {
    const char* field;
    double value;
    const char* display;
    const char* edit;
    const char* text;   // focused
    const char* shown;  // not focused
  } cases[] = {
      {"F", 900, "0.000", "", "900,000", "900,000"},
      {"F", 1234.5, "#,##0.000", "", "1.234,500", "1.234,500"},
      {"F", -1234567.5, ",0.00", "", "-1.234.567,50", "-1.234.567,50"},
      {"F", 1234.5, ",0.00", "0.00", "1234,50", "1.234,50"},
      {"F", 1234.5, "", "", "1234,5", "1234,5"},
      {"B", 1234.5, "#,##0.00", "", "1.234,50", "1.234,50"},
      {"I", 1234, "#,##0", "", "1.234", "1.234"},
      {"I", 7, "000", "0", "7", "007"},
      {"C", 12.5, ",0.00", "", "12,50", "12,50"},
  };
  for (const Case& c : cases) {
    auto* f = dynamic_cast<TNumericField*>(t.FieldByName(c.field));
    ASSERT_NE(f, nullptr) << c.field;
    f->DisplayFormat = c.display;
    f->EditFormat = c.edit;
    f->SetAsFloat(c.value);
    EXPECT_EQ(f->Text(), c.text) << c.field << " " << c.display;
    EXPECT_EQ(f->DisplayText(), c.shown) << c.field << " " << c.display;
    f->Clear();
    f->SetText(c.text);
    EXPECT_DOUBLE_EQ(f->AsFloat(), c.value) << c.field << " " << c.text;
  }
  TField* f = t.FieldByName("F");
  f->Clear();
  EXPECT_EQ(f->Text(), "");
  // Only a whole grouping is a number: "21.90" is no thousands.
  f->DisplayFormat = "#,##0.00";
  for (const char* text : {"21.90", "1.2345", "1..234", ".234"})
    EXPECT_THROW(f->SetText(text), EConvertError) << text;
  f->SetText("1234,5");
  EXPECT_DOUBLE_EQ(f->AsFloat(), 1234.5);
  // Without grouping in its format the field reads no thousands marks.
  f->DisplayFormat = "0.000";
  EXPECT_THROW(f->SetText("1.234,500"), EConvertError);
}

TEST_F(DbTest, EditingFollowsTheStateMachine) {
  TUpdateSQL upd;
  auto q = Query("SELECT CODIGO, NOME, UF FROM VORTA.PESSOA ORDER BY CODIGO");
  q->CachedUpdates = true;
  AttachUpdates(*q, upd);
  q->Open();
  EXPECT_EQ(q->State(), dsBrowse);
  EXPECT_THROW(q->FieldByName("NOME")->SetAsString("x"), EDatabaseError);  // browse

  q->Edit();
  EXPECT_EQ(q->State(), dsEdit);
  q->FieldByName("NOME")->SetAsString("Ana Maria");
  EXPECT_EQ(q->FieldByName("NOME")->OldValue().AsString(), "Ana");
  q->Cancel();
  EXPECT_EQ(q->FieldByName("NOME")->AsString(), "Ana");

  // A before-post check that fails keeps the row in edit with what was typed.
  q->BeforePost = [](TDataSet& ds) {
    if (ds.FieldByName("UF")->AsString() == "XX") throw Exception("UF inválida");
  };
  q->Edit();
  q->FieldByName("UF")->SetAsString("XX");
  EXPECT_THROW(q->Post(), Exception);
  EXPECT_EQ(q->State(), dsEdit);
  EXPECT_EQ(q->FieldByName("UF")->AsString(), "XX");
  q->FieldByName("UF")->SetAsString("RJ");
  q->Post();
  EXPECT_EQ(q->State(), dsBrowse);
  EXPECT_EQ(q->FieldByName("UF")->AsString(), "RJ");

  // Insert: OnNewRecord defaults, the row lands at the cursor.
  q->OnNewRecord = [](TDataSet& ds) { ds.FieldByName("UF")->SetAsString("MG"); };
  q->Last();
  q->Insert();
  EXPECT_EQ(q->State(), dsInsert);
  EXPECT_TRUE(q->FieldByName("CODIGO")->IsNull());
  q->FieldByName("CODIGO")->SetAsFloat(4);
  q->FieldByName("NOME")->SetAsString("Davi");
  q->Post();
  EXPECT_EQ(q->RecordCount(), 4);
  EXPECT_EQ(q->RecNo(), 3);
  EXPECT_EQ(q->FieldByName("UF")->AsString(), "MG");
  q->Next();
  EXPECT_EQ(q->FieldByName("NOME")->AsString(), "Carla");

  // A query with neither cached updates nor an update object is read-only.
  auto ro = Query("SELECT CODIGO FROM VORTA.PESSOA");
  ro->Open();
  EXPECT_THROW(ro->Edit(), EDatabaseError);
}

// A new row holding only what OnNewRecord gave it is given up when the
// dataset leaves it (a scroll, a check for browse mode, the next insert);
// a value set after that (typed, or by an after-insert handler) stores it.
// Applying the cached updates stores the row as it stands.
TEST_F(DbTest, ANewRowLeftWithOnlyItsDefaultsIsGivenUp) {
  enum class Leave { Scroll, CheckBrowseMode, NextInsert, ApplyUpdates };
  struct Case {
    const char* name;
    bool append;
    bool afterInsertSets;
    bool typed;
    Leave leave;
    bool stored;
  } cases[] = {
      {"insert, defaults only, scroll", false, false, false, Leave::Scroll, false},
      {"append, defaults only, scroll", true, false, false, Leave::Scroll, false},
      {"insert, defaults only, browse check", false, false, false, Leave::CheckBrowseMode, false},
      {"append, defaults only, next insert", true, false, false, Leave::NextInsert, false},
      {"insert, typed, scroll", false, false, true, Leave::Scroll, true},
      {"append, typed, browse check", true, false, true, Leave::CheckBrowseMode, true},
      {"append, after-insert sets, scroll", true, true, false, Leave::Scroll, true},
      {"insert, after-insert sets, next insert", false, true, false, Leave::NextInsert, true},
      {"append, defaults only, applied", true, false, false, Leave::ApplyUpdates, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    conn_->Run("DELETE FROM VORTA.PESSOA WHERE CODIGO >= 4");
    TUpdateSQL upd;
    auto q = Query("SELECT CODIGO, NOME, UF FROM VORTA.PESSOA ORDER BY CODIGO");
    AttachUpdates(*q, upd);  // stores each row as it is posted, unless cached
    q->CachedUpdates = c.leave == Leave::ApplyUpdates;
    q->Open();
    int novo = 4;
    q->OnNewRecord = [&](TDataSet& ds) {
      ds.FieldByName("CODIGO")->SetAsFloat(novo++);
      ds.FieldByName("NOME")->SetAsString("Novo");
    };
    if (c.afterInsertSets)
      q->AfterInsert = [](TDataSet& ds) { ds.FieldByName("UF")->SetAsString("GO"); };
    q->Next();
    c.append ? q->Append() : q->Insert();
    EXPECT_EQ(q->State(), dsInsert);
    EXPECT_EQ(q->FieldByName("NOME")->AsString(), "Novo");
    EXPECT_EQ(q->Modified(), c.afterInsertSets);
    if (c.typed) q->FieldByName("UF")->SetAsString("RJ");
    switch (c.leave) {
      case Leave::Scroll:
        q->First();
        break;
      case Leave::CheckBrowseMode:
        q->CheckBrowseMode();
        break;
      case Leave::NextInsert:
        q->OnNewRecord = {};
        q->AfterInsert = {};
        q->Insert();
        q->Cancel();
        break;
      case Leave::ApplyUpdates:
        q->ApplyUpdates();
        q->CommitUpdates();
        break;
    }
    EXPECT_EQ(q->State(), dsBrowse);
    EXPECT_EQ(q->RecordCount(), c.stored ? 4 : 3);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.PESSOA WHERE CODIGO = 4").AsInteger(),
              c.stored ? 1 : 0);
  }

  // Defaults that fail half-way leave no new row behind to be stored later.
  conn_->Run("DELETE FROM VORTA.PESSOA WHERE CODIGO >= 4");
  TUpdateSQL upd;
  auto q = Query("SELECT CODIGO, NOME, UF FROM VORTA.PESSOA ORDER BY CODIGO");
  AttachUpdates(*q, upd);
  q->Open();
  q->OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("CODIGO")->SetAsFloat(4);
    ds.FieldByName("NOME")->SetAsString("Novo");
    throw EDatabaseError("Sequence VORTA.SQ_NADA não existe!");
  };
  q->Next();
  EXPECT_THROW(q->Append(), EDatabaseError);
  EXPECT_EQ(q->State(), dsBrowse);
  EXPECT_EQ(q->FieldByName("NOME")->AsString(), "Bruno");
  q->First();
  EXPECT_EQ(q->RecordCount(), 3);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.PESSOA WHERE CODIGO = 4").AsInteger(), 0);
}

TEST_F(DbTest, CachedUpdatesApplyCancelAndKeepTheCacheOnError) {
  TUpdateSQL upd;
  auto q = Query("SELECT CODIGO, NOME, UF FROM VORTA.PESSOA ORDER BY CODIGO");
  q->CachedUpdates = true;
  AttachUpdates(*q, upd);
  q->Open();
  auto change = [&] {
    q->First();  // Ana: key changes, so the update needs :OLD_CODIGO
    q->Edit();
    q->FieldByName("CODIGO")->SetAsFloat(100);
    q->Post();
    q->Next();  // Bruno goes
    q->Delete();
    q->Append();
    q->FieldByName("CODIGO")->SetAsFloat(5);
    q->FieldByName("NOME")->SetAsString("Eva");
    q->Post();
  };
  change();
  EXPECT_TRUE(q->UpdatesPending());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.PESSOA").AsInteger(), 3);  // nothing written yet

  q->CancelUpdates();
  EXPECT_FALSE(q->UpdatesPending());
  std::string names;
  for (q->First(); !q->Eof(); q->Next()) names += q->FieldByName("NOME")->AsString() + ";";
  EXPECT_EQ(names, "Ana;Bruno;Carla;");
  q->First();
  EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 1);

  change();
  db_.StartTransaction();
  q->ApplyUpdates();
  db_.Commit();
  q->CommitUpdates();
  EXPECT_FALSE(q->UpdatesPending());
  auto rows = conn_->Run("SELECT CODIGO FROM VORTA.PESSOA ORDER BY CODIGO").Rows;
  std::string codes;
  for (auto& r : rows) codes += r[0].AsString() + ";";
  EXPECT_EQ(codes, "3;5;100;");

  // A change the database refuses raises and stays in the cache.
  q->Append();
  q->FieldByName("CODIGO")->SetAsFloat(3);
  q->FieldByName("NOME")->SetAsString("Dup");
  q->Post();
  db_.StartTransaction();
  try {
    q->ApplyUpdates();
    FAIL() << "duplicate key applied";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.OracleCode(), 1);
  }
  db_.Rollback();
  EXPECT_TRUE(q->UpdatesPending());

  // A kind of change without a statement raises; comment-only ones do nothing.
  q->CancelUpdates();
  upd.DeleteSQL.Clear();
  upd.ModifySQL.Clear();
  upd.ModifySQL.Add("/* inserido para permitir alterar */");
  q->First();
  q->Edit();
  q->FieldByName("NOME")->SetAsString("Só na tela");
  q->Post();
  q->ApplyUpdates();
  EXPECT_EQ(Scalar("SELECT NOME FROM VORTA.PESSOA WHERE CODIGO = 3").AsString(), "Carla");
  q->Delete();
  EXPECT_THROW(q->ApplyUpdates(), EDatabaseError);
}

// A row's after-post that writes the cache, reads the rows again and edits
// the posted row once more (a screen keeping its lines in edit) does not
// hand that row's values to the row a scroll moves to: each row keeps its
// own, on screen and stored.
TEST_F(DbTest, AScrollAfterAnAfterPostEditMovesInBrowseMode) {
  struct Case {
    const char* move;
    std::function<void(TQuery&)> scroll;
    int landsOn;
  };
  const std::vector<Case> cases = {
      {"Next", [](TQuery& q) { q.Next(); }, 2},
      {"RecNo", [](TQuery& q) { q.SetRecNo(3); }, 3},
      {"Locate", [](TQuery& q) { q.Locate("CODIGO", {Variant(2)}); }, 2},
      {"Last", [](TQuery& q) { q.Last(); }, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move);
    conn_->Run("UPDATE VORTA.PESSOA SET UF = 'SP'");
    TUpdateSQL upd;
    auto q = Query("SELECT CODIGO, NOME, UF FROM VORTA.PESSOA ORDER BY CODIGO");
    q->CachedUpdates = true;
    AttachUpdates(*q, upd);
    q->AfterPost = [&](TDataSet& ds) {
      const Variant linha = ds.FieldByName("CODIGO")->Value();
      db_.StartTransaction();
      q->ApplyUpdates();
      db_.Commit();
      q->CommitUpdates();
      q->Close();
      q->Open();
      q->Locate("CODIGO", {linha});
      q->Edit();
    };
    q->Open();
    q->Edit();
    q->FieldByName("UF")->SetAsString("RJ");
    c.scroll(*q);
    EXPECT_EQ(q->State(), dsBrowse);
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), c.landsOn);
    EXPECT_EQ(q->FieldByName("UF")->AsString(), "SP");
    q->Edit();
    q->FieldByName("UF")->SetAsString("MG");
    q->Post();
    q->AfterPost = nullptr;
    std::string ufs;
    for (auto& r : conn_->Run("SELECT NOME, UF FROM VORTA.PESSOA ORDER BY CODIGO").Rows)
      ufs += r[0].AsString() + " " + r[1].AsString() + ";";
    EXPECT_EQ(ufs, c.landsOn == 2 ? "Ana RJ;Bruno MG;Carla SP;" : "Ana RJ;Bruno SP;Carla MG;");
  }
}

// A new row takes the cursor: the scroll events come round it as round any
// move, after the insert's own, and giving the new row up scrolls back to
// the row that was current. A post or an edit's cancel moves nothing.
TEST_F(DbTest, InsertAndItsCancelFireTheScrollEventsInOrder) {
  TUpdateSQL upd;
  auto q = Query("SELECT CODIGO, NOME, UF FROM VORTA.PESSOA ORDER BY CODIGO");
  q->CachedUpdates = true;
  AttachUpdates(*q, upd);
  std::vector<std::string> log;
  // Each event with the name the current row shows (empty on the new row).
  auto note = [&](const char* event) {
    return [&log, event](TDataSet& ds) {
      log.push_back(std::string(event) + ":" + ds.FieldByName("NOME")->AsString());
    };
  };
  q->BeforeInsert = note("BeforeInsert");
  q->OnNewRecord = note("OnNewRecord");
  q->AfterInsert = note("AfterInsert");
  q->BeforeScroll = note("BeforeScroll");
  q->AfterScroll = note("AfterScroll");
  q->BeforeCancel = note("BeforeCancel");
  q->AfterCancel = note("AfterCancel");
  q->AfterPost = note("AfterPost");
  q->Open();
  q->Next();  // on Bruno
  struct Case {
    const char* name;
    std::function<void(TQuery&)> act;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {"insert",
       [](TQuery& q) { q.Insert(); },
       {"BeforeInsert:Bruno", "BeforeScroll:Bruno", "OnNewRecord:", "AfterInsert:",
        "AfterScroll:"}},
      {"cancel of the insert",
       [](TQuery& q) { q.Cancel(); },
       {"BeforeCancel:", "BeforeScroll:", "AfterCancel:Bruno", "AfterScroll:Bruno"}},
      {"append",
       [](TQuery& q) { q.Append(); },
       {"BeforeInsert:Bruno", "BeforeScroll:Bruno", "OnNewRecord:", "AfterInsert:",
        "AfterScroll:"}},
      {"post of the appended row",
       [](TQuery& q) {
         q.FieldByName("CODIGO")->SetAsFloat(4);
         q.FieldByName("NOME")->SetAsString("Davi");
         q.Post();
       },
       {"AfterPost:Davi"}},
      {"cancel of an edit",
       [](TQuery& q) {
         q.Edit();
         q.FieldByName("NOME")->SetAsString("Davi Lucas");
         q.Cancel();
       },
       {"BeforeCancel:Davi Lucas", "AfterCancel:Davi"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    c.act(*q);
    EXPECT_EQ(log, c.events);
  }
}

// A row another session deleted since it was read matches nothing: the
// change raises, as cached or as posted, and the clerk's edit stays to retry.
TEST_F(DbTest, AChangeToARowNoLongerThereRaisesAndStaysInTheCache) {
  TUpdateSQL upd;
  auto q = Query("SELECT CODIGO, NOME, UF FROM VORTA.PESSOA ORDER BY CODIGO");
  q->CachedUpdates = true;
  AttachUpdates(*q, upd);
  q->Open();
  conn_->Run("DELETE FROM VORTA.PESSOA WHERE CODIGO IN (1, 2)");
  q->First();
  q->Edit();
  q->FieldByName("NOME")->SetAsString("Ana Paula");
  q->Post();
  EXPECT_THROW(q->ApplyUpdates(), EDatabaseError);
  EXPECT_TRUE(q->UpdatesPending());
  EXPECT_EQ(q->FieldByName("NOME")->AsString(), "Ana Paula");
  q->CancelUpdates();
  q->Next();
  q->Delete();
  EXPECT_THROW(q->ApplyUpdates(), EDatabaseError);

  auto posted = Query("SELECT CODIGO, NOME, UF FROM VORTA.PESSOA ORDER BY CODIGO");
  TUpdateSQL upd2;
  AttachUpdates(*posted, upd2);
  posted->Open();
  conn_->Run("DELETE FROM VORTA.PESSOA WHERE CODIGO = 3");
  posted->Edit();
  posted->FieldByName("NOME")->SetAsString("Carla Maria");
  EXPECT_THROW(posted->Post(), EDatabaseError);
  EXPECT_EQ(posted->State(), dsEdit);
}

// A field named with blanks, as a list names its columns for the screen,
// is bound by its name in quotes.
TEST_F(DbTest, FieldsNamedWithBlanksAreBoundByQuotedNames) {
  TUpdateSQL upd;
  upd.ModifySQL.Add("UPDATE VORTA.PESSOA SET NOME = :\"Nome da Pessoa\"");
  upd.ModifySQL.Add("WHERE CODIGO = :\"OLD_Código\"");
  auto q = Query("SELECT CODIGO \"Código\", NOME \"Nome da Pessoa\" FROM VORTA.PESSOA");
  q->SQL.Add("WHERE CODIGO = :\"Código\"");
  q->ParamByName("Código").SetAsFloat(2);
  q->CachedUpdates = true;
  q->UpdateObject = &upd;
  q->Open();
  q->Edit();
  q->FieldByName("Nome da Pessoa")->SetAsString("Bruna");
  q->Post();
  q->ApplyUpdates();
  EXPECT_EQ(Scalar("SELECT NOME FROM VORTA.PESSOA WHERE CODIGO = 2").AsString(), "Bruna");
}

TEST_F(DbTest, UpdateObjectWithoutCacheWritesEachPost) {
  TUpdateSQL upd;
  auto q = Query("SELECT CODIGO, NOME, UF FROM VORTA.PESSOA ORDER BY CODIGO");
  AttachUpdates(*q, upd);
  q->Open();
  q->Edit();
  q->FieldByName("NOME")->SetAsString("Ana Paula");
  q->Post();
  EXPECT_EQ(Scalar("SELECT NOME FROM VORTA.PESSOA WHERE CODIGO = 1").AsString(), "Ana Paula");
  q->Append();
  q->FieldByName("CODIGO")->SetAsFloat(2);  // taken: the post fails and the row stays in insert
  q->FieldByName("NOME")->SetAsString("Outro");
  EXPECT_THROW(q->Post(), EDatabaseError);
  EXPECT_EQ(q->State(), dsInsert);
  q->Cancel();
  q->Delete();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.PESSOA WHERE CODIGO = 1").AsInteger(), 0);
}

TEST_F(DbTest, BlockCommitSplitsTheExplicitTransaction) {
  db_.StartTransaction();
  conn_->Run("UPDATE VORTA.PESSOA SET UF = 'AA' WHERE CODIGO = 1");
  conn_->Run(
      "BEGIN UPDATE VORTA.PESSOA SET UF = 'BB' WHERE CODIGO = 2; commit; "
      "UPDATE VORTA.PESSOA SET UF = 'CC' WHERE CODIGO = 3; END;");
  conn_->Run("UPDATE VORTA.PESSOA SET UF = 'DD' WHERE CODIGO = 3");
  EXPECT_TRUE(db_.InTransaction());
  db_.Rollback();
  EXPECT_FALSE(db_.InTransaction());
  auto rows = conn_->Run("SELECT UF FROM VORTA.PESSOA ORDER BY CODIGO").Rows;
  EXPECT_EQ(rows[0][0].AsString(), "AA");  // before the block's COMMIT: kept
  EXPECT_EQ(rows[1][0].AsString(), "BB");
  EXPECT_EQ(rows[2][0].AsString(), "SP");  // after it: rolled back

  // A COMMIT sent as a statement of its own splits it the same way.
  db_.StartTransaction();
  conn_->Run("UPDATE VORTA.PESSOA SET UF = 'FF' WHERE CODIGO = 1");
  conn_->Run("COMMIT");
  EXPECT_TRUE(db_.InTransaction());
  conn_->Run("UPDATE VORTA.PESSOA SET UF = 'GG' WHERE CODIGO = 1");
  db_.Rollback();
  EXPECT_EQ(Scalar("SELECT UF FROM VORTA.PESSOA WHERE CODIGO = 1").AsString(), "FF");

  // Outside a transaction each statement commits by itself.
  conn_->Run("UPDATE VORTA.PESSOA SET UF = 'EE' WHERE CODIGO = 3");
  EXPECT_EQ(Scalar("SELECT UF FROM VORTA.PESSOA WHERE CODIGO = 3").AsString(), "EE");
}

// A database link is a second database attached to the connection: rows
// read and written through it, a sequence and a routine of its side, all in
// the connection's transaction.
TEST_F(DbTest, ADatabaseLinkReachesASecondDatabaseInTheSameTransaction) {
  const std::string outra =
      "file:dbtest_link_" + std::to_string(getpid()) + "?mode=memory&cache=shared";
  ConnectionOptions options;
  options.Packages = &packages_;
  Connection filial(outra, options);
  for (const char* ddl : {"CREATE TABLE VORTA.ITEM (CODIGO NUMBER PRIMARY KEY, PESSOA NUMBER, "
                          "DESCRICAO VARCHAR2(30))",
                          "CREATE SEQUENCE VORTA.SQ_ITEM START WITH 500 INCREMENT BY 1"})
    filial.Run(ddl);
  filial.Run("INSERT INTO VORTA.ITEM (CODIGO, PESSOA, DESCRICAO) VALUES (90, 9, 'f1')");
  packages_.Register({"VORTA.PKG_TESTE.RENOMEIA", true, ftUnknown,
                      [](Connection& c, std::vector<PackageArg>& args) {
                        BindValues b{{"C", args.at(0).Value}};
                        c.Run("UPDATE VORTA.ITEM SET DESCRICAO = 'renomeado' WHERE CODIGO = :C", b);
                        return Variant();
                      }});
  EXPECT_THROW(conn_->Run("SELECT COUNT(*) FROM VORTA.ITEM@MASTER"), EDatabaseError);
  conn_->Run("CREATE DATABASE LINK master USING '" + outra + "'");

  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.ITEM@MASTER").AsInteger(), 1);
  db_.StartTransaction();
  // A row copied across and removed from the other side, with the other
  // side's sequence; a routine called through the link writes there.
  conn_->Run(
      "INSERT INTO VORTA.ITEM@MASTER (CODIGO, PESSOA, DESCRICAO) "
      "SELECT VORTA.SQ_ITEM.NEXTVAL@MASTER, I.PESSOA, I.DESCRICAO FROM VORTA.ITEM I "
      "WHERE I.CODIGO = 10");
  conn_->Run("DELETE VORTA.ITEM WHERE CODIGO = 10");
  conn_->Run("BEGIN VORTA.PKG_TESTE.RENOMEIA@MASTER(90); END;");
  EXPECT_EQ(Scalar("SELECT DESCRICAO FROM VORTA.ITEM@MASTER WHERE CODIGO = 500").AsString(), "a1");
  EXPECT_EQ(Scalar("SELECT DESCRICAO FROM VORTA.ITEM@MASTER WHERE CODIGO = 90").AsString(),
            "renomeado");
  EXPECT_EQ(Scalar("SELECT DESCRICAO FROM VORTA.ITEM WHERE CODIGO = 11").AsString(), "a2");
  db_.Rollback();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.ITEM@MASTER").AsInteger(), 1);
  EXPECT_EQ(Scalar("SELECT DESCRICAO FROM VORTA.ITEM@MASTER WHERE CODIGO = 90").AsString(), "f1");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.ITEM WHERE CODIGO = 10").AsInteger(), 1);
  // The other side's sequence is not given back either.
  EXPECT_EQ(Scalar("SELECT VORTA.SQ_ITEM.NEXTVAL@MASTER FROM DUAL").AsInteger(), 501);

  // The link is remembered with the database; an unknown one is refused.
  Connection outraSessao(uri_, options);
  EXPECT_EQ(outraSessao.Run("SELECT COUNT(*) FROM VORTA.ITEM@MASTER").Rows[0][0].AsInteger(), 1);
  EXPECT_THROW(conn_->Run("BEGIN VORTA.PKG_TESTE.RENOMEIA@FILIAL(90); END;"), EDatabaseError);
  EXPECT_THROW(conn_->AttachLink("MASTER; DROP", outra), EDatabaseError);
}

// The statements of a block reach the database each name's link gives: a
// row copied across with the other side's sequence and removed here.
TEST_F(DbTest, ABlocksStatementsReachTheLinksTheyName) {
  const std::string outra =
      "file:dbtest_blocklink_" + std::to_string(getpid()) + "?mode=memory&cache=shared";
  Connection filial(outra);
  for (const char* ddl : {"CREATE TABLE VORTA.ITEM (CODIGO NUMBER PRIMARY KEY, PESSOA NUMBER, "
                          "DESCRICAO VARCHAR2(30))",
                          "CREATE SEQUENCE VORTA.SQ_ITEM START WITH 500 INCREMENT BY 1"})
    filial.Run(ddl);
  conn_->AttachLink("MASTER", outra);
  BindValues caixa{{"C", Variant(10)}};
  conn_->Run(
      "BEGIN\n"
      "  INSERT INTO VORTA.ITEM@MASTER (CODIGO, PESSOA, DESCRICAO)\n"
      "  SELECT VORTA.SQ_ITEM.NEXTVAL@MASTER, I.PESSOA, I.DESCRICAO FROM VORTA.ITEM I\n"
      "   WHERE I.CODIGO = :C;\n"
      "  DELETE VORTA.ITEM WHERE CODIGO = :C;\n"
      "END;",
      caixa);
  EXPECT_EQ(Scalar("SELECT DESCRICAO FROM VORTA.ITEM@MASTER WHERE CODIGO = 500").AsString(), "a1");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.ITEM WHERE CODIGO = 10").AsInteger(), 0);
}

// A table lock taken in a transaction, in a block or as a statement of its
// own, keeps another session from writing until the transaction ends.
TEST_F(DbTest, TableLocksHoldOtherWritersUntilTheTransactionEnds) {
  Connection other(uri_);
  const char* locks[] = {
      "BEGIN LOCK TABLE /*PRG #1753*/ VORTA.PESSOA, VORTA.ITEM IN EXCLUSIVE MODE; END;",
      "begin\n  lock table vorta.pessoa in share mode nowait;\nend;",
      "LOCK TABLE VORTA.PESSOA IN SHARE ROW EXCLUSIVE MODE",
  };
  for (const char* lock : locks) {
    SCOPED_TRACE(lock);
    db_.StartTransaction();
    conn_->Run(lock);
    try {
      other.Run("UPDATE VORTA.PESSOA SET UF = 'MG' WHERE CODIGO = 2");
      ADD_FAILURE() << "written under the lock";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.OracleCode(), 54);
    }
    db_.Commit();
    other.Run("UPDATE VORTA.PESSOA SET UF = 'MG' WHERE CODIGO = 2");
  }
  // A row mode blocks no one's changes; it still names a real table.
  conn_->Run("BEGIN LOCK TABLE VORTA.PESSOA IN ROW SHARE MODE; END;");
  struct Bad {
    const char* sql;
    int code;
  } bad[] = {
      {"BEGIN LOCK TABLE VORTA.NAO_EXISTE IN EXCLUSIVE MODE; END;", 942},
      {"LOCK TABLE VORTA.NAO_EXISTE IN ROW SHARE MODE", 942},
      {"LOCK TABLE VORTA.PESSOA IN EXCLUSIVE", 900},
      {"LOCK TABLE VORTA.PESSOA IN PRIVATE MODE", 900},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.sql);
    try {
      conn_->Run(b.sql);
      ADD_FAILURE() << "ran";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.OracleCode(), b.code) << e.Message();
    }
  }
}

// A save that fails goes back to its savepoint: what the transaction held
// before stays, still open, for a later commit or rollback; a number drawn
// meanwhile is not given again.
TEST_F(DbTest, ARollbackToASavepointKeepsWhatCameBeforeAndTheTransactionOpen) {
  db_.StartTransaction();
  conn_->Run("INSERT INTO VORTA.PESSOA (CODIGO, NOME, UF) VALUES (10, 'Antes', 'SP')");
  db_.Savepoint("grava");
  conn_->Run("INSERT INTO VORTA.PESSOA (CODIGO, NOME, UF) VALUES (11, 'Depois', 'SP')");
  EXPECT_EQ(Scalar("SELECT VORTA.SQ_PESSOA.NEXTVAL FROM DUAL").AsInteger(), 1);
  db_.RollbackToSavepoint("grava");
  db_.ReleaseSavepoint("grava");
  EXPECT_TRUE(db_.InTransaction());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.PESSOA WHERE CODIGO >= 10").AsInteger(), 1);
  EXPECT_EQ(Scalar("SELECT VORTA.SQ_PESSOA.NEXTVAL FROM DUAL").AsInteger(), 2);
  db_.Commit();
  EXPECT_EQ(Scalar("SELECT NOME FROM VORTA.PESSOA WHERE CODIGO >= 10").AsString(), "Antes");
  // A name is an identifier, never statement text; a point needs a transaction.
  EXPECT_THROW(db_.Savepoint("x; DROP TABLE VORTA.PESSOA"), EDatabaseError);
  EXPECT_THROW(db_.Savepoint("grava"), EDatabaseError);
}

TEST_F(DbTest, SequencesAreNotGivenBackByARollback) {
  EXPECT_EQ(Scalar("SELECT VORTA.SQ_PESSOA.NEXTVAL SEQUENCIAL FROM DUAL").AsInteger(), 1);
  db_.StartTransaction();
  EXPECT_EQ(Scalar("SELECT VORTA.SQ_PESSOA.NEXTVAL FROM DUAL").AsInteger(), 2);
  db_.Rollback();
  EXPECT_EQ(Scalar("SELECT VORTA.SQ_PESSOA.NEXTVAL FROM DUAL").AsInteger(), 3);
  EXPECT_EQ(Scalar("SELECT VORTA.SQ_PESSOA.CURRVAL FROM DUAL").AsInteger(), 3);
  try {
    Scalar("SELECT VORTA.SQ_NENHUMA.NEXTVAL FROM DUAL");
    FAIL() << "unknown sequence drew a number";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.OracleCode(), 2289);
    EXPECT_EQ(e.Message(), "ORA-02289: sequence does not exist");
  }
}

TEST_F(DbTest, CreateOrReplaceViewReplacesTheView) {
  conn_->Run(
      "CREATE OR REPLACE VIEW VORTA.V_PESSOA_SP AS SELECT CODIGO FROM VORTA.PESSOA WHERE UF = 'SP'");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.V_PESSOA_SP").AsInteger(), 2);
  conn_->Run(
      "CREATE OR REPLACE VIEW VORTA.V_PESSOA_SP AS SELECT CODIGO FROM VORTA.PESSOA WHERE UF = 'PR'");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.V_PESSOA_SP").AsInteger(), 1);
}

TEST_F(DbTest, GlobalTemporaryTablesArePrivateToEachConnection) {
  Connection other(uri_);
  conn_->Run("INSERT INTO VORTA.CLAUSULA_IN (NUMERO) VALUES (1)");
  other.Run("INSERT INTO VORTA.CLAUSULA_IN (NUMERO) VALUES (2)");
  other.Run("INSERT INTO VORTA.CLAUSULA_IN (NUMERO) VALUES (3)");
  EXPECT_EQ(Scalar("SELECT SUM(NUMERO) FROM VORTA.CLAUSULA_IN").AsInteger(), 1);
  EXPECT_EQ(Scalar("SELECT SUM(NUMERO) FROM VORTA.CLAUSULA_IN", &other).AsInteger(), 5);
  // ...while ordinary tables are shared.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.PESSOA", &other).AsInteger(), 3);
}

// A connection opened with a warm one takes its translations instead of
// translating again, lists only what it translated itself, and lists
// nothing once its own schema changed (what it translates then holds for
// another schema than the warm one's).
TEST_F(DbTest, AWarmConnectionsTranslationsAreTakenUntilTheSchemaChanges) {
  conn_->Translate("SELECT NOME FROM VORTA.PESSOA WHERE CODIGO = 1");
  ConnectionOptions options;
  options.Packages = &packages_;
  options.Warm = conn_.get();
  Connection warmed(uri_, options);
  EXPECT_EQ(Scalar("SELECT NOME FROM VORTA.PESSOA WHERE CODIGO = 1", &warmed).AsString(), "Ana");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM VORTA.PESSOA", &warmed).AsInteger(), 3);
  const std::vector<std::string> first{"SELECT COUNT(*) FROM VORTA.PESSOA"};
  EXPECT_EQ(warmed.TranslatedHere(), first);
  warmed.Run("ALTER TABLE VORTA.PESSOA ADD APELIDO VARCHAR2(20)");
  EXPECT_EQ(Scalar("SELECT COUNT(APELIDO) FROM VORTA.PESSOA", &warmed).AsInteger(), 0);
  const std::vector<std::string> withAlter{"SELECT COUNT(*) FROM VORTA.PESSOA",
                                           "ALTER TABLE VORTA.PESSOA ADD APELIDO VARCHAR2(20)"};
  EXPECT_EQ(warmed.TranslatedHere(), withAlter);
  // Without a warm connection there is nothing to tell apart.
  EXPECT_TRUE(conn_->TranslatedHere().empty());
}

// A text wider than its column is refused on every path that writes it, as
// Oracle refuses it, naming the column; a text of the full width (accents
// count as one character each) is kept.
TEST_F(DbTest, TextWiderThanItsColumnIsRefused) {
  conn_->Run("ALTER TABLE VORTA.ITEM ADD LACRE VARCHAR2(6)");
  const std::string tooWide = "ORA-12899: value too large for column \"VORTA\".\"PESSOA\".\"NOME\"";
  struct Case {
    const char* sql;
    std::string value;
    std::string error;  // empty: stored
  } cases[] = {
      {"INSERT INTO VORTA.PESSOA (CODIGO, NOME) VALUES (5, :V)", std::string(41, 'a'), tooWide},
      {"UPDATE VORTA.PESSOA SET NOME = :V WHERE CODIGO = 1", std::string(41, 'a'), tooWide},
      {"UPDATE VORTA.PESSOA SET NOME = NOME || :V WHERE CODIGO = 1", std::string(38, 'a'), tooWide},
      {"UPDATE VORTA.PESSOA SET UF = :V WHERE CODIGO = 1", "SPX",
       "ORA-12899: value too large for column \"VORTA\".\"PESSOA\".\"UF\""},
      {"UPDATE VORTA.ITEM SET LACRE = :V", "0045871",
       "ORA-12899: value too large for column \"VORTA\".\"ITEM\".\"LACRE\""},
      {"UPDATE VORTA.PESSOA SET NOME = :V WHERE CODIGO = 1", "Conceição" + std::string(31, 'a'),
       ""},
      {"UPDATE VORTA.ITEM SET LACRE = :V", "004587", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    try {
      BindValues binds{{"V", Variant(c.value)}};
      conn_->Run(c.sql, binds);
      EXPECT_EQ(c.error, "") << "stored";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.OracleCode(), 12899);
      EXPECT_EQ(e.Message().rfind(c.error.empty() ? "-" : c.error, 0), 0u) << e.Message();
    }
  }
  EXPECT_EQ(Scalar("SELECT NOME FROM VORTA.PESSOA WHERE CODIGO = 1").AsString(),
            "Conceição" + std::string(31, 'a'));
}

TEST_F(DbTest, EngineFailuresBecomeOracleErrors) {
  struct Case {
    const char* sql;
    int code;
    const char* prefix;
  } cases[] = {
      {"INSERT INTO VORTA.PESSOA (CODIGO, NOME) VALUES (1, 'x')", 1,
       "ORA-00001: unique constraint"},
      {"INSERT INTO VORTA.PESSOA (CODIGO) VALUES (9)", 1400, "ORA-01400: cannot insert NULL into"},
      {"SELECT * FROM VORTA.NAO_EXISTE", 942, "ORA-00942: table or view does not exist"},
      {"SELECT NADA FROM VORTA.PESSOA", 904, "ORA-00904: "},
      // What the engine cannot run is named, never passed on as ORA-00000
      // (Oracle's code for success).
      {"SELECT REGEXP_LIKE(NOME, 'A') FROM VORTA.PESSOA", 904,
       "ORA-00904: \"REGEXP_LIKE\": invalid identifier: the function is not supported"},
      {"SELECT NOME FROM VORTA.PESSOA WHERE 1 = 1 MODEL", 900,
       "ORA-00900: invalid SQL statement: what stands at \"MODEL\" is not supported"},
      {"INSERT INTO VORTA.PESSOA (CODIGO, NOME) VALUES (8)", 947, "ORA-00947: not enough values"},
      {"SELECT NOME FROM VORTA.PESSOA UNION SELECT NOME, UF FROM VORTA.PESSOA", 1789,
       "ORA-01789: query block has incorrect number of result columns"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    try {
      conn_->Run(c.sql);
      ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.OracleCode(), c.code);
      EXPECT_EQ(e.Message().rfind(c.prefix, 0), 0u) << e.Message();
    }
  }
  // A bound secret never shows in the error text.
  auto q = Query("INSERT INTO VORTA.PESSOA (CODIGO, NOME, SENHA) VALUES (:C, 'x', :SENHA)");
  conn_->Run("UPDATE VORTA.PESSOA SET SENHA = 'segredo-123' WHERE CODIGO = 1");
  q->ParamByName("C").SetAsFloat(7);
  q->ParamByName("senha").SetAsString("segredo-123");
  try {
    q->ExecSQL();
    FAIL() << "duplicate secret accepted";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.OracleCode(), 1);
    EXPECT_EQ(std::string(e.what()).find("segredo"), std::string::npos) << e.what();
  }
}

// A database file that cannot serve says so as Oracle speaks of its data
// files, naming the file.
TEST(DbFiles, FileFailuresNameTheFile) {
  std::string folder = ::testing::TempDir() + "dbfiles_" + std::to_string(::getpid());
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  std::string notADatabase = folder + "/notes.txt";
  {
    std::FILE* f = std::fopen(notADatabase.c_str(), "w");
    std::fputs("These are a clerk's notes, not a database, and long enough to be read.\n", f);
    std::fclose(f);
  }
  struct Case {
    std::string path;
    int code;
    std::string message;
  } cases[] = {
      {notADatabase, 1122,
       "ORA-01122: database file '" + notADatabase +
           "' failed verification check: the file is not a database"},
      {folder, 1157, "ORA-01157: cannot identify/lock data file '" + folder + "'"},
      {folder + "/missing/new.db", 1157,
       "ORA-01157: cannot identify/lock data file '" + folder + "/missing/new.db'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      Connection connection(c.path);
      connection.Run("SELECT 1 FROM DUAL");
      ADD_FAILURE() << "opened";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.OracleCode(), c.code);
      EXPECT_EQ(e.Message().rfind(c.message, 0), 0u) << e.Message();
    }
  }
  std::remove(notADatabase.c_str());
  ::rmdir(folder.c_str());
}

TEST_F(DbTest, ParamsAreRebuiltWhenTheSqlChanges) {
  auto q = Query("SELECT NOME FROM VORTA.PESSOA WHERE CODIGO = :Codigo OR CODIGO = :codigo");
  q->SQL.Add("OR NOME = :NOME OR NOME = '::x' OR NOME = ':literal'");
  ASSERT_EQ(q->Params.Count(), 2);
  EXPECT_EQ(q->Params[0].Name(), "Codigo");
  q->ParamByName("CODIGO").SetAsFloat(2);
  q->Open();
  EXPECT_EQ(q->RecordCount(), 1);
  EXPECT_EQ(q->FieldByName("NOME")->AsString(), "Bruno");

  q->SQL.Strings(0) = "SELECT NOME FROM VORTA.PESSOA WHERE CODIGO = :Codigo OR CODIGO = :outro";
  EXPECT_FALSE(q->Active());                       // editing the SQL closes the query
  EXPECT_TRUE(q->ParamByName("codigo").IsNull());  // and loses the values
  EXPECT_EQ(q->Params[1].Name(), "outro");
  try {
    q->ParamByName("X");
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "Parameter 'X' not found");
  }
  EXPECT_EQ(q->SQL.Text().substr(q->SQL.Text().size() - 2), "\r\n");
}

TEST_F(DbTest, DetailFollowsTheMasterRow) {
  auto master = Query("SELECT CODIGO PESSOA, NOME FROM VORTA.PESSOA ORDER BY CODIGO");
  TDataSource ds;
  ds.SetDataSet(master.get());
  auto detail = Query("SELECT DESCRICAO FROM VORTA.ITEM WHERE PESSOA = :PESSOA ORDER BY CODIGO");
  detail->SetDataSource(&ds);
  int opens = 0;
  detail->AfterOpen = [&](TDataSet&) { ++opens; };
  master->Open();
  detail->Open();
  EXPECT_EQ(detail->RecordCount(), 2);
  master->Next();
  EXPECT_EQ(detail->RecordCount(), 1);
  EXPECT_EQ(detail->FieldByName("DESCRICAO")->AsString(), "b1");
  master->Next();
  EXPECT_TRUE(detail->IsEmpty());
  master->Next();  // at the end already: no move, no reopen
  EXPECT_EQ(opens, 3);
}

TEST_F(DbTest, StoredProcReadsOutValuesBack) {
  TStoredProc sp;
  sp.DatabaseName = "Data_Base";
  sp.StoredProcName = "vorta.pkg_teste.descreve";
  sp.Params.CreateParam(ftString, "SITUACAO", ptInputOutput);
  sp.Params.CreateParam(ftString, "COR_LABEL", ptOutput);
  sp.ParamByName("SITUACAO").SetAsString("A");
  sp.Prepare();
  sp.ExecProc();
  EXPECT_EQ(sp.ParamByName("SITUACAO").AsString(), "Situação A");
  EXPECT_EQ(sp.ParamByName("COR_LABEL").AsString(), "clGreen");

  TStoredProc missing;
  missing.DatabaseName = "Data_Base";
  missing.StoredProcName = "VORTA.PKG_TESTE.NAO_HA";
  EXPECT_THROW(missing.ExecProc(), EDatabaseError);
}

// A package variable a block sets stays with the session until set again.
TEST_F(DbTest, BlocksSetPackageVariablesOfTheSession) {
  conn_->Run("Begin VORTA_PEC.PKG_LOTE_ABATE_PRECO.g_gerar_registros := 1; End;");
  EXPECT_EQ(conn_->SessionValue("VORTA_PEC.PKG_LOTE_ABATE_PRECO.G_GERAR_REGISTROS").AsFloat(), 1);
  conn_->Run("Begin VORTA_PEC.PKG_LOTE_ABATE_PRECO.g_gerar_registros := 0; End;");
  EXPECT_EQ(conn_->SessionValue("VORTA_PEC.PKG_LOTE_ABATE_PRECO.G_GERAR_REGISTROS").AsFloat(), 0);
}

// What a person types into a field: a text the field cannot take is refused
// in the screens' language, naming the field; under a time or date mask
// only a real time of day or date passes, and a mask left blank clears it.
TEST(MemTable, TypedTextIsCheckedAsTheFieldAndItsMaskRead) {
  TMemTable t;
  t.FieldDefs.Add("PESO", ftFloat);
  t.FieldDefs.Add("CAIXAS", ftInteger);
  t.FieldDefs.Add("DATA", ftDateTime);
  t.FieldDefs.Add("HORARIO", ftString, 10);
  t.CreateDataSet();
  t.FieldByName("HORARIO")->EditMask = "!90:00;1;_";
  t.FieldByName("DATA")->EditMask = "!99/99/0000;1;_";
  t.Append();
  struct Case {
    const char* campo;
    const char* texto;
    const char* erro;  // nullptr: taken
    const char* guardado;
  } cases[] = {
      {"PESO", "abc", "'abc' não é um número válido para o campo PESO", nullptr},
      {"PESO", "12,5", nullptr, "12,5"},
      {"CAIXAS", "3,5x", "'3,5x' não é um número válido para o campo CAIXAS", nullptr},
      {"DATA", "31/02/2026", "'31/02/2026' não é uma data válida para o campo DATA", nullptr},
      {"DATA", "28/02/2026", nullptr, "28/02/2026"},
      {"DATA", "__/__/____", nullptr, ""},
      {"HORARIO", "25:99", "'25:99' não é uma hora válida para o campo HORARIO", nullptr},
      {"HORARIO", "07:60", "'07:60' não é uma hora válida para o campo HORARIO", nullptr},
      {"HORARIO", "23:59", nullptr, "23:59"},
      {"HORARIO", "__:__", nullptr, ""},
  };
  for (const Case& c : cases) {
    TField* f = t.FieldByName(c.campo);
    f->SetAsString("");
    try {
      f->SetText(c.texto);
      EXPECT_EQ(c.erro, nullptr) << c.texto << " was taken";
      if (c.guardado) {
        EXPECT_EQ(f->AsString(), c.guardado) << c.texto;
      }
    } catch (const EConvertError& e) {
      ASSERT_NE(c.erro, nullptr) << c.texto << ": " << e.Message();
      EXPECT_EQ(e.Message(), c.erro);
      EXPECT_TRUE(f->IsNull()) << c.texto;  // nothing of a refused text is kept
    }
  }
  t.Cancel();
}

TEST(MemTable, LocateBookmarksFilterAndRowCopies) {
  TMemTable t;
  t.FieldDefs.Add("ID", ftInteger);
  t.FieldDefs.Add("NOME", ftString, 20);
  t.FieldDefs.Add("VALOR", ftFloat);
  t.CreateDataSet();
  EXPECT_STREQ(t.FieldByName("ID")->ClassName(), "TIntegerField");
  for (auto [id, nome, valor] :
       {std::tuple{1, "Ágata", 1.5}, {2, "bruno", 2.0}, {3, "Bruna", 3.0}}) {
    t.Append();
    t.FieldByName("ID")->SetAsInteger(id);
    t.FieldByName("NOME")->SetAsString(nome);
    t.FieldByName("VALOR")->SetAsFloat(valor);
    t.Post();
  }
  // Values are given as text: numeric keys convert, as a typed search box would.
  struct Case {
    const char* keys;
    const char* first;
    const char* second;  // nullptr for one key
    TLocateOptions options;
    int recNo;  // 0: not found
  } cases[] = {
      {"NOME", "Bruna", nullptr, 0, 3},
      {"NOME", "bruna", nullptr, 0, 0},
      {"NOME", "BRUNA", nullptr, loCaseInsensitive, 3},
      {"NOME", "Br", nullptr, loPartialKey, 3},
      {"NOME", "br", nullptr, loCaseInsensitive | loPartialKey, 2},
      {"NOME", "ÁGATA", nullptr, loCaseInsensitive, 1},
      {"ID;VALOR", "2", "2", 0, 2},
      {"ID;VALOR", "2", "3", 0, 0},
      {"VALOR", "1,5", nullptr, 0, 1},
      {"ID", "x", nullptr, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " " + c.first);
    std::vector<Variant> values{Variant(c.first)};
    if (c.second) values.emplace_back(c.second);
    t.First();
    EXPECT_EQ(t.Locate(c.keys, values, c.options), c.recNo != 0);
    EXPECT_EQ(t.RecNo(), c.recNo ? c.recNo : 1);
  }

  ASSERT_TRUE(t.Locate("ID", Variant(3)));
  TBookmark mark = t.GetBookmark();
  t.Last();
  t.GotoBookmark(mark);
  EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 3);

  t.SetFilter([](TDataSet& ds) { return ds.FieldByName("VALOR")->AsFloat() >= 2; });
  t.SetFiltered(true);
  EXPECT_EQ(t.RecordCount(), 2);
  EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 2);
  t.SetFiltered(false);

  TMemTable copy;
  copy.FieldDefs.Add("CODIGO", ftInteger);
  copy.FieldDefs.Add("DESCRICAO", ftString, 20);
  copy.Open();
  copy.CopyRowsFrom(t);
  EXPECT_EQ(copy.RecordCount(), 3);
  copy.Last();
  EXPECT_EQ(copy.FieldByName("DESCRICAO")->AsString(), "Bruna");

  t.First();
  t.Delete();
  EXPECT_EQ(t.FieldByName("ID")->AsInteger(), 2);
  t.EmptyTable();
  EXPECT_TRUE(t.IsEmpty());
  EXPECT_THROW(t.Delete(), EDatabaseError);
}

// Enough rows to span several storage blocks; rows deleted, appended and
// restored must each keep their own values.
TEST_F(DbTest, ManyRowsKeepTheirOwnValuesThroughDeletesAppendsAndCancel) {
  BindValues binds;
  for (int i = 1; i <= 700; ++i) {
    binds["C"] = Variant(100 + i);
    binds["P"] = i % 7 == 0 ? Variant() : Variant(i);
    binds["D"] = Variant("d" + std::to_string(i));
    conn_->Run("INSERT INTO VORTA.ITEM (CODIGO, PESSOA, DESCRICAO) VALUES (:C, :P, :D)", binds);
  }
  auto q = Query("SELECT CODIGO, PESSOA, DESCRICAO FROM VORTA.ITEM WHERE CODIGO > 100");
  q->CachedUpdates = true;
  q->Open();
  // Every row as "code:person:description", person blank when Null.
  auto rows = [&] {
    std::string all;
    for (q->First(); !q->Eof(); q->Next())
      all += q->Fields(0)->AsString() + ":" + q->Fields(1)->AsString() + ":" +
             q->Fields(2)->AsString() + ";";
    return all;
  };
  std::string expected;
  for (int i = 1; i <= 700; ++i)
    expected += std::to_string(100 + i) + ":" + (i % 7 == 0 ? "" : std::to_string(i)) + ":d" +
                std::to_string(i) + ";";
  const std::string fetched = rows();
  ASSERT_EQ(fetched, expected);

  for (int recNo : {650, 300, 2}) {
    q->SetRecNo(recNo);
    q->Edit();
    q->FieldByName("DESCRICAO")->SetAsString("edited");
    q->Post();
    q->Next();
    q->Delete();
    q->Append();
    q->FieldByName("CODIGO")->SetAsFloat(recNo);
    q->Post();
  }
  EXPECT_EQ(q->RecordCount(), 700);
  ASSERT_TRUE(q->Locate("CODIGO", Variant(400)));
  EXPECT_EQ(q->FieldByName("DESCRICAO")->AsString(), "edited");
  EXPECT_FALSE(q->Locate("CODIGO", Variant(401)));
  q->Last();
  EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 2);
  EXPECT_TRUE(q->FieldByName("DESCRICAO")->IsNull());
  q->CancelUpdates();
  EXPECT_EQ(rows(), fetched);

  // Without the cache, deleted rows give their room to the rows appended next.
  q->CachedUpdates = false;
  TMemTable t;
  t.FieldDefs.Add("ID", ftInteger);
  t.FieldDefs.Add("NOME", ftString, 20);
  t.CreateDataSet();
  for (int i = 1; i <= 300; ++i) {
    t.Append();
    t.Fields(0)->SetAsInteger(i);
    t.Fields(1)->SetAsString("n" + std::to_string(i));
    t.Post();
    if (i % 3 == 0) {
      t.SetRecNo(t.RecordCount() - 1);
      t.Delete();
    }
  }
  std::string kept;
  for (t.First(); !t.Eof(); t.Next()) {
    ASSERT_EQ(t.Fields(1)->AsString(), "n" + t.Fields(0)->AsString());
    kept += t.Fields(0)->AsString() + ";";
  }
  EXPECT_EQ(t.RecordCount(), 200);
  EXPECT_EQ(kept.substr(0, 12), "1;3;4;6;7;9;");
}

// Statements are kept and run again: each run binds its own values, and a
// table rebuilt under the same name is read as it now is.
TEST_F(DbTest, RepeatedStatementsBindAfreshAndFollowSchemaChanges) {
  auto q = Query("SELECT CODIGO, DESCRICAO FROM VORTA.ITEM WHERE PESSOA = :P ORDER BY CODIGO");
  auto codes = [&](const Variant& pessoa) {
    q->Close();
    q->ParamByName("P").SetValue(pessoa);
    q->Open();
    std::string all;
    for (q->First(); !q->Eof(); q->Next()) all += q->Fields(0)->AsString() + ";";
    return all;
  };
  EXPECT_EQ(codes(Variant(1)), "10;11;");
  EXPECT_EQ(codes(Variant(2)), "20;");
  EXPECT_EQ(codes(Variant()), "");
  BindValues binds{{"P", Variant(1)}};
  EXPECT_EQ(conn_->Run("SELECT CODIGO FROM VORTA.ITEM WHERE PESSOA = :P", binds).Rows.size(), 2u);
  binds["P"] = Variant(2);
  EXPECT_EQ(conn_->Run("SELECT CODIGO FROM VORTA.ITEM WHERE PESSOA = :P", binds).Rows.size(), 1u);

  conn_->Run("DROP TABLE VORTA.ITEM");
  conn_->Run("CREATE TABLE VORTA.ITEM (CODIGO VARCHAR2(5), PESSOA NUMBER, DESCRICAO DATE)");
  conn_->Run("INSERT INTO VORTA.ITEM (CODIGO, PESSOA) VALUES ('x', 1)");
  EXPECT_EQ(codes(Variant(1)), "x;");
  EXPECT_STREQ(q->Fields(0)->ClassName(), "TStringField");
  EXPECT_STREQ(q->Fields(1)->ClassName(), "TDateTimeField");
}

// A reopen finds each column's field again, with what the screen set on it,
// however the columns moved.
TEST_F(DbTest, AReopenGivesEachColumnItsOwnField) {
  auto q = Query("SELECT CODIGO, NOME FROM VORTA.PESSOA WHERE CODIGO = 2");
  q->Open();
  TField* codigo = q->FieldByName("CODIGO");
  codigo->DisplayFormat = "000";
  q->Close();
  q->Open();
  EXPECT_EQ(q->FieldByName("CODIGO"), codigo);
  EXPECT_EQ(codigo->DisplayText(), "002");

  q->SQL.SetText("SELECT NOME, UF, CODIGO FROM VORTA.PESSOA WHERE CODIGO = 2");
  q->Open();
  ASSERT_EQ(q->FieldCount(), 3);
  EXPECT_EQ(q->Fields(0)->FieldName(), "NOME");
  EXPECT_EQ(q->Fields(0)->AsString(), "Bruno");
  EXPECT_EQ(q->Fields(1)->AsString(), "PR");
  EXPECT_EQ(q->Fields(2)->FieldName(), "CODIGO");
  EXPECT_EQ(q->Fields(2)->AsInteger(), 2);
  EXPECT_EQ(q->FindField("nome"), q->Fields(0));
  EXPECT_EQ(q->FindField("NOMEX"), nullptr);
}

// A number written to a text column reads as Oracle writes numbers.
TEST_F(DbTest, NumbersBoundToTextColumnsKeepOracleDigits) {
  conn_->Run("CREATE TABLE VORTA.TEXTO (T VARCHAR2(20))");
  for (const Variant& v :
       {Variant(3.0), Variant(2.5), Variant(-7.0), Variant(Currency::FromDouble(12))}) {
    BindValues b{{"V", v}};
    conn_->Run("INSERT INTO VORTA.TEXTO (T) VALUES (:V)", b);
  }
  auto q = Query("SELECT T FROM VORTA.TEXTO");
  q->Open();
  std::string all;
  for (q->First(); !q->Eof(); q->Next()) all += q->Fields(0)->AsString() + ";";
  EXPECT_EQ(all, "3;2.5;-7;12;");
}

TEST_F(DbTest, DatabaseOwnConnectionRunsAfterConnectButAttachedHandleDoesNot) {
  int connects = 0;
  TDatabase own;
  own.SetDatabaseName("Database_Senha");
  own.Params.Add("SERVER NAME=" + uri_);
  own.Params.Add("USER NAME=JOAO");
  own.Params.Add("USER NAME=OUTRO");  // the first of duplicates counts
  own.Params.Add("PASSWORD=x");
  own.AfterConnect = [&](TDatabase&) { ++connects; };
  std::string checked;
  Session().LoginCheck = [&](const std::string& user, const std::string&) {
    checked = user;
    return 7LL;
  };
  own.Open();
  Session().LoginCheck = nullptr;
  EXPECT_EQ(connects, 1);
  EXPECT_EQ(checked, "JOAO");
  EXPECT_EQ(own.Handle()->UserName(), "JOAO");
  // The session's UID is the id of the user the check passed.
  EXPECT_EQ(own.Handle()->Run("SELECT UID FROM DUAL").Rows.at(0).at(0).AsInteger(), 7);
  EXPECT_EQ(Session().FindDatabase("database_senha"), &own);
  own.Close();

  // A connection whose preparation fails is not left open.
  own.AfterConnect = [](TDatabase&) {
    throw EDatabaseError(1031, "ORA-01031: insufficient privileges");
  };
  EXPECT_THROW(own.Open(), EDatabaseError);
  EXPECT_FALSE(own.Connected());

  db_.AfterConnect = [&](TDatabase&) { ++connects; };
  auto q = Query("SELECT NOME FROM VORTA.PESSOA");
  q->Open();
  EXPECT_EQ(db_.DataSetCount(), 1);
  db_.SetHandle(nullptr);  // detaching closes its datasets
  EXPECT_FALSE(q->Active());
  EXPECT_FALSE(db_.Connected());
  db_.SetHandle(conn_.get());
  EXPECT_EQ(connects, 1);
  conn_->StartTransaction();
  EXPECT_TRUE(db_.InTransaction());  // the state is the connection's
  conn_->Rollback();
}

TEST_F(DbTest, PipelinedFunctionsAreReadAsTables) {
  auto q = Query(
      "SELECT T.*, P.NOME FROM TABLE(VORTA.PKG_TESTE.PPL_PRECOS(:PESSOA, :BASE, TRUNC(SYSDATE))) "
      "T, VORTA.PESSOA P WHERE P.CODIGO = :PESSOA ORDER BY T.CODIGO");
  q->ParamByName("PESSOA").SetAsFloat(1);
  q->ParamByName("BASE").SetAsFloat(2.5);
  q->Open();
  ASSERT_EQ(q->RecordCount(), 2);
  EXPECT_EQ(q->FieldByName("DESCRICAO")->AsString(), "a1");
  EXPECT_EQ(q->FieldByName("PRECO")->AsFloat(), 5);
  EXPECT_EQ(q->FieldByName("NOME")->AsString(), "Ana");
  // The declared types of the function's columns type the fields.
  EXPECT_STREQ(q->FieldByName("PRECO")->ClassName(), "TFloatField");
  EXPECT_STREQ(q->FieldByName("VALIDADE")->ClassName(), "TDateTimeField");
  EXPECT_EQ(q->FieldByName("VALIDADE")->AsDateTime(), 45000);
  // No argument columns among the function's own.
  EXPECT_EQ(q->FieldCount(), 5);

  // Trailing arguments may be left out: they reach the function as Null.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TABLE(VORTA.PKG_TESTE.PPL_PRECOS(2))").AsFloat(), 1);
  // An error of the function is the function's own.
  try {
    conn_->Run("SELECT * FROM TABLE(VORTA.PKG_TESTE.PPL_PRECOS(NULL, 1, 1))");
    ADD_FAILURE() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.OracleCode(), 20001);
    EXPECT_NE(std::string(e.what()).find("Pessoa nula"), std::string::npos);
  }
  // It is no scalar function.
  EXPECT_THROW(conn_->Run("SELECT VORTA.PKG_TESTE.PPL_PRECOS(1) FROM VORTA.DUAL"), EDatabaseError);
}

TEST(DbStrings, TextAndValues) {
  TDbStrings s;
  int changes = 0;
  s.OnChange = [&] { ++changes; };
  s.SetText("a\r\nb\nc");
  EXPECT_EQ(s.Count(), 3);
  EXPECT_EQ(s.Text(), "a\r\nb\r\nc\r\n");
  s.Insert(0, "X=1");
  s.Add("x=2");
  EXPECT_EQ(s.Values("X").str(), "1");
  s.Values("x") = "3";  // the first of the duplicates changes
  EXPECT_EQ(s[0].str(), "x=3");
  EXPECT_EQ(s[4].str(), "x=2");
  s.Delete(1);
  EXPECT_EQ(s[1].str(), "b");
  EXPECT_EQ(changes, 5);
  EXPECT_THROW(s.Get(9), Exception);
}

}  // namespace
}  // namespace vorta
