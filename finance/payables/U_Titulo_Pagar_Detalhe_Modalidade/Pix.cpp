// PIX keys: what may be typed for each key type, the "+55" of a telephone
// key, and the check of a key when it is left and when the row is saved.
// A telephone key is "+55" and its 10 or 11 digits; a CPF/CNPJ key is a
// CPF or CNPJ whose check digits are right; e-mail and random keys are kept
// as typed (the key is the payee's, letter case included).
#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Paginas.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDigitos.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

// The key type chosen in a place: "01" .. "05", "" without one.
std::string TipoEscolhido(TF_Titulo_Pagar_Detalhe_Modalidade& f, const TLugarPix& l) {
  auto* g = f.Controle<TDBRadioGroup>(l.TipoChave);
  const int i = g->ItemIndex();
  return i < 0 || i >= g->Values.Count() ? std::string() : g->Values[i];
}

int TamanhoMaximo(const std::string& tipo) {
  if (tipo == "01" || tipo == "03") return 14;
  if (tipo == "02") return 77;
  return 36;
}

bool SoDigitos(const std::string& t) { return !t.empty() && SomenteNumeros(t) == t; }

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoChaveMudou(const TLugarPix& Lugar) {
  auto* chave = Controle<TCustomEdit>(Lugar.Chave);
  chave->MaxLength = TamanhoMaximo(TipoEscolhido(*this, Lugar));
  if (Lugar.LimpaAoMudarTipo) {
    chave->SetText("");
    Limpa({"CHAVE_PIX"});
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TeclaChave(const TLugarPix& Lugar, TChar& Key) {
  const std::string tipo = TipoEscolhido(*this, Lugar);
  if (tipo != "01" && tipo != "03") return;
  const bool digito = Key >= '0' && Key <= '9';
  if (!digito && Key != VK_BACK) {
    Key = 0;
    return;
  }
  auto* chave = Controle<TCustomEdit>(Lugar.Chave);
  const std::string texto = chave->Text();
  if (tipo == "01" && texto.size() == 1 && texto[0] >= '0' && texto[0] <= '9')
    chave->SetText("+55" + texto);
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::SaiChave(const TLugarPix& Lugar) {
  const std::string tipo = TipoEscolhido(*this, Lugar);
  const std::string chave = Trim(Controle<TCustomEdit>(Lugar.Chave)->Text());
  const auto recusa = [&](const std::string& mensagem) {
    MessageDlg(mensagem, mtError, {mbOK});
    auto* e = Controle<TWinControl>(Lugar.Chave);
    if (e->CanFocus()) e->SetFocus();
    return false;
  };
  if (chave.empty()) return true;
  if (tipo == "02" && chave.find('@') == std::string::npos)
    return recusa("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
  if (tipo == "03") {
    if (chave.size() != 11 && chave.size() != 14)
      return recusa("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");
    if (chave.size() == 11 && !ValidaDigitosCPF(chave))
      return recusa("CPF da Chave Pix inválido !");
    if (chave.size() == 14 && !ValidaDigitosCNPJ(chave))
      return recusa("CNPJ da Chave Pix inválido !");
  }
  if (tipo == "01") {
    const std::string numero = chave.rfind("+55", 0) == 0 ? chave.substr(3) : "";
    if (!SoDigitos(numero) || (numero.size() != 10 && numero.size() != 11))
      return recusa("O padrão do Tipo Chave Telefone está incorreto\r\nFavor verificar.");
  }
  return true;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::ValidaChavePix() {
  // The record's key, through the place whose controls show it whatever the
  // bank.
  return SaiChave(LugaresPix()[1]);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ClicaTipoChaveBanrisul() {
  auto* tipo = Controle<TCustomRadioGroup>("ckb_Banrisul_tipo_chave_pix");
  const bool chave = tipo->Enabled() && tipo->ItemIndex() >= 0 && tipo->ItemIndex() < 4;
  for (const char* e : {"edtBanrisulBancoFornecedor", "edtBanrisulAgencia",
                        "edtBanrisulDigitoAgencia", "edtBanrisulConta", "edtBanrisulDigitoConta"})
    HabilitaCampo(Controle(e), !chave);
  Controle("btnBanrisulBancoFornecedor")->SetEnabled(!chave);
}

}  // namespace vorta
