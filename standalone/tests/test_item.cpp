// The item form of a stand-alone note as a clerk fills it: the product
// brings its unit, ICMS situation, rate and nature from the beef group's
// row for the client's region; the values, the ICMS and the PIS and COFINS
// follow what is typed; the save keeps the item with its taxes and the
// header's totals, and a situation the plant does not have is refused with
// the item left as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Item.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_item_exportacao.h"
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
  // opens the item form, on which `item` runs.
  // `nota` runs on the new note's header before it is saved.
  void NoItem(const std::function<void(TF_Nota_Avulsa_Detalhe_Item&)>& item,
              const std::function<void(TF_Nota_Avulsa_Detalhe&)>& nota = {}) {
    NovaNota(nota);
    ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
      d.PageControl1->userSelect(d.tsItens);
      ui.onModal<TF_Nota_Avulsa_Detalhe_Item>(item);
      d.b_add_item->userClick();
      // The item's save stored the header's totals with it: nothing of the
      // header is left to ask about.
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

  // The category sells for indirect export, and two incoming notes of
  // 50 kg of the item's material may be referenced.
  void NotaDeExportacao() {
    for (const char* sql : {
             "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET SUB_OPERACAO = 'EXP', "
             "VENDA_EXPORTACAO_INDIRETA = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 30",
             "UPDATE VORTA.CONFIG_VORTA SET UTILIZA_EXPORTACAO = 0",
             "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) "
             "VALUES (5, 'TRADING')",
             "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
             "NOTA_ENTRADA, DATA_ENTRADA, CODIGO_FORNECEDOR) VALUES (301, 1, 9001, 45350, 5), "
             "(302, 1, 9002, 45351, 5)",
             "INSERT INTO VORTA_VEN.PORTO (SEQUENCIAL_PORTO, DESCRICAO, UF) VALUES (1, 'SANTOS', 'SP')",
             "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
             "CODIGO_MATERIAL, QUANTIDADE) VALUES (3011, 301, 1, 50), (3021, 302, 1, 50)",
         })
      db.exec(sql);
  }

  // An export note leaves through its port.
  static void Porto(TF_Nota_Avulsa_Detalhe& d) {
    d.PageControl1->userSelect(d.tsTransportador);
    d.DBEditporto->typeAndLeave("1");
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
      });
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
      });
}

// An item's nature must be of the note's destination: one for outside the
// state is refused on a sale within it. A fuel nature needs the product's
// ANP code and gives it to the item with the note's state as where it is
// consumed. Once the note has an item its category stays.
TEST_F(Item, TheNatureFollowsTheNotesStateAndAFuelNatureNeedsItsCode) {
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, "
           "TIPO_NATUREZA, OPERACAO, NOME) VALUES ('6101', 'Venda', 'FE', 'S', 'Venda fora')",
           "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, "
           "TIPO_NATUREZA, OPERACAO, NOME, CFOP_COMBUSTIVEL) VALUES ('5656', 'Combustivel', "
           "'DE', 'S', 'Venda de combustível', 1)",
       })
    db.exec(sql);
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    Traseiro(i);
    i.DBEdit15->typeAndLeave("6101");
    ui.expectDlg(mtError,
                 "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
    i.B_Grava->userClick();
    ui.verifyAllConsumed();
    i.DBEdit15->typeAndLeave("5656");
    ui.expectDlg(mtError,
                 "A natureza de operação informada é de notas fiscais de combustível e o produto "
                 "informado não possui um código ANP cadastrado. Por favor verifique!");
    i.B_Grava->userClick();
    ui.verifyAllConsumed();
    EXPECT_EQ(db.count("VORTA_MAT.ITEM_NOTA_SERVICO"), 0);
    db.exec(
        "UPDATE VORTA_MAT.MATERIAL SET CODIGO_PRODUTO_ANP = 210203001, DESCRICAO_PRODUTO_ANP = "
        "'OLEO DIESEL' WHERE CODIGO_MATERIAL = 1");
    i.B_Grava->userClick();
    for (const ShownError& e : takeErrors()) ADD_FAILURE() << e.Raw;
    if (i.Visible()) i.B_Sair->userClick();
  });
  EXPECT_EQ(Linha("SELECT CODIGO_NATUREZA_OPERACAO, CODIGO_PRODUTO_ANP, DESCRICAO_PRODUTO_ANP, "
                  "UF_CONSUMO, MODALIDADE_ICMS FROM VORTA_MAT.ITEM_NOTA_SERVICO"),
            "5656|210203001|OLEO DIESEL|MS|3");
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    EXPECT_FALSE(d.DBEdit17->Enabled());
    EXPECT_FALSE(d.b_categoria->Enabled());
    d.B_Sair->userClick();
  });
  Lista().B_Altera->userClick();
}

// The tax situations open and close the edits of the taxes they carry: an
// ICMS situation not taxed takes the rate and tax away, a taxed one gives
// the rate back to the clerk; a substitution situation without its rate
// leaves no substitution tax; a PIS situation of type 2 takes the PIS rate
// and tax away and keeps its base.
TEST_F(Item, TheSituationsOpenAndCloseTheirTaxes) {
  for (const char* sql : {
           "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
           "CODIGO_TIPO_TRIBUTACAO) VALUES ('040', 'Isenta', 2)",
           "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
           "CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('010', 'Com ST', 1, 1)",
           "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
           "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('07', 'Isenta', 'S', 2)",
       })
    db.exec(sql);
  NoItem(
      [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        Traseiro(i);
        TQuery* it = i.Item();
        auto valor = [&](const char* c) { return it->FieldByName(c)->AsFloat(); };
        ASSERT_EQ(valor("ICMS"), 12);
        i.PageControlImpostos->userSelect(i.tsIcms);
        i.DBEditSituacaoIcms->typeAndLeave("040");
        EXPECT_FALSE(i.DBEditIcms->Enabled());
        EXPECT_EQ(valor("ICMS"), 0);
        EXPECT_EQ(valor("VALOR_ICMS_NFE"), 0);
        EXPECT_FALSE(i.DBEditAliquotaSt->Enabled());
        i.DBEditSituacaoIcms->typeAndLeave("010");
        EXPECT_TRUE(i.DBEditIcms->Enabled());
        EXPECT_TRUE(i.DBEditAliquotaSt->Enabled());
        EXPECT_EQ(valor("VALOR_ICMS_ST"), 0);
        i.PageControlImpostos->userSelect(i.tsPisCofins);
        i.DBEditAliquotaPis->typeAndLeave("1,65");
        ASSERT_GT(valor("VALOR_PIS_NFE"), 0);
        i.DBEditSituacaoPis->typeAndLeave("07");
        EXPECT_FALSE(i.DBEditAliquotaPis->Enabled());
        EXPECT_EQ(valor("ALIQUOTA_PERCENTUAL_PIS"), 0);
        EXPECT_EQ(valor("VALOR_PIS_NFE"), 0);
        EXPECT_EQ(valor("BASE_CALCULO_PIS"), 100);
        EXPECT_EQ(it->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->AsString(), "07");
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        i.B_Sair->userClick();
      });
}

// The DIFAL page is there for interstate CFOPs only; "Calcular" shares the
// difference between the states for a customer outside the ICMS, and asks
// before it computes again over values it already gave.
TEST_F(Item, TheDifalOfAnInterstateSaleIsComputedWhenAsked) {
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, "
           "TIPO_NATUREZA, OPERACAO, NOME) VALUES ('6108', 'Venda', 'FE', 'S', 'Venda fora')",
           "UPDATE VORTA_VEN.ENTIDADE SET NAO_CONTRIBUINTE_ICMS = 1 WHERE ID_ENTIDADE = 100",
       })
    db.exec(sql);
  NoItem(
      [&](TF_Nota_Avulsa_Detalhe_Item& i) {
        Traseiro(i);
        EXPECT_FALSE(i.tsDifal->TabVisible);
        i.DBEdit15->typeAndLeave("6108");
        ASSERT_TRUE(i.tsDifal->TabVisible);
        i.PageControlImpostos->userSelect(i.tsDifal);
        i.Difal.AliquotaDestino->typeAndLeave("18");
        i.Difal.PercentualFcp->typeAndLeave("2");
        i.Difal.Calcular->userClick();
        TQuery* it = i.Item();
        auto valor = [&](const char* c) { return FloatToStr(it->FieldByName(c)->AsFloat()); };
        EXPECT_EQ(valor("BASE_CALCULO_ICMS_UF_DESTINO") + "|" +
                      valor("VALOR_ICMS_INTER_UF_DESTINO") + "|" +
                      valor("VALOR_ICMS_INTER_UF_REM") + "|" + valor("VALOR_COMBATE_POBREZA") +
                      "|" + it->FieldByName("FORMA_CALCULO_DIFAL")->AsString(),
                  "100|6|0|2|U");
        // Asked again over those values: No keeps them.
        i.Difal.AliquotaDestino->typeAndLeave("20");
        ui.expectBox("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.")
            .reply(IDNO);
        i.Difal.Calcular->userClick();
        ui.verifyAllConsumed();
        EXPECT_EQ(valor("VALOR_ICMS_INTER_UF_DESTINO"), "6");
        ui.expectBox("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.")
            .reply(IDYES);
        i.Difal.Calcular->userClick();
        EXPECT_EQ(valor("VALOR_ICMS_INTER_UF_DESTINO"), "8");
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        i.B_Sair->userClick();
      });
}

// An item that moves fixed assets takes as many as its quantity, chosen
// among the assets not yet disposed of; one more is refused.
TEST_F(Item, AnItemMovesNoMoreAssetsThanItsQuantity) {
  for (const char* sql : {
           "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET CONTROLE_PATRIMONIAL = 1",
           "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, ATIVO) VALUES (7, 1)",
           "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, DESCRICAO, DATA_BAIXA) "
           "VALUES (1, 1, 1, 'BALANCA', NULL), (2, 2, 1, 'ESTEIRA', NULL), "
           "(3, 3, 1, 'SERRA', NULL), (4, 4, 1, 'CAMARA', NULL), (5, 5, 1, 'CALDEIRA', 45000)",
       })
    db.exec(sql);
  F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  ScopeExit solta([] { F_PesquisaGlobal5 = nullptr; });
  std::vector<std::vector<std::string>> oferecidos;
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    Traseiro(i);
    i.DBEditQuantidade->typeAndLeave("3");
    i.PageControl1->userSelect(i.tsPatrimonio);
    i.PageControlPatrimonio->userSelect(i.tsLocalizacao);
    i.DBEditObjetoCusto->typeAndLeave("7");
    i.PageControlPatrimonio->userSelect(i.tsBens);
    for (int n = 0; n < 3; ++n) {
      ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        oferecidos.emplace_back();
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
          oferecidos.back().push_back(p.Query->FieldByName("Descrição")->AsString());
        p.Query->First();
        p.B_OK->userClick();
      });
      i.b_inclui_bem->userClick();
    }
    ui.expectDlg(mtWarning, "A quantidade de bens não pode ser maior que a quantidade total de itens!");
    i.b_inclui_bem->userClick();
    ui.verifyAllConsumed();
    for (const ShownError& e : takeErrors()) ADD_FAILURE() << e.Raw;
    i.B_Sair->userClick();
  });
  // The one disposed of is never offered, nor one the item already moves.
  ASSERT_EQ(oferecidos.size(), 3u);
  EXPECT_EQ(oferecidos[0], (std::vector<std::string>{"BALANCA", "CAMARA", "ESTEIRA", "SERRA"}));
  EXPECT_EQ(oferecidos[2].size(), 2u);
  EXPECT_EQ(db.count("VORTA_MAT.ITEM_NOTA_SERVICO_BEM"), 3);
}

// An item that transfers assets shows where they are written off and where
// they go; its write-off type is one of the transfer types, the only ones
// its search offers, or the item is not saved.
TEST_F(Item, ATransferOfAssetsTakesATransferWriteOff) {
  for (const char* sql : {
           "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET CONTROLE_PATRIMONIAL = 1, "
           "OPERACAO_CONTROLE_PATRIMONIAL = 'T'",
           "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, ATIVO) VALUES (7, 1)",
           "INSERT INTO VORTA_FIS.TIPO_BAIXA_BEM (ID_TIPO_BAIXA_BEM, CLASSIFICACAO, DESCRICAO) "
           "VALUES (1, 'V', 'VENDA'), (2, 'T', 'TRANSFERENCIA FILIAL'), "
           "(3, 'T', 'TRANSFERENCIA DEPOSITO')",
       })
    db.exec(sql);
  F_PesquisaGlobal = make<TF_PesquisaGlobal>(&Application(), "F_PesquisaGlobal");
  ScopeExit solta([] { F_PesquisaGlobal = nullptr; });
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    Traseiro(i);
    i.PageControl1->userSelect(i.tsPatrimonio);
    EXPECT_TRUE(i.tsBaixa->TabVisible);
    EXPECT_TRUE(i.tsLocalizacao->TabVisible);
    i.PageControlPatrimonio->userSelect(i.tsLocalizacao);
    i.DBEditObjetoCusto->typeAndLeave("7");
    i.PageControlPatrimonio->userSelect(i.tsBaixa);
    // A sale's write-off is not a transfer's: no description, no save.
    i.DBEditTipoBaixa->typeAndLeave("1");
    EXPECT_TRUE(i.Item()->FieldByName("DESC_TIPO_BAIXA")->IsNull());
    ui.expectDlg(mtError, "É necessário informar um Tipo de Baixa de Transferência! ");
    i.B_Grava->userClick();
    ui.verifyAllConsumed();
    std::vector<std::string> tipos;
    ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        tipos.push_back(p.Query->FieldByName("Descrição")->AsString());
      p.Query->First();
      p.B_OK->userClick();
    });
    i.b_tipo_baixa->userClick();
    EXPECT_EQ(tipos, (std::vector<std::string>{"TRANSFERENCIA DEPOSITO", "TRANSFERENCIA FILIAL"}));
    EXPECT_EQ(i.Item()->FieldByName("DESC_TIPO_BAIXA")->AsString(), "TRANSFERENCIA DEPOSITO");
    i.B_Grava->userClick();
    for (const ShownError& e : takeErrors()) ADD_FAILURE() << e.Raw;
    if (i.Visible()) i.B_Sair->userClick();
  });
  EXPECT_EQ(Linha("SELECT ID_TIPO_BAIXA_BEM, CODIGO_OBJETO_CUSTO_BEM FROM "
                  "VORTA_MAT.ITEM_NOTA_SERVICO"),
            "3|7");
}

// An export item names the incoming notes its goods came from, by R.E.
// and quantity: a reference without R.E. is refused, and the item is not
// saved while its references do not come to its weight (a kilo item), to
// three decimals.
TEST_F(Item, AnExportItemsReferencesComeToItsWeight) {
  NotaDeExportacao();
  const std::string aba = "Atenção! Na aba exportação, a quantidade informada que será exportada ";
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    Traseiro(i);
    i.DBEditPeso->typeAndLeave("10");
    ASSERT_TRUE(i.TabSheetExport->TabVisible);
    ui.expectDlg(mtError, aba + "está menor que a quantidade do item da Nota! Quantidade "
                                "exportada:0, Quantidade do item:10.  Por Favor verifique!");
    i.B_Grava->userClick();
    ui.verifyAllConsumed();
    i.PageControl1->userSelect(i.TabSheetExport);
    auto referencia = [&](const char* re, const char* nota, const char* quantidade) {
      ui.onModal<TF_Nota_Avulsa_Detalhe_item_exportacao>(
          [&](TF_Nota_Avulsa_Detalhe_item_exportacao& e) {
            e.DBEditNumeroRe->typeAndLeave(re);
            e.DBEditChave->typeAndLeave(nota);
            EXPECT_EQ(e.DBTextNota->Text(), std::string("900") + nota[2]);
            e.DBEditQuantidade->typeAndLeave(quantidade);
            e.B_Grava->userClick();
            if (e.Visible()) {
              ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?")
                  .reply(mrNo);
              e.B_Sair->userClick();
            }
          });
      i.b_inclui_exportacao->userClick();
    };
    ui.expectDlg(mtError,
                 "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por "
                 "favor verifique!");
    referencia("", "301", "4");
    ui.verifyAllConsumed();
    referencia("RE-1", "301", "4");
    ui.expectDlg(mtError, aba + "está menor que a quantidade do item da Nota! Quantidade "
                                "exportada:4, Quantidade do item:10.  Por Favor verifique!");
    i.B_Grava->userClick();
    ui.verifyAllConsumed();
    referencia("RE-2", "302", "6,0004");
    i.B_Grava->userClick();
    for (const ShownError& e : takeErrors()) ADD_FAILURE() << e.Raw;
    if (i.Visible()) i.B_Sair->userClick();
  }, Porto);
  EXPECT_EQ(Linha("SELECT COUNT(*), SUM(QUANTIDADE_EXPORTADA), MIN(NUMERO_RE) FROM "
                  "VORTA_MAT.ITEM_NOTA_EXPORTACAO"),
            "2|10,0004|RE-1");
  EXPECT_EQ(Linha("SELECT PESO FROM VORTA_MAT.ITEM_NOTA_SERVICO"), "10");
}

// Leaving a new export item whose references do not come to its weight
// tells the difference and lets the clerk out, the unsaved item dropped: a
// clerk with no incoming note to reference is not kept in the form. Saving
// it on the way out is refused as the save button refuses it.
TEST_F(Item, LeavingAnExportItemShortOfReferencesTellsItAndLetsTheClerkOut) {
  NotaDeExportacao();
  bool fechou = false;
  NoItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
    Traseiro(i);
    ASSERT_TRUE(i.TabSheetExport->TabVisible);
    const std::string menor =
        "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a "
        "quantidade do item da Nota! Quantidade exportada:0, Quantidade do item:25.  Por Favor "
        "verifique!";
    ui.expectDlg(mtWarning, menor);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrYes);
    ui.expectDlg(mtError, menor);
    i.B_Sair->userClick();
    ui.verifyAllConsumed();
    ASSERT_TRUE(i.Visible());
    ui.expectDlg(mtWarning, menor);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
    ui.verifyAllConsumed();
    fechou = !i.Visible();
  }, Porto);
  EXPECT_TRUE(fechou);
  EXPECT_EQ(Linha("SELECT COUNT(*) FROM VORTA_MAT.ITEM_NOTA_SERVICO"), "0");
}

}  // namespace
}  // namespace vorta
