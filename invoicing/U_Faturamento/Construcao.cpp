/*
 * Builds the invoicing screen and drives what its tabs have in common. The constructor makes the
 * parts, FormCreate opens the company list, and FormShow picks the company, loads its parameters
 * and sets tabs, panels and timer from them. The open row of Q_Parametros is the central shared
 * state: the company is settled first, ReabreParametros loads its row, and the methods that show
 * or hide parts read it afterwards. Searches go through b_executaClick, reached from opening, tab
 * change, company change, period choice, F9 and the timer; FechaParaPesquisa holds their common
 * start.
 */
#include <cmath>
#include <functional>

#include "frame/BotoesToolBar.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento/Comum.h"
#include "invoicing/U_Faturamento_Impressao_Parametros.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

// The screen as a whole: its construction, life cycle, company, tabs, timer
// and the period both lists search.

namespace vorta {

// FormDestroy clears this pointer, but only when it still points to the form being destroyed.
TF_Faturamento* F_Faturamento = nullptr;

using namespace faturamento;

namespace {

// The companies the user may work on, and "<Todas>".
constexpr const char* kSqlEmpresa = R"sql(
SELECT E.CODIGO_EMPRESA,
       '(' || to_char(E.codigo_empresa,'09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL, P.CODIGO_PAIS
  FROM VORTA_FIS.EMPRESA E, VORTA_FIS.PAIS P
 WHERE P.ID_PAIS (+) = E.ID_PAIS
   AND VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
UNION
SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL, 55 CODIGO_PAIS FROM DUAL
 ORDER BY 2
)sql";

// Reads the parameters of one company. Columns without NVL can come back null; flags read through
// ParametroNumero then count as 0, which is the same as switched off.
constexpr const char* kSqlParametros = R"sql(
SELECT /*PRG# 4405*/ P.DISTRIBUICAO_VAZODAZO, P.CONFERIR_PESAGEM, P.FECHAMENTO_EXPEDICAO,
       P.DESCONTO_ABATIMENTO_BOLETO, P.FECHAMENTO_FRETE_FATURAMENTO,
       P.CALCULA_FRETE_AUTOMATICO, P.PESO_MAXIMO_BALANCAO, P.PESO_MINIMO_BALANCAO,
       P.SOLICITA_PLACA_EXPEDICAO, P.DESABILITAR_PESAGEM_BALANCAO,
       P.PESQUISA_AUTOMATICA_ROMANEIO, P.INCLUIR_LINHA_DIGITAVEL_DANFE,
       P.ATIVAR_CONTROLE_DT_FATURAMENTO, P.DATA_INICIO_CONTROLE_FAT,
       NVL(P.EXPEDICAO_MANUAL_SIMPLIFICADA, 0) EXPEDICAO_MANUAL_SIMPLIFICADA,
       P.TIPO_NOME_CLIENTE,
       DECODE(P.TIPO_NOME_CLIENTE, 'R', 'Razão Social', 'Nome Fantasia') DESC_NOME_CLIENTE,
       NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE, P.VALIDAR_TIPO_FRETE_ROMANEIO,
       NVL(P.HORA_SAIDA_FATURAMENTO, 0) HORA_SAIDA_FATURAMENTO, P.TIPO_CARGA,
       P.SEQ_PRODUTO_PREDOMINANTE,
       NVL(P.PREENCHER_CEP_AUTOMATICAMENTE, 0) PREENCHER_CEP_AUTOMATICAMENTE,
       NVL(P.ATIVAR_INTEGRACAO_MULTI_CTE, 0) ATIVAR_INTEGRACAO_MULTI_CTE,
       P.CONSISTE_EXPED_PESO_LIQUIDO,
       NVL(P.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM,
       P.LAYOUT_INTEGRACAO, P.ID_API_CARGA_PATHFIND, P.ID_API_CARGA_TRAFEGUS,
       P.ID_API_RAVEX, P.ID_EMPRESA_RAVEX, P.ID_EMBARCADOR_RAVEX
  FROM VORTA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

}  // namespace

// ---- construction -------------------------------------------------------------------

// The parts are made in the order they stand on the screen.
TF_Faturamento::TF_Faturamento(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Faturamento de Saída";
  Width = 1101;
  Height = 592;
  CriaBarraFerramentas();
  CriaPainelTopo();
  CriaAbas();
  CriaAbaFaturamento();
  CriaAbaMDFe();
  Timer1 = make<TTimer>(this, "Timer1");
  // The timer stays off while the screen is being built, because its handler uses queries and
  // controls that are created further down. Once enabled it fires every 60000 ms, that is once a
  // minute.
  Timer1->SetEnabled(false);
  Timer1->SetInterval(60000);
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  CriaQueriesFaturamento();
  CriaDadosLinks();
  CriaAbaExpedicao();
  CriaAbaRomaneio();
}

TF_Faturamento::~TF_Faturamento() = default;

void TF_Faturamento::CriaBarraFerramentas() {
  B_Sair->Tag = 0;
  // Takes the click handler as a member pointer, so each button below is declared in one call with
  // its hint and tag.
  auto botao = [this](const char* name, const char* caption, const char* hint, int tag,
                      void (TF_Faturamento::*clique)(TObject*)) {
    TSpeedButton* b = BotaoPlano(this, ToolBar1, name, caption, clique);
    b->Hint = hint;
    b->ShowHint = true;
    b->Tag = tag;
    return b;
  };
  B_Localiza =
      botao("B_Localiza", "&Localiza", "Localizar Romaneio", 1, &TF_Faturamento::b_executaClick);
  b_frete = botao("b_frete", "Fre&te", "", 2, &TF_Faturamento::b_freteClick);
  // Hidden here together with its menu item Frete1 below; code that shows one of the two has to
  // think of the other.
  b_frete->Hide();
  b_distribuir = botao("b_distribuir", "Dis&tribuir", "Distribuir Pedidos", 3,
                       &TF_Faturamento::b_distribuirClick);
  b_distribuir->Hide();
  b_ordem_entrega = botao("b_ordem_entrega", "&Ordem Entrega", "Imprime Ordem de Entrega", 4,
                          &TF_Faturamento::b_ordem_entregaClick);

  // Shortcuts of the invoicing tab's buttons.
  auto item = [this](const char* name, const char* caption, const char* atalho, TNotifyEvent acao) {
    return ItemMenu(this, PopupMenu3, name, caption, atalho, std::move(acao));
  };
  // The items call Click on buttons that the later tabs create. This works because the lambdas
  // capture the form and read the button pointer when the shortcut is used, not when the menu is
  // built.
  Faturar1 = item("Faturar1", "&Faturar", "Ctrl+F", [this](TObject*) { b_faturar->Click(); });
  Pedidos1 = item("Pedidos1", "&Pedidos", "Ctrl+P", [this](TObject*) { b_Pedidos->Click(); });
  eDoc1 = item("eDoc1", "e&Doc", "Ctrl+D", [this](TObject*) { b_eDoc->Click(); });
  Fechamento1 =
      item("Fechamento1", "F&echamento", "Ctrl+E", [this](TObject*) { b_fechamento->Click(); });
  Frete1 = item("Frete1", "Fre&te", "Ctrl+T", [this](TObject*) { b_frete->Click(); });
  Frete1->Visible = false;
  ExecutaConsulta1 = item("ExecutaConsulta1", "Executa Consulta", "F9",
                          [this](TObject*) { b_executaClick(this); });
}

// The company and, by the billing-date control's parameter, the plain billing
// date or the date with its dashboard.
void TF_Faturamento::CriaPainelTopo() {
  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresa);
  Q_Empresa->AfterScroll = [this](TDataSet& ds) { Q_EmpresaAfterScroll(ds); };
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);
  // A table in memory that holds the chosen company's code. The combo is bound to this field and
  // takes its list from Q_Empresa, so the choice is stored apart from the list's own cursor.
  // FormCreate adds its single row, and SelecionaEmpresa writes to it.
  M_EmpresaEscolhida = make<TMemTable>(this, "M_EmpresaEscolhida");
  M_EmpresaEscolhida->FieldDefs.Add("CODIGO_EMPRESA", ftFloat);
  DS_EmpresaEscolhida = FonteDe(this, "DS_EmpresaEscolhida", M_EmpresaEscolhida);

  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);

  pnlTopoPrincipalFaturamento = make<TPanel>(this, "pnlTopoPrincipalFaturamento", this);
  pnlTopoPrincipalFaturamento->Align = alTop;
  pnlTopoPrincipalFaturamento->Height = 68;
  pnlEmpresa = make<TPanel>(this, "pnlEmpresa", pnlTopoPrincipalFaturamento);
  lblEmpresa = make<TLabel>(this, "lblEmpresa", pnlEmpresa);
  lblEmpresa->Caption = "Empresa";
  combo_empresas = make<TDBLookupComboBox>(this, "combo_empresas", pnlEmpresa);
  combo_empresas->bind(DS_EmpresaEscolhida, "CODIGO_EMPRESA");
  combo_empresas->ListSource = DS_Empresa;
  combo_empresas->KeyField = "CODIGO_EMPRESA";
  combo_empresas->ListField = "RAZAO_SOCIAL";
  combo_empresas->OnCloseUp = [this](TObject* s) { combo_empresasCloseUp(s); };
  pnl_dataFaturamentoOriginal =
      make<TPanel>(this, "pnl_dataFaturamentoOriginal", pnlTopoPrincipalFaturamento);
  lblDataFaturamento = make<TLabel>(this, "lblDataFaturamento", pnl_dataFaturamentoOriginal);
  lblDataFaturamento->Caption = "Data Faturamento";
  RuzaviDateTimeEdit3 = make<TcxDateEdit>(this, "RuzaviDateTimeEdit3", pnl_dataFaturamentoOriginal);
  // The clerk cannot type here; the control is passed to LeDataFaturamento on each timer tick.
  RuzaviDateTimeEdit3->ReadOnly = true;

  CriaPainelDataFaturamento();
}

void TF_Faturamento::CriaAbas() {
  pgcPrincipal = make<TPageControl>(this, "pgcPrincipal", this);
  pgcPrincipal->Align = alClient;
  pgcPrincipal->OnChange = [this](TObject* s) { pgcPrincipalChange(s); };
  auto aba = [this](const char* name, const char* caption) {
    auto* t = make<TTabSheet>(this, name);
    t->Caption = caption;
    t->SetPageControl(pgcPrincipal);
    return t;
  };
  tbsExpedicao = aba("tbsExpedicao", " Expedição ");
  tbsRomaneio = aba("tbsRomaneio", " Romaneio ");
  tbsFaturamento = aba("tbsFaturamento", " Faturamento ");
  tbsMDFe = aba("tbsMDFe", " MDFe ");
  // A starting page only: AbreAbaInicial chooses again once the company's parameters are known.
  pgcPrincipal->SetActivePage(tbsFaturamento);
}

// ---- life cycle ---------------------------------------------------------------------

void TF_Faturamento::FormCreate(TObject* Sender) {
  TF_Single_Form::FormCreate(Sender);
  Timer1->SetEnabled(false);
  // The memory table needs one posted row before the combo has a field to write to.
  // SelecionaEmpresa skips the table while it is closed or empty.
  M_EmpresaEscolhida->CreateDataSet();
  M_EmpresaEscolhida->Append();
  M_EmpresaEscolhida->Post();
  Q_Empresa->Open();
  // Called directly so that vRamoAtividade is set for the first row whether or not opening the
  // query ran the handler.
  Q_EmpresaAfterScroll(*Q_Empresa);
  // Satellites other screens reach through their globals; this one shows neither.
  F_Nota_Faturada = make<TF_Nota_Faturada>(&Application(), "F_Nota_Faturada");
  F_Faturamento_Impressao_Parametros =
      make<TF_Faturamento_Impressao_Parametros>(&Application(), "");
  // Keeps the statement as the constructor left it, so the query has to exist by this point.
  PedidosExpedidosSQL = Q_PedidosExpedidos->SQL.Text();
  SetexibindoNotasPaineis(0);
  Left = 0;
  Top = 0;
}

void TF_Faturamento::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  forma_faturamento = ValorConfiguracao("forma_faturamento").AsString();
  Utiliza_Liberacao_Romaneio = ValorOuZero(ValorConfiguracao("Utiliza_Liberacao_Romaneio"));

  // The time is dropped so that subtracting 1 gives yesterday's date. On the 10th the fields start
  // as the 9th to the 10th, and a search with a fixed period replaces them through AplicaPeriodo.
  TDateTime hoje = DateOf(DataHoraServidor());
  DataInicial->SetText(DateToStr(TDateTime(hoje - 1)));
  DataFinal->SetText(DateToStr(hoje));
  DataInicialMDFe->SetText(DateToStr(TDateTime(hoje - 1)));
  DataFinalMDFe->SetText(DateToStr(hoje));

  // The order matters from here on: the company positions Q_Empresa, its row gives the code for
  // the parameters, and the tabs, first search, billing date and buttons below all read those
  // parameters.
  SelecionaEmpresa(EmpresaAtual());
  ReabreParametros(Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat());
  ProcessoSimplificadoExpedicaoManual = ParametroNumero("EXPEDICAO_MANUAL_SIMPLIFICADA") != 0;
  tbsExpedicao->TabVisible = ProcessoSimplificadoExpedicaoManual;
  tbsRomaneio->TabVisible = ProcessoSimplificadoExpedicaoManual;

  // With the automatic search parameter at 1 the timer is started instead of searching at once;
  // with any other value one search runs now and the timer stays off. A company with the
  // simplified manual expedition gets neither.
  if (AbreAbaInicial()) {
    if (ParametroNumero("PESQUISA_AUTOMATICA_ROMANEIO") != 1)
      b_executaClick(this);
    else
      Timer1->SetEnabled(true);
  }
  pgcRomaneio->SetActivePageIndex(0);
  empresa = EmpresaDeTrabalho();
  b_ordem_entrega->SetVisible(UpperCase(vRamoAtividade) == "AGRI");

  AplicaControleDataFaturamento();
  MostraDataFaturamento();
  PosicionaMultiCTe();
  OrdenaBotoesToolBar(ToolBar1);
  MostraMonitoramento();
}

void TF_Faturamento::FormDestroy(TObject* Sender) {
  TF_Single_Form::FormDestroy(Sender);
  // FormCreate made these two with the application as owner, so they do not go away with this form
  // and are freed here. Clearing the globals keeps other screens from using freed forms.
  if (F_Nota_Faturada) {
    F_Nota_Faturada->Free();
    F_Nota_Faturada = nullptr;
  }
  if (F_Faturamento_Impressao_Parametros) {
    F_Faturamento_Impressao_Parametros->Free();
    F_Faturamento_Impressao_Parametros = nullptr;
  }
  if (F_Faturamento == this) F_Faturamento = nullptr;
}

void TF_Faturamento::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TF_Single_Form::FormKeyDown(Sender, Key, Shift);
  // Setting Key to 0 marks the key as handled, so the focused control does not act on it too. The
  // active tab is not checked here for either key.
  if (Key == VK_F9) {
    Key = 0;
    b_executaClick(Sender);
  } else if (Key == VK_F5) {
    Key = 0;
    btnConcluirExpedicaoClick(Sender);
  }
}

void TF_Faturamento::FormResize(TObject*) {
  // The two halves are shared out only while the romaneio tab is in front. The division is between
  // integers, so a width of 1001 gives 500.
  if (pgcPrincipal->ActivePage() == tbsRomaneio)
    pnlRomaneioPedidosExpedido->Width = pnlBackgroudPedidoRomaneio->Width / 2;
}

// ---- company ------------------------------------------------------------------------

double TF_Faturamento::CodigoEmpresaCombo() const {
  return ValorOuZero(combo_empresas->KeyValue());
}

// Turns the combo's choice into one real company. Code 0 is the "<Todas>" entry, or no choice at
// all, and falls back to the session's current company; code 3 is returned as 3.
double TF_Faturamento::EmpresaDeTrabalho() {
  double codigo = CodigoEmpresaCombo();
  if (codigo != 0) return codigo;
  return ValorOuZero(EmpresaAtual());
}

// Makes the given company the chosen one; a null code becomes 0, the "<Todas>" entry. The table
// row, the combo's key and the cursor of Q_Empresa are set together, since different methods read
// each of them.
void TF_Faturamento::SelecionaEmpresa(const Variant& codigo) {
  // The company is written where the combo reads it from: its field, which
  // the combo shows again whenever its row is read.
  const Variant chave = codigo.IsNull() ? Variant(0) : Variant(codigo.AsFloat());
  if (M_EmpresaEscolhida->Active() && !M_EmpresaEscolhida->IsEmpty()) {
    M_EmpresaEscolhida->Edit();
    M_EmpresaEscolhida->FieldByName("CODIGO_EMPRESA")->SetValue(chave);
    M_EmpresaEscolhida->Post();
  }
  combo_empresas->SetKeyValue(chave);
  Q_Empresa->Locate("CODIGO_EMPRESA", Variant(CodigoEmpresaCombo()));
}

// Keeps vRamoAtividade in step with the company row. An empty list or the "<Todas>" row gives code
// 0, and the session's company is then used, so the branch is looked up for a single company.
void TF_Faturamento::Q_EmpresaAfterScroll(TDataSet& DataSet) {
  double codigo = DataSet.IsEmpty() ? 0 : DataSet.FieldByName("CODIGO_EMPRESA")->AsFloat();
  if (codigo == 0) codigo = ValorOuZero(EmpresaAtual());
  vRamoAtividade = RamoAtividadeEmpresa(static_cast<int>(codigo));
}

void TF_Faturamento::ReabreParametros(double codigo) {
  // The query is closed before its parameter changes, because the new company's row is only
  // fetched by opening it again.
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(codigo);
  Q_Parametros->Open();
}

// The billing-date control of the company whose parameters are open: its
// date with the dashboard, or the plain date.
void TF_Faturamento::AplicaControleDataFaturamento() {
  FparametroControleDataFaturamento =
      static_cast<int>(ParametroNumero("ATIVAR_CONTROLE_DT_FATURAMENTO"));
  // A value of 0 shows the plain date with the top panel at 68; a value of 1 shows the date with
  // its dashboard and needs the taller 130.
  pnl_dataFaturamentoOriginal->SetVisible(FparametroControleDataFaturamento == 0);
  pnl_DataFaturamento->SetVisible(FparametroControleDataFaturamento == 1);
  pnlTopoPrincipalFaturamento->Height = FparametroControleDataFaturamento != 0 ? 130 : 68;
}

// A closed query, a company without a parameter row and a null column all give 0, so callers can
// compare without checking first. A field name that is not in kSqlParametros is not covered by
// this.
double TF_Faturamento::ParametroNumero(const char* campo) const {
  if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return 0;
  TField* f = Q_Parametros->FieldByName(campo);
  return f->IsNull() ? 0 : f->AsFloat();
}

void TF_Faturamento::PosicionaMultiCTe() {
  bool multi = ParametroNumero("ATIVAR_INTEGRACAO_MULTI_CTE") == 1;
  b_MultiCTe->SetVisible(multi);
  // Aligns the button with the panel's right edge: a panel of 800 and a button of 90 put Left at
  // 710. The grid column below follows the button's visibility.
  if (multi) b_MultiCTe->Left = pnlBotoesFuncoes->Width - b_MultiCTe->Width;
  grdRomaneioMultiCTe->Visible = b_MultiCTe->Visible();
}

void TF_Faturamento::MostraMonitoramento() {
  // Opens the parameters itself when they are closed. When they are already open they are taken as
  // the current company's, so a company change has to call ReabreParametros first.
  if (!Q_Parametros->Active())
    ReabreParametros(Q_Empresa->IsEmpty() ? 0
                                          : Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat());
  std::string layout =
      Q_Parametros->IsEmpty() ? "" : Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString();
  // Both conditions are needed: the monitoring flag at exactly 1 and one of the four layout codes.
  // A null or different layout hides the button and its column.
  bool mostra = ParametroNumero("UTILIZA_MONITORAMENTO_VIAGEM") == 1 &&
                (layout == "P" || layout == "T" || layout == "R" || layout == "X");
  b_Monitoramento->SetVisible(mostra);
  grdRomaneioMonitoramento->Visible = mostra;
}

// The simplified manual expedition starts on its own tab with the timer
// stopped; otherwise the invoicing tab is shown, and the answer is true.
bool TF_Faturamento::AbreAbaInicial() {
  if (ProcessoSimplificadoExpedicaoManual) {
    Timer1->SetEnabled(false);
    pgcPrincipal->SetActivePage(tbsExpedicao);
    // CanFocus is asked first because focusing a hidden or disabled control raises an error, and
    // the page may not be showing yet.
    if (edtPedidoExpedicao->CanFocus()) edtPedidoExpedicao->SetFocus();
    return false;
  }
  pgcPrincipal->SetActivePage(tbsFaturamento);
  if (ComboPeriodo->CanFocus()) ComboPeriodo->SetFocus();
  return true;
}

// Only ever starts the timer. Stopping it is left to the callers, so a parameter other than 1
// leaves it as it was.
void TF_Faturamento::HabilitaTimerSeAutomatico() {
  if (ParametroNumero("PESQUISA_AUTOMATICA_ROMANEIO") == 1) Timer1->SetEnabled(true);
}

void TF_Faturamento::combo_empresasCloseUp(TObject*) {
  // Moves the company list to the combo's choice, since MostraMonitoramento and the branch lookup
  // work from the row of Q_Empresa.
  Q_Empresa->Locate("CODIGO_EMPRESA", Variant(CodigoEmpresaCombo()));
  empresa = EmpresaDeTrabalho();
  // Loaded with the working company rather than the combo's code, so choosing "<Todas>" reads the
  // parameters of the session's company. Everything below depends on this row.
  ReabreParametros(empresa);
  // The billing-date control is the company's own: left as the opening set
  // it, a company that controls its billing days would invoice on a closed
  // one, and one that does not would be refused for want of an opened day.
  // Its date, state and dashboard are then that company's.
  AplicaControleDataFaturamento();
  MostraDataFaturamento();
  ProcessoSimplificadoExpedicaoManual = ParametroNumero("EXPEDICAO_MANUAL_SIMPLIFICADA") != 0;
  // The tabs follow the company as the opening sets them: the screen is
  // about to move to the expedition tab of a company that expedites by
  // hand, which would otherwise be a page without its tab, and the romaneio
  // tab would be out of reach.
  tbsExpedicao->TabVisible = ProcessoSimplificadoExpedicaoManual;
  tbsRomaneio->TabVisible = ProcessoSimplificadoExpedicaoManual;
  PosicionaMultiCTe();
  if (AbreAbaInicial()) {
    // Unlike the opening, a company change searches at once even when the automatic search is on,
    // so the previous company's rows are not left until the next tick.
    b_executaClick(this);
    HabilitaTimerSeAutomatico();
  }
  MostraMonitoramento();
}

// ---- tabs, timer, period ------------------------------------------------------------

void TF_Faturamento::pgcPrincipalChange(TObject* Sender) {
  TTabSheet* aba = pgcPrincipal->ActivePage();
  // The invoicing and MDFe tabs share one search routine and are refreshed on each visit. The
  // expedition tab starts nothing here.
  if (aba == tbsFaturamento || aba == tbsMDFe) {
    b_executaClick(Sender);
  } else if (aba == tbsRomaneio) {
    AbreAbaRomaneio();
  }
}

void TF_Faturamento::Timer1Timer(TObject* Sender) {
  // Prefers the company of the current romaneio row, which may differ from the combo's when
  // "<Todas>" is chosen.
  if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
    empresa = Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
  else
    empresa = EmpresaDeTrabalho();
  // Only slaughterhouse branches search again from the timer, and not while the notes panels are
  // showing, so the list does not change under the clerk. The billing date is read on every tick
  // all the same.
  if (RamoFrigorifico(vRamoAtividade) && FexibindoNotasPaineis == 0) b_executaClick(Sender);
  LeDataFaturamento(RuzaviDateTimeEdit3);
}

// Turns a combo position into its first and last day, both included. Periods still running end
// today, finished ones on their last day. A position outside 0 to 5 leaves both dates as the
// caller passed them.
void TF_Faturamento::DatasDoPeriodo(int index, TDateTime hoje, TDateTime& inicial,
                                    TDateTime& final) {
  double dia = std::floor(hoje);
  // DayOfWeek counts from Sunday (1); Monday starts the week.
  double segunda = dia - ((DayOfWeek(TDateTime(dia)) + 5) % 7);
  uint16_t ano, mes, d;
  DecodeDate(TDateTime(dia), ano, mes, d);
  TDateTime primeiroDoMes = EncodeDate(ano, mes, 1);
  switch (index) {
    case 0:
      inicial = final = TDateTime(dia);
      break;
    case 1:
      inicial = final = TDateTime(dia - 1);
      break;
    case 2:
      inicial = TDateTime(segunda);
      final = TDateTime(dia);
      break;
    case 3:
      // The seven days before this week's Monday: with Monday on the 15th, the 8th to the 14th.
      inicial = TDateTime(segunda - 7);
      final = TDateTime(segunda - 1);
      break;
    case 4:
      inicial = primeiroDoMes;
      final = TDateTime(dia);
      break;
    case 5:
      // Counting from the first of the month avoids month lengths: on 20 March this gives 1
      // February, and the day before 1 March is February's last day, leap year or not. In January
      // it goes back to December.
      inicial = IncMonth(primeiroDoMes, -1);
      final = TDateTime(primeiroDoMes - 1);
      break;
    default:
      break;
  }
}

void TF_Faturamento::AplicaPeriodo(TComboBox* combo, TcxDateEdit* inicial, TcxDateEdit* final) {
  // The typed dates of the custom period are kept. Other periods are worked out again at each
  // search from the server's clock, so "Hoje" moves on when the screen stays open past midnight.
  if (combo->ItemIndex() == kPeriodoPersonalizado) return;
  TDateTime a, b;
  DatasDoPeriodo(combo->ItemIndex(), DataHoraServidor(), a, b);
  inicial->SetText(DateToStr(a));
  final->SetText(DateToStr(b));
}

bool TF_Faturamento::ValidaPeriodo(TComboBox* combo, TcxDateEdit* inicial, TcxDateEdit* final,
                                   TQuery* lista) {
  if (combo->ItemIndex() != kPeriodoPersonalizado) return true;
  auto recusa = [&](const char* texto) {
    // The list is closed before the message, so rows of an earlier search do not stay on screen
    // beside dates that were refused.
    lista->Close();
    Recusa(texto, mtWarning, inicial);
  };
  TDateTime a, b;
  if (Trim(inicial->Text()).empty() || !TryStrToDate(inicial->Text(), a) ||
      Trim(final->Text()).empty() || !TryStrToDate(final->Text(), b))
    recusa("Data Inicial e Data Final não podem ser nulas !");
  // Equal dates pass, which makes a period of one day possible.
  if (b < a) recusa("Data inicial não pode ser maior que a final !");
  return true;
}

// The custom period opens its dates for typing; any other searches at once.
void TF_Faturamento::EscolhePeriodo(TComboBox* combo, TPanel* datas, TcxDateEdit* inicial,
                                    TObject* Sender) {
  // No search starts here for the custom period, as its dates are yet to be typed; the clerk
  // starts it afterwards, for instance with F9.
  if (combo->ItemIndex() == kPeriodoPersonalizado) {
    datas->Show();
    if (inicial->CanFocus()) inicial->SetFocus();
  } else {
    datas->Hide();
    if (combo->CanFocus()) combo->SetFocus();
    b_executaClick(Sender);
  }
}

// The common start of both tabs' searches: the checked period, the working
// company, the list closed and the period's dates set.
void TF_Faturamento::FechaParaPesquisa(TcxGrid* grade, TComboBox* combo, TcxDateEdit* inicial,
                                       TcxDateEdit* final, TQuery* lista) {
  // Focus leaves the date fields before their text is read below.
  if (grade->CanFocus()) grade->SetFocus();
  // Comes before AplicaPeriodo because it judges what the clerk typed; fixed periods pass untested
  // and get their dates in the last step.
  ValidaPeriodo(combo, inicial, final, lista);
  empresa = EmpresaDeTrabalho();
  lista->Close();
  AplicaPeriodo(combo, inicial, final);
}

void TF_Faturamento::ComboPeriodoCloseUp(TObject* Sender) {
  EscolhePeriodo(ComboPeriodo, pnData, DataInicial, Sender);
}

// Runs an action with the timer stopped, so no automatic search changes the list meanwhile. The
// restart also happens when the action throws, and it follows the company's parameter, not the
// timer's state before the call.
void TF_Faturamento::SemTimer(const std::function<void()>& acao) {
  Timer1->SetEnabled(false);
  // Screens of this version may be missing: a failed link must not stop the
  // automatic search for the rest of the session.
  ScopeExit volta([this] { HabilitaTimerSeAutomatico(); });
  acao();
}

}  // namespace vorta
