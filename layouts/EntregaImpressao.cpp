#include "layouts/EntregaImpressao.h"

#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"

namespace vorta {

void EntregaNaTransacao(TRDprint& RD, const std::function<void()>& Corrida) {
  try {
    NaTransacao(*DataModule_Library->Database1, [&] {
      Corrida();
      RD.Fechar();
    });
  } catch (...) {
    if (RD.Aberto()) RD.Descartar();
    throw;
  }
}

}  // namespace vorta
