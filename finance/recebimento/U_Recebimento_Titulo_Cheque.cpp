/*
 * Runs the dialog that settles titles with cheques: it shows the settlement screen's title rows
 * beside the cheque rows and keeps both totals in step. Both row sets belong to
 * F_Recebimento_Titulo, which must exist before this dialog is built; rows are changed through two
 * detail forms created here. operacao_cheque has to be set before the dialog is shown, since
 * FormShow, RegraAdiciona and B_OKClick branch on it, while operacao tells the cheque detail form
 * whether a row is new. OK writes receipts, links and title status in one transaction; Cancel
 * drops title edits and deletes the cheques.
 */
#include "finance/recebimento/U_Recebimento_Titulo_Cheque.h"

#include <string>
#include <vector>

#include "finance/recebimento/ContaBaixa.h"
#include "finance/recebimento/SituacaoTitulos.h"
#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "finance/recebimento/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/recebimento/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

// Set by the constructor and cleared by the destructor. The cheque detail form reads operacao,
// Titulos and SpeedButton1 through it while it is shown.
TF_Recebimento_Titulo_Cheque* F_Recebimento_Titulo_Cheque = nullptr;

namespace {

constexpr const char* kSqlTotalCheque = R"sql(
SELECT SUM(VALOR_LIQUIDO) VALOR_LIQUIDO FROM WORK_RECEBIMENTO
)sql";

// The outer join keeps the write-off type's row even when no account is tied to it: numero_conta
// is then null, but permite_alterar_conta can still be read.
constexpr const char* kSqlContaDoTipo = R"sql(
SELECT cc.numero_conta, t.permite_alterar_conta
  FROM VORTA_FIN.TIPO_BAIXA t, VORTA_FIN.CONTA_CORRENTE cc
 WHERE t.sequencial_conta_corrente = cc.sequencial_conta_corrente(+)
   AND t.codigo_tipo_baixa = :tipo_baixa
)sql";

// Placeholder names equal the work row's field names, because B_OKClick binds them by looping over
// those names. A new column has to be added to the column list, to the values and to that loop.
constexpr const char* kSqlRecebimentoCheque = R"sql(
INSERT INTO VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE
  (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA,
   VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA,
   CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, USUARIO, DATA_CRIACAO)
VALUES
  (:ID_RECEBIMENTO_TITULO_CHEQUE, :SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1,
   :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1,
   :DESCONTO2, :DATA, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2, USER, SYSDATE)
)sql";

// The link's own key comes straight from the sequence because nothing here refers to it
// afterwards, unlike the receipt's key, which is fetched beforehand.
constexpr const char* kSqlLink = R"sql(
INSERT INTO VORTA_FIN.LINK_RECEBIMENTO_CHEQUE
  (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE)
VALUES (VORTA_FIN.SQ_LINK_RECEBIMENTO_CHEQUE.NEXTVAL, :ID_RECEBIMENTO_TITULO_CHEQUE,
        :SEQUENCIAL_CHEQUE_PRE)
)sql";

// Adds one column over the rows by row number, so the dataset's current row does not move and the
// grid's selection stays put. Empty values count as zero.
double Soma(TDataSet* d, const char* campo) {
  double total = 0;
  // A closed dataset sums to 0; the test comes before the field lookup, which relies on an open
  // one.
  if (!d->Active()) return 0;
  const int i = d->FieldByName(campo)->Index();
  for (int r = 1; r <= d->RecordCount(); ++r) total += ValorOuZero(d->RowValue(r, i));
  return total;
}

}  // namespace

TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(TComponent* owner) : TFilter(owner) {
  Caption = "Detalhes Recebimento";
  // Must come first: the grids below take their data sources from tela_, and the cheque detail
  // form made at the end reads F_Recebimento_Titulo itself.
  tela_ = F_Recebimento_Titulo;
  F_Recebimento_Titulo_Cheque = this;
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

  DBGrid1DBTableView1 = Grade(this, "DBGrid1", this, tela_->DS_Recebimento_Titulo, &DBGrid1);
  // The grid only displays; a title is changed through b_modificaClick, by button or double click,
  // so that Totais runs after the change.
  DBGrid1DBTableView1->OptionsData.Editing = false;
  Coluna(DBGrid1DBTableView1, "CODIGO_ESPECIE", "Espécie");
  Coluna(DBGrid1DBTableView1, "NUMERO_TITULO", "Título");
  Coluna(DBGrid1DBTableView1, "VALOR", "Valor");
  Coluna(DBGrid1DBTableView1, "ACRESCIMOS", "Acréscimos");
  Coluna(DBGrid1DBTableView1, "DESCONTOS", "Descontos");
  Coluna(DBGrid1DBTableView1, "VALOR_LIQUIDO", "Líquido");
  DBGrid1DBTableView1->OnDblClick = [this](TObject* s) { b_modificaClick(s); };
  b_modifica = Botao(this, "b_modifica", this, "Modifica");
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  b_exclui = Botao(this, "b_exclui", this, "Exclui");
  b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
  lbTotalTitulos = Rotulo(this, "lbTotalTitulos", this, "");

  DBGrid2DBTableView1 = Grade(this, "DBGrid2", this, tela_->DS_Cheque_Pre, &DBGrid2);
  DBGrid2DBTableView1->OptionsData.Editing = false;
  Coluna(DBGrid2DBTableView1, "CODIGO_BANCO", "Banco");
  Coluna(DBGrid2DBTableView1, "CODIGO_AGENCIA", "Agência");
  Coluna(DBGrid2DBTableView1, "NUMERO_CONTA", "Conta");
  Coluna(DBGrid2DBTableView1, "NUMERO_CHEQUE", "Cheque");
  Coluna(DBGrid2DBTableView1, "PORTADOR", "Sacado");
  Coluna(DBGrid2DBTableView1, "VALOR", "Valor");
  DBGrid2DBTableView1->OnDblClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton1 = Botao(this, "SpeedButton1", this, "Adiciona");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2 = Botao(this, "SpeedButton2", this, "Modifica");
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3 = Botao(this, "SpeedButton3", this, "Exclui");
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  lbTotalCheque = Rotulo(this, "lbTotalCheque", this, "");
  Q_Total = QueryDaTela(this, "Q_Total", kSqlTotalCheque);
  // F4 does nothing here.
  OnKeyDown = [](TObject*, Word& k, TShiftState) {
    if (k == VK_F4) k = 0;
  };
  // Lets the form see keys before the focused control does; the handler above depends on it to
  // swallow F4.
  KeyPreview = true;

  // The click handlers reach the detail forms through their globals, so both are created with the
  // dialog, before any button can be pressed.
  make<TF_Recebimento_Titulo_Banco_Detalhe>(this, "F_Recebimento_Titulo_Banco_Detalhe");
  make<TF_Recebimento_Titulo_Cheque_Detalhe>(this, "F_Recebimento_Titulo_Cheque_Detalhe");
}

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque() {
  // Clears the global only while it still points here, so destroying an older dialog does not wipe
  // out a newer one's pointer.
  if (F_Recebimento_Titulo_Cheque == this) F_Recebimento_Titulo_Cheque = nullptr;
}

int TF_Recebimento_Titulo_Cheque::Titulos() const {
  return tela_->Q_Recebimento_Titulo->RecordCount();
}

// Reopens the query so that the titles' sum is read afresh from the work table, while the cheques'
// sum comes from the rows in memory. The handlers that add, change or delete a row call it last.
void TF_Recebimento_Titulo_Cheque::Totais() {
  Q_Total->Close();
  Q_Total->Open();
  lbTotalTitulos->Caption = FormatFloat(",0.00", NumeroCampo(Q_Total, "VALOR_LIQUIDO"));
  lbTotalCheque->Caption = FormatFloat(",0.00", Soma(tela_->Q_Cheque_Pre, "VALOR"));
}

// Several titles are paid by one cheque.
void TF_Recebimento_Titulo_Cheque::RegraAdiciona() {
  // With 3 titles and no cheque yet, adding is allowed; after the first cheque it is not. With 1
  // title it stays allowed after 5 cheques. Deleting a title or a cheque can lift the limit, hence
  // the calls from both delete handlers.
  SpeedButton1->SetEnabled(operacao_cheque == "N" &&
                           !(Titulos() > 1 && tela_->Q_Cheque_Pre->RecordCount() >= 1));
}

void TF_Recebimento_Titulo_Cheque::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  const bool novo = operacao_cheque == "N";
  SpeedButton1->SetEnabled(novo);
  SpeedButton3->SetEnabled(novo);
  b_exclui->SetEnabled(novo);
  Totais();
  // The settlement screen's Edit3 holds the write-off type code; text that is not a number is
  // looked up as 0.
  auto tipo = AbreQuery(kSqlContaDoTipo,
                        {{"tipo_baixa", Variant(StrToFloatDef(Trim(tela_->Edit3->Text()), 0))}});
  const bool altera = NumeroCampo(tipo.get(), "PERMITE_ALTERAR_CONTA") != 0;
  Edit3->ReadOnly = !altera;
  Edit3->Color = altera ? clWindow : clBtnFace;
  b_conta->SetEnabled(altera);
  Edit3->SetText(tipo->IsEmpty() ? std::string() : tipo->FieldByName("NUMERO_CONTA")->AsString());
  // Checks without a message, so opening the dialog with no valid account yet does not greet the
  // user with an error.
  ConfereConta(false);
}

// Looks up the typed account for the write-off type and the key chosen on the settlement screen,
// then fills the bank and agency labels from the row found. Avisa decides whether a missing
// account is reported.
bool TF_Recebimento_Titulo_Cheque::ConfereConta(bool Avisa) {
  auto q = ContaDaBaixa(Trim(Edit3->Text()), tela_->DBLookupComboBox1->KeyValue(),
                        Variant(StrToFloatDef(Trim(tela_->Edit3->Text()), 0)));
  if (q->IsEmpty()) {
    if (Avisa) Recusa("Número de Conta Corrente Inválido !", mtError, Edit3);
    return false;
  }
  Label_NomeConta->Caption = q->FieldByName("NOME_CONTA")->AsString();
  Label_Banco->Caption = q->FieldByName("CODIGO_BANCO")->AsString();
  Label_Agencia->Caption = q->FieldByName("CODIGO_AGENCIA")->AsString();
  Label_NomeBanco->Caption = q->FieldByName("NOME_BANCO")->AsString();
  Label_NomeAgencia->Caption = q->FieldByName("NOME_AGENCIA")->AsString();
  return true;
}

void TF_Recebimento_Titulo_Cheque::b_contaClick(TObject*) {
  if (Edit3->CanFocus()) Edit3->SetFocus();
  const Variant conta =
      PesquisaContaBaixa(tela_->DBLookupComboBox1->KeyValue(),
                         Variant(StrToFloatDef(Trim(tela_->Edit3->Text()), 0)), true);
  // Null means nothing was picked, and the account already typed stays.
  if (conta.IsNull()) return;
  Edit3->SetText(conta.AsString());
  ConfereConta(true);
}

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click(TObject*) {
  if (!SpeedButton1->Enabled()) return;
  operacao = "N";
  // Set before the form opens because its FormShow reads it: the first cheque is proposed with the
  // titles' full net amount, later ones start without a value since the first already covers part
  // of it.
  F_Recebimento_Titulo_Cheque_Detalhe->mostra_valor = tela_->Q_Cheque_Pre->IsEmpty();
  F_Recebimento_Titulo_Cheque_Detalhe->NovoRegistro(tela_->Q_Cheque_Pre);
  RegraAdiciona();
  Totais();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click(TObject*) {
  if (tela_->Q_Cheque_Pre->IsEmpty()) return;
  // Keeps the detail form's FormShow from filling client and value over those of an existing
  // cheque.
  operacao = "A";
  F_Recebimento_Titulo_Cheque_Detalhe->B_Novo->SetEnabled(operacao_cheque == "N");
  F_Recebimento_Titulo_Cheque_Detalhe->AlteraRegistro(tela_->Q_Cheque_Pre);
  Totais();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click(TObject*) {
  if (!SpeedButton3->Enabled() || tela_->Q_Cheque_Pre->IsEmpty()) return;
  F_Recebimento_Titulo_Cheque_Detalhe->ExcluiRegistro(tela_->Q_Cheque_Pre);
  RegraAdiciona();
  Totais();
}

void TF_Recebimento_Titulo_Cheque::b_modificaClick(TObject*) {
  if (tela_->Q_Recebimento_Titulo->IsEmpty()) return;
  F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(tela_->Q_Recebimento_Titulo);
  Totais();
}

void TF_Recebimento_Titulo_Cheque::b_excluiClick(TObject*) {
  if (!b_exclui->Enabled() || tela_->Q_Recebimento_Titulo->IsEmpty()) return;
  F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(tela_->Q_Recebimento_Titulo);
  // Going from 2 titles to 1 removes the one-cheque limit, so the add button is worked out again.
  RegraAdiciona();
  Totais();
}

void TF_Recebimento_Titulo_Cheque::B_OKClick(TObject*) {
  TQuery* w = tela_->Q_Recebimento_Titulo;
  TQuery* cheques = tela_->Q_Cheque_Pre;
  // Comparing the sums as text with two decimals ignores the residue of adding doubles: 0.1 + 0.2
  // gives 0.30000000000000004, yet both it and 0.3 format to the same text.
  if (FormatFloat(",##0.00", Soma(w, "VALOR_LIQUIDO")) !=
      FormatFloat(",##0.00", Soma(cheques, "VALOR")))
    Recusa(
        "Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\n"
        "Processamento Cancelado.",
        mtWarning);
  if (operacao_cheque == "N") {
    // Which cheques pay which titles, and the titles' write-off, go
    // together or not at all.
    NaTransacao(*DataModule_Library->Database1, [&] {
      std::vector<double> titulos;
      for (w->First(); !w->Eof(); w->Next()) {
        // The key is fetched before the insert because the link rows below need the same value.
        const Variant id(ProximoSequencial("VORTA_FIN.SQ_RECEBIMENTO_TITULO_CHEQUE"));
        std::vector<std::pair<std::string, Variant>> valores = {
            {"ID_RECEBIMENTO_TITULO_CHEQUE", id}};
        for (const char* c :
             {"SEQUENCIAL_TITULO_RECEBER", "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO",
              "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "DATA",
              "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"})
          valores.emplace_back(c, w->FieldByName(c)->Value());
        ExecutaSQL(kSqlRecebimentoCheque, valores);
        // Links each cheque to the current title, rewinding the cheques for each one: 1 title with
        // 3 cheques gives 1 receipt and 3 links, 3 titles with 1 cheque give 3 receipts and 3
        // links.
        for (cheques->First(); !cheques->Eof(); cheques->Next())
          ExecutaSQL(kSqlLink, {{"ID_RECEBIMENTO_TITULO_CHEQUE", id},
                                {"SEQUENCIAL_CHEQUE_PRE",
                                 cheques->FieldByName("SEQUENCIAL_CHEQUE_PRE")->Value()}});
        titulos.push_back(w->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
      }
      // Runs after the receipts are inserted and inside the same transaction, so a failure here
      // undoes them too.
      AtualizaSituacaoTitulos(titulos);
    });
  }
  tela_->b_executa->Click();
  SetModalResult(mrOk);
}

// The cheques entered were saved one by one; leaving without the settlement
// deletes them again.
void TF_Recebimento_Titulo_Cheque::B_CancelaClick(TObject* Sender) {
  TFilter::B_CancelaClick(Sender);
  TDatabase& db = *DataModule_Library->Database1;
  // Ends a transaction left open before the deletion starts its own.
  if (db.InTransaction()) db.Rollback();
  tela_->Q_Recebimento_Titulo->CancelUpdates();
  TQuery* cheques = tela_->Q_Cheque_Pre;
  // A row still being typed is dropped first, so that the loop below deals with stored rows.
  if (cheques->Editing()) cheques->Cancel();
  try {
    NaTransacao(db, [&] {
      while (!cheques->IsEmpty()) cheques->Delete();
      cheques->ApplyUpdates();
    });
  } catch (...) {
    // On failure the pending deletions are discarded, so the rows in memory come back, and the
    // error goes on to the caller.
    cheques->CancelUpdates();
    throw;
  }
  // The pending changes are forgotten only after the transaction has ended without error; done
  // earlier, a rollback would leave the rows gone from the screen but still in the database.
  cheques->CommitUpdates();
}

}  // namespace vorta
