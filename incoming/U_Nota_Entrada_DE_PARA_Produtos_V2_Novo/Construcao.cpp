// The form, its memory tables and controls, and its registration as the
// mapping form the XML source dialog opens for NF-e 3.10 and CT-e 2.00.
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasControles.h"
#include "incoming/ConstrucaoMapeamentoXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

// Builds the mapping form and connects it to its handlers. The constructor publishes the form in
// this pointer, then creates the memory tables, the controls and the line editing, in that order,
// because the grids and their columns are bound to the tables. Most of the building, and the
// silent import, is done by the shared Construcao template, which receives the form itself; what
// is set here is what this form adds or changes. The lambdas attached to tables, columns and
// buttons only forward to the form's methods. Showing the form then loads the note's data.
TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;

namespace {

// NVL makes an unset flag read as 0, so it counts as "no". The save writes the related documents
// only when RELACIONAR_DOCUMENTOS is exactly 1.
constexpr const char* kSqlCategoriaEntrada = R"sql(
SELECT SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, NVL(RELACIONAR_DOCUMENTOS, 0) RELACIONAR_DOCUMENTOS,
       NVL(DEVOLUCAO, 0) DEVOLUCAO, NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO,
       NVL(INFORMAR_QTDE_AUX_MOV_ESTOQUE, 0) INFORMAR_QTDE_AUX_MOV_ESTOQUE, NVL(FRETE, 0) FRETE
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

using Construcao = ConstrucaoMapeamentoXML<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>;

// The initialiser runs once, during static initialisation, and registers the opener under the
// class name. The constant exists only to make that call happen.
const bool kRegistrado = [] {
  RegistraMapeamento("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo", Construcao::Abre);
  return true;
}();

}  // namespace

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(
    TComponent* owner)
    : TF_DetailGrid5(owner) {
  (void)kRegistrado;
  SetName("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo");
  Caption = "Importação de XML CTe 2.00 e NFe 3.10";
  // Set before the tables and controls are built, so code called while building already finds the
  // form here. A newer instance takes the pointer over.
  F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = this;
  CriaTabelas();
  CriaControles();
  CriaEdicaoLinhas();
}

// Clears the pointer only when it still names this form: if A is opened, then B, destroying A
// leaves the pointer on B.
TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() {
  if (F_Nota_Entrada_DE_PARA_Produtos_V2_Novo == this)
    F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;
}

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo*
TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CriaParaDocumento(
    TComponent* Owner, const std::string& Texto, const std::string& Especie, double Empresa,
    const std::string& UfDaEmpresa, const std::string& Chave, double Fornecedor) {
  return Construcao::CriaParaDocumento(Owner, Texto, Especie, Empresa, UfDaEmpresa, Chave,
                                       Fornecedor);
}

// TextoRecebido is set first, so it holds the text as received even if the XML component raises an
// error on it.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::PoeDocumento(const std::string& Texto) {
  TextoRecebido = Texto;
  XMLDocument1->SetText(Texto);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ImportaSilenciosamente(TDateTime Data,
                                                                      double Categoria) {
  Construcao::ImportaSilenciosamente(*this, Data, Categoria, false);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CriaTabelas() {
  TabelasMapeamentoXML tabelas;
  tabelas.TamanhoDuplicata = 7;
  Construcao::CriaTabelas(*this, tabelas, kSqlCategoriaEntrada);
  for (const char* campo : {"AliquotaIcms", "AliquotaIPI", "AliquotaPis", "AliquotaCofins"})
    RxMemoryData->FieldByName(campo)->DisplayFormat = ",00.00";
  // A new title starts with zeros instead of nulls in both fields, before anything is typed into
  // it.
  RxMTitulos->OnNewRecord = [](TDataSet& d) {
    d.FieldByName("Sequencial")->SetValue(Variant(0));
    d.FieldByName("Aprovado")->SetValue(Variant(0));
  };
  // Both BeforePost handlers can refuse the row: Recusa leaves by exception, so the post does not
  // go through.
  RxMTitulos->BeforePost = [this](TDataSet& d) { RxMTitulosBeforePost(d); };
  // A share with an account and a value of 0 is refused, but one with neither passes.
  // BIncluirDistribuicaoClick depends on this, as it posts its new share with value 0 before the
  // clerk picks the account.
  RxMDistribuicaoCusto->BeforePost = [this](TDataSet& d) { RxMDistribuicaoCustoBeforePost(d); };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CriaControles() {
  TPanel* cabecalho = Construcao::CriaCabecalho(*this);

  gbOrdemCompra = Grupo(this, "gbOrdemCompra", cabecalho, "Ordem Compra");
  Memo_OrdemCompra = make<TMemo>(this, "Memo_OrdemCompra", gbOrdemCompra);
  // The save parses these lines, so the clerk may clear the list but not type in it. "2024/15"
  // becomes year 2024 and number 15; a line without a slash links no order.
  Memo_OrdemCompra->ReadOnly = true;

  Construcao::CriaGradeItens(*this);
  // This layout generation shows the purchase quantity, the stock unit and
  // the direct application beside the material, and no ICMS reduction.
  for (auto [campo, titulo] : {std::pair{"QuantidadeCompra", "Qtde Compra"},
                               {"UnidadeEstoque", "Und Estoque"},
                               {"AplicacaoDireta", "Ap.D"}})
    Coluna(cxGrid1DBBandedTableView1, campo, titulo, 1);
  cxGrid1DBBandedTableView1ReducaoIcms->Visible = false;
  // The column is looked up by field name, so CriaGradeItens must have created it by now.
  cxGrid1DBBandedTableView1->GetColumnByFieldName("ProdutoPara")->Properties.OnButtonClick =
      [this](TObject* s, int) { ProdutoParaButtonClick(s); };
  // One handler serves the four columns. Each lambda keeps its own copy of the name, so a click in
  // IpiPara passes "IpiPara" long after the loop has ended.
  for (const char* campo : {"CfopPara", "IcmsPara", "IpiPara", "CofinsPara"})
    cxGrid1DBBandedTableView1->GetColumnByFieldName(campo)->Properties.OnButtonClick =
        [this, coluna = std::string(campo)](TObject*, int) { SituacaoButtonClick(coluna); };

  Construcao::CriaTitulos(*this, "sbInserirTitulo", "sbExcluirTitulo");
  PopupTitulosMapeamentoXML(
      this, cxGridTitulos, [this](TObject* s) { sbInserirTituloClick(s); },
      [this](TObject* s) { sbExcluirTituloClick(s); });
  viewTitulos->OptionsView.Footer = true;
  // Shows the clerk the sum of the titles, which the save checks against the note's items.
  viewTitulos->DataController.FooterSummaryItems.push_back({"Valor", skSum, "###,###,###,##0.00"});
  viewTitulos->GetColumnByFieldName("Fornecedor")->Properties.OnButtonClick =
      [this](TObject* s, int) { FornecedorTituloButtonClick(s); };
  LigaF3Grade(cxGridTitulos, viewTitulos);
  gbDocumentosReferenciados =
      Grupo(this, "gbDocumentosReferenciados", this, "Documentos Referenciados");
  // The grid edits RxMemoryDocRelacionados directly, and the save reads the same table.
  TcxGridDBTableView* documentos =
      Grade(this, "cxGridDocumentos", gbDocumentosReferenciados,
            FonteDe(this, "DS_RxMemoryDocRelacionados", RxMemoryDocRelacionados), &cxGridDocumentos,
            "cxGridDBTableView1");
  for (auto [campo, titulo] : {std::pair{"Mod", "Modelo"},
                               {"Nota", "Nota"},
                               {"DataEmissao", "Data Emissão"},
                               {"especie", "Espécie"},
                               {"serie", "Série"},
                               {"chaveacesso", "Chave Acesso"},
                               {"Valor", "Valor"}})
    Coluna(documentos, campo, titulo);
  GBDistribuicao = Grupo(this, "GBDistribuicao", this, "Distribuição Financeira");
  GBDistribuicao->Hide();

  Construcao::CriaDistribuicao(*this, true);
  // The shares belong to the direct line the group is shown for: on any
  // other line they are neither seen nor typed into.
  cxGridDistribuicao->SetParent(GBDistribuicao);
  // The handler comes as a pointer to member. OnClick captures it and the form by value, so it
  // still works after this local helper is gone.
  auto botao = [this](const char* nome, const char* texto, TWinControl* pai,
                      void (TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::*acao)(TObject*)) {
    TButton* b = make<TButton>(this, nome, pai);
    b->Caption = texto;
    b->OnClick = [this, acao](TObject* s) { (this->*acao)(s); };
    return b;
  };
  BIncluirDistribuicao =
      botao("BIncluirDistribuicao", "Inclui Distribuição Financeira", GBDistribuicao,
            &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BIncluirDistribuicaoClick);
  BExcluirDistribuicao =
      botao("BExcluirDistribuicao", "Exclui Distribuição Financeira", GBDistribuicao,
            &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BExcluirDistribuicaoClick);
  B_LimpaOC = botao("B_LimpaOC", "Limpar", gbOrdemCompra,
                    &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_LimpaOCClick);

  Construcao::CriaAvisoGerandoNota(*this);
}

// Both flags are reset here, so a caller that wants a silent import must set ImportacaoSilenciosa
// after this has run.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  Confere = false;
  ImportacaoSilenciosa = false;
}

// The base class prepares the form first, and the note's data is loaded last. This happens on
// every showing, not at construction.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  HabilitaDesabilitaImpostoEntradaAutomatico();
  CarregaDadosNotaFiscal();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaKeyDown(TObject*, Word& Key,
                                                                           TShiftState) {
  // 114 is the virtual key code of F3. The key does what a click on the search button does, and
  // nothing while that button is disabled.
  if (Key == 114 && b_Pesquisa->Enabled()) b_Pesquisa->Click();
}

}  // namespace vorta
