#include "platform/db/Fields.h"

#include "platform/core/Format.h"
#include "platform/db/DataSet.h"

namespace vorta {

namespace {

bool blankText(const Variant& v) { return v.Type() == VarType::String && v.AsString().empty(); }

std::string bytesText(const Variant& v) {
  if (v.Type() != VarType::Bytes) return v.AsString();
  Bytes b = v.AsBytes();
  return std::string(b.begin(), b.end());
}

}  // namespace

TField::TField(TDataSet* dataSet, std::string fieldName, TFieldType dataType, int size)
    : dataSet_(dataSet), fieldName_(std::move(fieldName)), dataType_(dataType), size_(size) {}

const Variant& TField::Value() const { return dataSet_->FieldValue(*this); }

Variant TField::OldValue() const { return dataSet_->FieldOldValue(*this); }

bool TField::IsNull() const {
  if (const auto* cell = dataSet_->CurrentCell(*this)) return cell->Type == TDataSet::Cell::Null;
  return Value().IsNull();
}

// A text or blob is read as its bytes; other kinds convert as their Variant
// would (numbers make no copies).
std::string TField::AsString() const {
  if (const auto* cell = dataSet_->CurrentCell(*this)) {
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
      case TDataSet::Cell::Null:
        return 0;
      default:
        return TDataSet::CellValue(*cell).AsFloat();
    }
  }
  return Value().AsFloat();
}

int TField::AsInteger() const {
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

Variant TFloatField::Normalize(const Variant& value) const {
  if (value.IsNull() || blankText(value)) return Variant();
  return Variant(value.AsFloat());
}

Variant TBCDField::Normalize(const Variant& value) const {
  if (value.IsNull() || blankText(value)) return Variant();
  return Variant(value.AsFloat());
}

Variant TIntegerField::Normalize(const Variant& value) const {
  if (value.IsNull() || blankText(value)) return Variant();
  return Variant(static_cast<long long>(value.AsInt64()));
}

Variant TBooleanField::Normalize(const Variant& value) const {
  if (value.IsNull() || blankText(value)) return Variant();
  return Variant(value.AsBool());
}

std::string TDateTimeField::AsString() const {
  return IsNull() ? std::string() : DateTimeToStr(AsDateTime());
}

std::string TDateTimeField::DisplayText() const {
  if (IsNull()) return "";
  if (!DisplayFormat.empty()) return FormatDateTime(DisplayFormat, AsDateTime());
  return DateTimeToStr(AsDateTime());
}

Variant TDateTimeField::Normalize(const Variant& value) const {
  if (value.IsNull() || blankText(value)) return Variant();
  return Variant(value.AsDateTime());
}

std::string TBlobField::AsString() const { return bytesText(Value()); }

std::string TBlobField::DisplayText() const { return "(BLOB)"; }

Variant TBlobField::Normalize(const Variant& value) const {
  if (value.IsNull()) return Variant();
  if (value.Type() == VarType::Bytes) return value;
  std::string text = value.AsString();
  return Variant(Bytes(text.begin(), text.end()));
}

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
    case ftUnknown:
      break;
  }
  return std::make_unique<TStringField>(ds, name, type == ftUnknown ? ftString : type, size);
}

}  // namespace vorta
