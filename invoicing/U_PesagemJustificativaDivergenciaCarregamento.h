#pragma once
// The justification a supervisor writes to release a loading-weight
// divergence. It is stored on every romaneio of the weighing and then mailed
// to the supervisor's superiors; nothing is mailed unless it was stored.
#include <string>

#include "frame/C_Form5.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"

namespace vorta {

struct TDadosJustificativa {
  double codigoEmpresa = 0;  // company whose mail account sends the notice
  char tipo = 'P';           // 'P': loading-weight release
  double idPesagem = 0;
  double pesagem1 = 0;  // scale net weight
  double pesagem2 = 0;  // shipped gross weight
  double diferenca = 0;
  double limiteMenor = 0;
  double limiteMaior = 0;
  std::string romaneio;  // the romaneio numbers
  TDateTime ultimaPesagem;
  std::string placa;
  std::string strMensagem;       // headline
  std::string usuario;           // who releases
  std::string strJustificativa;  // out: the text typed, trimmed
};

class TF_PesagemJustificativaDivergenciaCarregamento : public TF_Single_Form5 {
 public:
  explicit TF_PesagemJustificativaDivergenciaCarregamento(TComponent* owner);
  ~TF_PesagemJustificativaDivergenciaCarregamento() override;

  TSpeedButton* B_Gravar{};
  TLabel* lblMensagem{};
  TPanel* pnlDados{};
  TLabel* lblTitulo[5]{};
  TLabel* lblValor[5]{};
  TMemo* mmoJustificativa{};
  TMemo* mmoTemplateEmail{};  // hidden: the body as a database expression
  TQuery* Q_Grava{};
  TQuery* Q_ContaEmail{};
  TQuery* Q_Destinatarios{};
  TQuery* Q_Corpo{};

  TDadosJustificativa dadosJustificativa;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  virtual void FormResize(TObject* Sender);
  virtual void B_GravarClick(TObject* Sender);

 private:
  void EnviaEmail();
};

extern TF_PesagemJustificativaDivergenciaCarregamento*
    F_PesagemJustificativaDivergenciaCarregamento;

}  // namespace vorta
