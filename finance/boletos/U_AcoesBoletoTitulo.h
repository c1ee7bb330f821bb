#pragma once
// The boleto actions of the receivable detail's "Boleto" tab: "Visualiza"
// shows the title's newest stored boleto (offering to generate one when
// there is none), "Atualizar" opens the print dialog for a new boleto,
// after the note, settlement, value-instruction and homologation checks,
// "Envia" e-mails the newest boleto through the notification composer, and
// "Complementar" and "Substituir" convert a title whose boleto no longer
// tells what is owed into a new title with a boleto of its own
// (U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h). The "Visualiza" of
// the "Serasa/PEFIN" tab makes and shows the boleto of the title's
// credit-bureau item, stored on the item. The detail creates them on its
// tabs and keeps them for its lifetime.
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Titulo_Receber_Novo_Detalhe;

// The refusals that send the clerk to "Complementar" or "Substituir".
extern const char* const kMsgHistoricoRecebimento;
extern const char* const kMsgValorModificado;

// Whether the title was ever settled, wholly or in part: a bank, cheque or
// invoice receipt, or a write-off on the title itself.
bool PossuiHistoricoRecebimento(const Variant& Titulo);
// Whether a value-changing instruction was given to a title that has a
// boleto, which the boleto no longer shows.
bool PossuiInstrucaoValor(const Variant& Titulo);

class TAcoesBoletoTitulo {
 public:
  explicit TAcoesBoletoTitulo(TF_Titulo_Receber_Novo_Detalhe& Detalhe);

  TSpeedButton* btnVisualizaBoleto{};
  TSpeedButton* btnEnvia{};
  TSpeedButton* btnNovoBoleto{};
  TSpeedButton* btnComplementar{};
  TSpeedButton* btnSubstituirBoleto{};
  TSpeedButton* btnVisualizaBoletoSerasa{};
  TcxGrid* cxGridBoleto{};  // the title's boletos
  TQuery* Q_InstrucaoValor{};
  TQuery* Q_VerficaConversao{};
  TQuery* Q_RetiradaBanco{};

  void btnVisualizaBoletoClick(TObject* Sender);
  void btnEnviaClick(TObject* Sender);
  void btnNovoBoletoClick(TObject* Sender);
  void btnComplementarClick(TObject* Sender);
  void btnSubstituirBoletoClick(TObject* Sender);
  void btnVisualizaBoletoSerasaClick(TObject* Sender);
  // The credit-bureau tab's button, on the panel the detail gives it.
  void CriaBotaoSerasa(TWinControl* Painel);

 private:
  // What "Complementar" and "Substituir" share: the conversion dialog for
  // the title, then the title's open value and tabs again.
  void Converte(const char* Origem, const char* Titulo);
  // The title a conversion may take: one with a boleto, its note
  // authorised, not itself made by a boleto conversion (else `Convertido`).
  Variant TituloConvertivel(const char* Convertido);
  // The title's bank-withdrawal instruction is there, and what it owes.
  bool PodeConverter();
  TF_Titulo_Receber_Novo_Detalhe& d_;
};

}  // namespace vorta
