#pragma once
// "Nota Fiscal de Entrada": the incoming notes of one company that belong to
// the livestock purchase. Service notes are typed here; automatic notes are
// written by the settlement with their cattle-species items. The list
// filters them by kind and situation, opens the note detail
// (U_NotaEntradaDetalhe.h) on its current row, proposes the number of a new
// note, checks every note before it is written and cancels notes. It prints
// the chosen notes through the layout the configuration names and writes
// the freight file of the outgoing side.
//
// The note detail and its dialogs read, through F_NotaEntrada, MainTable
// (the note being edited), Q_Empresa, Q_Parametros, Q_ContaContabil, the
// mode buttons, plano_contas_unificado, ProximoNumeroNF and
// verifica_conta_contabil while the list stands.
#include <memory>
#include <string>

#include "frame/C_EntryGrid5.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TCheckBox;
class TDBGrid;
class TDBLookupComboBox;
class TLabel;
class TRadioButton;
class TRDprint;

// The list's layout: the grid, the company picker, the service and
// automatic modes and the cancel button.
class TCF_NotaEntrada : public TF_EntryGrid5 {
 public:
  explicit TCF_NotaEntrada(TComponent* owner);

  TLabel* Label1{};  // "Empresa"
  TDBLookupComboBox* DBLookupComboBox1{};
  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};
  TRadioButton* RadioButton1{};  // "Serviço"
  TRadioButton* RadioButton2{};  // "Automática"
  TDBGrid* DBGrid1{};
  TSpeedButton* SpeedButton2{};  // "&Cancela Nota"
};

class TF_NotaEntrada : public TCF_NotaEntrada {
 public:
  explicit TF_NotaEntrada(TComponent* owner);
  ~TF_NotaEntrada() override;

  TRadioButton* RadioButton3{};  // "Canceladas"
  TRadioButton* RbDenegadas{};   // "Denegadas"
  TCheckBox* CheckBox1{};        // "Imprimir Somente Espelho", read by the print layout

  TQuery* Q_BacMainTable{};  // the search text, copied into MainTable at each search
  TQuery* Q_Parametros{};
  TQuery* Q_ParametroVendas{};
  TQuery* Q_ContaContabil{};
  TQuery* Q_NumeroNFe{};
  TQuery* Q_Sequencia{};

  // What the print layout reads of the note being printed.
  TQuery* Q_Impressao_Nota{};
  TQuery* Q_Tributacao{};
  TQuery* Q_Icm{};
  TQuery* Q_Ipi{};
  TQuery* Q_ImpostoRenda{};
  TQuery* Q_Titulo_Pagar{};
  TQuery* Q_TranspAvulsa{};
  TQuery* Q_Acerto{};
  TQuery* Q_GrupoICMS{};
  TQuery* Q_UFEmpresa{};
  TQuery* Q_Exportacao_Frete_Velmora{};
  TRDprint* RDprint{};

  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  int tipo_emissor = 0;
  int plano_contas_unificado = 0;
  double num_nota = 0;
  std::string tipo_nota = "NE";
  // The number of the note the layout prints.
  double numero_nota = 0;
  std::string SQL_Exportacao;

  // The number the next note is proposed with.
  double ProximoNumeroNF();
  // The cost-object rule of the commitment's ledger account, on the note and
  // on the detail's cost-object controls.
  void verifica_conta_contabil(double codigo_empenho);
  // Whether and how the Funrural is shown on the printed note.
  int VerificaDestacaFunrural();

  void FormShow(TObject* Sender) override;
  void B_LocalizaClick(TObject* Sender) override;
  void B_PrintClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  virtual void B_NovoClick(TObject* Sender);
  virtual void B_Pesquisa_PrincipalClick(TObject* Sender);
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void RadioButton3Click(TObject* Sender);
  virtual void RbDenegadasClick(TObject* Sender);
  void DBGrid1DrawColumnCell(TDBGrid* Grid, int RecNo, TGridDrawState State, TFont& Font);
  void MainTableAfterOpen(TDataSet& DataSet) override;

 private:
  enum class Acao { Novo, Altera, Exclui };
  void AbreDetalhe(Acao acao);
  void ModoClick();
  void HabilitaCancelamento();
  void MainTableAfterInsert(TDataSet& DataSet);
  void MainTableBeforePost(TDataSet& DataSet);
  double EmpresaEscolhida() const;
  bool ModoAutomatico() const;
  // The chosen rows listed under key 0 of VORTA.CLAUSULA_IN; false when
  // none is chosen.
  bool ListaSelecionadas();
  void AbreParametros();
  void EscreveFrete();
  void MontaImpressao();
  std::unique_ptr<TRDprint> rdprint_;
};

extern TF_NotaEntrada* F_NotaEntrada;

// The printed page of one note, which the library exports as
// "ex_impressao_nota_servico_gado" for the configuration column
// imprime_nota_servico_gado to name: called by the list's print
// with the list's form variable and the note's key, after the list opened
// that note's print datasets.
void ImprimeNotaServicoGado(TF_NotaEntrada** Lista, double Nota);

}  // namespace vorta
