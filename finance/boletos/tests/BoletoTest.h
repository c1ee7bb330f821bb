#pragma once
// The fixture of the boleto tests: company 1 with its finance and sales
// parameters, client 10 (a company, e-mail of finance on entity 500), the
// collection species 7 (boleto, portfolio 09) and bank 237 with agency 1234
// and account 31 (account 0012345-6); titles stored by Titulo() are open,
// approved, of that species and account, due on 25/03/2024. Programs the
// desktop would start (open, print) are recorded, never run.
#include <string>
#include <utility>
#include <vector>

#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "frame/tests/FrameTest.h"
#include "platform/os/Shell.h"

namespace vorta {

class BoletoTest : public FrameTest {
 protected:
  BoletoTest();
  ~BoletoTest() override;

  static constexpr double kVencimento = 45376.0;  // 25/03/2024

  // A title of 150.00 unless colunas say otherwise ("VALOR", "150").
  void Titulo(int chave, const std::vector<std::pair<std::string, std::string>>& colunas = {});
  // The titles listed for a manual run (CLAUSULA_IN key 10).
  void Lista(const std::vector<int>& titulos);
  // A generator with the given batch mode, owned by the test.
  Owned<TF_eDocImpressaoBoleto> Gerador(bool lote = false);
  // The PDF bytes of the title's newest stored boleto.
  std::string BoletoGuardado(int titulo);
  // The files handed to the desktop's print and open commands.
  std::vector<std::string> Impressos() const;
  std::vector<std::string> Abertos() const;

  ShellRecorder shell;
};

}  // namespace vorta
