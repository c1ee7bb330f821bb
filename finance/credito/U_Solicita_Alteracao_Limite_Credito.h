#pragma once
// The requests to change a client's credit limit ("Solicitação de Limite de
// Crédito"), by period and client; each is entered and changed in the detail
// U_Solicita_Alteracao_Limite_Credito_Detalhe.h, which the list creates
// (owned by the application) and the order entry reaches directly through
// DadosCliente. The list is for users of a company whose credit analysis is
// on and who may request credit; it closes itself otherwise.
#include "frame/C_EntryGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Solicita_Alteracao_Limite_Credito : public TF_EntryGrid5 {
 public:
  explicit TF_Solicita_Alteracao_Limite_Credito(TComponent* owner);
  ~TF_Solicita_Alteracao_Limite_Credito() override;

  TPanel* Panel1{};
  TcxDateEdit* edtDataInicial{};
  TcxDateEdit* edtDataFinal{};
  TEdit* edtCliente{};
  TSpeedButton* b_cliente{};
  TLabel* lblCliente{};
  TcxGrid* cxGrid1{};
  TMenuItem* Localiza1{};

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_LocalizaClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  virtual void B_NovoClick(TObject* Sender);
  void edtClienteExit(TObject* Sender);
  void b_clienteClick(TObject* Sender);

 private:
  void Consulta();
};

extern TF_Solicita_Alteracao_Limite_Credito* F_Solicita_Alteracao_Limite_Credito;

}  // namespace vorta
