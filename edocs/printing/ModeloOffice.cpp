#include "edocs/printing/ModeloOffice.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/net/Xml.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

bool ComecaComOffice(const std::string& s, const std::string& inicio) {
  return s.compare(0, inicio.size(), inicio) == 0;
}

bool TerminaCom(const std::string& s, const std::string& fim) {
  return s.size() >= fim.size() && s.compare(s.size() - fim.size(), fim.size(), fim) == 0;
}

// The character data of an XML text as it reads: the entities decoded.
std::string TextoXml(const std::string& bruto) {
  std::string r;
  for (size_t i = 0; i < bruto.size(); ++i) {
    if (bruto[i] != '&') {
      r += bruto[i];
      continue;
    }
    const size_t fim = bruto.find(';', i);
    if (fim == std::string::npos) {
      r += bruto.substr(i);
      break;
    }
    const std::string nome = bruto.substr(i + 1, fim - i - 1);
    if (nome == "lt") {
      r += '<';
    } else if (nome == "gt") {
      r += '>';
    } else if (nome == "amp") {
      r += '&';
    } else if (nome == "quot") {
      r += '"';
    } else if (nome == "apos") {
      r += '\'';
    } else {
      // Other references (numeric ones, say) never take part in a
      // placeholder: kept as written.
      r += bruto.substr(i, fim - i + 1);
    }
    i = fim;
  }
  return r;
}

// The tag's name ("w:t", "text:p"), a closing tag's without its slash.
std::string NomeTag(const std::string& tag) {
  size_t i = 1;
  if (i < tag.size() && tag[i] == '/') ++i;
  size_t f = i;
  while (f < tag.size() && tag[f] != ' ' && tag[f] != '/' && tag[f] != '>' && tag[f] != '\t' &&
         tag[f] != '\r' && tag[f] != '\n')
    ++f;
  return tag.substr(i, f - i);
}

// Replaces the placeholders of one text part. A word processor splits the
// text of a paragraph into runs wherever its formatting, spelling marks or
// editing history change, so a placeholder may lie across several text
// nodes: the nodes of one paragraph are read as one text, and a placeholder
// found in it leaves its value in the node where it began and is cut from
// the others. Values are not searched again, so one that holds its own
// placeholder does not loop.
std::string SubstituiMarcadores(const std::string& xml, bool word,
                                const std::map<std::string, std::string>& valores) {
  struct Trecho {
    size_t inicio, fim;        // the raw text in the part
    size_t tagInicio, tagFim;  // the tag right before it
  };
  struct Troca {
    size_t inicio, fim;
    std::string texto;
  };
  std::vector<Troca> trocas;
  std::vector<Trecho> grupo;

  auto processa = [&]() {
    if (grupo.empty()) return;
    std::vector<std::string> textos;
    std::string todo;
    std::vector<size_t> inicios;
    for (const Trecho& t : grupo) {
      inicios.push_back(todo.size());
      textos.push_back(TextoXml(xml.substr(t.inicio, t.fim - t.inicio)));
      todo += textos.back();
    }
    // The placeholders found, as [start, end) of the paragraph's text.
    std::vector<std::pair<size_t, size_t>> achados;
    std::vector<const std::string*> valoresAchados;
    for (size_t p = todo.find("<<"); p != std::string::npos;) {
      const size_t q = todo.find(">>", p + 2);
      if (q == std::string::npos) break;
      auto v = valores.find(todo.substr(p + 2, q - p - 2));
      if (v == valores.end()) {
        p = todo.find("<<", p + 1);
        continue;
      }
      achados.emplace_back(p, q + 2);
      valoresAchados.push_back(&v->second);
      p = todo.find("<<", q + 2);
    }
    for (size_t k = 0; k < grupo.size(); ++k) {
      const size_t a = inicios[k], b = a + textos[k].size();
      bool mudou = false, recebeValor = false;
      std::string novo;
      size_t pos = a;
      for (size_t m = 0; m < achados.size(); ++m) {
        const auto [ini, fim] = achados[m];
        if (fim <= a || ini >= b) continue;
        mudou = true;
        if (ini > pos) novo += todo.substr(pos, ini - pos);
        if (ini >= a) {
          novo += *valoresAchados[m];
          recebeValor = true;
        }
        pos = std::min(fim, b);
      }
      if (!mudou) continue;
      if (pos < b) novo += todo.substr(pos, b - pos);
      trocas.push_back({grupo[k].inicio, grupo[k].fim, XmlEscape(novo)});
      // A Word text node trims its blanks unless told to keep them.
      if (word && recebeValor &&
          xml.compare(grupo[k].tagInicio, grupo[k].tagFim - grupo[k].tagInicio, "<w:t>") == 0)
        trocas.push_back({grupo[k].tagInicio, grupo[k].tagFim, "<w:t xml:space=\"preserve\">"});
    }
    grupo.clear();
  };

  size_t tagInicio = 0, tagFim = 0;
  std::string ultimaTag;
  int paragrafos = 0;
  for (size_t i = 0; i < xml.size();) {
    if (xml[i] == '<') {
      size_t f;
      if (xml.compare(i, 4, "<!--") == 0) {
        f = xml.find("-->", i);
        f = f == std::string::npos ? xml.size() : f + 3;
      } else {
        f = xml.find('>', i);
        f = f == std::string::npos ? xml.size() : f + 1;
      }
      const std::string tag = xml.substr(i, f - i);
      const std::string nome = NomeTag(tag);
      if (nome == "w:p" || nome == "text:p" || nome == "text:h") {
        processa();
        const bool fecha = tag.size() > 1 && tag[1] == '/';
        const bool vazia = tag.size() > 2 && tag[tag.size() - 2] == '/';
        if (fecha)
          paragrafos = std::max(0, paragrafos - 1);
        else if (!vazia)
          ++paragrafos;
      }
      ultimaTag = tag;
      tagInicio = i;
      tagFim = f;
      i = f;
      continue;
    }
    size_t f = xml.find('<', i);
    if (f == std::string::npos) f = xml.size();
    // Word keeps a paragraph's text in its w:t nodes; ODF writes it in the
    // paragraph and its spans.
    const bool texto = word ? NomeTag(ultimaTag) == "w:t" && ultimaTag[1] != '/' &&
                                  ultimaTag[ultimaTag.size() - 2] != '/'
                            : paragrafos > 0;
    if (texto) grupo.push_back({i, f, tagInicio, tagFim});
    i = f;
  }
  processa();

  std::sort(trocas.begin(), trocas.end(),
            [](const Troca& x, const Troca& y) { return x.inicio < y.inicio; });
  std::string r;
  size_t pos = 0;
  for (const Troca& t : trocas) {
    r += xml.substr(pos, t.inicio - pos);
    r += t.texto;
    pos = t.fim;
  }
  r += xml.substr(pos);
  return r;
}

// The parts of an office file whose text the placeholders live in.
bool ParteDeTexto(const std::string& nome) {
  return nome == "content.xml" || nome == "styles.xml" ||
         (ComecaComOffice(nome, "word/") && TerminaCom(nome, ".xml") &&
          (ComecaComOffice(nome, "word/document") || ComecaComOffice(nome, "word/header") ||
           ComecaComOffice(nome, "word/footer")));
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
  return word_
             ? "Não foi possível acessar o modelo do Microsoft Word.\r\nVerifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!"
             : "Não foi possível acessar o modelo do OpenOffice.\r\nVerifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!";
}

void TModeloOffice::Grava(const std::string& destino,
                          const std::map<std::string, std::string>& valores) const {
  std::vector<ZipEntry> copia = partes_;
  for (ZipEntry& e : copia) {
    if (!ParteDeTexto(e.Name)) continue;
    e.Data = SubstituiMarcadores(e.Data, ComecaComOffice(e.Name, "word/"), valores);
  }
  WriteFileText(destino, WriteZip(copia));
}

}  // namespace vorta
