#pragma once
// The settlement of receivable titles ("Liquidação de Títulos"): the clerk
// finds open titles, picks a settlement type and presses "&Baixar", which
// prepares one work row per title (WORK_RECEBIMENTO, private to the
// connection) with the amounts to settle and then, by the type's kind,
// settles one title at once (cash D, payroll deduction F, cancellation N)
// or hands the rows to the bank movement dialog (B).
//
// The satellite dialogs bind to this screen's datasets through the global
// F_Recebimento_Titulo, so exactly one settlement screen exists at a time.
// Return mode (`devolucao`) is set by the goods return before the screen is
// shown: the search is fixed to the return's client, every local company
// counts, and the settlement company is each title's own local company.
#include <functional>
#include <string>

#include "frame/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Recebimento_Titulo : public TF_Single_Form {
 public:
  explicit TF_Recebimento_Titulo(TComponent* owner);
  ~TF_Recebimento_Titulo() override;

  TSpeedButton* b_detalhes{};  // "&Detalhes": the open title in the receivables list

  // ---- search panel ----
  TPanel* Panel1{};
  TDBLookupComboBox* DBLookupComboBox1{};  // "&Local"
  TDBLookupComboBox* DBLookupComboBox3{};  // "&Empresa"
  TcxDateEdit* DataBase{};                 // "Da&ta Base"
  TComboBox* ComboBox1{};                  // "&Critério"
  TEdit* Edit1{};                          // title key
  TEdit* Edit4{};                          // title number or bank title number
  TcxDateEdit* DateEdit1{};
  TcxDateEdit* DateEdit2{};
  TEdit* Edit2{};  // client or representative
  TSpeedButton* b_cliente{};
  TLabel* Label2{};
  TLabel* Label_Mes{};
  TEdit* Edit_Mes{};  // "Mês &Vencimento"
  TSpeedButton* b_executa{};
  TPopupMenu* PopupMenu_Busca{};
  TMenuItem* InsereTitulos1{};
  TMenuItem* ExecutaConsulta1{};

  // ---- "Títulos Pendentes" ----
  TPageControl* PageControl1{};
  TTabSheet* TabSheet1{};
  TEdit* Edit3{};  // "T&ipo Baixa"
  TSpeedButton* b_tipobaixa{};
  TLabel* Label4{};
  TSpeedButton* b_baixar{};
  TcxGrid* DBGrid3{};
  TcxGridDBTableView* DBGrid3DBTableView1{};

  // ---- "Títulos Liquidados" (U_Recebimento_Titulo/Liquidados.cpp) ----
  TTabSheet* TabSheet2{};
  TcxDateEdit* DateEdit3{};  // period
  TcxDateEdit* DateEdit4{};
  TDBLookupComboBox* DBLookupComboBox2{};  // "Tipo Baixa"
  TSpeedButton* SpeedButton1{};
  TGroupBox* GroupBox_Movimento{};
  TcxGrid* DBGrid1{};
  TcxGridDBTableView* DBGrid1DBTableView1{};
  TSpeedButton* b_cancelar{};
  TSpeedButton* B_Imprime{};  // a conversion's promissory notes
  TLabel* QUANTIDADE_TOTAL{};
  TLabel* VALOR_TOTAL{};
  TGroupBox* GroupBox_Detalhes{};
  TcxGrid* DBGrid2{};
  TcxGridDBTableView* DBGrid2DBTableView1{};
  TSpeedButton* SpeedButton2{};
  TSpeedButton* b_modifica{};  // the accounts of a title's settlement
  TUpdateSQL* Upd_Recebimento_Titulo2{};
  TUpdateSQL* Upd_Recebimento_Titulo3{};
  TUpdateSQL* Upd_Recebimento_Titulo4{};
  TQuery* Q_Baixa{};
  TDataSource* DSQ_Baixa{};
  TQuery* Q_Recebimento_Fatura{};
  TDataSource* DSQ_Recebimento_Fatura{};
  TQuery* Q_Recebimento{};
  TDataSource* DSQ_Recebimento{};
  TQuery* Q_Recebimento_Titulo_Cheque{};
  TQuery* Q_Recebimento_Conversao{};
  TDataSource* DS_Titulos_Baixa{};  // the titles of the current line
  TQuery* Q_Tipo_Baixa{};
  TDataSource* DS_Tipo_Baixa{};
  TQuery* Q_Soma_Liquido{};

  void PageControl1Change(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void b_cancelarClick(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void b_modificaClick(TObject* Sender);
  void B_ImprimeClick(TObject* Sender);

  TQuery* Q_Titulo_Aberto{};
  TDataSource* DS_Titulo_Aberto{};
  TQuery* Q_Recebimento_Titulo{};
  TDataSource* DS_Recebimento_Titulo{};
  TUpdateSQL* Upd_Recebimento_Titulo{};
  TQuery* Q_Movimento{};
  TUpdateSQL* Upd_Movimento{};
  TQuery* Q_Cheque_Pre{};
  TDataSource* DS_Cheque_Pre{};
  TUpdateSQL* UpdateSQL3{};
  TQuery* Q_Local{};
  TDataSource* DS_Local{};
  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};

  std::string v_tipo_baixa;
  int permite_cancelar = 0;
  // How many cheques the settlement held before the last one was added.
  double v_total_cheques_inserido = 0;
  bool devolucao = false;
  bool devolucao_integral = false;

  void FormShow(TObject* Sender) override;
  void ComboBox1Change(TObject* Sender);
  void Edit1Exit(TObject* Sender);
  void Edit4Exit(TObject* Sender);
  void Edit2Exit(TObject* Sender);
  void b_clienteClick(TObject* Sender);
  void b_executaClick(TObject* Sender);
  void DataBaseEnter(TObject* Sender);
  void DataBaseExit(TObject* Sender);
  void DBLookupComboBox1CloseUp(TObject* Sender);
  void Edit3Exit(TObject* Sender);
  void b_tipobaixaClick(TObject* Sender);
  void b_baixarClick(TObject* Sender);
  void b_detalhesClick(TObject* Sender);
  // Refreshes the open titles after a settlement.
  void Reativa_Sql();

  // The company the settlement is made in: each title's local company in
  // return mode, "&Local" otherwise.
  Variant EmpresaBaixa() const;
  double DataBaseValor() const;

 private:
  std::string sql_anterior;
  std::string sql_anterior_titulo;
  std::string clausula_in_titulo;
  double v_data_base = 0;

  // The local company a picked title is looked for in.
  Variant EmpresaLocalBusca() const;
  void ReabreAbertos(const std::string& sql);
  void AceitaTitulo(const Variant& chave, TEdit* campo);
  void Q_Titulo_AbertoAfterOpen(TDataSet& DataSet);
  // The amounts of a work row or a recorded settlement read as money however
  // the query was pointed.
  void Q_Recebimento_TituloAfterOpen(TDataSet& DataSet);
  void Q_Recebimento_TituloBeforePost(TDataSet& DataSet);
  // A title click sorts the grid by that column alone, the other way on the
  // next click; the rows keep their records, so a row action takes the row
  // shown.
  void CliqueTituloGrid(TcxGridDBTableView* Grade, TcxGridDBColumn* Coluna);
  void Q_MovimentoAfterInsert(TDataSet& DataSet);
  void Q_Cheque_PreAfterInsert(TDataSet& DataSet);
  void Q_Cheque_PreBeforePost(TDataSet& DataSet);
  void BaixaCheque();
  std::string sql_anterior_cheque;
  void CriaLiquidados();
  void Q_BaixaAfterScroll(TDataSet& DataSet);
  // Runs a cancellation in its own transaction, or in the caller's (a goods
  // return's) when one is open.
  void Cancela(const std::function<void()>& Escrita);
  // Refuses to undo a conversion one of whose new titles was received.
  void RecusaConversaoRecebida(const Variant& Conversao);
  // "&Baixar" (U_Recebimento_Titulo/Baixar.cpp).
  void PreparaLinha(TDataSet& parametros, bool zerada);
  void BaixaUmTitulo(TDataSet& parametros);
  void BaixaVarios(TDataSet& parametros);
  void AbreTrabalho(const std::string& clausula);
  void Converte();
};

extern TF_Recebimento_Titulo* F_Recebimento_Titulo;

}  // namespace vorta
