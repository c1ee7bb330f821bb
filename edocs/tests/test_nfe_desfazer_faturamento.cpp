// Undoing the invoicing of a romaneio from the console: the retained ICMS-ST
// its notes drew on goes back to the incoming notes with the undo, and the
// reclassification webhook is told before anything is undone.
#include <nlohmann/json.hpp>

#include "edocs/console/U_eDoc.h"
#include "edocs/tests/EdocsTest.h"
#include "platform/net/tests/LocalHttpServer.h"

namespace vorta {

namespace {

class DesfazerFaturamentoNFe : public EdocsTest {
 protected:
  // The retained ICMS-ST control row of an outgoing note.
  void Controle(int id, double notaSaida, int notaEntrada, int material, double utilizadas) {
    db.exec(
        "INSERT INTO VORTA_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO, "
        "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, UNIDADES_UTILIZADAS, "
        "UNIDADES_DISPONIVEIS) VALUES (:ID, :NS, :NE, :M, :U, 0)",
        {{"ID", Variant(id)},
         {"NS", Variant(notaSaida)},
         {"NE", Variant(notaEntrada)},
         {"M", Variant(material)},
         {"U", Variant(utilizadas)}});
  }
  void ItemEntrada(int item, int notaEntrada, int material, double quantidade) {
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, QUANTIDADE) VALUES (:I, :NE, :M, :Q)",
        {{"I", Variant(item)},
         {"NE", Variant(notaEntrada)},
         {"M", Variant(material)},
         {"Q", Variant(quantidade)}});
  }
  double NotaSaida(int idNfe) {
    return db
        .value("SELECT SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :ID",
               {{"ID", Variant(idNfe)}})
        .AsFloat();
  }
  Variant Disponiveis(int id) {
    return db.value(
        "SELECT UNIDADES_DISPONIVEIS FROM VORTA_VEN.CONTROLE_ICMSST_RETIDO WHERE "
        "ID_CONTROLE_ICMSST_RETIDO = :ID",
        {{"ID", Variant(id)}});
  }
  // Undoes the romaneio's invoicing with every note selected; `concluido`
  // when it is expected to finish.
  void Desfaz(int numero, bool concluido = true) {
    Romaneio(numero, [&](TF_eDoc& f) {
      f.btnSelecionarTodos->userClick();
      ui.expectDlg(mtConfirmation, "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?")
          .reply(mrYes);
      if (concluido) ui.expectDlg(mtInformation, "Processamento Concluído!");
      f.btnDesfazerFaturamento->userClick();
    });
  }
  // Romaneio `numero`'s order draws product 9 from a product current account
  // while its lot carries product 8: its goods are reclassified.
  void Reclassificado(int numero) {
    db.exec("INSERT INTO VORTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD) VALUES (1)");
    db.exec("UPDATE VORTA_MAT.MATERIAL SET ID_TIPO_ITEM_EFD = 1 WHERE CODIGO_MATERIAL = 90");
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
        "CODIGO_MATERIAL) VALUES (8, 80, 'CARNE EMBALADA', 90)");
    db.exec(
        "INSERT INTO VORTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, "
        "SEQUENCIAL_PRODUTO, CODIGO_CLIENTE) VALUES (3, 9, 10)");
    const int pedido = numero * 100 + 1;
    db.exec(
        "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQ_CONTA_CORRENTE_ENTRADA = 3 WHERE SEQUENCIAL_PEDIDO "
        "= :P",
        {{"P", Variant(pedido)}});
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (1, :P, 8, 2, 10)",
        {{"P", Variant(pedido)}});
  }
  void Webhooks(const std::string& url) {
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, TOKEN) "
        "VALUES (1, 'CorvellaWebhooks', :U, 'erp', 'segredo')",
        {{"U", Variant(url)}});
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO) VALUES (1, 1, 'Reclassificacao')");
  }
};

// Incoming note 500 had 100 units of material 90: the undone note used 10,
// two other notes 30 and 20, so 50 are left. Incoming note 501 had 40 units
// of material 91, of which another note used 15: 25 are left. Nobody else
// drew on incoming note 502.
TEST_F(DesfazerFaturamentoNFe, EachIncomingNoteGetsBackWhatTheOtherNotesLeftOfIt) {
  std::vector<int> notas = Fatura(1);
  const double ns = NotaSaida(notas[0]);
  ItemEntrada(1, 500, 90, 100);
  ItemEntrada(2, 501, 91, 40);
  ItemEntrada(3, 502, 92, 8);
  Controle(1, ns, 500, 90, 10);
  Controle(2, 9001, 500, 90, 30);
  Controle(3, 9002, 500, 90, 20);
  Controle(4, ns, 501, 91, 5);
  Controle(5, 9003, 501, 91, 15);
  Controle(6, ns, 502, 92, 8);
  Controle(7, 9004, 501, 92, 1);  // another material of 501: not touched
  Desfaz(1);
  EXPECT_EQ(db.count("VORTA_VEN.CONTROLE_ICMSST_RETIDO", "ID_CONTROLE_ICMSST_RETIDO IN (1, 4, 6)"),
            0);
  EXPECT_EQ(Disponiveis(2).AsFloat(), 50);
  EXPECT_EQ(Disponiveis(3).AsFloat(), 0);
  EXPECT_EQ(Disponiveis(5).AsFloat(), 25);
  EXPECT_EQ(Disponiveis(7).AsFloat(), 0);
  EXPECT_EQ(db.count("VORTA_VEN.CONTROLE_ICMSST_RETIDO"), 4);
  EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL"), 0);
}

// The second order cannot be undone: the first one's undo, its restored
// balance and its deleted control rows all stay as they were.
TEST_F(DesfazerFaturamentoNFe, ARefusedUndoLeavesTheControlAsItWas) {
  std::vector<int> notas = Fatura(1, 2);
  ItemEntrada(1, 500, 90, 100);
  Controle(1, NotaSaida(notas[0]), 500, 90, 10);
  Controle(2, 9001, 500, 90, 30);
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE ID_NOTA_FISCAL = :ID",
          {{"ID", Variant(notas[1])}});
  Desfaz(1, false);
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Raw.find("O pedido possui nota fiscal impressa ou cancelada!"),
            std::string::npos);
  EXPECT_EQ(db.count("VORTA_VEN.CONTROLE_ICMSST_RETIDO"), 2);
  EXPECT_EQ(Disponiveis(2).AsFloat(), 0);
  EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL"), 2);
}

TEST_F(DesfazerFaturamentoNFe, TheWebhookIsToldOfTheUndoBeforeTheDatabaseUndoesIt) {
  LocalHttpServer srv(LocalHttpServer::Answer(200, R"({"status":"OK","message":"ok"})"));
  Fatura(1);
  Reclassificado(1);
  Webhooks(srv.Url("/webhooks"));
  Desfaz(1);
  const LocalHttpServer::Received& r = srv.Wait();
  EXPECT_EQ(r.Target, "/webhooks/Reclassificacao");
  auto documento = nlohmann::json::parse(r.Body);
  EXPECT_EQ(documento["operacao"], "delete");
  EXPECT_EQ(documento["id_integracao"], 1);
  // The document was read while the invoiced items still existed.
  EXPECT_EQ(documento["dados"]["itens"].size(), 1u);
  EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL"), 0);
}

TEST_F(DesfazerFaturamentoNFe, AWebhookRefusalStopsTheUndo) {
  LocalHttpServer srv(LocalHttpServer::Answer(200, R"({"status":"Erro","message":"Fechado"})"));
  Fatura(1);
  Reclassificado(1);
  Webhooks(srv.Url("/webhooks"));
  Desfaz(1, false);
  srv.Wait();
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].Raw, "Erro ao comunicar com o WebHooks \rFechado");
  EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL"), 1);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SITUACAO = 'F'"), 1);
}

TEST_F(DesfazerFaturamentoNFe, ARomaneioWithoutReclassifiedGoodsSendsNothing) {
  // Nobody listens at the service's address: a post would fail the undo.
  int porta;
  {
    LocalHttpServer livre(LocalHttpServer::Answer(200, ""));
    porta = livre.Port();
  }
  Fatura(1);
  Webhooks("http://127.0.0.1:" + std::to_string(porta) + "/webhooks");
  Desfaz(1);
  EXPECT_EQ(db.count("VORTA_NFE.NOTA_FISCAL"), 0);
}

}  // namespace

}  // namespace vorta
