/*
 * Builds a report that prints one in-memory row per page.
 */
#include "frame/tests/SampleReport.h"

#include <string>
#include <vector>

namespace vorta {

std::unique_ptr<TBandedReport> RelatorioDeExemplo(int paginas) {
  auto r = std::make_unique<TBandedReport>();
  r->Title = "Exemplo";
  // Fills the page but for one unit, leaving no room for a second row: 3 rows give 3 pages.
  r->DetailBand().Height = r->PageHeight() - r->MarginTop - r->MarginBottom - 1;
  auto* pipeline = new TMemoryPipeline({"LINHA"});
  for (int i = 1; i <= paginas; ++i) pipeline->AddRow({Variant("Linha " + std::to_string(i))});
  static std::vector<std::unique_ptr<TMemoryPipeline>> guardados;  // live as long as the tests
  // Keeps ownership here, since the report gets a raw pointer.
  guardados.emplace_back(pipeline);
  r->DataPipeline = pipeline;
  r->DetailBand().AddDBText("Texto", "LINHA", 10, 10, 80);
  return r;
}

}  // namespace vorta
