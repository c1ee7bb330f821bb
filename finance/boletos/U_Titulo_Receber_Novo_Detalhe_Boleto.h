#pragma once
// The dialog in which a clerk produces the boleto of one receivable title:
// views it, prints it or e-mails it, with a base date, a justification and
// the value the boleto carries. Accounts of remittance type "PM" or "PA" go
// through the registration service (U_PlugBoleto.h); all others through the
// boleto generator it holds for its lifetime. The receivable detail opens
// it for one title; the receivables list drives it title after title in
// batch mode.
//
// What the openers share with it: the list's remembered choices (Escolhas),
// the detail's homologation-error flag, the list's inconsistency record and
// the detail's boleto list, which it reopens after a registered boleto.
#include <functional>
#include <memory>
#include <string>

#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "frame/C_Print_Form5.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

struct TEscolhasImpressaoBoleto {
  std::string ImprimeVisualiza;  // "V" or "I"
  std::string ImpressaoBoletoDataBase;
  std::string ImpressaoBoletoJustificativa;
  int ImpressaoBoletoValorDocumento = 0;
};

class TF_Titulo_Receber_Novo_Detalhe_Boleto : public TF_Print_Form5 {
 public:
  explicit TF_Titulo_Receber_Novo_Detalhe_Boleto(TComponent* owner);
  ~TF_Titulo_Receber_Novo_Detalhe_Boleto() override;

  bool NovoBoletoGerado = false;
  bool ImpressaoBoletoPelaTelaTituloReceber = false;
  // Batch mode: the title already has its boleto, which view and print
  // show or print again and "Envia" sends; it takes no new number at the
  // bank.
  bool BoletoJaGerado = false;
  double SequencialTitulo = 0;
  // The title's original due date, as the list's current row holds it.
  TDateTime DataVencimentoOriginal;

  TEscolhasImpressaoBoleto* Escolhas = nullptr;
  bool* vErroHomologacao = nullptr;
  std::function<void(double Titulo, const std::string& Mensagem)> InsereInconsistencia;
  std::function<void()> ReabreBoletosTitulo;

  TLabel* lblDataBase{};
  TcxDateEdit* edtDataBase{};
  TLabel* lblJustificativa{};
  TMemo* mmJustificativa{};
  TRadioGroup* rdgValorDocumento{};
  TQuery* qryParametrosFinanceiro{};
  TF_eDocImpressaoBoleto* Gerador{};

  void setSequencialTitulo(double vSequencialTitulo);
  bool getNovoBoletoGerado() const { return NovoBoletoGerado; }
  void habilitaOpcaoValorDocumento(bool habilitar);
  void HabilitaDesabilitaComponentes(bool habilitar);

  void FormShow(TObject* Sender) override;
  void B_VisualizaClick(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender) override;
  virtual void B_EnviaClick(TObject* Sender);
  virtual void rdgValorDocumentoClick(TObject* Sender);

 private:
  void Produz(bool Visualizar);
  // False after telling the clerk why the base date does not do.
  bool ValidaDataBase();
  // The boleto keeps the justification in a column of 4000 characters: a
  // longer one is refused here, before the title takes its bank number.
  bool JustificativaCabe();
  std::string BuscaTipoRemessaTitulo();
  void RegistraPeloServico(bool Visualizar);
  // A failure of the title's boleto: shown outside a batch; in a batch
  // recorded as the title's inconsistency, and the dialog closes.
  void FalhaDoTitulo(const std::exception& e);
  void Envia();
  TDateTime DataBase() const;
};

extern TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto;

// The remittance type of the title's account ("PM" and "PA" register
// through the service).
std::string TipoRemessaTitulo(double Titulo);
// The title as the registration service's render and print take it.
Owned<TQuery> SolicitaPlugBoleto(double Titulo);

}  // namespace vorta
