/*
 * Keeps menu items in a tree linked by plain pointers and finds the item that answers a shortcut.
 * IsShortCut searches from the menu's root and calls Click directly, while userClick first
 * validates the focused edit inside Application().Dispatch. Add and Remove keep both ends of a
 * link in step, so an item sits under one parent at a time.
 */
#include "platform/ui/Menus.h"

#include <algorithm>
#include <utility>

#include "platform/ui/Forms.h"

namespace vorta {

TMenuItem::~TMenuItem() {
  if (parent_) parent_->Remove(this);
  // Children are only unlinked, not deleted; clearing parent_ keeps their own destructors from
  // calling into this item.
  for (TMenuItem* child : items_) child->parent_ = nullptr;
}

void TMenuItem::Click() {
  if (Enabled && OnClick) OnClick(this);
}

void TMenuItem::userClick() {
  if (!Enabled || !Visible) throw ScriptFailure("menu item " + Name() + " is not available");
  Application().Dispatch([this] {
    ValidateFocusedEdit(Screen().ActiveForm(), IsLeavingCaption(Caption));
    Click();
  });
}

void TMenuItem::Add(TMenuItem* item) {
  if (item->parent_) item->parent_->Remove(item);
  item->parent_ = this;
  items_.push_back(item);
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  items_.erase(it);
  item->parent_ = nullptr;
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) {
  for (TMenuItem* item : items_) {
    // A disabled item hides its whole subtree from the search.
    if (!item->Enabled) continue;
    if (item->ShortCut == shortCut) return item;
    if (TMenuItem* found = item->FindShortCut(shortCut)) return found;
  }
  return nullptr;
}

TMenuItem* MakeMenuItem(TComponent* owner, const std::string& name, const std::string& caption,
                        TShortCut shortCut, TNotifyEvent onClick) {
  auto* item = make<TMenuItem>(owner, name);
  item->Caption = caption;
  item->ShortCut = shortCut;
  item->OnClick = std::move(onClick);
  return item;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner) { root_ = new TMenuItem(this); }

TPopupMenu::~TPopupMenu() = default;

bool TPopupMenu::IsShortCut(TShortCut shortCut) {
  // Items without a shortcut hold scNone, so searching for it would click the first enabled one.
  if (shortCut == scNone) return false;
  TMenuItem* item = root_->FindShortCut(shortCut);
  if (!item) return false;
  item->Click();
  return true;
}

}  // namespace vorta
