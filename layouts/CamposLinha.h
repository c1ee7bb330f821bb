#pragma once
// The fields of a form's line printed side by side: a party's name of 100
// letters or an address with its number would otherwise run under the next
// field (the document, the district, the CEP, a date) and both be lost on
// the filed copy. Every form that lays out such lines, incoming or
// outgoing, prints them through ImpCamposLinha.
#include <string>
#include <vector>

#include "platform/report/RDprint.h"

namespace vorta {

// A place on the form, line and column from 1; line 0: the form has no such
// field.
struct LugarCampo {
  int Linha = 0, Coluna = 0;
  bool Existe() const { return Linha > 0; }
};

// A text of a form's line, its place and its styles.
struct CampoLinha {
  LugarCampo Lugar;
  std::string Texto;
  TFontes Fontes{};
};

// How a field in styles of its own is cut: as its form gives it, or to as
// many of its own letters (condensed, expanded) as end a blank before the
// next place.
enum class CorteEstilo { DoFormulario, NoPasso };

// Prints the fields that have a place, each cut so that it ends a blank
// before the next place on its line, a field's or one of Outros (the texts
// printed apart, as the note number): no text runs under the next one. A
// field in styles of its own keeps the cut its form gives it unless Corte
// asks for its own pitch.
void ImpCamposLinha(TRDprint& RD, const std::vector<CampoLinha>& Campos,
                    const std::vector<LugarCampo>& Outros = {},
                    CorteEstilo Corte = CorteEstilo::DoFormulario);

// An amount right-aligned in its box of Largura columns from Coluna.
struct ValorLinha {
  int Coluna = 0, Largura = 0;
  std::string Texto;  // the amount itself, without the box's blanks
};

// Prints the amounts of a line, left to right in Valores, in the boxes the
// form gives them. An amount is never cut: one that would reach a blank
// before the next amount (or Seguinte, the column of the field after the
// last one) moves left to end there, and the amounts before it make room
// the same way; an amount that fits prints as its box always had it.
void ImpValoresLinha(TRDprint& RD, int Linha, const std::vector<ValorLinha>& Valores,
                     int Seguinte = 0, TFontes Fontes = {});

}  // namespace vorta
