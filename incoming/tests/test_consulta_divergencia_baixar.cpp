// The justification dialog of a divergence write-off.
#include <gtest/gtest.h>

#include "frame/tests/FrameTest.h"
#include "incoming/U_Consulta_Divergencia_Baixar.h"

namespace vorta {
namespace {

// Shows one dialog instance twice, with a modal handler registered before each ShowModal to act as
// the user. Spaces alone are refused with an error, a real text closes with mrOk, and the cancel
// button ends with mrCancel.
TEST_F(FrameTest, JustificationIsRequiredAndCancelLeavesWithoutOne) {
  auto* dialogo =
      make<TF_Consulta_Divergencia_Baixar>(&Application(), "F_Consulta_Divergencia_Baixar");
  ui.onModal<TF_Consulta_Divergencia_Baixar>([this](TF_Consulta_Divergencia_Baixar& f) {
    ui.expectDlg(mtError, "Justificativa inválida !");
    f.Memo1->typeText("   ");
    f.B_OK->userClick();
    // mrNone shows that the refused click left the dialog open, which lets the same handler type
    // again.
    EXPECT_EQ(f.ModalResult(), mrNone);
    f.Memo1->typeText("Diferença de arredondamento aceita pelo fornecedor");
    f.B_OK->userClick();
  });
  EXPECT_EQ(dialogo->ShowModal(), mrOk);
  EXPECT_EQ(dialogo->Memo1->Text(), "Diferença de arredondamento aceita pelo fornecedor");

  ui.onModal<TF_Consulta_Divergencia_Baixar>(
      [](TF_Consulta_Divergencia_Baixar& f) { f.B_Cancela->userClick(); });
  EXPECT_EQ(dialogo->ShowModal(), mrCancel);
}

}  // namespace
}  // namespace vorta
