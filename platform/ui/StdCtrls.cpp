#include "platform/ui/StdCtrls.h"

#include <algorithm>
#include <functional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/Forms.h"

namespace vorta {

namespace {

void requireItem(const TComponent& list, int index, int count) {
  if (index < 0 || index >= count)
    throw ScriptFailure(list.Name() + " has no item " + std::to_string(index));
}

int requireItem(const TComponent& list, const TStrings& items, const std::string& item) {
  int index = items.IndexOf(item);
  if (index < 0) throw ScriptFailure(list.Name() + " has no item " + item);
  return index;
}

}  // namespace

// ---- buttons ------------------------------------------------------------------------

void TButton::Click() {
  if (TForm* form = GetParentForm(this)) form->SetModalResult(ModalResult);
  TWinControl::Click();
}

bool TButton::LeavesScreen() const {
  return Cancel || ModalResult == mrCancel || TWinControl::LeavesScreen();
}

void TButton::DefaultKeyPress(TChar& key) {
  if (key == u' ') {
    key = 0;
    Click();
  }
}

// ---- edits ------------------------------------------------------------------------

std::string TCustomEdit::applyCase(const std::string& text) const {
  std::string out = text;
  if (CharCase == ecUpperCase) out = AnsiUpperCase(out);
  if (CharCase == ecLowerCase) out = AnsiLowerCase(out);
  if (const int limit = TextLimit(); limit > 0 && Length(out) > limit) out = Copy(out, 1, limit);
  return out;
}

void TCustomEdit::SetText(const std::string& text) {
  std::string value = applyCase(text);
  if (value == text_) return;
  text_ = value;
  Change();
}

void TCustomEdit::Change() {
  Modified = true;
  if (OnChange) OnChange(this);
}

void TCustomEdit::typeText(const std::string& text) {
  requireClickable("typing into");
  Application().Dispatch(
      [&] {
        if (!userFocus()) return;
        // An edit its own OnEnter locks takes no keys.
        if (!EnabledChain()) return;
        if (BeginUserEdit()) SetText(text);
      },
      this);
}

void TCustomEdit::typeAndLeave(const std::string& text) {
  typeText(text);
  userLeave();
}

std::string TLabel::ShownCaption() const {
  return ShowAccelChar ? TGraphicControl::ShownCaption() : Caption;
}

namespace {

// A label's caption as a name: as the label shows it, on one line,
// trimmed, and without a closing colon.
std::string CaptionAsName(const TLabel& label) {
  std::string s = label.ShownCaption();
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  s = Trim(s);
  if (!s.empty() && s.back() == ':') s = Trim(s.substr(0, s.size() - 1));
  return s;
}

const TLabel* FocusLabel(const TWinControl& parent, const TWinControl& control) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    const TControl* c = parent.Controls(i);
    if (const auto* label = dynamic_cast<const TLabel*>(c)) {
      if (label->FocusControl == &control && !CaptionAsName(*label).empty()) return label;
    } else if (const auto* win = dynamic_cast<const TWinControl*>(c)) {
      if (const TLabel* found = FocusLabel(*win, control)) return found;
    }
  }
  return nullptr;
}

}  // namespace

std::string LabelOf(const TWinControl& control) {
  const TWinControl* top = &control;
  while (top->Parent()) top = top->Parent();
  if (const TLabel* label = FocusLabel(*top, control)) return CaptionAsName(*label);
  if (const TWinControl* parent = control.Parent()) {
    int at = -1;
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (parent->Controls(i) == &control) at = i;
    for (int j = at - 1; j >= 0; --j) {
      const TControl* c = parent->Controls(j);
      if (!c->Visible()) continue;
      const auto* label = dynamic_cast<const TLabel*>(c);
      if (label && !label->FocusControl && !CaptionAsName(*label).empty())
        return CaptionAsName(*label);
      break;
    }
  }
  return "";
}

std::string LabelOrName(const TWinControl& control) {
  std::string label = LabelOf(control);
  return label.empty() ? control.Name() : label;
}

double EditNumber(const TCustomEdit& edit) {
  const std::string text = Trim(edit.Text());
  double value = 0;
  if (!TryStrToFloat(text, value))
    throw EConvertError("'" + text + "' não é um número válido para o campo " + LabelOrName(edit));
  return value;
}

int EditInteger(const TCustomEdit& edit) {
  const std::string text = Trim(edit.Text());
  int value = 0;
  if (!TryStrToInt(text, value))
    throw EConvertError("'" + text + "' não é um número inteiro válido para o campo " +
                        LabelOrName(edit));
  return value;
}

void TMaskEdit::ValidateEdit() {
  // The mask's first section, without its leading directives, is a date's
  // when it holds digit places and two slashes.
  std::string mask = EditMask.substr(0, EditMask.find(';'));
  mask.erase(0, mask.find_first_not_of("!<>"));
  if (std::count(mask.begin(), mask.end(), '/') != 2 ||
      mask.find_first_not_of("90#/") != std::string::npos) {
    if (EditMask.empty() || IsDateOrTimeMask(EditMask) || TakeThroughMask(EditMask, Text()).Fits)
      return;
    throw EConvertError("'" + Text() + "' não é um valor válido para o campo " +
                        LabelOrName(*this) + " (máscara " + EditMask.substr(0, EditMask.find(';')) +
                        ")");
  }
  const std::string text = Trim(Text());
  if (text.find_first_not_of("/ _") == std::string::npos) return;  // no date typed
  // Typed without the mask's slashes: they go where the mask has them.
  std::string date = text;
  if (text.find_first_not_of("0123456789") == std::string::npos && text.size() + 2 == mask.size())
    for (size_t i = 0; i < mask.size(); ++i)
      if (mask[i] == '/') date.insert(i, "/");
  TDateTime ignored;
  if (!TryStrToDate(date, ignored))
    throw EConvertError("'" + text + "' não é uma data válida para o campo " + LabelOrName(*this));
}

void TCustomEdit::DefaultKeyPress(TChar& key) {
  if (key == 0 || (key < 32 && key != 8) || !BeginUserEdit()) return;
  std::u16string text = Utf8ToUtf16(Text());
  if (selectedAll_) {
    text.clear();
    selectedAll_ = false;
  }
  if (key == 8) {
    if (!text.empty()) text.pop_back();
  } else if (key >= 32) {
    text.push_back(key);
  } else {
    return;
  }
  SetText(Utf16ToUtf8(text));
}

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner) {
  Lines.OnChange = [this] {
    if (!settingText_) Change();
  };
}

std::string TCustomMemo::Text() const {
  std::string text = Lines.Text();
  if (text.size() >= 2) text.resize(text.size() - 2);
  return text;
}

void TCustomMemo::SetText(const std::string& text) {
  std::string value = applyCase(text);
  if (value == Text()) return;
  settingText_ = true;
  Lines.SetText(value);
  settingText_ = false;
  Change();
}

bool TCustomMemo::WantsKey(Word key) const { return key == VK_RETURN && WantReturns; }

void TCustomMemo::DefaultKeyPress(TChar& key) {
  if (key == 13 && WantReturns) {
    if (BeginUserEdit()) Lines.Add("");  // a line break at the end starts an empty line
    return;
  }
  TCustomEdit::DefaultKeyPress(key);
}

// ---- choices ----------------------------------------------------------------------

void TCustomCheckBox::SetChecked(bool value) {
  if (value == checked_) return;
  checked_ = value;
  Click();
}

void TCustomCheckBox::userClick() {
  requireClickable("click on");
  dispatchWithFocus([this] { SetChecked(!Checked()); });
}

void TCustomCheckBox::DefaultKeyPress(TChar& key) {
  if (key == u' ') {
    key = 0;
    SetChecked(!Checked());
  }
}

void TRadioButton::SetChecked(bool value) {
  if (value == checked_) return;
  checked_ = value;
  if (!value) return;
  if (TWinControl* parent = Parent())
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* other = dynamic_cast<TRadioButton*>(parent->Controls(i)); other && other != this)
        other->checked_ = false;
  Click();
}

void TRadioButton::userClick() {
  requireClickable("click on");
  dispatchWithFocus([this] { SetChecked(true); });
}

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner) : TCustomControl(owner) {
  Items.OnChange = [this] { ItemsChanged(); };
}

void TCustomRadioGroup::ItemsChanged() {
  if (itemIndex_ >= Items.Count()) itemIndex_ = -1;
}

void TCustomRadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= Items.Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Click();
}

bool TCustomRadioGroup::ItemEnabled(int index) const {
  return std::find(disabledItems_.begin(), disabledItems_.end(), index) == disabledItems_.end();
}

void TCustomRadioGroup::SetItemEnabled(int index, bool enabled) {
  auto at = std::find(disabledItems_.begin(), disabledItems_.end(), index);
  if (enabled && at != disabledItems_.end()) disabledItems_.erase(at);
  if (!enabled && at == disabledItems_.end()) disabledItems_.push_back(index);
}

void TCustomRadioGroup::userSelect(int index) {
  requireClickable("choice in");
  requireItem(*this, index, Items.Count());
  if (!ItemEnabled(index))
    throw ScriptFailure("option " + std::to_string(index + 1) + " of " + Name() + " is disabled");
  dispatchWithFocus([this, index] { SetItemIndex(index); });
}

void TCustomRadioGroup::userSelect(const std::string& item) {
  userSelect(requireItem(*this, Items, item));
}

// ---- lists ------------------------------------------------------------------------

TCustomListChoice::TCustomListChoice(TComponent* owner) : TWinControl(owner) {
  Items.OnChange = [this] { ItemsChanged(); };
}

void TCustomListChoice::ItemsChanged() {
  if (itemIndex_ >= Items.Count()) SetItemIndex(-1);
}

void TCustomListChoice::SetItemIndex(int index) {
  if (index < -1 || index >= Items.Count()) index = -1;
  itemIndex_ = index;
}

void TCustomListChoice::Change() {
  if (OnChange) OnChange(this);
}

void TCustomListChoice::userSelect(int index) {
  requireClickable("choice in");
  requireItem(*this, index, Items.Count());
  dispatchWithFocus([this, index] {
    SetItemIndex(index);
    Change();
  });
}

void TCustomListChoice::userSelect(const std::string& item) {
  userSelect(requireItem(*this, Items, item));
}

std::string TComboBox::Text() const {
  if (itemIndex_ >= 0) return Items[itemIndex_];
  return Style == csDropDownList ? std::string() : text_;
}

void TComboBox::SetText(const std::string& text) {
  int index = Items.IndexOf(text);
  TCustomListChoice::SetItemIndex(index);
  text_ = index >= 0 || Style == csDropDownList ? std::string() : text;
}

void TComboBox::SetItemIndex(int index) {
  TCustomListChoice::SetItemIndex(index);
  text_.clear();
}

void TComboBox::typeText(const std::string& text) {
  requireClickable("typing into");
  std::string value = text;
  if (CharCase == ecUpperCase) value = AnsiUpperCase(value);
  if (CharCase == ecLowerCase) value = AnsiLowerCase(value);
  if (Style == csDropDownList) requireItem(*this, Items, value);
  dispatchWithFocus([this, value] {
    // A box its own OnEnter locks takes no keys.
    if (!EnabledChain() || Text() == value) return;
    SetText(value);
    Change();
  });
}

void TComboBox::typeAndLeave(const std::string& text) {
  typeText(text);
  userLeave();
}

void TListBox::SetSorted(bool value) {
  Items.Sorted = value;
  if (value) Items.SetItems(Items.Items());
}

TListItem* TListView::Add() {
  items_.push_back(std::make_unique<TListItem>());
  items_.back()->Index = Count() - 1;
  return items_.back().get();
}

void TListView::Delete(int index) {
  if (index < 0 || index >= Count()) throw Exception("List index out of bounds");
  items_.erase(items_.begin() + index);
  for (int i = 0; i < Count(); ++i) items_[i]->Index = i;
  if (itemIndex_ == index)
    itemIndex_ = -1;
  else if (itemIndex_ > index)
    --itemIndex_;
}

void TListView::Clear() {
  items_.clear();
  itemIndex_ = -1;
}

void TListView::SetItemIndex(int index) {
  if (index < -1 || index >= Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  if (OnSelectItem) OnSelectItem(this);
}

void TListView::userSelect(int index) {
  requireClickable("choice in");
  requireItem(*this, index, Count());
  dispatchWithFocus([this, index] { SetItemIndex(index); });
}

void TListView::userCheck(int index) {
  requireClickable("check box in");
  requireItem(*this, index, Count());
  if (!Checkboxes) throw ScriptFailure(Name() + " shows no check boxes");
  dispatchWithFocus([this, index] {
    TListItem* item = Items(index);
    item->Checked = !item->Checked;
    if (OnItemChecked) OnItemChecked(this, item);
  });
}

void TListView::userDblClickItem(int index) {
  requireClickable("double click in");
  requireItem(*this, index, Count());
  dispatchWithFocus([this, index] {
    SetItemIndex(index);
    DblClick();
  });
}

// ---- pages ------------------------------------------------------------------------

int TPageControl::PageCount() const {
  int n = 0;
  for (int i = 0; i < ControlCount(); ++i)
    if (dynamic_cast<TTabSheet*>(Controls(i))) ++n;
  return n;
}

TTabSheet* TPageControl::Pages(int index) const {
  int n = 0;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* sheet = dynamic_cast<TTabSheet*>(Controls(i)))
      if (n++ == index) return sheet;
  throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}

int TPageControl::ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->PageControl() != this) throw Exception("Invalid page");
  if (page == active_) return;
  // The focus cannot stay on a sheet that goes out of sight. A change made
  // by code goes through even when the control there keeps the focus.
  if (TForm* form = GetParentForm(this); form && focusOnActivePage())
    if (!form->SetActiveControl(nullptr) && focusOnActivePage()) form->DropFocus();
  if (active_) active_->SetVisible(false);
  active_ = page;
  if (active_) active_->SetVisible(true);
}

bool TPageControl::focusOnActivePage() const {
  TForm* form = GetParentForm(this);
  if (!active_ || !form) return false;
  for (TControl* c = form->ActiveControl(); c; c = c->Parent())
    if (c == active_) return true;
  return false;
}

void TPageControl::userSelect(TTabSheet* page) {
  requireClickable("tab of");
  Application().Dispatch(
      [this, page] {
        // The person's click on a tab stops when the control they leave
        // keeps the focus.
        if (TForm* form = GetParentForm(this); form && page != active_ && focusOnActivePage())
          if (!form->SetActiveControl(nullptr)) return;
        SetActivePage(page);
        if (OnChange) OnChange(this);
      },
      this);
}

TTabSheet::~TTabSheet() {
  if (TPageControl* pc = PageControl(); pc && pc->active_ == this) pc->active_ = nullptr;
}

void TTabSheet::SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }

TTabSheet::TabVisibility& TTabSheet::TabVisibility::operator=(bool visible) {
  if (visible_ != visible) {
    visible_ = visible;
    if (sheet_) sheet_->TabVisibilityChanged();
  }
  return *this;
}

void TTabSheet::TabVisibilityChanged() {
  TPageControl* pc = PageControl();
  if (!pc) return;
  const int count = pc->PageCount();
  auto withTab = [pc, count](int from, int step) -> TTabSheet* {
    for (int i = from; i >= 0 && i < count; i += step)
      if (TTabSheet* page = pc->Pages(i); page->TabVisible) return page;
    return nullptr;
  };
  if (!TabVisible) {
    if (pc->active_ != this) return;
    const int index = PageIndex();
    TTabSheet* next = withTab(index + 1, 1);
    pc->SetActivePage(next ? next : withTab(index - 1, -1));
    return;
  }
  // The only tab: a sheet the screen put on show without a tab gives way.
  if (pc->active_ == this || (pc->active_ && pc->active_->TabVisible)) return;
  for (int i = 0; i < count; ++i)
    if (TTabSheet* page = pc->Pages(i); page != this && page->TabVisible) return;
  pc->SetActivePage(this);
}

int TTabSheet::PageIndex() const {
  TPageControl* pc = PageControl();
  if (!pc) return -1;
  for (int i = 0; i < pc->PageCount(); ++i)
    if (pc->Pages(i) == this) return i;
  return -1;
}

void TTabSheet::ParentChanged() {
  TPageControl* pc = PageControl();
  if (!pc) return;
  if (!pc->active_)
    pc->active_ = this;
  else
    SetVisible(false);
}

// ---- dialogs ----------------------------------------------------------------------

bool TCommonDialog::Execute() { return CurrentInteraction().executeDialog(*this); }

}  // namespace vorta
