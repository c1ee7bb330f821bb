#include "invoicing/U_AtualizaObservacaoNota.h"

#include "frame/RotinasNovaQuery.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"

namespace vorta {

TF_AtualizaObservacaoNota* F_AtualizaObservacaoNota = nullptr;

namespace {

const char* const kSobrepoe = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :OBSERVACOES_CORPO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

const char* const kAcrescenta = R"sql(
UPDATE VORTA_MAT.NOTA_SAIDA
   SET OBSERVACOES_CORPO = OBSERVACOES_CORPO || ' ' || :OBSERVACOES_CORPO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

}  // namespace

TF_AtualizaObservacaoNota::TF_AtualizaObservacaoNota(TComponent* owner) : TFilter(owner) {
  Caption = "Atualizar Observação das Notas ";
  Memo1 = make<TMemo>(this, "Memo1", this);
  RuzaviRadioButton1 = make<TRadioButton>(this, "RuzaviRadioButton1", this);
  RuzaviRadioButton1->Caption = "Sobrepor";
  RuzaviRadioButton1->SetChecked(true);
  RuzaviRadioButton2 = make<TRadioButton>(this, "RuzaviRadioButton2", this);
  RuzaviRadioButton2->Caption = "Acrescentar";
}

TF_AtualizaObservacaoNota::~TF_AtualizaObservacaoNota() {
  if (F_AtualizaObservacaoNota == this) F_AtualizaObservacaoNota = nullptr;
}

void TF_AtualizaObservacaoNota::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  TQuery* notas = F_Nota_Faturada->Q_Nota_Fiscal;
  if (!notas->IsEmpty() && !notas->FieldByName("OBSERVACOES_CORPO")->IsNull())
    Memo1->SetText(notas->FieldByName("OBSERVACOES_CORPO")->AsString());
}

void TF_AtualizaObservacaoNota::B_OKClick(TObject*) {
  TQuery* notas = F_Nota_Faturada->Q_Nota_Fiscal;
  TcxGridDBTableView* view = F_Nota_Faturada->cxGrid1DBTableView1;
  auto atualiza = NovaQuery(RuzaviRadioButton1->Checked() ? kSobrepoe : kAcrescenta);
  for (int i = 0; i < view->SelectedRowCount(); ++i) {
    notas->SetRecNo(view->SelectedRows(i).RecNo);
    if (notas->FieldByName("SITUACAO")->AsString() != "G") continue;
    atualiza->ParamByName("OBSERVACOES_CORPO").SetAsString(Memo1->Text());
    atualiza->ParamByName("SEQUENCIAL_NOTA_SAIDA")
        .SetValue(notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    atualiza->ExecSQL();
  }
  SetModalResult(mrOk);
}

}  // namespace vorta
