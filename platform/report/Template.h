#pragma once
// Report templates kept as data: the layouts that users keep in the database
// describe a banded report in a small JSON format of our own, and this reader
// builds the report from it. A template only places items and names fields;
// it can run nothing. The data comes from pipelines the caller offers by name.
//
//   {"papel": "A4" | "Custom" | ..., "orientacao": "retrato" | "paisagem",
//    "margens": [esquerda, topo, direita, base],         (mm)
//    "dados": "<pipeline>",                               (the master rows)
//    "titulo" | "cabecalho" | "detalhe" | "sumario" | "rodape": <banda>,
//    "grupos": [{"quebra": "<campo>", "novaPagina": bool,
//                "cabecalho": <banda>, "rodape": <banda>}]}
//   <banda>: {"altura": mm, "itens": [<item>...], "filha": <banda>}
//   <item>:  {"tipo": "rotulo" | "campo" | "memo" | "campoMemo" | "variavel" |
//                     "linha" | "retangulo" | "subrelatorio",
//             "nome", "x", "y", "largura", "altura",
//             "texto", "campo", "dados" (pipeline of the item), "formato",
//             "alinhamento": "esquerda" | "direita" | "centro", "estica": bool,
//             "fonte": {"nome", "tamanho", "negrito", "italico", "sublinhado"},
//             "variavel": "data" | "hora" | "datahora" | "pagina" | "paginas",
//             "relatorio": <template> (sub-reports),
//             "ligacao": ["<campo do mestre>", "<campo do detalhe>"]}
#include <functional>
#include <string>

namespace vorta {

class TBandedReport;
class ReportPipeline;

// Answers the pipeline of a name; nullptr for a name it does not offer.
using TPipelineLookup = std::function<ReportPipeline*(const std::string& name)>;

// Builds `report` from the template text. Raises Exception("Layout inválido:
// ...") for text that is not a template, or names a pipeline not offered.
void CarregaTemplate(TBandedReport& report, const std::string& texto,
                     const TPipelineLookup& pipelines);

}  // namespace vorta
