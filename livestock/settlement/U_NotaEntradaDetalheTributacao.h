#pragma once
// "Nota  Entrada Detalhe  Tributação": one ICMS or IPI row of the
// settlement note, bound to the note detail's tax rows
// (U_NotaEntradaDetalhe.h), which check and write it. Created with the
// detail and freed with it. Which amounts may be typed follows the tax and
// its kind.
#include "frame/C_DetailGrid2.h"

namespace vorta {

class TDBEdit;
class TDBRadioGroup;

class TF_NotaEntradaDetalheTributacao : public TF_DetailGrid2 {
 public:
  explicit TF_NotaEntradaDetalheTributacao(TComponent *owner);

  TDBEdit *DBEdit1{}, *DBEdit2{}, *DBEdit3{}, *DBEdit4{}, *DBEdit5{};
  TDBRadioGroup *cx1{}, *cx2{};  // "Tipo Imposto", "Tipo"
  TLabel *Label2{}, *Label4{};   // the two "%" marks, which save

  void FormShow(TObject *Sender) override;
  void AbilitaDesabilita();
};

}  // namespace vorta
