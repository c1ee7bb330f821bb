// The user's printer preference: read when the console shows, saved when it
// closes, per user entity.
#include <sqlite3.h>

#include "edocs/console/U_eDoc.h"
#include "edocs/tests/EdocsTest.h"

namespace vorta {
namespace {

class PreferenciaImpressao : public EdocsTest {
 protected:
  PreferenciaImpressao() { ParametroNFe("IMPRESSORAS_EDOC", "'Padrão; Expedição ;;Faturamento'"); }
  std::vector<std::vector<Variant>> Preferencias() {
    return db
        .exec(
            "SELECT ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, "
            "ID_ENTIDADE FROM VORTA.USUARIO_PREFERENCIAS")
        .Rows;
  }
};

TEST_F(PreferenciaImpressao, AUserWithoutAPreferenceGetsOneWhenTheConsoleCloses) {
  Fatura(1);
  Romaneio(1, [&](TF_eDoc& f) {
    EXPECT_FALSE(f.CheckUtilizaImpressaoEdoc->Checked());
    EXPECT_FALSE(f.ComboBoxImpressoras->Visible());
    f.CheckUtilizaImpressaoEdoc->userClick();
    // Blank pieces are left out and the others trimmed.
    EXPECT_EQ(f.ComboBoxImpressoras->Items.Count(), 3);
    EXPECT_EQ(f.ComboBoxImpressoras->Items[1].str(), "Expedição");
    f.ComboBoxImpressoras->userSelect("Faturamento");
  });
  auto linhas = Preferencias();
  ASSERT_EQ(linhas.size(), 1u);
  EXPECT_GT(linhas[0][0].AsFloat(), 0);
  EXPECT_EQ(linhas[0][1].AsInteger(), 1);
  EXPECT_EQ(linhas[0][2].AsString(), "Faturamento");
  EXPECT_EQ(linhas[0][3].AsInteger(), 200);

  // The saved printer is chosen again; unchecked, the name is cleared.
  Romaneio(1, [&](TF_eDoc& f) {
    EXPECT_TRUE(f.CheckUtilizaImpressaoEdoc->Checked());
    EXPECT_EQ(f.ComboBoxImpressoras->ItemIndex(), 2);
    EXPECT_EQ(f.impressoraEdocSelecionada(), "Faturamento");
    f.CheckUtilizaImpressaoEdoc->userClick();
  });
  linhas = Preferencias();
  ASSERT_EQ(linhas.size(), 1u);
  EXPECT_EQ(linhas[0][1].AsInteger(), 0);
  EXPECT_TRUE(linhas[0][2].IsNull() || linhas[0][2].AsString().empty());
}

// A preference the database refuses to keep is reported when the console
// closes, with the database's reason; the console closes all the same.
TEST_F(PreferenciaImpressao, APreferenceThatCannotBeStoredIsReported) {
  sqlite3_exec(db.connection().Native(),
               "CREATE TRIGGER PREFERENCIA_PRESA BEFORE INSERT ON \"vorta.usuario_preferencias\" "
               "BEGIN SELECT RAISE(ABORT, 'preferencia presa'); END",
               nullptr, nullptr, nullptr);
  Fatura(1);
  TF_eDoc& console = Romaneio(1, [&](TF_eDoc& f) {
    f.CheckUtilizaImpressaoEdoc->userClick();
    f.ComboBoxImpressoras->userSelect("Faturamento");
    f.B_Sair->userClick();
  });
  EXPECT_FALSE(console.Visible());
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Raw.find("preferencia presa"), std::string::npos) << erros[0].Raw;
  EXPECT_TRUE(Preferencias().empty());
}

}  // namespace
}  // namespace vorta
