/*
 * Loads report layouts written as JSON into a TBandedReport and checks the printed text, or the
 * exact message when a layout is refused. CarregaTemplate gets the report to fill, the layout text
 * and a lookup that turns data names into pipelines. The report reads those pipelines when it is
 * generated, so the Nota that owns them is declared before it and outlives it.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/report/Banded.h"
#include "platform/report/Template.h"
#include "platform/report/TextDump.h"

using namespace vorta;

namespace {

struct Nota {
  TMemoryPipeline nota{{"ID", "NUMERO", "TOTAL"}};
  TMemoryPipeline itens{{"ID", "PRODUTO"}};
  // Names outside these two give a null pointer, which the loader reports as data not available.
  // The lambda holds this, so a copied Nota would still hand out the pipelines of the first one.
  TPipelineLookup pipelines = [this](const std::string& nome) -> ReportPipeline* {
    if (nome == "RBpp_NotaFiscal") return &nota;
    if (nome == "RBpp_ItemNota") return &itens;
    return nullptr;
  };
  // The last item carries ID 2, which no row of nota has; it shows whether the sub-report's link
  // really filters.
  Nota() {
    nota.AddRow({1, 77, 1234.5});
    itens.AddRow({1, "CARNE"});
    itens.AddRow({1, "OSSO"});
    itens.AddRow({2, "OUTRA NOTA"});
  }
};

}  // namespace

TEST(Template, BuildsBandsFieldsAndLinkedSubReportsOnACustomPaper) {
  Nota n;
  // The layout refers to its paper by name, so the paper is registered before the layout is
  // loaded.
  DefinePaper("Custom", {180, 180});
  TBandedReport r;
  CarregaTemplate(r, R"({
    "papel": "Custom", "margens": [5, 5, 5, 5], "dados": "RBpp_NotaFiscal",
    "titulo": {"altura": 10, "itens": [
      {"tipo": "rotulo", "texto": "NOTA No.", "x": 0, "y": 0, "largura": 30},
      {"tipo": "campo", "campo": "NUMERO", "x": 40, "y": 0, "largura": 20},
      {"tipo": "campo", "campo": "TOTAL", "formato": "#,##0.00", "x": 80, "y": 0, "largura": 30,
       "alinhamento": "direita", "fonte": {"negrito": true}}]},
    "detalhe": {"altura": 20, "itens": [
      {"tipo": "subrelatorio", "dados": "RBpp_ItemNota", "ligacao": ["ID", "ID"], "x": 0, "y": 0,
       "relatorio": {"detalhe": {"altura": 5, "itens": [
         {"tipo": "campo", "campo": "PRODUTO", "x": 0, "y": 0, "largura": 50}]}}}],
      "filha": {"altura": 5, "itens": [{"tipo": "rotulo", "texto": "FIM DA NOTA", "x": 0, "y": 0}]}}
  })",
                  n.pipelines);
  EXPECT_DOUBLE_EQ(r.PageWidth(), 180);
  const std::string texto = DumpTextOnly(r.Generate());
  // The dump joins the texts of one line with " | ". The format "#,##0.00" prints 1234.5 as
  // 1.234,50, with the point for thousands and the comma for decimals.
  EXPECT_NE(texto.find("NOTA No. | 77 | 1.234,50"), std::string::npos) << texto;
  // The detail's child band comes after all rows of the sub-report, not between them.
  EXPECT_NE(texto.find("CARNE\nOSSO\nFIM DA NOTA"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("OUTRA NOTA"), std::string::npos) << texto;
}

// Text that is not a layout at all, the empty one included, gets one general message; a readable
// layout with a bad part gets a message naming that part.
TEST(Template, RefusesWhatIsNotALayout) {
  Nota n;
  const std::string naoELayout = "Layout inválido: o arquivo não é um layout de relatório.";
  struct Case {
    const char* texto;
    std::string mensagem;
  } cases[] = {
      {"object Report: TppReport end", naoELayout},  // not ours
      {"nada a ver\n", naoELayout},                  // a text file
      {"", naoELayout},
      {R"({"margens": [10, "dez", 10, 10]})", "Layout inválido: margens"},
      {R"({"dados": "Q_Senhas"})", "Layout inválido: dados \"Q_Senhas\" não disponíveis"},
      {R"({"detalhe": {"itens": [{"tipo": "script"}]}})",
       "Layout inválido: tipo de item \"script\""},
      {R"({"titulo": {"altura": "alta"}})", "Layout inválido: \"altura\" deve ser um número"},
  };
  for (const Case& c : cases) {
    TBandedReport r;
    try {
      CarregaTemplate(r, c.texto, n.pipelines);
      // Reached when the load returns without throwing, which counts as a failure but lets the
      // other cases run.
      ADD_FAILURE() << c.texto;
    } catch (const Exception& e) {
      EXPECT_EQ(e.what(), c.mensagem) << c.texto;
    }
  }
}
