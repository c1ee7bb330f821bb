// Construction of the romaneio detail screen: the tool bar, the header
// panels and the page frames, then each concern's builder in the order the
// screen is laid out. What a page holds (its datasets, grids and buttons) is
// built in the concern file that works it.
#include "frame/BotoesToolBar.h"
#include "frame/C_Global_Form.h"
#include "frame/ConstroiTela.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"

namespace vorta {

using namespace detalhe_romaneio;

// Turns the screen into a tree of controls, all made while the constructor runs. The small makers
// create and set up one control each, and the builders keep the resulting pointers in the form's
// fields, where later builders and the event handlers find them. Header fields bind to the
// romaneio row of the invoicing list, F_Faturamento->DS_Romaneio, so they share that row with the
// list. Order matters: a parent panel or page must exist before what stands on it, and a control
// before it is labelled or wired.
TF_Faturamento_Detalhe_Romaneio* F_Faturamento_Detalhe_Romaneio = nullptr;

namespace detalhe_romaneio {

// The height is set as passed, and altura defaults to 0 in Comum.h. In CriaCabecalho pnlGanchos
// asks for 41 and pnlContainer for 45; the other panels there take the default.
TPanel* Painel(TComponent* owner, const char* nome, TWinControl* pai, int altura) {
  auto* p = make<TPanel>(owner, nome, pai);
  p->Height = altura;
  return p;
}

TTabSheet* Pagina(TComponent* owner, const char* nome, TPageControl* pai, const char* titulo) {
  auto* t = make<TTabSheet>(owner, nome, pai);
  t->Caption = titulo;
  return t;
}

TLabel* Rotulo(TComponent* owner, const char* nome, TWinControl* pai, const char* texto) {
  auto* l = make<TLabel>(owner, nome, pai);
  l->Caption = texto;
  return l;
}

// The button comes without a click handler; LigaConsulta gives it one together with the code field
// it serves.
TSpeedButton* BotaoPesquisa(TComponent* owner, const char* nome, TWinControl* pai) {
  auto* b = make<TSpeedButton>(owner, nome, pai);
  b->Flat = true;
  return b;
}

// The view belongs to owner, not to the grid, and is joined to it by AddLevel. A grid named
// "Grid1" gets a view named "Grid1DBTableView1". Both pointers go back to the caller, since
// columns are added to the view and not to the grid.
std::pair<TcxGrid*, TcxGridDBTableView*> Grade(TComponent* owner, const std::string& nome,
                                               TWinControl* pai, TDataSource* fonte) {
  auto* grid = make<TcxGrid>(owner, nome, pai);
  auto* view = make<TcxGridDBTableView>(owner, nome + "DBTableView1");
  view->DataController.SetDataSource(fonte);
  grid->AddLevel(view);
  return {grid, view};
}

TcxGridDBColumn* Coluna(TcxGridDBTableView* view, const std::string& nome, const std::string& campo,
                        const std::string& titulo) {
  TcxGridDBColumn* c = view->CreateColumn(nome);
  c->DataBinding.FieldName = campo;
  c->Caption = titulo;
  // Typing is off from the start; a caller that wants an editable column has to switch it on
  // through the returned pointer.
  c->Options.Editing = false;
  return c;
}

TDBEdit* CampoRomaneio(TComponent* owner, const char* nome, TWinControl* pai, const char* campo) {
  auto* e = make<TDBEdit>(owner, nome, pai);
  // The binding is made once, here. If the invoicing list does not exist at this moment the edit
  // is still created and returned, so callers can go on using the pointer, but it shows no field.
  if (F_Faturamento) e->bind(F_Faturamento->DS_Romaneio, campo);
  return e;
}

}  // namespace detalhe_romaneio

TF_Faturamento_Detalhe_Romaneio::TF_Faturamento_Detalhe_Romaneio(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Romaneio";
  // B_Novo comes from the base form; this screen works on a romaneio already chosen in the list,
  // so the button is both hidden and disabled.
  B_Novo->Hide();
  B_Novo->SetEnabled(false);
  CriaBarraFerramentas();
  CriaCabecalho();
  // CriaPaginas puts its frames on tbsDadosGerais, made by CriaCabecalho, and the builders after
  // it put their controls on its pages: CriaCertificados, for one, needs tbsCertificado. Moving a
  // builder above these two would hand it a parent that is not there yet.
  CriaPaginas();
  CriaFrete();
  CriaTabelaFrete();
  CriaPagamentoFrete();
  CriaValePedagio();
  CriaTransporte();
  CriaParametros();
  CriaItens();
  CriaCertificados();
  CriaImportacoes();
  CriaRemessaFormacaoLote();
  CriaCredito();
  CriaItensSemLeitorUlvenor();
  // Set at the end because DBEdit2, the carrier code, exists only once CriaCabecalho has run.
  FirstTabField = DBEdit2;
}

// The global is cleared only when it points at this instance. If it already points at a second
// screen, destroying the first leaves it alone; without the test the second would be lost to code
// that reaches it through the global.
TF_Faturamento_Detalhe_Romaneio::~TF_Faturamento_Detalhe_Romaneio() {
  if (F_Faturamento_Detalhe_Romaneio == this) F_Faturamento_Detalhe_Romaneio = nullptr;
}

void TF_Faturamento_Detalhe_Romaneio::CriaBarraFerramentas() {
  auto botao = [this](const char* nome, const char* titulo) {
    return BotaoPlano(this, ToolBar1, nome, titulo);
  };
  btnImportarPesos = botao("btnImportarPesos", "Importar Pesos");
  btnImportarPesos->OnClick = [this](TObject* s) { b_ImportaPesosClick(s); };
  btnCalcularFrete = botao("btnCalcularFrete", "Calcular Frete");
  b_FecharFrete = botao("b_FecharFrete", "Fechar Frete");
  // The caption also serves as state: btnEncerrarClick reopens when it reads exactly "&Reabrir
  // Romaneio", closes otherwise, and makes the item columns editable when it reads "&Fechar
  // Romaneio". A changed wording, even just the ampersand, has to be changed in those comparisons
  // too.
  btnEncerrar = botao("btnEncerrar", "&Fechar Romaneio");
  btnEncerrar->Hint = "Encerrar / Reabrir Encerramento do Frete";
  btnEncerrar->OnClick = [this](TObject* s) { btnEncerrarClick(s); };
}

// Joins a code field to its search button: leaving the field runs saida, a click runs clique, and
// with f3 set the key F3 in the field does what the click does. Both controls must already exist,
// because their pointers are used at once.
void TF_Faturamento_Detalhe_Romaneio::LigaConsulta(TDBEdit* e, TSpeedButton* b,
                                                   void (Tela::*saida)(TObject*),
                                                   void (Tela::*clique)(TObject*), bool f3) {
  // The method pointers are captured by value, as the parameters are gone by the time an event
  // fires.
  e->OnExit = [this, saida](TObject* s) { (this->*saida)(s); };
  b->OnClick = [this, clique](TObject* s) { (this->*clique)(s); };
  if (f3)
    e->OnKeyDown = [b](TObject*, Word& Key, TShiftState) {
      if (Key == VK_F3) {
        // Clearing the key marks F3 as handled, so it is not processed further once the search has
        // been started.
        Key = 0;
        b->Click();
      }
    };
}

// Builds from the outside in: page control, pages, panels, then the fields on them. The three
// local makers below differ in what they give: edit a bound field, nome the same field disabled,
// lookup a bound combo.
void TF_Faturamento_Detalhe_Romaneio::CriaCabecalho() {
  auto edit = [this](const char* nome, TWinControl* pai, const char* campo) {
    return CampoRomaneio(this, nome, pai, campo);
  };
  // The name beside a code: shown, never typed.
  auto nome = [this](const char* nome, TWinControl* pai, const char* campo) {
    TDBEdit* e = CampoRomaneio(this, nome, pai, campo);
    e->SetEnabled(false);
    return e;
  };
  // CampoRomaneio makes only TDBEdit controls, so the combo repeats its check for the invoicing
  // list here.
  auto lookup = [this](const char* nome, TWinControl* pai, const char* campo) {
    auto* l = make<TDBLookupComboBox>(this, nome, pai);
    if (F_Faturamento) l->bind(F_Faturamento->DS_Romaneio, campo);
    return l;
  };

  pgc_dados_gerais = make<TPageControl>(this, "pgc_dados_gerais", this);
  pgc_dados_gerais->Align = alClient;
  tbsDadosGerais = Pagina(this, "tbsDadosGerais", pgc_dados_gerais, "Dados Gerais");
  tbsFrete = Pagina(this, "tbsFrete", pgc_dados_gerais, "Frete");

  pnlCabecalho = Painel(this, "pnlCabecalho", tbsDadosGerais);
  pnlEsquerdo = Painel(this, "pnlEsquerdo", pnlCabecalho);
  pnlEsquerdo->Width = 560;
  pnlRomaneio = Painel(this, "pnlRomaneio", pnlEsquerdo);
  DBEdit1 = edit("DBEdit1", pnlRomaneio, "SEQUENCIAL_ROMANEIO");
  DBEdit1->SetEnabled(false);  // never unlocked by the seal lock, which takes only enabled ones
  DBEdit2 = edit("DBEdit2", pnlEsquerdo, "SEQUENCIAL_TRANSPORTADORA");
  b_transportadora = BotaoPesquisa(this, "b_transportadora", pnlEsquerdo);
  DBEdit_RazaoSocial = edit("DBEdit_RazaoSocial", pnlEsquerdo, "RAZAO_SOCIAL");
  DBEdit_RazaoSocial->SetEnabled(false);
  LigaConsulta(DBEdit2, b_transportadora, &Tela::DBEdit2Exit, &Tela::b_transportadoraClick);
  DBLookupModalidadeFrete =
      lookup("DBLookupModalidadeFrete", pnlEsquerdo, "CODIGO_MODALIDADE_FRETE");
  lblPedidoCTe = Rotulo(this, "lblPedidoCTe", pnlEsquerdo, "Pedido CT-e");
  DBEdit_PedidoCTe = edit("DBEdit_PedidoCTe", pnlEsquerdo, "ID_CTE_PEDIDO");
  lblTipoOperacao = Rotulo(this, "lblTipoOperacao", pnlEsquerdo, "Tipo Operação");
  DBLookupTipoOperacao = lookup("DBLookupTipoOperacao", pnlEsquerdo, "ID_TIPO_OPERACAO_TRANSP");
  lblCarregamento = Rotulo(this, "lblCarregamento", pnlEsquerdo, "Carregamento");
  DBEdit_Carregamento = edit("DBEdit_Carregamento", pnlEsquerdo, "CARREGAMENTO");

  // Vehicle and crew: each code with its search button and its name.
  pnlVeiculo = Painel(this, "pnlVeiculo", pnlEsquerdo);
  // The pointer members are references to the form's own fields, so assigning through a row of the
  // table fills DBEdit7, b_veiculo and the rest. Plain pointers would fill just the temporary row
  // and leave the form's fields unset.
  struct Membro {
    TDBEdit*& codigo;
    const char* nomeCodigo;
    const char* campoCodigo;
    TSpeedButton*& botao;
    const char* nomeBotao;
    TDBEdit*& descricao;
    const char* nomeDescricao;
    const char* campoDescricao;
    void (Tela::*saida)(TObject*);
    void (Tela::*clique)(TObject*);
  };
  // The rows are const, yet the loop can still assign through them: const fixes which field a
  // reference names, not the field's value. The first row makes DBEdit7 on CODIGO_VEICULO, the
  // button b_veiculo and the disabled DBEdit_VeiculoDescricao, and leaving DBEdit7 then runs
  // DBEdit7Exit.
  for (const Membro& m : {
           Membro{DBEdit7, "DBEdit7", "CODIGO_VEICULO", b_veiculo, "b_veiculo",
                  DBEdit_VeiculoDescricao, "DBEdit_VeiculoDescricao", "VEICULO_DESCRICAO",
                  &Tela::DBEdit7Exit, &Tela::b_veiculoClick},
           Membro{DBEdit_Motorista, "DBEdit_Motorista", "CODIGO_MOTORISTA", b_motorista,
                  "b_motorista", DBEdit_MotoristaNome, "DBEdit_MotoristaNome", "MOTORISTA_NOME",
                  &Tela::DBEdit_MotoristaExit, &Tela::b_motoristaClick},
           Membro{DBEdit_Entregador, "DBEdit_Entregador", "CODIGO_ENTREGADOR", b_entregador,
                  "b_entregador", DBEdit_EntregadorNome, "DBEdit_EntregadorNome", "ENTREGADOR_NOME",
                  &Tela::DBEdit_EntregadorExit, &Tela::b_entregadorClick},
           Membro{DBEdit_Entregador2, "DBEdit_Entregador2", "CODIGO_ENTREGADOR2", b_entregador2,
                  "b_entregador2", DBEdit_EntregadorNome2, "DBEdit_EntregadorNome2",
                  "ENTREGADOR_NOME2", &Tela::DBEdit_Entregador2Exit, &Tela::b_entregador2Click},
       }) {
    m.codigo = edit(m.nomeCodigo, pnlVeiculo, m.campoCodigo);
    m.botao = BotaoPesquisa(this, m.nomeBotao, pnlVeiculo);
    m.descricao = nome(m.nomeDescricao, pnlVeiculo, m.campoDescricao);
    // Has to follow the assignments above, since it receives the current values of the two
    // pointers.
    LigaConsulta(m.codigo, m.botao, m.saida, m.clique);
  }
  pnlPlaca = Painel(this, "pnlPlaca", pnlEsquerdo);
  DBEdit_Placa = edit("DBEdit_Placa", pnlPlaca, "PLACA_VEICULO");
  DBEdit_Placa->CharCase = ecUpperCase;
  DBCombo_UF = make<TDBComboBox>(this, "DBCombo_UF", pnlPlaca);
  // A drop-down list lets the clerk pick a state but not type one that is not listed.
  DBCombo_UF->Style = csDropDownList;
  // The combo is neither a TDBEdit nor a lookup, so it goes through none of the local makers and
  // needs its own check for the list.
  if (F_Faturamento) DBCombo_UF->bind(F_Faturamento->DS_Romaneio, "UF_PLACA");
  Q_UF = CriaQueryUF(this);
  DBEdit_Carreta = edit("DBEdit_Carreta", pnlPlaca, "PLACA_CARRETA");
  DBEdit_Carreta2 = edit("DBEdit_Carreta2", pnlPlaca, "PLACA_CARRETA2");
  DBEdit13 = edit("DBEdit13", pnlPlaca, "ID_PESAGEM");
  btn_pesagem = BotaoPesquisa(this, "btn_pesagem", pnlPlaca);
  LigaConsulta(DBEdit13, btn_pesagem, &Tela::DBEdit13Exit, &Tela::btn_pesagemClick);
  DBEdit_Lacre = edit("DBEdit_Lacre", pnlEsquerdo, "NUMERO_LACRE");
  DBEdit_HorarioLacre = edit("DBEdit_HorarioLacre", pnlEsquerdo, "HORARIO_LACRE");
  DBEdit_Certificado = edit("DBEdit_Certificado", pnlEsquerdo, "NUMERO_CERTIFICADO");
  lblSeloFiscal = Rotulo(this, "lblSeloFiscal", pnlEsquerdo, "Selo Fiscal");
  DBEdit_SeloFiscalNumero = edit("DBEdit_SeloFiscalNumero", pnlEsquerdo, "SELO_FISCAL_NUMERO");
  DBEdit_SeloFiscalDigito = edit("DBEdit_SeloFiscalDigito", pnlEsquerdo, "SELO_FISCAL_DIGITO");
  lblSeloFiscalSerie = Rotulo(this, "lblSeloFiscalSerie", pnlEsquerdo, "Série");
  DBEdit_SeloFiscalSerie = edit("DBEdit_SeloFiscalSerie", pnlEsquerdo, "SELO_FISCAL_SERIE");

  pnlSetorEntrega = Painel(this, "pnlSetorEntrega", pnlCabecalho);
  DBEdit15 = edit("DBEdit15", pnlSetorEntrega, "CODIGO_SETOR_ENTREGA");
  b_setor_entrega = BotaoPesquisa(this, "b_setor_entrega", pnlSetorEntrega);
  DBEdit_DescricaoSetorEntrega =
      nome("DBEdit_DescricaoSetorEntrega", pnlSetorEntrega, "DESCRICAO_SETOR_ENTREGA");
  LigaConsulta(DBEdit15, b_setor_entrega, &Tela::DBEdit15Exit, &Tela::b_setor_entregaClick);
  pnlGanchos = Painel(this, "pnlGanchos", pnlCabecalho, 41);
  DBEdit_Gancho = edit("DBEdit_Gancho", pnlGanchos, "QUANTIDADE_GANCHO");
  DBEdit_Pallet = edit("DBEdit_Pallet", pnlGanchos, "QUANTIDADE_PALLET");
  // Starts with no text; the label is there to be filled while the screen is in use.
  lblProgresso = Rotulo(this, "lblProgresso", pnlGanchos, "");
  pnlContainer = Painel(this, "pnlContainer", pnlCabecalho, 45);
  DBEdit_Container = edit("DBEdit_Container", pnlContainer, "NUMERO_CONTAINER");
  DBEdit_LacreAgencia = edit("DBEdit_LacreAgencia", pnlContainer, "NUMERO_LACRE_AGENCIA");
  DBEdit_LacreNavio = edit("DBEdit_LacreNavio", pnlContainer, "LACRE_NAVIO");
  DBEdit_LacreInspecao = edit("DBEdit_LacreInspecao", pnlContainer, "LACRE_INSPECAO");
  // Kept last because it reads the field pointers set above; a control made after this call would
  // be passed on before it exists.
  RotulaCabecalho();
}

// What the clerk reads each header field by, and the hint of its search.
void TF_Faturamento_Detalhe_Romaneio::RotulaCabecalho() {
  // Fields with a label of their own, such as DBEdit_PedidoCTe and DBEdit_Carregamento, are left
  // out, or they would be labelled twice. DBCombo_UF shares the text of DBEdit_Placa, and the
  // disabled name fields stand beside a code that is labelled.
  RotulaCampos(this, {
                         {DBEdit1, "Romaneio"},
                         {DBEdit2, "Transportadora"},
                         {DBLookupModalidadeFrete, "Modalidade Frete"},
                         {DBEdit7, "Veículo"},
                         {DBEdit_Motorista, "Motorista"},
                         {DBEdit_Entregador, "Entregador 1"},
                         {DBEdit_Entregador2, "Entregador 2"},
                         {DBEdit_Placa, "Placa Veículo / UF"},
                         {DBEdit_Carreta, "Placa Carreta"},
                         {DBEdit_Carreta2, "Placa Carreta 2"},
                         {DBEdit13, "Pesagem"},
                         {DBEdit_Lacre, "Lacre"},
                         {DBEdit_HorarioLacre, "Horário Lacre"},
                         {DBEdit_Certificado, "Certificado"},
                         {DBEdit15, "Setor Entrega"},
                         {DBEdit_Gancho, "Ganchos"},
                         {DBEdit_Pallet, "Pallets"},
                         {DBEdit_Container, "Container"},
                         {DBEdit_LacreAgencia, "Lacre Agência"},
                         {DBEdit_LacreNavio, "Lacre Navio"},
                         {DBEdit_LacreInspecao, "Lacre Inspeção"},
                     });
  // Each search button made in CriaCabecalho has its hint here, so a new one needs a row in this
  // list as well.
  DaDicas({
      {b_transportadora, "Pesquisar Transportadora"},
      {b_veiculo, "Pesquisar Veículo"},
      {b_motorista, "Pesquisar Motorista"},
      {b_entregador, "Pesquisar Entregador 1"},
      {b_entregador2, "Pesquisar Entregador 2"},
      {btn_pesagem, "Pesquisar Pesagem"},
      {b_setor_entrega, "Pesquisar Setor Entrega"},
  });
}

// The frames below the header: the credit group, the import check box and
// the lower pages, filled by the builders of their concerns.
void TF_Faturamento_Detalhe_Romaneio::CriaPaginas() {
  grpCredito = make<TGroupBox>(this, "grpCredito", tbsDadosGerais);
  grpCredito->Caption = "Situação do Cliente ";
  pnlVazio = Painel(this, "pnlVazio", tbsDadosGerais);
  // Carries the same caption as the tool bar's btnImportarPesos but runs a different handler,
  // CheckBox1Click.
  chkImportarPesos = make<TCheckBox>(this, "chkImportarPesos", tbsDadosGerais);
  chkImportarPesos->Caption = "Importar Pesos";
  chkImportarPesos->OnClick = [this](TObject* s) { CheckBox1Click(s); };

  PageControl1 = make<TPageControl>(this, "PageControl1", tbsDadosGerais);
  PageControl1->Height = 310;
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };
  // B_GravaClick compares the active page with this pointer and the next one to decide which
  // list's pending row to post: Q_Item_Pedido here, Q_ItensSemLeitorUlvenor on
  // tbsPedidoSemLeitorUlvenor.
  tbsPedidosSemLeitor = Pagina(this, "tbsPedidosSemLeitor", PageControl1, "Pedidos Sem Leitor");
  tbsPedidoSemLeitorUlvenor =
      Pagina(this, "tbsPedidoSemLeitorUlvenor", PageControl1, "Pedido Sem Leitor");
  tbsFretesPedidoManual = Pagina(this, "tbsFretesPedidoManual", PageControl1, "Fretes por Pedido");
  // FormKeyPress checks that this page is active before Enter opens another certificate.
  tbsCertificado = Pagina(this, "tbsCertificado", PageControl1, "Certificado Sanitário Nacional");
  // Has the same title as tbsFretesPedidoManual, so code must tell the two apart by pointer and
  // never by caption.
  tbsFretesPedidoAutomatico =
      Pagina(this, "tbsFretesPedidoAutomatico", PageControl1, "Fretes por Pedido");
  tbsExpedicaoArmazem = Pagina(this, "tbsExpedicaoArmazem", PageControl1, "Expedição Armazém");
  tbsTransporte = Pagina(this, "tbsTransporte", PageControl1, "Transporte");
  // A second page control nested in the Transporte page. While one of its pages is in front,
  // PageControl1->ActivePage() still gives tbsTransporte, so a check for tbsValePedagio, for
  // example, has to ask pgcTransporte.
  pgcTransporte = make<TPageControl>(this, "pgcTransporte", tbsTransporte);
  tbsProdutoPredominante =
      Pagina(this, "tbsProdutoPredominante", pgcTransporte, "Produto Predominante");
  tbsValePedagio = Pagina(this, "tbsValePedagio", pgcTransporte, "Vale Pedágio");
  tbsPagamentoFrete = Pagina(this, "tbsPagamentoFrete", pgcTransporte, "Pagamento Frete");
  // Back on the outer PageControl1: this page stands beside Transporte, not inside it.
  tbsRemessaFormacaoLote =
      Pagina(this, "tbsRemessaFormacaoLote", PageControl1, "Remessa Formação Lote");
}

}  // namespace vorta
