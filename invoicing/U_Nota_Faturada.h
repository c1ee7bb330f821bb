#pragma once
// The outgoing notes of the romaneio that is current on the invoicing
// screen: the clerk prints, cancels, undoes and releases them from here. One
// long-lived instance lives in F_Nota_Faturada (the invoicing screen creates
// and frees it); the print layouts receive the address of that global and
// read the members below, so the form must be created before they run.
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/C_EntryGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TBandedReport;
class TDataSetPipeline;
class TExtenso;
class TRDprint;
class TReportItem;

class TF_Nota_Faturada : public TF_EntryGrid2 {
 public:
  explicit TF_Nota_Faturada(TComponent* owner);
  ~TF_Nota_Faturada() override;

  // ---- buttons and their menu items ----
  TSpeedButton* b_imprime_nota{};
  TSpeedButton* b_imprime_boleto{};
  TSpeedButton* b_imprime_duplicata{};
  TSpeedButton* b_Selecionar{};
  TSpeedButton* b_volumes{};
  TSpeedButton* b_Exportacao_Frete{};
  TSpeedButton* SpeedButton2{};  // "Alterar Obs"
  TSpeedButton* SpeedButton1{};  // "Liberar Notas"
  TSpeedButton* b_ordem_entrega{};
  TSpeedButton* B_Desfazer{};
  TSpeedButton* b_Adiciona{};
  TSpeedButton* b_modifica{};
  TSpeedButton* b_excluir{};
  TSpeedButton* b_Cancelar{};
  TSpeedButton* b_receituario{};
  TPopupMenu* PopupMenu2{};
  TMenuItem* NotaFiscal1{};
  TMenuItem* Boleto1{};
  TMenuItem* Duplicata1{};
  TMenuItem* SelecionarTodos1{};
  TMenuItem* Adiciona1{};
  TMenuItem* Modifica1{};
  TMenuItem* Exclui2{};
  TMenuItem* Cancela1{};

  // ---- the list, its totals and legend ----
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* cxGrid1DBTableView1{};
  TcxGridDBColumn* cxGrid1DBTableView1RAZAO_SOCIAL{};
  TcxGridDBColumn* cxGrid1DBTableView1NOME_FANTAZIA{};
  TcxGridDBColumn* cxGrid1DBTableView1SELO_FISCAL_NUMERO{};
  TLabel* Label_Quantidade{};
  TLabel* Label_Valor{};
  TLabel* DBText1{};  // the romaneio's weight
  TLabel* lblGerada{};
  TLabel* lblImpressa{};
  TLabel* lblCancelada{};
  TLabel* lblDenegada{};

  // ---- datasets ----
  TQuery* Q_Nota_Fiscal{};
  TUpdateSQL* Upd_Nota_Fiscal{};
  TDataSource* DS_Nota_Fiscal{};
  TQuery* Q_Total{};
  TQuery* Q_Peso_Romaneio{};
  TQuery* Q_Parametros{};
  TQuery* Q_ItemPedidoLote{};
  TQuery* Q_VerificaVazodazo{};
  TQuery* Q_VerificaDistribuicao{};
  TQuery* Q_Distribuido{};
  TQuery* Q_VerificaBExcluir{};
  TQuery* Q_VerificaFreteCTRC{};
  TQuery* Q_Romaneio{};
  // The order's note total and its titles' sum (:sequencial_pedido), both
  // as VALOR_1; the titles' also truncated as VALOR.
  TQuery* Q_ConferePedido{};
  TQuery* Q_ConfereTitulo{};

  // ---- what the print layouts read ----
  // Note-level queries take :SEQUENCIAL_NOTA_SAIDA; Q_Imprime_Nota and the
  // duplicata queries end in a WHERE to which the layout adds its notes.
  TQuery* Q_Imprime_Nota{};
  TQuery* Q_Item_Nota{};
  TQuery* Q_Item_Nota_DozuriZ{};
  TQuery* Q_Item_Nota_Frig{};
  TQuery* Q_Item_Nota_Ulvenor{};
  TQuery* Q_Item_Nota_Tavessa{};
  TQuery* Q_Item_Nota_Geral{};  // also the ICMS-group observations
  TQuery* Q_Item_Pedido{};
  TQuery* Q_Observacao{};
  TQuery* Q_Observacao_DozuriZ{};
  TQuery* Q_ObservacaoVazodazo{};
  TQuery* Q_Obs_Amastel{};  // the note comes as :SEQ_NOTA
  TQuery* Q_Resumo{};
  TQuery* Q_Fatura{};
  TQuery* Q_TituloNota{};
  TQuery* Q_Frete{};  // also :tipo_frete
  TQuery* Q_PesoNota{};
  TQuery* Q_VerificaPauta{};  // :sequencial_produto, :sequencial_tabela_preco
  TQuery* Q_VerificaReducao{};  // :sequencial_pedido, :sequencial_produto
  TQuery* Q_Nota_Farinha{};
  TQuery* Q_PesquisaEmpresa{};
  TQuery* Q_Atualiza_NotaC{};
  TQuery* Q_Atualiza_Nota{};
  TQuery* Q_Atualiza_Titulo{};
  TQuery* Q_Impressao_Duplicata{};
  TQuery* Q_DuplicataSemTitulo{};
  TQuery* Q_Impressao_Duplicata_Amastel{};
  TQuery* Q_Impressao_Duplicata_DozuriZ{};
  TQuery* Q_Duplicata_Vazodazo{};
  TQuery* Q_Titulo_Observacao{};
  // The freight file of the notes in CLAUSULA_IN key 0 (the caller adds the
  // restriction to SQL_Exportacao) and the weight of those notes.
  TQuery* Q_Exportacao_Frete_Velmora{};
  TQuery* Q_SomaPesoNotas{};
  // Fixed-position printers the layouts drive (owned by the form).
  TRDprint* RDprint{};
  TRDprint* RDprint1{};
  TRDprint* RDprint2{};
  TRDprint* RDprint3{};
  TRDprint* RDprint4{};
  TRDprint* RDPrintDup{};
  TPrintDialog* PrintDialog1{};
  TExtenso* Extenso1{};  // "real", "reais", "centavo", "centavos"
  // The document without fiscal validity of the notes in CLAUSULA_IN key 0
  // whose category asks for one: the notes, their titles and their items.
  TQuery* Q_Doc{};
  TQuery* Q_Tit{};
  TQuery* Q_Item{};
  std::unique_ptr<TBandedReport> ppReport_Doc;
  TReportItem* ppImageLogoDoc{};
  // The agronomic prescriptions in CLAUSULA_IN key 0 and their printer.
  TQuery* Q_Receituario{};
  TRDprint* RDReceituario{};

  // ---- fields (the print layouts read several) ----
  bool Permite_Cancelar = false;
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  int tipo_emissor = 0;
  int num = 0;
  int novo_registro = 0;
  std::string sql_impressao;
  std::string sql_generico, extenso, texto1, texto2, texto3;
  std::string clausula_in;
  std::string sql_impressao_duplicata;
  double sequencial_romaneio = 0;
  double numero_nota_inicial = 0;
  double controla_formulario = 0;
  double v_numero_aux = 0;
  std::string v_aux;
  std::string forma_faturamento;
  std::string CondEspeciais;
  bool VerificouCondEspeciais = false;
  double numero_nota = 0;
  std::string SQL_Exportacao, SQL_Somas;
  // The notes a note print hands to the NF-e generator, and whether some
  // of them go to the document without fiscal validity instead.
  std::vector<int32_t> notas_nfe;
  bool doc_sem_validade = false;
  // The text file text-mode layouts open, write and close; whoever writes
  // checks the stream after each line and raises on a failed write.
  std::ofstream F;

  // Reopens the list for the romaneio, keeping the current note when it is
  // still there, then its total.
  void Ativa_Query(double Sequencial_Romaneio);
  // Reopens the romaneio's weight.
  void CalculaPeso();

  // Fixed-width text for the layouts (RotinasTextoFixo.h); pula_linha writes
  // `num` empty lines to F.
  std::string RetRec(const std::string& Rec, int QUANT) const;
  std::string RetZero(const std::string& Texto, int QUANT) const;
  std::string RetSpace(const std::string& Texto, int QUANT) const;
  void pula_linha(TObject* Sender);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  virtual void Q_Nota_FiscalAfterScroll(TDataSet& DataSet);
  virtual void Q_Nota_FiscalAfterInsert(TDataSet& DataSet);
  virtual void Q_Nota_FiscalBeforePost(TDataSet& DataSet);
  virtual void Q_Nota_FiscalAfterPost(TDataSet& DataSet);
  virtual void Q_Nota_FiscalBeforeDelete(TDataSet& DataSet);
  virtual void Q_Nota_FiscalAfterDelete(TDataSet& DataSet);
  virtual void cxGrid1DBTableView1CustomDrawCell(TcxGridDBTableView* Sender, int RowIndex,
                                                 TcxGridDBColumn* AColumn, TcxCellStyle& Style,
                                                 bool& ADone);
  virtual void cxGrid1DBTableView1DblClick(TObject* Sender);
  virtual void b_SelecionarClick(TObject* Sender);
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void B_DesfazerClick(TObject* Sender);
  virtual void b_CancelarClick(TObject* Sender);
  virtual void b_volumesClick(TObject* Sender);
  virtual void b_Exportacao_FreteClick(TObject* Sender);
  virtual void b_AdicionaClick(TObject* Sender);
  virtual void b_modificaClick(TObject* Sender);
  virtual void b_excluirClick(TObject* Sender);
  // Printing: the selected notes go to the layout the configuration names
  // (CLAUSULA_IN key 0 or clausula_in; duplicatas also key 1).
  virtual void b_imprime_notaClick(TObject* Sender);
  virtual void b_imprime_duplicataClick(TObject* Sender);
  // Lists under CLAUSULA_IN key 2 the titles that the duplicata record set
  // (sql_impressao_duplicata) holds for the notes listed under key Chave:
  // the form that prints one duplicata a title reads its titles there.
  void ListaTitulosDuplicata(int Chave);
  virtual void b_imprime_boletoClick(TObject* Sender);
  // The boleto print dialog of the print layouts, over a shipment's notes
  // or one stand-alone note (NotaAvulsa); installed by the library that
  // carries the layouts.
  struct TAberturaBoletos {
    TComponent* Dono = nullptr;
    double Empresa = 0;
    double Romaneio = 0;
    double NotaAvulsa = 0;
    // A wholesaler's or distributed shipment lists each note's own client.
    bool Vazodazo = false;
  };
  static std::function<void(const TAberturaBoletos&)> AbreBoletos;
  // Issues the missing prescriptions of the selected notes (an agronomist
  // is asked once) and offers every prescription of them for printing.
  // The delivery order of the romaneio's notes, in the preview.
  virtual void b_ordem_entregaClick(TObject* Sender);
  virtual void b_receituarioClick(TObject* Sender);
  // Prints the prescription issues in CLAUSULA_IN key 0 on pre-printed forms.
  void Imprime_Receituario();
  // Shows the document without fiscal validity of the notes in key 0 and
  // marks them printed.
  void ImprimeDocSemValidade();

 private:
  // The constructor's datasets: the list's own, and what the print layouts
  // read (with their printers and the document without fiscal validity).
  void CriaConsultasLista();
  void CriaConsultasImpressao();
  // The romaneio current on the invoicing screen.
  double RomaneioAtual() const;
  std::string RamoNotas() const;
  bool Frigorifico() const;
  bool Distribuido() const;
  bool VazodazoOuDistribuir() const;
  void BloqueiaAdicaoDistribuido();
  void AtualizaTotais();
  void AtualizaBotaoFrete();
  void ReabreComRomaneio(TQuery* query, const char* parametro, double romaneio);
  void ReceituarioVisivel(bool visivel);
  std::string TextoLog(const std::string& acao, bool comNumero, bool comTotal);
  bool UsaSeloFiscal() const;
  // At least one row selected, the current one among them; else the
  // message, the grid focused and a silent abort.
  void ExigeSelecao(const char* mensagem);
  // The company whose numbering a note print proposes: the invoicing
  // screen's, else the romaneio's.
  double EmpresaFaturamento() const;
  // False when the order's titles do not add up to its notes and the clerk
  // does not go on.
  bool ConfereValorTitulos();
  // Calls the layout exported under the name the configuration column
  // holds; a name the library does not export shows `mensagem`.
  void ImprimePorNome(const char* coluna, const char* mensagem);
  // The branch of the note being deleted, for the step after its delete.
  bool exclusaoFrigorifico_ = false;
  std::vector<std::unique_ptr<TRDprint>> impressoras_;
  void CriaDocSemValidade();
  std::vector<std::unique_ptr<TDataSetPipeline>> pipelinesDoc_;
  bool logoDoc_ = false;  // the logo is read for the first document only
};

extern TF_Nota_Faturada* F_Nota_Faturada;

// A customer print layout of notes or duplicatas, exported by the library
// under the name the configuration holds: it receives &F_Nota_Faturada.
using TImpressaoNotaFaturada = void(TF_Nota_Faturada** Form);

}  // namespace vorta
