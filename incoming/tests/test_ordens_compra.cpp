// The purchase orders a note delivers: linking one by its document number,
// the items and totals it brings, and what refuses a link.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "incoming/U_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class OrdensCompraTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Dialogo = TF_Nota_Entrada_Detalhe_Ordem_Novo;

  OrdensCompraTest() {
    for (const char* sql : {
             "UPDATE VORTA.CONFIG_VORTA SET GERAR_ITEM_ENTRADA = 1",
             "INSERT INTO VORTA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, "
             "PERMITE_VARIAS_ORDENS_COMPRA) VALUES (1, 0)",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, UNIDADE) VALUES "
             "(10, 'SAL GROSSO', 'KG')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             // Two open orders of the carrier, one issued after the notes.
             "INSERT INTO VORTA_MAT.ORDEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
             "NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, VALOR_TOTAL, "
             "ENVIADA, APROVADO) VALUES (2024, 1, 'OC-100', 1, 50, 45360, 80, 1, 'S'), "
             "(2024, 2, 'OC-200', 1, 50, 45370, 50, 1, 'S'), "
             "(2024, 3, 'OC-300', 1, 51, 45360, 10, 1, 'S')",
             "INSERT INTO VORTA_MAT.ITEM_COMPRA (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
             "CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, "
             "APROVADO, CODIGO_ALMOXARIFADO) VALUES (2024, 1, 10, 5, 1, 20, 80, 1, 1), "
             "(2024, 2, 10, 5, 0, 10, 50, 1, 1), (2024, 3, 10, 1, 0, 10, 10, 1, 1)",
         })
      db.exec(sql);
    InsereNota({1, 101});
  }

  // Adds an order on note 101; `noDialogo` types in the order dialog.
  void AdicionaOrdem(const std::function<void(Dialogo&)>& noDialogo) {
    AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      ui.onModal<Dialogo>([&](Dialogo& o) { noDialogo(o); });
      d.b_add_ordem->userClick();
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }
  // Leaves the dialog without keeping the refused row.
  void Sai(Dialogo& o) {
    if (o.ModalResult() != mrNone) return;
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    o.B_Sair->userClick();
  }
};

TEST_F(OrdensCompraTest, AnOrderFoundByItsNumberBringsItsOpenItemsAndTotals) {
  AdicionaOrdem([&](Dialogo& o) {
    o.DBEdit1->typeAndLeave("  OC-100 ");
    EXPECT_EQ(o.lblProcesso->Caption, "/");
    EXPECT_EQ(o.lblValor->Caption, "80,00");
    o.B_Grava->userClick();
  });
  EXPECT_EQ(db.count("VORTA_MAT.ORDEM_COMPRA_ENTREGUE",
                     "SEQUENCIAL_NOTA_ENTRADA = 1 AND ANO_ORDEM_COMPRA = 2024 AND "
                     "NUMERO_ORDEM_COMPRA = 1"),
            1);
  // Four of the five units were still to come.
  EXPECT_EQ(db.value("SELECT QUANTIDADE_UND FROM VORTA_MAT.ITEM_ENTRADA").AsFloat(), 4);
  EXPECT_EQ(db.value("SELECT TOTAL_PRODUTOS FROM VORTA_MAT.NOTA_ENTRADA").AsFloat(), 80);
}

TEST_F(OrdensCompraTest, WhatRefusesALink) {
  struct Caso {
    const char* nome;
    const char* numero;
    std::string mensagem;
    TMsgDlgType tipo;
  };
  const Caso casos[] = {
      {"no number", "", "Ordem de Compra inválida!", mtInformation},
      {"another supplier's order", "OC-300", "Ordem de Compra não cadastrada ou já baixada!",
       mtWarning},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    AdicionaOrdem([&](Dialogo& o) {
      if (*c.numero) {
        ui.expectDlg(c.tipo, c.mensagem);
        o.DBEdit1->typeAndLeave(c.numero);
        EXPECT_EQ(o.DBEdit1->Text(), "");
      }
      ui.expectDlg(mtInformation, "Ordem de Compra inválida!");
      o.B_Grava->userClick();
      Sai(o);
    });
    EXPECT_EQ(db.count("VORTA_MAT.ORDEM_COMPRA_ENTREGUE"), 0);
    FechaLista();
  }
  // An order issued after the note, when the category checks it.
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET VALIDAR_EMISSAO_ORDEM_COMPRA = 1");
  AdicionaOrdem([&](Dialogo& o) {
    o.DBEdit1->typeAndLeave("OC-200");
    ui.expectDlg(mtError,
                 "A emissão da ordem compra (19/03/2024) não pode ser maior que a emissão da nota "
                 "(15/03/2024) !");
    o.B_Grava->userClick();
    Sai(o);
  });
  EXPECT_EQ(db.count("VORTA_MAT.ORDEM_COMPRA_ENTREGUE"), 0);
}

TEST_F(OrdensCompraTest, OneOrderPerNoteWhenTheCompanySaysSo) {
  db.exec(
      "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, "
      "NUMERO_ORDEM_COMPRA) VALUES (1, 2024, 2)");
  AbreLista();
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  ui.onModal<Detalhe>([&](Detalhe& d) {
    ui.expectDlg(mtError,
                 "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não "
                 "permite Várias Ordens de Compra para a mesma nota fiscal. Por favor verifique.");
    d.b_add_ordem->userClick();
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
  EXPECT_EQ(db.count("VORTA_MAT.ORDEM_COMPRA_ENTREGUE"), 1);
}

}  // namespace
