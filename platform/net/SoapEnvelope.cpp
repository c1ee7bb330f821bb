/*
 * Builds and reads document/literal SOAP envelopes in both directions, driven by the registered
 * type descriptions rather than by code per service. Writing goes through Escritor, which walks a
 * value alongside its type and appends to the caller's string while a stack of scopes tracks the
 * namespace prefixes in force. Reading goes through LeValor and LeContrato, which recurse into
 * each other and turn elements back into values, raising an exception for text that does not fit
 * its type. The public methods add the envelope around these two halves: the opening, the header,
 * the operation element and the fault. The writer does not close what Abertura and its callers
 * open, so each caller must finish its own tags in order.
 */
#include "platform/net/SoapEnvelope.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/core/Text.h"

namespace vorta {

namespace {

using CEnvelope = TSoapTipo::Categoria;

// The soap12 flag picks between these two when writing. Reading does not compare them: Corpo and
// LeRequisicao go by element names, so an answer in either version is accepted.
constexpr const char* kEnvelope11 = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kEnvelope12 = "http://www.w3.org/2003/05/soap-envelope";
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";
// A document nested deeper than this is refused rather than read: no answer
// of the services comes near it, and the reading recurses.
constexpr int kProfundidadeMaxima = 64;

// ---- writing -------------------------------------------------------------------------

// Writes elements, declaring each namespace the first time an element needs
// it, on that element, with prefixes a, b, c ... in document order.
class Escritor {
 public:
  Escritor(const std::string& unidade, std::string& saida) : unidade_(unidade), out_(saida) {
    // This bottom scope holds what Conhecido records. Elemento pops just the scope it pushed, so
    // these entries last as long as the writer.
    escopos_.emplace_back();
  }

  // Puts a namespace already declared by the caller (the envelope's) in scope.
  void Conhecido(const std::string& uri, const std::string& prefixo) {
    escopos_.back()[uri] = prefixo;
  }

  // Writes one element and, through Contrato or its own recursion, everything below it. `ns` is
  // the namespace of the element's name, which can differ from tipo.Namespace, the one its
  // contents use. `nomeItem` overrides the list type's item name and has no effect on other
  // categories.
  void Elemento(const std::string& nome, const std::string& ns, const TSoapTipo& tipo,
                const TSoapValor& valor, const std::string& nomeItem = {}) {
    Exige(tipo);
    // The scope must be pushed before Prefixo runs, because Prefixo records new declarations in
    // the innermost scope and their text goes into this element's start tag through `decl`.
    escopos_.emplace_back();
    std::string decl;
    const std::string p = Prefixo(ns, decl);
    // The namespace of what the element holds is declared on it.
    if ((tipo.categoria == CEnvelope::Contrato || tipo.categoria == CEnvelope::Lista) &&
        tipo.Qualificado)
      Prefixo(tipo.Namespace, decl);
    const std::string tag = p.empty() ? nome : p + ":" + nome;
    out_ += "<" + tag + decl;
    // What is held as an object (a contract, a list, a decimal, a date and
    // time) travels as nil when there is none; a plain value as its empty
    // form.
    if (valor.Vazio() && (!tipo.Simples() || tipo.categoria == CEnvelope::Decimal ||
                          tipo.categoria == CEnvelope::DataHora)) {
      // The xsi prefix is not tracked by the scopes; it resolves because Abertura declares it on
      // the Envelope element.
      out_ += " xsi:nil=\"true\"/>";
    } else {
      if (tipo.categoria == CEnvelope::Contrato) {
        out_ += ">";
        Contrato(*valor.AsObjeto());
        out_ += "</" + tag + ">";
      } else if (tipo.categoria == CEnvelope::Lista) {
        out_ += ">";
        const std::string item = nomeItem.empty() ? tipo.NomeItem : nomeItem;
        for (const TSoapValor& v : valor.Itens())
          Elemento(item, NamespaceItens(tipo), *tipo.Item, v);
        out_ += "</" + tag + ">";
      } else {
        const std::string conteudo = Texto(tipo, valor);
        if (conteudo.empty())
          out_ += "/>";
        else
          out_ += ">" + XmlEscape(conteudo) + "</" + tag + ">";
      }
    }
    // The declarations end with the element, so the next sibling must not find them. If two
    // sibling parameters hold contracts of the same namespace, the first declares it as a and the
    // second declares it again as b.
    escopos_.pop_back();
  }

  // Writes the members of the object's own type, in the order of Membros, without an enclosing
  // element, which Elemento has already opened. An optional member that was not set is left out
  // entirely, while one set to an empty value still travels.
  void Contrato(const TRemotable& c) {
    const TSoapTipo& t = c.Tipo();
    for (size_t i = 0; i < t.Membros.size(); ++i) {
      const TSoapMembro& m = t.Membros[i];
      const int k = static_cast<int>(i);
      if (m.Opcional && !c.Especificado(k)) continue;
      std::string item;
      if (m.Tipo->categoria == CEnvelope::Lista)
        item = RemClassRegistry().NomeItem(unidade_, t, m.Nome);
      const std::string ns = NamespaceItens(t);
      const TSoapValor& v = c.Valor(k);
      if (m.Repetido && !v.Vazio()) {
        // No element is written for the list itself here, so Elemento would check just the item
        // type; the list type has to be checked separately. A list with no items writes nothing,
        // whereas an empty value skips this branch and is written as a single element.
        Exige(*m.Tipo);
        for (const TSoapValor& i : v.Itens())
          Elemento(item.empty() ? m.Nome : item, ns, *m.Tipo->Item, i);
        continue;
      }
      Elemento(m.Nome, ns, *m.Tipo, v, item);
    }
  }

 private:
  // A type the unit did not register stops the writing with an exception before its element is
  // begun. The text already appended to `out_` is then incomplete and must not be sent.
  void Exige(const TSoapTipo& tipo) {
    if (!RemClassRegistry().Registrado(unidade_, tipo))
      throw Exception("Remotable Type " + tipo.Nome + " not registered");
  }

  static std::string NamespaceItens(const TSoapTipo& t) {
    return t.Qualificado ? t.Namespace : std::string();
  }

  // The namespace the unprefixed elements are in at this point ("" for none).
  std::string Padrao() const {
    // Searches from the innermost scope outwards, so the nearest default wins. An undeclared
    // default is stored as the pair "" and "", which makes the search stop there and answer ""
    // instead of reaching an outer default.
    for (auto it = escopos_.rbegin(); it != escopos_.rend(); ++it)
      for (const auto& [uri, prefixo] : *it)
        if (prefixo.empty()) return uri;
    return {};
  }

  // The prefix of `uri` in scope ("" for the default namespace), declaring a
  // new one on the element being opened when it is not. An element of no
  // namespace goes unprefixed, undeclaring the default one when there is one.
  std::string Prefixo(const std::string& uri, std::string& decl) {
    const std::string padrao = Padrao();
    if (uri.empty()) {
      if (!padrao.empty()) {
        decl += " xmlns=\"\"";
        escopos_.back()[""] = "";
      }
      return {};
    }
    // A stored empty prefix counts only while that namespace is still the default. Inside an
    // element that carries xmlns="", the interface's namespace is found with an empty prefix but
    // no longer applies, so a lettered prefix is declared for it.
    for (auto it = escopos_.rbegin(); it != escopos_.rend(); ++it) {
      auto f = it->find(uri);
      if (f != it->end() && (!f->second.empty() || padrao == uri)) return f->second;
    }
    std::string p;
    // Numbers prefixes like spreadsheet columns: 0 gives a, 25 gives z, 26 gives aa and 27 gives
    // ab. The counter is not reset between elements, so no generated prefix is reused within one
    // envelope.
    int n = proximo_++;
    do {
      p.insert(p.begin(), static_cast<char>('a' + n % 26));
      n = n / 26 - 1;
    } while (n >= 0);
    escopos_.back()[uri] = p;
    decl += " xmlns:" + p + "=\"" + XmlEscape(uri) + "\"";
    return p;
  }

  static std::string Texto(const TSoapTipo& tipo, const TSoapValor& v) {
    switch (tipo.categoria) {
      case CEnvelope::Texto:
      case CEnvelope::Qualquer:
      case CEnvelope::Decimal:
      case CEnvelope::DataHora:
        return v.AsTexto();
      case CEnvelope::Bytes:
        // The value holds the raw bytes in a string; LeValor decodes them back into the same form.
        return Base64Encode(v.AsTexto());
      case CEnvelope::Inteiro:
      case CEnvelope::Longo:
        return std::to_string(v.AsInteiro());
      case CEnvelope::Booleano:
        return v.AsBooleano() ? "true" : "false";
      case CEnvelope::Real: {
        double d = v.AsReal();
        // These spellings are the ones XML Schema defines and have to be handled first, since
        // to_chars would write "nan" and "inf".
        if (std::isnan(d)) return "NaN";
        if (std::isinf(d)) return d > 0 ? "INF" : "-INF";
        char buf[40];
        // Without a precision, to_chars gives the shortest text that reads back as the same
        // double, such as 0.1 for 0.1, with a point whatever the locale. That needs at most 24
        // characters, so the buffer suffices.
        auto r = std::to_chars(buf, buf + sizeof buf, d);
        return std::string(buf, r.ptr);
      }
      case CEnvelope::Enumeracao:
        // An empty value takes the first name of the enumeration. A position outside the list,
        // such as the -1 that reading gives an unknown name, falls through to the value's own
        // text.
        if (v.Vazio()) return tipo.Valores.empty() ? std::string() : tipo.Valores.front();
        if (v.Posicao() >= 0 && static_cast<size_t>(v.Posicao()) < tipo.Valores.size())
          return tipo.Valores[static_cast<size_t>(v.Posicao())];
        return v.AsTexto();
      default:
        return {};
    }
  }

  // Both are references, so the unit name and the output string must outlive the writer. The
  // caller keeps appending to the same string, which makes the order of its appends and of the
  // Elemento calls the order of the document.
  const std::string& unidade_;
  std::string& out_;
  std::vector<std::map<std::string, std::string>> escopos_;
  int proximo_ = 0;
};

// Leaves the Envelope element open for the caller to close with the same prefix. The xsi
// declaration is required by the nil attributes Escritor writes.
std::string Abertura(const std::string& prefixo, bool soap12) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><" + prefixo + ":Envelope xmlns:" + prefixo +
         "=\"" + (soap12 ? kEnvelope12 : kEnvelope11) + "\" xmlns:xsd=\"" + kSoapNamespaceXsd +
         "\" xmlns:xsi=\"" + kXsi + "\">";
}

// ---- reading -------------------------------------------------------------------------

bool Nulo(const XmlNode& n) {
  // XML Schema allows a boolean to be spelled "true" or "1"; with any other text, or none, the
  // element is read as having a value.
  const std::string nil = n.Attribute("nil");
  return nil == "true" || nil == "1";
}

// Strips blanks at both ends: " 12\n" starts at 1, ends at 2 and gives "12". Text made up of
// blanks alone gives an empty string.
std::string AparaEnvelope(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Being noreturn, it lets the cases of LeValor end in this call without a break; control cannot
// run on into the next case.
[[noreturn]] void ValorInvalido(const std::string& onde, const std::string& texto) {
  throw Exception("Valor inválido em " + onde + ": \"" + texto + "\"");
}

// Declared ahead because LeContrato and LeValor call each other. `nivel` is the nesting depth,
// raised by one at each step down, and `onde` names the place in error messages.
TSoapValor LeValor(const XmlNode& n, const TSoapTipo& tipo, const std::string& onde, int nivel,
                   const std::string& nomeItem = {});

std::unique_ptr<TRemotable> LeContrato(const XmlNode& n, const TSoapTipo& tipo, int nivel) {
  // The outermost element is level 0, so level 64 is still read and 65 raises. Lists count too: a
  // contract held in a list that is a member of another contract sits two levels below it.
  if (nivel > kProfundidadeMaxima) throw Exception("Resposta SOAP aninhada demais");
  auto c = std::make_unique<TRemotable>(tipo);
  for (const XmlNode& filho : n.Children()) {
    const int i = tipo.IndiceMembro(filho.Name());
    // Unknown elements are skipped, so an answer that gains new members stays readable.
    if (i < 0) continue;
    const TSoapMembro& m = tipo.Membros[static_cast<size_t>(i)];
    const std::string onde = tipo.Nome + "." + m.Nome;
    if (m.Repetido) {
      // Each element is one item; a lone nil one is the list's absence.
      if (Nulo(filho)) {
        // A nil that follows real items is ignored, because the member is already set. An item
        // that follows a nil finds no list in the member and starts a new one below.
        if (!c->Especificado(i)) c->SetValor(i, TSoapValor());
        continue;
      }
      TSoapValor lista =
          c->Valor(i).tipo() == TSoapValor::Tipo::Lista ? c->Valor(i) : TSoapValor::Lista();
      lista.Itens().push_back(LeValor(filho, *m.Tipo->Item, onde, nivel + 1));
      c->SetValor(i, std::move(lista));
      continue;
    }
    // A member that is not repeated but occurs twice keeps the last occurrence. Nil sets the
    // member to an empty value, unlike an absent element, which leaves it untouched.
    c->SetValor(i, Nulo(filho) ? TSoapValor() : LeValor(filho, *m.Tipo, onde, nivel + 1));
  }
  return c;
}

TSoapValor LeValor(const XmlNode& n, const TSoapTipo& tipo, const std::string& onde, int nivel,
                   const std::string& nomeItem) {
  switch (tipo.categoria) {
    case CEnvelope::Contrato:
      return TSoapValor::Objeto(LeContrato(n, tipo, nivel));
    case CEnvelope::Lista: {
      if (nivel > kProfundidadeMaxima) throw Exception("Resposta SOAP aninhada demais");
      std::vector<TSoapValor> itens;
      for (const XmlNode& item : n.Children(nomeItem.empty() ? tipo.NomeItem : nomeItem)) {
        // A nil item raises instead of being dropped, so the list does not come back shorter than
        // what was sent.
        if (Nulo(item)) ValorInvalido(onde, "nil");
        itens.push_back(LeValor(item, *tipo.Item, onde, nivel + 1));
      }
      return TSoapValor::Lista(std::move(itens));
    }
    default:
      break;
  }
  // Text values keep their blanks exactly as received; the other plain types are parsed from the
  // trimmed copy.
  const std::string bruto = n.Text();
  const std::string t = AparaEnvelope(bruto);
  switch (tipo.categoria) {
    case CEnvelope::Texto:
    case CEnvelope::Qualquer:
      return TSoapValor::Texto(bruto);
    case CEnvelope::Decimal:
      try {
        return TSoapValor::Decimal(TXSDecimal::DoTexto(t));
      } catch (const EConvertError&) {
        ValorInvalido(onde, t);
      }
    case CEnvelope::DataHora:
      try {
        return TSoapValor::DataHora(TXSDateTime::DoTexto(t));
      } catch (const EConvertError&) {
        ValorInvalido(onde, t);
      }
    case CEnvelope::Bytes:
      try {
        return TSoapValor::Texto(Base64Decode(t));
      } catch (const EConvertError&) {
        // Only the first 40 characters go into the message, since encoded data can be very long.
        ValorInvalido(onde, t.substr(0, 40));
      }
    case CEnvelope::Inteiro:
    case CEnvelope::Longo: {
      int64_t v = 0;
      const char* ini = t.data();
      // from_chars does not accept a leading plus sign, which XML Schema allows, so it is stepped
      // over: "+5" reads as 5.
      if (!t.empty() && t[0] == '+') ++ini;
      auto r = std::from_chars(ini, t.data() + t.size(), v);
      // The whole text must be consumed, so "12a" raises, as does a number beyond 64 bits. Inteiro
      // is further held to 32 bits: 2147483648 raises there but is valid for Longo.
      if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() ||
          (tipo.categoria == CEnvelope::Inteiro && (v < INT32_MIN || v > INT32_MAX)))
        ValorInvalido(onde, t);
      return TSoapValor::Inteiro(v);
    }
    case CEnvelope::Real: {
      if (t == "NaN") return TSoapValor::Real(std::nan(""));
      if (t == "INF") return TSoapValor::Real(HUGE_VAL);
      if (t == "-INF") return TSoapValor::Real(-HUGE_VAL);
      char* fim = nullptr;
      double d = std::strtod(t.c_str(), &fim);
      // The special spellings were taken above, so an infinite or NaN result here comes from an
      // overflow such as "1e999" or from another spelling, and raises.
      if (t.empty() || fim != t.c_str() + t.size() || !std::isfinite(d)) ValorInvalido(onde, t);
      return TSoapValor::Real(d);
    }
    case CEnvelope::Booleano:
      if (t == "true" || t == "1") return TSoapValor::Booleano(true);
      if (t == "false" || t == "0") return TSoapValor::Booleano(false);
      ValorInvalido(onde, t);
    case CEnvelope::Enumeracao:
      // A name the list does not know is kept as received (position -1):
      // a value the service added later must not make the answer unreadable.
      return TSoapValor::Enumeracao(tipo.IndiceValor(t), t);
    default:
      ValorInvalido(onde, t);
  }
}

}  // namespace

// ---- headers ---------------------------------------------------------------------------

void TSoapCabecalhoXml::AddChild(const std::string& nome, const std::string& texto) {
  // The prefix is the one given to the constructor. The name is written as it stands, so it must
  // be a valid XML name; only the text is escaped.
  const std::string tag = prefixo_ + ":" + nome;
  xml_ += "<" + tag + ">" + XmlEscape(texto) + "</" + tag + ">";
}

// ---- the client's side -------------------------------------------------------------------

std::string TSoapEnvelope::Requisicao(const TInterfaceInfo& interface, const TMethodInfo& op,
                                      const std::vector<TSoapValor>& argumentos,
                                      const std::vector<const TSOAPHeader*>& cabecalhos,
                                      bool soap12) {
  const std::string env = "SOAP-ENV";
  std::string out = Abertura(env, soap12);
  // The Header has to precede the Body. Without outgoing headers the element is left out rather
  // than written empty.
  if (!cabecalhos.empty()) {
    TSoapCabecalhoXml h(env);
    for (const TSOAPHeader* c : cabecalhos) c->ObjectToSOAP(h);
    out += "<" + env + ":Header>" + h.Xml() + "</" + env + ":Header>";
  }
  out += "<" + env + ":Body>";
  out += "<" + op.NomeNoFio() + " xmlns=\"" + XmlEscape(interface.Namespace) + "\">";
  Escritor e(interface.Unidade, out);
  // Must match the xmlns just written on the operation element. It lets parameters of the
  // interface's namespace go without a prefix, and makes a pfUnqualified parameter carry xmlns=""
  // to leave it.
  e.Conhecido(interface.Namespace, "");
  for (size_t i = 0; i < op.Parametros.size(); ++i) {
    const TParamInfo& p = op.Parametros[i];
    const TSoapValor vazio;
    // Parameters beyond the values given are written from an empty value, and surplus values are
    // ignored; the count is not checked here.
    const TSoapValor& v = i < argumentos.size() ? argumentos[i] : vazio;
    e.Elemento(p.NomeNoFio(), (p.Flags & pfUnqualified) ? std::string() : interface.Namespace,
               *p.Tipo, v, p.NomeItem);
  }
  out += "</" + op.NomeNoFio() + "></" + env + ":Body></" + env + ":Envelope>";
  return out;
}

// Every answer passes through here before its result is read, so a fault becomes an exception
// first. The message falls back in steps: the SOAP 1.1 faultstring, the SOAP 1.2 Reason, the code,
// then a fixed text. A fault with just the code "s:Client" therefore has "s:Client" as its
// message.
XmlNode TSoapEnvelope::Corpo(const XmlDocument& documento) {
  XmlNode envelope = documento.Root();
  if (envelope.Name() != "Envelope") throw Exception("Resposta SOAP inválida");
  XmlNode corpo = envelope.Child("Body");
  if (!corpo) throw Exception("Resposta SOAP inválida");
  if (XmlNode falha = corpo.Child("Fault")) {
    std::string texto = falha.Child("faultstring").Text();
    std::string codigo = falha.Child("faultcode").Text();
    std::string ator = falha.Child("faultactor").Text();
    if (texto.empty()) texto = falha.Find("Reason").Child("Text").Text();  // SOAP 1.2
    if (codigo.empty()) codigo = falha.Find("Code").Child("Value").Text();
    if (texto.empty()) texto = codigo.empty() ? "Falha SOAP" : codigo;
    throw ERemotableException(texto, codigo, ator);
  }
  return corpo;
}

std::unique_ptr<TRemotable> TSoapEnvelope::Resposta(const TMethodInfo& op,
                                                    const std::string& texto) {
  return Resposta(op, XmlDocument::Parse(texto));
}

std::unique_ptr<TRemotable> TSoapEnvelope::Resposta(const TMethodInfo& op, const XmlDocument& doc) {
  // Using this for an operation that answers a list or plain value is an error of the calling
  // code, so it raises logic_error before the document is looked at.
  if (op.Resultado && op.Resultado->categoria != CEnvelope::Contrato)
    throw std::logic_error(op.Nome + " answers no contract: read it with RespostaValor");
  // Read even when the operation has no result, because this is what raises a fault.
  TSoapValor v = RespostaValor(op, doc);
  if (!op.Resultado) return nullptr;
  // A nil or absent result gives an empty contract; a null pointer is returned only for an
  // operation without a result.
  if (v.Vazio()) return std::make_unique<TRemotable>(*op.Resultado);
  return std::make_unique<TRemotable>(*v.AsObjeto());
}

TSoapValor TSoapEnvelope::RespostaValor(const TMethodInfo& op, const XmlDocument& doc) {
  XmlNode corpo = Corpo(doc);
  // An operation that answers nothing has only its fault to tell.
  if (!op.Resultado) return {};
  std::vector<XmlNode> filhos = corpo.Children();
  XmlNode resultado;
  // The first element of the Body is taken as the wrapper whatever its name; the result inside it
  // is found by name.
  if (!filhos.empty()) resultado = filhos.front().Child(op.ElementoRetorno());
  const bool lista = op.Resultado->categoria == CEnvelope::Lista;
  // An absent or nil array becomes an empty list, so callers can go through the items without a
  // special case. Other results become an empty value.
  if (!resultado || Nulo(resultado)) return lista ? TSoapValor::Lista() : TSoapValor();
  if (op.Resultado->categoria == CEnvelope::Contrato)
    return TSoapValor::Objeto(LeContrato(resultado, *op.Resultado, 0));
  return LeValor(resultado, *op.Resultado, op.Nome, 0, op.RegistroResultado.NomeItem);
}

// ---- the service's side ------------------------------------------------------------------

TSoapEnvelope::Chamada TSoapEnvelope::LeRequisicao(const TInterfaceInfo& interface,
                                                   const std::string& texto) {
  XmlDocument doc = XmlDocument::Parse(texto);
  XmlNode raiz = doc.Root();
  if (raiz.Name() != "Envelope" || !raiz.Child("Body")) throw Exception("Requisição SOAP inválida");
  Chamada c;
  if (XmlNode h = raiz.Child("Header"))
    for (const XmlNode& filho : h.Children()) c.Cabecalhos.emplace_back(filho.Name(), filho.Text());
  std::vector<XmlNode> filhos = raiz.Child("Body").Children();
  // A wrapped call has exactly one element in the Body, and its name selects the operation.
  if (filhos.size() != 1) throw Exception("Requisição SOAP sem a operação");
  for (const TMethodInfo& op : interface.Operacoes)
    if (op.NomeNoFio() == filhos[0].Name()) c.Operacao = &op;
  if (!c.Operacao) throw Exception("Operação desconhecida: " + filhos[0].Name());
  for (const TParamInfo& p : c.Operacao->Parametros) {
    XmlNode n = filhos[0].Child(p.NomeNoFio());
    // An absent or nil parameter still takes a place, which keeps Argumentos aligned with
    // Parametros. Since elements are looked up by name, their order in the request does not
    // matter.
    if (!n || Nulo(n)) {
      c.Argumentos.emplace_back();
      continue;
    }
    c.Argumentos.push_back(LeValor(n, *p.Tipo, c.Operacao->Nome + "." + p.Nome, 0));
  }
  return c;
}

std::string TSoapEnvelope::RespostaDe(const TInterfaceInfo& interface, const TMethodInfo& op,
                                      const TRemotable& resultado) {
  return RespostaDe(interface, op, TSoapValor::Objeto(resultado));
}

// The operation must have a result, since Resultado is dereferenced. The answer is written as SOAP
// 1.1, in an element named after the operation plus "Response".
std::string TSoapEnvelope::RespostaDe(const TInterfaceInfo& interface, const TMethodInfo& op,
                                      const TSoapValor& resultado) {
  const std::string env = "s";
  std::string out = Abertura(env, false);
  out +=
      "<s:Body><" + op.NomeNoFio() + "Response xmlns=\"" + XmlEscape(interface.Namespace) + "\">";
  Escritor e(interface.Unidade, out);
  e.Conhecido(interface.Namespace, "");
  const TParamInfo& r = op.RegistroResultado;
  e.Elemento(op.ElementoRetorno(), (r.Flags & pfUnqualified) ? std::string() : interface.Namespace,
             *op.Resultado, resultado, r.NomeItem);
  out += "</" + op.NomeNoFio() + "Response></s:Body></s:Envelope>";
  return out;
}

// The faultcode element declares the prefix a, so a code passed as "a:Nome" resolves to that
// namespace. Corpo turns this text back into an ERemotableException with the same code and
// message.
std::string TSoapEnvelope::Falha(const std::string& faultCode, const std::string& faultString) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"" +
         std::string(kEnvelope11) +
         "\"><s:Body><s:Fault><faultcode xmlns:a=\"http://schemas.microsoft.com/net/2005/12/"
         "windowscommunicationfoundation/dispatcher\">" +
         XmlEscape(faultCode) + "</faultcode><faultstring xml:lang=\"pt-BR\">" +
         XmlEscape(faultString) + "</faultstring></s:Fault></s:Body></s:Envelope>";
}

}  // namespace vorta
