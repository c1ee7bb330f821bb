// The freight of a romaneio on its detail screen: typed by hand or taken
// from the carrier's table, split over the orders with the ICMS retained on
// interstate freight, and closed and reopened.
#include <gtest/gtest.h>

#include <functional>

#include "frame/RotinasDataSet.h"
#include "frame/U_Login_Confirmacao.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioInfoPagPrazo.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "invoicing/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "invoicing/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/ui/Keys.h"

namespace vorta {
namespace {

using Estado = InvoicingTest::Estado;
using Detalhe = TF_Faturamento_Detalhe_Romaneio;

// Shared by the detail screen and by the payment, component and instalment dialogs opened from it,
// so one constant serves each leaving question scripted below. Answering mrNo leaves without
// saving what is still pending.
constexpr const char* kPerguntaFecharFrete = "Dados alterados. Deseja gravar o registro?";

// Romaneio 3001 on vehicle 8 with two orders: 30010 (600 kg gross) to a
// client of the company's own state and 30011 (400 kg) to another state.
class FreteRomaneio : public InvoicingTest {
 protected:
  // Sets up the state the freight tests start from: manual or automatic mode is left open, and
  // each test or derived fixture picks it with CALCULA_FRETE_AUTOMATICO. The two orders weigh 1000
  // kg together, above the 800 kg of vehicle 8, so unless a test changes the capacity the load
  // counts as above it.
  FreteRomaneio() {
    Romaneio(3001, Estado::Pendente);
    db.exec("UPDATE VORTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0");
    db.exec("UPDATE VORTA_FIS.EMPRESA SET UF = 'MS'");
    // Has no WHERE, so it must run before client 11 is inserted as 'SP'. In the other order both
    // clients would be of the company's state and no order would retain ICMS.
    db.exec("UPDATE VORTA_FIN.CLIENTE SET UF = 'MS'");
    db.exec(
        "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, UF) "
        "VALUES (11, 'CLIENTE ONZE', 'SP')");
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SITUACAO, SEQUENCIAL_ROMANEIO) VALUES (30011, 30011, 1, 11, 'A', 3001)");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "QUANTIDADE, QUANTIDADE_FATURAR, QUANTIDADE_PESO_BRUTO) VALUES (30011, 30011, 4, 4, 400)");
    db.exec(
        "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO_BRUTO = 600 WHERE "
        "SEQUENCIAL_PEDIDO = 30010");
    // CODIGO_TIPO 3 ties the vehicle to the fleet type that TabelaTransportadora prices; with
    // another type the carrier's table would have no price row for it.
    db.exec(
        "INSERT INTO VORTA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, CAPACIDADE_CARGA, CODIGO_TIPO, "
        "ATIVO_INATIVO) VALUES (8, 800, 3, 'A')");
    // Modality 0 is one of the two, with 3, under which the freight value can be typed, so the
    // manual tests depend on it.
    db.exec(
        "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_VEICULO = 8, CODIGO_MODALIDADE_FRETE = 0, "
        "FRETE = 'E'");
    // The name is taken from USER so that the row belongs to whoever the database connection logs
    // in as. That row carries the right to close the freight; the test without the right sets the
    // same column to 0.
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, "
        "PERMITE_FECHAMENTO_FRETE_VENDA) SELECT 99, USER, 1 FROM DUAL");
  }

  // Freight typed by hand with the ICMS retained on it, under a freight CFOP
  // the register holds.
  void RetencaoManual() {
    // Registers 6352 as the one freight CFOP added here, so 9999 typed later counts as unknown.
    // Rate and CFOP parameters are not set by this helper: the tests that call it type both on the
    // order's row.
    db.exec(
        "INSERT INTO VORTA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) "
        "VALUES ('6352', 'FRETE', 'S')");
    Parametro("CALCULA_FRETE_AUTOMATICO", "0");
    Parametro("RETENCAO_ICMS_FRETE", "1");
  }

  // The carrier's table: company 1, carrier 5, sector 40 (code 4, 120 km),
  // fleet type 3 at 0.25 a kg, toll 50.
  void TabelaTransportadora(const char* tipoValor = "P") {
    // The rows form a chain: company 1 and carrier 5 lead to calculation 1, that to destination
    // price 1, its item for sector 40, the item's row for fleet type 3, and last the distance
    // band. Changing one key without the next breaks the lookup, and no price reaches the
    // romaneio.
    db.exec(
        "INSERT INTO VORTA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO, "
        "DISTANCIA_KM) VALUES (40, 4, 'CENTRO', 120)");
    db.exec("UPDATE VORTA_VEN.ROMANEIO SET ID_SETOR_ENTREGA = 40");
    db.exec(
        "INSERT INTO VORTA_VEN.TRANSPORTADORA_FRETE_VENDA (CODIGO_EMPRESA, "
        "SEQUENCIAL_TRANSPORTADORA, ID_CALCULO_FRETE, UTILIZA_DESPESAS_PEDAGIO, VALOR_PEDAGIO) "
        "VALUES (1, 5, 1, 1, 50)");
    db.exec(
        "INSERT INTO VORTA_VEN.CALCULO_FRETE (ID_CALCULO_FRETE, ID_PRECO_FRETE_DESTINO) "
        "VALUES (1, 1)");
    // The value type decides how the table is read. The tests pass 'P', 'M' and 'FB' to see
    // different parts of the table box, and 'K' to have the calculation refused as a weight-band
    // table.
    db.exec(
        "INSERT INTO VORTA_VEN.PRECO_FRETE_DESTINO_ITEM (ID_PRECO_FRETE_DESTINO_ITEM, "
        "ID_PRECO_FRETE_DESTINO, ID_SETOR_ENTREGA, TIPO_VALOR) VALUES (1, 1, 40, :T)",
        {{"T", Variant(tipoValor)}});
    // The agreed 900 kg lies below the 1000 kg the two orders weigh, which is what brings up the
    // caption about the weight above the agreement.
    db.exec(
        "INSERT INTO VORTA_VEN.PRECO_FRETE_DESTINO_FROTA (ID_PRECO_FRETE_DESTINO_FROTA, "
        "ID_PRECO_FRETE_DESTINO_ITEM, TIPO_FROTA, VALOR, PESO_MAXIMO) VALUES (1, 1, 3, 0.25, "
        "900)");
    db.exec(
        "INSERT INTO VORTA_VEN.PRECO_FRETE_DESTINO (ID_PRECO_FRETE_DESTINO, DESCRICAO) "
        "VALUES (1, 'CAPITAL')");
    db.exec(
        "INSERT INTO VORTA_FRO.TIPO_FROTA (ID_TIPO_FROTA, DESCRICAO, CAPACIDADE_KG) "
        "VALUES (3, 'TRUCK', 14000)");
    // The sector's 120 km is 20 km past the start of this 100-200 band. The expected bonuses
    // follow from that: 20 x 0.1 = 2.00 for the distance and 20 x 0.05 = 1.00 for the weight.
    db.exec(
        "INSERT INTO VORTA_VEN.PRECO_FRETE_FAIXA_KM (ID_PRECO_FRETE_FAIXA_KM, "
        "ID_PRECO_FRETE_DESTINO_FROTA, FAIXA_KM_INICIAL, FAIXA_KM_FINAL, FATOR, TIPO, "
        "VALOR_BONUS_KM, VALOR_BONUS_KM_PESO) VALUES (1, 1, 100, 200, 1.5, 'R', 0.1, 0.05)");
  }

  // Opens the freight mode of romaneio 3001 and runs `acao` on the screen.
  void Frete(const std::function<void(Detalhe&)>& acao) {
    // A test may call this several times, and the list screen stays open between calls. Data
    // changed by SQL after the first call may therefore need a new search in the list before the
    // next one, as the modality test does.
    TF_Faturamento& f = F_Faturamento ? *F_Faturamento : Abre();
    Marca(f.grdRomaneioDBTableView1, 3001);
    bool aberto = false;
    // The handler has to be registered before the click, because the modal screen runs inside it.
    // The checks in `acao` run only if the screen opens; `aberto` makes the test fail when it does
    // not, instead of passing with nothing checked.
    ui.onModal<Detalhe>([&](Detalhe& d) {
      aberto = true;
      d.pgc_dados_gerais->SetActivePage(d.tbsFrete);
      acao(d);
      // An action that saves can close the screen itself. There is then no leaving to script, and
      // an expected question would stay unanswered.
      if (!d.Visible()) return;
      // The question is expected only when the romaneio has a pending or unsaved change, since a
      // scripted dialog that never comes would be as wrong as an unscripted one. The answer is
      // always no, so a test that wants typed romaneio values stored has to save within `acao`;
      // what the screen or its dialogs write at once stays written.
      if (d.MainTable->UpdatesPending() || RegistroAlterado(d.MainTable))
        ui.expectDlg(mtConfirmation, kPerguntaFecharFrete).reply(mrNo);
      d.B_Sair->userClick();
    });
    Application().Dispatch([&] { f.b_frete->Click(); });
    EXPECT_TRUE(aberto);
  }

  // NVL turns null into 0, so a result of 0 means either; use Romaneio3001 or a query where the
  // difference matters. The column name is joined into the SQL text because an identifier cannot
  // be bound, and the order has to exist, as the first row is read without a check.
  double Pedido(int pedido, const char* coluna) {
    return db
        .exec(std::string("SELECT NVL(") + coluna +
                  ", 0) FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
              {{"P", Variant(pedido)}})
        .Rows[0][0]
        .AsFloat();
  }
  // Returns the raw Variant, unlike Pedido, so the closing tests can tell a null date or user from
  // a value.
  Variant Romaneio3001(const char* coluna) {
    return db
        .exec(std::string("SELECT ") + coluna +
              " FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 3001")
        .Rows[0][0];
  }
};

// By hand the price per kg is charged to each order by its gross weight; the
// interstate order's share carries the retention at the parameters' rate and
// CFOP. Above the vehicle's capacity each order pays price x weight; at or
// below it the full vehicle's price is split by weight.
TEST_F(FreteRomaneio, ManualFreightIsSplitOverTheOrdersWithTheRetention) {
  // `base` and `retido` are what interstate order 30011 must show for the given vehicle capacity;
  // the amounts to pay are the same in both cases and are checked as constants.
  struct Caso {
    double capacidade;
    double base;
    double retido;
  };
  // The load is 1000 kg. Capacity 800 is exceeded: 3.0864 x 400 = 1234.56, and 12% of it is
  // 148.1472, rounded to 148.15. Capacity 2000 is not: the full vehicle costs 3.0864 x 2000 =
  // 6172.80, of which 400/1000 is 2469.12, and 12% of that is 296.2944, rounded to 296.29.
  for (const Caso& c : {Caso{800, 1234.56, 148.15}, Caso{2000, 2469.12, 296.29}}) {
    SCOPED_TRACE(c.capacidade);
    db.exec("UPDATE VORTA_FRO.EQUIPAMENTO SET CAPACIDADE_CARGA = :C",
            {{"C", Variant(c.capacidade)}});
    // Clears what the first pass stored on the orders, so the rate, CFOP and retained value found
    // after the second pass come from that pass. The base needs no reset, because its expected
    // value differs between the passes.
    db.exec(
        "UPDATE VORTA_VEN.PEDIDO SET FRETE_ALIQUOTA_ICMS_RETENCAO = 0, "
        "FRETE_CFOP_RETENCAO = 0, FRETE_VALOR_ICMS_RETENCAO = NULL");
    Parametro("CALCULA_FRETE_AUTOMATICO", "0");
    Parametro("RETENCAO_ICMS_FRETE", "1");
    Parametro("RETENCAO_ICMS_FRETE_ALIQUOTA", "12");
    // The CFOP carries its own SQL quotes, being text in the parameters, while the rate is given
    // as a bare number. On the order it is read back as the number 6352.
    Parametro("RETENCAO_ICMS_FRETE_CFOP", "'6352'");
    Frete([&](Detalhe& d) {
      // One order to another state is enough to turn the retention on for the romaneio and to show
      // its column in the grid, though the order within the state retains nothing.
      EXPECT_TRUE(d.ReterICMSFrete());
      EXPECT_TRUE(
          d.cxGrid1DBTableView1->GetColumnByFieldName("FRETE_VALOR_ICMS_RETENCAO")->Visible);
      // Leaving the field starts the split, and the decimal separator is a comma. The value is a
      // price per kg, not the total.
      d.edtValorFrete->typeAndLeave("3,0864");
      EXPECT_EQ(d.MainTable->State(), dsEdit);
      d.B_Grava->userClick();
    });
    EXPECT_TRUE(takeErrors().empty());
    // 3.0864 x 600 = 1851.84 and 3.0864 x 400 = 1234.56, together 3086.40. These hold for both
    // capacities: the full vehicle's price shows only in the retention base, not in what the
    // orders pay.
    EXPECT_DOUBLE_EQ(Pedido(30010, "VALOR_FRETE_PAGAR"), 1851.84);
    EXPECT_DOUBLE_EQ(Pedido(30011, "VALOR_FRETE_PAGAR"), 1234.56);
    EXPECT_DOUBLE_EQ(Romaneio3001("VALOR_FRETE").AsFloat(), 3086.40);
    // The typed price per kg is kept beside the total, in its own column.
    EXPECT_DOUBLE_EQ(Romaneio3001("VALOR_FRETE_TABELA").AsFloat(), 3.0864);
    // Only the interstate order retains.
    EXPECT_DOUBLE_EQ(Pedido(30010, "FRETE_VALOR_ICMS_RETENCAO"), 0);
    EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_BASE_ICMS_RETENCAO"), c.base);
    EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_VALOR_SERVICO_RETENCAO"), c.base);
    EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_ALIQUOTA_ICMS_RETENCAO"), 12);
    EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_CFOP_RETENCAO"), 6352);
    EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_VALOR_ICMS_RETENCAO"), c.retido);
  }
}

// Taking an order out of the allocation in the manual grid writes it at once
// and recalculates the romaneio's freight without it.
TEST_F(FreteRomaneio, AnOrderTakenOutOfTheAllocationPaysNothing) {
  Parametro("CALCULA_FRETE_AUTOMATICO", "0");
  Frete([&](Detalhe& d) {
    // The price must be there first, as the recalculation after the toggle multiplies it again by
    // the weights still in the allocation.
    d.edtValorFrete->typeAndLeave("3,0864");
    d.pgc_dados_gerais->SetActivePage(d.tbsDadosGerais);
    d.PageControl1->SetActivePage(d.tbsFretesPedidoManual);
    TcxGridDBTableView* grade = d.cxGrid1DBTableView1;
    // Rows count from 0, so row 1 is the second order, 30011. Its 1234.56 leaves the total of
    // 3086.40, and the romaneio keeps the 1851.84 of order 30010.
    grade->userToggleCell(1, grade->GetColumnByFieldName("RATEIO_FRETE"));
    EXPECT_EQ(d.MainTable->State(), dsEdit);
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_FRETE")->AsFloat(), 1851.84);
  });
  EXPECT_TRUE(takeErrors().empty());
  // Nothing here pressed the save button, and a leaving question would have been answered no.
  // Finding the values stored shows that the toggle itself wrote them, the romaneio's total
  // included.
  EXPECT_DOUBLE_EQ(Pedido(30011, "RATEIO_FRETE"), 0);
  EXPECT_DOUBLE_EQ(Pedido(30011, "VALOR_FRETE_PAGAR"), 0);
  EXPECT_DOUBLE_EQ(Pedido(30010, "VALOR_FRETE_PAGAR"), 1851.84);
  EXPECT_DOUBLE_EQ(Romaneio3001("VALOR_FRETE").AsFloat(), 1851.84);
}

// A new base or rate typed on an order's row gives its retained value; an
// unknown CFOP is refused and cleared.
TEST_F(FreteRomaneio, EditingAnOrdersRetention) {
  RetencaoManual();
  Frete([&](Detalhe& d) {
    TQuery& q = *d.Q_PedidoFrete;
    ASSERT_TRUE(q.Locate("SEQUENCIAL_PEDIDO", Variant(30011)));
    Application().Dispatch([&] {
      q.Edit();
      // Base 1000 at 7% gives the 70.00 checked at the end. The retained value is never set here;
      // it has to be derived from these fields when the row is edited and posted.
      q.FieldByName("FRETE_BASE_ICMS_RETENCAO")->SetValue(Variant(1000.0));
      q.FieldByName("FRETE_ALIQUOTA_ICMS_RETENCAO")->SetValue(Variant(7.0));
      q.FieldByName("FRETE_CFOP_RETENCAO")->SetValue(Variant(6352));
      q.Post();
    });
    // The row is located again because posting may leave the cursor on another order, and the next
    // edit must hit 30011.
    ASSERT_TRUE(q.Locate("SEQUENCIAL_PEDIDO", Variant(30011)));
    ui.expectDlg(mtError, "O cfop informado não foi encontrado, por favor verifique!");
    Application().Dispatch([&] {
      q.Edit();
      q.FieldByName("FRETE_CFOP_RETENCAO")->SetValue(Variant(9999));
      q.Post();
    });
    // The refusal empties the field but leaves the row in edit. Cancelling it is needed: leaving
    // the screen writes an order row still being edited, which would replace the stored 6352 with
    // null.
    EXPECT_TRUE(q.FieldByName("FRETE_CFOP_RETENCAO")->IsNull());
    q.Cancel();
  });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_VALOR_ICMS_RETENCAO"), 70);
  EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_CFOP_RETENCAO"), 6352);
}

// A modality whose freight is not the plant's (1, 2, 4, 9) hides the filler
// panel and, in the manual mode, keeps the freight value from being typed;
// 0 and 3 show the panel and take the value.
TEST_F(FreteRomaneio, TheModalityDecidesWhetherTheFreightValueIsTyped) {
  Parametro("CALCULA_FRETE_AUTOMATICO", "0");
  // Each modality goes through the same open list, from the two that allow typing to the four that
  // do not, so a state left over from the previous pass would show up.
  for (int modalidade : {0, 3, 1, 2, 4, 9}) {
    SCOPED_TRACE(modalidade);
    db.exec("UPDATE VORTA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = :M",
            {{"M", Variant(modalidade)}});
    // The rule under check: 0 and 3 are the plant's own freight. Panel, enabled state and colour
    // must all follow this one condition, or the field would look editable while being locked.
    const bool propria = modalidade == 0 || modalidade == 3;
    // The list read its rows before the update above, so it has to search again. On the first pass
    // no list is open yet and Frete opens it.
    if (F_Faturamento) F_Faturamento->B_Localiza->userClick();  // the modality now stored
    Frete([&](Detalhe& d) {
      EXPECT_EQ(d.pnlVazio->Visible(), propria);
      EXPECT_EQ(d.edtValorFrete->Enabled(), propria);
      EXPECT_EQ(d.edtValorFrete->Color, propria ? clWindow : clMenu);
    });
    EXPECT_TRUE(takeErrors().empty());
  }
}

// An order's freight row still being edited when the clerk leaves the
// screen is written, as the items are: nothing typed is lost on the way out.
TEST_F(FreteRomaneio, LeavingTheScreenWritesTheOrderRowBeingEdited) {
  RetencaoManual();
  Frete([&](Detalhe& d) {
    TQuery& q = *d.Q_PedidoFrete;
    ASSERT_TRUE(q.Locate("SEQUENCIAL_PEDIDO", Variant(30011)));
    Application().Dispatch([&] {
      q.Edit();
      q.FieldByName("FRETE_BASE_ICMS_RETENCAO")->SetValue(Variant(1000.0));
      q.FieldByName("FRETE_ALIQUOTA_ICMS_RETENCAO")->SetValue(Variant(7.0));
      // The row stays in edit, with no Post. Frete then presses the exit button, and that alone
      // has to post it and derive 70.00 from 1000 at 7%. Even a no to the leaving question does
      // not discard it, because it belongs to the orders' dataset and not to the romaneio's.
      q.FieldByName("FRETE_CFOP_RETENCAO")->SetValue(Variant(6352));
    });
  });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_VALOR_ICMS_RETENCAO"), 70);
  EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_CFOP_RETENCAO"), 6352);
}

TEST_F(FreteRomaneio, OrdersOfTheCompanysOwnStateRetainNothing) {
  // Moves client 11 into the company's state as well. The retention parameter and a 12% rate are
  // both on, so the state alone accounts for the result.
  db.exec("UPDATE VORTA_FIN.CLIENTE SET UF = 'MS'");
  Parametro("CALCULA_FRETE_AUTOMATICO", "0");
  Parametro("RETENCAO_ICMS_FRETE", "1");
  Parametro("RETENCAO_ICMS_FRETE_ALIQUOTA", "12");
  Frete([&](Detalhe& d) {
    EXPECT_FALSE(d.ReterICMSFrete());
    EXPECT_FALSE(d.cxGrid1DBTableView1->GetColumnByFieldName("FRETE_VALOR_ICMS_RETENCAO")->Visible);
    d.edtValorFrete->typeAndLeave("1");
    d.B_Grava->userClick();
  });
  EXPECT_TRUE(takeErrors().empty());
  // Price 1 x 400 kg. The freight is still split and paid as usual; only the retention stays at
  // zero and its column hidden.
  EXPECT_DOUBLE_EQ(Pedido(30011, "VALOR_FRETE_PAGAR"), 400);
  EXPECT_DOUBLE_EQ(Pedido(30011, "FRETE_VALOR_ICMS_RETENCAO"), 0);
}

// The table's price and toll come into the romaneio when the screen opens;
// "Calcular Frete" charges price x gross weight plus the toll, split by weight.
TEST_F(FreteRomaneio, AutomaticFreightComesFromTheCarriersTable) {
  TabelaTransportadora();
  Parametro("CALCULA_FRETE_AUTOMATICO", "1");
  Frete([&](Detalhe& d) {
    EXPECT_EQ(d.lblValorFrete->Caption, "Valor Frete (Kg)");
    // Already filled before any calculation: opening the screen copies the table's price to the
    // romaneio, and the button below only multiplies it.
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_FRETE_TABELA")->AsFloat(), 0.25);
    EXPECT_TRUE(d.btnCalcularFrete->Enabled());
    ui.expectDlg(mtConfirmation, "Deseja calcular o frete ?").reply(mrYes);
    ui.expectDlg(mtInformation, "Frete Calculado !");
    d.btnCalcularFrete->userClick();
    // 0.25 x 1000 kg = 250, plus the toll of 50, gives 300. The toll is split by weight with the
    // rest: 600/1000 of 300 is 180 for order 30010 and 400/1000 is 120 for order 30011.
    EXPECT_DOUBLE_EQ(d.Q_ValorFrete->FieldByName("VALOR_FRETE")->AsFloat(), 300);
    d.B_Grava->userClick();
  });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_DOUBLE_EQ(Pedido(30010, "VALOR_FRETE_PAGAR"), 180);
  EXPECT_DOUBLE_EQ(Pedido(30011, "VALOR_FRETE_PAGAR"), 120);
  EXPECT_DOUBLE_EQ(Romaneio3001("VALOR_FRETE").AsFloat(), 300);
  EXPECT_DOUBLE_EQ(Romaneio3001("VALOR_PEDAGIO").AsFloat(), 50);
}

// The "Tabela Frete" box shows the price row of the romaneio's sector,
// vehicle fleet and distance band (120 km in the 100-200 band; the load of
// 1000 kg is above the 900 kg agreed).
TEST_F(FreteRomaneio, TheFreightTableBoxShowsTheApplicableRow) {
  struct Caso {
    const char* tipoValor;
    // Which of the three parts of the box is visible for the value type: the closed price, the
    // factor per km or the bonus panel. Exactly one is, in each case below.
    bool valor, porKm, bonus;
  };
  for (const Caso& c : {Caso{"P", true, false, false}, Caso{"M", false, true, false},
                        Caso{"FB", false, false, true}}) {
    SCOPED_TRACE(c.tipoValor);
    // Each pass inserts the same rows with the same ids again, so the previous pass's table must
    // go first. Otherwise the chain of keys would find doubled rows, one of them with the old
    // value type.
    db.exec("DELETE FROM VORTA_VEN.SETOR_ENTREGA");
    db.exec("DELETE FROM VORTA_VEN.TRANSPORTADORA_FRETE_VENDA");
    db.exec("DELETE FROM VORTA_VEN.CALCULO_FRETE");
    db.exec("DELETE FROM VORTA_VEN.PRECO_FRETE_DESTINO_ITEM");
    db.exec("DELETE FROM VORTA_VEN.PRECO_FRETE_DESTINO_FROTA");
    db.exec("DELETE FROM VORTA_VEN.PRECO_FRETE_DESTINO");
    db.exec("DELETE FROM VORTA_FRO.TIPO_FROTA");
    db.exec("DELETE FROM VORTA_VEN.PRECO_FRETE_FAIXA_KM");
    TabelaTransportadora(c.tipoValor);
    db.exec("UPDATE VORTA_FIN.CLIENTE SET ID_SETOR_ENTREGA = 40");
    Parametro("CALCULA_FRETE_AUTOMATICO", "1");
    Frete([&](Detalhe& d) {
      // The captions are filled for every value type and only the visibility changes, so the same
      // texts are expected in all three passes.
      EXPECT_EQ(d.lblTabela->Caption, "1 - CAPITAL");
      EXPECT_EQ(d.lblTipoFrota->Caption, "TRUCK");
      // This is the capacity of vehicle 8 itself, not the 14000 kg registered for its fleet type.
      EXPECT_EQ(d.lblCapacidadeKg->Caption, "800,000");
      EXPECT_EQ(d.lblValorTabela->Visible(), c.valor);
      EXPECT_EQ(d.lblValorTabela->Caption, "0,25");
      EXPECT_EQ(d.lblPorKm->Visible(), c.porKm);
      EXPECT_EQ(d.lblPorKm->Caption, "- Fator:1,5 Peso Real(Bruto) qdo acima da capacidade");
      EXPECT_EQ(d.pnlBonus->Visible(), c.bonus);
      EXPECT_EQ(d.lblBonusKm->Caption, "2,00");
      EXPECT_EQ(d.lblBonusPeso->Caption, "1,00");
      // Table price 0.25 plus the bonuses 2.00 and 1.00.
      EXPECT_EQ(d.lblTotalFreteTabela->Caption, "3,25");
      EXPECT_EQ(d.LABEL_PESO_ACIMA->Caption, "(Acima Peso Combinado 900,000 Kg)");
      // The clerk reads each value by the caption beside it.
      auto legendas = [](TWinControl* pai) {
        // Puts '|' after each caption, and the callers add one in front, so a search for
        // "|Tabela|" matches a whole caption and not part of a longer one. Only direct children
        // are read, which is why the bonus panel is searched separately from the group box.
        std::string r;
        for (int i = 0; i < pai->ControlCount(); ++i)
          if (auto* l = dynamic_cast<TLabel*>(pai->Controls(i))) r += l->Caption + "|";
        return r;
      };
      for (const char* t : {"|Tabela|", "|Tipo Frota|", "|Capacidade Kg|"})
        EXPECT_NE(("|" + legendas(d.grpTabelaFrete)).find(t), std::string::npos) << t;
      for (const char* t : {"|Valor Fechado|", "|Bônus KM|", "|Bônus Peso|", "|Total Frete|"})
        EXPECT_NE(("|" + legendas(d.pnlBonus)).find(t), std::string::npos) << t;
    });
    EXPECT_TRUE(takeErrors().empty());
  }
}

// The tab shows the load against the vehicle and the scale: the sector's
// distance, the romaneio's net and gross weights, the latest weighing of its
// plate around its departure, the vehicle's capacity and the expenses.
TEST_F(FreteRomaneio, TheFreightTabShowsTheLoadAgainstTheVehicleAndTheScale) {
  TabelaTransportadora();
  // Gives net weights of 585 and 385 kg, so the 970 expected for the romaneio is a sum over both
  // orders and cannot be confused with the gross 1000.
  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_PESO = QUANTIDADE_PESO_BRUTO - 15");
  db.exec(
      "UPDATE VORTA_VEN.ROMANEIO SET PLACA_VEICULO = 'ABC1234', DATA_SAIDA = :D, "
      "DESPESA_ADICIONAL_FRETE = 12.5",
      {{"D", Variant(TDateTime(kHoje))}});
  // Yesterday's and today's weighings of the plate; a later one cancelled,
  // one of another plate and one of the day before yesterday.
  const struct {
    int id;
    const char* placa;
    // `dias` counts back from the departure day, and a quarter of a day is added on insert. So 1
    // is the day before at 06:00, 0 the day itself at 06:00, and -0.5 the same day at 18:00.
    double dias, liquido;
    int cancelado;
  } pesagens[] = {{1, "ABC1234", 1, 900, 0},
                  {2, "ABC1234", 0, 990.5, 0},
                  {3, "ABC1234", -0.5, 1, 1},
                  {4, "XYZ9876", -0.5, 2, 0},
                  {5, "ABC1234", 2, 3, 0}};
  // Weighing 2 with 990.5 must win. 1 is older; 3 and 4 are later than 2, so either would be shown
  // if the cancelled mark or the plate were ignored; 5 is from two days before.
  for (const auto& p : pesagens)
    db.exec(
        "INSERT INTO VORTA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, DATA_CRIACAO, "
        "PESO_LIQUIDO, CANCELADO) VALUES (:I, 1, :P, :D, :L, :C)",
        {{"I", Variant(p.id)},
         {"P", Variant(p.placa)},
         {"D", Variant(TDateTime(kHoje - p.dias + 0.25))},
         {"L", Variant(p.liquido)},
         {"C", Variant(p.cancelado)}});
  Frete([&](Detalhe& d) {
    EXPECT_EQ(d.DBEdit_DistanciaKm->Text(), "120,00");
    EXPECT_EQ(d.DBEdit_PesoLiquido->Text(), "970,000");
    EXPECT_EQ(d.DBEdit_PesoBruto->Text(), "1.000,000");
    EXPECT_EQ(d.DBEdit_PesoBalancao->Text(), "990,50");
    EXPECT_EQ(d.DBEdit_CapacidadeVeiculo->Text(), "800,00");
    EXPECT_EQ(d.DBEdit_DespesaAdicional->Text(), "12,50");
    // These fields only inform the clerk: they come from the sector, the items, the scale and the
    // vehicle, or are kept elsewhere, and must not be typed over here.
    for (TDBEdit* e :
         {d.DBEdit_DistanciaKm, d.DBEdit_PesoLiquido, d.DBEdit_PesoBruto, d.DBEdit_PesoBalancao,
          d.DBEdit_CapacidadeVeiculo, d.DBEdit_DespesaAdicional})
      EXPECT_TRUE(e->ReadOnly) << e->Name();
  });
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(FreteRomaneio, ClosingAndReopeningTheFreightRecordWhoAndWhen) {
  Parametro("CALCULA_FRETE_AUTOMATICO", "0");
  Frete([&](Detalhe& d) {
    EXPECT_EQ(d.b_FecharFrete->Caption, "Fechar Frete");
    ui.expectDlg(mtConfirmation, "Deseja fechar o cálculo do frete ?").reply(mrYes);
    d.b_FecharFrete->userClick();
    EXPECT_EQ(d.b_FecharFrete->Caption, "Reabrir Frete");
    // Read while the screen is still open, with no save in between: closing the freight writes
    // date and user at once. The user is the database login, the same one the fixture gave the
    // right to.
    EXPECT_FALSE(Romaneio3001("DATA_FECHAMENTO_FRETE").IsNull());
    EXPECT_EQ(Romaneio3001("USUARIO_FECHAMENTO_FRETE").AsString(),
              db.exec("SELECT USER FROM DUAL").Rows[0][0].AsString());

    ui.expectDlg(mtConfirmation, "Deseja desfazer o fechamento do cálculo do frete ?").reply(mrYes);
    d.b_FecharFrete->userClick();
    EXPECT_EQ(d.b_FecharFrete->Caption, "Fechar Frete");
    // Reopening has to clear both columns together; a user left without a date would still name
    // someone for a closing that no longer exists.
    EXPECT_TRUE(Romaneio3001("DATA_FECHAMENTO_FRETE").IsNull());
    EXPECT_TRUE(Romaneio3001("USUARIO_FECHAMENTO_FRETE").IsNull());
  });
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(FreteRomaneio, WithoutTheRightTheFreightCannotBeClosed) {
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_FECHAMENTO_FRETE_VENDA = 0");
  // The right is checked in both modes, because the automatic one locks more: there the
  // calculation button and the freight tab are disabled too, while the allocation column of the
  // automatic grid stays editable.
  for (const char* automatico : {"0", "1"}) {
    SCOPED_TRACE(automatico);
    Parametro("CALCULA_FRETE_AUTOMATICO", automatico);
    Frete([&](Detalhe& d) {
      EXPECT_FALSE(d.b_FecharFrete->Enabled());
      if (automatico[0] == '1') {
        EXPECT_FALSE(d.btnCalcularFrete->Enabled());
        // The client freight and allocation columns stay editable.
        EXPECT_TRUE(
            d.cxGridAutomaticoDBTableView1->GetColumnByFieldName("RATEIO_FRETE")->Options.Editing);
        EXPECT_FALSE(d.tbsFrete->Enabled());
      }
    });
    EXPECT_TRUE(takeErrors().empty());
  }
}

// "&Alterar": an authorised user changes the table's values with a
// justification of at least 15 characters.
TEST_F(FreteRomaneio, AnAuthorisedChangeOfTheFreightNeedsAJustification) {
  TabelaTransportadora();
  Parametro("CALCULA_FRETE_AUTOMATICO", "1");
  // Both users log in with a correct password, so the refusal of JOAO can come only from the
  // right. He has no employee row at all, while MARIA has one that allows closing the freight.
  db.addUser("MARIA", "segredo");
  db.addUser("JOAO", "segredo");
  db.exec(
      "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, "
      "PERMITE_FECHAMENTO_FRETE_VENDA) VALUES (98, 'MARIA', 1)");
  // Only queues the answers for the next login dialog; it must be called right before the click
  // that opens that dialog. The user name is captured by value because the handler runs after this
  // call has returned.
  auto confirma = [this](const char* usuario) {
    ui.onModal<TF_Login_Confirmacao>([usuario](TF_Login_Confirmacao& f) {
      f.Usuario->typeAndLeave(usuario);
      f.Senha->typeText("segredo");
      f.pressKey(VK_RETURN);
    });
  };
  Frete([&](Detalhe& d) {
    confirma("JOAO");
    ui.expectDlg(mtError, "Usuário sem permissão para alterar o frete !");
    d.btnAlterar->userClick();

    confirma("MARIA");
    ui.onModal<TF_Faturamento_Detalhe_Romaneio_Frete>(
        [&](TF_Faturamento_Detalhe_Romaneio_Frete& f) {
          // The flag on the list screen is up while the dialog is open and has to be down again
          // once it closes, which is checked after the click.
          EXPECT_TRUE(F_Faturamento->GravandoFreteRomaneio);
          EXPECT_EQ(f.lblValorFrete->Caption, "Valor Frete (Kg)");
          EXPECT_TRUE(f.DBEdit_ValorSeguro->ReadOnly);  // the table does not let it change
          f.DBEdit_ValorFrete->typeAndLeave("0,3");
          // This text has 12 characters and is refused; the dialog stays open with the typed 0,3
          // kept. The second text has 18 and passes.
          f.DBMemo_Justificativa->typeAndLeave("curta demais");
          ui.expectDlg(mtWarning,
                       "É Necessário informar uma Justificativa maior que 15 caracteres");
          f.B_Grava->userClick();
          f.DBMemo_Justificativa->typeAndLeave("tabela renegociada");
          f.B_Grava->userClick();
        });
    d.btnAlterar->userClick();
    EXPECT_FALSE(F_Faturamento->GravandoFreteRomaneio);
    EXPECT_EQ(d.MainTable->State(), dsEdit);
  });
  EXPECT_TRUE(takeErrors().empty());
  // The detail screen was left without its own save, so the new price and the justification were
  // written by the dialog's save.
  EXPECT_DOUBLE_EQ(Romaneio3001("VALOR_FRETE_TABELA").AsFloat(), 0.3);
  EXPECT_EQ(Romaneio3001("JUSTIFICATIVA_ALTERACAO_FRETE").AsString(), "tabela renegociada");
}

struct RecusaDoFrete {
  // More than a label: the test body compares it with "WeightBandTable", "ZeroPrice" and
  // "NoCarrier" to choose the table type, the price and the field to empty. Renaming a case here
  // without changing those comparisons changes what it checks.
  const char* nome;
  const char* automatico;
  const char* preparo;  // SQL run before the screen opens ("" for none)
  bool calcular;        // "Calcular Frete" (else "Fechar Frete")
  TMsgDlgType tipo;
  const char* mensagem;
};

class RecusaFrete : public FreteRomaneio, public ::testing::WithParamInterface<RecusaDoFrete> {};

TEST_P(RecusaFrete, RefusesAndWritesNothing) {
  const RecusaDoFrete& c = GetParam();
  Parametro("CALCULA_FRETE_AUTOMATICO", c.automatico);
  // 'K' makes the table a weight-band one, which this screen does not calculate. The other cases
  // use the per-kg table, so that they get as far as their own refusal.
  TabelaTransportadora(std::string(c.nome) == "WeightBandTable" ? "K" : "P");
  if (*c.preparo) db.exec(c.preparo);
  auto pedidos = [this] {
    return db.exec("SELECT * FROM VORTA_VEN.PEDIDO ORDER BY SEQUENCIAL_PEDIDO").Rows;
  };
  const auto antes = pedidos();
  // Kept because some cases start with a freight already closed: the refusal must leave such a
  // closing in place as well as not create a new one.
  const Variant fechamento = Romaneio3001("DATA_FECHAMENTO_FRETE");
  Frete([&](Detalhe& d) {
    if (c.calcular) {
      // Sets the price on the open record, whatever the table brought in when the screen opened,
      // so a zero price is possible although the table holds 0.25.
      d.MainTable->FieldByName("VALOR_FRETE_TABELA")
          ->SetValue(std::string(c.nome) == "ZeroPrice" ? Variant(0.0) : Variant(0.25));
      ui.expectDlg(mtConfirmation, "Deseja calcular o frete ?").reply(mrYes);
      ui.expectDlg(c.tipo, c.mensagem);
      // A closed freight has the button disabled; the handler still refuses.
      Application().Dispatch([&] { d.b_CalcularFreteClick(nullptr); });
    } else {
      // Empties the carrier or the vehicle on the open record only. The check must look at what is
      // on screen, since the database still holds both.
      d.MainTable
          ->FieldByName(std::string(c.nome) == "NoCarrier" ? "SEQUENCIAL_TRANSPORTADORA"
                                                           : "CODIGO_VEICULO")
          ->SetValue(Variant());
      ui.expectDlg(c.tipo, c.mensagem);
      d.b_FecharFrete->userClick();
    }
  });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(pedidos(), antes);
  EXPECT_EQ(Romaneio3001("DATA_FECHAMENTO_FRETE").IsNull(), fechamento.IsNull());
}

// The first two cases prepare the same closed freight and differ only in the table type. Their
// different messages fix the order of the checks: the table type is looked at before the closing.
const RecusaDoFrete kRecusasDoFrete[] = {
    // The weight-band table is refused even on a closed freight.
    {"WeightBandTable", "1", "UPDATE VORTA_VEN.ROMANEIO SET DATA_FECHAMENTO_FRETE = 45000", true,
     mtError,
     "ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado "
     "somente no programa de Fechamento Frete Venda."},
    {"ClosedFreight", "1", "UPDATE VORTA_VEN.ROMANEIO SET DATA_FECHAMENTO_FRETE = 45000", true,
     mtError,
     "ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta "
     "operação deverá ser desfeito o fechamento do mesmo !"},
    {"ZeroPrice", "1", "", true, mtError,
     "ATENÇÃO: Para calcular o frete é necessário informar o Valor Frete (Kg), existente no "
     "quadro \"Fretes\" !"},
    {"NoCarrier", "0", "", false, mtWarning,
     "Atenção! É necessário informar a Transportadora. Por favor verifique."},
    {"NoVehicle", "0", "", false, mtWarning,
     "Atenção! É necessário informar o Veículo. Por favor verifique."},
};

// The case name becomes part of the test name, so it must be unique within the table and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Casos, RecusaFrete, ::testing::ValuesIn(kRecusasDoFrete),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(FreteRomaneio, ManualFreightNeedsAVehicle) {
  Parametro("CALCULA_FRETE_AUTOMATICO", "0");
  Frete([&](Detalhe& d) {
    // Without a vehicle there is no capacity to compare the load with, so leaving the price field
    // warns and order 30011 gets no freight.
    d.MainTable->FieldByName("CODIGO_VEICULO")->SetValue(Variant());
    ui.expectDlg(mtWarning, "ATENÇÃO! É necessário informar o veículo.");
    d.edtValorFrete->typeAndLeave("2");
  });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_DOUBLE_EQ(Pedido(30011, "VALOR_FRETE_PAGAR"), 0);
}

// A container freight different from the romaneio's is offered; taking it
// puts it on the romaneio.
TEST_F(FreteRomaneio, TheContainersFreightIsOfferedWhenItDiffers) {
  db.exec(
      "INSERT INTO VORTA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER, "
      "VALOR_FRETE) VALUES (1, 30010, 'C-1', 500)");
  Parametro("CALCULA_FRETE_AUTOMATICO", "0");
  Frete([&](Detalhe& d) {
    // The box quotes both values with four decimals: 500 from the container and 0 from the
    // romaneio. Yes copies the container's value to the romaneio, which is why the second call
    // below finds them equal and must show no box.
    ui.expectBox(
          "O Valor do Frete informado no Container(500,0000) está diferente do valor informado "
          "no Fechamento dessa tela(0,0000).\rDeseja usar o valor informado no Container?")
        .reply(IDYES);
    d.validarFreteContainer(false);
    EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_FRETE")->AsFloat(), 500);
    // Equal values ask nothing.
    d.validarFreteContainer(false);
  });
  EXPECT_TRUE(takeErrors().empty());
}

// ---- freight payments ---------------------------------------------------------------

using Pagamento = TF_Faturamento_Detalhe_RomaneioPagamentoFrete;
using Componente = TF_Faturamento_Detalhe_RomaneioCompPagFrete;
using Parcela = TF_Faturamento_Detalhe_RomaneioInfoPagPrazo;

// Entity 60 ("CARGAS") pays; bank 1 exists; component type "01" is freight.
class PagamentoFrete : public FreteRomaneio {
 protected:
  // Payments do not depend on the freight calculation, so the manual mode is enough and no carrier
  // table is needed. Entity 60 has different NOME and FANTASIA values, which shows that the dialog
  // displays the FANTASIA.
  PagamentoFrete() {
    Parametro("CALCULA_FRETE_AUTOMATICO", "0");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, FANTASIA) VALUES (60, 'C', "
        "'CARGAS')");
    db.exec("INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO UM')");
    db.exec(
        "INSERT INTO VORTA_FIS.TIPO_COMPONENTE_FRETE (CODIGO, DESCRICAO) VALUES ('01', "
        "'Frete')");
    db.exec(
        "INSERT INTO VORTA_FIS.TIPO_COMPONENTE_FRETE (CODIGO, DESCRICAO) VALUES ('99', "
        "'Outros')");
  }

  // A stored cash payment 7 of 1000.00 to bank 1, branch 123, covered by one
  // component of 1000.00.
  void PagamentoGravado() {
    // A payment that passes every check: bank with branch, no CNPJ, and a component equal to the
    // contract. The refusal and closing cases each start from it and change only what they are
    // about, so a new required field has to be filled here too.
    db.exec(
        "INSERT INTO VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE (ID_ROMANEIO_PAGAMENTO_FRETE, "
        "SEQUENCIAL_ROMANEIO, ID_RESPONSAVEL_PAGAMENTO, TIPO_PAGAMENTO, VALOR_TOTAL_FRETE, "
        "CODIGO_BANCO, AGENCIA, VALOR_CONTRATO, VALOR_ADIANTAMENTO) "
        "VALUES (7, 3001, 60, 0, 1000, 1, '123', 1000, 0)");
    db.exec(
        "INSERT INTO VORTA_FIS.ROM_COMPONENTES_PAG_FRETE (ID_ROM_COMPONENTES_PAG_FRETE, "
        "ID_ROMANEIO_PAGAMENTO_FRETE, TIPO_COMPONENTE, VALOR_COMPONENTE) VALUES (900, 7, '01', "
        "1000)");
  }

  // The "Pagamento Frete" tab, where the clerk goes to reach the payments.
  static void AbaPagamento(Detalhe& d) {
    // The pages are nested, so they are activated from the outermost to the innermost.
    d.pgc_dados_gerais->SetActivePage(d.tbsDadosGerais);
    d.PageControl1->SetActivePage(d.tbsTransporte);
    d.pgcTransporte->SetActivePage(d.tbsPagamentoFrete);
  }

  static void Adiciona(ScriptedInteraction& ui, TSpeedButton* botao, const char* tipo,
                       const char* valor) {
    // Scripts the component dialog and then clicks the button that opens it, in that order,
    // because the click returns only after the dialog has closed. Being static, it needs the
    // interaction object passed in.
    ui.onModal<Componente>([&](Componente& c) {
      c.DBLookup_TipoComponente->userSelect(tipo);
      c.DBEdit_ValorComponente->typeAndLeave(valor);
      c.B_Grava->userClick();
    });
    botao->userClick();
  }
  static void Vence(ScriptedInteraction& ui, TSpeedButton* botao, const char* data,
                    const char* valor) {
    ui.onModal<Parcela>([&](Parcela& p) {
      p.DBEdit_Vencimento->typeAndLeave(data);
      p.DBEdit_ValorParcela->typeAndLeave(valor);
      p.B_Grava->userClick();
    });
    botao->userClick();
  }
};

TEST_F(PagamentoFrete, APaymentIsStoredWithItsComponentsAndInstalmentsAndDeletedWithThem) {
  Frete([&](Detalhe& d) {
    AbaPagamento(d);
    EXPECT_FALSE(d.B_ModPagFrete->Enabled());
    ui.onModal<Pagamento>([&](Pagamento& p) {
      p.DBEdit_Responsavel->typeAndLeave("60");
      EXPECT_EQ(p.Edit_NomeResponsavel->Text(), "CARGAS");
      p.DBLookup_TipoPagamento->userSelect("1 - Pagamento a Prazo");
      EXPECT_TRUE(p.tbsPrazo->TabVisible);
      p.DBEdit_ValorTotalFrete->typeAndLeave("1000");
      p.DBEdit_Banco->typeAndLeave("1");
      // Bank data and CNPJ exclude each other, so typing the bank has already locked the CNPJ
      // field.
      EXPECT_FALSE(p.DBEdit_CNPJ->Enabled());
      p.DBEdit_Agencia->typeAndLeave("123");
      p.DBEdit_ValorContrato->typeAndLeave("1000");
      p.DBEdit_ValorAdiantamento->typeAndLeave("200");
      EXPECT_TRUE(p.chkPermiteAnteciparAdiantamento->Enabled());
      // The components add up to the contract: 600 + 400 = 1000. The instalments below do so only
      // with the advance: 500 + 300 + 200 = 1000. Changing one of these amounts makes the dialog
      // refuse to close.
      Adiciona(ui, p.B_AddCompPag, "01 - Frete", "600");
      Adiciona(ui, p.B_AddCompPag, "01 - Frete", "400");
      p.pgcPagamento->SetActivePage(p.tbsPrazo);
      Vence(ui, p.B_AddInfoPrazo, "10/04/2024", "500");
      // The same due day as the last one passes; an earlier one does not.
      Vence(ui, p.B_AddInfoPrazo, "10/04/2024", "300");
      ui.onModal<Parcela>([&](Parcela& q) {
        q.DBEdit_Vencimento->typeAndLeave("01/04/2024");
        q.DBEdit_ValorParcela->typeAndLeave("1");
        ui.expectDlg(mtError,
                     "A Data de Vencimento da Parcela precisa ser Maior que o Vencimento "
                     "Anterior. Por favor, verifique!");
        q.B_Grava->userClick();
        // After the refusal the instalment is dropped by leaving its dialog with no, so only the
        // first two are stored and the total still fits.
        ui.expectDlg(mtConfirmation, kPerguntaFecharFrete).reply(mrNo);
        q.B_Sair->userClick();
      });
      p.B_AddInfoPrazo->userClick();
      p.B_Grava->userClick();
    });
    d.B_AddPagFrete->userClick();
    EXPECT_TRUE(d.B_ModPagFrete->Enabled());
    EXPECT_EQ(d.Q_PagamentoFrete->FieldByName("DESC_PAGAMENTO")->AsString(), "Pagamento a Prazo");
    EXPECT_EQ(db.count("VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE",
                       "SEQUENCIAL_ROMANEIO = 3001 AND ID_RESPONSAVEL_PAGAMENTO = 60 AND "
                       "TIPO_PAGAMENTO = 1 AND VALOR_CONTRATO = 1000 AND VALOR_ADIANTAMENTO = "
                       "200 AND CODIGO_BANCO = 1 AND AGENCIA = '123' AND CNPJ_EPEF IS NULL"),
              1);
    EXPECT_EQ(db.count("VORTA_FIS.ROM_COMPONENTES_PAG_FRETE", "1 = 1"), 2);
    EXPECT_EQ(db.count("VORTA_FIS.ROMANEIO_PAGAMENTO_PRAZO", "1 = 1"), 2);

    // Deleting the payment must take its two components and two instalments with it; the counts at
    // the end would otherwise find rows that belong to no payment.
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.B_ExcluiPagFrete->userClick();
    EXPECT_FALSE(d.B_ModPagFrete->Enabled());
  });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(db.count("VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE", "1 = 1"), 0);
  EXPECT_EQ(db.count("VORTA_FIS.ROM_COMPONENTES_PAG_FRETE", "1 = 1"), 0);
  EXPECT_EQ(db.count("VORTA_FIS.ROMANEIO_PAGAMENTO_PRAZO", "1 = 1"), 0);
}

// Bank data and the payment institution's CNPJ exclude each other.
TEST_F(PagamentoFrete, BankDataAndCnpjExcludeEachOther) {
  PagamentoGravado();
  Frete([&](Detalhe& d) {
    AbaPagamento(d);
    ui.onModal<Pagamento>([&](Pagamento& p) {
      EXPECT_FALSE(p.DBEdit_CNPJ->Enabled());
      EXPECT_TRUE(p.DBEdit_Banco->Enabled());
      EXPECT_EQ(p.DBEdit_NomeBanco->Text(), "BANCO UM");
      // A CNPJ put in while the bank is there takes the bank data away.
      p.MainTable->FieldByName("CNPJ_EPEF")->SetValue(Variant("11222333000181"));
      // The exit handler is called directly because the CNPJ field is disabled while the bank is
      // filled in, so it cannot be typed in.
      Application().Dispatch([&] { p.DBEdit_CNPJExit(p.DBEdit_CNPJ); });
      // The bank's name and the branch digit go too, not only the two fields the payment requires.
      for (const char* campo : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "DIGITO_AGENCIA"})
        EXPECT_TRUE(p.MainTable->FieldByName(campo)->IsNull()) << campo;
      EXPECT_FALSE(p.DBEdit_Banco->Enabled());
      p.MainTable->FieldByName("CNPJ_EPEF")->SetValue(Variant());
      Application().Dispatch([&] { p.DBEdit_CNPJExit(p.DBEdit_CNPJ); });
      EXPECT_TRUE(p.DBEdit_Banco->Enabled());
      // An unknown bank is refused and cleared.
      ui.expectDlg(mtError, "Banco não encontrado. Por favor, verifique!");
      // Bank 1 is the one on file, so 7 is unknown.
      p.DBEdit_Banco->typeAndLeave("7");
      EXPECT_TRUE(p.MainTable->FieldByName("CODIGO_BANCO")->IsNull());
      ui.expectDlg(mtConfirmation, kPerguntaFecharFrete).reply(mrNo);
      p.B_Sair->userClick();
    });
    d.B_ModPagFrete->userClick();
  });
  EXPECT_TRUE(takeErrors().empty());
}

// Turning a term payment into cash asks first; yes drops every instalment
// at once and the advance with them, no keeps the term.
TEST_F(PagamentoFrete, ChangingToCashDropsTheInstalmentsWhenConfirmed) {
  PagamentoGravado();
  db.exec(
      "UPDATE VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE SET TIPO_PAGAMENTO = 1, "
      "VALOR_ADIANTAMENTO = 200");
  // Advance 200 plus instalment 800 makes the contract of 1000, so the payment is a consistent
  // term payment before the change.
  db.exec(
      "INSERT INTO VORTA_FIS.ROMANEIO_PAGAMENTO_PRAZO (ID_ROMANEIO_PAGAMENTO_PRAZO, "
      "ID_ROMANEIO_PAGAMENTO_FRETE, DATA_VENCIMENTO, VALOR_PARCELA) VALUES (1, 7, 45400, 800)");
  constexpr const char* kPergunta =
      "Deseja realmente Mudar o Tipo Pagamento? Pois Existe Lançamentos de Parcela. Se Continuar "
      "Será Apagada.";
  Frete([&](Detalhe& d) {
    AbaPagamento(d);
    ui.onModal<Pagamento>([&](Pagamento& p) {
      EXPECT_TRUE(p.tbsPrazo->TabVisible);
      ui.expectDlg(mtConfirmation, kPergunta).reply(mrNo);
      p.DBLookup_TipoPagamento->userSelect("0 - Pagamento a Vista");
      EXPECT_EQ(p.MainTable->FieldByName("TIPO_PAGAMENTO")->AsInteger(), 1);
      EXPECT_EQ(db.count("VORTA_FIS.ROMANEIO_PAGAMENTO_PRAZO", "1 = 1"), 1);

      // The instalment is gone from the database before the dialog is saved: the confirmed change
      // deletes it at once. The advance is only zeroed on the open record and needs the save below
      // to be stored.
      ui.expectDlg(mtConfirmation, kPergunta).reply(mrYes);
      p.DBLookup_TipoPagamento->userSelect("0 - Pagamento a Vista");
      EXPECT_FALSE(p.tbsPrazo->TabVisible);
      EXPECT_DOUBLE_EQ(p.MainTable->FieldByName("VALOR_ADIANTAMENTO")->AsFloat(), 0);
      EXPECT_EQ(db.count("VORTA_FIS.ROMANEIO_PAGAMENTO_PRAZO", "1 = 1"), 0);
      p.B_Grava->userClick();
    });
    d.B_ModPagFrete->userClick();
  });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(db.count("VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE",
                     "TIPO_PAGAMENTO = 0 AND VALOR_ADIANTAMENTO = 0"),
            1);
}

TEST_F(PagamentoFrete, AFreshPaymentLeftAtOnceLeavesNothing) {
  Frete([&](Detalhe& d) {
    AbaPagamento(d);
    ui.onModal<Pagamento>([&](Pagamento& p) {
      // Even an untouched new payment asks on leaving. After no, neither the required fields nor
      // the totals are checked, and no row stays behind.
      ui.expectDlg(mtConfirmation, kPerguntaFecharFrete).reply(mrNo);
      p.B_Sair->userClick();
    });
    d.B_AddPagFrete->userClick();
  });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(db.count("VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE", "1 = 1"), 0);
}

struct RecusaPagamento {
  const char* nome;
  // Changes the payment's fields directly, without going through the controls. Typing would run
  // their exit handlers, which for example clear the bank once a CNPJ is there, and a case such as
  // BankAndCnpj could not be set up.
  std::function<void(TDataSet&)> muda;
  const char* mensagem;
};

class RecusaPagamentoFrete : public PagamentoFrete,
                             public ::testing::WithParamInterface<RecusaPagamento> {};

// Each refused save of a stored payment shows its message and writes nothing.
TEST_P(RecusaPagamentoFrete, RefusesTheSave) {
  PagamentoGravado();
  const RecusaPagamento& c = GetParam();
  auto linha = [this] { return db.exec("SELECT * FROM VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE").Rows; };
  const auto antes = linha();
  Frete([&](Detalhe& d) {
    AbaPagamento(d);
    ui.onModal<Pagamento>([&](Pagamento& p) {
      c.muda(*p.MainTable);
      ui.expectDlg(mtError, c.mensagem);
      p.B_Grava->userClick();
      // The refused record stays in edit with its values, so the clerk can correct it.
      EXPECT_EQ(p.MainTable->State(), dsEdit);
      // Leaving drops what was typed.
      p.MainTable->FieldByName("VALOR_CONTRATO")->SetValue(Variant(1000.0));
      // Together with the contract value put back, this makes the record differ from the stored
      // one in every case, so the leaving question is sure to come.
      p.MainTable->FieldByName("CHAVE_PIX")->SetValue(Variant("pendente"));
      ui.expectDlg(mtConfirmation, kPerguntaFecharFrete).reply(mrNo);
      p.B_Sair->userClick();
    });
    d.B_ModPagFrete->userClick();
  });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(linha(), antes);
}

auto Campos(std::vector<std::pair<const char*, Variant>> valores) {
  // Captures the list by value, because the returned function runs long after this call has ended.
  return [=](TDataSet& ds) {
    for (const auto& [campo, valor] : valores) ds.FieldByName(campo)->SetValue(valor);
  };
}

// A default Variant stands for null. It must stay above the table below: both are initialised at
// start-up in the order they are written, and the table copies it.
const Variant kNulo;

// Each case breaks one rule of the stored payment. A branch of two blanks counts as not filled in.
// InvalidCnpj also gives a PIX key, since a CNPJ without one is refused for that reason; its
// number differs from the accepted form only in the check digits, 00 for 81.
const RecusaPagamento kRecusasPagamento[] = {
    {"NoResponsible", Campos({{"ID_RESPONSAVEL_PAGAMENTO", kNulo}}),
     "É necessário informar o Responsável Pagamento. Por favor, verifique!"},
    {"NoType", Campos({{"TIPO_PAGAMENTO", kNulo}}),
     "É necessário informar o Tipo do Pagamento. Por favor, verifique!"},
    {"NoTotal", Campos({{"VALOR_TOTAL_FRETE", kNulo}}),
     "É necessário informar o Valor Total do Frete. Por favor, verifique!"},
    {"NeitherBankNorCnpj", Campos({{"CODIGO_BANCO", kNulo}, {"AGENCIA", Variant("  ")}}),
     "É necessário informar o CNPJ da IPEF. Por favor, verifique!"},
    {"BankAndCnpj", Campos({{"CNPJ_EPEF", Variant("11.111.111/0001-11")}}),
     "Atenção! O Campo \"CNPJ da IPEF\" só deverá ser informado quando os campo \"Banco\" e "
     "\"Agencia\" não forem informados. "},
    {"BankWithoutBranch", Campos({{"AGENCIA", kNulo}}),
     "É obrigatório informar a Agência. Por favor, verifique!"},
    {"CnpjWithoutPix",
     Campos(
         {{"CODIGO_BANCO", kNulo}, {"AGENCIA", kNulo}, {"CNPJ_EPEF", Variant("11222333000181")}}),
     "Atenção! Quando o campo \"CNPJ da IPEF\" for informado é necessário informar o campo "
     "\"Chave PIX\"."},
    {"InvalidCnpj",
     Campos({{"CODIGO_BANCO", kNulo},
             {"AGENCIA", kNulo},
             {"CNPJ_EPEF", Variant("11222333000100")},
             {"CHAVE_PIX", Variant("chave")}}),
     "CNPJ Inválido. Por favor, verifique!"},
    {"ZeroContract", Campos({{"VALOR_CONTRATO", Variant(0.0)}}),
     "É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!"},
};

INSTANTIATE_TEST_SUITE_P(Casos, RecusaPagamentoFrete, ::testing::ValuesIn(kRecusasPagamento),
                         [](const auto& info) { return std::string(info.param.nome); });

struct Fechamento {
  const char* nome;
  const char* preparo;   // statements separated by ';'
  // Decides the whole course of the test: with a text, the first exit must be refused; with
  // nullptr, it must close the dialog at once.
  const char* mensagem;  // nullptr: the dialog closes
};

class FechamentoPagamento : public PagamentoFrete,
                            public ::testing::WithParamInterface<Fechamento> {};

// Closing compares the stored components, and for instalments the stored
// instalments plus the advance, with the contract (to the cent).
TEST_P(FechamentoPagamento, ComparesTheStoredTotalsWithTheContract) {
  const Fechamento& c = GetParam();
  PagamentoGravado();
  std::string preparo = c.preparo;
  // Runs the statements one by one. For "A;B" the first pass executes A and erases it with its
  // ';', the second finds no ';', executes B and empties the string. `fim` is set in the body
  // before the erase reads it. A ';' inside a quoted SQL value would split the statement.
  for (size_t fim; !preparo.empty(); preparo.erase(0, fim == std::string::npos ? fim : fim + 1)) {
    fim = preparo.find(';');
    db.exec(preparo.substr(0, fim));
  }
  Frete([&](Detalhe& d) {
    AbaPagamento(d);
    ui.onModal<Pagamento>([&](Pagamento& p) {
      if (c.mensagem) {
        ui.expectDlg(mtError, c.mensagem);
        p.B_Sair->userClick();
        // The refused exit keeps the dialog open and the payment in edit, so the totals can be
        // corrected.
        EXPECT_TRUE(p.Visible());
        EXPECT_EQ(p.MainTable->State(), dsEdit);
        // Once the payment is gone there is nothing left to compare.
        db.exec("DELETE FROM VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE");
      }
      p.B_Sair->userClick();
      EXPECT_FALSE(p.Visible());
    });
    d.B_ModPagFrete->userClick();
  });
  EXPECT_TRUE(takeErrors().empty());
}

// The contract is 1000. Components of 999.99 are a cent away and pass; 999.90 is ten cents away
// and is refused. For instalments, 700 + 200 = 900 is refused and 700 + 300 = 1000 passes. A term
// payment with no instalment has a message of its own, even though its components match.
const Fechamento kFechamentos[] = {
    {"ComponentsWithinACent",
     "UPDATE VORTA_FIS.ROM_COMPONENTES_PAG_FRETE SET VALOR_COMPONENTE = 999.99", nullptr},
    {"ComponentsTenCentsShort",
     "UPDATE VORTA_FIS.ROM_COMPONENTES_PAG_FRETE SET VALOR_COMPONENTE = 999.90",
     "O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por favor, verifique!"},
    {"InstalmentsWithoutAny", "UPDATE VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE SET TIPO_PAGAMENTO = 1",
     "Quando o Tipo Pagamento for a Prazo é Necessário ter Pelo Menos uma Parcela. Por favor, "
     "verifique!"},
    {"InstalmentsShortOfTheContract",
     "UPDATE VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE SET TIPO_PAGAMENTO = 1, VALOR_ADIANTAMENTO = 200;"
     "INSERT INTO VORTA_FIS.ROMANEIO_PAGAMENTO_PRAZO (ID_ROMANEIO_PAGAMENTO_PRAZO, "
     "ID_ROMANEIO_PAGAMENTO_FRETE, DATA_VENCIMENTO, VALOR_PARCELA) VALUES (1, 7, 45400, 700)",
     "Quando o Tipo Pagamento for a Prazo é Necessário que a Somatória do Valor Parcelas mais o "
     "Adiantamento ser igual ao Valor do Contrato. Por favor, verifique!"},
    {"InstalmentsPlusAdvance",
     "UPDATE VORTA_FIS.ROMANEIO_PAGAMENTO_FRETE SET TIPO_PAGAMENTO = 1, VALOR_ADIANTAMENTO = 300;"
     "INSERT INTO VORTA_FIS.ROMANEIO_PAGAMENTO_PRAZO (ID_ROMANEIO_PAGAMENTO_PRAZO, "
     "ID_ROMANEIO_PAGAMENTO_FRETE, DATA_VENCIMENTO, VALOR_PARCELA) VALUES (1, 7, 45400, 700)",
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Casos, FechamentoPagamento, ::testing::ValuesIn(kFechamentos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(PagamentoFrete, ComponentChecks) {
  PagamentoGravado();
  // A null type or value means that the control is left untouched, which gives the empty field the
  // message is about.
  struct Caso {
    const char* tipo;
    const char* valor;
    const char* mensagem;
  };
  Frete([&](Detalhe& d) {
    AbaPagamento(d);
    ui.onModal<Pagamento>([&](Pagamento& p) {
      // Type 99 needs a description while 01 does not, so the last case is refused although type
      // and value are both filled in.
      for (const Caso& c :
           {Caso{nullptr, "1", "É necessário informar o Tipo do Componente. Por favor, verifique!"},
            Caso{"01 - Frete", nullptr,
                 "É necessário informar o Valor do Componente. Por favor, verifique!"},
            Caso{"99 - Outros", "1", "É necessário informar a Descrição. Por favor, verifique!"}}) {
        ui.onModal<Componente>([&](Componente& k) {
          if (c.tipo) k.DBLookup_TipoComponente->userSelect(c.tipo);
          if (c.valor) k.DBEdit_ValorComponente->typeAndLeave(c.valor);
          ui.expectDlg(mtError, c.mensagem);
          k.B_Grava->userClick();
          ui.expectDlg(mtConfirmation, kPerguntaFecharFrete).reply(mrNo);
          k.B_Sair->userClick();
        });
        p.B_AddCompPag->userClick();
      }
      // Leaves without a question or refusal: none of the three components was stored, so the one
      // of 1000 still equals the contract.
      p.B_Sair->userClick();
    });
    d.B_ModPagFrete->userClick();
  });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(db.count("VORTA_FIS.ROM_COMPONENTES_PAG_FRETE", "1 = 1"), 1);
}

// ---- toll vouchers, CT-e order and transport data -----------------------------------

using Vale = TF_Faturamento_Detalhe_RomaneioValePedagio;

class ValePedagioRomaneio : public FreteRomaneio {
 protected:
  ValePedagioRomaneio() { Parametro("CALCULA_FRETE_AUTOMATICO", "0"); }
  static void Aba(Detalhe& d, TTabSheet* pagina) {
    // Takes the innermost page as a parameter because the vouchers and the predominant product sit
    // side by side on the transport tab.
    d.pgc_dados_gerais->SetActivePage(d.tbsDadosGerais);
    d.PageControl1->SetActivePage(d.tbsTransporte);
    d.pgcTransporte->SetActivePage(pagina);
  }
};

// The four identifying fields are required; type and vehicle combination
// are not. A voucher is written as its dialog saves.
TEST_F(ValePedagioRomaneio, TollVouchersNeedTheirFourFields) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET MASCARA_CNPJ = '99.999.999/9999-99'");
  Frete([&](Detalhe& d) {
    Aba(d, d.tbsValePedagio);
    EXPECT_FALSE(d.btnAlteraValePedagio->Enabled());
    ui.onModal<Vale>([&](Vale& v) {
      // Both CNPJs are typed under the configured mask.
      EXPECT_EQ(v.DBEdit_FornecedorCNPJ->EditMask, "99.999.999/9999-99");
      EXPECT_EQ(v.DBEdit_ResponsavelCNPJ->EditMask, "99.999.999/9999-99");
      v.DBEdit_FornecedorCNPJ->typeAndLeave("11222333000181");
      // Typed in small letters and stored as 'ABC-1', as the count at the end requires.
      v.DBEdit_NumComprovante->typeAndLeave("abc-1");
      v.DBEdit_Valor->typeAndLeave("35,50");
      // Three of the four required fields are filled at this point; only the responsible CNPJ is
      // empty. The same dialog saves once it is typed.
      ui.expectDlg(mtError, "Todos os campos são de preenchimento obrigatório");
      v.B_Grava->userClick();
      v.DBEdit_ResponsavelCNPJ->typeAndLeave("11111111000111");
      v.B_Grava->userClick();
    });
    d.btnIncluiValePedagio->userClick();
    EXPECT_TRUE(d.btnAlteraValePedagio->Enabled());
    // The grid's footer totals the vouchers' values, here the single 35.50.
    EXPECT_DOUBLE_EQ(
        d.cxGridValePedagioDBTableView1->DataController.FooterSummaryValue(0).AsFloat(), 35.5);
  });
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_EQ(db.count("VORTA_FIS.ROMANEIO_VALE_PEDAGIO",
                     "SEQUENCIAL_ROMANEIO = 3001 AND NUM_COMPROVANTE = 'ABC-1' AND VALOR = 35.5 "
                     "AND TIPO IS NULL AND COMBINACAO_VEICULAR IS NULL"),
            1);
}

struct PedidoCTe {
  const char* nome;
  const char* preparo;  // "" for none
  TMsgDlgType tipo;
  const char* mensagem;  // nullptr: accepted
};

class PedidoCTeRomaneio : public ValePedagioRomaneio,
                          public ::testing::WithParamInterface<PedidoCTe> {};

// Leaving the CT-e order field checks the order against the romaneio's
// carrier: existence, issuer, situation (before the balance), balance.
TEST_P(PedidoCTeRomaneio, LeavingTheCTeOrderChecksIt) {
  const PedidoCTe& c = GetParam();
  // A carrier that issues CT-e shows the order field.
  db.exec(
      "UPDATE VORTA_VEN.TRANSPORTADORA SET ID_ENTIDADE = 50, GERAR_CONHECIMENTO_TRANSPORTE = 1");
  // Adds a second carrier, so that issuer 51 is a known carrier other than the romaneio's, and
  // issuer 99 is no carrier at all. It comes after the update above, which has no WHERE and would
  // otherwise give carrier 6 entity 50 too.
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE) "
      "VALUES (6, 51)");
  if (*c.preparo) db.exec(c.preparo);
  Frete([&](Detalhe& d) {
    d.pgc_dados_gerais->SetActivePage(d.tbsDadosGerais);
    if (c.mensagem) ui.expectDlg(c.tipo, c.mensagem);
    d.DBEdit_PedidoCTe->typeAndLeave("77");
    // A refusal keeps the focus in the field, so the clerk cannot move on with a wrong order; an
    // accepted order lets the focus go.
    EXPECT_EQ(d.ActiveControl() == d.DBEdit_PedidoCTe, c.mensagem != nullptr);
  });
  EXPECT_TRUE(takeErrors().empty());
}

// ClosedBeforeBalance has both faults, situation 'F' and balance 0, and must report the closing;
// that fixes the order of the two checks. Situations 'A' and 'P' both get past the situation
// check. The dialog type of the last case is unused, as its message is null.
const PedidoCTe kPedidosCTe[] = {
    {"Unknown", "", mtInformation, "Atenção! Pedido CT-e não cadastrado."},
    {"IssuerIsNoCarrier",
     "INSERT INTO VORTA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, SITUACAO, ID_EMITENTE, SALDO) "
     "VALUES (77, 'A', 99, 10)",
     mtInformation, "Atenção! Pedido CT-e não cadastrado."},
    {"AnotherCarrier",
     "INSERT INTO VORTA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, SITUACAO, ID_EMITENTE, SALDO) "
     "VALUES (77, 'A', 51, 10)",
     mtConfirmation, "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada."},
    {"ClosedBeforeBalance",
     "INSERT INTO VORTA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, SITUACAO, ID_EMITENTE, SALDO) "
     "VALUES (77, 'F', 50, 0)",
     mtConfirmation, "Atenção! O Pedido CT-e informado já está Fechado."},
    {"Cancelled",
     "INSERT INTO VORTA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, SITUACAO, ID_EMITENTE, SALDO) "
     "VALUES (77, 'C', 50, 10)",
     mtConfirmation, "Atenção! O Pedido CT-e informado foi Cancelado."},
    {"NoBalance",
     "INSERT INTO VORTA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, SITUACAO, ID_EMITENTE, SALDO) "
     "VALUES (77, 'A', 50, 0)",
     mtInformation, "Atenção! O Saldo do Pedido CT-e deve ser maior que zero."},
    {"Good",
     "INSERT INTO VORTA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, SITUACAO, ID_EMITENTE, SALDO) "
     "VALUES (77, 'P', 50, 10)",
     mtInformation, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Casos, PedidoCTeRomaneio, ::testing::ValuesIn(kPedidosCTe),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ValePedagioRomaneio, AnUnknownPostcodeIsClearedAndThePlateStateSetsTheMask) {
  // The one postcode on file. The initial field accepts it and the final field is given another,
  // so clearing the unknown one must not touch its neighbour.
  db.exec("INSERT INTO VORTA_FIN.CEP (CEP, LOGRADOURO) VALUES ('79000000', 'RUA UM')");
  // A Brazilian company: plates keep their masks. The states on file: one
  // of the country's, one code outside them, and the placeholder '.'.
  db.exec("INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS) VALUES (1, 55)");
  db.exec("UPDATE VORTA_FIS.EMPRESA SET ID_PAIS = 1");
  db.exec(
      "INSERT INTO VORTA_MAT.ESTADO (UF, NOME) VALUES ('SP', 'SAO PAULO'), ('XX', 'OUTRO'), "
      "('.', 'NENHUM')");
  Frete([&](Detalhe& d) {
    Aba(d, d.tbsProdutoPredominante);
    d.DBEdit_CepInicial->typeAndLeave("79000000");
    ui.expectDlg(mtError, "CEP Inexistente. Por Favor, verifique!");
    d.DBEdit_CepFinal->typeAndLeave("12345678");
    EXPECT_EQ(d.MainTable->FieldByName("CEP_INICIAL")->AsString(), "79000000");
    EXPECT_TRUE(d.MainTable->FieldByName("CEP_FINAL")->IsNull());

    d.pgc_dados_gerais->SetActivePage(d.tbsDadosGerais);
    EXPECT_EQ(d.DBEdit_Carreta->EditMask, "lll9a99");
    EXPECT_EQ(d.DBEdit_Carreta2->EditMask, "lll9a99");
    // Only a state on file, or none, can be the plate's.
    EXPECT_EQ(d.DBCombo_UF->Style, csDropDownList);
    // The placeholder '.' is left out and an empty entry is added, so the plate's state can be
    // taken away again.
    EXPECT_EQ(d.DBCombo_UF->Items.Items(), (std::vector<std::string>{"", "SP", "XX"}));
    // 'SP', a state of the country, gives the mask with a space after the letters. No state and
    // 'XX', which is on file but is no state of the country, both fall back to the mask without
    // it. The order matters: the mask has to change back after 'SP'.
    for (auto [uf, mascara] :
         {std::pair{"SP", "lll 9a99"}, std::pair{"", "lll9a99"}, std::pair{"XX", "lll9a99"}}) {
      d.DBCombo_UF->userSelect(uf);
      // Moving the focus to the plate leaves the combo, so the choice has reached the record and
      // the mask before they are read.
      d.DBEdit_Placa->SetFocus();
      EXPECT_EQ(d.MainTable->FieldByName("UF_PLACA")->AsString(), uf);
      EXPECT_EQ(d.DBEdit_Placa->EditMask, mascara) << uf;
    }
    // The plate is kept in capitals.
    d.DBEdit_Placa->typeAndLeave("abc1d23");
    EXPECT_EQ(d.MainTable->FieldByName("PLACA_VEICULO")->AsString(), "ABC1D23");
  });
  EXPECT_TRUE(takeErrors().empty());
}

}  // namespace
}  // namespace vorta
