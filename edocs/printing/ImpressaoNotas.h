#pragma once
// The console's printed-note mode, for companies that print their notes on
// pre-printed forms instead of issuing NF-e: each selected note in entry is
// printed through the layout of its order category (U_LayoutNotaFiscal.h)
// and becomes 'A' ("Impressa"); printed notes are cancelled through the
// console's cancellation flow, either whole ("Integral") or form only
// ("Formulário", shipment page only).
//
// Stored layouts read their data from the pipelines RBpp_NotaFiscal (one
// note, Q_NotaFiscal) and RBpp_ItemNota (its items, Q_ItemNota): the designer
// of the layouts offers the same two.
#include <memory>
#include <string>

namespace vorta {

class TBandedReport;
class TDataSetPipeline;
class TF_eDoc;
class TQuery;

// The SQL of the two datasets the layouts print from.
extern const char* const kNotaFiscalLayout;
extern const char* const kItemNotaLayout;

class TImpressaoNotas {
 public:
  explicit TImpressaoNotas(TF_eDoc& console);
  ~TImpressaoNotas();

  TQuery* Q_NotaFiscal;
  TQuery* Q_ItemNota;
  // The report of the last note printed.
  std::unique_ptr<TBandedReport> CurrentReport;

  void btnImprimeNotaClick();
  void imprimirNotasLayout(TQuery& notas);
  // False, after its warning, when nothing or more than 50 notes are
  // selected or any selected note is not in entry.
  bool verificarNotasImpressao(TQuery& notas);
  void AtribuiPropriedadesImpressora();
  void marcarNotaImpressa(double idNotaFiscal);
  // 0: "Integral"; 1: "Formulário".
  void cancelarImpressao(int pImprime);
  void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
  // One printed note cancelled in the database, when the dialog confirmed it.
  void cancelarNotaImpressa(double idNotaFiscal);

 private:
  void imprimirNota(double idNotaFiscal);

  TF_eDoc& c_;
  std::unique_ptr<TDataSetPipeline> ppNotaFiscal_, ppItemNota_;
};

}  // namespace vorta
