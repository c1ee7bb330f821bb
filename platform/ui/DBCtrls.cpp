#include "platform/ui/DBCtrls.h"

#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/Forms.h"

namespace vorta {

namespace {

template <class Write>
void NamedAs(TField& field, const std::string& label, Write write) {
  try {
    write();
  } catch (EConvertError& e) {
    const std::string tail = " para o campo " + field.DisplayName();
    const std::string& message = e.Message();
    if (!label.empty() && field.DisplayLabel() == field.FieldName() &&
        message.size() >= tail.size() &&
        message.compare(message.size() - tail.size(), tail.size(), tail) == 0)
      e.SetMessage(message.substr(0, message.size() - tail.size()) + " para o campo " + label);
    throw;
  }
}

}  // namespace

namespace {

bool IsDateMask(const std::string& mask) {
  return IsDateOrTimeMask(mask) && mask.substr(0, mask.find(';')).find('/') != std::string::npos;
}

// The text a text field receives through its mask; a time's mask and the
// masks of other fields (a number's display format given as its mask, a
// date field's date mask) leave the text to the field's own reading. A text
// field under a date's mask takes a whole date of the calendar, or none.
std::string ThroughMask(TField& field, const std::string& text, const std::string& label,
                        const std::string& controlMask) {
  const std::string& mask = controlMask.empty() ? field.EditMask : controlMask;
  const TFieldType type = field.DataType();
  if (mask.empty() || (IsDateOrTimeMask(mask) && !IsDateMask(mask)) ||
      (type != ftString && type != ftFixedChar && type != ftWideString))
    return text;
  MaskedText masked = TakeThroughMask(mask, text);
  TDateTime date;
  if (IsDateMask(mask) &&
      (!masked.Fits || (!masked.Value.empty() && !TryStrToDate(masked.Shown, date))))
    throw EConvertError("'" + text + "' não é uma data válida para o campo " +
                        (label.empty() ? field.DisplayName() : label));
  if (!masked.Fits)
    throw EConvertError("'" + text + "' não é um valor válido para o campo " +
                        (label.empty() ? field.DisplayName() : label) + " (máscara " +
                        mask.substr(0, mask.find(';')) + ")");
  return masked.Value;
}

}  // namespace

void SetFieldText(TField& field, const std::string& text, const std::string& label,
                  const std::string& mask) {
  NamedAs(field, label, [&] { field.SetText(ThroughMask(field, text, label, mask)); });
}

void SetFieldString(TField& field, const std::string& text, const std::string& label,
                    const std::string& mask) {
  NamedAs(field, label, [&] { field.SetAsString(ThroughMask(field, text, label, mask)); });
}

void TcxDateEdit::ValidateEdit() {
  const std::string text = Trim(Text());
  if (text.empty()) return;
  TDateTime ignored;
  if (TryStrToDate(text, ignored) || TryStrToDateTime(text, ignored) || TryStrToTime(text, ignored))
    return;
  throw EConvertError("'" + text + "' não é uma data válida para o campo " + LabelOrName(*this));
}

namespace {

bool NoDay(const std::string& text) {
  TDateTime ignored;
  return !text.empty() && !TryStrToDate(text, ignored);
}

}  // namespace

void TcxDBDateEdit::ValidateEdit() {
  const std::string text = Trim(Text());
  if (DateOnly && NoDay(text))
    throw EConvertError("'" + text + "' não é uma data válida para o campo " + LabelOrName(*this));
}

// What is no day is not handed to the field: the edit's own check refuses
// it, or drops it on the way out of the screen.
void TcxDBDateEdit::DoExit() {
  if (DateOnly && NoDay(Trim(Text()))) return TCustomEdit::DoExit();
  TDBTextEdit::DoExit();
}

TFieldDataLink::TFieldDataLink(std::function<void()> load, std::function<void()> store)
    : load_(std::move(load)), store_(std::move(store)) {}

void TFieldDataLink::SetFieldName(const std::string& name) {
  fieldName_ = name;
  findField();
  Reset();
}

void TFieldDataLink::findField() {
  TDataSet* ds = DataSet();
  field_ = ds && ds->Active() && !fieldName_.empty() ? ds->FindField(fieldName_) : nullptr;
}

bool TFieldDataLink::CanModify() const {
  TDataSet* ds = DataSet();
  return field_ && ds && ds->Active() && ds->CanModify() && !field_->ReadOnly;
}

bool TFieldDataLink::Edit() {
  if (!CanModify()) return false;
  TDataSet* ds = DataSet();
  if (ds->State() == dsBrowse) ds->Edit();
  return ds->State() == dsEdit || ds->State() == dsInsert;
}

void TFieldDataLink::UpdateRecord() {
  if (!modified_ || !field_) return;
  if (!Edit()) {
    modified_ = false;
    return;
  }
  modified_ = false;  // the write below reloads the control through RecordChanged
  try {
    store_();
  } catch (...) {
    modified_ = true;
    throw;
  }
}

bool TFieldDataLink::UpdateAcceptedRecord() {
  try {
    UpdateRecord();
  } catch (const EConvertError&) {
    return false;
  }
  return true;
}

void TFieldDataLink::Reset() {
  modified_ = false;
  if (load_) load_();
}

void TFieldDataLink::ActiveChanged() {
  findField();
  Reset();
}

void TFieldDataLink::DataSetChanged() {
  findField();
  Reset();
}

void TFieldDataLink::DataSetScrolled() { Reset(); }

void TFieldDataLink::RecordChanged(TField* field) {
  if (!field || field == field_) Reset();
}

// ---- check box ------------------------------------------------------------------

TDBCheckBox::TDBCheckBox(TComponent* owner)
    : TCustomCheckBox(owner), TDBControlLink([this] { load(); }, [this] { store(); }) {}

TDBCheckBox* TDBCheckBox::bind(TDataSource* source, const std::string& field) {
  SetDataField(field);
  SetDataSource(source);
  return this;
}

bool TDBCheckBox::fieldChecked() const {
  TField* field = link_.Field();
  if (!field || field->IsNull()) return false;
  return field->DataType() == ftBoolean ? field->AsBoolean()
                                        : SameText(field->AsString(), ValueChecked);
}

bool TDBCheckBox::Checked() const { return link_.Modified() ? checked_ : fieldChecked(); }

void TDBCheckBox::store() {
  if (TField* field = link_.Field()) field->SetAsString(checked_ ? ValueChecked : ValueUnchecked);
}

void TDBCheckBox::SetChecked(bool value) {
  if (value == Checked()) return;
  if (ReadOnly || !link_.Edit()) return;
  checked_ = value;
  link_.SetModified();
  Click();
}

void TDBCheckBox::DoExit() {
  link_.UpdateRecord();
  TCustomCheckBox::DoExit();
}

// ---- radio group ----------------------------------------------------------------

TDBRadioGroup::TDBRadioGroup(TComponent* owner)
    : TCustomRadioGroup(owner), TDBControlLink([this] { load(); }, [this] { store(); }) {
  Values.OnChange = [this] { ItemsChanged(); };
}

void TDBRadioGroup::ItemsChanged() {
  TCustomRadioGroup::ItemsChanged();
  if (!link_.Modified()) load();
}

TDBRadioGroup* TDBRadioGroup::bind(TDataSource* source, const std::string& field) {
  SetDataField(field);
  SetDataSource(source);
  return this;
}

void TDBRadioGroup::load() {
  TField* field = link_.Field();
  int index = -1;
  if (field && !field->IsNull()) {
    std::string text = field->AsString();
    const TStrings& keys = Values.Count() ? Values : Items;
    for (int i = 0; i < keys.Count() && index < 0; ++i)
      if (keys[i] == text) index = i;
  }
  loading_ = true;
  itemIndex_ = index;
  loading_ = false;
}

void TDBRadioGroup::store() {
  TField* field = link_.Field();
  if (!field) return;
  if (itemIndex_ < 0) {
    field->Clear();
    return;
  }
  const TStrings& keys = Values.Count() > itemIndex_ ? Values : Items;
  field->SetAsString(keys[itemIndex_]);
}

void TDBRadioGroup::SetItemIndex(int index) {
  if (index == itemIndex_) return;
  if (!loading_) {
    if (ReadOnly || !link_.Edit()) return;
    link_.SetModified();
  }
  TCustomRadioGroup::SetItemIndex(index);
}

void TDBRadioGroup::DoExit() {
  link_.UpdateRecord();
  TCustomRadioGroup::DoExit();
}

// ---- combo box ------------------------------------------------------------------

TDBComboBox::TDBComboBox(TComponent* owner)
    : TComboBox(owner), TDBControlLink([this] { load(); }, [this] { store(); }) {}

TDBComboBox* TDBComboBox::bind(TDataSource* source, const std::string& field) {
  SetDataField(field);
  SetDataSource(source);
  return this;
}

void TDBComboBox::show(const std::string& text) {
  loading_ = true;
  SetText(text);
  loading_ = false;
}

void TDBComboBox::load() {
  TField* field = link_.Field();
  show(field ? field->AsString() : std::string());
}

void TDBComboBox::ItemsChanged() {
  TComboBox::ItemsChanged();
  if (link_.Modified())
    show(chosen_);
  else
    load();
}

void TDBComboBox::store() {
  if (TField* field = link_.Field()) field->SetAsString(Text());
}

void TDBComboBox::Change() {
  if (!loading_) {
    // Starting the edit may reload the control (a new row takes its
    // defaults): what the person chose stays chosen.
    const std::string escolhido = Text();
    if (ReadOnly || !link_.Edit()) {
      load();
      return;
    }
    if (Text() != escolhido) show(escolhido);
    chosen_ = escolhido;
    link_.SetModified();
  }
  TComboBox::Change();
}

void TDBComboBox::DoExit() {
  link_.UpdateRecord();
  TComboBox::DoExit();
}

// ---- lookup combo ---------------------------------------------------------------

TDBLookupComboBox::TDBLookupComboBox(TComponent* owner)
    : TWinControl(owner), TDBControlLink([this] { load(); }, [this] { store(); }) {
  Color = clWindow;
}

TDBLookupComboBox* TDBLookupComboBox::bind(TDataSource* source, const std::string& field) {
  SetDataField(field);
  SetDataSource(source);
  return this;
}

void TDBLookupComboBox::load() {
  TField* field = link_.Field();
  keyValue_ = field ? field->Value() : Variant();
}

void TDBLookupComboBox::store() {
  if (TField* field = link_.Field()) field->SetValue(keyValue_);
}

void TDBLookupComboBox::SetKeyValue(const Variant& value) { keyValue_ = value; }

std::vector<std::string> LookupListFields(const std::string& listFields) {
  std::vector<std::string> names;
  size_t from = 0;
  while (from <= listFields.size()) {
    size_t to = listFields.find(';', from);
    if (to == std::string::npos) to = listFields.size();
    std::string name = Trim(listFields.substr(from, to - from));
    if (!name.empty()) names.push_back(std::move(name));
    from = to + 1;
  }
  return names;
}

namespace {

// The list dataset when it can be read, with its key field and the list
// field at `index` (the key itself when the list names none).
struct OpenedList {
  TDataSet* ds = nullptr;
  TField* key = nullptr;
  TField* text = nullptr;
};

OpenedList OpenList(TDataSource* source, const std::string& keyField, const std::string& listFields,
                    int index) {
  OpenedList l;
  TDataSet* ds = source ? source->DataSet() : nullptr;
  if (!ds || !ds->Active()) return l;
  const std::vector<std::string> names = LookupListFields(listFields);
  l.key = ds->FindField(keyField);
  if (names.empty())
    l.text = l.key;
  else if (index >= 0 && index < static_cast<int>(names.size()))
    l.text = ds->FindField(names[static_cast<size_t>(index)]);
  if (l.key && l.text) l.ds = ds;
  return l;
}

// Walks the list dataset's rows without moving its cursor.
template <class F>
void forEachListRow(TDataSource* source, const std::string& keyField, const std::string& listFields,
                    int index, F visit) {
  OpenedList l = OpenList(source, keyField, listFields, index);
  if (!l.ds) return;
  // A look-up stops at the row it finds: the rows past it stay unread.
  for (int recNo = 1; l.ds->HasRow(recNo); ++recNo)
    if (visit(l.ds->RowValue(recNo, l.key->Index()), l.ds->RowValue(recNo, l.text->Index())))
      return;
}

}  // namespace

std::string LookupListText(TDataSource* source, const std::string& keyField,
                           const std::string& listFields, const Variant& key, int listFieldIndex) {
  std::string text;
  if (key.IsNull()) return text;
  forEachListRow(source, keyField, listFields, listFieldIndex,
                 [&](const Variant& k, const Variant& list) {
                   if (!(k == key)) return false;
                   text = list.AsString();
                   return true;
                 });
  return text;
}

bool LookupListKey(TDataSource* source, const std::string& keyField, const std::string& listFields,
                   const std::string& text, Variant& key, int listFieldIndex) {
  bool found = false;
  forEachListRow(source, keyField, listFields, listFieldIndex,
                 [&](const Variant& k, const Variant& list) {
                   if (list.AsString() != text) return false;
                   key = k;
                   found = true;
                   return true;
                 });
  return found;
}

std::string TDBLookupComboBox::Text() const {
  return LookupListText(ListSource, KeyField, ListField, keyValue_, ListFieldIndex);
}

std::vector<std::string> TDBLookupComboBox::ListTexts() const {
  std::vector<std::string> texts;
  forEachListRow(ListSource, KeyField, ListField, ListFieldIndex,
                 [&](const Variant&, const Variant& list) {
                   texts.push_back(list.AsString());
                   return false;
                 });
  return texts;
}

namespace {

// The list's column fields; a name the list dataset lacks shows nothing, so
// a screen's typo reads as an empty drop-down, never a crash.
std::vector<TField*> ListColumnFields(TDataSource* source, const std::string& keyField,
                                      const std::string& listFields) {
  std::vector<TField*> fields;
  TDataSet* ds = source ? source->DataSet() : nullptr;
  if (!ds || !ds->Active()) return fields;
  std::vector<std::string> names = LookupListFields(listFields);
  if (names.empty()) names.push_back(keyField);
  for (const std::string& name : names) {
    TField* f = ds->FindField(name);
    if (!f) return {};
    fields.push_back(f);
  }
  return fields;
}

}  // namespace

std::vector<std::string> TDBLookupComboBox::ListColumns() const {
  std::vector<std::string> titles;
  for (TField* f : ListColumnFields(ListSource, KeyField, ListField))
    titles.push_back(f->DisplayLabel());
  return titles;
}

std::vector<std::vector<std::string>> TDBLookupComboBox::ListRows() const {
  std::vector<std::vector<std::string>> rows;
  const std::vector<TField*> fields = ListColumnFields(ListSource, KeyField, ListField);
  if (fields.empty()) return rows;
  TDataSet* ds = ListSource->DataSet();
  for (int recNo = 1; recNo <= ds->RecordCount(); ++recNo) {
    std::vector<std::string>& row = rows.emplace_back();
    for (TField* f : fields) row.push_back(f->DisplayTextOf(ds->RowValue(recNo, f->Index())));
  }
  return rows;
}

void TDBLookupComboBox::userSelect(const std::string& text) {
  requireClickable("choice in");
  Variant chosen;
  const bool found = LookupListKey(ListSource, KeyField, ListField, text, chosen, ListFieldIndex);
  if (!found) throw ScriptFailure(Name() + " lists no \"" + text + "\"");
  Application().Dispatch(
      [&] {
        if (!userFocus()) return;
        // A lookup bound to no field (a choice of the screen's own) takes
        // the key as it is.
        if (ReadOnly || (DataSource() && !link_.Edit())) return;
        const bool changed = !(keyValue_ == chosen);
        keyValue_ = chosen;
        // The pick is the field's at once, not when the lookup is left: a
        // button or a shortcut that reads the record right after it (without
        // leaving the lookup) sees the row picked.
        link_.SetModified();
        link_.UpdateRecord();
        // Selecting another key is a click of the lookup, as the mouse's on
        // its list: screens act on the choice there (a list reopened on the
        // company picked). The drop-down closes after it.
        if (changed && OnClick) OnClick(this);
        if (OnCloseUp) OnCloseUp(this);
      },
      this);
}

void TDBLookupComboBox::DoExit() {
  link_.UpdateRecord();
  TWinControl::DoExit();
}

}  // namespace vorta
