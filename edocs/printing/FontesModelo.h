#pragma once
// The run-time data of a document model (VORTA.MODELO_DOCUMENTO_QUERY):
// for each query that feeds the document (lookups excluded), masters
// first, a query named by the screen's prefix + NOME over the model's
// statement, its data source "RBds_" + NOME and, for a report model, the
// pipeline the template names "RBpp_" + NOME. The print screens of
// document models build and drop them around each document.
#include <memory>
#include <string>
#include <vector>

namespace vorta {

class TBandedReport;
class TComponent;
class TDataSetPipeline;
class TDataSource;
class TQuery;

class TFontesModelo {
 public:
  struct Fonte {
    std::string nome;
    double id = 0, master = 0;
    TQuery* query = nullptr;
    TDataSource* dataSource = nullptr;
    std::unique_ptr<TDataSetPipeline> pipeline;
  };

  TFontesModelo();
  ~TFontesModelo();

  // Drops what was built, then builds the sources of model `modelo`, owned
  // by `dono`. With `detalhesSeguemMaster` a detail query takes its
  // parameters from its master's current row.
  void Cria(TComponent* dono, double modelo, const std::string& prefixo, bool relatorio,
            bool detalhesSeguemMaster);
  void Destroi();
  std::vector<Fonte>& Fontes() { return fontes_; }
  // Builds `relatorio` from the template over these sources' pipelines.
  void CarregaRelatorio(TBandedReport& relatorio, const std::string& descricao,
                        const std::string& modelo);

 private:
  std::vector<Fonte> fontes_;
};

}  // namespace vorta
