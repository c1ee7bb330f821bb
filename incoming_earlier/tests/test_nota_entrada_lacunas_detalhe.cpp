// The earlier detail's items quick search, what another issuer picked from
// the search does to an origin note of the previous one, and the natures
// the taxes tab offers.
#include <gtest/gtest.h>

#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class LacunasDetalheTest : public EarlierTest {
 protected:
  LacunasDetalheTest() {
    for (
        const char* sql : {
            "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
            "('KG', 'QUILOGRAMA')",
            "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES "
            "(10, 'SAL GROSSO', 'KG'), (12, 'SEMENTE DE CAPIM', 'KG'), (14, 'SACO DE RAFIA', "
            "'KG')",
            "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
            "VALUES (1, 1, 'CENTRAL')",
            "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
            "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_TOTAL) "
            "VALUES (1, 1, 10, 1, 1, 10, 10), (2, 1, 12, 1, 1, 20, 20), (3, 1, 14, 1, 1, 30, 30)",
            // The purchase category takes origin notes.
            "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET NOTA_COMPLEMENTO = 1",
        })
      db.exec(sql);
    InsereNota({1,
                101,
                "A",
                kHoje,
                kBoiGordo,
                1,
                kCompra,
                {{"NOTA_COMPLEMENTO", "'900'"}, {"SERIE_COMPLEMENTO", "'1'"}}});
  }
  static int Material(TF_Nota_Entrada_Detalhe& d) {
    return d.Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->AsInteger();
  }
  static std::string Campo(TF_Nota_Entrada_Detalhe& d, const char* campo) {
    return d.MainTable->FieldByName(campo)->AsString();
  }
  // The issuer search, looking for names starting with `nome`, returns
  // supplier `codigo`.
  void EscolheFornecedor(const std::string& nome, int codigo) {
    ui.onModal<TF_PesquisaGlobal5>([=](TF_PesquisaGlobal5& p) {
      p.Word_Search->typeText(nome);
      p.B_Localiza->userClick();
      ASSERT_TRUE(p.Query->Locate("Código", Variant(codigo)));
      p.B_OK->userClick();
    });
  }
};

// By code the item must be the typed one exactly and a code that is not a
// number empties the box; by description the first item that starts with
// the text, whatever its case. Changing the field starts a new search.
TEST_F(LacunasDetalheTest, TheItemsSearchFindsByCodeOrByTheStartOfTheName) {
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetItens);
    EXPECT_EQ(d.B_SelecionarTodos->Caption, "Se&leciona\nTudo");
    ASSERT_EQ(Material(d), 10);
    d.edtPesq->typeText("12");
    EXPECT_EQ(Material(d), 12);
    d.edtPesq->typeText("1");  // no item 1: the grid stays
    EXPECT_EQ(Material(d), 12);
    d.edtPesq->typeText("14a");
    EXPECT_EQ(d.edtPesq->Text(), "");
    EXPECT_EQ(Material(d), 12);

    d.edtPesq->typeText("14");
    d.cbCampoPesq->userSelect("Descrição");
    EXPECT_EQ(d.edtPesq->Text(), "");
    EXPECT_TRUE(d.edtPesq->Focused());
    d.edtPesq->typeText("sem");
    EXPECT_EQ(Material(d), 12);
    d.edtPesq->typeText("SAC");
    EXPECT_EQ(Material(d), 14);
    d.edtPesq->typeText("de capim");  // not the start of a name
    EXPECT_EQ(Material(d), 14);
  });
  ui.verifyAllConsumed();
}

// Another supplier picked from the search drops the origin note with a
// warning; picking the same supplier again keeps it.
TEST_F(LacunasDetalheTest, AnotherIssuerFromTheSearchDropsTheOriginNote) {
  // The issuer is chosen while the note has no items yet.
  db.exec("DELETE FROM VORTA_MAT.ITEM_ENTRADA");
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    EscolheFornecedor("FRIGORIFICO", kBoiGordo);
    d.b_fornecedor->userClick();
    EXPECT_EQ(Campo(d, "NOTA_COMPLEMENTO"), "900");
    EXPECT_EQ(Campo(d, "SERIE_COMPLEMENTO"), "1");

    EscolheFornecedor("EMBALAGENS", kEmbalagens);
    ui.expectDlg(mtWarning, "A Nota Fiscal de origem informada não pertence a esse fornecedor!");
    d.b_fornecedor->userClick();
    EXPECT_EQ(Campo(d, "CODIGO_FORNECEDOR"), std::to_string(kEmbalagens));
    EXPECT_EQ(Campo(d, "RAZAO_SOCIAL_FORNECEDOR"), "EMBALAGENS 10%_OFF");
    EXPECT_TRUE(d.MainTable->FieldByName("NOTA_COMPLEMENTO")->IsNull());
    EXPECT_TRUE(d.MainTable->FieldByName("SERIE_COMPLEMENTO")->IsNull());
  });
  ui.verifyAllConsumed();
}

// The nature box offers the natures of the note's tax lines: processing
// again brings in those of the lines it kept.
TEST_F(LacunasDetalheTest, TheNatureBoxFollowsTheNotesTaxLines) {
  db.exec(
      "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA, "
      "OPERACAO) VALUES ('2102', 'COMPRA FORA DO ESTADO', 'FE', 'E'), ('2556', 'USO E CONSUMO "
      "FORA DO ESTADO', 'FE', 'E')");
  db.exec(
      "UPDATE VORTA_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = 2102 WHERE "
      "SEQUENCIAL_NOTA_ENTRADA = 1");
  db.exec(
      "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
      "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ORIGEM) VALUES (90, 1, 1, 1, 2102, 60, 'A')");
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetImpostos);
    ASSERT_EQ(d.Edit1->Items.Count(), 1);
    // A line of another nature typed meanwhile stays through processing.
    db.exec(
        "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
        "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
        "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ORIGEM) VALUES (91, 1, 1, 2, 2556, 10, 'M')");
    d.b_gera_tributacao->userClick();
    ASSERT_EQ(d.Edit1->Items.Count(), 2);
    EXPECT_TRUE((d.Edit1->Items[0] == "2556" && d.Edit1->Items[1] == "2102") ||
                (d.Edit1->Items[0] == "2102" && d.Edit1->Items[1] == "2556"));
  });
  ui.verifyAllConsumed();
}

}  // namespace
