#pragma once
// The sale points' side of the console's fixture: the company's sale-point
// parameters (its manager account, NFC-e 4.00, homologation), three sale
// points (1 and 2 active and online, 3 inactive), and coupon 500 of sale
// point 1 in entry: an identified customer, two items and two receipts
// (cash with change and a card paid at the terminal). The console is
// created (not shown) and the NFC-e operations connected as the sale point.
#include <memory>
#include <string>

#include "edocs/console/U_eDoc.h"
#include "edocs/nfce_sat/NFCeTransmissao.h"
#include "edocs/tests/EdocsTest.h"
#include "platform/report/RDprint.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class NFCeTest : public EdocsTest {
 protected:
  NFCeTest();
  void TearDown() override;

  static constexpr const char* kChave = "31240311222333000181650010000001231000000019";

  // Adds coupon `id` of sale point 1 as described above, its key given.
  void NovoCupom(int id, const std::string& chave);
  void ColunaCupom(int id, const std::string& coluna, const std::string& valor);
  Variant ValorCupom(int id, const std::string& coluna);
  std::string SituacaoCupom(int id) { return ValorCupom(id, "SITUACAO").AsString(); }
  // Coupon `id` delivers to rural property 8, "FAZENDA BOA VISTA" of tax id
  // 12.345.678/0001-95 in Santa Rita D'Oeste (SP, 3547205), district
  // "ZONA RURAL", no number.
  void EntregaNaPropriedadeRural(int id);
  // Puts the coupon at the manager as a document it already keeps.
  void GuardaNoManager(const std::string& chave, const std::string& situacao);

  TF_eDoc* console = nullptr;
  std::unique_ptr<TNFCeTransmissao> nfce;
  TRichEdit* fita = nullptr;  // the coupon's tape
  TFormaEmissao normal;
};

}  // namespace vorta
