// Any text taken as a service's SOAP answer is read or refused with
// vorta::Exception, and every element's encoded reference ("#id") resolves
// to an element of the answer or to the element itself: no other
// exception, crash, hang or sanitizer report, however deep or circular the
// references.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/net/Soap.h"
#include "platform/net/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);
  try {
    vorta::SoapResposta resposta(vorta::XmlDocument::Parse(texto));
    resposta.Retorno().Text();
    vorta::XmlDocument documento = vorta::XmlDocument::Parse(texto);
    std::vector<vorta::XmlNode> pendentes{documento.Root()};
    for (int visitados = 0; !pendentes.empty() && visitados < 2000; ++visitados) {
      vorta::XmlNode n = pendentes.back();
      pendentes.pop_back();
      resposta.Resolve(n).Name();
      for (const vorta::XmlNode& filho : n.Children()) pendentes.push_back(filho);
    }
  } catch (const vorta::Exception&) {
  }
  return 0;
}
