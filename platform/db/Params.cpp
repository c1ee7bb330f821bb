/*
 * Holds query parameters and converts their values for binding. Setting a value marks the
 * parameter as bound and may settle its data type; BindValue later converts by that type, leaving
 * the stored value as it was. TParams owns the parameters and finds them by name.
 */
#include "platform/db/Params.h"

#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

void TParam::SetValue(const Variant& value) {
  value_ = value;
  bound_ = true;
  // A declared type stays, so an integer put into an ftString parameter is bound as text.
  if (dataType_ != ftUnknown) return;
  switch (value.Type()) {
    case VarType::Null:
      // Null says nothing about the type, so it stays unknown and the next value can still decide
      // it.
      break;
    case VarType::Bool:
      dataType_ = ftBoolean;
      break;
    case VarType::Int:
      dataType_ = ftInteger;
      break;
    case VarType::Double:
      dataType_ = ftFloat;
      break;
    case VarType::Currency:
      dataType_ = ftCurrency;
      break;
    case VarType::DateTime:
      dataType_ = ftDateTime;
      break;
    case VarType::String:
      dataType_ = ftString;
      break;
    case VarType::Bytes:
      dataType_ = ftBlob;
      break;
  }
}

// Unlike SetValue, this replaces a type set earlier: SetAsInteger on an ftString parameter leaves
// it ftInteger.
void TParam::Set(TFieldType type, const Variant& value) {
  dataType_ = type;
  value_ = value;
  bound_ = true;
}

void TParam::SetAsString(const std::string& v) { Set(ftString, Variant(v)); }
void TParam::SetAsInteger(int v) { Set(ftInteger, Variant(v)); }
void TParam::SetAsFloat(double v) { Set(ftFloat, Variant(v)); }
void TParam::SetAsDateTime(TDateTime v) { Set(ftDateTime, Variant(v)); }
void TParam::SetAsDate(TDateTime v) { Set(ftDate, Variant(v)); }
void TParam::SetAsCurrency(Currency v) { Set(ftCurrency, Variant(v)); }
void TParam::SetAsBlob(Bytes v) { Set(ftBlob, Variant(std::move(v))); }

Variant TParam::BindValue() const {
  // Null is returned before any conversion, so it is never bound as 0 or an empty text.
  if (value_.IsNull()) return value_;
  switch (dataType_) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftMemo:
    case ftOraClob:
      return Variant(value_.AsString());
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint:
      return Variant(static_cast<long long>(value_.AsInt64()));
    case ftFloat:
    case ftCurrency:
    case ftBCD:
      return Variant(value_.AsFloat());
    case ftDate:
      // A date is the day: a time of day carried by the value would put a
      // due date past the end of its day, out of every range bounded by days.
      return Variant(DateOf(value_.AsDateTime()));
    case ftTime:
    case ftDateTime:
      return Variant(value_.AsDateTime());
    case ftBlob:
    case ftGraphic:
    case ftOraBlob:
      // Text in a blob parameter is bound as its bytes; other kinds go out unconverted.
      if (value_.Type() == VarType::String) {
        std::string text = value_.AsString();
        return Variant(Bytes(text.begin(), text.end()));
      }
      return value_;
    default:
      return value_;
  }
}

TParam& TParams::Items(int index) const {
  if (index < 0 || index >= Count())
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
  return *items_[index];
}

TParam* TParams::FindParam(std::string_view name) const {
  std::string wanted(name);
  // A linear search that returns the first match, or nullptr. The list keeps ownership, and since
  // each parameter is allocated separately, the pointer outlives growth of the list but not Clear
  // or Rebuild.
  for (const auto& p : items_)
    if (SameText(p->Name(), wanted)) return p.get();
  return nullptr;
}

TParam& TParams::ParamByName(std::string_view name) const {
  TParam* p = FindParam(name);
  if (!p) throw EDatabaseError("Parameter '" + std::string(name) + "' not found");
  return *p;
}

TParam& TParams::CreateParam(TFieldType type, const std::string& name, TParamType paramType) {
  // Names are not checked for duplicates here; with two alike, FindParam gives the earlier one.
  items_.push_back(std::make_unique<TParam>(name, type, paramType));
  return *items_.back();
}

void TParams::Rebuild(const std::vector<std::string>& names) {
  items_.clear();
  // Searching the list as it grows drops repeats: "ID", "Name", "id" gives two parameters, ID and
  // Name.
  for (const auto& n : names)
    if (!FindParam(n)) items_.push_back(std::make_unique<TParam>(n));
}

void TParams::AssignValues(const TParams& other) {
  for (const auto& p : other.items_)
    if (TParam* mine = FindParam(p->Name())) {
      // The type goes first, so that SetValue keeps it, or works it out from the value if the
      // source's type is unknown. An unbound source passes on its type only, and the value already
      // here remains.
      mine->SetDataType(p->DataType());
      if (p->Bound()) mine->SetValue(p->Value());
    }
}

}  // namespace vorta
