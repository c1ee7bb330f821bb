// The title a note proposes on the payables: its due date from the delivered
// orders' payment schedule or a return's bulletins, never before the
// company's minimum term, and a return's contract discount.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "frame/tests/PlanCheck.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class TituloVencimentoDescontoTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  TituloVencimentoDescontoTest() {
    const std::string usuario = db.value("SELECT USER FROM DUAL").AsString();
    for (const std::string& sql : {
             std::string("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SEQUENCIAL_ESPECIE_TITULO "
                         "= 3 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"),
             std::string("INSERT INTO VORTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, "
                         "USUARIO) VALUES (3, '") +
                 usuario + "')",
             std::string("INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, "
                         "SEQUENCIAL_ESPECIE_DEFAULT) VALUES (1, 9)"),
             std::string("INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO, "
                         "DIAS) VALUES (2, '14 DIAS', 14), (3, '28 DIAS', 28)"),
         })
      db.exec(sql);
  }

  // Note 101 (key 1) worth 200, entered on `entrada` and issued two days
  // before; the company's minimum term is `minimo` days.
  void Nota(double entrada, int minimo) {
    InsereNota({1, 101, "A", entrada, kBoiGordo, 1, kCompra});
    db.exec(
        "UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 200, TOTAL_PRODUTOS = 200, "
        "DATA_EMISSAO = :E",
        {{"E", Variant(entrada - 2)}});
    db.exec("DELETE FROM VORTA_FIN.PARAMETROS");
    db.exec(
        "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, DIAS_MINIMO_VENCIMENTO) VALUES (1, "
        ":D)",
        {{"D", Variant(minimo)}});
  }

  // Order 7/2024 delivered by the note, of purchase process 3/2024 whose
  // schedule pays by form `forma`.
  void OrdemComPrazo(int forma) {
    db.exec(
        "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
        "CODIGO_EMPRESA, CODIGO_FORNECEDOR, ANO_PROCESSO, NUMERO_PROCESSO) VALUES (7, 2024, 1, "
        ":F, 2024, 3)",
        {{"F", Variant(kBoiGordo)}});
    db.exec(
        "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, "
        "NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA) VALUES (1, 7, 2024)");
    db.exec(
        "INSERT INTO VORTA_MAT.PAGAMENTO_COMPRA (ID_PAGAMENTO_COMPRA, CODIGO_FORNECEDOR, "
        "ANO_PROCESSO, NUMERO_PROCESSO, DATA_VENCIMENTO, ID_FORMA_PAGAMENTO) VALUES (1, :F, "
        "2024, 3, 45001, :P)",
        {{"F", Variant(kBoiGordo)}, {"P", Variant(forma)}});
  }

  // Bulletin 60 of the note, for sales order 800 paid in 15 and 30 days,
  // whose items carry contract discounts of 3% and 5%.
  void BoletimComDesconto() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1",
             "UPDATE VORTA_VEN.PARAMETROS SET GERA_DESC_TIT_ACORDO_COMERCIAL = 1 WHERE "
             "CODIGO_EMPRESA = 1",
             "INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
             "CODIGO_CONDICAO_PAGAMENTO) VALUES (5, '15/30')",
             "INSERT INTO VORTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, "
             "QUANTIDADE_DIAS) VALUES (5, 1, 30), (5, 2, 15)",
             "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO) "
             "VALUES (800, 5)",
             "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
             "DESCONTO_CONTRATUAL) VALUES (8001, 800, 3), (8002, 800, 5), (8003, 800, 9)",
             "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
             "SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_PEDIDO, OPERACAO) VALUES (60, 1, 800, 'I')",
             // Item 8003 is of the order but not returned: its discount does not count.
             "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
             "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 60, 8001), "
             "(2, 60, 8002)",
         })
      db.exec(sql);
  }

  struct Proposto {
    Variant vencimento, original, desconto, tipo, dataDesconto;
  };
  // Clicks "Adiciona" on the note's financial tab and reads the title the
  // payables detail opens with; leaves it unsaved. `clique` wraps the click.
  Proposto Adiciona(const std::function<void(const std::function<void()>&)>& clique =
                        [](const std::function<void()>& f) { f(); }) {
    Proposto p;
    bool aberto = false;
    ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& t) {
      aberto = true;
      TQuery* q = t.Titulo();
      p = {q->FieldByName("DATA_VENCIMENTO")->Value(),
           q->FieldByName("DATA_VENCIMENTO_ORIGINAL")->Value(), q->FieldByName("DESCONTO")->Value(),
           q->FieldByName("DESC_TIPO_DESCONTO")->Value(), q->FieldByName("DATA_DESCONTO")->Value()};
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      t.B_Sair->userClick();
    });
    NaNota(101, [&](Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetCusto);
      clique([&] { d.b_add_vencimento->userClick(); });
    });
    EXPECT_TRUE(aberto);
    FechaLista();
    return p;
  }
};

// The orders' schedule proposes from the issue date; the title falls due on
// the later of that and the company's minimum term from the entry date.
TEST_F(TituloVencimentoDescontoTest, DeliveredOrdersProposeTheDueDateNoEarlierThanTheMinimumTerm) {
  struct Caso {
    const char* nome;
    int forma;
    double vencimento;
  } casos[] = {
      // Issued kHoje - 2: 28 days give kHoje + 26, past the 20-day minimum.
      {"the schedule's date is later", 3, kHoje + 26},
      // 14 days give kHoje + 12, before the minimum.
      {"the minimum term is later", 2, kHoje + 20},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.PAGAMENTO_COMPRA");
    db.exec("DELETE FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE");
    db.exec("DELETE FROM VORTA_MAT.ORDEM_COMPRA");
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA");
    Nota(kHoje, 20);
    OrdemComPrazo(c.forma);
    const Proposto p = Adiciona();
    EXPECT_DOUBLE_EQ(p.vencimento.AsFloat(), c.vencimento);
    EXPECT_DOUBLE_EQ(p.original.AsFloat(), c.vencimento);
    EXPECT_TRUE(p.desconto.IsNull() || p.desconto.AsFloat() == 0);
  }
}

// A return falls due by its bulletins' sales order (its shortest
// instalment) and takes the largest contract discount of the returned
// items, from its due date but never from a day already gone.
TEST_F(TituloVencimentoDescontoTest, AReturnsBulletinsGiveItsDueDateAndContractDiscount) {
  struct Caso {
    const char* nome;
    double entrada;
    double vencimento;
    double dataDesconto;
  } casos[] = {
      // Issued kHoje - 2: 15 days give kHoje + 13.
      {"due ahead", kHoje, kHoje + 13, kHoje + 13},
      // Entered 30 days ago: due kHoje - 17, the discount from today.
      {"due already gone", kHoje - 30, kHoje - 17, kHoje},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM");
    db.exec("DELETE FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV");
    db.exec("DELETE FROM VORTA_VEN.ITEM_PEDIDO");
    db.exec("DELETE FROM VORTA_VEN.PEDIDO");
    db.exec("DELETE FROM VORTA_VEN.PARCELA_CONDICAO");
    db.exec("DELETE FROM VORTA_VEN.CONDICAO_PAGAMENTO");
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA");
    Nota(c.entrada, 0);
    BoletimComDesconto();
    // The orders the note also delivered do not count for a return.
    OrdemComPrazo(3);
    const Proposto p = Adiciona();
    EXPECT_DOUBLE_EQ(p.vencimento.AsFloat(), c.vencimento);
    EXPECT_DOUBLE_EQ(p.original.AsFloat(), c.vencimento);
    EXPECT_DOUBLE_EQ(p.desconto.AsFloat(), 5);
    EXPECT_EQ(p.tipo.AsString(), "%");
    EXPECT_DOUBLE_EQ(p.dataDesconto.AsFloat(), c.dataDesconto);
    db.exec("DELETE FROM VORTA_MAT.PAGAMENTO_COMPRA");
    db.exec("DELETE FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE");
    db.exec("DELETE FROM VORTA_MAT.ORDEM_COMPRA");
  }
}

// With the planner seeing a plant's orders, bulletins and sales orders, the
// proposal reads only the note's own rows, by bulletins and by orders.
TEST_F(TituloVencimentoDescontoTest, TheProposalSeeksItsRowsAtPlantScale) {
  const std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  const auto semVarreduras = [&](const std::function<void()>& f) {
    SemVarreduras(db.connection(), grandes, {}, f);
  };
  Nota(kHoje, 20);
  OrdemComPrazo(3);
  EXPECT_DOUBLE_EQ(Adiciona(semVarreduras).vencimento.AsFloat(), kHoje + 26);
  BoletimComDesconto();
  EXPECT_DOUBLE_EQ(Adiciona(semVarreduras).desconto.AsFloat(), 5);
}

}  // namespace
