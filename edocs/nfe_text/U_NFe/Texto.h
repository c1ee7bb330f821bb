#pragma once
// What the parts of the NF-e text generator share: the emitter parameters
// of a run, the field formats of the layout and the writer of its records.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace vorta {

class TDataSet;

namespace nfe_texto {

struct Parametros {
  std::string pasta;  // PASTA_DESTINO_NFE
  int ambiente = 2;   // 1 production, 2 homologation
  int tipoEmissor = 0;
  int imprimeConferencia = 0;
  int exibeValorFrete = 0;
  int exibePesoSaida = 0;
  int exibePesoEntrada = 0;
  int casaDecimalPeso = 3;
  int imprimeIcmsFrete = 0;
  int utilizaSeloFiscal = 0;
  bool recuperaIpi = false;
};

// A column of the current row, by name; Txt gives "" for null.
const Variant& Col(const TDataSet& d, const char* nome);
std::string Txt(const TDataSet& d, const char* nome);

// ---- field formats -----------------------------------------------------------------
// A missing value is written as one blank, so that an empty field is a single
// blank between two separators.

// The value as text; " " when it is null or empty.
std::string Campo(const Variant& v);
// Two decimals with "." (amounts and rates); " " when null.
std::string Valor2(const Variant& v);
// Four decimals with "." (quantities and unit values); " " when null.
std::string Valor4(const Variant& v);
// Three decimals after rounding to `casas` decimals (weights); " " when null.
std::string Peso(const Variant& v, int casas);
// "1.234,56": the amounts inside the notes' texts.
std::string ValorTexto(double v);
// Digits left-filled with zeros to the width.
std::string Zeros(const std::string& digitos, int largura);
// Phone digits: left-filled with blanks to 11, the first character dropped,
// the blanks removed.
std::string Fone(const Variant& v);
// Each word with its first letter in capitals, the rest in small letters.
std::string IniciaisMaiusculas(const std::string& texto);
// The text without carriage returns and line feeds.
std::string SemQuebras(const std::string& texto);

// One record: its code, "|", each field followed by "|", a carriage return.
class Registros {
 public:
  void linha(const std::string& codigo, const std::vector<std::string>& campos = {});
  const std::string& texto() const { return texto_; }

 private:
  std::string texto_;
};

// The ICMS, IPI, PIS and COFINS groups of one item, by its situations; the
// item row carries the columns the kinds' item queries share.
void GruposImpostos(Registros& r, const TDataSet& item, const Parametros& p, bool icmsNotaZero);

}  // namespace nfe_texto
}  // namespace vorta
