#pragma once
// "Parâmetros para o Acerto": which of the advances paid to the seller a
// settlement deducts, and an extra expense. The chosen advances wait in
// VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA, under this connection's session
// (the table is shared by every clerk), until the settlement's save moves
// them onto its note. "&Ok" recomputes the settlement's values and writes
// them in one transaction.
//
// situacao_lote: "C" the fiscal settlement (F_FaturamentoDetalhe.Q_Acerto),
// "R" the real one (F_FaturamentoDetalheSituacao.Q_OutroAcerto); empty is
// "C".
#include <functional>
#include <string>

#include "frame/C_Form5.h"
#include "livestock/settlement/CalculoAcerto.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_FaturamentoDetalheDesconto : public TF_Single_Form5 {
 public:
  explicit TF_FaturamentoDetalheDesconto(TComponent* owner);
  ~TF_FaturamentoDetalheDesconto() override;

  TDBGrid* DBGrid1{};            // available advances
  TDBGrid* DBGrid2{};            // chosen advances
  TSpeedButton* SpeedButton1{};  // "&Ok"
  TSpeedButton* SpeedButton2{};  // "&Adiciona"
  TSpeedButton* SpeedButton3{};  // "&Remove"
  TNumEdit* NumEdit1{};          // "Despesa"
  TNumEdit* NumEdit2{};          // "Adiantamento de ICMS"
  TNumEdit* NumEdit3{};          // "Adiantamento de Compra"
  TQuery* Q_Adiantamento{};
  TDataSource* DS_Adiantamento{};
  TQuery* Q_TempAdiantamentoNotaEntrada{};
  TDataSource* DS_TempAdiantamentoNotaEntrada{};
  TQuery* Q_TotalAdiantamentoICMS{};
  TQuery* Q_Verifica_Titulo_Pago{};     // the advance's payable: paid, due
  TQuery* Q_AdiantamentoNotaEntrada{};  // what settlements deducted of a commitment
  TQuery* Q_atualizaAdiantamentos{};    // the advances on the settlement's notes
  TQuery* Q_TotalAdiantamentoCompra{};

  std::string situacao_lote;
  // What the screen that opens the dialog writes with the confirmation of a
  // fiscal settlement, in its transaction: before its values are worked out
  // again, and after the settlement is posted.
  std::function<void()> AntesDaConfirmacao;
  std::function<void()> DepoisDaConfirmacao;
  std::string sql_adiantamento;
  std::string Adiantamento_compra_gado;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  virtual void FormCloseQuery(TObject* Sender, bool& CanClose);
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void SpeedButton3Click(TObject* Sender);

 private:
  void Reabre();
  // Adds the available list's current row to the work table; false when it
  // was refused with a message (the rows after it are not added).
  bool AdicionaAdiantamento(const Variant& ordem);
  // The real settlement's confirmation and values (U_FaturamentoDetalheSituacao.h).
  void ConfirmaReal();
  void AplicaValoresReal();
  double NotaDoAcerto() const;
  // The gross and funrural of the settlement's lots with the expense and the
  // ICMS advance spread over them.
  TSubtotalAcerto Bruto(const Variant& IdAcerto, const std::string& Uf, double Aliquota,
                        double Despesa, double AdiantamentoIcms, double Itens, double Incentivo,
                        bool FunruralLivre, bool Acessorias, bool Agrupa);
  // Set by "&Ok" and undone by any later change of the work table, so that
  // the close keeps only what an "&Ok" saw: a close after a change empties
  // the table.
  bool confirmado_ = false;
};

extern TF_FaturamentoDetalheDesconto* F_FaturamentoDetalheDesconto;

}  // namespace vorta
