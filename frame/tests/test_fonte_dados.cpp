// A screen's data source built by the frame: the form owns it, and an edit
// bound through it shows the row the dataset stands on.
#include <gtest/gtest.h>

#include "frame/FonteDados.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"

namespace vorta {
namespace {

TEST(FonteDados, AnEditBoundThroughTheSourceFollowsTheDatasetsRow) {
  Owned<TForm> tela = Create<TForm>();
  auto* lista = make<TMemTable>(tela.get(), "Q_Lista");
  lista->FieldDefs.Add("NOME", ftString, 20);
  lista->CreateDataSet();
  for (const char* nome : {"ALFA", "BETA"}) {
    lista->Append();
    lista->FieldByName("NOME")->SetAsString(nome);
    lista->Post();
  }
  lista->First();

  TDataSource* fonte = FonteDe(tela.get(), "DS_Lista", lista);
  EXPECT_EQ(tela->FindComponent("DS_Lista"), fonte);
  EXPECT_EQ(fonte->DataSet(), lista);

  auto* nome = make<TDBEdit>(tela.get(), "DBEdit_Nome", tela.get());
  nome->bind(fonte, "NOME");
  EXPECT_EQ(nome->Text(), "ALFA");
  lista->Next();
  EXPECT_EQ(nome->Text(), "BETA");
}

// A screen may build a source before the query it shows: the source waits
// unlinked, and a later link reaches the controls already bound to it.
TEST(FonteDados, ASourceBuiltBeforeItsDatasetIsLinkedLater) {
  Owned<TForm> tela = Create<TForm>();
  TDataSource* fonte = FonteDe(tela.get(), "DS_Lista", nullptr);
  EXPECT_EQ(fonte->DataSet(), nullptr);
  auto* nome = make<TDBEdit>(tela.get(), "DBEdit_Nome", tela.get());
  nome->bind(fonte, "NOME");

  auto* lista = make<TMemTable>(tela.get(), "Q_Lista");
  lista->FieldDefs.Add("NOME", ftString, 20);
  lista->CreateDataSet();
  lista->Append();
  lista->FieldByName("NOME")->SetAsString("ALFA");
  lista->Post();
  fonte->SetDataSet(lista);
  EXPECT_EQ(nome->Text(), "ALFA");
}

}  // namespace
}  // namespace vorta
