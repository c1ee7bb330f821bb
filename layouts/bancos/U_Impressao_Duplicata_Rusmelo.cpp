/*
 * Prints the listed notes' duplicatas through the shared text-file run, supplying just the block
 * of lines for this form. The rows come from AbreDuplicatasDasNotas, so the notes without titles
 * can take the titles' place.
 */
#include "layouts/bancos/U_Impressao_Duplicata_Rusmelo.h"

#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/bancos/DuplicataImpressa.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/os/ImpressaoTexto.h"

namespace vorta {

void Impressao_Duplicata_Rusmelo(TF_Nota_Faturada** Tela) {
  TF_Nota_Faturada& f = **Tela;
  // The form's file lives where the workstation runs from; whatever the
  // drive, it goes to the character printer the same way.
  ArquivoDuplicata arquivo(f, ImpressaoTexto::Caminho("Dup.txt"));
  // The file has already been created and emptied here, so a path that cannot be written raises
  // before the query is opened.
  TQuery& q = AbreDuplicatasDasNotas(f);
  auto t = [&](const char* c) { return q.FieldByName(c)->AsString(); };
  ImprimeDuplicatasEmArquivo(f, arquivo, q, true, [&]() -> BlocoDuplicata {
    // Evaluated once per row, after the amount's words are in texto1 to texto3.
    return {
        {6, Espacos(90) + DataCurta(q, "data_emissao")},
        {10, LinhaTitulo(q, 38, 9)},
        {17, Espacos(47) + t("razao_social")},
        {18, Espacos(47) + t("endereco")},
        {19, Espacos(47) + TiraEspacos(t("descricao")) + Espacos(54) + t("uf")},
        {20, Espacos(47) + t("descricao") + " - " + t("uf") + Espacos(43) + t("cep")},
        {21, Espacos(47) + t("endereco")},
        {22, Espacos(47) + t("cgc") + Espacos(43) + t("inscricao_estadual")},
        {25, Espacos(47) + UpperCase(f.texto1)},
        {26, Espacos(47) + UpperCase(f.texto2)},
        {27, Espacos(47) + UpperCase(f.texto3)},
    };
  });
}

}  // namespace vorta
