// What the console tells a shipment's followers once its notes are sent or
// cancelled: the carrier's e-mail queued as notifications, and which
// shipments go to trip monitoring and traceability.
#include <sqlite3.h>

#include <algorithm>
#include <mutex>

#include "edocs/console/U_eDoc.h"
#include "edocs/mdfe/ViagemEdoc.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "edocs/tests/EdocsTest.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/tests/PlanCheck.h"
#include "platform/net/Http.h"
#include "platform/net/tests/ServidorSoapTeste.h"

namespace vorta {
namespace {

class ViagemEdoc : public EdocsTest {
 protected:
  ViagemEdoc() {
    F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
    db.exec(
        "UPDATE VORTA_FIS.EMPRESA SET MAIL_FATURAMENTO_SAIDA = 'faturamento@modelo.com.br' "
        "WHERE CODIGO_EMPRESA = 1");
  }
  ~ViagemEdoc() override { ServicosViagem() = TServicosViagem(); }

  // Shipment `romaneio` of carrier 5 with `notas` notes in `situacao`
  // (the NF-e) and `saida` (the outgoing note), numbered from romaneio*100.
  void Romaneio(int romaneio, int notas, const std::string& situacao = "A",
                const std::string& saida = "I") {
    db.exec(
        "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, "
        "SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO) VALUES (:R, 1, 5, 'XYZ9A87')",
        {{"R", Variant(romaneio)}});
    for (int i = 1; i <= notas; ++i) {
      const int id = romaneio * 100 + i;
      db.exec(
          "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
          "CHAVE_ACESSO) VALUES (:ID, 1, :S, '3126121122233300018155001' || LPAD(:ID, 19, '0'))",
          {{"ID", Variant(id)}, {"S", Variant(situacao)}});
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
          "SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL, SITUACAO, DATA_EMISSAO, PESO_BRUTO, VALOR_TOTAL, "
          "CODIGO_CLIENTE) VALUES (:ID, :ID, :ID + 5000, :R, :ID, :S, :DATA, 100.5, 2500, 10)",
          {{"ID", Variant(id)},
           {"R", Variant(romaneio)},
           {"S", Variant(saida)},
           {"DATA", Variant(TDateTime(kInicio))}});
    }
  }
  // The notes of key 1 as the console's NF-e selection reads them.
  Owned<TQuery> Selecao() {
    LimpaClausulaIn(1);
    db.exec("DELETE FROM VORTA.CLAUSULA_IN WHERE CHAVE = 1");
    Owned<TQuery> q = AbreQuery(
        "SELECT SITUACAO, ID_NOTA_FISCAL, CODIGO_EMPRESA FROM VORTA_NFE.NOTA_FISCAL ORDER BY "
        "ID_NOTA_FISCAL");
    for (q->First(); !q->Eof(); q->Next())
      InsereClausulaIn(1, q->FieldByName("ID_NOTA_FISCAL")->Value());
    return q;
  }
  std::vector<std::vector<Variant>> Notificacoes() {
    return db
        .exec(
            "SELECT DESTINATARIO, ASSUNTO, MENSAGEM, CHAVE, REMETENTE, ID_PROCESSO_NOTIFICACAO "
            "FROM VORTA.NOTIFICACAO ORDER BY ID_NOTIFICACAO")
        .Rows;
  }
};

TEST_F(ViagemEdoc, EmailDaTransportadoraDezNotasPorMensagemORomaneioMaiorPrimeiro) {
  db.exec(
      "UPDATE VORTA_VEN.TRANSPORTADORA SET ENVIAR_EMAIL_TRANSPORTADORA = 1, ID_AUTO_TEXTO = 3 "
      "WHERE SEQUENCIAL_TRANSPORTADORA = 5");
  db.exec(
      "INSERT INTO VORTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM) "
      "VALUES (3, 9, 'Carga <PLACA_VEICULO> do romaneio <sequencial_romaneio>', "
      "'<razao_social_transportadora>, notas da <Razao_Social_Empresa>:\n<lista_dados_notas>')");
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
      "VALUES (51, 101, 'FA', 'logistica@rapidos.com.br')");
  Romaneio(7, 12);
  Romaneio(8, 1);
  Owned<TQuery> selecao = Selecao();
  F_eDoc->EnviarEmailTransportadora(*selecao);
  auto n = Notificacoes();
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n[0][0].AsString(), "logistica@rapidos.com.br");
  EXPECT_EQ(n[0][1].AsString(), "Carga XYZ9A87 do romaneio 8");
  EXPECT_EQ(n[1][1].AsString(), "Carga XYZ9A87 do romaneio 7");
  EXPECT_EQ(n[2][1].AsString(), "Carga XYZ9A87 do romaneio 7");
  const std::string primeira = n[1][2].AsString(), segunda = n[2][2].AsString();
  EXPECT_EQ(primeira.rfind("TRANSPORTES RAPIDOS, notas da FRIGORIFICO MODELO LTDA:\n", 0), 0u);
  EXPECT_NE(primeira.find("     Nota: 701\r\n     Data: 15/03/2024\r\n"), std::string::npos);
  EXPECT_NE(primeira.find("     Nota: 710\r\n"), std::string::npos);
  EXPECT_EQ(primeira.find("     Nota: 711\r\n"), std::string::npos);
  EXPECT_EQ(primeira.substr(primeira.size() - 11), "CONTINUE...");
  EXPECT_NE(segunda.find("     Nota: 712\r\n"), std::string::npos);
  EXPECT_EQ(segunda.find("CONTINUE..."), std::string::npos);
  // Each e-mail is filed under the first note it lists.
  EXPECT_EQ(n[0][3].AsInteger(), 801);
  EXPECT_EQ(n[1][3].AsInteger(), 701);
  EXPECT_EQ(n[2][3].AsInteger(), 711);
  for (const auto& linha : n) {
    EXPECT_EQ(linha[4].AsString(), "faturamento@modelo.com.br");
    EXPECT_EQ(linha[5].AsInteger(), 9);
  }
  EXPECT_EQ(Log(*F_eDoc),
            (std::vector<std::string>{
                "Enviando e-mail para Transportadora ...",
                "E-mail do Romaneio (8) enviado para Transportadora (TRANSPORTES RAPIDOS).",
                "E-mail do Romaneio (7) enviado para Transportadora (TRANSPORTES RAPIDOS).",
                "E-mail do Romaneio (7) enviado para Transportadora (TRANSPORTES RAPIDOS).",
                "Envio de email para Transportadora finalizado."}));
}

TEST_F(ViagemEdoc, TransportadoraSemTextoOuSemEnderecoSoNoLog) {
  db.exec(
      "UPDATE VORTA_VEN.TRANSPORTADORA SET ENVIAR_EMAIL_TRANSPORTADORA = 1, ID_AUTO_TEXTO = 3 "
      "WHERE SEQUENCIAL_TRANSPORTADORA = 5");
  Romaneio(7, 1);
  Romaneio(8, 1, "D", "G");  // not authorised: not the carrier's
  Owned<TQuery> selecao = Selecao();
  F_eDoc->EnviarEmailTransportadora(*selecao);
  db.exec("INSERT INTO VORTA.AUTO_TEXTO (ID_AUTO_TEXTO, ASSUNTO, MENSAGEM) VALUES (3, 'A', 'B')");
  F_eDoc->EnviarEmailTransportadora(*selecao);
  EXPECT_TRUE(Notificacoes().empty());
  EXPECT_EQ(Log(*F_eDoc),
            (std::vector<std::string>{
                "Enviando e-mail para Transportadora ...",
                "Texto de E-mail da Transportadora (TRANSPORTES RAPIDOS) não configurado!",
                "Envio de email para Transportadora finalizado.",
                "Enviando e-mail para Transportadora ...",
                "Nenhum e-mail da Transportadora (TRANSPORTES RAPIDOS) configurado!",
                "Envio de email para Transportadora finalizado."}));
}

// Only a monitored carrier's shipment with every note answered and not yet
// sent gets its trip; its trip is cancelled only once no note is left
// authorised; a load transfer goes under its master. Without the service
// the failure is reported per shipment.
TEST_F(ViagemEdoc, ViagemSoDeRomaneioSemNotaPendenteECancelamentoSemNotaAutorizada) {
  db.exec(
      "UPDATE VORTA_VEN.TRANSPORTADORA SET UTILIZA_SISTEMA_MONITORAMENTO = 1 WHERE "
      "SEQUENCIAL_TRANSPORTADORA = 5");
  Romaneio(7, 1);            // ready
  Romaneio(8, 1, "G", "G");  // a note still pending
  Romaneio(9, 1, "C", "C");  // sent before, now without authorised notes
  db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A', PROTOCOLO_ENVIO_MONI = "
      "'PR-9' WHERE SEQUENCIAL_ROMANEIO = 9");
  Romaneio(10, 1);  // a load transfer of 7
  db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET TRANSBORDO_CARGA = 1, SEQUENCIAL_ROMANEIO_MESTRE = 7 "
      "WHERE SEQUENCIAL_ROMANEIO = 10");
  std::vector<double> enviados, cancelados;
  Owned<TQuery> selecao = Selecao();
  ServicosViagem().EnviaViagemRavex = [&](int empresa, double romaneio, bool grava) {
    EXPECT_EQ(empresa, 0);  // no list on show: the company of none
    EXPECT_TRUE(grava);
    enviados.push_back(romaneio);
    return TResultadoViagem{"", "", "1 - Viagem recebida", 1};
  };
  ServicosViagem().CancelaViagemRavex = [&](const std::string& protocolo, double romaneio,
                                            const std::string& motivo, bool, int) {
    EXPECT_EQ(protocolo, "PR-9");
    EXPECT_EQ(motivo, "");
    cancelados.push_back(romaneio);
    return TResultadoViagem{"", "", "0 - Viagem já iniciada", 0};
  };
  F_eDoc->enviarXMLViagemMonitoramento();
  F_eDoc->cancelarIntegracaoViagem();
  EXPECT_EQ(enviados, std::vector<double>{7});
  EXPECT_EQ(cancelados, std::vector<double>{9});
  EXPECT_EQ(Log(*F_eDoc),
            (std::vector<std::string>{"", "Iniciando o envio do XML da Viagem... Romaneio: 7",
                                      "Envio do XML Concluído!", "1 - Viagem recebida", "",
                                      "Iniciando o cancelamento da Integração da Viagem...",
                                      "Erro: 0 - Viagem já iniciada"}));
}

// The trip batch drives the integrations' monitoring screen unseen; for a
// company of layout "R" the screen has no platform login, so the batch
// reports the screen's own lines as the failure and nothing is sent.
TEST_F(ViagemEdoc, TheTripBatchDrivesTheMonitoringScreen) {
  ParametroVendas("UTILIZA_MONITORAMENTO_VIAGEM", "1");
  ParametroVendas("LAYOUT_INTEGRACAO", "'R'");
  Romaneio(7, 1);
  Owned<TQuery> selecao = Selecao();
  F_eDoc->integrarViagemMonitoramento();
  const std::vector<std::string> vermelhas = Log(*F_eDoc, clRed);
  ASSERT_EQ(vermelhas.size(), 1u);
  EXPECT_EQ(vermelhas[0].rfind("Erro: Atenção, recurso login não parametrizado no Console de "
                               "Integração",
                               0),
            0u)
      << vermelhas[0];
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG"), 0);
}

// With the console on the screen, the monitoring screen's lines are the
// console's own: they reach its log as they come, and its memo stays empty.
TEST_F(ViagemEdoc, WithTheConsoleShownTheScreensLinesGoToItsLog) {
  ParametroVendas("UTILIZA_MONITORAMENTO_VIAGEM", "1");
  ParametroVendas("LAYOUT_INTEGRACAO", "'R'");
  Romaneio(7, 1);
  Owned<TQuery> selecao = Selecao();
  Application().Dispatch([] { F_eDoc->Show(); });
  ASSERT_TRUE(F_eDoc->Visible());
  F_eDoc->integrarViagemMonitoramento();
  const std::vector<std::string> vermelhas = Log(*F_eDoc, clRed);
  EXPECT_EQ(vermelhas, (std::vector<std::string>{
                           "Atenção, recurso login não parametrizado no Console de Integração",
                           "Erro: "}));
}

// Over years of shipments and notes, the shipments of the selection, their
// carrier's notes and e-mails are reached through the selected notes.
TEST_F(ViagemEdoc, TheSelectionsShipmentsAreSoughtByItsNotes) {
  db.exec(
      "UPDATE VORTA_VEN.TRANSPORTADORA SET UTILIZA_SISTEMA_MONITORAMENTO = 1, "
      "ENVIAR_EMAIL_TRANSPORTADORA = 1, ID_AUTO_TEXTO = 3 WHERE SEQUENCIAL_TRANSPORTADORA = 5");
  db.exec(
      "INSERT INTO VORTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM) "
      "VALUES (3, 9, 'Carga', '<lista_dados_notas>')");
  db.exec(
      "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
      "VALUES (51, 101, 'FA', 'logistica@rapidos.com.br')");
  Romaneio(7, 2);
  Owned<TQuery> selecao = Selecao();
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  SemVarreduras(db.connection(), grandes, {}, [&] {
    F_eDoc->EnviarEmailTransportadora(*selecao);
    F_eDoc->enviarXMLViagemMonitoramento();
    F_eDoc->integrarViagemMonitoramento();
    F_eDoc->enviarXMLSafeTrace();
    F_eDoc->cancelarIntegracaoViagem();
  });
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO"), 1);
}

// The trip-monitoring and traceability services as the integrations install
// them: each call is a request to the platform on loopback, which answers
// "<codigo>", "<mensagem>" and, for a trip, its protocol. With the record
// flag the trip's status is written on the shipment, as the services do.
// While a request waits, another session of the plant writes a shipment.
class PlataformaViagem {
 public:
  struct Chamada {
    std::string Servico, Empresa, Romaneio, Protocolo, Falha;
  };

  explicit PlataformaViagem(TestDatabase& db)
      : outra_(db.openSession()),
        servidor_([this](const ServidorSoapTeste::Requisicao& r) { return Atende(r); }) {
    TServicosViagem& s = ServicosViagem();
    s.EnviaViagemRavex = [this](int empresa, double romaneio, bool grava) {
      TResultadoViagem r = Pede("envia", empresa, romaneio);
      if (grava && r.codigo >= 1)
        ExecutaSQL(
            "UPDATE VORTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A', PROTOCOLO_ENVIO_MONI = "
            ":P WHERE SEQUENCIAL_ROMANEIO = :R",
            {{"P", Variant("PR-" + FloatToStr(romaneio))}, {"R", Variant(romaneio)}});
      return r;
    };
    s.CancelaViagemRavex = [this](const std::string& protocolo, double romaneio, const std::string&,
                                  bool grava, int empresa) {
      TResultadoViagem r = Pede("cancela", empresa, romaneio, protocolo);
      if (grava && r.codigo >= 1)
        ExecutaSQL(
            "UPDATE VORTA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'C' WHERE "
            "SEQUENCIAL_ROMANEIO = :R",
            {{"R", Variant(romaneio)}});
      return r;
    };
    s.EnviaRomaneioSafeTrace = [this](bool, double romaneio, int empresa) {
      return Pede("safetrace", empresa, romaneio).xmlEnvio;
    };
  }
  ~PlataformaViagem() { ServicosViagem() = TServicosViagem(); }

  std::vector<Chamada> Chamadas() {
    std::lock_guard<std::mutex> l(m_);
    return chamadas_;
  }

 private:
  TResultadoViagem Pede(const std::string& servico, int empresa, double romaneio,
                        const std::string& protocolo = "") {
    TResultadoViagem r;
    auto parametro = [](const std::string& nome, const std::string& valor) {
      return "<" + nome + " xsi:type=\"xsd:string\">" + valor + "</" + nome + ">";
    };
    r.xmlEnvio = "<" + servico + ">" + parametro("empresa", std::to_string(empresa)) +
                 parametro("romaneio", FloatToStr(romaneio)) + parametro("protocolo", protocolo) +
                 "</" + servico + ">";
    HttpResponse resposta = HttpSend({"POST", servidor_.Url() + "/" + servico, {}, r.xmlEnvio});
    r.xmlRetorno = resposta.Body;
    auto campo = [&](const std::string& nome) {
      const size_t i = r.xmlRetorno.find("<" + nome + ">") + nome.size() + 2;
      return r.xmlRetorno.substr(i, r.xmlRetorno.find("</" + nome + ">") - i);
    };
    r.codigo = std::stoi(campo("codigo"));
    r.mensagem = campo("mensagem");
    return r;
  }

  std::string Atende(const ServidorSoapTeste::Requisicao& r) {
    Chamada c{r.Caminho.substr(1), ServidorSoapTeste::Parametro(r, "empresa"),
              ServidorSoapTeste::Parametro(r, "romaneio"),
              ServidorSoapTeste::Parametro(r, "protocolo"), ""};
    try {
      outra_->Run("UPDATE VORTA_VEN.ROMANEIO SET NUMERO_LACRE = 'L-88'");
    } catch (const std::exception& e) {
      c.Falha = e.what();
    }
    std::lock_guard<std::mutex> l(m_);
    chamadas_.push_back(c);
    return c.Servico == "cancela" ? "<codigo>1</codigo><mensagem>1 - Viagem cancelada</mensagem>"
                                  : "<codigo>1</codigo><mensagem>1 - Viagem recebida</mensagem>";
  }

  std::unique_ptr<Connection> outra_;
  ServidorSoapTeste servidor_;
  std::mutex m_;
  std::vector<Chamada> chamadas_;
};

class HooksViagem : public EdocsTest {
 protected:
  HooksViagem() {
    ParametroVendas("UTILIZA_MONITORAMENTO_VIAGEM", "1");
    ParametroVendas("LAYOUT_INTEGRACAO", "'R'");
    ParametroVendas("INTEGRA_SAFE_TRACE", "1");
    db.exec(
        "UPDATE VORTA_VEN.TRANSPORTADORA SET UTILIZA_SISTEMA_MONITORAMENTO = 1, "
        "ENVIAR_EMAIL_TRANSPORTADORA = 1, ID_AUTO_TEXTO = 3 WHERE SEQUENCIAL_TRANSPORTADORA = 5");
    db.exec("UPDATE VORTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1");
    db.exec(
        "INSERT INTO VORTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM) "
        "VALUES (3, 9, 'Carga <placa_veiculo>', '<lista_dados_notas>')");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) "
        "VALUES (51, 101, 'FA', 'logistica@rapidos.com.br')");
    // The plant's database marks an outgoing note issued once its NF-e is
    // authorised; the hooks choose shipments by that.
    sqlite3_exec(db.connection().Native(),
                 "CREATE TEMP TRIGGER nota_emitida AFTER UPDATE OF situacao ON "
                 "\"vorta_nfe.nota_fiscal\" WHEN NEW.situacao = 'A' BEGIN UPDATE "
                 "\"vorta_mat.nota_saida\" SET situacao = 'I' WHERE id_nota_fiscal = "
                 "NEW.id_nota_fiscal; END",
                 nullptr, nullptr, nullptr);
  }
  int Notificacoes() { return db.count("VORTA.NOTIFICACAO", "ASSUNTO = 'Carga ABC1D23'"); }

  PlataformaViagem plataforma{db};
};

// After the batch the trip and the traceability XML go out, in that order,
// for the shipment's company, while the plant goes on writing; a shipment
// whose trip went out is not integrated again.
TEST_F(HooksViagem, AfterTheBatchTheTripAndTheTraceabilityGoOutWithoutHoldingTheDatabase) {
  Fatura(1, 2);
  std::vector<std::string> log;
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    log = Log(f);
  });
  auto chamadas = plataforma.Chamadas();
  ASSERT_EQ(chamadas.size(), 2u);
  EXPECT_EQ(chamadas[0].Servico, "envia");
  EXPECT_EQ(chamadas[1].Servico, "safetrace");
  for (const auto& c : chamadas) {
    EXPECT_EQ(c.Empresa, "1");
    EXPECT_EQ(c.Romaneio, "1");
    EXPECT_EQ(c.Falha, "");
  }
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "NUMERO_LACRE = 'L-88' AND STATUS_MONITORAMENTO = 'A'"),
            1);
  auto inicio =
      std::find(log.begin(), log.end(), "Iniciando o envio do XML da Viagem... Romaneio: 1");
  ASSERT_NE(inicio, log.end());
  EXPECT_EQ(std::vector<std::string>(inicio, std::min(inicio + 7, log.end())),
            (std::vector<std::string>{"Iniciando o envio do XML da Viagem... Romaneio: 1",
                                      "Envio do XML Concluído!", "1 - Viagem recebida", "",
                                      "Iniciando o envio do XML da Safe Trace... Romaneio: 1",
                                      "Envio do XML Concluído!", "Iniciando Integração Trafegus"}));
}

// The carrier is mailed its shipment's authorised notes after the send and
// again when the person resends the notes' e-mails, whatever the answer.
TEST_F(HooksViagem, TheCarrierIsMailedAfterTheSendAndTheResend) {
  ParametroVendas("UTILIZA_MONITORAMENTO_VIAGEM", "0");
  ParametroVendas("INTEGRA_SAFE_TRACE", "0");
  Fatura(1, 2);
  Romaneio(1, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
  EXPECT_EQ(Notificacoes(), 1);
  EXPECT_NE(db.value("SELECT MENSAGEM FROM VORTA.NOTIFICACAO").AsString().find("     Nota: 2\r\n"),
            std::string::npos);
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnSelecionarTodos->userClick();
    ui.expectDlg(mtConfirmation, "Deseja reenviar o email da nota Fiscal eletrônica?").reply(mrNo);
    f.btnReenviaEmail->userClick();
  });
  EXPECT_EQ(Notificacoes(), 2);
  EXPECT_TRUE(plataforma.Chamadas().empty());
}

// Cancelling the shipment's last authorised note cancels its trip under the
// protocol the platform gave it.
TEST_F(HooksViagem, CancellingTheNotesCancelsTheTrip) {
  std::vector<int> notas = Fatura(1);
  Romaneio(1, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
  ASSERT_EQ(Situacao(notas[0]), "A");
  std::vector<std::string> verdes;
  Romaneio(1, [&](TF_eDoc& f) {
    dynamic_cast<TNFeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::NFe)).DialogoCancelamento =
        [](TF_eDoc& c) { c.dadosCancelamento("Carga devolvida", "Erro", "0", 0, 0, true); };
    f.btnSelecionarTodos->userClick();
    ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) NFe(s)?").reply(mrYes);
    f.btnCancela->userClick();
    verdes = Log(f, clGreen);
  });
  EXPECT_EQ(Situacao(notas[0]), "C");
  auto chamadas = plataforma.Chamadas();
  ASSERT_FALSE(chamadas.empty());
  EXPECT_EQ(chamadas.back().Servico, "cancela");
  EXPECT_EQ(chamadas.back().Protocolo, "PR-1");
  EXPECT_EQ(chamadas.back().Falha, "");
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "STATUS_MONITORAMENTO = 'C'"), 1);
  ASSERT_GE(verdes.size(), 2u);
  EXPECT_EQ(verdes[verdes.size() - 2], "Integração Viagem Cancelada! 1 - Viagem cancelada");
}

}  // namespace
}  // namespace vorta
