#pragma once
// The data of the titles a freight document generates when it is printed or
// released for emission: the payable side (cost object, remark, due date and
// account of the payable title or of the incoming note) and the receivable
// side (cost object, collection kind, due date, remark and account). The
// dialog starts from the freight list's last title data and hands them back
// there on OK; which groups it shows follows the list's title conditions.
#include "frame/C_Filter.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_Fretes_CTRC;
class TQuery;

class TF_Fretes_CTRC_Titulo : public TFilter {
 public:
  explicit TF_Fretes_CTRC_Titulo(TComponent* owner);
  ~TF_Fretes_CTRC_Titulo() override;

  // ---- "Título a Pagar" / "Nota de Entrada" ----
  TGroupBox* GroupBox_Pagar{};
  TEdit* Edit_ObjetoCusto{};
  TLabel* Label_ObjetoCusto{};
  TSpeedButton* SB_ObjetoCusto{};
  TMemo* Memo_Observacao{};
  TLabel* Label_Vencimento{};
  TcxDateEdit* DateEdit_Vencimento{};
  TEdit* Edit_Empenho{};
  TLabel* Label_Empenho{};
  TSpeedButton* SB_Empenho{};

  // ---- "Título a Receber" ----
  TGroupBox* GroupBox_Receber{};
  TEdit* Edit_ObjetoCustoReceber{};
  TLabel* Label_ObjetoCustoReceber{};
  TSpeedButton* SB_ObjetoCustoReceber{};
  TEdit* Edit_Especie{};
  TLabel* Label_Especie{};
  TSpeedButton* SB_Especie{};
  TcxDateEdit* DateEdit_VencimentoReceber{};
  TMemo* Memo_ObservacaoReceber{};
  TLabel* Label_ContaReceber{};  // "Conta Contábil" or "Empenho"
  TEdit* Edit_EmpenhoReceber{};
  TLabel* Label_EmpenhoReceber{};
  TSpeedButton* SB_EmpenhoReceber{};

  TQuery* Q_Parametro_Receber{};
  TQuery* Q_FreteCTRC{};
  TQuery* Q_NaturezaCarga{};
  TQuery* Q_ContaContabil{};

  int plano_contas_unificado = 0;
  // OK closed the dialog (the base always answers Cancel).
  bool ok = false;

  void FormShow(TObject* Sender) override;
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;

  void Edit_ObjetoCustoExit(TObject* Sender);
  void Edit_ObjetoCustoReceberExit(TObject* Sender);
  void Edit_EspecieExit(TObject* Sender);
  void Edit_EmpenhoExit(TObject* Sender);
  void Edit_EmpenhoReceberExit(TObject* Sender);
  void DateEdit_VencimentoExit(TObject* Sender);
  // With a unified chart of accounts, the account decides the side's cost
  // object: fixed when it has exactly one, free when it has a cost centre,
  // none otherwise. Lado is "P" payable or "R" receivable.
  void verifica_conta_contabil(const std::string& Lado, const std::string& Conta);

 private:
  TF_Fretes_CTRC* lista_ = nullptr;
  bool objetoPagarFixo_ = false;
  bool objetoReceberFixo_ = false;
  // Fills the edit with what the clerk picks in the search and runs its exit.
  void Pesquisa(TEdit* campo, const std::string& sql, int resultado, int campoPadrao,
                int operadorPadrao);
  // A fixed value of the cargo nature makes the field read-only, greyed.
  bool Fixa(TEdit* campo, TSpeedButton* botao, const Variant& valor);
  void DescricaoCodigo(TEdit* campo, TLabel* rotulo, const char* tabela, const char* chave);
  void ConfereConta(TEdit* campo, TLabel* rotulo, bool focaliza);
};

extern TF_Fretes_CTRC_Titulo* F_Fretes_CTRC_Titulo;

}  // namespace vorta
