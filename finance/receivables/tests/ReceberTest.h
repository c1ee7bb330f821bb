#pragma once
// The fixture of the receivable title tests: the frame's fixture plus
// company 1 (the session's) with its currency and parameters, client 10
// (active) and 11 (inactive entity), agent 30, title species DUP,
// commitment 3100 of a revenue group and 3200 of an expense group, and the
// user seeing every title; helpers that store titles and open one in the
// detail as the screens that call the list do.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "finance/receivables/AberturaTituloReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/tests/FrameTest.h"

namespace vorta {

class ReceberTest : public FrameTest {
 protected:
  ReceberTest();
  void TearDown() override;

  // A stored open title of client 10, species DUP, company 1, due in
  // `dias` days from today.
  void InsereTitulo(int chave, double valor, const std::string& numero, int dias = 30,
                    const std::vector<std::pair<std::string, std::string>>& colunas = {});
  // The detail shown modally on title `chave` (changed through "&Altera"),
  // `acao` run on it; left without saving when `acao` did not close it.
  void NoTitulo(int chave, const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& acao);
  // The same on a new title ("&Novo" of a list opened on none).
  void NovoTitulo(const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& acao);
  void SaiSemGravar(TF_Titulo_Receber_Novo_Detalhe& d);
  std::string usuario;
};

}  // namespace vorta
