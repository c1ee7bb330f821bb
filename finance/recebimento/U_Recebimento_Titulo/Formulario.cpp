// The settlement screen: its components, opening, search panel and the
// handlers of its datasets. "&Baixar" is in Baixar.cpp.
#include <string>

#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "finance/recebimento/U_Recebimento_Titulo/Sql.h"
#include "finance/receivables/AberturaTituloReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"

namespace vorta {

// Runs the settlement screen, from picking open titles to choosing the settlement type. The
// criterion in ComboBox1 decides which fields show and how Q_Titulo_Aberto is filtered: titles are
// either added one by one to clausula_in_titulo or fetched together by b_executaClick. Both ways
// start from base SQL kept unchanged, add a condition, bind the parameters and open the query.
// Edit3Exit then checks the settlement type and enables b_baixar. The devolucao flag switches the
// screen to return mode, where the local company can come from the current open title instead of
// the panel.
TF_Recebimento_Titulo* F_Recebimento_Titulo = nullptr;

namespace {

// The values are positions in ComboBox1, so their order must match the items added in the
// constructor. Picking "Período", for instance, gives ItemIndex 3, which is kPeriodo.
enum Criterio { kChave, kNumeroTitulo, kCliente, kPeriodo, kCodigoBarras, kRepresentante };

// The zeros force digits: an amount of 0 shows as 0.00 and not as a blank.
const char* const kFormatoValor = "##,###,##0.00";

std::string TextoCodigo(const Variant& v) {
  return v.IsNull() ? std::string() : NumeroSQL(v.AsFloat());
}

}  // namespace

// Builds components in dependency order: queries before their data sources, and those before the
// lookups and grids that show them. The handlers are lambdas that capture this, so they must not
// outlive the form.
TF_Recebimento_Titulo::TF_Recebimento_Titulo(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Liquidação de Títulos";
  Width = 800;
  Height = 560;
  F_Recebimento_Titulo = this;

  Q_Titulo_Aberto = QueryDaTela(this, "Q_Titulo_Aberto", kSqlTituloAberto);
  Q_Titulo_Aberto->AfterOpen = [this](TDataSet& d) { Q_Titulo_AbertoAfterOpen(d); };
  DS_Titulo_Aberto = FonteDe(this, "DS_Titulo_Aberto", Q_Titulo_Aberto);

  Q_Recebimento_Titulo = QueryDaTela(this, "Q_Recebimento_Titulo", kSqlTrabalho);
  Upd_Recebimento_Titulo = AtualizacaoDaQuery(this, "Upd_Recebimento_Titulo", Q_Recebimento_Titulo,
                                              {.InsertSQL = kSqlTrabalhoInsere,
                                               .ModifySQL = kSqlTrabalhoAltera,
                                               .DeleteSQL = kSqlTrabalhoExclui});
  Q_Recebimento_Titulo->AfterOpen = [this](TDataSet& d) { Q_Recebimento_TituloAfterOpen(d); };
  Q_Recebimento_Titulo->BeforePost = [this](TDataSet& d) { Q_Recebimento_TituloBeforePost(d); };
  DS_Recebimento_Titulo = FonteDe(this, "DS_Recebimento_Titulo", Q_Recebimento_Titulo);

  Q_Movimento = QueryDaTela(this, "Q_Movimento", kSqlMovimento);
  Upd_Movimento = AtualizacaoDaQuery(this, "Upd_Movimento", Q_Movimento,
                                     {.InsertSQL = kSqlMovimentoInsere,
                                      .ModifySQL = kSqlMovimentoAltera,
                                      .DeleteSQL = kSqlMovimentoExclui});
  Q_Movimento->AfterInsert = [this](TDataSet& d) { Q_MovimentoAfterInsert(d); };

  Q_Cheque_Pre = QueryDaTela(this, "Q_Cheque_Pre", kSqlChequePre);
  UpdateSQL3 = AtualizacaoDaQuery(this, "UpdateSQL3", Q_Cheque_Pre,
                                  {.InsertSQL = kSqlChequePreInsere,
                                   .ModifySQL = kSqlChequePreAltera,
                                   .DeleteSQL = kSqlChequePreExclui});
  // Counts the rows before the new one joins them: with two cheques listed, inserting a third
  // leaves 2 here. A closed dataset counts as 0.
  Q_Cheque_Pre->BeforeInsert = [this](TDataSet& d) {
    v_total_cheques_inserido = d.Active() ? d.RecordCount() : 0;
  };
  Q_Cheque_Pre->AfterInsert = [this](TDataSet& d) { Q_Cheque_PreAfterInsert(d); };
  Q_Cheque_Pre->BeforePost = [this](TDataSet& d) { Q_Cheque_PreBeforePost(d); };
  Q_Cheque_Pre->AfterOpen = [](TDataSet& d) {
    for (const char* c : {"VALOR", "VALOR_BAIXADO", "ACRESCIMO", "DESCONTO"})
      d.FieldByName(c)->DisplayFormat = "##,###,##0.00";
  };
  DS_Cheque_Pre = FonteDe(this, "DS_Cheque_Pre", Q_Cheque_Pre);
  Q_Local = QueryDaTela(this, "Q_Local", kSqlLocal);
  DS_Local = FonteDe(this, "DS_Local", Q_Local);
  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresa);
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);

  b_detalhes = BotaoPlano(this, ToolBar1, "b_detalhes", "&Detalhes",
                          &TF_Recebimento_Titulo::b_detalhesClick);
  Panel1 = Painel(this, "Panel1", this, alTop);
  // Both company boxes share this set-up and differ only in their list. Their keys are therefore
  // the same kind of code, which lets DBLookupComboBox1CloseUp copy one into the other.
  auto lookup = [this](const char* nome, TDataSource* lista) {
    auto* c = make<TDBLookupComboBox>(this, nome, Panel1);
    c->ListSource = lista;
    c->KeyField = "CODIGO_EMPRESA";
    c->ListField = "RAZAO_SOCIAL";
    return c;
  };
  DBLookupComboBox1 = lookup("DBLookupComboBox1", DS_Local);
  RotuloDe(this, "Label_Local", DBLookupComboBox1, "&Local");
  DBLookupComboBox1->OnCloseUp = [this](TObject* s) { DBLookupComboBox1CloseUp(s); };
  // The same handler serves leaving the box, so a company chosen by keyboard without dropping the
  // list is also carried over.
  DBLookupComboBox1->OnExit = [this](TObject* s) { DBLookupComboBox1CloseUp(s); };
  DBLookupComboBox3 = lookup("DBLookupComboBox3", DS_Empresa);
  RotuloDe(this, "Label_Empresa", DBLookupComboBox3, "&Empresa");
  DataBase = make<TcxDateEdit>(this, "DataBase", Panel1);
  RotuloDe(this, "Label_DataBase", DataBase, "Da&ta Base");
  DataBase->OnEnter = [this](TObject* s) { DataBaseEnter(s); };
  DataBase->OnExit = [this](TObject* s) { DataBaseExit(s); };
  ComboBox1 = make<TComboBox>(this, "ComboBox1", Panel1);
  RotuloDe(this, "Label_Criterio", ComboBox1, "&Critério");
  ComboBox1->Style = csDropDownList;
  for (const char* c :
       {"Chave", "Número Título", "Cliente", "Período", "Código Barras", "Representante"})
    ComboBox1->Items.Add(c);
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  Edit1 = make<TEdit>(this, "Edit1", Panel1);
  RotuloDe(this, "Label_Chave", Edit1, "Chave");
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  Edit4 = make<TEdit>(this, "Edit4", Panel1);
  RotuloDe(this, "Label_Numero", Edit4, "Número");
  Edit4->OnExit = [this](TObject* s) { Edit4Exit(s); };
  DateEdit1 = make<TcxDateEdit>(this, "DateEdit1", Panel1);
  RotuloDe(this, "Label_Inicial", DateEdit1, "Vencimento Inicial");
  DateEdit2 = make<TcxDateEdit>(this, "DateEdit2", Panel1);
  RotuloDe(this, "Label_Final", DateEdit2, "Vencimento Final");
  Edit2 = make<TEdit>(this, "Edit2", Panel1);
  RotuloDe(this, "Label_Codigo", Edit2, "Código");
  Edit2->OnExit = [this](TObject* s) { Edit2Exit(s); };
  b_cliente = Botao(this, "b_cliente", Panel1, "", "Pesquisa");
  b_cliente->OnClick = [this](TObject* s) { b_clienteClick(s); };
  LigaF3(Edit2, b_cliente);
  Label2 = Rotulo(this, "Label2", Panel1, "");
  Edit_Mes = make<TEdit>(this, "Edit_Mes", Panel1);
  Label_Mes = RotuloDe(this, "Label_Mes", Edit_Mes, "Mês &Vencimento");
  // Leaving the month runs the search at once, as it is the last field of the client and
  // representative criteria.
  Edit_Mes->OnExit = [this](TObject*) {
    if (b_executa->Visible()) b_executa->Click();
  };
  b_executa = Botao(this, "b_executa", Panel1, "", "Executa Consulta");
  b_executa->OnClick = [this](TObject* s) { b_executaClick(s); };

  // Insert in a picking field adds the title typed; F9 runs the search.
  PopupMenu_Busca = make<TPopupMenu>(this, "PopupMenu_Busca");
  InsereTitulos1 = ItemMenu(this, PopupMenu_Busca, "InsereTitulos1", "Insere Títulos", "Ins");
  // Calls the exit handler directly, as if the field had been left, then returns the focus for the
  // next title. Under criteria where neither field shows, it does nothing.
  InsereTitulos1->OnClick = [this](TObject*) {
    if (Edit1->Focused() || Edit1->Visible()) {
      Edit1Exit(Edit1);
      Edit1->SetFocus();
    } else if (Edit4->Visible()) {
      Edit4Exit(Edit4);
      Edit4->SetFocus();
    }
  };
  ExecutaConsulta1 = ItemMenu(this, PopupMenu_Busca, "ExecutaConsulta1", "Executa Consulta", "F9");
  // The button is hidden for the key, number and bar code criteria, so F9 has no effect there.
  ExecutaConsulta1->OnClick = [this](TObject*) {
    if (b_executa->Visible()) b_executa->Click();
  };
  Panel1->PopupMenu = PopupMenu_Busca;

  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  TabSheet1 = Pagina(this, "TabSheet1", PageControl1, "Títulos Pendentes");
  Edit3 = make<TEdit>(this, "Edit3", TabSheet1);
  RotuloDe(this, "Label_TipoBaixa", Edit3, "T&ipo Baixa");
  Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
  b_tipobaixa = Botao(this, "b_tipobaixa", TabSheet1, "", "Pesquisa Tipo Baixa");
  b_tipobaixa->OnClick = [this](TObject* s) { b_tipobaixaClick(s); };
  LigaF3(Edit3, b_tipobaixa);
  Label4 = Rotulo(this, "Label4", TabSheet1, "");
  b_baixar = Botao(this, "b_baixar", TabSheet1, "&Baixar");
  b_baixar->OnClick = [this](TObject* s) { b_baixarClick(s); };
  DBGrid3DBTableView1 = Grade(this, "DBGrid3", TabSheet1, DS_Titulo_Aberto, &DBGrid3);
  DBGrid3DBTableView1->OptionsData.Editing = false;
  // Follows the state of b_detalhes, so a double click opens nothing while the button is off.
  DBGrid3DBTableView1->OnDblClick = [this](TObject* s) {
    if (b_detalhes->Enabled()) b_detalhesClick(s);
  };
  DBGrid3DBTableView1->OnColumnHeaderClick = [this](TObject*, TcxGridDBColumn* c) {
    CliqueTituloGrid(DBGrid3DBTableView1, c);
  };
  Coluna(DBGrid3DBTableView1, "CODIGO_EMPRESA", "Empresa");
  Coluna(DBGrid3DBTableView1, "SEQUENCIAL_TITULO_RECEBER", "Chave");
  Coluna(DBGrid3DBTableView1, "CODIGO_ESPECIE", "Espécie");
  Coluna(DBGrid3DBTableView1, "NUMERO_TITULO", "Título");
  Coluna(DBGrid3DBTableView1, "DESCRICAO", "Favorecido");
  Coluna(DBGrid3DBTableView1, "DATA_VENCIMENTO", "Vencimento");
  Coluna(DBGrid3DBTableView1, "VALOR", "Valor");
  Coluna(DBGrid3DBTableView1, "VALOR_ABERTO", "Valor Aberto");
  Coluna(DBGrid3DBTableView1, "VALOR_ATUALIZADO", "Valor Atualizado");

  CriaLiquidados();
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };

  // Taken before any search changes the query text. Searches append their conditions to this copy;
  // appending to the current text would pile up the filters of earlier searches.
  sql_anterior_titulo = Q_Titulo_Aberto->SQL.Text();
  sql_anterior = Q_Recebimento_Titulo->SQL.Text();
  sql_anterior_cheque = Q_Cheque_Pre->SQL.Text();
}

TF_Recebimento_Titulo::~TF_Recebimento_Titulo() {
  // The check keeps a newer instance registered when an older one is destroyed after it.
  if (F_Recebimento_Titulo == this) F_Recebimento_Titulo = nullptr;
}

// Empty or invalid text gives 0, so callers get a number in every case and cannot tell the two
// apart.
double TF_Recebimento_Titulo::DataBaseValor() const {
  TDateTime d{};
  return TryStrToDate(Trim(DataBase->Text()), d) ? d.Value : 0;
}

// In return mode this reads the current row of Q_Titulo_Aberto, so that query must be open and on
// the title being settled. EmpresaLocalBusca is the variant that copes with a closed or empty
// list.
Variant TF_Recebimento_Titulo::EmpresaBaixa() const {
  if (devolucao) return Q_Titulo_Aberto->FieldByName("CODIGO_EMPRESA_LOCAL")->Value();
  return DBLookupComboBox1->KeyValue();
}

// Return mode searches straight away and sets none of the panel's values, so whatever the search
// needs must be in the panel before the form is shown. Otherwise the panel is reset to its
// starting state.
void TF_Recebimento_Titulo::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  PageControl1->SetActivePage(TabSheet1);
  Q_Empresa->Close();
  Q_Empresa->Open();
  if (devolucao) {
    b_executa->Click();
  } else {
    Q_Local->Close();
    Q_Local->Open();
    DBLookupComboBox1->SetKeyValue(Variant(EmpresaAtual()));
    DBLookupComboBox3->SetKeyValue(Variant(0.0));
    DataBase->SetText(DateToStr(DateOf(Now())));
    // The visibility set below must match what ComboBox1Change shows for kChave: Edit1 and no
    // other search field.
    ComboBox1->SetItemIndex(kChave);
    for (TControl* c : std::initializer_list<TControl*>{
             DateEdit1, DateEdit2, b_executa, Label2, Edit2, Edit_Mes, Label_Mes, Edit4, b_cliente})
      c->SetVisible(false);
    Edit1->SetVisible(true);
    b_detalhes->SetEnabled(false);
    b_baixar->SetEnabled(false);
  }
  // Read in both modes, after the search of return mode has already run.
  auto funcionario = AbreQuery(kSqlCancelarLiquidacao);
  permite_cancelar = static_cast<int>(NumeroCampo(funcionario.get(), "CANCELAR_LIQUIDACAO"));
  if (!devolucao && DataBase->CanFocus()) DataBase->SetFocus();
}

// A new criterion starts a new search: the picked titles are forgotten and the list is closed.
// Without clearing clausula_in_titulo, the next title picked would bring back those of the earlier
// criterion.
void TF_Recebimento_Titulo::ComboBox1Change(TObject*) {
  clausula_in_titulo.clear();
  Q_Titulo_Aberto->Close();
  b_detalhes->SetEnabled(false);
  const int criterio = ComboBox1->ItemIndex();
  // Hides everything first, so each branch below has to name only what it shows.
  for (TControl* c :
       std::initializer_list<TControl*>{Edit1, Edit4, DateEdit1, DateEdit2, Edit2, b_cliente,
                                        Label2, Edit_Mes, Label_Mes, b_executa})
    c->SetVisible(false);
  if (criterio == kChave) {
    Edit1->Clear();
    Edit1->SetVisible(true);
  } else if (criterio == kNumeroTitulo || criterio == kCodigoBarras) {
    Edit4->Clear();
    Edit4->SetVisible(true);
  } else if (criterio == kCliente || criterio == kRepresentante) {
    Edit2->Clear();
    Label2->Caption = "";
    for (TControl* c :
         std::initializer_list<TControl*>{Edit2, b_cliente, Label2, Edit_Mes, Label_Mes, b_executa})
      c->SetVisible(true);
  } else if (criterio == kPeriodo) {
    DateEdit1->Clear();
    DateEdit2->Clear();
    for (TControl* c : std::initializer_list<TControl*>{DateEdit1, DateEdit2, b_executa})
      c->SetVisible(true);
  }
}

// The title is looked for in the chosen companies; in return mode the
// current open title's local company stands for "&Local".
void TF_Recebimento_Titulo::Edit1Exit(TObject*) {
  const double chave = StrToFloatDef(Trim(Edit1->Text()), 0);
  // Blank or non-numeric text counts as 0 and is passed over in silence, so the user can tab
  // through the field.
  if (chave == 0) return;
  auto q = AbreQuery(kSqlTituloPorChave, {{"sequencial_titulo_receber", Variant(chave)},
                                          {"codigo_empresa", DBLookupComboBox3->KeyValue()},
                                          {"local", EmpresaLocalBusca()}});
  if (q->IsEmpty())
    Recusa("Título receber inexistente nesta empresa ou já liquidado !", mtError, Edit1);
  // Reads the row found above, so it relies on Recusa not returning when there is none.
  AceitaTitulo(q->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value(), Edit1);
}

void TF_Recebimento_Titulo::Edit4Exit(TObject*) {
  const std::string numero = Trim(Edit4->Text());
  if (numero.empty()) return;
  // Edit4 serves two criteria: the same text is looked up as a bank number under "Código Barras"
  // and as a title number otherwise.
  const bool barras = ComboBox1->ItemIndex() == kCodigoBarras;
  auto q = AbreQuery(barras ? kSqlTituloPorNumeroBanco : kSqlTituloPorNumero,
                     {{"numero", Variant(numero)},
                      {"codigo_empresa", DBLookupComboBox3->KeyValue()},
                      {"local", EmpresaLocalBusca()}});
  if (q->IsEmpty())
    Recusa(barras ? "Título receber inexistente nesta empresa!"
                  : "Título receber inexistente nesta empresa ou já liquidado!",
           mtError, Edit4);
  // If several titles share the number, only the row the query opens on is added.
  AceitaTitulo(q->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value(), Edit4);
}

// Falls back to the local company box when return mode has no open row to read, which keeps the
// lookup usable before any title is listed.
Variant TF_Recebimento_Titulo::EmpresaLocalBusca() const {
  if (devolucao && Q_Titulo_Aberto->Active() && !Q_Titulo_Aberto->IsEmpty())
    return Q_Titulo_Aberto->FieldByName("CODIGO_EMPRESA_LOCAL")->Value();
  return DBLookupComboBox1->KeyValue();
}

// Adds a title to the picked list and shows the whole list again. Picking 101 and then 205 makes
// the clause "101,205", so both rows appear. Picking 101 twice repeats it in the IN list but does
// not duplicate the row.
void TF_Recebimento_Titulo::AceitaTitulo(const Variant& chave, TEdit* campo) {
  if (!clausula_in_titulo.empty()) clausula_in_titulo += ",";
  clausula_in_titulo += NumeroSQL(chave.AsFloat());
  // Must be read before the Close below, because in return mode it comes from the current row of
  // that same query.
  const Variant local = EmpresaLocalBusca();
  Q_Titulo_Aberto->Close();
  Q_Titulo_Aberto->SQL.SetText(sql_anterior_titulo + "AND SEQUENCIAL_TITULO_RECEBER IN (" +
                               clausula_in_titulo + ")\n");
  // Every parameter is bound again after the text is replaced, as the other searches do.
  Q_Titulo_Aberto->ParamByName("EMPRESA").SetValue(DBLookupComboBox3->KeyValue());
  Q_Titulo_Aberto->ParamByName("LOCAL").SetValue(local);
  Q_Titulo_Aberto->ParamByName("DATA_BASE").SetValue(Variant(DataBaseValor()));
  Q_Titulo_Aberto->Open();
  // With the field empty, its next exit finds nothing to look up and does not add the same title
  // again.
  campo->Clear();
  if (campo->CanFocus()) campo->SetFocus();
}

// An unknown code only blanks the name; it is not refused here. Any criterion other than kCliente
// is looked up as a representative.
void TF_Recebimento_Titulo::Edit2Exit(TObject*) {
  const Variant codigo(StrToFloatDef(Trim(Edit2->Text()), 0));
  const bool cliente = ComboBox1->ItemIndex() == kCliente;
  const Variant nome =
      cliente ? BuscaValorCampo("VORTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", codigo)
              : BuscaValorCampo("VORTA_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE",
                                codigo);
  Label2->Caption = nome.IsNull() ? std::string() : nome.AsString();
}

void TF_Recebimento_Titulo::b_clienteClick(TObject*) {
  if (Edit2->CanFocus()) Edit2->SetFocus();
  const bool cliente = ComboBox1->ItemIndex() == kCliente;
  const Variant codigo = PesquisaGlobal2(cliente ? kSqlPesquisaCliente : kSqlPesquisaRepresentante,
                                         2, pgWordSearch, 1, 1);
  // No choice in the search leaves the typed code and its name as they were.
  if (codigo.IsNull()) return;
  Edit2->SetText(TextoCodigo(codigo));
  // Called by hand to refresh the name, since the code was set by program and the field was not
  // left.
  Edit2Exit(Edit2);
}

// Leaves the query closed with the new text; the caller must still bind the parameters and open
// it.
void TF_Recebimento_Titulo::ReabreAbertos(const std::string& sql) {
  Q_Titulo_Aberto->Close();
  Q_Titulo_Aberto->SQL.SetText(sql);
}

// Searches by client or representative when the criterion is one of those, and by due date in
// every other case, including when no criterion is selected. Return mode starts from its own base
// SQL, to which the same conditions are added.
void TF_Recebimento_Titulo::b_executaClick(TObject*) {
  const std::string base = devolucao ? std::string(kSqlTituloAbertoDevolucao) : sql_anterior_titulo;
  const int criterio = ComboBox1->ItemIndex();
  const Variant empresa = DBLookupComboBox3->KeyValue();
  const Variant local = DBLookupComboBox1->KeyValue();
  if (criterio != kCliente && criterio != kRepresentante) {
    // Both dates start at zero, so an unreadable one takes part in the comparison as zero. A start
    // date with a blank end date is thus refused as being later than the end.
    TDateTime inicial{}, final_{};
    TryStrToDate(Trim(DateEdit1->Text()), inicial);
    TryStrToDate(Trim(DateEdit2->Text()), final_);
    if (final_ < inicial) {
      DateEdit1->Clear();
      Recusa("Data Inicial não pode ser maior que Data Final !", mtError, DateEdit1);
    }
    // BETWEEN includes both ends, so equal dates search a single day.
    ReabreAbertos(base + " AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL) \n");
    Q_Titulo_Aberto->ParamByName("INICIAL").SetValue(Variant(inicial));
    Q_Titulo_Aberto->ParamByName("FINAL").SetValue(Variant(final_));
    Q_Titulo_Aberto->ParamByName("EMPRESA").SetValue(empresa);
    Q_Titulo_Aberto->ParamByName("LOCAL").SetValue(local);
    Q_Titulo_Aberto->ParamByName("DATA_BASE").SetValue(Variant(DataBaseValor()));
    Q_Titulo_Aberto->Open();
  } else if (StrToFloatDef(Trim(Edit2->Text()), 0) != 0) {
    // The month filter ignores the year: month 3 finds titles due in March of any year. DECODE
    // compares as numbers because its first search value is 0, so "00" turns the filter off by
    // comparing the month with itself.
    ReabreAbertos(base +
                  (criterio == kCliente ? "AND CODIGO_CLIENTE = :codigo \n"
                                        : "AND CODIGO_REPRESENTANTE = :codigo \n") +
                  "AND TO_CHAR(Data_Vencimento, 'MM') = DECODE( :MES, 0, TO_CHAR(Data_Vencimento, "
                  "'MM'), :MES ) \n");
    Q_Titulo_Aberto->ParamByName("codigo").SetValue(Variant(StrToFloatDef(Trim(Edit2->Text()), 0)));
    Q_Titulo_Aberto->ParamByName("EMPRESA").SetValue(empresa);
    Q_Titulo_Aberto->ParamByName("LOCAL").SetValue(local);
    // Two digits are needed to match TO_CHAR: 3 becomes "03". A blank month becomes "00", which
    // means every month.
    Q_Titulo_Aberto->ParamByName("MES").SetValue(
        Variant(FormatFloat("00", StrToFloatDef(Trim(Edit_Mes->Text()), 0))));
    Q_Titulo_Aberto->ParamByName("DATA_BASE").SetValue(Variant(DataBaseValor()));
    Q_Titulo_Aberto->Open();
  }
  PageControl1->SetActivePage(TabSheet1);
}

// Refreshes the open titles under the current criterion. For a period the query is rebuilt with
// the dates now in the panel; for the others it is reopened as it stands, which keeps the picked
// titles or the code and month already bound.
void TF_Recebimento_Titulo::Reativa_Sql() {
  if (ComboBox1->ItemIndex() == kPeriodo) {
    TDateTime inicial{}, final_{};
    TryStrToDate(Trim(DateEdit1->Text()), inicial);
    TryStrToDate(Trim(DateEdit2->Text()), final_);
    ReabreAbertos(sql_anterior_titulo + " AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL) \n");
    Q_Titulo_Aberto->ParamByName("INICIAL").SetValue(Variant(inicial));
    Q_Titulo_Aberto->ParamByName("FINAL").SetValue(Variant(final_));
    Q_Titulo_Aberto->ParamByName("EMPRESA").SetValue(DBLookupComboBox3->KeyValue());
    Q_Titulo_Aberto->ParamByName("LOCAL").SetValue(DBLookupComboBox1->KeyValue());
    Q_Titulo_Aberto->ParamByName("DATA_BASE").SetValue(Variant(DataBaseValor()));
    Q_Titulo_Aberto->Open();
  } else {
    ReabreDataSet(Q_Titulo_Aberto);
  }
  // Set again after the reopen, because AfterOpen looks only at whether there are rows and not at
  // which page is showing.
  b_detalhes->SetEnabled(PageControl1->ActivePage() == TabSheet1 && Q_Titulo_Aberto->Active() &&
                         !Q_Titulo_Aberto->IsEmpty());
}

// The title under the cursor in the receivables list, only to be looked at.
void TF_Recebimento_Titulo::b_detalhesClick(TObject*) {
  if (!Q_Titulo_Aberto->Active() || Q_Titulo_Aberto->IsEmpty()) return;
  // Company and key are copied out first, and the handler below captures the copies, so it does
  // not depend on this list's cursor.
  const Variant empresa = Q_Titulo_Aberto->FieldByName("CODIGO_EMPRESA")->Value();
  const Variant chave = Q_Titulo_Aberto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
  TListaTituloReceber lista(this);
  TF_Titulo_Receber_Novo& f = lista.Lista();
  // The list searches by its own panel and grants its rights as it is
  // shown: the title and the lock are laid over it once it is.
  TNotifyEvent mostra = f.OnShow;
  // The form's own handler is kept and runs first. Capturing lista and f by reference is valid
  // because ShowModal ends before either goes out of scope.
  f.OnShow = [&lista, &f, mostra, empresa, chave](TObject* s) {
    if (mostra) mostra(s);
    f.Q_Titulo_Receber->Close();
    f.Q_Titulo_Receber->SQL.SetText(f.sql_anterior);
    lista.Abre(empresa, chave, "S", "S", "S");
    HabilitaControles(&f, false);
    // Must come after the general lock, which would otherwise leave the user without the exit
    // button.
    f.B_Sair->SetEnabled(true);
  };
  f.ShowModal();
}

// Remembers the date on entry, so that DataBaseExit can tell whether it was changed.
void TF_Recebimento_Titulo::DataBaseEnter(TObject*) { v_data_base = DataBaseValor(); }

// Only DATA_BASE is bound again; the filter and the other parameters of the last search stay. An
// unchanged date or a closed list costs no query.
void TF_Recebimento_Titulo::DataBaseExit(TObject*) {
  if (DataBaseValor() == v_data_base || !Q_Titulo_Aberto->Active()) return;
  Q_Titulo_Aberto->Close();
  Q_Titulo_Aberto->ParamByName("DATA_BASE").SetValue(Variant(DataBaseValor()));
  Q_Titulo_Aberto->Open();
}

// Makes the company follow the local one. When the focus is in a date field, the company is left
// alone, so a different one chosen there survives.
void TF_Recebimento_Titulo::DBLookupComboBox1CloseUp(TObject*) {
  TWinControl* foco = Screen().ActiveControl();
  if (foco == DataBase || foco == DateEdit1 || foco == DateEdit2) return;
  DBLookupComboBox3->SetKeyValue(DBLookupComboBox1->KeyValue());
}

void TF_Recebimento_Titulo::b_tipobaixaClick(TObject*) {
  if (Edit3->CanFocus()) Edit3->SetFocus();
  const Variant codigo = PesquisaPalavra(kSqlPesquisaTipoBaixa, 2);
  if (codigo.IsNull()) return;
  Edit3->SetText(TextoCodigo(codigo));
  Edit3Exit(Edit3);
}

// Decides whether settling is possible. A blank or zero code turns b_baixar off without a message,
// and an unknown one also clears the description and aborts, which stops the action silently.
void TF_Recebimento_Titulo::Edit3Exit(TObject*) {
  const double codigo = StrToFloatDef(Trim(Edit3->Text()), 0);
  if (codigo == 0) {
    b_baixar->SetEnabled(false);
    return;
  }
  auto tipo = AbreQuery(kSqlTipoBaixa, {{"codigo_tipo_baixa", Variant(codigo)}});
  if (tipo->IsEmpty()) {
    Label4->Caption = "";
    b_baixar->SetEnabled(false);
    Abort();
  }
  Label4->Caption = tipo->FieldByName("DESCRICAO")->AsString();
  v_tipo_baixa = tipo->FieldByName("TIPO")->AsString();
  // The length test is needed because find looks for substrings: an empty text would be found at
  // position 0, and "CD" would match inside the list.
  if (v_tipo_baixa.size() != 1 || std::string("BCDFNV").find(v_tipo_baixa) == std::string::npos) {
    // Turning the button off is what bars a refused type, since Label4 and v_tipo_baixa already
    // hold it by now.
    b_baixar->SetEnabled(false);
    Recusa(
        std::string("Tipo de baixa inválida !") + "\r" +
            "Só serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', 'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.",
        mtInformation, Edit3);
  }
  // Types B, C and V can take several titles at once; D, F and N work on one. Rows marked under an
  // earlier type are cleared when multiple selection goes off, so they do not linger in the next
  // settlement.
  DBGrid3DBTableView1->OptionsSelection.MultiSelect =
      v_tipo_baixa == "B" || v_tipo_baixa == "C" || v_tipo_baixa == "V";
  if (!DBGrid3DBTableView1->OptionsSelection.MultiSelect) DBGrid3DBTableView1->ClearSelection();
  b_baixar->SetEnabled(true);
}

// The account numbers the clerk sees become the internal codes of the
// settlement company's chart (or of a company it is a branch of).
void TF_Recebimento_Titulo::Q_Recebimento_TituloBeforePost(TDataSet& d) {
  const Variant empresa = EmpresaBaixa();
  const std::pair<const char*, const char*> pares[] = {{"CONTA_CA1", "CONTA_ACRESCIMO1"},
                                                       {"CONTA_CA2", "CONTA_ACRESCIMO2"},
                                                       {"CONTA_CD1", "CONTA_DESCONTO1"},
                                                       {"CONTA_CD2", "CONTA_DESCONTO2"}};
  for (const auto& [numero, codigo] : pares) {
    const Variant conta = d.FieldByName(numero)->Value();
    // Starts null for each pair, so a blank, zero or unknown account clears the internal code
    // instead of keeping an old one or that of the previous pair.
    Variant interno;
    if (!conta.IsNull() && ValorOuZero(conta) != 0) {
      auto q = AbreQuery(kSqlContaContabil, {{"conta", conta}, {"empresa", empresa}});
      if (!q->IsEmpty()) interno = q->FieldByName("CODIGO_CONTA_CONTABIL")->Value();
    }
    d.FieldByName(codigo)->SetValue(interno);
  }
}

// A new movement belongs to the company of the title being settled, so Q_Recebimento_Titulo must
// be on that title when the row is inserted.
void TF_Recebimento_Titulo::Q_MovimentoAfterInsert(TDataSet& d) {
  d.FieldByName("CODIGO_EMPRESA")
      ->SetValue(Q_Recebimento_Titulo->FieldByName("CODIGO_EMPRESA")->Value());
}

// FindField lets the list name columns that the query may lack; those are skipped.
void TF_Recebimento_Titulo::Q_Recebimento_TituloAfterOpen(TDataSet& d) {
  for (const char* campo : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1",
                            "DESCONTO2", "VALOR", "VALOR_ABERTO", "ACRESCIMOS", "DESCONTOS"})
    if (TField* f = d.FindField(campo)) f->DisplayFormat = kFormatoValor;
}

// Sorts by one column at a time. The first click on a column sorts ascending, the second
// descending and the third ascending again; clicking another column resets this one.
void TF_Recebimento_Titulo::CliqueTituloGrid(TcxGridDBTableView* Grade, TcxGridDBColumn* Coluna) {
  if (!Grade || !Coluna) return;
  const TcxDataSortOrder ordem = Coluna->SortOrder() == soAscending ? soDescending : soAscending;
  for (int i = 0; i < Grade->ColumnCount(); ++i)
    if (Grade->Columns(i) != Coluna) Grade->Columns(i)->SetSortOrder(soNone);
  Coluna->SetSortOrder(ordem);
}

// Runs at each opening, so the searches need not set b_detalhes themselves: a list with no rows
// turns it off.
void TF_Recebimento_Titulo::Q_Titulo_AbertoAfterOpen(TDataSet& d) {
  for (const char* campo :
       {"VALOR", "VALOR_RECEBIDO", "VALOR_ABERTO", "VALOR_ATUALIZADO", "ACRESCIMO1", "DESCONTO1"})
    if (TField* f = d.FindField(campo)) f->DisplayFormat = kFormatoValor;
  b_detalhes->SetEnabled(!d.IsEmpty());
}

}  // namespace vorta
