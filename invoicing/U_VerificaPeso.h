#pragma once
// "Verificação de Pesos": what the truck scale weighed against what the
// romaneios of that weighing shipped. Invoicing stops here while the
// difference is neither released nor justified; a supervisor with the right
// releases it with their own login and a justification. The screen ends
// with mrOk only after a release.
//
// The weighing queries are the screen's own, opened for the romaneio to
// invoice (AbrePesagem) by the invoicing step before it is shown.
#include <string>

#include "frame/C_Form.h"
#include "platform/db/Query.h"

namespace vorta {

class TF_VerificaPeso : public TF_Single_Form {
 public:
  explicit TF_VerificaPeso(TComponent* owner);
  ~TF_VerificaPeso() override;

  TButton* btnLiberar{};  // "Liberar Divergência"
  TGroupBox* grpPesagem{};
  TLabel* lblPesagem{};
  TLabel* lblPesoLiquidoPesagem{};
  TLabel* lblTaraPesagem{};
  TLabel* lblPesoBrutoPesagem{};
  TGroupBox* grpRomaneio{};
  TLabel* lblRomaneio{};
  TLabel* lblPesoLiquidoRomaneio{};
  TLabel* lblCaixasRomaneio{};
  TLabel* lblPesoBrutoRomaneio{};
  TLabel* lblGanchoRomaneio{};
  TLabel* lblPalletRomaneio{};
  TGroupBox* grpMesmaPesagem{};
  TLabel* lblGanchoPesagem{};
  TLabel* lblLiquidoPesagem{};
  TLabel* lblPalletPesagem{};
  TLabel* lblCaixasPesagem{};
  TLabel* lblBrutoPesagem{};
  TLabel* lblRomaneiosPesagem{};
  TGroupBox* grpDiferenca{};
  TLabel* lblDiferenca{};
  TLabel* lblDiferencaExplicacao{};
  TGroupBox* grpDiferencaLocal{};
  TLabel* lblDiferencaCaixaria{};
  TLabel* lblDiferencaTendal{};
  TLabel* lblDiferencaTotal{};

  TQuery* Q_Pesagem{};
  TQuery* Q_PesoRomaneios{};
  TQuery* Q_PesoTipoFrota{};
  TQuery* Q_Permissao{};

  double Diferenca = 0;

  // Opens the weighing of the romaneio and the totals of its weighing.
  void AbrePesagem(double Romaneio);

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  virtual void btnLiberarClick(TObject* Sender);

 private:
  void AbrePesoRomaneios();
  // Scale weight taken at a loading place (1 boxes, 2 rail) minus what the
  // weighing's romaneios shipped from there; 0 without a partial weight.
  double DiferencaNoLocal(int Local);
};

extern TF_VerificaPeso* F_VerificaPeso;

// The totals of a weighing (:id_pesagem) over its master romaneios and their
// children, and the fleet-type limits of a romaneio's vehicle (:romaneio).
// The invoicing step measures the difference with the same statements, so
// that it stops on exactly the figure this screen shows and mails.
std::string SqlPesoRomaneios();
std::string SqlPesoTipoFrota();

}  // namespace vorta
