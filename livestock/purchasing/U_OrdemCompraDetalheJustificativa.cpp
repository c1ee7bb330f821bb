/*
 * Offers the registered reasons in a lookup combo and, on confirmation, writes the chosen key to
 * one batch-price row. The constructor chains query, data source and combo, so the list fills once
 * FormShow opens the query. The target row is not passed in: it is found by component name on the
 * global order detail, so the dialog depends on that screen's current row while it is open.
 */
#include "livestock/purchasing/U_OrdemCompraDetalheJustificativa.h"

#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"

namespace vorta {

namespace {

const char* const kSqlMotivos = R"sql(
SELECT /*PRG# 8018*/ * FROM VORTA_PEC.MOTIVO_RECLASSIFICACAO
)sql";

const char* const kSqlGravaMotivo = R"sql(
UPDATE /*PRG# 8018*/ vorta_pec.lote_abate_preco
   SET id_motivo_reclassificacao = :id_motivo_reclassificacao
 WHERE id_lote_abate_preco = :id_lote_abate_preco
)sql";

}  // namespace

TF_OrdemCompraDetalheJustificativa::TF_OrdemCompraDetalheJustificativa(TComponent* owner)
    : TFilter5(owner) {
  Caption = "Justificativa";
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "Informe a justificativa por modificar o valor unitário";
  Q_MotivoReclassificacao = QueryDaTela(this, "Q_MotivoReclassificacao", kSqlMotivos);
  DS_MotivoReclassificacao = make<TDataSource>(this, "DS_MotivoReclassificacao");
  DS_MotivoReclassificacao->SetDataSet(Q_MotivoReclassificacao);
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", this);
  DBLookupComboBox1->ListSource = DS_MotivoReclassificacao;
  DBLookupComboBox1->KeyField = "ID_MOTIVO_RECLASSIFICACAO";
  DBLookupComboBox1->ListField = "DESCRICAO";
}

void TF_OrdemCompraDetalheJustificativa::FormShow(TObject* Sender) {
  TFilter5::FormShow(Sender);
  // Reopened at each show, so reasons registered since the last one appear in the list.
  Q_MotivoReclassificacao->Close();
  Q_MotivoReclassificacao->Open();
}

void TF_OrdemCompraDetalheJustificativa::SpeedButton2Click(TObject* Sender) {
  // Taking the focus off the combo first lets a pending choice settle before its key is read.
  SetActiveControl(nullptr);
  const Variant motivo = DBLookupComboBox1->KeyValue();
  if (motivo.IsNull()) Recusa("É necessário informar a Justificativa! ", mtError);
  // The row being saved is the order detail's current batch-price row.
  TDataSet* precos = F_OrdemCompraDetalhe
                         ? F_OrdemCompraDetalhe->FindComponent<TDataSet>("Q_LoteAbatePreco")
                         : nullptr;
  // Without an open detail or a current row the key is bound as null, and since a comparison with
  // NULL matches nothing in SQL, the update changes no row.
  ExecutaSQL(kSqlGravaMotivo,
             {{"id_motivo_reclassificacao", motivo},
              {"id_lote_abate_preco", precos && precos->Active() && !precos->IsEmpty()
                                          ? precos->FieldByName("ID_LOTE_ABATE_PRECO")->AsVariant()
                                          : Variant()}});
  TFilter5::SpeedButton2Click(Sender);
}

}  // namespace vorta
