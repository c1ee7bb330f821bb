/*
 * Edits a follow-up comment and its next date through the data source of the receivable detail
 * that owns the form. On each showing the check box is derived from the stored date, and the box
 * in turn decides whether the date can be typed.
 */
#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"

#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/ConstroiTela.h"
#include "platform/db/Fields.h"

namespace vorta {

TF_Acompanhamento_Titulo_Receber* F_Acompanhamento_Titulo_Receber = nullptr;

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Acompanhamento de Cobrança";
  // With an owner of another type the cast gives null: the controls are still created, but stay
  // unbound to data.
  auto* detalhe = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe*>(owner);
  TDataSource* ds = detalhe ? detalhe->Ds_Comentario : nullptr;
  auto* p = Painel(this, "Panel1", this, alClient);
  DBRichEdit1 = make<TDBMemo>(this, "DBRichEdit1", p);
  if (ds) DBRichEdit1->bind(ds, "COMENTARIO");
  RotuloDe(this, "Label1", DBRichEdit1, "Comentários");
  cbProxAcompanhamento = make<TCheckBox>(this, "cbProxAcompanhamento", p);
  cbProxAcompanhamento->Caption = "Próximo Acompanhamento em";
  cbProxAcompanhamento->OnClick = [this](TObject* s) { cbProxAcompanhamentoClick(s); };
  // The day of the next follow-up, as the screen's other dates are typed.
  DBEDATA_PROX_OCORRENCIA = make<TcxDBDateEdit>(this, "DBEDATA_PROX_OCORRENCIA", p);
  if (ds) DBEDATA_PROX_OCORRENCIA->bind(ds, "DATA_PROX_OCORRENCIA");
  DBEDATA_PROX_OCORRENCIA->DateOnly = true;
  RotuloDe(this, "Label2", DBEDATA_PROX_OCORRENCIA, "Próximo Acompanhamento");
}

TF_Acompanhamento_Titulo_Receber::~TF_Acompanhamento_Titulo_Receber() {
  // Leaves the global alone when it already points at a newer form.
  if (F_Acompanhamento_Titulo_Receber == this) F_Acompanhamento_Titulo_Receber = nullptr;
}

void TF_Acompanhamento_Titulo_Receber::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // No table counts as no date, so the box starts unticked and the date locked.
  const bool temData = MainTable && !MainTable->FieldByName("DATA_PROX_OCORRENCIA")->IsNull();
  cbProxAcompanhamento->SetChecked(temData);
  // Called directly so that the date's enabling and colour match the box even when SetChecked left
  // its state unchanged.
  cbProxAcompanhamentoClick(nullptr);
}

// The box only unlocks the date; it never writes or clears it.
void TF_Acompanhamento_Titulo_Receber::cbProxAcompanhamentoClick(TObject*) {
  const bool liga = cbProxAcompanhamento->Checked();
  DBEDATA_PROX_OCORRENCIA->SetEnabled(liga);
  DBEDATA_PROX_OCORRENCIA->Color = liga ? clWindow : clBtnFace;
}

}  // namespace vorta
