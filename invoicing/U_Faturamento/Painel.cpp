/*
 * Keeps the billing date of the form and, when FparametroControleDataFaturamento is 1, the panel
 * where a clerk opens and closes a day and watches its notes. The text of RuzaviDateTimeEdit3_new
 * is the shared state: both panel queries bind it, with the combo's company, in their BeforeOpen
 * handlers, so refreshing means closing and opening them. Opening or closing a day goes from a
 * question to a database package and then to a fresh reading of the state. A click on a tile opens
 * a list of the notes behind it, and that list can send its shipments back to the main list
 * through ExibeNotasPaineis.
 */
#include <map>
#include <string>
#include <vector>

#include "edocs/lookups/U_DocumentosInconsistentes.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoSQL.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"

// The billing date: read from the database, or, with the billing-date
// control on, typed, opened and closed by the clerk with its dashboard of the
// day's notes by the state of their document.

namespace vorta {

using namespace faturamento;

namespace {

// The control row of the typed billing date: its state and who opened and
// closed it.
constexpr const char* kSqlControleDataFaturamento = R"sql(
SELECT C.ID_CONTROLE_DATA_FATURAMENTO, C.CODIGO_EMPRESA, C.DATA_FATURAMENTO,
       C.USUARIO_ABERTURA, C.DATA_ABERTURA, C.USUARIO_FECHAMENTO, C.DATA_FECHAMENTO,
       C.SITUACAO,
       C.USUARIO_ABERTURA || ' ' || TO_CHAR(C.DATA_ABERTURA, 'DD/MM/YYYY HH24:MI:SS')
       DESC_ABERTURA,
       C.USUARIO_FECHAMENTO || ' ' || TO_CHAR(C.DATA_FECHAMENTO, 'DD/MM/YYYY HH24:MI:SS')
       DESC_FECHAMENTO
  FROM VORTA_FIS.CONTROLE_DATA_FATURAMENTO C
 WHERE C.DATA_FATURAMENTO = :DATA_FATURAMENTO
   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// One count per tile of the dashboard: the notes of the company's billing
// date (QTD_ANTERIORES: contingencies of the days before) by the state of
// their document.
constexpr const char* kSqlPainel = R"sql(
SELECT
       (SELECT NVL(SUM(1), 0)
          FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF, VORTA_VEN.PEDIDO PD
         WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
           AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
           AND NS.ORIGEM = 'A' AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NS.DATA_SAIDA = :DATA_FATURAMENTO
           AND PD.SITUACAO = 'F' AND NF.FORMA_EMISSAO = 1) QTD_FATURADA,
       (SELECT NVL(SUM(1), 0)
          FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF, VORTA_VEN.PEDIDO PD
         WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
           AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
           AND NS.ORIGEM = 'A' AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NS.DATA_SAIDA = :DATA_FATURAMENTO
           AND NF.SITUACAO = 'A' AND NF.FORMA_EMISSAO = 1) QTD_AUTORIZADA,
       (SELECT NVL(SUM(1), 0)
          FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF, VORTA_VEN.PEDIDO PD
         WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
           AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
           AND NS.ORIGEM = 'A' AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NS.DATA_SAIDA = :DATA_FATURAMENTO
           AND NF.SITUACAO = 'D' AND NF.FORMA_EMISSAO = 1) QTD_DIGITACAO,
       (SELECT NVL(SUM(1), 0)
          FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF, VORTA_VEN.PEDIDO PD
         WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
           AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
           AND NS.ORIGEM = 'A' AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NS.DATA_SAIDA = :DATA_FATURAMENTO
           AND NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO = 1) QTD_PROCESSAMENTO,
       (SELECT NVL(SUM(1), 0)
          FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF, VORTA_VEN.PEDIDO PD
         WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
           AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
           AND NS.ORIGEM = 'A' AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NS.DATA_SAIDA = :DATA_FATURAMENTO
           AND NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO IN (2,3,4,5)) QTD_CONTINGENCIA,
       (SELECT NVL(SUM(1), 0)
          FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF, VORTA_VEN.PEDIDO PD
         WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
           AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
           AND NS.ORIGEM = 'A' AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NS.DATA_SAIDA < :DATA_FATURAMENTO
           AND NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO IN (2,3,4,5)) QTD_ANTERIORES,
       (SELECT NVL(SUM(1), 0)
          FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF, VORTA_VEN.PEDIDO PD
         WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
           AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
           AND NS.ORIGEM = 'A' AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NS.DATA_SAIDA = :DATA_FATURAMENTO
           AND NF.SITUACAO = 'G' AND NF.FORMA_EMISSAO = 1) QTD_DENEGADA,
       (SELECT NVL(SUM(1), 0)
          FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF, VORTA_VEN.PEDIDO PD
         WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
           AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
           AND NS.ORIGEM = 'A' AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND NS.DATA_SAIDA = :DATA_FATURAMENTO
           AND NF.SITUACAO = 'C') QTD_CANCELADA,
       USER USUARIO_CONECTADO
  FROM DUAL
)sql";

// The billing date the packages take, of the company chosen.
constexpr const char* kSqlDataFaturamento = R"sql(
 SELECT /*PRG# 4405*/ vorta_ven.pkg_nota_saida.data_faturamento(:codigo_empresa)
        data_faturamento FROM dual
)sql";

// Contingency notes of the day not yet transmitted, asked about before the
// day is closed.
constexpr const char* kSqlNotasContingencia = R"sql(
SELECT NVL(SUM(1), 0) NOTA_CONTINGENCIA
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
   AND NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO IN (2,3,4,5)
   AND NS.ORIGEM = 'A' AND NS.DATA_SAIDA = :DATA_FATURAMENTO
   AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Open and close the typed billing date of the company chosen.
constexpr const char* kSqlAbreDataFaturamento = R"sql(
BEGIN  VORTA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO(:CODIGO_EMPRESA, :DATA_FATURAMENTO); END;
)sql";
// Takes the same two parameters as the opening block, which lets MudaDataFaturamento run either
// one.
constexpr const char* kSqlFechaDataFaturamento = R"sql(
BEGIN  VORTA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO(:CODIGO_EMPRESA, :DATA_FATURAMENTO); END;
)sql";

}  // namespace

// The billing-date control and its dashboard; shown instead of the plain
// billing date when the parameter turns the control on.
void TF_Faturamento::CriaPainelDataFaturamento() {
  // Holds at most the one control row of the typed day and company; an empty result means the day
  // has no control row yet.
  Q_ControleDataFaturamento =
      QueryDaTela(this, "Q_ControleDataFaturamento", kSqlControleDataFaturamento);
  Q_ControleDataFaturamento->CachedUpdates = true;
  // The parameters are bound at the moment of opening, so callers need only close and open the
  // query and cannot forget to pass a new date or company.
  Q_ControleDataFaturamento->BeforeOpen = [this](TDataSet& ds) {
    Q_ControleDataFaturamentoBeforeOpen(ds);
  };
  DS_ControleDataFaturamento =
      FonteDe(this, "DS_ControleDataFaturamento", Q_ControleDataFaturamento);

  // Returns one row with a column per tile, so a single open refreshes them all. A note in state P
  // counts under Processamento when its FORMA_EMISSAO is 1; with 4 it counts under Contingências
  // if it is of the billing date, or under Anteriores if it is of an earlier day. The tiles are
  // not parts of a sum: QTD_FATURADA goes by the order's state and the others by the document's,
  // so one authorised note can count in two.
  Q_Painel = QueryDaTela(this, "Q_Painel", kSqlPainel);
  Q_Painel->BeforeOpen = [this](TDataSet& ds) { Q_PainelBeforeOpen(ds); };
  DS_Painel = FonteDe(this, "DS_Painel", Q_Painel);

  pnl_DataFaturamento = make<TPanel>(this, "pnl_DataFaturamento", pnlTopoPrincipalFaturamento);
  pnl_DataFaturamento->Color = clWhite;
  // Starts hidden, as the panel has no use while the billing-date control is off.
  pnl_DataFaturamento->Hide();
  pnl_botoesFaturamento = make<TPanel>(this, "pnl_botoesFaturamento", pnl_DataFaturamento);
  lblDataFaturamento_new = make<TLabel>(this, "lblDataFaturamento_new", pnl_botoesFaturamento);
  lblDataFaturamento_new->Caption = "Data Faturamento";
  RuzaviDateTimeEdit3_new =
      make<TcxDateEdit>(this, "RuzaviDateTimeEdit3_new", pnl_botoesFaturamento);
  // Change and exit do the same refresh, so the counts follow the text while it is edited and once
  // more when the clerk leaves the box.
  RuzaviDateTimeEdit3_new->OnChange = [this](TObject* s) {
    RuzaviDateTimeEdit3_newPropertiesChange(s);
  };
  RuzaviDateTimeEdit3_new->OnExit = [this](TObject* s) { RuzaviDateTimeEdit3_newExit(s); };
  auto botaoData = [this](const char* name, const char* caption, const char* hint) {
    return BotaoTela(this, name, pnl_botoesFaturamento, caption, hint);
  };
  btn_abrir = botaoData("btn_abrir", "Abrir", "Abrir Data Faturamento");
  btn_abrir->OnClick = [this](TObject* s) { btn_abrirClick(s); };
  btn_Fechar = botaoData("btn_Fechar", "Fechar", "Fechar Data Faturamento");
  btn_Fechar->OnClick = [this](TObject* s) { btn_FecharClick(s); };
  btnAtualizar = botaoData("btnAtualizar", "Atualizar", "Atualiza Controle Data Faturamento");
  btnAtualizar->OnClick = [this](TObject* s) { btnAtualizarClick(s); };
  // The caption and colour set here are only a start; AtualizaSituacaoDataFaturamento replaces
  // them, or hides the label, once the day's state is read.
  pnl_EtiquetaSituacaoFat = make<TPanel>(this, "pnl_EtiquetaSituacaoFat", pnl_botoesFaturamento);
  pnl_EtiquetaSituacaoFat->Caption = "ABERTO";
  pnl_EtiquetaSituacaoFat->Color = 0x008000;

  pnlDashBoard = make<TPanel>(this, "pnlDashBoard", pnl_DataFaturamento);
  // One entry holds all that makes a tile. A new tile needs an entry below, a column in
  // kSqlPainel, a click handler, and the two members that will point at its controls.
  struct Tile {
    const char* painel;
    const char* texto;
    // Must match a column alias of kSqlPainel, as the box is bound to it by name.
    const char* campo;
    const char* caption;
    const char* hint;
    // A pointer to a member function, so the table can name the handlers without an object; the
    // loop below supplies the form.
    void (TF_Faturamento::*clique)(TObject*);
    TColor cor;
    // Addresses of the form's own members, which the loop fills with the controls it creates.
    TPanel** p;
    TDBEdit** t;
  };
  const Tile tiles[] = {
      {"pnlFaturadas", "DBTXT_Faturadas", "QTD_FATURADA", "Faturadas",
       "Clique aqui para visualizar as notas Faturadas", &TF_Faturamento::DBTXT_FaturadasClick,
       0xC0DCC0, &pnlFaturadas, &DBTXT_Faturadas},
      {"pnlAutorizadas", "DBTXT_Autorizadas", "QTD_AUTORIZADA", "Autorizadas",
       "Clique aqui para visualizar as notas Autorizadas", &TF_Faturamento::DBTXT_AutorizadasClick,
       clWhite, &pnlAutorizadas, &DBTXT_Autorizadas},
      {"pnlDigitacao", "DBTXT_Digitacao", "QTD_DIGITACAO", "Digitação",
       "Clique aqui para visualizar as notas em Digitação", &TF_Faturamento::DBTXT_DigitacaoClick,
       13619199, &pnlDigitacao, &DBTXT_Digitacao},
      {"pnlProcessamento", "DBTXT_Processamento", "QTD_PROCESSAMENTO", "Processamento",
       "Clique aqui para visualizar as notas em Processamento",
       &TF_Faturamento::DBTXT_ProcessamentoClick, 13612943, &pnlProcessamento,
       &DBTXT_Processamento},
      {"pnlContingencia", "DBTXT_Contingencia", "QTD_CONTINGENCIA", "Contingências",
       "Clique aqui para visualizar as notas em Contingência",
       &TF_Faturamento::DBTXT_ContingenciaClick, 11794687, &pnlContingencia, &DBTXT_Contingencia},
      {"pnlAnteriores", "DBTXT_Anteriores", "QTD_ANTERIORES", "Anteriores",
       "Clique aqui para visualizar as Contingências Anteriores",
       &TF_Faturamento::DBTXT_AnterioresClick, 11794687, &pnlAnteriores, &DBTXT_Anteriores},
      {"pnlDenegadas", "DBTXT_Denegadas", "QTD_DENEGADA", "Denegadas",
       "Clique aqui para visualizar as notas Denegadas", &TF_Faturamento::DBTXT_DenegadasClick,
       clWhite, &pnlDenegadas, &DBTXT_Denegadas},
      {"pnlCanceladas", "DBTXT_Canceladas", "QTD_CANCELADA", "Canceladas",
       "Clique aqui para visualizar as notas Canceladas", &TF_Faturamento::DBTXT_CanceladasClick,
       clWhite, &pnlCanceladas, &DBTXT_Canceladas},
  };
  for (const Tile& t : tiles) {
    auto* p = make<TPanel>(this, t.painel, pnlDashBoard);
    p->Caption = t.caption;
    p->Color = t.cor;
    p->Hint = t.hint;
    p->ShowHint = true;
    auto* texto = make<TDBEdit>(this, t.texto, p);
    // The count comes through the data source, so reopening Q_Painel is enough to change the
    // number shown.
    texto->bind(DS_Painel, t.campo);
    // The number is a result, not an entry: it cannot be typed over, and the Tab key passes it by.
    texto->ReadOnly = true;
    texto->TabStop = false;
    texto->Hint = t.hint;
    texto->ShowHint = true;
    // Copies the member pointer into the handler. Capturing t by reference would leave it
    // dangling, since the table is a local gone by the time anyone clicks.
    p->OnClick = [this, clique = t.clique](TObject* s) { (this->*clique)(s); };
    // The box lies on top of the panel and would take the click itself, so both get the same
    // handler.
    texto->OnClick = p->OnClick;
    *t.p = p;
    *t.t = texto;
  }
  pnl_dadosFaturamento = make<TPanel>(this, "pnl_dadosFaturamento", pnl_DataFaturamento);
  lblAbertura = make<TLabel>(this, "lblAbertura", pnl_dadosFaturamento);
  lblAbertura->Caption = "Abertura:";
  DBTXT_Abertura = make<TDBEdit>(this, "DBTXT_Abertura", pnl_dadosFaturamento);
  // The SQL joins the user and the time into one text, so no formatting is needed here. For a day
  // not yet closed both closing parts are null, and Oracle's concatenation leaves just the single
  // space between them, so the Fechamento box looks blank.
  DBTXT_Abertura->bind(DS_ControleDataFaturamento, "DESC_ABERTURA");
  DBTXT_Abertura->ReadOnly = true;
  DBTXT_Abertura->TabStop = false;
  lblFechamento = make<TLabel>(this, "lblFechamento", pnl_dadosFaturamento);
  lblFechamento->Caption = "Fechamento:";
  DBTXT_Fechamento = make<TDBEdit>(this, "DBTXT_Fechamento", pnl_dadosFaturamento);
  DBTXT_Fechamento->bind(DS_ControleDataFaturamento, "DESC_FECHAMENTO");
  DBTXT_Fechamento->ReadOnly = true;
  DBTXT_Fechamento->TabStop = false;
}

// The billing date into the control the parameter shows; with the control
// on, its dashboard and state too.
void TF_Faturamento::MostraDataFaturamento() {
  // The date has to be in the box before the two refreshes, because their queries take it from
  // there.
  if (FparametroControleDataFaturamento == 1) {
    LeDataFaturamento(RuzaviDateTimeEdit3_new);
    AtualizaPainel();
    AtualizaSituacaoDataFaturamento();
  } else {
    LeDataFaturamento(RuzaviDateTimeEdit3);
  }
}

// Asks the database for the billing date of the company in Q_Empresa, or of company 0 when that
// query is empty. The dashboard's queries take their company from CodigoEmpresaCombo instead.
void TF_Faturamento::LeDataFaturamento(TcxDateEdit* destino) {
  auto q = AbreQuery(
      kSqlDataFaturamento,
      {{"codigo_empresa",
        Variant(Q_Empresa->IsEmpty() ? 0.0
                                     : Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat())}});
  TField* f = q->FieldByName("data_faturamento");
  // A null date empties the box. Otherwise the time is cut off, so a value of the 10th at 14:30 is
  // shown as the 10th alone.
  destino->SetText(f->IsNull() ? "" : DateToStr(DateOf(f->AsDateTime())));
}

// Gives the date in whichever box the parameter puts in use. Text that is not a date raises
// nothing and yields a default TDateTime, so a caller that needs a real day has to test for that.
TDateTime TF_Faturamento::DataFaturamento() {
  TcxDateEdit* edit =
      FparametroControleDataFaturamento == 1 ? RuzaviDateTimeEdit3_new : RuzaviDateTimeEdit3;
  TDateTime d;
  if (!TryStrToDate(edit->Text(), d)) return TDateTime();
  return d;
}

// The dashboard and the date control read the typed billing date (none when
// it is not a date) of the combo's company.
void TF_Faturamento::BindDataFaturamento(TQuery* q) {
  // The box is often read half typed, since each change refreshes the panel, so the conversion
  // must not raise. With the parameter null no date comparison in the SQL holds: NVL turns every
  // count into 0, and the control query finds no row, which hides the state label.
  TDateTime d;
  if (TryStrToDate(RuzaviDateTimeEdit3_new->Text(), d))
    q->ParamByName("DATA_FATURAMENTO").SetAsDateTime(d);
  else
    q->ParamByName("DATA_FATURAMENTO").Clear();
  q->ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresaCombo());
}

// Runs just before each opening of the dashboard query, whoever asked for it.
void TF_Faturamento::Q_PainelBeforeOpen(TDataSet&) { BindDataFaturamento(Q_Painel); }

void TF_Faturamento::Q_ControleDataFaturamentoBeforeOpen(TDataSet&) {
  BindDataFaturamento(Q_ControleDataFaturamento);
}

// The close is needed: opening a dataset that is already open does nothing, so the handler would
// not bind the new date and the old counts would stay.
void TF_Faturamento::AtualizaPainel() {
  Q_Painel->Close();
  Q_Painel->Open();
}

// Reads the state afresh rather than from the last opening, as another user may have changed it.
// An empty text stands for a day without a control row; the reopening also updates the Abertura
// and Fechamento boxes bound to the same query.
std::string TF_Faturamento::LeSituacaoDataFaturamento() {
  Q_ControleDataFaturamento->Close();
  Q_ControleDataFaturamento->Open();
  return Q_ControleDataFaturamento->IsEmpty()
             ? ""
             : Q_ControleDataFaturamento->FieldByName("SITUACAO")->AsString();
}

// Turns the state into a label and two buttons. State A shows ABERTO and allows only Fechar; F
// shows FECHADO and allows only Abrir, so a closed day can be opened again; any other result, such
// as no control row, hides the label and allows only Abrir.
void TF_Faturamento::AtualizaSituacaoDataFaturamento() {
  std::string situacao = LeSituacaoDataFaturamento();
  if (situacao == "A") {
    pnl_EtiquetaSituacaoFat->Show();
    pnl_EtiquetaSituacaoFat->Color = 0x008000;
    pnl_EtiquetaSituacaoFat->Caption = "ABERTO";
  } else if (situacao == "F") {
    pnl_EtiquetaSituacaoFat->Show();
    pnl_EtiquetaSituacaoFat->Color = 0x808080;
    pnl_EtiquetaSituacaoFat->Caption = "FECHADO";
  } else {
    pnl_EtiquetaSituacaoFat->Hide();
  }
  // The two conditions are opposites, so exactly one button is enabled at a time.
  btn_abrir->SetEnabled(situacao != "A");
  btn_Fechar->SetEnabled(situacao == "A");
}

// Asks before opening or closing ("Abrir", "Fechar") the typed billing date,
// then refreshes its state and the dashboard.
bool TF_Faturamento::ConfirmaDataFaturamento(const char* acao) {
  // Any answer but yes returns false before anything is read again, and the callers then do
  // nothing.
  if (MessageDlg(std::string("Deseja ") + acao + " o Faturamento do dia " +
                     RuzaviDateTimeEdit3_new->Text() + "?",
                 mtConfirmation, mbYesNo, 0) != mrYes)
    return false;
  // Brings the panel up to date before the change itself is made; MudaDataFaturamento reads the
  // state once more afterwards.
  AtualizaSituacaoDataFaturamento();
  AtualizaPainel();
  return true;
}

// Runs the package's block on the typed date; its refusal is shown, not raised.
void TF_Faturamento::MudaDataFaturamento(const char* bloco) {
  // The date is converted inside the try, so text that is not a date ends in the same message box
  // as an error from the package. The state is read again only after success; on an error the
  // label and buttons stay as they were.
  try {
    ExecutaSQL(bloco, {{"CODIGO_EMPRESA", Variant(CodigoEmpresaCombo())},
                       {"DATA_FATURAMENTO", Variant(StrToDate(RuzaviDateTimeEdit3_new->Text()))}});
    AtualizaSituacaoDataFaturamento();
  } catch (const Exception& e) {
    MessageDlg("Erro: " + std::string(e.what()), mtInformation, {mbOK}, 0);
  }
}

// Needs no check beyond the question, unlike closing, which looks for contingency notes first.
void TF_Faturamento::btn_abrirClick(TObject*) {
  if (ConfirmaDataFaturamento("Abrir")) MudaDataFaturamento(kSqlAbreDataFaturamento);
}

// Closes the day in three steps: the clerk confirms, contingency notes are counted and asked
// about, and only then does the package run.
void TF_Faturamento::btn_FecharClick(TObject*) {
  if (!ConfirmaDataFaturamento("Fechar")) return;
  // Outside any try of this method, so text that is not a date raises here and the package is not
  // reached.
  TDateTime dia = StrToDate(RuzaviDateTimeEdit3_new->Text());
  auto q = AbreQuery(kSqlNotasContingencia, {{"DATA_FATURAMENTO", Variant(dia)},
                                             {"CODIGO_EMPRESA", Variant(CodigoEmpresaCombo())}});
  // The SUM gives one row even without notes, and NVL makes it 0, so the field can be read with no
  // empty test. At 0 the && skips the question; at 2 the clerk is asked, and any answer but yes
  // calls Abort, which ends the click with a silent exception instead of an error message.
  if (q->FieldByName("NOTA_CONTINGENCIA")->AsFloat() > 0 &&
      MessageDlg(
          "Encontramos notas em contingência que não foram transmitidas ainda. Deseja continuar?",
          mtConfirmation, mbYesNo, 0) != mrYes)
    Abort();
  MudaDataFaturamento(kSqlFechaDataFaturamento);
}

// Refreshes the counts only; the state label and the two date buttons keep what they last showed.
void TF_Faturamento::btnAtualizarClick(TObject*) { AtualizaPainel(); }

// Reruns both queries at every change of the text, including those that leave it unfinished;
// BindDataFaturamento copes with these by clearing the date.
void TF_Faturamento::RuzaviDateTimeEdit3_newPropertiesChange(TObject*) {
  AtualizaPainel();
  AtualizaSituacaoDataFaturamento();
}

void TF_Faturamento::RuzaviDateTimeEdit3_newExit(TObject*) {
  AtualizaPainel();
  AtualizaSituacaoDataFaturamento();
}

// Lists the notes behind one tile by switching criteria on and off in the list form's query. The
// code passed in must be a key of the map, since at() throws for an unknown one.
void TF_Faturamento::MostraDocumentosPainel(const std::string& codigo) {
  // Each list sets the conditions of one tile. CO and COA share three criteria and differ in the
  // first, which picks the billing date for one and the days before it for the other.
  static const std::map<std::string, std::vector<std::string>> criterios = {
      {"F", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL"}},
      {"A", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-AUTORIZADO"}},
      {"DI", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-DIGITACAO"}},
      {"P", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-PROCESSAMENTO"}},
      {"CO",
       {"CRITERIO-DATA-SAIDA", "CRITERIO-CONTINGENCIA", "CRITERIO-EMISSAO-CONTINGENCIA",
        "CRITERIO-PROCESSAMENTO"}},
      {"COA",
       {"CRITERIO-CONTINGENCIA-ANTERIORES", "CRITERIO-CONTINGENCIA",
        "CRITERIO-EMISSAO-CONTINGENCIA", "CRITERIO-PROCESSAMENTO"}},
      {"D", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-DENEGADO"}},
      {"C", {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-CANCELADA"}},
  };
  // The owner releases the form on every way out, also when the refusal of an empty list raises.
  Owned<TF_DocumentosInconsistentes> lista = Create<TF_DocumentosInconsistentes>();
  TQuery* q = lista->Q_DocumentosInconsistentes;
  // All criteria go off before the tile's own go on, so none left active by default narrows the
  // list. In the reverse order this call would switch off the ones just chosen.
  AtivaCriterio(q, TF_DocumentosInconsistentes::Criterios(), false);
  AtivaCriterio(q, criterios.at(codigo), true);
  // FindParam returns null for a missing parameter where ParamByName would raise, so a query
  // without the date is accepted. The company below is looked up with ParamByName because it must
  // be there.
  if (TParam* data = q->Params.FindParam("DATA_FATURAMENTO")) {
    TDateTime dia;
    if (TryStrToDate(RuzaviDateTimeEdit3_new->Text(), dia))
      data->SetAsDateTime(dia);
    else
      data->Clear();
  }
  q->ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresaCombo());
  q->Open();
  // Checked before the window opens, so a tile at 0 normally gives a message instead of an empty
  // list.
  if (q->IsEmpty()) Recusa("Sem dados para exibir!", mtInformation);
  // Has to be set before ShowModal, which does not return until the window is closed. The list
  // form calls back with the first and last day of what it chose, and this form does the showing.
  lista->ExibirNotas = [this](TDateTime menor, TDateTime maior) {
    ExibeNotasPaineis(menor, maior);
  };
  lista->ShowModal();
}

// The shipments the dashboard's list put under key 99, on the list of the
// Faturamento tab, with the period they span.
void TF_Faturamento::ExibeNotasPaineis(TDateTime menor, TDateTime maior) {
  // With the four state boxes ticked, none of these states is filtered out, so the chosen
  // shipments can appear whichever of them they are in.
  for (TCheckBox* estado : {cbPendentes, cbAptosFaturar, cbFaturados, cbAutorizados})
    estado->SetChecked(true);
  // Set before the search so that it can tell it is showing the dashboard's notes, and set again
  // after it so that the flag ends at 1 whatever the search does to it.
  SetexibindoNotasPaineis(1);
  {
    // True only while the click runs. The guard puts it back to false even if the search raises,
    // so a later search by the clerk is not taken for one from the dashboard.
    pesquisaDoPainel_ = true;
    ScopeExit fim([this] { pesquisaDoPainel_ = false; });
    B_Localiza->Click();
  }
  SetexibindoNotasPaineis(1);
  // Filled only after the search, which therefore ran with the earlier text still in these boxes.
  // From here on they show the period the listed shipments span.
  DataInicial->SetText(DateToStr(menor));
  DataFinal->SetText(DateToStr(maior));
}

// Each tile handler only passes its key to MostraDocumentosPainel, so a key changed here must
// change in that method's map too.
void TF_Faturamento::DBTXT_FaturadasClick(TObject*) { MostraDocumentosPainel("F"); }
void TF_Faturamento::DBTXT_AutorizadasClick(TObject*) { MostraDocumentosPainel("A"); }
// These keys are not the state letters of the database. There D is a note still being typed and G
// a denied one; here DI is the typed one and D the denied one.
void TF_Faturamento::DBTXT_DigitacaoClick(TObject*) { MostraDocumentosPainel("DI"); }
void TF_Faturamento::DBTXT_ProcessamentoClick(TObject*) { MostraDocumentosPainel("P"); }
void TF_Faturamento::DBTXT_ContingenciaClick(TObject*) { MostraDocumentosPainel("CO"); }
void TF_Faturamento::DBTXT_AnterioresClick(TObject*) { MostraDocumentosPainel("COA"); }
void TF_Faturamento::DBTXT_DenegadasClick(TObject*) { MostraDocumentosPainel("D"); }
void TF_Faturamento::DBTXT_CanceladasClick(TObject*) { MostraDocumentosPainel("C"); }

}  // namespace vorta
