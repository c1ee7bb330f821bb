/*
 * Prints one block of fixed lines per title into a text file. The lambda builds a block from the
 * row the query stands on, and the shared routine that receives it drives the run; the form's
 * texto1 to texto3 supply the amount in words.
 */
#include "layouts/bancos/U_Impressao_Duplicata_Velmora.h"

#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/bancos/DuplicataImpressa.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/os/ImpressaoTexto.h"

namespace vorta {

void Impressao_Duplicata_Velmora(TF_Nota_Faturada** Tela) {
  TF_Nota_Faturada& f = **Tela;
  ArquivoDuplicata arquivo(f, ImpressaoTexto::Caminho("C:\\Dup.txt"));
  TQuery& q = AbreDuplicatasDasNotas(f);
  auto t = [&](const char* c) { return q.FieldByName(c)->AsString(); };
  // Columns follow from the leading blanks: Espacos(47) starts a text at column 48, and
  // Espacos(90) puts the issue date at column 91.
  ImprimeDuplicatasEmArquivo(f, arquivo, q, true, [&]() -> BlocoDuplicata {
    return {
        {8, Espacos(90) + DataCurta(q, "data_emissao")},
        {11, LinhaTitulo(q, 38, 9)},
        {16, Espacos(47) + t("razao_social")},
        {17, Espacos(47) + t("endereco")},
        {18,
         Espacos(47) + TiraEspacos(t("descricao")) + Espacos(11) + t("uf") + Espacos(8) + t("cep")},
        {19, Espacos(47) + t("descricao") + " - " + t("uf")},
        {20, Espacos(47) + t("cgc") + Espacos(43) + t("inscricao_estadual")},
        {22, Espacos(47) + UpperCase(f.texto1)},
        {23, Espacos(47) + UpperCase(f.texto2)},
        {24, Espacos(47) + UpperCase(f.texto3)},
    };
  });
}

}  // namespace vorta
