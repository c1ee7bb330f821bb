// The settlement list's search as the clerk narrows and widens it around
// order 1 (slaughtered and bought today): each search lists what the
// criteria then chosen take, whether they changed the statement (another
// date kind, no dates) or only its values (the days, the situation), and
// its count follows the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "livestock/purchasing/U_ConsultaCarcacas.h"
#include "livestock/settlement/U_FaturamentoPesquisa.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/core/DateTime.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class ListaAcertos : public SettlementTest {
 protected:
  std::vector<int> Listadas() {
    std::vector<int> ordens;
    TDataSet* t = faturamento->MainTable;
    for (t->First(); !t->Eof(); t->Next())
      ordens.push_back(static_cast<int>(t->FieldByName("Número Ordem Compra")->AsFloat()));
    std::sort(ordens.begin(), ordens.end());
    return ordens;
  }
};

TEST_F(ListaAcertos, EachSearchListsTheOrdersOfItsOwnCriteria) {
  struct Busca {
    const char* caso;
    bool datas;
    int tipo;  // 0 purchase, 1 slaughter
    double de, ate;
    bool recebidas;
    std::vector<int> ordens;
  };
  const double ontem = kHoje - 1;
  const Busca buscas[] = {
      {"the order's day", true, 1, kHoje, kHoje, true, {1}},
      {"the day before: only the values change", true, 1, ontem, ontem, true, {}},
      {"both days", true, 1, ontem, kHoje, true, {1}},
      {"no dates: the statement changes", false, 1, 0, 0, true, {1}},
      {"no situation chosen", true, 1, ontem, kHoje, false, {}},
      {"by purchase date: another statement", true, 0, ontem, ontem, true, {}},
      {"its purchase day", true, 0, kHoje, kHoje, true, {1}},
      {"back to the first search", true, 1, kHoje, kHoje, true, {1}},
  };
  AbreFaturamento();
  TF_FaturamentoPesquisa* p = faturamento->F_FaturamentoPesquisa;
  for (const Busca& b : buscas) {
    SCOPED_TRACE(b.caso);
    p->CheckBox7->SetChecked(b.datas);
    if (b.datas) {
      p->RadioGroup1->SetItemIndex(b.tipo);
      p->RuzaviDateTimeEdit1->SetText(DateToStr(TDateTime(b.de)));
      p->RuzaviDateTimeEdit2->SetText(DateToStr(TDateTime(b.ate)));
    }
    p->CheckBox3->SetChecked(b.recebidas);
    p->SpeedButton1->userClick();
    EXPECT_EQ(Listadas(), b.ordens);
    EXPECT_EQ(faturamento->Q_TotalOrdemCompra->FieldByName("QUANTIDADE")->AsFloat(),
              static_cast<double>(b.ordens.size()));
  }
}

// A start after the end is refused and the list stays as it was; a
// rancher's code typed as the adviser is refused and cleared, and the list
// is not narrowed by him.
TEST_F(ListaAcertos, ASearchRefusesReversedDatesAndAnAdviserWhoIsNone) {
  AbreFaturamento();
  TF_FaturamentoPesquisa* p = faturamento->F_FaturamentoPesquisa;
  ASSERT_EQ(Listadas(), std::vector<int>{1});
  p->CheckBox7->SetChecked(true);
  p->RuzaviDateTimeEdit1->SetText(DateToStr(TDateTime(kHoje + 1)));
  p->RuzaviDateTimeEdit2->SetText(DateToStr(TDateTime(kHoje)));
  ui.expectDlg(mtWarning, "Data Inicial não pode ser menor que a Data Final!");
  p->SpeedButton1->userClick();
  EXPECT_EQ(Listadas(), std::vector<int>{1});

  p->RuzaviDateTimeEdit1->SetText(DateToStr(TDateTime(kHoje)));
  ui.expectDlg(mtInformation, "O Código selecionado não é um assessor válido! ");
  p->NumEdit4->typeAndLeave(std::to_string(kPecuarista));
  EXPECT_EQ(p->NumEdit4->Text(), "");
  p->NumEdit4->typeAndLeave(std::to_string(kAssessor));
  EXPECT_EQ(p->Label6->Caption, "JOSE ASSESSOR");
  p->SpeedButton1->userClick();
  EXPECT_EQ(Listadas(), std::vector<int>{1});
  ui.verifyAllConsumed();
}

}  // namespace

namespace {

// The list's print button opens the consultation of the current order's
// reclassified carcasses; the button waits for an order with carcasses.
TEST_F(ListaAcertos, PrintingShowsTheCurrentOrdersReclassifiedCarcasses) {
  db.exec(
      "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, SIGLA) VALUES "
      "(31, 'MACHO', 'M')");
  db.exec("UPDATE VORTA_PEC.CARCACA_PESAGEM SET ID_TIPIFICACAO_GADO = 31");
  db.exec("UPDATE VORTA_PEC.CARCACA_PESAGEM SET MODIFICADO = 1 WHERE ID_CARCACA_PESAGEM = 92");
  TF_FaturamentoEntrada& l = AbreFaturamento();
  ASSERT_TRUE(l.MainTable->Locate("Número Ordem Compra", Variant(kOrdem)));
  ASSERT_TRUE(l.B_Print->Enabled());
  std::vector<std::string> carcacas;
  ui.onModal<TF_ConsultaCarcacas>([&](TF_ConsultaCarcacas& c) {
    for (c.Q_Carcacas->First(); !c.Q_Carcacas->Eof(); c.Q_Carcacas->Next())
      carcacas.push_back(c.Q_Carcacas->FieldByName("Número Carcaça1")->DisplayText() + " " +
                         c.Q_Carcacas->FieldByName("Total")->DisplayText());
    c.B_Sair->userClick();
  });
  l.B_Print->userClick();
  EXPECT_EQ(carcacas, std::vector<std::string>{"0003 291,0"});
  l.B_Sair->userClick();
}

}  // namespace
