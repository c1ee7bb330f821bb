/*
 * Presses F3 in the fields of the freight document form and checks what the search puts into the
 * record, on screen and after saving. Escolhe prepares the answer to the next search and must be
 * called before the key press that opens it. NoDocumento wraps each test's actions, then saves and
 * leaves, so the queries that follow read stored values.
 */
#include <functional>
#include <string>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "invoicing/U_Fretes_CTRC_Detalhe.h"
#include "invoicing/tests/test_frete_ctrc_fixture.h"
#include "platform/ui/Keys.h"

namespace vorta {
namespace {

// The database user picks entities of relationship 1; entity 3 is of kind 2.
class FretePesquisaTest : public FreteTest {
 protected:
  FretePesquisaTest() {
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, UF, ENDERECO, NUMERO, CIDADE, "
        "CPF_CNPJ) VALUES (3, 'OUTRO TRES', 'PR', 'RUA C', '30', 'CURITIBA', '1')");
    // Entities 1 and 2 get kind 1 and entity 3 gets kind 2, so an entity search that respects the
    // user's kinds lists two rows and one that ignores them lists three.
    for (int entidade : {1, 2})
      db.exec("INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE VALUES (:E, 1)",
              {{"E", Variant(entidade)}});
    db.exec("INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE VALUES (3, 2)");
    // Setup 1 is tied to the connected database user through USER, and the next insert allows it
    // kind 1 only. The search depends on who is logged in, so a fixed name would not do.
    db.exec("INSERT INTO VORTA_VEN.SETUP_ENTIDADE SELECT 1, USER FROM DUAL");
    db.exec("INSERT INTO VORTA_VEN.ITEM_SETUP_ENTIDADE VALUES (1, 1)");
    Documento(1, 11);
  }

  // Saves and leaves after `acao`, which therefore must not close the form itself. The list must
  // already be open, since the click goes through its global pointer.
  void NoDocumento(const std::function<void(TF_Fretes_CTRC_Detalhe&)>& acao) {
    ui.onModal<TF_Fretes_CTRC_Detalhe>([&](TF_Fretes_CTRC_Detalhe& d) {
      acao(d);
      d.B_Grava->userClick();
      d.B_Sair->userClick();
    });
    F_Fretes_CTRC->B_Altera->userClick();
  }

  // Answers the next search by choosing the row whose first column is `valor`.
  void Escolhe(const std::string& valor, int linhas = -1) {
    // Captures by value because the search opens after Escolhe has returned, when its parameters
    // no longer exist.
    ui.onModal<TF_PesquisaGlobal2>([=](TF_PesquisaGlobal2& p) {
      // The default of -1 skips the row count; 0 or more makes it part of the check.
      if (linhas >= 0) {
        EXPECT_EQ(p.Query->RecordCount(), linhas);
      }
      // A failed ASSERT leaves only this handler, before OK is pressed, so a missing row is never
      // confirmed as a choice.
      ASSERT_TRUE(p.Query->Locate(p.Query->Fields(0)->FieldName(), Variant(valor)));
      p.B_OK->userClick();
    });
  }
};

TEST_F(FretePesquisaTest, F3FillsTheFieldItIsPressedIn) {
  Abre();
  NoDocumento([&](TF_Fretes_CTRC_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet2);
    // F3 acts on the focused field, so focus is set before every key press.
    d.DBEdit_LocalColeta->SetFocus();
    Escolhe("2");
    d.pressKey(VK_F3);
    EXPECT_EQ(d.MainTable->FieldByName("ID_CIDADE_COLETA")->AsInteger(), 2);
    EXPECT_EQ(d.MainTable->FieldByName("ID_CIDADE_ENTREGA")->AsInteger(), 2);

    d.PageControl1->userSelect(d.TabSheet1);
    d.DBEdit_Consignatario->SetFocus();
    Escolhe("2", 2);  // only entities of the user's relationship kinds
    d.pressKey(VK_F3);
    EXPECT_EQ(d.MainTable->FieldByName("ID_ENTIDADE_CONSIGNATARIO")->AsInteger(), 2);
    EXPECT_EQ(d.MainTable->FieldByName("ID_ENTIDADE_DESTINATARIO")->AsInteger(), 2);
    EXPECT_EQ(d.MainTable->FieldByName("UF_CONSIGNATARIO")->AsString(), "SP");

    d.DBEdit_CFOP->SetFocus();
    ui.onModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& p) { p.B_OK->userClick(); });
    d.pressKey(VK_F3);
    EXPECT_EQ(d.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), "5353");

    d.DBEdit_Transportadora->SetFocus();
    // The carrier opens the other search form, TF_PesquisaGlobal, so Escolhe, which answers
    // TF_PesquisaGlobal2, cannot be used here.
    ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) { p.B_OK->userClick(); });
    d.pressKey(VK_F3);
    EXPECT_EQ(d.MainTable->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")->AsString(),
              "TRANSPORTES CINCO");
  });
  // Confirms that the choices survive the save. The address is street and number joined by a
  // space, "RUA B 20", though the entity keeps them in separate columns.
  auto r = db.exec(
      "SELECT ID_CIDADE_COLETA, ID_ENTIDADE_CONSIGNATARIO, ENDERECO_CONSIGNATARIO, "
      "TRANSPORTADORA FROM VORTA_PEC.FRETE_CTRC");
  EXPECT_EQ(r.Rows[0][0].AsInteger(), 2);
  EXPECT_EQ(r.Rows[0][1].AsInteger(), 2);
  EXPECT_EQ(r.Rows[0][2].AsString(), "RUA B 20");
  EXPECT_EQ(r.Rows[0][3].AsInteger(), 5);
}

TEST_F(FretePesquisaTest, RuralPropertyOfTheRecipientComesFromItsSearch) {
  // The property has no city of its own: property 8 has postal code 79290-000, which leads to city
  // 3, and that gives BONITO and MS.
  db.exec("INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (3, 'BONITO', 'MS')");
  db.exec("INSERT INTO VORTA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('79290-000', 3)");
  db.exec(
      "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, "
      "CEP) VALUES (8, 2, 'FAZENDA BOA VISTA', '79290-000')");
  // Belongs to entity 1, the sender, so it must not appear in the recipient's search, which
  // expects exactly one row.
  db.exec(
      "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO) "
      "VALUES (9, 1, 'SITIO DO REMETENTE')");
  Abre();
  NoDocumento([&](TF_Fretes_CTRC_Detalhe& d) {
    EXPECT_FALSE(d.DBEdit_PropriedadeDestinatario->Visible());
    // The property field is hidden until the box is ticked, so the tick comes before the focus.
    d.CB_RuralDestinatario->userClick();
    ASSERT_TRUE(d.DBEdit_PropriedadeDestinatario->Visible());
    d.DBEdit_PropriedadeDestinatario->SetFocus();
    Escolhe("FAZENDA BOA VISTA", 1);  // the recipient's properties only
    d.pressKey(VK_F3);
    EXPECT_EQ(d.MainTable->FieldByName("ID_PROPRIEDADE_DESTINATARIO")->AsInteger(), 8);
    EXPECT_EQ(d.DBEdit_EnderecoDestinatario->Text(), "FAZENDA BOA VISTA");
    EXPECT_EQ(d.DBEdit_CidadeDestinatario->Text(), "BONITO");

    d.CB_RuralRemetente->userClick();
    // Sets the id straight into the record, without a search, just to have a value for the second
    // click to clear.
    d.MainTable->FieldByName("ID_PROPRIEDADE_REMETENTE")->SetAsFloat(9);
    d.CB_RuralRemetente->userClick();  // clearing the box forgets the property
    EXPECT_TRUE(d.MainTable->FieldByName("ID_PROPRIEDADE_REMETENTE")->IsNull());
  });
  auto r = db.exec(
      "SELECT PROPRIEDADE_RURAL_DESTINATARIO, ID_PROPRIEDADE_DESTINATARIO, UF_DESTINATARIO, "
      "PROPRIEDADE_RURAL_REMETENTE FROM VORTA_PEC.FRETE_CTRC");
  EXPECT_EQ(r.Rows[0][0].AsInteger(), 1);
  EXPECT_EQ(r.Rows[0][1].AsInteger(), 8);
  // MS is the state of the property's city, so the stored address follows the property once one is
  // chosen.
  EXPECT_EQ(r.Rows[0][2].AsString(), "MS");
  EXPECT_EQ(r.Rows[0][3].AsInteger(), 0);
}

// The form is still saved afterwards; the check is that closing the search with Cancel keeps
// sender 1 in the record.
TEST_F(FretePesquisaTest, CancelledSearchLeavesTheFieldAlone) {
  Abre();
  NoDocumento([&](TF_Fretes_CTRC_Detalhe& d) {
    d.DBEdit_Remetente->SetFocus();
    ui.onModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& p) { p.B_Cancela->userClick(); });
    d.pressKey(VK_F3);
    EXPECT_EQ(d.MainTable->FieldByName("ID_ENTIDADE_REMETENTE")->AsInteger(), 1);
  });
}

}  // namespace
}  // namespace vorta
