#pragma once
// The receivable title list "Títulos a Receber": the one dataset through
// which receivable titles are created, changed and deleted
// (Q_Titulo_Receber with its update object), the rules every title runs
// through whoever drives it (the defaults of a new title, the checks before
// one is stored, the relation to its note and the working-day due date
// after), the search, the selection of titles for boletos, the
// comma-separated export and the printed listing.
//
// Screens that work with one title create the list hidden into
// F_Titulo_Receber_Novo (TAberturaTituloReceber, AberturaTituloReceber.h,
// is how they do it), set EMPRESA, CHAVE (-1 for none) and the three state
// flags, open the query, click B_Novo or B_Altera (the detail
// F_Titulo_Receber_Novo_Detalhe, created with the list and owned by it,
// edits the list's current record) and free the list. Shown, the list
// searches at once for the open titles.
//
// The detail and the boleto screens read DS_Titulo_Receber, the form fields
// below and InsereInconsistencia.
#include <memory>
#include <string>

#include "finance/boletos/U_LoteBoletoTitulos.h"
#include "frame/C_EntryGrid2.h"
#include "platform/core/DateTime.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Titulo_Receber_Novo_Detalhe;
class TOpenDialog;

class TF_Titulo_Receber_Novo : public TF_EntryGrid2 {
 public:
  explicit TF_Titulo_Receber_Novo(TComponent* owner);
  ~TF_Titulo_Receber_Novo() override;

  TQuery* Q_Titulo_Receber{};
  TUpdateSQL* Upd_Titulo_Receber{};
  TDataSource* DS_Titulo_Receber{};
  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};

  // ---- the search panel ----
  TPanel* Panel_Pesquisa{};
  TDBLookupComboBox* DBLookupComboBox1{};  // "Empresa"
  TCheckBox* CheckBox1{};                  // "Abertos"
  TCheckBox* CheckBox2{};                  // "Liquidados"
  TCheckBox* CheckBox3{};                  // "Vencidos"
  TComboBox* ComboBox1{};                  // the field searched
  TComboBox* ComboBox2{};                  // the operator
  TRadioButton* RadioMaiuscula{};
  TRadioButton* RadioMinuscula{};
  TRadioButton* RadioIdentico{};
  TEdit* Word_Search{};
  TSpeedButton* B_Pesquisa{};
  TSpeedButton* b_exportar{};
  TSpeedButton* b_reabertura{};
  TSpeedButton* b_SelecionarTodos{};
  TSpeedButton* b_DesmarcarTodos{};
  TSpeedButton* b_InverterSelecao{};
  TMenuItem* Exportar1{};
  TOpenDialog* OpenDialog1{};
  TcxGrid* cxGrid1{};
  TcxGridDBBandedTableView* view_TituloReceber{};
  TcxGridDBColumn* view_TituloReceberEmpenho{};
  TcxGridDBColumn* view_TituloReceberGerar{};
  TcxGridDBColumn* view_TituloReceberGerado{};
  TcxHintStyleController* cxHintStyleController1{};

  // The query text as loaded; every search starts from it.
  std::string sql_anterior;
  // A selection action is posting rows: the record rules stand aside.
  bool vSelecao = false;
  // The list serves the stand-alone note form.
  bool avulsa = false;
  // The note and order the titles created meanwhile are related to when
  // the list is destroyed.
  double vSeqNotaSaida = 0, vSeqPedido = 0;
  // Set by the invoiced-note screens that open the list: the note (and its
  // order) each title posted meanwhile is related to, and whether the
  // outgoing-note detail, the only place titles of origin "F" are entered,
  // is open.
  bool NotaFaturada = false;
  Variant vNotaFaturada, vPedidoFaturado;
  bool FaturamentoNotaSaida = false;
  // The supplier advance of the title being posted.
  double id_adiantamento_fornecedor = 0;
  Variant CALCULO_FATURAMENTO;
  // Modes the detail reads.
  bool consulta = false, ConsultaParametrosCobranca = false, AdiantamentoFornecedorDetalhe = false;
  // The boleto batch's state (the boleto screens set and read it).
  int BoletosNovos = 0;
  // "&Boleto": the boletos of the ticked titles (U_LoteBoletoTitulos.h).
  std::unique_ptr<TLoteBoletoTitulos> LoteBoleto;
  std::string ImprimeVisualiza;
  TDateTime ImpressaoBoletoDataBase{};
  std::string ImpressaoBoletoJustificativa;
  int ImpressaoBoletoValorDocumento = 0;

  TF_Titulo_Receber_Novo_Detalhe* Detalhe() const { return detalhe_; }

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  // F9 searches, as "Pesquisar" does.
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
  virtual void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void B_PrintClick(TObject* Sender) override;
  virtual void B_PesquisaClick(TObject* Sender);
  virtual void b_exportarClick(TObject* Sender);
  virtual void b_reaberturaClick(TObject* Sender);
  void DBLookupComboBox1Click(TObject* Sender);
  void CheckBoxClick(TCheckBox* Clicado);
  void ComboBox1Change(TObject* Sender);
  void MarcaTodos(int Valor);
  void InverteSelecao();
  void MostraInconsistencias();
  // The "Gerado" cell of the row has its button: no boleto, and
  // inconsistencies to show.
  bool MostraBotaoGerado(int Linha) const;

  // One inconsistency of a title, as its own statement (no commit).
  void InsereInconsistencia(double sequencial_titulo_receber, const std::string& msg);
  bool habilitarDataEmissao(TDataSet* dataSet);
  // 'p$dias_emissao_titulo_avulso' of the accounting parameters, 0 without it.
  int DiasEmissaoTituloAvulso();
  // The occurrence report of a title: to a PDF stored with the title
  // (GeraArquivo 1) or previewed.
  void GeraRelatorio(double Chave, TDateTime Data, int GeraArquivo);

  void Q_Titulo_ReceberBeforeOpen(TDataSet& DataSet);
  void Q_Titulo_ReceberAfterOpen(TDataSet& DataSet);
  void Q_Titulo_ReceberAfterInsert(TDataSet& DataSet);
  void Q_Titulo_ReceberBeforePost(TDataSet& DataSet);
  void Q_Titulo_ReceberAfterPost(TDataSet& DataSet);
  void Q_Titulo_ReceberAfterEdit(TDataSet& DataSet);

 private:
  void CriaComponentes();
  void CriaGrade();
  void CarregaOperadores();
  void EscreveOperador(const std::string& Bloco, const std::string& Operador);
  bool RestringeUsuarioCriacao();
  void ConfereAdiantamento(TDataSet& d);
  void ConfereEntidades(TDataSet& d);
  void ConfereContaContabil(TDataSet& d, bool Novo);
  void RelacionaNota(TDataSet& d, const Variant& Nota, const Variant& Pedido);
  void ProrrogaVencimento(TDataSet& d);
  void RelacionaTitulosAvulsa();
  TF_Titulo_Receber_Novo_Detalhe* detalhe_ = nullptr;
};

extern TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo;

// The companies the user may see, "(NN) name", and the row 0 "<Todas>".
extern const char* const kSqlEmpresasTitulosReceber;

// The operators offered for a search field: every operator for text
// fields, the comparisons for numbers and dates.
std::vector<std::string> OperadoresDoCampo(int Campo);

}  // namespace vorta
