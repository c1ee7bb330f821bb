// The report preview driven as a person drives it.
#include <gtest/gtest.h>

#include "frame/U_Preview.h"
#include "frame/tests/SampleReport.h"
#include "platform/ui/ScriptedInteraction.h"

namespace vorta {
namespace {

TEST(Preview, NavigationPageBoxAndZoom) {
  ScriptedInteraction ui;
  auto relatorio = RelatorioDeExemplo(3);
  Owned<TF_Preview> preview = Create<TF_Preview>();
  ui.onModal<TF_Preview>([](TF_Preview& f) {
    EXPECT_EQ(f.ppViewer1->CurrentPage(), 1);
    EXPECT_EQ(f.RuzaviComboBox1->Text(), "Largura da Página");
    f.B_Ultima->userClick();
    EXPECT_EQ(f.NumEdit1->Text(), "3");
    EXPECT_EQ(f.L_Status->Caption, "Página 3 de 3");
    f.B_Anterior->userClick();
    f.B_Primeira->userClick();
    EXPECT_EQ(f.ppViewer1->CurrentPage(), 1);

    f.NumEdit1->typeText("2");
    EXPECT_TRUE(f.Executed);
    pressKey(VK_RETURN);
    EXPECT_EQ(f.ppViewer1->CurrentPage(), 2);
    EXPECT_EQ(f.ActiveControl(), f.NumEdit1);  // Enter does not leave the box
    pressKey(VK_END, ssCtrl);
    EXPECT_EQ(f.ppViewer1->CurrentPage(), 3);
    pressKey(VK_HOME, ssCtrl | ssShift);  // Ctrl with Shift is the plain Home
    EXPECT_EQ(f.ppViewer1->CurrentPage(), 3);
    EXPECT_EQ(f.PosicaoVertical(), 0);

    f.RuzaviComboBox1->userSelect("Tamanho Normal");
    EXPECT_EQ(f.ppViewer1->ZoomPercentage(), 100);
    EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
    f.RuzaviComboBox1->userSelect("25%");
    EXPECT_EQ(f.ppViewer1->ZoomPercentage(), 25);
    f.B_Sair->userClick();
  });
  preview->Execute(relatorio.get());
  ui.verifyAllConsumed();
}

TEST(Preview, PageKeysScrollThenTurnPages) {
  ScriptedInteraction ui;
  auto relatorio = RelatorioDeExemplo(2);
  Owned<TF_Preview> preview = Create<TF_Preview>();
  ui.onModal<TF_Preview>([](TF_Preview& f) {
    f.NumEdit1->SetFocus();
    pressKey(VK_NEXT);
    EXPECT_EQ(f.ppViewer1->CurrentPage(), 1);
    EXPECT_GT(f.PosicaoVertical(), 0);
    pressKey(VK_END);
    pressKey(VK_NEXT);  // at the bottom: the next page, from its top
    EXPECT_EQ(f.ppViewer1->CurrentPage(), 2);
    EXPECT_EQ(f.PosicaoVertical(), 0);
    pressKey(VK_PRIOR);  // at the top: the previous page, at its bottom
    EXPECT_EQ(f.ppViewer1->CurrentPage(), 1);
    EXPECT_GT(f.PosicaoVertical(), 0);
    pressKey(VK_END);
    pressKey(VK_NEXT);
    pressKey(VK_END);
    pressKey(VK_NEXT);  // the last page's bottom stays
    EXPECT_EQ(f.ppViewer1->CurrentPage(), 2);
    f.B_Sair->userClick();
  });
  preview->Execute(relatorio.get());
  ui.verifyAllConsumed();
}

}  // namespace
}  // namespace vorta
