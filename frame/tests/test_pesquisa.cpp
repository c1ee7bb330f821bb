/*
 * Drives the search dialogs through scripted user input against a test database and checks which
 * rows they list, what they return and what they leave behind. A test queues a handler with
 * `ui.onModal` and then calls `Open`. The handler runs while the dialog is modal and copies what
 * it sees into locals, which the test compares after `Open` returns. The fixture's few entities
 * are shared by the dialog tests, and the report dialog's fixture adds users, one of them
 * inactive. Much of the checking concerns state that outlives a search: closed queries, parameters
 * back at their defaults, untouched tables and cleared global pointers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/TestDatabase.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/C_PesquisaGlobal5Report.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/ScriptedInteraction.h"

using namespace vorta;

namespace {

// Entities whose names exercise case, apostrophes and word positions.
class PesquisaTest : public ::testing::Test {
 protected:
  // The codes are ten times the ids (10 to 40), so a test that expects a code cannot pass by
  // getting an id or a row number. The mixed case of "Beta Couros" is what separates the
  // case-folding searches from the exact one.
  void SetUp() override {
    struct Row {
      int id;
      const char* nome;
    };
    for (Row r : {Row{1, "ALFA CARNES"}, Row{2, "D'AVILA FRIGORIFICO"}, Row{3, "Beta Couros"},
                  Row{4, "GAMA ALFA"}})
      db.exec(
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) "
          "VALUES (:ID, :CODIGO, :NOME)",
          {{"ID", Variant(r.id)},
           {"CODIGO", Variant(r.id * 10)},
           {"NOME", Variant(std::string(r.nome))}});
    // Entity 4 gets two e-mails, entity 1 gets one, and 2 and 3 get none. The counts sort as 0, 0,
    // 1, 2, and the title-click test relies on the top count belonging to a single entity.
    for (int id : {4, 4, 1})
      db.exec(
          "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL) "
          "VALUES (VORTA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :ID, 'x@x')",
          {{"ID", Variant(id)}});
  }
  // `Application()` outlives the test, so its exception hook is cleared here to keep it from
  // reaching the next one. The last call fails a test whose scripted dialog did not appear.
  void TearDown() override {
    Application().OnException = nullptr;
    ui.verifyAllConsumed();
  }

  // The first column of every row of a query, in order.
  static std::vector<std::string> coluna(TQuery* q, const std::string& field) {
    // Moves the query's own cursor to the end and then back to the first row. A handler that wants
    // another row chosen has to position the query after calling this, not before.
    std::vector<std::string> out;
    for (q->First(); !q->Eof(); q->Next()) out.push_back(q->FieldByName(field)->AsString());
    q->First();
    return out;
  }

  // Declared before `ui`, so it is destroyed after it.
  TestDatabase db;
  ScriptedInteraction ui;
};

using Nomes = std::vector<std::string>;

// ---- TF_PesquisaGlobal ------------------------------------------------------------

TEST_F(PesquisaTest, PrimeiroDialogoFiltraPeloParametroConformeAPosicaoEscolhida) {
  struct Case {
    const char* radio;
    const char* typed;
    Nomes nomes;
    int codigo;  // of the last row, which is chosen
  };
  // The blanks around " alfa " have to be dropped before binding: neither "ALFA CARNES" nor "GAMA
  // ALFA" has a blank on both sides of the word, so a pattern that kept them would find nothing.
  const Case cases[] = {
      {"RadioConteudo", " alfa ", {"ALFA CARNES", "GAMA ALFA"}, 40},
      {"RadioIniciado", "alfa", {"ALFA CARNES"}, 10},
      {"RadioFinalizado", "alfa", {"GAMA ALFA"}, 40},
      // Typed text is a bound value: the apostrophe is searched for.
      {"RadioConteudo", "d'avila", {"D'AVILA FRIGORIFICO"}, 20},
  };
  auto f = Create<TF_PesquisaGlobal>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.radio) + " " + c.typed);
    // The same form serves each case, so the statement is written afresh every round. It compares
    // `upper(nome)`, so the lower-case text typed in the cases matches only if the dialog raises
    // it to upper case before binding.
    f->Query->SQL.Clear();
    f->Query->SQL.Add(
        "select codigo_entidade \"Código\", nome \"Nome\" from vorta_ven.entidade "
        "where upper(nome) like :wordsearch order by id_entidade");
    // Result positions count from 1: field 2 makes `Open` return "Nome", while `GetResults(1)`
    // below still gives the code of the same row.
    f->ResultField = 2;
    f->WordSearch = true;
    Nomes seen;
    // Must be queued before `Open`, which does not return until the dialog closes. Capturing
    // locals by reference is fine because they are still in scope while it runs.
    ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& d) {
      EXPECT_TRUE(d.Panel1->Visible());
      EXPECT_EQ(d.ActiveControl(), d.Word_Search);
      EXPECT_EQ(d.Query->RecordCount(), 4);  // the empty box lists everything
      d.FindComponent<TRadioButton>(c.radio)->userClick();
      d.Word_Search->typeText(c.typed);
      pressKey(VK_RETURN);  // the box's own "&Localizar": search, then the grid
      EXPECT_EQ(d.ActiveControl(), d.DBGrid1);
      seen = coluna(d.Query, "Nome");
      // `coluna` left the query on its first row. Moving to the last shows that OK returns the
      // current row: for "alfa" anywhere in the name that is "GAMA ALFA", code 40.
      d.Query->Last();
      pressKey(VK_RETURN);  // in the grid Enter is OK
    });
    Variant nome = f->Open();
    EXPECT_EQ(seen, c.nomes);
    EXPECT_EQ(nome.AsString(), c.nomes.back());
    // The chosen row's values stay readable although the query is already closed when `Open`
    // returns.
    EXPECT_EQ(f->GetResults(1).AsInteger(), c.codigo);
    EXPECT_EQ(f->GetResults(2).AsString(), c.nomes.back());
    EXPECT_FALSE(f->Query->Active());
  }
}

TEST_F(PesquisaTest, PesquisaLiteralAchaOPercentualEOSublinhadoDigitados) {
  // Both names contain "10", but only the first has the percent sign and underscore right after
  // it, so the two ways of searching must give different lists.
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES "
      "(5, 50, 'EMBALAGENS 10%_OFF'), (6, 60, 'CAIXAS 100 OFF')");
  // The doubled backslash is one backslash in the SQL. The ESCAPE clause is what lets an escaped
  // percent sign or underscore in the bound value stand for itself.
  const std::string sql =
      "select codigo_entidade \"Código\", nome \"Nome\" from vorta_ven.entidade "
      "where upper(nome) like :wordsearch ESCAPE '\\' order by id_entidade";
  auto pesquisa = [&](bool literal) {
    Nomes seen;
    ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& d) {
      d.Word_Search->typeText("10%_");
      d.B_Pesquisa->userClick();
      seen = coluna(d.Query, "Nome");
      d.B_Cancela->userClick();
    });
    // The two calls differ only in how the typed text is treated. Their result is ignored because
    // the handler cancels; the rows it saw are what counts.
    literal ? PesquisaPalavraLiteral(sql, 1) : PesquisaPalavra(sql, 1);
    return seen;
  };
  EXPECT_EQ(pesquisa(true), Nomes{"EMBALAGENS 10%_OFF"});
  // Without it the typed signs stay wildcards.
  EXPECT_EQ(pesquisa(false), (Nomes{"EMBALAGENS 10%_OFF", "CAIXAS 100 OFF"}));
}

TEST_F(PesquisaTest, PrimeiroDialogoSemPesquisaECanceladoDevolveNulo) {
  auto f = Create<TF_PesquisaGlobal>();
  f->Query->SQL.SetText("select nome \"Nome\" from vorta_ven.entidade order by nome");
  // Without a word search the panel is hidden and its menu action disabled, and the statement,
  // which has no parameter, is opened as it stands.
  f->WordSearch = false;
  ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& d) {
    EXPECT_FALSE(d.Panel1->Visible());
    EXPECT_FALSE(d.Pesquisar1->Enabled);
    EXPECT_EQ(d.Query->RecordCount(), 4);
    pressKey(VK_ESCAPE);
  });
  EXPECT_TRUE(f->Open().IsNull());
  EXPECT_FALSE(f->Query->Active());

  // Second `Open` of the same form: the earlier cancel must leave neither a closed dialog state
  // nor a null result behind. With no `ResultField` set, the value returned is that of the single
  // column.
  ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& d) {
    d.Query->Locate("Nome", Variant(std::string("Beta Couros")));
    d.DBGrid1->userDblClick();
  });
  EXPECT_EQ(f->Open().AsString(), "Beta Couros");
}

// The WHERE and ORDER BY of subqueries are not the statement's own; the
// caller's parameter keeps its value across the rewrites.
TEST_F(PesquisaTest, CliqueNoTituloAlternaAscendenteEDescendenteComSubconsulta) {
  auto f = Create<TF_PesquisaGlobal>();
  f->Query->SQL.Clear();
  // The select list holds a WHERE and the derived table an ORDER BY, both ahead of the outer
  // WHERE. A rewrite that took the first keyword it met would put the new ordering inside a
  // subquery.
  f->Query->SQL.Add("select e.nome \"Nome\",");
  f->Query->SQL.Add(
      "       (select count(*) from vorta_ven.entidade_email m where m.id_entidade = "
      "e.id_entidade) \"Emails\"");
  f->Query->SQL.Add("  from (select * from vorta_ven.entidade order by id_entidade) e");
  f->Query->SQL.Add(" where upper(e.nome) like :wordsearch");
  f->WordSearch = true;
  std::vector<Nomes> ordens;
  ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& d) {
    // All four names contain an A, so the filter keeps every row and the lists below can be
    // compared in full.
    d.Word_Search->typeText("a");
    d.B_Pesquisa->userClick();
    ASSERT_EQ(d.DBGrid1->ColumnCount(), 2);
    // Three clicks on one title give ascending, descending and ascending again.
    for (int clique = 0; clique < 3; ++clique) {
      d.DBGrid1->userTitleClick(1);  // "Emails"
      Nomes ordem = coluna(d.Query, "Emails");
      // The first name is appended as a fifth element, which is why the comparisons of counts stop
      // at `end() - 1`.
      ordem.push_back(coluna(d.Query, "Nome").front());
      ordens.push_back(ordem);
    }
    d.DBGrid1->userTitleClick(0);  // another column starts ascending
    ordens.push_back(coluna(d.Query, "Nome"));
    d.B_Cancela->userClick();
  });
  f->Open();
  // Each entry: the e-mail counts in order, then the first name.
  ASSERT_EQ(ordens.size(), 4u);
  EXPECT_EQ((Nomes(ordens[0].begin(), ordens[0].end() - 1)), (Nomes{"0", "0", "1", "2"}));
  EXPECT_EQ((Nomes(ordens[1].begin(), ordens[1].end() - 1)), (Nomes{"2", "1", "0", "0"}));
  // The first name is checked only in the descending order. There the count 2 belongs to one
  // entity, while the ascending orders start with a tie at 0 whose order the statement does not
  // fix.
  EXPECT_EQ(ordens[1].back(), "GAMA ALFA");
  EXPECT_EQ((Nomes(ordens[2].begin(), ordens[2].end() - 1)), (Nomes{"0", "0", "1", "2"}));
  EXPECT_EQ(ordens[3], (Nomes{"ALFA CARNES", "Beta Couros", "D'AVILA FRIGORIFICO", "GAMA ALFA"}));
}

TEST_F(PesquisaTest, OrdenacaoQueFalhaMostraErroEVoltaAoSqlAntigo) {
  auto f = Create<TF_PesquisaGlobal>();
  // A compound statement can be ordered only by its own columns.
  const std::string sql =
      "select nome \"Nome\" from vorta_ven.entidade where upper(nome) like :wordsearch "
      "union select nome from vorta_rh.funcionario";
  f->Query->SQL.SetText(sql);
  f->WordSearch = true;
  ui.expectDlg(mtError, "Erro no filtro!");
  ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& d) {
    d.Word_Search->typeText("alfa");
    d.B_Pesquisa->userClick();
    // Clicking this title makes the dialog order by a column the database rejects, which forces
    // the failure path.
    d.DBGrid1->AddColumn("NAO_EXISTE");  // a column the statement lacks
    d.DBGrid1->userTitleClick(d.DBGrid1->ColumnCount() - 1);
    // `SQL.Text()` ends each line with CR LF, so the one-line statement reads back with that
    // ending and nothing else added.
    EXPECT_EQ(d.Query->SQL.Text(), sql + "\r\n");
    // Two rows rather than four show that the typed "alfa" was still bound when the old statement
    // was opened again.
    EXPECT_EQ(d.Query->RecordCount(), 2);  // reopened, still filtered
    EXPECT_EQ(Screen().Cursor, crDefault);
    d.B_Cancela->userClick();
  });
  f->Open();
}

}  // namespace

namespace {

// ---- TF_PesquisaGlobal2 and TF_PesquisaGlobal5 ----------------------------------

constexpr const char* kEntidades =
    "select codigo_entidade \"Código\", nome \"Nome\" from vorta_ven.entidade";

// The same number selects different operators: 1 is "Contendo" in dialog 2 but "Iniciado" in
// dialog 5. Callers cannot carry a position over from one to the other.
TEST_F(PesquisaTest, PosicoesDosOperadoresDiferemEntreOsDialogos) {
  struct Case {
    int dialogo;
    int posicao;
    const char* operador;
    Nomes nomes;  // "alfa" searched in "Nome", in upper case
  };
  const Case cases[] = {
      {2, 1, "Contendo", {"ALFA CARNES", "GAMA ALFA"}},
      {2, 2, "Iniciado", {"ALFA CARNES"}},
      {2, 3, "Finalizado", {"GAMA ALFA"}},
      {5, 1, "Iniciado", {}},  // one row: chosen at once, see below
      {5, 2, "Finalizado", {}},
      {5, 3, "Contendo", {"ALFA CARNES", "GAMA ALFA"}},
  };
  auto f2 = Create<TF_PesquisaGlobal2>();
  auto f5 = Create<TF_PesquisaGlobal5>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dialogo) + " " + c.operador);
    std::string operador;
    Nomes seen;
    // Generic because the dialogs are different types, and the button is passed in because each
    // names its search button differently.
    auto drive = [&](auto& d, TControl* botao) {
      operador = d.ComboBox2->Text();
      EXPECT_EQ(d.ComboBox1->Text(), "Nome");
      d.Word_Search->typeText("alfa");
      botao->userClick();
      // Dialog 5 closes itself inside the click when one row is left, so there is no list to read
      // or cancel. Dialog 2 stays open even then, which is why its one-row cases do have names.
      if (d.Modal()) {
        seen = coluna(d.Query, "Nome");
        d.B_Cancela->userClick();
      }
    };
    Variant escolhido;
    if (c.dialogo == 2) {
      ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& d) { drive(d, d.B_Pesquisa); });
      // The last two arguments are the starting operator and the starting search column, both
      // counted from 1; column 2 is "Nome". The 1 after the statement asks for the code as the
      // result.
      escolhido = f2->Open(kEntidades, 1, pgWordSearch, c.posicao, 2);
    } else {
      ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& d) { drive(d, d.B_Localiza); });
      escolhido = f5->Open(kEntidades, 1, "", pgWordSearch, c.posicao, 2);
    }
    EXPECT_EQ(operador, c.operador);
    EXPECT_EQ(seen, c.nomes);
    // An empty list marks the cases closed by the single match: "ALFA CARNES" starts with the word
    // and gives 10, "GAMA ALFA" ends with it and gives 40.
    if (c.nomes.empty())  // the single row was returned without OK
      EXPECT_EQ(escolhido.AsInteger(), c.operador == std::string("Iniciado") ? 10 : 40);
    else
      EXPECT_TRUE(escolhido.IsNull());
  }
}

TEST_F(PesquisaTest, CaixaDaPesquisaEOperadoresDeComparacao) {
  struct Case {
    const char* radio;
    const char* coluna;
    const char* operador;
    const char* typed;
    Nomes nomes;
  };
  // The upper and lower radios ignore case, so "beta" and "BETA" both find "Beta Couros", while
  // the identical one finds it only as "Beta". Comparisons take the value without wildcards: ">="
  // with "30" keeps codes 30 and 40, and the blanks around " 10 " make no difference.
  const Case cases[] = {
      {"RadioMaiuscula", "Nome", "Contendo", "beta", {"Beta Couros"}},
      {"RadioMinuscula", "Nome", "Iniciado", "BETA", {"Beta Couros"}},
      {"RadioIdentico", "Nome", "Iniciado", "Beta", {"Beta Couros"}},
      {"RadioIdentico", "Nome", "Iniciado", "BETA", {}},
      {"RadioIdentico", "Nome", "=", "D'AVILA FRIGORIFICO", {"D'AVILA FRIGORIFICO"}},
      {"RadioIdentico", "Código", ">=", "30", {"Beta Couros", "GAMA ALFA"}},
      {"RadioIdentico",
       "Código",
       "<>",
       " 10 ",
       {"D'AVILA FRIGORIFICO", "Beta Couros", "GAMA ALFA"}},
      // Text that would end a literal stays text.
      {"RadioMaiuscula", "Nome", "Contendo", "' or 1=1 --", {}},
  };
  auto f = Create<TF_PesquisaGlobal2>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.radio) + " " + c.operador + " " + c.typed);
    Nomes seen;
    ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& d) {
      d.FindComponent<TRadioButton>(c.radio)->userClick();
      d.ComboBox1->userSelect(c.coluna);
      d.ComboBox2->userSelect(c.operador);
      d.Word_Search->typeText(c.typed);
      pressKey(VK_RETURN);  // the box's own "&Localizar" runs the search
      EXPECT_TRUE(d.Modal());
      seen = coluna(d.Query, "Nome");
      pressKey(VK_ESCAPE);
    });
    // The statement already ends in ORDER BY and has no WHERE, so the search condition has to go
    // in before the ordering. The expected names are in id order.
    f->Open(kEntidades + std::string(" order by id_entidade"), 1, pgWordSearch, 1, 2);
    EXPECT_EQ(seen, c.nomes);
  }
}

TEST_F(PesquisaTest, QuintoDialogoEscolheALinhaUnicaEFicaNaPrimeiraComDuas) {
  auto f = Create<TF_PesquisaGlobal5>();
  ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& d) {
    EXPECT_EQ(d.ActiveControl(), d.Word_Search);
    EXPECT_FALSE(d.B_Localiza->Enabled());  // nothing typed yet
    d.Word_Search->typeText("alfa");
    // Leaves the cursor on the last row before searching, so that `RecNo` 1 below can only come
    // from the search itself.
    d.Query->Last();
    d.B_Localiza->userClick();
    ASSERT_TRUE(d.Modal());  // two rows: still open, on the first
    EXPECT_EQ(d.Query->RecNo(), 1);
    EXPECT_EQ(d.Query->RecordCount(), 2);
    // Typing replaces the earlier text: "alfa" followed by "d'avila" would match no name.
    d.Word_Search->typeText("d'avila");
    d.B_Localiza->userClick();  // one row: chosen as with OK
    EXPECT_FALSE(d.Modal());
  });
  EXPECT_EQ(f->Open(kEntidades, 1, "", pgWordSearch, 3, 2).AsInteger(), 20);
  EXPECT_FALSE(f->Query->Active());
}

TEST_F(PesquisaTest, QuintoDialogoOrdenaPelaColunaPedidaEOCliqueNoTituloASubstitui) {
  auto f = Create<TF_PesquisaGlobal5>();
  Nomes antes, depois;
  ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& d) {
    EXPECT_FALSE(d.Panel1->Visible());
    EXPECT_EQ(d.ActiveControl(), d.DBGrid1);
    antes = coluna(d.Query, "Nome");
    // The click must replace the ordering by "Nome" that the caller asked for. Had the code only
    // been added as a second key, the distinct names would have kept their alphabetical order.
    d.DBGrid1->userTitleClick(0);  // "Código"
    depois = coluna(d.Query, "Nome");
    // After the sort by code the last row is entity 4, hence the 40 returned.
    d.Query->Last();
    pressKey(VK_RETURN);  // OK in the grid
  });
  Variant codigo = f->Open(kEntidades, 1, "Nome", pgSingle, 3, 2);
  EXPECT_EQ(antes, (Nomes{"ALFA CARNES", "Beta Couros", "D'AVILA FRIGORIFICO", "GAMA ALFA"}));
  EXPECT_EQ(depois, (Nomes{"ALFA CARNES", "D'AVILA FRIGORIFICO", "Beta Couros", "GAMA ALFA"}));
  EXPECT_EQ(codigo.AsInteger(), 40);
}

TEST_F(PesquisaTest, QuintoDialogoEscondeROWIDEMantemAColunaPadrao) {
  auto f = Create<TF_PesquisaGlobal5>();
  ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& d) {
    // ROWID is left out of the search columns, yet the caller's positions still count it: 1 is
    // ROWID, 2 the code and 3 the name. Counting over the two visible columns would leave position
    // 3 pointing at nothing.
    EXPECT_EQ(d.ComboBox1->Items.Items(), (Nomes{"CODIGO_ENTIDADE", "NOME"}));
    EXPECT_EQ(d.ComboBox1->Text(), "NOME");  // position 3 counted with ROWID
    // The ROWID column remains in the grid and is only made invisible, so the check goes by field
    // name instead of expecting fewer columns.
    for (int i = 0; i < d.DBGrid1->ColumnCount(); ++i)
      EXPECT_EQ(d.DBGrid1->Columns(i)->Visible, d.DBGrid1->Columns(i)->FieldName != "ROWID");
    d.B_Cancela->userClick();
  });
  EXPECT_TRUE(f->Open("select e.rowid, e.codigo_entidade, e.nome from vorta_ven.entidade e", 2, "",
                      pgWordSearch, 3, 3)
                  .IsNull());
}

}  // namespace

namespace {

// ---- TF_PesquisaGlobal5Report ---------------------------------------------------

class PesquisaReportTest : public PesquisaTest {
 protected:
  // Runs the base set-up first because the entities are used here too. CARLA is the only inactive
  // user, so filtering on the inactive leaves exactly one row.
  void SetUp() override {
    PesquisaTest::SetUp();
    struct Row {
      const char* user;
      int ativo;
    };
    for (Row r : {Row{"ANA", 1}, Row{"BRUNO", 1}, Row{"CARLA", 0}})
      db.exec(
          "INSERT INTO VORTA.USUARIO (USERNAME, USER_ID, NOME, SENHA_SALT, SENHA_HASH, ATIVO) "
          "VALUES (:U, 1, :U, 'x', 'x', :A)",
          {{"U", Variant(std::string(r.user))}, {"A", Variant(r.ativo)}});
    f = Create<TF_PesquisaGlobal5Report>();
  }
  // One form per test, opened several times. As a member of the derived class it is destroyed
  // before the base's database and script.
  Owned<TF_PesquisaGlobal5Report> f;
};

// `ativo` has to be selected for the filter and the row colours to work on, but it is not offered
// among the search columns.
constexpr const char* kUsuarios =
    "select username \"Usuário\", nome \"Nome\", ativo from vorta.usuario order by username";

TEST_F(PesquisaReportTest, FiltroDeAtivosComecaPelosAtivosEPedeUmaSituacao) {
  f->parametrosPesquisa.Sql = kUsuarios;
  Nomes primeiro, ambos;
  std::vector<TColor> cores;
  ui.onModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& d) {
    EXPECT_TRUE(d.pnlAtivo->Visible());
    EXPECT_FALSE(d.pnlMultiplasSelecao->Visible());
    EXPECT_EQ(d.ComboBox1->Items.Items(), (Nomes{"Usuário", "Nome"}));
    EXPECT_EQ(d.ComboBox1->Text(), "Nome");
    EXPECT_EQ(d.ComboBox2->Text(), "Contendo");
    primeiro = coluna(d.Query, "Usuário");
    // The dialog opens with only the active ticked, so this click adds the inactive to them.
    d.chkInativos->userClick();  // both: every row, the inactive in red
    ambos = coluna(d.Query, "Usuário");
    for (int row = 0; row < d.cxGrid1DBTableView1->RowCount(); ++row) {
      // Keeps the focus on row 0 while styles are read. ANA therefore shows the focused row's
      // white text, BRUNO the plain black, and CARLA the red of an inactive user.
      d.cxGrid1DBTableView1->SetFocusedRowIndex(0);
      cores.push_back(d.cxGrid1DBTableView1->CellStyle(row, nullptr).TextColor);
    }
    d.chkAtivos->userClick();  // only the inactive: one row, chosen at once
  });
  std::unique_ptr<TStrings> lista = f->Open();
  EXPECT_EQ(primeiro, (Nomes{"ANA", "BRUNO"}));
  EXPECT_EQ(ambos, (Nomes{"ANA", "BRUNO", "CARLA"}));
  EXPECT_EQ(cores, (std::vector<TColor>{clWhite, clBlack, clRed}));
  ASSERT_TRUE(lista);
  EXPECT_EQ(lista->Items(), (Nomes{"CARLA"}));
  EXPECT_TRUE(f->parametrosPesquisa.Sql.empty());  // defaults again

  // `Open` put the parameters back to their defaults, so the statement must be given again before
  // each call.
  f->parametrosPesquisa.Sql = kUsuarios;
  ui.expectDlg(mtInformation, "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
  ui.onModal<TF_PesquisaGlobal5Report>([](TF_PesquisaGlobal5Report& d) {
    // Only the active box is ticked at the start, so one click leaves none ticked and brings up
    // the message queued above.
    d.chkAtivos->userClick();              // neither situation
    EXPECT_EQ(d.Query->RecordCount(), 2);  // the list stays as it was
    d.B_Cancela->userClick();
  });
  // Cancelling returns an empty pointer, not an empty list, so a caller has to test it before use.
  EXPECT_FALSE(f->Open());
  EXPECT_TRUE(f->parametrosPesquisa.Sql.empty());
}

TEST_F(PesquisaReportTest, SelecaoMultiplaDevolveOsMarcadosECancelarNaoGravaNada) {
  // Gives every entity the unticked value '0' in the column that the statement below presents as
  // SEL. The counts of 4 further down then show that ticking rows in the dialog wrote nothing to
  // the table.
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET TIPO_ENTIDADE = '0'");
  // Sets everything again at each call, since `Open` resets the parameters whether the user
  // chooses or cancels.
  auto abre = [&] {
    f->parametrosPesquisa.Sql =
        "select tipo_entidade SEL, codigo_entidade \"Código\", nome \"Nome\" "
        "from vorta_ven.entidade order by id_entidade";
    f->parametrosPesquisa.utilizaMultiplasSelecao = true;
    return f->Open();
  };
  auto* view = f->cxGrid1DBTableView1;
  ui.onModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& d) {
    EXPECT_TRUE(d.pnlMultiplasSelecao->Visible());
    EXPECT_FALSE(d.pnlAtivo->Visible());
    EXPECT_EQ(d.ComboBox1->Items.Items(), (Nomes{"Código", "Nome"}));
    EXPECT_EQ(d.grdColunSelecionado->DataBinding.FieldName, "SEL");
    // All ticked, then inverted to none. Toggling rows 1 and 3 and inverting again leaves rows 0
    // and 2, which are codes 10 and 30.
    d.b_SelecionarTodos->userClick();
    d.b_InverterSelecao->userClick();  // none
    view->userToggleCell(1, d.grdColunSelecionado);
    view->userToggleCell(3, d.grdColunSelecionado);
    // Inverting has to pass over all the rows, so a known row is made current first. Grid row 2
    // counts from 0 and is `RecNo` 3, which counts from 1.
    view->userClickRow(2);
    d.b_InverterSelecao->userClick();  // rows 1 and 3 (0-based 0 and 2)
    EXPECT_EQ(d.Query->RecNo(), 3);    // back on the row it was on
    d.B_OK->userClick();
  });
  std::unique_ptr<TStrings> lista = abre();
  ASSERT_TRUE(lista);
  EXPECT_EQ(lista->Items(), (Nomes{"10", "30"}));

  ui.onModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& d) {
    d.b_SelecionarTodos->userClick();
    d.B_Cancela->userClick();
  });
  EXPECT_FALSE(abre());
  EXPECT_FALSE(f->parametrosPesquisa.utilizaMultiplasSelecao);
  EXPECT_EQ(db.count("VORTA_VEN.ENTIDADE", "TIPO_ENTIDADE = '0'"), 4);

  // A double click ticks the row and chooses.
  ui.onModal<TF_PesquisaGlobal5Report>(
      [&](TF_PesquisaGlobal5Report&) { view->userDblClickRow(1); });
  // Row 1 is the second entity, code 20. It is the only one in the list, so the ticks from the
  // cancelled run did not survive into this one.
  lista = abre();
  ASSERT_TRUE(lista);
  EXPECT_EQ(lista->Items(), (Nomes{"20"}));
  EXPECT_EQ(db.count("VORTA_VEN.ENTIDADE", "TIPO_ENTIDADE = '0'"), 4);
}

TEST_F(PesquisaReportTest, ErroNoSqlRestauraOsPadroesEPassaAdiante) {
  // The parameters are set away from their defaults so that the checks after the failure can tell
  // a reset from values that were never changed.
  f->parametrosPesquisa.Sql = "select nada from vorta.tabela_que_nao_existe";
  f->parametrosPesquisa.utilizaMultiplasSelecao = true;
  f->parametrosPesquisa.ResultField = 2;
  // The database error must reach the caller, with the parameters reset and the query closed on
  // the way out.
  EXPECT_THROW(f->Open(), EDatabaseError);
  EXPECT_TRUE(f->parametrosPesquisa.Sql.empty());
  EXPECT_FALSE(f->parametrosPesquisa.utilizaMultiplasSelecao);
  EXPECT_EQ(f->parametrosPesquisa.ResultField.AsInteger(), 1);
  EXPECT_FALSE(f->Query->Active());
}

TEST_F(PesquisaReportTest, ColunaDeAtivosQueNaoENomeERecusadaAntesDeConsultar) {
  // The first two carry blanks or punctuation that do not belong in a plain column name, and the
  // last one starts with a digit.
  for (const char* coluna : {"ATIVO = 1 OR 1", "ativo)--", "1ATIVO"}) {
    SCOPED_TRACE(coluna);
    f->parametrosPesquisa.Sql = kUsuarios;
    f->parametrosPesquisa.nomeCampoAtivo = coluna;
    try {
      f->Open();
      // Reached only if `Open` returns. It records the failure without throwing, so the handler
      // below does not mistake it for the expected error, and the loop goes on to the next name.
      ADD_FAILURE() << "opened";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Nome de coluna inválido: ") + coluna);
    }
    EXPECT_FALSE(f->Query->Active());
    // The defaults come back on this early refusal as well, which is why each round sets both the
    // statement and the column name.
    EXPECT_TRUE(f->parametrosPesquisa.Sql.empty());
  }
}

}  // namespace

namespace vorta {
namespace {

// A screen that makes a search dialog of its own and frees it leaves no
// global behind for the next screen to use.
TEST(PesquisaGlobais, ADialogFreedForgetsItsGlobal) {
  F_PesquisaGlobal = make<TF_PesquisaGlobal>(&Application(), "F_PesquisaGlobal");
  F_PesquisaGlobal2 = make<TF_PesquisaGlobal2>(&Application(), "F_PesquisaGlobal2");
  F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  F_PesquisaGlobal5Report =
      make<TF_PesquisaGlobal5Report>(&Application(), "F_PesquisaGlobal5Report");
  // Each dialog is freed through its own global, and that same pointer must read null afterwards.
  // A class that did not clear its pointer would leave it dangling.
  F_PesquisaGlobal->Free();
  F_PesquisaGlobal2->Free();
  F_PesquisaGlobal5->Free();
  F_PesquisaGlobal5Report->Free();
  EXPECT_EQ(F_PesquisaGlobal, nullptr);
  EXPECT_EQ(F_PesquisaGlobal2, nullptr);
  EXPECT_EQ(F_PesquisaGlobal5, nullptr);
  EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);
}

}  // namespace
}  // namespace vorta
