// The document model of a note on the earlier detail screen: what a
// confirmed model opens or closes (the transport tab and its freight data,
// the access key and the authority's verdict on it) and the series written
// in the model's mask.
#include <gtest/gtest.h>

#include "frame/C_PesquisaGlobal.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class NotaEntradaModeloTest : public EarlierTest {
 protected:
  NotaEntradaModeloTest() {
    db.exec("UPDATE VORTA_FIS.MODELO_DOCUMENTO_EFD SET FORMATO_SERIE = '000' WHERE CODIGO = '01'");
    db.exec(
        "INSERT INTO VORTA_MAT.MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE, "
        "CODIGO_MODALIDADE_TRANSPORTE, DESCRICAO_MODALIDADE_TRANSP, UTILIZA_PLACA) VALUES (1, 10, "
        "'RODOVIARIO', 1)");
    // A carrier's CT-e with its freight.
    InsereNota({1,
                101,
                "A",
                kHoje,
                kBoiGordo,
                1,
                kCompra,
                {{"ID_MODELO_DOCUMENTO_EFD", "3"},
                 {"TIPO_FRETE", "'1'"},
                 {"ID_MODALIDADE_TRANSPORTE", "1"}}});
  }
};

TEST_F(NotaEntradaModeloTest, TheModelDecidesTheTransportTabAndTheAccessKey) {
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    TQuery* n = d.MainTable;
    ASSERT_TRUE(d.tbsTransporte->TabVisible);
    // From a transport document to an NF-e: its freight data goes.
    d.DBEdtModeloDocumento->typeAndLeave("55");
    EXPECT_FALSE(d.tbsTransporte->TabVisible);
    for (const char* campo : {"TIPO_FRETE", "CODIGO_MODALIDADE_TRANSPORTE",
                              "DESCRICAO_MODALIDADE_TRANSP", "ID_MODALIDADE_TRANSPORTE"})
      EXPECT_TRUE(n->FieldByName(campo)->IsNull()) << campo;
    EXPECT_EQ(n->FieldByName("ID_MODELO_DOCUMENTO_EFD")->AsInteger(), 1);
    EXPECT_TRUE(d.DBEdit_ChaveAcessoNFe->Enabled());

    // A paper note takes no key, and no verdict of the authority holds it.
    d.ErroChaveAcessoSefaz = "CANCELADA";
    d.DBEdtModeloDocumento->typeAndLeave("01");
    EXPECT_FALSE(d.DBEdit_ChaveAcessoNFe->Enabled());
    EXPECT_EQ(d.ErroChaveAcessoSefaz, "N");
    d.DBEdit3->typeAndLeave("7");
    EXPECT_EQ(n->FieldByName("SERIE")->AsString(), "007");

    ui.expectDlg(mtWarning, "Modelo do Documento inválido ou não cadastrado!");
    d.DBEdtModeloDocumento->typeAndLeave("99");
    EXPECT_TRUE(d.DBEdtModeloDocumento->Focused());
    EXPECT_TRUE(n->FieldByName("ID_MODELO_DOCUMENTO_EFD")->IsNull());

    // F3 looks the model up; a transport document shows the tab again.
    ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
      ASSERT_TRUE(p.Query->Locate("Código", Variant("57")));
      p.B_OK->userClick();
    });
    d.DBEdtModeloDocumento->SetFocus();
    d.pressKey(VK_F3);
    EXPECT_EQ(n->FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString(), "57");
    EXPECT_TRUE(d.tbsTransporte->TabVisible);
  });
  ui.verifyAllConsumed();
}

// A reversal category keeps the transport tab whatever the model.
TEST_F(NotaEntradaModeloTest, AReversalCategoryKeepsTheTransportTab) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET NFE_ESTORNO = 1");
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.DBEdtModeloDocumento->typeAndLeave("55");
    EXPECT_TRUE(d.tbsTransporte->TabVisible);
    EXPECT_EQ(d.MainTable->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->AsInteger(), 10);
  });
}

}  // namespace
