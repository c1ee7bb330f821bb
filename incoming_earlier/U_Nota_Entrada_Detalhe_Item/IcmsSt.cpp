// The "ICMS ST", "IPI" and "ISS" pages of the earlier item form: the value
// of ST withheld earlier stands for the ST when its format says so, the IPI
// situation is checked and its description shown, and every rate, base and
// situation left asks the situation rules to recompute, a changed input
// first handing a typed value back to the computation.
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "incoming/PesquisasTributosItem.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item/Tributos.h"

namespace vorta {

using namespace tributos_item;

// Recomputes the ICMS ST, IPI and ISS amounts as the clerk leaves their fields. The IPI and ISS
// exit handlers follow one path: they read the new value from the row, compare it with the
// remembered one, reset the tax's released box on a difference and call verifica_situacao with
// only that tax's flags raised. The reset must come first, because the flag is taken from the box.
// Picking from a search or a list ends in the same exit handlers as typing does.
void TF_Nota_Entrada_Detalhe_Item::DbEdtValorSAproveitamentoICMSSTExit(TObject*) {
  TQuery* item = MainTable;
  const double formato = N(item, "FORMATO_ICMS_ST_RETIDO");
  // Only formats 1 and 2 copy the withheld value over the ST; for another format VALOR_ICMS_ST
  // stays as it is, and the totals below are still refreshed.
  if (EmEdicao(item) && (formato == 1 || formato == 2))
    Define(item, "VALOR_ICMS_ST", item->FieldByName("VALOR_ICMS_ST_RETIDO")->Value());
  Valor_Total(this);
  Valor_Unitario(this);
}

void TF_Nota_Entrada_Detalhe_Item::DBLCBFormatoICMSSTCloseUp(TObject*) {
  TQuery* item = MainTable;
  // All ten flags are false, so no recomputation is asked for here. The withheld value is copied
  // afterwards, so the rules cannot replace it and the totals include it.
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false, false,
                    false, false, false, false);
  DbEdtValorSAproveitamentoICMSSTExit(DBLCBFormatoICMSST);
}

void TF_Nota_Entrada_Detalhe_Item::SpeedButton11Click(TObject* Sender) {
  if (DBEdit38->CanFocus()) DBEdit38->SetFocus();
  const Variant codigo = PesquisaSituacaoIPIItem();
  // A cancelled search returns before Edit, leaving the row untouched.
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetValue(codigo);
  DBEdit38Exit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit38Exit(TObject*) {
  TQuery* item = MainTable;
  sitTribIPINew = T(item, "SITUACAO_TRIBUTARIA_IPI");
  // An emptied situation only clears its description; neither the validation nor the rules run.
  if (Trim(DBEdit38->Text()).empty()) {
    if (EmEdicao(item)) Define(item, "DESCRICAO_SITUACAO_IPI", Variant());
    return;
  }
  const bool mudou = sitTribIPINew != sitTribIPIOld;
  if (mudou) ReiniciaLiberacao(chkLiberadoIPI);
  // The validation runs for every company, but its refusal sends the clerk back to the field only
  // when the country code is not 5860.
  if (!ValidaSituacaoTributariaIPI(sitTribIPINew, false, DBEdit5, DBEdit48, chkLiberadoIPI) &&
      ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) != 5860) {
    // The page is brought forward first, because a field on a hidden page cannot take the focus.
    PageControl4->SetActivePage(tsIPI);
    if (DBEdit38->CanFocus()) DBEdit38->SetFocus();
    return;
  }
  if (!EmEdicao(item)) item->Edit();
  Define(item, "DESCRICAO_SITUACAO_IPI",
         BuscaValorCampo("VORTA_FIS.SITUACAO_TRIBUTARIA_IPI", "DESCRICAO", "CODIGO_SITUACAO_IPI",
                         Variant(sitTribIPINew)));
  // The fourth flag tells that the IPI situation changed and the fifth asks for the IPI value.
  // Leaving with the same code and the box unticked therefore passes false and true.
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), sitTribIPINew,
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, mudou,
                    !chkLiberadoIPI->Checked(), false, false, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit5Exit(TObject*) {
  TQuery* item = MainTable;
  aliq_IPI_New = N(item, "IPI");
  if (aliq_IPI_New != aliq_IPI_Old) ReiniciaLiberacao(chkLiberadoIPI);
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false,
                    !chkLiberadoIPI->Checked(), false, false, false, false, false);
  // The unit value is refreshed last, once the rules have had their turn at the IPI.
  Valor_Unitario(this);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit47Exit(TObject*) {
  TQuery* item = MainTable;
  base_ipi_New = N(item, "BASE_CALCULO_IPI");
  if (base_ipi_New != base_ipi_old) ReiniciaLiberacao(chkLiberadoIPI);
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false,
                    !chkLiberadoIPI->Checked(), false, false, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit58Exit(TObject*) {
  TQuery* item = MainTable;
  base_iss_new = N(item, "BASE_CALCULO_ISS");
  if (base_iss_new != base_iss_old) ReiniciaLiberacao(chkLiberadoISS);
  // Only the tenth flag, the ISS one, can be true here, and only while the ISS box is unticked.
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false, false,
                    false, false, false, !chkLiberadoISS->Checked());
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit59Exit(TObject*) {
  TQuery* item = MainTable;
  aliq_iss_new = N(item, "ALIQUOTA_ISS");
  if (aliq_iss_new != aliq_iss_old) ReiniciaLiberacao(chkLiberadoISS);
  verifica_situacao(T(item, "CODIGO_SITUACAO_TRIBUTARIA"), T(item, "SITUACAO_TRIBUTARIA_IPI"),
                    T(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false, false,
                    false, false, false, !chkLiberadoISS->Checked());
}

}  // namespace vorta
