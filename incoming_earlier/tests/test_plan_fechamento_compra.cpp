// The purchase closing of the earlier detail screen keeps plans that stay
// fast on years of notes: the search and the check of a closing look the
// other notes up by the closing, not by reading them all.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

class IncomingEarlierFechamentoCompraPlan : public EarlierTest {
 protected:
  IncomingEarlierFechamentoCompraPlan() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET VALIDA_COMISSAO_COMPRA = 1 WHERE "
             "SEQUENCIAL_CATEGORIA_ENTRADA = 1",
             "UPDATE VORTA.CONFIG_VORTA SET INI_FECHAMENTO_COMISSAO_COMPRA = DATE '2024-01-01'",
             "INSERT INTO VORTA_FIN.ESPECIE_COMISSAO (ID_ESPECIE_COMISSAO, GERAR_TITULO) VALUES "
             "(1, 0)",
             "INSERT INTO VORTA_VEN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, "
             "ID_ENTIDADE, TIPO, VALOR, ID_ESPECIE_COMISSAO, DATA_CRIACAO, "
             "ID_HISTORICO_COMISSAO_ENTIDADE) VALUES (800, 150, 'CG', 120, 1, 45323, 1)",
         })
      db.exec(sql);
    InsereNota({1, 101});
  }
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(IncomingEarlierFechamentoCompraPlan, TheClosingSearchAndCheckSeekTheirRows) {
  SemVarreduras(db.connection(), grandes, {}, [&] {
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) { p.B_OK->userClick(); });
      d.b_comissaoentidade->userClick();
      d.DBE_ComissaoEntidade->typeAndLeave("800");
    });
  });
  ui.verifyAllConsumed();
}

}  // namespace
}  // namespace vorta
