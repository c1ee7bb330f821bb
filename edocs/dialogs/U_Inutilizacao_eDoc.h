#pragma once
// "Inutilização": voids NF-e numbers of the current company, or NFS-e
// numbers when the console works on service notes (then the list shows only
// the ranges of the company's NFS-e series).
#include "edocs/dialogs/C_Inutilizacao.h"

namespace vorta {

class TF_Inutilizacao_eDoc : public TInutilizacao {
 public:
  explicit TF_Inutilizacao_eDoc(TComponent* owner);

  TComboBox* cbOperacao{};  // "0 - Entrada", "1 - Saída"

  // 1 voids NFS-e numbers, 0 NF-e ones.
  void setarTipoInutilizacao(double pnota_servico_eletronica);
  double TipoInutilizacao() const { return nfse_; }

  void FormShow(TObject* Sender) override;

 protected:
  Variant empresaInutilizacao() override;
  Owned<TQuery> parametrosManager(const Variant& empresa) override;
  void semParametros(const Variant&) override {}
  std::string caminho() const override;
  TCamposManager campos(const TPedidoInutilizacao& pedido) const override;
  char fimSegundaParte() const override { return ','; }
  void atualizaLista() override;
  void preparaProxima() override;

 private:
  void Q_InutilizacaoNewRecord(TDataSet& DataSet);
  double nfse_ = 0;
};

}  // namespace vorta
