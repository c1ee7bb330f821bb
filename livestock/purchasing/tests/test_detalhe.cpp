// The cattle purchase-order detail: opening an order with its items and
// payment forms, the company's settings that shape the screen, the locks
// of approved and settled orders, the pages, and closing.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "livestock/settlement/U_Acerto.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

class DetalheOrdemCompra : public PurchasingTest {
 protected:
  Variant GerarRegistros() {
    return db.connection().SessionValue("VORTA_PEC.PKG_LOTE_ABATE_PRECO.G_GERAR_REGISTROS");
  }
};

// The order opens with its items and payment forms while the batch prices'
// package makes its rows; a changed transport is saved with the order, the
// package is switched off and the list stands on the order again.
TEST_F(DetalheOrdemCompra, AnOrderOpensWithItsItemsAndIsSavedWithItsChanges) {
  InsereOrdem({101, kHoje, "PE"});
  InsereOrdem({102, kHoje, "PE"});
  InsereItem(1, 102, 1, 10, 18, 300);
  InsereItem(2, 102, 2, 5, 12, 250);
  db.exec(
      "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
      "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM, FORMA_PAGAMENTO) VALUES "
      "(1, 102, 1, 100, 'VI')");
  AbreLista();
  NaOrdem(102, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_EQ(d.Caption, "Detalhe das Ordens de Compra de Matéria Prima");
    EXPECT_EQ(GerarRegistros().AsFloat(), 1);
    EXPECT_EQ(d.Q_Item_Ordem_Compra_Gado->RecordCount(), 2);
    EXPECT_EQ(d.Q_Item_Ordem_Compra_Gado->FieldByName("Espécie do Gado")->AsString(), "Boi Gordo");
    EXPECT_EQ(d.Q_Item_Ordem_Compra_Gado->FieldByName("DESCRICAO_SITUACAO")->AsString(), "Ok");
    EXPECT_EQ(d.Q_Forma_Pagamento->FieldByName("Descrição")->AsString(), "A VISTA");
    EXPECT_EQ(d.Q_Forma_Pagamento->FieldByName("DESCRICAO_FORMA_PAGAMENTO")->AsString(), "A Vista");
    EXPECT_EQ(d.Q_PropriedadeRural->FieldByName("ROTEIRO")->AsString(), "BR 050 km 80, a direita");
    EXPECT_EQ(d.PageControl2->ActivePage(), d.TabSheet2);
    EXPECT_EQ(d.ActiveControl(), d.DBEdit7);
    d.DBEditQuantidadeCaminhao->typeAndLeave("2");
    d.DBMemoTransporte->typeAndLeave("Carregar na segunda cedo");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
                     "ID_ORDEM_COMPRA_GADO = 102 AND QUANTIDADE_CAMINHAO = 2 AND "
                     "OBSERVACAO_TRANSPORTE = 'Carregar na segunda cedo' AND SITUACAO = 'PE'"),
            1);
  EXPECT_EQ(GerarRegistros().AsFloat(), 0);
  EXPECT_EQ(lista->MainTable->FieldByName("Número Ordem Compra")->AsFloat(), 102);
  EXPECT_EQ(lista->MainTable->FieldByName("Quantidade Caminhão")->AsFloat(), 2);
}

// What the company's parameters, the configuration and the clerk's rights
// show and hide.
struct Ajuste {
  const char* nome;
  std::vector<const char*> ajustes;
  std::function<bool(TF_OrdemCompraDetalhe&)> esperado;
};

const Ajuste kAjustes[] = {
    {"validade",
     {"UPDATE VORTA_PEC.PARAMETROS SET UTILIZA_VALIDADE_OC = 1"},
     [](TF_OrdemCompraDetalhe& d) { return d.lblValidadeOc->Visible(); }},
    {"sem validade", {}, [](TF_OrdemCompraDetalhe& d) { return !d.lblValidadeOc->Visible(); }},
    {"peso vivo da ordem",
     {"UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VISUALIZA_NEGOCIACAO_PESO_VIVO = 1, "
      "NEGOCIACAO_PESO_VIVO_LOTE = 0"},
     [](TF_OrdemCompraDetalhe& d) { return d.TabPesoVivo->TabVisible; }},
    {"peso vivo por lote",
     {"UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VISUALIZA_NEGOCIACAO_PESO_VIVO = 1, "
      "NEGOCIACAO_PESO_VIVO_LOTE = 1"},
     [](TF_OrdemCompraDetalhe& d) { return !d.TabPesoVivo->TabVisible; }},
    {"transferência",
     {"UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VISUALIZA_COMPRA_TRANSFERENCIA = 1"},
     [](TF_OrdemCompraDetalhe& d) { return d.DBCheckBox1->Visible(); }},
    {"funrural livre",
     {"UPDATE VORTA_PEC.PARAMETROS SET UTILIZA_ALIQUOTA_DESCONTO = 1"},
     [](TF_OrdemCompraDetalhe& d) { return d.DBCheckBox4->Caption == "Funrural Livre"; }},
    {"desconto livre",
     {"UPDATE VORTA_PEC.PARAMETROS SET UTILIZA_ALIQUOTA_DESCONTO = NULL"},
     [](TF_OrdemCompraDetalhe& d) { return d.DBCheckBox4->Caption == "Desconto Livre"; }},
    {"funrural destacado",
     {"UPDATE VORTA_PEC.PECUARISTA SET DESTACA_FUNRURAL = 1"},
     [](TF_OrdemCompraDetalhe& d) { return d.DBCheckBox4->Visible(); }},
    {"funrural não destacado",
     {},
     [](TF_OrdemCompraDetalhe& d) { return !d.DBCheckBox4->Visible(); }},
    {"despesas acessórias",
     {"UPDATE VORTA_PEC.PARAMETROS SET IMPRIME_DESPESAS_ACESSORIAS_OC = 1"},
     [](TF_OrdemCompraDetalhe& d) {
       return d.DBCheckDesconsideraDespesaAcessoria->Visible() &&
              d.DBCheckDesconsideraDespesaAcessoria->Enabled() &&
              d.DBCheckDesconsideraDespesaAcessoria->Caption == "Desconsidera Despesas Acessórias";
     }},
    {"despesas acessórias de um acerto",
     {"UPDATE VORTA_PEC.PARAMETROS SET IMPRIME_DESPESAS_ACESSORIAS_OC = 1",
      "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CANCELADO) VALUES (1, "
      "101, 0)"},
     [](TF_OrdemCompraDetalhe& d) { return !d.DBCheckDesconsideraDespesaAcessoria->Enabled(); }},
    {"sem comprador",
     {"UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET INFORMAR_COMPRADOR_OC = 0"},
     [](TF_OrdemCompraDetalhe& d) { return !d.Panel5->Visible(); }},
    {"bonificação",
     {"UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET PROGRAMA_BONUS = 1"},
     [](TF_OrdemCompraDetalhe& d) { return d.DBCheckBox5->Visible(); }},
    {"API",
     {"UPDATE VORTA_PCP.LINHA_PRODUCAO SET UTILIZA_INTEG_API_CORVELLA = 1"},
     [](TF_OrdemCompraDetalhe& d) { return d.tabApiIntegracao->TabVisible; }},
    {"ordem de recebimento",
     {"UPDATE VORTA.CONFIG_VORTA SET UTILIZA_ORDEM_RECEBIMENTO = 1"},
     [](TF_OrdemCompraDetalhe& d) { return d.pnlOrdemRecebimento->Visible(); }},
    {"lotes sem permissão",
     {"UPDATE VORTA_RH.FUNCIONARIO SET PERMISSAO_ORDEM_COMPRA_GADO = 0"},
     [](TF_OrdemCompraDetalhe& d) { return !d.TabSheet12->TabVisible; }},
    // A clerk who is no employee keeps the page as designed; the order's
    // buyer stays an employee.
    {"lotes sem funcionário",
     {"UPDATE VORTA_RH.FUNCIONARIO SET USERNAME = 'OUTRO'"},
     [](TF_OrdemCompraDetalhe& d) { return d.TabSheet12->TabVisible; }},
    {"guias",
     {"UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET INFORMAR_GUIA_RECOLHIMENTO = 1",
      "INSERT INTO VORTA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS (ID_ORDEM_COMPRA_GUIA_REC_ICMS, "
      "ID_ORDEM_COMPRA_GADO, NUMERO_GUIA, VALOR_ICMS, ID_ENTIDADE) VALUES (1, 101, 'GNRE-7', "
      "1200, 180)"},
     [](TF_OrdemCompraDetalhe& d) {
       return d.TbS_GuiaRecolhimentoICMS->TabVisible &&
              d.Qr_OrdemComprasGuia->FieldByName("Emitente")->AsString() == "ANTONIO DA BOA VISTA";
     }},
    {"sem guias",
     {},
     [](TF_OrdemCompraDetalhe& d) { return !d.TbS_GuiaRecolhimentoICMS->TabVisible; }},
};

class AjusteDaTela : public DetalheOrdemCompra, public ::testing::WithParamInterface<Ajuste> {};

TEST_P(AjusteDaTela, TheCompanysSettingsShapeTheScreen) {
  InsereOrdem({101, kHoje, "PE"});
  for (const char* sql : GetParam().ajustes) db.exec(sql);
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_TRUE(GetParam().esperado(d));
    SaiSemGravar(d);
  });
}

INSTANTIATE_TEST_SUITE_P(Detalhe, AjusteDaTela, ::testing::ValuesIn(kAjustes),
                         [](const ::testing::TestParamInfo<Ajuste>& i) {
                           std::string nome;
                           for (char c : std::string(i.param.nome))
                             if (std::isalnum(static_cast<unsigned char>(c))) nome += c;
                           return nome;
                         });

// The settlement of the order's batch is closed: the order is only looked at.
TEST_F(DetalheOrdemCompra, AnOrderWhoseBatchIsSettledOpensReadOnly) {
  InsereOrdem({101, kHoje, "RE"});
  InsereLote(11, 101, 1);
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ENCERRADO, CANCELADO, "
      "SITUACAO_ACERTO, ID_PROPRIEDADE_RURAL) VALUES (1, 101, 1, 0, 'C', 10)");
  db.exec("INSERT INTO VORTA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (1, 11)");
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_TRUE(d.DBEditQuantidadeCaminhao->ReadOnly);
    EXPECT_FALSE(d.DBMemoObservacao->Enabled());
    EXPECT_FALSE(d.B_Grava->Enabled());
    EXPECT_FALSE(d.DBCheckBox2->Enabled());
    EXPECT_FALSE(d.cxDBRadioGroupNegociacao->Enabled());
    EXPECT_TRUE(d.DBGrid14->ReadOnly);
    EXPECT_TRUE(d.B_Sair->Enabled());
    EXPECT_EQ(d.Q_LoteAbate->FieldByName("EXISTE_ACERTO")->AsFloat(), 1);
    SaiSemGravar(d);
  });
  // A cancelled settlement leaves the order open.
  db.exec("UPDATE VORTA_PEC.ACERTO SET CANCELADO = 1");
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_FALSE(d.DBEditQuantidadeCaminhao->ReadOnly);
    EXPECT_TRUE(d.B_Grava->Enabled());
    SaiSemGravar(d);
  });
}

// With approvals in use an approved order keeps its parties, items and
// dates; locking its negotiation leaves only the two dates open.
TEST_F(DetalheOrdemCompra, ApprovedOrdersLockTheirNegotiation) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = 1");
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET CANCELAR_ORDEM_COMPRA_GADO = 1");
  InsereOrdem({101, kHoje, "AP"});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_FALSE(d.SpeedButton6->Enabled());  // no quota nor species validation
    EXPECT_FALSE(d.SpeedButton11->Enabled());
    EXPECT_FALSE(d.SpeedButton15->Enabled());
    EXPECT_TRUE(d.DBGrid14->ReadOnly);
    EXPECT_FALSE(d.DBDateAbate->Enabled());
    EXPECT_TRUE(d.cxDBRadioGroup1->Enabled());
    EXPECT_TRUE(d.btnModificar->Enabled());
    EXPECT_TRUE(d.SpeedButton28->Enabled());   // the cancel right
    EXPECT_FALSE(d.SpeedButton38->Enabled());  // approval without a right to approve
    EXPECT_EQ(d.SpeedButton38->Hint, "Desfazer aprovação");
    EXPECT_EQ(d.MainTable->FieldByName("Descrição Situação")->AsString(), "Aprovado");
    SaiSemGravar(d);
  });
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET BLOQ_NEGOCIACAO_OC_APROVADA = 1");
  db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VALIDAR_COTA_OC = 1");
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_TRUE(d.SpeedButton6->Enabled());  // the quota lets items in after approval
    EXPECT_TRUE(d.DBDateAbate->Enabled());
    EXPECT_TRUE(d.DBDateEmbarque->Enabled());
    EXPECT_FALSE(d.cxDBRadioGroup1->Enabled());
    EXPECT_FALSE(d.DBEdit4->Enabled());
    EXPECT_FALSE(d.SpeedButton16->Enabled());
    SaiSemGravar(d);
  });
}

// With the invoicing of orders on, a calculated order whose batch is priced
// and whose settlement is closed opens its settlements.
TEST_F(DetalheOrdemCompra, ACalculatedOrderOpensItsClosedSettlements) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET GERA_FATURAMENTO_ORDEM_COMPRA = 1");
  InsereOrdem({101, kHoje, "AC"});
  InsereLote(11, 101, 1);
  db.exec(
      "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, "
      "VALOR_UNITARIO, ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA, DESCONTO, PESO, PESO_LIQUIDO, "
      "QUANTIDADE) VALUES (1, 11, 310, 1, 1, 0, 5400, 5400, 20)");
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ENCERRADO, CANCELADO, "
      "SITUACAO_ACERTO, ID_PROPRIEDADE_RURAL) VALUES (1, 101, 1, 0, 'C', 10)");
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES "
      "(1, 900)");
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet12);
    ASSERT_TRUE(d.btnAcerto->Enabled());
    bool aberto = false;
    ui.onModal<TF_Acerto>([&](TF_Acerto& a) {
      aberto = true;
      EXPECT_DOUBLE_EQ(a.FIdOrdemCompraGado, 101);
      EXPECT_EQ(a.MainTable->RecordCount(), 1);
      EXPECT_EQ(a.MainTable->FieldByName("PROPRIETARIO")->AsString(), "ANTONIO DA BOA VISTA");
      a.B_Sair->userClick();
    });
    d.btnAcerto->userClick();
    EXPECT_TRUE(aberto);
    SaiSemGravar(d);
  });
  // Without a closed settlement the button stays off.
  db.exec("UPDATE VORTA_PEC.ACERTO SET ENCERRADO = 0");
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_FALSE(d.btnAcerto->Enabled());
    SaiSemGravar(d);
  });
}

// The receptions page lists the order's receptions and the cattle of the
// one the clerk stands on.
TEST_F(DetalheOrdemCompra, TheReceptionsPageShowsTheCattleOfEachReception) {
  InsereOrdem({101, kHoje, "RE"});
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
           "DATA_EMISSAO, PLACA_VEICULO, CONFERENTE) VALUES (31, 101, 45365, 'ABC1D23', 'RUI')",
           "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, "
           "DATA_EMISSAO, PLACA_VEICULO) VALUES (32, 101, 45366, 'XYZ9K87')",
           "INSERT INTO VORTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
           "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (1, 31, 1, 12)",
           "INSERT INTO VORTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
           "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (2, 31, 2, 6)",
           "INSERT INTO VORTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
           "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (3, 32, 1, 2)",
       })
    db.exec(sql);
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet9);
    EXPECT_EQ(d.Q_Recebimento->RecordCount(), 2);
    EXPECT_EQ(d.Q_Recebimento->FieldByName("Cabeças")->AsFloat(), 18);
    EXPECT_EQ(d.Q_Recebimento->FieldByName("Procedência")->AsString(),
              "ANTONIO DA BOA VISTA - Fazenda Boa Vista");
    EXPECT_EQ(d.Q_GadoRecebido->RecordCount(), 2);
    d.cxGridRecebimentoDBTableView1->userClickRow(1);
    EXPECT_EQ(d.Q_GadoRecebido->RecordCount(), 1);
    EXPECT_EQ(d.Q_GadoRecebido->FieldByName("Quantidade")->AsFloat(), 2);
    SaiSemGravar(d);
  });
}

// Entering the batches saves the order first when it has no settlement.
TEST_F(DetalheOrdemCompra, EnteringTheBatchesSavesTheOrder) {
  InsereOrdem({101, kHoje, "PE"});
  InsereLote(11, 101, 1);
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    d.DBEditQuantidadeCaminhao->typeAndLeave("4");
    d.PageControl2->userSelect(d.TabSheet12);
    EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "QUANTIDADE_CAMINHAO = 4"), 1);
    EXPECT_EQ(d.MainTable->State(), dsEdit);
    EXPECT_EQ(d.Q_LoteAbate->FieldByName("SITUACAO")->AsString(), "CURRAL");
    SaiSemGravar(d);
  });
}

// Asked on leaving whether to save, the clerk who chooses to go on keeps
// the screen and what was typed.
TEST_F(DetalheOrdemCompra, GoingOnEditingKeepsWhatWasTyped) {
  InsereOrdem({101, kHoje, "PE"});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    d.DBEditQuantidadeCaminhao->typeAndLeave("5");
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrCancel);
    d.B_Sair->userClick();
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.MainTable->FieldByName("Quantidade Caminhão")->AsFloat(), 5);
    EXPECT_EQ(GerarRegistros().AsFloat(), 1);
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "QUANTIDADE_CAMINHAO = 5"), 1);
}

// A modification asked for while the order was open goes for approval as
// the screen closes; one the order already had when it opened does not go
// again. (The stand-in refuses an order without a stored request, which
// shows whether the package was called.)
TEST_F(DetalheOrdemCompra, AModificationAskedForGoesForApprovalOnClosing) {
  InsereOrdem({101, kHoje, "FE", kBovinos, {{"ID_MODIFICA_OC", "7"}}});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_EQ(d.v_id_modifica_oc, 7);
    db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ID_MODIFICA_OC = NULL");
    SaiSemGravar(d);
  });
  EXPECT_TRUE(takeErrors().empty());
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    d.MainTable->FieldByName("ID_MODIFICA_OC")->SetAsFloat(8);
    d.B_Grava->userClick();
    std::vector<ShownError> erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].Raw.find("não possui solicitação de modificação"), std::string::npos);
    // The refused step keeps the screen; once the request is stored it goes.
    EXPECT_TRUE(d.Visible());
    db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ID_MODIFICA_OC = 8");
    d.B_Sair->userClick();
  });
  EXPECT_TRUE(takeErrors().empty());
}

// Closing finds batches whose net weights are not their gross weights less
// the discounts: asked, it takes them again for the first batch found,
// after which that batch agrees, yield included.
TEST_F(DetalheOrdemCompra, ClosingTakesTheNetWeightsOfTheFirstDivergingBatchAgain) {
  InsereOrdem({101, kHoje, "RE"});
  InsereLote(11, 101, 1);
  InsereLote(12, 101, 2);
  for (const char* sql : {
           // Batch 11: 1000 kg less 10 kg and 2 % (20 kg) at a 50 % yield, 485 kg, held as 980.
           "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, PESO, "
           "DESCONTO_PESO, DESCONTO, PERCENTUAL_APROVEITAMENTO, PESO_LIQUIDO, QUANTIDADE, "
           "QUANTIDADE_ACERTO) VALUES (1, 11, 1000, 10, 2, 50, 980, 4, 3)",
           // Batch 11 again, without a discount: 500 kg held as 500.
           "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, PESO, "
           "DESCONTO_PESO, PESO_LIQUIDO, QUANTIDADE) VALUES (2, 11, 500, NULL, 500, 2)",
           // Batch 12: 800 kg less 8 kg, held as 700.
           "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, PESO, "
           "DESCONTO_PESO, PESO_LIQUIDO, QUANTIDADE) VALUES (3, 12, 800, 8, 700, 3)",
       })
    db.exec(sql);
  const std::string pergunta =
      "Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?";
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    ui.expectDlg(mtConfirmation, pergunta).reply(mrYes);
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.count("VORTA_PEC.LOTE_ABATE_PRECO",
                     "ID_LOTE_ABATE_PRECO = 1 AND PESO_LIQUIDO = 485 AND QUANTIDADE_ACERTO = 4"),
            1);
  EXPECT_EQ(
      db.count("VORTA_PEC.LOTE_ABATE_PRECO", "ID_LOTE_ABATE_PRECO = 2 AND PESO_LIQUIDO = 500"), 1);
  EXPECT_EQ(
      db.count("VORTA_PEC.LOTE_ABATE_PRECO", "ID_LOTE_ABATE_PRECO = 3 AND PESO_LIQUIDO = 700"), 1);
  // Batch 11 agrees now; batch 12 is still asked about, and "No" leaves it.
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    ui.expectDlg(mtConfirmation, pergunta).reply(mrNo);
    SaiSemGravar(d);
  });
  EXPECT_EQ(
      db.count("VORTA_PEC.LOTE_ABATE_PRECO", "ID_LOTE_ABATE_PRECO = 3 AND PESO_LIQUIDO = 700"), 1);
}

}  // namespace
}  // namespace vorta
