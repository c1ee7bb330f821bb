#pragma once
// "Detalhes da Devolução": what a goods return did around one receivable
// title - the title with its order, notes and agent, its collection
// instructions, the returned items with a discount and the agent's
// commission account for the order - shown read-only; from it the clerk
// opens the title and the order, both read-only.
#include "frame/C_Consult_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"

namespace vorta {

class TF_AprovacaoTituloPagarDetalhe : public TF_Consult_Form {
 public:
  explicit TF_AprovacaoTituloPagarDetalhe(TComponent* owner);
  ~TF_AprovacaoTituloPagarDetalhe() override;

  bool titulo_historico = false;
  // From the opener: the receivable title and the company of its row.
  double SequencialTituloReceber = 0;
  double CodigoEmpresa = 0;

  TQuery* Q_Detalhes{};
  TDataSource* DS_Detalhes{};
  TQuery* Q_Instrucao{};
  TDataSource* DS_Instrucao{};
  TQuery* Q_Comissao{};
  TDataSource* DS_Comissao{};
  TQuery* Q_ContaCorrente{};
  TDataSource* DS_ContaCorrente{};
  TPageControl* PageControl1{};
  TTabSheet* tsInstrucoes{};
  TTabSheet* tsItens{};
  TTabSheet* tsContaCorrente{};
  TPopupMenu* PopupMenu4{};
  TMenuItem* TituloReceber1{};
  TMenuItem* Pedido1{};

  void FormShow(TObject* Sender) override;
  virtual void b_detalheClick(TObject* Sender);
  virtual void b_imprimeClick(TObject* Sender);
};

extern TF_AprovacaoTituloPagarDetalhe* F_AprovacaoTituloPagarDetalhe;

// Shows the return detail of a receivable title of the company, modally,
// and frees it.
void MostraDetalhesDevolucao(double Titulo, double Empresa);
// The receivable title's detail opens the return detail of its title
// ("Detalhes da Devolução"): a step of the main block of the library that
// carries the returns.
void InstalaDetalhesDevolucao();

}  // namespace vorta
