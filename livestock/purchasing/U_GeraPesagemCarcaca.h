#pragma once
// "Gera Pesagem das Carcaças": writes generated carcass weighings for the
// order detail's current slaughter batch. For a number of heads, a species
// and the average weight of a half carcass it writes one
// VORTA_PEC.CARCACA_PESAGEM row per head, two half weights drawn around the
// average and rounded up to the half kilogram, the weight class of their
// total and the default quality and typing; then the lightest carcasses take
// the plant's other qualities in turn. It appends to the weighings a batch
// has, overwrites them, or undoes the last generation.
//
// The order detail (F_OrdemCompraDetalhe) creates it with itself as owner
// after posting its batches and prices, shows it modally and releases it;
// the batch is the detail's current row of Q_LoteAbate, whose planned heads
// (QUANTIDADE_PREVISTA) bound every generation. Each row is one statement:
// a failing row ends the run there and the rows before it stay.
#include "frame/C_Form5.h"
#include "platform/core/Variant.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/NumEdit.h"

namespace vorta {

class TQuery;

class TF_GeraPesagemCarcaca : public TF_Single_Form5 {
 public:
  explicit TF_GeraPesagemCarcaca(TComponent* owner);

  TLabel* lblOrdemCompra{};  // the order's number
  TLabel* lblDataAbateOrdem{};
  TLabel* lblLote{};     // the batch of the current price row
  TNumEdit* NumEdit1{};  // "Quantidade Cabeças"
  TNumEdit* NumEdit3{};  // "Espécie"
  TSpeedButton* SpeedButton12{};
  TLabel* Label9{};              // the species' description
  TNumEdit* NumEdit2{};          // "Média" (Kg)
  TcxDateEdit* cxDataAbate{};    // "Data Abate": the batch's start
  TSpeedButton* SpeedButton2{};  // "&Desfazer"
  TSpeedButton* SpeedButton1{};  // "&Sair"
  TPanel* Panel_Divisor{};

  double peso_minimo = 0;
  double peso_maximo = 0;
  double ValorPercentual = 0;
  double ValorRandomico = 0;
  double ValorCalculado = 0;
  int quantidade_cabecas = 0;
  int numero_carcaca = 0;

  // Inserts quantidade_cabecas weighings numbered after numero_carcaca.
  void GeraPesagens();
  // The lightest carcasses (by second half) take the other qualities.
  void UpdateCarcacas();
  // Overwrites the batch's weighings from the first, in id order.
  void SobrepoeCarcacas();

  // A half weight rounded up to the half kilogram.
  static double MeioQuilo(double Valor);

  void FormShow(TObject* Sender) override;
  // "&Executa".
  void B_SairClick(TObject* Sender) override;
  void Sair1Click(TObject* Sender) override;
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void SpeedButton12Click(TObject* Sender);
  virtual void NumEdit1Exit(TObject* Sender);
  virtual void NumEdit3Exit(TObject* Sender);
  virtual void NumEdit3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

 private:
  struct Pesagem {
    double Peso1 = 0;
    double Peso2 = 0;
    Variant Classificacao;
  };
  // The two halves of one carcass and the class of their total.
  Pesagem NovaPesagem();
  // The detail's current batch.
  TQuery* Lotes() const;
  Variant Lote() const;
  double QuantidadePrevista() const;
};

extern TF_GeraPesagemCarcaca* F_GeraPesagemCarcaca;

}  // namespace vorta
