/*
 * Reads the XML of an authorized NF-e or CT-e into plain structures of text. TDocumento first
 * parses the text and refuses what is not a document of the expected kind, and the two readers
 * then check version and Id before they copy the fields. An optional element that is absent
 * becomes an empty string, because an empty node passes through the small search helpers without
 * an error. Values stay as text, with amounts and dates checked for their form only where a reader
 * asks for it, and the first problem found ends the reading with EXMLDocumento.
 */
#include "incoming/xml/DocumentoFiscalXML.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <pugixml.hpp>

namespace vorta {

namespace {

using pugi::xml_node;

constexpr const char* kNamespaceNFe = "http://www.portalfiscal.inf.br/nfe";
constexpr const char* kNamespaceCTe = "http://www.portalfiscal.inf.br/cte";

constexpr const char* kVersaoNFeNaoSuportada =
    "Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!";
constexpr const char* kVersaoCTeNaoSuportada =
    "Versão de XML não suportada! Apenas permitida versão 1.04, 2.00 e 3.00 do layout do CTe!";

// Documents arrive with or without a namespace prefix on their elements;
// names are compared without it.
std::string_view NomeLocal(const char* nome) {
  // "nfe:infNFe" gives "infNFe" and "infNFe" stays as it is. The view points into the node's own
  // name, so it must not outlive the parsed document.
  std::string_view n(nome);
  auto dois = n.find(':');
  return dois == std::string_view::npos ? n : n.substr(dois + 1);
}

// Looks at direct children only and returns the first match. An empty node has no children, so the
// search on it gives an empty node again and callers can chain calls without testing each step.
xml_node Filho(xml_node no, std::string_view nome) {
  for (xml_node f = no.first_child(); f; f = f.next_sibling())
    if (f.type() == pugi::node_element && NomeLocal(f.name()) == nome) return f;
  return {};
}

// Keeps the order of the document, and gives an empty list when the node is empty or has no such
// child.
std::vector<xml_node> Filhos(xml_node no, std::string_view nome) {
  std::vector<xml_node> lista;
  for (xml_node f = no.first_child(); f; f = f.next_sibling())
    if (f.type() == pugi::node_element && NomeLocal(f.name()) == nome) lista.push_back(f);
  return lista;
}

// "ide/toma4/CNPJ" from the node; an empty node when a step is missing.
xml_node Caminho(xml_node no, std::string_view caminho) {
  // For "ide/toma4/CNPJ" the rounds look for "ide", then "toma4", then "CNPJ", cutting the path at
  // each slash. The loop also ends as soon as a step finds nothing, and an empty path returns the
  // node it was given.
  while (no && !caminho.empty()) {
    auto barra = caminho.find('/');
    no = Filho(no, caminho.substr(0, barra));
    caminho = barra == std::string_view::npos ? std::string_view{} : caminho.substr(barra + 1);
  }
  return no;
}

std::string Apara(std::string_view s) {
  // The four characters XML itself counts as white space, listed here so that the result does not
  // depend on the locale.
  auto branco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && branco(s.front())) s.remove_prefix(1);
  while (!s.empty() && branco(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// Joins the text and CDATA pieces directly under the node, so a value split between the two kinds
// is read whole. Text inside child elements is not included, and an empty node gives an empty
// string.
std::string Texto(xml_node no) {
  std::string texto;
  for (xml_node f = no.first_child(); f; f = f.next_sibling())
    if (f.type() == pugi::node_pcdata || f.type() == pugi::node_cdata) texto += f.value();
  return Apara(texto);
}

std::string Texto(xml_node no, std::string_view caminho) { return Texto(Caminho(no, caminho)); }

// A missing attribute and an empty one both give an empty string, and callers treat them alike.
std::string Atributo(xml_node no, const char* nome) {
  for (pugi::xml_attribute a = no.first_attribute(); a; a = a.next_attribute())
    if (NomeLocal(a.name()) == nome) return Apara(a.value());
  return {};
}

// An empty text does not count as digits; Decimal relies on this to refuse "10." and ".5". The
// parameter is an unsigned char because isdigit is not defined for negative values, which accented
// bytes may be.
bool SoDigitos(std::string_view s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The form the layouts use for amounts: "10" and "10.50" pass, while a sign, a comma, an exponent
// or a second point is refused.
bool Decimal(std::string_view s) {
  auto ponto = s.find('.');
  if (ponto == std::string_view::npos) return SoDigitos(s);
  return SoDigitos(s.substr(0, ponto)) && SoDigitos(s.substr(ponto + 1));
}

// A layout date or date-time: it begins year-month-day.
bool Data(std::string_view s) {
  // The length comes first, because the positions read after it must exist.
  if (s.size() < 10 || s[4] != '-' || s[7] != '-') return false;
  if (!SoDigitos(s.substr(0, 4)) || !SoDigitos(s.substr(5, 2)) || !SoDigitos(s.substr(8, 2)))
    return false;
  // Both pieces are known to be two digits by now, so stoi can neither throw nor overflow.
  int mes = std::stoi(std::string(s.substr(5, 2))), dia = std::stoi(std::string(s.substr(8, 2)));
  // The day is held to 1 to 31 whatever the month, and nothing after the tenth character is looked
  // at: "2024-03-15T10:00:00-03:00" passes on its date.
  return mes >= 1 && mes <= 12 && dia >= 1 && dia <= 31;
}

// Gives the parser's status in the language of the other messages; a status without its own text
// gets the general one at the end.
const char* DescricaoErro(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_out_of_memory:
      return "memória insuficiente";
    case pugi::status_unrecognized_tag:
      return "marcação não reconhecida";
    case pugi::status_bad_pi:
      return "instrução de processamento inválida";
    case pugi::status_bad_comment:
      return "comentário inválido";
    case pugi::status_bad_cdata:
      return "seção CDATA inválida";
    case pugi::status_bad_doctype:
      return "declaração DOCTYPE inválida";
    case pugi::status_bad_pcdata:
      return "texto inválido";
    case pugi::status_bad_start_element:
      return "abertura de elemento inválida";
    case pugi::status_bad_attribute:
      return "atributo inválido";
    case pugi::status_bad_end_element:
      return "fechamento de elemento inválido";
    case pugi::status_end_element_mismatch:
      return "fechamento de elemento não corresponde à abertura";
    case pugi::status_no_document_element:
      return "nenhum elemento";
    default:
      return "estrutura inválida";
  }
}

// The parsed document of one kind, checked for everything a hostile or
// foreign text could bring before any element is read.
class TDocumento {
 public:
  TDocumento(std::string_view texto, TTipoDocumentoXML tipo) : tipo_(tipo) {
    if (Apara(texto).empty()) throw EXMLDocumento("O XML do documento está vazio.");
    // Refused before parsing, so the parser's memory is bounded by the limit.
    if (texto.size() > TamanhoMaximoDocumentoXML)
      throw EXMLDocumento("O XML do documento tem " + std::to_string(texto.size()) +
                          " bytes; o máximo aceito é " + std::to_string(TamanhoMaximoDocumentoXML) +
                          " bytes.");
    // The DOCTYPE is kept as a node so that it can be refused; pugixml never
    // expands a declared entity, and a document that needs one is no
    // published layout.
    auto resultado =
        doc_.load_buffer(texto.data(), texto.size(), pugi::parse_default | pugi::parse_doctype);
    if (!resultado)
      throw EXMLDocumento(std::string("XML mal formado: ") + DescricaoErro(resultado.status) +
                          " na posição " + std::to_string(resultado.offset) + ".");
    // pugixml accepts several elements side by side at the top level, so the single root is
    // counted here. Comments and the like at that level are not counted.
    int raizes = 0;
    for (xml_node f = doc_.first_child(); f; f = f.next_sibling()) {
      if (f.type() == pugi::node_doctype)
        throw EXMLDocumento("XML com declaração DOCTYPE não é aceito.");
      if (f.type() == pugi::node_element) ++raizes;
    }
    if (raizes != 1)
      throw EXMLDocumento("XML mal formado: o documento deve ter um só elemento raiz.");
    // Runs before anything reads the tree, so the readers can count on a bounded depth.
    ConfereProfundidade();

    // From here on the kind is checked, first by the root's local name and then by its namespace.
    // A bare NFe element without its nfeProc envelope is refused, as is an NF-e handed in as a
    // CT-e.
    raiz_ = doc_.document_element();
    const char* esperado = tipo == TTipoDocumentoXML::NFe ? "nfeProc" : "cteProc";
    if (NomeLocal(raiz_.name()) != esperado)
      throw EXMLDocumento(tipo == TTipoDocumentoXML::NFe
                              ? "O XML não é de uma NF-e autorizada (elemento nfeProc)."
                              : "O XML não é de um CT-e autorizado (elemento cteProc).");
    const char* ns = tipo == TTipoDocumentoXML::NFe ? kNamespaceNFe : kNamespaceCTe;
    if (NamespaceDaRaiz() != ns)
      throw EXMLDocumento(std::string("O XML não está no namespace do layout publicado (") + ns +
                          ").");
    // May stay empty, which is no error yet: the readers refuse it with their own message, while
    // the version can still be taken from the root.
    info_ = Caminho(raiz_, tipo == TTipoDocumentoXML::NFe ? "NFe/infNFe" : "CTe/infCte");
  }

  xml_node Raiz() const { return raiz_; }
  xml_node Info() const { return info_; }

  std::string Versao() const {
    // The inner element's version wins over the envelope's, which serves when the inner one is
    // absent. "2.0" is made "2.00" because the accepted versions are compared as exact text.
    std::string v = info_ ? Atributo(info_, "versao") : std::string{};
    if (v.empty()) v = Atributo(raiz_, "versao");
    if (v == "2.0") v = "2.00";
    return v;
  }

  // The start of the path shown in messages, written without any namespace prefix the document
  // itself may use.
  std::string Prefixo() const {
    return tipo_ == TTipoDocumentoXML::NFe ? "nfeProc/NFe/infNFe/" : "cteProc/CTe/infCte/";
  }

  // Being noreturn, it lets callers go on as if the element were there, with no return of their
  // own after the call.
  [[noreturn]] void Falta(std::string_view caminho) const {
    throw EXMLDocumento(
        std::string(tipo_ == TTipoDocumentoXML::NFe ? "XML da NF-e" : "XML do CT-e") +
        " incompleto: falta o elemento " + Prefixo() + std::string(caminho) + ".");
  }

  // The path is relative to the node, while nomeCompleto is relative to infNFe or infCte and goes
  // into the message. Text made only of white space is trimmed to nothing and counts as missing.
  std::string Exige(xml_node no, std::string_view caminho, std::string_view nomeCompleto) const {
    std::string v = Texto(no, caminho);
    if (v.empty()) Falta(nomeCompleto);
    return v;
  }

  void ConfereValor(const std::string& valor, std::string_view nomeCompleto, bool obrigatorio,
                    bool (*forma)(std::string_view)) const {
    // An empty value is decided here, as missing or as allowed, so the form test gets text only.
    if (valor.empty()) {
      if (obrigatorio) Falta(nomeCompleto);
      return;
    }
    // The message quotes at most 40 bytes of the value, so a long text cannot flood it.
    if (!forma(valor))
      throw EXMLDocumento(
          std::string(tipo_ == TTipoDocumentoXML::NFe ? "XML da NF-e" : "XML do CT-e") +
          " com valor inválido em " + Prefixo() + std::string(nomeCompleto) + ": \"" +
          valor.substr(0, 40) + "\".");
  }
  // Checks an amount already copied. Unless the caller asks for it, absence is accepted and only a
  // malformed value is refused.
  void Valor(const std::string& v, std::string_view nome, bool obrigatorio = false) const {
    ConfereValor(v, nome, obrigatorio, Decimal);
  }
  void DataValida(const std::string& v, std::string_view nome) const {
    ConfereValor(v, nome, false, Data);
  }

  // The Id: the kind's prefix and the 44-digit key.
  std::string Id() const {
    const char* prefixo = tipo_ == TTipoDocumentoXML::NFe ? "NFe" : "CTe";
    std::string id = Atributo(info_, "Id");
    if (id.empty()) Falta("@Id");
    // 47 is the prefix of 3 plus the 44 digits. The length is tested first, so the later parts
    // look at positions that exist. Only the form is checked here, not the key's check digit.
    if (id.size() != 47 || id.compare(0, 3, prefixo) != 0 || !SoDigitos(id.substr(3)))
      throw EXMLDocumento(std::string("A chave de acesso do XML (") + id.substr(0, 60) +
                          ") não tem o formato " + prefixo + " seguido de 44 dígitos.");
    return id;
  }

 private:
  // Walks the whole tree in document order with a counter in place of recursion, so a deeply
  // nested text cannot exhaust the stack during the check itself.
  void ConfereProfundidade() const {
    int profundidade = 0;
    xml_node no = doc_.first_child();
    while (no) {
      if (no.first_child()) {
        no = no.first_child();
        // The counter holds the levels entered below the top one, and the walk stops at the first
        // step over the limit.
        if (++profundidade > ProfundidadeMaximaXML)
          throw EXMLDocumento("XML com mais de " + std::to_string(ProfundidadeMaximaXML) +
                              " níveis de elementos não é aceito.");
        continue;
      }
      // Climbs until some ancestor has a next sibling. In <a><b/><c/></a> the walk goes a, b, c,
      // then climbs past a and the document node to an empty node, which ends both loops.
      while (no && !no.next_sibling()) {
        no = no.parent();
        --profundidade;
      }
      if (no) no = no.next_sibling();
    }
  }

  // Reads the declaration that applies to the root's own prefix: "xmlns:nfe" for a root named
  // nfe:nfeProc and "xmlns" for a plain nfeProc. Without that declaration the result is empty and
  // the comparison in the constructor fails.
  std::string NamespaceDaRaiz() const {
    std::string_view nome(raiz_.name());
    auto dois = nome.find(':');
    std::string atributo =
        dois == std::string_view::npos ? "xmlns" : "xmlns:" + std::string(nome.substr(0, dois));
    return Apara(raiz_.attribute(atributo.c_str()).value());
  }

  TTipoDocumentoXML tipo_;
  // Owns the tree. The nodes below and any node handed out are mere handles into it, so they are
  // valid while this object lives; the readers copy each value into a string before it goes.
  pugi::xml_document doc_;
  xml_node raiz_, info_;
};

// The first alternative of a tax group whose name begins as the group's.
TGrupoImpostoXML GrupoFiscalXML(xml_node grupo, std::string_view prefixo) {
  // Under ICMS, a child ICMS00 gives the name "ICMS00" and its children as fields. When nothing
  // fits, or the group is absent, the result has an empty name and no fields.
  TGrupoImpostoXML g;
  for (xml_node f = grupo.first_child(); f; f = f.next_sibling()) {
    if (f.type() != pugi::node_element) continue;
    std::string_view nome = NomeLocal(f.name());
    // Two conditions: the name starts with the prefix, and the element has child elements. The
    // second passes over a plain value that happens to share the prefix. In IPI, cEnq is skipped
    // by its name and IPITrib is taken.
    if (nome.substr(0, prefixo.size()) != prefixo ||
        !f.find_child([](xml_node c) { return c.type() == pugi::node_element; }))
      continue;
    g.Nome = std::string(nome);
    for (xml_node c = f.first_child(); c; c = c.next_sibling())
      if (c.type() == pugi::node_element)
        g.Campos.emplace(std::string(NomeLocal(c.name())), Texto(c));
    break;
  }
  return g;
}

TEnderecoXML Endereco(xml_node e) {
  // The values are placed by position, so their order must stay that of the members of
  // TEnderecoXML; a swap would compile, since all of them are text.
  return {Texto(e, "xLgr"),  Texto(e, "nro"),   Texto(e, "xCpl"), Texto(e, "xBairro"),
          Texto(e, "cMun"),  Texto(e, "xMun"),  Texto(e, "UF"),   Texto(e, "CEP"),
          Texto(e, "cPais"), Texto(e, "xPais"), Texto(e, "fone")};
}

// An empty node gives a party with all its fields empty, which is how an absent optional party is
// read. The list holds the names the address element may have; if more than one were present, the
// last in the list would win.
TParteXML Parte(xml_node p, std::initializer_list<const char*> enderecos) {
  TParteXML parte{Texto(p, "CNPJ"),  Texto(p, "CPF"),   Texto(p, "IE"),
                  Texto(p, "xNome"), Texto(p, "xFant"), {}};
  for (const char* e : enderecos)
    if (xml_node end = Filho(p, e)) parte.Endereco = Endereco(end);
  return parte;
}

// The two kinds share the same protocol fields except for the key's name, chNFe or chCTe, which
// the caller gives. Nothing is required here: without a protocol all the fields are empty.
TProtocoloXML Protocolo(xml_node infProt, const char* nomeChave) {
  return {Texto(infProt, "tpAmb"),    Texto(infProt, "verAplic"), Texto(infProt, nomeChave),
          Texto(infProt, "dhRecbto"), Texto(infProt, "nProt"),    Texto(infProt, "digVal"),
          Texto(infProt, "cStat"),    Texto(infProt, "xMotivo")};
}

// The same group lies in different places in the two kinds, so the caller passes its path for the
// messages: "cobr" or "infCTeNorm/cobr".
TCobrancaXML Cobranca(const TDocumento& d, xml_node cobr, const std::string& nome) {
  TCobrancaXML c;
  if (xml_node fat = Filho(cobr, "fat")) {
    // Tells an invoice with empty fields from no invoice at all.
    c.TemFatura = true;
    c.fat = {Texto(fat, "nFat"), Texto(fat, "vOrig"), Texto(fat, "vDesc"), Texto(fat, "vLiq")};
    d.Valor(c.fat.vOrig, nome + "/fat/vOrig");
    d.Valor(c.fat.vDesc, nome + "/fat/vDesc");
    d.Valor(c.fat.vLiq, nome + "/fat/vLiq");
  }
  // Each instalment is stored first and then checked in its stored form; a bad one ends the whole
  // reading, so a half-read list is not returned.
  for (xml_node dup : Filhos(cobr, "dup")) {
    c.dup.push_back({Texto(dup, "nDup"), Texto(dup, "dVenc"), Texto(dup, "vDup")});
    d.Valor(c.dup.back().vDup, nome + "/dup/vDup");
    d.DataValida(c.dup.back().dVenc, nome + "/dup/dVenc");
  }
  return c;
}

void ConfereVersao(const std::string& versao, std::initializer_list<const char*> aceitas,
                   const char* mensagem) {
  // Exact comparison of text: "4.0" is not "4.00", and a document without any version is refused
  // with the same message.
  for (const char* v : aceitas)
    if (versao == v) return;
  throw EXMLDocumento(mensagem);
}

}  // namespace

// An absent field reads as an empty string and is not added to the map, so a constant group can be
// asked for fields that only some of its alternatives have.
std::string TGrupoImpostoXML::operator[](const std::string& campo) const {
  auto it = Campos.find(campo);
  return it == Campos.end() ? std::string{} : it->second;
}

// Drops the three letters before the 44 digits. An Id of another length, which the reader would
// have refused, comes back unchanged.
std::string TNFeXML::ChaveAcesso() const { return Id.size() == 47 ? Id.substr(3) : Id; }

std::string TCTeXML::ChaveAcesso() const { return Id.size() == 47 ? Id.substr(3) : Id; }

// Finds who pays for the transport: the code in ide.toma picks one of the parties already read.
// With "3" the result is the recipient's CNPJ and the role "Destinatario". The role is written
// only when a pointer is given.
std::string TCTeXML::CNPJTomador(std::string* papel) const {
  struct Tomador {
    const char* codigo;
    const TParteXML* parte;
    const char* papel;
  };
  // The table keeps pointers to this object's own members, so no party is copied to answer one
  // question.
  const Tomador tomadores[] = {{"1", &exped, "Expedidor"},
                               {"2", &receb, "Recebedor"},
                               {"3", &dest, "Destinatario"},
                               {"4", &ide.toma4, "Tomador"}};
  for (const auto& t : tomadores)
    if (ide.toma == t.codigo) {
      if (papel) *papel = t.papel;
      return t.parte->CNPJ;
    }
  // Any other code falls here, "0" and an empty one included, and means the sender. The CNPJ
  // returned may be empty when the party did not bring one.
  if (papel) *papel = "Remetente";
  return rem.CNPJ;
}

// Runs every check of the constructor, so it throws for a malformed or foreign document, but it
// does not compare the version with the accepted ones.
std::string VersaoLayoutXML(std::string_view texto, TTipoDocumentoXML tipo) {
  return TDocumento(texto, tipo).Versao();
}

TNFeXML LeNFeXML(std::string_view texto) {
  TDocumento d(texto, TTipoDocumentoXML::NFe);
  xml_node inf = d.Info();
  if (!inf) throw EXMLDocumento("XML da NF-e incompleto: falta o elemento nfeProc/NFe/infNFe.");
  TNFeXML n;
  n.Versao = d.Versao();
  // The version is settled before the Id and the fields, so an unsupported layout is reported as
  // such and not as a missing element.
  ConfereVersao(n.Versao, {"2.00", "3.10", "4.00"}, kVersaoNFeNaoSuportada);
  n.Id = d.Id();

  xml_node ide = Filho(inf, "ide");
  if (!ide) d.Falta("ide");
  auto& i = n.ide;
  i.cUF = Texto(ide, "cUF");
  i.cNF = Texto(ide, "cNF");
  i.natOp = Texto(ide, "natOp");
  i.indPag = Texto(ide, "indPag");
  i.mod = d.Exige(ide, "mod", "ide/mod");
  i.serie = d.Exige(ide, "serie", "ide/serie");
  i.nNF = d.Exige(ide, "nNF", "ide/nNF");
  // The date alone and the date with time are separate elements; both are read, each may be
  // absent, and whichever is present must have a valid form.
  i.dEmi = Texto(ide, "dEmi");
  i.dhEmi = Texto(ide, "dhEmi");
  i.dSaiEnt = Texto(ide, "dSaiEnt");
  i.dhSaiEnt = Texto(ide, "dhSaiEnt");
  d.DataValida(i.dEmi, "ide/dEmi");
  d.DataValida(i.dhEmi, "ide/dhEmi");
  i.tpNF = Texto(ide, "tpNF");
  i.idDest = Texto(ide, "idDest");
  i.cMunFG = Texto(ide, "cMunFG");
  i.tpImp = Texto(ide, "tpImp");
  i.tpEmis = Texto(ide, "tpEmis");
  i.cDV = Texto(ide, "cDV");
  i.tpAmb = Texto(ide, "tpAmb");
  i.finNFe = Texto(ide, "finNFe");
  i.indFinal = Texto(ide, "indFinal");
  i.indPres = Texto(ide, "indPres");
  i.procEmi = Texto(ide, "procEmi");
  i.verProc = Texto(ide, "verProc");
  // Only references by NF-e key are kept; an NFref that carries another kind of reference has no
  // refNFe and is passed over.
  for (xml_node ref : Filhos(ide, "NFref"))
    if (auto chave = Texto(ref, "refNFe"); !chave.empty()) i.refNFe.push_back(chave);

  xml_node emit = Filho(inf, "emit");
  if (!emit) d.Falta("emit");
  n.emit = Parte(emit, {"enderEmit"});
  if (n.emit.Documento().empty()) d.Falta("emit/CNPJ");
  // Unlike the issuer, the recipient may be absent and is then left with empty fields.
  n.dest = Parte(Filho(inf, "dest"), {"enderDest"});

  // One pass per item of the note. The messages name the path but not the item's number.
  for (xml_node det : Filhos(inf, "det")) {
    TItemNFeXML item;
    item.nItem = Atributo(det, "nItem");
    xml_node prod = Filho(det, "prod");
    if (!prod) d.Falta("det/prod");
    auto& p = item.prod;
    p.cProd = d.Exige(prod, "cProd", "det/prod/cProd");
    p.cEAN = Texto(prod, "cEAN");
    p.xProd = d.Exige(prod, "xProd", "det/prod/xProd");
    p.NCM = Texto(prod, "NCM");
    p.CEST = Texto(prod, "CEST");
    p.EXTIPI = Texto(prod, "EXTIPI");
    p.CFOP = d.Exige(prod, "CFOP", "det/prod/CFOP");
    p.uCom = d.Exige(prod, "uCom", "det/prod/uCom");
    p.qCom = Texto(prod, "qCom");
    p.vUnCom = Texto(prod, "vUnCom");
    p.vProd = Texto(prod, "vProd");
    // Quantity, unit price and total are the amounts an item cannot lack; the last argument makes
    // an empty one an error.
    d.Valor(p.qCom, "det/prod/qCom", true);
    d.Valor(p.vUnCom, "det/prod/vUnCom", true);
    d.Valor(p.vProd, "det/prod/vProd", true);
    p.cEANTrib = Texto(prod, "cEANTrib");
    p.uTrib = Texto(prod, "uTrib");
    p.qTrib = Texto(prod, "qTrib");
    p.vUnTrib = Texto(prod, "vUnTrib");
    p.vFrete = Texto(prod, "vFrete");
    p.vSeg = Texto(prod, "vSeg");
    p.vDesc = Texto(prod, "vDesc");
    p.vOutro = Texto(prod, "vOutro");
    // The remaining amounts may be absent, but one that is present must be a decimal. Each is
    // paired with its path so that the message names the right element.
    for (auto [v, nome] : {std::pair{&p.qTrib, "det/prod/qTrib"},
                           {&p.vUnTrib, "det/prod/vUnTrib"},
                           {&p.vFrete, "det/prod/vFrete"},
                           {&p.vSeg, "det/prod/vSeg"},
                           {&p.vDesc, "det/prod/vDesc"},
                           {&p.vOutro, "det/prod/vOutro"}})
      d.Valor(*v, nome);
    p.indTot = Texto(prod, "indTot");
    p.xPed = Texto(prod, "xPed");
    p.nItemPed = Texto(prod, "nItemPed");
    xml_node imposto = Filho(det, "imposto");
    if (!imposto) d.Falta("det/imposto");
    // The imposto element is required, while each group inside it may be missing and then stays
    // without a name.
    item.ICMS = GrupoFiscalXML(Filho(imposto, "ICMS"), "ICMS");
    item.IPI = GrupoFiscalXML(Filho(imposto, "IPI"), "IPI");
    item.PIS = GrupoFiscalXML(Filho(imposto, "PIS"), "PIS");
    item.COFINS = GrupoFiscalXML(Filho(imposto, "COFINS"), "COFINS");
    item.infAdProd = Texto(det, "infAdProd");
    // The item is moved away here, so p, which refers to its inside, must not be used after this
    // line.
    n.det.push_back(std::move(item));
  }
  if (n.det.empty()) d.Falta("det");

  xml_node tot = Caminho(inf, "total/ICMSTot");
  if (!tot) d.Falta("total/ICMSTot");
  auto& t = n.ICMSTot;
  struct Campo {
    std::string* valor;
    const char* nome;
  };
  // Each total stands beside its element's name, so one loop reads, names and checks them all; a
  // new total needs just one more entry.
  const Campo totais[] = {
      {&t.vBC, "vBC"},          {&t.vICMS, "vICMS"},         {&t.vICMSDeson, "vICMSDeson"},
      {&t.vFCP, "vFCP"},        {&t.vBCST, "vBCST"},         {&t.vST, "vST"},
      {&t.vFCPST, "vFCPST"},    {&t.vProd, "vProd"},         {&t.vFrete, "vFrete"},
      {&t.vSeg, "vSeg"},        {&t.vDesc, "vDesc"},         {&t.vII, "vII"},
      {&t.vIPI, "vIPI"},        {&t.vIPIDevol, "vIPIDevol"}, {&t.vPIS, "vPIS"},
      {&t.vCOFINS, "vCOFINS"},  {&t.vOutro, "vOutro"},       {&t.vNF, "vNF"},
      {&t.vTotTrib, "vTotTrib"}};
  for (const auto& c : totais) {
    *c.valor = Texto(tot, c.nome);
    std::string nome = std::string("total/ICMSTot/") + c.nome;
    // Of the totals, only vNF and vProd must be present. A note without the first fails with the
    // path nfeProc/NFe/infNFe/total/ICMSTot/vNF.
    d.Valor(*c.valor, nome, std::strcmp(c.nome, "vNF") == 0 || std::strcmp(c.nome, "vProd") == 0);
  }

  if (xml_node transp = Filho(inf, "transp")) {
    auto& tr = n.transp;
    tr.modFrete = Texto(transp, "modFrete");
    xml_node ta = Filho(transp, "transporta");
    // The carrier and the vehicle are not tested for presence: an empty node fills their fields
    // with empty text.
    tr.transporta = {Texto(ta, "CNPJ"),   Texto(ta, "CPF"),  Texto(ta, "xNome"), Texto(ta, "IE"),
                     Texto(ta, "xEnder"), Texto(ta, "xMun"), Texto(ta, "UF")};
    xml_node veic = Filho(transp, "veicTransp");
    tr.placa = Texto(veic, "placa");
    tr.UFVeiculo = Texto(veic, "UF");
    tr.RNTC = Texto(veic, "RNTC");
    for (xml_node vol : Filhos(transp, "vol")) {
      tr.vol.push_back({Texto(vol, "qVol"), Texto(vol, "esp"), Texto(vol, "marca"),
                        Texto(vol, "nVol"), Texto(vol, "pesoL"), Texto(vol, "pesoB")});
      // The weights are checked as amounts; the number of volumes is copied as it came.
      d.Valor(tr.vol.back().pesoL, "transp/vol/pesoL");
      d.Valor(tr.vol.back().pesoB, "transp/vol/pesoB");
    }
  }
  n.cobr = Cobranca(d, Filho(inf, "cobr"), "cobr");
  n.infAdFisco = Texto(inf, "infAdic/infAdFisco");
  n.infCpl = Texto(inf, "infAdic/infCpl");
  // Taken from the root, because the protocol lies beside the NFe element in the envelope and not
  // under infNFe.
  n.protNFe = Protocolo(Caminho(d.Raiz(), "protNFe/infProt"), "chNFe");
  return n;
}

TCTeXML LeCTeXML(std::string_view texto) {
  TDocumento d(texto, TTipoDocumentoXML::CTe);
  xml_node inf = d.Info();
  if (!inf) throw EXMLDocumento("XML do CT-e incompleto: falta o elemento cteProc/CTe/infCte.");
  TCTeXML c;
  c.Versao = d.Versao();
  ConfereVersao(c.Versao, {"1.04", "2.00", "3.00"}, kVersaoCTeNaoSuportada);
  c.Id = d.Id();

  xml_node ide = Filho(inf, "ide");
  if (!ide) d.Falta("ide");
  auto& i = c.ide;
  struct Campo {
    std::string* valor;
    const char* nome;
  };
  // These fields are all copied without being required, so one that a layout version does not have
  // just stays empty. The ones that must exist, serie and nCT, are read apart below.
  const Campo campos[] = {{&i.cUF, "cUF"},         {&i.cCT, "cCT"},
                          {&i.CFOP, "CFOP"},       {&i.natOp, "natOp"},
                          {&i.forPag, "forPag"},   {&i.mod, "mod"},
                          {&i.dhEmi, "dhEmi"},     {&i.tpImp, "tpImp"},
                          {&i.tpEmis, "tpEmis"},   {&i.cDV, "cDV"},
                          {&i.tpAmb, "tpAmb"},     {&i.tpCTe, "tpCTe"},
                          {&i.procEmi, "procEmi"}, {&i.verProc, "verProc"},
                          {&i.refCTE, "refCTE"},   {&i.cMunEnv, "cMunEnv"},
                          {&i.xMunEnv, "xMunEnv"}, {&i.UFEnv, "UFEnv"},
                          {&i.modal, "modal"},     {&i.tpServ, "tpServ"},
                          {&i.cMunIni, "cMunIni"}, {&i.xMunIni, "xMunIni"},
                          {&i.UFIni, "UFIni"},     {&i.cMunFim, "cMunFim"},
                          {&i.xMunFim, "xMunFim"}, {&i.UFFim, "UFFim"},
                          {&i.retira, "retira"},   {&i.indIEToma, "indIEToma"}};
  for (const auto& campo : campos) *campo.valor = Texto(ide, campo.nome);
  i.serie = d.Exige(ide, "serie", "ide/serie");
  i.nCT = d.Exige(ide, "nCT", "ide/nCT");
  d.DataValida(i.dhEmi, "ide/dhEmi");
  // Layouts up to 2.00 name the taker's group toma03; 3.00 names it toma3.
  i.toma = Texto(ide, "toma03/toma");
  // The newer name wins if a document has both groups.
  if (auto toma3 = Texto(ide, "toma3/toma"); !toma3.empty()) i.toma = toma3;
  // The taker described in full, for when it is none of the other parties. Its own code is used
  // only if the groups above gave none, and with "4" CNPJTomador answers with this party.
  if (xml_node toma4 = Filho(ide, "toma4")) {
    i.TemToma4 = true;
    i.toma4 = Parte(toma4, {"enderToma"});
    if (i.toma.empty()) i.toma = Texto(toma4, "toma");
  }

  xml_node emit = Filho(inf, "emit");
  if (!emit) d.Falta("emit");
  c.emit = Parte(emit, {"enderEmit"});
  if (c.emit.CNPJ.empty()) d.Falta("emit/CNPJ");
  // The node is kept because the documents listed under the sender are read from it further down.
  xml_node rem = Filho(inf, "rem");
  c.rem = Parte(rem, {"enderReme"});
  c.exped = Parte(Filho(inf, "exped"), {"enderExped"});
  c.receb = Parte(Filho(inf, "receb"), {"enderReceb"});
  c.dest = Parte(Filho(inf, "dest"), {"enderDest"});

  xml_node vPrest = Filho(inf, "vPrest");
  c.vTPrest = Texto(vPrest, "vTPrest");
  c.vRec = Texto(vPrest, "vRec");
  // The total of the service is required; the amount to receive may be absent.
  d.Valor(c.vTPrest, "vPrest/vTPrest", true);
  d.Valor(c.vRec, "vPrest/vRec");
  for (xml_node comp : Filhos(vPrest, "Comp")) {
    c.Comp.push_back({Texto(comp, "xNome"), Texto(comp, "vComp")});
    d.Valor(c.Comp.back().vComp, "vPrest/Comp/vComp");
  }

  xml_node imp = Filho(inf, "imp");
  xml_node icms = Filho(imp, "ICMS");
  if (!icms) d.Falta("imp/ICMS");
  c.ICMS = GrupoFiscalXML(icms, "ICMS");
  c.vTotTrib = Texto(imp, "vTotTrib");

  // Reads the transported documents from whichever node holds them, the sender or infDoc, and
  // takes the path for the messages. An empty node gives three empty lists, so the caller need not
  // know which place the layout uses.
  auto documentos = [&](xml_node no, const std::string& nome) {
    TDocumentosCTeXML docs;
    for (xml_node nf : Filhos(no, "infNF")) {
      docs.infNF.push_back({Texto(nf, "nRoma"), Texto(nf, "nPed"), Texto(nf, "mod"),
                            Texto(nf, "serie"), Texto(nf, "nDoc"), Texto(nf, "dEmi"),
                            Texto(nf, "vBC"), Texto(nf, "vICMS"), Texto(nf, "vBCST"),
                            Texto(nf, "vST"), Texto(nf, "vProd"), Texto(nf, "vNF"),
                            Texto(nf, "nCFOP"), Texto(nf, "nPeso")});
      d.DataValida(docs.infNF.back().dEmi, nome + "/infNF/dEmi");
      d.Valor(docs.infNF.back().vNF, nome + "/infNF/vNF");
    }
    // The keys are copied as they are, and a group without one still adds an empty entry.
    for (xml_node nfe : Filhos(no, "infNFe")) docs.infNFe.push_back(Texto(nfe, "chave"));
    for (xml_node outro : Filhos(no, "infOutros"))
      docs.infOutros.push_back(Texto(outro, "descOutros"));
    return docs;
  };
  c.DocumentosRemetente = documentos(rem, "rem");
  // The presence of this group marks a normal CT-e. Without it the cargo, its documents here and
  // the billing stay empty.
  if (xml_node norm = Filho(inf, "infCTeNorm")) {
    c.Normal = true;
    c.DocumentosNormal = documentos(Filho(norm, "infDoc"), "infCTeNorm/infDoc");
    c.vCarga = Texto(norm, "infCarga/vCarga");
    d.Valor(c.vCarga, "infCTeNorm/infCarga/vCarga");
    c.proPred = Texto(norm, "infCarga/proPred");
    c.cobr = Cobranca(d, Filho(norm, "cobr"), "infCTeNorm/cobr");
  }
  // Filled when the CT-e complements another, whose key this is; otherwise empty.
  c.chCTeComplementado = Texto(inf, "infCteComp/chCTe");
  c.protCTe = Protocolo(Caminho(d.Raiz(), "protCTe/infProt"), "chCTe");
  return c;
}

}  // namespace vorta
