// Construction of the incoming-note list: the tool bar's own buttons, the
// search bar common to the three tabs, and each tab's controls; the
// datasets are built by the files that work them.
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "platform/report/RDprint.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Keys.h"

namespace vorta {

// The constructor does not assign this pointer. The destructor clears it, and only when it still
// points at the list being destroyed.
TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo = nullptr;
bool NotaGeradaImportacao = false;
bool ImportacaoMultiCTe = false;

// Wires the buttons and menu items first, then builds the datasets, then the controls that show
// them. A handler stored here captures the form itself and looks up the member controls when it
// runs, so it may be attached before the controls it works on exist. It must not be fired before
// the constructor ends.
TF_Nota_Entrada_Novo::TF_Nota_Entrada_Novo(TComponent* owner) : TF_EntryGrid2(owner) {
  Caption = "Notas Entrada";
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  btnLocaliza = BotaoToolBar(this, ToolBar1, "btnLocaliza", "&Localiza", "Localiza");
  btnLocaliza->OnClick = [this](TObject* s) { btnLocalizaClick(s); };
  BtneDoc = BotaoToolBar(this, ToolBar1, "BtneDoc", "e&Doc", "eDoc");
  BtneDoc->OnClick = [this](TObject* s) { BtneDocClick(s); };
  btn_ExportaExcelNotaEntrada =
      BotaoToolBar(this, ToolBar1, "btn_ExportaExcelNotaEntrada", "", "Exportar para Excel");
  btn_ExportaExcelNotaEntrada->OnClick = [this](TObject* s) {
    btn_ExportaExcelNotaEntradaClick(s);
  };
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
  // impressora_ owns the printer object and RDprint is only a plain pointer to it. Use RDprint for
  // calls, never to delete, and set both together if the object is ever replaced.
  impressora_ = std::make_unique<TRDprint>();
  RDprint = impressora_.get();
  RDprint->Titulo = "Notas Entrada";
  // The general print button and its menu item are hidden because this list prints through three
  // commands of its own: the note, the report and the receipt.
  B_Print->Hide();
  Imprime1->Visible = false;
  // The popup items call the same handlers as the tool bar buttons, so a change in a handler
  // reaches both. What differs is the sender: the handler receives the menu item here and the
  // button there.
  ImportaXML1 = ItemMenu(this, PopupMenu1, "ImportaXML1", "Importa XML", "",
                         [this](TObject* s) { btnLocalizaClick(s); });
  eDoc1 = ItemMenu(this, PopupMenu1, "eDoc1", "eDoc", "", [this](TObject* s) { BtneDocClick(s); });
  ImprimeNota1 = ItemMenu(this, PopupMenu1, "ImprimeNota1", "Imprime Nota", "",
                          [this](TObject* s) { b_imprime_notaClick(s); });
  RelatorioNota1 = ItemMenu(this, PopupMenu1, "RelatorioNota1", "Relatório Nota", "",
                            [this](TObject* s) { BtnImprime1Click(s); });
  ReciboMateriais1 = ItemMenu(this, PopupMenu1, "ReciboMateriais1", "Recibo Materiais", "",
                              [this](TObject* s) { b_reciboClick(s); });
  ExecutaConsulta1 = ItemMenu(this, PopupMenu1, "ExecutaConsulta1", "Executa Consulta", "F9");

  // The datasets come before the controls because the grids and the company combo receive their
  // data source as a pointer while they are built, and one created later would leave them with the
  // old value. Creating is not opening: Q_ImportaXMLBeforeOpen reads a check box that
  // CriaAbaImportacaoXML creates, so Q_ImportaXML must stay closed until that tab exists.
  CriaDatasets();
  CriaDatasetsXML();
  CriaBarraPesquisa();
  pgPrincipal = make<TPageControl>(this, "pgPrincipal", this);
  pgPrincipal->Align = alClient;
  pgPrincipal->OnChange = [this](TObject* s) { pgPrincipalChange(s); };
  // The pages must exist before the three CriaAba methods run, since each of them uses its page as
  // the parent of its panels and grid.
  tsNotasEntrada = Pagina(this, "tsNotasEntrada", pgPrincipal, "Notas de Entrada");
  tsImportacaoXML = Pagina(this, "tsImportacaoXML", pgPrincipal, "Importação XML");
  tsMultiCte = Pagina(this, "tsMultiCte", pgPrincipal, "Multi CTe");
  CriaAbaNotas();
  CriaAbaImportacaoXML();
  CriaAbaMultiCTe();
}

// The comparison matters when two lists exist at once: destroying the one that is not registered
// must leave the pointer to the other intact.
TF_Nota_Entrada_Novo::~TF_Nota_Entrada_Novo() {
  if (F_Nota_Entrada_Novo == this) F_Nota_Entrada_Novo = nullptr;
}

// The panel's parent is the form and not a page, so the company, field, operator and search text
// stay in place when the tab changes and every tab reads the same values.
void TF_Nota_Entrada_Novo::CriaBarraPesquisa() {
  pnlPesquisa = Painel(this, "pnlPesquisa", this, alTop);
  Rotulo(this, "lbEmpresa", pnlPesquisa, "Empresa");
  Combo_Empresa = make<TDBLookupComboBox>(this, "Combo_Empresa", pnlPesquisa);
  // The combo shows RAZAO_SOCIAL but its value is CODIGO_EMPRESA, so code that reads the selection
  // gets the company's code and not its name. The handler is tied to the closing of the list, so
  // moving through the open list does not run it.
  Combo_Empresa->ListSource = DSEmpresa;
  Combo_Empresa->KeyField = "CODIGO_EMPRESA";
  Combo_Empresa->ListField = "RAZAO_SOCIAL";
  Combo_Empresa->OnCloseUp = [this](TObject* s) { Combo_EmpresaCloseUp(s); };
  Rotulo(this, "lbCampo", pnlPesquisa, "Campo");
  ComboCampo = make<TComboBox>(this, "ComboCampo", pnlPesquisa);
  // The drop-down-list style admits no typed text, so the chosen field is one of the five captions
  // below. Code that tests the choice depends on their wording and order.
  ComboCampo->Style = csDropDownList;
  for (const char* c :
       {"Documento", "Chave de Acesso", "Código Emitente", "CPF/CNPJ Emitente", "Nome Emitente"})
    ComboCampo->Items.Add(c);
  // A first choice is set so that a field is selected from the start. The handler is attached on
  // the next line, after the choice, so building the bar cannot run it while Word_Search is still
  // missing.
  ComboCampo->SetItemIndex(0);
  ComboCampo->OnChange = [this](TObject* s) { ComboCampoCloseUp(s); };
  Rotulo(this, "lbOperador", pnlPesquisa, "Operador");
  ComboOperador = make<TComboBox>(this, "ComboOperador", pnlPesquisa);
  ComboOperador->Style = csDropDownList;
  // The first three operators match a part of the text (containing, starting, ending) and the
  // other six compare whole values.
  for (const char* o : {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"})
    ComboOperador->Items.Add(o);
  // The text must be spelled exactly as one of the items, because the list takes no free text. It
  // selects the fourth entry, the exact match.
  ComboOperador->SetText("=");
  ComboOperador->OnChange = [this](TObject* s) { ComboOperadorCloseUp(s); };
  Word_Search = make<TEdit>(this, "Word_Search", pnlPesquisa);
  // Typed letters become capitals, so "silva" reaches the search as "SILVA".
  Word_Search->CharCase = ecUpperCase;
  Word_Search->Width = 280;
  Word_Search->OnChange = [this](TObject* s) { Word_SearchChange(s); };
  Word_Search->OnExit = [this](TObject* s) { Word_SearchExit(s); };
  // The key arrives by reference, so the handler can set it to zero to keep the edit from
  // processing it further.
  Word_Search->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    Word_SearchKeyDown(s, k, sh);
  };
  btnPesquisaEmitente = Botao(this, "btnPesquisaEmitente", pnlPesquisa, "", "Pesquisa Emitente");
  btnPesquisaEmitente->OnClick = [this](TObject* s) { btnPesquisaEmitenteClick(s); };
  lbEmitente = Rotulo(this, "lbEmitente", pnlPesquisa, "");
}

void TF_Nota_Entrada_Novo::CriaAbaNotas() {
  TPanel* filtros = Painel(this, "pnlFiltrosNotas", tsNotasEntrada, alTop);
  lbPeriodoEntrada = Rotulo(this, "lbPeriodoEntrada", filtros, "Período Entrada");
  DataInicialEd = make<TcxDateEdit>(this, "DataInicialEd", filtros);
  DataFinalEd = make<TcxDateEdit>(this, "DataFinalEd", filtros);
  lbSituacao = Rotulo(this, "lbSituacao", filtros, "Situação");
  // Builds one state filter inside the filter panel and returns it for its member. The last
  // argument is the mark the box has when the list opens: cancelled, denied and closed notes start
  // unmarked, and the other five states start marked.
  auto caixa = [this, filtros](const char* nome, const char* titulo, bool marcada) {
    auto* c = make<TCheckBox>(this, nome, filtros);
    c->Caption = titulo;
    c->SetChecked(marcada);
    return c;
  };
  // The font colours of the first six boxes, from open to closed, also serve outside this tab:
  // cxButton2Click copies them to the legend of the export dialog.
  CkbAbertas = caixa("CkbAbertas", "* Abertas", true);
  CkbAdvertencia = caixa("CkbAdvertencia", "* Advertências", true);
  CkbDivergentes = caixa("CkbDivergentes", "* Divergentes", true);
  CkbCanceladas = caixa("CkbCanceladas", "* Canceladas", false);
  CkbDenegadas = caixa("CkbDenegadas", "* Denegadas", false);
  CkbFechadas = caixa("CkbFechadas", "* Fechadas", false);
  ChkAgAnalise = caixa("ChkAgAnalise", "* Ag. Análise", true);
  ChkAnalisado = caixa("ChkAnalisado", "* Analisado", true);

  // GradeBandas returns the view and hands back the grid through the pointer argument, so
  // grd_NotasEntrada may be used only after this call.
  view_NotasEntrada = GradeBandas(this, "grd_NotasEntrada", tsNotasEntrada, DS_Nota_Entrada,
                                  &grd_NotasEntrada, "view_NotasEntrada");
  grd_NotasEntrada->Align = alClient;
  view_NotasEntrada->OptionsData.Editing = false;
  view_NotasEntrada->Bands.push_back({"", 0, true});
  struct ColunaLista {
    const char* campo;
    const char* titulo;
  };
  for (const ColunaLista& c : {
           // Only the first entry names the type. The compiler deduces the type of the whole list
           // from it and converts the bare braces that follow, so if this entry is removed, the
           // new first one has to carry the name. The order of the entries is the order in which
           // the columns are created.
           ColunaLista{"CODIGO_EMPRESA", "Emp."},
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
           {"CHAVE_ACESSO_NFE", "Chave de Acesso"},
           {"CRIACAO", "Criação"},
           {"IMPORTADA_D", "Importada"},
           {"ULTIMO_EVENTO", "MDe"},
           {"MULTICTE", "Multi Cte"},
       })
    Coluna(view_NotasEntrada, c.campo, c.titulo);
  // These columns are created and then hidden, so their values can be read for a row of the view
  // without being shown to the user. Removing one as unused takes its value away from code that
  // looks it up by field name.
  for (const char* oculto : {"SITUACAO", "SEQUENCIAL_NOTA_ENTRADA", "MDE"})
    Coluna(view_NotasEntrada, oculto, oculto)->Visible = false;
  view_NotasEntrada->OnDblClick = [this](TObject* s) { view_NotasEntradaDblClick(s); };
  view_NotasEntrada->OnCustomDrawCell = [this](TcxGridDBTableView* v, int r, TcxGridDBColumn* c,
                                               TcxCellStyle& st, bool& d) {
    view_NotasEntradaCustomDrawCell(v, r, c, st, d);
  };
  // One button item serves both the notes grid and the XML grid. ComBotaoHistorico sends the
  // clicks of both to its handler, and the GetProperties methods return it to say that a row has a
  // button.
  cxEditRepository1ButtonItem1 =
      make<TcxEditRepositoryButtonItem>(this, "cxEditRepository1ButtonItem1");
  cxEditRepository1ButtonItem1->Hint = "Histórico de Manifesto";
  cxEditRepository1ButtonItem1->OnButtonClick = [this](TObject* s) {
    cxEditRepository1ButtonItem1PropertiesButtonClick(s);
  };
  // The "MDe" cell of an imported or confirmed note holds the history's button.
  ComBotaoHistorico(view_NotasEntrada->GetColumnByFieldName("ULTIMO_EVENTO"), [this](int linha) {
    return view_NotasEntradaULTIMO_EVENTOGetProperties(linha);
  });
}

// Puts the history button on a column. Item decides row by row: a null answer hides the button and
// anything else shows it. Coluna is used without a check, so the column must have been added to
// the view before this is called.
void TF_Nota_Entrada_Novo::ComBotaoHistorico(
    TcxGridDBColumn* Coluna, std::function<TcxEditRepositoryButtonItem*(int)> Item) {
  // Item is captured by copy because the column keeps this function long after the call has
  // returned.
  Coluna->Properties.ButtonShown = [Item](int linha) { return Item(linha) != nullptr; };
  // The row of the click is dropped here: the shared handler receives only the button item, so it
  // must find the document by other means than its arguments.
  Coluna->Properties.OnButtonClick = [this](TObject*, int) {
    cxEditRepository1ButtonItem1->OnButtonClick(cxEditRepository1ButtonItem1);
  };
}

void TF_Nota_Entrada_Novo::CriaAbaImportacaoXML() {
  TPanel* filtros = Painel(this, "pnlFiltrosXML", tsImportacaoXML, alTop);
  lbPeriodoEmissaoXML = Rotulo(this, "lbPeriodoEmissaoXML", filtros, "Período Emissão");
  cxDataInicial = make<TcxDateEdit>(this, "cxDataInicial", filtros);
  cxDataFinal = make<TcxDateEdit>(this, "cxDataFinal", filtros);
  // This box decides which documents Q_ImportaXML lists. Its state is read just before each
  // opening of the query, and its click handler also swaps the two ignore buttons created below.
  cbExibiDocumentosImportacaoXmllgnorada =
      make<TCheckBox>(this, "cbExibiDocumentosImportacaoXmllgnorada", filtros);
  cbExibiDocumentosImportacaoXmllgnorada->Caption =
      "Exibir documentos com importação de XML ignorada";
  cbExibiDocumentosImportacaoXmllgnorada->OnClick = [this](TObject* s) {
    cbExibiDocumentosImportacaoXmllgnoradaClick(s);
  };
  b_importa_nota = Botao(this, "b_importa_nota", filtros, "&Gerar Nota Entrada",
                         "Importar XML e Gerar Documento de Entrada");
  b_importa_nota->OnClick = [this](TObject* s) { b_importa_notaClick(s); };

  TPanel* botoes = Painel(this, "pnlBotoesXML", tsImportacaoXML, alRight);
  b_mde = Botao(this, "b_mde", botoes, "Manifestação");
  b_mde->OnClick = [this](TObject* s) { b_mdeClick(s); };
  b_download = Botao(this, "b_download", botoes, "Forçar download do XML no servidor");
  b_download->OnClick = [this](TObject* s) { b_downloadClick(s); };
  // The button starts disabled, but the download itself can still run: b_importa_notaClick calls
  // the same routine for a selected document whose XML has not arrived.
  b_download->SetEnabled(false);
  cxButton1 = Botao(this, "cxButton1", botoes, "Fazer carga do XML manualmente");
  cxButton1->OnClick = [this](TObject* s) { cxButton1Click(s); };
  cxButton2 = Botao(this, "cxButton2", botoes, "Exportar XML em pasta local");
  cxButton2->OnClick = [this](TObject* s) { cxButton2Click(s); };
  // This button and the next are opposites. cbExibiDocumentosImportacaoXmllgnoradaClick shows this
  // one while the ordinary documents are listed and the other while the ignored ones are.
  btnIgnorarImportacao = Botao(this, "btnIgnorarImportacao", botoes, "",
                               "Marcar documento como \"Importação de XML ignorada\"");
  btnIgnorarImportacao->OnClick = [this](TObject* s) { btnIgnorarImportacaoClick(s); };
  btnDesfazerIgnorarImportacao = Botao(this, "btnDesfazerIgnorarImportacao", botoes, "",
                                       "Desmarcar documento como \"Importação de XML ignorada\"");
  btnDesfazerIgnorarImportacao->OnClick = [this](TObject* s) {
    btnDesfazerIgnorarImportacaoClick(s);
  };

  TPanel* rodape = Painel(this, "pnlRodapeXML", tsImportacaoXML, alBottom);
  b_SelecionarTodos = Botao(this, "b_SelecionarTodos", rodape, "Selecionar Todos");
  b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos = Botao(this, "b_DesmarcarTodos", rodape, "Desmarcar Todos");
  b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao = Botao(this, "b_InverterSelecao", rodape, "Inverter Seleção");
  b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };
  btnExportaExcel = Botao(this, "btnExportaExcel", rodape, "Exportar para Excel");
  btnExportaExcel->OnClick = [this](TObject* s) { btnExportaExcelClick(s); };
  lblLegenda = Rotulo(this, "lblLegenda", rodape, "Legenda:");
  // The draw handler of the grid reads the colour back from these labels instead of keeping its
  // own table, so a colour changed here changes the rows as well, and the legend cannot disagree
  // with them.
  auto legenda = [this, rodape](const char* nome, const char* texto, TColor cor) {
    TLabel* l = Rotulo(this, nome, rodape, texto);
    l->Font.Color = cor;
    l->Font.Bold = true;
    return l;
  };
  // Each label's colour is the font colour of the rows it names.
  lblPendente = legenda("lblPendente", "Pendente", clRed);
  lblManifestado = legenda("lblManifestado", "Manifestado", clFuchsia);
  lblManifestadoConfirmado =
      legenda("lblManifestadoConfirmado", "Manifestado e Confirmado", clGreen);
  lblManifestadoDesconhecimento =
      legenda("lblManifestadoDesconhecimento",
              "Manifestado - Desconhecimento ou Operação não realizada", clBlack);
  lblXMLBaixado = legenda("lblXMLBaixado", "XML Baixado", clBlue);

  ProgressBar1 = make<TProgressBar>(this, "ProgressBar1", tsImportacaoXML);
  // Hidden until BaixaXMLSelecionados has documents to work through; that routine shows it and
  // hides it again at the end.
  ProgressBar1->Hide();
  redtResultado = make<TRichEdit>(this, "redtResultado", tsImportacaoXML);
  redtResultado->ReadOnly = true;
  redtResultado->Align = alBottom;

  view_ImportacaoXml = GradeBandas(this, "grd_ImportacaoXml", tsImportacaoXML, DS_ImportaXML,
                                   &grd_ImportacaoXml, "view_ImportacaoXml");
  grd_ImportacaoXml->Align = alClient;
  view_ImportacaoXml->OptionsView.ColumnAutoWidth = true;
  // Three bands, addressed by position: 0 for the document, 1 for its issuer and 2 for the XML
  // state. The third value of each entry below is that position, so {"CNPJ", "CNPJ / CPF", 1}
  // lands under "Emitente". Inserting a band in the middle means renumbering the entries.
  view_ImportacaoXml->Bands = {{"", 0, true}, {"Emitente", 0, true}, {"", 0, true}};
  // The mark is a real column of the query, holding 0 or 1, and the selection routines compare its
  // cell with "1". Each change runs the check that keeps NF-e and CT-e from being selected
  // together.
  TcxGridDBColumn* check = Coluna(view_ImportacaoXml, "CHECK", "");
  check->Options.Editing = true;
  check->Properties.CheckBox = true;
  check->Properties.OnChange = [this](TObject* s) {
    view_ImportacaoXmlCheckPropertiesEditValueChanged(s);
  };
  struct ColunaXML {
    const char* campo;
    const char* titulo;
    int banda;
  };
  for (const ColunaXML& c : {
           ColunaXML{"CHAVE", "Chave", 0},
           {"DTEMISSAO", "Emissão", 0},
           {"ESPECIE", "Esp.", 0},
           {"SERIE", "Série", 0},
           {"NNF", "Documento", 0},
           {"SITUACAO", "Situação", 0},
           {"VALORTOTAL", "Valor Total", 0},
           {"CNPJ", "CNPJ / CPF", 1},
           {"NOMEEMITENTE", "Nome Emitente", 1},
           {"MDEDESCRICAO", "MDe", 1},
           {"XML", "XML", 2},
           {"MULTICTE", "Multi Cte", 2},
       })
    Coluna(view_ImportacaoXml, c.campo, c.titulo, c.banda);
  // Hidden but needed: the row colours, the history button and the download read these fields
  // through the view's columns. The helper that reads a cell answers with an empty text when the
  // column does not exist, so deleting one here raises no error and just turns the comparisons
  // false.
  for (const char* oculto : {"MDE", "CADASTRADO", "EVENTO", "ARQUIVO_XML_INVALIDO",
                             "CIENCIAOPERACAO_CONFIRMADA", "ID_MDECONSULTARETORNO"})
    Coluna(view_ImportacaoXml, oculto, oculto)->Visible = false;
  ComBotaoHistorico(view_ImportacaoXml->GetColumnByFieldName("MDEDESCRICAO"), [this](int linha) {
    return view_ImportacaoXmlMdeDescricaoGetProperties(linha);
  });
  view_ImportacaoXml->OnCustomDrawCell = [this](TcxGridDBTableView* v, int r, TcxGridDBColumn* c,
                                                TcxCellStyle& st, bool& d) {
    view_ImportacaoXmlCustomDrawCell(v, r, c, st, d);
  };
}

void TF_Nota_Entrada_Novo::CriaAbaMultiCTe() {
  TPanel* filtros = Painel(this, "pnlFiltrosMultiCTE", tsMultiCte, alTop);
  lbPeriodoEmissaoMultiCTE = Rotulo(this, "lbPeriodoEmissaoMultiCTE", filtros, "Período Emissão");
  cxDataInicialMultiCTE = make<TcxDateEdit>(this, "cxDataInicialMultiCTE", filtros);
  cxDataFinalMultiCTE = make<TcxDateEdit>(this, "cxDataFinalMultiCTE", filtros);
  TPanel* botoes = Painel(this, "pnlBotoesMultiCTE", tsMultiCte, alRight);
  btnPosicinarInconcistencia =
      Botao(this, "btnPosicinarInconcistencia", botoes, "", "Posicionar na Inconsistência");
  btnPosicinarInconcistencia->OnClick = [this](TObject* s) { btnPosicinarInconcistenciaClick(s); };
  btnImportarMultiCTE = Botao(this, "btnImportarMultiCTE", botoes, "", "Importar Multi CTe");
  btnImportarMultiCTE->OnClick = [this](TObject* s) { btnImportarMultiCTEClick(s); };
  // The waiting panel belongs to the form and not to the Multi CTe page, so it does not depend on
  // which page is in front. It stays hidden until a note is being created.
  pnlGerandoNota = Painel(this, "pnlGerandoNota", this);
  pnlGerandoNota->Caption = "Aguarde, criando nota!";
  pnlGerandoNota->Hide();

  // DS_MultiCTE is passed by value, so it must already be set; the constructor builds the datasets
  // before calling this method.
  view_MultiCTE =
      GradeBandas(this, "grd_MultiCTE", tsMultiCte, DS_MultiCTE, &grd_MultiCTE, "view_MultiCTE");
  grd_MultiCTE->Align = alClient;
  view_MultiCTE->OptionsData.Editing = false;
  // The two bands tell apart columns with equal captions: "Documento", "Série" and "Data Emissão"
  // appear once for the CT-e, in band 0, and once for the incoming note, in band 1.
  view_MultiCTE->Bands = {{"Multi CTe", 0, true}, {"Nota Entrada", 0, true}};
  struct ColunaCTe {
    const char* campo;
    const char* titulo;
    int banda;
  };
  for (const ColunaCTe& c : {
           ColunaCTe{"CTE_NUMERO", "Documento", 0},
           {"CTE_SERIE", "Série", 0},
           {"CTE_CHAVE_ACESSO", "Chave de Acesso", 0},
           {"CTE_DATA_EMISSAO", "Data Emissão", 0},
           {"DESCRICAO_CTE_SITUACAO", "Situação", 0},
           {"TIPO", "Tipo", 0},
           {"CTE_LOG_ERROS", "Erro", 0},
           {"DOCUMENTO_NOTA_ENTRADA", "Documento", 1},
           {"SERIE_NOTA_ENTRADA", "Série", 1},
           {"EMISSAO_NOTA_ENTRADA", "Data Emissão", 1},
       })
    Coluna(view_MultiCTE, c.campo, c.titulo, c.banda);
  view_MultiCTE->OnDblClick = [this](TObject* s) { view_MultiCTEDblClick(s); };
}

}  // namespace vorta
