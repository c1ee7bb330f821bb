#pragma once
// The advance form of a cattle purchase order ("Adiantamentos"): one advance
// paid to the rancher, or to a third party on his behalf, before the
// settlement. The order detail creates it once, with itself as owner, into
// F_OrdemCompraAdiantamento and opens it on its Q_Adiantamento with
// NovoRegistro and AlteraRegistro; the checks run when the advance is posted
// are the detail's (Q_AdiantamentoBeforePost), and they read this form's
// title species and "Deduzir do Acerto Final".
//
// The source lives in U_OrdemCompraAdiantamento/: Construcao (the
// controls), Campos (showing, the searches and the exits), Gravacao (the
// save) and Recibo (the receipt of the advance).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_OrdemCompraDetalhe;

// The payables list and its detail (TF_Titulo_Pagar, F_Titulo_Pagar_Detalhe)
// as an advance's payable title uses them: created for one action and
// released after it.
class TTitulosPagarAdiantamento {
 public:
  virtual ~TTitulosPagarAdiantamento() = default;
  // Opens the list empty (chave 1, empresa 0, the user), lets the detail
  // choose the title's local company (titulo 1), inserts a title with these
  // values and shows the detail on it modally with AtivaOuDesativa 1, the
  // origin read-only and disabled, the supplier and its search disabled, new
  // disabled and DBEdit7 read-only. The clerk completes and saves the title
  // there, or leaves it. Returns the SEQUENCIAL_TITULO_PAGAR the new row had.
  virtual Variant NovoTitulo(const std::vector<std::pair<std::string, Variant>>& Campos) = 0;
  // Opens the list on the title, open, settled and overdue alike; false when
  // the user does not see it. When listed, hides the new commands, makes the
  // origin read-only and changes the title through the list's own change.
  virtual bool AlteraTitulo(const Variant& Chave) = 0;
};
using TCriaTitulosPagar =
    std::function<std::unique_ptr<TTitulosPagarAdiantamento>(TComponent* owner)>;

inline constexpr TClassInfo kTF_OrdemCompraAdiantamento{"TF_OrdemCompraAdiantamento",
                                                        &kTF_DetailGrid5};

class TF_OrdemCompraAdiantamento : public TF_DetailGrid5 {
  VORTA_CLASS(kTF_OrdemCompraAdiantamento)
 public:
  explicit TF_OrdemCompraAdiantamento(TComponent* owner);
  ~TF_OrdemCompraAdiantamento() override;

  // How the payables screens are created for an advance's title: the
  // payables' own opener unless a test puts another in.
  static TCriaTitulosPagar CriaTitulosPagar;

  TSpeedButton* B_Imprimir{};  // "&Imprimir": the advance's receipt
  TLabel* Label1{};            // "Data Pagamento"
  TcxDBDateEdit* DBEdit1{};
  TDBEdit* DBEditValor{};  // "Valor"
  TDBComboBox* DBComboBoxTipo{};
  TcxDBCheckBox* DBCheckBoxDeduzir{};  // "Deduzir do Acerto Final"
  TDBLookupComboBox* DBLookupEspecieTitulo{};
  TLabel* lblEmpenho{};  // "Empenho" or "Conta Contábil"
  TDBEdit* DBEdit6{};
  TSpeedButton* SpeedButton1{};
  TDBEdit* DBTextEmpenho{};
  TDBEdit* DBEdit7{};  // the paying company ("Local")
  TSpeedButton* SpeedButton2{};
  TDBEdit* DBTextEmpresa{};
  TGroupBox* GroupBox1{};  // "Favorecido"
  TDBEdit* DBEdit2{};      // "Nome"
  TDBEdit* DBEdit3{};      // "Banco"
  TSpeedButton* SpeedButton12{};
  TDBEdit* DBTextBanco{};
  TSpeedButton* SpeedButton3{};  // the rancher's accounts
  TDBEdit* DBEdit4{};            // "Agência"
  TDBEdit* DBEditDigitoAgencia{};
  TDBEdit* DBEdit5{};  // "Conta"
  TDBEdit* DBEditDigitoConta{};
  TcxDBRadioGroup* DBRadioGroupTipoConta{};  // "Tipo"
  TLabel* Label14{};                         // "CNPJ/CPF", then "CNPJ" or "CPF"
  TDBEdit* edtCnpjCpf{};
  TcxDBRadioGroup* rdgTipoFavorecido{};
  TCheckBox* ChkBxIncluirContaCorrenteEntidade{};

  // The title species the user may use.
  TQuery* Q_EspecieTitulo{};
  TDataSource* DS_EspecieTitulo{};

  // The receipt, laid out once.
  std::unique_ptr<TBandedReport> rbRecibo;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void B_ImprimirClick(TObject* Sender);
  void DBComboBoxTipoExit(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void DBEdit7Exit(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton12Click(TObject* Sender);
  void rdgTipoFavorecidoClick(TObject* Sender);

  // plano_contas_unificado of the configuration, as the show read it.
  int plano_contas_unificado = 0;

 private:
  TF_OrdemCompraDetalhe* Detalhe() const;
  TQuery* Adiantamento() const;
  // The order row the advance belongs to.
  TQuery* Ordem() const;
  void EditaAdiantamento();
  void MontaRecibo();
  bool logoCarregado_ = false;
};

extern TF_OrdemCompraAdiantamento* F_OrdemCompraAdiantamento;

}  // namespace vorta
