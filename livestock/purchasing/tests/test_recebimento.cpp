// Where a cattle purchase order's cattle are received: the rancher and
// property of the reception, and the receipt order the purchase order is
// linked to until one of its batches is released for invoicing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

class RecebimentoOrdemCompra : public PurchasingTest {
 protected:
  RecebimentoOrdemCompra() {
    InsereOrdem({101, kHoje, "PE"});
    // Receipt orders: 201 from an auction, 202 from its owner; 203 is
    // linked to another order already.
    InsereOrdem({201,
                 kHoje - 20,
                 "PE",
                 kBovinos,
                 {{"PROCEDENCIA", "'Leilão Uberaba'"}, {"TIPO_PROCEDENCIA", "'L'"}}});
    InsereOrdem({202,
                 kHoje - 20,
                 "PE",
                 kBovinos,
                 {{"PROCEDENCIA", "'Curral'"}, {"TIPO_PROCEDENCIA", "'C'"}}});
    InsereOrdem({203, kHoje - 20, "PE"});
    InsereOrdem({102, kHoje - 20, "PE", kBovinos, {{"ID_ORDEM_RECEBIMENTO", "203"}}});
    db.exec(
        "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET TIPO_REGISTRO = 'R' "
        "WHERE ID_ORDEM_COMPRA_GADO IN (201, 202, 203)");
  }

  void NaOrdem101(const std::function<void(TF_OrdemCompraDetalhe&)>& acao) {
    if (!lista) AbreLista();
    NaOrdem(101, acao);
  }
  static Variant Valor(TF_OrdemCompraDetalhe& d, const char* campo) {
    return d.MainTable->FieldByName(campo)->Value();
  }
  // The reception's page, which the monitoring integration shows.
  static void MostraPropriedadeRecebimento(TF_OrdemCompraDetalhe& d) {
    d.tbPropriedadeRecebimento->TabVisible = true;
    d.PageControl1->userSelect(d.tbPropriedadeRecebimento);
  }
  Variant Vinculada() {
    return db.value(
        "SELECT ID_ORDEM_RECEBIMENTO FROM VORTA_PEC.ORDEM_COMPRA_GADO WHERE "
        "ID_ORDEM_COMPRA_GADO = 101");
  }
};

// The reception's rancher must be an active owner of cattle.
TEST_F(RecebimentoOrdemCompra, TheReceptionsRancherIsAnActiveOwner) {
  db.exec("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 180");
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    MostraPropriedadeRecebimento(d);
    d.edtPecuaristaReceb->typeAndLeave("81");
    EXPECT_EQ(Valor(d, "ID_ENTIDADE_PROPRIETARIO_RECEB").AsFloat(), 181);
    EXPECT_EQ(Valor(d, "NOME_ENTIDADE_RECEB").AsString(), "AGROPECUARIA SERRA LTDA");
    d.edtPecuaristaReceb->typeAndLeave("70");
    EXPECT_TRUE(ui.wasShown("O Código selecionado não é um pecuarista válido! "));
    EXPECT_TRUE(Valor(d, "NOME_ENTIDADE_RECEB").IsNull());
    d.edtPecuaristaReceb->typeAndLeave("0");
    EXPECT_TRUE(Valor(d, "ID_ENTIDADE_PROPRIETARIO_RECEB").IsNull());
    ui.expectDlg(mtError,
                 "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o "
                 "Cadastro de Entidades! ");
    d.edtPecuaristaReceb->typeAndLeave("80");
    EXPECT_EQ(d.ActiveControl(), d.edtPecuaristaReceb);
    d.MainTable->Cancel();
    SaiSemGravar(d);
  });
}

// The reception's property: asked for its rancher first; it must be his,
// and its latest history row must not block it; one blocked earlier and
// released later is accepted, and saved with the order.
TEST_F(RecebimentoOrdemCompra, TheReceptionsPropertyIsTheRanchersAndNotBlocked) {
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
           "DESCRICAO, CEP) VALUES (14, 181, 'Serra', '38000-000')",
           "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
           "DESCRICAO, CEP) VALUES (15, 181, 'Grota', '38000-000')",
           "INSERT INTO VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, "
           "ID_PROPRIEDADE_RURAL, DATA, TIPO, MOTIVO) VALUES (1, 14, 45000, 'B', 'Embargo')",
           "INSERT INTO VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, "
           "ID_PROPRIEDADE_RURAL, DATA, TIPO) VALUES (2, 14, 45100, 'D')",
           "INSERT INTO VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE (ID_HISTORICO_BLOQUEIO, "
           "ID_PROPRIEDADE_RURAL, DATA, TIPO, MOTIVO) VALUES (3, 15, 45300, 'B', 'Desmate')",
       })
    db.exec(sql);
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    MostraPropriedadeRecebimento(d);
    ui.expectDlg(mtWarning, "Informe o pecuarista!!");
    d.btnPropriedadeReceb->userClick();
    d.edtPecuaristaReceb->typeAndLeave("81");

    ui.expectDlg(mtWarning, "ATENÇÃO! A proriedade rural informada não pertence a este produtor.");
    d.edtPropriedadeReceb->typeAndLeave("10");
    EXPECT_TRUE(Valor(d, "DESC_PROPRIEDADE_RECEBIMENTO").IsNull());
    ui.expectBox("Atenção! Propriedade Rural Bloqueada!\rMotivo: Desmate").withCaption("Atenção");
    d.edtPropriedadeReceb->typeAndLeave("15");
    EXPECT_TRUE(Valor(d, "DESC_PROPRIEDADE_RECEBIMENTO").IsNull());

    // The search offers the released property only and runs the exit.
    std::vector<std::string> oferecidas;
    ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& s) {
      for (s.Query->First(); !s.Query->Eof(); s.Query->Next())
        oferecidas.push_back(s.Query->FieldByName("Propriedade Rural")->AsString());
      ASSERT_TRUE(s.Query->Locate("Propriedade Rural", Variant(14)));
      s.DBGrid1DblClick(s.DBGrid1);
    });
    d.btnPropriedadeReceb->userClick();
    EXPECT_EQ(oferecidas, std::vector<std::string>{"14"});
    EXPECT_EQ(Valor(d, "DESC_PROPRIEDADE_RECEBIMENTO").AsString(), "Serra");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_PEC.ORDEM_COMPRA_GADO",
                     "ID_ORDEM_COMPRA_GADO = 101 AND ID_ENTIDADE_PROPRIETARIO_RECEB = 181 AND "
                     "ID_PROPRIEDADE_RURAL_RECEB = 14"),
            1);
}

// The link button asks for the receipt order, links it through the order
// package and undoes the link; the caption follows the stored order.
TEST_F(RecebimentoOrdemCompra, TheReceiptOrderIsLinkedAndUnlinked) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_ORDEM_RECEBIMENTO = 1");
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet9);
    EXPECT_EQ(d.b_vincularOrdemRecebimento->Caption, "Vincular Recebimento");
    ui.expectDlg(mtWarning, "Informe a Ordem de Recebimento!");
    d.b_vincularOrdemRecebimento->userClick();
    EXPECT_TRUE(Vinculada().IsNull());
    EXPECT_EQ(d.ActiveControl(), d.DBEditOrdemRecebimento);

    // Receipt orders not linked yet, by their origin.
    std::vector<std::string> oferecidas;
    ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& s) {
      for (s.Query->First(); !s.Query->Eof(); s.Query->Next())
        oferecidas.push_back(s.Query->FieldByName("Código")->AsString() + " " +
                             s.Query->FieldByName("Procedência")->AsString());
      ASSERT_TRUE(s.Query->Locate("Código", Variant(201)));
      s.DBGrid1DblClick(s.DBGrid1);
    });
    d.bPesquisaOrdemRecebimento->userClick();
    EXPECT_EQ(oferecidas,
              (std::vector<std::string>{"201 Leilão Uberaba", "202 ANTONIO DA BOA VISTA"}));
    EXPECT_EQ(Valor(d, "PROCEDENCIA_ORDEM_RECEBIMENTO").AsString(), "Leilão Uberaba");

    d.b_vincularOrdemRecebimento->userClick();
    EXPECT_EQ(Vinculada().AsFloat(), 201);
    EXPECT_EQ(d.b_vincularOrdemRecebimento->Caption, "Desfazer Vínculo");

    d.b_vincularOrdemRecebimento->userClick();
    EXPECT_TRUE(Vinculada().IsNull());
    EXPECT_EQ(d.b_vincularOrdemRecebimento->Caption, "Vincular Recebimento");
    EXPECT_TRUE(Valor(d, "ID_ORDEM_RECEBIMENTO").IsNull());
    SaiSemGravar(d);
  });
}

// A receipt order linked to another order is refused by the package and
// the caption stays; a batch released for invoicing meanwhile locks the
// link with a warning and changes nothing.
TEST_F(RecebimentoOrdemCompra, ALinkRefusedOrLockedChangesNothing) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_ORDEM_RECEBIMENTO = 1");
  InsereLote(11, 101, 1);
  NaOrdem101([&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet9);
    d.DBEditOrdemRecebimento->typeAndLeave("203");
    d.b_vincularOrdemRecebimento->userClick();
    std::vector<ShownError> erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].Raw.find("já está vinculada a outra Ordem de Compra"), std::string::npos);
    EXPECT_EQ(d.b_vincularOrdemRecebimento->Caption, "Vincular Recebimento");
    EXPECT_TRUE(Vinculada().IsNull());

    // Another clerk releases the batch while the button is still enabled.
    db.exec("UPDATE VORTA_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = 45366");
    d.DBEditOrdemRecebimento->typeAndLeave("201");
    ASSERT_TRUE(d.b_vincularOrdemRecebimento->Enabled());
    ui.expectDlg(mtWarning, "Operação não permitida! Ordem de Compra Liberada para Faturamento!");
    d.b_vincularOrdemRecebimento->userClick();
    EXPECT_TRUE(Vinculada().IsNull());
    EXPECT_FALSE(d.b_vincularOrdemRecebimento->Enabled());
    EXPECT_FALSE(d.DBEditOrdemRecebimento->Enabled());
    EXPECT_FALSE(d.bPesquisaOrdemRecebimento->Enabled());
    SaiSemGravar(d);
  });
}

}  // namespace
}  // namespace vorta
