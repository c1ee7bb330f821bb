// The form, its memory tables and controls, and its registration as the
// mapping form the XML source dialog opens for the current layouts.
#include "frame/C_Global_Form.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "incoming/xml/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;

namespace {

constexpr const char* kSqlCategoriaEntrada = R"sql(
SELECT SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, NVL(RELACIONAR_DOCUMENTOS, 0) RELACIONAR_DOCUMENTOS,
       NVL(DEVOLUCAO, 0) DEVOLUCAO, NVL(REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM,
       NVL(UTILIZA_QUANTIDADE_CAIXA, 0) UTILIZA_QUANTIDADE_CAIXA,
       NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO, NVL(SERVICOS, 0) SERVICOS,
       NVL(ID_MODALIDADE_TRANSPORTE, 0) ID_MODALIDADE_TRANSPORTE,
       NVL(SOLICITAR_BOLETIM_OCORRENCIA, 0) SOLICITAR_BOLETIM_OCORRENCIA,
       NVL(CONTRATO_DESPESA, 0) CONTRATO_DESPESA,
       NVL(EXIGE_ORDEM_COMPRA_ANIMAIS, 0) EXIGE_ORDEM_COMPRA_ANIMAIS,
       NVL(IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO, NVL(FRETE, 0) FRETE,
       EMPENHO_FRETE, OBJETO_CUSTO_FRETE,
       NVL(PERMITIR_TRANSP_INTERESTADUAL, 0) PERMITIR_TRANSP_INTERESTADUAL,
       NVL(OBTER_CONTA_DOC_REFERENCIADO, 0) OBTER_CONTA_DOC_REFERENCIADO,
       NVL(OBRIGATORIO_ORDEM_COMPRA, 0) OBRIGATORIO_ORDEM_COMPRA
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

constexpr const char* kSqlSituacaoICMS = R"sql(
SELECT COUNT(*) FROM VORTA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO
)sql";

constexpr const char* kSqlSituacaoIPI = R"sql(
SELECT COUNT(*) FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI = :CODIGO AND OPERACAO = 'E'
)sql";

constexpr const char* kSqlSituacaoPisCofins = R"sql(
SELECT COUNT(*) FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO AND OPERACAO = 'E'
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
    {"NotaRemessa", ftInteger, 0},
    {"SequencialNotaSaida", ftInteger, 0},
    {"QtdeCxPc", ftInteger, 0},
    {"PctReducaoAliq", ftInteger, 0},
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
    {"Fornecedor", ftFloat, 0}, {"RazaoSocial", ftString, 100}, {"NumeroDuplicata", ftString, 60},
    {"Valor", ftFloat, 0},      {"Sequencial", ftInteger, 0},   {"DataVencimento", ftDate, 0},
    {"Aprovado", ftInteger, 0}, {"Adiantamento", ftInteger, 0}, {"SequencialTitulo", ftFloat, 0},
};

const Campo kCamposDocumentos[] = {
    {"Nota", ftFloat, 0},
    {"DataEmissao", ftString, 100},
    {"especie", ftString, 7},
    {"serie", ftString, 19},
    {"chaveacesso", ftString, 44},
    {"Mod", ftString, 20},
    {"Valor", ftString, 20},
    {"NotaEntradaNaoEncontrada", ftInteger, 0},
    {"sequencial_nota_enbtrada", ftFloat, 0},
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
    {"ANO_ORDEM_COMPRA", ftFloat, 0},
    {"CODIGO_EMPENHO", ftFloat, 0},
    {"PRAZO_PAGAMENTO", ftString, 40},
};

const Campo kCamposBO[] = {
    {"ID_BOLETIM_OCORRENCIA_DEV", ftFloat, 0},
    {"DATA", ftDateTime, 0},
    {"SEQUENCIAL_PEDIDO", ftFloat, 0},
    {"DESC_RECEPCAO_FISICA", ftString, 3},
    {"NF", ftFloat, 0},
    {"TIPO_DEVOLUCAO", ftString, 8},
};

const Campo kCamposOcAnimais[] = {
    {"ID_NOTA_ENTRADA_ORD_COMP_GADO", ftFloat, 0},
    {"SEQUENCIAL_NOTA_ENTRADA", ftFloat, 0},
    {"ID_ORDEM_COMPRA_GADO", ftFloat, 0},
    {"PECUARISTA", ftString, 100},
    {"PROPRIEDADE", ftString, 40},
    {"VALOR_TOTAL", ftFloat, 0},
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

// The mapping form of the current layouts, as the XML source dialog opens
// it: with the whole context the load relies on, not only the supplier.
void AbreMapeamentoV3(TF_Dados_XML_Novo& Origem, const TDocumentoXMLImportado& Doc) {
  auto* f = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaParaDocumento(
      &Origem, Doc.Texto, Doc.Especie, Doc.CodigoEmpresa.IsNull() ? 0 : Doc.CodigoEmpresa.AsFloat(),
      Doc.UfEmpresa, Doc.ChaveAcesso, Doc.codigo_fornecedor);
  ScopeExit libera([f] { f->Free(); });
  f->ShowModal();
}

const bool kRegistrado = [] {
  RegistraMapeamento("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", AbreMapeamentoV3);
  return true;
}();

}  // namespace

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(
    TComponent* owner)
    : TF_DetailGrid5(owner) {
  (void)kRegistrado;
  SetName("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo");
  Caption = "Importação de XML CTe 3.00 e NFe 4.00";
  F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = this;
  CriaTabelas();
  CriaControles();
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() {
  if (F_Nota_Entrada_DE_PARA_Produtos_V3_Novo == this)
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo*
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaParaDocumento(
    TComponent* Owner, const std::string& Texto, const std::string& Especie, double Empresa,
    const std::string& UfDaEmpresa, const std::string& Chave, double Fornecedor) {
  auto* f = make<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(
      Owner, "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo");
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

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PoeDocumento(const std::string& Texto) {
  TextoRecebido = Texto;
  XMLDocument1->SetText(Texto);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ImportaSilenciosamente(TDateTime Data,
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
  HabilitaDesabilitaImpostoEntradaAutomatico();
  B_GravaClick(B_Grava);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaTabelas() {
  RxMemoryData = Tabela(this, "RxMemoryData", kCamposItens);
  RxMemoryData->OnNewRecord = [](TDataSet& d) {
    for (const char* c :
         {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
      d.FieldByName(c)->SetValue(Variant(0.0));
  };
  // A material typed in the grid brings its name, units, factor and
  // warehouse when the row is posted.
  RxMemoryData->BeforePost = [this](TDataSet& d) {
    if (materialPreenchido_) return;
    // A remittance note typed or emptied is checked whatever else changed.
    TField* remessa = d.FieldByName("NotaRemessa");
    const Variant remessaAntes = remessa->OldValue();
    if (remessa->IsNull() ? !remessaAntes.IsNull()
                          : remessaAntes.IsNull() || remessaAntes.AsString() != remessa->AsString())
      RxMemoryDataNotaRemessaValidate();
    if (!Confere) return;
    auto mudou = [&d](const char* campo) {
      TField* f = d.FieldByName(campo);
      const Variant antes = f->OldValue();
      return !Trim(f->AsString()).empty() && (antes.IsNull() || antes.AsString() != f->AsString());
    };
    // A tax code typed by the clerk must be one the plant registers for
    // entries: the save would otherwise credit an unknown situation.
    for (auto [campo, sql, mensagem] :
         {std::tuple{"IcmsPara", kSqlSituacaoICMS, "ICMS inválido."},
          {"IpiPara", kSqlSituacaoIPI, "IPI inválido."},
          {"CofinsPara", kSqlSituacaoPisCofins, "PIS/Cofins inválido."}})
      if (mudou(campo) &&
          AbreQuery(sql, {{"CODIGO", d.FieldByName(campo)->Value()}})->Fields(0)->AsInteger() == 0)
        throw Exception(mensagem);
    ConfereCamposLinha(d);
    if (mudou("ProdutoPara")) PreencheMaterial();
  };
  RxMTitulos = Tabela(this, "RxMTitulos", kCamposTitulos);
  RxMTitulos->OnNewRecord = [](TDataSet& d) {
    d.FieldByName("Adiantamento")->SetValue(Variant(0));
    d.FieldByName("Sequencial")->SetValue(Variant(0));
  };
  RxMemoryDocRelacionados = Tabela(this, "RxMemoryDocRelacionados", kCamposDocumentos);
  RxMDistribuicaoCusto = Tabela(this, "RxMDistribuicaoCusto", kCamposDistribuicao);
  RxMemoryOrdemCompra = Tabela(this, "RxMemoryOrdemCompra", kCamposOrdemCompra);
  RxMemoryBO = Tabela(this, "RxMemoryBO", kCamposBO);
  RxMemoryOcAnimais = Tabela(this, "RxMemoryOcAnimais", kCamposOcAnimais);
  q_CategoriaEntrada = QueryDaTela(this, "q_CategoriaEntrada", kSqlCategoriaEntrada);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaControles() {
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
  // The DANFE preview asks the document manager, which this build does not
  // reach from here: the button stays out of sight.
  btnPreview = Botao(this, "btnPreview", cabecalho, "&DANFE");
  btnPreview->Hide();

  gbBoletimOcorrencia = Grupo(this, "gbBoletimOcorrencia", cabecalho, "Boletim Ocorrência");
  GRB_RegraFinanceira = Grupo(this, "GRB_RegraFinanceira", gbBoletimOcorrencia, "Regra Financeira");
  gbOrdemCompra = Grupo(this, "gbOrdemCompra", cabecalho, "Ordem Compra");
  Memo_OrdemCompra = make<TMemo>(this, "Memo_OrdemCompra", gbOrdemCompra);
  Memo_OrdemCompra->Hide();
  gbOrdemCompraAnimais = Grupo(this, "gbOrdemCompraAnimais", cabecalho, "Ordem Compra Animais");
  gbContrato = Grupo(this, "gbContrato", cabecalho, "Contrato Despesas");
  Rotulo(this, "lblContrato", gbContrato, "Contrato");
  edtContrato = make<TEdit>(this, "edtContrato", gbContrato);
  txtContrato = Rotulo(this, "txtContrato", gbContrato, "");
  Rotulo(this, "lblParcela", gbContrato, "Parcela");
  edtParcela = make<TEdit>(this, "edtParcela", gbContrato);
  edtParcela->SetEnabled(false);
  Rotulo(this, "lblValorContrato", gbContrato, "Valor");
  txtValor = Rotulo(this, "txtValor", gbContrato, "");
  Rotulo(this, "lblVencimento", gbContrato, "Vencimento");
  edtDataVencimento = make<TcxDateEdit>(this, "edtDataVencimento", gbContrato);
  for (TGroupBox* g :
       {gbBoletimOcorrencia, GRB_RegraFinanceira, gbOrdemCompra, gbOrdemCompraAnimais, gbContrato})
    g->Hide();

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
  // The clerk completes the Para side of a row; the De side is the document's.
  for (const char* campo : {"UnidadeMedida", "ProdutoPara", "UnidadeMaterial", "FatorConversao",
                            "CodigoAlmoxarifado", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara"})
    cxGrid1DBBandedTableView1->GetColumnByFieldName(campo)->Options.Editing = true;
  cxGrid1DBBandedTableView1ReducaoIcms =
      cxGrid1DBBandedTableView1->GetColumnByFieldName("ReducaoIcms");
  btnVisualizaRegrasImpostos =
      Botao(this, "btnVisualizaRegrasImpostos", this, "", "Visualizar Regras de Impostos");
  btnVisualizaRegrasImpostos->Hide();
  btnVisualizaRegrasImpostos->OnClick = [this](TObject* s) { btnVisualizaRegrasImpostosClick(s); };

  DS_RxMTitulos = Fonte(this, "DS_RxMTitulos", RxMTitulos);
  viewTitulos = Grade(this, "cxGridTitulos", this, DS_RxMTitulos, &cxGridTitulos, "viewTitulos");
  Coluna(viewTitulos, "Fornecedor", "Fornecedor");
  Coluna(viewTitulos, "RazaoSocial", "Razão Social");
  Coluna(viewTitulos, "DataVencimento", "Data Vencimento");
  Coluna(viewTitulos, "Valor", "Valor");
  btnIncluiTitulo = make<TButton>(this, "btnIncluiTitulo", this);
  btnIncluiTitulo->Caption = "Inclui Titulo";
  btnExcluiTitulo = make<TButton>(this, "btnExcluiTitulo", this);
  btnExcluiTitulo->Caption = "Exclui Titulo";
  btnIncluiTitulo->OnClick = [this](TObject* s) { sbInserirTituloClick(s); };
  btnExcluiTitulo->OnClick = [this](TObject* s) { sbExcluirTituloClick(s); };

  DS_RxMDistribuicaoCusto = Fonte(this, "DS_RxMDistribuicaoCusto", RxMDistribuicaoCusto);
  viewDistribuicao = Grade(this, "cxGridDistribuicao", this, DS_RxMDistribuicaoCusto,
                           &cxGridDistribuicao, "viewDistribuicao");
  Coluna(viewDistribuicao, "CodigoContaContabil", "Código");
  Coluna(viewDistribuicao, "ContaContabil", "Conta Contábil");
  Coluna(viewDistribuicao, "CodigoObjetoCusto", "Código");
  Coluna(viewDistribuicao, "ObjetoCusto", "Objeto Custo");
  Coluna(viewDistribuicao, "Valor", "Valor");

  pnlDocumentosReferenciados = Painel(this, "pnlDocumentosReferenciados", this);
  pnlDocumentosReferenciados->Caption =
      "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está "
      "fechada";
  pnlDocumentosReferenciados->Hide();
  pnlGerandoNota = Painel(this, "pnlGerandoNota", this);
  pnlGerandoNota->Caption = "Aguarde, criando nota!";
  pnlGerandoNota->Hide();
  CriaVinculos();
  CriaPesquisas();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  Confere = false;
  ImportacaoSilenciosa = false;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  HabilitaDesabilitaImpostoEntradaAutomatico();
  CarregaDadosNotaFiscal();
  pnlDocumentosReferenciados->Hide();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnVisualizaRegrasImpostosClick(TObject*) {
  if (RxMemoryData->IsEmpty()) return;
  if (!F_Nota_Entrada_Detalhe_Item_RegrasImposto)
    F_Nota_Entrada_Detalhe_Item_RegrasImposto = make<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(
        &Application(), "F_Nota_Entrada_Detalhe_Item_RegrasImposto");
  F_Nota_Entrada_Detalhe_Item_RegrasImposto->ChamaTela(
      RxMemoryData->FieldByName("id_parametro_imp_ent_ICMS")->AsFloat(),
      RxMemoryData->FieldByName("id_parametro_imp_ent_IPI")->AsFloat(),
      RxMemoryData->FieldByName("id_parametro_imp_ent_PISCOFINS")->AsFloat());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbInserirTituloClick(TObject*) {
  if (TipoDocumentoXML != "CTe") return;
  AdicionaTitulo(0, "0", DataEmissao == "//" ? Variant() : Variant(StrToDate(DataEmissao)), 0, 0);
  RxMTitulos->Edit();
  RxMTitulos->FieldByName("RazaoSocial")->SetAsString(L_Remetente->Caption);
  RxMTitulos->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbExcluirTituloClick(TObject*) {
  if (TipoDocumentoXML != "CTe" || RxMTitulos->IsEmpty()) return;
  RxMTitulos->Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaKeyDown(TObject*, Word& Key,
                                                                           TShiftState) {
  if (Key == 114 && b_Pesquisa->Enabled()) b_Pesquisa->Click();
}

}  // namespace vorta
