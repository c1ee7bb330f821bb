/*
 * Lists the banks and keeps their cheque layout and current account, with the editing itself done
 * on F_BancoDetalhe over the same MainTable. TCF_Banco sets up the SQL, the update object and the
 * grid; TF_Banco adds the checks, the buttons and the detail form. Each post passes through
 * BeforePost, which demands a bank code and then turns the typed account number into the key that
 * is stored. Changes reach the table through the insert, update and delete statements of
 * UPD_MainTable.
 */
#include "livestock/settlement/U_Banco.h"

#include "frame/RotinasBD.h"
#include "livestock/settlement/U_BancoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

// Set by the constructor and cleared by the destructor, so it is null while no bank form exists.
TF_Banco* F_Banco = nullptr;

namespace {

// The LEFT JOIN keeps banks without a current account in the list, with NUMERO_CONTA and
// NOME_CONTA_CORRENTE null. Those two columns come from the account table and are not written
// back; what is stored on the bank is SEQUENCIAL_CONTA_CORRENTE.
const char* const kSqlBancos = R"sql(
SELECT /*PRG# 8412*/ B.CODIGO_BANCO, B.NOME, B.HOME_PAGE, B.QUANTIDADE_LINHAS, B.LARGURA, B.IMPRESSAO_OITAVOS,
       B.QUANTIDADE_CHEQUES, B.LINHA_VALOR, B.LINHA_EXTENSO1, B.LINHA_EXTENSO2, B.LINHA_NOMINAL, B.LINHA_DATA,
       B.LINHA_ANO, B.COLUNA_VALOR, B.COLUNA_VALOR_CHEQUE2, B.COLUNA_VALOR_CHEQUE3, B.COLUNA_EXTENSO1,
       B.COLUNA_EXTENSO1_CHEQUE2, B.COLUNA_EXTENSO1_CHEQUE3, B.COLUNA_EXTENSO2, B.COLUNA_EXTENSO2_CHEQUE2,
       B.COLUNA_EXTENSO2_CHEQUE3, B.COLUNA_NOMINAL, B.COLUNA_NOMINAL_CHEQUE2, B.COLUNA_NOMINAL_CHEQUE3,
       B.COLUNA_DATA, B.COLUNA_DATA_CHEQUE2, B.COLUNA_DATA_CHEQUE3, B.COLUNA_ANO, B.COLUNA_ANO_CHEQUE2,
       B.COLUNA_ANO_CHEQUE3, B.SEQUENCIAL_CONTA_CORRENTE, B.PROCEDURE_IMPRIME_BOLETO, B.TAXA, B.ENDERECO,
       B.CIDADE, B.CEP, B.SEQUENCIAL_CONTA_GARANTIDA, B.INCIDE_FLUXO, B.SEQUENCIAL_CONTA_COBRANCA,
       C.NUMERO_CONTA, C.NOME NOME_CONTA_CORRENTE
  FROM VORTA_FIN.BANCO B
  LEFT JOIN VORTA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE
 ORDER BY B.CODIGO_BANCO
)sql";

// A bank without cheque geometry prints one cheque per sheet at position 0.
const char* const kSqlInsere = R"sql(
INSERT /*PRG# 8412*/ INTO VORTA_FIN.BANCO
  (CODIGO_BANCO, NOME, HOME_PAGE, QUANTIDADE_LINHAS, LARGURA, IMPRESSAO_OITAVOS, QUANTIDADE_CHEQUES,
   LINHA_VALOR, LINHA_EXTENSO1, LINHA_EXTENSO2, LINHA_NOMINAL, LINHA_DATA, LINHA_ANO, COLUNA_VALOR,
   COLUNA_VALOR_CHEQUE2, COLUNA_VALOR_CHEQUE3, COLUNA_EXTENSO1, COLUNA_EXTENSO1_CHEQUE2,
   COLUNA_EXTENSO1_CHEQUE3, COLUNA_EXTENSO2, COLUNA_EXTENSO2_CHEQUE2, COLUNA_EXTENSO2_CHEQUE3,
   COLUNA_NOMINAL, COLUNA_NOMINAL_CHEQUE2, COLUNA_NOMINAL_CHEQUE3, COLUNA_DATA, COLUNA_DATA_CHEQUE2,
   COLUNA_DATA_CHEQUE3, COLUNA_ANO, COLUNA_ANO_CHEQUE2, COLUNA_ANO_CHEQUE3, SEQUENCIAL_CONTA_CORRENTE,
   PROCEDURE_IMPRIME_BOLETO)
VALUES
  (:CODIGO_BANCO, :NOME, :HOME_PAGE, NVL(:QUANTIDADE_LINHAS, 0), NVL(:LARGURA, 0), NVL(:IMPRESSAO_OITAVOS, 0),
   NVL(:QUANTIDADE_CHEQUES, 1), NVL(:LINHA_VALOR, 0), NVL(:LINHA_EXTENSO1, 0), NVL(:LINHA_EXTENSO2, 0),
   NVL(:LINHA_NOMINAL, 0), NVL(:LINHA_DATA, 0), NVL(:LINHA_ANO, 0), NVL(:COLUNA_VALOR, 0),
   NVL(:COLUNA_VALOR_CHEQUE2, 0), NVL(:COLUNA_VALOR_CHEQUE3, 0), NVL(:COLUNA_EXTENSO1, 0),
   NVL(:COLUNA_EXTENSO1_CHEQUE2, 0), NVL(:COLUNA_EXTENSO1_CHEQUE3, 0), NVL(:COLUNA_EXTENSO2, 0),
   NVL(:COLUNA_EXTENSO2_CHEQUE2, 0), NVL(:COLUNA_EXTENSO2_CHEQUE3, 0), NVL(:COLUNA_NOMINAL, 0),
   NVL(:COLUNA_NOMINAL_CHEQUE2, 0), NVL(:COLUNA_NOMINAL_CHEQUE3, 0), NVL(:COLUNA_DATA, 0),
   NVL(:COLUNA_DATA_CHEQUE2, 0), NVL(:COLUNA_DATA_CHEQUE3, 0), NVL(:COLUNA_ANO, 0),
   NVL(:COLUNA_ANO_CHEQUE2, 0), NVL(:COLUNA_ANO_CHEQUE3, 0), :SEQUENCIAL_CONTA_CORRENTE,
   :PROCEDURE_IMPRIME_BOLETO)
)sql";

// The row is found by :OLD_CODIGO_BANCO, the code before the edit, so the code itself can be
// changed: going from 10 to 11 updates the row where it is 10 and writes 11. Cleared layout fields
// go back to the same defaults as on insert, 1 for QUANTIDADE_CHEQUES and 0 for the other numbers
// of the layout.
const char* const kSqlAltera = R"sql(
UPDATE /*PRG# 8412*/ VORTA_FIN.BANCO
   SET CODIGO_BANCO = :CODIGO_BANCO, NOME = :NOME, HOME_PAGE = :HOME_PAGE,
       QUANTIDADE_LINHAS = NVL(:QUANTIDADE_LINHAS, 0), LARGURA = NVL(:LARGURA, 0),
       IMPRESSAO_OITAVOS = NVL(:IMPRESSAO_OITAVOS, 0), QUANTIDADE_CHEQUES = NVL(:QUANTIDADE_CHEQUES, 1),
       LINHA_VALOR = NVL(:LINHA_VALOR, 0), LINHA_EXTENSO1 = NVL(:LINHA_EXTENSO1, 0),
       LINHA_EXTENSO2 = NVL(:LINHA_EXTENSO2, 0), LINHA_NOMINAL = NVL(:LINHA_NOMINAL, 0),
       LINHA_DATA = NVL(:LINHA_DATA, 0), LINHA_ANO = NVL(:LINHA_ANO, 0), COLUNA_VALOR = NVL(:COLUNA_VALOR, 0),
       COLUNA_VALOR_CHEQUE2 = NVL(:COLUNA_VALOR_CHEQUE2, 0), COLUNA_VALOR_CHEQUE3 = NVL(:COLUNA_VALOR_CHEQUE3, 0),
       COLUNA_EXTENSO1 = NVL(:COLUNA_EXTENSO1, 0), COLUNA_EXTENSO1_CHEQUE2 = NVL(:COLUNA_EXTENSO1_CHEQUE2, 0),
       COLUNA_EXTENSO1_CHEQUE3 = NVL(:COLUNA_EXTENSO1_CHEQUE3, 0), COLUNA_EXTENSO2 = NVL(:COLUNA_EXTENSO2, 0),
       COLUNA_EXTENSO2_CHEQUE2 = NVL(:COLUNA_EXTENSO2_CHEQUE2, 0),
       COLUNA_EXTENSO2_CHEQUE3 = NVL(:COLUNA_EXTENSO2_CHEQUE3, 0), COLUNA_NOMINAL = NVL(:COLUNA_NOMINAL, 0),
       COLUNA_NOMINAL_CHEQUE2 = NVL(:COLUNA_NOMINAL_CHEQUE2, 0),
       COLUNA_NOMINAL_CHEQUE3 = NVL(:COLUNA_NOMINAL_CHEQUE3, 0), COLUNA_DATA = NVL(:COLUNA_DATA, 0),
       COLUNA_DATA_CHEQUE2 = NVL(:COLUNA_DATA_CHEQUE2, 0), COLUNA_DATA_CHEQUE3 = NVL(:COLUNA_DATA_CHEQUE3, 0),
       COLUNA_ANO = NVL(:COLUNA_ANO, 0), COLUNA_ANO_CHEQUE2 = NVL(:COLUNA_ANO_CHEQUE2, 0),
       COLUNA_ANO_CHEQUE3 = NVL(:COLUNA_ANO_CHEQUE3, 0), SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE,
       PROCEDURE_IMPRIME_BOLETO = :PROCEDURE_IMPRIME_BOLETO
 WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO
)sql";

// The old code is used here too, so the row deleted is the one that was read.
const char* const kSqlExclui = R"sql(
DELETE /*PRG# 8412*/ FROM VORTA_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO
)sql";

// The account number is unique only within a bank: it is sought among the
// accounts of the bank's own agencies.
const char* const kSqlContaDoBanco = R"sql(
SELECT /*PRG# 8412*/ C.SEQUENCIAL_CONTA_CORRENTE
  FROM VORTA_FIN.CONTA_CORRENTE C
  JOIN VORTA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA
 WHERE A.CODIGO_BANCO = :CODIGO_BANCO AND C.NUMERO_CONTA = :NUMERO_CONTA
)sql";

}  // namespace

// Holds the part of the form that needs no event logic: the statements, the read-only grid and the
// hidden filter.
TCF_Banco::TCF_Banco(TComponent* owner) : TF_EntryGrid5(owner) {
  Caption = "Banco";
  Tag = 8412;
  MainTable->SQL.SetText(kSqlBancos);
  // With cached updates a post stays in memory until the updates are applied, and UpdateObject
  // then supplies the statements, since the joined query is not written to directly.
  MainTable->CachedUpdates = true;
  UPD_MainTable->InsertSQL.SetText(kSqlInsere);
  UPD_MainTable->ModifySQL.SetText(kSqlAltera);
  UPD_MainTable->DeleteSQL.SetText(kSqlExclui);
  MainTable->UpdateObject = UPD_MainTable;
  auto* grade = make<TDBGrid>(this, "DBGrid1", this);
  grade->SetDataSource(DS_MainTable);
  // Rows are changed on the detail form only; the grid just shows them.
  grade->ReadOnly = true;
  grade->AddColumn("CODIGO_BANCO")->Title.Caption = "Código";
  grade->AddColumn("NOME")->Title.Caption = "Nome";
  grade->AddColumn("HOME_PAGE")->Title.Caption = "Home Page";
  Grid = grade;
  B_Filtro->SetVisible(false);
  Filtro1->Visible = false;
}

TF_Banco::TF_Banco(TComponent* owner) : TCF_Banco(owner) {
  // The global is set first, so it already points here while the detail form below is being built.
  F_Banco = this;
  // An exception raised here stops the post and leaves the row in edit. The code is tested before
  // the account is resolved because the account search filters on it.
  MainTable->BeforePost = [this](TDataSet& ds) {
    if (ds.FieldByName("CODIGO_BANCO")->IsNull()) throw Exception("Informe o código do Banco!");
    AjustaContaCorrente(ds);
  };
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  Novo1->OnClick = [this](TObject* s) { B_NovoClick(s); };
  // A double click goes through the button, so it follows the same path as B_AlteraClick.
  Grid->OnDblClick = [this](TObject*) { B_Altera->Click(); };
  F_BancoDetalhe = make<TF_BancoDetalhe>(this, "F_BancoDetalhe");
}

TF_Banco::~TF_Banco() {
  // The pointer is cleared only if it still refers to this form; a later instance that took it
  // over keeps it.
  if (F_Banco == this) F_Banco = nullptr;
}

// Translates the account number typed by the user into SEQUENCIAL_CONTA_CORRENTE. For bank 10 and
// number 555, the query looks for 555 among the accounts of bank 10's agencies and stores the key
// of the first row found. As it runs at each post, a changed bank code makes the number be sought
// in the new bank.
void TF_Banco::AjustaContaCorrente(TDataSet& ds) {
  TField* numero = ds.FieldByName("NUMERO_CONTA");
  // Emptying the number is how an account is detached from the bank: the key is cleared and no
  // search is made.
  if (numero->IsNull() || numero->AsString().empty()) {
    ds.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Clear();
    return;
  }
  auto conta = NovaQuery(kSqlContaDoBanco);
  conta->ParamByName("CODIGO_BANCO").SetValue(ds.FieldByName("CODIGO_BANCO")->AsVariant());
  conta->ParamByName("NUMERO_CONTA").SetValue(numero->AsVariant());
  conta->Open();
  if (!conta->IsEmpty())
    ds.FieldByName("SEQUENCIAL_CONTA_CORRENTE")
        ->SetValue(conta->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsVariant());
}

void TF_Banco::B_NovoClick(TObject*) { F_BancoDetalhe->NovoRegistro(MainTable); }

void TF_Banco::B_AlteraClick(TObject* Sender) {
  TCF_Banco::B_AlteraClick(Sender);
  // With no bank in the list there is no current row to hand to the detail form, so nothing opens.
  if (!MainTable->IsEmpty()) F_BancoDetalhe->AlteraRegistro(MainTable);
}

void TF_Banco::B_ExcluiClick(TObject* Sender) {
  TCF_Banco::B_ExcluiClick(Sender);
  if (!MainTable->IsEmpty()) F_BancoDetalhe->ExcluiRegistro(MainTable);
}

void TF_Banco::B_LocalizaClick(TObject* Sender) {
  TCF_Banco::B_LocalizaClick(Sender);
  // Opening an already open dataset would not run the query again; closing it first is what brings
  // in fresh rows.
  MainTable->Close();
  MainTable->Open();
}

}  // namespace vorta
