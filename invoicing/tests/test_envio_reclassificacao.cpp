// The reclassification webhook posted for real, to a server of the test's own
// on 127.0.0.1, while a romaneio is invoiced.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frame/RotinasCodificacao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/net/tests/LocalHttpServer.h"

using namespace vorta;

namespace {

// Romaneio 601's order draws product 9 from a product current account, but
// its lots carry product 8 (twice) and 9: only the 8 lots are reclassified.
class EnvioReclassificacao : public InvoicingTest {
 protected:
  EnvioReclassificacao() {
    SessaoParaConexoesProprias();
    db.exec("UPDATE VORTA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1");
    Romaneio(601, Estado::Apto);
    db.exec("UPDATE VORTA_VEN.PEDIDO SET DATA_EMISSAO = :D WHERE SEQUENCIAL_PEDIDO = 6010",
            {{"D", Variant(TDateTime(kHoje - 1 + 8.5 / 24))}});
    ProdutoCarne();
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
        "CODIGO_MATERIAL) VALUES (8, 80, 'CARNE EMBALADA', 90)");
    db.exec(
        "INSERT INTO VORTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, "
        "SEQUENCIAL_PRODUTO, CODIGO_CLIENTE) VALUES (3, 9, 10)");
    db.exec(
        "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 9, SEQ_CONTA_CORRENTE_ENTRADA = 3, "
        "VALOR_UNITARIO = 20 WHERE SEQUENCIAL_PEDIDO = 6010");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) SELECT 1, 6010, 9, 1, 7 FROM DUAL UNION ALL "
        "SELECT 2, 6010, 8, 2, 100 FROM DUAL UNION ALL SELECT 3, 6010, 8, 2, 20.5 FROM DUAL");
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO) VALUES (1, 1, 'Reclassificacao')");
  }
  void Registra(const std::string& url) {
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
        "VALUES (1, 'CorvellaWebhooks', :U, 'erp', 'segredo')",
        {{"U", Variant(url)}});
  }
  void Fatura() {
    TF_Faturamento& f = Abre();
    if (!f.cbAptosFaturar->Checked()) f.cbAptosFaturar->userClick();
    Marca(f.grdRomaneioDBTableView1, 601);
    f.b_faturar->userClick();
  }
  int Notas() { return static_cast<int>(db.count("VORTA_MAT.NOTA_SAIDA")); }
  // The one exchange of romaneio 601 in the log, pending with its
  // situation, the document it sent, no credential anywhere but in the API
  // row, and the resource's pointer stamped with the summary.
  void EsperaTrocaPendente(const std::string& situacao, const std::string& resumo) {
    ASSERT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG"), 1);
    EXPECT_EQ(db.value("SELECT IDENTIFICADOR || '|' || CHAVE || '|' || SITUACAO || '|' || "
                       "RESOLVE_INTEGRACAO FROM VORTA_MAT.INTEGRACAO_LOG")
                  .AsString(),
              "INCLUSÃO|601|" + situacao + "|1");
    EXPECT_NE(db.value("SELECT JSON_ENVIO FROM VORTA_MAT.INTEGRACAO_LOG").AsString().find("ROM601"),
              std::string::npos);
    for (const std::string& segredo : {std::string("segredo"), CodificaBase64("erp:segredo")})
      EXPECT_THAT(db.rowsHolding(segredo, {"VORTA_MAT.INTEGRACAO_API"}), ::testing::IsEmpty());
    EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_RECURSO", "PONTEIRO_INTEGRACAO IS NOT NULL"), 1);
    EXPECT_EQ(db.value("SELECT ULTIMA_MENSAGEM FROM VORTA_MAT.INTEGRACAO_RECURSO").AsString(),
              resumo);
  }
};

TEST_F(EnvioReclassificacao, PostsTheRomaneiosDocumentAndInvoicesOnTheServicesOK) {
  LocalHttpServer srv(
      LocalHttpServer::Answer(200, R"({"status":"OK","mensagem":"Documento recebido"})"));
  Registra(srv.Url("/webhooks/"));
  ui.expectDlg(mtInformation, "Confirma a geração do Faturamento ?").reply(mrYes);
  ui.expectDlg(mtInformation, "Processamento Concluído!").reply(mrOk);
  Fatura();
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(Notas(), 1);

  const LocalHttpServer::Received& r = srv.Wait();
  EXPECT_EQ(r.Method, "POST");
  EXPECT_EQ(r.Target, "/webhooks/Reclassificacao");
  EXPECT_EQ(r.Header("Authorization"), "Basic " + CodificaBase64("erp:segredo"));
  EXPECT_EQ(r.Header("Content-Type"), "application/json");
  EXPECT_EQ(nlohmann::ordered_json::parse(r.Body), nlohmann::ordered_json::parse(R"({
    "documento": "Reclassificacao", "operacao": "insert", "id_integracao": 601,
    "dados": {"codigo_empresa": 1, "data": "2024-03-14T08:30:00", "documento": "ROM601",
      "itens": [{"codigo_produto_origem": 80, "codigo_almoxarifado_origem": null,
                 "id_endereco_origem": " ", "codigo_produto_destino": 9,
                 "codigo_almoxarifado_destino": null, "id_endereco_destino": " ",
                 "quantidade": 2, "peso": 120.5}]}})"))
      << r.Body;
}

// The service hears of the invoice as its last step before the commit: any
// answer but its OK is shown, without the credentials, and takes the invoice
// back, the romaneio still ready to invoice; the exchange stays in the log,
// waiting for a clean one, and the resource's pointer says so.
struct RespostaRecusada {
  int status;
  std::string corpo, mensagem, situacao;
};

class RecusaReclassificacao : public EnvioReclassificacao,
                              public ::testing::WithParamInterface<RespostaRecusada> {};

TEST_P(RecusaReclassificacao, IsShownAndTakesTheInvoiceBack) {
  const RespostaRecusada& c = GetParam();
  LocalHttpServer srv(LocalHttpServer::Answer(c.status, c.corpo));
  Registra(srv.Url("/webhooks"));
  ui.expectDlg(mtInformation, "Confirma a geração do Faturamento ?").reply(mrYes);
  Fatura();
  EXPECT_EQ(srv.Wait().Target, "/webhooks/Reclassificacao");
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].Raw.rfind("Erro ao comunicar com o WebHooks \r", 0), 0u) << erros[0].Raw;
  EXPECT_NE(erros[0].Raw.find(c.mensagem), std::string::npos) << erros[0].Raw;
  for (const std::string& segredo : {std::string("segredo"), CodificaBase64("erp:segredo")})
    EXPECT_EQ((erros[0].Shown + erros[0].Raw).find(segredo), std::string::npos) << erros[0].Raw;
  EXPECT_EQ(Notas(), 0);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO = 601 AND SITUACAO = 'A'"), 1);
  EsperaTrocaPendente(c.situacao, "Integração com pendências");
}

INSTANTIATE_TEST_SUITE_P(
    Respostas, RecusaReclassificacao,
    ::testing::Values(
        RespostaRecusada{200, R"({"status":"Erro","mensagem":"Documento inválido"})",
                         "Documento inválido", "Integração Pendente (Cliente)"},
        RespostaRecusada{200, R"({"ok":true})",
                         "Atenção Json fora do padrão esperado pelo Corvella ERP!",
                         "Integração Pendente (Cliente)"},
        RespostaRecusada{200, "status message not json",
                         "Atenção Json fora do padrão esperado pelo Corvella ERP!",
                         "Integração Pendente (Cliente)"},
        RespostaRecusada{500, "falha interna", "falha interna", "Integração Pendente (Servidor)"},
        RespostaRecusada{403, "", "403 : Permissão negada", "Integração Pendente (Cliente)"},
        // A service that echoes what it was sent: the credentials are not shown
        // nor logged.
        RespostaRecusada{401, "Basic " + CodificaBase64("erp:segredo") + " (segredo) recusado",
                         "recusado", "Integração Pendente (Cliente)"}));

TEST_F(EnvioReclassificacao,
       AServiceThatCannotBeReachedIsShownAndLoggedWithoutTheTokenAndNoInvoice) {
  int porta;
  {
    LocalHttpServer livre(LocalHttpServer::Answer(200, ""));
    porta = livre.Port();
  }  // closed: nobody listens there any more
  Registra("http://127.0.0.1:" + std::to_string(porta) + "/webhooks");
  ui.expectDlg(mtInformation, "Confirma a geração do Faturamento ?").reply(mrYes);
  Fatura();
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Raw.find("/webhooks/Reclassificacao"), std::string::npos) << erros[0].Raw;
  EXPECT_EQ(erros[0].Raw.find("segredo"), std::string::npos) << erros[0].Raw;
  EXPECT_EQ(Notas(), 0);
  EsperaTrocaPendente("Conexão Recusada (Servidor não está online)", "Não Houve Integração");
}

}  // namespace
