// The history of the assets a note's items charge: only such assets, at the
// exit of the code and again when the entry is saved.
#include <gtest/gtest.h>

#include <string>

#include "incoming/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"

using namespace vorta;

namespace {

// Sets up two assets of the company but charges only asset 5 (code 105) to note 101. Code 106
// therefore stands for an asset that exists and still has to be refused.
class HistoricoEquipamentoTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Dialogo = TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;

  HistoricoEquipamentoTest() {
    db.exec(
        "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_EMPRESA, CODIGO_BEM, DESCRICAO) VALUES "
        "(5, 1, 105, 'SERRA DE CARCACA'), (6, 1, 106, 'CAMARA FRIA')");
    db.exec(
        "INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
        "SEQUENCIAL_NOTA_ENTRADA, VALOR, ID_BEM) VALUES (1, 1, 10, 5)");
    InsereNota({1, 101});
  }
};

TEST_F(HistoricoEquipamentoTest, OnlyAnAssetTheItemsChargeTakesAnEntry) {
  const std::string texto = "TROCA DA LAMINA E AJUSTE DO MOTOR PRINCIPAL 1";  // 45 characters
  NaNota(101, [&](Detalhe& d) {
    ui.onModal<Dialogo>([&](Dialogo& h) {
      // No code has been entered yet: an empty one gets the same refusal as an asset the note does
      // not charge.
      ui.expectDlg(mtInformation, "Bem Inválido! Não existe lançamento para o mesmo nesta nota !");
      EXPECT_THROW(h.DBEdit4Exit(nullptr), EAbort);
      ui.expectDlg(mtInformation, "Bem Inválido! Não existe lançamento para o mesmo nesta nota !");
      d.Q_HistoricoEquip->FieldByName("CODIGO_BEM")->SetValue(Variant(106));
      EXPECT_THROW(h.DBEdit4Exit(nullptr), EAbort);
      d.Q_HistoricoEquip->FieldByName("CODIGO_BEM")->SetValue(Variant(105));
      // Code 105 passes without a dialog, and the exit fills in the asset's description.
      h.DBEdit4Exit(nullptr);
      EXPECT_EQ(d.Q_HistoricoEquip->FieldByName("DESCRICAO")->AsString(), "SERRA DE CARCACA");
      d.Q_HistoricoEquip->FieldByName("OBSERVACOES")->SetAsString(texto);
      h.B_Grava->userClick();
    });
    d.b_AdicionaHistoricoClick(nullptr);
    // The grid's OBSERVACAO is the first 40 characters, here ending in "PRINCI", while OBSERVACOES
    // keeps all 45 in the table.
    EXPECT_EQ(d.Q_HistoricoEquip->FieldByName("OBSERVACAO")->AsString(), texto.substr(0, 40));
  });
  EXPECT_EQ(db.value("SELECT OBSERVACOES FROM VORTA_MAT.HISTORICO_NOTA_EQUIPAMENTO WHERE "
                     "ID_BEM = 5")
                .AsString(),
            texto);

  // The asset leaves the distribution: the entry can no longer be saved.
  db.exec("UPDATE VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET ID_BEM = NULL");
  NaNota(101, [&](Detalhe& d) {
    // What entering the tab does.
    TQuery& q = *d.Q_HistoricoEquip;
    // The query is closed before its parameter changes and reopened, so that it loads the entry
    // stored for note key 1.
    q.Close();
    q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Variant(1));
    q.Open();
    q.Edit();
    q.FieldByName("OBSERVACOES")->SetAsString("REVISADO");
    // The wording tells the two checks apart: saving says "lançamentos", leaving the code says
    // "lançamento".
    ui.expectDlg(mtInformation, "Bem Inválido! Não existe lançamentos para o mesmo nesta nota !");
    EXPECT_THROW(q.Post(), EAbort);
    // The refused Post leaves the row in edit mode; cancelling drops "REVISADO" before the screen
    // closes.
    q.Cancel();
  });
  // The entry saved earlier stays as it was: losing the charge blocks changes but does not remove
  // it.
  EXPECT_EQ(db.value("SELECT OBSERVACOES FROM VORTA_MAT.HISTORICO_NOTA_EQUIPAMENTO").AsString(),
            texto);
}

// The grid's menu keys press the tab's buttons: add, change and delete an
// entry without touching a button.
TEST_F(HistoricoEquipamentoTest, TheGridsMenuAddsChangesAndDeletesAnEntry) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET INFORMAR_EQUIPAMENTO_ITEM = 1");
  // MAX over no rows is null, which NVL turns into "-", so one helper reads both the text of the
  // single entry and its absence.
  auto texto = [&] {
    return db.value("SELECT NVL(MAX(OBSERVACOES), '-') FROM VORTA_MAT.HISTORICO_NOTA_EQUIPAMENTO")
        .AsString();
  };
  NaNota(101, [&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetEquipamento);
    // The keys belong to the grid's menu, so the grid is clicked before each of them.
    d.grd_HistoricoEquip->userClick();
    ui.onModal<Dialogo>([&](Dialogo& h) {
      // Leaving the field runs the same asset check as above; 105 is charged to the note and
      // passes.
      h.DBEdit4->typeAndLeave("105");
      h.DBMemo1->typeText("TROCA DA LAMINA");
      h.B_Grava->userClick();
    });
    d.pressKey(VK_INSERT);
    EXPECT_EQ(texto(), "TROCA DA LAMINA");
    ui.onModal<Dialogo>([&](Dialogo& h) {
      // The memo opens with the stored text, so it is emptied first for "AFIACAO" to replace it.
      h.DBMemo1->SetText("");
      h.DBMemo1->typeText("AFIACAO");
      h.B_Grava->userClick();
    });
    d.grd_HistoricoEquip->userClick();
    d.pressKey(VK_RETURN);
    EXPECT_EQ(texto(), "AFIACAO");
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.grd_HistoricoEquip->userClick();
    // Deleting takes Ctrl+Delete and asks first, so the answer is queued before the key is
    // pressed.
    d.pressKey(VK_DELETE, ssCtrl);
    EXPECT_EQ(texto(), "-");
  });
}

}  // namespace
