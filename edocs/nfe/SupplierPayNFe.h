#pragma once
// The receivables-financing service (Supplier Pay) and the console's notes:
// clients whose credit it analyses have their orders pre-authorised there;
// the service is told of the invoicing of their authorised notes, asked for
// their boletos and told of their cancellation. The exchanges themselves
// live in the database package VORTA_VEN.PKG_SUPPLIER_PAY; the console calls
// it note by note and writes each outcome to its log.
//
// The pre-authorisation and the cancellation raise their failures to the
// caller; the invoicing and the boletos only log them, putting a note whose
// invoicing the service refused back into processing, so that resolving it
// tells the service again.
#include <functional>
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

class TF_eDoc;

class TSupplierPayNFe {
 public:
  explicit TSupplierPayNFe(TF_eDoc& console) : c_(console) {}

  // Over the selected notes (CLAUSULA_IN key 1) of clients analysed by the
  // service.
  void validarPreAutorizacoesSupplierPay();
  void enviarFaturamentoSupplierPay();
  void solicitarBoletosSupplierPay();
  // One cancelled note whose order the service financed and that it has not
  // been told of yet.
  void cancelarFaturamentoSupplierPay(double IdNotaFiscal);

  // The mark of a note whose exchange failed (the send's: back to processing).
  std::function<void(double)> MarcaNota;

 private:
  TF_eDoc& c_;
};

}  // namespace vorta
