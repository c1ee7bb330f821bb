// Average unit costs of an imported note's items, whether the note holds
// composite items, and the "Reclassificacao" webhook posted when a note
// whose composite items produced component entries is closed or reopened.
#include <memory>
#include <string>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "incoming/RegrasDivergenciasNotaEntrada.h"
#include "incoming/RegrasFechamentoNotaEntrada.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "integrations/webhooks/Webhooks.API.Conn.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

constexpr const char* kSqlSituacaoIPI = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO_SITUACAO_IPI
)sql";

constexpr const char* kSqlSituacaoICMSMedio = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_REDUCAO FROM VORTA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA
)sql";

constexpr const char* kSqlSituacaoPISCOFINS = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO FROM VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO_SITUACAO_PIS_COFINS
)sql";

// A taxed situation (or one not registered) changes what the item costs.
bool CustoDependeDosImpostos(TDataSet& item) {
  auto ipi = AbreQuery(kSqlSituacaoIPI,
                       {{"CODIGO_SITUACAO_IPI", Variant(Texto(&item, "SITUACAO_TRIBUTARIA_IPI"))}});
  if (ipi->IsEmpty() || ValorOuZero(ipi->Fields(0)->Value()) == 1) return true;
  auto icms = AbreQuery(
      kSqlSituacaoICMSMedio,
      {{"CODIGO_SITUACAO_TRIBUTARIA", Variant(Texto(&item, "CODIGO_SITUACAO_TRIBUTARIA"))}});
  if (icms->IsEmpty() || ValorOuZero(icms->FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value()) == 1 ||
      ValorOuZero(icms->FieldByName("SUBSTITUICAO_TRIBUTARIA")->Value()) == 1)
    return true;
  auto pis =
      AbreQuery(kSqlSituacaoPISCOFINS,
                {{"CODIGO_SITUACAO_PIS_COFINS", Variant(Texto(&item, "SITUACAO_TRIBUTARIA_PIS"))}});
  return pis->IsEmpty() || (ValorOuZero(pis->FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value()) == 1 &&
                            ValorOuZero(pis->FieldByName("TRIBUTADO_ALIQUOTA_ZERO")->Value()) != 1);
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::atualizaDadosCustoMedioUnitario() {
  const Variant nota = Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  Reabre(Q_Item_Entrada, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  // The first item speaks for the note.
  if (detalhe_entrada::Vazio(Q_Item_Entrada) || !CustoDependeDosImpostos(*Q_Item_Entrada)) return;
  Reabre(Q_Item_Entrada, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  solicita_boletim_ocorrencia = 0;
  // The item form computes each item's average cost on this screen's row;
  // the post runs the item checks and writes the item.
  TF_Nota_Entrada_Detalhe_Item_Novo* item = F_Nota_Entrada_Detalhe_Item_Novo;
  for (Q_Item_Entrada->First(); !Q_Item_Entrada->Eof(); Q_Item_Entrada->Next()) {
    item->MainTable = Q_Item_Entrada;
    Q_Item_Entrada->Edit();
    item->Valor_Unitario(nullptr);
    Q_Item_Entrada->Post();
  }
}

bool TF_Nota_Entrada_Detalhe_Novo::existemItensCompostos() {
  return NotaTemItensCompostos(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

bool TF_Nota_Entrada_Detalhe_Novo::ExisteItemEntradaComposto(double SequencialNotaEntrada) {
  return NotaPossuiItemCompostoEntrada(Variant(SequencialNotaEntrada));
}

void TF_Nota_Entrada_Detalhe_Novo::WebhookReclassificacaoNotaEntrada(bool Excluindo) {
  if (Excluindo || !IntegracaoAtiva("CorvellaWebhooks", "Reclassificacao")) return;
  if (Tipo_Operacao != "I" && Tipo_Operacao != "D") return;
  if (EnviaWebHooks != "S") return;
  const double nota = ValorOuZero(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  if (!ExisteItemEntradaComposto(nota)) return;
  // A step of the save, once the header checks have passed and the note's
  // writes are applied: a refused or failed save tells the service nothing,
  // and a refusal of the service takes the save back.
  PostaReclassificacaoNotaEntrada(nota, Tipo_Operacao, Nota()->Database());
  EnviaWebHooks = 'N';
}

void TF_Nota_Entrada_Detalhe_Novo::Grava() {
  // Whatever path asks for it, a view without the update right is not saved.
  if (ModoSomenteLeitura()) Abort();
  // The exchange's log row outlives a save the service's refusal rolls back.
  NaTransacaoComLogWebhook(*Nota()->Database(), [this] { TF_DetailGrid2::Grava(); });
}

}  // namespace vorta
