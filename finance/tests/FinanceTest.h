#pragma once
// The fixture of the payables tests: the frame's fixture plus company 1
// (the session's) with its local company and currency, supplier 50 with its
// bank account, the species the user may use, commitments 4100 and 4200 with
// cost object 10, the paying banks of the modality form and the user's
// rights; and helpers that store titles and open the payables for one
// action, as the screens that call them do.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "finance/payables/AberturaTituloPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "frame/tests/FrameTest.h"

namespace vorta {

class FinanceTest : public FrameTest {
 protected:
  FinanceTest();
  void TearDown() override;

  static constexpr double kHoje = 45366.0;  // 15/03/2024
  static constexpr int kFornecedor = 50;

  // A stored title of supplier 50, species DUP (1), company 1, open.
  void InsereTitulo(int chave, double valor, const std::string& numero = "NF100-1/3",
                    const std::vector<std::pair<std::string, std::string>>& colunas = {});
  void InsereCusto(int chave, int titulo, double valor, int empenho = 4100);
  int Quantos(const std::string& tabela, const std::string& condicao = "");

  // The detail shown modally on title `chave` for change, `acao` run on it,
  // the screen left as the clerk leaves it afterwards (when `acao` did not).
  void NoTitulo(int chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& acao);
  // The same on a new title with Campos over the list's defaults.
  void NovoTitulo(const TCamposTitulo& campos,
                  const std::function<void(TF_Titulo_Pagar_Detalhe&)>& acao);
  // Leaves a detail form without saving, answering the question it asks
  // when its record holds changes.
  void SaiSemGravar(TDetailGridBase& d);
};

}  // namespace vorta
