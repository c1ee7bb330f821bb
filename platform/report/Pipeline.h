#pragma once
// What a report reads its rows from: a forward cursor over named fields.
// Datasets of the database layer are adapted to it; TMemoryPipeline holds
// rows in memory for reports built from lists.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/db/FieldType.h"

namespace vorta {

class ReportPipeline {
 public:
  virtual ~ReportPipeline() = default;
  virtual void First() = 0;
  virtual void Next() = 0;
  virtual bool Eof() const = 0;
  // Raises Exception for a field the pipeline does not have.
  virtual Variant FieldValue(const std::string& field) const = 0;
  virtual TFieldType FieldType(const std::string& field) const;
  // The field's text when no display format is given (the dataset's own
  // display text where there is one).
  virtual std::string FieldText(const std::string& field) const;
  // Where the pipeline stands, and the way back there. A group footer and
  // the summary are laid out after the walk has gone past the rows they
  // close; the report puts the pipeline back on the last of them meanwhile,
  // so that their handlers, which read the dataset itself, see that row.
  // -1: the pipeline cannot go back (its data texts still read that row).
  virtual int Mark() const { return -1; }
  virtual void GoToMark(int /*mark*/) {}
};

class TMemoryPipeline : public ReportPipeline {
 public:
  TMemoryPipeline() = default;
  explicit TMemoryPipeline(std::vector<std::string> fields) : fields_(std::move(fields)) {}
  void AddRow(std::vector<Variant> values) { rows_.push_back(std::move(values)); }
  void SetFieldType(const std::string& field, TFieldType type);

  void First() override { pos_ = 0; }
  void Next() override {
    if (pos_ < rows_.size()) ++pos_;
  }
  bool Eof() const override { return pos_ >= rows_.size(); }
  Variant FieldValue(const std::string& field) const override;
  TFieldType FieldType(const std::string& field) const override;
  int Mark() const override { return static_cast<int>(pos_); }
  void GoToMark(int mark) override { pos_ = std::min(static_cast<size_t>(mark), rows_.size()); }
  size_t RowCount() const { return rows_.size(); }

 private:
  size_t index(const std::string& field) const;
  std::vector<std::string> fields_;
  std::vector<TFieldType> types_;
  std::vector<std::vector<Variant>> rows_;
  size_t pos_ = 0;
};

}  // namespace vorta
