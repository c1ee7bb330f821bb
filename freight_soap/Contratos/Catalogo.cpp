#include "freight_soap/Contratos/Catalogo.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/net/SoapRegistros.h"

namespace vorta {

// Freed with the library at unload; the SOAP registries point into it until then.
const TSoapCatalogo& CatalogoFretes() {
  static const std::unique_ptr<const TSoapCatalogo> catalogo = [] {
    auto c = std::make_unique<TSoapCatalogo>();
    c->Carrega({kContratosEnvelopes, kContratosRegistrosCarga, kContratosDominioCarga,
                kContratosPessoasLocais, kContratosFrota, kContratosPedidosProdutosNotas,
                kContratosDadosCTe, kContratosRegistrosCTe, kContratosValoresFrete,
                kContratosCancelamentoAgrupamento, kContratosBookingOperacoes,
                kContratosCadastrosEmbarcador, kContratosNFe, kContratosCTe, kContratosMDFe,
                kEnumeracoesListas});
    return c;
  }();
  return *catalogo;
}

std::unique_ptr<TRemotable> NovoContrato(const std::string& Unidade, std::string_view Classe) {
  for (const TSoapCatalogo::Declaracao& d : CatalogoFretes().Declaracoes())
    if (d.Unidade == Unidade && d.Classe == Classe &&
        d.Tipo->categoria == TSoapTipo::Categoria::Contrato)
      return std::make_unique<TRemotable>(*d.Tipo);
  throw Exception("A unidade WS" + Unidade + " não declara a classe " + std::string(Classe));
}

namespace {

using C = TSoapTipo::Categoria;

// Where each unit's batches stand in its declarations.
struct Posicao {
  size_t listas = 0, enumeracoes = 0, classes = 0, elementos = 0, nomesItens = 0;
};

struct Declarados {
  std::vector<const TSoapCatalogo::Declaracao*> listas, enumeracoes, contratos;
  // Every array member of the unit's contracts, contract by contract.
  std::vector<std::pair<const TSoapCatalogo::Declaracao*, const TSoapMembro*>> membrosLista;
};

Declarados DeclaradosPela(const std::string& unidade) {
  Declarados r;
  for (const TSoapCatalogo::Declaracao& d : CatalogoFretes().Declaracoes()) {
    if (d.Unidade != unidade) continue;
    switch (d.Tipo->categoria) {
      case C::Contrato:
        r.contratos.push_back(&d);
        for (const TSoapMembro& m : d.Tipo->Membros)
          if (m.Tipo->categoria == C::Lista) r.membrosLista.emplace_back(&d, &m);
        break;
      case C::Enumeracao:
        r.enumeracoes.push_back(&d);
        break;
      default:
        r.listas.push_back(&d);
        break;
    }
  }
  return r;
}

template <class T, class F>
void Proximos(const std::vector<T>& de, size_t& posicao, int quantos, F registra) {
  for (int i = 0; i < quantos; ++i) {
    if (posicao >= de.size()) throw std::logic_error("registration batch runs past the unit");
    registra(de[posicao++]);
  }
}

}  // namespace

namespace {

std::mutex estadoMutex;
std::map<std::string, std::pair<Declarados, Posicao>> estado;

void Lote(const std::string& Unidade, const TLoteRegistro* lote) {
  auto it = estado.find(Unidade);
  if (it == estado.end())
    it = estado.emplace(Unidade, std::pair{DeclaradosPela(Unidade), Posicao{}}).first;
  const Declarados& d = it->second.first;
  Posicao& p = it->second.second;
  auto resto = [](const auto& v, size_t pos) { return static_cast<int>(v.size() - pos); };
  const TLoteRegistro Lote =
      lote ? *lote
           : TLoteRegistro{resto(d.listas, p.listas), resto(d.enumeracoes, p.enumeracoes),
                           resto(d.contratos, p.classes), resto(d.contratos, p.elementos),
                           resto(d.membrosLista, p.nomesItens)};
  auto info = [](const TSoapCatalogo::Declaracao* x) { TSoapCatalogo::RegistraInfo(*x); };
  Proximos(d.listas, p.listas, Lote.Listas, info);
  Proximos(d.enumeracoes, p.enumeracoes, Lote.Enumeracoes, info);
  Proximos(d.contratos, p.classes, Lote.Classes,
           [](const TSoapCatalogo::Declaracao* x) { TSoapCatalogo::RegistraClasse(*x); });
  Proximos(d.contratos, p.elementos, Lote.Elementos,
           [](const TSoapCatalogo::Declaracao* x) { TSoapCatalogo::RegistraElemento(*x); });
  Proximos(d.membrosLista, p.nomesItens, Lote.NomesItens, [&](const auto& par) {
    RemClassRegistry().RegisterExternalPropName(Unidade, par.first->Classe, *par.first->Tipo,
                                                par.second->Nome, par.second->Tipo->NomeItem);
  });
}

}  // namespace

void RegistraLote(const std::string& Unidade, const TLoteRegistro& lote) {
  std::lock_guard l(estadoMutex);
  Lote(Unidade, &lote);
}

void RegistraRestante(const std::string& Unidade) {
  std::lock_guard l(estadoMutex);
  Lote(Unidade, nullptr);
}

}  // namespace vorta
