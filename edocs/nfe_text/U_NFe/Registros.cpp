// The field formats of the NF-e text layout and the tax groups of an item.
#include <cmath>

#include "edocs/nfe_text/U_NFe/Texto.h"
#include "frame/Rotinas.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Fields.h"

namespace vorta::nfe_texto {

namespace {

bool Vazio(const Variant& v) { return v.IsNull() || v.AsString().empty(); }

std::string ComPonto(std::string s) {
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

// The last two digits of a situation left-filled to three; `padrao` when none.
std::string Situacao(const Variant& v, const char* padrao) {
  if (Vazio(v)) return padrao;
  std::string s = TiraEspacos(v.AsString());
  if (s.size() < 3) s = std::string(3 - s.size(), '0') + s;
  return s.substr(s.size() - 2);
}

// One digit: the modality's code.
std::string Digito(const Variant& v, const char* padrao) {
  if (Vazio(v)) return padrao;
  return std::to_string(std::llround(v.AsFloat()) % 10);
}

bool Em(const std::string& s, std::initializer_list<const char*> lista) {
  for (const char* x : lista)
    if (s == x) return true;
  return false;
}

}  // namespace

const Variant& Col(const TDataSet& d, const char* nome) { return d.FieldByName(nome)->Value(); }

std::string Txt(const TDataSet& d, const char* nome) {
  const Variant& v = Col(d, nome);
  return v.IsNull() ? std::string() : v.AsString();
}

std::string Campo(const Variant& v) { return Vazio(v) ? " " : v.AsString(); }

std::string Valor2(const Variant& v) {
  if (Vazio(v)) return " ";
  return ComPonto(FormatFloat("0.00", v.AsFloat()));
}

std::string Valor4(const Variant& v) {
  if (Vazio(v)) return " ";
  return ComPonto(FormatFloat("0.0000", v.AsFloat()));
}

std::string Peso(const Variant& v, int casas) {
  if (Vazio(v)) return " ";
  return ComPonto(FormatFloat("0.000", RoundHalfAwayFromZero(v.AsFloat(), casas)));
}

std::string ValorTexto(double v) { return FormatFloat("#,##0.00", v); }

std::string Zeros(const std::string& digitos, int largura) {
  const int falta = largura - static_cast<int>(digitos.size());
  return falta > 0 ? std::string(falta, '0') + digitos : digitos;
}

std::string Fone(const Variant& v) {
  std::string d = Vazio(v) ? "" : SomenteNumeros(v.AsString());
  if (d.size() < 11) d = std::string(11 - d.size(), ' ') + d;
  d = d.substr(1);
  std::string r;
  for (char c : d)
    if (c != ' ') r += c;
  return r.empty() ? " " : r;
}

std::string IniciaisMaiusculas(const std::string& texto) {
  std::u16string w = Utf8ToUtf16(texto);
  bool inicio = true;
  for (char16_t& c : w) {
    const std::string um = Utf16ToUtf8(std::u16string(1, c));
    const std::string conv = inicio ? AnsiUpperCase(um) : AnsiLowerCase(um);
    const std::u16string cw = Utf8ToUtf16(conv);
    if (cw.size() == 1) c = cw[0];
    inicio = c == u' ';
  }
  return Utf16ToUtf8(w);
}

std::string SemQuebras(const std::string& texto) {
  std::string r;
  for (char c : texto)
    if (c != '\r' && c != '\n') r += c;
  return r;
}

void Registros::linha(const std::string& codigo, const std::vector<std::string>& campos) {
  texto_ += codigo;
  texto_ += '|';
  for (const std::string& c : campos) {
    texto_ += c;
    texto_ += '|';
  }
  texto_ += '\r';
}

void GruposImpostos(Registros& r, const TDataSet& item, const Parametros& p, bool icmsNotaZero) {
  // ICMS
  const std::string cst = Situacao(Col(item, "CST_ICMS"), "40");
  static const std::pair<const char*, const char*> kTagN[] = {
      {"00", "02"}, {"10", "03"}, {"20", "04"}, {"30", "05"}, {"40", "06"},
      {"51", "07"}, {"60", "08"}, {"70", "09"}, {"90", "10"}};
  std::string tagN = "06";
  for (const auto& [c, t] : kTagN)
    if (cst == c) tagN = t;
  const std::string modBC = Digito(Col(item, "MOD_BC"), "3");
  const std::string vBC = icmsNotaZero ? "0.00" : Valor2(Col(item, "VBC"));
  const std::string pICMS = Valor2(Col(item, "PICMS")), vICMS = Valor2(Col(item, "VICMS"));
  const bool temST = !Vazio(Col(item, "MOD_BC_ST"));
  const std::string modBCST = temST ? Digito(Col(item, "MOD_BC_ST"), " ") : " ";
  const std::string pMVast = " ";
  std::string pRedBCST = " ", vBCST = " ", pICMSST = " ", vICMSST = " ";
  if (temST) {
    const double red = ValorOuZero(Col(item, "PRED_BC_ST"));
    pRedBCST = red == 0 ? " " : Valor2(Variant(red));
    vBCST = Valor2(Variant(ValorOuZero(Col(item, "VBC_ST"))));
    pICMSST = Valor2(Variant(ValorOuZero(Col(item, "PICMS_ST"))));
    vICMSST = Valor2(Variant(ValorOuZero(Col(item, "VICMS_ST"))));
  }
  const double reducao = ValorOuZero(Col(item, "PRED_BC"));
  const std::string pRedBC = reducao == 0 && ((cst == "90" && p.ambiente == 1) || p.ambiente == 2)
                                 ? " "
                                 : Valor2(Variant(reducao));
  std::vector<std::string> n = {"0", cst};
  if (cst == "00")
    n.insert(n.end(), {modBC, vBC, pICMS, vICMS});
  else if (cst == "10")
    n.insert(n.end(),
             {modBC, vBC, pICMS, vICMS, modBCST, pMVast, pRedBCST, vBCST, pICMSST, vICMSST});
  else if (cst == "20" || cst == "51")
    n.insert(n.end(), {modBC, pRedBC, vBC, pICMS, vICMS});
  else if (cst == "30")
    n.insert(n.end(), {modBCST, pMVast, pRedBCST, vBCST, pICMSST, vICMSST});
  else if (cst == "60")
    n.insert(n.end(), {vBCST, vICMSST});
  else if (cst == "70" || cst == "90")
    n.insert(n.end(), {modBC, pRedBC, vBC, pICMS, vICMS, modBCST, pMVast, pRedBCST, vBCST, pICMSST,
                       vICMSST});
  // 40, 41, 50, and any situation the layout has no group for, carry the
  // situation alone, as the group they are written under (06) does.
  r.linha("N");
  r.linha("N" + tagN, n);

  // IPI
  if (p.recuperaIpi) {
    r.linha("O", {" ", " ", " ", " ", "999"});
    const std::string cstIpi = Situacao(Col(item, "CST_IPI"), "52");
    if (Em(cstIpi, {"00", "49", "50", "99"})) {
      r.linha("O07", {cstIpi, Valor2(Col(item, "VIPI"))});
      r.linha("O10", {Valor2(Col(item, "VBC_IPI")), Valor2(Col(item, "PIPI"))});
    } else {
      r.linha("O08", {cstIpi});
    }
  }

  // PIS and COFINS share their rules; only PIS has the R records.
  auto grupo = [&](const char* letra, const char* cstCol, const char* base, const char* aliq,
                   const char* valor, const char* qtd) {
    const std::string c = Situacao(Col(item, cstCol), "07");
    std::string tag = "04";
    if (c == "01" || c == "02") tag = "02";
    if (c == "03") tag = "03";
    if (c == "99") tag = "05";
    const std::string L = letra;
    r.linha(L);
    if (tag == "02")
      r.linha(L + tag,
              {c, Valor2(Col(item, base)), Valor2(Col(item, aliq)), Valor2(Col(item, valor))});
    else if (tag == "03")
      r.linha(L + tag,
              {c, Valor4(Col(item, qtd)), Valor4(Col(item, valor)), Valor2(Col(item, valor))});
    else if (tag == "05") {
      r.linha(L + tag, {c, Valor2(Col(item, valor))});
      r.linha(L + "07", {Valor2(Col(item, base)), Valor2(Col(item, aliq))});
    } else
      r.linha(L + tag, {c});
    return c;
  };
  const std::string cstPis = grupo("Q", "CST_PIS", "VBC_PIS", "PPIS", "VPIS", "QBCPROD");
  if (cstPis != "07") {
    r.linha("R", {Valor2(Col(item, "VPIS"))});
    r.linha("R02", {Valor2(Col(item, "VBC_PIS")), Valor2(Col(item, "PPIS"))});
  }
  grupo("S", "CST_COFINS", "VBC_COFINS", "PCOFINS", "VCOFINS", "QBCPROD_COFINS");
}

}  // namespace vorta::nfe_texto
