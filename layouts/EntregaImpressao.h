#pragma once
// A print run of any layout family and its job delivered as one. What the
// run writes (numbers, marks, title numbers, the lock on the company's note
// sequence) is committed as soon as the run is laid out, and nothing that
// waits for the clerk is shown before: the preview comes after the commit,
// so no other workstation waits on a page someone is reading. A job that
// goes straight to the printer is handed over before that commit, so a job
// that could not be delivered leaves every record of the run as it was.
// Whatever stops the run before (a note refused as too long, a failing
// statement) drops the job with every record of the run as it was.
#include <functional>
#include <string>

#include "platform/report/RDprint.h"

namespace vorta {

void EntregaNaTransacao(TRDprint& RD, const std::function<void()>& Corrida);

// Refuses the run from inside it: the run's writes are rolled back and its
// job dropped first, then Mensagem is shown in an information box and the
// run ends silently.
[[noreturn]] void RecusaCorrida(const std::string& Mensagem);

// Runs Confere before the run and before anything waits for the clerk: a
// refusal it raises (RecusaCorrida) drops the job and is shown as one from
// inside the run, so the clerk is asked nothing for a run that cannot print.
void ConfereAntesDaCorrida(TRDprint& RD, const std::function<void()>& Confere);

}  // namespace vorta
