// The order screens reach one another: the detail's halves and the list
// call each other's routines and dialogs where one step needs another's
// work, and each of these cases shows the real screen or routine answering.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/tests/PdfText.h"
#include "livestock/purchasing/U_LoginOrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/U_OrdemCompraDetalheJustificativa.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Controls.h"

namespace vorta {
namespace {

class LigacoesOrdem : public PurchasingTest {
 protected:
  // An order of 10 heads that may be closed: its payment forms add up.
  void OrdemParaFechar(int ordem, const char* colunas = nullptr) {
    InsereOrdem({ordem, kHoje, "PE", kBovinos,
                 colunas ? std::vector<std::pair<std::string, std::string>>{{colunas, "1"}}
                         : std::vector<std::pair<std::string, std::string>>{}});
    InsereItem(ordem, ordem, 1, 10, 18, 300);
    db.exec(
        "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
        "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM) VALUES (:O, :O, 1, 100)",
        {{"O", Variant(ordem)}});
  }
  // Order 101 of live weight with batch 11, closed in the slaughter, and
  // one complete price row: 10 heads at 300.
  void OrdemComLote() {
    InsereOrdem({101});
    db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET PESO_MORTO = 0");
    InsereItem(1, 101, 1, 10, 18, 300);
    InsereLote(11, 101, 1, {{"DATA_ENCERRAMENTO", "45366"}, {"USUARIO_ENCERRAMENTO", "'VORTA'"}});
    for (const char* sql : {
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "ID_ESPECIE_GADO, CODIGO_EMPRESA, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO, "
             "TIPO_DESCONTO, PERCENTUAL_DESCONTO) VALUES (6, 1, 1, 'Boi 200', 200, 220, 1, 'P', 0)",
             "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, DESCONTO, "
             "GRAXARIA) VALUES (54, 'Normal', 3, 0)",
             "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
             "(24, 'Normal')",
             "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, "
             "TIPO_PESO, QUANTIDADE, QUANTIDADE_ACERTO, PESO, DESCONTO, PERCENTUAL_APROVEITAMENTO, "
             "DESCONTO_PESO, PESO_LIQUIDO, VALOR_UNITARIO, VALOR_UNITARIO_ORIGINAL, "
             "ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA, ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, "
             "ID_QUALIDADE_CARCACA) VALUES (1, 11, 'V', 10, 10, 500, 2, 52, 0, 254.8, 300, 300, 1, "
             "1, 6, 54, 24)",
         })
      db.exec(sql);
  }
  // Runs `acao` on the batch prices of order 101, of live weight or of
  // carcasses.
  void NosPrecos(const std::function<void(TF_OrdemCompraDetalhe&)>& acao, bool vivo) {
    if (!lista) AbreLista();
    NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
      d.PageControl2->userSelect(d.TabSheet12);
      if (vivo) d.PageControlPrecosLote->userSelect(d.TabSheetPesoVivo);
      EXPECT_FALSE(d.Q_LoteAbatePreco->IsEmpty());
      if (!d.Q_LoteAbatePreco->IsEmpty()) acao(d);
      if (d.Q_LoteAbatePreco->State() != dsBrowse) d.Q_LoteAbatePreco->Cancel();
      RespondePesosDivergentes();
      SaiSemGravar(d);
    });
  }
  // The supervisor's login answered with `senha`, or given up when empty.
  void Login(const std::string& senha) {
    ui.onModal<TF_LoginOrdemCompra>([senha](TF_LoginOrdemCompra& f) {
      if (senha.empty()) {
        f.B_Cancela->userClick();
        return;
      }
      f.Edit2->typeText(senha);
      f.B_OK->userClick();
    });
  }
  std::string Aceite(int ordem) {
    return db
        .value(
            "SELECT PDF_ACEITE_NEGOCIACAO_M_FUTURO FROM VORTA_PEC.ORDEM_COMPRA_GADO WHERE "
            "ID_ORDEM_COMPRA_GADO = " +
            std::to_string(ordem))
        .AsString();
  }
};

// Closing, from the list or from the detail, leaves the approver the
// order's annex and, for a future-market order, the document the rancher
// accepts; an ordinary order gets no such document.
TEST_F(LigacoesOrdem, ClosingStoresTheAnnexAndTheAcceptanceDocument) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = 1");
  db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET ACEITE_NEGOCIACAO_FUTURA = 1");
  OrdemParaFechar(101, "NEGOCIACAO_MERCADO_FUTURO");
  OrdemParaFechar(102);
  OrdemParaFechar(103, "NEGOCIACAO_MERCADO_FUTURO");
  AbreLista();
  for (int ordem : {101, 102}) {
    ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", Variant(ordem)));
    ui.expectDlg(mtConfirmation, "Deseja fechar a ordem selecionada?").reply(mrYes);
    lista->SpeedButton1->userClick();
  }
  NaOrdem(103, [&](TF_OrdemCompraDetalhe& d) {
    ui.expectDlg(mtConfirmation, "Deseja fechar a ordem selecionada?").reply(mrYes);
    d.SpeedButton25->userClick();
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "SITUACAO = 'FE'"), 3);
  for (int ordem : {101, 102, 103}) {
    SCOPED_TRACE(ordem);
    EXPECT_EQ(db.count("VORTA_GER.WORKFLOW_ANEXO",
                       "ID_TABELA_BASE = 8 AND NOME_ANEXO = 'OC_MATERIA_PRIMA" +
                           std::to_string(ordem) + "' AND CHAVE = " + std::to_string(ordem)),
              1);
  }
  for (int ordem : {101, 103})
    EXPECT_NE(PdfText(Aceite(ordem)).find("Ordem de Compra " + std::to_string(ordem)),
              std::string::npos);
  EXPECT_EQ(Aceite(102), "");
}

// The prices open for change only once the supervisor has confirmed his
// password; giving up leaves them closed.
TEST_F(LigacoesOrdem, ThePriceChangeModeWaitsForTheSupervisorsLogin) {
  db.addUser("VORTA", "segredo");
  OrdemComLote();
  NosPrecos(
      [&](TF_OrdemCompraDetalhe& d) {
        auto unitario = [&d] {
          return d.cxGrid1DBBandedTableView1->GetColumnByFieldName("VALOR_UNITARIO")
              ->Options.Editing;
        };
        ASSERT_TRUE(d.SpeedButton1->Enabled());
        Login("");
        d.SpeedButton1->userClick();
        EXPECT_FALSE(d.login_alteracao_LoteAbatePreco);
        EXPECT_FALSE(unitario());
        Login("segredo");
        d.SpeedButton1->userClick();
        EXPECT_TRUE(d.login_alteracao_LoteAbatePreco);
        EXPECT_TRUE(unitario());
        EXPECT_EQ(d.Q_LoteAbatePreco->State(), dsEdit);
      },
      true);
}

// On a dead-weight order a new unit price is saved only with its reason,
// which goes on the row; without one the row is refused.
TEST_F(LigacoesOrdem, ANewUnitPriceOfACarcassRowIsSavedWithItsReason) {
  OrdemComLote();
  db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET PESO_MORTO = 1");
  db.exec("UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET TIPO_PESO = 'M'");
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET UTILIZA_MOTIVO_RECLASSIFICACAO = 1");
  db.exec(
      "INSERT INTO VORTA_PEC.MOTIVO_RECLASSIFICACAO (ID_MOTIVO_RECLASSIFICACAO, DESCRICAO) "
      "VALUES (1, 'ERRO DE DIGITACAO'), (2, 'RECLASSIFICACAO')");
  NosPrecos(
      [&](TF_OrdemCompraDetalhe& d) {
        TQuery* p = d.Q_LoteAbatePreco;
        p->Edit();
        p->FieldByName("VALOR_UNITARIO")->SetAsFloat(310);
        ui.onModal<TF_OrdemCompraDetalheJustificativa>(
            [](TF_OrdemCompraDetalheJustificativa& j) { j.SpeedButton1->userClick(); });
        ui.expectDlg(mtError,
                     "Para alterar o Valor unitário, é necessário informar a Justificativa! ");
        EXPECT_THROW(p->Post(), EAbort);
        EXPECT_EQ(p->State(), dsEdit);
        ui.onModal<TF_OrdemCompraDetalheJustificativa>([](TF_OrdemCompraDetalheJustificativa& j) {
          j.DBLookupComboBox1->userSelect("RECLASSIFICACAO");
          j.SpeedButton2->userClick();
        });
        p->Post();
      },
      false);
  EXPECT_EQ(db.count("VORTA_PEC.LOTE_ABATE_PRECO",
                     "VALOR_UNITARIO = 310 AND ID_MOTIVO_RECLASSIFICACAO = 2"),
            1);
}

// "&Modificar" takes an approved order back to closed, for change, once the
// supervisor has confirmed and may change negotiated values.
TEST_F(LigacoesOrdem, AnApprovedOrderIsModifiedAfterTheSupervisorsLogin) {
  db.addUser("VORTA", "segredo");
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET APROVACAO_ORDEM_COMPRA = 1");
  InsereOrdem({101, kHoje, "AP"});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    ASSERT_TRUE(d.btnModificar->Enabled());
    Login("segredo");
    ui.expectDlg(mtWarning,
                 "Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as "
                 "permissões no cadastro de funcionário.");
    d.btnModificar->userClick();
    EXPECT_TRUE(d.MainTable->FieldByName("ID_MODIFICA_OC")->IsNull());

    db.exec("UPDATE VORTA_RH.FUNCIONARIO SET ALTERAR_VALOR_NEGOCIADO = 1");
    Login("segredo");
    d.btnModificar->userClick();
    EXPECT_FALSE(d.MainTable->FieldByName("ID_MODIFICA_OC")->IsNull());
    EXPECT_EQ(d.MainTable->FieldByName("Situação")->AsString(), "FE");
    SaiSemGravar(d);
  });
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO", "ID_MODIFICA_OC IS NOT NULL"), 1);
  EXPECT_EQ(db.count("VORTA_PEC.HISTORICO_APROVACAO_COMPRA", "TIPO = 'CA'"), 1);
}

// Each click of the release button, answered either way, reads the
// receipt-order link again: a released batch locks it, the undo opens it.
// The release locks the destination with the negotiation, and a schedule
// already closed the advances.
TEST_F(LigacoesOrdem, TheReleaseRefreshesTheLinkAndLocksTheNegotiation) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_ORDEM_RECEBIMENTO = 1");
  OrdemComLote();
  NosPrecos(
      [&](TF_OrdemCompraDetalhe& d) {
        auto vinculo = [&d] {
          return std::vector<bool>{d.b_vincularOrdemRecebimento->Enabled(),
                                   d.DBEditOrdemRecebimento->Enabled(),
                                   d.bPesquisaOrdemRecebimento->Enabled()};
        };
        ASSERT_EQ(vinculo(), std::vector<bool>(3, true));
        db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ID_ORDEM_RECEBIMENTO = 201");
        ui.expectDlg(mtConfirmation, "Deseja liberar a ordem de compra para o faturamento?")
            .reply(mrNo);
        d.b_LiberaFaturamento->userClick();
        EXPECT_EQ(d.b_vincularOrdemRecebimento->Caption, "Desfazer Vínculo");

        ui.expectDlg(mtConfirmation, "Deseja liberar a ordem de compra para o faturamento?")
            .reply(mrYes);
        d.b_LiberaFaturamento->userClick();
        ASSERT_EQ(db.count("VORTA_PEC.LOTE_ABATE", "DATA_LIBERACAO_FAT IS NOT NULL"), 1);
        EXPECT_EQ(vinculo(), std::vector<bool>(3, false));
        EXPECT_FALSE(d.DBEdt_Procedencia->Enabled());
        EXPECT_FALSE(d.b_destino_abate->Enabled());
        EXPECT_TRUE(d.SpeedButton18->Enabled());

        db.exec("UPDATE VORTA_PEC.LOTE_ABATE SET DATA_FECHAMENTO = 45366");
        ui.expectDlg(mtConfirmation,
                     "Deseja desfazer a liberação da ordem de compra para o faturamento?")
            .reply(mrYes);
        d.b_LiberaFaturamento->userClick();
        EXPECT_EQ(vinculo(), std::vector<bool>(3, true));
        EXPECT_TRUE(d.DBEdt_Procedencia->Enabled());
        EXPECT_TRUE(d.b_destino_abate->Enabled());
        EXPECT_FALSE(d.SpeedButton18->Enabled());
        EXPECT_FALSE(d.DBGrid15->Enabled());
      },
      true);
}

// A new order started from an order whose batch is released takes its
// negotiation open.
TEST_F(LigacoesOrdem, ANewOrderOpensTheNegotiationAReleaseLocked) {
  OrdemComLote();
  db.exec("UPDATE VORTA_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = 45366");
  NosPrecos(
      [&](TF_OrdemCompraDetalhe& d) {
        ASSERT_FALSE(d.DBEdt_Procedencia->Enabled());
        d.B_Novo->userClick();
        ASSERT_EQ(d.MainTable->State(), dsInsert);
        for (TControl* c : std::vector<TControl*>{d.DBEdit4, d.b_moeda, d.DBEdt_Procedencia,
                                                  d.b_destino_abate, d.cxDBRadioGroupNegociacao})
          EXPECT_TRUE(c->Enabled()) << c->Name();
        EXPECT_EQ(d.DBEdit4->Color, clWindow);
        d.MainTable->Cancel();
      },
      true);
}

// Linking the receipt order reads again the species of the order's producer
// notes, which the price rows' invoice species are chosen from.
TEST_F(LigacoesOrdem, LinkingTheReceiptOrderReadsTheNotesSpeciesAgain) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_ORDEM_RECEBIMENTO = 1");
  InsereOrdem({101});
  InsereOrdem({201});
  db.exec(
      "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET TIPO_REGISTRO = 'R' WHERE ID_ORDEM_COMPRA_GADO = 201");
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet9);
    EXPECT_TRUE(d.Q_EspecieGado->IsEmpty());
    db.exec(
        "INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, "
        "ID_ORDEM_COMPRA_GADO, NUMERO_NOTA_FISCAL_PRODUTOR) VALUES (1, 101, 88)");
    db.exec(
        "INSERT INTO VORTA_PEC.ITEM_NOTA_FISCAL_PRODUTOR (ID_ITEM_NOTA_FISCAL_PRODUTOR, "
        "ID_NOTA_FISCAL_PRODUTOR, ID_ESPECIE_GADO, QUANTIDADE) VALUES (1, 1, 2, 5)");
    d.DBEditOrdemRecebimento->typeAndLeave("201");
    d.b_vincularOrdemRecebimento->userClick();
    ASSERT_EQ(d.b_vincularOrdemRecebimento->Caption, "Desfazer Vínculo");
    ASSERT_EQ(d.Q_EspecieGado->RecordCount(), 1);
    EXPECT_EQ(d.Q_EspecieGado->FieldByName("ID_ESPECIE_GADO")->AsFloat(), 2);
    SaiSemGravar(d);
  });
}

// The batch prices' "Peso Vivo" page follows the kind of negotiation chosen.
TEST_F(LigacoesOrdem, TheLiveWeightPriceTabFollowsTheNegotiation) {
  InsereOrdem({101});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_FALSE(d.TabSheetPesoVivo->TabVisible);
    d.cxDBRadioGroupNegociacao->userSelect("Peso Vivo");
    EXPECT_TRUE(d.TabSheetPesoVivo->TabVisible);
    d.cxDBRadioGroupNegociacao->userSelect("Peso de Carcaça (Morto)");
    EXPECT_FALSE(d.TabSheetPesoVivo->TabVisible);
    SaiSemGravar(d);
  });
}

// An assessor paid a fixed value brings the batches' commission value to
// type; one paid by percentage takes it away.
TEST_F(LigacoesOrdem, TheCommissionValueFollowsTheAssessorsMethod) {
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, METODO_CALCULO) "
           "VALUES (1, 'Percentual', 'P'), (2, 'Valor fixo', 'F')",
           "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (171, 71, "
           "'MARIA ASSESSORA')",
           "INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES "
           "(171, 16)",
           "INSERT INTO VORTA_PEC.ASSESSOR_PECUARIO (ID_ENTIDADE, ID_TIPO_COMISSAO) VALUES (170, "
           "1), (171, 2)",
       })
    db.exec(sql);
  InsereOrdem({101});
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_FALSE(d.DBE_Comissao->Visible());
    d.DBEdit1->SetFocus();
    d.DBEdit1->typeAndLeave("71");
    EXPECT_TRUE(d.lb_Comissao->Visible());
    EXPECT_TRUE(d.DBE_Comissao->Visible());
    d.DBEdit1->SetFocus();
    d.DBEdit1->typeAndLeave("70");
    EXPECT_FALSE(d.lb_Comissao->Visible());
    EXPECT_FALSE(d.DBE_Comissao->Visible());
    SaiSemGravar(d);
  });
}

// The prices show the animals' age band only for a company that settles by
// age.
TEST_F(LigacoesOrdem, TheAgeColumnShowsWhereTheCompanySettlesByAge) {
  OrdemComLote();
  db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET PESO_MORTO = 1");
  db.exec("UPDATE VORTA_PEC.LOTE_ABATE_PRECO SET TIPO_PESO = 'M'");
  auto idade = [](TF_OrdemCompraDetalhe& d) {
    return d.cxGrid1DBBandedTableView1->GetColumnByFieldName("DESC_IDADE")->Visible;
  };
  NosPrecos([&](TF_OrdemCompraDetalhe& d) { EXPECT_FALSE(idade(d)); }, false);
  db.exec("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET ACERTO_POR_IDADE_ANIMAL = 1");
  NosPrecos([&](TF_OrdemCompraDetalhe& d) { EXPECT_TRUE(idade(d)); }, false);
}

}  // namespace
}  // namespace vorta
