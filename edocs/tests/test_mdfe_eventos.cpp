// The events of an authorised MDF-e (cancellation, closing, driver
// inclusion), its e-mail, XML export and DAMDFE preview from the console.
#include <filesystem>

#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_eDocCancelamento.h"
#include "edocs/dialogs/U_eDocObservacao.h"
#include "edocs/mdfe/MDFeTransmissao.h"
#include "edocs/tests/MDFeTest.h"
#include "frame/C_PesquisaGlobal5.h"
#include "platform/core/Format.h"
#include "platform/office/PdfMerge.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"

namespace vorta {
namespace {

// Typed text a form body would misread unless each value is encoded.
const char* const kJustificativa = "Viagem desfeita & Modo=teste; 100% errada";

// Each test seeds manifests, opens the console through MDFes with the given ids ticked, queues the
// dialogs it expects and then clicks a button. Queueing comes first because the click runs the
// whole operation, dialogs included, before it returns. The outcome is read back from the
// manifest's row, the requests the manager recorded and the console's log, so a step that updates
// one without the others shows up.
class EventosMDFe : public MDFeTest {
 protected:
  // Members are built before this body runs, so the recorder already exists when its address is
  // handed over. Programs launched through Shell then land in shell.Calls.
  EventosMDFe() { Shell::SetRunner(&shell); }
  // The runner is set outside the fixture, so the pointer has to be withdrawn while shell still
  // exists; members are destroyed only after this body.
  ~EventosMDFe() override { Shell::SetRunner(nullptr); }
  ShellRecorder shell;

  // The driver and observation buttons belong to the MDF-e operations object, not to the form.
  // Casting to a reference throws std::bad_cast on another type, so a test stops here instead of
  // going on with a null pointer.
  static TMDFeTransmissao& MDFe(TF_eDoc& f) {
    return dynamic_cast<TMDFeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::MDFe));
  }
  // Cancels the ticked MDF-e, the clerk typing the justification.
  void Cancela(TF_eDoc& f) {
    // The question comes before the justification dialog. No other button is pressed in that
    // dialog: leaving it through B_Sair with the text typed is what lets the cancellation go on.
    ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) MDFe(s)?").reply(mrYes);
    ui.onModal<TF_eDocCancelamento>([](TF_eDocCancelamento& d) {
      d.MemoJustificativaCancelamento->typeText(kJustificativa);
      d.B_Sair->userClick();
    });
    f.btnCancela->userClick();
  }
};

TEST_F(EventosMDFe, CancelamentoAceitoGuardaProtocoloEJustificativaComoDigitada) {
  MDFeAutorizado(41);
  std::vector<std::string> verdes;
  MDFes({41}, [&](TF_eDoc& f) {
    Cancela(f);
    // The log is copied out here because the form is only handed to this callback, while the check
    // comes after it.
    verdes = Log(f, clGreen);
  });
  auto doc = manager.Busca(ChaveMDFe(41));
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->Situacao, "CANCELADA");
  EXPECT_EQ(doc->JustificativaCancelamento, kJustificativa);
  auto pedidos = manager.Requisicoes("mdfe", "cancela");
  ASSERT_EQ(pedidos.size(), 1u);
  // Sent raw, the '&' in the justification would end its field and the text from Modo= on would
  // arrive as a fourth one, so the count of three checks the encoding too.
  EXPECT_EQ(pedidos[0].Campos.size(), 3u);
  EXPECT_EQ(pedidos[0].Campos["DHEvento"], "2024-03-15T10:00:00-03:00");
  EXPECT_EQ(ValorMDFe(41, "SITUACAO_MDFE").AsString(), "C");
  // Compared with the manager's own document instead of a literal, so the row must hold the very
  // protocol the manager issued.
  EXPECT_EQ(ValorMDFe(41, "NUMERO_PROTOCOLO_CANCELAMENTO").AsString(), doc->ProtocoloCancelamento);
  EXPECT_EQ(ValorMDFe(41, "JUSTIFICATIVA_CANCELAMENTO").AsString(), kJustificativa);
  EXPECT_EQ(ValorMDFe(41, "USUARIO_CANCELAMENTO").AsString(), "VORTA");
  EXPECT_EQ(verdes, (std::vector<std::string>{"Evento registrado e vinculado a MDF-e"}));
}

TEST_F(EventosMDFe, CancelamentoRecusadoDeixaEmProcessamentoEEncerradoNemAbreODialogo) {
  MDFeAutorizado(41);
  NovoMDFe(42, "E");
  // The row of 41 says authorised, so the console lets its request go out and it is the manager
  // that turns it down.
  manager.RecusaCancelamento(ChaveMDFe(41), "218", "Rejeição: MDF-e já está encerrado");
  std::vector<std::string> vermelhas;
  MDFes({41, 42}, [&](TF_eDoc& f) {
    // One closed manifest blocks the whole selection: the warning lists 42 alone, no confirmation
    // is asked and 41 is not cancelled either.
    ui.expectDlg(mtWarning,
                 "Não é permitido o cancelamento da(s) MDFe(s) 42 pois somente é permitido o "
                 "cancelamento de MDFe Autorizadas! ");
    f.btnCancela->userClick();
    // Both rows are ticked, so inverting clears them, and 41 is then ticked by hand through SEL.
    // Locate must come before Edit, which acts on the current row.
    f.inverterSelecao();
    f.Q_MDFe->Locate("ID_MDFE", Variant(41));
    f.Q_MDFe->Edit();
    f.Q_MDFe->FieldByName("SEL")->SetValue(Variant(1));
    f.Q_MDFe->Post();
    Cancela(f);
    vermelhas = Log(f, clRed);
  });
  // A refusal does not return the row to authorised: it stays at 'P' with no cancellation
  // protocol.
  EXPECT_EQ(ValorMDFe(41, "SITUACAO_MDFE").AsString(), "P");
  EXPECT_TRUE(ValorMDFe(41, "NUMERO_PROTOCOLO_CANCELAMENTO").IsNull());
  EXPECT_EQ(ValorMDFe(42, "SITUACAO_MDFE").AsString(), "E");
  EXPECT_EQ(vermelhas, (std::vector<std::string>{"Rejeição: MDF-e já está encerrado"}));
}

TEST_F(EventosMDFe, EncerramentoNoMunicipioDoEmitenteGravaDataEProtocolo) {
  MDFeAutorizado(41);
  NovoMDFe(42);
  // The closing place is taken from the company's municipality. Its IBGE code starts with the
  // state, so 3170107 also yields the 31 expected in CodUfEncerramento.
  db.exec("UPDATE VORTA_FIS.EMPRESA SET CODIGO_MUNICIPIO = 3170107 WHERE CODIGO_EMPRESA = 1");
  MDFes({41, 42}, [&](TF_eDoc& f) {
    // Unlike cancelling, a mixed selection is not refused as a whole: after the confirmation 41 is
    // closed, while 42 only draws the warning and sends no request.
    ui.expectDlg(mtConfirmation, "Deseja realmente Encerrar esta(s) MDFe(s)?").reply(mrYes);
    ui.expectDlg(mtWarning,
                 "Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!");
    f.btnEncerra->userClick();
    EXPECT_EQ(Log(f, clGreen),
              (std::vector<std::string>{"MDFe: 41 : Resultado: 100  Autorizado o uso do MDF-e"}));
  });
  auto pedidos = manager.Requisicoes("mdfe", "encerra");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Campos["NumProtocolo"], "931000000000041");
  EXPECT_EQ(pedidos[0].Campos["DataEncerramento"], "2024-03-15");
  EXPECT_EQ(pedidos[0].Campos["CodUfEncerramento"], "31");
  EXPECT_EQ(pedidos[0].Campos["CodMunicipioEncerramento"], "3170107");
  EXPECT_EQ(pedidos[0].Campos["SequenciaEvento"], "1");
  auto doc = manager.Busca(ChaveMDFe(41));
  EXPECT_EQ(ValorMDFe(41, "SITUACAO_MDFE").AsString(), "E");
  EXPECT_EQ(ValorMDFe(41, "NUMERO_PROTOCOLO_ENCERRAMENTO").AsString(), doc->ProtocoloEncerramento);
  // The row keeps the full moment, time of day included, although the request above carries the
  // date alone.
  EXPECT_EQ(ValorMDFe(41, "DATA_ENCERRAMENTO").AsFloat(), kInicio);
  EXPECT_EQ(ValorMDFe(41, "USUARIO_ENCERRAMENTO").AsString(), "VORTA");
  EXPECT_EQ(ValorMDFe(42, "SITUACAO_MDFE").AsString(), "D");
}

TEST_F(EventosMDFe, CondutorIncluidoSoDepoisQueOManagerAceita) {
  MDFeAutorizado(41);
  // Function 8 marks a driver: employee 77 has it, 78 has function 3 and no entity. The driver's
  // name holds '&' and '=' to put the encoding of the request to the test.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CODIGO_FUNCAO_MOTORISTA = 8");
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ) VALUES "
      "(700, 7000, 'ANTONIO & FILHOS=1', '987.654.321-00')");
  db.exec(
      "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME, CODIGO_FUNCAO) "
      "VALUES (77, 700, 'ANTONIO & FILHOS=1', 8), (78, NULL, 'BALCONISTA', 3)");
  // The programmed refusal serves one request only; the second click below meets the manager's
  // normal answer.
  manager.Programa("mdfe", "inccond", edoc::ManagerEdocStandIn::Recusar("Evento duplicado"));
  MDFes({41}, [&](TF_eDoc& f) {
    EXPECT_FALSE(MDFe(f).btnInserirCondutor->Visible());
    // Queues the answer to the search dialog. It has to be called again before each click, since
    // each click opens a new search.
    auto escolhe = [&] {
      ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
        p.Word_Search->typeText("ANTONIO");
        p.B_Localiza->userClick();
      });
    };
    // The manager refuses: nothing is kept.
    escolhe();
    MDFe(f).btnInserirCondutor->SetVisible(true);
    ui.expectDlg(mtError, "EspdManException Evento duplicado");
    MDFe(f).btnInserirCondutor->userClick();
    // Checked between the two attempts, because afterwards the accepted driver's row would hide
    // one written too early.
    EXPECT_EQ(db.count("VORTA_FIS.MDFE_MOTORISTA", "ID_MDFE = 41"), 0);
    escolhe();
    MDFe(f).btnInserirCondutor->userClick();
  });
  auto rows = db.exec("SELECT ID_ENTIDADE, NOME, CPF FROM VORTA_FIS.MDFE_MOTORISTA").Rows;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0].AsInteger(), 700);
  EXPECT_EQ(rows[0][1].AsString(), "ANTONIO & FILHOS=1");
  // The row keeps the CPF as digits only, while the manager's document below shows it with its
  // punctuation.
  EXPECT_EQ(rows[0][2].AsString(), "98765432100");
  auto doc = manager.Busca(ChaveMDFe(41));
  EXPECT_EQ(doc->Condutores, (std::vector<std::string>{"ANTONIO & FILHOS=1|987.654.321-00"}));
  auto pedidos = manager.Requisicoes("mdfe", "inccond");
  // Both attempts reached the manager; index 1 is the accepted one.
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[1].Campos["Documento"], "ICO");
  EXPECT_EQ(pedidos[1].Campos["NumProtocolo"], "931000000000041");
}

TEST_F(EventosMDFe, EmailParaCadaEnderecoFaturamentoDeQuemRecebe) {
  MDFeAutorizado(41);
  MDFeAutorizado(42);
  // 41 carries a note of the client (100); the issuer has an address too.
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, ID_ENTIDADE_DEST) VALUES "
      "(901, 'A', 100)");
  db.exec(
      "INSERT INTO VORTA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_NOTA) VALUES (1, 41, "
      "901)");
  // The value goes into the statement as SQL text, so a number stands bare and a string needs its
  // own quotes inside the C++ literal.
  ColunaMDFe(41, "EMITENTE_ID_ENTIDADE", "5");
  // The client has fiscal@boibom.com.br ('FA') from the fixture.
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
      "VALUES (902, 100, 'CO', 'outro@boibom.com.br'), (903, 5, 'FA', "
      "'fiscal@transportes.com.br')");
  std::vector<std::string> log;
  MDFes({41, 42}, [&](TF_eDoc& f) {
    // One confirmation covers the whole selection, not one per manifest or address.
    ui.expectDlg(mtConfirmation, "Deseja reenviar o email da MDFe?").reply(mrYes);
    f.btnReenviaEmail->userClick();
    log = Log(f);
  });
  auto pedidos = manager.Requisicoes("mdfe", "email");
  // Client 100 and issuer 5 have three addresses between them, but the client's 'CO' address gets
  // nothing. The 'FA' ones get a request each, the note's recipient before the issuer.
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].Campos["EmailDestinatario"], "fiscal@boibom.com.br");
  EXPECT_EQ(pedidos[1].Campos["EmailDestinatario"], "fiscal@transportes.com.br");
  EXPECT_EQ(pedidos[0].Campos["Assunto"], "Envio de Manifesto Eletrônico de Documentos Fiscais");
  EXPECT_EQ(pedidos[0].Campos["AnexaPDF"], "1");
  // 42 has nobody to write to: nothing after its parameters.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "Configurando envio de email...", "Carregando parâmetros...",
                     "Enviando email...", "Recuperando retorno...",
                     "Email enviado com sucesso! MDFe: 41 ! Destinatário :fiscal@boibom.com.br",
                     "Enviando email...", "Recuperando retorno...",
                     "Email enviado com sucesso! MDFe: 41 ! Destinatário "
                     ":fiscal@transportes.com.br",
                     "Configurando envio de email...", "Carregando parâmetros..."}));
}

TEST_F(EventosMDFe, ExportaXmlDosAutorizadosERecusaOsEmDigitacao) {
  MDFeAutorizado(41);
  NovoMDFe(42);
  const std::filesystem::path pasta = std::filesystem::path(Folders::TempFolder()) / "xml_mdfe";
  std::filesystem::create_directories(pasta);
  MDFes({41, 42}, [&](TF_eDoc& f) {
    // With 42 still being typed nothing is exported, not even 41; neither the question nor the
    // folder dialog appears until the selection is 41 alone.
    ui.expectDlg(mtWarning,
                 "O(s) MDFe(s) 42 selecionado(s) não podem ser exportados! Somente é permitido "
                 "exportar XML de MDFes Autorizados ou Cancelados! ");
    f.btnExportaXML->userClick();
    f.marcarTodos(false);
    f.Q_MDFe->Locate("ID_MDFE", Variant(41));
    f.Q_MDFe->Edit();
    f.Q_MDFe->FieldByName("SEL")->SetValue(Variant(1));
    f.Q_MDFe->Post();
    ui.expectDlg(mtConfirmation, "Deseja realmente Exportar o XML?").reply(mrYes);
    ui.expectFileDialog("Selecione a pasta").file(pasta.string());
    f.btnExportaXML->userClick();
  });
  // The file is named after the access key, so exported manifests do not overwrite one another in
  // the chosen folder.
  const std::string xml = ReadFileText((pasta / (ChaveMDFe(41) + ".xml")).string());
  EXPECT_NE(xml.find("<chMDFe>" + ChaveMDFe(41) + "</chMDFe>"), std::string::npos);
}

TEST_F(EventosMDFe, PreviewBaixaOsAutorizadosEOsDeContingenciaEAvisaOsRecusados) {
  MDFeAutorizado(41);
  NovoMDFe(42);
  NovoMDFe(43, "P");
  ColunaMDFe(43, "FORMA_EMISSAO", "2");
  // The manager needs a document for 43 as well. The copy must get its own key before Guarda, or
  // it would still be the document of 41.
  edoc::ManagerEdocStandIn::Documento contingencia = *manager.Busca(ChaveMDFe(41));
  contingencia.Chave = ChaveMDFe(43);
  contingencia.Situacao = "REGISTRADA";
  manager.Guarda(contingencia);
  MDFes({41, 42, 43}, [&](TF_eDoc& f) {
    // 43 is at 'P' like an unfinished sending, yet only 42 is named: emission form 2 with a
    // document registered at the manager is enough to print. The warning does not hold back the
    // others.
    ui.expectDlg(mtWarning,
                 "Os Documentos 42 não serão impressos pois não se encontram Autorizados, "
                 "Cancelados ou Denegados!\rOS outros Documentos Selecionados foram impressos!");
    f.btnPreview->userClick();
  });
  auto impressoes = manager.Impressoes();
  ASSERT_EQ(impressoes.size(), 2u);
  EXPECT_EQ(impressoes[0].Chave, ChaveMDFe(41));
  EXPECT_EQ(impressoes[1].Chave, ChaveMDFe(43));
  // Two documents but one launch: they are merged first, and the last argument of the call is the
  // merged file. Its name is day, month, year, hour, minute and second run together.
  ASSERT_EQ(shell.Calls.size(), 1u);
  const std::string mesclado = shell.Calls[0].back();
  EXPECT_EQ(ExtractFileName(mesclado), "MDFe15032024100000.pdf");
  // One page from each manifest; a count of 1 would mean that only one of the two had been opened.
  EXPECT_EQ(PdfPageCount(mesclado), 2);
}

// Observations are edited only while typed, and what the clerk writes is
// the MDF-e's complementary information.
TEST_F(EventosMDFe, ObservacoesSoEmDigitacaoEGravamAInformacaoComplementar) {
  NovoMDFe(41);
  MDFeAutorizado(42);
  ColunaMDFe(41, "INFORMACAO_COMPLEMENTAR", "'CARGA REFRIGERADA'");
  MDFes({41, 42}, [&](TF_eDoc& f) {
    ui.expectDlg(mtWarning, "Somente é permitido alterar observações de MDFe em digitaçao!");
    MDFe(f).btnObservacaoMDFe->userClick();
    // Inverting a full selection leaves nothing ticked, which leads to a different warning from
    // the one for a manifest in the wrong situation.
    f.inverterSelecao();
    ui.expectDlg(mtWarning, "Selecione um mdfe para prosseguir!");
    MDFe(f).btnObservacaoMDFe->userClick();
    f.Q_MDFe->Locate("ID_MDFE", Variant(41));
    f.Q_MDFe->Edit();
    f.Q_MDFe->FieldByName("SEL")->SetValue(Variant(1));
    f.Q_MDFe->Post();
    ui.onModal<TF_eDocObservacao>([](TF_eDocObservacao& d) {
      // The dialog opens on the stored text, and typing replaces it: the row ends with the new
      // text alone.
      EXPECT_EQ(d.DBMemo1->Text(), "CARGA REFRIGERADA");
      d.DBMemo1->typeText("MANTER A -18");
      d.B_Grava->userClick();
    });
    MDFe(f).btnObservacaoMDFe->userClick();
  });
  EXPECT_EQ(ValorMDFe(41, "INFORMACAO_COMPLEMENTAR").AsString(), "MANTER A -18");
  EXPECT_TRUE(ValorMDFe(42, "INFORMACAO_COMPLEMENTAR").IsNull());
}

TEST_F(EventosMDFe, ImprimeNoManagerOsAutorizadosEAvisaOsEmDigitacao) {
  MDFeAutorizado(41);
  NovoMDFe(42);
  MDFes({41, 42}, [&](TF_eDoc& f) {
    ui.expectDlg(mtWarning,
                 "Os Documentos 42 não serão impressos pois não se encontram Autorizados, "
                 "Cancelados ou Denegados!\rOS outros Documentos Selecionados foram impressos!");
    f.btnImprime->userClick();
    f.inverterSelecao();
    ui.expectDlg(mtWarning, "Nenhum Documento Selecionado para ser Impresso!");
    f.btnImprime->userClick();
  });
  auto impressoes = manager.Impressoes();
  // One print after two clicks: the first printed 41 despite the warning, the second had nothing
  // ticked.
  ASSERT_EQ(impressoes.size(), 1u);
  EXPECT_EQ(impressoes[0].Chave, ChaveMDFe(41));
  EXPECT_EQ(impressoes[0].Modo, "Impressora");
}

}  // namespace
}  // namespace vorta
