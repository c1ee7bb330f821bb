// Document models: office files filled by our own writer, report templates,
// parameters typed or handed over by the console.
#include "edocs/console/U_eDoc.h"
#include "edocs/printing/ModeloOffice.h"
#include "edocs/printing/U_ImprimeDocumento.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/tests/FrameTestPrint.h"
#include "platform/office/Zip.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/report/Printer.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {
namespace {

// An ODF text whose paragraph names the shipment, its plate and carrier.
const std::string kConteudo =
    "<office:text><text:p>Termo do romaneio &lt;&lt;SEQUENCIAL_ROMANEIO&gt;&gt; placa "
    "&lt;&lt;PLACA&gt;&gt; por &lt;&lt;TRANSPORTADORA&gt;&gt;.</text:p></office:text>";

// Shell calls go to a recorder and one office model, id 1, is seeded with its master query and its
// list parameter. No shipment is created here: a test calls Fatura first, and adds the models,
// queries and parameters it needs before it picks a model on the form.
class ModelosDocumento : public EdocsTest {
 protected:
  // Rows go in from the outside in: group, folder, model, then the model's query and parameter,
  // since each one carries the id of the one before it.
  ModelosDocumento() {
    // From here on, opening or printing a file becomes an entry in shell.Calls instead of a
    // started program. The fixed "lp" gives the printing test a known command to compare with.
    Shell::SetRunner(&shell);
    Shell::SetPrintCommand({"lp"});
    // The carrier's name holds <, > and & so that a value written into the XML without escaping
    // would show up in the expected texts. The UPDATE has no WHERE, so it reaches whichever
    // carrier a shipment gets.
    for (const char* sql : {
             "INSERT INTO VORTA.GRUPO_DOCUMENTO (ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (1, "
             "'EXPEDICAO')",
             "INSERT INTO VORTA.GRUPO_DOCUMENTO (ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (2, "
             "'DIRETORIA')",
             "INSERT INTO VORTA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, "
             "ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (10, 1, 'TERMOS')",
             "INSERT INTO VORTA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, "
             "ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (20, 2, 'CONTRATOS')",
             "UPDATE VORTA_VEN.TRANSPORTADORA SET RAZAO_SOCIAL = 'IRMAOS <SILVA> & CIA'",
         })
      db.exec(sql);
    // Membership is by database user, so the name is read from the session and not written here.
    // Group 2 gets no such row, which puts folder 20 out of this user's reach.
    db.exec(
        "INSERT INTO VORTA.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (1, "
        ":U)",
        {{"U", Variant(db.value("SELECT USER FROM DUAL").AsString())}});
    // ODF wants the mimetype entry first and uncompressed, so that the type can be read at a fixed
    // place in the file. The third value of an entry is that stored flag.
    Modelo(1, 10, "TERMO DE COMPROMISSO", "termo.odt", "O",
           WriteZip({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                     {"content.xml", kConteudo, false}}));
    // The column aliases must equal the placeholder names, hence PLACA_VEICULO PLACA. The outer
    // join keeps a shipment that has no carrier. CHAVE = 3 is the same number as the ORDEM of the
    // list parameter added next, not its id, which is 103. ORDER BY settles which shipment gets
    // which file number.
    Query(1, 1, "ROMANEIOS",
          "SELECT R.SEQUENCIAL_ROMANEIO, R.PLACA_VEICULO PLACA, T.RAZAO_SOCIAL TRANSPORTADORA "
          "FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.TRANSPORTADORA T WHERE "
          "T.SEQUENCIAL_TRANSPORTADORA (+) = R.SEQUENCIAL_TRANSPORTADORA AND "
          "R.SEQUENCIAL_ROMANEIO IN (SELECT TO_NUMBER(C.CARACTER) FROM VORTA.CLAUSULA_IN C WHERE "
          "C.CHAVE = 3) "
          "ORDER BY R.SEQUENCIAL_ROMANEIO");
    Parametro(1, "SEQUENCIAL_ROMANEIO", "Romaneios", "LISTA DE VALORES", "", 3);
  }
  // Shell holds a pointer to the member below, so it is cleared here, before the member is
  // destroyed; otherwise the next test to use Shell would follow a dangling pointer.
  ~ModelosDocumento() override {
    Shell::SetRunner(nullptr);
    Shell::SetPrintCommand({});
  }

  // The folder decides the group and so who can find the model. In these tests tipo "O" goes with
  // an office file and "R" with a report layout in JSON. The content is bound as bytes because a
  // zip holds zero bytes that text could lose.
  void Modelo(int id, int pasta, const std::string& descricao, const std::string& arquivo,
              const std::string& tipo, const std::string& modelo) {
    db.exec(
        "INSERT INTO VORTA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, NOME_ARQUIVO, "
        "MODELO, TIPO, ID_GRUPO_DOCUMENTO_PASTA) VALUES (:I, :D, :A, :M, :T, :P)",
        {{"I", Variant(id)},
         {"D", Variant(descricao)},
         {"A", Variant(arquivo)},
         {"M", Variant(Bytes(modelo.begin(), modelo.end()))},
         {"T", Variant(tipo)},
         {"P", Variant(pasta)}});
  }
  // With pesquisa at 1 the query serves a parameter's lookup and makes no documents; the default 0
  // is for a query that feeds the model.
  void Query(int id, int modelo, const std::string& nome, const std::string& sql,
             int pesquisa = 0) {
    db.exec(
        "INSERT INTO VORTA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, "
        "ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL, PESQUISA) VALUES (:I, :M, :N, :S, :P)",
        {{"I", Variant(id)},
         {"M", Variant(modelo)},
         {"N", Variant(nome)},
         {"S", Variant(sql)},
         {"P", Variant(pesquisa)}});
  }
  // The id is worked out from the order and the model: order 3 of model 1 gives 103, order 1 of
  // model 2 gives 201. Two parameters of one model therefore need different orders, and orders
  // must stay below 100.
  void Parametro(int modelo, const std::string& nome, const std::string& rotulo,
                 const std::string& tipo, const std::string& padrao, int ordem) {
    db.exec(
        "INSERT INTO VORTA.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO_PARAMETRO, "
        "ID_MODELO_DOCUMENTO, NOME, LABEL, TIPO, VALOR_DEFAULT, TAMANHO, ORDEM) VALUES "
        "(:O + 100 * :M, :M, :N, :L, :T, :V, 120, :O)",
        {{"M", Variant(modelo)},
         {"N", Variant(nome)},
         {"L", Variant(rotulo)},
         {"T", Variant(tipo)},
         {"V", Variant(padrao)},
         {"O", Variant(ordem)}});
  }
  // The text part of a filled office file.
  static std::string Conteudo(const std::string& arquivo) {
    for (const ZipEntry& e : ReadZip(ReadFileText(arquivo)))
      if (e.Name == "content.xml") return e.Data;
    // A file without the part yields an empty text, which fails the caller's comparison instead of
    // stopping the test.
    return {};
  }

  // Each entry of Calls is one command split into its words; for an opened document the last word
  // is the file's path.
  ShellRecorder shell;
};

TEST_F(ModelosDocumento, EachRowOfTheMasterQueryFillsItsOwnCopyOfTheOfficeModel) {
  Fatura(7);
  Fatura(8);
  Fatura(9);
  auto tela = Create<TF_ImprimeDocumento>();
  tela->Show();
  // Leaving the field loads the model and builds one control per parameter, named after it.
  // Looking for "SEQUENCIAL_ROMANEIO" before this step would find nothing.
  tela->edtDocumento->typeAndLeave("1");
  EXPECT_EQ(tela->lblDocumento->Caption, "TERMO DE COMPROMISSO");
  auto* lista = tela->FindComponent<TMemo>("SEQUENCIAL_ROMANEIO");
  ASSERT_NE(lista, nullptr);
  EXPECT_NE(tela->FindComponent("lblSEQUENCIAL_ROMANEIO"), nullptr);
  // Typed out of order on purpose: the query sorts, so the files come out as 7, 8, 9 and the loop
  // below can expect 7 + i.
  lista->SetText("7\r\n9\r\n8");
  ui.expectBox("Processo Concluído!");
  tela->B_Visualiza->userClick();
  // Both sizes are asserted, not just expected, because the loop indexes both lists up to 2.
  ASSERT_EQ(tela->Documentos.size(), 3u);
  ASSERT_EQ(shell.Calls.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(shell.Calls[i].back(), tela->Documentos[i]);
    // A number from 1 is put between name and extension: termo.odt becomes termo1.odt, termo2.odt
    // and termo3.odt.
    EXPECT_EQ(ExtractFileName(tela->Documentos[i]), "termo" + std::to_string(i + 1) + ".odt");
    EXPECT_EQ(Conteudo(tela->Documentos[i]),
              "<office:text><text:p>Termo do romaneio " + std::to_string(7 + i) +
                  " placa ABC1D23 por IRMAOS &lt;SILVA&gt; &amp; CIA.</text:p></office:text>");
  }
  // The model's ODF container stays valid: its type entry first and stored.
  std::vector<ZipEntry> partes = ReadZip(ReadFileText(tela->Documentos[0]));
  EXPECT_EQ(partes[0].Name, "mimetype");
  EXPECT_TRUE(partes[0].Stored);
}

TEST_F(ModelosDocumento, PrintingAnOfficeModelAsksThePrinterFirst) {
  Fatura(7);
  auto tela = Create<TF_ImprimeDocumento>();
  tela->Show();
  tela->edtDocumento->typeAndLeave("1");
  tela->FindComponent<TMemo>("SEQUENCIAL_ROMANEIO")->SetText("7");
  // Cancelling ends the run before anything reaches the shell, and no closing box is expected. The
  // second click then works from the same form with the values already typed.
  ui.expectFileDialog("TPrintDialog").cancel();
  tela->B_Imprime->userClick();
  EXPECT_TRUE(shell.Calls.empty());
  ui.expectFileDialog("TPrintDialog").confirm();
  ui.expectBox("Processo Concluído!");
  tela->B_Imprime->userClick();
  ASSERT_EQ(shell.Calls.size(), 1u);
  EXPECT_EQ(shell.Calls[0], Shell::PrintCommand(tela->Documentos[0]));
}

TEST_F(ModelosDocumento, AReportModelPrintsItsQueryWithTheTypedParameters) {
  Fatura(7);
  Fatura(8);
  // "dados" names the query as RBpp_ followed by its NOME, ROMANEIOS, so the layout and the query
  // below have to be renamed together. The file name is empty, as the layout itself is the model.
  Modelo(2, 10, "ROMANEIOS DO DIA", "", "R",
         R"({"dados": "RBpp_ROMANEIOS", "titulo": {"altura": 8, "itens": [
               {"tipo": "rotulo", "texto": "Romaneios", "x": 0, "y": 0, "largura": 40}]},
             "detalhe": {"altura": 5, "itens": [
               {"tipo": "campo", "campo": "SEQUENCIAL_ROMANEIO", "x": 0, "y": 0, "largura": 20},
               {"tipo": "campo", "campo": "PLACA_VEICULO", "x": 25, "y": 0, "largura": 30}]}})");
  // The binds :DATA and :PLACA carry the names of the two parameters added below.
  Query(2, 2, "ROMANEIOS",
        "SELECT SEQUENCIAL_ROMANEIO, PLACA_VEICULO FROM VORTA_VEN.ROMANEIO WHERE DATA >= :DATA "
        "AND PLACA_VEICULO LIKE :PLACA ORDER BY 1");
  Parametro(2, "DATA", "Data", "Data", "", 1);
  // The default % matches any plate, so without the text typed later both shipments would be
  // printed.
  Parametro(2, "PLACA", "Placa", "Caracter", "%", 2);
  // A different plate on shipment 8 is what lets ABC% leave only shipment 7.
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET PLACA_VEICULO = 'XYZ9K88' WHERE SEQUENCIAL_ROMANEIO = 8");
  auto tela = Create<TF_ImprimeDocumento>();
  tela->Show();
  tela->edtDocumento->typeAndLeave("2");
  tela->FindComponent<TEdit>("PLACA")->SetText("ABC%");
  ui.expectFileDialog("TPrintDialog").confirm();
  tela->B_Imprime->userClick();
  std::vector<PrintJob> jobs = RecordedPrintJobs();
  ASSERT_EQ(jobs.size(), 1u);
  // The title comes once, then a line per row with its fields joined by " | ". Shipment 8 is
  // missing because XYZ9K88 does not match ABC%.
  EXPECT_EQ(jobs[0].Text, "Romaneios\n7 | ABC1D23\n");
  // "&Visualiza" shows the same rows in the library's viewer.
  std::vector<std::string> previews;
  LePreviews(previews);
  tela->B_Visualiza->userClick();
  ASSERT_EQ(previews.size(), 1u);
  EXPECT_NE(previews[0].find("ABC1D23"), std::string::npos) << previews[0];
  // Still the one job from the print above: a preview adds none.
  EXPECT_EQ(RecordedPrintJobs().size(), 1u);
}

TEST_F(ModelosDocumento, AParameterWithALookupShowsItsDescriptionAndFeedsNoDocument) {
  Fatura(7);
  Query(5, 1, "TRANSPORTADORAS",
        "SELECT SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL FROM VORTA_VEN.TRANSPORTADORA", 1);
  Parametro(1, "TRANSPORTADORA", "Transportadora", "Caracter", "", 1);
  // Parametro leaves these two columns out, so the link to lookup query 5 is made afterwards.
  db.exec(
      "UPDATE VORTA.MODELO_DOCUMENTO_PARAMETRO SET PESQUISA_DESCRICAO = 1, "
      "ID_MODELO_DOCUMENTO_QUERY = 5 WHERE NOME = 'TRANSPORTADORA'");
  auto tela = Create<TF_ImprimeDocumento>();
  tela->Show();
  tela->edtDocumento->typeAndLeave("1");
  // One parameter gives three controls here: the edit bears its plain name, the description label
  // adds lblPsq in front and the search button psq.
  auto* edit = tela->FindComponent<TEdit>("TRANSPORTADORA");
  auto* descricao = tela->FindComponent<TLabel>("lblPsqTRANSPORTADORA");
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(descricao, nullptr);
  // A code that is no row's, quoted as it may be, finds nothing.
  edit->typeAndLeave("5' OR '1'='1");
  // Joined into the statement as text, the typed value would hold for every carrier and a name
  // would appear. The empty caption shows that it is compared as a single value.
  EXPECT_EQ(descricao->Caption, "");
  // The handler is set before the click, since the search window is modal and the click returns
  // only once it has closed.
  ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
    p.Word_Search->typeText("5");
    p.B_Localiza->userClick();
  });
  tela->FindComponent<TSpeedButton>("psqTRANSPORTADORA")->userClick();
  EXPECT_EQ(edit->Text(), "5");
  // The caption shows the name with its plain < and &; escaping belongs to the writing of the
  // file, not to the screen.
  EXPECT_EQ(descricao->Caption, "IRMAOS <SILVA> & CIA");
  tela->FindComponent<TMemo>("SEQUENCIAL_ROMANEIO")->SetText("7");
  ui.expectBox("Processo Concluído!");
  tela->B_Visualiza->userClick();
  // Shipment 7 alone makes a document; the rows of the lookup query make none.
  EXPECT_EQ(tela->Documentos.size(), 1u);
}

TEST_F(ModelosDocumento, AStoredStatementCanReadButNeverWrite) {
  Fatura(7);
  // Added without the lookup flag, so it runs along with the valid master query when the model is
  // filled.
  Query(3, 1, "APAGA", "DELETE FROM VORTA_VEN.ROMANEIO");
  auto tela = Create<TF_ImprimeDocumento>();
  tela->Show();
  tela->edtDocumento->typeAndLeave("1");
  tela->B_Visualiza->userClick();
  // The refusal surfaces as a single error, the shipment is still there, and no document is
  // opened, not even one from the valid query.
  ASSERT_EQ(takeErrors().size(), 1u);
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 1);
  EXPECT_TRUE(shell.Calls.empty());
}

TEST_F(ModelosDocumento, OnlyTheModelsOfTheUsersGroupsAreFound) {
  // Folder 20 belongs to group 2. The content "x" is no zip, which does not matter because the
  // model is never found.
  Modelo(4, 20, "CONTRATO", "contrato.odt", "O", "x");
  auto tela = Create<TF_ImprimeDocumento>();
  tela->Show();
  ui.expectBox("Informe um modelo antes !!!");
  tela->B_Visualiza->userClick();
  ui.expectDlg(mtWarning, "Atenção! Documento não localizado. Por favor verifique.");
  tela->edtDocumento->typeAndLeave("4");
  // A model of another group is answered as not found, and the caption falls back to the text for
  // no model.
  EXPECT_EQ(tela->lblDocumento->Caption, "<Nenhum>");
}

// A word processor splits a paragraph's text into runs where formatting,
// spelling marks or edits change: a placeholder is found across them, within
// its paragraph.
TEST(ModeloOffice, APlaceholderSplitAcrossRunsIsFilledWithinItsParagraph) {
  // parte is the zip entry that holds the text, which differs by format; modelo and esperado are
  // that entry before and after filling. The value goes whole into the run where the placeholder
  // opens, and the later runs lose only their share of it: "<<PLA", "CA>" and ">" leave an emptied
  // run with its bold kept. The marks in the last two paragraphs stay, as no placeholder crosses a
  // paragraph.
  struct Caso {
    const char* arquivo;
    const char* parte;
    const char* modelo;
    const char* esperado;
  } casos[] = {
      {"termo.docx", "word/document.xml",
       "<w:body><w:p><w:r><w:t>Placa </w:t></w:r><w:r><w:t>&lt;&lt;PLA</w:t></w:r>"
       "<w:proofErr w:type=\"spellStart\"/><w:r><w:rPr><w:b/></w:rPr><w:t>CA&gt;</w:t></w:r>"
       "<w:r><w:t xml:space=\"preserve\">&gt; por &lt;&lt;TRANSPORTADORA&gt;&gt;.</w:t></w:r>"
       "</w:p><w:p><w:r><w:t>&lt;&lt;PLACA</w:t></w:r></w:p><w:p><w:r><w:t>&gt;&gt;</w:t></w:r>"
       "</w:p></w:body>",
       "<w:body><w:p><w:r><w:t>Placa </w:t></w:r><w:r><w:t xml:space=\"preserve\">ABC1D23 "
       "&lt;&lt;X&gt;&gt;</w:t></w:r><w:proofErr w:type=\"spellStart\"/><w:r><w:rPr><w:b/>"
       "</w:rPr><w:t></w:t></w:r><w:r><w:t xml:space=\"preserve\"> por IRMAOS &lt;SILVA&gt; "
       "&amp; CIA.</w:t></w:r></w:p><w:p><w:r><w:t>&lt;&lt;PLACA</w:t></w:r></w:p><w:p><w:r>"
       "<w:t>&gt;&gt;</w:t></w:r></w:p></w:body>"},
      {"termo.odt", "content.xml",
       "<office:text><text:p>Romaneio &lt;&lt;SEQUENCIAL_<text:span text:style-name=\"T1\">"
       "ROMANEIO&gt;&gt;</text:span>!</text:p></office:text>",
       "<office:text><text:p>Romaneio 7<text:span text:style-name=\"T1\"></text:span>!"
       "</text:p></office:text>"},
  };
  for (const Caso& c : casos) {
    TModeloOffice modelo;
    ASSERT_TRUE(modelo.Carrega(c.arquivo, WriteZip({{c.parte, c.modelo, false}})));
    // The case's file name ends the path, which keeps its extension and keeps the two cases apart.
    const std::string destino = Folders::TempFolder() + "vorta-modelo-" + c.arquivo;
    // A value that holds a placeholder is written as it is, never searched.
    modelo.Grava(destino, {{"PLACA", "ABC1D23 <<X>>"},
                           {"X", "nada"},
                           {"TRANSPORTADORA", "IRMAOS <SILVA> & CIA"},
                           {"SEQUENCIAL_ROMANEIO", "7"}});
    std::string parte;
    for (const ZipEntry& e : ReadZip(ReadFileText(destino)))
      if (e.Name == c.parte) parte = e.Data;
    // A mismatch is only expected against, not asserted, so the temporary file is still deleted
    // below.
    EXPECT_EQ(parte, c.esperado) << c.arquivo;
    DeleteFile(destino);
  }
}

TEST_F(ModelosDocumento, TheConsolePrintsTheCommitmentTermOfTheSelectedShipments) {
  Fatura(7);
  // The console learns from this parameter which model is the term; "1" is the model seeded by the
  // fixture.
  ParametroVendas("ID_DOCUMENTO_TERMO_COMPROMISSO", "1");
  Romaneio(7, [&](TF_eDoc& f) {
    // The term covers the selected shipments, so the selection comes first. Nothing is typed: the
    // console hands the list over itself.
    f.btnSelecionarTodos->userClick();
    ui.expectBox("Processo Concluído!");
    f.btnTermoCompromisso->userClick();
  });
  ASSERT_EQ(shell.Calls.size(), 1u);
  EXPECT_NE(Conteudo(shell.Calls[0].back()).find("Termo do romaneio 7 placa ABC1D23"),
            std::string::npos);
}

}  // namespace
}  // namespace vorta
