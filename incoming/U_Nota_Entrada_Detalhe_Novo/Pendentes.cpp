
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
// Where the detail screen's tabs are built (one builder per tab's file) and
// the routines the frame calls that this version leaves empty. A tab's file
// replaces its lines here when it lands.

namespace vorta {

// ---- built by the tabs' files ----
void TF_Nota_Entrada_Detalhe_Novo::CriaAbasDetalhe() {
  CriaAbaItens();
  CriaAbaTitulos();
  CriaAbaConferencia();
  CriaContratoDespesas();
  CriaOrdensCompra();
  CriaOrdensGadoAbastecimento();
  CriaBoletins();
  CriaChecagensItens();
  CriaAbaCustos();
  CriaAbaContabil();
  CriaAbaFrete();
  CriaAbaInvoices();
  CriaAbaRelacionados();
  CriaAbaHistorico();
  CriaRecepcaoFisica();
  CriaAbaTributacao();
}

// ---- called by the frame on show, tab change and save ----

}  // namespace vorta
