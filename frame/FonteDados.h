#pragma once
// The data source through which a screen's controls follow one of its
// datasets, built one way for every screen.
#include <string>

namespace vorta {

class TComponent;
class TDataSet;
class TDataSource;

// The data source Nome, owned by Owner (the form, which frees it), linked to
// DataSet; with no dataset yet it stays unlinked until the screen links one.
TDataSource* FonteDe(TComponent* Owner, const std::string& Nome, TDataSet* DataSet);

}  // namespace vorta
