#pragma once
// Fields of a dataset: typed views on the current row. Their class names are
// part of the behaviour: screens test ClassName() ("TFloatField",
// "TDateTimeField") to decide how to format or filter a value.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/db/FieldType.h"

namespace vorta {

class TDataSet;

enum TProviderFlag : unsigned { pfInUpdate = 1, pfInWhere = 2, pfInKey = 4, pfHidden = 8 };
using TProviderFlags = unsigned;

enum class TFieldKind { fkData, fkCalculated };

class TField {
 public:
  TField(TDataSet* dataSet, std::string fieldName, TFieldType dataType, int size);
  virtual ~TField() = default;
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;

  virtual const char* ClassName() const = 0;

  TDataSet* DataSet() const { return dataSet_; }
  const std::string& FieldName() const { return fieldName_; }
  TFieldType DataType() const { return dataType_; }
  int Size() const { return size_; }
  // A text of an expression without a declared width takes the size of the
  // longest value read: no width the database would hold it to.
  bool SizeMeasured = false;
  int Index() const { return index_; }  // position among the dataset's fields
  TFieldKind FieldKind() const { return kind_; }

  // The column title: DisplayLabel when set, else the field name.
  std::string DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
  void SetDisplayLabel(std::string label) { displayLabel_ = std::move(label); }
  std::string DisplayName() const { return DisplayLabel(); }

  const Variant& Value() const;
  Variant AsVariant() const { return Value(); }
  Variant OldValue() const;
  Variant NewValue() const { return Value(); }
  // These read a fetched row's value without making it a Variant.
  bool IsNull() const;
  virtual std::string AsString() const;
  virtual double AsFloat() const;
  virtual int AsInteger() const;
  virtual TDateTime AsDateTime() const;
  Currency AsCurrency() const { return Value().AsCurrency(); }
  bool AsBoolean() const { return Value().AsBool(); }
  Bytes AsBytes() const { return Value().AsBytes(); }

  // Writing needs the dataset in edit or insert state; the value is converted
  // to the field's type (EConvertError when it cannot be).
  void SetValue(const Variant& value);
  void SetAsVariant(const Variant& value) { SetValue(value); }
  void SetAsString(const std::string& value);
  void SetAsFloat(double value) { SetValue(value); }
  void SetAsInteger(int value) { SetValue(value); }
  void SetAsDateTime(TDateTime value) { SetValue(value); }
  void SetAsCurrency(Currency value) { SetValue(value); }
  void SetAsBytes(Bytes value) { SetValue(Variant(std::move(value))); }
  void Clear() { SetValue(Variant()); }

  // The text shown in grids and exports (DisplayFormat applied), and the text
  // an edit shows.
  virtual std::string DisplayText() const { return AsString(); }
  // The text a grid shows for a value of this field in any row: under a
  // DisplayFormat the same text DisplayText gives on the current row.
  virtual std::string DisplayTextOf(const Variant& value) const { return value.AsString(); }
  // The text an edit of the field shows while it has the focus.
  virtual std::string Text() const { return AsString(); }
  // What a person typed: under a time or date mask it must be a real time
  // or date (a mask left blank clears the field).
  virtual void SetText(const std::string& text);

  std::string DisplayFormat;
  // The mask the field's edits apply. A time mask ("!90:00;1;_") or a date
  // mask ("!99/99/0000;1;_") also makes SetText refuse an impossible time
  // or date; other masks are kept for the edits, not enforced.
  std::string EditMask;
  bool Required = false;
  bool ReadOnly = false;
  bool Visible = true;
  TProviderFlags ProviderFlags = pfInUpdate | pfInWhere;
  // Whether the value was written since the row was last read or posted.
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  // The stored form of a value for this field: numbers as double, dates as
  // TDateTime, texts as text ('' is Null), blobs as bytes.
  virtual Variant Normalize(const Variant& value) const;

 private:
  friend class TDataSet;
  TDataSet* dataSet_;
  std::string fieldName_;
  TFieldType dataType_;
  int size_;
  int index_ = 0;
  int slot_ = 0;  // position of the value in the row (data) or the calculated values
  TFieldKind kind_ = TFieldKind::fkData;
  std::string displayLabel_;
  bool modified_ = false;
};

class TStringField : public TField {
 public:
  using TField::TField;
  const char* ClassName() const override { return "TStringField"; }
};

class TWideStringField : public TStringField {
 public:
  using TStringField::TStringField;
  const char* ClassName() const override { return "TWideStringField"; }
};

class TNumericField : public TField {
 public:
  using TField::TField;
  std::string DisplayText() const override;
  std::string DisplayTextOf(const Variant& value) const override;
  // While its edit has the focus the number reads in EditFormat, or in
  // DisplayFormat when there is none; a text in that format with its
  // thousands marks ("1.234,500") is read back as the number it shows.
  std::string EditFormat;
  std::string Text() const override;
  void SetText(const std::string& text) override;
};

class TFloatField : public TNumericField {
 public:
  using TNumericField::TNumericField;
  const char* ClassName() const override { return "TFloatField"; }
  Variant Normalize(const Variant& value) const override;
};

class TCurrencyField : public TFloatField {
 public:
  using TFloatField::TFloatField;
  const char* ClassName() const override { return "TCurrencyField"; }
};

class TBCDField : public TNumericField {
 public:
  using TNumericField::TNumericField;
  const char* ClassName() const override { return "TBCDField"; }
  Variant Normalize(const Variant& value) const override;
};

class TIntegerField : public TNumericField {
 public:
  using TNumericField::TNumericField;
  const char* ClassName() const override { return "TIntegerField"; }
  Variant Normalize(const Variant& value) const override;
};

class TSmallintField : public TIntegerField {
 public:
  using TIntegerField::TIntegerField;
  const char* ClassName() const override { return "TSmallintField"; }
};

class TWordField : public TIntegerField {
 public:
  using TIntegerField::TIntegerField;
  const char* ClassName() const override { return "TWordField"; }
};

class TLargeintField : public TIntegerField {
 public:
  using TIntegerField::TIntegerField;
  const char* ClassName() const override { return "TLargeintField"; }
};

class TBooleanField : public TField {
 public:
  using TField::TField;
  const char* ClassName() const override { return "TBooleanField"; }
  Variant Normalize(const Variant& value) const override;
};

class TDateTimeField : public TField {
 public:
  using TField::TField;
  const char* ClassName() const override { return "TDateTimeField"; }
  std::string AsString() const override;
  std::string DisplayText() const override;
  std::string DisplayTextOf(const Variant& value) const override;
  Variant Normalize(const Variant& value) const override;
};

class TDateField : public TDateTimeField {
 public:
  using TDateTimeField::TDateTimeField;
  const char* ClassName() const override { return "TDateField"; }
};

class TTimeField : public TDateTimeField {
 public:
  using TDateTimeField::TDateTimeField;
  const char* ClassName() const override { return "TTimeField"; }
};

class TBlobField : public TField {
 public:
  using TField::TField;
  const char* ClassName() const override { return "TBlobField"; }
  std::string AsString() const override;
  std::string DisplayText() const override;
  Variant Normalize(const Variant& value) const override;
};

class TMemoField : public TBlobField {
 public:
  using TBlobField::TBlobField;
  const char* ClassName() const override { return "TMemoField"; }
  std::string AsString() const override { return Value().AsString(); }
  std::string DisplayText() const override { return Value().AsString(); }
  Variant Normalize(const Variant& value) const override;
};

class TGraphicField : public TBlobField {
 public:
  using TBlobField::TBlobField;
  const char* ClassName() const override { return "TGraphicField"; }
};

// The field class for a data type, as the dataset creates it.
std::unique_ptr<TField> CreateField(TDataSet* dataSet, const std::string& name, TFieldType type,
                                    int size);

}  // namespace vorta
