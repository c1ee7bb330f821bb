#include "incoming_earlier/xml/AbreImportacaoV2.h"

#include "frame/TelaIndisponivel.h"

namespace vorta {

void AbreImportacaoV2(TF_Dados_XML&, const TDocumentoXMLImportado&) {
  TelaIndisponivel("TF_Nota_Entrada_DE_PARA_Produtos_V2");
}

}  // namespace vorta
