/*
 * Finds, registers and edits the bank accounts a rancher's payee can use, as free functions over
 * SQL and as a dialog for one account line. The dialog keeps no copy of the line: its controls are
 * bound to the order detail's DS_AcertoContasBancarias and its handlers write to the detail's
 * Q_AcertoContasBancarias through Linha(). A search or typing fills the line, DBEdit3Exit derives
 * the bank's name from its code, and rdgTipoFavorecidoClick derives the label and mask from the
 * person type. B_GravaClick validates, posts and applies in that order, and FormClose cancels
 * whatever is still being edited.
 */
#include "livestock/purchasing/U_OrdemCompraContaFavorecido.h"

#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"

namespace vorta {

TF_OrdemCompraContaFavorecido* F_OrdemCompraContaFavorecido = nullptr;

namespace {

// The rancher's active register accounts, then the account kept on his
// supplier record when no register account is that same account. Numbered
// by a fixed order, so that the number the search returns names the same
// row when the list is read again.
const char* const kSqlContasFavorecido = R"sql(
SELECT /*PRG# 3357*/ X."Banco", X."Descrição", X."Agência", X."Dígito Agência", X."Conta",
       X."Dígito Conta", X."Favorecido", X."CNPJ/CPF", X."Código Favorecido", X."Tipo Conta",
       X."Tipo Pessoa", X."ID Conta Corrente",
       ROW_NUMBER() OVER (ORDER BY X.ORIGEM, X."ID Conta Corrente") "Seq"
  FROM (SELECT 1 ORIGEM, C.CODIGO_BANCO "Banco", B.NOME "Descrição", C.AGENCIA "Agência",
               C.DIGITO_AGENCIA "Dígito Agência", C.CONTA "Conta", C.DIGITO_CONTA "Dígito Conta",
               C.NOME "Favorecido", C.CNPJ_CPF_FAVORECIDO "CNPJ/CPF",
               C.ID_ENTIDADE "Código Favorecido", C.TIPO_CONTA "Tipo Conta",
               C.TIPO_PESSOA_FAVORECIDO "Tipo Pessoa",
               C.ID_CONTA_CORRENTE_ENTIDADE "ID Conta Corrente"
          FROM VORTA_FIN.CONTA_CORRENTE_ENTIDADE C
          LEFT JOIN VORTA_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO
         WHERE C.ID_ENTIDADE = :ID_ENTIDADE
           AND C.ATIVA = 1
        UNION ALL
        SELECT 2, F.CODIGO_BANCO, B.NOME, F.CODIGO_AGENCIA, F.DIGITO_AGENCIA,
               F.CONTA_CORRENTE_FORNECEDOR, F.DIGITO_CONTA_CORRENTE, F.RAZAO_SOCIAL, F.CGC,
               F.ID_ENTIDADE, F.TIPO_CONTA, 'J', NULL
          FROM VORTA_MAT.FORNECEDOR F
          LEFT JOIN VORTA_FIN.BANCO B ON B.CODIGO_BANCO = F.CODIGO_BANCO
         WHERE F.ID_ENTIDADE = :ID_ENTIDADE
           AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.CONTA_CORRENTE_ENTIDADE C
                            WHERE C.ID_ENTIDADE = F.ID_ENTIDADE
                              AND C.CODIGO_BANCO = F.CODIGO_BANCO
                              AND C.CONTA = F.CONTA_CORRENTE_FORNECEDOR
                              AND C.AGENCIA = F.CODIGO_AGENCIA
                              AND NVL(C.DIGITO_AGENCIA, ' ') = NVL(F.DIGITO_AGENCIA, ' ')
                              AND NVL(C.DIGITO_CONTA, ' ') = NVL(F.DIGITO_CONTA_CORRENTE, ' '))) X
)sql";

// The chosen account, read again by its number.
const char* const kSqlContaEscolhida = R"sql(
SELECT /*PRG# 3357*/ *
  FROM (/* the accounts */) CONTAS
 WHERE "Seq" = :SEQ
)sql";

// DECODE picks the column by the person type: 'J' gives MASCARA_CNPJ, 'F' gives MASCARA_CPF, and
// another value gives NULL.
const char* const kSqlMascara = R"sql(
SELECT /*PRG# 3357*/ DECODE(:TIPO_ENTIDADE, 'J', MASCARA_CNPJ, 'F', MASCARA_CPF) MASCARA
  FROM VORTA.CONFIG_VORTA
)sql";

// Matches on entity, bank, account and agency alone. The check digits and ATIVA are not compared,
// so an inactive account is found as well.
const char* const kSqlContaRegistrada = R"sql(
SELECT /*PRG# 3362*/ ID_CONTA_CORRENTE_ENTIDADE, CODIGO_BANCO, AGENCIA, CONTA, NOME
  FROM VORTA_FIN.CONTA_CORRENTE_ENTIDADE
 WHERE ID_ENTIDADE = :ID_ENTIDADE
   AND CODIGO_BANCO = :CODIGO_BANCO
   AND CONTA = :CONTA
   AND AGENCIA = :AGENCIA
)sql";

// ATIVA is written as a fixed 1, so a newly registered account meets the ATIVA = 1 filter of
// kSqlContasFavorecido at the next search.
const char* const kSqlRegistraConta = R"sql(
INSERT /*PRG# 3362*/ INTO VORTA_FIN.CONTA_CORRENTE_ENTIDADE
  (ID_CONTA_CORRENTE_ENTIDADE, CODIGO_BANCO, ID_ENTIDADE, CONTA, AGENCIA, NOME, ATIVA, TIPO,
   CNPJ_CPF_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, DIGITO_AGENCIA, DIGITO_CONTA, TIPO_CONTA)
VALUES
  (:ID_CONTA_CORRENTE_ENTIDADE, :CODIGO_BANCO, :ID_ENTIDADE, :CONTA, :AGENCIA, :NOME, 1, :TIPO,
   :CNPJ_CPF_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO, :DIGITO_AGENCIA, :DIGITO_CONTA, :TIPO_CONTA)
)sql";

const char* const kSqlAtualizaCnpjCpf = R"sql(
UPDATE /*PRG# 3362*/ VORTA_FIN.CONTA_CORRENTE_ENTIDADE
   SET CNPJ_CPF_FAVORECIDO = :CNPJ_CPF_FAVORECIDO
 WHERE ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE
)sql";

// Apart from ID_ENTIDADE and CGC, the columns read here are the ones kSqlAlteraFornecedor writes
// back. A column added to one statement for editing has to be added to the other.
const char* const kSqlFornecedor = R"sql(
SELECT /*PRG# 3357*/ ID_ENTIDADE, CGC, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA,
       CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE, TIPO_CONTA
  FROM VORTA_MAT.FORNECEDOR
 WHERE ID_ENTIDADE = :ID_ENTIDADE
)sql";

// Writes only the bank account columns. The row is found by its old key value, and neither the key
// nor CGC is changed.
const char* const kSqlAlteraFornecedor = R"sql(
UPDATE /*PRG# 3357*/ VORTA_MAT.FORNECEDOR
   SET CODIGO_BANCO = :CODIGO_BANCO, CODIGO_AGENCIA = :CODIGO_AGENCIA,
       DIGITO_AGENCIA = :DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR = :CONTA_CORRENTE_FORNECEDOR,
       DIGITO_CONTA_CORRENTE = :DIGITO_CONTA_CORRENTE, TIPO_CONTA = :TIPO_CONTA
 WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE
)sql";

const char* const kSqlBancos = R"sql(
 select /*PRG# 3357*/ codigo_banco "Banco", nome "Nome" from vorta_fin.banco
)sql";

// Shown by B_GravaClick when the detail's ValidaContaFavorecido refuses the account.
const char* const kContaInativa =
    "Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser utilizada, por favor verifique.";

constexpr int kIniciado = 1;
constexpr int kContendo = 3;

// Turns a null column into empty text, so the string members of TContaFavorecido need no null
// checks.
std::string TextoFavorecido(const Variant& v) { return v.IsNull() ? std::string() : v.AsString(); }

// Stores what the dataset holds in its cache at once, in the transaction
// that is open or in one of its own.
void GravaCache(TQuery* q) {
  // CommitUpdates stays outside the transaction block and after it: it drops the pending changes
  // from the cache, which may happen only once ApplyUpdates has gone through. An exception on the
  // way skips it and the changes stay pending.
  NaTransacao(*q->Database(), [q] { q->ApplyUpdates(); });
  q->CommitUpdates();
}

}  // namespace

// ---- the rancher's accounts ---------------------------------------------------------

std::optional<TContaFavorecido> PesquisaContaFavorecido(const Variant& IdEntidade) {
  // 13 is the position of "Seq" in the select list, so it must follow when columns are added or
  // removed. With two register accounts, IDs 40 and 55, and a supplier account, "Seq" runs 1, 2,
  // 3, because ORIGEM sorts the register first. Choosing the supplier account returns 3.
  const Variant seq = F_PesquisaGlobal5->Open(kSqlContasFavorecido, 13, "", pgWordSearch, kIniciado,
                                              2, {{"ID_ENTIDADE", IdEntidade}});
  if (seq.IsNull()) return std::nullopt;
  // "Seq" comes from a window function and cannot be filtered in the same SELECT, so the list is
  // placed inside an outer query that can. The marker text must match the comment in
  // kSqlContaEscolhida exactly, or the outer query is left with empty parentheses.
  auto q = AbreQuery(
      StringReplace(kSqlContaEscolhida, "/* the accounts */", kSqlContasFavorecido, false, false),
      {{"ID_ENTIDADE", IdEntidade}, {"SEQ", seq}});
  // The list is read a second time, so the chosen number may have no row by now. That counts as no
  // choice.
  if (q->IsEmpty()) return std::nullopt;
  auto campo = [&q](const char* nome) { return q->FieldByName(nome)->Value(); };
  TContaFavorecido c;
  c.Banco = campo("Banco");
  // Null for the account that comes from the supplier record, which has no register ID. The
  // Variant members keep such nulls, while the text members below become empty.
  c.IdContaCorrente = campo("ID Conta Corrente");
  c.CodigoFavorecido = campo("Código Favorecido");
  c.TipoConta = campo("Tipo Conta");
  c.Favorecido = TextoFavorecido(campo("Favorecido"));
  c.CnpjCpf = TextoFavorecido(campo("CNPJ/CPF"));
  c.Agencia = TextoFavorecido(campo("Agência"));
  c.DigitoAgencia = TextoFavorecido(campo("Dígito Agência"));
  c.Conta = TextoFavorecido(campo("Conta"));
  c.DigitoConta = TextoFavorecido(campo("Dígito Conta"));
  c.TipoPessoa = TextoFavorecido(campo("Tipo Pessoa"));
  return c;
}

// Returns the value of column 1, the bank code, or null when no bank is chosen.
Variant PesquisaBanco() {
  return F_PesquisaGlobal5->Open(kSqlBancos, 1, "", pgWordSearch, kContendo, 2);
}

// Types other than "J" and "F" return an empty mask without a query. A missing configuration row
// or a null mask gives an empty mask too.
std::string MascaraCnpjCpf(const std::string& TipoPessoa) {
  if (TipoPessoa != "J" && TipoPessoa != "F") return {};
  auto q = AbreQuery(kSqlMascara, {{"TIPO_ENTIDADE", Variant(TipoPessoa)}});
  return q->IsEmpty() ? std::string() : TextoFavorecido(q->FieldByName("MASCARA")->Value());
}

// Returns the register ID of the matching account, or a null Variant when there is none, so a
// caller can tell whether RegistraContaEntidade is needed.
Variant ContaRegistrada(const Variant& IdEntidade, const Variant& Banco, const std::string& Agencia,
                        const std::string& Conta) {
  auto q = AbreQuery(kSqlContaRegistrada, {{"ID_ENTIDADE", IdEntidade},
                                           {"CODIGO_BANCO", Banco},
                                           {"CONTA", Variant(Conta)},
                                           {"AGENCIA", Variant(Agencia)}});
  return q->IsEmpty() ? Variant() : q->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->Value();
}

// The ID is drawn from the sequence before the insert, so it can be returned without reading the
// row back. If the insert fails, that number stays unused.
double RegistraContaEntidade(const TNovaContaEntidade& c) {
  const double id = ProximoSequencial("VORTA_FIN.SQ_CONTA_CORRENTE_ENTIDADE");
  ExecutaSQL(kSqlRegistraConta, {{"ID_CONTA_CORRENTE_ENTIDADE", Variant(id)},
                                 {"CODIGO_BANCO", c.Banco},
                                 {"ID_ENTIDADE", c.IdEntidade},
                                 {"CONTA", Variant(c.Conta)},
                                 {"AGENCIA", Variant(c.Agencia)},
                                 {"NOME", Variant(c.Nome)},
                                 {"TIPO", c.Tipo},
                                 {"CNPJ_CPF_FAVORECIDO", Variant(c.CnpjCpf)},
                                 {"TIPO_PESSOA_FAVORECIDO", Variant(c.TipoPessoa)},
                                 {"DIGITO_AGENCIA", Variant(c.DigitoAgencia)},
                                 {"DIGITO_CONTA", Variant(c.DigitoConta)},
                                 {"TIPO_CONTA", c.TipoConta}});
  return id;
}

void AtualizaCnpjCpfConta(const Variant& IdContaCorrente, const std::string& CnpjCpf) {
  ExecutaSQL(kSqlAtualizaCnpjCpf, {{"CNPJ_CPF_FAVORECIDO", Variant(CnpjCpf)},
                                   {"ID_CONTA_CORRENTE_ENTIDADE", IdContaCorrente}});
}

// ---- the dialog ---------------------------------------------------------------------

TF_OrdemCompraContaFavorecido::TF_OrdemCompraContaFavorecido(TComponent* owner)
    : TF_DetailGrid5(owner) {
  using Tela = TF_OrdemCompraContaFavorecido;
  Caption = "Contas Bancárias do Favorecido";
  // Only the line the detail opened is saved here.
  B_Novo->SetVisible(false);
  // The menu item is hidden along with the button, otherwise the menu would still offer a new
  // line.
  Novo1->Visible = false;
  TF_OrdemCompraDetalhe* d = Detalhe();
  // Without a detail form the data source is null and the controls are created unbound. This
  // tolerance covers the constructor only, since Linha() needs the detail.
  TDataSource* ds = d ? d->DS_AcertoContasBancarias : nullptr;
  auto botao = [this](const char* nome, TWinControl* pai, const char* dica,
                      void (Tela::*h)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, pai, "", dica);
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  // An empty label text creates no label. edtCnpjCpf relies on this because its label, Label14, is
  // made separately and changes its caption between CNPJ and CPF.
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* field,
                          const char* rotulo) {
    if (*rotulo) Rotulo(this, std::string("lbl") + nome, pai, rotulo);
    TDBEdit* e = CampoDB(this, nome, pai, ds, field);
    e->CharCase = ecUpperCase;
    return e;
  };

  GroupBox1 = Grupo(this, "GroupBox1", this, "Favorecido");
  DBEdit2 = campo("DBEdit2", GroupBox1, "FAVORECIDO", "Nome");
  SpeedButton3 = botao("SpeedButton3", GroupBox1, "Pesquisa Bancos", &Tela::SpeedButton3Click);
  rdgTipoFavorecido = make<TcxDBRadioGroup>(this, "rdgTipoFavorecido", GroupBox1);
  rdgTipoFavorecido->Caption = "Tipo Favorecido";
  rdgTipoFavorecido->Items.SetItems({"Pessoa Jurídica", "Pessoa Física"});
  // Values run parallel to Items: index 0 stores "J" and index 1 stores "F".
  // rdgTipoFavorecidoClick tests the same indexes, so reordering these lists means changing it as
  // well.
  rdgTipoFavorecido->Values.SetItems({"J", "F"});
  rdgTipoFavorecido->bind(ds, "TIPO_PESSOA_FAVORECIDO");
  rdgTipoFavorecido->OnClick = [this](TObject* s) { rdgTipoFavorecidoClick(s); };
  Label14 = Rotulo(this, "Label14", GroupBox1, "CNPJ/CPF");
  edtCnpjCpf = campo("edtCnpjCpf", GroupBox1, "CNPJ_CPF_FAVORECIDO", "");
  DBEdit3 = campo("DBEdit3", GroupBox1, "CODIGO_BANCO", "Banco");
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  SpeedButton12 = botao("SpeedButton12", GroupBox1, "Pesquisa Bancos", &Tela::SpeedButton12Click);
  LigaF3(DBEdit3, SpeedButton12);
  // Shows the bank's name from the line's DESCRICAO, which DBEdit3Exit fills in.
  DBText2 = TextoDB(this, "DBText2", GroupBox1, ds, "DESCRICAO");
  DBEdit4 = campo("DBEdit4", GroupBox1, "AGENCIA", "Agência");
  DBEdit8 = campo("DBEdit8", GroupBox1, "DIGITO_AGENCIA", "Dígito");
  DBEdit5 = campo("DBEdit5", GroupBox1, "CONTA", "Conta");
  DBEdit9 = campo("DBEdit9", GroupBox1, "DIGITO_CONTA", "Dígito");
  DBRadioGroup1 = make<TcxDBRadioGroup>(this, "DBRadioGroup1", GroupBox1);
  DBRadioGroup1->Caption = "Tipo";
  DBRadioGroup1->Items.SetItems({"Conta Corrente", "Conta Poupança"});
  // TIPO_CONTA holds "1" for a current account and "2" for a savings account, in the order of the
  // items above.
  DBRadioGroup1->Values.SetItems({"1", "2"});
  DBRadioGroup1->bind(ds, "TIPO_CONTA");

  Q_Fornecedor = QueryDaTela(this, "Q_Fornecedor", kSqlFornecedor);
  UPD_Fornecedor =
      AtualizacaoDaQuery(this, "UPD_Fornecedor", Q_Fornecedor, {.ModifySQL = kSqlAlteraFornecedor});
  // A post on the supplier query is written to the database at once through GravaCache. It does
  // not wait for B_GravaClick, which applies only the account line.
  Q_Fornecedor->AfterPost = [this](TDataSet&) { GravaCache(Q_Fornecedor); };
  Q_Fornecedor->AfterDelete = [this](TDataSet&) { GravaCache(Q_Fornecedor); };
  DsContaCorrenteEntidade = FonteDe(this, "DsContaCorrenteEntidade", Q_Fornecedor);
}

TF_OrdemCompraContaFavorecido::~TF_OrdemCompraContaFavorecido() {
  // Clears the global only when it points to this instance, so destroying one dialog does not drop
  // the pointer to another.
  if (F_OrdemCompraContaFavorecido == this) F_OrdemCompraContaFavorecido = nullptr;
}

// The owner is preferred, so a dialog works with the detail that created it. The global detail
// serves when the owner is of another type, and the result is null if that is not set either.
TF_OrdemCompraDetalhe* TF_OrdemCompraContaFavorecido::Detalhe() const {
  if (auto* d = dynamic_cast<TF_OrdemCompraDetalhe*>(Owner())) return d;
  return F_OrdemCompraDetalhe;
}

// Uses Detalhe() without a null check, so a detail form must exist whenever a handler that touches
// the line runs.
TQuery* TF_OrdemCompraContaFavorecido::Linha() const { return Detalhe()->Q_AcertoContasBancarias; }

// Fields accept values only while the dataset is being edited, so the handlers call this before
// they write to the line. A line already in edit is left as it is, with the values entered so far.
void TF_OrdemCompraContaFavorecido::EditaLinha() {
  if (!Linha()->Editing()) Linha()->Edit();
}

void TF_OrdemCompraContaFavorecido::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  FirstTabField = DBEdit2;
}

void TF_OrdemCompraContaFavorecido::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  OrdenaBotoesToolBar(ToolBar1);
}

// Copies an account of the order's rancher into the line. Cancelling the search leaves the line's
// values alone, but the label and mask are still refreshed at the end.
void TF_OrdemCompraContaFavorecido::SpeedButton3Click(TObject*) {
  const Variant rancher =
      F_OrdemCompra->MainTable->FieldByName("ID_ENTIDADE_PROPRIETARIO")->Value();
  if (std::optional<TContaFavorecido> c = PesquisaContaFavorecido(rancher)) {
    TQuery* linha = Linha();
    EditaLinha();
    auto poe = [linha](const char* nome, const Variant& valor) {
      linha->FieldByName(nome)->SetValue(valor);
    };
    poe("FAVORECIDO", Variant(c->Favorecido));
    poe("CNPJ_CPF_FAVORECIDO", Variant(c->CnpjCpf));
    poe("CODIGO_BANCO", c->Banco);
    // Null when the account came from the supplier record, which also clears the ID left by an
    // earlier choice.
    poe("ID_CONTA_CORRENTE_ENTIDADE", c->IdContaCorrente);
    // Has to follow the write of CODIGO_BANCO, because it reads the code from the line to look up
    // DESCRICAO. With a null or zero bank it shows its message and returns, and the remaining
    // fields are still filled.
    DBEdit3Exit(DBEdit3);
    poe("AGENCIA", Variant(c->Agencia));
    poe("DIGITO_AGENCIA", Variant(c->DigitoAgencia));
    poe("CONTA", Variant(c->Conta));
    poe("DIGITO_CONTA", Variant(c->DigitoConta));
    poe("TIPO_CONTA", c->TipoConta);
    const Variant tipo =
        BuscaValorCampo("VORTA_VEN.ENTIDADE", "TIPO_ENTIDADE", "ID_ENTIDADE", c->CodigoFavorecido);
    // This mask follows the entity's own type and is provisional: the rdgTipoFavorecidoClick call
    // at the end replaces it when the radio group stands on one of its two choices. With neither
    // choice selected, this one remains.
    linha->FieldByName("CNPJ_CPF_FAVORECIDO")->EditMask = MascaraCnpjCpf(TextoFavorecido(tipo));
    poe("TIPO_PESSOA_FAVORECIDO", Variant(c->TipoPessoa));
  }
  rdgTipoFavorecidoClick(rdgTipoFavorecido);
}

// Cancelling the search returns before EditaLinha, so the line is not put into edit for nothing.
void TF_OrdemCompraContaFavorecido::SpeedButton12Click(TObject*) {
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  const Variant banco = PesquisaBanco();
  if (banco.IsNull()) return;
  EditaLinha();
  Linha()->FieldByName("CODIGO_BANCO")->SetValue(banco);
  // Setting the field from code does not fire the control's OnExit, so the handler is called
  // directly to bring DESCRICAO in line with the new bank.
  DBEdit3Exit(DBEdit3);
}

// Looks up the bank's name for the code in the line and stores it in DESCRICAO. Null and zero
// codes get the message and leave DESCRICAO unchanged. It is also called directly by both search
// buttons, so it works from the line's field and ignores its sender.
void TF_OrdemCompraContaFavorecido::DBEdit3Exit(TObject*) {
  TField* banco = Linha()->FieldByName("CODIGO_BANCO");
  if (banco->IsNull() || ValorOuZero(banco->Value()) == 0) {
    MessageDlg("Este Banco não existe!", mtError, {mbOK}, 0);
    return;
  }
  const Variant nome = BuscaValorCampo("VORTA_FIN.BANCO", "NOME", "CODIGO_BANCO", banco->Value());
  EditaLinha();
  // A null name is stored as empty text, so the name of the previous bank does not stay beside a
  // new code.
  Linha()->FieldByName("DESCRICAO")->SetValue(Variant(TextoFavorecido(nome)));
}

// Sets the label and the field's edit mask from the radio group. Index 1, for example, gives "F",
// the label CPF and the mask from MASCARA_CPF. With nothing selected the index is neither 0 nor 1,
// and both stay as they were.
void TF_OrdemCompraContaFavorecido::rdgTipoFavorecidoClick(TObject*) {
  const int escolha = rdgTipoFavorecido->ItemIndex();
  if (escolha != 0 && escolha != 1) return;
  const std::string tipo = escolha == 0 ? "J" : "F";
  Label14->Caption = escolha == 0 ? "CNPJ" : "CPF";
  Linha()->FieldByName("CNPJ_CPF_FAVORECIDO")->EditMask = MascaraCnpjCpf(tipo);
}

void TF_OrdemCompraContaFavorecido::B_GravaClick(TObject*) {
  // Comes before the line is read, because exit handling such as DBEdit3Exit can still write to
  // it.
  ExecutaOnExit();
  TQuery* linha = Linha();
  const Variant rancher =
      F_OrdemCompra->MainTable->FieldByName("ID_ENTIDADE_PROPRIETARIO")->Value();
  // Validation runs before anything is posted. On refusal, Abort raises a silent exception that
  // skips the save and the Close below, so the dialog stays open with the entries intact and the
  // focus on the bank.
  if (!Detalhe()->ValidaContaFavorecido(rancher, linha->FieldByName("CODIGO_BANCO")->Value(),
                                        linha->FieldByName("AGENCIA")->AsString(),
                                        linha->FieldByName("CONTA")->AsString())) {
    Application().MessageBox(kContaInativa, "Atenção", MB_ICONWARNING);
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    Abort();
  }
  // The register account, the supplier record and the line are one save.
  if (linha->Editing()) {
    NaTransacao(*linha->Database(), [linha] {
      linha->Post();
      linha->ApplyUpdates();
    });
    // Reached only when the transaction block ended without an exception. After a failure the
    // cached change is kept and the dialog stays open. A line that was not being edited skips the
    // save and the dialog just closes.
    linha->CommitUpdates();
  }
  Close();
}

void TF_OrdemCompraContaFavorecido::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  // Leaving without saving discards the edit, so the detail does not keep a half-filled line in
  // edit. After a successful B_GravaClick the post has already ended the edit and nothing is
  // cancelled.
  if (Linha()->Editing()) Linha()->Cancel();
}

}  // namespace vorta
