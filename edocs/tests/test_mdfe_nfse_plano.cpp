// The MDF-e and NFS-e pages keep plans that stay fast on years of
// manifests and notes: sending, cancelling, closing and mailing MDF-e, and
// sending and resolving service notes, read no large table whole.
#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_eDocCancelamento.h"
#include "edocs/nfse/U_eDocSetaChaveNFSe.h"
#include "edocs/tests/MDFeTest.h"
#include "edocs/tests/NFSeTest.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/tests/PlanCheck.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace {

// Runs the console's operations inside a plan check. The method shares its name with the free
// function and hides it, hence the vorta:: qualifier in the call.
class PlanoMDFe : public MDFeTest {
 protected:
  void SemVarreduras(const std::function<void()>& work) {
    vorta::SemVarreduras(db.connection(), grandes, {}, work);
  }
  // Initialised after the base class, so the connection is ready, and before the test body, so the
  // statistics are loaded by the time any checked statement runs.
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(PlanoMDFe, SendingFromTheShipmentSeeksItsRows) {
  Fatura(1);
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A'");
  NovoMDFe(41);
  ColunaMDFe(41, "SEQUENCIAL_ROMANEIO", "1");
  SemVarreduras([&] {
    // The shipment's console leads to its manifest, which is sent from there.
    Romaneio(1, [&](TF_eDoc& f) {
      // The same buttons serve the console's different pages, so the MDF-e page must be in front
      // before selecting and sending.
      f.PageControl1->userSelect(f.TabSheetMDFe);
      f.btnSelecionarTodos->userClick();
      f.btnEnvia->userClick();
    });
  });
  // The result is checked as well, since work that did nothing would also read no large table.
  EXPECT_EQ(ValorMDFe(41, "SITUACAO_MDFE").AsString(), "A");
}

TEST_F(PlanoMDFe, CancellingClosingAndMailingSeekTheirRows) {
  MDFeAutorizado(42);
  MDFeAutorizado(43);
  SemVarreduras([&] {
    MDFes({42}, [&](TF_eDoc& f) {
      ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) MDFe(s)?").reply(mrYes);
      ui.onModal<TF_eDocCancelamento>([](TF_eDocCancelamento& d) {
        d.MemoJustificativaCancelamento->typeText("Carga transferida para outro veiculo");
        d.B_Sair->userClick();
      });
      f.btnCancela->userClick();
      ui.expectDlg(mtConfirmation, "Deseja reenviar o email da MDFe?").reply(mrYes);
      f.btnReenviaEmail->userClick();
    });
    // Closing takes an authorised manifest, and 42 is cancelled by now, so a second one is used.
    MDFes({43}, [&](TF_eDoc& f) {
      ui.expectDlg(mtConfirmation, "Deseja realmente Encerrar esta(s) MDFe(s)?").reply(mrYes);
      f.btnEncerra->userClick();
    });
  });
  EXPECT_EQ(ValorMDFe(42, "SITUACAO_MDFE").AsString(), "C");
  EXPECT_EQ(ValorMDFe(43, "SITUACAO_MDFE").AsString(), "E");
}

class PlanoNFSe : public NFSeTest {
 protected:
  void SemVarreduras(const std::function<void()>& work) {
    vorta::SemVarreduras(db.connection(), grandes, {}, work);
  }
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  void Console(const std::function<void(TF_eDoc&)>& pessoa) {
    // The form is global; the previous one is freed so that each call starts with a fresh console.
    if (F_eDoc) F_eDoc->Free();
    F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
    ui.onModal<TF_eDoc>([pessoa](TF_eDoc& f) {
      pessoa(f);
      // Closes the form only if the actions left it open; otherwise gerenciarNFSe would stay in
      // its modal loop.
      if (f.Modal() && f.ModalResult() == mrNone) f.Close();
    });
    // The note reaches the console through id list 10, emptied first so that 900 is its only
    // entry.
    LimpaClausulaIn(10);
    InsereClausulaIn(10, Variant(900));
    F_eDoc->gerenciarNFSe(10);
  }
};

TEST_F(PlanoNFSe, SendingAndResolvingSeekTheirRows) {
  SemVarreduras([&] {
    // The clerk leaves the key dialog: the municipality returned the key.
    ui.onModal<TF_eDocSetaChaveNFSe>([](TF_eDocSetaChaveNFSe& d) { d.Close(); });
    Console([](TF_eDoc& f) { f.btnEnvia->userClick(); });
    // Puts the sent note back in processing, so the final 'A' can only come from resolving.
    db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 900");
    Console([](TF_eDoc& f) { f.btnResolve->userClick(); });
  });
  EXPECT_EQ(
      db.value("SELECT SITUACAO FROM VORTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 900").AsString(),
      "A");
}

}  // namespace
}  // namespace vorta
