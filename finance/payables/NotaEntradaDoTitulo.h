#pragma once
// What the payables read of an incoming-note detail screen while it exists:
// the note of its main table, the title action it runs and whether it
// proposed the due date. A new title takes the note's values, and the
// detail opened from such a screen keeps to the note's rules.
//
// The current incoming-note detail registers itself in NotaEntradaDetalhe
// from its creation to its destruction; the earlier screens of PatchEntradas
// use NotaEntradaDetalheAnterior the same way. Neither is set in a library
// without such a screen.
#include <string>

namespace vorta {

class TDataSet;

class TNotaEntradaDoTitulo {
 public:
  virtual ~TNotaEntradaDoTitulo() = default;
  // The note in the screen's main table.
  virtual TDataSet* NotaDoTitulo() const = 0;
  // "Adiciona" while a title is being added, "AdicionaImpostoRetido" for a
  // withheld-tax title, "Modifica" while one is changed.
  virtual std::string FlagTitulo() const = 0;
  // Empty when the note supplied no due date for the title.
  virtual std::string DataVencimentoProposta() const = 0;
};

extern TNotaEntradaDoTitulo* NotaEntradaDetalhe;
extern TNotaEntradaDoTitulo* NotaEntradaDetalheAnterior;

// Whether the title is being shown from an incoming-note screen.
inline bool AbertoDeNotaEntrada() { return NotaEntradaDetalhe || NotaEntradaDetalheAnterior; }
// The screen a title takes its note from: the current one when both exist.
inline TNotaEntradaDoTitulo* TelaDaNotaEntrada() {
  return NotaEntradaDetalhe ? NotaEntradaDetalhe : NotaEntradaDetalheAnterior;
}

}  // namespace vorta
