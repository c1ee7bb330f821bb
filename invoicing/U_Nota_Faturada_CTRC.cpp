#include "invoicing/U_Nota_Faturada_CTRC.h"

#include "invoicing/U_Faturamento.h"
#include "invoicing/U_GerarFrete.h"

namespace vorta {

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(TComponent* owner) : TFilter5(owner) {
  Caption = "Opções";
  cxRadioGroup1 = make<TRadioGroup>(this, "cxRadioGroup1", this);
  cxRadioGroup1->Items.Add("Editar CTRC");
  cxRadioGroup1->Items.Add("Gerar CTRC");
  cxRadioGroup1->SetItemIndex(0);
  Q_FreteCTRC = make<TQuery>(this, "Q_FreteCTRC");
  Q_FreteCTRC->DatabaseName = "Data_Base";
  Q_FreteCTRC->SQL.SetText(
      "SELECT /*PRG# 4405*/ F.ID_FRETE_CTRC, F.SITUACAO, F.NUMERO_CTRC, F.CODIGO_EMPRESA,\n"
      "       F.DATA_EMISSAO, V.DATA_FECHAMENTO_FRETE\n"
      "  FROM VORTA_PEC.FRETE_CTRC F, VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.VIAGEM_TRANSPORTADORA V\n"
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND V.ID_VIAGEM_TRANSPORTADORA (+) = F.ID_VIAGEM_TRANSPORTADORA\n"
      "   AND NS.SEQUENCIAL_ROMANEIO = :sequencial_romaneio");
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
  TelaIndisponivel("TF_Fretes_CTRC");
}

}  // namespace vorta
