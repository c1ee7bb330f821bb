/*
 * Raises errors from a button click and checks what the clerk is then shown. A database error
 * whose text holds CTB_ONLINE leads to the list of pending accounting inconsistencies, while other
 * errors open a dialog with a readable message and the raw text kept beside it. Dialog scripts are
 * set before falha is called, because that call runs the click and the dialogs it opens.
 * takeErrors then hands over what the error dialog received.
 */
#include <functional>
#include <string>

#include "database/packages/FramePackages.h"
#include "frame/C_Form5.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "frame/tests/FrameTest.h"
#include "frame/tests/FrameTestPrint.h"
#include "frame/tests/PdfText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {
namespace {

// A screen whose one button does whatever the test needs to go wrong.
class TF_Falha : public TF_Single_Form5 {
 public:
  explicit TF_Falha(TComponent* owner) : TF_Single_Form5(owner) {
    B_Falha = make<TSpeedButton>(this, "B_Falha", ToolBar1);
    // acao is read at the click, so it may be assigned after construction but must be set by then:
    // calling an empty std::function throws an exception of its own.
    B_Falha->OnClick = [this](TObject*) { acao(); };
  }
  TSpeedButton* B_Falha;
  std::function<void()> acao;
};

class ErroTest : public FrameTest {
 protected:
  // The clerk clicks a button whose action raises.
  void falha(std::function<void()> acao) {
    auto form = Create<TF_Falha>();
    form->acao = std::move(acao);
    form->Show();
    form->B_Falha->userClick();
  }
  // The exception carries code 20001 whatever ORA number the text contains. A string literal
  // selects this overload, since std::function<void()> cannot be built from one.
  void falha(const std::string& mensagem) {
    falha([mensagem] { throw EDatabaseError(20001, mensagem); });
  }

  // Items are staged on the connection and dated sysdate, which is why the listing's period starts
  // and ends on the same day.
  void pendencia(const std::string& chave, const std::string& descricao) {
    AddPendingInconsistency(
        db.connection(), {Variant(1), Variant(TDateTime(sysdate)), chave, "NFS", "123", descricao});
  }
};

TEST_F(ErroTest, ShowsTheDatabaseWordingAndKeepsTheRawTextForSupport) {
  onError = [](TF_Erro& dialog) { dialog.Copiarinformaestcnicas1->userClick(); };
  const std::string primeiro = "ORA-20001: Cliente bloqueado\nORA-06512: at line 1";
  const std::string segundo = "ORA-20002: Limite de crédito excedido\nORA-06512: at line 3";
  falha(primeiro);
  falha(segundo);

  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 2u);
  // The ORA number and the ORA-06512 line are dropped from the shown message and stay in Raw.
  EXPECT_EQ(erros[0].Shown, "Cliente bloqueado");
  EXPECT_EQ(erros[0].Raw, primeiro);
  EXPECT_EQ(erros[1].Shown, "Limite de crédito excedido");
  // Both dialogs copied their text, so the clipboard holds only the second.
  EXPECT_EQ(Clipboard().AsText,
            "****** Mensagem Exibida ******\r\nLimite de crédito excedido\r\n\r\n"
            "****** Mensagem Técnica ******\r\n" +
                segundo + "\r\n");
}

TEST_F(ErroTest, EnterInTheMessageClosesTheDialog) {
  onError = [](TF_Erro& dialog) {
    dialog.Memo1->SetFocus();
    pressKey(VK_RETURN);
    EXPECT_EQ(dialog.ModalResult(), mrOk);
  };
  falha("ORA-20001: qualquer");
  EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(ErroTest, ShowsTheRawTextWhenTheTranslationCannotBeAsked) {
  TDatabase& database1 = *DataModule_Library->Database1;
  // With no handle and no parameters the database cannot be asked for a wording, so the
  // exception's own text has to serve as both.
  database1.SetHandle(nullptr);
  database1.Params.Clear();
  falha([] { throw Exception("Falha de rede"); });
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].Shown, "Falha de rede");
  EXPECT_EQ(erros[0].Raw, "Falha de rede");
}

TEST_F(ErroTest, AccountingErrorListsPrintsAndClearsTheInconsistencies) {
  db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigo Sul')");
  DataModule_Library->SetEmpresa(1);
  // The 260 x's alone exceed the 250 characters that the listing is expected to keep.
  const std::string longa =
      "Conta contábil não encontrada para a operação. " + std::string(260, 'x');
  pendencia("A1", longa);
  pendencia("B2", "Centro de custo inativo");

  ui.onModal<TF_ProcessarContabilizacaoInconsistencia>(
      [&](TF_ProcessarContabilizacaoInconsistencia& f) {
        EXPECT_EQ(f.cxGrid1DBTableView1->RowCount(), 2);
        EXPECT_EQ(Length(f.Q_Inconsistencia->FieldByName("DESCRICAO")->AsString()), 250);
        EXPECT_EQ(f.sEmpresaContabil, "FRIGO SUL");
        EXPECT_EQ(f.sPeriodoContabil, "15/03/2024 a 15/03/2024");
        // Printing comes first, as Escape closes the list.
        f.B_Imprime->userClick();
        pressKey(VK_ESCAPE);
      });
  falha("ORA-20001: CTB_ONLINE erro na contabilização\nORA-06512: at line 1");

  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
  // After the list closes, both the table and the connection's pending items must be empty.
  EXPECT_EQ(db.count("VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
  EXPECT_EQ(PendingInconsistencyCount(db.connection()), 0);

  auto jobs = RecordedPrintJobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].Device, "Printer");
  for (const char* texto :
       {"Relação Inconsistências Contabilização", "FRIGO SUL", "15/03/2024 a 15/03/2024",
        "Centro de custo inativo", "xxxxxxxxxx", "Emissão:", "Pag.:"})
    EXPECT_NE(jobs[0].Text.find(texto), std::string::npos) << texto;
  // The printed pages say the same.
  const std::string pdf = PdfText(jobs[0].Pdf);
  for (const char* texto : {"Relação Inconsistências Contabilização", "FRIGO SUL",
                            "Centro de custo inativo", "Emissão:", "Pag.: 1"})
    EXPECT_NE(pdf.find(texto), std::string::npos) << texto << "\n" << pdf;
}

TEST_F(ErroTest, AccountingErrorWithoutInconsistenciesShowsNothing) {
  // No list dialog is scripted: with nothing pending, the error ends without showing anything.
  falha("ORA-20001: CTB_ONLINE sem pendências");
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(db.count("VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
}

TEST_F(ErroTest, LowerCaseMarkerIsAnOrdinaryError) {
  pendencia("A1", "não listada");
  falha("ORA-20001: ctb_online em minúsculas");
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].Shown, "ctb_online em minúsculas");
  // The marker is matched by case, and the ordinary error path leaves the pending item alone.
  EXPECT_EQ(PendingInconsistencyCount(db.connection()), 1);
}

TEST_F(ErroTest, ListFailureStillClearsTheInconsistencies) {
  pendencia("A1", "qualquer");
  ui.onModal<TF_ProcessarContabilizacaoInconsistencia>(
      [](TF_ProcessarContabilizacaoInconsistencia& f) {
        f.Close();
        // The failure comes from inside the list. Clearing must happen all the same, and this
        // error, not the CTB_ONLINE one, is what gets reported.
        throw Exception("Falha na listagem");
      });
  falha("ORA-20001: CTB_ONLINE");
  EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
  EXPECT_EQ(db.count("VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].Raw, "Falha na listagem");
}

}  // namespace
}  // namespace vorta
