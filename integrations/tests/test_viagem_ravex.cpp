// A romaneio's trip at the route and delivery service's stand-in: what the
// trip carries, what the romaneio keeps of each exchange, and every way a
// send or a cancellation can end.
#include <cstdlib>
#include <ctime>

#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/tests/PlanCheck.h"
#include "integrations/route_service/U_IntegracaoMonitoramento.h"
#include "integrations/route_service/WSIntegracaoRavex.h"
#include "integrations/tests/IntegracoesTest.h"
#include "platform/core/Format.h"
#include "platform/net/Http.h"
#include "platform/net/SoapTipos.h"
#include "platform/net/Xml.h"

namespace vorta {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr double kEntrega = 45367.0 + 8.0 / 24.0;  // 16/03/2024 08:00

class ViagemRavex : public IntegracoesTest {
 protected:
  ViagemRavex() {
    // A plant three hours behind UTC: what the service is told in UTC
    // differs from the database's local times.
    const char* tz = getenv("TZ");
    fusoAnterior_ = tz ? tz : "";
    setenv("TZ", "<-03>3", 1);
    tzset();
    for (
        const std::string& sql : std::vector<std::string>{
            "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, CODIGO, CODIGO_MUNICIPIO_IBGE) VALUES (31, 31, "
            "3106200)",
            "INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('30100000', 31)",
            "INSERT INTO VORTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (4, "
            "'CENTRO-OESTE')",
            "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, FONE) VALUES (77, '31 99999-0000')",
            "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (9, "
            "'JOSÉ MOTORISTA', 77)",
            "INSERT INTO VORTA_PEC.PESAGEM (ID_PESAGEM, PESO_BRUTO) VALUES (3, 12500.5)",
            "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, E_MAIL, "
            "FONE) VALUES (5, 'VENDAS LTDA', 'vendas@x.com', '3133')",
            "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, ENDERECO, NUMERO, "
            "BAIRRO, CIDADE, LATITUDE, LONGITUDE) VALUES (100, 'AÇOUGUE CENTRAL', "
            "'99888777000166', 'RUA A', '10', 'CENTRO', 'BELO HORIZONTE', -19.9, -43.9)",
            "INSERT INTO VORTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, CODIGO_LOCAL, "
            "ENDERECO, NUMERO, BAIRRO, CIDADE, LATITUDE, LONGITUDE) VALUES (50, 100, 'DEP1', "
            "'AV B', '200', 'PRADO', 'CONTAGEM', -19.8, -44.0)",
            "INSERT INTO VORTA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
            "('KG', 'QUILOGRAMA')",
            "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
            "CODIGO_UNIDADE_MEDIDA) VALUES (8, 80, 'PICANHA', 'KG')",
            "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, "
            "SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_REGIAO_VENDA, CODIGO_MOTORISTA, ID_PESAGEM, "
            "PLACA_VEICULO) VALUES (601, 1, 12, 4, 9, 3, 'ABC1D23')",
        })
      db.exec(sql);
    if (db.count("VORTA_VEN.PARAMETROS", "CODIGO_EMPRESA = 1") == 0)
      db.exec("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    if (db.count("VORTA_FIS.EMPRESA", "CODIGO_EMPRESA = 1") == 0)
      db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (1)");
    db.exec(
        "UPDATE VORTA_FIS.EMPRESA SET CGC = '11222333000181', CEP = '30100000' WHERE "
        "CODIGO_EMPRESA = 1");
    ParametrosDoServico();
    // Two orders at the client's depot, one at its own address.
    Pedido(6010, 601, 50, 1, 10.04);
    Pedido(6011, 601, 50, 2, 10.04);
    Pedido(6012, 601, 0, 3, 5);
  }

  ~ViagemRavex() override {
    if (fusoAnterior_.empty())
      unsetenv("TZ");
    else
      setenv("TZ", fusoAnterior_.c_str(), 1);
    tzset();
  }
  std::string fusoAnterior_;

  void ParametrosDoServico() {
    db.exec(
        "UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = "
        "'R', WEB_SERVICE_URL = :URL, WEB_SERVICE_USUARIO = 'vorta', WEB_SERVICE_SENHA = "
        "'segredo-ravex', CODIGO_CANCELAMENTO = '77', TIPO_MONITORAMENTO = 'RESFRIADO', "
        "TEMPERATURA_MINIMA = -2, TEMPERATURA_MAXIMA = 4 WHERE CODIGO_EMPRESA = 1",
        {{"URL", Variant(pares.Url("/sivirafull/Service.asmx"))}});
  }

  void Pedido(int pedido, int romaneio, int local, int ordem, double valor) {
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, "
        "CODIGO_CLIENTE, SEQUENCIAL_LOCAL_ENTREGA, ORDEM_CARREGAMENTO, CODIGO_REPRESENTANTE, "
        "SITUACAO, DATA_ENTREGA) VALUES (:P, 1, :R, 100, :L, :O, 5, 'F', :D)",
        {{"P", Variant(pedido)},
         {"R", Variant(romaneio)},
         {"L", local ? Variant(local) : Variant()},
         {"O", Variant(ordem)},
         {"D", Variant(kEntrega)}});
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_ROMANEIO, NOTA_SAIDA, SERIE, SITUACAO, PESO_BRUTO, PESO_LIQUIDO, VALOR_TOTAL) "
        "VALUES (:P, :P, :R, :P, '1', 'I', 100, 95, :V)",
        {{"P", Variant(pedido)}, {"R", Variant(romaneio)}, {"V", Variant(valor)}});
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
        "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, VALOR_UNITARIO) VALUES "
        "(:P, :P, 8, 95, 10, 1.5)",
        {{"P", Variant(pedido)}});
  }

  struct Envio {
    std::string envio, retorno, mensagem;
    int id = 0;
  };
  Envio Envia(double romaneio = 601, bool grava = true) {
    Envio e;
    EnviaViagemRavex(1, romaneio, grava, e.envio, e.retorno, e.id, e.mensagem);
    return e;
  }
  std::string Romaneio(const char* coluna) {
    return db
        .value(std::string("SELECT ") + coluna +
               " FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 601")
        .AsString();
  }
  XmlNode ViagemRecebida() {
    const auto viagens = pares.SiviraFull().Viagens();
    EXPECT_FALSE(viagens.empty());
    return XmlDocument::Parse(viagens.empty() ? "<Viagem/>" : viagens.back()).Root();
  }
};

// The romaneio travels as one trip with a delivery per place: the depot
// with its two notes and the client's own address with the third, which
// the depot's delivery does not carry again.
TEST_F(ViagemRavex, TheTripCarriesItsDeliveriesNotesAndItemsAndIsKeptOnTheRomaneio) {
  const Envio e = Envia();
  EXPECT_EQ(e.id, 1001);
  EXPECT_EQ(e.mensagem, "1001 - Viagem importada com sucesso");
  const XmlNode v = ViagemRecebida();
  EXPECT_EQ(v.Child("Identificador").Text(), "601");
  EXPECT_EQ(v.Child("CNPJUnidade").Text(), "11222333000181");
  EXPECT_EQ(v.Child("CodigoOrigem").Text(), "3106200");
  EXPECT_EQ(v.Child("Destino").Text(), "CENTRO-OESTE");
  EXPECT_EQ(v.Child("Motorista").Text(), "JOSÉ MOTORISTA");
  EXPECT_EQ(v.Child("FoneMotorista").Text(), "31 99999-0000");
  EXPECT_EQ(v.Child("TemperaturaMinima").Text(), "-2");
  EXPECT_EQ(v.Child("Tipo").Text(), "RESFRIADO");
  EXPECT_EQ(v.Child("Peso").Text(), "12500.5");
  EXPECT_EQ(v.Child("Valor").Text(), "25.1");
  // Never assigned: no element; whole numbers and booleans always go.
  EXPECT_FALSE(v.Child("NumeroOrdemCarregamento"));
  EXPECT_EQ(v.Child("QtdCaixas").Text(), "0");
  EXPECT_EQ(v.Child("PossuiOrdemEspecial").Text(), "false");
  EXPECT_EQ(v.Child("InicioPreFrio").Attribute("nil"), "true");
  // The delivery dates are the database's local times, sent as UTC.
  EXPECT_EQ(v.Child("EstimativaInicio").Text(), "2024-03-16T11:00:00Z");
  EXPECT_EQ(v.Child("Entregas").Child("Entrega").Child("EstimativaFim").Text(),
            "2024-03-16T11:00:00Z");

  const std::vector<XmlNode> entregas = v.Child("Entregas").Children("Entrega");
  ASSERT_EQ(entregas.size(), 2u);
  EXPECT_EQ(entregas[0].Child("Codigo").Text(), "DEP1");
  EXPECT_EQ(entregas[0].Child("Endereco").Text(), "AV B 200");
  EXPECT_EQ(entregas[0].Child("Valor").Text(), "20.1");
  EXPECT_EQ(entregas[0].Child("Peso").Text(), "200.0");
  EXPECT_EQ(entregas[0].Child("NotasFiscais").Children("NotaFiscal").size(), 2u);
  EXPECT_EQ(entregas[1].Child("Codigo").Text(), "99888777000166");
  EXPECT_EQ(entregas[1].Child("Latitude").Text(), "-19.9");
  const XmlNode nota = entregas[1].Child("NotasFiscais").Child("NotaFiscal");
  EXPECT_EQ(nota.Child("Numero").Text(), "6012");
  EXPECT_EQ(nota.Child("NomeVendedor").Text(), "VENDAS LTDA");
  EXPECT_EQ(nota.Child("Serie").Text(), "1");
  const XmlNode item = nota.Child("Itens").Child("Item");
  EXPECT_EQ(item.Child("Codigo").Text(), "80");
  EXPECT_EQ(item.Child("Unidade").Text(), "QUILOGRAMA");
  EXPECT_EQ(item.Child("ValorUnitario").Text(), "1.5");

  // What the romaneio keeps: accepted, by whom and when, with both copies;
  // the request's copy without the password, its times in local time.
  EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "A");
  EXPECT_EQ(Romaneio("PROTOCOLO_ENVIO_MONI"), "1001");
  EXPECT_EQ(Romaneio("USUARIO_ENVIO_MONITORAMENTO"), "VORTA");
  EXPECT_FALSE(Romaneio("DATA_ENVIO_MONITORAMENTO").empty());
  const std::string envio = Romaneio("XML_ENVIO_MONITORAMENTO");
  EXPECT_EQ(envio, e.envio);
  EXPECT_THAT(envio, HasSubstr("<ImportarViagem xmlns=\"" + pares.Url("/sivirafull/Service.asmx") +
                               "\"><Login>vorta</Login><Senha/><Viagem><Identificador>601<"));
  EXPECT_THAT(envio, HasSubstr("<EstimativaInicio>2024-03-16 08:00:00</EstimativaInicio>"));
  EXPECT_THAT(envio, HasSubstr("<QtdCaixas>0</QtdCaixas><PossuiOrdemEspecial>False<"));
  EXPECT_THAT(envio, HasSubstr("<InicioPreFrio/>"));
  EXPECT_THAT(Romaneio("XML_RETORNO_MONITORAMENTO"),
              HasSubstr("<ImportarViagemResponse><Id>1001</Id><Mensagem>Viagem importada com "
                        "sucesso</Mensagem><Identificador>601</Identificador>"));
  EXPECT_THAT(db.rowsHolding("segredo-ravex", {"VORTA_VEN.PARAMETROS"}), IsEmpty());
}

// The service's refusal is no error: id 0 with its text, the romaneio
// pending with both copies, and a later send may try again.
TEST_F(ViagemRavex, ARefusalLeavesTheRomaneioPending) {
  pares.SiviraFull().Recusa("Placa não cadastrada");
  const Envio e = Envia();
  EXPECT_EQ(e.id, 0);
  EXPECT_EQ(e.mensagem, "0 - Placa não cadastrada");
  EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "P");
  EXPECT_EQ(Romaneio("PROTOCOLO_ENVIO_MONI"), "");
  EXPECT_EQ(Romaneio("DATA_ENVIO_MONITORAMENTO"), "");
  EXPECT_EQ(Romaneio("USUARIO_ENVIO_MONITORAMENTO"), "");
  EXPECT_FALSE(Romaneio("XML_ENVIO_MONITORAMENTO").empty());
  EXPECT_THAT(Romaneio("XML_RETORNO_MONITORAMENTO"), HasSubstr("Placa não cadastrada"));
  EXPECT_EQ(Envia().id, 1001);
  EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "A");
}

// What stops a send before the service is reached, and what it answers.
TEST_F(ViagemRavex, SettingsDecideWhetherAndWhereTheTripGoes) {
  struct Caso {
    const char* nome;
    const char* ajuste;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"outro_layout", "LAYOUT_INTEGRACAO = 'X'", ""},
      {"sem_monitoramento", "UTILIZA_MONITORAMENTO_VIAGEM = 0", ""},
      {"sem_url", "WEB_SERVICE_URL = NULL", "URL do webservice não está parametrizado!"},
      {"sem_usuario", "WEB_SERVICE_USUARIO = NULL, WEB_SERVICE_SENHA = NULL",
       "O Usuário do webservice não está parametrizado!"},
      {"sem_senha", "WEB_SERVICE_SENHA = NULL", "A Senha do webservice não está parametrizado!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ParametrosDoServico();
    db.exec(std::string("UPDATE VORTA_VEN.PARAMETROS SET ") + c.ajuste);
    const Envio e = Envia();
    EXPECT_EQ(e.id, -1);
    EXPECT_EQ(e.mensagem, c.mensagem);
    std::string mensagem;
    int id = 0;
    std::string retorno;
    CancelaViagemRavex(1001, "601", "", true, 1, mensagem, id, retorno);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(mensagem, c.mensagem);
  }
  EXPECT_TRUE(pares.Servidor().Recebidas().empty());
  EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "");
}

// A failed exchange is reported, never raised, and leaves the romaneio as
// it was; a wrong login is the service's fault; inside a transaction
// nothing is sent.
TEST_F(ViagemRavex, FailuresAreReportedAndChangeNothing) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::string contem;
  };
  const Caso casos[] = {
      {"erro_http",
       [&] {
         pares.Servidor().Programa("POST /sivirafull/Service.asmx",
                                   pares::Comportamento::Erro(502, "gateway"));
       },
       "HTTP 502"},
      {"corpo_quebrado",
       [&] {
         pares.Servidor().Programa("POST /sivirafull/Service.asmx",
                                   pares::Comportamento::Quebrado());
       },
       "XML inválido"},
      {"senha_errada", [&] { pares.SiviraFull().Acesso.Senha = "outra"; },
       "Usuário ou senha inválidos"},
      {"recusada",
       [&] { db.exec("UPDATE VORTA_VEN.PARAMETROS SET WEB_SERVICE_URL = 'http://127.0.0.1:1/x'"); },
       "Falha no envio do XML. Erro: "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ParametrosDoServico();
    c.prepara();
    const Envio e = Envia();
    EXPECT_EQ(e.id, -1);
    EXPECT_THAT(e.mensagem, HasSubstr("Falha no envio do XML. Erro: "));
    EXPECT_THAT(e.mensagem, HasSubstr(c.contem));
    EXPECT_EQ(e.mensagem.find("segredo-ravex"), std::string::npos);
    EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "");
    pares.SiviraFull().Acesso.Senha = "segredo-ravex";
  }
  ParametrosDoServico();
  const size_t antes = pares.Servidor().Recebidas().size();
  NaTransacao(*DataModule_Library->Database1,
              [&] { EXPECT_THAT(Envia().mensagem, HasSubstr("transação aberta")); });
  EXPECT_EQ(pares.Servidor().Recebidas().size(), antes);
  // Without its header (the company's postcode unknown) no empty trip goes.
  db.exec("DELETE FROM VORTA_FIN.CEP");
  const Envio semCabecalho = Envia();
  EXPECT_EQ(semCabecalho.id, -1);
  EXPECT_THAT(semCabecalho.mensagem, HasSubstr("O romaneio 601 não tem os dados da viagem"));
  EXPECT_EQ(pares.Servidor().Recebidas().size(), antes);
  EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "");
}

// An accepted trip is cancelled with the company's anomaly code; a
// cancellation the service refuses leaves the romaneio accepted.
TEST_F(ViagemRavex, ACancellationIsRecordedOnlyWhenTheServiceAccepts) {
  ASSERT_EQ(Envia().id, 1001);
  std::string mensagem, retorno;
  int id = 0;
  CancelaViagemRavex(999, "601", "", true, 1, mensagem, id, retorno);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(mensagem, "0 - Viagem não encontrada");
  EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "A");
  EXPECT_EQ(Romaneio("DATA_CANCELAMENTO_MONI"), "");

  CancelaViagemRavex(1001, "601", "", true, 1, mensagem, id, retorno);
  EXPECT_EQ(id, 1001);
  EXPECT_EQ(mensagem, "1001 - Viagem cancelada");
  EXPECT_EQ(pares.SiviraFull().SituacaoViagem(1001), "cancelada");
  EXPECT_EQ(pares.SiviraFull().AnomaliaViagem(1001), "77");
  EXPECT_EQ(Romaneio("STATUS_MONITORAMENTO"), "C");
  EXPECT_EQ(Romaneio("USUARIO_CANCELAMENTO_MONI"), "VORTA");
  EXPECT_FALSE(Romaneio("DATA_CANCELAMENTO_MONI").empty());
  EXPECT_THAT(retorno,
              HasSubstr("<CancelarViagemResponse xmlns=\"" + pares.Url("/sivirafull/Service.asmx") +
                        "\"><CancelarViagemResponse><Id>1001</Id><Mensagem>"));
}

// A romaneio with load transfers travels as its legs; items are numbered
// in one byte; a romaneio whose company has no postcode row is an empty
// trip.
TEST_F(ViagemRavex, TheTripOfLegsOfManyItemsAndOfNoHeader) {
  db.exec(
      "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, "
      "SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_ROMANEIO_MESTRE, TRANSBORDO_CARGA) VALUES (602, 1, 4, "
      "601, 1)");
  db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET POSSUI_ROMANEIO_TRANSBORDO = 1 WHERE SEQUENCIAL_ROMANEIO = 601");
  Pedido(6020, 602, 0, 1, 7);
  for (int i = 1; i < 300; ++i)
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
        "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, VALOR_UNITARIO) VALUES "
        "(:I, 6020, 8, 1, 1, 1)",
        {{"I", Variant(100000 + i)}});
  auto viagem = NovaMensagemRavex("Viagem");
  PreencheViagem(*viagem, 601);
  const auto& entregas = viagem->Lista("Entregas");
  ASSERT_EQ(entregas.size(), 1u);
  const auto& notas = entregas[0].AsObjeto()->Lista("NotasFiscais");
  ASSERT_EQ(notas.size(), 1u);
  EXPECT_EQ(notas[0].AsObjeto()->Texto("Numero"), "6020");
  const auto& itens = notas[0].AsObjeto()->Lista("Itens");
  ASSERT_EQ(itens.size(), 300u);
  EXPECT_EQ(itens[254].AsObjeto()->Inteiro("Sequencia"), 255);
  EXPECT_EQ(itens[255].AsObjeto()->Inteiro("Sequencia"), 0);

  db.exec("DELETE FROM VORTA_FIN.CEP");
  auto vazia = NovaMensagemRavex("Viagem");
  PreencheViagem(*vazia, 601);
  EXPECT_FALSE(vazia->Especificado("Identificador"));
  EXPECT_TRUE(vazia->Lista("Entregas").empty());
}

// The factory talks to the address given, or to the service's own.
TEST_F(ViagemRavex, TheFactoryTalksToTheAddressGivenOrToTheDefault) {
  std::vector<std::string> enderecos;
  SetHttpTransport([&](const HttpRequest& r) {
    enderecos.push_back(r.Url);
    return HttpResponse{500, {{"Content-Type", "text/html"}}, "fora"};
  });
  auto viagem = NovaMensagemRavex("Viagem");
  for (const std::string& endereco : {std::string(), std::string("http://127.0.0.1:9/ws")}) {
    try {
      GetSiviraFullWebServiceSoap(false, endereco)->ImportarViagem("a", "b", *viagem);
    } catch (const std::exception&) {
    }
  }
  SetHttpTransport({});
  EXPECT_EQ(enderecos, (std::vector<std::string>{NamespaceRavex(), "http://127.0.0.1:9/ws"}));
  EXPECT_EQ(NamespaceRavex(), "http://" + HostServicoRavex() + "/sivirafull/Service.asmx");
}

// On a plant's years of romaneios, orders and notes, the trip and its
// cancellation reach their rows through the romaneio.
TEST_F(ViagemRavex, TheTripsStatementsStayOnTheRomaneiosRows) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  SemVarreduras(db.connection(), grandes, {}, [&] {
    ASSERT_EQ(Envia().id, 1001);
    std::string mensagem, retorno;
    int id = 0;
    CancelaViagemRavex(1001, "601", "", true, 1, mensagem, id, retorno);
    EXPECT_EQ(id, 1001);
  });
}

// Under a database that fails at each statement, the trip's send and its
// cancellation keep the service's answer on the romaneio whole, or leave it
// as it was and say why.
TEST_F(ViagemRavex, TheSendAndTheCancellationAreKeptWholeOrNotAtAll) {
  std::string mensagem;
  FaultedSave envio;
  envio.Name = "a romaneio's trip sent to the route service";
  envio.Reset = pares.SiviraFull().Lembra();
  envio.Told = [&] { return std::vector<std::string>{mensagem}; };
  envio.Success = "1001 - Viagem importada com sucesso";
  // As the romaneio screen calls it: what raises reaches the clerk.
  envio.Save = [&] {
    mensagem.clear();
    Application().Dispatch([&] { mensagem = Envia().mensagem; });
    if (mensagem != envio.Success) mensagem = "falhou: " + mensagem;
  };
  ExpectWholeOrNothing(envio);
  envio.Reset();
  ASSERT_EQ(Envia().id, 1001);
  FaultedSave cancela;
  cancela.Name = "a romaneio's trip cancelled on the route service";
  cancela.Reset = pares.SiviraFull().Lembra();
  cancela.Told = [&] { return std::vector<std::string>{mensagem}; };
  cancela.Success = "1001 - Viagem cancelada";
  cancela.Save = [&] {
    std::string retorno;
    int id = 0;
    mensagem.clear();
    Application().Dispatch(
        [&] { CancelaViagemRavex(1001, "601", "", true, 1, mensagem, id, retorno); });
    if (mensagem != cancela.Success) mensagem = "falhou: " + mensagem;
  };
  ExpectWholeOrNothing(cancela);
}

}  // namespace
}  // namespace vorta
