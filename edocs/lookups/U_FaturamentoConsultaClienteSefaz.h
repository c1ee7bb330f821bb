#pragma once
// The client registry check of the invoicing screen's invoice button: the
// shipment and its child shipments, orders marked in
// SITUACAO_SEFAZ_FATURAMENTO.
#include "edocs/lookups/C_ConsultaClienteSefaz.h"

namespace vorta {

class TF_FaturamentoConsultaClienteSefaz : public TConsultaClienteSefaz {
 public:
  explicit TF_FaturamentoConsultaClienteSefaz(TComponent* owner);

 protected:
  const char* SqlPedidos() const override;
  const char* SqlSituacaoPedido() const override;
  std::string DesfechoPessoaFisica() const override;
  std::string DesfechoNaoConsultado(int resultado) const override;
  std::string PerguntaLiberacao() const override {
    return "Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Faturar?";
  }
};

}  // namespace vorta
