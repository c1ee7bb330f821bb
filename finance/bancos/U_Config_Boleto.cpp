/*
 * Lets the clerk name a column of the payment modality table, by typing it or picking it from the
 * database's own column list, and checks the name when the field is left.
 */
#include "finance/bancos/U_Config_Boleto.h"

#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_Config_Boleto* F_Config_Boleto = nullptr;

namespace {

const char* const kSqlColunasModalidade = R"sql(
SELECT /*PRG# 3496*/ COLUMN_NAME "Nome do Campo"
  FROM ALL_TAB_COLUMNS
 WHERE OWNER = 'VORTA_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'
 ORDER BY COLUMN_NAME
)sql";

}  // namespace

TF_Config_Boleto::TF_Config_Boleto(TComponent* owner, TDataSource* fonte)
    : TCF_BancoConfigBoleto(owner,
                            {fonte, kSqlColunasModalidade, "B_Campo", "Pesquisa Proprietário"}) {
  Tag = 3467;
  // B_Campo is another name for the base form's SpeedButton1, not a second button.
  B_Campo = SpeedButton1;
  FirstTabField = DBEdit2;
  B_Campo->OnClick = [this](TObject* s) { B_CampoClick(s); };
  DBEdit2->OnKeyDown = [this](TObject* s, Word& key, TShiftState) {
    if (key == VK_F3) B_CampoClick(s);
  };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
}

void TF_Config_Boleto::B_CampoClick(TObject*) { EscolheColuna(pgSingle); }

// Leaving tells the clerk at once; the save is what refuses the row.
void TF_Config_Boleto::DBEdit2Exit(TObject*) {
  const std::string nome = MainTable->FieldByName("NOME_CAMPO")->AsString();
  // A blank name is not reported on leaving.
  if (nome.empty()) return;
  if (!EhColuna(nome, true)) {
    MessageDlg("Nome de Campo Inválido!", mtError, {mbOK});
    return;
  }
  // Only a new row with no description takes the column name as its description; text already
  // typed is kept.
  if (MainTable->State() == dsInsert && MainTable->FieldByName("DESCRICAO")->AsString().empty())
    MainTable->FieldByName("DESCRICAO")->SetValue(Variant(nome));
}

}  // namespace vorta
