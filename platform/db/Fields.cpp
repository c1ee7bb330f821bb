/*
 * Reads, formats and converts the values of a dataset's fields. A field holds no value itself:
 * reads go to the dataset, straight from the current row's cell when CurrentCell gives one and
 * through a Variant otherwise, and SetValue hands writes to the dataset's WriteField. Typed text
 * passes SetText first, where time and date masks and thousands marks are dealt with, and the
 * Normalize overrides turn a value into the form its kind of field stores. CreateField picks the
 * class for a data type.
 */
#include "platform/db/Fields.h"

#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"

namespace vorta {

namespace {

// Only the empty string counts as blank; a text of spaces does not, and goes on to the conversion.
bool blankText(const Variant& v) { return v.Type() == VarType::String && v.AsString().empty(); }

std::string bytesText(const Variant& v) {
  if (v.Type() != VarType::Bytes) return v.AsString();
  Bytes b = v.AsBytes();
  return std::string(b.begin(), b.end());
}

// A value converted for field f; what cannot be converted names the field,
// as the clerk knows it.
template <class Convert>
Variant Converted(const TField& f, Convert convert) {
  try {
    // The type that convert returns decides the kind of the Variant: double, long long or
    // TDateTime. Only EConvertError gets the field's name added; other exceptions pass through
    // unchanged.
    return Variant(convert());
  } catch (const EConvertError& e) {
    throw EConvertError(e.Message() + " para o campo " + f.DisplayName());
  }
}

// Masks of a time ("!90:00;1;_") or a date ("!99/99/0000;1;_"): the clerk's
// text must be a real one, within its day or its calendar. Other masks only
// shape what is typed.
enum class MaskKind { Other, Time, Date };

// Compares the part before the first ';' by its shape, with digit places written as d and the
// marks !, < and > dropped. "!90:00;1;_" becomes "dd:dd", a time, and "!99/99/0000;1;_" becomes
// "dd/dd/dddd", a date.
MaskKind KindOfMask(const std::string& editMask) {
  std::string mask = editMask.substr(0, editMask.find(';'));
  std::string shape;
  for (char c : mask) {
    if (c == '!' || c == '<' || c == '>') continue;
    shape += (c == '0' || c == '9' || c == '#') ? 'd' : c;
  }
  if (shape == "dd:dd" || shape == "dd:dd:dd") return MaskKind::Time;
  if (shape == "dd/dd/dddd" || shape == "dd/dd/dd") return MaskKind::Date;
  return MaskKind::Other;
}

// A masked text with nothing typed into it: blanks, the mask's blank
// character and its separators only.
bool NothingTyped(const std::string& text) {
  for (char c : text)
    if (c != ' ' && c != '_' && c != ':' && c != '/') return false;
  return true;
}

}  // namespace

TField::TField(TDataSet* dataSet, std::string fieldName, TFieldType dataType, int size)
    : dataSet_(dataSet), fieldName_(std::move(fieldName)), dataType_(dataType), size_(size) {}

const Variant& TField::Value() const { return dataSet_->FieldValue(*this); }

Variant TField::OldValue() const { return dataSet_->FieldOldValue(*this); }

// The cell's own tag answers without building a Variant; with no cell, the dataset's value
// decides.
bool TField::IsNull() const {
  if (const auto* cell = dataSet_->CurrentCell(*this)) return cell->Type == TDataSet::Cell::Null;
  return Value().IsNull();
}

// A text or blob is read as its bytes; other kinds convert as their Variant
// would (numbers make no copies).
std::string TField::AsString() const {
  if (const auto* cell = dataSet_->CurrentCell(*this)) {
    // Built from Data and Size, so zero bytes inside a blob stay in the string.
    if (cell->Type == TDataSet::Cell::Text || cell->Type == TDataSet::Cell::Blob)
      return std::string(cell->Data, cell->Size);
    return TDataSet::CellValue(*cell).AsString();
  }
  return bytesText(Value());
}

double TField::AsFloat() const {
  if (const auto* cell = dataSet_->CurrentCell(*this)) {
    switch (cell->Type) {
      case TDataSet::Cell::Float:
      case TDataSet::Cell::Date:
        return cell->Number;
      case TDataSet::Cell::Int:
        return static_cast<double>(cell->Integer);
      // Null reads as 0 here, so a caller that must tell it from a stored zero has to ask IsNull
      // first.
      case TDataSet::Cell::Null:
        return 0;
      default:
        return TDataSet::CellValue(*cell).AsFloat();
    }
  }
  return Value().AsFloat();
}

int TField::AsInteger() const {
  // Even a numeric cell goes through a Variant, so a fraction becomes an integer by the same rule
  // with a cell or without one.
  if (const auto* cell = dataSet_->CurrentCell(*this))
    return TDataSet::CellValue(*cell).AsInteger();
  return Value().AsInteger();
}

TDateTime TField::AsDateTime() const {
  if (const auto* cell = dataSet_->CurrentCell(*this)) {
    switch (cell->Type) {
      case TDataSet::Cell::Float:
      case TDataSet::Cell::Date:
        return TDateTime(cell->Number);
      case TDataSet::Cell::Int:
        return TDateTime(static_cast<double>(cell->Integer));
      // Null gives the zero date, which is why TDateTimeField tests IsNull before it formats
      // anything.
      case TDataSet::Cell::Null:
        return TDateTime(0);
      default:
        return TDataSet::CellValue(*cell).AsDateTime();
    }
  }
  return Value().AsDateTime();
}

void TField::SetValue(const Variant& value) { dataSet_->WriteField(*this, value); }

void TField::SetAsString(const std::string& value) { SetValue(Variant(value)); }

void TField::SetText(const std::string& text) {
  MaskKind kind = EditMask.empty() ? MaskKind::Other : KindOfMask(EditMask);
  // A mask left blank is not checked as a time or date: "__:__" skips this block and is written
  // below as an empty text, which Normalize makes Null.
  if (kind != MaskKind::Other && !NothingTyped(text)) {
    TDateTime ignored;
    bool valid = kind == MaskKind::Time ? TryStrToTime(text, ignored) : TryStrToDate(text, ignored);
    if (!valid)
      throw EConvertError(
          "'" + text + "' " +
          (kind == MaskKind::Time ? "não é uma hora válida" : "não é uma data válida") +
          " para o campo " + DisplayName());
  }
  SetAsString(kind != MaskKind::Other && NothingTyped(text) ? std::string() : text);
}

// Texts are kept as they are, and other kinds become text. The second emptiness test catches
// values that only turn out empty once converted, such as a Bytes of length zero, so that they are
// stored as Null too.
Variant TField::Normalize(const Variant& value) const {
  if (value.IsNull() || blankText(value)) return Variant();
  if (value.Type() == VarType::String) return value;
  std::string text = bytesText(value);
  return text.empty() ? Variant() : Variant(std::move(text));
}

std::string TNumericField::DisplayText() const {
  if (IsNull()) return "";
  if (!DisplayFormat.empty()) return FormatFloat(DisplayFormat, AsFloat());
  return AsString();
}

// Works on the value passed in and never on the current row, so a grid can format other rows
// without moving the dataset.
std::string TNumericField::DisplayTextOf(const Variant& value) const {
  if (value.IsNull() || DisplayFormat.empty()) return value.AsString();
  return FormatFloat(DisplayFormat, value.AsFloat());
}

std::string TNumericField::Text() const {
  if (IsNull()) return "";
  // EditFormat wins, then DisplayFormat. SetText makes the same choice, so that the text shown in
  // an edit is read back under the format that wrote it; change both together.
  const std::string& format = EditFormat.empty() ? DisplayFormat : EditFormat;
  if (format.empty()) return AsString();
  return FormatFloat(format, AsFloat());
}

namespace {

// A number as a format that groups thousands writes it ("-1.234.567,50"):
// the digits, the decimal comma and the sign without the marks; anything
// else as it stands.
std::string WithoutThousandMarks(const std::string& text) {
  const FormatSettings& fs = DefaultFormatSettings();
  const std::string t = Trim(text);
  // A leading sign is stepped over here and copied into digits below, so the loop meets only
  // digits and marks.
  size_t at = t.empty() || (t[0] != '-' && t[0] != '+') ? 0 : 1;
  const size_t decimal = t.find(fs.DecimalSeparator);
  const size_t whole = decimal == std::string::npos ? t.size() : decimal;
  std::string digits = t.substr(0, at);
  int group = -1;  // digits in the group being read; -1 before the first mark
  int lead = 0;
  for (; at < whole; ++at) {
    const char c = t[at];
    if (c == fs.ThousandSeparator) {
      // A mark needs one to three digits before it if it is the first, and exactly three after an
      // earlier mark. With '.' as the mark, "1234.567" stops with lead 4 and "1.23.456" with group
      // 2; both are returned as typed.
      if ((group < 0 ? lead : group) == 0 || (group < 0 && lead > 3) || (group >= 0 && group != 3))
        return text;
      group = 0;
    } else if (c >= '0' && c <= '9') {
      digits += c;
      if (group < 0)
        ++lead;
      else
        ++group;
    } else {
      return text;
    }
  }
  // The last group must be full as well: "1.5" ends with group 1 and is left alone instead of
  // turning into 15. A text with no mark still has group -1 and is also returned as it stands.
  if (group != 3) return text;
  // The separator at whole is let through; after it only digits may follow. "-1.234.567,50" passes
  // and gives "-" and "1234567" from the loop, then ",50" from the tail.
  for (size_t i = whole; i < t.size(); ++i)
    if (i > whole && (t[i] < '0' || t[i] > '9')) return text;
  return digits + t.substr(whole);
}

}  // namespace

void TNumericField::SetText(const std::string& text) {
  const std::string& format = EditFormat.empty() ? DisplayFormat : EditFormat;
  // A ',' in the format's first section means it groups thousands. Without one the text is passed
  // on untouched, since a '.' in it was not put there by the format.
  const bool grouped = format.substr(0, format.find(';')).find(',') != std::string::npos;
  TField::SetText(grouped ? WithoutThousandMarks(text) : text);
}

Variant TFloatField::Normalize(const Variant& value) const {
  if (value.IsNull() || blankText(value)) return Variant();
  // The stored form is a double, for TCurrencyField too, which inherits this method.
  return Converted(*this, [&] { return value.AsFloat(); });
}

Variant TBCDField::Normalize(const Variant& value) const {
  if (value.IsNull() || blankText(value)) return Variant();
  return Converted(*this, [&] { return value.AsFloat(); });
}

Variant TIntegerField::Normalize(const Variant& value) const {
  if (value.IsNull() || blankText(value)) return Variant();
  // The small, word and large integer fields inherit this, so they all store a long long.
  return Converted(*this, [&] { return static_cast<long long>(value.AsInt64()); });
}

Variant TBooleanField::Normalize(const Variant& value) const {
  if (value.IsNull() || blankText(value)) return Variant();
  return Variant(value.AsBool());
}

// Formats through DateTimeToStr instead of reading the cell's text, and gives an empty string for
// Null, not the zero date.
std::string TDateTimeField::AsString() const {
  return IsNull() ? std::string() : DateTimeToStr(AsDateTime());
}

std::string TDateTimeField::DisplayText() const {
  if (IsNull()) return "";
  if (!DisplayFormat.empty()) return FormatDateTime(DisplayFormat, AsDateTime());
  return DateTimeToStr(AsDateTime());
}

std::string TDateTimeField::DisplayTextOf(const Variant& value) const {
  // With no DisplayFormat the text is the Variant's own, whereas DisplayText uses DateTimeToStr.
  if (value.IsNull() || DisplayFormat.empty()) return value.AsString();
  return FormatDateTime(DisplayFormat, value.AsDateTime());
}

Variant TDateTimeField::Normalize(const Variant& value) const {
  if (value.IsNull() || blankText(value)) return Variant();
  return Converted(*this, [&] { return value.AsDateTime(); });
}

std::string TBlobField::AsString() const { return bytesText(Value()); }

std::string TBlobField::DisplayText() const { return "(BLOB)"; }

// An empty string is not taken as Null here, unlike in the other fields: it becomes a Bytes of
// length zero.
Variant TBlobField::Normalize(const Variant& value) const {
  if (value.IsNull()) return Variant();
  if (value.Type() == VarType::Bytes) return value;
  std::string text = value.AsString();
  return Variant(Bytes(text.begin(), text.end()));
}

// Goes past TBlobField's rule to TField's, so a memo is stored as text and an empty one as Null.
Variant TMemoField::Normalize(const Variant& value) const { return TField::Normalize(value); }

std::unique_ptr<TField> CreateField(TDataSet* ds, const std::string& name, TFieldType type,
                                    int size) {
  switch (type) {
    case ftWideString:
      return std::make_unique<TWideStringField>(ds, name, type, size);
    case ftSmallint:
      return std::make_unique<TSmallintField>(ds, name, type, size);
    case ftInteger:
      return std::make_unique<TIntegerField>(ds, name, type, size);
    case ftWord:
      return std::make_unique<TWordField>(ds, name, type, size);
    case ftLargeint:
      return std::make_unique<TLargeintField>(ds, name, type, size);
    case ftBoolean:
      return std::make_unique<TBooleanField>(ds, name, type, size);
    case ftFloat:
      return std::make_unique<TFloatField>(ds, name, type, size);
    case ftCurrency:
      return std::make_unique<TCurrencyField>(ds, name, type, size);
    case ftBCD:
      return std::make_unique<TBCDField>(ds, name, type, size);
    case ftDate:
      return std::make_unique<TDateField>(ds, name, type, size);
    case ftTime:
      return std::make_unique<TTimeField>(ds, name, type, size);
    case ftDateTime:
      return std::make_unique<TDateTimeField>(ds, name, type, size);
    case ftMemo:
    case ftOraClob:
      return std::make_unique<TMemoField>(ds, name, type, size);
    case ftBlob:
    case ftOraBlob:
      return std::make_unique<TBlobField>(ds, name, type, size);
    case ftGraphic:
      return std::make_unique<TGraphicField>(ds, name, type, size);
    case ftString:
    case ftFixedChar:
    // These leave the switch for the string field below, as does a code that is not in the enum.
    case ftUnknown:
      break;
  }
  // A field of unknown type reports ftString from then on; ftFixedChar keeps its own code.
  return std::make_unique<TStringField>(ds, name, type == ftUnknown ? ftString : type, size);
}

}  // namespace vorta
