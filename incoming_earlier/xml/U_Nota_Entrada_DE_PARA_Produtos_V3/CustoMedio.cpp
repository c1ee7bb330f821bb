// What the save asks of an item's warehouse before writing it, and what it
// does in the note's transaction once the items are written: the document
// kept with the note and the items' unit cost worked out again by the
// earlier note screens.
#include "frame/Rotinas.h"
#include "frame/RotinasExecutaSQL.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/xml/GravacaoNotaXMLAnterior.h"
#include "incoming_earlier/xml/U_Dados_XML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

}  // namespace

bool TF_Nota_Entrada_DE_PARA_Produtos_V3::AlmoxarifadoPermitido(double Almoxarifado,
                                                                double Material) {
  return AlmoxarifadoPermitidoXMLAnterior(Almoxarifado, Material);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::GravaArquivoXML(double Nota) {
  GravaArquivoXMLAnterior(Nota, TextoDocumento);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3::atualizaDadosCustoMedioUnitario(double Nota) {
  if (!geraCustoMedio) return;
  RecalculaCustoMedioXMLAnterior(this, Nota, DateOf(StrToDate(edt_Data->Text())), Dados->codEmpresa);
}

}  // namespace vorta
