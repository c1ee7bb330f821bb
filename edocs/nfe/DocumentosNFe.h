#pragma once
// The documents that accompany authorised notes, printed from the console's
// "Documentos" and "Certificados": duplicatas (by the layout the
// configuration names), boletos, the credit voucher of a goods return and
// the list of delivery stubs still pending; the certificates of stand-alone
// notes. The boleto dialog and its duplicata report are the receivables'
// screens: the console hands them the notes (CLAUSULA_IN keys 7, 8 and 9)
// and stops where they would open.
#include <functional>
#include <memory>
#include <string>

#include "platform/db/Query.h"

namespace vorta {

class TF_eDoc;
class TComponent;
class TBandedReport;
class TDataSetPipeline;
class TQuery;

class TDocumentosNFe {
 public:
  explicit TDocumentosNFe(TF_eDoc& console);
  ~TDocumentosNFe();

  // Refuses (warning, then a silent abort) a selection that is empty or
  // holds a note neither authorised nor issued in a contingency form.
  void verificaSelecaoAutorizada(TQuery& selecao);
  void imprimirDocumentos();
  void imprimirCertificados();

  // The print layouts' certificate form, shown modally over the selected
  // note; installed by the library that carries the layouts.
  static std::function<void(TComponent* owner)> AbreCertificadoInspecao;

  // The credit voucher of a goods return and the pending-stub list.
  TQuery *QVoucher, *Q_Relatorio;
  std::unique_ptr<TBandedReport> ppVoucher, ppRelatorio;

 private:
  void imprimirDuplicatas();
  // A CT-e or MDF-e page: the documents-print dialog on the selected CT-e
  // (key 16), then the incoming notes of the freight letters it handled.
  void imprimirDocumentosCTe();
  void habilitaBotoes(bool habilitar);

  TF_eDoc& c_;
  std::unique_ptr<TDataSetPipeline> pipelineVoucher_, pipelineRelatorio_;
};

}  // namespace vorta
