#pragma once
// "Detalhes da Forma de Pagamento": one payment form of the selected note of
// the settlement item screen, edited on that screen's Q_FormaPagamento: the
// form proposes the due date and the account, the percentage gives the
// value. The row's checks on save are Q_FormaPagamento's (they read the
// values kept here).
//
// TCF_DetalheAcertoFormaPagamento is the layout the payment-form screens
// share (this one and the order settlement's, U_AcertoDetalheItem.h): the
// payment form with its search, the due date, the title species, the
// percentage and value, and the commitment (or ledger account) with its
// search, all on the row of the data source the screen is built on. The
// descendant says from which day the due date counts, whether the order is a
// transfer, the company parameters and the company.
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TCF_DetalheAcertoFormaPagamento : public TF_DetailGrid5 {
 public:
  TCF_DetalheAcertoFormaPagamento(TComponent* owner, TDataSource* Fonte);

  TDBEdit* DBEdit1{};  // payment form
  TSpeedButton* SpeedButton12{};
  TDBEdit* DBText1{};
  TDBEdit* DBEditData{};                   // "Vencimento"
  TDBLookupComboBox* DBLookupComboBox1{};  // "Espécie Título"
  TDBEdit* DBEdit3{};                      // "Porcentagem"
  TDBEdit* DBEdit4{};                      // "Valor"
  TLabel* Label7{};                        // "Empenho" or "Conta Contábil"
  TDBEdit* DBEdit2{};                      // commitment or account
  TSpeedButton* SpeedButton1{};
  TDBEdit* DBText2{};
  TQuery* Q_EspecieTitulo{};
  TDataSource* DS_EspecieTitulo{};

  int plano_contas_unificado = 0;

  // Under a unified chart, whether the commitment is an active, financial
  // leaf account of the company or of the company it is a branch of.
  static bool ContaContabilValida(const Variant& Empenho, const Variant& Empresa);

  void FormShow(TObject* Sender) override;
  virtual void SpeedButton12Click(TObject* Sender);
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void DBEdit3Exit(TObject* Sender) = 0;
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void DBEdit2Exit(TObject* Sender);

 protected:
  // The payment-form row being edited.
  TQuery* Linha() const;
  // The day the form's days count from.
  virtual TDateTime BaseVencimento() = 0;
  virtual bool CompraTransferencia() = 0;
  // The company parameters (EMPENHO_TRANSFERENCIA).
  virtual TQuery* Parametros() = 0;
  virtual Variant Empresa() = 0;
  // Whether the form's code proposes the commitment (cash or term).
  virtual bool PropoeEmpenho() { return true; }
  // Whether code 99 gives the due date back to the clerk (enabled and
  // editable), or only clears its read-only mark.
  virtual bool HabilitaVencimento99() { return true; }
  // Whether another code dates and locks the due date only when its form is
  // found, or whatever the code.
  virtual bool TravaVencimentoSoComForma() { return false; }
  void TravaVencimento(bool Trava);
  // The due date as code 99 leaves it.
  void LiberaVencimento99();

 private:
  TDataSource* fonte_;
  // The payment form the row held when the clerk entered its code.
  double codigoAoEntrar_ = 0;
};

class TF_DetalheAcertoFormaPagamento : public TCF_DetalheAcertoFormaPagamento {
 public:
  explicit TF_DetalheAcertoFormaPagamento(TComponent* owner);
  ~TF_DetalheAcertoFormaPagamento() override;

  double porcentagem_anterior = 0;
  double valor_anterior = 0;
  double VvalorOcorrencia = 0;
  std::string New_Porcentagem;
  std::string Old_Porcentagem;

  void FormShow(TObject* Sender) override;
  virtual void DBEdit3Enter(TObject* Sender);
  void DBEdit3Exit(TObject* Sender) override;

 protected:
  TDateTime BaseVencimento() override;
  bool CompraTransferencia() override;
  TQuery* Parametros() override;
  Variant Empresa() override;
};

extern TF_DetalheAcertoFormaPagamento* F_DetalheAcertoFormaPagamento;

}  // namespace vorta
