#pragma once
// The console's delivery receipts ("Comprovante de Entrega", two copies of
// each page of a note, 13 item lines a page, with the note's titles, totals
// and signature lines, and the traceability pages of its orders' boxes when
// the company asks for them) and the stub list ("Relação de Canhotos", one
// signature stub per NF-e, grouped by shipment).
//
// Both read the console's selection (CLAUSULA_IN key 1); key 13 is emptied
// before each print and receives the orders of the printed receipts or the
// notes of the stub list.
#include <memory>
#include <vector>

namespace vorta {

class TBandedReport;
class TDataSetPipeline;
class TF_eDoc;
class TMemoryPipeline;
class TQuery;
class TReportItem;

class TComprovantesEntrega {
 public:
  explicit TComprovantesEntrega(TF_eDoc& console);
  ~TComprovantesEntrega();

  TQuery *Q_ComprovanteQuebra, *Q_Comprovante, *Q_ComprovanteTitulos, *Q_ComprovanteTotal,
      *Q_ComprovanteRastreabilidade, *Q_Canhotos;
  std::unique_ptr<TBandedReport> ppComprovante, ppCanhotos;

  // "Comprovantes" and "Comprovante": checks the selection and opens the
  // dialog; prints what it picked.
  void btnComprovanteClick();
  // The receipts of the notes of key 1 in pages of `linhas` item rows.
  void imprimeComprovante(int linhas, bool Visualiza);
  void imprimirRelacaoCanhotos(bool Visualiza);
  bool geraDocSemValidadeFiscal(double IdNotaFiscal);

 private:
  void criaComprovante();
  void criaCanhotos();
  void ppDetailBand8BeforePrint();
  void ppGroupHeaderNotaBeforePrint();
  void ppSummaryBand5BeforePrint();
  void carregaLogotipo(TReportItem* imagem, bool& carregado);

  TF_eDoc& c_;
  std::unique_ptr<TMemoryPipeline> vias_;
  std::unique_ptr<TDataSetPipeline> ppItens_, ppTitulos_, ppTotal_, ppRastreabilidade_, ppCanhotos_;
  TReportItem *lblVia_{}, *lblPagina_{}, *lblPontilhado_{}, *logoRastreabilidade_{},
      *logoCanhotos_{}, *barrasCanhoto_{};
  std::vector<TReportItem*> totais_;
  bool imprimeRecibo_ = false;
  bool logoRastreabilidadeCarregado_ = false, logoCanhotosCarregado_ = false;
};

}  // namespace vorta
