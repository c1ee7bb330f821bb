// The Amastel and Ulvenor forms number an incoming note on its first print
// from the company's note sequence: the number, the mark and the stock
// ledger's document stored all or nothing, the list's row showing it, and
// the long notes carried over to further sheets.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "frame/tests/PlanCheck.h"
#include "layouts/entradas/NotaEntradaLayout.h"
#include "layouts/entradas/U_ImpressaoNotaEntradaUlvenorNovo.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Amastel.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Ulvenor.h"
#include "layouts/entradas/tests/NotasEntradaTeste.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

// The incoming-note list as the numbering forms see it: its row's client,
// the property its print dialog chose, and the number its row shows (kept
// once stored, dropped when the numbering fails).
class ListaNotas : public TComponent, public TOrigemNotaEntrada {
 public:
  using TComponent::TComponent;
  double Cliente = 11, Transportadora = 0, Propriedade = 0;
  double NaLinha = 0, Pendente = 0;
  bool Recusa = false;
  double ClienteAtual() const override { return Cliente; }
  double TransportadoraAtual() const override { return Transportadora; }
  double PropriedadeImpressao() const override { return Propriedade; }
  void NumeroDaNota(double Numero) override {
    if (Recusa) throw Exception("A nota foi recusada pela lista.");
    Pendente = Numero;
  }
  void NumeroGravado() override { NaLinha = Pendente; }
  void NumeroDescartado() override { Pendente = 0; }
};

class NotasEntradaNumeradas : public NotasEntrada {
 protected:
  NotasEntradaNumeradas() {
    lista = std::make_unique<ListaNotas>(nullptr);
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, ENDERECO, "
        "NUMERO, BAIRRO, CIDADE, UF, CEP, INSCRICAO_ESTADUAL, FONE) VALUES (11, 100, 'MERCADO "
        "BOM LTDA', '12345678000199', 'RUA DOIS', '20', 'VILA', 'CAMPO GRANDE', 'MS', "
        "'79000000', '283', '6733330000')");
    db.exec(
        "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) VALUES "
        "(0, 'O MESMO')");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) VALUES "
        "(1, '1', 123)");
    db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET SEQUENCIAL_MATERIAL = SEQUENCIAL_ITEM_ENTRADA");
    for (int i : {1, 2})
      db.exec(
          "INSERT INTO VORTA_MAT.CONTA_CORRENTE_ESTOQUE (SEQUENCIAL_MATERIAL, "
          "SEQUENCIAL_NOTA_ENTRADA) VALUES (:I, 300)",
          {{"I", Variant(i)}});
    db.exec(
        "INSERT INTO VORTA_MAT.CONTA_CORRENTE_ESTOQUE (SEQUENCIAL_MATERIAL) VALUES (77)");  // another
                                                                                            // note's
  }
  std::vector<Pagina> Folhas(Layout layout) {
    layout(lista.get(), &rd, 300);
    return Paginas(rd.Texto());
  }
  // Number, mark, sequence and the ledger's documents, as stored.
  std::string Gravado() {
    return db.value(
                 "SELECT N.NOTA_ENTRADA || '/' || NVL(N.USO_INTERNO, '-') || '/' || "
                 "S.SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.NOTA_SAIDA_SEQUENCIA "
                 "S WHERE N.SEQUENCIAL_NOTA_ENTRADA = 300")
               .AsString() +
           "/" +
           db.value(
                 "SELECT LISTAGG(NVL(TO_CHAR(DOCUMENTO), '-'), ',') WITHIN GROUP (ORDER BY "
                 "SEQUENCIAL_MATERIAL) FROM VORTA_MAT.CONTA_CORRENTE_ESTOQUE")
               .AsString();
  }
  void Itens(int n) {
    db.exec("DELETE FROM VORTA_MAT.ITEM_ENTRADA");
    db.exec("DELETE FROM VORTA_MAT.MATERIAL WHERE CODIGO_MATERIAL > 1000");
    for (int i = 1; i <= n; ++i)
      Item(100 + i, 1000 + i,
           ("PECA " + std::string(i < 10 ? "0" : "") + std::to_string(i)).c_str(), 1, 10, 12);
  }
  std::unique_ptr<ListaNotas> lista;
};

TEST_F(NotasEntradaNumeradas, TheFirstPrintNumbersTheNoteAndTheNextWritesNothing) {
  for (Layout layout : {&Impressao_Nota_Entrada_Amastel, &Impressao_Nota_Entrada_Ulvenor}) {
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL, NOTA_ENTRADA = 555");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 123");
    db.exec("UPDATE VORTA_MAT.CONTA_CORRENTE_ESTOQUE SET DOCUMENTO = NULL");
    const Pagina p = Folhas(layout)[0];
    EXPECT_EQ(Gravado(), "124/I/124/124,124,-");
    EXPECT_EQ(lista->NaLinha, 124);
    if (layout == &Impressao_Nota_Entrada_Ulvenor) {
      EXPECT_EQ(TextoEm(p, 3, 130), "124");
      EXPECT_EQ(TextoEm(p, 64, 124), "124");
    } else {
      EXPECT_THAT(p, ::testing::Not(::testing::Contains(::testing::HasSubstr("124"))));
      // The observations at the form's place, below two items.
      EXPECT_EQ(TextoEm(p, 28, 20), "ENTREGA PARCIAL");
    }
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 200");
    Folhas(layout);
    EXPECT_EQ(Gravado(), "124/I/200/124,124,-");
  }
}

TEST_F(NotasEntradaNumeradas, ANumberEndingInSixZerosIsSkipped) {
  const struct {
    double sequencia;
    const char* gravado;
    const char* impresso;
  } casos[] = {{999999, "1000001", "000001"}, {1999999, "2000001", "000001"}, {41, "42", "42"}};
  for (const auto& c : casos) {
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL");
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :S",
            {{"S", Variant(c.sequencia)}});
    const Pagina p = Folhas(&ImpressaoNotaEntradaUlvenorNovo)[0];
    EXPECT_EQ(db.value("SELECT TO_CHAR(NOTA_ENTRADA) FROM VORTA_MAT.NOTA_ENTRADA").AsString(),
              c.gravado);
    EXPECT_EQ(TextoEm(p, 3, 130), c.impresso);
  }
}

// The list refusing the number, or the clerk cancelling the set-up, leaves
// the note, the sequence and the ledger as they were.
TEST_F(NotasEntradaNumeradas, ANumberingThatFailsLeavesNothingWritten) {
  lista->Recusa = true;
  EXPECT_THROW(Folhas(&Impressao_Nota_Entrada_Amastel), Exception);
  EXPECT_EQ(Gravado(), "555/-/123/-,-,-");
  EXPECT_EQ(lista->Pendente, 0);
  lista->Recusa = false;
  // The set-up cancelled: silent, before anything is numbered.
  class Cancela : public PrintDialogs {
   public:
    PrinterChoice ChoosePrinter(const PrintSetupRequest&) override {
      PrinterChoice c;
      c.Confirmed = false;
      return c;
    }
  } cancela;
  SetPrintDialogs(&cancela);
  EXPECT_THROW(Folhas(&Impressao_Nota_Entrada_Amastel), EAbort);
  SetPrintDialogs(&impressora);
  EXPECT_EQ(Gravado(), "555/-/123/-,-,-");
}

// A print that fails once the number was drawn (the items cannot be read)
// gives the number back with the job: nothing reaches the printer, the
// note, the sequence and the ledger stay as they were and the list's row
// drops the number.
TEST_F(NotasEntradaNumeradas, APrintThatFailsAfterTheNumberGivesItBack) {
  db.exec("DROP TABLE VORTA_MAT.ESTADO");
  for (Layout layout : {&Impressao_Nota_Entrada_Amastel, &Impressao_Nota_Entrada_Ulvenor}) {
    EXPECT_THROW(Folhas(layout), Exception);
    EXPECT_TRUE(RecordedPrintJobs().empty());
    EXPECT_EQ(Gravado(), "555/-/123/-,-,-");
    EXPECT_EQ(lista->Pendente, 0);
    EXPECT_EQ(lista->NaLinha, 0);
  }
}

TEST_F(NotasEntradaNumeradas, AmastelCarriesALongNoteOverWithItsTotal) {
  Itens(14);
  const std::vector<Pagina> um = Folhas(&Impressao_Nota_Entrada_Amastel);
  ASSERT_EQ(um.size(), 1u);
  EXPECT_EQ(Copy(TextoEm(um[0], 22, 7), 1, 7), "PECA 01");
  EXPECT_EQ(Copy(TextoEm(um[0], 35, 7), 1, 7), "PECA 14");
  EXPECT_EQ(Copy(TextoEm(um[0], 35, 79), 1, 11), "      10,00");
  EXPECT_EQ(Copy(TextoEm(um[0], 35, 91), 1, 6), "   12%");
  EXPECT_EQ(Copy(TextoEm(um[0], 10, 2), 1, 16), "MERCADO BOM LTDA");
  EXPECT_EQ(Copy(TextoEm(um[0], 10, 63), 1, 14), "12345678000199");  // as stored
  // Items that reach the observations' place push them below the last one.
  EXPECT_EQ(TextoEm(um[0], 36, 20), "ENTREGA PARCIAL");
  Itens(15);
  const std::vector<Pagina> dois = Folhas(&Impressao_Nota_Entrada_Amastel);
  ASSERT_EQ(dois.size(), 2u);
  EXPECT_EQ(TextoEm(dois[0], 36, 28), "A TRANSPORTAR....    140,00");
  EXPECT_EQ(Copy(TextoEm(dois[0], 42, 8), 1, 6), "******");
  EXPECT_EQ(TextoEm(dois[1], 23, 1), "DE TRANSPORTE .....  140,00");
  EXPECT_EQ(Copy(TextoEm(dois[1], 24, 7), 1, 7), "PECA 15");
  EXPECT_EQ(Copy(TextoEm(dois[1], 42, 80), 1, 16), "        1.234,50");
}

// Twenty items fit one Ulvenor sheet; 21 take two; 37 take three, the third
// with the header and the totals only.
TEST_F(NotasEntradaNumeradas, UlvenorCarriesALongNoteOverWithItsTotal) {
  Itens(20);
  const std::vector<Pagina> um = Folhas(&Impressao_Nota_Entrada_Ulvenor);
  ASSERT_EQ(um.size(), 1u);
  EXPECT_EQ(Copy(TextoEm(um[0], 38, 33), 1, 7), "PECA 20");
  Itens(21);
  const std::vector<Pagina> dois = Folhas(&Impressao_Nota_Entrada_Ulvenor);
  ASSERT_EQ(dois.size(), 2u);
  EXPECT_EQ(Copy(TextoEm(dois[0], 37, 33), 1, 7), "PECA 19");
  EXPECT_EQ(TextoEm(dois[0], 38, 32), "A TRANSPORTAR....    190,00");
  EXPECT_EQ(TextoEm(dois[0], 50, 64).substr(0, 8), "DIVERSAS");
  EXPECT_EQ(TextoEm(dois[1], 19, 32), "DE TRANSPORTE .....  190,00");
  EXPECT_EQ(Copy(TextoEm(dois[1], 21, 33), 1, 7), "PECA 21");
  Itens(37);
  const std::vector<Pagina> tres = Folhas(&Impressao_Nota_Entrada_Ulvenor);
  ASSERT_EQ(tres.size(), 3u);
  EXPECT_EQ(Copy(TextoEm(tres[2], 41, 105), 1, 21), std::string(13, ' ') + "1.234,50");
  // The form never asks for the printer's set-up.
  EXPECT_EQ(impressora.Vezes, 0);
}

// A property chosen in the list's print dialog replaces the client's address
// and is recorded on the note; the new form prints each item's IPI.
TEST_F(NotasEntradaNumeradas, UlvenorPrintsTheChosenPropertysAddressAndTheItemsIpi) {
  db.exec(
      "INSERT INTO VORTA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, BAIRRO, "
      "INSCRICAO_PRODUTOR, CNPJ, CIDADE, CEP, UF) VALUES (8, 'FAZENDA BOA VISTA', NULL, '9911', "
      "NULL, 'AQUIDAUANA', '79200000', 'MS')");
  lista->Propriedade = 8;
  db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET IPI = 5, VALOR_IPI = 3.5 WHERE CODIGO_MATERIAL = 8");
  db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET ICMS = NULL WHERE CODIGO_MATERIAL = 9");
  const Pagina p = Folhas(&ImpressaoNotaEntradaUlvenorNovo)[0];
  EXPECT_EQ(Copy(TextoEm(p, 13, 24), 1, 17), "FAZENDA BOA VISTA");
  EXPECT_EQ(Trim(Copy(TextoEm(p, 13, 81), 1, 20)), "");  // no district
  EXPECT_EQ(Copy(TextoEm(p, 15, 24), 1, 10), "AQUIDAUANA");
  EXPECT_EQ(Copy(TextoEm(p, 15, 102), 1, 4), "9911");
  EXPECT_EQ(Copy(TextoEm(p, 11, 101), 1, 14), "12345678000199");  // no CNPJ of its own
  EXPECT_EQ(db.value("SELECT ID_PROPRIEDADE_RURAL FROM VORTA_MAT.NOTA_ENTRADA").AsInteger(), 8);
  // BARBANTE (no ICMS rate) on line 19, SAL GROSSO on 20.
  EXPECT_EQ(Copy(TextoEm(p, 19, 123), 1, 3), "  %");
  EXPECT_EQ(Copy(TextoEm(p, 20, 123), 1, 3), "12%");
  // The form's IPI value box starts on the rate's last column, as it always
  // has: the value's blanks take the "%".
  EXPECT_EQ(Copy(TextoEm(p, 20, 127), 1, 11), " 5     3,50");
}

TEST_F(NotasEntradaNumeradas, PrintingANoteReadsNoLargeTableWhole) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  for (Layout layout : {&Impressao_Nota_Entrada_Amastel, &Impressao_Nota_Entrada_Ulvenor,
                        &ImpressaoNotaEntradaUlvenorNovo}) {
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL");
    SemVarreduras(db.connection(), grandes, {}, [&] { Folhas(layout); });
  }
}

}  // namespace
}  // namespace vorta
