/*
 * Serves list screens built over one query, from opening it to filtering, sorting and printing it.
 * FormShow keeps the query's text in SQL_INICIAL_Filtro, and Filtra builds each statement from
 * that text rather than from the filtered one, so criteria do not pile up. The ULTIMO_ strings
 * carry criterion and ordering from one filter to the next, and a title click updates the ordering
 * too. Filter and sort share one sequence: collect the parameter values, replace the SQL, put the
 * values back, reopen. The query must be assigned before FormShow, which takes its starting text.
 */
#include "frame/C_EntryGrid2.h"

#include <algorithm>
#include <memory>

#include "frame/BotoesToolBar.h"
#include "frame/C_FiltroGlobal.h"
#include "frame/RotinasAuditoria.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDireitos.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/U_Listagem.h"
#include "frame/U_Listagem5.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// ---- shared routines ---------------------------------------------------------------

std::vector<TParameterValue> GuardaParametros(const TQuery& query) {
  std::vector<TParameterValue> values;
  for (int i = 0; i < query.Params.Count(); ++i) {
    const TParam& p = query.Params[i];
    values.push_back({p.Value(), p.Name(), p.DataType()});
  }
  return values;
}

void RestauraParametros(TQuery& query, const std::vector<TParameterValue>& values) {
  for (const TParameterValue& v : values) {
    // Lookup is by name, so parameters may change position between the two statements. The type
    // goes in first, so that setting it cannot touch a value already restored.
    if (TParam* p = query.Params.FindParam(v.Name)) {
      p->SetDataType(static_cast<TFieldType>(v.DataType));
      p->SetValue(v.Value);
    }
  }
}

void OrdenaQuery(TQuery* Query, const std::string& Ordem) {
  TCursorTemporario espera;
  std::vector<std::string> lines = Query->SQL.Items();
  if (int ordem = LinhaDaMarca(lines, kMarcaOrderBy); ordem > 0)
    lines.erase(lines.begin() + ordem, lines.end());
  // A filter already applied stays after the one WHERE marker, where the
  // next filter replaces it.
  MarcaWhere(lines);
  lines.push_back(kMarcaOrderBy);
  lines.push_back(Ordem);
  // The order matters from here on: the values are read before Assign discards them and are back
  // before Open sends them.
  std::vector<TParameterValue> parametros = GuardaParametros(*Query);
  Query->SQL.Assign(lines);
  RestauraParametros(*Query, parametros);
  Query->Open();
}

// ---- the form ----------------------------------------------------------------------

TF_EntryGrid2::TF_EntryGrid2(TComponent* owner) : TForm(owner) {
  Width = 630;
  Height = 341;
  KeyPreview = true;

  Panel_ToolBar = make<TPanel>(this, "Panel_ToolBar", this);
  Panel_ToolBar->Align = alTop;
  Panel_ToolBar->Color = clWhite;
  Panel_TopToolBar = make<TPanel>(this, "Panel_TopToolBar", Panel_ToolBar);
  Panel_TopToolBar->Color = clWhite;
  ToolBar1 = make<TToolBar>(this, "ToolBar1", Panel_ToolBar);
  ToolBar1->ButtonWidth = 67;
  ToolBar1->ButtonHeight = 26;
  Bevel_Panel = make<TBevel>(this, "Bevel_Panel", Panel_ToolBar);

  // Fills B_Novo, B_Altera and B_Exclui, which the loop below and FormShow use without a null
  // check.
  CriaBotoesNovoAlteraExclui(this);
  B_Filtro = BotaoToolBar(this, ToolBar1, "B_Filtro", "&Filtro", "Filtra os dados");
  // The lambda calls the virtual method, so a descendant's override runs on the click.
  B_Filtro->OnClick = [this](TObject* s) { B_FiltroClick(s); };
  B_Print = BotaoToolBar(this, ToolBar1, "B_Print", "&Imprime", "Imprime relatório de conferência");
  B_Print->OnClick = [this](TObject* s) { B_PrintClick(s); };
  // FormShow does not touch this button, so it stays disabled until a descendant enables it.
  B_Print->SetEnabled(false);
  B_Sair = BotaoToolBar(this, ToolBar1, "B_Sair", "&Sair", "Fechar a tela");
  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
  for (TSpeedButton* b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print, B_Sair}) b->Flat = true;

  PopupMenu1 = make<TPopupMenu>(this, "PopupMenu1");
  Novo1 = ItemMenu(this, PopupMenu1, "Novo1", "&Novo", "Ins");
  Novo1->OnClick = [this](TObject* s) { Novo1Click(s); };
  Altera1 = ItemMenu(this, PopupMenu1, "Altera1", "&Altera", "Alt+Enter");
  Altera1->OnClick = [this](TObject* s) { Altera1Click(s); };
  Exclui1 = ItemMenu(this, PopupMenu1, "Exclui1", "&Exclui", "Ctrl+Del");
  Exclui1->OnClick = [this](TObject* s) { Exclui1Click(s); };
  N1 = ItemMenu(this, PopupMenu1, "N1", "-");
  Filtro1 = ItemMenu(this, PopupMenu1, "Filtro1", "&Filtro", "Ctrl+F");
  Filtro1->OnClick = [this](TObject* s) { Filtro1Click(s); };
  Imprime1 = ItemMenu(this, PopupMenu1, "Imprime1", "&Imprime", "Ctrl+P");
  Imprime1->OnClick = [this](TObject* s) { Imprime1Click(s); };
  N2 = ItemMenu(this, PopupMenu1, "N2", "-");
  Sair1 = ItemMenu(this, PopupMenu1, "Sair1", "&Sair", "Alt+F4");
  Sair1->OnClick = [this](TObject* s) { Sair1Click(s); };
  PopupMenu = PopupMenu1;
}

void TF_EntryGrid2::FormCreate(TObject* Sender) {
  TForm::FormCreate(Sender);
  PermiteLogAuditoria = true;
}

void TF_EntryGrid2::FormShow(TObject* Sender) {
  TForm::FormShow(Sender);
  // A descendant may have pointed the filter at another query with SetMaintableFiltro; otherwise
  // it works on MainTable.
  if (!MainTableFiltro) MainTableFiltro = MainTable;
  if (MainTableFiltro) SQL_INICIAL_Filtro = MainTableFiltro->SQL.Text();
  Application().ProcessMessages();

  telaAtual_.Registra(Name());
  TDireitos d = LeDireitos();
  NO_Insert = d.NO_Insert;
  NO_Update = d.NO_Update;
  NO_Delete = d.NO_Delete;
  B_Novo->SetEnabled(!NO_Insert);
  B_Exclui->SetEnabled(!NO_Delete);
  // Without the update right the button stays usable and is only renamed; a missing right disables
  // just New and Delete.
  B_Altera->Caption = NO_Update ? "&Visualiza" : "&Altera";
  // The menu entries copy the buttons' state, so they are set after the buttons.
  Novo1->Enabled = B_Novo->Enabled();
  Altera1->Enabled = B_Altera->Enabled();
  Exclui1->Enabled = B_Exclui->Enabled();

  if (MainTable) MainTable->Open();
}

void TF_EntryGrid2::FormClose(TObject* Sender, TCloseAction& Action) {
  TForm::FormClose(Sender, Action);
  telaAtual_.Devolve();
}

void TF_EntryGrid2::FormDestroy(TObject* Sender) {
  TForm::FormDestroy(Sender);
  if (MainTable) MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(TObject* Sender, TChar& Key) {
  TForm::FormKeyPress(Sender, Key);
  if (Key == VK_RETURN) {
    // Clearing the key keeps Enter from also reaching the focused control.
    Key = 0;
    SelectNext(ActiveControl(), true, true);
  }
}

// Shared by the filter button, which shows the dialog, and AplicaFiltro, which runs it hidden with
// an extra condition. When hidden, an invalid criterion leaves by exception, and the query and the
// remembered criteria stay as they were.
void TF_EntryGrid2::Filtra(bool oculto, const std::string* condicao) {
  TQuery* query = MainTableFiltro ? MainTableFiltro : MainTable;
  if (!query) return;
  std::string antes = query->SQL.Text();

  auto* dialog = make<TF_FiltroGlobal>(&Application(), "F_FiltroGlobal");
  F_FiltroGlobal = dialog;
  // Runs on the early return and on an exception too, so the dialog is freed and the global does
  // not dangle.
  ScopeExit libera([dialog] {
    dialog->Free();
    F_FiltroGlobal = nullptr;
  });
  // These inputs must be in place before Filtro, which reads the memo and the order list as soon
  // as it starts.
  dialog->SQL_MAINTABLE = SQL_INICIAL_Filtro;
  dialog->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
  dialog->CONDICAO_EXTRA = condicao ? *condicao : ULTIMA_CONDICAO_EXTRA;
  dialog->ListFieldOrderSelect->Items.SetCommaText(ULTIMO_ORDER_BY_Filtro);

  std::string novo = dialog->Filtro(query, oculto);

  std::vector<TParameterValue> parametros(
      dialog->ParametersValues.begin(),
      dialog->ParametersValues.begin() +
          std::min<size_t>(dialog->ParametersCount, dialog->ParametersValues.size()));
  std::string criterio = dialog->MemoWhere->Text();
  std::string ordem = dialog->ListFieldOrderSelect->Items.CommaText();
  std::string extra = dialog->CONDICAO_EXTRA;

  // The criterion's values are parameters, so the same text with other
  // values is still a new filter.
  bool mesmosValores = true;
  // Changing NOME = 'ANA' to NOME = 'BIA' leaves the same :FILTRO_1 in the text; only this
  // comparison sees the difference.
  for (const TParameterValue& p : parametros) {
    TParam* atual = query->Params.FindParam(p.Name);
    if (!atual || !(atual->Value() == p.Value)) mesmosValores = false;
  }
  // A cancelled dialog ends here as well: Filtro then returns the query's current text and leaves
  // its current values in the list, so the remembered criteria are not overwritten.
  if (SameText(novo, antes) && mesmosValores) return;

  ULTIMO_CRITERIO_Filtro = criterio;
  ULTIMO_ORDER_BY_Filtro = ordem;
  // A filter through the button reuses the last extra condition without replacing it.
  if (condicao) ULTIMA_CONDICAO_EXTRA = extra;
  TCursorTemporario espera;
  query->SQL.SetText(novo);
  RestauraParametros(*query, parametros);
  query->Open();
}

void TF_EntryGrid2::B_FiltroClick(TObject*) { Filtra(false, nullptr); }

void TF_EntryGrid2::AplicaFiltro(const std::string& Condicao) { Filtra(true, &Condicao); }

void TF_EntryGrid2::B_PrintClick(TObject*) {
  if (Grid) {
    auto listagem = std::make_unique<TF_Listagem>();
    F_Listagem = listagem.get();
    // Declared after listagem, so it runs first on leaving: the global is null before the listing
    // is destroyed.
    ScopeExit esquece([] { F_Listagem = nullptr; });
    listagem->CriaRelatorio(Grid);
    listagem->QRLabel1.Caption = "Listagem " + Caption;
    listagem->Preview();
  } else if (cxGridTV || cxGridBandTV) {
    auto listagem = std::make_unique<TF_Listagem5>();
    F_Listagem5 = listagem.get();
    ScopeExit esquece([] { F_Listagem5 = nullptr; });
    if (cxGridTV)
      listagem->CriaRelatorio(cxGridTV);
    else
      listagem->CriaRelatorio(cxGridBandTV);
    listagem->QRLabel1.Caption = "Listagem " + Caption;
    listagem->Preview();
  }
}

void TF_EntryGrid2::B_AlteraClick(TObject*) {}
void TF_EntryGrid2::B_ExcluiClick(TObject*) {}
void TF_EntryGrid2::B_SairClick(TObject*) { Close(); }
// The menu entries press the matching button instead of calling its handler, so both ways in share
// one path.
void TF_EntryGrid2::Novo1Click(TObject*) { PressionaBotao(B_Novo); }
void TF_EntryGrid2::Altera1Click(TObject*) { PressionaBotao(B_Altera); }
void TF_EntryGrid2::Exclui1Click(TObject*) { PressionaBotao(B_Exclui); }
void TF_EntryGrid2::Filtro1Click(TObject*) { PressionaBotao(B_Filtro); }
void TF_EntryGrid2::Imprime1Click(TObject*) { PressionaBotao(B_Print); }
void TF_EntryGrid2::Sair1Click(TObject*) { PressionaBotao(B_Sair); }

void TF_EntryGrid2::AtualizaValueFields(const std::string& pChaveUnica) {
  // The key column is written into the statement: only a plain column name.
  if (!IdentificadorValido(pChaveUnica)) throw Exception("Nome de coluna inválido: " + pChaveUnica);

  auto query = Create<TQuery>();
  query->DatabaseName = "Data_Base";
  // The starting text is wrapped so that a WHERE of its own does not meet the key condition. As it
  // is not the filtered text, the row is found even if it no longer meets the current filter.
  query->SQL.Add("SELECT * FROM ( " + SQL_INICIAL_Filtro + " )");
  query->SQL.Add(" WHERE " + pChaveUnica + " = :pChaveUnica");
  for (int i = 0; i < query->Params.Count(); ++i) {
    TParam& p = query->Params[i];
    // The list's own parameters are matched by position, because the starting text comes first in
    // the statement. With two of them, indexes 0 and 1 are copied from MainTable and index 2 takes
    // the key of the current row.
    if (SameText(p.Name(), "pChaveUnica")) {
      TField* key = MainTable->FieldByName(pChaveUnica);
      p.SetDataType(key->DataType());
      p.SetValue(key->Value());
    } else if (i < MainTable->Params.Count()) {
      p.SetDataType(MainTable->Params[i].DataType());
      p.SetValue(MainTable->Params[i].Value());
    }
  }
  query->Open();
  // The row is no longer in the starting list, for instance because it was deleted; the grid's
  // copy is left as it stands.
  if (query->IsEmpty()) return;

  // Only this row takes the database's values; changes other rows still
  // hold in the cache stay pending (applying the whole cache with a
  // statement that writes nothing would silently drop them).
  MainTable->RefreshCurrentRow(*query);
}

namespace {

// Sorts a grid's query by a column: cuts the text at the ORDER BY marker (or
// wraps it once as a sub-select) and appends the marker and the ordering.
void OrdenaPorTitulo(TColumn* Column, bool alterna) {
  TCursorTemporario espera;
  TField* field = Column ? Column->Field() : nullptr;
  if (!field) return;
  auto* query = dynamic_cast<TQuery*>(field->DataSet());
  if (!query) return;
  std::string campo = CampoEntreAspas(field->FieldName());
  std::string text = query->SQL.Text();
  std::string::size_type marca = text.find(kMarcaOrderBy);

  std::string direcao;
  // The comment after the direction is what the next click looks for. The first click on NOME
  // writes ASC, the second finds that text and writes DESC, the third does not find it and writes
  // ASC again. Without alterna no direction is written, and SQL sorts ascending by default.
  if (alterna)
    direcao = text.find("ORDER BY " + campo + " ASC /* ORDER ASC */") != std::string::npos
                  ? " DESC /* ORDER DESC */"
                  : " ASC /* ORDER ASC */";

  std::vector<TParameterValue> parametros = GuardaParametros(*query);
  query->SQL.SetText(marca != std::string::npos ? text.substr(0, marca)
                                                : "SELECT * FROM (" + text + ") X");
  query->SQL.Add(kMarcaOrderBy);
  query->SQL.Add("ORDER BY " + campo + direcao);
  RestauraParametros(*query, parametros);
  query->Open();

  // Only the query that the list filters updates the remembered ordering, so the next filter sorts
  // by the clicked column. The entry holds the name without a direction.
  if (auto* lista = dynamic_cast<TF_EntryGrid2*>(query->Owner());
      lista && lista->MainTableFiltro == query)
    lista->ULTIMO_ORDER_BY_Filtro = campo;
}

}  // namespace

void TF_EntryGrid2::OnCliqueTitulo(TColumn* Column) { OrdenaPorTitulo(Column, true); }

void CliqueTituloGrid(TColumn* Column) { OrdenaPorTitulo(Column, false); }

}  // namespace vorta
