/*
 * Settles the selected titles against a single bank movement, working on rows held in
 * WORK_RECEBIMENTO. FormShow fills account, history and species from the settlement type chosen on
 * the settlement screen and locks what that type does not let the user change. ConfereConta turns
 * the typed account number into seq_conta, which both the document check and the save depend on.
 * The titles' values are changed in the detail form, after which Total reads the sum again.
 * B_OKClick repeats the checks, then writes the movement, the settlement rows and the title
 * situations in one transaction.
 */
#include "finance/recebimento/U_Recebimento_Titulo_Banco.h"

#include <string>
#include <vector>

#include "finance/recebimento/ContaBaixa.h"
#include "finance/recebimento/SituacaoTitulos.h"
#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "finance/recebimento/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// Set by the constructor and cleared by the destructor only if it still points to the instance
// being destroyed, so a later instance keeps its registration.
TF_Recebimento_Titulo_Banco* F_Recebimento_Titulo_Banco = nullptr;

namespace {

constexpr const char* kSqlWorkRecebimento = R"sql(
SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1,
       CONTA_ACRESCIMO2, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2,
       DESCONTO1, DESCONTO2, DATA, CONTA_DESCONTO1, CONTA_DESCONTO2 FROM WORK_RECEBIMENTO
)sql";

// The outer join (+) keeps the settlement type's row even when it has no account: numero_conta is
// then null, but the permissions and the history code are still read.
constexpr const char* kSqlTipoBaixa = R"sql(
SELECT cc.numero_conta,
       t.permite_alterar_conta,
       t.codigo_historico_bancario,
       t.permite_alterar_historico
  FROM VORTA_FIN.TIPO_BAIXA t, VORTA_FIN.CONTA_CORRENTE cc
 WHERE t.sequencial_conta_corrente = cc.sequencial_conta_corrente(+)
   AND t.codigo_tipo_baixa = :tipo_baixa
)sql";

constexpr const char* kSqlHistorico = R"sql(
select descricao, codigo_especie_movimento, permite_alterar_especie
  from vorta_fin.historico_bancario 
 where codigo_historico_bancario = :codigo_historico 
)sql";

constexpr const char* kSqlPesquisaHistorico = R"sql(
SELECT Descricao "Descrição", Codigo_Historico_Bancario "Código"
  FROM VORTA_FIN.Historico_Bancario
 WHERE descricao like :wordsearch 
)sql";

constexpr const char* kSqlPesquisaEspecie = R"sql(
SELECT Codigo_Especie_Movimento "Espécie", tipo "Tipo"
  FROM VORTA_FIN.Especie_Movimento
 WHERE tipo = 'C'  
)sql";

// A document counts as a duplicate only for the same account and the same species; the same number
// under another species is accepted.
constexpr const char* kSqlDocumento = R"sql(
select 1 from vorta_fin.movimento_bancario 
 where sequencial_conta_corrente = :conta
   and documento = :documento
   and codigo_especie_movimento = :especie
)sql";

// There is no WHERE clause, so every row in the work table gets the same movement number and date.
constexpr const char* kSqlMarcaMovimento = R"sql(
UPDATE work_recebimento
SET work_recebimento.sequencial_movimento_bancario = :movimento, 
    work_recebimento.data = :data
)sql";

// The bind names equal the work table's column names, which lets B_OKClick fill them by name. A
// new column has to be added here, in kSqlWorkRecebimento and in the name list of B_OKClick. TRUNC
// drops the time of day from the date.
constexpr const char* kSqlRecebimentoTitulo = R"sql(
INSERT INTO VORTA_FIN.RECEBIMENTO_TITULO
  (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA,
   VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA,
   CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, USUARIO, DATA_CRIACAO)
VALUES
  (:SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1,
   :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1,
   :DESCONTO2, TRUNC(:DATA), :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2, USER, SYSDATE)
)sql";

constexpr const char* kSqlTotal = R"sql(
SELECT SUM(VALOR_LIQUIDO) VALOR_LIQUIDO FROM WORK_RECEBIMENTO
)sql";

}  // namespace

TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(TComponent* owner) : TFilter(owner) {
  Caption = "Recebimento Título";
  // The settlement screen must already exist, because the grid below takes its data source
  // straight from this pointer.
  tela_ = F_Recebimento_Titulo;
  F_Recebimento_Titulo_Banco = this;
  GroupBox1 = Grupo(this, "GroupBox1", this, "Títulos Selecionados");
  DBGrid1DBTableView1 = Grade(this, "DBGrid1", GroupBox1, tela_->DS_Recebimento_Titulo, &DBGrid1);
  DBGrid1DBTableView1->OptionsData.Editing = false;
  Coluna(DBGrid1DBTableView1, "CODIGO_ESPECIE", "Espécie");
  Coluna(DBGrid1DBTableView1, "NUMERO_TITULO", "Título");
  Coluna(DBGrid1DBTableView1, "VALOR_BRUTO", "Bruto");
  Coluna(DBGrid1DBTableView1, "ACRESCIMOS", "Acréscimos");
  Coluna(DBGrid1DBTableView1, "DESCONTOS", "Descontos");
  Coluna(DBGrid1DBTableView1, "VALOR_LIQUIDO", "Líquido");
  DBGrid1DBTableView1->OnDblClick = [this](TObject* s) { b_modificaClick(s); };
  b_modifica = Botao(this, "b_modifica", GroupBox1, "Modifica");
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  b_exclui = Botao(this, "b_exclui", GroupBox1, "Exclui");
  b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
  PopupMenu2 = make<TPopupMenu>(this, "PopupMenu2");
  Modifica1 = ItemMenu(this, PopupMenu2, "Modifica1", "&Modifica", "Enter",
                       [this](TObject* s) { b_modificaClick(s); });
  Exclui1 = ItemMenu(this, PopupMenu2, "Exclui1", "&Exclui", "Ctrl+Del", [this](TObject* s) {
    // The menu item and its Ctrl+Del shortcut do not go through the button, so its state is tested
    // here; otherwise a disabled b_exclui could be bypassed.
    if (b_exclui->Enabled()) b_excluiClick(s);
  });
  DBGrid1->PopupMenu = PopupMenu2;

  Edit3 = make<TEdit>(this, "Edit3", this);
  RotuloDe(this, "Label_Conta", Edit3, "Conta");
  Edit3->OnExit = [this](TObject* s) { Edit3Exit(s); };
  b_conta = Botao(this, "b_conta", this, "", "Pesquisa Conta");
  b_conta->OnClick = [this](TObject* s) { b_contaClick(s); };
  LigaF3(Edit3, b_conta);
  Label_NomeConta = Rotulo(this, "Label_NomeConta", this, "");
  Label_Banco = Rotulo(this, "Label_Banco", this, "");
  Label_NomeBanco = Rotulo(this, "Label_NomeBanco", this, "");
  Label_Agencia = Rotulo(this, "Label_Agencia", this, "");
  Label_NomeAgencia = Rotulo(this, "Label_NomeAgencia", this, "");
  Edit5 = make<TEdit>(this, "Edit5", this);
  RotuloDe(this, "Label_Historico5", Edit5, "Histórico");
  Edit5->OnExit = [this](TObject* s) { Edit5Exit(s); };
  b_historico = Botao(this, "b_historico", this, "", "Pesquisa Histórico");
  b_historico->OnClick = [this](TObject* s) { b_historicoClick(s); };
  LigaF3(Edit5, b_historico);
  Label_Historico = Rotulo(this, "Label_Historico", this, "");
  Edit6 = make<TEdit>(this, "Edit6", this);
  RotuloDe(this, "Label_Especie", Edit6, "Espécie");
  b_especie = Botao(this, "b_especie", this, "", "Pesquisa Espécie");
  b_especie->OnClick = [this](TObject* s) { b_especieClick(s); };
  LigaF3(Edit6, b_especie);
  Edit7 = make<TEdit>(this, "Edit7", this);
  RotuloDe(this, "Label_Documento", Edit7, "Documento");
  Edit7->OnExit = [this](TObject* s) { Edit7Exit(s); };
  DateEdit1 = make<TcxDateEdit>(this, "DateEdit1", this);
  RotuloDe(this, "Label_Data", DateEdit1, "Data");
  Label9 = Rotulo(this, "Label9", this, "");
  Rotulo(this, "Label_Total", this, "Total");
  Label14 = Rotulo(this, "Label14", this, "");

  // The pointer is not kept here: the detail form registers itself in
  // F_Recebimento_Titulo_Banco_Detalhe, which the modify and delete handlers use. This form is
  // passed as its owner.
  new TF_Recebimento_Titulo_Banco_Detalhe(this);
}

TF_Recebimento_Titulo_Banco::~TF_Recebimento_Titulo_Banco() {
  if (F_Recebimento_Titulo_Banco == this) F_Recebimento_Titulo_Banco = nullptr;
}

bool TF_Recebimento_Titulo_Banco::numeracaoSequencial() const {
  return ValorOuZero(ValorConfiguracao("gera_doc_sequencial_bancario")) == 1;
}

void TF_Recebimento_Titulo_Banco::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  // With sequential numbering the movement's key is drawn as soon as the screen opens, because it
  // also serves as the suggested document number. B_OKClick then reuses it instead of drawing a
  // second one.
  if (numeracaoSequencial()) {
    seq_movimento_bancario = ProximoSequencial("vorta_fin.sq_movimento_bancario");
    Edit7->SetText(NumeroSQL(seq_movimento_bancario));
  }
  // This comes before the permission steps below, which may disable some of these controls again;
  // in the reverse order a new settlement would undo their locks.
  if (operacao == "N")
    for (TControl* c :
         std::initializer_list<TControl*>{Edit3, Edit6, DateEdit1, b_exclui, b_especie})
      c->SetEnabled(true);
  // The Edit3 read here belongs to the settlement screen and holds the settlement type code, while
  // this form's own Edit3 holds the account number. Text that is not a number is looked up as code
  // 0.
  auto tipo = AbreQuery(kSqlTipoBaixa,
                        {{"tipo_baixa", Variant(StrToFloatDef(Trim(tela_->Edit3->Text()), 0))}});
  const bool alteraConta = NumeroCampo(tipo.get(), "PERMITE_ALTERAR_CONTA") != 0;
  const bool alteraHistorico = NumeroCampo(tipo.get(), "PERMITE_ALTERAR_HISTORICO") != 0;
  Edit3->SetText(tipo->IsEmpty() ? std::string() : tipo->FieldByName("NUMERO_CONTA")->AsString());
  Edit3->ReadOnly = !alteraConta;
  Edit3->Color = alteraConta ? clWindow : clBtnFace;
  b_conta->SetEnabled(alteraConta);
  const Variant historico =
      tipo->IsEmpty() ? Variant() : tipo->FieldByName("CODIGO_HISTORICO_BANCARIO")->Value();
  Edit5->SetText(historico.IsNull() ? std::string() : NumeroSQL(historico.AsFloat()));
  // Runs silently, since a type without a history is no user error while the screen opens. It also
  // sets the species and decides whether that may be edited.
  ConfereHistorico(false);
  Edit5->ReadOnly = !alteraHistorico;
  Edit5->Color = alteraHistorico ? clWindow : clBtnFace;
  b_historico->SetEnabled(alteraHistorico);
  if (!Trim(Edit3->Text()).empty()) ConfereConta(false);
}

// Looks the account up by number together with the settlement screen's lookup key and the
// settlement type. With Avisa false an unknown account just blanks the labels; with true it is
// also refused.
void TF_Recebimento_Titulo_Banco::ConfereConta(bool Avisa) {
  auto q = ContaDaBaixa(Trim(Edit3->Text()), tela_->DBLookupComboBox1->KeyValue(),
                        Variant(StrToFloatDef(Trim(tela_->Edit3->Text()), 0)));
  if (q->IsEmpty()) {
    // Cleared before the refusal, so an account found earlier cannot stay in force under a number
    // that failed. B_OKClick treats 0 as no account.
    seq_conta = 0;
    for (TLabel* l :
         {Label_NomeConta, Label_Banco, Label_NomeBanco, Label_Agencia, Label_NomeAgencia})
      l->Caption = "";
    if (!Avisa) return;
    // The lines after this block read fields of the query's row, so they count on Recusa not
    // returning here.
    Recusa("Número de Conta Corrente Inválido !", mtError, Edit3);
  }
  seq_conta = q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
  Label_NomeConta->Caption = q->FieldByName("NOME_CONTA")->AsString();
  Label_Banco->Caption = q->FieldByName("CODIGO_BANCO")->AsString();
  Label_Agencia->Caption = q->FieldByName("CODIGO_AGENCIA")->AsString();
  Label_NomeBanco->Caption = q->FieldByName("NOME_BANCO")->AsString();
  Label_NomeAgencia->Caption = q->FieldByName("NOME_AGENCIA")->AsString();
}

void TF_Recebimento_Titulo_Banco::Edit3Exit(TObject*) { ConfereConta(true); }

void TF_Recebimento_Titulo_Banco::b_contaClick(TObject*) {
  if (Edit3->CanFocus()) Edit3->SetFocus();
  const Variant conta =
      PesquisaContaBaixa(tela_->DBLookupComboBox1->KeyValue(),
                         Variant(StrToFloatDef(Trim(tela_->Edit3->Text()), 0)), false);
  if (conta.IsNull()) return;
  Edit3->SetText(conta.AsString());
  // Setting the text from code does not leave the field, so the check is called directly to bring
  // seq_conta and the labels into line.
  ConfereConta(true);
}

// Derives the species from the history code. An empty code returns early and leaves the species
// and its lock as they were; an unknown code clears both description and species.
void TF_Recebimento_Titulo_Banco::ConfereHistorico(bool Avisa) {
  const std::string codigo = Trim(Edit5->Text());
  if (codigo.empty()) {
    Label_Historico->Caption = "-";
    if (Avisa) Recusa("Histórico Inexistente !", mtError, Edit5);
    return;
  }
  auto q = AbreQuery(kSqlHistorico, {{"codigo_historico", Variant(StrToFloatDef(codigo, 0))}});
  Label_Historico->Caption = q->IsEmpty() ? std::string() : q->FieldByName("DESCRICAO")->AsString();
  Edit6->SetText(q->IsEmpty() ? std::string()
                              : q->FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString());
  const bool alteraEspecie = NumeroCampo(q.get(), "PERMITE_ALTERAR_ESPECIE") != 0;
  Edit6->ReadOnly = !alteraEspecie;
  Edit6->Color = alteraEspecie ? clWindow : clBtnFace;
  b_especie->SetEnabled(alteraEspecie);
}

void TF_Recebimento_Titulo_Banco::b_historicoClick(TObject*) {
  if (Edit5->CanFocus()) Edit5->SetFocus();
  // The 2 goes with the second column of the search, the history code. Reordering that SELECT
  // would put something else into Edit5.
  const Variant codigo = PesquisaPalavra(kSqlPesquisaHistorico, 2);
  if (codigo.IsNull()) return;
  Edit5->SetText(NumeroSQL(codigo.AsFloat()));
  ConfereHistorico(true);
}

void TF_Recebimento_Titulo_Banco::b_especieClick(TObject*) {
  const Variant especie = PesquisaLista(kSqlPesquisaEspecie, 1);
  if (!especie.IsNull()) Edit6->SetText(especie.AsString());
}

void TF_Recebimento_Titulo_Banco::Edit7Exit(TObject*) {
  if (!numeracaoSequencial()) return;
  // Uses seq_conta, not the typed account number, so ConfereConta has to have run for the current
  // account first.
  auto q = AbreQuery(kSqlDocumento, {{"conta", Variant(seq_conta)},
                                     {"documento", Variant(Trim(Edit7->Text()))},
                                     {"especie", Variant(Trim(Edit6->Text()))}});
  if (!q->IsEmpty())
    Recusa("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !", mtError,
           Edit7);
}

void TF_Recebimento_Titulo_Banco::Total() {
  // Sums the work table in the database, not the grid's rows, so a change counts only once the
  // detail form has written it. That is why the callers run this after the detail form returns.
  auto q = AbreQuery(kSqlTotal);
  Label9->Caption = FormatFloat("#,###,###,##0.00", NumeroCampo(q.get(), "VALOR_LIQUIDO"));
}

void TF_Recebimento_Titulo_Banco::b_modificaClick(TObject*) {
  if (tela_->Q_Recebimento_Titulo->IsEmpty()) return;
  F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(tela_->Q_Recebimento_Titulo);
  Total();
}

void TF_Recebimento_Titulo_Banco::b_excluiClick(TObject*) {
  if (tela_->Q_Recebimento_Titulo->IsEmpty()) return;
  F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(tela_->Q_Recebimento_Titulo);
  Total();
}

void TF_Recebimento_Titulo_Banco::B_OKClick(TObject*) {
  // Checked again because OK can be reached without the fields' exit handlers having seen the last
  // text. The account goes first, as the document check needs its seq_conta.
  ConfereConta(true);
  Edit7Exit(Edit7);
  TDateTime data{};
  if (seq_conta == 0 || Trim(Edit6->Text()).empty() ||
      !TryStrToDate(Trim(DateEdit1->Text()), data) || Trim(Edit5->Text()).empty())
    Recusa("Falta Dados !", mtError);
  // The movement's value is the sum of the net values: two titles of 100.00 and 250.50 give one
  // movement of 350.50.
  auto total = AbreQuery(kSqlTotal);
  const double valor = NumeroCampo(total.get(), "VALOR_LIQUIDO");
  TQuery* m = tela_->Q_Movimento;
  tela_->Q_Recebimento_Titulo->First();
  try {
    // Movement, settlement rows and title situations belong together: if a step throws, none of
    // them should remain without the others.
    NaTransacao(*DataModule_Library->Database1, [&] {
      m->Append();
      // Without sequential numbering the key is drawn only now, so opening and cancelling the
      // screen uses up no number.
      const double movimento = numeracaoSequencial()
                                   ? seq_movimento_bancario
                                   : ProximoSequencial("vorta_fin.sq_movimento_bancario");
      m->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->SetAsFloat(movimento);
      m->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(seq_conta);
      m->FieldByName("DATA")->SetAsDateTime(data);
      m->FieldByName("CODIGO_HISTORICO")->SetAsFloat(StrToFloatDef(Trim(Edit5->Text()), 0));
      m->FieldByName("CODIGO_ESPECIE_MOVIMENTO")->SetAsString(Trim(Edit6->Text()));
      m->FieldByName("DOCUMENTO")->SetAsString(Trim(Edit7->Text()));
      m->FieldByName("ORIGEM")->SetAsString("R");
      m->FieldByName("VALOR")->SetAsFloat(valor);
      m->Post();
      m->ApplyUpdates();
      m->CommitUpdates();
      // Must come before the SELECT below, which reads movement number and date back from the work
      // rows and copies them into RECEBIMENTO_TITULO.
      ExecutaSQL(kSqlMarcaMovimento, {{"movimento", Variant(movimento)}, {"data", Variant(data)}});
      auto linhas = AbreQuery(kSqlWorkRecebimento);
      std::vector<double> titulos;
      for (linhas->First(); !linhas->Eof(); linhas->Next()) {
        // Each column name serves both as field to read and as bind to fill, so the order of the
        // list does not matter, but its spelling does. Nulls travel along as they are, for
        // instance for an account that was not needed.
        std::vector<std::pair<std::string, Variant>> valores;
        for (const char* c : {"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_TITULO_RECEBER",
                              "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO",
                              "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2",
                              "DATA", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"})
          valores.emplace_back(c, linhas->FieldByName(c)->Value());
        ExecutaSQL(kSqlRecebimentoTitulo, valores);
        titulos.push_back(linhas->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
      }
      // Runs after the loop, with every title's settlement row inserted, and still inside the
      // transaction.
      AtualizaSituacaoTitulos(titulos);
    });
  } catch (...) {
    // Drops what is pending in Q_Movimento, so a new attempt does not start with the failed row.
    // The exception goes on, and the screen neither refreshes nor closes with mrOk.
    m->CancelUpdates();
    throw;
  }
  tela_->Reativa_Sql();
  SetModalResult(mrOk);
}

void TF_Recebimento_Titulo_Banco::B_CancelaClick(TObject* Sender) {
  TFilter::B_CancelaClick(Sender);
  // The title rows belong to the settlement screen's dataset, so their pending changes are dropped
  // there as well.
  tela_->Q_Recebimento_Titulo->CancelUpdates();
}

void TF_Recebimento_Titulo_Banco::FormClose(TObject* Sender, TCloseAction& Action) {
  TFilter::FormClose(Sender, Action);
  TDatabase& db = *DataModule_Library->Database1;
  // A transaction still open when the screen closes is rolled back, so that it does not stay on
  // the shared connection.
  if (db.InTransaction()) db.Rollback();
}

}  // namespace vorta
