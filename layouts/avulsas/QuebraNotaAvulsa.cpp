/*
 * Closes a full form with the running total, has the layout start the next one and carries the
 * total in on a check that finds it above zero. Nothing here adds to the total: the layout keeps
 * it current between calls, and Inicia must clear the counts before each note.
 */
#include "layouts/avulsas/QuebraNotaAvulsa.h"

#include <utility>

#include "platform/core/Format.h"
#include "platform/report/RDprint.h"

namespace vorta {

QuebraNotaAvulsa::QuebraNotaAvulsa(TRDprint& RD, int LinhasForm,
                                   std::function<void(int& Linha)> NovaForma, int ColunaTransportar,
                                   int ColunaTransporte, bool Avanca)
    : rd_(RD),
      linhasForm_(LinhasForm),
      novaForma_(std::move(NovaForma)),
      colunaTransportar_(ColunaTransportar),
      colunaTransporte_(ColunaTransporte),
      avanca_(Avanca) {}

void QuebraNotaAvulsa::Inicia(double LinhasNota) {
  linhasPagina = 0;
  linhasNota = LinhasNota;
  total = 0;
  deslocamento_ = 0;
  quebra_ = false;
}

void QuebraNotaAvulsa::Verifica(int& Linha) {
  // With 32 lines a form and 40 rows, the first form closes at the check after 32 counted lines; a
  // form after a carried-in line closes after 31, since that line takes one uncounted.
  const bool cheia = (linhasPagina >= linhasForm_ - deslocamento_ && linhasNota > linhasForm_) ||
                     (outraAreaCheia && outraAreaCheia());
  if (cheia) {
    quebra_ = true;
    if (avancaAntesTransportar) ++Linha;
    rd_.Imp(Linha - recuo, colunaTransportar_,
            "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", total));
    novaForma_(Linha);
    linhasPagina = 0;
  }
  if (avanca_) ++Linha;
  // With nothing to carry yet, the carried-in line waits for the first
  // amount.
  if (quebra_ && total > 0) {
    rd_.Imp(Linha - recuo, colunaTransporte_,
            textoTransporte + FormatFloat("###,###,##0.00", total));
    deslocamento_ = 1;
    quebra_ = false;
    ++Linha;
    if (aposTransporte) aposTransporte();
  }
}

void QuebraNotaAvulsa::Acrescenta(int& Linha) {
  Verifica(Linha);
  ++linhasPagina;
}

void QuebraNotaAvulsa::Continua(int& Linha) {
  // Raised before the check, so that a slice added to a note of exactly 32 rows lets a full
  // 32-line form close.
  ++linhasNota;
  Acrescenta(Linha);
}

}  // namespace vorta
