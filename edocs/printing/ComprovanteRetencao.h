#pragma once
// The voucher handed to a supplier for the IVA withheld from one payment,
// printed on pre-printed paper through a note layout (U_LayoutNotaFiscal.h)
// that the company's retention parameters name. The layout reads the voucher
// from the pipeline RBpp_Imprime_Comprovante_Retencao, over the statement
// below; the layout designer offers the same data.

namespace vorta {

// One row per voucher of the payment relation :ID_RELACIONAMENTO_RETENCAO_IVA.
extern const char* const kComprovanteRetencaoLayout;

// Shows the vouchers of the payment relation on screen (`visualiza`) or
// sends them to the printer. Refuses, with its message, a relation without a
// voucher and a company whose parameters name no layout with a template.
void ImprimeComprovanteRetencao(double idRelacionamentoRetencaoIva, bool visualiza);

}  // namespace vorta
