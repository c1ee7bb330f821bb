#pragma once
// A small banded report for the print-screen tests.
#include <memory>

namespace vorta {

class TBandedReport;

struct ApagaRelatorio {
  void operator()(TBandedReport* r) const;
};
using RelatorioDeTeste = std::unique_ptr<TBandedReport, ApagaRelatorio>;

// A report of `paginas` pages, each with the text "Linha <n>" and a page number.
RelatorioDeTeste RelatorioDeExemplo(int paginas);

}  // namespace vorta
