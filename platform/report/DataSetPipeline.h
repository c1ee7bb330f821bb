#pragma once
// A report pipeline over a dataset of the database layer: fields by name,
// texts as the fields display them (their DisplayFormat applied). Generating
// a report walks the dataset from its first row, as the original did; the
// cursor is left where the walk ended.
#include "platform/report/Pipeline.h"

namespace vorta {

class TDataSet;

class TDataSetPipeline : public ReportPipeline {
 public:
  explicit TDataSetPipeline(TDataSet& dataSet) : ds_(dataSet) {}
  void First() override;
  void Next() override;
  bool Eof() const override;
  Variant FieldValue(const std::string& field) const override;
  TFieldType FieldType(const std::string& field) const override;
  std::string FieldText(const std::string& field) const override;
  // The row number, or 0 past the last row.
  int Mark() const override;
  void GoToMark(int mark) override;
  TDataSet& DataSet() const { return ds_; }

 private:
  TDataSet& ds_;
};

}  // namespace vorta
