#pragma once
// The fixture of the freight-service screen's tests: the incoming-note
// fixture (companies, document models, categories, the carrier as supplier
// 70 with the materials its CT-e maps to) plus romaneio 10 of company 1: two
// authorised notes of orders 701 and 702 for the butcher's shop (client 60),
// each with its NF-e file and one item, carried by carrier 1 in truck
// ABC-1D23 with a trailer and driven by employee 31; the company's platform
// settings point at a stand-in of the platform started for the case, whose
// resources are registered for the integration log, and the CT-e import is
// configured (category 1, account 70, automatic incoming tax since 05/03).
//
//   AbreTela();
//   tela->btnEnviarNFe->userClick();
//   EXPECT_EQ(plataforma.Cargas().size(), 1u);
#include <string>
#include <vector>

#include "freight_soap/U_MultiCTe.h"
#include "freight_soap/standin/PlataformaFretesStandIn.h"
#include "incoming/tests/MapeamentoV3Test.h"

namespace vorta {

inline constexpr const char* kTokenMultiCTe = "segr&do<token>";
inline constexpr const char* kCnpjEmpresa = "11222333000181";

class MultiCTeTest : public IncomingTest {
 protected:
  MultiCTeTest();
  void TearDown() override;

  // The NF-e key of note 1001 or 1002.
  static std::string ChaveNota(int numero);
  // The NF-e file of a note, as the console stored it.
  static std::string XmlNota(int numero);
  // A note of romaneio 10: its outgoing note, NF-e and one item.
  void Nota(int numero, int pedido, const std::string& situacao = "A");

  TF_MultiCTe& AbreTela(double romaneio = 10);
  // The progress panel's lines.
  std::vector<std::string> Progresso() const;
  // The panel as one text, lines joined by "\n".
  std::string TextoProgresso() const;
  // The first value of a query (its text; "" for null).
  std::string Texto(const std::string& sql);

  PlataformaFretesStandIn plataforma{Opcoes()};
  TF_MultiCTe* tela = nullptr;

 private:
  static PlataformaFretesStandIn::Opcoes Opcoes();
};

}  // namespace vorta
