// The form's bindings checked: data sources, fields and lists that name
// what is not there.
#include <sstream>
#include <vector>

#include "libraries/shell/FormSurvey/Common.h"
#include "platform/core/Format.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace survey {

namespace {

class Checker {
 public:
  explicit Checker(TForm& form) : form_(form) {}

  std::string Run() {
    std::vector<TComponent*> all;
    CollectComponents(form_, all);
    for (TComponent* c : all) check(*c);
    return out_.str();
  }

 private:
  void finding(const TComponent& c, const std::string& text) {
    out_ << PathOf(form_, c) << "\t" << c.ClassName() << "\t" << Plain(text) << "\n";
  }

  static std::string NameOf(const TDataSet& ds) {
    return ds.Name().empty() ? ds.ClassName() : ds.Name();
  }

  // Each field of a ";" list that an open dataset lacks.
  void fields(const TComponent& c, TDataSet* ds, const std::string& names, const char* what) {
    if (!ds || !ds->Active() || Trim(names).empty()) return;
    // A column bound to one field by its whole name, the blanks that widen
    // a column's title kept, as the grid binds it.
    if (ds->FindField(names)) return;
    for (const std::string& name : LookupListFields(names))
      if (!ds->FindField(Trim(name)))
        finding(c, std::string(what) + " " + Trim(name) + " is not a field of " + NameOf(*ds));
  }

  // A list a person drops down must open; one the form has not opened yet
  // is opened here and closed again.
  void list(const TComponent& c, TDataSource* source, const std::string& key,
            const std::string& shown) {
    TDataSet* ds = source ? source->DataSet() : nullptr;
    if (!ds) return;
    bool opened = false;
    if (!ds->Active()) {
      try {
        ds->Open();
        opened = true;
      } catch (const std::exception& e) {
        finding(c, "its list " + NameOf(*ds) + " does not open: " + e.what());
        return;
      }
    }
    fields(c, ds, key, "list key");
    fields(c, ds, shown, "list field");
    if (opened) ds->Close();
  }

  void check(TComponent& c) {
    if (auto* db = dynamic_cast<TDBControlLink*>(&c)) {
      TDataSet* ds = db->DataSource() ? db->DataSource()->DataSet() : nullptr;
      fields(c, ds, db->DataField(), "field");
    }
    // A lookup the form keeps hidden is never dropped down nor shown: the
    // form may build its list only when it shows it.
    std::vector<std::pair<TPageControl*, TTabSheet*>> tabs;
    if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(&c); lookup && WayOnScreen(*lookup, tabs))
      list(c, lookup->ListSource, lookup->KeyField, lookup->ListField);
    if (auto* view = dynamic_cast<TcxGridDBTableView*>(&c)) {
      TDataSet* ds = view->DataController.DataSet();
      for (int i = 0; i < view->ColumnCount(); ++i) {
        TcxGridDBColumn* col = view->Columns(i);
        fields(*col, ds, col->DataBinding.FieldName, "column");
        if (col->Properties.ListSource)
          list(*col, col->Properties.ListSource, col->Properties.KeyFieldNames,
               col->Properties.ListFieldNames);
      }
      for (const TcxFooterSummaryItem& sum : view->DataController.FooterSummaryItems)
        fields(c, ds, sum.FieldName, "footer sum");
    }
    if (auto* grid = dynamic_cast<TDBGrid*>(&c)) {
      for (int i = 0; i < grid->ColumnCount(); ++i)
        fields(c, grid->DataSet(), grid->Columns(i)->FieldName, "column");
    }
    if (auto* vertical = dynamic_cast<TcxDBVerticalGrid*>(&c)) {
      TDataSet* ds = vertical->DataSource ? vertical->DataSource->DataSet() : nullptr;
      for (int i = 0; i < vertical->RowCount(); ++i)
        fields(c, ds, vertical->Rows(i)->FieldName, "row");
    }
  }

  TForm& form_;
  std::ostringstream out_;
};

}  // namespace

std::string CheckForm(TForm& form) { return Checker(form).Run(); }

}  // namespace survey

}  // namespace vorta
