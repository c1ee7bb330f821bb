#pragma once
// The dataset chores every screen repeats: a numeric column of the current
// row, reopening on the same record, and whether a row has a change to post.

#include <set>
#include <string>
#include <vector>

namespace vorta {

class TDataSet;
class TQuery;

// A numeric column of the dataset's current row; 0 when the dataset is
// missing, closed or empty, or the value is null (so "= 1" tests a flag).
double NumeroCampo(TDataSet* DataSet, const char* Campo);
// Closes and reopens the dataset, going back to the record it was on when
// that record still exists.
void ReabreDataSet(TDataSet* DataSet);
// True when the open query's current record has a change to post; the
// fields named in Exibicao (texts the screen shows in the row, which the
// save does not write) do not count.
bool RegistroAlterado(TQuery* Query, const std::set<std::string>& Exibicao = {});
// The current record's values as texts, column by column: what a screen
// remembers once its own opening work on a row is done, so that leaving
// asks only about what the clerk changed after it. Empty when the dataset
// is missing, closed or empty.
std::vector<std::string> ValoresRegistro(TDataSet* DataSet);

}  // namespace vorta
