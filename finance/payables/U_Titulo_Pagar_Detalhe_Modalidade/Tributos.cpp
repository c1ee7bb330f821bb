// Tax guides: the social-security payment parameter looked up by its code
// and the FGTS mark of a bill paid by bar code.
#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The result is read by position, Fields(0) as the identifier and Fields(1) as the description, so
// the column order must stay as it is.
constexpr const char* kSqlParametroInssTributos = R"sql(
SELECT /*PRG #6018*/ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO FROM VORTA_RH.PARAMETRO_PAGAMENTO_INSS WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS
)sql";

}  // namespace

// Fills the identifier and description of the INSS parameter from the code in the row. Outside
// edit mode, or with a null or zero code, both keep their values. DBEdit11 takes a lookup of its
// own, which shows no message; the other edits report an unknown code and clear both fields.
void TF_Titulo_Pagar_Detalhe_Modalidade::SaiParametroInss(const char* Edit) {
  TQuery* r = Registro();
  if (!EmEdicao()) return;
  const Variant codigo = r->FieldByName("CODIGO_PARAMETRO_PAG_INSS")->Value();
  if (codigo.IsNull() || static_cast<int>(ValorOuZero(codigo)) == 0) return;
  if (std::string(Edit) == "DBEdit11") {
    // HSBC keeps the identifier it had when the code names no parameter.
    try {
      // The description is written before the identifier is looked up, so it stays changed even if
      // the second lookup fails.
      r->FieldByName("DESCRICAO_PARAMETRO_PAG_INSS")
          ->SetAsString(
              BuscaValorCampo("VORTA_RH.PARAMETRO_PAGAMENTO_INSS", "DESCRICAO", "CODIGO", codigo)
                  .AsString());
      const std::string id = BuscaValorCampo("VORTA_RH.PARAMETRO_PAGAMENTO_INSS",
                                             "ID_PARAMETRO_PAGAMENTO_INSS", "CODIGO", codigo)
                                 .AsString();
      if (!id.empty())
        r->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->SetValue(Variant(StrToFloat(id)));
    } catch (const Exception&) {
    }
    return;
  }
  // Separates a code that was not found from a query that failed: a failure returns from the catch
  // with no message, while an empty result goes on to the message and the clearing below.
  bool achou = false;
  try {
    auto q =
        AbreQuery(kSqlParametroInssTributos,
                  {{"CODIGO_PARAMETRO_PAG_INSS", Variant(static_cast<int>(ValorOuZero(codigo)))}});
    if (!q->IsEmpty()) {
      achou = true;
      r->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")
          ->SetValue(Variant(ValorOuZero(q->Fields(0)->Value())));
      r->FieldByName("DESCRICAO_PARAMETRO_PAG_INSS")->SetValue(q->Fields(1)->Value());
    }
  } catch (const Exception&) {
    return;
  }
  if (achou) return;
  MessageDlg("Atenção! \rCódigo de Pagamento não localizado!", mtError, {mbOK});
  r->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->Clear();
  r->FieldByName("DESCRICAO_PARAMETRO_PAG_INSS")->Clear();
}

// On a new record, marking FGTS (value 1) sets the contributor type to "2"; a saved record keeps
// the type it has. The page is refreshed in both cases, but only while the row is being edited.
void TF_Titulo_Pagar_Detalhe_Modalidade::MudaFgts() {
  if (!EmEdicao()) return;
  TQuery* r = Registro();
  if (RegistroNovo() && ValorOuZero(r->FieldByName("PAGAMENTO_FGTS")->Value()) == 1)
    r->FieldByName("TIPO_CONTRIBUINTE")->SetAsString("2");
  MostraPaginaModalidade();
}

}  // namespace vorta
