/*
 * Edits one row that ties a bank's statement text to a credit history and a debit history. The
 * constructor builds the controls on the data source it receives and points the exit and search
 * events of both fields at two shared methods, told apart by "C" or "D". A typed code is checked
 * by ConfereHistorico when its field is left; a code picked in Pesquisa is put in the field and
 * goes through the same check. That check reads the history from the database and fills the
 * description shown beside the code.
 */
#include "finance/bancos/U_Banco_Detalhe_Extrato_Bancario.h"

#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The outer join keeps a history that has no species: it still returns a row, with a null tipo,
// and so is refused for its type and not as nonexistent.
constexpr const char* kSqlHistorico = R"sql(
SELECT /*PRG# 3467*/ hb.descricao, esp.tipo
  FROM vorta_fin.historico_bancario hb, vorta_fin.especie_movimento esp
 WHERE esp.codigo_especie_movimento(+) = hb.codigo_especie_movimento
   AND hb.codigo_historico_bancario = :codigo
)sql";

// The inner join and the tipo filter offer only credit histories, so a history without a species
// is not listed here.
constexpr const char* kSqlPesquisaCredito = R"sql(
SELECT /*PRG# 3467*/ hb.DESCRICAO "Descrição", hb.CODIGO_HISTORICO_BANCARIO "Código"
  FROM vorta_fin.historico_bancario hb, vorta_fin.especie_movimento esp
 WHERE esp.codigo_especie_movimento = hb.codigo_especie_movimento
   and esp.tipo = 'C'
   and hb.DESCRICAO like :WordSearch
)sql";

constexpr const char* kSqlPesquisaDebito = R"sql(
SELECT /*PRG# 3467*/ hb.DESCRICAO "Descrição", hb.CODIGO_HISTORICO_BANCARIO "Código"
  FROM vorta_fin.historico_bancario hb, vorta_fin.especie_movimento esp
 WHERE esp.codigo_especie_movimento = hb.codigo_especie_movimento
   and esp.tipo = 'D'
   and hb.DESCRICAO like :WordSearch
)sql";

// Compares the text, not the pointers. Its callers take whatever is not "C" as debit.
bool Credito(const char* tipo) { return std::string(tipo) == "C"; }

}  // namespace

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(TComponent* owner,
                                                                     TDataSource* ds)
    : TF_DetailGrid2(owner) {
  Caption = "Banco Extrato Bancário";
  DBEdit_Descricao = CampoDB(this, "DBEdit_Descricao", this, ds, "HISTORICO_CORRESPONDENTE");
  RotuloDe(this, "lblDescricao", DBEdit_Descricao, "Descrição");
  DBEdit_Credito = CampoDB(this, "DBEdit_Credito", this, ds, "CODIGO_HISTORICO_BANCARIO");
  RotuloDe(this, "lblCredito", DBEdit_Credito, "Histórico Bancário Crédito");
  b_credito = Botao(this, "b_credito", this, "", "Pesquisa Histórico Crédito");
  LigaF3(DBEdit_Credito, b_credito);
  DBText_Credito = TextoDB(this, "DBText_Credito", this, ds, "DESC_HIST_CRE");
  DBEdit_Debito = CampoDB(this, "DBEdit_Debito", this, ds, "CODIGO_HISTORICO_BANCARIO_DEB");
  RotuloDe(this, "lblDebito", DBEdit_Debito, "Histórico Bancário Débito");
  b_debito = Botao(this, "b_debito", this, "", "Pesquisa Histórico Débito");
  LigaF3(DBEdit_Debito, b_debito);
  DBText_Debito = TextoDB(this, "DBText_Debito", this, ds, "DESC_HIST_DEB");
  DBCheckBox_Atualiza = make<TDBCheckBox>(this, "DBCheckBox_Atualiza", this);
  DBCheckBox_Atualiza->Caption = "Atualiza Extrato";
  DBCheckBox_Atualiza->ValueChecked = "1";
  DBCheckBox_Atualiza->ValueUnchecked = "0";
  DBRadioGroup_Forma = make<TDBRadioGroup>(this, "DBRadioGroup_Forma", this);
  DBRadioGroup_Forma->Caption = "Forma Busca";
  DBRadioGroup_Forma->Items.Add("Texto Exato");
  DBRadioGroup_Forma->Items.Add("Texto Iniciado Por");
  // Values pairs with Items by position: "Texto Exato" stores "0" and "Texto Iniciado Por" stores
  // "1", so both lists must keep the same order.
  DBRadioGroup_Forma->Values.Add("0");
  DBRadioGroup_Forma->Values.Add("1");
  // Without a data source these two controls stay unbound.
  if (ds) {
    DBCheckBox_Atualiza->bind(ds, "ATUALIZA_EXTRATO");
    DBRadioGroup_Forma->bind(ds, "FORMA_BUSCA_HIST_BANCARIO");
  }
  DBEdit_Credito->OnExit = [this](TObject*) { ConfereHistorico("C"); };
  DBEdit_Debito->OnExit = [this](TObject*) { ConfereHistorico("D"); };
  b_credito->OnClick = [this](TObject*) { Pesquisa("C"); };
  b_debito->OnClick = [this](TObject*) { Pesquisa("D"); };
  FirstTabField = DBEdit_Descricao;
}

void TF_Banco_Detalhe_Extrato_Bancario::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  if (DBEdit_Descricao->CanFocus()) DBEdit_Descricao->SetFocus();
}

// The cursor returns to the description for each new row, since FormShow places it only when the
// window is shown.
void TF_Banco_Detalhe_Extrato_Bancario::B_NovoClick(TObject* Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  if (DBEdit_Descricao->CanFocus()) DBEdit_Descricao->SetFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::ConfereHistorico(const char* Tipo) {
  TDataSet* d = MainTable;
  // The description is a field of the row, so nothing is checked or written unless the row is
  // being inserted or edited.
  if (!d || (d->State() != dsInsert && d->State() != dsEdit)) return;
  const bool credito = Credito(Tipo);
  TDBEdit* campo = credito ? DBEdit_Credito : DBEdit_Debito;
  TField* descricao = d->FieldByName(credito ? "DESC_HIST_CRE" : "DESC_HIST_DEB");
  const Variant codigo = campo->Field()->Value();
  // An emptied code is accepted; its old description is cleared so that it does not stay beside a
  // blank field.
  if (codigo.IsNull()) {
    descricao->Clear();
    return;
  }
  auto q = AbreQuery(kSqlHistorico, {{"codigo", codigo}});
  if (q->IsEmpty()) Recusa("Histórico Bancário Inexistente.", mtInformation, campo);
  // A history of tipo "D" typed in the credit field compares "D" with "C" and is refused with the
  // 'Crédito' message.
  if (q->FieldByName("TIPO")->AsString() != Tipo)
    Recusa(credito ? "Histórico Bancário não é do tipo 'Crédito'."
                   : "Histórico Bancário não é do tipo 'Débito'.",
           mtInformation, campo);
  descricao->SetValue(q->FieldByName("DESCRICAO")->Value());
}

void TF_Banco_Detalhe_Extrato_Bancario::Pesquisa(const char* Tipo) {
  const bool credito = Credito(Tipo);
  TDBEdit* campo = credito ? DBEdit_Credito : DBEdit_Debito;
  if (campo->CanFocus()) campo->SetFocus();
  // Both selects return the description first and the code second; the 2 matches the place of the
  // code.
  const Variant codigo = PesquisaPalavra(credito ? kSqlPesquisaCredito : kSqlPesquisaDebito, 2);
  if (codigo.IsNull()) return;
  // The row must be open for changes before the code is set, and ConfereHistorico would return at
  // once on a row still in browse. A row already in insert or edit is left as it is.
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  campo->Field()->SetValue(codigo);
  // Setting the field from code is not leaving it, so the check that fills the description is
  // called here.
  ConfereHistorico(Tipo);
}

}  // namespace vorta
