#pragma once
// The fixture of the settlement note's detail: the settlement fixture plus
// note 901 of rancher 80's farm 10 and the way the clerk reaches its
// detail from the incoming-note list.
#include <functional>

#include "livestock/settlement/tests/SettlementTest.h"

namespace vorta {

class TF_NotaEntradaDetalhe;

class NotaAcertoTest : public SettlementTest {
 protected:
  NotaAcertoTest();
  ~NotaAcertoTest() override;

  // Note 901 of that value, a service note or, with 25 heads of species 1
  // worth 1 000,00, an automatic one.
  void Nota(double valor = 0, bool automatica = false);
  // The list in the note's mode, the detail opened on the note, `acao` run
  // there and the detail left.
  void NoDetalhe(const std::function<void(TF_NotaEntradaDetalhe&)>& acao, bool automatica = false);
};

}  // namespace vorta
