// The form, its memory tables and controls, and its registration as the
// mapping form the XML source dialog opens for the current layouts.
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/ConstrucaoMapeamentoXML.h"
#include "incoming/DanfeImportacaoXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "incoming/xml/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

// Builds the mapping form for the current layouts and registers it by name, so that it can be
// opened without its class being known. The constructor creates the memory tables first and then
// the controls bound to them; FormShow settles the automatic tax switch and starts the load. From
// then on the item table's BeforePost handler checks each changed row and completes its material.
// The remaining methods answer clicks on titles, tax rules and preview, and mark referenced
// documents that were not found.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;

namespace {

// NVL turns an empty flag into 0, so the form can compare flags with 1 without testing for null.
// EMPENHO_FRETE and OBJETO_CUSTO_FRETE are left as they are and may be null. Carga.cpp reads these
// columns by name, so a new flag has to be added here first.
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

// COUNT returns one row even when nothing matches, so the validation can read the first field
// directly; 0 means the code is unknown.
constexpr const char* kSqlSituacaoICMSConstrucao = R"sql(
SELECT COUNT(*) FROM VORTA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO
)sql";

// Only entry situations count: an IPI code registered just for exits gives 0 and is refused.
constexpr const char* kSqlSituacaoIPI = R"sql(
SELECT COUNT(*) FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI
 WHERE CODIGO_SITUACAO_IPI = :CODIGO AND OPERACAO = 'E'
)sql";

constexpr const char* kSqlSituacaoPisCofins = R"sql(
SELECT COUNT(*) FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO AND OPERACAO = 'E'
)sql";

// The forms of a retained ICMS-ST, as the grid names them.
constexpr const char* kSqlFormatoST = R"sql(
SELECT NULL CODIGO, ' ' DESCRICAO FROM DUAL
UNION ALL
SELECT 1 CODIGO, 'ICMS Retido por ST' DESCRICAO FROM DUAL
UNION ALL
SELECT 2 CODIGO, 'ICMS/ST Apurado no Momento da Entrada no Estabelecimento' DESCRICAO FROM DUAL
)sql";

// What the note settles beyond orders: occurrence bulletins and cattle
// purchase orders.
const CampoMapeamentoXML kCamposBO[] = {
    {"ID_BOLETIM_OCORRENCIA_DEV", ftFloat, 0},
    {"DATA", ftDateTime, 0},
    {"SEQUENCIAL_PEDIDO", ftFloat, 0},
    {"DESC_RECEPCAO_FISICA", ftString, 3},
    {"NF", ftFloat, 0},
    {"TIPO_DEVOLUCAO", ftString, 8},
};

const CampoMapeamentoXML kCamposOcAnimais[] = {
    {"ID_NOTA_ENTRADA_ORD_COMP_GADO", ftFloat, 0},
    {"SEQUENCIAL_NOTA_ENTRADA", ftFloat, 0},
    {"ID_ORDEM_COMPRA_GADO", ftFloat, 0},
    {"PECUARISTA", ftString, 100},
    {"PROPRIEDADE", ftString, 40},
    {"VALOR_TOTAL", ftFloat, 0},
};

using Construcao = ConstrucaoMapeamentoXML<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>;

// The lambda runs while the program's static objects are initialised, so the name is registered
// before a form is asked for. The constant exists to make that call happen.
const bool kRegistrado = [] {
  RegistraMapeamento("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", Construcao::Abre);
  return true;
}();

}  // namespace

// The tables must exist before the controls, because CriaControles binds grids to them and
// CriaColunasItens uses DS_FormatoST.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(
    TComponent* owner)
    : TF_DetailGrid5(owner) {
  (void)kRegistrado;
  SetName("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo");
  Caption = "Importação de XML CTe 3.00 e NFe 4.00";
  // Set before the tables and controls are made, so code reached while they are built can already
  // find the form.
  F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = this;
  CriaTabelas();
  CriaControles();
}

// The global is cleared only if it still points here. When a second form has taken it over,
// destroying the first must not lose the second.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() {
  if (F_Nota_Entrada_DE_PARA_Produtos_V3_Novo == this)
    F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo*
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaParaDocumento(
    TComponent* Owner, const std::string& Texto, const std::string& Especie, double Empresa,
    const std::string& UfDaEmpresa, const std::string& Chave, double Fornecedor) {
  return Construcao::CriaParaDocumento(Owner, Texto, Especie, Empresa, UfDaEmpresa, Chave,
                                       Fornecedor);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PoeDocumento(const std::string& Texto) {
  // The text is kept as it was received, beside the parsed copy in XMLDocument1.
  TextoRecebido = Texto;
  XMLDocument1->SetText(Texto);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ImportaSilenciosamente(TDateTime Data,
                                                                      double Categoria) {
  Construcao::ImportaSilenciosamente(*this, Data, Categoria, true);
}

// The shared template creates the common tables according to the options chosen here. The form
// then adds its own row rules, formats and tables, which need RxMemoryData and RxMTitulos to
// exist.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaTabelas() {
  TabelasMapeamentoXML tabelas;
  tabelas.RemessaECaixas = true;
  tabelas.Adiantamentos = true;
  tabelas.SituacaoDocumentos = true;
  tabelas.OrdemComEmpenho = true;
  // Must precede the handlers below: it creates the tables they are attached to.
  Construcao::CriaTabelas(*this, tabelas, kSqlCategoriaEntrada);
  // A material changed in the row brings its name, units, factor and
  // warehouse as the row is stored (a typed one stores it as its cell is
  // left).
  RxMemoryData->BeforePost = [this](TDataSet& d) {
    // While this flag is set the row is stored without any of the checks, the remittance note's
    // included.
    if (materialPreenchido_) return;
    // A remittance note typed or emptied is checked whatever else changed.
    TField* remessa = d.FieldByName("NotaRemessa");
    // Null is compared apart from text, so filling an empty note and emptying a filled one both
    // count as changes, while null against null does not.
    const Variant remessaAntes = remessa->OldValue();
    if (remessa->IsNull() ? !remessaAntes.IsNull()
                          : remessaAntes.IsNull() || remessaAntes.AsString() != remessa->AsString())
      RxMemoryDataNotaRemessaValidate();
    // During the load the rows are stored as they come, with just the remittance check above.
    if (!Confere) return;
    auto mudou = [&d](const char* campo) {
      TField* f = d.FieldByName(campo);
      const Variant antes = f->OldValue();
      // A field counts as changed when it holds something and differs from its stored value: null
      // to "000" does, "000" to blank does not. Emptying a code or a material therefore starts no
      // lookup.
      return !Trim(f->AsString()).empty() && (antes.IsNull() || antes.AsString() != f->AsString());
    };
    // A tax code the mapping gave must be one the plant registers for
    // entries (a typed one was refused as its cell was left): the save
    // would otherwise credit an unknown situation.
    for (const char* campo : {"IcmsPara", "IpiPara", "CofinsPara"})
      if (mudou(campo)) SituacaoParaValidate(campo, d.FieldByName(campo)->AsString());
    ConfereCamposLinha(d);
    // Comes after the tax codes: SituacaoParaValidate throws on an unknown one, so a refused row
    // does not have its material replaced.
    if (mudou("ProdutoPara")) {
      PreencheMaterial();
      // Set once PreencheMaterial has returned without an exception, to leave word that the
      // material is another.
      materialMudou_ = true;
    }
  };
  // Rates show as the clerk reads them on the document.
  for (auto [campo, formato] : {std::pair{"AliquotaIcms", ",00.00"},
                                {"AliquotaIPI", ",00.00"},
                                {"AliquotaPis", ",00.0000"},
                                {"AliquotaCofins", ",00.0000"}})
    RxMemoryData->FieldByName(campo)->DisplayFormat = formato;
  // The retained ST's form is chosen by its name.
  Q_FormatoST = QueryDaTela(this, "Q_FormatoST", kSqlFormatoST);
  // Feeds the lookup of the retained ST column, which CriaColunasItens sets up later.
  DS_FormatoST = FonteDe(this, "DS_FormatoST", Q_FormatoST);
  // A new row starts as an ordinary title. TotalAdiantamentos therefore ignores a row until it is
  // marked as an advance, and AdicionaTitulo overwrites both fields.
  RxMTitulos->OnNewRecord = [](TDataSet& d) {
    d.FieldByName("Adiantamento")->SetValue(Variant(0));
    d.FieldByName("Sequencial")->SetValue(Variant(0));
  };
  RxMemoryBO =
      TabelaMapeamentoXML(this, "RxMemoryBO", {std::begin(kCamposBO), std::end(kCamposBO)});
  RxMemoryOcAnimais = TabelaMapeamentoXML(
      this, "RxMemoryOcAnimais", {std::begin(kCamposOcAnimais), std::end(kCamposOcAnimais)});
}

// Checks a typed or mapped tax code against the register of its own tax and throws the message for
// that tax when it is missing. The field name picks the query, so a name outside the three is
// accepted unchecked.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::SituacaoParaValidate(const std::string& Campo,
                                                                    const std::string& Codigo) {
  // A blank code is accepted: it means not filled in yet, not wrong.
  if (Trim(Codigo).empty()) return;
  for (auto [campo, sql, mensagem] :
       {std::tuple{"IcmsPara", kSqlSituacaoICMSConstrucao, "ICMS inválido."},
        {"IpiPara", kSqlSituacaoIPI, "IPI inválido."},
        {"CofinsPara", kSqlSituacaoPisCofins, "PIS/Cofins inválido."}})
    if (Campo == campo &&
        AbreQuery(sql, {{"CODIGO", Variant(Trim(Codigo))}})->Fields(0)->AsInteger() == 0)
      throw Exception(mensagem);
}

// Builds the form from the top down: header and attachment groups, item grid, titles,
// distributions, then the referenced documents. Each control needs its parent, and each column
// setting needs its column, to exist already.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaControles() {
  TPanel* cabecalho = Construcao::CriaCabecalho(*this);
  // Shown by the load for an NF-e: a CT-e has no DANFE.
  btnPreview->Hide();
  btnPreview->OnClick = [this](TObject* s) { btnPreviewClick(s); };

  gbBoletimOcorrencia = Grupo(this, "gbBoletimOcorrencia", cabecalho, "Boletim Ocorrência");
  // Placed inside the bulletin group, so it is seen only while that group is shown as well.
  GRB_RegraFinanceira = Grupo(this, "GRB_RegraFinanceira", gbBoletimOcorrencia, "Regra Financeira");
  cxDB_RegraFinanceira = make<TcxRadioGroup>(this, "cxDB_RegraFinanceira", GRB_RegraFinanceira);
  // The order gives the item indexes: 0 is Reembolso and 1 is Compensação. TrocaAnexosCategoria
  // sets -1 for no choice.
  cxDB_RegraFinanceira->Items.Add("Reembolso");
  cxDB_RegraFinanceira->Items.Add("Compensação");
  gbOrdemCompra = Grupo(this, "gbOrdemCompra", cabecalho, "Ordem Compra");
  Memo_OrdemCompra = make<TMemo>(this, "Memo_OrdemCompra", gbOrdemCompra);
  Memo_OrdemCompra->Hide();
  Memo_OrdemCompra->SetEnabled(false);
  gbOrdemCompraAnimais = Grupo(this, "gbOrdemCompraAnimais", cabecalho, "Ordem Compra Animais");
  gbContratoDespesas = Grupo(this, "gbContratoDespesas", cabecalho, "Contrato Despesas");
  Rotulo(this, "lblContrato", gbContratoDespesas, "Contrato");
  edtContrato = make<TEdit>(this, "edtContrato", gbContratoDespesas);
  txtContrato = Rotulo(this, "txtContrato", gbContratoDespesas, "");
  Rotulo(this, "lblParcela", gbContratoDespesas, "Parcela");
  edtParcela = make<TEdit>(this, "edtParcela", gbContratoDespesas);
  // The clerk cannot type the instalment in this field.
  edtParcela->SetEnabled(false);
  Rotulo(this, "lblValorContrato", gbContratoDespesas, "Valor");
  txtValor = Rotulo(this, "txtValor", gbContratoDespesas, "");
  Rotulo(this, "lblVencimento", gbContratoDespesas, "Vencimento");
  edtDataVencimento = make<TcxDateEdit>(this, "edtDataVencimento", gbContratoDespesas);
  // The groups start hidden, and TrocaAnexosCategoria shows the ones the category asks for.
  for (TGroupBox* g : {gbBoletimOcorrencia, GRB_RegraFinanceira, gbOrdemCompra,
                       gbOrdemCompraAnimais, gbContratoDespesas})
    g->Hide();

  // The common columns come first and the form's own after them. The editing loop that follows
  // uses each column without testing for null, so a field listed there must have one.
  Construcao::CriaGradeItens(*this);
  CriaColunasItens();
  // The clerk completes the Para side of a row; the De side is the document's.
  for (const char* campo : {"UnidadeMedida", "ProdutoPara", "UnidadeMaterial", "FatorConversao",
                            "CodigoAlmoxarifado", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara"})
    cxGrid1DBBandedTableView1->GetColumnByFieldName(campo)->Options.Editing = true;
  btnVisualizaRegrasImpostos->OnClick = [this](TObject* s) { btnVisualizaRegrasImpostosClick(s); };

  Construcao::CriaTitulos(*this, "btnIncluiTitulo", "btnExcluiTitulo");
  CriaEdicaoTitulos();
  Construcao::CriaDistribuicao(*this, false);
  CriaDistribuicaoFinanceira();

  // The documents a CT-e carries; one the plant has not closed is red.
  gbDocumentosReferenciados =
      Grupo(this, "gbDocumentosReferenciados", this, "Documentos Referenciados");
  gbDocumentosReferenciados->Hide();
  TcxGridDBTableView* documentos =
      Grade(this, "cxGridDocumentos", gbDocumentosReferenciados,
            FonteDe(this, "DS_RxMemoryDocRelacionados", RxMemoryDocRelacionados), nullptr,
            "cxGridDBTableView1");
  for (auto [campo, titulo] : {std::pair{"Mod", "Modelo"},
                               {"Nota", "Nota"},
                               {"DataEmissao", "Data Emissão"},
                               {"especie", "Espécie"},
                               {"serie", "Série"},
                               {"chaveacesso", "Chave Acesso"}})
    Coluna(documentos, campo, titulo);
  // Hidden but needed: cxGridDBTableView1CustomDrawCell reads the flag through this column, so
  // removing it would break the red rows.
  Coluna(documentos, "NotaEntradaNaoEncontrada", "NotaEntradaNaoEncontrada")->Visible = false;
  documentos->OnCustomDrawCell = [this](TcxGridDBTableView* v, int linha, TcxGridDBColumn*,
                                        TcxCellStyle& estilo, bool&) {
    cxGridDBTableView1CustomDrawCell(v, linha, estilo);
  };
  pnlDocRefNaoEncontrado = Painel(this, "pnlDocRefNaoEncontrado", this);
  pnlDocRefNaoEncontrado->Caption =
      "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada";
  pnlDocRefNaoEncontrado->Hide();
  // The panel is worked out again as the cursor moves over the documents.
  RxMemoryDocRelacionados->AfterScroll = [this](TDataSet&) { MostraDocumentoNaoEncontrado(); };
  Construcao::CriaAvisoGerandoNota(*this);
  CriaVinculos();
  CriaPesquisas();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaColunasItens() {
  // The cast is not checked, so it holds only while the shared template creates the item view as a
  // banded one.
  auto* v = static_cast<TcxGridDBBandedTableView*>(cxGrid1DBBandedTableView1);
  // The retained ICMS-ST has its band between ICMS and IPI.
  constexpr int kBandaST = 4;
  // Inserting at position 4 pushes the band that was there, and those after it, one place on.
  v->Bands.insert(v->Bands.begin() + kBandaST, TcxGridBand{"ICMS ST"});
  // Columns keep their band by number, so they must follow the shift: one in band 4 goes to 5 and
  // one in band 3 stays. It has to run before the ST columns are added, or they would be moved out
  // of their new band.
  for (int i = 0; i < v->ColumnCount(); ++i)
    if (v->Columns(i)->Position.BandIndex >= kBandaST) ++v->Columns(i)->Position.BandIndex;
  for (auto [campo, titulo, banda] : {std::tuple{"QuantidadeCompra", "Qtde Compra", 1},
                                      {"UnidadeEstoque", "Und Estoque", 1},
                                      {"AplicacaoDireta", "Ap.D", 1},
                                      {"QtdeCxPc", "Qtde Cx/Pç", 1},
                                      {"FORMATO_ICMS_ST_RETIDO", "Formato", kBandaST},
                                      {"ALIQUOTA_ICMS_ST_RETIDO", "Alíq.", kBandaST},
                                      {"BASE_CALCULO_ICMS_ST_RETIDO", "Base Cálculo", kBandaST},
                                      {"ALIQUOTA_RED_ICMS_ST_RETIDO", "Alíq Red.", kBandaST},
                                      {"VALOR_ICMS_ST_RETIDO", "Valor", kBandaST}})
    Coluna(v, campo, titulo, banda);
  // Taken by reference, so the settings reach the column itself. The cell stores CODIGO and shows
  // DESCRICAO.
  TcxColumnProperties& formato = v->GetColumnByFieldName("FORMATO_ICMS_ST_RETIDO")->Properties;
  formato.ListSource = DS_FormatoST;
  formato.KeyFieldNames = "CODIGO";
  formato.ListFieldNames = "DESCRICAO";
  // Boxes are counted only where the category asks for them.
  TcxGridDBColumn* caixas = v->GetColumnByFieldName("QtdeCxPc");
  // Hidden but already editable, so AjustaColunasCategoria has just to make it visible.
  caixas->Visible = false;
  caixas->Options.Editing = true;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  // Keeps the row checks off until CarregaDadosNotaFiscal has loaded the items.
  Confere = false;
  ImportacaoSilenciosa = false;
}

// The tax switch is settled before the load, because the load ends by locking or releasing the tax
// columns according to it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  HabilitaDesabilitaImpostoEntradaAutomatico();
  CarregaDadosNotaFiscal();
  MostraDocumentoNaoEncontrado();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnVisualizaRegrasImpostosClick(TObject*) {
  if (RxMemoryData->IsEmpty()) return;
  // The window is created at the first use, owned by the application and reused afterwards, so it
  // outlives this form.
  if (!F_Nota_Entrada_Detalhe_Item_RegrasImposto)
    F_Nota_Entrada_Detalhe_Item_RegrasImposto = make<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(
        &Application(), "F_Nota_Entrada_Detalhe_Item_RegrasImposto");
  // The rules shown are those recorded on the current item, one identifier for each of ICMS, IPI
  // and PIS/Cofins.
  F_Nota_Entrada_Detalhe_Item_RegrasImposto->ChamaTela(
      RxMemoryData->FieldByName("id_parametro_imp_ent_ICMS")->AsFloat(),
      RxMemoryData->FieldByName("id_parametro_imp_ent_IPI")->AsFloat(),
      RxMemoryData->FieldByName("id_parametro_imp_ent_PISCOFINS")->AsFloat());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnPreviewClick(TObject*) {
  VisualizaDanfeXML(CodigoEmpresa, nChaveAcesso);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbInserirTituloClick(TObject*) {
  // The grid's pop-up reaches here too: a carrier rule's titles are the rule's.
  if (TipoDocumentoXML != "CTe" || !btnIncluiTitulo->Enabled()) return;
  // The title starts at zero for the clerk to complete. A DataEmissao of "//" is a date without
  // digits and gives a null due date instead of a failed conversion.
  AdicionaTitulo(0, "0", DataEmissao == "//" ? Variant() : Variant(StrToDate(DataEmissao)), 0, 0);
  // AdicionaTitulo has already stored the row with the register's name, so it is opened again to
  // put the issuer's name as the form shows it.
  RxMTitulos->Edit();
  RxMTitulos->FieldByName("RazaoSocial")->SetAsString(L_Remetente->Caption);
  RxMTitulos->Post();
  // The clerk goes on with the title's supplier.
  if (cxGridTitulos->CanFocus()) cxGridTitulos->SetFocus();
  viewTitulos->SetFocusedColumn(viewTitulos->GetColumnByFieldName("Fornecedor"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbExcluirTituloClick(TObject*) {
  // Disabled by geraTitulosAutomaticos while a rule owns the titles. The test for an empty table
  // comes before Delete, which needs a current row.
  if (TipoDocumentoXML != "CTe" || !btnExcluiTitulo->Enabled() || RxMTitulos->IsEmpty()) return;
  // Removes the row under the cursor, be it an advance or an ordinary title.
  RxMTitulos->Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaKeyDown(TObject*, Word& Key,
                                                                           TShiftState) {
  // The key does what the button does, and is ignored while the button is disabled.
  if (Key == 114 && b_Pesquisa->Enabled()) b_Pesquisa->Click();
}

// A CT-e's document the plant has not closed is drawn red, and the panel
// says why.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGridDBTableView1CustomDrawCell(
    TcxGridDBTableView* Sender, int Linha, TcxCellStyle& Estilo) {
  if (TipoDocumentoXML != "CTe") return;
  // The value is read from the row being drawn, not from the table's current record, which may be
  // another one.
  if (Sender->CellValue(Linha, Sender->GetColumnByFieldName("NotaEntradaNaoEncontrada"))
          .AsString() != "1")
    return;
  Estilo.TextColor = clRed;
}

// Shows the warning panel when at least one referenced document of a CT-e is flagged as not found;
// for other documents, or with no rows, it is hidden.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MostraDocumentoNaoEncontrado() {
  // The rows are read where they stand: the cursor stays where the clerk,
  // or a walk over the documents, left it.
  TMemTable* d = RxMemoryDocRelacionados;
  bool falta = false;
  if (TipoDocumentoXML == "CTe") {
    // The field's position is looked up once, as RowValue takes an index.
    const int campo = d->FieldByName("NotaEntradaNaoEncontrada")->Index();
    // Rows count from 1 and the walk stops at the first one flagged. It does not move the cursor,
    // which matters because this method is itself called from AfterScroll.
    for (int linha = 1; d->HasRow(linha) && !falta; ++linha)
      falta = ValorOuZero(d->RowValue(linha, campo)) == 1;
  }
  // Set in both directions, so a panel left from a former document disappears.
  pnlDocRefNaoEncontrado->SetVisible(falta);
}

}  // namespace vorta
