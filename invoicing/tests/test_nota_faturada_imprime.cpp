#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/U_Preview.h"
#include "frame/tests/FrameTestPrint.h"
#include "frame/tests/PdfText.h"
#include "invoicing/U_Faturamento_Mensagem.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Numero_Nota.h"
#include "invoicing/U_Receituarios.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"
#include "platform/report/Pdf.h"

namespace vorta {
namespace {

// What the layout saw when it was called.
struct Chamada {
  // The key lists are read in ascending order and show only which notes were handed over;
  // `clausula_in` keeps the order of the selection. `inicial` is 0 for duplicatas, which take no
  // form number.
  std::vector<int> chave0, chave1;
  std::string clausula_in;
  double inicial = 0;
};
// Global because the layouts are plain functions that receive nothing but the screen. The fixture
// empties it, so each test counts its calls from zero.
std::vector<Chamada> chamadas;

std::vector<int> Chaves(int chave) {
  std::vector<int> chaves;
  auto q = AbreQuery("SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = :C ORDER BY NUMERO",
                     {{"C", Variant(chave)}});
  for (q->First(); !q->Eof(); q->Next()) chaves.push_back(q->FieldByName("NUMERO")->AsInteger());
  return chaves;
}

// A pre-printed-form layout as the customer layouts do it: the notes handed
// over in key 0, numbered from the first form, each marked printed.
void NotaDeTeste(TF_Nota_Faturada** tela) {
  // The screen passes the address of its form variable, not the form, hence the extra dereference.
  TF_Nota_Faturada* f = *tela;
  // Recorded before anything is updated, so the entry shows what the screen prepared and not what
  // this layout did afterwards.
  chamadas.push_back({Chaves(0), Chaves(1), f->clausula_in, f->numero_nota_inicial});
  // Sorting by the note's key decides who gets which form: with 5003 as the first, note 5000 takes
  // 5003 and note 5001 takes 5004, whatever order they were clicked in.
  auto notas = AbreQuery(
      "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.SEQUENCIAL_PEDIDO, NS.CODIGO_EMPRESA FROM "
      "VORTA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM "
      "VORTA.CLAUSULA_IN WHERE CHAVE = 0) ORDER BY NS.SEQUENCIAL_NOTA_SAIDA");
  // Counting goes on in a local copy, which leaves the screen's first number as the clerk gave it.
  double numero = f->numero_nota_inicial;
  for (notas->First(); !notas->Eof(); notas->Next()) {
    TQuery* q = f->Q_Atualiza_NotaC;
    q->Close();
    q->ParamByName("serie").SetAsString("1");
    q->ParamByName("especie").SetAsString("NF");
    q->ParamByName("nota").SetAsFloat(numero++);
    // These names serve both as parameters of the block and as columns of the query above, so a
    // renamed column has to be renamed in the block too.
    for (const char* c : {"sequencial_nota_saida", "sequencial_pedido"})
      q->ParamByName(c).SetValue(notas->FieldByName(c)->Value());
    q->ParamByName("empresa").SetValue(notas->FieldByName("CODIGO_EMPRESA")->Value());
    q->ExecSQL();
  }
}

void DuplicataDeTeste(TF_Nota_Faturada** tela) {
  chamadas.push_back({Chaves(0), Chaves(1), (*tela)->clausula_in, 0});
}

// Romaneio 500 of the meat company: notes 5000 and 5001 generated (100
// each, category of series 1 / NF), 5002 cancelled; forms are controlled.
class NotaFaturadaImprimeTest : public InvoicingTest {
 protected:
  NotaFaturadaImprimeTest() {
    // Static, so the table still exists when a later click looks a name up. The functions are
    // stored as void pointers; whoever calls them has to cast back to this same signature, one
    // TF_Nota_Faturada** and no result.
    static const ExportEntry tabela[] = {
        {"ImprimeNotaTeste", reinterpret_cast<void*>(&NotaDeTeste)},
        {"ImprimeDuplicataTeste", reinterpret_cast<void*>(&DuplicataDeTeste)}};
    ExportsDaBiblioteca(tabela);
    chamadas.clear();

    Romaneio(500, Estado::Faturado);
    // The spaces around the first name are intended: the layout has to be found all the same, so
    // the screen must trim the configured name.
    db.exec(
        "UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 1, "
        "IMPRIME_NOTA_SAIDA = ' ImprimeNotaTeste ', IMPRIME_DUPLICATA = 'ImprimeDuplicataTeste'");
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, ALTERAR_NOTA_SAIDA) "
        "VALUES (1, 'VORTA', 1)");
    db.exec(
        "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE, "
        "ESPECIE, OPERACAO) VALUES (3, 'VENDA', '1', 'NF', 'V')");
    db.exec("INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (1, 55, 'BRASIL')");
    db.exec("UPDATE VORTA_FIS.EMPRESA SET ID_PAIS = 1");
    // Both notes belong to order 5000, like the note that came with the romaneio. Their number
    // equals their key, which makes 5002 the highest number in the series.
    for (int n : {5001, 5002})
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, "
          "SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO, ORIGEM, SEQUENCIAL_ROMANEIO) VALUES (:N, "
          ":N, 5000, 1, :S, 'A', 500)",
          {{"N", Variant(n)}, {"S", Variant(n == 5002 ? "C" : "G")}});
    // Without a WHERE this reaches all three notes. The order's total is still expected to be 200,
    // not 300, because the cancelled note does not count.
    db.exec(
        "UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 3, SERIE = '1', "
        "ESPECIE = 'NF', VALOR_TOTAL = 100, CODIGO_CLIENTE = 10");

    // The invoicing screen has to stand on the romaneio before the list is made. If it brought a
    // list of its own, that one is replaced, so the tests begin with a list that has not been
    // shown.
    FaturamentoNoRomaneio(500);
    if (F_Nota_Faturada) F_Nota_Faturada->Free();
    F_Nota_Faturada = make<TF_Nota_Faturada>(&Application(), "F_Nota_Faturada");
  }

  // Shows the list and selects the notes, in this order, by number.
  void Seleciona(std::vector<int> numeros) {
    // Show is skipped while the list is visible. A test that has changed a parameter or the
    // configuration therefore calls Hide first, so that the list is shown afresh.
    if (!F_Nota_Faturada->Visible()) F_Nota_Faturada->Show();
    TcxGridDBTableView* view = F_Nota_Faturada->cxGrid1DBTableView1;
    view->ClearSelection();
    TQuery* q = F_Nota_Faturada->Q_Nota_Fiscal;
    const int indice = q->FieldByName("NOTA_SAIDA")->Index();
    // Grid rows and query records are numbered separately: `linhas` gives the record behind each
    // grid row, so values are read by record while clicks go to the row.
    const std::vector<int> linhas = view->DataRecNos();
    // A plain click starts the selection and Ctrl adds to it, which keeps the order of `numeros`.
    // A number that is not in the list is passed over without an error.
    for (size_t n = 0; n < numeros.size(); ++n)
      for (size_t i = 0; i < linhas.size(); ++i)
        if (q->RowValue(linhas[i], indice).AsInteger() == numeros[n])
          view->userClickRow(static_cast<int>(i), n == 0 ? ssNone : ssCtrl);
  }

  // Each note's situation and number, as "5000:G:5000 5001:...".
  std::string Notas() {
    // All notes go into one text, so a comparison also catches a change to a note that should have
    // been left alone.
    std::string texto;
    auto q = AbreQuery(
        "SELECT SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO || ':' || NOTA_SAIDA N "
        "FROM VORTA_MAT.NOTA_SAIDA ORDER BY SEQUENCIAL_NOTA_SAIDA");
    for (q->First(); !q->Eof(); q->Next())
      texto += (texto.empty() ? "" : " ") + q->FieldByName("N")->AsString();
    return texto;
  }

  // The clerk answers the number dialog with `digitado` (OK) or cancels.
  void Formulario(const char* digitado, bool confirma = true) {
    // Captured by value, because the handler runs at the later click, when this method has already
    // returned. The proposal 5003 follows the cancelled note 5002: a cancelled number is still
    // used up.
    ui.onModal<TF_Numero_Nota>([=](TF_Numero_Nota& d) {
      EXPECT_EQ(d.Edit1->Text(), "5003");  // the highest number of the series plus one
      d.Edit1->typeText(digitado);
      (confirma ? d.B_OK : d.B_Cancela)->userClick();
    });
  }

  // The situation as the constructor leaves it; a print that stops early has to match it exactly.
  static constexpr const char* kIntactas = "5000:G:5000 5001:G:5001 5002:C:5002";
};

TEST_F(NotaFaturadaImprimeTest, PrintNumbersTheSelectedNotesFromTheFirstFormAndMarksThem) {
  // A cancelled note first in the selection is left out; the others go in.
  Seleciona({5002, 5001, 5000});
  // Accepting the proposed number unchanged raises no confirmation, so no further dialog is
  // scripted; another number would bring up a question first.
  Formulario("5003");  // the proposal as it stands: nothing to confirm
  F_Nota_Faturada->b_imprime_nota->userClick();

  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].chave0, (std::vector<int>{5000, 5001}));
  EXPECT_EQ(chamadas[0].clausula_in, "");  // the meat branch reads key 0 only
  EXPECT_EQ(chamadas[0].inicial, 5003);
  EXPECT_EQ(Notas(), "5000:I:5003 5001:I:5004 5002:C:5002");
  // The list shows what the layout wrote.
  TQuery* q = F_Nota_Faturada->Q_Nota_Fiscal;
  ASSERT_TRUE(q->Locate("SEQUENCIAL_NOTA_SAIDA", Variant(5000)));
  EXPECT_EQ(q->FieldByName("DESCRICAO_SITUACAO")->AsString(), "Impressa");
}

TEST_F(NotaFaturadaImprimeTest, ChecksBeforePrintingStopWithTheirMessageAndChangeNothing) {
  // Each row stops at a different check, and `mensagens` lists the dialogs in the order they
  // appear. For number 5001 there are two: it differs from the proposal, which asks for
  // confirmation, and only after a yes is it found to be taken.
  struct Caso {
    const char* nome;
    const char* preparo;  // SQL run first, or nullptr
    std::vector<int> selecao;
    const char* digitado;  // nullptr: the number dialog is not reached
    std::vector<std::pair<TMsgDlgType, const char*>> mensagens;
    TModalResult resposta;  // to a confirmation, when there is one
  } casos[] = {
      {"nothing selected",
       nullptr,
       {},
       nullptr,
       {{mtInformation, "ATENÇÃO: É necessário selecionar a(s) nota(s) !"}},
       mrNone},
      {"number not a number", nullptr, {5000}, "", {{mtWarning, "Número Inválido!"}}, mrNone},
      {"other number not confirmed",
       nullptr,
       {5000},
       "6000",
       {{mtConfirmation,
         "A última Nota de Saída impressa foi a 5003\rConfirma a Impressão da Nota de número: "
         "6000?"}},
       mrNo},
      {"number taken",
       nullptr,
       {5000},
       "5001",
       {{mtConfirmation,
         "A última Nota de Saída impressa foi a 5003\rConfirma a Impressão da Nota de número: "
         "5001?"},
        {mtError, " Já existe uma Nota impressa com este mesmo número!"}},
       mrYes},
      {"layout not exported",
       "UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = 'ImprimeNota'",
       {5000},
       "5003",
       {{mtError, "Não foi possível executar a impressão da(s) nota(s)!"}},
       mrNone},
      {"no layout named",
       "UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = NULL",
       {5000},
       "5003",
       {{mtError, "Não foi possível executar a impressão da(s) nota(s)!"}},
       mrNone},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.preparo) db.exec(c.preparo);
    Seleciona(c.selecao);
    if (c.digitado) Formulario(c.digitado);
    for (const auto& [tipo, texto] : c.mensagens) {
      auto& dlg = ui.expectDlg(tipo, texto);
      // Only a confirmation needs an answer of its own; the other messages are merely expected.
      if (tipo == mtConfirmation) dlg.reply(c.resposta);
    }
    F_Nota_Faturada->b_imprime_nota->userClick();
    // A scripted dialog that never opened would otherwise go unnoticed and be left over for the
    // next case.
    ui.verifyAllConsumed();
    EXPECT_TRUE(chamadas.empty());
    EXPECT_EQ(Notas(), kIntactas);
    // Two of the cases change the layout's name, so it is put back after every one.
    db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = 'ImprimeNotaTeste'");
  }
  // A missing layout leaves the notes handed over where they were put.
  EXPECT_EQ(Chaves(0), std::vector<int>{5000});
}

TEST_F(NotaFaturadaImprimeTest, TitlesThatDoNotAddUpToTheOrderStopThePrintUnlessTheClerkGoesOn) {
  // Order 5000 has 200 in notes and one title of 150.
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, VALOR) VALUES (1, 150)");
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 5000, 5000)");
  // `travar` 1 leaves no way to go on: the yes button is hidden, the other one reads "&Sair" and
  // the question is dropped from the text. With 0 the clerk may decide.
  struct Caso {
    int travar;
    bool segue;
    const char* label2;
    const char* botao;
  } casos[] = {
      {0, false, "com o valor do Título (R$ 150,00)! Deseja continuar?", "&Não"},
      {1, false, "com o valor do Título (R$ 150,00)!", "&Sair"},
      {0, true, "com o valor do Título (R$ 150,00)! Deseja continuar?", "&Não"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.travar * 10 + c.segue);
    Parametro("TRAVAR_FAT_VALOR_DIVERGENTE", std::to_string(c.travar));
    // Hidden so that Seleciona shows the list again once the parameter has been changed.
    F_Nota_Faturada->Hide();
    Seleciona({5000});
    ui.onModal<TF_Faturamento_Mensagem>([&](TF_Faturamento_Mensagem& m) {
      EXPECT_EQ(m.Label1->Caption, "O Valor do Pedido 5000 (R$ 200,00) não confere ");
      EXPECT_EQ(m.Label2->Caption, c.label2);
      EXPECT_EQ(m.btnSim->Visible(), c.travar == 0);
      EXPECT_EQ(m.btnNao->Caption, c.botao);
      (c.segue ? m.btnSim : m.btnNao)->userClick();
    });
    // The number dialog follows only if the clerk goes on, and it is scripted second because it
    // opens after the message.
    if (c.segue) Formulario("5003");
    F_Nota_Faturada->b_imprime_nota->userClick();
    ui.verifyAllConsumed();
    // The calls are not cleared between cases, so the one case that does print has to stay last.
    EXPECT_EQ(chamadas.size(), c.segue ? 1u : 0u);
  }
  EXPECT_EQ(Notas(), "5000:I:5003 5001:G:5001 5002:C:5002");
}

TEST_F(NotaFaturadaImprimeTest, CancelledNumberDialogPrintsNothing) {
  Seleciona({5000, 5001});
  // A number other than the proposal is typed and then cancelled. No confirmation is scripted, so
  // cancelling has to end the print before the typed number is looked at.
  Formulario("6000", false);
  F_Nota_Faturada->b_imprime_nota->userClick();
  EXPECT_TRUE(chamadas.empty());
  EXPECT_EQ(Notas(), kIntactas);
}

// Other branches get the keys as text and the number that follows the
// company's sequence; without controlled forms nothing is asked at all.
TEST_F(NotaFaturadaImprimeTest, OtherBranchesReadTheKeysAsTextAndUncontrolledFormsAskNothing) {
  db.exec("UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'COME' WHERE CODIGO_EMPRESA = 1");
  // The proposal comes from this sequence, 41 + 1 = 42, although the notes themselves already go
  // up to 5002.
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) "
      "VALUES (1, '1', 41)");
  Seleciona({5001, 5000});
  ui.onModal<TF_Numero_Nota>([](TF_Numero_Nota& d) {
    EXPECT_EQ(d.Edit1->Text(), "42");
    d.B_OK->userClick();
  });
  F_Nota_Faturada->b_imprime_nota->userClick();
  ASSERT_EQ(chamadas.size(), 1u);
  // The text keeps the order of the clicks, unlike the key table, which is read back sorted.
  EXPECT_EQ(chamadas[0].clausula_in, "5001,5000");
  EXPECT_TRUE(chamadas[0].chave0.empty());

  db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 0");
  F_Nota_Faturada->Hide();
  Seleciona({5000});
  F_Nota_Faturada->b_imprime_nota->userClick();  // no number dialog scripted
  ASSERT_EQ(chamadas.size(), 2u);
  EXPECT_EQ(chamadas[1].clausula_in, "5000");
}

// NF-e notes go to the text generator: in production those of categories
// with fiscal validity, in homologation every note, and in homologation the
// layout still prints after it. The generator writes them to the folder of
// the parameters.
TEST_F(NotaFaturadaImprimeTest, NfeNotesGoToTheTextGenerator) {
  // `nfe` is the list the screen is expected to build, in the order of the clicks and without the
  // cancelled 5002. `layouts` is the number of calls to the ordinary layout after the generator.
  struct Caso {
    int ambiente;
    int semValidade;  // the category's document without fiscal validity
    std::vector<int32_t> nfe;
    size_t layouts;
  } casos[] = {
      {1, 0, {5001, 5000}, 0},
      {2, 1, {5001, 5000}, 1},
  };
  const std::filesystem::path pasta =
      std::filesystem::path(Folders::TempFolder()) / "nfe_texto_impressao";
  std::filesystem::create_directories(pasta);
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 0");
  Parametro("UTILIZA_NFE", "1");
  Parametro("TIPO_EMISSOR", "2");
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET PASTA_DESTINO_NFE = :P",
          {{"P", Variant(pasta.string())}});
  db.exec("UPDATE VORTA_FIS.EMPRESA SET CEP = '38000-000'");
  db.exec(
      "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES "
      "(1, 'UBERABA', 'MG', 3170107)");
  db.exec("INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('38000-000', 1)");
  for (int n : {5000, 5001})
    db.exec(
        "INSERT INTO VORTA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, TIPO_IMPOSTO, "
        "TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, VALOR_IMPOSTO) VALUES (:N, 1, 1, 100, 12, "
        "12)",
        {{"N", Variant(n)}});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ambiente * 10 + c.semValidade);
    // Emptied for each case, so the single file found afterwards can only come from this click.
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    chamadas.clear();
    Parametro("IDENTIFICACAO_AMBIENTE_NFE", std::to_string(c.ambiente));
    db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = " +
            std::to_string(c.semValidade));
    F_Nota_Faturada->Hide();
    Seleciona({5001, 5002, 5000});
    // Only the beginning of the name is fixed, so the text is matched in part. The name lists the
    // notes in ascending order even though they were clicked the other way round.
    ui.expectDlg(mtInformation, "Arquivo NFe_5000-5001_").containing();
    F_Nota_Faturada->b_imprime_nota->userClick();
    for (auto& e : takeErrors()) ADD_FAILURE() << e.Raw;
    EXPECT_EQ(F_Nota_Faturada->notas_nfe, c.nfe);
    std::vector<std::string> arquivos;
    for (const auto& a : std::filesystem::directory_iterator(pasta))
      arquivos.push_back(a.path().filename().string());
    ASSERT_EQ(arquivos.size(), 1u);
    EXPECT_EQ(arquivos[0].rfind("NFe_5000-5001_", 0), 0u) << arquivos[0];
    std::ifstream f(pasta / arquivos[0], std::ios::binary);
    std::string primeira;
    // Read in binary mode and up to the carriage return, so the first line comes out bare on any
    // platform. Its 2 matches the two notes in the file, while the text stored for each note
    // begins with 1.
    std::getline(f, primeira, '\r');
    EXPECT_EQ(primeira, "NOTA FISCAL|2|");
    // The count is still 2 in the second case: generating the same notes again leaves one text per
    // note.
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.ARQUIVO_TEXTO_NFE WHERE "
                       "SEQUENCIAL_NOTA_SAIDA IN (5000, 5001) AND NFE LIKE 'NOTA FISCAL|1|%'")
                  .AsInteger(),
              2);
    EXPECT_EQ(chamadas.size(), c.layouts);
    ui.verifyAllConsumed();
  }
  std::filesystem::remove_all(pasta);
}

// In production a category with a document without fiscal validity prints
// that document from the button on its own; only the other notes go to the
// NF-e generator.
TEST_F(NotaFaturadaImprimeTest, DocumentWithoutFiscalValidityPrintsWithoutTheGenerator) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CONTROLA_FORMULARIO = 0");
  Parametro("UTILIZA_NFE", "1");
  Parametro("IDENTIFICACAO_AMBIENTE_NFE", "1");
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE, "
      "ESPECIE, OPERACAO, GERA_DOC_SEM_VALIDADE_FISCAL) VALUES (4, 'VENDA NFE', '1', 'NF', 'V', "
      "0)");
  // This splits the notes: 5000 stays in the category whose document has no fiscal validity, and
  // 5001 moves to one that has it. With both selected, only 5000 may be printed and marked.
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 4 "
      "WHERE SEQUENCIAL_NOTA_SAIDA = 5001");
  struct Caso {
    std::vector<int> notas;
    const char* depois;
  } casos[] = {
      {{5000}, "5000:I:5000 5001:G:5001 5002:C:5002"},
      {{5001, 5000}, "5000:I:5000 5001:G:5001 5002:C:5002"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.notas.size());
    // The first case leaves note 5000 printed; it goes back to generated, so the second case
    // proves its own change.
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SITUACAO = 'I'");
    std::string texto;
    // The text is taken while the preview is still open, since the pages are reached through its
    // viewer. Leaving the preview lets the click go on.
    ui.onModal<TF_Preview>([&](TF_Preview& p) {
      texto = PdfText(RenderPdf(p.ppViewer1->Report()->Pages()));
      p.B_Sair->userClick();
    });
    F_Nota_Faturada->Hide();
    Seleciona(c.notas);
    F_Nota_Faturada->b_imprime_nota->userClick();
    EXPECT_NE(texto.find("00005000"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("00005001"), std::string::npos);
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(Notas(), c.depois);
    ui.verifyAllConsumed();
  }
  EXPECT_TRUE(chamadas.empty());
}

TEST_F(NotaFaturadaImprimeTest, DuplicatasHandTheSelectedNotesToTheirLayout) {
  Seleciona({5001, 5000});
  // Set by hand so that the check below has something to see: printing duplicatas has to reset it.
  F_Nota_Faturada->VerificouCondEspeciais = true;
  F_Nota_Faturada->b_imprime_duplicata->userClick();
  ASSERT_EQ(chamadas.size(), 1u);
  // The duplicata button fills both keys with the selected notes, whereas the note button in the
  // meat branch is checked on key 0 alone.
  EXPECT_EQ(chamadas[0].chave1, (std::vector<int>{5000, 5001}));
  EXPECT_EQ(chamadas[0].chave0, (std::vector<int>{5000, 5001}));
  EXPECT_FALSE(F_Nota_Faturada->VerificouCondEspeciais);

  // This name is not among the registered exports, so the lookup fails; the number of calls stays
  // at 1 to the end of the test.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_DUPLICATA = 'ImprimeNotaTeste2'");
  Seleciona({5000});
  ui.expectDlg(mtError, "Não foi possível executar a impressão da(s) duplicata(s)!");
  F_Nota_Faturada->b_imprime_duplicata->userClick();

  F_Nota_Faturada->cxGrid1DBTableView1->ClearSelection();
  ui.expectDlg(mtInformation, "ATENÇÃO: É necessário selecionar a(s) duplicata(s) !");
  F_Nota_Faturada->b_imprime_duplicata->userClick();
  EXPECT_EQ(chamadas.size(), 1u);
}

// Production NF-e prints the notes of such categories on this document
// once the generator has run; here it is shown for the notes handed over.
TEST_F(NotaFaturadaImprimeTest, DocumentWithoutFiscalValidityShowsItsNotesAndMarksThemPrinted) {
  db.exec("UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET GERA_DOC_SEM_VALIDADE_FISCAL = 1");
  // Handed over like the others, but without a category it has no document to print: it must be
  // missing from the pages and keep its situation.
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
      "SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (5003, 5003, 1, 'G', 500)");  // no category
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
      "CODIGO_INDICE) VALUES (1, '5000-1', 10, 2)");
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 5000, 5000)");
  // The issue date has to match the date of the index value below. The title of 10 in index 2 then
  // prints as 10 x 5.5 = 55,00.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET DATA_EMISSAO = :D", {{"D", Variant(TDateTime(kHoje))}});
  db.exec("INSERT INTO VORTA_FIN.VALOR_INDICE VALUES (2, :D, 5.5)",
          {{"D", Variant(TDateTime(kHoje))}});
  // Put in out of order on purpose; the pages still have to come out by note number.
  for (int n : {5001, 5003}) InsereClausulaIn(0, Variant(n));
  InsereClausulaIn(0, Variant(5000));
  std::string texto;
  ui.onModal<TF_Preview>([&](TF_Preview& p) {
    texto = PdfText(RenderPdf(p.ppViewer1->Report()->Pages()));
    p.B_Sair->userClick();
  });
  F_Nota_Faturada->ImprimeDocSemValidade();
  // A page per note, by number; the title in its index's value of the day.
  const size_t quebra = texto.find('\f');
  ASSERT_NE(quebra, std::string::npos) << texto;
  EXPECT_NE(texto.find("00005000"), std::string::npos);
  EXPECT_LT(texto.find("00005000"), quebra);
  EXPECT_GT(texto.find("00005001"), quebra);
  EXPECT_NE(texto.find("55,00"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("00005003"), std::string::npos);
  EXPECT_EQ(Notas(), "5000:I:5000 5001:I:5001 5002:C:5002 5003:G:5003");
}

// An agricultural company: note 5000 sells 10 boxes of 2 l of product 20
// for soybeans (culture 1), and product 21 whose litre product was ordered
// without a culture; note 5001 already has prescription 1 for its item.
class ReceituarioTest : public NotaFaturadaImprimeTest {
 protected:
  ReceituarioTest() {
    // The base constructor has already made the list, but it has not been shown yet; the
    // prescription and delivery buttons appear once it is shown with this branch.
    db.exec("UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI' WHERE CODIGO_EMPRESA = 1");
    db.exec("INSERT INTO VORTA_MAT.UNIDADE_MEDIDA VALUES ('ha', 'HECTARE')");
    for (int m : {200, 201})
      db.exec(
          "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, "
          "CODIGO_UNIDADE_MEDIDA) VALUES (:M, "
          "'HERBICIDA', 'l')",
          {{"M", Variant(m)}});
    // Product 21 is a box of 4 litres and product 22 the single litre of the same material 201.
    // The note sells the box while the order names the litre, so the missing culture has to be
    // traced from one to the other.
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
        "CODIGO_MATERIAL, UNIDADE, QUANTIDADE_CAIXA, METODO_CONVERSAO) VALUES "
        "(20, 20, 'HERBICIDA CX 2L', 200, 'cx', 2, 'M'), (21, 21, 'FUNGICIDA CX', 201, 'cx', 4, "
        "'M'), (22, 22, 'FUNGICIDA L', 201, 'l', 1, 'M')");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, ID_CULTURA) VALUES (5001, 5000, 20, 10, 1), "
        "(5002, 5000, 22, 1, NULL)");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
        "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (1, 5000, 5001, 20, 10), "
        "(2, 5000, 5002, 21, 1), (3, 5001, 5001, 20, 1)");
    db.exec("INSERT INTO VORTA_AGR.CULTURA VALUES (1, 'SOJA')");
    db.exec("INSERT INTO VORTA_AGR.PRAGA VALUES (1, 'BUVA')");
    // The handling text tests the line width: 125 characters just fit, 126 do not, and a short
    // last line follows.
    db.exec(
        "INSERT INTO VORTA_AGR.RECOMENDACAO_PRODUTO (ID_RECOMENDACAO_PRODUTO, CODIGO_MATERIAL, "
        "ID_CULTURA, ID_PRAGA, NOME_COMERCIAL, DOSE, UNIDADE_DOSE, UNIDADE_AREA, "
        "NUMERO_APLICACOES, MANUSEIO) VALUES (1, 200, 1, 1, 'MATA-MATO', 1.5, 'l', 'ha', 2, :M)",
        {{"M", Variant(std::string(125, 'a') + "\r\n" + std::string(126, 'b') + "\r\nfim")}});
    db.exec(
        "INSERT INTO VORTA_AGR.AGRONOMO (ID_AGRONOMO, NOME, CPF) VALUES (7, 'ANA AGRONOMA', "
        "'12345678900'), (8, 'BETO SEM ART', '1')");
    // The last value separates the two agronomists: the one with 0 can be chosen, the one with 1
    // cannot, so the search is expected to offer a single person.
    db.exec("INSERT INTO VORTA_AGR.AGRONOMO_ART VALUES (1, 7, 'ART-77', 0), (2, 8, 'ART-88', 1)");
    // Item 3 already has its prescription. Number 1 is thereby taken, and the one issued in the
    // first test has to become 2.
    db.exec(
        "INSERT INTO VORTA_AGR.EMISSAO_RECEITUARIO (ID_EMISSAO_RECEITUARIO, NUMERO_RECEITUARIO, "
        "ID_ITEM_SAIDA_PRODUTO, ID_RECOMENDACAO_PRODUTO, ID_AGRONOMO, ID_AGRONOMO_ART) VALUES "
        "(100, 1, 3, 1, 7, 1)");
  }
};

TEST_F(ReceituarioTest, MissingPrescriptionsAreIssuedOnceAnAgronomistIsChosenThenPrinted) {
  Seleciona({5001, 5000});
  ASSERT_TRUE(F_Nota_Faturada->b_receituario->Visible());
  ui.expectDlg(mtWarning,
               "As receitas para os produtos 21 não foram geradas porque não possuem culturas no "
               "cadastro de pedidos !");
  // With a single record in the search, pressing OK is enough to choose agronomist 7.
  ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
    EXPECT_EQ(p.Query->RecordCount(), 1);  // only agronomists with an open ART
    p.B_OK->userClick();
  });
  ui.onModal<TF_Receituarios>([&](TF_Receituarios& d) {
    TQuery* q = d.Q_ReceituarioB;
    ASSERT_EQ(q->RecordCount(), 2);
    // By note: 5000's new prescription first.
    EXPECT_EQ(q->FieldByName("NUMERO_RECEITUARIO")->AsInteger(), 2);
    EXPECT_EQ(q->FieldByName("PRODUTO")->AsString(), "20       - HERBICIDA CX 2L");

    // Nothing selected, then a printer setup cancelled: nothing printed.
    ui.expectDlg(mtInformation, "ATENÇÃO: É necessário selecionar o(s) receituario(s) !");
    d.b_Imprimir->userClick();
    d.b_Selecionar->userClick();
    // Cancelling the printer setup keeps the selection, so the second attempt below prints without
    // selecting again.
    ui.expectFileDialog("TPrintDialog").cancel();
    d.b_Imprimir->userClick();
    EXPECT_TRUE(RecordedPrintJobs().empty());

    ui.expectFileDialog("TPrintDialog").confirm();
    d.b_Imprimir->userClick();
    d.B_Sair->userClick();
  });
  F_Nota_Faturada->b_receituario->userClick();

  // Reads as agronomist 7, ART 1 and sales item 1: the person chosen in the search, the open ART
  // that belongs to them, and the item that had no prescription.
  EXPECT_EQ(db.value("SELECT ID_AGRONOMO || '/' || ID_AGRONOMO_ART || '/' || ID_ITEM_SAIDA_PRODUTO "
                     "FROM VORTA_AGR.EMISSAO_RECEITUARIO WHERE NUMERO_RECEITUARIO = 2")
                .AsString(),
            "7/1/1");
  auto jobs = RecordedPrintJobs();
  ASSERT_EQ(jobs.size(), 1u);
  // One page for each prescription, the new one and the old one, in a single job.
  EXPECT_EQ(jobs[0].PageCount, 2);
  std::vector<std::string> linhas;
  TStrings texto;
  texto.SetText(jobs[0].Text);
  for (const std::string& l : texto.Lines()) linhas.push_back(l);
  // The first page is note 5000's prescription 2: its number ends at column 56.
  ASSERT_GT(linhas.size(), 30u);
  EXPECT_EQ(linhas[4].substr(48, 8), "       2");
  EXPECT_NE(linhas[9].find("Nota Fiscal Nr. 5000"), std::string::npos);
  // 10 boxes of 2 l at 1,5 l/ha cover 13,333333 ha (in condensed type the
  // unit that follows does not cover it; the text dump overlays them).
  EXPECT_EQ(linhas[17].substr(29, 9), "   13,333") << linhas[17];
  EXPECT_NE(linhas[17].find("1,500l/ha"), std::string::npos) << linhas[17];
  // A handling line of 125 characters takes one line; one of 126 takes two.
  EXPECT_EQ(linhas[25].substr(4), std::string(125, 'a'));
  EXPECT_EQ(linhas[26].substr(4), std::string(125, 'b'));
  EXPECT_EQ(linhas[27].substr(4), "b");
  EXPECT_EQ(linhas[28].substr(4), "fim");
}

// Every box of a prescription with all its data, on the printed page
// (lines from 1, columns from 1); texts in condensed type start at their
// column too.
TEST_F(ReceituarioTest, APrescriptionPrintsEachOfItsBoxesInPlace) {
  db.exec(
      "INSERT INTO VORTA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, CIDADE) "
      "VALUES (3, 'FAZENDA BOA', 'ESTRADA 5', 'MARACAJU')");
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 3, DATA_EMISSAO = 45366 WHERE "
      "SEQUENCIAL_NOTA_SAIDA = 5001");
  db.exec(
      "UPDATE VORTA_AGR.RECOMENDACAO_PRODUTO SET FORMULACAO = 'SL', FORMA_APLICACAO = 'TERRESTRE', "
      "CONCENTRACAO = '480 G/L', EPOCA_APLICACAO = 'PRE-PLANTIO', INTERVALO_SEGURANCA = '30 DIAS', "
      "RECOMENDACAO = :R",
      {{"R", Variant(std::string("USE EPI\r\n") + std::string(200, 'r'))}});
  db.exec(
      "UPDATE VORTA_AGR.AGRONOMO SET CREA = 'CREA-9', VISTO = 'V-1', ENDERECO = 'RUA X', "
      "BAIRRO = 'CENTRO', CIDADE = 'DOURADOS', UF = 'MS' WHERE ID_AGRONOMO = 7");
  // This note's prescription exists already, so nothing is issued and no agronomist search is
  // scripted.
  Seleciona({5001});
  ui.onModal<TF_Receituarios>([&](TF_Receituarios& d) {
    d.b_Selecionar->userClick();
    ui.expectFileDialog("TPrintDialog").confirm();
    d.b_Imprimir->userClick();
    d.B_Sair->userClick();
  });
  F_Nota_Faturada->b_receituario->userClick();
  auto jobs = RecordedPrintJobs();
  ASSERT_EQ(jobs.size(), 1u);
  TStrings texto;
  texto.SetText(jobs[0].Text);
  const std::vector<std::string> linhas(texto.Lines().begin(), texto.Lines().end());
  // Takes positions as the form counts them, from 1. A place beyond the end of the text reads as
  // empty, so the comparison fails with its position instead of going out of range.
  auto em = [&](int linha, int coluna, const std::string& esperado) {
    const size_t l = static_cast<size_t>(linha - 1), c = static_cast<size_t>(coluna - 1);
    const std::string lido =
        l < linhas.size() && c < linhas[l].size() ? linhas[l].substr(c, esperado.size()) : "";
    EXPECT_EQ(lido, esperado) << "at " << linha << ":" << coluna;
  };
  em(5, 49, "       1");
  em(5, 70, "      ART-77");
  em(8, 5, "CLIENTE DEZ");
  em(10, 60, "Nota Fiscal Nr. 5001");
  em(11, 5, "FAZENDA BOA / ESTRADA 5 - MARACAJU");
  em(14, 5, "SOJA");
  em(14, 30, "BUVA");
  em(18, 5, "MATA-MATO");
  em(18, 30, "    1,3333");  // the text dump lays the unit over its narrow last digits
  em(18, 40, "HECTARE");
  em(18, 50, "1,500l/ha");
  em(18, 78, "  2");
  em(21, 5, "SL");
  em(21, 30, "TERRESTRE");
  em(21, 71, "2,0000");
  em(21, 90, "l");
  em(24, 5, "480 G/L");
  em(24, 30, "PRE-PLANTIO");
  em(24, 71, "30 DIAS");
  em(26, 5, std::string(125, 'a'));
  em(37, 5, "USE EPI");
  em(38, 5, std::string(125, 'r'));
  em(39, 5, std::string(75, 'r'));
  em(52, 26, "ANA AGRONOMA");
  em(54, 12, "RUA X CENTRO - DOURADOS/MS");
  em(56, 7, "15/03/2024");
  em(56, 32, "12345678900");
  em(56, 60, "CREA-9");
  em(56, 82, "V-1");
}

TEST_F(ReceituarioTest, DeliveryOrderListsTheRomaneiosNotesStillValid) {
  // Of the three notes one is now printed, one generated and one cancelled; the first two count as
  // valid.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = 5001");
  // A single note is selected, yet 5001 comes along too: the delivery order covers the whole
  // romaneio, not the selection.
  Seleciona({5000});
  ASSERT_TRUE(F_Nota_Faturada->b_ordem_entrega->Visible());
  std::string texto;
  ui.onModal<TF_Preview>([&](TF_Preview& p) {
    texto = PdfText(RenderPdf(p.ppViewer1->Report()->Pages()));
    p.B_Sair->userClick();
  });
  F_Nota_Faturada->b_ordem_entrega->userClick();
  EXPECT_EQ(Chaves(0), (std::vector<int>{5000, 5001}));  // not the cancelled 5002
  EXPECT_NE(texto.find("Ordem de Entrega"), std::string::npos);
  EXPECT_NE(texto.find("HERBICIDA CX 2L"), std::string::npos) << texto;

  // With all notes cancelled, the button has to stop at the message; no preview is scripted for
  // this click.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'C'");
  ui.expectDlg(mtInformation, "Não há ordens de entrega a serem impressas !");
  F_Nota_Faturada->b_ordem_entrega->userClick();
}

}  // namespace
}  // namespace vorta
