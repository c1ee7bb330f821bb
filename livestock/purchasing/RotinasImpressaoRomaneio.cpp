#include "livestock/purchasing/RotinasImpressaoRomaneio.h"

#include "frame/RotinasBD.h"
#include "platform/core/Format.h"
#include "platform/report/RDprint.h"

namespace vorta {

std::string LayoutRomaneio() {
  return UpperCase(ValorConfiguracao("LAYOUT_ROMANEIO_ORDEM_COMPRA").AsString());
}

std::string VarianteRomaneio() { return ValorConfiguracao("LAYOUT_PESAGEM_CARCACA").AsString(); }

void TrabalhoDeImpressao(TRDprint& RD, bool Setup, const std::string& Arquivo,
                         const std::function<void()>& Imprime) {
  RD.Abrir();
  // A job that failed halfway or whose dialog was cancelled is dropped: a
  // romaneio cut short must not reach the printer as if it were whole.
  try {
    Imprime();
    if (Setup) {
      if (!RD.Setup()) return RD.Descartar();
    } else {
      RD.gerarTXT(Arquivo);
    }
  } catch (...) {
    RD.Descartar();
    throw;
  }
  RD.Fechar();
}

void QuebraPaginaRomaneio(TRDprint& RD, int& Linha) {
  if (Linha < 64) return;
  RD.Novapagina();
  RD.Imp(1, 1, "");
  Linha = 2;
}

}  // namespace vorta
