#pragma once
// Data-aware controls. Each follows one field of its data source's current
// row; what the person types stays in the control until the focus leaves it
// (or the form's focus is cleared, or the dataset posts), and then the field
// receives it - the dataset is put into edit first - and OnExit runs.
//
// Class-library "is a" tests must use InheritsFrom: the grid pack's editors
// (TcxDB...) reuse the standard editors' C++ code but are not TCustomEdit
// descendants in the class library.
#include <string>
#include <type_traits>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// The link between a data-aware control and its field.
class TFieldDataLink : public TDataLink {
 public:
  // `load` puts the field's value into the control; `store` writes the
  // control's value to the field.
  TFieldDataLink(std::function<void()> load, std::function<void()> store);

  const std::string& FieldName() const { return fieldName_; }
  void SetFieldName(const std::string& name);
  TField* Field() const { return field_; }
  bool Modified() const { return modified_; }
  void SetModified() { modified_ = true; }
  // Whether the field can be written now: an active dataset that can be
  // modified and a field that is not read-only.
  bool CanModify() const;
  // Puts the dataset into edit when it browses; false when it cannot be edited.
  bool Edit();
  // Writes a pending change to the field (editing the dataset first).
  void UpdateRecord();
  // Writes a pending change the field accepts and says whether it did; a
  // text the field refuses stays pending, for the control's exit or the
  // save to refuse, and the screen's own check of the typed text to speak.
  bool UpdateAcceptedRecord();
  // Reloads the control from the field, dropping a pending change.
  void Reset();

  void ActiveChanged() override;
  void DataSetChanged() override;
  void DataSetScrolled() override;
  void RecordChanged(TField* field) override;
  void UpdateData() override { UpdateRecord(); }

 private:
  void findField();
  std::function<void()> load_, store_;
  std::string fieldName_;
  TField* field_ = nullptr;
  bool modified_ = false;
};

// Writes what the person typed into a control the screen shows as `label`
// (an edit's label, a column's caption). A text the field cannot take is
// refused naming the field as the person reads it: by `label`, unless the
// screen gave the field a label of its own. A text field's edit mask (the
// control's `mask`, else the field's) takes the text first: what the mask
// cannot hold is refused, and the field receives the masked value.
void SetFieldText(TField& field, const std::string& text, const std::string& label,
                  const std::string& mask = {});
void SetFieldString(TField& field, const std::string& text, const std::string& label,
                    const std::string& mask = {});

// What every data-aware control offers: DataSource, DataField, Field, bind.
class TDBControlLink {
 public:
  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& name) { link_.SetFieldName(name); }
  TField* Field() const { return link_.Field(); }
  TFieldDataLink& DataLink() { return link_; }

 protected:
  TDBControlLink(std::function<void()> load, std::function<void()> store)
      : link_(std::move(load), std::move(store)) {}
  TFieldDataLink link_;
};

// A text editor over a field: TDBEdit, TDBMemo, the date and number editors.
template <class Base>
class TDBTextEdit : public Base, public TDBControlLink {
 public:
  explicit TDBTextEdit(TComponent* owner)
      : Base(owner), TDBControlLink([this] { load(); }, [this] { store(); }) {}

  // Binds the control to a field of a data source; returns the control.
  TDBTextEdit* bind(TDataSource* source, const std::string& field) {
    SetDataField(field);
    SetDataSource(source);
    return this;
  }

  // Away from the focus the edit shows the field as the field displays it:
  // also once the person has left it (the text was taken while it had the
  // focus) and under a display format the screen gives the field after the
  // edit took its text (screens format their fields once the dataset is
  // open). The person's pending text and the text being edited stay as
  // they are.
  std::string Text() const override {
    if constexpr (std::is_base_of_v<TCustomMemo, Base>) return Base::Text();  // lines, no format
    const TField* field = link_.Field();
    if (field && !link_.Modified() && !this->Focused() &&
        (shownFocused_ || field->DisplayFormat != shownFormat_))
      return this->applyCase(ShowThroughMask(ControlEditMask(), field->DisplayText()));
    // A mask given after the edit took its text shows the field through it.
    if (field && !link_.Modified() && ControlEditMask() != shownMask_)
      return this->applyCase(ShowThroughMask(
          ControlEditMask(), this->Focused() ? field->Text() : field->DisplayText()));
    return Base::Text();
  }
  bool BeginUserEdit() override { return !this->ReadOnly && link_.Edit(); }
  int TextLimit() const override {
    if (this->MaxLength > 0) return this->MaxLength;
    const TField* field = link_.Field();
    const bool text = field && (field->DataType() == ftString || field->DataType() == ftFixedChar ||
                                field->DataType() == ftWideString);
    return text && !field->SizeMeasured ? field->Size() : 0;
  }

  void DoEnter() override {
    if (!link_.Modified()) load();
    Base::DoEnter();
  }
  // The field receives a pending text before OnExit runs; a text the field
  // refuses raises, and the focus stays.
  void DoExit() override {
    link_.UpdateRecord();
    load();
    Base::DoExit();
  }
  void CommitEdit() override {
    if (link_.Modified() && link_.UpdateAcceptedRecord()) load();
  }

 protected:
  void Change() override {
    if (!loading_) link_.SetModified();
    Base::Change();
  }

 private:
  void load() {
    TField* field = link_.Field();
    std::string text;
    shownFocused_ = this->Focused();
    if (field) text = shownFocused_ ? field->Text() : field->DisplayText();
    shownFormat_ = field ? field->DisplayFormat : std::string();
    // A mask that keeps its literals out of the field shows them again.
    shownMask_ = ControlEditMask();
    text = ShowThroughMask(shownMask_, text);
    loading_ = true;
    try {
      Base::SetText(text);
    } catch (...) {
      loading_ = false;
      throw;
    }
    loading_ = false;
    this->Modified = false;
  }
  void store() {
    if (TField* field = link_.Field())
      SetFieldText(*field, this->Text(), LabelOf(*this), ControlEditMask());
  }
  // The edit's own mask, which takes over from its field's.
  virtual std::string ControlEditMask() const { return {}; }
  bool loading_ = false;
  // How the text was taken: with the focus (as the field is edited), and
  // under which display format.
  bool shownFocused_ = false;
  std::string shownFormat_;
  std::string shownMask_;
};

inline constexpr TClassInfo kTDBEdit{"TDBEdit", &kTCustomMaskEdit};
inline constexpr TClassInfo kTDBMemo{"TDBMemo", &kTCustomMemo};
inline constexpr TClassInfo kTCustomComboEdit{"TCustomComboEdit", &kTCustomMaskEdit};
inline constexpr TClassInfo kTCustomDateEdit{"TCustomDateEdit", &kTCustomComboEdit};
inline constexpr TClassInfo kTDBDateEdit{"TDBDateEdit", &kTCustomDateEdit};
inline constexpr TClassInfo kTcxControl{"TcxControl", &kTCustomControl};
inline constexpr TClassInfo kTcxCustomEdit{"TcxCustomEdit", &kTcxControl};
inline constexpr TClassInfo kTcxCustomTextEdit{"TcxCustomTextEdit", &kTcxCustomEdit};
inline constexpr TClassInfo kTcxCustomMaskEdit{"TcxCustomMaskEdit", &kTcxCustomTextEdit};
inline constexpr TClassInfo kTcxCustomDropDownEdit{"TcxCustomDropDownEdit", &kTcxCustomMaskEdit};
inline constexpr TClassInfo kTcxCustomDateEdit{"TcxCustomDateEdit", &kTcxCustomDropDownEdit};
inline constexpr TClassInfo kTcxDateEdit{"TcxDateEdit", &kTcxCustomDateEdit};
inline constexpr TClassInfo kTcxDBDateEdit{"TcxDBDateEdit", &kTcxCustomDateEdit};
inline constexpr TClassInfo kTcxCustomCurrencyEdit{"TcxCustomCurrencyEdit", &kTcxCustomMaskEdit};
inline constexpr TClassInfo kTcxDBCurrencyEdit{"TcxDBCurrencyEdit", &kTcxCustomCurrencyEdit};
inline constexpr TClassInfo kTcxCustomCalcEdit{"TcxCustomCalcEdit", &kTcxCustomDropDownEdit};
inline constexpr TClassInfo kTcxDBCalcEdit{"TcxDBCalcEdit", &kTcxCustomCalcEdit};
inline constexpr TClassInfo kTcxCustomMemo{"TcxCustomMemo", &kTcxCustomEdit};
inline constexpr TClassInfo kTcxDBMemo{"TcxDBMemo", &kTcxCustomMemo};

class TDBEdit : public TDBTextEdit<TCustomEdit> {
  VORTA_CLASS(kTDBEdit)
 public:
  using TDBTextEdit::TDBTextEdit;
  // Takes the text typed into the edit as it is left, and shows a field
  // stored without the mask's literals with them (platform/ui/EditMask.h).
  std::string EditMask;

 protected:
  std::string ControlEditMask() const override { return EditMask; }
};

class TDBMemo : public TDBTextEdit<TCustomMemo> {
  VORTA_CLASS(kTDBMemo)
 public:
  using TDBTextEdit::TDBTextEdit;
};

class TDBDateEdit : public TDBTextEdit<TCustomEdit> {
  VORTA_CLASS(kTDBDateEdit)
 public:
  using TDBTextEdit::TDBTextEdit;
};

// The grid pack's editor without a data link. It holds a date (a date and
// time, or a time, where the screen keeps one); an empty text is no date,
// any other text must be one.
class TcxDateEdit : public TCustomEdit {
  VORTA_CLASS(kTcxDateEdit)
 public:
  using TCustomEdit::TCustomEdit;
  void ValidateEdit() override;
};

// The grid pack's date editor over a field. Set to a date alone
// (DateOnly, the editor's date kind) it takes a day of the calendar and
// nothing more: a text that is no such day, a time typed with it included,
// is refused as the edit is left, named by its label, and never reaches
// the field.
class TcxDBDateEdit : public TDBTextEdit<TCustomEdit> {
  VORTA_CLASS(kTcxDBDateEdit)
 public:
  using TDBTextEdit::TDBTextEdit;
  bool DateOnly = false;
  void ValidateEdit() override;
  void DoExit() override;
};

class TcxDBCurrencyEdit : public TDBTextEdit<TCustomEdit> {
  VORTA_CLASS(kTcxDBCurrencyEdit)
 public:
  using TDBTextEdit::TDBTextEdit;
};

class TcxDBCalcEdit : public TDBTextEdit<TCustomEdit> {
  VORTA_CLASS(kTcxDBCalcEdit)
 public:
  using TDBTextEdit::TDBTextEdit;
};

class TcxDBMemo : public TDBTextEdit<TCustomMemo> {
  VORTA_CLASS(kTcxDBMemo)
 public:
  using TDBTextEdit::TDBTextEdit;
};

// ---- check boxes, radio groups, combos -------------------------------------------

inline constexpr TClassInfo kTDBCheckBox{"TDBCheckBox", &kTCustomCheckBox};
inline constexpr TClassInfo kTcxCustomCheckBox{"TcxCustomCheckBox", &kTcxCustomEdit};
inline constexpr TClassInfo kTcxDBCheckBox{"TcxDBCheckBox", &kTcxCustomCheckBox};

// Checked when the field's text equals ValueChecked (case-insensitive).
class TDBCheckBox : public TCustomCheckBox, public TDBControlLink {
  VORTA_CLASS(kTDBCheckBox)
 public:
  explicit TDBCheckBox(TComponent* owner);
  TDBCheckBox* bind(TDataSource* source, const std::string& field);
  std::string ValueChecked = "True";
  std::string ValueUnchecked = "False";
  bool ReadOnly = false;
  bool AcceptsInput() const override { return !ReadOnly && TCustomCheckBox::AcceptsInput(); }
  // The field's state, or the person's pending choice.
  bool Checked() const override;
  // Edits the dataset first; a check box that cannot edit stays as it is.
  void SetChecked(bool value) override;
  void DoExit() override;
  void CommitEdit() override { link_.UpdateAcceptedRecord(); }

 private:
  void load() {}
  void store();
  bool fieldChecked() const;
};

class TcxDBCheckBox : public TDBCheckBox {
  VORTA_CLASS(kTcxDBCheckBox)
 public:
  explicit TcxDBCheckBox(TComponent* owner) : TDBCheckBox(owner) {
    ValueChecked = "1";
    ValueUnchecked = "0";
  }
};

inline constexpr TClassInfo kTDBRadioGroup{"TDBRadioGroup", &kTCustomRadioGroup};
inline constexpr TClassInfo kTcxCustomRadioGroup{"TcxCustomRadioGroup", &kTcxCustomEdit};
inline constexpr TClassInfo kTcxRadioGroup{"TcxRadioGroup", &kTcxCustomRadioGroup};
inline constexpr TClassInfo kTcxDBRadioGroup{"TcxDBRadioGroup", &kTcxCustomRadioGroup};

// The chosen item's value (Values[i], or the caption when Values is empty)
// is the field's value; items or values given after binding choose the
// field's value again, as the combo's items do.
class TDBRadioGroup : public TCustomRadioGroup, public TDBControlLink {
  VORTA_CLASS(kTDBRadioGroup)
 public:
  explicit TDBRadioGroup(TComponent* owner);
  TDBRadioGroup* bind(TDataSource* source, const std::string& field);
  TStrings Values;
  bool ReadOnly = false;
  bool AcceptsInput() const override { return !ReadOnly && TCustomRadioGroup::AcceptsInput(); }
  void SetItemIndex(int index) override;
  void DoExit() override;
  void CommitEdit() override { link_.UpdateAcceptedRecord(); }

 protected:
  void ItemsChanged() override;

 private:
  void load();
  void store();
  bool loading_ = false;
};

class TcxRadioGroup : public TCustomRadioGroup {
  VORTA_CLASS(kTcxRadioGroup)
 public:
  using TCustomRadioGroup::TCustomRadioGroup;
};

class TcxDBRadioGroup : public TDBRadioGroup {
  VORTA_CLASS(kTcxDBRadioGroup)
 public:
  using TDBRadioGroup::TDBRadioGroup;
};

inline constexpr TClassInfo kTDBComboBox{"TDBComboBox", &kTCustomComboBox};
inline constexpr TClassInfo kTDBLookupControl{"TDBLookupControl", &kTCustomControl};
inline constexpr TClassInfo kTDBLookupComboBox{"TDBLookupComboBox", &kTDBLookupControl};

// The combo's text is the field's value. Screens bind the combo and fill
// its items afterwards (from a query, on every opening): whenever the items
// change the combo looks the field's value up again, so the value shows as
// soon as its item is there; a value no item has shows blank in a drop-down
// list. A choice of the person not yet written to the field stays chosen.
class TDBComboBox : public TComboBox, public TDBControlLink {
  VORTA_CLASS(kTDBComboBox)
 public:
  explicit TDBComboBox(TComponent* owner);
  TDBComboBox* bind(TDataSource* source, const std::string& field);
  bool ReadOnly = false;
  bool AcceptsInput() const override { return !ReadOnly && TComboBox::AcceptsInput(); }
  void DoExit() override;
  void CommitEdit() override { link_.UpdateAcceptedRecord(); }

 protected:
  void Change() override;
  void ItemsChanged() override;

 private:
  void load();
  void store();
  void show(const std::string& text);
  bool loading_ = false;
  std::string chosen_;  // the person's pending choice
};

// A lookup list: the rows of `source` give each key (`keyField`) its text.
// `listFields` names one field or several separated by ";" (the columns of
// the drop-down); the text is the one at `listFieldIndex` (the key itself
// when none is named). The text of a key no row has is "", and a text no row
// shows finds no key.
std::string LookupListText(TDataSource* source, const std::string& keyField,
                           const std::string& listFields, const Variant& key,
                           int listFieldIndex = 0);
bool LookupListKey(TDataSource* source, const std::string& keyField, const std::string& listFields,
                   const std::string& text, Variant& key, int listFieldIndex = 0);
// The fields a ";"-separated list names, in order; empty parts are dropped.
std::vector<std::string> LookupListFields(const std::string& listFields);

// Shows the list text of the ListSource row whose KeyField equals the
// field's value; choosing a row writes its key to the field. ListField may
// name several fields separated by ";": each is a column of the drop-down,
// headed by its field's DisplayLabel, and the edit shows the one at
// ListFieldIndex, which is also the text a person picks or types.
class TDBLookupComboBox : public TWinControl, public TDBControlLink {
  VORTA_CLASS(kTDBLookupComboBox)
 public:
  explicit TDBLookupComboBox(TComponent* owner);
  TDBLookupComboBox* bind(TDataSource* source, const std::string& field);
  TDataSource* ListSource = nullptr;
  std::string KeyField;
  std::string ListField;
  int ListFieldIndex = 0;
  bool ReadOnly = false;
  bool AcceptsInput() const override { return !ReadOnly && TWinControl::AcceptsInput(); }
  Variant KeyValue() const { return keyValue_; }
  void SetKeyValue(const Variant& value);
  // The list text of the current key, "" when no row has it.
  std::string Text() const;
  std::optional<std::string> EditValue() const override { return keyValue_.AsString(); }
  // The list texts the person can choose from, in the list's order.
  std::vector<std::string> ListTexts() const;
  // The drop-down as the person sees it: the columns' titles, and per row of
  // the list each column's text as its field displays it.
  std::vector<std::string> ListColumns() const;
  std::vector<std::vector<std::string>> ListRows() const;
  TNotifyEvent OnCloseUp;
  // The person picks the row whose list text is `text`.
  void userSelect(const std::string& text);
  void DoExit() override;
  void CommitEdit() override { link_.UpdateAcceptedRecord(); }

 private:
  void load();
  void store();
  Variant keyValue_;
};

}  // namespace vorta
