#pragma once
// The payment protocol of a closed incoming note, the same on every
// incoming-note detail screen: one block per payable title (three to an A4
// page) with the title, the supplier, the note, the payee's bank data and
// three signature captions, cut apart along a dashed line at each block's
// foot, previewed on the screen.
namespace vorta {

class TQuery;

// Previews the protocol of the rows of `Protocolo` (open, at least one
// row); the configuration row gives the number shapes of the company's
// country.
void ImprimeProtocoloPagamento(TQuery& Protocolo, TQuery* ConfigVorta);

}  // namespace vorta
