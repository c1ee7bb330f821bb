// The Nestavo form and the forms after it: where each puts the products,
// and the block each prints at the foot of a page.
#include "frame/RotinasDatas.h"
#include "frame/RotinasTexto.h"
#include "layouts/certificados/ModeloNestavo.h"
#include "layouts/certificados/U_Impressao_Certificado_Avulso_Nestavo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

TDateTime HoraLacre(const PaginaNestavo& p) { return p.form.HoraLacre(); }

std::string Mes() {
  uint16_t a, m, d;
  DecodeDate(Date(), a, m, d);
  return NomeMes(m);
}

std::string Graus(const PaginaNestavo& p) {
  return p.form.edGrau1->Text() + " " + p.form.edGrau2->Text();
}

// The Nestavo form's block; the distributor's form leaves the totals out.
void BlocoNestavo(const PaginaNestavo& p, bool totais) {
  TF_Rel_Nota_Avulsa_Certificado_Inspecao& f = p.form;
  auto c17 = [&p](int l, int c, const std::string& t) { p.rd.ImpF(l, c, t, {comp17}); };
  c17(24, 22, p.notas);
  c17(24, 52, f.edSerie->Text());
  if (totais) {
    c17(24, 76, AlinhaDireita(FormatFloat(",0.000", p.peso), 15));
    c17(24, 97, AlinhaDireita(FormatFloat(",0.00", p.quantidade), 10));
  }
  c17(24, 116, Graus(p));
  c17(26, 86, p.remetente);
  c17(27, 86, p.consignatario);
  c17(28, 86, p.embarcador);
  c17(29, 29, f.edMeioTransporte->Text() + " - " + f.edPlaca->Text());
  c17(29, 86, p.Campo("DESTINO"));
  c17(30, 30, TimeToStr(HoraLacre(p)));
  c17(30, 86, f.edNumeroLacre->Text());
  c17(31, 61, FormatFloat("00", f.edVias->Value()));
  p.rd.ImpF(34, 76, FormatDateTime("dd", Date().Value), {normal});
  p.rd.ImpF(34, 86, Mes(), {normal});
  p.rd.ImpF(34, 126, FormatDateTime("yy", Date().Value), {normal});
}

void BlocoBrantel(const PaginaNestavo& p) {
  TF_Rel_Nota_Avulsa_Certificado_Inspecao& f = p.form;
  auto c17 = [&p](int l, int c, const std::string& t) { p.rd.ImpF(l, c, t, {comp17}); };
  c17(24, 22, p.notas);
  c17(24, 52, f.edSerie->Text());
  c17(24, 110, "Temp.: " + Graus(p));
  c17(26, 90, p.Campo("REMETENTE"));
  c17(27, 35, p.Campo("MARCA"));
  c17(27, 90, p.consignatario);
  c17(28, 90, p.Campo("EMBARCADOR"));
  c17(29, 50, f.edPlaca->Text());
  c17(29, 90, p.Campo("DESTINO"));
  c17(30, 35, TimeToStr(HoraLacre(p)));
  c17(30, 90, f.edNumeroLacre->Text());
  p.rd.ImpF(34, 55, p.Campo("CIDADE") + ",", {normal});
  p.rd.ImpF(34, 88, FormatDateTime("dd", Date().Value), {normal});
  p.rd.ImpF(34, 102, Mes(), {normal});
  p.rd.ImpF(34, 129, FormatDateTime("yy", Date().Value), {normal});
}

void BlocoTavessa(const PaginaNestavo& p) {
  TF_Rel_Nota_Avulsa_Certificado_Inspecao& f = p.form;
  auto imp = [&p](int l, int c, const std::string& t) { p.rd.Imp(l, c, t); };
  bool diversos = f.ImprimeDiversos;
  imp(24, 12, p.notas);
  imp(24, 45, f.edSerie->Text());
  imp(24, 75, Graus(p));
  imp(26, 18, p.Campo("REMETENTE"));
  imp(26, 56, diversos ? "DIVERSOS" : p.Campo("CONSIGNATARIO"));
  std::string firma = f.NomeFantasiaEmpresa();  // the firm its form carries
  imp(27, 17, firma + " - SIF " + p.Campo("SIF"));
  imp(28, 23, firma);
  imp(28, 56, p.Campo("REMETENTE"));
  imp(29, 18, f.edPlaca->Text());
  imp(29, 53, diversos ? "DIVERSOS" : p.Campo("DESTINO"));
  if (HoraLacre(p).Value != 0) imp(30, 24, TimeToStr(HoraLacre(p)));
  imp(31, 13, f.edNumeroLacre->Text());
  imp(32, 55, f.edVias->Text());
  p.rd.ImpF(34, 47, Utf16ToUtf8(Utf8ToUtf16(p.Campo("PONTO_EMBARQUE")).substr(0, 21)), {comp17});
  imp(34, 66, FormatDateTime("dd", Date().Value));
  imp(34, 71, Mes());
  imp(34, 89, FormatDateTime("yy", Date().Value));
}

const LayoutNestavo kNestavo{
    .nome = "ex_impressao_certificado_sanitario_nestavo",
    .primeiraLinha = 11,
    .itensPagina = 12,
    .colunaDescricao = 9,
    .colunaPeso = 76,
    .colunaQuantidade = 97,
    .colunaNatureza = 110,
    .bloco = [](const PaginaNestavo& p) { BlocoNestavo(p, true); },
};

const LayoutNestavo kNestavoNorte{
    .nome = "ex_impressao_certificado_sanitario_nestavonorte",
    .primeiraLinha = 11,
    .itensPagina = 12,
    .colunaDescricao = 9,
    .colunaPeso = 76,
    .colunaQuantidade = 97,
    .colunaNatureza = 110,
    .remetente = RemetenteNestavo::Distribuidor,
    .bloco = [](const PaginaNestavo& p) { BlocoNestavo(p, false); },
};

const LayoutNestavo kBrantel{
    .nome = "ex_impressao_certificado_sanitario_brantel",
    .primeiraLinha = 14,
    .itensPagina = 10,
    .colunaDescricao = 6,
    .colunaPeso = 70,
    .colunaQuantidade = 83,
    .colunaNatureza = 102,
    .remetente = RemetenteNestavo::DaLinha,
    .colunaAsteriscos = 6,
    .colunaObservacao = 6,
    .bloco = BlocoBrantel,
};

const LayoutNestavo kTavessa{
    .nome = "ex_impressao_certificado_sanitario_tavessa",
    .primeiraLinha = 12,
    .itensPagina = 10,
    .colunaDescricao = 4,
    .colunaPeso = 55,
    .colunaQuantidade = 66,
    .colunaNatureza = 78,
    .larguraPeso = 10,
    .larguraQuantidade = 7,
    .maximoDescricao = 50,
    .remetente = RemetenteNestavo::DaLinha,
    // Below the last product, or below the closing asterisks and
    // observation lines when they are what fills the page.
    .continua = ContinuaNestavo::AposUltimaLinha,
    .colunaContinua = 4,
    .asteriscos = 90,
    .colunaAsteriscos = 3,
    .asteriscosNormal = false,
    .larguraObservacao = 86,
    .colunaObservacao = 4,
    .fonteDaPagina = true,
    .colunasPagina = 94,
    .diversosDoFormulario = true,
    .bloco = BlocoTavessa,
};

// The Rusmelo form: the Nestavo form's places, the observation in a box,
// each note of the selection on pages of its own.
const LayoutNestavo kRusmelo{
    .nome = "ex_impressao_certificado_sanitario_rusmelo",
    .primeiraLinha = 11,
    .itensPagina = 12,
    .colunaDescricao = 9,
    .colunaPeso = 76,
    .colunaQuantidade = 97,
    .colunaNatureza = 110,
    .continua = ContinuaNestavo::AposUltimaLinha,
    .colunaObservacao = 9,
    .caixa = true,
    .paginaPorNota = true,
    .sempreVisualiza = true,
    .bloco = [](const PaginaNestavo& p) { BlocoNestavo(p, true); },
};

void BlocoGuiaNestavo(const PaginaNestavo& p) {
  TF_Rel_Nota_Avulsa_Certificado_Inspecao& f = p.form;
  auto c17 = [&p](int l, int c, const std::string& t) { p.rd.ImpF(l, c, t, {comp17}); };
  c17(27, 18, p.notas);
  c17(27, 58, f.edSerie->Text());
  c17(27, 122, Graus(p));
  c17(27, 76, AlinhaDireita(FormatFloat(",0.000", p.peso), 15));
  c17(27, 96, AlinhaDireita(FormatFloat(",0.00", p.quantidade), 9));
  c17(29, 28, p.Campo("PONTO_EMBARQUE"));
  c17(29, 84, p.remetente);
  c17(31, 28, "CARIMBO OFICIAL");
  c17(31, 84, p.consignatario);
  std::string origem = p.Campo("ESTABELECIMENTO_ORIGEM");
  c17(32, 35, !origem.empty() ? origem : "S.I.F " + p.Campo("SIF"));
  c17(32, 86, p.embarcador);
  c17(34, 33, f.edMeioTransporte->Text());
  c17(34, 84, p.Campo("DESTINO"));
  c17(35, 35, TimeToStr(HoraLacre(p)));
  c17(35, 84, f.edNumeroLacre->Text() + " / S.I.F " + p.Campo("SIF"));
  c17(37, 74, FormatFloat("00", f.edVias->Value()));
  c17(39, 72, p.Campo("CIDADE"));
  p.rd.ImpF(39, 98, FormatDateTime("dd", Date().Value), {normal});
  p.rd.ImpF(39, 110, Mes(), {normal});
  p.rd.ImpF(39, 128, FormatDateTime("yyyy", Date().Value), {normal});
}

const LayoutNestavo kGuiaNestavo{
    .nome = "ex_impressao_guia_transito_nestavo",
    .primeiraLinha = 12,
    .itensPagina = 15,
    .colunaDescricao = 5,
    .colunaPeso = 76,
    .colunaQuantidade = 96,
    .colunaNatureza = 115,
    .larguraQuantidade = 9,
    .continua = ContinuaNestavo::Nenhum,
    .colunaObservacao = 5,
    .caixa = true,
    .porProduto = true,
    .bloco = BlocoGuiaNestavo,
};

}  // namespace

void Impressao_Certificado_Avulso_Rusmelo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioNestavo(**Form, kRusmelo);
}

void Impressao_Guia_Transito_Avulso_Nestavo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioNestavo(**Form, kGuiaNestavo);
}

void Impressao_Certificado_Avulso_Nestavo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioNestavo(**Form, kNestavo);
}

void Impressao_Certificado_Avulso_NestavoNorte(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioNestavo(**Form, kNestavoNorte);
}

void Impressao_Certificado_Avulso_Brantel(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioNestavo(**Form, kBrantel);
}

void Impressao_Certificado_Avulso_Tavessa(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form) {
  ImprimeFormularioNestavo(**Form, kTavessa);
}

}  // namespace vorta
