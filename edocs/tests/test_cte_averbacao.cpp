// The cargo-insurance endorsement of CT-e against the insurers' service on
// loopback: after a send, the replies' kinds, the cancellation of an
// endorsement and the retry of a failed one.
#include <unistd.h>

#include <filesystem>

#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "edocs/tests/CTeTest.h"
#include "edocs/tests/SeguradoraStandIn.h"
#include "platform/os/KeyStore.h"

namespace vorta {
namespace {

constexpr const char* kChave = "Software\\Corvella\\Vorta\\Averbacao";
// Holds markup characters on purpose: it arrives intact only if the SOAP body escapes them.
constexpr const char* kSenhaSeguradora = "s3nh@<Seguradora>&1";

using Seguradora = SeguradoraStandIn;

class AverbacaoCTe : public CTeTest {
 protected:
  AverbacaoCTe() {
    arquivo_ = std::filesystem::temp_directory_path() /
               ("vorta-averbacao-" + std::to_string(::getpid()) + ".ini");
    setenv("VORTA_KEYSTORE", arquivo_.c_str(), 1);
    KeyStore ks;
    ks.WriteString(kChave, "Endereco", seguradora.Url());
    ks.WriteString(kChave, "Senha1", kSenhaSeguradora);
    // The service is switched on for this insurer and pending endorsements are retried for 10
    // days, a limit the cancellation test counts on.
    db.exec(
        "INSERT INTO VORTA_FIS.SEGURADORA (ID_SEGURADORA, NOME, UTILIZA_WEB_SERVICE, CODIGO_ATM, "
        "USUARIO_WEB_SERVICE, BO_ENVIAR_AVERBACAO_PENDENTE, NUMERO_DIA_ENVIO) VALUES (1, "
        "'SEGURADORA RODOVIA', 1, 'ATM77', 'frigorifico', 1, 10)");
    // The manifest is still being typed, so its CT-e may be cancelled.
    db.exec("INSERT INTO VORTA_FIS.MDFE (ID_MDFE, SITUACAO_MDFE) VALUES (50, 'D')");
    // Two insurances on one manifest let a test tell a number listed once from a number listed
    // under both.
    db.exec("INSERT INTO VORTA_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE) VALUES (51, 50)");
    db.exec("INSERT INTO VORTA_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE) VALUES (52, 50)");
  }
  // The variable belongs to the whole process; left set, it would point later tests at a removed
  // file.
  ~AverbacaoCTe() override {
    unsetenv("VORTA_KEYSTORE");
    std::filesystem::remove(arquivo_);
  }
  // A CT-e whose insurance the carrier bears with the insurer, on the MDF-e.
  void CTeSegurado(int id) {
    // One id is the key of the CT-e, of its insurance row and of its manifest line, so it may be
    // used only once in a test.
    NovoCTe(id);
    db.exec(
        "INSERT INTO VORTA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, ID_SEGURADORA, "
        "RESPONSAVEL_SEGURO, NOME_SEGURADORA, NUMERO_APOLICE) VALUES (:ID, :ID, 1, 4, "
        "'SEGURADORA RODOVIA', 'AP-1')",
        {{"ID", Variant(id)}});
    db.exec(
        "INSERT INTO VORTA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_CTE) VALUES "
        "(:ID, 50, :ID)",
        {{"ID", Variant(id)}});
  }
  // A CT-e without an insurance row reads as null, just like an empty column, so a null result
  // does not prove that the row exists.
  Variant Seguro(int id, const std::string& coluna) {
    auto r = db.exec("SELECT " + coluna + " FROM VORTA_FIS.CTE_SEGURO WHERE ID_CTE = :ID",
                     {{"ID", Variant(id)}});
    return r.Rows.empty() ? Variant() : r.Rows[0][0];
  }
  // The endorsement runs within the same click as the send, so its lines are already in the log
  // when it is copied.
  std::vector<std::string> Envia(const std::vector<int>& ids) {
    std::vector<std::string> log;
    CTes(ids, [&](TF_eDoc& f) {
      f.btnEnvia->userClick();
      log = Log(f);
    });
    return log;
  }
  static bool Contem(const std::vector<std::string>& linhas, const std::string& parte) {
    for (const std::string& l : linhas)
      if (l.find(parte) != std::string::npos) return true;
    return false;
  }

  Seguradora seguradora;
  std::filesystem::path arquivo_;
};

TEST_F(AverbacaoCTe, EnvioAutorizadoEAverbadoComOSeuNumeroNoMDFe) {
  CTeSegurado(7);
  std::vector<std::string> log = Envia({7});
  ASSERT_EQ(ValorCTe(7, "SITUACAO").AsString(), "A");

  auto pedidos = seguradora.Requisicoes();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Caminho, "/index.soap");
  EXPECT_EQ(pedidos[0].SoapAction, "\"urn:ATMWebSvr#averbaCTe20\"");
  EXPECT_EQ(Seguradora::Parametro(pedidos[0], "usuario"), "frigorifico");
  EXPECT_EQ(Seguradora::Parametro(pedidos[0], "senha"), kSenhaSeguradora);
  EXPECT_EQ(Seguradora::Parametro(pedidos[0], "codatm"), "ATM77");
  EXPECT_EQ(Seguradora::Parametro(pedidos[0], "xmlCTe"), ValorCTe(7, "ARQUIVO_CTE").AsString());

  EXPECT_EQ(Seguro(7, "SITUACAO_AVERBACAO").AsString(), "A");
  EXPECT_EQ(Seguro(7, "NUMERO_AVERBACAO").AsString(), "0651200000001");
  EXPECT_EQ(Seguro(7, "ORIGEM_AVERBACAO").AsString(), "A");
  EXPECT_EQ(Seguro(7, "USUARIO_AVERBACAO").AsString(), "VORTA");
  // This moment comes from the insurer's reply, not from the test's clock.
  EXPECT_EQ(Seguro(7, "DATA_AVERBACAO").AsFloat(),
            EncodeDate(2024, 3, 20) + EncodeTime(14, 35, 10, 0));
  EXPECT_NE(Seguro(7, "XML_RETORNO_AVERBACAO").AsString().find("<AVERBADO>"), std::string::npos);
  // One MDF-e insurance lists the number, not both.
  EXPECT_EQ(db.count("VORTA_FIS.MDFE_SEGURO_AVERBACAO", "NUMERO_AVERBACAO = '0651200000001'"), 1);
  EXPECT_TRUE(Contem(log,
                     "Averbação Seguro. CTe 7 Averbado com Sucesso! Protocolo Averbação: "
                     "0651200000001"));
  // The password travels in the request, so a log line that quoted the request would reveal it.
  for (const std::string& l : log) EXPECT_EQ(l.find(kSenhaSeguradora), std::string::npos) << l;
}

// What each kind of reply leaves on the insurance row and in the log.
TEST_F(AverbacaoCTe, CadaRespostaDaSeguradora) {
  struct Caso {
    Seguradora::Resposta resposta;
    const char* situacao;
    const char* numero;  // null: none stored
    bool xml;
    const char* linha;
  };
  // T keeps the reply but no number, P keeps neither, and the repeated endorsement keeps both,
  // taking its number from the error reply itself.
  const Caso casos[] = {
      // A test-mode acceptance insures nothing: kept apart, sent again later.
      {{Seguradora::Tipo::Teste, "T-123"}, "T", nullptr, true, "em modo de teste, sem averbação"},
      {{Seguradora::Tipo::Erro, "", "801", "Valor da mercadoria acima do limite"},
       "P",
       nullptr,
       false,
       "Averbação Seguro. CTe {id}. Erro: 801 | Valor da mercadoria acima do limite"},
      // Endorsed before: the reply's protocol is the endorsement.
      {{Seguradora::Tipo::ErroJaAverbado, "0651299999999"},
       "A",
       "0651299999999",
       true,
       "Averbado com Sucesso! Protocolo Averbação: 0651299999999"},
  };
  // Raised before use, so the cases run on CT-e 7, 8 and 9. A new one for each case keeps an
  // earlier status from affecting the next.
  int id = 6;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.situacao);
    ++id;
    CTeSegurado(id);
    seguradora.Responde(caso.resposta);
    std::vector<std::string> log = Envia({id});
    ASSERT_EQ(ValorCTe(id, "SITUACAO").AsString(), "A");
    EXPECT_EQ(Seguro(id, "SITUACAO_AVERBACAO").AsString(), caso.situacao);
    if (caso.numero)
      EXPECT_EQ(Seguro(id, "NUMERO_AVERBACAO").AsString(), caso.numero);
    else
      EXPECT_TRUE(Seguro(id, "NUMERO_AVERBACAO").IsNull());
    EXPECT_EQ(!Seguro(id, "XML_RETORNO_AVERBACAO").IsNull(), caso.xml);
    std::string linha = caso.linha;
    if (size_t p = linha.find("{id}"); p != std::string::npos)
      linha.replace(p, 4, std::to_string(id));
    EXPECT_TRUE(Contem(log, linha)) << linha;
  }
  // The one row is that of CT-e 9: neither the test protocol nor the refused endorsement reaches
  // the manifest.
  EXPECT_EQ(db.count("VORTA_FIS.MDFE_SEGURO_AVERBACAO"), 1);
}

// The service speaks ISO-8859-1: the CT-e's text reaches it whole, a
// character beyond that encoding as a reference, and its accented reply is
// read as written.
TEST_F(AverbacaoCTe, TrocaComASeguradoraEmISO88591) {
  CTeSegurado(7);
  // The accented letters exist in ISO-8859-1 and the dash does not, so this one text exercises
  // both the conversion and the reference.
  const std::string xml =
      "<cteProc><CTe><infCte><ide><natOp>Prestação de serviço – frete</natOp><nCT>7</nCT>"
      "<serie>1</serie></ide></infCte></CTe></cteProc>";
  // Stored directly as authorised instead of being sent, so that the XML to endorse is exactly
  // this text.
  db.exec("UPDATE VORTA_FIS.CTE SET SITUACAO = 'A', ARQUIVO_CTE = :XML WHERE ID_CTE = 7",
          {{"XML", Variant(xml)}});
  seguradora.Responde({Seguradora::Tipo::Erro, "", "802", "Apólice vencida"});
  std::vector<std::string> log;
  CTes({7}, [&](TF_eDoc& f) {
    // The manual button belongs to the CT-e operations and not to the form, hence the cast; on a
    // reference it throws if the object is of another type.
    f.marcarTodos(true);
    dynamic_cast<TCTeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::CTe))
        .btnAverbarSeguroManual->userClick();
    log = Log(f);
  });
  auto pedidos = seguradora.Requisicoes();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_NE(pedidos[0].Corpo.find("encoding=\"ISO-8859-1\""), std::string::npos);
  // E7 and E3 are ç and ã as single bytes; in UTF-8 each takes two, and the search would fail.
  EXPECT_NE(pedidos[0].Corpo.find("Presta\xE7\xE3o"), std::string::npos);
  EXPECT_EQ(Seguradora::Parametro(pedidos[0], "xmlCTe"), xml);
  EXPECT_TRUE(Contem(log, "Averbação Seguro. CTe 7. Erro: 802 | Apólice vencida"));
}

TEST_F(AverbacaoCTe, SemDataNaRespostaGuardaAHoraDoServidor) {
  CTeSegurado(7);
  seguradora.Responde({Seguradora::Tipo::SemData});
  Envia({7});
  EXPECT_EQ(Seguro(7, "SITUACAO_AVERBACAO").AsString(), "A");
  EXPECT_EQ(Seguro(7, "DATA_AVERBACAO").AsFloat(), kInicio);
}

TEST_F(AverbacaoCTe, FalhaDoServicoELogadaEOSeguroFicaPendente) {
  CTeSegurado(7);
  // A fault is not an error reply: Erro writes P on the insurance row, while a fault leaves the
  // status null. The CT-e stays authorised either way.
  seguradora.Responde({Seguradora::Tipo::Falha});
  std::vector<std::string> log = Envia({7});
  EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "A");
  EXPECT_TRUE(Seguro(7, "SITUACAO_AVERBACAO").IsNull());
  EXPECT_TRUE(Contem(log, "Usuário ou senha inválidos"));
}

TEST_F(AverbacaoCTe, CancelamentoDoCTeCancelaAAverbacaoETentaDeNovoNosDiasDaSeguradora) {
  CTeSegurado(7);
  CTeSegurado(8);
  seguradora.Responde({Seguradora::Tipo::Averbado, "AV-7"});
  seguradora.Responde({Seguradora::Tipo::Averbado, "AV-8"});
  Envia({7, 8});
  ASSERT_EQ(Seguro(8, "SITUACAO_AVERBACAO").AsString(), "A");
  ASSERT_EQ(db.count("VORTA_FIS.MDFE_SEGURO_AVERBACAO"), 2);
  // Both cancelled; the insurer cancels 7's endorsement and refuses 8's,
  // also when the pending one is tried again in the same run.
  seguradora.Responde({Seguradora::Tipo::Averbado, "AV-7"});
  seguradora.Responde({Seguradora::Tipo::Erro, "", "900", "Serviço indisponível"});
  seguradora.Responde({Seguradora::Tipo::Erro, "", "900", "Serviço indisponível"});
  CTes({7, 8}, [&](TF_eDoc& f) {
    // Supplies the cancellation data in place of the dialog, and so has to be set before
    // btnCancela is clicked.
    dynamic_cast<TCTeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::CTe)).DialogoCancelamento =
        [](TF_eDoc& c) { c.dadosCancelamento("Carga não embarcada", "", "0", 0, 0, true); };
    f.marcarTodos(true);
    ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) CTe(s)?").reply(mrYes);
    f.btnCancela->userClick();
  });
  ASSERT_EQ(ValorCTe(7, "SITUACAO").AsString(), "C");
  EXPECT_EQ(Seguro(7, "SITUACAO_AVERBACAO").AsString(), "C");
  EXPECT_EQ(Seguro(7, "DATA_CANCELAMENTO").AsFloat(),
            EncodeDate(2024, 3, 20) + EncodeTime(14, 35, 10, 0));
  // Cancelling the endorsement also takes its number off the manifest.
  EXPECT_EQ(db.count("VORTA_FIS.MDFE_SEGURO_AVERBACAO", "NUMERO_AVERBACAO = 'AV-7'"), 0);
  EXPECT_EQ(Seguro(8, "SITUACAO_AVERBACAO").AsString(), "P");
  auto pedidos = seguradora.Requisicoes();
  // Two endorsements, two cancellations and the retry of 8 make 5, so index 2 is the first
  // cancellation.
  ASSERT_EQ(pedidos.size(), 5u);
  // The cancellation XML went to the insurer.
  EXPECT_EQ(Seguradora::Parametro(pedidos[2], "xmlCTe"),
            ValorCTe(7, "XML_CANCELAMENTO").AsString());

  // Runs the retry alone, on CT-e 8. The queued replies are used up by now, so a request that does
  // go out is accepted.
  auto executa = [&] {
    CTes({8}, [&](TF_eDoc& f) {
      dynamic_cast<TCTeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::CTe))
          .btnAverbarSeguroManual->userClick();
    });
  };
  // Past the insurer's ten days it is no longer tried.
  ColunaCTe(8, "DATA_EMISSAO", "DATA_EMISSAO - 11");
  executa();
  EXPECT_EQ(seguradora.Requisicoes().size(), 5u);
  // The date is now 11 - 2 = 9 days before its first value, inside the ten days again, and the
  // count goes from 5 to 6.
  ColunaCTe(8, "DATA_EMISSAO", "DATA_EMISSAO + 2");
  executa();
  EXPECT_EQ(seguradora.Requisicoes().size(), 6u);
  // The retry takes up the cancellation and not the endorsement, so acceptance ends in C rather
  // than A.
  EXPECT_EQ(Seguro(8, "SITUACAO_AVERBACAO").AsString(), "C");
}

// The insurer's test mode cancels nothing real: a true endorsement stays to
// be cancelled (and is retried), a test one is withdrawn.
TEST_F(AverbacaoCTe, CancelamentoEmModoDeTesteSoRetiraAAverbacaoDeTeste) {
  CTeSegurado(7);
  CTeSegurado(8);
  seguradora.Responde({Seguradora::Tipo::Averbado, "AV-7"});
  seguradora.Responde({Seguradora::Tipo::Teste, "T-8"});
  Envia({7, 8});
  ASSERT_EQ(Seguro(7, "SITUACAO_AVERBACAO").AsString(), "A");
  ASSERT_EQ(Seguro(8, "SITUACAO_AVERBACAO").AsString(), "T");
  // Enough for both cancellations and one retry. If the queue ran out, the plain acceptance would
  // really cancel the endorsement of 7.
  for (int i = 0; i < 3; ++i) seguradora.Responde({Seguradora::Tipo::Teste, "T-C"});
  std::vector<std::string> log;
  CTes({7, 8}, [&](TF_eDoc& f) {
    dynamic_cast<TCTeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::CTe)).DialogoCancelamento =
        [](TF_eDoc& c) { c.dadosCancelamento("Carga não embarcada", "", "0", 0, 0, true); };
    f.marcarTodos(true);
    ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) CTe(s)?").reply(mrYes);
    f.btnCancela->userClick();
    // Only red lines are taken, so the message has to be logged as an error to be found.
    log = Log(f, clRed);
  });
  ASSERT_EQ(ValorCTe(7, "SITUACAO").AsString(), "C");
  // P with a number means a cancellation still owed, whereas P after a refused endorsement has
  // none. AV-7 stays on the manifest because that endorsement is still in force.
  EXPECT_EQ(Seguro(7, "SITUACAO_AVERBACAO").AsString(), "P");
  EXPECT_EQ(Seguro(7, "NUMERO_AVERBACAO").AsString(), "AV-7");
  EXPECT_EQ(db.count("VORTA_FIS.MDFE_SEGURO_AVERBACAO", "NUMERO_AVERBACAO = 'AV-7'"), 1);
  EXPECT_EQ(Seguro(8, "SITUACAO_AVERBACAO").AsString(), "C");
  EXPECT_TRUE(Contem(log, "sem cancelar a averbação! Protocolo de teste: T-C"));
}

}  // namespace
}  // namespace vorta
