// A plug-in of the tests only: one screen export of the shape of the
// system's (ignored, modal flag), showing a small form that types, asks,
// writes a row and lists the rows, so that the host can be run end to end;
// it also has a password field and starts the program named in Edit_Nome, as
// screens start their programs.
#include <array>

#include "frame/RotinasArquivos.h"
#include "frame/TelaIndisponivel.h"
#include "frame/U_Library.h"
#include "libraries/shell/Shell.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// A window the test screen shows beside itself without making it modal, as
// a list shows its search window: what is typed there is copied into the
// screen's name.
class TF_Janela_Teste : public TForm {
 public:
  TF_Janela_Teste(TComponent* owner, TEdit* destino) : TForm(owner) {
    Caption = "Janela de teste";
    auto* label = make<TLabel>(this, "Label1", this);
    label->Caption = "Texto";
    Edit_Texto = make<TEdit>(this, "Edit_Texto", this);
    B_Copia = make<TButton>(this, "B_Copia", this);
    B_Copia->Caption = "Copia";
    B_Copia->OnClick = [this, destino](TObject*) { destino->SetText(Edit_Texto->Text()); };
  }
  TEdit* Edit_Texto{};
  TButton* B_Copia{};
};

class TF_Tela_Teste : public TForm {
 public:
  explicit TF_Tela_Teste(TComponent* owner) : TForm(owner) {
    Caption = "Tela de teste";
    Q_Lista = make<TQuery>(this, "Q_Lista");
    Q_Lista->DatabaseName = "Data_Base";
    Q_Lista->SQL.Add(
        "SELECT NUMERO, CARACTER FROM VORTA.CLAUSULA_IN WHERE CHAVE = 99 ORDER BY NUMERO");
    DS_Lista = make<TDataSource>(this, "DS_Lista");
    DS_Lista->SetDataSet(Q_Lista);
    auto* label = make<TLabel>(this, "Label1", this);
    label->Caption = "Nome";
    Edit_Nome = make<TEdit>(this, "Edit_Nome", this);
    B_Grava = make<TButton>(this, "B_Grava", this);
    B_Grava->Caption = "Grava";
    B_Grava->OnClick = [this](TObject* s) { B_GravaClick(s); };
    // A screen of an area not carried yet, as the system's screens open them.
    B_Outra = make<TButton>(this, "B_Outra", this);
    B_Outra->Caption = "Outra tela";
    B_Outra->OnClick = [](TObject*) { TelaIndisponivel("TF_Outra"); };
    B_Sair = make<TButton>(this, "B_Sair", this);
    B_Sair->Caption = "Sair";
    B_Sair->OnClick = [this](TObject*) { Close(); };
    Grid = make<TDBGrid>(this, "Grid", this);
    Grid->SetDataSource(DS_Lista);
    Edit_Senha = make<TEdit>(this, "Edit_Senha", this);
    Edit_Senha->PasswordChar = '*';
    B_Executa = make<TButton>(this, "B_Executa", this);
    B_Executa->Caption = "Executa";
    B_Executa->OnClick = [this](TObject*) { ExecutaComoAdministrador(Edit_Nome->Text(), {}); };
    // As the print screens do: what goes wrong in a print is written into
    // the progress and the work goes on (or the screen closes).
    Label_Progresso = make<TLabel>(this, "Label_Progresso", this);
    B_Imprime = make<TButton>(this, "B_Imprime", this);
    B_Imprime->Caption = "Imprime";
    B_Imprime->OnClick = [this](TObject*) { Imprime(false); };
    B_ImprimeSai = make<TButton>(this, "B_ImprimeSai", this);
    B_ImprimeSai->Caption = "Imprime e sai";
    B_ImprimeSai->OnClick = [this](TObject*) { Imprime(true); };
    B_Janela = make<TButton>(this, "B_Janela", this);
    B_Janela->Caption = "Janela";
    B_Janela->OnClick = [this](TObject*) {
      if (!Janela) Janela = make<TF_Janela_Teste>(this, "F_Janela_Teste", nullptr, Edit_Nome);
      Janela->Show();
    };
  }

  void Imprime(bool sai) {
    try {
      MessageDlg("Imprimir a nota?", mtConfirmation, mbYesNo, 0);
    } catch (const std::exception& e) {
      Label_Progresso->Caption = e.what();
    }
    if (sai) Close();
  }

  void FormShow(TObject* Sender) override {
    TForm::FormShow(Sender);
    Q_Lista->Open();
  }

  void B_GravaClick(TObject*) {
    if (Trim(Edit_Nome->Text()).empty()) {
      // Two lines, parted by a bare carriage return as many messages are.
      MessageDlg("Atenção!\rInforme o nome.", mtWarning, {mbOK}, 0);
      Abort();
    }
    if (MessageDlg("Gravar " + Edit_Nome->Text() + "?", mtConfirmation, mbYesNo, 0) != mrYes)
      return;
    TQuery q;
    q.DatabaseName = "Data_Base";
    q.SQL.Add(
        "INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO, CARACTER) VALUES (99, :numero, :nome)");
    q.ParamByName("numero").SetAsInteger(Q_Lista->RecordCount() + 1);
    q.ParamByName("nome").SetAsString(Edit_Nome->Text());
    q.ExecSQL();
    Q_Lista->Close();
    Q_Lista->Open();
    Edit_Nome->Clear();
  }

  TQuery* Q_Lista{};
  TDataSource* DS_Lista{};
  TEdit* Edit_Nome{};
  TButton* B_Grava{};
  TButton* B_Outra{};
  TButton* B_Sair{};
  TDBGrid* Grid{};
  TEdit* Edit_Senha{};
  TButton* B_Executa{};
  TLabel* Label_Progresso{};
  TButton* B_Imprime{};
  TButton* B_ImprimeSai{};
  TButton* B_Janela{};
  TF_Janela_Teste* Janela{};
};

TF_Tela_Teste* F_Tela_Teste = nullptr;

}  // namespace vorta

LIB_EXPORT void ex_tela_teste(void*, bool modal) {
  vorta::RunExport([&] { vorta::ExecutaForm(vorta::F_Tela_Teste, modal); });
}

namespace {

const vorta::ExportEntry kOwnExports[] = {
    {"ex_tela_teste", reinterpret_cast<void*>(&ex_tela_teste)},
};

__attribute__((constructor)) void MainBlock() { vorta::LibraryLoaded(kOwnExports); }

}  // namespace
