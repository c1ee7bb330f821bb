#pragma once
// "Detalhes da Nota Fiscal de Entrada": the header of one incoming note of
// the livestock settlement. It has no dataset of its own: its controls are
// bound to the list's main data source (U_NotaEntrada.h), so the header is
// the list's current row and the list's update statements write it. The
// list creates the screen for one insert, change or delete and frees it.
#include <string>

#include "frame/C_DetailGrid5.h"

namespace vorta {

class TDBCheckBox;
class TDBGrid;
class TDBEdit;
class TDBMemo;
class TPageControl;
class TTabSheet;

class TCF_NotaEntradaDetalhe : public TF_DetailGrid5 {
 public:
  explicit TCF_NotaEntradaDetalhe(TComponent* owner);

  TPageControl* PageControl1{};
  TTabSheet *TabSheet1{}, *TabSheet2{}, *TabSheet5{}, *TabSheet3{}, *TabSheet4{}, *TabSheet6{};
  TLabel* Label28{};  // the company
  TDBEdit *DBEdit3{}, *DBEdit4{}, *DBEdit25{}, *DBEdit26{}, *DBEdit33{}, *DBEdit1{}, *DBEdit28{},
      *DBEdit2{}, *DBEdit5{}, *DBEdit6{}, *DBEdit7{}, *DBEdit8{}, *DBEdit9{}, *DBEdit10{},
      *DBEdit27{}, *DBEdit30{}, *DBEdit31{}, *DBEdit32{}, *DBEdit11{}, *DBEdit12{}, *DBEdit29{},
      *DBEdit13{}, *DBEdit34{}, *DBEdit35{}, *DBEdit36{}, *DBEdit37{};
  TDBEdit *RuzaviDBDateTimeEdit1{}, *RuzaviDBDateTimeEdit3{};
  TDBCheckBox *DBCheckBox1{}, *DBCheckBox2{}, *DBCheckBox3{}, *DBCheckBox4{}, *DBCheckBox5{};
  TDBMemo *DBMemo1{}, *DBMemo2{};
  TGroupBox *GroupBoxObservacao{}, *GroupBoxDadosAdicionais{};
  TPanel* Panel14{};  // the legal-person box
  TSpeedButton *SpeedButton8{}, *SpeedButton1{}, *SpeedButton2{}, *SpeedButton3{}, *SpeedButton5{},
      *b_moeda{};
  TDBGrid* DBGrid6{};  // the note's settlements
  TSpeedButton *SpeedButton31{}, *SpeedButton26{}, *SpeedButton30{};
};

class TF_NotaEntradaDetalhe : public TCF_NotaEntradaDetalhe {
 public:
  explicit TF_NotaEntradaDetalhe(TComponent* owner);
  ~TF_NotaEntradaDetalhe() override;

  TQuery* Q_Parametros{};  // the company's sales parameters
  TQuery* Q_Consulta_Acerto{};
  // The note's settlements, edited by U_NotaEntradaAcerto.h; each posted or
  // deleted row is written at once.
  TQuery* Q_Acerto{};
  TDataSource* DS_Acerto{};
  TPopupMenu* PopupMenu3{};
  TMenuItem *Adiciona3{}, *Modifica3{}, *Exclui3{};
  bool novo_acerto = false;

  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  std::string serie_inicial, especie_inicial;
  double nota_inicial = 0;
  bool servico_impressa = false;

  // The note's totals from its items and the settlements behind it.
  void CalculaValores();
  // Rebuilds the note's ICMS/IPI rows (1: an automatic note).
  void GerarTributacao(int automatica);
  // The header total from the four amounts.
  void Valor_Total();
  void ConsultaRegistro(TQuery* Query) override;

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void DBEdit2Exit(TObject* Sender);
  virtual void DBEdit25Exit(TObject* Sender);
  virtual void DBCheckBox5Click(TObject* Sender);
  // Add, change or delete a settlement of the note, told apart by the sender.
  virtual void SpeedButton31Click(TObject* Sender);

 private:
  void SugereNumeroNota();
  void MontaAcertos();
  void AbreAcertos();
  // Saves the note being typed and puts it back into edit.
  void GravaEContinua();
  void Q_AcertoAfterPost(TDataSet& DataSet);
  void Q_AcertoBeforeDelete(TDataSet& DataSet);
  // The ICMS the producer's notes of the settlement credit the note.
  double IcmsOrigem(TDataSet& Acerto);
  void Trava();
  bool Acompanha() const;
  bool NumeracaoTravada() const;
};

extern TF_NotaEntradaDetalhe* F_NotaEntradaDetalhe;

}  // namespace vorta
