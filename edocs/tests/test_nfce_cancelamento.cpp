// What a sale point does with an issued coupon: cancel it, void numbers,
// reprint it, fetch its XML and mail it.
#include <gtest/gtest.h>

#include <atomic>

#include "edocs/tests/NFCeTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/ui/ComCtrls.h"

namespace vorta {
namespace {

using Manager = edoc::ManagerEdocStandIn;

// Every test starts with coupon 500 already sent once and with an empty tape, so what a test finds
// on the tape comes from its own calls. The constructor does not check the outcome of that send;
// the first test asserts the "A" the others build on.
class NFCeCancelamento : public NFCeTest {
 protected:
  NFCeCancelamento() {
    // Shell keeps the runner outside the fixture, as a bare pointer to the member below. The
    // destructor body withdraws it while the recorder still exists, because members are destroyed
    // only after that body has run.
    Shell::SetRunner(&shell);
    Shell::SetPrintCommand({"lp"});
    nfce->EnviarNFCe(500, fita, normal, TTipoEnvioNFCe::teNFCE);
    // Without this, NaFita could match a line left by the send.
    fita->Lines.Clear();
  }
  ~NFCeCancelamento() override {
    Shell::SetRunner(nullptr);
    Shell::SetPrintCommand({});
  }
  // Compares whole lines, so leading spaces count: the expected texts carry the tape's
  // indentation.
  bool NaFita(const std::string& linha) const {
    for (int i = 0; i < fita->Lines.Count(); ++i)
      if (fita->Lines[i].str() == linha) return true;
    return false;
  }
  ShellRecorder shell;
};

// The typed justification is a value of its own field, whatever it holds;
// the coupon is written only after the manager answered, never holding a
// transaction while it is asked.
TEST_F(NFCeCancelamento, CupomAutorizadoCanceladoComProtocolo) {
  ASSERT_EQ(SituacaoCupom(500), "A");
  db.exec(
      "INSERT INTO VORTA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO, "
      "CODIGO_FORMA_PGTO_SEFAZ, ATIVO) VALUES (5, 'CREDITO LOJA', '05', 1)");
  // Starts at -1 so that the later check for 0 proves two things: the hook saw a cancel request,
  // and no transaction was open at that moment. Had no request come, the value would still be -1
  // and the test would fail.
  std::atomic<int> emTransacao{-1};
  manager.AoReceber([&](const Manager::Requisicao& r) {
    if (r.Caminho == "/ManagerAPIWeb/nfce/cancela")
      emTransacao = ConexaoCupom().InTransaction() ? 1 : 0;
  });
  // A TDateTime counts days, so 1.0 / 24 is one hour. Both time sources move together, from 10:00
  // to 11:00, keeping the cancellation later than the authorisation.
  clock.Set(kInicio + 1.0 / 24);
  sysdate = kInicio + 1.0 / 24;
  // The text holds both form separators on purpose. Pasted unescaped into the request it would
  // split into a justification of "Cliente desistiu" and a second Grupo of "9 da compra"; the
  // checks on Justificativa and Grupo below catch either half of that.
  const std::string justificativa = "Cliente desistiu&Grupo=9 da compra";
  nfce->CancelarNFCe(500, kChave, justificativa, fita, "GERENTE", TTipoEnvioNFCe::teNFCE);

  EXPECT_EQ(emTransacao, 0);
  const auto pedido = manager.Requisicoes("nfce", "cancela").at(0);
  EXPECT_EQ(pedido.Campos.at("Justificativa"), justificativa);
  EXPECT_EQ(pedido.Campos.at("Grupo"), "1");
  EXPECT_EQ(pedido.Campos.at("CNPJ"), "11222333000181");
  EXPECT_EQ(SituacaoCupom(500), "C");
  EXPECT_EQ(ValorCupom(500, "CANCELAMENTO_PROTOCOLO").AsString(),
            manager.Busca(kChave)->ProtocoloCancelamento);
  EXPECT_EQ(ValorCupom(500, "CANCELAMENTO_MOTIVO").AsString(), justificativa);
  EXPECT_EQ(ValorCupom(500, "CANCELAMENTO_USER").AsString(), "GERENTE");
  EXPECT_EQ(ValorCupom(500, "SITUACAO_WS_OFFLINE").AsString(), "P");
  // MAX covers all receipts of the coupon at once: a single row still marked 1 would make it 1.
  EXPECT_EQ(db.value("SELECT MAX(RECEBIMENTO_ENVIADO) FROM VORTA_PDV.CUPOM_RECEBIMENTO WHERE "
                     "ID_CUPOM = 500")
                .AsInteger(),
            0);
  EXPECT_TRUE(NaFita("      Evento Registrado e Vinculado a NFCe!"));
}

TEST_F(NFCeCancelamento, CancelamentoNaoConfirmadoDeixaOCupomAutorizado) {
  // The refusal is scripted for this key before the call. Its text must reach the tape word for
  // word, while the coupon row keeps its state and gets no cancellation date.
  manager.RecusaCancelamento(kChave, "501", "Rejeição: Prazo de cancelamento superior");
  nfce->CancelarNFCe(500, kChave, "Cliente desistiu da compra", fita, "GERENTE",
                     TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(SituacaoCupom(500), "A");
  EXPECT_TRUE(ValorCupom(500, "CANCELAMENTO_DATA").IsNull());
  EXPECT_TRUE(NaFita("      Rejeição: Prazo de cancelamento superior"));
}

TEST_F(NFCeCancelamento, CaixaFechadoRecusaSemPerguntarAoManager) {
  // The closing is dated half a day after kInicio, at 22:00 of the coupon's own day, for sale
  // point 1.
  db.exec(
      "INSERT INTO VORTA_PDV.FECHAMENTO (ID_FECHAMENTO, SEQUENCIAL_PDV, DATA_FECHAMENTO) "
      "VALUES (1, 1, :D)",
      {{"D", Variant(TDateTime(kInicio + 0.5))}});
  ui.expectDlg(mtError,
               "Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já "
               "realizado.");
  // The user has already been told by the dialog, so the operation ends with EAbort, the exception
  // that conventionally shows no further message. Callers must expect the unwinding here, unlike
  // in the refusal for a wrong state, which returns normally.
  EXPECT_THROW(nfce->CancelarNFCe(500, kChave, "Cliente desistiu da compra", fita, "GERENTE",
                                  TTipoEnvioNFCe::teNFCE),
               EAbort);
  EXPECT_EQ(SituacaoCupom(500), "A");
  EXPECT_TRUE(manager.Requisicoes("nfce", "cancela").empty());
}

TEST_F(NFCeCancelamento, SoCupomAutorizadoECancelado) {
  // The last argument is an SQL expression, not a plain value, hence the inner quotes; NULL or a
  // number goes in without them.
  ColunaCupom(500, "SITUACAO", "'D'");
  ui.expectDlg(mtWarning,
               "Atenção! Somente é permitido cancelar uma nota fiscal de consumidor "
               "eletrônica na situação \"Autorizada\"!");
  nfce->CancelarNFCe(500, kChave, "Cliente desistiu da compra", fita, "GERENTE",
                     TTipoEnvioNFCe::teNFCE);
  EXPECT_TRUE(manager.Requisicoes("nfce", "cancela").empty());
}

TEST_F(NFCeCancelamento, Inutilizacao) {
  TRetornoManager r = nfce->InutilizarNFCe("1", "200", "210", "Numeracao pulada pelo PDV", false,
                                           TTipoEnvioNFCe::teNFCE);
  // The year recorded with the request is the two-digit one, "24" on the test's clock.
  EXPECT_EQ(r.codigoRetorno, "102");
  EXPECT_EQ(manager.Inutilizacoes().at(0).Ano, "24");
  EXPECT_EQ(manager.Inutilizacoes().at(0).Tipo, "nfce");
  // Asked to show it, the answer is raised without its first two fields.
  try {
    // First and last number may be equal, which voids just one number. ADD_FAILURE only records
    // the failure and throws nothing, so the catch below cannot swallow it.
    nfce->InutilizarNFCe("1", "300", "300", "Numeracao pulada pelo PDV", true,
                         TTipoEnvioNFCe::teNFCE);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "15/03/2024 10:00:00,Inutilização de número homologado");
  }
}

TEST_F(NFCeCancelamento, SegundaViaPelaFormaDeImpressaoDoPDV) {
  nfce->ImprimirNFCe(kChave, fita);
  auto impressoes = manager.Impressoes();
  ASSERT_EQ(impressoes.size(), 1u);
  EXPECT_EQ(impressoes[0].Impressora, "CAIXA 1");
  EXPECT_EQ(manager.Requisicoes("nfce", "imprime")[0].Consulta.at("TextoLivre"), "SEGUNDA VIA");

  db.exec("UPDATE VORTA_PDV.PDV SET NFCE_IMPRESSORA = NULL");
  // Settings of the sale point are loaded by this call, so each change to the PDV row is followed
  // by it before the next print.
  nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
  nfce->ImprimirNFCe(kChave, fita);
  // A sale point without a printer sends no Impressora parameter at all, rather than an empty one.
  EXPECT_EQ(manager.Requisicoes("nfce", "imprime")[1].Consulta.count("Impressora"), 0u);

  db.exec("UPDATE VORTA_PDV.PDV SET FORMA_IMPRESSAO = 'P'");
  nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
  nfce->ImprimirNFCe(kChave, fita);
  EXPECT_EQ(manager.Impressoes().back().Tipo, "printmanager");

  db.exec("UPDATE VORTA_PDV.PDV SET FORMA_IMPRESSAO = 'L'");
  nfce->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
  nfce->ImprimirNFCe(kChave, fita);
  // With 'L' the PDF is fetched into the temporary folder and handed to the local print command as
  // its last argument. Exactly one shell call at this point also proves that the three earlier
  // prints went through the manager alone.
  const std::string pdf = TNFCeTransmissao::GetNomeDiretorioTemp() + kChave + ".pdf";
  EXPECT_EQ(ReadFileText(pdf).rfind("%PDF", 0), 0u);
  ASSERT_EQ(shell.Calls.size(), 1u);
  EXPECT_EQ(shell.Calls[0].back(), pdf);
}

TEST_F(NFCeCancelamento, XmlAutorizadoRecuperadoEmArquivo) {
  // Answering No shows that the file is written whatever the user chooses about viewing it.
  ui.expectDlg(mtConfirmation, "Deseja visualizar o arquivo XML referente ao cupom nº 500?")
      .reply(mrNo);
  nfce->RecuperarXMLNFCe(kChave, fita, 500, TTipoEnvioNFCe::teNFCE);
  const std::string arquivo = TNFCeTransmissao::GetNomeDiretorioTemp() + kChave + ".xml";
  EXPECT_NE(ReadFileText(arquivo).find("<chNFe>" + std::string(kChave) + "</chNFe>"),
            std::string::npos);
  EXPECT_TRUE(NaFita("      Arquivo xml gerado em: " + arquivo));
  // Whatever a key carries, its file stays in the temporary folder.
  EXPECT_EQ(TNFCeTransmissao::ArquivoTemporarioChave("../../" + std::string(kChave), ".xml"),
            arquivo);

  // After cancellation the same request yields only a message on the tape, and no second question
  // is expected from the screen.
  nfce->CancelarNFCe(500, kChave, "Cliente desistiu da compra", fita, "GERENTE",
                     TTipoEnvioNFCe::teNFCE);
  nfce->RecuperarXMLNFCe(kChave, fita, 500, TTipoEnvioNFCe::teNFCE);
  EXPECT_TRUE(NaFita("     Não foi possível recuperar o xml."));
}

TEST_F(NFCeCancelamento, EmailPeloManager) {
  nfce->EnviarEmailNFCe(500, "ana@cliente.com.br", kChave, fita, TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(manager.Busca(kChave)->Emails, "ana@cliente.com.br");
  EXPECT_TRUE(NaFita("   E-mail enviado para: ana@cliente.com.br"));
  // An address of blanks counts as none: the number of mail requests stays at the one made above.
  nfce->EnviarEmailNFCe(500, " ", kChave, fita, TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(manager.Requisicoes("nfce", "email").size(), 1u);
}

}  // namespace
}  // namespace vorta
