#pragma once
// The standard controls under the class library's names, and the open, save
// and print dialogs. Test-harness calls are spelled in lower camel case
// (userClick, typeText, typeAndLeave, userSelect); everything else is the
// system's vocabulary.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// ---- containers and decoration ---------------------------------------------

inline constexpr TClassInfo kTCustomPanel{"TCustomPanel", &kTCustomControl};
inline constexpr TClassInfo kTPanel{"TPanel", &kTCustomPanel};
inline constexpr TClassInfo kTBevel{"TBevel", &kTGraphicControl};
inline constexpr TClassInfo kTCustomLabel{"TCustomLabel", &kTGraphicControl};
inline constexpr TClassInfo kTLabel{"TLabel", &kTCustomLabel};
inline constexpr TClassInfo kTImage{"TImage", &kTGraphicControl};
inline constexpr TClassInfo kTToolWindow{"TToolWindow", &kTWinControl};
inline constexpr TClassInfo kTToolBar{"TToolBar", &kTToolWindow};
inline constexpr TClassInfo kTCustomGroupBox{"TCustomGroupBox", &kTCustomControl};
inline constexpr TClassInfo kTGroupBox{"TGroupBox", &kTCustomGroupBox};

class TPanel : public TCustomControl {
  VORTA_CLASS(kTPanel)
 public:
  explicit TPanel(TComponent* owner) : TCustomControl(owner) { TabStop = false; }
  TAlignment Alignment = taCenter;
};

class TBevel : public TGraphicControl {
  VORTA_CLASS(kTBevel)
 public:
  using TGraphicControl::TGraphicControl;
};

class TLabel : public TGraphicControl {
  VORTA_CLASS(kTLabel)
 public:
  using TGraphicControl::TGraphicControl;
  TAlignment Alignment = taLeftJustify;
  bool Transparent = false;
  bool WordWrap = false;
  // Off, the caption is shown as it stands, "&" included, and marks no
  // accelerator: for a label that shows data.
  bool ShowAccelChar = true;
  std::string ShownCaption() const override;
  // The control the label names (its accelerator focuses it); not owned.
  TWinControl* FocusControl = nullptr;
};

class TImage : public TGraphicControl {
  VORTA_CLASS(kTImage)
 public:
  using TGraphicControl::TGraphicControl;
  bool Stretch = false;
  bool Transparent = false;
};

class TToolBar : public TWinControl {
  VORTA_CLASS(kTToolBar)
 public:
  explicit TToolBar(TComponent* owner) : TWinControl(owner) { TabStop = false; }
  int ButtonWidth = 23, ButtonHeight = 22;
};

class TGroupBox : public TCustomControl {
  VORTA_CLASS(kTGroupBox)
 public:
  explicit TGroupBox(TComponent* owner) : TCustomControl(owner) { TabStop = false; }
};

// ---- buttons --------------------------------------------------------------------

inline constexpr TClassInfo kTSpeedButton{"TSpeedButton", &kTGraphicControl};
inline constexpr TClassInfo kTButtonControl{"TButtonControl", &kTWinControl};
inline constexpr TClassInfo kTButton{"TButton", &kTButtonControl};
inline constexpr TClassInfo kTBitBtn{"TBitBtn", &kTButton};

// A tool-bar button: never takes the focus, so a data edit keeps its text
// when one is clicked.
class TSpeedButton : public TGraphicControl {
  VORTA_CLASS(kTSpeedButton)
 public:
  using TGraphicControl::TGraphicControl;
  bool Flat = false;
  bool Down = false;
  int GroupIndex = 0;
};

class TButton : public TWinControl {
  VORTA_CLASS(kTButton)
 public:
  using TWinControl::TWinControl;
  TModalResult ModalResult = mrNone;
  bool Default = false;  // Enter anywhere on the form clicks it
  bool Cancel = false;   // Esc anywhere on the form clicks it
  // Sets the form's ModalResult to the button's, then OnClick.
  void Click() override;
  void DefaultKeyPress(TChar& key) override;
  bool LeavesScreen() const override;
};

class TBitBtn : public TButton {
  VORTA_CLASS(kTBitBtn)
 public:
  using TButton::TButton;
};

inline constexpr TClassInfo kTcxButton{"TcxButton", &kTCustomControl};

// The grid pack's push button: clicks like a button, but the routines that
// switch a whole panel on or off do not know it, so it keeps its own state.
class TcxButton : public TCustomControl {
  VORTA_CLASS(kTcxButton)
 public:
  using TCustomControl::TCustomControl;
};

// ---- edits ------------------------------------------------------------------------

inline constexpr TClassInfo kTCustomEdit{"TCustomEdit", &kTWinControl};
inline constexpr TClassInfo kTEdit{"TEdit", &kTCustomEdit};
inline constexpr TClassInfo kTCustomMaskEdit{"TCustomMaskEdit", &kTCustomEdit};
inline constexpr TClassInfo kTMaskEdit{"TMaskEdit", &kTCustomMaskEdit};
inline constexpr TClassInfo kTCustomMemo{"TCustomMemo", &kTCustomEdit};
inline constexpr TClassInfo kTMemo{"TMemo", &kTCustomMemo};

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
// Scoped: ssNone is already the empty shift state (Keys.h).
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// An edit holds its own text; typing changes only that text (and runs
// OnChange). Data-aware edits add the trip to the field (DBCtrls.h).
class TCustomEdit : public TWinControl {
  VORTA_CLASS(kTCustomEdit)
 public:
  explicit TCustomEdit(TComponent* owner) : TWinControl(owner) { Color = clWindow; }

  virtual std::string Text() const { return text_; }
  // Applies CharCase and MaxLength; runs Change() when the text differs.
  virtual void SetText(const std::string& text);
  bool ReadOnly = false;
  TEditCharCase CharCase = ecNormal;
  char PasswordChar = 0;
  int MaxLength = 0;
  bool Modified = false;
  TNotifyEvent OnChange;

  void SelectAll() { selectedAll_ = true; }
  void Clear() { SetText(""); }
  void DiscardEdit() override { Clear(); }

  // Test harness: the person focuses the edit and types over its text
  // (buffer only; a read-only edit ignores it).
  void typeText(const std::string& text);
  // Types, then the focus leaves the edit (a data edit's field gets the
  // text, then OnExit runs).
  void typeAndLeave(const std::string& text);

  void DefaultKeyPress(TChar& key) override;
  // The longest text the edit takes: MaxLength (0: any), or for a data edit
  // without one its text field's size.
  virtual int TextLimit() const { return MaxLength; }
  // Whether the person may change the text now (data edits put their
  // dataset into edit here).
  virtual bool BeginUserEdit() { return !ReadOnly; }
  bool AcceptsInput() const override { return !ReadOnly && TWinControl::AcceptsInput(); }
  std::optional<std::string> EditValue() const override { return Text(); }

 protected:
  virtual void Change();
  std::string applyCase(const std::string& text) const;
  std::string text_;
  bool selectedAll_ = false;
};

// The name the person reads a control by: the label whose FocusControl it
// is, else the visible label right before it on its parent (when that label
// names no other control), without its accelerator and closing colon;
// empty when it has no label.
std::string LabelOf(const TWinControl& control);
// Its label, else its own name: how a message names the control.
std::string LabelOrName(const TWinControl& control);

class TCustomEdit;
// The number typed into an edit that holds one (blanks around it ignored):
// a text that is no number, an empty one included, is refused naming the
// edit by its label.
double EditNumber(const TCustomEdit& edit);
int EditInteger(const TCustomEdit& edit);

class TEdit : public TCustomEdit {
  VORTA_CLASS(kTEdit)
 public:
  using TCustomEdit::TCustomEdit;
};

class TMaskEdit : public TCustomEdit {
  VORTA_CLASS(kTMaskEdit)
 public:
  using TCustomEdit::TCustomEdit;
  // Taken as the edit is left: a date mask ("!99/99/0000;0;") makes the
  // edit refuse a text that is no date, as the date edits do; another
  // refuses what it cannot hold (platform/ui/EditMask.h).
  std::string EditMask;
  void ValidateEdit() override;
};

// A memo's text lives in Lines; Enter types a line break when WantReturns.
class TCustomMemo : public TCustomEdit {
  VORTA_CLASS(kTCustomMemo)
 public:
  explicit TCustomMemo(TComponent* owner);
  TStrings Lines;
  bool WantReturns = true;
  bool WordWrap = true;
  // The bars the memo shows beside its text.
  TScrollStyle ScrollBars = TScrollStyle::ssNone;
  // Lines joined by CR LF, without a line break after the last one.
  std::string Text() const override;
  void SetText(const std::string& text) override;
  bool WantsKey(Word key) const override;
  void DefaultKeyPress(TChar& key) override;

 private:
  bool settingText_ = false;
};

class TMemo : public TCustomMemo {
  VORTA_CLASS(kTMemo)
 public:
  using TCustomMemo::TCustomMemo;
};

// ---- choices ----------------------------------------------------------------------

inline constexpr TClassInfo kTCustomCheckBox{"TCustomCheckBox", &kTButtonControl};
inline constexpr TClassInfo kTCheckBox{"TCheckBox", &kTCustomCheckBox};
inline constexpr TClassInfo kTRadioButton{"TRadioButton", &kTButtonControl};
inline constexpr TClassInfo kTCustomRadioGroup{"TCustomRadioGroup", &kTCustomGroupBox};
inline constexpr TClassInfo kTRadioGroup{"TRadioGroup", &kTCustomRadioGroup};

class TCustomCheckBox : public TWinControl {
  VORTA_CLASS(kTCustomCheckBox)
 public:
  using TWinControl::TWinControl;
  virtual bool Checked() const { return checked_; }
  // Runs OnClick when the state changes, in code too.
  virtual void SetChecked(bool value);
  std::optional<std::string> EditValue() const override { return Checked() ? "1" : "0"; }
  // Focus, then toggle.
  void userClick() override;
  void DefaultKeyPress(TChar& key) override;

 protected:
  bool checked_ = false;
};

class TCheckBox : public TCustomCheckBox {
  VORTA_CLASS(kTCheckBox)
 public:
  using TCustomCheckBox::TCustomCheckBox;
};

// Checking one radio button unchecks the others of the same parent.
class TRadioButton : public TWinControl {
  VORTA_CLASS(kTRadioButton)
 public:
  using TWinControl::TWinControl;
  bool Checked() const { return checked_; }
  void SetChecked(bool value);
  std::optional<std::string> EditValue() const override { return Checked() ? "1" : "0"; }
  void userClick() override;

 private:
  bool checked_ = false;
};

class TCustomRadioGroup : public TCustomControl {
  VORTA_CLASS(kTCustomRadioGroup)
 public:
  explicit TCustomRadioGroup(TComponent* owner);
  TStrings Items;
  int Columns = 1;
  int ItemIndex() const { return itemIndex_; }
  // Runs OnClick when the choice changes.
  virtual void SetItemIndex(int index);
  std::optional<std::string> EditValue() const override { return std::to_string(ItemIndex()); }
  // One option can be switched off on its own: the person cannot choose it
  // (code still can). Every option starts enabled.
  bool ItemEnabled(int index) const;
  void SetItemEnabled(int index, bool enabled);
  void userSelect(int index);
  void userSelect(const std::string& item);

 protected:
  // The items changed: a choice past the last item is no choice.
  virtual void ItemsChanged();
  int itemIndex_ = -1;

 private:
  std::vector<int> disabledItems_;
};

class TRadioGroup : public TCustomRadioGroup {
  VORTA_CLASS(kTRadioGroup)
 public:
  using TCustomRadioGroup::TCustomRadioGroup;
};

// ---- lists ------------------------------------------------------------------------

inline constexpr TClassInfo kTCustomListControl{"TCustomListControl", &kTWinControl};
inline constexpr TClassInfo kTCustomCombo{"TCustomCombo", &kTCustomListControl};
inline constexpr TClassInfo kTCustomComboBox{"TCustomComboBox", &kTCustomCombo};
inline constexpr TClassInfo kTComboBox{"TComboBox", &kTCustomComboBox};
inline constexpr TClassInfo kTCustomListBox{"TCustomListBox", &kTCustomListControl};
inline constexpr TClassInfo kTListBox{"TListBox", &kTCustomListBox};
inline constexpr TClassInfo kTCustomListView{"TCustomListView", &kTCustomListControl};
inline constexpr TClassInfo kTListView{"TListView", &kTCustomListView};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

// Items plus a chosen index; choosing in code runs no event, a choice of the
// person (userSelect) runs OnChange.
class TCustomListChoice : public TWinControl {
 public:
  explicit TCustomListChoice(TComponent* owner);
  TStrings Items;
  int ItemIndex() const { return itemIndex_; }
  virtual void SetItemIndex(int index);
  std::optional<std::string> EditValue() const override { return std::to_string(ItemIndex()); }
  TNotifyEvent OnChange;
  void userSelect(int index);
  void userSelect(const std::string& item);

 protected:
  virtual void Change();
  // The items changed: a choice past the last item is no choice.
  virtual void ItemsChanged();
  int itemIndex_ = -1;
};

class TComboBox : public TCustomListChoice {
  VORTA_CLASS(kTComboBox)
 public:
  explicit TComboBox(TComponent* owner) : TCustomListChoice(owner) { Color = clWindow; }
  TComboBoxStyle Style = csDropDown;
  TEditCharCase CharCase = ecNormal;
  // The chosen item's text, or what was typed (csDropDown).
  std::string Text() const;
  std::optional<std::string> EditValue() const override { return Text(); }
  // Selects the item with that text; csDropDown keeps other texts as typed.
  void SetText(const std::string& text);
  void SetItemIndex(int index) override;

  // Test harness: the person focuses the box and types over its text (a
  // drop-down list takes only the text of one of its items), which runs
  // OnChange when the text differs; then the focus leaves the box.
  void typeText(const std::string& text);
  void typeAndLeave(const std::string& text);

 private:
  std::string text_;
};

class TListBox : public TCustomListChoice {
  VORTA_CLASS(kTListBox)
 public:
  explicit TListBox(TComponent* owner) : TCustomListChoice(owner) { Color = clWindow; }
  bool Sorted() const { return Items.Sorted; }
  void SetSorted(bool value);
};

class TListItem {
 public:
  std::string Caption;
  TStrings SubItems;
  void* Data = nullptr;
  int Index = 0;
  bool Checked = false;  // its check box, when the list view shows them
};

struct TListColumn {
  std::string Caption;
  int Width = 50;
};

class TListView : public TWinControl {
  VORTA_CLASS(kTListView)
 public:
  using TWinControl::TWinControl;
  std::vector<TListColumn> Columns;
  int Count() const { return static_cast<int>(items_.size()); }
  TListItem* Items(int index) const { return items_.at(index).get(); }
  TListItem* Add();
  void Delete(int index);
  void Clear();
  TListItem* Selected() const { return itemIndex_ >= 0 ? items_[itemIndex_].get() : nullptr; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  TNotifyEvent OnSelectItem;
  // A check box before each item (Checkboxes); the person ticking one runs
  // OnItemChecked with the item.
  bool Checkboxes = false;
  std::function<void(TObject* Sender, TListItem* Item)> OnItemChecked;
  void userSelect(int index);
  // The person flips the check box of item `index`.
  void userCheck(int index);
  // The person double-clicks item `index`: it is chosen, then OnDblClick.
  void userDblClickItem(int index);

 private:
  std::vector<std::unique_ptr<TListItem>> items_;
  int itemIndex_ = -1;
};

// ---- progress -----------------------------------------------------------------------

inline constexpr TClassInfo kTProgressBar{"TProgressBar", &kTWinControl};

// How far a long run has come: Position from Min to Max.
class TProgressBar : public TWinControl {
  VORTA_CLASS(kTProgressBar)
 public:
  explicit TProgressBar(TComponent* owner) : TWinControl(owner) { TabStop = false; }
  int Min = 0;
  int Max = 100;
  int Position = 0;
};

// ---- pages --------------------------------------------------------------------------

inline constexpr TClassInfo kTCustomTabControl{"TCustomTabControl", &kTWinControl};
inline constexpr TClassInfo kTPageControl{"TPageControl", &kTCustomTabControl};
inline constexpr TClassInfo kTTabSheet{"TTabSheet", &kTWinControl};

class TTabSheet;

// The sheets are the page control's TTabSheet children; only the active one
// is visible, so controls on other sheets cannot take the focus.
class TPageControl : public TWinControl {
  VORTA_CLASS(kTPageControl)
 public:
  using TWinControl::TWinControl;
  int PageCount() const;
  TTabSheet* Pages(int index) const;
  TTabSheet* ActivePage() const { return active_; }
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index) { SetActivePage(Pages(index)); }
  TNotifyEvent OnChange;
  // The person picks a tab: OnChange runs. The pick stops when the control
  // being left on the active sheet keeps the focus.
  void userSelect(TTabSheet* page);

 private:
  friend class TTabSheet;
  bool focusOnActivePage() const;
  TTabSheet* active_ = nullptr;
};

class TTabSheet : public TWinControl {
  VORTA_CLASS(kTTabSheet)
 public:
  // Reads and is assigned as a bool. The page control follows its tabs:
  // the sheet on show whose tab goes hands the control to the next sheet
  // with a tab (the one before when it was the last), or to none when no
  // tab is left, and the first tab to come to a control without tabs shows
  // its sheet. A screen may still put a sheet without a tab on show.
  class TabVisibility {
   public:
    explicit TabVisibility(TTabSheet& sheet) : sheet_(&sheet) {}
    // A copy is the value alone: assigned, it moves no sheet's tab.
    TabVisibility(const TabVisibility& other) : visible_(other.visible_) {}
    TabVisibility& operator=(const TabVisibility& other) { return *this = other.visible_; }
    TabVisibility& operator=(bool visible);
    operator bool() const { return visible_; }

   private:
    TTabSheet* sheet_ = nullptr;
    bool visible_ = true;
  };

  explicit TTabSheet(TComponent* owner) : TWinControl(owner) { TabStop = false; }
  ~TTabSheet() override;
  TPageControl* PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }
  void SetPageControl(TPageControl* pageControl);
  int PageIndex() const;
  TabVisibility TabVisible{*this};

 protected:
  void ParentChanged() override;

 private:
  void TabVisibilityChanged();
};

// ---- dialogs -----------------------------------------------------------------------

inline constexpr TClassInfo kTCommonDialog{"TCommonDialog", &kTComponent};
inline constexpr TClassInfo kTOpenDialog{"TOpenDialog", &kTCommonDialog};
inline constexpr TClassInfo kTSaveDialog{"TSaveDialog", &kTOpenDialog};
inline constexpr TClassInfo kTPrintDialog{"TPrintDialog", &kTCommonDialog};
inline constexpr TClassInfo kTFolderDialog{"TFolderDialog", &kTOpenDialog};

// Execute asks the person through the current Interaction.
class TCommonDialog : public TComponent {
  VORTA_CLASS(kTCommonDialog)
 public:
  using TComponent::TComponent;
  std::string Title;
  virtual bool Execute();
};

class TOpenDialog : public TCommonDialog {
  VORTA_CLASS(kTOpenDialog)
 public:
  using TCommonDialog::TCommonDialog;
  std::string FileName;
  std::string Filter;  // "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS"
  int FilterIndex = 1;
  std::string DefaultExt;
  std::string InitialDir;
};

class TSaveDialog : public TOpenDialog {
  VORTA_CLASS(kTSaveDialog)
 public:
  using TOpenDialog::TOpenDialog;
};

// A folder browser: FileName is the folder chosen (InitialDir where it starts).
class TFolderDialog : public TOpenDialog {
  VORTA_CLASS(kTFolderDialog)
 public:
  using TOpenDialog::TOpenDialog;
};

enum TPrintRange { prAllPages, prSelection, prPageNums };

class TPrintDialog : public TCommonDialog {
  VORTA_CLASS(kTPrintDialog)
 public:
  using TCommonDialog::TCommonDialog;
  int FromPage = 0, ToPage = 0, MinPage = 0, MaxPage = 0;
  TPrintRange PrintRange = prAllPages;
  int Copies = 1;
  std::string PrinterName;  // the printer chosen
};

}  // namespace vorta
