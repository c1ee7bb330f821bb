#pragma once
// The receipt a rancher signs for an advance paid on a purchase order
// ("adiantamento para compras futuras"): two copies on one A4 sheet, the
// second marked "2ª Via" and "Cópia". It reads the current advance (its
// "Valor") and the current order of the purchase-order screens ("Empresa",
// "Pecuarista", RG_INSCRICAO, UF, "Propriedade Rural", "Cidade", CPF_CNPJ,
// "Emissão") and the order's company.
//
//   auto* recibo = make<TF_RAdiantamentoRecibo>(owner, "F_RAdiantamentoRecibo");
//   recibo->Abre(*Q_Adiantamento, *F_OrdemCompra->MainTable);
//   recibo->Visualiza();
//   recibo->Free();
#include <memory>

#include "platform/core/Classes.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/Extenso.h"

namespace vorta {

inline constexpr TClassInfo kTF_RAdiantamentoRecibo{"TF_RAdiantamentoRecibo", &kTComponent};

class TF_RAdiantamentoRecibo : public TComponent {
  VORTA_CLASS(kTF_RAdiantamentoRecibo)
 public:
  explicit TF_RAdiantamentoRecibo(TComponent* owner);
  ~TF_RAdiantamentoRecibo() override;

  TQuery* Q_Empresa{};
  TExtenso* Extenso1{};
  std::unique_ptr<TBandedReport> ppReport1;

  // The advance and order rows the receipt prints; the company is the
  // order's.
  void Abre(TDataSet& Adiantamento, TDataSet& Ordem);
  // The preview of the receipt.
  void Visualiza();

 private:
  void Monta();
  TDataSet* adiantamento_ = nullptr;
  TDataSet* ordem_ = nullptr;
};

extern TF_RAdiantamentoRecibo* F_RAdiantamentoRecibo;

}  // namespace vorta
