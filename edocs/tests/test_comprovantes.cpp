// Delivery receipts and the stub list of the console's selected notes.
#include <regex>

#include "edocs/console/U_eDoc.h"
#include "edocs/printing/U_eDoc_Impressao_Comprovantes.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/tests/FrameTestPrint.h"
#include "frame/tests/PlanCheck.h"
#include "platform/report/Printer.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

// Prints receipts and stub lists through the console's own buttons and checks the text of the
// recorded print jobs, where neighbouring cells are joined by " | ". A test invoices a romaneio
// with Autorizadas, adjusts rows or company parameters, then opens the console with Romaneio and
// lets Imprime select the notes and answer the dialog. Data must be in place before the console
// opens. Recorded jobs add up within a test, so tests that print more than once read the last one.
class Comprovantes : public EdocsTest {
 protected:
  // The clerk works in company 1 only.
  Comprovantes() {
    // The existing rows go first, so that the one inserted next is the only company link left.
    // USER is the name of the database session, whoever runs the tests.
    db.exec("DELETE FROM VORTA.EMPRESA_USUARIO");
    db.exec("INSERT INTO VORTA.EMPRESA_USUARIO (USERNAME, CODIGO_EMPRESA) VALUES (USER, 1)");
  }

  // Invoices a romaneio whose notes are authorised NF-e.
  std::vector<int> Autorizadas(int romaneio, int pedidos = 1) {
    // The update that follows has no WHERE, so notes invoiced earlier in the same test become
    // authorised again too. The note's id at the end of the key keeps the keys distinct.
    std::vector<int> notas = Fatura(romaneio, pedidos);
    db.exec(
        "UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A', FORMA_EMISSAO = 1, CHAVE_ACESSO = "
        "'3124031122233300018155001000000001' || ID_NOTA_FISCAL");
    return notas;
  }

  // Gives the note `extra` more items of 2 boxes and 3,5 kg at 20,00.
  void MaisItens(int nota, int extra) {
    // Ids start at 1001 on each call, so a second call in one test would repeat them. The total of
    // 70 is 3,5 kg x 20,00: the price is per kg, not per box.
    for (int i = 1; i <= extra; ++i)
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
          "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, "
          "VALOR_TOTAL) SELECT 1000 + :I, SEQUENCIAL_NOTA_SAIDA, 9, 2, 3.5, 20, 70 FROM "
          "VORTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :N",
          {{"I", Variant(i)}, {"N", Variant(nota)}});
  }

  // The clerk selects every note, picks the reports and prints them.
  void Imprime(TF_eDoc& f, bool comprovante, bool canhotos) {
    f.btnSelecionarTodos->userClick();
    // The handler is registered before the click on btnComprovante that opens the dialog. Both
    // report boxes start ticked, so a click is what leaves a report out.
    ui.onModal<TF_eDoc_Impressao_Comprovantes>([=](TF_eDoc_Impressao_Comprovantes& d) {
      if (!comprovante) d.cbxComprovanteEntrega->userClick();
      if (!canhotos) d.cbxRelacaoCanhotos->userClick();
      d.B_Imprime->userClick();
    });
    f.btnComprovante->userClick();
  }

  // Counts overlapping matches, because the search resumes one character after the last hit: a run
  // of dots one longer than the pattern counts twice. An empty trecho would match at every
  // position.
  static int Conta(const std::string& texto, const std::string& trecho) {
    int n = 0;
    for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
    return n;
  }
};

TEST_F(Comprovantes, EachPageOfThirteenItemsPrintsInTwoCopiesWithTotalsOnTheLast) {
  std::vector<int> notas = Autorizadas(1);
  // With the item the invoicing made, the note has 27, which takes three pages of thirteen.
  MaisItens(notas[0], 26);
  Romaneio(1, [&](TF_eDoc& f) { Imprime(f, true, false); });
  std::vector<PrintJob> jobs = RecordedPrintJobs();
  ASSERT_EQ(jobs.size(), 1u);
  const std::string& t = jobs[0].Text;
  EXPECT_EQ(jobs[0].PageCount, 3);  // two copies a sheet
  // Each page number is found twice, once on each copy, though the job has only three sheets.
  for (const char* pagina : {"Pag. 1/3", "Pag. 2/3", "Pag. 3/3"}) EXPECT_EQ(Conta(t, pagina), 2);
  EXPECT_EQ(Conta(t, "1a. Via"), 3);
  EXPECT_EQ(Conta(t, "2a. Via"), 3);
  // 27 item rows: 13, 13 and 1 on each copy.
  EXPECT_EQ(Conta(t, "CARNE BOVINA DESOSSADA CONGELADA"), 54);
  // The dots come twice per copy and the item total below only once, as the totals stand on the
  // last of the three pages.
  EXPECT_EQ(Conta(t, "..............."), 4);
  EXPECT_EQ(Conta(t, "Itens | 27"), 2);
  // 10 kg at 25,00 and 26 items of 3,5 kg at 20,00.
  EXPECT_NE(t.find("27 | 62 | 101,000 | 2.070,00"), std::string::npos) << t;
  EXPECT_NE(t.find("Emissão: | 15/03/2024 | Pedido: | 101"), std::string::npos);
  EXPECT_NE(t.find("Recebemos de ACOUGUE BOI BOM LTDA (33.444.555/0001-81) a importância de R$"),
            std::string::npos);
  EXPECT_NE(t.find("Comprovante de Entrega"), std::string::npos);
}

// A load worth a million or more still reads as its amount on the receipt.
TEST_F(Comprovantes, TheReceiptSpellsALargeAmountWhole) {
  // The invoiced item weighs 10 kg, so 123456.75 a kg gives 1.234.567,50, and 0.04 gives 0,40. The
  // pair covers two groups of thousands and an amount below one real.
  struct Caso {
    const char* unitario;
    const char* texto;
  } casos[] = {{"123456.75", "a importância de R$ 1.234.567,50"},
               {"0.04", "a importância de R$ 0,40"}};
  Autorizadas(1);
  ParametroVendas("IMPRIME_RECIBO_PGTO_ENTREGA", "1");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.unitario);
    // Only the unit price is written here; the amount expected on the receipt is the weight times
    // this price.
    db.exec(std::string("UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET VALOR_UNITARIO = ") + c.unitario);
    Romaneio(1, [&](TF_eDoc& f) { Imprime(f, true, false); });
    std::vector<PrintJob> jobs = RecordedPrintJobs();
    // Guards the calls to back() below, which take the newest job since the second case prints
    // after the first.
    ASSERT_FALSE(jobs.empty());
    EXPECT_NE(jobs.back().Text.find(c.texto), std::string::npos) << jobs.back().Text;
  }
}

TEST_F(Comprovantes, ANoteWithoutFiscalValueBlocksTheReceiptsUnlessItsCategoryIssuesThem) {
  std::vector<int> notas = Autorizadas(1, 2);
  // One of the two notes leaves the authorised state; the other stays printable, so the test shows
  // what a mixed selection does.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :N",
          {{"N", Variant(notas[1])}});
  const std::string numero = Coluna(notas[1], "NUMERO_DOCUMENTO").AsString();
  Romaneio(1, [&](TF_eDoc& f) {
    // With nothing selected the click stops at the first warning. Once all are selected, the same
    // button names the note that is not authorised, by the number the view VW_NFE2 gives it.
    f.btnDesmarcarTodos->userClick();
    ui.expectDlg(mtWarning, "Nenhum Documento Selecionado para Impressão do Comprovante!");
    f.btnComprovante->userClick();
    f.btnSelecionarTodos->userClick();
    ui.expectDlg(mtWarning, "Os Documentos " +
                                db.value("SELECT NUMERO_DOCUMENTO FROM VORTA_NFE.VW_NFE2 WHERE "
                                         "ID_NOTA = :N",
                                         {{"N", Variant(notas[1])}})
                                    .AsString() +
                                " não serão impressos pois não se encontram Autorizados, "
                                "Cancelados ou Denegados!");
    f.btnComprovante->userClick();
  });
  // The authorised note was not printed either: one refused note holds back the whole selection.
  EXPECT_TRUE(RecordedPrintJobs().empty());
  // The flag is set on every category while the note stays in state P, so the flag alone is what
  // lets the same selection print.
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = 1");
  Romaneio(1, [&](TF_eDoc& f) { Imprime(f, true, false); });
  EXPECT_EQ(RecordedPrintJobs().size(), 1u);
}

TEST_F(Comprovantes, TheDialogNeedsAReportToPrint) {
  Autorizadas(1);
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnSelecionarTodos->userClick();
    ui.onModal<TF_eDoc_Impressao_Comprovantes>([&](TF_eDoc_Impressao_Comprovantes& d) {
      d.cbxComprovanteEntrega->userClick();
      d.cbxRelacaoCanhotos->userClick();
      // Printing and previewing are refused alike. ModalResult staying at mrNone means that the
      // dialog remains open after the warning, so B_Sair has to close it.
      for (TSpeedButton* b : {d.B_Imprime, d.B_Visualiza}) {
        ui.expectDlg(mtWarning, "Não foi selecionado uma opção para impressão!");
        b->userClick();
        EXPECT_EQ(d.ModalResult(), mrNone);
      }
      d.B_Sair->userClick();
    });
    f.btnComprovante->userClick();
  });
  EXPECT_TRUE(RecordedPrintJobs().empty());
}

TEST_F(Comprovantes, TraceabilityPagesFollowWhenTheCompanyAsksForThem) {
  struct Caso {
    int parametro;
    bool paginas;
  } casos[] = {{1, true}, {0, false}};
  // Each case takes a new romaneio, whose number also serves as the id of the slaughter and lot
  // rows, so the second case does not insert the same ids again.
  int romaneio = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.parametro);
    ++romaneio;
    Autorizadas(romaneio);
    ParametroVendas("IMP_RASTREAB_COMPROV_ENTREGA", std::to_string(c.parametro));
    db.exec(
        "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, ESPECIE, SEQUENCIA_ABATE, "
        "DATA_ABATE) VALUES (:R, 'BOVINO', 417, :D)",
        {{"R", Variant(romaneio)}, {"D", Variant(TDateTime(kInicio - 2))}});
    // The lot hangs on item romaneio x 100 + 1, the first of that romaneio: 101, then 201. It ties
    // 1 box and 10 kg of product 9 to the slaughter record.
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, ID_REGISTRO_ABATE) VALUES (:R, :P, 9, 1, 10, "
        ":R)",
        {{"R", Variant(romaneio)}, {"P", Variant(romaneio * 100 + 1)}});
    Romaneio(romaneio, [&](TF_eDoc& f) { Imprime(f, true, false); });
    std::vector<PrintJob> jobs = RecordedPrintJobs();
    const std::string& t = jobs.back().Text;
    // Compares presence with the expected flag, so the case with the parameter off fails if the
    // pages do appear.
    EXPECT_EQ(t.find("Comprovante de entrega de mercadorias") != std::string::npos, c.paginas);
    EXPECT_EQ(jobs.back().PageCount, c.paginas ? 2 : 1);
    if (c.paginas) {
      // The slaughter date is kInicio - 2, hence 13/03/2024; 10 kg at 25,00 make 250,00.
      EXPECT_NE(t.find("BOVINO | 417 | 13/03/2024 | 1 | 10,000 | 25,00 | 250,00"),
                std::string::npos)
          << t;
    }
  }
}

// The recipient's main and commercial phones; a kit of a company that shows
// components prints as the components its lots hold, the kit's retained
// ICMS-ST on the first and in the totals.
TEST_F(Comprovantes, PhonesByKindKitComponentsAndRetainedST) {
  std::vector<int> notas = Autorizadas(1);
  const Variant entidade =
      db.value("SELECT ID_ENTIDADE_DEST FROM VORTA_NFE.VW_NFE2 WHERE ID_NOTA = :N",
               {{"N", Variant(notas[0])}});
  // The commercial phone goes in first and the main one last, with a fax between them. The receipt
  // must still print the main before the commercial and leave the fax out, so it has to go by TIPO
  // and not by id.
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.ENTIDADE_TELEFONE (ID_ENTIDADE_TELEFONE, ID_ENTIDADE, TIPO, "
           "NUMERO) VALUES (1, :E, 'CO', '(34) 3333-2222')",
           "INSERT INTO VORTA_VEN.ENTIDADE_TELEFONE (ID_ENTIDADE_TELEFONE, ID_ENTIDADE, TIPO, "
           "NUMERO) VALUES (2, :E, 'FX', '(34) 3333-9999')",
           "INSERT INTO VORTA_VEN.ENTIDADE_TELEFONE (ID_ENTIDADE_TELEFONE, ID_ENTIDADE, TIPO, "
           "NUMERO) VALUES (3, :E, 'PR', '(34) 3333-1111')",
       })
    db.exec(sql, {{"E", entidade}});
  // Product 9 becomes a kit of 21 and 22. The lots hold 4 kg and 3 kg of product 21 and 3 kg of
  // product 22, together the 10 kg of the invoiced item, so the totals can be compared between
  // both ways of printing.
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE) "
           "VALUES (21, 21, 'PICANHA RESFRIADA', 'KG')",
           "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE) "
           "VALUES (22, 22, 'MAMINHA RESFRIADA', 'KG')",
           "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
           "QUANTIDADE) VALUES (9, 21, 1)",
           "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
           "QUANTIDADE) VALUES (9, 22, 1)",
           "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
           "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (1, 101, 21, 1, 4)",
           "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
           "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (2, 101, 21, 1, 3)",
           "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
           "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (3, 101, 22, 1, 3)",
           "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET VALOR_ICMS_ST = 12.5",
       })
    db.exec(sql);

  // Shown as the kit while the company does not ask for its components.
  Romaneio(1, [&](TF_eDoc& f) { Imprime(f, true, false); });
  std::string t = RecordedPrintJobs().back().Text;
  EXPECT_NE(t.find("Fone:(34) 3333-1111 / (34) 3333-2222"), std::string::npos) << t;
  EXPECT_EQ(t.find("3333-9999"), std::string::npos);
  // The total includes the retained tax: 10 x 25,00 + 12,50 = 262,50.
  EXPECT_NE(t.find("CARNE BOVINA DESOSSADA CONGELADA | 10 | 10,000 | KG | 25,00 | 262,50 | 12,50"),
            std::string::npos)
      << t;

  // The data stays as it was; only the company's parameter changes between the two prints.
  ParametroVendas("EXIBE_PROD_PAI_COMPOSICAO", "1");
  Romaneio(1, [&](TF_eDoc& f) { Imprime(f, true, false); });
  t = RecordedPrintJobs().back().Text;
  EXPECT_EQ(t.find("CARNE BOVINA DESOSSADA CONGELADA"), std::string::npos);
  // The two lots of product 21 merge into one row: 2 boxes, 7 kg, and 7 x 25,00 + 12,50 = 187,50.
  // Product 22 then shows 75,00 with no tax, so the 12,50 is not counted twice.
  EXPECT_NE(t.find("21 | PICANHA RESFRIADA | 2 | 7,000 | KG | 25,00 | 187,50 | 12,50"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("22 | MAMINHA RESFRIADA | 1 | 3,000 | KG | 25,00 | 75,00 | 0,00"),
            std::string::npos);
  // Two rows and 3 boxes now, where the kit was one row of 10 boxes, but the weight and the value
  // come to the same as before.
  EXPECT_NE(t.find("2 | 3 | 10,000 | 262,50"), std::string::npos);
}

// A manual note prints its service items after its products.
TEST_F(Comprovantes, AManualNotePrintsItsServiceItems) {
  std::vector<int> notas = Autorizadas(1);
  // The origin M marks the note as typed by hand; the service item hangs on its
  // SEQUENCIAL_NOTA_SAIDA, not on the fiscal note's id.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET ORIGEM = 'M' WHERE ID_NOTA_FISCAL = :N",
          {{"N", Variant(notas[0])}});
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
      "DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) SELECT "
      "1, SEQUENCIAL_NOTA_SAIDA, 'FRETE REFRIGERADO', 2, 40, 80 FROM VORTA_MAT.NOTA_SAIDA "
      "WHERE ID_NOTA_FISCAL = :N",
      {{"N", Variant(notas[0])}});
  Romaneio(1, [&](TF_eDoc& f) { Imprime(f, true, false); });
  const std::string t = RecordedPrintJobs().back().Text;
  const size_t produto = t.find("CARNE BOVINA DESOSSADA CONGELADA");
  const size_t servico = t.find("1 | FRETE REFRIGERADO | 2 | 40,00 | 80,00");
  ASSERT_NE(servico, std::string::npos) << t;
  // This also fails if the product is missing, since npos is larger than any position found.
  EXPECT_LT(produto, servico);
  EXPECT_NE(t.find("Itens | 2"), std::string::npos);
}

TEST_F(Comprovantes, TheStubListHasOneStubPerNFeByShipment) {
  std::vector<int> notas = Autorizadas(1, 2);
  // The notes keep the species the invoicing gave them; a note of another
  // model is no NF-e and has no stub.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET MODELO = '01' WHERE ID_NOTA_FISCAL = :N",
          {{"N", Variant(notas[1])}});
  // Both notes are selected and only the stub list is ticked, so leaving out the note of model 01
  // is the list's own doing.
  Romaneio(1, [&](TF_eDoc& f) { Imprime(f, false, true); });
  std::vector<PrintJob> jobs = RecordedPrintJobs();
  ASSERT_EQ(jobs.size(), 1u);
  const std::string& t = jobs[0].Text;
  EXPECT_NE(t.find("Relação de Canhotos"), std::string::npos);
  EXPECT_NE(t.find("Romaneio: | 1"), std::string::npos) << t;
  // The label and the signature box are each counted, so a second stub for the other note would
  // show in both.
  EXPECT_EQ(Conta(t, "NF-e"), 1);
  EXPECT_EQ(Conta(t, "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), 1);
  EXPECT_NE(t.find("SÉRIE : 1"), std::string::npos);
  EXPECT_NE(t.find("COBRANÇA:"), std::string::npos);
  // The page footer names the system and the user who printed.
  EXPECT_NE(t.find("VORTA - Sistemas Corporativos"), std::string::npos) << t;
}

// A note of automatic invoicing is listed under its order's shipment (the
// order may have moved on since); a typed note under the one written on it.
TEST_F(Comprovantes, AStubGoesWithItsOrdersShipmentUnlessTheNoteWasTyped) {
  // Both notes are invoiced under romaneio 1. All orders then move to romaneio 9, so the order's
  // shipment and the one written on the note differ, and the origin A or M decides which is used.
  std::vector<int> notas = Autorizadas(1, 2);
  db.exec(
      "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO) "
      "VALUES (9, 1, 'TRF9A99')");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 9");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET ORIGEM = 'A' WHERE ID_NOTA_FISCAL = :N",
          {{"N", Variant(notas[0])}});
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET ORIGEM = 'M' WHERE ID_NOTA_FISCAL = :N",
          {{"N", Variant(notas[1])}});
  // The console is still opened on romaneio 1 and offers both notes, although their orders are now
  // in 9.
  Romaneio(1, [&](TF_eDoc& f) { Imprime(f, false, true); });
  std::vector<PrintJob> jobs = RecordedPrintJobs();
  ASSERT_EQ(jobs.size(), 1u);
  const std::string& t = jobs[0].Text;
  const size_t um = t.find("Romaneio: | 1"), nove = t.find("Romaneio: | 9");
  ASSERT_NE(um, std::string::npos) << t;
  ASSERT_NE(nove, std::string::npos) << t;
  // The groups follow the shipment number, 1 before 9, with one stub in each.
  EXPECT_LT(um, nove);
  EXPECT_EQ(Conta(t, "NF-e"), 2);
}

// Printed over years of notes, the receipts, their traceability pages and
// the stub list still seek the selected notes' rows.
TEST_F(Comprovantes, ReceiptsAndStubsSeekTheSelectedNotes) {
  Autorizadas(1, 2);
  // Turned on so that the queries of the traceability pages also run under the plan check.
  ParametroVendas("IMP_RASTREAB_COMPROV_ENTREGA", "1");
  // The statistics must be loaded before the reports run, because the plans are judged against the
  // large tables this call returns.
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  SemVarreduras(db.connection(), grandes, {},
                [&] { Romaneio(1, [&](TF_eDoc& f) { Imprime(f, true, true); }); });
  // One job for each of the two reports, which shows that both really ran during the check.
  EXPECT_EQ(RecordedPrintJobs().size(), 2u);
}

}  // namespace
}  // namespace vorta
