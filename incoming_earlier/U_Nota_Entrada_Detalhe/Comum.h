#pragma once
// What the concern files of the earlier incoming-note detail screen share.
// Only the files of this folder include it.
#include <string>

#include "frame/Rotinas.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "platform/core/Variant.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta::detalhe_entrada_antiga {

// A row being typed: edited or inserted, not yet posted.
inline bool EmEdicao(const TDataSet* ds) { return ds && ds->Editing(); }
// A numeric column of the current row, 0 for null.
inline double Valor(TDataSet* d, const char* campo) {
  return ValorOuZero(d->FieldByName(campo)->Value());
}
// A note neither closed ("F"), cancelled ("C") nor denied ("R"): its
// screen stays open to changes.
inline bool Ativa(const std::string& situacao) {
  return situacao != "F" && situacao != "C" && situacao != "R";
}
// Opens one of the note's lists again for the note.
void Reabre(TQuery* q, const Variant& nota);
// A closed list counts as holding no rows.
inline bool Vazio(TQuery* q) { return !q->Active() || q->IsEmpty(); }

// A child list of the note: its query, kept in cached updates written by
// its update object, and the source its grid and dialog show.
struct TListaNota {
  TQuery* Q = nullptr;
  TUpdateSQL* Upd = nullptr;
  TDataSource* DS = nullptr;
};
TListaNota CriaLista(TComponent* tela, const char* query, const char* update, const char* fonte,
                     const char* sql);

using THandler = void (TF_Nota_Entrada_Detalhe::*)(TObject*);
// A button of the screen whose click runs its handler; the caption, or for
// a picture button the hint, is what the clerk reads it by.
TSpeedButton* BotaoTela(TF_Nota_Entrada_Detalhe* tela, const char* nome, TWinControl* pai,
                        const char* titulo, THandler handler, const char* dica = "");

}  // namespace vorta::detalhe_entrada_antiga
