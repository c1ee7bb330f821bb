// What the host hands the layouts it prints itself (see HostGlue.h): the
// stand-alone and return-note layouts its print screen as their owner, with
// its print dialog, the rural property chosen for the print and the return
// it stands on, and its printer component; the stand-alone service-note
// layouts the stand-alone notes' screen, unshown, with the screen's printer
// component. Platform glue, not a system export.
#include "frame/U_Library.h"
#include "layouts/devolucao/NotaDevolucaoLayout.h"
#include "libraries/shell/HostGlue.h"
#include "libraries/shell/Shell.h"
#include "platform/core/Classes.h"
#include "platform/report/RDprint.h"
#include "platform/ui/StdCtrls.h"
#include "standalone/note/U_Nota_Avulsa.h"

namespace vorta {
namespace {

class TelaImpressaoHost : public TComponent, public TOrigemNotaDevolucao {
 public:
  TelaImpressaoHost(TComponent* owner, const HostPrintRun& run)
      : TComponent(owner), run_(run), PrintDialog1(make<TPrintDialog>(this, "PrintDialog1")) {
    SetName("F_Impressao_Host");
  }
  double PropriedadeRuralImpressao() const override { return run_.RuralProperty; }
  TPrintDialog* DialogoImpressao() override { return PrintDialog1; }
  double DevolucaoAtual() const override { return run_.CurrentRecord; }

 private:
  HostPrintRun run_;
  TPrintDialog* PrintDialog1;
};

}  // namespace
}  // namespace vorta

LIB_EXPORT void vorta_host_print(void* layout, const vorta::HostPrintRun* run) {
  vorta::RunExport([&] {
    if (run->Form == vorta::HostPrintForm::StandaloneNotesScreen) {
      // The screen's datasets read the notes the host listed; it is not shown.
      vorta::Owned<vorta::TF_Nota_Avulsa> notas(
          vorta::make<vorta::TF_Nota_Avulsa>(vorta::ShellApplication(), "F_Nota_Avulsa_Host"));
      notas->RDprint->Titulo = run->Title;
      reinterpret_cast<void (*)(vorta::TF_Nota_Avulsa*, vorta::TRDprint*)>(layout)(notas.get(),
                                                                                   notas->RDprint);
      return;
    }
    vorta::Owned<vorta::TelaImpressaoHost> tela = vorta::Create<vorta::TelaImpressaoHost>(*run);
    // The host's component as it stands on its form: the layouts set the
    // page and, some of them, the preview; the rest is the component's.
    vorta::TRDprint impressora;
    impressora.Titulo = run->Title;
    reinterpret_cast<vorta::HostLayoutFn*>(layout)(tela.get(), &impressora);
  });
}
