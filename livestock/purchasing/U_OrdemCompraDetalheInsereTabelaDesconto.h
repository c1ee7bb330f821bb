#pragma once
// "Ordem Compra Inserir Tabela Desconto": copies into the order being
// edited the entries of its company's carcass discount table that match
// four filters (species, weight class, typing, quality; 0 matches any) and
// that the order does not hold yet, each with the company's percentage.
//
// The order detail creates it, owned by itself, into
// F_OrdemCompraDetalheInsereTabelaDesconto, shows it modally and releases
// it; the order and its company are read from the detail's MainTable
// through F_OrdemCompraDetalhe. Each copied entry is committed by its own
// block, so a failure halfway keeps the entries before it and a second
// confirmation offers only those still missing.
#include <string>
#include <utility>
#include <vector>

#include "frame/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_OrdemCompraDetalheInsereTabelaDesconto : public TF_Single_Form5 {
 public:
  explicit TF_OrdemCompraDetalheInsereTabelaDesconto(TComponent* owner);
  ~TF_OrdemCompraDetalheInsereTabelaDesconto() override;

  TPanel* Panel1{};
  TLabel* txtEmpresa{};
  TEdit* nedtEspecie{};
  TSpeedButton* btnEspecie{};
  TLabel* txtEspecie{};
  TEdit* nedtClassificacao{};
  TSpeedButton* btnClassificacao{};
  TLabel* txtClassificacao{};
  TEdit* nedtTipificacao{};
  TSpeedButton* btnTipificacao{};
  TLabel* txtTipificacao{};
  TEdit* nedtQualidade{};
  TSpeedButton* btnQualidade{};
  TLabel* txtQualidade{};
  TSpeedButton* btnConfirma{};
  TPanel* pnlProgresso{};
  TProgressBar* barraDeProgresso{};
  TQuery* Q_Empresa{};
  TQuery* Q_Consulta{};

  void FormShow(TObject* Sender) override;
  virtual void btnConfirmaClick(TObject* Sender);
  virtual void btnEspecieClick(TObject* Sender);
  virtual void btnClassificacaoClick(TObject* Sender);
  virtual void btnTipificacaoClick(TObject* Sender);
  virtual void btnQualidadeClick(TObject* Sender);

  // A filter's whole number; 0 (all) when it is not a positive number.
  static double ValorFiltro(TEdit* Campo);

 private:
  // Leaving a filter: its label shows what it names, "< Todas > " for 0.
  void SaiFiltro(TEdit* Campo, TLabel* Rotulo, const char* Tabela, const char* Chave);
  // A search of a filter: the chosen code into the field, then its exit.
  void PesquisaFiltro(TSpeedButton* Botao, TEdit* Campo, const char* SQL,
                      const std::vector<std::pair<std::string, Variant>>& Params = {});
  Variant Ordem() const;
  Variant Empresa() const;
};

extern TF_OrdemCompraDetalheInsereTabelaDesconto* F_OrdemCompraDetalheInsereTabelaDesconto;

}  // namespace vorta
