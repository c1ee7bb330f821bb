// A note that documents a sale made at a point of sale names that sale's
// coupon (or simplified note): the point of sale is typed or searched, the
// coupon number found by itself when it is the only one from the date on,
// searched among several, and the note saved with the document it names.
#include <gtest/gtest.h>

#include <string>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/C_PesquisaGlobal5.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

class CupomFiscal : public StandaloneTest {
 protected:
  CupomFiscal() {
    for (const char* sql : {
             "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET CUPOM_FISCAL_REFERENCIADO = 1 "
             "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 30",
             "INSERT INTO VORTA_FIN.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, CODIGO_PDV, NOME_PDV) "
             "VALUES (3, 1, 7, 'CAIXA SETE'), (4, 2, 8, 'CAIXA DA FILIAL')",
             "INSERT INTO VORTA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA) VALUES (3, 1)",
             "INSERT INTO VORTA_PDV.PARAMETRO_EMPRESA (CODIGO_EMPRESA) VALUES (1)",
             "INSERT INTO VORTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO) "
             "VALUES (65, '65'), (55, '55'), (2, '2D')",
             // Coupons of the point of sale: 1500 once, 1600 twice, 1800
             // cancelled, 1900 an NF-e, 1400 before the date typed.
             "INSERT INTO VORTA_PDV.CUPOM (ID_CUPOM, ESPECIE, CODIGO_EMPRESA, SEQUENCIAL_PDV, "
             "NUMERO_CUPOM, SERIE, ID_MODELO_DOCUMENTO_EFD, SITUACAO, DATA_EMISSAO, "
             "VALOR_LIQUIDO) VALUES "
             "(801, 'NFCE', 1, 3, 1500, '1', 65, 'A', 45360, 50), "
             "(802, 'NFCE', 1, 3, 1600, '1', 65, 'A', 45361, 60), "
             "(803, 'NFCE', 1, 3, 1600, '2', 65, 'A', 45362, 70), "
             "(804, 'NFCE', 1, 3, 1800, '1', 65, 'C', 45362, 80), "
             "(805, 'NFE', 1, 3, 1900, '1', 55, 'A', 45362, 90), "
             "(806, 'NFCE', 1, 3, 1400, '1', 65, 'A', 45340, 40)",
             "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, "
             "ID_MODELO_DOCUMENTO_EFD) VALUES (701, 1, 'A', 65), (702, 1, 'A', 65), "
             "(703, 1, 'A', 65), (704, 1, 'A', 2), (705, 1, 'A', 65), (706, 1, 'A', 55), "
             "(707, 1, 'A', 65)",
             "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
             "CODIGO_CLIENTE, ESPECIE, SERIE, ORIGEM, DATA_EMISSAO, DATA_SAIDA, SITUACAO, "
             "ID_NOTA_FISCAL, ID_CUPOM, SEQUENCIAL_PONTO_VENDA, VALOR_TOTAL) VALUES "
             "(91, 1500, 1, 10, 'NFCE', '1', 'P', 45360, 45360, 'I', 701, 801, NULL, 50), "
             "(92, 1600, 1, 10, 'NFCE', '1', 'P', 45361, 45361, 'I', 702, 802, NULL, 60), "
             "(93, 1600, 1, 10, 'NFCE', '2', 'P', 45362, 45362, 'I', 703, 803, NULL, 70), "
             "(94, 1700, 1, 10, 'NF', '3', 'P', 45362, 45362, 'I', 704, NULL, 3, 75), "
             "(95, 1800, 1, 10, 'NFCE', '1', 'P', 45362, 45362, 'I', 705, 804, NULL, 80), "
             "(96, 1900, 1, 10, 'NFE', '1', 'P', 45362, 45362, 'I', 706, 805, NULL, 90), "
             "(97, 1400, 1, 10, 'NFCE', '1', 'P', 45340, 45340, 'I', 707, 806, NULL, 40)",
         })
      db.exec(sql);
    F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  }
  void TearDown() override {
    F_PesquisaGlobal5 = nullptr;
    StandaloneTest::TearDown();
  }
  // The reference the note holds: its document, number, series and coupon.
  static std::string Referencia(TQuery* n) {
    return n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->AsString() + "|" +
           n->FieldByName("NUMERO_NOTA_REFERENCIADA")->AsString() + "|" +
           n->FieldByName("SERIE_REFERENCIADA")->AsString() + "|" +
           n->FieldByName("NUMERO_CUPOM_FISCAL")->AsString();
  }
};

TEST_F(CupomFiscal, TheCouponTypedOrSearchedIsTheNotesReference) {
  const std::string caixa = "Nota Fiscal de Saída Manual";
  ui.onModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& d) {
    d.DBEdit17->typeAndLeave("30");
    ASSERT_TRUE(d.pnlCupomFiscal->Visible());
    d.DBEdit1->typeAndLeave("10");
    d.DBEdit6->typeAndLeave("100");
    TQuery* n = d.Nota();
    const std::string titulo = d.Caption;
    // The clerk types the coupon number key by key over the one shown.
    auto digita = [&](const std::string& numero) {
      d.DBEdit25->typeText("");
      for (char c : numero) d.pressKey(static_cast<Word>(c));
      d.DBEdit25->typeAndLeave(numero);
    };
    // No point of sale, then no date: the search says what it needs.
    ui.expectBox("Informe o PDV para realizar a pesquisa dos cupons!").withCaption(titulo);
    d.btnPesquisaCupom->userClick();
    ui.verifyAllConsumed();
    // Another company's point of sale is not the note's.
    ui.expectDlg(mtWarning, "ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!");
    d.DBEdit26->typeAndLeave("8");
    ui.verifyAllConsumed();
    EXPECT_TRUE(n->FieldByName("SEQUENCIAL_PDV")->IsNull());
    std::vector<std::string> pdvs;
    ui.onModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& p) {
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        pdvs.push_back(p.Query->FieldByName("Nome")->AsString());
      p.Query->First();
      p.B_OK->userClick();
    });
    d.b_ecf->userClick();
    EXPECT_EQ(pdvs, std::vector<std::string>{"CAIXA SETE"});
    EXPECT_EQ(n->FieldByName("SEQUENCIAL_PDV")->AsInteger(), 3);
    EXPECT_EQ(n->FieldByName("NOME_PDV")->AsString(), "CAIXA SETE");
    ui.expectBox("Informe a data de emissão realizar a pesquisa dos cupons!").withCaption(titulo);
    d.btnPesquisaCupom->userClick();
    ui.verifyAllConsumed();
    d.DBDateCupom->typeAndLeave("09/03/2024");
    // Not a coupon of the point of sale from that day on: cancelled, an
    // NF-e, before the day.
    for (const char* numero : {"1800", "1900", "1400"}) {
      SCOPED_TRACE(numero);
      ui.expectBox(
            "Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a "
            "pesquisa!")
          .withCaption(titulo);
      digita(numero);
      ui.verifyAllConsumed();
      EXPECT_TRUE(n->FieldByName("NUMERO_CUPOM_FISCAL")->IsNull());
    }
    digita("1500");
    EXPECT_EQ(Referencia(n), "701|1500|1|1500");
    // A simplified note of the point of sale is found the same way, the
    // coupon found before forgotten as the new number is typed.
    digita("1700");
    EXPECT_EQ(Referencia(n), "704|1700|3|1700");
    // Two coupons of that number: the search opens on every coupon of the
    // point of sale from the day on, and the one chosen is taken.
    std::vector<std::string> cupons;
    ui.expectBox("Foram encontrados 2 Cupons Fiscais com o número informado!")
        .withCaption(titulo);
    ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
        cupons.push_back(p.Query->FieldByName("Num. Cupom")->AsString() + "/" +
                         p.Query->FieldByName("Série")->AsString());
      p.Query->Locate("Id Nota", Variant(703));
      p.B_OK->userClick();
    });
    digita("1600");
    ui.verifyAllConsumed();
    EXPECT_EQ(cupons, (std::vector<std::string>{"1500/1", "1600/1", "1600/2", "1700/3"}));
    EXPECT_EQ(Referencia(n), "703|1600|2|1600");
    d.B_Grava->userClick();
  });
  Lista().B_Novo->userClick();
  ui.verifyAllConsumed();
  EXPECT_EQ(db.value("SELECT ID_NOTA_FISCAL_REFERENCIA || '|' || NUMERO_CUPOM_FISCAL || '|' || "
                     "SEQUENCIAL_PDV FROM VORTA_MAT.NOTA_SAIDA WHERE ORIGEM = 'M'")
                .AsString(),
            "703|1600|3");
}

}  // namespace
}  // namespace vorta
