/*
 * Edits one bank of the livestock register together with its list of boleto fields. The bank row
 * belongs to the register's MainTable, seen here through DS_Banco, while the boleto fields have
 * their own query, reloaded by AbreConfiguracao for the bank on screen. Before another form works
 * on those fields, GravaBanco saves a pending bank row, puts it back into editing and reloads the
 * list. The cheque layout goes the other way: it is filled in first and stored by the same save as
 * the bank.
 */
#include "finance/bancos/U_BancoDetalhe.h"

#include "finance/bancos/U_BancoConfigBoleto.h"
#include "finance/bancos/U_BancoCopiaConfigBoleto.h"
#include "finance/bancos/U_BancoDetalheCheque.h"
#include "finance/bancos/U_BancoNomeProcedureBoleto.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

// Reads through a view, while the three statements below write to the table CONFIG_BOLETO; a new
// column has to be added on both sides. The order groups bar-code fields (0) before those of the
// digitable line (1).
const char* const kSqlConfigBoleto = R"sql(
SELECT /*PRG# 8412*/ SEQUENCIAL_CONFIG_BOLETO, ORDEM, CODIGO_BANCO, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, TIPO
  FROM VORTA_FIN.V_CONFIG_BOLETO
 WHERE CODIGO_BANCO = :CODIGO_BANCO
 ORDER BY TIPO, ORDEM
)sql";

const char* const kSqlInsereConfig = R"sql(
INSERT /*PRG# 8412*/ INTO VORTA_FIN.CONFIG_BOLETO
  (SEQUENCIAL_CONFIG_BOLETO, ORDEM, CODIGO_BANCO, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, TIPO)
VALUES (:SEQUENCIAL_CONFIG_BOLETO, :ORDEM, :CODIGO_BANCO, :NOME_CAMPO, :POSICAO, :TAMANHO, :DESCRICAO, :TIPO)
)sql";

// Locates the row by the key as it was read, so the match does not depend on anything changed in
// the form.
const char* const kSqlAlteraConfig = R"sql(
UPDATE /*PRG# 8412*/ VORTA_FIN.CONFIG_BOLETO
   SET SEQUENCIAL_CONFIG_BOLETO = :SEQUENCIAL_CONFIG_BOLETO, ORDEM = :ORDEM, CODIGO_BANCO = :CODIGO_BANCO,
       NOME_CAMPO = :NOME_CAMPO, POSICAO = :POSICAO, TAMANHO = :TAMANHO, DESCRICAO = :DESCRICAO, TIPO = :TIPO
 WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO
)sql";

const char* const kSqlExcluiConfig = R"sql(
DELETE /*PRG# 8412*/ FROM VORTA_FIN.CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO
)sql";

// The order runs over every bank's rows; the first row of all is 1.
const char* const kSqlProximaOrdem = R"sql(
SELECT /*PRG# 8412*/ NVL(MAX(ORDEM), 0) + 1 ORDEM FROM VORTA_FIN.CONFIG_BOLETO
)sql";

// An account number names an account of the bank's own agencies.
const char* const kSqlNomeConta = R"sql(
SELECT /*PRG# 8412*/ C.NOME
  FROM VORTA_FIN.CONTA_CORRENTE C
  JOIN VORTA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA
 WHERE A.CODIGO_BANCO = :CODIGO_BANCO AND C.NUMERO_CONTA = :NUMERO_CONTA
)sql";

// Lists just the accounts of this bank's agencies, the same limit kSqlNomeConta applies. The
// number is the second column, the one the lookup returns.
const char* const kSqlPesquisaConta = R"sql(
SELECT /*PRG# 8412*/ Conta_Corrente.Nome "Conta Corrente", Conta_Corrente.Numero_Conta "Número Conta"
  FROM VORTA_FIN.Conta_Corrente
  JOIN VORTA_FIN.Agencia ON Agencia.Sequencial_Agencia = Conta_Corrente.Sequencial_Agencia
 WHERE Agencia.Codigo_Banco = :CODIGO_BANCO
)sql";

}  // namespace

// DS_Banco starts without a dataset and receives MainTable in FormShow, so the controls bound to
// it here are empty until then. The boleto source is complete at this point because the form for
// one field, created by the derived constructor, needs it.
TCF_BancoDetalhe::TCF_BancoDetalhe(TComponent* owner) : TF_DetailGrid5(owner) {
  Caption = "Banco Detalhe";
  Tag = 8412;
  DS_Banco = make<TDataSource>(this, "DS_Banco");
  Rotulo(this, "Label1", this, "Banco");
  DBEdit1 = CampoDB(this, "DBEdit1", this, DS_Banco, "CODIGO_BANCO");
  Rotulo(this, "Label2", this, "Nome");
  DBEdit2 = CampoDB(this, "DBEdit2", this, DS_Banco, "NOME");
  Rotulo(this, "Label3", this, "Página Web");
  DBEdit3 = CampoDB(this, "DBEdit3", this, DS_Banco, "HOME_PAGE");
  Rotulo(this, "Label4", this, "Conta Corrente Default");
  DBEdit4 = CampoDB(this, "DBEdit4", this, DS_Banco, "NUMERO_CONTA");
  SpeedButton1 = Botao(this, "SpeedButton1", this, "", "Pesquisa Número das Contas");
  DBText1 = TextoDB(this, "DBText1", this, DS_Banco, "NOME_CONTA_CORRENTE");

  Q_Config_Boleto = QueryDaTela(this, "Q_Config_Boleto", kSqlConfigBoleto);
  Upd_Config_Boleto = AtualizacaoDaQuery(this, "Upd_Config_Boleto", Q_Config_Boleto,
                                         {.InsertSQL = kSqlInsereConfig,
                                          .ModifySQL = kSqlAlteraConfig,
                                          .DeleteSQL = kSqlExcluiConfig});
  DS_Config_Boleto = FonteDe(this, "DS_Config_Boleto", Q_Config_Boleto);

  PageControl1 = make<TPageControl>(this, "PageControl1", this);
  TabSheet1 = Pagina(this, "TabSheet1", PageControl1, "Pagamento Eletrônico");
  DBGrid1 = make<TDBGrid>(this, "DBGrid1", TabSheet1);
  DBGrid1->SetDataSource(DS_Config_Boleto);
  // The grid just shows the rows; adding and changing go through F_BancoConfigBoleto, where the
  // column name is checked.
  DBGrid1->ReadOnly = true;
  for (auto [campo, titulo] : {std::pair{"ORDEM", "Ordem"}, std::pair{"DESCRICAO", "Descrição"},
                               std::pair{"NOME_CAMPO", "Campo"}, std::pair{"POSICAO", "Posição"},
                               std::pair{"TAMANHO", "Tamanho"}, std::pair{"TIPO", "Tipo"}})
    DBGrid1->AddColumn(campo)->Title.Caption = titulo;
  DBGrid1->PopupMenu = PopupMenu2;
  SpeedButton2 = Botao(this, "SpeedButton2", TabSheet1, "", "Adiciona");
  SpeedButton3 = Botao(this, "SpeedButton3", TabSheet1, "", "Modifica");
  SpeedButton4 = Botao(this, "SpeedButton4", TabSheet1, "", "Exclui");
  B_Copia = Botao(this, "B_Copia", TabSheet1, "Cópia");
  TabSheet2 = Pagina(this, "TabSheet2", PageControl1, "Modelos");
  B_Cheque = Botao(this, "B_Cheque", TabSheet2, "C&heque");
  B_Boleto = Botao(this, "B_Boleto", TabSheet2, "&Boleto");
  FirstTabField = DBEdit1;
}

// Buttons, menu items and the grid's double click lead to the same three methods, so the saving of
// the bank that comes first cannot be bypassed by one of them.
TF_BancoDetalhe::TF_BancoDetalhe(TComponent* owner) : TCF_BancoDetalhe(owner) {
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  DBEdit4->OnKeyDown = [this](TObject* s, Word& key, TShiftState) {
    if (key == VK_F3) SpeedButton1Click(s);
  };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  // Gives a new boleto field its key, kind 0 (bar code), the bank on screen and the next order
  // number. The key is drawn here because the insert takes it as a parameter instead of calling
  // the sequence.
  Q_Config_Boleto->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("SEQUENCIAL_CONFIG_BOLETO")
        ->SetValue(Variant(ProximoSequencial("VORTA_FIN.SQ_CONFIG_BOLETO")));
    ds.FieldByName("TIPO")->SetValue(Variant(0));
    ds.FieldByName("CODIGO_BANCO")->SetValue(MainTable->FieldByName("CODIGO_BANCO")->AsVariant());
    auto ordem = NovaQuery(kSqlProximaOrdem);
    ordem->Open();
    // If the highest order among all banks is 40, the new row gets 41, even when this bank has no
    // rows yet. The clerk can change it in the form.
    ds.FieldByName("ORDEM")->SetValue(ordem->FieldByName("ORDEM")->AsVariant());
  };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  Adiciona1->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  Modifica1->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  Exclui1->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  DBGrid1->OnDblClick = [this](TObject* s) { SpeedButton3Click(s); };
  B_Copia->OnClick = [this](TObject* s) { B_CopiaClick(s); };
  B_Cheque->OnClick = [this](TObject* s) { B_ChequeClick(s); };
  B_Boleto->OnClick = [this](TObject* s) { B_BoletoClick(s); };
  // Created last, as its constructor reads DS_Config_Boleto and hooks Q_Config_Boleto. It lives as
  // long as this form, unlike the copy, cheque and boleto windows, which are made at each use.
  F_BancoConfigBoleto = make<TF_BancoConfigBoleto>(this, "F_BancoConfigBoleto");
}

// Runs at each showing, so the controls and the list follow the bank the register has just handed
// over.
void TF_BancoDetalhe::FormShow(TObject* Sender) {
  TCF_BancoDetalhe::FormShow(Sender);
  DS_Banco->SetDataSet(MainTable);
  PageControl1->SetActivePage(TabSheet1);
  AbreConfiguracao();
}

// The query is closed so that the new parameter takes effect on opening. A new bank with no code
// yet passes null, which equals nothing in SQL, and the list comes up empty.
void TF_BancoDetalhe::AbreConfiguracao() {
  Q_Config_Boleto->Close();
  Q_Config_Boleto->ParamByName("CODIGO_BANCO")
      .SetValue(MainTable->FieldByName("CODIGO_BANCO")->AsVariant());
  Q_Config_Boleto->Open();
}

void TF_BancoDetalhe::SpeedButton1Click(TObject*) {
  const Variant numero = F_PesquisaGlobal5->Open(
      kSqlPesquisaConta, 2, "", pgWordSearch, 1, 1,
      {{"CODIGO_BANCO", MainTable->FieldByName("CODIGO_BANCO")->AsVariant()}});
  if (numero.IsNull()) return;
  // The row may be just open for viewing; the field cannot be set until it is in editing.
  if (!MainTable->Editing()) MainTable->Edit();
  MainTable->FieldByName("NUMERO_CONTA")->SetValue(numero);
  // The value was set from code, so the exit handler is called to bring the account's name along.
  DBEdit4Exit(DBEdit4);
}

// Refreshes the name shown beside the account number. It writes to the row, hence the return when
// the row is not being edited. A number that matches no account of the bank clears the name, which
// shows the clerk it was not found; the stored key is settled later, in the register's BeforePost.
void TF_BancoDetalhe::DBEdit4Exit(TObject*) {
  if (!MainTable->Editing()) return;
  auto conta = AbreQuery(kSqlNomeConta,
                         {{"CODIGO_BANCO", MainTable->FieldByName("CODIGO_BANCO")->AsVariant()},
                          {"NUMERO_CONTA", MainTable->FieldByName("NUMERO_CONTA")->AsVariant()}});
  MainTable->FieldByName("NOME_CONTA_CORRENTE")
      ->SetValue(conta->IsEmpty() ? Variant() : conta->FieldByName("NOME")->AsVariant());
}

// Boleto fields carry the bank's code, so a bank being inserted or changed is saved before they
// are touched. A row in any other state has nothing pending, and the method returns without
// reloading the list.
void TF_BancoDetalhe::GravaBanco() {
  if (MainTable->State() != dsInsert && MainTable->State() != dsEdit) return;
  // Comes before the save, so that what leaving the current field would settle is already in the
  // row.
  ExecutaOnExit();
  Grava();
  // The save ends the editing; reopening it lets the clerk go on typing in the same window. The
  // list is then reloaded under the code just stored, which may differ from the one it was opened
  // with.
  MainTable->Edit();
  AbreConfiguracao();
}

// The save has to come first: the new row's handler copies the bank code from MainTable.
void TF_BancoDetalhe::SpeedButton2Click(TObject*) {
  GravaBanco();
  F_BancoConfigBoleto->NovoRegistro(Q_Config_Boleto);
}

// The emptiness test follows GravaBanco because that may reload the list. With no row there is
// nothing to change.
void TF_BancoDetalhe::SpeedButton3Click(TObject*) {
  GravaBanco();
  if (!Q_Config_Boleto->IsEmpty()) F_BancoConfigBoleto->AlteraRegistro(Q_Config_Boleto);
}

// Saves a pending bank first, as adding and changing do, and does nothing more when the list is
// empty.
void TF_BancoDetalhe::SpeedButton4Click(TObject*) {
  GravaBanco();
  if (!Q_Config_Boleto->IsEmpty()) F_BancoConfigBoleto->ExcluiRegistro(Q_Config_Boleto);
}

// The source code and name are taken after the save, so the copy looks for the fields under the
// code the database has. The list here needs no reload afterwards, since the copy refuses this
// same bank as destination.
void TF_BancoDetalhe::B_CopiaClick(TObject*) {
  GravaBanco();
  auto* copia = make<TF_BancoCopiaConfigBoleto>(this, "F_BancoCopiaConfigBoleto", nullptr,
                                                MainTable->FieldByName("CODIGO_BANCO")->AsVariant(),
                                                MainTable->FieldByName("NOME")->AsString());
  // Frees the window when the method ends, also if showing it throws.
  ScopeExit libera([copia] { copia->Free(); });
  copia->ShowModal();
}

// The cheque positions are typed into the bank row, so the layout comes
// before the save that stores them with the bank; the detail closes with
// the save.
void TF_BancoDetalhe::B_GravaClick(TObject* Sender) {
  // Settles the field being typed in before the cheque window opens over the same row.
  ExecutaOnExit();
  // The cheque window writes into the bank row through DS_Banco, so the row must be in editing
  // even if the clerk changed nothing here.
  if (!MainTable->Editing()) MainTable->Edit();
  auto* cheque = make<TF_BancoDetalheCheque>(this, "F_BancoDetalheCheque", nullptr, DS_Banco);
  ScopeExit libera([cheque] { cheque->Free(); });
  cheque->ShowModal();
  // Must stay after ShowModal, or the positions typed in the cheque window would miss this save.
  TCF_BancoDetalhe::B_GravaClick(Sender);
}

// The cheque button is the save itself: it opens the layout, then stores the bank and closes the
// detail.
void TF_BancoDetalhe::B_ChequeClick(TObject* Sender) { B_GravaClick(Sender); }

// Unlike the cheque, this saves first and keeps the detail open. GravaBanco leaves a row that was
// being edited in editing again, so what is entered in the window stays in the bank row until the
// next save.
void TF_BancoDetalhe::B_BoletoClick(TObject*) {
  GravaBanco();
  auto* boleto =
      make<TF_BancoNomeProcedureBoleto>(this, "F_BancoNomeProcedureBoleto", nullptr, DS_Banco);
  ScopeExit libera([boleto] { boleto->Free(); });
  boleto->ShowModal();
}

}  // namespace vorta
