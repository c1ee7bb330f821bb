#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Amastel.h"

#include <string>

#include "frame/RotinasTexto.h"
#include "layouts/avulsas/FormularioAmastelAvulsa.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Galdrin.h"
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Nirvel.h"
#include "layouts/certificados/ModeloNestavo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

const char* const kLayout = "Amastel";

// The declaration on packaging, the place that takes the empty packaging
// back (kept by the installation for the form) closing it.
std::string ClausulaEmbalagem() {
  return std::string(
             "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar ") +
         "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor." +
         "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:" +
         AlinhaEsquerdaCorta(TextoLayout(kLayout, "LOCAL_DEVOLUCAO_EMBALAGEM"), 50) +
         "TELEFONE PARA AGENDAMENTO" + Espacos(15) +
         AlinhaEsquerdaCorta(TextoLayout(kLayout, "TELEFONE_DEVOLUCAO_EMBALAGEM"), 14);
}

class Amastel : public FormularioAmastelAvulsa {
 public:
  explicit Amastel(TRDprint& rd)
      : FormularioAmastelAvulsa(rd,
                                {"/*PRG #6418*/", false, 0, 22, 13, 1, 36, 7, 7, false, false}) {}

 private:
  void Cabecalho(bool continuacao) override { CabecalhoAmastel(continuacao, false, 86, false); }
  void AposCabecalho() override { Parcelas({17, 18, 17, 18}); }

  void AnulaForma() override { AnulaAmastel(); }

  void Fechamento() override {
    Fatias(36, 7, S("OBSERVACOES_CORPO"), 90, 4);
    TotaisAmastel(false);
    Campos({{42, 82, "TOTAL_PRODUTOS", 'V'}, {44, 82, "VALOR_TOTAL", 'V'}});
    Rodape();
  }

  // The packaging declaration takes the box when a product of the note
  // needs it; otherwise the additional observations.
  void Rodape() {
    if (loteValidade_) {
      const std::string clausula = ClausulaEmbalagem();
      for (size_t k = 0; k < 7; ++k)
        ImpF(54 + static_cast<int>(k), 2, (k ? " " : "") + Fatia(clausula, k * 60, k < 6 ? 60 : 40),
             {comp17});
      return;
    }
    if (n_->FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) return;
    const std::string adicionais = TextoEmUmaLinha(S("OBSERVACOES_ADICIONAIS"));
    if (TamanhoTexto(adicionais) <= 42)
      Imp(54, 1, adicionais);
    else
      Fatias(54, 1, adicionais, 42, 4, {comp12});
  }
};

}  // namespace

void Impressao_Nota_Avulsa_Amastel(TComponent* Owner, TRDprint* RD) {
  // The plants' companies print on their own forms, the whole selection
  // with them.
  const int empresa = EmpresaMaisAltaListada();
  if (empresa == 3 || empresa == 7) {
    if (empresa == 3)
      Impressao_Nota_Avulsa_Nirvel(Owner, RD);
    else
      Impressao_Nota_Avulsa_Galdrin(Owner, RD);
    Abort();
  }
  Amastel(*RD).Imprime();
}

}  // namespace vorta
