// A clerk's settlement of an order, from the list to the stored note.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "frame/U_Preview.h"
#include "livestock/settlement/U_ItemFaturamentoDetalheNotasFiscais.h"
#include "livestock/settlement/U_RFaturamentoEntrada.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"

namespace vorta {

using Fluxo = SettlementTest;

// The seller, his farm and the only lot are taken when the settlement opens;
// the lot's value less the funrural of a natural person (2.25 %) becomes the
// plant's incoming note with one cattle item, its ICMS and funrural taxes,
// and the order's cash payment on the cash commitment.
TEST_F(Fluxo, ANewSettlementWritesTheIncomingNoteWithItsCattleTaxesAndPayment) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) {
      EXPECT_EQ(i.DBGrid1->DataSource()->DataSet()->RecordCount(), 1);
      EXPECT_EQ(i.txtFunrural->Text(), "R$ 261,90");
      i.B_Sair->userClick();
    });
    EXPECT_EQ(d.Q_Acerto->RecordCount(), 1);
  });
  const auto acerto = Linha(
      "SELECT A.VALOR_BRUTO, A.VALOR_FUNRURAL, A.ALIQUOTA_FUNRURAL, A.VALOR_LIQUIDO, "
      "N.NOTA_ENTRADA, N.SERIE, N.CODIGO_FORNECEDOR, N.VALOR_TOTAL, N.SEQUENCIAL_CATEGORIA_ENTRADA, "
      "N.FORMA_PGTO_SEFAZ FROM VORTA_PEC.ACERTO A JOIN VORTA_MAT.NOTA_ENTRADA N ON "
      "N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA");
  EXPECT_DOUBLE_EQ(acerto[0].AsFloat(), 11378.10);
  EXPECT_DOUBLE_EQ(acerto[1].AsFloat(), 261.90);
  EXPECT_DOUBLE_EQ(acerto[2].AsFloat(), 2.25);
  EXPECT_DOUBLE_EQ(acerto[3].AsFloat(), 11378.10);
  EXPECT_DOUBLE_EQ(acerto[4].AsFloat(), 1);
  EXPECT_EQ(acerto[5].AsString(), "1");
  EXPECT_DOUBLE_EQ(acerto[6].AsFloat(), 80);
  EXPECT_DOUBLE_EQ(acerto[7].AsFloat(), 11378.10);
  EXPECT_DOUBLE_EQ(acerto[8].AsFloat(), kCategoria);
  EXPECT_EQ(acerto[9].AsString(), "15");

  const auto item = Linha(
      "SELECT ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA "
      "FROM VORTA_PEC.ITEM_ESPECIE_NOTA");
  EXPECT_DOUBLE_EQ(item[0].AsFloat(), 1);
  EXPECT_DOUBLE_EQ(item[1].AsFloat(), 2);
  EXPECT_DOUBLE_EQ(item[2].AsFloat(), 5689.05);
  EXPECT_DOUBLE_EQ(item[3].AsFloat(), 11378.10);
  EXPECT_EQ(item[4].AsString(), "CB");
  EXPECT_EQ(db.count("VORTA_PEC.ITEM_ESPECIE_NOTA"), 1);

  EXPECT_DOUBLE_EQ(db.value("SELECT IMPOSTO_CREDITADO FROM VORTA_MAT.TRIBUTACAO_ENTRADA WHERE "
                            "CODIGO_TIPO_IMPOSTO = 9")
                       .AsFloat(),
                   261.90);
  EXPECT_EQ(db.count("VORTA_MAT.TRIBUTACAO_ENTRADA", "CODIGO_TIPO_IMPOSTO = 1"), 1);

  const auto forma = Linha(
      "SELECT CODIGO_FORMA_PAGAMENTO, PERCENTAGEM, VALOR, CODIGO_EMPENHO, "
      "SEQUENCIAL_NOTA_ENTRADA FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO");
  EXPECT_DOUBLE_EQ(forma[0].AsFloat(), 1);
  EXPECT_DOUBLE_EQ(forma[1].AsFloat(), 100);
  EXPECT_DOUBLE_EQ(forma[2].AsFloat(), 11378.10);
  EXPECT_DOUBLE_EQ(forma[3].AsFloat(), 31);
  EXPECT_DOUBLE_EQ(forma[4].AsFloat(), 1);
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_NOTA_FISCAL", "TIPO_NOTA = 'F'"), 1);
  EXPECT_DOUBLE_EQ(db.value("SELECT ID_ACERTO FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR").AsFloat(),
                   db.value("SELECT ID_ACERTO FROM VORTA_PEC.ACERTO").AsFloat());
}

}  // namespace vorta

namespace vorta {

// The receipts of a settlement paid half now and half in 30 days: the
// first pays part of the note, the last its balance, however many times
// the receipts are shown.
TEST_F(Fluxo, TheReceiptsTellPartAndBalanceAtEachPrint) {
  db.exec("UPDATE VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA SET PORCENTAGEM = 50");
  db.exec(
      "INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
      "DESCRICAO, DIAS, TIPO) VALUES (2, 2, '30 DIAS', 30, 'PR')");
  db.exec(
      "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
      "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, PORCENTAGEM, FORMA_PAGAMENTO) VALUES (82, 1, "
      "2, 50, 'PR')");
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET SEQUENCIAL_GRUPO_ICMS = 1");
  std::vector<std::vector<std::string>> impressoes;
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
    ui.onModal<TF_RFaturamentoEntrada>([&](TF_RFaturamentoEntrada& r) {
      r.RadioButton3->userClick();
      for (int vez = 0; vez < 2; ++vez) {
        ui.onModal<TF_Preview>([&](TF_Preview& p) {
          std::vector<std::string> t;
          for (const Page& pagina : p.ppViewer1->Report()->Pages().Pages)
            for (const PageItem& item : pagina.Items)
              if (const auto* x = std::get_if<TextItem>(&item)) t.push_back(x->Text);
          impressoes.push_back(t);
          p.B_Sair->userClick();
        });
        r.B_Visualiza->userClick();
      }
      r.B_Sair->userClick();
    });
    d.SpeedButton8->userClick();
  });
  ASSERT_EQ(impressoes.size(), 2u);
  // Both copies of a receipt tell the same: the first receipt part of the
  // note, the second its balance, at each print.
  for (const std::vector<std::string>& textos : impressoes) {
    std::vector<std::string> pagamentos;
    for (const std::string& t : textos)
      if (t.find("total líquido da NFF 1 de ") != std::string::npos)
        pagamentos.push_back(t.substr(0, t.find(' ')));
    EXPECT_EQ(pagamentos, (std::vector<std::string>{"parcial", "parcial", "saldo", "saldo"}));
  }
}

// A third-party note is stored only with the producer's note it stands for;
// the refused note leaves no row behind.
TEST_F(Fluxo, AThirdPartyNoteWithoutItsProducersNoteIsRefused) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    AcertoPessoaJuridica(d);
    bool aberto = false;
    ui.onModal<TF_ItemFaturamentoDetalhe>([&](TF_ItemFaturamentoDetalhe& i) {
      ui.onModal<TF_ItemFaturamentoDetalheNotasFiscais>(
          [&](TF_ItemFaturamentoDetalheNotasFiscais& n) {
            aberto = true;
            ui.expectBox("Nota Fiscal do Produtor não informada!");
            n.B_Grava->userClick();
            n.B_Sair->userClick();
          });
      i.SpeedButton17->userClick();
      i.B_Sair->userClick();
    });
    d.SpeedButton5->userClick();
    EXPECT_TRUE(aberto);
  });
  EXPECT_EQ(db.count("VORTA_PEC.ACERTO_NOTA_FISCAL"), 0);
}

// The rural promissory note of model 2 reads the first payable title: the
// due day and the amount in words, the heads in words, and, when asked for,
// the purchase contract on a page of its own with the note's instalments.
TEST_F(Fluxo, TheModelTwoRuralNoteCarriesItsContractWhenAsked) {
  db.exec("UPDATE VORTA_PEC.PARAMETROS SET SEQUENCIAL_GRUPO_ICMS = 1, MODELO_NPR = 1");
  std::vector<std::vector<std::string>> paginas;
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
    ui.onModal<TF_RFaturamentoEntrada>([&](TF_RFaturamentoEntrada& r) {
      r.RadioButton2->userClick();
      for (bool contrato : {true, false}) {
        if (r.cbContrato->Checked() != contrato) r.cbContrato->userClick();
        ui.onModal<TF_Preview>([&](TF_Preview& p) {
          for (const Page& pagina : p.ppViewer1->Report()->Pages().Pages) {
            std::vector<std::string> t;
            for (const PageItem& item : pagina.Items)
              if (const auto* x = std::get_if<TextItem>(&item)) t.push_back(x->Text);
            paginas.push_back(t);
          }
          paginas.push_back({"--"});
          p.B_Sair->userClick();
        });
        r.B_Visualiza->userClick();
      }
      r.B_Sair->userClick();
    });
    d.SpeedButton8->userClick();
  });
  auto tem = [](const std::vector<std::string>& textos, const std::string& trecho) {
    for (const std::string& t : textos)
      if (t.find(trecho) != std::string::npos) return true;
    return false;
  };
  const double valor = db.value("SELECT VALOR FROM VORTA_FIN.TITULO_PAGAR").AsFloat();
  ASSERT_EQ(paginas.size(), 5u);  // note + contract, then the note alone
  EXPECT_EQ(paginas[2], std::vector<std::string>{"--"});
  EXPECT_EQ(paginas[4], std::vector<std::string>{"--"});
  for (const auto* nota : {&paginas[0], &paginas[3]}) {
    EXPECT_TRUE(tem(*nota, "Quinze dia(s) do mês de Março de 2024"));
    EXPECT_TRUE(tem(*nota, "2 (dois) "));
    EXPECT_TRUE(tem(*nota, "conforme Nota(s) Fiscal(is) Fatura Nº(s)"));
    EXPECT_FALSE(tem(*nota, "INSTRUMENTO PARTICULAR DE COMPRA E"));
  }
  EXPECT_TRUE(tem(paginas[1], "INSTRUMENTO PARTICULAR DE COMPRA E"));
  EXPECT_TRUE(tem(paginas[1], "15/MAR/2024 - R$ " + FormatFloat("###,###,##0.00", valor)));
  EXPECT_TRUE(tem(paginas[1], "emitida em: "));
}

}  // namespace vorta
