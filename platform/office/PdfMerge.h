#pragma once
// PDF files joined into one, page by page.
#include <string>
#include <vector>

namespace vorta {

// Writes to `output` the pages of every input, in list order (a file listed
// twice gives its pages twice). Raises Exception naming the file when an
// input is missing or not a readable PDF, or when the output cannot be
// written; `output` is then left as it was. `output` may be one of the inputs.
void MergePdf(const std::vector<std::string>& inputs, const std::string& output);

// The number of pages of a PDF file; raises Exception when it cannot be read.
int PdfPageCount(const std::string& path);

}  // namespace vorta
