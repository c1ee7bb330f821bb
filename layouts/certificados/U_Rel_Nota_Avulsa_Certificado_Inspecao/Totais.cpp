// The lower block of a page of the customers' certificates and permits: the
// note, the page's totals, the parties, the transport and the place and
// date of issue, each at the place its pre-printed form leaves for it.
#include <algorithm>
#include <functional>
#include <vector>

#include "edocs/console/U_eDoc.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDatas.h"
#include "frame/RotinasTexto.h"
#include "layouts/certificados/ModeloClientes.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

using TForm_ = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

struct Lugar {
  int linha = 0, coluna = 0;  // 0: not printed in this set
};

enum class Quando { Sempre, DadosEmpresa, SemDadosEmpresa, Diversos, NaoDiversos };

// One text of the block: what, when, and where for each billing method
// (the plant's "METODO_C" moves the block on some forms).
struct Linha {
  std::function<std::string(TForm_&)> texto;
  Quando quando;
  Lugar metodoOutro, metodoC;
  bool fonteNormal = false;  // the date of issue stands out of the block
  std::function<bool(TForm_&)> condicao = {};
};

bool MetodoC() { return ValorConfiguracao("calculo_faturamento").AsString() == "METODO_C"; }

bool DadosEmpresa(TForm_& f) { return f.ImprimeDadosEmpresa(); }

std::string Campo(TForm_& f, const char* nome) {
  return f.Q_Relatorio->FieldByName(nome)->AsString();
}

// The document the console has selected: the issuing company when the
// company prints its own data.
std::string Documento(const char* nome) {
  return F_eDoc ? F_eDoc->Q_NFeSelecionada->FieldByName(nome)->AsString() : std::string();
}

std::string Peso(TForm_& f) { return AlinhaDireita(FormatFloat(",0.000", f.Total_Peso), 15); }
std::string Quantidade(TForm_& f) {
  return AlinhaDireita(FormatFloat(",0.00", f.Total_Quantidade), 10);
}
std::string Graus(TForm_& f) { return f.edGrau1->Text() + " " + f.edGrau2->Text(); }
std::string Vias(TForm_& f) { return FormatFloat("00", f.edVias->Value()); }
std::string TextoHoraLacre(TForm_& f) { return TimeToStr(f.HoraLacre()); }
std::string CidadeEmissao(TForm_& f) { return AlinhaDireita(Campo(f, "CIDADE"), 24) + ","; }
std::string Origem(TForm_& f) {
  return Campo(f, "ESTABELECIMENTO_ORIGEM") + "- S.I.F " + f.EdtSif->Text();
}
std::string Rodoviario(TForm_& f) { return "Rodoviário - " + f.edMeioTransporte->Text(); }

std::function<std::string(TForm_&)> Constante(std::string texto) {
  return [texto](TForm_&) { return texto; };
}
std::function<std::string(TForm_&)> DoRelatorio(const char* nome) {
  return [nome](TForm_& f) { return Campo(f, nome); };
}
std::function<std::string(TForm_&)> DoDocumento(const char* nome) {
  return [nome](TForm_&) { return Documento(nome); };
}
std::function<std::string(TForm_&)> TextoTotais(TEdit* TForm_::*edit) {
  return [edit](TForm_& f) { return (f.*edit)->Text(); };
}

// The date the block is signed on: today, or the note's issue date.
TDateTime Hoje(TForm_&) { return Date(); }
TDateTime EmissaoNota(TForm_& f) {
  return TDateTime(f.Q_Relatorio->FieldByName("DATA_EMISSAO")->AsFloat());
}

std::function<std::string(TForm_&)> Dia(std::function<TDateTime(TForm_&)> data) {
  return [data](TForm_& f) { return FormatDateTime("dd", data(f).Value); };
}
std::function<std::string(TForm_&)> Mes(std::function<TDateTime(TForm_&)> data) {
  return [data](TForm_& f) {
    uint16_t a, m, d;
    DecodeDate(data(f), a, m, d);
    return MesPorExtenso(m);
  };
}
std::function<std::string(TForm_&)> Ano(std::function<TDateTime(TForm_&)> data) {
  return [data](TForm_& f) { return FormatDateTime("yyyy", data(f).Value); };
}

bool Aplica(Quando q, TForm_& f) {
  switch (q) {
    case Quando::Sempre:
      return true;
    case Quando::DadosEmpresa:
      return DadosEmpresa(f);
    case Quando::SemDadosEmpresa:
      return !DadosEmpresa(f);
    case Quando::Diversos:
      return f.ImprimeDiversos;
    case Quando::NaoDiversos:
      return !f.ImprimeDiversos;
  }
  return true;
}

// The rows' places collide where a form gives a text less room than it
// takes (the company's city beside its inspection number, two texts at the
// same place): on the paper the later one would cover the earlier, or
// run on into it with no blank between (the seal number into the company's
// name). Each text of a line therefore starts clear of the one before it,
// one blank after its end, and keeps its place when it has room.
void Imprime(TForm_& f, const std::vector<Linha>& linhas, bool porMetodo) {
  struct Texto {
    int linha, coluna;
    std::string texto;
    bool normal;
  };
  std::vector<Texto> textos;
  for (const Linha& l : linhas) {
    if (!Aplica(l.quando, f)) continue;
    if (l.condicao && !l.condicao(f)) continue;
    Lugar p = porMetodo && MetodoC() ? l.metodoC : l.metodoOutro;
    if (p.linha == 0) continue;
    textos.push_back({p.linha, p.coluna + f.Col, l.texto(f), l.fonteNormal});
  }
  std::stable_sort(textos.begin(), textos.end(), [](const Texto& a, const Texto& b) {
    return a.linha != b.linha ? a.linha < b.linha : a.coluna < b.coluna;
  });
  const int passo = PassoPagina(*f.RDprint1);
  int linha = 0, livre = 0;  // the first column after the last text of the line
  for (Texto& t : textos) {
    if (t.linha != linha) linha = t.linha, livre = 0;
    if (t.coluna <= livre) t.coluna = livre + 1;
    const int caracteres = static_cast<int>(Utf8ToUtf16(t.texto).size());
    const int pitch = t.normal ? 10 : 17;
    livre = t.coluna + (caracteres * passo + pitch - 1) / pitch;
    f.RDprint1->ImpF(t.linha, t.coluna, t.texto, t.normal ? TFontes{normal} : TFontes{comp17});
  }
}

// The firm's short name and the plant's inspection number stand printed on
// the customer's form beside the parties: the note company's trade name and
// the plant's own number.
std::string NomeFirma(TForm_& f) { return AnsiUpperCase(f.NomeFantasiaEmpresa()); }
std::string NumeroSif(TForm_& f) { return Campo(f, "SIF"); }
std::string TextoSif(TForm_& f) { return "S.I.F. " + NumeroSif(f); }

}  // namespace

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario() {
  const std::vector<Linha> linhas{
      {DoRelatorio("NOTAS"), Quando::Sempre, {23, 32}, {23, 24}},
      {TextoTotais(&TForm_::edSerie), Quando::Sempre, {23, 60}, {23, 44}},
      {Peso, Quando::Sempre, {23, 76}, {23, 66}},
      {Quantidade, Quando::Sempre, {23, 97}, {23, 87}},
      {Graus, Quando::Sempre, {23, 113}, {23, 103}},
      // A company that prints its own data gives its city and name for the
      // place of shipment, the sender and the shipper, each of which the
      // company's text would otherwise print over; on the other plants'
      // form the sender's place holds the consignee, and the company's name
      // stands once, as the shipper.
      {DoRelatorio("PONTO_EMBARQUE"), Quando::SemDadosEmpresa, {}, {26, 31}},
      {DoRelatorio("REMETENTE"), Quando::SemDadosEmpresa, {}, {26, 95}},
      {DoRelatorio("EMBARCADOR"), Quando::SemDadosEmpresa, {}, {28, 97}},
      {DoDocumento("CIDADE"), Quando::DadosEmpresa, {26, 37}, {26, 37}},
      {DoDocumento("NOME_EMPRESA"), Quando::DadosEmpresa, {}, {26, 103}},
      {NomeFirma, Quando::Sempre, {27, 33}, {27, 25}},
      {Constante("DIVERSOS"), Quando::Diversos, {27, 103}, {27, 89}},
      {[](TForm_& f) { return f.Consignatario_Ini; }, Quando::NaoDiversos, {26, 95}, {27, 99}},
      {TextoSif, Quando::DadosEmpresa, {28, 47}, {28, 47}},
      {DoDocumento("NOME_EMPRESA"), Quando::DadosEmpresa, {28, 103}, {28, 103}},
      {TextoTotais(&TForm_::edMeioTransporte), Quando::SemDadosEmpresa, {29, 35}, {29, 28}},
      {Rodoviario, Quando::DadosEmpresa, {29, 39}, {29, 39}},
      {Constante("DIVERSOS"), Quando::Diversos, {29, 96}, {29, 96}},
      {DoRelatorio("DESTINO"), Quando::NaoDiversos, {29, 96}, {29, 92}},
      {TextoHoraLacre, Quando::Sempre, {30, 47}, {30, 38}},
      {TextoTotais(&TForm_::edNumeroLacre), Quando::Sempre, {30, 100}, {30, 89}},
      {Vias, Quando::Sempre, {31, 87}, {31, 79}},
      {Dia(Hoje), Quando::Sempre, {34, 94}, {34, 87}, true},
      {Mes(Hoje), Quando::Sempre, {34, 106}, {34, 97}, true},
      {Ano(Hoje), Quando::Sempre, {34, 135}, {34, 122}, true},
  };
  Imprime(*this, linhas, true);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoFenwald() {
  const std::vector<Linha> linhas{
      {DoRelatorio("NOTAS"), Quando::Sempre, {23, 32}, {23, 25}},
      {TextoTotais(&TForm_::edSerie), Quando::Sempre, {23, 60}, {23, 55}},
      {Peso, Quando::Sempre, {23, 76}, {23, 71}},
      {Quantidade, Quando::Sempre, {23, 97}, {23, 92}},
      {Graus, Quando::Sempre, {23, 113}, {23, 107}},
      {DoRelatorio("PONTO_EMBARQUE"), Quando::Sempre, {}, {24, 31}},
      {DoRelatorio("REMETENTE"), Quando::Sempre, {}, {24, 95}},
      // The company's city and name stand for the origin and the shipper.
      {DoRelatorio("EMBARCADOR"), Quando::SemDadosEmpresa, {}, {26, 97}},
      {Origem, Quando::SemDadosEmpresa, {}, {26, 41}},
      {DoDocumento("CIDADE"), Quando::DadosEmpresa, {26, 37}, {26, 37}},
      {DoDocumento("NOME_EMPRESA"), Quando::DadosEmpresa, {26, 103}, {26, 103}},
      {NomeFirma, Quando::Sempre, {27, 33}, {25, 28}},
      {Constante("DIVERSOS"), Quando::Diversos, {27, 103}, {25, 98}},
      {[](TForm_& f) { return f.Consignatario_Ini; }, Quando::NaoDiversos, {27, 103}, {25, 98}},
      {TextoSif, Quando::DadosEmpresa, {28, 47}, {28, 47}},
      {DoDocumento("NOME_EMPRESA"), Quando::DadosEmpresa, {28, 103}, {28, 103}},
      {TextoTotais(&TForm_::edMeioTransporte), Quando::SemDadosEmpresa, {28, 35}, {27, 30}},
      {Rodoviario, Quando::DadosEmpresa, {29, 39}, {29, 39}},
      {Constante("DIVERSOS"), Quando::Diversos, {27, 92}, {27, 92}},
      {DoRelatorio("DESTINO"), Quando::NaoDiversos, {29, 96}, {27, 92}},
      {TextoHoraLacre, Quando::Sempre, {30, 47}, {28, 40}},
      {TextoTotais(&TForm_::edNumeroLacre), Quando::Sempre, {30, 100}, {28, 96}},
      {Vias, Quando::Sempre, {31, 87}, {29, 80}},
      {CidadeEmissao, Quando::Sempre, {}, {32, 25}, true},
      {Dia(Hoje), Quando::Sempre, {34, 94}, {32, 77}, true},
      {Mes(Hoje), Quando::Sempre, {34, 106}, {32, 95}, true},
      {Ano(Hoje), Quando::Sempre, {34, 135}, {32, 126}, true},
  };
  Imprime(*this, linhas, true);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioDriscan() {
  const std::vector<Linha> linhas{
      {DoRelatorio("NOTAS"), Quando::Sempre, {38, 25}, {}},
      {TextoTotais(&TForm_::edSerie), Quando::Sempre, {38, 83}, {}},
      {Graus, Quando::Sempre, {38, 135}, {}},
      {DoRelatorio("PONTO_EMBARQUE"), Quando::Sempre, {41, 34}, {}},
      {DoRelatorio("REMETENTE"), Quando::Sempre, {41, 101}, {}},
      {Constante("DIVERSOS"), Quando::Diversos, {42, 103}, {}},
      {[](TForm_& f) { return f.Consignatario_Ini; }, Quando::NaoDiversos, {42, 103}, {}},
      {Origem, Quando::SemDadosEmpresa, {43, 41}, {}},
      // Both at the origin's place: the name follows the number.
      {TextoSif, Quando::DadosEmpresa, {43, 41}, {}},
      {DoDocumento("NOME_EMPRESA"), Quando::DadosEmpresa, {43, 41}, {}},
      {DoRelatorio("EMBARCADOR"), Quando::Sempre, {43, 100}, {}},
      {TextoTotais(&TForm_::edMeioTransporte), Quando::SemDadosEmpresa, {44, 33}, {}},
      {Rodoviario, Quando::DadosEmpresa, {44, 33}, {}},
      {Constante("DIVERSOS"), Quando::Diversos, {44, 98}, {}},
      {DoRelatorio("DESTINO"), Quando::NaoDiversos, {44, 98}, {}},
      {TextoHoraLacre, Quando::Sempre, {45, 48}, {}},
      {TextoTotais(&TForm_::edNumeroLacre), Quando::Sempre, {46, 30}, {}},
      {Vias, Quando::Sempre, {47, 99}, {}},
      {CidadeEmissao, Quando::Sempre, {51, 68}, {}, true},
      {Dia(Hoje), Quando::Sempre, {51, 114}, {}, true},
      {Mes(Hoje), Quando::Sempre, {51, 125}, {}, true},
      {Ano(Hoje), Quando::Sempre, {51, 151}, {}, true},
  };
  Imprime(*this, linhas, false);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoDriscan() {
  ImprimeTotaisCertificadoSanitarioDriscan();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTeskaro() {
  auto estabelecimentoDigitado = [](TForm_& f) {
    return !Trim(f.edtEstabelecimentoOrigem->Text()).empty();
  };
  const std::vector<Linha> linhas{
      {DoRelatorio("NOTAS"), Quando::Sempre, {24, 25}, {}},
      {TextoTotais(&TForm_::edSerie), Quando::Sempre, {24, 55}, {}},
      {Peso, Quando::Sempre, {24, 71}, {}},
      {Quantidade, Quando::Sempre, {24, 89}, {}},
      {Graus, Quando::Sempre, {24, 107}, {}},
      {DoRelatorio("PONTO_EMBARQUE"), Quando::Sempre, {27, 28}, {}},
      {DoRelatorio("REMETENTE"), Quando::Sempre, {27, 88}, {}},
      // The company's city, inspection number and name stand for the origin
      // and the shipper, the name once.
      {DoRelatorio("EMBARCADOR"), Quando::SemDadosEmpresa, {29, 90}, {}},
      {TextoTotais(&TForm_::edtEstabelecimentoOrigem),
       Quando::SemDadosEmpresa,
       {29, 36},
       {},
       false,
       estabelecimentoDigitado},
      {Origem,
       Quando::SemDadosEmpresa,
       {29, 36},
       {},
       false,
       [estabelecimentoDigitado](TForm_& f) { return !estabelecimentoDigitado(f); }},
      {DoDocumento("CIDADE"), Quando::DadosEmpresa, {29, 37}, {}},
      {DoDocumento("NOME_EMPRESA"), Quando::DadosEmpresa, {29, 103}, {}},
      {[](TForm_& f) { return NomeFirma(f) + " - S.I.F.: " + NumeroSif(f); },
       Quando::Sempre,
       {28, 26},
       {}},
      {Constante("DIVERSOS"), Quando::Diversos, {28, 90}, {}},
      {[](TForm_& f) { return f.Consignatario_Ini; }, Quando::NaoDiversos, {28, 90}, {}},
      {TextoSif, Quando::DadosEmpresa, {29, 47}, {}},
      {TextoTotais(&TForm_::edMeioTransporte), Quando::SemDadosEmpresa, {30, 27}, {}},
      {Rodoviario, Quando::DadosEmpresa, {30, 39}, {}},
      {Constante("DIVERSOS"), Quando::Diversos, {30, 87}, {}},
      {DoRelatorio("DESTINO"), Quando::NaoDiversos, {30, 87}, {}},
      {TextoHoraLacre, Quando::Sempre, {31, 38}, {}},
      {TextoTotais(&TForm_::edNumeroLacre), Quando::Sempre, {31, 89}, {}},
      {Vias, Quando::Sempre, {32, 78}, {}},
      {CidadeEmissao, Quando::Sempre, {35, 28}, {}, true},
      {Dia(EmissaoNota), Quando::Sempre, {35, 73}, {}, true},
      {Mes(EmissaoNota), Quando::Sempre, {35, 96}, {}, true},
      {Ano(EmissaoNota), Quando::Sempre, {35, 121}, {}, true},
  };
  Imprime(*this, linhas, false);
}

}  // namespace vorta
