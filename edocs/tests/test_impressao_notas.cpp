// Notes of companies without NF-e, printed on their category's layout and
// cancelled as printed notes; the layouts kept for them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_eDocValidaNumeroNota.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "edocs/printing/ImpressaoNotas.h"
#include "edocs/printing/U_LayoutNotaFiscal.h"
#include "edocs/printing/U_LayoutNotaFiscalDetalhe.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/tests/FrameTestPrint.h"
#include "platform/report/Banded.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

// An 18 by 18 cm form: the note's number and recipient, one line per item.
const char* const kLayoutNota = R"({
  "papel": "Custom", "margens": [5, 5, 5, 5], "dados": "RBpp_NotaFiscal",
  "titulo": {"altura": 12, "itens": [
    {"tipo": "rotulo", "texto": "NOTA", "x": 0, "y": 0, "largura": 20},
    {"tipo": "campo", "campo": "NUMERO_NOTA", "x": 25, "y": 0, "largura": 20},
    {"tipo": "campo", "campo": "NOME_DESTINATARIO", "x": 50, "y": 0, "largura": 100},
    {"tipo": "campo", "campo": "MARCA_SAIDA", "x": 0, "y": 6, "largura": 5}]},
  "detalhe": {"altura": 10, "itens": [
    {"tipo": "subrelatorio", "dados": "RBpp_ItemNota", "x": 0, "y": 0,
     "relatorio": {"detalhe": {"altura": 5, "itens": [
       {"tipo": "campo", "campo": "TEXTO_ITEM", "x": 0, "y": 0, "largura": 160}]}}}]}
})";

// A column of the first row, by name.
Variant Campo(const StatementResult& r, const std::string& nome) {
  // A missing column fails the test yet does not stop it: the null returned lets the remaining
  // checks run, and the failure already recorded keeps a mistyped name from passing as an expected
  // null. An empty result also gives null, but records no failure, so callers that need a row
  // check the row count themselves.
  auto coluna = std::find(r.Columns.begin(), r.Columns.end(), nome);
  EXPECT_NE(coluna, r.Columns.end()) << nome;
  if (coluna == r.Columns.end() || r.Rows.empty()) return Variant();
  return r.Rows[0][coluna - r.Columns.begin()];
}

// Fixture for a company that prints its notes: the NF-e parameter is off and the categories that
// exist at construction point to layout 7. A test that needs a category without a layout inserts
// one afterwards.
class NotasImpressas : public EdocsTest {
 protected:
  NotasImpressas() {
    ParametroVendas("UTILIZA_NFE", "0");
    db.exec(
        "INSERT INTO VORTA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT) "
        "VALUES (7, 'FORMULARIO 18X18', :L)",
        {{"L", Variant(kLayoutNota)}});
    // There is no WHERE, so this covers the categories present now; a category inserted later
    // keeps an empty layout reference.
    db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET ID_LAYOUT_NOTA_FISCAL = 7");
  }

  // The clerk confirms the number on the first form in the printer.
  void ConfirmaNumero(int numero) {
    // This registers the answer to a modal that has yet to open, so it must be called before the
    // click on btnImprimeNota.
    ui.onModal<TF_eDocValidaNumeroNota>([numero](TF_eDocValidaNumeroNota& d) {
      d.Edit1->typeText(std::to_string(numero));
      d.SpeedButton2->userClick();
    });
  }
  // Reads the number back from the view, so the tests compare with what invoicing assigned instead
  // of fixing a number of their own.
  int Numero(int id) {
    return db
        .value("SELECT NUMERO_DOCUMENTO FROM VORTA_NFE.VW_NFE2 WHERE ID_NOTA = :ID",
               {{"ID", Variant(id)}})
        .AsInteger();
  }
};

// Follows two notes from the selection to paper: the number is confirmed for the first, each gives
// its own print job, and both move from D to A.
TEST_F(NotasImpressas, SelectedNotesPrintOnTheirLayoutAndBecomePrinted) {
  std::vector<int> notas = Fatura(1, 2);
  Romaneio(1, [&](TF_eDoc& f) {
    EXPECT_TRUE(f.Pnl_Impressao->Visible());
    f.btnSelecionarTodos->userClick();
    ConfirmaNumero(Numero(notas[0]));
    f.btnImprimeNota->userClick();
    // The 18 cm form measures 180 in the report's unit, so page sizes are in millimetres.
    EXPECT_DOUBLE_EQ(f.impressaoNotas().CurrentReport->PageWidth(), 180);
  });
  std::vector<PrintJob> jobs = RecordedPrintJobs();
  // An ASSERT, because the loop below indexes both jobs and would read past the end if one were
  // missing.
  ASSERT_EQ(jobs.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    // Items at the same height come out joined by " | " and a lower one starts a new line. The
    // label, number and recipient all sit at y 0, so they share a line; MARCA_SAIDA sits at y 6,
    // which puts its X alone on the next. The order of the jobs must follow the order of the
    // notes.
    EXPECT_NE(jobs[i].Text.find("NOTA | " + std::to_string(Numero(notas[i])) +
                                " | ACOUGUE BOI BOM LTDA\nX\n"),
              std::string::npos)
        << jobs[i].Text;
    // This text comes from TEXTO_ITEM in the nested report, so finding it proves that the
    // subreport was bound to the items of the note.
    EXPECT_NE(jobs[i].Text.find("10 UNID. CARNE BOVINA DESOSSADA CONGELADA 10,00 KG."),
              std::string::npos)
        << jobs[i].Text;
    EXPECT_EQ(Situacao(notas[i]), "A");
  }
}

// Two notes of 250,00 differ in payment condition and price table, so each expected value can be
// traced to the order behind its note: 101 for the first, 102 for the second.
TEST_F(NotasImpressas, TheLayoutDataCarriesPaymentNatureAndTheTotalInWords) {
  std::vector<int> notas = Fatura(1, 2);
  db.exec("INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (4, 'dólares')");
  db.exec(
      "INSERT INTO VORTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, CODIGO_INDICE) "
      "VALUES (40, 'EXPORTACAO', 4)");
  db.exec(
      "INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO, "
      "TOTAL_DIAS, TIPO_CONDICAO) VALUES (30, '30/60', 30, 1)");
  // The instalments go in out of order, 60 days before 30, and the condition's own TOTAL_DIAS is
  // 30. The expected PRAZO of 60 therefore comes neither from the header nor from the row inserted
  // last.
  db.exec(
      "INSERT INTO VORTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS) "
      "VALUES (30, 2, 60)");
  db.exec(
      "INSERT INTO VORTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS) "
      "VALUES (30, 1, 30)");
  // A condition of type 0 with no instalment rows: the term must come out as 0 and the condition
  // as CONTADO.
  db.exec(
      "INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO, "
      "TOTAL_DIAS, TIPO_CONDICAO) VALUES (31, 'A VISTA', 0, 0)");
  db.exec(
      "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO) "
      "VALUES ('5999', 'VENTA DE MERCADERIAS')");
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_NATUREZA_OPERACAO = '5999'");
  // The currency word is reached through the order: price table 40 names index 4, whose
  // description is "dólares". Order 102 gets a condition but no table.
  db.exec(
      "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CONDICAO_PAGAMENTO = 30, "
      "SEQUENCIAL_TABELA_PRECO = 40 WHERE SEQUENCIAL_PEDIDO = 101");
  db.exec(
      "UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_CONDICAO_PAGAMENTO = 31 WHERE SEQUENCIAL_PEDIDO "
      "= 102");
  struct Case {
    int nota;
    const char* condicao;
    int prazo;
    const char* ingles;
  } cases[] = {
      {notas[0], "CREDITO", 60, "two hundred fifty dólares"},
      // No price table: no currency to name.
      {notas[1], "CONTADO", 0, "two hundred fifty"},
  };
  for (const auto& c : cases) {
    auto r = db.exec(kNotaFiscalLayout, {{"ID_NOTA_FISCAL", Variant(c.nota)}});
    ASSERT_EQ(r.Rows.size(), 1u);
    auto campo = [&](const char* nome) { return Campo(r, nome); };
    EXPECT_EQ(campo("CONDICAO_PAGAMENTO").AsString(), c.condicao) << c.nota;
    EXPECT_EQ(campo("PRAZO").AsInteger(), c.prazo) << c.nota;
    // 250,00 has no cents to spell, and the currency is appended as it is registered,
    // untranslated. Without a currency the text must end at the number, with no trailing blank.
    EXPECT_EQ(campo("TOTAL_EXTENSO_INGLES").AsString(), c.ingles) << c.nota;
    EXPECT_EQ(campo("CODIGO_NATUREZA_OPERACAO").AsString(), "5999");
    EXPECT_EQ(campo("DESCRICAO_NATUREZA_OPERACAO").AsString(), "VENTA DE MERCADERIAS");
  }
  auto r = db.exec(kNotaFiscalLayout, {{"ID_NOTA_FISCAL", Variant(notas[0])}});
  EXPECT_EQ(Campo(r, "TOTAL_EXTENSO_ESPANHOL").AsString(), "doscientos cincuenta dólares");
}

// The driver's data has two sources: an employee code that leads to a registered entity, or a name
// typed on the shipment. Both are read through the same query, before and after the shipment is
// changed.
TEST_F(NotasImpressas, TheLayoutDataCarriesProtocolsAndTheShipmentDriver) {
  std::vector<int> notas = Fatura(1, 1);
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CNPJ_CPF, ENDERECO) VALUES (900, "
      "'JOAO CAMINHAO', '1234567', 'RUTA 2 KM 30')");
  // The employee row is the link between the shipment and the entity: code 90 on the shipment
  // leads to entity 900, which holds the document and the address.
  db.exec(
      "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME) VALUES (90, 900, "
      "'JOAO CAMINHAO')");
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 90 WHERE SEQUENCIAL_ROMANEIO = 1");
  // The protocol and its date are written straight to the note while its status stays in typing,
  // so the description and the protocol are checked independently of each other.
  db.exec(
      "UPDATE VORTA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 1, NUMERO_PROTOCOLO = '135000000001', "
      "DATA_AUTORIZACAO = TO_DATE('02/03/2026 10:20:30', 'DD/MM/YYYY HH24:MI:SS') WHERE "
      "ID_NOTA_FISCAL = :ID",
      {{"ID", Variant(notas[0])}});
  auto r = db.exec(kNotaFiscalLayout, {{"ID_NOTA_FISCAL", Variant(notas[0])}});
  EXPECT_EQ(Campo(r, "DESCRICAO_SITUACAO").AsString(), "Digitação");
  EXPECT_EQ(Campo(r, "DESCRICAO_FORMA_EMISSAO").AsString(), "Normal");
  EXPECT_EQ(Campo(r, "PROTOCOLO_AUTORIZACAO").AsString(), "135000000001 - 02/03/2026 10:20:30");
  // With no cancellation the column must be null, not a lone " - " left over from joining an empty
  // number and an empty date.
  EXPECT_TRUE(Campo(r, "PROTOCOLO_CANCELAMENTO").IsNull());
  EXPECT_EQ(Campo(r, "MOTORISTA").AsString(), "JOAO CAMINHAO");
  EXPECT_EQ(Campo(r, "DOCUMENTO_MOTORISTA").AsString(), "1234567");
  EXPECT_EQ(Campo(r, "ENDERECO_MOTORISTA").AsString(), "RUTA 2 KM 30");
  // A driver who is not an employee is the name typed on the shipment.
  db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_MOTORISTA = NULL, NOME_MOTORISTA = 'PEDRO FLETE' "
      "WHERE SEQUENCIAL_ROMANEIO = 1");
  r = db.exec(kNotaFiscalLayout, {{"ID_NOTA_FISCAL", Variant(notas[0])}});
  EXPECT_EQ(Campo(r, "MOTORISTA").AsString(), "PEDRO FLETE");
  // The document belongs to the entity of an employee, so a typed name has none to show; the
  // earlier driver's document must not linger.
  EXPECT_TRUE(Campo(r, "DOCUMENTO_MOTORISTA").IsNull());
}

// Vehicle and route belong to the shipment, export data to the order. The second note shares the
// shipment but its order, 102, has no export row, which separates the two sources.
TEST_F(NotasImpressas, TheLayoutDataCarriesTheVehicleThePointsAndTheExportOrder) {
  std::vector<int> notas = Fatura(1, 2);
  db.exec("INSERT INTO VORTA_FRO.MARCA (CODIGO_MARCA, DESCRICAO) VALUES (70, 'SCANIA')");
  db.exec(
      "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, CODIGO_MARCA) VALUES "
      "(77, 'CAMINHAO BAU', 70)");
  // The brand takes two steps: vehicle 77 is the equipment row, and its brand code 70 gives
  // SCANIA.
  db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_VEICULO = 77, PONTO_PARTIDA = 'PLANTA SAN LORENZO', "
      "PONTO_CHEGADA = 'PUERTO VILLETA' WHERE SEQUENCIAL_ROMANEIO = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.PEDIDO_EXPORTACAO (SEQUENCIAL_PEDIDO, NAVIO, INCOTERMS, "
      "NUMERO_FATURA, VALOR_ADIANTAMENTO) VALUES (101, 'MSC AURORA', 'FOB', 'EXP-0042', 100.5)");
  db.exec(
      "INSERT INTO VORTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER) "
      "VALUES (5, 101, 'MSCU1234565')");
  auto r = db.exec(kNotaFiscalLayout, {{"ID_NOTA_FISCAL", Variant(notas[0])}});
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_EQ(Campo(r, "MARCA_VEICULO").AsString(), "SCANIA");
  EXPECT_EQ(Campo(r, "PONTO_PARTIDA").AsString(), "PLANTA SAN LORENZO");
  EXPECT_EQ(Campo(r, "PONTO_CHEGADA").AsString(), "PUERTO VILLETA");
  EXPECT_EQ(Campo(r, "NAVIO").AsString(), "MSC AURORA");
  EXPECT_EQ(Campo(r, "INCOTERMS").AsString(), "FOB");
  EXPECT_EQ(Campo(r, "FATURA_EXPORTACAO").AsString(), "EXP-0042");
  EXPECT_EQ(Campo(r, "CONTAINER").AsString(), "MSCU1234565");
  // The amounts arrive as text with a decimal comma and two places, so 100.5 reads 100,50. The net
  // value is the note's total less the advance: 250,00 - 100,50 = 149,50.
  EXPECT_EQ(Campo(r, "VALOR_ADIANTAMENTO").AsString(), "100,50");
  EXPECT_EQ(Campo(r, "VALOR_LIQUIDO").AsString(), "149,50");
  // The container typed on the shipment wins over the order's.
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET NUMERO_CONTAINER = 'TGHU7654321'");
  // The order's container is still registered at this point, so the new value proves precedence
  // and not merely a fallback.
  EXPECT_EQ(Campo(db.exec(kNotaFiscalLayout, {{"ID_NOTA_FISCAL", Variant(notas[0])}}), "CONTAINER")
                .AsString(),
            "TGHU7654321");
  // An order sold at home has no export data and no net value to print.
  r = db.exec(kNotaFiscalLayout, {{"ID_NOTA_FISCAL", Variant(notas[1])}});
  EXPECT_TRUE(Campo(r, "NAVIO").IsNull());
  EXPECT_TRUE(Campo(r, "VALOR_LIQUIDO").IsNull());
  // The brand is still there, so the nulls above come from the missing export row and not from a
  // note that was not found.
  EXPECT_EQ(Campo(r, "MARCA_VEICULO").AsString(), "SCANIA");
}

// A form prints the IVA by rate in its foot and the note's totals under the
// items: 250,00 at 10 %, two boxes of 30 kg for 100,00 at 5 %, 40,00 exempt.
TEST_F(NotasImpressas, TheLayoutDataCarriesTheIvaByRateAndTheNoteTotals) {
  std::vector<int> notas = Fatura(1);
  // Runs before the other items are inserted: it has no WHERE and would otherwise set their 5 %
  // and exempt rates to 10 as well.
  db.exec("UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET ALIQUOTA_ICMS = 10");
  // The first entry spells out the tuple type and the second converts to it. The unit price is
  // derived in the insert, 100 / 2 = 50 and 40 / 4 = 10. The kilo line carries a null weight on
  // purpose, so its quantity has to stand in for it.
  for (auto [id, unidade, quantidade, peso, total, aliquota] :
       {std::tuple{1001, "CX", 2, Variant(30), 100, 5}, {1002, "KG", 4, Variant(), 40, 0}})
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
        "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO, "
        "VALOR_UNITARIO, VALOR_TOTAL, ALIQUOTA_ICMS) SELECT :I, SEQUENCIAL_NOTA_SAIDA, 9, :U, :Q, "
        ":P, :T / :Q, :T, :A FROM VORTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :N",
        {{"I", Variant(id)},
         {"U", Variant(unidade)},
         {"Q", Variant(quantidade)},
         {"P", peso},
         {"T", Variant(total)},
         {"A", Variant(aliquota)},
         {"N", Variant(notas[0])}});
  auto nota = db.exec(kNotaFiscalLayout, {{"ID_NOTA_FISCAL", Variant(notas[0])}});
  // The tax is the rate applied on top of the base: 250 at 10 % gives 25, 100 at 5 % gives 5,
  // together 30. The exempt 40 enters neither base.
  struct {
    const char* campo;
    double valor;
  } esperados[] = {{"BASE_IVA_10", 250},
                   {"BASE_IVA_5", 100},
                   {"VALOR_IVA_10", 25},
                   {"VALOR_IVA_5", 5},
                   {"VALOR_IVA", 30}};
  for (const auto& e : esperados)
    EXPECT_DOUBLE_EQ(Campo(nota, e.campo).AsFloat(), e.valor) << e.campo;
  auto itens = db.exec(kItemNotaLayout, {{"ID_NOTA_FISCAL", Variant(notas[0])}});
  ASSERT_EQ(itens.Rows.size(), 3u);
  // Each line carries the same note totals; pieces count boxes, weight kilos.
  auto coluna = [&](const std::string& nome) {
    // Gives the position of a column by name. It does not check that the name exists, so a name
    // missing from the query would index past the end of the row.
    return std::find(itens.Columns.begin(), itens.Columns.end(), nome) - itens.Columns.begin();
  };
  for (const auto& linha : itens.Rows) {
    EXPECT_DOUBLE_EQ(linha[coluna("TOTAL_GRAVADO_10")].AsFloat(), 250);
    EXPECT_DOUBLE_EQ(linha[coluna("TOTAL_GRAVADO_5")].AsFloat(), 100);
    EXPECT_DOUBLE_EQ(linha[coluna("TOTAL_EXENTO")].AsFloat(), 40);
    // Pieces add the quantities whatever the unit: 10 + 2 + 4 = 16. Kilos add 10 from the invoiced
    // item, 30 from the weight on the box line and 4 from the kilo line's quantity, 44 in all.
    EXPECT_DOUBLE_EQ(linha[coluna("QUANTIDADE_TOTAL")].AsFloat(), 16);
    EXPECT_DOUBLE_EQ(linha[coluna("PESO_TOTAL")].AsFloat(), 44);
  }
  // The second row is the box line, and it shows its 2 boxes, not its 30 kilos. This relies on the
  // order in which the query returns the items.
  EXPECT_DOUBLE_EQ(itens.Rows[1][coluna("QUANTIDADE_COMERCIAL")].AsFloat(), 2);
}

// Users draw layouts over these columns: the key's password and the stored
// XML files are not among them, the note's printable columns are.
TEST_F(NotasImpressas, TheLayoutDataLeavesTheNoteSecretsOut) {
  std::vector<int> notas = Fatura(1);
  // A distinctive number, so that the search through the values below finds it even if the column
  // came out under another name.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SENHA_CHAVE = 81726354");
  auto r = db.exec(kNotaFiscalLayout, {{"ID_NOTA_FISCAL", Variant(notas[0])}});
  for (const char* fora : {"SENHA_CHAVE", "ARQUIVO_NFE", "ARQUIVO_TX2", "XML_CANCELAMENTO"})
    EXPECT_EQ(std::count(r.Columns.begin(), r.Columns.end(), fora), 0) << fora;
  for (const auto& linha : r.Rows)
    for (const auto& valor : linha) EXPECT_EQ(valor.AsString().find("81726354"), std::string::npos);
  // Exactly one of each: zero would break layouts that print the field, and two would mean that a
  // joined table brings in a second column of the same name.
  for (const char* dentro : {"ID_NOTA_FISCAL", "SITUACAO", "CHAVE_ACESSO", "SERIE", "DATA_EMISSAO",
                             "VALOR_TOTAL", "INFORMACAO_COMPLEMENTAR"})
    EXPECT_EQ(std::count(r.Columns.begin(), r.Columns.end(), dentro), 1) << dentro;
}

// Three refusals in turn: nothing selected, a note that is no longer in typing, and more than 50
// notes. The last lines check that none of them printed or changed a status.
TEST_F(NotasImpressas, TheSelectionIsRefusedBeforeAnythingPrints) {
  std::vector<int> notas = Fatura(1, 2);
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID",
          {{"ID", Variant(notas[1])}});
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnDesmarcarTodos->userClick();
    ui.expectDlg(mtWarning, "Atenção! Selecione uma nota para prosseguir! ");
    f.btnImprimeNota->userClick();
    // One printed note spoils the whole selection.
    f.btnSelecionarTodos->userClick();
    ui.expectDlg(mtWarning, "Atenção! Somente é permitido imprimir Notas em Digitação!");
    f.btnImprimeNota->userClick();
  });
  // One note over the limit. Answering No to the offer of the first 50 keeps all 51 selected, so
  // the refusal has to come from the print button.
  std::vector<int> muitas = Fatura(2, 51);
  Romaneio(2, [&](TF_eDoc& f) {
    ui.expectBox("Deseja selecionar apenas as 50 primeiras NFe´s ?").reply(IDNO);
    f.btnSelecionarTodos->userClick();
    ui.expectDlg(mtWarning, "Atenção! Envio não permitido, selecione no máximo 50 Notas");
    f.btnImprimeNota->userClick();
  });
  EXPECT_TRUE(RecordedPrintJobs().empty());
  EXPECT_EQ(Situacao(notas[0]), "D");
  // Index 50 is the 51st note, the one beyond the limit.
  EXPECT_EQ(Situacao(muitas[50]), "D");
}

// Notes are handled one at a time: the first is printed and marked before the second is found to
// lack a layout. The error stops the run there and does not undo the note already on paper.
TEST_F(NotasImpressas, ACategoryWithoutALayoutStopsTheRunAtItsNote) {
  std::vector<int> notas = Fatura(1, 2);
  // The second order goes to a category with no layout.
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) "
      "VALUES (2, 'BONIFICACAO', 1)");
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 2 WHERE ID_NOTA_FISCAL "
      "= :ID",
      {{"ID", Variant(notas[1])}});
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnSelecionarTodos->userClick();
    ConfirmaNumero(Numero(notas[0]));
    ui.expectDlg(mtError, "Layout não cadastrado na Categoria BONIFICACAO! Por favor, verifique!");
    f.btnImprimeNota->userClick();
  });
  EXPECT_EQ(RecordedPrintJobs().size(), 1u);
  EXPECT_EQ(Situacao(notas[0]), "A");
  EXPECT_EQ(Situacao(notas[1]), "D");
}

// Cancelling a printed note changes the note and its outgoing document, and sends the manager no
// request.
TEST_F(NotasImpressas, APrintedNoteIsCancelledInTheDatabaseOnly) {
  std::vector<int> notas = Fatura(1);
  // Sets the printed status directly; the cancellation needs the status, not an actual print job.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A'");
  Romaneio(1, [&](TF_eDoc& f) {
    dynamic_cast<TNFeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::NFe)).DialogoCancelamento =
        [](TF_eDoc& c) {
          // The dialog opens with reimprime at "0"; the handler passes "1" in its place, along
          // with the reason that is checked on the note below.
          EXPECT_EQ(c.Cancelamento.reimprime, "0");
          c.dadosCancelamento("Formulario rasgado na impressora", "Erro", "1", 0, 0, true);
        };
    f.btnSelecionarTodos->userClick();
    ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) Nota(s)?").reply(mrYes);
    f.BtnCancelaIntegral->userClick();
    // The form cancellation is offered on the shipment page once a run ended.
    EXPECT_TRUE(f.BtnCancelaFormulario->Enabled());
  });
  EXPECT_EQ(Situacao(notas[0]), "C");
  EXPECT_EQ(Coluna(notas[0], "JUSTIFICATIVA_CANCELAMENTO").AsString(),
            "Formulario rasgado na impressora");
  EXPECT_EQ(db.value("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :ID",
                     {{"ID", Variant(notas[0])}})
                .AsString(),
            "C");
  // An empty list of cancel requests is what separates this path from that of an NF-e, which has
  // the same final status.
  EXPECT_TRUE(manager.Requisicoes("nfe", "cancela").empty());
}

// Opened on the note, the cancelled printed note shows its cancellation in
// place of the authorisation protocol it never had.
TEST_F(NotasImpressas, ThePrintedNotesPageShowsItsCancellation) {
  std::vector<int> notas = Fatura(1);
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A'");
  Nota(notas[0], [&](TF_eDoc& f) {
    dynamic_cast<TNFeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::NFe)).DialogoCancelamento =
        [](TF_eDoc& c) { c.dadosCancelamento("Formulario rasgado", "Erro", "1", 0, 0, true); };
    // An ASSERT inside a lambda leaves the lambda, not the test. If the tab were hidden, the
    // status check after it would still run and fail too, as nothing would have been cancelled.
    ASSERT_TRUE(f.TabSheetNFe->TabVisible);
    EXPECT_TRUE(f.PnlProtocolo->Visible());
    EXPECT_FALSE(f.GroupCancelamento->Visible());
    ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) Nota(s)?").reply(mrYes);
    f.BtnCancelaIntegral->userClick();
    // The two panels swap within the same open page, so the click itself must refresh them,
    // without the note being opened again.
    EXPECT_TRUE(f.GroupCancelamento->Visible());
    EXPECT_FALSE(f.PnlProtocolo->Visible());
  });
  EXPECT_EQ(Situacao(notas[0]), "C");
}

// Fixture for the layout screens. It keeps the paths of the template files it writes, so that they
// are removed when the test ends, whether it passed or failed.
class LayoutsNota : public EdocsTest {
 protected:
  std::string Arquivo(const std::string& nome, const std::string& texto) {
    // The process id keeps test processes running side by side from overwriting each other's
    // files.
    std::string caminho = (std::filesystem::temp_directory_path() /
                           ("layout-" + std::to_string(getpid()) + "-" + nome))
                              .string();
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before a dialog opens the file.
    std::ofstream(caminho) << texto;
    arquivos_.push_back(caminho);
    return caminho;
  }
  ~LayoutsNota() override {
    for (const auto& a : arquivos_) std::filesystem::remove(a);
  }

 private:
  std::vector<std::string> arquivos_;
};

TEST_F(LayoutsNota, ANewLayoutIsSavedUpperCasedAndTakesItsTemplateFromAFile) {
  auto lista = Create<TF_LayoutNotaFiscal>();
  lista->Show();
  const std::string bom = Arquivo("bom.json", kLayoutNota);
  const std::string ruim = Arquivo("ruim.json", R"({"dados": "Q_Usuarios"})");
  ui.onModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& d) {
    // The typed text has 41 letters and the description holds 40: the final "b" is dropped and the
    // rest is stored in capitals.
    d.DBEdit_Descricao->typeText("formulario paraguai com quarenta letrasab");
    // A template over data the notes do not offer is refused and not stored.
    ui.expectFileDialog("TOpenDialog").file(ruim);
    d.B_AbrirArquivo->userClick();
    // Both answers are queued before the click that needs them: the file first, then the question
    // whether to save. The refused file above has no such question queued, since it must fail
    // before the user is asked.
    ui.expectFileDialog("TOpenDialog").file(bom);
    ui.expectDlg(mtConfirmation, "Deseja salvar as alterações?").reply(mrYes);
    d.B_AbrirArquivo->userClick();
    d.B_Grava->userClick();
  });
  lista->B_Novo->userClick();
  std::vector<ShownError> erros = takeErrors();
  // Exactly one error, from the first file; the form stayed usable after it, or the second file
  // could not have been stored.
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Raw.find("Layout inválido: dados \"Q_Usuarios\" não disponíveis"),
            std::string::npos)
      << erros[0].Raw;
  auto linha = db.exec("SELECT DESCRICAO, LAYOUT FROM VORTA_FIS.LAYOUT_NOTA_FISCAL").Rows;
  ASSERT_EQ(linha.size(), 1u);
  EXPECT_EQ(linha[0][0].AsString(), "FORMULARIO PARAGUAI COM QUARENTA LETRASA");
  // The template is kept character for character, line breaks included; capitals apply to the
  // description alone.
  EXPECT_EQ(linha[0][1].AsString(), kLayoutNota);
}

// The layouts may name exactly the fields the printing binds: a note field
// the note data leaves out (the key's password) is refused before it is
// stored; the voucher's fields are offered; the same template again changes
// nothing and asks nothing.
TEST_F(LayoutsNota, ALayoutNamesOnlyTheFieldsThePrintingOffers) {
  // The row starts without a template, so whatever is found in LAYOUT at the end was put there by
  // this test.
  db.exec(
      "INSERT INTO VORTA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO) VALUES (3, "
      "'COMPROVANTE RETENCAO')");
  auto lista = Create<TF_LayoutNotaFiscal>();
  lista->Show();
  const std::string senha = Arquivo("senha.json", R"({"dados": "RBpp_NotaFiscal",
    "detalhe": {"altura": 5, "itens": [{"tipo": "campo", "campo": "SENHA_CHAVE", "x": 0, "y": 0,
    "largura": 30}]}})");
  // The nested report draws on the item data, so a voucher layout may combine its own fields with
  // the items of a note.
  const std::string retencao =
      Arquivo("retencao.json", R"({"dados": "RBpp_Imprime_Comprovante_Retencao",
    "detalhe": {"altura": 5, "itens": [
      {"tipo": "campo", "campo": "NUMERO_COMPROVANTE", "x": 0, "y": 0, "largura": 30},
      {"tipo": "campo", "campo": "TITULOS", "x": 40, "y": 0, "largura": 60},
      {"tipo": "campo", "campo": "TOTAL_EXTENSO_ESPANHOL", "x": 0, "y": 5, "largura": 100},
      {"tipo": "subrelatorio", "dados": "RBpp_ItemNota", "x": 0, "y": 10,
       "relatorio": {"detalhe": {"altura": 5, "itens": [
         {"tipo": "campo", "campo": "TEXTO_ITEM", "x": 0, "y": 0, "largura": 160}]}}}]}})");
  ui.onModal<TF_LayoutNotaFiscalDetalhe>([&](TF_LayoutNotaFiscalDetalhe& d) {
    ui.expectFileDialog("TOpenDialog").file(senha);
    d.B_AbrirArquivo->userClick();
    ui.expectFileDialog("TOpenDialog").file(retencao);
    ui.expectDlg(mtConfirmation, "Deseja salvar as alterações?").reply(mrYes);
    d.B_AbrirArquivo->userClick();
    // The same file a second time, with no confirmation queued: the template equals the one just
    // stored, so no question may appear.
    ui.expectFileDialog("TOpenDialog").file(retencao);
    d.B_AbrirArquivo->userClick();
    d.B_Grava->userClick();
  });
  lista->B_Altera->userClick();
  std::vector<ShownError> erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Raw.find("Layout inválido: Campo 'SENHA_CHAVE' não encontrado"),
            std::string::npos)
      << erros[0].Raw;
  // TOTAL_EXTENSO_ESPANHOL appears in the second template and not in the first, so finding it
  // shows which of the two was stored.
  EXPECT_EQ(db.value("SELECT LAYOUT FROM VORTA_FIS.LAYOUT_NOTA_FISCAL WHERE "
                     "ID_LAYOUT_NOTA_FISCAL = 3")
                    .AsString()
                    .find("TOTAL_EXTENSO_ESPANHOL") != std::string::npos,
            true);
}

}  // namespace
}  // namespace vorta
