#pragma once
// What the slaughter romaneio's layouts share: the configured layout, the
// variant of the default one, the text printer's job and its page rule.
#include <functional>
#include <string>

namespace vorta {

class TRDprint;

inline constexpr const char* kSemDadosRomaneio = "Não há dados para impressão do relatório!";

// LAYOUT_ROMANEIO_ORDEM_COMPRA of the configuration, upper-cased ("" when
// not set). Read afresh on every call, as each comparison reads it.
std::string LayoutRomaneio();
// layout_pesagem_carcaca of the configuration, as stored ("" when not set).
std::string VarianteRomaneio();

// One job on the text printer: opens it, runs Imprime, then either shows the
// print dialog (Setup) or writes the pages to Arquivo, and ends the job. The
// pages are printed only when the dialog is confirmed; a cancelled dialog or
// a failure halfway drops the job (the failure goes on to the caller).
void TrabalhoDeImpressao(TRDprint& RD, bool Setup, const std::string& Arquivo,
                         const std::function<void()>& Imprime);

// The page rule of the romaneio layouts: from line 64 on a new page starts,
// an empty text goes to line 1, column 1, and printing goes on at line 2.
void QuebraPaginaRomaneio(TRDprint& RD, int& Linha);

}  // namespace vorta
