// The cattle purchase order's saves under a database that fails: the order
// with its items, a batch put on the slaughter schedule and a batch's price
// row are whole or not there at all, whichever statement fails.
#include <gtest/gtest.h>

#include <functional>

#include "livestock/purchasing/U_OrdemCompraAlteraEscalaAbate.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

class Falhas : public PurchasingTest {
 protected:
  Falhas() {
    InsereOrdem({101});
    InsereItem(1, 101, 1, 10, 18, 300);
    InsereItem(2, 101, 2, 5, 12, 250);
  }
};

TEST_F(Falhas, AnOrderIsSavedWithItsChangesOrNotAtAll) {
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    d.DBEditQuantidadeCaminhao->typeAndLeave("2");
    d.DBMemoTransporte->typeAndLeave("Carregar na segunda cedo");
    FaultedSave save;
    save.Name = "a cattle purchase order";
    save.Save = [&d] { d.B_Grava->userClick(); };
    ExpectWholeOrNothing(save);
    SaiSemGravar(d);
  });
}

TEST_F(Falhas, ABatchPutOnTheScheduleIsWholeOrNotThere) {
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet12);
    ui.onModal<TF_OrdemCompraAlteraEscalaAbate>([&](TF_OrdemCompraAlteraEscalaAbate& e) {
      FaultedSave save;
      save.Name = "a cattle order's batch on the slaughter schedule";
      save.Save = [&e] { e.B_Novo->userClick(); };
      ExpectWholeOrNothing(save);
      e.B_Sair->userClick();
    });
    d.SpeedButton39->userClick();
    SaiSemGravar(d);
  });
}

TEST_F(Falhas, ABatchsPriceRowIsSavedWholeOrNotAtAll) {
  db.exec("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET PESO_MORTO = 0");
  InsereLote(11, 101, 1);
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
           "ID_ESPECIE_GADO, CODIGO_EMPRESA, DESCRICAO, PESO_INICIAL, PESO_FINAL, ATIVO, "
           "TIPO_DESCONTO, PERCENTUAL_DESCONTO) VALUES (6, 1, 1, 'Boi 200', 200, 220, 1, 'P', 0)",
           "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, DESCONTO) "
           "VALUES (54, 'Normal', 3)",
           "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
           "(24, 'Normal')",
           "INSERT INTO VORTA_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, "
           "TIPO_PESO, QUANTIDADE, QUANTIDADE_ACERTO, PESO, DESCONTO, PERCENTUAL_APROVEITAMENTO, "
           "DESCONTO_PESO, PESO_LIQUIDO, VALOR_UNITARIO, VALOR_UNITARIO_ORIGINAL, "
           "ID_ESPECIE_GADO_NOTA, ESPECIE_PAUTA, ID_CLASSIFICACAO_PESAGEM, ID_TIPIFICACAO_GADO, "
           "ID_QUALIDADE_CARCACA) VALUES (1, 11, 'V', 10, 10, 500, 2, 52, 0, 254.8, 300, 300, 1, "
           "1, 6, 54, 24)",
       })
    db.exec(sql);
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet12);
    d.PageControlPrecosLote->userSelect(d.TabSheetPesoVivo);
    ASSERT_FALSE(d.Q_LoteAbatePreco->IsEmpty());
    d.Q_LoteAbatePreco->Edit();
    d.Q_LoteAbatePreco->FieldByName("DESCONTO_PESO")->SetAsFloat(3);
    FaultedSave save;
    save.Name = "a cattle order's batch price row";
    save.Save = [&d] { Application().Dispatch([&d] { d.Q_LoteAbatePreco->Post(); }); };
    ExpectWholeOrNothing(save);
    d.Q_LoteAbatePreco->Cancel();
    RespondePesosDivergentes();
    SaiSemGravar(d);
  });
}

}  // namespace
}  // namespace vorta
