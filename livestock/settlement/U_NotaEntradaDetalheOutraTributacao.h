#pragma once
// "Detalhes do Imposto": one other-tax row of the settlement note (any tax
// but ICMS and IPI in Brazil), bound to the note detail's other-tax rows
// (U_NotaEntradaDetalhe.h). The value follows base and rate, except for the
// taxes typed by value.
#include "frame/C_DetailGrid5.h"

namespace vorta {

class TDBEdit;

class TCF_NotaEntradaDetalheOutraTributacao : public TF_DetailGrid5 {
 public:
  explicit TCF_NotaEntradaDetalheOutraTributacao(TComponent* owner);

  TDBEdit *DBEdit4{}, *DBEdit1{}, *DBEdit2{}, *DBEdit3{};
  TSpeedButton* b_imposto{};
  void ConsultaRegistro(TQuery* Query) override { AlteraRegistro(Query); }
};

class TF_NotaEntradaDetalheOutraTributacao : public TCF_NotaEntradaDetalheOutraTributacao {
 public:
  explicit TF_NotaEntradaDetalheOutraTributacao(TComponent* owner);

  void FormShow(TObject* Sender) override;
  virtual void DBEdit4Exit(TObject* Sender);
  virtual void b_impostoClick(TObject* Sender);
};

}  // namespace vorta
