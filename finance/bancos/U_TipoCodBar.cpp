/*
 * Edits one bar-code type of a bank together with the grid of its fields. The type's row belongs
 * to the caller's data source, while the fields come from a query of this form, reopened for the
 * current type on each show and after each add or change. The buttons share one handler, which
 * stores the type before a field is added or changed and then passes the field query to the field
 * dialog. Hooks on both datasets fill in new fields and refuse a post that breaks a rule.
 */
#include "finance/bancos/U_TipoCodBar.h"

#include "finance/bancos/U_Config_Boleto.h"
#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_TipoCodBar* F_TipoCodBar = nullptr;

namespace {

// Reads the view, which also gives DESCRICAO_TIPO; the statements below write the table and leave
// that column out. Sorting by kind first keeps each group of the grid together, in field order.
const char* const kSqlCamposBar = R"sql(
SELECT /*PRG# 3467*/ CODIGO_BANCO, SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, ORDEM, DESCRICAO,
       NOME_CAMPO, POSICAO, TAMANHO, TIPO, DESCRICAO_TIPO
  FROM VORTA_FIN.V_CONFIG_BOLETO
 WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR
 Order by Tipo, Ordem
)sql";

const char* const kSqlInsereCampoBar = R"sql(
INSERT /*PRG# 3467*/ INTO VORTA_FIN.CONFIG_BOLETO
  (CODIGO_BANCO, SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO,
   TAMANHO, TIPO)
VALUES (:CODIGO_BANCO, :SEQUENCIAL_CONFIG_BOLETO, :ID_TIPO_CODBAR, :ORDEM, :DESCRICAO, :NOME_CAMPO,
        :POSICAO, :TAMANHO, :TIPO)
)sql";

// The OLD_ parameter carries the key as it was read, so the row is found even if the edit assigns
// the key column again.
const char* const kSqlAlteraCampo = R"sql(
UPDATE /*PRG# 3467*/ VORTA_FIN.CONFIG_BOLETO
   SET CODIGO_BANCO = :CODIGO_BANCO, SEQUENCIAL_CONFIG_BOLETO = :SEQUENCIAL_CONFIG_BOLETO,
       ID_TIPO_CODBAR = :ID_TIPO_CODBAR, ORDEM = :ORDEM, DESCRICAO = :DESCRICAO,
       NOME_CAMPO = :NOME_CAMPO, POSICAO = :POSICAO, TAMANHO = :TAMANHO, TIPO = :TIPO
 WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO
)sql";

const char* const kSqlExcluiCampo = R"sql(
DELETE /*PRG# 3467*/ FROM VORTA_FIN.CONFIG_BOLETO
 WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO
)sql";

// Numbers run separately for each type and kind. With no rows nvl turns the null maximum into 0
// and the result is 1; with orders 1, 2 and 5 it is 6, so gaps are not filled again.
const char* const kSqlProximaOrdemBar = R"sql(
Select /*PRG# 3467*/ nvl(max(ordem),0)+1 ordem
  from VORTA_FIN.CONFIG_BOLETO
 where ID_TIPO_CODBAR = :ID_TIPO_CODBAR and TIPO = :TIPO
)sql";

// Leaves out the type being saved, otherwise a stored default would count itself and could not be
// saved again.
const char* const kSqlTipoPadrao = R"sql(
SELECT /*PRG# 3467*/ COUNT(1) QTDE
  FROM VORTA_FIN.TIPO_CODBAR
 WHERE CODIGO_BANCO = :CODIGO_BANCO
   AND CODIGO_BARRA_PADRAO = 1
   AND ID_TIPO_CODBAR <> :ID_TIPO_CODBAR
)sql";

}  // namespace

TCF_TipoCodBar::TCF_TipoCodBar(TComponent* owner, TDataSource* fonte) : TF_DetailGrid2(owner) {
  Caption = "Tipo de CodBar";
  Tag = 3467;
  Rotulo(this, "Label1", this, "Código");
  dbCodigo = TextoDB(this, "dbCodigo", this, fonte, "ID_TIPO_CODBAR");
  Rotulo(this, "Label2", this, "Descrição");
  dbDescricaoTipo = CampoDB(this, "dbDescricaoTipo", this, fonte, "DESCRICAO");
  dbPadrao = make<TDBCheckBox>(this, "dbPadrao", this);
  dbPadrao->Caption = "Padrão";
  dbPadrao->ValueChecked = "1";
  dbPadrao->ValueUnchecked = "0";
  dbPadrao->bind(fonte, "CODIGO_BARRA_PADRAO");

  Q_CfgBoleto = QueryDaTela(this, "Q_CfgBoleto", kSqlCamposBar);
  Upd_CfgBoleto = AtualizacaoDaQuery(this, "Upd_CfgBoleto", Q_CfgBoleto,
                                     {.InsertSQL = kSqlInsereCampoBar,
                                      .ModifySQL = kSqlAlteraCampo,
                                      .DeleteSQL = kSqlExcluiCampo});
  DS_CfgBoleto = FonteDe(this, "DS_CfgBoleto", Q_CfgBoleto);
  DBTVCfgBoleto =
      Grade(this, "cxGridCfgBoleto", this, DS_CfgBoleto, &cxGridCfgBoleto, "DBTVCfgBoleto");
  // Fields are changed through the dialog and not in the cells.
  DBTVCfgBoleto->OptionsData.Editing = false;
  TcxGridDBColumn* tipo = Coluna(DBTVCfgBoleto, "DESCRICAO_TIPO", "Tipo");
  // The kind is shown as the group heading, so its own column is hidden.
  tipo->Visible = false;
  tipo->SetGroupIndex(0);
  Coluna(DBTVCfgBoleto, "ORDEM", "Ordem");
  Coluna(DBTVCfgBoleto, "NOME_CAMPO", "Campo");
  Coluna(DBTVCfgBoleto, "DESCRICAO", "Descrição Campo");
  Coluna(DBTVCfgBoleto, "POSICAO", "Posição");
  Coluna(DBTVCfgBoleto, "TAMANHO", "Tamanho");
  bt_Adiciona = Botao(this, "bt_Adiciona", this, "Adiciona");
  bt_Modifica = Botao(this, "bt_Modifica", this, "Modifica");
  bt_Excluir = Botao(this, "bt_Excluir", this, "Exclui");
  FirstTabField = dbDescricaoTipo;
}

TF_TipoCodBar::TF_TipoCodBar(TComponent* owner, TDataSource* fonte) : TCF_TipoCodBar(owner, fonte) {
  // The member hides the global of the same name inside this class, hence the qualified name on
  // the next assignment. Both point to the one dialog, which this form owns.
  F_Config_Boleto = make<TF_Config_Boleto>(this, "F_Config_Boleto", nullptr, DS_CfgBoleto);
  vorta::F_Config_Boleto = F_Config_Boleto;
  for (TSpeedButton* b : {bt_Adiciona, bt_Modifica, bt_Excluir})
    b->OnClick = [this](TObject* s) { bt_AdicionaClick(s); };
  // Passes the change button as sender, so a double click takes the same path as that button.
  DBTVCfgBoleto->OnDblClick = [this](TObject*) { bt_AdicionaClick(bt_Modifica); };

  // A new field starts in the bar code, after the type's last one there.
  Q_CfgBoleto->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("SEQUENCIAL_CONFIG_BOLETO")
        ->SetAsFloat(ProximoSequencial("VORTA_FIN.SQ_CONFIG_BOLETO"));
    const Variant tipo = MainTable->FieldByName("ID_TIPO_CODBAR")->AsVariant();
    ds.FieldByName("ID_TIPO_CODBAR")->SetValue(tipo);
    // The kind set here and the one in the order query must agree, or the field would be numbered
    // after the fields of the other kind.
    ds.FieldByName("TIPO")->SetAsFloat(0);
    auto ordem = AbreQuery(kSqlProximaOrdemBar,
                           {{"ID_TIPO_CODBAR", Variant(tipo.AsFloat())}, {"TIPO", Variant(0.0)}});
    ds.FieldByName("ORDEM")->SetValue(ordem->FieldByName("ORDEM")->AsVariant());
  };
  Q_CfgBoleto->BeforePost = [this](TDataSet& ds) {
    if (!F_Config_Boleto->EhColuna(ds.FieldByName("NOME_CAMPO")->AsString(), true)) {
      MessageDlg("Nome de Campo Inválido!", mtError, {mbOK});
      // Abort ends the post without a second message, and the row stays open for the name to be
      // corrected.
      Abort();
    }
  };
  // The save is the bank's too: its types are posted through this form.
  fonte->DataSet()->BeforePost = [this](TDataSet& ds) {
    // Only a type marked as default can clash, so clearing the mark or saving an ordinary type
    // skips the query.
    if (ds.FieldByName("CODIGO_BARRA_PADRAO")->AsFloat() != 1) return;
    if (ExisteTipoCodBarPadrao(ds.FieldByName("CODIGO_BANCO")->AsVariant(),
                               ds.FieldByName("ID_TIPO_CODBAR")->AsVariant())) {
      Application().MessageBox(
          "Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.",
          ".:: Informação ::.", MB_OK | MB_ICONINFORMATION);
      Abort();
    }
  };
}

bool TF_TipoCodBar::ExisteTipoCodBarPadrao(const Variant& banco, const Variant& tipo) {
  auto q = AbreQuery(kSqlTipoPadrao, {{"CODIGO_BANCO", banco}, {"ID_TIPO_CODBAR", tipo}});
  return NumeroCampo(q.get(), "QTDE") > 0;
}

// The form is shown again for different types, so the fields are reloaded each time, after the
// inherited work is done.
void TF_TipoCodBar::FormShow(TObject* Sender) {
  TCF_TipoCodBar::FormShow(Sender);
  AbreCampos();
}

// The parameter takes effect when the query opens, hence the close before it and the open after
// it. The grid loses its position, which callers must restore themselves.
void TF_TipoCodBar::AbreCampos() {
  Q_CfgBoleto->Close();
  Q_CfgBoleto->ParamByName("ID_TIPO_CODBAR")
      .SetValue(Variant(MainTable->FieldByName("ID_TIPO_CODBAR")->AsFloat()));
  Q_CfgBoleto->Open();
}

// Pending exit handlers run before the save so that their effects are part of what is stored. A
// save that ends in browse state is followed by Edit; a type that was only being browsed goes
// straight to Edit with nothing saved.
void TF_TipoCodBar::GravaTipo() {
  if (MainTable->Editing()) {
    ExecutaOnExit();
    Grava();
  }
  if (MainTable->State() == dsBrowse) MainTable->Edit();
}

void TF_TipoCodBar::bt_AdicionaClick(TObject* Sender) {
  // Deleting needs neither the save nor the reload below. It only opens the type for changes, so
  // that the form counts as edited.
  if (Sender == bt_Excluir) {
    if (Q_CfgBoleto->IsEmpty()) return;
    F_Config_Boleto->ExcluiRegistro(Q_CfgBoleto);
    if (MainTable->State() == dsBrowse) MainTable->Edit();
    return;
  }
  GravaTipo();
  // Taken before the dialog because the reload loses the current row. Adding a field while on key
  // 12 brings the cursor back to 12, not to the new field; with an empty grid the value is null
  // and nothing is sought.
  const Variant atual = Q_CfgBoleto->Active() && !Q_CfgBoleto->IsEmpty()
                            ? Q_CfgBoleto->FieldByName("SEQUENCIAL_CONFIG_BOLETO")->AsVariant()
                            : Variant();
  if (Sender == bt_Adiciona)
    F_Config_Boleto->NovoRegistro(Q_CfgBoleto);
  else if (!Q_CfgBoleto->IsEmpty())
    F_Config_Boleto->AlteraRegistro(Q_CfgBoleto);
  AbreCampos();
  if (!atual.IsNull()) Q_CfgBoleto->Locate("SEQUENCIAL_CONFIG_BOLETO", atual);
}

}  // namespace vorta
