#pragma once
// The supplier's tax figures of one document item as the mapping forms put
// them into their grid: the tax situation and the rates, bases and values
// the document declares, as texts with a decimal point. Each reader takes
// the first alternative of its group whose situation code is filled, in
// the order of its table in ImpostosDocumentoXML.cpp; what that alternative
// does not give stays empty. The forms of the earlier layouts read the same
// figures but for the two base reductions, which they do not show.
#include <string>

namespace vorta {

struct TGrupoImpostoXML;

struct TImpostoLidoXML {
  // ICMS of an NF-e: origin followed by the CST, or the CSOSN alone; the
  // CST elsewhere.
  std::string Situacao;
  std::string Aliquota, Base, Valor;
  std::string AliquotaST, BaseST, ValorST;
  std::string ReducaoST, Reducao;  // ICMS of an NF-e only
};

TImpostoLidoXML LeImpostoICMSNFe(const TGrupoImpostoXML& ICMS);
TImpostoLidoXML LeImpostoICMSCTe(const TGrupoImpostoXML& ICMS);
TImpostoLidoXML LeImpostoIPI(const TGrupoImpostoXML& IPI);
TImpostoLidoXML LeImpostoPIS(const TGrupoImpostoXML& PIS);
TImpostoLidoXML LeImpostoCOFINS(const TGrupoImpostoXML& COFINS);

}  // namespace vorta
