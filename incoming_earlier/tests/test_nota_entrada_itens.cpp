// The items of an earlier incoming note as the clerk types them: the items
// tab and the item form, what an item is refused for, its values and
// average unit cost, deleting items, its batches, and what the note's
// situation and the company leave open on the form.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class ItensAntigosTest : public EarlierTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe;
  using Item = TF_Nota_Entrada_Detalhe_Item;

  ItensAntigosTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '1', CREDITA_ICMS = 0, "
             "CREDITA_IPI = 0",
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
             "('KG', 'QUILOGRAMA'), ('CX', 'CAIXA')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL) VALUES (10, 'SAL GROSSO', 'KG', 'N', 'M'), "
             "(12, 'SEMENTE DE CAPIM', 'KG', 'S', 'M')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL'), (2, 2, 'FILIAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1), (12, 1, 1), (10, 2, 1)",
             "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
             "FATOR_CONVERSAO) VALUES (10, 'KG', 1), (10, 'CX', 25)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO, SUBSTITUICAO_TRIBUTARIA) VALUES "
             "('040', 'ISENTA', 2, 0, 0), ('020', 'COM REDUCAO', 1, 1, 0), "
             "('010', 'COM ST', 1, 0, 1)",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES "
             "('1102', 'COMPRA PARA COMERCIALIZACAO')",
             // The PIS/COFINS situation the items start with; the form checks it
             // whenever it opens an item.
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('70', 'AQUISICAO SEM CREDITO', "
             "'E', 3)",
             // 1 kg and 5 kg bags of the seed
             "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
             "CODIGO_MATERIAL, UNIDADE, QUANTIDADE_CAIXA) VALUES (120, 1200, 'SEMENTE 1KG', 12, "
             "'KG', 1), (121, 1201, 'SEMENTE SACO 5KG', 12, 'CX', 5)",
         })
      db.exec(sql);
    InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"TOTAL_PRODUTOS", "100"}}});
  }

  // A stored item of note 1.
  void Item_(int sequencial, int material, double quantidade, double valor,
             const std::string& extra = "") {
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
        "CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, "
        "CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_PIS, "
        "VALOR_DESCONTO_ITEM, PERCENTUAL_DESCONTO_ITEM) VALUES (:S, 1, :M, 1, :Q, :Q, 'KG', :U, "
        ":V, :V, 1102, '040', '70', 0, 0)",
        {{"S", Variant(sequencial)},
         {"M", Variant(material)},
         {"Q", Variant(quantidade)},
         {"U", Variant(quantidade ? valor / quantidade : 0)},
         {"V", Variant(valor)}});
    if (!extra.empty())
      db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET " + extra +
              " WHERE SEQUENCIAL_ITEM_ENTRADA = " + std::to_string(sequencial));
  }

  double Coluna(const std::string& sql) { return db.value(sql).AsFloat(); }

  // Opens note 101 on the detail screen, shows its items and runs `acao`;
  // leaves without saving the header.
  void NaNota(const std::function<void(Detalhe&)>& acao) {
    if (!antiga) AbreAntiga();
    // The list shows what the case changed since it was read.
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

  // Opens item `sequencial` of note 101 on the item form through "Modifica".
  void NoItem(int sequencial, const std::function<void(Item&)>& acao) {
    NaNota([&](Detalhe& d) {
      ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(sequencial)));
      ui.onModal<Item>([&](Item& i) { acao(i); });
      d.b_modifica_item->userClick();
    });
  }

  // Leaves the item form discarding what was typed.
  void Descarta(Item& i) {
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    i.B_Sair->userClick();
  }
};

TEST_F(ItensAntigosTest, AnItemTypedOnTheFormIsStoredAndTheNoteFollowsIt) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET CREDITA_IPI = 1");
  Item_(900, 12, 1, 5, "VALOR_FRETE = 2");
  NaNota([&](Detalhe& d) {
    EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 1);
    EXPECT_EQ(d.DBGrid3->Columns(2)->Title.Caption, "Nome");
    ui.onModal<Item>([&](Item& i) {
      TQuery* item = i.MainTable;
      // The clerk repeats the last item's CFOP and ICMS situation.
      EXPECT_EQ(item->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), "1102");
      EXPECT_EQ(item->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), "040");
      EXPECT_EQ(item->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString(), "70");
      EXPECT_EQ(item->FieldByName("CREDITA_IPI")->AsFloat(), 1);
      i.DBEdit1->typeAndLeave("10");
      i.DBEdit11->typeAndLeave("1");
      i.DBEdit13->typeAndLeave("4");
      i.DBEdit3->typeAndLeave("2,50");
      i.DBEdit46->typeAndLeave("1,00");
      EXPECT_DOUBLE_EQ(item->FieldByName("VALOR_MERCADORIA")->AsFloat(), 10);
      EXPECT_DOUBLE_EQ(item->FieldByName("QUANTIDADE_UND")->AsFloat(), 4);
      // 10 of goods and 1 of freight bring 4 kg into stock.
      EXPECT_DOUBLE_EQ(item->FieldByName("VALOR_UNITARIO")->AsFloat(), 2.75);
      i.B_Grava->userClick();
      EXPECT_FALSE(i.Visible());
    });
    d.b_add_item->userClick();
    EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 2);
  });
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA WHERE CODIGO_MATERIAL = 10 AND "
                   "VALOR_MERCADORIA = 10 AND QUANTIDADE = 4 AND CODIGO_NATUREZA_OPERACAO = 1102 "
                   "AND SITUACAO_TRIBUTARIA_COFINS = '70' AND CREDITA_IPI = 1"),
            1);
  EXPECT_DOUBLE_EQ(Coluna("SELECT FRETE FROM VORTA_MAT.NOTA_ENTRADA"), 3);
  EXPECT_TRUE(db.value(kNotaSemTributacao).IsNull());
}

// Each refusal keeps the item open on the form with what was typed and
// stores nothing of it.
TEST_F(ItensAntigosTest, AnItemIsRefusedForWhatItMayNotHold) {
  struct Caso {
    const char* nome;
    std::string preparo;  // SQL run before the note is opened
    std::function<void(Item&)> digita;
    TMsgDlgType tipo;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"no stock quantity on a stock category", "", [](Item& i) { i.DBEdit13->typeAndLeave("0"); },
       mtError,
       "Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o "
       "fator de conversão(Cadastro do Material) da unidade de medida informada!"},
      {"another company's warehouse", "UPDATE VORTA_MAT.ITEM_ENTRADA SET CODIGO_ALMOXARIFADO = 2",
       [](Item& i) { i.DBEdit13->typeAndLeave("3"); }, mtError,
       "ATENÇÃO: O almoxarifado 2 não pertence a empresa 1, ou não pertence ao material 10! Por "
       "favor, verifique! "},
      {"no remittance note where the category returns them",
       "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET REALIZAR_APONTAMENTO_RET_REM = 1",
       [](Item& i) { i.DBEdit13->typeAndLeave("3"); }, mtError,
       "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar "
       "apontamento de Retorno por Nota de Remessa, portanto, torna-se obrigatório o "
       "preenchimento da Nota Remessa!"},
      {"a reduced situation without its reduction", "",
       [](Item& i) {
         i.MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(Variant("020"));
       },
       mtError,
       "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a "
       "Aliquota de Redução."},
      {"a substitution situation without its base", "",
       [](Item& i) {
         i.MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(Variant("010"));
       },
       mtError, "Informe Base Calculo ICMS ST "},
      {"a retained ST value without its format", "",
       [](Item& i) { i.MainTable->FieldByName("VALOR_ICMS_ST")->SetValue(Variant(3)); }, mtError,
       "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é "
       "Obrigatório Informar o Formato!"},
      {"the books' observation without the supplier's ICMS", "",
       [](Item& i) { i.MainTable->FieldByName("IMPRIME_OBS_LIVROS")->SetValue(Variant(1)); },
       mtError,
       "Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos "
       "referente ao ICMS da nota do fornecedor!"},
      {"a double-base rate difference without the internal rate",
       "UPDATE VORTA_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = 'D'",
       [](Item& i) { i.MainTable->FieldByName("DIFERENCIAL_ALIQUOTA")->SetValue(Variant(6)); },
       mtError,
       "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna "
       "referente ao Diferencial de Alíquota."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.ITEM_ENTRADA");
    db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET REALIZAR_APONTAMENTO_RET_REM = 0");
    db.exec("UPDATE VORTA_MAT.FORNECEDOR SET FORMA_CALCULO_DIFAL = NULL");
    Item_(900, 10, 2, 20);
    if (!c.preparo.empty()) db.exec(c.preparo);
    NoItem(900, [&](Item& i) {
      c.digita(i);
      ui.expectDlg(c.tipo, c.mensagem);
      i.B_Grava->userClick();
      EXPECT_TRUE(i.Visible());
      Descarta(i);
    });
    EXPECT_DOUBLE_EQ(Coluna("SELECT QUANTIDADE_UND FROM VORTA_MAT.ITEM_ENTRADA"), 2);
    EXPECT_EQ(db.value("SELECT CODIGO_SITUACAO_TRIBUTARIA FROM VORTA_MAT.ITEM_ENTRADA").AsString(),
              "040");
    ui.verifyAllConsumed();
  }
}

TEST_F(ItensAntigosTest, TheValuesFollowQuantityPriceAndDiscount) {
  struct Caso {
    const char* nome;
    const char *quantidade, *preco, *percentual, *desconto;
    double mercadoria, descontoFica;
    bool avisa;
  };
  const Caso casos[] = {
      // the gross value is rounded by the database; the net value is not
      {"gross to the cent", "10", "3,333", "0", "0", 33.33, 0, false},
      {"percentage", "10", "3,333", "10", "0", 29.997, 0, false},
      {"percentage wins over a value", "10", "10", "5", "7", 95, 7, false},
      {"a discount above the gross value", "2", "1", "0", "3", 2, 0, true},
  };
  Item_(900, 10, 1, 1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    NoItem(900, [&](Item& i) {
      i.DBEdit12->typeAndLeave(c.percentual);
      i.DBEdit13->typeAndLeave(c.quantidade);
      i.DBEdit3->typeAndLeave(c.preco);
      if (c.avisa)
        ui.expectDlg(mtWarning,
                     "O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.");
      i.DBEdit17->typeAndLeave(c.desconto);
      EXPECT_NEAR(i.MainTable->FieldByName("VALOR_MERCADORIA")->AsFloat(), c.mercadoria, 1e-9);
      EXPECT_DOUBLE_EQ(i.MainTable->FieldByName("VALOR_DESCONTO_ITEM")->AsFloat(), c.descontoFica);
      Descarta(i);
    });
  }
  ui.verifyAllConsumed();
}

// A price complement raises the cost of what the purchase brought in: the
// two notes' items are costed together over the first note's quantity,
// whichever of them is open.
TEST_F(ItensAntigosTest, TheAverageCostFollowsTheComplementChain) {
  db.exec(
      "UPDATE VORTA_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = 101, SERIE = '1', TOTAL_PRODUTOS = 1000");
  InsereNota(
      {2,
       102,
       "A",
       kHoje,
       kBoiGordo,
       1,
       kCompra,
       {{"NOTA_COMPLEMENTO", "101"}, {"SERIE_COMPLEMENTO", "'1'"}, {"TOTAL_PRODUTOS", "200"}}});
  Item_(900, 10, 100, 1000);
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_TOTAL, "
      "VALOR_DESCONTO_ITEM) VALUES (901, 2, 10, 1, 0, 200, 200, 0)");
  NoItem(900, [&](Item& i) {
    i.DBEdit3->typeAndLeave("10");
    EXPECT_DOUBLE_EQ(i.MainTable->FieldByName("VALOR_UNITARIO")->AsFloat(), 12);
    Descarta(i);
  });
  // Two notes that complement each other in a circle still end.
  db.exec(
      "UPDATE VORTA_MAT.NOTA_ENTRADA SET NOTA_COMPLEMENTO = 102, SERIE_COMPLEMENTO = '1' "
      "WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  NoItem(900, [&](Item& i) {
    i.DBEdit3->typeAndLeave("10");
    EXPECT_GT(i.MainTable->FieldByName("VALOR_UNITARIO")->AsFloat(), 0);
    Descarta(i);
  });
}

// A note carries its discount on the header or on its items, never both.
TEST_F(ItensAntigosTest, AnItemDiscountLocksTheNotesDiscount) {
  Item_(900, 10, 10, 100);
  Item_(901, 10, 1, 10, "VALOR_DESCONTO_ITEM = 2");
  NaNota([&](Detalhe& d) {
    EXPECT_FALSE(d.DBEdit8->Enabled());
    ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(900)));
    ui.onModal<Item>([&](Item& i) {
      i.DBEdit17->typeAndLeave("1,00");
      EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("DESCONTOS")->AsFloat(), 3);
      i.B_Grava->userClick();
    });
    d.b_modifica_item->userClick();
    EXPECT_FALSE(d.DBEdit8->Enabled());
  });
  EXPECT_DOUBLE_EQ(Coluna("SELECT DESCONTOS FROM VORTA_MAT.NOTA_ENTRADA"), 3);
}

// Amounts agree to the cent; a distribution that does not is pointed out
// and the item is stored all the same.
TEST_F(ItensAntigosTest, TheDistributionIsComparedToTheCent) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1");
  Item_(900, 10, 2, 20);
  for (const auto& [valor, avisa] : {std::pair<double, bool>{21.004, false}, {19, true}}) {
    SCOPED_TRACE(valor);
    db.exec("DELETE FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA");
    db.exec(
        "INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
        "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, VALOR) VALUES (1, 1, 10, "
        "1, :V)",
        {{"V", Variant(valor)}});
    NoItem(900, [&](Item& i) {
      i.DBEdit46->typeAndLeave("1,00");
      if (avisa)
        ui.expectDlg(mtWarning,
                     "O total do rateio custo ( 19,00 ) não confere com o \r\nvalor da nota ( "
                     "21,00 ) !");
      i.B_Grava->userClick();
    });
    EXPECT_DOUBLE_EQ(Coluna("SELECT VALOR_FRETE FROM VORTA_MAT.ITEM_ENTRADA"), 1);
    db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_FRETE = 0");
    ui.verifyAllConsumed();
  }
}

TEST_F(ItensAntigosTest, AnImportedNoteLosesItsItemsAllTogether) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET IMPORTADA = 1");
  Item_(900, 10, 1, 10);
  Item_(901, 10, 1, 20);
  NaNota([&](Detalhe& d) {
    d.DBGrid3->userClickRow(1);
    ui.expectDlg(mtWarning,
                 "Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\nNão é "
                 "permitido excluir itens individuais quando a Nota Fiscal for importada por XML");
    d.b_exclui_item->userClick();
    EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 2);
    d.B_SelecionarTodos->userClick();
    ui.expectDlg(mtConfirmation, "Deseja excluir todos os registros selecionados?").reply(mrYes);
    ui.expectDlg(mtInformation,
                 "Atenção!\r\nO XML desta Nota Fiscal deverá ser importado novamente para "
                 "continuar a escrituração do mesmo");
    d.b_exclui_item->userClick();
    EXPECT_TRUE(d.Q_Item_Entrada->IsEmpty());
  });
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 0);
}

// Printed labels are asked about first; No keeps the item and what hangs on it.
TEST_F(ItensAntigosTest, PrintedLabelsKeepAnItemUnlessTheClerkConfirms) {
  Item_(900, 12, 10, 20);
  db.exec(
      "INSERT INTO VORTA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE, ETIQUETA_IMPRESSA) VALUES (1, 900, 120, 10, 1)");
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA_BEM_CIAP (ID_ITEM_ENTRADA_BEM_CIAP, "
      "SEQUENCIAL_ITEM_ENTRADA, NUMERO_PARCELA, VALOR) VALUES (1, 900, 1, 5)");
  const std::string etiquetas =
      "Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a exclusão as "
      "etiquetas deverão ser substituídas!Deseja continuar?";
  NaNota([&](Detalhe& d) {
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    ui.expectDlg(mtConfirmation, etiquetas).reply(mrNo);
    d.b_exclui_item->userClick();
    EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 1);
  });
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP"), 1);
  NaNota([&](Detalhe& d) {
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    ui.expectDlg(mtConfirmation, etiquetas).reply(mrYes);
    d.b_exclui_item->userClick();
    EXPECT_TRUE(d.Q_Item_Entrada->IsEmpty());
  });
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 0);
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP"), 0);
}

TEST_F(ItensAntigosTest, BatchesAreProposedCheckedAndMustMeetTheStockQuantity) {
  Item_(900, 12, 10, 20);
  NoItem(900, [&](Item& i) {
    ASSERT_TRUE(i.TabLoteValidade->TabVisible);
    EXPECT_EQ(i.Height, 742);
    // The database proposes one batch of the whole quantity.
    i.PageControl1->userSelect(i.TabLoteValidade);
    ASSERT_EQ(i.Q_LoteValidade->RecordCount(), 1);
    // A bag of 5 kg added with nothing in it yet.
    ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
      ASSERT_TRUE(p.Query->Locate("Codigo", Variant(1201)));
      p.B_OK->userClick();
    });
    i.b_AdicionaLote->userClick();
    ASSERT_EQ(i.Q_LoteValidade->RecordCount(), 2);
    EXPECT_EQ(i.DBGrid2->SelectedIndex(), 4);
    auto altera = [&](const Variant& quantidade, double validade) {
      ASSERT_TRUE(i.Q_LoteValidade->Locate("SEQUENCIAL_PRODUTO", Variant(121)));
      i.b_ModificaLote->userClick();
      i.Q_LoteValidade->FieldByName("QUANTIDADE")->SetValue(quantidade);
      i.Q_LoteValidade->FieldByName("DATA_VALIDADE")->SetValue(Variant(TDateTime(validade)));
      i.Q_LoteValidade->FieldByName("NUMERO_LOTE_FABRICA")->SetValue(Variant("L-B"));
      i.Q_LoteValidade->Post();
    };
    // expiring today is not later than the server's clock
    ui.expectDlg(mtError, "Data de Validade tem que ser maior que a Data Atual !");
    EXPECT_THROW(altera(Variant(1), kHoje), EAbort);
    i.Q_LoteValidade->Cancel();
    // 10 kg proposed and one bag of 5 kg pass the 10 kg of the note
    ui.expectDlg(mtError, "Quantidade do Lote não pode ser maior que a Quantidade da Nota !");
    EXPECT_THROW(altera(Variant(1), kHoje + 30), EAbort);
    i.Q_LoteValidade->Cancel();
    EXPECT_EQ(Coluna("SELECT QUANTIDADE FROM VORTA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_PRODUTO = "
                     "121"),
              0);
    // 5 kg loose and one bag meet the note, but first the total falls short
    ASSERT_TRUE(i.Q_LoteValidade->Locate("SEQUENCIAL_PRODUTO", Variant(120)));
    i.b_ModificaLote->userClick();
    i.Q_LoteValidade->FieldByName("QUANTIDADE")->SetValue(Variant(5));
    i.Q_LoteValidade->FieldByName("DATA_VALIDADE")->SetValue(Variant(TDateTime(kHoje + 30)));
    i.Q_LoteValidade->FieldByName("NUMERO_LOTE_FABRICA")->SetValue(Variant("L-A"));
    i.Q_LoteValidade->Post();
    ui.expectDlg(mtError, "Quantidade da Nota divergente da Quantidade do Lote!");
    i.B_Sair->userClick();
    EXPECT_TRUE(i.Visible());
    altera(Variant(1), kHoje + 30);
    i.B_Sair->userClick();
    EXPECT_FALSE(i.Visible());
  });
  EXPECT_EQ(Coluna("SELECT SUM(QUANTIDADE) FROM VORTA_MAT.LOTE_VALIDADE"), 6);
  ui.verifyAllConsumed();
}

TEST_F(ItensAntigosTest, ThePlaceholderBatchesGoWhenTheItemCloses) {
  Item_(900, 12, 10, 20);
  db.exec(
      "INSERT INTO VORTA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (1, 900, 120, 10), (2, 900, 121, 0)");
  NoItem(900, [&](Item& i) { i.B_Grava->userClick(); });
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.LOTE_VALIDADE"), 1);
}

TEST_F(ItensAntigosTest, TheNoteAndTheCompanyDecideWhatTheFormOffers) {
  Item_(900, 10, 2, 20);
  // A closed note's item is only shown, and leaving asks nothing.
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F'");
  NoItem(900, [&](Item& i) {
    EXPECT_FALSE(i.B_Grava->Enabled());
    EXPECT_FALSE(i.B_Novo->Enabled());
    EXPECT_FALSE(i.Grava1->Enabled);
    EXPECT_EQ(i.Height, 510);
    i.B_Sair->userClick();
    EXPECT_FALSE(i.Visible());
  });
  ui.verifyAllConsumed();
  // A note that moves no stock and has neither orders nor bulletins carries values only.
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'A'");
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ESTOQUE = '0'");
  NoItem(900, [&](Item& i) {
    EXPECT_FALSE(i.DBEdit13->Enabled());
    EXPECT_EQ(i.MainTable->FieldByName("QUANTIDADE_CONVERSAO")->AsFloat(), 0);
    Descarta(i);
  });
}

// "&Novo" stores the item shown and starts the next one of the same note.
TEST_F(ItensAntigosTest, NewStoresTheItemAndStartsTheNext) {
  Item_(900, 10, 2, 20);
  NoItem(900, [&](Item& i) {
    i.DBEdit13->typeAndLeave("3");
    i.B_Novo->userClick();
    EXPECT_EQ(i.MainTable->State(), dsInsert);
    EXPECT_FALSE(i.Novo);
    EXPECT_TRUE(i.DBEdit1->Enabled());
    EXPECT_EQ(i.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), "1102");
    Descarta(i);
  });
  EXPECT_DOUBLE_EQ(Coluna("SELECT QUANTIDADE_UND FROM VORTA_MAT.ITEM_ENTRADA"), 3);
  EXPECT_EQ(Coluna("SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA"), 1);
}

TEST_F(ItensAntigosTest, ACompanyAbroadWorksOnIvaAlone) {
  Item_(900, 10, 2, 20);
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860");
  NoItem(900, [&](Item& i) {
    EXPECT_EQ(i.PageControl4->ActivePage(), i.tsIVA);
    EXPECT_FALSE(i.tsICMS->TabVisible);
    EXPECT_FALSE(i.cbIcms->Visible());
    EXPECT_EQ(i.GroupBox2->Height, 45);
    // Opening fills the ICMS base and cost the stored item lacked.
    Descarta(i);
  });
}

// Under a database that fails at each statement, a new item with the note
// it brings up to date, an item's deletion with what hangs on it, a batch
// added and the item's save that drops its placeholder batches are whole or
// not there.
TEST_F(ItensAntigosTest, ItemsAndBatchesAreWholeOrNotAtAll) {
  Item_(900, 12, 10, 20);
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA_BEM_CIAP (ID_ITEM_ENTRADA_BEM_CIAP, "
      "SEQUENCIAL_ITEM_ENTRADA, NUMERO_PARCELA, VALOR) VALUES (1, 900, 1, 5)");
  NaNota([&](Detalhe& d) {
    ui.onModal<Item>([&](Item& i) {
      i.DBEdit1->typeAndLeave("10");
      i.DBEdit11->typeAndLeave("1");
      i.DBEdit13->typeAndLeave("4");
      i.DBEdit3->typeAndLeave("2,50");
      FaultedSave novo;
      novo.Name = "a new item of an earlier incoming note";
      novo.Save = [&] { i.B_Grava->userClick(); };
      ExpectWholeOrNothing(novo);
      Descarta(i);
    });
    d.b_add_item->userClick();
    FaultedSave exclui;
    exclui.Name = "an item of an earlier incoming note deleted";
    exclui.Save = [&] {
      ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
      d.b_exclui_item->userClick();
    };
    ExpectWholeOrNothing(exclui);
  });
  db.exec(
      "INSERT INTO VORTA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, "
      "SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (91, 900, 120, 10), (92, 900, 121, 0)");
  NoItem(900, [&](Item& i) {
    i.PageControl1->userSelect(i.TabLoteValidade);
    FaultedSave lote;
    lote.Name = "a batch added to an earlier incoming item";
    lote.Steps = true;  // the item is stored first
    lote.Save = [&] {
      ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
        if (p.Query->Active() && p.Query->Locate("Codigo", Variant(1201))) p.B_OK->userClick();
        if (p.Visible()) p.B_Cancela->userClick();  // the search itself failed
      });
      i.b_AdicionaLote->userClick();
    };
    ExpectWholeOrNothing(lote);
    FaultedSave grava;
    grava.Name = "an earlier incoming item saved without its placeholder batches";
    grava.Save = [&] { i.B_Grava->userClick(); };
    ExpectWholeOrNothing(grava);
    grava.Save();
  });
}

}  // namespace
