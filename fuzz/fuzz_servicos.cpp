// The answers of the e-Doc console's outside services: the cargo insurer's
// endorsement reply, the postcode service's SOAP answer and the taxpayer
// registry's answer through the document manager. The first byte chooses
// the reader, the rest is the answer. Each is read or refused with
// vorta::Exception; the registry's reading never raises.
#include <cstddef>
#include <cstdint>
#include <string>

#include "edocs/cte/U_AverbacaoSeguroATM.h"
#include "edocs/lookups/U_SEFAZ.h"
#include "edocs/lookups/WS_CEP.h"
#include "fuzz/FuzzAmbiente.h"
#include "platform/core/Exceptions.h"

namespace {

vorta::fuzz::Ambiente& Ambiente() {
  static vorta::fuzz::Ambiente& a = []() -> vorta::fuzz::Ambiente& {
    static vorta::fuzz::Ambiente ambiente;
    for (const char* sql : {
             "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, "
             "'FRIGORIFICO', '11222333000181')",
             "INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, "
             "EDOC_USUARIO, EDOC_SENHA, EDOC_DELIMITADOR) VALUES (1, '127.0.0.1', 9, '1', 'u', "
             "'s', '|')",
             "BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;",
         })
      ambiente.db.exec(sql);
    return ambiente;
  }();
  return a;
}

}  // namespace

// The schema is loaded before the first input, outside its time limit.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Ambiente();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string texto(reinterpret_cast<const char*>(data) + 1, size - 1);
  vorta::fuzz::Ambiente& a = Ambiente();
  try {
    switch (data[0] % 3) {
      case 0:
        vorta::LerRetornoAverbacao(texto);
        break;
      case 1: {
        a.status = data[0] & 0x80 ? 500 : 200;
        a.corpo = texto;
        auto cep = vorta::GetISDMCep(false, "http://127.0.0.1:9");
        cep->ConsultaCep("h", "79000000", "");
        cep->ConsultaEndereco("h", "RUA", "CENTRO", "CAMPO GRANDE", "MS", 10, "");
        break;
      }
      default: {
        a.status = data[0] & 0x80 ? 403 : 200;
        a.corpo = texto;
        a.db.exec("DELETE FROM VORTA.CACHE_CADASTRO");
        vorta::TF_SEFAZ consulta(nullptr);
        consulta.ConsultaCNPJ(1, "44555666000177", "MG");
        break;
      }
    }
  } catch (const vorta::Exception&) {
  }
  return 0;
}
