// The form's memory tables, grids and the datasets its load reads.
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/ConstrucaoMapeamentoXML.h"
#include "incoming/DanfeImportacaoXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/xml/U_Dados_XML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

TF_Nota_Entrada_DE_PARA_Produtos_V3* F_Nota_Entrada_DE_PARA_Produtos_V3 = nullptr;

namespace {

constexpr const char* kSqlFormatoST = R"sql(
SELECT NULL ID, ' ' DESCRICAO, 0 ORDEM FROM DUAL
UNION ALL
SELECT 1 ID, 'ICMS Retido por ST' DESCRICAO, 1 ORDEM FROM DUAL
UNION ALL
SELECT 2 ID, 'ICMS/ST Apurado no Momento da Entrada no Estabelecimento' DESCRICAO, 2 ORDEM FROM DUAL
 ORDER BY 3
)sql";

constexpr const char* kSqlParametrosMateriais = R"sql(
SELECT CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO
  FROM VORTA_MAT.PARAMETRO_MATERIAIS
 WHERE CODIGO_EMPRESA = :codigo_empresa
)sql";

// One row per instalment of the carrier's payment rules; a supplier that is
// no carrier, or a carrier without rules, still gives one row saying the
// titles are not the carrier's.
constexpr const char* kSqlVerificaTransportadora = R"sql(
SELECT CASE WHEN NVL(C.FRETE, 0) = 1
             AND NVL(T.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0
             AND NVL(V.UTILIZA_FECHAMENTO_FIN_FRETE, 0) = 1
            THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,
       NVL(P.NUMERO, 0) NUMERO, NVL(P.PERCENTUAL, 0) PERCENTUAL,
       NVL(P.DIAS_VENCIMENTO, 0) DIAS_VENCIMENTO, T.RAZAO_SOCIAL,
       NVL(T.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS,
       NVL((SELECT MAX(P2.NUMERO) FROM VORTA_VEN.TRANSP_PARAMETROS_PARCELAS P2
             WHERE P2.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS), 0) ULTIMA_PARCELA
  FROM VORTA_MAT.FORNECEDOR F, VORTA_MAT.CATEGORIA_NOTA_ENTRADA C, VORTA.CONFIG_VORTA V,
       VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.TRANSP_PARAMETROS_PARCELAS P
 WHERE F.CODIGO_FORNECEDOR = :codigo_fornecedor
   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada
   AND T.ID_ENTIDADE (+) = F.ID_ENTIDADE
   AND P.ID_TRANSP_PARAMETROS_REGRAS (+) = T.ID_TRANSP_PARAMETROS_REGRAS
 ORDER BY P.NUMERO
)sql";

constexpr const char* kSqlBuscaNfe = R"sql(
SELECT ID_NOTA_FISCAL, TIPO_DOCUMENTO, SEQUENCIAL_NOTA, ESPECIE, SERIE, NUMERO_DOCUMENTO,
       DATA_EMISSAO
  FROM VORTA_NFE.NOTA_FISCAL
 WHERE CHAVE_ACESSO = :chave_acesso
   AND CODIGO_EMPRESA = :codigo_empresa
)sql";

// The category's row stays open for the save.
constexpr const char* kSqlCategoriaEntrada = R"sql(
SELECT SEQUENCIAL_CATEGORIA_ENTRADA "Código", DESCRICAO "Descrição", RELACIONAR_DOCUMENTOS,
       NVL(DEVOLUCAO, 0) DEVOLUCAO, NVL(REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM,
       UTILIZA_QUANTIDADE_CAIXA, NOTA_COMPLEMENTO, NVL(SERVICOS, 0) SERVICOS
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :sequencial_categoria_entrada
)sql";

constexpr const char* kSqlAlmoxarifado = R"sql(
SELECT CODIGO_ALMOXARIFADO, DESCRICAO
  FROM VORTA_MAT.V_ALMOXARIFADO
 WHERE CODIGO_EMPRESA = :codigo_empresa
   AND CODIGO_ALMOXARIFADO = :codigo_almoxarifado
)sql";

const CampoMapeamentoXML kCamposItens[] = {
    {"ProdutoDe", ftString, 20},
    {"ProdutoDescricao", ftString, 40},
    {"ProdutoQtde", ftFloat, 0},
    {"UnidadeMedida", ftString, 20},
    {"ProdutoUnitario", ftFloat, 0},
    {"ProdutoValor", ftFloat, 0},
    {"ProdutoValorLiquido", ftFloat, 0},
    {"DescontoItem", ftFloat, 0},
    {"ValorFrete", ftFloat, 0},
    {"DespesasAcessorias", ftFloat, 0},
    {"id_item", ftInteger, 0},
    {"ProdutoPara", ftString, 20},
    {"DescricaoProdutoPara", ftString, 60},
    {"NotaRemessa", ftInteger, 0},
    {"SequencialNotaSaida", ftInteger, 0},
    {"UnidadeMaterial", ftString, 20},
    {"QtdeCxPc", ftInteger, 0},
    {"QuantidadeCompra", ftFloat, 0},
    {"FatorConversao", ftFloat, 0},
    {"UnidadeEstoque", ftString, 20},
    {"QuantidadeConvertida", ftFloat, 0},
    {"AplicacaoDireta", ftInteger, 0},
    {"CodigoAlmoxarifado", ftFloat, 0},
    {"AgruparMaterial", ftString, 20},
    {"CfopDe", ftString, 20},
    {"CfopPara", ftString, 20},
    {"IcmsDe", ftString, 20},
    {"IcmsPara", ftString, 20},
    {"IpiDe", ftString, 20},
    {"IpiPara", ftString, 20},
    {"CofinsDe", ftString, 20},
    {"CofinsPara", ftString, 20},
    {"AliquotaIcms", ftFloat, 0},
    {"AliquotaIPI", ftFloat, 0},
    {"AliquotaPis", ftFloat, 0},
    {"AliquotaCofins", ftFloat, 0},
    {"ReducaoIcms", ftFloat, 0},
    {"BaseCalculoIcms", ftFloat, 0},
    {"ValorIcms", ftFloat, 0},
    {"BaseCalculoIcmsST", ftFloat, 0},
    {"AliquotaIcmsST", ftFloat, 0},
    {"ValorIcmsST", ftFloat, 0},
    {"BaseCalculoIPI", ftFloat, 0},
    {"ValorIPI", ftFloat, 0},
    {"BaseCalculoPIS", ftFloat, 0},
    {"ValorPIS", ftFloat, 0},
    {"BaseCalculoCofins", ftFloat, 0},
    {"ValorCofins", ftFloat, 0},
    {"PctReducaoAliq", ftInteger, 0},
    {"FORMATO_ICMS_ST_RETIDO", ftFloat, 0},
    {"ALIQUOTA_ICMS_ST_RETIDO", ftFloat, 0},
    {"BASE_CALCULO_ICMS_ST_RETIDO", ftFloat, 0},
    {"ALIQUOTA_RED_ICMS_ST_RETIDO", ftFloat, 0},
    {"VALOR_ICMS_ST_RETIDO", ftFloat, 0},
};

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
    {"NotaRemessa", "Nota Remessa", 1},
    {"UnidadeMaterial", "Und", 1},
    {"QtdeCxPc", "Qtde Cx/Pç", 1},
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

template <std::size_t N>
std::vector<CampoMapeamentoXML> Campos(const CampoMapeamentoXML (&c)[N]) {
  return {std::begin(c), std::end(c)};
}

}  // namespace

TF_Nota_Entrada_DE_PARA_Produtos_V3::TF_Nota_Entrada_DE_PARA_Produtos_V3(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Dados = dynamic_cast<TF_Dados_XML*>(owner);
  if (!Dados) Dados = F_Dados_XML;
  if (!Dados) throw Exception("Dados XML não disponível para a importação.");
  SetName("F_Nota_Entrada_DE_PARA_Produtos_V3");
  Caption = "Importação de XML CTe 3.00 e NFe 4.00";
  WindowState = wsMaximized;
  F_Nota_Entrada_DE_PARA_Produtos_V3 = this;
  CriaTabelas();
  CriaControles();
}

TF_Nota_Entrada_DE_PARA_Produtos_V3::~TF_Nota_Entrada_DE_PARA_Produtos_V3() {
  if (F_Nota_Entrada_DE_PARA_Produtos_V3 == this) F_Nota_Entrada_DE_PARA_Produtos_V3 = nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::CriaTabelas() {
  RxMemoryData = TabelaMapeamentoXML(this, "RxMemoryData", Campos(kCamposItens));
  RxMemoryData->AfterOpen = [this](TDataSet& d) { RxMemoryDataAfterOpen(d); };
  RxMemoryDataAfterOpen(*RxMemoryData);
  std::vector<CampoMapeamentoXML> aux;
  for (CampoMapeamentoXML c : kCamposItens) {
    if (std::string_view(c.nome) == "AgruparMaterial" || std::string_view(c.nome) == "NotaRemessa")
      continue;
    if (std::string_view(c.nome) == "DescricaoProdutoPara") c.tamanho = 40;
    aux.push_back(c);
  }
  RxMemoryDataAux = TabelaMapeamentoXML(this, "RxMemoryDataAux", aux);

  TabelasMapeamentoXML tabelas;
  tabelas.TamanhoDuplicata = 7;
  RxMTitulos = TabelaMapeamentoXML(this, "RxMTitulos", CamposTitulosMapeamentoXML(tabelas));
  RxMemoryDocRelacionados =
      TabelaMapeamentoXML(this, "RxMemoryDocRelacionados", CamposDocumentosMapeamentoXML(tabelas));
  RxMDistribuicaoCusto =
      TabelaMapeamentoXML(this, "RxMDistribuicaoCusto", Campos(kCamposDistribuicao));
  RxMDistribuicaoCustoAux =
      TabelaMapeamentoXML(this, "RxMDistribuicaoCustoAux", Campos(kCamposDistribuicao));
  RxMemoryOrdemCompra =
      TabelaMapeamentoXML(this, "RxMemoryOrdemCompra", {{"NUMERO_ORDEM_COMPRA", ftString, 15}});

  Q_FormatoST = QueryDaTela(this, "Q_FormatoST", kSqlFormatoST);
  Q_ParametrosMateriais = QueryDaTela(this, "Q_ParametrosMateriais", kSqlParametrosMateriais);
  Q_VerificaTransportadora =
      QueryDaTela(this, "Q_VerificaTransportadora", kSqlVerificaTransportadora);
  Q_BuscaNfe = QueryDaTela(this, "Q_BuscaNfe", kSqlBuscaNfe);
  q_CategoriaEntrada = QueryDaTela(this, "q_CategoriaEntrada", kSqlCategoriaEntrada);
  Q_Almoxarifado = QueryDaTela(this, "Q_Almoxarifado", kSqlAlmoxarifado);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::RxMemoryDataAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("AliquotaIcms")->DisplayFormat = ",00.00";
  DataSet.FieldByName("AliquotaIPI")->DisplayFormat = ",00.00";
  DataSet.FieldByName("AliquotaPis")->DisplayFormat = ",00.0000";
  DataSet.FieldByName("AliquotaCofins")->DisplayFormat = ",00.0000";
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::CriaControles() {
  // The import has no blank note to start: the New command is the day's
  // divergence report, kept off the toolbar.
  B_Novo->Caption = "&Imprimir Divergencias";
  B_Novo->Hide();
  B_Grava->Caption = "&Grava";
  B_Grava->Hint = "Gravar e fechar a tela";
  XMLDocument1 = make<TMemo>(this, "XMLDocument1", this);
  XMLDocument1->Hide();

  TPanel* cabecalho = Painel(this, "pnlCabecalho", this, alTop);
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
  edt_CategoriaEntrada->OnExit = [this](TObject* s) { edt_CategoriaEntradaExit(s); };
  edt_CategoriaEntrada->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edt_CategoriaEntradaKeyDown(s, k, sh);
  };
  b_Pesquisa = Botao(this, "b_Pesquisa", cabecalho, "", "Pesquisa");
  b_Pesquisa->OnClick = [this](TObject* s) { b_PesquisaClick(s); };
  lblCategoria = Rotulo(this, "lblCategoria", cabecalho, "");
  Label2 = Rotulo(this, "Label2", cabecalho, "Ordem Compra");
  Memo_OrdemCompra = make<TMemo>(this, "Memo_OrdemCompra", cabecalho);
  Memo_OrdemCompra->ReadOnly = true;
  B_OrdemCompra = Botao(this, "B_OrdemCompra", cabecalho, "", "Ordem de Compra");
  B_OrdemCompra->OnClick = [this](TObject* s) { B_OrdemCompraClick(s); };
  B_LimpaOC = Botao(this, "B_LimpaOC", cabecalho, "", "Limpar");
  B_LimpaOC->OnClick = [this](TObject* s) { B_LimpaOCClick(s); };
  btnPreview = Botao(this, "btnPreview", cabecalho, "&DANFE");
  btnPreview->OnClick = [this](TObject* s) { btnPreviewClick(s); };
  Rotulo(this, "lblAgrupar", cabecalho,
         "*Agrupar Qtde: Não somar a quantidade ao fazer a importação");

  DS_RxMemoryData = FonteMapeamentoXML(this, "DS_RxMemoryData", RxMemoryData);
  cxGrid1DBBandedTableView1 =
      GradeItensMapeamentoXML(this, this, DS_RxMemoryData, &cxGrid1, kColunasItens);
  cxGrid1DBBandedTableView1->Bands.insert(cxGrid1DBBandedTableView1->Bands.begin() + 4,
                                          {"ICMS ST"});
  for (auto [campo, titulo] : {std::pair{"FORMATO_ICMS_ST_RETIDO", "Descrição"},
                               {"BASE_CALCULO_ICMS_ST_RETIDO", "Base Cálculo"},
                               {"ALIQUOTA_ICMS_ST_RETIDO", "Alíq."},
                               {"ALIQUOTA_RED_ICMS_ST_RETIDO", "Alíq Red."},
                               {"VALOR_ICMS_ST_RETIDO", "Valor"}})
    Coluna(cxGrid1DBBandedTableView1, campo, titulo, 4);
  // The bands after "ICMS ST" moved one place along.
  for (const char* campo : {"IpiDe", "IpiPara", "AliquotaIPI"})
    cxGrid1DBBandedTableView1->GetColumnByFieldName(campo)->Position.BandIndex = 5;
  for (const char* campo : {"CofinsDe", "CofinsPara", "AliquotaPis", "AliquotaCofins"})
    cxGrid1DBBandedTableView1->GetColumnByFieldName(campo)->Position.BandIndex = 6;

  // Shown by the category that asks for them.
  for (const char* campo : {"NotaRemessa", "QtdeCxPc"})
    cxGrid1DBBandedTableView1->GetColumnByFieldName(campo)->Visible = false;
  CriaRegrasItens();

  TGroupBox* titulos = Grupo(this, "grpTitulosPagar", this, "Títulos a Pagar");
  DS_RxMTitulos = FonteMapeamentoXML(this, "DS_RxMTitulos", RxMTitulos);
  cxGrid2DBTableView1 = Grade(this, "cxGrid2", titulos, DS_RxMTitulos, &cxGrid2);
  ColunasTitulosMapeamentoXML(cxGrid2DBTableView1);
  Coluna(cxGrid2DBTableView1, "Aprovado", "Aprovado")->Visible = false;
  cxGrid2DBTableView1->OptionsView.Footer = true;
  cxGrid2DBTableView1->DataController.FooterSummaryItems.push_back(
      {"Valor", skSum, "###,###,###,##0.00"});
  pTituloPagar = Painel(this, "pTituloPagar", titulos);
  CriaEdicaoTitulos();

  grpDocReferenciados = Grupo(this, "grpDocReferenciados", this, "Documentos Referenciados");
  DS_RxMemoryDocRelacionados =
      FonteMapeamentoXML(this, "DS_RxMemoryDocRelacionados", RxMemoryDocRelacionados);
  cxGrid3DBTableView1 =
      Grade(this, "cxGrid3", grpDocReferenciados, DS_RxMemoryDocRelacionados, &cxGrid3);
  Coluna(cxGrid3DBTableView1, "Mod", "Modelo");
  Coluna(cxGrid3DBTableView1, "Nota", "Número");
  Coluna(cxGrid3DBTableView1, "DataEmissao", "Data Emissão");
  Coluna(cxGrid3DBTableView1, "especie", "Espécie");
  Coluna(cxGrid3DBTableView1, "serie", "Série");
  Coluna(cxGrid3DBTableView1, "chaveacesso", "Chave Acesso");

  TGroupBox* distribuicao = Grupo(this, "GBDistribuicao", this, "Distribuição Financeira");
  DS_RxMDistribuicaoCusto =
      FonteMapeamentoXML(this, "DS_RxMDistribuicaoCusto", RxMDistribuicaoCusto);
  cxGrid5DBTableView1 = Grade(this, "cxGrid5", distribuicao, DS_RxMDistribuicaoCusto, &cxGrid5);
  Coluna(cxGrid5DBTableView1, "CodigoContaContabil", "Código");
  Coluna(cxGrid5DBTableView1, "ContaContabil", "Conta Contábil");
  Coluna(cxGrid5DBTableView1, "CodigoObjetoCusto", "Código");
  Coluna(cxGrid5DBTableView1, "ObjetoCusto", "Objeto Custo");
  Coluna(cxGrid5DBTableView1, "Valor", "Valor");
  CriaDistribuicao(distribuicao);
  CriaPesquisas();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::PoeDocumento(const std::string& Texto) {
  XMLDocument1->Clear();
  TextoDocumento = Texto;
  XMLDocument1->SetText(Texto);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::btnPreviewClick(TObject*) {
  VisualizaDanfeXML(ValorOuZero(Dados->codEmpresa), Trim(Dados->edt_ChaveAcesso->Text()));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::B_NovoClick(TObject*) {
  ImprimeDivergenciasXML(ValorOuZero(Dados->codEmpresa));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  Confere = false;
  ExisteRegraCTE = false;
  ExisteRegraNFE = false;
}

}  // namespace vorta
