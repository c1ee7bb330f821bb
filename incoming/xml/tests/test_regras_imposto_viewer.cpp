// The viewer of the rules an item took: each panel reads its rule by id,
// with the texts and formats the clerk reads, and a second showing reads the
// second item's rules.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "frame/tests/FrameTest.h"
#include "incoming/xml/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

namespace vorta {
namespace {

using Painel = std::map<std::string, std::string>;

// Turns a panel into a map from row caption to displayed text, which is what the tests compare.
// Each test opens the viewer through Mostra, which calls this for the three grids while the form
// is still showing. Hidden rows are left out, and two visible rows of the same caption would leave
// just the later one.
Painel Le(const TcxDBVerticalGrid& grade) {
  Painel p;
  for (int i = 0; i < grade.RowCount(); ++i)
    if (grade.Rows(i)->Visible) p[grade.Rows(i)->Caption] = grade.DisplayText(*grade.Rows(i));
  return p;
}

// Each test starts from the same few rules and its own viewer, held in the global the form's unit
// declares.
class RegrasImpostoViewer : public FrameTest {
 protected:
  void SetUp() override {
    db.exec(
        "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_NOTA, "
        "SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO) VALUES (10, 10, 'COMPRA INSUMOS')");
    db.exec(
        "INSERT INTO VORTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM) "
        "VALUES (55, '48191000')");
    // The rules refer to the supplier by ID_ENTIDADE 300, not by its code 7.
    db.exec(
        "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC) "
        "VALUES (7, 300, 'INSUMOS DO CAMPO EMBALAGENS LTDA', '12345678000195')");
    // Rule 1 fills the keys and leaves DIFAL_FORMA_CALCULO null; rule 2 has zero or null keys and
    // 'D'. Between them they cover both calculation texts and the blank nature.
    db.exec(
        "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, "
        "SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, NATUREZA_ESTABELECIMENTO, "
        "ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL, CODIGO_NATUREZA_OPERACAO, "
        "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, ALIQUOTA_REDUCAO, DATA_INICIAL, "
        "DIFAL_FORMA_CALCULO) VALUES (1, 10, 'SP', 'MS', 2, 1, 55, 2101, '000', 12, 1234.5, "
        "45366.5, NULL), (2, 10, 'PR', 'MS', 0, 0, NULL, 2102, '020', 7, 0, NULL, 'D')");
    // Rule 3 names no supplier and rule 4 names entity 300, so the panel is read both without and
    // with supplier texts.
    db.exec(
        "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, "
        "SEQUENCIAL_CATEGORIA_ENTRADA, ID_ENTIDADE, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) "
        "VALUES (3, 10, NULL, '49', 5), (4, 10, 300, '50', 10)");
    db.exec(
        "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS, "
        "SEQUENCIAL_CATEGORIA_ENTRADA, ENQUADRAMENTO_ESTABELECIMENTO, ID_ENTIDADE, "
        "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS, ALIQUOTA_COFINS) "
        "VALUES (5, 10, 1, 300, '50', 1.65, 7.6)");
    // Created without an owner, so TearDown has to delete it.
    F_Nota_Entrada_Detalhe_Item_RegrasImposto =
        new TF_Nota_Entrada_Detalhe_Item_RegrasImposto(nullptr);
    F_Nota_Entrada_Detalhe_Item_RegrasImposto->SetName("F_Nota_Entrada_Detalhe_Item_RegrasImposto");
  }
  void TearDown() override {
    // The form goes first, while what the base fixture set up is still there.
    delete F_Nota_Entrada_Detalhe_Item_RegrasImposto;
    FrameTest::TearDown();
  }

  // Shows the viewer for the ids and reads its three panels before leaving.
  std::array<Painel, 3> Mostra(double icms, double ipi, double pis) {
    std::array<Painel, 3> lidos;
    // The handler must be in place before ChamaTela, which returns only after the form is left. It
    // copies the panels before the click on B_Sair, since the click ends the showing.
    ui.onModal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(
        [&](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& f) {
          lidos = {Le(*f.cxDBVerticalGridICMS), Le(*f.cxDBVerticalGridIPI),
                   Le(*f.cxDBVerticalGridPISCOFINS)};
          f.B_Sair->userClick();
        });
    F_Nota_Entrada_Detalhe_Item_RegrasImposto->ChamaTela(icms, ipi, pis);
    return lidos;
  }
};

TEST_F(RegrasImpostoViewer, ShowsEachRuleWithItsTextsAndFormats) {
  auto [icms, ipi, pis] = Mostra(1, 3, 5);
  EXPECT_EQ(icms["Código Regra"], "1");
  EXPECT_EQ(icms["Categoria"], "COMPRA INSUMOS");
  EXPECT_EQ(icms["Natureza"], "Fabricante");
  EXPECT_EQ(icms["Enquadramento"], "Consumidor");
  EXPECT_EQ(icms["NCM"], "48191000");
  EXPECT_EQ(icms["CST"], "000");
  EXPECT_EQ(icms["Alíquota"], "12,00");
  // 1234.5 is shown with a dot for thousands, a comma for decimals and two places.
  EXPECT_EQ(icms["Redução"], "1.234,50");
  // The stored 45366.5 is day 45366 and half a day, hence 12:00.
  EXPECT_EQ(icms["Data Inicial"], "15/03/2024 12:00");
  // The rule's null calculation form shows as the single base.
  EXPECT_EQ(icms["Forma Cálculo"], "Base Única (Por Fora)");
  // The raw key column must not be a visible row. count is used because indexing the map would add
  // the caption with an empty text.
  EXPECT_EQ(icms.count("natureza_estabelecimento"), 0u);
  // A rule of no supplier still shows, its supplier's texts empty.
  EXPECT_EQ(ipi["Código Regra"], "3");
  EXPECT_EQ(ipi["CNPJ"], "");
  EXPECT_EQ(ipi["Razão Social"], "");
  EXPECT_EQ(ipi["Alíquota"], "5,00");
  EXPECT_EQ(pis["Razão Social"], "INSUMOS DO CAMPO EMBALAGENS LTDA");
  // The same code 1 that reads "Consumidor" in the ICMS panel reads "Pessoa Jurídica" here: each
  // panel has its own texts.
  EXPECT_EQ(pis["Enquadramento"], "Pessoa Jurídica");
  EXPECT_EQ(pis["Alíquota COFINS"], "7,60");
}

TEST_F(RegrasImpostoViewer, SecondShowingReadsTheSecondItemsRules) {
  // The first showing's texts are dropped; it runs so that the next one finds the panels already
  // filled with other rules.
  Mostra(1, 3, 5);
  auto [icms, ipi, pis] = Mostra(2, 4, 0);
  EXPECT_EQ(icms["Código Regra"], "2");
  EXPECT_EQ(icms["Forma Cálculo"], "Base Dupla (Por Dentro)");
  // Rule 2 holds nature 0, which has no text.
  EXPECT_EQ(icms["Natureza"], "");
  EXPECT_EQ(ipi["CNPJ"], "12345678000195");
  EXPECT_EQ(pis["Código Regra"], "");  // no rule: an empty panel
}

TEST_F(RegrasImpostoViewer, BoxesShareTheWidth) {
  auto& f = *F_Nota_Entrada_Detalhe_Item_RegrasImposto;
  f.Width = 1016;
  // Called directly, so the test does not depend on the width change raising the event.
  f.FormResize(&f);
  EXPECT_EQ(f.GroupBox3->Width, 305);
  EXPECT_EQ(f.GroupBox2->Width, 305);
  // The first box takes what the other two leave, 406 of 1016, so the three widths always add up
  // to the form's.
  EXPECT_EQ(f.GroupBox1->Width, 1016 - 610);
}

}  // namespace
}  // namespace vorta
