/*
 * Asks whether to edit or generate the CTRC of the shipment current in F_Faturamento, and opens
 * the matching screen. Generating hands over to MostraGerarFrete at once. Editing first reads the
 * shipment's freight documents, then uses the first row to preset the filters of the freight list,
 * which is shown modally.
 */
#include "invoicing/U_Nota_Faturada_CTRC.h"

#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "invoicing/U_GerarFrete.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// The outer join keeps freights that have no trip; their DATA_FECHAMENTO_FRETE comes back null.
const char* const kFreteCTRCFaturadaCTRC = R"sql(
SELECT /*PRG# 4405*/ F.ID_FRETE_CTRC, F.SITUACAO, F.NUMERO_CTRC, F.CODIGO_EMPRESA,
       F.DATA_EMISSAO, V.DATA_FECHAMENTO_FRETE
  FROM VORTA_PEC.FRETE_CTRC F, VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.VIAGEM_TRANSPORTADORA V
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA
   AND V.ID_VIAGEM_TRANSPORTADORA (+) = F.ID_VIAGEM_TRANSPORTADORA
   AND NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio
)sql";

// The shipment's restriction on the freight list's outer select.
const char* const kRestricaoRomaneio = R"sql(WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO )sql";

}  // namespace

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(TComponent* owner) : TFilter5(owner) {
  Caption = "Opções";
  cxRadioGroup1 = make<TRadioGroup>(this, "cxRadioGroup1", this);
  // The order of the items carries meaning: the click handler takes index 1 as generating and
  // anything else as editing.
  cxRadioGroup1->Items.Add("Editar CTRC");
  cxRadioGroup1->Items.Add("Gerar CTRC");
  cxRadioGroup1->SetItemIndex(0);
  Q_FreteCTRC = QueryDaTela(this, "Q_FreteCTRC", kFreteCTRCFaturadaCTRC);
}

void TF_Nota_Faturada_CTRC::SpeedButton2Click(TObject* Sender) {
  TFilter5::SpeedButton2Click(Sender);
  if (cxRadioGroup1->ItemIndex() == 1) {
    MostraGerarFrete();
    return;
  }
  Q_FreteCTRC->Close();
  Q_FreteCTRC->ParamByName("sequencial_romaneio")
      .SetValue(F_Faturamento->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
  Q_FreteCTRC->Open();
  // The list narrowed to the shipment's documents, from the first one's day.
  F_Fretes_CTRC = make<TF_Fretes_CTRC>(this, "F_Fretes_CTRC");
  Owned<TF_Fretes_CTRC> lista(F_Fretes_CTRC);
  lista->editar_frete = true;
  TQuery* q = lista->Q_Fretes;
  std::string sql = q->SQL.Text();
  q->Close();
  q->SQL.SetText(sql);
  // Added at the end of the list's SQL, so that text must end where a WHERE clause can follow. The
  // parameter exists only once this line is in, hence the binding afterwards.
  q->SQL.Add(kRestricaoRomaneio);
  q->ParamByName("SEQUENCIAL_ROMANEIO")
      .SetAsFloat(F_Faturamento->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  lista->Q_Empresa->Open();
  lista->DBLookupComboBox1->SetKeyValue(Q_FreteCTRC->FieldByName("CODIGO_EMPRESA")->Value());
  lista->RuzaviDateTimeEdit1->SetText(
      DateToStr(Q_FreteCTRC->FieldByName("DATA_EMISSAO")->AsDateTime()));
  // The end date comes from the server's clock, not the workstation's, with the time cut off.
  lista->RuzaviDateTimeEdit2->SetText(DateToStr(DateOf(DataHoraServidor())));
  // Ticks all three boxes, so that the list starts with none of these situations left out.
  for (TCheckBox* c : {lista->cbPendentes, lista->cbImpressos, lista->cbCancelados})
    c->SetChecked(true);
  lista->ShowModal();
}

}  // namespace vorta
