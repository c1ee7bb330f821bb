#pragma once
// The forms that print the list's notes of the other branches (its text of
// keys, not CLAUSULA_IN) from a note query of their own, on one job for the
// run after the printer component's own dialog, a long note carried over to
// further forms with its running total. A customer form gives its query,
// its page and lays out one note.
#include <string>

#include "layouts/notas_saida/ImpressaoNotaSaida.h"

namespace vorta {

class TField;

class TImpressaoNotaSaidaPropria : public TImpressaoNotaSaida {
 public:
  using TImpressaoNotaSaida::TImpressaoNotaSaida;

  // `notas` is the query's text up to its joins; `tabela` the name the
  // query gives the note table. The selection is taken as
  // ExecutaOutrosRamos takes it; a cancelled dialog ends the run silently
  // with nothing printed. A note that fails ends the run with its error:
  // the run's job is dropped and none of its notes is marked.
  void ExecutaPropria(const char* notas, const std::string& tabela);

 protected:
  virtual void ImprimeNotaPropria() = 0;
  // The carrier's document: its entity's, punctuated by the entity's kind,
  // or else the carrier's own CNPJ (the bare punctuation without one).
  // `tag` is the layout's program tag.
  std::string DocumentoTransportadora(const std::string& tag) const;
  // The text right-aligned in `largura` from `coluna` without blanks in
  // front, so that it leaves whole a neighbour whose box it overlaps.
  void ImprimeDireita(int linha, int coluna, const std::string& texto, int largura);
  // An ICMS rate as these forms print it: "12%", a bare "%" without one.
  static std::string Aliquota(TField* campo);
};

}  // namespace vorta
