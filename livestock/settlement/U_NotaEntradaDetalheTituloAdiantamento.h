#pragma once
// "Título Adiantamento": the open advance and contract titles of the
// settlement note's supplier group and company group; the chosen ones are
// attached to the note before a new instalment is proposed. Created by the
// note detail's "Inclui Vencimento" for one use, shown only when it lists
// a title.
#include "frame/C_Form5.h"
#include "platform/db/Query.h"

namespace vorta {

class TDBGrid;

class TCF_OrdemCompraTituloAdiantamento : public TF_Single_Form5 {
 public:
  explicit TCF_OrdemCompraTituloAdiantamento(TComponent* owner);

  TQuery* Q_Titulo_Adiantamento{};
  TDataSource* DS_Titulo_Adiantamento{};
  TDBGrid* DBGrid1{};
  TSpeedButton* SpeedButton1{};  // "Adiciona no Vencimento"
};

class TF_NotaEntradaDetalheTituloAdiantamento : public TCF_OrdemCompraTituloAdiantamento {
 public:
  explicit TF_NotaEntradaDetalheTituloAdiantamento(TComponent* owner);

  // The candidates for the supplier's CGC in the company.
  void AbreTitulos(const Variant& Cgc, const Variant& Empresa);
  virtual void SpeedButton1Click(TObject* Sender);

 private:
  Variant cgc_, empresa_;
};

}  // namespace vorta
