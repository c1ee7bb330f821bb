// Sending MDF-e from the console's MDF-e page to the document manager,
// reading the authority's answers, resolving, and the service's status and
// emission mode.
#include "edocs/console/U_eDoc.h"
#include "edocs/tests/MDFeTest.h"
#include "frame/RotinasClausulaIn.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace {

using Manager = edoc::ManagerEdocStandIn;

// The tests share one path: they create MDF-e rows, tell the manager how to answer, work the
// console inside the callback given to MDFes, and then compare the rows with what the manager
// received. The log and other things on the form are copied out in the callback, while the console
// is open.
class EnvioMDFe : public MDFeTest {
 protected:
  // True if `parte` occurs within any one line. It serves messages whose surrounding text a test
  // does not want to pin down.
  static bool Contem(const std::vector<std::string>& linhas, const std::string& parte) {
    for (const std::string& l : linhas)
      if (l.find(parte) != std::string::npos) return true;
    return false;
  }
};

TEST_F(EnvioMDFe, SemMDFeFechadoAvisaENaoAbreOConsole) {
  NovoMDFe(41);
  // ColunaMDFe takes the value as SQL text, hence the inner quotes around a string and the bare
  // NULL used elsewhere.
  ColunaMDFe(41, "SITUACAO_FECHAMENTO", "'A'");
  // An MDF-e still open on the invoicing screen is not the console's.
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  // List 16 hands the chosen MDF-e to the console. It is emptied first because ids left from an
  // earlier use would be managed as well.
  LimpaClausulaIn(16);
  InsereClausulaIn(16, Variant(41));
  ui.expectDlg(mtWarning, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  // No handler for the console's window is registered, since the call must stop at the warning.
  F_eDoc->gerenciarMDFe();
}

TEST_F(EnvioMDFe, LoteAutorizadoGuardaProtocoloDataEXml) {
  NovoMDFe(41);
  NovoMDFe(42);
  std::vector<std::string> log;
  MDFes({41, 42}, [&](TF_eDoc& f) {
    EXPECT_EQ(f.LblDanfeDacte->Caption, "DAMDFE");
    EXPECT_TRUE(f.btnEncerra->Visible());
    EXPECT_FALSE(f.btnInutiliza->Visible());
    f.btnEnvia->userClick();
    log = Log(f);
    EXPECT_EQ(f.Q_MDFe->FieldByName("DESCRICAO_SITUACAO")->AsString(), "Autorizada");
  });
  for (int id : {41, 42}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(ValorMDFe(id, "SITUACAO_MDFE").AsString(), "A");
    EXPECT_EQ(ValorMDFe(id, "USUARIO_TRANSMISSAO").AsString(), "VORTA");
    // Form 1 is normal emission, so both contingency columns must stay null; a contingency send
    // stores form 2 and fills them.
    EXPECT_EQ(ValorMDFe(id, "FORMA_EMISSAO").AsInteger(), 1);
    EXPECT_TRUE(ValorMDFe(id, "CONTINGENCIA_DATA").IsNull());
    EXPECT_TRUE(ValorMDFe(id, "CONTINGENCIA_JUSTIFICATIVA").IsNull());
    EXPECT_EQ(ValorMDFe(id, "DATA_AUTORIZACAO").AsFloat(), kInicio);
    auto doc = manager.Busca(ChaveMDFe(id));
    ASSERT_TRUE(doc);
    // The stored protocol is compared with the one the manager holds for the same key, so answers
    // swapped between the two documents of the batch would be noticed.
    EXPECT_EQ(ValorMDFe(id, "NUMERO_PROTOCOLO").AsString(), doc->Protocolo);
    EXPECT_NE(ValorMDFe(id, "ARQUIVO_MDFE").AsString().find("<chMDFe>" + ChaveMDFe(id)),
              std::string::npos);
  }
  // One request: the format line and both texts, of the batch's number.
  auto envios = manager.Requisicoes("mdfe", "envia");
  ASSERT_EQ(envios.size(), 1u);
  // The format line appears once, before both texts, and the texts follow in the order of the
  // batch.
  EXPECT_EQ(envios[0].Campos["arquivo"], "Formato=tx2\r\n" +
                                             ValorMDFe(41, "ARQUIVO_TX2").AsString() +
                                             ValorMDFe(42, "ARQUIVO_TX2").AsString());
  EXPECT_EQ(manager.Busca(ChaveMDFe(41))->Lote, "1");
  // The log is compared line by line, including the empty line that closes it.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "Montando lote de envio MDFe...", "MDFe 41 adicionado ao lote.",
                     "MDFe 42 adicionado ao lote.", "Enviando Lote...aguardando retorno da SEFAZ",
                     "MDFe: 41 : Resultado: 100  Autorizado o uso do MDF-e",
                     "MDFe: 42 : Resultado: 100  Autorizado o uso do MDF-e", ""}));
}

// An error reply to the XML request leaves the MDF-e waiting, reported,
// rather than authorised with the error stored as its document.
TEST_F(EnvioMDFe, XmlRecusadoDeixaOMDFeEmProcessamentoEAvisa) {
  const std::string chave = NovoMDFe(41);
  // The authority still authorises the document; only the later request for its XML fails.
  manager.XmlIndisponivel(chave);
  std::vector<std::string> vermelhas;
  MDFes({41}, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    vermelhas = Log(f, clRed);
  });
  // Staying in P matters for what can be done next: the resolve button accepts only MDF-e in
  // processing, so the document can be fetched again later.
  EXPECT_EQ(ValorMDFe(41, "SITUACAO_MDFE").AsString(), "P");
  EXPECT_TRUE(ValorMDFe(41, "ARQUIVO_MDFE").IsNull());
  EXPECT_TRUE(Contem(vermelhas, "Falha ao obter o XML do MDFe!"));
  EXPECT_TRUE(Contem(vermelhas, "XML do MDF-e indisponível"));
}

TEST_F(EnvioMDFe, DenegadoERejeitadoComResolveQueDescarta) {
  NovoMDFe(41);
  NovoMDFe(42);
  // The outcomes are set by access key before the send, so one batch brings a denial for 41 and a
  // rejection with code 611 for 42.
  manager.DesfechoSefaz(ChaveMDFe(41), Manager::Desfecho::Denegar);
  manager.DesfechoSefaz(ChaveMDFe(42), Manager::Desfecho::Rejeitar, "611",
                        "Rejeição: Existe MDF-e não encerrado para esta placa");
  std::vector<std::string> vermelhas;
  MDFes({41, 42}, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    vermelhas = Log(f, clRed);
    // A rejection leaves it in processing until it is resolved: the
    // manager still rejects it, so it goes back to entry, discarded there.
    EXPECT_EQ(ValorMDFe(42, "SITUACAO_MDFE").AsString(), "P");
    f.marcarTodos(false);
    // Edit works on the current record, so the cursor has to be on 42 first. With everything else
    // unticked, the resolve takes that document alone.
    f.Q_MDFe->Locate("ID_MDFE", Variant(42));
    f.Q_MDFe->Edit();
    f.Q_MDFe->FieldByName("SEL")->SetValue(Variant(1));
    f.Q_MDFe->Post();
    f.btnResolve->userClick();
  });
  // The denial is final at the send: 41 gets G there, and the resolve of 42 leaves it alone.
  EXPECT_EQ(ValorMDFe(41, "SITUACAO_MDFE").AsString(), "G");
  EXPECT_EQ(
      vermelhas,
      (std::vector<std::string>{
          "MDFe: 41 : Resultado: 302  Uso Denegado: Irregularidade fiscal do destinatário",
          "MDFe: 42 : Resultado: 611  Rejeição: Existe MDF-e não encerrado para esta placa"}));
  EXPECT_EQ(ValorMDFe(42, "SITUACAO_MDFE").AsString(), "D");
  // The resolve button first asks for the document's situation. As the manager still holds it as
  // rejected, the console sends one discard and no resolve, and the document is gone from the
  // manager.
  EXPECT_TRUE(manager.Requisicoes("mdfe", "resolve").empty());
  EXPECT_EQ(manager.Requisicoes("mdfe", "descarta").size(), 1u);
  EXPECT_FALSE(manager.Busca(ChaveMDFe(42)));
}

TEST_F(EnvioMDFe, ResolveDeMDFeJaAutorizadoGravaSemPedirResolve) {
  MDFeAutorizado(41);
  // The row goes back to processing without a protocol while the manager keeps the authorised
  // document, as if the answer to the send had been lost.
  ColunaMDFe(41, "SITUACAO_MDFE", "'P'");
  ColunaMDFe(41, "NUMERO_PROTOCOLO", "NULL");
  MDFes({41}, [&](TF_eDoc& f) { f.btnResolve->userClick(); });
  EXPECT_EQ(ValorMDFe(41, "SITUACAO_MDFE").AsString(), "A");
  // The column was emptied above, so this protocol can only have come from the manager.
  EXPECT_EQ(ValorMDFe(41, "NUMERO_PROTOCOLO").AsString(), "931000000000041");
  EXPECT_TRUE(manager.Requisicoes("mdfe", "resolve").empty());
}

// A manifest the manager holds cancelled is recorded so on a resolve, with
// the cancellation's event and date.
TEST_F(EnvioMDFe, ResolveDeMDFeCanceladoNoManagerGuardaOEventoEAData) {
  // The second argument is the starting situation; the resolve button would refuse a document that
  // is still in entry.
  const std::string chave = NovoMDFe(41, "P");
  edoc::ManagerEdocStandIn::Documento doc;
  doc.Tipo = "mdfe";
  doc.Chave = chave;
  doc.Numero = "41";
  doc.Serie = "1";
  doc.FormaEmissao = "1";
  doc.Situacao = "CANCELADA";
  doc.CStat = "135";
  doc.Motivo = "Evento registrado e vinculado a MDF-e";
  doc.Protocolo = "931000000000041";
  doc.DataAutorizacao = "15/03/2024 10:00:00";
  // This differs from the authorisation protocol above in its last digits, 099 against 041, as the
  // cancellation is an event of its own.
  doc.ProtocoloCancelamento = "931000000000099";
  doc.DataCancelamento = "15/03/2024 11:30:00";
  manager.Guarda(doc);
  MDFes({41}, [&](TF_eDoc& f) { f.btnResolve->userClick(); });
  EXPECT_EQ(ValorMDFe(41, "SITUACAO_MDFE").AsString(), "C");
  const std::string xml = ValorMDFe(41, "XML_CANCELAMENTO").AsString();
  EXPECT_EQ(xml.rfind("<?xml", 0), 0u) << xml;
  const std::string fim = "</procCancMDFe>";
  // Without this check a shorter text would make the unsigned subtraction below wrap around, and
  // substr would throw instead of giving a readable failure.
  ASSERT_GE(xml.size(), fim.size());
  EXPECT_EQ(xml.substr(xml.size() - fim.size()), fim);
  // Compared as text to the second, which avoids depending on the exact fraction of the
  // floating-point date.
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", ValorMDFe(41, "DATA_CANCELAMENTO").AsDateTime()),
            "15/03/2024 11:30:00");
  EXPECT_TRUE(manager.Requisicoes("mdfe", "resolve").empty());
}

TEST_F(EnvioMDFe, ChecagensRecusamAntesDeEnviar) {
  NovoMDFe(41);
  // One document in entry and one in processing: with both ticked, each button finds one it may
  // not take and refuses the whole selection.
  NovoMDFe(42, "P");
  MDFes({41, 42}, [&](TF_eDoc& f) {
    f.marcarTodos(false);
    ui.expectDlg(mtWarning, "Atenção! Selecione um MDFe para prosseguir! ");
    f.btnEnvia->userClick();
    f.marcarTodos(true);
    ui.expectDlg(mtWarning,
                 "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão "
                 "resolver caso tenha MDFe em Processamento.");
    f.btnEnvia->userClick();
    ui.expectDlg(mtWarning,
                 "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o "
                 "botão enviar caso tenha MDFe em Digitação.");
    f.btnResolve->userClick();
    // In contingency a reason is needed too, and resolving is refused
    // before any check.
    f.comboModo->SetItemIndex(1);
    ui.expectDlg(mtWarning,
                 "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão "
                 "resolver caso tenha MDFe em Processamento.");
    // Both warnings come from a single click: the check of the situations does not stop the check
    // of the reason, so they are expected in this order.
    ui.expectDlg(mtWarning, "Atenção! Informe o motivo da Contingência para prosseguir! ");
    f.btnEnvia->userClick();
    ui.expectDlg(mtWarning, "Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    f.btnResolve->userClick();
  });
  EXPECT_TRUE(manager.Requisicoes("mdfe", "envia").empty());
  EXPECT_EQ(ValorMDFe(41, "SITUACAO_MDFE").AsString(), "D");
}

TEST_F(EnvioMDFe, NotaDoRomaneioNaoAutorizadaENumeracaoAutomaticaRecusamOLote) {
  NovoMDFe(41);
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO) VALUES (901, "
      "'P', 1)");
  // Ties note 901 to shipment 7. Its situation is P, which is none of those the send accepts for a
  // shipment's notes.
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO, "
      "ID_NOTA_FISCAL) VALUES (9010, 7, 901)");
  // Automatic numbering is on from the start, yet the first click reports only the notes, so their
  // check comes first and the numbering is reached by the second click.
  manager.NumeracaoAutomatica("mdfe", true);
  std::vector<std::string> vermelhas;
  MDFes({41}, [&](TF_eDoc& f) {
    ui.expectDlg(mtWarning,
                 "Atenção! Não foi possível transmitir MDFe: Documento 41\rPossui nota(s) em que a "
                 "situação não está Autorizada, Cancelada ou Contingência.");
    f.btnEnvia->userClick();
    // A note in contingency, still typed, lets it through.
    db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'D', FORMA_EMISSAO = 2");
    // Situation D alone would not do; it is the emission form 2 that makes the note count as being
    // in contingency.
    f.btnEnvia->userClick();
    vermelhas = Log(f, clRed);
  });
  EXPECT_EQ(vermelhas, (std::vector<std::string>{
                           "Atenção! Operação não permitida!\r    O ducumento MDF-e está com "
                           "numeração\r      automática ativa no ManagerEdoc."}));
  EXPECT_TRUE(manager.Requisicoes("mdfe", "envia").empty());
  EXPECT_EQ(ValorMDFe(41, "SITUACAO_MDFE").AsString(), "D");
}

// The manager may hold the mode word in any case: "NORMAL" is the normal
// mode, not a contingency.
TEST_F(EnvioMDFe, StatusLeOModoSemDiferenciarMaiusculas) {
  NovoMDFe(41);
  // Only the letter case differs from the "Normal" that the manager otherwise reports. Taken for a
  // contingency, it would select index 1 and show the reason group.
  manager.Modo("mdfe", "NORMAL");
  MDFes({41}, [&](TF_eDoc& f) {
    EXPECT_EQ(f.comboModo->ItemIndex(), 0);
    EXPECT_FALSE(f.GroupMotivoContingencia->Visible());
    EXPECT_EQ(f.lblAmbiente->Caption, "Homologação");
    EXPECT_EQ(f.lblSefaz->Caption, "Serviço em Operação");
  });
}

TEST_F(EnvioMDFe, EnvioEmContingenciaRegistraEGuardaMotivoEData) {
  NovoMDFe(41);
  // The mode is set at the manager before the console opens, so the console starts in contingency
  // and no question about changing it appears.
  manager.Modo("mdfe", "Contingencia");
  std::vector<std::string> verdes;
  MDFes({41}, [&](TF_eDoc& f) {
    EXPECT_EQ(f.comboModo->ItemIndex(), 1);
    EXPECT_TRUE(f.GroupMotivoContingencia->Visible());
    // A reason has to be chosen, or the send would stop at a warning.
    f.ComboBoxMotivoContingencia->SetItemIndex(0);
    f.btnEnvia->userClick();
    verdes = Log(f, clGreen);
  });
  // A contingency send only registers the document, so it stays in processing instead of becoming
  // A, and the manager holds it as REGISTRADA.
  EXPECT_EQ(ValorMDFe(41, "SITUACAO_MDFE").AsString(), "P");
  EXPECT_EQ(ValorMDFe(41, "FORMA_EMISSAO").AsInteger(), 2);
  EXPECT_EQ(ValorMDFe(41, "CONTINGENCIA_DATA").AsFloat(), kInicio);
  EXPECT_FALSE(ValorMDFe(41, "CONTINGENCIA_JUSTIFICATIVA").IsNull());
  EXPECT_EQ(verdes,
            (std::vector<std::string>{"MDFe: 41 : Resultado: MDFe emitido em Contingência"}));
  EXPECT_EQ(manager.Busca(ChaveMDFe(41))->Situacao, "REGISTRADA");
}

TEST_F(EnvioMDFe, TrocaDeModoAvisaEMostraOMotivo) {
  NovoMDFe(41);
  MDFes({41}, [&](TF_eDoc& f) {
    // An assertion rather than an expectation, because the selection below needs both modes to be
    // in the list.
    ASSERT_EQ(f.comboModo->Items.Count(), 2);
    ui.expectDlg(mtConfirmation, "Deseja realmente mudar o Modo de Transmissão?").reply(mrYes);
    ui.expectDlg(mtInformation,
                 "Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da "
                 "Contingência.");
    f.comboModo->userSelect("Contingência");
    // The manager has already switched by the time the selection returns, and it holds the word
    // without its accent.
    EXPECT_EQ(manager.Modo("mdfe"), "CONTINGENCIA");
    EXPECT_TRUE(f.GroupMotivoContingencia->Visible());
  });
  // The mode is kept for each document type, so changing it for MDF-e must not touch CT-e.
  EXPECT_EQ(manager.Modo("cte"), "Normal");
}

// The shipment's console shows its manifest on the MDF-e page, unticked,
// and the page works as when the invoicing screen hands the MDF-e over.
TEST_F(EnvioMDFe, RomaneioMostraSeuMDFeNaPaginaMDFe) {
  std::vector<int> notas = Fatura(1);
  NovoMDFe(41);
  // Moves 41 to shipment 1, the one opened below; 42 stays with another and must be neither listed
  // nor sent.
  ColunaMDFe(41, "SEQUENCIAL_ROMANEIO", "1");
  NovoMDFe(42);  // another shipment's
  // The send refuses a manifest whose shipment has notes not yet authorised, so all of them are
  // set to A first.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A'");
  Romaneio(1, [&](TF_eDoc& f) {
    EXPECT_TRUE(f.TabSheetMDFe->TabVisible);
    f.PageControl1->userSelect(f.TabSheetMDFe);
    EXPECT_EQ(f.LblDanfeDacte->Caption, "DAMDFE");
    ASSERT_EQ(f.Q_MDFe->RecordCount(), 1);
    EXPECT_EQ(f.Q_MDFe->FieldByName("SEL")->AsInteger(), 0);
    // The document comes unticked, and sending without a selection would only bring up a warning.
    f.btnSelecionarTodos->userClick();
    f.btnEnvia->userClick();
  });
  EXPECT_EQ(ValorMDFe(41, "SITUACAO_MDFE").AsString(), "A");
  EXPECT_EQ(ValorMDFe(42, "SITUACAO_MDFE").AsString(), "D");
}

// The trip page leads to the manifest of the trip the person stands on:
// following the trip grid brings each trip's MDF-e to the MDF-e page.
TEST_F(EnvioMDFe, PaginaViagemMostraOMDFeDaViagemEmQueSeEsta) {
  NovoCTe(7);
  NovoCTe(8);
  // Trip 1 gets CT-e 7 and trip 2 gets CT-e 8, as each CT-e id is the trip's plus 6.
  for (int viagem : {1, 2})
    db.exec("INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE) VALUES (:V, :C)",
            {{"V", Variant(viagem)}, {"C", Variant(viagem + 6)}});
  NovoMDFe(41);
  NovoMDFe(42);
  ColunaMDFe(41, "ID_CTE_VIAGEM", "1");
  ColunaMDFe(42, "ID_CTE_VIAGEM", "2");
  // With the shipment link removed, the trip is the only way left from the console to these
  // manifests.
  ColunaMDFe(41, "SEQUENCIAL_ROMANEIO", "NULL");
  ColunaMDFe(42, "SEQUENCIAL_ROMANEIO", "NULL");
  // A console left from an earlier step is freed before the global is overwritten, as its pointer
  // would otherwise be lost.
  if (F_eDoc) F_eDoc->Free();
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  std::vector<std::vector<int>> vistos;
  // Walks the query from its first record and returns the ids in order, leaving the cursor at the
  // end.
  auto mdfes = [](TF_eDoc& f) {
    std::vector<int> ids;
    for (f.Q_MDFe->First(); !f.Q_MDFe->Eof(); f.Q_MDFe->Next())
      ids.push_back(f.Q_MDFe->FieldByName("ID_MDFE")->AsInteger());
    return ids;
  };
  ui.onModal<TF_eDoc>([&](TF_eDoc& f) {
    EXPECT_TRUE(f.TabSheetMDFe->TabVisible);
    vistos.push_back(mdfes(f));
    f.Q_Viagem->Locate("ID_CTE_VIAGEM", Variant(2));
    vistos.push_back(mdfes(f));
    // Going back to trip 1 shows that the page follows every move of the grid and does not merely
    // add to or keep what it showed last.
    f.Q_Viagem->Locate("ID_CTE_VIAGEM", Variant(1));
    vistos.push_back(mdfes(f));
    f.Close();
  });
  // List 14 carries trips as list 16 carries MDF-e, and it too is emptied before the ids are
  // added.
  LimpaClausulaIn(14);
  for (int viagem : {1, 2}) InsereClausulaIn(14, Variant(viagem));
  F_eDoc->gerenciarViagem();
  // Three snapshots: trip 1 on opening, trip 2, and trip 1 again, each holding only the manifest
  // of that trip.
  EXPECT_EQ(vistos, (std::vector<std::vector<int>>{{41}, {42}, {41}}));
}

}  // namespace
}  // namespace vorta
