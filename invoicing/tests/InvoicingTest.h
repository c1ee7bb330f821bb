#pragma once
// The fixture of the invoicing tests: the frame's fixture plus the rows most
// cases start from - two companies with their sales parameters, a client, a
// carrier - and helpers that put a romaneio with one order in a given state.
#include <string>

#include "frame/tests/FrameTest.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_Faturamento;

// The invoicing screen standing on romaneio `Romaneio`, as the clerk leaves it
// before the screens that read the invoicing list's row (the notes, their
// freight and the manual notes): F_Faturamento, made through the application
// when there is none, not shown, its list searched over every state and
// company on the romaneio's day. The romaneio must be one the list shows - dated,
// not cancelled, not a child, with an order that has something to invoice -
// or the test fails here.
TF_Faturamento& FaturamentoNoRomaneio(double Romaneio);

class InvoicingTest : public FrameTest {
 public:
  // State of a romaneio as the invoicing list derives it.
  enum class Estado { Pendente, Apto, Faturado, Autorizado };

 protected:
  InvoicingTest();
  void TearDown() override;

  // 15/03/2024 (a Friday), the day of FrameTest::kInicio.
  static constexpr double kHoje = 45366.0;

  // A romaneio of `empresa` dated `data` with one order holding something
  // to invoice, put into `estado`: pending (no seal), ready (plate, state and
  // seal), invoiced (order "F", a generated note) or authorised (note "I").
  void Romaneio(int numero, Estado estado, double data = kHoje + 10.0 / 24, int empresa = 1);
  // Sets a column of the company's sales parameters.
  void Parametro(const std::string& coluna, const std::string& valor, int empresa = 1);
  // Product 9 ("CARNE", code 9) on material 90, of item kind 1.
  void ProdutoCarne();

  // Creates the screen through the application into F_Faturamento and shows it.
  TF_Faturamento& Abre();
  // The romaneio numbers of the invoicing list, in list order.
  std::vector<int> Lista();
  std::vector<int> ListaMDFe();
  // Ticks the row of the romaneio in the list as the clerk does.
  void Marca(TcxGridDBTableView* view, int romaneio);
};

// A parameterised case's name made of its own text ("Data Faturamento" ->
// "Data_Faturamento_1"), so that test lists show what each case is.
std::string NomeDoCaso(const std::string& texto, size_t indice);

}  // namespace vorta
