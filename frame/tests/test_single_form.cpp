#include <memory>

#include "frame/C_Form.h"
#include "frame/C_Form5.h"
#include "frame/tests/FrameTest.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {
namespace {

// A screen of each generation with the controls the Enter rules tell apart:
// two edits, a memo, a TDBGrid over three columns and a grid-pack grid.
template <class Base>
class TF_Teste : public Base {
 public:
  explicit TF_Teste(TComponent* owner) : Base(owner) {
    Edit1 = make<TEdit>(this, "Edit1", this);
    Edit2 = make<TEdit>(this, "Edit2", this);
    Memo1 = make<TMemo>(this, "Memo1", this);
    Q_Linhas = make<TQuery>(this, "Q_Linhas");
    Q_Linhas->DatabaseName = "Data_Base";
    Q_Linhas->SQL.Add("SELECT 1 A, 2 B, 3 C FROM DUAL UNION ALL SELECT 4, 5, 6 FROM DUAL");
    DS_Linhas = make<TDataSource>(this, "DS_Linhas");
    DS_Linhas->SetDataSet(Q_Linhas);
    DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
    DBGrid1->SetDataSource(DS_Linhas);
    cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
    Edit3 = make<TEdit>(this, "Edit3", this);
  }

  void B_SairClick(TObject* Sender) override {
    ++saidas;
    Base::B_SairClick(Sender);
  }

  TEdit* Edit1;
  TEdit* Edit2;
  TMemo* Memo1;
  TQuery* Q_Linhas;
  TDataSource* DS_Linhas;
  TDBGrid* DBGrid1;
  TcxGrid* cxGrid1;
  TEdit* Edit3;
  int saidas = 0;
};

using TF_Teste1 = TF_Teste<TF_Single_Form>;
using TF_Teste5 = TF_Teste<TF_Single_Form5>;

class SingleFormTest : public FrameTest {};

template <class Form>
void EscFechaATela() {
  auto form = Create<Form>();
  EXPECT_EQ(form->Sair1->Caption, "&Sair");
  form->Show();
  form->Edit2->SetFocus();
  pressKey(VK_ESCAPE);
  EXPECT_EQ(form->saidas, 1);
  EXPECT_FALSE(form->Visible());
}

TEST_F(SingleFormTest, EscClicksTheLeaveButtonAndCloses) {
  EscFechaATela<TF_Teste1>();
  EscFechaATela<TF_Teste5>();
}

TEST_F(SingleFormTest, EscEndsAModalScreen) {
  auto form = Create<TF_Teste5>();
  ui.onModal<TF_Teste5>([](TF_Teste5& f) {
    f.Memo1->SetFocus();
    pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(form->saidas, 1);
}

// Where the focus goes from each control; a grid-pack grid is no TDBGrid.
template <class Form>
void EnterSegueAOrdem(bool memoQuebraLinha) {
  auto form = Create<Form>();
  form->Q_Linhas->Open();
  form->Show();
  struct Caso {
    TWinControl* de;
    TWinControl* para;
  };
  for (Caso c : {Caso{form->Edit1, form->Edit2}, Caso{form->cxGrid1, form->Edit3},
                 Caso{form->Memo1,
                      memoQuebraLinha ? static_cast<TWinControl*>(form->Memo1) : form->DBGrid1}}) {
    c.de->SetFocus();
    pressKey(VK_RETURN);
    EXPECT_EQ(form->ActiveControl(), c.para) << c.de->Name();
  }
}

TEST_F(SingleFormTest, EnterMovesToTheNextControl) {
  EnterSegueAOrdem<TF_Teste1>(false);
  EnterSegueAOrdem<TF_Teste5>(true);
}

TEST_F(SingleFormTest, EnterBreaksTheLineOnlyInSecondGenerationMemos) {
  auto form1 = Create<TF_Teste1>();
  auto form5 = Create<TF_Teste5>();
  for (TMemo* memo : {form1->Memo1, form5->Memo1}) {
    TForm* form = GetParentForm(memo);
    form->Show();
    memo->SetFocus();
    memo->typeText("linha");
    pressKey(VK_RETURN);
    form->Close();
  }
  EXPECT_EQ(form1->Memo1->Lines.Count(), 1);
  EXPECT_EQ(form5->Memo1->Lines.Count(), 2);
}

template <class Form>
void EnterAndaNasColunas() {
  auto form = Create<Form>();
  form->Q_Linhas->Open();
  form->Q_Linhas->Last();
  form->Show();
  form->DBGrid1->SetFocus();
  ASSERT_EQ(form->DBGrid1->ColumnCount(), 3);
  for (int esperado : {1, 2, 0, 1}) {
    pressKey(VK_RETURN);
    EXPECT_EQ(form->DBGrid1->SelectedIndex(), esperado);
    EXPECT_EQ(form->ActiveControl(), form->DBGrid1);
    EXPECT_EQ(form->Q_Linhas->RecNo(), 2);
  }
}

TEST_F(SingleFormTest, EnterInADataGridMovesTheColumnAndWraps) {
  EnterAndaNasColunas<TF_Teste1>();
  EnterAndaNasColunas<TF_Teste5>();
}

}  // namespace
}  // namespace vorta
