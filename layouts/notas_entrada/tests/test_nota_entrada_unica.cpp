// The incoming-note report between two companies: the destination's
// checks and the report read back from its pages.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "frame/RotinasNovaQuery.h"
#include "frame/U_Preview.h"
#include "frame/tests/FrameTest.h"
#include "layouts/notas_entrada/U_Rel_Nota_Entrada_Unica.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/Preview.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Note 700 (number 1234) of company 1 with two items of store 2; the list's
// note dataset stands on it.
class NotaEntradaUnica : public FrameTest {
 protected:
  // Dates are day counts, so 45366 is 15/03/2024 and 45365 the day before, which are the texts the
  // report test looks for. The items total 500 and 1000, matching the 1500 in TOTAL_PRODUTOS.
  NotaEntradaUnica() {
    db.exec(
        "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO "
        "MODELO LTDA'), (5, 'FILIAL DOURADOS')");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, "
        "CODIGO_EMPRESA, DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL) VALUES (700, "
        "1234, 1, 45366, 45365, 1500, 1650.5)");
    // The items reach the report through this store, and the last test relies on it by moving them
    // to a store that has no row.
    db.exec(
        "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA) VALUES (2, 1)");
    db.exec(
        "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (31, 'LUVA NITRILICA'), "
        "(32, 'BOTA BRANCA')");
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, UNIDADE_ENTRADA, VALOR_TOTAL, "
        "VALOR_UNITARIO) VALUES (1, 700, 31, 2, 100, 'CX', 500, 5), (2, 700, 32, 2, 20, 'PAR', "
        "1000, 50)");
    nota = NovaQuery(R"sql(
SELECT NE.SEQUENCIAL_NOTA_ENTRADA, NE.NOTA_ENTRADA, NE.CODIGO_EMPRESA,
       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, NE.DATA_ENTRADA, NE.DATA_EMISSAO,
       NE.TOTAL_PRODUTOS, NE.VALOR_TOTAL
  FROM VORTA_MAT.NOTA_ENTRADA NE, VORTA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
)sql");
    nota->Open();
  }

  // The dialog shown over the note, the clerk's work done on it.
  void NoDialogo(const std::function<void(TF_Rel_Nota_Entrada_Unica&)>& clerk) {
    Owned<TF_Rel_Nota_Entrada_Unica> f = Create<TF_Rel_Nota_Entrada_Unica>();
    // The dialog reads its note from this dataset, so it is set before the dialog is shown.
    f->NotaEntrada = nota.get();
    // The exit button is pressed after the clerk's work whatever that work was, so ShowModal
    // returns even when the checks refused to print.
    ui.onModal<TF_Rel_Nota_Entrada_Unica>([&](TF_Rel_Nota_Entrada_Unica& d) {
      clerk(d);
      d.B_Sair->userClick();
    });
    f->ShowModal();
  }

  // The texts of the previewed report, page by page joined.
  std::vector<std::string> Visualiza(TF_Rel_Nota_Entrada_Unica& d) {
    // The preview opens as a second modal dialog inside the button click. Its handler is therefore
    // registered first, and it has filled the vector by the time the click returns. Lines and
    // images on the pages are skipped, because only text items are collected.
    std::vector<std::string> textos;
    ui.onModal<TF_Preview>([&](TF_Preview& p) {
      for (const Page& pagina : p.ppViewer1->Report()->Generate().Pages)
        for (const PageItem& item : pagina.Items)
          if (const auto* t = std::get_if<TextItem>(&item)) textos.push_back(t->Text);
      p.B_Sair->userClick();
    });
    d.B_Visualiza->userClick();
    return textos;
  }

  Owned<TQuery> nota;
};

TEST_F(NotaEntradaUnica, TheReportNamesBothCompaniesAndListsTheNotesMaterials) {
  NoDialogo([&](TF_Rel_Nota_Entrada_Unica& d) {
    EXPECT_EQ(d.NotaEntradaID->Text(), "1234");
    EXPECT_EQ(d.EmpresaOrigemRazaoSocial->Text(), "FRIGORIFICO MODELO LTDA");
    // The edit takes the focus before the text is set, because the company's name is looked up
    // when the focus leaves it.
    d.EmpresaDestinoID->SetFocus();
    d.EmpresaDestinoID->SetText("5");
    // The print button clears the focus first: the lookup runs before the checks.
    const std::vector<std::string> t = Visualiza(d);
    EXPECT_EQ(d.EmpresaDestinoRazaoSocial->Text(), "FILIAL DOURADOS");
    // The matcher compares whole text items, so "5" has to stand alone as the destination's code
    // and is not satisfied by "5,00". Codes are padded with zeros: material 31 prints as 00031 and
    // store 2 as 002.
    for (const char* esperado : {"Nota de Entrada",
                                 "1234",
                                 "1",
                                 "5",
                                 "15/03/2024",
                                 "14/03/2024",
                                 "1.500,00",
                                 "1.650,50",
                                 "M A T E R I A I S",
                                 "00031",
                                 "LUVA NITRILICA",
                                 "002",
                                 "100,00",
                                 "CX",
                                 "500,00",
                                 "5,00",
                                 "00032",
                                 "BOTA BRANCA",
                                 "PAR",
                                 "1.000,00",
                                 "50,00"})
      EXPECT_THAT(t, Contains(std::string(esperado)));
    // The destination's name appears in the dialog only. The report carries its code, 5.
    EXPECT_THAT(t, Not(Contains(std::string("FILIAL DOURADOS"))));
  });
}

// A blank destination is an error and an unknown one a warning. In both cases the name stays empty
// and no preview or print handler is registered, because the message is all that should come up.
TEST_F(NotaEntradaUnica, AMissingOrUnknownDestinationPrintsNothing) {
  struct Caso {
    const char* codigo;
    TMsgDlgType tipo;
    const char* mensagem;
  };
  // Only companies 1 and 5 exist in the fixture, which makes 9 a well-formed code without a
  // company.
  for (const Caso& c : {Caso{" ", mtError, "A empresa destino deve ser informada!"},
                        Caso{"9", mtWarning, "A empresa 9 não existe."}}) {
    SCOPED_TRACE(c.codigo);
    NoDialogo([&](TF_Rel_Nota_Entrada_Unica& d) {
      d.EmpresaDestinoID->SetFocus();
      d.EmpresaDestinoID->SetText(c.codigo);
      ui.expectDlg(c.tipo, c.mensagem);
      d.B_Imprime->userClick();
      EXPECT_EQ(d.EmpresaDestinoRazaoSocial->Text(), "");
    });
  }
}

TEST_F(NotaEntradaUnica, ANoteWithoutItemsPrintsItsHeaderAlone) {
  // No store has code 0, so the items stay in their table but drop out of the report, while the
  // title of the materials and the column headings still print.
  db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET CODIGO_ALMOXARIFADO = 0");
  NoDialogo([&](TF_Rel_Nota_Entrada_Unica& d) {
    d.EmpresaDestinoID->SetFocus();
    d.EmpresaDestinoID->SetText("5");
    const std::vector<std::string> t = Visualiza(d);
    EXPECT_THAT(t, Contains(std::string("M A T E R I A I S")));
    EXPECT_THAT(t, Contains(std::string("C.Médio (R$)")));
    EXPECT_THAT(t, Not(Contains(std::string("LUVA NITRILICA"))));
  });
}

}  // namespace
}  // namespace vorta
