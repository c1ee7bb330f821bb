#pragma once
// "Distribuição" for plants that sell by weight: the same split of the
// romaneio's order among the wholesalers, where each item also carries the
// weight the wholesaler takes (suggested from one of three average weights)
// and a distribution may carry the charging species the wholesaler is
// charged with. Kits are distributed as themselves, not by component.
#include "invoicing/U_DistribuicaoVazodazo.h"

namespace vorta {

class TF_DistribuicaoVazodazoPeso;

class TF_DistribuicaoVazodazoDetalhePeso : public TF_DistribuicaoVazodazoDetalhe {
 public:
  TF_DistribuicaoVazodazoDetalhePeso(TComponent* owner, TF_DistribuicaoVazodazoPeso* tela);

  TLabel* Label_Peso{};
  TDBEdit* DBEdit_Peso{};

  void FormShow(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
  void DBEdit_ProdutoExit(TObject* Sender) override;
  void DBEdit_QuantidadeExit(TObject* Sender) override;
  void btnProdutoClick(TObject* Sender) override;

 private:
  TF_DistribuicaoVazodazoPeso* telaPeso_;
};

class TF_DistribuicaoVazodazoPeso : public TF_DistribuicaoVazodazo {
 public:
  explicit TF_DistribuicaoVazodazoPeso(TComponent* owner);
  ~TF_DistribuicaoVazodazoPeso() override;

  TLabel* Label_Especie{};  // "Espécie Cobrança"
  TEdit* edtEspecie{};
  TSpeedButton* btnEspecie{};
  TLabel* lblEspecie{};
  TRadioGroup* rgDistribuicaoPeso{};  // "Distribuição por peso:"
  TcxGrid* grdProdutoPeso{};
  TcxGridDBBandedTableView* grdProdutoPesoView{};

  // The weight an item of `quantidade` units of the product takes by the
  // chosen average; Null when the remaining list has no row of the product.
  Variant PesoSugerido(double SequencialProduto, double Quantidade) const;

  void Grava() override;
  void FormShow(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
  void edtClienteExit(TObject* Sender) override;
  void edtCondicaoExit(TObject* Sender) override;
  void edtDistribuicaoExit(TObject* Sender) override;
  void btnCondicaoClick(TObject* Sender) override;
  void btnClienteClick(TObject* Sender) override;
  void btnDistribuicaoClick(TObject* Sender) override;
  virtual void edtEspecieExit(TObject* Sender);
  virtual void btnEspecieClick(TObject* Sender);

 protected:
  TF_DistribuicaoVazodazoDetalhe* CriaDetalhe() override;
  void ExigeCliente() override;

 private:
  void MostraControlesDistribuicao(bool Mostra);
  double Especie() const;
};

extern TF_DistribuicaoVazodazoPeso* F_DistribuicaoVazodazoPeso;

}  // namespace vorta
