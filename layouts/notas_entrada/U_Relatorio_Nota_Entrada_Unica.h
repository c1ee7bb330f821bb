#pragma once
// The report of one incoming note between two companies: the note's
// header (number, origin and destination company, dates, totals) once, then
// its materials with store, quantity, unit, total and the material's
// average cost at the moment of printing.
#include <memory>
#include <string>

#include "platform/core/Classes.h"

namespace vorta {

class TBandedReport;
class TDataSet;
class TDataSetPipeline;
class TQuery;

class TF_Relatorio_Nota_Entrada_Unica : public TComponent {
 public:
  // `nota`: the list's note dataset standing on the note to report.
  TF_Relatorio_Nota_Entrada_Unica(TComponent* owner, TDataSet& nota);
  ~TF_Relatorio_Nota_Entrada_Unica() override;

  // The destination company as the clerk typed it.
  const std::string& EmpresaDestino() const { return FEmpresaDestinoID; }
  void SetEmpresaDestino(const std::string& Valor) {
    if (Valor != FEmpresaDestinoID) FEmpresaDestinoID = Valor;
  }

  TQuery* Query1{};
  TQuery* Q_Item_Entrada{};
  TBandedReport& Report() { return *report_; }

 private:
  void F_Relatorio_Nota_Entrada_UnicaBeforePrint();

  TDataSet& nota_;
  std::string FEmpresaDestinoID;
  std::unique_ptr<TBandedReport> report_;
  std::unique_ptr<TDataSetPipeline> cabecalho_, itens_;
};

}  // namespace vorta
