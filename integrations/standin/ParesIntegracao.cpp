#include "integrations/standin/ParesIntegracao.h"

namespace vorta::pares {

ParesIntegracao::ParesIntegracao(int porta, int escuta)
    : servidor_(std::make_unique<ServidorPares>(porta, escuta)),
      webhooks_(std::make_unique<ParWebhooks>(*this)),
      pathfind_(std::make_unique<ParPathfind>(*this)),
      trafegus_(std::make_unique<ParTrafegus>(*this)),
      ravex_(std::make_unique<ParRavex>(*this)),
      siviraFull_(std::make_unique<ParSiviraFull>(
          *this, "http://" VORTA_RAVEX_HOST "/sivirafull/Service.asmx")),
      safeTrace_(std::make_unique<ParSafeTrace>(*this, VORTA_SAFETRACE_NAMESPACE)),
      checkout_(std::make_unique<ParCheckout>(*this)) {
  servidor_->Monta("/webhooks", [this](const Requisicao& r) { return webhooks_->Atende(r); });
  servidor_->Monta("/pathfind", [this](const Requisicao& r) { return pathfind_->Atende(r); });
  servidor_->Monta("/trafegus", [this](const Requisicao& r) { return trafegus_->Atende(r); });
  servidor_->Monta("/ravex", [this](const Requisicao& r) { return ravex_->Atende(r); });
  servidor_->Monta("/sivirafull", [this](const Requisicao& r) { return siviraFull_->Atende(r); });
  servidor_->Monta("/safetrace", [this](const Requisicao& r) { return safeTrace_->Atende(r); });
  servidor_->Monta("/checkout", [this](const Requisicao& r) { return checkout_->Atende(r); });
}

// The server stops first: no request reaches a peer being freed.
ParesIntegracao::~ParesIntegracao() { servidor_.reset(); }

}  // namespace vorta::pares
