#pragma once
// How the earlier "Dados XML" opens the mapping form of NF-e 3.10 and of
// the CT-e layouts the other forms do not take, on a document the dialog
// has read and checked: shown modally, then released.
namespace vorta {

class TF_Dados_XML;
struct TDocumentoXMLImportado;

void AbreImportacaoV2(TF_Dados_XML& Dados, const TDocumentoXMLImportado& Doc);

}  // namespace vorta
