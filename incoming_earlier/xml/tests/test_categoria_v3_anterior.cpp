// The V3 form's category: the first accepted category maps the document's
// items through what it learned; later exits keep the lines and only
// follow the category's switches and a CT-e's titles.
#include <gtest/gtest.h>

#include "frame/C_PesquisaGlobal5.h"
#include "incoming_earlier/xml/tests/ImportacaoXMLAnteriorTest.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"

namespace vorta {
namespace {

// Drives the real form through its modal loop. The constructor lays down what category 1 and
// supplier 7 have learned, Mostra loads a document and hands the open form to the test's clerk,
// and DaCategoria leaves the category field, which starts the mapping. Each test adds the rows of
// its own case before Mostra, since the form reads the database while it is open.
class CategoriaV3Anterior : public ImportacaoXMLAnteriorTest {
 protected:
  CategoriaV3Anterior() {
    // Supplier 7 has a learned material for EMB-0042 alone. ETQ-0007 is left out on purpose, as
    // the mapping test needs a line that finds nothing and the requisition test adds the code
    // itself. Situation 020 exists with a reduction type but has no learned counterpart, so it can
    // be typed in the grid while the mapping leaves it blank.
    for (const char* sql : {
             "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA) VALUES ('CX'), ('UN'), "
             "('SV')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "SITUACAO, APLICACAO_DIRETA) VALUES (900, 'CAIXA EMBARQUE', 'CX', 'D', 0), "
             "(901, 'FRETE SOBRE COMPRAS', 'SV', 'D', 1)",
             "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
             "FATOR_CONVERSAO) VALUES (900, 'UN', 0.01), (900, 'CX', 1), (901, 'SV', 1)",
             "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (CODIGO_MATERIAL, CODIGO_FORNECEDOR, "
             "CODIGO_MATERIAL_FORNECEDOR) VALUES (900, 7, 'EMB-0042')",
             "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
             "TIPO_NATUREZA) VALUES ('2101', 'COMPRA FORA', 'E', 'FE'), "
             "('1101', 'COMPRA DENTRO', 'E', 'DE')",
             "INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO (ID_DEPARA_NATUREZA_OPERACAO, "
             "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_NATUREZA_OPERACAO_DE, "
             "CODIGO_NATUREZA_OPERACAO_PARA) VALUES (1, 1, '6101', '2101')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, "
             "CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO) VALUES ('000', 1, 0), ('020', 1, 1)",
             "INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA (ID_DEPARA_ST, "
             "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_ST_DE, CODIGO_ST_PARA) VALUES (1, 1, '000', "
             "'000')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('050', 'E', 1)",
             "INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI (ID_DEPARA_ST_IPI, "
             "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_SITUACAO_IPI_DE, CODIGO_SITUACAO_IPI_PARA) "
             "VALUES (1, 1, '050', '050')",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "OPERACAO, CODIGO_TIPO_TRIBUTACAO, ALIQ_PIS_NAO_CUMULATIVO, "
             "ALIQ_COFINS_NAO_CUMULATIVO) VALUES ('50', 'E', 1, 2, 8)",
             "INSERT INTO VORTA_MAT.DEPARA_ST_PIS_COFINS (ID_DEPARA_ST_PIS_COFINS, "
             "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_ST_PIS_COFINS_DE, CODIGO_ST_PIS_COFINS_PARA) "
             "VALUES (1, 1, '01', '50')",
         })
      db.exec(sql);
  }

  // The form shown on the document; `clerk` works it.
  void Mostra(int tipo, const std::string& texto,
              const std::function<void(TF_Nota_Entrada_DE_PARA_Produtos_V3&)>& clerk) {
    // The dialog owns the form and carries the document type (0 for the NF-e, 1 for the CT-e) and
    // the company, so both are set before the form is made and given its text.
    dialogo->RGPTIPO->SetItemIndex(tipo);
    dialogo->codEmpresa = Variant(1.0);
    auto* f = make<TF_Nota_Entrada_DE_PARA_Produtos_V3>(dialogo);
    // Frees the form on every way out of this method, an exception from the load or from the modal
    // loop included.
    ScopeExit libera([f] { f->Free(); });
    f->PoeDocumento(texto);
    f->ExecutaWS();
    // An NF-e gets the supplier its learned material is kept under; without it the lookups by
    // supplier would have no 7 to match. A CT-e keeps the supplier the form has by itself.
    if (tipo == 0) f->codigo_fornecedor = 7;
    // Registered before ShowModal, which does not return until the form closes. A failed ASSERT
    // inside clerk returns from the clerk alone, so Close is still reached and the test does not
    // hang in the modal loop.
    ui.onModal<TF_Nota_Entrada_DE_PARA_Produtos_V3>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3& g) {
      clerk(g);
      g.Close();
    });
    f->ShowModal();
  }
  // Leaving the field is what counts: the mapping runs on the exit, so expected dialogs must be
  // registered before this call.
  static void DaCategoria(TF_Nota_Entrada_DE_PARA_Produtos_V3& f, const std::string& categoria) {
    f.edt_CategoriaEntrada->typeAndLeave(categoria);
  }
  // Moves the cursor of the form's own table and returns that table, not a copy of the row. A
  // getter that captured the pointer earlier therefore reads the new line after the next call. A
  // missing item fails the check but still returns the table, because ASSERT cannot be used in a
  // function that returns a value.
  static TMemTable* Linha(TF_Nota_Entrada_DE_PARA_Produtos_V3& f, int idItem) {
    TMemTable* r = f.RxMemoryData;
    EXPECT_TRUE(r->Locate("id_item", Variant(idItem))) << idItem;
    return r;
  }
};

// One pass over both items: the first finds everything learned, the second nothing, and a change
// of category afterwards must leave the two lines alone.
TEST_F(CategoriaV3Anterior, TheFirstCategoryMapsTheNFeItemsOnce) {
  // The order the supplier quoted, and one the clerk listed already.
  db.exec(
      "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_EMPRESA, "
      "NUMERO_ORDEM) VALUES (317, 2026, 1, '2026/317')");
  Mostra(0, Amostra("nfe_400.xml"), [&](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) {
    EXPECT_TRUE(f.RxMemoryData->IsEmpty());
    // Typed before the category is given, to show that the mapping appends the quoted order to the
    // clerk's list instead of replacing it.
    f.Memo_OrdemCompra->Lines.Add("2026/100");
    DaCategoria(f, "1");
    EXPECT_EQ(f.Memo_OrdemCompra->Text(), "2026/100\r\n2026/317");
    EXPECT_EQ(f.lblCategoria->Caption, "COMPRA DE MATERIAL");
    ASSERT_EQ(f.RxMemoryData->RecordCount(), 2);

    // A learned material, its unit converted, and the learned codes.
    TMemTable* r = Linha(f, 1);
    auto s = [r](const char* c) { return r->FieldByName(c)->AsString(); };
    auto d = [r](const char* c) { return r->FieldByName(c)->AsFloat(); };
    EXPECT_EQ(s("ProdutoPara"), "900");
    EXPECT_EQ(s("DescricaoProdutoPara"), "CAIXA EMBARQUE");
    EXPECT_EQ(s("UnidadeEstoque"), "CX");
    EXPECT_EQ(s("UnidadeMaterial"), "UN");
    // The factor turns the document's unit into the stock unit: 1000 UN times 0.01 gives 10 CX.
    // QuantidadeCompra keeps the 1000.
    EXPECT_DOUBLE_EQ(d("FatorConversao"), 0.01);
    EXPECT_DOUBLE_EQ(d("QuantidadeConvertida"), 10);
    EXPECT_DOUBLE_EQ(d("QuantidadeCompra"), 1000);
    // The document's 6101 becomes 2101 through the row learned for category 1.
    EXPECT_EQ(s("CfopPara"), "2101");
    EXPECT_EQ(s("IcmsDe"), "000");
    EXPECT_EQ(s("IcmsPara"), "000");
    // The document's code stays at two digits although the learned row is keyed 050, so the lookup
    // has to bring the two forms together.
    EXPECT_EQ(s("IpiDe"), "50");
    EXPECT_EQ(s("IpiPara"), "050");
    EXPECT_EQ(s("CofinsDe"), "01");
    EXPECT_EQ(s("CofinsPara"), "50");
    // Less the discount, plus the IPI and the freight.
    EXPECT_DOUBLE_EQ(d("ProdutoValorLiquido"), 2350 - 35 + 117.50 + 50);
    // The situation's default rates over the document's bases; the PIS base
    // takes the IPI in as well.
    EXPECT_DOUBLE_EQ(d("AliquotaPis"), 2);
    // 47 is 2 % of 2350, and the 188 of COFINS below is 8 % of the same 2350.
    EXPECT_DOUBLE_EQ(d("ValorPIS"), 47);
    EXPECT_DOUBLE_EQ(d("BaseCalculoPIS"), 2350 + 117.50);
    EXPECT_DOUBLE_EQ(d("ValorCofins"), 188);
    EXPECT_TRUE(f.permiteAlterarAliqPISCOFINS);
    EXPECT_DOUBLE_EQ(d("AliquotaIcms"), 12);
    EXPECT_DOUBLE_EQ(d("ValorIPI"), 117.50);
    // Null and not zero: an item without withheld ST must stay apart from one that has it with a
    // value of nothing.
    EXPECT_TRUE(r->FieldByName("FORMATO_ICMS_ST_RETIDO")->IsNull());

    // Nothing learned for the second item.
    r = Linha(f, 2);
    // A code with no learned row is left blank and does not stop the mapping; a learned code that
    // is refused does. What comes from the document, such as the 33.33 reduction and the net value
    // of 900, is filled in all the same.
    EXPECT_EQ(s("ProdutoPara"), "");
    EXPECT_EQ(s("IcmsDe"), "020");
    EXPECT_EQ(s("IcmsPara"), "");
    EXPECT_EQ(s("IpiDe"), "53");
    EXPECT_EQ(s("IpiPara"), "");
    EXPECT_DOUBLE_EQ(d("ReducaoIcms"), 33.33);
    EXPECT_DOUBLE_EQ(d("ProdutoValorLiquido"), 900);
    EXPECT_EQ(f.RxMemoryOrdemCompra->RecordCount(), 1);

    // Another category changes the key, not the lines.
    db.exec(
        "UPDATE VORTA_MAT.DEPARA_NATUREZA_OPERACAO SET CODIGO_NATUREZA_OPERACAO_PARA = "
        "'2999'");
    // The learned CFOP was changed to 2999 just before, so a second mapping would show at once;
    // 2101 on the line proves that none ran.
    DaCategoria(f, "2");
    EXPECT_EQ(f.SeqCategoriaEntrada.AsFloat(), 2);
    EXPECT_EQ(f.RxMemoryData->RecordCount(), 2);
    EXPECT_EQ(Linha(f, 1)->FieldByName("CfopPara")->AsString(), "2101");
  });
}

// Each case spoils one learned code, names the message it must raise and then runs the same
// document, so that both refusals are held to the same rule about the lines left behind.
TEST_F(CategoriaV3Anterior, ARefusedCodeStopsTheMapping) {
  struct Caso {
    const char* nome;
    const char* sql;
    std::function<void()> espera;
  } casos[] = {
      {"CFOP of the wrong direction",
       "UPDATE VORTA_MAT.DEPARA_NATUREZA_OPERACAO SET CODIGO_NATUREZA_OPERACAO_PARA = '1101'",
       [&] {
         // 1101 is registered as an inbound code for use inside the state (DE), while this
         // document calls for one from outside (FE), as 2101 is.
         ui.expectDlg(mtWarning,
                      "O CFOP informado 1101 está inválido para esta operação! Somente é "
                      "permitido gravar CFOP de Entrada para utilização Fora do Estado! Por "
                      "favor, verifique!");
       }},
      {"unknown ICMS situation",
       "UPDATE VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA SET CODIGO_ST_PARA = '090'",
       [&] { ui.expectBox("ICMS inválido.").withCaption("ICMS"); }},
  };
  for (const auto& c : casos) {
    db.exec(c.sql);
    Mostra(0, Amostra("nfe_400.xml"), [&](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) {
      // The message comes up inside the exit of the field, so it has to be expected before the
      // category is typed.
      c.espera();
      DaCategoria(f, "1");
      ui.verifyAllConsumed();
      // The line being mapped stays; the next one never comes, and leaving
      // the field again maps nothing more.
      EXPECT_EQ(f.RxMemoryData->RecordCount(), 1) << c.nome;
      // The category counts as taken although its mapping was broken off. That is why leaving the
      // field once more with the same 1 neither repeats the message nor adds a line.
      EXPECT_EQ(f.old_Categoria, 1);
      f.edt_CategoriaEntrada->typeAndLeave("1");
      EXPECT_EQ(f.RxMemoryData->RecordCount(), 1) << c.nome;
    });
    // The cases share one database. A CFOP left at 1101 would raise its own warning in the next
    // case, where only the ICMS box is expected.
    db.exec(
        "UPDATE VORTA_MAT.DEPARA_NATUREZA_OPERACAO SET CODIGO_NATUREZA_OPERACAO_PARA = "
        "'2101'");
    db.exec("UPDATE VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA SET CODIGO_ST_PARA = '000'");
  }
}

// This refusal comes before any line is made, unlike a refused code, which leaves the line it was
// found on. The key stays null as well, so no category is taken.
TEST_F(CategoriaV3Anterior, AnUnknownCategoryIsRefused) {
  Mostra(0, Amostra("nfe_400.xml"), [&](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) {
    ui.expectBox("Categoria de entrada não cadastrada").withCaption(".:: Informação ::.");
    DaCategoria(f, "77");
    EXPECT_EQ(f.lblCategoria->Caption, "");
    EXPECT_TRUE(f.RxMemoryData->IsEmpty());
    EXPECT_TRUE(f.SeqCategoriaEntrada.IsNull());
  });
}

// A CT-e's lines are its value components: the one the category's CT-e
// parameters name (in any letter case) takes their material and codes, the
// other only the document's. The carrier's rules then make the titles.
TEST_F(CategoriaV3Anterior, ACTesComponentsBecomeItsLinesAndTheCarrierMakesItsTitles) {
  // The parameter is written 'Frete Peso' and the document's component FRETE PESO, which tests the
  // match regardless of case. The carrier is tied to entity 310, the issuer of the CT-e, and its
  // rule 5 splits the freight 30, 30 and 40 %. Its approval criterion is T and not S, so the
  // closing and approval seen below come from the regeneration and not from the criterion.
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, "
           "DESCRICAO, FRETE, ATIVA, REALIZAR_APONTAMENTO_RET_REM) VALUES (5, 'FRETE', 1, 1, 1)",
           "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, "
           "SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, "
           "CST_ICMS, ALIQUOTA_ICMS) VALUES (1, 5, 'Frete Peso', 901, 'SV', '000', 12)",
           "UPDATE VORTA.CONFIG_VORTA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1",
           "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
           "RAZAO_SOCIAL, ID_TRANSP_PARAMETROS_REGRAS, CRITERIO_APROVACAO_PARCELAS) VALUES "
           "(1, 310, 'RAPIDO OESTE', 5, 'T')",
           "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, "
           "ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES "
           "(1, 5, 1, 30, 10), (2, 5, 2, 30, 20), (3, 5, 3, 40, 30)",
       })
    db.exec(sql);
  std::string cte = Amostra("cte_300.xml");
  // 100.01 does not divide evenly by the percentages, so the rounding shows. The 16 is the length
  // of the text replaced; were it not in the sample, replace would throw instead of testing
  // another total. The components keep their own values, hence the 1300 below.
  cte.replace(cte.find("<vTPrest>1480.00"), 16, "<vTPrest>100.01");
  Mostra(1, cte, [&](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) {
    auto grid = f.cxGrid1DBBandedTableView1;
    EXPECT_FALSE(grid->GetColumnByFieldName("NotaRemessa")->Visible);
    DaCategoria(f, "5");
    EXPECT_TRUE(grid->GetColumnByFieldName("NotaRemessa")->Visible);
    ASSERT_EQ(f.RxMemoryData->RecordCount(), 2);
    // A CT-e's components are numbered from 0, while the items of the NF-e start at 1.
    TMemTable* r = Linha(f, 0);
    auto s = [r](const char* c) { return r->FieldByName(c)->AsString(); };
    auto d = [r](const char* c) { return r->FieldByName(c)->AsFloat(); };
    EXPECT_EQ(s("ProdutoDescricao"), "FRETE PESO");
    EXPECT_EQ(s("ProdutoPara"), "901");
    // The description is the parameter's own text, not the material's registered name, FRETE SOBRE
    // COMPRAS. AplicacaoDireta below does follow the material.
    EXPECT_EQ(s("DescricaoProdutoPara"), "Frete Peso");
    EXPECT_EQ(s("UnidadeMedida"), "SV");
    EXPECT_EQ(s("IcmsPara"), "000");
    EXPECT_EQ(s("CfopDe"), "6352");
    EXPECT_EQ(d("AplicacaoDireta"), 1);
    EXPECT_DOUBLE_EQ(d("ProdutoValor"), 1300);
    EXPECT_DOUBLE_EQ(d("ProdutoQtde"), 1);

    r = Linha(f, 1);
    EXPECT_EQ(s("ProdutoDescricao"), "PEDAGIO");
    EXPECT_EQ(s("ProdutoPara"), "");
    EXPECT_EQ(s("UnidadeMedida"), "");
    EXPECT_EQ(s("IpiDe"), "053");
    EXPECT_EQ(s("CofinsDe"), "");
    EXPECT_DOUBLE_EQ(d("AliquotaPis"), 0);
    EXPECT_DOUBLE_EQ(d("AliquotaIcms"), 12);
    // 12 % of the 1480 the sample carries: a component holds the ICMS of the whole document, not a
    // share by its own value.
    EXPECT_DOUBLE_EQ(d("ValorIcms"), 177.60);

    // Regenerated for the category: the last instalment takes the rest and
    // the first is approved; the carrier names them; hand edits are off.
    TMemTable* t = f.RxMTitulos;
    // 30 % of 100.01 is 30.003, rounded to 30.00 twice. The last takes 100.01 - 60.00 = 40.01,
    // where its own 40 % would round to 40.00 and lose a cent. The closing value is a subtraction
    // of doubles, hence the tolerance in the checks.
    ASSERT_EQ(t->RecordCount(), 3);
    std::vector<double> valores;
    for (t->First(); !t->Eof(); t->Next()) valores.push_back(t->FieldByName("Valor")->AsFloat());
    EXPECT_NEAR(valores[0], 30.00, 1e-9);
    EXPECT_NEAR(valores[1], 30.00, 1e-9);
    EXPECT_NEAR(valores[2], 40.01, 1e-9);
    // The loop left the cursor past the last title, so it goes back before the first one is read.
    t->First();
    EXPECT_EQ(t->FieldByName("Aprovado")->AsInteger(), 1);
    // geraTitulosAutomaticos empties the titles of the first show and sets contadorTitulos_ back
    // to 0, so the numbering starts over.
    EXPECT_EQ(t->FieldByName("Sequencial")->AsInteger(), 0);
    // The name comes from the carrier's register; the first show would have put the issuer's,
    // TRANSPORTES RAPIDO OESTE.
    EXPECT_EQ(t->FieldByName("RazaoSocial")->AsString(), "RAPIDO OESTE");
    EXPECT_FALSE(f.sbInserirTitulo->Enabled());
  });
}

// No carrier rule is laid down here, so the titles come from the document's own invoice and the
// buttons stay enabled, the opposite of the regenerated case above.
TEST_F(CategoriaV3Anterior, ACTesTitlesAreAddedAndRemovedByHand) {
  Mostra(1, Amostra("cte_300.xml"), [&](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) {
    ASSERT_EQ(f.RxMTitulos->RecordCount(), 1);
    f.sbInserirTitulo->userClick();
    ASSERT_EQ(f.RxMTitulos->RecordCount(), 2);
    EXPECT_EQ(f.RxMTitulos->FieldByName("RazaoSocial")->AsString(), "TRANSPORTES RAPIDO OESTE");
    EXPECT_EQ(f.RxMTitulos->FieldByName("NumeroDuplicata")->AsString(), "0");
    // An unknown supplier is not kept.
    ui.expectBox("Fornecedor não existe!").withCaption("Títulos");
    // Row 1 is the added title, as rows count from 0. The column's OnValidate aborts before the
    // value is stored, so the 70 given on insertion stays.
    f.cxGrid2DBTableView1->userTypeCell(
        1, f.cxGrid2DBTableView1->GetColumnByFieldName("Fornecedor"), "999");
    EXPECT_EQ(f.RxMTitulos->FieldByName("Fornecedor")->AsFloat(), 70);
    // A known code passes OnValidate, and OnChange then reads the supplier's name into
    // RazaoSocial, over the issuer's name put there on insertion.
    f.cxGrid2DBTableView1->userTypeCell(
        1, f.cxGrid2DBTableView1->GetColumnByFieldName("Fornecedor"), "7");
    EXPECT_EQ(f.RxMTitulos->FieldByName("RazaoSocial")->AsString(), "INSUMOS DO CAMPO");
    f.sbExcluirTitulo->userClick();
    EXPECT_EQ(f.RxMTitulos->RecordCount(), 1);
  });
}

// The clerk's typing and searches go through the same rules as the mapping.
TEST_F(CategoriaV3Anterior, TheClerksCodesAreCheckedInTheGrid) {
  Mostra(0, Amostra("nfe_400.xml"), [&](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) {
    DaCategoria(f, "1");
    auto* v = f.cxGrid1DBBandedTableView1;
    auto coluna = [v](const char* campo) { return v->GetColumnByFieldName(campo); };
    ASSERT_TRUE(f.RxMemoryData->Locate("id_item", Variant(1)));
    // RecNo counts from 1 and the grid's rows from 0. The number is kept for the later steps on
    // item 1, which holds because no line is added or removed in this test.
    const int linha = f.RxMemoryData->RecNo() - 1;

    ui.expectDlg(mtWarning,
                 "O CFOP informado 1101 está inválido para esta operação! Somente é permitido "
                 "gravar CFOP de Entrada para utilização Fora do Estado! Por favor, verifique!");
    v->userTypeCell(linha, coluna("CfopPara"), "1101");
    EXPECT_EQ(f.RxMemoryData->FieldByName("CfopPara")->AsString(), "2101");

    // A reduction only for the reduced situations.
    ui.expectDlg(mtError,
                 "Não é possível informar o % Redução para o ICMS Informado. Por Favor, "
                 "Verifique!");
    // The grid's one "Alíq Red." is the withheld ST's.
    TcxGridDBColumn* reducao = nullptr;
    // The search goes on after a match so that a second column with this caption fails the test,
    // instead of the typing landing in whichever comes first.
    for (int i = 0; i < v->ColumnCount(); ++i)
      if (TcxGridDBColumn* c = v->Columns(i); c->Caption == "Alíq Red.") {
        ASSERT_EQ(reducao, nullptr);
        reducao = c;
      }
    ASSERT_NE(reducao, nullptr);
    ASSERT_EQ(reducao->DataBinding.FieldName, "ALIQUOTA_RED_ICMS_ST_RETIDO");
    // The line's ICMS is still 000, whose reduction type is 0, so the 50 is refused and the field
    // stays null. After 020, whose type is 1, the same 50 is taken without a message.
    v->userTypeCell(linha, reducao, "50");
    EXPECT_TRUE(f.RxMemoryData->FieldByName("ALIQUOTA_RED_ICMS_ST_RETIDO")->IsNull());
    v->userTypeCell(linha, coluna("IcmsPara"), "020");
    v->userTypeCell(linha, reducao, "50");
    EXPECT_DOUBLE_EQ(f.RxMemoryData->FieldByName("ALIQUOTA_RED_ICMS_ST_RETIDO")->AsFloat(), 50);

    // A material typed on the other line reads it, and every mapped line
    // again.
    ASSERT_TRUE(f.RxMemoryData->Locate("id_item", Variant(2)));
    // Item 2 found no material in the mapping, so its description and direct application can come
    // only from this typing.
    v->userTypeCell(f.RxMemoryData->RecNo() - 1, coluna("ProdutoPara"), "901");
    EXPECT_EQ(f.RxMemoryData->FieldByName("DescricaoProdutoPara")->AsString(),
              "FRETE SOBRE COMPRAS");
    EXPECT_EQ(f.RxMemoryData->FieldByName("AplicacaoDireta")->AsInteger(), 1);
    // The name of 900 is changed behind the form, and 901 is then typed again on the other line.
    // Item 1 shows the new name only if the typing reads every mapped line afresh.
    db.exec("UPDATE VORTA_MAT.MATERIAL SET NOME = 'CAIXA 60X40' WHERE CODIGO_MATERIAL = 900");
    v->userTypeCell(f.RxMemoryData->RecNo() - 1, coluna("ProdutoPara"), "901");
    ASSERT_TRUE(f.RxMemoryData->Locate("id_item", Variant(1)));
    EXPECT_EQ(f.RxMemoryData->FieldByName("DescricaoProdutoPara")->AsString(), "CAIXA 60X40");

    // The unit search converts the quantity by the chosen unit's factor.
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      ASSERT_TRUE(p.Query->Locate("Código", Variant("CX")));
      p.DBGrid1DblClick(p.DBGrid1);
    });
    // CX has a factor of 1, so the 1000 of the document stays 1000, where UN with its 0.01 gave
    // 10. The search window's handler is registered first because the click opens it modally.
    v->userClickCellButton(linha, coluna("UnidadeMaterial"));
    EXPECT_EQ(f.RxMemoryData->FieldByName("UnidadeMaterial")->AsString(), "CX");
    EXPECT_DOUBLE_EQ(f.RxMemoryData->FieldByName("QuantidadeConvertida")->AsFloat(), 1000);
    ui.verifyAllConsumed();
  });
}

// A category that records remittance returns shows the column; the note
// named must be a storage remittance to the supplier with the material.
TEST_F(CategoriaV3Anterior, TheRemittanceNoteIsCheckedAgainstTheSupplierAndMaterial) {
  // The rows form the chain the check follows: client 61 is the same entity 300 as supplier 7,
  // note 5150 with key 800 is that client's under a storage remittance category, and its item
  // leads through product 80 to material 900. Category 1 also gets the switch that shows the
  // column.
  for (const char* sql : {
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET REALIZAR_APONTAMENTO_RET_REM = 1 WHERE "
           "SEQUENCIAL_CATEGORIA_ENTRADA = 1",
           "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE) VALUES (61, 300)",
           "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, "
           "REMESSA_ARMAZENAGEM) VALUES (40, 1)",
           "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SITUACAO, "
           "CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (800, 5150, 'I', 61, 40)",
           "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL) VALUES (80, 900)",
           "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
           "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO) VALUES (1, 800, 80)",
       })
    db.exec(sql);
  Mostra(0, Amostra("nfe_400.xml"), [&](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) {
    DaCategoria(f, "1");
    auto* v = f.cxGrid1DBBandedTableView1;
    TcxGridDBColumn* remessa = v->GetColumnByFieldName("NotaRemessa");
    EXPECT_TRUE(remessa->Visible);
    // Item 1 is the line mapped to 900, the material on the note.
    ASSERT_TRUE(f.RxMemoryData->Locate("id_item", Variant(1)));
    const int linha = f.RxMemoryData->RecNo() - 1;
    v->userTypeCell(linha, remessa, "5150");
    EXPECT_EQ(f.RxMemoryData->FieldByName("SequencialNotaSaida")->AsInteger(), 800);
    ui.expectBox("Nota Remessa inválido ou não localizada.").withCaption("Nota Remessa");
    // No note 5151 is laid down. The refusal clears the key before it aborts, so the cell goes
    // back to 5150 while SequencialNotaSaida stays null.
    v->userTypeCell(linha, remessa, "5151");
    EXPECT_EQ(f.RxMemoryData->FieldByName("NotaRemessa")->AsInteger(), 5150);
    EXPECT_TRUE(f.RxMemoryData->FieldByName("SequencialNotaSaida")->IsNull());
    ui.verifyAllConsumed();
  });
}

// A directly applied material of a quoted order is shared over the
// commitments its requisitions were bought for; the clerk's rows need a
// value once they name a commitment.
TEST_F(CategoriaV3Anterior, AQuotedOrdersRequisitionsShareADirectApplication) {
  // ETQ-0007 is learned here as 901, a directly applied material, so item 2 now maps. Order 317
  // bought 901 twice, for 300 and for 100, and the two requisitions lead to commitments 10 and 11;
  // these amounts are the weights of the sharing.
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (CODIGO_MATERIAL, CODIGO_FORNECEDOR, "
           "CODIGO_MATERIAL_FORNECEDOR) VALUES (901, 7, 'ETQ-0007')",
           "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
           "FATOR_CONVERSAO) VALUES (901, 'RL', 1)",
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_EMPRESA, NUMERO_ORDEM) VALUES (317, 2026, 1, '2026/317')",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, NUMERO_ORDEM_COMPRA, "
           "ANO_ORDEM_COMPRA, CODIGO_MATERIAL, VALOR_TOTAL) VALUES (1, 317, 2026, 901, 300), "
           "(2, 317, 2026, 901, 100)",
           "INSERT INTO VORTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, "
           "TIPO, CODIGO_EMPENHO) VALUES (1, 1, 2, 10), (2, 2, 2, 11)",
           "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (10, 'MANUTENCAO'), "
           "(11, 'LIMPEZA')",
           "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, "
           "CODIGO_EMPRESA) VALUES (1010, 10, 'MANUTENCAO GERAL', 1), (1011, 11, 'LIMPEZA', 1)",
       })
    db.exec(sql);
  Mostra(0, Amostra("nfe_400.xml"), [&](TF_Nota_Entrada_DE_PARA_Produtos_V3& f) {
    DaCategoria(f, "1");
    ASSERT_TRUE(f.RxMemoryData->Locate("id_item", Variant(2)));
    EXPECT_EQ(f.RxMemoryData->FieldByName("AplicacaoDireta")->AsInteger(), 1);
    EXPECT_TRUE(f.GBDistribuicao->Visible());
    TMemTable* d = f.RxMDistribuicaoCusto;
    ASSERT_EQ(d->RecordCount(), 2);
    d->First();
    // The field holds the commitment's code and the text beside it is the commitment's
    // description, not the account's MANUTENCAO GERAL.
    EXPECT_EQ(d->FieldByName("CodigoContaContabil")->AsFloat(), 10);
    EXPECT_EQ(d->FieldByName("ContaContabil")->AsString(), "MANUTENCAO");
    // The item's 900 is shared by what was bought for each commitment: 900 * 300 / 400 = 675, and
    // 900 * 100 / 400 = 225 for the second.
    EXPECT_DOUBLE_EQ(d->FieldByName("Valor")->AsFloat(), 675);
    d->Next();
    EXPECT_DOUBLE_EQ(d->FieldByName("Valor")->AsFloat(), 225);

    // A row of the clerk's own: free until it names a commitment.
    f.BIncluirDistribuicao->userClick();
    ASSERT_EQ(d->RecordCount(), 3);
    auto* v = f.cxGrid5DBTableView1;
    ui.expectBox("Conta Contábil não existe!").withCaption("Distribuição de Custo");
    // 99 is neither a commitment nor an account here and is refused as unknown. 11 exists, so the
    // typing after it gets as far as the missing value.
    v->userTypeCell(2, v->GetColumnByFieldName("CodigoContaContabil"), "99");
    ui.expectDlg(mtError, "É necessário informar o Valor! ");
    v->userTypeCell(2, v->GetColumnByFieldName("CodigoContaContabil"), "11");
    // Drops the refused edit before the button is used; the clerk's row itself is still there, and
    // deleting it brings the count from 3 back to 2.
    d->Cancel();
    f.BExcluirDistribuicao->userClick();
    EXPECT_EQ(d->RecordCount(), 2);
    ui.verifyAllConsumed();
  });
}

}  // namespace
}  // namespace vorta
