#include "platform/report/DataSetPipeline.h"

#include "platform/db/DataSet.h"
#include "platform/db/Fields.h"

namespace vorta {

void TDataSetPipeline::First() { ds_.First(); }
void TDataSetPipeline::Next() { ds_.Next(); }
bool TDataSetPipeline::Eof() const { return ds_.Eof(); }

Variant TDataSetPipeline::FieldValue(const std::string& field) const {
  return ds_.FieldByName(field)->Value();
}

TFieldType TDataSetPipeline::FieldType(const std::string& field) const {
  return ds_.FieldByName(field)->DataType();
}

std::string TDataSetPipeline::FieldText(const std::string& field) const {
  return ds_.FieldByName(field)->DisplayText();
}

int TDataSetPipeline::Mark() const { return ds_.Eof() ? 0 : ds_.RecNo(); }

// Past the last row the dataset stands on it with Eof set, as a walk leaves it.
void TDataSetPipeline::GoToMark(int mark) {
  if (mark > 0)
    ds_.SetRecNo(mark);
  else if (!ds_.Eof())
    ds_.Last();
}

}  // namespace vorta
