// What an item of an earlier incoming note is, as the clerk chooses it on the
// item form: the material typed, searched or named by the supplier's own
// code and what its registration brings, the warehouse it goes to, direct
// application, the storage-remittance note it returns from and a note that
// stands on an occurrence bulletin.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/C_PesquisaGlobal5.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "incoming_earlier/U_NotaEntradaDetalheItemAdicao.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class MaterialItemAntigoTest : public EarlierTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe;
  using Item = TF_Nota_Entrada_Detalhe_Item;

  MaterialItemAntigoTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1'",
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
             "('KG', 'QUILOGRAMA'), ('UN', 'UNIDADE')",
             "INSERT INTO VORTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM) "
             "VALUES (1, '2501.00.19')",
             // 10 salt stocked in 1; 11 tape, blocked; 13 a product; 14 a service;
             // 15 nowhere in stock and with no warehouse of its own; 16 kept in
             // the branch's warehouse only.
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "SITUACAO, CODIGO_ALMOXARIFADO, UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL, "
             "ID_CLASSIFICACAO_FISCAL) VALUES (10, 'SAL GROSSO', 'KG', 'D', NULL, 'N', 'M', 1), "
             "(11, 'FITA ADESIVA', 'UN', 'B', NULL, 'N', 'M', NULL), "
             "(13, 'CARNE MOIDA', 'KG', 'D', 1, 'N', 'P', NULL), "
             "(14, 'FRETE DE RACAO', 'UN', 'D', 1, 'N', 'S', NULL), "
             "(15, 'PECA AVULSA', 'UN', 'D', NULL, 'N', 'M', NULL), "
             "(16, 'ARAME', 'KG', 'D', 2, 'N', 'M', NULL)",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL'), (2, 2, 'FILIAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1), (11, 1, 1), (13, 1, 1), (14, 1, 1), (16, 2, 1)",
             "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
             "FATOR_CONVERSAO) VALUES (10, 'KG', 1)",
             "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
             "CODIGO_MATERIAL, UNIDADE, DESCRICAO_FATURAMENTO) VALUES (100, 1000, 'SAL 25KG', "
             "10, 'KG', 'SAL GROSSO MOIDO 25KG')",
         })
      db.exec(sql);
    InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"TOTAL_PRODUTOS", "100"}}});
  }

  double Coluna(const std::string& sql) { return db.value(sql).AsFloat(); }

  // Opens note 101 on its items tab, runs `acao` and leaves without saving
  // the header.
  void NaNota(const std::function<void(Detalhe&)>& acao) {
    if (!antiga) AbreAntiga();
    antiga->Q_Nota_Entrada->Close();
    antiga->Q_Nota_Entrada->Open();
    ASSERT_TRUE(antiga->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetItens);
      acao(d);
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Altera->userClick();
  }

  // A new item through "Adiciona", handled by `acao`.
  void NovoItem(const std::function<void(Item&)>& acao) {
    NaNota([&](Detalhe& d) {
      ui.onModal<Item>([&](Item& i) { acao(i); });
      d.b_add_item->userClick();
    });
  }

  static std::string Campo(Item& i, const char* campo) {
    return i.MainTable->FieldByName(campo)->AsString();
  }

  void Descarta(Item& i) {
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  }
};

TEST_F(MaterialItemAntigoTest, ANewItemTypedByItsMaterialCodeTakesItsRegistrationAndIsStored) {
  NovoItem([&](Item& i) {
    EXPECT_TRUE(i.b_fornecedor->Enabled());
    EXPECT_TRUE(i.b_almoxarifado->Enabled());
    // Without remittance returns the supplier's code follows the product code.
    EXPECT_FALSE(i.pnlNotaSaida->Visible());
    EXPECT_EQ(i.pnlFabricante->Left, i.pnlCodigoProduto->Left + i.pnlCodigoProduto->Width);
    i.DBEdit1->typeAndLeave("10");
    EXPECT_EQ(Campo(i, "NOME_MATERIAL"), "SAL GROSSO");
    EXPECT_EQ(Campo(i, "UNIDADE_ENTRADA"), "KG");
    EXPECT_EQ(Campo(i, "DESC_UNIDADE_ENTRADA"), "QUILOGRAMA");
    EXPECT_EQ(Campo(i, "CODIGO_NCM"), "2501.00.19");
    // the lowest active stock warehouse of the note's company
    EXPECT_EQ(Campo(i, "CODIGO_ALMOXARIFADO"), "1");
    EXPECT_EQ(Campo(i, "NOME_ALMOXARIFADO"), "CENTRAL");
    EXPECT_TRUE(i.cbAplicacaoDireta->Enabled());
    i.DBEdit13->typeAndLeave("4");
    i.DBEdit3->typeAndLeave("2,50");
    i.B_Grava->userClick();
    EXPECT_FALSE(i.Visible());
  });
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1 "
                   "AND CODIGO_MATERIAL = 10 AND CODIGO_ALMOXARIFADO = 1 AND UNIDADE_ENTRADA = "
                   "'KG' AND VALOR_MERCADORIA = 10 AND QUANTIDADE_UND = 4"),
            1);
}

// A stored item keeps its material and its warehouse; opened and left as it
// was, it asks nothing.
TEST_F(MaterialItemAntigoTest, AStoredItemKeepsItsMaterialAndWarehouse) {
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
      "VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, SITUACAO_TRIBUTARIA_IPI, "
      "BASE_CALCULO_ICMS, ICMS_DIFERIDO) VALUES (900, 1, 10, 1, 2, 2, 5, 10, 10, '003', 10, 0)");
  NaNota([&](Detalhe& d) {
    ui.onModal<Item>([&](Item& i) {
      EXPECT_TRUE(i.MainTable->FieldByName("CODIGO_MATERIAL")->ReadOnly);
      EXPECT_FALSE(i.b_fornecedor->Enabled());
      EXPECT_FALSE(i.DBEdit11->Enabled());
      EXPECT_FALSE(i.b_almoxarifado->Enabled());
      i.B_Sair->userClick();
    });
    d.b_modifica_item->userClick();
  });
}

// Each code is checked when the clerk leaves it; a refusal keeps the focus
// on the edit, a warning lets the clerk go on.
TEST_F(MaterialItemAntigoTest, AMaterialAndItsWarehouseAreCheckedWhenTheClerkLeavesThem) {
  NovoItem([&](Item& i) {
    ui.expectDlg(mtError, "Código Informado não é um material cadastrado!");
    i.DBEdit1->typeAndLeave("99");
    EXPECT_EQ(i.ActiveControl(), i.DBEdit1);
    EXPECT_TRUE(i.MainTable->FieldByName("NOME_MATERIAL")->IsNull());

    ui.expectDlg(mtError, "Este material não possui almoxarifado !");
    i.DBEdit1->typeAndLeave("15");
    EXPECT_EQ(i.ActiveControl(), i.DBEdit1);

    ui.expectDlg(mtInformation, "Código informado pertence a um material Bloqueado, verifique!");
    i.DBEdit1->typeAndLeave("11");
    EXPECT_EQ(Campo(i, "NOME_MATERIAL"), "FITA ADESIVA");
    EXPECT_EQ(Campo(i, "CODIGO_ALMOXARIFADO"), "1");

    // a warehouse of another company is refused; none clears the name
    ui.expectDlg(mtError,
                 "ATENÇÃO: O almoxarifado 2 não pertence a empresa 1, ou não pertence ao material "
                 "11! Por favor, verifique! ");
    i.DBEdit11->typeAndLeave("2");
    EXPECT_EQ(i.ActiveControl(), i.DBEdit11);
    i.DBEdit11->typeAndLeave("0");
    EXPECT_TRUE(i.MainTable->FieldByName("NOME_ALMOXARIFADO")->IsNull());
    Descarta(i);
  });
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 0);
}

// The material's own warehouse of another company is what is left when the
// company keeps no stock of it: the warehouse rule then tells the clerk.
TEST_F(MaterialItemAntigoTest, AMaterialStockedOnlyElsewhereFallsBackToItsOwnWarehouse) {
  NovoItem([&](Item& i) {
    ui.expectDlg(mtError,
                 "ATENÇÃO: O almoxarifado 2 não pertence a empresa 1, ou não pertence ao material "
                 "16! Por favor, verifique! ");
    i.DBEdit1->typeAndLeave("16");
    EXPECT_EQ(Campo(i, "CODIGO_ALMOXARIFADO"), "2");
    Descarta(i);
  });
}

// The company's automatic cost discount, which a product under PIS/COFINS
// substitution never takes.
TEST_F(MaterialItemAntigoTest, ANewItemTakesTheCompanysAutomaticCostDiscount) {
  db.exec(
      "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, DESCONTO_AUTOMATICO_CUSTO, "
      "PERCENTUAL_DESCONTO_CUSTO) VALUES (1, 1, 5)");
  for (const auto& [substituicao, desconto] : {std::pair{0, "5"}, std::pair{1, "0"}}) {
    SCOPED_TRACE(substituicao);
    db.exec("UPDATE VORTA_VEN.PRODUTO SET SUBSTITUICAO_PIS_COFINS = " +
            std::to_string(substituicao));
    NovoItem([&](Item& i) {
      i.DBEdit1->typeAndLeave("10");
      EXPECT_EQ(Campo(i, "PERCENTUAL_DESCONTO"), desconto);
      Descarta(i);
    });
  }
}

TEST_F(MaterialItemAntigoTest, AServiceIsADirectApplicationAndAProductNeverIs) {
  NovoItem([&](Item& i) {
    i.DBEdit1->typeAndLeave("14");
    EXPECT_EQ(Campo(i, "APLICACAO_DIRETA"), "1");
    EXPECT_FALSE(i.cbAplicacaoDireta->Enabled());
    Descarta(i);
  });
  NovoItem([&](Item& i) {
    i.DBEdit1->typeAndLeave("13");
    ui.expectDlg(
        mtError,
        "ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um "
        "produto e Aplicação Direta somente é permitido para Material e Serviço. Por favor "
        "verifique.");
    i.cbAplicacaoDireta->userClick();
    EXPECT_FALSE(i.cbAplicacaoDireta->Checked());
    EXPECT_EQ(Campo(i, "APLICACAO_DIRETA"), "0");
    Descarta(i);
  });
}

// A company abroad takes the item's IVA from the material and locks it; a
// material without its IVA parameters is told and its item goes on.
TEST_F(MaterialItemAntigoTest, ACompanyAbroadTakesTheMaterialsIva) {
  for (const char* sql : {
           "UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860",
           "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES "
           "('1102', 'COMPRA PARA COMERCIALIZACAO')",
           // a taxed rubro: the rubro's exit recomputes the tax by its situation
           "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
           "CODIGO_TIPO_TRIBUTACAO) VALUES ('040', 'IVA TASA BASICA', 1)",
           "UPDATE VORTA_MAT.MATERIAL SET IVA_CODIGO_CFOP = 1102, IVA_RUBRO = '040', IVA_INCISO "
           "= '3', IVA_CAIXA = '12', IVA_ALIQUOTA = 10 WHERE CODIGO_MATERIAL = 10",
       })
    db.exec(sql);
  NovoItem([&](Item& i) {
    i.DBEdit1->typeAndLeave("10");
    EXPECT_EQ(Campo(i, "CODIGO_NATUREZA_OPERACAO"), "1102");
    EXPECT_EQ(Campo(i, "CODIGO_SITUACAO_TRIBUTARIA"), "040");
    EXPECT_EQ(Campo(i, "IVA_CAIXA"), "12");
    EXPECT_EQ(Campo(i, "ICMS"), "10");
    EXPECT_FALSE(i.DBEdit18->Enabled());
    Descarta(i);
  });
  NovoItem([&](Item& i) {
    ui.expectDlg(mtError,
                 "ATENÇÃO! \rO Produto informado 13 - CARNE MOIDA\r não possui Parametros IVA "
                 "cadastrado para o mesmo! Por favor, verifique!");
    i.DBEdit1->typeAndLeave("13");
    EXPECT_EQ(Campo(i, "CODIGO_ALMOXARIFADO"), "1");
    Descarta(i);
  });
}

// With the suppliers' own codes the search lists the note's supplier's
// materials and those linked to no supplier; the supplier's code typed in
// "Código Fabricante" names the material too.
TEST_F(MaterialItemAntigoTest, TheSuppliersOwnCodesFindTheMaterial) {
  for (const char* sql : {
           "UPDATE VORTA.CONFIG_VORTA SET UTILIZA_MATERIAL_FORNECEDOR = 1",
           "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (CODIGO_MATERIAL, CODIGO_FORNECEDOR, "
           "CODIGO_MATERIAL_FORNECEDOR) VALUES (10, 50, 'SAL-50'), (11, 51, 'FITA-51')",
       })
    db.exec(sql);
  NovoItem([&](Item& i) {
    ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
      // every material but the tape, which only the other supplier sells
      EXPECT_EQ(p.Query->RecordCount(), 5);
      ASSERT_TRUE(p.Query->Locate("Código", Variant(14)));
      p.B_OK->userClick();
    });
    i.b_fornecedor->userClick();
    EXPECT_EQ(Campo(i, "NOME_MATERIAL"), "FRETE DE RACAO");

    i.Edit1->typeAndLeave("SAL-50");
    EXPECT_EQ(Campo(i, "CODIGO_MATERIAL"), "10");
    EXPECT_EQ(Campo(i, "NOME_MATERIAL"), "SAL GROSSO");
    EXPECT_EQ(Campo(i, "CODIGO_MATERIAL_FORNECEDOR"), "SAL-50");
    ui.expectDlg(mtError, "Código Material Fornecedor não Cadastrado !");
    i.Edit1->typeAndLeave("FITA-51");
    EXPECT_EQ(i.ActiveControl(), i.DBEdit1);
    EXPECT_EQ(Campo(i, "CODIGO_MATERIAL"), "10");
    Descarta(i);
  });
}

// Goods sent to storage at the supplier come back on the note: the item
// names the remittance note they left on.
TEST_F(MaterialItemAntigoTest, TheRemittanceNoteMustBeTheSuppliersStorageNoteOfTheMaterial) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET REALIZAR_APONTAMENTO_RET_REM = 1",
           "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
           "REMESSA_ARMAZENAGEM) VALUES (7, 'REMESSA ARMAZENAGEM', 1), (8, 'VENDA', 0)",
           "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (70, "
           "150, 'FRIGORIFICO BOI GORDO')",
           // 900 stored the salt with the supplier; 901 is a sale; 902 went elsewhere
           "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, "
           "SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, DATA_SAIDA) VALUES (9000, 900, 'I', 7, "
           "70, 45360), (9001, 901, 'I', 8, 70, 45360), (9002, 902, 'I', 7, 60, 45360)",
           "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
           "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO) VALUES (1, 9000, 100), (2, 9001, 100), "
           "(3, 9002, 100)",
       })
    db.exec(sql);
  NovoItem([&](Item& i) {
    ASSERT_TRUE(i.pnlNotaSaida->Visible());
    EXPECT_EQ(i.pnlNotaSaida->Left, i.pnlCodigoProduto->Left + i.pnlCodigoProduto->Width);
    EXPECT_EQ(i.pnlFabricante->Left, i.pnlNotaSaida->Left + i.pnlNotaSaida->Width);
    i.DBEdit1->typeAndLeave("10");
    ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
      EXPECT_EQ(p.Query->RecordCount(), 1);
      p.B_OK->userClick();
    });
    i.btnNotaRemessa->userClick();
    EXPECT_EQ(Campo(i, "SEQUENCIAL_NOTA_SAIDA"), "9000");
    for (const char* nota : {"901", "902"}) {
      SCOPED_TRACE(nota);
      ui.expectDlg(mtInformation, "Atenção! Nota Remessa não localizada. Por favor verifique.");
      i.edtNotaRemessa->typeAndLeave(nota);
      EXPECT_TRUE(i.MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->IsNull());
    }
    i.edtNotaRemessa->typeAndLeave("900");
    EXPECT_EQ(Campo(i, "SEQUENCIAL_NOTA_SAIDA"), "9000");
    i.edtNotaRemessa->typeAndLeave("");
    EXPECT_TRUE(i.MainTable->FieldByName("SEQUENCIAL_NOTA_SAIDA")->IsNull());
    Descarta(i);
  });
}

// A note that returns goods under an occurrence bulletin names the item as
// the goods were billed, and its quantity and values are the bulletin's.
TEST_F(MaterialItemAntigoTest, ANoteOnABulletinNamesTheItemAsBilledAndLocksItsValues) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1",
           "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
           "SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_EMPRESA, SEQUENCIAL_NOTA_ENTRADA, OPERACAO, "
           "DATA) VALUES (70, 1, 60, 1, 1, 'I', 45360)",
           "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
           "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO) VALUES (1, 70, 100)",
       })
    db.exec(sql);
  NovoItem([&](Item& i) {
    i.DBEdit1->typeAndLeave("10");
    EXPECT_EQ(Campo(i, "NOME_MATERIAL"), "SAL GROSSO MOIDO 25KG");
    ui.expectDlg(mtWarning,
                 "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia "
                 "vinculado na Nota de Entrada ");
    i.DBEdit13->typeText("4");
    for (TDBEdit* e : {i.DBEdit13, i.DBEdit3, i.DBEdit14}) EXPECT_FALSE(e->Enabled());
    Descarta(i);
  });
}

}  // namespace

namespace {

// An item of an import note carries its import declaration: the state of
// clearance (never "EX"), the exporter and intermediary by their codes, the
// transport route and the declaration's additions, which hang on the stored
// item.
TEST_F(MaterialItemAntigoTest, AnImportItemCarriesItsDeclarationAndAdditions) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPORTACAO = 1",
           "INSERT INTO VORTA_MAT.ESTADO (UF, NOME) VALUES ('EX', 'EXTERIOR')",
           "UPDATE VORTA_MAT.FORNECEDOR SET SITUACAO = 'I' WHERE CODIGO_FORNECEDOR = 51",
       })
    db.exec(sql);
  NovoItem([&](Item& i) {
    ASSERT_TRUE(i.TS_Importacao->TabVisible);
    i.DBEdit1->typeAndLeave("10");
    i.DBEdit13->typeAndLeave("4");
    i.DBEdit3->typeAndLeave("2,50");
    i.PageControl1->userSelect(i.TS_Importacao);
    ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
      EXPECT_EQ(p.Query->RecordCount(), 2);
      EXPECT_FALSE(p.Query->Locate("UF", Variant("EX")));
      ASSERT_TRUE(p.Query->Locate("UF", Variant("SP")));
      p.B_OK->userClick();
    });
    i.B_UF_Desembaracao->userClick();
    EXPECT_EQ(Campo(i, "UF_DESEMBARACO_DESCRICAO"), "SAO PAULO");
    i.DBEdit66->typeAndLeave("ex");
    EXPECT_TRUE(i.MainTable->FieldByName("UF_DESEMBARACO_DESCRICAO")->IsNull());

    i.DBEdtExportador->typeAndLeave("50");
    EXPECT_EQ(Campo(i, "RAZAO_FORNECEDOR_EXPORTADOR"), "FRIGORIFICO BOI GORDO");
    EXPECT_EQ(Campo(i, "ID_ENTIDADE_EXPORTADOR"), "150");
    // an inactive supplier exports nothing
    i.DBEdtExportador->typeAndLeave("51");
    EXPECT_TRUE(i.MainTable->FieldByName("RAZAO_FORNECEDOR_EXPORTADOR")->IsNull());
    EXPECT_TRUE(i.MainTable->FieldByName("ID_ENTIDADE_EXPORTADOR")->IsNull());

    i.PageControl3->userSelect(i.tsIntermediador);
    i.rgTipoIntermediador->userSelect(2);
    ASSERT_TRUE(i.DBIntermediador->Visible());
    i.DBIntermediador->typeAndLeave("160");
    EXPECT_EQ(Campo(i, "NOME_INTERMEDIADOR"), "ACOUGUE CENTRAL");
    // on its own account the import names no intermediary
    i.rgTipoIntermediador->userSelect(0);
    EXPECT_FALSE(i.DBIntermediador->Visible());
    EXPECT_TRUE(i.MainTable->FieldByName("IMPORT_ID_ENTIDADE_INTER")->IsNull());
    EXPECT_TRUE(i.MainTable->FieldByName("NOME_INTERMEDIADOR")->IsNull());
    i.rgViaTransporteIntermediador->userSelect(0);
    ASSERT_TRUE(i.DBEValorAdicionalRenovacao->Visible());
    i.DBEValorAdicionalRenovacao->typeAndLeave("12,50");
    i.rgViaTransporteIntermediador->userSelect(6);
    EXPECT_FALSE(i.DBEValorAdicionalRenovacao->Visible());
    EXPECT_EQ(Campo(i, "IMPORT_VALOR_ADICIONAL_RENOV"), "0");

    // The declaration the note asks of an import item before it is stored,
    // so that only the state of clearance is left wrong.
    i.PageControl3->userSelect(i.tsDeclaracao);
    i.cxDBRadioGroup2->userSelect(0);
    i.DBEdit62->typeAndLeave("2401234567");
    i.cxDBDateEdit1->typeAndLeave("10/01/2024");
    i.DBEdit67->typeAndLeave("SANTOS");
    i.cxDBDateEdit2->typeAndLeave("12/01/2024");
    i.DBEdtExportador->typeAndLeave("50");
    i.PageControl3->userSelect(i.tsValoresImportacao);
    i.DBEdit26->typeAndLeave("100,00");
    i.DBEdit36->typeAndLeave("0,00");
    i.DBEdit64->typeAndLeave("0,00");

    // The addition stores the item first: a state "EX" refuses it.
    i.PageControl3->userSelect(i.tsAdicao);
    ui.expectDlg(mtWarning, "UF do desembaraço deve ser diferente de EX!");
    i.SpeedButton12->userClick();
    EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE UF_DESEMBARACO = 'EX'"), 0);
    i.PageControl3->userSelect(i.tsDeclaracao);
    i.DBEdit66->typeAndLeave("SP");
    i.DBEdtExportador->typeAndLeave("50");
    i.PageControl3->userSelect(i.tsAdicao);
    ui.onModal<TF_NotaEntradaDetalheItemAdicao>([&](TF_NotaEntradaDetalheItemAdicao& a) {
      ui.expectDlg(mtWarning, "O campo número adição deve ser informado!");
      a.B_Grava->userClick();
      a.DBEdtNumeroAdicao->typeAndLeave("1");
      ui.expectDlg(mtWarning, "Código do Fabricante inválido ou não informado!");
      a.B_Grava->userClick();
      a.DBEdtCodFabricante->typeAndLeave("50");
      a.DBEdtDesconto->typeAndLeave("3,00");
      a.B_Grava->userClick();
    });
    i.SpeedButton12->userClick();
    EXPECT_EQ(i.Q_Adicao->RecordCount(), 1);
    i.B_Grava->userClick();
  });
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA I, "
                   "VORTA_MAT.ITEM_ENTRADA_ADICAO A WHERE A.SEQUENCIAL_ITEM_ENTRADA = "
                   "I.SEQUENCIAL_ITEM_ENTRADA AND A.NUMERO_ADICAO = 1 AND A.CODIGO_FABRICANTE = "
                   "150 AND A.DESCONTO = 3 AND I.UF_DESEMBARACO = 'SP' AND "
                   "I.ID_ENTIDADE_EXPORTADOR = 150 AND I.TPVIA_TRANSPORTE_INTERMEDIARIO = 7"),
            1);
}

}  // namespace

namespace {

// The social-security retention of a service item: its base from the item's
// values, the tax type's rates, the retentions the database computes or the
// clerk releases, and what suspension processes spare.
class RetencaoItemAntigoTest : public MaterialItemAntigoTest {
 protected:
  using Processos = TF_Nota_Entrada_Detalhe_Item_Processos;

  RetencaoItemAntigoTest() {
    for (const char* sql : {
             // a Brazilian service taken without ICMS, IPI or PIS/COFINS credit
             "UPDATE VORTA_FIS.PAIS SET CODIGO_PAIS = 55",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
             "TIPO_NATUREZA) VALUES ('1933', 'AQUISICAO DE SERVICO', 'E', 'DE')",
             "INSERT INTO VORTA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES "
             "(13, 'OUTRAS')",
             "INSERT INTO VORTA_FIS.BASE_CREDITO_CFOP (CODIGO_BASE_CREDITO, "
             "CODIGO_NATUREZA_OPERACAO) VALUES (13, '1933')",
             "INSERT INTO VORTA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES "
             "(101, 'ALIQUOTA BASICA')",
             "INSERT INTO VORTA_FIS.TIPO_CREDITO_CFOP (CODIGO_TIPO_CREDITO, "
             "CODIGO_NATUREZA_OPERACAO) VALUES (101, '1933')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('090', 'OUTRAS', 3)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, "
             "OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('03', 'NAO TRIBUTADA', 'E', 3)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('98', 'OUTRAS', 'E', 2)",
             // 7 for every category; 8 only for returns
             "INSERT INTO VORTA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, "
             "REINF_RETENCAO_PREVIDENCIARIA, PERMITIR_TODAS_CATEGORIAS, REINF_ALIQUOTA_PRINCIPAL, "
             "REINF_ALIQUOTA_CPRB, REINF_ALIQUOTA_15_ANOS, REINF_ALIQUOTA_20_ANOS, "
             "REINF_ALIQUOTA_25_ANOS, PERMITIR_ALIQUOTAS_DIVERSAS) VALUES (7, 'INSS RETIDO', 1, 1, "
             "NULL, 11, 3.5, 4, 3, 2, 0), (8, 'INSS DEVOLUCAO', 1, 1, 0, 11, 3.5, 4, 3, 2, 0)",
             "INSERT INTO VORTA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA (CODIGO_TIPO_IMPOSTO, "
             "SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (8, 2)",
             "INSERT INTO VORTA_FIS.REINF_CLASSIFICACAO_SERVICO (CODIGO, DESCRICAO) VALUES "
             "(100000001, 'Limpeza, conservação ou zeladoria')",
             "INSERT INTO VORTA_FIS.REINF_PROCESSO (ID_REINF_PROCESSO, NUMERO_PROCESSO, "
             "CODIGO_TIPO_PROCESSO, CODIGO_EMPRESA) VALUES (1, '00012345620234036100', 2, 1)",
             "INSERT INTO VORTA_FIS.REINF_PROCESSO_SUSPENSAO (ID_REINF_PROCESSO_SUSPENSAO, "
             "ID_REINF_PROCESSO, CODIGO_SUSPENSAO, CODIGO_INDICATIVO_SUSPENSAO) VALUES (11, 1, "
             "'1', '01')",
         })
      db.exec(sql);
  }

  static double Valor(Item& i, const char* campo) {
    return i.MainTable->FieldByName(campo)->AsFloat();
  }

  // A new service item of 1000.00 with 50.00 of expenses and 30.00 of the
  // note's discount, on the retention tab.
  void ItemDeServico(const std::function<void(Item&)>& acao) {
    NovoItem([&](Item& i) {
      i.DBEdit1->typeAndLeave("14");
      i.DBEdit13->typeAndLeave("1");
      i.DBEdit3->typeAndLeave("1000");
      for (const auto& [campo, valor] :
           {std::pair<const char*, Variant>{"CODIGO_NATUREZA_OPERACAO", Variant("1933")},
            {"CODIGO_SITUACAO_TRIBUTARIA", Variant("090")},
            {"SITUACAO_TRIBUTARIA_IPI", Variant("03")},
            {"SITUACAO_TRIBUTARIA_PIS", Variant("98")},
            {"CODIGO_BASE_CREDITO", Variant(13)},
            {"CODIGO_TIPO_CREDITO", Variant(101)}})
        i.MainTable->FieldByName(campo)->SetValue(valor);
      i.MainTable->FieldByName("DESPESAS_ACESSORIAS")->SetValue(Variant(50));
      i.MainTable->FieldByName("DESCONTO_NOTA")->SetValue(Variant(30));
      i.PageControl4->userSelect(i.tbPrevidencia);
      acao(i);
    });
  }

  // One process row of suspension 11 sparing `valor`, through "Detalhes".
  void Processo(TLabel* detalhes, double valor) {
    ui.onModal<Processos>([&](Processos& p) {
      ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& s) {
        ASSERT_TRUE(s.Query->Locate("ID", Variant(11)));
        s.DBGrid1DblClick(s.DBGrid1);
      });
      p.b_add_obj_custo_empenho->userClick();
      p.qryItemProcesso->FieldByName("VALOR")->SetValue(Variant(valor));
      p.qryItemProcesso->Post();
      p.B_Sair->userClick();
    });
    detalhes->userClick();
  }
};

TEST_F(RetencaoItemAntigoTest, TheRetentionIsComputedFromTheItemAndSavedWithIt) {
  ItemDeServico([&](Item& i) {
    // switched off, the lookups and the codes are locked
    EXPECT_TRUE(i.edtTipoImposto->ReadOnly);
    EXPECT_EQ(i.edtTipoImposto->Color, clBtnFace);
    EXPECT_FALSE(i.btnTipoImposto->Enabled());
    i.chkPossuiContribuicao->userClick();
    // goods and expenses less the note's discount share
    EXPECT_EQ(Valor(i, "PREV_BASE_CALCULO"), 1020);
    EXPECT_FALSE(i.edtTipoImposto->ReadOnly);
    i.edtTipoImposto->typeAndLeave("7");
    EXPECT_EQ(Campo(i, "DESCRICAO_TIPO_IMPOSTO"), "INSS RETIDO");
    EXPECT_EQ(Valor(i, "PREV_ALIQUOTA"), 11);
    EXPECT_EQ(Valor(i, "PREV_RETENCAO_PRINCIPAL"), 112.2);
    EXPECT_TRUE(i.edtPrincipalAliq->ReadOnly);
    // Not without the service it retains for.
    ui.expectDlg(mtWarning,
                 "Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do "
                 "item da Nota de Entrada!");
    i.B_Grava->userClick();
    EXPECT_TRUE(i.Visible());
    i.edtTipoServico->typeAndLeave("100000001");
    EXPECT_EQ(Campo(i, "DESCRICAO_TIPO_SERVICO"), "Limpeza, conservação ou zeladoria");
    i.edtPrincipalSub->typeAndLeave("20");
    i.pcPrevidencia->userSelect(i.tsRetencaoAdicional);
    i.edt15Anos->typeAndLeave("500");
    EXPECT_EQ(Valor(i, "PREV_RETENCAO_ADICIONAL"), 20);
    EXPECT_EQ(Valor(i, "PREV_TOTAL_PRINCIPAL"), 92.2);
    EXPECT_EQ(Valor(i, "PREV_TOTAL_GERAL"), 112.2);
    i.B_Grava->userClick();
  });
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE PREV_POSSUI_CONTRIBUICAO = 1 "
                   "AND CODIGO_TIPO_IMPOSTO = 7 AND CODIGO_TIPO_SERVICO = 100000001 AND "
                   "PREV_BASE_CALCULO = 1020 AND PREV_RETENCAO_PRINCIPAL = 112.2 AND "
                   "PREV_BASE_15_ANOS = 500 AND PREV_RETENCAO_ADICIONAL = 20"),
            1);
}

// The base leaves the discount out when the item does not consider it, and
// a base already typed stays; the provider decides the principal rate; a
// type the category may not use is not found.
TEST_F(RetencaoItemAntigoTest, TheBaseAndRateFollowTheItemTheProviderAndTheCategory) {
  const struct {
    const char* nome;
    const char* preparo;
    const char* naoConsidera;
    double baseTipada, base, aliquota;
  } casos[] = {
      {"gross revenue, discount left out",
       "UPDATE VORTA_MAT.FORNECEDOR SET PREVIDENCIA_SOBRE_RECEITA_BRU = 1", "1", 0, 1050, 3.5},
      {"payroll, base typed",
       "UPDATE VORTA_MAT.FORNECEDOR SET PREVIDENCIA_SOBRE_RECEITA_BRU = NULL", "0", 800, 800, 11},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec(c.preparo);
    ItemDeServico([&](Item& i) {
      i.MainTable->FieldByName("NAO_CONSIDERA_DESCONTO")->SetValue(Variant(c.naoConsidera));
      if (c.baseTipada)
        i.MainTable->FieldByName("PREV_BASE_CALCULO")->SetValue(Variant(c.baseTipada));
      i.chkPossuiContribuicao->userClick();
      EXPECT_EQ(Valor(i, "PREV_BASE_CALCULO"), c.base);
      ui.expectDlg(mtWarning,
                   "Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de "
                   "Tipo Imposto!");
      i.edtTipoImposto->typeAndLeave("8");
      EXPECT_TRUE(i.MainTable->FieldByName("DESCRICAO_TIPO_IMPOSTO")->IsNull());
      i.edtTipoImposto->typeAndLeave("7");
      EXPECT_EQ(Valor(i, "PREV_ALIQUOTA"), c.aliquota);
      Descarta(i);
    });
  }
}

// Released values are the clerk's until released no more; what processes
// spare comes off each retention, and the item is stored before its
// processes are.
TEST_F(RetencaoItemAntigoTest, ReleasedRetentionsAndProcessesMakeTheTotals) {
  ItemDeServico([&](Item& i) {
    i.chkPossuiContribuicao->userClick();
    i.edtTipoImposto->typeAndLeave("7");
    i.chkLiberaRetencaoPrincipal->userClick();
    ASSERT_FALSE(i.edtPrincipalRetApurada->ReadOnly);
    EXPECT_EQ(i.edtPrincipalRetApurada->Color, clLiberado);
    i.edtPrincipalRetApurada->typeAndLeave("110,10");
    i.edtPrevBaseCalculo->typeAndLeave("2000");
    EXPECT_EQ(Valor(i, "PREV_RETENCAO_PRINCIPAL"), 110.1);
    i.edtPrincipalSub->typeAndLeave("20,05");
    Processo(i.lblPrevProcessoPrincipal, 10);
    EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 1);
    EXPECT_EQ(Valor(i, "PREV_VALOR_PROCESSO_PRINCIPAL"), 10);
    i.pcPrevidencia->userSelect(i.tsRetencaoAdicional);
    i.chkLiberaRetencaoAdicional->userClick();
    i.edtAdicionalApurada->typeAndLeave("6");
    Processo(i.lblPrevProcessoAdicional, 1);
    // money in cents, without a float's tail
    EXPECT_EQ(Valor(i, "PREV_TOTAL_PRINCIPAL"), 80.05);
    EXPECT_EQ(Valor(i, "PREV_TOTAL_ADICIONAL"), 5);
    EXPECT_EQ(Valor(i, "PREV_TOTAL_GERAL"), 85.05);
    // released no more, the database's value is back
    i.pcPrevidencia->userSelect(i.tsRetencaoPrincipal);
    i.chkLiberaRetencaoPrincipal->userClick();
    EXPECT_TRUE(i.edtPrincipalRetApurada->ReadOnly);
    EXPECT_EQ(Valor(i, "PREV_RETENCAO_PRINCIPAL"), 220);
    i.edtTipoServico->typeAndLeave("100000001");
    i.B_Grava->userClick();
  });
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_PROCESSO"), 2);
}

}  // namespace
