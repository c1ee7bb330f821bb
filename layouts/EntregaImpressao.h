#pragma once
// A print run of any layout family and its job delivered as one: what the
// run writes (numbers, marks, title numbers) is committed once the job went
// to the printer, and whatever stops the run before (a note refused as too
// long, a failing statement) drops the job with every note of the run as it
// was.
#include <functional>

#include "platform/report/RDprint.h"

namespace vorta {

void EntregaNaTransacao(TRDprint& RD, const std::function<void()>& Corrida);

}  // namespace vorta
