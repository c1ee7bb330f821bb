#pragma once
// The banded slaughter romaneio ("LAYOUT_H"): every carcass weighing with
// its two halves numbered in sequence, the class summary by species, typing
// and weight class, and the species summary. The order detail shows it for
// its current batch; the settlement e-mail attaches it for the chosen
// batches of the order.
#include <functional>
#include <string>

namespace vorta {

class TBandedReport;
class TDataSet;
class ReportPipeline;

// The carcasses of one batch (ID_LOTE_ABATE), and of an order's batches
// (ID_ORDEM_COMPRA_GADO; with FILTRA_LOTE_ABATE 1 only those under key 1 of
// VORTA.CLAUSULA_IN).
extern const char* const kSqlRomaneioAbateLote;
extern const char* const kSqlRomaneioAbateOrdem;
// The class summary of a batch, by half carcass where the company's
// parameters ask for it (UTILIZA_DESCLASSIFICACAO_BANDA), and of the order's
// chosen batches by whole carcass.
extern const char* const kSqlResumoRomaneioAbateLote;
extern const char* const kSqlResumoRomaneioAbateOrdem;
// The species summary, of a batch and of the order's chosen batches.
extern const char* const kSqlResumoEspecieRomaneioLote;
extern const char* const kSqlResumoEspecieRomaneioOrdem;

struct TRomaneioBandas {
  std::string Titulo;       // "Romaneio de Abate", "Romaneo de Faena"
  bool FormataQuantidades;  // the species summary's counts as "#,0.0;-#,0.0"
  TDataSet* Romaneio;
  TDataSet* Classes;
  TDataSet* Especies;
  std::function<ReportPipeline*(TDataSet&)> Pipeline;
};

// Lays the report out; the header's logo is set on every page.
void MontaRelatorioRomaneioAbate(TBandedReport& r, const TRomaneioBandas& b);

}  // namespace vorta
