// The events of an authorised MDF-e: cancellation, closing and the
// inclusion of a driver.
#include "edocs/console/U_eDoc.h"
#include "edocs/mdfe/MDFeTransmissao.h"
#include "frame/Rotinas.h"

namespace vorta {

void TMDFeTransmissao::Cancelar() { TelaIndisponivel("TF_eDoc (MDFe)"); }
void TMDFeTransmissao::btnEncerraClick(TObject*) { TelaIndisponivel("TF_eDoc (MDFe)"); }
void TMDFeTransmissao::btnInserirCondutorClick(TObject*) { TelaIndisponivel("TF_eDoc (MDFe)"); }
std::string TMDFeTransmissao::obterXMLCancelamentoMDFe(const std::string&) { return {}; }

}  // namespace vorta
