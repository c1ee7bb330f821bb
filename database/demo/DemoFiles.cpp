// The files of the demo that live beside its database: what outside
// parties hand the plant (a carrier's CT-e in the folder its files arrive
// in, a supplier's NF-e its document manager keeps for it).
#include <filesystem>
#include <fstream>
#include <string>

#include "database/demo/Demo.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

// Carrier 904's CT-e 2.00 of the supplies' freight, taken from a folder on
// "Dados XML".
constexpr const char* kCTeTransportadora = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="2.00"><CTe xmlns="http://www.portalfiscal.inf.br/cte"><infCte versao="2.00" Id="CTe31261208471190000155570010000044711000044718"><ide><cUF>31</cUF><cCT>00004471</cCT><CFOP>5352</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><forPag>1</forPag><mod>57</mod><serie>1</serie><nCT>4471</nCT><dhEmi>2026-12-02T14:00:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>8</cDV><tpAmb>1</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>2.00</verProc><cMunEnv>3106200</cMunEnv><xMunEnv>BELO HORIZONTE</xMunEnv><UFEnv>MG</UFEnv><modal>01</modal><tpServ>0</tpServ><cMunIni>3106200</cMunIni><xMunIni>BELO HORIZONTE</xMunIni><UFIni>MG</UFIni><cMunFim>3170107</cMunFim><xMunFim>UBERABA</xMunFim><UFFim>MG</UFFim><retira>1</retira><toma03><toma>3</toma></toma03></ide><emit><CNPJ>08471190000155</CNPJ><IE>0625551230078</IE><xNome>RODOVIARIO TRIANGULO LTDA</xNome><enderEmit><xLgr>AV AMAZONAS</xLgr><nro>5000</nro><xBairro>GAMELEIRA</xBairro><cMun>3106200</cMun><xMun>BELO HORIZONTE</xMun><UF>MG</UF></enderEmit></emit><rem><CNPJ>45678123000114</CNPJ><IE>0623456780012</IE><xNome>HIGICLEAN QUIMICA INDUSTRIAL LTDA</xNome><enderReme><xLgr>RUA DAS INDUSTRIAS</xLgr><nro>1200</nro><xBairro>CIDADE INDUSTRIAL</xBairro><cMun>3106200</cMun><xMun>BELO HORIZONTE</xMun><UF>MG</UF></enderReme></rem><dest><CNPJ>11222333000181</CNPJ><IE>123456789</IE><xNome>FRIGORIFICO MODELO LTDA</xNome><enderDest><xLgr>RODOVIA BR 050, KM 10</xLgr><nro>S/N</nro><xBairro>DISTRITO INDUSTRIAL</xBairro><cMun>3170107</cMun><xMun>UBERABA</xMun><UF>MG</UF></enderDest></dest><vPrest><vTPrest>404.50</vTPrest><vRec>404.50</vRec><Comp><xNome>FRETE PESO</xNome><vComp>380.00</vComp></Comp><Comp><xNome>PEDAGIO</xNome><vComp>24.50</vComp></Comp></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>404.50</vBC><pICMS>12.00</pICMS><vICMS>48.54</vICMS></ICMS00></ICMS></imp><infCTeNorm><infCarga><vCarga>3698.00</vCarga><proPred>PRODUTOS DE LIMPEZA</proPred><infQ><cUnid>01</cUnid><tpMed>PESO</tpMed><qCarga>371.5000</qCarga></infQ></infCarga><infDoc><infNFe><chave>31261245678123000114550010000123451000123457</chave></infNFe></infDoc><seg><respSeg>4</respSeg></seg><infModal versaoModal="2.00"><rodo><RNTRC>04471190</RNTRC><dPrev>2026-12-03</dPrev><lota>0</lota></rodo></infModal><cobr><fat><nFat>4471</nFat><vOrig>404.50</vOrig><vLiq>404.50</vLiq></fat></cobr></infCTeNorm></infCte></CTe><protCTe versao="2.00"><infProt><tpAmb>1</tpAmb><verAplic>MG-CTe-2.00</verAplic><chCTe>31261208471190000155570010000044711000044718</chCTe><dhRecbto>2026-12-02T14:01:00</dhRecbto><nProt>131260000044718</nProt><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>
)xml";

// The same carrier's CT-e 1.04 of an earlier freight, from before its
// layout changed, in the same folder: its key names it alone.
constexpr const char* kCTeTransportadoraAnteriorChave =
    "31261108471190000155570010000039901000039905";
// The key ties three places together: the Id attribute, the chCTe of the protocol and the file
// name WriteDemoFiles builds from the constant above, so a change to one must reach all. Its
// digits repeat fields of the text: 31 is cUF, 2611 the year and month of dhEmi, then come the
// carrier's CNPJ, mod 57, serie 001, number 000003990, tpEmis 1, cCT 00003990 and cDV 5. The
// amounts agree too: 330.00 + 20.00 = 350.00, and 12% of that is 42.00. The XML declaration starts
// right after the raw string's opening, because nothing may precede it in the file.
constexpr const char* kCTeTransportadoraAnterior = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="1.04"><CTe xmlns="http://www.portalfiscal.inf.br/cte"><infCte versao="1.04" Id="CTe31261108471190000155570010000039901000039905"><ide><cUF>31</cUF><cCT>00003990</cCT><CFOP>5352</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><forPag>1</forPag><mod>57</mod><serie>1</serie><nCT>3990</nCT><dhEmi>2026-11-10T09:30:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>5</cDV><tpAmb>1</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>1.04</verProc><cMunEmi>3106200</cMunEmi><xMunEmi>BELO HORIZONTE</xMunEmi><UFEmi>MG</UFEmi><modal>01</modal><tpServ>0</tpServ><cMunIni>3106200</cMunIni><xMunIni>BELO HORIZONTE</xMunIni><UFIni>MG</UFIni><cMunFim>3170107</cMunFim><xMunFim>UBERABA</xMunFim><UFFim>MG</UFFim><retira>1</retira><toma03><toma>3</toma></toma03></ide><emit><CNPJ>08471190000155</CNPJ><IE>0625551230078</IE><xNome>RODOVIARIO TRIANGULO LTDA</xNome><enderEmit><xLgr>AV AMAZONAS</xLgr><nro>5000</nro><xBairro>GAMELEIRA</xBairro><cMun>3106200</cMun><xMun>BELO HORIZONTE</xMun><UF>MG</UF></enderEmit></emit><rem><CNPJ>45678123000114</CNPJ><IE>0623456780012</IE><xNome>HIGICLEAN QUIMICA INDUSTRIAL LTDA</xNome><infNFe><chave>31261145678123000114550010000118801000118806</chave></infNFe></rem><dest><CNPJ>11222333000181</CNPJ><IE>123456789</IE><xNome>FRIGORIFICO MODELO LTDA</xNome></dest><vPrest><vTPrest>350.00</vTPrest><vRec>350.00</vRec><Comp><xNome>FRETE PESO</xNome><vComp>330.00</vComp></Comp><Comp><xNome>PEDAGIO</xNome><vComp>20.00</vComp></Comp></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>350.00</vBC><pICMS>12.00</pICMS><vICMS>42.00</vICMS></ICMS00></ICMS></imp><infCTeNorm><infCarga><vCarga>3120.00</vCarga><proPred>PRODUTOS DE LIMPEZA</proPred></infCarga><cobr><fat><nFat>3990</nFat><vOrig>350.00</vOrig><vLiq>350.00</vLiq></fat></cobr></infCTeNorm></infCte></CTe><protCTe versao="1.04"><infProt><tpAmb>1</tpAmb><verAplic>MG-CTe-1.04</verAplic><chCTe>31261108471190000155570010000039901000039905</chCTe><dhRecbto>2026-11-10T09:31:00</dhRecbto><nProt>131260000039905</nProt><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>
)xml";

// Supplier 903's NF-e 4.00 of two products the plant already buys, which
// its document manager keeps for the plant: "Dados XML" fetches it by key.
constexpr const char* kNFeFornecedor = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe versao="4.00" Id="NFe31261245678123000114550010000123901000123908">
<ide><cUF>31</cUF><cNF>00012390</cNF><natOp>Venda de producao do estabelecimento</natOp><mod>55</mod><serie>1</serie><nNF>12390</nNF><dhEmi>2026-12-03T09:10:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest><cMunFG>3106200</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>8</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>0</indFinal><indPres>9</indPres><procEmi>0</procEmi><verProc>4.00</verProc></ide>
<emit><CNPJ>45678123000114</CNPJ><xNome>Higiclean Química Industrial Ltda</xNome><enderEmit><xLgr>Rua das Indústrias</xLgr><nro>1200</nro><xBairro>Cidade Industrial</xBairro><cMun>3106200</cMun><xMun>Belo Horizonte</xMun><UF>MG</UF><CEP>30000000</CEP></enderEmit><IE>0623456780012</IE><CRT>3</CRT></emit>
<dest><CNPJ>11222333000181</CNPJ><xNome>Frigorífico Modelo Ltda</xNome><enderDest><xLgr>Rodovia BR 050, km 10</xLgr><nro>S/N</nro><xBairro>Distrito Industrial</xBairro><cMun>3170107</cMun><xMun>Uberaba</xMun><UF>MG</UF><CEP>38000000</CEP></enderDest><indIEDest>1</indIEDest><IE>123456789</IE></dest>
<det nItem="1"><prod><cProd>HC-ALC20</cProd><cEAN>SEM GTIN</cEAN><xProd>DETERGENTE ALCALINO CLORADO BOMBONA 20L</xProd><NCM>34022000</NCM><CFOP>5101</CFOP><uCom>BD</uCom><qCom>5.0000</qCom><vUnCom>185.0000000000</vUnCom><vProd>925.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>BD</uTrib><qTrib>5.0000</qTrib><vUnTrib>185.0000000000</vUnTrib><indTot>1</indTot></prod>
<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>925.00</vBC><pICMS>18.00</pICMS><vICMS>166.50</vICMS></ICMS00></ICMS><IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>
<PIS><PISAliq><CST>01</CST><vBC>925.00</vBC><pPIS>1.65</pPIS><vPIS>15.26</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>925.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>70.30</vCOFINS></COFINSAliq></COFINS></imposto></det>
<det nItem="2"><prod><cProd>HC-PER05</cProd><cEAN>SEM GTIN</cEAN><xProd>SANITIZANTE ACIDO PERACETICO GALAO 5L</xProd><NCM>38089419</NCM><CFOP>5101</CFOP><uCom>GL</uCom><qCom>6.0000</qCom><vUnCom>96.5000000000</vUnCom><vProd>579.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>GL</uTrib><qTrib>6.0000</qTrib><vUnTrib>96.5000000000</vUnTrib><indTot>1</indTot></prod>
<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>579.00</vBC><pICMS>18.00</pICMS><vICMS>104.22</vICMS></ICMS00></ICMS><IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>
<PIS><PISAliq><CST>01</CST><vBC>579.00</vBC><pPIS>1.65</pPIS><vPIS>9.55</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>579.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>44.00</vCOFINS></COFINSAliq></COFINS></imposto></det>
<total><ICMSTot><vBC>1504.00</vBC><vICMS>270.72</vICMS><vICMSDeson>0.00</vICMSDeson><vFCP>0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet><vProd>1504.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII><vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>24.81</vPIS><vCOFINS>114.30</vCOFINS><vOutro>0.00</vOutro><vNF>1504.00</vNF></ICMSTot></total>
<transp><modFrete>0</modFrete><vol><qVol>11</qVol><esp>VOLUMES</esp><pesoL>136.000</pesoL><pesoB>143.500</pesoB></vol></transp>
<cobr><fat><nFat>12390</nFat><vOrig>1504.00</vOrig><vDesc>0.00</vDesc><vLiq>1504.00</vLiq></fat><dup><nDup>001</nDup><dVenc>2027-01-20</dVenc><vDup>1504.00</vDup></dup></cobr>
<pag><detPag><tPag>15</tPag><vPag>1504.00</vPag></detPag></pag>
<infAdic><infCpl>Pedido do cliente 4502. Produtos de limpeza para uso na industria de alimentos.</infCpl></infAdic>
</infNFe></NFe><protNFe versao="4.00"><infProt><tpAmb>1</tpAmb><chNFe>31261245678123000114550010000123901000123908</chNFe><dhRecbto>2026-12-03T09:11:40-03:00</dhRecbto><nProt>131260000123901</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>
)xml";

// Puts one document on disk, replacing a file of the same name. The text must end in a null
// character, since the insertion stops at the first one. Errors reach the caller as exceptions, so
// WriteDemoFiles needs no check of its own after each call.
void Escreve(const std::filesystem::path& arquivo, const char* texto) {
  // An output stream creates a file but not its folders, so these come first. Folders that already
  // exist are no error, which lets the second CT-e go into the folder the first one made. A
  // failure here throws the standard library's filesystem_error, not the Exception used below.
  std::filesystem::create_directories(arquivo.parent_path());
  // Binary mode keeps the line ends as they stand in the literal; text mode on Windows would turn
  // each one into two characters. Truncation matters when an older, longer file is still there:
  // its tail would otherwise follow the closing tag and spoil the XML.
  std::ofstream out(arquivo, std::ios::binary | std::ios::trunc);
  out << texto;
  // A failed open sets the stream's fail state and the insertion leaves it set, so this one test
  // covers both steps. The message carries the path, which tells the three documents apart.
  if (!out) throw Exception("cannot write the demo file " + arquivo.string());
}

}  // namespace

// The suffix goes after the whole name, extension included: "demo.db" gives "demo.db.files". Two
// databases in one directory thus keep separate folders even if they differ only in extension. It
// only joins text and does not look at the disk, and a relative path gives a relative folder.
std::string DemoFilesFolder(const std::string& databasePath) { return databasePath + ".files"; }

// Works the paths out from the name alone, so it can be called before the files exist or when only
// some were written; a caller must expect entries that are not there. The list is kept by hand in
// step with WriteDemoFiles: a document or folder added there has to be added here as well, or a
// cleanup by this list leaves it behind.
DemoFilesWritten DemoFilesOf(const std::string& databasePath) {
  const std::string pasta = DemoFilesFolder(databasePath);
  // The first list fills Files and the second Folders; both have the same type, so swapping them
  // would still compile. In the second, "cte/entrada" stands before "cte" and the root comes last,
  // because a plain remove succeeds only on an empty folder. The slashes are written out here
  // while WriteDemoFiles joins with the path operator, so on Windows the same file can be spelled
  // differently: compare them as paths, not as strings.
  return {{pasta + "/cte/entrada/" + kDemoCTeChave + "-procCTe.xml",
           pasta + "/cte/entrada/" + kCTeTransportadoraAnteriorChave + "-procCTe.xml",
           pasta + "/nfe/" + kDemoNFeChave + "-procNFe.xml"},
          {pasta + "/cte/entrada", pasta + "/cte", pasta + "/nfe", pasta}};
}

// Clears the folder and then writes the three documents, so a second call for the same database
// ends with the same contents as the first. If a write throws, the documents written before it
// stay on disk, and DemoFilesOf still names them.
void WriteDemoFiles(const std::string& databasePath) {
  const std::filesystem::path pasta = DemoFilesFolder(databasePath);
  std::error_code ignored;
  // Removes the folder with everything in it, including files someone added by hand. A folder that
  // does not exist yet is the normal first run and no error. The overload with an error code keeps
  // a failed removal from throwing; the writes below then go over what is left and report their
  // own failures.
  std::filesystem::remove_all(pasta, ignored);
  // The key is made a std::string because two C strings cannot be added, and the parentheses are
  // needed because the slash binds tighter than the plus. The freight adds up as 380.00 + 24.50 =
  // 404.50, with 12% ICMS of 48.54. The NF-e this CT-e names as its cargo is number 12345, not the
  // 12390 written below, so the two documents do not depend on each other.
  Escreve(pasta / "cte" / "entrada" / (std::string(kDemoCTeChave) + "-procCTe.xml"),
          kCTeTransportadora);
  Escreve(
      pasta / "cte" / "entrada" / (std::string(kCTeTransportadoraAnteriorChave) + "-procCTe.xml"),
      kCTeTransportadoraAnterior);
  // This text has accented letters and declares UTF-8, so the source must be saved and compiled as
  // UTF-8 for the bytes to match. Its totals follow from its items: 5 x 185.00 = 925.00 and 6 x
  // 96.50 = 579.00 make 1504.00, and 18% ICMS gives 166.50 + 104.22 = 270.72. Whoever changes a
  // quantity or price must carry it through the taxes, the totals, the invoice, its instalment and
  // the payment.
  Escreve(pasta / "nfe" / (std::string(kDemoNFeChave) + "-procNFe.xml"), kNFeFornecedor);
}

}  // namespace vorta
