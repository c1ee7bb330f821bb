#include "layouts/CamposLinha.h"

#include "platform/core/Format.h"

namespace vorta {

void ImpCamposLinha(TRDprint& RD, const std::vector<CampoLinha>& Campos,
                    const std::vector<LugarCampo>& Outros, CorteEstilo Corte) {
  std::vector<LugarCampo> lugares = Outros;
  for (const CampoLinha& c : Campos) lugares.push_back(c.Lugar);
  for (const CampoLinha& c : Campos) {
    if (!c.Lugar.Existe()) continue;
    int proxima = 0;
    for (const LugarCampo& l : lugares)
      if (l.Existe() && l.Linha == c.Lugar.Linha && l.Coluna > c.Lugar.Coluna &&
          (proxima == 0 || l.Coluna < proxima))
        proxima = l.Coluna;
    if (proxima && Corte == CorteEstilo::NoPasso) {
      RD.ImpF(c.Lugar.Linha, c.Lugar.Coluna,
              Copy(c.Texto, 1, RD.LetrasAte(c.Lugar.Coluna, proxima - 1, c.Fontes)), c.Fontes);
      continue;
    }
    const bool corta = proxima && c.Fontes == TFontes();
    RD.ImpF(c.Lugar.Linha, c.Lugar.Coluna,
            corta ? Copy(c.Texto, 1, proxima - c.Lugar.Coluna - 1) : c.Texto, c.Fontes);
  }
}

}  // namespace vorta
