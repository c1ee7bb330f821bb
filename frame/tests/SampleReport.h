#pragma once
// A small banded report for the print-screen and preview tests.
#include <memory>

#include "platform/report/Banded.h"

namespace vorta {

// A report of `paginas` pages, each with the text "Linha <n>" and a page number.
std::unique_ptr<TBandedReport> RelatorioDeExemplo(int paginas);

}  // namespace vorta
