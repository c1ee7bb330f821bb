// The due date the earlier detail proposes for a new title keeps plans that
// stay fast on years of purchases and returns: the note's delivered orders,
// their processes' schedule and the bulletins' sales orders are sought by
// their keys.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/tests/EarlierTest.h"

namespace vorta {
namespace {

// The fixture seeds one chain of rows for each source of days. Note 1 leads through delivered
// order 7 of 2024 to process 3 of 2024 and its payment on a 14-day term, while sales order 800
// leads to a condition with a single 15-day instalment. The keys have to agree across these rows,
// or the later lookups find nothing to read.
class LacunasPlan : public EarlierTest {
 protected:
  LacunasPlan() {
    TitulosPelasContasPagar();
    for (const char* sql : {
             "INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES "
             "(2, '14 DIAS', 14)",
             "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
             "CODIGO_EMPRESA, CODIGO_FORNECEDOR, ANO_PROCESSO, NUMERO_PROCESSO) VALUES (7, 2024, "
             "1, 50, 2024, 3)",
             "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, "
             "NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA) VALUES (1, 7, 2024)",
             "INSERT INTO VORTA_MAT.PAGAMENTO_COMPRA (ID_PAGAMENTO_COMPRA, CODIGO_FORNECEDOR, "
             "ANO_PROCESSO, NUMERO_PROCESSO, DATA_VENCIMENTO, ID_FORMA_PAGAMENTO) VALUES (1, 50, "
             "2024, 3, 45400, 2)",
             "INSERT INTO VORTA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, "
             "CODIGO_CONDICAO_PAGAMENTO) VALUES (5, '15')",
             "INSERT INTO VORTA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, "
             "QUANTIDADE_DIAS) VALUES (5, 1, 15)",
             "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO) "
             "VALUES (800, 5)",
         })
      db.exec(sql);
    InsereNota({1, 101});
    db.exec(
        "UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 100, TOTAL_PRODUTOS = 100, "
        "DATA_EMISSAO = :E",
        {{"E", Variant(kHoje)}});
  }

  // As a member initialiser this runs after the base class is built but before the constructor
  // body, so the statistics are loaded first and the few rows above are inserted afterwards.
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(LacunasPlan, TheProposedDueDateSeeksItsOrdersAndBulletins) {
  SemVarreduras(db.connection(), grandes, {}, [&] { VencimentoProposto(101); });
  // The first call ran with these settings untouched. This update has no WHERE, so every category
  // now asks for a bulletin, and bulletin 60 ties note 1 to sales order 800 before the second
  // call.
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1");
  db.exec(
      "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
      "SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_PEDIDO, OPERACAO) VALUES (60, 1, 800, 'I')");
  SemVarreduras(db.connection(), grandes, {}, [&] { VencimentoProposto(101); });
}

}  // namespace
}  // namespace vorta
