/*
 * Prints the fields of a form line so that neighbours never touch. Texts are cut a blank before
 * the next occupied column, whereas amounts are kept whole and pushed left.
 */
#include "layouts/CamposLinha.h"

#include <utility>

#include "invoicing/RotinasTextoFixo.h"
#include "platform/core/Format.h"

namespace vorta {

void ImpCamposLinha(TRDprint& RD, const std::vector<CampoLinha>& Campos,
                    const std::vector<LugarCampo>& Outros, CorteEstilo Corte) {
  std::vector<LugarCampo> lugares = Outros;
  for (const CampoLinha& c : Campos) lugares.push_back(c.Lugar);
  for (const CampoLinha& c : Campos) {
    if (!c.Lugar.Existe()) continue;
    // 0 can mean "nothing to the right" because columns start at 1; such a field prints uncut.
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
    // With a field at column 10 and the next at 40, 29 letters are kept: they end at 38 and leave
    // 39 blank.
    RD.ImpF(c.Lugar.Linha, c.Lugar.Coluna,
            corta ? Copy(c.Texto, 1, proxima - c.Lugar.Coluna - 1) : c.Texto, c.Fontes);
  }
}

void ImpValoresLinha(TRDprint& RD, int Linha, const std::vector<ValorLinha>& Valores,
                     int Seguinte, TFontes Fontes) {
  // Placed from the right, where an amount starts bounding the one before
  // it; printed from the left, in the order the form always had them.
  std::vector<std::pair<int, std::string>> impressos(Valores.size());
  int limite = Seguinte;
  for (size_t k = Valores.size(); k-- > 0;) {
    const ValorLinha& v = Valores[k];
    const int letras = static_cast<int>(v.Texto.size());
    // The column of the first letter, not of the box, so the blanks of a short amount remain free
    // for its left neighbour.
    int inicio = letras <= v.Largura ? v.Coluna + v.Largura - letras : v.Coluna;
    const int fim = inicio + letras - 1;
    if (limite > 0 && fim > limite - 2) {
      // 12 letters from column 50 end at 61; with a limit of 60 they move 3 left, to 47-58, and 47
      // becomes the next limit.
      inicio -= fim - (limite - 2);
      impressos[k] = {inicio, v.Texto};
    } else if (letras <= v.Largura) {
      impressos[k] = {v.Coluna, RetRec(v.Texto, v.Largura)};
    } else {
      impressos[k] = {v.Coluna, v.Texto};
    }
    limite = inicio;
  }
  for (const auto& [coluna, texto] : impressos) RD.ImpF(Linha, coluna, texto, Fontes);
}

}  // namespace vorta
