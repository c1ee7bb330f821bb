#pragma once
// "Banco": the banks the plant works with. Each is edited in
// U_BancoDetalhe.h with its default current account, the print positions
// of its cheque form, the export that prints its boletos and where a
// payable title's columns sit in its boletos. The payables' payment-modality
// form opens the list as a register, into F_Banco, and reads nothing back.
#include "frame/C_EntryGrid5.h"

namespace vorta {

class TF_Banco_Detalhe;

// The list's layout: the banks with their default account, kept in
// MainTable's cache until the detail saves a row.
class TCF_Banco : public TF_EntryGrid5 {
 public:
  explicit TCF_Banco(TComponent* owner);
};

class TF_Banco : public TCF_Banco {
 public:
  explicit TF_Banco(TComponent* owner);
  ~TF_Banco() override;

  TF_Banco_Detalhe* F_Banco_Detalhe{};

  virtual void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void B_LocalizaClick(TObject* Sender) override;

 private:
  // The default account the row's account number names among the bank's
  // own accounts.
  void AjustaContaCorrente(TDataSet& DataSet);
};

extern TF_Banco* F_Banco;

}  // namespace vorta
