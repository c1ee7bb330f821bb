/*
 * Lets the clerk enter one criterion by dates or by batch and checks it before saving. The edits
 * write straight to the item form's criterion data source, and ModoData reads that form's radio
 * buttons to tell which kind applies. FormShow uses the answer to show one of the two panels, and
 * B_GravaClick uses it to pick the checks. The dialog therefore has to be owned by the item form.
 */
#include "orders/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"

#include "frame/RotinasControles.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"

namespace vorta {

TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::
    TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes Critério Expedição";
  // With another owner the edits are bound to no source.
  TDataSource* fonte = Item() ? Item()->DS_CriterioExpedicao : nullptr;
  pnlData = make<TPanel>(this, "pnlData", this);
  auto* rotulo = make<TLabel>(this, "lblDataInicial", pnlData);
  rotulo->Caption = "Data Inicial";
  edtDataInicial = make<TcxDBDateEdit>(this, "edtDataInicial", pnlData);
  edtDataInicial->bind(fonte, "DATA_INICIAL");
  edtDataFinal = make<TcxDBDateEdit>(this, "edtDataFinal", pnlData);
  edtDataFinal->bind(fonte, "DATA_FINAL");
  pnlLote = make<TPanel>(this, "pnlLote", this);
  rotulo = make<TLabel>(this, "lblNumeroLote", pnlLote);
  rotulo->Caption = "Número Lote";
  edtNumeroLote = make<TDBEdit>(this, "edtNumeroLote", pnlLote);
  edtNumeroLote->bind(fonte, "NUMERO_LOTE");
  rotulo = make<TLabel>(this, "lblQuantidade", this);
  rotulo->Caption = "Quantidade";
  edtQuantidade = make<TDBEdit>(this, "edtQuantidade", this);
  edtQuantidade->bind(fonte, "QUANTIDADE");
}

// Null when the owner is not an item form.
TF_DigitacaoPedidoDetalheProduto* TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::Item() const {
  return dynamic_cast<TF_DigitacaoPedidoDetalheProduto*>(Owner());
}

bool TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::ModoData() const {
  return Item()->rbDataProducao->Checked() || Item()->rbDataValidade->Checked();
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // Only a new criterion starts with today in both dates; an existing one keeps its own.
  if (MainTable->State() == dsInsert) {
    const TDateTime hoje = DateOf(Now());
    MainTable->FieldByName("DATA_INICIAL")->SetAsDateTime(hoje);
    MainTable->FieldByName("DATA_FINAL")->SetAsDateTime(hoje);
  }
  pnlData->SetVisible(ModoData());
  pnlLote->SetVisible(!ModoData());
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::B_GravaClick(TObject* Sender) {
  ExecutaOnExit();
  TQuery* c = MainTable;
  if (ModoData()) {
    // Both dates are tested for null before they are compared. Equal dates pass, as for a single
    // day: 10 to 10 is accepted, 11 to 10 refused.
    if (c->FieldByName("DATA_INICIAL")->IsNull())
      Recusa("Data Inicial Deve Ser Preenchida.", mtInformation, edtDataInicial);
    if (c->FieldByName("DATA_FINAL")->IsNull())
      Recusa("Data Final Deve Ser Preenchida.", mtInformation, edtDataFinal);
    if (c->FieldByName("DATA_FINAL")->AsDateTime() < c->FieldByName("DATA_INICIAL")->AsDateTime())
      Recusa("Data Inicial Deve Ser Menor Que a Data Final", mtInformation, edtDataInicial);
  } else if (pnlLote->Visible() && Trim(c->FieldByName("NUMERO_LOTE")->AsString()).empty()) {
    Recusa("Número do Lote dev ser Preenchido.", mtInformation, edtNumeroLote);
  }
  // The inherited save comes last, so that a refused criterion is not written.
  TF_DetailGrid5::B_GravaClick(Sender);
}

}  // namespace vorta
