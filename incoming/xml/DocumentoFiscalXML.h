#pragma once
// The supplier documents the incoming notes import: an NF-e (layouts 2.00,
// 3.10 and 4.00) or a CT-e (layouts 1.04, 2.00 and 3.00) as the tax
// authority hands it back processed (roots nfeProc and cteProc), read into
// the structures below by element name.
//
// Every text is the element's text as the document holds it, surrounding
// blanks left out; an element the document lacks reads as the empty text,
// as the mapping screens expect. Amounts stay texts with a decimal point:
// each screen converts them with its own rounding.
//
// The reader is the only way the import looks into a supplier's text, so it
// is also where a hostile or broken document stops: a document larger than
// TamanhoMaximoDocumentoXML, nested deeper than ProfundidadeMaximaXML, with
// a DOCTYPE (entities are never expanded), malformed, of another kind,
// namespace or layout version, lacking a required element or carrying a
// required amount or date that does not read as one raises EXMLDocumento
// with a message for the clerk. Nothing is bound from such a document, so a
// caller that reads before it writes leaves the database untouched.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Exceptions.h"

namespace vorta {

class EXMLDocumento : public Exception {
 public:
  using Exception::Exception;
  const char* ClassName() const override { return "EXMLDocumento"; }
};

inline constexpr std::size_t TamanhoMaximoDocumentoXML = 8 * 1024 * 1024;
inline constexpr int ProfundidadeMaximaXML = 64;

enum class TTipoDocumentoXML { NFe, CTe };

// One alternative of a tax group (the ICMS00 of an item's ICMS, the IPITrib
// of its IPI...): its element name and its leaf elements by name. Nome is
// empty when the document has no alternative there.
struct TGrupoImpostoXML {
  std::string Nome;
  std::map<std::string, std::string> Campos;

  bool Existe() const { return !Nome.empty(); }
  // The text of a leaf element of the alternative; empty when absent.
  std::string operator[](const std::string& campo) const;
};

struct TEnderecoXML {
  std::string xLgr, nro, xCpl, xBairro, cMun, xMun, UF, CEP, cPais, xPais, fone;
};

// A party of a document: issuer, recipient, sender, dispatcher, receiver or
// the CT-e's other taker.
struct TParteXML {
  std::string CNPJ, CPF, IE, xNome, xFant;
  TEnderecoXML Endereco;

  // The CNPJ, or the CPF when the party has no CNPJ.
  std::string Documento() const { return CNPJ.empty() ? CPF : CNPJ; }
};

struct TProtocoloXML {
  std::string tpAmb, verAplic, chave, dhRecbto, nProt, digVal, cStat, xMotivo;
};

struct TFaturaXML {
  std::string nFat, vOrig, vDesc, vLiq;
};

struct TDuplicataXML {
  std::string nDup, dVenc, vDup;
};

// The billing group: the invoice (when present) and its instalments in the
// document's order.
struct TCobrancaXML {
  bool TemFatura = false;
  TFaturaXML fat;
  std::vector<TDuplicataXML> dup;
};

// ---- NF-e -----------------------------------------------------------------

struct TIdeNFeXML {
  std::string cUF, cNF, natOp, indPag, mod, serie, nNF, dEmi, dhEmi, dSaiEnt, dhSaiEnt, tpNF,
      idDest, cMunFG, tpImp, tpEmis, cDV, tpAmb, finNFe, indFinal, indPres, procEmi, verProc;
  std::vector<std::string> refNFe;  // access keys of the referenced NF-e
};

struct TProdutoNFeXML {
  std::string cProd, cEAN, xProd, NCM, CEST, EXTIPI, CFOP, uCom, qCom, vUnCom, vProd, cEANTrib,
      uTrib, qTrib, vUnTrib, vFrete, vSeg, vDesc, vOutro, indTot, xPed, nItemPed;
};

struct TItemNFeXML {
  std::string nItem;
  TProdutoNFeXML prod;
  // One alternative each: ICMS00 ... ICMSSN900, ICMSPart, ICMSST; IPITrib or
  // IPINT; PISAliq, PISQtde, PISNT or PISOutr; the COFINS twins.
  TGrupoImpostoXML ICMS, IPI, PIS, COFINS;
  std::string infAdProd;
};

struct TICMSTotXML {
  std::string vBC, vICMS, vICMSDeson, vFCP, vBCST, vST, vFCPST, vProd, vFrete, vSeg, vDesc, vII,
      vIPI, vIPIDevol, vPIS, vCOFINS, vOutro, vNF, vTotTrib;
};

struct TTransportadoraXML {
  std::string CNPJ, CPF, xNome, IE, xEnder, xMun, UF;
};

struct TVolumeXML {
  std::string qVol, esp, marca, nVol, pesoL, pesoB;
};

struct TTransporteXML {
  std::string modFrete;
  TTransportadoraXML transporta;
  std::string placa, UFVeiculo, RNTC;  // veicTransp
  std::vector<TVolumeXML> vol;
};

struct TNFeXML {
  std::string Versao;  // "2.00", "3.10" or "4.00"
  std::string Id;      // infNFe's Id: "NFe" and the 44-digit key
  TIdeNFeXML ide;
  TParteXML emit, dest;
  std::vector<TItemNFeXML> det;
  TICMSTotXML ICMSTot;
  TTransporteXML transp;
  TCobrancaXML cobr;
  std::string infAdFisco, infCpl;
  TProtocoloXML protNFe;

  // The 44-digit key: the Id without its "NFe" prefix.
  std::string ChaveAcesso() const;
};

// ---- CT-e -----------------------------------------------------------------

struct TIdeCTeXML {
  std::string cUF, cCT, CFOP, natOp, forPag, mod, serie, nCT, dhEmi, tpImp, tpEmis, cDV, tpAmb,
      tpCTe, procEmi, verProc, refCTE, cMunEnv, xMunEnv, UFEnv, modal, tpServ, cMunIni, xMunIni,
      UFIni, cMunFim, xMunFim, UFFim, retira, indIEToma;
  // The taker's code ("0" sender ... "3" recipient, "4" other) as toma03
  // (layouts 1.04 and 2.00), toma3 (3.00) or toma4 hold it.
  std::string toma;
  bool TemToma4 = false;
  TParteXML toma4;  // the other taker, when toma4 names one
};

struct TComponenteXML {
  std::string xNome, vComp;
};

// A paper note a CT-e carries (infNF).
struct TNotaPapelXML {
  std::string nRoma, nPed, mod, serie, nDoc, dEmi, vBC, vICMS, vBCST, vST, vProd, vNF, nCFOP, nPeso;
};

struct TDocumentosCTeXML {
  std::vector<TNotaPapelXML> infNF;
  std::vector<std::string> infNFe;     // the carried NF-e's keys (chave)
  std::vector<std::string> infOutros;  // the other documents' descriptions
};

struct TCTeXML {
  std::string Versao;  // "1.04", "2.00" or "3.00"
  std::string Id;      // infCte's Id: "CTe" and the 44-digit key
  TIdeCTeXML ide;
  TParteXML emit, rem, exped, receb, dest;
  std::string vTPrest, vRec;
  std::vector<TComponenteXML> Comp;
  TGrupoImpostoXML ICMS;  // ICMS00, ICMS20, ICMS45, ICMS60, ICMS90, ICMSOutraUF or ICMSSN
  std::string vTotTrib;
  // Documents carried: under rem in layout 1.04, under infCTeNorm/infDoc
  // from 2.00 on.
  TDocumentosCTeXML DocumentosRemetente, DocumentosNormal;
  bool Normal = false;  // an infCTeNorm is present
  std::string vCarga, proPred;
  TCobrancaXML cobr;
  std::string chCTeComplementado;  // infCteComp/chCTe
  TProtocoloXML protCTe;

  // The 44-digit key: the Id's 44 characters after its 3-character prefix
  // when it has 47, else the Id as it stands.
  std::string ChaveAcesso() const;
  // The taker's CNPJ by its code, and its role ("Remetente", "Expedidor",
  // "Recebedor", "Destinatario", "Tomador"); an unknown or empty code is the
  // sender.
  std::string CNPJTomador(std::string* papel = nullptr) const;
};

// The layout version a document declares (infNFe's or infCte's versao, "2.0"
// read as "2.00"), after the same checks as the readers' up to the root;
// empty when it declares none.
std::string VersaoLayoutXML(std::string_view texto, TTipoDocumentoXML tipo);

// Bind a whole document. The message of a refused layout version is the one
// the import screens show.
TNFeXML LeNFeXML(std::string_view texto);
TCTeXML LeCTeXML(std::string_view texto);

}  // namespace vorta
