#pragma once
// The incoming-note list: the spine of the current incoming-note screens.
// It owns the note record Q_Nota_Entrada (the detail screen edits its
// current row through DS_Nota_Entrada), the header rules that run when that
// record is posted, the detail screen and the XML-source dialog, and three
// tabs: the notes, the NF-e and CT-e addressed to the company (XML import
// and recipient manifest) and the CT-e returned by the freight platform.
//
// PatchEntradas' executa_nota_entrada opens it as the ERP's menu does; the
// freight-service screen's CT-e import creates it hidden and runs FormShow
// itself; the XML mapping screens work on it through F_Nota_Entrada_Novo
// when it exists.
//
// Flags this unit keeps for the incoming-note units:
//   NotaGeradaImportacao  set by the mapping screens right after they
//                         generate a note; cleared by "&Altera" and by the
//                         detail screen when items, taxes, instalments or
//                         distribution lines change. While set the header
//                         rules do not demand the issuer.
//   ImportacaoMultiCTe    set while a CT-e becomes a note without showing the
//                         mapping screen; checks then raise instead of asking.
//
// The source lives in U_Nota_Entrada_Novo/, one file per concern.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "frame/C_EntryGrid2.h"
#include "incoming/RegrasCabecalhoNotaEntrada.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TRichEdit;
class TRDprint;
class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

extern bool NotaGeradaImportacao;
extern bool ImportacaoMultiCTe;

// The grid pack's repository editor with an ellipsis button, given to the
// cells that open the manifest history.
class TcxEditRepositoryButtonItem : public TComponent {
 public:
  using TComponent::TComponent;
  std::string Hint;
  TNotifyEvent OnButtonClick;
};

class TF_Nota_Entrada_Novo : public TF_EntryGrid2 {
 public:
  explicit TF_Nota_Entrada_Novo(TComponent* owner);
  ~TF_Nota_Entrada_Novo() override;

  // ---- tool bar and menu (the list base's, plus these) ----
  TSpeedButton* btnLocaliza{};
  TSpeedButton* BtneDoc{};
  TSpeedButton* btn_ExportaExcelNotaEntrada{};
  TMenuItem* ImportaXML1{};       // "Importa XML": the search
  TMenuItem* eDoc1{};             // "eDoc"
  TMenuItem* ExecutaConsulta1{};  // "Executa Consulta" (F9), no action
  // "Imprime &Nota": the current note as its NF-e text, or on the plant's
  // form (Impressao.cpp).
  TSpeedButton* b_imprime_nota{};
  TMenuItem* ImprimeNota1{};  // "Imprime Nota"
  // "Rela&tório": the current note reported between its company and a
  // destination company the clerk chooses (Impressao.cpp).
  TSpeedButton* BtnImprime1{};
  TMenuItem* RelatorioNota1{};  // "Relatório Nota"
  // "&Recibo": the materials receipt of the current note, once the clerk who
  // receives the goods confirms with the password.
  TSpeedButton* b_recibo{};
  TMenuItem* ReciboMateriais1{};  // "Recibo Materiais"
  TPrintDialog* PrintDialog1{};
  // The printer component handed to the incoming-note layouts.
  TRDprint* RDprint{};
  // The rural property chosen in the print dialog, which the layouts read.
  double id_propriedade = 0;

  // ---- search bar, common to the three tabs ----
  TPanel* pnlPesquisa{};
  TDBLookupComboBox* Combo_Empresa{};
  TComboBox* ComboCampo{};
  TComboBox* ComboOperador{};
  TEdit* Word_Search{};
  TSpeedButton* btnPesquisaEmitente{};
  TLabel* lbEmitente{};

  TPageControl* pgPrincipal{};
  TTabSheet* tsNotasEntrada{};
  TTabSheet* tsImportacaoXML{};
  TTabSheet* tsMultiCte{};

  // ---- notes tab ----
  TLabel* lbPeriodoEntrada{};  // "Período Entrada"
  TcxDateEdit* DataInicialEd{};
  TcxDateEdit* DataFinalEd{};
  TLabel* lbSituacao{};  // "Situação"
  TCheckBox* CkbAbertas{};
  TCheckBox* CkbAdvertencia{};
  TCheckBox* CkbDivergentes{};
  TCheckBox* CkbCanceladas{};
  TCheckBox* CkbDenegadas{};
  TCheckBox* CkbFechadas{};
  TCheckBox* ChkAgAnalise{};
  TCheckBox* ChkAnalisado{};
  TcxGrid* grd_NotasEntrada{};
  TcxGridDBBandedTableView* view_NotasEntrada{};
  // The ellipsis editor of the "MDe" cells: "Histórico de Manifesto".
  TcxEditRepositoryButtonItem* cxEditRepository1ButtonItem1{};

  // ---- XML import tab ----
  TLabel* lbPeriodoEmissaoXML{};  // "Período Emissão"
  TcxDateEdit* cxDataInicial{};
  TcxDateEdit* cxDataFinal{};
  TCheckBox* cbExibiDocumentosImportacaoXmllgnorada{};
  TSpeedButton* b_importa_nota{};
  TProgressBar* ProgressBar1{};
  TRichEdit* redtResultado{};
  TcxGrid* grd_ImportacaoXml{};
  TcxGridDBBandedTableView* view_ImportacaoXml{};
  TSpeedButton* b_SelecionarTodos{};
  TSpeedButton* b_DesmarcarTodos{};
  TSpeedButton* b_InverterSelecao{};
  TSpeedButton* btnExportaExcel{};
  TLabel* lblLegenda{};
  TLabel* lblPendente{};
  TLabel* lblManifestado{};
  TLabel* lblManifestadoConfirmado{};
  TLabel* lblManifestadoDesconhecimento{};
  TLabel* lblXMLBaixado{};
  TSpeedButton* b_mde{};
  TSpeedButton* b_download{};
  TSpeedButton* cxButton1{};  // "Fazer carga do XML manualmente": opens "Dados XML"
  TSpeedButton* cxButton2{};
  TSpeedButton* btnIgnorarImportacao{};
  TSpeedButton* btnDesfazerIgnorarImportacao{};

  // ---- Multi CTe tab ----
  TLabel* lbPeriodoEmissaoMultiCTE{};
  TcxDateEdit* cxDataInicialMultiCTE{};
  TcxDateEdit* cxDataFinalMultiCTE{};
  TcxGrid* grd_MultiCTE{};
  TcxGridDBBandedTableView* view_MultiCTE{};
  TSpeedButton* btnPosicinarInconcistencia{};
  TSpeedButton* btnImportarMultiCTE{};
  TPanel* pnlGerandoNota{};  // "Aguarde, criando nota!"

  // ---- datasets ----
  TQuery* Q_Nota_Entrada{};
  TUpdateSQL* Upd_Nota_Entrada{};
  TDataSource* DS_Nota_Entrada{};
  TQuery* Q_Empresa{};
  TDataSource* DSEmpresa{};
  TQuery* Q_NotaEntradaParametro{};
  TQuery* Q_ConfigVorta{};
  TQuery* qryFluxoEntrada{};
  TStoredProc* SP_DESCRICAO_SITUACAO_TELAS{};
  TQuery* Q_ParametrosEDoc{};
  TQuery* Q_BuscaNFOrigem{};
  TQuery* Q_ImportaXML{};
  TUpdateSQL* Upd_ImportaXML{};
  TDataSource* DS_ImportaXML{};
  TQuery* Q_ResultadoDownload{};
  TQuery* Q_ConsultaNota{};
  TQuery* Q_ResultadoCiencia{};
  TQuery* Q_MultiCTE{};
  TDataSource* DS_MultiCTE{};
  TQuery* Q_ParametroMultiCte{};

  // ---- state other screens read ----
  std::string vCalculoFaturamento;
  std::string vFluxoEntrada;
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  int tipo_emissor = 0;
  bool v_AprovacaoTituloPagar = false;
  bool vAtivaModoDesenvolvedor = false;
  // The instalment number the expense-contract import hands to the detail.
  std::string v_numero_titulo;
  Variant codEmpresa;     // the company of the last generation
  std::string ServerURL;  // the XML server, built by ValidaConfiguracaoXML
  double id_categoria_MultiCTe = 0;

  // ---- opening, search and the note commands ----
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  // The search of the active tab; a nil sender keeps the XML tab's log.
  virtual void btnLocalizaClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  virtual void B_NovoClick(TObject* Sender);
  virtual void BtneDocClick(TObject* Sender);
  virtual void b_imprime_notaClick(TObject* Sender);
  // The print dialog "Impressão" on the list's current note, which the
  // library installs (it lives with the print layouts): true when the clerk
  // confirmed, with the rural property he chose in `Propriedade`.
  static std::function<bool(TF_Nota_Entrada_Novo& Lista, double& Propriedade)> DialogoImpressao;
  virtual void BtnImprime1Click(TObject* Sender);
  virtual void b_reciboClick(TObject* Sender);
  // The report's parameter dialog over the list's note dataset `Notas`, and
  // the receipt of note `Nota` after the receiving clerk's password and the
  // printer dialog `Impressora`: both live with the print layouts, which the
  // library installs.
  static std::function<void(TComponent* Lista, TDataSet* Notas)> RelatorioNota;
  static std::function<void(TComponent* Lista, TPrintDialog& Impressora, double Nota)> ReciboNota;
  virtual void btn_ExportaExcelNotaEntradaClick(TObject* Sender);
  virtual void pgPrincipalChange(TObject* Sender);
  virtual void Combo_EmpresaCloseUp(TObject* Sender);
  virtual void ComboCampoCloseUp(TObject* Sender);
  virtual void ComboOperadorCloseUp(TObject* Sender);
  virtual void Word_SearchChange(TObject* Sender);
  virtual void Word_SearchExit(TObject* Sender);
  virtual void Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void btnPesquisaEmitenteClick(TObject* Sender);
  virtual void view_NotasEntradaDblClick(TObject* Sender);
  virtual void view_NotasEntradaCustomDrawCell(TcxGridDBTableView* Sender, int RowIndex,
                                               TcxGridDBColumn* AColumn, TcxCellStyle& Style,
                                               bool& ADone);
  // The editor of a "MDe" cell: the history button, or nullptr for plain text.
  TcxEditRepositoryButtonItem* view_NotasEntradaULTIMO_EVENTOGetProperties(int RowIndex);

  // ---- the note record (header dataset and its rules) ----
  virtual void Q_Nota_EntradaBeforeOpen(TDataSet& DataSet);
  virtual void Q_Nota_EntradaAfterOpen(TDataSet& DataSet);
  virtual void Q_Nota_EntradaAfterScroll(TDataSet& DataSet);
  virtual void Q_Nota_EntradaAfterInsert(TDataSet& DataSet);
  virtual void Q_Nota_EntradaBeforePost(TDataSet& DataSet);
  virtual void Q_Nota_EntradaAfterPost(TDataSet& DataSet);
  virtual void Q_Nota_EntradaBeforeDelete(TDataSet& DataSet);
  // The first note of the complement chain that leads to `nota`.
  TRetornoNFOrigem BuscaNFOrigem(const TRetornoNFOrigem& nota);
  // The detail's access-key edit is enabled and the note's model is electronic.
  bool ExigeChaveAcesso();

  // One save of the note record, which may post it more than once (the
  // detail's save closes the note first, an import saves it and then closes
  // it): the clerk is asked whether to store a duplicate once per save, and
  // his Yes holds until the outermost save ends. A null list does nothing.
  class TGravacaoNota {
   public:
    explicit TGravacaoNota(TF_Nota_Entrada_Novo* Lista);
    ~TGravacaoNota();
    TGravacaoNota(const TGravacaoNota&) = delete;
    TGravacaoNota& operator=(const TGravacaoNota&) = delete;

   private:
    TF_Nota_Entrada_Novo* lista_;
  };
  // The header rules on the note an import has just written, inside the
  // import's transaction: the list's record is opened on it and posted, so
  // a refusal undoes the whole import and what the rules complete is
  // written with it. The detail screen is not showing that note: what the
  // rules read of it is the new note's.
  void RegrasDaNotaImportada(double Empresa, double Nota);

  // ---- XML import tab ----
  void AdicionaMensagem(const std::string& texto, TColor cor, bool negrito = false);
  void ValidaConfiguracaoXML();
  void MarcarTodosXML(int valor);
  void InverterSelecaoXML();
  int QuantidadeSelecionada();
  int QuantidadeSelecionadaAutorizada();
  void ValidaEspecieSelecionada(const std::string& especie);
  void RetornaVersaoXML(const std::string& xml, const std::string& especie, std::string& versao);
  void CarregaXMLCTe(const std::string& xml, const std::string& especie);
  // Supplier-XML mapping: the current mapping form made for a document
  // (the list owns it; the caller frees it), and shown on one.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* CriaMapeamento(const std::string& xml,
                                                           const std::string& especie,
                                                           const std::string& chave);
  void MostraMapeamento(const std::string& xml, const std::string& especie,
                        const std::string& chave);
  void GeraNotaEntradaXML(const Variant& empresa, const std::string& chave,
                          const std::string& especie, const std::string& documento);
  virtual void b_SelecionarTodosClick(TObject* Sender);
  virtual void b_DesmarcarTodosClick(TObject* Sender);
  virtual void b_InverterSelecaoClick(TObject* Sender);
  virtual void view_ImportacaoXmlCheckPropertiesEditValueChanged(TObject* Sender);
  virtual void view_ImportacaoXmlCustomDrawCell(TcxGridDBTableView* Sender, int RowIndex,
                                                TcxGridDBColumn* AColumn, TcxCellStyle& Style,
                                                bool& ADone);
  TcxEditRepositoryButtonItem* view_ImportacaoXmlMdeDescricaoGetProperties(int RowIndex);
  std::string view_ImportacaoXmlMdeDescricaoGetCellHint(int RowIndex);
  // Gives a column the history's button on the rows `Item` gives it to.
  void ComBotaoHistorico(TcxGridDBColumn* Coluna,
                         std::function<TcxEditRepositoryButtonItem*(int)> Item);
  virtual void Q_ImportaXMLBeforeOpen(TDataSet& DataSet);
  virtual void cbExibiDocumentosImportacaoXmllgnoradaClick(TObject* Sender);
  virtual void btnIgnorarImportacaoClick(TObject* Sender);
  virtual void btnDesfazerIgnorarImportacaoClick(TObject* Sender);
  virtual void btnExportaExcelClick(TObject* Sender);
  virtual void b_downloadClick(TObject* Sender);
  virtual void b_importa_notaClick(TObject* Sender);
  virtual void cxButton1Click(TObject* Sender);
  virtual void cxButton2Click(TObject* Sender);

  // ---- recipient manifest ----
  virtual void b_mdeClick(TObject* Sender);
  void EnviaManifestacao(const std::string& especie, const std::string& arquivo_invalido,
                         const std::string& ciencia);
  virtual void cxEditRepository1ButtonItem1PropertiesButtonClick(TObject* Sender);

  // ---- Multi CTe tab ----
  virtual void btnImportarMultiCTEClick(TObject* Sender);
  void GeraNotaEntradaMultiCTe(const Variant& empresa, const std::string& chave,
                               const std::string& documento);
  void GravaLogErroMultiCTE(const Variant& protocolo, const std::string& mensagem);
  void NotificarErroMultiCTE(TObject* Sender, const std::exception& E);
  virtual void btnPosicinarInconcistenciaClick(TObject* Sender);
  virtual void view_MultiCTEDblClick(TObject* Sender);

  // The company of the search bar's current row, 0 for "<Todas>".
  double EmpresaSelecionada() const;

 private:
  // Construction, one part of the screen each.
  void CriaBarraPesquisa();
  void CriaAbaNotas();
  void CriaAbaImportacaoXML();
  void CriaAbaMultiCTe();
  void CriaDatasets();
  void CriaDatasetsXML();
  void CriaDatasetsManifesto();
  void CriaDatasetsMultiCTe();

  // "Empresa não foi selecionada.": the box goes back to the current
  // company and the action stops.
  [[noreturn]] void RecusaSemEmpresa();
  // The clause of the typed search for the active tab ("" without a
  // value), refusing a value the field cannot take.
  std::string ClausulaPesquisa(TTabSheet* aba);
  void AjustaColunas(TcxGridDBTableView* view);
  // The colour of the situation's check box, black for any other.
  TColor CorSituacao(const std::string& situacao) const;
  // The checks of the note record, in the order they run on a post.
  void RegrasAoGravar(TDataSet& nota);
  // The XML tab's selected rows: key, kind and invalid-file mark.
  struct DocumentoSelecionado {
    std::string chave, especie, invalido, xml, evento, documento, situacao;
  };
  std::vector<DocumentoSelecionado> SelecionadosXML(bool soAutorizados);
  // The forced download of the XML tab's selection; returns how many keys
  // came back exported.
  int BaixaXMLSelecionados();

  bool vAtivaCadNotaEntrada = false;
  // The saves of the note running now (TGravacaoNota) and the duplicates
  // the clerk let through in them.
  int gravacoesEmCurso_ = 0;
  std::set<double> duplicadasConfirmadas_;
  // RegrasDaNotaImportada is posting the record.
  bool regrasDaImportacao_ = false;
  // A refused screen closes as soon as it would be shown.
  bool fechaAoMostrar_ = false;
  std::string SQLOriginalNotaEntrada;
  std::string SQLOriginalImportaXML;
  std::string SQLOriginalMultiCTE;
  std::string pesquisaValor_;  // the bound value of the last search clause
  bool pesquisaNumero_ = false;
  std::unique_ptr<TRDprint> impressora_;
};

extern TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo;

// ---- the XML source dialog as a screen of its own (DadosXML.cpp)
// Opens "Dados XML" for the current company: the list's own dialog while the
// list is open, else one made for this call and released when it closes.
void ExecutaDadosXML();

}  // namespace vorta
