// The documents the stand-in issues: CT-e XML of the layout the plant's
// import reads, access keys with their check digit, and small PDFs.
#include <cstdio>

#include "freight_soap/standin/PlataformaFretesStandIn/Comum.h"
#include "platform/net/Xml.h"

namespace vorta {

namespace {

std::string Zeros(const std::string& s, size_t n) {
  return s.size() >= n ? s.substr(s.size() - n) : std::string(n - s.size(), '0') + s;
}

}  // namespace

std::string ChaveDocumento(const std::string& uf, const std::string& aamm, const std::string& cnpj,
                           int modelo, int serie, int numero) {
  std::string chave = Zeros(uf, 2) + Zeros(aamm, 4) + Zeros(cnpj, 14) +
                      Zeros(std::to_string(modelo), 2) + Zeros(std::to_string(serie), 3) +
                      Zeros(std::to_string(numero), 9) + "1" + Zeros(std::to_string(numero), 8);
  int soma = 0, peso = 2;
  for (auto it = chave.rbegin(); it != chave.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return chave + std::to_string(resto < 2 ? 0 : 11 - resto);
}

std::string XmlCTe(const std::string& chave, int numero, const std::string& emissao,
                   const std::string& cnpjEmitente, const std::string& nomeEmitente,
                   const std::string& uf, const std::string& cnpjTomador,
                   const std::string& nomeTomador, const std::string& valor,
                   const std::string& chaveNFe) {
  // dd/mm/yyyy hh:nn:ss as the layout writes it, with the offset of Brasília.
  const std::string dhEmi = emissao.substr(6, 4) + "-" + emissao.substr(3, 2) + "-" +
                            emissao.substr(0, 2) + "T" + emissao.substr(11, 8) + "-03:00";
  const std::string n = std::to_string(numero);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><CTe>"
         "<infCte Id=\"CTe" +
         chave + "\" versao=\"3.00\"><ide><cUF>" + chave.substr(0, 2) +
         "</cUF><CFOP>5352</CFOP><natOp>PRESTACAO DE SERVICO DE TRANSPORTE</natOp><mod>57</mod>"
         "<serie>1</serie><nCT>" +
         n + "</nCT><dhEmi>" + dhEmi + "</dhEmi><tpCTe>0</tpCTe><cMunIni>3170107</cMunIni><UFIni>" +
         uf + "</UFIni><cMunFim>3170107</cMunFim><UFFim>" + uf +
         "</UFFim><toma3><toma>0</toma></toma3></ide><emit><CNPJ>" + cnpjEmitente +
         "</CNPJ><xNome>" + XmlEscape(nomeEmitente) + "</xNome><enderEmit><UF>" + uf +
         "</UF></enderEmit></emit><rem><CNPJ>" + cnpjTomador + "</CNPJ><xNome>" +
         XmlEscape(nomeTomador) + "</xNome></rem><dest><CNPJ>" + cnpjTomador + "</CNPJ><xNome>" +
         XmlEscape(nomeTomador) + "</xNome></dest><vPrest><vTPrest>" + valor + "</vTPrest><vRec>" +
         valor + "</vRec></vPrest><imp><ICMS><ICMS00><CST>00</CST><vBC>" + valor +
         "</vBC><pICMS>12.00</pICMS><vICMS>0.00</vICMS></ICMS00></ICMS></imp>"
         "<infCTeNorm><infCarga><vCarga>0.00</vCarga><proPred>CARNES</proPred></infCarga>" +
         (chaveNFe.empty() ? std::string()
                           : "<infDoc><infNFe><chave>" + chaveNFe + "</chave></infNFe></infDoc>") +
         "<cobr><fat><nFat>" + n + "</nFat><vOrig>" + valor +
         "</vOrig></fat></cobr>"
         "</infCTeNorm></infCte></CTe><protCTe versao=\"3.00\"><infProt><chCTe>" +
         chave +
         "</chCTe><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt>"
         "</protCTe></cteProc>";
}

std::string PdfSimples(const std::string& texto) {
  std::string t;
  for (char c : texto) {
    if (c == '(' || c == ')' || c == '\\') t += '\\';
    t += c;
  }
  const std::string conteudo = "BT /F1 12 Tf 72 720 Td (" + t + ") Tj ET";
  const std::string objetos[] = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
      "/Resources << /Font << /F1 5 0 R >> >> >>",
      "<< /Length " + std::to_string(conteudo.size()) + " >>\nstream\n" + conteudo + "\nendstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  };
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> posicoes;
  for (size_t i = 0; i < 5; ++i) {
    posicoes.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  const size_t xref = pdf.size();
  pdf += "xref\n0 6\n0000000000 65535 f \n";
  for (size_t p : posicoes) {
    char linha[32];
    std::snprintf(linha, sizeof linha, "%010zu 00000 n \n", p);
    pdf += linha;
  }
  pdf += "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

}  // namespace vorta
