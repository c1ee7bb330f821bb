// Sending NF-e from the console to the document manager and reading the
// authority's answers into the notes.
#include "edocs/console/U_eDoc.h"
#include "edocs/tests/EdocsTest.h"

namespace vorta {

namespace {

using Manager = edoc::ManagerEdocStandIn;

class EnvioNFe : public EdocsTest {
 protected:
  // The key the note will be sent with in the normal emission form.
  std::string ChaveNormal(int id) {
    // The emission form is one of the digits of the access key, so a key read before the form is
    // set could differ from the one sent. Setting form 1 first gives the key under which an
    // outcome has to be registered.
    db.exec("BEGIN VORTA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:ID, 1, NULL); END;",
            {{"ID", Variant(id)}});
    return Chave(id);
  }
  static bool Contem(const std::vector<std::string>& linhas, const std::string& parte) {
    for (const std::string& l : linhas)
      if (l.find(parte) != std::string::npos) return true;
    return false;
  }
};

TEST_F(EnvioNFe, AuthorisedBatchStoresProtocolDateAndXml) {
  std::vector<int> notas = Fatura(1, 2);
  ASSERT_EQ(notas.size(), 2u);
  std::vector<std::string> log, verdes;
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    log = Log(f);
    verdes = Log(f, clGreen);
    EXPECT_EQ(f.Q_Romaneio->FieldByName("SITUACAO_NOTA")->AsString(), "Autorizada");
  });
  for (int id : notas) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Situacao(id), "A");
    EXPECT_EQ(Coluna(id, "USUARIO_TRANSMISSAO").AsString(), "VORTA");
    EXPECT_EQ(Coluna(id, "DATA_AUTORIZACAO").AsFloat(), kInicio);
    auto doc = manager.Busca(Chave(id));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Situacao, "AUTORIZADA");
    EXPECT_EQ(Coluna(id, "NUMERO_PROTOCOLO").AsString(), doc->Protocolo);
    EXPECT_EQ(Coluna(id, "ARQUIVO_NFE").AsString().rfind("<?xml", 0), 0u);
    EXPECT_NE(Coluna(id, "ARQUIVO_NFE").AsString().find("<chNFe>" + Chave(id) + "</chNFe>"),
              std::string::npos);
  }
  // One batch with both notes, the text of each as stored on it.
  auto envios = manager.Requisicoes("nfe", "envia");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_EQ(envios[0].Campos["arquivo"].rfind("NumLote=1\r\nFormato=tx2\r\nINCLUIR\r\n", 0), 0u);
  // The whole file is the header plus both stored texts, in note order and with nothing between
  // them, so ARQUIVO_TX2 must hold exactly what was sent.
  EXPECT_EQ(envios[0].Campos["arquivo"], "NumLote=1\r\nFormato=tx2\r\n" +
                                             Coluna(notas[0], "ARQUIVO_TX2").AsString() +
                                             Coluna(notas[1], "ARQUIVO_TX2").AsString());
  EXPECT_EQ(
      log,
      (std::vector<std::string>{
          "Montando lote de envio NFe...", "NFe 1 adicionado ao lote.", "NFe 2 adicionado ao lote.",
          "Enviando Lote...aguardando retorno da SEFAZ", "Processando retorno...",
          "NFe: 1 : Autorizado o uso da NF-e", "NFe: 2 : Autorizado o uso da NF-e", "", "",
          "Iniciando geração e envio dos Boletos...", "Geração dos Boletos Concluída..."}));
  EXPECT_EQ(verdes.size(), 3u);
  // Each title's boleto is stored with its note's origin and both print
  // joined in one file.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "ORIGEM = 'A'"), 2);
  ASSERT_EQ(Impressos().size(), 1u);
  EXPECT_NE(Impressos()[0].find("Merge.pdf"), std::string::npos);
}

// One click sends three notes that get three different answers, and one note's answer must not
// touch the situation of the others: note 1 is denied and ends in G, note 2 stays in P, note 3
// goes back to D.
TEST_F(EnvioNFe, EachNoteTakesTheAuthoritysAnswer) {
  std::vector<int> notas = Fatura(1, 3);
  manager.DesfechoSefaz(ChaveNormal(notas[0]), Manager::Desfecho::Denegar);
  manager.DesfechoSefaz(ChaveNormal(notas[1]), Manager::Desfecho::Rejeitar, "539",
                        "Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso");
  manager.DesfechoSefaz(ChaveNormal(notas[2]), Manager::Desfecho::Rejeitar, "225",
                        "Rejeição: Falha no Schema XML da NFe");
  std::vector<std::string> vermelhos;
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    vermelhos = Log(f, clRed);
  });
  EXPECT_EQ(Situacao(notas[0]), "G");
  // A duplicity is not final: the note waits in processing to be resolved.
  EXPECT_EQ(Situacao(notas[1]), "P");
  EXPECT_TRUE(manager.Busca(Chave(notas[1])));
  // A rejection leaves nothing at the manager and the note in entry, normal.
  EXPECT_EQ(Situacao(notas[2]), "D");
  EXPECT_EQ(Coluna(notas[2], "FORMA_EMISSAO").AsInteger(), 1);
  EXPECT_FALSE(manager.Busca(Chave(notas[2])));
  // Of the three notes, the one refused with 225 is discarded; the denied one and the duplicate
  // are not.
  EXPECT_EQ(manager.Requisicoes("nfe", "descarta").size(), 1u);
  EXPECT_EQ(vermelhos,
            (std::vector<std::string>{
                "NFe: 1 : Código 302  Uso Denegado: Irregularidade fiscal do destinatário",
                "NFe: 2 : Código 539  Rejeição: Duplicidade de NF-e com diferença na Chave de "
                "Acesso",
                "NFe: 3 : Código 225  Rejeição: Falha no Schema XML da NFe"}));
}

TEST_F(EnvioNFe, OnlyNotesInEntryAndAtMostFiftyAreSent) {
  std::vector<int> notas = Fatura(1, 51);
  Romaneio(1, [&](TF_eDoc& f) {
    // Expected dialogs are queued before the clicks that raise them. The No keeps all 51 notes
    // ticked, so the send that follows runs into the limit of 50.
    ui.expectBox("Deseja selecionar apenas as 50 primeiras NFe´s ?").reply(IDNO);
    ui.expectDlg(mtWarning, "Atenção! Envio não permitido, selecione no máximo 50 NFe´s");
    f.btnSelecionarTodos->userClick();
    f.btnEnvia->userClick();
    // The note moves to P in the database while the console stays open, and the send must notice
    // it. Row 0 has to be this note, since the other 50 are still in entry.
    db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :ID",
            {{"ID", Variant(notas[0])}});
    f.btnDesmarcarTodos->userClick();
    f.DBTVRomaneio->userToggleCell(0, f.DBTVRomaneio->Columns(0));
    ui.expectDlg(mtWarning,
                 "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver "
                 "caso tenha NFe em Processamento.");
    f.btnEnvia->userClick();
    f.btnDesmarcarTodos->userClick();
    ui.expectDlg(mtWarning, "Atenção! Selecione uma nota para prosseguir! ");
    f.btnEnvia->userClick();
  });
  EXPECT_TRUE(manager.Requisicoes("nfe", "envia").empty());
}

TEST_F(EnvioNFe, TheBatchAnswerIsSplitOnTheCompanysDelimiter) {
  std::vector<int> notas = Fatura(1);
  Manager::Opcoes opcoes;
  opcoes.Delimitador = ";";
  Manager outro(opcoes);
  outro.AceitaConta({"11222333000181", "1", "edoc", kSenha});
  ParametroNFe("EDOC_PORTA", std::to_string(outro.Porta()));
  ParametroNFe("EDOC_DELIMITADOR", "';'");
  // A line of another batch's note, answered with this one, is ignored.
  Manager::Documento alheio;
  // This key is for note 999 of the same company. With Lote 1, the batch number a first send
  // takes, its line comes back next to the line of the note really sent.
  alheio.Chave = "31240311222333000181550010000009991000009991";
  alheio.Situacao = "AUTORIZADA";
  alheio.Lote = "1";
  outro.Guarda(alheio);
  Romaneio(1, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
  EXPECT_EQ(Situacao(notas[0]), "A");
  EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL", "SITUACAO = 'A'"), 1);
}

// However the exchange fails, the note must end in P, not D. Sending takes notes in D and
// resolving takes notes in P, so a failed note is settled by a resolve and not by a plain second
// send.
TEST_F(EnvioNFe, AFailedExchangeLeavesTheNotesInProcessing) {
  struct Caso {
    const char* nome;
    Manager::Comportamento comportamento;
    std::string mensagem;
  } casos[] = {
      {"HTTP 500", Manager::FalharHttp(500), "HTTP/1.1 500"},
      {"queda", Manager::Derrubar(), "Falha na requisição HTTP POST"},
      {"silêncio", Manager::Silenciar(), "Falha na requisição HTTP POST"},
      {"recusa", Manager::Recusar("Texto TX2 inválido.", "EspdManTx2Exception"),
       "EspdManTx2Exception Texto TX2 inválido."},
  };
  int numero = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::vector<int> notas = Fatura(++numero);
    manager.Programa("nfe", "envia", caso.comportamento);
    std::vector<std::string> vermelhos;
    Romaneio(numero, [&](TF_eDoc& f) {
      // The silent case ends by timing out, so one second keeps the wait short.
      f.Manager.TempoLimiteSegundos = 1;
      f.btnEnvia->userClick();
      vermelhos = Log(f, clRed);
      EXPECT_TRUE(f.btnEnvia->Enabled());
    });
    EXPECT_EQ(Situacao(notas[0]), "P");
    ASSERT_EQ(vermelhos.size(), 1u);
    EXPECT_NE(vermelhos[0].find(caso.mensagem), std::string::npos) << vermelhos[0];
    EXPECT_EQ(vermelhos[0].find(kSenha), std::string::npos);
  }
  // An answer that comes late still arrives.
  std::vector<int> notas = Fatura(++numero);
  // This console is a new one with its own time limit, not the one second set above, and a delay
  // of 300 ms fits within it.
  manager.Programa("nfe", "envia", Manager::Atrasar(std::chrono::milliseconds(300)));
  Romaneio(numero, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
  EXPECT_EQ(Situacao(notas[0]), "A");
}

// The refusal comes before the note is touched: it is still in D, whereas a send that fails on the
// way leaves it in P.
TEST_F(EnvioNFe, AManagerNumberingItsNotesItselfRefusesTheBatch) {
  std::vector<int> notas = Fatura(1);
  manager.NumeracaoAutomatica("nfe", true);
  Romaneio(1, [&](TF_eDoc& f) {
    ui.expectDlg(mtWarning,
                 "Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      "
                 "automática ativa no ManagerEdoc.");
    f.btnEnvia->userClick();
    EXPECT_TRUE(f.btnEnvia->Enabled());
  });
  EXPECT_EQ(Situacao(notas[0]), "D");
  EXPECT_TRUE(manager.Requisicoes("nfe", "envia").empty());
}

TEST_F(EnvioNFe, AnEpecNoteWaitingForTheNationalEventIsToldSo) {
  std::vector<int> notas = Fatura(1);
  manager.Modo("nfe", "EPEC");
  // The note goes in EPEC (key digit 4); the authority refuses it until the
  // national environment has the event.
  db.exec("BEGIN VORTA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:ID, 4, NULL); END;",
          {{"ID", Variant(notas[0])}});
  manager.Modo("nfe", "Normal");
  // The key is read after form 4 is set, so the rejection is tied to the EPEC key and not to the
  // normal one.
  manager.DesfechoSefaz(Chave(notas[0]), Manager::Desfecho::Rejeitar, "468",
                        "Rejeição: NF-e com indicativo de EPEC não autorizada");
  std::vector<std::string> vermelhos;
  Romaneio(1, [&](TF_eDoc& f) {
    f.comboModo->SetItemIndex(3);
    f.ComboBoxMotivoContingencia->SetItemIndex(0);
    f.btnEnvia->userClick();
    vermelhos = Log(f, clRed);
  });
  // Code 468 does not put the note back in entry as 225 does: it stays in P until the event
  // arrives.
  EXPECT_EQ(Situacao(notas[0]), "P");
  ASSERT_FALSE(vermelhos.empty());
  EXPECT_EQ(vermelhos.back(),
            "NFe: 1 : Código 468  Rejeição: NF-e com indicativo de EPEC não autorizada\rPor Favor "
            "Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a Trasmissão "
            "da NFe Novamente.");
  // Discarded from the batch and sent again alone, outside the mode.
  auto envios = manager.Requisicoes("nfe", "envia");
  ASSERT_EQ(envios.size(), 2u);
  // The breaks on both sides make sure that ignorarmodo=true stands as a whole line. It is looked
  // for in the second request, the one that carries the note alone.
  EXPECT_NE(envios[1].Campos["arquivo"].find("\r\nignorarmodo=true\r\n"), std::string::npos);
  EXPECT_EQ(manager.Requisicoes("nfe", "descarta").size(), 1u);
}

}  // namespace

}  // namespace vorta
