// The dialog itself: its controls and queries, what it reads on showing,
// the bank filter and the print through the bank's own layout.
#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/U_Library.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/boletos/U_Nota_Faturada_Detalhe_Impressao.h"
#include "layouts/boletos/U_Nota_Faturada_Detalhe_Impressao/Consultas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/StdCtrls.h"
#include "standalone/note/U_Nota_Avulsa.h"

namespace vorta {

// Builds the boleto dialog, prepares its lists and edits on showing, and prints the selected notes
// through a bank's layout. AbreBoletos creates the form, picks the note query for a shipment or a
// stand-alone note, opens it and shows the form modally, so FormShow finds the list already
// loaded. FormShow then reads the company's parameters, which decide the usable print button and
// whether the first boleto number can be typed. Printing turns the grid selection into an SQL
// condition, completes the saved boleto query and hands it with the printer to the bank's export.
// The list is then reopened with nothing selected.
TF_Nota_Faturada_Detalhe_Impressao* F_Nota_Faturada_Detalhe_Impressao = nullptr;

namespace {

// The screen's amounts, the notes' totals among them.
const char* const kFormatoValor = "###,###,##0.00";

// Read on every showing; an empty result leaves Metodo_Faturamento as an empty string.
const char* const kSqlMetodoFaturamento = R"sql(
SELECT /*PRG# 4493*/ calculo_faturamento FROM vorta.config_vorta
)sql";

const char* const kSqlBoletoLaserEmpresa = R"sql(
SELECT IMPRIME_BOLETO_LASER FROM VORTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Proposes the number after the one held by the title that Q_SequenciaBoleto finds: a title
// numbered 1041 offers 1042. A title without a number gives NULL, since NULL + 1 stays NULL in
// SQL.
const char* const kSqlProximoBoleto = R"sql(
SELECT /*PRG# 4493*/ NUMERO_TITULO_BANCO + 1 PROXIMO
  FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

const char* const kSqlPesquisaBancos = R"sql(
SELECT /*PRG# 4493*/ Codigo_Banco "Código", Nome "Nome"
  FROM VORTA_FIN.Banco
 WHERE nome like :wordsearch
)sql";

// Gives the name of the export to call, so adding a bank's layout needs this column filled as well
// as the export itself.
const char* const kSqlLayoutBanco = R"sql(
select    PROCEDURE_IMPRIME_BOLETO from    VORTA_FIN.BANCO where    CODIGO_BANCO = :CODIGO_BANCO
)sql";

TQuery* Consulta(TComponent* f, const char* nome, const char* sql) {
  return QueryDaTela(f, nome, sql);
}

}  // namespace

// Builds controls first, then queries, then the bindings between them. The queries receive their
// text here but none is opened; the opener and FormShow do that.
TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(TComponent* owner)
    : TFilter(owner),
      RDprint(std::make_unique<TRDprint>()),
      gbBoleto_(std::make_unique<TgbTitulo>()) {
  SetName("F_Nota_Faturada_Detalhe_Impressao");
  Caption = "Detalhe Nota Faturada";
  Width = 906;
  Height = 515;
  b_Sair = BotaoPlano(this, ToolBar1, "b_Sair", "&Sair",
                      &TF_Nota_Faturada_Detalhe_Impressao::b_SairClick);
  b_imprime = BotaoPlano(this, ToolBar1, "b_imprime", "&Imprimir",
                         &TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick);
  B_ImpressaoLaser = BotaoPlano(this, ToolBar1, "B_ImpressaoLaser", "Impressão a &Laser",
                                &TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick);
  // Stays hidden until FormShow has read the company's parameter.
  B_ImpressaoLaser->SetVisible(false);
  // The inherited confirm and cancel buttons have no role here, so they are disabled as well as
  // hidden.
  for (TSpeedButton* b : {B_OK, B_Cancela}) {
    b->SetVisible(false);
    b->SetEnabled(false);
  }

  TPanel* painel = Painel(this, "Panel1", this, alTop);
  CheckBox1 = make<TCheckBox>(this, "CheckBox1", painel);
  CheckBox1->Caption = "Selecionar Todos";
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  CurrencyEdit1 = make<TNumEdit>(this, "CurrencyEdit1", painel);
  RotuloDe(this, "Label1", CurrencyEdit1, "Banco");
  CurrencyEdit1->OnExit = [this](TObject* s) { CurrencyEdit1Exit(s); };
  CurrencyEdit1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    CurrencyEdit1KeyDown(s, k, sh);
  };
  b_banco = Botao(this, "b_banco", painel, "");
  b_banco->Hint = "Pesquisa Bancos";
  b_banco->OnClick = [this](TObject* s) { b_bancoClick(s); };
  Label5 = Rotulo(this, "Label5", painel, "<Todos>");
  Label5->Font.Bold = true;
  Label5->Font.Color = clNavy;
  // The first boleto's number shows as the screen shows its amounts.
  boleto_1 = make<TNumEdit>(this, "boleto_1", painel);
  boleto_1->Decimals = 2;
  boleto_1->DisplayFormat = kFormatoValor;
  RotuloDe(this, "Label2", boleto_1, "Nro. 1º Boleto");
  boleto_2 = make<TNumEdit>(this, "boleto_2", painel);
  boleto_2->Decimals = 2;
  boleto_2->DisplayFormat = kFormatoValor;
  RotuloDe(this, "Label3", boleto_2, "Confirme Nro. 1º Boleto");
  RuzaviDateTimeEdit1 = make<TcxDateEdit>(this, "RuzaviDateTimeEdit1", painel);
  RotuloDe(this, "Label4", RuzaviDateTimeEdit1, "Data Base");

  Q_Nota = Consulta(this, "Q_Nota", kSqlNotaBoleto);
  Q_NotaVazodazo = Consulta(this, "Q_NotaVazodazo", kSqlNotaBoletoVazodazo);
  Q_Nota_Avulsa = Consulta(this, "Q_Nota_Avulsa", kSqlNotaBoletoAvulsa);
  Q_Indice = Consulta(this, "Q_Indice", kSqlIndiceBoleto);
  Q_SequenciaBoleto = Consulta(this, "Q_SequenciaBoleto", kSqlSequenciaBoleto);
  Q_Impressao_Boleto = Consulta(this, "Q_Impressao_Boleto", kSqlImpressaoBoleto);
  Q_Impressao_Boleto_Avulsa =
      Consulta(this, "Q_Impressao_Boleto_Avulsa", kSqlImpressaoBoletoAvulsa);
  Q_Impressao_Boleto_Laser = Consulta(this, "Q_Impressao_Boleto_Laser", kSqlBoletoLaserNotas);
  Q_Impressao_Boleto_Avulsa_Laser =
      Consulta(this, "Q_Impressao_Boleto_Avulsa_Laser", kSqlBoletoLaserNotaAvulsa);
  Q_Parametros = Consulta(this, "Q_Parametros", kSqlParametrosBoleto);
  Q_ParametrosFinanceiro = Consulta(this, "Q_ParametrosFinanceiro", kSqlParametrosFinanceiroBoleto);
  Q_DadosCedente = Consulta(this, "Q_DadosCedente", kSqlDadosCedenteBoleto);
  Q_AgenciaBoleto = Consulta(this, "Q_AgenciaBoleto", kSqlAgenciaBoletoNota);
  Q_Observacao_Banco = Consulta(this, "Q_Observacao_Banco", kSqlObservacaoBancoNota);
  // Runs on every opening, so the format also reaches the list after ReabreNotas and after the
  // opener has replaced the SQL. FindField tolerates a note query that has no such column.
  Q_Nota->AfterOpen = [this](TDataSet&) {
    if (TField* f = Q_Nota->FindField("valor_total")) f->DisplayFormat = kFormatoValor;
  };

  DS_Nota = FonteDe(this, "DS_Nota", Q_Nota);
  TcxGrid* grade = nullptr;
  DBGrid1 = Grade(this, "cxGrid1", this, DS_Nota, &grade, "DBGrid1");
  // ListaNotasSelecionadas reads the selected rows, so several notes can be printed in one run
  // only with multiple selection on.
  DBGrid1->OptionsSelection.MultiSelect = true;
  Coluna(DBGrid1, "CODIGO_BANCO", "Banco");
  Coluna(DBGrid1, "NOTA_SAIDA", "Nota Fiscal");
  Coluna(DBGrid1, "DATA_EMISSAO", "Data Emissão")->Width = 71;
  Coluna(DBGrid1, "VALOR_TOTAL", "Valor Total");
  Coluna(DBGrid1, "CGC", "CNPJ")->Width = 110;
  Coluna(DBGrid1, "RAZAO_SOCIAL", "Razão Social")->Width = 278;
  Coluna(DBGrid1, "SITUACAO", "Situação Título")->Width = 77;

  // RDprint as the bank layouts receive it; they set their own geometry.
  RDprint->TamanhoQteLinhas = 24;
  RDprint->TamanhoQteColunas = 82;
  RDprint->TamanhoQteLPP = Seis;
  RDprint->FonteTamanhoPadrao = S12cpp;
  RDprint->PortaComunicacao = "LPT1";
  RDprint->ReduzParaCaber = true;
  RDprint->OpcoesPreview.Preview = false;

  // FormCreate.
  Empresa = 0;
  // Keeps the untouched query texts, because printing appends conditions to the live SQL. The
  // choice between stand-alone and shipment text is made once, here, so the stand-alone screen's
  // global must already be set when the dialog is created.
  sql_impressao_boleto = (Avulsa() ? Q_Impressao_Boleto_Avulsa : Q_Impressao_Boleto)->SQL.Text();
  sql_boleto_laser = Q_Impressao_Boleto_Laser->SQL.Text();
  sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser->SQL.Text();
}

// Clears the global only while it still points to this dialog; one created later and registered in
// its place is left alone.
TF_Nota_Faturada_Detalhe_Impressao::~TF_Nota_Faturada_Detalhe_Impressao() {
  if (F_Nota_Faturada_Detalhe_Impressao == this) F_Nota_Faturada_Detalhe_Impressao = nullptr;
}

bool TF_Nota_Faturada_Detalhe_Impressao::Avulsa() const { return F_Nota_Avulsa != nullptr; }

// Depends on RamoAtividade, which FormShow fills; before that it answers false. A true answer
// sends the selected notes through the CLAUSULA_IN table instead of a literal list.
bool TF_Nota_Faturada_Detalhe_Impressao::Frigorifico() const {
  return RamoAtividade == "FRIG" || RamoAtividade == "SOAP";
}

// Expects Q_Nota to be open already if there are notes to show. The settings are read again at
// each showing, so a changed parameter takes effect the next time the dialog opens.
void TF_Nota_Faturada_Detalhe_Impressao::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  Owned<TQuery> metodo = AbreQuery(kSqlMetodoFaturamento);
  Metodo_Faturamento =
      metodo->IsEmpty() ? "" : metodo->FieldByName("calculo_faturamento")->AsString();
  Calculo_Mora = ValorConfiguracao("calculo_mora").AsString();
  Calculo_Multa = ValorConfiguracao("calculo_multa").AsString();
  // An opener that leaves Empresa at 0 gets the connection's current company; any other value is
  // used as given, for both the laser parameter and the line of business.
  const int empresa =
      Empresa == 0 ? static_cast<int>(ValorOuZero(EmpresaAtual())) : static_cast<int>(Empresa);
  Owned<TQuery> parametro = AbreQuery(kSqlBoletoLaserEmpresa, {{"CODIGO_EMPRESA", empresa}});
  // A company without a parameter row counts as 0, which leaves the pre-printed form road
  // available.
  const double laser = parametro->IsEmpty()
                           ? 0
                           : ValorOuZero(parametro->FieldByName("IMPRIME_BOLETO_LASER")->Value());
  B_ImpressaoLaser->SetVisible(laser == 1);
  b_imprime->SetEnabled(laser != 1);
  RamoAtividade = RamoAtividadeEmpresa(empresa);

  // Everything starts selected, so printing at once covers the whole list unless the user narrows
  // it.
  if (Q_Nota->Active()) DBGrid1->SelectAll();
  // The first row's bank becomes the initial filter; an empty list leaves the edit as it was.
  if (Q_Nota->Active() && !Q_Nota->IsEmpty()) {
    Q_Nota->First();
    CurrencyEdit1->SetValue(ValorOuZero(Q_Nota->FieldByName("codigo_banco")->Value()));
  }
  if (laser != 0) {
    for (TNumEdit* e : {boleto_1, boleto_2}) {
      e->SetEnabled(false);
      e->Color = clMenu;
      e->SetValue(0);
    }
  } else {
    Q_SequenciaBoleto->Close();
    Q_SequenciaBoleto->Open();
    const Variant titulo =
        Q_SequenciaBoleto->IsEmpty()
            ? Variant()
            : Q_SequenciaBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
    // With no title found the parameter is null, which matches no row in an SQL equality, and the
    // test below then leaves both edits unchanged.
    Owned<TQuery> proximo = AbreQuery(kSqlProximoBoleto, {{"SEQUENCIAL_TITULO_RECEBER", titulo}});
    if (!titulo.IsNull() && !proximo->IsEmpty()) {
      // Both edits get the same proposal, so the confirmation already matches unless the user
      // changes one of them.
      for (TNumEdit* e : {boleto_1, boleto_2}) {
        e->SetEnabled(true);
        e->Color = clWindow;
        e->SetValue(ValorOuZero(proximo->FieldByName("PROXIMO")->Value()));
      }
    }
  }
  if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
}

void TF_Nota_Faturada_Detalhe_Impressao::b_SairClick(TObject*) { Close(); }

void TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click(TObject*) {
  if (Q_Nota->Active()) DBGrid1->SelectAll();
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit(TObject*) {
  const double codigo = CurrencyEdit1->Value();
  Label5->Caption =
      codigo != 0
          ? BuscaValorCampo("VORTA_FIN.BANCO", "Nome", "Codigo_Banco", Variant(codigo)).AsString()
          : "<Todos>";
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == 114) b_banco->userClick();
}

// A cancelled search returns null and keeps the current bank. Setting the value from code does not
// pass through leaving the edit, so the exit handler is called by hand to refresh the name beside
// it.
void TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick(TObject*) {
  if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
  const Variant codigo = PesquisaPalavra(kSqlPesquisaBancos, 1);
  if (codigo.IsNull()) return;
  CurrencyEdit1->SetValue(ValorOuZero(codigo));
  CurrencyEdit1Exit(CurrencyEdit1);
}

// Each run starts from an empty list in both places, the string and key 0 of the table, so notes
// of an earlier run cannot be printed again. Selected notes 15 and 18 become "15,18", or two rows
// under key 0 when Frigorifico() is true.
void TF_Nota_Faturada_Detalhe_Impressao::ListaNotasSelecionadas(bool todas) {
  clausula_in.clear();
  LimpaClausulaIn(0);
  // The record numbers are collected before the walk, which moves the query's cursor through every
  // row.
  std::vector<int> selecionadas;
  for (int i = 0; i < DBGrid1->SelectedRowCount(); ++i)
    selecionadas.push_back(DBGrid1->SelectedRows(i).RecNo);
  Q_Nota->DisableControls();
  // Restores the grid's updates even when a row raises an exception midway.
  ScopeExit volta([&] { Q_Nota->EnableControls(); });
  for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next()) {
    const bool marcada =
        std::find(selecionadas.begin(), selecionadas.end(), Q_Nota->RecNo()) != selecionadas.end();
    if (marcada) {
      const Variant nota = Q_Nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
      if (Frigorifico())
        InsereClausulaIn(0, nota);
      else
        clausula_in += (clausula_in.empty() ? "" : ",") + NumeroSQL(ValorOuZero(nota));
    }
    // Taken from every row, selected or not, and overwritten each time, so the last one stays:
    // rows of banks 10, 10 and 20 leave banco at 20.
    if (todas) banco = ValorOuZero(Q_Nota->FieldByName("codigo_banco")->Value());
  }
}

// Reopening reads the titles' state as the print left it. Clearing the selection makes the user
// choose again before another run.
void TF_Nota_Faturada_Detalhe_Impressao::ReabreNotas() {
  Q_Nota->Close();
  Q_Nota->Open();
  DBGrid1->ClearSelection();
}

// All checks on the typed number come before the list is built, so a refused run never reaches the
// boleto query.
void TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick(TObject*) {
  ExecutaOnExit();
  clausula_in.clear();
  LimpaClausulaIn(0);
  if (boleto_1->Value() == 0) Recusa("Digite o número do primeiro boleto!", mtError);
  // The number must be entered twice alike. On a mismatch both edits are emptied and Abort leaves
  // the click without a further message.
  if (boleto_1->Value() != boleto_2->Value()) {
    MessageDlg("Número do boleto não confere! Digite novamente!", mtWarning, {mbOK});
    boleto_1->SetText("");
    boleto_2->SetText("");
    if (boleto_1->CanFocus()) boleto_1->SetFocus();
    Abort();
  }
  // The mask pads to eleven digits, so only a longer number fails: 12345 becomes 00000012345 and
  // passes, while 123456789012 has twelve digits and is refused.
  if (Frigorifico() && FormatFloat("00000000000", boleto_1->Value()).size() != 11)
    Recusa("Número de Boleto inválido!", mtError);
  ListaNotasSelecionadas(true);

  Q_Impressao_Boleto->Close();
  // Starts again from the saved text; otherwise a second run would add its condition after the
  // first run's ORDER BY. The saved text must end inside its WHERE clause, since what follows
  // begins with "and".
  Q_Impressao_Boleto->SQL.SetText(sql_impressao_boleto);
  if (Frigorifico())
    Q_Impressao_Boleto->SQL.Add(
        "and nota_saida.sequencial_nota_saida in ( SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE "
        "CHAVE = 0) ");
  else
    Q_Impressao_Boleto->SQL.Add("and nota_saida.sequencial_nota_saida in (" + clausula_in + ")");
  // Has to come last, after the note condition. Titles are therefore read in the order of their
  // numbers.
  Q_Impressao_Boleto->SQL.Add(" order by titulo_receber.numero_titulo ");
  Q_Impressao_Boleto->ParamByName("numero_primeiro_boleto").SetAsFloat(boleto_1->Value());
  // The query is filtered by the bank in the edit, while the layout below is chosen by banco,
  // which the walk over the list has set.
  Q_Impressao_Boleto->ParamByName("banco").SetAsFloat(CurrencyEdit1->Value());
  Q_Impressao_Boleto->ParamByName("data_base").SetValue(DataBase());

  try {
    Owned<TQuery> layout = AbreQuery(kSqlLayoutBanco, {{"CODIGO_BANCO", Variant(banco)}});
    const std::string nome =
        layout->IsEmpty() ? "" : Trim(layout->FieldByName("PROCEDURE_IMPRIME_BOLETO")->AsString());
    TImpressaoBoletoBanco* imprime = ExportPorNome<TImpressaoBoletoBanco>(nome);
    // The layout gets the address of a local copy of the pointer, so ownership of the printer
    // stays with RDprint.
    TRDprint* impressora = RDprint.get();
    imprime(&Q_Impressao_Boleto, &impressora);
  } catch (const ErroCarregandoDll&) {
    Application().MessageBox("Não foi possível executar a impressão de boletos do banco",
                             "Erro na impressão", MB_ICONWARNING);
  }
  ReabreNotas();
}

// Text that is not a date gives null rather than an error, and the query receives that null as its
// data_base.
Variant TF_Nota_Faturada_Detalhe_Impressao::DataBase() const {
  TDateTime data;
  if (!TryStrToDate(RuzaviDateTimeEdit1->Text(), data)) return Variant();
  return Variant(data);
}

// ---- opening ------------------------------------------------------------------------

namespace {

// The form must live until ShowModal returns; leaving this function releases it, and its
// destructor then resets the global.
void AbreBoletos(const TF_Nota_Faturada::TAberturaBoletos& a) {
  Owned<TF_Nota_Faturada_Detalhe_Impressao> f(make<TF_Nota_Faturada_Detalhe_Impressao>(a.Dono));
  F_Nota_Faturada_Detalhe_Impressao = f.get();
  f->Empresa = a.Empresa;
  TQuery& nota = *f->Q_Nota;
  nota.Close();
  // A nonzero stand-alone note takes precedence over the shipment and the wholesaler variant. Each
  // text has its own parameter, so the SQL is replaced before the parameter is set.
  if (a.NotaAvulsa != 0) {
    nota.SQL.SetText(f->Q_Nota_Avulsa->SQL.Text());
    nota.ParamByName("sequencial_nota_saida").SetAsFloat(a.NotaAvulsa);
  } else {
    if (a.Vazodazo) nota.SQL.SetText(f->Q_NotaVazodazo->SQL.Text());
    nota.ParamByName("romaneio").SetAsFloat(a.Romaneio);
  }
  nota.Open();
  TQuery& indice = *f->Q_Indice;
  indice.Close();
  // The two modes exclude each other in these parameters: note 512 sends 0, "A" and 512, while
  // shipment 77 sends 77, "F" and 0.
  indice.ParamByName("sequencial_romaneio").SetAsFloat(a.NotaAvulsa != 0 ? 0 : a.Romaneio);
  indice.ParamByName("nota").SetAsString(a.NotaAvulsa != 0 ? "A" : "F");
  indice.ParamByName("sequencial_nota_saida").SetAsFloat(a.NotaAvulsa);
  indice.Open();
  // The base date can be edited only when the query finds an index row. It then starts at the
  // server's date rather than the workstation's, and DataBase() parses this text back when
  // printing.
  const bool temIndice = !indice.IsEmpty();
  f->RuzaviDateTimeEdit1->SetEnabled(temIndice);
  if (temIndice) f->RuzaviDateTimeEdit1->SetText(FormatDateTime("dd/mm/yyyy", DataHoraServidor()));
  f->ShowModal();
}

}  // namespace

// Must run before a screen asks for the dialog, as the hook is a static pointer; running it again
// assigns the same function.
void InstalaBoletosNotaFaturada() { TF_Nota_Faturada::AbreBoletos = &AbreBoletos; }

}  // namespace vorta
