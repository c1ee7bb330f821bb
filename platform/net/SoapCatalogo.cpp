/*
 * Turns catalogue text into linked type descriptors and hands them to the class and interface
 * registries. Loading takes two passes: the first creates the types and keeps members and array
 * items as written, the second turns those names into pointers, which lets an entry use a type
 * defined further down or in another text. Operation tables are read afterwards against the
 * finished types, so Carrega must come before Operacoes. The descriptors live in the private
 * state, and the lists, declarations and operations point into it, so the catalogue must outlive
 * whatever still uses those pointers.
 */
#include "platform/net/SoapCatalogo.h"

#include <deque>
#include <map>
#include <sstream>

#include "platform/core/Exceptions.h"
#include "platform/net/SoapRegistros.h"

namespace vorta {

namespace {

using CCatalogo = TSoapTipo::Categoria;

std::vector<std::string> Palavras(std::string_view linha) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i < linha.size()) {
    while (i < linha.size() && (linha[i] == ' ' || linha[i] == '\t')) ++i;
    size_t j = i;
    while (j < linha.size() && linha[j] != ' ' && linha[j] != '\t') ++j;
    // Blanks at the end of a line leave j equal to i, and no empty word is stored.
    if (j > i) r.emplace_back(linha.substr(i, j - i));
    i = j;
  }
  return r;
}

const std::map<std::string, CCatalogo, std::less<>>& Basicos() {
  static const std::map<std::string, CCatalogo, std::less<>> m = {
      {"string", CCatalogo::Texto},      {"int", CCatalogo::Inteiro},
      {"long", CCatalogo::Longo},        {"double", CCatalogo::Real},
      {"boolean", CCatalogo::Booleano},  {"decimal", CCatalogo::Decimal},
      {"dateTime", CCatalogo::DataHora}, {"anyType", CCatalogo::Qualquer},
      {"base64", CCatalogo::Bytes},
  };
  return m;
}

// "<ns>:<Name>" split at the last colon.
bool Referencia(const std::string& texto, std::string& ns, std::string& nome) {
  // The last colon is the one that counts because the namespace may be a full URI with its own
  // colon after the scheme. A text such as ":Nome" or "ns:" is refused, having one half empty.
  size_t p = texto.rfind(':');
  if (p == std::string::npos || p == 0 || p + 1 == texto.size()) return false;
  ns = TSoapCatalogo::Uri(texto.substr(0, p));
  nome = texto.substr(p + 1);
  return true;
}

}  // namespace

struct TSoapCatalogo::Estado {
  // A deque, because emplace_back leaves the addresses of earlier elements valid. porNome, ordem_,
  // the declarations and the pending lists all hold such addresses; a vector would leave them
  // dangling when it grows.
  std::deque<TSoapTipo> tipos;
  std::map<std::pair<std::string, std::string>, TSoapTipo*> porNome;

  // What pass 2 resolves.
  struct MembroPendente {
    // The line is kept because pass 2 runs after all texts are read and still has to name the
    // place of an unknown type.
    TSoapTipo* contrato;
    std::string nome, tipo, uso;
    int linha;
  };
  struct ItemPendente {
    TSoapTipo* lista;
    std::string item;
    int linha;
  };
  std::vector<MembroPendente> membros;
  std::vector<ItemPendente> itens;
  bool carregado = false;

  const TSoapTipo* Resolve(const std::string& texto) const {
    // Built-in names carry no colon, so they are looked up before the text is split. An unknown or
    // malformed name gives nullptr, and the caller reports it with its own line.
    auto b = Basicos().find(texto);
    if (b != Basicos().end()) return &TSoapTipo::Basico(b->second);
    std::string ns, nome;
    if (!Referencia(texto, ns, nome)) return nullptr;
    auto it = porNome.find({ns, nome});
    return it == porNome.end() ? nullptr : it->second;
  }
};

TSoapCatalogo::TSoapCatalogo() : e_(std::make_unique<Estado>()) {}
TSoapCatalogo::~TSoapCatalogo() = default;

std::string TSoapCatalogo::Uri(std::string_view ns) {
  if (ns == "@arrays") return kSoapNamespaceArrays;
  if (ns == "@message") return kSoapNamespaceMensagem;
  if (ns.find("://") != std::string_view::npos) return std::string(ns);
  // A short name is appended to the root: "Dominio.Enumeradores" becomes kSoapRaizContratos
  // followed by that path. Text that contains "://" is taken as a complete URI.
  return kSoapRaizContratos + std::string(ns);
}

namespace {

[[noreturn]] void Erro(int linha, const std::string& texto) {
  throw Exception("Catálogo SOAP, linha " + std::to_string(linha) + ": " + texto);
}

}  // namespace

void TSoapCatalogo::Carrega(const std::vector<std::string_view>& textos) {
  if (e_->carregado) throw std::logic_error("SOAP catalogue loaded twice");
  // Set before any parsing, so a load that raised halfway cannot be repeated on top of the types
  // it left behind.
  e_->carregado = true;
  // Captured by reference in the lambdas below, so an error raised inside them names the line
  // being read. It counts from 1 again in each text.
  int linha = 0;
  TSoapTipo* contrato = nullptr;

  // Pass 1: every type and declaration; members and items kept as written.
  auto novo = [&](CCatalogo c, const std::string& ref) -> TSoapTipo* {
    std::string ns, nome;
    if (!Referencia(ref, ns, nome)) Erro(linha, "nome inválido " + ref);
    // The key is the resolved URI and name, so the same type written once with the short namespace
    // and once with the full URI still counts as repeated.
    if (e_->porNome.count({ns, nome})) Erro(linha, "tipo repetido " + ref);
    TSoapTipo& t = e_->tipos.emplace_back(c, ns, nome);
    e_->porNome[{ns, nome}] = &t;
    ordem_.push_back(&t);
    return &t;
  };
  // Reads the words from de up to, but not including, ate. "UnitA=TNota/TNotaElem" declares
  // Unidade UnitA, Classe TNota and ClasseElemento TNotaElem; "UnitA" alone takes the type's own
  // name as its class.
  auto unidades = [&](const std::vector<std::string>& p, size_t de, size_t ate, TSoapTipo* t) {
    for (size_t i = de; i < ate; ++i) {
      if (p[i] == "unqualified") {
        t->Qualificado = false;
        continue;
      }
      Declaracao d;
      d.Tipo = t;
      size_t igual = p[i].find('=');
      // Without '=' the position is npos, and substr then takes the whole word.
      d.Unidade = p[i].substr(0, igual);
      if (igual == std::string::npos) {
        d.Classe = t->Nome;
      } else {
        std::string classes = p[i].substr(igual + 1);
        size_t barra = classes.find('/');
        d.Classe = classes.substr(0, barra);
        if (barra != std::string::npos) d.ClasseElemento = classes.substr(barra + 1);
      }
      // A contract needs both classes, so a bare unit name, accepted for arrays and enumerations,
      // raises here.
      if (t->categoria == CCatalogo::Contrato && d.ClasseElemento.empty())
        Erro(linha, "contrato sem classe de elemento: " + p[i]);
      declaracoes_.push_back(std::move(d));
    }
  };

  for (std::string_view texto : textos) {
    std::istringstream in{std::string(texto)};
    std::string l;
    int local = 0;
    // Cleared for each text, so an indented first line cannot add a member to the last contract of
    // the previous text.
    contrato = nullptr;
    while (std::getline(in, l)) {
      ++local;
      linha = local;
      std::vector<std::string> p = Palavras(l);
      if (p.empty() || p[0][0] == '#') continue;
      // Indentation alone tells a member from a new entry. l[0] exists because at least one word
      // was found.
      const bool recuo = l[0] == ' ' || l[0] == '\t';
      if (recuo) {
        if (!contrato || p.size() < 3) Erro(linha, "membro fora de um contrato: " + l);
        std::string uso = p[2];
        // The words are joined by single spaces, so the comparisons in pass 2 hold however the
        // columns were aligned.
        for (size_t i = 3; i < p.size(); ++i) uso += " " + p[i];
        e_->membros.push_back({contrato, p[0], p[1], uso, linha});
        continue;
      }
      // Any unindented entry closes the open contract; an indented line after an enum or array
      // therefore raises.
      contrato = nullptr;
      if (p[0] == "contract" && p.size() >= 3) {
        contrato = novo(CCatalogo::Contrato, p[1]);
        unidades(p, 2, p.size(), contrato);
      } else if (p[0] == "enum" && p.size() >= 4) {
        size_t dois = 2;
        while (dois < p.size() && p[dois] != ":") ++dois;
        // Covers both a missing ":" and one with nothing after it. The colon must stand as a word
        // of its own.
        if (dois + 1 >= p.size()) Erro(linha, "enumeração sem valores: " + l);
        TSoapTipo* t = novo(CCatalogo::Enumeracao, p[1]);
        t->Valores.assign(p.begin() + static_cast<long>(dois) + 1, p.end());
        unidades(p, 2, dois, t);
      } else if (p[0] == "array" && p.size() >= 4 && p[2] == "of") {
        // An array of base64 becomes a byte stream and has no item to resolve; only a real list
        // joins the pending items.
        TSoapTipo* t = novo(p[3] == "base64" ? CCatalogo::Bytes : CCatalogo::Lista, p[1]);
        if (t->categoria == CCatalogo::Lista) e_->itens.push_back({t, p[3], linha});
        unidades(p, 4, p.size(), t);
      } else {
        Erro(linha, "entrada desconhecida: " + l);
      }
    }
  }

  // Pass 2: the references.
  for (const auto& i : e_->itens) {
    // A list of lists or of byte streams is refused along with unknown items. NomeItem is filled
    // here, so RegistraNomesItens and RegistraInterfaceWcf depend on this pass.
    const TSoapTipo* item = e_->Resolve(i.item);
    if (!item || item->categoria == CCatalogo::Lista || item->categoria == CCatalogo::Bytes)
      Erro(i.linha, "tipo de item desconhecido " + i.item);
    i.lista->Item = item;
    i.lista->NomeItem = item->Nome;
  }
  for (const auto& m : e_->membros) {
    TSoapMembro membro;
    membro.Nome = m.nome;
    membro.Tipo = e_->Resolve(m.tipo);
    if (!membro.Tipo) Erro(m.linha, "tipo desconhecido " + m.tipo + " em " + m.contrato->Nome);
    std::string uso = m.uso;
    // The leading space makes the suffix a whole word that follows a use. "opt unbounded" has 13
    // characters and loses 10, leaving "opt"; "unbounded" alone is not cut and ends as an unknown
    // use.
    const std::string repetido = " unbounded";
    if (uso.size() > repetido.size() &&
        uso.compare(uso.size() - repetido.size(), repetido.size(), repetido) == 0) {
      if (membro.Tipo->categoria != CCatalogo::Lista)
        Erro(m.linha, "só uma lista se repete: " + m.nome + " em " + m.contrato->Nome);
      membro.Repetido = true;
      uso.resize(uso.size() - repetido.size());
    }
    if (uso == "opt") {
      membro.Opcional = true;
    } else if (uso == "opt nil") {
      membro.Opcional = membro.Anulavel = true;
    } else if (uso == "nil always") {
      membro.Opcional = false;
      membro.Anulavel = true;
    } else if (uso == "always") {
      membro.Opcional = false;
    } else {
      Erro(m.linha, "uso desconhecido " + m.uso);
    }
    m.contrato->Membros.push_back(std::move(membro));
  }
  // Runs after the last member has been added to any contract.
  for (TSoapTipo& t : e_->tipos) t.IndexaMembros();
  e_->membros.clear();
  e_->itens.clear();
}

std::vector<TSoapCatalogo::Operacao> TSoapCatalogo::Operacoes(std::string_view texto) const {
  std::vector<Operacao> r;
  std::istringstream in{std::string(texto)};
  std::string l;
  int linha = 0;
  while (std::getline(in, l)) {
    ++linha;
    std::vector<std::string> p = Palavras(l);
    if (p.empty() || p[0][0] == '#') continue;
    if (l[0] == ' ' || l[0] == '\t') {
      // A parameter line before the first operation has nothing to belong to and raises, as does
      // one with fewer than two or more than three words.
      if (r.empty() || p.size() < 2 || p.size() > 3) Erro(linha, "parâmetro inválido: " + l);
      Parametro par;
      par.Nome = p[0];
      par.Tipo = e_->Resolve(p[1]);
      if (!par.Tipo) Erro(linha, "tipo desconhecido " + p[1]);
      if (p.size() == 3) {
        if (p[2] != "nil" && p[2] != "notnil") Erro(linha, "marca inválida " + p[2]);
        // Without a mark Anulavel keeps its -1, which stays distinct from an explicit "notnil".
        par.Anulavel = p[2] == "nil" ? 1 : 0;
      }
      r.back().Parametros.push_back(std::move(par));
      continue;
    }
    if (p[0] != "operation" || p.size() != 3) Erro(linha, "entrada desconhecida: " + l);
    Operacao op;
    op.Nome = p[1];
    op.Resultado = e_->Resolve(p[2]);
    // Plain values, enumerations and streams are refused as results. RegistraInterfaceWcf reads
    // the result's namespace without a null check and relies on this.
    if (!op.Resultado || (op.Resultado->categoria != CCatalogo::Contrato &&
                          op.Resultado->categoria != CCatalogo::Lista))
      Erro(linha, "resultado desconhecido " + p[2]);
    r.push_back(std::move(op));
  }
  return r;
}

// Takes the full URI, not the short form of the texts; pass a short one through Uri first. The
// match is exact, case included.
const TSoapTipo* TSoapCatalogo::Tipo(std::string_view ns, std::string_view nome) const {
  auto it = e_->porNome.find({std::string(ns), std::string(nome)});
  return it == e_->porNome.end() ? nullptr : it->second;
}

// ---- registrations ------------------------------------------------------------------

void TSoapCatalogo::RegistraClasse(const Declaracao& d) {
  RemClassRegistry().RegisterXSClass(d.Unidade, d.Classe, *d.Tipo);
}

// For contract declarations only: Carrega guarantees ClasseElemento there, while other kinds may
// leave it empty.
void TSoapCatalogo::RegistraElemento(const Declaracao& d) {
  RemClassRegistry().RegisterXSClass(d.Unidade, d.ClasseElemento, *d.Tipo);
}

void TSoapCatalogo::RegistraInfo(const Declaracao& d) {
  RemClassRegistry().RegisterXSInfo(d.Unidade, d.Classe, *d.Tipo);
}

// Answers 0 for an enumeration or array, which has no members.
int TSoapCatalogo::RegistraNomesItens(const Declaracao& d) {
  int n = 0;
  for (const TSoapMembro& m : d.Tipo->Membros)
    if (m.Tipo->categoria == CCatalogo::Lista) {
      RemClassRegistry().RegisterExternalPropName(d.Unidade, d.Classe, *d.Tipo, m.Nome,
                                                  m.Tipo->NomeItem);
      ++n;
    }
  return n;
}

void RegistraInterfaceWcf(const std::string& Nome, const std::string& Unidade,
                          const std::string& Guid, const std::string& AcaoPadrao,
                          const std::vector<TSoapCatalogo::Operacao>& Operacoes) {
  TInterfaceInfo declaracao;
  declaracao.Nome = Nome;
  declaracao.Unidade = Unidade;
  declaracao.Guid = Guid;
  for (const TSoapCatalogo::Operacao& op : Operacoes) {
    TMethodInfo m;
    m.Nome = op.Nome;
    m.Resultado = op.Resultado;
    for (const TSoapCatalogo::Parametro& p : op.Parametros) {
      TParamInfo i;
      i.Nome = p.Nome;
      i.Tipo = p.Tipo;
      m.Parametros.push_back(std::move(i));
    }
    declaracao.Operacoes.push_back(std::move(m));
  }
  TInvokableClassRegistry& r = InvRegistry();
  // declaracao is moved away here, so the loop below goes over the Operacoes argument again. The
  // later calls refer to the interface by Nome, which is why its declaration comes first.
  r.DeclareInterface(std::move(declaracao));
  r.RegisterInterface(Nome, kSoapNamespaceServico, "utf-8");
  r.RegisterDefaultSOAPAction(Nome, AcaoPadrao);
  r.RegisterInvokeOptions(Nome, ioDocument);
  for (const TSoapCatalogo::Operacao& op : Operacoes) {
    r.RegisterMethodInfo(Nome, op.Nome, "", op.Nome + "Result", pfOptional | pfNillable);
    for (const TSoapCatalogo::Parametro& p : op.Parametros) {
      const TSoapTipo& t = *p.Tipo;
      // The kind decides before the mark does: Anulavel is looked at only in the default case. A
      // string marked "notnil" still gets a nillable record, and an enumeration marked "nil" still
      // gets one without flags.
      switch (t.categoria) {
        case CCatalogo::Contrato:
          r.RegisterParamInfo(Nome, op.Nome, p.Nome, "", t.Namespace, "", pfNillable);
          break;
        case CCatalogo::Lista:
          r.RegisterParamInfo(Nome, op.Nome, p.Nome, "", t.Namespace, t.NomeItem, pfNillable);
          break;
        case CCatalogo::Enumeracao:
        case CCatalogo::Bytes:
          r.RegisterParamInfo(Nome, op.Nome, p.Nome, "", t.Namespace, "", pfNone);
          break;
        case CCatalogo::Texto:
          r.RegisterParamInfo(Nome, op.Nome, p.Nome, "", "", "", pfNillable);
          break;
        default:
          // Both 0 and -1 lead to no record for these plain values.
          if (p.Anulavel == 1) r.RegisterParamInfo(Nome, op.Nome, p.Nome, "", "", "", pfNillable);
          break;
      }
    }
    r.RegisterParamInfo(Nome, op.Nome, op.Nome + "Result", "", op.Resultado->Namespace, "",
                        pfNillable);
  }
}

}  // namespace vorta
