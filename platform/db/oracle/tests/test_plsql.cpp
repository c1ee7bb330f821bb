/*
 * Runs PL/SQL blocks against a test database and checks what they leave behind: rows, bind values,
 * errors and the host calls they made. The fixture parses a text and hands the block to a host,
 * which receives its SQL, procedure calls, commits and rollbacks and notes them in a log. Binds
 * travel both ways, since a block reads its parameters from the same map it writes its results to.
 * The log grows for the length of a test, so tests that look at its size or first entry clear it
 * beforehand. The parsing tests at the end need no database and check which texts count as blocks
 * and which are refused.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/db/oracle/Lexer.h"
#include "platform/db/oracle/Plsql.h"
#include "platform/db/oracle/tests/OracleDb.h"

namespace vorta::oracle {
namespace {

using testing::OracleDb;

// Runs statements on the test engine; records calls, commits and rollbacks.
// Calls double their first argument ("out" value) unless the name says raise.
class RecordingHost : public BlockHost {
 public:
  explicit RecordingHost(OracleDb& db) : db_(db) {}
  std::vector<std::string> log;

  // The entry is logged before the statement runs, so a statement that fails still leaves its
  // trace.
  StatementResult Execute(std::string_view sql, const BindValues& binds) override {
    log.push_back("exec " + std::string(sql));
    return db_.Exec(sql, binds);
  }
  // The arguments are changed in place, which is how a block sees an "out" value. The entry is
  // built first, so it shows what was passed in: 5 is logged as 5 and goes back as 10.
  void Call(std::string_view name, std::vector<PackageArg>& args) override {
    std::string entry = "call " + std::string(name) + "(";
    for (size_t i = 0; i < args.size(); ++i)
      entry += (i ? "," : "") + (args[i].Name.empty() ? "" : args[i].Name + "=>") +
               (args[i].Value.IsNull() ? "null" : args[i].Value.AsString());
    log.push_back(entry + ")");
    // Names are compared in upper case, as the block runner passes them even when the block is
    // written in lower case.
    if (name == "VORTA.PKG_ERRO.FALHA") throw EDatabaseError(20005, "ORA-20005: falhou");
    // A null or text first argument goes back unchanged, and so do the arguments after it.
    if (!args.empty() && args[0].Value.IsNumeric())
      args[0].Value = Variant(args[0].Value.AsFloat() * 2);
  }
  // Commit and rollback end no transaction on the test engine, so a test can see them through the
  // log but not through the rows.
  void Commit() override { log.push_back("commit"); }
  void Rollback() override { log.push_back("rollback"); }

 private:
  // Not owned: the database must outlive the host.
  OracleDb& db_;
};

class Blocks : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Run(
        "create table vorta.preferencia_usuario (id_preferencia_usuario number primary key, "
        "username varchar2(30), form varchar2(60), preferencia blob)");
    db.Run(
        "create table vorta.log_vorta (usuario varchar2(30), data date, form varchar2(60), "
        "action varchar2(20), observacao varchar2(400))");
    db.Run(
        "create table vorta_ven.romaneio (sequencial_romaneio number primary key, "
        "sequencial_romaneio_mestre number)");
    // Romaneio 11 names 10 as its master and 12 names 99, so a search for 10 and its dependants
    // finds 10 and 11 and leaves 12 out.
    db.Run("insert into vorta_ven.romaneio values (10, null)");
    db.Run("insert into vorta_ven.romaneio values (11, 10)");
    db.Run("insert into vorta_ven.romaneio values (12, 99)");
  }
  void Run(const std::string& text, BindValues& binds) { RunBlock(*ParseBlock(text), host, binds); }
  // Declared before the host, which is built from a reference to it and must be destroyed first.
  OracleDb db;
  RecordingHost host{db};
};

TEST_F(Blocks, PreferenceBlockInsertsOnlyWhenTheUpdateFindsNothing) {
  const std::string block =
      "BEGIN UPDATE VORTA.PREFERENCIA_USUARIO SET PREFERENCIA = :PREFERENCIA WHERE USERNAME = "
      "USER AND FORM = :FORM; IF SQL%NOTFOUND THEN INSERT INTO VORTA.PREFERENCIA_USUARIO ( "
      "ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA) VALUES ( "
      "VORTA.SQ_PREFERENCIA_USUARIO.NEXTVAL, USER, :FORM, :PREFERENCIA ); END IF; END;";
  // Bind keys are upper case without the colon, even where a block writes :form.
  BindValues binds{{"FORM", Variant("F_Faturamento")}, {"PREFERENCIA", Variant("[a]")}};
  Run(block, binds);
  binds["PREFERENCIA"] = Variant("[b]");
  Run(block, binds);
  // The id is still 1 after two runs: the first run's update found no row and inserted one, the
  // second run's update found that row and so drew no new sequence number.
  EXPECT_EQ(db.Value("select id_preferencia_usuario || ' ' || username || ' ' || preferencia "
                     "from vorta.preferencia_usuario"),
            "1 CLERK [b]");
}

TEST_F(Blocks, AuditBlockCommitsAndSwallowsItsOwnFailure) {
  const std::string block =
      "begin\n begin\n  insert into VORTA.LOG_VORTA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
      "    values (USER, sysdate, :form, :action, :log ); \n  commit;\n EXCEPTION WHEN others "
      "THEN\n   null;\n end;\nend;";
  BindValues binds{{"FORM", Variant("F")}, {"ACTION", Variant("Insert")}, {"LOG", Variant("x")}};
  Run(block, binds);
  // SYSDATE on the test engine is day 45000.5, and its text here carries a decimal comma.
  EXPECT_EQ(db.Value("select usuario || '/' || data || '/' || action from vorta.log_vorta"),
            "CLERK/45000,5/Insert");
  EXPECT_EQ(host.log.back(), "commit");
  // With its table gone the insert fails, and the inner block's WHEN OTHERS handler must keep that
  // error from the caller.
  db.Run("drop table vorta.log_vorta");
  host.log.clear();
  EXPECT_NO_THROW(Run(block, binds));
  EXPECT_EQ(host.log.size(), 1u);  // the insert failed; the commit after it never ran
}

// The host doubles the first argument, so a bind holding twice its input proves the value came
// back. In the third case it passes through a local variable: 4 is sent, v_total becomes 8, and
// :res takes it. The last case starts with no binds at all, so assigning :x has to create the
// entry.
TEST_F(Blocks, ProcedureCallsWriteOutArgumentsBack) {
  struct Case {
    const char* block;
    BindValues binds;
    const char* call;
    const char* bind;
    double expected;
  } cases[] = {
      {"BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;",
       {{"EMPRESA", Variant(3.0)}},
       "call VORTA.PKG_VORTA.SET_EMPRESA(3)",
       "EMPRESA",
       6},
      {"BEGIN vorta.pkg.proc(p_valor => :v, p_texto => 'a''b'); END;",
       {{"V", Variant(5)}},
       "call VORTA.PKG.PROC(P_VALOR=>5,P_TEXTO=>a'b)",
       "V",
       10},
      {"declare v_total number := 4; begin pkg.dobra(v_total); :res := v_total; end;",
       {{"RES", Variant()}},
       "call PKG.DOBRA(4)",
       "RES",
       8},
      {"BEGIN VORTA.SET_NLS_PARAMETERS; :x := 1 + 2; END;",
       {},
       "call VORTA.SET_NLS_PARAMETERS()",
       "X",
       3},
  };
  // Taken by non-const reference because the run writes into the case's own binds.
  for (Case& c : cases) {
    host.log.clear();
    Run(c.block, c.binds);
    // An assertion that stops the test, since front() on an empty log is undefined.
    ASSERT_FALSE(host.log.empty()) << c.block;
    EXPECT_EQ(host.log.front(), c.call) << c.block;
    EXPECT_DOUBLE_EQ(c.binds[c.bind].AsFloat(), c.expected) << c.block;
  }
}

TEST_F(Blocks, ApplicationErrorsAndHandlers) {
  BindValues binds{{"X", Variant("a")}};
  try {
    Run("BEGIN IF :x = 'a' THEN RAISE_APPLICATION_ERROR(-20001, 'Texto ' || :x); END IF; END;",
        binds);
    ADD_FAILURE() << "no error";
  } catch (const EDatabaseError& e) {
    // The block raises -20001, while the exception carries the code without its sign.
    EXPECT_EQ(e.OracleCode(), 20001);
    EXPECT_EQ(e.Message(), "ORA-20001: Texto a");
  }
  // A handler that names another error lets it through.
  EXPECT_THROW(Run("declare n number; begin select 1 into n from dual where 1 = 2; "
                   "exception when dup_val_on_index then null; end;",
                   binds),
               EDatabaseError);
  // The same empty SELECT INTO as above, now with a handler that names its error, so the block
  // ends normally and the handler's assignment reaches the bind.
  Run("declare n number; begin select 1 into n from dual where 1 = 2; "
      "exception when no_data_found then :x := 'vazio'; end;",
      binds);
  EXPECT_EQ(binds["X"].AsString(), "vazio");
  // Key 10 is already there from SetUp, so the insert breaks the primary key. The matching name is
  // the first of two joined by OR, and SQLERRM gives the text of the caught error.
  Run("begin insert into vorta_ven.romaneio values (10, null); "
      "exception when dup_val_on_index or no_data_found then :x := sqlerrm; end;",
      binds);
  EXPECT_EQ(binds["X"].AsString(), "ORA-00001: unique constraint violated");
  // RAISE in a handler re-raises the error it caught.
  try {
    Run("begin vorta.pkg_erro.falha; exception when others then rollback; raise; end;", binds);
    ADD_FAILURE() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.OracleCode(), 20005);
    // The rollback is the last entry, so the handler ran before the error was raised again.
    EXPECT_EQ(host.log.back(), "rollback");
  }
}

TEST_F(Blocks, LoopsAndBranches) {
  BindValues binds{{"SEQ_ROMANEIO", Variant(10)}, {"DATA", Variant(45000)}};
  host.log.clear();
  Run("BEGIN FOR REG IN ( SELECT R.SEQUENCIAL_ROMANEIO FROM VORTA_VEN.ROMANEIO R WHERE "
      "R.SEQUENCIAL_ROMANEIO = :seq_romaneio OR R.SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio "
      "ORDER BY 1) LOOP VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(REG.SEQUENCIAL_ROMANEIO, :data); "
      "END LOOP; END;",
      binds);
  // The first entry is the loop's own query, so the comparison starts at the second.
  EXPECT_EQ(std::vector<std::string>(host.log.begin() + 1, host.log.end()),
            (std::vector<std::string>{"call VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(10,45000)",
                                      "call VORTA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(11,45000)"}));
  Run("declare total number := 0; begin for i in 1..10 loop exit when i > 4; "
      "total := total + i; end loop; "
      "if total > 100 then :r := 'big'; elsif total = 10 then :r := 'ten'; else :r := 'x'; end if; "
      "delete vorta_ven.romaneio where sequencial_romaneio > 10; :n := sql%rowcount; end;",
      binds);
  // The loop adds 1, 2, 3 and 4 and leaves at 5 before adding it, which makes 10 and selects the
  // ELSIF branch.
  EXPECT_EQ(binds["R"].AsString(), "ten");
  // The delete removes romaneios 11 and 12, and SQL%ROWCOUNT reports both. The next block reads
  // this 2 back through :n.
  EXPECT_EQ(binds["N"].AsInt64(), 2);
  // A CASE in a condition keeps its own THEN.
  Run("begin if case when :n = 2 then 1 else 0 end = 1 then :r := 'dois'; end if; end;", binds);
  EXPECT_EQ(binds["R"].AsString(), "dois");
}

// A block is recognised by its first whole word, in either case, after spaces and comments: BEGIN
// inside a comment or a literal does not count, nor does BEGINS.
TEST(BlockParsing, RecognisesBlocksAndRefusesWhatItCannotRun) {
  EXPECT_TRUE(IsBlock("  /* x */ BEGIN null; END;"));
  EXPECT_TRUE(IsBlock("declare a number; begin null; end;"));
  EXPECT_FALSE(IsBlock("select 1 from dual"));
  EXPECT_TRUE(IsBlock("-- BEGIN\n\tBegin null; end;"));
  EXPECT_FALSE(IsBlock("-- BEGIN\nselect 'BEGIN' from dual"));
  EXPECT_FALSE(IsBlock("BEGINS"));
  EXPECT_FALSE(IsBlock("/* BEGIN"));
  // The results are pointers, as Run dereferences them, so equality means that the same text
  // yields the same parsed block and not merely an equal one.
  EXPECT_EQ(ParseBlock("BEGIN NULL; END;"), ParseBlock("BEGIN NULL; END;"));
  for (const char* bad :
       {"BEGIN EXECUTE IMMEDIATE 'drop table x'; END;",
        "BEGIN WHILE 1 = 1 LOOP NULL; END LOOP; END;",
        "BEGIN NULL; EXCEPTION WHEN minha_excecao THEN NULL; END;", "BEGIN NULL;"}) {
    try {
      ParseBlock(bad);
      ADD_FAILURE() << "parsed: " << bad;
    } catch (const EDatabaseError& e) {
      // Dynamic SQL, WHILE, a handler for a user-named exception and a missing END are refused
      // while parsing, before a host is involved.
      EXPECT_EQ(e.OracleCode(), 900) << bad;
    }
  }
}

// Texts cut short, unbalanced or nested past the limit are syntax errors
// found while parsing, never a read past the end, a hang or a stack overflow.
TEST(BlockParsing, RefusesBrokenAndOverNestedBlocks) {
  // Wraps one NULL statement in the given number of levels: depth 2 with BEGIN and END gives
  // "BEGIN BEGIN NULL; END; END;".
  auto nested = [](int depth, const std::string& open, const std::string& close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += "NULL;";
    for (int i = 0; i < depth; ++i) s += close;
    return s;
  };
  // The limit itself is still accepted; the table below holds one level more, which is refused.
  // Its cases of 30000 levels show that blocks, IFs and parentheses in an expression are all
  // stopped by the same limit.
  EXPECT_NO_THROW(ParseBlock(nested(kMaxNesting, "BEGIN ", " END;")));
  struct Case {
    std::string block;
    int code;
    std::string message;
  } cases[] = {
      {"BEGIN FOR", 900, "FOR loop"},
      {"BEGIN IF", 900, "end of text"},
      {"BEGIN IF CASE THEN NULL; END IF; END;", 900, "end of text"},
      {"BEGIN :x := CASE WHEN 1 = 1 THEN 1; END;", 900, "end of text"},
      {"BEGIN :x := (CASE); END;", 905, "CASE without END"},
      {nested(kMaxNesting + 1, "BEGIN ", " END;"), 900, "nested more than 200 deep"},
      {nested(30000, "BEGIN ", " END;"), 900, "nested more than 200 deep"},
      {"BEGIN " + nested(30000, "IF 1 = 1 THEN ", " END IF;") + " END;", 900,
       "nested more than 200 deep"},
      {"BEGIN :x := " + std::string(30000, '(') + "1" + std::string(30000, ')') + "; END;", 900,
       "nested more than 200 deep"},
  };
  for (const Case& c : cases) {
    try {
      ParseBlock(c.block);
      // Cut to 80 characters because the nested texts run to hundreds of thousands.
      ADD_FAILURE() << "parsed: " << c.block.substr(0, 80);
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.OracleCode(), c.code) << c.block.substr(0, 80);
      // The expected message is a fragment, so the wording around it may change without breaking
      // the test.
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
    }
  }
}

}  // namespace
}  // namespace vorta::oracle
