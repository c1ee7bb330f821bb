#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/TestDatabase.h"
#include "frame/C_EntryGrid2.h"
#include "frame/C_FiltroGlobal.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// A list screen as the system's descendants write one, over a small table of
// the test's own; its detail screen only records what the list asked of it.
class TF_TesteDetalhe : public TForm {
 public:
  explicit TF_TesteDetalhe(TComponent* owner) : TForm(owner) {}
  std::vector<std::string> calls;
  void NovoRegistro(TQuery*& q) { calls.push_back("NovoRegistro " + q->Name()); }
  void AlteraRegistro(TQuery*& q) {
    calls.push_back("AlteraRegistro " + q->FieldByName("NOME")->AsString());
  }
  void ExcluiRegistro(TQuery*& q) {
    calls.push_back("ExcluiRegistro " + q->FieldByName("NOME")->AsString());
  }
};

class TF_TesteLista : public TF_EntryGrid2 {
 public:
  explicit TF_TesteLista(TComponent* owner) : TF_EntryGrid2(owner) {
    Caption = "Lista de Teste";
    Q_Lista = make<TQuery>(this, "Q_Lista");
    Q_Lista->DatabaseName = "Data_Base";
    Q_Lista->SQL.SetText(
        "SELECT CODIGO, NOME, VALOR, DATA FROM VORTA.TESTE_LISTA\r\n"
        "WHERE CODIGO > :MINIMO");
    Q_Lista->ParamByName("MINIMO").SetAsFloat(0);
    Q_Lista->CachedUpdates = true;
    UPD_Lista = make<TUpdateSQL>(this, "UPD_Lista");
    UPD_Lista->ModifySQL.SetText(
        "UPDATE VORTA.TESTE_LISTA SET NOME = :NOME, VALOR = :VALOR WHERE CODIGO = :OLD_CODIGO");
    Q_Lista->UpdateObject = UPD_Lista;
    DS_Lista = make<TDataSource>(this, "DS_Lista");
    DS_Lista->SetDataSet(Q_Lista);
    Grid1 = make<TDBGrid>(this, "Grid1", this);
    Grid1->SetDataSource(DS_Lista);
    Grid1->OnTitleClick = [this](TColumn* c) { OnCliqueTitulo(c); };
    B_Novo->OnClick = [this](TObject*) { Detalhe->NovoRegistro(MainTable); };
  }
  TQuery* Q_Lista;
  TUpdateSQL* UPD_Lista;
  TDataSource* DS_Lista;
  TDBGrid* Grid1;
  TF_TesteDetalhe* Detalhe{};

  void FormCreate(TObject* s) override {
    TF_EntryGrid2::FormCreate(s);
    MainTable = Q_Lista;
    Detalhe = make<TF_TesteDetalhe>(this, "F_TesteDetalhe");
  }
  void B_AlteraClick(TObject* s) override {
    TF_EntryGrid2::B_AlteraClick(s);
    Detalhe->AlteraRegistro(MainTable);
  }
  void B_ExcluiClick(TObject* s) override {
    TF_EntryGrid2::B_ExcluiClick(s);
    Detalhe->ExcluiRegistro(MainTable);
  }
};

class EntryGrid2Test : public ::testing::Test {
 protected:
  EntryGrid2Test() {
    db.exec(
        "CREATE TABLE VORTA.TESTE_LISTA (CODIGO NUMBER PRIMARY KEY, NOME VARCHAR2(40), "
        "VALOR NUMBER(15,2), DATA DATE)");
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
    db.exec("BEGIN VORTA.PKG_VORTA.SET_TELA('F_TesteLista'); END;");
    Application().OnException = [this](TObject*, const std::exception& e) {
      errors.push_back(e.what());
    };
  }
  ~EntryGrid2Test() override {
    Application().OnException = nullptr;
    Application().DestroyComponents();
    Screen().Cursor = crDefault;
  }

  TF_TesteLista* Abre() {
    auto* f = make<TF_TesteLista>(&Application(), "F_TesteLista");
    f->Show();
    return f;
  }
  static std::vector<std::string> Nomes(TDataSet* q) {
    std::vector<std::string> out;
    for (q->First(); !q->Eof(); q->Next()) out.push_back(q->FieldByName("NOME")->AsString());
    return out;
  }
  // The filter dialog: pick a field, press an operator button, answer its
  // input box, then OK.
  void Filtra(const std::string& campo, const std::string& caption, const std::string& valor,
              TSpeedButton* TF_FiltroGlobal::*botao) {
    ui.onModal<TF_FiltroGlobal>([=, this](TF_FiltroGlobal& f) {
      f.ListFieldWhere->userSelect(campo);
      ui.expectInput("").withCaption(caption).input(valor);
      (f.*botao)->userClick();
      f.B_OK->userClick();
    });
  }

  TestDatabase db;
  ScriptedInteraction ui;
  std::vector<std::string> errors;
};

TEST_F(EntryGrid2Test, RightsRelabelAndDisableTheButtons) {
  const struct {
    const char* rights;  // NO_INSERT, NO_UPDATE, NO_DELETE; "" = no row
    bool novo, exclui;
    const char* altera;
  } cases[] = {
      {"", true, true, "&Altera"},
      {"NULL, NULL, NULL", true, true, "&Altera"},
      {"0, 1, 0", true, true, "&Visualiza"},
      {"1, 0, 1", false, false, "&Altera"},
  };
  for (const auto& c : cases) {
    db.exec("DELETE VORTA.DIREITO_USUARIO");
    if (*c.rights)
      db.exec(std::string("INSERT INTO VORTA.DIREITO_USUARIO VALUES ('VORTA', 'F_TESTELISTA', ") +
              c.rights + ")");
    TF_TesteLista* f = Abre();
    EXPECT_EQ(f->B_Novo->Enabled(), c.novo) << c.rights;
    EXPECT_EQ(f->Novo1->Enabled, c.novo) << c.rights;
    EXPECT_EQ(f->B_Exclui->Enabled(), c.exclui) << c.rights;
    EXPECT_EQ(f->Exclui1->Enabled, c.exclui) << c.rights;
    EXPECT_EQ(f->B_Altera->Caption, c.altera) << c.rights;
    EXPECT_TRUE(f->B_Altera->Enabled());
    EXPECT_FALSE(f->B_Print->Enabled());
    EXPECT_EQ(f->MainTable->RecordCount(), 3);
    f->Free();
  }
}

TEST_F(EntryGrid2Test, ButtonsAndMenuCallTheDetailWithTheListsQuery) {
  TF_TesteLista* f = Abre();
  f->MainTable->Locate("CODIGO", Variant(2.0));
  f->B_Novo->userClick();
  f->B_Altera->userClick();
  f->PopupMenu1->IsShortCut(TextToShortCut("Ctrl+Del"));
  EXPECT_EQ(f->Detalhe->calls,
            (std::vector<std::string>{"NovoRegistro Q_Lista", "AlteraRegistro O'BRIEN",
                                      "ExcluiRegistro O'BRIEN"}));
}

TEST_F(EntryGrid2Test, FiltersOnTextNumberAndDateBindTheTypedValues) {
  const struct {
    std::string campo, caption, valor;
    TSpeedButton* TF_FiltroGlobal::*botao;
    std::string criterio;
    std::vector<std::string> nomes;
  } cases[] = {
      {"NOME",
       "Valor igual a",
       "O'BRIEN",
       &TF_FiltroGlobal::B_Igual,
       " \"NOME\" = 'O''BRIEN'",
       {"O'BRIEN"}},
      {"NOME",
       "Contendo",
       "A%",
       &TF_FiltroGlobal::B_Contendo,
       " \"NOME\" like '%A%%'",
       {"ALFA", "GAMA"}},
      {"VALOR",
       "Maior que",
       "100",
       &TF_FiltroGlobal::B_Maior,
       " \"VALOR\" > 100",
       {"O'BRIEN", "GAMA"}},
      {"DATA",
       "Menor ou igual a",
       "10/01/2024",
       &TF_FiltroGlobal::B_MenorIgual,
       " \"DATA\" <= TO_DATE('10/01/2024', 'DD-MM-YYYY')",
       {"ALFA", "O'BRIEN"}},
  };
  for (const auto& c : cases) {
    TF_TesteLista* f = Abre();
    Filtra(c.campo, c.caption, c.valor, c.botao);
    f->B_Filtro->userClick();
    EXPECT_EQ(f->ULTIMO_CRITERIO_Filtro, c.criterio);
    EXPECT_EQ(Nomes(f->MainTable), c.nomes) << c.criterio;
    std::string sql = f->MainTable->SQL.Text();
    EXPECT_EQ(sql.find(c.valor), std::string::npos) << sql;
    EXPECT_NE(sql.find(":FILTRO_1"), std::string::npos) << sql;
    f->Free();
  }
  EXPECT_TRUE(errors.empty());
  ui.verifyAllConsumed();
}

TEST_F(EntryGrid2Test, ASecondFilterWithTheSameTextButAnotherValueIsApplied) {
  TF_TesteLista* f = Abre();
  Filtra("NOME", "Valor igual a", "ALFA", &TF_FiltroGlobal::B_Igual);
  f->B_Filtro->userClick();
  ui.onModal<TF_FiltroGlobal>([](TF_FiltroGlobal& d) {
    d.MemoWhere->SetText(" \"NOME\" = 'GAMA'");
    d.B_OK->userClick();
  });
  f->B_Filtro->userClick();
  EXPECT_EQ(Nomes(f->MainTable), std::vector<std::string>{"GAMA"});
  EXPECT_EQ(f->MainTable->ParamByName("MINIMO").AsFloat(), 0);
}

TEST_F(EntryGrid2Test, ARefusedCriterionKeepsTheDialogOpenAndNeverReachesTheQuery) {
  TF_TesteLista* f = Abre();
  std::string antes = f->MainTable->SQL.Text();
  for (const char* criterio :
       {"NOME = 'x' UNION SELECT USERNAME, FORM, NO_INSERT, NULL FROM VORTA.DIREITO_USUARIO",
        "\"NOME\" = 'x'') OR (1=1", "VALOR > abc"}) {
    ui.onModal<TF_FiltroGlobal>([&](TF_FiltroGlobal& d) {
      d.MemoWhere->SetText(criterio);
      ui.expectDlg(mtError,
                   "Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r")
          .containing();
      d.B_OK->userClick();
      EXPECT_EQ(d.ModalResult(), mrNone);
      d.B_Cancela->userClick();
    });
    f->B_Filtro->userClick();
    EXPECT_EQ(f->MainTable->SQL.Text(), antes);
    EXPECT_EQ(f->ULTIMO_CRITERIO_Filtro, "");
    EXPECT_EQ(f->MainTable->RecordCount(), 3);
  }
  ui.verifyAllConsumed();
}

TEST_F(EntryGrid2Test, OperatorButtonsCheckTheFieldAndTheDate) {
  TF_TesteLista* f = Abre();
  ui.onModal<TF_FiltroGlobal>([&](TF_FiltroGlobal& d) {
    // A comparison asks for the value before it complains of the field.
    ui.expectInput("").withCaption("Valor igual a").input("1");
    ui.expectDlg(mtError, "Selecione um campo disponível!");
    d.B_Igual->userClick();
    // A LIKE button complains before it asks anything.
    d.B_Iniciado->userClick();
    d.ListFieldWhere->userSelect("DATA");
    ui.expectInput("").withCaption("Maior que").input("31/02/2024");
    ui.expectDlg(mtError, "Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
    d.B_Maior->userClick();
    EXPECT_EQ(d.MemoWhere->Text(), "");
    d.B_Cancela->userClick();
  });
  f->B_Filtro->userClick();
  EXPECT_EQ(errors, std::vector<std::string>{"Nenhum campo foi selecionado !"});
  ui.verifyAllConsumed();
}

TEST_F(EntryGrid2Test, TitleClicksToggleTheOrderAndTheFilterOffersTheClickedField) {
  TF_TesteLista* f = Abre();
  f->MainTable->ParamByName("MINIMO").SetAsFloat(1);
  f->MainTable->Close();
  f->MainTable->Open();
  const struct {
    const char* line;
    std::vector<std::string> nomes;
  } clicks[] = {
      {"ORDER BY \"NOME\" ASC /* ORDER ASC */", {"GAMA", "O'BRIEN"}},
      {"ORDER BY \"NOME\" DESC /* ORDER DESC */", {"O'BRIEN", "GAMA"}},
      {"ORDER BY \"NOME\" ASC /* ORDER ASC */", {"GAMA", "O'BRIEN"}},
  };
  for (const auto& c : clicks) {
    f->Grid1->userTitleClick(1);
    const TStrings& sql = f->MainTable->SQL;
    EXPECT_EQ(sql[sql.Count() - 1], c.line);
    EXPECT_EQ(sql[sql.Count() - 2], "/* Clausula ORDER BY */");
    EXPECT_EQ(Nomes(f->MainTable), c.nomes);
    EXPECT_EQ(Screen().Cursor, crDefault);
  }
  std::string text = f->MainTable->SQL.Text();
  EXPECT_EQ(text.find("SELECT * FROM ("), text.rfind("SELECT * FROM ("));  // wrapped once
  EXPECT_EQ(f->ULTIMO_ORDER_BY_Filtro, "\"NOME\"");

  ui.onModal<TF_FiltroGlobal>([](TF_FiltroGlobal& d) {
    EXPECT_EQ(d.ListFieldOrderSelect->Items.Items(), std::vector<std::string>{"NOME"});
    EXPECT_EQ(d.ListFieldOrder->Items.IndexOf("NOME"), -1);
    d.PageControl1->userSelect(d.TabSheet2);
    d.ListFieldOrder->userSelect("VALOR");
    d.ckDesc->userClick();
    d.B_adiciona->userClick();
    d.B_OK->userClick();
    EXPECT_NE(d.ResultCommand.find("/* Clausula ORDER BY */ order by NOME,\"VALOR\" desc"),
              std::string::npos)
        << d.ResultCommand;
  });
  f->B_Filtro->userClick();
  EXPECT_EQ(f->ULTIMO_ORDER_BY_Filtro, "NOME,\"VALOR desc\"");
  EXPECT_EQ(Nomes(f->MainTable), (std::vector<std::string>{"GAMA", "O'BRIEN"}));
}

TEST_F(EntryGrid2Test, CancellingTheFilterChangesNothing) {
  TF_TesteLista* f = Abre();
  Filtra("VALOR", "Maior que", "100", &TF_FiltroGlobal::B_Maior);
  f->B_Filtro->userClick();
  std::string sql = f->MainTable->SQL.Text();
  ui.onModal<TF_FiltroGlobal>([](TF_FiltroGlobal& d) {
    d.SpeedButton1->userClick();  // "&Limpar"
    d.B_Cancela->userClick();
  });
  f->B_Filtro->userClick();
  EXPECT_EQ(f->MainTable->SQL.Text(), sql);
  EXPECT_EQ(f->ULTIMO_CRITERIO_Filtro, " \"VALOR\" > 100");
  EXPECT_EQ(f->MainTable->RecordCount(), 2);
}

TEST_F(EntryGrid2Test, AplicaFiltroAddsTheExtraConditionToTheLastCriterion) {
  TF_TesteLista* f = Abre();
  Filtra("VALOR", "Maior que", "100", &TF_FiltroGlobal::B_Maior);
  f->B_Filtro->userClick();
  f->AplicaFiltro("CODIGO = 3");
  EXPECT_EQ(Nomes(f->MainTable), std::vector<std::string>{"GAMA"});
  EXPECT_EQ(f->ULTIMA_CONDICAO_EXTRA, "CODIGO = 3");

  ui.expectDlg(mtError, "Erro no filtro!").containing();
  EXPECT_THROW(f->AplicaFiltro("NO_SUCH_COLUMN = 1"), EAbort);
  EXPECT_EQ(Nomes(f->MainTable), std::vector<std::string>{"GAMA"});
  ui.verifyAllConsumed();
}

TEST_F(EntryGrid2Test, AtualizaValueFieldsTakesTheDatabasesRowWithoutWriting) {
  TF_TesteLista* f = Abre();
  // Another row's change waits in the cache.
  f->MainTable->Locate("CODIGO", Variant(1.0));
  f->MainTable->Edit();
  f->MainTable->FieldByName("NOME")->SetAsString("PENDENTE");
  f->MainTable->Post();
  f->MainTable->Locate("CODIGO", Variant(2.0));
  db.exec("UPDATE VORTA.TESTE_LISTA SET NOME = 'NOVO', VALOR = 999 WHERE CODIGO = 2");
  f->AtualizaValueFields("CODIGO");
  EXPECT_EQ(f->MainTable->FieldByName("NOME")->AsString(), "NOVO");
  EXPECT_EQ(f->MainTable->FieldByName("VALOR")->AsFloat(), 999);
  EXPECT_TRUE(f->MainTable->UpdatesPending());
  f->MainTable->Locate("CODIGO", Variant(1.0));
  EXPECT_EQ(f->MainTable->FieldByName("NOME")->AsString(), "PENDENTE");
  f->MainTable->CancelUpdates();
  EXPECT_FALSE(f->MainTable->UpdatesPending());
  f->MainTable->Locate("CODIGO", Variant(2.0));
  EXPECT_EQ(f->MainTable->FieldByName("NOME")->AsString(), "NOVO");  // not pending: kept
  EXPECT_EQ(f->UPD_Lista->ModifySQL.Text().find("DUAL"), std::string::npos);
  EXPECT_THROW(f->AtualizaValueFields("CODIGO = 2 OR 1"), Exception);
}

}  // namespace
