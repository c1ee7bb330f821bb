// The form, its memory tables and controls, and its registration as the
// mapping form the XML source dialog opens for the first layouts.
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/ConstrucaoMapeamentoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

// Builds the screen on which a clerk matches an XML document's items to the house's own codes, and
// hands an opener for it to the source dialog's registry during static initialisation. The opener
// goes through CriaParaDocumento, which loads the text and runs ExecutaWS before the form is
// shown, and frees the form when the modal loop ends. The constructor makes the memory tables and
// queries first and the controls second, because the data sources are bound to those tables.
// Edits, buttons and F3 reach the form's methods through lambdas that capture this.
// TipoDocumentoXML is static, so instances share one document type.
std::string TF_Nota_Entrada_DE_PARA_Produtos::TipoDocumentoXML;
// Points at the instance constructed last. The constructor sets it and the destructor clears it,
// so it is null while no form has been created.
TF_Nota_Entrada_DE_PARA_Produtos* F_Nota_Entrada_DE_PARA_Produtos = nullptr;

namespace {

// The flags pass through NVL so that a null reads as 0. The save compares NOTA_COMPLEMENTO and
// RELACIONAR_DOCUMENTOS with 1, and a category without them set counts as not having them.
constexpr const char* kSqlCategoriaEntrada = R"sql(
SELECT SEQUENCIAL_CATEGORIA_ENTRADA "Código", DESCRICAO "Descrição",
       NVL(RELACIONAR_DOCUMENTOS, 0) RELACIONAR_DOCUMENTOS, NVL(DEVOLUCAO, 0) DEVOLUCAO,
       NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

// The items of the listed orders: each list line is an order's year "/"
// number, and the orders are sought by that key.
constexpr const char* kSqlItensCompra = R"sql(
SELECT O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA ORDEM_COMPRA, I.CODIGO_MATERIAL,
       M.NOME DESCRICAO_MATERIAL, I.QUANTIDADE, M.CODIGO_UNIDADE_MEDIDA,
       I.VALOR_UNITARIO, I.VALOR_TOTAL
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ORDEM_COMPRA O, VORTA_MAT.ITEM_COMPRA I, VORTA_MAT.MATERIAL M
 WHERE C.CHAVE = 0
   AND O.NUMERO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, INSTR(C.CARACTER, '/') + 1))
   AND O.ANO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, 1, INSTR(C.CARACTER, '/') - 1))
   AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
   AND I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
 ORDER BY 1, 2
)sql";

// One layout serves both RxMemoryData and RxMemoryDataAux. The names are the contract with the
// rest of the form: the grid columns, the checks and the save look fields up by these strings, so
// a rename here must be made there too. The number is the text size and stays 0 for numeric
// fields. Codes such as ProdutoPara are text and are turned into numbers only when they are saved.
const CampoMapeamentoXML kCamposItens[] = {
    {"ProdutoDe", ftString, 60},
    {"ProdutoPara", ftString, 20},
    {"ProdutoDescricao", ftString, 120},
    {"ProdutoQtde", ftFloat, 0},
    {"ProdutoUnitario", ftFloat, 0},
    {"ProdutoValor", ftFloat, 0},
    {"CfopDe", ftString, 20},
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
    {"AliquotaIcmsST", ftFloat, 0},
    {"BaseCalculoIcms", ftFloat, 0},
    {"BaseCalculoIcmsST", ftFloat, 0},
    {"BaseCalculoIPI", ftFloat, 0},
    {"BaseCalculoPIS", ftFloat, 0},
    {"BaseCalculoCofins", ftFloat, 0},
    {"ValorIcms", ftFloat, 0},
    {"ValorIcmsST", ftFloat, 0},
    {"ValorIPI", ftFloat, 0},
    {"ValorPIS", ftFloat, 0},
    {"ValorCofins", ftFloat, 0},
    {"DescontoItem", ftFloat, 0},
    {"ValorFrete", ftFloat, 0},
    {"DespesasAcessorias", ftFloat, 0},
    {"UnidadeMedida", ftString, 20},
    {"DescricaoProdutoPara", ftString, 100},
    {"UnidadeMaterial", ftString, 20},
    {"FatorConversao", ftFloat, 0},
    {"QuantidadeConvertida", ftFloat, 0},
    {"CodigoAlmoxarifado", ftFloat, 0},
    {"AplicacaoDireta", ftInteger, 0},
};

// The first layouts' grid shows the direct application instead of the net
// value, the rates and the grouping.
const ColunaMapeamentoXML kColunasItens[] = {
    {"ProdutoDe", "Código", 0},
    {"ProdutoDescricao", "Descrição", 0},
    {"ProdutoQtde", "Qtde", 0},
    {"UnidadeMedida", "Und", 0},
    {"ProdutoUnitario", "Unitário", 0},
    {"ProdutoValor", "Valor", 0},
    {"ProdutoPara", "Código", 1},
    {"DescricaoProdutoPara", "Descrição", 1},
    {"UnidadeMaterial", "Und", 1},
    {"FatorConversao", "Fator", 1},
    {"QuantidadeConvertida", "Quantidade", 1},
    {"AplicacaoDireta", "Ap.D", 1},
    {"CodigoAlmoxarifado", "Almox", 1},
    {"CfopDe", "DE", 2},
    {"CfopPara", "PARA", 2},
    {"IcmsDe", "DE", 3},
    {"IcmsPara", "PARA", 3},
    {"IpiDe", "DE", 4},
    {"IpiPara", "PARA", 4},
    {"CofinsDe", "DE", 5},
    {"CofinsPara", "PARA", 5},
};

// The form exists and has already worked through the document when the supplier, the access key
// and the service address are assigned, so ExecutaWS cannot read these three values from the form.
// A null company in the document is passed as 0.
void AbreMapeamentoPrimeiro(TF_Dados_XML_Novo& Origem, const TDocumentoXMLImportado& Doc) {
  auto* f = TF_Nota_Entrada_DE_PARA_Produtos::CriaParaDocumento(
      &Origem, Doc.Texto, Doc.Especie,
      Doc.CodigoEmpresa.IsNull() ? 0 : Doc.CodigoEmpresa.AsFloat());
  // The guard is set before anything else can throw, so the form is freed whether ShowModal
  // returns or raises. The form must not free itself on closing, or it would be freed twice.
  ScopeExit libera([f] { f->Free(); });
  f->codigo_fornecedor = Doc.codigo_fornecedor;
  f->ChaveNFe = Doc.ChaveAcesso;
  f->UrlWebService = Origem.ServerURL;
  // Blocks until the form closes. The save handler still works on the form after calling Close,
  // which holds because the release above runs only once this call has returned.
  f->ShowModal();
}

// Initialising this constant is what performs the registration, before any form exists.
// RegistraMapeamento therefore has to work during static initialisation, when objects of other
// source files may not be constructed yet. The string is the key under which the opener is filed.
const bool kRegistrado = [] {
  RegistraMapeamento("TF_Nota_Entrada_DE_PARA_Produtos", AbreMapeamentoPrimeiro);
  return true;
}();

}  // namespace

// Tables come before controls: CriaControles binds its data sources to RxMemoryData, RxMTitulos,
// RxMemoryDocRelacionados and qryItensCompra, which would still be unset in the opposite order.
// Reading kRegistrado only marks the constant as used; the registration has run by then.
TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos(TComponent* owner)
    : TF_DetailGrid5(owner) {
  (void)kRegistrado;
  SetName("F_Nota_Entrada_DE_PARA_Produtos");
  Caption = "Importação de XML";
  F_Nota_Entrada_DE_PARA_Produtos = this;
  CriaTabelas();
  CriaControles();
}

TF_Nota_Entrada_DE_PARA_Produtos::~TF_Nota_Entrada_DE_PARA_Produtos() {
  // Clears the global only if it still names this form. If form A is created and then form B, the
  // global names B, and destroying A must leave it alone.
  if (F_Nota_Entrada_DE_PARA_Produtos == this) F_Nota_Entrada_DE_PARA_Produtos = nullptr;
}

// Gives back a form whose document is already loaded and processed; the caller owns it and must
// free it. The species, the company and the text are set before ExecutaWS because that call works
// on the prepared form.
TF_Nota_Entrada_DE_PARA_Produtos* TF_Nota_Entrada_DE_PARA_Produtos::CriaParaDocumento(
    TComponent* Owner, const std::string& Texto, const std::string& Especie, double Empresa) {
  auto* f = make<TF_Nota_Entrada_DE_PARA_Produtos>(Owner, "F_Nota_Entrada_DE_PARA_Produtos");
  try {
    // The comparison is exact and case-sensitive: "NFE" stays "NFE", and every other value, an
    // empty one included, becomes "CTE".
    f->Especie_XML = Especie == "NFE" ? "NFE" : "CTE";
    f->CodigoEmpresa = Empresa;
    f->PoeDocumento(Texto);
    f->ExecutaWS();
  } catch (...) {
    // The caller never receives the pointer when loading fails, so the half-prepared form is freed
    // here and the same exception goes on to the caller.
    f->Free();
    throw;
  }
  return f;
}

// Keeps the text twice: TextoRecebido holds the string as it was received, apart from the hidden
// memo's copy. Both are replaced together so that they stay the same document.
void TF_Nota_Entrada_DE_PARA_Produtos::PoeDocumento(const std::string& Texto) {
  TextoRecebido = Texto;
  XMLDocument1->SetText(Texto);
}

// The two item tables are built from the same field list, so a row of one fits the other. Titles
// and related documents take the layouts that the default TabelasMapeamentoXML gives.
void TF_Nota_Entrada_DE_PARA_Produtos::CriaTabelas() {
  const std::vector<CampoMapeamentoXML> itens(std::begin(kCamposItens), std::end(kCamposItens));
  RxMemoryData = TabelaMapeamentoXML(this, "RxMemoryData", itens);
  RxMemoryDataAux = TabelaMapeamentoXML(this, "RxMemoryDataAux", itens);
  const TabelasMapeamentoXML tabelas;
  RxMTitulos = TabelaMapeamentoXML(this, "RxMTitulos", CamposTitulosMapeamentoXML(tabelas));
  RxMemoryDocRelacionados =
      TabelaMapeamentoXML(this, "RxMemoryDocRelacionados", CamposDocumentosMapeamentoXML(tabelas));
  q_CategoriaEntrada = QueryDaTela(this, "q_CategoriaEntrada", kSqlCategoriaEntrada);
  qryItensCompra = QueryDaTela(this, "qryItensCompra", kSqlItensCompra);
  // Display formats belong to the field objects, which exist only while the query has its fields,
  // so they are set after each opening and not once here.
  qryItensCompra->AfterOpen = [](TDataSet& d) {
    d.FieldByName("QUANTIDADE")->DisplayFormat = ",0.00";
    for (const char* campo : {"VALOR_UNITARIO", "VALOR_TOTAL"})
      d.FieldByName(campo)->DisplayFormat = "###,###,##0.00";
  };
}

void TF_Nota_Entrada_DE_PARA_Produtos::CriaControles() {
  B_Novo->Caption = "&Imprimir Divergencias";
  // The button comes from the base form and starts hidden, although its caption and its handler,
  // B_NovoClick, are in place.
  B_Novo->Hide();
  // This hidden memo carries the document's text for the form, so it has to exist before
  // PoeDocumento is called.
  XMLDocument1 = make<TMemo>(this, "XMLDocument1", this);
  XMLDocument1->Hide();

  TPanel* cabecalho = Painel(this, "Panel_Dados", this, alTop);
  Rotulo(this, "lblNotaEntrada", cabecalho, "Nota Entrada");
  L_Documento = Rotulo(this, "L_Documento", cabecalho, "");
  Rotulo(this, "lblRemetente", cabecalho, "Remetente");
  L_Remetente = Rotulo(this, "L_Remetente", cabecalho, "");
  Rotulo(this, "lblValor", cabecalho, "Valor");
  L_Valor = Rotulo(this, "L_Valor", cabecalho, "");
  Rotulo(this, "lblDataEmissao", cabecalho, "Data Emissão");
  edt_DataEmi = make<TcxDateEdit>(this, "edt_DataEmi", cabecalho);
  Rotulo(this, "lblDataEntrada", cabecalho, "Data Entrada");
  edt_Data = make<TcxDateEdit>(this, "edt_Data", cabecalho);
  Rotulo(this, "lblCategoriaEntrada", cabecalho, "Categoria de Entrada");
  edt_CategoriaEntrada = make<TEdit>(this, "edt_CategoriaEntrada", cabecalho);
  // Leaving the category edit is what makes the item lines follow the category. The save triggers
  // the pending exit handler itself, since a shortcut can start it while the focus is still in
  // this edit.
  edt_CategoriaEntrada->OnExit = [this](TObject* s) { edt_CategoriaEntradaExit(s); };
  edt_CategoriaEntrada->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edt_CategoriaEntradaKeyDown(s, k, sh);
  };
  b_Pesquisa = Botao(this, "b_Pesquisa", cabecalho, "", "Pesquisa");
  b_Pesquisa->OnClick = [this](TObject* s) { b_PesquisaClick(s); };
  lblCategoria = Rotulo(this, "lblCategoria", cabecalho, "");
  lblOrdemCompra = Rotulo(this, "lblOrdemCompra", cabecalho, "Ordem Compra");
  Memo_OrdemCompra = make<TMemo>(this, "Memo_OrdemCompra", cabecalho);
  // Disabled, so order keys are not typed by hand; the two buttons beside it change the list. Its
  // lines must keep the year "/" number form that the order queries take apart.
  Memo_OrdemCompra->SetEnabled(false);
  B_OrdemCompra = Botao(this, "B_OrdemCompra", cabecalho, "", "Ordem Compra");
  B_OrdemCompra->OnClick = [this](TObject* s) { B_OrdemCompraClick(s); };
  B_LimpaOC = Botao(this, "B_LimpaOC", cabecalho, "Limpar");
  B_LimpaOC->OnClick = [this](TObject* s) { B_LimpaOCClick(s); };
  btnPreview = Botao(this, "btnPreview", cabecalho, "&DANFE");
  btnPreview->OnClick = [this](TObject* s) { btnPreviewClick(s); };

  DS_RxMemoryData = FonteDe(this, "DS_RxMemoryData", RxMemoryData);
  pgcItens = make<TPageControl>(this, "pgcItens", this);
  tsItensNota = Pagina(this, "tsItensNota", pgcItens, "Itens Nota");
  tsItensCompra = Pagina(this, "tsItensCompra", pgcItens, "Itens Compra");
  cxGrid1DBBandedTableView1 =
      GradeItensMapeamentoXML(this, tsItensNota, DS_RxMemoryData, &cxGrid1, kColunasItens);
  // The clerk completes the Para side: the codes with their searches and
  // checks, the unit, the factor and the warehouse.
  for (const char* campo :
       {"UnidadeMedida", "ProdutoPara", "UnidadeMaterial", "FatorConversao", "CodigoAlmoxarifado",
        "CfopPara", "IcmsPara", "IpiPara", "CofinsPara"}) {
    // The column is used without a test, so every name in the list above must also stand in
    // kColunasItens.
    TcxGridDBColumn* coluna = cxGrid1DBBandedTableView1->GetColumnByFieldName(campo);
    coluna->Options.Editing = true;
    coluna->Properties.ReadOnly = false;
    // An owned string is captured by value, since the handlers outlive the loop. It also makes the
    // comparison below compare text and not pointers.
    const std::string nome = campo;
    coluna->Properties.OnChange = [this, nome](TObject*) { ColunaAlterada(nome); };
    // The unit of the document and the factor are free entries without a search. With no
    // OnButtonClick on their columns, F3 does nothing there either.
    if (nome != "UnidadeMedida" && nome != "FatorConversao")
      coluna->Properties.OnButtonClick = [this, nome](TObject*, int) { PesquisaColuna(nome); };
  }
  cxGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    cxGrid1DBBandedTableView1EditKeyDown(s, k, sh);
  };

  DS_ItensCompra = FonteDe(this, "DS_ItensCompra", qryItensCompra);
  viewItensCompra =
      Grade(this, "cxGridItensCompra", tsItensCompra, DS_ItensCompra, &cxGridItensCompra);
  Coluna(viewItensCompra, "ORDEM_COMPRA", "Ordem Compra");
  Coluna(viewItensCompra, "CODIGO_MATERIAL", "Código Material");
  Coluna(viewItensCompra, "DESCRICAO_MATERIAL", "Descrição");
  Coluna(viewItensCompra, "QUANTIDADE", "Qtde Compra");
  Coluna(viewItensCompra, "CODIGO_UNIDADE_MEDIDA", "Unidade");
  Coluna(viewItensCompra, "VALOR_UNITARIO", "Valor Unitário");
  Coluna(viewItensCompra, "VALOR_TOTAL", "Valor Total");

  TGroupBox* titulos = Grupo(this, "gbTitulos", this, "Títulos a Pagar");
  DS_RxMTitulos = FonteDe(this, "DS_RxMTitulos", RxMTitulos);
  cxGrid2DBTableView1 = Grade(this, "cxGrid2", titulos, DS_RxMTitulos, &cxGrid2);
  ColunasTitulosMapeamentoXML(cxGrid2DBTableView1);
  // The popup menu and the two buttons below call the same handlers, so a title is added or
  // removed the same way from both.
  PopupTitulosMapeamentoXML(
      this, cxGrid2, [this](TObject* s) { sbInserirTituloClick(s); },
      [this](TObject* s) { sbExcluirTituloClick(s); });
  // Only these three title columns are opened for typing; the others keep the setting
  // ColunasTitulosMapeamentoXML gave them.
  for (const char* campo : {"Fornecedor", "DataVencimento", "Valor"}) {
    TcxGridDBColumn* coluna = cxGrid2DBTableView1->GetColumnByFieldName(campo);
    coluna->Options.Editing = true;
    coluna->Properties.ReadOnly = false;
  }
  TcxGridDBColumn* fornecedor = cxGrid2DBTableView1->GetColumnByFieldName("Fornecedor");
  fornecedor->Properties.OnChange = [this](TObject*) { RxMTitulosfornecedorChange(); };
  fornecedor->Properties.OnButtonClick = [this](TObject*, int) { PesquisaFornecedorTitulo(); };
  // The titles grid takes the shared F3 wiring, while the items grid has a handler of its own
  // because its search depends on the document type.
  LigaF3Grade(cxGrid2, cxGrid2DBTableView1);
  pTituloPagar = Painel(this, "pTituloPagar", titulos);
  sbInserirTitulo = Botao(this, "sbInserirTitulo", pTituloPagar, "", "Inclui Titulo");
  sbInserirTitulo->OnClick = [this](TObject* s) { sbInserirTituloClick(s); };
  sbExcluirTitulo = Botao(this, "sbExcluirTitulo", pTituloPagar, "", "Exclui Titulo");
  sbExcluirTitulo->OnClick = [this](TObject* s) { sbExcluirTituloClick(s); };

  gbDocumentosReferenciados =
      Grupo(this, "gbDocumentosReferenciados", this, "Documentos Referenciados");
  DS_RxMemoryDocRelacionados = FonteDe(this, "DS_RxMemoryDocRelacionados", RxMemoryDocRelacionados);
  viewDocumentos = Grade(this, "cxGridDocumentos", gbDocumentosReferenciados,
                         DS_RxMemoryDocRelacionados, &cxGridDocumentos);
  Coluna(viewDocumentos, "Mod", "Modelo");
  Coluna(viewDocumentos, "Nota", "Nota");
  Coluna(viewDocumentos, "DataEmissao", "Data Emissão");
  Coluna(viewDocumentos, "especie", "Espécie");
  Coluna(viewDocumentos, "serie", "Série");
  Coluna(viewDocumentos, "chaveacesso", "Chave Acesso");
}

// The base form prepares itself first, and Confere is then set to false, so a value the base
// leaves there does not survive.
void TF_Nota_Entrada_DE_PARA_Produtos::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  Confere = false;
}

void TF_Nota_Entrada_DE_PARA_Produtos::cxGrid1DBBandedTableView1EditKeyDown(TObject*, Word& Key,
                                                                            TShiftState) {
  // F3 runs the search of the cell's column on an NF-e; a CT-e row and a
  // column without a search ignore it.
  if (Key != 114 || TipoDocumentoXML != "NFe") return;
  TcxGridDBColumn* coluna = cxGrid1DBBandedTableView1->FocusedColumn();
  // Runs the very handler of the cell's button, with 0 as the button index, so key and mouse lead
  // to one search. The test covers a grid with no focused column as well as a column without a
  // search.
  if (coluna && coluna->Properties.OnButtonClick) coluna->Properties.OnButtonClick(coluna, 0);
}

void TF_Nota_Entrada_DE_PARA_Produtos::edt_CategoriaEntradaKeyDown(TObject*, Word& Key,
                                                                   TShiftState) {
  // F3 (key code 114) acts as a click on the search button, and is ignored while that button is
  // disabled.
  if (Key == 114 && b_Pesquisa->Enabled()) b_Pesquisa->Click();
}

}  // namespace vorta
