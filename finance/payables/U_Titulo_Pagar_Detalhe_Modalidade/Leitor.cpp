// The bar-code reader on the workstation's serial port: configured from the
// peripheral settings when the form is shown, its codes placed into the
// code box of the row's bank and payment form, its lights captioned.
#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Paginas.h"
#include "frame/Rotinas.h"
#include "frame/RotinasLeitor.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasSistema.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLeitor() {
  // The lights say what the port is doing.
  static const std::pair<const char*, const char*> kLuzes[] = {
      {"ComLed1", "lblCodBarBrd"},         {"ComLed12", "lblCodBarBrd"},
      {"ComLed13", "lblCodBarBrd"},        {"ComLed14", "lblCodBarBrd"},
      {"ComLed2", "lblCodBarHSBC"},        {"ComLed3", "lblCodBarBrasil"},
      {"ComLed4", "lblCodBarraReal"},      {"ComLed5", "lblCodBarraUnb"},
      {"ComLed6", "lblCodBarraCtb"},       {"ComLed7", "lblCodBarraItau"},
      {"ComLed9", "lblCodBarraItau"},      {"ComLed10", "lblCodBarraItau"},
      {"ComLed11", "lblCodBarraItau"},     {"ComLed8", "lblCodBarraSantander"},
      {"ComLedSicoob", "LblCodBarSicoob"}, {"ComLedCtoSicoob", "LblCodBarCtoSicoob"}};
  for (const auto& [luz, rotulo] : kLuzes) {
    const std::string r = rotulo;
    Controle<TComLed>(luz)->OnChange = [this, r](TObject*, bool aceso) {
      // The light may outlive its label while the form is torn down.
      if (auto* rotulo = FindComponent<TLabel>(r))
        rotulo->Caption = aceso ? "Leitor CodBar ativado" : "Leitor CodBar desativado";
    };
  }
  try {
    // 1.
    if (ComPortLeitor->Connected()) ComPortLeitor->Close();
    // 2.
    Q_ParametroPerifericos->Close();
    Q_ParametroPerifericos->ParamByName("codigo_empresa")
        .SetValue(Variant(static_cast<int>(ValorOuZero(EmpresaAtual()))));
    Q_ParametroPerifericos->ParamByName("estacao").SetAsString(UpperCase(NomeEstacao()));
    Q_ParametroPerifericos->Open();
    // 4.
    if (Q_ParametroPerifericos->IsEmpty()) return;
    // 3.
    ConfiguraPortaLeitor(*Q_ParametroPerifericos, ComPortLeitor->Settings);
    ComDataPacketLeitor->StartString = "";
    ComDataPacketLeitor->StopString = "\r\n";
    ComPortLeitor->Open();
  } catch (const std::exception&) {
    // 5.
    MessageDlg(
        "Problemas ao abrir conexão com o leitor de CodBar!\r\nVerifique as suas configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!",
        mtError, {mbOK});
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(TObject*) {
  try {
    if (ComPortLeitor->Connected()) ComPortLeitor->Close();
    ComPortLeitor->ShowSetupDialog();
    if (!ComPortLeitor->Connected()) ComPortLeitor->Open();
  } catch (const std::exception&) {
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(TObject*,
                                                                   const std::string& Str) {
  // A code read while the form is hidden belongs to no row on screen.
  if (!MainTable || !Visible()) return;
  const std::string codigo = Trim(Str);
  const int banco = BancoModalidade();
  const bool contas = ModalidadePagamento() == "11";
  struct TCaixaLeitor {
    int Banco;
    TLeiaute Leiaute;
    const char* Contas;
    const char* Outras;
  };
  static const TCaixaLeitor kCaixas[] = {
      {1, TLeiaute::Qualquer, "edtCodBarBB", "edtCodBarBB"},
      {33, TLeiaute::Qualquer, "edtCodBarraSantanderCtaTriComCodigoBarra", "edtCodBarSantander"},
      {41, TLeiaute::Qualquer, "EdtCodBarraBanrisulCtaTriComCodigoBarra", "edtBanrisulCodBarraTT"},
      {237, TLeiaute::CNAB240, "edtCodBarraBradescoCtaTriComCodigoBarra", "edtCodBarBradesco"},
      {237, TLeiaute::PagFor, "ed_Codigo_Barra", "ed_Codigo_Barra"},
      {341, TLeiaute::Qualquer, "edtCodBarItau", "edtCodBarItau"},
      {356, TLeiaute::Qualquer, "edtCodBarReal", "edtCodBarReal"},
      {399, TLeiaute::Qualquer, "edtCodBarHSBC", "edtCodBarHSBC"},
      {409, TLeiaute::Qualquer, "edtCodBarUnb", "edtCodBarUnb"},
      {422, TLeiaute::Qualquer, "edtSafraCodBarraTT", "edtSafraCodBarraTT"},
      {637, TLeiaute::Qualquer, "EdtCodBarraSofisaCtaTriComCodigoBarra", "edtSofisaCodBarraTT"},
      {745, TLeiaute::Qualquer, "edtCodBarCtb", "edtCodBarCtb"},
      {756, TLeiaute::Qualquer, "EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtCodBarraSicoob"}};
  for (const TCaixaLeitor& c : kCaixas) {
    if (c.Banco != banco) continue;
    if (c.Leiaute != TLeiaute::Qualquer && (c.Leiaute == TLeiaute::CNAB240) != CNAB240()) continue;
    auto* caixa = Controle<TCustomEdit>(contas ? c.Contas : c.Outras);
    caixa->SetText(codigo);
    // A box bound to the row gives the row its code at once, so the code is
    // checked and decoded at once, as when the person leaves the box: the
    // save would take it even when the person never enters the box.
    if (auto* ligada = dynamic_cast<TDBEdit*>(caixa); ligada && ligada->Field() && EmEdicao()) {
      codigoAntes_ = ligada->Field()->Value();
      ligada->Field()->SetAsString(codigo);
      if (const TPaginaArrecadacao* p = ArrecadacaoDoBanco(banco);
          p && ligada->Name() == p->Codigo) {
        try {
          SaiCodigoArrecadacao(*p);
        } catch (const EAbort&) {
          // Refused with its message; the row keeps the code it had.
        }
      }
    }
    return;
  }
  MessageDlg("Atenção!\r\nInforme o Banco da Modalidade para Ler o Codbar!", mtError, {mbOK});
}

}  // namespace vorta
