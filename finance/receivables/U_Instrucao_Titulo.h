#pragma once
// "Instruções": one collection instruction given to many open receivable
// titles at once. The clerk searches the open titles, picks an instruction,
// adds it to the current title or to every selected one (the complement and
// observation come from TF_Instrucao_Titulo_Detalhe), reviews the pending
// rows and their total, and confirms: every pending instruction is written
// in one transaction, and a change of collection species recomputes the
// title's fine and daily interest.
//
// In return mode (devolucao, set by the goods-return wizard, which also
// replaces the titles select by its open titles of the returned order,
// binds SEQUENCIAL_PEDIDO and presets the instruction) the search is off
// and the instructions are written inside the wizard's transaction, each
// title listed under CLAUSULA_IN key 5.
#include <string>
#include <vector>

#include "frame/C_Filter.h"
#include "frame/C_Form.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TPopupMenu;

// A bank account of a species change, with its agency and bank.
class TContaCorrente {
 public:
  double sequencialContaCorrente = 0, numeroConta = 0, codigoBanco = 0;
  std::string descricaoConta, nomeBanco, codigoAgencia, nomeAgencia;
  void carregaDados(const Variant& sequencialContaCorrente);
  void limpaDados();
  double getSequencialContaCorrente() const { return sequencialContaCorrente; }
};

// "Detalhes Instrução": date, complement and observation of the pending
// instruction.
class TF_Instrucao_Titulo_Detalhe : public TFilter {
 public:
  explicit TF_Instrucao_Titulo_Detalhe(TComponent* owner);
  TDBEdit* DBEdit_Data{};
  TDBEdit* DBEdit_Complemento{};
  TDBMemo* DBMemo_Observacao{};
  // "&OK" (Ins) and "&Cancela" (Esc) press the buttons.
  TPopupMenu* PopupMenu1{};
  // The type of the instruction typed on the batch screen.
  std::string TipoComplemento;
  void FormShow(TObject* Sender) override;
  void B_OKClick(TObject* Sender) override;
};

// In return mode, what the goods-return screen tells of the return: its kind
// (0 "Devolução" to 8 "Devolução com Abatimento Outra Venda"), extent and
// weight-loss box, its composition ('O': an overprice rebate), whether the
// returned order was distributed into another, the order, and its totals.
struct TDadosDevolucao {
  int Tipo = 0;
  bool Integral = false;
  bool QuebraPeso = false;
  std::string Composicao;
  bool PedidoDistribuido = false;
  double SequencialPedido = 0;
  double TOTAL_DESCONTO = 0, TOTAL_DESCONTO_2 = 0, TOTAL_VALOR_ICMS_ST = 0, TOTAL_GERAL = 0,
         DESCONTO_SOBREPRECO = 0;
};

class TF_Instrucao_Titulo : public TF_Single_Form {
 public:
  explicit TF_Instrucao_Titulo(TComponent* owner);
  ~TF_Instrucao_Titulo() override;

  TQuery* Q_Titulo{};
  TDataSource* DS_Titulo{};
  TMemTable* Q_Instrucao{};  // the pending rows, never written back by themselves
  TDataSource* DS_Instrucao{};
  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};

  TEdit* Edit_Instrucao{};
  TSpeedButton* b_instrucao{};
  TLabel* Lb_Instrucao{};
  TEdit* Edit_Especie{};
  TSpeedButton* b_especie{};
  TLabel* Lb_Especie{};
  TDBLookupComboBox* DBLookupComboBox1{};
  TComboBox* ComboBox1{};
  TComboBox* ComboBox2{};
  TEdit* Word_Search{};
  TRadioButton* RadioMaiuscula{};
  TRadioButton* RadioMinuscula{};
  TRadioButton* RadioIdentico{};
  TCheckBox* CheckBox1{};  // "Período"
  TcxDateEdit* DateEdit_Inicial{};
  TcxDateEdit* DateEdit_Final{};
  TRadioButton* RadioVencimento{};
  TRadioButton* RadioEmissao{};
  TCheckBox* CheckBox2{};  // "Todos os Títulos de Pastas Fechadas"
  TCheckBox* CheckBox3{};  // "Espécie": of one title species only
  TEdit* Edit_EspecieTitulo{};
  TSpeedButton* b_especie_titulo{};
  TLabel* Lb_EspecieTitulo{};
  // The account of a species change, shown for species of collection type.
  TPanel* Panel_Conta{};
  TEdit* EdtEmpresaLocal{};  // "Local "
  TSpeedButton* b_pesquisaEmpresaLocal{};
  TLabel* Lb_EmpresaLocal{};
  TEdit* EdtContaCorrente{};  // "Conta Corrente "
  TSpeedButton* b_pesquisaContaCorrente{};
  TLabel* Lb_Conta{};
  TLabel* Lb_Banco{};
  TLabel* Lb_Agencia{};
  TSpeedButton* B_Pesquisa{};
  TSpeedButton* B_PesquisaIncluir{};  // "Pesquisar e &Incluir"
  TSpeedButton* b_seleciona{};
  TSpeedButton* B_Adiciona{};
  TSpeedButton* B_Remove{};
  TSpeedButton* B_Confirmar{};
  TLabel* Lb_Total{};
  TcxGrid* DBGrid1{};
  TcxGridDBTableView* DBGrid1DBTableView1{};
  TcxGrid* GridInstrucoes{};
  TcxGridDBTableView* GridInstrucoesDBTableView1{};

  std::string sql_anterior_titulo, sql_apos_pesquisa;
  // The last search-and-include: its text and the condition it added.
  std::string sql_apos_pesquisa2, filtro_pesquisar_incluir;
  bool devolucao = false;
  // In return mode, the return the confirmed instructions are tied to (0:
  // a kind of return that records none).
  double id_devolucao_pedido = 0;
  TDadosDevolucao dadosDevolucao;
  double valor_total = 0;
  TContaCorrente contaCorrenteSelecionada;
  TF_Instrucao_Titulo_Detalhe* Detalhe() const { return detalhe_; }

  void FormShow(TObject* Sender) override;
  void Edit_InstrucaoExit(TObject* Sender);
  void Edit_EspecieExit(TObject* Sender);
  void Edit_EspecieTituloExit(TObject* Sender);
  // Return mode: an unequal sum of the integral instructions asks before
  // the screen closes.
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void B_PesquisaClick(TObject* Sender);
  void B_PesquisaIncluirClick(TObject* Sender);
  // A click on a column title of the titles grid.
  void OrdenaTitulos(const std::string& Campo);
  void EdtEmpresaLocalExit(TObject* Sender);
  // The account of a species change, typed or chosen in the search (from
  // the button); false, with the clerk told why, when there is none.
  bool VerificaContaCorrente(bool DoBotao);
  void B_AdicionaClick(TObject* Sender);
  void B_RemoveClick(TObject* Sender);
  void B_ConfirmarClick(TObject* Sender);
  void Montar_SQL_Titulo();
  // Return mode on the wizard's open titles of the returned order.
  void UsaTitulosDevolucao(const std::string& Sql, const Variant& Pedido);
  // Empties the pending list and clears the entry fields.
  void Atualiza_Dados();
  // A search operator's condition on the quoted column for a bound value.
  static std::string Predicado(const std::string& operador);
  // Rounds to two decimals, half up.
  static double Truncar(double Valor);

 private:
  void AbreTitulos(const std::string& Sql);
  // The titles select the search starts from: by period when "Período" is
  // checked, as loaded otherwise.
  std::string TextoBase() const;
  // The search text: the base wrapped and filtered on the chosen column.
  std::string TextoPesquisa(std::string& Valor) const;
  void LigaParametros(TQuery* Q, const std::string& Valor) const;
  Variant EmpresaLocal() const;
  void LimpaConta();
  // The instruction type of the typed code, kept for the adds; refuses an
  // unknown code or one the user may not give.
  void LeTipoInstrucao();
  // Return mode: the instruction the return's kind gives for a species
  // that is, or is not, sent to the bank (empty: none).
  std::string InstrucaoDaDevolucao(bool CobrancaEletronica) const;
  // Return mode: the new row's complement for the current title.
  std::string ComplementoDevolucao() const;
  void AtualizaBotoes();
  // Empties the pending list, its keys and the total.
  void EsvaziaPendentes();
  std::string PendentesTexto() const;
  TF_Instrucao_Titulo_Detalhe* detalhe_ = nullptr;
  Variant tipoComplemento_, temComplemento_, campoModificacao_;
  // The highest instruction code the current company lets be given (Null:
  // no limit).
  Variant limiteInstrucao_;
  std::vector<double> pendentes_;
  // Return mode: the company's return parameters, and the instructions
  // this screen confirmed.
  Owned<TQuery> parametrosDevolucao_;
  std::vector<Variant> confirmadas_;
  // Return mode: the instruction the wizard preset, given again when No at
  // the closing question takes the return's instructions back.
  std::string instrucaoDevolucao_;
};

extern TF_Instrucao_Titulo* F_Instrucao_Titulo;

}  // namespace vorta
