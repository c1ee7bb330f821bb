// The average unit cost of a saved note's items, computed by the item form
// of the incoming screens once the note is committed.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/U_Datamodule_Library.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "platform/db/Database.h"

namespace vorta {

namespace {

constexpr const char* kSqlCustoMedioItem = R"sql(
UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = :VALOR_UNITARIO
 WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
)sql";

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos::atualizaDadosCustoMedioUnitario(double Nota) {
  // The cost follows the credited taxes; the incoming screens, when open,
  // hold the note header and the item form that computes it.
  if (!geraCustoMedio || !F_Nota_Entrada_Novo || !F_Nota_Entrada_Detalhe_Novo ||
      !F_Nota_Entrada_Detalhe_Item_Novo)
    return;
  TQuery* notas = F_Nota_Entrada_Novo->Q_Nota_Entrada;
  notas->Close();
  for (auto [nome, valor] : std::initializer_list<std::pair<const char*, Variant>>{
           {"eliminar_filtro_data", Variant(1)},
           {"aberta", Variant("S")},
           {"divergente", Variant("S")},
           {"fechada", Variant("S")},
           {"advertencia", Variant("S")},
           {"cancelada", Variant("S")},
           {"denegada", Variant("S")},
           {"codigo_empresa", Variant(CodigoEmpresa)},
           {"sequencial_nota_entrada", Variant(Nota)}})
    if (TParam* p = notas->Params.FindParam(nome)) p->SetValue(valor);
  notas->Open();
  F_Nota_Entrada_Detalhe_Novo->MainTable = notas;
  TQuery* itens = F_Nota_Entrada_Detalhe_Novo->Q_Item_Entrada;
  itens->Close();
  if (TParam* p = itens->Params.FindParam("SEQUENCIAL_NOTA_ENTRADA")) p->SetValue(Variant(Nota));
  itens->Open();
  F_Nota_Entrada_Detalhe_Novo->solicita_boletim_ocorrencia = 0;
  F_Nota_Entrada_Detalhe_Item_Novo->MainTable = itens;
  // The item form computes; this form writes, so that no screen's own save
  // runs on the way.
  NaTransacao(*DataModule_Library->Database1, [&] {
    for (itens->First(); !itens->Eof(); itens->Next()) {
      itens->Edit();
      F_Nota_Entrada_Detalhe_Item_Novo->Valor_Unitario(this);
      const Variant custo = itens->FieldByName("VALOR_UNITARIO")->Value();
      const Variant item = itens->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
      itens->Cancel();
      ExecutaSQL(kSqlCustoMedioItem,
                 {{"VALOR_UNITARIO", custo}, {"SEQUENCIAL_ITEM_ENTRADA", item}});
    }
  });
}

}  // namespace vorta
