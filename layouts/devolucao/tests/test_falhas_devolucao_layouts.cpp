// Each return-note form under a database that fails at each of its
// statements: the return is numbered and marked printed with its sequence
// and its stock rows, or left as it was.
#include <gtest/gtest.h>

#include <string>

#include "layouts/devolucao/U_ImpressaoNotaDevolucaoEkron.h"
#include "layouts/devolucao/U_ImpressaoNotaDevolucaoUlvenorNovo.h"
#include "layouts/devolucao/U_ImpressaoNotaDevolucaoZolvita.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Amastel.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Brantel.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_BrantelCP.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Dalverine.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Belquino.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Carvessi.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Continuo.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Hostrava.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Gorvane_Plimvar.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Lumbrel.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Morvalia.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_NestavoNorte.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Pirulan.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Tavessa.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Ulvenor.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Velmora.h"
#include "layouts/devolucao/tests/NotasDevolucaoTest.h"

namespace vorta {
namespace {

// Prints the fixture's single return on each form of the table. Each case becomes a FaultedSave, a
// name and a Save that does one complete print, and goes to ExpectWholeOrNothing. Forms that
// number before they print and forms that mark afterwards are held to the same rule.
TEST_F(NotasDevolucao, EachFormNumbersAndMarksTheReturnWholeOrNotAtAll) {
  // Amastel's batches: the stock row the printed number goes to.
  db.exec(
      "INSERT INTO VORTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, "
      "SEQUENCIAL_PRODUTO) VALUES (700, 8)");
  // Ties stock row 700 to item 101, the three boxes of product 8; the item of product 9 is given
  // no batch.
  db.exec(
      "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE (ID_DEVOLUCAO_CLIENTE_ITEM_LOTE, "
      "ID_DEVOLUCAO_CLIENTE_ITEM, SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 101, 700)");
  // Left null, the screen's dialog would not open on the forms marked true below, and the
  // confirmations queued for them would go unused.
  tela->PrintDialog1 = make<TPrintDialog>(tela.get(), "PrintDialog1");
  const struct {
    const char* nome;
    Layout layout;
    // Has to agree with the form: true queues one confirmation of the screen's dialog for each
    // print, while with false nothing is queued and a set-up the form asks for is confirmed by the
    // fixture's impressora.
    bool dialogoDaTela;  // the form asks for the printer on the screen's dialog
  } casos[] = {
      {"Amastel", &Impressao_Nota_Devolucao_Amastel, false},
      {"Brantel", &Impressao_Nota_Devolucao_Brantel, true},
      {"BrantelCP", &Impressao_Nota_Devolucao_BrantelCP, true},
      {"Dalverine", &Impressao_Nota_Devolucao_Dalverine, false},
      {"Ekron", &ImpressaoNotaDevolucaoEkron, false},
      {"Gorvane", &Impressao_Nota_Devolucao_Gorvane, false},
      {"Gorvane Belquino", &Impressao_Nota_Devolucao_Gorvane_Belquino, false},
      {"Gorvane Carvessi", &Impressao_Nota_Devolucao_Gorvane_Carvessi, false},
      {"Gorvane Continuo", &Impressao_Nota_Devolucao_Gorvane_Continuo, false},
      {"Gorvane Hostrava", &Impressao_Nota_Devolucao_Gorvane_Hostrava, false},
      {"Gorvane Plimvar", &Impressao_Nota_Devolucao_Gorvane_Plimvar, false},
      {"Lumbrel", &Impressao_Nota_Devolucao_Lumbrel, false},
      {"Morvalia", &Impressao_Nota_Devolucao_Morvalia, true},
      {"NestavoNorte", &Impressao_Nota_Devolucao_NestavoNorte, true},
      {"Pirulan", &Impressao_Nota_Devolucao_Pirulan, false},
      {"Tavessa", &Impressao_Nota_Devolucao_Tavessa, true},
      {"Ulvenor", &Impressao_Nota_Devolucao_Ulvenor, false},
      {"UlvenorNovo", &ImpressaoNotaDevolucaoUlvenorNovo, false},
      {"Velmora", &Impressao_Nota_Devolucao_Velmora, true},
      {"Zolvita", &ImpressaoNotaDevolucaoZolvita, false},
  };
  for (const auto& c : casos) {
    // Names the form in a failure, since all of them share the same check.
    SCOPED_TRACE(c.nome);
    FaultedSave save;
    save.Name = std::string("a return's note printed on the ") + c.nome + " form";
    // As the host calls an export: what fails reaches the clerk.
    save.Save = [&] {
      // Queued inside Save because each run opens the dialog anew; a confirmation queued once
      // outside would serve the first run only.
      if (c.dialogoDaTela) ui.expectFileDialog("TPrintDialog").confirm();
      // tela and rd are the same objects in every run, so a form has to be able to start on an rd
      // that an earlier, failed print has used.
      Application().Dispatch([&] { c.layout(tela.get(), &rd); });
    };
    // The lambdas hold c and the fixture by reference, so the save has to be run within this turn
    // of the loop, after its Name and Save are set.
    ExpectWholeOrNothing(save);
  }
}

}  // namespace
}  // namespace vorta
