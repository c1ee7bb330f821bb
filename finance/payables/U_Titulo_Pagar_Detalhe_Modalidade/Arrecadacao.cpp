// Bills and taxes paid by bar code (the collection layout): the code decoded
// into its line, due date and value, the line typed block by block, and the
// switch between typing the code and typing the line.
#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Paginas.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDigitos.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

int Digito(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// The due date the free field starts with, 0 when it holds none or the date
// comes before the title's emission.
TDateTime VencimentoDoCampoLivre(const std::string& codigo, TDateTime emissao) {
  const size_t inicio = codigo.size() >= 2 && codigo[1] == '6' ? 23 : 19;
  if (codigo.size() < inicio + 8) return TDateTime(0);
  const std::string data = codigo.substr(inicio, 8);
  for (char c : data)
    if (c < '0' || c > '9') return TDateTime(0);
  const int ano = std::stoi(data.substr(0, 4)), mes = std::stoi(data.substr(4, 2)),
            dia = std::stoi(data.substr(6, 2));
  TDateTime d;
  try {
    d = EncodeDate(ano, mes, dia);
  } catch (const std::exception&) {
    return TDateTime(0);
  }
  if (emissao.Value > d.Value) return TDateTime(0);
  return d;
}

}  // namespace

const TPaginaArrecadacao* TF_Titulo_Pagar_Detalhe_Modalidade::ArrecadacaoDoBanco(int Banco) const {
  for (const TPaginaArrecadacao& p : PaginasArrecadacao())
    if (p.Banco == Banco) return &p;
  return nullptr;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DecompoeCodBarFEBRABAN(const std::string& CodigoBarra,
                                                                TCodBarFEBRABAN& Resultado) {
  // 1.
  Resultado = TCodBarFEBRABAN{};
  // 2. A code cut short would be paid as another: only the whole code goes
  // through, and only a collection code (product 8; a boleto starts with
  // its bank).
  if (CodigoBarra.size() != 44)
    Recusa("Atenção! Quantidade de dígitos do Código de Barra Incorreta!", mtError);
  if (CodigoBarra[0] != '8')
    Recusa(
        "Atenção! Código de Barra Incorreto!\rO código de Contas e Tributos começa com o dígito 8.",
        mtError);
  // 3.
  Resultado.codigoBarra = CodigoBarra;
  const auto parte = [&](size_t de, size_t n) {
    return de < CodigoBarra.size() ? CodigoBarra.substr(de, n) : std::string();
  };
  Resultado.linhaDigitavelBloco1 = parte(0, 11);
  Resultado.linhaDigitavelBloco2 = parte(11, 11);
  Resultado.linhaDigitavelBloco3 = parte(22, 11);
  Resultado.linhaDigitavelBloco4 = parte(33, 11);
  // 4.
  Resultado.Valor = StrToFloatDef(parte(4, 11), 0) / 100;
  // 5.
  try {
    Resultado.DataVencimento =
        VencimentoDoCampoLivre(CodigoBarra, Titulo()->FieldByName("DATA_EMISSAO")->AsDateTime());
  } catch (const std::exception&) {
    Resultado.DataVencimento = TDateTime(0);
  }
  // 6. and 7.
  const int modulo = ModuloArrecadacao(CodigoBarra);
  const int digito = CalculaDigitoVerificador(parte(0, 3) + parte(4, 40), modulo);
  if (digito != (CodigoBarra.size() >= 4 ? Digito(CodigoBarra[3]) : 0))
    Recusa("Atenção! Dígito Verificador não confere!", mtError);
  // 8.
  for (std::string* b : {&Resultado.linhaDigitavelBloco1, &Resultado.linhaDigitavelBloco2,
                         &Resultado.linhaDigitavelBloco3, &Resultado.linhaDigitavelBloco4})
    *b += std::to_string(CalculaDigitoVerificador(*b, modulo));
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::VencimentoNoCodigoBarra(const std::string& CodigoBarra) {
  if (CodigoBarra.size() != 44) return false;
  return VencimentoDoCampoLivre(CodigoBarra, Titulo()->FieldByName("DATA_EMISSAO")->AsDateTime())
             .Value > 0;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaiCodigoArrecadacao(const TPaginaArrecadacao& Pagina) {
  // 1.
  const std::string codigo = Trim(Controle<TDBEdit>(Pagina.Codigo)->Text());
  if (codigo.empty()) return;
  // 2.
  TCodBarFEBRABAN c;
  TQuery* r = Registro();
  try {
    DecompoeCodBarFEBRABAN(codigo, c);
  } catch (const EAbort&) {
    // A refused code leaves the row as it was; the box keeps what was
    // typed, to be mended.
    auto* caixa = Controle<TDBEdit>(Pagina.Codigo);
    const std::string digitado = caixa->Text();
    if (EmEdicao()) r->FieldByName("CODIGO_BARRA_BOLETO")->SetValue(codigoAntes_);
    caixa->SetText(digitado);
    throw;
  }
  if (!EmEdicao()) r->Edit();
  // 3.
  if (c.DataVencimento.Value > 0)
    r->FieldByName("DATA_VENCIMENTO_BOLETO")->SetValue(Variant(c.DataVencimento));
  // 4.
  r->FieldByName("LINHA_DIGITAVEL_BLOCO1")->SetAsString(c.linhaDigitavelBloco1);
  r->FieldByName("LINHA_DIGITAVEL_BLOCO2")->SetAsString(c.linhaDigitavelBloco2);
  r->FieldByName("LINHA_DIGITAVEL_BLOCO3")->SetAsString(c.linhaDigitavelBloco3);
  r->FieldByName("LINHA_DIGITAVEL_BLOCO4")->SetAsString(c.linhaDigitavelBloco4);
  r->FieldByName("LINHA_DIGITAVEL_BOLETO")
      ->SetAsString(c.linhaDigitavelBloco1 + c.linhaDigitavelBloco2 + c.linhaDigitavelBloco3 +
                    c.linhaDigitavelBloco4);
  // 5.
  r->FieldByName("VALOR")->SetValue(Variant(c.Valor));
  if (Pagina.GuardaValorDocumento) r->FieldByName("VALOR_DOCUMENTO")->SetValue(Variant(c.Valor));
  // 6.
  HabilitaCampo(Controle(Pagina.Vencimento), c.DataVencimento.Value <= 0);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaiBlocoArrecadacao(const TPaginaArrecadacao& Pagina,
                                                             TObject* Bloco) {
  // 1.
  if (Controle<TRadioGroup>(Pagina.Layout)->ItemIndex() != 1) return;
  auto* deixado = dynamic_cast<TDBEdit*>(Bloco);
  if (!deixado) return;
  // 2.
  const std::string texto = Trim(deixado->Text());
  if (texto.empty()) return;
  // 3.
  if (texto.size() != 12)
    Recusa("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.",
           mtWarning, deixado);
  // 4.
  const std::string bloco1 = Trim(Controle<TDBEdit>(Pagina.Blocos[0])->Text());
  TWinControl* foco = Pagina.FocoNoCodigo ? Controle<TWinControl>(Pagina.Codigo) : deixado;
  if (bloco1.size() < 12)
    Recusa(
        "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.",
        mtWarning, foco);
  // 5.
  const int modulo = bloco1.size() >= 3 && (bloco1[2] == '6' || bloco1[2] == '7') ? 10 : 11;
  if (CalculaDigitoVerificador(texto.substr(0, 11), modulo) != Digito(texto[11]))
    Recusa("Atenção! Dígito Verificardo não confere!", mtError,
           Pagina.FocoNoCodigo ? Controle<TWinControl>(Pagina.Blocos[0]) : deixado);
  // 6.
  std::string linha;
  for (const char* b : Pagina.Blocos) linha += Trim(Controle<TDBEdit>(b)->Text());
  if (linha.size() != 48) return;
  TQuery* r = Registro();
  if (!EmEdicao()) r->Edit();
  codigoAntes_ = r->FieldByName("CODIGO_BARRA_BOLETO")->Value();
  r->FieldByName("CODIGO_BARRA_BOLETO")->SetAsString(CodigoBarrasDaLinhaArrecadacao(linha));
  Evento(Pagina.SaiCodigo)(Controle(Pagina.Codigo));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodigoArrecadacao(const TPaginaArrecadacao& Pagina) {
  auto* codigo = Controle<TDBEdit>(Pagina.Codigo);
  if (EmEdicao()) Registro()->FieldByName("CODIGO_BARRA_BOLETO")->Clear();
  codigo->SetText("");
  if (codigo->CanFocus()) codigo->SetFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaLinhaArrecadacao(const TPaginaArrecadacao& Pagina) {
  for (const char* b : Pagina.Blocos) Controle<TDBEdit>(b)->SetText("");
  if (EmEdicao()) Registro()->FieldByName("LINHA_DIGITAVEL_BOLETO")->Clear();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaEdicaoCtaTriComCodigoBarra(const std::string& Modo) {
  const TPaginaArrecadacao* p = ArrecadacaoDoBanco(BancoModalidade());
  if (!p) return;
  const bool porCodigo = Modo == "B";
  HabilitaCampo(Controle(p->Codigo), porCodigo);
  for (const char* b : p->Blocos) HabilitaCampo(Controle(b), !porCodigo);
  HabilitaCampo(
      Controle(p->Vencimento),
      !VencimentoNoCodigoBarra(Registro()->FieldByName("CODIGO_BARRA_BOLETO")->AsString()));
  HabilitaCampo(Controle(p->Valor), false);
}

}  // namespace vorta
