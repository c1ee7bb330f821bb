#pragma once
// "Detalhes dos Itens da Nota de Entrada": one cattle-species item of a
// settlement's automatic note, bound to the note detail's species items
// (U_NotaEntradaDetalhe.h). The unit follows the species and is never
// typed; an NF-e company's existing item keeps its species, quantity and
// price, only its taxes may change.
#include "livestock/settlement/U_NotaEntradaDetalheItem.h"

namespace vorta {

class TF_NotaEntradaDetalheItemEspecie : public TCF_NotaEntradaDetalheItem {
 public:
  explicit TF_NotaEntradaDetalheItemEspecie(TComponent* owner);

  TDBEdit *DBEdit1{}, *DBEdit2{}, *DBEdit3{}, *DBText1{}, *DBEdit5{}, *dbeAliquota{}, *dbeReducao{},
      *DBEdit9{}, *dbeSituacaoIPI{}, *dbeAliquotaIPI{}, *dbeBaseCredito{}, *dbeTipoCredito{},
      *dbeSituacaoPis{}, *dbeBasePis{}, *dbeAliquotaPis{}, *dbeValorPis{}, *dbeAliquotaCofins{},
      *dbeValorCofins{}, *dbeCreditoPresumido{};
  TEdit* EditPeso{};
  TSpeedButton *SpeedButton2{}, *SpeedButton1{}, *SpeedButton3{}, *spbSituacaoIPI{},
      *b_base_credito{}, *b_tipo_credito{}, *b_sit_pis_cofins{};

  void FormShow(TObject* Sender) override;
  void HabilitaEdicao(bool Editavel);
  void HabilitaPisCofins();
  virtual void dbeSituacaoIPIExit(TObject* Sender);

 private:
  TQuery* Item() const;
};

}  // namespace vorta
