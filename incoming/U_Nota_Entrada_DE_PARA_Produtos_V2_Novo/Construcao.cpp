// The form, its memory tables and controls, and its registration as the
// mapping form the XML source dialog opens for NF-e 3.10 and CT-e 2.00.
#include "frame/C_Global_Form.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;

namespace {

constexpr const char* kSqlCategoriaEntrada = R"sql(
SELECT SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, NVL(RELACIONAR_DOCUMENTOS, 0) RELACIONAR_DOCUMENTOS,
       NVL(DEVOLUCAO, 0) DEVOLUCAO, NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO,
       NVL(INFORMAR_QTDE_AUX_MOV_ESTOQUE, 0) INFORMAR_QTDE_AUX_MOV_ESTOQUE, NVL(FRETE, 0) FRETE
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

struct Campo {
  const char* nome;
  TFieldType tipo;
  int tamanho;
};

// The mapping rows: one per item of an NF-e, or the freight of a CT-e.
const Campo kCamposItens[] = {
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
    {"id_parametro_imp_ent_ICMS", ftFloat, 0},
    {"id_parametro_imp_ent_IPI", ftFloat, 0},
    {"id_parametro_imp_ent_PISCOFINS", ftFloat, 0},
    {"FORMATO_ICMS_ST_RETIDO", ftFloat, 0},
    {"ALIQUOTA_ICMS_ST_RETIDO", ftFloat, 0},
    {"BASE_CALCULO_ICMS_ST_RETIDO", ftFloat, 0},
    {"ALIQUOTA_RED_ICMS_ST_RETIDO", ftFloat, 0},
    {"VALOR_ICMS_ST_RETIDO", ftFloat, 0},
};

const Campo kCamposTitulos[] = {
    {"Fornecedor", ftFloat, 0}, {"RazaoSocial", ftString, 100}, {"NumeroDuplicata", ftString, 7},
    {"Valor", ftFloat, 0},      {"Sequencial", ftInteger, 0},   {"DataVencimento", ftDate, 0},
    {"Aprovado", ftInteger, 0},
};

const Campo kCamposDocumentos[] = {
    {"Nota", ftFloat, 0},    {"DataEmissao", ftString, 100}, {"especie", ftString, 7},
    {"serie", ftString, 19}, {"chaveacesso", ftString, 44},  {"Mod", ftString, 20},
    {"Valor", ftString, 20},
};

const Campo kCamposDistribuicao[] = {
    {"CodigoContaContabil", ftFloat, 0},
    {"ContaContabil", ftString, 100},
    {"CodigoObjetoCusto", ftString, 7},
    {"ObjetoCusto", ftString, 19},
    {"Valor", ftFloat, 0},
    {"ProdutoPara", ftString, 20},
    {"CodigoAlmoxarifado", ftFloat, 0},
    {"id_item", ftInteger, 0},
};

const Campo kCamposOrdemCompra[] = {
    {"NUMERO_ORDEM_COMPRA", ftString, 15},
};

template <std::size_t N>
TMemTable* Tabela(TComponent* owner, const char* nome, const Campo (&campos)[N]) {
  TMemTable* t = make<TMemTable>(owner, nome);
  for (const Campo& c : campos) t->FieldDefs.Add(c.nome, c.tipo, c.tamanho);
  t->CreateDataSet();
  return t;
}

TDataSource* Fonte(TComponent* owner, const std::string& nome, TDataSet* dados) {
  TDataSource* d = make<TDataSource>(owner, nome);
  d->SetDataSet(dados);
  return d;
}

// The mapping form of NF-e 3.10 and CT-e 2.00, as the XML source dialog
// opens it: with the whole context the load relies on.
void AbreMapeamentoV2(TF_Dados_XML_Novo& Origem, const TDocumentoXMLImportado& Doc) {
  auto* f = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CriaParaDocumento(
      &Origem, Doc.Texto, Doc.Especie, Doc.CodigoEmpresa.IsNull() ? 0 : Doc.CodigoEmpresa.AsFloat(),
      Doc.UfEmpresa, Doc.ChaveAcesso, Doc.codigo_fornecedor);
  ScopeExit libera([f] { f->Free(); });
  f->ShowModal();
}

const bool kRegistrado = [] {
  RegistraMapeamento("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo", AbreMapeamentoV2);
  return true;
}();

}  // namespace

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(
    TComponent* owner)
    : TF_DetailGrid5(owner) {
  (void)kRegistrado;
  SetName("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo");
  Caption = "Importação de XML CTe 2.00 e NFe 3.10";
  F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = this;
  CriaTabelas();
  CriaControles();
  CriaEdicaoLinhas();
}

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() {
  if (F_Nota_Entrada_DE_PARA_Produtos_V2_Novo == this)
    F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;
}

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo*
TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CriaParaDocumento(
    TComponent* Owner, const std::string& Texto, const std::string& Especie, double Empresa,
    const std::string& UfDaEmpresa, const std::string& Chave, double Fornecedor) {
  auto* f = make<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(
      Owner, "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo");
  try {
    f->CodigoEmpresa = Empresa;
    f->UfEmpresa = UfDaEmpresa;
    f->nChaveAcesso = Chave;
    f->nEspecie = Especie;
    f->codigo_fornecedor = Fornecedor;
    f->PoeDocumento(Texto);
    f->ExecutaWS(Especie);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::PoeDocumento(const std::string& Texto) {
  TextoRecebido = Texto;
  XMLDocument1->SetText(Texto);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ImportaSilenciosamente(TDateTime Data,
                                                                      double Categoria) {
  ImportacaoSilenciosa = true;
  ScopeExit volta([] { ImportacaoSilenciosa = false; });
  HabilitaDesabilitaImpostoEntradaAutomatico();
  CarregaDadosNotaFiscal();
  const std::string dia = FormatDateTime("dd/mm/yyyy", Data);
  edt_DataEmi->SetText(dia);
  edt_Data->SetText(dia);
  edt_CategoriaEntrada->SetText(FloatToStr(Categoria));
  edt_CategoriaEntradaExit(edt_CategoriaEntrada);
  B_GravaClick(B_Grava);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CriaTabelas() {
  RxMemoryData = Tabela(this, "RxMemoryData", kCamposItens);
  RxMemoryData->OnNewRecord = [](TDataSet& d) {
    for (const char* c :
         {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
      d.FieldByName(c)->SetValue(Variant(0.0));
  };
  RxMTitulos = Tabela(this, "RxMTitulos", kCamposTitulos);
  RxMTitulos->OnNewRecord = [](TDataSet& d) {
    d.FieldByName("Sequencial")->SetValue(Variant(0));
    d.FieldByName("Aprovado")->SetValue(Variant(0));
  };
  RxMemoryDocRelacionados = Tabela(this, "RxMemoryDocRelacionados", kCamposDocumentos);
  RxMTitulos->BeforePost = [this](TDataSet& d) { RxMTitulosBeforePost(d); };
  RxMDistribuicaoCusto = Tabela(this, "RxMDistribuicaoCusto", kCamposDistribuicao);
  RxMDistribuicaoCusto->BeforePost = [this](TDataSet& d) { RxMDistribuicaoCustoBeforePost(d); };
  RxMemoryOrdemCompra = Tabela(this, "RxMemoryOrdemCompra", kCamposOrdemCompra);
  q_CategoriaEntrada = QueryDaTela(this, "q_CategoriaEntrada", kSqlCategoriaEntrada);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CriaControles() {
  B_Grava->Caption = "&Importar";
  B_Novo->Caption = "&Imprimir Divergencias";
  B_Novo->Hide();
  XMLDocument1 = make<TMemo>(this, "XMLDocument1", this);
  XMLDocument1->Hide();

  TPanel* cabecalho = Painel(this, "pnlCabecalho", this, alTop);
  Rotulo(this, "lblNotaEntrada", cabecalho, "Nota Entrada");
  L_Documento = Rotulo(this, "L_Documento", cabecalho, "");
  Rotulo(this, "lblRemetente", cabecalho, "Remetente");
  L_Remetente = Rotulo(this, "L_Remetente", cabecalho, "");
  Rotulo(this, "lblValor", cabecalho, "Valor");
  L_Valor = Rotulo(this, "L_Valor", cabecalho, "");
  Rotulo(this, "lblDataEntrada", cabecalho, "Data Entrada");
  edt_Data = make<TcxDateEdit>(this, "edt_Data", cabecalho);
  edt_Data->OnChange = [this](TObject* s) { edt_DataPropertiesEditValueChanged(s); };
  Rotulo(this, "lblCategoriaEntrada", cabecalho, "Categoria de Entrada");
  edt_CategoriaEntrada = make<TEdit>(this, "edt_CategoriaEntrada", cabecalho);
  edt_CategoriaEntrada->OnExit = [this](TObject* s) { edt_CategoriaEntradaExit(s); };
  edt_CategoriaEntrada->OnChange = [this](TObject*) { AplicaRegraPreenchimento(); };
  edt_CategoriaEntrada->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edt_CategoriaEntradaKeyDown(s, k, sh);
  };
  b_Pesquisa = Botao(this, "b_Pesquisa", cabecalho, "", "Pesquisa");
  b_Pesquisa->OnClick = [this](TObject* s) { b_PesquisaClick(s); };
  lblCategoria = Rotulo(this, "lblCategoria", cabecalho, "");
  Rotulo(this, "lblDataEmissao", cabecalho, "Data Emissão");
  edt_DataEmi = make<TcxDateEdit>(this, "edt_DataEmi", cabecalho);
  Rotulo(this, "lblAgrupar", cabecalho,
         "*Agrupar Qtde: Não somar a quantidade ao fazer a importação");
  lbPreenchimento =
      Rotulo(this, "lbPreenchimento", cabecalho,
             "* Preencher a Data de Entrada e Categoria para os ítens serem exibidos");
  lbPreenchimento->Hide();
  btnPreview = Botao(this, "btnPreview", cabecalho, "&DANFE");

  gbOrdemCompra = Grupo(this, "gbOrdemCompra", cabecalho, "Ordem Compra");
  Memo_OrdemCompra = make<TMemo>(this, "Memo_OrdemCompra", gbOrdemCompra);
  Memo_OrdemCompra->ReadOnly = true;

  DS_RxMemoryData = Fonte(this, "DS_RxMemoryData", RxMemoryData);
  cxGrid1DBBandedTableView1 =
      Grade(this, "cxGrid1", this, DS_RxMemoryData, &cxGrid1, "cxGrid1DBBandedTableView1");
  cxGrid1DBBandedTableView1->OptionsData.Editing = true;
  struct Coluna_ {
    const char* campo;
    const char* titulo;
  };
  for (const Coluna_& c : std::initializer_list<Coluna_>{
           {"ProdutoDe", "Código"},
           {"ProdutoDescricao", "Descrição"},
           {"UnidadeMedida", "Und"},
           {"ProdutoQtde", "Qtde"},
           {"ProdutoUnitario", "Unitário"},
           {"ProdutoValor", "Valor Bruto"},
           {"ProdutoValorLiquido", "Valor Líquido"},
           {"ProdutoPara", "Código"},
           {"DescricaoProdutoPara", "Descrição"},
           {"UnidadeMaterial", "Und"},
           {"FatorConversao", "Fator"},
           {"QuantidadeConvertida", "Qtde Estoque"},
           {"AgruparMaterial", "Agrupar Qtde*"},
           {"CodigoAlmoxarifado", "Almox"},
           {"CfopDe", "DE"},
           {"CfopPara", "PARA"},
           {"IcmsDe", "DE"},
           {"IcmsPara", "PARA"},
           {"AliquotaIcms", "Alíq."},
           {"ReducaoIcms", "% Redução"},
           {"IpiDe", "DE"},
           {"IpiPara", "PARA"},
           {"AliquotaIPI", "Alíq."},
           {"CofinsDe", "DE"},
           {"CofinsPara", "PARA"},
           {"AliquotaPis", "Alíq.PIS"},
           {"AliquotaCofins", "Alíq.COF"},
       })
    Coluna(cxGrid1DBBandedTableView1, c.campo, c.titulo);
  cxGrid1DBBandedTableView1ReducaoIcms =
      cxGrid1DBBandedTableView1->GetColumnByFieldName("ReducaoIcms");
  cxGrid1DBBandedTableView1->GetColumnByFieldName("ProdutoPara")->Properties.OnButtonClick =
      [this](TObject* s, int) { ProdutoParaButtonClick(s); };
  for (const char* campo : {"CfopPara", "IcmsPara", "IpiPara", "CofinsPara"})
    cxGrid1DBBandedTableView1->GetColumnByFieldName(campo)->Properties.OnButtonClick =
        [this, coluna = std::string(campo)](TObject*, int) { SituacaoButtonClick(coluna); };
  btnVisualizaRegrasImpostos =
      Botao(this, "btnVisualizaRegrasImpostos", this, "", "Visualizar Regras de Impostos");
  btnVisualizaRegrasImpostos->Hide();

  DS_RxMTitulos = Fonte(this, "DS_RxMTitulos", RxMTitulos);
  viewTitulos = Grade(this, "cxGridTitulos", this, DS_RxMTitulos, &cxGridTitulos, "viewTitulos");
  Coluna(viewTitulos, "Fornecedor", "Fornecedor");
  Coluna(viewTitulos, "RazaoSocial", "Razão Social");
  Coluna(viewTitulos, "DataVencimento", "Data Vencimento");
  Coluna(viewTitulos, "Valor", "Valor");
  viewTitulos->GetColumnByFieldName("Fornecedor")->Properties.OnButtonClick =
      [this](TObject* s, int) { FornecedorTituloButtonClick(s); };
  btnIncluiTitulo = make<TButton>(this, "sbInserirTitulo", this);
  btnIncluiTitulo->Caption = "Inclui Titulo";
  btnIncluiTitulo->OnClick = [this](TObject* s) { sbInserirTituloClick(s); };
  btnExcluiTitulo = make<TButton>(this, "sbExcluirTitulo", this);
  btnExcluiTitulo->Caption = "Exclui Titulo";
  btnExcluiTitulo->OnClick = [this](TObject* s) { sbExcluirTituloClick(s); };
  gbDocumentosReferenciados =
      Grupo(this, "gbDocumentosReferenciados", this, "Documentos Referenciados");
  GBDistribuicao = Grupo(this, "GBDistribuicao", this, "Distribuição Financeira");
  GBDistribuicao->Hide();

  DS_RxMDistribuicaoCusto = Fonte(this, "DS_RxMDistribuicaoCusto", RxMDistribuicaoCusto);
  viewDistribuicao = Grade(this, "cxGridDistribuicao", this, DS_RxMDistribuicaoCusto,
                           &cxGridDistribuicao, "viewDistribuicao");
  Coluna(viewDistribuicao, "CodigoContaContabil", "Código");
  Coluna(viewDistribuicao, "ContaContabil", "Conta Contábil");
  Coluna(viewDistribuicao, "CodigoObjetoCusto", "Código");
  Coluna(viewDistribuicao, "ObjetoCusto", "Objeto Custo");
  Coluna(viewDistribuicao, "Valor", "Valor");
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

  pnlGerandoNota = Painel(this, "pnlGerandoNota", this);
  pnlGerandoNota->Caption = "Aguarde, criando nota!";
  pnlGerandoNota->Hide();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  Confere = false;
  ImportacaoSilenciosa = false;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  HabilitaDesabilitaImpostoEntradaAutomatico();
  CarregaDadosNotaFiscal();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaKeyDown(TObject*, Word& Key,
                                                                           TShiftState) {
  if (Key == 114 && b_Pesquisa->Enabled()) b_Pesquisa->Click();
}

}  // namespace vorta
