/*
 * Handles Enter by the kind of control that has the focus, letting the other keys through
 * untouched.
 */
#include "frame/TelaComSair.h"

#include "platform/ui/DBGrids.h"

namespace vorta {

void EnterComoTab(TForm& form, TChar& Key, bool memoKeepsEnter) {
  if (Key != 13) return;
  TWinControl* focused = form.ActiveControl();
  if (auto* grid = dynamic_cast<TDBGrid*>(focused)) {
    // The remainder wraps the selection: with 4 columns, index 3 goes to 0. The count test avoids
    // dividing by zero.
    if (grid->ColumnCount() > 0)
      grid->SetSelectedIndex((grid->SelectedIndex() + 1) % grid->ColumnCount());
    return;
  }
  if (memoKeepsEnter && focused && focused->InheritsFrom("TCustomMemo")) return;
  Key = 0;
  form.SelectNext(focused, true, true);
}

}  // namespace vorta
