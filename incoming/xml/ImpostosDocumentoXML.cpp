/*
 * Turns the one tax alternative an NF-e item or a CT-e carries into a uniform set of figures:
 * situation code, rates, bases, amounts and reductions. The differences between alternatives live
 * in constant tables, one per tax and document kind, whose rows name the element to read for each
 * figure. Each public reader hands its group and table to Le, which picks the row by element name
 * and lets Aplica fetch the texts. Nothing is converted or computed here, so a figure without a
 * source or an absent element comes out as empty text.
 */
#include "incoming/xml/ImpostosDocumentoXML.h"

#include <initializer_list>

#include "incoming/xml/DocumentoFiscalXML.h"

namespace vorta {

namespace {

// Where each figure comes from in one alternative: an element name, a
// constant written "=0", or nothing.
struct Leitura {
  const char* Grupo;
  const char* Situacao;  // "orig+CST", "CSOSN" or "CST"
  // Rows are filled by position and all columns share one type, so a swapped pair still compiles
  // and silently moves a figure to another field.
  const char *Aliquota, *Base, *Valor, *AliquotaST, *BaseST, *ValorST, *ReducaoST, *Reducao;
};

constexpr const char* _ = nullptr;

constexpr Leitura kICMSNFe[] = {
    {"ICMS00", "orig+CST", "pICMS", "vBC", "vICMS", _, _, _, _, _},
    {"ICMS10", "orig+CST", "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST", "pRedBCST", _},
    {"ICMS20", "orig+CST", "pICMS", "vBC", "vICMS", _, _, _, _, "pRedBC"},
    {"ICMS30", "orig+CST", _, _, _, "pICMSST", "vBCST", "vICMSST", "pRedBCST", _},
    {"ICMS40", "orig+CST", _, _, "vICMSDeson", _, _, _, _, _},
    {"ICMS51", "orig+CST", "pICMS", "vBC", "vICMS", _, _, _, _, _},
    {"ICMS60", "orig+CST", _, _, _, _, _, _, _, _},
    {"ICMS70", "orig+CST", "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST", "pRedBCST",
     "pRedBC"},
    {"ICMS90", "orig+CST", "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST", "pRedBCST", _},
    {"ICMSSN101", "CSOSN", "pCredSN", _, "vCredICMSSN", _, _, _, _, _},
    {"ICMSSN102", "CSOSN", _, _, _, _, _, _, _, _},
    {"ICMSSN201", "CSOSN", "pCredSN", _, "vCredICMSSN", _, _, _, _, _},
    {"ICMSSN202", "CSOSN", _, _, _, _, _, _, _, _},
    {"ICMSSN500", "CSOSN", _, "vBCSTRet", _, _, "vICMSSTRet", _, _, _},
};
// Taken without its code when no group above was: an item of ICMSPart or
// ICMSST ends with empty figures.
constexpr Leitura kICMSSN900 = {"ICMSSN900", "CSOSN", "pICMS",   "vBC",      "vICMS",
                                "pICMSST",   "vBCST", "vICMSST", "pRedBCST", _};

// "=0" makes ICMS45 report the text "0" for rate, base and amount, where ICMS60 leaves them empty.
constexpr Leitura kICMSCTe[] = {
    {"ICMS00", "CST", "pICMS", "vBC", "vICMS", _, _, _, _, _},
    {"ICMS20", "CST", "pICMS", "vBC", "vICMS", _, _, _, _, _},
    {"ICMS45", "CST", "=0", "=0", "=0", _, _, _, _, _},
    {"ICMS60", "CST", _, _, _, _, _, _, _, _},
    {"ICMS90", "CST", "pICMS", "vBC", "vICMS", "pRedBC", "vBC", "vCred", _, _},
};

constexpr Leitura kIPI[] = {
    {"IPINT", "CST", _, _, _, _, _, _, _, _},
    {"IPITrib", "CST", "pIPI", "vBC", "vIPI", _, _, _, _, _},
};

constexpr Leitura kPIS[] = {
    {"PISAliq", "CST", "pPIS", "vBC", "vPIS", _, _, _, _, _},
    {"PISNT", "CST", _, _, _, _, _, _, _, _},
    {"PISOutr", "CST", "pPIS", "vBC", "vPIS", _, _, _, _, _},
    {"PISQtde", "CST", _, _, "vPIS", _, _, _, _, _},
};

constexpr Leitura kCOFINS[] = {
    {"COFINSAliq", "CST", "pCOFINS", "vBC", "vCOFINS", _, _, _, _, _},
    {"COFINSNT", "CST", _, _, _, _, _, _, _, _},
    {"COFINSOutr", "CST", "pCOFINS", "vBC", "vCOFINS", _, _, _, _, _},
    {"COFINSQtde", "CST", _, _, "vCOFINS", _, _, _, _, _},
};

// With "orig+CST", orig "1" and CST "20" give "120". A missing CST gives empty text even when orig
// is present, so Le does not take the origin digit alone for a code.
std::string Situacao(const TGrupoImpostoXML& g, const std::string& forma) {
  return forma == "orig+CST" ? (g["CST"].empty() ? std::string{} : g["orig"] + g["CST"]) : g[forma];
}

// The values must follow the field order of TImpostoLidoXML, which is filled by position.
TImpostoLidoXML Aplica(const TGrupoImpostoXML& g, const Leitura& l) {
  auto v = [&](const char* fonte) -> std::string {
    // Must come before the test of the first character, since a null source cannot be
    // dereferenced.
    if (!fonte) return {};
    if (fonte[0] == '=') return fonte + 1;
    return g[fonte];
  };
  return {Situacao(g, l.Situacao),
          v(l.Aliquota),
          v(l.Base),
          v(l.Valor),
          v(l.AliquotaST),
          v(l.BaseST),
          v(l.ValorST),
          v(l.ReducaoST),
          v(l.Reducao)};
}

template <size_t N>
TImpostoLidoXML Le(const TGrupoImpostoXML& g, const Leitura (&tabela)[N],
                   const Leitura* ultimoRecurso = nullptr) {
  // A row needs both its name and a non-empty code: an ICMS00 without CST matches nothing and
  // yields empty figures.
  for (const Leitura& l : tabela)
    if (g.Nome == l.Grupo && !Situacao(g, l.Situacao).empty()) return Aplica(g, l);
  if (ultimoRecurso && g.Nome == ultimoRecurso->Grupo) return Aplica(g, *ultimoRecurso);
  return {};
}

}  // namespace

TImpostoLidoXML LeImpostoICMSNFe(const TGrupoImpostoXML& ICMS) {
  return Le(ICMS, kICMSNFe, &kICMSSN900);
}
TImpostoLidoXML LeImpostoICMSCTe(const TGrupoImpostoXML& ICMS) { return Le(ICMS, kICMSCTe); }
TImpostoLidoXML LeImpostoIPI(const TGrupoImpostoXML& IPI) { return Le(IPI, kIPI); }
TImpostoLidoXML LeImpostoPIS(const TGrupoImpostoXML& PIS) { return Le(PIS, kPIS); }
TImpostoLidoXML LeImpostoCOFINS(const TGrupoImpostoXML& COFINS) { return Le(COFINS, kCOFINS); }

}  // namespace vorta
