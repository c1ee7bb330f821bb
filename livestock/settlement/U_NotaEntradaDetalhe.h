#pragma once
// "Detalhes da Nota Fiscal de Entrada": the header of one incoming note of
// the livestock settlement. It has no dataset of its own: its controls are
// bound to the list's main data source (U_NotaEntrada.h), so the header is
// the list's current row and the list's update statements write it. The
// list creates the screen for one insert, change or delete and frees it.
#include <memory>
#include <set>
#include <string>

#include "frame/C_DetailGrid5.h"

namespace vorta {

class TComboBox;
class TDBCheckBox;
class TDBGrid;
class TDBEdit;
class TDBMemo;
class TDBRadioGroup;
class TPageControl;
class TTabSheet;
class TF_NotaEntradaDetalheTributacao;
class TBandedReport;
class TExtenso;
class TDataSetPipeline;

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
  TPanel* Panel14{};              // the legal-person box
  TLabel *Label16{}, *Label17{};  // the commitment (or ledger account) and the cost object
  TSpeedButton *SpeedButton8{}, *SpeedButton1{}, *SpeedButton2{}, *SpeedButton3{}, *SpeedButton5{},
      *b_moeda{}, *SpeedButton4{}, *b_ordem_compra{}, *SpeedButton28{};
  TDBRadioGroup* cxDBRadioGroup1{};  // "Frete por Conta"
  TGroupBox* GroupBoxINAC{};         // "Integração INAC"
  TDBGrid* DBGrid6{};                // the note's settlements
  TSpeedButton *SpeedButton31{}, *SpeedButton26{}, *SpeedButton30{};

  // "&Vencimentos": the note's payables and the two promissory prints.
  TGroupBox* GroupBoxVencimentos{};
  TDBGrid* DBGrid2{};
  TSpeedButton *SpeedButton10{}, *SpeedButton11{}, *SpeedButton12{}, *SpeedButton24{},
      *SpeedButton25{};

  // The items: free-text items (service notes) and cattle species.
  TDBGrid *DBGrid3{}, *DBGrid1{};
  TSpeedButton *SpeedButton13{}, *SpeedButton14{}, *SpeedButton15{};
  TSpeedButton *SpeedButton6{}, *SpeedButton9{}, *SpeedButton23{};
  TPopupMenu *PopupMenu4{}, *PopupMenu5{};
  TMenuItem *Adiciona4{}, *Modifica4{}, *Exclui4{}, *Adiciona5{}, *Modifica5{}, *Exclui5{};

  // "Tributação ICMS/IPI": the nature of operation and the tax rows.
  TComboBox* Edit1{};
  TLabel* Label19{};
  TDBGrid* DBGrid4{};
  TSpeedButton *SpeedButton16{}, *SpeedButton17{}, *SpeedButton18{}, *SpeedButton19{},
      *SpeedButton7{};
  TPopupMenu* PopupMenu6{};
  TMenuItem *Adiciona2{}, *Modifica2{}, *Exclui2{}, *Executa1{};
  // "Outras Tributações".
  TDBGrid* DBGrid5{};
  TSpeedButton *SpeedButton20{}, *SpeedButton21{}, *SpeedButton22{}, *SpeedButton27{};
  TPopupMenu* PopupMenu7{};
  TMenuItem *Adiciona6{}, *Modifica6{}, *Exclui6{};
};

class TF_NotaEntradaDetalhe : public TCF_NotaEntradaDetalhe {
 public:
  explicit TF_NotaEntradaDetalhe(TComponent* owner);
  ~TF_NotaEntradaDetalhe() override;

  TQuery* Q_Parametros{};  // the company's sales parameters
  TQuery* Q_Consulta_Acerto{};
  TQuery *Q_OutrosImpostos{}, *Q_CST_ICMS{}, *Q_TributacaoUruguai{};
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
  std::string compra_ref;

  // The items, the tax rows and the payables of the note; each posted or
  // deleted row is written at once.
  TQuery *Q_ItemNota{}, *Q_ItemEspecieNota{}, *Q_Tributacao{}, *Q_Outra_Tributacao{},
      *Q_Titulo_Pagar{};
  TDataSource *DS_ItemNota{}, *DS_ItemEspecieNota{}, *DS_Tributacao{}, *DS_Outra_Tributacao{},
      *DS_TituloPagar{};
  // What the promissory prints read.
  TQuery *Q_Empresa{}, *Q_Entidade{};
  TF_NotaEntradaDetalheTributacao* F_NotaEntradaDetalheTributacao{};

  // The company's UF; the UF of the entity for the property (0: any).
  std::string UFEmpresa(const Variant& Empresa);
  std::string UFEntidade(const Variant& Entidade, const Variant& Propriedade);
  // Whether the nature in the combo may be used for this note.
  bool ValidaNaturezaOperacao();
  // The PIS/COFINS data an item must carry unless the plant uses METODO_A.
  void ValidaPisCofinsItem(TDataSet& Item);
  void HabilitarCategoria();
  // The other taxes the package computes from the note's total.
  void calcula_outras_tributacoes(const Variant& Nota);
  // The entry date is editable only while the note has no payables.
  void verifica_qryTituloPagar();
  // The day of a due date in words.
  std::string DiaExtenso(int Dia) const;
  // The promissory notes as the reports lay them out, for the prints and
  // for the tests that read them.
  TBandedReport& ppReportNPNotaServico();
  TBandedReport& ppReportNPR();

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
  virtual void DBCheckBox2Click(TObject* Sender);
  virtual void DBMemo1KeyPress(TObject* Sender, TChar& Key);
  virtual void DBEdit11Exit(TObject* Sender);
  virtual void DBEdit12Exit(TObject* Sender);
  virtual void DBEdit27Exit(TObject* Sender);
  virtual void DBEdit34Exit(TObject* Sender);
  virtual void DBEdit37Exit(TObject* Sender);
  // Add, change or delete a settlement of the note, told apart by the sender.
  virtual void SpeedButton31Click(TObject* Sender);
  // The item actions, told apart by the sender.
  virtual void SpeedButton13Click(TObject* Sender);
  virtual void SpeedButton6Click(TObject* Sender);
  // The ICMS/IPI rows: add, change, delete, generate.
  virtual void SpeedButton16Click(TObject* Sender);
  virtual void SpeedButton17Click(TObject* Sender);
  virtual void SpeedButton18Click(TObject* Sender);
  virtual void SpeedButton19Click(TObject* Sender);
  virtual void SpeedButton7Click(TObject* Sender);
  virtual void Edit1Exit(TObject* Sender);
  // The other-tax rows, told apart by the sender; the INAC taxes.
  virtual void SpeedButton20Click(TObject* Sender);
  virtual void SpeedButton27Click(TObject* Sender);
  virtual void PageControl1Change(TObject* Sender);
  // The payables: add, change, remove; the two promissory notes.
  virtual void SpeedButton10Click(TObject* Sender);
  virtual void SpeedButton11Click(TObject* Sender);
  virtual void SpeedButton12Click(TObject* Sender);
  virtual void SpeedButton24Click(TObject* Sender);
  virtual void SpeedButton25Click(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  // Reopens the note's payables and sets the prints and the date lock.
  void ReabreTitulos();

 private:
  void SugereNumeroNota();
  void MontaAcertos();
  void AbreAcertos();
  // Saves the note being typed and puts it back into edit.
  void GravaEContinua();
  void Q_AcertoAfterPost(TDataSet& DataSet);
  void Q_AcertoBeforeDelete(TDataSet& DataSet);
  // The ICMS the producer's notes of the settlement credit the note: those
  // of the numbers Escolhidas, every one when it is empty.
  double IcmsOrigem(TDataSet& Acerto, const std::set<double>& Escolhidas);
  void Trava();
  bool Acompanha() const;
  bool NumeracaoTravada() const;
  void MontaItens();
  void MontaTributacao();
  void MontaTitulos();
  void MontaPromissorias();
  void AbreItens();
  void AbreTributacao();
  void AbreOutraTributacao();
  // The ICMS situation a new item takes from the note's nature and region.
  void SituacaoPadrao(TDataSet& Item);
  void Q_ItemNotaBeforePost(TDataSet& Item);
  void Q_ItemEspecieNotaBeforePost(TDataSet& Item);
  double CodigoPais();
  // The other taxes the INAC integration takes off the note.
  double OutrosImpostos();
  // The taxes the package computed (IRRF, CSLL) off the products.
  double ImpostosCalculados();
  void GeraTributacaoINAC();
  std::unique_ptr<TBandedReport> npServico_, npRural_;
  std::unique_ptr<TExtenso> extenso_;
  std::unique_ptr<TDataSetPipeline> pipeline_;
  bool logotipo_ = false;
};

extern TF_NotaEntradaDetalhe* F_NotaEntradaDetalhe;

}  // namespace vorta
