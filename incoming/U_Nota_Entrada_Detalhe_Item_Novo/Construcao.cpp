// Construction of the item form: the code row, the values panel, the stock
// and tax groups, the lower pages and the form's own datasets, bound to the
// detail screen's item row. Also the small helpers the concern files share.
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Keys.h"

namespace vorta {

// Null while no form is registered, so whoever uses it must test it first. The destructor clears
// it.
TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo = nullptr;

namespace item_entrada {

// Accepts a null dataset, which lets callers read before the form has its MainTable.
std::string Texto(TDataSet* ds, const char* campo) {
  TField* f = ds ? ds->FindField(campo) : nullptr;
  return f ? Trim(f->AsString()) : std::string();
}

// Null, missing and zero all give 0, so a caller that must tell them apart has to look at the
// field itself.
double Numero(TDataSet* ds, const char* campo) {
  TField* f = ds ? ds->FindField(campo) : nullptr;
  if (!f || f->IsNull()) return 0;
  return ValorOuZero(f->Value());
}

double Data(TDataSet* ds, const char* campo) {
  TField* f = ds ? ds->FindField(campo) : nullptr;
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

// The dataset must not be null here, unlike in the readers above. The row is not put in edit
// either: that is up to the caller, as EscolheCodigo does.
void Define(TDataSet* ds, const char* campo, const Variant& valor) {
  if (TField* f = ds->FindField(campo)) f->SetValue(valor);
}

void Reabre(TQuery* q, const std::vector<std::pair<std::string, Variant>>& parametros) {
  q->Close();
  // A name the query does not have is skipped, so one list can serve several queries. A parameter
  // of the query missing from the list keeps the value of the previous opening.
  for (const auto& [nome, valor] : parametros)
    if (TParam* p = q->Params.FindParam(nome)) p->SetValue(valor);
  q->Open();
}

void Habilita(TWinControl* controle, bool habilita) {
  controle->SetEnabled(habilita);
  controle->Color = habilita ? clWindow : clMenu;
}

// The test is made at each click, so a button disabled after the menu was built is respected. The
// handler keeps the bare pointer, so the button must outlive it.
TNotifyEvent ComoBotao(TSpeedButton* botao) {
  return [botao](TObject*) {
    if (botao->EnabledChain()) botao->Click();
  };
}

}  // namespace item_entrada

using namespace item_entrada;

namespace {

// The purchase units the material converts to.
constexpr const char* kSqlUnidade = R"sql(
SELECT C.UNIDADE_MEDIDA_CONVERSAO CODIGO_UNIDADE_MEDIDA, U.DESCRICAO
  FROM VORTA_MAT.CONVERSAO_UNIDADE C, VORTA_MAT.UNIDADE_MEDIDA U
 WHERE U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO
   AND C.CODIGO_MATERIAL = :CODIGO_MATERIAL
 ORDER BY C.UNIDADE_MEDIDA_CONVERSAO
)sql";

// The flags come through NVL, so a category that never set one reads 0.
// OPERACAO_CONTROLE_PATRIMONIAL and TIPO_OS_APLICACAO_DIRETA have no such default and can arrive
// null.
constexpr const char* kSqlCategoria = R"sql(
SELECT NVL(C.CONTROLE_PATRIMONIAL, 0) CONTROLE_PATRIMONIAL, C.OPERACAO_CONTROLE_PATRIMONIAL,
       NVL(C.SOLICITAR_BOLETIM_OCORRENCIA, 0) SOLICITAR_BOLETIM_OCORRENCIA,
       NVL(C.NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO, NVL(C.IMPORTACAO, 0) IMPORTACAO,
       NVL(C.NOTA_TRANSFERENCIA_ICMS, 0) NOTA_TRANSFERENCIA_ICMS,
       NVL(C.OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) OBJETO_CUSTO_ITEM_NOTA_ENTRADA,
       NVL(C.UTILIZA_QUANTIDADE_CAIXA, 0) UTILIZA_QUANTIDADE_CAIXA,
       NVL(C.POSSUI_REGIME_ESPECIAL, 0) POSSUI_REGIME_ESPECIAL,
       NVL(C.INFORMAR_EQUIPAMENTO_ITEM, 0) INFORMAR_EQUIPAMENTO_ITEM,
       NVL(C.EXIGE_OS_MNT_APLICACAO_DIRETA, 0) EXIGE_OS_MNT_APLICACAO_DIRETA,
       C.TIPO_OS_APLICACAO_DIRETA
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

}  // namespace

// The detail screen must exist, with its DS_Item_Entrada, before this form is built: nearly every
// control is bound to that source. The pages come first, then the Cria and Liga steps that fill
// them, and last the value exits.
TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo(
    TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
  using Tela = TF_Nota_Entrada_Detalhe_Item_Novo;
  Caption = "Detalhes Item Entrada";
  TDataSource* ds = detalhe_->DS_Item_Entrada;
  auto botao = [this](const char* nome, TWinControl* pai, const char* dica,
                      void (Tela::*acao)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, pai, "", dica);
    b->OnClick = [this, acao](TObject* s) { (this->*acao)(s); };
    return b;
  };
  // Builds a check box bound to a field that stores "1" for ticked and "0" for unticked.
  auto marca = [this](const char* nome, TWinControl* pai, const char* titulo, TDataSource* fonte,
                      const char* campo) {
    auto* c = make<TDBCheckBox>(this, nome, pai);
    c->Caption = titulo;
    c->ValueChecked = "1";
    c->ValueUnchecked = "0";
    c->bind(fonte, campo);
    return c;
  };

  Panel1 = Painel(this, "Panel1", this, alTop);
  pnlCodigo = Painel(this, "pnlCodigo", Panel1, alTop);
  pnlCodigoProduto = Painel(this, "pnlCodigoProduto", pnlCodigo);
  pnlCodigoProduto->Width = 433;
  Rotulo(this, "lbCodigoProduto", pnlCodigoProduto, "Código Produto");
  DBEdit1 = CampoDB(this, "DBEdit1", pnlCodigoProduto, ds, "CODIGO_MATERIAL");
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  b_fornecedor =
      botao("b_fornecedor", pnlCodigoProduto, "Pesquisar Material", &Tela::b_fornecedorClick);
  LigaF3(DBEdit1, b_fornecedor);
  DBText1 = TextoDB(this, "DBText1", pnlCodigoProduto, ds, "NOME_MATERIAL");
  pnlNotaSaida = Painel(this, "pnlNotaSaida", pnlCodigo);
  Rotulo(this, "lbNotaRemessa", pnlNotaSaida, "Nota Remessa");
  edtNotaRemessa = CampoDB(this, "edtNotaRemessa", pnlNotaSaida, ds, "NOTA_REMESSA");
  btnNotaRemessa = Botao(this, "btnNotaRemessa", pnlNotaSaida, "", "Pesquisar Nota Remessa");
  btnNotaRemessa->OnClick = [this](TObject* s) { btnNotaRemessaClick(s); };
  // Starts hidden; the return-note panel takes up room in the code row only once something shows
  // it.
  pnlNotaSaida->Hide();
  pnlNotaSaida->Width = 153;
  pnlFabricante = Painel(this, "pnlFabricante", pnlCodigo);
  pnlFabricante->Width = 129;
  Rotulo(this, "lbFabricante", pnlFabricante, "Código Fabricante");
  // A plain edit with no bound field: what is typed here does not reach the row by itself, and
  // Edit1Exit has to act on it.
  Edit1 = make<TEdit>(this, "Edit1", pnlFabricante);
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  pnlAplicacaoDireta = Painel(this, "pnlAplicacaoDireta", pnlCodigo);
  pnlAplicacaoDireta->Width = 105;
  cbTipoAplicacao =
      marca("cbTipoAplicacao", pnlAplicacaoDireta, "Aplicação Direta", ds, "APLICACAO_DIRETA");
  cbTipoAplicacao->OnClick = [this](TObject* s) { cbTipoAplicacaoClick(s); };
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", Panel1);
  DBMemo1->Caption = "Detalhes";
  DBMemo1->MaxLength = 255;
  DBMemo1->bind(ds, "DETALHES");

  pnlValores = Painel(this, "pnlValores", Panel1, alTop);
  Rotulo(this, "lbAlmoxarifado", pnlValores, "Almoxarifado");
  DBEdit11 = CampoDB(this, "DBEdit11", pnlValores, ds, "CODIGO_ALMOXARIFADO");
  DBEdit11->OnExit = [this](TObject* s) { DBEdit11Exit(s); };
  b_almoxarifado =
      botao("b_almoxarifado", pnlValores, "Pesquisar Almoxarifado", &Tela::b_almoxarifadoClick);
  LigaF3(DBEdit11, b_almoxarifado);
  DBText3 = TextoDB(this, "DBText3", pnlValores, ds, "NOME_ALMOXARIFADO");
  Label23 = Rotulo(this, "Label23", pnlValores, "Quantidade Caixas / Peças");
  DBEdit19 = CampoDB(this, "DBEdit19", pnlValores, ds, "QUANTIDADE_CAIXA");
  Rotulo(this, "lbQuantidadeCompra", pnlValores, "Quantidade Compra");
  DBEdit13 = CampoDB(this, "DBEdit13", pnlValores, ds, "QUANTIDADE_CONVERSAO");
  // The query and its source are created before the combo that lists them. KeyField and ListField
  // below must match the column names of kSqlUnidade, which is why that query renames the
  // conversion unit to CODIGO_UNIDADE_MEDIDA.
  Q_Unidade = QueryDaTela(this, "Q_Unidade", kSqlUnidade);
  DS_Unidade = FonteDe(this, "DS_Unidade", Q_Unidade);
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", pnlValores);
  DBLookupComboBox1->ListSource = DS_Unidade;
  DBLookupComboBox1->KeyField = "CODIGO_UNIDADE_MEDIDA";
  DBLookupComboBox1->ListField = "DESCRICAO";
  DBLookupComboBox1->bind(ds, "CODIGO_UNIDADE_MEDIDA");
  Rotulo(this, "lbQuantidadeEstoque", pnlValores, "Quantidade Estoque");
  DBTxtQdtEstoque = CampoDB(this, "DBTxtQdtEstoque", pnlValores, ds, "QUANTIDADE_UND");
  DBTxtDescUnidadeEntrada =
      TextoDB(this, "DBTxtDescUnidadeEntrada", pnlValores, ds, "DESC_UNIDADE_ENTRADA");
  Rotulo(this, "lbValorUnitario", pnlValores, "Valor Unitário");
  DBEdit3 = CampoDB(this, "DBEdit3", pnlValores, ds, "VALOR_UNITARIO_ITEM");
  Rotulo(this, "lbValorMercadoria", pnlValores, "Valor Mercadoria");
  DBEdit14 = CampoDB(this, "DBEdit14", pnlValores, ds, "VALOR_MERCADORIA");
  Rotulo(this, "lbValorIPI", pnlValores, "Valor IPI");
  DBEdit15 = CampoDB(this, "DBEdit15", pnlValores, ds, "VALOR_IPI");
  Rotulo(this, "lbDesconto", pnlValores, "% Desconto");
  DBEdit12 = CampoDB(this, "DBEdit12", pnlValores, ds, "PERCENTUAL_DESCONTO_ITEM");
  Rotulo(this, "lbValorDesconto", pnlValores, "Valor Desconto");
  DBEdit17 = CampoDB(this, "DBEdit17", pnlValores, ds, "VALOR_DESCONTO_ITEM");
  Rotulo(this, "lbFrete", pnlValores, "Frete");
  DBEdit46 = CampoDB(this, "DBEdit46", pnlValores, ds, "VALOR_FRETE");

  GroupBox2 = Grupo(this, "GroupBox2", Panel1, "Estoque");
  Rotulo(this, "lbCustoMedio", GroupBox2, "Custo Médio Unitário");
  // Built by TextoDB in spite of its name, so the average cost is shown and not typed.
  DBEdit10 = TextoDB(this, "DBEdit10", GroupBox2, ds, "VALOR_UNITARIO");
  cbIcms = marca("cbIcms", GroupBox2, "ICMS (-)", ds, "CREDITA_ICMS");
  cbIpi = marca("cbIpi", GroupBox2, "IPI (-)", ds, "CREDITA_IPI");
  cbPis = marca("cbPis", GroupBox2, "PIS (-)", ds, "CREDITA_PIS");
  cbCofins = marca("cbCofins", GroupBox2, "COFINS (-)", ds, "CREDITA_COFINS");
  CBICMSST = marca("CBICMSST", GroupBox2, "ICMS ST (+)", ds, "CREDITA_ICMS_ST");
  cbxDifAliquota =
      marca("cbxDifAliquota", GroupBox2, "DIF (+)", ds, "CREDITA_DIFERENCIAL_ALIQUOTA");

  GroupBox1 = Grupo(this, "GroupBox1", Panel1, "Tributação");
  btnVisualizaRegrasImpostos =
      Botao(this, "btnVisualizaRegrasImpostos", GroupBox1, "", "Visualizar Regras de Impostos");
  btnVisualizaRegrasImpostos->Hide();
  btnVisualizaRegrasImpostos->OnClick = [this](TObject* s) { btnVisualizaRegrasImpostosClick(s); };
  PageControl4 = make<TPageControl>(this, "PageControl4", GroupBox1);
  tsICMS = Pagina(this, "tsICMS", PageControl4, "ICMS");
  tsICMSST = Pagina(this, "tsICMSST", PageControl4, "ICMS ST");
  tsIPI = Pagina(this, "tsIPI", PageControl4, "IPI");
  tsPISCOFINS = Pagina(this, "tsPISCOFINS", PageControl4, "PIS/COFINS");
  tsISS = Pagina(this, "tsISS", PageControl4, "ISS");
  tsIVA = Pagina(this, "tsIVA", PageControl4, "IVA");
  tbDifal = Pagina(this, "tbDifal", PageControl4, "DIFAL");
  tbPrevidencia = Pagina(this, "tbPrevidencia", PageControl4, "Previdência");
  chkPossuiContribuicao =
      marca("chkPossuiContribuicao", tbPrevidencia,
            "Possui Retenção da Contribuição Previdenciária", ds, "PREV_POSSUI_CONTRIBUICAO");

  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  PageControl1->Align = alClient;
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  TabSheet2 = Pagina(this, "TabSheet2", PageControl1, "Distribuição Financeira");
  TabLoteValidade = Pagina(this, "TabLoteValidade", PageControl1, "Lote Validade");
  TabSheet1 = Pagina(this, "TabSheet1", PageControl1, "Patrimônio");
  TS_Importacao = Pagina(this, "TS_Importacao", PageControl1, "Importação");
  // These two pages start hidden, and AjustaForm leaves hidden pages out when it picks the form's
  // height.
  TabSheet1->TabVisible = false;
  TS_Importacao->TabVisible = false;
  CriaLotes();
  Q_Objeto_Custo_Empenho = QueryDaTela(this, "Q_Objeto_Custo_Empenho");
  CriaDistribuicao();
  CriaPatrimonio();
  CriaLocalizacao();
  CriaCiap();
  CriaDadosPatrimonio();
  CriaSeriePlaca();
  CriaImpostos();
  CriaIcmsSt();
  CriaDifal();
  CriaIva();
  // These steps use controls made earlier, so they follow the Cria calls. LigaPesquisasCodigos
  // needs the tax pages, and LigaFigurasTributacao copies pointers to edits and release boxes that
  // must already be set.
  LigaCodigos();
  LigaPesquisasCodigos();
  LigaFigurasTributacao();
  LigaDemaisCampos();
  CriaObservacaoLivros();
  CriaImportacao();
  CriaPrevidencia();

  // The value exits; entering an edit remembers the value it held.
  auto saida = [this](TDBEdit* e, void (Tela::*acao)(TObject*), double* antes, const char* f) {
    // Assigning replaces a handler given to the same edit by an earlier step, so for these six
    // edits the exit set here is the one that counts.
    e->OnExit = [this, acao](TObject* s) { (this->*acao)(s); };
    // The old value goes to a member of the form, where the exit method can compare it with the
    // new one. For quantity, unit value and goods value the occurrence check runs first; if it
    // throws, the remembered value is not touched.
    e->OnEnter = [this, antes, f, e](TObject*) {
      if (e == DBEdit13 || e == DBEdit3 || e == DBEdit14) verificaBoletimNotaEntrada();
      *antes = Numero(MainTable, f);
    };
  };
  saida(DBEdit3, &Tela::DBEdit3Exit, &valor_unitario_Old, "VALOR_UNITARIO_ITEM");
  saida(DBEdit12, &Tela::DBEdit12Exit, &desconto_Old, "PERCENTUAL_DESCONTO_ITEM");
  saida(DBEdit17, &Tela::DBEdit17Exit, &valorDescontoOld, "VALOR_DESCONTO_ITEM");
  saida(DBEdit13, &Tela::DBEdit13Exit, &quantidade_Old, "QUANTIDADE_CONVERSAO");
  saida(DBEdit14, &Tela::DBEdit14Exit, &valor_total_Old, "VALOR_MERCADORIA");
  saida(DBEdit15, &Tela::DBEdit15Exit, &valor_ipi_Old, "VALOR_IPI");
  // Choosing a unit runs the quantity's exit, since the stock quantity depends on both.
  // DBEdit13Exit therefore cannot assume that DBEdit13 was the control just left.
  DBLookupComboBox1->OnCloseUp = [this](TObject* s) { DBEdit13Exit(s); };

  Q_Categoria = QueryDaTela(this, "Q_Categoria", kSqlCategoria);
  FirstTabField = DBEdit1;
  // The item's transaction outlives a refused save: Grava undoes its own
  // writes and keeps what the form stored before.
  FalhaDeixaTransacaoAberta = true;
}

TF_Nota_Entrada_Detalhe_Item_Novo::~TF_Nota_Entrada_Detalhe_Item_Novo() {
  // Clears the global only when it points to this form, so destroying one instance does not
  // unregister another.
  if (F_Nota_Entrada_Detalhe_Item_Novo == this) F_Nota_Entrada_Detalhe_Item_Novo = nullptr;
}

// Asks the detail each time instead of keeping the pointer, so the form works with the note query
// the detail has now.
TQuery* TF_Nota_Entrada_Detalhe_Item_Novo::Nota() const { return detalhe_->Nota(); }

// One visible lower page is enough for the tall form; with all four hidden the height drops from
// 742 to 515. A negative position is then brought to 0, so the title bar is not left beyond the
// top or left edge.
void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaForm() {
  bool algumaPagina = false;
  for (TTabSheet* p : {TabSheet2, TabLoteValidade, TabSheet1, TS_Importacao})
    algumaPagina = algumaPagina || p->TabVisible;
  Height = algumaPagina ? 742 : 515;
  if (Left < 0) Left = 0;
  if (Top < 0) Top = 0;
}

// ---- the item's transaction ----

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreTransacaoItem() {
  // Starts a transaction only when none is running, so repeated partial saves of one item share
  // the first one. MainTable must be set here, while the commit and the rollback below tolerate
  // its absence.
  TDatabase* banco = MainTable->Database();
  if (banco && !banco->InTransaction()) banco->StartTransaction();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ConfirmaTransacaoItem() {
  TDatabase* banco = MainTable ? MainTable->Database() : nullptr;
  // The transaction belongs to the database, not to this table, so the commit also covers what
  // other queries wrote through the same connection since it began.
  if (banco && banco->InTransaction()) banco->Commit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DesfazTransacaoItem() {
  TDatabase* banco = MainTable ? MainTable->Database() : nullptr;
  // Drops everything written since AbreTransacaoItem, the rows sent by GravaItemParcial included.
  // With no transaction running it does nothing, so it can be called twice.
  if (banco && banco->InTransaction()) banco->Rollback();
}

// Sends the item to the database without committing, so that what depends on its row can be stored
// while the clerk goes on typing. ConfirmaTransacaoItem or DesfazTransacaoItem later settles it.
void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemParcial() {
  // Comes before the post, so whatever the pending exit writes to the row is saved with it. If
  // that exit aborts, no transaction is opened and nothing is sent.
  ExecutaOnExit();
  AbreTransacaoItem();
  // What the detail does after an item is posted (the note's sums and tax
  // lines, saved with the note) waits for the item's own save: done now it
  // would commit an item the clerk may still drop.
  TDataSetNotifyEvent depois = std::move(MainTable->AfterPost);
  // A moved-from std::function is valid but unspecified, so the event is emptied explicitly;
  // otherwise the post below might still call it.
  MainTable->AfterPost = nullptr;
  // Puts the event back on every way out, including an exception from the post or the update. It
  // is declared after depois and so runs before depois is destroyed.
  ScopeExit devolve([&] { MainTable->AfterPost = depois; });
  if (EmEdicao(MainTable)) MainTable->Post();
  // ApplyUpdates sends the cached changes inside the open transaction, and CommitUpdates then only
  // clears them from the cache; it does not commit the database. If the first throws, the second
  // is skipped and the changes stay pending for another try.
  MainTable->ApplyUpdates();
  MainTable->CommitUpdates();
  // Posting took the row out of edit; this puts it back so that typing and the guards on EmEdicao
  // keep working. After a failure above, this line is not reached.
  MainTable->Edit();
}

}  // namespace vorta
