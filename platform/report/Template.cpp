/*
 * Builds a banded report from a JSON layout by walking the parsed tree from the top down. The
 * report's own fields come first, then its bands, then the items in each band. Bands recurse
 * through "filha", and a sub-report item runs the whole report reading again on its own nested
 * report. Values go into the report as they are read, so after a refusal it keeps whatever was set
 * before it. A key that is absent usually falls back to a default, while a malformed structure
 * ends in an exception.
 */
#include "platform/report/Template.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Exceptions.h"
#include "platform/report/Banded.h"

namespace vorta {

namespace {

using json = nlohmann::json;

// Never returns, so callers can test a value, call this and go on to use the value without an else
// branch.
[[noreturn]] void invalido(const std::string& porque) {
  throw Exception("Layout inválido: " + porque);
}

// Only an absent key gives the default; a key present with another type, null included, is
// refused.
double numero(const json& j, const char* chave, double padrao = 0) {
  auto it = j.find(chave);
  if (it == j.end()) return padrao;
  if (!it->is_number()) invalido(std::string("\"") + chave + "\" deve ser um número");
  return it->get<double>();
}

std::string textoTemplate(const json& j, const char* chave, const std::string& padrao = {}) {
  auto it = j.find(chave);
  if (it == j.end()) return padrao;
  if (!it->is_string()) invalido(std::string("\"") + chave + "\" deve ser um texto");
  return it->get<std::string>();
}

// Unlike the readers above, this one never refuses: absent, null, 1 or "true" all count as false,
// and only a JSON true gives true.
bool logico(const json& j, const char* chave) {
  auto it = j.find(chave);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

class Leitor {
 public:
  explicit Leitor(const TPipelineLookup& pipelines) : pipelines_(pipelines) {}

  void relatorio(TBandedReport& r, const json& t) {
    if (!t.is_object()) invalido("o layout deve ser um objeto");
    r.PaperName = textoTemplate(t, "papel", r.PaperName);
    // Any other value, or none, gives portrait, whatever orientation the report had before.
    r.Orientation = textoTemplate(t, "orientacao") == "paisagem" ? TOrientation::Landscape
                                                                 : TOrientation::Portrait;
    if (auto m = t.find("margens"); m != t.end()) {
      // All four are checked before the first is assigned, so a bad array leaves the margins
      // untouched.
      if (!m->is_array() || m->size() != 4 ||
          !std::all_of(m->begin(), m->end(), [](const json& v) { return v.is_number(); }))
        invalido("margens");
      r.MarginLeft = (*m)[0].get<double>();
      r.MarginTop = (*m)[1].get<double>();
      r.MarginRight = (*m)[2].get<double>();
      r.MarginBottom = (*m)[3].get<double>();
    }
    if (t.contains("dados")) r.DataPipeline = pipeline(textoTemplate(t, "dados"));
    banda(t, "titulo", [&]() -> TReportBand& { return r.TitleBand(); });
    banda(t, "cabecalho", [&]() -> TReportBand& { return r.PageHeaderBand(); });
    banda(t, "detalhe", [&]() -> TReportBand& { return r.DetailBand(); });
    banda(t, "sumario", [&]() -> TReportBand& { return r.SummaryBand(); });
    banda(t, "rodape", [&]() -> TReportBand& { return r.PageFooterBand(); });
    if (auto g = t.find("grupos"); g != t.end()) {
      if (!g->is_array()) invalido("grupos");
      for (const json& grupo : *g) {
        TReportGroup& rg = r.AddGroup(textoTemplate(grupo, "quebra"));
        rg.NewPage = logico(grupo, "novaPagina");
        banda(grupo, "cabecalho", [&]() -> TReportBand& { return *rg.Header; });
        banda(grupo, "rodape", [&]() -> TReportBand& { return *rg.Footer; });
      }
    }
  }

 private:
  ReportPipeline* pipeline(const std::string& nome) {
    // An empty lookup is treated like one that offers nothing; calling an empty std::function
    // would throw.
    ReportPipeline* p = pipelines_ ? pipelines_(nome) : nullptr;
    if (!p) invalido("dados \"" + nome + "\" não disponíveis");
    return p;
  }

  // The band is passed as a callable, so its accessor runs only when the layout has the key, and a
  // band left out of the layout is never asked for.
  template <class F>
  void banda(const json& t, const char* chave, F&& alvo) {
    auto b = t.find(chave);
    if (b == t.end()) return;
    if (!b->is_object()) invalido(std::string("banda \"") + chave + "\"");
    conteudo(alvo(), *b);
  }

  void conteudo(TReportBand& band, const json& b) {
    band.Height = numero(b, "altura", band.Height);
    // Visible unless told otherwise: an absent key shows the band, but a present one must be a
    // JSON true, or the band is hidden.
    band.Visible = !b.contains("visivel") || logico(b, "visivel");
    if (auto itens = b.find("itens"); itens != b.end()) {
      if (!itens->is_array()) invalido("itens");
      for (const json& i : *itens) item(band, i);
    }
    if (auto filha = b.find("filha"); filha != b.end()) {
      if (!filha->is_object()) invalido("banda \"filha\"");
      // The child is read by the same method, so children can nest to whatever depth the layout
      // gives.
      conteudo(band.ChildBand(), *filha);
    }
  }

  void item(TReportBand& band, const json& i) {
    if (!i.is_object()) invalido("item");
    static const std::pair<const char*, TItemKind> kTipos[] = {
        {"rotulo", TItemKind::Label},       {"campo", TItemKind::DBText},
        {"memo", TItemKind::Memo},          {"campoMemo", TItemKind::DBMemo},
        {"variavel", TItemKind::SystemVar}, {"linha", TItemKind::Line},
        {"retangulo", TItemKind::Shape},    {"subrelatorio", TItemKind::SubReport}};
    const std::string tipo = textoTemplate(i, "tipo");
    // Points into the static table, so it stays valid after the loop; null means no name matched,
    // which includes an absent "tipo".
    const TItemKind* kind = nullptr;
    for (const auto& [nome, k] : kTipos)
      if (tipo == nome) kind = &k;
    if (!kind) invalido("tipo de item \"" + tipo + "\"");
    TReportItem& it = band.Add(*kind, textoTemplate(i, "nome"), numero(i, "x"), numero(i, "y"),
                               numero(i, "largura"), numero(i, "altura", 5));
    it.Caption = textoTemplate(i, "texto");
    it.DataField = textoTemplate(i, "campo");
    it.DisplayFormat = textoTemplate(i, "formato");
    it.Stretch = logico(i, "estica");
    // For a sub-report, "dados" names the rows of the nested report, not of the item, and is
    // handled further down.
    if (i.contains("dados") && *kind != TItemKind::SubReport)
      it.DataPipeline = pipeline(textoTemplate(i, "dados"));
    const std::string alinhamento = textoTemplate(i, "alinhamento");
    // "esquerda", an absent key or an unknown word leaves the alignment the item was created with.
    if (alinhamento == "direita") it.Alignment = TReportAlignment::Right;
    if (alinhamento == "centro") it.Alignment = TReportAlignment::Center;
    if (auto f = i.find("fonte"); f != i.end()) {
      // Name and size keep the item's current values when absent, but the three styles are
      // switched off unless given as true.
      it.Font.Name = textoTemplate(*f, "nome", it.Font.Name);
      it.Font.Size = numero(*f, "tamanho", it.Font.Size);
      it.Font.Bold = logico(*f, "negrito");
      it.Font.Italic = logico(*f, "italico");
      it.Font.Underline = logico(*f, "sublinhado");
    }
    if (*kind == TItemKind::SystemVar) {
      static const std::pair<const char*, TSystemVar> kVars[] = {
          {"data", TSystemVar::PrintDate},
          {"hora", TSystemVar::PrintTime},
          {"datahora", TSystemVar::PrintDateTime},
          {"pagina", TSystemVar::PageNo},
          {"paginas", TSystemVar::PageCount}};
      // A system variable without "variavel" prints the page number; an unknown name is refused.
      const std::string v = textoTemplate(i, "variavel", "pagina");
      bool achou = false;
      for (const auto& [nome, var] : kVars)
        if (v == nome) it.VarType = var, achou = true;
      if (!achou) invalido("variável \"" + v + "\"");
    }
    if (*kind == TItemKind::SubReport) {
      // Works on a copy because the parsed layout is const and "dados" may have to be added. The
      // item's own "dados" wins: with "dados": "itens" on the item and "dados": "notas" inside
      // "relatorio", the sub-report reads "itens".
      json sub = i.contains("relatorio") ? i["relatorio"] : json::object();
      if (i.contains("dados")) sub["dados"] = i["dados"];
      relatorio(*it.Report, sub);
      if (auto l = i.find("ligacao"); l != i.end()) {
        if (!l->is_array() || l->size() != 2 || !(*l)[0].is_string() || !(*l)[1].is_string())
          invalido("ligacao");
        // The order matters: master field first, detail field second.
        it.MasterLinkField = (*l)[0].get<std::string>();
        it.DetailLinkField = (*l)[1].get<std::string>();
      }
    }
  }

  // Held by reference, so the lookup must outlive the reader; the reader below is a temporary that
  // ends within the call.
  const TPipelineLookup& pipelines_;
};

}  // namespace

void CarregaTemplate(TBandedReport& report, const std::string& textoTemplate,
                     const TPipelineLookup& pipelines) {
  // The clerk picks the file: one that is no layout is refused in his
  // words, never in the parser's.
  json t = json::parse(textoTemplate, nullptr, false);
  // With exceptions turned off, the parser reports bad syntax through a discarded value.
  if (t.is_discarded()) invalido("o arquivo não é um layout de relatório.");
  try {
    Leitor(pipelines).relatorio(report, t);
  } catch (const json::exception&) {
    // Catches what the library throws on a type mismatch, such as adding "dados" to a "relatorio"
    // that is a string.
    invalido("o arquivo não é um layout de relatório.");
  }
}

}  // namespace vorta
