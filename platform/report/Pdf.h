#pragma once
// PDF output of the page model: base-14 fonts in WinAnsi encoding (which
// covers Portuguese), compressed streams, no dates and no random IDs, so the
// same pages always give the same bytes.
#include <string>

#include "platform/report/Page.h"

namespace vorta {

std::string RenderPdf(const Document& document);
// Writes the PDF to path; raises Exception when the file cannot be written.
void SavePdf(const Document& document, const std::string& path);

}  // namespace vorta
