#pragma once
// A readable listing of the page model, one line per item with its page and
// position in millimetres, for tests to compare.
#include <string>

#include "platform/report/Page.h"

namespace vorta {

// "p1 T 10.0 20.0 [B] Texto" for texts (flags B bold, I italic, U underline,
// R/C right/centre); L for lines, S for shapes, I for images, Z for bars.
std::string DumpText(const Document& document);
// Only the texts of each page, top to bottom then left to right, one line per
// row of items sharing a top, pages separated by a form feed.
std::string DumpTextOnly(const Document& document);

}  // namespace vorta
