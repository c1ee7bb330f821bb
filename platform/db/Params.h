#pragma once
// Named parameters of a query or a stored procedure. One entry per distinct
// name in first-occurrence order; names compare case-insensitively.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/FieldType.h"

namespace vorta {

enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

class TParam {
 public:
  explicit TParam(std::string name, TFieldType dataType = ftUnknown, TParamType paramType = ptInput)
      : name_(std::move(name)), dataType_(dataType), paramType_(paramType) {}

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  TFieldType DataType() const { return dataType_; }
  void SetDataType(TFieldType type) { dataType_ = type; }
  TParamType ParamType() const { return paramType_; }
  void SetParamType(TParamType type) { paramType_ = type; }

  const Variant& Value() const { return value_; }
  // Keeps a data type set earlier; otherwise the value's kind decides it.
  void SetValue(const Variant& value);
  bool IsNull() const { return value_.IsNull(); }
  bool Bound() const { return bound_; }
  void Clear() {
    value_ = Variant();
    bound_ = false;
  }

  std::string AsString() const { return value_.AsString(); }
  int AsInteger() const { return value_.AsInteger(); }
  double AsFloat() const { return value_.AsFloat(); }
  TDateTime AsDateTime() const { return value_.AsDateTime(); }
  Currency AsCurrency() const { return value_.AsCurrency(); }
  Bytes AsBlob() const { return value_.AsBytes(); }

  void SetAsString(const std::string& v);
  void SetAsInteger(int v);
  void SetAsFloat(double v);
  void SetAsDateTime(TDateTime v);
  void SetAsDate(TDateTime v);
  void SetAsCurrency(Currency v);
  void SetAsBlob(Bytes v);
  // A large object loaded from text (an ini file's contents, say).
  void SetAsBlobText(const std::string& text) { SetAsBlob(Bytes(text.begin(), text.end())); }

  // The value converted to the declared data type, as it is bound.
  Variant BindValue() const;

 private:
  void Set(TFieldType type, const Variant& value);
  std::string name_;
  TFieldType dataType_;
  TParamType paramType_;
  Variant value_;
  bool bound_ = false;
};

class TParams {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  TParam& operator[](int index) const { return Items(index); }
  TParam& Items(int index) const;
  TParam* FindParam(std::string_view name) const;
  // Raises "Parameter 'X' not found".
  TParam& ParamByName(std::string_view name) const;
  TParam& CreateParam(TFieldType type, const std::string& name, TParamType paramType);
  void Clear() { items_.clear(); }
  // Rebuilds the list from names; every value is lost.
  void Rebuild(const std::vector<std::string>& names);
  // Copies values (and types) of params of the same name.
  void AssignValues(const TParams& other);

 private:
  std::vector<std::unique_ptr<TParam>> items_;
};

}  // namespace vorta
