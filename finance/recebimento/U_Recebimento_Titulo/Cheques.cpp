// The settlement's post-dated cheques: what a new cheque takes from the
// settlement, and the cheque dialog of a settlement by cheque.
#include <string>

#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "finance/recebimento/U_Recebimento_Titulo_Cheque.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasSequencia.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Prepares the post-dated cheques of a settlement. BaixaCheque reopens Q_Cheque_Pre from its saved
// base SQL and runs the cheque dialog. While the dialog works on that dataset, an insert fills the
// new row from the settlement screen, and a post turns the agency and species codes into internal
// keys. The insert needs a current row in Q_Recebimento_Titulo.
constexpr const char* kSqlContaCheque = R"sql(
select C.sequencial_conta_corrente
from vorta_fin.conta_corrente C
where C.numero_conta = :conta
)sql";

constexpr const char* kSqlEspecieCheque = R"sql(
SELECT e.codigo_especie, e.descricao
  FROM VORTA_FIN.PARAMETROS p, VORTA_FIN.ESPECIE_TITULO e
WHERE p.sequencial_especie_cheque = e.sequencial_especie_titulo
AND p.codigo_empresa = :empresa
)sql";

constexpr const char* kSqlAgencia = R"sql(
SELECT sequencial_agencia FROM VORTA_FIN.AGENCIA
 WHERE codigo_agencia = :codigo_agencia AND codigo_banco = :codigo_banco
)sql";

constexpr const char* kSqlEspecie = R"sql(
SELECT sequencial_especie_titulo FROM VORTA_FIN.ESPECIE_TITULO WHERE codigo_especie = :codigo_especie
)sql";

constexpr const char* kSqlProximoCheque = R"sql(
select vorta_fin.sq_cheque_pre.nextval sequence from dual
)sql";

}  // namespace

// With no cheque dialog, the current account stays unset. With one, the account number in its
// Edit3 must exist.
void TF_Recebimento_Titulo::Q_Cheque_PreAfterInsert(TDataSet& d) {
  const Variant empresa = EmpresaBaixa();
  d.FieldByName("TIPO_PESSOA")->SetAsString("F");
  d.FieldByName("CODIGO_EMPRESA")->SetValue(empresa);
  d.FieldByName("CODIGO_EMPRESA_LOCAL")->SetValue(empresa);
  d.FieldByName("NUMERO_COBRANCA")->SetAsFloat(0);
  d.FieldByName("DATA")->SetValue(Variant(DataBaseValor()));
  // This is the sequence BaixaCheque draws ultima_sequence from. Keep both on the same one, since
  // the list tells new cheques from old by that number.
  d.FieldByName("SEQUENCIAL_CHEQUE_PRE")->SetAsFloat(ProximoSequencial("vorta_fin.sq_cheque_pre"));
  d.FieldByName("CODIGO_REPRESENTANTE")
      ->SetValue(Q_Recebimento_Titulo->FieldByName("CODIGO_REPRESENTANTE")->Value());
  if (F_Recebimento_Titulo_Cheque) {
    const Variant numero(Trim(F_Recebimento_Titulo_Cheque->Edit3->Text()));
    auto conta = AbreQuery(kSqlContaCheque, {{"conta", numero}});
    if (conta->IsEmpty()) {
      // The half-filled row is dropped before the refusal, so no cheque without an account stays
      // behind.
      Q_Cheque_Pre->CancelUpdates();
      Recusa("Número de Conta Corrente Inválido !", mtError, F_Recebimento_Titulo_Cheque->Edit3);
    }
    d.FieldByName("SEQUENCIAL_CONTA_CORRENTE")
        ->SetValue(conta->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value());
  }
  // The species set in the company's parameters is only a default; with none set, both fields stay
  // as they were.
  auto especie = AbreQuery(kSqlEspecieCheque, {{"empresa", empresa}});
  if (!especie->IsEmpty()) {
    d.FieldByName("CODIGO_ESPECIE")->SetValue(especie->FieldByName("CODIGO_ESPECIE")->Value());
    d.FieldByName("DESCRICAO_ESPECIE")->SetValue(especie->FieldByName("DESCRICAO")->Value());
  }
}

// An unknown agency or species does not stop the post: its key is written as null, which also
// clears a key left from an earlier code.
void TF_Recebimento_Titulo::Q_Cheque_PreBeforePost(TDataSet& d) {
  auto agencia =
      AbreQuery(kSqlAgencia, {{"codigo_agencia", d.FieldByName("CODIGO_AGENCIA")->Value()},
                              {"codigo_banco", d.FieldByName("CODIGO_BANCO")->Value()}});
  d.FieldByName("SEQUENCIAL_AGENCIA")
      ->SetValue(agencia->IsEmpty() ? Variant()
                                    : agencia->FieldByName("SEQUENCIAL_AGENCIA")->Value());
  auto especie =
      AbreQuery(kSqlEspecie, {{"codigo_especie", d.FieldByName("CODIGO_ESPECIE")->Value()}});
  d.FieldByName("SEQUENCIAL_ESPECIE_TITULO")
      ->SetValue(especie->IsEmpty() ? Variant()
                                    : especie->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value());
}

// The cheque list starts empty: only cheques made from now on show.
void TF_Recebimento_Titulo::BaixaCheque() {
  // Drawing the number uses it up, so cheques inserted afterwards get higher ones and the gap is
  // normal.
  auto sequencia = AbreQuery(kSqlProximoCheque);
  Q_Cheque_Pre->Close();
  Q_Cheque_Pre->SQL.SetText(sql_anterior_cheque);
  Q_Cheque_Pre->ParamByName("ultima_sequence")
      .SetValue(sequencia->FieldByName("SEQUENCE")->Value());
  Q_Cheque_Pre->ParamByName("DATA").SetValue(Variant(DataBaseValor()));
  Q_Cheque_Pre->Open();
  Owned<TF_Recebimento_Titulo_Cheque> dialogo(new TF_Recebimento_Titulo_Cheque(this));
  const std::string novos("N");
  // Set before ShowModal, which does not return until the dialog closes.
  dialogo->operacao_cheque = novos;
  dialogo->ShowModal();
}

}  // namespace vorta
