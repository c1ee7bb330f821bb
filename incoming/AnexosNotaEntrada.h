#pragma once
// The attachments of an incoming note, as both incoming-note detail screens
// keep them: the note's own files stored whole in VORTA_MAT.NOTA_ENTRADA_ANEXOS
// and, read-only, the files of the payable titles that pay it. Each screen
// keeps its own list, buttons and dialog; the rows, checks and files follow
// these routines.
#include <string>

#include "platform/core/Variant.h"
#include "platform/db/Query.h"

namespace vorta {

class TSpeedButton;
class TMenuItem;

// The list's union and its update object's statements (only the note's own
// rows are written; the bytes go separately).
void ConfiguraListaAnexosNota(TQuery& Lista, TUpdateSQL& Atualizacao);

// Modify and delete are offered for the note's own rows only, while the
// note is open; a closed, cancelled, denied or awaiting-analysis note
// leaves the buttons as its read-only handling set them. The menu items follow their buttons.
void BotoesAnexosNota(TDataSet& Lista, const std::string& Situacao, TSpeedButton* Modifica,
                      TSpeedButton* Exclui, TMenuItem* MenuModifica = nullptr,
                      TMenuItem* MenuExclui = nullptr);

// A new row is one of the note's own, keyed by the next sequence value.
void NovoAnexoNota(TDataSet& Lista, const Variant& SequencialNota);

// Refuses a row without a file or without a description.
void ConfereAnexoNota(TDataSet& Lista);

// After the post: the row and, when a file was chosen, its bytes are written
// in one transaction, so that an attachment is never stored without its
// file. The file is read before anything is written; `ArquivoAnexado` is
// emptied once stored. Re-describing without a new file keeps the bytes.
void GravaAnexoNota(TQuery& Lista, std::string& ArquivoAnexado);

// The current row's stored file, written under its plain name into the
// temporary folder and opened with the desktop's program.
void AbreAnexoNota(TQuery& Lista);

}  // namespace vorta
