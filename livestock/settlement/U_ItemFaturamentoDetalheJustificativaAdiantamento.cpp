/*
 * Takes a written reason for an advance and logs it against the settlement open in
 * F_FaturamentoDetalhe. Showing the form clears the text and lowers gravouJustificativa on the
 * item screen; confirming checks the length, inserts the log row, raises that flag and closes. The
 * flag is the only answer the item screen gets from this code, so leaving by any other way reads
 * as no reason given.
 */
#include "livestock/settlement/U_ItemFaturamentoDetalheJustificativaAdiantamento.h"

#include "frame/ConstroiTela.h"
#include "frame/RotinasExecutaSQL.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The log key is drawn from the sequence inside the statement, so the caller binds just the
// settlement and the text.
const char* const kSqlGravaJustificativa = R"sql(
BEGIN  INSERT /*PRG# 8831*/ INTO VORTA_PEC.LOG_ADIANTAMENTO (ID_LOG_ADIANTAMENTO, ID_ACERTO, JUSTIFICATIVA) VALUES (VORTA_PEC.SQ_LOG_ADIANTAMENTO.NEXTVAL, :ID_ACERTO, :JUSTIFICATIVA); END;
)sql";

}  // namespace

TF_ItemFaturamentoDetalheJustificativaAdiantamento::
    TF_ItemFaturamentoDetalheJustificativaAdiantamento(TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Justificativa Adiantamento Acerto";
  edtJustificativa = make<TMemo>(this, "edtJustificativa", this);
  edtJustificativa->MaxLength = 400;
  edtJustificativa->Align = alClient;
  B_Sair->Caption = "&Cancelar";
  b_Confirmar =
      Botao(this, "b_Confirmar", this, "C&onfirmar", "Confirma gravação da justificativa");
  b_Confirmar->OnClick = [this](TObject* s) { b_ConfirmarClick(s); };
}

void TF_ItemFaturamentoDetalheJustificativaAdiantamento::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  edtJustificativa->Clear();
  // Lowered at each showing, or a reason saved earlier would still count for this one.
  if (F_ItemFaturamentoDetalhe) F_ItemFaturamentoDetalhe->gravouJustificativa = false;
}

void TF_ItemFaturamentoDetalheJustificativaAdiantamento::b_ConfirmarClick(TObject*) {
  const std::string texto = edtJustificativa->Text();
  if (Length(texto) <= 2) {
    Application().MessageBox(
        "É necessário informar uma justificativa contendo ao menos 3 caracteres.", "Atenção!",
        MB_OK | MB_ICONWARNING);
    edtJustificativa->SetFocus();
    return;
  }
  // Written in the connection's transaction, if the caller holds one: the
  // reason goes in or out with the caller's work.
  try {
    // When the insert fails, the exception leaves before the flag is raised and before Close, so
    // the form stays open with the text still in it.
    ExecutaSQL(
        kSqlGravaJustificativa,
        {{"ID_ACERTO", F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant()},
         {"JUSTIFICATIVA", Variant(texto)}});
  } catch (const Exception& e) {
    throw Exception("Erro ao gravar justificativa no banco de dados: \r" + std::string(e.what()));
  }
  if (F_ItemFaturamentoDetalhe) F_ItemFaturamentoDetalhe->gravouJustificativa = true;
  Close();
}

}  // namespace vorta
