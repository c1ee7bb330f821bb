/*
 * Copies the boleto fields of one bank over those of another, for bar code, digitable line or
 * both. The source bank arrives with the constructor and cannot be changed; the clerk picks the
 * kinds and the destination. All the work is in B_OkClick: it validates the destination, drops the
 * kinds the source lacks, asks before overwriting, then deletes and inserts inside one
 * transaction. The same kind code, 0, 1 or 99 for both, drives the check, the reading and the
 * deletion, so what is removed matches what is copied.
 */
#include "finance/bancos/U_BancoCopiaConfigBoleto.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

// TIPO 99 takes both kinds.
const char* const kSqlConfig = R"sql(
SELECT /*PRG# 8412*/ ORDEM, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, TIPO
  FROM VORTA_FIN.CONFIG_BOLETO
 WHERE CODIGO_BANCO = :CODIGO_BANCO AND (:TIPO = 99 OR TIPO = :TIPO)
 ORDER BY TIPO, ORDEM
)sql";

// Its filter has to stay the same as in kSqlConfig: a wider one would erase fields of a kind that
// is not being copied.
const char* const kSqlExcluiBancoCopiaConfigBoleto = R"sql(
DELETE /*PRG# 8412*/ FROM VORTA_FIN.CONFIG_BOLETO WHERE CODIGO_BANCO = :CODIGO_BANCO AND (:TIPO = 99 OR TIPO = :TIPO)
)sql";

// Each copied row takes a new key from the sequence; the remaining values come from the source
// row, except the bank code, which is the destination's.
const char* const kSqlInsereBancoCopiaConfigBoleto = R"sql(
INSERT /*PRG# 8412*/ INTO VORTA_FIN.CONFIG_BOLETO
  (SEQUENCIAL_CONFIG_BOLETO, ORDEM, CODIGO_BANCO, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, TIPO)
VALUES (VORTA_FIN.SQ_CONFIG_BOLETO.NEXTVAL, :ORDEM, :CODIGO_BANCO, :NOME_CAMPO, :POSICAO, :TAMANHO, :DESCRICAO, :TIPO)
)sql";

// The code is the second column, which is the one SpeedButton1Click asks the lookup to return.
const char* const kSqlPesquisaBanco = R"sql(
SELECT /*PRG# 8412*/ Nome "Nome", codigo_banco "CÓDIGO" FROM VORTA_FIN.Banco
)sql";

}  // namespace

// A null source leaves the code box blank. Otherwise the number is shown without decimals, 12 as
// "12". Both source boxes are read-only, because the copy uses origem_ and not their text.
TCF_BancoCopiaConfigBoleto::TCF_BancoCopiaConfigBoleto(TComponent* owner, const Variant& origem,
                                                       const std::string& nome)
    : TForm(owner), origem_(origem) {
  Caption = "Copiar Configuração do Boleto de um Banco para Outro";
  Label1 = Rotulo(this, "Label1", this, "Banco Origem");
  Edit1 = make<TEdit>(this, "Edit1", this);
  Edit1->SetText(origem.IsNull() ? "" : FormatFloat("0", origem.AsFloat()));
  Edit1->ReadOnly = true;
  Edit2 = make<TEdit>(this, "Edit2", this);
  Edit2->SetText(nome);
  Edit2->ReadOnly = true;
  GroupBox1 = Grupo(this, "GroupBox1", this, "Tipo Origem");
  CheckBox1 = make<TCheckBox>(this, "CheckBox1", GroupBox1);
  CheckBox1->Caption = "Código de Barras";
  CheckBox1->SetChecked(true);
  CheckBox2 = make<TCheckBox>(this, "CheckBox2", GroupBox1);
  CheckBox2->Caption = "Linha Digitável";
  CheckBox2->SetChecked(true);
  Label2 = Rotulo(this, "Label2", this, "Banco Destino");
  NumEdit1 = make<TNumEdit>(this, "NumEdit1", this);
  SpeedButton1 = Botao(this, "SpeedButton1", this, "", "Pesquisa Banco");
  Label3 = Rotulo(this, "Label3", this, "");
  B_Ok = make<TButton>(this, "B_Ok", this);
  B_Ok->Caption = "&Ok";
  B_Cancela = make<TButton>(this, "B_Cancela", this);
  B_Cancela->Caption = "&Cancela";
}

// Wires the controls the base constructor has made; F3 in the destination box opens the same
// lookup as its button.
TF_BancoCopiaConfigBoleto::TF_BancoCopiaConfigBoleto(TComponent* owner, const Variant& origem,
                                                     const std::string& nome)
    : TCF_BancoCopiaConfigBoleto(owner, origem, nome) {
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  NumEdit1->OnKeyDown = [this](TObject* s, Word& key, TShiftState) {
    if (key == VK_F3) SpeedButton1Click(s);
  };
  NumEdit1->OnExit = [this](TObject* s) { NumEdit1Exit(s); };
  B_Ok->OnClick = [this](TObject* s) { B_OkClick(s); };
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
}

// Focus starts on the kinds, as the source boxes before them take no typing.
void TF_BancoCopiaConfigBoleto::FormShow(TObject* Sender) {
  TCF_BancoCopiaConfigBoleto::FormShow(Sender);
  CheckBox1->SetFocus();
}

// Setting the value from code does not go through leaving the box, so the exit handler is called
// by hand to refresh the bank's name.
void TF_BancoCopiaConfigBoleto::SpeedButton1Click(TObject*) {
  const Variant codigo = F_PesquisaGlobal5->Open(kSqlPesquisaBanco, 2, "", pgWordSearch, 1, 1);
  if (codigo.IsNull()) return;
  NumEdit1->SetValue(codigo.AsFloat());
  NumEdit1Exit(NumEdit1);
}

// 0 stands for no bank typed, so the name is cleared without a query.
void TF_BancoCopiaConfigBoleto::NumEdit1Exit(TObject*) {
  const double codigo = NumEdit1->Value();
  Label3->Caption =
      codigo == 0
          ? std::string()
          : BuscaValorCampo("VORTA_FIN.BANCO", "NOME", "CODIGO_BANCO", Variant(codigo)).AsString();
}

// Serves both sides of the copy: asked about the source for one kind at a time, and about the
// destination with the final kind code, which may be 99.
bool TF_BancoCopiaConfigBoleto::TemConfiguracao(const Variant& banco, int tipo) {
  auto q = AbreQuery(kSqlConfig, {{"CODIGO_BANCO", banco}, {"TIPO", Variant(tipo)}});
  return !q->IsEmpty();
}

void TF_BancoCopiaConfigBoleto::B_OkClick(TObject*) {
  // Taking the focus away makes the box being typed in finish its edit, so the value read next is
  // the one on the screen even when Ok was triggered from the keyboard.
  SetActiveControl(nullptr);
  const Variant destino(NumEdit1->Value());
  // The test for 0 comes first and spares the lookup; any other code must exist in BANCO, or the
  // copied rows would belong to no bank.
  if (NumEdit1->Value() == 0 ||
      BuscaValorCampo("VORTA_FIN.BANCO", "CODIGO_BANCO", "CODIGO_BANCO", destino).IsNull()) {
    MessageDlg("Informe um Banco Destino cadastrado!", mtError, {mbOK});
    NumEdit1->SetFocus();
    return;
  }
  // With the same bank on both sides, the copy would erase and rewrite the bank's own fields to no
  // effect.
  if (!origem_.IsNull() && NumEdit1->Value() == origem_.AsFloat()) {
    MessageDlg("Não é permitido fazer a copia para o mesmo banco!", mtError, {mbOK});
    NumEdit1->SetFocus();
    return;
  }
  struct Tipo {
    TCheckBox* caixa;
    int tipo;
    const char* pergunta;
  };
  // Asks once for each ticked kind the source has no rows of. No gives up the whole copy, with
  // nothing yet written.
  for (
      const Tipo& t :
      {Tipo{
           CheckBox1, 0,
           "O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?"},
       Tipo{
           CheckBox2, 1,
           "O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?"}}) {
    if (!t.caixa->Checked() || TemConfiguracao(origem_, t.tipo)) continue;
    if (MessageDlg(t.pergunta, mtConfirmation, {mbYes, mbNo}) != mrYes) return;
    // Yes drops the kind from the copy, and with it from the deletion. If the source has bar-code
    // fields alone, the second box is unticked, the kind becomes 0 and the destination keeps its
    // digitable-line fields.
    t.caixa->SetChecked(false);
  }
  // Reached with both boxes clear, either by the clerk's choice or because the source had neither
  // kind; going on would give kind 1 by the expression below.
  if (!CheckBox1->Checked() && !CheckBox2->Checked()) {
    MessageDlg("Nenhuma configuração a copiar!", mtInformation, {mbOK});
    return;
  }
  // Both boxes give 99, bar code alone 0, digitable line alone 1.
  const int tipo = CheckBox1->Checked() && CheckBox2->Checked() ? 99 : CheckBox1->Checked() ? 0 : 1;
  if (TemConfiguracao(destino, tipo) &&
      MessageDlg("O Banco Destino já possui configurações! Deseja regravá-las?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  // The source is opened before the transaction, and its database connection is the one the
  // transaction is started on.
  auto origem = AbreQuery(kSqlConfig, {{"CODIGO_BANCO", origem_}, {"TIPO", Variant(tipo)}});
  NaTransacao(*origem->Database(), [&] {
    // The deletion must come before the inserts: afterwards it would match the new rows too, since
    // they carry the same bank and kinds.
    ExecutaSQL(kSqlExcluiBancoCopiaConfigBoleto,
               {{"CODIGO_BANCO", destino}, {"TIPO", Variant(tipo)}});
    for (origem->First(); !origem->Eof(); origem->Next())
      ExecutaSQL(kSqlInsereBancoCopiaConfigBoleto,
                 {{"ORDEM", origem->FieldByName("ORDEM")->AsVariant()},
                  {"CODIGO_BANCO", destino},
                  {"NOME_CAMPO", origem->FieldByName("NOME_CAMPO")->AsVariant()},
                  {"POSICAO", origem->FieldByName("POSICAO")->AsVariant()},
                  {"TAMANHO", origem->FieldByName("TAMANHO")->AsVariant()},
                  {"DESCRICAO", origem->FieldByName("DESCRICAO")->AsVariant()},
                  {"TIPO", origem->FieldByName("TIPO")->AsVariant()}});
  });
  // An exception in the transaction skips this message and leaves the window open.
  MessageDlg("Copia Efetuada!", mtInformation, {mbOK});
  Close();
}

void TF_BancoCopiaConfigBoleto::B_CancelaClick(TObject*) { Close(); }

}  // namespace vorta
