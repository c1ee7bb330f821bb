/*
 * Edits one equipment history row of an incoming note: a bem and free-text remarks. A code, typed
 * or picked in the search, goes through DBEdit4Exit, which accepts it only if it is found for this
 * note and then copies its ID and description to the row.
 */
#include "incoming/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"

#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/ListasNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/db/Fields.h"
#include "platform/ui/Keys.h"

namespace vorta {

using namespace listas_nota_entrada;

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo*
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo = nullptr;

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::
    TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(TComponent* owner)
    : TF_DetailGrid5(owner) {
  Caption = "Detalhes Histórico do Equipamento";
  // The global screen is only a fallback for an owner of another type. The handlers use detalhe_
  // untested, so one of the two must exist.
  detalhe_ = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo*>(owner);
  if (!detalhe_) detalhe_ = F_Nota_Entrada_Detalhe_Novo;
  TDataSource* ds = detalhe_ ? detalhe_->DS_HistoricoEquip : nullptr;
  Rotulo(this, "lbBem", this, "Bem");
  DBEdit4 = CampoDB(this, "DBEdit4", this, ds, "CODIGO_BEM");
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  b_equipamento = Botao(this, "b_equipamento", this, "");
  b_equipamento->OnClick = [this](TObject* s) { b_equipamentoClick(s); };
  LigaF3(DBEdit4, b_equipamento);
  DBText1 = TextoDB(this, "DBText1", this, ds, "DESCRICAO");
  Rotulo(this, "lbObservacoes", this, "Observações");
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", this);
  DBMemo1->MaxLength = 512;
  if (ds) DBMemo1->bind(ds, "OBSERVACOES");
  FirstTabField = DBEdit4;
}

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::
    ~TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo() {
  if (F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo == this)
    F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::b_equipamentoClick(TObject*) {
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  // The search is given the note's sequence number, the same key the exit check uses, so both look
  // at the same note.
  const Variant escolha =
      PesquisaPalavra(kSqlPesquisaBem, 1,
                      {{"SEQUENCIAL_NOTA_ENTRADA",
                        detalhe_->Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  if (escolha.IsNull()) return;
  TQuery* q = detalhe_->Q_HistoricoEquip;
  if (q->State() == dsBrowse) q->Edit();
  q->FieldByName("CODIGO_BEM")->SetValue(escolha);
  // Setting the field does not leave the control, so the check is called here to fill in ID_BEM
  // and DESCRICAO.
  DBEdit4Exit(DBEdit4);
}

// An empty code has no early return: it is looked up like any other and refused when nothing is
// found.
void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit4Exit(TObject*) {
  TQuery* q = detalhe_->Q_HistoricoEquip;
  auto bem = AbreQuery(kSqlBemDaNota,
                       {{"CODIGO_BEM", q->FieldByName("CODIGO_BEM")->Value()},
                        {"SEQUENCIAL_NOTA_ENTRADA",
                         detalhe_->Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  if (bem->IsEmpty())
    Recusa("Bem Inválido! Não existe lançamento para o mesmo nesta nota !", mtInformation, DBEdit4);
  // Edit comes after the lookup, so a code that is refused does not put a browsed row into edit.
  if (q->State() == dsBrowse) q->Edit();
  // Both values come from the one record found, which keeps the ID and the description in step
  // with the code.
  q->FieldByName("ID_BEM")->SetValue(bem->FieldByName("ID_BEM")->Value());
  q->FieldByName("DESCRICAO")->SetValue(bem->FieldByName("DESCRICAO")->Value());
}

}  // namespace vorta
