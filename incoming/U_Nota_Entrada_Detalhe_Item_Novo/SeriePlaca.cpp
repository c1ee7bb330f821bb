// The serial and plate numbers of the assets an item creates: one row per
// unit, made by the database when the item is stored. The clerk only types
// the two numbers; rows are neither added nor removed here, and each change
// is written at once inside the item's transaction.
#include "frame/AtualizacaoQuery.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace item_entrada;

namespace {

// SEQ numbers the item's rows in their key order.
constexpr const char* kSqlSeriePlaca = R"sql(
SELECT S.ID_ITEM_ENTRADA_BEM, S.SEQUENCIAL_ITEM_ENTRADA, S.ID_BEM, S.NUMERO_SERIE,
       S.NUMERO_PLACA_REGISTRO, B.CODIGO_BEM,
       (SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM X
         WHERE X.SEQUENCIAL_ITEM_ENTRADA = S.SEQUENCIAL_ITEM_ENTRADA
           AND X.ID_ITEM_ENTRADA_BEM <= S.ID_ITEM_ENTRADA_BEM) SEQ
  FROM VORTA_MAT.ITEM_ENTRADA_BEM S, VORTA_FIS.BEM B
 WHERE B.ID_BEM (+) = S.ID_BEM
   AND S.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY S.ID_ITEM_ENTRADA_BEM
)sql";

constexpr const char* kSqlAlteraSeriePlaca = R"sql(
UPDATE VORTA_MAT.ITEM_ENTRADA_BEM
   SET SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA, NUMERO_SERIE = :NUMERO_SERIE,
       NUMERO_PLACA_REGISTRO = :NUMERO_PLACA_REGISTRO
 WHERE ID_ITEM_ENTRADA_BEM = :OLD_ID_ITEM_ENTRADA_BEM
)sql";

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::CriaSeriePlaca() {
  tsSeriePlaca = Pagina(this, "tsSeriePlaca", PageControlPatrimonio, "Série e Placa (Registro)");
  tsSeriePlaca->TabVisible = false;
  Q_SeriePlaca = QueryDaTela(this, "Q_SeriePlaca", kSqlSeriePlaca);
  Upd_SeriePlaca =
      AtualizacaoDaQuery(this, "Upd_SeriePlaca", Q_SeriePlaca, {.ModifySQL = kSqlAlteraSeriePlaca});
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
  DS_SeriePlaca = make<TDataSource>(this, "DS_SeriePlaca");
  DS_SeriePlaca->SetDataSet(Q_SeriePlaca);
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
}

}  // namespace vorta
