/*
 * Lets the clerk choose rows from the caller's SQL and returns one column of them as texts. The
 * caller fills parametrosPesquisa, which Open, Pesquisa and the row handlers all read, so it has
 * to stay intact until the result is collected. Open runs the statement once to learn its columns,
 * then shows the dialog, where FormShow starts the first real search. Each search writes the
 * statement anew. Ticks are edits to the SEL field of Query, and Open reads them back before it
 * closes the query.
 */
#include "frame/C_PesquisaGlobal5Report.h"

#include "frame/AtualizacaoQuery.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

constexpr TColor kAzulEscuro = 6956042;

}  // namespace

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() {
  if (F_PesquisaGlobal5Report == this) F_PesquisaGlobal5Report = nullptr;
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(TComponent* owner)
    : TDialogoPesquisaColuna(owner) {
  // Ticks are kept in the local cache; the update object writes nothing.
  CriaQuery();
  UpdateSQL1 = AtualizacaoDaQuery(this, "UpdateSQL1", Query, kAtualizacaoSoNoCache);
  CriaToolBar();

  CriaPainelColuna({"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"});
  Word_Search->OnChange = [this](TObject* s) { Word_SearchChange(s); };
  B_Localiza = CriaB_Localiza([this](TObject* s) { B_LocalizaClick(s); });
  CriaCaixas();

  pnlAtivo = make<TPanel>(this, "pnlAtivo", this);
  chkAtivos = make<TCheckBox>(this, "chkAtivos", pnlAtivo);
  chkAtivos->Caption = "Ativos";
  // Set before OnClick is assigned, so building the dialog starts no search.
  chkAtivos->SetChecked(true);
  chkAtivos->OnClick = [this](TObject* s) {
    if (!mostrando_) B_LocalizaClick(s);
  };
  chkInativos = make<TCheckBox>(this, "chkInativos", pnlAtivo);
  chkInativos->Caption = "Inativos";
  chkInativos->OnClick = [this](TObject* s) {
    if (!mostrando_) B_LocalizaClick(s);
  };

  pnlMultiplasSelecao = make<TPanel>(this, "pnlMultiplasSelecao", this);
  b_SelecionarTodos = make<TSpeedButton>(this, "b_SelecionarTodos", pnlMultiplasSelecao);
  b_SelecionarTodos->Caption = "Selecionar Todos";
  b_SelecionarTodos->Hint = "Selecionar Todos";
  b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos = make<TSpeedButton>(this, "b_DesmarcarTodos", pnlMultiplasSelecao);
  b_DesmarcarTodos->Caption = "Desmarcar Todos";
  b_DesmarcarTodos->Hint = "Desmarcar Todos";
  b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao = make<TSpeedButton>(this, "b_InverterSelecao", pnlMultiplasSelecao);
  b_InverterSelecao->Caption = "Inverter Seleção";
  b_InverterSelecao->Hint = "Inverter Seleção";
  b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };

  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1->Align = alClient;
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  cxGrid1DBTableView1->DataController.SetDataSource(DataSource1);
  cxGrid1DBTableView1->OptionsView.GroupByBox = false;
  cxGrid1DBTableView1->OnDblClick = [this](TObject* s) { cxGrid1DBTableView1DblClick(s); };
  cxGrid1DBTableView1->OnCustomDrawCell = [this](TcxGridDBTableView* view, int row,
                                                 TcxGridDBColumn*, TcxCellStyle& style, bool&) {
    cxGrid1DBTableView1CustomDrawCell(row, row == view->FocusedRowIndex(), style.TextColor,
                                      style.Color);
  };
  grdColunSelecionado = cxGrid1DBTableView1->CreateColumn("grdColunSelecionado");
  grdColunSelecionado->Properties.CheckBox = true;
  // The same "1" and "0" that MarcaLinhas and the double click write to SEL and that Open compares
  // with; change them together.
  grdColunSelecionado->Properties.ValueChecked = "1";
  grdColunSelecionado->Properties.ValueUnchecked = "0";
  for (int i = 2; i <= 10; ++i) {
    auto* coluna =
        cxGrid1DBTableView1->CreateColumn("cxGrid1DBTableView1Column" + std::to_string(i));
    coluna->Options.Editing = false;
    coluna->Properties.ReadOnly = true;
  }
  // Created after the ten columns that Open rebinds, at index 10, so it stays hidden there and
  // still gives the painting each row's active value.
  grdAtivo = cxGrid1DBTableView1->CreateColumn("grdAtivo");
  grdAtivo->Visible = false;
  grdAtivo->Options.Editing = false;

  Localizar1 = CriaPopupMenu1(
      "Localizar1", "&Localizar", scNone, [this](TObject* s) { B_LocalizaClick(s); },
      /*AtalhosOkCancela=*/false);
  // The search box's only shortcut: Enter searches.
  Localizar2 =
      CriaPopupMenu2("Localizar2", "Localizar", [this](TObject* s) { B_LocalizaClick(s); });

  RestauraParametrosPadrao();
}

void TF_PesquisaGlobal5Report::RestauraParametrosPadrao() { parametrosPesquisa = {}; }

// Starts from an empty text for every search, because Pesquisa adds its active filter below the
// ORDER BY marker, where replacing the condition would not remove it.
void TF_PesquisaGlobal5Report::MontaQuery() {
  Query->Close();
  Query->SQL.Clear();
  Query->SQL.Add("SELECT T.*  FROM (");
  Query->SQL.Add(parametrosPesquisa.Sql);
  Query->SQL.Add(") T ");
  Query->SQL.Add(kMarcaWhere);
  Query->SQL.Add(kMarcaOrderBy);
}

// An OK with no rows, or with several rows and none ticked, gives an empty list; nullptr is left
// for a cancelled dialog.
std::unique_ptr<TStrings> TF_PesquisaGlobal5Report::Open() {
  TParametrosPesquisa& p = parametrosPesquisa;
  std::unique_ptr<TStrings> lista;
  try {
    const bool multipla = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->SetVisible(multipla);
    grdColunSelecionado->Visible = multipla;

    if (p.nomeCampoAtivo.empty() && AnsiUpperCase(p.Sql).find("ATIVO") != std::string::npos)
      p.nomeCampoAtivo = "ATIVO";
    pnlAtivo->SetVisible(!p.nomeCampoAtivo.empty());
    if (!p.nomeCampoAtivo.empty()) {
      // The active column's name is written into the statement as it is.
      if (!IdentificadorValido(p.nomeCampoAtivo))
        throw Exception("Nome de coluna inválido: " + p.nomeCampoAtivo);
      grdAtivo->DataBinding.FieldName = p.nomeCampoAtivo;
    }

    MontaQuery();
    // Opened without a condition just for the field names and captions needed below; FormShow's
    // search replaces these rows.
    Query->Open();
    Panel1->SetVisible(true);
    B_Localiza->SetVisible(true);
    Localizar1->Enabled = true;

    // Grid column 0 is the tick column, 1 to 9 the data columns: with
    // multiple selection the first query column (SEL) sits under the ticks.
    const std::vector<std::string> nomes = Query->GetFieldNames();
    ComboBox1->Items.SetItems(nomes);
    // With multiple selection, "select 0 SEL, codigo, nome" puts SEL in grid column 0, codigo in 1
    // and nome in 2. With single selection, "select codigo, nome" gives column 0 the index -1,
    // which hides it, and codigo goes to column 1. Columns past the last field are hidden.
    const int deslocamento = multipla ? 0 : 1;
    for (int k = 0; k < 10; ++k) {
      TcxGridDBColumn* coluna = cxGrid1DBTableView1->Columns(k);
      const int indice = k - deslocamento;
      if (indice >= 0 && indice < static_cast<int>(nomes.size())) {
        coluna->DataBinding.FieldName = nomes[indice];
        coluna->Caption = Query->Fields(indice)->DisplayLabel();
        coluna->Visible = true;
      } else {
        coluna->DataBinding.FieldName.clear();
        coluna->Visible = false;
      }
    }
    if (!p.nomeCampoAtivo.empty()) {
      int i = ComboBox1->Items.IndexOf(p.nomeCampoAtivo);
      if (i >= 0) ComboBox1->Items.Delete(i);
    }
    if (multipla) {
      grdColunSelecionado->Caption.clear();
      int i = ComboBox1->Items.IndexOf("SEL");
      if (i >= 0) ComboBox1->Items.Delete(i);
    }

    if (ComboBox1->Items.Count() > 3) {
      cxGrid1DBTableView1->OptionsView.ColumnAutoWidth = false;
      cxGrid1DBTableView1->ApplyBestFit();
    } else {
      cxGrid1DBTableView1->OptionsView.ColumnAutoWidth = true;
    }

    // DefaultField counts the list after the active column and SEL have left it: with SEL, CODIGO,
    // NOME and multiple selection, 2 chooses NOME.
    ComboBox1->SetItemIndex(p.DefaultField.AsInteger() - 1);
    ComboBox2->SetItemIndex(p.DefaultOperator.AsInteger() - 1);

    if (ShowModal() == mrOk) {
      lista = std::make_unique<TStrings>();
      // ResultField does not count SEL. A value of 1 reads Fields(1) with multiple selection, just
      // after SEL, and Fields(0) with single selection; both are codigo in the header's example.
      const int resultado = p.ResultField.AsInteger();
      if (Query->Active() && !Query->IsEmpty()) {
        // A single row left by the search is taken whether it is ticked or not, which lets
        // B_LocalizaClick accept it at once.
        if (multipla && Query->RecordCount() == 1) {
          lista->Add(Query->Fields(resultado)->AsString());
        } else if (multipla) {
          for (Query->First(); !Query->Eof(); Query->Next())
            if (Query->FieldByName("SEL")->AsString() == "1")
              lista->Add(Query->Fields(resultado)->AsString());
        } else {
          lista->Add(Query->Fields(resultado - 1)->AsString());
        }
      }
      RestauraParametrosPadrao();
    }
  } catch (...) {
    RestauraParametrosPadrao();
    Query->Close();
    throw;
  }
  Query->Close();
  return lista;
}

void TF_PesquisaGlobal5Report::FormShow(TObject* Sender) {
  TForm::FormShow(Sender);
  Word_Search->SetFocus();
  Word_Search->SelectAll();
  // While this is true, the boxes' click handlers start no search; the one search below sees both
  // boxes already reset.
  mostrando_ = true;
  chkAtivos->SetChecked(true);
  chkInativos->SetChecked(false);
  mostrando_ = false;
  // The box keeps the last search's text: a single row found here must not
  // be taken at once, or every later opening would close unseen on it.
  Pesquisa();
}

void TF_PesquisaGlobal5Report::FormClose(TObject* Sender, TCloseAction& Action) {
  TForm::FormClose(Sender, Action);
  // After an OK the parameters must survive the closing, because Open still reads ResultField from
  // them and restores the defaults itself.
  if (ModalResult() != mrOk) RestauraParametrosPadrao();
}

// Also runs from the two situation boxes, so changing one of them can accept the dialog when a
// single row remains.
void TF_PesquisaGlobal5Report::B_LocalizaClick(TObject* Sender) {
  if (Pesquisa() && Query->RecordCount() == 1) B_OKClick(Sender);
}

bool TF_PesquisaGlobal5Report::Pesquisa() {
  const std::string& campoAtivo = parametrosPesquisa.nomeCampoAtivo;
  if (pnlAtivo->Visible() && !chkAtivos->Checked() && !chkInativos->Checked()) {
    MessageDlg("Informe uma das situações, \"Ativo\" ou \"Inativo\" !", mtInformation, {mbOK});
    return false;
  }
  TCursorTemporario cursor;
  MontaQuery();
  std::string valor = AplicaPesquisa();
  if (pnlAtivo->Visible()) {
    // The marker above this line is an SQL comment, so the AND continues the WHERE that
    // AplicaPesquisa wrote: WHERE ..., marker, AND ATIVO = 1. With both boxes ticked nothing is
    // added, and rows pass whatever their active value is.
    if (chkAtivos->Checked() && !chkInativos->Checked())
      Query->SQL.Add(" AND " + campoAtivo + " = 1 ");
    else if (chkInativos->Checked() && !chkAtivos->Checked())
      Query->SQL.Add(" AND " + campoAtivo + " = 0 ");
    // Adding a line rebuilds the parameters, so the value is bound a second time.
    Query->ParamByName(kParametroPesquisa).SetAsString(valor);
  }
  Query->Close();
  Query->Open();
  return true;
}

void TF_PesquisaGlobal5Report::Word_SearchChange(TObject*) {
  B_Localiza->SetEnabled(!Word_Search->Text().empty());
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(TObject* Sender) {
  if (!Query->Active() || Query->IsEmpty()) return;
  // The row must carry its tick before the OK, since Open collects only ticked rows when there are
  // several. Rows ticked earlier are returned with it.
  if (parametrosPesquisa.utilizaMultiplasSelecao) {
    Query->Edit();
    Query->FieldByName("SEL")->SetAsString("1");
    Query->Post();
  }
  B_OKClick(Sender);
}

// Edits SEL row by row over the records the grid view lists, posting each before moving on. With
// -1, "1" becomes "0" and any other value, an empty one included, becomes "1". The bookmark brings
// the clerk back to the row that was current, since the loop moves the query.
void TF_PesquisaGlobal5Report::MarcaLinhas(int Como) {
  if (!Query->Active()) Query->Open();
  if (Query->IsEmpty()) return;
  const TBookmark atual = Query->GetBookmark();
  for (int recNo : cxGrid1DBTableView1->DataRecNos()) {
    Query->SetRecNo(recNo);
    TField* sel = Query->FieldByName("SEL");
    const bool marcado = sel->AsString() == "1";
    Query->Edit();
    sel->SetAsString(Como == 1 || (Como < 0 && !marcado) ? "1" : "0");
    Query->Post();
  }
  if (Query->BookmarkValid(atual)) Query->GotoBookmark(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(TObject*) { MarcaLinhas(1); }

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(TObject*) { MarcaLinhas(0); }

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(TObject*) { MarcaLinhas(-1); }

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(int RowIndex, bool Focused,
                                                                 TColor& TextColor,
                                                                 TColor& BackColor) {
  // Focus is decided first, so a focused inactive row is white on blue, not red.
  if (Focused) {
    TextColor = clWhite;
    BackColor = kAzulEscuro;
    return;
  }
  // Without the active filter every unfocused row counts as active and grdAtivo is not read. With
  // it, only a data row whose value reads "1" is black.
  bool ativo = !pnlAtivo->Visible();
  if (!ativo) {
    const TcxGridRow& linha = cxGrid1DBTableView1->Rows(RowIndex);
    ativo = linha.IsData && cxGrid1DBTableView1->CellValue(RowIndex, grdAtivo).AsString() == "1";
  }
  TextColor = ativo ? clBlack : clRed;
}

}  // namespace vorta
