// Closing the order detail: the pending save, the batch prices' package
// switched off again, the batches' net weights checked against their gross
// weights, a pending modification sent for approval and the order read again
// at its place in the list.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"

namespace vorta {

namespace {

const char* const kSqlDesligaRegistros = R"sql(
Begin VORTA_PEC.PKG_LOTE_ABATE_PRECO.g_gerar_registros := 0; End;
)sql";

// The order's batches with a price row whose net weight is not its gross
// weight less its discounts, at the row's yield: to the gram, as the
// weights are kept, since the engine's numbers are binary.
const char* const kSqlPesosDivergentes = R"sql(
SELECT /*PRG# 3362*/ DISTINCT L.ID_LOTE_ABATE
  FROM VORTA_PEC.LOTE_ABATE L
  JOIN VORTA_PEC.LOTE_ABATE_PRECO P ON P.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  LEFT JOIN VORTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND ROUND(P.PESO_LIQUIDO, 3) <>
       ROUND((P.PESO - NVL(P.DESCONTO_PESO, 0) - P.PESO * NVL(P.DESCONTO, 0) / 100)
             * NVL(P.PERCENTUAL_APROVEITAMENTO, 100) / 100, 3)
 ORDER BY L.ID_LOTE_ABATE
)sql";

const char* const kSqlAprovaModificacao = R"sql(
Begin vorta_pec.pkg_ordem_compra_gado.gera_aprov_modificacao_oc(:id_ordem_compra_gado); commit; End;
)sql";

constexpr const char* kPerguntaPesos =
    "Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?";

}  // namespace

void TF_OrdemCompraDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  if (MainTable && MainTable->Editing() && DBEdit1->Enabled() && DBEdit1->CanFocus())
    DBEdit1->SetFocus();
  TF_DetailGrid5::FormClose(Sender, Action);
  // The clerk chose to go on editing: the screen and the order stay as they
  // are.
  if (Action == caNone || !MainTable) return;
  try {
    FechaOrdem();
  } catch (...) {
    // A step that fails keeps the screen open with its error, as a failed
    // save does.
    Action = caNone;
    SetModalResult(mrNone);
    throw;
  }
}

void TF_OrdemCompraDetalhe::FechaOrdem() {
  ExecutaSQL(kSqlDesligaRegistros);

  auto divergentes = AbreQuery(kSqlPesosDivergentes, {{"ID_ORDEM_COMPRA_GADO", NumeroOrdem()}});
  if (!divergentes->IsEmpty() && MessageDlg(kPerguntaPesos, mtConfirmation, mbYesNo) == mrYes) {
    Q_Atualiza_Pesos->ParamByName("ID_LOTE_ABATE")
        .SetValue(divergentes->FieldByName("ID_LOTE_ABATE")->AsVariant());
    Q_Atualiza_Pesos->ExecSQL();
  }

  if (Q_Forma_Pagamento->Editing() && !Q_Forma_Pagamento->FieldByName("Código")->IsNull())
    Q_Forma_Pagamento->Post();
  if (Q_LoteAbatePreco->State() == dsEdit) Q_LoteAbatePreco->Post();
  if (Q_LoteAbateNegociacao->State() == dsEdit) Q_LoteAbateNegociacao->Post();
  if (Q_LoteAbate->Editing()) Q_LoteAbate->Post();

  const double modificacao = ValorOuZero(MainTable->FieldByName("ID_MODIFICA_OC")->Value());
  if (modificacao > 0 && modificacao != v_id_modifica_oc) {
    ExecutaSQL(kSqlAprovaModificacao, {{"id_ordem_compra_gado", NumeroOrdem()}});
    v_id_modifica_oc = modificacao;
  }

  // The order list reads only this order again, not the whole window.
  if (TF_OrdemCompra* lista = Lista(); lista && lista->MainTable == MainTable) {
    lista->ReleOrdemAtual(diaAbateLido);
    return;
  }
  TBookmark marca = MainTable->GetBookmark();
  MainTable->Close();
  MainTable->Open();
  if (MainTable->BookmarkValid(marca)) MainTable->GotoBookmark(marca);
}

}  // namespace vorta
