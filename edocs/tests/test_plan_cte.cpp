// The CT-e page's statements on a plant's history: sending, cancelling and
// endorsing a CT-e read no large table whole.
#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "edocs/tests/CTeTest.h"
#include "frame/tests/PlanCheck.h"

namespace vorta {
namespace {

// Drives the CT-e page through sending and cancelling, and through a shipment's trip tab, under
// the plan check. Each test creates its CT-es and links first, then loads the statistics, then
// runs the screen inside the check. The empty list passed along means that no full scan of a large
// table is excused.
class CTePlan : public CTeTest {};

TEST_F(CTePlan, SendingAndCancellingSeekTheirRows) {
  NovoCTe(7);
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  SemVarreduras(db.connection(), grandes, {}, [&] {
    CTes({7}, [&](TF_eDoc& f) {
      f.btnEnvia->userClick();
      dynamic_cast<TCTeTransmissao&>(f.operacoes(TTipoDocumentoEdoc::CTe)).DialogoCancelamento =
          [](TF_eDoc& c) { c.dadosCancelamento("Carga não embarcada", "", "0", 0, 0, true); };
      // Cancelling works on marked rows, so the CT-e is marked after the send and before the
      // click.
      f.marcarTodos(true);
      ui.expectDlg(mtConfirmation, "Deseja realmente Cancelar esta(s) CTe(s)?").reply(mrYes);
      f.btnCancela->userClick();
    });
  });
  EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "C");
}

TEST_F(CTePlan, TheShipmentsTripListsItsCTeBySeeking) {
  std::vector<int> notas = Fatura(1);
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'A'");
  NovoCTe(7);
  NovoCTe(8);
  // The two CT-es hang on shipment 1 by different routes: 7 through the trip row itself, 8 through
  // order row 5 of that same trip.
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE, SEQUENCIAL_ROMANEIO) VALUES "
      "(1, 7, 1)");
  // An INSERT from a SELECT adds nothing if the invoice has no exit note, so this link relies on
  // the one Fatura made.
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, "
      "SEQUENCIAL_NOTA_SAIDA) SELECT 5, 1, NS.SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA NS "
      "WHERE NS.ID_NOTA_FISCAL = :NOTA",
      {{"NOTA", Variant(notas[0])}});
  ColunaCTe(8, "ID_CTE_VIAGEM_PEDIDO", "5");
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  SemVarreduras(db.connection(), grandes, {}, [&] {
    Romaneio(1, [&](TF_eDoc& f) {
      f.PageControl1->userSelect(f.TabSheetViagem);
      f.btnEnvia->userClick();
    });
  });
  // One click has to authorise both, which shows that the trip tab listed the CT-es of either
  // route.
  EXPECT_EQ(ValorCTe(7, "SITUACAO").AsString(), "A");
  EXPECT_EQ(ValorCTe(8, "SITUACAO").AsString(), "A");
}

}  // namespace
}  // namespace vorta
