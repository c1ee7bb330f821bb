/*
 * Opens a small list form on a test table and works it as a clerk would, by buttons, grid titles
 * and a filter dialog. The clerk's steps in the dialog are queued first, because the click that
 * opens it also runs them. Results are judged by the rows left in the query, the text of its SQL
 * and the criteria the form keeps for the next opening. The exception handler and the language are
 * shared by the process, so the fixture resets them at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/TestDatabase.h"
#include "frame/C_EntryGrid5.h"
#include "frame/C_FiltroGlobal2.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/i18n/Translation.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class TF_TesteLista5 : public TF_EntryGrid5 {
 public:
  explicit TF_TesteLista5(TComponent* owner) : TF_EntryGrid5(owner) {
    Caption = "Lista";
    MainTable->SQL.SetText("SELECT CODIGO, NOME, VALOR, DATA FROM VORTA.TESTE_LISTA");
    UPD_MainTable->InsertSQL.SetText(
        "INSERT INTO VORTA.TESTE_LISTA (CODIGO, NOME) VALUES (:CODIGO, :NOME)");
    Grid1 = make<TDBGrid>(this, "Grid1", this);
    Grid1->SetDataSource(DS_MainTable);
    Grid1->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
  }
  TDBGrid* Grid1;
};

// One row of the filter dialog. An empty conector, valor1 or valor2 leaves that control alone,
// while campo and operador are always chosen. valor2 is the upper end for ENTRE.
struct Criterio {
  std::string conector, campo, operador, valor1, valor2;
};

class EntryGrid5Test : public ::testing::Test {
 protected:
  EntryGrid5Test() {
    db.exec(
        "CREATE TABLE VORTA.TESTE_LISTA (CODIGO NUMBER PRIMARY KEY, NOME VARCHAR2(40), "
        "VALOR NUMBER(15,2), DATA DATE)");
    db.exec("BEGIN VORTA.PKG_VORTA.SET_TELA('F_TesteLista5'); END;");
    Application().OnException = [this](TObject*, const std::exception& e) {
      errors.push_back(e.what());
    };
  }
  ~EntryGrid5Test() override {
    // The handler captures this fixture, so it is removed before the fixture goes. The forms are
    // destroyed here too, while db is still alive, since members are torn down only after this
    // body has run.
    Application().OnException = nullptr;
    Application().DestroyComponents();
    siLangDispatcher().SetActiveLanguage(1);
  }
  void Linhas() {
    const struct {
      int codigo;
      const char* nome;
      double valor;
      int dia;
    } rows[] = {{1, "ALFA", 50, 5}, {2, "O'BRIEN", 150, 10}, {3, "GAMA", 250, 20}};
    for (const auto& r : rows)
      db.exec("INSERT INTO VORTA.TESTE_LISTA VALUES (:C, :N, :V, :D)",
              {{"C", Variant(r.codigo)},
               {"N", Variant(r.nome)},
               {"V", Variant(r.valor)},
               {"D", Variant(EncodeDate(2024, 1, r.dia))}});
    // VALOR and DATA stay null, so comparisons on them never match this row: VALOR DIFERENTE 150
    // gives ALFA and GAMA, and not SEM VALOR.
    db.exec("INSERT INTO VORTA.TESTE_LISTA (CODIGO, NOME) VALUES (4, 'SEM VALOR')");
  }
  // The form belongs to Application, so a test may free it or leave that to the fixture's
  // destructor.
  TF_TesteLista5* Abre() {
    auto* f = make<TF_TesteLista5>(&Application(), "F_TesteLista5");
    f->Show();
    return f;
  }
  // Leaves the cursor at the end. Names come in the query's own order, so comparing them also
  // checks the ordering.
  static std::vector<std::string> Nomes(TDataSet* q) {
    std::vector<std::string> out;
    for (q->First(); !q->Eof(); q->Next()) out.push_back(q->FieldByName("NOME")->AsString());
    return out;
  }
  // The clerk adds the rows to the dialog's criteria and presses OK. The
  // navigator inserts before the current row, so the last row comes first.
  void Filtra(TF_TesteLista5* f, const std::vector<Criterio>& rows) {
    ui.onModal<TF_FiltroGlobal2>([rows](TF_FiltroGlobal2& d) {
      // For rows a and b, b goes in first and a is then inserted before it, which leaves a, b.
      for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const Criterio& c = *it;
        d.DBNavigator1->userBtnClick(nbInsert);
        if (!c.conector.empty()) d.DBComboBox3->userSelect(c.conector);
        d.DBComboBox1->userSelect(c.campo);
        d.DBComboBox2->userSelect(c.operador);
        if (!c.valor1.empty()) d.DBEdit1->typeAndLeave(c.valor1);
        if (!c.valor2.empty()) d.DBEdit2->typeAndLeave(c.valor2);
      }
      d.B_OK->userClick();
    });
    f->B_Filtro->userClick();
  }

  TestDatabase db;
  ScriptedInteraction ui;
  std::vector<std::string> errors;
};

TEST_F(EntryGrid5Test, ButtonsFollowTheRowsAndTheRights) {
  TF_TesteLista5* f = Abre();
  for (TSpeedButton* b : {f->B_Altera, f->B_Exclui, f->B_Print}) EXPECT_FALSE(b->Enabled());
  EXPECT_TRUE(f->B_Novo->Enabled());
  f->MainTable->Append();
  f->MainTable->FieldByName("CODIGO")->SetAsFloat(9);
  f->MainTable->Post();
  for (TSpeedButton* b : {f->B_Altera, f->B_Exclui, f->B_Print}) EXPECT_TRUE(b->Enabled());
  EXPECT_TRUE(f->Exclui1->Enabled);
  f->Free();

  Linhas();
  // The ones take rights away. The row must exist before the form opens, and its upper-case name
  // has to match F_TesteLista5 regardless of case.
  db.exec("INSERT INTO VORTA.DIREITO_USUARIO VALUES ('VORTA', 'F_TESTELISTA5', 1, 1, 1)");
  f = Abre();
  EXPECT_FALSE(f->B_Novo->Enabled());
  EXPECT_FALSE(f->Novo1->Enabled);
  EXPECT_FALSE(f->B_Exclui->Enabled());
  EXPECT_FALSE(f->Exclui1->Enabled);
  // Altera stays enabled with its usual caption although all three rights are withdrawn; only the
  // new and delete commands are blocked.
  EXPECT_TRUE(f->B_Altera->Enabled());
  EXPECT_EQ(f->B_Altera->Caption, "&Altera");
}

TEST_F(EntryGrid5Test, CriteriaOnTextNumberAndDateAreBound) {
  Linhas();
  // Names containing A are ALFA, GAMA and SEM VALOR; joined by E with VALOR over 100, only GAMA is
  // left. OU adds ALFA, whose VALOR is exactly 50, to the name starting with O'. ENTRE includes
  // its upper end, as 10 January is found. DENTRO takes a comma-separated list in which text items
  // are quoted and an inner apostrophe is doubled. Decimals are typed with a comma.
  const struct {
    std::vector<Criterio> rows;
    std::vector<std::string> nomes;
  } cases[] = {
      {{{"", "NOME", "IGUAL", "O'BRIEN", ""}}, {"O'BRIEN"}},
      {{{"", "NOME", "CONTENDO", "A", ""}, {"E", "VALOR", "MAIOR", "100", ""}}, {"GAMA"}},
      {{{"", "NOME", "INICIADO", "O'", ""}, {"OU", "VALOR", "MENOR IGUAL", "50", ""}},
       {"ALFA", "O'BRIEN"}},
      {{{"", "DATA", "ENTRE", "01/01/2024", "10/01/2024"}}, {"ALFA", "O'BRIEN"}},
      {{{"", "CODIGO", "DENTRO", "1, 3", ""}}, {"ALFA", "GAMA"}},
      {{{"", "NOME", "DENTRO", "'GAMA', 'O''BRIEN'", ""}}, {"O'BRIEN", "GAMA"}},
      {{{"", "VALOR", "NULO", "", ""}}, {"SEM VALOR"}},
      {{{"", "VALOR", "DIFERENTE", "150,00", ""}}, {"ALFA", "GAMA"}},
  };
  for (const auto& c : cases) {
    TF_TesteLista5* f = Abre();
    Filtra(f, c.rows);
    EXPECT_EQ(Nomes(f->MainTable), c.nomes) << c.rows[0].campo << " " << c.rows[0].operador;
    std::string sql = f->MainTable->SQL.Text();
    // The typed name must not appear in the statement, which shows that it travels as a parameter.
    EXPECT_EQ(sql.find("BRIEN"), std::string::npos) << sql;
    // The first criterion follows WHERE directly, with no connector in front of it.
    EXPECT_NE(sql.find("/* Clausula WHERE */\r\nWHERE \r\n  \"" + c.rows[0].campo + "\""),
              std::string::npos)
        << sql;
    EXPECT_EQ(f->Q_Criterio_Filtro2->RecordCount(), static_cast<int>(c.rows.size()));
    // A new form starts without criteria; the same one would bring the previous case's rows back
    // into the dialog.
    f->Free();
  }
  EXPECT_TRUE(errors.empty());
  ui.verifyAllConsumed();
}

// A new criterion started by choosing its column or its operator in the
// empty grid keeps what was chosen: the row's defaults fill only the rest.
TEST_F(EntryGrid5Test, TheColumnOrOperatorChosenFirstIsKeptByTheNewCriterion) {
  Linhas();
  const struct { bool operadorPrimeiro; } casos[] = {{false}, {true}};
  for (const auto& c : casos) {
    TF_TesteLista5* f = Abre();
    ui.onModal<TF_FiltroGlobal2>([&](TF_FiltroGlobal2& d) {
      if (c.operadorPrimeiro) {
        d.DBComboBox2->userSelect("CONTENDO");
        d.DBComboBox1->userSelect("NOME");
      } else {
        d.DBComboBox1->userSelect("NOME");
        d.DBComboBox2->userSelect("CONTENDO");
      }
      d.DBEdit1->typeAndLeave("A");
      EXPECT_EQ(Trim(d.Q_Criterio->FieldByName("CONECTOR")->AsString()), "E");
      d.B_OK->userClick();
    });
    f->B_Filtro->userClick();
    // O'BRIEN is the one name without an A, so both choices must have survived until OK.
    EXPECT_EQ(Nomes(f->MainTable), (std::vector<std::string>{"ALFA", "GAMA", "SEM VALOR"}))
        << c.operadorPrimeiro;
    f->Free();
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(EntryGrid5Test, RejectedValuesLeaveTheQueryAndTheKeptCriteriaAsTheyWere) {
  Linhas();
  TF_TesteLista5* f = Abre();
  Filtra(f, {{"", "VALOR", "MAIOR", "100", ""}});
  std::string sql = f->MainTable->SQL.Text();
  // Each value fails for its column's type: two are not numbers, one list has an empty item
  // between its commas, and 31 February is no date, which has a message of its own.
  const struct {
    Criterio row;
    const char* message;
  } cases[] = {
      {{"", "VALOR", "IGUAL", "abc", ""}, "Erro no Critério de Seleção!"},
      {{"", "VALOR", "IGUAL", "1) OR (1=1", ""}, "Erro no Critério de Seleção!"},
      {{"", "CODIGO", "DENTRO", "1,,2", ""}, "Erro no Critério de Seleção!"},
      {{"", "DATA", "IGUAL", "31/02/2024", ""}, "Data Inválida!\n\rFormato válido : DD/MM/AAAA"},
  };
  for (const auto& c : cases) {
    ui.expectDlg(mtError, c.message);
    // The new row joins the kept VALOR criterion in the dialog, yet the form must go on holding
    // just that one.
    Filtra(f, {c.row});
    EXPECT_EQ(f->MainTable->SQL.Text(), sql) << c.row.valor1;
    EXPECT_EQ(Nomes(f->MainTable), (std::vector<std::string>{"O'BRIEN", "GAMA"}));
    EXPECT_EQ(f->Q_Criterio_Filtro2->RecordCount(), 1);
  }
  ui.verifyAllConsumed();
}

TEST_F(EntryGrid5Test, KeptCriteriaComeBackAndCancelKeepsThem) {
  Linhas();
  TF_TesteLista5* f = Abre();
  Filtra(f, {{"", "VALOR", "MAIOR", "100", ""}});
  ui.onModal<TF_FiltroGlobal2>([](TF_FiltroGlobal2& d) {
    EXPECT_EQ(d.Q_Criterio->RecordCount(), 1);
    EXPECT_EQ(Trim(d.Q_Criterio->FieldByName("OPERADOR")->AsString()), "MAIOR");
    // The deletion touches the dialog's rows; after Cancela the form still has its own criterion.
    d.DBNavigator1->userBtnClick(nbDelete);
    d.B_Cancela->userClick();
  });
  f->B_Filtro->userClick();
  EXPECT_EQ(f->Q_Criterio_Filtro2->RecordCount(), 1);
  EXPECT_EQ(Nomes(f->MainTable), (std::vector<std::string>{"O'BRIEN", "GAMA"}));

  // OK without rows drops the criteria and shows every row again.
  ui.onModal<TF_FiltroGlobal2>([](TF_FiltroGlobal2& d) {
    d.DBNavigator1->userBtnClick(nbDelete);
    d.B_OK->userClick();
  });
  f->B_Filtro->userClick();
  EXPECT_EQ(f->MainTable->RecordCount(), 4);
  EXPECT_EQ(f->MainTable->SQL.Text().find("FILTRO_"), std::string::npos);
  EXPECT_EQ(f->Q_Criterio_Filtro2->RecordCount(), 0);
}

TEST_F(EntryGrid5Test, TitleClicksReplaceOnlyTheOrderingAndKeepTheCriteria) {
  Linhas();
  TF_TesteLista5* f = Abre();
  f->Grid1->userTitleClick(1);  // NOME
  // Filtering must keep the ordering already chosen by title, so GAMA comes before O'BRIEN.
  Filtra(f, {{"", "VALOR", "MAIOR", "100", ""}});
  EXPECT_EQ(Nomes(f->MainTable), (std::vector<std::string>{"GAMA", "O'BRIEN"}));
  f->Grid1->userTitleClick(2);  // VALOR
  // The original query is wrapped whole as X, so criteria and ordering sit outside it and can be
  // replaced without touching its text.
  EXPECT_EQ(f->MainTable->SQL.Items(),
            (std::vector<std::string>{"SELECT * FROM (",
                                      "SELECT CODIGO, NOME, VALOR, DATA FROM VORTA.TESTE_LISTA",
                                      ") X", "/* Clausula WHERE */", "WHERE ",
                                      "  \"VALOR\" > :FILTRO_1", "/* Clausula ORDER BY */",
                                      "ORDER BY \"VALOR\""}));
  EXPECT_EQ(Nomes(f->MainTable), (std::vector<std::string>{"O'BRIEN", "GAMA"}));
}

TEST_F(EntryGrid5Test, CaptionsFollowTheLanguage) {
  TF_TesteLista5* f = Abre();
  // The form is already open, so its captions must change in place.
  siLangDispatcher().SetActiveLanguage(2);
  EXPECT_EQ(f->B_Altera->Caption, "&Edita");
  EXPECT_EQ(f->Sair1->Caption, "&Salir");
  EXPECT_EQ(f->siLang_F_EntryGrid5.Get("IDS_0"), "Listado");
  siLangDispatcher().SetActiveLanguage(3);
  EXPECT_EQ(f->B_Localiza->Caption, "&Find");
}

}  // namespace
