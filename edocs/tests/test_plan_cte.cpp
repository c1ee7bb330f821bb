// The CT-e page's statements on a plant's history: sending, cancelling and
// endorsing a CT-e read no large table whole.
#include "edocs/cte/CTeTransmissao.h"
#include "edocs/tests/CTeTest.h"
#include "frame/tests/PlanCheck.h"

namespace vorta {
namespace {

class CTePlan : public CTeTest {};

TEST_F(CTePlan, SendingAndCancellingSeekTheirRows) {
  NovoCTe(7);
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  SemVarreduras(db.connection(), grandes, {}, [&] {
    CTes({7}, [&](TF_eDoc& f) {
      f.btnEnvia->userClick();
      dynamic_cast<TCTeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::CTe)).DialogoCancelamento =
          [](TF_eDoc& c) { c.dadosCancelamento("Carga não embarcada", "", "0", 0, 0, true); };
      f.marcarTodos(true);
      ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) CTe(s)?").reply(mrYes);
      f.btnCancela->userClick();
    });
  });
  EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "C");
}

}  // namespace
}  // namespace vorta
