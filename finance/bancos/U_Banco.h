#pragma once
// "Banco": the banks the plant works with. The payables' payment-modality
// form opens the list as a register, into F_Banco, and reads nothing back.
// Each library has its own bank detail over this list: the sales and
// incoming-note libraries the receivables register's (U_Banco_Detalhe.h:
// cheque form, payment file, bar-code types, statement texts, financial
// products), the livestock library its own (U_BancoDetalhe.h: default
// account, boleto fields, cheque and boleto models). The library says which
// when it loads (DefineCadastroBancos); the receivables register is the
// default.
#include "frame/C_EntryGrid5.h"

namespace vorta {

class TF_Banco_Detalhe;
class TF_BancoDetalhe;
class TF_DetailGrid5;

// Which bank detail the library's register opens.
enum class TCadastroBancos { Recebiveis, Pecuaria };
void DefineCadastroBancos(TCadastroBancos Cadastro);
TCadastroBancos CadastroBancos();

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

  // The detail of the library's register; the other is null.
  TF_Banco_Detalhe* F_Banco_Detalhe{};
  TF_BancoDetalhe* F_BancoDetalhe{};
  TF_DetailGrid5* Detalhe() const;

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
