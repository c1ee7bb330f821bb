#pragma once
// Small makers for the banded reports of the purchase-order prints: a label,
// a data text with its display format and a horizontal rule, named as the
// report designer names them, in 8 pt unless told.
#include <string>

#include "platform/report/Banded.h"

namespace vorta {

inline TReportItem& Rotulo(TReportBand& banda, const std::string& nome, const std::string& texto,
                           double esquerda, double topo, double largura = 0, double tamanho = 8,
                           bool negrito = false) {
  TReportItem& i = banda.AddLabel(nome, texto, esquerda, topo, largura, tamanho / 2 + 1);
  i.Font.Size = tamanho;
  i.Font.Bold = negrito;
  return i;
}

inline TReportItem& Campo(TReportBand& banda, const std::string& nome, const std::string& campo,
                          double esquerda, double topo, double largura,
                          const std::string& formato = "", double tamanho = 8,
                          bool negrito = false) {
  TReportItem& i = banda.AddDBText(nome, campo, esquerda, topo, largura, tamanho / 2 + 1);
  i.DisplayFormat = formato;
  i.Font.Size = tamanho;
  i.Font.Bold = negrito;
  if (!formato.empty()) i.Alignment = TReportAlignment::Right;
  return i;
}

inline TReportItem& Regua(TReportBand& banda, const std::string& nome, double topo,
                          double largura) {
  return banda.AddLine(nome, 0, topo, largura);
}

}  // namespace vorta
