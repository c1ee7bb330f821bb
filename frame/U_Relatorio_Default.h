#pragma once
// The page frame of the grid listings: the company's logo and the title on
// top, the company line, the print date and the page number at the foot, on
// A4 with 10 mm margins. Two generations: the second writes the company line
// with a leading space and adds the footer line ShapeRodape. The listings
// add the grid's columns at run time.
#include <functional>
#include <memory>
#include <string>

#include "platform/report/Page.h"

namespace vorta {

class TDataSet;
class TListingReport;
class TDataSetPipeline;

class TF_Relatorio_Default {
 public:
  TF_Relatorio_Default();
  virtual ~TF_Relatorio_Default();
  TF_Relatorio_Default(const TF_Relatorio_Default&) = delete;
  TF_Relatorio_Default& operator=(const TF_Relatorio_Default&) = delete;

  // The title's caption; it goes into QRLabel1 when the report runs.
  struct {
    std::string Caption = "Título do Relatório";
  } QRLabel1;

  // The preview, the printer (no dialog) and a PDF file; nothing happens when
  // the dataset has no rows (ExportaPdf then answers false). The grid's
  // current row is the clerk's again afterwards.
  void Preview();
  void Print();
  bool ExportaPdf(const std::string& caminho);

  bool Paisagem() const;
  // Columns on the column-header band.
  int ColunasNoRelatorio() const;
  // The left of a page-header or page-footer item ("QRLabel5"), -1 when absent.
  int LeftDoItem(const std::string& nome) const;

  TListingReport& Report() { return *report_; }

 protected:
  enum class TGeracao { Primeira, Segunda };
  explicit TF_Relatorio_Default(TGeracao geracao);
  // The rows the listing prints; false, and no columns may follow, when the
  // grid shows no dataset.
  bool DefineDados(TDataSet* dados);
  // One grid column: its label on the column header and its data text under it.
  void CriaColuna(const std::string& titulo, const std::string& campo, int largura,
                  TReportAlignment alinhamentoTitulo, TReportAlignment alinhamentoDado);
  // Leaves a page-header or page-footer item out of the print.
  void DesabilitaItem(const std::string& nome);
  const TGeracao Geracao;

 private:
  void carregaLogotipo();
  void preparaTitulo();
  // Runs the listing, which walks the rows, and puts the current row back.
  void naLinhaAtual(const std::function<void()>& listagem);
  std::unique_ptr<TListingReport> report_;
  std::unique_ptr<TDataSetPipeline> pipeline_;
};

class TF_Relatorio_Default5 : public TF_Relatorio_Default {
 public:
  TF_Relatorio_Default5() : TF_Relatorio_Default(TGeracao::Segunda) {}
};

}  // namespace vorta
