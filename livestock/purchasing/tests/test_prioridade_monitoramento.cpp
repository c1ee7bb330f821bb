// The dialog a monitoring request passes through: the properties the caller
// offers, the priority and the observation, and what a cancel leaves.
#include <gtest/gtest.h>

#include "frame/RotinasClausulaIn.h"
#include "livestock/purchasing/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "livestock/purchasing/tests/PurchasingTest.h"

namespace vorta {
namespace {

class PrioridadeMonitoramento : public PurchasingTest {
 protected:
  PrioridadeMonitoramento() {
    db.exec(
        "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, "
        "CEP, ENDERECO, NUMERO, TELEFONE) VALUES (11, 181, 'Fazenda Alegre', '38001-000', "
        "'Estrada da Serra', 'km 9', '(34) 3333-0000')");
    dialogo = make<TF_OrdemCompraDetalhePrioridadeMonitoramento>(
        &Application(), "F_OrdemCompraDetalhePrioridadeMonitoramento");
  }

  // Offers the properties as the order detail does, then shows the dialog
  // with `acao` played at the screen.
  void Mostra(std::initializer_list<int> propriedades,
              const std::function<void(TF_OrdemCompraDetalhePrioridadeMonitoramento&)>& acao) {
    LimpaClausulaIn(26);
    for (int p : propriedades) InsereClausulaIn(26, Variant(p));
    ui.onModal<TF_OrdemCompraDetalhePrioridadeMonitoramento>(acao);
    dialogo->ShowModal();
  }

  TF_OrdemCompraDetalhePrioridadeMonitoramento* dialogo{};
};

TEST_F(PrioridadeMonitoramento, OnePropertyIsRequestedWithoutAChoice) {
  dialogo->DefinePrioridade("1");
  Mostra({kPropriedade}, [](TF_OrdemCompraDetalhePrioridadeMonitoramento& d) {
    EXPECT_EQ(d.Caption, "Prioridade Solicitação Monitoramento");
    EXPECT_FALSE(d.pnlPropriedade->Visible());
    EXPECT_EQ(d.rdgPrioridade->ItemIndex(), 1);
    // "&Solicitar" comes before "&Cancelar" on the tool bar.
    EXPECT_LT(d.btnSolicitar->Left, d.B_Sair->Left);
    d.edtObservacao->typeText("Embarque amanhã");
    d.btnSolicitar->userClick();
  });
  EXPECT_TRUE(dialogo->vConfirmaSolicitacao);
  EXPECT_EQ(dialogo->PrioridadeEscolhida(), "1");
  EXPECT_EQ(dialogo->edtObservacao->Text(), "Embarque amanhã");
  EXPECT_EQ(dialogo->Q_Propriedade->FieldByName("ID_PROPRIEDADE_RURAL")->AsFloat(), kPropriedade);
  EXPECT_EQ(dialogo->Q_Propriedade->FieldByName("Endereço")->AsString(), " ");
}

// Both of the order's properties: the first by name comes chosen, and the
// list's current row follows what the clerk picks.
TEST_F(PrioridadeMonitoramento, TwoPropertiesAreOfferedWithTheFirstChosen) {
  Mostra({kPropriedade, 11}, [](TF_OrdemCompraDetalhePrioridadeMonitoramento& d) {
    EXPECT_TRUE(d.pnlPropriedade->Visible());
    EXPECT_EQ(d.cmbPropriedade->Text(), "Fazenda Alegre");
    EXPECT_EQ(d.rdgPrioridade->ItemIndex(), 0);
    d.cmbPropriedade->userSelect("Fazenda Boa Vista");
    d.btnSolicitar->userClick();
  });
  EXPECT_TRUE(dialogo->vConfirmaSolicitacao);
  EXPECT_EQ(dialogo->PrioridadeEscolhida(), "0");
  EXPECT_EQ(dialogo->Q_Propriedade->FieldByName("ID_PROPRIEDADE_RURAL")->AsFloat(), kPropriedade);

  Mostra({kPropriedade, 11}, [](TF_OrdemCompraDetalhePrioridadeMonitoramento& d) {
    EXPECT_EQ(d.cmbPropriedade->Text(), "Fazenda Alegre");
    EXPECT_EQ(d.Q_Propriedade->FieldByName("Endereço")->AsString(), "Estrada da Serra km 9");
    d.btnSolicitar->userClick();
  });
  EXPECT_EQ(dialogo->Q_Propriedade->FieldByName("ID_PROPRIEDADE_RURAL")->AsFloat(), 11);
}

// A cancel after a confirmed showing: nothing is confirmed and the
// observation typed before is gone.
TEST_F(PrioridadeMonitoramento, CancellingConfirmsNothing) {
  Mostra({kPropriedade}, [](TF_OrdemCompraDetalhePrioridadeMonitoramento& d) {
    d.edtObservacao->typeText("primeira");
    d.btnSolicitar->userClick();
  });
  ASSERT_TRUE(dialogo->vConfirmaSolicitacao);
  Mostra({kPropriedade}, [](TF_OrdemCompraDetalhePrioridadeMonitoramento& d) {
    EXPECT_EQ(d.edtObservacao->Text(), "");
    d.edtObservacao->typeText("Não enviar");
    d.rdgPrioridade->userSelect(1);
    d.B_Sair->userClick();
  });
  EXPECT_FALSE(dialogo->vConfirmaSolicitacao);
}

}  // namespace
}  // namespace vorta
