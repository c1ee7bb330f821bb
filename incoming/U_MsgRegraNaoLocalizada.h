#pragma once
// "ATENÇÃO": which automatic incoming-tax rules an item did not find, and for
// which keys - the note's entry date, category and the item's product, then
// one group per missing rule. Made for one showing and freed when closed.
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TF_MsgRegraNaoLocalizada : public TForm {
 public:
  TF_MsgRegraNaoLocalizada(TComponent* owner, TF_Nota_Entrada_Detalhe_Item_Novo* item);
  ~TF_MsgRegraNaoLocalizada() override;

  TLabel* lbAviso{};
  TGroupBox* gbItem{};  // " Ítem da Nota Entrada "
  TEdit* edtDataEntrada{};
  TEdit* edtCategoria{};
  TEdit* edtProduto{};
  TGroupBox* gbICMS{};  // " Regra de ICMS não localizada "
  TEdit* edtUFOrigem{};
  TEdit* edtUFDestino{};
  TEdit* edtNatureza{};
  TEdit* edtEnquadramentoICMS{};
  TEdit* edtNCMICMS{};
  TGroupBox* gbIPI{};  // " Regra de IPI não localizada "
  TEdit* edtFornecedorIPI{};
  TEdit* edtNCMIPI{};
  TGroupBox* gbPISCOFINS{};  // " Regra de PIS/COFINS não localizada "
  TEdit* edtFornecedorPIS{};
  TEdit* edtNCMPIS{};
  TEdit* edtEnquadramentoPIS{};
  TButton* btnOK{};

  // Shows the groups of the missing rules, modally.
  void ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS);

 private:
  TF_Nota_Entrada_Detalhe_Item_Novo* item_;
};

extern TF_MsgRegraNaoLocalizada* F_MsgRegraNaoLocalizada;

}  // namespace vorta
