// A romaneio's boxes reported to the traceability service's stand-in: the
// document each order carries, what the romaneio keeps, and the answers
// that refuse it.
#include <cstdlib>
#include <ctime>

#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/tests/PlanCheck.h"
#include "integrations/tests/IntegracoesTest.h"
#include "integrations/traceability/U_IntegracaoSafeTrace.h"
#include "platform/core/Exceptions.h"
#include "platform/net/Xml.h"

namespace vorta {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SafeTrace : public IntegracoesTest {
 protected:
  SafeTrace() {
    const char* tz = getenv("TZ");
    fusoAnterior_ = tz ? tz : "";
    setenv("TZ", "<-03>3", 1);
    tzset();
    if (db.count("VORTA_VEN.PARAMETROS", "CODIGO_EMPRESA = 1") == 0)
      db.exec("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    if (db.count("VORTA_FIS.EMPRESA", "CODIGO_EMPRESA = 1") == 0)
      db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (1)");
    db.exec(
        "UPDATE VORTA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1, URL_SAFE_TRACE = :URL, "
        "USUARIO_SAFE_TRACE = ' 4471 ', SENHA_SAFE_TRACE = 'segredo-safetrace', "
        "DESTINATARIO_SAFE_TRACE = 'rastreio@planta.com.br', ID_AUTO_TEXTO_SAFE_TRACE = 3 "
        "WHERE CODIGO_EMPRESA = 1",
        {{"URL", Variant(pares.Url("/safetrace"))}});
    for (const char* sql : {
             "UPDATE VORTA_FIS.EMPRESA SET SIF = '1234' WHERE CODIGO_EMPRESA = 1",
             "INSERT INTO VORTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, "
             "REMETENTE_DEFAULT) VALUES (9, 'erp@planta.com.br')",
             "INSERT INTO VORTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, "
             "MENSAGEM) VALUES (3, 9, 'Rastreio', 'Romaneio <sequencial_romaneio> recusado: ')",
             "INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE) VALUES (1)",
             // The client takes part; the other belongs to its group only.
             "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, CGC, ATIVO_SAFE_TRACE) VALUES "
             "(100, '11.222.333/0001-81', 1), (200, '11.222.333/0002-62', 0)",
             "UPDATE VORTA_FIN.CLIENTE SET CGC_MATRIZ = '11.222.333/0001-81'",
             "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
             "CODIGO_BARRA) VALUES (8, 80, 'PICANHA BOVINA RESFRIADA EMBALADA A VACUO', "
             "'7891234567895')",
             "INSERT INTO VORTA_VEN.PRODUTO_EAN (CODIGO_EMPRESA, CODIGO_PRODUTO, CODIGO_EAN, "
             "PADRAO_CODIGO_BARRA) VALUES (1, '80', '7890000000017', '13')",
             "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (701, 1)",
         })
      db.exec(sql);
    Pedido(7010, 100, 1250);
    Pedido(7011, 200, 245.5);
  }
  ~SafeTrace() override {
    if (fusoAnterior_.empty())
      unsetenv("TZ");
    else
      setenv("TZ", fusoAnterior_.c_str(), 1);
    tzset();
  }

  // An order with one shipped box of the weight, produced 10/03/2024 06:00
  // of cattle slaughtered the day before.
  void Pedido(int pedido, int cliente, double peso) {
    const oracle::BindValues v = {
        {"P", Variant(pedido)}, {"C", Variant(cliente)}, {"K", Variant(peso)}};
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, "
        "CODIGO_CLIENTE) VALUES (:P, 1, 701, :C)",
        v);
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, NOTA_SAIDA) "
        "VALUES (:P, :P, :P + 10000)",
        v);
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "SEQUENCIAL_PRODUTO) VALUES (:P, :P, 8)",
        v);
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
        "PESO) VALUES (:P, :P, :K)",
        v);
    db.exec(
        "INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, NUMERO_CAIXA, "
        "DATA_PRODUCAO, DATA_ABATE, CODIGO_SIF, ID_PALLET_EXPEDICAO) VALUES (:P, :P, :P + 500000, "
        "45361.25, 45360, '4321', 77)",
        v);
  }
  // The send: its failure's text, or empty.
  std::string Envia() {
    std::string texto;
    try {
      EnviaRomaneioSafeTrace(texto, true, 1, 701);
      return {};
    } catch (const Exception& e) {
      return e.Message();
    }
  }
  std::string Situacao() {
    return db.value("SELECT SITUACAO FROM VORTA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 701")
        .AsString();
  }
  std::string fusoAnterior_;
};

// Both orders are kept; only the one whose own client takes part is sent.
TEST_F(SafeTrace, AnAcceptedOrderIsSentWithItsBoxesAndTheRomaneioMarkedSent) {
  EXPECT_EQ(Envia(), "");
  EXPECT_EQ(db.count("VORTA_VEN.SAFETRACE_PEDIDO"), 2);
  const auto documentos = pares.SafeTrace().Documentos();
  ASSERT_EQ(documentos.size(), 1u);
  EXPECT_EQ(documentos[0], db.value("SELECT XML_REMESSA FROM VORTA_VEN.SAFETRACE_PEDIDO WHERE "
                                    "SEQUENCIAL_PEDIDO = 7010")
                               .AsString());
  const XmlNode pedido = XmlDocument::Parse(documentos[0]).Root();
  EXPECT_EQ(pedido.Child("numeroPedido").Text(), "7010");
  EXPECT_EQ(pedido.Child("sifFrigorifico").Text(), "1234");
  EXPECT_EQ(pedido.Child("emailRetorno").Text(), "rastreio@planta.com.br");
  const XmlNode caixa = pedido.Child("caixas").Child("caixa");
  EXPECT_EQ(caixa.Child("codigoProduto").Text(), "7890000000017");
  EXPECT_EQ(caixa.Child("nomeProduto").Text(), "PICANHA BOVINA RESFRIADA ");
  EXPECT_EQ(caixa.Child("pesoLiquidoProduto").Text(), "1,250.000");
  EXPECT_EQ(caixa.Child("idCaixa").Text(), "507010");
  // The production moment is the plant's local time, told in UTC.
  EXPECT_EQ(caixa.Child("dataDesossa").Text(), "2024-03-10 09:00:00 UTC");
  EXPECT_EQ(caixa.Child("loteDesossa").Child("inter").Text(), "2024-03-09 UTC");
  EXPECT_EQ(caixa.Child("sifFrigorifico").Text(), "4321");
  EXPECT_EQ(caixa.Child("numeroNota").Text(), "17010");
  EXPECT_EQ(caixa.Child("cnpjDestino").Text(), "11222333000181");
  EXPECT_EQ(Situacao(), "E");
  EXPECT_EQ(db.value("SELECT USUARIO_ENVIO FROM VORTA_VEN.SAFETRACE").AsString(), "VORTA");
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO"), 0);
  const std::string outro =
      db.value("SELECT XML_REMESSA FROM VORTA_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = 7011")
          .AsString();
  EXPECT_THAT(outro, HasSubstr("<pesoLiquidoProduto>245.500</pesoLiquidoProduto>"));
  EXPECT_EQ(outro.rfind("<?xml version=\"1.0\"?><pedido><tipoProteina/><numeroPedido>7011<", 0),
            0u);
}

// A box label longer than the service's id (an 18-digit SSCC) goes as its
// first 15 digits.
TEST_F(SafeTrace, ALongBoxLabelGoesAsItsFirst15Digits) {
  for (const char* numero : {"1234567890123456", "123456789012345678"}) {
    SCOPED_TRACE(numero);
    db.exec(std::string("UPDATE VORTA_PCP.LOTE_ENTRADA SET NUMERO_CAIXA = ") + numero +
            " WHERE ID_LOTE_ENTRADA = 7010");
    EXPECT_EQ(GeraRomaneioSafeTrace(701, 7010).pedidos.at(0).caixas.at(0).idCaixa,
              "123456789012345");
  }
}

// A "FALHA" in any case, an empty answer, a fault and a failed exchange
// all mark the romaneio pending, queue the e-mail with what came back and
// raise.
TEST_F(SafeTrace, AFalhaOrNoAnswerIsARefusal) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::string erro, mensagem;
  };
  const Caso casos[] = {
      {"falha", [&] { pares.SafeTrace().Responde("Falha: estrutura inválida"); },
       "Falha no envio do XML. Erro: Falha: estrutura inválida Pedido: 7010",
       "Romaneio 701 recusado: Falha: estrutura inválida"},
      {"vazia", [&] { pares.SafeTrace().Responde(""); },
       "Falha no envio do XML. Erro: Resposta vazia do WebService Safe Trace Pedido: 7010",
       "Romaneio 701 recusado: "},
      {"falha_no_meio", [&] { pares.SafeTrace().Responde("Documento com falha na caixa 3"); },
       "Falha no envio do XML. Erro: Documento com falha na caixa 3 Pedido: 7010",
       "Romaneio 701 recusado: Documento com falha na caixa 3"},
      {"senha_errada", [&] { pares.SafeTrace().Acesso.Senha = "outra"; },
       "Falha no envio do XML. Erro: Empresa ou senha inválida", "Romaneio 701 recusado: "},
      {"erro_http",
       [&] { pares.Servidor().Programa("POST /safetrace", pares::Comportamento::Erro(503, "")); },
       "Falha no envio do XML. Erro: HTTP 503", "Romaneio 701 recusado: "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA.NOTIFICACAO");
    c.prepara();
    EXPECT_EQ(Envia(), c.erro);
    pares.SafeTrace().Acesso.Senha = "segredo-safetrace";
    EXPECT_EQ(Situacao(), "P");
    EXPECT_EQ(db.count("VORTA.NOTIFICACAO"), 1);
    EXPECT_EQ(db.value("SELECT MENSAGEM FROM VORTA.NOTIFICACAO").AsString(), c.mensagem);
    EXPECT_EQ(db.value("SELECT DESTINATARIO || '|' || TABELA || '|' || REMETENTE FROM "
                       "VORTA.NOTIFICACAO")
                  .AsString(),
              "rastreio@planta.com.br|VORTA_VEN.SAFETRACE|erp@planta.com.br");
  }
  EXPECT_THAT(db.rowsHolding("segredo-safetrace", {"VORTA_VEN.PARAMETROS"}), IsEmpty());
  // A later accepted send puts the romaneio back as sent.
  EXPECT_EQ(Envia(), "");
  EXPECT_EQ(Situacao(), "E");
}

// Whatever else the service answers takes the document: the romaneio is
// marked sent, with its date and user, and nobody is told of a failure.
TEST_F(SafeTrace, AnyOtherAnswerIsAnAcceptance) {
  for (const char* resposta :
       {"Recebido - protocolo 991", "Documento em análise", "SUCESSO - XML recebido"}) {
    SCOPED_TRACE(resposta);
    db.exec(
        "UPDATE VORTA_VEN.SAFETRACE SET SITUACAO = 'P', DATA_ENVIO = NULL, USUARIO_ENVIO = NULL");
    pares.SafeTrace().Responde(resposta);
    EXPECT_EQ(Envia(), "");
    EXPECT_EQ(Situacao(), "E");
    EXPECT_EQ(db.count("VORTA_VEN.SAFETRACE", "DATA_ENVIO IS NOT NULL AND USUARIO_ENVIO = 'VORTA'"),
              1);
    EXPECT_EQ(db.count("VORTA.NOTIFICACAO"), 0);
  }
}

TEST_F(SafeTrace, MissingSettingsStopTheSendBeforeAnythingIsMarked) {
  struct Caso {
    const char* ajuste;
    std::string erro;
  };
  const Caso casos[] = {
      {"URL_SAFE_TRACE = NULL", "URL do webservice não está parametrizado!"},
      {"USUARIO_SAFE_TRACE = NULL", "O Usuário do webservice não está parametrizado!"},
      {"SENHA_SAFE_TRACE = NULL", "A Senha do webservice não está parametrizado!"},
      {"DESTINATARIO_SAFE_TRACE = NULL",
       "O email do destinatário de Notificação em caso de falha de envio/estrutura não está "
       "parametrizado!"},
      {"INTEGRA_SAFE_TRACE = 0", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ajuste);
    db.exec(
        "UPDATE VORTA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1, URL_SAFE_TRACE = 'x', "
        "USUARIO_SAFE_TRACE = 'x', SENHA_SAFE_TRACE = 'x', DESTINATARIO_SAFE_TRACE = 'x'");
    db.exec(std::string("UPDATE VORTA_VEN.PARAMETROS SET ") + c.ajuste);
    EXPECT_EQ(Envia(), c.erro);
  }
  EXPECT_EQ(db.count("VORTA_VEN.SAFETRACE"), 0);
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO"), 0);
  EXPECT_TRUE(pares.Servidor().Recebidas().empty());
}

// Inside a transaction nothing is built, kept, sent or marked.
TEST_F(SafeTrace, NothingIsSentInsideATransaction) {
  NaTransacao(*DataModule_Library->Database1,
              [&] { EXPECT_THAT(Envia(), HasSubstr("transação aberta")); });
  EXPECT_TRUE(pares.Servidor().Recebidas().empty());
  EXPECT_EQ(db.count("VORTA_VEN.SAFETRACE_PEDIDO"), 0);
  EXPECT_EQ(db.count("VORTA.NOTIFICACAO"), 0);
}

// On a plant's years of orders, lots and clients, the send reaches its rows
// through the romaneio and its orders.
TEST_F(SafeTrace, TheSendsStatementsStayOnTheRomaneiosRows) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  SemVarreduras(db.connection(), grandes, {}, [&] {
    pares.SafeTrace().Responde("Falha: estrutura");
    EXPECT_THAT(Envia(), HasSubstr("Falha: estrutura"));
    EXPECT_EQ(Envia(), "");
  });
}

// The animals behind a box: the deboning that made it consumed a quarter of
// a slaughtered animal (read here with its farm, invoice, transit permit and
// the species of the purchase), and a smaller lot an earlier deboning made
// of the other quarter. The earlier deboning's animal needs its farm's
// postcode and town; the direct one is reported without them.
TEST_F(SafeTrace, TheSlaughterDataFollowsTheDeboningBackToTheAnimal) {
  for (
      const char* sql : {
          "UPDATE VORTA_PCP.LOTE_ENTRADA SET ID_TABELA_PCP = 60 WHERE ID_LOTE_ENTRADA = 7010",
          "INSERT INTO VORTA_PCP.FAMILIA (ID_FAMILIA, DESCRICAO) VALUES (1, 'DIANTEIRO'), "
          "(2, 'TRASEIRO')",
          "INSERT INTO VORTA_PCP.TABELA_PCP (ID_TABELA_PCP, ID_FAMILIA) VALUES (60, 1), (73, 2)",
          "INSERT INTO VORTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP) VALUES "
          "(61, 60), (72, 73)",
          // The direct weighing of a quarter, and one of a lot the earlier table made.
          "INSERT INTO VORTA_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, "
          "DATA_MOVIMENTO, ID_QUARTEIO, ID_LOTE_ENTRADA) VALUES (62, 61, 45361.25, 63, 64), "
          "(70, 61, 45361.5, NULL, 71), (74, 72, 45360.75, 75, NULL)",
          "INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, CODIGO_SIF) VALUES (64, '999')",
          "INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ORDEM_PRODUCAO) VALUES (71, 72)",
          "INSERT INTO VORTA_PCP.QUARTEIO (ID_QUARTEIO, ID_REGISTRO_ABATE, BANDA) VALUES "
          "(63, 1, 1), (75, 1, 2)",
          "UPDATE VORTA_PEC.REGISTRO_ABATE SET SEQUENCIA_ABATE = 17, SEXO = 'M', NUMERO_DENTES = "
          "4, ID_QUALIDADE = 5, ID_LOTE_ABATE = 6, ID_CARCACA_PESAGEM = 7, CODIGO_EMPRESA = 1",
          "UPDATE VORTA_FIS.EMPRESA SET RAZAO_SOCIAL = 'FRIGORIFICO MODELO', "
          "CGC = '99.888.777/0001-66', UF = 'MG', CIDADE = 'UBERABA'",
          "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, PESO1, "
          "PESO2) VALUES (7, 6, 245.5, 1250)",
          "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
          "(5, 'MEDIANA')",
          "INSERT INTO VORTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, SEQUENCIA, "
          "DATA) VALUES (6, 8, 3, 45359.25)",
          "INSERT INTO VORTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, "
          "ID_PROPRIEDADE_RURAL, ID_ENTIDADE_PROPRIETARIO) VALUES (8, 9, 90)",
          "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
          "DESCRICAO, NIRF, NUMERO_CAR) VALUES (9, 91, 'FAZENDA BOA VISTA', '1234567', "
          "'MG-3170107-ABC')",
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES "
          "(90, 'MARIA PROPRIETARIA', '987.654.321-00'), (91, 'JOAO PECUARISTA', "
          "'123.456.789-01')",
          "INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, "
          "ID_ORDEM_COMPRA_GADO, NUMERO_NOTA_FISCAL_PRODUTOR) VALUES (1, 8, 12), (2, 8, 10)",
          "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) "
          "VALUES (11, 8)",
          "INSERT INTO VORTA_PEC.GTA (ID_GTA, ID_RECEBIMENTO_GADO, NUMERO_GTA) VALUES "
          "(1, 11, '000451'), (2, 11, '000452')",
          "INSERT INTO VORTA_PEC.GRUPO_ESPECIE (ID_GRUPO_ESPECIE, DESCRICAO) VALUES (13, 'BOVINOS')",
          "INSERT INTO VORTA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, ID_GRUPO_ESPECIE) VALUES (12, 13)",
          "INSERT INTO VORTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
          "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO) VALUES (1, 11, 12)",
      })
    db.exec(sql);
  using Linhas = std::vector<std::string>;
  auto entradas = [&] {
    const romaneio r = GeraRomaneioSafeTrace(701, 7010);
    Linhas l;
    for (const entrada& e : r.pedidos.at(0).entradas)
      l.push_back(e.numeroPedido + " " + e.idBanda + " " + e.pesoCarcacaQuente + " " +
                  e.nomeQuarto + " " + e.loteDesossa + " " + e.razaoSocialPropriedade + " " +
                  std::to_string(e.cnpjPropriedade) + " " + e.municipioPropriedade);
    return l;
  };
  EXPECT_EQ(entradas(), (Linhas{"60 1 245.500 DIANTEIRO 62 JOAO PECUARISTA 12345678901 "}));

  db.exec("UPDATE VORTA_PEC.PROPRIEDADE_RURAL SET CEP = '38400000'");
  db.exec("INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('38400000', 5)");
  db.exec(
      "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, LATITUDE, LONGITUDE) VALUES "
      "(5, 'UBERLANDIA', 'MG', '-18.91', '-48.27')");
  EXPECT_EQ(entradas(),
            (Linhas{"60 1 245.500 DIANTEIRO 62 JOAO PECUARISTA 12345678901 UBERLANDIA",
                    "73 2 1,250.000 TRASEIRO 74 MARIA PROPRIETARIA 98765432100 UBERLANDIA"}));

  const romaneio r = GeraRomaneioSafeTrace(701, 0);
  ASSERT_EQ(r.pedidos.size(), 2u);
  // The other order's box came from no deboning table.
  EXPECT_THAT(r.pedidos[1].entradas, IsEmpty());
  EXPECT_EQ(r.pedidos[1].tipoProteina, "");
  const pedido& p = r.pedidos[0];
  EXPECT_EQ(p.tipoProteina, "BOVINOS");
  const entrada& e = p.entradas.at(0);
  EXPECT_EQ(e.codigoArquivo, 1);
  EXPECT_EQ(e.dataAbate, "2024-03-08 09:00:00 UTC");  // the lot's day at 06:00 local
  EXPECT_EQ(e.loteAbate, "3");
  EXPECT_EQ(e.sequencialAbateLote, "17");
  EXPECT_EQ(e.sexo, "M");
  EXPECT_EQ(e.qtdeDentes, 4);
  EXPECT_EQ(e.acabamento, "MEDIANA");
  EXPECT_EQ(e.dataDesossa, "2024-03-10 09:00:00 UTC");
  EXPECT_EQ(e.sifFrigorifico, "1234");
  EXPECT_EQ(e.cnpjFrigorifico, 99888777000166);
  EXPECT_EQ(e.nirfPropriedade, "1234567");
  EXPECT_EQ(e.CAR, "MG-3170107-ABC");
  EXPECT_EQ(e.codPropriedade, "9");
  EXPECT_EQ(e.nfPropriedade, "12");
  EXPECT_EQ(e.GTA, "000452");
  EXPECT_EQ(e.sifDesossa, "999");
  EXPECT_EQ(e.latitudePropriedade, "-18.91");
  // The document carries them in the order's "entradas".
  std::string texto;
  GeraXMLSafeTrace(p, "", texto);
  const XmlNode doc = XmlDocument::Parse(texto).Root();
  EXPECT_EQ(doc.Child("tipoProteina").Text(), "BOVINOS");
  EXPECT_EQ(doc.Child("entradas").Children("entrada").size(), 2u);
  // The quarter came from another plant whose link is no name: refused
  // before it reaches a statement.
  db.exec("UPDATE VORTA_PCP.LOTE_ENTRADA SET NUMERO_CAIXA = 640 WHERE ID_LOTE_ENTRADA = 64");
  db.exec(
      "INSERT INTO VORTA_VEN.CONSISTENCIA_ITEM_RECEPCAO (NUMERO_CAIXA, "
      "CODIGO_EMPRESA_ORIGEM) VALUES (640, 2)");
  db.exec(
      "INSERT INTO VORTA.UNIDADE (ID_UNIDADE, CODIGO_EMPRESA, DBLINK) VALUES "
      "(1, 2, 'ORIGEM x) --')");
  try {
    GeraRomaneioSafeTrace(701, 7010);
    ADD_FAILURE() << "a link that is no name was used";
  } catch (const Exception& erro) {
    EXPECT_EQ(erro.Message(),
              "Erro na geração dos dados de Integração Safe Trace: O database link \"ORIGEM x) "
              "--\" da unidade de origem não é um nome válido");
  }
  // With a link that is a name, the plant of origin's own slaughter of the
  // quarter is read through it, beside this database's.
  TestDatabase origem;
  for (const char* sql :
       {"INSERT INTO VORTA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, SEQUENCIA_ABATE, "
        "ID_LOTE_ABATE) VALUES (1, 99, 6)",
        "INSERT INTO VORTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, SEQUENCIA) "
        "VALUES (6, 8, 3)",
        "INSERT INTO VORTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL) "
        "VALUES (8, 9)",
        "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO) VALUES "
        "(9, 'FAZENDA DA ORIGEM')"})
    origem.exec(sql);
  db.exec("UPDATE VORTA.UNIDADE SET DBLINK = 'ORIGEM'");
  db.exec("CREATE DATABASE LINK ORIGEM USING '" + origem.uri() + "'");
  std::vector<std::string> abates;
  const romaneio comOrigem = GeraRomaneioSafeTrace(701, 7010);
  for (const entrada& e : comOrigem.pedidos.at(0).entradas)
    abates.push_back(e.sequencialAbateLote + " " + e.nomePropriedade);
  EXPECT_EQ(abates,
            (Linhas{"17 FAZENDA BOA VISTA", "99 FAZENDA DA ORIGEM", "17 FAZENDA BOA VISTA"}));
  // An order whose boxes no table made has none.
  db.exec("UPDATE VORTA_PCP.LOTE_ENTRADA SET ID_TABELA_PCP = NULL WHERE ID_LOTE_ENTRADA = 7010");
  EXPECT_THAT(entradas(), IsEmpty());
}

// Under a database that fails at each statement, a send stops at the end of
// an order: its documents are kept whole before it goes, the romaneio is
// marked sent after, and a failure marks it pending.
TEST_F(SafeTrace, ASendStopsAtTheEndOfAnOrdersExchange) {
  FaultedSave save;
  save.Name = "a romaneio's orders sent to the traceability service";
  save.Steps = true;
  // A failed send queues its e-mail to the plant and marks the romaneio
  // pending on purpose.
  save.Ignored = {"VORTA.NOTIFICACAO"};
  save.IgnoredColumns = {"VORTA_VEN.SAFETRACE.SITUACAO"};
  // No romaneio's document names an order whose own document is missing.
  save.Invariants = {R"sql(
SELECT P.SEQUENCIAL_PEDIDO
  FROM VORTA_VEN.SAFETRACE S, VORTA_VEN.PEDIDO P
 WHERE P.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO
   AND INSTR(S.XML_REMESSA, '<numeroPedido>' || P.SEQUENCIAL_PEDIDO || '</numeroPedido>') > 0
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.SAFETRACE_PEDIDO D
                    WHERE D.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)
)sql"};
  save.Save = [&] {
    Application().Dispatch([] {
      std::string texto;
      EnviaRomaneioSafeTrace(texto, true, 1, 701);
    });
  };
  ExpectWholeOrNothing(save);
}

}  // namespace
}  // namespace vorta
