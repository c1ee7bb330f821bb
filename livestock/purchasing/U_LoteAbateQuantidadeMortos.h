#pragma once
// "Quantidade Animais Mortos Lote": before a batch's weighing is closed the
// clerk confirms how many of its animals died in transit (from the pens)
// and in the holding pen; the save checks both against the batch's
// weighings of the company's typings for them, and that no more animals
// were weighed than received.
//
// The reclassification creates it, opens MainTable for the batch, puts the
// row in edit with the given values (the dead in transit and their weight,
// the dead in the holding pen and theirs, the company, the weighings) and
// shows it with AlteraRegistro; it reads vConfirmado afterwards: false until
// a save passed the checks.
#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_LoteAbateQuantidadeMortos : public TF_DetailGrid5 {
 public:
  explicit TF_LoteAbateQuantidadeMortos(TComponent* owner);

  TQuery* Q_LoteAbate{};
  TUpdateSQL* UPD_LoteAbate{};
  TDataSource* DS_LoteAbate{};
  TDBEdit* edtMortosViagem{};
  TDBEdit* edtMortosSequestro{};
  TDBEdit* edtTotalMortos{};
  TDBEdit* edtPesoMortosViagem{};
  TDBEdit* edtPesoMortosSequestro{};
  TDBEdit* edtPesoTotalMortos{};

  bool vConfirmado = false;

  // Opens the batch's row.
  void AbreLote(const Variant& Lote);

  void FormShow(TObject* Sender) override;
  void Q_LoteAbateBeforePost(TDataSet& DataSet);
  void edtMortosExit(TObject* Sender);
};

}  // namespace vorta
