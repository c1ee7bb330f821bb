/*
 * Copies the dialog's company, type and access key for the mapping form, and gives it callbacks
 * for what it must change in the dialog.
 */
#include "incoming_earlier/xml/AbreImportacaoV2.h"

#include "incoming/xml/U_Dados_XML_Novo.h"
#include "incoming_earlier/xml/U_Dados_XML.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "platform/core/Format.h"

namespace vorta {

void AbreImportacaoV2(TF_Dados_XML& Dados, const TDocumentoXMLImportado& Doc) {
  OrigemXMLV2 origem;
  origem.TipoDocumento = Dados.RGPTIPO->ItemIndex();
  origem.codEmpresa = Dados.codEmpresa;
  origem.ChaveAcesso = Trim(Dados.edt_ChaveAcesso->Text());
  // These callbacks hold the dialog by reference, so it must outlive the form.
  origem.SetCNPJDestinatario = [&Dados](const std::string& Cnpj) { Dados.CNPJDestinatario = Cnpj; };
  origem.LimpaChaveAcesso = [&Dados] { Dados.edt_ChaveAcesso->Clear(); };
  origem.moverXML = [&Dados] { Dados.moverXML(); };
  TF_Nota_Entrada_DE_PARA_Produtos_V2* f = CriaNotaEntradaDeParaV2(&Dados, Doc.Texto, origem);
  if (Doc.Especie == "NFE") f->codigo_fornecedor = Doc.codigo_fornecedor;
  AbreNotaEntradaDeParaV2(f);
}

}  // namespace vorta
