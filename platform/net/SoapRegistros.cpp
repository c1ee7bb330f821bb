/*
 * Keeps two process-wide tables behind mutexes: SOAP interfaces with their operation and parameter
 * records, and the remotable types of each client unit. An interface has to be declared, then
 * registered, before option, action, operation or parameter records take effect; earlier ones are
 * dropped without an error. Lookups hand out pointers into the map nodes, which later insertions
 * do not move, but the lock covers only the lookup itself. Type entries hold the address of a
 * descriptor owned elsewhere, so descriptors must outlive the registry's use of them.
 */
#include "platform/net/SoapRegistros.h"

#include <algorithm>
#include <cctype>

namespace vorta {

namespace {

// The size test comes first because this form of std::equal would otherwise read past the end of
// b. The casts are needed since tolower is undefined for negative char values.
bool IguaisSemCaixa(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Gives a writable pointer into Operacoes, which a later push_back on that vector may invalidate.
// The caller holds the registry's lock.
TMethodInfo* OperacaoRegistros(TInterfaceInfo& i, std::string_view nome) {
  for (TMethodInfo& op : i.Operacoes)
    if (IguaisSemCaixa(op.Nome, nome)) return &op;
  return nullptr;
}

}  // namespace

const TMethodInfo* TInterfaceInfo::Operacao(std::string_view nome) const {
  for (const TMethodInfo& op : Operacoes)
    if (IguaisSemCaixa(op.Nome, nome)) return &op;
  return nullptr;
}

// Puts the operation's wire name in place of the first marker: "a/%operationName%" with "Soma"
// gives "a/Soma". A default action without the marker is returned unchanged for whichever
// operation is passed.
std::string TInterfaceInfo::Acao(const TMethodInfo& op) const {
  std::string acao = AcaoPadrao;
  const std::string marca = "%operationName%";
  size_t p = acao.find(marca);
  if (p != std::string::npos) acao.replace(p, marca.size(), op.NomeNoFio());
  return acao;
}

// ---- interfaces ------------------------------------------------------------------

void TInvokableClassRegistry::DeclareInterface(TInterfaceInfo declaracao) {
  std::lock_guard l(m_);
  // The key is copied out before the move empties the declaration. Declaring a known name again
  // replaces the whole entry, with its registration state and records.
  const std::string nome = declaracao.Nome;
  interfaces_.insert_or_assign(nome, std::move(declaracao));
}

// Does not lock, because m_ is not recursive and the callers already hold it. Interface names
// match exactly, while operation names ignore case.
TInterfaceInfo* TInvokableClassRegistry::Procura(std::string_view nome) {
  auto it = interfaces_.find(nome);
  return it == interfaces_.end() ? nullptr : &it->second;
}

void TInvokableClassRegistry::RegisterInterface(const std::string& Interface,
                                                const std::string& Namespace,
                                                const std::string& WSDLEncoding,
                                                const std::string& Doc,
                                                const std::string& ExtName) {
  std::lock_guard l(m_);
  TInterfaceInfo* i = Procura(Interface);
  // An undeclared interface is left out quietly; registration does not create an entry.
  if (!i) return;
  i->Registrada = true;
  i->Namespace = Namespace;
  i->Codificacao = WSDLEncoding;
  i->Documentacao = Doc;
  i->NomeExterno = ExtName;
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const std::string& Interface,
                                                        const std::string& Acao) {
  std::lock_guard l(m_);
  if (TInterfaceInfo* i = Procura(Interface); i && i->Registrada) i->AcaoPadrao = Acao;
}

void TInvokableClassRegistry::RegisterInvokeOptions(const std::string& Interface,
                                                    TInvokeOption Opcao) {
  std::lock_guard l(m_);
  // Options add up over calls: ioDocument followed by ioLiteral leaves 3. Passing ioDefault clears
  // nothing.
  if (TInterfaceInfo* i = Procura(Interface); i && i->Registrada) i->Opcoes |= Opcao;
}

void TInvokableClassRegistry::RegisterMethodInfo(const std::string& Interface,
                                                 const std::string& Nome,
                                                 const std::string& ExtName,
                                                 const std::string& ReturnName, unsigned Flags) {
  std::lock_guard l(m_);
  TInterfaceInfo* i = Procura(Interface);
  if (!i || !i->Registrada) return;
  TMethodInfo* op = OperacaoRegistros(*i, Nome);
  if (!op) {
    // An operation appended here has no result type and no parameters, and comes after the
    // declared slots.
    i->Operacoes.push_back(TMethodInfo{});
    op = &i->Operacoes.back();
    op->Nome = Nome;
  }
  op->Registrado = true;
  // These fields are overwritten even by empty strings, and the flags replace the old ones, unlike
  // parameter flags.
  op->NomeExterno = ExtName;
  op->NomeRetorno = ReturnName;
  op->FlagsRetorno = Flags;
}

void TInvokableClassRegistry::RegisterParamInfo(const std::string& Interface,
                                                const std::string& Nome,
                                                const std::string& Parametro,
                                                const std::string& ExtName,
                                                const std::string& Namespace,
                                                const std::string& ItemName, unsigned Flags) {
  std::lock_guard l(m_);
  TInterfaceInfo* i = Procura(Interface);
  if (!i || !i->Registrada) return;
  TMethodInfo* op = OperacaoRegistros(*i, Nome);
  // Parameters of an unknown operation are dropped, so its operation record must come first.
  if (!op) return;
  TParamInfo* p = nullptr;
  // The return name decides where the record goes. Without one, operation "Soma" answers in
  // "SomaResult", so a record for "somaresult" lands in RegistroResultado. A custom return name
  // must therefore be registered before its parameter record.
  if (IguaisSemCaixa(op->ElementoRetorno(), Parametro)) {
    p = &op->RegistroResultado;
    p->Nome = Parametro;
  } else {
    for (TParamInfo& q : op->Parametros)
      if (IguaisSemCaixa(q.Nome, Parametro)) p = &q;
    if (!p) {
      // A parameter appended here has a null Tipo, as only the declaration supplies types.
      op->Parametros.push_back(TParamInfo{});
      p = &op->Parametros.back();
      p->Nome = Parametro;
    }
  }
  p->Registrado = true;
  p->NomeExterno = ExtName;
  p->Namespace = Namespace;
  p->NomeItem = ItemName;
  p->Flags |= Flags;
}

const TInterfaceInfo* TInvokableClassRegistry::Interface(std::string_view nome) const {
  std::lock_guard l(m_);
  auto it = interfaces_.find(nome);
  // A declared but unregistered interface counts as missing here; Declarada finds it.
  return it == interfaces_.end() || !it->second.Registrada ? nullptr : &it->second;
}

const TInterfaceInfo* TInvokableClassRegistry::Declarada(std::string_view nome) const {
  std::lock_guard l(m_);
  auto it = interfaces_.find(nome);
  return it == interfaces_.end() ? nullptr : &it->second;
}

// ---- types -----------------------------------------------------------------------

void TRemotableTypeRegistry::RegisterXSClass(const std::string& Unidade, const std::string& Classe,
                                             const TSoapTipo& Tipo) {
  std::lock_guard l(m_);
  auto& u = unidades_[Unidade];
  // The first registration of a name wins; a repeat leaves the maps and the counts as they were.
  if (!u.classes.emplace(Classe, &Tipo).second) return;
  ++u.registrados[&Tipo];
  ++u.contagem.Classes;
}

void TRemotableTypeRegistry::RegisterXSInfo(const std::string& Unidade, const std::string& Nome,
                                            const TSoapTipo& Tipo) {
  std::lock_guard l(m_);
  auto& u = unidades_[Unidade];
  // Shares the name map with RegisterXSClass, so a name already taken by a class is refused here.
  if (!u.classes.emplace(Nome, &Tipo).second) return;
  ++u.registrados[&Tipo];
  ++u.contagem.Tipos;
}

void TRemotableTypeRegistry::RegisterExternalPropName(const std::string& Unidade,
                                                      const std::string&, const TSoapTipo& Tipo,
                                                      const std::string& Membro,
                                                      const std::string& NomeItem) {
  std::lock_guard l(m_);
  auto& u = unidades_[Unidade];
  // A repeated key takes the new item name but is counted once, since insert_or_assign reports
  // true only for a new key.
  if (u.nomesItens.insert_or_assign({&Tipo, Membro}, NomeItem).second) ++u.contagem.NomesItens;
}

const TSoapTipo* TRemotableTypeRegistry::Classe(const std::string& Unidade,
                                                std::string_view Classe) const {
  std::lock_guard l(m_);
  auto u = unidades_.find(Unidade);
  if (u == unidades_.end()) return nullptr;
  auto c = u->second.classes.find(Classe);
  return c == u->second.classes.end() ? nullptr : c->second;
}

bool TRemotableTypeRegistry::Registrado(const std::string& Unidade, const TSoapTipo& Tipo) const {
  // Simple types need no registration, so they pass for any unit, even an unknown one.
  if (Tipo.Simples()) return true;
  std::lock_guard l(m_);
  auto u = unidades_.find(Unidade);
  return u != unidades_.end() && u->second.registrados.count(&Tipo) > 0;
}

// Returns a copy, which stays valid after the lock is released.
std::string TRemotableTypeRegistry::NomeItem(const std::string& Unidade, const TSoapTipo& Tipo,
                                             const std::string& Membro) const {
  std::lock_guard l(m_);
  auto u = unidades_.find(Unidade);
  if (u == unidades_.end()) return {};
  auto n = u->second.nomesItens.find({&Tipo, Membro});
  return n == u->second.nomesItens.end() ? std::string() : n->second;
}

TRemotableTypeRegistry::Contagem TRemotableTypeRegistry::Contagens(
    const std::string& Unidade) const {
  std::lock_guard l(m_);
  auto u = unidades_.find(Unidade);
  return u == unidades_.end() ? Contagem{} : u->second.contagem;
}

// The local static is built on first use, so registrations run from other files' static
// initializers find it ready.
TInvokableClassRegistry& InvRegistry() {
  static TInvokableClassRegistry r;
  return r;
}

TRemotableTypeRegistry& RemClassRegistry() {
  static TRemotableTypeRegistry r;
  return r;
}

}  // namespace vorta
