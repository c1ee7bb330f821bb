/*
 * Builds a small dialog over one component row and keeps its description tied to the chosen type.
 * The constructor binds the controls to the owner's data sources, and showing the form, closing
 * the list or leaving it all run TipoComponenteChange, which locks or frees the description.
 */
#include "invoicing/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"

#include "frame/ConstroiTela.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"

namespace vorta {

TF_Faturamento_Detalhe_RomaneioCompPagFrete::TF_Faturamento_Detalhe_RomaneioCompPagFrete(
    TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes Componentes do Pagamento do Frete";
  // An owner of another class gives null here, and the controls then stay unbound.
  auto* pagamento = dynamic_cast<TF_Faturamento_Detalhe_RomaneioPagamentoFrete*>(owner);
  TDataSource* ds = pagamento ? pagamento->DS_Componentes : nullptr;
  DBLookup_TipoComponente = make<TDBLookupComboBox>(this, "DBLookup_TipoComponente", this);
  DBEdit_ValorComponente = make<TDBEdit>(this, "DBEdit_ValorComponente", this);
  DBEdit_Descricao = make<TDBEdit>(this, "DBEdit_Descricao", this);
  RotulaCampos(this, {{DBLookup_TipoComponente, "Tipo"},
                      {DBEdit_ValorComponente, "Valor Componente"},
                      {DBEdit_Descricao, "Descrição"}});
  if (ds) {
    DBLookup_TipoComponente->bind(ds, "TIPO_COMPONENTE");
    DBLookup_TipoComponente->ListSource = pagamento->DS_TipoComponente;
    DBLookup_TipoComponente->KeyField = "CODIGO";
    DBLookup_TipoComponente->ListField = "DESCRICAO";
    DBEdit_ValorComponente->bind(ds, "VALOR_COMPONENTE");
    DBEdit_Descricao->bind(ds, "DESCRICAO");
  }
  DBLookup_TipoComponente->OnCloseUp = [this](TObject* s) { TipoComponenteChange(s); };
  DBLookup_TipoComponente->OnExit = [this](TObject* s) { TipoComponenteChange(s); };
  FirstTabField = DBLookup_TipoComponente;
}

void TF_Faturamento_Detalhe_RomaneioCompPagFrete::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // Applies the rule to the row as loaded, before the user touches the lookup.
  TipoComponenteChange(DBLookup_TipoComponente);
}

void TF_Faturamento_Detalhe_RomaneioCompPagFrete::TipoComponenteChange(TObject*) {
  if (!MainTable) return;
  // On close-up the pick is still in the lookup only.
  if (DBLookup_TipoComponente->DataLink().Modified())
    DBLookup_TipoComponente->DataLink().UpdateRecord();
  // Must be read after the flush above, or the test would see the previous type.
  const bool livre = MainTable->FieldByName("TIPO_COMPONENTE")->AsString() == "99";
  DBEdit_Descricao->ReadOnly = !livre;
  DBEdit_Descricao->Color = livre ? clWindow : clBtnFace;
  // Going from "99" to another type clears the old description, first putting a merely browsed row
  // into edit.
  if (!livre && !MainTable->FieldByName("DESCRICAO")->IsNull()) {
    if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
    MainTable->FieldByName("DESCRICAO")->SetValue(Variant());
  }
}

}  // namespace vorta
