/*
 * Switches the session's replication mode through package calls and can wrap a write so that the
 * mode found beforehand is restored. The mode has to be read before the write runs, since the
 * write may change it.
 */
#include "frame/RotinasReplicacao.h"

#include <exception>
#include <functional>

#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

constexpr const char* kSqlModoReplicacao = R"sql(
SELECT VORTA.PKG_RPL.REPLICATION_MODE MODO FROM DUAL
)sql";

constexpr const char* kSqlHabilitaReplicacao = R"sql(
BEGIN VORTA.PKG_RPL.ENABLE_REPLICATION_MODE; END;
)sql";

constexpr const char* kSqlDesabilitaReplicacao = R"sql(
BEGIN VORTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;
)sql";

}  // namespace

void HabilitaReplicacao() { ExecutaSQL(kSqlHabilitaReplicacao); }

void DesabilitaReplicacao() { ExecutaSQL(kSqlDesabilitaReplicacao); }

void ComReplicacaoComoEstava(const std::function<void()>& Escrita) {
  const Variant modo = AbreQuery(kSqlModoReplicacao)->Fields(0)->Value();
  // A null mode counts as off, any number other than zero as on.
  const bool replicando = !modo.IsNull() && modo.AsFloat() != 0;
  const auto volta = [replicando] {
    if (replicando)
      HabilitaReplicacao();
    else
      DesabilitaReplicacao();
  };
  try {
    Escrita();
  } catch (...) {
    try {
      volta();
    } catch (const std::exception&) {
      // The write's own failure is the one the person must read.
    }
    throw;
  }
  // Kept outside the try, so a failure to restore after a successful write reaches the caller and
  // does not trigger a second attempt.
  volta();
}

}  // namespace vorta
