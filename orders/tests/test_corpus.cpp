// Every statement of the sales-order screens translates and prepares on the
// schema: what each screen holds once built, and the named statements of the
// area's sources.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <set>

#include "frame/tests/FrameTest.h"
#include "frame/tests/ScreenCorpus.h"
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoCancelamento.h"
#include "orders/U_DigitacaoPedidoConsultaSaldo.h"
#include "orders/U_DigitacaoPedidoMover.h"
#include "orders/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPrecoDetalhe.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

// One screen of the area: its unit and how it is built.
struct Screen {
  const char* unit;
  std::function<TComponent*()> make;
};

template <class T>
Screen Tela(const char* unit) {
  return {unit, [] { return make<T>(&Application(), "Corpus"); }};
}

const std::vector<Screen>& Telas() {
  static const std::vector<Screen> telas = {
      Tela<TF_AdicionaPedidoRomaneio>("U_Adiciona_Pedido_Romaneio"),
      Tela<TF_DigitacaoPedido>("U_DigitacaoPedido"),
      Tela<TF_DigitacaoPedidoCancelamento>("U_DigitacaoPedidoCancelamento"),
      Tela<TF_DigitacaoPedidoConsultaSaldo>("U_DigitacaoPedidoConsultaSaldo"),
      Tela<TF_DigitacaoPedidoMover>("U_DigitacaoPedidoMover"),
      Tela<TF_DigitacaoPedidoSelecionaRomaneio>("U_DigitacaoPedidoSelecionaRomaneio"),
      Tela<TF_LiberacaoPreco>("U_LiberacaoPreco"),
      Tela<TF_LiberacaoPrecoDetalhe>("U_LiberacaoPrecoDetalhe"),
  };
  return telas;
}

const std::filesystem::path kArea = std::filesystem::path(VORTA_SOURCE_DIR) / "orders";

using OrdersCorpus = FrameTest;

TEST_F(OrdersCorpus, EveryStatementOfEveryScreenPreparesOnTheSchema) {
  for (const Screen& s : Telas()) {
    TComponent* tela = s.make();
    EXPECT_THAT(CorpusFailures(db.connection(), *tela, s.unit), IsEmpty());
    tela->Free();
  }
}

TEST_F(OrdersCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

TEST(OrdersCorpusList, EveryUnitOfTheAreaIsInTheCorpus) {
  std::set<std::string> listed;
  for (const Screen& s : Telas()) listed.insert(s.unit);
  for (const auto& entry : std::filesystem::directory_iterator(kArea)) {
    if (entry.path().extension() != ".h") continue;
    std::string unit = entry.path().stem().string();
    EXPECT_TRUE(listed.count(unit)) << unit << " is a unit the corpus does not build";
  }
}

}  // namespace
}  // namespace vorta
