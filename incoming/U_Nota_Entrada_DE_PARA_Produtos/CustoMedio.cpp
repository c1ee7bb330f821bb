// The average unit cost of a saved note's items, computed by the item form
// of the incoming screens once the note is committed.
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "incoming/GravacaoNotaXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "platform/db/Database.h"

namespace vorta {

void TF_Nota_Entrada_DE_PARA_Produtos::atualizaDadosCustoMedioUnitario(double Nota) {
  // The cost follows the credited taxes; the incoming screens, when open,
  // hold the note header and the item form that computes it.
  if (!geraCustoMedio || !F_Nota_Entrada_Novo || !F_Nota_Entrada_Detalhe_Novo ||
      !F_Nota_Entrada_Detalhe_Item_Novo)
    return;
  // The item form computes; this form writes, so that no screen's own save
  // runs on the way.
  NaTransacao(*DataModule_Library->Database1,
              [&] { AtualizaCustoMedioXML(this, CodigoEmpresa, Nota); });
}

}  // namespace vorta
