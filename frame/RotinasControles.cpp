/*
 * Switches, focuses and exports the controls of a screen. The container routines walk the tree of
 * children and sort each control by class name into families, which decide whether it is made
 * read-only, disabled or left alone. HabilitaCampoEdicao is the single place that also sets colour
 * and tab stop, and the walk by Modo hands fields to it. FocaControle and Recusa bring the user
 * back to a field, and the F3 routines tie a key to a search button.
 */
#include "frame/RotinasControles.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "frame/RotinasTextoNumero.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/Files.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// The cursor found here is put back by the destructor, also when an exception leaves the scope.
// Nested instances undo themselves in reverse order.
TCursorTemporario::TCursorTemporario(TCursor cursor) : saved_(Screen().Cursor) {
  Screen().Cursor = cursor;
}

TCursorTemporario::~TCursorTemporario() { Screen().Cursor = saved_; }

namespace {

bool UmDe(const TControl* c, std::initializer_list<std::string_view> classes) {
  for (auto nome : classes)
    if (c->InheritsFrom(nome)) return true;
  return false;
}

bool ExatamenteUmDe(const TControl* c, std::initializer_list<std::string_view> classes) {
  // The C++ class, so that a screen's own descendant of an edit is not taken.
  const std::string proprio = c->ClassName();
  return std::find(classes.begin(), classes.end(), proprio) != classes.end();
}

bool EditSimples(const TControl* c) { return UmDe(c, {"TEdit", "TDBEdit"}); }
bool OutroEdit(const TControl* c) { return c->InheritsFrom("TCustomEdit"); }
bool BotaoOuEscolha(const TControl* c) {
  return UmDe(c, {"TButton", "TSpeedButton", "TCustomRadioGroup", "TCheckBox", "TDBCheckBox",
                  "TcxRadioGroup", "TcxDBRadioGroup", "TcxDBCheckBox"});
}
bool EditorHabilitavel(const TControl* c) {
  return UmDe(c, {"TcxDateEdit", "TcxDBDateEdit", "TDBLookupComboBox", "TcxDBCurrencyEdit",
                  "TcxDBCheckBox", "TDBComboBox"});
}
bool Botao(const TControl* c) { return UmDe(c, {"TButton", "TSpeedButton", "TcxButton"}); }
bool GradeControles(const TControl* c) { return c->InheritsFrom("TcxGrid"); }

// Controls outside these families, such as labels and panels, are passed over by Alterna.
bool Conhecido(const TControl* c) {
  return EditSimples(c) || OutroEdit(c) || BotaoOuEscolha(c) || EditorHabilitavel(c) ||
         GradeControles(c);
}

// Every kind of control keeps its own ReadOnly.
bool* ReadOnlyDe(TControl* c) {
  // Answers the address of the control's own flag so that one caller can set it whatever the
  // class; nullptr means the control has none here, and SetReadOnly then does nothing.
  if (auto* e = dynamic_cast<TCustomEdit*>(c)) return &e->ReadOnly;
  if (auto* e = dynamic_cast<TDBCheckBox*>(c)) return &e->ReadOnly;
  if (auto* e = dynamic_cast<TDBRadioGroup*>(c)) return &e->ReadOnly;
  if (auto* e = dynamic_cast<TDBComboBox*>(c)) return &e->ReadOnly;
  if (auto* e = dynamic_cast<TDBLookupComboBox*>(c)) return &e->ReadOnly;
  return nullptr;
}

void SetReadOnly(TControl* c, bool valor) {
  if (bool* r = ReadOnlyDe(c)) *r = valor;
}

void Alterna(TControl* c, bool habilita) {
  // Plain edits are tested first because they also count as known: they turn read-only and stay
  // enabled, while the other known controls, memos included, are disabled.
  if (EditSimples(c)) {
    SetReadOnly(c, !habilita);
  } else if (Conhecido(c)) {
    c->SetEnabled(habilita);
  }
}

void Filhos(TWinControl* container, std::vector<TControl*>& lista) {
  lista.clear();
  for (int i = 0; i < container->ControlCount(); ++i) lista.push_back(container->Controls(i));
}

}  // namespace

void HabilitaControles(TWinControl* Container, bool Habilita) {
  if (!Container) return;
  std::vector<TControl*> filhos;
  Filhos(Container, filhos);
  for (TControl* c : filhos) {
    // Children are handled before the container itself, at any depth.
    if (auto* w = dynamic_cast<TWinControl*>(c); w && w->ControlCount() > 0)
      HabilitaControles(w, Habilita);
    Alterna(c, Habilita);
  }
}

void HabilitaControlesMarcados(TWinControl* Container, bool Habilita, int Tag) {
  if (!Container) return;
  std::vector<TControl*> filhos;
  Filhos(Container, filhos);
  for (TControl* c : filhos) {
    if (auto* w = dynamic_cast<TWinControl*>(c); w && w->ControlCount() > 0)
      HabilitaControlesMarcados(w, Habilita, Tag);
    if (!Habilita) {
      // Only controls enabled at this moment get the mark, so the later call with Habilita true
      // leaves alone those that were already disabled. The mark replaces the control's previous
      // Tag and is not removed afterwards, so the number must not be one the screen uses for
      // something else.
      if (c->Enabled()) c->Tag = Tag;
      Alterna(c, false);
    } else if (c->Tag == Tag) {
      Alterna(c, true);
    }
  }
}

void HabilitaCampoEdicao(TControl* Controle, bool Editavel) {
  // A field's search button goes with its field: the screens switch the
  // pair in one list.
  if (Controle && Botao(Controle)) {
    Controle->SetEnabled(Editavel);
    return;
  }
  if (!Controle || !ExatamenteUmDe(Controle, {"TEdit", "TDBEdit", "TMemo", "TDBMemo", "TcxDateEdit",
                                              "TcxDBDateEdit", "TDBLookupComboBox", "TDBDateEdit",
                                              "TcxDBCalcEdit", "TDBComboBox", "TcxDBMemo"}))
    return;
  const std::string classe = Controle->ClassName();
  auto* w = dynamic_cast<TWinControl*>(Controle);
  if (Editavel) {
    // A TcxDBMemo keeps its enabled state and tab stop in both directions; only its read-only flag
    // and colour change.
    if (classe != "TcxDBMemo") Controle->SetEnabled(true);
    SetReadOnly(Controle, false);
    if (w && classe != "TcxDBMemo") w->TabStop = true;
    Controle->Color = clWhite;
  } else {
    SetReadOnly(Controle, true);
    if (w) {
      // Memos stay in the tab order when locked, so the keyboard still reaches their text; the
      // other fields are skipped.
      if (classe == "TMemo" || classe == "TDBMemo")
        w->TabStop = true;
      else if (classe != "TcxDBMemo")
        w->TabStop = false;
    }
    Controle->Color = clMenu;
  }
}

void HabilitaCampo(TControl* Controle, bool Editavel) { HabilitaCampoEdicao(Controle, Editavel); }

void HabilitaCamposEdicao(TWinControl* Container, int Modo) {
  if (!Container) return;
  std::vector<TControl*> filhos;
  Filhos(Container, filhos);
  for (TControl* c : filhos) {
    // A control with two or more children is entered and not switched itself. One with a single
    // child is treated as a control in its own right.
    if (auto* w = dynamic_cast<TWinControl*>(c); w && w->ControlCount() > 1) {
      HabilitaCamposEdicao(w, Modo);
      continue;
    }
    if (EditSimples(c) || OutroEdit(c)) {
      // HabilitaCampoEdicao takes exact classes only, so a descendant of an edit gets here but
      // comes out unchanged.
      HabilitaCampoEdicao(c, Modo == 1);
    } else if (BotaoOuEscolha(c)) {
      if (c->InheritsFrom("TcxDBRadioGroup"))
        SetReadOnly(c, Modo == 0);
      else
        c->SetEnabled(Modo == 1);
    } else if (UmDe(c, {"TcxDateEdit", "TcxDBDateEdit", "TDBLookupComboBox", "TcxDBCalcEdit",
                        "TDBComboBox"})) {
      HabilitaCampoEdicao(c, Modo == 1);
    }
  }
}

void Recusa(const std::string& Mensagem, TMsgDlgType Tipo, TWinControl* Foco) {
  MessageDlg(Mensagem, Tipo, {mbOK}, 0);
  // Focus moves after the message is closed, and only if the control can take it. Abort then
  // raises, so nothing after a call to Recusa runs.
  if (Foco && Foco->CanFocus()) Foco->SetFocus();
  Abort();
}

double ValorDigitadoNaCaixa(TCustomEdit* Caixa, double Padrao) {
  try {
    return ValorDigitado(Caixa->Text(), Padrao);
  } catch (const EConvertError&) {
    // The box gets the focus before the same error goes on to the caller, which therefore never
    // receives a number for text that did not convert.
    FocaControle(Caixa);
    throw;
  }
}

void FocaControle(TControl* Controle) {
  if (!Controle) return;
  // A field that already holds the focus keeps it: focusing its panels on
  // the way would take it away and run its exit, and a code its exit
  // refused would be refused again instead of searched for.
  if (auto* w = dynamic_cast<TWinControl*>(Controle); w && w->Focused()) return;
  std::vector<TControl*> cadeia;
  // Collects the control and its parents up to the form, which is left out. An edit on a panel of
  // a tab gives edit, panel, sheet, page control.
  for (TControl* c = Controle; c && !dynamic_cast<TForm*>(c); c = c->Parent()) cadeia.push_back(c);
  // Walked from the outside in, because a control on a hidden page cannot take the focus until its
  // page is active. The control itself comes last and so ends up with the focus.
  for (auto it = cadeia.rbegin(); it != cadeia.rend(); ++it) {
    if (auto* aba = dynamic_cast<TTabSheet*>(*it)) {
      if (auto* paginas = aba->PageControl()) paginas->SetActivePage(aba);
    }
    if (auto* w = dynamic_cast<TWinControl*>(*it); w && w->CanFocus()) w->SetFocus();
  }
}

void OrdenaBotoesToolBar(TToolBar* ToolBar) {
  if (!ToolBar) return;
  int esquerda = 0;
  const int total = ToolBar->ControlCount();
  // Tag is the wanted position: buttons 30 and 20 wide with tags 1 and 0 end up at 20 and 0.
  // Hidden buttons take no room. Only the first control with a given tag is placed, and tags
  // outside 0 to total - 1 are never looked for.
  for (int i = 0; i < total; ++i) {
    for (int j = 0; j < total; ++j) {
      TControl* c = ToolBar->Controls(j);
      if (c->Tag != i) continue;
      if (c->Visible()) {
        c->Left = esquerda;
        esquerda += c->Width;
      }
      break;
    }
  }
}

void PreenchePlanilhaGrid(TcxGridDBTableView* View, SpreadsheetWriter& Planilha) {
  std::vector<TcxGridDBColumn*> colunas;
  for (int i = 0; i < View->ColumnCount(); ++i)
    if (View->Columns(i)->Visible) colunas.push_back(View->Columns(i));
  std::vector<std::string> titulos;
  for (auto* coluna : colunas) titulos.push_back(coluna->Caption);
  Planilha.WriteHeader(titulos);
  for (int r = 0; r < View->RowCount(); ++r) {
    const TcxGridRow& linha = View->Rows(r);
    // A group row carries just its group value, in the first column. Sheet rows are one ahead of
    // grid rows because the titles take row 0.
    if (!linha.IsData) {
      Planilha.Write(r + 1, 0, linha.GroupValue);
      continue;
    }
    for (size_t c = 0; c < colunas.size(); ++c)
      Planilha.Write(r + 1, static_cast<int>(c), View->CellValue(r, colunas[c]));
  }
}

void ExportaGridExcel(TcxGrid* Grid) {
  auto dialogo = Create<TSaveDialog>();
  dialogo->Title = "Exportar dados do grid";
  dialogo->Filter = "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS";
  if (!dialogo->Execute()) return;
  const std::string arquivo = dialogo->FileName;
  if (FileExists(arquivo) &&
      MessageDlg("Arquivo já existe. Deseja substituí-lo?", mtConfirmation, mbYesNo) != mrYes)
    return;
  // The extension of the chosen name decides the format, not the filter picked in the dialog; any
  // other extension raises before anything is saved.
  const std::string extensao = UpperCase(ExtractFileExt(arquivo));
  std::unique_ptr<SpreadsheetWriter> planilha;
  if (extensao == ".XLS")
    planilha = CreateSpreadsheetWriter(SpreadsheetFormat::Xls);
  else if (extensao == ".XLSX")
    planilha = CreateSpreadsheetWriter(SpreadsheetFormat::Xlsx);
  else
    throw Exception("Extensão de arquivo não suportada!");
  // Without an active view the file is still saved, with nothing written to it.
  if (Grid && Grid->ActiveView()) PreenchePlanilhaGrid(Grid->ActiveView(), *planilha);
  planilha->Save(arquivo);
  MessageDlg("Exportação do grid concluída.", mtInformation, {mbOK});
}

void LigaF3(TWinControl* Edit, TSpeedButton* Botao) {
  // This takes the place of any earlier key handler of the edit. The button is held by pointer, so
  // it must live as long as the edit can receive keys.
  Edit->OnKeyDown = [Botao](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && Botao->Enabled()) {
      // Clearing the key marks it as handled; with the button disabled, F3 passes on untouched.
      Key = 0;
      Botao->Click();
    }
  };
}

void LigaF3Grade(TcxGrid* GradeControles, TcxGridDBTableView* View) {
  GradeControles->OnKeyDown = [View](TObject*, Word& Key, TShiftState) {
    TcxGridDBColumn* coluna = View->FocusedColumn();
    // The column is looked up at each key press, so F3 follows the focused cell. Without a button
    // handler on that column the key is left as it is.
    if (Key != VK_F3 || !coluna || !coluna->Properties.OnButtonClick) return;
    Key = 0;
    coluna->Properties.OnButtonClick(coluna, 0);
  };
}

}  // namespace vorta
