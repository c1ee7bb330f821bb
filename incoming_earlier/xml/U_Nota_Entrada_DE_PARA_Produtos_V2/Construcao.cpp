// The form, its memory tables and controls, and how the XML source dialog
// creates it on a document.
#include "frame/ConstroiTela.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/ConstrucaoMapeamentoXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Menus.h"

namespace vorta {

TF_Nota_Entrada_DE_PARA_Produtos_V2* F_Nota_Entrada_DE_PARA_Produtos_V2 = nullptr;

namespace {

constexpr const char* kSqlCategoriaEntradaV2 = R"sql(
SELECT SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, NVL(RELACIONAR_DOCUMENTOS, 0) RELACIONAR_DOCUMENTOS,
       NVL(DEVOLUCAO, 0) DEVOLUCAO, NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

const ColunaMapeamentoXML kColunasItens[] = {
    {"ProdutoDe", "Código", 0},
    {"ProdutoDescricao", "Descrição", 0},
    {"ProdutoQtde", "Qtde", 0},
    {"UnidadeMedida", "Und", 0},
    {"ProdutoUnitario", "Unitário", 0},
    {"ProdutoValor", "Valor Bruto", 0},
    {"ProdutoValorLiquido", "Valor Líquido", 0},
    {"ProdutoPara", "Código", 1},
    {"DescricaoProdutoPara", "Descrição", 1},
    {"UnidadeMaterial", "Und", 1},
    {"QuantidadeCompra", "Qtde Compra", 1},
    {"FatorConversao", "Fator", 1},
    {"UnidadeEstoque", "Und Estoque", 1},
    {"QuantidadeConvertida", "Qtde Estoque", 1},
    {"AplicacaoDireta", "Ap.D", 1},
    {"CodigoAlmoxarifado", "Almox", 1},
    {"AgruparMaterial", "Agrupar Qtde*", 1},
    {"CfopDe", "DE", 2},
    {"CfopPara", "PARA", 2},
    {"IcmsDe", "DE", 3},
    {"IcmsPara", "PARA", 3},
    {"AliquotaIcms", "Alíq.", 3},
    {"IpiDe", "DE", 4},
    {"IpiPara", "PARA", 4},
    {"AliquotaIPI", "Alíq.", 4},
    {"CofinsDe", "DE", 5},
    {"CofinsPara", "PARA", 5},
    {"AliquotaPis", "Alíq.PIS", 5},
    {"AliquotaCofins", "Alíq.COF", 5},
};

}  // namespace

TF_Nota_Entrada_DE_PARA_Produtos_V2::TF_Nota_Entrada_DE_PARA_Produtos_V2(TComponent* owner)
    : TF_DetailGrid5(owner) {
  SetName("F_Nota_Entrada_DE_PARA_Produtos_V2");
  Caption = "Importação de XML CTe 2.00 e NFe 3.10";
  WindowState = wsMaximized;
  F_Nota_Entrada_DE_PARA_Produtos_V2 = this;
  CriaTabelas();
  CriaControles();
}

TF_Nota_Entrada_DE_PARA_Produtos_V2::~TF_Nota_Entrada_DE_PARA_Produtos_V2() {
  if (F_Nota_Entrada_DE_PARA_Produtos_V2 == this) F_Nota_Entrada_DE_PARA_Produtos_V2 = nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::CriaTabelas() {
  // The supplier's code and description keep the widths the clerk's screen
  // has always cut them to; this generation takes no automatic tax rules.
  TabelasMapeamentoXML tabelas;
  tabelas.TamanhoDuplicata = 7;
  tabelas.TamanhoCodigo = 20;
  tabelas.TamanhoDescricao = 40;
  tabelas.RegrasAutomaticas = false;
  RxMemoryData = TabelaMapeamentoXML(this, "RxMemoryData", CamposItensMapeamentoXML(tabelas));
  RxMemoryData->OnNewRecord = [this](TDataSet& d) { RxMemoryDataNewRecord(d); };
  for (const char* campo : {"AliquotaIcms", "AliquotaIPI", "AliquotaPis", "AliquotaCofins"})
    RxMemoryData->FieldByName(campo)->DisplayFormat = ",00.00";
  RxMTitulos = TabelaMapeamentoXML(this, "RxMTitulos", CamposTitulosMapeamentoXML(tabelas));
  RxMemoryDocRelacionados =
      TabelaMapeamentoXML(this, "RxMemoryDocRelacionados", CamposDocumentosMapeamentoXML(tabelas));
  RxMDistribuicaoCusto =
      TabelaMapeamentoXML(this, "RxMDistribuicaoCusto", CamposDistribuicaoMapeamentoXML());
  RxMDistribuicaoCusto->FieldByName("Valor")->DisplayFormat = ",0.00";
  // A share with an account needs its value; the grid shows the current
  // line's material only.
  RxMDistribuicaoCusto->BeforePost = [](TDataSet& d) {
    if (d.FieldByName("Valor")->AsFloat() == 0 &&
        d.FieldByName("CodigoContaContabil")->AsFloat() > 0) {
      MessageDlg("É necessário informar o Valor! ", mtError, {mbOK});
      Abort();
    }
  };
  RxMemoryOrdemCompra =
      TabelaMapeamentoXML(this, "RxMemoryOrdemCompra", {{"NUMERO_ORDEM_COMPRA", ftString, 15}});
  q_CategoriaEntrada = QueryDaTela(this, "q_CategoriaEntrada", kSqlCategoriaEntradaV2);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::CriaControles() {
  B_Grava->Caption = "&Grava";
  B_Novo->Caption = "&Imprimir Divergencias";
  B_Novo->Hide();
  XMLDocument1 = make<TMemo>(this, "XMLDocument1", this);
  XMLDocument1->Hide();

  TPanel* dados = Painel(this, "Panel_Dados", this, alTop);
  Rotulo(this, "lblDocumento", dados, "Nota");
  L_Documento = Rotulo(this, "L_Documento", dados, "<documento>");
  Rotulo(this, "lblRemetente", dados, "Remetente");
  L_Remetente = Rotulo(this, "L_Remetente", dados, "<remetente>");
  Rotulo(this, "lblValor", dados, "Valor");
  L_Valor = Rotulo(this, "L_Valor", dados, "<valor>");
  Rotulo(this, "lblDataEmi", dados, "Data Emissão");
  edt_DataEmi = make<TcxDateEdit>(this, "edt_DataEmi", dados);
  Rotulo(this, "lblData", dados, "Data Entrada");
  edt_Data = make<TcxDateEdit>(this, "edt_Data", dados);
  Rotulo(this, "lblCategoriaEntrada", dados, "Categoria de Entrada");
  edt_CategoriaEntrada = make<TEdit>(this, "edt_CategoriaEntrada", dados);
  edt_CategoriaEntrada->OnExit = [this](TObject* s) { edt_CategoriaEntradaExit(s); };
  edt_CategoriaEntrada->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edt_CategoriaEntradaKeyDown(s, k, sh);
  };
  b_Pesquisa = Botao(this, "b_Pesquisa", dados, "", "Pesquisa");
  b_Pesquisa->OnClick = [this](TObject* s) { b_PesquisaClick(s); };
  lblCategoria = Rotulo(this, "lblCategoria", dados, "");
  Label2 = Rotulo(this, "Label2", dados, "Ordem Compra");
  Memo_OrdemCompra = make<TMemo>(this, "Memo_OrdemCompra", dados);
  Memo_OrdemCompra->SetEnabled(false);
  B_OrdemCompra = make<TButton>(this, "B_OrdemCompra", dados);
  B_OrdemCompra->OnClick = [this](TObject* s) { B_OrdemCompraClick(s); };
  B_LimpaOC = make<TButton>(this, "B_LimpaOC", dados);
  B_LimpaOC->Caption = "Limpar";
  B_LimpaOC->OnClick = [this](TObject* s) { B_LimpaOCClick(s); };
  btnPreview = Botao(this, "btnPreview", dados, "&DANFE");
  btnPreview->OnClick = [this](TObject* s) { btnPreviewClick(s); };
  Label8 =
      Rotulo(this, "Label8", dados, "*Agrupar Qtde: Não somar a quantidade ao fazer a importação");

  DS_RxMemoryData = FonteMapeamentoXML(this, "DS_RxMemoryData", RxMemoryData);
  cxGrid1DBBandedTableView1 =
      GradeItensMapeamentoXML(this, this, DS_RxMemoryData, &cxGrid1, kColunasItens);
  TcxGridDBTableView* v = cxGrid1DBBandedTableView1;
  v->OptionsView.Footer = true;
  v->DataController.FooterSummaryItems.push_back(
      {"ProdutoValorLiquido", skSum, "###,###,###,##0.00"});
  v->GetColumnByFieldName("ProdutoDescricao")->Properties.ReadOnly = true;
  v->GetColumnByFieldName("AgruparMaterial")->Properties.CheckBox = true;
  v->GetColumnByFieldName("AgruparMaterial")->Properties.ValueChecked = "True";
  v->GetColumnByFieldName("AgruparMaterial")->Properties.ValueUnchecked = "False";
  v->GetColumnByFieldName("ProdutoPara")->Properties.OnButtonClick = [this](TObject* s, int) {
    MaterialButtonClick(s);
  };
  // A code confirmed in the cell refreshes the lines while the row still
  // holds its earlier material: a row typed for the first time is left to
  // its own fill.
  v->GetColumnByFieldName("ProdutoPara")->Properties.OnValidate =
      [this](TObject*, const std::string& texto) {
        if (!Trim(texto).empty()) reaplicaMateriais();
      };
  v->GetColumnByFieldName("ProdutoPara")->Properties.OnChange = [this](TObject* s) {
    RxMemoryDataProdutoParaChange(s);
  };
  v->GetColumnByFieldName("FatorConversao")->Properties.OnChange = [this](TObject*) {
    RxMemoryDataFatorConversaoChange();
  };
  v->GetColumnByFieldName("CfopPara")->Properties.OnValidate =
      [this](TObject*, const std::string& t) { RxMemoryDataCfopParaValidate(t); };
  for (const char* campo : {"IcmsPara", "IpiPara", "CofinsPara"}) {
    TcxGridDBColumn* c = v->GetColumnByFieldName(campo);
    c->Properties.OnValidate = [this, campo = std::string(campo)](TObject*, const std::string& t) {
      SituacaoParaValidate(campo, t);
    };
    c->Properties.OnChange = [this, campo = std::string(campo)](TObject*) {
      SituacaoParaChange(campo);
    };
  }
  for (auto [campo, tipo] : {std::pair{"CfopPara", 1},
                             {"IcmsPara", 2},
                             {"IpiPara", 3},
                             {"CofinsPara", 4},
                             {"CodigoAlmoxarifado", 5},
                             {"UnidadeMaterial", 7}})
    v->GetColumnByFieldName(campo)->Properties.OnButtonClick = [this, campo = std::string(campo),
                                                                tipo = tipo](TObject*, int) {
      ColunaButtonClick(campo, tipo);
    };
  // The clerk completes the plant's side; the supplier's is what the
  // document says, and a rate opens only with a situation that taxes.
  for (int i = 0; i < v->ColumnCount(); ++i) v->Columns(i)->Options.Editing = false;
  for (const char* campo :
       {"ProdutoPara", "UnidadeMaterial", "FatorConversao", "CodigoAlmoxarifado", "AgruparMaterial",
        "CfopPara", "IcmsPara", "IpiPara", "CofinsPara"})
    v->GetColumnByFieldName(campo)->Options.Editing = true;
  cxGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    cxGrid1DBBandedTableView1EditKeyDown(s, k, sh);
  };
  DS_RxMemoryData->OnDataChange = [this](TDataSource&, TField* f) {
    if (!f) RxMemoryDataAfterScroll();
  };

  grpDocReferenciados = Grupo(this, "grpDocReferenciados", this, "Documentos Referenciados");
  TcxGridDBTableView* documentos =
      Grade(this, "cxGridDocumentos", grpDocReferenciados,
            FonteMapeamentoXML(this, "DS_RxMemoryDocRelacionados", RxMemoryDocRelacionados),
            &cxGridDocumentos, "cxGridDBTableView1");
  for (auto [campo, titulo] : {std::pair{"Mod", "Modelo"},
                               {"Nota", "Nota"},
                               {"DataEmissao", "Data Emissão"},
                               {"especie", "Espécie"},
                               {"serie", "Série"},
                               {"chaveacesso", "Chave Acesso"}})
    Coluna(documentos, campo, titulo);

  grpTituloPagar = Grupo(this, "grpTituloPagar", this, "Títulos a Pagar");
  DS_RxMTitulos = FonteMapeamentoXML(this, "DS_RxMTitulos", RxMTitulos);
  cxGrid2DBTableView1 =
      Grade(this, "cxGrid2", grpTituloPagar, DS_RxMTitulos, &cxGrid2, "cxGrid2DBTableView1");
  ColunasTitulosMapeamentoXML(cxGrid2DBTableView1);
  for (const char* campo : {"Fornecedor", "DataVencimento", "Valor"})
    cxGrid2DBTableView1->GetColumnByFieldName(campo)->Options.Editing = true;
  cxGrid2DBTableView1->OptionsView.Footer = true;
  cxGrid2DBTableView1->DataController.FooterSummaryItems.push_back(
      {"Valor", skSum, "###,###,###,##0.00"});
  cxGrid2DBTableView1->GetColumnByFieldName("Fornecedor")->Properties.OnButtonClick =
      [this](TObject* s, int) { FornecedorTituloButtonClick(s); };
  // A code typed that is no supplier's is refused before the cell takes it:
  // the title keeps its payee.
  cxGrid2DBTableView1->GetColumnByFieldName("Fornecedor")->Properties.OnValidate =
      [this](TObject*, const std::string& texto) {
        if (!Trim(texto).empty()) RazaoFornecedorTitulo(Variant(StrToFloatDef(Trim(texto), -1)));
      };
  cxGrid2DBTableView1->GetColumnByFieldName("Fornecedor")->Properties.OnChange = [this](TObject*) {
    RxMTitulosfornecedorChange();
  };
  pTituloPagar = Painel(this, "pTituloPagar", grpTituloPagar);
  sbInserirTitulo = make<TButton>(this, "sbInserirTitulo", pTituloPagar);
  sbInserirTitulo->Caption = "Inclui Titulo";
  sbInserirTitulo->OnClick = [this](TObject* s) { sbInserirTituloClick(s); };
  sbExcluirTitulo = make<TButton>(this, "sbExcluirTitulo", pTituloPagar);
  sbExcluirTitulo->Caption = "Exclui Titulo";
  sbExcluirTitulo->OnClick = [this](TObject* s) { sbExcluirTituloClick(s); };
  PopupTitulosMapeamentoXML(
      this, cxGrid2, [this](TObject*) { sbInserirTitulo->Click(); },
      [this](TObject*) { sbExcluirTitulo->Click(); });

  GBDistribuicao = Grupo(this, "GBDistribuicao", this, "Distribuição Financeira");
  GBDistribuicao->Hide();
  DS_RxMDistribuicaoCusto =
      FonteMapeamentoXML(this, "DS_RxMDistribuicaoCusto", RxMDistribuicaoCusto);
  cxGridDBDistribuicao =
      Grade(this, "cxGridDBDistribuicaoFinanceira", GBDistribuicao, DS_RxMDistribuicaoCusto,
            &cxGridDBDistribuicaoFinanceira, "cxGridDBDistribuicao");
  for (auto [campo, titulo] : {std::pair{"CodigoContaContabil", "Código"},
                               {"ContaContabil", "Conta Contábil"},
                               {"CodigoObjetoCusto", "Código"},
                               {"ObjetoCusto", "Objeto Custo"},
                               {"Valor", "Valor"}})
    Coluna(cxGridDBDistribuicao, campo, titulo)->Options.Editing =
        std::string(campo) != "ContaContabil" && std::string(campo) != "ObjetoCusto";
  cxGridDBDistribuicao->OptionsView.Footer = true;
  cxGridDBDistribuicao->DataController.FooterSummaryItems.push_back({"Valor", skSum, ",0.00"});
  cxGridDBDistribuicao->GetColumnByFieldName("CodigoContaContabil")->Properties.OnButtonClick =
      [this](TObject*, int) { DistribuicaoButtonClick("CodigoContaContabil", 8); };
  cxGridDBDistribuicao->GetColumnByFieldName("CodigoObjetoCusto")->Properties.OnButtonClick =
      [this](TObject*, int) { DistribuicaoButtonClick("CodigoObjetoCusto", 9); };
  cxGridDBDistribuicao->GetColumnByFieldName("CodigoContaContabil")->Properties.OnChange =
      [this](TObject*) { RxMDistribuicaoCustoCodigoContaContabilChange(); };
  cxGridDBDistribuicao->GetColumnByFieldName("CodigoObjetoCusto")->Properties.OnChange =
      [this](TObject*) { RxMDistribuicaoCustoCodigoObjetoCustoChange(); };
  BIncluirDistribuicao = make<TButton>(this, "BIncluirDistribuicao", GBDistribuicao);
  BIncluirDistribuicao->Caption = "Inclui Distribuição Financeira";
  BIncluirDistribuicao->OnClick = [this](TObject* s) { BIncluirDistribuicaoClick(s); };
  BExcluirDistribuicao = make<TButton>(this, "BExcluirDistribuicao", GBDistribuicao);
  BExcluirDistribuicao->Caption = "Exclui Distribuição Financeira";
  BExcluirDistribuicao->OnClick = [this](TObject* s) { BExcluirDistribuicaoClick(s); };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::RxMemoryDataNewRecord(TDataSet& DataSet) {
  for (const char* c :
       {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
    DataSet.FieldByName(c)->SetValue(Variant(0.0));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::RxMemoryDataProdutoParaChange(TObject*) {
  if (Trim(RxMemoryData->FieldByName("ProdutoPara")->AsString()).empty()) return;
  rxmDataProdutoChange();
  if (RxMemoryData->State() == dsBrowse) RxMemoryData->Edit();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  Confere = false;
  ExisteRegraCTE = false;
  ExisteRegraNFE = false;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::SetSeqCategoriaEntrada(const Variant& Value) {
  FSeqCategoriaEntrada = Value;
}

TF_Nota_Entrada_DE_PARA_Produtos_V2* CriaNotaEntradaDeParaV2(TComponent* Owner,
                                                             const std::string& Texto,
                                                             const OrigemXMLV2& Origem) {
  auto* f = make<TF_Nota_Entrada_DE_PARA_Produtos_V2>(Owner, "F_Nota_Entrada_DE_PARA_Produtos_V2");
  try {
    f->Origem = Origem;
    f->XMLDocument1->SetText(Texto);
    f->ExecutaWS();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

void AbreNotaEntradaDeParaV2(TF_Nota_Entrada_DE_PARA_Produtos_V2* Form) {
  ScopeExit libera([Form] { Form->Free(); });
  Form->ShowModal();
}

}  // namespace vorta
