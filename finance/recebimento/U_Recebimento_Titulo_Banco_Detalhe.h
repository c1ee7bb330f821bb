#pragma once
// The settlement values of one title being settled: gross or net amount,
// two surcharges and two discounts with their ledger accounts, the date and
// a remark. It edits the current work row of the settlement screen
// (F_Recebimento_Titulo->Q_Recebimento_Titulo) and holds nothing of its own;
// its Tag tells the opener how it was left (1 "&Grava", 0 "&Sair"). In return
// mode it never saves: the row keeps the values it had when opened.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Recebimento_Titulo;

class TF_Recebimento_Titulo_Banco_Detalhe : public TF_DetailGrid2 {
 public:
  explicit TF_Recebimento_Titulo_Banco_Detalhe(TComponent* owner);
  ~TF_Recebimento_Titulo_Banco_Detalhe() override;

  TDBEdit* DBText_Especie{};
  TDBEdit* DBText_Numero{};
  TDBEdit* DBText_Vencimento{};
  TDBEdit* DBText_Valor{};
  TDBEdit* DBText_Aberto{};
  TcxDBDateEdit* DBDateEdit1{};
  TRadioButton* Radio_Bruto{};
  TRadioButton* Radio_Liquido{};
  TDBEdit* DBEdit1{};   // VALOR_BRUTO
  TDBEdit* DBEdit6{};   // VALOR_LIQUIDO
  TDBEdit* DBEdit7{};   // ACRESCIMO1
  TDBEdit* DBEdit8{};   // ACRESCIMO2
  TDBEdit* DBEdit9{};   // DESCONTO1
  TDBEdit* DBEdit10{};  // DESCONTO2
  TDBEdit* DBEdit11{};  // CONTA_CA1
  TDBEdit* DBEdit12{};  // CONTA_CA2
  TDBEdit* DBEdit13{};  // CONTA_CD1
  TDBEdit* DBEdit14{};  // CONTA_CD2
  TSpeedButton* b_ca1{};
  TSpeedButton* b_ca2{};
  TSpeedButton* b_cd1{};
  TSpeedButton* b_cd2{};
  TLabel* Label_CA1{};
  TLabel* Label_CA2{};
  TLabel* Label_CD1{};
  TLabel* Label_CD2{};
  TDBMemo* DBMemo1{};

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_GravaClick(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  void Verifica_Opcao(TObject* Sender);
  void Atualiza_Valor();
  // The account's description beside its field.
  void DescricaoConta(TDBEdit* Campo);

 private:
  TF_Recebimento_Titulo* tela_ = nullptr;
  void PesquisaConta(TDBEdit* Campo);
};

extern TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe;

}  // namespace vorta
