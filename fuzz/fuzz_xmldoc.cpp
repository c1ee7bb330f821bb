// Any text is an XML document the reader walks (names, attributes, texts,
// children and the first descendant of a name) or one it refuses with
// vorta::Exception: no other exception, crash, hang or sanitizer report,
// however deep the nesting.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/net/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);
  try {
    vorta::XmlDocument documento = vorta::XmlDocument::Parse(texto);
    vorta::XmlNode raiz = documento.Root();
    raiz.Find("infNFe").Attribute("Id");
    raiz.Find("Body").Child("Fault").Text();
    std::vector<vorta::XmlNode> pendentes{raiz};
    for (int visitados = 0; !pendentes.empty() && visitados < 2000; ++visitados) {
      vorta::XmlNode n = pendentes.back();
      pendentes.pop_back();
      n.Name();
      n.Text();
      n.Attribute("versao");
      n.Child(n.Name());
      n.Children("det");
      for (const vorta::XmlNode& filho : n.Children()) pendentes.push_back(filho);
    }
  } catch (const vorta::Exception&) {
  }
  vorta::XmlEscape(texto);
  return 0;
}
