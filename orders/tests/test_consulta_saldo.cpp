/*
 * Checks the stock balance opened from the order list, both as the rows on screen and as the
 * printed report. The fixture seeds allocations for two days by region and by team, and then opens
 * the list. Each test chooses a search field and value there and presses the stock button;
 * handlers registered beforehand inspect the modal balance form and close it. The company's filter
 * parameter decides between the region and team queries, so a test that changes the search kind
 * updates that parameter too.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "frame/U_Preview.h"
#include "frame/tests/FrameTest.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoConsultaSaldo.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/TextDump.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

// Today's allocation of company 1: product 1 to region 2 and team 12 (id 5),
// product 2 only to region 3, product 3 with nothing allocated.
class ConsultaSaldoTest : public FrameTest {
 protected:
  ConsultaSaldoTest() {
    db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGO')");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, FILTRO_DIGITACAO_PEDIDO) VALUES (1, 'R'))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 100, 'PICANHA'), (2, 200, 'ALCATRA'), (3, 300, 'COSTELA'))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (2, 'NORTE'), (3, 'SUL'))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (5, 12, 'VAREJO'))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.DISPONIBILIDADE_VENDA (ID_DISPONIBILIDADE_VENDA, CODIGO_EMPRESA, DATA) VALUES (1, 1, 45366), (2, 1, 45365))sql");
    // Allocation rows 1 to 3 belong to day 45366, which is 15/03/2024, and row 4 to the day
    // before. The region and team figures hang on these row ids, not on the product keys: id 4 is
    // product 1 again, and its 999 would stand out if the wrong day were read.
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.DISPONIBILIDADE_PRODUTO (ID_DISPONIBILIDADE_PRODUTO, ID_DISPONIBILIDADE_VENDA, SEQUENCIAL_PRODUTO) VALUES (1, 1, 1), (2, 1, 2), (3, 1, 3), (4, 2, 1))sql");
    // The NULLs stand for an allocation never moved nor sold. Region 2 gets product 1 with 100 +
    // 20 - 30 = 90 left.
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.DISPONIBILIDADE_REGIAO (ID_DISPONIBILIDADE_PRODUTO, SEQUENCIAL_REGIAO_VENDA, QUANTIDADE_INICIAL, QUANTIDADE_REALOCADA, QUANTIDADE_VENDIDA) VALUES (1, 2, 100, 20, 30), (2, 3, 50, NULL, NULL), (3, 2, 0, 40, 0), (4, 2, 999, 0, 0))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.DISPONIBILIDADE_EQUIPE_VENDA (ID_DISPONIBILIDADE_PRODUTO, ID_EQUIPE_VENDA, QUANTIDADE_INICIAL, QUANTIDADE_REALOCADA, QUANTIDADE_VENDIDA) VALUES (1, 5, 60, 0, 10))sql");
    lista = make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido");
    lista->Show();
  }

  // The balance shown for the list's current search.
  TQuery* saldo(bool imprime = false) {
    TQuery* mostrado = nullptr;
    // Results are copied into the fixture's members while the form is open.
    ui.onModal<TF_DigitacaoPedidoConsultaSaldo>([&](TF_DigitacaoPedidoConsultaSaldo& f) {
      mostrado = f.vFiltro_digitacao_pedido == "R"   ? f.Q_ConsultaEstoqueR
                 : f.vFiltro_digitacao_pedido == "E" ? f.Q_ConsultaEstoqueE
                                                     : nullptr;
      linhas = mostrado && mostrado->Active() ? mostrado->RecordCount() : 0;
      // An empty balance leaves produto and disponivel as the previous search set them, so check
      // linhas first.
      if (linhas > 0) {
        mostrado->First();
        produto = mostrado->FieldByName("DESCRICAO_PRODUTO")->AsString();
        disponivel = mostrado->FieldByName("DISPONIVEL")->AsFloat();
      }
      if (imprime) {
        // One preview handler is registered for each print, ahead of its click.
        ui.onModal<TF_Preview>([](TF_Preview& p) { p.B_Sair->userClick(); });
        f.SpeedButton1->userClick();
        ui.onModal<TF_Preview>([](TF_Preview& p) { p.B_Sair->userClick(); });
        f.SpeedButton1->userClick();
        paginas = static_cast<int>(f.RB_RelatorioR->Pages().Pages.size());
      }
      f.B_Sair->userClick();
    });
    lista->B_Estoque->userClick();
    return mostrado;
  }

  TF_DigitacaoPedido* lista;
  // Starts at -1 so that a balance form that never opened is not taken for an empty list.
  int linhas = -1;
  int paginas = 0;
  std::string produto;
  double disponivel = 0;
};

TEST_F(ConsultaSaldoTest, ListsTheDaysAllocationOfTheRegionOrTeamSearched) {
  // Searching by neither: region 0, nothing listed.
  saldo();
  EXPECT_EQ(linhas, 0);

  lista->ComboCampo->SetItemIndex(6);
  lista->Word_Search->SetText("2");
  saldo();
  EXPECT_EQ(linhas, 1);  // product 3 has no initial allocation; yesterday's is not today's
  EXPECT_EQ(produto, "000100-PICANHA");
  EXPECT_DOUBLE_EQ(disponivel, 90);

  // The list stays open while the parameter changes, so this also relies on the filter being read
  // again for the next balance.
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'");
  lista->ComboCampo->SetItemIndex(5);
  lista->Word_Search->SetText("12");
  saldo();
  EXPECT_EQ(linhas, 1);
  // The team's own figures: 60 + 0 - 10.
  EXPECT_DOUBLE_EQ(disponivel, 50);
}

TEST_F(ConsultaSaldoTest, PrintsThePreviewAsOftenAsAsked) {
  lista->ComboCampo->SetItemIndex(6);
  lista->Word_Search->SetText("2");
  saldo(true);
  // Two prints must still give one page: the second replaces the first's pages and does not add to
  // them.
  EXPECT_EQ(paginas, 1);
}

// The printed balance: the region or team and the day above the columns,
// each product's figures on rows shaded grey and white in turn.
TEST_F(ConsultaSaldoTest, TheReportTellsTheRegionOrTeamTheDayAndEachProductsBalance) {
  // Gives region 2 a second product, 10 + 0 - 4 = 6, so that the report has two rows and the
  // shading can alternate.
  db.exec(
      R"sql(INSERT INTO VORTA_VEN.DISPONIBILIDADE_REGIAO (ID_DISPONIBILIDADE_PRODUTO, SEQUENCIAL_REGIAO_VENDA, QUANTIDADE_INICIAL, QUANTIDADE_REALOCADA, QUANTIDADE_VENDIDA) VALUES (2, 2, 10, 0, 4))sql");
  struct Caso {
    const char* filtro;
    int campo;
    const char* busca;
    const char* cabecalho;
    std::vector<std::string> linhas;
  };
  const Caso casos[] = {
      {"R",
       6,
       "2",
       "Região de Venda: | 002 - NORTE",
       {"000100-PICANHA | 120,000 | 30,000 | 90,000", "000200-ALCATRA | 10,000 | 4,000 | 6,000"}},
      {"E",
       5,
       "12",
       "Equipe de Venda: | 12 - VAREJO",
       {"000100-PICANHA | 60,000 | 10,000 | 50,000"}},
  };
  for (const Caso& c : casos) {
    db.exec("UPDATE VORTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = :F",
            {{"F", Variant(c.filtro)}});
    lista->ComboCampo->userSelect(c.campo);
    lista->Word_Search->typeText(c.busca);
    // Hides the fixture's page count of the same name. Still null after the click if the handler
    // never ran.
    const Document* paginas = nullptr;
    ui.onModal<TF_DigitacaoPedidoConsultaSaldo>([&](TF_DigitacaoPedidoConsultaSaldo& f) {
      ui.onModal<TF_Preview>([](TF_Preview& p) { p.B_Sair->userClick(); });
      f.SpeedButton1->userClick();
      paginas = &(*c.filtro == 'R' ? f.RB_RelatorioR : f.RB_RelatorioE)->Pages();
      ASSERT_EQ(paginas->Pages.size(), 1u);
      std::string esperado =
          std::string("Saldo Estoque\n") + c.cabecalho +
          "\nData: | 15/03/2024\nProduto | Alocado | Vendido | Saldo para Venda\n";
      for (const std::string& l : c.linhas) esperado += l + "\n";
      const std::string texto = DumpTextOnly(*paginas);
      // Just the beginning is compared, as the footer that follows carries the time of printing;
      // its fixed parts are looked for separately below.
      EXPECT_EQ(texto.substr(0, esperado.size()), esperado) << texto;
      EXPECT_NE(texto.find("Vorta - Sistemas Corporativos - RB | Emissão:"), std::string::npos);
      EXPECT_NE(texto.find("Pag.: | 1 | Usuário: | VORTA"), std::string::npos) << texto;
      std::vector<Rgb> fundos;
      for (const PageItem& i : paginas->Pages[0].Items)
        if (const auto* s = std::get_if<ShapeItem>(&i); s && s->Filled) fundos.push_back(s->Fill);
      // Expects the row bands to be the page's only filled shapes, one for each product.
      ASSERT_EQ(fundos.size(), c.linhas.size()) << c.filtro;
      for (size_t i = 0; i < fundos.size(); ++i)
        EXPECT_EQ(fundos[i], (i % 2 == 0 ? Rgb{219, 219, 219} : Rgb{255, 255, 255})) << i;
      f.B_Sair->userClick();
    });
    lista->B_Estoque->userClick();
    EXPECT_NE(paginas, nullptr);
  }
}

}  // namespace
}  // namespace vorta
