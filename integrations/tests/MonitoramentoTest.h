#pragma once
// The fixture of the trip-monitoring screen's tests: the screen opened as
// its callers open it (company 1, the shipment, what the caller sets before
// showing it), its progress lines, and the cancellation's question answered.
#include <functional>
#include <string>
#include <vector>

#include "integrations/tests/IntegracoesTest.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

namespace vorta {

class MonitoramentoTest : public IntegracoesTest {
 protected:
  void TearDown() override {
    if (tela) tela->Free();
    IntegracoesTest::TearDown();
  }
  TF_IntegracaoMonitoramentoViagens& AbreTela(
      double romaneio, const std::function<void(TF_IntegracaoMonitoramentoViagens&)>& antes = {}) {
    if (tela) tela->Free();
    tela = make<TF_IntegracaoMonitoramentoViagens>(&Application());
    tela->vCodigoEmpresa = 1;
    tela->vSequencialRomaneio = romaneio;
    if (antes) antes(*tela);
    tela->Show();
    return *tela;
  }
  void Cancela() {
    ui.expectDlg(mtConfirmation, "Atenção! Confirma o cancelamento?!").reply(mrYes);
    tela->btnCancela->userClick();
  }
  // The memo's lines without the blank one after each.
  std::vector<std::string> Linhas() {
    std::vector<std::string> linhas;
    for (int i = 0; i < tela->memoRetorno->Lines.Count(); ++i)
      if (std::string l = tela->memoRetorno->Lines[i]; !l.empty()) linhas.push_back(l);
    return linhas;
  }
  TF_IntegracaoMonitoramentoViagens* tela = nullptr;
};

}  // namespace vorta
