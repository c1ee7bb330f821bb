#include <gtest/gtest.h>

#include "frame/ConstroiTela.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedInteraction.h"

namespace vorta {
namespace {

// A clerk sorts by one title, then by another: the rows follow the last
// title clicked, not the first one with the second as a tie-break.
TEST(ConstroiTela, ATitleClickSortsByThatColumnAlone) {
  ScriptedInteraction ui;
  TMemTable linhas;
  linhas.FieldDefs.Add("NUMERO", ftFloat);
  linhas.FieldDefs.Add("NOME", ftString, 20);
  linhas.CreateDataSet();
  for (auto [numero, nome] : {std::pair{1.0, "beta"}, std::pair{2.0, "alfa"},
                              std::pair{3.0, "gama"}, std::pair{4.0, "alfa"}}) {
    linhas.Append();
    linhas.FieldByName("NUMERO")->SetAsFloat(numero);
    linhas.FieldByName("NOME")->SetAsString(nome);
    linhas.Post();
  }
  TDataSource fonte;
  fonte.SetDataSet(&linhas);
  Owned<TForm> form = Create<TForm>();
  form->Show();
  TcxGridDBTableView* view = Grade(form.get(), "cxGrid1", form.get(), &fonte);
  TcxGridDBColumn* numero = Coluna(view, "NUMERO", "Número");
  TcxGridDBColumn* nome = Coluna(view, "NOME", "Nome");
  OrdenaPorTitulo(view);
  auto numeros = [&] {
    std::vector<double> out;
    for (int recNo : view->DataRecNos()) out.push_back(linhas.RowValue(recNo, 0).AsFloat());
    return out;
  };

  view->userClickColumnHeader(nome);
  EXPECT_EQ(numeros(), (std::vector<double>{2, 4, 1, 3}));
  view->userClickColumnHeader(numero);
  EXPECT_EQ(numeros(), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(nome->SortOrder(), soNone);
  view->userClickColumnHeader(numero);
  EXPECT_EQ(numeros(), (std::vector<double>{4, 3, 2, 1}));
}

}  // namespace
}  // namespace vorta
