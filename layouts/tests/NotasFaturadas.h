#pragma once
// What the outgoing-note layout tests do on the invoiced-notes list: print
// a selection as the clerk does, and read back how the notes were left.
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "frame/RotinasBD.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// Shows the list anew (it reads the configuration and the notes as they now
// stand), selects the notes by their key (printing renumbers them) and
// presses its print button.
inline void ImprimeNotasDaLista(const std::vector<int>& notas) {
  TF_Nota_Faturada& lista = *F_Nota_Faturada;
  if (lista.Visible()) lista.SetVisible(false);
  lista.Show();
  TcxGridDBTableView* view = lista.cxGrid1DBTableView1;
  view->ClearSelection();
  TQuery* q = lista.Q_Nota_Fiscal;
  const int indice = q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Index();
  const std::vector<int> linhas = view->DataRecNos();
  for (size_t n = 0; n < notas.size(); ++n)
    for (size_t i = 0; i < linhas.size(); ++i)
      if (q->RowValue(linhas[i], indice).AsInteger() == notas[n])
        view->userClickRow(static_cast<int>(i), n == 0 ? ssNone : ssCtrl);
  lista.b_imprime_nota->userClick();
}

// Each note's situation and number, as "5000:I:7001 5001:G:5001".
inline std::string SituacaoDasNotas() {
  std::string texto;
  auto q = AbreQuery(
      "SELECT SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO || ':' || NOTA_SAIDA N "
      "FROM VORTA_MAT.NOTA_SAIDA ORDER BY SEQUENCIAL_NOTA_SAIDA");
  for (q->First(); !q->Eof(); q->Next())
    texto += (texto.empty() ? "" : " ") + q->FieldByName("N")->AsString();
  return texto;
}

// From now on every change of the row of `tabela` (the engine's name, as
// "vorta_mat.nota_saida") whose `coluna` is `chave` fails in the database,
// as a lost connection would: a run stops at that note, halfway through it.
inline void FalhaAoGravar(sqlite3* banco, const std::string& tabela, const std::string& coluna,
                          int chave) {
  const std::string gatilho = "CREATE TRIGGER FALHA_" + std::to_string(chave) +
                              " BEFORE UPDATE ON \"" + tabela + "\" WHEN OLD." + coluna + " = " +
                              std::to_string(chave) +
                              " BEGIN SELECT RAISE(ABORT, 'falha na gravação'); END";
  if (sqlite3_exec(banco, gatilho.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(banco));
}

}  // namespace vorta
