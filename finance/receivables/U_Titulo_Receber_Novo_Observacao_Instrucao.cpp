#include "finance/receivables/U_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

TF_Titulo_Receber_Novo_Observacao_Instrucao* F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;

TF_Titulo_Receber_Novo_Observacao_Instrucao::TF_Titulo_Receber_Novo_Observacao_Instrucao(
    TComponent* owner)
    : TFilter(owner) {
  Caption = "Observação Instrução";
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", this);
  DBMemo1->Align = alClient;
  DBMemo1->MaxLength = 1024;
  if (auto* d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe*>(owner))
    DBMemo1->bind(d->DSQ_Instrucao_Titulo, "OBSERVACAO");
  B_OK->Caption = "&Sair";
  B_Cancela->SetVisible(false);
}

TF_Titulo_Receber_Novo_Observacao_Instrucao::~TF_Titulo_Receber_Novo_Observacao_Instrucao() {
  if (F_Titulo_Receber_Novo_Observacao_Instrucao == this)
    F_Titulo_Receber_Novo_Observacao_Instrucao = nullptr;
}

void TF_Titulo_Receber_Novo_Observacao_Instrucao::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  DBMemo1->ReadOnly = true;
  // Up to 500 characters fit the window; a longer observation scrolls.
  const TField* observacao = DBMemo1->Field();
  DBMemo1->ScrollBars = observacao && Length(observacao->AsString()) > 500
                            ? TScrollStyle::ssVertical
                            : TScrollStyle::ssNone;
}

}  // namespace vorta
