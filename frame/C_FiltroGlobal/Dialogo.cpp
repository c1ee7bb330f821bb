/*
 * Builds a criterion and an ordering for a list and turns them into one SELECT wrapped round the
 * list's own SQL. Filtro loads the query's fields and parameters, then reaches B_OKClick through
 * the dialog or, in hidden mode, directly. The operator buttons only append text to MemoWhere;
 * B_OKClick compiles that text, adds the ordering and tries the statement on Query1 before
 * accepting it. The outcome is a pair that belongs together: ResultCommand and the values for its
 * parameters in ParametersValues. Field lookups go through MTable, so they find nothing until
 * Filtro has set it.
 */
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "frame/C_FiltroGlobal.h"
#include "frame/C_PesquisaGlobal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/Translator.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

TF_FiltroGlobal* F_FiltroGlobal = nullptr;

namespace {

// "NOME", "NOME desc", "\"NOME\"" -> the field name and the direction.
void LeItemOrdem(const std::string& item, std::string& campo, bool& desc) {
  campo = Trim(item);
  // More than five characters are required, so some text is left once the suffix is cut: "NOME
  // desc" has nine, the last five are " desc", and "NOME" remains.
  desc = campo.size() > 5 && SameText(campo.substr(campo.size() - 5), " desc");
  if (desc) campo = TrimRight(campo.substr(0, campo.size() - 5));
  // The direction has to be cut before this test, because the closing quote must be the last
  // character. A doubled quote inside the name becomes a single one.
  if (campo.size() >= 2 && campo.front() == '"' && campo.back() == '"')
    campo = StringReplace(campo.substr(1, campo.size() - 2), "\"\"", "\"", true, false);
}

// Decides whether TextoOrdenacao may write an ascending field without quotes. NOME_1 passes; Nome,
// 1NOME and the empty name do not. The casts matter because isupper and isdigit are undefined for
// negative char values, which accented letters can give.
bool NomeSimples(const std::string& name) {
  if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isupper(static_cast<unsigned char>(c)) ||
           std::isdigit(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#';
  });
}

}  // namespace

// ---- the dialogs -----------------------------------------------------------------

TDialogoFiltro::TDialogoFiltro(TComponent* owner) : TForm(owner) {
  Caption = "Filtro";
  Panel_ToolBar = make<TPanel>(this, "Panel_ToolBar", this);
  Panel_ToolBar->Align = alTop;
  Panel_ToolBar->Color = clWhite;
  ToolBar1 = make<TToolBar>(this, "ToolBar1", Panel_ToolBar);
  CriaBotoesOkCancela(this, ToolBar1);
}

TF_FiltroGlobal::TF_FiltroGlobal(TComponent* owner) : TDialogoFiltro(owner) {
  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  TabSheet1 = make<TTabSheet>(this, "TabSheet1", PageControl1);
  TabSheet1->Caption = "Critério de Seleção";
  TabSheet2 = make<TTabSheet>(this, "TabSheet2", PageControl1);
  TabSheet2->Caption = "Classificação";
  PageControl1->SetActivePage(TabSheet1);

  Label1 = make<TLabel>(this, "Label1", TabSheet1);
  Label1->Caption = "Campos disponíveis";
  ListFieldWhere = make<TListBox>(this, "ListFieldWhere", TabSheet1);
  ListFieldWhere->SetSorted(true);
  Label2 = make<TLabel>(this, "Label2", TabSheet1);
  Label2->Caption = "Critério";
  MemoWhere = make<TMemo>(this, "MemoWhere", TabSheet1);
  SpeedButton1 = make<TSpeedButton>(this, "SpeedButton1", TabSheet1);
  SpeedButton1->Caption = "&Limpar";
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2 = make<TSpeedButton>(this, "SpeedButton2", TabSheet1);
  SpeedButton2->Caption = "&Restaurar";
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  GroupBox1 = make<TGroupBox>(this, "GroupBox1", TabSheet1);
  GroupBox1->Caption = "Operadores";

  // Each handler keeps its own copy of the action, since it runs long after this lambda's
  // arguments are gone. An empty hint also leaves ShowHint off.
  auto button = [this](const char* name, const char* caption, const char* hint,
                       std::function<void()> action) {
    auto* b = make<TSpeedButton>(this, name, GroupBox1);
    b->Caption = caption;
    b->Hint = hint;
    b->ShowHint = *hint != 0;
    b->OnClick = [action](TObject*) { action(); };
    return b;
  };
  B_Igual = button("B_Igual", "=", "Igual", [this] { Comparacao("Valor igual a", "="); });
  B_Diferente =
      button("B_Diferente", "<>", "Diferente", [this] { Comparacao("Diferente de", "<>"); });
  B_Menor = button("B_Menor", "<", "Menor", [this] { Comparacao("Menor que", "<"); });
  B_Maior = button("B_Maior", ">", "Maior", [this] { Comparacao("Maior que", ">"); });
  B_MenorIgual = button("B_MenorIgual", "<=", "Menor ou Igual",
                        [this] { Comparacao("Menor ou igual a", "<="); });
  B_MaiorIgual = button("B_MaiorIgual", ">=", "Maior ou Igual",
                        [this] { Comparacao("Maior ou igual a", ">="); });
  B_Iniciado = button("B_Iniciado", "Iniciado por", "", [this] { Like("Iniciado por", "", "%"); });
  B_Contendo = button("B_Contendo", "Contendo", "", [this] { Like("Contendo", "%", "%"); });
  B_Finalizado =
      button("B_Finalizado", "Finalizado por", "", [this] { Like("Finalizado por", "%", ""); });
  B_Periodo = button("B_Periodo", "Período", "", [this] { Periodo(); });
  B_E = button("B_E", "E", "", [this] { Acrescenta(" AND "); });
  B_OU = button("B_OU", "OU", "", [this] { Acrescenta(" OR "); });
  B_AbreParenteses =
      button("B_AbreParenteses", "(", "Abre Parênteses", [this] { Acrescenta(" ( "); });
  B_FechaParenteses =
      button("B_FechaParenteses", ")", "Fecha Parênteses", [this] { Acrescenta(" ) "); });

  Label3 = make<TLabel>(this, "Label3", TabSheet2);
  Label3->Caption = "Campos disponíveis";
  ListFieldOrder = make<TListBox>(this, "ListFieldOrder", TabSheet2);
  ListFieldOrder->SetSorted(true);
  ListFieldOrder->OnDblClick = [this](TObject* s) { B_adicionaClick(s); };
  Label4 = make<TLabel>(this, "Label4", TabSheet2);
  Label4->Caption = "Classificar por";
  // Left unsorted on purpose of use: the order of the items here is the order of the columns in
  // the ORDER BY.
  ListFieldOrderSelect = make<TListBox>(this, "ListFieldOrderSelect", TabSheet2);
  ListFieldOrderSelect->OnDblClick = [this](TObject* s) { B_RemoveClick(s); };
  B_adiciona = make<TSpeedButton>(this, "B_adiciona", TabSheet2);
  B_adiciona->Caption = "&Adiciona >>";
  B_adiciona->OnClick = [this](TObject* s) { B_adicionaClick(s); };
  B_Remove = make<TSpeedButton>(this, "B_Remove", TabSheet2);
  B_Remove->Caption = "<< &Remove";
  B_Remove->OnClick = [this](TObject* s) { B_RemoveClick(s); };
  ckDesc = make<TCheckBox>(this, "ckDesc", TabSheet2);
  ckDesc->Caption = "Decrescente";

  Query1 = make<TQuery>(this, "Query1");
  Query1->DatabaseName = "Data_Base";
}

std::vector<std::string> TF_FiltroGlobal::Campos() const {
  return MTable ? MTable->GetFieldNames() : std::vector<std::string>{};
}

// Returns the SQL the list is to run. The criterion and the chosen ordering are not cleared
// between calls, so a hidden call applies again whatever the controls hold.
std::string TF_FiltroGlobal::Filtro(TQuery*& MainTable, bool Oculto) {
  MTable = MainTable;
  ParametersValues.clear();
  for (int i = 0; i < MTable->Params.Count(); ++i) {
    const TParam& p = MTable->Params[i];
    ParametersValues.push_back({p.Value(), p.Name(), p.DataType()});
  }
  ParametersCount = static_cast<int>(ParametersValues.size());

  std::vector<std::string> campos = Campos();
  ListFieldWhere->Items.Clear();
  ListFieldOrder->Items.Clear();
  for (const std::string& campo : campos) {
    ListFieldWhere->Items.Add(campo);
    // A field already chosen for the ordering is kept out of the available list, so it cannot be
    // added twice. The item is parsed first because "NOME desc" must count as NOME.
    bool chosen = false;
    for (const std::string& item : ListFieldOrderSelect->Items.Items()) {
      std::string name;
      bool desc;
      LeItemOrdem(item, name, desc);
      if (name == campo) chosen = true;
    }
    if (!chosen) ListFieldOrder->Items.Add(campo);
  }
  // SpeedButton2Click puts this text back, so restoring means the criterion as it stood when
  // Filtro was called.
  StrWhere = MemoWhere->Text();

  // Hidden mode goes through the same compilation and test as the OK button. A failure therefore
  // still shows its message, and Abort leaves before ResultCommand is returned.
  if (Oculto) {
    B_OKClick(this);
    return ResultCommand;
  }
  if (ShowModal() == mrOk) return ResultCommand;
  // After a cancel ResultCommand may hold a statement that failed its test, so the query's present
  // SQL is returned instead.
  return MTable->SQL.Text();
}

std::string TF_FiltroGlobal::TextoOrdenacao() const {
  std::vector<std::string> campos = Campos();
  std::string text;
  for (const std::string& item : ListFieldOrderSelect->Items.Items()) {
    std::string campo;
    bool desc;
    LeItemOrdem(item, campo, desc);
    // The chosen items outlive a call and may name a field the present query does not have.
    // B_OKClick catches this and reports it through MostraErro.
    if (std::find(campos.begin(), campos.end(), campo) == campos.end())
      throw Exception("Campo não disponível: " + campo);
    if (!text.empty()) text += ",";
    if (desc)
      text += CampoEntreAspas(campo) + " desc";
    else
      text += NomeSimples(campo) ? campo : CampoEntreAspas(campo);
  }
  return text;
}

// Does not return: Abort leaves the caller after the message. B_OKClick relies on this, because
// the code after its catch blocks would otherwise carry on with a half-built or refused statement.
void TF_FiltroGlobal::MostraErro(const std::string& message) {
  MessageDlg("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r" + message,
             mtError, {mbOK});
  Abort();
}

void TF_FiltroGlobal::B_OKClick(TObject*) {
  // Parameter names of the criterion must not meet those of the list's own SQL.
  std::vector<std::string> reserved =
      oracle::ParseParamNames(SQL_MAINTABLE + "\r\n" + CONDICAO_EXTRA);
  std::string prefixo = "FILTRO_";
  // Lengthens the prefix until no reserved name starts with it, ignoring case. If the list's SQL
  // uses :filtro_1, the first pass turns FILTRO_ into FILTROX_ and the second finds no clash. It
  // ends because a name can start with only one of these prefixes.
  for (bool clash = true; clash;) {
    clash = false;
    for (const std::string& name : reserved)
      if (UpperCase(name).rfind(prefixo, 0) == 0) clash = true;
    if (clash) prefixo.insert(prefixo.size() - 1, "X");
  }

  std::string memo = Trim(MemoWhere->Text());
  std::string extra = Trim(CONDICAO_EXTRA);
  std::string ordem;
  TCriterioCompilado criterio;
  try {
    if (!memo.empty()) criterio = CompilaCriterioFiltro(memo, Campos(), prefixo);
    ordem = TextoOrdenacao();
  } catch (const Exception& e) {
    MostraErro(e.Message());
  }

  // Each part gets its own parentheses so that an OR inside it cannot escape. With A = 1 OR B = 2
  // and an extra C = 3, the result is (A = 1 OR B = 2) AND (C = 3); without them the extra
  // condition would bind only to B = 2.
  std::string condicao;
  if (!memo.empty() && !extra.empty())
    condicao = "(" + criterio.Condicao + ") AND (" + CONDICAO_EXTRA + ")";
  else if (!memo.empty())
    condicao = "(" + criterio.Condicao + ")";
  else if (!extra.empty())
    condicao = "(" + CONDICAO_EXTRA + ")";

  // Wrapping the list's SQL as a subquery lets the criterion and the ordering use its output
  // column names, whatever joins or WHERE it has inside.
  std::string base = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
  // The test statement has the same condition and ordering as the real one, but 1 = 0 keeps it
  // from returning rows, so the database checks the text without fetching the list.
  std::string teste =
      base + (condicao.empty() ? " where 1 = 0" : " where " + condicao + " and 1 = 0");
  ResultCommand = base + (condicao.empty() ? "" : " where " + condicao);
  if (!ordem.empty()) {
    teste += "/* Clausula ORDER BY */ order by " + ordem;
    ResultCommand += "/* Clausula ORDER BY */ order by " + ordem;
  }

  // The kept parameters (less those of an earlier criterion), then the new ones.
  std::vector<TParameterValue> values;
  for (int i = 0; i < ParametersCount && i < static_cast<int>(ParametersValues.size()); ++i) {
    const TParameterValue& kept = ParametersValues[i];
    // The query may still carry parameters from a filter accepted before. Keeping them would leave
    // two values under one name, such as FILTRO_1.
    if (UpperCase(kept.Name).rfind(prefixo, 0) != 0) values.push_back(kept);
  }
  values.insert(values.end(), criterio.Parametros.begin(), criterio.Parametros.end());

  try {
    Query1->Close();
    Query1->SQL.SetText(teste);
    for (const TParameterValue& p : values) {
      // A kept value whose name is not in the statement is passed over.
      if (TParam* param = Query1->Params.FindParam(p.Name)) {
        param->SetDataType(static_cast<TFieldType>(p.DataType));
        param->SetValue(p.Value);
      }
    }
    Query1->Open();
    Query1->Close();
  } catch (const Exception& e) {
    MostraErro(e.Message());
  }
  // Replaced only after the test has opened, so a refused criterion leaves the earlier values in
  // place for the next attempt.
  ParametersValues = std::move(values);
  ParametersCount = static_cast<int>(ParametersValues.size());
  SetModalResult(mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

void TF_FiltroGlobal::SpeedButton1Click(TObject*) { MemoWhere->Clear(); }

void TF_FiltroGlobal::SpeedButton2Click(TObject*) { MemoWhere->SetText(StrWhere); }

// An empty string means that no field is selected; the callers test for it before writing
// anything.
std::string TF_FiltroGlobal::CampoSelecionado() const {
  int i = ListFieldWhere->ItemIndex();
  return i >= 0 ? ListFieldWhere->Items[i] : std::string();
}

// The piece goes at the end of the memo, not at the cursor, and must bring its own spaces to stay
// apart from what is already there.
void TF_FiltroGlobal::Acrescenta(const std::string& piece) {
  MemoWhere->SetText(MemoWhere->Text() + piece);
}

std::string TF_FiltroGlobal::FormataValor(const std::string& campo,
                                          const std::string& valor) const {
  TField* field = MTable ? MTable->FindField(campo) : nullptr;
  std::string kind = field ? field->ClassName() : "";
  // Text is written as a well-formed literal (the apostrophe doubled), so the
  // criterion reads back as exactly what was typed.
  if (kind == "TStringField") return QuotedStr(valor);
  if (kind == "TDateTimeField") {
    TDateTime date;
    // Abort on an unreadable date also ends the calling button's action, so nothing is appended to
    // the memo.
    if (!TryStrToDate(valor, date)) {
      MessageDlg("Data Inválida!\n\rEstilo válido : DD/MM/AAAA", mtError, {mbOK});
      Abort();
    }
    return "TO_DATE('" + FormatDateTime("dd/mm/yyyy", date) + "', 'DD-MM-YYYY')";
  }
  // Numbers and other kinds go in as typed; they are only checked when B_OKClick compiles and
  // tests the criterion.
  return valor;
}

void TF_FiltroGlobal::Comparacao(const std::string& caption, const std::string& op) {
  std::string valor = Trim(InputBox(caption, "", ""));
  std::string campo = CampoSelecionado();
  if (campo.empty()) {
    MessageDlg("Selecione um campo disponível!", mtError, {mbOK});
    return;
  }
  if (valor.empty()) return;
  // For a text field, the operator = and the value ANA, the piece ends in = 'ANA'.
  Acrescenta(" " + CampoEntreAspas(campo) + " " + op + " " + FormataValor(campo, valor));
}

void TF_FiltroGlobal::Like(const std::string& caption, const std::string& before,
                           const std::string& after) {
  std::string campo = CampoSelecionado();
  if (campo.empty()) throw Exception("Nenhum campo foi selecionado !");
  std::string valor = Trim(InputBox(caption, "", ""));
  if (valor.empty()) return;
  // The wildcards are joined before quoting so that they fall inside the literal: "Contendo" with
  // ANA gives like '%ANA%', "Iniciado por" gives like 'ANA%'.
  Acrescenta(" " + CampoEntreAspas(campo) + " like " + QuotedStr(before + valor + after));
}

void TF_FiltroGlobal::Periodo() {
  std::string campo = CampoSelecionado();
  if (campo.empty()) {
    MessageDlg("Selecione um campo disponível!", mtError, {mbOK});
    return;
  }
  // Both ends are formatted before the memo is touched, so a bad date in either one leaves the
  // criterion unchanged.
  std::string inicial = FormataValor(campo, Trim(InputBox("Valor Inicial", "", "")));
  std::string final = FormataValor(campo, Trim(InputBox("Valor Final", "", "")));
  Acrescenta(" " + CampoEntreAspas(campo) + " BETWEEN " + inicial + " AND " + final);
}

void TF_FiltroGlobal::B_adicionaClick(TObject*) {
  int i = ListFieldOrder->ItemIndex();
  if (i < 0) return;
  std::string campo = ListFieldOrder->Items[i];
  // The field moves from one list to the other and goes last, which makes it the least significant
  // column of the ordering.
  ListFieldOrderSelect->Items.Add(ckDesc->Checked() ? campo + " desc" : campo);
  ListFieldOrder->Items.Delete(i);
  // Clearing the selection keeps a second click from moving a field the user did not pick.
  ListFieldOrder->SetItemIndex(-1);
}

void TF_FiltroGlobal::B_RemoveClick(TObject*) {
  int i = ListFieldOrderSelect->ItemIndex();
  if (i < 0) return;
  std::string item = ListFieldOrderSelect->Items[i];
  // Takes off the suffix that B_adicionaClick adds, so the plain field name returns to the
  // available list.
  if (item.size() >= 5 && item.compare(item.size() - 5, 5, " desc") == 0)
    item.erase(item.size() - 5);
  ListFieldOrder->Items.Add(item);
  ListFieldOrderSelect->Items.Delete(i);
  ListFieldOrderSelect->SetItemIndex(-1);
}

}  // namespace vorta
