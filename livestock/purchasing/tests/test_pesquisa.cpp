// The order list's search window: each filter re-queries the list's orders,
// and the code fields check what is typed in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraPesquisa.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

// Orders 101 (pending, Boi), 102 (closed yesterday, Vaca, of rancher 81),
// 103 (cancelled) and 104 (pending, forty days ahead); the adviser and the
// ranchers are related to their types.
class PesquisaOrdemCompra : public PurchasingTest {
 protected:
  // Every row goes in before the list opens, and the search window is reached through the list's
  // own button. The entity ids are the typed codes plus 100: code 70 is entity 170, 80 is 180 and
  // 81 is 181.
  PesquisaOrdemCompra() {
    for (const char* sql : {
             "INSERT INTO VORTA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, "
             "DESCRICAO) VALUES (1, 6, 'ASSESSOR')",
             "INSERT INTO VORTA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, "
             "DESCRICAO) VALUES (2, 5, 'PECUARISTA')",
             "INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) "
             "VALUES (170, 1)",
             "INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) "
             "VALUES (180, 2)",
             "INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) "
             "VALUES (181, 2)",
         })
      db.exec(sql);
    InsereOrdem({101, kHoje, "PE"});
    // 45365 is the day number of 14/03/2024, the day the closing-date case types. No other order
    // here is given a closing date.
    InsereOrdem({102, kHoje, "FE", kBovinos, {{"DATA_FECHAMENTO", "45365"}}});
    // Only this order belongs to entity 181, so rancher code 81 finds 102 by the order's rancher
    // and 101 by the note's supplier.
    db.exec(
        "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ID_ENTIDADE_PROPRIETARIO = 181 "
        "WHERE ID_ORDEM_COMPRA_GADO = 102");
    InsereOrdem({103, kHoje, "CA"});
    InsereOrdem({104, kHoje + 40, "PE"});
    for (const char* sql : {
             "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) "
             "VALUES (5001, 181, 'AGROPECUARIA SERRA LTDA')",
             "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR) "
             "VALUES (900, 5001)",
             "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR) "
             "VALUES (901, 5001)",
             "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO) VALUES (1, 101)",
             "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO) VALUES (2, 104)",
             "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, "
             "TIPO_NOTA) VALUES (1, 900, 'F')",
             "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, "
             "TIPO_NOTA) VALUES (2, 901, 'C')",
         })
      db.exec(sql);
    // Orders 103 and 104 get no item, so a search over all species must still find an order
    // without items.
    InsereItem(1, 101, 1, 10, 18, 300);
    InsereItem(2, 102, 2, 5, 12, 250);
    AbreLista();
    lista->B_Pesquisa_Principal->userClick();
    // Read after the click, since the window is taken from the global that the list's button
    // leaves set.
    p = F_OrdemCompraPesquisa;
  }
  // Walks the list's own query, moving its cursor to the end. Sorting makes the result independent
  // of the list's order, and repeats are kept, so an order doubled by a join would fail the
  // comparison.
  std::vector<int> Encontradas() {
    std::vector<int> numeros;
    TQuery* m = lista->MainTable;
    for (m->First(); !m->Eof(); m->Next())
      numeros.push_back(static_cast<int>(m->FieldByName("Número Ordem Compra")->AsFloat()));
    std::sort(numeros.begin(), numeros.end());
    return numeros;
  }
  TF_OrdemCompraPesquisa* p{};
};

TEST_F(PesquisaOrdemCompra, EachFilterFindsItsOrders) {
  using P = TF_OrdemCompraPesquisa;
  // The expected numbers must be written in ascending order, as Encontradas sorts what it reads.
  struct Caso {
    const char* nome;
    std::function<void(P&)> filtra;
    std::vector<int> encontradas;
  } casos[] = {
      {"pendentes, fechadas e recebidas, sem datas", [](P&) {}, {101, 102, 104}},
      {"nenhuma situação",
       [](P& p) {
         p.PageControl1->userSelect(p.TabSheet3);
         // A click toggles, and the loop below has left these three boxes on, so one click each
         // turns them off.
         for (TCheckBox* c : {p.CheckBox1, p.CheckBox2, p.CheckBox3}) c->userClick();
       },
       {}},
      {"canceladas também",
       [](P& p) {
         p.PageControl1->userSelect(p.TabSheet3);
         p.CheckBox6->userClick();
       },
       {101, 102, 103, 104}},
      {"número", [](P& p) { p.NumEdit6->typeAndLeave("102"); }, {102}},
      {"espécie", [](P& p) { p.DBLookupComboBox1->userSelect("Vaca Gorda"); }, {102}},
      {"todas as espécies",
       [](P& p) { p.DBLookupComboBox1->userSelect("<Todas>"); },
       {101, 102, 104}},
      // rancher 81 supplies the settlement's note of order 101 under his
      // own supplier code; order 104's note of the same supplier is a
      // complementary one
      {"pecuarista da nota", [](P& p) { p.NumEdit1->typeAndLeave("81"); }, {101}},
      {"pecuarista da ordem", [](P& p) { p.NumEdit5->typeAndLeave("81"); }, {102}},
      {"assessor", [](P& p) { p.NumEdit4->typeAndLeave("70"); }, {101, 102, 104}},
      {"fechamento de ontem",
       [](P& p) {
         p.PageControl1->userSelect(p.TabSheet2);
         p.CheckBox7->userClick();
         // Index 2 dates the search by closing; the same day at both ends makes a one-day range.
         p.RadioGroup1->userSelect(2);
         p.RuzaviDateTimeEdit1->typeText("14/03/2024");
         p.RuzaviDateTimeEdit2->typeText("14/03/2024");
       },
       {102}},
      {"abate de hoje",
       [](P& p) {
         p.PageControl1->userSelect(p.TabSheet2);
         // No dates are typed and the loop resets none, so the window itself must offer today.
         // Order 104, forty days ahead, then drops out.
         p.CheckBox7->userClick();
       },
       {101, 102}},
  };
  // One window serves all the cases, so each starts by undoing what earlier ones left. The species
  // is not reset here: the "<Todas>" case does that right after "Vaca Gorda", so keep them in that
  // order.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    p->Close();
    p->Show();
    p->PageControl1->userSelect(p->TabSheet1);
    if (p->CheckBox7->Checked()) p->CheckBox7->SetChecked(false);
    // Index 1 is the slaughter date, which the last case relies on without choosing it.
    p->RadioGroup1->SetItemIndex(1);
    for (TCheckBox* b : {p->CheckBox1, p->CheckBox2, p->CheckBox3}) b->SetChecked(true);
    for (TCheckBox* b : {p->CheckBox4, p->CheckBox5, p->CheckBox6}) b->SetChecked(false);
    // Zero means no filter by number.
    p->NumEdit6->SetText("0");
    // A rancher left typed shuts the other rancher's edit until it is left.
    for (TEdit* e : {p->NumEdit5, p->NumEdit1})
      if (e->Enabled()) e->typeAndLeave("0");
    c.filtra(*p);
    p->SpeedButton1->userClick();
    EXPECT_EQ(Encontradas(), c.encontradas);
  }
}

// A rancher of the order shuts the notes' rancher out and back in; codes
// that are not of the type are refused and cleared.
TEST_F(PesquisaOrdemCompra, TheCodesAreCheckedAsTheyAreLeft) {
  p->NumEdit5->typeAndLeave("81");
  EXPECT_EQ(p->Label7->Caption, "AGROPECUARIA SERRA LTDA");
  EXPECT_FALSE(p->NumEdit1->Enabled());
  EXPECT_FALSE(p->SpeedButton4->Enabled());
  p->NumEdit5->typeAndLeave("0");
  EXPECT_EQ(p->Label7->Caption, "<Todos>");
  EXPECT_TRUE(p->NumEdit1->Enabled());
  EXPECT_TRUE(p->SpeedButton4->Enabled());

  // The dialog is announced before the typing because leaving the edit is what raises it.
  ui.expectDlg(mtInformation, "O Código selecionado não é um pecuarista válido! ");
  p->NumEdit1->typeAndLeave("999");
  EXPECT_EQ(p->NumEdit1->Text(), "");
  EXPECT_EQ(p->Label8->Caption, "");
  ui.expectDlg(mtInformation, "O Código selecionado não é um assessor válido! ");
  // Code 80 exists but is related only as a rancher, so this proves the type is checked and not
  // just the code's existence.
  p->NumEdit4->typeAndLeave("80");
  EXPECT_EQ(p->NumEdit4->Text(), "");
}

}  // namespace
}  // namespace vorta
