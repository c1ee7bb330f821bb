// The searches of a settlement's notes: the producer's-note search, whose
// numbers show in the country's document mask while it is open (the search
// dialog, which the other screens share, gets its own handling back after),
// and the entry categories of an own note and of a complement note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "livestock/settlement/U_ItemFaturamentoDetalheNotasFiscais.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

using NotasProdutor = SettlementTest;

TEST_F(NotasProdutor, TheNoteSearchMasksItsNumbersAndLeavesTheDialogAsItWas) {
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, MASCARA_NUMERO_DOCUMENTO) "
      "VALUES (1, '0000-00000000')");
  F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  ScopeExit semPesquisa([] { F_PesquisaGlobal5 = nullptr; });
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    AcertoPessoaJuridica(d);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860");
    bool buscou = false;
    ui.onModal<TF_ItemFaturamentoDetalhe>([&](TF_ItemFaturamentoDetalhe& i) {
      ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        buscou = true;
        EXPECT_EQ(p.Query->FieldByName("Nota              ")->DisplayFormat, "0000-00000000");
        p.B_Cancela->userClick();
      });
      i.PageControl2->userSelect(i.TabSheet6);
      i.SpeedButton18->userClick();
      i.B_Sair->userClick();
    });
    d.SpeedButton5->userClick();
    EXPECT_TRUE(buscou);
    // The item screen is gone; the entry categories' search runs as the
    // dialog's own.
    bool categorias = false;
    ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
      categorias = true;
      p.B_Cancela->userClick();
    });
    d.spbCategoriaEntrada->userClick();
    EXPECT_TRUE(categorias);
  });
  EXPECT_TRUE(takeErrors().empty());
}

// An own note's category and a complement's are chosen in their searches,
// each over the categories it may take; the description follows
// the code.
TEST_F(NotasProdutor, ANotesCategoriesAreChosenFromTheCategoriesTheyMayTake) {
  db.exec(
      "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "ATIVA, VISIBILIDADE, NOTA_COMPLEMENTO) VALUES (53, 'COMPLEMENTO DE GADO', 1, 'F', 1)");
  F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  ScopeExit semPesquisa([] { F_PesquisaGlobal5 = nullptr; });
  std::vector<std::string> vistos;
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    AcertoPessoaJuridica(d);
    ui.onModal<TF_ItemFaturamentoDetalhe>([&](TF_ItemFaturamentoDetalhe& i) {
      ui.onModal<TF_ItemFaturamentoDetalheNotasFiscais>(
          [&](TF_ItemFaturamentoDetalheNotasFiscais& n) {
            TQuery* nota = i.Q_AcertoNotaFiscal;
            // The first row of the search is chosen.
            auto escolhe = [&](TSpeedButton* botao) {
              ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
                vistos.push_back(std::to_string(p.Query->RecordCount()));
                p.DBGrid1->userClickRow(1);
                p.B_OK->userClick();
              });
              botao->userClick();
            };
            n.cxDBRadioTipoNota->userSelect("Própria");
            escolhe(n.SpeedButtonCategoria);
            vistos.push_back(nota->FieldByName("CATEGORIA_NOTA_PROPRIA")->AsString() + " " +
                             nota->FieldByName("descricao_categoria")->AsString());
            n.cxDBRadioTipoNota->userSelect("Terceiro Complemento");
            escolhe(n.SpeedButtonCategoriaComplemento);
            vistos.push_back(nota->FieldByName("CATEGORIA_COMPLEMENTO")->AsString() + " " +
                             nota->FieldByName("desc_categoria_complemento")->AsString());
            n.B_Sair->userClick();
          });
      i.SpeedButton17->userClick();
      i.B_Sair->userClick();
    });
    d.SpeedButton5->userClick();
  });
  EXPECT_EQ(vistos,
            (std::vector<std::string>{"2", "51 COMPRA DE GADO", "1", "53 COMPLEMENTO DE GADO"}));
}

}  // namespace
}  // namespace vorta
