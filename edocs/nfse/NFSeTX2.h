#pragma once
// A service note (NFS-e) written as the manager's RPS text: the general
// "TecnoNFSe" tag set, or the tag set of the one municipality with its own
// (a company whose city is "TARVELO"), with its invoices and service items.
// The text is stored on the note as it is built.
#include <string>
#include <vector>

namespace vorta {

class TF_eDoc;
struct TNFe;

class TNFSeTX2 {
 public:
  explicit TNFSeTX2(TF_eDoc& console) : c_(console) {}

  // The company's city as its e-doc parameters name it.
  static std::string cidadeEmpresa(double empresa);
  static bool cidadePropria(const std::string& cidade);
  // The print data of the note's receivable titles; empty without titles.
  static std::string dadosImpressao(double idNota);
  // Builds the RPS of nota.id_nota into nota.NFe and stores it.
  void gerarNFSe(TNFe& nota);

 private:
  void incluirImpressoraTX2(TNFe& nota);
  void incluirEmailTX2NFSe(TNFe& nota);

  TF_eDoc& c_;
};

}  // namespace vorta
