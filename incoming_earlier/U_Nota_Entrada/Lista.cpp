// The earlier list's life and its commands: opening (refused while the
// unified incoming-note screens are on), showing, closing, the filter, the
// situation colours and the commands that drive the detail screen.
#include "edocs/console/U_eDoc.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDatas.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSessao.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/xml/U_Dados_XML.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

// Runs the earlier incoming-note list from creation to release. The constructor builds datasets,
// filter and grid; FormCreate either refuses the screen or creates the detail and XML forms;
// FormShow loads colours, default filter and parameters, then switches the package flag on;
// FormDestroy switches it off and frees the two forms. The filter reaches the list as parameters
// of Q_Nota_Entrada, which is closed and reopened to take them. The note commands hand that same
// query to the detail form, so both work on one record set. vAtivaCadNotaEntrada and
// fechaAoMostrar_ carry a refusal from one event to the next.
TF_Nota_Entrada* F_Nota_Entrada = nullptr;

namespace {

// FormShow reads these columns by name, so a column renamed here must be renamed there too.
constexpr const char* kSqlParametrosVendas = R"sql(
SELECT /*PRG#1753*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The package's flag that the supplies incoming-note screens are in use;
// each call commits at once.
constexpr const char* kSqlNotaSuprimentoLiga = R"sql(
Begin Vorta_mat.pkg_nota_entrada.set_nota_suprimento(1); commit; End;
)sql";
// Counterpart of the block above: FormShow sends 1 and FormDestroy sends 0. Being committed,
// neither is undone by a later rollback.
constexpr const char* kSqlNotaSuprimentoDesliga = R"sql(
Begin Vorta_mat.pkg_nota_entrada.set_nota_suprimento(0); commit; End;
)sql";

constexpr const char* kMsgTelaDesativada =
    "É necessário configurar o sistema para ativar a utilização da tela! Desative o parâmetro "
    "\"Ativa Nota de Entrada Unificada\" nas Configurações do Sistema!\" ";

}  // namespace

TF_Nota_Entrada::TF_Nota_Entrada(TComponent* owner) : TF_EntryGrid2(owner) {
  Caption = "Notas Entrada";
  SetName("F_Nota_Entrada");
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  BtneDoc = BotaoToolBar(this, ToolBar1, "BtneDoc", "e&Doc", "Abrir gerenciador eDoc");
  BtneDoc->OnClick = [this](TObject* s) { BtneDocClick(s); };
  btnImportaXML = BotaoToolBar(this, ToolBar1, "btnImportaXML", "&Importa XML",
                               "Importa Nota atraves do Arquivo XML ");
  btnImportaXML->OnClick = [this](TObject* s) { btnImportaXMLClick(s); };
  b_imprime_nota = BotaoToolBar(this, ToolBar1, "b_imprime_nota", "Imprime &Nota",
                                "Imprime a nota de entrada selecionada");
  b_imprime_nota->OnClick = [this](TObject* s) { b_imprime_notaClick(s); };
  BtnImprime1 = BotaoToolBar(this, ToolBar1, "BtnImprime1", "Rela&tório",
                             "Relatório da nota de entrada selecionada");
  BtnImprime1->OnClick = [this](TObject* s) { BtnImprime1Click(s); };
  b_recibo = BotaoToolBar(this, ToolBar1, "b_recibo", "&Recibo",
                          "Imprime o recibo de materiais da nota de entrada selecionada");
  b_recibo->OnClick = [this](TObject* s) { b_reciboClick(s); };
  PrintDialog1 = make<TPrintDialog>(this, "PrintDialog1");
  // impressora_ owns the printer component; RDprint is a plain pointer to it for the print
  // commands and must not be deleted.
  impressora_ = std::make_unique<TRDprint>();
  RDprint = impressora_.get();
  RDprint->Titulo = "Notas Entrada";
  // The list base's listing of the grid is not offered here.
  B_Print->Hide();
  // The popup's entry goes with the button, or the listing could still be reached from the menu.
  Imprime1->Visible = false;
  ExecutaConsulta1 = ItemMenu(this, PopupMenu1, "ExecutaConsulta1", "Executa Consulta", "F9",
                              [this](TObject* s) { ExecutaConsulta1Click(s); });
  eDoc1 = ItemMenu(this, PopupMenu1, "eDoc1", "eDoc", "", [this](TObject* s) { BtneDocClick(s); });
  ImportaXML1 = ItemMenu(this, PopupMenu1, "ImportaXML1", "Importa XML", "",
                         [this](TObject* s) { btnImportaXMLClick(s); });
  ImprimeNota1 = ItemMenu(this, PopupMenu1, "ImprimeNota1", "Imprime Nota", "",
                          [this](TObject* s) { b_imprime_notaClick(s); });
  RelatorioNota1 = ItemMenu(this, PopupMenu1, "RelatorioNota1", "Relatório Nota", "",
                            [this](TObject* s) { BtnImprime1Click(s); });
  ReciboMateriais1 = ItemMenu(this, PopupMenu1, "ReciboMateriais1", "Recibo Materiais", "",
                              [this](TObject* s) { b_reciboClick(s); });
  // The datasets come first: CriaFiltro binds the company box to DS_Empresa and the grid to
  // DS_Nota_Entrada.
  CriaDatasets();
  CriaFiltro();
}

TF_Nota_Entrada::~TF_Nota_Entrada() {
  // Cleared only while it still points to this form, so that destroying one instance does not drop
  // the pointer to another.
  if (F_Nota_Entrada == this) F_Nota_Entrada = nullptr;
}

void TF_Nota_Entrada::CriaFiltro() {
  PanelFiltro = Painel(this, "PanelFiltro", this, alTop);
  Combo_Empresa = make<TDBLookupComboBox>(this, "Combo_Empresa", PanelFiltro);
  Combo_Empresa->ListSource = DS_Empresa;
  Combo_Empresa->KeyField = "CODIGO_EMPRESA";
  Combo_Empresa->ListField = "RAZAO_SOCIAL";
  Combo_Empresa->OnCloseUp = [this](TObject* s) { Combo_EmpresaCloseUp(s); };
  RotuloDe(this, "Label1", Combo_Empresa, "E&mpresa");
  CheckBox6 = make<TCheckBox>(this, "CheckBox6", PanelFiltro);
  CheckBox6->Caption = "Entrada";
  // Ticked before OnClick is assigned: the handler uses the two date edits, which are created
  // further down.
  CheckBox6->SetChecked(true);
  CheckBox6->OnClick = [this](TObject* s) { CheckBox6Click(s); };
  DataInicialEd = make<TcxDateEdit>(this, "DataInicialEd", PanelFiltro);
  DataFinalEd = make<TcxDateEdit>(this, "DataFinalEd", PanelFiltro);
  // The situation boxes start ticked, in line with the first listing of FormShow, which asks for
  // all of them. The captions given here last until FormShow puts in the database's.
  auto caixa = [this](const char* nome, const char* titulo) {
    auto* c = make<TCheckBox>(this, nome, PanelFiltro);
    c->Caption = titulo;
    c->SetChecked(true);
    return c;
  };
  CkbAbertas = caixa("CkbAbertas", "* Abertas");
  CkbAdvertencia = caixa("CkbAdvertencia", "* Advertências");
  CkbDivergentes = caixa("CkbDivergentes", "* Divergentes");
  CkbCanceladas = caixa("CkbCanceladas", "* Canceladas");
  CkbDenegadas = caixa("CkbDenegadas", "* Denegadas");
  CkbFechadas = caixa("CkbFechadas", "* Fechadas");
  b_executa = Botao(this, "b_executa", PanelFiltro, "Executa", "Executa Consulta");
  b_executa->OnClick = [this](TObject* s) { b_executaClick(s); };

  DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
  DBGrid1->Align = alClient;
  DBGrid1->ReadOnly = true;
  DBGrid1->SetDataSource(DS_Nota_Entrada);
  struct ColunaLista {
    const char* campo;
    const char* titulo;
  };
  // The first entry spells out its type so that the list has an element type; the others follow
  // it.
  for (const ColunaLista& c : {ColunaLista{"CODIGO_EMPRESA", "Emp."},
                               {"CODIGO_MODELO_DOCUMENTO", "Mod."},
                               {"ESPECIE", "Esp."},
                               {"SERIE", "Série"},
                               {"NOTA_ENTRADA", "Documento"},
                               {"DESC_SITUACAO", "Situação"},
                               {"DESC_FORMA_EMISSAO", "Modo"},
                               {"SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria"},
                               {"CODIGO_CLIENTE_FORNECEDOR", "Remetente"},
                               {"NOME_CLIENTE_FORNECEDOR", "Razão Social"},
                               {"DATA_EMISSAO", "Emissão"},
                               {"DATA_ENTRADA", "Entrada"},
                               {"VALOR_TOTAL", "Valor Total"},
                               {"CRIACAO", "Criação"}}) {
    TColumn* col = DBGrid1->AddColumn(c.campo);
    col->Title.Caption = c.titulo;
  }
  // A double click takes the same path as the alter button, its checks included.
  DBGrid1->OnDblClick = [this](TObject* s) { B_AlteraClick(s); };
  DBGrid1->OnTitleClick = [](TColumn* c) { CliqueTituloGrid(c); };
  // The rows take the colour of their situation's box; the selected row of
  // the focused grid stays white on the selection.
  DBGrid1->OnGetCellFont = [this](TDBGrid* g, int recNo, TColumn*, TGridDrawState state,
                                  TFont& font) {
    if ((state & gdSelected) && g->Focused()) {
      font.Color = clWhite;
      return;
    }
    // The situation is read from the record being painted, by its number and the field's index.
    // The field's current value would be that of the selected row and would colour the whole grid
    // alike.
    const int situacao = g->DataSet()->FieldByName("SITUACAO")->Index();
    TColor cor = font.Color;
    if (CorSituacao(g->DataSet()->RowValue(recNo, situacao).AsString(), cor)) font.Color = cor;
  };
  // Hands the grid to the list base, which works through this pointer.
  Grid = DBGrid1;
}

// Looks the row's code up among the six boxes and takes the font colour FormShow gave that box:
// "F" yields the colour of CkbFechadas. A code outside the table returns false and leaves cor
// untouched, so the caller keeps the grid's own font.
bool TF_Nota_Entrada::CorSituacao(const std::string& situacao, TColor& cor) const {
  const std::pair<const char*, TCheckBox*> caixas[] = {{"D", CkbDivergentes}, {"A", CkbAbertas},
                                                       {"F", CkbFechadas},    {"V", CkbAdvertencia},
                                                       {"C", CkbCanceladas},  {"R", CkbDenegadas}};
  for (const auto& [codigo, caixa] : caixas)
    if (situacao == codigo) {
      cor = caixa->Font.Color;
      return true;
    }
  return false;
}

double TF_Nota_Entrada::EmpresaSelecionada() const {
  // An empty key counts as 0, the value btnImportaXMLClick treats as no company chosen.
  return ValorOuZero(Combo_Empresa->KeyValue());
}

// ---- opening, showing, closing --------------------------------------------------

void TF_Nota_Entrada::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  // Any value but 1 lets the list open. On refusal the method returns before the detail and XML
  // forms exist, so the commands that use them depend on this check having passed.
  if (ValorOuZero(ValorConfiguracao("ATIVA_NOTA_ENTRADA_UNIFICADA")) == 1) {
    vAtivaCadNotaEntrada = false;
    MessageDlg(kMsgTelaDesativada, mtError, {mbOK});
    // The refusal is only noted here; FormShow closes the form when it comes up.
    fechaAoMostrar_ = true;
    return;
  }
  vAtivaCadNotaEntrada = true;
  telaChamadaNotaEntrada = false;
  MainTable = Q_Nota_Entrada;
  // Both forms are owned by this list and reached through their globals, which FormDestroy frees
  // and clears.
  F_Nota_Entrada_Detalhe = make<TF_Nota_Entrada_Detalhe>(this, "F_Nota_Entrada_Detalhe");
  F_Dados_XML = make<TF_Dados_XML>(this, "F_Dados_XML");
}

void TF_Nota_Entrada::FormShow(TObject* Sender) {
  // A refused form must leave before the queries and the package flag below are touched.
  if (fechaAoMostrar_) {
    Close();
    return;
  }
  if (!vAtivaCadNotaEntrada) return;
  Q_ConfigVorta->Close();
  Q_ConfigVorta->Open();
  vCalculoFaturamento = Q_ConfigVorta->FieldByName("CALCULO_FATURAMENTO")->AsString();

  // The captions and colours of the situations are the database's.
  const std::pair<const char*, TCheckBox*> situacoes[] = {
      {"D", CkbAbertas},    {"V", CkbAdvertencia}, {"I", CkbDivergentes},
      {"C", CkbCanceladas}, {"R", CkbDenegadas},   {"F", CkbFechadas}};
  // SITUACAO goes in as a code and comes back as the caption, so it has to be set again on each
  // turn. These letters are separate from those in CorSituacao: D is the open box here and the
  // divergent one there.
  for (const auto& [codigo, caixa] : situacoes) {
    SP_DESCRICAO_SITUACAO_TELAS->ParamByName("SITUACAO").SetValue(Variant(codigo));
    // The colour parameter also serves both ways; setting it each time keeps the previous
    // situation's colour from being carried over.
    SP_DESCRICAO_SITUACAO_TELAS->ParamByName("COR_LABEL").SetValue(Variant("clWindowText"));
    SP_DESCRICAO_SITUACAO_TELAS->ExecProc();
    caixa->Caption = SP_DESCRICAO_SITUACAO_TELAS->ParamByName("SITUACAO").AsString();
    caixa->Font.Color =
        StringToColor(SP_DESCRICAO_SITUACAO_TELAS->ParamByName("COR_LABEL").AsString());
  }

  Q_Empresa->Close();
  Q_Empresa->Open();
  const Variant atual = EmpresaAtual();
  Q_Empresa->Locate("CODIGO_EMPRESA", atual);
  // The key must be in the box before the list's parameters are set, because EmpresaSelecionada
  // reads it from there.
  Combo_Empresa->SetKeyValue(atual);
  // DateOf drops the time, so the range is made of whole days: on 15/03/2024 it runs from
  // 15/01/2024, 60 days earlier.
  const TDateTime hoje = DateOf(DataHoraServidor());
  DataInicialEd->SetText(DateToStr(TDateTime(hoje - 60)));
  DataFinalEd->SetText(DateToStr(hoje));

  TQuery* q = Q_Nota_Entrada;
  q->Close();
  q->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
  for (const char* s : {"ABERTA", "DIVERGENTE", "FECHADA", "ADVERTENCIA", "CANCELADA", "DENEGADA"})
    q->ParamByName(s).SetValue(Variant("S"));
  q->ParamByName("CHAVE").SetValue(0.0);
  q->ParamByName("DATA_INICIAL").SetValue(TDateTime(hoje - 60));
  q->ParamByName("DATA_FINAL").SetValue(hoje);
  // The list's parameters are complete before the base's own showing runs, and the code after it
  // reads the list's rows.
  TF_EntryGrid2::FormShow(Sender);
  ExecutaSQL(kSqlNotaSuprimentoLiga);

  qryFluxoEntrada->Close();
  // The flow is looked up for the company of the list's current row, not for the one in the
  // filter. An empty list sends null, and when no row comes back vFluxoEntrada stays empty.
  qryFluxoEntrada->ParamByName("P_CODIGO_EMPRESA")
      .SetValue(q->IsEmpty() ? Variant() : q->FieldByName("CODIGO_EMPRESA")->Value());
  qryFluxoEntrada->Open();
  vFluxoEntrada = qryFluxoEntrada->IsEmpty()
                      ? std::string()
                      : qryFluxoEntrada->FieldByName("FLUXO_ENTRADA")->AsString();
  v_AprovacaoTituloPagar = false;
  // These settings belong to EmpresaAtual() and are read on showing; choosing another company in
  // the filter does not reload them.
  auto vendas = AbreQuery(kSqlParametrosVendas, {{"CODIGO_EMPRESA", EmpresaAtual()}});
  auto inteiro = [&](const char* campo) {
    // A missing row or a null column counts as 0. With utiliza_nfe at 0, b_imprime_notaClick goes
    // on to print the note on its form.
    return vendas->IsEmpty() ? 0
                             : static_cast<int>(ValorOuZero(vendas->FieldByName(campo)->Value()));
  };
  utiliza_nfe = inteiro("UTILIZA_NFE");
  tipo_ambiente = inteiro("IDENTIFICACAO_AMBIENTE_NFE");
  tipo_emissor = inteiro("TIPO_EMISSOR");
}

void TF_Nota_Entrada::FormDestroy(TObject* Sender) {
  // A refused form created no child forms and never switched the package flag on, so it skips the
  // list base's clean-up and everything below.
  if (!vAtivaCadNotaEntrada) {
    TForm::FormDestroy(Sender);
    return;
  }
  TF_EntryGrid2::FormDestroy(Sender);
  ExecutaSQL(kSqlNotaSuprimentoDesliga);
  // The global may belong to another owner, in which case it is left alone. Clearing it after Free
  // keeps later code from using a form that is gone.
  if (F_Nota_Entrada_Detalhe && F_Nota_Entrada_Detalhe->Owner() == this) {
    F_Nota_Entrada_Detalhe->Free();
    F_Nota_Entrada_Detalhe = nullptr;
  }
  if (F_Dados_XML && F_Dados_XML->Owner() == this) {
    F_Dados_XML->Free();
    F_Dados_XML = nullptr;
  }
}

void TF_Nota_Entrada::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  if (Key == VK_F9 && b_executa->Enabled()) {
    // Zeroing the key marks it as handled, so F9 is not processed further. With the button
    // disabled, the key goes on to the base.
    Key = 0;
    b_executaClick(Sender);
    return;
  }
  TF_EntryGrid2::FormKeyDown(Sender, Key, Shift);
}

// ---- filter -----------------------------------------------------------------------

void TF_Nota_Entrada::b_executaClick(TObject*) {
  TQuery* q = Q_Nota_Entrada;
  q->Close();
  q->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
  const std::pair<const char*, TCheckBox*> situacoes[] = {
      {"ABERTA", CkbAbertas},          {"DIVERGENTE", CkbDivergentes}, {"FECHADA", CkbFechadas},
      {"ADVERTENCIA", CkbAdvertencia}, {"CANCELADA", CkbCanceladas},   {"DENEGADA", CkbDenegadas}};
  // The query takes S or N for each situation; a box ticked or cleared has no effect on the rows
  // until this runs.
  for (const auto& [parametro, caixa] : situacoes)
    q->ParamByName(parametro).SetValue(Variant(caixa->Checked() ? "S" : "N"));
  q->ParamByName("CHAVE").SetValue(0.0);
  // Unticked "Entrada" leaves the edits empty; the range is then off.
  TDateTime inicio, fim;
  // Text that is not a date is treated like an empty edit: the bound goes as null.
  q->ParamByName("DATA_INICIAL")
      .SetValue(TryStrToDate(DataInicialEd->Text(), inicio) ? Variant(inicio) : Variant());
  q->ParamByName("DATA_FINAL")
      .SetValue(TryStrToDate(DataFinalEd->Text(), fim) ? Variant(fim) : Variant());
  q->Open();
}

void TF_Nota_Entrada::Combo_EmpresaCloseUp(TObject*) {
  Q_Nota_Entrada->Close();
  // Choosing a company changes this parameter alone. The boxes and dates are not read here, so
  // edits to them wait for b_executaClick.
  Q_Nota_Entrada->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaSelecionada());
  Q_Nota_Entrada->Open();
}

void TF_Nota_Entrada::CheckBox6Click(TObject*) {
  const bool entrada = CheckBox6->Checked();
  DataInicialEd->SetEnabled(entrada);
  DataFinalEd->SetEnabled(entrada);
  // Emptying the edits is what turns the range off, since b_executaClick reads their text and not
  // this box. The list itself is not reopened here.
  if (!entrada) {
    DataInicialEd->SetText("");
    DataFinalEd->SetText("");
    return;
  }
  // Ticking the box again brings back the default 60 days, not the dates typed before.
  const TDateTime hoje = DateOf(DataHoraServidor());
  DataInicialEd->SetText(DateToStr(TDateTime(hoje - 60)));
  DataFinalEd->SetText(DateToStr(hoje));
}

// ---- note commands ------------------------------------------------------------------

void TF_Nota_Entrada::B_NovoClick(TObject*) {
  TF_Nota_Entrada_Detalhe* d = F_Nota_Entrada_Detalhe;
  // The detail form is one instance used again and again, so the edits that B_AlteraClick locks
  // must be unlocked for a new note.
  d->DBEdit5->SetEnabled(true);
  d->DBEdit5->Color = clWindow;
  d->DBDateEdit1->SetEnabled(true);
  d->DBDateEdit2->SetEnabled(true);
  d->NovoRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  // Abort leaves the handler by an exception, so the detail form is never handed an empty or
  // closed list.
  if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) Abort();
  TF_Nota_Entrada_Detalhe* d = F_Nota_Entrada_Detalhe;
  // On an existing note DBEdit5 and DBDateEdit1 are locked, with the menu colour marking the
  // first; DBDateEdit2 is left as it was.
  d->DBEdit5->SetEnabled(false);
  d->DBEdit5->Color = clMenu;
  d->DBDateEdit1->SetEnabled(false);
  d->AlteraRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  // Checked after the base's own step and before the detail form deletes, which needs a current
  // row.
  if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) Abort();
  F_Nota_Entrada_Detalhe->ExcluiRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada::BtneDocClick(TObject*) { GerenciaNFeDaNota(this, Q_Nota_Entrada); }

void TF_Nota_Entrada::btnImportaXMLClick(TObject* Sender) {
  // The import works for one company, so the filter must name it. Abort stops here with the focus
  // on the company box, when it can take it.
  if (EmpresaSelecionada() == 0) {
    Application().MessageBox("Empresa não foi selecionada.", "Informação", MB_ICONINFORMATION);
    if (Combo_Empresa->CanFocus()) Combo_Empresa->SetFocus();
    Abort();
  }
  F_Dados_XML->ImportaXML(Sender, Variant(EmpresaSelecionada()));
  // A note the import wrote shows in the list.
  Q_Nota_Entrada->Close();
  // Reopened with the parameters of the last search, so an imported note outside that filter stays
  // unseen until the filter is changed.
  Q_Nota_Entrada->Open();
}

// F9 runs the search only when its button may.
void TF_Nota_Entrada::ExecutaConsulta1Click(TObject* Sender) {
  // The menu entry checks the same condition as FormKeyDown, so the search cannot be started there
  // while its button is disabled.
  if (b_executa->Enabled()) b_executaClick(Sender);
}

}  // namespace vorta
