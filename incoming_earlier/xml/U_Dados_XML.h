#pragma once
// "Dados XML" of the earlier incoming-note list: the same choice of source
// as the current dialog (an NF-e by key from the company's document
// manager, a CT-e from a file or from the folder file that holds a key),
// the same settings, preferences and backup move. What differs is the
// hand-over: the document goes to the earlier mapping form of its layout
// generation (the first form for NF-e 2.00 and CT-e 1.04, the V2 form for
// NF-e 3.10 and the other CT-e layouts, the V3 form for NF-e 4.00 and CT-e
// 3.00 or 4.00), which binds it; the dialog then refuses a key already
// entered, a recipient other than the company (in production), an unknown
// supplier and a CT-e taken by someone else before the form is shown.
//
// The list creates the dialog once (F_Dados_XML) and keeps it while it
// lives; the V3 form reads its document type and company, writes the
// recipient's CNPJ into it, commits through its connection, clears its key
// and asks it to move a folder CT-e once the note is saved.
#include <string>

#include "incoming/xml/U_Dados_XML_Novo.h"

namespace vorta {

class TF_Dados_XML : public TF_Dados_XML_Novo {
 public:
  explicit TF_Dados_XML(TComponent* owner);
  ~TF_Dados_XML() override;

  // The layout version of an NF-e's text: "2.00" when versao="2.00" (or
  // "2.0") occurs anywhere in it, else "4.00", else "3.10" by the same
  // search; empty when none occurs.
  static std::string VersaoNFe(const std::string& Texto);
  // Raises the manager's error answer, its marker found in any letter case.
  void VerificaRetornoErro(const std::string& Retorno);

 protected:
  void inicializaDePara(const std::string& texto, const std::string& sEspecie) override;
  void importaNFe(const std::string& chave) override;

 private:
  // The company's CGC as the register keeps it (the checks compare its
  // digits: the register may write it with punctuation).
  std::string CGCEmpresa();
  // Refuses, with the note that has it, a key already on an incoming note
  // of the company.
  void RecusaChaveImportada(const std::string& chave);
  void PedeDataECategoria();
};

extern TF_Dados_XML* F_Dados_XML;

}  // namespace vorta
