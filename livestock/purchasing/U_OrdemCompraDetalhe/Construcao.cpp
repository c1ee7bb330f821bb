// The order detail's components: the number, buyer and dates, the parties,
// the situation tool bar and the tabs. Header controls are bound to the
// order list's DS_MainTable; the grids to the screen's own datasets.
#include <initializer_list>
#include <utility>

#include "frame/ConstroiTela.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"

namespace vorta {

// Builds the detail screen's controls once, from the constructor, and keeps them in the form's
// fields so that other methods can reach them. Small helpers pair a label with a bound control,
// and the Monta methods use them to fill one area of the screen each. Controls bound to the order
// share the single source in DS_OrdemCompra, so they follow whichever order is current in the
// list. Containers must be created before their contents: panels before edits, pages before grids.
// Several controls start hidden or disabled and wait for a later rule to release them.
TF_OrdemCompraDetalhe* F_OrdemCompraDetalhe = nullptr;

namespace {

// Columns of a grid: field and title.
using Colunas = std::initializer_list<std::pair<const char*, const char*>>;

// A labelled edit of a field: the label, then the edit (the console shows
// them on one line).
TDBEdit* CampoConstrucao(TComponent* owner, const std::string& nome, TWinControl* pai,
                         TDataSource* fonte, const std::string& campo, const std::string& rotulo) {
  // The label's name is derived from the edit's, so DBEdit7 gets lblDBEdit7. Control names passed
  // here therefore have to stay distinct from the label names written by hand elsewhere on the
  // form.
  Rotulo(owner, "lbl" + nome, pai, rotulo);
  return CampoDB(owner, nome, pai, fonte, campo);
}

// The counterpart of CampoConstrucao for values the screen presents rather than asks for. The
// caption is optional: "Data" with "Abertura" gives a label and a text, while USUARIO_FECHAMENTO
// passes no caption and simply follows the closing date it belongs to.
TDBEdit* TextoConstrucao(TComponent* owner, const std::string& nome, TWinControl* pai,
                         TDataSource* fonte, const std::string& campo,
                         const std::string& rotulo = "") {
  // Without a caption no label component is created at all, so code looking for "lbl" plus the
  // control's name finds one only where a caption was given.
  if (!rotulo.empty()) Rotulo(owner, "lbl" + nome, pai, rotulo);
  return TextoDB(owner, nome, pai, fonte, campo);
}

// The caption is the check box's own, so no separate label is made. The title may differ from the
// field: "Funrural" is shown as "Desconto Livre".
TDBCheckBox* Caixa(TComponent* owner, const std::string& nome, TWinControl* pai, TDataSource* fonte,
                   const std::string& campo, const std::string& titulo) {
  auto* c = make<TcxDBCheckBox>(owner, nome, pai);
  c->Caption = titulo;
  c->bind(fonte, campo);
  return c;
}

// Builds a radio group whose captions and stored values are two parallel lists. They are matched
// by position, so both need the same length and order: with {"Comprador", "Produtor"} and {"C",
// "P"}, choosing the second button stores "P", and a row holding "C" lights the first.
TcxDBRadioGroup* Opcoes(TComponent* owner, const std::string& nome, TWinControl* pai,
                        TDataSource* fonte, const std::string& campo, const std::string& titulo,
                        std::initializer_list<std::string> itens,
                        std::initializer_list<std::string> valores) {
  auto* r = make<TcxDBRadioGroup>(owner, nome, pai);
  r->Caption = titulo;
  // Items is what the user reads and Values is what the field holds. Rewording a caption is
  // harmless to the data, but changing a value would leave rows already stored with the old one
  // matching no button.
  r->Items.SetItems(itens);
  r->Values.SetItems(valores);
  r->bind(fonte, campo);
  return r;
}

// Unlike the check box, a memo has no caption of its own, so it gets a label named the same way as
// those of the edits. The memo is returned so that a caller can restrict it, as is done for the
// future market justification.
TDBMemo* Memo(TComponent* owner, const std::string& nome, TWinControl* pai, TDataSource* fonte,
              const std::string& campo, const std::string& rotulo) {
  Rotulo(owner, "lbl" + nome, pai, rotulo);
  auto* m = make<TDBMemo>(owner, nome, pai);
  m->bind(fonte, campo);
  return m;
}

// Returns the new column so that the caller can go on adjusting it; the payment grid uses this to
// make its columns read-only one at a time.
TColumn* ColunaGrid(TDBGrid* grid, const std::string& campo, const std::string& titulo) {
  TColumn* c = grid->AddColumn(campo);
  c->Title.Caption = titulo;
  return c;
}

}  // namespace

// The call order is part of the contract. DS_OrdemCompra is set first because the builders copy
// the pointer when they bind, and a later assignment would not reach controls already bound.
// MontaAbas runs before MontaContasBancarias because the latter places its grid and buttons on
// tabContaBancaria, which MontaAbas creates.
TF_OrdemCompraDetalhe::TF_OrdemCompraDetalhe(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Detalhe das Ordens de Compra de Matéria Prima";
  Width = 1020;
  Height = 700;
  TF_OrdemCompra* lista = Lista();
  // The form can be constructed with no order list open; the source is then null and the order's
  // controls are bound to nothing.
  DS_OrdemCompra = lista ? lista->DS_MainTable : nullptr;
  MontaDatasets();
  MontaCabecalho();
  MontaSituacoes();
  MontaAbas();
  MontaAdiantamentos();
  MontaContasBancarias();
  MontaItens();
  MontaPagamentos();
  MontaTabelaDesconto();
  MontaMonitoramento();
  MontaPartes();
  MontaCabecalhoNegociacao();
  MontaVinculoRecebimento();
  MontaComissao();
}

TF_OrdemCompraDetalhe::~TF_OrdemCompraDetalhe() {
  // The global is cleared only when it points at this instance, so destroying one detail form does
  // not drop the pointer to another that has since taken its place.
  if (F_OrdemCompraDetalhe == this) F_OrdemCompraDetalhe = nullptr;
}

// Read from the global at each call, not stored, so it reflects whether the order list exists at
// that moment.
TF_OrdemCompra* TF_OrdemCompraDetalhe::Lista() const { return F_OrdemCompra; }

// Most lookups here follow one pattern: an edit for the code, a search button, and a text showing
// the name that belongs to the code. The edit and the text are bound to different fields of the
// same order row, as with "Código Assessor" and "Assessor Pecuário".
void TF_OrdemCompraDetalhe::MontaCabecalho() {
  TDataSource* oc = DS_OrdemCompra;
  Panel1 = Painel(this, "Panel1", this, alTop);
  DBText2 = TextoConstrucao(this, "DBText2", Panel1, oc, "Número Ordem Compra", "Nº Ordem Compra");

  // The buyer: a new order takes the clerk's own.
  Panel5 = Painel(this, "Panel5", this, alTop);
  DBEdit7 = CampoConstrucao(this, "DBEdit7", Panel5, oc, "Código Funcionário", "Comprador");
  SpeedButton14 = Botao(this, "SpeedButton14", Panel5, "", "Pesquisa Comprador");
  // The order's buyer is in "Comprador Ordem Compra". The similarly named field "Comprador" is a
  // different one, shown further down as the person who created the order.
  DBText26 = TextoConstrucao(this, "DBText26", Panel5, oc, "Comprador Ordem Compra");

  Panel64 = Painel(this, "Panel64", this, alTop);
  DBText3 = TextoConstrucao(this, "DBText3", Panel64, oc, "Data", "Abertura");
  DBText4 = TextoConstrucao(this, "DBText4", Panel64, oc, "DATA_FECHAMENTO", "Fechamento");
  DBText6 = TextoConstrucao(this, "DBText6", Panel64, oc, "USUARIO_FECHAMENTO");
  DBText7 = TextoConstrucao(this, "DBText7", Panel64, oc, "Descrição Situação", "Situação");
  DBText8 = TextoConstrucao(this, "DBText8", Panel64, oc, "DATA_APROVACAO", "Aprovação");
  DBText9 = TextoConstrucao(this, "DBText9", Panel64, oc, "USUARIO_APROVACAO");
  // The caption is the guide here, not the field name: "Comprador" holds who created the order,
  // while the buyer is typed in DBEdit7 and named by DBText26.
  DBText10 = TextoConstrucao(this, "DBText10", Panel64, oc, "Comprador", "Criado por");
  // This label is created by itself and kept in a field so that it can be addressed along with its
  // text. That is why the text on the next line is given no caption; passing one would put a
  // second label on the panel.
  lblValidadeOc = Rotulo(this, "lblValidadeOc", Panel64, "Validade");
  DBTextValidade = TextoConstrucao(this, "DBTextValidade", Panel64, oc, "DATA_VALIDADE");

  Panel25 = Painel(this, "Panel25", this, alTop);
  DBEdit1 = CampoConstrucao(this, "DBEdit1", Panel25, oc, "Código Assessor", "Assessor");
  SpeedButton12 = Botao(this, "SpeedButton12", Panel25, "", "Pesquisa Assessor");
  DBTextAssessor = TextoConstrucao(this, "DBTextAssessor", Panel25, oc, "Assessor Pecuário");
  DBEdit2 = CampoConstrucao(this, "DBEdit2", Panel25, oc, "Código Pecuarista", "Pecuarista");
  SpeedButton9 = Botao(this, "SpeedButton9", Panel25, "", "Pesquisa Pecuarista");
  DBTextPecuarista = TextoConstrucao(this, "DBTextPecuarista", Panel25, oc, "Pecuarista");
  DBEdit3 = CampoConstrucao(this, "DBEdit3", Panel25, oc, "ID_PROPRIEDADE_RURAL", "Propriedade");
  SpeedButton10 = Botao(this, "SpeedButton10", Panel25, "", "Pesquisa Propriedade Rural");
  DBTextPropriedade = TextoConstrucao(this, "DBTextPropriedade", Panel25, oc, "Propriedade Rural");
  DBTextCidade = TextoConstrucao(this, "DBTextCidade", Panel25, oc, "Cidade", "Cidade");
  DBTextUF = TextoConstrucao(this, "DBTextUF", Panel25, oc, "UF");
  DBTextDistanciaAsfalto = TextoConstrucao(this, "DBTextDistanciaAsfalto", Panel25, oc,
                                           "Distância Asfalto", "Asfalto (Km)");
  DBTextDistanciaTerra =
      TextoConstrucao(this, "DBTextDistanciaTerra", Panel25, oc, "Distância Terra", "Terra (Km)");
  DBTextDistanciaTotal =
      TextoConstrucao(this, "DBTextDistanciaTotal", Panel25, oc, "Distância Total", "Total (Km)");
  // As with the validity date, the label is held in a field of the form and the text is created
  // without a caption.
  LbCar = Rotulo(this, "LbCar", Panel25, "CAR");
  DBCar = TextoConstrucao(this, "DBCar", Panel25, oc, "NUMERO_CAR");
  Rotulo(this, "lblRoteiro", Panel25, "Roteiro");
  cxDBRoteiro = make<TDBMemo>(this, "cxDBRoteiro", Panel25);
  // The route comes from the rural property's dataset and not from the order, so this memo follows
  // DS_PropriedadeRural while its neighbours follow the order list.
  cxDBRoteiro->bind(DS_PropriedadeRural, "ROTEIRO");
  // The route belongs to the property's own record, so it can be read from the order but not
  // altered there.
  cxDBRoteiro->ReadOnly = true;
  // The edit, button and text for the person responsible sit on a panel of their own, so a single
  // visibility switch shows or hides all three together with the label.
  PNL_ResponsavelAbate = Painel(this, "PNL_ResponsavelAbate", Panel25);
  DBEDT_ResponsavelAbate = CampoConstrucao(this, "DBEDT_ResponsavelAbate", PNL_ResponsavelAbate, oc,
                                           "CODIGO_RESPONSAVEL_ABATE", "Responsável Abate");
  BTN_ResponsavelAbate =
      Botao(this, "BTN_ResponsavelAbate", PNL_ResponsavelAbate, "", "Pesquisa Responsável");
  DBTXT_ResponsavelAbate = TextoConstrucao(this, "DBTXT_ResponsavelAbate", PNL_ResponsavelAbate, oc,
                                           "RESPONSAVEL_ABATE");
  // Shown for a slaughter for another owner.
  PNL_ResponsavelAbate->SetVisible(false);
}

// Closing, cancelling, approving and modifying the order (Situacoes.cpp); the
// buttons follow the order's situation. Modifying comes with the negotiation
// header: its button stays hidden until then.
void TF_OrdemCompraDetalhe::MontaSituacoes() {
  ToolBar2 = make<TToolBar>(this, "ToolBar2", this);
  // The ampersand in each caption marks its accelerator letter: F, C, P and M. They have to differ
  // within the tool bar, which is why the mark in "A&provar" falls on the second letter.
  SpeedButton25 = Botao(this, "SpeedButton25", ToolBar2, "&Fechar");
  SpeedButton28 = Botao(this, "SpeedButton28", ToolBar2, "&Cancelar");
  SpeedButton38 = Botao(this, "SpeedButton38", ToolBar2, "A&provar");
  btnModificar = Botao(this, "btnModificar", ToolBar2, "&Modificar");
  // The handlers capture the form itself. This holds because the form owns the buttons, so they do
  // not outlive the object they call.
  SpeedButton25->OnClick = [this](TObject* s) { SpeedButton25Click(s); };
  SpeedButton28->OnClick = [this](TObject* s) { SpeedButton28Click(s); };
  SpeedButton38->OnClick = [this](TObject* s) { SpeedButton38Click(s); };
  btnModificar->SetVisible(false);
}

// Creates the pages first and fills them afterwards, since MontaNegociacao and
// MontaAbasSecundarias use the pages as parents. The order of the Pagina calls is the order of the
// tabs, with the negotiation first and also active at the start.
void TF_OrdemCompraDetalhe::MontaAbas() {
  PageControl2 = make<TPageControl>(this, "PageControl2", this);
  PageControl2->Align = alClient;
  TabSheet2 = Pagina(this, "TabSheet2", PageControl2, "Negociação");
  TabSheet5 = Pagina(this, "TabSheet5", PageControl2, "Adiantamentos");
  TabSheet9 = Pagina(this, "TabSheet9", PageControl2, "Recebimento");
  TabSheet12 = Pagina(this, "TabSheet12", PageControl2, "Lotes Abate");
  tabContaBancaria = Pagina(this, "tabContaBancaria", PageControl2, "Contas Bancárias");
  tabApiIntegracao = Pagina(this, "tabApiIntegracao", PageControl2, "API Integração");
  TabSheet3 = Pagina(this, "TabSheet3", PageControl2, "Observação");
  tabMonitoramento = Pagina(this, "tabMonitoramento", PageControl2, "Monitoramento");
  TbS_GuiaRecolhimentoICMS =
      Pagina(this, "TbS_GuiaRecolhimentoICMS", PageControl2, "Guia Recolhimento ICMS");
  PageControl2->OnChange = [this](TObject* s) { PageControl2Change(s); };
  // The payee accounts show when the company lists them (the show); the
  // monitoring page shows with the monitoring integration
  // (ConfiguraMonitoramento).
  for (TTabSheet* t : {tabContaBancaria, tabMonitoramento}) t->TabVisible = false;
  PageControl2->SetActivePage(TabSheet2);
  // From here on the pages exist, so the builders that place controls on them can run. Moving one
  // of these calls above the Pagina calls would hand it a parent that has not been created.
  MontaNegociacao();
  MontaAbasSecundarias();
  MontaImpressoes();
}

// Fills the negotiation page with four blocks: the order's general and live-weight data in
// PageControl1, the items and discount table in pageControlItens, then the payment forms and the
// transport. The header blocks are bound to the order, while the two grids have datasets of their
// own.
void TF_OrdemCompraDetalhe::MontaNegociacao() {
  TDataSource* oc = DS_OrdemCompra;
  PageControl1 = make<TPageControl>(this, "PageControl1", TabSheet2);
  TabGeral = Pagina(this, "TabGeral", PageControl1, "Geral");
  TabPesoVivo = Pagina(this, "TabPesoVivo", PageControl1, "Peso Vivo");
  tbPropriedadeRecebimento =
      Pagina(this, "tbPropriedadeRecebimento", PageControl1, "Propriedade Recebimento");
  // Two pages carry the title "Peso Vivo": TabPesoVivo for the order as a whole and this one for
  // its batches. This one is hidden below, so a single tab with that title is visible once the
  // form is built.
  TabPesoVivoLote = Pagina(this, "TabPesoVivoLote", PageControl1, "Peso Vivo");
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  // The reception property and the batches' live weight come with their own
  // lookups and grid.
  tbPropriedadeRecebimento->TabVisible = false;
  TabPesoVivoLote->TabVisible = false;
  PageControl1->SetActivePage(TabGeral);

  Rotulo(this, "lblDataEmbarque", TabGeral, "Data Embarque");
  // Dates use a date editor, which the labelled helpers do not create, so the label and the
  // binding are written out here and for the slaughter date.
  DBDateEmbarque = make<TcxDBDateEdit>(this, "DBDateEmbarque", TabGeral);
  DBDateEmbarque->bind(oc, "Data Embarque");
  Rotulo(this, "lblDataAbate", TabGeral, "Data Abate");
  DBDateAbate = make<TcxDBDateEdit>(this, "DBDateAbate", TabGeral);
  DBDateAbate->bind(oc, "Data Abate");
  DBEdit4 = CampoConstrucao(this, "DBEdit4", TabGeral, oc, "Código Moeda", "Moeda");
  b_moeda = Botao(this, "b_moeda", TabGeral, "", "Pesquisa Moeda");
  DBTextMoeda = TextoConstrucao(this, "DBTextMoeda", TabGeral, oc, "Descrição Moeda");
  pnlTipoAbate = Painel(this, "pnlTipoAbate", TabGeral);
  // The order stores one letter: "P" for the company's own slaughter and "T" for third parties. A
  // row with TIPO_ABATE "T" shows "Terceiros" selected.
  cxDBRadioGroup1 = Opcoes(this, "cxDBRadioGroup1", pnlTipoAbate, oc, "TIPO_ABATE", "Tipo Abate",
                           {"Próprio", "Terceiros"}, {"P", "T"});
  // The field "Peso Morto" works as a yes/no flag, and the radio group spells out both answers:
  // "1" is carcass weight and "0" is live weight. The values run from 1 down to 0 because they
  // follow the order of the captions.
  cxDBRadioGroupNegociacao =
      Opcoes(this, "cxDBRadioGroupNegociacao", TabGeral, oc, "Peso Morto", "Negociação",
             {"Peso de Carcaça (Morto)", "Peso Vivo"}, {"1", "0"});
  DBCheckBox2 = Caixa(this, "DBCheckBox2", TabGeral, oc, "Pesar Balança", "Pesar Balança");
  DBCheckBox4 = Caixa(this, "DBCheckBox4", TabGeral, oc, "Funrural", "Desconto Livre");
  DBCheckBox1 =
      Caixa(this, "DBCheckBox1", TabGeral, oc, "COMPRA_TRANSFERENCIA", "Compra Transferência");
  DBCheckBox5 = Caixa(this, "DBCheckBox5", TabGeral, oc, "PARTICIPA_PROGRAMA_BONUS",
                      "Participa Programa Bônus Fidelidade/Qualidade");
  DBCheckDesconsideraDespesaAcessoria =
      Caixa(this, "DBCheckDesconsideraDespesaAcessoria", TabGeral, oc,
            "DESCONSIDERA_DESPESA_ACESSORIA", "Desconsidera Despesas Acessórias");
  DBCheckRastreado = Caixa(this, "DBCheckRastreado", TabGeral, oc, "RASTREADO", "Rastreado");
  // Traceability is displayed on the order but cannot be ticked by the clerk on this screen.
  DBCheckRastreado->ReadOnly = true;
  gbNegociacaoMercadoFuturo =
      Grupo(this, "gbNegociacaoMercadoFuturo", TabGeral, "Negociação Mercado Futuro");
  ckbNegociacaoMercadoFuturo = Caixa(this, "ckbNegociacaoMercadoFuturo", gbNegociacaoMercadoFuturo,
                                     oc, "NEGOCIACAO_MERCADO_FUTURO", "Mercado Futuro");
  // The text shows the description of the future market negotiation's situation. It has no caption
  // because it stands in the same group as the check box it explains.
  txtDescricaoSituacaoMercadoFuturo =
      TextoConstrucao(this, "txtDescricaoSituacaoMercadoFuturo", gbNegociacaoMercadoFuturo, oc,
                      "DESCR_SIT_NEGOCIACAO_M_FUTURO");
  edtJustificativaMercadoFuturo =
      Memo(this, "edtJustificativaMercadoFuturo", gbNegociacaoMercadoFuturo, oc,
           "JUSTIFICA_RECUSA_NEGOCIACAO", "Justificativa");
  // The justification explains a refused negotiation, so here it is only read; the clerk's own
  // input in this group is the check box.
  edtJustificativaMercadoFuturo->ReadOnly = true;

  // The order's live-weight negotiation: what the clerk types, and the
  // figures worked out of the batches' weighings.
  edtPesoOrigem =
      CampoConstrucao(this, "edtPesoOrigem", TabPesoVivo, oc, "PESO_ORIGEM", "Peso Origem");
  // The helper, not the name, tells typed values from calculated ones. Although every control here
  // begins with "edt", those made by TextoConstrucao are the worked-out figures, such as this net
  // scale weight and the real yield, and those made by CampoConstrucao are entered, such as the
  // origin weight and the negotiated yield.
  edtPesoLiquidoBalancao = TextoConstrucao(this, "edtPesoLiquidoBalancao", TabPesoVivo, oc,
                                           "PESO_LIQUIDO_BALANCAO", "Peso Líquido Balanção");
  edtRendimentoNegociado = CampoConstrucao(this, "edtRendimentoNegociado", TabPesoVivo, oc,
                                           "RENDIMENTO_NEGOCIADO", "Rendimento Negociado");
  edtRendimentoReal = TextoConstrucao(this, "edtRendimentoReal", TabPesoVivo, oc, "RENDIMENTO_REAL",
                                      "Rendimento Real");
  edtPesoViagemCB = TextoConstrucao(this, "edtPesoViagemCB", TabPesoVivo, oc,
                                    "QUEBRA_PESO_VIAGEM_CB", "Quebra de Peso em Viagem por Cb");
  edtSobraCab = TextoConstrucao(this, "edtSobraCab", TabPesoVivo, oc, "QUEBRA_SOBRA_CB",
                                "Quebra / Sobra por Cabeça");
  edtLucroLote = CampoConstrucao(this, "edtLucroLote", TabPesoVivo, oc, "PREJUIZO_LUCRO_LOTE",
                                 "Prejuízo / Lucro no Lote");
  edtReducaoCusto = CampoConstrucao(this, "edtReducaoCusto", TabPesoVivo, oc,
                                    "AUMENTO_DIMINUICAO_CUSTO", "Aumento / Redução do Custo");

  // A second page control on the same negotiation page, independent of PageControl1: changing
  // between general and live-weight data does not change which of the item pages is open.
  pageControlItens = make<TPageControl>(this, "pageControlItens", TabSheet2);
  tabItens = Pagina(this, "tabItens", pageControlItens, "&Itens");
  tabTabelaDesconto = Pagina(this, "tabTabelaDesconto", pageControlItens, "&Tabela de Descontos");
  // The discount table starts hidden, which also keeps its two buttons out of reach even though
  // they are created visible further down.
  tabTabelaDesconto->TabVisible = false;
  pageControlItens->SetActivePage(tabItens);
  // Adding, changing and deleting items go through the item form.
  SpeedButton6 = Botao(this, "SpeedButton6", tabItens, "", "Inclui Item na Ordem de Compra");
  SpeedButton11 = Botao(this, "SpeedButton11", tabItens, "", "Altera Item da Ordem de Compra");
  SpeedButton13 = Botao(this, "SpeedButton13", tabItens, "", "Exclui Item da Ordem de Compra");
  // The three item buttons are hidden as a group at construction, so whatever brings them into use
  // has to make each of them visible.
  for (TSpeedButton* b : {SpeedButton6, SpeedButton11, SpeedButton13}) b->SetVisible(false);
  DBGrid13 = make<TDBGrid>(this, "DBGrid13", tabItens);
  DBGrid13->SetDataSource(DS_Item_Ordem_Compra_Gado);
  // The whole grid is read-only, so no column needs its own restriction and a column added later
  // is covered as well.
  DBGrid13->ReadOnly = true;
  // Columns appear in the order of this list. The first name is the dataset field and the second
  // the title, and they need not agree: "Valor Arroba" is headed "Valor Unitário" and
  // ALIQUOTA_COMISSAO "Comissão (%)".
  for (auto [campo, titulo] : Colunas{{"Código", "Código"},
                                      {"Espécie do Gado", "Espécie do Gado"},
                                      {"Quantidade", "Quantidade"},
                                      {"Média de Peso", "Média de Peso"},
                                      {"Valor Pauta", "Valor Pauta"},
                                      {"Valor Arroba", "Valor Unitário"},
                                      {"DESCRICAO_SITUACAO", "Situação Preço"},
                                      {"ALIQUOTA_COMISSAO", "Comissão (%)"}})
    ColunaGrid(DBGrid13, campo, titulo);
  btnIncluirTabelaDesconto = Botao(this, "btnIncluirTabelaDesconto", tabTabelaDesconto, "",
                                   "Incluir Itens Tabela Desconto");
  btnAlterarTabelaDesconto = Botao(this, "btnAlterarTabelaDesconto", tabTabelaDesconto, "",
                                   "Altera Itens Tabela Desconto");

  // The payment forms are edited in their grid when their rules come; until
  // then the grid shows them.
  GroupBoxFormaPagamento = Grupo(this, "GroupBoxFormaPagamento", TabSheet2, "Forma de &Pagamento");
  SpeedButton15 =
      Botao(this, "SpeedButton15", GroupBoxFormaPagamento, "", "Inclui Forma Pagamento");
  SpeedButton16 =
      Botao(this, "SpeedButton16", GroupBoxFormaPagamento, "", "Exclui Forma Pagamento");
  // Hidden in the same way as the item buttons, so payment forms can be neither added nor removed
  // from the screen as it is first built.
  for (TSpeedButton* b : {SpeedButton15, SpeedButton16}) b->SetVisible(false);
  DBGrid14 = make<TDBGrid>(this, "DBGrid14", GroupBoxFormaPagamento);
  DBGrid14->SetDataSource(DS_Forma_Pagamento);
  // Read-only is set on each column here, not on the grid as for the items. That lets a single
  // column be opened for typing without the others, but a column added outside this loop would be
  // editable unless it is restricted too.
  for (auto [campo, titulo] : Colunas{{"Código", "Código"},
                                      {"Descrição", "Descrição"},
                                      {"DESCRICAO_FORMA_PAGAMENTO", "Forma Pag."},
                                      {"ESPECIE_TITULO", "Espécie"},
                                      {"Data", "Data"},
                                      {"Percentual", "Percentual"}})
    ColunaGrid(DBGrid14, campo, titulo)->ReadOnly = true;

  GroupBoxTransporte = Grupo(this, "GroupBoxTransporte", TabSheet2, "Transporte");
  // The freight is stored as "C" when the buyer pays and "P" when the producer does; the group's
  // title is "Frete a Cargo" although the field is "Tipo Frete".
  RuzaviDBRadioGroup1 = Opcoes(this, "RuzaviDBRadioGroup1", GroupBoxTransporte, oc, "Tipo Frete",
                               "Frete a Cargo", {"Comprador", "Produtor"}, {"C", "P"});
  DBEdit6 = CampoConstrucao(this, "DBEdit6", GroupBoxTransporte, oc, "Código Transportadora",
                            "Transportadora");
  b_transportadora =
      Botao(this, "b_transportadora", GroupBoxTransporte, "", "Pesquisa Transportadora");
  DBTextTransportadora = TextoConstrucao(this, "DBTextTransportadora", GroupBoxTransporte, oc,
                                         "Razão Social Transportadora");
  DBEditQuantidadeCaminhao = CampoConstrucao(this, "DBEditQuantidadeCaminhao", GroupBoxTransporte,
                                             oc, "Quantidade Caminhão", "Qtde Caminhões");
  DBMemoTransporte = Memo(this, "DBMemoTransporte", GroupBoxTransporte, oc, "OBSERVACAO_TRANSPORTE",
                          "Observação Transporte");
}

// Fills the remaining pages: receipts, slaughter batches, integration, notes and ICMS guides. Each
// grid is tied to its own data source, while the single fields on these pages still come from the
// order row.
void TF_OrdemCompraDetalhe::MontaAbasSecundarias() {
  TDataSource* oc = DS_OrdemCompra;
  // Grade returns the view, which is what columns and options are applied to; the address passed
  // last receives the grid that contains it.
  cxGridRecebimentoDBTableView1 =
      Grade(this, "cxGridRecebimento", TabSheet9, DS_Recebimento, &cxGridRecebimento);
  // Each name serves as both field and title, so it must match the dataset's column exactly,
  // accents included. Rewording a title here means splitting it from the field name, as the
  // batches' grid does.
  for (const char* c : {"Número", "Data Emissão", "Procedência", "Transportadora", "Placa",
                        "Conferente", "Cabeças", "Observação"})
    Coluna(cxGridRecebimentoDBTableView1, c, c);
  cxGridGadoRecebidoDBTableView1 =
      Grade(this, "cxGridGadoRecebido", TabSheet9, DS_GadoRecebido, &cxGridGadoRecebido);
  Coluna(cxGridGadoRecebidoDBTableView1, "Espécie", "Espécie");
  Coluna(cxGridGadoRecebidoDBTableView1, "Quantidade", "Quantidade");
  // The order's link to a reception sits below the two reception grids in a panel of its own. Its
  // code and origin are fields of the order, not of the reception rows listed above it.
  pnlOrdemRecebimento = Painel(this, "pnlOrdemRecebimento", TabSheet9);
  DBEditOrdemRecebimento = CampoConstrucao(this, "DBEditOrdemRecebimento", pnlOrdemRecebimento, oc,
                                           "ID_ORDEM_RECEBIMENTO", "Ordem Recebimento");
  bPesquisaOrdemRecebimento = Botao(this, "bPesquisaOrdemRecebimento", pnlOrdemRecebimento, "",
                                    "Pesquisa Ordem Recebimento");
  DBTextOrdemRecebimento = TextoConstrucao(this, "DBTextOrdemRecebimento", pnlOrdemRecebimento, oc,
                                           "PROCEDENCIA_ORDEM_RECEBIMENTO");
  b_vincularOrdemRecebimento =
      Botao(this, "b_vincularOrdemRecebimento", pnlOrdemRecebimento, "Vincular Recebimento");

  cxGrid2DBTableView1 = Grade(this, "cxGrid2", TabSheet12, DS_LoteAbate, &cxGrid2);
  // Here titles differ from fields, so pairs are used: the plain "DATA" of a batch is headed "Data
  // Abate" and "QUANTIDADE" is headed "Qtde Recebida".
  for (auto [campo, titulo] : Colunas{{"NUMERO_LOTE", "Lote"},
                                      {"QUANTIDADE", "Qtde Recebida"},
                                      {"DATA", "Data Abate"},
                                      {"SEQUENCIA", "Sequência"},
                                      {"SITUACAO", "Situação"}})
    Coluna(cxGrid2DBTableView1, campo, titulo);
  btnAcerto = Botao(this, "btnAcerto", TabSheet12, "Acerto", "Acertos da Ordem de Compra");
  btnAcerto->OnClick = [this](TObject* s) { btnAcertoClick(s); };
  // Enabled by the situation's rules once the order's batches are priced.
  btnAcerto->SetEnabled(false);

  edtIdOrdemCompraIntegracao =
      CampoConstrucao(this, "edtIdOrdemCompraIntegracao", tabApiIntegracao, oc,
                      "ID_ORDEM_COMPRA_INTEGRACAO", "Ordem Compra Origem");

  DBMemoObservacao = Memo(this, "DBMemoObservacao", TabSheet3, oc, "Observação", "Observação");
  DBMemoObservacaoRecebimento = Memo(this, "DBMemoObservacaoRecebimento", TabSheet3, oc,
                                     "Observação Recebimento", "Observação Recebimento");

  cxGridGuiaDBTableView1 =
      Grade(this, "cxGridGuia", TbS_GuiaRecolhimentoICMS, DS_OrdemComprasGuia, &cxGridGuia);
  // These names are also the titles the user reads, so renaming a column in the guide query breaks
  // both the binding and the heading.
  for (const char* c : {"Nota Entrada", "Emitente", "UF", "CFOP", "Valor ICMS", "Número Guia",
                        "Valor Pago", "Valor Frete", "ICMS Pauta", "Taxa", "Crédito Aproveitado"})
    Coluna(cxGridGuiaDBTableView1, c, c);

  // These pages show their rows; what changes them comes with their concerns.
  for (TcxGridDBTableView* v : {cxGridRecebimentoDBTableView1, cxGridGadoRecebidoDBTableView1,
                                cxGrid2DBTableView1, cxGridGuiaDBTableView1})
    v->OptionsData.Editing = false;
  MontaLotesPreco();
}

}  // namespace vorta
