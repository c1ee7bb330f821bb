#pragma once
// What the concern files of the incoming-note item form share. Only the
// files of this folder include it.
#include <string>

#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"

namespace vorta::item_entrada {

// A row being typed: edited or inserted, not yet posted.
inline bool EmEdicao(const TDataSet* ds) { return ds && ds->Editing(); }

// A note in one of these situations is only shown, and its items with it:
// closed, cancelled, denied or awaiting analysis. The show neither changes
// such an item nor lets the clerk type into it.
inline bool Finalizada(const std::string& situacao) {
  return situacao == "F" || situacao == "C" || situacao == "R" || situacao == "O";
}

// A field's text, trimmed ("" for null or a field the row does not carry).
std::string Texto(TDataSet* ds, const char* campo);
// A field's number, 0 for null, a text that is no number or a missing field.
double Numero(TDataSet* ds, const char* campo);
// A date field's day number, 0 for null or a field the row does not carry.
double Data(TDataSet* ds, const char* campo);
// Writes a field the row carries; a field it does not carry is left alone.
void Define(TDataSet* ds, const char* campo, const Variant& valor);

// Closes the query, binds the parameters it has by name and opens it again.
void Reabre(TQuery* q, const std::vector<std::pair<std::string, Variant>>& parametros = {});

// Greyed (read-only look) or white, enabled or not.
void Habilita(TWinControl* controle, bool habilita);

// The click of a popup item that stands for a button: it acts only where
// the button itself could be pressed.
TNotifyEvent ComoBotao(TSpeedButton* botao);

}  // namespace vorta::item_entrada
