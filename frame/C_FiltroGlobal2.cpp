/*
 * Turns rows of criteria into the WHERE part of a list's SQL and reopens the list with it. Filtro
 * saves the list's parameters, shows the dialog and hands over to Aplica, which works on a copy of
 * the statement. Aplica cuts the old criteria, writes the new ones and opens the result on
 * QryTeste; only if that works does it change the list's query. The saved names and values are
 * parallel vectors that last for one Filtro call, while the criteria rows stay in Q_Criterio for
 * the next.
 */
#include "frame/C_FiltroGlobal2.h"

#include <cstdlib>

#include "frame/AtualizacaoQuery.h"
#include "frame/C_FiltroGlobal.h"
#include "frame/FonteDados.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/Translator.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;

const char* const kSQLCriterioFiltro = R"sql(
select rpad(' ', 2) CONECTOR, rpad(' ', 30) CAMPO, rpad(' ', 15) OPERADOR,
       rpad(' ', 40) VALOR1, rpad(' ', 40) VALOR2
  from dual
 where 1 = 0
)sql";

TUpdateSQL* PreparaCriterioFiltro(TComponent* Owner, TQuery* query) {
  query->DatabaseName = "Data_Base";
  query->SQL.SetText(kSQLCriterioFiltro);
  // These sizes repeat the rpad widths of the SELECT and must change together with them. A whole
  // "DENTRO" list has to fit in the 40 characters of VALOR1.
  query->SetFieldType("CONECTOR", ftString, 2);
  query->SetFieldType("CAMPO", ftString, 30);
  query->SetFieldType("OPERADOR", ftString, 15);
  query->SetFieldType("VALOR1", ftString, 40);
  query->SetFieldType("VALOR2", ftString, 40);
  return AtualizacaoDaQuery(Owner, "Upd_Criterio", query, kAtualizacaoSoNoCache);
}

namespace {

struct OperadorFiltroGlobal2 {
  const char* nome;
  const char* sql;
};
// The first text is what the row stores and the second what goes into the statement. Three names
// share LIKE, so Aplica has to look at the name to place the wildcards.
const OperadorFiltroGlobal2 kOperadores[] = {
    {"CONTENDO", "LIKE"},   {"DENTRO", "IN"}, {"DIFERENTE", "<>"},   {"ENTRE", "BETWEEN"},
    {"FINALIZADO", "LIKE"}, {"IGUAL", "="},   {"INICIADO", "LIKE"},  {"MAIOR", ">"},
    {"MAIOR IGUAL", ">="},  {"MENOR", "<"},   {"MENOR IGUAL", "<="}, {"NULO", "IS NULL"},
};

// A criterion row that cannot be turned into SQL.
struct CriterioInvalido {};

// The type travels with the value because the parameter's data type is set before its value when
// binding.
struct ValorFiltroGlobal2 {
  Variant value;
  TFieldType type;
};

// 'O''BRIEN' -> O'BRIEN; text without quotes stays as it is.
std::string SemAspas(const std::string& text) {
  // Two characters are the minimum, so a lone apostrophe is not taken for both quotes at once.
  if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
    return StringReplace(text.substr(1, text.size() - 2), "''", "'", true, false);
  return text;
}

// A typed value, by the class of the field it is compared with.
ValorFiltroGlobal2 Converte(TField* field, const std::string& typed) {
  std::string kind = field ? field->ClassName() : "";
  if (kind == "TStringField") return {Variant(typed), ftString};
  if (kind == "TDateTimeField") {
    TDateTime date;
    // Abort is not a CriterioInvalido, so it passes the catch in Aplica and leaves Filtro with the
    // list's query untouched.
    if (!TryStrToDate(typed, date)) {
      MessageDlg("Data Inválida!\n\rFormato válido : DD/MM/AAAA", mtError, {mbOK});
      Abort();
    }
    return {Variant(date), ftDateTime};
  }
  if (dynamic_cast<TNumericField*>(field)) {
    // A decimal comma is accepted: "1,5" becomes "1.5" and is bound as 1.5. A thousands separator
    // is not: "1.234,5" becomes "1.234.5", strtod stops at the second point, and the leftover text
    // makes the row invalid.
    std::string text = StringReplace(typed, ",", ".", true, false);
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != 0) throw CriterioInvalido{};
    return {Variant(v), ftFloat};
  }
  // Other kinds took the value as typed, quotes included.
  return {Variant(SemAspas(typed)), ftString};
}

// "1, 2, 3" or "'A', 'B'": the items of a "DENTRO" list, which the clerk
// writes as a list of literals.
std::vector<std::string> Itens(const std::string& list) {
  std::vector<std::string> items;
  std::string current;
  bool quoted = false;
  for (char c : list) {
    // A doubled apostrophe switches the state twice and so leaves it unchanged. A comma inside
    // quotes does not split: 'A, B', 'C' gives two items, still with their quotes.
    if (c == '\'') quoted = !quoted;
    if (c == ',' && !quoted) {
      items.push_back(Trim(current));
      current.clear();
    } else {
      current += c;
    }
  }
  items.push_back(Trim(current));
  // An empty list, a trailing comma or "1,,2" leaves an empty item and makes the whole criterion
  // invalid. The caller can therefore count on at least one item.
  for (const std::string& item : items)
    if (item.empty()) throw CriterioInvalido{};
  return items;
}

}  // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(TComponent* owner) : TDialogoFiltro(owner) {
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "Critério de Seleção";
  Label2 = make<TLabel>(this, "Label2", this);
  Label2->Caption = "Campo";
  Label3 = make<TLabel>(this, "Label3", this);
  Label3->Caption = "Operador";
  Label4 = make<TLabel>(this, "Label4", this);
  Label4->Caption = "Valor";

  Q_Criterio = make<TQuery>(this, "Q_Criterio");
  Upd_Criterio = PreparaCriterioFiltro(this, Q_Criterio);
  Q_Criterio->OnNewRecord = [this](TDataSet& ds) { Q_CriterioNewRecord(ds); };
  DS_Criterio = FonteDe(this, "DS_Criterio", Q_Criterio);

  DBNavigator1 = make<TDBNavigator>(this, "DBNavigator1", this);
  DBNavigator1->DataSource = DS_Criterio;
  DBNavigator1->ConfirmDelete = false;
  DBNavigator1->VisibleButtons = {nbInsert, nbDelete};
  DBCtrlGrid1 = make<TDBCtrlGrid>(this, "DBCtrlGrid1", this);
  DBCtrlGrid1->DataSource = DS_Criterio;
  DBCtrlGrid1->RowCount = 8;

  DBComboBox3 = make<TDBComboBox>(this, "DBComboBox3", DBCtrlGrid1);
  DBComboBox3->bind(DS_Criterio, "CONECTOR");
  // A drop-down list allows no free typing, which matters because Aplica accepts only the
  // connectors, fields and operators it knows.
  DBComboBox3->Style = csDropDownList;
  DBComboBox3->Items.SetItems({"E", "OU"});
  DBComboBox1 = make<TDBComboBox>(this, "DBComboBox1", DBCtrlGrid1);
  DBComboBox1->bind(DS_Criterio, "CAMPO");
  DBComboBox1->Style = csDropDownList;
  DBComboBox2 = make<TDBComboBox>(this, "DBComboBox2", DBCtrlGrid1);
  DBComboBox2->bind(DS_Criterio, "OPERADOR");
  DBComboBox2->Style = csDropDownList;
  for (const OperadorFiltroGlobal2& op : kOperadores) DBComboBox2->Items.Add(op.nome);
  DBComboBox2->OnChange = [this](TObject* s) { DBComboBox2Change(s); };
  DBEdit1 = make<TDBEdit>(this, "DBEdit1", DBCtrlGrid1);
  DBEdit1->bind(DS_Criterio, "VALOR1");
  DBEdit1->OnEnter = [this](TObject* s) { DBEdit1Enter(s); };
  DBEdit2 = make<TDBEdit>(this, "DBEdit2", DBCtrlGrid1);
  DBEdit2->bind(DS_Criterio, "VALOR2");
  DBEdit2->OnEnter = [this](TObject* s) { DBEdit2Enter(s); };

  QryTeste = make<TQuery>(this, "QryTeste");
  QryTeste->DatabaseName = "Data_Base";
}

// Gives a new row values that Aplica accepts. The connector of the first row is ignored there, so
// the default "E" does no harm on it.
void TF_FiltroGlobal2::Q_CriterioNewRecord(TDataSet& DataSet) {
  DataSet.FieldByName("CONECTOR")->SetAsString("E");
  DataSet.FieldByName("OPERADOR")->SetAsString("IGUAL");
  if (Trim(DataSet.FieldByName("CAMPO")->AsString()).empty())
    DataSet.FieldByName("CAMPO")->SetAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBComboBox2Change(TObject*) {
  // Fields can be changed only while the row is being edited or inserted. The clearing below drops
  // values the new operator does not use, so they do not linger in the row.
  if (Q_Criterio->State() != dsEdit && Q_Criterio->State() != dsInsert) return;
  std::string op = DBComboBox2->Text();
  if (op == "NULO") Q_Criterio->FieldByName("VALOR1")->Clear();
  if (op != "ENTRE") Q_Criterio->FieldByName("VALOR2")->Clear();
}

// Worked out on each entry, since the operator can differ from row to row.
void TF_FiltroGlobal2::DBEdit1Enter(TObject*) { DBEdit1->ReadOnly = DBComboBox2->Text() == "NULO"; }

void TF_FiltroGlobal2::DBEdit2Enter(TObject*) {
  DBEdit2->ReadOnly = DBComboBox2->Text() != "ENTRE";
}

void TF_FiltroGlobal2::B_OKClick(TObject*) {
  // Posts the row still being edited, so that the loop in Aplica reads it with the others.
  if (Q_Criterio->Editing()) Q_Criterio->Post();
  SetModalResult(mrOk);
}

void TF_FiltroGlobal2::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

void TF_FiltroGlobal2::Filtro(TQuery*& MTable) {
  DBComboBox1->Items.Clear();
  for (const std::string& name : MTable->GetFieldNames()) DBComboBox1->Items.Add(name);
  CampoDefault = MTable->FieldCount() > 0 ? MTable->Fields(0)->FieldName() : std::string();
  // The values are saved by name before the statement is rewritten, so that bindAll can give them
  // to both the test query and the new text.
  ParametersValues.clear();
  nomesParametros_.clear();
  for (int i = 0; i < MTable->Params.Count(); ++i) {
    ParametersValues.push_back(MTable->Params[i].Value());
    nomesParametros_.push_back(MTable->Params[i].Name());
  }
  // Opened only once; reopening would lose the rows of the last filter, which exist only in the
  // cache.
  if (!Q_Criterio->Active()) Q_Criterio->Open();
  Q_Criterio->First();
  OK = false;
  // Runs on every way out, including a cancel and an Abort raised during Aplica.
  ScopeExit limpa([this] {
    ParametersValues.clear();
    nomesParametros_.clear();
  });
  if (ShowModal() != mrOk) return;
  Aplica(MTable);
}

void TF_FiltroGlobal2::Aplica(TQuery* MTable) {
  std::vector<std::string> lines = MTable->SQL.Items();
  std::vector<std::string> tail;
  // The ordering, marker line included, is set aside so that the criteria can be written at the
  // end of the remaining lines.
  if (int order = LinhaDaMarca(lines, kMarcaOrderBy); order > 0) {
    tail.assign(lines.begin() + order, lines.end());
    lines.erase(lines.begin() + order, lines.end());
  }
  // The criteria replace everything after the one WHERE marker: the last
  // filter's, and nothing of the statement's own.
  MarcaWhere(lines);
  lines.erase(lines.begin() + LinhaDaMarca(lines, kMarcaWhere), lines.end());
  lines.push_back(kMarcaWhere);

  // The criterion's parameter names stay clear of the statement's own.
  std::string rest;
  // Collected after the old criteria are cut, so the FILTRO_ names of the last filter do not count
  // as a clash and the prefix does not grow with each use.
  for (const auto& l : lines) rest += l + "\r\n";
  for (const auto& l : tail) rest += l + "\r\n";
  std::vector<std::string> own = oracle::ParseParamNames(rest);
  std::string prefixo = "FILTRO_";
  for (bool clash = true; clash;) {
    clash = false;
    for (const std::string& name : own)
      if (UpperCase(name).rfind(prefixo, 0) == 0) clash = true;
    if (clash) prefixo.insert(prefixo.size() - 1, "X");
  }

  std::vector<TParameterValue> binds;
  // Numbers the parameters in the order they are bound, FILTRO_1, FILTRO_2 and so on, and returns
  // the placeholder to write in the statement.
  auto bind = [&](const ValorFiltroGlobal2& v) {
    std::string name = prefixo + std::to_string(binds.size() + 1);
    binds.push_back({v.value, name, v.type});
    return ":" + name;
  };

  int rows = 0;
  try {
    for (Q_Criterio->First(); !Q_Criterio->Eof(); Q_Criterio->Next()) {
      std::string conector = Trim(Q_Criterio->FieldByName("CONECTOR")->AsString());
      std::string campo = Trim(Q_Criterio->FieldByName("CAMPO")->AsString());
      std::string operador = Trim(Q_Criterio->FieldByName("OPERADOR")->AsString());
      std::string valor1 = Trim(Q_Criterio->FieldByName("VALOR1")->AsString());
      std::string valor2 = Trim(Q_Criterio->FieldByName("VALOR2")->AsString());

      std::string con;
      if (rows > 0) {
        if (conector == "E")
          con = "AND";
        else if (conector == "OU")
          con = "OR";
        else
          throw CriterioInvalido{};
      }
      const OperadorFiltroGlobal2* op = nullptr;
      for (const OperadorFiltroGlobal2& o : kOperadores)
        if (operador == o.nome) op = &o;
      // The field name becomes part of the statement's text, so it must be one of the names Filtro
      // loaded from the query.
      bool known = false;
      for (const std::string& item : DBComboBox1->Items.Items())
        if (item == campo) known = true;
      if (!op || !known) throw CriterioInvalido{};

      TField* field = MTable->FindField(campo);
      std::string valor;
      if (operador == "NULO") {
      } else if (operador == "DENTRO") {
        // One parameter per item: "1, 2, 3" gives (:FILTRO_1, :FILTRO_2, :FILTRO_3) when nothing
        // was bound before.
        for (const std::string& item : Itens(valor1))
          valor += (valor.empty() ? "(" : ", ") + bind(Converte(field, SemAspas(item)));
        valor += ")";
      } else if (std::string(op->sql) == "LIKE") {
        // The wildcards are part of the bound value, not of the statement, and the pattern is
        // bound as text whatever the field's class.
        std::string pattern = operador == "INICIADO"     ? valor1 + "%"
                              : operador == "FINALIZADO" ? "%" + valor1
                                                         : "%" + valor1 + "%";
        valor = bind({Variant(pattern), ftString});
      } else {
        // "ENTRE" binds its two values in turn, giving BETWEEN :FILTRO_1 AND :FILTRO_2 for a first
        // row.
        valor = bind(Converte(field, valor1));
        if (operador == "ENTRE") valor += " AND " + bind(Converte(field, valor2));
      }
      if (rows == 0) lines.push_back("WHERE ");
      // Rows are joined without parentheses, so AND binds tighter than OR: A, "E" B, "OU" C reads
      // as (A AND B) OR C.
      lines.push_back(con + "  " + CampoEntreAspas(campo) + " " + op->sql + " " + valor);
      ++rows;
    }
  } catch (const CriterioInvalido&) {
    MessageDlg("Erro no Critério de Seleção!", mtError, {mbOK});
    return;
  }

  // The statement's own parameters take the kept values, the criterion's its own.
  auto bindAll = [&](TQuery& q) {
    // Names that went away with the old criteria are not found and are skipped. The prefix test
    // keeps a saved FILTRO_1 of the last filter from being written to the new parameter of that
    // name.
    for (size_t i = 0; i < nomesParametros_.size(); ++i)
      if (TParam* p = q.Params.FindParam(nomesParametros_[i]))
        if (UpperCase(p->Name()).rfind(prefixo, 0) != 0) p->SetValue(ParametersValues[i]);
    for (const TParameterValue& b : binds) {
      TParam& p = q.ParamByName(b.Name);
      p.SetDataType(static_cast<TFieldType>(b.DataType));
      p.SetValue(b.Value);
    }
  };

  bool passed = false;
  QryTeste->Close();
  QryTeste->SQL.Assign(lines);
  // With no criteria rows no WHERE has been written yet, so the test line has to open one itself.
  QryTeste->SQL.Add(rows > 0 ? "AND 1 = 0" : "WHERE 1 = 0");
  try {
    bindAll(*QryTeste);
    QryTeste->Open();
    passed = QryTeste->Active();
  } catch (const Exception&) {
  }
  QryTeste->Close();
  if (!passed) {
    MessageDlg("Erro no Critério de Seleção!", mtError, {mbOK});
    return;
  }
  // The ordering goes back only after the test, because the test's last line had to follow the
  // criteria directly.
  lines.insert(lines.end(), tail.begin(), tail.end());
  MTable->SQL.Assign(lines);
  // The new text brings new parameters, so the values are bound again before opening.
  bindAll(*MTable);
  MTable->Open();
  // Set only once the list has reopened; an exception from Open leaves it false for the caller.
  OK = true;
}

}  // namespace vorta
