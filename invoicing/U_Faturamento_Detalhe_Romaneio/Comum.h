#pragma once
// What the concern files of the romaneio detail screen share: the check of
// a row being typed, the small layout makers of the builders, the way a
// list is read again after a dialog or a write whatever happened, and the
// one runner of a statement with bound values. Only the files of this
// folder include it.
#include <string>
#include <utility>
#include <vector>

#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"

namespace vorta::detalhe_romaneio {

// A row being typed: edited or inserted, not yet posted.
inline bool EmEdicao(const TDataSet* ds) { return ds->Editing(); }

TPanel* Painel(TComponent* owner, const char* nome, TWinControl* pai, int altura = 0);
TTabSheet* Pagina(TComponent* owner, const char* nome, TPageControl* pai, const char* titulo);
TLabel* Rotulo(TComponent* owner, const char* nome, TWinControl* pai, const char* texto);
// A search button beside a code field.
TSpeedButton* BotaoPesquisa(TComponent* owner, const char* nome, TWinControl* pai);
// A grid on pai showing fonte through its one table view, named after the
// grid ("<nome>DBTableView1").
std::pair<TcxGrid*, TcxGridDBTableView*> Grade(TComponent* owner, const std::string& nome,
                                               TWinControl* pai, TDataSource* fonte);
// A read-only column of a grid view.
TcxGridDBColumn* Coluna(TcxGridDBTableView* view, const std::string& nome, const std::string& campo,
                        const std::string& titulo);
// An edit of a column of the invoicing list's romaneio row, which the
// screen edits; left unbound when the list is not there.
TDBEdit* CampoRomaneio(TComponent* owner, const char* nome, TWinControl* pai, const char* campo);

// Runs acao, then finaliza - also when acao raises, before its error goes
// on - so that a list shows what is stored, or a label what is being done,
// whatever a dialog or a write did.
template <class Acao, class Finaliza>
void ExecutaEFinaliza(Acao&& acao, Finaliza&& finaliza) {
  try {
    acao();
  } catch (...) {
    finaliza();
    throw;
  }
  finaliza();
}

// A dialog made for the current row of a list (to add, change or delete
// it), then the list read again whatever the dialog did.
template <class Dialogo, class Acao, class Reabre>
void NoDialogo(TComponent* owner, Acao&& acao, Reabre&& reabre) {
  ExecutaEFinaliza(
      [&] {
        Owned<Dialogo> dialogo(make<Dialogo>(owner));
        acao(*dialogo);
      },
      reabre);
}

}  // namespace vorta::detalhe_romaneio
