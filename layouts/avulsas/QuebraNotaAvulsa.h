#pragma once
// The carry-over of the forms that hold a fixed number of item lines: when a
// form is full and the note has more lines than one form holds, the amount
// carried forward closes it, the layout starts the next form, and the next
// line with a running total above zero carries it in.
#include <functional>
#include <string>

namespace vorta {

class TRDprint;

class QuebraNotaAvulsa {
 public:
  // NovaForma closes the full form (its starred boxes, its stub), starts
  // the next one with its header and sets the line before its first item.
  // The amounts stand at their columns (forward, carried in); Avanca: every
  // check moves on to the next line (else the layout moves the line itself).
  QuebraNotaAvulsa(TRDprint& RD, int LinhasForm, std::function<void(int& Linha)> NovaForma,
                   int ColunaTransportar = 28, int ColunaTransporte = 10, bool Avanca = true);

  // A note with this many rows starts.
  void Inicia(double LinhasNota);
  // Moves on to the next line of the item area, on a further form when this
  // one is full; a full form always goes on to another, however many the
  // note was expected to take.
  void Verifica(int& Linha);
  // A line more in the item area (an observation's slice): checked as any
  // line, then counted on the form it lands on. Counted before the check, a
  // line that a full form sends on would close that form a line early and
  // leave the next one a line over its item area.
  void Acrescenta(int& Linha);
  // A further line of the line just printed (a description's next slice):
  // one line more for the note, then as Acrescenta.
  void Continua(int& Linha);

  // Forms that close a full form on the line the check stands on, rather
  // than the line below it.
  bool avancaAntesTransportar = true;
  std::string textoTransporte = "DE TRANSPORTE .....  ";
  // Forms whose page lines stand one above the form's own numbering: every
  // line is printed this many lines up.
  int recuo = 0;
  // Forms with a second item area: that area being full also closes the
  // form, and a carried-in line moves that area on too.
  std::function<bool()> outraAreaCheia;
  std::function<void()> aposTransporte;

  int linhasPagina = 0;   // item lines used on this form
  double linhasNota = 0;  // the note's rows and the continuation lines so far
  double total = 0;       // the running total of the items printed

 private:
  TRDprint& rd_;
  int linhasForm_;
  std::function<void(int&)> novaForma_;
  int colunaTransportar_, colunaTransporte_;
  bool avanca_;
  int deslocamento_ = 0;  // 1 once a carried-in amount takes a form's line
  bool quebra_ = false;   // a carried-in amount still to print
};

}  // namespace vorta
