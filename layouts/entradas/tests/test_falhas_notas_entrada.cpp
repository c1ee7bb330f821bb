// Each incoming-note form under a database that fails at each of its
// statements: the note is marked printed (numbered, on the forms that
// number it, with the sequence and the stock ledger's documents) or left as
// it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/tests/FrameTestPrint.h"
#include "layouts/entradas/NotaEntradaLayout.h"
#include "layouts/entradas/U_ImpressaoNotaEntradaEkron.h"
#include "layouts/entradas/U_ImpressaoNotaEntradaKantremoIlvaro.h"
#include "layouts/entradas/U_ImpressaoNotaEntradaUlvenorNovo.h"
#include "layouts/entradas/U_ImpressaoNotaEntradaZolvita.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Amastel.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_BrantelCP.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Fenwald.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Belquino.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Carvessi.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Continuo.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Hostrava.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Plimvar.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Lumbrel.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Pexaron.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Pirulan.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Tavessa.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Ulvenor.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Yorvela.h"
#include "layouts/entradas/tests/NotasEntradaTeste.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

// The incoming-note list the forms print from: its row's client, none for
// carrier, no property.
class ListaFalhasEntrada : public TComponent, public TOrigemNotaEntrada {
 public:
  using TComponent::TComponent;
  double ClienteAtual() const override { return 10; }
  double TransportadoraAtual() const override { return 0; }
  void NumeroDaNota(double) override {}
};

TEST_F(NotasEntrada, EachFormMarksOrNumbersTheNoteWholeOrNotAtAll) {
  db.exec("INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, '1', 123)");
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) VALUES "
      "(0, 'O MESMO')");
  ListaFalhasEntrada lista(nullptr);
  const struct {
    const char* nome;
    Layout layout;
  } casos[] = {
      {"Amastel", &Impressao_Nota_Entrada_Amastel},
      {"BrantelCP", &Impressao_Nota_Entrada_BrantelCP},
      {"Ekron", &ImpressaoNotaEntradaEkron},
      {"Fenwald", &Impressao_Nota_Entrada_Fenwald},
      {"Gorvane", &Impressao_Nota_Entrada_Gorvane},
      {"Gorvane Belquino", &Impressao_Nota_Entrada_Gorvane_Belquino},
      {"Gorvane Carvessi", &Impressao_Nota_Entrada_Gorvane_Carvessi},
      {"Gorvane Continuo", &Impressao_Nota_Entrada_Gorvane_Continuo},
      {"Gorvane Hostrava", &Impressao_Nota_Entrada_Gorvane_Hostrava},
      {"Gorvane Plimvar", &Impressao_Nota_Entrada_Gorvane_Plimvar},
      {"KantremoIlvaro", &ImpressaoNotaEntradaKantremoIlvaro},
      {"Lumbrel", &Impressao_Nota_Entrada_Lumbrel},
      {"Pexaron", &Impressao_Nota_Entrada_Pexaron},
      {"Pirulan", &Impressao_Nota_Entrada_Pirulan},
      {"Tavessa", &Impressao_Nota_Entrada_Tavessa},
      {"Ulvenor", &Impressao_Nota_Entrada_Ulvenor},
      {"UlvenorNovo", &ImpressaoNotaEntradaUlvenorNovo},
      {"Yorvela", &Impressao_Nota_Entrada_Yorvela},
      {"Zolvita", &ImpressaoNotaEntradaZolvita},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    FaultedSave save;
    save.Name = std::string("an incoming note printed on the ") + c.nome + " form";
    // As the host calls an export: what fails reaches the clerk.
    save.Save = [&] { Application().Dispatch([&] { c.layout(&lista, &rd, 300); }); };
    ExpectWholeOrNothing(save);
  }
}

// The clerk cancels the printer's set-up. Amastel, which numbers the note,
// stops there: nothing printed, nothing marked, and the next print asks
// again. Every other form that shows it prints and marks the note on the
// component's printer, and its first-print set-up is not asked again.
TEST_F(NotasEntrada, ACancelledSetUpStopsOnlyTheAmastelForm) {
  db.exec("INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, '1', 123)");
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) VALUES "
      "(0, 'O MESMO')");
  ListaFalhasEntrada lista(nullptr);
  class Cancela : public PrintDialogs {
   public:
    PrinterChoice ChoosePrinter(const PrintSetupRequest&) override {
      PrinterChoice c;
      c.Confirmed = false;
      return c;
    }
  } cancela;
  const struct {
    const char* nome;
    Layout layout;
    bool interrompe;
  } casos[] = {
      {"Amastel", &Impressao_Nota_Entrada_Amastel, true},
      {"BrantelCP", &Impressao_Nota_Entrada_BrantelCP, false},
      {"Ekron", &ImpressaoNotaEntradaEkron, false},
      {"Fenwald", &Impressao_Nota_Entrada_Fenwald, false},
      {"Gorvane", &Impressao_Nota_Entrada_Gorvane, false},
      {"Gorvane Continuo", &Impressao_Nota_Entrada_Gorvane_Continuo, false},
      {"KantremoIlvaro", &ImpressaoNotaEntradaKantremoIlvaro, false},
      {"Lumbrel", &Impressao_Nota_Entrada_Lumbrel, false},
      {"Pexaron", &Impressao_Nota_Entrada_Pexaron, false},
      {"Pirulan", &Impressao_Nota_Entrada_Pirulan, false},
      {"Tavessa", &Impressao_Nota_Entrada_Tavessa, false},
      {"Zolvita", &ImpressaoNotaEntradaZolvita, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL");
    // The forms that ask at every print, after the list's first, too.
    for (int tag : {0, 1}) {
      SCOPED_TRACE(tag);
      rd.Tag = tag;
      const size_t antes = RecordedPrintJobs().size();
      SetPrintDialogs(&cancela);
      if (c.interrompe) {
        EXPECT_THROW(c.layout(&lista, &rd, 300), EAbort);
      } else {
        EXPECT_NO_THROW(c.layout(&lista, &rd, 300));
      }
      SetPrintDialogs(&impressora);
      EXPECT_EQ(RecordedPrintJobs().size(), antes + (c.interrompe ? 0 : 1));
      EXPECT_EQ(Marca(), c.interrompe ? "-" : "I");
      if (tag == 0) {
        EXPECT_EQ(rd.Tag, c.interrompe ? 0 : 1);
      }
    }
  }
}

}  // namespace
}  // namespace vorta
