#pragma once
// Writing off an incoming note's divergences, as both detail screens (the
// unified one and the earlier one) do it: directly on the note with a
// justification, or as a request to the approval workflow, which decides
// outside these screens. Each write is one transaction with the note's own
// save: a failed or cancelled write-off leaves neither the database nor the
// record changed.
#include <functional>
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

class TQuery;

// The note's workflow requests (:SEQUENCIAL_NOTA_ENTRADA) with their
// situation as the clerk reads it: "Reprovado", "Aprovado", "Vistado" or
// "Pendente"; the latest first, which is the one that decides.
extern const char* const kSqlWorkflowDivergenciasNotaEntrada;

// Whether the note has a divergence of `Tipo` ("O" mandatory, "A" warning)
// not resolved yet.
bool NotaTemDivergenciaTipo(const Variant& SequencialNota, const char* Tipo);
// The database's validation of the note, then a refusal while a mandatory
// divergence remains, in the words of the write-off mode.
void RecusaDivergenciasObrigatorias(const Variant& SequencialNota, bool PeloWorkflow);
// With warnings on the note, asks the clerk's justification; confirmed, the
// note keeps it and a pending request is added, both stored by `Grava` (the
// screen's save of the note record, left in edit). True when the request
// was recorded.
bool SolicitaAprovacaoDivergencias(TQuery& Nota, const std::function<void()>& Grava);
// Asks the clerk's justification; confirmed, the note is closed with the
// database user, its clock, the justification and the situation "F"
// ("FECHADA"), stored by `Grava` with the closing reported to the
// reclassification webhook (`EnviaWebHooks` "S", `TipoOperacao` "I"; back to
// "N" when the save fails). True when the note was written off.
bool BaixaDivergenciasNaNota(TQuery& Nota, std::string& EnviaWebHooks, std::string& TipoOperacao,
                             const std::function<void()>& Grava);
// Whether an item of the note is a product that its shipping documents
// build by composition, or that has a composition at all: the conference
// then opens each product into its components.
bool NotaTemItensCompostos(const Variant& SequencialNota);

}  // namespace vorta
