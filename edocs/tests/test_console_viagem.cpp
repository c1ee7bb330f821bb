// The trip page of a romaneio's console: the CT-e of the trip that carries
// the shipment's notes are sent beside them, under their emitter's login.
#include "edocs/tests/CTeTest.h"
#include "frame/RotinasBD.h"

namespace vorta {
namespace {

class ConsoleViagem : public CTeTest {
 protected:
  // CT-e `id` made for the trip's order whose note the romaneio carries.
  void CTeDoPedido(int id, int viagem, int romaneio) {
    NovoCTe(id);
    db.exec(
        "INSERT INTO VORTA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, "
        "SEQUENCIAL_NOTA_SAIDA) SELECT :ID, :V, MIN(SEQUENCIAL_NOTA_SAIDA) FROM "
        "VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = :R",
        {{"ID", Variant(id)}, {"V", Variant(viagem)}, {"R", Variant(romaneio)}});
    ColunaCTe(id, "ID_CTE_VIAGEM_PEDIDO", std::to_string(id));
  }
  // CT-e `id` linked to the romaneio's trip itself.
  void CTeDaViagem(int id, int viagem, int romaneio) {
    NovoCTe(id);
    db.exec(
        "INSERT INTO VORTA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_CTE, SEQUENCIAL_ROMANEIO) VALUES "
        "(:V, :ID, :R)",
        {{"V", Variant(viagem)}, {"ID", Variant(id)}, {"R", Variant(romaneio)}});
  }
  static std::vector<double> Ids(TQuery& q, const char* campo) {
    std::vector<double> ids;
    for (q.First(); !q.Eof(); q.Next()) ids.push_back(q.FieldByName(campo)->AsFloat());
    return ids;
  }
};

TEST_F(ConsoleViagem, TheShipmentsTripCTeAreSentFromItsTripPage) {
  std::vector<int> notas = Fatura(1);
  CTeDoPedido(7, 1, 1);
  CTeDaViagem(8, 1, 1);
  Romaneio(1, [&](TF_eDoc& f) {
    EXPECT_TRUE(f.TabSheetRomaneio->TabVisible);
    ASSERT_TRUE(f.TabSheetViagem->TabVisible);
    EXPECT_EQ(f.v_id_viagem_romaneio, 1);
    f.btnEnvia->userClick();
    // The trip's CT-e, once the notes they carry are authorised.
    f.PageControl1->userSelect(f.TabSheetViagem);
    EXPECT_EQ(f.lblDanfe->Caption, "DACTE");
    EXPECT_FALSE(f.btnComprovantes->Visible());
    EXPECT_FALSE(f.btnTermoCompromisso->Visible());
    EXPECT_TRUE(f.btnDocumentos->Visible());
    EXPECT_EQ(f.comboModo->Items.Lines(),
              (std::vector<std::string>{"Normal", "FS-DA", "SVC-RS", "SVC-SP"}));
    EXPECT_EQ(Ids(*f.Q_Viagem, "ID_CTE"), (std::vector<double>{7, 8}));
    f.btnEnvia->userClick();
    // Back on the notes, the NF-e modes and print group.
    f.PageControl1->userSelect(f.TabSheetRomaneio);
    EXPECT_EQ(f.lblDanfe->Caption, "DANFE");
    EXPECT_EQ(f.comboModo->Items[2], "SVC-AN");
  });
  for (int id : {7, 8}) EXPECT_EQ(ValorCTe(id, "SITUACAO").AsString(), "A") << id;
  EXPECT_EQ(Situacao(notas[0]), "A");
  EXPECT_EQ(manager.Requisicoes("cte", "envia").size(), 1u);
  EXPECT_EQ(manager.Requisicoes("nfe", "envia").size(), 1u);
}

// A console of two shipments follows the current row's: the trip page shows
// the CT-e of that shipment's trip, and hides when it has none.
TEST_F(ConsoleViagem, TheTripPageFollowsTheCurrentShipment) {
  Fatura(1);
  Fatura(2);
  Fatura(3);
  CTeDaViagem(7, 1, 1);
  CTeDoPedido(8, 2, 2);
  LimpaClausulaIn(14);
  F_eDoc = make<TF_eDoc>(&Application(), "F_eDoc");
  ui.onModal<TF_eDoc>([&](TF_eDoc& f) {
    ASSERT_TRUE(f.TabSheetViagem->TabVisible);
    EXPECT_EQ(Ids(*f.Q_Viagem, "ID_CTE"), (std::vector<double>{7}));
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(2)));
    EXPECT_EQ(f.v_sequencial_romaneio_viagem, 2);
    EXPECT_EQ(Ids(*f.Q_Viagem, "ID_CTE"), (std::vector<double>{8}));
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", Variant(3)));
    EXPECT_FALSE(f.TabSheetViagem->TabVisible);
    f.Close();
  });
  for (int r : {1, 2, 3}) InsereClausulaIn(14, Variant(r));
  F_eDoc->gerenciarRomaneio();
}

}  // namespace
}  // namespace vorta
