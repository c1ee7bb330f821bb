#include <string>
#include <vector>

#include "frame/C_Pesquisa5.h"
#include "frame/tests/FrameTest.h"
#include "platform/ui/Keys.h"

namespace vorta {
namespace {

// A search window with two filter fields that records each search it runs
// with the filter text it saw.
class TF_PesquisaTeste : public TF_Pesquisa5 {
 public:
  explicit TF_PesquisaTeste(TComponent* owner) : TF_Pesquisa5(owner) {
    Codigo = make<TEdit>(this, "Codigo", this);
    Nome = make<TEdit>(this, "Nome", this);
  }

  void SpeedButton1Click(TObject* Sender) override {
    TF_Pesquisa5::SpeedButton1Click(Sender);
    buscas.push_back(Codigo->Text());
  }

  TEdit* Codigo;
  TEdit* Nome;
  std::vector<std::string> buscas;
};

class Pesquisa5Test : public FrameTest {};

TEST_F(Pesquisa5Test, TheButtonAndF9FromAnyFieldRunTheSearchOnce) {
  auto form = Create<TF_PesquisaTeste>();
  form->Show();

  form->Codigo->SetFocus();
  form->Codigo->typeText("12");
  pressKey(VK_F9);
  EXPECT_EQ(form->buscas, (std::vector<std::string>{"12"}));

  form->Nome->SetFocus();
  pressKey(VK_F9);
  form->SpeedButton1->userClick();
  EXPECT_EQ(form->buscas, (std::vector<std::string>{"12", "12", "12"}));
  EXPECT_TRUE(form->Visible());
}

TEST_F(Pesquisa5Test, EscStillLeavesTheWindow) {
  auto form = Create<TF_PesquisaTeste>();
  form->Show();
  form->Codigo->SetFocus();
  pressKey(VK_ESCAPE);
  EXPECT_FALSE(form->Visible());
  EXPECT_TRUE(form->buscas.empty());
}

}  // namespace
}  // namespace vorta
