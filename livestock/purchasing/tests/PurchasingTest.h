#pragma once
// The fixture of the purchase-order tests: the frame's fixture plus what
// every case of the order list and detail starts from - company 1 (the
// session's) with its livestock and purchase parameters, two slaughter lines
// and a boning line, the currency, an assessor and two ranchers with a
// property in Uberaba, two species, a payment condition and the clerk as a
// buyer who may see the batches - and helpers that add orders and open the
// list and the detail.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/tests/FrameTest.h"

namespace vorta {

class TF_OrdemCompra;
class TF_OrdemCompraDetalhe;

class PurchasingTest : public FrameTest {
 protected:
  // `usuario`: whom the session's USER answers (see FrameTest).
  explicit PurchasingTest(const std::string& usuario = "VORTA");

  // 15/03/2024, the day of FrameTest::kInicio.
  static constexpr double kHoje = 45366.0;
  // Lines 1 ("Abate Bovinos", the first listed) and 2 ("Abate Bubalinos").
  static constexpr int kBovinos = 1;
  static constexpr int kBubalinos = 2;
  // Entities by their codes: the assessor 70, ranchers 80 (with property 10)
  // and 81.
  static constexpr int kAssessor = 70;
  static constexpr int kPecuarista = 80;
  static constexpr int kOutroPecuarista = 81;
  static constexpr int kPropriedade = 10;

  // An order of the list's shape. `colunas` adds "COLUNA = valor" pairs
  // written as SQL.
  struct Ordem {
    int numero;
    double abate = kHoje;
    std::string situacao = "PE";
    int linha = kBovinos;
    std::vector<std::pair<std::string, std::string>> colunas = {};
  };
  void InsereOrdem(const Ordem& ordem);
  // An item of an order: species, heads, average weight and price.
  void InsereItem(int item, int ordem, int especie, double quantidade, double peso, double valor);
  void InsereLote(int lote, int ordem, int numero,
                  std::vector<std::pair<std::string, std::string>> colunas = {});

  // Creates the list into F_OrdemCompra through the application and shows it.
  TF_OrdemCompra& AbreLista();
  // The order numbers the planner shows, by day and position.
  std::vector<int> OrdensListadas();
  // Opens order `numero` of the list on the detail for change, runs `acao`
  // there (which leaves the screen) and comes back to the list.
  void NaOrdem(int numero, const std::function<void(TF_OrdemCompraDetalhe&)>& acao);
  // Leaves the detail without saving, answering the question it asks when
  // the order holds changes.
  void SaiSemGravar(TF_OrdemCompraDetalhe& d);
  // Leaving the detail asks whether to take again the net weights of price
  // rows that are not their gross weight at the yield less the discounts:
  // when the order has such a row, the question is answered No.
  void RespondePesosDivergentes();

  TF_OrdemCompra* lista{};
};

}  // namespace vorta
