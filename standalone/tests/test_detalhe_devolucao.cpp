// The detail of a goods return around one receivable title: what the return
// did is shown, and the order it opens cannot be changed or lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standalone/returns/U_AprovacaoTituloPagarDetalhe.h"
#include "standalone/tests/DevolucaoTest.h"

namespace vorta {
namespace {

class DetalheDevolucao : public DevolucaoTest {
 protected:
  // Title 7 of order 50; product 9 came back with a discount, product 8
  // went as a bonus at price 0; the agent's account holds a commission and
  // its reversal.
  DetalheDevolucao() {
    for (
        const char* sql : {
            "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
            "VALOR, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE) "
            "VALUES (7, '55-1', 200, 1, 10, 20)",
            "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
            "SEQUENCIAL_PEDIDO) VALUES (7, 50)",
            "UPDATE VORTA_VEN.ITEM_PEDIDO SET DESCONTO = 5, QUANTIDADE_DEVOLVIDA = 2, "
            "TIPO_DEVOLUCAO = 'D', CODIGO_MOTIVO_DEVOLUCAO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = 501",
            "UPDATE VORTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 0 WHERE SEQUENCIAL_ITEM_PEDIDO = 502",
            "INSERT INTO VORTA_FIN.ESPECIE_COMISSAO (ID_ESPECIE_COMISSAO, OPERACAO, DESCRICAO) "
            "VALUES (1, 'C', 'COMISSAO')",
            "INSERT INTO VORTA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, "
            "ID_ESPECIE_COMISSAO, SEQUENCIAL_PEDIDO, TIPO_LIBERACAO, VALOR_BASE, VALOR) "
            "VALUES (1, 1, 50, 'C', 100, 3)",
            "INSERT INTO VORTA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, "
            "SEQUENCIAL_PEDIDO, TIPO_LIBERACAO, VALOR_BASE, VALOR) VALUES (2, 50, 'D', 40, 1.5)",
        })
      db.exec(sql);
  }

  TF_AprovacaoTituloPagarDetalhe& Detalhe() {
    auto* f = make<TF_AprovacaoTituloPagarDetalhe>(&Application(), "F_AprovacaoTituloPagarDetalhe");
    f->SequencialTituloReceber = 7;
    f->CodigoEmpresa = 1;
    Application().Dispatch([f] { f->Show(); });
    Application().ProcessMessages();
    return *f;
  }
};

// What the clerk could change: an editable edit, grid, button or box.
bool Alteravel(TComponent* c) {
  if (auto* e = dynamic_cast<TCustomEdit*>(c)) return e->Enabled() && !e->ReadOnly;
  if (auto* g = dynamic_cast<TDBGrid*>(c)) return g->Enabled() && !g->ReadOnly;
  if (auto* b = dynamic_cast<TSpeedButton*>(c)) return b->Enabled();
  if (auto* b = dynamic_cast<TCustomCheckBox*>(c)) return b->Enabled();
  return false;
}

std::string Texto(TComponent& f, const char* nome) {
  return dynamic_cast<TDBEdit*>(f.FindComponent(nome))->Text();
}

TEST_F(DetalheDevolucao, ShowsTheTitleTheReturnedItemsAndTheAgentsAccount) {
  TF_AprovacaoTituloPagarDetalhe& f = Detalhe();
  EXPECT_EQ(Texto(f, "DBTextPedido"), "50");
  EXPECT_EQ(Texto(f, "DBTextNota"), "55");
  EXPECT_EQ(Texto(f, "DBTextAgente"), "00000020 - AGENTE VINTE");
  EXPECT_EQ(f.Q_Comissao->RecordCount(), 1);  // only the discounted item
  EXPECT_EQ(f.Q_Comissao->FieldByName("TIPO")->AsString(), "Devolução");
  EXPECT_EQ(f.Q_Comissao->FieldByName("MOTIVO")->AsString(), "AVARIA");
  auto valor = [](TQuery* q, const char* c) { return q->FieldByName(c)->DisplayText(); };
  EXPECT_EQ(valor(f.Q_Comissao, "DESCONTO_COMISSAO"), "1,50");
  // The reversal counts only as such.
  EXPECT_EQ(valor(f.Q_ContaCorrente, "VALOR_PEDIDO"), "100,00");
  EXPECT_EQ(valor(f.Q_ContaCorrente, "VALOR_COMISSAO"), "3,00");
  EXPECT_EQ(valor(f.Q_ContaCorrente, "EXTORNO_COMISSAO"), "1,50");
  // Every column of the three grids shows a column of its query.
  for (const char* nome : {"DBGridInstrucao", "DBGridComissao", "DBGridContaCorrente"}) {
    auto* g = dynamic_cast<TDBGrid*>(f.FindComponent(nome));
    for (int i = 0; i < g->ColumnCount(); ++i)
      EXPECT_NE(g->Columns(i)->Field(), nullptr) << nome << " " << g->Columns(i)->FieldName;
  }
  EXPECT_EQ(f.PageControl1->ActivePage(), f.tsInstrucoes);
  f.Free();
}

// The order is shown with every control but the leave button disabled; a
// line at price 0 or a clerk's leaving does not delete it.
TEST_F(DetalheDevolucao, TheOrderOpensReadOnlyAndLeavingKeepsIt) {
  TF_AprovacaoTituloPagarDetalhe& f = Detalhe();
  std::vector<std::string> habilitados;
  bool mostrou = false;
  ui.onModal<TF_DevolucaoDigitacaoPedido>([&](TF_DevolucaoDigitacaoPedido& p) {
    mostrou = true;
    EXPECT_EQ(p.Pedido()->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(), 50);
    EXPECT_EQ(p.Q_Item_Pedido->RecordCount(), 2);
    for (int i = 0; i < p.ComponentCount(); ++i)
      if (p.Components(i) != p.B_Sair && Alteravel(p.Components(i)))
        habilitados.push_back(p.Components(i)->Name());
    p.B_Sair->userClick();
  });
  f.b_imprime->userClick();
  EXPECT_TRUE(mostrou);
  EXPECT_EQ(habilitados, std::vector<std::string>{});
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO = 50"), 1);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", "SEQUENCIAL_PEDIDO = 50"), 2);
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);
  f.Free();
}

}  // namespace
}  // namespace vorta
