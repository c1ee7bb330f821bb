// "G&erar Parcelas": the title saved as the first of a series, the
// instalment form shown on it, and the list brought back onto the last
// instalment written.
#include <string>

#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/Rotinas.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSessao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// The method has two ways out. A contract title shows the instalment form with a count worked out
// from the contract and then closes the detail. Any other title shows the form with one instalment
// and afterwards reloads the query on the title to be edited next.
void TF_Titulo_Pagar_Detalhe::b_parcelaClick(TObject*) {
  TQuery* t = Titulo();
  // 1.
  if (Trim(DBEdit_Valor->Text()).empty())
    Recusa("Valor deve ser digitado !", mtError, DBEdit_Indice);
  // 2.
  GeraCustoTituloPagar();
  // An unpaid title still being edited is saved before the form opens, so the instalments start
  // from a stored row.
  if (AtivaOuDesativa && t->FieldByName("DATA_BAIXA")->IsNull() && t->Editing()) Grava();
  TF_GerarParcelasContasPagar* f = F_GerarParcelasContasPagar;
  const double valor = ValorOuZero(t->FieldByName("VALOR")->Value());
  const Variant original = t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->Value();
  f->lblValorParcela->Caption = FormatFloat("##,###,##0.00", valor);
  f->Edit_PrimeiroVencimento->SetText(original.IsNull() ? "" : DateToStr(original.AsDateTime()));
  const bool contrato = f->Contrato();
  f->lblValorContrato->SetVisible(contrato);
  f->lblValorTotalParcela->SetVisible(contrato);
  // The count is the contract value over the title value: a contract of 12000 with a title of 1000
  // proposes "12". A zero title value gives "0" instead of a division by zero.
  if (contrato) {
    // 3.
    f->Edit_Parcelas->SetText(valor == 0 ? "0" : FloatToStr(f->ValorContrato() / valor));
    f->lblValorContrato->Caption =
        "Valor Contrato " + FormatFloat("##,###,##0.00", f->ValorContrato());
    f->RG_Vencimento->SetItemIndex(0);
    f->ShowModal();
    Close();
    return;
  }
  // 4.
  f->Edit_Parcelas->SetText("1");
  f->RG_Vencimento->SetItemIndex(2);
  f->ShowModal();
  // A v_new_sequencial of 0 means no new title to go to, so the current one is kept. Its key must
  // be read here, before the query is closed below.
  Variant chave = Variant(f->v_new_sequencial);
  if (f->v_new_sequencial == 0) chave = t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  std::string sql = lista_->GetSQLPrincipal();
  if (sql.empty()) sql = lista_->sql_titulo_pagar;
  // Pending changes are dropped before the query is closed and given the list's SQL; the row is
  // then read afresh.
  if (t->Editing()) t->Cancel();
  t->Close();
  t->SQL.SetText(sql);
  t->ParamByName("EMPRESA").SetValue(Variant(0));
  t->ParamByName("USUARIO").SetAsString(Trim(UsuarioAtual()));
  t->ParamByName("CHAVE").SetValue(chave);
  for (const char* estado : {"ABERTO", "LIQUIDADO", "VENCIDO"})
    t->ParamByName(estado).SetAsString("S");
  t->Open();
  // With no row found the query stays out of edit mode.
  if (!t->IsEmpty()) t->Edit();
  AbreCustos();
  PageControl1->SetActivePage(TabSheet1);
  if (DBEdit_VencimentoOriginal->CanFocus()) DBEdit_VencimentoOriginal->SetFocus();
  gerou_parcela = 1;
}

}  // namespace vorta
