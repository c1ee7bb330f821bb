#include <string>

#include "frame/tests/FrameTest.h"
#include "invoicing/U_Faturamento_Impressao_Parametros.h"

namespace vorta {
namespace {

class DialogosFaturamentoTest : public FrameTest {};

TEST_F(DialogosFaturamentoTest, PrintRangeAcceptsOrderedNumbersAndRefusesTheRest) {
  struct Caso {
    std::string inicial, final;
    const char* recusa;  // nullptr: accepted
  } casos[] = {
      {"101", "105", nullptr},
      {"7", "7", nullptr},
      {"0", "5", "Romaneio inicial e/ou final deve ser maior que ZERO !"},
      {"5", "", "Romaneio inicial e/ou final deve ser maior que ZERO !"},
      {"9", "3", "Romaneio inicial não pode ser maior que o final !"},
  };
  auto form = make<TF_Faturamento_Impressao_Parametros>(&Application(), "F_Parametros");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inicial + ".." + c.final);
    bool recusou = false;
    ui.onModal<TF_Faturamento_Impressao_Parametros>([&](TF_Faturamento_Impressao_Parametros& f) {
      EXPECT_EQ(f.NumEdit1->Text(), "");  // a new print starts empty
      EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
      f.NumEdit1->typeAndLeave(c.inicial);
      f.NumEdit2->typeAndLeave(c.final);
      if (c.recusa) ui.expectDlg(mtError, c.recusa);
      f.B_OK->userClick();
      if (c.recusa) {
        recusou = f.Visible() && f.ModalResult() == mrNone;
        EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
        f.B_Cancela->userClick();
      }
    });
    TModalResult r = form->ShowModal();
    if (c.recusa) {
      EXPECT_TRUE(recusou);
      EXPECT_EQ(r, mrCancel);
    } else {
      EXPECT_EQ(r, mrOk);
      EXPECT_EQ(form->RomaneioInicial(), std::stoi(c.inicial));
      EXPECT_EQ(form->RomaneioFinal(), std::stoi(c.final));
    }
  }
}

}  // namespace
}  // namespace vorta
