#pragma once
// "Itens da Compra de Gado": one item of a cattle purchase order - breed,
// species, heads, average weight, unit price, cash or term, the assessor's
// commission rate and, for an item added after approval, its justification.
//
// The order detail (U_OrdemCompraDetalhe.h) creates the form, owned by
// itself, into F_OrdemCompraItens for each add, change or delete and
// releases it afterwards; MainTable is the detail's Q_Item_Ordem_Compra_Gado
// and every control is bound through the detail's DS_Item_Ordem_Compra_Gado.
// The item's checks before it is posted are the detail's; they read this
// form's justification memo while the form is open. The form keeps the
// assessor's commission settings as they were when it was shown.
#include "frame/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_OrdemCompraDetalhe;

inline constexpr TClassInfo kTF_OrdemCompraItens{"TF_OrdemCompraItens", &kTF_DetailGrid5};

class TF_OrdemCompraItens : public TF_DetailGrid5 {
  VORTA_CLASS(kTF_OrdemCompraItens)
 public:
  explicit TF_OrdemCompraItens(TComponent* owner);
  ~TF_OrdemCompraItens() override;

  // The detail whose item the form edits.
  TF_OrdemCompraDetalhe* Detalhe() const;

  TPanel* Panel1{};
  TLabel* lblRaca{};
  TDBEdit* DBEdit5{};  // CODIGO_RACA
  TSpeedButton* b_raca{};
  TDBEdit* DBTextRaca{};  // DESCRICAO_RACA
  TLabel* lblEspecie{};
  TDBEdit* DBEdit1{};  // "Código"
  TSpeedButton* SpeedButton12{};
  TDBEdit* DBTextEspecie{};  // "Espécie do Gado"
  TLabel* lblQuantidade{};
  TDBEdit* DBEdit2{};  // "Quantidade"
  TLabel* lblMediaPeso{};
  TDBEdit* DBEdit3{};    // "Média de Peso"
  TLabel* lblUnidade{};  // the purchase unit
  TLabel* lblValorUnitario{};
  TDBEdit* DBEdit4{};  // "Valor Arroba"
  TcxDBRadioGroup* rdgFormaPagamento{};
  TLabel* lblComissao{};
  TDBEdit* DBEdit6{};  // ALIQUOTA_COMISSAO
  TLabel* lblJustificativa{};
  TDBMemo* mmJustificativa{};

  // The assessor's commission as it was when the form was shown.
  int idEspecieComissao = 0;
  bool utilizaComissaoEspecie = false;
  bool permiteAlterarAliquota = false;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void DBEdit5Exit(TObject* Sender);
  virtual void SpeedButton12Click(TObject* Sender);
  virtual void b_racaClick(TObject* Sender);

 private:
  // The locks of an item already negotiated, and the justification of one
  // added after approval.
  void HabilitaCampos();
};

extern TF_OrdemCompraItens* F_OrdemCompraItens;

}  // namespace vorta
