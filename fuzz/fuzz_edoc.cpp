// Any reply of the document manager is read or refused with
// vorta::Exception, with either delimiter the plants configure and for each
// page, and so is any reply of the sale points' NFC-e and SAT: no other
// exception, crash, hang or sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string>

#include "edocs/console/ManagerEdoc.h"
#include "edocs/nfce_sat/NFCeTransmissao.h"
#include "edocs/nfce_sat/U_SAT.h"
#include "frame/RotinasCodificacao.h"
#include "platform/core/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string resposta(reinterpret_cast<const char*>(data), size);
  for (const char* delimitador : {"|", ";"}) {
    vorta::TManagerEdoc manager;
    manager.Configura({"http", "127.0.0.1", "8080", "G", "u", "s", "1", delimitador});
    for (auto pagina : {vorta::TPaginaRetorno::NFe, vorta::TPaginaRetorno::CTe,
                        vorta::TPaginaRetorno::MDFe, vorta::TPaginaRetorno::NFSe}) {
      vorta::TRetornoManager retorno;
      try {
        manager.lerRetornoConsulta(resposta, retorno, 1, pagina,
                                   [](const std::string& s) { return "situação " + s; });
      } catch (const vorta::Exception&) {
      }
    }
    try {
      manager.validaException(resposta);
    } catch (const vorta::Exception&) {
    }
    manager.textoModo(resposta);
    vorta::TRetornoManager nfce;
    vorta::TNFCeTransmissao::LeRetornoConsultaNFCe(resposta, delimitador, nfce);
    for (auto le :
         {vorta::LeRetornoEnvioSAT, vorta::LeRetornoConsultaSAT, vorta::LeRetornoCancelamentoSAT}) {
      try {
        le(resposta, delimitador);
      } catch (const vorta::Exception&) {
      }
    }
  }
  vorta::TNFCeTransmissao::ValidarStatusNFCe(resposta);
  vorta::TNFCeTransmissao::ValidarStatusNFeParametros(resposta);
  vorta::TManagerEdoc::extraiXMLCancelamento(resposta);
  vorta::DecodificaEntidadesHTML(resposta);
  return 0;
}
