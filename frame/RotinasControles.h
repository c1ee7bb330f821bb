#pragma once
// The frame's routines on controls: switching whole groups of controls
// between editable and read-only, placing tool-bar buttons, focusing a
// control buried in tab sheets and exporting a grid to a spreadsheet file.
#include <string>

#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

class SpreadsheetWriter;
class TcxGrid;
class TcxGridDBTableView;
class TControl;
class TCustomEdit;
class TSpeedButton;
class TToolBar;
class TWinControl;

// Plain edits become read-only when disabled; other edits, buttons,
// choices, the known editors (the data combo box among them) and grids are
// enabled or disabled. Children of windowed controls first.
void HabilitaControles(TWinControl* Container, bool Habilita);
// The same, remembering what was enabled: disabling marks every enabled
// control with Tag; enabling switches on only controls marked with Tag.
void HabilitaControlesMarcados(TWinControl* Container, bool Habilita, int Tag);
// Modo 1 makes the container's fields editable, 0 read-only.
void HabilitaCamposEdicao(TWinControl* Container, int Modo);
// Acts only on the exact kinds of edit the screens use (descendants are
// left alone): editable is enabled, white, in the tab order; read-only keeps
// its enabled state and takes the menu colour. A button (a field's search)
// is enabled when editable and disabled when read-only.
void HabilitaCampoEdicao(TControl* Controle, bool Editavel);
void HabilitaCampo(TControl* Controle, bool Editavel);
// Brings forward the tab sheets holding the control and focuses it.
void FocaControle(TControl* Controle);
// A refused action: the message, the focus on Foco when it can take it,
// then the silent abort. The one way every screen refuses.
[[noreturn]] void Recusa(const std::string& Mensagem, TMsgDlgType Tipo = mtWarning,
                         TWinControl* Foco = nullptr);
// The number typed into the box, as ValorDigitado reads it (a blank box is
// Padrao); a text that is no number is refused with the conversion's
// message and the focus on the box.
double ValorDigitadoNaCaixa(TCustomEdit* Caixa, double Padrao);
// The given cursor on the screen while it lives; the one before it again
// afterwards, however the action ends. The one way a screen shows that it
// is busy.
class TCursorTemporario {
 public:
  explicit TCursorTemporario(TCursor cursor = crHourGlass);
  ~TCursorTemporario();
  TCursorTemporario(const TCursorTemporario&) = delete;
  TCursorTemporario& operator=(const TCursorTemporario&) = delete;

 private:
  TCursor saved_;
};

// F3 in a code edit opens its search: it clicks the search button, and only
// while that button is enabled, so a read-only field offers no search.
void LigaF3(TWinControl* Edit, TSpeedButton* Botao);
// F3 in a grid opens the search of the focused column: it clicks the
// column's button, and does nothing on a column without one.
void LigaF3Grade(TcxGrid* Grade, TcxGridDBTableView* View);

// Places visible controls left to right in the order of their Tag (0, 1, ...).
void OrdenaBotoesToolBar(TToolBar* ToolBar);

// Asks for a file (.xlsx or .xls) and writes every row of the grid's view
// into it, groups expanded.
void ExportaGridExcel(TcxGrid* Grid);
// The view's visible columns as a header row and its rows below: a group row
// holds its value in the first column, a data row the cells' values.
void PreenchePlanilhaGrid(TcxGridDBTableView* View, SpreadsheetWriter& Planilha);

}  // namespace vorta
