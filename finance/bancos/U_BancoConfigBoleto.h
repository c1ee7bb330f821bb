#pragma once
// "Detalhes Pagamento Eletrônico" of the livestock register's bank detail
// (U_BancoDetalhe.h): one field of the bank's boletos: which
// column of the payable titles it fills, where it starts and how long it
// is, in the bar code or in the digitable line. Only a column the payable
// titles have is taken. The field of a bar-code type (U_Config_Boleto.h) is
// the same form over another list and the payment modality's columns.
#include "frame/C_DetailGrid5.h"
#include "frame/C_PesquisaGlobal.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_BancoDetalhe;

class TCF_BancoConfigBoleto : public TF_DetailGrid5 {
 public:
  // The bank detail's own fields.
  explicit TCF_BancoConfigBoleto(TComponent* owner);

  TDBEdit* DBEdit1{};  // "Ordem"
  TDBEdit* DBEdit2{};  // "Campo"
  TSpeedButton* SpeedButton1{};
  TDBEdit* DBEdit3{};              // "Descrição"
  TDBEdit* DBEdit4{};              // "Posição"
  TDBEdit* DBEdit5{};              // "Tamanho"
  TDBRadioGroup* DBRadioGroup1{};  // " Tipo "
  // The columns a field may name, by name.
  TQuery* Q_Campos{};

  // Whether `nome` is one of Q_Campos' columns; spelled as the catalogue
  // stores it when `exato`, in any case otherwise.
  bool EhColuna(const std::string& nome, bool exato);
  // The clerk picks one of the columns, which the field then names.
  void EscolheColuna(pgStyle Estilo);

 protected:
  // The rows edited (`fonte`), the statement listing the columns they may
  // name, and the name and hint of the column lookup button.
  struct TOrigemCampos {
    TDataSource* fonte;
    const char* colunas;
    const char* botao;
    const char* dica;
  };
  TCF_BancoConfigBoleto(TComponent* owner, const TOrigemCampos& origem);

 private:
  const char* colunas_;
};

class TF_BancoConfigBoleto : public TCF_BancoConfigBoleto {
 public:
  explicit TF_BancoConfigBoleto(TComponent* owner);

  void FormClose(TObject* Sender, TCloseAction& Action) override;
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void DBEdit2Exit(TObject* Sender);
  // Whether `nome` is a column of the payable titles.
  bool CampoValido(const std::string& nome);

 private:
  TF_BancoDetalhe* banco_;
};

}  // namespace vorta
