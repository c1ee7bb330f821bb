#pragma once
// A folder the XML source dialog reads CT-e from, with its backup folder:
// the company's XML-server settings the dialog asks for before it opens,
// the dialog itself (the one the mapping forms ask to move the file), and
// an import as the clerk makes it, through the dialog's folder mode into
// the mapping form of the document's layout.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "database/TestDatabase.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "platform/ui/ScriptedInteraction.h"

namespace vorta {

class PastaCTeXML {
 public:
  PastaCTeXML(TestDatabase& db, const std::string& nome)
      : pasta(std::filesystem::path(std::getenv("TMPDIR")) / nome) {
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta / "entrada");
    setenv("VORTA_KEYSTORE", (pasta / "registro.ini").c_str(), 1);
    db.exec(
        "INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, XML_HOST, XML_PORTA, XML_GRUPO, "
        "XML_USUARIO, XML_SENHA, EDOC_DELIMITADOR, IDENTIFICACAO_AMBIENTE_NFE) VALUES (1, "
        "'127.0.0.1', 1, '7', 'xmluser', 's3nha', '|', 2)");
    F_Dados_XML_Novo = make<TF_Dados_XML_Novo>(&Application(), "F_Dados_XML_Novo");
  }
  ~PastaCTeXML() {
    if (F_Dados_XML_Novo) F_Dados_XML_Novo->Free();
    unsetenv("VORTA_KEYSTORE");
    std::filesystem::remove_all(pasta);
  }

  // The document of that key, as a file of the searched folder.
  std::filesystem::path Escreve(const std::string& chave, const std::string& texto) {
    const auto arquivo = pasta / "entrada" / ("cte_" + chave + ".xml");
    std::ofstream(arquivo, std::ios::binary) << texto;
    return arquivo;
  }
  std::filesystem::path Backup(const std::filesystem::path& arquivo) const {
    return pasta / "backup" / arquivo.filename();
  }

  // The clerk picks the folder, the backup folder and the key, and works
  // the mapping form the dialog opens with `pessoa`.
  template <class Form>
  void Importa(ScriptedInteraction& ui, const std::string& chave,
               const std::function<void(Form&)>& pessoa) {
    ui.onModal<TF_Dados_XML_Novo>([&](TF_Dados_XML_Novo& d) {
      ui.onModal<Form>([&](Form& f) {
        pessoa(f);
        if (f.Visible()) f.Close();
      });
      d.RGPTIPO->userSelect(1);
      d.RGTipoImportacao->userSelect(1);
      d.edt_ChaveAcesso->SetText((pasta / "entrada").string());
      d.edtCaminhoBackup->SetText((pasta / "backup").string());
      d.edtChaveAcesso->SetText(chave);
      d.B_Importa->userClick();
      d.Close();
    });
    F_Dados_XML_Novo->ImportaXML(nullptr, Variant(1));
  }

  std::filesystem::path pasta;
};

}  // namespace vorta
