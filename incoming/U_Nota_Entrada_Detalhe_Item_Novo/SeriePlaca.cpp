// The serial and plate numbers of the assets an item creates: one row per
// unit, made by the database when the item is stored. The clerk only types
// the two numbers; rows are neither added nor removed here, and each change
// is written at once inside the item's transaction.
#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/RotinasBemItemEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace item_entrada;

void TF_Nota_Entrada_Detalhe_Item_Novo::CriaSeriePlaca() {
  tsSeriePlaca = Pagina(this, "tsSeriePlaca", PageControlPatrimonio, "Série e Placa (Registro)");
  tsSeriePlaca->TabVisible = false;
  Q_SeriePlaca = QueryDaTela(this, "Q_SeriePlaca", kSqlSeriePlacaItem);
  Upd_SeriePlaca = AtualizacaoDaQuery(this, "Upd_SeriePlaca", Q_SeriePlaca,
                                      {.ModifySQL = kSqlAlteraSeriePlacaItem});
  Q_SeriePlaca->BeforeInsert = [](TDataSet&) { Abort(); };
  Q_SeriePlaca->BeforeDelete = [](TDataSet&) { Abort(); };
  Q_SeriePlaca->BeforePost = [this](TDataSet& d) {
    Define(&d, "SEQUENCIAL_ITEM_ENTRADA",
           MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value());
  };
  Q_SeriePlaca->AfterPost = [this](TDataSet&) {
    AbreTransacaoItem();
    Q_SeriePlaca->ApplyUpdates();
    Q_SeriePlaca->CommitUpdates();
  };
  DS_SeriePlaca = FonteDe(this, "DS_SeriePlaca", Q_SeriePlaca);
  view_SeriePlaca = Grade(this, "cxGridSeriePlaca", tsSeriePlaca, DS_SeriePlaca, &cxGridSeriePlaca);
  Coluna(view_SeriePlaca, "SEQ", "Seq.");
  Coluna(view_SeriePlaca, "CODIGO_BEM", "Código Bem");
  Coluna(view_SeriePlaca, "NUMERO_SERIE", "Número Série")->Options.Editing = true;
  Coluna(view_SeriePlaca, "NUMERO_PLACA_REGISTRO", "Placa (Registro)")->Options.Editing = true;
  PageControlPatrimonio->OnChange = [this](TObject* s) { pcPatrimonioChange(s); };
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ReabreSeriePlaca() {
  Reabre(Q_SeriePlaca,
         {{"SEQUENCIAL_ITEM_ENTRADA", MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value()}});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AbreSeriePlaca() {
  ReabreSeriePlaca();
  if (Q_SeriePlaca->IsEmpty() && EmEdicao(MainTable)) {
    GravaItemPatrimonio();
    ReabreSeriePlaca();
  }
  // A closed note's numbers are only shown.
  view_SeriePlaca->OptionsData.Editing = Texto(Nota(), "SITUACAO") != "F";
}

void TF_Nota_Entrada_Detalhe_Item_Novo::pcPatrimonioChange(TObject*) {
  if (PageControlPatrimonio->ActivePage() == tsSeriePlaca) AbreSeriePlaca();
  if (PageControlPatrimonio->ActivePage() == tsCiap) AbrePaginaCiap();
}

}  // namespace vorta
