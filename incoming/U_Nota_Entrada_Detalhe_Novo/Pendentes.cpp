// The tabs of the detail screen that this version does not carry yet: their
// buttons answer with the frame's "not available" stop, and the routines the
// frame and the header rules call on every show or save do nothing, so that
// the header can be entered and saved meanwhile. Each tab's file replaces
// its lines here when it lands.
#include "frame/Rotinas.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"

namespace vorta {

namespace {

void Indisponivel(const char* tela) { TelaIndisponivel(tela); }

}  // namespace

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
  CriaAbaTributacao();
}

// ---- called by the frame on show, tab change and save ----

// ---- the tabs' buttons ----
void TF_Nota_Entrada_Detalhe_Novo::btnProtocoloClick(TObject*) { Indisponivel("Protocolo"); }
void TF_Nota_Entrada_Detalhe_Novo::b_Historico_OCClick(TObject*) {
  Indisponivel("TF_Nota_Entrada_Detalhe_OC_Novo");
}

}  // namespace vorta
