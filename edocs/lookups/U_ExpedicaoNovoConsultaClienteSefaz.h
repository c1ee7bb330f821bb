#pragma once
// The client registry check when orders are put on a shipment and when a
// shipment is saved: the shipment only (of an 'M' shipment only its 'L'
// orders), orders marked in SITUACAO_SEFAZ_EXPEDICAO.
#include "edocs/lookups/C_ConsultaClienteSefaz.h"

namespace vorta {

class TF_ExpedicaoNovoConsultaClienteSefaz : public TConsultaClienteSefaz {
 public:
  explicit TF_ExpedicaoNovoConsultaClienteSefaz(TComponent* owner);

 protected:
  const char* SqlPedidos() const override;
  const char* SqlPedido() const override;
  const char* SqlSituacaoPedido() const override;
  std::string DesfechoPessoaFisica() const override;
  std::string DesfechoNaoConsultado(int resultado) const override;
  std::string PerguntaLiberacao() const override {
    return "Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Expedição?";
  }
};

}  // namespace vorta
