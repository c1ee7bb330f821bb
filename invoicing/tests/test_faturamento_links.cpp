// The invoicing screen's links to other screens: the grouping of romaneios,
// the delivery-order print, and the checks made before screens this version
// does not carry.
#include <gtest/gtest.h>

#include <regex>

#include "frame/U_Preview.h"
#include "frame/tests/PdfText.h"
#include "freight_soap/U_MultiCTe.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Agrupar_Romaneios.h"
#include "invoicing/U_Faturamento_Detalhe.h"
#include "invoicing/U_Faturamento_Impressao_Parametros.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/report/Pdf.h"

namespace vorta {
namespace {

using Estado = InvoicingTest::Estado;

// Rows and parameters go into the database before either helper is used: AbreMarcando opens the
// screen and ticks rows at once, and Faixa only leaves an answer waiting for the dialog that a
// later click brings up.
class LinksFaturamento : public InvoicingTest {
 protected:
  // The screen listing every state, with the given romaneios ticked.
  TF_Faturamento& AbreMarcando(std::initializer_list<int> romaneios) {
    TF_Faturamento& f = Abre();
    // The filters come before the ticks because a tick needs its row in the grid. Pending
    // romaneios are listed without any box, so the three clicks only add the other states to them.
    f.ComboPeriodo->userSelect("Esta Semana");
    f.cbAptosFaturar->userClick();
    f.cbFaturados->userClick();
    f.cbAutorizados->userClick();
    // Ticks are made in the order given, which need not be the order of the grid rows.
    for (int r : romaneios) Marca(f.grdRomaneioDBTableView1, r);
    return f;
  }

  // Answers the print-parameters dialog with a romaneio range.
  void Faixa(const std::string& inicial, const std::string& final) {
    // The handler runs later, when the print button opens the dialog, so it captures by value.
    // Callers pass literals such as "3001", whose temporary strings are gone once the Faixa
    // statement ends; a capture by reference would read dead strings.
    ui.onModal<TF_Faturamento_Impressao_Parametros>([=](TF_Faturamento_Impressao_Parametros& p) {
      p.NumEdit1->typeAndLeave(inicial);
      p.NumEdit2->typeAndLeave(final);
      p.B_OK->userClick();
    });
  }
};

// ---- grouping ---------------------------------------------------------------------

struct CasoAgrupar {
  const char* preparo;  // run before the screen opens; romaneio 2002 is the odd one out
  // The full warning text, compared as written. The first quoted word in it also becomes the name
  // of the test case.
  const char* mensagem;
};

// Takes the screen helpers from the fixture and the case from GoogleTest's parameter interface, so
// each entry of the table runs on its own fixture object.
class AgruparRecusa : public LinksFaturamento, public ::testing::WithParamInterface<CasoAgrupar> {};

// Both romaneios start out alike and the case's statements then spoil one thing about 2002, so the
// warning that comes back can be tied to a single check. The script expects the question first and
// the refusal only after the Yes.
TEST_P(AgruparRecusa, RefusesMismatchedRomaneiosAndWritesNothing) {
  Romaneio(2001, Estado::Autorizado);
  Romaneio(2002, Estado::Autorizado);
  // Statements separated by ";".
  std::string preparo = GetParam().preparo;
  // For "A;B" the first turn finds fim = 1, runs "A" and erases two characters; the second finds
  // no separator, runs "B" and erases the rest. The npos test in the step matters: npos + 1 wraps
  // to 0, which would erase nothing and repeat the last statement for ever. A ";" inside a quoted
  // SQL value would be split as well.
  for (size_t fim; !preparo.empty(); preparo.erase(0, fim == std::string::npos ? fim : fim + 1)) {
    fim = preparo.find(';');
    db.exec(preparo.substr(0, fim));
  }
  // A leftover row under key 14, the key grouping uses for its hand-over. Number 77 is no romaneio
  // of this test, so a count still at 1 afterwards shows that the refusal came before the list was
  // cleared or filled.
  db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 77)");
  TF_Faturamento& f = AbreMarcando({2001, 2002});
  ui.expectDlg(mtConfirmation,
               "Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.")
      .reply(mrYes);
  ui.expectDlg(mtWarning, GetParam().mensagem);
  f.b_Agrupar->userClick();
  // No dialog: the hand-over list keeps what it had.
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 14"), 1);
  // The query may not have been opened at all when the refusal comes, so its record count is only
  // asked for while it is active. Closed and empty both pass.
  EXPECT_EQ(f.Q_AgruparRomaneios->Active() ? f.Q_AgruparRomaneios->RecordCount() : 0, 0);
}

// Most entries change a column of 2002 or of its note. The last two leave 2002 itself alone and
// add a row that points at it: an MDF-e, and a romaneio 2003 that names 2002 as its master. In the
// carrier case, carrier 6 is inserted before 2002 is moved to it.
const CasoAgrupar kAgruparRecusas[] = {
    {"UPDATE VORTA_VEN.ROMANEIO SET DATA = DATA - 1 WHERE SEQUENCIAL_ROMANEIO = 2002",
     "Para continuar todos os romaneios selecionados devem ser da mesma \"Data\"."},
    {"UPDATE VORTA_MAT.NOTA_SAIDA SET DATA_SAIDA = DATA_SAIDA + 1 WHERE SEQUENCIAL_ROMANEIO = 2002",
     "Para continuar todos os romaneios selecionados devem ser da mesma \"Data Faturamento\"."},
    {"UPDATE VORTA_VEN.ROMANEIO SET PLACA_VEICULO = 'XYZ9876' WHERE SEQUENCIAL_ROMANEIO = 2002",
     "Para continuar todos os romaneios selecionados devem ter a mesma \"Placa\"."},
    {"UPDATE VORTA_VEN.ROMANEIO SET CODIGO_VEICULO = 3 WHERE SEQUENCIAL_ROMANEIO = 2002",
     "Para continuar todos os romaneios selecionados devem ter o mesmo \"Veículo\"."},
    {"INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) VALUES (6, "
     "'SEIS'); UPDATE VORTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 6 WHERE "
     "SEQUENCIAL_ROMANEIO = 2002",
     "Para continuar todos os romaneios selecionados devem ser a mesma \"Transportadora\"."},
    {"UPDATE VORTA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 8 WHERE SEQUENCIAL_ROMANEIO = 2002",
     "Para continuar todos os romaneios selecionados devem o mesmo \"Motorista\"."},
    {"UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_ROMANEIO = 2002",
     "Para continuar todos os romaneios selecionados devem estar \"Faturados\" e "
     "\"Autorizados\"."},
    {"INSERT INTO VORTA_FIS.MDFE (ID_MDFE, SEQUENCIAL_ROMANEIO) VALUES (44, 2002)",
     "Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado."},
    {"INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, "
     "SEQUENCIAL_ROMANEIO_MESTRE) VALUES (2003, 1, 2002)",
     "Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\"."},
};
// The refused field, quoted in the message, names the case.
std::string CampoRecusado(const CasoAgrupar& c) {
  // A message ending in "Placa" between quotes gives Placa. Where two words are quoted, as in
  // "Faturados" and "Autorizados", the first one is taken. The MDF-e message has no quotes, so the
  // whole sentence comes back.
  std::string m = c.mensagem;
  size_t a = m.find('"');
  // A missing first quote is passed on as npos, so the single test on b below covers both a
  // message without quotes and one with an unclosed quote.
  size_t b = a == std::string::npos ? a : m.find('"', a + 1);
  return b == std::string::npos ? m : m.substr(a + 1, b - a - 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, AgruparRecusa, ::testing::ValuesIn(kAgruparRecusas),
                         [](const ::testing::TestParamInfo<CasoAgrupar>& info) {
                           // GoogleTest accepts only unique names made of ASCII letters, digits
                           // and underscores. "Veículo" and the whole MDF-e sentence do not
                           // qualify as they stand, so the text goes through NomeDoCaso together
                           // with the index.
                           return NomeDoCaso(CampoRecusado(info.param), info.index);
                         });

// Covers the two ways out before any check on the romaneios: with no tick the warning comes
// without the question, and with a tick the question is answered No.
TEST_F(LinksFaturamento, GroupingWithoutTickOrConfirmationDoesNothing) {
  Romaneio(2001, Estado::Autorizado);
  TF_Faturamento& f = AbreMarcando({});
  ui.expectDlg(mtWarning, "Selecione um romaneio para continuar.");
  f.b_Agrupar->userClick();
  Marca(f.grdRomaneioDBTableView1, 2001);
  ui.expectDlg(mtConfirmation,
               "Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.")
      .reply(mrNo);
  f.b_Agrupar->userClick();
  // Counted without a key filter: the table must be empty altogether, not just free of grouping
  // rows.
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN"), 0);
}

TEST_F(LinksFaturamento, GroupingHandsTheTickedRomaneiosToTheDialogAndReopensTheList) {
  // Same day, different hours: the dates still match.
  Romaneio(2001, Estado::Autorizado, kHoje + 8.0 / 24);
  // A TDateTime counts days, so 17.0 / 24 is 17:00 and the 8.0 / 24 above is 08:00.
  Romaneio(2002, Estado::Autorizado, kHoje + 17.0 / 24);
  // Ticked highest first on purpose for the check: the orders must still end up on 2001, whatever
  // the order of the ticks.
  TF_Faturamento& f = AbreMarcando({2002, 2001});
  const std::string pergunta =
      "Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.";
  // The same question comes twice, once from the list and once from the dialog's own button. The
  // second answer is scripted inside the handler, just before the click that needs it.
  ui.expectDlg(mtConfirmation, pergunta).reply(mrYes);
  ui.onModal<TF_Faturamento_Agrupar_Romaneios>([&](TF_Faturamento_Agrupar_Romaneios& d) {
    // Read while the dialog is open, because this is the moment when the list of ticked romaneios
    // has to be in place.
    EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 14 AND NUMERO IN (2001, 2002)"), 2);
    TDataSet* romaneios = d.DS_Romaneios->DataSet();
    // The dialog shows the screen's own query, not a copy. A failing ASSERT here leaves only the
    // lambda, not the test, and the dialog's button is then not clicked.
    ASSERT_EQ(romaneios, f.Q_AgruparRomaneios);
    ASSERT_EQ(romaneios->RecordCount(), 2);
    romaneios->First();
    EXPECT_EQ(romaneios->FieldByName("PEDIDOS")->AsInteger(), 1);
    EXPECT_EQ(romaneios->FieldByName("NOTAS_FISCAIS")->AsInteger(), 1);
    EXPECT_EQ(romaneios->FieldByName("PLACA_VEICULO")->AsString(), "ABC1234");
    EXPECT_EQ(romaneios->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsInteger(), 5);
    EXPECT_EQ(romaneios->FieldByName("RAZAO_SOCIAL")->AsString(), "TRANSPORTES CINCO");
    // Both romaneios were stored with an hour, yet the column must equal kHoje exactly: the time
    // of day is cut off, which is what lets 08:00 and 17:00 count as one date.
    EXPECT_EQ(romaneios->FieldByName("DATA_ROMANEIO")->AsDateTime().Value, kHoje);
    ui.expectDlg(mtConfirmation, pergunta).reply(mrYes);
    d.B_Agrupar->userClick();
  });
  f.b_Agrupar->userClick();
  EXPECT_EQ(F_Faturamento_Agrupar_Romaneios, nullptr);
  // Each romaneio came with one order, so two orders on 2001 means that the order of 2002 was
  // moved over.
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO = 2001"), 2);
  // The list was read again: the lowest romaneio now counts both orders.
  ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(2001)));
  EXPECT_EQ(f.Q_Romaneio->FieldByName("PEDIDOS")->AsInteger(), 2);
}

// ---- delivery order ---------------------------------------------------------------

TEST_F(LinksFaturamento, DeliveryOrderOfARangeWithoutNotesPrintsNothing) {
  // Set before the screen opens; the test then requires the delivery-order button to be visible.
  db.exec("UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI' WHERE CODIGO_EMPRESA = 1");
  // Goes with the Timer1 check at the end: the timer must be enabled after the click even when
  // there was nothing to print.
  Parametro("PESQUISA_AUTOMATICA_ROMANEIO", "1");
  Romaneio(3001, Estado::Apto);
  Romaneio(3002, Estado::Faturado);
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'C'");  // a cancelled note is no order
  // A leftover row under key 0, the key used by the delivery-order print.
  db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 99)");
  TF_Faturamento& f = Abre();
  ASSERT_TRUE(f.b_ordem_entrega->Visible());
  Faixa("3001", "3002");
  ui.expectDlg(mtInformation, "Não há ordens de entrega a serem impressas !");
  f.b_ordem_entrega->userClick();  // no preview: an unscripted one fails the test
  // Zero proves two things: the leftover 99 was cleared, and the cancelled notes were not put in
  // its place. Unlike a refused grouping, an empty print does touch its hand-over list.
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 0"), 0);
  EXPECT_TRUE(f.Timer1->Enabled());
}

// The lines of a PDF page with runs of spaces squeezed to one.
std::vector<std::string> Linhas(const std::string& pagina) {
  std::vector<std::string> linhas;
  std::string linha;
  // The added line end pushes out the last line, which would otherwise stay in linha. "A  B\nC"
  // gives "A B" and "C"; an empty page gives one empty line.
  for (char c : pagina + "\n") {
    if (c != '\n') {
      linha += c;
      continue;
    }
    // The gaps between the columns depend on the layout. With one space left in each, an expected
    // row can be written as "40010 CARNE 1.250,500 QUILOGRAM".
    linhas.push_back(std::regex_replace(linha, std::regex(" +"), " "));
    linha.clear();
  }
  return linhas;
}

// The text may stand anywhere within a line but must lie on a single one; words that the page
// breaks over two lines are not found.
bool TemLinha(const std::vector<std::string>& linhas, const std::string& texto) {
  for (const std::string& l : linhas)
    if (l.find(texto) != std::string::npos) return true;
  return false;
}

TEST_F(LinksFaturamento, DeliveryOrderPrintsAPagePerClientWithItsAddressAndItems) {
  // The logo is deliberately plain text instead of image data: the order must still print, only
  // without a picture to rely on.
  db.exec(
      "UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI', CIDADE = 'DOURADOS', UF = 'MS', "
      "ENDERECO = 'RUA A', NUMERO = '10', TELEFONE = '6733330000', FAX = '6733330001', "
      "INSCRICAO_ESTADUAL = '28123', LOGOTIPO = 'nao e imagem' WHERE CODIGO_EMPRESA = 1");
  ProdutoCarne();
  db.exec("UPDATE VORTA_VEN.PRODUTO SET UNIDADE = 'KG'");
  db.exec("INSERT INTO VORTA_MAT.UNIDADE_MEDIDA VALUES ('KG', 'QUILOGRAMA')");
  // Has no WHERE, so it must run before client 11 is inserted; afterwards it would overwrite that
  // client's own address, which the second page is checked for.
  db.exec(
      "UPDATE VORTA_FIN.CLIENTE SET ENDERECO = 'RUA DO CLIENTE', CIDADE = 'MARACAJU', UF = 'MS'");
  db.exec(
      "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ENDERECO, CIDADE, UF) "
      "VALUES (11, 'CLIENTE ONZE', 'AV DO ONZE', 'PONTA PORA', 'MS')");
  // A farm of client 10. The note is pointed at it below, and the first page must then show the
  // farm's address and city instead of the client's, with the complement as the itinerary.
  db.exec(
      "INSERT INTO VORTA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CODIGO_CLIENTE, ENDERECO, "
      "COMPLEMENTO, CIDADE, UF) VALUES (1, 10, 'FAZENDA BOA VISTA', 'KM 12 DA MS-156', "
      "'ITAPORA', 'MS')");
  Romaneio(4001, Estado::Autorizado);
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET DATA_SAIDA = :D, NOME_MOTORISTA = 'JOAO DA SILVA'",
          {{"D", Variant(TDateTime(kHoje))}});
  // Also without a WHERE: at this point 40010, made along with the romaneio, is the only note. Run
  // after the next insert, it would hand note 40011 to client 10 and leave a single client to
  // print.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 10, ID_PROPRIEDADE_RURAL = 1");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
      "SITUACAO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE) VALUES (40011, 40011, 1, 'G', 4001, 11)");
  // The quantities check the number format: 1250.5 prints as 1.250,500 and 3 as 3,000. The second
  // item has no order item behind it and must be printed all the same.
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
      "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES "
      "(1, 40010, 40010, 9, 1250.5), (2, 40011, NULL, 9, 3)");
  // Two lots on the order item of note 40010 are what the first page reports as "2 VOLUME(S)".
  db.exec(
      "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) "
      "VALUES (1, 40010), (2, 40010)");
  // Nothing is ticked: the romaneio to print comes from the range typed in the dialog.
  TF_Faturamento& f = AbreMarcando({});
  Faixa("4001", "4001");
  std::string texto;
  ui.onModal<TF_Preview>([&](TF_Preview& p) {
    // Rendered while the preview is still open, because the report is reached through its viewer.
    // Only the extracted text outlives the handler.
    texto = PdfText(RenderPdf(p.ppViewer1->Report()->Pages()));
    p.B_Sair->userClick();
  });
  f.b_ordem_entrega->userClick();

  // The hand-over list holds the notes, not the romaneio: 40010 and 40011 for the range 4001 to
  // 4001.
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 0 AND NUMERO IN (40010, 40011)"), 2);
  EXPECT_FALSE(f.Q_Ordem_Carregamento->Active());
  // A form feed separates the pages in the extracted text. Everything after the first one goes
  // into segunda, so a third page would be searched along with the second.
  const size_t quebra = texto.find('\f');
  ASSERT_NE(quebra, std::string::npos) << texto;
  const auto primeira = Linhas(texto.substr(0, quebra));
  const auto segunda = Linhas(texto.substr(quebra + 1));
  // The unit's column holds "QUILOGRAM" of "QUILOGRAMA".
  for (const char* esperado :
       {"Ordem de Entrega",
        "Nº 4001",
        "Data 15/03/2024",
        "FRIGORIFICO UM",
        "CNPJ: 11111111000111",
        "Insc.Est.: 28123",
        "Fone: 6733330000",
        "Fax: 6733330001",
        "End.: RUA A, 10",
        "Cidade: DOURADOS",
        "Cliente: CLIENTE DEZ",
        "Endereço: FAZENDA BOA VISTA",
        "Cidade: ITAPORA",
        "Itinerário: KM 12 DA MS-156",
        "Transportador:",
        "Motorista: JOAO DA SILVA",
        "Placa: ABC1234",
        "40010 CARNE 1.250,500 QUILOGRAM",
        "2 VOLUME(S)",
        "Declaro para os devidos fins, que retirei os produtos acima discriminados",
        "DOURADOS, 15 de Março de 2024",
        "Responsável pela Entrega"})
    EXPECT_TRUE(TemLinha(primeira, esperado)) << esperado << "\n" << texto;
  EXPECT_FALSE(TemLinha(primeira, "CLIENTE ONZE"));
  // The other client's note: its own page, at the client's own address.
  for (const char* esperado : {"Nº 4001", "Cliente: CLIENTE ONZE", "Endereço: AV DO ONZE",
                               "Cidade: PONTA PORA", "40011 CARNE 3,000 QUILOGRAM"})
    EXPECT_TRUE(TemLinha(segunda, esperado)) << esperado << "\n" << texto;
}

// ---- checks before the screens of later versions ----------------------------------

TEST_F(LinksFaturamento, LinksRefuseWrongTicksBeforeOpeningTheirScreen) {
  Parametro("ATIVAR_INTEGRACAO_MULTI_CTE", "1");
  Parametro("UTILIZA_MONITORAMENTO_VIAGEM", "1");
  // The value carries its own SQL quotes because the column holds text; the numeric parameters
  // above go without them.
  Parametro("LAYOUT_INTEGRACAO", "'P'");
  Romaneio(5001, Estado::Autorizado);
  Romaneio(5002, Estado::Autorizado);
  Romaneio(5003, Estado::Faturado);
  TF_Faturamento& f = AbreMarcando({});
  const std::string autorizado =
      "Para continuar todas as NFes devem estar na situação \"Autorizado\".";
  struct Caso {
    TButton* botao;
    std::vector<int> marcados;
    std::string mensagem;  // empty: the checks pass and the screen is missing
    const char* tela;
  };
  // The three buttons differ in what they accept. Orders need exactly one romaneio in any of these
  // states, Multi CTe needs exactly one and it must be authorised, and monitoring takes several
  // but refuses them all when one, here 5003, is not authorised.
  const Caso casos[] = {
      {f.b_Pedidos, {}, "Não foi selecionado um romaneio para exibir os pedidos.", nullptr},
      {f.b_Pedidos,
       {5001, 5002},
       "É permitido selecionar apenas 1 romaneio para exibir os pedidos .",
       nullptr},
      {f.b_Pedidos, {5003}, "", nullptr},
      {f.b_MultiCTe,
       {},
       "Não foi selecionado um romaneio para realizar a integração Multi CTe.",
       nullptr},
      {f.b_MultiCTe,
       {5001, 5002},
       "É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe.",
       nullptr},
      {f.b_MultiCTe, {5003}, autorizado, nullptr},
      {f.b_Monitoramento,
       {},
       "Não foi selecionado um romaneio para realizar o monitoramento.",
       nullptr},
      {f.b_Monitoramento, {5001, 5003}, autorizado, nullptr},
      {f.b_Monitoramento, {5001, 5002}, "", nullptr},
  };
  // Both handlers do no more than close their screen, so that the cases whose checks pass come
  // back to the loop.
  ui.onModal<TF_Faturamento_Detalhe>([](TF_Faturamento_Detalhe& d) { d.B_Sair->userClick(); },
                                     true);
  ui.onModal<TF_IntegracaoMonitoramentoViagens>(
      [](TF_IntegracaoMonitoramentoViagens& t) { t.SetModalResult(mrCancel); }, true);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.botao->Name() + " " + std::to_string(c.marcados.size()));
    // Ticks stay from one case to the next, and Marca flips a tick instead of setting it. Without
    // this, the Multi CTe case with no romaneio would still find 5003 ticked from the case before.
    f.b_DesmarcarTodos->userClick();
    for (int r : c.marcados) Marca(f.grdRomaneioDBTableView1, r);
    if (!c.mensagem.empty()) ui.expectDlg(mtWarning, c.mensagem);
    c.botao->userClick();
    // Collected after each click, so that an error is charged to the case that raised it.
    auto erros = takeErrors();
    if (c.tela) {
      ASSERT_EQ(erros.size(), 1u);
      EXPECT_EQ(erros[0].Raw, std::string("Tela não disponível nesta versão: ") + c.tela);
    } else {
      EXPECT_TRUE(erros.empty());
    }
  }
  // With its one authorised romaneio ticked, the freight-service screen
  // opens on it.
  double aberto = 0;
  ui.onModal<TF_MultiCTe>([&](TF_MultiCTe& m) {
    aberto = m.SequencialRomaneio;
    m.B_Sair->userClick();
  });
  f.b_DesmarcarTodos->userClick();
  Marca(f.grdRomaneioDBTableView1, 5001);
  f.b_MultiCTe->userClick();
  EXPECT_EQ(aberto, 5001);
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(LinksFaturamento, MonitoringResetsTheLastTickedTripOnlyForLayoutT) {
  Parametro("UTILIZA_MONITORAMENTO_VIAGEM", "1");
  Parametro("LAYOUT_INTEGRACAO", "'T'");
  Romaneio(5001, Estado::Autorizado);
  Romaneio(5002, Estado::Autorizado);
  // Both rows start at 'P', so the one that is reset can be told from the one left alone.
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'P'");
  TF_Faturamento& f = AbreMarcando({5001, 5002});
  // "Last" means last in the list as shown, so the expected romaneio is read from the list and not
  // assumed from the numbers or the order of the ticks.
  const std::vector<int> ordem = Lista();
  ASSERT_EQ(ordem.size(), 2u);
  // The monitoring screen opens for the company chosen and the last ticked
  // shipment, and is gone once closed.
  double aberto = 0;
  int empresa = -1;
  ui.onModal<TF_IntegracaoMonitoramentoViagens>([&](TF_IntegracaoMonitoramentoViagens& t) {
    aberto = t.vSequencialRomaneio;
    empresa = t.vCodigoEmpresa;
    // The screen is closed with a cancel, and the status is still expected to be "0": the reset
    // does not hang on how the screen was left.
    t.SetModalResult(mrCancel);
  });
  f.b_Monitoramento->userClick();
  EXPECT_EQ(aberto, ordem.back());
  EXPECT_EQ(empresa, 1);
  EXPECT_EQ(F_IntegracaoMonitoramentoViagens, nullptr);
  // Only the last ticked row of the grid goes on.
  auto status = [&](int romaneio) {
    // Takes the first row without checking that there is one, so it may only be called with a
    // romaneio that exists.
    return db
        .exec(
            "SELECT STATUS_MONITORAMENTO FROM VORTA_VEN.ROMANEIO WHERE "
            "SEQUENCIAL_ROMANEIO = :R",
            {{"R", Variant(romaneio)}})
        .Rows[0][0]
        .AsString();
  };
  EXPECT_EQ(status(ordem.back()), "0");
  EXPECT_EQ(status(ordem.front()), "P");
}

// A Ravex trip has nothing to resolve: opened from here its screen offers
// "Envia" and "Cancela" side by side; the other platforms keep "Resolve".
TEST_F(LinksFaturamento, MonitoringOffersResolveOnlyWhereThePlatformHasIt) {
  Parametro("UTILIZA_MONITORAMENTO_VIAGEM", "1");
  Romaneio(5001, Estado::Autorizado);
  // Each turn stores the layout first and then opens a new screen, so that both the list and the
  // monitoring screen start out with it.
  for (const char* layout : {"X", "T", "P"}) {
    SCOPED_TRACE(layout);
    Parametro("LAYOUT_INTEGRACAO", std::string("'") + layout + "'");
    TF_Faturamento& f = AbreMarcando({5001});
    bool resolve = false;
    // Neither -1 nor the "?" below is an expected result, so a monitoring screen that did not open
    // cannot pass, even for "X", where resolve is expected to stay false.
    int cancela = -1;
    std::string origem = "?";
    ui.onModal<TF_IntegracaoMonitoramentoViagens>([&](TF_IntegracaoMonitoramentoViagens& t) {
      resolve = t.btnCorrige->Showing();
      cancela = t.btnCancela->Left;
      origem = t.vForm;
      t.SetModalResult(mrCancel);
    });
    f.b_Monitoramento->userClick();
    const bool ravex = std::string(layout) == "X";
    EXPECT_EQ(resolve, !ravex);
    // With "Resolve" hidden, "Cancela" moves left from 162 to 81 and closes the gap.
    EXPECT_EQ(cancela, ravex ? 81 : 162);
    EXPECT_EQ(origem, ravex ? "Faturamento" : "");
    // The screen is destroyed before the next turn opens another one. The global pointer is
    // cleared by hand, as it would otherwise still point at the destroyed form.
    f.Free();
    F_Faturamento = nullptr;
  }
}

}  // namespace
}  // namespace vorta
