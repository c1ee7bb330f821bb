#pragma once
// The boleto actions of the receivable detail's "Boleto" tab: "Visualiza"
// shows the title's newest stored boleto (offering to generate one when
// there is none) and "Atualizar" opens the print dialog for a new boleto,
// after the note, value-instruction and homologation checks. The detail
// creates them on its tab and keeps them for its lifetime.
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Titulo_Receber_Novo_Detalhe;

class TAcoesBoletoTitulo {
 public:
  explicit TAcoesBoletoTitulo(TF_Titulo_Receber_Novo_Detalhe& Detalhe);

  TSpeedButton* btnVisualizaBoleto{};
  TSpeedButton* btnNovoBoleto{};
  TQuery* Q_InstrucaoValor{};

  void btnVisualizaBoletoClick(TObject* Sender);
  void btnNovoBoletoClick(TObject* Sender);

 private:
  TF_Titulo_Receber_Novo_Detalhe& d_;
};

}  // namespace vorta
