// The stand-alone notes keep plans that stay fast on years of notes: the
// list reads its company's period, and a note entered through it reads and
// writes its own rows by their keys.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/tests/PlanCheck.h"
#include "platform/db/Query.h"
#include "standalone/tests/StandaloneTest.h"

namespace vorta {
namespace {

class PlanoAvulsa : public StandaloneTest {
 protected:
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(PlanoAvulsa, TheListAndANewNoteSeekTheirRows) {
  SemVarreduras(db.connection(), grandes, {}, [&] {
    Lista();
    NovaNota();
  });
  EXPECT_EQ(Lista().Q_Nota_Saida->RecordCount(), 1);
}

}  // namespace
}  // namespace vorta
