// The item form of a stand-alone note as a clerk fills it: the product
// brings its unit, ICMS situation, rate and nature from the beef group's
// row for the client's region; the values, the ICMS and the PIS and COFINS
// follow what is typed; the save keeps the item with its taxes and the
// header's totals, and a situation the plant does not have is refused with
// the item left as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

class Item : public StandaloneTest {
 protected:
  Item() {
    for (const char* sql : {
             "INSERT INTO VORTA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('MS', 'CO')",
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
             "('KG', 'Quilograma')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (1, 'Traseiro')",
             "INSERT INTO VORTA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS, "
             "DESCRICAO) VALUES (1, 10, 'CARNE')",
             // The cut sold by the box and by the unit, of one material.
             "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
             "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CAIXA, SEQUENCIAL_GRUPO_ICMS) "
             "VALUES (1, 101, 'Traseiro Bovino', 1, 'KG', NULL, 1), (2, 140, 'Traseiro "
             "(unidade)', 1, 'KG', 1, 1)",
             "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, "
             "SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, "
             "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, CALCULA_ICMSST_RETIDO_ANT, "
             "CODIGO_NATUREZA_OPERACAO) VALUES (1, 1, 30, 'CO', '000', 12, 0, '5101')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'Tributada integralmente', 1)",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, "
             "TIPO_NATUREZA, OPERACAO, NOME) VALUES ('5101', 'Venda', 'DE', 'S', 'Venda')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, "
             "OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('53', 'Saída não tributada', 'S', 2)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO, ALIQ_PIS_NAO_CUMULATIVO, "
             "ALIQ_COFINS_NAO_CUMULATIVO) VALUES ('01', 'Alíquota básica', 'S', 1, 1.65, 7.6)",
             "UPDATE VORTA.CONFIG_VORTA SET METODO_PIS_COFINS = 'METODO_A'",
         })
      db.exec(sql);
  }

  // A new note of 100,00 for client 10; then its items page, where "Adiciona"
  // opens the item form, on which `item` runs; `gravou`: an item was saved.
  void NoItem(const std::function<void(TF_Nota_Avulsa_Detalhe_Item&)>& item, bool gravou = true) {
    NovaNota();
    ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
      d.PageControl1->userSelect(d.tsItens);
      ui.onModal<TF_Nota_Avulsa_Detalhe_Item>(item);
      d.b_add_item->userClick();
      // A saved item changed the header's totals: the clerk keeps them.
      if (gravou)
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrYes);
      d.B_Sair->userClick();
    });
    Lista().B_Altera->userClick();
  }

  // Product 101: 10 pieces of 25 kg at 4,00 the kilo, CFOP 5101, no IPI,
  // PIS and COFINS at the basic rates.
  static void Traseiro(TF_Nota_Avulsa_Detalhe_Item& i) {
    i.DBEdit9->typeAndLeave("101");
    i.DBEditQuantidade->typeAndLeave("10");
    i.DBEditPeso->typeAndLeave("25");
    i.DBEditUnitario->typeAndLeave("4");
    i.DBEdit15->typeAndLeave("5101");
    i.PageControlImpostos->userSelect(i.tsIpi);
    i.DBEditSituacaoIpi->typeAndLeave("53");
    i.PageControlImpostos->userSelect(i.tsPisCofins);
    i.DBEditSituacaoPis->typeAndLeave("01");
  }

  std::string Linha(const std::string& sql) {
    auto r = db.exec(sql);
    std::string t;
    if (r.Rows.empty()) return t;
    for (const Variant& v : r.Rows.front()) t += (t.empty() ? "" : "|") + v.AsString();
    return t;
  }
};

TEST_F(Item, TheProductBringsItsGroupsTaxesAndTheSaveKeepsThemWithTheTotals) {
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    Traseiro(i);
    EXPECT_EQ(i.DBEditSituacaoIcms->Text(), "000");
    EXPECT_EQ(i.DBEditIcms->Text(), "12,00");
    EXPECT_EQ(i.DBEditTotal->Text(), "100,00");
    EXPECT_EQ(i.DBEditValorIcms->Text(), "12,00");
    i.B_Grava->userClick();
    for (const ShownError& e : takeErrors()) ADD_FAILURE() << e.Raw;
    i.B_Sair->userClick();
  });
  EXPECT_EQ(Linha("SELECT CODIGO_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, "
                  "CODIGO_SITUACAO_TRIBUTARIA, ICMS, BASE_CALCULO_ICMS, VALOR_ICMS_NFE, "
                  "CODIGO_NATUREZA_OPERACAO, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, "
                  "SITUACAO_TRIBUTARIA_COFINS FROM VORTA_MAT.ITEM_NOTA_SERVICO"),
            "101|10|25|4|100|000|12|100|12|5101|53|01|01");
  // The header adds the item up, and the note's ICMS row carries its tax.
  EXPECT_EQ(Linha("SELECT TOTAL_PRODUTOS, VALOR_TOTAL, PESO_BRUTO FROM VORTA_MAT.NOTA_SAIDA"),
            "100|100|25");
  EXPECT_EQ(Linha("SELECT BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO FROM VORTA_FIS.TRIBUTACAO_SAIDA "
                  "WHERE CODIGO_TIPO_IMPOSTO = 1"),
            "100|12|12");
}

// A note without items offers only to add one: deleting or changing an item
// that is not there would end in an error of the empty item list.
TEST_F(Item, ANewNoteOffersOnlyToAddAnItem) {
  NovaNota([&](TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->userSelect(d.tsItens);
    EXPECT_TRUE(d.b_add_item->Enabled());
    EXPECT_FALSE(d.b_modifica_item->Enabled());
    EXPECT_FALSE(d.b_exclui_item->Enabled());
  });
}

TEST_F(Item, AnIcmsSituationThePlantLacksIsRefusedAndNoItemIsWritten) {
  NoItem(
      [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        Traseiro(i);
        i.PageControlImpostos->userSelect(i.tsIcms);
        i.DBEditSituacaoIcms->typeText("090");
        ui.expectDlg(mtError, "Situação tributária do ICMS não informada ou inválida!");
        i.B_Grava->userClick();
        takeErrors();
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        i.B_Sair->userClick();
      },
      false);
  EXPECT_EQ(db.count("VORTA_MAT.ITEM_NOTA_SERVICO"), 0);
}

// A cut sold by the kilo: the weight's value is rounded to the cent, half
// up; a discount by value takes the percentage with it and leaves the taxes
// on what is left, and a discount put back to nothing clears both.
TEST_F(Item, TheKiloValueAndTheDiscountFollowWhatIsTyped) {
  NoItem(
      [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        i.DBEdit9->typeAndLeave("101");
        i.DBEditQuantidade->typeAndLeave("1");
        i.DBEditPeso->typeAndLeave("1,2345");
        i.DBEditUnitario->typeAndLeave("10");
        EXPECT_EQ(i.DBEditTotal->Text(), "12,35");
        i.DBEditPeso->typeAndLeave("12,345");
        EXPECT_EQ(i.DBEditTotal->Text(), "123,45");
        i.DBEditDescontoValor->typeAndLeave("23,45");
        EXPECT_EQ(i.DBEditTotal->Text(), "100,00");
        EXPECT_EQ(i.DBEditValorIcms->Text(), "12,00");
        EXPECT_NEAR(i.Item()->FieldByName("DESCONTO_PERCENTUAL")->AsFloat(), 2345.0 / 123.45, 1e-9);
        EXPECT_NEAR(i.Item()->FieldByName("BASE_CALCULO_PIS")->AsFloat(), 100, 1e-9);
        i.DBEditDescontoValor->typeAndLeave("0");
        EXPECT_EQ(i.Item()->FieldByName("DESCONTO_PERCENTUAL")->AsFloat(), 0);
        EXPECT_EQ(i.DBEditTotal->Text(), "123,45");
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        i.B_Sair->userClick();
      },
      false);
}

}  // namespace
}  // namespace vorta
