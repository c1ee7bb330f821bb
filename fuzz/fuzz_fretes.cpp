// Any answer of the freight platform's services is read or refused with
// vorta::Exception for the operations the freight-service screen calls and
// one more picked by the input, and any request is read or refused the same
// way by the services' side; an answer that was read is written again and
// must read back: no other exception, crash, hang or sanitizer report.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "freight_soap/ClientesFretes.h"
#include "platform/core/Exceptions.h"
#include "platform/net/SoapEnvelope.h"
#include "platform/net/SoapRegistros.h"

namespace {

const char* const kInterfaces[] = {"ICargas", "INFe", "ICTe", "IMDFe"};
const char* const kDaTela[] = {"AdicionarCarga",
                               "BuscarSituacaoCarga",
                               "SolicitarCancelamentoDaCarga",
                               "ConsultarDetalhesCancelamentoDaCarga",
                               "EnviarArquivoXMLNFe",
                               "IntegrarNotasFiscais",
                               "BuscarCTesPorCarga",
                               "BuscarMDFesPorCarga"};

void Le(const vorta::TInterfaceInfo& i, const vorta::TMethodInfo& op, const std::string& texto) {
  std::unique_ptr<vorta::TRemotable> r;
  try {
    r = vorta::TSoapEnvelope::Resposta(op, texto);
  } catch (const vorta::Exception&) {
    return;
  }
  if (!r) return;
  const std::string escrito = vorta::TSoapEnvelope::RespostaDe(i, op, *r);
  try {
    vorta::TSoapEnvelope::Resposta(op, escrito);
  } catch (const vorta::Exception&) {
    std::abort();  // what was read must write as a readable answer
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registrado = (vorta::RegistraClientesFretes(), true);
  (void)registrado;
  const std::string texto(reinterpret_cast<const char*>(data), size);
  for (const char* nome : kInterfaces) {
    const vorta::TInterfaceInfo* i = vorta::InvRegistry().Interface(nome);
    if (!i) std::abort();
    for (const char* operacao : kDaTela)
      if (const vorta::TMethodInfo* op = i->Operacao(operacao)) Le(*i, *op, texto);
    if (!i->Operacoes.empty()) Le(*i, i->Operacoes[size % i->Operacoes.size()], texto);
    try {
      vorta::TSoapEnvelope::LeRequisicao(*i, texto);
    } catch (const vorta::Exception&) {
    }
  }
  return 0;
}
