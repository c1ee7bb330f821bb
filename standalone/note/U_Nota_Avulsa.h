#pragma once
// The stand-alone outgoing notes ("Nota Fiscal de Saída Manual"): notes a
// clerk types by hand, rows of VORTA_MAT.NOTA_SAIDA with ORIGEM 'M', listed
// for one company, a period and the statuses ticked.
//
// The list owns the note record Q_Nota_Saida. The header form
// (F_Nota_Avulsa_Detalhe) edits the list's current row through
// DS_Nota_Saida, and the rules of this unit run when that row is posted:
// the defaults of a new note, the checks at every post and the numbering
// the header asks for when its category is left. The print layouts of the
// stand-alone notes read this form through F_Nota_Avulsa (the print dialog,
// the printer component, the layout queries and id_propriedade).
//
// Numbering: a number shown on the screen is a proposal; a new note takes
// its number when its save writes it, inside the save's transaction, so two
// clerks never store the same number and a refused save gives its number
// back. Only the series' numbering row is held until the save ends.
//
// The source lives in U_Nota_Avulsa/, one file per concern.
#include <string>

#include "frame/C_EntryGrid2.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Nota_Faturada;
class TPrintDialog;
class TRDprint;

class TF_Nota_Avulsa : public TF_EntryGrid2 {
 public:
  explicit TF_Nota_Avulsa(TComponent* owner);
  ~TF_Nota_Avulsa() override;

  // ---- tool bar and menu (the list base's, plus these) ----
  TSpeedButton* B_Localiza{};
  TSpeedButton* b_eDoc{};
  TSpeedButton* b_cancela{};
  TSpeedButton* SpeedButton1{};  // release for a new print
  TSpeedButton* b_imprime_duplicata{};
  TSpeedButton* b_imprime_boleto{};
  TMenuItem* Localiza1{};
  TMenuItem* eDoc1{};

  // ---- filter ----
  TPanel* Panel_Filtro{};
  TDBLookupComboBox* combo_empresas{};
  TcxDateEdit* ADTDataInicial{};
  TcxDateEdit* ADTDataFinal{};
  TCheckBox* CkbAbertas{};
  TCheckBox* CkbDivergentes{};
  TCheckBox* CkbEmEmissao{};
  TCheckBox* CkbEmitidas{};
  TCheckBox* CkbCanceladas{};
  TCheckBox* CkbDenegadas{};

  // ---- the list ----
  TcxGrid* DBGrid1{};
  TcxGridDBTableView* DBGrid1DBTableView1{};

  // ---- datasets ----
  TQuery* Q_Nota_Saida{};
  TUpdateSQL* Upd_Nota_Saida{};
  TDataSource* DS_Nota_Saida{};
  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};
  TQuery* Q_Parametros{};
  TQuery* Q_VerificaCliente{};
  TQuery* Q_NumeroNFe{};
  TQuery* Q_buscaNumeroAtual{};
  TStoredProc* SP_DESCRICAO_SITUACAO_TELAS{};
  // What the stand-alone note layouts print: the notes under key 3 of
  // VORTA.CLAUSULA_IN, a note's items and its ISS rows.
  TQuery* Q_NotaSaida{};
  TQuery* Q_Itens{};
  TQuery* Q_Tributacao{};
  TPrintDialog* PrintDialog1{};
  TRDprint* RDprint{};

  // ---- state other screens read ----
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  int tipo_emissor = 0;
  int Incide_ISS = 0;
  // Read by the layouts to print a rural property's address; nothing here
  // sets it.
  double id_propriedade = 0;

  // The company chosen in the filter (0 when none).
  double Empresa() const;
  // Reopens the list and returns to the row that was current when it is
  // still there.
  void AtualizaLista();
  // The state of the current note's NF-e when the tax authority holds it
  // ('P' sent and awaiting its answer, 'A' authorised, 'G' denied, 'C'
  // cancelled), through the plant's own emitter; empty when the NF-e is in
  // typing or there is none. Such a note is neither sent back to emission
  // nor reopened for change: it would no longer be the note its NF-e stands
  // for.
  std::string NFeNoFisco();
  // How the refusals name that state ("autorizada", "em processamento"...).
  static std::string DescricaoNFeNoFisco(const std::string& situacao);

  // ---- numbering, run by the header when its category is left ----
  void ValidarCategoria_ComValidacao();
  void ValidarCategoria_SemValidacao();
  // The next number of a species and series: above the company's outgoing
  // notes and its own incoming notes ('D' or 'F'), skipping numbers that end
  // in six zeros. TodasEspecies: outgoing notes of species 'NF' (of the
  // series when one is given) and the company's own incoming notes of any.
  double ProximoNumeroNota(const std::string& Especie, const Variant& Serie, bool TodasEspecies);
  // How the current new note was numbered, so that its save takes the number
  // again: not at all (typed), by the database's NF-e numbering, by the
  // highest number stored plus one, or by its own key.
  enum class TNumeracao { Nenhuma, NFe, Maximo, MaximoNF, Sequencial };
  void NumeradaPor(TNumeracao Numeracao) { numeracao_ = Numeracao; }

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void FormDestroy(TObject* Sender) override;
  virtual void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  virtual void B_LocalizaClick(TObject* Sender);
  virtual void b_eDocClick(TObject* Sender);
  virtual void b_cancelaClick(TObject* Sender);
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void b_imprime_duplicataClick(TObject* Sender);
  virtual void b_imprime_boletoClick(TObject* Sender);

  void Q_Nota_SaidaBeforeOpen(TDataSet& DataSet);
  void Q_Nota_SaidaAfterScroll(TDataSet& DataSet);
  void Q_Nota_SaidaAfterInsert(TDataSet& DataSet);
  void Q_Nota_SaidaBeforePost(TDataSet& DataSet);
  void Q_Nota_SaidaBeforeDelete(TDataSet& DataSet);
  // The note's receivable titles when its total changes (the header's save,
  // and an item's, which writes the total).
  void TitulosAoAlterarTotal(TDataSet& Nota);

 private:
  void CriaDatasets();
  void CriaTela();
  // The font colour of a status, as its box shows it.
  TColor CorSituacao(const std::string& Situacao) const;
  // Draws the number of a new note inside the save's transaction.
  void NumeraNotaNova(TDataSet& Nota);
  // GERAR_NUMERO_NFE for the current note's category; Reserva: for good (the
  // save), else a look that consumes nothing.
  Variant NumeroNFe(const std::string& Tipo, bool Reserva);
  void RegrasAoGravar(TDataSet& Nota);
  TF_Nota_Faturada* notaFaturada_ = nullptr;
  TNumeracao numeracao_ = TNumeracao::Nenhuma;
  std::string tipoNumeracao_;  // the NF-e numbering's kind: 'NS', 'NSP', 'NFS'
  bool numeroUtilizaSerieEspecifica_ = false;
  Variant serieEspecifica_, especieEspecifica_;
};

extern TF_Nota_Avulsa* F_Nota_Avulsa;

}  // namespace vorta
