// A plug-in of the sweep's own tests: one screen export per invariant the
// sweep holds the forms to, each showing a small form that breaks it, and
// one whose form holds them all. The sweep run on each export must catch
// its fault (tools/sweep/tests/CMakeLists.txt), and find nothing on the
// last.
#include <chrono>
#include <cmath>
#include <thread>

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/U_Library.h"
#include "libraries/shell/Shell.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The divergence rows the fixtures edit and save: one row of their own.
constexpr const char* kSqlDivergencia = R"sql(
SELECT SEQUENCIAL_NOTA_SAIDA, DESCRICAO, VALOR_A
  FROM VORTA_MAT.NOTA_SAIDA_DIVERGENCIA
 WHERE SEQUENCIAL_NOTA_SAIDA = 990001
)sql";
constexpr const char* kSqlNovaDivergencia = R"sql(
INSERT INTO VORTA_MAT.NOTA_SAIDA_DIVERGENCIA (SEQUENCIAL_NOTA_SAIDA, DESCRICAO)
SELECT 990001, 'Divergência de peso' FROM DUAL
 WHERE NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_SAIDA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_SAIDA = 990001)
)sql";
constexpr const char* kSqlAlteraDivergencia = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA_DIVERGENCIA
   SET DESCRICAO = :DESCRICAO, VALOR_A = :VALOR_A
 WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA
)sql";
constexpr const char* kSqlNotas = R"sql(
SELECT SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_CLIENTE, DATA_EMISSAO
  FROM VORTA_MAT.NOTA_SAIDA
 ORDER BY SEQUENCIAL_NOTA_SAIDA
)sql";
constexpr const char* kSqlClientes = R"sql(
SELECT CODIGO_CLIENTE, RAZAO_SOCIAL FROM VORTA_FIN.CLIENTE ORDER BY CODIGO_CLIENTE
)sql";
constexpr const char* kSqlVisitas = R"sql(
SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 97 ORDER BY NUMERO
)sql";
constexpr const char* kSqlNovaVisita = R"sql(
INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO)
SELECT 97, COUNT(*) + 1 FROM VORTA.CLAUSULA_IN WHERE CHAVE = 97
)sql";

// A form of the fixtures: its caption, and a button that leaves it.
class TF_Fixture : public TForm {
 public:
  TF_Fixture(TComponent* owner, const std::string& caption) : TForm(owner) {
    Caption = caption;
    B_Sair = make<TButton>(this, "B_Sair", this);
    B_Sair->Caption = "Sair";
    B_Sair->OnClick = [this](TObject*) { Close(); };
  }
  TButton* B_Sair{};
};

// The divergence row edited in place, saved by Grava.
class TF_Fixture_Divergencia : public TF_Fixture {
 public:
  TF_Fixture_Divergencia(TComponent* owner, const std::string& caption)
      : TF_Fixture(owner, caption) {
    ExecutaSQL(kSqlNovaDivergencia);
    Q_Divergencia = QueryDaTela(this, "Q_Divergencia", kSqlDivergencia);
    Q_Divergencia->SetFieldType("VALOR_A", ftFloat);
    auto* upd = make<TUpdateSQL>(this, "UpdDivergencia");
    upd->ModifySQL.SetText(kSqlAlteraDivergencia);
    Q_Divergencia->UpdateObject = upd;
    DS_Divergencia = FonteDe(this, "DS_Divergencia", Q_Divergencia);
    Rotulo(this, "Label1", this, "Descrição");
    DBEdit_Descricao = CampoDB(this, "DBEdit_Descricao", this, DS_Divergencia, "DESCRICAO");
    Rotulo(this, "Label2", this, "Valor");
    DBEdit_Valor = CampoDB(this, "DBEdit_Valor", this, DS_Divergencia, "VALOR_A");
    B_Grava = make<TButton>(this, "B_Grava", this);
    B_Grava->Caption = "&Grava";
    B_Grava->OnClick = [this](TObject*) {
      if (Q_Divergencia->State() == dsEdit) Q_Divergencia->Post();
    };
  }
  void FormShow(TObject* sender) override {
    TF_Fixture::FormShow(sender);
    Q_Divergencia->Open();
  }
  TQuery* Q_Divergencia{};
  TDataSource* DS_Divergencia{};
  TDBEdit* DBEdit_Descricao{};
  TDBEdit* DBEdit_Valor{};
  TButton* B_Grava{};
};

// Shown = stored: a client's lookup whose list the form never opens shows
// nothing over the note's client.
class TF_Fixture_Mostrado : public TF_Fixture {
 public:
  explicit TF_Fixture_Mostrado(TComponent* owner) : TF_Fixture(owner, "Lookup sem lista") {
    Q_Nota = QueryDaTela(this, "Q_Nota", kSqlNotas);
    DS_Nota = FonteDe(this, "DS_Nota", Q_Nota);
    Q_Cliente = QueryDaTela(this, "Q_Cliente", kSqlClientes);
    DS_Cliente = FonteDe(this, "DS_Cliente", Q_Cliente);
    Rotulo(this, "Label1", this, "Cliente");
    Cliente = make<TDBLookupComboBox>(this, "DBLookupCliente", this);
    Cliente->ListSource = DS_Cliente;
    Cliente->KeyField = "CODIGO_CLIENTE";
    Cliente->ListField = "RAZAO_SOCIAL";
    Cliente->bind(DS_Nota, "CODIGO_CLIENTE");
  }
  void FormShow(TObject* sender) override {
    TF_Fixture::FormShow(sender);
    Q_Nota->Open();
  }
  TQuery *Q_Nota{}, *Q_Cliente{};
  TDataSource *DS_Nota{}, *DS_Cliente{};
  TDBLookupComboBox* Cliente{};
};

// Dates as dates: the issue date read as a number shows a day count.
class TF_Fixture_Data : public TF_Fixture {
 public:
  explicit TF_Fixture_Data(TComponent* owner) : TF_Fixture(owner, "Data como número") {
    Q_Nota = QueryDaTela(this, "Q_Nota", kSqlNotas);
    Q_Nota->SetFieldType("DATA_EMISSAO", ftFloat);
    DS_Nota = FonteDe(this, "DS_Nota", Q_Nota);
    Rotulo(this, "Label1", this, "Emissão");
    TextoDB(this, "DBText_Emissao", this, DS_Nota, "DATA_EMISSAO");
  }
  void FormShow(TObject* sender) override {
    TF_Fixture::FormShow(sender);
    Q_Nota->Open();
  }
  TQuery* Q_Nota{};
  TDataSource* DS_Nota{};
};

// Grids with columns: the notes' grid bound with none.
class TF_Fixture_Grade : public TF_Fixture {
 public:
  explicit TF_Fixture_Grade(TComponent* owner) : TF_Fixture(owner, "Grade sem colunas") {
    Q_Nota = QueryDaTela(this, "Q_Nota", kSqlNotas);
    DS_Nota = FonteDe(this, "DS_Nota", Q_Nota);
    Grade(this, "cxGridNotas", this, DS_Nota);
  }
  void FormShow(TObject* sender) override {
    TF_Fixture::FormShow(sender);
    Q_Nota->Open();
  }
  TQuery* Q_Nota{};
  TDataSource* DS_Nota{};
};

// Twice like once: the visits' tab adds a row each time it is entered.
class TF_Fixture_Duas : public TF_Fixture {
 public:
  explicit TF_Fixture_Duas(TComponent* owner) : TF_Fixture(owner, "Aba que acrescenta") {
    Q_Visita = QueryDaTela(this, "Q_Visita", kSqlVisitas);
    DS_Visita = FonteDe(this, "DS_Visita", Q_Visita);
    PageControl1 = make<TPageControl>(this, "PageControl1", this);
    TabSheet1 = Pagina(this, "TabSheet1", PageControl1, "Geral");
    TabSheet2 = Pagina(this, "TabSheet2", PageControl1, "Visitas");
    PageControl1->SetActivePage(TabSheet1);
    Rotulo(this, "Label1", TabSheet1, "Nada aqui");
    DBGrid1 = make<TDBGrid>(this, "DBGrid1", TabSheet2);
    DBGrid1->SetDataSource(DS_Visita);
    PageControl1->OnChange = [this](TObject*) {
      if (PageControl1->ActivePage() != TabSheet2) return;
      ExecutaSQL(kSqlNovaVisita);
      Q_Visita->Close();
      Q_Visita->Open();
    };
  }
  void FormShow(TObject* sender) override {
    TF_Fixture::FormShow(sender);
    Q_Visita->Open();
  }
  TQuery* Q_Visita{};
  TDataSource* DS_Visita{};
  TPageControl* PageControl1{};
  TTabSheet *TabSheet1{}, *TabSheet2{};
  TDBGrid* DBGrid1{};
};

// The details of a lot: the lot is filled in as the dialog is made, and
// its closing clears it.
class TF_Fixture_Detalhe : public TF_Fixture {
 public:
  explicit TF_Fixture_Detalhe(TComponent* owner) : TF_Fixture(owner, "Detalhes") {
    Rotulo(this, "Label1", this, "Lote");
    Edit_Lote = make<TEdit>(this, "Edit_Lote", this);
    Edit_Lote->SetText("Lote 12");
    OnClose = [this](TObject*, TCloseAction&) { Edit_Lote->SetText(""); };
  }
  TEdit* Edit_Lote{};
};

// Twice like once: the details' dialog is made once and shown again as
// its last closing left it, so the second time it shows no lot.
class TF_Fixture_Dialogo : public TF_Fixture {
 public:
  explicit TF_Fixture_Dialogo(TComponent* owner) : TF_Fixture(owner, "Diálogo reaproveitado") {
    B_Detalhes = make<TButton>(this, "B_Detalhes", this);
    B_Detalhes->Caption = "Detalhes";
    B_Detalhes->OnClick = [this](TObject*) {
      if (!Detalhe) Detalhe = make<TF_Fixture_Detalhe>(this, "F_Detalhe");
      Detalhe->ShowModal();
    };
  }
  TButton* B_Detalhes{};
  TF_Fixture_Detalhe* Detalhe{};
};

// Typed text survives: F5 reads the row again, dropping what was typed.
class TF_Fixture_Digitado : public TF_Fixture_Divergencia {
 public:
  explicit TF_Fixture_Digitado(TComponent* owner)
      : TF_Fixture_Divergencia(owner, "Atalho que relê") {
    KeyPreview = true;
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
      if (key != VK_F5) return;
      Q_Divergencia->Close();
      Q_Divergencia->Open();
    };
  }
};

// Saved = typed: a zero typed into the value is stored as no value.
class TF_Fixture_Gravado : public TF_Fixture_Divergencia {
 public:
  explicit TF_Fixture_Gravado(TComponent* owner)
      : TF_Fixture_Divergencia(owner, "Zero gravado como nulo") {
    Q_Divergencia->BeforePost = [](TDataSet& ds) {
      TField* valor = ds.FieldByName("VALOR_A");
      if (!valor->IsNull() && valor->AsFloat() == 0) valor->Clear();
    };
  }
};

// States hold: the note is closed and its save button locked, but F5
// presses it.
class TF_Fixture_Estado : public TF_Fixture_Divergencia {
 public:
  explicit TF_Fixture_Estado(TComponent* owner)
      : TF_Fixture_Divergencia(owner, "Atalho que grava fechada") {
    B_Grava->SetEnabled(false);
    KeyPreview = true;
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
      if (key == VK_F5) B_Grava->Click();
    };
  }
};

// All seven held: the lookup's list open, the date a date, the grid with
// its columns, a tab that adds nothing, F5 that saves what was typed, and
// F6 that presses the locked button only while it is enabled. It shows
// the time it was opened at, as a print's preview does, and opened again
// it shows a later one: the clock moved, not the form.
class TF_Fixture_Certo : public TF_Fixture_Divergencia {
 public:
  explicit TF_Fixture_Certo(TComponent* owner) : TF_Fixture_Divergencia(owner, "Tudo certo") {
    Q_Nota = QueryDaTela(this, "Q_Nota", kSqlNotas);
    DS_Nota = FonteDe(this, "DS_Nota", Q_Nota);
    Q_Cliente = QueryDaTela(this, "Q_Cliente", kSqlClientes);
    DS_Cliente = FonteDe(this, "DS_Cliente", Q_Cliente);
    PageControl1 = make<TPageControl>(this, "PageControl1", this);
    TabSheet1 = Pagina(this, "TabSheet1", PageControl1, "Nota");
    TabSheet2 = Pagina(this, "TabSheet2", PageControl1, "Notas");
    PageControl1->SetActivePage(TabSheet1);
    Rotulo(this, "Label3", TabSheet1, "Cliente");
    auto* cliente = make<TDBLookupComboBox>(this, "DBLookupCliente", TabSheet1);
    cliente->ListSource = DS_Cliente;
    cliente->KeyField = "CODIGO_CLIENTE";
    cliente->ListField = "RAZAO_SOCIAL";
    cliente->bind(DS_Nota, "CODIGO_CLIENTE");
    Rotulo(this, "Label4", TabSheet1, "Emissão");
    TextoDB(this, "DBText_Emissao", TabSheet1, DS_Nota, "DATA_EMISSAO");
    TcxGridDBTableView* view = Grade(this, "cxGridNotas", TabSheet2, DS_Nota);
    Coluna(view, "NOTA_SAIDA", "Nota");
    Coluna(view, "DATA_EMISSAO", "Emissão");
    Label_Aberta = make<TLabel>(this, "Label_Aberta", this);
    B_Fecha = make<TButton>(this, "B_Fecha", this);
    B_Fecha->Caption = "Fechar Nota";
    B_Fecha->SetEnabled(false);
    B_Fecha->OnClick = [](TObject*) {};
    KeyPreview = true;
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
      if (key == VK_F5) B_Grava->Click();
      if (key == VK_F6 && B_Fecha->Enabled()) B_Fecha->Click();
    };
  }
  void FormShow(TObject* sender) override {
    TF_Fixture_Divergencia::FormShow(sender);
    Q_Cliente->Open();
    Q_Nota->Open();
    static int aberturas = 0;
    const double segundo = std::floor(Now().Value * 86400.0);
    if (aberturas++ > 0)
      while (std::floor(Now().Value * 86400.0) == segundo)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Label_Aberta->Caption = "Aberta às " + FormatDateTime("hh:nn:ss", Now());
  }
  TLabel* Label_Aberta{};
  TQuery *Q_Nota{}, *Q_Cliente{};
  TDataSource *DS_Nota{}, *DS_Cliente{};
  TPageControl* PageControl1{};
  TTabSheet *TabSheet1{}, *TabSheet2{};
  TButton* B_Fecha{};
};

// A dial of a class the console knows nothing of: a person at the console
// can neither see it nor turn it, whatever the form does with it.
class TFixtureDial : public TWinControl {
 public:
  explicit TFixtureDial(TComponent* owner) : TWinControl(owner) {}
};

// A form that holds the dial.
class TF_Fixture_Console : public TF_Fixture {
 public:
  explicit TF_Fixture_Console(TComponent* owner) : TF_Fixture(owner, "Mostrador") {
    Rotulo(this, "Label1", this, "Temperatura");
    make<TFixtureDial>(this, "Dial_Temperatura", this);
  }
};

TF_Fixture_Mostrado* F_Fixture_Mostrado = nullptr;
TF_Fixture_Data* F_Fixture_Data = nullptr;
TF_Fixture_Grade* F_Fixture_Grade = nullptr;
TF_Fixture_Duas* F_Fixture_Duas = nullptr;
TF_Fixture_Dialogo* F_Fixture_Dialogo = nullptr;
TF_Fixture_Digitado* F_Fixture_Digitado = nullptr;
TF_Fixture_Gravado* F_Fixture_Gravado = nullptr;
TF_Fixture_Estado* F_Fixture_Estado = nullptr;
TF_Fixture_Certo* F_Fixture_Certo = nullptr;
TF_Fixture_Console* F_Fixture_Console = nullptr;

}  // namespace

}  // namespace vorta

#define VORTA_FIXTURE(name, global)                                      \
  LIB_EXPORT void name(void*, bool modal) {                              \
    vorta::RunExport([&] { vorta::ExecutaForm(vorta::global, modal); }); \
  }
VORTA_FIXTURE(ex_fixture_shown, F_Fixture_Mostrado)
VORTA_FIXTURE(ex_fixture_date, F_Fixture_Data)
VORTA_FIXTURE(ex_fixture_grid, F_Fixture_Grade)
VORTA_FIXTURE(ex_fixture_twice, F_Fixture_Duas)
VORTA_FIXTURE(ex_fixture_twice_dialog, F_Fixture_Dialogo)
VORTA_FIXTURE(ex_fixture_typed, F_Fixture_Digitado)
VORTA_FIXTURE(ex_fixture_saved, F_Fixture_Gravado)
VORTA_FIXTURE(ex_fixture_state, F_Fixture_Estado)
VORTA_FIXTURE(ex_fixture_clean, F_Fixture_Certo)
VORTA_FIXTURE(ex_fixture_console, F_Fixture_Console)

namespace {

const vorta::ExportEntry kOwnExports[] = {
    {"ex_fixture_shown", reinterpret_cast<void*>(&ex_fixture_shown)},
    {"ex_fixture_date", reinterpret_cast<void*>(&ex_fixture_date)},
    {"ex_fixture_grid", reinterpret_cast<void*>(&ex_fixture_grid)},
    {"ex_fixture_twice", reinterpret_cast<void*>(&ex_fixture_twice)},
    {"ex_fixture_twice_dialog", reinterpret_cast<void*>(&ex_fixture_twice_dialog)},
    {"ex_fixture_typed", reinterpret_cast<void*>(&ex_fixture_typed)},
    {"ex_fixture_saved", reinterpret_cast<void*>(&ex_fixture_saved)},
    {"ex_fixture_state", reinterpret_cast<void*>(&ex_fixture_state)},
    {"ex_fixture_clean", reinterpret_cast<void*>(&ex_fixture_clean)},
    {"ex_fixture_console", reinterpret_cast<void*>(&ex_fixture_console)},
};

__attribute__((constructor)) void MainBlock() { vorta::LibraryLoaded(kOwnExports); }

}  // namespace
