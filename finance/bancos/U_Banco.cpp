/*
 * Builds the register of banks: a read-only grid over a cached query, with a separate detail form
 * for the typing. The layout class loads the select and the three statements that write a row
 * back; the derived class adds the posting rules, the new-row defaults and one of two details,
 * picked by the setting held in cadastro_. New, change and delete all end in Detalhe(), which is
 * handed this form's MainTable, so the rules hooked to that table hold whichever detail posts the
 * row. The setting has to be made before the form is built, because the detail is chosen once, in
 * the constructor.
 */
#include "finance/bancos/U_Banco.h"

#include "finance/bancos/U_BancoDetalhe.h"
#include "finance/bancos/U_Banco_Detalhe.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

// Points at the register built last; null before the first one and again once that one is
// destroyed.
TF_Banco* F_Banco = nullptr;

namespace {

// Read while the form is built and again whenever the posting and new-row handlers run. Changing
// it under an open register would switch those rules but leave the detail already made.
TCadastroBancos cadastro_ = TCadastroBancos::Recebiveis;

// The left join keeps a bank that has no default account. NUMERO_CONTA and NOME_CONTA_CORRENTE
// come from the account, so neither the insert nor the update writes them; what is stored is
// SEQUENCIAL_CONTA_CORRENTE, which AjustaContaCorrente derives from the number. A column that the
// handlers below or a detail ask for by name has to be selected here.
const char* const kSqlBancos = R"sql(
SELECT /*PRG# 3466*/ B.CODIGO_BANCO, B.NOME, B.HOME_PAGE, B.QUANTIDADE_LINHAS, B.LARGURA, B.IMPRESSAO_OITAVOS,
       B.QUANTIDADE_CHEQUES, B.LINHA_VALOR, B.LINHA_EXTENSO1, B.LINHA_EXTENSO2, B.LINHA_NOMINAL, B.LINHA_DATA,
       B.LINHA_ANO, B.COLUNA_VALOR, B.COLUNA_VALOR_CHEQUE2, B.COLUNA_VALOR_CHEQUE3, B.COLUNA_EXTENSO1,
       B.COLUNA_EXTENSO1_CHEQUE2, B.COLUNA_EXTENSO1_CHEQUE3, B.COLUNA_EXTENSO2, B.COLUNA_EXTENSO2_CHEQUE2,
       B.COLUNA_EXTENSO2_CHEQUE3, B.COLUNA_NOMINAL, B.COLUNA_NOMINAL_CHEQUE2, B.COLUNA_NOMINAL_CHEQUE3,
       B.COLUNA_DATA, B.COLUNA_DATA_CHEQUE2, B.COLUNA_DATA_CHEQUE3, B.COLUNA_ANO, B.COLUNA_ANO_CHEQUE2,
       B.COLUNA_ANO_CHEQUE3, B.SEQUENCIAL_CONTA_CORRENTE, B.PROCEDURE_IMPRIME_BOLETO, B.TAXA, B.ENDERECO,
       B.CIDADE, B.CEP, B.SEQUENCIAL_CONTA_GARANTIDA, B.INCIDE_FLUXO, B.SEQUENCIAL_CONTA_COBRANCA,
       B.BANCO_CORRESPONDENTE, B.LEIAUTE_PAGFOR, B.CODIGO_ISPB, B.VERSAO_LEIAUTE_ARQUIVO_PAGFOR,
       B.DENSIDADE_GRAVACAO_PAGFOR, B.NUMERO_INICIAL_REMESSA_PAGFOR, B.LINHA_VENCIMENTO,
       B.COLUNA_VENCIMENTO, B.ANO_QUANTIDADE_CASAS, B.DESCRICAO_VENCIMENTO, B.TIPO_NUMERACAO_BOLETO,
       B.NUMERO_DOCUMENTO_BOLETO, B.DIGITO_IMPRESSORA_CHEQUE, B.REMESSA_PAGAMENTO_ELETRONICO,
       B.RETORNO_PAGAMENTO_ELETRONICO, B.CODIGO_EMPRESA_BANCO, B.DIGITO_EMPRESA_BANCO,
       B.POS_ID_TITULO_CODIGO_BARRA, B.TAM_ID_TITULO_CODIGO_BARRA, B.OBSERVACAO_BOLETO, B.NUMERO_BOLETO,
       B.REMESSA_COBRANCA_ELETRONICA, B.RETORNO_COBRANCA_ELETRONICA, B.PREFIXO_REMESSA,
       B.EXTENSAO_REMESSA, B.PREFIXO_RETORNO, B.EXTENSAO_RETORNO, B.LOCAL_PAGAMENTO, B.PREFIXO_BOLETO,
       B.VERSAO_LEIAUTE_ARQUIVO, B.VERSAO_LEIAUTE_LOTE, B.DENSIDADE_GRAVACAO,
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
   PROCEDURE_IMPRIME_BOLETO, BANCO_CORRESPONDENTE, LEIAUTE_PAGFOR, CODIGO_ISPB,
   VERSAO_LEIAUTE_ARQUIVO_PAGFOR, DENSIDADE_GRAVACAO_PAGFOR, NUMERO_INICIAL_REMESSA_PAGFOR,
   LINHA_VENCIMENTO, COLUNA_VENCIMENTO, ANO_QUANTIDADE_CASAS, DESCRICAO_VENCIMENTO,
   TIPO_NUMERACAO_BOLETO, NUMERO_DOCUMENTO_BOLETO, DIGITO_IMPRESSORA_CHEQUE,
   REMESSA_PAGAMENTO_ELETRONICO, RETORNO_PAGAMENTO_ELETRONICO)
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
   :PROCEDURE_IMPRIME_BOLETO, NVL(:BANCO_CORRESPONDENTE, 0), NVL(:LEIAUTE_PAGFOR, 'CNAB 240'),
   :CODIGO_ISPB, :VERSAO_LEIAUTE_ARQUIVO_PAGFOR, :DENSIDADE_GRAVACAO_PAGFOR,
   NVL(:NUMERO_INICIAL_REMESSA_PAGFOR, '1'), NVL(:LINHA_VENCIMENTO, 0), NVL(:COLUNA_VENCIMENTO, 0),
   NVL(:ANO_QUANTIDADE_CASAS, 4), NVL(:DESCRICAO_VENCIMENTO, 'BOM PARA '),
   NVL(:TIPO_NUMERACAO_BOLETO, 'B'), NVL(:NUMERO_DOCUMENTO_BOLETO, 'T'), :DIGITO_IMPRESSORA_CHEQUE,
   :REMESSA_PAGAMENTO_ELETRONICO, :RETORNO_PAGAMENTO_ELETRONICO)
)sql";

// Finds the row by the code it was read with (OLD_CODIGO_BANCO), so the code itself can be
// changed: a bank read as 10 and retyped as 20 is found under 10 and stored as 20. Cheque sizes
// and positions fall back as in the insert, but a cleared LEIAUTE_PAGFOR, ANO_QUANTIDADE_CASAS,
// DESCRICAO_VENCIMENTO, TIPO_NUMERACAO_BOLETO or NUMERO_DOCUMENTO_BOLETO is stored as null here,
// where the insert would put its default.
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
       PROCEDURE_IMPRIME_BOLETO = :PROCEDURE_IMPRIME_BOLETO,
       BANCO_CORRESPONDENTE = NVL(:BANCO_CORRESPONDENTE, 0), LEIAUTE_PAGFOR = :LEIAUTE_PAGFOR,
       CODIGO_ISPB = :CODIGO_ISPB, VERSAO_LEIAUTE_ARQUIVO_PAGFOR = :VERSAO_LEIAUTE_ARQUIVO_PAGFOR,
       DENSIDADE_GRAVACAO_PAGFOR = :DENSIDADE_GRAVACAO_PAGFOR,
       NUMERO_INICIAL_REMESSA_PAGFOR = :NUMERO_INICIAL_REMESSA_PAGFOR,
       LINHA_VENCIMENTO = NVL(:LINHA_VENCIMENTO, 0), COLUNA_VENCIMENTO = NVL(:COLUNA_VENCIMENTO, 0),
       ANO_QUANTIDADE_CASAS = :ANO_QUANTIDADE_CASAS, DESCRICAO_VENCIMENTO = :DESCRICAO_VENCIMENTO,
       TIPO_NUMERACAO_BOLETO = :TIPO_NUMERACAO_BOLETO,
       NUMERO_DOCUMENTO_BOLETO = :NUMERO_DOCUMENTO_BOLETO,
       DIGITO_IMPRESSORA_CHEQUE = :DIGITO_IMPRESSORA_CHEQUE,
       REMESSA_PAGAMENTO_ELETRONICO = :REMESSA_PAGAMENTO_ELETRONICO,
       RETORNO_PAGAMENTO_ELETRONICO = :RETORNO_PAGAMENTO_ELETRONICO
 WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO
)sql";

// Keyed by the code as read, like the update, so a code retyped in the row does not decide which
// bank is deleted.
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

// The fields a new receivables bank starts with at 0. They are looked up by name in MainTable, so
// each must be a column of kSqlBancos, and a new print position has to be added to the select, the
// insert, the update and this list together. The due date has a single column, with no second or
// third cheque variant.
const char* const kGeometriaCheque[] = {"QUANTIDADE_LINHAS",
                                        "LARGURA",
                                        "IMPRESSAO_OITAVOS",
                                        "QUANTIDADE_CHEQUES",
                                        "LINHA_VALOR",
                                        "LINHA_EXTENSO1",
                                        "LINHA_EXTENSO2",
                                        "LINHA_NOMINAL",
                                        "LINHA_DATA",
                                        "LINHA_ANO",
                                        "LINHA_VENCIMENTO",
                                        "COLUNA_VALOR",
                                        "COLUNA_VALOR_CHEQUE2",
                                        "COLUNA_VALOR_CHEQUE3",
                                        "COLUNA_EXTENSO1",
                                        "COLUNA_EXTENSO1_CHEQUE2",
                                        "COLUNA_EXTENSO1_CHEQUE3",
                                        "COLUNA_EXTENSO2",
                                        "COLUNA_EXTENSO2_CHEQUE2",
                                        "COLUNA_EXTENSO2_CHEQUE3",
                                        "COLUNA_NOMINAL",
                                        "COLUNA_NOMINAL_CHEQUE2",
                                        "COLUNA_NOMINAL_CHEQUE3",
                                        "COLUNA_DATA",
                                        "COLUNA_DATA_CHEQUE2",
                                        "COLUNA_DATA_CHEQUE3",
                                        "COLUNA_ANO",
                                        "COLUNA_ANO_CHEQUE2",
                                        "COLUNA_ANO_CHEQUE3",
                                        "COLUNA_VENCIMENTO"};

}  // namespace

// Call it before the register is built: the constructors read the setting to wire the title click
// and to create the detail.
void DefineCadastroBancos(TCadastroBancos Cadastro) { cadastro_ = Cadastro; }
TCadastroBancos CadastroBancos() { return cadastro_; }

// Sets up the data before the grid that shows it, and leaves the finished grid in Grid, where the
// derived constructor picks it up to hook the double click.
TCF_Banco::TCF_Banco(TComponent* owner) : TF_EntryGrid5(owner) {
  Caption = "Banco";
  Tag = 8412;
  MainTable->SQL.SetText(kSqlBancos);
  // A posted row stays in the table's cache; the insert, update and delete statements of
  // UPD_MainTable run when the cache is applied, not at the post.
  MainTable->CachedUpdates = true;
  UPD_MainTable->InsertSQL.SetText(kSqlInsere);
  UPD_MainTable->ModifySQL.SetText(kSqlAltera);
  UPD_MainTable->DeleteSQL.SetText(kSqlExclui);
  MainTable->UpdateObject = UPD_MainTable;
  auto* grade = make<TDBGrid>(this, "DBGrid1", this);
  grade->SetDataSource(DS_MainTable);
  grade->ReadOnly = true;
  grade->AddColumn("CODIGO_BANCO")->Title.Caption = "Código";
  grade->AddColumn("NOME")->Title.Caption = "Nome";
  grade->AddColumn("HOME_PAGE")->Title.Caption = "Home Page";
  // The receivables register sorts its banks by the column clicked.
  if (cadastro_ == TCadastroBancos::Recebiveis)
    grade->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
  Grid = grade;
  // The button and the menu item are two ways to the same filter, so both are hidden together.
  B_Filtro->SetVisible(false);
  Filtro1->Visible = false;
}

// The base constructor has already made the query and the grid, so this one just attaches
// behaviour to them and creates the detail.
TF_Banco::TF_Banco(TComponent* owner) : TCF_Banco(owner) {
  F_Banco = this;
  // Runs before any post of MainTable, whichever form asked for it. An exception here stops the
  // post and leaves the row in editing. The code is checked first because the account lookup that
  // follows searches within that bank.
  MainTable->BeforePost = [this](TDataSet& ds) {
    if (ds.FieldByName("CODIGO_BANCO")->IsNull()) throw Exception("Informe o código do Banco!");
    AjustaContaCorrente(ds);
    // The receivables register keeps a cleared sheet count as 0, as it
    // starts a new bank; the livestock one lets the insert's 1 stand.
    if (cadastro_ == TCadastroBancos::Recebiveis && ds.FieldByName("QUANTIDADE_CHEQUES")->IsNull())
      ds.FieldByName("QUANTIDADE_CHEQUES")->SetAsFloat(0);
    // The first remittance is numbered 1 at least.
    TField* inicial = ds.FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR");
    // An empty or non-numeric text counts as 0, so it becomes "1", as does "0"; "25" is left as
    // typed. The update has no default of its own for this field, which makes this the step that
    // keeps it filled on a change.
    if (StrToFloatDef(Trim(inicial->AsString()), 0) < 1) inicial->SetAsString("1");
  };
  // Fills the row as it opens, so the clerk sees the defaults and can change them before saving.
  // The values repeat the NVL defaults of the insert; change one and the other should follow, or
  // the form will show something different from what a cleared field stores.
  MainTable->OnNewRecord = [](TDataSet& ds) {
    ds.FieldByName("BANCO_CORRESPONDENTE")->SetAsFloat(0);
    ds.FieldByName("TIPO_NUMERACAO_BOLETO")->SetAsString("B");
    ds.FieldByName("NUMERO_DOCUMENTO_BOLETO")->SetAsString("T");
    ds.FieldByName("ANO_QUANTIDADE_CASAS")->SetAsFloat(4);
    ds.FieldByName("DESCRICAO_VENCIMENTO")->SetAsString("BOM PARA ");
    ds.FieldByName("LEIAUTE_PAGFOR")->SetAsString("CNAB 240");
    ds.FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR")->SetAsString("1");
    // The receivables register shows the cheque form's geometry and every
    // print position of the three cheques at 0 as the new bank opens.
    if (cadastro_ != TCadastroBancos::Recebiveis) return;
    // QUANTIDADE_CHEQUES is in the list too, so a receivables bank left untouched is stored with 0
    // cheques. In the livestock register the handler has returned by now: the field stays null and
    // the insert turns it into 1, with the positions at 0.
    for (const char* campo : kGeometriaCheque) ds.FieldByName(campo)->SetAsFloat(0);
  };
  // The button and the menu item share one handler, and calling the virtual method through the
  // lambda lets a derived form replace it for both.
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  Novo1->OnClick = [this](TObject* s) { B_NovoClick(s); };
  // Goes through the button's own click, so a double click follows the same path as pressing it.
  Grid->OnDblClick = [this](TObject*) { B_Altera->Click(); };
  // Just one detail is created, owned by this form. Detalhe() depends on the other pointer staying
  // null.
  if (cadastro_ == TCadastroBancos::Pecuaria)
    F_BancoDetalhe = make<TF_BancoDetalhe>(this, "F_BancoDetalhe");
  else
    F_Banco_Detalhe = make<TF_Banco_Detalhe>(this, "F_Banco_Detalhe");
}

// Tells the registers apart by which pointer is set rather than by cadastro_, so the answer stays
// right for this form even if the setting changes later. Valid once the constructor has finished.
TF_DetailGrid5* TF_Banco::Detalhe() const {
  if (F_BancoDetalhe) return F_BancoDetalhe;
  return F_Banco_Detalhe;
}

// The test matters when a second register was built meanwhile: F_Banco then points to that one and
// must survive the end of this one.
TF_Banco::~TF_Banco() {
  if (F_Banco == this) F_Banco = nullptr;
}

// Turns the account number shown in the form into the key that is stored. It runs inside
// BeforePost, while the row can still be changed and after the bank code is known to be filled.
void TF_Banco::AjustaContaCorrente(TDataSet& ds) {
  TField* numero = ds.FieldByName("NUMERO_CONTA");
  // A field the clerk emptied may hold an empty text rather than null; both mean no default
  // account.
  if (numero->IsNull() || numero->AsString().empty()) {
    // Clearing the number has to clear the key as well, or the save would keep the former account
    // linked.
    ds.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Clear();
    return;
  }
  // The bank code narrows the search: if banks 1 and 2 both have an account 500, a row of bank 2
  // gets the key of its own.
  auto conta = NovaQuery(kSqlContaDoBanco);
  conta->ParamByName("CODIGO_BANCO").SetValue(ds.FieldByName("CODIGO_BANCO")->AsVariant());
  conta->ParamByName("NUMERO_CONTA").SetValue(numero->AsVariant());
  conta->Open();
  if (!conta->IsEmpty())
    ds.FieldByName("SEQUENCIAL_CONTA_CORRENTE")
        ->SetValue(conta->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsVariant());
}

// Needs no check for an empty list, unlike change and delete: the first bank is entered this way.
void TF_Banco::B_NovoClick(TObject*) { Detalhe()->NovoRegistro(MainTable); }

// The inherited handler runs first. With no bank in the list there is no row to show, so the
// detail is not opened.
void TF_Banco::B_AlteraClick(TObject* Sender) {
  TCF_Banco::B_AlteraClick(Sender);
  if (!MainTable->IsEmpty()) Detalhe()->AlteraRegistro(MainTable);
}

// Same order as the change: the inherited step, then the detail, which is skipped when the list
// has no row to delete.
void TF_Banco::B_ExcluiClick(TObject* Sender) {
  TCF_Banco::B_ExcluiClick(Sender);
  if (!MainTable->IsEmpty()) Detalhe()->ExcluiRegistro(MainTable);
}

// After the inherited search the query is closed and opened again, which runs kSqlBancos anew and
// shows the banks as the database has them now.
void TF_Banco::B_LocalizaClick(TObject* Sender) {
  TCF_Banco::B_LocalizaClick(Sender);
  MainTable->Close();
  MainTable->Open();
}

}  // namespace vorta
