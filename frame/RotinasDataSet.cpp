#include "frame/RotinasDataSet.h"

#include "frame/Rotinas.h"
#include "platform/db/DataSet.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

double NumeroCampo(TDataSet* DataSet, const char* Campo) {
  if (!DataSet || !DataSet->Active() || DataSet->IsEmpty()) return 0;
  return ValorOuZero(DataSet->FieldByName(Campo)->Value());
}

void ReabreDataSet(TDataSet* DataSet) {
  if (!DataSet) return;
  TBookmark marca = DataSet->GetBookmark();
  DataSet->Close();
  DataSet->Open();
  if (!DataSet->IsEmpty() && DataSet->BookmarkValid(marca)) DataSet->GotoBookmark(marca);
}

bool RegistroAlterado(TQuery* Query, const std::set<std::string>& Exibicao) {
  if (!Query || !Query->Active() || Query->IsEmpty()) return false;
  for (int i = 0; i < Query->FieldCount(); ++i) {
    TField* field = Query->Fields(i);
    if (Exibicao.count(field->FieldName())) continue;
    if (dynamic_cast<TBlobField*>(field)) {
      if (field->Modified()) return true;
    } else if (Query->State() == dsEdit) {
      if (field->NewValue().AsString() != field->OldValue().AsString()) return true;
    } else if (Query->State() == dsInsert) {
      if (!field->IsNull()) return true;
    }
  }
  return false;
}

std::vector<std::string> ValoresRegistro(TDataSet* DataSet) {
  std::vector<std::string> valores;
  if (!DataSet || !DataSet->Active() || DataSet->IsEmpty()) return valores;
  valores.reserve(DataSet->FieldCount());
  for (int i = 0; i < DataSet->FieldCount(); ++i)
    valores.push_back(DataSet->Fields(i)->AsString());
  return valores;
}

}  // namespace vorta
