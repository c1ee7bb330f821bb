#pragma once
// "Inutilização CTe": voids CT-e numbers of one of the plant's carrier
// entities (an entity whose carrier row issues CT-e), for a company chosen
// among the permitted ones; the range goes out under the carrier's CNPJ.
#include <vector>

#include "edocs/dialogs/C_Inutilizacao.h"

namespace vorta {

class TSpeedButton;

class TF_Inutilizacao_CTe : public TInutilizacao {
 public:
  explicit TF_Inutilizacao_CTe(TComponent* owner);

  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};
  TComboBox* cbEmpresa{};  // the permitted companies
  TEdit* edtEmitente{};    // the carrier's entity code
  TSpeedButton* btnPesquisaEmitente{};
  TLabel* lblEmitente{};

  // The CT-e emitter chosen on the console before opening; 0 when none.
  int Emitente_CTe = 0;

  // Reloads the list for the row's emitter.
  void atualizaGrid();
  // The carrier whose CNPJ is the chosen company's, when there is one.
  void setarEmitenteDefault();
  double EmitenteDefault() const { return emitenteDefault_; }

  void FormShow(TObject* Sender) override;
  virtual void cbEmpresaCloseUp(TObject* Sender);
  virtual void edtEmitenteExit(TObject* Sender);
  virtual void btnPesquisaEmitenteClick(TObject* Sender);
  virtual void edtEmitenteKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

 protected:
  void validaCampos() override;
  Variant empresaInutilizacao() override;
  Owned<TQuery> parametrosManager(const Variant& empresa) override;
  void semParametros(const Variant& empresa) override;
  std::string caminho() const override { return "/ManagerAPIWeb/cte/inutiliza"; }
  TCamposManager campos(const TPedidoInutilizacao& pedido) const override;
  char fimSegundaParte() const override { return ' '; }
  void atualizaLista() override { atualizaGrid(); }
  void preparaProxima() override;

 private:
  void Q_InutilizacaoNewRecord(TDataSet& DataSet);
  void Q_InutilizacaoBeforePost(TDataSet& DataSet);
  Variant empresaEscolhida() const;
  std::vector<Variant> empresas_;  // the keys of cbEmpresa's items
  double emitenteDefault_ = 0;
};

}  // namespace vorta
