// The current mapping form's category search: the categories by their name,
// searched as "Contendo"; the chosen one maps the document's items.
#include <gtest/gtest.h>

#include "incoming/tests/MapeamentoV3Test.h"

namespace vorta {
namespace {

TEST_F(MapeamentoV3Test, TheCategoryIsSearchedByNameAndMapsTheItems) {
  InsereDePara(db, true);
  auto& f = Abre(nfe1);
  f.edt_Data->SetText("15/03/2024");
  ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
    EXPECT_EQ(p.ComboBox2->Text(), "Contendo");
    ASSERT_TRUE(p.Query->Locate("Código", Variant(kCompra)));
    p.DBGrid1DblClick(p.DBGrid1);
  });
  f.b_Pesquisa->userClick();
  EXPECT_EQ(f.edt_CategoriaEntrada->Text(), std::to_string(kCompra));
  EXPECT_EQ(f.RxMemoryData->RecordCount(), 2);
  f.Free();
}

}  // namespace
}  // namespace vorta
