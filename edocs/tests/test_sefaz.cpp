// The taxpayer registry query through the document manager's "conscad".
#include <cstdlib>

#include "edocs/lookups/U_SEFAZ.h"
#include "edocs/tests/EdocsTest.h"
#include "platform/net/tests/LocalSmtpServer.h"
#include "platform/net/tests/LocalTlsRelay.h"

namespace vorta {
namespace {

std::string Cadastro(const std::string& cstat, const std::string& blocos) {
  return "<retConsCad versao=\"2.00\"><infCons><verAplic>SVRS</verAplic><cStat>" + cstat +
         "</cStat><xMotivo>Consulta cadastro com uma ocorrencia</xMotivo><UF>SP</UF>" + blocos +
         "</infCons></retConsCad>";
}

// The texts are inserted as they are, so a caller must write XML entities itself, such as &amp;
// for an ampersand. A csit of 1 marks an enabled registration and 0 one that is not; the CNPJ and
// the address are the same in every block.
std::string Bloco(const std::string& ie, const std::string& csit, const std::string& nome) {
  return "<infCad><IE>" + ie + "</IE><CNPJ>33444555000181</CNPJ><UF>SP</UF><cSit>" + csit +
         "</cSit><xNome>" + nome +
         "</xNome><xFant>BOI BOM</xFant><xRegApur>NORMAL</xRegApur><CNAE>4722901</CNAE><ender>"
         "<xLgr>RUA DAS CARNES</xLgr><nro>45</nro><xCpl>LOJA 2</xCpl><xBairro>CENTRO</xBairro>"
         "<cMun>3550308</cMun><xMun>SAO PAULO</xMun><CEP>01001000</CEP></ender></infCad>";
}

class SefazTest : public EdocsTest {
 protected:
  // The form is created with the application as its owner, so the fixture keeps a plain pointer
  // and does not delete it.
  SefazTest() { sefaz = make<TF_SEFAZ>(&Application(), "F_SEFAZ"); }
  // Reads the first column of the first row, which suits a COUNT; a query without rows throws from
  // at().
  long long Conta(const std::string& sql) { return db.exec(sql).Rows.at(0).at(0).AsInteger(); }
  size_t Consultas() { return manager.Requisicoes("nfe", "conscad").size(); }
  TF_SEFAZ* sefaz = nullptr;
};

TEST_F(SefazTest, EnabledTaxpayerIsReadDecodedAndCachedForADay) {
  manager.Contribuinte("33.444.555/0001-81", "SP",
                       Cadastro("111", Bloco("111222333444", "1", "ACOUGUE BOI BOM &amp; CIA")));
  ASSERT_EQ(sefaz->ConsultaCNPJ(1, "33.444.555/0001-81", "SP"), 0);
  const TXMLCadastro& c = sefaz->XMLCadastro;
  EXPECT_EQ(c.Nome, "ACOUGUE BOI BOM & CIA");
  // The street is joined with the complement, LOJA 2, and the number 45 is not part of this field.
  // The postal code below gains its hyphen, from 01001000 to 01001-000.
  EXPECT_EQ(c.Endereco, "RUA DAS CARNES, LOJA 2");
  EXPECT_EQ(c.CEP, "01001-000");
  EXPECT_EQ(c.Cidade, "SAO PAULO");
  EXPECT_EQ(sefaz->L_nome->Caption, "ACOUGUE BOI BOM & CIA");
  EXPECT_EQ(sefaz->LProgresso->Caption, "Retorno: 111 - Consulta cadastro com uma ocorrencia");

  // The request: values percent-encoded, the company's login as basic
  // authentication with its CNPJ and group, never in the query.
  auto r = manager.Requisicoes("nfe", "conscad").at(0);
  EXPECT_EQ(r.Consulta.at("CNPJConsCad"), "33.444.555/0001-81");
  EXPECT_EQ(r.Consulta.at("UF"), "SP");
  EXPECT_EQ(r.Cabecalhos.at("encode"), "true");
  EXPECT_EQ(r.Cabecalhos.at("grupo"), "1");
  // An rfind limited to position 0 tests that the header starts with this text.
  EXPECT_EQ(r.Cabecalhos.at("authorization").rfind("Basic ", 0), 0u);
  for (const auto& [n, v] : r.Consulta) EXPECT_EQ(v.find(kSenha), std::string::npos) << n;

  // Within the day the cache answers; a day later the registry is asked
  // again and the cached row replaced.
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, "33.444.555/0001-81", "SP"), 0);
  EXPECT_EQ(Consultas(), 1u);
  // The clock counts in days, so 1.01 is about 14 minutes more than a day, just enough to outdate
  // the cached row.
  sysdate += 1.01;
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, "33.444.555/0001-81", "SP"), 0);
  EXPECT_EQ(Consultas(), 2u);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA.CACHE_CADASTRO"), 1);
}

TEST_F(SefazTest, AnswersAndTheirResults) {
  // An empty resposta means that nothing is filed with the manager for that state, and a null
  // motivo means that the reason is not compared.
  struct Caso {
    const char* nome;
    std::string resposta;
    int esperado;
    bool guardada;
    const char* motivo;
  } casos[] = {
      {"not enabled", Cadastro("111", Bloco("1", "0", "X")), 1, true, nullptr},
      {"not a taxpayer", "", -1, true, nullptr},
      {"error page", "<html>Erro interno</html>", -1, false, nullptr},
      {"manager error", "EXCEPTION|EspdManNFeException|Certificado; vencido", -1, false,
       "Certificado vencido"},
      // A message in the manager's own code page (not UTF-8) loses only the
      // error's markers.
      {"manager error in Windows-1252",
       "Consulta n\xe3o realizada: EXCEPTION|EspdManNFeException|Servi\xe7o parado", -1, false,
       "Consulta n\xe3o realizada: Servi\xe7o parado"},
      {"too long", Cadastro("111", Bloco("1", "1", std::string(4100, 'A'))), 0, false, nullptr},
  };
  int uf = 0;
  for (const Caso& c : casos) {
    // Each case in a state of its own, so that no cache row answers it.
    const std::string estado = std::string("A") + static_cast<char>('A' + uf++);
    if (!c.resposta.empty()) manager.Contribuinte("33444555000181", estado, c.resposta);
    // Emptied each time, so the count of 0 or 1 below belongs to this case alone.
    db.exec("DELETE FROM VORTA.CACHE_CADASTRO");
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, "33444555000181", estado), c.esperado) << c.nome;
    // Definite answers are cached, even that the CNPJ is no taxpayer, while error pages and
    // manager errors are not, so the next query asks again. The overlong answer still gives 0 but
    // leaves no row.
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM VORTA.CACHE_CADASTRO"), c.guardada ? 1 : 0) << c.nome;
    if (c.motivo) {
      // Both the markers and the semicolon are dropped, so "Certificado; vencido" becomes
      // "Certificado vencido"; Trim removes the blanks left at the ends.
      EXPECT_EQ(Trim(sefaz->XMLCadastro.MotivoRetorno), c.motivo) << c.nome;
    }
  }
}

TEST_F(SefazTest, SeveralRegistrationsTakeTheClientsOwn) {
  db.exec(
      "UPDATE VORTA_FIN.CLIENTE SET CGC = '33.444.555/0001-81', INSCRICAO_ESTADUAL = "
      "'222.333.444' WHERE CODIGO_CLIENTE = 10");
  // The client's 222.333.444 has to match 222333444, so punctuation is ignored in the comparison.
  // The second block is chosen although it is neither the first nor the enabled one, and its csit
  // of 0 gives the result 1.
  manager.Contribuinte(
      "33.444.555/0001-81", "SP",
      Cadastro("112", Bloco("111", "0", "PRIMEIRA") + Bloco("222333444", "0", "SEGUNDA") +
                          Bloco("333", "1", "TERCEIRA")));
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, "33.444.555/0001-81", "SP"), 1);
  EXPECT_EQ(sefaz->XMLCadastro.Nome, "SEGUNDA");
  EXPECT_EQ(sefaz->XMLCadastro.IE, "222333444");
}

TEST_F(SefazTest, MissingParametersAndRefusedLogin) {
  // Text parameters are passed with their own SQL quotes. The changed password makes the manager
  // refuse the login, and the reason shown must not repeat it.
  ParametroNFe("EDOC_SENHA", "'outra'");
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, "33444555000181", "SP"), -1);
  EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno.find("outra"), std::string::npos);
  db.exec("DELETE FROM VORTA_NFE.PARAMETROS");
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, "33444555000181", "SP"), -1);
  EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, "Parametros NFE não configurado para a empresa");
}

TEST_F(SefazTest, HttpsManagerIsReachedOnlyWithATrustedCertificate) {
  manager.Contribuinte("33444555000181", "SP", Cadastro("111", Bloco("1", "1", "SEGURA")));
  LocalTlsRelay tls(manager.Porta());
  ParametroNFe("EDOC_HOST", "'https://127.0.0.1'");
  ParametroNFe("EDOC_PORTA", std::to_string(tls.Port()));

  EXPECT_EQ(sefaz->ConsultaCNPJ(1, "33444555000181", "SP"), -1);
  // The connection is given up during the certificate check, so no request, and with it no login,
  // gets as far as the manager.
  EXPECT_EQ(Consultas(), 0u);

  setenv("VORTA_HTTP_CA_FILE", LocalSmtpServer::CaFile().c_str(), 1);
  // The result is kept so that the variable can be unset before anything is checked, leaving the
  // process as it was for later tests.
  const int resultado = sefaz->ConsultaCNPJ(1, "33444555000181", "SP");
  unsetenv("VORTA_HTTP_CA_FILE");
  EXPECT_EQ(resultado, 0);
  EXPECT_EQ(sefaz->XMLCadastro.Nome, "SEGURA");
}

}  // namespace
}  // namespace vorta
