// The Yorvela form of goods and services, read back from the printed pages:
// each section within its lines, the sections' totals carried over to
// further forms, and the services' total and ISS beside the lower section.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "frame/tests/PlanCheck.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Yorvela.h"
#include "layouts/entradas/tests/NotasEntradaTeste.h"

namespace vorta {
namespace {

class NotaEntradaYorvela : public NotasEntrada {
 protected:
  // The note with its goods and services at 10,00 each ("BEM nn", "SERV nn").
  void Itens(int bens, int servicos) {
    db.exec("DELETE FROM VORTA_MAT.ITEM_ENTRADA");
    int n = 0;
    auto insere = [&](const std::string& nome, const char* tipo) {
      ++n;
      db.exec(
          "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, TIPO_MATERIAL) VALUES (:M, :N, "
          ":T)",
          {{"M", Variant(2000 + n)}, {"N", Variant(nome)}, {"T", Variant(tipo)}});
      db.exec(
          "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
          "CODIGO_MATERIAL, QUANTIDADE_UND, UNIDADE_ENTRADA, VALOR_UNITARIO_ITEM, VALOR_TOTAL) "
          "VALUES (:I, 300, :M, 1, 'UN', 10, 10)",
          {{"I", Variant(500 + n)}, {"M", Variant(2000 + n)}});
    };
    for (int i = 1; i <= bens; ++i) insere("BEM " + Dois(i), i % 2 ? "P" : "M");
    for (int i = 1; i <= servicos; ++i) insere("SERV " + Dois(i), "S");
  }
  static std::string Dois(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }
  std::vector<Pagina> Folhas() {
    Impressao_Nota_Entrada_Yorvela(nullptr, &rd, 300);
    return Paginas(rd.Texto());
  }
  static std::string Em(const Pagina& p, int l, int c, int n) {
    return Copy(TextoEm(p, l, c), 1, n);
  }
};

TEST_F(NotaEntradaYorvela, TenGoodsFillOneFormAndTheObservationsFollowThem) {
  Itens(10, 0);
  const std::vector<Pagina> f = Folhas();
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(rd.FonteTamanhoPadrao, S12cpp);
  EXPECT_EQ(Em(f[0], 3, 86, 6), "000555");
  EXPECT_EQ(Em(f[0], 4, 74, 2), "XX");
  EXPECT_EQ(Em(f[0], 16, 49, 6), "CENTRO");
  EXPECT_EQ(Em(f[0], 26, 1, 16), " 2001     BEM 01");
  EXPECT_EQ(Em(f[0], 35, 11, 6), "BEM 10");
  EXPECT_EQ(Em(f[0], 35, 84, 10), "     10,00");
  EXPECT_EQ(Em(f[0], 36, 2, 15), "ENTREGA PARCIAL");
  EXPECT_EQ(Em(f[0], 58, 82, 10), "  1.234,50");
  EXPECT_EQ(Em(f[0], 84, 87, 6), "000555");
  EXPECT_EQ(TextoEm(f[0], 53, 84), "");  // no services: no services total
  EXPECT_EQ(Marca(), "I");
  // Shown in the preview, never with the printer's set-up.
  EXPECT_EQ(impressora.Previas, 1);
  EXPECT_EQ(impressora.Vezes, 0);
}

TEST_F(NotaEntradaYorvela, AnEleventhGoodsRowGoesToASecondFormWithTheCarriedTotal) {
  Itens(11, 0);
  const std::vector<Pagina> f = Folhas();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(TextoEm(f[0], 36, 28), "A TRANSPORTAR....    100,00");
  EXPECT_EQ(Em(f[0], 58, 8, 6), "******");
  EXPECT_EQ(Em(f[0], 65, 75, 9), "*********");
  EXPECT_EQ(TextoEm(f[0], 48, 86), "");  // no services, no stars there
  EXPECT_EQ(TextoEm(f[0], 84, 87), "555");
  EXPECT_EQ(Em(f[1], 14, 2, 9), " 00000045");
  EXPECT_EQ(TextoEm(f[1], 26, 2), "DE TRANSPORTE ..... 100,00");
  EXPECT_EQ(Em(f[1], 27, 11, 6), "BEM 11");
  EXPECT_EQ(Em(f[1], 28, 2, 15), "ENTREGA PARCIAL");
  EXPECT_EQ(Em(f[1], 58, 82, 10), "  1.234,50");
  EXPECT_EQ(TextoEm(f[1], 84, 87), "000555");
  EXPECT_EQ(Marca(), "I");
}

TEST_F(NotaEntradaYorvela, ServicesShareTheFormThatEndsTheGoods) {
  Itens(11, 2);
  db.exec(
      "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, IMPOSTO_CREDITADO) VALUES (9, 300, 11, 0.4)");
  const std::vector<Pagina> f = Folhas();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(Em(f[0], 42, 5, 7), "SERV 01");
  EXPECT_EQ(TextoEm(f[0], 43, 28), "A TRANSPORTAR....    10,00");
  EXPECT_EQ(TextoEm(f[0], 53, 86), "******");
  EXPECT_EQ(TextoEm(f[1], 42, 2), "DE TRANSPORTE ..... 10,00");
  EXPECT_EQ(Em(f[1], 43, 5, 7), "SERV 02");
  EXPECT_EQ(Em(f[1], 27, 11, 6), "BEM 11");
  EXPECT_EQ(TextoEm(f[1], 53, 84), "     20,00");
  EXPECT_EQ(TextoEm(f[1], 48, 84), "      0,40");
}

// One goods row and thirteen services: the services go first, the goods row
// joins the last of them on the next form.
TEST_F(NotaEntradaYorvela, AGoodsRowHeldBackForTheServicesDoesNotStopThePrint) {
  Itens(1, 13);
  const std::vector<Pagina> f = Folhas();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(Em(f[0], 42, 5, 7), "SERV 01");
  EXPECT_EQ(Em(f[0], 53, 5, 7), "SERV 12");
  EXPECT_EQ(TextoEm(f[0], 26, 1), "");
  EXPECT_EQ(Em(f[1], 26, 11, 6), "BEM 01");
  EXPECT_EQ(Em(f[1], 43, 5, 7), "SERV 13");
  EXPECT_EQ(Marca(), "I");
}

TEST_F(NotaEntradaYorvela, PrintingANoteReadsNoLargeTableWhole) {
  Itens(2, 2);
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  SemVarreduras(db.connection(), grandes, {}, [&] { Folhas(); });
}

}  // namespace
}  // namespace vorta
