#pragma once
// "Calculo do Faturamento de Entrada": the fiscal side of one settlement
// recalculated on the state's reference price per head (the pauta): the
// note's values per species at the pauta, optionally a percentage of the
// difference to the romaneio embedded per head, the chosen values written
// back to the settlement, its note, items, payment forms and lot, and the
// settlement's real payment forms (situation R) that pay what the note does
// not cover, with their promissory notes.
//
// The settlement shortcuts open it modally over the settlement item screen,
// with `lote` set to the item screen's current slaughtered lot; it reads the
// settlement detail (U_FaturamentoDetalhe.h), the list and the item screen
// while it is shown. The values are computed by CalculoAcerto.h from the
// species rows its queries select; the write-back is one transaction.
#include <memory>
#include <string>
#include <vector>

#include "frame/C_DetailGrid5.h"
#include "livestock/settlement/CalculoAcerto.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TCF_CalculoFaturamentoEntrada : public TF_DetailGrid5 {
 public:
  using TF_DetailGrid5::TF_DetailGrid5;
};

class TF_CalculoFaturamentoEntrada : public TCF_CalculoFaturamentoEntrada {
 public:
  explicit TF_CalculoFaturamentoEntrada(TComponent* owner);
  ~TF_CalculoFaturamentoEntrada() override;

  // ---- "Valores Pauta" ----
  TGroupBox* GroupBox1{};
  TDBGrid* DBGrid1{};
  TDBEdit *DBEdit1{}, *DBEdit2{}, *DBEdit3{}, *DBEdit4{}, *DBEdit5{}, *DBEdit6{};
  TLabel* Label3{};              // "Alíquota " + the funrural's name
  TSpeedButton* SpeedButton4{};  // "Atualiza Acerto com Valores da Pauta"
  TSpeedButton* SpeedButton6{};  // "Insere Acréscimo para a Pauta"
  TSpeedButton* SpeedButton7{};  // "Atualiza Valores acrescentando o Valor Acréscimo"
  // ---- the embedding strip ----
  TCheckBox* CheckBox1{};        // "&Integral"
  TNumEdit* NumEdit1{};          // "% Sobre o Valor da Pauta"
  TSpeedButton* SpeedButton1{};  // execute
  // ---- "Cálculo do Faturamento" ----
  TGroupBox* GroupBox2{};
  TDBGrid* DBGrid3{};
  TDBEdit *DBEdit7{}, *DBEdit8{}, *DBEdit9{}, *DBEdit10{}, *DBEdit11{}, *DBEdit12{}, *DBEdit13{},
      *DBEdit14{}, *DBEdit15{};
  TLabel* Label13{};             // "Alíquota " + the funrural's name
  TLabel* Label14{};             // "Valor " + the funrural's name
  TSpeedButton* SpeedButton2{};  // "Atualiza Acerto com Valores Calculados"
  // ---- "Pagamento" ----
  TGroupBox* GroupBox3{};
  TDBGrid* DBGrid2{};
  TSpeedButton* SpeedButton5{};  // "Altera Item da Oferta"
  TSpeedButton* SpeedButton3{};  // "Exclui Item da Oferta"
  TSpeedButton* SpeedButton8{};  // "Imprimir Nota Promissória"
  // ---- scope ----
  TRadioButton* RadioButton1{};  // "Cálculo para a Ordem de Compra"
  TRadioButton* RadioButton2{};  // "Cálculo por Lote"
  // The pauta grid's and the calculation grid's; the payments' is the
  // base's PopupMenu2.
  TPopupMenu *PopupMenu3{}, *PopupMenu4{};

  // The species of the note with their pauta, for the order or the lots;
  // templates copied into Q_Especies before it is opened.
  TQuery *Q_BkpValoresPauta{}, *Q_Valores_Pauta_Lote{}, *Q_AcrescimoOrdem{}, *Q_AcrescimoLote{},
      *Q_BkpCalculo{}, *Q_Calculo_Lote{}, *Q_Especies{};
  // The computed values, one row per species.
  TMemTable* Q_ValoresPauta{};
  TMemTable* Q_Calculo{};
  TDataSource *DS_ValoresPauta{}, *DS_Calculo{};
  TQuery *Q_LoteAbatePreco{}, *Q_BacLoteAbatePreco{}, *Q_LoteAbatePrecoLote{};
  TQuery* Q_LotesAbatidos{};
  TQuery* Q_AcertoFormaPagamento{};
  TUpdateSQL* Upd_AcertoFormaPagamento{};
  TDataSource* DS_AcertoFormaPagamento{};
  TQuery* Q_EspecieTitulo{};
  TQuery* Q_Entidade{};
  TQuery* Q_AcrescimoPauta{};

  // Kept for the screens that read it; the funrural no longer takes a
  // random fraction from it.
  double ValorRandomico = 0;
  double ValorCalc = 0;
  bool pauta = false;
  bool calculo = false;
  int situacao = 0;
  int situacao_atual = 0;
  double lote = 0;
  double id_entidade = 0;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void AtivaQueryValoresPauta();
  void AtivaQueryPagamento();
  void AtualizaAcerto();

  virtual void RadioButton1Click(TObject* Sender);
  virtual void RadioButton2Click(TObject* Sender);
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void SpeedButton3Click(TObject* Sender);
  virtual void SpeedButton4Click(TObject* Sender);
  virtual void SpeedButton5Click(TObject* Sender);
  virtual void SpeedButton6Click(TObject* Sender);
  virtual void SpeedButton7Click(TObject* Sender);
  virtual void SpeedButton8Click(TObject* Sender);
  virtual void CheckBox1Click(TObject* Sender);

 private:
  void MontaDatasets();
  void MontaTela();
  // The rate every query takes: the natural person's, else 0.
  double AliquotaFunrural();
  double ValorRomaneio();
  TParametrosPauta Parametros();
  // Opens Q_Especies from the template and reads its species rows.
  std::vector<TEspeciePauta> Especies(TQuery* Modelo, bool Lotes, double& TotalCabecas);
  void PreencheValoresPauta(TQuery* Modelo, bool Lotes);
  void NovaFormaPagamento();
  void EditaFormaPagamento(int Modo);
};

extern TF_CalculoFaturamentoEntrada* F_CalculoFaturamentoEntrada;

}  // namespace vorta
