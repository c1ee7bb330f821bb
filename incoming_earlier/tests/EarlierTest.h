#pragma once
// The fixture of the earlier incoming-note screens: the incoming notes'
// companies, categories and parties with the unified screens switched off,
// and the earlier list opened as the export opens it.
#include <functional>
#include <string>
#include <vector>

#include "incoming/tests/IncomingTest.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"

namespace vorta {

class EarlierTest : public IncomingTest {
 protected:
  EarlierTest() { db.exec("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"); }
  void TearDown() override {
    if (antiga) antiga->Free();
    antiga = nullptr;
    F_Nota_Entrada = nullptr;
    F_Nota_Entrada_Detalhe = nullptr;
    IncomingTest::TearDown();
  }
  TF_Nota_Entrada& AbreAntiga() {
    antiga = make<TF_Nota_Entrada>(&Application(), "F_Nota_Entrada");
    F_Nota_Entrada = antiga;
    antiga->Show();
    return *antiga;
  }
  std::vector<int> Listados() {
    std::vector<int> r;
    TQuery* q = antiga->Q_Nota_Entrada;
    if (!q->Active()) return r;
    for (q->First(); !q->Eof(); q->Next()) r.push_back(q->FieldByName("NOTA_ENTRADA")->AsInteger());
    q->First();
    return r;
  }
  TF_Nota_Entrada* antiga{};

  // ---- a stored note opened on the detail screen ----
  // Opens note `numero` of the list for change, runs `acao` and leaves
  // without saving the header.
  void NaNotaAntiga(int numero, const std::function<void(TF_Nota_Entrada_Detalhe&)>& acao) {
    if (!antiga) AbreAntiga();
    ASSERT_TRUE(antiga->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(numero)));
    ui.onModal<TF_Nota_Entrada_Detalhe>([&](TF_Nota_Entrada_Detalhe& d) {
      acao(d);
      SaiSemGravar(d, d.MainTable);
    });
    antiga->B_Altera->userClick();
  }
};

}  // namespace vorta
