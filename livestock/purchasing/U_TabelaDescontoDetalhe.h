#pragma once
// "Tabela Desconto Detalhe": one entry of an order's copy of the carcass
// discount table. The order detail opens it with AlteraRegistro on its
// Q_TabelaDesconto, its new-record button and the "&Grava" menu command
// hidden; in change mode only "% Desconto" can be edited, and the save
// stores only the order's percentage with its change date and user.
//
// The screen edits MainTable's current row through its own DS_MainTable.
// vCodigoEmpresa, the row's company taken on showing, limits the weight
// class search.
#include <string>
#include <utility>
#include <vector>

#include "frame/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_TabelaDescontoDetalhe : public TF_DetailGrid5 {
 public:
  explicit TF_TabelaDescontoDetalhe(TComponent* owner);
  ~TF_TabelaDescontoDetalhe() override;

  TDataSource* DS_MainTable{};
  TPanel* Panel1{};
  TDBEdit* txtEmpresa{};
  TDBEdit* edtEspecie{};
  TSpeedButton* btnEspecie{};
  TDBEdit* txtEspecie{};
  TDBEdit* edtClassificacao{};
  TSpeedButton* btnClassificacao{};
  TDBEdit* txtClassificacao{};
  TDBEdit* txtPesoInicial{};
  TDBEdit* txtPesoFinal{};
  TDBEdit* edtTipificacao{};
  TSpeedButton* btnTipificacao{};
  TDBEdit* txtTipificacao{};
  TDBEdit* edtQualidade{};
  TSpeedButton* btnQualidade{};
  TDBEdit* txtQualidade{};
  TDBEdit* edtDesconto{};

  int vCodigoEmpresa = 0;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  virtual void edtEspecieExit(TObject* Sender);
  virtual void edtClassificacaoExit(TObject* Sender);
  virtual void edtTipificacaoExit(TObject* Sender);
  virtual void edtQualidadeExit(TObject* Sender);
  virtual void btnEspecieClick(TObject* Sender);
  virtual void btnClassificacaoClick(TObject* Sender);
  virtual void btnTipificacaoClick(TObject* Sender);
  virtual void btnQualidadeClick(TObject* Sender);

 private:
  // The key fields may change only on a row being inserted.
  void AjustaChaves();
  // A key field's search: the chosen code into its column, then its exit.
  void PesquisaChave(TSpeedButton* Botao, TDBEdit* Campo, const char* Coluna, const char* SQL,
                     const std::vector<std::pair<std::string, Variant>>& Params = {});
};

extern TF_TabelaDescontoDetalhe* F_TabelaDescontoDetalhe;

}  // namespace vorta
