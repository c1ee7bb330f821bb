// The tax figures of a document item as the mapping forms take them.
#include <gtest/gtest.h>

#include "incoming/xml/DocumentoFiscalXML.h"
#include "incoming/xml/ImpostosDocumentoXML.h"

namespace vorta {
namespace {

// Builds a group, its name and its fields, as a document item would carry it. The tests pass such
// groups to the LeImposto readers and compare the TImpostoLidoXML they return, field by field. The
// group's name decides which fields are taken and where they land, so a test gives the name and
// its fields together. Figures stay text throughout: "12.00" must come back as "12.00", and a
// figure the group does not give comes back empty.
TGrupoImpostoXML G(std::string nome, std::map<std::string, std::string> campos) {
  return {std::move(nome), std::move(campos)};
}

TEST(ImpostosDocumentoXML, ICMSOfAnNFeItemByItsAlternative) {
  // Situacao joins the origin digit and the CST, so orig 2 with CST 70 reads "270"; a CSOSN stands
  // alone, so orig 0 with CSOSN 102 reads "102".
  struct Caso {
    TGrupoImpostoXML grupo;
    // Filled by position in the order of the checks below: situation, rate, base, value, then
    // rate, base, value and reduction of the ST, and the item's own reduction last. The ICMS70 row
    // shows all nine: 66.67 at 12% is 8.00, and 90.00 at 17% is 15.30, less 8.00 leaves the ST
    // value 7.30. An empty {} expects nothing to be read at all.
    TImpostoLidoXML lido;
  } casos[] = {
      {G("ICMS00",
         {{"orig", "0"}, {"CST", "00"}, {"vBC", "100.00"}, {"pICMS", "12.00"}, {"vICMS", "12.00"}}),
       {"000", "12.00", "100.00", "12.00", "", "", "", "", ""}},
      {G("ICMS70", {{"orig", "2"},
                    {"CST", "70"},
                    {"pRedBC", "33.33"},
                    {"vBC", "66.67"},
                    {"pICMS", "12.00"},
                    {"vICMS", "8.00"},
                    {"pRedBCST", "10.00"},
                    {"vBCST", "90.00"},
                    {"pICMSST", "17.00"},
                    {"vICMSST", "7.30"}}),
       {"270", "12.00", "66.67", "8.00", "17.00", "90.00", "7.30", "10.00", "33.33"}},
      // The relief of an exempt item stands as its value.
      {G("ICMS40", {{"orig", "0"}, {"CST", "40"}, {"vICMSDeson", "5.40"}}),
       {"040", "", "", "5.40", "", "", "", "", ""}},
      // ICMS90 gives no base reduction of its own.
      {G("ICMS90", {{"orig", "0"}, {"CST", "90"}, {"pRedBC", "10.00"}, {"vBC", "1.00"}}),
       {"090", "", "1.00", "", "", "", "", "", ""}},
      {G("ICMSSN102", {{"orig", "0"}, {"CSOSN", "102"}}), {"102", "", "", "", "", "", "", "", ""}},
      {G("ICMSSN101",
         {{"orig", "0"}, {"CSOSN", "101"}, {"pCredSN", "2.56"}, {"vCredICMSSN", "1.28"}}),
       {"101", "2.56", "", "1.28", "", "", "", "", ""}},
      {G("ICMSSN500",
         {{"orig", "0"}, {"CSOSN", "500"}, {"vBCSTRet", "50.00"}, {"vICMSSTRet", "6.00"}}),
       {"500", "", "50.00", "", "", "6.00", "", "", ""}},
      // Read without its code, as the last resort.
      {G("ICMSSN900", {{"orig", "0"}, {"vBC", "10.00"}}),
       {"", "", "10.00", "", "", "", "", "", ""}},
      // An alternative without its code, or one the readers do not list.
      {G("ICMS20", {{"orig", "0"}, {"pRedBC", "10.00"}}), {}},
      {G("ICMSPart", {{"orig", "0"}, {"CST", "10"}, {"vBC", "1.00"}}), {}},
  };
  // The group's name follows each check, as it is what tells which row failed; the remaining
  // fields and rows are still compared.
  for (const auto& c : casos) {
    TImpostoLidoXML l = LeImpostoICMSNFe(c.grupo);
    EXPECT_EQ(l.Situacao, c.lido.Situacao) << c.grupo.Nome;
    EXPECT_EQ(l.Aliquota, c.lido.Aliquota) << c.grupo.Nome;
    EXPECT_EQ(l.Base, c.lido.Base) << c.grupo.Nome;
    EXPECT_EQ(l.Valor, c.lido.Valor) << c.grupo.Nome;
    EXPECT_EQ(l.AliquotaST, c.lido.AliquotaST) << c.grupo.Nome;
    EXPECT_EQ(l.BaseST, c.lido.BaseST) << c.grupo.Nome;
    EXPECT_EQ(l.ValorST, c.lido.ValorST) << c.grupo.Nome;
    EXPECT_EQ(l.ReducaoST, c.lido.ReducaoST) << c.grupo.Nome;
    EXPECT_EQ(l.Reducao, c.lido.Reducao) << c.grupo.Nome;
  }
}

// A CT-e has no origin digit, so the situation is the bare CST: "40" here, where the NF-e item
// above reads "040".
TEST(ImpostosDocumentoXML, ICMSOfACTe) {
  TImpostoLidoXML isento = LeImpostoICMSCTe(G("ICMS45", {{"CST", "40"}}));
  EXPECT_EQ(isento.Situacao, "40");
  // The exempt group carries no figures, and its reader answers "0" for them instead of the empty
  // text the NF-e reader gives.
  EXPECT_EQ(isento.Aliquota, "0");
  EXPECT_EQ(isento.Base, "0");
  EXPECT_EQ(isento.Valor, "0");
  TImpostoLidoXML outros = LeImpostoICMSCTe(G("ICMS90", {{"CST", "90"},
                                                         {"pRedBC", "20.00"},
                                                         {"vBC", "800.00"},
                                                         {"pICMS", "12.00"},
                                                         {"vICMS", "96.00"},
                                                         {"vCred", "10.00"}}));
  // For this group the ST fields carry other figures: the base reduction stands as the ST rate,
  // the base as the ST base and the credit vCred as the ST value.
  EXPECT_EQ(outros.AliquotaST, "20.00");
  EXPECT_EQ(outros.BaseST, "800.00");
  EXPECT_EQ(outros.ValorST, "10.00");
  // A group name the reader does not take gives an empty situation even though the group holds a
  // CST.
  EXPECT_EQ(LeImpostoICMSCTe(G("ICMSOutraUF", {{"CST", "90"}, {"vBCOutraUF", "1.00"}})).Situacao,
            "");
}

TEST(ImpostosDocumentoXML, IPIPISAndCOFINS) {
  TImpostoLidoXML ipi = LeImpostoIPI(
      G("IPITrib", {{"CST", "50"}, {"vBC", "10.00"}, {"pIPI", "5.00"}, {"vIPI", "0.50"}}));
  EXPECT_EQ(ipi.Situacao, "50");
  EXPECT_EQ(ipi.Aliquota, "5.00");
  EXPECT_EQ(ipi.Valor, "0.50");
  // An untaxed item keeps its rate empty, not "0" as in the exempt CT-e.
  EXPECT_EQ(LeImpostoIPI(G("IPINT", {{"CST", "53"}})).Aliquota, "");
  // An item without IPI is a group with no name and no fields; the reader must accept it and
  // return empty texts.
  TImpostoLidoXML semIPI = LeImpostoIPI(TGrupoImpostoXML{});
  EXPECT_EQ(semIPI.Situacao, "");
  EXPECT_EQ(semIPI.Valor, "");

  // Tax by quantity: 10 units at 0.10 make the 1.00 read as the value. The amount per unit is not
  // a percentage, so the rate stays empty.
  TImpostoLidoXML qtde = LeImpostoPIS(
      G("PISQtde", {{"CST", "03"}, {"qBCProd", "10"}, {"vAliqProd", "0.10"}, {"vPIS", "1.00"}}));
  EXPECT_EQ(qtde.Situacao, "03");
  EXPECT_EQ(qtde.Aliquota, "");
  EXPECT_EQ(qtde.Valor, "1.00");
  // 5.00 at 7.60% is 0.38; the base and the value are both taken as the group states them.
  TImpostoLidoXML cofins = LeImpostoCOFINS(
      G("COFINSOutr", {{"CST", "99"}, {"vBC", "5.00"}, {"pCOFINS", "7.60"}, {"vCOFINS", "0.38"}}));
  EXPECT_EQ(cofins.Situacao, "99");
  EXPECT_EQ(cofins.Base, "5.00");
  EXPECT_EQ(cofins.Valor, "0.38");
}

}  // namespace
}  // namespace vorta
