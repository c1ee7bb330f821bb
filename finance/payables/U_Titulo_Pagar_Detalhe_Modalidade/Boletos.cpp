// Boletos: the code box of a bank's title-payment page checked against its
// check digits and split into the row by the bar-code type's position
// table, the bar-code type of the payee's bank, and the boleto field grid
// that shows and edits the pieces the type carries.
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Paginas.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDigitos.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

constexpr const char* kSqlConfigBoleto = R"sql(
SELECT /*PRG #6018*/ C.NOME_CAMPO, C.POSICAO, C.TAMANHO, C.ORDEM,
       (SELECT MAX(C2.POSICAO + C2.TAMANHO - 1) FROM VORTA_FIN.V_CONFIG_BOLETO C2
         WHERE C2.ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND C2.TIPO = :TIPO) posicao_maxima
  FROM VORTA_FIN.V_CONFIG_BOLETO C
 WHERE C.ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND C.TIPO = :TIPO
 ORDER BY C.ORDEM
)sql";

constexpr const char* kSqlCamposBoleto = R"sql(
Select /*PRG #6018*/ Distinct C.DESCRICAO, C.NOME_CAMPO   From vorta_fin.V_Config_Boleto C  Where NVL(C.Id_Tipo_CodBar,0) = :Id_Tipo_CodBar    and C.Tipo                  = :Tipo 
)sql";

constexpr const char* kSqlTipoCodBarPadrao = R"sql(
SELECT ID_TIPO_CODBAR FROM VORTA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :CODIGO_BANCO AND CODIGO_BARRA_PADRAO = 1
)sql";

constexpr const char* kSqlDescricaoTipo = R"sql(
SELECT /*PRG #6018*/ DESCRICAO FROM VORTA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND CODIGO_BANCO = :CODIGO_BANCO
)sql";

constexpr size_t kLinhaDigitavelInteira = 47;
constexpr size_t kLinhaDigitavelSemValor = 33;

bool LeiauteBoletos(TLeiaute l, bool cnab240) {
  return l == TLeiaute::Qualquer || (l == TLeiaute::CNAB240) == cnab240;
}

// The piece of a grid row as its SQL text: a bound value.
std::string Parametro(const std::string& nome, int i) { return ":" + nome + std::to_string(i); }

}  // namespace

const TPaginaCobranca* TF_Titulo_Pagar_Detalhe_Modalidade::CobrancaDoRegistro() const {
  const int banco = BancoModalidade();
  for (const TPaginaCobranca& p : PaginasCobranca())
    if (p.Banco == banco && LeiauteBoletos(p.Leiaute, CNAB240())) return &p;
  return nullptr;
}

std::string TF_Titulo_Pagar_Detalhe_Modalidade::LinhaDigitavelParaCodigoBarra(
    const std::string& Linha) {
  return CodigoBarrasDaLinhaDigitavel(Linha);
}

double TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPadrao(double Banco) {
  auto q = AbreQuery(kSqlTipoCodBarPadrao, {{"CODIGO_BANCO", Variant(Banco)}});
  return q->IsEmpty() ? 0 : ValorOuZero(q->Fields(0)->Value());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaiCaixaBoleto(const TPaginaCobranca& Pagina) {
  auto* caixa = Controle<TEdit>(Pagina.Caixa);
  auto* layout = Controle<TRadioGroup>(Pagina.Layout);
  const std::string texto = caixa->Text();
  // 1.
  if (Pagina.ExigeBanco && Trim(Controle<TDBEdit>(Pagina.BancoFornecedor)->Text()).empty() &&
      !Trim(texto).empty()) {
    Application().MessageBox("Informe o banco do fornecedor/pagamento para continuar!",
                             ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    auto* banco = Controle<TWinControl>(Pagina.BancoFornecedor);
    if (banco->CanFocus()) banco->SetFocus();
    throw EAbort();
  }
  // 2.
  const std::string forma = ModalidadePagamento();
  bool verifica = false;
  for (const std::string& f : Pagina.Formas)
    verifica = verifica || (Pagina.FormasComoTexto ? NaLista(forma, f) : forma == f);
  const bool linha = layout->ItemIndex() != 0;
  if (verifica && !texto.empty()) {
    const auto recusa = [&](const std::string& mensagem) { Recusa(mensagem, mtError, caixa); };
    // A code of zeros names no bank: its digits would pass where the
    // general digit cannot be checked.
    const bool zeros = texto.find_first_not_of('0') == std::string::npos;
    if (linha) {
      // The whole line, or the line without its fifth field (the factor and
      // the value), which some slips print; anything between is a line cut
      // short.
      if (texto.size() != kLinhaDigitavelInteira && texto.size() != kLinhaDigitavelSemValor)
        recusa("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
      // The whole line stands for a bar code: its general digit is checked
      // too, so a wrong factor or value does not pass.
      if (!ValidaLinhaDigitavel(texto) || zeros ||
          (texto.size() == kLinhaDigitavelInteira &&
           !ValidaCodigoBarras(LinhaDigitavelParaCodigoBarra(texto))))
        recusa(
            "Atenção! Linha Digitável Incorreta!\r"
            "Dac´s da Linha Digitável não conferem!");
    } else {
      if (texto.size() != 44)
        recusa("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
      if (!ValidaCodigoBarras(texto) || zeros)
        recusa(
            "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
    }
    // 3. A line without its fifth field gives no bar code.
    if (Pagina.GuardaCodigoBarra)
      Define("CODIGO_BARRA_BOLETO", !linha ? Variant(texto)
                                    : texto.size() == kLinhaDigitavelInteira
                                        ? Variant(LinhaDigitavelParaCodigoBarra(texto))
                                        : Variant());
  }
  // 4.
  if (linha) {
    Word enter = VK_RETURN;
    TeclaCaixaBoleto(Pagina, enter);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TeclaCaixaBoleto(const TPaginaCobranca& Pagina,
                                                          Word& Key) {
  if (Key != VK_RETURN) return;
  std::string texto = Controle<TEdit>(Pagina.Caixa)->Text();
  if (Pagina.TeclaSemBrancos) texto = Trim(texto);
  if (texto.empty() || texto == "!") return;
  SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
  const TPaginaCobranca* p = CobrancaDoRegistro();
  if (!p) return;
  const std::string texto = Controle<TEdit>(p->Caixa)->Text();
  if (texto.empty() || texto == "!") return;
  TQuery* r = Registro();
  const int tipo = Controle<TRadioGroup>(p->Layout)->ItemIndex();
  auto config = AbreQuery(
      kSqlConfigBoleto,
      {{"ID_TIPO_CODBAR", r->FieldByName("ID_TIPO_CODBAR")->Value()}, {"TIPO", Variant(tipo)}});
  // 6. The grid is rebuilt whatever became of the split: an explicit step,
  // not a destructor, since it reads the database and may raise.
  try {
    PartirCodigo(*config, texto);
  } catch (...) {
    MontaCamposBoleto();
    throw;
  }
  MontaCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PartirCodigo(TQuery& config, const std::string& texto) {
  TQuery* r = Registro();
  if (config.IsEmpty()) return;
  // 3.
  const int maxima = static_cast<int>(ValorOuZero(config.FieldByName("posicao_maxima")->Value()));
  if (static_cast<int>(texto.size()) < maxima) {
    MessageDlg(
        "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r\nExistem campos parametrizados que vão até a posição " +
            std::to_string(maxima) + " e o código de barras informado possui apenas " +
            std::to_string(texto.size()) + " posições.",
        mtError, {mbOK});
    throw EAbort();
  }
  if (!EmEdicao()) r->Edit();
  // 4.
  for (config.First(); !config.Eof(); config.Next())
    r->FieldByName(config.FieldByName("NOME_CAMPO")->AsString())->Clear();
  // 5.
  for (config.First(); !config.Eof(); config.Next()) {
    const std::string campo = config.FieldByName("NOME_CAMPO")->AsString();
    const int posicao = static_cast<int>(ValorOuZero(config.FieldByName("POSICAO")->Value()));
    const int tamanho = static_cast<int>(ValorOuZero(config.FieldByName("TAMANHO")->Value()));
    const std::string pedaco = posicao >= 1 && static_cast<size_t>(posicao) <= texto.size()
                                   ? texto.substr(posicao - 1, tamanho)
                                   : "";
    TField* f = r->FieldByName(campo);
    if (f->IsNull()) {
      if (UpperCase(campo) == "VALOR_DOCUMENTO")
        f->SetValue(Variant(StrToFloat(pedaco) / 100));
      else
        f->SetAsString(pedaco);
    } else if (f->DataType() == ftFloat) {
      f->SetAsString(FormatFloat("0.##", f->AsFloat()) + pedaco);
    } else {
      f->SetAsString(f->AsString() + pedaco);
    }
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SaiTipoCodBar(const TPaginaCobranca& Pagina) {
  TQuery* r = Registro();
  // 1.
  if (Trim(r->FieldByName("CODIGO_BANCO_FORNECEDOR")->AsString()).empty()) {
    Application().MessageBox("Informe o banco do fornecedor/pagamento para continuar!",
                             ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    auto* banco = Controle<TWinControl>(Pagina.BancoFornecedor);
    if (banco->CanFocus()) banco->SetFocus();
    throw EAbort();
  }
  // 2.
  const auto descricao = [&] {
    auto q = AbreQuery(
        kSqlDescricaoTipo,
        {{"ID_TIPO_CODBAR", Variant(ValorOuZero(r->FieldByName("ID_TIPO_CODBAR")->Value()))},
         {"CODIGO_BANCO", r->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value()}});
    Controle<TLabel>(Pagina.RotuloTipo)->Caption = q->IsEmpty() ? "" : q->Fields(0)->AsString();
  };
  if (Pagina.ErroTipoAvisa) {
    descricao();
  } else {
    try {
      descricao();
    } catch (const Exception&) {
    }
  }
  // 3.
  MontaCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaCamposBoleto() {
  TQuery* r = Registro();
  const TPaginaCobranca* p = CobrancaDoRegistro();
  // 1.
  if (!p || !r || !r->Active() || r->FieldByName("ID_TIPO_CODBAR")->IsNull()) return;
  // 2.
  auto campos = AbreQuery(
      kSqlCamposBoleto,
      {{"Id_Tipo_CodBar", Variant(ValorOuZero(r->FieldByName("ID_TIPO_CODBAR")->Value()))},
       {"Tipo", Variant(Controle<TRadioGroup>(p->Layout)->ItemIndex())}});
  // 3.
  Q_Grid->Close();
  if (campos->IsEmpty()) return;
  // 4. One row per piece, its description, the row's value and its column
  // bound as the template's three values.
  std::string sql;
  std::vector<std::pair<std::string, Variant>> valores;
  int i = 0;
  for (campos->First(); !campos->Eof(); campos->Next(), ++i) {
    const std::string campo = campos->FieldByName("NOME_CAMPO")->AsString();
    TField* f = r->FieldByName(campo);
    std::string valor;
    if (f->DataType() == ftFloat)
      valor = FormatFloat("0.##", f->IsNull() ? 0.0 : f->AsFloat());
    else
      valor = f->AsString().empty() ? " " : f->AsString();
    std::string linha = SQL_Boleto;
    linha = StringReplace(linha, "'#DESCRICAO#'", Parametro("D", i), true, false);
    linha = StringReplace(linha, "'#VALOR#'", Parametro("V", i), true, false);
    linha = StringReplace(linha, "'#CAMPO#'", Parametro("C", i), true, false);
    if (!sql.empty()) sql += " UNION ALL ";
    sql += Trim(linha);
    valores.push_back({"D" + std::to_string(i), campos->FieldByName("DESCRICAO")->Value()});
    valores.push_back({"V" + std::to_string(i), Variant(valor)});
    valores.push_back({"C" + std::to_string(i), Variant(campo)});
  }
  Q_Grid->SQL.SetText(sql);
  for (const auto& [nome, v] : valores) Q_Grid->ParamByName(nome).SetValue(v);
  // 5.
  Q_Grid->Open();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
  TQuery* r = Registro();
  if (!MainTable || !EmEdicao() || !Q_Grid->Active() || Q_Grid->IsEmpty()) return;
  const auto escreve = [&] {
    const std::string campo = Trim(Q_Grid->FieldByName("NOME_CAMPO")->AsString());
    if (campo.empty()) return;
    r->FieldByName(campo)->SetAsString(Q_Grid->FieldByName("VALOR_CAMPO")->AsString());
  };
  if (!todosCampos) {
    escreve();
    return;
  }
  // The scroll events write the row they leave; moving through the rows
  // here writes each one once.
  auto antes = Q_Grid->BeforeScroll;
  auto depois = Q_Grid->AfterScroll;
  Q_Grid->BeforeScroll = nullptr;
  Q_Grid->AfterScroll = nullptr;
  try {
    for (Q_Grid->First(); !Q_Grid->Eof(); Q_Grid->Next()) escreve();
  } catch (...) {
    Q_Grid->BeforeScroll = antes;
    Q_Grid->AfterScroll = depois;
    throw;
  }
  Q_Grid->BeforeScroll = antes;
  Q_Grid->AfterScroll = depois;
}

}  // namespace vorta
