// The current mapping form: a supplier's NF-e 4.00 or CT-e 3.00 becomes an
// incoming note with its items, taxes and titles, and what the clerk chose
// is learned for the supplier's next document.
#include "frame/Rotinas.h"
#include "incoming/tests/MapeamentoV3Test.h"
#include "incoming/xml/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Menus.h"

namespace vorta {

namespace {

// Drives the mapping form from document to database and checks both what the grid shows and what a
// save leaves in the tables. The usual path is to seed translations with InsereDePara, open a
// document with Abre, give entry date and category with Categoria, complete rows through Corrige,
// MapeiaNfe1 or MapeiaFrete, and call B_GravaClick. Results are read back through Texto and Conta,
// which flatten rows into one string or a count. The fixture's db and ui are shared by the steps
// of a test, so a message box or dialog must be announced before the click that raises it, and
// cases run in a loop must restore the rows they changed. Several tests free one form and open
// another on the same database, which shows what was stored rather than left in the grid.
TEST_F(MapeamentoV3Test, ASupplierNFeBecomesANoteAndItsMappingIsLearned) {
  // The category already translates the supplier's CFOP and situations; the
  // materials are what the clerk types the first time.
  InsereDePara(db, false);
  auto& f = Abre(nfe1);
  EXPECT_EQ(f.L_Remetente->Caption, "EMBALAGENS 10%_OFF");
  EXPECT_EQ(f.edt_DataEmi->Text(), "10/03/2024");
  EXPECT_EQ(f.RxMTitulos->RecordCount(), 2);
  // Sender, issue date and titles are checked before this call because loading the document is
  // enough to fill them. The Para columns depend on the category, since the translations are kept
  // per category, so they can be checked from here on.
  Categoria(f, "15/03/2024", kCompra);
  ASSERT_EQ(f.RxMemoryData->RecordCount(), 2);
  // Translated where the category knows the code, empty where it does not.
  EXPECT_EQ(Grade(f, "CX-100", "ProdutoPara"), "");
  EXPECT_EQ(Grade(f, "CX-100", "CfopPara"), "1101");
  EXPECT_EQ(Grade(f, "CX-100", "IcmsDe"), "000");
  EXPECT_EQ(Grade(f, "CX-100", "IpiPara"), "000");
  // The PIS/COFINS column shows the COFINS situation the translation reads.
  EXPECT_EQ(Grade(f, "CX-100", "CofinsDe"), "01");
  EXPECT_EQ(Grade(f, "CX-100", "CofinsPara"), "50");
  EXPECT_EQ(Grade(f, "ET-7", "IcmsDe"), "040");
  // This gap matters to the rest of the test: 040 has no translation yet, MapeiaNfe1 supplies it,
  // and the save must then store it. Seeding 040 here would make the later check on the learned
  // row prove nothing.
  EXPECT_EQ(Grade(f, "ET-7", "IcmsPara"), "");
  MapeiaNfe1(f);
  EXPECT_EQ(Grade(f, "CX-100", "DescricaoProdutoPara"), "CAIXA PAPELAO 60X40");
  EXPECT_EQ(Grade(f, "CX-100", "QuantidadeConvertida"), "100");

  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);

  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 1);
  // One joined string compares the whole header at once. Numbers come back with a decimal comma,
  // hence 12,5. The total of 1060 is the merchandise of the two items, 1000 + 60, and the two
  // titles of 530 add up to the same figure.
  EXPECT_EQ(Texto("SELECT NOTA_ENTRADA || '|' || ESPECIE || '|' || CODIGO_FORNECEDOR || '|' || "
                  "VALOR_TOTAL || '|' || TIPO_FRETE || '|' || SITUACAO || '|' || IMPORTADA || '|' "
                  "|| PESO_BRUTO FROM VORTA_MAT.NOTA_ENTRADA"),
            "501|NFe|51|1060|C|A|1|12,5");
  // The document is kept whole with its note, however long.
  ASSERT_GT(nfe1.size(), 6000u);
  EXPECT_EQ(Texto("SELECT ARQUIVO_XML FROM VORTA_MAT.NOTA_ENTRADA"), nfe1);
  // The 44 digits follow the NF-e access key layout: state 31, year and month 2403, the issuer's
  // CNPJ 77888999000100, model 55, series 001, number 000000501, emission type 1, code 00000001
  // and the check digit 1. The number is spliced in to make it stand out.
  EXPECT_EQ(Texto("SELECT CHAVE_ACESSO_NFE FROM VORTA_MAT.NOTA_ENTRADA"),
            "3124037788899900010055001000000" + std::string("501") + "1000000011");
  // One item per material, quantities in the stock unit, taxes by situation
  // (the PIS base carries the item's IPI).
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(CODIGO_MATERIAL || ':' || QUANTIDADE || ':' || "
                  "VALOR_MERCADORIA || ':' || CODIGO_NATUREZA_OPERACAO || ':' || CREDITA_ICMS || "
                  "':' || VALOR_ICMS_NFE || ':' || CREDITA_IPI || ':' || CREDITA_PIS || ':' || "
                  "VALOR_PIS_NFE || ':' || IMPOSTO_AUTOMATICO, ' ') FROM (SELECT * FROM "
                  "VORTA_MAT.ITEM_ENTRADA ORDER BY CODIGO_MATERIAL)"),
            "1001:100:1000:1101:1:180:1:1:17,33:1 1002:1000:60:1101:0:0:0:0:0:1");
  // The instalments became payable titles numbered in due order.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(NUMERO_TITULO || ':' || VALOR || ':' || CODIGO_FORNECEDOR, "
                  "' ') FROM (SELECT * FROM VORTA_FIN.TITULO_PAGAR ORDER BY DATA_VENCIMENTO)"),
            "501-1:530:51 501-2:530:51");
  // Learned: the supplier's codes as the document writes them, the ET-7
  // situations the clerk chose.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(CODIGO_MATERIAL_FORNECEDOR || '>' || CODIGO_MATERIAL, ' ') "
                  "FROM (SELECT * FROM VORTA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = 51 "
                  "ORDER BY CODIGO_MATERIAL)"),
            "CX-100>1001 ET-7>1002");
  // ICMS and IPI situations are learned in separate tables, so each has its own check. Both feed
  // the second note below, whose ET-7 row must show 040 and 003 with no Corrige or MapeiaNfe1 in
  // between.
  EXPECT_EQ(Texto("SELECT CODIGO_ST_PARA FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA WHERE "
                  "CODIGO_ST_DE = '040'"),
            "040");
  EXPECT_EQ(Texto("SELECT CODIGO_SITUACAO_IPI_PARA FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI "
                  "WHERE CODIGO_SITUACAO_IPI_DE = '053'"),
            "003");

  // The supplier's next note maps without typing and saves as it is.
  f.Free();
  // The items come in the opposite order from the learned rows' material codes, and the checks
  // look rows up by supplier code. The values are new as well, 30.00 + 100.00 = 130.00, so what
  // carries over from the first note is the mapping and not its figures.
  auto& g = Abre(NFe(
      502,
      {{"ET-7", "ETIQUETA TERMICA ROLO", "RL", "1.0000", "30.0000000000", "30.00", kIcms40},
       {"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "1.0000", "100.0000000000", "100.00", kIcms00}},
      "130.00", ""));
  Categoria(g, "15/03/2024", kCompra);
  EXPECT_EQ(Grade(g, "ET-7", "ProdutoPara"), "1002");
  EXPECT_EQ(Grade(g, "ET-7", "IcmsPara"), "040");
  EXPECT_EQ(Grade(g, "ET-7", "IpiPara"), "003");
  EXPECT_EQ(Grade(g, "CX-100", "ProdutoPara"), "1001");
  ui.expectBox("Documento 502 - Dados Importados com sucesso.");
  g.B_GravaClick(g.B_Grava);
  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 2);
  // Two items from each of the two notes. A count of 3 would mean that one row of the second note
  // had been dropped or merged.
  EXPECT_EQ(Conta("VORTA_MAT.ITEM_ENTRADA"), 4);
}

// The issuer is the supplier the document was opened for, even when its
// entity has other supplier codes; without one, the lowest code of the CNPJ.
// Its entity's Simples Nacional gives the supplier's framing.
TEST_F(MapeamentoV3Test, TheIssuerIsTheSupplierTheDocumentWasOpenedFor) {
  // A second supplier code for entity 151, which already has supplier 51 under the same CNPJ. From
  // the CNPJ alone the form cannot tell 51 from 58, which is the ambiguity the cases below settle.
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF, "
      "SITUACAO) VALUES (58, 151, 'EMBALAGENS 10%_OFF', '77.888.999/0001-00', 'MG', 'A')");
  struct Caso {
    double aberto;
    int simples;
    double fornecedor;
    int enquadramento;
  };
  // Opened for 58, the note stays with 58 although 51 is lower; opened for 51, it stays with 51;
  // with 0, meaning no supplier given, the lowest code 51 is taken. A SIMPLES_NACIONAL of 1 must
  // come out as framing 2, and 0 as 0.
  for (const Caso& c : {Caso{58, 0, 58, 0}, Caso{51, 1, 51, 2}, Caso{0, 1, 51, 2}}) {
    SCOPED_TRACE(c.aberto);
    db.exec("UPDATE VORTA_VEN.ENTIDADE SET SIMPLES_NACIONAL = :S WHERE ID_ENTIDADE = 151",
            {{"S", Variant(c.simples)}});
    // The form is set up step by step here and no category is given, so the supplier and framing
    // checked below come from loading alone. Company, state, species and supplier are set first,
    // then the document is put in, and CarregaDadosNotaFiscal runs last to work out the issuer
    // from them.
    auto* f = make<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(
        &Application(), "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo");
    f->CodigoEmpresa = 1;
    f->UfEmpresa = "MG";
    f->nEspecie = "NFE";
    f->codigo_fornecedor = c.aberto;
    f->PoeDocumento(nfe1);
    f->ExecutaWS("NFE");
    f->CarregaDadosNotaFiscal();
    EXPECT_EQ(f->codFornec, c.fornecedor);
    EXPECT_EQ(f->EnquadramentoFornecedor, c.enquadramento);
    f->Free();
  }
}

// Saving checks the issuer again by its entity; the supplier the document
// was opened for stays the note's and its titles', not the entity's lowest.
TEST_F(MapeamentoV3Test, TheNoteIsSavedForTheSupplierTheDocumentWasOpenedFor) {
  db.exec(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF, "
      "SITUACAO) VALUES (58, 151, 'EMBALAGENS 10%_OFF', '77.888.999/0001-00', 'MG', 'A')");
  InsereDePara(db, false);
  // The third argument is the supplier the document is opened for. Without it the issuer would
  // resolve to 51, the lowest code of the CNPJ, so 58 in the saved rows can only come from this
  // choice surviving the second check made on saving.
  auto& f = Abre(nfe1, "NFE", 58);
  Categoria(f, "15/03/2024", kCompra);
  MapeiaNfe1(f);
  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT CODIGO_FORNECEDOR FROM VORTA_MAT.NOTA_ENTRADA"), "58");
  // DISTINCT folds the instalments into a single 58. If one title had gone to the entity's lowest
  // code, the result would hold two codes and the comparison would fail.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(DISTINCT CODIGO_FORNECEDOR) FROM VORTA_FIN.TITULO_PAGAR"),
            "58");
}

// A CT-e has no product list, so the form makes one row described as FRETE and the mapping is
// learned by category and description instead of by supplier product code. Three documents show
// this in turn: the first teaches category 1, the second reuses what was learned, and the third,
// under category 3, starts without a material and learns a row of its own.
TEST_F(MapeamentoV3Test, ACarrierCTeBecomesAFreightNoteAndTeachesItsParameter) {
  db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 1, '5352', '1352')");
  auto& f = Abre(CTe(177, "250.00"), "CTE");
  Categoria(f, "15/03/2024", kCompra);
  ASSERT_EQ(f.RxMemoryData->RecordCount(), 1);
  EXPECT_EQ(Grade(f, "", "ProdutoDescricao"), "FRETE");
  EXPECT_EQ(Grade(f, "", "ProdutoPara"), "");
  EXPECT_EQ(Grade(f, "", "CfopPara"), "1352");
  EXPECT_EQ(Grade(f, "", "IcmsDe"), "00");
  Corrige(f, "",
          {{"ProdutoPara", "2001"},
           {"IcmsPara", "000"},
           {"IpiPara", "003"},
           {"CofinsPara", "70"},
           {"UnidadeMedida", "SV"}});
  ui.expectBox("Documento 177 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT ESPECIE || '|' || CODIGO_FORNECEDOR || '|' || VALOR_TOTAL || '|' || "
                  "TIPO_FRETE FROM VORTA_MAT.NOTA_ENTRADA"),
            "CTe|70|250|C");
  // The freight enters as a quantity of 1 in unit SV, with the document's 250.00 as its ICMS base.
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL || ':' || QUANTIDADE || ':' || BASE_CALCULO_ICMS FROM "
                  "VORTA_MAT.ITEM_ENTRADA"),
            "2001:1:250");
  // With no instalments in the document, the invoice gives a single title, numbered like an
  // instalment all the same: 177-1 for the full 250.
  EXPECT_EQ(Texto("SELECT NUMERO_TITULO || ':' || VALOR FROM VORTA_FIN.TITULO_PAGAR"), "177-1:250");
  EXPECT_EQ(Texto("SELECT MATERIAL_DESCRICAO_DE || ':' || CODIGO_MATERIAL || ':' || CST_ICMS FROM "
                  "VORTA_MAT.PARAMETRO_IMPORT_XML_CTE"),
            "FRETE:2001:000");

  // The carrier's next CT-e takes the learned freight parameter.
  f.Free();
  auto& g = Abre(CTe(178, "300.00"), "CTE");
  Categoria(g, "15/03/2024", kCompra);
  EXPECT_EQ(Grade(g, "", "ProdutoPara"), "2001");
  EXPECT_EQ(Grade(g, "", "IcmsPara"), "000");
  ui.expectBox("Documento 178 - Dados Importados com sucesso.");
  g.B_GravaClick(g.B_Grava);
  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 2);
  // Saving with an already learned parameter must not insert it again. Two notes now exist, but
  // category 1 still has its one row; a second one would leave the next CT-e with two candidates
  // for the same description.
  EXPECT_EQ(Conta("VORTA_MAT.PARAMETRO_IMPORT_XML_CTE"), 1);

  // Another category learns its own parameter in the same session.
  g.Free();
  // Category 3 is flagged as freight and names account 3101 in EMPENHO_FRETE. That pairing is what
  // the cost row checked at the end of the test depends on.
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, FRETE, EMPENHO_FRETE) VALUES (3, 'FRETE SOBRE "
      "VENDAS', 3, 0, 1, 1, 3101)");
  // The account named by the category has to exist in company 1, the company the note is entered
  // for.
  db.exec(
      "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
      "DESCRICAO) VALUES (31, 1, 3101, 'FRETES')");
  auto& h = Abre(CTe(179, "90.00"), "CTE");
  Categoria(h, "15/03/2024", 3);
  EXPECT_EQ(Grade(h, "", "ProdutoPara"), "");
  // The CFOP is typed this time because the translation of 5352 was seeded for category 1 and does
  // not reach category 3. ICMS 040 is chosen to differ from the 000 learned before, so the query
  // below can tell this category's own row from a copy of the other one.
  Corrige(h, "",
          {{"ProdutoPara", "2001"},
           {"CfopPara", "1352"},
           {"IcmsPara", "040"},
           {"IpiPara", "003"},
           {"CofinsPara", "70"},
           {"UnidadeMedida", "SV"}});
  ui.expectBox("Documento 179 - Dados Importados com sucesso.");
  h.B_GravaClick(h.B_Grava);
  EXPECT_EQ(Texto("SELECT CST_ICMS FROM VORTA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE "
                  "SEQUENCIAL_CATEGORIA_ENTRADA = 3"),
            "040");
  // A freight category charges the freight to its own account.
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL || ':' || CODIGO_EMPENHO || ':' || VALOR FROM "
                  "VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"),
            "2001:3101:90");
}

// Each case spoils one thing in a note that could otherwise be saved, then expects an exact
// message and untouched tables. The spoiling is done after the category has been applied, because
// the subject is what the save itself refuses, including conditions that changed in the database
// while the form was open.
TEST_F(MapeamentoV3Test, ARefusedSaveWritesNothing) {
  InsereDePara(db, true);
  // The preparation is a function taking both database and form because some cases change rows in
  // the database and others change the grid or the titles. It must run after Categoria, since it
  // edits rows the mapping has already filled.
  struct Caso {
    const char* nome;
    std::function<void(TestDatabase&, TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&)> prepara;
    std::string erro;
  };
  // Some of the messages begin with a dash of their own and others do not, so the full text may
  // read \"501 -  - \". The comparison is exact, and the doubled dash in those cases is part of
  // it.
  const std::string prefixo = "Erro ao importar nota 501 - ";
  const Caso casos[] = {
      {"material por mapear",
       [](auto&, auto& f) {
         // CX-100 is left without a material on purpose. One mapped row out of two must not be
         // enough to save the note.
         Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
       },
       prefixo + " - Existe campo Para do produto que deve ser informado."},
      // Titles that print as the note's total but differ by a cent.
      {"títulos um centavo abaixo",
       [](auto&, auto& f) {
         // Both materials are mapped first so that the titles are the only thing wrong. With
         // 529.99 + 530.00 = 1059.99 against 1060.00, a difference of one cent has to be refused;
         // the test on cents further down shows that 529.996 is accepted.
         Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
         Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
         f.RxMTitulos->First();
         f.RxMTitulos->Edit();
         f.RxMTitulos->FieldByName("Valor")->SetValue(Variant(529.99));
         f.RxMTitulos->Post();
       },
       prefixo + "Valor dos Títulos não confere com os itens da nota."},
      // The header and the supplier's codes are already written when the
      // unit check refuses: all of it goes back.
      {"unidade sem conversão",
       [](auto& t, auto& f) {
         Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
         Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
         // The conversion is removed after the grid has taken the material, so the lack of it is
         // met during the save. RL is the supplier's unit on the ET-7 row, which is why the
         // message names it.
         t.exec("DELETE FROM VORTA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = 1002");
       },
       prefixo + "Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de "
                 "unidade RL ou informar manualmente um tipo de unidade já cadastrado."},
      {"CFOP de outro estado",
       [](auto&, auto& f) {
         // Brought by the mapping, not typed: the grid's own check does
         // not see it, the save's does.
         f.Confere = false;
         // In the CFOP table entries from the same state begin with 1 and those from another state
         // with 2. Issuer and company are both in MG, so 2101 is the wrong counterpart of 1101 for
         // this note.
         Corrige(f, "CX-100", {{"CfopPara", "2101"}});
         // The check is switched on again before the materials are set, so that this case skips it
         // for the CFOP alone and the later edits go through the usual path.
         f.Confere = true;
         Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
         Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
       },
       prefixo + " - O CFOP informado 2101 está inválido para esta operação! Somente é permitido "
                 "gravar CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!"},
      // The clerk reads why, and the save stops without a message of its own.
      {"almoxarifado sem estoque do material",
       [](auto& t, auto& f) {
         Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
         Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
         // Warehouse 3 is the one the items go to, and this row is what permits material 1002 in
         // it. Removing it after the mapping leaves the refusal to the save.
         t.exec("DELETE FROM VORTA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = 1002");
       },
       "Operation aborted"},
      {"fornecedor inativo",
       [](auto& t, auto& f) {
         Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
         Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
         // The supplier was active when the document was opened, so the refusal shows that the
         // save looks at the entity again and does not rely on what was read at loading.
         t.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 151");
       },
       prefixo + " - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                 "Cadastro de Entidades!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The cases share one database, and three of them damage it: a conversion, a stock row and the
    // entity's active flag. They are put back here, at the start of each pass, so that a case
    // fails for its own reason and not for the one before it.
    db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 151");
    // Deleting before inserting keeps the row single, whether the previous case had removed it or
    // left it in place. The factor below makes one RL 500 stock units, so two rolls enter as 1000.
    db.exec("DELETE FROM VORTA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = 1002");
    db.exec(
        "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
        "FATOR_CONVERSAO) VALUES (1002, 'RL', 500)");
    db.exec("DELETE FROM VORTA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = 1002");
    db.exec("INSERT INTO VORTA_MAT.ESTOQUE VALUES (1002, 3, 1)");
    auto& f = Abre(nfe1);
    Categoria(f, "15/03/2024", kCompra);
    c.prepara(db, f);
    // In this case the reason is given in a dialog, and the exception that follows carries the
    // plain abort text. The dialog is expected for that case alone, and before the click, because
    // it comes up while B_GravaClick is still running.
    if (c.erro == "Operation aborted")
      ui.expectDlg(mtInformation,
                   "ATENÇÃO: O almoxarifado 3 não está permitido para o material/produto 1002!\r\n"
                   "Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.");
    // The exception is caught by hand because its text has to be compared. ADD_FAILURE covers the
    // other outcome: without it, a save that went through would skip the catch block and be
    // noticed only by the table counts.
    try {
      f.B_GravaClick(f.B_Grava);
      ADD_FAILURE() << "saved";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.erro);
    }
    for (const char* tabela : {"VORTA_MAT.NOTA_ENTRADA", "VORTA_MAT.ITEM_ENTRADA",
                               "VORTA_FIN.TITULO_PAGAR", "VORTA_MAT.MATERIAL_FORNECEDOR"})
      EXPECT_EQ(Conta(tabela), 0) << tabela;
    // These two rows come from InsereDePara at the top of the test. The count shows that a refused
    // save neither adds a learned situation nor removes the ones that were there.
    EXPECT_EQ(Conta("VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA"), 2);
    f.Free();
  }
}

// Amounts with fractions below a cent are compared with the note after rounding, both for the
// titles and for the cost distribution. It is the counterpart of the refused 529.99: here the sums
// differ from the note by 0.004, which vanishes at two decimals, and the save must go through.
TEST_F(MapeamentoV3Test, MoneyIsComparedWithTheNoteInCents) {
  InsereDePara(db, true);
  // The labels are applied straight to a cost.
  db.exec("UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 1002");
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
  Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
  // 529.996 + 530.00 is 1059.996: the note's 1060.00 to the cent; and the
  // labels' 60.00 are spread as 59.996, the same cents.
  f.RxMTitulos->First();
  f.RxMTitulos->Edit();
  f.RxMTitulos->FieldByName("Valor")->SetValue(Variant(529.996));
  f.RxMTitulos->Post();
  TMemTable* d = f.RxMDistribuicaoCusto;
  // A cost row for material 1002, which was marked for direct application. It gives account and
  // value but leaves the warehouse out, and the last check expects warehouse 3 to have been filled
  // in from the items.
  d->Append();
  d->FieldByName("ProdutoPara")->SetAsString("1002");
  d->FieldByName("CodigoContaContabil")->SetValue(Variant(3101));
  d->FieldByName("Valor")->SetValue(Variant(59.996));
  d->Post();
  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  // The stored titles are rounded as well as compared: 529.996 is written as 530, so the two of
  // them make exactly the note's 1060.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(VALOR, ' ') FROM VORTA_FIN.TITULO_PAGAR"), "530 530");
  // Without a warehouse of its own the row takes the items' warehouse.
  EXPECT_EQ(Texto("SELECT CODIGO_MATERIAL || ':' || CODIGO_ALMOXARIFADO || ':' || CODIGO_EMPENHO "
                  "FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"),
            "1002:3:3101");
}

// Rows of one material become one item: values and freight add up, the
// retained ICMS-ST rate is the rows' own, not their sum.
TEST_F(MapeamentoV3Test, RowsOfOneMaterialBecomeOneItem) {
  // Both rows carry this same block, with a retained base of 100.00, a rate of 12% and a value of
  // 12.00. Equal blocks make the merge easy to read: base and value must double, while the rate
  // must stay at 12 and not become 24.
  const char* const icms10 =
      "<ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC>"
      "<pICMS>18.00</pICMS><vICMS>18.00</vICMS><modBCST>4</modBCST><vBCST>100.00</vBCST>"
      "<pICMSST>12.00</pICMSST><vICMSST>12.00</vICMSST></ICMS10></ICMS>"
      "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"
      "<PIS><PISNT><CST>06</CST></PISNT></PIS><COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>";
  InsereDePara(db, true);
  // The 010 situation and the supplier's product code are both seeded, so the two rows are fully
  // mapped on choosing the category and the note is saved with no typing.
  for (const char* sql :
       {"INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (103, 1, '010', '010')",
        "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
        "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES (101, 51, 1001, "
        "'CX-100')"})
    db.exec(sql);
  // The same supplier code appears twice with different quantities, values and freights. The last
  // figure of each row is its freight, 10.00 and 20.00.
  auto& f = Abre(NFe(
      801,
      {{"CX-100", "CAIXA PAPELAO", "CX", "1.0000", "100.0000000000", "100.00", icms10, "10.00"},
       {"CX-100", "CAIXA PAPELAO", "CX", "2.0000", "100.0000000000", "200.00", icms10, "20.00"}},
      "300.00", ""));
  Categoria(f, "15/03/2024", kCompra);
  ui.expectBox("Documento 801 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  // Traced through: 1 + 2 boxes at 10 units each make 30, 100 + 200 make 300, and freight 10 + 20
  // makes 30. Retained ST value is 12 + 12 = 24 on a base of 100 + 100 = 200, and 24 over 200 is
  // again the 12% kept as the rate. A second item row would make the query's result ambiguous,
  // which is why the test uses a single material.
  EXPECT_EQ(Texto("SELECT QUANTIDADE || ':' || VALOR_MERCADORIA || ':' || VALOR_FRETE || ':' || "
                  "ALIQUOTA_ICMS_ST_RETIDO || ':' || VALOR_ICMS_ST_RETIDO || ':' || "
                  "BASE_CALCULO_ICMS_ST_RETIDO FROM VORTA_MAT.ITEM_ENTRADA"),
            "30:300:30:12:24:200");
}

// The stored document is the supplier's file as it came, line ends and all:
// a signed NF-e is checked against its bytes.
TEST_F(MapeamentoV3Test, TheDocumentIsStoredWithItsOwnLineEnds) {
  InsereDePara(db, true);
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
      "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES (101, 51, 1001, "
      "'CX-100')");
  // The same document is tried with LF and with CRLF, since an XML reader normalises CRLF to LF
  // and a text rebuilt from the parsed tree would lose the difference. Different numbers let both
  // notes stay in the table and be queried separately.
  const struct {
    int numero;
    std::string fimDeLinha;
  } casos[] = {{811, "\n"}, {812, "\r\n"}};
  for (const auto& c : casos) {
    std::string xml =
        NFe(c.numero,
            {{"CX-100", "CAIXA PAPELAO", "CX", "1.0000", "100.0000000000", "100.00", kIcms00}},
            "100.00", "");
    const std::string& eol = c.fimDeLinha;
    // The breaks go between tags, so no field value changes and the document still maps as before.
    // They fall after the declaration, inside the signed part of the note, and around the closing
    // tag; the one at the very end would show up a trimmed tail.
    xml = StringReplace(xml, "?><nfeProc", "?>" + eol + "<nfeProc", false, false);
    xml = StringReplace(xml, "</ide><emit>", "</ide>" + eol + "<emit>", false, false);
    xml = StringReplace(xml, "</NFe></nfeProc>", "</NFe>" + eol + "</nfeProc>" + eol, false, false);
    SCOPED_TRACE(c.numero);
    auto& f = Abre(xml);
    Categoria(f, "15/03/2024", kCompra);
    ui.expectBox("Documento " + std::to_string(c.numero) + " - Dados Importados com sucesso.");
    f.B_GravaClick(f.B_Grava);
    // The whole text is compared, so a changed line end, an added declaration or a lost last break
    // would each fail here.
    EXPECT_EQ(Texto("SELECT ARQUIVO_XML FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = " +
                    std::to_string(c.numero)),
              xml);
    f.Free();
  }
}

// A category that asks for an occurrence bulletin or a cattle purchase
// order refuses the note without one and links the one attached.
TEST_F(MapeamentoV3Test, TheLinksTheCategoryAsksForAreRequiredAndWritten) {
  InsereDePara(db, true);
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
           "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO, "
           "SOLICITAR_BOLETIM_OCORRENCIA) VALUES (4, 'RETORNO COM B.O.', 1, 0, 1, 0, 1)",
           "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
           "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, EXIGE_ORDEM_COMPRA_ANIMAIS) VALUES (5, "
           "'COMPRA DE GADO', 1, 0, 1, 1)",
           "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, OPERACAO, "
           "NOTA_ENTRADA) VALUES (55, 'P', 0)",
           // Order 55 of two years: the one of 2024 is attached.
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_EMPRESA, CODIGO_FORNECEDOR) VALUES (55, 2023, 1, 51), (55, 2024, 1, 51)",
       })
    db.exec(sql);
  // Translations belong to a category, so the new categories 4 and 5 need their own. Without them
  // the rows would still lack CFOP and tax codes, and the save could stop for that instead of for
  // the absent link.
  InsereDePara(db, true, 4);
  InsereDePara(db, true, 5);
  // The two categories follow the same steps and differ in the memory table that takes the link,
  // the field that holds it, the refusal text and the query that shows the link written. The table
  // is picked by a function because it belongs to a form that does not exist until the loop opens
  // it.
  struct Caso {
    int categoria;
    TMemTable* (*tabela)(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&);
    const char* campo;
    std::string recusa, gravado;
  };
  const Caso casos[] = {
      {4, [](auto& f) { return f.RxMemoryBO; }, "ID_BOLETIM_OCORRENCIA_DEV",
       " - Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na Categoria "
       "Informada é Obrigatório.",
       "SELECT SEQUENCIAL_NOTA_ENTRADA || ':' || NOTA_ENTRADA FROM "
       "VORTA_VEN.BOLETIM_OCORRENCIA_DEV"},
      {5, [](auto& f) { return f.RxMemoryOcAnimais; }, "ID_ORDEM_COMPRA_GADO",
       " - Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na "
       "Categoria Informada é Obrigatório.",
       "SELECT SEQUENCIAL_NOTA_ENTRADA || ':' || ID_ORDEM_COMPRA_GADO FROM "
       "VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.categoria);
    // Both passes enter the same document 501, and the query for the note's sequence further down
    // expects a single note. The rows that hang on the note are deleted before the note itself.
    db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR");
    db.exec("DELETE FROM VORTA_MAT.ITEM_ENTRADA");
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA");
    auto& f = Abre(nfe1);
    Categoria(f, "15/03/2024", c.categoria);
    Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
    Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
    // The refused save and the successful one use the same form. The clerk can therefore attach
    // what was asked for and save again, without opening the document or mapping the rows a second
    // time.
    try {
      f.B_GravaClick(f.B_Grava);
      ADD_FAILURE() << "saved";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.recusa);
    }
    TMemTable* t = c.tabela(f);
    t->Append();
    t->FieldByName(c.campo)->SetValue(Variant(55));
    t->Post();
    // The purchase order is found by year and number together. Number 55 exists for 2023 and 2024,
    // so a search by number alone could link the wrong one, and the last check expects 2024/55.
    f.RxMemoryOrdemCompra->Append();
    f.RxMemoryOrdemCompra->FieldByName("ANO_ORDEM_COMPRA")->SetValue(Variant(2024));
    f.RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString("55");
    f.RxMemoryOrdemCompra->Post();
    ui.expectBox("Documento 501 - Dados Importados com sucesso.");
    f.B_GravaClick(f.B_Grava);
    // The sequence is read back and not written as a constant, because the second pass creates
    // another note after the first has been deleted.
    const double nota =
        ValorOuZero(db.value("SELECT SEQUENCIAL_NOTA_ENTRADA FROM "
                             "VORTA_MAT.NOTA_ENTRADA"));
    // The two queries end in different columns. For category 4 it is the bulletin's NOTA_ENTRADA,
    // seeded as 0 and expected to become 1; for category 5 it is the id of the attached cattle
    // order, 55.
    EXPECT_EQ(Texto(c.gravado), FloatToStr(nota) + (c.categoria == 4 ? ":1" : ":55"));
    EXPECT_EQ(Texto("SELECT GROUP_CONCAT(ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA) FROM "
                    "VORTA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                    FloatToStr(nota)),
              "2024/55");
    f.Free();
  }
}

// What the clerk types in the grid is checked when the row is posted.
TEST_F(MapeamentoV3Test, TheGridRefusesAnUnknownMaterialOrTaxCode) {
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  struct Caso {
    const char *campo, *valor, *erro;
  };
  // One wrong value per column, each with its own message, so the text also shows which check
  // refused the row.
  const Caso casos[] = {
      {"ProdutoPara", "9999", "Material não existe ou está bloqueado!"},
      {"IcmsPara", "999", "ICMS inválido."},
      {"IpiPara", "999", "IPI inválido."},
      {"CofinsPara", "99", "PIS/Cofins inválido."},
  };
  TMemTable* r = f.RxMemoryData;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    // The row is located again on every pass, because Edit and Post work on the current record and
    // the test should not depend on where the previous pass left the cursor.
    ASSERT_TRUE(r->Locate("ProdutoDe", Variant("CX-100")));
    r->Edit();
    r->FieldByName(c.campo)->SetAsString(c.valor);
    try {
      r->Post();
      ADD_FAILURE() << "posted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.erro);
    }
    // A refused Post leaves the record in edit with the bad value still in it. Cancel drops that
    // value; otherwise the next case would be refused for this one's column.
    r->Cancel();
  }
  // Valid codes in the same three tax columns must be accepted, which shows that the refusals
  // above depend on the value and not on the column being edited.
  Corrige(f, "CX-100", {{"IcmsPara", "040"}, {"IpiPara", "003"}, {"CofinsPara", "70"}});
  EXPECT_EQ(Grade(f, "CX-100", "IcmsPara"), "040");
}

// The grid shows the purchase and stock figures and the retained ICMS-ST
// band, and the columns the category asks for: boxes counted by the clerk
// for a category that counts them, the quantities of a return typed.
TEST_F(MapeamentoV3Test, TheGridShowsWhatTheCategoryAsksForAndTheRetainedST) {
  InsereDePara(db, false);
  db.exec("INSERT INTO VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (103, 1, '010', '010')");
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_QUANTIDADE_CAIXA = 1 WHERE "
      "SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  // The figures fit together: 18% of the ST base 1200.00 is 216.00, less the 180.00 of the item's
  // own ICMS gives the 36.00 retained. PIS carries situation 02 and COFINS 01, so the pair also
  // tells which of the two the translation goes by.
  const std::string st =
      "<ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>1000.00</vBC>"
      "<pICMS>18.00</pICMS><vICMS>180.00</vICMS><modBCST>4</modBCST><vBCST>1200.00</vBCST>"
      "<pICMSST>18.00</pICMSST><vICMSST>36.00</vICMSST></ICMS10></ICMS>"
      "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>1000.00</vBC><pIPI>0.00</pIPI>"
      "<vIPI>0.00</vIPI></IPITrib></IPI>"
      "<PIS><PISAliq><CST>02</CST><vBC>1000.00</vBC><pPIS>1.65</pPIS><vPIS>16.50</vPIS></PISAliq>"
      "</PIS><COFINS><COFINSAliq><CST>01</CST><vBC>1000.00</vBC><pCOFINS>7.60</pCOFINS>"
      "<vCOFINS>76.00</vCOFINS></COFINSAliq></COFINS>";
  // The note's total is the merchandise plus the retained ST, 1000.00 + 36.00 = 1036.00.
  const std::string xml =
      NFe(621, {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "10.0000", "100.0000", "1000.00", st}},
          "1036.00", "");
  auto& f = Abre(xml);
  auto* v = static_cast<TcxGridDBBandedTableView*>(f.cxGrid1DBBandedTableView1);
  std::vector<std::string> bandas;
  for (const TcxGridBand& b : v->Bands) bandas.push_back(b.Caption);
  EXPECT_EQ(bandas, (std::vector<std::string>{"Itens", "Material", "CFOP", "ICMS", "ICMS ST", "IPI",
                                              "PIS/COFINS"}));
  // Columns are looked up by field name, so the checks do not depend on the order in which the
  // grid creates them. The band is then reached through the column's own BandIndex.
  auto coluna = [&](const char* campo) { return v->GetColumnByFieldName(campo); };
  EXPECT_EQ(v->Bands[coluna("VALOR_ICMS_ST_RETIDO")->Position.BandIndex].Caption, "ICMS ST");
  EXPECT_EQ(v->Bands[coluna("IpiPara")->Position.BandIndex].Caption, "IPI");
  EXPECT_EQ(coluna("QtdeCxPc")->Caption, "Qtde Cx/Pç");
  // The box column exists from the start but stays hidden until a category that counts boxes is
  // chosen; the same column is checked again after Categoria.
  EXPECT_FALSE(coluna("QtdeCxPc")->Visible);

  Categoria(f, "15/03/2024", kCompra);
  Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
  EXPECT_TRUE(coluna("QtdeCxPc")->Visible);
  EXPECT_FALSE(coluna("NotaRemessa")->Visible);
  // For a purchase the converted quantity is worked out by the form, so the column is closed to
  // typing. The return at the end of the test expects the opposite.
  EXPECT_FALSE(coluna("QuantidadeConvertida")->Options.Editing);
  ASSERT_TRUE(f.RxMemoryData->Locate("ProdutoDe", Variant("CX-100")));
  EXPECT_EQ(v->CellText(0, coluna("FORMATO_ICMS_ST_RETIDO")), "ICMS Retido por ST");
  EXPECT_EQ(Grade(f, "CX-100", "VALOR_ICMS_ST_RETIDO"), "36");
  EXPECT_EQ(Grade(f, "CX-100", "UnidadeEstoque"), "UN");
  EXPECT_EQ(Grade(f, "CX-100", "QuantidadeCompra"), "10");
  // DisplayText is the formatted text the clerk sees, 18,00, whereas the Grade checks read plain
  // values such as 36.
  EXPECT_EQ(f.RxMemoryData->FieldByName("AliquotaIcms")->DisplayText(), "18,00");
  // Typing through the view goes through the column's own editing options, as the clerk's typing
  // would. Corrige works on the dataset by field name, so it could not show whether a cell is open
  // to typing.
  v->userTypeCell(0, coluna("QtdeCxPc"), "12");
  // The retained ST is the document's: its form is shown, not typed.
  EXPECT_THROW(v->userTypeCell(0, coluna("FORMATO_ICMS_ST_RETIDO"), " "), ScriptFailure);
  Corrige(f, "CX-100", {{"IcmsPara", "010"}});
  ui.expectBox("Documento 621 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  // The box count typed in the grid reaches the item. The ST form is stored as 1, while the grid
  // showed the words for it.
  EXPECT_EQ(Texto("SELECT QUANTIDADE_CAIXA || ':' || FORMATO_ICMS_ST_RETIDO FROM "
                  "VORTA_MAT.ITEM_ENTRADA"),
            "12:1");
  f.Free();

  // A return: the clerk types the quantities; no boxes are counted.
  auto& g = Abre(xml);
  Categoria(g, "15/03/2024", kDevolucao);
  auto* w = g.cxGrid1DBBandedTableView1;
  // The flag for counting boxes was set on category 1 alone, so the same document hides the column
  // under the return category.
  EXPECT_FALSE(w->GetColumnByFieldName("QtdeCxPc")->Visible);
  EXPECT_TRUE(w->GetColumnByFieldName("QuantidadeConvertida")->Options.Editing);
  EXPECT_TRUE(w->GetColumnByFieldName("QuantidadeCompra")->Options.Editing);
}

// An open advance of the supplier pays part of the note: attached, it is
// taken off each instalment by its share, and the titles still make the
// note's total.
TEST_F(MapeamentoV3Test, AnAttachedAdvanceIsSharedOverTheInstalments) {
  InsereDePara(db, true);
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, ORIGEM, "
      "VALOR, CODIGO_EMPRESA, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO) VALUES (900, 51, 'A', "
      "300, 1, 'ADT-1', 45340, 45352)");
  // The reply is part of the expectation: answering yes is what attaches the advance, as no other
  // step of this test adds it to the titles.
  ui.expectDlg(mtConfirmation,
               "Foi localizado um título de adiantamento lançado para esse "
               "fornecedor. Deseja adicionar esse título na Nota Entrada?")
      .reply(mrYes);
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
  Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  // The advance of 300 is split over two equal instalments, 150 each, so 530 becomes 380, and 300
  // + 380 + 380 is again the note's 1060. The advance keeps its own number ADT-1 but takes the
  // first place in the count, which is why the instalments are numbered 501-2 and 501-3.
  f.B_GravaClick(f.B_Grava);
  // The advance, due first, is linked to the note; the instalments carry
  // 530.00 less 150.00 each.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(NVL(NUMERO_TITULO, '-') || ':' || VALOR || ':' || "
                  "SEQUENCIAL_NOTA_ENTRADA, ' ') FROM (SELECT * FROM VORTA_FIN.TITULO_PAGAR ORDER "
                  "BY DATA_VENCIMENTO)"),
            "ADT-1:300:1 501-2:380:1 501-3:380:1");
}

// With the automatic incoming-tax rules in force the rules decide the
// codes and rates, and the item's ICMS is computed and kept on the item.
TEST_F(MapeamentoV3Test, TheAutomaticRulesMapTheItemsAndItsICMSIsKeptOnTheItem) {
  // No translations are seeded by InsereDePara in this test, so the codes checked in the grid must
  // come from the rules. The product code is the exception: it is still learned per supplier and
  // is inserted next, because the rules do not say which material CX-100 is.
  RegrasImpostoAutomatico(1101, "50", 1.65, 7.6);
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, "
      "CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES (101, 51, 1001, "
      "'CX-100')");
  const std::string xml = NFe(
      701,
      {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "10.0000", "100.0000000000", "1000.00", kIcms00}},
      "1000.00", "");
  auto& f = Abre(xml);
  Categoria(f, "15/03/2024", kCompra);
  EXPECT_EQ(Grade(f, "CX-100", "CfopPara"), "1101");
  EXPECT_EQ(Grade(f, "CX-100", "IcmsPara"), "000");
  EXPECT_EQ(Grade(f, "CX-100", "AliquotaIcms"), "12");
  EXPECT_EQ(Grade(f, "CX-100", "IpiPara"), "003");
  EXPECT_EQ(Grade(f, "CX-100", "CofinsPara"), "50");
  EXPECT_TRUE(f.btnVisualizaRegrasImpostos->Visible());
  bool mostrou = false;
  // The handler has to be registered before the button is clicked, since a modal form holds the
  // click until it is closed. It presses B_Sair to let the click return, and the flag proves that
  // the form really opened.
  ui.onModal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(
      [&](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& r) {
        mostrou = true;
        r.B_Sair->userClick();
      });
  f.btnVisualizaRegrasImpostos->userClick();
  EXPECT_TRUE(mostrou);
  // The clerk does not reach the codes the rules decided.
  EXPECT_FALSE(f.cxGrid1DBBandedTableView1->GetColumnByFieldName("CfopPara")->Options.Focusing);
  ui.expectBox("Documento 701 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  // With the rules in force IMPOSTO_AUTOMATICO is stored as 0, while the first test, which maps by
  // translation, stores 1. The three ids tie the item to the ICMS, IPI and PIS/COFINS rules used.
  // The ICMS is the rule's 12% of 1000, hence 120.
  EXPECT_EQ(Texto("SELECT IMPOSTO_AUTOMATICO || ':' || ID_PARAMETRO_IMP_ENT_ICMS || ':' || "
                  "ID_PARAMETRO_IMP_ENT_IPI || ':' || ID_PARAMETRO_IMP_ENT_PISCOFINS || ':' || "
                  "BASE_CALCULO_ICMS || ':' || VALOR_ICMS_NFE || ':' || CREDITA_IPI || ':' || "
                  "NVL(SITUACAO_TRIBUTARIA_ICMS, '-') FROM VORTA_MAT.ITEM_ENTRADA"),
            "0:31:32:33:1000:120:0:-");

  // Without a rule for the states the mapping stops and says which.
  f.Free();
  db.exec("DELETE FROM VORTA_FIS.PARAMETRO_IMP_ENT_ICMS");
  auto& g = Abre(NFe(
      702,
      {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "1.0000", "100.0000000000", "100.00", kIcms00}},
      "100.00", ""));
  // Date and category are typed by hand and the exit handler is called directly, because it is the
  // handler that does the mapping and must raise the error. The date goes first, as the rules are
  // looked up as soon as the category is left.
  g.edt_Data->SetText("15/03/2024");
  g.edt_CategoriaEntrada->SetText("1");
  try {
    g.edt_CategoriaEntradaExit(g.edt_CategoriaEntrada);
    ADD_FAILURE() << "mapped";
  } catch (const Exception& e) {
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // tests the beginning of the message and lets it go on afterwards. The lines of the message
    // are split by a bare carriage return.
    EXPECT_EQ(e.Message().rfind("Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \rNão "
                                "foi encontrado uma Regra de impostos de ICMS para entrada desse "
                                "produto: \r Produto: 1001 - CAIXA PAPELAO 60X40X20\r Categoria: 1 "
                                "- COMPRA DE MATERIAL\r UF Origem: MG\r UF Destino: MG",
                                0),
              0u)
        << e.Message();
  }
}

// With ImportacaoSilenciosa on, the checks made on saving arrive as exceptions whose text can be
// compared, with no dialog expected from ui. Each case breaks one entry and leaves the other
// valid. The day counts as today at 15/03/2024: the 16th is refused as later than the current
// date, while the 15th passes and lets the category check speak.
TEST_F(MapeamentoV3Test, DrivenSilentlyTheChecksRaiseTheirMessages) {
  auto& f = Abre(nfe1);
  ImportacaoSilenciosa = true;
  struct Caso {
    std::string data, categoria, erro;
  };
  const Caso casos[] = {
      {"", "1", " - Operação não realizada! Data Entrada deve ser informada."},
      {"16/03/2024", "1",
       " - Operação não realizada! Data Entrada não pode ser superior a data atual."},
      {"15/03/2024", "0", " - Operação não realizada! Categoria de Entrada deve ser informada."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    f.edt_Data->SetText(c.data);
    f.edt_CategoriaEntrada->SetText(c.categoria);
    // The form is reused from case to case, so the category already resolved is cleared along with
    // the typed text. Otherwise the check for a missing category could be met by what an earlier
    // case left behind.
    f.SeqCategoriaEntrada = Variant();
    try {
      f.B_GravaClick(f.B_Grava);
      ADD_FAILURE() << "saved";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.erro);
    }
  }
  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 0);
}

// The issuer is recognised by its CNPJ in ENTIDADE, so clearing that field makes a known supplier
// unknown without touching the document. The refusal comes while the document is being opened,
// before a category could be given, and no note may be left in the table.
TEST_F(MapeamentoV3Test, AnUnknownIssuerOrAnotherLayoutStopsBeforeAnythingIsMapped) {
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = NULL WHERE ID_ENTIDADE = 151");
  // The inner catch compares the message and then throws again, because EXPECT_THROW has to see
  // the exception leave the block. Without the second throw the test would fail although the
  // message was right.
  EXPECT_THROW(
      {
        try {
          Abre(nfe1);
        } catch (const Exception& e) {
          EXPECT_EQ(e.Message(), "Entidade não cadastrada");
          throw;
        }
      },
      Exception);
  std::string v310 = nfe1;
  v310 = StringReplace(v310, "versao=\"4.00\"", "versao=\"3.10\"", true, false);
  EXPECT_THROW(Abre(v310), Exception);
  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 0);
}

// A CT-e billed in instalments gives one title per instalment with its own
// value and due day, though the instalments carry no vOrig of their own.
TEST_F(MapeamentoV3Test, ACTeBilledInInstalmentsGivesTheirTitles) {
  db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 1, '5352', '1352')");
  // The instalments are put right after the invoice's closing tag, inside the billing group. Their
  // 100.00 + 150.00 make the 250.00 of the CT-e, so the titles agree with the note on saving.
  const std::string cte =
      StringReplace(CTe(192, "250.00"), "</fat>",
                    "</fat><dup><nDup>1</nDup><dVenc>2024-04-12</dVenc><vDup>100.00</vDup></dup>"
                    "<dup><nDup>2</nDup><dVenc>2024-05-12</dVenc><vDup>150.00</vDup></dup>",
                    false, false);
  auto& f = Abre(cte, "CTE");
  std::string titulos;
  // The titles are read before any category is chosen, which shows that they come from the
  // document. The dates prove that each title has its own due day and does not repeat the first.
  for (f.RxMTitulos->First(); !f.RxMTitulos->Eof(); f.RxMTitulos->Next())
    titulos += f.RxMTitulos->FieldByName("NumeroDuplicata")->AsString() + ":" +
               f.RxMTitulos->FieldByName("Valor")->AsString() + ":" +
               f.RxMTitulos->FieldByName("DataVencimento")->AsString() + " ";
  EXPECT_EQ(titulos, "1:100:12/04/2024 2:150:12/05/2024 ");
  MapeiaFrete(f);
  ui.expectBox("Documento 192 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(NUMERO_TITULO || ':' || VALOR, ' ') FROM (SELECT * FROM "
                  "VORTA_FIN.TITULO_PAGAR ORDER BY DATA_VENCIMENTO)"),
            "192-1:100 192-2:150");
}

// Category 3 bills the freight of carrier 70 by its rule of two
// instalments: 33.333% after 10 days, the rest after 40.
static void RegraDaTransportadora(TestDatabase& db) {
  // The statements build on one another: the switch turns billing by rule on, category 3 is marked
  // as freight, the carrier's entity 170 points to rule 5, and rule 5 has two instalments giving
  // order, percentage and days. The learned FRETE parameter and the CFOP translation are there so
  // that the CT-e maps under category 3 without typing.
  for (const char* sql : {
           "UPDATE VORTA.CONFIG_VORTA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1",
           "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
           "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, FRETE) VALUES (3, 'FRETE', 3, 0, 1, 1)",
           "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
           "RAZAO_SOCIAL, ID_TRANSP_PARAMETROS_REGRAS) VALUES (1, 170, 'TRANSPORTES MINAS', 5)",
           "INSERT INTO VORTA_VEN.TRANSP_PARAMETROS_PARCELAS VALUES (1, 5, 1, 33.333, 10), "
           "(2, 5, 2, 66.667, 40)",
           "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, "
           "SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, "
           "CST_ICMS, CST_IPI, CST_PIS_COFINS) VALUES (101, 3, 'FRETE', 2001, 'SV', '000', '003', "
           "'70')",
           "INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 3, '5352', '1352')",
       })
    db.exec(sql);
}

// A carrier whose freight is billed by rule gets the rule's instalments,
// the first of several approved, the last taking what rounding leaves.
TEST_F(MapeamentoV3Test, ACarrierBilledByRuleGetsTheRulesInstalments) {
  RegraDaTransportadora(db);
  auto& f = Abre(CTe(191, "1000.01"), "CTE");
  EXPECT_EQ(f.RxMTitulos->RecordCount(), 1);  // the invoice, before the category
  Categoria(f, "15/03/2024", 3);
  // Once the rule has produced the titles, the button for adding one is disabled. The next test
  // shows it enabled again under a category without a rule.
  EXPECT_FALSE(f.btnIncluiTitulo->Enabled());
  ui.expectBox("Documento 191 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  // 33.333% of 1000.01 is 333.33, due 10 days after the 12th; the last takes
  // the 666.68 left, due after 40.
  EXPECT_EQ(Texto("SELECT GROUP_CONCAT(NUMERO_TITULO || ':' || VALOR || ':' || DATA_VENCIMENTO || "
                  "':' || NVL(SITUACAO_APROVACAO, '-'), ' ') FROM (SELECT * FROM "
                  "VORTA_FIN.TITULO_PAGAR ORDER BY DATA_VENCIMENTO)"),
            "191-1:333,33:22/03/2024:A 191-2:666,68:21/04/2024:P");
}

// The rule's instalments are the rule's: the clerk neither types over them
// nor adds or deletes one through the grid's pop-up. A category that does
// not bill by rule gives back the CT-e's own invoice, the clerk's again.
TEST_F(MapeamentoV3Test, TheRulesInstalmentsStayTheRulesUntilACategoryWithoutOne) {
  RegraDaTransportadora(db);
  // Category 1 needs the CFOP translation too, because this test moves the same open document from
  // category 3 to it.
  db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (102, 1, '5352', '1352')");
  auto& f = Abre(CTe(191, "1000.01"), "CTE");
  TMemTable* t = f.RxMTitulos;
  // Value and approval are read together, so a title that kept its amount but lost its approval
  // would show. The loop leaves the cursor past the last title, so a step that needs a current row
  // has to move it first.
  auto titulos = [t] {
    std::string s;
    for (t->First(); !t->Eof(); t->Next())
      s += t->FieldByName("Valor")->AsString() + ":" + t->FieldByName("Aprovado")->AsString() + " ";
    return s;
  };
  TcxGridDBTableView* v = f.viewTitulos;
  TcxGridDBColumn* valor = v->GetColumnByFieldName("Valor");
  TPopupMenu* menu = f.cxGridTitulos->PopupMenu;
  f.edt_Data->SetText("15/03/2024");
  // The category is typed and left as the clerk would do it, which runs the exit handling that
  // replaces the titles.
  f.edt_CategoriaEntrada->typeAndLeave("3");
  ASSERT_EQ(titulos(), "333,33:1 666,68:0 ");
  EXPECT_THROW(v->userTypeCell(0, valor, "500"), ScriptFailure);
  // The shortcut is handed to the pop-up menu as a key press would be. If its item were still
  // active, Ins would add a title and Ctrl+Del would delete the current one, and the comparison
  // after them would differ.
  menu->IsShortCut(TextToShortCut("Ins"));
  t->First();
  menu->IsShortCut(TextToShortCut("Ctrl+Del"));
  EXPECT_EQ(titulos(), "333,33:1 666,68:0 ");

  // Moving to a category without a rule must discard both instalments and bring the single invoice
  // of 1000,01 back, not approved. Keeping them would leave the clerk with titles that belong to a
  // rule no longer applied.
  f.edt_CategoriaEntrada->typeAndLeave(std::to_string(kCompra));
  EXPECT_EQ(titulos(), "1000,01:0 ");
  EXPECT_TRUE(f.btnIncluiTitulo->Enabled());
  v->userTypeCell(0, valor, "900");
  // The same shortcut that did nothing before now adds an empty title, shown as 0:0 after the one
  // typed over as 900. This also proves that the earlier silence came from the rule and not from a
  // shortcut the menu does not know.
  menu->IsShortCut(TextToShortCut("Ins"));
  EXPECT_EQ(titulos(), "900:0 0:0 ");
}

// A CT-e names the notes it carries: each must already be a closed note of
// the company, and the category relates them to the new note.
TEST_F(MapeamentoV3Test, ACTeNeedsTheClosedNotesItCarriesAndIsRelatedToThem) {
  db.exec(
      "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, "
      "CST_ICMS, CST_IPI, CST_PIS_COFINS) VALUES (101, 1, 'FRETE', 2001, 'SV', '000', '003', "
      "'70')");
  db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 1, '5352', '1352')");
  // This flag makes the category relate the carried notes to the new one; the rows in
  // NOTA_ENTRADA_DOCUMENTOS at the end depend on it.
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1 WHERE "
      "SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  // The key of the carried NF-e is built once and used in the CT-e, in the expected message and in
  // the inserted note, so they refer to the same document. Its parts are state 31, March 2024, the
  // issuer's CNPJ, model 55, series 1 and number 501.
  const std::string carregada = Chave(31, "2403", kCnpjEmbalagens, 55, 1, 501);
  const std::string xml = CTe(190, "100.00", carregada);
  {
    auto& f = Abre(xml, "CTE");
    EXPECT_EQ(f.RxMemoryDocRelacionados->FieldByName("NotaEntradaNaoEncontrada")->AsInteger(), 1);
    // The number is known even though the note was not found, because the access key itself
    // contains it.
    EXPECT_EQ(f.RxMemoryDocRelacionados->FieldByName("Nota")->AsInteger(), 501);
    EXPECT_TRUE(f.pnlDocRefNaoEncontrado->Visible());
    Categoria(f, "15/03/2024", kCompra);
    ui.expectDlg(mtError,
                 "Atenção! Não foi encontrada a Nota de Entrada correspondente a Nota "
                 "informada em \"Documentos Referenciados\"!\rChave de acesso: " +
                     carregada + "\rÉ necessário fazer a entrada dessa nota primeiro.");
    // The reason is shown in the error dialog, so the exception is the silent EAbort and has no
    // text to compare. Nothing may have been written by then.
    EXPECT_THROW(f.B_GravaClick(f.B_Grava), EAbort);
    EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 0);
    f.Free();
  }
  // The carried note is entered as sequence 900 with situation F, which is closed. Its access key
  // is given in both tables, and NOTA_FISCAL links that key to sequence 900.
  InsereNota({900,
              501,
              "F",
              kHoje,
              kEmbalagens,
              1,
              kCompra,
              {{"CHAVE_ACESSO_NFE", "'" + carregada + "'"}}});
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, "
      "TIPO_DOCUMENTO, SEQUENCIAL_NOTA) VALUES (1, 1, :C, 0, 900)",
      {{"C", Variant(carregada)}});
  // The document is opened again because the search for the carried notes is made on opening: the
  // form above already showed its result before a category was chosen. The same file now finds
  // note 900.
  auto& f = Abre(xml, "CTE");
  EXPECT_EQ(f.RxMemoryDocRelacionados->FieldByName("NotaEntradaNaoEncontrada")->AsInteger(), 0);
  Categoria(f, "15/03/2024", kCompra);
  ui.expectBox("Documento 190 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  // The relation points to the internal sequence 900 and not to the printed number 501, and it
  // keeps the access key beside it.
  EXPECT_EQ(Texto("SELECT TIPO || ':' || MODELO || ':' || NOTA_ENTRADA_RELACIONADA || ':' || "
                  "CHAVE_ACESSO FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS"),
            "E:NFE:900:" + carregada);
}

}  // namespace

}  // namespace vorta
