#include "frame/FonteDados.h"

#include "platform/db/DataSet.h"

namespace vorta {

TDataSource* FonteDe(TComponent* Owner, const std::string& Nome, TDataSet* DataSet) {
  auto* fonte = make<TDataSource>(Owner, Nome);
  fonte->SetDataSet(DataSet);
  return fonte;
}

}  // namespace vorta
