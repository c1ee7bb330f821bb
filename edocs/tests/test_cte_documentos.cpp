// "Documentos" on the console's CT-e page: the dialog of the CT-e's
// documents - the service contract, the freight taker's declarations, the
// freight letter and the trip's fuel orders - each read back from what it
// produced.
#include "edocs/console/U_eDoc.h"
#include "edocs/cte/U_eDocImpressaoDocumentos.h"
#include "edocs/tests/CTeTest.h"
#include "frame/tests/PlanCheck.h"
#include "platform/core/ScopeExit.h"
#include "platform/office/Zip.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/report/Printer.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

// An ODF text naming the CT-e and its taker.
const std::string kDeclaracao =
    "<office:text><text:p>Declaro que o CT-e &lt;&lt;NUMERO_DOCUMENTO&gt;&gt; de "
    "&lt;&lt;TOMADOR&gt;&gt; foi entregue.</text:p></office:text>";

// A report template listing the CT-e of key 17.
const char* const kContrato =
    R"({"dados": "RBpp_CONTRATO", "titulo": {"altura": 8, "itens": [
          {"tipo": "rotulo", "texto": "CONTRATO DE PRESTACAO DE SERVICO", "x": 0, "y": 0,
           "largura": 120}]},
        "detalhe": {"altura": 5, "itens": [
          {"tipo": "rotulo", "texto": "CT-e", "x": 0, "y": 0, "largura": 15},
          {"tipo": "campo", "campo": "NUMERO_DOCUMENTO", "x": 15, "y": 0, "largura": 20},
          {"tipo": "campo", "campo": "SUBCONTRATADO", "x": 40, "y": 0, "largura": 80}]}})";

// Fixture for the "Documentos" dialog. The constructor seeds trip, contract, letter and fuel rows
// over two CT-e and stores two document models with their queries. Documentos() then drives the
// console page and the dialog. Results come back by three routes: preview texts for reports,
// `shell` for office files handed to a program, and the database for what printing records.
class DocumentosCTe : public CTeTest {
 protected:
  // CT-e 7 and 8, authorised, of trip 1 (the trip order subcontracted to
  // the truck owner 800, a freight letter for 7, one open fuel order);
  // the contract model (a report) and the client's declaration (an office
  // file) in a folder of the user's group.
  DocumentosCTe() {
    // The runner is static state pointing at a member of this object. The constructor body runs
    // once `shell` is already built, so the pointer is valid from the moment it is set.
    Shell::SetRunner(&shell);
    Shell::SetPrintCommand({"lp"});
    NovoCTe(7);
    NovoCTe(8);
    // The order matters at the top: the first UPDATE has no WHERE, so both CT-e must exist before
    // it and both become authorised and subcontracted to 800. CTE_VIAGEM names CT-e 7 alone; CT-e
    // 8 reaches trip 1 through ID_CTE_VIAGEM_PEDIDO. The letter, number 70, belongs to 7, which is
    // why two contracts but a single letter are expected later.
    for (const char* sql : {
             "UPDATE VORTA_FIS.CTE SET SITUACAO = 'A', EMITENTE_ID_ENTIDADE = 101, "
             "SUBCONTRATADO_ID_ENTIDADE = 800, ID_CTE_VIAGEM_PEDIDO = 1",
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, "
             "CIDADE, UF) VALUES (800, 800, 'JOAO CAMINHONEIRO', '111.222.333-44', 'UBERLANDIA', "
             "'MG')",
             "INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (1, 7)",
             "INSERT INTO VORTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, "
             "SUBCONTRATACAO) VALUES (1, 1, 1)",
             "INSERT INTO VORTA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, "
             "TOTAL_SUBCONTRATACAO, VALOR_SUBCONTRATACAO) VALUES (70, 7, 2000, 2500)",
             "INSERT INTO VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, "
             "ID_CTE_VIAGEM, CODIGO_ORDEM_ABASTECIMENTO, PLACA, COMPLETAR_TANQUE, COMBUSTIVEL) "
             "VALUES (1, 1, 501, 'ABC1D23', 1, 'DIESEL S10')",
             "INSERT INTO VORTA.GRUPO_DOCUMENTO (ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (1, "
             "'TRANSPORTE')",
             "INSERT INTO VORTA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, "
             "ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (10, 1, 'CONTRATOS')",
             "UPDATE VORTA_VEN.PARAMETROS SET ID_MODELO_DOCUMENTO_CONTRATO = 1",
             "INSERT INTO VORTA_VEN.DOCUMENTOS_TRANSPORTADORA (ID_DOCUMENTOS_TRANSPORTADORA, "
             "CODIGO_EMPRESA, ID_ENTIDADE, ID_MODELO_DOCUMENTO) VALUES (1, 1, 100, 2)",
         })
      db.exec(sql);
    // Membership is stored under the database's own session user, read from DUAL, so the fixture
    // works under whichever login runs it. The "fora do grupo" case breaks this very row to hide
    // the models.
    db.exec(
        "INSERT INTO VORTA.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (1, :U)",
        {{"U", Variant(db.value("SELECT USER FROM DUAL").AsString())}});
    // Ids 1 and 2 are fixed by the rows above: PARAMETROS points at model 1 as the contract and
    // DOCUMENTOS_TRANSPORTADORA at model 2 as the declaration of entity 100. Renumbering a model
    // means changing its reference too.
    Modelo(1, "CONTRATO DE TRANSPORTE", "", "R", kContrato);
    // The template's "dados" entry is this query's name with RBpp_ in front, so the two change
    // together. The outer join keeps a CT-e in the list when its subcontracted entity is not
    // found. The ids come from CLAUSULA_IN under key 17, not from a bound parameter.
    Query(1, 1, "CONTRATO",
          "SELECT C.NUMERO_DOCUMENTO, E.NOME SUBCONTRATADO FROM VORTA_FIS.CTE C, "
          "VORTA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE (+) = C.SUBCONTRATADO_ID_ENTIDADE AND "
          "C.ID_CTE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 17)");
    // The ODF package format wants "mimetype" as the first entry, stored uncompressed, hence its
    // place ahead of content.xml.
    Modelo(2, "DECLARACAO DE ENTREGA", "declaracao.odt", "O",
           WriteZip({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                     {"content.xml", kDeclaracao, false}}));
    // ID_CTE is selected although the text has no placeholder for it: the detail query TOMADOR
    // binds :ID_CTE from this query's row. Dropping the column would leave the detail without its
    // link.
    Query(2, 2, "CTE",
          "SELECT C.ID_CTE, C.NUMERO_DOCUMENTO FROM VORTA_FIS.CTE C WHERE C.ID_CTE IN (SELECT "
          "CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 17)");
    // The taker follows its CT-e.
    Query(3, 2, "TOMADOR",
          "SELECT E.NOME TOMADOR FROM VORTA_FIS.CTE C, VORTA_VEN.ENTIDADE E WHERE C.ID_CTE = "
          ":ID_CTE AND E.ID_ENTIDADE = C.DESTINATARIO_ID_ENTIDADE",
          2);
  }
  // The destructor body runs before the members are destroyed, so the runner is detached while
  // `shell` still exists. The print command is static as well and would otherwise carry over into
  // the next test.
  ~DocumentosCTe() override {
    Shell::SetRunner(nullptr);
    Shell::SetPrintCommand({});
  }

  // Stores a model in folder 10, which belongs to the group the session user is in. The body is
  // bound as bytes, so the JSON of a report (`tipo` "R") and the binary ZIP of an office file
  // ("O") go through the same column unchanged.
  void Modelo(int id, const std::string& descricao, const std::string& arquivo,
              const std::string& tipo, const std::string& modelo) {
    db.exec(
        "INSERT INTO VORTA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, NOME_ARQUIVO, "
        "MODELO, TIPO, ID_GRUPO_DOCUMENTO_PASTA) VALUES (:I, :D, :A, :M, :T, 10)",
        {{"I", Variant(id)},
         {"D", Variant(descricao)},
         {"A", Variant(arquivo)},
         {"M", Variant(Bytes(modelo.begin(), modelo.end()))},
         {"T", Variant(tipo)}});
  }
  // Adds a query to a model. A `master` of 0, the default, becomes NULL through NULLIF and makes a
  // top-level query; another value is the id of the query it follows, as with query 3, which
  // follows query 2.
  void Query(int id, int modelo, const std::string& nome, const std::string& sql, int master = 0) {
    db.exec(
        "INSERT INTO VORTA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, "
        "ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL, ID_QUERY_MASTER) VALUES (:I, :M, :N, :S, "
        "NULLIF(:Q, 0))",
        {{"I", Variant(id)},
         {"M", Variant(modelo)},
         {"N", Variant(nome)},
         {"S", Variant(sql)},
         {"Q", Variant(master)}});
  }
  // Reads the text part out of an ODF file. With no content.xml in the archive it answers an empty
  // string, so a search for the expected sentence fails instead of passing unnoticed.
  static std::string Conteudo(const std::string& arquivo) {
    for (const ZipEntry& e : ReadZip(ReadFileText(arquivo)))
      if (e.Name == "content.xml") return e.Data;
    return {};
  }
  // Counts occurrences by restarting the search one character after each hit, so overlapping ones
  // count as well: "aa" is found twice in "aaa".
  static int Vezes(const std::string& texto, const std::string& parte) {
    int n = 0;
    for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
    return n;
  }

  // "Documentos" on the CT-e page with CT-e `ids` ticked; `pessoa` works
  // the dialog. Answers the texts of the reports previewed meanwhile.
  std::vector<std::string> Documentos(
      const std::vector<int>& ids, const std::function<void(TF_eDocImpressaoDocumentos&)>& pessoa) {
    std::vector<std::string> textos;
    LePreviews(textos);
    // The handler has to be registered before the button is clicked, since the dialog opens and
    // closes inside that click. Close() follows `pessoa` here, so the callers never close the
    // dialog themselves.
    ui.onModal<TF_eDocImpressaoDocumentos>([&](TF_eDocImpressaoDocumentos& d) {
      pessoa(d);
      d.Close();
    });
    CTes(ids, [&](TF_eDoc& f) {
      f.marcarTodos(true);
      f.btnDocumentos->userClick();
    });
    return textos;
  }

  // Records each command as its argument list: the program is at the front and the document's path
  // at the back. Setting Answer to false makes the launch count as failed.
  ShellRecorder shell;
};

TEST_F(DocumentosCTe, EachDocumentOfTheCTeIsProducedAndTheLettersGetTheirIncomingNote) {
  std::vector<bool> habilitadas;
  const std::vector<std::string> textos = Documentos({7, 8}, [&](TF_eDocImpressaoDocumentos& d) {
    EXPECT_EQ(d.Caption, "Impressão de Documentos");
    // The state is read before the click, as the dialog offers it, and compared once the dialog is
    // closed.
    for (TCheckBox* c : {d.chkContrato, d.chkDeclaracao, d.chkCartaFrete, d.chkAbastecimento})
      habilitadas.push_back(c->Enabled() && c->Checked());
    ui.expectBox("Processo Concluído!");
    d.B_Visualiza->userClick();
    // The list holds the office copies, one declaration for each of the two CT-e. The four reports
    // previewed in the same run are not in it.
    EXPECT_EQ(d.Documentos.size(), 2u);
  });
  EXPECT_EQ(habilitadas, (std::vector<bool>{true, true, true, true}));
  // One contract per trip CT-e, then the letter of 7 and the fuel order.
  ASSERT_EQ(textos.size(), 4u);
  for (int i : {0, 1})
    EXPECT_NE(textos[i].find("CONTRATO DE PRESTACAO DE SERVICO"), std::string::npos);
  EXPECT_NE(textos[0].find("JOAO CAMINHONEIRO"), std::string::npos);
  // Label and number are separate items of the detail band, at x 0 and x 15, and the gap in the
  // text comes from that layout. Moving either item in the template can change this string.
  EXPECT_NE(textos[0].find("CT-e   7"), std::string::npos);
  EXPECT_NE(textos[1].find("CT-e   8"), std::string::npos);
  EXPECT_EQ(Vezes(textos[2], "CARTA FRETE"), 1);
  EXPECT_EQ(Vezes(textos[2], "0000000000017"), 3);
  EXPECT_NE(textos[3].find("ORDEM DE ABASTECIMENTO"), std::string::npos);
  EXPECT_NE(textos[3].find("COMPLETAR O TANQUE"), std::string::npos);
  // Each CT-e its own copy of the declaration, opened for the user.
  ASSERT_EQ(shell.Calls.size(), 2u);
  for (int i : {0, 1}) {
    const std::string arquivo = shell.Calls[i].back();
    // The copy's name is the model's file name with the CT-e number put before the extension:
    // declaracao.odt gives declaracao-7.odt for i = 0 and declaracao-8.odt for i = 1.
    EXPECT_EQ(ExtractFileName(arquivo), "declaracao-" + std::to_string(7 + i) + ".odt");
    EXPECT_NE(Conteudo(arquivo).find("Declaro que o CT-e " + std::to_string(7 + i) +
                                     " de ACOUGUE BOI BOM LTDA foi entregue."),
              std::string::npos)
        << Conteudo(arquivo);
  }
  EXPECT_EQ(db.count("VORTA_FIS.CTE_CARTA_FRETE_EMISSAO", "ID_CTE_CARTA_FRETE = 70"), 1);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA", "SEQUENCIAL_CARTA_FRETE = 70"), 1);
  // The ids put under key 17 for the model queries are gone after the run. Rows left there would
  // be picked up by the next document produced under the same key.
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 17"), 0);
}
TEST_F(DocumentosCTe, ImprimeSendsEveryDocumentToThePrinterWithoutADialog) {
  RecordingPrinterSink impressora;
  SetPrinterSink(&impressora);
  // Declared after the sink, so it is destroyed first and detaches the sink while that still
  // exists. It also runs when an ASSERT leaves the test early.
  ScopeExit restaura([] { SetPrinterSink(nullptr); });
  const auto textos = Documentos({7}, [&](TF_eDocImpressaoDocumentos& d) {
    ui.expectBox("Processo Concluído!");
    d.B_Imprime->userClick();
  });
  EXPECT_TRUE(textos.empty());
  // Three jobs for four documents: the declaration is an office file and goes to the "lp" print
  // command through the shell, not to the printer sink.
  ASSERT_EQ(impressora.Jobs.size(), 3u);
  EXPECT_NE(impressora.Jobs[0].Text.find("CONTRATO DE PRESTACAO DE SERVICO"), std::string::npos);
  EXPECT_NE(impressora.Jobs[1].Text.find("CARTA FRETE"), std::string::npos);
  EXPECT_NE(impressora.Jobs[2].Text.find("ORDEM DE ABASTECIMENTO"), std::string::npos);
  for (const PrintJob& j : impressora.Jobs) EXPECT_EQ(j.Device, "Printer");
  ASSERT_EQ(shell.Calls.size(), 1u);
  EXPECT_EQ(shell.Calls[0].front(), "lp");
  EXPECT_EQ(ExtractFileName(shell.Calls[0].back()), "declaracao-7.odt");
}

// Which documents a CT-e has: the plant's own fleet needs no contract nor
// letter, a replaced CT-e no declaration, a complementary CT-e only its
// fuel orders, and models outside the user's groups are not offered.
TEST_F(DocumentosCTe, EachBoxOnlyWhenTheCTeHasThatDocument) {
  // `faz` runs before the dialog opens and `desfaz` after it closes, so a case builds on what the
  // earlier ones left. The last case has no undo; a case added after it would start with the
  // models still hidden.
  struct Caso {
    const char* nome;
    std::vector<const char*> faz, desfaz;
    std::vector<bool> caixas;  // contract, declaration, letter, fuelling
  } casos[] = {
      {"base", {}, {}, {true, true, true, true}},
      {"frota propria",
       {"INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE) VALUES "
        "(800, 800)",
        "UPDATE VORTA_VEN.ENTIDADE SET CNPJ_CPF = (SELECT CGC FROM VORTA_FIS.EMPRESA WHERE "
        "CODIGO_EMPRESA = 1) WHERE ID_ENTIDADE = 800"},
       {"DELETE FROM VORTA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = 800"},
       {false, true, false, true}},
      {"substituido",
       {"UPDATE VORTA_FIS.CTE SET ID_CTE_SUBSTITUIDO = 7 WHERE ID_CTE = 8"},
       {"UPDATE VORTA_FIS.CTE SET ID_CTE_SUBSTITUIDO = NULL"},
       {true, false, true, true}},
      {"complemento",
       {"UPDATE VORTA_FIS.CTE SET TIPO_CTE = 1"},
       {"UPDATE VORTA_FIS.CTE SET TIPO_CTE = 0"},
       {false, false, false, true}},
      {"fora do grupo",
       {"UPDATE VORTA.GRUPO_DOCUMENTO_USUARIO SET USUARIO = 'OUTRO'"},
       {},
       {false, false, true, true}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    for (const char* sql : c.faz) db.exec(sql);
    std::vector<bool> caixas;
    Documentos({7}, [&](TF_eDocImpressaoDocumentos& d) {
      for (TCheckBox* b : {d.chkContrato, d.chkDeclaracao, d.chkCartaFrete, d.chkAbastecimento}) {
        caixas.push_back(b->Enabled());
        // An available box starts ticked and an unavailable one unticked, so the clerk gets the
        // full set by default.
        EXPECT_EQ(b->Checked(), b->Enabled());
      }
    });
    // Also fails if the dialog never opened, since `caixas` would then be empty.
    EXPECT_EQ(caixas, c.caixas);
    for (const char* sql : c.desfaz) db.exec(sql);
  }
}

TEST_F(DocumentosCTe, NothingIsProducedWithoutABoxOrForACTeNotAuthorised) {
  // Just one of the two CT-e is put back to typing; 7 stays authorised. The refusal therefore
  // concerns a mixed selection and names the CT-e at fault.
  ColunaCTe(8, "SITUACAO", "'D'");
  Documentos({7, 8}, [&](TF_eDocImpressaoDocumentos& d) {
    for (TCheckBox* b : {d.chkContrato, d.chkDeclaracao, d.chkCartaFrete, d.chkAbastecimento})
      b->SetChecked(false);
    ui.expectDlg(mtWarning, "É Necessário Informar um Tipo de Documento!");
    d.B_Visualiza->userClick();
    // The dialog stays open after the first warning, so a box can be ticked and the second refusal
    // checked in the same session, this time through the print button.
    d.chkAbastecimento->SetChecked(true);
    ui.expectDlg(mtWarning, "O CT-e 8 Não esta com situação Autorizada! Por favor Verifique.");
    d.B_Imprime->userClick();
  });
  EXPECT_TRUE(shell.Calls.empty());
  EXPECT_EQ(db.count("VORTA_FIS.CTE_CARTA_FRETE_EMISSAO"), 0);
}

TEST_F(DocumentosCTe, TheDocumentListSeeksItsRowsAtPlantScale) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  SemVarreduras(db.connection(), grandes, {}, [&] {
    // The expectation inside the body shows that the contract model was really found, so the check
    // does not pass on a dialog that listed nothing.
    Documentos({7}, [](TF_eDocImpressaoDocumentos& d) { EXPECT_TRUE(d.chkContrato->Enabled()); });
  });
}

// Without a program to open the copy, the user is told; the copy is kept.
TEST_F(DocumentosCTe, AnOfficeCopyNoProgramTakesIsReported) {
  shell.Answer = false;
  Documentos({7}, [&](TF_eDocImpressaoDocumentos& d) {
    for (TCheckBox* b : {d.chkContrato, d.chkCartaFrete, d.chkAbastecimento}) b->SetChecked(false);
    ui.expectBox("Não existe nenhum Software necessário para visualizar o documento!").containing();
    // The failed launch does not stop the run: the closing message still follows the report of the
    // missing program.
    ui.expectBox("Processo Concluído!");
    d.B_Visualiza->userClick();
    // With the three report boxes unticked only the declaration remains. The ASSERT leaves this
    // lambda on a mismatch, so the index below is not reached on an empty list.
    ASSERT_EQ(d.Documentos.size(), 1u);
    EXPECT_TRUE(FileExists(d.Documentos[0]));
  });
}

}  // namespace
}  // namespace vorta
