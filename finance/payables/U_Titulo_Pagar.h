#pragma once
// The payable title list "Título a Pagar": the title record of
// VORTA_FIN.TITULO_PAGAR and the events every title runs through, whoever
// inserts, posts or edits it - the defaults of a new title, the checks
// before one is stored, the cost rows after, the approval state read again
// when one enters edit.
//
// The list is never shown. A screen creates it hidden into F_Titulo_Pagar
// for one action (TAberturaTituloPagar, AberturaTituloPagar.h, is how every
// screen does it), opens Q_TituloPagar, inserts or positions a title, shows
// the detail F_Titulo_Pagar_Detalhe (created with the list, owned by it,
// editing the list's current record) and frees the list. The filter
// controls are only the state of the search the detail re-runs after
// generating instalments.
//
// Transactions. The detail's save writes a title, its cost, modality,
// occurrence and attachment rows in one transaction. In return mode
// (utiliza_devolucao 1: the goods-return wizard drives the list inside the
// transaction it opened) the payables open, commit and roll back nothing:
// every save posts and applies into the wizard's transaction, which alone
// ends it, so a return abandoned by the wizard leaves no title behind. The
// database blocks the payables run (the cost rows of a note's title, the
// distribution table, instalments and their cost rows) join a transaction
// that is open and commit only one they opened themselves.
#include <string>

#include "frame/C_EntryGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar : public TF_EntryGrid2 {
 public:
  explicit TF_Titulo_Pagar(TComponent* owner);
  ~TF_Titulo_Pagar() override;

  TQuery* Q_TituloPagar{};
  TUpdateSQL* Upd_TituloPagar{};
  TDataSource* DS_TituloPagar{};
  // The companies the user may see, "(NN) name", and the row 0 "<Todas>".
  TQuery* Q_Empresa{};
  TDataSource* DS_Empresa{};
  // ALTERA_TITULO_PAGAR of the current company's parameters.
  TQuery* Q_BloqueiaAlteracaoTitulo{};
  // The rebate occurrences of the title being stored.
  TQuery* Q_Ocorrencias{};
  // Whether a company is one the user may use.
  TQuery* Q_ValidaEmpresa{};

  // ---- the search state ----
  TPanel* Panel_Filtro{};
  TDBLookupComboBox* Combo_Empresa{};
  TCheckBox* CkbAbertos{};
  TCheckBox* CkbLiquidados{};
  TCheckBox* CkbVencidos{};
  TCheckBox* CkbPagFor{};
  TComboBox* ComboBox1{};   // the field searched
  TComboBox* ComboBox2{};   // the operator
  TRadioGroup* RG_Caixa{};  // "&Maiúsculas", "Mi&núsculas", "&Idêntico"
  TEdit* Word_Search{};
  TSpeedButton* B_Pesquisa{};

  // Set by the incoming-note detail when it opens the list to add a title.
  bool titulo = false;
  // 1 while the goods-return wizard drives the list in its transaction.
  int utiliza_devolucao = 0;
  double v_EmpresaDevolucao = 0, v_ClienteDevolucao = 0, v_ValorDevolucao = 0;
  // The query's SQL as created; every search starts from it.
  std::string sql_titulo_pagar;
  // Contract registration and working capital: none of the screens that
  // open the list sets them.
  bool v_CadastroContrato = false;
  double v_ValorContrato = 0;
  bool vCapitalGiro = false;
  // "O" after creation, "T" once the list is shown: with "O" the list's own
  // deletion takes titles of every origin.
  std::string v_origem = "O";

  TF_Titulo_Pagar_Detalhe* Detalhe() const { return detalhe_; }

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  virtual void B_PesquisaClick(TObject* Sender);

  // Whether the dataset's record is a new stand-alone title under the
  // emission-date window.
  bool habilitarDataEmissao(TDataSet* DataSet);
  // 'p$dias_emissao_titulo_avulso' of the accounting parameters, 0 without it.
  int DiasEmissaoTituloAvulso();
  // The window's check of the list's record; false after telling the user.
  bool ValidaDataEmissao();
  // Whether the user sees only the titles he created.
  bool RestringeUsuarioCriacao();
  // The search line's "=" as the chosen operator.
  void AjustaOperadorPesquisa(const std::string& Bloco);
  void AjustaTipoDesconto();
  // The audit text of the current title.
  std::string TextoLog() const;
  // Writes the audit text through the frame's audit log and clears it.
  void Registra_Log_Vorta(std::string& Log, const std::string& Acao, const std::string& NomeForm);

  void Q_TituloPagarBeforeOpen(TDataSet& DataSet);
  void Q_TituloPagarAfterOpen(TDataSet& DataSet);
  void Q_TituloPagarAfterInsert(TDataSet& DataSet);
  void Q_TituloPagarBeforePost(TDataSet& DataSet);
  void Q_TituloPagarAfterPost(TDataSet& DataSet);
  void Q_TituloPagarAfterEdit(TDataSet& DataSet);

  // The origin choices the record allows (after a post and on entering
  // edit).
  void RestringeOrigens();

 private:
  void CriaComponentes();
  void AbreBloqueioAlteracao();
  TF_Titulo_Pagar_Detalhe* detalhe_ = nullptr;
};

extern TF_Titulo_Pagar* F_Titulo_Pagar;

}  // namespace vorta
