#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class TF_Dialogo : public TForm {
 public:
  explicit TF_Dialogo(TComponent* owner) : TForm(owner) {
    Valor = make<TEdit>(this, "Valor", this);
    B_OK = make<TButton>(this, "B_OK", this);
    B_OK->ModalResult = mrOk;
  }
  TEdit* Valor;
  TButton* B_OK;
};

TEST(ScriptedInteraction, AnswersInScriptOrderAndLogsEveryDialog) {
  ScriptedInteraction ui;
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrNo);
  ui.expectDlg(mtConfirmation, "Dados alterados").containing().reply(mrCancel);
  ui.expectBox("ATENÇÃO: o boleto").containing().withCaption(".:: Advertência ::.").reply(IDYES);
  ui.expectInput("Valor igual a").input("42");
  ui.expectInput("Contendo").cancel();

  EXPECT_EQ(MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo), mrNo);
  EXPECT_EQ(MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNoCancel),
            mrCancel);
  ShowMessage("Exportação do grid concluída.");  // OK only, unscripted: acknowledged
  EXPECT_EQ(Application().MessageBox("ATENÇÃO: o boleto só poderá ser impresso",
                                     ".:: Advertência ::.", MB_YESNO | MB_DEFBUTTON2),
            IDYES);
  EXPECT_EQ(InputBox("Filtro", "Valor igual a", ""), "42");
  EXPECT_EQ(InputBox("Filtro", "Contendo", "padrão"), "padrão");
  EXPECT_NO_THROW(ui.verifyAllConsumed());

  ASSERT_EQ(ui.log().size(), 6u);
  EXPECT_EQ(ui.log()[2].text, "Exportação do grid concluída.");
  EXPECT_FALSE(ui.log()[2].scripted);
  EXPECT_EQ(ui.log()[4].input, "42");
  EXPECT_TRUE(ui.wasShown("Deseja excluir"));
}

TEST(ScriptedInteraction, UnscriptedChoicesAndWrongAnswersFailAndStayRecorded) {
  struct Case {
    const char* name;
    std::function<void(ScriptedInteraction&)> script;
    std::function<void()> show;
  };
  Case cases[] = {
      {"unscripted choice", [](ScriptedInteraction&) {},
       [] { MessageDlg("Deseja Enviar as Notificações?", mtConfirmation, mbYesNo); }},
      {"out of order",
       [](ScriptedInteraction& ui) { ui.expectDlg(mtWarning, "primeiro").reply(mrOk); },
       [] { MessageDlg("segundo", mtConfirmation, mbYesNo); }},
      {"wrong kind",
       [](ScriptedInteraction& ui) { ui.expectDlg(mtWarning, "Excluir?").reply(mrYes); },
       [] { MessageDlg("Excluir?", mtConfirmation, mbYesNo); }},
      {"answer not offered",
       [](ScriptedInteraction& ui) { ui.expectDlg(mtConfirmation, "Excluir?").reply(mrCancel); },
       [] { MessageDlg("Excluir?", mtConfirmation, mbYesNo); }},
      {"choice without answer", [](ScriptedInteraction& ui) { ui.expectBox("Confirma?"); },
       [] { Application().MessageBox("Confirma?", "Confirmação", MB_YESNO); }},
      {"unscripted input", [](ScriptedInteraction&) {},
       [] { InputBox("Filtro", "Valor Inicial", ""); }},
      {"unscripted save dialog", [](ScriptedInteraction&) {},
       [] {
         auto dialog = Create<TSaveDialog>();
         dialog->Execute();
       }},
  };
  for (const auto& c : cases) {
    ScriptedInteraction ui;
    c.script(ui);
    // The system's own handlers catch vorta::Exception; a script failure
    // goes through them and is recorded anyway.
    try {
      c.show();
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const Exception&) {
      ADD_FAILURE() << c.name << ": caught as a system error";
    } catch (const ScriptFailure&) {
    }
    EXPECT_EQ(ui.failures().size(), 1u) << c.name;
    EXPECT_THROW(ui.verifyAllConsumed(), ScriptFailure) << c.name;
  }
}

TEST(ScriptedInteraction, LeftoverExpectationsFailVerification) {
  ScriptedInteraction ui;
  ui.expectDlg(mtInformation, "Relatório exportado com sucesso");
  ui.onModal<TF_Dialogo>([](TF_Dialogo& f) { f.Close(); });
  try {
    ui.verifyAllConsumed();
    FAIL();
  } catch (const ScriptFailure& e) {
    EXPECT_NE(std::string(e.what()).find("Relatório exportado com sucesso"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("TF_Dialogo"), std::string::npos);
  }
}

TEST(ScriptedInteraction, ModalFormsGoToTheHandlerOfTheirClass) {
  ScriptedInteraction ui;
  auto form = Create<TF_Dialogo>();
  ui.onModal<TF_Dialogo>([](TF_Dialogo& f) {
    f.Valor->typeText("10");
    // A nested dialog from inside the modal form takes the next answer.
    EXPECT_EQ(MessageDlg("Confirma?", mtConfirmation, mbYesNo), mrYes);
    f.B_OK->userClick();
  });
  ui.expectDlg(mtConfirmation, "Confirma?").reply(mrYes);
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->Valor->Text(), "10");

  // Not scripted any more: the next show fails with the class name.
  try {
    form->ShowModal();
    FAIL();
  } catch (const ScriptFailure& e) {
    EXPECT_NE(std::string(e.what()).find("TF_Dialogo"), std::string::npos);
  }
  EXPECT_FALSE(form->Visible());
  EXPECT_TRUE(Application().ModalStack().empty());
}

// Once the person leaves, what nobody scripted is answered the way out
// (No to saving, Yes, OK, Cancel) and a form nobody scripted is closed;
// what was scripted keeps its answer.
TEST(ScriptedInteraction, APersonWhoLeavesAnswersTheWayOut) {
  ScriptedInteraction ui;
  ui.leave();
  struct Case {
    const char* text;
    TMsgDlgButtons buttons;
    TModalResult answer;
  } cases[] = {
      {"Dados alterados. Deseja gravar o registro?", mbYesNoCancel, mrNo},
      {"Deseja continuar?", mbYesNo, mrYes},
      {"Tentar de novo?", TMsgDlgButtons{mbOK, mbCancel}, mrOk},
      {"Abortar?", TMsgDlgButtons{mbAbort, mbRetry, mbCancel}, mrCancel},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MessageDlg(c.text, mtConfirmation, c.buttons), c.answer) << c.text;
  EXPECT_EQ(Application().MessageBox("Sair sem gravar?", "Atenção", MB_YESNO), IDYES);
  EXPECT_EQ(InputBox("Filtro", "Valor igual a", "padrão"), "padrão");
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrNo);
  EXPECT_EQ(MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo), mrNo);

  auto form = Create<TF_Dialogo>();
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_FALSE(form->Visible());
  // A handler that leaves its form open: the person closes it once more.
  ui.onModal<TF_Dialogo>([](TF_Dialogo& f) { f.Valor->typeText("10"); });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_TRUE(Application().ModalStack().empty());
  EXPECT_NO_THROW(ui.verifyAllConsumed());
}

TEST(ScriptedInteraction, FileAndPrintDialogsTakeTheScriptedChoice) {
  ScriptedInteraction ui;
  auto save = Create<TSaveDialog>();
  save->Title = "Exportar dados do grid";
  auto print = Create<TPrintDialog>();
  ui.expectFileDialog("Exportar dados do grid").file("/tmp/grid.xlsx");
  ui.expectFileDialog("TPrintDialog").pages(2, 3).printer("PDF");
  ui.expectFileDialog("TSaveDialog").cancel();

  EXPECT_TRUE(save->Execute());
  EXPECT_EQ(save->FileName, "/tmp/grid.xlsx");
  EXPECT_TRUE(print->Execute());
  EXPECT_EQ(print->PrintRange, prPageNums);
  EXPECT_EQ(print->FromPage, 2);
  EXPECT_EQ(print->PrinterName, "PDF");
  EXPECT_FALSE(save->Execute());
  EXPECT_NO_THROW(ui.verifyAllConsumed());
}

}  // namespace
