#pragma once
// Popup menus and their items. Items are components of the form (owned by
// it, found by name) placed into a menu with Add; a menu attached to a
// control or a form answers its items' shortcuts (see TForm::pressKey).
#include <string>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/ui/Keys.h"

namespace vorta {

inline constexpr TClassInfo kTMenuItem{"TMenuItem", &kTComponent};
inline constexpr TClassInfo kTMenu{"TMenu", &kTComponent};
inline constexpr TClassInfo kTPopupMenu{"TPopupMenu", &kTMenu};

class TMenuItem : public TComponent {
  VORTA_CLASS(kTMenuItem)
 public:
  explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
  ~TMenuItem() override;

  std::string Caption;
  TShortCut ShortCut = scNone;
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;
  std::string Hint;
  TNotifyEvent OnClick;

  // Runs OnClick when enabled; errors propagate.
  void Click();
  // A pick by the person: inside Application.Dispatch.
  void userClick();

  void Add(TMenuItem* item);
  void Remove(TMenuItem* item);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(index); }
  TMenuItem* ParentItem() const { return parent_; }
  // The enabled item with this shortcut in this subtree, or nullptr.
  TMenuItem* FindShortCut(TShortCut shortCut);

 private:
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

// An item owned by `owner` under `name`, with its caption, shortcut (scNone
// for none) and click handler; the caller places it into a menu.
TMenuItem* MakeMenuItem(TComponent* owner, const std::string& name, const std::string& caption,
                        TShortCut shortCut, TNotifyEvent onClick);

class TPopupMenu : public TComponent {
  VORTA_CLASS(kTPopupMenu)
 public:
  explicit TPopupMenu(TComponent* owner);
  ~TPopupMenu() override;

  // The invisible root item; the menu's entries are its children.
  TMenuItem& Items() { return *root_; }
  void Add(TMenuItem* item) { root_->Add(item); }
  // Clicks the enabled item with this shortcut and says whether there was one.
  bool IsShortCut(TShortCut shortCut);

  TNotifyEvent OnPopup;

 private:
  TMenuItem* root_;
};

}  // namespace vorta
