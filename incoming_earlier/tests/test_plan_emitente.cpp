// The earlier detail screen's counterparty and contract lookups keep plans
// that stay fast on years of suppliers and titles: each reads only the
// rows it names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

// Types a supplier's registration number, its code, a contract and an instalment into an open
// note, all inside SemVarreduras, which watches the statements those fields run. The seeded rows
// form one chain, so each lookup has something to find.
class IncomingEarlierEmitentePlan : public EarlierTest {
 protected:
  IncomingEarlierEmitentePlan() {
    // Contract 7 belongs to supplier 50, and title 71 carries that contract with the number 7/1,
    // the value typed as the instalment.
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET CONTRATO_DESPESA = 1 WHERE "
             "SEQUENCIAL_CATEGORIA_ENTRADA = 1",
             "INSERT INTO VORTA_FIN.CONTRATO (ID_CONTRATO, DESCRICAO, CODIGO_FORNECEDOR) VALUES "
             "(7, 'ALUGUEL', 50)",
             "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, ID_CONTRATO, "
             "NUMERO_TITULO, DATA_VENCIMENTO, VALOR) VALUES (71, 7, '7/1', 45370, 1000)",
         })
      db.exec(sql);
    InsereNota({1, 101});
  }
  // Initialised after the base class, which supplies db, but before the constructor body inserts
  // its rows.
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(IncomingEarlierEmitentePlan, TheCounterpartyAndContractLookupsSeekTheirRows) {
  SemVarreduras(db.connection(), grandes, {}, [&] {
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      // Emptied before each way of naming the supplier, so neither lookup starts from the code the
      // other left.
      d.DBEdit1->typeAndLeave("");
      d.DBEdtCNPJPessoa->typeAndLeave("44.555.666/0001-99");
      d.DBEdit1->typeAndLeave("");
      d.DBEdit1->typeAndLeave("50");
      d.edtContrato->typeAndLeave("7");
      d.edtParcela->typeAndLeave("7/1");
    });
  });
  ui.verifyAllConsumed();
}

}  // namespace
}  // namespace vorta
