#pragma once
// Field data types. The codes are stable: filters store them with their
// values ("value, name, data type code").

namespace vorta {

enum TFieldType : int {
  ftUnknown = 0,
  ftString = 1,
  ftSmallint = 2,
  ftInteger = 3,
  ftWord = 4,
  ftBoolean = 5,
  ftFloat = 6,
  ftCurrency = 7,
  ftBCD = 8,
  ftDate = 9,
  ftTime = 10,
  ftDateTime = 11,
  ftBlob = 15,
  ftMemo = 16,
  ftGraphic = 17,
  ftFixedChar = 23,
  ftWideString = 24,
  ftLargeint = 25,
  ftOraBlob = 32,
  ftOraClob = 33,
};

inline bool IsNumericType(TFieldType t) {
  switch (t) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
      return true;
    default:
      return false;
  }
}

}  // namespace vorta
