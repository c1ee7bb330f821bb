// The boletos of authorised notes and the receivables-financing service
// (Supplier Pay) around the console's send, resolve and cancellation.
#include <algorithm>

#include "edocs/console/U_eDoc.h"
#include "edocs/nfe/NFeTransmissao.h"
#include "edocs/tests/EdocsTest.h"
#include "finance/boletos/U_PlugBoleto.h"
#include "finance/boletos/tests/PlugBoletoStandIn.h"

namespace vorta {

namespace {

using Manager = edoc::ManagerEdocStandIn;

// The match is on the whole line, so a log entry carrying extra text around the expected message
// counts as absent.
bool Contem(const std::vector<std::string>& linhas, const std::string& linha) {
  return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
}

// Client 10 starts with FORMA_ANALISE_CREDITO = 2, the value under which these tests expect the
// service to be consulted. Tests that need a note sent without it set 0 first and go back to 2
// afterwards.
class SupplierPayNFe : public EdocsTest {
 protected:
  SupplierPayNFe() {
    db.exec("UPDATE VORTA_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = 2 WHERE CODIGO_CLIENTE = 10");
  }
  // A null code is written as SQL NULL through an empty Variant, which leaves the order without a
  // pre-authorisation.
  void Transacao(int pedido, const char* codigo) {
    db.exec(
        "UPDATE VORTA_VEN.PEDIDO SET SUPPLIER_CODIGO_TRANSACAO = :T WHERE "
        "SEQUENCIAL_PEDIDO = :P",
        {{"T", codigo ? Variant(codigo) : Variant()}, {"P", Variant(pedido)}});
  }
  // The suffix picks the step: FATURAMENTO, BOLETOS or CANCELAMENTO. The column stays null until
  // that step has gone through with the service, so the tests read it as proof of the step.
  Variant Supplier(int id, const std::string& coluna) {
    return Coluna(id, "SUPPLIER_DATA_" + coluna);
  }
};

TEST_F(SupplierPayNFe, AnOrderWithoutPreAuthorisationStopsTheSendAndTheOthersAreInvoicedThere) {
  std::vector<int> notas = Fatura(1, 2);
  // Romaneio 1 with two orders gives orders 101 and 102. Only 101 gets a code, so a single missing
  // pre-authorisation has to hold back both notes.
  Transacao(101, "TX-101");
  std::vector<std::string> vermelhos;
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    vermelhos = Log(f, clRed);
  });
  for (int id : notas) EXPECT_EQ(Situacao(id), "D");
  // No request at all means the pre-authorisation is checked before any note goes to the manager,
  // not note by note during the send.
  EXPECT_TRUE(manager.Requisicoes("nfe", "envia").empty());
  ASSERT_EQ(vermelhos.size(), 1u);
  EXPECT_EQ(vermelhos[0], "Pedido da nota sem pré-autorização no Supplier Pay!");

  // Nothing else is repaired between the two sends: the notes left in 'D' can be sent again as
  // soon as the second order has its code.
  Transacao(102, "TX-102");
  std::vector<std::string> verdes;
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    verdes = Log(f, clGreen);
  });
  for (int id : notas) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Situacao(id), "A");
    // The comparison is exact, so a stamp differing from kInicio by even a second would fail.
    EXPECT_EQ(Supplier(id, "FATURAMENTO").AsFloat(), kInicio);
    EXPECT_EQ(Supplier(id, "BOLETOS").AsFloat(), kInicio);
  }
  // Two notes give two of each line, so a message logged once for the whole batch would fail here.
  EXPECT_EQ(std::count(verdes.begin(), verdes.end(), "Supplier Pay - Pré-Autorizações - Ok"), 2);
  EXPECT_EQ(std::count(verdes.begin(), verdes.end(), "Supplier Pay - Faturamento OK"), 2);
  EXPECT_EQ(std::count(verdes.begin(), verdes.end(), "Supplier Pay - Boletos Ok"), 2);
}

// A note the service would not take goes back to processing; resolving it
// again tells the service once its order is pre-authorised.
TEST_F(SupplierPayNFe, AnInvoicingTheServiceRefusesIsResolvedAgain) {
  // With 0 the send passes without the service although order 101 has no code. Left at 2, the
  // missing pre-authorisation would stop the note before it could reach 'P'.
  db.exec("UPDATE VORTA_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = 0");
  std::vector<int> notas = Fatura(1);
  db.exec("BEGIN VORTA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:ID, 1, NULL); END;",
          {{"ID", Variant(notas[0])}});
  manager.DesfechoSefaz(Chave(notas[0]), Manager::Desfecho::Processando);
  Romaneio(1, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
  ASSERT_EQ(Situacao(notas[0]), "P");
  // From here the manager would authorise the note, so when it still reads 'P' after the first
  // resolve, the service's refusal is the cause.
  manager.DesfechoSefaz(Chave(notas[0]), Manager::Desfecho::Autorizar);
  db.exec("UPDATE VORTA_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = 2");

  std::vector<std::string> vermelhos;
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnResolve->userClick();
    vermelhos = Log(f, clRed);
  });
  EXPECT_EQ(Situacao(notas[0]), "P");
  // The authorisation is not kept without the invoicing: the date stays null and the note stays in
  // 'P', from where it can be resolved again.
  EXPECT_TRUE(Supplier(notas[0], "FATURAMENTO").IsNull());
  EXPECT_EQ(vermelhos,
            std::vector<std::string>{"Pedido da nota sem pré-autorização no Supplier Pay!"});

  Transacao(101, "TX-101");
  Romaneio(1, [&](TF_eDoc& f) { f.btnResolve->userClick(); });
  EXPECT_EQ(Situacao(notas[0]), "A");
  EXPECT_EQ(Supplier(notas[0], "FATURAMENTO").AsFloat(), kInicio);
  EXPECT_EQ(Supplier(notas[0], "BOLETOS").AsFloat(), kInicio);
}

// Both notes are cancelled; only the one whose order has a transaction code is reported to the
// service. The code's presence therefore serves as both the input and the expected result of each
// case.
TEST_F(SupplierPayNFe, TheServiceHearsOfTheCancellationOfTheNotesItFinanced) {
  struct Caso {
    const char* nome;
    const char* transacao;
  } casos[] = {{"financiada", "TX-101"}, {"sem transação", nullptr}};
  int numero = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Each case works on its own romaneio, so the note cancelled in the first is not among those
    // selected in the second.
    ++numero;
    // The previous pass left the clients at 2, and the send would then demand a pre-authorisation
    // that this new order does not have.
    db.exec("UPDATE VORTA_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = 0");
    std::vector<int> notas = Fatura(numero);
    Romaneio(numero, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
    ASSERT_EQ(Situacao(notas[0]), "A");
    db.exec("UPDATE VORTA_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = 2");
    // The order follows from the romaneio: 1 * 100 + 1 = 101 for the first case, 2 * 100 + 1 = 201
    // for the second.
    Transacao(numero * 100 + 1, caso.transacao);
    std::vector<std::string> verdes;
    Romaneio(numero, [&](TF_eDoc& f) {
      // The replaced callback fills in the cancellation data directly, so no dialog has to be
      // answered. The cast is to a reference: if the NFe operations were of another type it would
      // throw and fail the test.
      dynamic_cast<TNFeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::NFe)).DialogoCancelamento =
          [](TF_eDoc& c) { c.dadosCancelamento("Erro de digitação", "Erro", "1", 0, 0, true); };
      f.btnSelecionarTodos->userClick();
      // The answer has to be registered before the click, because the question is raised while
      // btnCancela is being handled.
      ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) NFe(s)?").reply(mrYes);
      f.btnCancela->userClick();
      verdes = Log(f, clGreen);
    });
    EXPECT_EQ(Situacao(notas[0]), "C");
    EXPECT_EQ(!Supplier(notas[0], "CANCELAMENTO").IsNull(), caso.transacao != nullptr);
    EXPECT_EQ(Contem(verdes, "Supplier Pay - Cancelamento Ok"), caso.transacao != nullptr);
  }
}

// Tests of registered boletos call ContaPadrao before invoicing; the others leave the account as
// the base fixture has it. ContaPadrao inserts its parameter and configuration rows on every call,
// so it is meant to be called once per test.
class BoletosNFe : public EdocsTest {
 protected:
  // The company's default account, with its remittance type and last number.
  void ContaPadrao(const char* tipoRemessa, int ultimoNumero) {
    db.exec(
        "UPDATE VORTA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = :T, NUMERO_BOLETO = :N WHERE "
        "SEQUENCIAL_CONTA_CORRENTE = 1",
        {{"T", Variant(tipoRemessa)}, {"N", Variant(ultimoNumero)}});
    // The account numbers its own boletos, from that last number.
    db.exec(
        "UPDATE VORTA_FIN.BANCO SET TIPO_NUMERACAO_BOLETO = 'C' WHERE CODIGO_BANCO = (SELECT "
        "CODIGO_BANCO FROM VORTA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = 1)");
    db.exec(
        "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, SEQ_CONTA_CORRENTE_DEFAULT) VALUES "
        "(1, 1)");
    db.exec(
        "INSERT INTO VORTA_FIN.CONFIG_PLUGBOLETO (URL_BASE, URL_DOWNLOAD, CNPJ_SOFTWARE_HOUSE, "
        "TOKEN_SOFTWARE_HOUSE, CNPJ_CEDENTE) VALUES (:B, :D, :C, :T, :E)",
        {{"B", Variant(plugBoleto.UrlBase())},
         {"D", Variant(plugBoleto.UrlDownload())},
         {"C", Variant(PlugBoletoStandIn::kCnpjSh)},
         {"T", Variant(PlugBoletoStandIn::kToken)},
         {"E", Variant(PlugBoletoStandIn::kCedente)}});
    // An empty wait function takes the place of the real pause, so the tests do not spend time
    // between calls to the service.
    SetEsperaPlugBoleto([](int) {});
  }
  void TearDown() override {
    // The wait function is set through a free function, not on the fixture, so without this reset
    // it would carry over into the tests that follow.
    SetEsperaPlugBoleto(nullptr);
    EdocsTest::TearDown();
  }
  PlugBoletoStandIn plugBoleto;
  // Ordering by title lets callers compare by position. A title without a number appears as an
  // empty string instead of being dropped, so the size of the result is still the number of linked
  // titles.
  std::vector<std::string> NumerosNoBanco(int romaneio) {
    std::vector<std::string> numeros;
    for (const auto& linha :
         db.exec("SELECT T.NUMERO_TITULO_BANCO FROM VORTA_FIN.TITULO_RECEBER T, "
                 "VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, VORTA_MAT.NOTA_SAIDA NS WHERE "
                 "T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER AND "
                 "RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_ROMANEIO = "
                 ":R ORDER BY T.SEQUENCIAL_TITULO_RECEBER",
                 {{"R", Variant(romaneio)}})
             .Rows)
      numeros.push_back(linha[0].IsNull() ? "" : linha[0].AsString());
    return numeros;
  }
};

// Registered boletos need the title's number at the bank first: the next of
// the account, given once.
TEST_F(BoletosNFe, RegisteredBoletosNumberTheTitlesAtTheBankOnce) {
  ContaPadrao("PA", 41);
  Fatura(1, 2);
  std::vector<std::string> log, vermelhos;
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    log = Log(f);
    vermelhos = Log(f, clRed);
  });
  // The account's last number is 41, so the titles take 41 + 1 = 42 and then 43. The account keeps
  // 43, the last number given, not the next one free.
  EXPECT_EQ(NumerosNoBanco(1), (std::vector<std::string>{"42", "43"}));
  EXPECT_EQ(db.value("SELECT NUMERO_BOLETO FROM VORTA_FIN.CONTA_CORRENTE").AsInteger(), 43);
  EXPECT_TRUE(Contem(log, "Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."));
  EXPECT_EQ(vermelhos, std::vector<std::string>{});
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE IN (9, 10, 12, 13)"), 0);
  // Registered, recorded from the sales side and printed in one batch.
  EXPECT_THAT(plugBoleto.Servidor().Problemas(), ::testing::IsEmpty());
  EXPECT_EQ(plugBoleto.Registrados().size(), 2u);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "ORIGEM = 'A'"), 2);
  ASSERT_EQ(Impressos().size(), 1u);
  EXPECT_NE(Impressos()[0].find("CORVELLAPlugBoleto.pdf"), std::string::npos);

  // From the documents button the numbered titles keep their numbers; the
  // boletos already recorded are not recorded again.
  Romaneio(1, [&](TF_eDoc& f) { f.btnDocumentos->userClick(); });
  EXPECT_EQ(NumerosNoBanco(1), (std::vector<std::string>{"42", "43"}));
  // The count has no ORIGEM filter here, so a second recording under a different origin would be
  // noticed too.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 2);
}

// The registered boleto of a note's title is the one the title's own
// boleto would be: a payer billed at another address is sent with that
// address's district.
TEST_F(BoletosNFe, ARegisteredBoletoBillsThePayerInItsBillingDistrict) {
  ContaPadrao("PA", 41);
  Fatura(1, 1);
  // The address changes after the invoicing and before the send, so the boleto has to use the
  // client's data as it stands at the send.
  db.exec(
      "UPDATE VORTA_FIN.CLIENTE SET ENDERECO_COBRANCA = 'RUA DA COBRANCA', NUMERO_COBRANCA = "
      "'10', BAIRRO_COBRANCA = 'DISTRITO INDUSTRIAL', CEP_COBRANCA = 14001000");
  Romaneio(1, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
  const auto registrados = plugBoleto.Registrados();
  ASSERT_EQ(registrados.size(), 1u);
  EXPECT_EQ(registrados.begin()->second["SacadoEnderecoBairro"], "DISTRITO INDUSTRIAL");
  // Street and number travel in one field: 'RUA DA COBRANCA' and '10' become "RUA DA COBRANCA 10".
  EXPECT_EQ(registrados.begin()->second["SacadoEnderecoLogradouro"], "RUA DA COBRANCA 10");
}

// A boleto is stored only when the charge kind is 'CO' and the account is homologated; each of the
// other two cases breaks one of these conditions.
TEST_F(BoletosNFe, TheBoletoDialogGetsTheNotesNotPaidByDuplicata) {
  struct Caso {
    const char* nome;
    const char* tipoCobranca;  // of the fixture's charge kind
    bool homologada;
    int boletos;  // stored for the romaneio's title
  } casos[] = {
      {"boleto", "CO", true, 1},
      {"duplicata", "CA", true, 0},
      {"conta não homologada", "CO", false, 0},
  };
  int numero = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ++numero;
    db.exec("UPDATE VORTA_FIN.ESPECIE_COBRANCA SET TIPO = :T", {{"T", Variant(caso.tipoCobranca)}});
    if (!caso.homologada) {
      // The deletion is not undone, so this case must stay last: a boleto case placed after it
      // would find no homologation.
      db.exec("DELETE FROM VORTA_FIN.HOMOLOGACAO_BOLETO");
      ui.expectBox(
          "ATENÇÃO: Não está homologada a impressão de boleto para a conta 12345-6, espécie de "
          "cobrança 00001  e não será possível a emissão do boleto, por favor, contacte o "
          "administrador do sistema!");
    }
    Fatura(numero);
    std::vector<std::string> log, vermelhos, verdes;
    Romaneio(numero, [&](TF_eDoc& f) {
      f.btnEnvia->userClick();
      log = Log(f);
      vermelhos = Log(f, clRed);
      verdes = Log(f, clGreen);
    });
    // A missing homologation is reported by the message box alone; it does not count as an error
    // in the log.
    EXPECT_EQ(vermelhos, std::vector<std::string>{});
    EXPECT_EQ(Contem(log, "Iniciando geração e envio dos Boletos..."), caso.boletos > 0);
    EXPECT_EQ(Contem(verdes, "Geração dos Boletos Concluída..."), caso.boletos > 0);
    // The count is limited to this case's romaneio because the first case's boleto stays in the
    // table. Unfiltered, the second and third cases would find 1 instead of 0.
    EXPECT_EQ(
        db.count("VORTA_FIN.TITULO_RECEBER_BOLETO B, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, "
                 "VORTA_MAT.NOTA_SAIDA NS",
                 "RT.SEQUENCIAL_TITULO_RECEBER = B.SEQUENCIAL_TITULO_RECEBER AND "
                 "NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND "
                 "NS.SEQUENCIAL_ROMANEIO = " +
                     std::to_string(numero)),
        caso.boletos);
    EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE IN (7, 9)"), 0);
  }
}

// A note paid by duplicata has no boleto, so its titles' account is none of
// the boletos' concern.
TEST_F(BoletosNFe, ANoteByDuplicataDoesNotHoldBackTheOthersBoletos) {
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES "
      "(3, 'Duplicata', 'CA')");
  std::vector<int> notas = Fatura(1, 2);
  db.exec("UPDATE VORTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 3 WHERE SEQUENCIAL_PEDIDO = 102");
  // The title of order 102 loses its bank and account as well as changing kind, so any
  // homologation check made on it would have no account to look up.
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 3, CODIGO_BANCO = NULL, "
      "SEQUENCIAL_CONTA_CORRENTE = NULL WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT "
      "RT.SEQUENCIAL_TITULO_RECEBER FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT WHERE "
      "RT.SEQUENCIAL_PEDIDO = 102)");
  std::vector<std::string> log;
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    log = Log(f);
  });
  EXPECT_FALSE(ui.wasShown("Não está homologada"));
  // The boleto of order 101 must still be started; the absence of the warning alone would also
  // hold if no boleto were attempted.
  EXPECT_TRUE(Contem(log, "Iniciando geração e envio dos Boletos..."));
}

}  // namespace

}  // namespace vorta
