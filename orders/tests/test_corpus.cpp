// Every statement of the sales-order screens translates and prepares on the
// schema: what each screen holds once built, and the named statements of the
// area's sources.
#include <gmock/gmock.h>

#include <filesystem>

#include "frame/tests/FrameTest.h"
#include "frame/tests/ScreenCorpus.h"
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "orders/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoCancelamento.h"
#include "orders/U_DigitacaoPedidoConsultaSaldo.h"
#include "orders/U_DigitacaoPedidoCorteProduto.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "orders/U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "orders/U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "orders/U_DigitacaoPedidoDetalheReservaPallet.h"
#include "orders/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "orders/U_DigitacaoPedidoListaCortesProdutos.h"
#include "orders/U_DigitacaoPedidoMover.h"
#include "orders/U_DigitacaoPedidoParametroRelatorio.h"
#include "orders/U_DigitacaoPedidoSelecionaRomaneio.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPrecoDetalhe.h"
#include "orders/U_LiberacaoPrecoProduto.h"
#include "orders/U_LiberacaoPrecoProdutoPadrao.h"
#include "orders/U_MotivoSintegra.h"

namespace vorta {
namespace {

using ::testing::IsEmpty;

// The list of screens shared by the statement test and the completeness test, built on the first
// call and kept for the rest of the run. Each entry pairs a form class with its unit's name; the
// name is what the completeness test sets against the area's units, so it must be spelled like the
// unit. A new screen needs its include above and an entry here.
const std::vector<CorpusScreen>& Telas() {
  static const std::vector<CorpusScreen> telas = {
      CorpusScreenOf<TF_AdicionaPedidoRomaneio>("U_Adiciona_Pedido_Romaneio"),
      CorpusScreenOf<TF_AdicionaPedidoRomaneioCarregamento>(
          "U_Adiciona_Pedido_Romaneio_Carregamento"),
      CorpusScreenOf<TF_DigitacaoPedido>("U_DigitacaoPedido"),
      CorpusScreenOf<TF_DigitacaoPedidoCancelamento>("U_DigitacaoPedidoCancelamento"),
      CorpusScreenOf<TF_DigitacaoPedidoConsultaSaldo>("U_DigitacaoPedidoConsultaSaldo"),
      CorpusScreenOf<TF_DigitacaoPedidoCorteProduto>("U_DigitacaoPedidoCorteProduto"),
      CorpusScreenOf<TF_DigitacaoPedidoDetalhe>("U_DigitacaoPedidoDetalhe"),
      CorpusScreenOf<TF_DigitacaoPedidoDetalheProduto>("U_DigitacaoPedidoDetalheProduto"),
      CorpusScreenOf<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(
          "U_DigitacaoPedidoDetalheProdutoCriterioExpedicao"),
      CorpusScreenOf<TF_DigitacaoPedidoDetalheProdutoExportacao>(
          "U_DigitacaoPedidoDetalheProdutoExportacao"),
      CorpusScreenOf<TF_DigitacaoPedidoDetalheReservaCaixa>("U_DigitacaoPedidoDetalheReservaCaixa"),
      CorpusScreenOf<TF_DigitacaoPedidoDetalheReservaPallet>(
          "U_DigitacaoPedidoDetalheReservaPallet"),
      CorpusScreenOf<TF_DigitacaoPedidoDetalhesRedeLojas>("U_DigitacaoPedidoDetalhesRedeLojas"),
      CorpusScreenOf<TF_DigitacaoPedidoListaCortesProdutos>("U_DigitacaoPedidoListaCortesProdutos"),
      CorpusScreenOf<TF_DigitacaoPedidoMover>("U_DigitacaoPedidoMover"),
      CorpusScreenOf<TF_DigitacaoPedidoParametroRelatorio>("U_DigitacaoPedidoParametroRelatorio"),
      CorpusScreenOf<TF_DigitacaoPedidoSelecionaRomaneio>("U_DigitacaoPedidoSelecionaRomaneio"),
      CorpusScreenOf<TF_LiberacaoPreco>("U_LiberacaoPreco"),
      CorpusScreenOf<TF_LiberacaoPrecoDetalhe>("U_LiberacaoPrecoDetalhe"),
      CorpusScreenOf<TF_LiberacaoPrecoProduto>("U_LiberacaoPrecoProduto"),
      CorpusScreenOf<TF_LiberacaoPrecoProdutoPadrao>("U_LiberacaoPrecoProdutoPadrao"),
      CorpusScreenOf<TF_MotivoSintegra>("U_MotivoSintegra"),
  };
  return telas;
}

// Rests on the source directory set by the build, so the tests that use it need the source tree
// present when they run.
const std::filesystem::path kArea = std::filesystem::path(VORTA_SOURCE_DIR) / "orders";

using OrdersCorpus = FrameTest;

// The fixture is FrameTest under another name, which gives these tests a suite name of their own
// while keeping its database. Matching the result against IsEmpty makes a failed run print the
// failures returned, not merely that there were some.
TEST_F(OrdersCorpus, EveryStatementOfEveryScreenPreparesOnTheSchema) {
  EXPECT_THAT(ScreensFailures(db.connection(), Telas()), IsEmpty());
}

// Works from the area's directory and not from Telas(), so it does not depend on a unit having a
// screen in the list.
TEST_F(OrdersCorpus, EveryNamedStatementOfTheAreaPreparesOnTheSchema) {
  EXPECT_THAT(ConstantFailures(db.connection(), kArea.string()), IsEmpty());
}

// A plain TEST, since comparing names needs no database; it has a separate suite name because
// googletest does not allow TEST and TEST_F to share one. The units named in the call are the
// accepted absences: U_RefaturamentoPedido is there because it declares no form to build. Any
// other unit reported must be added to Telas(), or to that list if it has no screen.
TEST(OrdersCorpusList, EveryUnitOfTheAreaIsInTheCorpus) {
  // The reservation dialogs' shared base is built with each of them.
  EXPECT_THAT(
      UnitsLeftOut(kArea, Telas(), {"U_DigitacaoPedidoDetalheReserva", "U_RefaturamentoPedido"}),
      IsEmpty());
}

}  // namespace
}  // namespace vorta
