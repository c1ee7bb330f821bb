// The construction both layout generations' mapping forms share.
#include "incoming/ConstrucaoMapeamentoXML.h"

#include <string_view>

#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// The mapping rows: one per item of an NF-e, or the freight of a CT-e.
const CampoMapeamentoXML kCamposItens[] = {
    {"ProdutoDe", ftString, 60},
    {"ProdutoPara", ftString, 20},
    {"ProdutoDescricao", ftString, 120},
    {"ProdutoQtde", ftFloat, 0},
    {"ProdutoUnitario", ftFloat, 0},
    {"ProdutoValor", ftFloat, 0},
    {"CfopDe", ftString, 20},
    {"AgruparMaterial", ftString, 20},
    {"CfopPara", ftString, 20},
    {"IcmsDe", ftString, 20},
    {"IcmsPara", ftString, 20},
    {"IpiDe", ftString, 20},
    {"IpiPara", ftString, 20},
    {"CofinsDe", ftString, 20},
    {"CofinsPara", ftString, 20},
    {"AliquotaIPI", ftFloat, 0},
    {"AliquotaIcms", ftFloat, 0},
    {"ReducaoIcms", ftFloat, 0},
    {"AliquotaPis", ftFloat, 0},
    {"AliquotaCofins", ftFloat, 0},
    {"BaseCalculoIcms", ftFloat, 0},
    {"BaseCalculoIcmsST", ftFloat, 0},
    {"AliquotaIcmsST", ftFloat, 0},
    {"ValorIcmsST", ftFloat, 0},
    {"BaseCalculoIPI", ftFloat, 0},
    {"ValorIPI", ftFloat, 0},
    {"BaseCalculoPIS", ftFloat, 0},
    {"BaseCalculoCofins", ftFloat, 0},
    {"ValorPIS", ftFloat, 0},
    {"ValorCofins", ftFloat, 0},
    {"DescontoItem", ftFloat, 0},
    {"ValorFrete", ftFloat, 0},
    {"DespesasAcessorias", ftFloat, 0},
    {"ValorIcms", ftFloat, 0},
    {"UnidadeMedida", ftString, 20},
    {"DescricaoProdutoPara", ftString, 60},
    {"UnidadeMaterial", ftString, 20},
    {"FatorConversao", ftFloat, 0},
    {"QuantidadeConvertida", ftFloat, 0},
    {"CodigoAlmoxarifado", ftFloat, 0},
    {"AplicacaoDireta", ftInteger, 0},
    {"id_item", ftInteger, 0},
    {"ProdutoValorLiquido", ftFloat, 0},
    {"QuantidadeCompra", ftFloat, 0},
    {"UnidadeEstoque", ftString, 20},
};

// The automatic incoming-tax rules a row took and its retained ICMS-ST.
const CampoMapeamentoXML kCamposRegrasAutomaticas[] = {
    {"id_parametro_imp_ent_ICMS", ftFloat, 0},      {"id_parametro_imp_ent_IPI", ftFloat, 0},
    {"id_parametro_imp_ent_PISCOFINS", ftFloat, 0}, {"FORMATO_ICMS_ST_RETIDO", ftFloat, 0},
    {"ALIQUOTA_ICMS_ST_RETIDO", ftFloat, 0},        {"BASE_CALCULO_ICMS_ST_RETIDO", ftFloat, 0},
    {"ALIQUOTA_RED_ICMS_ST_RETIDO", ftFloat, 0},    {"VALOR_ICMS_ST_RETIDO", ftFloat, 0},
};

// CamposItensMapeamentoXML adds these only when RemessaECaixas is set, so code shared by both
// forms cannot count on finding them.
const CampoMapeamentoXML kCamposRemessaECaixas[] = {
    {"NotaRemessa", ftInteger, 0},
    {"SequencialNotaSaida", ftInteger, 0},
    {"QtdeCxPc", ftInteger, 0},
    {"PctReducaoAliq", ftInteger, 0},
};

// Valor is text here, unlike in the titles and the cost distribution, so TabelaMapeamentoXML gives
// it no number format. The 44 characters of chaveacesso are the length of an NF-e or CT-e access
// key.
const CampoMapeamentoXML kCamposDocumentos[] = {
    {"Nota", ftFloat, 0},    {"DataEmissao", ftString, 100}, {"especie", ftString, 7},
    {"serie", ftString, 19}, {"chaveacesso", ftString, 44},  {"Mod", ftString, 20},
    {"Valor", ftString, 20},
};

// ProdutoPara, CodigoAlmoxarifado and id_item have the same names and types as in kCamposItens, so
// a share of cost can be matched to its mapping row. Keep the two lists in step.
const CampoMapeamentoXML kCamposDistribuicao[] = {
    {"CodigoContaContabil", ftFloat, 0},
    {"ContaContabil", ftString, 100},
    {"CodigoObjetoCusto", ftString, 7},
    {"ObjetoCusto", ftString, 19},
    {"Valor", ftFloat, 0},
    {"ProdutoPara", ftString, 20},
    {"CodigoAlmoxarifado", ftFloat, 0},
    {"id_item", ftInteger, 0},
};

// The mapping grid's columns, by band.
const ColunaMapeamentoXML kColunasItens[] = {
    {"ProdutoDe", "Código", 0},
    {"ProdutoDescricao", "Descrição", 0},
    {"UnidadeMedida", "Und", 0},
    {"ProdutoQtde", "Qtde", 0},
    {"ProdutoUnitario", "Unitário", 0},
    {"ProdutoValor", "Valor Bruto", 0},
    {"ProdutoValorLiquido", "Valor Líquido", 0},
    {"ProdutoPara", "Código", 1},
    {"DescricaoProdutoPara", "Descrição", 1},
    {"UnidadeMaterial", "Und", 1},
    {"FatorConversao", "Fator", 1},
    {"QuantidadeConvertida", "Qtde Estoque", 1},
    {"AgruparMaterial", "Agrupar Qtde*", 1},
    {"CodigoAlmoxarifado", "Almox", 1},
    {"CfopDe", "DE", 2},
    {"CfopPara", "PARA", 2},
    {"IcmsDe", "DE", 3},
    {"IcmsPara", "PARA", 3},
    {"AliquotaIcms", "Alíq.", 3},
    {"ReducaoIcms", "% Redução", 3},
    {"IpiDe", "DE", 4},
    {"IpiPara", "PARA", 4},
    {"AliquotaIPI", "Alíq.", 4},
    {"CofinsDe", "DE", 5},
    {"CofinsPara", "PARA", 5},
    {"AliquotaPis", "Alíq.PIS", 5},
    {"AliquotaCofins", "Alíq.COF", 5},
};

// Takes the array by reference so that N is deduced and the whole list is added, with no count to
// maintain.
template <std::size_t N>
void Acrescenta(std::vector<CampoMapeamentoXML>& campos, const CampoMapeamentoXML (&mais)[N]) {
  campos.insert(campos.end(), std::begin(mais), std::end(mais));
}

}  // namespace

// Builds an empty in-memory table from a field list. The definitions come first, CreateDataSet
// turns them into fields, and only then can FindField reach them to set a format.
TMemTable* TabelaMapeamentoXML(TComponent* Owner, const std::string& Nome,
                               const std::vector<CampoMapeamentoXML>& Campos) {
  TMemTable* t = make<TMemTable>(Owner, Nome);
  for (const CampoMapeamentoXML& c : Campos) t->FieldDefs.Add(c.nome, c.tipo, c.tamanho);
  t->CreateDataSet();
  // Quantities and money show as the clerk reads them on the document.
  static const std::pair<const char*, const char*> kFormatos[] = {
      {"ProdutoQtde", "#,###,##0.00"},        {"ProdutoUnitario", "###,###,###,##0.00"},
      {"ProdutoValor", "###,###,###,##0.00"}, {"ProdutoValorLiquido", "###,###,###,##0.00"},
      {"QuantidadeCompra", "#,0.000"},        {"QuantidadeConvertida", "#,0.000"},
      {"Valor", "###,###,###,##0.00"},
  };
  // One format list serves every table, so a name may be missing or have another type. "Valor" is
  // a float in RxMTitulos and gets the money format, but it is text in RxMemoryDocRelacionados and
  // is passed over.
  for (const auto& [campo, formato] : kFormatos)
    if (TField* f = t->FindField(campo); f && f->DataType() == ftFloat) f->DisplayFormat = formato;
  return t;
}

TDataSource* FonteMapeamentoXML(TComponent* Owner, const std::string& Nome, TDataSet* Dados) {
  return FonteDe(Owner, Nome, Dados);
}

// The numbers in kColunasItens refer to this order: "Itens" is 0 and "PIS/COFINS" is 5. Inserting
// a band in the middle would put the columns after it under the wrong heading.
void BandasMapeamentoXML(TcxGridDBBandedTableView* View) {
  for (const char* banda : {"Itens", "Material", "CFOP", "ICMS", "IPI", "PIS/COFINS"})
    View->Bands.push_back({banda});
  // What the clerk fills stands out: the plant's material and every PARA
  // code.
  View->OnCustomDrawCell = [](TcxGridDBTableView*, int, TcxGridDBColumn* Coluna,
                              TcxCellStyle& Estilo, bool&) {
    // Band 1 is "Material". In the other bands columns are picked by caption, not by field, so a
    // PARA column given another title loses its colour.
    if (Coluna->Position.BandIndex == 1 || Coluna->Caption == "PARA") Estilo.Color = 14811135;
  };
}

// Adds the bands before the columns, which name their band by index. The column list is the
// caller's and may leave fields out, which is why "AgruparMaterial" is looked up and tested before
// it is made a check box.
TcxGridDBBandedTableView* GradeItensMapeamentoXML(TComponent* Owner, TWinControl* Pai,
                                                  TDataSource* Fonte, TcxGrid** Grade,
                                                  std::span<const ColunaMapeamentoXML> Colunas) {
  TcxGridDBBandedTableView* view =
      GradeBandas(Owner, "cxGrid1", Pai, Fonte, Grade, "cxGrid1DBBandedTableView1");
  view->OptionsData.Editing = true;
  BandasMapeamentoXML(view);
  for (const ColunaMapeamentoXML& c : Colunas) Coluna(view, c.campo, c.titulo, c.banda);
  // "Agrupar Qtde*" is ticked, not typed; the row keeps the flag as the
  // text the save reads.
  if (TcxGridDBColumn* agrupar = view->GetColumnByFieldName("AgruparMaterial")) {
    agrupar->Properties.CheckBox = true;
    agrupar->Properties.ValueChecked = "True";
    agrupar->Properties.ValueUnchecked = "False";
  }
  return view;
}

TPopupMenu* PopupTitulosMapeamentoXML(TComponent* Owner, TWinControl* Grade, TNotifyEvent Adiciona,
                                      TNotifyEvent Exclui) {
  TPopupMenu* menu = make<TPopupMenu>(Owner, "PopupTitulos");
  menu->Add(MakeMenuItem(Owner, "AdicionaTitulo", "&Adiciona", TextToShortCut("Ins"), Adiciona));
  menu->Add(MakeMenuItem(Owner, "ExcluiTitulo", "&Exclui", TextToShortCut("Ctrl+Del"), Exclui));
  Grade->PopupMenu = menu;
  return menu;
}

// NumeroDuplicata, Sequencial and Aprovado are in the titles table too, but no column is added for
// them here.
void ColunasTitulosMapeamentoXML(TcxGridDBTableView* View) {
  Coluna(View, "Fornecedor", "Fornecedor");
  Coluna(View, "RazaoSocial", "Razão Social");
  Coluna(View, "DataVencimento", "Data Vencimento");
  Coluna(View, "Valor", "Valor");
}

// Works on a copy of kCamposItens, so one form's sizes do not reach the other. The 60 and 120
// written there for ProdutoDe and ProdutoDescricao are replaced by TamanhoCodigo and
// TamanhoDescricao; changing them in the list has no effect on this result.
std::vector<CampoMapeamentoXML> CamposItensMapeamentoXML(const TabelasMapeamentoXML& Tabelas) {
  std::vector<CampoMapeamentoXML> itens(std::begin(kCamposItens), std::end(kCamposItens));
  for (CampoMapeamentoXML& c : itens) {
    if (std::string_view(c.nome) == "ProdutoDe") c.tamanho = Tabelas.TamanhoCodigo;
    if (std::string_view(c.nome) == "ProdutoDescricao") c.tamanho = Tabelas.TamanhoDescricao;
  }
  if (Tabelas.RegrasAutomaticas) Acrescenta(itens, kCamposRegrasAutomaticas);
  if (Tabelas.RemessaECaixas) Acrescenta(itens, kCamposRemessaECaixas);
  return itens;
}

std::vector<CampoMapeamentoXML> CamposDistribuicaoMapeamentoXML() {
  return {std::begin(kCamposDistribuicao), std::end(kCamposDistribuicao)};
}

std::vector<CampoMapeamentoXML> CamposTitulosMapeamentoXML(const TabelasMapeamentoXML& Tabelas) {
  std::vector<CampoMapeamentoXML> titulos = {
      {"Fornecedor", ftFloat, 0},
      {"RazaoSocial", ftString, 100},
      {"NumeroDuplicata", ftString, Tabelas.TamanhoDuplicata},
      {"Valor", ftFloat, 0},
      {"Sequencial", ftInteger, 0},
      {"DataVencimento", ftDate, 0},
      {"Aprovado", ftInteger, 0}};
  // Without Adiantamentos the table has neither field, so code reading them has to belong to a
  // form that sets the option.
  if (Tabelas.Adiantamentos)
    titulos.insert(titulos.end(),
                   {{"Adiantamento", ftInteger, 0}, {"SequencialTitulo", ftFloat, 0}});
  return titulos;
}

std::vector<CampoMapeamentoXML> CamposDocumentosMapeamentoXML(const TabelasMapeamentoXML& Tabelas) {
  std::vector<CampoMapeamentoXML> documentos(std::begin(kCamposDocumentos),
                                             std::end(kCamposDocumentos));
  if (Tabelas.SituacaoDocumentos)
    documentos.insert(documentos.end(), {{"NotaEntradaNaoEncontrada", ftInteger, 0},
                                         {"sequencial_nota_enbtrada", ftFloat, 0}});
  return documentos;
}

// Creates the tables the other steps bind to, so it has to run before CriaGradeItens, CriaTitulos
// and CriaDistribuicao, whose data sources take the pointers stored here. The options in Tabelas
// set sizes and add fields; the base fields are the same for both forms.
template <class Form>
void ConstrucaoMapeamentoXML<Form>::CriaTabelas(Form& f, const TabelasMapeamentoXML& Tabelas,
                                                const char* SqlCategoriaEntrada) {
  f.RxMemoryData = TabelaMapeamentoXML(&f, "RxMemoryData", CamposItensMapeamentoXML(Tabelas));
  // A new row starts with these rates at 0 instead of null; the handler leaves the other numbers
  // unset. All five belong to kCamposItens, so FieldByName finds them whatever the options.
  f.RxMemoryData->OnNewRecord = [](TDataSet& d) {
    for (const char* c :
         {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
      d.FieldByName(c)->SetValue(Variant(0.0));
  };

  f.RxMTitulos = TabelaMapeamentoXML(&f, "RxMTitulos", CamposTitulosMapeamentoXML(Tabelas));
  f.RxMemoryDocRelacionados =
      TabelaMapeamentoXML(&f, "RxMemoryDocRelacionados", CamposDocumentosMapeamentoXML(Tabelas));
  f.RxMDistribuicaoCusto =
      TabelaMapeamentoXML(&f, "RxMDistribuicaoCusto", CamposDistribuicaoMapeamentoXML());

  std::vector<CampoMapeamentoXML> ordens = {{"NUMERO_ORDEM_COMPRA", ftString, 15}};
  if (Tabelas.OrdemComEmpenho)
    ordens.insert(ordens.end(), {{"ANO_ORDEM_COMPRA", ftFloat, 0},
                                 {"CODIGO_EMPENHO", ftFloat, 0},
                                 {"PRAZO_PAGAMENTO", ftString, 40}});
  f.RxMemoryOrdemCompra = TabelaMapeamentoXML(&f, "RxMemoryOrdemCompra", ordens);
  f.q_CategoriaEntrada = QueryDaTela(&f, "q_CategoriaEntrada", SqlCategoriaEntrada);
}

// B_Grava and B_Novo are retitled here, not created, so they must exist before this runs. The
// event handlers capture the form by reference and forward to its own methods, which both forms
// therefore have to supply under these names. The header panel is returned so that the caller can
// go on adding to it.
template <class Form>
TPanel* ConstrucaoMapeamentoXML<Form>::CriaCabecalho(Form& f) {
  f.B_Grava->Caption = "&Importar";
  f.B_Novo->Caption = "&Imprimir Divergencias";
  f.B_Novo->Hide();
  f.XMLDocument1 = make<TMemo>(&f, "XMLDocument1", &f);
  f.XMLDocument1->Hide();

  TPanel* cabecalho = Painel(&f, "pnlCabecalho", &f, alTop);
  Rotulo(&f, "lblNotaEntrada", cabecalho, "Nota Entrada");
  f.L_Documento = Rotulo(&f, "L_Documento", cabecalho, "");
  Rotulo(&f, "lblRemetente", cabecalho, "Remetente");
  f.L_Remetente = Rotulo(&f, "L_Remetente", cabecalho, "");
  Rotulo(&f, "lblValor", cabecalho, "Valor");
  f.L_Valor = Rotulo(&f, "L_Valor", cabecalho, "");
  Rotulo(&f, "lblDataEntrada", cabecalho, "Data Entrada");
  f.edt_Data = make<TcxDateEdit>(&f, "edt_Data", cabecalho);
  f.edt_Data->OnChange = [&f](TObject* s) { f.edt_DataPropertiesEditValueChanged(s); };
  Rotulo(&f, "lblCategoriaEntrada", cabecalho, "Categoria de Entrada");
  f.edt_CategoriaEntrada = make<TEdit>(&f, "edt_CategoriaEntrada", cabecalho);
  f.edt_CategoriaEntrada->OnExit = [&f](TObject* s) { f.edt_CategoriaEntradaExit(s); };
  // Each change only re-applies the fill-in rule; the category itself is dealt with on exit. Code
  // that sets the text without focus has to call the exit handler itself, as
  // ImportaSilenciosamente does.
  f.edt_CategoriaEntrada->OnChange = [&f](TObject*) { f.AplicaRegraPreenchimento(); };
  f.edt_CategoriaEntrada->OnKeyDown = [&f](TObject* s, Word& k, TShiftState sh) {
    f.edt_CategoriaEntradaKeyDown(s, k, sh);
  };
  f.b_Pesquisa = Botao(&f, "b_Pesquisa", cabecalho, "", "Pesquisa");
  f.b_Pesquisa->OnClick = [&f](TObject* s) { f.b_PesquisaClick(s); };
  f.lblCategoria = Rotulo(&f, "lblCategoria", cabecalho, "");
  Rotulo(&f, "lblDataEmissao", cabecalho, "Data Emissão");
  f.edt_DataEmi = make<TcxDateEdit>(&f, "edt_DataEmi", cabecalho);
  Rotulo(&f, "lblAgrupar", cabecalho,
         "*Agrupar Qtde: Não somar a quantidade ao fazer a importação");
  f.lbPreenchimento =
      Rotulo(&f, "lbPreenchimento", cabecalho,
             "* Preencher a Data de Entrada e Categoria para os ítens serem exibidos");
  f.lbPreenchimento->Hide();
  f.btnPreview = Botao(&f, "btnPreview", cabecalho, "&DANFE");
  return cabecalho;
}

template <class Form>
void ConstrucaoMapeamentoXML<Form>::CriaGradeItens(Form& f) {
  f.DS_RxMemoryData = FonteDe(&f, "DS_RxMemoryData", f.RxMemoryData);
  TcxGridDBBandedTableView* view =
      GradeItensMapeamentoXML(&f, &f, f.DS_RxMemoryData, &f.cxGrid1, kColunasItens);
  f.cxGrid1DBBandedTableView1 = view;
  view->OptionsView.Footer = true;
  view->DataController.FooterSummaryItems.push_back(
      {"ProdutoValorLiquido", skSum, "###,###,###,##0.00"});
  // Kept in a member so the form can reach this one column directly. GetColumnByFieldName gives
  // null for a field without a column, so ReducaoIcms has to stay in kColunasItens.
  f.cxGrid1DBBandedTableView1ReducaoIcms =
      f.cxGrid1DBBandedTableView1->GetColumnByFieldName("ReducaoIcms");
  f.btnVisualizaRegrasImpostos =
      Botao(&f, "btnVisualizaRegrasImpostos", &f, "", "Visualizar Regras de Impostos");
  f.btnVisualizaRegrasImpostos->Hide();
}

// The caller names the two buttons, while the members and handlers are the same for both forms, so
// shared code should go through btnIncluiTitulo and btnExcluiTitulo rather than look them up by
// name. Needs RxMTitulos from CriaTabelas.
template <class Form>
void ConstrucaoMapeamentoXML<Form>::CriaTitulos(Form& f, const std::string& NomeInclui,
                                                const std::string& NomeExclui) {
  f.DS_RxMTitulos = FonteDe(&f, "DS_RxMTitulos", f.RxMTitulos);
  f.viewTitulos = Grade(&f, "cxGridTitulos", &f, f.DS_RxMTitulos, &f.cxGridTitulos, "viewTitulos");
  ColunasTitulosMapeamentoXML(f.viewTitulos);
  f.btnIncluiTitulo = make<TButton>(&f, NomeInclui, &f);
  f.btnIncluiTitulo->Caption = "Inclui Titulo";
  f.btnIncluiTitulo->OnClick = [&f](TObject* s) { f.sbInserirTituloClick(s); };
  f.btnExcluiTitulo = make<TButton>(&f, NomeExclui, &f);
  f.btnExcluiTitulo->Caption = "Exclui Titulo";
  f.btnExcluiTitulo->OnClick = [&f](TObject* s) { f.sbExcluirTituloClick(s); };
}

template <class Form>
void ConstrucaoMapeamentoXML<Form>::CriaDistribuicao(Form& f, bool SomaValor) {
  f.DS_RxMDistribuicaoCusto = FonteDe(&f, "DS_RxMDistribuicaoCusto", f.RxMDistribuicaoCusto);
  f.viewDistribuicao = Grade(&f, "cxGridDistribuicao", &f, f.DS_RxMDistribuicaoCusto,
                             &f.cxGridDistribuicao, "viewDistribuicao");
  Coluna(f.viewDistribuicao, "CodigoContaContabil", "Código");
  Coluna(f.viewDistribuicao, "ContaContabil", "Conta Contábil");
  Coluna(f.viewDistribuicao, "CodigoObjetoCusto", "Código");
  Coluna(f.viewDistribuicao, "ObjetoCusto", "Objeto Custo");
  Coluna(f.viewDistribuicao, "Valor", "Valor");
  // Without SomaValor the grid is complete at this point and shows no total.
  if (!SomaValor) return;
  f.viewDistribuicao->OptionsView.Footer = true;
  f.viewDistribuicao->DataController.FooterSummaryItems.push_back(
      {"Valor", skSum, "###,###,###,##0.00"});
}

template <class Form>
void ConstrucaoMapeamentoXML<Form>::CriaAvisoGerandoNota(Form& f) {
  f.pnlGerandoNota = Painel(&f, "pnlGerandoNota", &f);
  f.pnlGerandoNota->Caption = "Aguarde, criando nota!";
  f.pnlGerandoNota->Hide();
}

// Returns a form bound to its document but not shown. The caller owns it and must free it, as Abre
// does. Anything raised on the way, such as ExecutaWS refusing the layout, reaches the caller
// after the form is gone.
template <class Form>
Form* ConstrucaoMapeamentoXML<Form>::CriaParaDocumento(TComponent* Owner, const std::string& Texto,
                                                       const std::string& Especie, double Empresa,
                                                       const std::string& UfDaEmpresa,
                                                       const std::string& Chave,
                                                       double Fornecedor) {
  // substr(1) drops the first letter of the class name, the T, and the rest becomes the form's
  // name.
  auto* f = make<Form>(Owner, ClassNameOf(typeid(Form)).substr(1));
  try {
    // The company, state, key, species and supplier go in first, then the text, and ExecutaWS
    // comes last, because binding needs the document in place.
    f->CodigoEmpresa = Empresa;
    f->UfEmpresa = UfDaEmpresa;
    f->nChaveAcesso = Chave;
    f->nEspecie = Especie;
    f->codigo_fornecedor = Fornecedor;
    f->PoeDocumento(Texto);
    f->ExecutaWS(Especie);
  } catch (...) {
    // The pointer has not been returned yet, so the caller could not free this form; without this
    // line it would stay behind under Owner.
    f->Free();
    throw;
  }
  return f;
}

template <class Form>
void ConstrucaoMapeamentoXML<Form>::Abre(TF_Dados_XML_Novo& Origem,
                                         const TDocumentoXMLImportado& Doc) {
  auto* f = Form::CriaParaDocumento(&Origem, Doc.Texto, Doc.Especie,
                                    Doc.CodigoEmpresa.IsNull() ? 0 : Doc.CodigoEmpresa.AsFloat(),
                                    Doc.UfEmpresa, Doc.ChaveAcesso, Doc.codigo_fornecedor);
  // Set up only once there is a form: if CriaParaDocumento raises, it has already freed its own.
  // From here on the form is freed even when ShowModal raises.
  ScopeExit libera([f] { f->Free(); });
  f->ShowModal();
}

// Plays the clerk's steps without showing the form: load, dates, category, save. f must already be
// bound to its document, as CriaParaDocumento leaves it. The load comes first so that the values
// set here are the ones that stand at the save.
template <class Form>
void ConstrucaoMapeamentoXML<Form>::ImportaSilenciosamente(Form& f, TDateTime Data,
                                                           double Categoria,
                                                           bool ImpostoPelaEntrada) {
  // The flag outlives this call, hence the guard that clears it even when a step raises. It goes
  // back to false rather than to its earlier value, so calls must not be nested.
  ImportacaoSilenciosa = true;
  ScopeExit volta([] { ImportacaoSilenciosa = false; });
  f.HabilitaDesabilitaImpostoEntradaAutomatico();
  f.CarregaDadosNotaFiscal();
  // The same day goes into both the emission and the entry edit, replacing what the load put
  // there. The time is dropped: 5 March 2024 at 14:30 becomes 05/03/2024.
  const std::string dia = FormatDateTime("dd/mm/yyyy", Data);
  f.edt_DataEmi->SetText(dia);
  f.edt_Data->SetText(dia);
  f.edt_CategoriaEntrada->SetText(FloatToStr(Categoria));
  // Setting the text does not leave the field, so OnExit would not fire by itself and the handler
  // is called by hand.
  f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada);
  // The second call happens only with ImpostoPelaEntrada, once the category is in place and before
  // the save.
  if (ImpostoPelaEntrada) f.HabilitaDesabilitaImpostoEntradaAutomatico();
  f.B_GravaClick(f.B_Grava);
}

// The member bodies are in this .cpp, so each form using the template has to be listed here; one
// that is not would compile but fail to link.
template struct ConstrucaoMapeamentoXML<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;
template struct ConstrucaoMapeamentoXML<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>;

}  // namespace vorta
