#pragma once
// A dataset held only in memory: fields from definitions made in code, rows
// appended, edited and deleted in place.
#include <string>
#include <vector>

#include "platform/db/DataSet.h"

namespace vorta {

struct TFieldDef {
  std::string Name;
  TFieldType DataType = ftString;
  int Size = 0;
  bool Required = false;
};

class TFieldDefs {
 public:
  void Add(const std::string& name, TFieldType type, int size = 0, bool required = false) {
    items_.push_back({name, type, size, required});
  }
  void Clear() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  const TFieldDef& operator[](int index) const { return items_.at(index); }

 private:
  std::vector<TFieldDef> items_;
};

class TMemTable : public TDataSet {
 public:
  using TDataSet::TDataSet;
  TFieldDefs FieldDefs;
  void CreateDataSet() { Open(); }
  void EmptyTable() { EmptyRows(); }
  // Appends a copy of every row of another dataset, fields by position.
  void CopyRowsFrom(TDataSet& source);

 protected:
  void InternalOpen() override;
};

}  // namespace vorta
