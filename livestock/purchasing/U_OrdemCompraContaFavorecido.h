#pragma once
// The payee account dialog of a cattle purchase order ("Contas Bancárias do
// Favorecido"): one line of the order detail's Q_AcertoContasBancarias,
// typed or picked from the rancher's accounts. The detail inserts the line,
// creates the dialog into F_OrdemCompraContaFavorecido, shows it modally,
// releases it and reads its lines again. Posting the line runs the detail's
// before-post, which registers the account and copies it into the rancher's
// supplier record through this dialog's Q_Fornecedor: the dialog exists
// while a line is posted.
//
// The account search and the tax-id masks are shared with the advance form
// (U_OrdemCompraAdiantamento.h), which offers the rancher's accounts the
// same way.
#include <optional>
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_OrdemCompraDetalhe;

// One account of the rancher as the account search offers it: a register
// account, or the one kept on his supplier record (IdContaCorrente null).
struct TContaFavorecido {
  Variant Banco, IdContaCorrente, CodigoFavorecido, TipoConta;
  std::string Favorecido, CnpjCpf, Agencia, DigitoAgencia, Conta, DigitoConta, TipoPessoa;
};
// Shows the entity's active register accounts, then the account of its
// supplier record unless a register account has the same bank, agency,
// account and digits, in the shared search; the chosen one, nothing when
// the clerk cancels.
std::optional<TContaFavorecido> PesquisaContaFavorecido(const Variant& IdEntidade);
// The bank chosen in the shared search of the banks; Null when cancelled.
Variant PesquisaBanco();
// The configured edit mask of a tax id: the CNPJ's for "J", the CPF's for
// "F", empty for anything else.
std::string MascaraCnpjCpf(const std::string& TipoPessoa);

// The entities' account register (VORTA_FIN.CONTA_CORRENTE_ENTIDADE), as the
// payee accounts and the advances keep it. An account is the entity's bank,
// agency and account; the check digits tell nothing apart.
Variant ContaRegistrada(const Variant& IdEntidade, const Variant& Banco, const std::string& Agencia,
                        const std::string& Conta);
struct TNovaContaEntidade {
  Variant IdEntidade, Banco, TipoConta, Tipo;
  std::string Agencia, DigitoAgencia, Conta, DigitoConta, Nome, CnpjCpf, TipoPessoa;
};
// Registers an active account; its new key.
double RegistraContaEntidade(const TNovaContaEntidade& Conta);
// The account's tax id becomes CnpjCpf.
void AtualizaCnpjCpfConta(const Variant& IdContaCorrente, const std::string& CnpjCpf);

inline constexpr TClassInfo kTF_OrdemCompraContaFavorecido{"TF_OrdemCompraContaFavorecido",
                                                           &kTF_DetailGrid5};

class TF_OrdemCompraContaFavorecido : public TF_DetailGrid5 {
  VORTA_CLASS(kTF_OrdemCompraContaFavorecido)
 public:
  explicit TF_OrdemCompraContaFavorecido(TComponent* owner);
  ~TF_OrdemCompraContaFavorecido() override;

  TGroupBox* GroupBox1{};  // "Favorecido"
  TDBEdit* DBEdit2{};      // "Nome"
  TSpeedButton* SpeedButton3{};
  TcxDBRadioGroup* rdgTipoFavorecido{};
  TLabel* Label14{};  // "CNPJ/CPF", then "CNPJ" or "CPF"
  TDBEdit* edtCnpjCpf{};
  TDBEdit* DBEdit3{};  // "Banco"
  TSpeedButton* SpeedButton12{};
  TDBEdit* DBText2{};                // the bank's name
  TDBEdit* DBEdit4{};                // "Agência"
  TDBEdit* DBEdit8{};                // its digit
  TDBEdit* DBEdit5{};                // "Conta"
  TDBEdit* DBEdit9{};                // its digit
  TcxDBRadioGroup* DBRadioGroup1{};  // "Tipo"

  // The rancher's supplier record; each post or delete is stored at once.
  TQuery* Q_Fornecedor{};
  TUpdateSQL* UPD_Fornecedor{};
  TDataSource* DsContaCorrenteEntidade{};

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_GravaClick(TObject* Sender) override;
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton12Click(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void rdgTipoFavorecidoClick(TObject* Sender);

 private:
  TF_OrdemCompraDetalhe* Detalhe() const;
  TQuery* Linha() const;
  void EditaLinha();
};

extern TF_OrdemCompraContaFavorecido* F_OrdemCompraContaFavorecido;

}  // namespace vorta
