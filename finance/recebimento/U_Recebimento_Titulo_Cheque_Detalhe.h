#pragma once
// One post-dated cheque of a settlement by cheque: the drawer's bank,
// agency, account and cheque number, typed or taken from its CMC-7 line
// (a serial reader of the workstation, or the line typed or scanned into
// its field), its due dates, bearer and amount.
#include <string>

#include "frame/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/ComPort.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Recebimento_Titulo;

class TF_Recebimento_Titulo_Cheque_Detalhe : public TF_DetailGrid2 {
 public:
  explicit TF_Recebimento_Titulo_Cheque_Detalhe(TComponent* owner);
  ~TF_Recebimento_Titulo_Cheque_Detalhe() override;

  TDBEdit* DBEdit1{};  // CODIGO_BANCO
  TSpeedButton* b_banco{};
  TDBEdit* DBText_Banco{};
  TDBEdit* DBEdit2{};  // CODIGO_AGENCIA
  TDBEdit* DBEdit3{};  // NUMERO_CONTA
  TDBEdit* DBEdit5{};  // NUMERO_CHEQUE
  TDBEdit* DBEdit4{};  // CODIGO_BARRA, the CMC-7 line
  TSpeedButton* B_CodigoBarra{};
  TDBEdit* DBEdit12{};  // CODIGO_ESPECIE
  TDBEdit* DBText_Especie{};
  TDBEdit* DBDateEdit1{};  // VENCIMENTO_ORIGINAL
  TDBEdit* DBDateEdit2{};  // VENCIMENTO
  TDBEdit* DBEdit_Portador{};
  TDBEdit* DBEdit_Valor{};
  TLabel* Label_Empenho{};
  TDBEdit* DBText_Empenho{};
  TLabel* Label_Cliente{};
  TComPort* ComPort{};
  TComDataPacket* ComDataPacket1{};
  TComLed* ComLed1{};
  TSpeedButton* B_Porta{};  // "Configurar"
  TQuery* Q_ParametroPerifericos{};

  bool mostra_valor = false;
  int utiliza_leitor_cheque = 0;
  std::string Tipo_Leitor;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void ConfiguraLeitor();
  void ComDataPacket1Packet(TObject* Sender, const std::string& Str);
  void DBEdit4Exit(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBDateEdit1Exit(TObject* Sender);
  void DBDateEdit2Exit(TObject* Sender);

 private:
  TF_Recebimento_Titulo* tela_ = nullptr;
  // Fills the cheque from its CMC-7 line.
  void LeLinha(const std::string& Linha);
};

extern TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe;

}  // namespace vorta
