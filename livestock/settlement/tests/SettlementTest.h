#pragma once
// The fixture of the settlement tests: the purchase-order fixture (company
// 1 in Minas, the rancher 80 with his farm 10 in Uberaba, two species, the
// clerk VORTA) plus what a settlement starts from: rancher 80 registered as
// a supplier, the entry category 51 of the settlements, order 1 released to
// settlement with its slaughtered batch 501 in a pen and priced (two heavy
// carcasses of 582 kg at 300 per arroba: 11 640,00), the rancher's
// producer's note 123 for the two heads, and the order paid in cash.
//
// Helpers open the list, the detail of an order and a new settlement on the
// item screen, the way a clerk does.
#include <functional>
#include <string>
#include <vector>

#include "livestock/purchasing/tests/PurchasingTest.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_FaturamentoEntrada.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"

namespace vorta {

class SettlementTest : public PurchasingTest {
 protected:
  // `usuario`: whom the session's USER answers (see FrameTest).
  explicit SettlementTest(const std::string& usuario = "VORTA");

  static constexpr int kOrdem = 1;
  static constexpr int kLote = 501;
  static constexpr int kCategoria = 51;
  // 2 carcasses of 582 kg at 300 per arroba.
  static constexpr double kValorLote = 11640.0;

  // The settlement list as the library export opens it.
  TF_FaturamentoEntrada& AbreFaturamento();
  // Opens the order's detail from the list, runs `acao` and leaves it.
  void NoDetalhe(int ordem, const std::function<void(TF_FaturamentoDetalhe&)>& acao);
  // Types the entry category on the detail and clicks "Novo Acerto": the
  // item screen opens with the seller, his farm and the lot taken; `acao`
  // runs there.
  void NovoAcerto(TF_FaturamentoDetalhe& d,
                  const std::function<void(TF_ItemFaturamentoDetalhe&)>& acao);

  // A settlement of the seller firm, saved on the item screen with the
  // firm's lot taken, as the lots tab leaves it.
  void AcertoPessoaJuridica(TF_FaturamentoDetalhe& d);

  // The first row of a query (empty when none).
  std::vector<Variant> Linha(const std::string& sql);

  TF_FaturamentoEntrada* faturamento{};
};

}  // namespace vorta
