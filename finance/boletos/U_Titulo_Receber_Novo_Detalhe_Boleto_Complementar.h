#pragma once
// "Título a Receber Detalhe - Boleto Complementar": a title whose boleto no
// longer tells what is owed is converted by the database into a new title
// (complementary when part of it was received, substitute otherwise) with
// the number, account, collection species, bank, bank account, due date and
// value the clerk confirms here; the new title is shown read-only
// (U_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.h) and its boleto printed.
// The conversion can be undone while the new title has no boleto. The
// receivable detail opens it for the title it shows.
#include <string>

#include "frame/C_Consult_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Titulo_Receber_Novo_Detalhe;

class TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public TF_Consult_Form5 {
 public:
  explicit TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(TComponent* owner);

  TSpeedButton* B_Gravar{};
  TLabel* txtCliente{};
  TEdit* edtTitulo{};
  TEdit* edtContaContabil{};
  TSpeedButton* btnContaContabil{};
  TLabel* lblContaContabil{};
  TEdit* edtEspecieCobranca{};
  TSpeedButton* btnEspecieCobranca{};
  TLabel* lblEspecieCobranca{};
  TEdit* edtBanco{};
  TSpeedButton* btnBanco{};
  TLabel* lblBanco{};
  TEdit* edtContaCorrente{};
  TSpeedButton* btnContaCorrente{};
  TLabel* lblContaCorrente{};
  TcxDateEdit* edtDataVencimento{};
  TRadioGroup* cxRadioGroupValor{};
  TLabel* txtValor{};

  TQuery* Q_NumeroTitulo{};
  TQuery* Q_LocalizaTitulo{};
  TQuery* Q_TituloReceberGerado{};
  TDataSource* DS_TituloReceberGerado{};
  TQuery* Q_VerificaBoleto{};
};

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar
    : public TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar {
 public:
  explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(TComponent* owner);

  std::string v_origem_processo;  // "C" complementary, "S" substitute
  std::string v_numero_titulo;
  double v_sequencial_conta_corrente = 0;
  double OldCodBanco = 0;
  double NewCodBanco = 0;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  // The next instalment number of the title's number that no title of its
  // company, client and species has yet.
  std::string ProximoNumeroTitulo(double Titulo);
  virtual void B_GravarClick(TObject* Sender);
  virtual void b_detalheClick(TObject* Sender);
  virtual void b_imprimeClick(TObject* Sender);
  virtual void cxRadioGroupValorClick(TObject* Sender);
  virtual void edtContaContabilExit(TObject* Sender);
  virtual void edtEspecieCobrancaExit(TObject* Sender);
  virtual void edtBancoEnter(TObject* Sender);
  virtual void edtBancoExit(TObject* Sender);
  virtual void edtContaCorrenteExit(TObject* Sender);
  virtual void btnContaContabilClick(TObject* Sender);
  virtual void btnEspecieCobrancaClick(TObject* Sender);
  virtual void btnBancoClick(TObject* Sender);
  virtual void btnContaCorrenteClick(TObject* Sender);

 private:
  TQuery& Titulo() const;
  void ReabreGerado();
  // The bank's account of that number, within the title's companies.
  int ContasDoNumero(const std::string& Numero);
  TF_Titulo_Receber_Novo_Detalhe* detalhe_;
};

}  // namespace vorta
