// A romaneio's boxes reported to the traceability service's stand-in: the
// document each order carries, what the romaneio keeps, and every answer
// that is not the service's acceptance.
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

// Only the service's acceptance is an acceptance: a "FALHA", an empty
// answer, any other text, a fault and a failed exchange all mark the
// romaneio pending, queue the e-mail with what came back and raise.
TEST_F(SafeTrace, WhatIsNotTheServicesAcceptanceIsARefusal) {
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
      {"outro_texto", [&] { pares.SafeTrace().Responde("Documento em análise"); },
       "Falha no envio do XML. Erro: Documento em análise Pedido: 7010",
       "Romaneio 701 recusado: Documento em análise"},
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

}  // namespace
}  // namespace vorta
