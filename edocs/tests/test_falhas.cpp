// Sending and cancelling NF-e under a database that fails. Both mark the
// notes in processing before the manager is asked and store its answer
// after: a failure leaves a note as it was, in processing (the console's
// consult takes it up from the manager's own state) or answered, the
// cancellation's database side whole.
#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_eDocCancelamento.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "edocs/tests/EdocsTest.h"

namespace vorta {

namespace {

class Falhas : public EdocsTest {
 protected:
  // The manager as it is when the clerk is about to send or cancel: every
  // run starts from it.
  void ManagerComoEsta(FaultedSave& save) {
    std::shared_ptr<const edoc::ManagerEdocStandIn::Memoria> memoria = manager.Lembra();
    save.Reset = [this, memoria] { manager.Restaura(*memoria); };
  }
};

TEST_F(Falhas, SendingNFeLeavesTheNotesBeforeTheSendInProcessingOrAnswered) {
  Fatura(1, 2);
  Romaneio(1, [&](TF_eDoc& f) {
    FaultedSave save;
    save.Name = "sending a romaneio's NF-e";
    save.Steps = true;
    // The note's copy of the text sent, kept for support: the send goes on
    // without it.
    save.IgnoredColumns = {"VORTA_NFE.NOTA_FISCAL.ARQUIVO_TX2"};
    save.Save = [&f] { f.btnEnvia->userClick(); };
    ManagerComoEsta(save);
    save.Told = [this, &f] { return Log(f, clRed); };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(Falhas, CancellingAnNFeLeavesItAuthorisedInProcessingOrCancelled) {
  Fatura(1);
  Romaneio(1, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
  Romaneio(1, [&](TF_eDoc& f) {
    dynamic_cast<TNFeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::NFe)).DialogoCancelamento =
        [](TF_eDoc& c) {
          c.dadosCancelamento("Erro de digitação no valor do item", "Erro",
                              c.Cancelamento.reimprime, 0, 0, true);
        };
    f.btnSelecionarTodos->userClick();
    FaultedSave save;
    save.Name = "cancelling an NF-e";
    save.Steps = true;
    save.Save = [this, &f] {
      ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) NFe(s)?").reply(mrYes);
      f.btnCancela->userClick();
    };
    ManagerComoEsta(save);
    save.Told = [this, &f] { return Log(f, clRed); };
    ExpectWholeOrNothing(save);
  });
}

}  // namespace

}  // namespace vorta
