#pragma once
// The fixture of the stand-alone note tests: the frame's fixture plus a
// meat-packing company with its sales parameters, a category of stand-alone
// sale notes, an active client and the national currency; helpers that open
// the note list and enter a note through its header as a clerk does.
#include <functional>
#include <string>

#include "frame/tests/FrameTest.h"
#include "standalone/note/U_Nota_Avulsa.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe.h"

namespace vorta {

class StandaloneTest : public FrameTest {
 protected:
  StandaloneTest();
  void TearDown() override;

  // 15/03/2024, the day of FrameTest::kInicio.
  static constexpr double kHoje = 45366.0;

  // Sets a column of the company's sales parameters.
  void Parametro(const std::string& coluna, const std::string& valor);
  // The note list of company 1 on today, shown.
  TF_Nota_Avulsa& Lista();
  // A new note through "Novo": the header's category, client and products
  // total typed, `mais` run, then saved with "Grava".
  void NovaNota(const std::function<void(TF_Nota_Avulsa_Detalhe&)>& mais = {});
};

}  // namespace vorta
