// The cattle purchase-order screens keep plans that stay fast on years of
// purchases: with the planner seeing a plant's orders, items, batches and
// receptions, the list reads only its line's window of days (or the one
// order the settlement opens), and an order's detail only that order's rows.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_Preview.h"
#include "frame/tests/PlanCheck.h"
#include "livestock/purchasing/U_ConsultaCarcacas.h"
#include "livestock/purchasing/U_GeraPesagemCarcaca.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraAdiantamento.h"
#include "livestock/purchasing/U_OrdemCompraAlteraEscalaAbate.h"
#include "livestock/purchasing/U_OrdemCompraContaFavorecido.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalheRelAdiantamento.h"
#include "livestock/purchasing/U_OrdemCompraFecharPrevisaoEscala.h"
#include "livestock/purchasing/U_OrdemCompraReprogramar.h"
#include "livestock/purchasing/U_ReclassificacaoPesagens.h"
#include "livestock/purchasing/Webhooks.API.AcertoPecuarista.h"
#include "livestock/purchasing/Webhooks.API.OrdemCompraAnimais.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/net/tests/LocalHttpServer.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace {

// Full scans the purchase-order screens keep, each with its reason.
const std::vector<AcceptedScan> kAceitas = {};

// Order 101 of today, received: its items, payment form, batch with a price
// row, reception and weighing.
class PurchasingPlan : public PurchasingTest {
 protected:
  PurchasingPlan() {
    InsereOrdem({101, kHoje, "RE"});
    InsereItem(1, 101, 1, 10, 18, 300);
    InsereLote(11, 101, 1);
    for (const char* sql : {
             "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
             "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM) VALUES (1, 101, 1, 100)",
             "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, PESO, "
             "DESCONTO_PESO, PESO_LIQUIDO, QUANTIDADE) VALUES (1, 11, 100, 0, 100, 1)",
             "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) "
             "VALUES (1, 101)",
             "INSERT INTO VORTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
             "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (1, 1, 1, 10)",
             "INSERT INTO VORTA_PEC.PESAGEM_GADO (ID_PESAGEM_GADO, ID_ORDEM_COMPRA_GADO) VALUES "
             "(1, 101)",
             "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET INFORMAR_GUIA_RECOLHIMENTO = 1",
         })
      db.exec(sql);
  }
  void SemVarreduras(const std::function<void()>& work) {
    vorta::SemVarreduras(db.connection(), grandes, kAceitas, work);
  }
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

// The list opens on the line's window, changes line and moves an order.
TEST_F(PurchasingPlan, TheListReadsOnlyItsLinesWindowOfDays) {
  SemVarreduras([&] {
    AbreLista();
    lista->DBLookupComboBox1->userSelect("Abate Bubalinos");
    lista->DBLookupComboBox1->userSelect("Abate Bovinos");
    lista->DBPlanner2->userMoveItem(0, TDateTime(kHoje + 1));
  });
  EXPECT_EQ(OrdensListadas(), std::vector<int>{101});
}

// One order the settlement's way: by its number, whatever its day.
TEST_F(PurchasingPlan, OneOrderIsFoundByItsNumber) {
  AbreLista();
  TQuery* m = lista->MainTable;
  SemVarreduras([&] {
    m->Close();
    m->ParamByName("ABATE").SetAsFloat(0);
    m->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(101);
    m->Open();
  });
  EXPECT_EQ(m->RecordCount(), 1);
}

// An order opens on the detail, its receptions and batches are looked at and
// it is closed again, weights checked.
TEST_F(PurchasingPlan, AnOrderOpensWithItsRowsSeekingThem) {
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));
  int itens = 0;
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    itens = d.Q_Item_Ordem_Compra_Gado->RecordCount();
    d.PageControl2->userSelect(d.TabSheet9);
    d.PageControl2->userSelect(d.TabSheet12);
    d.PageControl2->userSelect(d.TabSheet2);
    SaiSemGravar(d);
  });
  SemVarreduras([&] { lista->B_Altera->userClick(); });
  EXPECT_EQ(itens, 1);
}

// A pending order's advances and payee accounts are read by the order: the
// advances' page, an advance changed and saved (its checks and the rancher's
// register), the accounts' page and the rancher's accounts offered.
TEST_F(PurchasingPlan, AnOrdersAdvancesAndPayeeAccountsAreReadByTheOrder) {
  for (const char* sql : {
           "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'PE'",
           "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET CONTA_BANCARIA_FAVORECIDO = 1",
           "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO DO BRASIL')",
           "INSERT INTO VORTA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, "
           "ID_ENTIDADE, CODIGO_BANCO, AGENCIA, CONTA, NOME, ATIVA, TIPO, TIPO_CONTA) VALUES "
           "(900, 180, 1, '1234', '5678', 'ANTONIO DA BOA VISTA', 1, 'COMPRA', 1)",
           "INSERT INTO VORTA_PEC.ACERTO_CONTA_BANCARIA (ID_ACERTO_CONTA_BANCARIA, "
           "ID_ORDEM_COMPRA_GADO, ID_CONTA_CORRENTE_ENTIDADE) VALUES (1, 101, 900)",
           "INSERT INTO VORTA_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, "
           "ID_ORDEM_COMPRA_GADO, DATA_PAGAMENTO, VALOR, TIPO, FAVORECIDO, CODIGO_BANCO, AGENCIA, "
           "CONTA_CORRENTE, DEDUZ_ACERTO_FINAL, CODIGO_EMPRESA_LOCAL, TIPO_CONTA, "
           "TIPO_PESSOA_FAVORECIDO, SEQUENCIAL_TITULO_PAGAR) VALUES (1, 101, 45360, 1500, "
           "'COMPRA', 'ANTONIO DA BOA VISTA', 1, '1234', '5678', 1, 1, 1, 'J', 7001)",
       })
    db.exec(sql);
  F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));
  int adiantamentos = 0, contas = 0, oferecidas = 0;
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet5);
    adiantamentos = d.Q_Adiantamento->RecordCount();
    ui.onModal<TF_OrdemCompraAdiantamento>(
        [&](TF_OrdemCompraAdiantamento& f) { f.B_Grava->userClick(); });
    d.SpeedButton19->userClick();
    d.PageControl2->userSelect(d.tabContaBancaria);
    contas = d.Q_AcertoContasBancarias->RecordCount();
    ui.onModal<TF_OrdemCompraContaFavorecido>([&](TF_OrdemCompraContaFavorecido& f) {
      ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        oferecidas = p.Query->RecordCount();
        p.B_OK->userClick();
      });
      f.SpeedButton3->userClick();
      f.B_Sair->userClick();
    });
    d.btn_NovoContaBancaria->userClick();
    SaiSemGravar(d);
  });
  SemVarreduras([&] { lista->B_Altera->userClick(); });
  F_PesquisaGlobal5 = nullptr;
  EXPECT_EQ(adiantamentos, 1);
  EXPECT_EQ(contas, 1);
  EXPECT_EQ(oferecidas, 1);
}

// An item is added, checked against the day's quota and deleted with the
// order's discount copy following it, the totals are taken, a payment form
// is stored and the priced batches are checked against the discount copy:
// all by the order's own rows.
TEST_F(PurchasingPlan, ItemsPaymentFormsAndTheDiscountCopySeekTheOrdersRows) {
  for (const char* sql : {
           "UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET CONTROLE_DESCONTO = 1, "
           "VALIDAR_COTA_OC = 1",
           "UPDATE VORTA_PEC.PARAMETROS SET VALIDAR_ESPECIE_NEGOCIADA_OC = 1",
           "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'PE'",
           "INSERT INTO VORTA_PEC.RACA (ID_RACA, CODIGO_RACA, DESCRICAO) VALUES (7, 'NEL', "
           "'Nelore')",
           "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
           "CODIGO_EMPRESA, ID_ESPECIE_GADO, DESCRICAO) VALUES (21, 1, 2, 'Vaca')",
           "INSERT INTO VORTA_PEC.TABELA_DESCONTO (ID_TABELA_DESCONTO, CODIGO_EMPRESA, "
           "ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, ID_QUALIDADE_CARCACA, "
           "PERCENTUAL_DESCONTO) VALUES (201, 1, 21, 1, 1, 3)",
           "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE) "
           "VALUES (8, 'BOL')",
       })
    db.exec(sql);
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    TQuery* itens = d.Q_Item_Ordem_Compra_Gado;
    itens->Append();
    itens->FieldByName("CODIGO_RACA")->SetAsString("NEL");
    itens->FieldByName("Código")->SetAsFloat(2);
    itens->FieldByName("Quantidade")->SetAsFloat(5);
    itens->FieldByName("Média de Peso")->SetAsFloat(12);
    itens->FieldByName("Valor Arroba")->SetAsFloat(250);
    itens->Post();
    itens->Delete();
    d.CalculaTotais();
    EXPECT_TRUE(d.validarLoteEncerradoComNegociacaoOC());
    d.Q_VerificaTabelaDesconto->Close();
    d.Q_VerificaTabelaDesconto->ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(101);
    d.Q_VerificaTabelaDesconto->Open();
    TQuery* formas = d.Q_Forma_Pagamento;
    formas->Edit();
    formas->FieldByName("ESPECIE_TITULO")->SetAsString("BOL");
    formas->Post();
    itens->CancelUpdates();
    SaiSemGravar(d);
  });
  SemVarreduras([&] { lista->B_Altera->userClick(); });
}

// With the monitoring integration on, the detail reads the order's requests
// and those of its properties by their indexes.
TEST_F(PurchasingPlan, TheMonitoringRequestsAreReadByOrderAndProperty) {
  db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET UTILIZA_INTEGRACAO_NICEPLANET = 1");
  db.exec(
      "INSERT INTO VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, "
      "ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, ID_SOLICITACAO, ID_MONITORAMENTO) VALUES "
      "(1, 101, 10, '5', 'MON-5')");
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));
  int solicitacoes = 0, monitoramentos = 0;
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    solicitacoes = d.Q_OrdemCompraMonitoramento->RecordCount();
    monitoramentos = d.Q_Monitoramento->RecordCount();
    SaiSemGravar(d);
  });
  SemVarreduras([&] { lista->B_Altera->userClick(); });
  EXPECT_EQ(solicitacoes, 1);
  EXPECT_EQ(monitoramentos, 1);
}

// The forecast of a line's day reads that day's orders and batches by the
// line and day; the reprogramming reads the one order and its batches.
TEST_F(PurchasingPlan, TheForecastAndTheMoveReadOnlyTheirOrders) {
  auto* previsao = make<TF_OrdemCompraFecharPrevisaoEscala>(&Application(), "Previsao");
  previsao->vDataAbate = TDateTime(kHoje);
  previsao->vIdLinhaProducao = kBovinos;
  previsao->btnFechar->Caption = "&Reabrir Previsão Abate";
  auto* reprogramar =
      make<TF_OrdemCompraReprogramar>(&Application(), "Reprogramar", nullptr, 101.0);
  ui.onModal<TF_OrdemCompraFecharPrevisaoEscala>(
      [](TF_OrdemCompraFecharPrevisaoEscala& d) { d.btnFechar->userClick(); });
  ui.expectDlg(mtConfirmation, "Deseja Reabrir a Previsão da Escala de Abate?").reply(mrYes);
  SemVarreduras([&] {
    previsao->ShowModal();
    reprogramar->edtDataAbate->typeText("15/03/2024");
    reprogramar->edtDataEmbarque->typeText("15/03/2024");
    EXPECT_TRUE(reprogramar->ValidaReprogramacao());
  });
}

// The reclassified carcasses are read through the order's batches.
TEST_F(PurchasingPlan, TheReclassifiedCarcassesAreReadByTheOrdersBatches) {
  auto* f = make<TF_ConsultaCarcacas>(&Application(), "F_ConsultaCarcacas");
  f->vIdOrdemCompraGado = Variant(101);
  ui.onModal<TF_ConsultaCarcacas>([](TF_ConsultaCarcacas& d) { d.B_Sair->userClick(); });
  SemVarreduras([&] { f->ShowModal(); });
  EXPECT_EQ(f->Q_Carcacas->RecordCount(), 0);
}

// A save of the order runs every record check, each on the order's own
// rows: its rancher and property changed, its receptions follow.
TEST_F(PurchasingPlan, AnOrdersSaveChecksOnlyItsOwnRows) {
  db.exec(
      "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, "
      "NUMERO_CAR) VALUES (11, 180, 'Fazenda Retiro', 'MG-2')");
  db.exec(
      "UPDATE VORTA_PEC.RECEBIMENTO_GADO SET ID_PROPRIEDADE_RURAL = 10, "
      "ID_ENTIDADE_PROPRIETARIO = 180");
  AbreLista();
  TQuery& ordem = *lista->MainTable;
  ASSERT_TRUE(ordem.Locate("Número Ordem Compra", Variant(101)));
  SemVarreduras([&] {
    ordem.Edit();
    ordem.FieldByName("ID_PROPRIEDADE_RURAL")->SetAsFloat(11);
    ordem.FieldByName("Data Abate")->SetValue(Variant(TDateTime(kHoje + 1)));
    ui.expectDlg(mtConfirmation,
                 "Será necessário atualizar o Pecuarista e/ou Propriedade em todos os "
                 "Recebimentos e Notas Fiscais desta Ordem de Compra. Deseja continuar?")
        .reply(mrYes);
    ordem.Post();
    ordem.ApplyUpdates();
    ordem.CommitUpdates();
  });
  EXPECT_EQ(db.count("VORTA_PEC.RECEBIMENTO_GADO", "ID_PROPRIEDADE_RURAL = 11"), 1);
}

// The webhook documents of an order and of its settlement read only that
// order's and that settlement's rows.
TEST_F(PurchasingPlan, TheWebhookDocumentsSeekTheirRows) {
  SessaoParaConexoesProprias();
  LocalHttpServer srv({LocalHttpServer::Answer(200, R"({"status":"OK","message":"ok"})"),
                       LocalHttpServer::Answer(200, R"({"status":"OK","message":"ok"})")});
  for (
      const char* sql : {
          "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
          "NOME_RECURSO) VALUES (1, 1, 'AcertoPecuarista'), (2, 1, 'OrdemCompraAnimais')",
          "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, SEQUENCIAL_NOTA_ENTRADA, "
          "VALOR_LIQUIDO) VALUES (17, 101, 1, 10)",
          "INSERT INTO VORTA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO, CODIGO_FORMA_PAGAMENTO, "
          "VALOR) VALUES (17, 1, 10)",
          "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES "
          "(17, 1)",
          "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
          "NOTA_ENTRADA, SERIE, ID_NOTA_FISCAL) VALUES (1, 1, 500, '1', 1001)",
          "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO_DOCUMENTO, "
          "ESPECIE, SERIE) VALUES (1001, 1, 500, 'NFE', '1')",
          "INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO) VALUES "
          "(1, 1001, 'E1')",
      })
    db.exec(sql);
  db.exec(
      "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
      "VALUES (1, 'CorvellaWebhooks', :U, 'erp', 'segredo')",
      {{"U", Variant(srv.Url("/hooks"))}});
  std::string acerto, ordem;
  SemVarreduras([&] {
    auto a = std::make_unique<TAcertoPecuarista>();
    acerto = a->Post_AcertoPecuarista("17", "I", "N");
    auto o = std::make_unique<TOrdemCompraAnimais>();
    ordem = o->Post_OrdemCompraAnimais("101", "I", "N");
  });
  EXPECT_EQ(acerto, "OK");
  EXPECT_EQ(ordem, "OK");
}

// The parties are checked, the property re-prices the items, the
// destination, the reception's party and the receipt orders are looked up
// and the live-weight figures summed, each by its keys.
TEST_F(PurchasingPlan, ThePartiesAndTheReceiptLinkSeekTheirRows) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_ORDEM_RECEBIMENTO = 1");
  db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET SITUACAO = 'PE'");
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    d.DBEdit1->typeAndLeave("70");
    d.DBEdit2->typeAndLeave("81");
    d.DBEdit2->typeAndLeave("80");
    d.DBEdit3->SetFocus();
    d.DBEdit3->typeText("0");
    d.DBEdit3->typeAndLeave("10");
    d.DBEdt_Procedencia->typeAndLeave("HIL");
    d.tbPropriedadeRecebimento->TabVisible = true;
    d.PageControl1->userSelect(d.tbPropriedadeRecebimento);
    d.edtPecuaristaReceb->typeAndLeave("80");
    d.edtPropriedadeReceb->typeAndLeave("10");
    d.PageControl2->userSelect(d.TabSheet9);
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& s) { s.SetModalResult(mrCancel); });
    d.bPesquisaOrdemRecebimento->userClick();
    d.CalculaNegociacaoPesoVivo();
    d.MainTable->Cancel();
    SaiSemGravar(d);
  });
  ui.expectDlg(mtWarning, "Sigla não cadastrada ou inativa!!");
  SemVarreduras([&] { lista->B_Altera->userClick(); });
}

// The day's schedule is read by its date, a batch added and moved; the
// batch's weighings are generated and reclassified and the batch released,
// each reading only the batch's rows.
TEST_F(PurchasingPlan, TheBatchesScheduleWeighingsAndReleaseSeekTheirRows) {
  for (const char* sql : {
           "UPDATE VORTA_PEC.LOTE_ABATE SET DATA_ENCERRAMENTO = 45366, USUARIO_ENCERRAMENTO = "
           "'VORTA'",
           "INSERT INTO VORTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
           "ID_ITEM_RECEBIMENTO_GADO, NUMERO_CURRAL, QUANTIDADE) VALUES (1, 11, 1, 'C1', 10)",
           "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
           "ID_ESPECIE_GADO, CODIGO_EMPRESA, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO) VALUES "
           "(6, 1, 1, 'Boi', 0, 999, 1)",
           "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, ATIVO) VALUES "
           "(54, 'Normal', 1)",
           "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
           "(24, 'Normal')",
           "UPDATE VORTA_PEC.ESPECIE_GADO SET ATIVO = 1",
       })
    db.exec(sql);
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet12);
    ui.onModal<TF_OrdemCompraAlteraEscalaAbate>([&](TF_OrdemCompraAlteraEscalaAbate& e) {
      e.SpeedButton1->userClick();
      ui.expectBox("Esta Ordem de Compra já foi recebida.").containing();
      e.B_Novo->userClick();
      e.B_Sair->userClick();
    });
    d.SpeedButton39->userClick();
    d.SpeedButton2->SetVisible(true);
    ui.onModal<TF_GeraPesagemCarcaca>([&](TF_GeraPesagemCarcaca& g) {
      g.NumEdit1->typeAndLeave("2");
      g.NumEdit3->typeAndLeave("1");
      g.NumEdit2->typeAndLeave("100,00");
      ui.expectDlg(mtConfirmation, "Deseja Gerar Pesagens para o Lote selecionado?").reply(mrYes);
      ui.expectMessage("Processamento Concluído com Sucesso! ");
      g.B_Sair->userClick();
      g.SpeedButton1->userClick();
    });
    d.SpeedButton2->userClick();
    ui.onModal<TF_ReclassificacaoPesagens>([&](TF_ReclassificacaoPesagens& r) {
      r.B_Confirma->userClick();
      r.B_Sair->userClick();
    });
    d.SpeedButton4->userClick();
    ui.expectDlg(mtConfirmation, "Deseja liberar a ordem de compra para o faturamento?")
        .reply(mrNo);
    d.b_LiberaFaturamento->userClick();
    SaiSemGravar(d);
  });
  SemVarreduras([&] { lista->B_Altera->userClick(); });
  EXPECT_EQ(db.count("VORTA_PEC.CARCACA_PESAGEM", "ID_LOTE_ABATE = 11 AND MODIFICADO = 1"), 2);
}

// The romaneio of a batch, in each text layout, reads that batch's
// carcasses and the carcass range only.
TEST_F(PurchasingPlan, TheRomaneioReadsOnlyItsBatchsCarcasses) {
  db.exec(
      "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, PESO1, "
      "CARCACA2, PESO2, ID_ESPECIE_GADO) VALUES (1, 11, 1, 140, 2, 141, 1)");
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet12);
    for (const char* layout : {"", "LAYOUT_L", "LAYOUT_G", "LAYOUT_J"}) {
      SCOPED_TRACE(layout);
      db.exec("UPDATE VORTA.CONFIG_VORTA SET LAYOUT_ROMANEIO_ORDEM_COMPRA = :L",
              {{"L", Variant(std::string(layout))}});
      ui.expectFileDialog("Romaneio de Abate").confirm();
      SemVarreduras([&] { d.SpeedButton3->userClick(); });
    }
    SaiSemGravar(d);
  });
  lista->B_Altera->userClick();
}

// The settlement statement of a batch, in both layouts, and the banded
// romaneios read the order's and the batch's rows only.
TEST_F(PurchasingPlan, TheStatementAndTheBandedRomaneiosReadOnlyTheOrdersRows) {
  db.exec(
      "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, PESO1, "
      "CARCACA2, PESO2, ID_ESPECIE_GADO) VALUES (1, 11, 1, 140, 2, 141, 1)");
  ui.onModal<TF_Preview>([](TF_Preview& p) { p.B_Sair->userClick(); }, true);
  AbreLista();
  ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(101)));
  ui.onModal<TF_OrdemCompraDetalhe>([&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet12);
    for (const char* layout : {"A", "B"}) {
      SCOPED_TRACE(layout);
      db.exec("UPDATE VORTA_PEC.PARAMETROS SET LAYOUT_ACERTO = :L",
              {{"L", Variant(std::string(layout))}});
      ui.onModal<TF_OrdemCompraDetalheRelAdiantamento>(
          [&](TF_OrdemCompraDetalheRelAdiantamento& r) {
            SemVarreduras([&] { r.B_Visualiza->userClick(); });
            r.B_Sair->userClick();
          });
      SemVarreduras([&] { d.SpeedButton5->userClick(); });
    }
    for (const char* layout : {"LAYOUT_H", "LAYOUT_M", "LAYOUT_N"}) {
      SCOPED_TRACE(layout);
      db.exec("UPDATE VORTA.CONFIG_VORTA SET LAYOUT_ROMANEIO_ORDEM_COMPRA = :L",
              {{"L", Variant(std::string(layout))}});
      SemVarreduras([&] {
        try {
          d.SpeedButton3->userClick();
        } catch (const EAbort&) {
        }
      });
    }
    SaiSemGravar(d);
  });
  lista->B_Altera->userClick();
}

}  // namespace
}  // namespace vorta
