// The asset data of an incoming item beyond its code: brand and model by
// their codes, the existing asset an item of an "R" category refers to, and
// the serial and plate rows of the assets an item creates.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class ItemBensTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Item = TF_Nota_Entrada_Detalhe_Item_Novo;

  ItemBensTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1', CONTROLE_PATRIMONIAL = 1, "
             "OPERACAO_CONTROLE_PATRIMONIAL = 'A'",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "SITUACAO, "
             "CODIGO_ALMOXARIFADO, TIPO_MATERIAL) VALUES (10, 'TRATOR', 'UN', 'D', 1, 'M')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1)",
             // model code 1 exists under both brands
             "INSERT INTO VORTA_FIS.MARCA_BEM (ID_MARCA_BEM, CODIGO_MARCA_BEM, DESCRICAO) VALUES "
             "(71, 7, 'MASSEY'), (72, 8, 'VALTRA')",
             "INSERT INTO VORTA_FIS.MODELO_BEM (ID_MODELO_BEM, CODIGO_MODELO_BEM, ID_MARCA_BEM, "
             "DESCRICAO) VALUES (81, 1, 71, 'MF 4275'), (82, 1, 72, 'BM 125'), (83, 2, 72, 'BH "
             "180')",
             "INSERT INTO VORTA_FIS.CATEGORIA (ID_CATEGORIA, DESCRICAO) VALUES (3, 'MAQUINAS')",
             "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES "
             "(70, 'ABATE', 1)",
             "INSERT INTO VORTA_FIS.LOCAL (ID_LOCAL, DESCRICAO, CODIGO_OBJETO_CUSTO) VALUES (5, "
             "'GALPAO', 70)",
             // asset 1 of this company; code 5 of another company; code 2 written off
             "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO, "
             "COMPLEMENTO, ID_CATEGORIA, ID_MARCA_BEM, ID_MODELO_BEM, CODIGO_OBJETO_CUSTO, "
             "ID_LOCAL, RESPONSAVEL) VALUES (901, 1, 1, 'TRATOR', 'AZUL', 3, 71, 81, 70, 5, "
             "'JOAO')",
             "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO) VALUES "
             "(902, 5, 2, 'GERADOR')",
             "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO, "
             "DATA_BAIXA) VALUES (903, 2, 1, 'ARADO', DATE '2020-01-01')",
         })
      db.exec(sql);
    InsereNota({1, 101});
  }

  // A new item of `quantidade` units of 5 000.00 on note 101, on its asset tab.
  void NovoItem(const std::string& quantidade, const std::function<void(Item&)>& acao) {
    AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      ui.onModal<Item>([&](Item& i) {
        i.DBEdit1->typeAndLeave("10");
        i.DBEdit13->typeAndLeave(quantidade);
        i.DBEdit3->typeAndLeave("5000");
        i.PageControl1->userSelect(i.TabSheet1);
        acao(i);
      });
      d.b_add_item->userClick();
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }

  static std::string Texto(Item& i, const char* campo) {
    return i.MainTable->FieldByName(campo)->AsString();
  }
};

// A model code means a model only within its brand; the assets the item
// creates carry both.
TEST_F(ItemBensTest, TheModelIsTheOneOfTheItemsBrand) {
  NovoItem("2", [&](Item& i) {
    i.DBEditCodigoBemInicial->SetFocus();
    i.DBEditDescricaoBem->typeAndLeave("trator");
    i.DBEditComplementoBem->typeAndLeave("VERMELHO");
    i.DBEdit25->typeAndLeave("8");
    EXPECT_EQ(Texto(i, "DESC_MARCA_BEM"), "VALTRA");
    ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
      EXPECT_EQ(p.Query->RecordCount(), 2);
      p.Query->Locate("Código", Variant(1));
      p.B_OK->userClick();
    });
    i.SpeedButton4->userClick();
    EXPECT_EQ(Texto(i, "DESC_MODELO_BEM"), "BM 125");
    EXPECT_EQ(i.MainTable->FieldByName("ID_MODELO_BEM")->AsInteger(), 82);
    i.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_FIS.BEM WHERE ID_MARCA_BEM = 72 AND "
                     "ID_MODELO_BEM = 82 AND COMPLEMENTO = 'VERMELHO' AND SEQUENCIAL_ITEM_ENTRADA "
                     "IS NOT NULL")
                .AsInteger(),
            2);
}

// An item of an "R" category names one asset of the note's company in use
// and takes its data; its code is chosen once.
TEST_F(ItemBensTest, AnItemReferringToAnAssetTakesItsDataAndKeepsItsCode) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OPERACAO_CONTROLE_PATRIMONIAL = 'R'");
  NovoItem("1", [&](Item& i) {
    EXPECT_TRUE(i.DBEdit29->Visible());
    EXPECT_TRUE(i.DBEdit23->Visible());
    EXPECT_FALSE(i.DBEdit22->Visible());
    EXPECT_FALSE(i.DBEdit25->Visible());
    EXPECT_FALSE(i.tsSeriePlaca->TabVisible);
    EXPECT_FALSE(i.tsObjetoCusto->TabVisible);
    EXPECT_FALSE(i.cbGerarCIAP->Visible());
    EXPECT_FALSE(i.DBEditDescricaoBem->Enabled());
    // another company's code 5 is not this company's asset
    i.DBEdit29->typeAndLeave("5");
    EXPECT_TRUE(i.MainTable->FieldByName("ID_BEM")->IsNull());
    ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
      EXPECT_EQ(p.Query->RecordCount(), 1);
      p.Query->Locate("Código", Variant(1));
      p.B_OK->userClick();
    });
    i.SpeedButton8->userClick();
    EXPECT_EQ(i.MainTable->FieldByName("ID_BEM")->AsInteger(), 901);
    const struct {
      const char* campo;
      const char* valor;
    } copiados[] = {{"DESCRICAO_BEM", "TRATOR"},       {"COMPLEMENTO_BEM", "AZUL"},
                    {"DESC_CATEGORIA", "MAQUINAS"},    {"DESC_MARCA_BEM", "MASSEY"},
                    {"DESC_MODELO_BEM", "MF 4275"},    {"DESC_OBJETO_CUSTO", "ABATE"},
                    {"DESC_LOCAL", "GALPAO"},          {"RESPONSAVEL_BEM", "JOAO"},
                    {"CODIGO_OBJETO_CUSTO_BEM", "70"}, {"ID_LOCAL_BEM", "5"}};
    for (const auto& c : copiados) EXPECT_EQ(Texto(i, c.campo), c.valor) << c.campo;
    // once the item's checks pass, the asset can no longer be changed
    i.Detalhe()->BeforePostItemEntrada();
    EXPECT_FALSE(i.DBEdit29->Enabled());
    EXPECT_FALSE(i.SpeedButton8->Enabled());
    i.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT ID_BEM FROM VORTA_MAT.ITEM_ENTRADA WHERE CODIGO_BEM = 1").AsInteger(),
            901);
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_FIS.BEM").AsInteger(), 3);
}

// Each unit's asset has a serial row the clerk numbers; rows are neither
// added nor removed on the grid. Storing the item for them refuses a CIAP
// credit that is not below the unit value.
TEST_F(ItemBensTest, TheSerialRowsOfTheNewAssetsTakeTheirNumbers) {
  NovoItem("2", [&](Item& i) {
    // the next free code of the company: 6
    i.DBEditCodigoBemInicial->SetFocus();
    i.DBEditDescricaoBem->typeAndLeave("trator");
    i.MainTable->FieldByName("VALOR_BASE_CIAP_BEM")->SetValue(Variant(5000));
    ui.expectDlg(mtError,
                 "ATENÇÃO! O valor ICMS unitário do CIAP 5.000,00 (Aba Patrimônio) deve ser "
                 "menor que o valor unitário do item 5.000,00");
    i.PageControlPatrimonio->userSelect(i.tsSeriePlaca);
    EXPECT_TRUE(i.Q_SeriePlaca->IsEmpty());
    i.MainTable->FieldByName("VALOR_BASE_CIAP_BEM")->SetValue(Variant(0));
    i.PageControlPatrimonio->userSelect(i.tsLocalizacao);
    i.PageControlPatrimonio->userSelect(i.tsSeriePlaca);
    TQuery* series = i.Q_SeriePlaca;
    ASSERT_EQ(series->RecordCount(), 2);
    EXPECT_THROW(series->Append(), EAbort);
    EXPECT_THROW(series->Delete(), EAbort);
    series->First();
    EXPECT_EQ(series->FieldByName("SEQ")->AsInteger(), 1);
    EXPECT_EQ(series->FieldByName("CODIGO_BEM")->AsInteger(), 6);
    series->Edit();
    series->FieldByName("NUMERO_SERIE")->SetValue(Variant("SN-881"));
    series->FieldByName("NUMERO_PLACA_REGISTRO")->SetValue(Variant("ABC1D23"));
    series->Post();
    i.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT B.CODIGO_BEM FROM VORTA_MAT.ITEM_ENTRADA_BEM S, VORTA_FIS.BEM B "
                     "WHERE B.ID_BEM = S.ID_BEM AND S.NUMERO_SERIE = 'SN-881' AND "
                     "S.NUMERO_PLACA_REGISTRO = 'ABC1D23'")
                .AsInteger(),
            6);
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM").AsInteger(), 2);
}

}  // namespace
