// The registration service client against its loopback stand-in: what goes
// on the wire, what each answer does to the titles, and the failures.
#include <gmock/gmock.h>

#include "finance/boletos/U_PlugBoleto.h"
#include "finance/boletos/tests/BoletoTest.h"
#include "finance/boletos/tests/PlugBoletoStandIn.h"
#include "frame/RotinasBD.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/os/Files.h"

namespace vorta {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PlugBoleto : public BoletoTest {
 protected:
  PlugBoleto() {
    db.exec(
        "INSERT INTO VORTA_FIN.CONFIG_PLUGBOLETO (URL_BASE, URL_DOWNLOAD, CNPJ_SOFTWARE_HOUSE, "
        "TOKEN_SOFTWARE_HOUSE, CNPJ_CEDENTE) VALUES (:B, :D, :C, :T, :E)",
        {{"B", Variant(servico.UrlBase())},
         {"D", Variant(servico.UrlDownload())},
         {"C", Variant(PlugBoletoStandIn::kCnpjSh)},
         {"T", Variant(PlugBoletoStandIn::kToken)},
         {"E", Variant(PlugBoletoStandIn::kCedente)}});
    db.exec("UPDATE VORTA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM'");
    // Waits are recorded instead of slept, so a test can check how many there were and how long
    // each was.
    SetEsperaPlugBoleto([this](int s) { esperas.push_back(s); });
  }
  // The wait function captures this fixture, so it must be removed before esperas is destroyed; a
  // later call would write to a dead vector.
  ~PlugBoleto() override { SetEsperaPlugBoleto(nullptr); }

  // Works on the titles last chosen with Lista, so that call must come first. The 10 is the same
  // list key that Integrados looks up in CLAUSULA_IN. Without a log the registration runs
  // silently, which the fetching tests use.
  void Registra(TConsoleBoleto* log = nullptr) {
    Owned<TQuery> titulos = TitulosPlugBoleto(10, 0, TDateTime(45366));
    Owned<TQuery> obs = ObservacaoPlugBoleto(*titulos);
    IncluiBoletosPlugBoleto(*titulos, *obs, log);
  }
  // Opened after Registra, because the query reads the integration ids that registration stores.
  // The order by title is part of the contract: the tests compare addresses and the joined PDF in
  // that order.
  Owned<TQuery> Integrados() {
    return AbreQuery(
        "SELECT SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO, "
        "3 TIPO_IMPRESSAO_PLUGBOLETO FROM VORTA_FIN.TITULO_RECEBER WHERE "
        "SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 10) "
        "ORDER BY SEQUENCIAL_TITULO_RECEBER");
  }
  // A null id is read as "-", so a title that was not registered can be compared as ordinary text.
  std::string Integracao(int titulo) {
    return db
        .value(
            "SELECT NVL(ID_INTEGRACAO_PLUGBOLETO, '-') FROM VORTA_FIN.TITULO_RECEBER "
            "WHERE SEQUENCIAL_TITULO_RECEBER = :T",
            {{"T", Variant(titulo)}})
        .AsString();
  }

  PlugBoletoStandIn servico;
  std::vector<int> esperas;
};

// A console that reports itself as shown, with the NF-e tab visible, and keeps each line with its
// colour so that success and refusal can be told apart.
struct Log : TConsoleBoleto {
  bool ConsoleExibindo() const override { return true; }
  bool AbaNFeVisivel() const override { return true; }
  bool AbaNFSeVisivel() const override { return false; }
  void exibirLog(const std::string& t, TColor c) override { linhas.push_back({t, c}); }
  std::vector<std::pair<std::string, TColor>> linhas;
};

// A client's name with quotes, a backslash and accents reaches the service
// as written, in Windows-1252, with the members in their order and the
// amount in the Brazilian form; the bank's text goes as sentences without
// accents.
TEST_F(PlugBoleto, TheBoletoGoesOnTheWireAsTheServiceReadsIt) {
  // After the C++ escapes are resolved, the stored name has plain quotes around BOI\BOM with a
  // single backslash. These are the characters that JSON itself must escape, so a missing or
  // doubled escape would change the name that arrives.
  db.exec("UPDATE VORTA_FIN.CLIENTE SET RAZAO_SOCIAL = 'AÇOUGUE \"BOI\\BOM\" ÁGUA'");
  db.exec(
      "UPDATE VORTA_FIN.BANCO SET OBSERVACAO_BOLETO = 'Não receber após o vencimento. "
      "Multa de <valor_multa>. Resto sem ponto'");
  Titulo(1, {{"VALOR", "1234.5"}, {"NUMERO_TITULO_BANCO", "'77'"}});
  Lista({1});
  Log log;
  Registra(&log);
  EXPECT_THAT(servico.Servidor().Problemas(), IsEmpty());
  const auto registrados = servico.Registrados();
  ASSERT_EQ(registrados.size(), 1u);
  const pares::Json& b = registrados.begin()->second;
  EXPECT_EQ(b["SacadoNome"], "AÇOUGUE \"BOI\\BOM\" AGUA");
  EXPECT_EQ(b["TituloValor"], "1.234,50");
  EXPECT_EQ(b["TituloDataVencimento"], "25/03/2024");
  EXPECT_EQ(b["TituloNossoNumero"], "77");
  EXPECT_EQ(b["SacadoEnderecoPais"], "Brasil");
  EXPECT_EQ(b["SacadoTelefone"], "");
  EXPECT_EQ(b["TituloMensagem01"], "Nao receber apos o vencimento.");
  // The placeholder is filled in for this title: 24,69 is 2% of 1.234,50.
  EXPECT_EQ(b["TituloMensagem02"], "Multa de 24,69.");
  // The bank's text is cut into sentences at the full stops. "Resto sem ponto" has no closing
  // stop, so it does not become a third message.
  EXPECT_FALSE(b.contains("TituloMensagem03"));
  // The id stored on the title has to be the key under which the service holds the boleto, since
  // the later fetch and print requests ask by it.
  EXPECT_EQ(Integracao(1), registrados.begin()->first);
  EXPECT_EQ(db.value("SELECT TIPO_REMESSA FROM VORTA_FIN.TITULO_RECEBER").AsString(), "PM");
  ASSERT_EQ(log.linhas.size(), 1u);
  EXPECT_EQ(log.linhas[0].first, "Boleto com título nosso número 77 foi incluído.");
  EXPECT_EQ(log.linhas[0].second, clGreen);
  // The token is a header and nothing else: not in any line shown.
  for (const auto& [texto, cor] : log.linhas)
    EXPECT_THAT(texto, ::testing::Not(HasSubstr(PlugBoletoStandIn::kToken)));
}

TEST_F(PlugBoleto, RefusalsAndHttpErrorsAreReportedAndTheNextTitleGoesOn) {
  for (int t : {1, 2, 3, 4}) Titulo(t, {{"NUMERO_TITULO_BANCO", "'" + std::to_string(t) + "'"}});
  Lista({1, 2, 3, 4});
  // The refusal is tied to the bank number "1", not to the position of the request, so title 2
  // still goes in.
  servico.Recusa("1", R"({"CedenteContaNumero":"inválido"})");
  servico.Servidor().Programa("POST /plugboleto/api/v1/boletos/lote",
                              pares::Comportamento::Atraso(std::chrono::milliseconds(0)));
  Log log;
  Registra(&log);
  EXPECT_EQ(Integracao(1), "-");
  EXPECT_NE(Integracao(2), "-");
  ASSERT_EQ(log.linhas.size(), 2u);
  EXPECT_EQ(log.linhas[0].first, "Ocorreu um erro:\"CedenteContaNumero\":\"inválido\"");
  EXPECT_EQ(log.linhas[0].second, clRed);

  // The ids of the first round are erased. Otherwise titles 2 and 3 would still hold one, and
  // finding "-" after the failures below would prove nothing.
  db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL");
  // The three programmed answers are used up in order, one for each request: title 1 gets the 400,
  // title 2 the 403 and title 3 the broken answer. Title 4 finds none left and is registered
  // normally.
  servico.Servidor().Programa("POST /plugboleto/api/v1/boletos/lote",
                              pares::Comportamento::Erro(400, R"({"erro":"campos"})"));
  servico.Servidor().Programa("POST /plugboleto/api/v1/boletos/lote",
                              pares::Comportamento::Erro(403, "{}"));
  servico.Servidor().Programa("POST /plugboleto/api/v1/boletos/lote",
                              pares::Comportamento::Quebrado());
  ui.expectDlg(mtWarning,
               " Boleto 1 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código "
               "Banco e/ou Cedente Convenio Número. Campos Obrigatórios.");
  Log outro;
  Registra(&outro);
  // 400 and 403 are told; a broken answer registers nothing; the fourth goes in.
  EXPECT_EQ(Integracao(1), "-");
  EXPECT_EQ(Integracao(2), "-");
  EXPECT_EQ(Integracao(3), "-");
  EXPECT_NE(Integracao(4), "-");
  ASSERT_EQ(outro.linhas.size(), 2u);
  EXPECT_THAT(outro.linhas[0].first,
              HasSubstr("Boleto com o título nosso número 1 não foi incluído."));
  EXPECT_THAT(outro.linhas[0].first,
              HasSubstr("Número do Banco, Conta e/ou Dígito Verificador Inválidos."));
}

// Rendered, downloaded and recorded for the title; the print batch of all
// of them is opened; the waits are the client's only synchronisation.
TEST_F(PlugBoleto, RegisteredBoletosAreFetchedRecordedAndPrinted) {
  Titulo(1, {{"NUMERO_TITULO_BANCO", "'1'"}});
  Titulo(2, {{"NUMERO_TITULO_BANCO", "'2'"}});
  Lista({1, 2});
  Registra();
  Owned<TQuery> titulos = Integrados();
  GeraBoletosPlugBoleto(*titulos, "FINANCEIRO", "TITULOS_RECEBER", "justificativa");
  EXPECT_THAT(servico.Servidor().Problemas(), IsEmpty());
  // One wait of 5 for each of the two titles; the printing below waits once, for 6, for the whole
  // batch.
  EXPECT_EQ(esperas, (std::vector<int>{5, 5}));
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO",
                     "ORIGEM = 'M' AND JUSTIFICATIVA = 'justificativa' AND NOME_ARQUIVO = "
                     "'pb_15-03-2024_" +
                         Integracao(1) + ".pdf'"),
            1);
  const Bytes pdf = db.value(
                          "SELECT BOLETO_IMPRESSO FROM VORTA_FIN.TITULO_RECEBER_BOLETO WHERE "
                          "SEQUENCIAL_TITULO_RECEBER = 2")
                        .AsBytes();
  // Title 2 must hold a PDF made from its own id alone, which shows that the documents are not
  // mixed up between titles.
  EXPECT_EQ(std::string(pdf.begin(), pdf.end()), PlugBoletoStandIn::PdfDe({Integracao(2)}));

  // From the console only titles without a stored boleto are recorded.
  GeraBoletosPlugBoleto(*titulos, "GESTAO_VENDAS", "E-DOC", "");
  // Both titles already have a stored boleto, so the second run adds no row and the count stays at
  // 2.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 2);

  // Cleared so that the next check sees only the waits made by printing.
  esperas.clear();
  ImprimeBoletosPlugBoleto(*titulos, "Open", "", nullptr);
  EXPECT_EQ(esperas, std::vector<int>{6});
  ASSERT_EQ(Abertos().size(), 1u);
  EXPECT_THAT(Abertos()[0], HasSubstr("CORVELLAPlugBoleto.pdf"));
  // Both boletos come in a single file, in the order of the query.
  EXPECT_EQ(ReadFileText(Abertos()[0]), PlugBoletoStandIn::PdfDe({Integracao(1), Integracao(2)}));
}

TEST_F(PlugBoleto, AFailedRenderingStopsTheFetchWithItsReason) {
  Titulo(1, {{"NUMERO_TITULO_BANCO", "'1'"}});
  Titulo(2, {{"NUMERO_TITULO_BANCO", "'2'"}});
  Lista({1, 2});
  Registra();
  // The failure can only be programmed after Registra, because it is addressed by the id that
  // registration gave.
  servico.Falha(Integracao(1), "CEP do pagador inválido");
  ui.expectDlg(mtWarning,
               "Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.");
  ui.expectDlg(mtError, "CEP do pagador inválido");
  Owned<TQuery> titulos = Integrados();
  EXPECT_THROW(GeraBoletosPlugBoleto(*titulos, "FINANCEIRO", "TITULOS_RECEBER", ""), EAbort);
  // Title 2 did not fail, yet it is not recorded either: EAbort ends the whole run at the first
  // failure.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 0);

  // A print request the service refuses is told once and stops.
  servico.Servidor().Programa("POST /plugboleto/api/v1/boletos/impressao/lote",
                              pares::Comportamento::Erro(404, "{}"));
  ui.expectDlg(mtWarning, "Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ");
  EXPECT_THROW(ImprimeBoletosPlugBoleto(*titulos, "Print", "", nullptr), EAbort);
  EXPECT_TRUE(Impressos().empty());
}

// The ids the service gave go back in the address percent-encoded: one
// with a blank, an ampersand or a comma asks for itself and nothing else.
TEST_F(PlugBoleto, AnIdGoesBackInTheAddressAsOneValue) {
  // The ids are written straight into the titles, without Registra, so that they can hold
  // characters that mean something in an address.
  Titulo(1, {{"NUMERO_TITULO_BANCO", "'1'"}, {"ID_INTEGRACAO_PLUGBOLETO", "'id 1&x=2'"}});
  Titulo(2, {{"NUMERO_TITULO_BANCO", "'2'"}, {"ID_INTEGRACAO_PLUGBOLETO", "'id,2'"}});
  Lista({1, 2});
  Owned<TQuery> titulos = Integrados();
  GeraBoletosPlugBoleto(*titulos, "FINANCEIRO", "TITULOS_RECEBER", "");
  ImprimeBoletosPlugBoleto(*titulos, "Print", "", nullptr);
  std::vector<std::string> consultas;
  for (const auto& r : servico.Servidor().Recebidas("/plugboleto/api/v1/boletos"))
    consultas.push_back(r.Consulta);
  // Two fetches, one for each title, and then one request for the batch. In "id 1&x=2" the blank
  // becomes %20, the ampersand %26 and the equals sign %3D. In the batch the plain comma separates
  // the ids, while the comma inside "id,2" travels as %2C and so cannot split it.
  EXPECT_THAT(consultas, ElementsAre("IdIntegracao=id%201%26x%3D2", "IdIntegracao=id%2C2",
                                     "IdIntegracao=id%201%26x%3D2,id%2C2"));
}

TEST_F(PlugBoleto, NoRequestLeavesInsideATransactionNorToAPlainHttpHost) {
  Titulo(1, {{"NUMERO_TITULO_BANCO", "'1'"}});
  Lista({1});
  db.exec("UPDATE VORTA_FIN.CONFIG_PLUGBOLETO SET URL_BASE = 'http://boletos.example.com'");
  EXPECT_THROW(Registra(), Exception);
  // The working address is put back before the transaction starts, so the second exception can
  // only come from the open transaction, and the rollback does not undo the address.
  db.exec("UPDATE VORTA_FIN.CONFIG_PLUGBOLETO SET URL_BASE = :B",
          {{"B", Variant(servico.UrlBase())}});
  DataModule_Library->Database1->StartTransaction();
  EXPECT_THROW(Registra(), Exception);
  DataModule_Library->Database1->Rollback();
  EXPECT_TRUE(servico.Servidor().Recebidas().empty());
}

}  // namespace
}  // namespace vorta
