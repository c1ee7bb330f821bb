// The financial distribution of the current mapping form: the panel the
// clerk fills for a directly applied item, the rows the save proposes from
// the linked orders and from a freight category, and what else the header
// offers: the DANFE, the financial rule of a return and the CFOP rule.
#include "edocs/standin/ManagerEdocStandIn.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/tests/PlanCheck.h"
#include "incoming/tests/MapeamentoV3Test.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"

namespace vorta {

namespace {

using Form = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// Tests read the distribution at two points: Distribuicao gives the rows the form holds in memory,
// and Gravada those the save wrote. Comparing the two shows whether a proposal reached the
// database unchanged. Each test adds its own orders, categories and accounts to the rows the
// constructor inserts.
class DistribuicaoV3Test : public VinculosV3Test {
 protected:
  // An account goes by two numbers here: code 31 is account 3101, and 32 is 3102. The grid, the
  // commitments and the saved rows use 3101 and 3102, while the group and cost object tables refer
  // to 31 and 32. Confusing the two makes an expected string look wrong when it is not.
  DistribuicaoV3Test() {
    for (const char* sql : {
             // The labels are bought for a direct application.
             "UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 1002",
             "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
             "DESCRICAO) VALUES (31, 1, 3101, 'EMBALAGEM'), (32, 1, 3102, 'ROTULAGEM')",
             "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES "
             "(7, 'ABATE', 1)",
         })
      db.exec(sql);
  }
  // One row becomes six fields split by colons and closed by a space, so a row with only its
  // material and a zero value reads "1002:::::0 ". The walk moves the table's own cursor and sees
  // only the rows its filter lets through at that moment.
  static std::string Distribuicao(Form& f) {
    std::string s;
    TMemTable* d = f.RxMDistribuicaoCusto;
    for (d->First(); !d->Eof(); d->Next())
      s += d->FieldByName("ProdutoPara")->AsString() + ":" +
           d->FieldByName("CodigoContaContabil")->AsString() + ":" +
           d->FieldByName("ContaContabil")->AsString() + ":" +
           d->FieldByName("CodigoObjetoCusto")->AsString() + ":" +
           d->FieldByName("ObjetoCusto")->AsString() + ":" + d->FieldByName("Valor")->AsString() +
           " ";
    return s;
  }
  // The rows are sorted by commitment and value before they are joined, so an expected string does
  // not depend on the order of insertion. IFNULL matters: joining a NULL cost object would make
  // the whole row NULL, and GROUP_CONCAT would drop it without a trace.
  std::string Gravada() {
    return Texto(
        "SELECT GROUP_CONCAT(CODIGO_MATERIAL || ':' || CODIGO_EMPENHO || ':' || "
        "IFNULL(CODIGO_OBJETO_CUSTO, '') || ':' || VALOR, ' ') FROM (SELECT * FROM "
        "VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY CODIGO_EMPENHO, VALOR)");
  }
  // Being a member initializer, this runs after the base class has built db but before the
  // constructor's body, so the plant's statistics are loaded before the test rows go in. The set
  // is handed to SemVarreduras by the tests that check for scans.
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

// The labels' row goes through its whole life here: added, filled, refused, corrected, hidden
// behind another item and saved. Each stage relies on the state the one before it left, so the
// blocks cannot be reordered.
TEST_F(DistribuicaoV3Test, TheClerkDistributesADirectItemRowByRow) {
  InsereDePara(db, true);
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  Mapeia(f);
  TMemTable* r = f.RxMemoryData;
  // The panel shows for the labels only.
  ASSERT_TRUE(r->Locate("ProdutoDe", Variant("CX-100")));
  EXPECT_FALSE(f.GBDistribuicao->Visible());
  ASSERT_TRUE(r->Locate("ProdutoDe", Variant("ET-7")));
  ASSERT_TRUE(f.GBDistribuicao->Visible());

  // The new row takes its id_item and material from the grid row that is current, which is why
  // ET-7 is located first. The other fields start empty and the value at 0.
  f.BIncluirDistribuicao->userClick();
  TMemTable* d = f.RxMDistribuicaoCusto;
  ASSERT_EQ(d->RecordCount(), 1);
  EXPECT_EQ(d->FieldByName("id_item")->AsString(), r->FieldByName("id_item")->AsString());
  EXPECT_EQ(Distribuicao(f), "1002:::::0 ");

  // Unknown codes are refused and leave the row as it was; known ones
  // bring their descriptions.
  TcxGridDBTableView* v = f.viewDistribuicao;
  // The value goes in before the account because a row with an account and a value of 0 is refused
  // when posted, as the loop further down shows.
  v->userTypeCell(0, v->GetColumnByFieldName("Valor"), "60");
  struct Caso {
    const char *campo, *texto, *erro;
  };
  // A null erro marks a code that must be accepted. Each unknown code comes just before a known
  // one for the same column, so the refusal is shown not to block the next entry.
  for (const Caso& c : {Caso{"CodigoContaContabil", "999", "Conta Contábil não existe!"},
                        {"CodigoContaContabil", "3101", nullptr},
                        {"CodigoObjetoCusto", "99", "Objeto de Custo não existe!"},
                        {"CodigoObjetoCusto", "7", nullptr}}) {
    SCOPED_TRACE(c.texto);
    v->userTypeCell(0, v->GetColumnByFieldName(c.campo), c.texto);
    const auto erros = takeErrors();
    if (c.erro) {
      ASSERT_EQ(erros.size(), 1u);
      EXPECT_EQ(erros[0].Shown, c.erro);
    } else {
      // The streamed message is evaluated only when the expectation fails, so erros[0] is never
      // read from an empty vector.
      EXPECT_TRUE(erros.empty()) << erros[0].Shown;
    }
    // A refused code may leave the row in edit, and the next one must start from the posted row.
    // An accepted code still pending here would be lost too, so the string checked after the loop
    // also shows that 3101 and 7 were really posted.
    if (d->State() != dsBrowse) d->Cancel();
  }
  EXPECT_EQ(Distribuicao(f), "1002:3101:EMBALAGEM:7:ABATE:60 ");

  // An account charged nothing cannot be posted; a row without one can.
  struct Post {
    const char* conta;
    double valor;
    bool recusa;
  };
  // The last case is needed for more than its own check: the one before it clears the account and
  // the value, and the save at the end of the test expects 3101 with 60 again.
  for (const Post& p : {Post{"3101", 0, true}, {"", 0, false}, {"3101", 60, false}}) {
    SCOPED_TRACE(std::string(p.conta) + " " + FloatToStr(p.valor));
    d->Edit();
    d->FieldByName("CodigoContaContabil")->SetAsString(p.conta);
    d->FieldByName("Valor")->SetAsFloat(p.valor);
    if (p.recusa) {
      // The exception is caught by hand because its message is compared. ADD_FAILURE covers the
      // case in which Post returns normally.
      try {
        d->Post();
        ADD_FAILURE() << "posted";
      } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "É necessário informar o Valor! ");
      }
      // A refused Post keeps the row in edit with the bad value. Cancel brings back 3101 with 60,
      // so the next round can call Edit on a settled row.
      EXPECT_EQ(d->State(), dsEdit);
      d->Cancel();
    } else {
      d->Post();
    }
  }

  // Another direct item of another material does not see the row.
  db.exec("UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 1001");
  // The flag was changed after the row had taken its material, so the material is emptied and
  // typed again to make the form look at it anew.
  Corrige(f, "CX-100", {{"ProdutoPara", ""}});
  Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
  ASSERT_TRUE(f.GBDistribuicao->Visible());
  // The labels' row is hidden here, not deleted: the save at the end still writes it.
  EXPECT_TRUE(d->IsEmpty());
  // With the flag back at 0 and the material typed once more, CX-100 leaves the distribution, and
  // the save has the labels' row alone to write.
  db.exec("UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 0 WHERE CODIGO_MATERIAL = 1001");
  Corrige(f, "CX-100", {{"ProdutoPara", ""}});
  Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
  EXPECT_FALSE(f.GBDistribuicao->Visible());

  // The box opens while the save runs, so it has to be expected before the click.
  ui.expectBox("Documento 501 - Dados Importados com sucesso.");
  f.B_GravaClick(f.B_Grava);
  EXPECT_EQ(Gravada(), "1002:3101:7:60");
}

// Two items of one directly applied material, each spread over the order's
// commitments in its own values: the rows add up to what the items cost.
TEST_F(DistribuicaoV3Test, TheSaveSpreadsEachDirectItemOverTheLinkedOrders) {
  InsereDePara(db, true);
  // One order buys material 1002 twice, for 300 and for 700 of its 1000, and each purchase item
  // has its own request. The first charges 3101 with cost object 0, the second 3102 with object 7.
  // Quantities 3 and 7 give the same 30/70 split as the values.
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, NUMERO_ORDEM, NUMERO_PROCESSO, "
           "ANO_PROCESSO, VALOR_TOTAL, ENVIADA, APROVADO, DIRETA) VALUES "
           "(15, 2024, 1, 51, DATE '2024-03-01', 'OC-9', 5, 2024, 1000, 1, 'S', 0)",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, "
           "APROVADO, ID_ITEM_COMPRA) VALUES (15, 2024, 1002, 3, 0, 100, 300, 1, 1), "
           "(15, 2024, 1002, 7, 0, 100, 700, 1, 2)",
           "INSERT INTO VORTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, "
           "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_MATERIAL, NUMERO_PROCESSO, ANO_PROCESSO) "
           "VALUES (1, 1, 2, 3101, 0, 1002, 5, 2024), (2, 2, 2, 3102, 7, 1002, 5, 2024)",
           "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES "
           "(3101, 'EMBALAGEM', 1), (3102, 'ROTULAGEM', 1)",
       })
    db.exec(sql);
  // Two supplier codes will both be mapped to material 1002. Their values, 2 x 30 = 60.00 and 1 x
  // 40 = 40.00, add up to the document's total and to its single instalment of 100.00.
  const std::string xml =
      NFe(502,
          {{"ET-7", "ETIQUETA TERMICA ROLO", "RL", "2.0000", "30.0000000000", "60.00", kIcms40},
           {"ET-8", "ETIQUETA TERMICA PEQUENA", "RL", "1.0000", "40.0000000000", "40.00", kIcms40}},
          "100.00", Duplicatas({{"2024-04-10", "100.00"}}));
  db.exec("UPDATE VORTA_MAT.FORNECEDOR SET CGC = '77888999000100' WHERE CODIGO_FORNECEDOR = 51");
  // At a plant's scale the order search, the spread and the save read only
  // the rows they name.
  SemVarreduras(db.connection(), grandes, {}, [&] {
    auto& f = Abre(xml);
    Categoria(f, "15/03/2024", kCompra);
    // The search opens inside the click on b_add_ordem, so its handler is set first. A failed
    // ASSERT_EQ leaves only this lambda: the double click is then skipped and the rest of the test
    // goes on.
    ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
      ASSERT_EQ(p.Query->RecordCount(), 1);
      p.DBGrid1DblClick(p.DBGrid1);
    });
    f.b_add_ordem->userClick();
    // Chosen under the order, each item is spread as it is chosen.
    Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
    Corrige(f, "ET-8", {{"ProdutoPara", "1002"}});
    // ET-7 gives 60 x 0.3 = 18 and 60 x 0.7 = 42, ET-8 gives 12 and 28. Both items are seen at
    // once because they share the material. The rows stand in the order the items were chosen,
    // unlike those of Gravada, and cost object 0 shows as empty.
    EXPECT_EQ(Distribuicao(f),
              "1002:3101:EMBALAGEM:::18 1002:3102:ROTULAGEM:7:ABATE:42 "
              "1002:3101:EMBALAGEM:::12 1002:3102:ROTULAGEM:7:ABATE:28 ");
    // Emptied by the clerk, the distribution is proposed again by the save.
    f.RxMDistribuicaoCusto->SetFiltered(false);
    while (!f.RxMDistribuicaoCusto->IsEmpty()) f.BExcluirDistribuicao->userClick();
    ui.expectBox("Documento 502 - Dados Importados com sucesso.");
    f.B_GravaClick(f.B_Grava);
  });
  // 30% and 70% of 60.00 and of 40.00.
  EXPECT_EQ(Gravada(), "1002:3101::12 1002:3101::18 1002:3102:7:28 1002:3102:7:42");
}

// An item spread over three equal order shares adds up to itself: the last
// share takes the cent the rounding of the others left, and the save that
// checks the spread against the item goes through.
TEST_F(DistribuicaoV3Test, AnItemSpreadInThirdsAddsUpToItselfAndIsSaved) {
  InsereDePara(db, true);
  // Three purchase items of 100 each give equal shares, and their requests charge 3101, 3102 and
  // 3103 in that order, so 3103 is the share that takes the difference. Account 3103 is added to
  // the chart because the fixture brings only the first two.
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, NUMERO_ORDEM, NUMERO_PROCESSO, "
           "ANO_PROCESSO, VALOR_TOTAL, ENVIADA, APROVADO, DIRETA) VALUES "
           "(16, 2024, 1, 51, DATE '2024-03-01', 'OC-10', 6, 2024, 300, 1, 'S', 0)",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, "
           "APROVADO, ID_ITEM_COMPRA) VALUES (16, 2024, 1002, 1, 0, 100, 100, 1, 11), "
           "(16, 2024, 1002, 1, 0, 100, 100, 1, 12), (16, 2024, 1002, 1, 0, 100, 100, 1, 13)",
           "INSERT INTO VORTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, "
           "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_MATERIAL, NUMERO_PROCESSO, ANO_PROCESSO) "
           "VALUES (11, 11, 2, 3101, 0, 1002, 6, 2024), (12, 12, 2, 3102, 0, 1002, 6, 2024), "
           "(13, 13, 2, 3103, 0, 1002, 6, 2024)",
           "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES "
           "(3101, 'EMBALAGEM', 1), (3102, 'ROTULAGEM', 1), (3103, 'EXPEDICAO', 1)",
           "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
           "DESCRICAO) VALUES (33, 1, 3103, 'EXPEDICAO')",
       })
    db.exec(sql);
  db.exec("UPDATE VORTA_MAT.FORNECEDOR SET CGC = '77888999000100' WHERE CODIGO_FORNECEDOR = 51");
  auto& f = Abre(NFe(503,
                     {{"ET-7", "ETIQUETA TERMICA ROLO", "RL", "1.0000", "100.0000000000",
                       "100.00", kIcms40}},
                     "100.00", Duplicatas({{"2024-04-10", "100.00"}})));
  Categoria(f, "15/03/2024", kCompra);
  ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) { p.DBGrid1DblClick(p.DBGrid1); });
  f.b_add_ordem->userClick();
  Corrige(f, "ET-7", {{"ProdutoPara", "1002"}});
  // A third of 100.00 rounds to 33.33. Two such shares make 66.66, so the last one is 100.00 -
  // 66.66 = 33.34, where a plain rounding of all three would add up to 99.99.
  EXPECT_EQ(Distribuicao(f),
            "1002:3101:EMBALAGEM:::33,33 1002:3102:ROTULAGEM:::33,33 "
            "1002:3103:EXPEDICAO:::33,34 ");
  ui.expectBox("Documento 503 - Dados Importados com sucesso.");
  f.B_Grava->userClick();
  EXPECT_EQ(Gravada(), "1002:3101::33,33 1002:3102::33,33 1002:3103::33,34");
}

// A freight category that follows the referenced note charges the CT-e to
// the stock accounts of the note's items, in their shares of the note.
TEST_F(DistribuicaoV3Test, FreightOnReceivedGoodsFollowsTheReferencedNotesAccounts) {
  // This key ties the two documents together: it is stored on the received note 900 and carried by
  // the CT-e, and so the freight finds the items it has to follow.
  const std::string carregada = Chave(31, "2403", kCnpjEmbalagens, 55, 1, 501);
  InsereNota({900,
              501,
              "F",
              kHoje,
              kEmbalagens,
              1,
              kCompra,
              {{"CHAVE_ACESSO_NFE", "'" + carregada + "'"}}});
  // Material 1001 falls in group 1, whose stock account 31 is 3101, and 1002 in group 2, whose
  // account 32 is 3102. Their 750 and 250 of the note's 1000 turn a freight of 100.00 into 75 and
  // 25. The last group row belongs to company 2 and would send material 1001 to 3102 if the
  // company were ignored.
  for (
      const char* sql : {
          "UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 1000 WHERE SEQUENCIAL_NOTA_ENTRADA = "
          "900",
          "INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, "
          "SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, "
          "CST_ICMS, CST_IPI, CST_PIS_COFINS) VALUES (101, 6, 'FRETE', 2001, 'SV', '000', "
          "'003', '70')",
          "INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 6, '5352', '1352')",
          "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
          "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, FRETE, EMPENHO_FRETE, OBJETO_CUSTO_FRETE, "
          "OBTER_CONTA_DOC_REFERENCIADO) VALUES (6, 'FRETE SOBRE COMPRAS', 3, 0, 1, 1, 3101, 7, 1)",
          "UPDATE VORTA_MAT.MATERIAL SET CODIGO_FAMILIA = 1, CODIGO_GRUPO = CODIGO_MATERIAL - 1000 "
          "WHERE CODIGO_MATERIAL IN (1001, 1002)",
          "INSERT INTO VORTA_MAT.GRUPO_CONTA_CONTABIL (CODIGO_EMPRESA, CODIGO_FAMILIA, "
          "CODIGO_GRUPO, CONTA_ESTOQUE) VALUES (1, 1, 1, 31), (1, 1, 2, 32), (2, 1, 1, 32)",
          "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
          "CODIGO_MATERIAL, VALOR_TOTAL) VALUES (9001, 900, 1001, 750), (9002, 900, 1002, 250)",
      })
    db.exec(sql);
  // The pointer is declared outside the lambda because the form is still open when the scan check
  // ends, and is freed only further down.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* f = nullptr;
  SemVarreduras(db.connection(), grandes, {}, [&] {
    f = &Abre(CTe(191, "100.00", carregada), "CTE");
    // No row is corrected by hand afterwards: the category's freight parameter brings material
    // 2001 with its situations, and its CFOP mapping turns 5352 into 1352.
    Categoria(*f, "15/03/2024", 6);
    ui.expectBox("Documento 191 - Dados Importados com sucesso.");
    f->B_GravaClick(f->B_Grava);
  });
  // The accounts come from the referenced note, but cost object 7 is the freight category's own,
  // on both rows.
  EXPECT_EQ(Gravada(), "2001:3101:7:75 2001:3102:7:25");

  // Without referenced accounts the category's own account takes it all.
  db.exec(
      "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OBTER_CONTA_DOC_REFERENCIADO = 0 WHERE "
      "SEQUENCIAL_CATEGORIA_ENTRADA = 6");
  // The first CT-e's rows are removed so that Gravada shows the second document alone.
  db.exec("DELETE FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA");
  f->Free();
  // The second CT-e still carries the same note, so the category's switch is what changes the
  // result: all 80 goes to the category's commitment 3101.
  auto& g = Abre(CTe(192, "80.00", carregada), "CTE");
  Categoria(g, "15/03/2024", 6);
  ui.expectBox("Documento 192 - Dados Importados com sucesso.");
  g.B_GravaClick(g.B_Grava);
  EXPECT_EQ(Gravada(), "2001:3101:7:80");
}

// A freight account the chart does not have stops the save.
TEST_F(DistribuicaoV3Test, AFreightAccountMissingFromTheChartStopsTheSave) {
  // Commitment 4999 is the only thing wrong with this category. The CFOP mapping is in place, so
  // the save gets as far as looking for the account.
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, FRETE, EMPENHO_FRETE) VALUES (6, 'FRETE', 3, "
      "0, 1, 1, 4999)");
  db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 6, '5352', '1352')");
  auto& f = Abre(CTe(193, "80.00"), "CTE");
  MapeiaFrete(f, 6);
  // The handler is called directly, so its exception reaches the test, and the message can be
  // checked together with the document's number.
  try {
    f.B_GravaClick(f.B_Grava);
    ADD_FAILURE() << "saved";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Erro ao importar nota 193 - Conta Contábil não existe!");
  }
  // The refusal must leave nothing half written: no entry note may remain after the error.
  EXPECT_EQ(Conta("VORTA_MAT.NOTA_ENTRADA"), 0);
}

// The preview is followed from end to end: the parameters row leads the form to the manager, the
// document is asked for by its key, the PDF is written to the temporary folder and the shell is
// told to open it.
TEST_F(DistribuicaoV3Test, TheDANFEIsOfferedForAnNFeAndFetchedFromTheManager) {
  auto& c = Abre(CTe(194, "80.00"), "CTE");
  EXPECT_FALSE(c.btnPreview->Visible());
  c.Free();

  edoc::ManagerEdocStandIn manager;
  manager.AceitaConta({"11222333000181", "1", "xml", "s&gredo"});
  // The port is known only once the manager object exists, so it is bound as a parameter. The
  // manager must also outlive the click that calls it.
  db.exec(
      "INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, XML_HOST, XML_PORTA, XML_GRUPO, "
      "XML_USUARIO, XML_SENHA, EDOC_DELIMITADOR) VALUES (1, '127.0.0.1', :P, '1', 'xml', "
      "'s&gredo', '|')",
      {{"P", Variant(manager.Porta())}});
  const std::string chave = Chave(31, "2403", kCnpjEmbalagens, 55, 1, 501);
  edoc::ManagerEdocStandIn::Documento d;
  d.Tipo = "nfe";
  d.Chave = chave;
  d.Situacao = "AUTORIZADA";
  manager.Guarda(d);
  auto& f = Abre(nfe1);
  ASSERT_TRUE(f.btnPreview->Visible());
  // The form's key is set to the one the manager was given, because the request and the name of
  // the PDF file both depend on it.
  f.nChaveAcesso = chave;
  ShellRecorder abridor;
  // The runner is global and points to a local recorder. It is set back to null right after the
  // click, or later calls would reach an object that is already gone.
  Shell::SetRunner(&abridor);
  f.btnPreview->userClick();
  Shell::SetRunner(nullptr);
  const std::string arquivo = Folders::TempFolder() + chave + ".pdf";
  // The first five bytes show that a PDF was written, and not, say, an error text under a .pdf
  // name.
  EXPECT_EQ(ReadFileText(arquivo).substr(0, 5), "%PDF-");
  ASSERT_EQ(abridor.Calls.size(), 1u);
  EXPECT_EQ(abridor.Calls[0].back(), arquivo);
  DeleteFile(arquivo);
}

// Under the new financial rule the clerk's choice is written with the
// note; an order paid by card is refunded whatever was chosen.
TEST_F(DistribuicaoV3Test, TheFinancialRuleOfAReturnIsWrittenWithTheNote) {
  CategoriaQueExige(4, "SOLICITAR_BOLETIM_OCORRENCIA");
  // The report leads to the payment kind through its order: 900 to order 3000, paid by BOLETO, and
  // 901 to order 3001, paid by CARTAO. The new rule starts on 2024-03-01, before the entry date of
  // 15/03/2024, so it applies to every round.
  for (const char* sql : {
           "UPDATE VORTA.CONFIG_VORTA SET INICIO_NOVA_DEV_FINANCEIRA = DATE '2024-03-01'",
           "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES "
           "(3, 'CARTAO', 'CT'), (4, 'BOLETO', 'BL')",
           "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ID_ESPECIE_COBRANCA) "
           "VALUES (3000, 1, 4), (3001, 1, 3)",
           "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF) "
           "VALUES (61, 151, 'EMBALAGENS 10%_OFF', '77.888.999/0001-00', 'MG')",
           "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
           "SEQUENCIAL_PEDIDO, OPERACAO, CODIGO_EMPRESA, DATA, CODIGO_CLIENTE, "
           "GERA_RECEPCAO_FISICA, NOTA_ENTRADA) VALUES "
           "(900, 3000, 'I', 1, DATE '2024-03-05', 61, 1, 0), "
           "(901, 3001, 'I', 1, DATE '2024-03-05', 61, 1, 0)",
           "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
           "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) VALUES (1, 900, 3000), (2, 901, 3001)",
       })
    db.exec(sql);
  struct Caso {
    const char* boletim;
    int escolha;
    const char* regra;
  };
  int numero = 510;
  // The same choice, 1, is written as C for report 900 and as R for 901, whose order was paid by
  // card. In the last round -1 means that the clerk chooses nothing, and the note is saved without
  // a rule.
  for (const Caso& c : {Caso{"900", 1, "C"}, {"901", 1, "R"}, {"900", -1, ""}}) {
    SCOPED_TRACE(std::string(c.boletim) + " " + std::to_string(c.escolha));
    // Each round needs a clean start: the rule is read without naming a note, so there may be only
    // one, and report 900 is used twice, so its link to the earlier entry has to be cleared.
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA");
    db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR");
    db.exec("UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV SET NOTA_ENTRADA = 0");
    // The number is raised before it is used, giving 511, 512 and 513, and the expected box below
    // reads the same variable.
    auto& f = Abre(NFe(++numero,
                       {{"CX-100", "CAIXA PAPELAO 60X40X20", "CX", "10.0000", "100.0000000000",
                         "1000.00", kIcms00}},
                       "1000.00", Duplicatas({{"2024-04-10", "1000.00"}})));
    Categoria(f, "15/03/2024", 4);
    ASSERT_TRUE(f.GRB_RegraFinanceira->Visible());
    Escolhe(c.boletim);
    f.btnAdicionaBO->userClick();
    Corrige(f, "CX-100", {{"ProdutoPara", "1001"}});
    if (c.escolha >= 0) f.cxDB_RegraFinanceira->userSelect(c.escolha);
    ui.expectBox("Documento " + std::to_string(numero) + " - Dados Importados com sucesso.");
    f.B_GravaClick(f.B_Grava);
    EXPECT_EQ(Texto("SELECT IFNULL(REGRA_FINANCEIRA_DEVOLUCAO, '') FROM VORTA_MAT.NOTA_ENTRADA"),
              c.regra);
    f.Free();
  }
}

// The CFOP search offers what the row's direction allows: an NF-e from
// another state only the entries from another state, a carriage inside
// the state only the entries inside it.
TEST_F(DistribuicaoV3Test, TheCFOPSearchFollowsTheRowsDirection) {
  // CFOP 3101, for purchases from abroad, is there to be left out: neither of the two searches may
  // offer it. It has nothing to do with account 3101.
  db.exec(
      "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO, "
      "TIPO_NATUREZA, OPERACAO) VALUES ('2352', 'AQUISICAO DE TRANSPORTE', 'FE', 'E'), "
      "('3101', 'COMPRA DO EXTERIOR', 'EX', 'E')");
  // The search is cancelled once its codes are collected, so the row keeps its CFOP. The handler
  // writes into a local string, which works because PesquisaColuna returns only after the modal
  // has closed.
  auto oferecidos = [&](Form& f) {
    std::string codigos;
    ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        codigos += p.Query->Fields(0)->AsString() + " ";
      p.B_Cancela->userClick();
    });
    f.PesquisaColuna("CfopPara");
    return codigos;
  };
  // Old and new text are both ten characters long, so the rest of the XML stays in place. The next
  // search may start from the same position because the replaced text no longer matches, and so
  // the loop ends.
  std::string xml = nfe1;
  for (std::size_t p = xml.find("<CFOP>5101"); p != std::string::npos;
       p = xml.find("<CFOP>5101", p))
    xml.replace(p, 10, "<CFOP>6101");
  auto& f = Abre(xml);
  Categoria(f, "15/03/2024", kCompra);
  // The first digit decides: the issuer's 6101 admits entries starting with 2, and the CT-e's 5352
  // below admits those starting with 1.
  EXPECT_EQ(oferecidos(f), "2101 2352 ");
  f.Free();

  auto& c = Abre(CTe(195, "80.00"), "CTE");
  Categoria(c, "15/03/2024", kCompra);
  EXPECT_EQ(oferecidos(c), "1101 1352 ");
}

// The clerk corrects the proposed titles in the grid; an advance stays as
// it came.
TEST_F(DistribuicaoV3Test, TheClerkCorrectsTitlesButNotAnAdvance) {
  db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 1, '5352', '1352')");
  // The CT-e carries a note the plant has not entered: its row is red.
  auto& f = Abre(CTe(196, "250.00", Chave(31, "2403", kCnpjEmbalagens, 55, 1, 777)), "CTE");
  auto* documentos = dynamic_cast<TcxGridDBTableView*>(f.FindComponent("cxGridDBTableView1"));
  ASSERT_NE(documentos, nullptr);
  EXPECT_EQ(documentos->CellStyle(0, documentos->GetColumnByFieldName("Nota")).TextColor, clRed);
  Categoria(f, "15/03/2024", kCompra);
  TMemTable* t = f.RxMTitulos;
  ASSERT_EQ(t->RecordCount(), 1);
  f.btnIncluiTitulo->userClick();
  ASSERT_EQ(t->RecordCount(), 2);
  TcxGridDBTableView* v = f.viewTitulos;
  // The clerk goes on with the new title's supplier.
  EXPECT_EQ(v->FocusedColumn(), v->GetColumnByFieldName("Fornecedor"));
  auto coluna = [&](const char* campo) { return v->GetColumnByFieldName(campo); };
  // The row index counts from 0 like the grid's, while SetRecNo counts from 1. Calling this also
  // moves the table's current record, which matters for steps that act on the current title.
  auto linha = [&](int i) {
    t->SetRecNo(i + 1);
    return t->FieldByName("Fornecedor")->AsString() + ":" +
           t->FieldByName("RazaoSocial")->AsString() + ":" + t->FieldByName("Valor")->AsString() +
           ":" + t->FieldByName("AdiantamentoDescricao")->AsString();
  };
  // The two typed values, 200 and 50, share the CT-e's 250.00 between the proposed title and the
  // new one.
  v->userTypeCell(0, coluna("Valor"), "200");
  v->userTypeCell(1, coluna("Valor"), "50");
  v->userTypeCell(1, coluna("Fornecedor"), "999");
  const auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].Shown, "Fornecedor não existe!");
  // The refused supplier may still be pending in the row, and it is dropped before a valid code is
  // typed.
  if (t->State() != dsBrowse) t->Cancel();
  v->userTypeCell(1, coluna("Fornecedor"), "51");
  EXPECT_EQ(linha(1), "51:" +
                          Texto("SELECT RAZAO_SOCIAL FROM VORTA_MAT.FORNECEDOR WHERE "
                                "CODIGO_FORNECEDOR = 51") +
                          ":50:");

  // F3 on the supplier searches it as the button does.
  v->SetFocusedColumn(coluna("Fornecedor"));
  // F3 acts on the focused column of the current record, so both are set first. Record 2 is the
  // title that was just given to supplier 51.
  t->SetRecNo(2);
  ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
    ASSERT_TRUE(p.Query->Locate("Código", Variant(70)));
    p.DBGrid1DblClick(p.DBGrid1);
  });
  Word f3 = 114;
  f.cxGridTitulos->OnKeyDown(f.cxGridTitulos, f3, ssNone);
  EXPECT_EQ(linha(1), "70:TRANSPORTES MINAS:50:");

  // An advance refuses the edit without a word.
  t->First();
  // The flag is written straight to the table because it stands for an advance that came with the
  // title, not for something the clerk types.
  t->Edit();
  t->FieldByName("Adiantamento")->SetAsInteger(1);
  t->Post();
  v->userTypeCell(0, coluna("Valor"), "10");
  EXPECT_TRUE(takeErrors().empty());
  // The value is still 200 after 10 was typed. The second title, which is no advance, keeps the
  // normal text colour and so shows that the blue belongs to the row and not to the column.
  EXPECT_EQ(linha(0), "70:TRANSPORTES MINAS:200:Adiantamento");
  EXPECT_EQ(v->CellStyle(0, coluna("Valor")).TextColor, clBlue);
  EXPECT_EQ(v->CellStyle(1, coluna("Valor")).TextColor, clWindowText);
}

// A receiving unit must be one of the material's, and brings its factor;
// a CT-e's rate is open only for a taxed situation.
TEST_F(DistribuicaoV3Test, TheUnitBringsItsFactorAndTheSituationOpensTheRate) {
  InsereDePara(db, true);
  db.exec(
      "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, "
      "FATOR_CONVERSAO) "
      "VALUES (1001, 'UN', 1)");
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  Mapeia(f);
  TcxGridDBTableView* v = f.cxGrid1DBBandedTableView1;
  ASSERT_TRUE(f.RxMemoryData->Locate("ProdutoDe", Variant("CX-100")));
  const int linha = f.RxMemoryData->RecNo() - 1;
  // The row's 10 boxes make 100 at the factor of 10 learned for the material. Under UN, whose
  // factor is 1, the same 10 stay 10, which is what the last check of this half expects.
  EXPECT_EQ(Grade(f, "CX-100", "QuantidadeConvertida"), "100");
  v->userTypeCell(linha, v->GetColumnByFieldName("UnidadeMaterial"), "KG");
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].Shown, "Unidade de Medida não cadastrada para este material!");
  // The refused KG must not linger in the row, or it would be mixed with the next entry.
  if (f.RxMemoryData->State() != dsBrowse) f.RxMemoryData->Cancel();
  v->userTypeCell(linha, v->GetColumnByFieldName("UnidadeMaterial"), "UN");
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(Grade(f, "CX-100", "FatorConversao") + "|" + Grade(f, "CX-100", "QuantidadeConvertida"),
            "1|10");
  f.Free();

  db.exec("INSERT INTO VORTA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (901, 1, '5352', '1352')");
  auto& c = Abre(CTe(197, "80.00"), "CTE");
  Categoria(c, "15/03/2024", kCompra);
  TcxGridDBTableView* g = c.cxGrid1DBBandedTableView1;
  TcxGridDBColumn* aliquota = g->GetColumnByFieldName("AliquotaIcms");
  g->userTypeCell(0, g->GetColumnByFieldName("IcmsPara"), "040");
  EXPECT_EQ(Grade(c, "", "AliquotaIcms"), "0");
  // A closed cell throws as soon as something is typed in it, unlike a refused value, which is
  // collected by takeErrors. Situation 040 has already set the rate to 0, and 000 opens the same
  // column again.
  EXPECT_THROW(g->userTypeCell(0, aliquota, "12"), std::exception);
  g->userTypeCell(0, g->GetColumnByFieldName("IcmsPara"), "000");
  g->userTypeCell(0, aliquota, "12");
  EXPECT_EQ(Grade(c, "", "AliquotaIcms"), "12");
}

// Confirming another category forgets the links of the previous one, the
// contract's chosen instalment with them.
TEST_F(DistribuicaoV3Test, AnotherCategoryForgetsTheChosenInstalment) {
  CategoriaQueExige(5, "CONTRATO_DESPESA");
  // Title 7001 belongs to contract 30 through ID_CONTRATO, so the contract has to be chosen before
  // its instalment.
  for (const char* sql : {
           "INSERT INTO VORTA_FIN.CONTRATO (ID_CONTRATO, DESCRICAO, CODIGO_FORNECEDOR) VALUES "
           "(30, 'MANUTENCAO PREDIAL', 51)",
           "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
           "CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR, ID_CONTRATO) VALUES "
           "(7001, 1, 51, 'CT30-1', DATE '2024-03-20', 1060, 30)",
       })
    db.exec(sql);
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", 5);
  Escolhe("30");
  f.btnContrato->userClick();
  Escolhe("CT30-1");
  f.btnParcela->userClick();
  // This makes sure there was something to forget; otherwise the blanks checked below would prove
  // nothing.
  ASSERT_EQ(f.SeqTituloPagar, 7001);
  Categoria(f, "15/03/2024", kCompra);
  // Five values are joined by four bars. Only the title's sequence, a number, shows as 0 when
  // cleared; the other four become empty, hence "|0|||".
  EXPECT_EQ(f.NumeroTitulo + "|" + FloatToStr(f.SeqTituloPagar) + "|" + f.txtContrato->Caption +
                "|" + f.edtContrato->Text() + "|" + f.txtValor->Caption,
            "|0|||");
  EXPECT_EQ(f.contrato_despesa, 0);
}

// A row's account is one the material's group allows; its cost object one
// the user may charge and, when the account ties several, one of those.
TEST_F(DistribuicaoV3Test, ARowOffersTheGroupsAccountsAndTheAccountsObjects) {
  InsereDePara(db, true);
  // Some rows are there to be kept out: 3103 is of a revenue group, 3104 is inactive, object 10 is
  // inactive and object 9 is not the employee's. Account 32 is tied to objects 8 and 9, account 31
  // to 9 alone.
  for (const char* sql : {
           "UPDATE VORTA_MAT.MATERIAL SET CODIGO_FAMILIA = 1, CODIGO_GRUPO = 2 WHERE "
           "CODIGO_MATERIAL = 1002",
           "INSERT INTO VORTA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, DESCRICAO) VALUES "
           "(1, 2, 'EMBALAGENS')",
           "INSERT INTO VORTA_MAT.GRUPO_OBJETO_EMPENHO VALUES (1, 2, 3102)",
           "INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES "
           "(1, 'DESPESAS', 'D'), (2, 'RECEITAS', 'R')",
           "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
           "CODIGO_GRUPO_EMPENHO) VALUES (3101, 'EMBALAGEM', 1, 1), (3102, 'ROTULAGEM', 1, 1), "
           "(3103, 'VENDAS', 1, 2), (3104, 'ANTIGA', 0, 1)",
           "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES "
           "(1, 'COMPRADOR', 'VORTA')",
           "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES "
           "(8, 'DESOSSA', 1), (9, 'EXPEDICAO', 1), (10, 'PARADO', 0)",
           "INSERT INTO VORTA_GER.OBJETO_CUSTO_FUNCIONARIO VALUES (7, 1), (8, 1), (10, 1)",
           "INSERT INTO VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (32, 8), (32, 9), (31, 9)",
       })
    db.exec(sql);
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  Mapeia(f);
  ASSERT_TRUE(f.RxMemoryData->Locate("ProdutoDe", Variant("ET-7")));
  f.BIncluirDistribuicao->userClick();
  TcxGridDBTableView* d = f.viewDistribuicao;
  // The first offered code is also chosen, so the path from the search back to the row is run as
  // well as the list. Only the click is checked for scans.
  auto oferecidos = [&](const char* campo) {
    std::string codigos;
    ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        codigos += p.Query->Fields(0)->AsString() + " ";
      p.Query->First();
      p.DBGrid1DblClick(p.DBGrid1);
    });
    SemVarreduras(db.connection(), grandes, {},
                  [&] { d->userClickCellButton(0, d->GetColumnByFieldName(campo)); });
    // The choice is dropped if it is still pending, so that the next case starts from the posted
    // row.
    if (f.RxMDistribuicaoCusto->State() != dsBrowse) f.RxMDistribuicaoCusto->Cancel();
    return codigos;
  };
  struct Caso {
    const char* nome;
    const char* grupo;
    std::string contas;
  };
  // The grupo text completes an UPDATE and so sets two columns at once. The group's own account
  // 3101 replaces the listed 3102, and the permission for all accounts outweighs both, though 3101
  // is still set in that case.
  for (const Caso& c :
       {Caso{"the accounts listed for the group", "NULL, PERMITE_TODAS_CONTAS_CONSUMO = 0",
             "3102 "},
        {"the group's own account", "3101, PERMITE_TODAS_CONTAS_CONSUMO = 0", "3101 "},
        {"every consumption account", "3101, PERMITE_TODAS_CONTAS_CONSUMO = 1", "3101 3102 "}}) {
    SCOPED_TRACE(c.nome);
    db.exec(std::string("UPDATE VORTA_MAT.GRUPO SET CODIGO_EMPENHO = ") + c.grupo);
    EXPECT_EQ(oferecidos("CodigoContaContabil"), c.contas);
  }
  // One tied object leaves every object of the user; two narrow to them.
  TMemTable* r = f.RxMDistribuicaoCusto;
  // Account 3101 is tied to one object, 9, and the user's 7 and 8 remain. Account 3102 is tied to
  // 8 and 9, and only 8 is also the user's. The value of 60 is there because an account without a
  // value cannot be posted.
  for (auto [conta, objetos] : {std::pair{"3101", "7 8 "}, std::pair{"3102", "8 "}}) {
    r->Edit();
    r->FieldByName("CodigoContaContabil")->SetAsString(conta);
    r->FieldByName("Valor")->SetAsFloat(60);
    r->Post();
    EXPECT_EQ(oferecidos("CodigoObjetoCusto"), objetos) << conta;
  }
}

// The linked orders decide how an item is applied and where it is received:
// an order's purchase request (its type and warehouse), or a direct order's
// own application of the item.
TEST_F(DistribuicaoV3Test, TheLinkedOrdersDecideApplicationAndWarehouse) {
  InsereDePara(db, true);
  // Order 16 says nothing about application on its item, but its request has type 2 and warehouse
  // 4. Order 17 is direct, has no request and marks its item with application E.
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, DESCRICAO) "
           "VALUES (4, 1, 'ALMOXARIFADO OBRAS')",
           "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_ORDEM, ENVIADA, APROVADO, DIRETA) VALUES "
           "(16, 2024, 1, 51, 'OC-16', 1, 'S', 0), (17, 2024, 1, 51, 'OC-17', 1, 'S', 1)",
           "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
           "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, APROVADO, ID_ITEM_COMPRA, "
           "TIPO_APLICACAO) VALUES (16, 2024, 1001, 10, 100, 1000, 1, 11, NULL), "
           "(17, 2024, 1002, 2, 30, 60, 1, 12, 'E')",
           "INSERT INTO VORTA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, "
           "CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (11, 11, 2, 4, 1001)",
       })
    db.exec(sql);
  auto& f = Abre(nfe1);
  Categoria(f, "15/03/2024", kCompra);
  Mapeia(f);
  auto origem = [&](const char* de) {
    return Grade(f, de, "AplicacaoDireta") + "|" + Grade(f, de, "CodigoAlmoxarifado");
  };
  // Before any order is linked, the materials themselves decide: the boxes go to stock and the
  // labels are applied directly, both in warehouse 3.
  ASSERT_EQ(origem("CX-100") + " " + origem("ET-7"), "0|3 1|3");
  struct Caso {
    const char* ordem;
    std::string caixas, etiquetas;
  };
  // Each order speaks only for its own material. Under order 16 the boxes become direct in
  // warehouse 4 and the labels keep their own setting. Under order 17 the boxes return to 0|3, and
  // the labels go to stock although their material is marked as direct.
  for (const Caso& c : {Caso{"2024/16", "1|4", "1|3"}, {"2024/17", "0|3", "0|3"}}) {
    SCOPED_TRACE(c.ordem);
    // The clerk takes the previous order off before linking the next.
    if (!f.RxMemoryOrdemCompra->IsEmpty()) {
      // The confirmation appears during the click, so its answer is prepared first. Without the
      // removal, order 16 would still be linked when 17 is checked.
      ui.expectDlg(mtConfirmation, "Confirma exclusão do registro selecionado?").reply(mrYes);
      f.b_exclui_ordem->userClick();
      EXPECT_EQ(f.Memo_OrdemCompra->Text(), "");
    }
    ASSERT_TRUE(f.AdicionaOrdemCompra(c.ordem));
    f.AtualizaOrdensCompra();
    EXPECT_EQ(origem("CX-100"), c.caixas);
    EXPECT_EQ(origem("ET-7"), c.etiquetas);
  }
}

}  // namespace

}  // namespace vorta
