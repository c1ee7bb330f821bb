/*
 * Pins down the helpers that pad text to a column width and write blank lines. RetRec and RetZero
 * fill on the left and let longer text through whole, while RetSpace fills on the right and cuts.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "invoicing/RotinasTextoFixo.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

TEST(RotinasTextoFixo, PadsToTheColumnWidth) {
  struct Caso {
    // The three routines share one signature, so a pointer lets a single table drive them all.
    std::string (*rotina)(const std::string&, int);
    const char* texto;
    int largura;
    const char* esperado;
  } casos[] = {
      {RetRec, "12,50", 8, "   12,50"},
      {RetRec, "123456,50", 8, "123456,50"},  // never cut
      {RetRec, "", 3, "   "},
      {RetRec, "", 0, ""},
      {RetRec, "x", -2, "x"},
      {RetRec, " a ", 5, "   a "},        // not trimmed
      {RetRec, "Açúcar", 8, "  Açúcar"},  // counted in characters, not bytes
      {RetZero, "42", 6, "000042"},
      {RetZero, "1234567", 6, "1234567"},
      {RetSpace, "AB", 4, "AB  "},
      {RetSpace, "ABCDEF", 4, "ABCD"},
      {RetSpace, "AB", 0, ""},
      {RetSpace, " A", 3, " A "},
      {RetSpace, "Ações", 3, "Açõ"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + "/" + std::to_string(c.largura));
    EXPECT_EQ(c.rotina(c.texto, c.largura), c.esperado);
  }
}

TEST(RotinasTextoFixo, SkipsLinesAndReportsAFailedWrite) {
  std::ostringstream saida;
  PulaLinhas(saida, 3);
  // Zero and negative counts write nothing, so the expected text holds just the three line ends
  // from the first call.
  PulaLinhas(saida, 0);
  PulaLinhas(saida, -1);
  EXPECT_EQ(saida.str(), "\r\n\r\n\r\n");

  std::ostringstream fechada;
  // The bad bit makes the write fail without needing a real file.
  fechada.setstate(std::ios::badbit);
  EXPECT_THROW(PulaLinhas(fechada, 1), Exception);
}

}  // namespace
}  // namespace vorta
