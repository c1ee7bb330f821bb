// The detail screen around the header: how it opens a new, an open, a
// closed and an analysed note, the header's values and weights, and what
// the category and the document model switch on.
#include <functional>

#include "frame/C_PesquisaGlobal.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Works the detail screen through its own fields and buttons, on notes and categories each test
// puts in the database first. A test announces what it will do on the modal screen, then clicks
// the list's button that opens it, so the checks inside run while that click is still in progress.
// Abre does this for a stored note through B_Altera; tests of a new note announce their handler
// themselves and click B_Novo. Field values are read from the dataset d.Nota() returns, not from
// the edits, and the visits end without saving.
class DetalheTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  // Opens note `numero` of the list on the detail screen, runs `acao` and
  // leaves without saving.
  void Abre(int numero, const std::function<void(Detalhe&)>& acao) {
    // The list is opened on first use and kept for later calls, so one test can visit several
    // notes through the same list.
    if (!lista) AbreLista();
    // A failed ASSERT returns from Abre only: no handler is announced, nothing is clicked, and the
    // calling test carries on with its next line.
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(numero)));
    // The handler holds `acao` by reference, so the click that runs it has to come before Abre
    // returns.
    ui.onModal<Detalhe>([&](Detalhe& d) {
      acao(d);
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }
};

TEST_F(DetalheTest, ANewNoteOpensOnItsCategoryAndAnExistingOneOnItsNumber) {
  InsereNota({1, 101});
  AbreLista();
  ui.onModal<Detalhe>([&](Detalhe& d) {
    EXPECT_EQ(d.Nota()->State(), dsInsert);
    EXPECT_TRUE(d.DBEdit28->Enabled());
    EXPECT_TRUE(d.DBEdit31->Enabled());
    EXPECT_EQ(d.ActiveControl(), d.DBEdit28);
    // The answer is announced before the click that raises the question. Nothing was typed here,
    // yet leaving a note still being inserted asks to save.
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    d.B_Sair->userClick();
  });
  lista->B_Novo->userClick();
  // Answering No dropped the insert: the list holds 101 alone, with no half-made note beside it.
  EXPECT_EQ(NumerosListados(), (std::vector<int>{101}));
  Abre(101, [](Detalhe& d) {
    EXPECT_FALSE(d.DBEdit28->Enabled());
    EXPECT_EQ(d.ActiveControl(), d.DBEdit4);
    EXPECT_EQ(d.b_conferir_nota->Caption, "&Fechar Nota");
  });
}

TEST_F(DetalheTest, AClosedNoteIsReadOnlyAndOneAwaitingAnalysisCannotBeSaved) {
  InsereNota({1, 101, "F"});
  InsereNota({2, 102, "O"});
  AbreLista();
  // Note 101 is closed, so the filter is ticked and the search run again, in that order, before
  // Abre has to locate it.
  lista->CkbFechadas->SetChecked(true);
  lista->btnLocaliza->userClick();
  Abre(101, [](Detalhe& d) {
    EXPECT_EQ(d.b_conferir_nota->Caption, "&Reabrir Nota");
    EXPECT_TRUE(d.DBEdit4->ReadOnly);
    EXPECT_FALSE(d.b_add_item->Enabled());
    // Changing an item stays enabled although adding one is not, and saving stays enabled although
    // the number is read-only.
    EXPECT_TRUE(d.b_modifica_item->Enabled());
    EXPECT_TRUE(d.btnProtocolo->Enabled());
    EXPECT_TRUE(d.B_Grava->Enabled());
  });
  Abre(102, [](Detalhe& d) {
    EXPECT_EQ(d.b_conferir_nota->Caption, "&Fechar Nota");
    EXPECT_TRUE(d.DBEdit4->ReadOnly);
    // The reverse of the closed note: here saving itself is off, while sending to analysis and the
    // items' tab stay available.
    EXPECT_FALSE(d.B_Grava->Enabled());
    EXPECT_TRUE(d.b_EnviarAnalise->Enabled());
    EXPECT_TRUE(d.TabSheetItens->Enabled());
    EXPECT_FALSE(d.TabInvoice->Enabled());
  });
}

// Worked through: 1000 of products - 100 discount + 20 expenses + 30 IPI + 10 service + 50 freight
// + 40 ICMS substitution = 1050. Freight and substitution come from the stored note, the other
// values are typed.
TEST_F(DetalheTest, TheTotalAddsTheValuesAndSubtractsTheDiscount) {
  InsereNota(
      {1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"FRETE", "50"}, {"SUBSTITUICAO_ICMS", "40"}}});
  Abre(101, [](Detalhe& d) {
    d.DBEdit_TotalProdutos->typeAndLeave("1000");
    d.DBEdit8->typeAndLeave("100");
    d.DBEdit_DespesasAcessorias->typeAndLeave("20");
    d.DBEdit_ValorIPI->typeAndLeave("30");
    d.DBEdit_ValorServico->typeAndLeave("10");
    d.Valor_Total(nullptr);
    EXPECT_DOUBLE_EQ(d.Nota()->FieldByName("VALOR_TOTAL")->AsFloat(), 1050);
    // Products left at 0 leave the total alone.
    d.DBEdit_TotalProdutos->typeAndLeave("0");
    EXPECT_DOUBLE_EQ(d.Nota()->FieldByName("VALOR_TOTAL")->AsFloat(), 1050);
    // The total is held to cents: 60,10 less 50,20 is 9,90, not a float a
    // hair below it.
    d.DBEdit_TotalProdutos->typeAndLeave("60,10");
    d.DBEdit8->typeAndLeave("50,20");
    d.DBEdit_DespesasAcessorias->typeAndLeave("0");
    d.DBEdit_ValorIPI->typeAndLeave("0");
    d.DBEdit_ValorServico->typeAndLeave("0");
    // These two still hold 50 and 40 from the stored note; they are zeroed so that only products
    // less discount remain. They are set on the dataset, with no edit to leave, so the total's
    // field is entered before the result is read.
    d.Nota()->FieldByName("FRETE")->SetValue(Variant(0));
    d.Nota()->FieldByName("SUBSTITUICAO_ICMS")->SetValue(Variant(0));
    d.DBEdit_ValorTotal->userFocus();
    // EXPECT_EQ on purpose: EXPECT_DOUBLE_EQ accepts values up to 4 ULPs apart and could let an
    // unrounded difference pass as 9,90.
    EXPECT_EQ(d.Nota()->FieldByName("VALOR_TOTAL")->AsFloat(), 9.9);
  });
}

TEST_F(DetalheTest, TheNetWeightCountsKilosAndBoxesOfTheItems) {
  // Products and items meet through CODIGO_MATERIAL: 10 is the product counted in boxes, 11 the
  // one in kilos.
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
      "CODIGO_MATERIAL, PESO_LIQUIDO, APURACAO_QUANTIDADE_EXPEDIDA, EMBALAGEM_COLETIVA) "
      "VALUES (1, 1, 'CARNE', 10, 20, 0, 1)");
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
      "CODIGO_MATERIAL, PESO_LIQUIDO, APURACAO_QUANTIDADE_EXPEDIDA) VALUES (2, 2, 'SAL', 11, "
      "1, 1)");
  InsereNota({1, 101});
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CAIXA) VALUES (1, 1, 10, "
      "200, 'CX', 10)");
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA) VALUES (2, 1, 11, 500, 'KG')");
  Abre(101, [](Detalhe& d) {
    d.PesoNota();
    // The box item brings 200 (10 boxes of 20) and the kilo item 500, together 700; the gross
    // weight is expected 1 above the net.
    EXPECT_DOUBLE_EQ(d.Nota()->FieldByName("PESO_LIQUIDO")->AsFloat(), 700);
    EXPECT_DOUBLE_EQ(d.Nota()->FieldByName("PESO_BRUTO")->AsFloat(), 701);
  });
}

// What a category switches on for a new note: tabs, groups and panels.
TEST_F(DetalheTest, TheCategoryShowsTheTabsAndGroupsItAsksFor) {
  // `colunas` is pasted as it stands into an UPDATE's SET clause, so one case may set several
  // columns, parted by commas.
  struct Caso {
    const char* colunas;
    std::function<bool(Detalhe&)> visivel;
  };
  const Caso casos[] = {
      {"LIVRO_FISCAL = 1", [](Detalhe& d) { return d.TabSheetImpostos->TabVisible; }},
      {"LIVRO_FISCAL = 0, CONTA_DEBITO = 0",
       [](Detalhe& d) { return !d.TabSheetImpostos->TabVisible; }},
      {"CONTA_DEBITO = 1",
       [](Detalhe& d) { return d.grpOutrosImpostos->Visible() && !d.grpICMS->Visible(); }},
      {"INFORMAR_EQUIPAMENTO_ITEM = 1",
       [](Detalhe& d) { return d.TabSheetEquipamento->TabVisible; }},
      {"UTILIZA_INVOICE = 1", [](Detalhe& d) { return d.TabInvoice->TabVisible; }},
      {"SOLICITAR_BOLETIM_OCORRENCIA = 1",
       [](Detalhe& d) { return d.gbBoletimOcorrencia->Visible() && !d.GroupBox1->Visible(); }},
      {"CONTRATO_DESPESA = 1",
       [](Detalhe& d) {
         // Besides the groups, this case pins the height of Panel1 and the screen's own
         // contrato_despesa member, which the category has to set as well.
         return d.grbContratoDespesas->Visible() && !d.GroupBox1->Visible() &&
                d.Panel1->Height == 320 && d.contrato_despesa == 1;
       }},
      {"EXIGE_ORDEM_COMPRA_ANIMAIS = 1",
       [](Detalhe& d) { return d.groupOrdemCompraAnimais->Visible() && !d.GroupBox1->Visible(); }},
      {"NOTA_COMPLEMENTO = 1",
       [](Detalhe& d) { return d.dbNFOrigem->Visible() && d.dbSerieOrigem->Visible(); }},
      {"NOTA_COMPLEMENTO = 0", [](Detalhe& d) { return !d.dbNFOrigem->Visible(); }},
      {"SOLICITA_NUMERO_RECEPCAO = 1", [](Detalhe& d) { return d.PnRecepcao->Visible(); }},
      {"FRETE = 1", [](Detalhe& d) { return d.DBLookupUFDestino->Visible(); }},
      {"REGISTRO_88_GRF = 1", [](Detalhe& d) { return d.tbsTransporte->TabVisible; }},
      {"REGISTRO_88_GRF = 0", [](Detalhe& d) { return !d.tbsTransporte->TabVisible; }},
  };
  AbreLista();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.colunas);
    // The category is changed before the screen opens, and takes effect when its code is typed
    // into the new note below.
    db.exec(std::string("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ") + c.colunas +
            " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.DBEdit28->typeAndLeave("1");
      EXPECT_TRUE(c.visivel(d));
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      d.B_Sair->userClick();
    });
    lista->B_Novo->userClick();
    // Puts back to NULL the columns the cases above set, so that one case's switch is not still on
    // in the next. A case on a further column needs that column added here.
    db.exec(
        "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET LIVRO_FISCAL = NULL, CONTA_DEBITO = NULL, "
        "INFORMAR_EQUIPAMENTO_ITEM = NULL, UTILIZA_INVOICE = NULL, "
        "SOLICITAR_BOLETIM_OCORRENCIA = NULL, CONTRATO_DESPESA = NULL, "
        "EXIGE_ORDEM_COMPRA_ANIMAIS = NULL, NOTA_COMPLEMENTO = NULL, "
        "SOLICITA_NUMERO_RECEPCAO = NULL, FRETE = NULL, REGISTRO_88_GRF = NULL");
  }
}

// What one opening read of the configuration, the workflow group and the
// supplier's properties is not what the next opening shows: a setting
// changed between two openings is seen by the second.
TEST_F(DetalheTest, ASettingChangedBetweenTwoOpeningsShowsOnTheNext) {
  struct Caso {
    const char* liga;
    std::function<bool(Detalhe&)> ligado;
  };
  // The settings are not switched off again and pile up from case to case, so each case must look
  // at a control that the earlier ones leave hidden.
  const Caso casos[] = {
      {"UPDATE VORTA.CONFIG_VORTA SET VISUALIZA_NUMERO_COMPLEMENTO = 1",
       [](Detalhe& d) { return d.DBEdit30->Visible(); }},
      {"UPDATE VORTA.CONFIG_VORTA SET UTILIZA_OBJETO_CUSTO_ENTRADA = 1",
       [](Detalhe& d) { return d.tbsContabil->TabVisible; }},
      {"INSERT INTO VORTA_GER.GRUPO_WORKFLOW (ID_GRUPO_WORKFLOW, ID_TABELA_BASE, ATIVO) VALUES (1, 1, 1)",
       [](Detalhe& d) { return d.panel_Solicitante->Visible(); }},
  };
  // The requester's panel of the last case needs a category that does not demand a purchase order,
  // besides the active workflow group.
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OBRIGATORIO_ORDEM_COMPRA = 0");
  InsereNota({1, 101});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.liga);
    // This first opening has two uses: it shows the control starts hidden, and it makes the screen
    // read the old setting, which a value kept too long would repeat after the switch.
    Abre(101, [&](Detalhe& d) { EXPECT_FALSE(c.ligado(d)); });
    db.exec(c.liga);
    Abre(101, [&](Detalhe& d) { EXPECT_TRUE(c.ligado(d)); });
  }
}

TEST_F(DetalheTest, TheModelIsCheckedAndSetsTheSeriesFormatAndTheTabs) {
  db.exec(
      "INSERT INTO VORTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, "
      "SERIE_PADRAO, FORMATO_SERIE) VALUES (4, '06', 'ENERGIA ELETRICA', '1', '000')");
  InsereNota({1, 101});
  Abre(101, [this](Detalhe& d) {
    // Code 99 belongs to no model: the warning comes and the note is left without a model rather
    // than with the typed code.
    ui.expectDlg(mtWarning, "Modelo do Documento inválido ou não cadastrado!");
    d.DBEdtModeloDocumento->typeAndLeave("99");
    EXPECT_TRUE(d.Nota()->FieldByName("ID_MODELO_DOCUMENTO_EFD")->IsNull());
    // Going from 57 to 06 checks both directions: the new model's tab appears and the former
    // model's tab goes.
    d.DBEdtModeloDocumento->typeAndLeave("57");
    EXPECT_TRUE(d.tbsTransporte->TabVisible);
    EXPECT_FALSE(d.tbsEnergia->TabVisible);
    d.DBEdtModeloDocumento->typeAndLeave("06");
    // The clerk types the code '06', but the note stores the model's key, 4.
    EXPECT_EQ(d.Nota()->FieldByName("ID_MODELO_DOCUMENTO_EFD")->AsInteger(), 4);
    EXPECT_TRUE(d.tbsEnergia->TabVisible);
    EXPECT_FALSE(d.tbsTransporte->TabVisible);
    // Typed after model 06 is chosen, because the format '000' comes from that model: "7" becomes
    // "007".
    d.DBEdit3->typeAndLeave("7");
    EXPECT_EQ(d.Nota()->FieldByName("SERIE")->AsString(), "007");
  });
}

TEST_F(DetalheTest, AnIssuerIsFoundByCodeOrCNPJAndAReturnNamesTheCustomer) {
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF, "
      "SITUACAO) VALUES (52, 150, 'BOI GORDO FILIAL', '44.555.666/0001-99', 'SP', 'A')");
  AbreLista();
  ui.onModal<Detalhe>([&](Detalhe& d) {
    // The category goes first, since it decides whether the codes typed below are looked up as
    // suppliers or as customers.
    d.DBEdit28->typeAndLeave("1");
    EXPECT_EQ(d.Label1->Caption, "Fornecedor");
    d.DBEdit1->typeAndLeave("51");
    EXPECT_EQ(d.Nota()->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "EMBALAGENS 10%_OFF");
    EXPECT_EQ(d.Nota()->FieldByName("CGC_FORNECEDOR")->AsString(), "77.888.999/0001-00");
    // An empty code empties the CNPJ; two suppliers share the CNPJ typed
    // next: the clerk picks one, or leaves the issuer empty.
    d.DBEdit1->typeAndLeave("");
    EXPECT_TRUE(d.Nota()->FieldByName("CGC_FORNECEDOR")->IsNull());
    // Announced from inside the detail screen's handler: the search opens on top of it and closes
    // before typeAndLeave returns.
    ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
      EXPECT_EQ(p.Query->RecordCount(), 2);
      p.B_Cancela->userClick();
    });
    d.DBEdtCNPJPessoa->typeAndLeave("44.555.666/0001-99");
    EXPECT_TRUE(d.Nota()->FieldByName("CODIGO_FORNECEDOR")->IsNull());
    ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
      // Moves to supplier 52 by the search's column title, so the check below tells the clerk's
      // pick from the other supplier with the same CNPJ.
      p.Query->Locate("Código", Variant(52));
      p.B_OK->userClick();
    });
    d.DBEdtCNPJPessoa->typeAndLeave("44.555.666/0001-99");
    EXPECT_EQ(d.Nota()->FieldByName("CODIGO_FORNECEDOR")->AsInteger(), 52);
    // A return category's issuer is a customer.
    d.DBEdit28->typeAndLeave("2");
    EXPECT_EQ(d.Label1->Caption, "Cliente");
    EXPECT_TRUE(d.Nota()->FieldByName("CODIGO_FORNECEDOR")->IsNull());
    // The same edit that took supplier codes now fills CODIGO_CLIENTE; the supplier's code was
    // emptied by the change of category just before.
    d.DBEdit1->typeAndLeave("60");
    EXPECT_EQ(d.Nota()->FieldByName("CODIGO_CLIENTE")->AsInteger(), kAcougue);
    EXPECT_EQ(d.Nota()->FieldByName("RAZAO_SOCIAL_CLIENTE")->AsString(), "ACOUGUE CENTRAL");
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    d.B_Sair->userClick();
  });
  lista->B_Novo->userClick();
}

// The screen opens a note for change at once; only what the clerk types
// may make leaving it ask to save.
TEST_F(DetalheTest, LeavingANoteAsksToSaveOnlyWhatWasTyped) {
  InsereNota({1, 101});
  InsereNota(
      {2,
       7702,
       "A",
       kHoje,
       kBoiGordo,
       1,
       kCompra,
       {{"IMPORTADA", "1"},
        {"TOTAL_PRODUTOS", "100"},
        {"CHAVE_ACESSO_NFE", "'" + Chave(35, "2612", "77888999000100", 55, 1, 7702) + "'"}}});
  // Energy fields left by an earlier model are cleared: that is a change.
  InsereNota({3, 103, "A", kHoje, kBoiGordo, 1, kCompra, {{"CODIGO_TIPO_LIGACAO", "2"}}});
  // NVL shows an empty energy field as -1, so the text tells empty from filled and a field cleared
  // by mistake would change it.
  const std::string vistos =
      "SELECT GROUP_CONCAT(NOTA_ENTRADA || ':' || NVL(CODIGO_TIPO_LIGACAO, -1) || ':' || "
      "NVL(CODIGO_GRUPO_TENSAO, -1), ' ') FROM VORTA_MAT.NOTA_ENTRADA";
  const std::string antes = db.value(vistos).AsString();
  AbreLista();
  struct Caso {
    int numero;
    std::string digita;  // typed into the note's number, when not empty
    bool pergunta;
  };
  // Note 101 comes twice, untouched and then with a new number, so the question can be put down to
  // the typing. Note 103 asks with nothing typed, because opening it clears the leftover
  // connection type.
  const Caso casos[] = {{101, "", false}, {7702, "", false}, {101, "102", true}, {103, "", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.numero) + " " + c.digita);
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(c.numero)));
    // Leaves through B_Sair itself instead of using Abre, since whether the question comes up is
    // the very thing under test.
    ui.onModal<Detalhe>([&](Detalhe& d) {
      if (!c.digita.empty()) d.DBEdit4->typeAndLeave(c.digita);
      if (c.pergunta)
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      d.B_Sair->userClick();
    });
    lista->B_Altera->userClick();
  }
  // Neither the number 102 typed over 101 nor the clearing on 103 reached the table, as both were
  // answered with No.
  EXPECT_EQ(db.value(vistos).AsString(), antes);
}

}  // namespace
