// The returns of a settlement, typed on the "Devoluções" tab of its item
// screen: the species search of a line, the return notes a line gives (the
// plant's incoming note for a natural person, the outgoing note for every
// seller), kept in step with the lines and removed with the last of them,
// and the line's save, whole or not there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/Keys.h"

namespace vorta {
namespace {

// The settlement fixture plus what returns need: the return categories
// and natures, the rancher as a client, the species active in their group,
// and the numbering of the outgoing return notes by species and series.
class Devolucoes : public SettlementTest {
 protected:
  Devolucoes() {
    for (const char* sql : {
             "UPDATE VORTA_PEC.PARAMETROS SET CATEGORIA_DEVOLUCAO_ENTRADA = 52, "
             "CATEGORIA_DEVOLUCAO_SAIDA = 61, NATUREZA_DEV_DENTRO_ESTADO = '5.201', "
             "NATUREZA_DEV_FORA_ESTADO = '6.201', OBSERVACAO_ADICIONAL = 'RETORNO DE GADO'",
             "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, "
             "DESCRICAO, ATIVA, VISIBILIDADE, FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ) VALUES "
             "(52, 'DEVOLUCAO DE GADO', 1, 'F', '90', 'Sem pagamento')",
             "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES "
             "(180, 180, 'ANTONIO DA BOA VISTA')",
             "INSERT INTO VORTA_PEC.GRUPO_ESPECIE (ID_GRUPO_ESPECIE, DESCRICAO, "
             "ID_CLASSIFICACAO_FISCAL) VALUES (1, 'BOVINOS', 7)",
             "UPDATE VORTA_PEC.ESPECIE_GADO SET ATIVO = 1, ID_GRUPO_ESPECIE = 1",
             "UPDATE VORTA_VEN.PARAMETROS SET ESPECIE_DEV_MATERIA_PRIMA = 'NFE', "
             "SERIE_DEV_MATERIA_PRIMA = '2', CONTROLA_NUMERACAO_NOTA = 1",
         })
      db.exec(sql);
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  }
  ~Devolucoes() override { F_PesquisaGlobal5 = nullptr; }

  // The order's settlement made and opened again on its item screen, on
  // the "Devoluções" tab; the clerk leaves it after `acao`.
  void NasDevolucoes(
      const std::function<void(TF_FaturamentoDetalhe&, TF_ItemFaturamentoDetalhe&)>& acao) {
    NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
      NovoAcerto(d, [](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
      bool aberto = false;
      ui.onModal<TF_ItemFaturamentoDetalhe>([&](TF_ItemFaturamentoDetalhe& i) {
        aberto = true;
        i.PageControl1->userSelect(i.TabSheet4);
        acao(d, i);
        if (i.Visible()) i.B_Sair->userClick();
      });
      d.SpeedButton5->userClick();
      EXPECT_TRUE(aberto);
    });
  }

  // A line of heads typed as the clerk does: "Inclui Devolução", the
  // species, the quantity and the unit value, then out of the grid, which
  // stores it.
  static void DigitaDevolucao(TF_ItemFaturamentoDetalhe& i, const std::string& especie,
                              const std::string& quantidade, const std::string& valor) {
    i.SpeedButton13->userClick();
    TDBGrid* g = i.DBGrid5;
    g->userSelectColumn(1);
    g->typeCell(especie);
    g->userSelectColumn(4);
    g->typeCell(quantidade);
    g->userSelectColumn(5);
    g->typeCell(valor);
    g->userSelectColumn(6);
    i.DBEdit1->SetFocus();
  }

  // The line under the cursor deleted with "Exclui Devolução".
  static void ExcluiDevolucao(TF_ItemFaturamentoDetalhe& i) {
    i.DBGrid5->SetFocus();
    i.SpeedButton14->userClick();
  }
};

TEST_F(Devolucoes, TheSpeciesSearchOpensOnlyInTheSpeciesColumnOfALineBeingEdited) {
  NasDevolucoes([&](TF_FaturamentoDetalhe&, TF_ItemFaturamentoDetalhe& i) {
    TDBGrid* g = i.DBGrid5;
    TQuery* linhas = i.Q_Devolucao;
    // No line being edited: F3 in the species column opens nothing (a
    // search the test does not answer would fail it).
    g->SetFocus();
    g->userSelectColumn(1);
    i.pressKey(VK_F3);
    i.SpeedButton13->userClick();
    ASSERT_EQ(linhas->State(), dsInsert);
    EXPECT_EQ(g->SelectedIndex(), 0);
    i.pressKey(VK_F3);  // in "Tipo"
    g->userSelectColumn(1);
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      p.Word_Search->typeText("Vaca");
      p.B_Localiza->userClick();
    });
    i.pressKey(VK_F3);
    EXPECT_DOUBLE_EQ(linhas->FieldByName("ID_ESPECIE_GADO")->AsFloat(), 2);
    EXPECT_EQ(g->Columns(g->SelectedIndex())->Title.Caption, "Quantidade");
    // A search given up leaves the line as it was.
    g->userSelectColumn(1);
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) { p.B_Cancela->userClick(); });
    i.pressKey(VK_F3);
    EXPECT_DOUBLE_EQ(linhas->FieldByName("ID_ESPECIE_GADO")->AsFloat(), 2);
    EXPECT_EQ(g->SelectedIndex(), 1);
    linhas->Cancel();
  });
}

}  // namespace
}  // namespace vorta
