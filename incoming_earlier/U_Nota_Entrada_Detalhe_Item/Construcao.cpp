// Construction of the earlier item form: the code and values panels, the
// stock and tax groups and the lower pages, bound to the detail screen's
// item row, and the small routines the concern files share.
#include <cmath>

#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "platform/db/Fields.h"

namespace vorta {

// Null until some caller assigns it, since the constructor does not register the new form here.
// Code that goes through this pointer has to allow for null both before the form exists and after
// it is destroyed.
TF_Nota_Entrada_Detalhe_Item* F_Nota_Entrada_Detalhe_Item = nullptr;

namespace {

// Only units with a conversion row for the material are offered, so a material without conversions
// gives an empty unit list. There is no DISTINCT: two conversion rows for the same unit would list
// it twice.
constexpr const char* kSqlUnidade = R"sql(
SELECT /*PRG #1757*/ Unidade_Medida.codigo_unidade_medida, Unidade_Medida.descricao
  FROM VORTA_MAT.Unidade_Medida, VORTA_MAT.Conversao_Unidade
 WHERE (Conversao_Unidade.Unidade_Medida_Conversao = Unidade_Medida.Codigo_Unidade_Medida)
   AND (Conversao_Unidade.Codigo_Material = :material)
 ORDER BY Unidade_Medida.codigo_unidade_medida
)sql";

// Reads the switches of one entry category. The comparison is a plain equality, so a null category
// number matches no row and the query comes back empty rather than failing.
constexpr const char* kSqlCategoria = R"sql(
SELECT /*PRG #1757*/ controle_patrimonial, operacao_controle_patrimonial,
       solicitar_boletim_ocorrencia, nota_complemento, importacao, nota_transferencia_icms,
       objeto_custo_item_nota_entrada, utiliza_quantidade_caixa
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE sequencial_categoria_entrada = :sequencial_categoria_entrada
)sql";

// A first empty row lets the clerk take the format back.
constexpr const char* kSqlFormatoICMSSTRetido = R"sql(
SELECT /*PRG #1757*/ NULL CODIGO, NULL DESCRICAO FROM DUAL
UNION ALL
SELECT F.CODIGO, F.DESCRICAO FROM VORTA_FIS.VW_FORMATO_ICMS_ST_RETIDO F
)sql";

// Turns the asset code a clerk knows into the ID_BEM key. The code is matched exactly, and a null
// code finds nothing.
constexpr const char* kSqlBem = R"sql(
SELECT /*PRG #1757*/ B.ID_BEM, B.CODIGO_BEM, B.DESCRICAO FROM VORTA_FIS.BEM B WHERE B.CODIGO_BEM = :CODIGO_BEM
)sql";

// Goes the other way from the query above: it starts at the entry item and lists the assets that
// carry its number. Ordering by ID_BEM keeps the rows in the same sequence each time it is opened.
constexpr const char* kSqlSeriePlaca = R"sql(
SELECT /*PRG #1757*/ B.ID_BEM, B.CODIGO_BEM, B.NUMERO_SERIE
  FROM VORTA_FIS.BEM B
 WHERE B.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY B.ID_BEM
)sql";

// The rows are found by note, material and warehouse, not by the item's own number. Two items of
// one note with the same material and the same warehouse therefore read the same cost object rows.
constexpr const char* kSqlObjetoCustoEmpenho = R"sql(
SELECT /*PRG #1757*/ O.*
  FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
 WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND O.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND O.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
 ORDER BY O.ID_OBJETO_CUSTO_ITEM_ENTRADA
)sql";

// Lets the database do the rounding. With two places 12.344 gives 12.34; a negative number of
// places rounds to the left of the decimal point, so 1234 with -2 gives 1200.
constexpr const char* kSqlRedonda = R"sql(
select /*PRG #1757*/ round(:valor,:casas_decimais) valor from dual
)sql";

// PR ranges over the material's products, while P must be a product of that material sold in the
// material's own unit with one per box. The count is of PR and P pairs: three products of which
// one qualifies as P give 3, and three products with none qualifying give 0.
constexpr const char* kSqlContaProdutos = R"sql(
SELECT /*PRG #1757*/ COUNT(PR.SEQUENCIAL_PRODUTO) "Produto"
  FROM VORTA_MAT.MATERIAL M, VORTA_VEN.PRODUTO PR, VORTA_VEN.PRODUTO P
 WHERE M.CODIGO_UNIDADE_MEDIDA = P.UNIDADE
   AND P.QUANTIDADE_CAIXA = 1
   AND M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
   AND PR.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND PR.CODIGO_MATERIAL = :p_codigo_material
)sql";

// An aggregate without GROUP BY returns one row even when nothing matches, so the caller can read
// it without testing for an empty result. NVL is needed because SUM over no rows is null, while
// COUNT is already 0.
constexpr const char* kSqlParcelasCiap = R"sql(
SELECT /*PRG #1757*/ COUNT(*) PARCELAS, NVL(SUM(C.VALOR), 0) VALOR
  FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP C
 WHERE C.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
)sql";

// Removes the item's installments as a set. An item that has none deletes zero rows, which is not
// an error in SQL.
constexpr const char* kSqlExcluiCiap = R"sql(
DELETE FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
)sql";

}  // namespace

// Builds the whole form in code, with this form as owner of the controls and queries. The detail
// screen is dereferenced at once, so it must be passed in non-null, and Nota() goes back to it
// later, so it must still exist whenever the form uses it.
TF_Nota_Entrada_Detalhe_Item::TF_Nota_Entrada_Detalhe_Item(TComponent* owner,
                                                           TF_Nota_Entrada_Detalhe* detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
  Caption = "Detalhes Item Entrada";
  // The item row belongs to the detail screen and this form only binds to it. An edit made in a
  // bound control is therefore an edit of the detail screen's current item, not of a private copy.
  TDataSource* ds = detalhe_->DS_Item_Entrada;
  Q_Unidade = QueryDaTela(this, "Q_Unidade", kSqlUnidade);
  DS_Unidade = make<TDataSource>(this, "DS_Unidade");
  // The lookup sources are connected here, ahead of the panels, because the unit and format combo
  // boxes created further down take DS_Unidade and DS_FormatoICMSSTRetido as their list sources.
  DS_Unidade->SetDataSet(Q_Unidade);
  Q_Categoria = QueryDaTela(this, "Q_Categoria", kSqlCategoria);
  Q_FormatoICMSSTRetido = QueryDaTela(this, "Q_FormatoICMSSTRetido", kSqlFormatoICMSSTRetido);
  DS_FormatoICMSSTRetido = make<TDataSource>(this, "DS_FormatoICMSSTRetido");
  DS_FormatoICMSSTRetido->SetDataSet(Q_FormatoICMSSTRetido);
  Q_Bem = QueryDaTela(this, "Q_Bem", kSqlBem);
  Q_SeriePlaca = QueryDaTela(this, "Q_SeriePlaca", kSqlSeriePlaca);
  Q_Objeto_Custo_Empenho = QueryDaTela(this, "Q_Objeto_Custo_Empenho", kSqlObjetoCustoEmpenho);

  Panel1 = Painel(this, "Panel1", this, alTop);
  pnlCodigo = Painel(this, "pnlCodigo", Panel1, alTop);
  pnlCodigoProduto = Painel(this, "pnlCodigoProduto", pnlCodigo);
  DBEdit1 = CampoDB(this, "DBEdit1", pnlCodigoProduto, ds, "CODIGO_MATERIAL");
  RotuloDe(this, "lblDBEdit1", DBEdit1, "Código Produto");
  b_fornecedor = Botao(this, "b_fornecedor", pnlCodigoProduto, "", "Pesquisa Material");
  DBText1 = TextoDB(this, "DBText1", pnlCodigoProduto, ds, "NOME_MATERIAL");
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", pnlCodigo);
  DBMemo1->bind(ds, "DETALHES");
  RotuloDe(this, "lblDBMemo1", DBMemo1, "Detalhes");
  pnlNotaSaida = Painel(this, "pnlNotaSaida", pnlCodigo);
  edtNotaRemessa = TextoDB(this, "edtNotaRemessa", pnlNotaSaida, ds, "NOTA_REMESSA");
  RotuloDe(this, "lbledtNotaRemessa", edtNotaRemessa, "Nota Remessa");
  pnlFabricante = Painel(this, "pnlFabricante", pnlCodigo);
  // This box is not bound to a column, so its text has to be set by code. ReadOnly keeps out
  // typing that would have nowhere to be stored.
  Edit1 = make<TEdit>(this, "Edit1", pnlFabricante);
  Edit1->ReadOnly = true;
  RotuloDe(this, "lblEdit1", Edit1, "Código Fabricante");
  pnlAplicacaoDireta = Painel(this, "pnlAplicacaoDireta", pnlCodigo);
  cbAplicacaoDireta = make<TDBCheckBox>(this, "cbAplicacaoDireta", pnlAplicacaoDireta);
  cbAplicacaoDireta->Caption = "Aplicação Direta";
  // The column holds 1 or 0, and these two strings are what the check box compares with and
  // writes. They have to agree with the values the rest of the program stores in APLICACAO_DIRETA.
  cbAplicacaoDireta->ValueChecked = "1";
  cbAplicacaoDireta->ValueUnchecked = "0";
  cbAplicacaoDireta->bind(ds, "APLICACAO_DIRETA");
  cbAplicacaoDireta->SetEnabled(false);

  // The order matters. CriaValores makes the credit check boxes and CriaTributacao makes the tax
  // group and its pages; ConstroiPaginasTributos then attaches handlers to the former and adds
  // fields to the latter. Moving it earlier would make it work on controls that do not exist yet.
  CriaValores(ds);
  CriaTributacao(ds);
  ConstroiPaginasTributos(ds);
  CriaPaginas(ds);
  CriaLotes();
  ConstroiMaterial();
  ConstroiImportacao();
  ConstroiPrevidencia();
}

// Builds the quantity and price fields. Most of them follow one pattern: entering the field stores
// its current value in an Old member, and leaving it calls a handler that can tell whether the
// clerk changed anything.
void TF_Nota_Entrada_Detalhe_Item::CriaValores(TDataSource* ds) {
  // The helper reads pnlValores when it is called, not when it is defined, which is why it can
  // stand above the line that creates the panel. It must not be called before that line.
  auto campo = [&](const char* nome, const char* coluna, const char* rotulo) {
    TDBEdit* e = CampoDB(this, nome, pnlValores, ds, coluna);
    RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    return e;
  };
  pnlValores = Painel(this, "pnlValores", Panel1, alTop);
  DBEdit11 = campo("DBEdit11", "CODIGO_ALMOXARIFADO", "Almoxarifado");
  b_almoxarifado = Botao(this, "b_almoxarifado", pnlValores, "", "Pesquisa Almoxarifado");
  TextoDB(this, "DBTextAlmoxarifado", pnlValores, ds, "NOME_ALMOXARIFADO");
  // Made without the helper because its label is kept in Label23, whereas the helper discards the
  // label it creates.
  DBEdit19 = CampoDB(this, "DBEdit19", pnlValores, ds, "QUANTIDADE_CAIXA");
  Label23 = RotuloDe(this, "Label23", DBEdit19, "Quantidade Caixas / Peças");
  // The event handlers capture only this, because they run long after this method has returned.
  // Capturing ds or the helper by reference would leave them pointing at dead locals.
  DBEdit19->OnEnter = [this](TObject*) {
    qtde_caixas_Old = NumeroCampo(MainTable, "QUANTIDADE_CAIXA");
  };
  // Unlike the other fields, leaving this one only records the value after editing. The pair of
  // members then holds both sides of the change for whoever compares them.
  DBEdit19->OnExit = [this](TObject*) {
    qtde_caixas_New = NumeroCampo(MainTable, "QUANTIDADE_CAIXA");
  };
  DBEdit13 = campo("DBEdit13", "QUANTIDADE_CONVERSAO", "Quantidade Compra");
  DBEdit13->OnEnter = [this](TObject*) {
    quantidade_Old = NumeroCampo(MainTable, "QUANTIDADE_CONVERSAO");
  };
  DBEdit13->OnExit = [this](TObject* s) { DBEdit13Exit(s); };
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", pnlValores);
  DBLookupComboBox1->bind(ds, "CODIGO_UNIDADE_MEDIDA");
  DBLookupComboBox1->ListSource = DS_Unidade;
  // KeyField is what gets written into the item's unit column, and ListField is what the clerk
  // sees. Both names must be columns returned by the unit query.
  DBLookupComboBox1->KeyField = "CODIGO_UNIDADE_MEDIDA";
  DBLookupComboBox1->ListField = "DESCRICAO";
  RotuloDe(this, "lblDBLookupComboBox1", DBLookupComboBox1, "Unidade");
  // A unit chosen alone goes through the same quantity step as the quantity.
  DBLookupComboBox1->OnCloseUp = [this](TObject*) { QuantidadeUnidade(); };
  // Closing the list covers a choice made with the list open; these two events cover a change made
  // by keyboard and the move to the next field. A single choice can therefore call
  // QuantidadeUnidade several times, so that routine has to give the same result when it runs
  // again on unchanged values.
  DBLookupComboBox1->OnExit = [this](TObject*) { QuantidadeUnidade(); };
  DBLookupComboBox1->OnKeyUp = [this](TObject*, Word&, TShiftState) { QuantidadeUnidade(); };
  DBTxtQdtEstoque = campo("DBTxtQdtEstoque", "QUANTIDADE_UND", "Quantidade Estoque");
  DBTxtDescUnidadeEntrada =
      TextoDB(this, "DBTxtDescUnidadeEntrada", pnlValores, ds, "DESC_UNIDADE_ENTRADA");
  DBEdit3 = campo("DBEdit3", "VALOR_UNITARIO_ITEM", "Valor Unitário");
  DBEdit3->OnEnter = [this](TObject*) {
    valor_unitario_Old = NumeroCampo(MainTable, "VALOR_UNITARIO_ITEM");
  };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  // The discount can be entered as a percentage here or as an amount in DBEdit17. Each has its own
  // snapshot and its own exit handler, so it is possible to know which of the two the clerk
  // actually touched.
  DBEdit12 = campo("DBEdit12", "PERCENTUAL_DESCONTO_ITEM", "% Desconto");
  DBEdit12->OnEnter = [this](TObject*) {
    desconto_Old = NumeroCampo(MainTable, "PERCENTUAL_DESCONTO_ITEM");
  };
  DBEdit12->OnExit = [this](TObject* s) { DBEdit12Exit(s); };
  DBEdit17 = campo("DBEdit17", "VALOR_DESCONTO_ITEM", "Desconto");
  DBEdit17->OnEnter = [this](TObject*) {
    valorDescontoOld = NumeroCampo(MainTable, "VALOR_DESCONTO_ITEM");
  };
  DBEdit17->OnExit = [this](TObject* s) { DBEdit17Exit(s); };
  DBEdit14 = campo("DBEdit14", "VALOR_MERCADORIA", "Valor Total");
  DBEdit14->OnEnter = [this](TObject*) {
    valor_total_Old = NumeroCampo(MainTable, "VALOR_MERCADORIA");
  };
  DBEdit14->OnExit = [this](TObject* s) { DBEdit14Exit(s); };
  DBEdit15 = campo("DBEdit15", "VALOR_IPI", "Valor IPI");
  DBEdit15->OnEnter = [this](TObject*) { valor_ipi_Old = NumeroCampo(MainTable, "VALOR_IPI"); };
  DBEdit15->OnExit = [this](TObject* s) { DBEdit15Exit(s); };
  DBEdit46 = campo("DBEdit46", "VALOR_FRETE", "Frete");
  DBEdit46->OnEnter = [this](TObject*) { valor_frete_Old = NumeroCampo(MainTable, "VALOR_FRETE"); };
  DBEdit46->OnExit = [this](TObject* s) { DBEdit46Exit(s); };

  GroupBox2 = Grupo(this, "GroupBox2", Panel1, "Estoque");
  auto credito = [&](const char* nome, const char* titulo, const char* coluna) {
    auto* c = make<TDBCheckBox>(this, nome, GroupBox2);
    c->Caption = titulo;
    c->ValueChecked = "1";
    c->ValueUnchecked = "0";
    c->bind(ds, coluna);
    // The boxes start locked, but this does not last through construction: ConstroiPaginasTributos
    // enables the same six and gives them a click handler.
    c->SetEnabled(false);
    return c;
  };
  cbIcms = credito("cbIcms", "ICMS (-)", "CREDITA_ICMS");
  cbIpi = credito("cbIpi", "IPI (-)", "CREDITA_IPI");
  cbPis = credito("cbPis", "PIS (-)", "CREDITA_PIS");
  cbCofins = credito("cbCofins", "COFINS (-)", "CREDITA_COFINS");
  CBICMSST = credito("CBICMSST", "ICMS ST (+)", "CREDITA_ICMS_ST");
  cbxDifAliquota = credito("cbxDifAliquota", "DIF (+)", "CREDITA_DIFERENCIAL_ALIQUOTA");
  DBEdit9 = CampoDB(this, "DBEdit9", GroupBox2, ds, "VALOR_ACRESCIMO");
  lblOutrasDespesas = RotuloDe(this, "lblOutrasDespesas", DBEdit9, "Outras Despesas");
  // Only the exit is handled here, with no snapshot on entry, so the handler cannot rely on an Old
  // member filled by this method.
  DBEdit9->OnExit = [this](TObject* s) { DBEdit9Exit(s); };
  // A display text in spite of its name: it is made with TextoDB, like the descriptions, so the
  // average unit cost is shown and not typed.
  DBEdit10 = TextoDB(this, "DBEdit10", GroupBox2, ds, "VALOR_UNITARIO");
  DBEdit10->SetEnabled(false);
  lblCustoMedio = RotuloDe(this, "lblCustoMedio", DBEdit10, "Custo Médio Unitário");
  lblUsoCustos =
      Rotulo(this, "lblUsoCustos", GroupBox2, "(Para uso exclusivo do módulo de custos)");
}

// Creates the tax group with its pages and first fields, and connects no events.
// ConstroiPaginasTributos adds the rest to these same pages, so a page removed or renamed here has
// to be followed there.
void TF_Nota_Entrada_Detalhe_Item::CriaTributacao(TDataSource* ds) {
  GroupBox1 = Grupo(this, "GroupBox1", Panel1, "Tributação");
  DBEdit18 = CampoDB(this, "DBEdit18", GroupBox1, ds, "CODIGO_NATUREZA_OPERACAO");
  RotuloDe(this, "lblDBEdit18", DBEdit18, "CFOP");
  DBTextNCM = TextoDB(this, "DBTextNCM", GroupBox1, ds, "CODIGO_NCM");
  PageControl4 = make<TPageControl>(this, "PageControl4", GroupBox1);
  auto campo = [&](const char* nome, TWinControl* pai, const char* coluna, const char* rotulo) {
    TDBEdit* e = CampoDB(this, nome, pai, ds, coluna);
    RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    return e;
  };
  tsICMS = Pagina(this, "tsICMS", PageControl4, "ICMS");
  DBEdit20 = campo("DBEdit20", tsICMS, "CODIGO_SITUACAO_TRIBUTARIA", "CST ICMS");
  DBEdit4 = campo("DBEdit4", tsICMS, "ICMS", "Alíquota ICMS");
  DBEdit16 = campo("DBEdit16", tsICMS, "REDUCAO_ICMS", "Redução ICMS");
  DBEdit44 = campo("DBEdit44", tsICMS, "VALOR_ICMS_NFE", "Valor ICMS");
  DBEdit37 = campo("DBEdit37", tsICMS, "ALIQUOTA_ICMS_INTERNO", "Alíquota Interna");
  TSICMSST = Pagina(this, "TSICMSST", PageControl4, "ICMS ST");
  // The page is only the first parent of these three fields and of the format lookup below.
  // ConstroiPaginasTributos later moves them into the groups with and without credit.
  DbEdtBaseCalculoAproveitamentoICMSST = campo("DbEdtBaseCalculoAproveitamentoICMSST", TSICMSST,
                                               "BASE_CALCULO_ICMS_ST", "Base Cálculo ICMS ST");
  DbEdtAliquotaAproveitamentoICMSST =
      campo("DbEdtAliquotaAproveitamentoICMSST", TSICMSST, "ALIQUOTA_ICMS_ST", "Alíquota ICMS ST");
  DbEdtValorAproveitamentoICMSST =
      campo("DbEdtValorAproveitamentoICMSST", TSICMSST, "VALOR_ICMS_ST", "Valor ICMS ST");
  DBLCBFormatoICMSST = make<TDBLookupComboBox>(this, "DBLCBFormatoICMSST", TSICMSST);
  DBLCBFormatoICMSST->bind(ds, "FORMATO_ICMS_ST_RETIDO");
  DBLCBFormatoICMSST->ListSource = DS_FormatoICMSSTRetido;
  DBLCBFormatoICMSST->KeyField = "CODIGO";
  DBLCBFormatoICMSST->ListField = "DESCRICAO";
  RotuloDe(this, "lblDBLCBFormatoICMSST", DBLCBFormatoICMSST, "Formato");
  tsIPI = Pagina(this, "tsIPI", PageControl4, "IPI");
  DBEdit38 = campo("DBEdit38", tsIPI, "SITUACAO_TRIBUTARIA_IPI", "CST IPI");
  DBEdit5 = campo("DBEdit5", tsIPI, "IPI", "Alíquota IPI");
  DBEdit48 = campo("DBEdit48", tsIPI, "VALOR_IPI_NFE", "Valor IPI NF-e");
  tsPISCOFINS = Pagina(this, "tsPISCOFINS", PageControl4, "PIS/COFINS");
  // One situation field stands for both taxes on this page, and it is bound to the PIS column. The
  // rates and values that follow are separate for each tax.
  DBEdit51 = campo("DBEdit51", tsPISCOFINS, "SITUACAO_TRIBUTARIA_PIS", "CST PIS/COFINS");
  DBEdit53 = campo("DBEdit53", tsPISCOFINS, "ALIQUOTA_PERCENTUAL_PIS", "Alíquota PIS");
  DBEdit56 = campo("DBEdit56", tsPISCOFINS, "VALOR_PIS_NFE", "Valor PIS");
  DBEdit54 = campo("DBEdit54", tsPISCOFINS, "ALIQUOTA_PERCENTUAL_COFINS", "Alíquota COFINS");
  DBEdit57 = campo("DBEdit57", tsPISCOFINS, "VALOR_COFINS_NFE", "Valor COFINS");
  DBEdit49 = campo("DBEdit49", tsPISCOFINS, "CODIGO_BASE_CREDITO", "Base Crédito");
  DBEdit50 = campo("DBEdit50", tsPISCOFINS, "CODIGO_TIPO_CREDITO", "Tipo Crédito");
  DBText14 = TextoDB(this, "DBText14", tsPISCOFINS, ds, "DESCRICAO_BASE_CREDITO");
  DBText15 = TextoDB(this, "DBText15", tsPISCOFINS, ds, "DESCRICAO_TIPO_CREDITO");
  // Created empty here; its base, rate, value and switch are added by ConstroiPaginasTributos.
  tsISS = Pagina(this, "tsISS", PageControl4, "ISS");
  tsIVA = Pagina(this, "tsIVA", PageControl4, "IVA");
}

void TF_Nota_Entrada_Detalhe_Item::CriaPaginas(TDataSource* ds) {
  // Panel1 is docked at the top, so this control takes the space left below it. That is why
  // AjustaForm can shorten the window when none of its pages is showing.
  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  PageControl1->Align = alClient;
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  TabSheet2 = Pagina(this, "TabSheet2", PageControl1, "Distribuição Financeira");
  // Not part of the loop below that hides pages, so this method leaves its visibility as created.
  TabLoteValidade = Pagina(this, "TabLoteValidade", PageControl1, "Lote Validade");
  TabSheet1 = Pagina(this, "TabSheet1", PageControl1, "Patrimônio");
  DBEdit29 = CampoDB(this, "DBEdit29", TabSheet1, ds, "CODIGO_BEM");
  RotuloDe(this, "lblDBEdit29", DBEdit29, "Código Bem");
  SpeedButton8 = Botao(this, "SpeedButton8", TabSheet1, "", "Pesquisa Bem");
  TS_Importacao = Pagina(this, "TS_Importacao", PageControl1, "Importação");
  DBEdit66 = CampoDB(this, "DBEdit66", TS_Importacao, ds, "UF_DESEMBARACO");
  RotuloDe(this, "lblDBEdit66", DBEdit66, "UF Desembaraço");
  cxDBRadioGroup2 = make<TcxDBRadioGroup>(this, "cxDBRadioGroup2", TS_Importacao);
  cxDBRadioGroup2->Caption = "Tipo DI";
  cxDBRadioGroup2->bind(ds, "TIPO_DI");
  rgTipoIntermediador = make<TDBRadioGroup>(this, "rgTipoIntermediador", TS_Importacao);
  rgTipoIntermediador->Caption = "Tipo Intermediador";
  rgTipoIntermediador->bind(ds, "IMPORT_TIPO_INTERMEDIADOR");
  DBIntermediador = CampoDB(this, "DBIntermediador", TS_Importacao, ds, "IMPORT_ID_ENTIDADE_INTER");
  lbIntermediador = RotuloDe(this, "lbIntermediador", DBIntermediador, "Intermediador");
  b_Intermediador = Botao(this, "b_Intermediador", TS_Importacao, "", "Pesquisa Intermediador");
  DBTxtIntermediador = TextoDB(this, "DBTxtIntermediador", TS_Importacao, ds, "NOME_INTERMEDIADOR");
  // The distribution and asset pages carry rules not on this form yet:
  // they are never shown, and their lookups stay locked; the import page
  // shows for import categories.
  for (TTabSheet* p : {TabSheet2, TabSheet1, TS_Importacao}) p->TabVisible = false;
  for (TSpeedButton* b : {SpeedButton8, b_Intermediador}) b->SetEnabled(false);
}

// The test protects a second instance: destroying a form that the global pointer does not refer to
// must not clear the pointer to the one still in use.
TF_Nota_Entrada_Detalhe_Item::~TF_Nota_Entrada_Detalhe_Item() {
  if (F_Nota_Entrada_Detalhe_Item == this) F_Nota_Entrada_Detalhe_Item = nullptr;
}

// Hands out the detail screen's main table, the note, as opposed to this form's MainTable, which
// holds the item. The caller gets a borrowed pointer and must not free it.
TQuery* TF_Nota_Entrada_Detalhe_Item::Nota() const { return detalhe_->MainTable; }

// Sizes the window by whether any lower page can be seen: 742 high with at least one, 510 with
// none. It reads the pages' current state, so it has to be called again after a change to
// TabVisible.
void TF_Nota_Entrada_Detalhe_Item::AjustaForm() {
  bool algumaPagina = false;
  for (TTabSheet* p : {TabSheet2, TabLoteValidade, TabSheet1, TS_Importacao})
    algumaPagina = algumaPagina || p->TabVisible;
  Height = algumaPagina ? 742 : 510;
  // A window placed partly off the left or top edge is pulled back so its title bar can be
  // reached. The right and bottom edges are not checked.
  if (Left < 0) Left = 0;
  if (Top < 0) Top = 0;
}

// Each call opens a query, so it costs a trip to the database; RedondaValores does its rounding in
// the program. Note the argument order, places first and value second, which is the reverse of
// SQL's ROUND.
double TF_Nota_Entrada_Detalhe_Item::Redonda(int casas_decimais, double valor) {
  auto q = AbreQuery(kSqlRedonda,
                     {{"valor", Variant(valor)}, {"casas_decimais", Variant(casas_decimais)}});
  // The select from DUAL gives exactly one row, so there is no empty case to handle. The query
  // object is released when the method returns, after the number has been read.
  return NumeroCampo(q.get(), "VALOR");
}

double TF_Nota_Entrada_Detalhe_Item::RedondaValores(int casas, double valor) {
  return Arredonda(casas, valor);
}

// Cuts to cents instead of rounding: 12.349 gives 12.34. The whole part is set aside first so that
// only the fraction is scaled.
double TF_Nota_Entrada_Detalhe_Item::TruncaDuasCasas(double valor) {
  const double inteiro = std::trunc(valor);
  // The small allowance makes up for binary fractions. 0.29 * 100 comes out as 28.999999999999996,
  // which would be cut to 28; with 1E-4 added it is cut to 29 and the result stays 0.29. Dropping
  // it would lose a cent on such values.
  return inteiro + std::trunc((valor - inteiro) * 100 + 1E-4) / 100;
}

// Takes the material from the item row, so MainTable must be open on the item in question. The
// field name must match the quoted alias in the count query.
double TF_Nota_Entrada_Detalhe_Item::ContaProdutosCaixaUnitaria() {
  auto q = AbreQuery(kSqlContaProdutos,
                     {{"p_codigo_material", MainTable->FieldByName("CODIGO_MATERIAL")->Value()}});
  return NumeroCampo(q.get(), "Produto");
}

// Passing false changes nothing; it does not unlock columns that an earlier call locked.
void TF_Nota_Entrada_Detalhe_Item::ProtegeColunasLote(bool protege) {
  if (!protege) return;
  // Only the sixth column, index 5, stays editable. The choice is by position, so inserting or
  // reordering grid columns changes which one the clerk can type in.
  for (int i = 0; i < DBGrid2->ColumnCount(); ++i) DBGrid2->Columns(i)->ReadOnly = i != 5;
}

// Returns true when there is nothing to object to, which includes an item that does not generate
// CIAP. A false result comes after a warning has already been shown, so the caller need not show
// another.
bool TF_Nota_Entrada_Detalhe_Item::validaSomaParcelaCIAPBem() {
  TQuery* item = MainTable;
  // The tests run left to right and stop at the first that holds, so the pointer is checked before
  // it is used and the field is read only from an open table.
  if (!item || !item->Active() || NumeroCampo(item, "GERAR_CIAP_BEM") != 1) return true;
  auto q = AbreQuery(kSqlParcelasCiap, {{"SEQUENCIAL_ITEM_ENTRADA",
                                         item->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()}});
  const double parcelas = NumeroCampo(q.get(), "PARCELAS");
  // Tested ahead of the comparison so that an item with no installments gets the message about
  // generating them, not the one about a mismatch.
  if (parcelas == 0) {
    MessageDlg(
        "As parcelas do CIAP não foram geradas. \rPor favor, verifique na aba CIAP dentro da aba Patrimônio!",
        mtWarning, {mbOK});
    return false;
  }
  // Both the number and the sum must agree. A base of 1000.00 in 48 installments of 20.83 adds up
  // to 999.84 and is refused until the missing 0.16 is placed in some installment. Rounding both
  // sides to cents keeps binary residue from making equal amounts look different.
  if (parcelas != NumeroCampo(item, "NUMERO_PARCELA_CIAP_BEM") ||
      Arredonda(2, NumeroCampo(q.get(), "VALOR")) !=
          Arredonda(2, NumeroCampo(item, "VALOR_BASE_CIAP_BEM"))) {
    MessageDlg(
        "A quantidade ou a soma das parcelas do CIAP não confere com o item. Por favor, verifique na aba CIAP dentro da aba Patrimônio!",
        mtWarning, {mbOK});
    return false;
  }
  return true;
}

// Only the installment rows go; the item row is not touched. If the item still has GERAR_CIAP_BEM
// at 1, validaSomaParcelaCIAPBem will refuse it until the installments are generated again.
void TF_Nota_Entrada_Detalhe_Item::excluirCiapItem(double SequencialItem) {
  ExecutaSQL(kSqlExcluiCiap, {{"SEQUENCIAL_ITEM_ENTRADA", Variant(SequencialItem)}});
}

}  // namespace vorta
