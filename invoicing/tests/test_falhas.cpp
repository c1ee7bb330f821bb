// The invoicing saves under a database that fails: invoicing a romaneio and
// closing one are whole or not there at all, whichever statement fails, and
// a process killed while invoicing leaves a sound file with one or the other.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "integrations/standin/ParesIntegracao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/tests/InvoicingTest.h"

namespace vorta {
namespace {

using Estado = InvoicingTest::Estado;

class Falhas : public InvoicingTest {
 protected:
  Falhas() { db.exec("UPDATE VORTA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1"); }

  // Romaneio 520, ready (and then as `Prepara` leaves it), ticked on the
  // invoicing list; the save invoices it.
  FaultedSave Faturamento(const std::function<void()>& Prepara = {}) {
    Romaneio(520, Estado::Apto);
    if (Prepara) Prepara();
    TF_Faturamento& f = Abre();
    for (TCheckBox* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados})
      if (!c->Checked()) c->userClick();
    Marca(f.grdRomaneioDBTableView1, 520);
    FaultedSave save;
    save.Name = "invoicing a romaneio";
    save.Success = "Processamento Concluído!";
    save.Save = [this, &f] {
      ui.expectDlg(mtInformation, "Confirma a geração do Faturamento ?").reply(mrYes);
      ui.expectDlg(mtInformation, "Processamento Concluído!").reply(mrOk);
      f.b_faturar->userClick();
    };
    return save;
  }
};

TEST_F(Falhas, InvoicingARomaneioIsWholeOrNotThere) { ExpectWholeOrNothing(Faturamento()); }

// The invoice posts its reclassification before its commit. The exchange's
// log is written after the invoice's transaction has ended, in transactions
// of its own: it may be there when the invoice is not, never the other way
// round being told as a success.
TEST_F(Falhas, InvoicingARomaneioThatPostsItsReclassificationIsWholeOrNotThere) {
  pares::ParesIntegracao pares;
  FaultedSave save = Faturamento([&] {
    ProdutoCarne();
    db.exec(
        "INSERT INTO VORTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, "
        "SEQUENCIAL_PRODUTO, CODIGO_CLIENTE) VALUES (3, 9, 10)");
    db.exec(
        "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 9, SEQ_CONTA_CORRENTE_ENTRADA = 3, "
        "VALOR_UNITARIO = 20 WHERE SEQUENCIAL_PEDIDO = 5200");
    db.exec(
        "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
        "CODIGO_MATERIAL) VALUES (8, 8, 'CARNE COM OSSO', 90)");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
        "SEQUENCIAL_PRODUTO, QUANTIDADE, PESO) VALUES (1, 5200, 8, 5, 12.5)");
    SessaoParaConexoesProprias();
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
        "VALUES (1, 'CorvellaWebhooks', :URL, 'vorta', 'segredo-webhooks')",
        {{"URL", Variant(pares.Url("/webhooks"))}});
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO) VALUES (1, 1, 'Reclassificacao')");
  });
  save.Ignored = {"VORTA_MAT.INTEGRACAO_LOG", "VORTA_MAT.INTEGRACAO_RECURSO"};
  ExpectWholeOrNothing(save);
  EXPECT_FALSE(pares.Servidor().Recebidas("/webhooks/Reclassificacao").empty());
}

TEST_F(Falhas, ClosingARomaneioIsWholeOrNotThere) {
  Romaneio(3001, Estado::Pendente);
  db.exec("UPDATE VORTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET EXPEDIDO = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
      "PESO_LIQUIDO) VALUES (1, 101, 'PICANHA', 2.5)");
  db.exec(
      "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 1, MODO_EMBARQUE = 'B', "
      "QUANTIDADE = 10, QUANTIDADE_ORIGINAL = 10, QUANTIDADE_EXPEDIDO = 10, "
      "QUANTIDADE_PESO = 26, EXPEDIDO = 0");
  TF_Faturamento& f = Abre();
  Marca(f.grdRomaneioDBTableView1, 3001);
  ui.onModal<TF_Faturamento_Detalhe_Romaneio>([this](TF_Faturamento_Detalhe_Romaneio& d) {
    d.DBEdit_Lacre->typeAndLeave("L-9");
    FaultedSave save;
    save.Name = "closing a romaneio";
    save.Save = [this, &d] {
      ui.expectDlg(mtConfirmation, "Deseja fechar o Romaneio? ").reply(mrYes);
      d.btnEncerrar->userClick();
    };
    ExpectWholeOrNothing(save);
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    d.B_Sair->userClick();
  });
  f.b_fechamento->userClick();
}

TEST_F(Falhas, AProcessKilledWhileInvoicingLeavesASoundFileWithAllOrNothing) {
  DatabaseInFile(std::string(std::getenv("TMPDIR")) + "/faturamento.db");
  ExpectCrashConsistent(Faturamento(), 6);
}

}  // namespace
}  // namespace vorta
