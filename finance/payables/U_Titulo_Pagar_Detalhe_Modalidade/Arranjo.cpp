// The arrangement of a bank tab for the row's payment form: which sub-page
// shows, which payee and tax panels, what the exercise label reads, which
// options can be chosen - one table per bank, read by one routine - and the
// payee, drawer and payer the row takes from the title and the company.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Paginas.h"
#include "frame/Rotinas.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

using TForm_ = TF_Titulo_Pagar_Detalhe_Modalidade;
using TLista = std::vector<std::string>;

bool Em(const TLista& lista, const std::string& codigo) {
  return std::find(lista.begin(), lista.end(), codigo) != lista.end();
}

// One row of a bank's table: the codes it matches and what it shows.
struct TArranjo {
  TLista Codigos;
  const char* Mostra = "";  // the sub-page shown ("" none)
  int Nome = -1;            // payee name panel: -1 unchanged, 0 hidden, 1 shown
  int Dados = -1;           // payee id panel
  // Tax panels shown (the bank's others hidden) when the row shows the tax
  // page; by their short names.
  TLista Paineis;
  const char* Rotulo = nullptr;  // the exercise label
  int Referencia = -1;           // reference label and edit: -1 unchanged, 0 off, 1 on
  std::function<void(TForm_&)> Efeito;
  // Pages whose tabs the row hides instead of every other one; with
  // SemAtivar the active page stays as it was.
  TLista Oculta;
  bool SemAtivar = false;

  TArranjo(TLista codigos, const char* mostra = "", int nome = -1, int dados = -1,
           TLista paineis = {}, const char* rotulo = nullptr, int referencia = -1,
           std::function<void(TForm_&)> efeito = nullptr, TLista oculta = {},
           bool semAtivar = false)
      : Codigos(std::move(codigos)),
        Mostra(mostra),
        Nome(nome),
        Dados(dados),
        Paineis(std::move(paineis)),
        Rotulo(rotulo),
        Referencia(referencia),
        Efeito(std::move(efeito)),
        Oculta(std::move(oculta)),
        SemAtivar(semAtivar) {}
};

struct TBanco {
  int Banco;
  TLista Paginas;  // the sub-pages of the table
  const char* Tributo;
  const char* PainelNome;
  const char* PainelDados;
  // Short name -> panel of the tax page.
  std::vector<std::pair<std::string, std::string>> PaineisTributo;
  const char* RotuloExercicio;
  const char* RotuloReferencia;
  const char* EditReferencia;
  std::vector<TArranjo> Linhas;
  // Rules after the table, for every code.
  std::function<void(TForm_&, const std::string&)> Depois;
};

void Visivel(TForm_& f, const std::string& nome, bool v) { f.Controle(nome)->SetVisible(v); }
void Habilita(TForm_& f, const std::string& nome, bool v) { f.Controle(nome)->SetEnabled(v); }
void Opcao(TForm_& f, const std::string& grupo, int indice, bool v) {
  f.Controle<TCustomRadioGroup>(grupo)->SetItemEnabled(indice, v);
}

void Aplica(TForm_& f, const TBanco& b, const std::string& codigo) {
  for (const TArranjo& a : b.Linhas) {
    if (!Em(a.Codigos, codigo)) continue;
    if (*a.Mostra) {
      const TLista& ocultas = a.Oculta.empty() ? b.Paginas : a.Oculta;
      for (const std::string& p : ocultas)
        if (p != a.Mostra) f.Controle<TTabSheet>(p)->TabVisible = false;
      auto* pagina = f.Controle<TTabSheet>(a.Mostra);
      pagina->TabVisible = true;
      if (!a.SemAtivar) pagina->PageControl()->SetActivePage(pagina);
      if (std::string(a.Mostra) == b.Tributo && !a.Paineis.empty())
        for (const auto& [curto, painel] : b.PaineisTributo)
          Visivel(f, painel, Em(a.Paineis, curto));
    }
    if (a.Nome >= 0) Visivel(f, b.PainelNome, a.Nome == 1);
    if (a.Dados >= 0) Visivel(f, b.PainelDados, a.Dados == 1);
    if (a.Rotulo) f.Controle<TLabel>(b.RotuloExercicio)->Caption = a.Rotulo;
    if (a.Referencia >= 0) {
      Habilita(f, b.RotuloReferencia, a.Referencia == 1);
      Habilita(f, b.EditReferencia, a.Referencia == 1);
    }
    if (a.Efeito) a.Efeito(f);
    break;
  }
  if (b.Depois) b.Depois(f, codigo);
}

std::vector<std::pair<std::string, std::string>> PaineisTributo(const std::string& sufixo,
                                                                const std::string& exercicio,
                                                                bool comHonorario, bool comCodigo) {
  std::vector<std::pair<std::string, std::string>> p = {
      {"Exercicio", exercicio},
      {"Parcela", "pnlParcelaTributo" + sufixo},
      {"Receita", "pnlReceitaTributo" + sufixo},
      {"OutrasEntidades", "pnlValorOutrasEntidades" + sufixo},
      {"Ie", "pnlIeTributo" + sufixo},
      {"DividaAtiva", "pnlDividaAtivaTributo" + sufixo},
      {"TipoServico", "pnlTipoServicoTributo" + sufixo},
      {"Fgts", "pnlFGTS" + sufixo}};
  if (comHonorario) p.push_back({"Honorario", "pnlHonorario" + sufixo});
  if (comCodigo) {
    p.push_back({"CodigoPagamento",
                 sufixo == "Itau" ? "pnlCodigoPagamento" : "pnlCodigoPagamento" + sufixo});
    p.push_back({"Referencia", "pnlNumReferencia" + sufixo});
  }
  return p;
}

double Fgts(TForm_& f) {
  TQuery* r = f.Detalhe()->Q_Titulo_Modalidade;
  return ValorOuZero(r->FieldByName("PAGAMENTO_FGTS")->Value());
}

void DefineCampo(TForm_& f, const char* campo, const char* valor) {
  TQuery* r = f.Detalhe()->Q_Titulo_Modalidade;
  if (r->Editing()) r->FieldByName(campo)->SetAsString(valor);
}

// "11" of Banco do Brasil and Real: the boleto page, with the tax page's tab
// and its FGTS panel only for an FGTS payment.
std::function<void(TForm_&)> BoletoFgts(const char* tributo, const std::string& sufixo) {
  return [tributo, sufixo](TForm_& f) {
    const bool fgts = Fgts(f) == 1;
    f.Controle<TTabSheet>(tributo)->TabVisible = fgts;
    for (const std::string& p :
         {"pnlParcelaTributo" + sufixo, "pnlReceitaTributo" + sufixo,
          "pnlValorOutrasEntidades" + sufixo, "pnlIeTributo" + sufixo,
          "pnlDividaAtivaTributo" + sufixo, "pnlTipoServicoTributo" + sufixo})
      Visivel(f, p, false);
    Visivel(f, sufixo == "Real" ? "pnlDataExercicio" : "pnlDataExercicio" + sufixo, false);
    Visivel(f, "pnlFGTS" + sufixo, fgts);
    if (!fgts) DefineCampo(f, "FINALIDADE_DOC", "98");
    f.MontaCamposBoleto();
  };
}

const std::function<void(TForm_&)> kMonta = [](TForm_& f) { f.MontaCamposBoleto(); };

const std::vector<TBanco>& Bancos() {
  static const std::vector<TBanco> kBancos = [] {
    std::vector<TBanco> b;
    // Table A: Banco do Brasil.
    b.push_back(
        {1,
         {"TabCreditoCCBB", "TabDupBancariaBB", "TabTributoBB"},
         "TabTributoBB",
         "pnlFavorecidoBB",
         "pnlDadosFavorecidoBB",
         PaineisTributo("BB", "pnlDataExercicioBB", false, false),
         "lblExercicioBB",
         "",
         "",
         {{{"01", "02", "03", "04", "05", "10"}, "TabCreditoCCBB", 1, 1},
          {{"30", "31"}, "TabDupBancariaBB", 1, 1, {}, nullptr, -1, kMonta},
          {{"11"}, "TabDupBancariaBB", 1, 0, {}, nullptr, -1, BoletoFgts("TabTributoBB", "BB")},
          {{"16"}, "TabTributoBB", 0, 0, {"Exercicio", "OutrasEntidades"}, "Exercício (DDMMAAAA)"},
          {{"17"}, "TabTributoBB", 0, 0, {"Exercicio", "OutrasEntidades"}, "Exercício (MMAAAA)"},
          {{"18"},
           "TabTributoBB",
           0,
           0,
           {"Exercicio", "Receita", "OutrasEntidades"},
           "Exercício (MMAAAA)"},
          {{"21"}, "TabTributoBB", 0, 0, {"Exercicio", "Ie"}, "Exercício (MMAAAA) / N° Parcela"},
          {{"22", "23", "24"},
           "TabTributoBB",
           0,
           0,
           {"Exercicio", "Parcela", "OutrasEntidades", "Ie", "DividaAtiva"},
           "Exercício (MMAAAA)"}},
         [](TForm_& f, const std::string& c) {
           Habilita(f, "dbeCodBancoForn", c != "10");
           for (const char* e : {"dbAgFornBB", "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB"})
             Habilita(f, e, c != "02" && c != "10");
           Opcao(f, "rgTipoServicoBB", 0, c != "05");
           Habilita(f, "rgTipoServicoDupBB", c != "30" && c != "31");
           Visivel(f, "pnlTipoServPagBB", c != "04");
           Visivel(f, "ckPagFGTSBB", c == "11");
         }});
    // Table C: Banco Real.
    b.push_back({356,
                 {"TabCreditoCCReal", "TabDupBancariaReal", "TabTributoReal", "TabIpvaReal"},
                 "TabTributoReal",
                 "pnlFavorecidoReal",
                 "pnlDadosFavorecidoReal",
                 PaineisTributo("Real", "pnlDataExercicio", false, false),
                 "lblExercicio",
                 "lblReferenciaTributo",
                 "dbeReferenciaTributo",
                 {{{"01", "02", "03", "10"},
                   "TabCreditoCCReal",
                   1,
                   1,
                   {},
                   nullptr,
                   -1,
                   [](TForm_& f) {
                     Visivel(f, "pnlDataExercicio", false);
                     Visivel(f, "pnlFGTSReal", false);
                   }},
                  {{"11"},
                   "TabDupBancariaReal",
                   1,
                   0,
                   {},
                   nullptr,
                   -1,
                   BoletoFgts("TabTributoReal", "Real")},
                  {{"16"},
                   "TabTributoReal",
                   0,
                   0,
                   {"Exercicio", "OutrasEntidades", "TipoServico"},
                   "Exercício (\"DDMMAAAA\")",
                   1},
                  {{"17"},
                   "TabTributoReal",
                   0,
                   0,
                   {"Exercicio", "OutrasEntidades", "TipoServico"},
                   "Exercício (\"MMAAAA\")",
                   0},
                  {{"18"},
                   "TabTributoReal",
                   0,
                   0,
                   {"Exercicio", "Receita", "OutrasEntidades", "TipoServico"},
                   "Exercício (\"DDMMAAAA\")"},
                  {{"19"}, "TabTributoReal", 0, 0, {"TipoServico"}},
                  {{"20"}, "TabCreditoCCReal", 1, 1},
                  {{"22", "23", "24"},
                   "TabTributoReal",
                   0,
                   0,
                   {"Exercicio", "Parcela", "Ie", "DividaAtiva", "TipoServico"},
                   "Exercício (\"MMAAAA\")"},
                  {{"25", "26", "27"}, "TabIpvaReal", 0, 0},
                  {{"30", "31"}, "TabDupBancariaReal", 1, 1, {}, nullptr, -1, kMonta},
                  {{"41", "43"}, "TabCreditoCCReal", 1, 1}},
                 [](TForm_& f, const std::string& c) {
                   Visivel(f, "pnlParcelaIpvaReal", c != "27");
                   Habilita(f, "dbeCodBancoFornReal", c != "01");
                   Habilita(f, "psqBancoReal1", c != "01");
                   Habilita(f, "dbCcFornReal", c != "02" && c != "10");
                   Habilita(f, "dbDigCcFornReal", c != "02" && c != "10");
                   Habilita(f, "rgTipoServicoDupReal", c != "30" && c != "31");
                   Visivel(f, "ckPagFGTSReal", c == "11");
                 }});
    // Table D: Unibanco.
    b.push_back({409,
                 {"TabCreditoCCUnb", "TabDupBancariaUnb", "TabTributoUnb"},
                 "TabTributoUnb",
                 "pnlFavorecidoUnb",
                 "pnlDadosFavorecidoUnb",
                 [] {
                   auto p = PaineisTributo("Unb", "pnlDataExercicioUnb", false, false);
                   p.push_back({"TipoDocumento", "pnlTipoDocumentoTribUnb"});
                   return p;
                 }(),
                 "lblExercicioUnb",
                 "lblReferenciaTributoUnb",
                 "dbeReferenciaTributoUnb",
                 {{{"01", "02", "03", "04"}, "TabCreditoCCUnb", 1, 1},
                  {{"30", "31"}, "TabDupBancariaUnb", 1, 1, {}, nullptr, -1, kMonta},
                  {{"05"},
                   "TabTributoUnb",
                   1,
                   0,
                   {"Exercicio", "Receita", "OutrasEntidades", "TipoServico"},
                   "Exercício (AAAAMMDD)",
                   0},
                  {{"06"},
                   "TabTributoUnb",
                   1,
                   0,
                   {"Exercicio", "OutrasEntidades", "TipoServico"},
                   "Exercício (AAAAMMDD)",
                   1},
                  {{"07"},
                   "TabTributoUnb",
                   1,
                   0,
                   {"Exercicio", "OutrasEntidades", "TipoServico", "TipoDocumento"},
                   "Exercício (AAAAMM)",
                   1}},
                 [](TForm_& f, const std::string& c) {
                   Visivel(f, "pnlReceitaTributoUnb", c == "05");
                   Visivel(f, "psqCodPagGPSUnb", c == "07");
                   Opcao(f, "rgCamaraCompensacaoUnb", 2, c == "01");
                   for (int i = 0; i < 4; ++i)
                     Opcao(f, "rgTipoServicoUnb", i, c == "01" || c == "02");
                   for (int i = 4; i < 6; ++i)
                     Opcao(f, "rgTipoServicoUnb", i, c == "04" || c.empty());
                 }});
    // Table E: Citibank.
    b.push_back({745,
                 {"TabCreditoCCCtb", "TabDupBancariaCtb"},
                 "",
                 "pnlFavorecidoCtb",
                 "pnlDadosFavorecidoCtb",
                 {},
                 "",
                 "",
                 "",
                 {{{"071", "072", "073", "083"}, "TabCreditoCCCtb", 1, 1},
                  {{"081"}, "TabDupBancariaCtb", 1, 1, {}, nullptr, -1, kMonta}},
                 [](TForm_& f, const std::string& c) {
                   Visivel(f, "pnlFilialCCCtb", c == "073");
                   if (f.Controle<TTabSheet>("TabCreditoCCCtb")->TabVisible)
                     f.Evento("dbeFilialCitiBankExit")(f.Controle("dbeFilialCitiBank"));
                 }});
    // Table F: Itaú.
    const TLista itauSemCredito = {"TabDupBancariaItau", "TabTributoItau", "TabIpvaItau", "tbPIX"};
    const TLista itauSemPixOcultas = {"TabDupBancariaItau", "TabTributoItau", "TabIpvaItau"};
    const auto itauPix = [](bool chave) {
      return [chave](TForm_& f) {
        Habilita(f, "memoQRCode", !chave);
        Habilita(f, "cxTipoChave", chave);
        Habilita(f, "memoChave", chave);
        f.Controle<TCustomRadioGroup>("cxDBRG_itau_pix")->SetItemIndex(2);
      };
    };
    std::vector<TArranjo> itau = {
        {{"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"}, "TabCreditoCCItau", 1, 1},
        {{"13", "19", "28", "30", "31"},
         "TabDupBancariaItau",
         1,
         1,
         {},
         nullptr,
         -1,
         [](TForm_& f) {
           const std::string c = f.ModalidadePagamento();
           Visivel(f, "pnlPagadorItau", c == "30" || c == "31");
           f.MontaCamposBoleto();
         }},
        {{"16"},
         "TabTributoItau",
         1,
         0,
         {"Exercicio", "OutrasEntidades", "CodigoPagamento", "TipoServico", "Referencia"},
         "Exercício (DDMMAAAA)",
         -1,
         nullptr,
         itauSemCredito},
        {{"17"},
         "TabTributoItau",
         1,
         0,
         {"Exercicio", "OutrasEntidades", "TipoServico"},
         "Exercício (MMAAAA)",
         -1,
         nullptr,
         itauSemCredito},
        {{"18"},
         "TabTributoItau",
         1,
         0,
         {"Exercicio", "Receita", "OutrasEntidades", "TipoServico"},
         "Exercício (DDMMAAAA)",
         -1,
         nullptr,
         itauSemCredito},
        {{"22"},
         "TabTributoItau",
         1,
         0,
         {"Exercicio", "Parcela", "Ie", "DividaAtiva", "Honorario", "TipoServico"},
         "Exercício (MMAAAA)",
         -1,
         nullptr,
         itauSemCredito},
        {{"25", "27"}, "TabIpvaItau", 1, 0},
        {{"45"}, "tbPIX", -1, -1, {}, nullptr, -1, itauPix(true), itauSemPixOcultas, true},
        {{"47"}, "tbPIX", -1, -1, {}, nullptr, -1, itauPix(false), itauSemPixOcultas, true}};
    // The credit and collection rows also hide the PIX page only.
    itau[0].Oculta = {"TabDupBancariaItau", "TabTributoItau", "TabIpvaItau", "tbPIX"};
    itau[1].Oculta = {"TabCreditoCCItau", "TabTributoItau", "TabIpvaItau", "tbPIX"};
    itau[6].Oculta = {"TabCreditoCCItau", "TabDupBancariaItau", "TabTributoItau", "tbPIX"};
    b.push_back(
        {341,
         {"TabCreditoCCItau", "TabDupBancariaItau", "TabTributoItau", "TabIpvaItau", "tbPIX"},
         "TabTributoItau",
         "pnlFavorecidoItau",
         "pnlDadosFavorecidoItau",
         PaineisTributo("Itau", "pnlDataExercicioItau", true, true),
         "lblExercicioItau",
         "",
         "",
         itau,
         [](TForm_& f, const std::string& c) {
           const bool conta = c != "02" && c != "10";
           for (const char* e :
                {"dbAgFornItau", "dbDigAgFornItau", "dbCcFornItau", "dbDigCcFornItau",
                 "lblAgFornItau", "lblDigAgFornItau", "lblContaFornItau", "lblDigContaFornItau"})
             Habilita(f, e, conta);
           const std::vector<TLista> servico = {
               {"01", "02", "03", "05", "10", "41"},
               {"01", "02", "03", "10", "41"},
               {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"},
               {"16", "17", "18", "19", "21", "22", "25", "27", "28", "29"},
               {"01", "02", "03", "10", "41", "60"},
               {"01", "02", "03", "05", "10", "41"},
               {"01", "02", "03", "10", "41"},
               {"01", "02", "03", "10", "41"},
               // The ninth option follows the second setting the routine
               // gives it.
               {"01", "02", "03", "05", "06", "07", "10", "13", "30", "31", "41", "43"}};
           for (size_t i = 0; i < servico.size(); ++i)
             Opcao(f, "rgTipoServicoItau", static_cast<int>(i), Em(servico[i], c));
           const bool dup = c == "13" || c == "30" || c == "31";
           Opcao(f, "rgTipoServicoDupItau", 0, dup);
           Opcao(f, "rgTipoServicoDupItau", 1, dup);
           Opcao(f, "rgTipoServicoDupItau", 2, c == "19" || c == "28");
         }});
    // Table H: Bradesco CNAB 240.
    const auto bradescoPix = [](bool chave) {
      return [chave](TForm_& f) {
        for (const char* p : {"TabDupBancariaBradesco", "TabTributoBradesco", "TabIpvaBradeco",
                              "TabContasTributosComCodigoBarras", "TabCreditoCCBradesco"})
          f.Controle<TTabSheet>(p)->TabVisible = false;
        f.Controle<TTabSheet>("TabPix")->TabVisible = true;
        f.Controle<TCustomRadioGroup>("cxDBRG_tipo_do_pagamento")->SetItemIndex(0);
        Habilita(f, "cxDBRG_tipo_chave_pix", chave);
        Habilita(f, "DBM_chave_pix", chave);
        Habilita(f, "DBM_pix_qrcode", !chave);
      };
    };
    b.push_back({237,
                 {"TabCreditoCCBradesco", "TabDupBancariaBradesco", "TabTributoBradesco",
                  "TabIpvaBradeco", "TabContasTributosComCodigoBarras"},
                 "TabTributoBradesco",
                 "pnlFavorecidoBradesco",
                 "pnlDadosFavorecidoBradesco",
                 PaineisTributo("Bradesco", "pnlDataExercicioBradesco", true, true),
                 "lblExercicioBradesco",
                 "",
                 "",
                 {{{"01", "02", "03", "05", "10", "41", "43", "04"}, "TabCreditoCCBradesco", 1, 1},
                  {{"11"},
                   "TabContasTributosComCodigoBarras",
                   1,
                   1,
                   {},
                   nullptr,
                   -1,
                   [](TForm_& f) { f.AjustaEdicaoCtaTriComCodigoBarra("B"); }},
                  {{"19", "30", "31"}, "TabDupBancariaBradesco", 1, 1, {}, nullptr, -1, kMonta},
                  {{"16"},
                   "TabTributoBradesco",
                   1,
                   0,
                   {"Exercicio", "OutrasEntidades", "CodigoPagamento", "TipoServico", "Referencia"},
                   "Exercício (DDMMAAAA)"},
                  {{"17"},
                   "TabTributoBradesco",
                   1,
                   0,
                   {"Exercicio", "OutrasEntidades", "TipoServico"},
                   "Exercício (MMAAAA)"},
                  {{"18"},
                   "TabTributoBradesco",
                   1,
                   0,
                   {"Exercicio", "Receita", "OutrasEntidades", "TipoServico"},
                   "Exercício (DDMMAAAA)"},
                  {{"22"},
                   "TabTributoBradesco",
                   1,
                   0,
                   {"Exercicio", "Parcela", "Ie", "DividaAtiva", "Honorario", "TipoServico"},
                   "Exercício (MMAAAA)"},
                  {{"25", "27"}, "TabIpvaBradeco", 1, 0}},
                 [bradescoPix](TForm_& f, const std::string& c) {
                   if (c == "45") bradescoPix(true)(f);
                   if (c == "47") bradescoPix(false)(f);
                   const bool conta = c != "02" && c != "10";
                   for (const char* e :
                        {"dbAgFornBradesco", "dbDigAgFornBradesco", "dbCcFornBradesco",
                         "dbDigCcFornBradesco", "lblAgFornBradesco", "lblDigAgFornBradesco",
                         "lblContaFornBradesco", "lblDigContaFornBradesco"})
                     Habilita(f, e, conta);
                   const std::vector<TLista> servico = {
                       {"01", "02", "03", "05", "10", "41"},
                       {"01", "02", "03", "10", "41"},
                       {"01", "02", "03", "05", "10", "30", "31", "41", "43"},
                       {"16", "17", "18", "19", "21", "22", "25", "27"},
                       {"01", "02", "03", "04", "10", "41"},
                       {"01", "02", "03", "05", "10", "41"},
                       {"01", "02", "03", "10", "41"},
                       {"01", "02", "03", "10", "41"},
                       {"01", "02", "03", "05", "06", "10", "30", "31", "41", "43"}};
                   for (size_t i = 0; i < servico.size(); ++i)
                     Opcao(f, "rgTipoServicoBradesco", static_cast<int>(i), Em(servico[i], c));
                   Opcao(f, "rgTipoServicoDupBradesco", 0, c == "30" || c == "31");
                   Opcao(f, "rgTipoServicoDupBradesco", 1, c == "13" || c == "30" || c == "31");
                   Opcao(f, "rgTipoServicoDupBradesco", 2, c == "19" || c == "28");
                 }});
    return b;
  }();
  return kBancos;
}

// Table B: Santander; its captions come from the chosen payment form.
const TBanco& Santander() {
  static const TBanco kSantander = [] {
    const auto credito = [](bool tipoConta, bool observacao) {
      return [tipoConta, observacao](TForm_& f) {
        Visivel(f, "pnlFGTSSantander", false);
        Visivel(f, "pnlTipoContaSantander", tipoConta);
        Visivel(f, "pnlCamaraCompensacaoSantander", tipoConta);
        Visivel(f, "pnlTipoServicoSantander", true);
        if (observacao) f.Controle("pnlObservacao")->Tag = 1;
      };
    };
    TBanco s{
        33,
        {"TabCreditoCCSantander", "TabDupBancariaSantander", "TabTributoSantander",
         "TabIpvaSantander", "TabContasTributosComCodigoBarrasSantander"},
        "TabTributoSantander",
        "pnlFavorecidoSantander",
        "pnlDadosFavorecidoSantander",
        PaineisTributo("Santander", "pnlDataExercicioSantander", false, false),
        "lblExercicioSantander",
        "lblReferenciaTributoSantander",
        "dbeReferenciaTributoSantander",
        {{{"01", "05", "10"}, "TabCreditoCCSantander", 1, 1, {}, nullptr, -1, credito(false, true)},
         {{"03"}, "TabCreditoCCSantander", 1, 1, {}, nullptr, -1, credito(true, true)},
         {{"11"},
          "TabContasTributosComCodigoBarrasSantander",
          1,
          1,
          {},
          nullptr,
          -1,
          [](TForm_& f) {
            f.AjustaEdicaoCtaTriComCodigoBarra("B");
            DefineCampo(f, "FINALIDADE_DOC", "98");
            f.MontaCamposBoleto();
          }},
         {{"16"},
          "TabTributoSantander",
          0,
          0,
          {"Exercicio", "OutrasEntidades", "TipoServico"},
          "Exercício (\"DDMMAAAA\")",
          1},
         {{"17"},
          "TabTributoSantander",
          0,
          0,
          {"Exercicio", "OutrasEntidades", "TipoServico"},
          "Exercício (\"MMAAAA\")",
          0},
         {{"18"},
          "TabTributoSantander",
          0,
          0,
          {"Exercicio", "Receita", "OutrasEntidades", "TipoServico"},
          "Exercício (\"DDMMAAAA\")"},
         {{"20"},
          "TabCreditoCCSantander",
          1,
          1,
          {},
          nullptr,
          -1,
          [](TForm_& f) {
            Visivel(f, "pnlTipoContaSantander", false);
            Visivel(f, "pnlCamaraCompensacaoSantander", false);
            Visivel(f, "pnlTipoServicoSantander", true);
            f.Controle("pnlObservacao")->Tag = 1;
          }},
         {{"22", "23", "24"},
          "TabTributoSantander",
          0,
          0,
          {"Exercicio", "Parcela", "Ie", "DividaAtiva", "TipoServico"},
          "Exercício (\"MMAAAA\")"},
         {{"25", "26", "27"}, "TabIpvaSantander", 0, 0},
         {{"30", "31"}, "TabDupBancariaSantander", 1, 1, {}, nullptr, -1, kMonta},
         {{"35"},
          "TabCreditoCCSantander",
          1,
          1,
          {},
          nullptr,
          -1,
          [](TForm_& f) {
            Visivel(f, "pnlTipoContaSantander", false);
            Visivel(f, "pnlCamaraCompensacaoSantander", false);
            Visivel(f, "pnlTipoServicoSantander", true);
          }}},
        nullptr};
    return s;
  }();
  return kSantander;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaModalidade() {
  TQuery* r = Registro();
  if (!r || !r->Active()) return;
  // 1.
  Controle<TTabSheet>("TabPix")->TabVisible = false;
  auto* observacao = Controle("pnlObservacao");
  observacao->SetVisible(false);
  observacao->Tag = 0;
  // 2.
  const int banco = BancoModalidade();
  const std::string codigo = ModalidadePagamento();
  switch (banco) {
    case 1:
    case 356:
    case 409:
    case 745:
    case 341:
      ArranjaTabela(banco);
      break;
    case 33: {
      PageControl1->SetActivePage(TabSantander);
      std::string t = Trim(Controle<TComboBox>("dbFormaLancamentoSantander")->Text());
      if (t.empty()) t = Texto("DESCRICAO_MODALIDADE");
      const std::string tributo = "Tributos e Impostos SEM código de barras - " + t;
      Aplica(*this, Santander(), codigo);
      for (const char* p : {"TabCreditoCCSantander", "TabContasTributosComCodigoBarrasSantander",
                            "TabDupBancariaSantander"})
        Controle<TTabSheet>(p)->Caption = t;
      for (const char* p : {"TabTributoSantander", "TabIpvaSantander"})
        Controle<TTabSheet>(p)->Caption = tributo;
      const bool livre = ValorOuZero(Titulo()->FieldByName("CODIGO_FAVORECIDO")->Value()) == 0;
      Controle("dbeCodBancoFornSantander")->SetEnabled(codigo != "01" && livre);
      Controle("psqBancoSantander1")->SetEnabled(codigo != "01" && livre);
      observacao->SetVisible(observacao->Tag == 1);
      break;
    }
    case 237:
      if (CNAB240())
        ArranjaBradescoCNAB240();
      else
        ArranjaBradescoPagFor();
      break;
    case 41:
      MostraPaginaBanrisul();
      LimpaCamposBanrisul();
      break;
    case 422:
      MostraPaginaSafra();
      LimpaCamposSafra();
      break;
    case 637:
      MostraPaginaSofisa();
      LimpaCamposSofisa();
      break;
    case 756:
      MostraPaginaSicoob();
      LimpaCamposSicoob();
      break;
    default:
      break;
  }
  // 3.
  AplicaPadroesFavorecido();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ArranjaTabela(int Banco) {
  for (const TBanco& b : Bancos())
    if (b.Banco == Banco) Aplica(*this, b, ModalidadePagamento());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ArranjaItau() { ArranjaTabela(341); }

void TF_Titulo_Pagar_Detalhe_Modalidade::ArranjaBradescoCNAB240() {
  for (const TBanco& b : Bancos())
    if (b.Banco == 237) Aplica(*this, b, ModalidadePagamento());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ArranjaBradescoPagFor() {
  const std::string c = ModalidadePagamento();
  auto* pc = Controle<TPageControl>("PageControl2");
  static const char* const kPaginas[] = {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro",
                                         "TabSheet_ChequeOp", "TabDDA"};
  const auto somente = [&](int n, bool visivel, const char* titulo) {
    if (visivel) pc->SetVisible(true);
    for (int i = 0; i < 5; ++i) Controle<TTabSheet>(kPaginas[i])->TabVisible = i == n;
    auto* p = Controle<TTabSheet>(kPaginas[n]);
    pc->SetActivePage(p);
    if (titulo) p->Caption = titulo;
  };
  if (c == "01") {
    somente(0, false, "Crédito em Conta Corrente");
    if (RegistroNovo()) Define("TIPO_DOCUMENTO", Variant("05"));
  } else if (c == "02") {
    somente(3, true, nullptr);
  } else if (c == "03") {
    somente(1, true, "DOC - Documento de Ordem de Crédito");
  } else if (c == "05") {
    somente(0, true, "Crédito em Conta Corrente Real Time");
  } else if (c == "07") {
    somente(1, true, "TED CIP");
    if (RegistroNovo()) Define("CAMPO_LIVRE", Variant("C"));
  } else if (c == "08") {
    somente(1, true, "TED STR");
  } else if (c == "31") {
    pc->SetVisible(true);
    for (int i : {0, 1, 3}) Controle<TTabSheet>(kPaginas[i])->TabVisible = false;
    Controle<TTabSheet>(kPaginas[2])->TabVisible = true;
  } else if (c == "30") {
    somente(4, true, "Rastreamento de Titulos (DDA)");
    const Variant banco = Registro()->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value();
    Controle("Panel14")->SetVisible(!banco.IsNull() && ValorOuZero(banco) != 237);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaPadroesFavorecido() {
  TQuery* r = Registro();
  TQuery* t = Titulo();
  if (!EmEdicao() || !t) return;
  const bool novo = RegistroNovo();
  const auto vazio = [r](const char* campo) {
    TField* f = r->FieldByName(campo);
    return f->IsNull() || f->AsString().empty();
  };
  // 1.
  if (novo && vazio("RAZAO_SOCIAL_FAVORECIDO"))
    r->FieldByName("RAZAO_SOCIAL_FAVORECIDO")
        ->SetValue(t->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->Value());
  // 2.
  Q_EmpresaLocal->Close();
  Q_EmpresaLocal->ParamByName("codigo_empresa")
      .SetValue(t->FieldByName("CODIGO_EMPRESA_LOCAL")->Value());
  Q_EmpresaLocal->Open();
  if (vazio("RAZAO_SOCIAL_SACADOR"))
    r->FieldByName("RAZAO_SOCIAL_SACADOR")
        ->SetValue(r->FieldByName("RAZAO_SOCIAL_FAVORECIDO")->Value());
  if (!Q_EmpresaLocal->IsEmpty() && vazio("RAZAO_SOCIAL_PAGADOR")) {
    r->FieldByName("RAZAO_SOCIAL_PAGADOR")
        ->SetValue(Q_EmpresaLocal->FieldByName("razao_social")->Value());
    r->FieldByName("TIPO_PESSOA_PAGADOR")
        ->SetValue(Q_EmpresaLocal->FieldByName("tipo_pessoa")->Value());
    r->FieldByName("CNPJ_CPF_PAGADOR")->SetValue(Q_EmpresaLocal->FieldByName("cgc")->Value());
  }
  // 3.
  if (novo && vazio("CNPJ_CPF_FAVORECIDO")) {
    r->FieldByName("TIPO_PESSOA_FAVORECIDO")
        ->SetValue(t->FieldByName("TIPO_PESSOA_FORNECEDOR")->Value());
    r->FieldByName("CNPJ_CPF_FAVORECIDO")->SetValue(t->FieldByName("CGC_FORNECEDOR")->Value());
  }
  // 4.
  if (vazio("CNPJ_CPF_SACADOR")) {
    r->FieldByName("TIPO_PESSOA_SACADOR")
        ->SetValue(r->FieldByName("TIPO_PESSOA_FAVORECIDO")->Value());
    r->FieldByName("CNPJ_CPF_SACADOR")->SetValue(r->FieldByName("CNPJ_CPF_FAVORECIDO")->Value());
  }
  // 5.
  if (novo && ValorOuZero(t->FieldByName("CODIGO_FAVORECIDO")->Value()) != 0) {
    r->FieldByName("TIPO_PESSOA_FAVORECIDO")
        ->SetValue(t->FieldByName("TIPO_PESSOA_FAVORECIDO_CCE")->Value());
    r->FieldByName("CNPJ_CPF_FAVORECIDO")
        ->SetAsString(t->FieldByName("CGC_FAVORECIDO")->AsString());
    r->FieldByName("CODIGO_BANCO_FORNECEDOR")
        ->SetValue(t->FieldByName("CODIGO_BANCO_FAVORECIDO_CCE")->Value());
    r->FieldByName("CODIGO_AGENCIA_FORNECEDOR")
        ->SetAsString(t->FieldByName("AGENCIA_FAVORECIDO_CCE")->AsString());
    r->FieldByName("CONTA_CORRENTE_FORNECEDOR")
        ->SetAsString(t->FieldByName("CONTA_FAVORECIDO_CCE")->AsString());
    r->FieldByName("DIGITO_AGENCIA_FORNECEDOR")
        ->SetAsString(t->FieldByName("DIGITO_AGENCIA_CCE")->AsString());
    r->FieldByName("DIGITO_CONTA_FORNECEDOR")
        ->SetAsString(t->FieldByName("DIGITO_CONTA_FAVORECIDO_CCE")->AsString());
    r->FieldByName("RAZAO_SOCIAL_FAVORECIDO")
        ->SetValue(t->FieldByName("RAZAO_FAVORECIDO")->Value());
  }
  if (!novo) return;
  // 6. and 7.: what the bank's tab does not show the row does not keep.
  struct TControleFavorecido {
    int Banco;
    TLeiaute Leiaute;
    const char* Nome;
    const char* Dados;
  };
  static const TControleFavorecido kControles[] = {
      {341, TLeiaute::Qualquer, "pnlFavorecidoItau", "pnlDadosFavorecidoItau"},
      {237, TLeiaute::PagFor, "TabBradesco", "TabBradesco"},
      {237, TLeiaute::CNAB240, "pnlDadosFavorecidoBradesco", "pnlDadosFavorecidoBradesco"},
      {1, TLeiaute::Qualquer, "pnlFavorecidoBB", "pnlDadosFavorecidoBB"},
      {33, TLeiaute::Qualquer, "pnlFavorecidoSantander", "pnlDadosFavorecidoSantander"},
      {41, TLeiaute::Qualquer, "PnlBanrisulFavorecido", "PnlBanrisulFavorecido"},
      {422, TLeiaute::Qualquer, "PnlSafraFavorecido", "PnlSafraFavorecido"},
      {356, TLeiaute::Qualquer, "pnlFavorecidoReal", "pnlDadosFavorecidoReal"},
      {409, TLeiaute::Qualquer, "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb"},
      {745, TLeiaute::Qualquer, "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb"},
      {399, TLeiaute::Qualquer, "TabHSBC", "TabHSBC"},
      {637, TLeiaute::Qualquer, "pnlSofisaFavorecido", "pnlSofisaFavorecido"},
      {756, TLeiaute::Qualquer, "PnlFavorecidoCPF_CNPJSicoob", "PnlFavorecidoCPF_CNPJSicoob"}};
  const auto mostra = [this](const char* nome) -> bool {
    TControl* c = Controle(nome);
    if (auto* aba = dynamic_cast<TTabSheet*>(c)) return aba->TabVisible;
    return c->Visible();
  };
  const int banco = BancoModalidade();
  for (const TControleFavorecido& c : kControles) {
    if (c.Banco != banco) continue;
    if (c.Leiaute != TLeiaute::Qualquer && (c.Leiaute == TLeiaute::CNAB240) != CNAB240()) continue;
    if (!r->FieldByName("RAZAO_SOCIAL_FAVORECIDO")->IsNull() && !mostra(c.Nome))
      r->FieldByName("RAZAO_SOCIAL_FAVORECIDO")->SetAsString("");
    if (!r->FieldByName("CNPJ_CPF_FAVORECIDO")->IsNull() && !mostra(c.Dados)) {
      r->FieldByName("TIPO_PESSOA_FAVORECIDO")->SetAsString("");
      r->FieldByName("CNPJ_CPF_FAVORECIDO")->SetAsString("");
    }
  }
}

}  // namespace vorta
