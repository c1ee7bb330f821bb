/*
 * Gives the base cursor its fallback field type and text, and lets TMemoryPipeline find a cell by
 * the column's index and the current row.
 */
#include "platform/report/Pipeline.h"

#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

TFieldType ReportPipeline::FieldType(const std::string&) const { return ftUnknown; }

std::string ReportPipeline::FieldText(const std::string& field) const {
  Variant v = FieldValue(field);
  if (v.Type() == VarType::DateTime) return DateTimeToStr(v.AsDateTime());
  return v.AsString();
}

size_t TMemoryPipeline::index(const std::string& field) const {
  for (size_t i = 0; i < fields_.size(); ++i)
    if (SameText(fields_[i], field)) return i;
  throw Exception("Campo '" + field + "' não encontrado");
}

void TMemoryPipeline::SetFieldType(const std::string& field, TFieldType type) {
  size_t i = index(field);
  // Types are stored from the first call on; until then, FieldType answers ftUnknown for the
  // missing entries.
  if (types_.size() < fields_.size()) types_.resize(fields_.size(), ftUnknown);
  types_[i] = type;
}

Variant TMemoryPipeline::FieldValue(const std::string& field) const {
  // Looked up before the position is tested, so an unknown field raises even past the last row,
  // where a known one gives an empty Variant.
  size_t i = index(field);
  if (pos_ >= rows_.size()) return Variant();
  const auto& row = rows_[pos_];
  return i < row.size() ? row[i] : Variant();
}

TFieldType TMemoryPipeline::FieldType(const std::string& field) const {
  size_t i = index(field);
  return i < types_.size() ? types_[i] : ftUnknown;
}

}  // namespace vorta
