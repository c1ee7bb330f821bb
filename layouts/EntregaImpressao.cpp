#include "layouts/EntregaImpressao.h"

#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Carries a refusal out of the run's transaction, so that its box waits for
// the clerk only once the run's writes and locks are given back.
class ECorridaRecusada : public Exception {
 public:
  using Exception::Exception;
  const char* ClassName() const override { return "ECorridaRecusada"; }
};

}  // namespace

void RecusaCorrida(const std::string& Mensagem) { throw ECorridaRecusada(Mensagem); }

namespace {

[[noreturn]] void MostraRecusa(TRDprint& RD, const ECorridaRecusada& Recusa) {
  if (RD.Aberto()) RD.Descartar();
  MessageDlg(Recusa.Message(), mtInformation, {mbOK}, 0);
  Abort();
}

}  // namespace

void ConfereAntesDaCorrida(TRDprint& RD, const std::function<void()>& Confere) {
  try {
    Confere();
  } catch (const ECorridaRecusada& recusa) {
    MostraRecusa(RD, recusa);
  }
}

void EntregaNaTransacao(TRDprint& RD, const std::function<void()>& Corrida) {
  try {
    NaTransacao(*DataModule_Library->Database1, [&] {
      Corrida();
      if (!RD.OpcoesPreview.Preview) RD.Fechar();
    });
  } catch (const ECorridaRecusada& recusa) {
    MostraRecusa(RD, recusa);
  } catch (...) {
    if (RD.Aberto()) RD.Descartar();
    throw;
  }
  RD.Fechar();
}

}  // namespace vorta
