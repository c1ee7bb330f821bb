// E-mail, XML export, the DAMDFE preview and the observations of the
// selected MDF-e.
#include "edocs/console/U_eDoc.h"
#include "edocs/mdfe/MDFeTransmissao.h"
#include "frame/Rotinas.h"

namespace vorta {

void TMDFeTransmissao::ReenviarEmail() { TelaIndisponivel("TF_eDoc (MDFe)"); }
void TMDFeTransmissao::ExportarXml() { TelaIndisponivel("TF_eDoc (MDFe)"); }
void TMDFeTransmissao::Preview() { TelaIndisponivel("TF_eDoc (MDFe)"); }
void TMDFeTransmissao::previewMDFe() { TelaIndisponivel("TF_eDoc (MDFe)"); }
void TMDFeTransmissao::btnObservacaoMDFeClick(TObject*) { TelaIndisponivel("TF_eDoc (MDFe)"); }

}  // namespace vorta
