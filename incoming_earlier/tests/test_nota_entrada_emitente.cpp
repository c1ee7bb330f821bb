// The earlier detail screen's counterparty as the clerk types it: by code
// or tax id, the chooser of a shared tax id, inactive entities, the rural
// property panel, the plate mask and the grey placeholders.
#include <gtest/gtest.h>

#include "frame/C_PesquisaGlobal5.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class NotaEntradaEmitenteTest : public EarlierTest {
 protected:
  NotaEntradaEmitenteTest() {
    for (const char* sql : {
             // A second supplier of the Boi Gordo tax id, with a rural
             // property and a Brazilian entity.
             "INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (2, 55, 'BR')",
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, ID_PAIS) "
             "VALUES (152, 152, 'BOI GORDO FILIAL', 1, 2)",
             "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
             "UF, SITUACAO) VALUES (52, 152, 'BOI GORDO FILIAL', '44.555.666/0001-99', 'SP', 'A')",
             "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
             "DESCRICAO) VALUES (7, 152, 'FAZENDA BOA VISTA')",
             "UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 151",
         })
      db.exec(sql);
    InsereNota({1, 101});
  }
  static TQuery* N(TF_Nota_Entrada_Detalhe& d) { return d.MainTable; }
};

// Two suppliers share the typed tax id: cancelling the chooser keeps only
// the tax id; a supplier already found is not looked up again until its
// code is cleared; picking one fills code, name and state.
TEST_F(NotaEntradaEmitenteTest, ASharedTaxIdIsChosenAndAFoundSupplierIsKept) {
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.DBEdit1->typeAndLeave("");
    EXPECT_TRUE(N(d)->FieldByName("CGC_FORNECEDOR")->IsNull());
    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      EXPECT_EQ(p.Query->RecordCount(), 2);
      p.B_Cancela->userClick();
    });
    d.DBEdtCNPJPessoa->typeAndLeave("44.555.666/0001-99");
    EXPECT_TRUE(N(d)->FieldByName("CODIGO_FORNECEDOR")->IsNull());
    EXPECT_TRUE(N(d)->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->IsNull());
    EXPECT_TRUE(N(d)->FieldByName("UF_CLIENTE_FORNECEDOR")->IsNull());
    EXPECT_EQ(N(d)->FieldByName("CGC_FORNECEDOR")->AsString(), "44.555.666/0001-99");

    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      p.Query->Locate("Código", Variant(52));
      p.B_OK->userClick();
    });
    d.DBEdtCNPJPessoa->typeAndLeave("44.555.666/0001-99");
    EXPECT_EQ(N(d)->FieldByName("CODIGO_FORNECEDOR")->AsInteger(), 52);
    EXPECT_EQ(N(d)->FieldByName("CODIGO_CLIENTE_FORNECEDOR")->AsInteger(), 52);
    EXPECT_EQ(N(d)->FieldByName("NOME_CLIENTE_FORNECEDOR")->AsString(), "BOI GORDO FILIAL");
    EXPECT_EQ(N(d)->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString(), "SP");

    // Another tax id over a found supplier opens no chooser and changes
    // nothing; with the code cleared first it is looked up.
    d.DBEdtCNPJPessoa->typeAndLeave("77.888.999/0001-00");
    EXPECT_EQ(N(d)->FieldByName("CODIGO_FORNECEDOR")->AsInteger(), 52);
    d.DBEdit1->typeAndLeave("");
    ui.expectDlg(mtError,
                 "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
                 "de Entidades! ");
    d.DBEdtCNPJPessoa->typeAndLeave("77.888.999/0001-00");
    EXPECT_TRUE(N(d)->FieldByName("CODIGO_FORNECEDOR")->IsNull());
    EXPECT_TRUE(N(d)->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->IsNull());
    EXPECT_TRUE(d.DBEdtCNPJPessoa->Focused());
  });
  ui.verifyAllConsumed();
}

// A supplier with a rural property shows the panel in the taller header
// and, being Brazilian, masks the plate; one without hides the panel,
// shrinks the header and lets go of the note's property.
TEST_F(NotaEntradaEmitenteTest, TheSuppliersPropertyAndCountryShapeTheHeader) {
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.DBEdit1->typeAndLeave("52");
    EXPECT_TRUE(d.panel_propriedade->Visible());
    EXPECT_TRUE(d.DBEdit32->Enabled());
    EXPECT_EQ(d.Panel1->Height, 148);
    EXPECT_EQ(N(d)->FieldByName("PLACA_VEICULO")->EditMask, "LLL 0A00");
    d.DBEdit32->typeAndLeave("7");
    EXPECT_EQ(N(d)->FieldByName("DESC_PROPRIEDADE_RURAL")->AsString(), "FAZENDA BOA VISTA");

    d.DBEdit1->typeAndLeave("50");
    EXPECT_EQ(N(d)->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "FRIGORIFICO BOI GORDO");
    EXPECT_FALSE(d.panel_propriedade->Visible());
    EXPECT_EQ(d.Panel1->Height, 133);
    EXPECT_TRUE(N(d)->FieldByName("ID_PROPRIEDADE_RURAL")->IsNull());
    EXPECT_EQ(N(d)->FieldByName("PLACA_VEICULO")->EditMask, "");
  });
  ui.verifyAllConsumed();
}

// With both edits empty the grey placeholders lie over them; entering one
// hands the focus to its edit.
TEST_F(NotaEntradaEmitenteTest, PlaceholdersNameTheEmptyEditsAndLeadToThem) {
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    EXPECT_FALSE(d.edtCodTransparente->Visible());
    d.DBEdit1->typeAndLeave("");
    EXPECT_TRUE(d.edtCodTransparente->Visible());
    EXPECT_TRUE(d.edtCNPJTransparente->Visible());
    EXPECT_EQ(d.edtCNPJTransparente->Text(), "CNPJ");
    d.edtCNPJTransparente->userClick();
    EXPECT_TRUE(d.DBEdtCNPJPessoa->Focused());
    EXPECT_FALSE(d.edtCNPJTransparente->Visible());
  });
  ui.verifyAllConsumed();
}

// A return's counterparty is a client, found by its tax id too.
TEST_F(NotaEntradaEmitenteTest, AReturnFindsItsClientByTaxId) {
  InsereNota({2, 102, "A", kHoje, kAcougue, 1, kDevolucao});
  NaNotaAntigaSemGravar(102, [&](TF_Nota_Entrada_Detalhe& d) {
    EXPECT_EQ(d.DBEdtCNPJPessoa->DataField(), "CGC_CLIENTE");
    d.DBEdit1->typeAndLeave("");
    d.DBEdtCNPJPessoa->typeAndLeave("22.333.444/0001-55");
    EXPECT_EQ(N(d)->FieldByName("CODIGO_CLIENTE")->AsInteger(), kAcougue);
    EXPECT_EQ(N(d)->FieldByName("NOME_CLIENTE_FORNECEDOR")->AsString(), "ACOUGUE CENTRAL");
    EXPECT_TRUE(N(d)->FieldByName("CODIGO_FORNECEDOR")->IsNull());
  });
  ui.verifyAllConsumed();
}

}  // namespace
