#pragma once
// What the freight-service screen's parts share: how an answer's outcome is
// read and told, and the line break of its messages.
#include <cstdint>
#include <string>

#include "platform/net/SoapTipos.h"

namespace vorta {

// The line break inside a progress line or an error text.
inline constexpr const char* kQuebra = "\r\n";

// The answer's outcome: CodigoMensagem and Mensagem of a result envelope.
struct TRetornoMultiCTe {
  int Codigo = 0;
  std::string Mensagem;
  explicit TRetornoMultiCTe(const TRemotable& resposta)
      : Codigo(static_cast<int>(resposta.Inteiro("CodigoMensagem"))),
        Mensagem(resposta.Texto("Mensagem")) {}
  bool Entre(int de, int ate) const { return Codigo >= de && Codigo <= ate; }
  // What the integration log records of it.
  std::string ParaLog(bool sucesso) const;
  // "Código Retorno: " + code + " Mensagem: " + message.
  [[noreturn]] void Falha() const;
};

// The payload an accepted answer must carry; its absence is the answer's
// fault, told by name rather than read as an empty value.
const TRemotable& ObjetoDaResposta(const TRemotable& resposta, const char* operacao);

class Variant;
// A platform protocol as stored: the columns keep it as text, the contracts
// as a number; anything else reads as 0, which the platform refuses.
int64_t ProtocoloDe(const Variant& valor);

}  // namespace vorta
