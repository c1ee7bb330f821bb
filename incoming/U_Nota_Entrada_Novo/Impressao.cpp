// The list's print of its current note: the clerk confirms the note's
// client, carrier and rural property in the print dialog; then a company
// that issues NF-e writes the note as its NF-e text, and a company that
// prints on paper (or is homologating its NF-e) prints it on the form the
// configuration names. Besides, the note's report between two companies
// and its materials receipt.
#include <memory>

#include "edocs/nfe_text/U_NFe.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/U_Library.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

std::function<bool(TF_Nota_Entrada_Novo& Lista, double& Propriedade)>
    TF_Nota_Entrada_Novo::DialogoImpressao;
std::function<void(TComponent* Lista, TDataSet* Notas)> TF_Nota_Entrada_Novo::RelatorioNota;
std::function<void(TComponent* Lista, TPrintDialog& Impressora, double Nota)>
    TF_Nota_Entrada_Novo::ReciboNota;

namespace {

// The incoming-note forms' exports: the list, its printer component and the
// note's key.
using TImpressaoNotaEntrada = void(TComponent*, TRDprint*, double);

}  // namespace

void TF_Nota_Entrada_Novo::b_imprime_notaClick(TObject*) {
  if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
  if (!DialogoImpressao) throw Exception("Não foi possível executar a impressão da nota!");
  const bool confirmado = DialogoImpressao(*this, id_propriedade);
  if (!confirmado) return;
  const double nota = Q_Nota_Entrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  if (utiliza_nfe == 1) {
    if (ValorOuZero(Q_Nota_Entrada->FieldByName("IMPRIME_NOTA")->Value()) == 1) {
      auto* nfe = make<TF_NFe>(this, "F_NFe");
      std::unique_ptr<TF_NFe> libera(nfe);
      nfe->Caption = " Nota Fiscal Eletrônica";
      nfe->Show();
      nfe->gerarNFe({nota}, 1, "ES", -1, 1);
    } else {
      MessageDlg(
          "Não foi possível gerar o arquivo NF-e!\rA opção Imprime notas do cadastro de Categoria "
          "de nota de entrada, codigo " +
              Q_Nota_Entrada->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->AsString() +
              ", deve ser marcada.",
          mtWarning, {mbOK});
    }
  }
  if (!(utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2))) return;
  try {
    const std::string nome = Trim(ValorConfiguracao("imprime_nota_entrada").AsString());
    ExportPorNome<TImpressaoNotaEntrada>(nome)(this, RDprint, nota);
  } catch (const ErroCarregandoDll&) {
    MessageDlg("Não foi possível executar a impressão da nota!", mtError, {mbOK});
  }
}

void TF_Nota_Entrada_Novo::BtnImprime1Click(TObject*) {
  if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
  if (!RelatorioNota) throw Exception("Não foi possível executar a impressão da nota!");
  RelatorioNota(this, Q_Nota_Entrada);
}

void TF_Nota_Entrada_Novo::b_reciboClick(TObject*) {
  if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
  if (!ReciboNota) throw Exception("Não foi possível executar a impressão da nota!");
  ReciboNota(this, *PrintDialog1,
             Q_Nota_Entrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
}

}  // namespace vorta
