#pragma once
// Detail screens: one record of a list screen's query, edited in the query's
// local cache and saved in one database transaction.
//
// The list keeps one detail screen and calls NovoRegistro, AlteraRegistro,
// ExcluiRegistro or ConsultaRegistro with its own query. A user without the
// update right sees the record read-only: every tool-bar button but B_Sair,
// every menu item but Sair1 and every TDBGrid are locked at the next
// activation and come back only at the next NovoRegistro.
//
// TDetailGridBase carries what both generations share; TF_DetailGrid2
// (C_DetailGrid2.h) and TF_DetailGrid5 (C_DetailGrid5.h) differ in their
// texts, in where the focused edit's exit handler runs, and in the
// questions.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/db/Query.h"
#include "platform/i18n/Translation.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// What read-only mode recorded of one component, to give it back later.
struct TSavedObject {
  TComponent* SavedObject = nullptr;
  std::string SavedClass;
  bool Enabled = false;
  bool ReadOnly = false;
};

// Run inside the save (False) and delete (True) transactions, after the
// cached updates are applied and before the commit; raising rolls back all.
using TOnCommit = std::function<void(bool Excluindo)>;

inline constexpr TClassInfo kTDetailGridBase{"TDetailGridBase", &kTForm};

class TDetailGridBase : public TForm {
  VORTA_CLASS(kTDetailGridBase)
 public:
  explicit TDetailGridBase(TComponent* owner);
  ~TDetailGridBase() override;

  TPanel* Panel_ToolBar{};
  TToolBar* ToolBar1{};
  TSpeedButton* B_Novo{};
  TSpeedButton* B_Grava{};
  TSpeedButton* B_Sair{};
  TPopupMenu* PopupMenu1{};
  TMenuItem* Novo1{};
  TMenuItem* Grava1{};
  TMenuItem* N1{};
  TMenuItem* Sair1{};
  TPopupMenu* PopupMenu2{};  // for the descendants' inner grids
  TMenuItem* Adiciona1{};
  TMenuItem* Modifica1{};
  TMenuItem* Exclui1{};

  TQuery* MainTable = nullptr;
  TWinControl* FirstTabField = nullptr;
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
  TOnCommit OnCommit;

  void NovoRegistro(TQuery* Query);
  void AlteraRegistro(TQuery* Query);
  virtual void ConsultaRegistro(TQuery* Query) = 0;

  // Inserts a row into MainTable.
  virtual void Novo();
  void Altera();
  // The save transaction.
  virtual void Grava();
  // Discards MainTable's cached changes (a deleted row comes back). A
  // descendant that wrote for the changes at once undoes that here too.
  virtual void Cancela();
  // Runs the exit handler of the focused text editor (over a field, its
  // text in the field first, or over none); aborts silently when that exit
  // refuses the text.
  void ExecutaOnExit();
  // Puts a text for the clerk to read into a field of the row being edited
  // (a situation's description the save does not write): it is no change
  // of his, and closing does not ask about it.
  void ExibeNoCampo(const std::string& Campo, const std::string& Texto);
  // True when leaving would ask: cached updates are pending or the current
  // row holds a change of the clerk's. A screen that saves rows of its own
  // with the main row (a title's observations) counts theirs too.
  virtual bool DadosAlterados();

  void FormCreate(TObject* Sender) override;
  void FormActivate(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, TChar& Key) override;
  virtual void B_NovoClick(TObject* Sender);
  virtual void B_GravaClick(TObject* Sender);
  virtual void B_SairClick(TObject* Sender);
  virtual void Novo1Click(TObject* Sender);
  virtual void Grava1Click(TObject* Sender);
  virtual void Sair1Click(TObject* Sender);

  // Entries in use: the form's OnShow and the recorded controls.
  int SavedObjectsCount() const {
    return recorded_ ? static_cast<int>(savedObjects_.size()) + 1 : 0;
  }
  bool SaveObjectsNow() const { return saveObjectsNow_; }
  // True while the read-only mode holds, from the AlteraRegistro that armed
  // it until the next NovoRegistro: a descendant stores nothing then.
  bool ModoSomenteLeitura() const { return saveObjectsNow_ || recorded_; }
  // Locks again what the read-only mode locked. A descendant whose own
  // rules enable buttons, menu items or grids as the clerk moves (a tab, a
  // row, a field) calls it as their last word.
  void MantemSomenteLeitura();

 protected:
  // Applies the translation table now and whenever the language changes.
  void UseTranslation(const TsiLang* table);
  // The NO_INSERT / NO_UPDATE / NO_DELETE rights of the session.
  void LeDireitos();
  // Gives back what read-only mode recorded.
  void RestauraObjetos();
  // Post, apply, OnCommit(False), commit; on error roll back, edit again, raise.
  // The save is the screen's transaction: unlike the rule of RotinasTransacao.h, a
  // transaction already open when it starts (one the descendant opened for
  // its own writes before calling the save) is committed with the save, or
  // rolled back with it. Descendants may rely on that: keep the save the
  // outermost writer of its screen. A save that runs inside another screen's
  // save (the note a posted item brings up to date) is part of that save:
  // the outer one alone commits or rolls back, so the two go together.
  // With FalhaDeixaTransacaoAberta, a failed save leaves such a transaction
  // open for the descendant to undo its own part of it.
  void GravaTransacao();
  // Set by a descendant that stores its record early, in a transaction it
  // keeps open until the clerk saves or drops the record: a save that fails
  // then does not roll that transaction back, and the descendant undoes
  // the failed save's writes itself (back to a savepoint it took before
  // the save), keeping its earlier ones for the next save or for the drop.
  bool FalhaDeixaTransacaoAberta = false;
  // Delete, apply, OnCommit(True), commit; on error roll back, Cancela, raise.
  // The same transaction as the save.
  void ExcluiTransacao(TQuery* Query);
  // The question before leaving with unsaved changes. The focused edit's
  // exit runs first, every time with SaidaSempre, else only when the edit
  // holds a text the clerk typed and its field has not taken yet: so that
  // text counts as a change. When the exit refuses it, a "Yes" saves
  // nothing and the form stays open.
  void PerguntaAntesDeFechar(TCloseAction& Action, const std::string& pergunta, bool SaidaSempre);
  // The focused control is a data-aware one holding a text the clerk typed
  // and its field has not taken yet.
  bool TextoPendente();
  // Runs the focused text editor's exit (an edit, a memo, a date or number
  // editor, over a field or not) as ExecutaOnExit does; false when it
  // refused the text. The focus comes back to the edit unless DevolveFoco
  // is false.
  bool SaidaAceita(bool DevolveFoco = true);
  // For an exit that builds from its edit's text what the clerk may then
  // change by hand (the titles a category proposes): runs Constroi each
  // time the edit is left, but not when a save (or any command that runs
  // the focused edit's exit) finds the edit still holding the text the last
  // build took: a save pressed from the field he already left keeps what
  // he changed since. A build that fails has taken no text.
  void ConstroiNaSaida(const TCustomEdit& Edit, const std::function<void()>& Constroi);
  // Shows the form modally and cancels a row still being edited afterwards.
  void MostraModal();

 private:
  // The screen's transaction around Escrita (see GravaTransacao); on failure
  // AoFalhar puts the cache back before the error goes on.
  void TransacaoDaTela(const std::function<void()>& Escrita, const std::function<void()>& AoFalhar);

  std::set<std::string> camposExibicao_;
  std::map<const TCustomEdit*, std::string> textoConstruido_;
  bool saidaPorComando_ = false;  // SaidaAceita is running the focused edit's exit
  std::vector<TSavedObject> savedObjects_;
  TNotifyEvent savedOnShow_;  // entry 0: the form's OnShow while read-only
  bool saveObjectsNow_ = false;
  bool recorded_ = false;
  const TsiLang* translation_ = nullptr;
  int listener_ = 0;
};

}  // namespace vorta
