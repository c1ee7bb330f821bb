#include "edocs/printing/ModeloOffice.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

bool ComecaCom(const std::string& s, const std::string& inicio) {
  return s.compare(0, inicio.size(), inicio) == 0;
}

bool TerminaCom(const std::string& s, const std::string& fim) {
  return s.size() >= fim.size() && s.compare(s.size() - fim.size(), fim.size(), fim) == 0;
}

std::string EscapaXml(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The parts of an office file whose text the placeholders live in.
bool ParteDeTexto(const std::string& nome) {
  return nome == "content.xml" || nome == "styles.xml" ||
         (ComecaCom(nome, "word/") && TerminaCom(nome, ".xml") &&
          (ComecaCom(nome, "word/document") || ComecaCom(nome, "word/header") ||
           ComecaCom(nome, "word/footer")));
}

}  // namespace

bool TModeloOffice::Carrega(const std::string& nomeArquivo, const std::string& modelo) {
  const std::string ext = ExtractFileExt(nomeArquivo);
  word_ = SameText(ext, ".docx") || SameText(ext, ".docm");
  partes_.clear();
  if (ExtractFileName(nomeArquivo).empty()) return false;
  try {
    partes_ = ReadZip(modelo);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

std::string TModeloOffice::MensagemFalha() const {
  return std::string("Não foi possível acessar o modelo do ") +
         (word_ ? "Microsoft Word" : "OpenOffice") +
         ".\r\nVerifique se existe layout do modelo cadastrado ou se o mesmo não está sendo "
         "visualizado!";
}

void TModeloOffice::Grava(const std::string& destino,
                          const std::map<std::string, std::string>& valores) const {
  std::vector<ZipEntry> copia = partes_;
  for (ZipEntry& e : copia) {
    if (!ParteDeTexto(e.Name)) continue;
    // The placeholders sit in the XML's text, where "<" and ">" are escaped;
    // each is replaced once over the whole part, so a value that holds its
    // own placeholder does not loop.
    for (const auto& [campo, valor] : valores)
      e.Data =
          StringReplace(e.Data, "&lt;&lt;" + campo + "&gt;&gt;", EscapaXml(valor), true, false);
  }
  WriteFileText(destino, WriteZip(copia));
}

}  // namespace vorta
