// Supplier documents of every layout the import takes, written for these
// tests from the published layouts, and the hostile or broken variants the
// reader must refuse with a message rather than bind or crash on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "incoming/xml/DocumentoFiscalXML.h"

namespace vorta {
namespace {

// Loads a sample byte for byte. An environment variable, when set, takes precedence over the
// source path fixed at build time, so the tests can run against a moved tree. The stream is binary
// because later edits search for exact newlines and one sample is not in UTF-8.
std::string AmostraDocumento(const std::string& nome) {
  const char* raiz = std::getenv("VORTA_SOURCE_DIR");
  std::ifstream f(std::string(raiz ? raiz : VORTA_SOURCE_DIR) + "/incoming/xml/tests/dados/" + nome,
                  std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  // A file that cannot be opened also ends up here as an empty string. EXPECT is used because
  // ASSERT needs a function that returns void, so the test goes on with the empty text after the
  // failure is recorded.
  EXPECT_FALSE(s.str().empty()) << nome;
  return s.str();
}

// Swaps the first occurrence only, so the text searched for must be long enough to hit the
// intended element. Not finding it is a failure in itself: otherwise an edited sample that no
// longer matches would be read unchanged, and the test would prove nothing about the variant.
std::string Troca(std::string texto, const std::string& de, const std::string& para) {
  auto pos = texto.find(de);
  EXPECT_NE(pos, std::string::npos) << de;
  if (pos != std::string::npos) texto.replace(pos, de.size(), para);
  return texto;
}

// The refusal's message; an exception of any other kind fails the case.
std::string Recusa(const std::function<void()>& le) {
  try {
    le();
  } catch (const EXMLDocumento& e) {
    return e.Message();
  }
  // Reached only when the reader returned normally. The empty result then also fails the caller's
  // search for a message part.
  ADD_FAILURE() << "the document was bound";
  return {};
}

// Expected values for one sample. They are text, as are the fields they are compared with, so
// decimals and leading zeros count: "3382.5" would not match "3382.50".
struct CasoNFe {
  const char* arquivo;
  const char* versao;
  const char* chave;
  const char* nNF;
  const char* serie;
  // A sample fills one of these two and leaves the other empty. In the cases below, 4.00 and 3.10
  // give date, time and offset in dhEmi, while 2.00 gives a bare date in dEmi.
  const char* dhEmi;
  const char* dEmi;
  const char* emitente;
  const char* destinatario;
  size_t itens;
  const char* vNF;
  // Name of the element found inside the ICMS group, such as ICMS00 or ICMSSN102. It tells which
  // variant of the tax the item carries.
  const char* icmsPrimeiroItem;
  const char* cstPrimeiroItem;
};

class LeituraNFe : public testing::TestWithParam<CasoNFe> {};

TEST_P(LeituraNFe, HeaderPartiesItemsAndTotals) {
  const auto& c = GetParam();
  TNFeXML n = LeNFeXML(AmostraDocumento(c.arquivo));
  EXPECT_EQ(n.Versao, c.versao);
  EXPECT_EQ(n.ChaveAcesso(), c.chave);
  // The key is held in three places that must agree: the Id with its "NFe" prefix, ChaveAcesso()
  // without it, and the protocol's own copy.
  EXPECT_EQ(n.Id, std::string("NFe") + c.chave);
  EXPECT_EQ(n.protNFe.chave, c.chave);
  EXPECT_EQ(n.protNFe.cStat, "100");
  EXPECT_EQ(n.ide.mod, "55");
  EXPECT_EQ(n.ide.nNF, c.nNF);
  EXPECT_EQ(n.ide.serie, c.serie);
  EXPECT_EQ(n.ide.dhEmi, c.dhEmi);
  EXPECT_EQ(n.ide.dEmi, c.dEmi);
  EXPECT_EQ(n.emit.Documento(), c.emitente);
  EXPECT_EQ(n.dest.Documento(), c.destinatario);
  EXPECT_EQ(n.dest.Endereco.UF, "MS");
  // Fatal on purpose, since the lines after it index det[0].
  ASSERT_EQ(n.det.size(), c.itens);
  EXPECT_EQ(n.det[0].nItem, "1");
  EXPECT_EQ(n.det[0].ICMS.Nome, c.icmsPrimeiroItem);
  // An item has either CST or CSOSN, and a field that is absent reads as empty, so joining the two
  // yields the one present. For the 2.00 sample that is "" + "102" = "102".
  EXPECT_EQ(n.det[0].ICMS["CST"] + n.det[0].ICMS["CSOSN"], c.cstPrimeiroItem);
  EXPECT_EQ(n.ICMSTot.vNF, c.vNF);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LeituraNFe,
    testing::Values(CasoNFe{"nfe_400.xml", "4.00", "35261212345678000195550010000123451123456789",
                            "12345", "1", "2026-12-01T09:15:00-03:00", "", "12345678000195",
                            "98765432000110", 2, "3382.50", "ICMS00", "00"},
                    CasoNFe{"nfe_310.xml", "3.10", "41170987654321000155550020000004561000004567",
                            "456", "2", "2017-09-14T16:40:12-03:00", "", "87654321000155",
                            "98765432000110", 1, "3556.15", "ICMS10", "10"},
                    CasoNFe{"nfe_200.xml", "2.00", "50130311444777000161550010000000781000000786",
                            "78", "1", "", "2013-03-05", "11444777000161", "98765432000110", 1,
                            "466.80", "ICMSSN102", "102"}),
    [](const auto& info) {
      // Test names cannot hold a dot, so only the characters at positions 0 and 2 are kept: "3.10"
      // becomes v31. The last digit is lost, so adding a layout that differs only there would
      // produce a duplicate name, which gtest rejects.
      return std::string("v") + info.param.versao[0] + info.param.versao[2];
    });

// A plain TEST does not use the parameterised fixture of the same name. It runs as LeituraNFe,
// while the cases above run under Layouts/LeituraNFe, which matters when filtering.
TEST(LeituraNFe, TaxGroupsOfEachItemAreTheirOwn) {
  TNFeXML n = LeNFeXML(AmostraDocumento("nfe_400.xml"));
  // References into n, so n has to outlive them.
  const auto &a = n.det[0], &b = n.det[1];
  EXPECT_EQ(a.prod.cProd, "EMB-0042");
  // Quantity and unit price keep the decimals written in the document; nothing is rounded or
  // trimmed.
  EXPECT_EQ(a.prod.qCom, "1000.0000");
  EXPECT_EQ(a.prod.vUnCom, "2.3500000000");
  EXPECT_EQ(a.prod.vFrete, "50.00");
  EXPECT_EQ(a.prod.vDesc, "35.00");
  EXPECT_EQ(a.prod.xPed, "2026/000317");
  EXPECT_EQ(a.ICMS["orig"], "0");
  EXPECT_EQ(a.ICMS["pICMS"], "12.00");
  // The sample is consistent with itself: 1000 x 2.35 = 2350.00, plus 50.00 freight, less 35.00
  // discount, gives this base of 2365.00. Keep that in mind when changing any of the figures.
  EXPECT_EQ(a.ICMS["vBC"], "2365.00");
  // ICMS00 has no reduction, and the absent field reads as empty, not as zero. The second item
  // does have one, so a value leaking between items would show up here or below.
  EXPECT_EQ(a.ICMS["pRedBC"], "");
  EXPECT_EQ(a.IPI.Nome, "IPITrib");
  EXPECT_EQ(a.IPI["vIPI"], "117.50");
  EXPECT_EQ(a.PIS.Nome, "PISAliq");
  EXPECT_EQ(a.COFINS["pCOFINS"], "7.60");
  // The second item's reduction is its own, and its IPI is the untaxed one.
  EXPECT_EQ(b.ICMS.Nome, "ICMS20");
  EXPECT_EQ(b.ICMS["pRedBC"], "33.33");
  EXPECT_EQ(b.IPI.Nome, "IPINT");
  EXPECT_EQ(b.IPI["CST"], "53");
  EXPECT_EQ(b.IPI["vIPI"], "");
  EXPECT_EQ(b.PIS.Nome, "PISNT");
  EXPECT_EQ(b.prod.vDesc, "");
  EXPECT_EQ(b.infAdProd, "LOTE 2026-11");
}

TEST(LeituraNFe, TransportBillingAndNotes) {
  TNFeXML n = LeNFeXML(AmostraDocumento("nfe_400.xml"));
  ASSERT_EQ(n.transp.vol.size(), 2u);
  EXPECT_EQ(n.transp.vol[1].esp, "CAIXA");
  EXPECT_EQ(n.transp.vol[1].pesoB, "20.100");
  EXPECT_EQ(n.transp.placa, "ABC1D23");
  EXPECT_EQ(n.transp.transporta.UF, "SP");
  EXPECT_TRUE(n.cobr.TemFatura);
  // The net amount equals the note's total, and the two instalments share it equally: 2 x 1691.25
  // = 3382.50.
  EXPECT_EQ(n.cobr.fat.vLiq, "3382.50");
  ASSERT_EQ(n.cobr.dup.size(), 2u);
  EXPECT_EQ(n.cobr.dup[1].nDup, "002");
  EXPECT_EQ(n.cobr.dup[1].dVenc, "2027-01-30");
  EXPECT_EQ(n.cobr.dup[1].vDup, "1691.25");
  // A zero written in the document stays "0.00", unlike a missing field, which reads as empty.
  EXPECT_EQ(n.ICMSTot.vOutro, "0.00");
  EXPECT_EQ(n.ICMSTot.vIPI, "117.50");
  EXPECT_EQ(n.infCpl, "PEDIDO 2026/000317 - ENTREGA DOCA 3");

  TNFeXML antiga = LeNFeXML(AmostraDocumento("nfe_310.xml"));
  // No billing at all in this sample: neither the invoice flag nor instalments.
  EXPECT_FALSE(antiga.cobr.TemFatura);
  EXPECT_TRUE(antiga.cobr.dup.empty());
  EXPECT_EQ(antiga.ide.refNFe,
            std::vector<std::string>{"41170987654321000155550020000004401000004401"});
  EXPECT_EQ(antiga.det[0].ICMS["vICMSST"], "306.15");
  EXPECT_EQ(antiga.det[0].ICMS["pRedBCST"], "10.00");
}

TEST(LeituraNFe, DeclaredLatin1ReadsAsUtf8AndAMissingGroupIsEmpty) {
  TNFeXML n = LeNFeXML(AmostraDocumento("nfe_200.xml"));
  // In Latin-1 the Ç is the single byte 0xC7, in UTF-8 the pair 0xC3 0x87. The comparison holds
  // only if the reader converts the text and this source is itself saved as UTF-8.
  EXPECT_EQ(n.emit.xNome, "CASA DO PEÇO FERRAGENS ME");
  EXPECT_EQ(n.infCpl,
            "DOCUMENTO EMITIDO POR ME OPTANTE PELO SIMPLES NACIONAL - NÃO GERA CRÉDITO DE IPI");
  // A missing group can still be indexed and gives empty fields, so Existe() is what tells a
  // missing group from one with a blank field.
  EXPECT_FALSE(n.det[0].IPI.Existe());
  EXPECT_EQ(n.det[0].IPI["CST"], "");
  EXPECT_EQ(n.det[0].PIS.Nome, "PISOutr");
  // The invoice flag and the instalments are independent: this sample has one instalment and no
  // invoice.
  EXPECT_FALSE(n.cobr.TemFatura);
  ASSERT_EQ(n.cobr.dup.size(), 1u);
  EXPECT_EQ(n.cobr.dup[0].vDup, "466.80");
  EXPECT_TRUE(n.transp.vol.empty());
}

struct CasoCTe {
  const char* arquivo;
  const char* versao;
  const char* chave;
  const char* nCT;
  const char* vTPrest;
  const char* icms;
  // Tax number of the party that takes the service, and in papel the role through which it was
  // found. The three cases reach it by three routes: recipient, separately identified taker, and
  // sender.
  const char* tomador;
  const char* papel;
};

class LeituraCTe : public testing::TestWithParam<CasoCTe> {};

TEST_P(LeituraCTe, HeaderServiceTaxAndTaker) {
  const auto& c = GetParam();
  TCTeXML t = LeCTeXML(AmostraDocumento(c.arquivo));
  EXPECT_EQ(t.Versao, c.versao);
  EXPECT_EQ(t.ChaveAcesso(), c.chave);
  EXPECT_EQ(t.protCTe.chave, c.chave);
  EXPECT_EQ(t.ide.mod, "57");
  EXPECT_EQ(t.ide.nCT, c.nCT);
  // Issuer and recipient are the same in all three samples, so they are written here and not in
  // the case table.
  EXPECT_EQ(t.emit.CNPJ, "11222333000181");
  EXPECT_EQ(t.dest.CNPJ, "98765432000110");
  EXPECT_EQ(t.vTPrest, c.vTPrest);
  EXPECT_EQ(t.ICMS.Nome, c.icms);
  EXPECT_TRUE(t.Normal);
  EXPECT_TRUE(t.cobr.TemFatura);
  EXPECT_EQ(t.cobr.fat.vOrig, c.vTPrest);
  std::string papel;
  // One call returns the tax number and writes the role through the pointer. In the 1.04 sample
  // the code toma is "0", which leads to the sender; in 2.00 the toma4 group supplies a number of
  // its own, different from the recipient's.
  EXPECT_EQ(t.CNPJTomador(&papel), c.tomador);
  EXPECT_EQ(papel, c.papel);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LeituraCTe,
    testing::Values(CasoCTe{"cte_300.xml", "3.00", "50261111222333000181570010000098761000098765",
                            "9876", "1480.00", "ICMS00", "98765432000110", "Destinatario"},
                    CasoCTe{"cte_200.xml", "2.00", "35160611222333000181570010000012341000012340",
                            "1234", "920.40", "ICMS45", "98765432000200", "Tomador"},
                    CasoCTe{"cte_104.xml", "1.04", "50120411222333000181570010000004321000004329",
                            "432", "2100.00", "ICMS20", "33444555000166", "Remetente"}),
    [](const auto& info) {
      return std::string("v") + info.param.versao[0] + info.param.versao[2];
    });

TEST(LeituraCTe, CarriedDocumentsBillingAndComponents) {
  TCTeXML atual = LeCTeXML(AmostraDocumento("cte_300.xml"));
  EXPECT_EQ(atual.ide.UFIni, "SP");
  EXPECT_EQ(atual.ide.cMunFim, "5002704");
  // The parentheses around the vector are needed: without them the preprocessor would split the
  // macro's arguments at the comma between the two keys.
  EXPECT_EQ(atual.DocumentosNormal.infNFe,
            (std::vector<std::string>{"35261212345678000195550010000123451123456789",
                                      "41170987654321000155550020000004561000004567"}));
  // Keys are kept in two lists according to where the layout puts them. Code that wants all
  // carried notes must look at both, as the 1.04 sample further down fills the other one.
  EXPECT_TRUE(atual.DocumentosRemetente.infNFe.empty());
  ASSERT_EQ(atual.Comp.size(), 2u);
  EXPECT_EQ(atual.Comp[1].xNome, "PEDAGIO");
  EXPECT_EQ(atual.Comp[1].vComp, "180.00");
  ASSERT_EQ(atual.cobr.dup.size(), 1u);
  EXPECT_EQ(atual.cobr.dup[0].vDup, "1480.00");
  EXPECT_EQ(atual.ICMS["vICMS"], "177.60");

  TCTeXML papel = LeCTeXML(AmostraDocumento("cte_200.xml"));
  // This sample carries a paper note, identified by number, model and date in infNF instead of by
  // an access key in infNFe.
  ASSERT_EQ(papel.DocumentosNormal.infNF.size(), 1u);
  EXPECT_EQ(papel.DocumentosNormal.infNF[0].nDoc, "3321");
  EXPECT_EQ(papel.DocumentosNormal.infNF[0].mod, "01");
  EXPECT_EQ(papel.DocumentosNormal.infNF[0].dEmi, "2016-06-09");
  EXPECT_EQ(papel.DocumentosNormal.infNF[0].vNF, "12500.00");
  EXPECT_TRUE(papel.ide.TemToma4);
  EXPECT_EQ(papel.ide.toma4.xNome, "FRIGORIFICO BOA CARNE SA FILIAL");
  EXPECT_EQ(papel.ide.forPag, "1");
  EXPECT_TRUE(papel.cobr.dup.empty());

  // The first layout lists the carried notes under the sender.
  TCTeXML primeira = LeCTeXML(AmostraDocumento("cte_104.xml"));
  EXPECT_EQ(primeira.DocumentosRemetente.infNFe.size(), 2u);
  EXPECT_TRUE(primeira.DocumentosNormal.infNFe.empty());
  EXPECT_EQ(primeira.ICMS["pRedBC"], "20.00");
  EXPECT_EQ(primeira.ide.toma, "0");
}

TEST(LeituraCTe, AComplementCarriesTheKeyItComplements) {
  std::string texto = AmostraDocumento("cte_300.xml");
  auto inicio = texto.find("<infCTeNorm>");
  // The end is taken past the closing tag, so the whole element is replaced and the document stays
  // well formed.
  auto fim = texto.find("</infCTeNorm>") + std::string("</infCTeNorm>").size();
  texto.replace(inicio, fim - inicio,
                "<infCteComp><chCTe>50261111222333000181570010000098701000098700</chCTe>"
                "</infCteComp>");
  TCTeXML c = LeCTeXML(texto);
  EXPECT_FALSE(c.Normal);
  EXPECT_EQ(c.chCTeComplementado, "50261111222333000181570010000098701000098700");
  // The unedited sample does have an invoice, so its absence here shows that the billing data went
  // away with the replaced element.
  EXPECT_FALSE(c.cobr.TemFatura);
}

TEST(VersaoLayout, DeclaredVersionOfEachKind) {
  struct Caso {
    const char* arquivo;
    TTipoDocumentoXML tipo;
    const char* versao;
  } casos[] = {{"nfe_200.xml", TTipoDocumentoXML::NFe, "2.00"},
               {"nfe_310.xml", TTipoDocumentoXML::NFe, "3.10"},
               {"nfe_400.xml", TTipoDocumentoXML::NFe, "4.00"},
               {"cte_104.xml", TTipoDocumentoXML::CTe, "1.04"},
               {"cte_200.xml", TTipoDocumentoXML::CTe, "2.00"},
               {"cte_300.xml", TTipoDocumentoXML::CTe, "3.00"}};
  for (const auto& c : casos)
    EXPECT_EQ(VersaoLayoutXML(AmostraDocumento(c.arquivo), c.tipo), c.versao) << c.arquivo;

  // The line break and the ide element are part of the search text, so that the version on the
  // element around ide is changed and not one elsewhere. A short "2.0" must come back as "2.00",
  // both from the version query and from the full read.
  std::string curta =
      Troca(AmostraDocumento("nfe_200.xml"), "versao=\"2.00\">\n<ide>", "versao=\"2.0\">\n<ide>");
  EXPECT_EQ(VersaoLayoutXML(curta, TTipoDocumentoXML::NFe), "2.00");
  EXPECT_EQ(LeNFeXML(curta).Versao, "2.00");
  // A root without a version is answered with an empty result, not with an exception; refusing is
  // left to the full read.
  EXPECT_EQ(VersaoLayoutXML("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\"/>",
                            TTipoDocumentoXML::CTe),
            "");
}

struct CasoHostil {
  const char* nome;
  // A function and not a string, so the sample is loaded and edited while its own case runs. A
  // failed check in the helpers is then reported against that case, and the oversized text exists
  // only while needed.
  std::function<std::string()> texto;
  TTipoDocumentoXML tipo;
  const char* mensagem;  // a part of the message the clerk sees
};

class DocumentoRecusado : public testing::TestWithParam<CasoHostil> {};

TEST_P(DocumentoRecusado, WithAMessageAndNothingBound) {
  const auto& c = GetParam();
  std::string texto = c.texto();
  std::string mensagem = Recusa([&] {
    // The type picks the reader, not the content, which is how a sound NFe can be handed to the
    // CTe reader and be refused for its root.
    if (c.tipo == TTipoDocumentoXML::NFe)
      LeNFeXML(texto);
    else
      LeCTeXML(texto);
  });
  EXPECT_NE(mensagem.find(c.mensagem), std::string::npos) << mensagem;
}

// Builds a document that is well formed at any depth, so only the nesting limit can refuse it. At
// 200000 levels the elements take 7 bytes each, 1.4 million in all, and a reader recursing without
// a limit could exhaust the stack.
std::string Aninhado(int niveis) {
  std::string s = "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">";
  for (int i = 0; i < niveis; ++i) s += "<a>";
  for (int i = 0; i < niveis; ++i) s += "</a>";
  return s + "</nfeProc>";
}

// Each entity repeats the one before it ten times, so a single use of d stands for 1000 copies of
// a.
const char* const kRisos =
    "<?xml version=\"1.0\"?><!DOCTYPE nfeProc [<!ENTITY a \"hahahahahahahahahaha\">"
    "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
    "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>";

// The names become test names, so they must be unique and made of letters and digits. Most
// variants start from a good sample and spoil one thing, so the expected message part shows which
// check refused it; for a missing or malformed field it includes the element's path. Binario
// passes its length because the text begins with a zero byte. ChaveCurta removes two of the key's
// 44 digits, leaving 42.
INSTANTIATE_TEST_SUITE_P(
    Hostis, DocumentoRecusado,
    testing::Values(
        CasoHostil{"Vazio", [] { return std::string(" \r\n "); }, TTipoDocumentoXML::NFe,
                   "está vazio"},
        CasoHostil{"Binario", [] { return std::string("\x00\x01\xff\xfe<\x80", 6); },
                   TTipoDocumentoXML::NFe, "XML mal formado"},
        CasoHostil{"Truncado",
                   [] {
                     auto t = AmostraDocumento("nfe_400.xml");
                     return t.substr(0, t.size() / 2);
                   },
                   TTipoDocumentoXML::NFe, "XML mal formado"},
        CasoHostil{"FechamentoTrocado",
                   [] { return Troca(AmostraDocumento("nfe_310.xml"), "</nNF>", "</nCT>"); },
                   TTipoDocumentoXML::NFe, "fechamento de elemento"},
        CasoHostil{"EntidadesEmCascata",
                   [] {
                     // The first 38 bytes are the sample's own XML declaration, which is legal
                     // only at the very start and has to go once a prologue is put in front.
                     return kRisos + Troca(AmostraDocumento("nfe_310.xml").substr(38),
                                           "<xNome>QUIMICA", "<xNome>&d;QUIMICA");
                   },
                   TTipoDocumentoXML::NFe, "DOCTYPE"},
        CasoHostil{"EntidadeExterna",
                   [] {
                     // The entity is both declared and used, yet the expected message is about the
                     // DOCTYPE: the declaration alone is reason to refuse.
                     return "<!DOCTYPE cteProc [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
                            Troca(AmostraDocumento("cte_200.xml").substr(38), "<xNome>TRANSPORTES",
                                  "<xNome>&x;TRANSPORTES");
                   },
                   TTipoDocumentoXML::CTe, "DOCTYPE"},
        CasoHostil{"AninhamentoProfundo", [] { return Aninhado(200000); }, TTipoDocumentoXML::NFe,
                   "níveis"},
        CasoHostil{"GrandeDemais",
                   [] {
                     // The padding sits in an XML comment and is by itself as long as the limit,
                     // so the whole text exceeds it whatever the sample's size, while remaining
                     // well formed.
                     auto t = AmostraDocumento("nfe_400.xml");
                     return Troca(
                         t, "<infAdic>",
                         "<infAdic><!--" + std::string(TamanhoMaximoDocumentoXML, 'x') + "-->");
                   },
                   TTipoDocumentoXML::NFe, "máximo aceito"},
        CasoHostil{"DuasRaizes", [] { return AmostraDocumento("nfe_310.xml") + "<nfeProc/>"; },
                   TTipoDocumentoXML::NFe, "um só elemento raiz"},
        CasoHostil{"NFeLidaComoCTe", [] { return AmostraDocumento("nfe_400.xml"); },
                   TTipoDocumentoXML::CTe, "cteProc"},
        CasoHostil{"NFeSemProtocolo",
                   [] { return "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>"; },
                   TTipoDocumentoXML::NFe, "nfeProc"},
        CasoHostil{"OutroNamespace",
                   [] {
                     return Troca(
                         AmostraDocumento("nfe_400.xml"),
                         "<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">",
                         "<nfeProc versao=\"4.00\" xmlns=\"urn:outro\">");
                   },
                   TTipoDocumentoXML::NFe, "namespace"},
        CasoHostil{
            "VersaoNFeDesconhecida",
            [] {
              // The root carries the same version, so the search text runs on to ide in order to
              // change the inner one.
              return Troca(AmostraDocumento("nfe_400.xml"), "versao=\"4.00\">\n      <ide>",
                           "versao=\"5.00\">\n      <ide>");
            },
            TTipoDocumentoXML::NFe,
            "Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!"},
        CasoHostil{"VersaoCTeDesconhecida",
                   [] {
                     return Troca(AmostraDocumento("cte_300.xml"), "versao=\"3.00\">\n      <ide>",
                                  "versao=\"4.00\">\n      <ide>");
                   },
                   TTipoDocumentoXML::CTe, "1.04, 2.00 e 3.00 do layout do CTe"},
        CasoHostil{"SemNumero",
                   [] { return Troca(AmostraDocumento("nfe_310.xml"), "<nNF>456</nNF>", ""); },
                   TTipoDocumentoXML::NFe, "falta o elemento nfeProc/NFe/infNFe/ide/nNF"},
        CasoHostil{"SemItens",
                   [] {
                     auto t = AmostraDocumento("nfe_310.xml");
                     // The 6 is the length of the closing tag. This sample has a single item, so
                     // removing the first leaves none.
                     auto i = t.find("<det "), f = t.find("</det>") + 6;
                     return t.erase(i, f - i);
                   },
                   TTipoDocumentoXML::NFe, "falta o elemento nfeProc/NFe/infNFe/det."},
        CasoHostil{"SemEmitente",
                   [] {
                     return Troca(AmostraDocumento("nfe_200.xml"), "<CNPJ>11444777000161</CNPJ>",
                                  "");
                   },
                   TTipoDocumentoXML::NFe, "emit/CNPJ"},
        CasoHostil{"TotalComVirgula",
                   [] {
                     // A decimal comma is refused, not converted, and the message names the field.
                     return Troca(AmostraDocumento("nfe_400.xml"), "<vNF>3382.50</vNF>",
                                  "<vNF>3382,50</vNF>");
                   },
                   TTipoDocumentoXML::NFe,
                   "valor inválido em nfeProc/NFe/infNFe/total/ICMSTot/vNF"},
        CasoHostil{"QuantidadeTexto",
                   [] {
                     return Troca(AmostraDocumento("nfe_200.xml"), "<qCom>12.0000</qCom>",
                                  "<qCom>doze</qCom>");
                   },
                   TTipoDocumentoXML::NFe, "det/prod/qCom"},
        CasoHostil{
            "VencimentoInvalido",
            [] { return Troca(AmostraDocumento("nfe_400.xml"), "2027-01-30", "30/01/2027"); },
            TTipoDocumentoXML::NFe, "cobr/dup/dVenc"},
        CasoHostil{
            "ChaveCurta",
            [] { return Troca(AmostraDocumento("cte_104.xml"), "Id=\"CTe5012", "Id=\"CTe12"); },
            TTipoDocumentoXML::CTe, "44 dígitos"},
        CasoHostil{
            "CTeSemValorPrestacao",
            [] { return Troca(AmostraDocumento("cte_200.xml"), "<vTPrest>920.40</vTPrest>", ""); },
            TTipoDocumentoXML::CTe, "vPrest/vTPrest"},
        CasoHostil{"CTeSemICMS",
                   [] {
                     // The whole group is removed. Here its absence is an error, unlike the IPI
                     // group of an NFe item, which may be missing.
                     return Troca(AmostraDocumento("cte_200.xml"),
                                  "<ICMS><ICMS45><CST>40</CST></ICMS45></ICMS>", "");
                   },
                   TTipoDocumentoXML::CTe, "imp/ICMS"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace vorta
