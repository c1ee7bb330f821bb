// The lower page control of the earlier detail screen: the energy tab of a
// utility bill and the company's defaults, the freight towns of the
// transport tab, the carrier a CT-e's issuer proposes, and the buttons of
// the other taxes' list.
#include <gtest/gtest.h>

#include "frame/C_PesquisaGlobal5.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class NotaEntradaEnergiaTest : public EarlierTest {
 protected:
  NotaEntradaEnergiaTest() {
    for (const char* sql : {
             "INSERT INTO VORTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, "
             "DESCRICAO, ESPECIE_PADRAO, SERIE_PADRAO, ELETRONICO) VALUES (4, '06', 'CONTA DE "
             "ENERGIA', 'NF', '1', 0)",
             "INSERT INTO VORTA_FIS.TIPO_LIGACAO (CODIGO, DESCRICAO) VALUES (2, 'TRIFASICO')",
             "INSERT INTO VORTA_FIS.TIPO_LIGACAO (CODIGO, DESCRICAO) VALUES (5, 'MONOFASICO')",
             "INSERT INTO VORTA_FIS.GRUPO_TENSAO (CODIGO, DESCRICAO) VALUES (3, 'B1')",
             "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, CODIGO_TIPO_LIGACAO, "
             "CODIGO_GRUPO_TENSAO) VALUES (1, 2, 3)",
         })
      db.exec(sql);
  }
  static double Valor(TF_Nota_Entrada_Detalhe& d, const char* campo) {
    return d.MainTable->FieldByName(campo)->AsFloat();
  }
};

// A bill keeps the values it carries and takes the company's for the rest;
// another model has none, and with no tab left the page control goes.
TEST_F(NotaEntradaEnergiaTest, TheModelDecidesTheEnergyTabAndItsDefaults) {
  InsereNota({1,
              101,
              "A",
              kHoje,
              kBoiGordo,
              1,
              kCompra,
              {{"ID_MODELO_DOCUMENTO_EFD", "4"}, {"CODIGO_TIPO_LIGACAO", "5"}}});
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    EXPECT_TRUE(d.tbsEnergia->TabVisible);
    EXPECT_TRUE(d.PageControl2->Visible());
    EXPECT_EQ(Valor(d, "CODIGO_TIPO_LIGACAO"), 5);
    EXPECT_EQ(Valor(d, "CODIGO_GRUPO_TENSAO"), 3);

    d.DBEdtModeloDocumento->typeAndLeave("55");
    EXPECT_FALSE(d.tbsEnergia->TabVisible);
    EXPECT_EQ(Valor(d, "CODIGO_TIPO_LIGACAO"), 0);
    EXPECT_EQ(Valor(d, "CODIGO_GRUPO_TENSAO"), 0);
    EXPECT_FALSE(d.tbsTransporte->TabVisible);
    EXPECT_FALSE(d.tbsContabil->TabVisible);
    EXPECT_FALSE(d.PageControl2->Visible());

    d.DBEdtModeloDocumento->typeAndLeave("06");
    EXPECT_TRUE(d.tbsEnergia->TabVisible);
    EXPECT_TRUE(d.PageControl2->Visible());
    EXPECT_EQ(Valor(d, "CODIGO_TIPO_LIGACAO"), 2);
    EXPECT_EQ(Valor(d, "CODIGO_GRUPO_TENSAO"), 3);
  });
  ui.verifyAllConsumed();
}

// A town typed or picked shows its name; an emptied one shows none.
TEST_F(NotaEntradaEnergiaTest, TheFreightTownsShowTheirNames) {
  db.exec(
      "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (3550308, 'SAO PAULO', "
      "'SP')");
  db.exec(
      "INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (3106200, 'BELO "
      "HORIZONTE', 'MG')");
  InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"ID_MODELO_DOCUMENTO_EFD", "3"}}});
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    TQuery* n = d.MainTable;
    d.DBEdit19->typeAndLeave("3550308");
    EXPECT_EQ(n->FieldByName("CID_ORIG_DESC")->AsString(), "SAO PAULO");
    d.DBEdit19->typeAndLeave("");
    EXPECT_TRUE(n->FieldByName("CID_ORIG_DESC")->IsNull());

    ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
      ASSERT_TRUE(p.Query->Locate("Cidade", Variant("BELO HORIZONTE")));
      p.B_OK->userClick();
    });
    d.DBEdit22->SetFocus();
    d.pressKey(VK_F3);
    EXPECT_EQ(n->FieldByName("DESTINO_FRETE")->AsInteger(), 3106200);
    EXPECT_EQ(n->FieldByName("CID_DEST_DESC")->AsString(), "BELO HORIZONTE");
  });
  ui.verifyAllConsumed();
}

// Only a CT-e's changed issuer proposes its carrier: a new model with the
// same issuer, another model, or the same issuer again leave the carrier.
TEST_F(NotaEntradaEnergiaTest, OnlyAChangedIssuerOfACTeProposesItsCarrier) {
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES "
           "(152, 152, 'TRANSPORTES DO SUL', 1)",
           "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, "
           "UF) VALUES (52, 152, 'TRANSPORTES DO SUL', '12.345.678/0001-90', 'RS')",
           "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
           "RAZAO_SOCIAL) VALUES (32, 152, 'TRANSPORTES DO SUL')",
           "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES "
           "(130, 130, 'RODOVIARIO NORTE', 1)",
           "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, "
           "RAZAO_SOCIAL) VALUES (30, 130, 'RODOVIARIO NORTE')",
       })
    db.exec(sql);
  InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"SEQUENCIAL_TRANSPORTADORA", "30"}}});
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    // An NF-e's issuer is no carrier of the note.
    d.DBEdit1->typeAndLeave("52");
    EXPECT_EQ(Valor(d, "SEQUENCIAL_TRANSPORTADORA"), 30);
    // Made a CT-e after the issuer was left: nothing new to propose.
    d.DBEdtModeloDocumento->typeAndLeave("57");
    EXPECT_EQ(Valor(d, "SEQUENCIAL_TRANSPORTADORA"), 30);
    d.DBEdit1->typeAndLeave("52");
    EXPECT_EQ(Valor(d, "SEQUENCIAL_TRANSPORTADORA"), 30);
    // Another issuer and back: asked, and No keeps the note's carrier.
    d.DBEdit1->typeAndLeave(std::to_string(kBoiGordo));
    EXPECT_EQ(Valor(d, "SEQUENCIAL_TRANSPORTADORA"), 0);
    d.DBEdit13->typeAndLeave("30");
    ui.expectDlg(mtConfirmation, "Deseja alterar a Transportadora da aba de Transporte ?")
        .reply(mrNo);
    d.DBEdit1->typeAndLeave("52");
    EXPECT_EQ(Valor(d, "SEQUENCIAL_TRANSPORTADORA"), 30);
  });
  ui.verifyAllConsumed();
}

// A tax the note generated is neither changed nor deleted by hand; a typed
// one is, and deleted only while the note is not closed or cancelled.
TEST_F(NotaEntradaEnergiaTest, TheOtherTaxesButtonsFollowTheRowAndTheNote) {
  InsereNota({1, 101});
  InsereNota({2, 102, "F"});
  for (
      const char* sql : {
          "INSERT INTO VORTA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES (20, 'IRRF')",
          "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
          "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, ORIGEM) VALUES "
          "(1, 1, 20, 1, 'A')",
          "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
          "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, ORIGEM) VALUES "
          "(2, 1, 20, 1, 'M')",
          "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
          "SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, ORIGEM) VALUES "
          "(3, 2, 20, 1, 'M')",
      })
    db.exec(sql);
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    TQuery* q = d.Q_Outra_Tributacao;
    ASSERT_TRUE(q->Active());
    ASSERT_TRUE(q->Locate("ORIGEM", Variant("A")));
    EXPECT_FALSE(d.b_modifica_tributacao->Enabled());
    EXPECT_FALSE(d.b_del_tributacao->Enabled());
    ASSERT_TRUE(q->Locate("ORIGEM", Variant("M")));
    EXPECT_TRUE(d.b_modifica_tributacao->Enabled());
    EXPECT_TRUE(d.b_del_tributacao->Enabled());
  });
  NaNotaAntigaSemGravar(102, [&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_FALSE(d.Q_Outra_Tributacao->IsEmpty());
    EXPECT_TRUE(d.b_modifica_tributacao->Enabled());
    EXPECT_FALSE(d.b_del_tributacao->Enabled());
  });
  ui.verifyAllConsumed();
}

}  // namespace
