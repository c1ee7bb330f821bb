/*
 * Edits one equipment-history line of a note: an asset and its remarks. The asset is typed or
 * picked from a search limited to the note, and both ways pass through the same exit handler,
 * which looks it up among the note's entries and copies its id and description to the row. The
 * current note comes from the global detail form, which must be alive whenever the search or the
 * lookup runs.
 */
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Historico_Equipamento.h"

#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "incoming/ListasNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace listas_nota_entrada;

TF_Nota_Entrada_Detalhe_Historico_Equipamento* F_Nota_Entrada_Detalhe_Historico_Equipamento =
    nullptr;

namespace {

Variant NotaAtual() {
  return F_Nota_Entrada_Detalhe->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
}

}  // namespace

TF_Nota_Entrada_Detalhe_Historico_Equipamento::TF_Nota_Entrada_Detalhe_Historico_Equipamento(
    TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhes Histórico do Equipamento";
  auto* detalhe = dynamic_cast<TF_Nota_Entrada_Detalhe*>(owner);
  TDataSource* ds = detalhe ? detalhe->DS_HistoricoEquip : nullptr;
  DBEdit4 = CampoDB(this, "DBEdit4", this, ds, "CODIGO_BEM");
  RotuloDe(this, "lbBem", DBEdit4, "Bem");
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  b_equipamento = Botao(this, "b_equipamento", this, "", "Pesquisa Bem");
  b_equipamento->OnClick = [this](TObject* s) { b_equipamentoClick(s); };
  LigaF3(DBEdit4, b_equipamento);
  DBText1 = TextoDB(this, "DBText1", this, ds, "DESCRICAO");
  DBMemo1 = make<TDBMemo>(this, "DBMemo1", this);
  // Caps the remarks at 512 characters while typing.
  DBMemo1->MaxLength = 512;
  if (ds) DBMemo1->bind(ds, "OBSERVACOES");
  RotuloDe(this, "lbObservacoes", DBMemo1, "Observações");
  FirstTabField = DBEdit4;
}

TF_Nota_Entrada_Detalhe_Historico_Equipamento::~TF_Nota_Entrada_Detalhe_Historico_Equipamento() {
  if (F_Nota_Entrada_Detalhe_Historico_Equipamento == this)
    F_Nota_Entrada_Detalhe_Historico_Equipamento = nullptr;
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento::b_equipamentoClick(TObject*) {
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  const Variant escolha =
      PesquisaPalavra(kSqlPesquisaBem, 1, {{"SEQUENCIAL_NOTA_ENTRADA", NotaAtual()}});
  // Cancelling keeps the previous asset.
  if (escolha.IsNull()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("CODIGO_BEM")->SetValue(escolha);
  // A picked asset goes through the same check as a typed one, which also fills ID_BEM and
  // DESCRICAO.
  DBEdit4Exit(DBEdit4);
}

// An empty code is accepted without a lookup, leaving ID_BEM and DESCRICAO as they were.
void TF_Nota_Entrada_Detalhe_Historico_Equipamento::DBEdit4Exit(TObject*) {
  TQuery* q = MainTable;
  if (q->FieldByName("CODIGO_BEM")->IsNull()) return;
  // Searches by asset and note together, so an asset without an entry in this note is refused even
  // if it exists elsewhere.
  auto bem = AbreQuery(kSqlBemDaNota, {{"CODIGO_BEM", q->FieldByName("CODIGO_BEM")->Value()},
                                       {"SEQUENCIAL_NOTA_ENTRADA", NotaAtual()}});
  if (bem->IsEmpty())
    Recusa("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !", mtInformation,
           DBEdit4);
  // Unlike a handler that ignores browsing rows, this one puts the row in edit so the two fields
  // can be written.
  if (q->State() == dsBrowse) q->Edit();
  q->FieldByName("ID_BEM")->SetValue(bem->FieldByName("ID_BEM")->Value());
  q->FieldByName("DESCRICAO")->SetValue(bem->FieldByName("DESCRICAO")->Value());
}

}  // namespace vorta
