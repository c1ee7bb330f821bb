/*
 * Edits one boleto field of a bank and lets it name a real table column and nothing else. The
 * layout class is built from a row source and a statement listing the permitted columns, so
 * another form can reuse it with a different pair. EhColuna checks a name against that list; the
 * derived form calls it when the clerk leaves the field and again before the post, and on closing
 * asks the bank detail to reload its list.
 */
#include "finance/bancos/U_BancoConfigBoleto.h"

#include "finance/bancos/U_BancoDetalhe.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

// ALL_TAB_COLUMNS shows just the tables the connected user can access, so without rights on
// TITULO_PAGAR the list is empty and no name passes. The quoted alias is the field name EhColuna
// searches by; the two must match.
const char* const kSqlCampos = R"sql(
SELECT /*PRG# 8412*/ COLUMN_NAME "Nome do Campo"
  FROM ALL_TAB_COLUMNS
 WHERE OWNER = 'VORTA_FIN' AND TABLE_NAME = 'TITULO_PAGAR'
 ORDER BY COLUMN_NAME
)sql";

const char* const kCampoInvalido = "Nome de Campo Inválido!";

}  // namespace

// The owner must be a bank detail whose DS_Config_Boleto already exists, since the cast result is
// used at once. The detail meets this by creating the data source in its base constructor and this
// form in the derived one.
TCF_BancoConfigBoleto::TCF_BancoConfigBoleto(TComponent* owner)
    : TCF_BancoConfigBoleto(owner, {dynamic_cast<TCF_BancoDetalhe*>(owner)->DS_Config_Boleto,
                                    kSqlCampos, "SpeedButton1", "Pesquisa Nome do Campo"}) {}

// Keeps the pointer to the column statement, not a copy, for the lookup window to use later; the
// text must outlive the form, as a string literal does.
TCF_BancoConfigBoleto::TCF_BancoConfigBoleto(TComponent* owner, const TOrigemCampos& origem)
    : TF_DetailGrid5(owner), colunas_(origem.colunas) {
  Caption = "Detalhes Pagamento Eletrônico";
  Tag = 8412;
  TDataSource* fonte = origem.fonte;
  Rotulo(this, "Label1", this, "Ordem");
  DBEdit1 = CampoDB(this, "DBEdit1", this, fonte, "ORDEM");
  Rotulo(this, "Label2", this, "Campo");
  DBEdit2 = CampoDB(this, "DBEdit2", this, fonte, "NOME_CAMPO");
  SpeedButton1 = Botao(this, origem.botao, this, "", origem.dica);
  Rotulo(this, "Label3", this, "Descrição");
  DBEdit3 = CampoDB(this, "DBEdit3", this, fonte, "DESCRICAO");
  Rotulo(this, "Label4", this, "Posição");
  DBEdit4 = CampoDB(this, "DBEdit4", this, fonte, "POSICAO");
  Rotulo(this, "Label5", this, "Tamanho");
  DBEdit5 = CampoDB(this, "DBEdit5", this, fonte, "TAMANHO");
  DBRadioGroup1 = make<TDBRadioGroup>(this, "DBRadioGroup1", this);
  DBRadioGroup1->Caption = " Tipo ";
  DBRadioGroup1->Items.Add("Código Barra");
  DBRadioGroup1->Items.Add("Linha Digitável");
  // Values pair with Items by position: "Código Barra" stores 0 in TIPO and "Linha Digitável"
  // stores 1, the same codes the copy between banks filters on.
  DBRadioGroup1->Values.Add("0");
  DBRadioGroup1->Values.Add("1");
  DBRadioGroup1->bind(fonte, "TIPO");
  Q_Campos = QueryDaTela(this, "Q_Campos", origem.colunas);
  // New rows are started from the bank detail's own button, which saves the bank first, so the way
  // to add one from here is hidden.
  B_Novo->SetVisible(false);
  Novo1->Visible = false;
  FirstTabField = DBEdit1;
}

TF_BancoConfigBoleto::TF_BancoConfigBoleto(TComponent* owner)
    : TCF_BancoConfigBoleto(owner), banco_(dynamic_cast<TF_BancoDetalhe*>(owner)) {
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  DBEdit2->OnKeyDown = [this](TObject* s, Word& key, TShiftState) {
    if (key == VK_F3) SpeedButton1Click(s);
  };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  // The save takes no row without a column of the payable titles, even one
  // whose field was never left.
  banco_->Q_Config_Boleto->BeforePost = [this](TDataSet& ds) {
    if (!CampoValido(ds.FieldByName("NOME_CAMPO")->AsString())) throw Exception(kCampoInvalido);
  };
}

// With `exato` false, " valor " is trimmed and raised to "VALOR" before the search; with it true
// the text is compared as given, blanks and case included.
bool TCF_BancoConfigBoleto::EhColuna(const std::string& nome, bool exato) {
  // A blank name is refused without touching the database.
  if (Trim(nome).empty()) return false;
  // The list is opened at the first check and then kept open, so later checks search the rows
  // already read.
  if (!Q_Campos->Active()) Q_Campos->Open();
  return Q_Campos->Locate("Nome do Campo", Variant(exato ? nome : AnsiUpperCase(Trim(nome))));
}

bool TF_BancoConfigBoleto::CampoValido(const std::string& nome) { return EhColuna(nome, false); }

// A null result means nothing was picked, and the field keeps its value. Otherwise the row is put
// into editing first, because a field accepts a value just in that state.
void TCF_BancoConfigBoleto::EscolheColuna(pgStyle Estilo) {
  const Variant nome = F_PesquisaGlobal5->Open(colunas_, 1, "", Estilo, 1, 1);
  if (nome.IsNull()) return;
  if (!MainTable->Editing()) MainTable->Edit();
  MainTable->FieldByName("NOME_CAMPO")->SetValue(nome);
}

void TF_BancoConfigBoleto::SpeedButton1Click(TObject*) { EscolheColuna(pgWordSearch); }

// An empty field may be left, so the clerk can move around the form; the check before the post is
// what refuses it. A wrong name brings the focus back, and a right one is rewritten in the
// catalogue's capitals.
void TF_BancoConfigBoleto::DBEdit2Exit(TObject*) {
  TField* campo = MainTable->FieldByName("NOME_CAMPO");
  if (campo->AsString().empty()) return;
  if (!CampoValido(campo->AsString())) {
    MessageDlg(kCampoInvalido, mtError, {mbOK});
    DBEdit2->SetFocus();
    return;
  }
  campo->SetValue(Variant(AnsiUpperCase(Trim(campo->AsString()))));
}

// Reloading runs the detail's query again, so a changed TIPO or ORDEM puts the row in its sorted
// place in the grid.
void TF_BancoConfigBoleto::FormClose(TObject* Sender, TCloseAction& Action) {
  TCF_BancoConfigBoleto::FormClose(Sender, Action);
  banco_->AbreConfiguracao();
}

}  // namespace vorta
