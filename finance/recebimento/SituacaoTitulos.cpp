/*
 * Recomputes each title from its settlement rows alone, so the same routine serves both a new
 * settlement and a cancelled one. For every title it first stores the received total, then reads
 * the open balance, the latest settlement and any cancellation, and finally stamps or clears the
 * write-off. The total has to be stored first because the balance query reads it back from the
 * title.
 */
#include "finance/recebimento/SituacaoTitulos.h"

#include <string>
#include <utility>

#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasExecutaSQL.h"
#include "platform/core/Variant.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// UNION ALL keeps rows of equal amount: two settlements of 50.00 add up to 100.00, where a plain
// UNION would merge them into one. NVL turns the sum of no rows into 0.
constexpr const char* kSqlAtualizaRecebido = R"sql(
UPDATE VORTA_FIN.TITULO_RECEBER T
   SET VALOR_RECEBIDO = (SELECT NVL(SUM(R.VALOR_BRUTO), 0)
                           FROM (SELECT F.VALOR_BRUTO FROM VORTA_FIN.RECEBIMENTO_FATURA F
                                  WHERE F.SEQUENCIAL_TITULO_RECEBER = :TITULO
                                 UNION ALL
                                 SELECT B.VALOR_BRUTO FROM VORTA_FIN.RECEBIMENTO_TITULO B
                                  WHERE B.SEQUENCIAL_TITULO_RECEBER = :TITULO
                                 UNION ALL
                                 SELECT Q.VALOR_BRUTO FROM VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE Q
                                  WHERE Q.SEQUENCIAL_TITULO_RECEBER = :TITULO) R)
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

// Only the first row is read, so the descending order is what makes it the latest settlement.
constexpr const char* kSqlUltimaBaixa = R"sql(
SELECT R.DATA, R.CODIGO_TIPO_BAIXA
  FROM (SELECT F.DATA, F.CODIGO_TIPO_BAIXA FROM VORTA_FIN.RECEBIMENTO_FATURA F
         WHERE F.SEQUENCIAL_TITULO_RECEBER = :TITULO
        UNION ALL
        SELECT B.DATA, B.CODIGO_TIPO_BAIXA FROM VORTA_FIN.RECEBIMENTO_TITULO B
         WHERE B.SEQUENCIAL_TITULO_RECEBER = :TITULO
        UNION ALL
        SELECT Q.DATA, Q.CODIGO_TIPO_BAIXA FROM VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE Q
         WHERE Q.SEQUENCIAL_TITULO_RECEBER = :TITULO) R
 ORDER BY R.DATA DESC
)sql";

constexpr const char* kSqlAberto = R"sql(
SELECT VALOR - NVL(VALOR_RECEBIDO, 0) ABERTO FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

// A cancellation writes the title off whatever amount it carries (a full
// return cancels its titles with no amount).
constexpr const char* kSqlCancelado = R"sql(
SELECT COUNT(*) CANCELADO
  FROM VORTA_FIN.RECEBIMENTO_FATURA F, VORTA_FIN.TIPO_BAIXA B
 WHERE F.SEQUENCIAL_TITULO_RECEBER = :TITULO
   AND B.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA
   AND B.TIPO = 'N'
)sql";

constexpr const char* kSqlBaixa = R"sql(
UPDATE VORTA_FIN.TITULO_RECEBER
   SET DATA_BAIXA = :DATA, CODIGO_TIPO_BAIXA = :TIPO, USUARIO_BAIXA = USER
 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

constexpr const char* kSqlReabre = R"sql(
UPDATE VORTA_FIN.TITULO_RECEBER
   SET DATA_BAIXA = NULL, CODIGO_TIPO_BAIXA = NULL, USUARIO_BAIXA = NULL
 WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO
)sql";

}  // namespace

void AtualizaSituacaoTitulos(const std::vector<double>& Titulos) {
  for (double titulo : Titulos) {
    const std::vector<std::pair<std::string, Variant>> chave{{"TITULO", Variant(titulo)}};
    ExecutaSQL(kSqlAtualizaRecebido, chave);
    auto aberto = AbreQuery(kSqlAberto, chave);
    auto ultima = AbreQuery(kSqlUltimaBaixa, chave);
    auto cancelado = AbreQuery(kSqlCancelado, chave);
    // Half a cent is the tolerance: a balance of 0.01 keeps the title open, while a rounding
    // residue or an overpayment closes it. A cancellation row closes it whatever the balance.
    const bool quitado = (!aberto->IsEmpty() && NumeroCampo(aberto.get(), "ABERTO") <= 0.005) ||
                         NumeroCampo(cancelado.get(), "CANCELADO") > 0;
    // A title worth nothing has no open balance even without settlement rows. With no row to take
    // a date and type from, it is left open.
    if (!quitado || ultima->IsEmpty()) {
      ExecutaSQL(kSqlReabre, chave);
      continue;
    }
    // The write-off needs the title key plus two more parameters, so it extends a copy of the key.
    std::vector<std::pair<std::string, Variant>> baixa = chave;
    baixa.emplace_back("DATA", ultima->FieldByName("DATA")->Value());
    baixa.emplace_back("TIPO", ultima->FieldByName("CODIGO_TIPO_BAIXA")->Value());
    ExecutaSQL(kSqlBaixa, baixa);
  }
}

}  // namespace vorta
